// Reading and replaying the scripts that the host's integration test feeds the desktop
// host, so game tests can run them headlessly and check their points and waits without
// the JVM.
#pragma once

#include "InputInjector.h"

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace testing_support {

// The lines of the here-document that writes `file` in host/run-host-tests.sh.in.
std::vector<std::string> hostScriptLines(const std::string& file);

// What a replay does for the commands that are the test's own.
struct HostScriptHandlers {
    // "wait N" (frames) or "wait Ns" (seconds, rounded to the nearest frame).
    std::function<void(int frames)> wait;
    // "screenshot path".
    std::function<void(const std::string& path)> screenshot;
    // Any other command with its words; false for one the test does not know either.
    std::function<bool(const std::string& command, std::istream& words)> other;
    // When set, called after each touch event of a tap or a drag, as the host lets a frame
    // pass after each: a step that counts the time a finger is held needs it.
    std::function<void()> frame;
};

// Replays `lines` in order, each traced: blank and '#' lines are skipped, "tap x y",
// "drag x1 y1 x2 y2 steps" (finger 0) and "down id x y", "move id x y", "up id" (no frame
// between them, as in the host) go to `input`, the rest to `handlers`. An unknown command,
// or a finger lifted or moved that is not down, is a failure; a fatal failure ends the
// replay.
void replayHostScript(const std::vector<std::string>& lines, InputInjector& input,
                      const HostScriptHandlers& handlers);

}  // namespace testing_support
