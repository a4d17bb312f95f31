// The device tilt the host reports every frame, in g (flat on a table: 0, 0, -1).
package org.cakeshop.game;

final class Tilt {
    static final double ARROW_TILT = 0.7;

    private volatile double[] reading = {0, 0, -1};

    void set(double x, double y, double z) {
        reading = new double[] {x, y, z};
    }

    double[] reading() {
        return reading;
    }

    /** Tilted toward the held arrow keys' sides; gravity keeps a length of 1 g. */
    void setFromArrows(boolean left, boolean right, boolean up, boolean down) {
        double x = (right ? ARROW_TILT : 0) - (left ? ARROW_TILT : 0);
        double y = (up ? ARROW_TILT : 0) - (down ? ARROW_TILT : 0);
        set(x, y, -Math.sqrt(Math.max(0, 1 - x * x - y * y)));
    }
}
