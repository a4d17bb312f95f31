// MiniGameFoodTransferScene: the field, the plate patterns and loads, the clock's
// speed-ups, the spawning and the hand buttons.
#include "minigames/MiniGameFoodTransferScene.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/Cooker.h"
#include "minigames/Dish.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Transfer.h"

#include <cmath>

// 1: the plate carries something.
const int plateArray[4][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};

namespace {

const char* path(const char* file) { return MiniGameUtil::getFoodTransferPath(file); }

// Must equal the second dimension of plateArray. A step that reaches it means the row is used up
// and a new pattern is due.
constexpr int kPatternLength = 3;

// The belts speed up every 90 frames, faster in the second 900.
constexpr int kSpeedUpEvery = 90;
// The bounds are inclusive: frame 900 still gets the slower ramp, and frame 1800 is the last that
// can speed the belts up.
constexpr int kFirstRampEnd = 900;
constexpr int kSecondRampEnd = 1800;
// Replaces the starting limit of 4 from the first speed-up on.
constexpr int kLateBombLimit = 6;

engine::Size sizeOf(const char* file) { return MiniGameUtil::pictureSize(path(file)); }

}  // namespace

// The top and bottom layers are siblings of the game, not its children, so they are scaled here
// separately and stacked above it at 2 and 3. They are made in init(), which is why a failed
// create() returns the bare background scene before they are touched.
engine::Scene* MiniGameFoodTransferScene::scene() {
    engine::Scene* scene = createGameScene(path("bj.png"));
    MiniGameFoodTransferScene* game = create();
    if (!game) return scene;
    game->addTopBar(scene, 5);
    scene->addChild(game, 1);
    MiniGameUtil::scaleLayerToMiddleBottom(game->bottomLayer.get(), game->designSize);
    scene->addChild(game->bottomLayer.get(), 2);
    MiniGameUtil::scaleLayerToMiddleTop(game->topLayer.get(), game->designSize);
    scene->addChild(game->topLayer.get(), 3);
    game->initCountDownLayer();
    return scene;
}

MiniGameFoodTransferScene* MiniGameFoodTransferScene::create() {
    return engine::createObject<MiniGameFoodTransferScene>();
}

// 2700 frames make the 45 s of play at 60 frames a second.
MiniGameFoodTransferScene::MiniGameFoodTransferScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

// An index outside the table reads as an empty plate instead of running past the array. Pattern 1
// with step 2 hits the 0 in {1, 1, 0}, so that plate is empty as well.
bool MiniGameFoodTransferScene::ConfirmPlateHaveThing(int pattern, int step) {
    if (pattern < 0 || pattern > 3 || step < 0 || step >= kPatternLength) return false;
    return plateArray[pattern][step] == 1;
}

int MiniGameFoodTransferScene::ConfirmPlateArrayType() {
    const int r = createRandomInt(0, 99);
    if (r < 25) return 0;
    if (r < 50) return 1;
    if (r < 75) return 2;
    return 3;
}

