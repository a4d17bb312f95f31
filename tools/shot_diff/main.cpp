// shot_diff: compares two pictures, or two folders of pictures by file name, pixel by pixel.
// Usage: shot_diff [--tolerance N] [--again A2 B2] A B   (A and B both files or both folders)
// Prints a line per picture (pixels that differ, how many beyond the tolerance, the largest
// channel difference) and exits 0 when everything matches within the tolerance, 1 when a
// picture differs, is missing on one side or has another size, 2 on a usage error, an
// unreadable picture or two empty folders.
// --again names the folders of a second run of each side: a picture that is not the same
// in both runs of a side (a scene that draws random customers, say) cannot tell the sides
// apart, so it is listed as unstable and does not fail the comparison.
#include "ShotDiff.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "shot_diff: %s\n"
                 "usage: shot_diff [--tolerance N] [--again A2 B2] A B (two PNG files or two folders)\n",
                 why);
    return 2;
}

// Prints the picture's line; 0 matches, 1 differs, 2 unreadable.
int report(const char* label, const std::string& name, const shot_diff::PictureDiff& d, int tolerance) {
    if (!d.readable) {
        std::printf("unreadable  %s\n", name.c_str());
        return 2;
    }
    if (!d.sameSize) {
        std::printf("%-11s %s: %dx%d against %dx%d\n", label ? label : "SIZE", name.c_str(), d.widthA, d.heightA,
                    d.widthB, d.heightB);
        return 1;
    }
    if (!label) label = d.matches() ? "same" : "DIFFERS";
    std::printf("%-11s %s: %ld pixels differ, %ld beyond %d, largest difference %d\n", label, name.c_str(),
                d.differing, d.beyondTolerance, tolerance, d.largest);
    return d.matches() ? 0 : 1;
}

// Names of the pictures that are not exactly the same in two runs of one side.
void addUnstable(const std::string& run, const std::string& again, std::set<std::string>& unstable) {
    for (const shot_diff::FolderEntry& e : shot_diff::compareFolders(run, again, 0))
        if (!e.matches()) unstable.insert(e.name);
}

bool parseTolerance(const char* text, int& tolerance) {
    char* end = nullptr;
    const long t = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || t < 0 || t > 255) return false;
    tolerance = static_cast<int>(t);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int tolerance = 0;
    std::vector<std::string> paths, again;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tolerance") {
            if (i + 1 >= argc || !parseTolerance(argv[++i], tolerance)) return usage("--tolerance takes 0 to 255");
        } else if (arg == "--again") {
            if (i + 2 >= argc) return usage("--again needs two folders");
            again = {argv[i + 1], argv[i + 2]};
            i += 2;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return usage("two pictures or two folders are needed");

    std::error_code ec;
    const bool folders = fs::is_directory(paths[0], ec);
    if (folders != fs::is_directory(paths[1], ec)) return usage("compare a file with a file or a folder with a folder");
    if (!folders) {
        if (!again.empty()) return usage("--again compares folders");
        return report(nullptr, fs::path(paths[1]).filename().string(),
                      shot_diff::comparePictures(paths[0], paths[1], tolerance), tolerance);
    }
    std::set<std::string> unstable;
    for (std::size_t side = 0; side < again.size(); ++side) {
        if (!fs::is_directory(again[side], ec)) return usage("--again needs two folders");
        addUnstable(paths[side], again[side], unstable);
    }

    int worst = 0, matching = 0, total = 0, varying = 0;
    for (const shot_diff::FolderEntry& e : shot_diff::compareFolders(paths[0], paths[1], tolerance)) {
        ++total;
        const bool isUnstable = unstable.count(e.name) > 0;
        int status = 1;
        if (!e.inB)
            std::printf("%-11s %s\n", isUnstable ? "unstable" : "ONLY IN A", e.name.c_str());
        else if (!e.inA)
            std::printf("%-11s %s\n", isUnstable ? "unstable" : "ONLY IN B", e.name.c_str());
        else
            status = report(isUnstable ? "unstable" : nullptr, e.name, e.diff, tolerance);
        if (isUnstable && status == 1) status = 0;
        if (isUnstable) ++varying;
        else if (status == 0) ++matching;
        worst = std::max(worst, status);
    }
    std::printf("%d of %d pictures match within %d", matching, total - varying, tolerance);
    if (!again.empty()) std::printf(", %d unstable between runs of one side (not compared)", varying);
    std::printf("\n");
    if (total == 0) {
        std::fprintf(stderr, "shot_diff: no pictures in either folder\n");
        return 2;
    }
    return worst;
}
