// SpriteFrameCache: frame lists are checked frame by frame; a damaged frame is left out.
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Dictionary.h"
#include "engine/data/PlistReader.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

bool parseRect(const std::string& text, Rect* out) {
    float x, y, w, h;
    // A blank in the format matches any run of white space or none, so "{{2,4},{30,40}}" and "{ {
    // 2, 4 }, { 30, 40 } }" both parse. The out rect is written only after all four numbers are
    // read.
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
    *out = Rect(x, y, w, h);
    return true;
}

bool parsePair(const std::string& text, float* a, float* b) {
    return std::sscanf(text.c_str(), " { %f , %f }", a, b) == 2;
}

// A frame is a piece of its texture: a rect that is not finite, is empty, or reaches
// beyond the picture comes from a damaged list (and would overflow integer texel maths
// when drawn).
bool rectInside(const Rect& r, const Size& texture) {
    const float v[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    for (float f : v)
        if (!std::isfinite(f)) return false;
    // Edges may touch the border: in a texture 64 wide, a rect 32 wide fits at x = 32 but not at x
    // = 33.
    return r.size.width > 0 && r.size.height > 0 && r.origin.x >= 0 && r.origin.y >= 0 &&
           r.getMaxX() <= texture.width && r.getMaxY() <= texture.height;
}

// Offsets and original sizes are points of the picture the frame was cut from.
bool plausible(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxImageSide; }

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/".
    // A path without a slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::resetForTests() {
    frames_.clear();
    framesOfList_.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    Dictionary* root = PlistReader::dictionaryWithContentsOfFile(plistName);
    // One null test below covers both an unreadable list and a list without "frames".
    Dictionary* frames = root ? root->dictionaryForKey("frames") : nullptr;
    if (!frames) {
        log("Frame list %s cannot be read", plistName.c_str());
        return false;
    }
    std::string textureName;
    if (Dictionary* meta = root->dictionaryForKey("metadata")) {
        textureName = meta->valueForKey("textureFileName")->str();
    }
    if (textureName.empty()) {
        // Without metadata, the picture beside the list with the same stem.
        auto dot = plistName.rfind('.');
        // "ui/menu.plist" becomes "ui/menu.png". When the name has no dot, npos makes substr keep
        // all of it.
        textureName = plistName.substr(0, dot) + ".png";
    } else if (textureName.find('/') == std::string::npos) {
        // A bare file name is looked up in the list's own folder; a name with a slash is used as
        // it stands.
        textureName = folderOf(plistName) + textureName;
    }
    Texture2D* texture = TextureCache::instance().addImage(textureName);
    if (!texture) {
        log("Frame list %s: texture %s cannot be loaded", plistName.c_str(), textureName.c_str());
        return false;
    }
    // Reached only once the texture is loaded, so a failed list leaves no entry here. Loading a
    // list again adds its names a second time, which does no harm, as erasing an absent name does
    // nothing.
    auto& names = framesOfList_[plistName];
    for (const std::string& name : frames->allKeys()) {
        Dictionary* entry = frames->dictionaryForKey(name);
        Rect rect;
        if (!entry || !parseRect(entry->valueForKey("frame")->str(), &rect) ||
            !rectInside(rect, texture->getContentSize())) {
            log("Frame list %s: frame %s is malformed", plistName.c_str(), name.c_str());
            continue;
        }
        Point offset;
        // The result is not tested: a missing or unreadable offset is no error, and whatever was
        // not parsed keeps its starting value. The same goes for the source size, which starts as
        // the rect's size.
        parsePair(entry->valueForKey("offset")->str(), &offset.x, &offset.y);
        Size source = rect.size;
        parsePair(entry->valueForKey("sourceSize")->str(), &source.width, &source.height);
        if (!plausible(offset.x) || !plausible(offset.y) || !plausible(source.width) ||
            !plausible(source.height)) {
            log("Frame list %s: frame %s is malformed", plistName.c_str(), name.c_str());
            continue;
        }
        // A frame already cached under this name is replaced, whichever list it came from.
        frames_[name] = SpriteFrame::create(texture, rect, offset, source);
        names.push_back(name);
    }
    // True even if some or all frames were skipped as malformed; those show up only in the log.
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    auto it = framesOfList_.find(plistName);
    if (it == framesOfList_.end()) return;
    // Erases by name alone, so whatever frame the cache now holds under that name goes.
    for (const std::string& name : it->second) frames_.erase(name);
    framesOfList_.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Null is ignored, so it cannot replace an existing frame. Frames added here are not recorded
    // under a list.
    if (frame) frames_[name] = frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The cache keeps its own reference; a caller that stores the pointer beyond the entry's
    // removal needs one too.
    return it == frames_.end() ? nullptr : it->second.get();
}

}  // namespace engine
