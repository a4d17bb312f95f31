// The GL thread of window mode: runs queued input, then one frame every 1/60 s, and
// shows each rendered frame. Every native entry is called from this thread only.
package org.cakeshop.game;

import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.locks.LockSupport;
import java.util.function.Consumer;

final class FrameLoop implements Runnable {
    private static final long PERIOD_NANOS = 1_000_000_000L / 60;

    private final Options options;
    private final Frames frames;
    private final FrameView view;
    private final Consumer<String> readout;
    private final ConcurrentLinkedQueue<Runnable> events = new ConcurrentLinkedQueue<>();
    private volatile boolean stopping;
    private boolean paused;

    FrameLoop(Options options, Tilt tilt, FrameView view, Consumer<String> readout) {
        this.options = options;
        this.frames = new Frames(options, tilt);
        this.view = view;
        this.readout = readout;
    }

    /** Any thread: runs `event` on the GL thread before the next frame. */
    void queue(Runnable event) {
        events.add(event);
    }

    void pause() {
        queue(() -> {
            if (paused) return;
            paused = true;
            EngineHost.nativePause();
            HostLog.info("host", "background");
        });
    }

    void resume() {
        queue(() -> {
            if (!paused) return;
            paused = false;
            EngineHost.nativeResume();
            HostLog.info("host", "foreground");
        });
    }

    /** Any thread: ends the loop; the GL thread then exits the process. */
    void stop() {
        stopping = true;
    }

    @Override
    public void run() {
        frames.launch();
        int[] pixels = new int[options.width * options.height];
        long next = System.nanoTime();
        while (!stopping) {
            for (Runnable e; (e = events.poll()) != null; ) e.run();
            if (!paused) {
                if (frames.frame(0, System.nanoTime() / 1e9)) {
                    readout.accept(frames.stats().summary());
                }
                if (EngineHost.nativeReadFrame(pixels, options.width, options.height)) view.present(pixels);
                if (!EngineHost.nativeIsRunning()) {
                    HostLog.info("host", "the game has no scene left; quitting");
                    break;
                }
            }
            next += PERIOD_NANOS;
            long now = System.nanoTime();
            // After a stall, start the beat again rather than racing to catch up.
            if (now - next > 4 * PERIOD_NANOS) next = now;
            while ((now = System.nanoTime()) < next && !stopping) LockSupport.parkNanos(next - now);
        }
        HostLog.info("host", frames.stats().totalFrames() + " frames, " + frames.stats().summary());
        Bridge.shutdown();
        System.exit(Bridge.failures() > 0 ? 1 : 0);
    }
}
