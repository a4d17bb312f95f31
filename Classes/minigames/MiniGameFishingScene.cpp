// MiniGameFishingScene: the sea and the boat, the swinging hook, the fish, shells and
// bubbles that come and go, and the catches.
#include "minigames/MiniGameFishingScene.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/String.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/BubbleTag.h"
#include "minigames/FishTag.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/ShellTag.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Runs a fishing game in which a swinging hook is dropped by a tap and reeled back in. Each frame
// update advances the clock, moves the hook through its states and adds shells and bubbles when
// their frame counters run out. The hook's place is always worked out from the line's angle and
// vertical scale, so the states change only those two. Catches go through catchOnHook, flyToBoat
// and scoreCatch, which share the carrying flag, the hook state and the reel sound with the hook's
// update.
const char* path(const char* file) { return MiniGameUtil::getFishingPath(file); }
const char* numbered(const char* format, int n) {
    return path(engine::String::createWithFormat(format, n)->getCString());
}
constexpr float kDegreesToRadians = 0.017453292f;
// Windows taller than this keep the water line higher.
constexpr float kTallWindow = 960;

}  // namespace

engine::Scene* MiniGameFishingScene::scene() {
    // The game draws its own sea and sky: no backdrop.
    engine::Scene* scene = engine::Scene::create();
    MiniGameFishingScene* game = create();
    if (!game) return scene;
    // The bar and the game have to be in the scene before the count-down is laid over them.
    game->addTopBar(scene, 3);
    scene->addChild(game, 0);
    game->initCountDownLayer();
    return scene;
}

MiniGameFishingScene* MiniGameFishingScene::create() { return engine::createObject<MiniGameFishingScene>(); }

MiniGameFishingScene::MiniGameFishingScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {
    // The intervals are counted in update frames: a draw of 5 means 300 frames, about 5 s at 60
    // frames a second.
    specialFishInterval = createRandomInt(5, 15) * 60;
    shellInterval = createRandomInt(3, 8) * 60;
    bubbleInterval = createRandomInt(3, 6) * 60;
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    highRetina = MiniGameUtil::shouldShowHighRetinaImages();
    sizeFactor = 1;
    const float k = static_cast<float>(sizeFactor);
    const float W = designSize.width;
    const float H = designSize.height;
    const bool tall = engine::Director::getInstance()->getWinSize().height > kTallWindow;
    // The tall-window test uses the real window height, while waterY is in design units: 100 below
    // the top in a tall window, otherwise 150.
    waterY = H - k * (tall ? 100.0f : 150.0f);

    engine::Sprite* sea = engine::Sprite::create(path("sea.png"));
    engine::Sprite* sky = engine::Sprite::create(path("bg.png"));
    engine::Sprite* boat = engine::Sprite::create(path("chuan.png"));
    line = engine::Sprite::create(path("xian.png"));
    hook = engine::Sprite::create(path("gou.png"));
    // The rest of the game uses the line and the hook without checking them, so one missing
    // picture among these five stops the build.
    if (!sea || !sky || !boat || !line || !hook) return false;
    sea->setScaleX(W / sea->getContentSize().width);
    sea->setAnchorPoint(engine::Point(0.5f, 0));
    sea->setPosition(W / 2, 0);
    addChild(sea, 0);
    sky->setScaleX(W / sky->getContentSize().width);
    sky->setAnchorPoint(engine::Point(0.5f, 0));
    sky->setPosition(W / 2, waterY);
    addChild(sky, 0);
    const engine::Size b = boat->getContentSize();
    boat->setAnchorPoint(engine::Point(0, 0));
    // A fifth of the boat's height lies below the water line.
    boat->setPosition(W / 2, waterY - 0.2f * b.height);
    addChild(boat, 0);
    // The 0.2 here cancels the one above, so the point where catches land is exactly on the water
    // line, 0.4 of the boat's width from its left edge.
    boatPoint = boat->getPosition() + engine::Point(0.4f * b.width, 0.2f * b.height);

    lineSize = line->getContentSize();
    hookSize = hook->getContentSize();
    linePivot = engine::Point(W / 2 + 2 * k, waterY + 0.63f * b.height);
    // Anchored at its top, the line gets longer downwards when its vertical scale grows and swings
    // about linePivot when rotated.
    line->setAnchorPoint(engine::Point(0.5f, 1));
    line->setScaleY(lineScale);
    line->setRotation(0);
    line->setPosition(linePivot);
    addChild(line, 1);
    // The height of the hook when the line hangs straight at its rest length. fishHookUpdate
    // compares against it to tell when the reeling is done.
    hookRestY = linePivot.y - lineSize.height * kRestLineScale;
    liftPoint = engine::Point(linePivot.x - 0.1f * W, linePivot.y + 0.1f * H);
    hook->setAnchorPoint(engine::Point(0.5f, 1));
    hook->setPosition(linePivot.x, hookRestY);
    addChild(hook, 1);
    hookSpeed = k;

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameFishingScene::goStart() {
    // The base start runs before the first fish are put in the sea.
    MiniGamePlayLayer::goStart();
    for (int i = 0; i < kStartFish; ++i) addOneFishToScene();
}

void MiniGameFishingScene::ccTouchesBegan(const engine::TouchSet&) {
    // The two swing states come first in the order of hook states, so anything above kSwingDown is
    // a hook already out, and a tap is then ignored. Where the tap lands does not matter.
    if (gameState != 0 || hookState > kSwingDown) return;
    // The swing direction is kept so that the hook carries on the same way after it has been
    // reeled in.
    savedSwing = hookState;
    hookState = kDropping;
}

void MiniGameFishingScene::startReelSound() {
    // The sound loops until it is stopped by this id. A non-zero id also serves as the sign that
    // the reel should be heard.
    reelSoundId = engine::SoundEngine::getInstance()->playEffect(minigamesounds::kReel, true);
}

void MiniGameFishingScene::stopReelSound() {
    if (reelSoundId != 0) engine::SoundEngine::getInstance()->stopEffect(reelSoundId);
    // Clearing the id makes repeated calls harmless, as in update, which calls this every frame
    // after play has ended.
    reelSoundId = 0;
}

void MiniGameFishingScene::update(float) {
    if (gameState != 0) {
        stopReelSound();
        return;
    }
    // The pause button stopped every effect: the reel starts again on the second frame back.
    if (uiLayer && uiLayer->getIsPaused()) {
        if (!resumeSeen) {
            resumeSeen = true;
        } else {
            if (reelSoundId != 0) startReelSound();
            uiLayer->setIsPaused(false);
            resumeSeen = false;
        }
    }
    if (!carrying && reelSoundId != 0) stopReelSound();
    // Counts only frames in play; addOneFishToScene reads it to decide when a special fish is due.
    ++specialFishFrames;
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

// The angle changes only in the two swing states, so a dropped hook travels along a straight line
// in the direction it had at the tap and comes back the same way.
void MiniGameFishingScene::fishHookUpdate() {
    const float k = static_cast<float>(sizeFactor);
    switch (hookState) {
        case kSwingUp:
            lineAngle += 1;
            // The direction turns once the limit is reached, and the next frame steps back from
            // there.
            if (lineAngle >= kSwingLimit) hookState = kSwingDown;
            line->setRotation(lineAngle);
            break;
        case kSwingDown:
            lineAngle -= 1;
            if (lineAngle <= -kSwingLimit) hookState = kSwingUp;
            line->setRotation(lineAngle);
            break;
        case kDropping: {
            // The scale grows, not the length: with a line picture 10 high and a speed of 1, the
            // hook moves 10 units a frame.
            lineScale += hookSpeed;
            line->setScaleY(lineScale);
            const engine::Point at = hook->getPosition();
            // This is the place set by the last frame's placeHook. Leaving by the left, right or
            // bottom edge starts the reeling with nothing caught.
            if (at.x < 0 || at.x > designSize.width || at.y < 0) hookState = kReeling;
            break;
        }
        default:
            lineScale -= hookSpeed;
            line->setScaleY(lineScale);
            // The hook is home once it is above its rest height. The swing then resumes with the
            // direction saved at the tap.
            if (hook->getPositionY() > hookRestY) {
                hookState = savedSwing;
                // A catch may have changed the speed in catchOnHook; the next drop must start at
                // the normal one.
                hookSpeed = k;
                carrying = false;
                stopReelSound();
            }
            break;
    }
    // Runs after each state's step, so the hook stays at the end of the line whether its angle or
    // its length changed.
    placeHook();
}

void MiniGameFishingScene::placeHook() {
    const float length = lineSize.height * lineScale;
    const float a = lineAngle * kDegreesToRadians;
    // A positive angle swings the hook to the left. At 30 degrees and a length of 100 it is 50
    // left of the pivot and about 87 below it.
    hook->setPosition(linePivot.x - std::sin(a) * length, linePivot.y - std::cos(a) * length);
    hook->setRotation(lineAngle);
}

void MiniGameFishingScene::addOneFishToScene() {
    const float k = static_cast<float>(sizeFactor);
    const float W = designSize.width;
    const float H = designSize.height;
    FishTag* fish = FishTag::create(createRandomInt(1, 16));
    if (!fish) return;
    // Five of the ten values give a fish bound for the right, so both directions are equally
    // likely.
    const bool right = createRandomInt(0, 9) >= 5;
    // The speed runs from 1.0 to 2.0 in steps of 0.1; its sign, set below, gives the direction.
    const float speed = (1.0f + static_cast<float>(createRandomInt(0, 10)) / 10.0f) * k;
    fish->speed = right ? speed : -speed;
    const engine::Size size = fish->fishSize;
    // A fish picture too tall for the sea between its floor and the water line gives an
    // empty range: createRandomInt then answers the floor.
    const float y = static_cast<float>(
        createRandomInt(static_cast<int>(H * 0.1f), static_cast<int>(waterY - 2 * size.height)));
    // Fish start 1 to 1.5 of their widths outside the edge, so they do not all swim in at the same
    // moment. One 80 wide with a draw of 3 starts 104 outside.
    const float offset = 1.0f + static_cast<float>(createRandomInt(0, 5)) / 10.0f;
    if (right) {
        fish->setScaleX(-1);
        fish->setPosition(-size.width * offset, y);
    } else {
        fish->setPosition(W + size.width * offset, y);
    }
    fish->setAnchorPoint(engine::Point(0.3f, 0.5f));
    fish->scheduleUpdate();
    addChild(fish, 2);
    // A special fish has no timer of its own: once the interval has passed, the next fish to be
    // added is turned into one. Its picture, speed and animation replace the ordinary ones set
    // above.
    if (specialFishFrames <= specialFishInterval) return;
    const int n = createRandomInt(11, 12);
    showPicture(fish, numbered("y%d_1.png", n));
    fish->isSpecial = true;
    fish->speed = right ? dynamicValue(2.1f) : -dynamicValue(2.1f);
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i)
        frames.push_back(path(engine::String::createWithFormat("y%d_%d.png", n, i)->getCString()));
    if (engine::Animate* swim = animatePictures(frames, 0.1f)) fish->runAction(engine::RepeatForever::create(swim));
    // Both the count and the interval start afresh only after a special fish, so ordinary fish do
    // not delay the next one.
    specialFishFrames = 0;
    specialFishInterval = createRandomInt(5, 15) * 60;
}

// Answers true for one node per trip: the hook must be out, empty and touching the node's box. An
// empty hook can still catch on its way back up. Setting carrying here refuses a second node, even
// in the same frame.
bool MiniGameFishingScene::catchOnHook(engine::Node* node, float reelSpeed) {
    if (hookState <= kSwingDown || carrying || !node->boundingBox().intersectsRect(hook->boundingBox())) return false;
    carrying = true;
    hookState = kReeling;
    startReelSound();
    // The catch sets how fast the line comes in; 0.5 would take twice as many frames as an empty
    // hook.
    hookSpeed = static_cast<float>(sizeFactor) * reelSpeed;
    return true;
}

void MiniGameFishingScene::flyToBoat(engine::Node* node, float endScale) {
    // Two stages of 1 s each: up to liftPoint with one full turn, then down to the boat with one
    // and a third turns while the scale goes from 0.6 to endScale.
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1, liftPoint), engine::ScaleTo::create(1, 0.6f),
                              engine::RotateBy::create(1, 360)),
        engine::Spawn::create(engine::MoveTo::create(1, boatPoint), engine::ScaleTo::create(1, endScale),
                              engine::RotateBy::create(1, 480))));
}

