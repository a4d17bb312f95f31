// The services behind the bridge class: ads and analytics are logged, notifications,
// album saves and mails go to the writable folder. A Java exception inside a bridge
// call is recorded (the native caller would clear it) so the host can exit non-zero.
package org.cakeshop.game;

import java.nio.file.Path;
import java.util.concurrent.atomic.AtomicInteger;

final class Bridge {
    private static final AtomicInteger failures = new AtomicInteger();
    private static volatile Notifications notifications;
    private static volatile Album album;
    private static volatile Outbox outbox;
    private static volatile ExitPrompt exitPrompt = () -> log("showExitConfirmDlg (no prompt)");

    private Bridge() {}

    static void configure(Path writable, ExitPrompt prompt) {
        notifications = new Notifications(writable.resolve("notifications.txt"));
        album = new Album(writable, writable.resolve("album"));
        outbox = new Outbox(writable.resolve("outbox"));
        exitPrompt = prompt;
    }

    /** Waits for album saves in flight; their callbacks reach the library first. */
    static void shutdown() {
        Album a = album;
        if (a != null) a.shutdown();
    }

    static int failures() {
        return failures.get();
    }

    static void recordFailure(String what, Throwable t) {
        failures.incrementAndGet();
        HostLog.error("bridge", what, t);
    }

    static void log(String message) {
        HostLog.info("bridge", message);
    }

    static void call(String method, Runnable body) {
        try {
            body.run();
        } catch (Throwable t) {
            recordFailure(method + " threw", t);
        }
    }

    static void logged(String method) {
        call(method, () -> log(method));
    }

    static void logged(String method, Object argument) {
        call(method, () -> log(method + " " + quote(argument)));
    }

    static void setLocalNotification(int id, String title, String message, int seconds) {
        call("setLocalNotification", () -> notifications.set(id, title, message, seconds));
    }

    static void cancelLocalNotification(int id) {
        call("cancelLocalNotification", () -> notifications.cancel(id));
    }

    static void saveToAlbum(String path) {
        call("saveToAlbumWithFile", () -> album.save(path));
    }

    static void shareByEmail(String path) {
        call("shareByEmailWithFile", () -> outbox.send(path));
    }

    static void showExitConfirm() {
        call("showExitConfirmDlg", () -> exitPrompt.ask());
    }

    static String quote(Object v) {
        if (!(v instanceof String s)) return String.valueOf(v);
        StringBuilder b = new StringBuilder("\"");
        for (char c : s.toCharArray()) {
            if (c == '"' || c == '\\') b.append('\\').append(c);
            else if (c < 0x20) b.append(String.format("\\u%04x", (int) c));
            else b.append(c);
        }
        return b.append('"').toString();
    }
}
