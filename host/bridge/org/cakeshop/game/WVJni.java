// The bridge class the game library calls: every static method of its table, with the
// exact names and signatures. The build also makes a variant without "showInmobi".
package org.cakeshop.game;

public final class WVJni {
    private WVJni() {}

    // --- ads ---------------------------------------------------------------------------
    public static void loadAD() { Bridge.logged("loadAD"); }

    public static void showAD(boolean show) { Bridge.logged("showAD", show); }

    public static void showADInterstritial() { Bridge.logged("showADInterstritial"); }

    // begin showInmobi
    public static void showInmobi(boolean show) { Bridge.logged("showInmobi", show); }
    // end showInmobi

    public static void loadInmobi() { Bridge.logged("loadInmobi"); }

    public static void moveAdDown() { Bridge.logged("moveAdDown"); }

    public static void moveAdTop() { Bridge.logged("moveAdTop"); }

    public static void removeAD() { Bridge.logged("removeAD"); }

    public static void showTJ() { Bridge.logged("showTJ"); }

    public static void loadChartBoost() { Bridge.logged("loadChartBoost"); }

    // --- analytics ---------------------------------------------------------------------
    public static void logFlurryEvent(String name) { Bridge.logged("logFlurryEvent", name); }

    public static void logFlurryTimedEvent(String name) { Bridge.logged("logFlurryTimedEvent", name); }

    public static void endFlurryTimedEvent(String name) { Bridge.logged("endFlurryTimedEvent", name); }

    // --- notifications -----------------------------------------------------------------
    public static void setLocalNotification(int id, String title, String message, int seconds) {
        Bridge.setLocalNotification(id, title, message, seconds);
    }

    public static void cancelLocalNotification(int id) { Bridge.cancelLocalNotification(id); }

    // --- promotion ---------------------------------------------------------------------
    public static void addToScreen() { Bridge.logged("addToScreen"); }

    public static void openZolqUrl() { Bridge.logged("openZolqUrl"); }

    public static void showMoreApp() { Bridge.logged("showMoreApp"); }

    // --- sharing -----------------------------------------------------------------------
    public static void saveToAlbumWithFile(String path) { Bridge.saveToAlbum(path); }

    public static void shareByEmailWithFile(String path) { Bridge.shareByEmail(path); }

    public static void showPickPhotoWindow() { Bridge.logged("showPickPhotoWindow"); }

    public static boolean canShare() {
        Bridge.logged("canShare");
        return true;
    }

    // --- screens -----------------------------------------------------------------------
    public static void showLoadingIndicator() { Bridge.logged("showLoadingIndicator"); }

    public static void hideLoadingIndicator() { Bridge.logged("hideLoadingIndicator"); }

    public static void showExitConfirmDlg() { Bridge.showExitConfirm(); }
}
