// The frames of a sprite-sheet frame list, read so that a placeholder sheet can show each
// frame as a box of its own.
#pragma once

#include <string>
#include <vector>

namespace picture_gen {

struct SheetFrame {
    std::string name;  // the frame's key, "draw_xzd.png"
    int x = 0, y = 0, width = 0, height = 0;  // in the sheet's pixels, from the top left
};

// The frames of the property list at `path`, sorted by name; `error` says why when it
// cannot be read.
std::vector<SheetFrame> readFrameList(const std::string& path, std::string& error);

}  // namespace picture_gen