void MiniGameFishingScene::scoreCatch(int points, const char* picture) {
    score += points;
    // The picture starts at boatPoint, the same place where flyToBoat sets the catch down.
    showRisingPicture(this, picture, boatPoint, 10, 50, 0.5f, 0.5f);
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kNormalHit);
}

void MiniGameFishingScene::addShelleToScene() {
    const float k = static_cast<float>(sizeFactor);
    // The count goes up even while the sea is full, so a shell that was held back comes in the
    // first frame after shellCount drops below the limit.
    if (++shellFrames <= shellInterval || shellCount >= kMaxShells) return;
    shellFrames = 0;
    shellInterval = createRandomInt(3, 8) * 60;
    ShellTag* shell = ShellTag::create(createRandomInt(4, 6) * 60);
    // The counter has already been reset, so a failed shell is not tried again until a whole new
    // interval has passed.
    if (!shell) return;
    const float x = designSize.width * static_cast<float>(createRandomInt(2, 8)) / 10.0f;
    const float u = static_cast<float>(engine::Random::uniform01());
    // Shells lie near the floor, from 25 up to 25 plus a tenth of the height.
    shell->setPosition(x, designSize.height * u / 10.0f + 25 * k);
    // It starts invisible so that the fade-in below brings it up slowly over 1.5 s.
    shell->setOpacity(0);
    shell->scheduleUpdate();
    addChild(shell, 2);
    shell->runAction(engine::FadeIn::create(1.5f));
    ++shellCount;
}

