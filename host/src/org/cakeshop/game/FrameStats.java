// Frame-time readout: frames per second and the median cost of one native frame,
// over a window of recent frames.
package org.cakeshop.game;

import java.util.Arrays;

final class FrameStats {
    private final long[] costs;
    private int count;
    private int next;
    private long windowStart = System.nanoTime();
    private int framesInWindow;
    private double fps;
    private long totalFrames;

    FrameStats(int window) {
        costs = new long[window];
    }

    /** Records one frame's native cost; returns true when a new fps figure is ready. */
    boolean add(long costNanos) {
        costs[next] = costNanos;
        next = (next + 1) % costs.length;
        count = Math.min(count + 1, costs.length);
        totalFrames++;
        framesInWindow++;
        long now = System.nanoTime();
        if (now - windowStart >= 1_000_000_000L) {
            fps = framesInWindow * 1e9 / (now - windowStart);
            framesInWindow = 0;
            windowStart = now;
            return true;
        }
        return false;
    }

    double medianMillis() {
        if (count == 0) return 0;
        long[] sorted = Arrays.copyOf(costs, count);
        Arrays.sort(sorted);
        long m = count % 2 == 1 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
        return m / 1e6;
    }

    double fps() {
        return fps;
    }

    long totalFrames() {
        return totalFrames;
    }

    String summary() {
        return String.format("%.1f fps, median frame %.2f ms", fps, medianMillis());
    }
}
