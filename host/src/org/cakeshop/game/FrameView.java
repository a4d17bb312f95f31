// Shows the latest frame scaled into the window (aspect kept, black borders) and maps
// window positions back to surface pixels for touches.
package org.cakeshop.game;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import javax.swing.JPanel;

final class FrameView extends JPanel {
    private static final long serialVersionUID = 1L;

    private final BufferedImage image;
    private final int[] imagePixels;
    private final int surfaceWidth;
    private final int surfaceHeight;

    FrameView(int surfaceWidth, int surfaceHeight, double zoom) {
        this.surfaceWidth = surfaceWidth;
        this.surfaceHeight = surfaceHeight;
        // The frame buffer holds premultiplied colours.
        image = new BufferedImage(surfaceWidth, surfaceHeight, BufferedImage.TYPE_INT_ARGB_PRE);
        imagePixels = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        setBackground(Color.BLACK);
        setFocusable(true);
        setPreferredSize(new Dimension((int) Math.round(surfaceWidth * zoom),
            (int) Math.round(surfaceHeight * zoom)));
    }

    /** GL thread: takes a copy of the frame and asks for a repaint. */
    void present(int[] argb) {
        synchronized (imagePixels) {
            System.arraycopy(argb, 0, imagePixels, 0, imagePixels.length);
        }
        repaint();
    }

    @Override
    protected void paintComponent(Graphics g) {
        super.paintComponent(g);
        Rectangle r = imageRect();
        Graphics2D g2 = (Graphics2D) g;
        g2.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        synchronized (imagePixels) {
            g2.drawImage(image, r.x, r.y, r.width, r.height, null);
        }
    }

    /** A window position as surface pixels, clamped to the surface. */
    float[] toSurface(int x, int y) {
        Rectangle r = imageRect();
        double sx = (x - r.x) * (double) surfaceWidth / Math.max(1, r.width);
        double sy = (y - r.y) * (double) surfaceHeight / Math.max(1, r.height);
        return new float[] {
            (float) Math.min(Math.max(sx, 0), surfaceWidth - 1),
            (float) Math.min(Math.max(sy, 0), surfaceHeight - 1)};
    }

    private Rectangle imageRect() {
        double zoom = Math.min(getWidth() / (double) surfaceWidth, getHeight() / (double) surfaceHeight);
        int w = (int) Math.round(surfaceWidth * zoom);
        int h = (int) Math.round(surfaceHeight * zoom);
        return new Rectangle((getWidth() - w) / 2, (getHeight() - h) / 2, w, h);
    }
}
