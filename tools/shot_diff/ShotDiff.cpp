// The comparison itself: pictures through the engine's decoder, folders by file name.
#include "ShotDiff.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace shot_diff {

// Decodes two pictures and measures how far their channels differ, then applies that to whole
// folders. compareFolders has listPictures fill one map, keyed by file name, from each folder in
// turn, and calls comparePictures just for names found on both sides. An unreadable file or a size
// mismatch returns early with the counts still zero, so check those flags before the numbers.
PictureDiff comparePictures(const std::string& pathA, const std::string& pathB, int tolerance) {
    PictureDiff d;
    engine::Image a, b;
    // Both are tried so that the log names every unreadable file, not only the first.
    const bool readA = a.initWithFile(pathA);
    const bool readB = b.initWithFile(pathB);
    if (!readA || !readB) {
        d.readable = false;
        return d;
    }
    d.widthA = a.getWidth();
    d.heightA = a.getHeight();
    d.widthB = b.getWidth();
    d.heightB = b.getHeight();
    if (d.widthA != d.widthB || d.heightA != d.heightB) {
        d.sameSize = false;
        return d;
    }
    const std::vector<uint8_t>& pa = a.getPixels();
    const std::vector<uint8_t>& pb = b.getPixels();
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(pa[i + c]) - int(pb[i + c])));
        // Channel differences of 0, 3, 5 and 0 with a tolerance of 5 give a worst of 5: differing,
        // but not beyond.
        if (worst > 0) ++d.differing;
        if (worst > tolerance) ++d.beyondTolerance;
        d.largest = std::max(d.largest, worst);
    }
    return d;
}

namespace {

void listPictures(const std::string& folder, std::map<std::string, FolderEntry>& entries, bool FolderEntry::*side) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        // The match is case-sensitive, so "a.PNG" is skipped, and subfolders are not entered.
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        // Creates the entry on first sight; the second folder's pass finds it again and sets the
        // other flag.
        FolderEntry& entry = entries[e.path().filename().string()];
        entry.name = e.path().filename().string();
        entry.*side = true;
    }
}

}  // namespace

std::vector<FolderEntry> compareFolders(const std::string& folderA, const std::string& folderB, int tolerance) {
    std::map<std::string, FolderEntry> entries;
    listPictures(folderA, entries, &FolderEntry::inA);
    listPictures(folderB, entries, &FolderEntry::inB);
    std::vector<FolderEntry> out;
    for (auto& [name, entry] : entries) {
        // A one-sided entry keeps its default diff, whose own matches() is true, so test inA and
        // inB too.
        if (entry.inA && entry.inB)
            entry.diff = comparePictures((fs::path(folderA) / name).string(), (fs::path(folderB) / name).string(),
                                         tolerance);
        out.push_back(entry);
    }
    return out;
}

}  // namespace shot_diff
