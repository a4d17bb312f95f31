// Replays a script of the host's integration test in the game tests: the here-documents of
// host/run-host-tests.sh.in read by file name, their store lines written to the settings
// store, and their commands (wait, tap, drag, tilt, screenshot) played at the host's window
// size, the held tilt reported on every frame as the host does. A screenshot asks the test
// which step is running, so each one must find the scene it names.
#pragma once

#include "StepPlay.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace recipes_test {

// The lines of the here-document that writes `file` in the host's test script.
inline std::vector<std::string> hostHereDocument(const std::string& file) {
    std::ifstream in(std::string(CAKE_SOURCE_DIR) + "/host/run-host-tests.sh.in");
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (inside) {
            if (line == "SCRIPT") break;
            lines.push_back(line);
        } else if (line.find(file) != std::string::npos && line.find("<<'SCRIPT'") != std::string::npos) {
            inside = true;
        }
    }
    return lines;
}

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
        for (const std::string& line : script) {
            SCOPED_TRACE(line);
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command.empty() || command[0] == '#') continue;
            if (command == "wait") {
                std::string n;
                words >> n;
                const bool seconds = n.back() == 's';
                waitFrames(seconds ? static_cast<int>(std::stod(n.substr(0, n.size() - 1)) * 60 + 0.5) : std::stoi(n));
            } else if (command == "tap") {
                float x, y;
                words >> x >> y;
                input().tap(engine::Point(x, y));
            } else if (command == "drag") {
                float x1, y1, x2, y2;
                int steps;
                words >> x1 >> y1 >> x2 >> y2 >> steps;
                input().drag(engine::Point(x1, y1), engine::Point(x2, y2), steps);
            } else if (command == "tilt") {
                words >> tilt[0] >> tilt[1] >> tilt[2];
            } else if (command == "screenshot") {
                std::string path;
                words >> path;
                const std::string name = path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
                EXPECT_EQ(inTransition() ? std::string("in a transition") : runningStep(), name);
                shots.push_back(name);
            } else {
                ADD_FAILURE() << "a command the replay does not know";
            }
        }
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
};

}  // namespace recipes_test