bool MiniGameFoodTransferScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    winSize = engine::Director::getInstance()->getWinSize();
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    topLayer = engine::Layer::create();
    bottomLayer = engine::Layer::create();
    if (!topLayer || !bottomLayer) return false;
    // Measured before the cook, belts and plates are made: they receive this scene and can read
    // the sizes through its getters, and InitPlate() spaces its rows by plateSize.
    beltSize = sizeOf("csd_1.png");
    plateSize = sizeOf("pz.png");
    cartSize = sizeOf("chezi.png");
    buttonSize = sizeOf("zs_1.png");
    const float W = designSize.width;
    const float H = designSize.height;

    engine::Sprite* cart = engine::Sprite::create(path("chezi.png"));
    if (!cart) return false;
    cart->setPosition(W * 0.5f, H * 0.6f);
    addChild(cart, 0);
    cooker = Cooker::create(this);
    if (!cooker) return false;
    cooker->setPosition(0, 0);
    addChild(cooker, 5);

    for (int i = 0; i < 3; ++i) {
        const float y = static_cast<float>(i) * beltSize.height;
        Transfer* left = Transfer::create(this, false);
        Transfer* right = Transfer::create(this, true);
        if (!left || !right) return false;
        left->setAnchorPoint(engine::Point(0.5f, 0));
        left->setPosition(beltSize.width * 0.5f, y);
        addChild(left, 2);
        left->scheduleUpdate();
        right->setAnchorPoint(engine::Point(0.5f, 0));
        right->setRotation(180);
        right->setPosition(W - beltSize.width * 0.5f, y);
        addChild(right, 2);
        right->scheduleUpdate();
    }
    InitPlate();

    leftButton = engine::Sprite::create(path("zs_1.png"));
    rightButton = engine::Sprite::create(path("ys_1.png"));
    if (!leftButton || !rightButton) return false;
    leftButtonPos = engine::Point(buttonSize.width * 0.5f, buttonSize.height * 0.5f);
    rightButtonPos = engine::Point(W - buttonSize.width * 0.5f, buttonSize.height * 0.5f);
    leftButton->setPosition(leftButtonPos);
    rightButton->setPosition(rightButtonPos);
    bottomLayer->addChild(leftButton);
    bottomLayer->addChild(rightButton);
    // The rims go into the bottom layer, which scene() stacks above the game, so plates pass
    // beneath them. A rim whose picture fails to load is simply left out.
    for (float x : {plateSize.width * 0.5f, W - plateSize.width * 0.5f}) {
        if (engine::Sprite* rim = engine::Sprite::create(path("fg.png"))) {
            rim->setPosition(x, plateSize.height * 1.5f);
            bottomLayer->addChild(rim);
        }
    }
    cooker->scheduleUpdate();
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// A roll of 50 or more gives food. A lower roll gives a bomb if the limit allows it and at least
// three foods have been loaded since the last bomb; otherwise it falls back to food. With three
// foods since the last bomb and one bomb of four used, a roll of 30 makes a bomb; with two foods
// it makes food_4. Both belts share these counters, and empty plates leave them alone.
void MiniGameFoodTransferScene::InitOnePlate(bool loaded, float x, float y) {
    Dish* dish = Dish::create(this);
    if (!dish) return;
    if (loaded) {
        const int a = createRandomInt(0, 100);
        if (a >= 50) {
            const char* food = a < 60 ? "food_1.png" : a < 70 ? "food_2.png" : a < 80 ? "food_3.png"
                             : a < 90 ? "food_4.png" : "food_5.png";
            dish->load(Dish::kFood, path(food));
            ++foodsSinceBomb;
        } else if (bombCount < bombLimit && foodsSinceBomb > 2) {
            dish->load(Dish::kBomb, path("zd.png"));
            ++bombCount;
            foodsSinceBomb = 0;
        } else {
            const char* food = a <= 9 ? "food_1.png" : a <= 19 ? "food_2.png" : a <= 29 ? "food_3.png"
                             : a <= 39 ? "food_4.png" : "food_5.png";
            dish->load(Dish::kFood, path(food));
            ++foodsSinceBomb;
        }
    }
    // The side is derived from x, so callers must pass a position in design coordinates.
    dish->isLeftSide = x < designSize.width * 0.5f;
    dish->setPosition(x, y);
    dish->scheduleUpdate();
    // Drawn between the belts at 2 and the cook at 5.
    addChild(dish, 3);
}

// Fills both belts from mid-field to one and a half window heights. The steps start at 3, so the
// first pass takes pattern 0 from its beginning, and spawnOn() later carries on from whatever step
// is reached here.
void MiniGameFoodTransferScene::InitPlate() {
    const float leftX = beltSize.width * 0.45f;
    const float rightX = designSize.width - beltSize.width * 0.45f;
    float y = designSize.height * 0.5f;
    while (y < winSize.height * 1.5f) {
        // The starting plates all follow pattern 0: every one is loaded.
        if (leftPatternStep == kPatternLength) leftPatternStep = 0, leftPattern = 0;
        if (rightPatternStep == kPatternLength) rightPatternStep = 0, rightPattern = 0;
        InitOnePlate(ConfirmPlateHaveThing(leftPattern, leftPatternStep), leftX, y);
        InitOnePlate(ConfirmPlateHaveThing(rightPattern, rightPatternStep), rightX, y);
        ++leftPatternStep;
        ++rightPatternStep;
        // Ends up as the highest row, where spawnOn() places the later plates.
        spawnY = y;
        y += plateSize.height * 1.5f;
    }
}

