// Recently drawn quads as finished source pixels (sampled, tinted, shaped), keyed by
// everything that decides them, so a quad drawn again the same way is a plain blend.
// Shared by every compositor; GL thread only.
#pragma once

#include "engine/render/PixmanImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

// Compared byte for byte; built zeroed so padding never differs.
struct FootprintKey {
    uint64_t textureStamp;
    float texRect[4];
    float quadSize[2];
    float transform[6];  // whole-pixel translation removed
    uint8_t colour[3];
    uint8_t opacity;
    uint8_t params[4];

    bool operator==(const FootprintKey& o) const;
};

struct FootprintKeyHash {
    std::size_t operator()(const FootprintKey& k) const;
};

class FootprintCache {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::vector<uint32_t> pixels;  // rows `width` apart
    };

    static FootprintCache& instance();

    // The entry of `key`, now the most recently used, or null.
    const Entry* find(const FootprintKey& key);
    // Records a miss; true when the key missed recently too, so it is drawn repeatedly
    // and worth storing (a quad drawn once, or moving, is never stored).
    bool noteMiss(const FootprintKey& key);
    // Whether an entry of that size can be stored under the budget.
    bool fits(int width, int height) const {
        return width > 0 && height > 0 &&
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u <= budget_ / 4;
    }
    // Copies width x height pixels (rows `stride` pixels apart), evicting the least
    // recently used entries beyond the budget. Null when it does not fit at all.
    const Entry* store(const FootprintKey& key, int width, int height, bool opaque,
                       const uint32_t* pixels, int stride);

    // A buffer of at least width x height pixels where quads are sampled before blending,
    // shared by every compositor; grows to the largest quad seen. Null when it cannot.
    pixman_image_t* workspace(int width, int height);
    uint32_t* workspacePixels() { return workspacePixels_.data(); }
    int workspaceStride() const { return workspaceWidth_; }

    void clear();
    // Bytes of pixels kept at most; 0 disables storing.
    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return lru_.size(); }

private:
    FootprintCache() = default;
    void evictTo(std::size_t bytes);

    using Item = std::pair<FootprintKey, Entry>;
    std::list<Item> lru_;  // most recent first
    std::unordered_map<FootprintKey, std::list<Item>::iterator, FootprintKeyHash> index_;
    // Hashes of recent misses, one per slot: remembering costs no allocation.
    std::array<uint64_t, 4096> recentMisses_{};
    std::size_t budget_ = std::size_t{48} * 1024 * 1024;
    std::vector<uint32_t> workspacePixels_;
    int workspaceWidth_ = 0;
    int workspaceHeight_ = 0;
    PixmanImagePtr workspace_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
