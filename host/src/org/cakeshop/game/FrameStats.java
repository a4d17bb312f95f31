// Frame-time readout: frames per second and the median cost of one native frame,
// over a window of recent frames, and the whole process's CPU per frame (every thread,
// the native workers too), so idle threads that burn CPU show.
package org.cakeshop.game;

import com.sun.management.OperatingSystemMXBean;
import java.lang.management.ManagementFactory;
import java.util.Arrays;

final class FrameStats {
    private final long[] costs;
    private int count;
    private int next;
    private long windowStart = System.nanoTime();
    private int framesInWindow;
    private double fps;
    private long totalFrames;
    private long runCpuStart;
    private long windowCpuStart;
    private double windowCpuMillis;

    FrameStats(int window) {
        costs = new long[window];
    }

    /** Records one frame's native cost; returns true when a new fps figure is ready. */
    boolean add(long costNanos) {
        // Counted from the first frame: the launch before it is not a frame's cost.
        if (totalFrames == 0) runCpuStart = windowCpuStart = processCpuNanos();
        costs[next] = costNanos;
        next = (next + 1) % costs.length;
        count = Math.min(count + 1, costs.length);
        totalFrames++;
        framesInWindow++;
        long now = System.nanoTime();
        if (now - windowStart >= 1_000_000_000L) {
            fps = framesInWindow * 1e9 / (now - windowStart);
            long cpu = processCpuNanos();
            windowCpuMillis = (cpu - windowCpuStart) / 1e6 / framesInWindow;
            windowCpuStart = cpu;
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

    /** The process's CPU per frame since the first frame. */
    double runCpuMillis() {
        return totalFrames > 1 ? (processCpuNanos() - runCpuStart) / 1e6 / (totalFrames - 1) : 0;
    }

    String summary() {
        return String.format("%.1f fps, median frame %.2f ms, process CPU %.2f ms a frame", fps, medianMillis(),
            windowCpuMillis);
    }

    private static long processCpuNanos() {
        var os = (OperatingSystemMXBean) ManagementFactory.getOperatingSystemMXBean();
        return Math.max(0, os.getProcessCpuTime());
    }
}
