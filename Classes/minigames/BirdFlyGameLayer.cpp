// BirdFlyGameLayer: the world, the bird and its camera, steering, and the groups of
// elements.
#include "minigames/BirdFlyGameLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "foundation/GameGlobals.h"
#include "minigames/Bird.h"
#include "minigames/BirdFlyElement.h"
#include "minigames/BirdFollow.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameUtil.h"

namespace {

const char* path(const char* file) { return MiniGameUtil::getBirdFlyPath(file); }

const char* pictureOf(int kind) {
    switch (kind) {
        case BirdFlyElement::kHeart: return path("xin.png");
        case BirdFlyElement::kWhiteBalloon: return path("qiqiu1.png");
        case BirdFlyElement::kBlackBalloon: return path("qiqiu2.png");
        default: return path("wuyun.png");
    }
}

// The group a draw of 1 to 99 brings at the bird's x.
int groupFor(float x, int e, float zone1, float zone2, float zone3) {
    // Beyond zone 3 a draw of 1 to 20 gives hearts, 21 to 40 white balloons, 41 to 60 black ones
    // and 61 to 99 storm clouds. The tests run from the furthest zone back, so the first match
    // wins; an x exactly on a border still counts as the nearer zone.
    if (x > zone3) {
        if (e >= 61) return BirdFlyElement::kStormCloud;
        if (e >= 41) return BirdFlyElement::kBlackBalloon;
        return e >= 21 ? BirdFlyElement::kWhiteBalloon : BirdFlyElement::kHeart;
    }
    if (x > zone2) {
        // Black balloons take 49 of the 99 draws here, white ones 25 (26 to 50) and hearts 25.
        if (e > 50) return BirdFlyElement::kBlackBalloon;
        return e >= 26 ? BirdFlyElement::kWhiteBalloon : BirdFlyElement::kHeart;
    }
    if (x > zone1) return e > 40 ? BirdFlyElement::kWhiteBalloon : BirdFlyElement::kHeart;
    return BirdFlyElement::kHeart;
}

int countFor(int kind) {
    switch (kind) {
        case BirdFlyElement::kHeart: return createRandomInt(1, 2);
        case BirdFlyElement::kBlackBalloon: return createRandomInt(2, 3);
        // White balloons and storm clouds share this range.
        default: return createRandomInt(2, 5);
    }
}

}  // namespace

// loadLevel reports failure only by leaving `bird` null, so that is what is tested here. A missing
// foreground picture does not fail the level.
BirdFlyGameLayer* BirdFlyGameLayer::createLevel() {
    BirdFlyGameLayer* layer = create();
    if (layer) layer->loadLevel();
    return layer && layer->bird ? layer : nullptr;
}

BirdFlyGameLayer* BirdFlyGameLayer::create() { return engine::createObject<BirdFlyGameLayer>(); }

// Null until the layer sits directly on the bird game's scene, so callers test the result before
// using it.
MiniGameBirdFlyScene* BirdFlyGameLayer::getScene() const { return dynamic_cast<MiniGameBirdFlyScene*>(getParent()); }

bool BirdFlyGameLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    // loadLevel sizes both the foreground strip and the camera's limits from this, so it has to be
    // set before the world is loaded.
    worldWidth = designSize.width * kWorldWindows;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void BirdFlyGameLayer::loadLevel() {
    foreground = engine::Sprite::create(path("qianjing.png"));
    if (foreground) {
        foreground->setAnchorPoint(engine::Point(0, 0));
        foreground->setPosition(0, 0);
        engine::TexParams repeat;
        // The texture rect set below is far wider than the picture; with horizontal wrapping the
        // picture repeats along it, so a single sprite covers the whole world.
        repeat.wrapS = engine::TextureWrap::Repeat;
        foreground->getTexture()->setTexParameters(repeat);
        foreground->setTextureRect(engine::Rect(0, 0, worldWidth, foreground->getContentSize().height));
        addChild(foreground, -1);
    }
    bird = Bird::create();
    if (!bird) return;
    bird->setPosition(designSize.width * 0.4f, designSize.height * 0.5f);
    bird->speedX = 2;
    bird->scheduleUpdate();
    addChild(bird, 2);
    birdSize = bird->pictureSprite->getContentSize();
    follow = BirdFollow::create(bird, engine::Rect(0, 0, worldWidth, designSize.height));
    if (follow) {
        // The step must come after runAction, because BirdFollow::step does nothing while it has
        // no target. Stepping once by hand puts the camera in place without waiting for the first
        // frame.
        runAction(follow.get());
        follow->step(0);
    }
}

void BirdFlyGameLayer::update(float) {
    MiniGameBirdFlyScene* scene = getScene();
    if (!scene || scene->getGameState() != 0 || !bird || bird->flightState != Bird::kFlying) return;
    CreatWhiteBalloon_BlackBalloon();
    // A hold sets a floor under the climbing speed rather than adding to it: -2 becomes 3, while a
    // bird already rising at 8 keeps its 8.
    if (isHolding && bird->speedY < kClimbSpeed) bird->speedY = kClimbSpeed;
}

