// Place, show, hide, toggle visibility, flips and remove-self.
#include "engine/actions/InstantActions.h"

#include "engine/base/Selectors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Point& position) {
    return createWith<Place>([&](Place& a) { return a.initWithPosition(position); });
}
bool Place::initWithPosition(const Point& position) {
    position_ = position;
    return true;
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}
Place* Place::copy() const { return create(position_); }

Show* Show::create() { return createObject<Show>(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
Show* Show::copy() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createObject<Hide>(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
Hide* Hide::copy() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createObject<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::copy() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

FlipX* FlipX::create(bool flip) {
    return createWith<FlipX>([&](FlipX& a) { return a.initWithFlip(flip); });
}
bool FlipX::initWithFlip(bool flip) {
    flip_ = flip;
    return true;
}
void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipX(flip_);
}
FlipX* FlipX::copy() const { return create(flip_); }
FlipX* FlipX::reverse() const { return create(!flip_); }

FlipY* FlipY::create(bool flip) {
    return createWith<FlipY>([&](FlipY& a) { return a.initWithFlip(flip); });
}
bool FlipY::initWithFlip(bool flip) {
    flip_ = flip;
    return true;
}
void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipY(flip_);
}
FlipY* FlipY::copy() const { return create(flip_); }
FlipY* FlipY::reverse() const { return create(!flip_); }

RemoveSelf* RemoveSelf::create() { return createObject<RemoveSelf>(); }
void RemoveSelf::update(float) {
    if (!target_) return;
    KeepAlive keep(target_);  // also when stepped outside the manager
    target_->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::copy() const { return create(); }

}  // namespace engine
