// Test driver: album saves and a mail through the real bridge and library, without a
// scene of its own. Saves a picture twice and a file outside the writable folder once,
// waits, then lets the game run a few frames: the library counts saves on its GL thread.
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
        GameRenderer.nativeInit(480, 320);
        EngineHost.nativeSurfaceChanged(480, 320);
        for (int i = 0; i < 3; ++i) EngineHost.nativeStepFrame(1.0 / 60);
        Files.delete(outside);
        System.exit(Bridge.failures() == 0 ? 0 : 1);
    }
}
