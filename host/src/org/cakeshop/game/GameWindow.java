// Window mode: the frame view in a window, a GL thread driving frames, background and
// foreground on iconify, the exit confirmation as a dialog, the frame readout in the title.
package org.cakeshop.game;

import java.awt.Dimension;
import java.awt.Toolkit;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import javax.swing.JFrame;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

final class GameWindow {
    private static final String TITLE = "Cake Shop";

    private final Options options;
    private final Tilt tilt = new Tilt();
    private JFrame frame;
    private FrameLoop loop;
    private boolean asking;

    GameWindow(Options options) {
        this.options = options;
    }

    /** The prompt the bridge uses; it shows the dialog on the event thread. */
    ExitPrompt exitPrompt() {
        return () -> SwingUtilities.invokeLater(this::askToQuit);
    }

    void open() {
        SwingUtilities.invokeLater(this::build);
    }

    private void build() {
        FrameView view = new FrameView(options.width, options.height, zoom());
        frame = new JFrame(TITLE);
        loop = new FrameLoop(options, tilt, view,
            text -> SwingUtilities.invokeLater(() -> frame.setTitle(TITLE + " - " + text)));
        WindowInput input = new WindowInput(loop, view, tilt);
        input.attach();
        frame.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent e) {
                loop.stop();
            }

            @Override
            public void windowIconified(WindowEvent e) {
                input.cancelPress();
                loop.pause();
            }

            @Override
            public void windowDeiconified(WindowEvent e) {
                loop.resume();
            }
        });
        frame.add(view);
        frame.pack();
        frame.setLocationRelativeTo(null);
        frame.setVisible(true);
        view.requestFocusInWindow();
        Thread gl = new Thread(loop, "GLThread");
        gl.setUncaughtExceptionHandler((t, e) -> {
            HostLog.error("host", "the GL thread failed", e);
            System.exit(1);
        });
        gl.start();
        HostLog.info("host", "window open: mouse = finger, Escape = back, M = menu, arrows = tilt");
    }

    private double zoom() {
        if (options.scale > 0) return options.scale;
        Dimension screen = Toolkit.getDefaultToolkit().getScreenSize();
        double fit = Math.min(0.9 * screen.height / options.height, 0.9 * screen.width / options.width);
        return Math.min(1.0, Math.max(0.1, fit));
    }

    private void askToQuit() {
        if (asking || frame == null) return;
        asking = true;
        int answer = JOptionPane.showConfirmDialog(frame, "Do you want to quit the game?", TITLE,
            JOptionPane.YES_NO_OPTION, JOptionPane.QUESTION_MESSAGE);
        asking = false;
        if (answer == JOptionPane.YES_OPTION) loop.stop();
    }
}