// Progress is counted in frames, not elapsed time. The clock runs first, so a speed-up already
// counts towards this frame's belt travel.
void MiniGameFoodTransferScene::update(float) {
    if (gameState != 0) return;
    GameTimeUpdate();
    AddPlateToScene();
}

// The two sides draw their random part separately, so their speeds drift apart. A draw of 3 adds
// 0.05 + 0.03 = 0.08 at frame 900, but 0.2 + 0.03 = 0.23 at frame 990.
void MiniGameFoodTransferScene::GameTimeUpdate() {
    MiniGamePlayLayer::GameTimeUpdate();
    if (frameCount % kSpeedUpEvery != 0 || frameCount > kSecondRampEnd) return;
    const float base = frameCount <= kFirstRampEnd ? 0.05f : 0.2f;
    leftSpeed += base + static_cast<float>(createRandomInt(1, 6)) / 100.0f;
    rightSpeed += base + static_cast<float>(createRandomInt(1, 6)) / 100.0f;
    // The bomb allowance starts afresh at each speed-up. After frame 1800 there is no further
    // reset, so the last allowance of six must last to the end.
    bombLimit = kLateBombLimit;
    bombCount = 0;
}

void MiniGameFoodTransferScene::AddPlateToScene() {
    spawnOn(false, leftTravel, leftPattern, leftPatternStep);
    spawnOn(true, rightTravel, rightPattern, rightPatternStep);
}

// Adds up the belt's speed until it equals the row spacing used by InitPlate(). With plates 100
// high the threshold is 150, which a speed of 1.5 reaches in 100 frames. The references let one
// body serve both belts while each keeps its own travel and pattern.
void MiniGameFoodTransferScene::spawnOn(bool rightSide, float& travel, int& pattern, int& step) {
    travel += speedOf(rightSide);
    if (travel < plateSize.height * 1.5f) return;
    if (step == kPatternLength) {
        pattern = ConfirmPlateArrayType();
        step = 0;
    }
    const float x = rightSide ? designSize.width - beltSize.width * 0.45f : beltSize.width * 0.45f;
    InitOnePlate(ConfirmPlateHaveThing(pattern, step), x, spawnY);
    ++step;
    // The overshoot is dropped, not carried over: at speed 1.6 a threshold of 150 is passed at
    // about 150.4, and the next gap starts from 0 again.
    travel = 0;
}

// The clock may have ended play while the bomb was counting down; the check keeps endPlay() from
// running a second time.
void MiniGameFoodTransferScene::endByBomb() {
    if (gameState == 0) endPlay();
}

// A standard delegate receives touches in sets, so two thumbs landing together are both tested.
void MiniGameFoodTransferScene::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, this, 0);
}

void MiniGameFoodTransferScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (gameState != 0) return;
    for (engine::Touch* touch : touches) {
        // The buttons' own layer: the same points as the window's on a 2:3 screen.
        const engine::Point point = bottomLayer->convertTouchToNodeSpace(touch);
        pressAt(point, false);
        pressAt(point, true);
    }
}

// Tests a box around the button's resting centre, edges included; the left button's picture size
// serves for both sides. The arm's state is not looked at here, as the press is passed straight to
// the cook.
void MiniGameFoodTransferScene::pressAt(const engine::Point& point, bool rightSide) {
    const engine::Point& centre = rightSide ? rightButtonPos : leftButtonPos;
    if (std::fabs(point.x - centre.x) > buttonSize.width * 0.5f ||
        std::fabs(point.y - centre.y) > buttonSize.height * 0.5f)
        return;
    cooker->pressArm(rightSide);
}

// A press counts when the finger lands, so sliding onto a button or lifting off does nothing.
void MiniGameFoodTransferScene::ccTouchesMoved(const engine::TouchSet&) {}
void MiniGameFoodTransferScene::ccTouchesEnded(const engine::TouchSet&) {}
void MiniGameFoodTransferScene::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }
