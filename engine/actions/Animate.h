// Shows an animation's frames on a sprite, frame k at k x delay, for its loop count;
// restores the earlier frame when asked. A timed no-op on other nodes.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Null when the animation is null.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* copy() const override;
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }

protected:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;  // the target when it is a sprite
    RefPtr<SpriteFrame> originalFrame_;
    long long shownIndex_ = -1;  // frame number over all loops, -1 before the first
};

}  // namespace engine
