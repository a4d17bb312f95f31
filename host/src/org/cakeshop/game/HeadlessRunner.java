// Headless mode: launches the game, plays a script in fixed 1/60 s frames and writes
// the screenshots it asks for. Returns the exit status.
package org.cakeshop.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

final class HeadlessRunner {
    private static final double DT = 1.0 / ScriptParser.FRAMES_PER_SECOND;
    private static final int FINGER = ScriptParser.FIRST_FINGER;

    private final Options options;
    private final Tilt tilt = new Tilt();
    private final Frames frames;
    private final DesignSpace space;
    private long frameCount;
    // Where each finger that is down last was, in design points: 'up' lifts it there.
    private final Map<Integer, double[]> fingers = new HashMap<>();

    HeadlessRunner(Options options) {
        this.options = options;
        this.frames = new Frames(options, tilt);
        this.space = new DesignSpace(options.width, options.height);
    }

    int run(List<ScriptCommand> script) {
        frames.launch();
        for (ScriptCommand c : script) {
            if (!execute(c)) return 1;
        }
        HostLog.info("host", "headless run done: " + frameCount + " frames, median frame "
            + String.format("%.2f ms, process CPU %.2f ms a frame", frames.stats().medianMillis(),
                frames.stats().runCpuMillis())
            + (EngineHost.nativeIsRunning() ? "" : " (the director has ended)"));
        return 0;
    }

    private boolean execute(ScriptCommand c) {
        // Java 17 has no pattern switch outside preview, hence the instanceof chain.
        if (c instanceof ScriptCommand.Tap t) {
            touch(Frames.BEGAN, t.x(), t.y());
            step(1);
            touch(Frames.ENDED, t.x(), t.y());
            step(1);
        } else if (c instanceof ScriptCommand.Drag d) {
            touch(Frames.BEGAN, d.x1(), d.y1());
            step(1);
            for (int i = 1; i <= d.steps(); i++) {
                double f = (double) i / d.steps();
                touch(Frames.MOVED, d.x1() + (d.x2() - d.x1()) * f, d.y1() + (d.y2() - d.y1()) * f);
                step(1);
            }
            touch(Frames.ENDED, d.x2(), d.y2());
            step(1);
        } else if (c instanceof ScriptCommand.Down d) {
            fingers.put(d.id(), new double[] {d.x(), d.y()});
            touch(Frames.BEGAN, d.id(), d.x(), d.y());
        } else if (c instanceof ScriptCommand.Move m) {
            fingers.put(m.id(), new double[] {m.x(), m.y()});
            touch(Frames.MOVED, m.id(), m.x(), m.y());
        } else if (c instanceof ScriptCommand.Up u) {
            double[] at = fingers.remove(u.id());
            touch(Frames.ENDED, u.id(), at[0], at[1]);
        } else if (c instanceof ScriptCommand.Tilt t) {
            tilt.set(t.x(), t.y(), t.z());
        } else if (c instanceof ScriptCommand.Back) {
            EngineHost.nativeKeyBack();
        } else if (c instanceof ScriptCommand.Menu) {
            EngineHost.nativeKeyMenu();
        } else if (c instanceof ScriptCommand.Wait w) {
            step(w.frames());
        } else if (c instanceof ScriptCommand.Screenshot s) {
            return screenshot(s);
        }
        return true;
    }

    private void touch(int phase, double designX, double designY) {
        touch(phase, FINGER, designX, designY);
    }

    private void touch(int phase, int id, double designX, double designY) {
        Frames.touch(phase, id, space.pixelX(designX), space.pixelY(designY));
    }

    private void step(int n) {
        for (int i = 0; i < n; i++) {
            frames.frame(DT, frameCount * DT);
            frameCount++;
        }
    }

    private boolean screenshot(ScriptCommand.Screenshot s) {
        Path path = s.path().toAbsolutePath();
        try {
            Path parent = path.getParent();
            if (parent != null) Files.createDirectories(parent);
        } catch (IOException e) {
            HostLog.error("host", options.script + ":" + s.line() + ": cannot create the folder of " + path
                + " (" + e + ")", null);
            return false;
        }
        if (!EngineHost.nativeSaveFrame(path.toString())) {
            HostLog.error("host", options.script + ":" + s.line() + ": screenshot " + path
                + " failed (no rendered frame, or the file cannot be written)", null);
            return false;
        }
        HostLog.info("host", "screenshot " + path);
        return true;
    }
}
