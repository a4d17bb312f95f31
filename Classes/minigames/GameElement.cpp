// GameElement: clouds drifting and coming back above, props used up by a touch.
#include "minigames/GameElement.h"

#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "foundation/GameGlobals.h"
#include "minigames/JumpGameLayer.h"
#include "minigames/Jumper.h"
#include "minigames/MiniGameUtil.h"

#include <cmath>

namespace {
// lrand48 gives 0 to 2^31 - 1, so the result runs from 0 to 1; the very largest values round up to
// exactly 1 as a float.
float uniform() { return static_cast<float>(engine::Random::lrand48()) / 2147483648.0f; }

// The picture's centre in the world and its size.
engine::Rect worldBox(const engine::Sprite* picture) {
    const engine::Size size = picture->getContentSize();
    const engine::Point centre = picture->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    return engine::Rect(centre.x, centre.y, size.width * picture->getScaleX(), size.height * picture->getScaleY());
}
}  // namespace

GameElement* GameElement::create(JumpGameLayer* layer, const char* picture, bool cloud) {
    return engine::createWith<GameElement>([&](GameElement& e) {
        if (!e.init()) return false;
        e.layer = layer;
        e.isCloud = cloud;
        e.pictureSprite = engine::Sprite::create(MiniGameUtil::getJumpPath(picture));
        if (!e.pictureSprite) return false;
        e.addChild(e.pictureSprite);
        return true;
    });
}

void GameElement::update(float) {
    if (!layer || layer->gameState() != 0) return;
    Jumper* jumper = layer->getJumper();
    // While the jumper still bounces on the spot nothing here moves, is used up or is removed.
    if (!jumper || jumper->jumpState != Jumper::kFlying) return;
    if (isCloud) updateCloud();
    else updateProp();
}

void GameElement::updateCloud() {
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    Jumper* jumper = layer->getJumper();
    // A cloud more than 0.6 screens below the jumper is used again instead of being removed. With
    // W 320, H 480 and the jumper at 1000, a cloud at 700 goes to between 1276 and 1436, with x in
    // the middle 40% of the width.
    if (getPositionY() < jumper->getPositionY() - 0.6f * H) {
        // Kept as the game has always placed it: the rise uses the width.
        const float x = uniform() * W * 0.4f + 0.3f * W;
        setPosition(x, getPositionY() + uniform() * 0.5f * W + 1.2f * H);
        return;
    }
    // Following at half the jumper's speed makes the cloud seem farther away; it also sinks at
    // half speed while the jumper falls.
    if (jumper->getPositionY() >= 0.5f * H) setPositionY(getPositionY() + jumper->ySpeed * 0.5f);
}

void GameElement::updateProp() {
    const float H = kMiniGameSizeDevice.height;
    Jumper* jumper = layer->getJumper();
    engine::KeepAlive keep(this);
    if (getPositionY() < jumper->getPositionY() - 0.8f * H) {
        // Each way out that removes the prop reports it first, which balances the ++propCount made
        // when the pattern was built.
        layer->propGone();
        removeFromParentAndCleanup(true);
        return;
    }
    if (!jumper->pictureSprite) return;
    const engine::Rect mine = worldBox(pictureSprite);
    const engine::Rect theirs = worldBox(jumper->pictureSprite);
    // worldBox puts the centre in origin, so the boxes overlap when the centres are nearer than
    // half the summed sizes: widths 20 and 40 need less than 30. Edges that just touch are no hit.
    if (std::fabs(mine.origin.x - theirs.origin.x) >= (mine.size.width + theirs.size.width) / 2) return;
    if (std::fabs(mine.origin.y - theirs.origin.y) >= (mine.size.height + theirs.size.height) / 2) return;
    layer->propGone();
    removeFromParentAndCleanup(true);
    // The kick only ever raises the speed: with a bounceSpeed of 9, a jumper falling at -5 leaves
    // at 9, while one rising at 18 keeps its 18.
    if (jumper->ySpeed < jumper->bounceSpeed) jumper->ySpeed = jumper->bounceSpeed;
    jumper->playKick();
    engine::SoundEngine::getInstance()->playEffect("WhackBoo_normal.mp3");
}
