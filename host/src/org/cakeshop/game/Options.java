// The host's command line: window or headless mode, surface size, folders and script.
package org.cakeshop.game;

import java.nio.file.Path;

final class Options {
    static final String USAGE = String.join("\n",
        "usage: run-host [--headless] [--size WxH] [--assets DIR] [--writable DIR]",
        "                [--script FILE] [--library FILE] [--scale F] [--bridge-variant NAME]",
        "                [--test-menu] [--start SCREEN]",
        "  --headless        no window; runs --script and exits",
        "  --size WxH        surface size in pixels (default 480x800)",
        "  --assets DIR      asset folder (default: the build tree's assets)",
        "  --writable DIR    writable folder: settings store, screenshots, album, outbox",
        "  --script FILE     input script (headless mode): one command a line, tap X Y,",
        "                    drag X1 Y1 X2 Y2 STEPS, down ID X Y, move ID X Y, up ID,",
        "                    tilt X Y Z, back, menu, wait N (frames) or wait Ns, screenshot",
        "                    PATH; tap and drag are finger 0, IDs 0 to 9; down, move and up",
        "                    let no frame pass (wait does)",
        "  --scale F         window zoom (default: fit the screen)",
        "  --bridge-variant  full (default) or missing-showInmobi",
        "  --test-menu       start on the test menu, which enters any recipe line's first",
        "                    step, instead of the start screen",
        "  --start SCREEN    start on test-menu, microscope or cake-chooser instead of the",
        "                    start screen; on minigame:N (N from 1 to 8): mini-game N's",
        "                    how-to-play page over the mini-game hub, as the hub's cell opens",
        "                    it; on sorting, odd-picture, card-memory, jumper or whack,",
        "                    mini-games without a hub id, or box-draw, the prop prize draw,",
        "                    over the hub; on prop-offer, the tool-locked pop-up over the",
        "                    start screen; on brownie-taste, the brownie's taste chooser; or",
        "                    on yogurt-taste, yogurt-juicer or yogurt-cup, the frozen yogurt's",
        "                    taste chooser, strawberry juicer or cup and spoon chooser");

    boolean headless;
    int width = 480;
    int height = 800;
    Path assets;
    Path writable;
    Path script;
    Path library;
    double scale;
    /** The screen to start on instead of the start scene (see START_SCREENS), or -1. */
    int startScreen = -1;
    /** The mini-game (1 to MINI_GAMES) to open over the start scene, or 0. */
    int startMiniGame;

    /** --start's names, in the library's numbering. */
    static final java.util.List<String> START_SCREENS = java.util.List.of("test-menu", "microscope", "cake-chooser",
        "sorting", "odd-picture", "card-memory", "jumper", "whack", "prop-offer", "box-draw", "brownie-taste",
        "yogurt-taste", "yogurt-juicer", "yogurt-cup");
    /** --start minigame:N takes the ids of the library's mini-game switch. */
    static final String MINI_GAME_PREFIX = "minigame:";
    static final int MINI_GAMES = 8;

    /** Thrown for a bad command line; the message is shown with the usage. */
    static final class UsageException extends Exception {
        private static final long serialVersionUID = 1L;

        UsageException(String message) {
            super(message);
        }
    }

    static Options parse(String[] args) throws UsageException {
        Options o = new Options();
        o.assets = pathProperty("cakehost.assets");
        o.writable = pathProperty("cakehost.writable");
        o.library = pathProperty("cakehost.library");
        for (int i = 0; i < args.length; i++) {
            String a = args[i];
            switch (a) {
                case "--headless" -> o.headless = true;
                case "--size" -> o.parseSize(value(args, ++i, a));
                case "--assets" -> o.assets = Path.of(value(args, ++i, a));
                case "--writable" -> o.writable = Path.of(value(args, ++i, a));
                case "--script" -> o.script = Path.of(value(args, ++i, a));
                case "--library" -> o.library = Path.of(value(args, ++i, a));
                case "--scale" -> o.scale = parseScale(value(args, ++i, a));
                case "--test-menu" -> {
                    o.startScreen = 0;
                    o.startMiniGame = 0;
                }
                case "--start" -> o.parseStart(value(args, ++i, a));
                case "--help", "-h" -> throw new UsageException("");
                default -> throw new UsageException("unknown option: " + a);
            }
        }
        if (o.library == null) throw new UsageException("no game library (--library)");
        if (o.assets == null) throw new UsageException("no asset folder (--assets)");
        if (o.writable == null) throw new UsageException("no writable folder (--writable)");
        if (o.headless && o.script == null) throw new UsageException("--headless needs --script");
        if (!o.headless && o.script != null) throw new UsageException("--script needs --headless");
        return o;
    }

    private static Path pathProperty(String name) {
        String v = System.getProperty(name);
        return v == null || v.isEmpty() ? null : Path.of(v);
    }

    private static String value(String[] args, int i, String option) throws UsageException {
        if (i >= args.length) throw new UsageException(option + " needs a value");
        return args[i];
    }

    private void parseSize(String text) throws UsageException {
        String[] parts = text.split("x", -1);
        if (parts.length != 2) throw new UsageException("--size wants WxH, got: " + text);
        try {
            width = Integer.parseInt(parts[0]);
            height = Integer.parseInt(parts[1]);
        } catch (NumberFormatException e) {
            throw new UsageException("--size wants WxH, got: " + text);
        }
        // Large enough for a layout, small enough that a frame buffer fits an int array.
        if (width < 16 || height < 16 || width > 8192 || height > 8192) {
            throw new UsageException("--size out of range (16..8192): " + text);
        }
    }

    // The last --start wins, a screen or a mini-game.
    private void parseStart(String text) throws UsageException {
        if (text.startsWith(MINI_GAME_PREFIX)) {
            String id = text.substring(MINI_GAME_PREFIX.length());
            int game = id.matches("[0-9]{1,2}") ? Integer.parseInt(id) : 0;
            if (game < 1 || game > MINI_GAMES) {
                throw new UsageException("--start minigame:N wants N from 1 to " + MINI_GAMES + ", got: " + text);
            }
            startMiniGame = game;
            startScreen = -1;
            return;
        }
        int screen = START_SCREENS.indexOf(text);
        if (screen < 0) {
            throw new UsageException("--start wants one of " + String.join(", ", START_SCREENS) + " or "
                + MINI_GAME_PREFIX + "N, got: " + text);
        }
        startScreen = screen;
        startMiniGame = 0;
    }

    private static double parseScale(String text) throws UsageException {
        try {
            double s = Double.parseDouble(text);
            if (s >= 0.1 && s <= 8) return s;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageException("--scale wants a number from 0.1 to 8, got: " + text);
    }
}
