// The game's folders form layers: foundation at the bottom, the drawing module and the
// mini-games on it, the hall above them, the recipe lines on top. No source includes a
// header of a layer above its own (the start-up hands the upper screens down as factories).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(Layering, NoFolderOfTheGameIncludesOneAboveIt) {
    // What each folder may include besides itself and the engine.
    const std::map<std::string, std::set<std::string>> allowed = {
        {"foundation", {}},
        {"draw", {"foundation"}},
        {"minigames", {"foundation"}},
        {"hall", {"foundation", "draw", "minigames"}},
        {"recipes", {"foundation", "draw", "minigames", "hall"}},
    };
    const fs::path root = fs::path(CAKE_SOURCE_DIR) / "Classes";
    std::vector<std::string> breaches;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string folder = fs::relative(entry.path(), root).begin()->string();
        const auto rule = allowed.find(folder);
        if (rule == allowed.end()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const std::string target = line.substr(10, line.find('/', 10) - 10);
            if (target == folder || !allowed.count(target)) continue;  // own folder, engine, jni
            if (!rule->second.count(target))
                breaches.push_back(fs::relative(entry.path(), root).string() + ": " + line);
        }
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const auto& b : breaches) list += "\n  " + b;
    EXPECT_TRUE(breaches.empty()) << list;
}

}  // namespace
