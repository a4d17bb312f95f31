// The animate action.
#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shownIndex_ = -1;
    originalFrame_ = nullptr;
    if (sprite_ && animation_->getRestoreOriginalFrame()) originalFrame_ = sprite_->displayFrame();
}

void Animate::stop() {
    // Cast again rather than trust sprite_: a node that dies with its actions still
    // registered stops them from ~Node, when it is no longer a sprite (the cast then
    // gives null and nothing is touched).
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && sprite == sprite_ && originalFrame_) sprite->setDisplayFrame(originalFrame_);
    originalFrame_ = nullptr;
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!sprite_ || !target_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty() || animation_->getLoops() == 0) return;
    const long long total = static_cast<long long>(frames.size()) * animation_->getLoops();
    const double delay = animation_->getDelayPerUnit();
    long long index = total - 1;
    if (t < 1.0f && delay > 0.0) {
        // Frame k from k x delay on, with the same tolerance as completion.
        const double time = static_cast<double>(t) * duration_;
        index = static_cast<long long>(std::floor((time + kActionTimeTolerance) / delay));
        if (index > total - 1) index = total - 1;
        if (index < 0) index = 0;
    }
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite_->setDisplayFrame(frames[static_cast<std::size_t>(index % static_cast<long long>(frames.size()))]);
}

Animate* Animate::copy() const { return create(animation_->copy()); }
Animate* Animate::reverse() const { return create(animation_->reversed()); }

}  // namespace engine
