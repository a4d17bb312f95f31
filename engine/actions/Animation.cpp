// Building animations from files, textures and sprite frames.
#include "engine/actions/Animation.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Builds the ordered frame list that Animate plays, along with its timing settings. The file,
// texture and rect overloads all end in addSpriteFrame, which drops null frames and holds the rest
// by reference. The duration is computed on each call, so changes to frames, delay or loops show
// in the next getDuration, but an Animate keeps the duration it read when it was initialised.
Animation* Animation::create() { return createObject<Animation>(); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    return createWith<Animation>(
        [&](Animation& a) { return a.initWithFrames(frames, delayPerUnit, loops); });
}

bool Animation::initWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                               unsigned int loops) {
    // Earlier frames are dropped, so initialising again replaces the list instead of appending to
    // it.
    frames_.clear();
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    setDelayPerUnit(delayPerUnit);
    loops_ = loops;
    return true;
}

bool Animation::addSpriteFrameWithFileName(const std::string& filename) {
    Texture2D* texture = TextureCache::instance().addImage(filename);
    if (!texture) return false;
    addSpriteFrameWithTexture(texture);
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture) {
    if (!texture) return;
    const Size size = texture->getContentSize();
    addSpriteFrameWithTexture(texture, Rect(0, 0, size.width, size.height));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture) addSpriteFrame(SpriteFrame::create(texture, rect));
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

float Animation::getDuration() const {
    // Multiplied in double and narrowed once: 4 frames at 0.25 s with 2 loops give 2 s. No frames,
    // no delay or no loops give 0.
    return static_cast<float>(static_cast<double>(frames_.size()) * delayPerUnit_ * loops_);
}

Animation* Animation::copy() const {
    Animation* a = create();
    // Copies references only: both animations share the SpriteFrame objects, but each has its own
    // list to extend.
    a->frames_ = frames_;
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

Animation* Animation::reversed() const {
    Animation* a = copy();
    a->frames_.assign(frames_.rbegin(), frames_.rend());
    return a;
}

}  // namespace engine
