// Pixel comparison of two pictures, and of two folders of pictures matched by file name:
// how many pixels differ and by how much, against a per-channel tolerance.
#pragma once

#include <string>
#include <vector>

namespace shot_diff {

struct PictureDiff {
    bool readable = true;    // both files decoded
    bool sameSize = true;
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    long differing = 0;       // pixels with any channel different at all
    long beyondTolerance = 0; // pixels with a channel off by more than the tolerance
    int largest = 0;          // largest difference of one channel over the picture
    bool matches() const { return readable && sameSize && beyondTolerance == 0; }
};

// Channels are compared as the engine decodes them (premultiplied RGBA8), which for
// opaque pictures such as screenshots are the file's own values.
PictureDiff comparePictures(const std::string& pathA, const std::string& pathB, int tolerance);

struct FolderEntry {
    std::string name;
    bool inA = false, inB = false;
    PictureDiff diff;  // when in both
    bool matches() const { return inA && inB && diff.matches(); }
};

// Every ".png" of either folder, sorted by name.
std::vector<FolderEntry> compareFolders(const std::string& folderA, const std::string& folderB, int tolerance);

}  // namespace shot_diff
