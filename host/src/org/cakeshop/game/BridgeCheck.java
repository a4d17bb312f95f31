// Reports which methods of the bridge table the loaded bridge class lacks, so a run
// shows which variant it uses (the library skips missing methods silently).
package org.cakeshop.game;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

final class BridgeCheck {
    private record Entry(String name, Class<?> result, Class<?>... params) {}

    private static final List<Entry> TABLE = List.of(
        new Entry("loadAD", void.class), new Entry("showADInterstritial", void.class),
        new Entry("addToScreen", void.class), new Entry("openZolqUrl", void.class),
        new Entry("loadChartBoost", void.class), new Entry("showMoreApp", void.class),
        new Entry("showLoadingIndicator", void.class), new Entry("hideLoadingIndicator", void.class),
        new Entry("showExitConfirmDlg", void.class),
        new Entry("showAD", void.class, boolean.class), new Entry("showInmobi", void.class, boolean.class),
        new Entry("logFlurryEvent", void.class, String.class),
        new Entry("logFlurryTimedEvent", void.class, String.class),
        new Entry("endFlurryTimedEvent", void.class, String.class),
        new Entry("shareByEmailWithFile", void.class, String.class),
        new Entry("saveToAlbumWithFile", void.class, String.class),
        new Entry("setLocalNotification", void.class, int.class, String.class, String.class, int.class),
        new Entry("cancelLocalNotification", void.class, int.class),
        new Entry("moveAdDown", void.class), new Entry("moveAdTop", void.class),
        new Entry("removeAD", void.class), new Entry("showTJ", void.class),
        new Entry("loadInmobi", void.class), new Entry("showPickPhotoWindow", void.class),
        new Entry("canShare", boolean.class));

    private BridgeCheck() {}

    /** Names of table methods the class lacks; empty for a complete bridge. */
    static List<String> missing(Class<?> bridge) {
        List<String> missing = new ArrayList<>();
        for (Entry e : TABLE) {
            try {
                Method m = bridge.getDeclaredMethod(e.name(), e.params());
                if (!Modifier.isStatic(m.getModifiers()) || m.getReturnType() != e.result()) {
                    missing.add(e.name());
                }
            } catch (NoSuchMethodException absent) {
                missing.add(e.name());
            }
        }
        return missing;
    }

    static void report() {
        try {
            List<String> missing = missing(Class.forName("org.cakeshop.game.WVJni"));
            HostLog.info("host", missing.isEmpty() ? "bridge: complete"
                : "bridge: lacks " + String.join(", ", missing));
        } catch (ClassNotFoundException e) {
            HostLog.info("host", "bridge: no WVJni class on the class path");
        }
    }
}
