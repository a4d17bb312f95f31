// Converts design points (320 wide, origin bottom-left, as the game lays out) into
// surface pixels (origin top-left), the way the touch entries expect them.
package org.cakeshop.game;

final class DesignSpace {
    static final double DESIGN_WIDTH = 320.0;

    private final int surfaceWidth;
    private final int surfaceHeight;
    private final double scale;

    DesignSpace(int surfaceWidth, int surfaceHeight) {
        this.surfaceWidth = surfaceWidth;
        this.surfaceHeight = surfaceHeight;
        // The design height follows the surface's aspect, so one scale serves both axes.
        this.scale = surfaceWidth / DESIGN_WIDTH;
    }

    double designHeight() {
        return surfaceHeight / scale;
    }

    float pixelX(double designX) {
        return (float) (designX * scale);
    }

    float pixelY(double designY) {
        return (float) (surfaceHeight - designY * scale);
    }
}
