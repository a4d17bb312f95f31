// Recently drawn quads as finished source pixels (sampled, tinted, shaped), keyed by
// everything that decides them, so a quad drawn again the same way is a plain blend.
// Only quads drawn the same way in consecutive frames are kept: a still picture pays,
// one that moves or pulses would only fill the budget. Shared by every compositor; GL
// thread only.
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
    int32_t part[4];     // the part of the footprint kept, or zeros for all of it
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
        uint64_t usedInFrame = 0;
        std::vector<uint32_t> pixels;  // rows `width` apart
    };
    // What an entry of width x height pixels costs the budget: its pixels and its
    // bookkeeping (list and index nodes, allocation headers).
    static std::size_t entryCost(int width, int height);

    static constexpr std::size_t kDefaultBudget = std::size_t{24} * 1024 * 1024;

    static FootprintCache& instance();

    // The entry of `key`, now the most recently used, or null.
    const Entry* find(const FootprintKey& key);
    // Starts the next frame: what missed in the frame before becomes worth keeping, and
    // entries not drawn for kIdleFrames are dropped (those of a scene left or covered).
    void beginFrame();
    static constexpr uint64_t kIdleFrames = 75;  // about a second and a quarter at 60 a second
    // Sets the budget for frames of width x height pixels: a few frames' worth, so a
    // still screen's quads stay kept whatever the screen size and small screens keep
    // little.
    void fitToFrame(int width, int height);
    static std::size_t frameBudget(int width, int height);
    // Records a miss; true when the key missed in the previous frame too, so it is drawn
    // the same way frame after frame and worth storing (a quad drawn once, or moving, is
    // never stored).
    bool noteMiss(const FootprintKey& key);
    // Whether an entry of that size can be stored under the budget (at most half of it,
    // so a full-screen background leaves room for the rest of a still screen).
    bool fits(int width, int height) const {
        return width > 0 && height > 0 && entryCost(width, height) <= budget_ / 2;
    }
    // A new entry of width x height pixels for the caller to fill at once, evicting the
    // least recently used entries beyond the budget, but none used in this frame or the
    // one before (a still screen larger than the budget keeps what it has instead of
    // replacing everything every frame). Null when it does not fit.
    Entry* reserve(const FootprintKey& key, int width, int height, bool opaque);

    // A buffer of at least width x height pixels where quads are sampled before blending,
    // shared by every compositor; grows to the largest quad seen. Null when it cannot.
    pixman_image_t* workspace(int width, int height);
    uint32_t* workspacePixels() { return workspacePixels_.data(); }
    int workspaceStride() const { return workspaceWidth_; }

    void clear();
    // Bytes kept at most, bookkeeping included; 0 disables storing.
    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return lru_.size(); }

private:
    FootprintCache() = default;
    // Evicts least recently used entries until at most `bytes` are kept; entries used
    // since frame `keepFrom` stay. False when that is not enough.
    bool evictTo(std::size_t bytes, uint64_t keepFrom);

    using Item = std::pair<FootprintKey, Entry>;
    std::list<Item> lru_;  // most recent first
    std::unordered_map<FootprintKey, std::list<Item>::iterator, FootprintKeyHash> index_;
    // Recent misses by hash and frame, one per slot: remembering costs no allocation.
    struct Miss {
        uint64_t hash = 0;
        uint64_t frame = 0;
    };
    std::array<Miss, 4096> recentMisses_{};
    uint64_t frame_ = 1;
    std::size_t budget_ = kDefaultBudget;
    std::vector<uint32_t> workspacePixels_;
    int workspaceWidth_ = 0;
    int workspaceHeight_ = 0;
    PixmanImagePtr workspace_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
