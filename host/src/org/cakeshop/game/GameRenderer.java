// The renderer-initialisation entry of the game library, as the phone's renderer calls it.
package org.cakeshop.game;

final class GameRenderer {
    private GameRenderer() {}

    /** First call launches the game; later calls stand for a re-created GL context. */
    static native void nativeInit(int width, int height);
}
