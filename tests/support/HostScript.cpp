// Here-documents of the host's test script, waits and touches of its replay language.
#include "HostScript.h"

#include <fstream>

namespace testing_support {

std::vector<std::string> hostScriptLines(const std::string& file) {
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

int hostScriptWaitFrames(const std::string& word) {
    const bool seconds = word.back() == 's';
    return seconds ? static_cast<int>(std::stod(word.substr(0, word.size() - 1)) * 60 + 0.5) : std::stoi(word);
}

bool replayHostScriptTouch(const std::string& command, std::istream& words, InputInjector& input) {
    if (command == "tap") {
        float x, y;
        words >> x >> y;
        input.tap(engine::Point(x, y));
        return true;
    }
    if (command == "drag") {
        float x1, y1, x2, y2;
        int steps;
        words >> x1 >> y1 >> x2 >> y2 >> steps;
        input.drag(engine::Point(x1, y1), engine::Point(x2, y2), steps);
        return true;
    }
    return false;
}

}  // namespace testing_support
