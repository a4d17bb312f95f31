// CS_SpriteClass: the drift is a chain of moves, each calling for the next.
#include "hall/CS_SpriteClass.h"

#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"

namespace {
// A whole number in [low, low + count).
int randomIn(int low, int count) { return low + static_cast<int>(engine::Random::arc4random() % static_cast<unsigned>(count)); }
}  // namespace

CS_SpriteClass* CS_SpriteClass::initSprite(const char* file) {
    // A null name fails here without reaching initWithFile.
    return engine::createWith<CS_SpriteClass>([&](CS_SpriteClass& s) { return file && s.initWithFile(file); });
}

void CS_SpriteClass::onEnter() {
    engine::Sprite::onEnter();
    // A second entry would otherwise add another drift chain beside the one already started.
    if (started) return;
    started = true;
    setRotation(static_cast<float>(randomIn(0, 360)));
    drift();
    schedule(engine::scheduleSelector(&CS_SpriteClass::pulse), kPulseSeconds);
}

void CS_SpriteClass::drift() {
    engine::Point delta(static_cast<float>(randomIn(-25, 50)), static_cast<float>(randomIn(-25, 50)));
    const float seconds = 1.0f + static_cast<float>(randomIn(0, 5)) / 10.0f;
    if (engine::Node* parent = getParent()) {
        const engine::Size box = parent->getContentSize();
        const engine::Point target = getPosition() + delta;
        // In a box 320 wide, a cell at x 310 that draws a delta of 20 would reach 330, so it rests
        // for the drawn time instead. The zero move keeps the chain going, and the next call draws
        // afresh.
        if (target.x < 0 || target.y < 0 || target.x > box.width || target.y > box.height) delta = engine::Point(0, 0);
    }
    engine::Action* step = engine::Sequence::create(
        {engine::MoveBy::create(seconds, delta), engine::CallFunc::create(this, engine::callfuncSelector(&CS_SpriteClass::drift))});
    step->setTag(kDriftTag);
    runAction(step);
}

void CS_SpriteClass::pulse(float) {
    // A cell starting at scale 1 goes to 1.01 and turns, then takes 24 shrinking ticks, about 2.4
    // s, to fall below 0.8.
    setScale(getScale() * (growing ? 1.01f : 0.99f));
    if (getScale() > 1.0f) growing = false;
    else if (getScale() < 0.8f) growing = true;
}
