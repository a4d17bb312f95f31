// The engine host's native entries in the game library. Every call is made on the
// thread that drives frames (the GL thread).
package org.cakeshop.game;

final class EngineHost {
    private EngineHost() {}

    /** Asset root and writable folder; call before the renderer is initialised. */
    static native void nativeSetPaths(String assetRoot, String writablePath);

    /** One frame with the real clock (window mode). */
    static native void nativeDrawFrame();

    /** One frame of a fixed length in seconds (headless mode). */
    static native void nativeStepFrame(double dt);

    static native void nativeSurfaceChanged(int width, int height);

    // Touch ids with positions in surface pixels (origin top-left); the arrays match.
    static native void nativeTouchesBegan(int[] ids, float[] xs, float[] ys);

    static native void nativeTouchesMoved(int[] ids, float[] xs, float[] ys);

    static native void nativeTouchesEnded(int[] ids, float[] xs, float[] ys);

    static native void nativeTouchesCancelled(int[] ids, float[] xs, float[] ys);

    static native void nativeKeyBack();

    static native void nativeKeyMenu();

    /** A reading in g, with its time in seconds. */
    static native void nativeAccelerometer(float x, float y, float z, double timestamp);

    static native void nativePause();

    static native void nativeResume();

    /**
     * Replaces the running scene with a screen the game itself does not open first:
     * 0 the test menu (any recipe line's first step), 1 the microscope, 2 the six-cake chooser,
     * 3 the sorting, 4 the odd-picture and 5 the card-memory mini-game, each over the hub.
     */
    static native void nativeShowStartScreen(int screen);

    /**
     * Opens mini-game `gameId` (1 to 8) as a hub cell does: the hub over the running scene
     * and the game's how-to-play page over the hub. Other ids do nothing.
     */
    static native void nativeShowMiniGame(int gameId);

    /** True while the director has a scene to run (popping the last one ends it). */
    static native boolean nativeIsRunning();

    /**
     * Copies the last rendered frame as premultiplied ARGB ints, top row first. False when
     * no frame was rendered yet or the array does not hold width x height pixels.
     */
    static native boolean nativeReadFrame(int[] argb, int width, int height);

    /** Writes the last rendered frame as a PNG file; false when there is none or on error. */
    static native boolean nativeSaveFrame(String path);
}
