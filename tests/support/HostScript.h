// Reading the scripts that the host's integration test feeds the desktop host, so game
// tests can replay them headlessly and check their points and waits without the JVM.
#pragma once

#include "InputInjector.h"

#include <istream>
#include <string>
#include <vector>

namespace testing_support {

// The lines of the here-document that writes `file` in host/run-host-tests.sh.in.
std::vector<std::string> hostScriptLines(const std::string& file);

// A wait's length in frames: "12" counts frames, "1.5s" seconds rounded to the nearest frame.
int hostScriptWaitFrames(const std::string& word);

// Replays the touch commands "tap x y" and "drag x1 y1 x2 y2 steps" (their words follow in
// `words`); false, with nothing read, for any other command.
bool replayHostScriptTouch(const std::string& command, std::istream& words, InputInjector& input);

}  // namespace testing_support
