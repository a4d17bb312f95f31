// Replays a script of the host's integration test in the game tests (its here-documents read
// with testing_support::hostScriptLines): their store lines written to the settings
// store, and their commands (wait, tap, drag, tilt, back, screenshot) played at the host's window
// size, the held tilt reported on every frame as the host does. A screenshot asks the test
// which step is running, so each one must find the scene it names.
#pragma once

#include "StepPlay.h"

#include "HostScript.h"

#include <functional>
#include <string>
#include <vector>

namespace recipes_test {

class HostScriptReplayTest : public StepPlayTest {
protected:
    // "KEY<tab>VALUE" lines into the store, flushed.
    void writeStoreLines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) {
                ADD_FAILURE() << "a store line without a tab: " << line;
                continue;
            }
            store().setStringForKey(line.substr(0, tab), line.substr(tab + 1));
        }
        store().flush();
    }

    // Plays the commands; returns the screenshots' names (file names without folder and
    // extension), each checked against `runningStep()`.
    std::vector<std::string> replay(const std::vector<std::string>& script,
                                    const std::function<std::string()>& runningStep) {
        std::vector<std::string> shots;
        testing_support::HostScriptHandlers handlers;
        handlers.wait = [this](int frames) { waitFrames(frames); };
        handlers.screenshot = [&](const std::string& path) {
            const std::string name = path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
            EXPECT_EQ(inTransition() ? std::string("in a transition") : runningStep(), name);
            shots.push_back(name);
        };
        handlers.other = [this](const std::string& command, std::istream& words) {
            if (command == "tilt") {
                words >> tilt[0] >> tilt[1] >> tilt[2];
            } else if (command == "back") {
                input().pressBack();
            } else {
                return false;
            }
            return true;
        };
        if (framePerTouch) handlers.frame = [this] { waitFrames(1); };
        testing_support::replayHostScript(script, input(), handlers);
        return shots;
    }

    // Frames with the held tilt reported on each, as the host does.
    void waitFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            input().tilt(tilt[0], tilt[1], tilt[2]);
            step();
        }
    }

    double tilt[3] = {0, 0, -1};
    // A frame after each touch event of a tap or drag, as the host plays them.
    bool framePerTouch = false;
};

}  // namespace recipes_test
