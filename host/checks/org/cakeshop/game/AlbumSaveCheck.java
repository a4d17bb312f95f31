// Test driver: album saves and a mail through the real bridge and library, without a
// scene. Saves a picture twice and a file outside the writable folder once, then waits.
// Arguments: library, writable folder, asset folder.
package org.cakeshop.game;

import java.nio.file.Files;
import java.nio.file.Path;

public final class AlbumSaveCheck {
    private AlbumSaveCheck() {}

    public static void main(String[] args) throws Exception {
        Path writable = Path.of(args[1]);
        Files.createDirectories(writable);
        Bridge.configure(writable, () -> { });
        System.load(Path.of(args[0]).toAbsolutePath().toString());
        EngineHost.nativeSetPaths(args[2], writable.toString());
        Path picture = writable.resolve("7.png");
        Files.write(picture, new byte[] {1, 2, 3});
        WVJni.saveToAlbumWithFile(picture.toString());
        WVJni.saveToAlbumWithFile(picture.toString());
        Path outside = Files.createTempFile("outside", ".png");
        WVJni.saveToAlbumWithFile(outside.toString());
        WVJni.shareByEmailWithFile(writable.resolve("screen.png").toString());
        Bridge.shutdown();
        Files.delete(outside);
        System.exit(Bridge.failures() == 0 ? 0 : 1);
    }
}