void BirdFlyGameLayer::ccTouchesBegan(const engine::TouchSet&) {
    MiniGameBirdFlyScene* scene = getScene();
    if (isSteerable && scene && scene->getGameState() == 0) isHolding = true;
}

void BirdFlyGameLayer::ccTouchesEnded(const engine::TouchSet&) {
    // The game state is not tested here, unlike at the start of a touch, so a finger lifted while
    // the game is not running still ends the hold.
    if (isSteerable) isHolding = false;
}

// All four points move by the same amount, which keeps the gaps between them. From the initial
// values, a distance of 600 gives a spawn point of 1600 - 600 = 1000 and zones at 2600, 3600 and
// 5600.
void BirdFlyGameLayer::shiftSpawnPoints(float distance) {
    nextSpawnX += distance;
    zone1X += distance;
    zone2X += distance;
    zone3X += distance;
}

void BirdFlyGameLayer::strikeBird() {
    // Cleared together with the steering, since update would otherwise keep lifting the bird to
    // the climb speed; ccTouchesEnded no longer clears it once steering is off.
    isHolding = false;
    isSteerable = false;
    bird->stopFlapping();
    showPicture(bird->pictureSprite, path("n4.png"));
    if (engine::Sprite* flash = engine::Sprite::create(path("dian1.png"))) {
        // The flash is a child of the layer, not of the bird, so it stays where the strike
        // happened while the bird falls away from it.
        flash->setPosition(bird->getPosition());
        addChild(flash, 2);
        engine::FiniteTimeAction* lightning =
            animatePictures({path("dian1.png"), path("dian2.png"), path("dian1.png"), path("dian2.png")}, 0.1f);
        if (lightning)
            flash->runAction(engine::Sequence::create(lightning, engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    }
    bird->speedX = 0;
}

BirdFlyElement* BirdFlyGameLayer::createElement(int kind) {
    BirdFlyElement* element = BirdFlyElement::create(kind, pictureOf(kind));
    if (!element) return nullptr;
    if (element->isBalloon()) {
        const float h = element->getPictureSize().height;
        if (engine::Sprite* tether =
                engine::Sprite::create(path(kind == BirdFlyElement::kWhiteBalloon ? "xian1.png" : "xian2.png"))) {
            // Anchored at its top and placed half a picture height down, the tether hangs from the
            // balloon's lower edge: for a picture 80 high its top is at -40. As a child of the
            // element it moves along with it.
            tether->setAnchorPoint(engine::Point(0.5f, 1));
            tether->setPosition(0, -h * 0.5f);
            element->addChild(tether);
        }
    }
    return element;
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const float birdX = bird->getPositionX();
    // Runs on each frame of flight, but lets one group through per spawn point, because nextSpawnX
    // is moved ahead of the bird at the end.
    if (birdX <= nextSpawnX) return;
    const int kind = groupFor(birdX, createRandomInt(1, 99), zone1X, zone2X, zone3X);
    const int count = countFor(kind);
    const float W = designSize.width;
    const float H = designSize.height;
    const float windowH = engine::Director::getInstance()->getWinSize().height;
    const float firstX = birdX + W * 0.8f;
    float lastX = firstX;
    float previousWidth = 0;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* element = createElement(kind);
        // Elements already placed stay. The spawn point below still moves on, so a failed group is
        // not tried again on the next frame.
        if (!element) break;
        const engine::Size size = element->getPictureSize();
        // The offset is measured from the first element, not from the previous one, and a new gap
        // is drawn for each. With pictures 60 wide and draws of 40 and 30, the second element
        // stands at firstX + 100 and the third at firstX + 2 * 90 = firstX + 180.
        const float x = i == 0 ? firstX
                               : firstX + static_cast<float>(i) *
                                              (static_cast<float>(createRandomInt(30, 50)) + previousWidth);
        // On a short window the range may be empty; createRandomInt then answers its floor.
        int y = 0;
        // Hearts and storm clouds are placed in the upper part of the window; balloons start low,
        // partly below the world's bottom edge, because they rise later.
        if (kind == BirdFlyElement::kHeart)
            y = createRandomInt(static_cast<int>(H * 0.35f), static_cast<int>(windowH - Bird::kTopMargin - size.height));
        else if (kind == BirdFlyElement::kStormCloud)
            y = createRandomInt(static_cast<int>(H * 0.5f), static_cast<int>(windowH - Bird::kTopMargin - size.height));
        else
            y = createRandomInt(static_cast<int>(-H * 0.1f), static_cast<int>(H * 0.2f));
        element->setPosition(x, static_cast<float>(y));
        if (element->isBalloon()) element->riseSpeed = static_cast<float>(createRandomInt(1, 3));
        element->elementIndex = i;
        element->scheduleUpdate();
        addChild(element, 1);
        previousWidth = size.width;
        lastX = x;
    }
    // Counted from the last element, so the bird has to fly past the whole group before another
    // one is made.
    nextSpawnX = lastX + static_cast<float>(createRandomInt(150, 300));
}
