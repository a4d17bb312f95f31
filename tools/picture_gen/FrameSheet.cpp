// Frame lists through libplist: "frames" -> name -> "frame" = "{{x,y},{w,h}}".
#include "FrameSheet.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace picture_gen {

std::vector<SheetFrame> readFrameList(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    plist_t raw = nullptr;
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &raw);
    // The pointer owns the whole tree and frees it on every return. The nodes `frames` and `rect`
    // are borrowed from it and must not be freed on their own. Input that does not parse leaves
    // the root null and ends in the same error as a missing dictionary.
    std::unique_ptr<void, decltype(&plist_free)> root(raw, &plist_free);
    plist_t frames = root ? plist_dict_get_item(root.get(), "frames") : nullptr;
    if (!frames || plist_get_node_type(frames) != PLIST_DICT) {
        error = path + " has no frames";
        return {};
    }
    std::vector<SheetFrame> result;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(frames, &it);
    while (it) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(frames, it, &key, &value);
        // A null key marks the end of the dictionary.
        if (!key) break;
        plist_t rect = value ? plist_dict_get_item(value, "frame") : nullptr;
        char* rectText = nullptr;
        if (rect && plist_get_node_type(rect) == PLIST_STRING) plist_get_string_val(rect, &rectText);
        SheetFrame frame;
        frame.name = key;
        if (!rectText || std::sscanf(rectText, "{{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.width,
                                 &frame.height) != 4) {
            // The loop goes on after a bad frame, so the last one met is the one named in `error`.
            error = path + ": frame " + frame.name + " has no rectangle";
        } else {
            result.push_back(frame);
        }
        // libplist hands out the key and the string as copies that the caller must free; freeing a
        // null rectText does nothing.
        std::free(rectText);
        std::free(key);
    }
    std::free(it);
    // The caller picks each box's colour by its index, so sorting ties the colours to the names
    // and not to the dictionary's order.
    std::sort(result.begin(), result.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    // One bad frame discards the whole list. `error` must be empty on entry, since older text in
    // it would do the same.
    return error.empty() ? result : std::vector<SheetFrame>{};
}

}  // namespace picture_gen
