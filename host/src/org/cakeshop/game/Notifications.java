// Local notifications: recorded in the log and appended to a file in the writable folder.
package org.cakeshop.game;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

final class Notifications {
    private final Path file;

    Notifications(Path file) {
        this.file = file;
    }

    synchronized void set(int id, String title, String message, int seconds) {
        record("set id=" + id + " in=" + seconds + "s title=" + Bridge.quote(title)
            + " message=" + Bridge.quote(message));
    }

    synchronized void cancel(int id) {
        record("cancel id=" + id);
    }

    private void record(String line) {
        Bridge.log("notification " + line);
        try {
            Files.writeString(file, line + "\n", StandardCharsets.UTF_8,
                StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
