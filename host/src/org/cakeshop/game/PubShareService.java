// The library's callbacks for sharing results: the album save's outcome and the
// (ignored) purse change.
package org.cakeshop.game;

public final class PubShareService {
    private PubShareService() {}

    /** 1 after a successful album save, 0 after a failed one. Any thread. */
    public static native void pictureDidSave(int result);

    public static native void changeTotalMoney(int amount);
}
