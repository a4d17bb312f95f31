// Window input: the left mouse button is one finger, Escape the back key, M the menu
// key, and the arrow keys tilt the device toward their side while held.
package org.cakeshop.game;

import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import javax.swing.SwingUtilities;

final class WindowInput {
    private static final int FINGER = 0;

    private final FrameLoop loop;
    private final FrameView view;
    private final Tilt tilt;
    private boolean pressed;
    private float[] lastPosition = {0, 0};
    private boolean left;
    private boolean right;
    private boolean up;
    private boolean down;

    WindowInput(FrameLoop loop, FrameView view, Tilt tilt) {
        this.loop = loop;
        this.view = view;
        this.tilt = tilt;
    }

    void attach() {
        MouseAdapter mouse = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent e) {
                if (!SwingUtilities.isLeftMouseButton(e) || pressed) return;
                pressed = true;
                view.requestFocusInWindow();
                send(Frames.BEGAN, e);
            }

            @Override
            public void mouseDragged(MouseEvent e) {
                if (pressed) send(Frames.MOVED, e);
            }

            @Override
            public void mouseReleased(MouseEvent e) {
                if (!SwingUtilities.isLeftMouseButton(e) || !pressed) return;
                pressed = false;
                send(Frames.ENDED, e);
            }
        };
        view.addMouseListener(mouse);
        view.addMouseMotionListener(mouse);
        view.addKeyListener(new KeyAdapter() {
            @Override
            public void keyPressed(KeyEvent e) {
                switch (e.getKeyCode()) {
                    case KeyEvent.VK_ESCAPE -> loop.queue(EngineHost::nativeKeyBack);
                    case KeyEvent.VK_M -> loop.queue(EngineHost::nativeKeyMenu);
                    default -> arrow(e.getKeyCode(), true);
                }
            }

            @Override
            public void keyReleased(KeyEvent e) {
                arrow(e.getKeyCode(), false);
            }
        });
    }

    /** The finger is lifted as cancelled when the window loses it mid-press. */
    void cancelPress() {
        if (!pressed) return;
        pressed = false;
        float[] p = lastPosition;
        loop.queue(() -> Frames.touch(Frames.CANCELLED, FINGER, p[0], p[1]));
    }

    private void send(int phase, MouseEvent e) {
        float[] p = view.toSurface(e.getX(), e.getY());
        lastPosition = p;
        loop.queue(() -> Frames.touch(phase, FINGER, p[0], p[1]));
    }

    private void arrow(int key, boolean held) {
        switch (key) {
            case KeyEvent.VK_LEFT -> left = held;
            case KeyEvent.VK_RIGHT -> right = held;
            case KeyEvent.VK_UP -> up = held;
            case KeyEvent.VK_DOWN -> down = held;
            default -> {
                return;
            }
        }
        tilt.setFromArrows(left, right, up, down);
    }
}
