// FootprintCache: an LRU list indexed by key; misses are remembered by hash in a fixed
// table, so noting them costs no allocation.
#include "engine/render/FootprintCache.h"

#include <algorithm>
#include <cstring>

namespace engine {

bool FootprintKey::operator==(const FootprintKey& o) const {
    return std::memcmp(this, &o, sizeof(FootprintKey)) == 0;
}

std::size_t FootprintKeyHash::operator()(const FootprintKey& k) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&k);
    uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < sizeof(FootprintKey); ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    // Multiplication only carries upwards: mix the high bits down so every bit counts.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

FootprintCache& FootprintCache::instance() {
    static FootprintCache cache;
    return cache;
}

const FootprintCache::Entry* FootprintCache::find(const FootprintKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->second;
}

bool FootprintCache::noteMiss(const FootprintKey& key) {
    if (budget_ == 0) return false;
    uint64_t h = FootprintKeyHash()(key) | 1u;  // never 0, the empty slot
    uint64_t& slot = recentMisses_[h % recentMisses_.size()];
    if (slot == h) return true;
    slot = h;
    return false;
}

const FootprintCache::Entry* FootprintCache::store(const FootprintKey& key, int width, int height,
                                                   bool opaque, const uint32_t* pixels, int stride) {
    std::size_t need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    if (!fits(width, height)) return nullptr;
    if (index_.count(key)) return find(key);
    evictTo(budget_ - need);
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.opaque = opaque;
    entry.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(entry.pixels.data() + static_cast<std::size_t>(y) * width,
                    pixels + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(width) * 4u);
    lru_.emplace_front(key, std::move(entry));
    index_.emplace(key, lru_.begin());
    bytes_ += need;
    return &lru_.front().second;
}

void FootprintCache::evictTo(std::size_t bytes) {
    while (bytes_ > bytes && !lru_.empty()) {
        const Item& last = lru_.back();
        bytes_ -= static_cast<std::size_t>(last.second.width) * last.second.height * 4u;
        index_.erase(last.first);
        lru_.pop_back();
    }
}

pixman_image_t* FootprintCache::workspace(int width, int height) {
    if (workspace_ && width <= workspaceWidth_ && height <= workspaceHeight_) return workspace_.get();
    int w = std::max(width, workspaceWidth_), h = std::max(height, workspaceHeight_);
    workspace_.reset();
    workspacePixels_.assign(static_cast<std::size_t>(w) * h, 0u);
    workspace_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, workspacePixels_.data(), w * 4));
    workspaceWidth_ = workspace_ ? w : 0;
    workspaceHeight_ = workspace_ ? h : 0;
    return workspace_.get();
}

void FootprintCache::clear() {
    index_.clear();
    lru_.clear();
    recentMisses_.fill(0);
    bytes_ = 0;
}

void FootprintCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    evictTo(bytes);
    if (bytes == 0) recentMisses_.fill(0);
}

}  // namespace engine