void MiniGameFishingScene::addBubbleToScene() {
    const float k = static_cast<float>(sizeFactor);
    // Unlike the shells' test, this one fires on the interval's own frame: with 180, bubbles come
    // on frame 180, a shell on frame 181.
    if (++bubbleFrames < bubbleInterval) return;
    bubbleFrames = 0;
    bubbleInterval = createRandomInt(3, 6) * 60;
    const int count = createRandomInt(1, 4);
    for (int i = 0; i < count; ++i) {
        const float x = designSize.width * static_cast<float>(createRandomInt(2, 8)) / 10.0f;
        const float scale = static_cast<float>(createRandomInt(0, 10)) / 10.0f;
        BubbleTag* bubble = BubbleTag::create();
        if (!bubble) return;
        const float h = bubble->getContentSize().height;
        // The bubble's upper limit stays 30 to 100 plus its own height under the water line. With
        // waterY = 800, a draw of 50 and h = 20 it is 730.
        bubble->topY = waterY - static_cast<float>(createRandomInt(30, 100)) * k - h;
        // One full height below the floor, so the bubble rises into view and does not pop up in
        // the open.
        bubble->setPosition(x, -h);
        bubble->setScale(scale);
        const float rise = k * 30 * (1.0f + static_cast<float>(createRandomInt(0, 10)) / 10.0f);
        // Both halves move by the same amount, so the climb is steady: 30 to 60 units each half
        // second. The action has no end of its own.
        bubble->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Point(0, rise)),
                                     engine::MoveBy::create(0.5f, engine::Point(0, rise)))));
        bubble->scheduleUpdate();
        addChild(bubble, 10);
    }
}
