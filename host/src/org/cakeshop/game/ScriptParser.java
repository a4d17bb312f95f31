// Reads a headless input script: one command a line, '#' starts a comment line.
// Every line is checked before the game starts, so a bad script fails fast.
package org.cakeshop.game;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

final class ScriptParser {
    static final int FRAMES_PER_SECOND = 60;
    private static final int MAX_FRAMES = 60 * 60 * 60;  // one hour of frames per wait
    private static final int MAX_STEPS = 10_000;

    /** A bad line: the message names the file and the line. */
    static final class ScriptException extends Exception {
        private static final long serialVersionUID = 1L;

        ScriptException(String message) {
            super(message);
        }
    }

    private final Path file;
    private final Path folder;

    private ScriptParser(Path file) {
        this.file = file;
        Path parent = file.toAbsolutePath().getParent();
        this.folder = parent != null ? parent : Path.of(".");
    }

    static List<ScriptCommand> parse(Path file) throws ScriptException {
        List<String> lines;
        try {
            lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new ScriptException(file + ": cannot read script: " + e.getMessage());
        }
        return new ScriptParser(file).parseLines(lines);
    }

    static List<ScriptCommand> parse(Path file, List<String> lines) throws ScriptException {
        return new ScriptParser(file).parseLines(lines);
    }

    private List<ScriptCommand> parseLines(List<String> lines) throws ScriptException {
        List<ScriptCommand> commands = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            String text = lines.get(i).strip();
            if (text.isEmpty() || text.startsWith("#")) continue;
            commands.add(parseLine(i + 1, text));
        }
        return commands;
    }

    private ScriptCommand parseLine(int line, String text) throws ScriptException {
        String[] w = text.split("\\s+");
        switch (w[0]) {
            case "tap":
                arity(line, text, w, 2, "tap X Y");
                return new ScriptCommand.Tap(line, number(line, text, w[1]), number(line, text, w[2]));
            case "drag":
                arity(line, text, w, 5, "drag X1 Y1 X2 Y2 STEPS");
                return new ScriptCommand.Drag(line, number(line, text, w[1]), number(line, text, w[2]),
                    number(line, text, w[3]), number(line, text, w[4]),
                    count(line, text, w[5], 1, MAX_STEPS));
            case "tilt":
                arity(line, text, w, 3, "tilt X Y Z");
                return new ScriptCommand.Tilt(line, number(line, text, w[1]), number(line, text, w[2]),
                    number(line, text, w[3]));
            case "back":
                arity(line, text, w, 0, "back");
                return new ScriptCommand.Back(line);
            case "menu":
                arity(line, text, w, 0, "menu");
                return new ScriptCommand.Menu(line);
            case "wait":
                arity(line, text, w, 1, "wait FRAMES or wait SECONDSs");
                return new ScriptCommand.Wait(line, frames(line, text, w[1]));
            case "screenshot":
                // The rest of the line is the path, so it may hold blanks.
                String path = text.substring("screenshot".length()).strip();
                if (w.length < 2 || path.isEmpty()) throw bad(line, text, "expected: screenshot PATH");
                return new ScriptCommand.Screenshot(line, folder.resolve(path));
            default:
                throw bad(line, text, "unknown command '" + w[0] + "'");
        }
    }

    private void arity(int line, String text, String[] words, int n, String form) throws ScriptException {
        if (words.length != n + 1) throw bad(line, text, "expected: " + form);
    }

    private double number(int line, String text, String word) throws ScriptException {
        try {
            double v = Double.parseDouble(word);
            if (Double.isFinite(v) && !word.matches(".*[dDfFxXpP].*")) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw bad(line, text, "not a number: '" + word + "'");
    }

    private int count(int line, String text, String word, int min, int max) throws ScriptException {
        try {
            int v = Integer.parseInt(word);
            if (v >= min && v <= max) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw bad(line, text, "expected a whole number from " + min + " to " + max + ": '" + word + "'");
    }

    private int frames(int line, String text, String word) throws ScriptException {
        if (!word.endsWith("s")) return count(line, text, word, 0, MAX_FRAMES);
        double seconds = number(line, text, word.substring(0, word.length() - 1));
        double frames = Math.rint(seconds * FRAMES_PER_SECOND);
        if (seconds < 0 || frames > MAX_FRAMES) {
            throw bad(line, text, "seconds out of range (0 to 3600): '" + word + "'");
        }
        return (int) frames;
    }

    private ScriptException bad(int line, String text, String why) {
        return new ScriptException(file + ":" + line + ": " + why + " (line " + line + ": " + text + ")");
    }
}
