// One command of a headless input script; positions are design points, origin bottom-left.
package org.cakeshop.game;

import java.nio.file.Path;

sealed interface ScriptCommand {
    int line();

    record Tap(int line, double x, double y) implements ScriptCommand {}

    record Drag(int line, double x1, double y1, double x2, double y2, int steps) implements ScriptCommand {}

    /** Finger `id` goes down, moves or lifts (where it last was); no frame passes. */
    record Down(int line, int id, double x, double y) implements ScriptCommand {}

    record Move(int line, int id, double x, double y) implements ScriptCommand {}

    record Up(int line, int id) implements ScriptCommand {}

    record Tilt(int line, double x, double y, double z) implements ScriptCommand {}

    record Back(int line) implements ScriptCommand {}

    record Menu(int line) implements ScriptCommand {}

    record Wait(int line, int frames) implements ScriptCommand {}

    record Screenshot(int line, Path path) implements ScriptCommand {}
}
