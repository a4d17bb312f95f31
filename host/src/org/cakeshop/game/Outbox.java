// Mail shares: each writes the shared file's path into a new file of the outbox folder.
package org.cakeshop.game;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

final class Outbox {
    private final Path folder;

    Outbox(Path folder) {
        this.folder = folder;
    }

    synchronized void send(String path) {
        try {
            Files.createDirectories(folder);
            for (int n = 1; ; n++) {
                Path mail = folder.resolve(String.format("mail-%04d.txt", n));
                try {
                    // CREATE_NEW never overwrites an earlier mail.
                    Files.writeString(mail, path + "\n", StandardCharsets.UTF_8,
                        StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE);
                    Bridge.log("shareByEmailWithFile " + Bridge.quote(path) + " -> " + mail);
                    return;
                } catch (FileAlreadyExistsException taken) {
                    // next number
                }
            }
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
