// Here-documents of the host's test script and the replay of its command language.
#include "HostScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace testing_support {

namespace {

// Pulls one here-document out of the host's script template and plays its lines against an
// InputInjector. hostScriptLines gathers the raw lines; replayHostScript splits each into words,
// turns touch commands into injector calls and hands the rest to the caller's handlers. The only
// state carried between lines is the map of held fingers, which down, move and up maintain and tap
// and drag bypass.
int waitFrames(const std::string& word) {
    const bool seconds = word.back() == 's';
    // Adding 0.5 before the cast rounds to the nearest frame: "0.33s" gives 19.8 + 0.5 = 20.3, so
    // 20 frames. Without the "s" the number already counts frames.
    return seconds ? static_cast<int>(std::stod(word.substr(0, word.size() - 1)) * 60 + 0.5) : std::stoi(word);
}

}  // namespace

std::vector<std::string> hostScriptLines(const std::string& file) {
    std::ifstream in(std::string(CAKE_SOURCE_DIR) + "/host/run-host-tests.sh.in");
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (inside) {
            // The terminator must be the whole line. Reading stops at the first matching block,
            // and a file name with no block gives an empty result.
            if (line == "SCRIPT") break;
            lines.push_back(line);
        } else if (line.find(file) != std::string::npos && line.find("<<'SCRIPT'") != std::string::npos) {
            // The opening line is not collected itself. Its quoted marker keeps the shell from
            // expanding the body, so the lines can be taken literally.
            inside = true;
        }
    }
    return lines;
}

void replayHostScript(const std::vector<std::string>& lines, InputInjector& input,
                      const HostScriptHandlers& handlers) {
    std::map<int, engine::Point> fingers;  // down, where each last was
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string command;
        words >> command;
        // Extraction skips leading blanks, so an indented '#' line counts as a comment too.
        if (command.empty() || command[0] == '#') continue;
        if (command == "wait") {
            std::string n;
            words >> n;
            if (handlers.wait) handlers.wait(waitFrames(n));
        } else if (command == "tap") {
            float x, y;
            words >> x >> y;
            // With a frame handler the finger stays down for one whole frame; without one, both
            // events fall between the same two frames.
            if (handlers.frame) {
                input.touchDown(engine::Point(x, y));
                handlers.frame();
                input.touchUp(engine::Point(x, y));
                handlers.frame();
            } else {
                input.tap(engine::Point(x, y));
            }
        } else if (command == "drag") {
            float x1, y1, x2, y2;
            int steps;
            words >> x1 >> y1 >> x2 >> y2 >> steps;
            if (handlers.frame) {
                const engine::Point from(x1, y1), to(x2, y2);
                input.touchDown(from);
                handlers.frame();
                for (int i = 1; i <= steps; ++i) {
                    // From (0,0) to (100,0) in 4 steps the moves land at x = 25, 50, 75 and 100.
                    // With the down and the up, that takes 6 frames.
                    input.touchMove(from + (to - from) * (static_cast<float>(i) / steps));
                    handlers.frame();
                }
                input.touchUp(to);
                handlers.frame();
            } else {
                input.drag(engine::Point(x1, y1), engine::Point(x2, y2), steps);
            }
        } else if (command == "down" || command == "move") {
            int id;
            float x, y;
            words >> id >> x >> y;
            const bool down = fingers.count(id) != 0;
            // One comparison catches both mistakes: "down" needs a finger that is absent, "move"
            // one that is present. A "move 1" with finger 1 up compares false with false and
            // fails.
            if (down == (command == "down")) {
                ADD_FAILURE() << "finger " << id << (down ? " is already down" : " is not down");
                // ADD_FAILURE is not fatal, so the check at the end of the loop would not stop the
                // replay here.
                return;
            }
            fingers[id] = engine::Point(x, y);
            if (command == "down") input.touchDown(fingers[id], id);
            else input.touchMove(fingers[id], id);
        } else if (command == "up") {
            int id;
            words >> id;
            auto finger = fingers.find(id);
            if (finger == fingers.end()) {
                ADD_FAILURE() << "finger " << id << " is not down";
                return;
            }
            // "up" carries no point, so the finger lifts where the map last put it. This has to
            // come before the erase, which invalidates the iterator.
            input.touchUp(finger->second, id);
            fingers.erase(finger);
        } else if (command == "screenshot") {
            std::string path;
            words >> path;
            if (handlers.screenshot) handlers.screenshot(path);
        } else if (!handlers.other || !handlers.other(command, words)) {
            ADD_FAILURE() << "a command the replay does not know: " << command;
        }
        // An ASSERT inside a handler returns only from that handler, so its failure has to be
        // looked for here.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace testing_support
