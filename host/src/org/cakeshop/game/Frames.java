// What both modes do around the native frame entries: the launch, one frame with its
// tilt reading and timing, and single-finger touches.
package org.cakeshop.game;

final class Frames {
    private final Options options;
    private final Tilt tilt;
    private final FrameStats stats = new FrameStats(120);

    Frames(Options options, Tilt tilt) {
        this.options = options;
        this.tilt = tilt;
    }

    FrameStats stats() {
        return stats;
    }

    /** Hands over the folders, then starts the game as the phone's renderer does. */
    void launch() {
        EngineHost.nativeSetPaths(options.assets.toAbsolutePath().toString(),
            options.writable.toAbsolutePath().toString());
        GameRenderer.nativeInit(options.width, options.height);
        EngineHost.nativeSurfaceChanged(options.width, options.height);
        if (options.startScreen >= 0) EngineHost.nativeShowStartScreen(options.startScreen);
        if (options.startMiniGame > 0) EngineHost.nativeShowMiniGame(options.startMiniGame);
    }

    /** One frame; `fixedDt` > 0 steps that long, otherwise the real clock is used. */
    boolean frame(double fixedDt, double timestamp) {
        double[] t = tilt.reading();
        EngineHost.nativeAccelerometer((float) t[0], (float) t[1], (float) t[2], timestamp);
        long start = System.nanoTime();
        if (fixedDt > 0) EngineHost.nativeStepFrame(fixedDt);
        else EngineHost.nativeDrawFrame();
        return stats.add(System.nanoTime() - start);
    }

    static void touch(int phase, int id, float x, float y) {
        int[] ids = {id};
        float[] xs = {x};
        float[] ys = {y};
        switch (phase) {
            case BEGAN -> EngineHost.nativeTouchesBegan(ids, xs, ys);
            case MOVED -> EngineHost.nativeTouchesMoved(ids, xs, ys);
            case ENDED -> EngineHost.nativeTouchesEnded(ids, xs, ys);
            default -> EngineHost.nativeTouchesCancelled(ids, xs, ys);
        }
    }

    static final int BEGAN = 0;
    static final int MOVED = 1;
    static final int ENDED = 2;
    static final int CANCELLED = 3;
}
