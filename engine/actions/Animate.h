// Showing an animation's frames on a sprite: frame k at k x delay, for the loop count;
// with the restore flag the frame shown before is put back when it stops. On a node
// that is not a sprite it is a timed no-op.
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
