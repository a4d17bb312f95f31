// Album saves: the picture is copied into the album folder on a worker thread, then the
// library hears the outcome through PubShareService.pictureDidSave (1 saved, 0 failed).
package org.cakeshop.game;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

final class Album {
    private final Path writable;
    private final Path folder;
    private final ExecutorService worker = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "album");
        // Exit waits in shutdown(); a daemon worker never holds up a failing exit.
        t.setDaemon(true);
        t.setUncaughtExceptionHandler((th, e) -> Bridge.recordFailure("album worker", e));
        return t;
    });

    Album(Path writable, Path folder) {
        this.writable = writable;
        this.folder = folder;
    }

    void save(String path) {
        Bridge.log("saveToAlbumWithFile " + Bridge.quote(path));
        worker.execute(() -> {
            int result = copy(path) ? 1 : 0;
            Bridge.log("album save " + (result == 1 ? "done" : "failed") + ", pictureDidSave(" + result + ")");
            PubShareService.pictureDidSave(result);
        });
    }

    void shutdown() {
        worker.shutdown();
        try {
            if (!worker.awaitTermination(10, TimeUnit.SECONDS)) {
                Bridge.recordFailure("album saves still running at exit", null);
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private boolean copy(String path) {
        try {
            // Only pictures the game wrote into its own folder are saved, and the album
            // entry is named by the file name alone, so no path leaves either folder.
            Path source = Path.of(path).toRealPath();
            Path root = writable.toRealPath();
            if (!source.startsWith(root) || !Files.isRegularFile(source, LinkOption.NOFOLLOW_LINKS)) {
                Bridge.log("album: refusing " + Bridge.quote(path) + " (not a file in the writable folder)");
                return false;
            }
            Files.createDirectories(folder);
            String name = source.getFileName().toString();
            int dot = name.lastIndexOf('.');
            String stem = dot > 0 ? name.substring(0, dot) : name;
            String ext = dot > 0 ? name.substring(dot) : "";
            for (int n = 0; ; n++) {
                Path target = folder.resolve(n == 0 ? name : stem + "-" + n + ext);
                try {
                    Files.copy(source, target);
                    Bridge.log("album: saved " + target);
                    return true;
                } catch (FileAlreadyExistsException taken) {
                    // keep the earlier picture, try the next name
                }
            }
        } catch (IOException | RuntimeException e) {
            Bridge.log("album: cannot save " + Bridge.quote(path) + ": " + e);
            return false;
        }
    }
}
