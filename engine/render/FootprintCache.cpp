// FootprintCache: an LRU list indexed by key; misses are remembered by hash in a fixed
// two-way table, so noting them costs no allocation.
#include "engine/render/FootprintCache.h"

#include <algorithm>
#include <cstdint>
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
    // Multiplication only carries upwards, so the low bits of the sum above depend on the
    // low bits of the key alone: a full avalanche makes every bit count in every slot.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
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
    it->second->second.usedInFrame = frame_;
    return &it->second->second;
}

std::size_t FootprintCache::entryCost(int width, int height) {
    // A list node holding the key and entry, an index node holding the key again, a
    // bucket, and an allocation header for each of the three blocks.
    constexpr std::size_t kBookkeeping = sizeof(Item) + 2 * sizeof(void*) + sizeof(FootprintKey) +
                                         sizeof(std::list<Item>::iterator) + 2 * sizeof(void*) + 3 * 16;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u + kBookkeeping;
}

bool FootprintCache::noteMiss(const FootprintKey& key) {
    if (budget_ == 0) return false;
    const uint64_t h = FootprintKeyHash()(key) | 1u;  // never 0, the empty slot
    // Two slots per hash, so two quads drawn every frame whose hashes meet still both
    // get kept; a new miss replaces the older of the two.
    Miss* pair = &recentMisses_[((h >> 32) % (recentMisses_.size() / 2)) * 2];
    for (int i = 0; i < 2; ++i) {
        Miss& slot = pair[i];
        if (slot.hash != h) continue;
        if (slot.frame == frame_) return false;  // again in the same frame: not yet
        const bool consecutive = slot.frame + 1 == frame_;
        slot.frame = frame_;
        return consecutive;
    }
    pair[pair[0].frame <= pair[1].frame ? 0 : 1] = {h, frame_};
    return false;
}

FootprintCache::Entry* FootprintCache::reserve(const FootprintKey& key, int width, int height,
                                               bool opaque) {
    if (!fits(width, height) || index_.count(key)) return nullptr;
    const std::size_t need = entryCost(width, height);
    if (!evictTo(budget_ - need, frame_ - 1)) return nullptr;
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.opaque = opaque;
    entry.usedInFrame = frame_;
    entry.pixels.resize(static_cast<std::size_t>(width) * height);
    lru_.emplace_front(key, std::move(entry));
    index_.emplace(key, lru_.begin());
    bytes_ += need;
    return &lru_.front().second;
}

void FootprintCache::beginFrame() {
    ++frame_;
    while (!lru_.empty() && lru_.back().second.usedInFrame + kIdleFrames < frame_) {
        const Item& last = lru_.back();
        bytes_ -= entryCost(last.second.width, last.second.height);
        index_.erase(last.first);
        lru_.pop_back();
    }
}

std::size_t FootprintCache::frameBudget(int width, int height) {
    // Twice the frame, so a background the size of the frame (at most half the budget)
    // is kept beside the sprites; a floor for tiny frames.
    const std::size_t frameBytes = static_cast<std::size_t>(std::max(width, 0)) *
                                   static_cast<std::size_t>(std::max(height, 0)) * 4u;
    return std::max(std::size_t{1} << 20, 2 * frameBytes + (std::size_t{256} << 10));
}

void FootprintCache::fitToFrame(int width, int height) { setBudget(frameBudget(width, height)); }

bool FootprintCache::evictTo(std::size_t bytes, uint64_t keepFrom) {
    while (bytes_ > bytes && !lru_.empty()) {
        const Item& last = lru_.back();
        if (last.second.usedInFrame >= keepFrom) return false;  // the rest is newer still
        bytes_ -= entryCost(last.second.width, last.second.height);
        index_.erase(last.first);
        lru_.pop_back();
    }
    return bytes_ <= bytes;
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
    recentMisses_.fill({});
    bytes_ = 0;
}

void FootprintCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    evictTo(bytes, UINT64_MAX);
    if (bytes == 0) recentMisses_.fill({});
}

}  // namespace engine
