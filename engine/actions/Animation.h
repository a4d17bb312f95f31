// The frames an Animate shows (whole pictures through the texture cache, or sprite
// frames), with the delay per frame, the loop count and the restore flag.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class Animation : public Ref {
public:
    static Animation* create();
    // Null frames are skipped.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    bool init() { return true; }
    bool initWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                        unsigned int loops);

    // A frame covering the whole picture of `filename`. False, adding nothing, when the
    // picture cannot be loaded.
    bool addSpriteFrameWithFileName(const std::string& filename);
    // A frame covering the whole texture, or `rect` of it.
    void addSpriteFrameWithTexture(Texture2D* texture);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    void addSpriteFrame(SpriteFrame* frame);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // A negative delay counts as 0.
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay > 0.0f ? delay : 0.0f; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // frames x delay x loops.
    float getDuration() const;

    Animation* copy() const;
    // The same frames in the opposite order.
    Animation* reversed() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
