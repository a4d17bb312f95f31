// One place for the host's log lines (standard error, tagged by source).
package org.cakeshop.game;

final class HostLog {
    private HostLog() {}

    static void info(String tag, String message) {
        System.err.println("[" + tag + "] " + message);
    }

    static void error(String tag, String message, Throwable t) {
        System.err.println("[" + tag + "] ERROR " + message);
        if (t != null) t.printStackTrace(System.err);
    }
}
