// Reads a headless input script: one command a line, '#' starts a comment line.
// Every line is checked before the game starts, so a bad script fails fast.
package org.cakeshop.game;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.BitSet;
import java.util.List;
import java.util.regex.Pattern;

final class ScriptParser {
    static final int FRAMES_PER_SECOND = 60;
    private static final int MAX_FRAMES = 60 * 60 * 60;  // one hour of frames per wait
    private static final int MAX_STEPS = 10_000;
    static final int MAX_FINGER = 9;
    // tap and drag use this finger.
    static final int FIRST_FINGER = 0;
    // ASCII digits only: the number parsers also take other scripts' digits, and trim
    // control characters such as NUL off the ends.
    private static final Pattern WHOLE = Pattern.compile("[0-9]+");
    private static final Pattern DECIMAL =
        Pattern.compile("[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?");

    /** A bad line: the message names the file and the line. */
    static final class ScriptException extends Exception {
        private static final long serialVersionUID = 1L;

        ScriptException(String message) {
            super(message);
        }
    }

    private final Path file;
    private final Path folder;
    // Fingers down at the line being read, so that a lift or move of a finger that is not
    // down, or a second down, is refused with its line.
    private final BitSet fingersDown = new BitSet();

    private ScriptParser(Path file) {
        this.file = file;
        Path parent = file.toAbsolutePath().getParent();
        this.folder = parent != null ? parent : Path.of(".");
    }

    static List<ScriptCommand> parse(Path file) throws ScriptException {
        byte[] bytes;
        try {
            bytes = Files.readAllBytes(file);
        } catch (IOException e) {
            throw new ScriptException(file + ": cannot read script: " + e.getMessage());
        }
        ScriptParser parser = new ScriptParser(file);
        return parser.parseLines(parser.decodeLines(bytes));
    }

    static List<ScriptCommand> parse(Path file, List<String> lines) throws ScriptException {
        return new ScriptParser(file).parseLines(lines);
    }

    // Lines end at \n, \r\n or \r; each is decoded on its own so that text which is not
    // UTF-8 is reported with its line.
    private List<String> decodeLines(byte[] bytes) throws ScriptException {
        List<String> lines = new ArrayList<>();
        CharsetDecoder utf8 = StandardCharsets.UTF_8.newDecoder()
            .onMalformedInput(CodingErrorAction.REPORT)
            .onUnmappableCharacter(CodingErrorAction.REPORT);
        int start = 0;
        for (int i = 0; i <= bytes.length; i++) {
            boolean end = i == bytes.length;
            if (!end && bytes[i] != '\n' && bytes[i] != '\r') continue;
            if (end && start == bytes.length) break;
            try {
                lines.add(utf8.decode(ByteBuffer.wrap(bytes, start, i - start)).toString());
            } catch (CharacterCodingException e) {
                throw new ScriptException(file + ":" + (lines.size() + 1) + ": not valid UTF-8");
            }
            if (!end && bytes[i] == '\r' && i + 1 < bytes.length && bytes[i + 1] == '\n') i++;
            start = i + 1;
        }
        return lines;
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
                firstFingerFree(line, text, "tap");
                return new ScriptCommand.Tap(line, number(line, text, w[1]), number(line, text, w[2]));
            case "drag":
                arity(line, text, w, 5, "drag X1 Y1 X2 Y2 STEPS");
                firstFingerFree(line, text, "drag");
                return new ScriptCommand.Drag(line, number(line, text, w[1]), number(line, text, w[2]),
                    number(line, text, w[3]), number(line, text, w[4]),
                    count(line, text, w[5], 1, MAX_STEPS));
            case "down": {
                arity(line, text, w, 3, "down ID X Y");
                int id = finger(line, text, w[1]);
                if (fingersDown.get(id)) throw bad(line, text, "finger " + id + " is already down");
                double x = number(line, text, w[2]);
                double y = number(line, text, w[3]);
                fingersDown.set(id);
                return new ScriptCommand.Down(line, id, x, y);
            }
            case "move": {
                arity(line, text, w, 3, "move ID X Y");
                int id = heldFinger(line, text, w[1]);
                return new ScriptCommand.Move(line, id, number(line, text, w[2]), number(line, text, w[3]));
            }
            case "up": {
                arity(line, text, w, 1, "up ID");
                int id = heldFinger(line, text, w[1]);
                fingersDown.clear(id);
                return new ScriptCommand.Up(line, id);
            }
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
                try {
                    return new ScriptCommand.Screenshot(line, folder.resolve(path));
                } catch (InvalidPathException e) {
                    throw bad(line, text, "not a valid path: " + e.getReason());
                }
            default:
                throw bad(line, text, "unknown command '" + w[0] + "'");
        }
    }

    private void arity(int line, String text, String[] words, int n, String form) throws ScriptException {
        if (words.length != n + 1) throw bad(line, text, "expected: " + form);
    }

    private int finger(int line, String text, String word) throws ScriptException {
        return count(line, text, word, 0, MAX_FINGER);
    }

    private int heldFinger(int line, String text, String word) throws ScriptException {
        int id = finger(line, text, word);
        if (!fingersDown.get(id)) throw bad(line, text, "finger " + id + " is not down");
        return id;
    }

    private void firstFingerFree(int line, String text, String command) throws ScriptException {
        if (fingersDown.get(FIRST_FINGER)) {
            throw bad(line, text, command + " uses finger " + FIRST_FINGER + ", which is down: 'up "
                + FIRST_FINGER + "' first");
        }
    }

    private double number(int line, String text, String word) throws ScriptException {
        if (DECIMAL.matcher(word).matches()) {
            double v = Double.parseDouble(word);
            if (Double.isFinite(v)) return v;
        }
        throw bad(line, text, "not a number: '" + word + "'");
    }

    private int count(int line, String text, String word, int min, int max) throws ScriptException {
        // Digits only, at most ten of them, so the value fits a long.
        if (WHOLE.matcher(word).matches() && word.length() <= 10) {
            long v = Long.parseLong(word);
            if (v >= min && v <= max) return (int) v;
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
        return new ScriptException(
            file + ":" + line + ": " + printable(why) + " (line " + line + ": " + printable(text) + ")");
    }

    // Control characters of a bad line are shown as escapes, not written to the terminal.
    private static String printable(String text) {
        StringBuilder out = new StringBuilder(text.length());
        text.codePoints().forEach(c -> {
            if (Character.isISOControl(c)) out.append(String.format("\\u%04x", c));
            else out.appendCodePoint(c);
        });
        return out.toString();
    }
}
