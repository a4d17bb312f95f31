// JumpGameLayer: building the level, the patterns as the jumper climbs, tilt to speed.
#include "minigames/JumpGameLayer.h"

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/GameGlobals.h"
#include "minigames/BRFollow.h"
#include "minigames/GameElement.h"
#include "minigames/JumpPatterns.h"
#include "minigames/Jumper.h"
#include "minigames/MiniGameJumpScene.h"
#include "minigames/MiniGameUtil.h"

#include <algorithm>
#include <cstdio>

namespace {
float uniform() { return static_cast<float>(engine::Random::lrand48()) / 2147483648.0f; }

// The heights at which the patterns get wider apart and harder.
constexpr float kFirstBand = 3840;
// Both bands are compared with buildY, the height being built, which runs ahead of the jumper.
constexpr float kSecondBand = 8640;
// Tilt to sideways speed: at most 0.6 g counts, 12.5 points a frame per g.
constexpr double kTiltLimit = 0.6;
constexpr float kTiltToSpeed = 25 * 0.5f;

// This one picture's size sets the grid spacing for every prop, whichever picture the prop itself
// shows.
engine::Size cellSize() { return MiniGameUtil::pictureSize(MiniGameUtil::getJumpPath("d10.png")); }
}  // namespace

JumpGameLayer* JumpGameLayer::createLevel() {
    return engine::createWith<JumpGameLayer>([](JumpGameLayer& layer) {
        // loadLevel starts building from buildY, so it must be set before that call.
        layer.buildY = 0.5f * kMiniGameSizeDevice.height;
        layer.propCount = 0;
        if (!layer.init()) return false;
        layer.loadLevel();
        return true;
    });
}

bool JumpGameLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    scheduleUpdate();
    setAccelerometerEnabled(true);
    return true;
}

void JumpGameLayer::onEnter() {
    MiniGameBaseLayer::onEnter();
    // Asks for one tilt sample per drawn frame.
    setAccelerometerInterval(static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));
}

void JumpGameLayer::onExit() { MiniGameBaseLayer::onExit(); }

// The sample is only stored; didOperate turns the latest one into speed on the next update.
void JumpGameLayer::didAccelerate(engine::Acceleration* sample) {
    if (sample) acceleration = *sample;
}

int JumpGameLayer::gameState() const { return game ? game->getGameState() : 0; }

void JumpGameLayer::loadLevel() {
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    jumper = Jumper::create(this);
    if (!jumper) return;
    jumper->setPosition(W / 2, 0.08f * H);
    addChild(jumper, 2);
    jumper->scheduleUpdate();
    jumper->playBounce();

    // The camera may follow within a world one screen wide and kWorldScreens screens high. The
    // reference is kept so that getFollowAction stays valid.
    followAction = engine::RefPtr<BRFollow>(BRFollow::create(jumper, engine::Rect(0, 0, W, kWorldScreens * H)));
    if (followAction) {
        runAction(followAction.get());
        followAction->step(0);
    }
    // Needs the jumper in place, since the building is measured from its height.
    InitMatrix();
    addClouds();
}

// Fills the field until buildY is at least one screen above the jumper. With H 480 the jumper
// stands at 38.4 and building goes on from 240 until buildY reaches 518.4.
void JumpGameLayer::InitMatrix() {
    while (kMiniGameSizeDevice.height > buildY - jumper->getPositionY()) InitOneMatrix(createRandomInt(0, 5));
}

void JumpGameLayer::addClouds() {
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    const int clouds = createRandomInt(2, 4);
    float y = 0.5f * H;
    for (int n = 0; n < clouds; ++n) {
        char picture[16];
        std::snprintf(picture, sizeof picture, "yun%d.png", createRandomInt(2, 4));
        GameElement* cloud = GameElement::create(this, picture, true);
        if (!cloud) continue;
        const float x = uniform() * W * 0.4f + 0.3f * W;
        // y adds up over the loop, so each cloud sits at least its own picture's height above the
        // one before.
        y += uniform() * 0.5f * H + cloud->pictureSprite->getContentSize().height;
        cloud->setPosition(x, y);
        addChild(cloud, 0);
        cloud->scheduleUpdate();
    }
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::didOperate() {
    if (!jumper) return;
    // Full tilt gives 0.6 * 12.5 = 7.5 points a frame; a stronger tilt adds nothing.
    jumper->xSpeed = static_cast<float>(std::clamp(acceleration.x, -kTiltLimit, kTiltLimit)) * kTiltToSpeed;
}

void JumpGameLayer::MatrixUpdate() {
    if (!jumper) return;
    // At most one pattern is added per update, unlike the loop that fills the field at the start.
    if (kMiniGameSizeDevice.height > buildY - jumper->getPositionY()) InitOneMatrix(nextPatternNumber());
}

// From the second band on, two numbers are drawn and the lowest value of the harder draw stands
// for "take the easier one". In the middle band e = 5 with d = 3 gives pattern 3, and e = 8 gives
// 8; in the top band d = 11 with e = 7 gives 7, and d = 15 gives 15.
int JumpGameLayer::nextPatternNumber() const {
    if (buildY < kFirstBand) return createRandomInt(0, 5);
    if (buildY < kSecondBand) {
        const int d = createRandomInt(0, 5);
        const int e = createRandomInt(5, 11);
        return e == 5 ? d : e;
    }
    const int e = createRandomInt(6, 11);
    const int d = createRandomInt(11, 20);
    return d == 11 ? e : d;
}

void JumpGameLayer::InitOneMatrix(int k) {
    if (k < 0 || k >= kJumpPatternCount) return;
    const float W = kMiniGameSizeDevice.width;
    const engine::Size c = cellSize();
    const float gx = dynamicValue(matrixDisX[k] * 0.5f);
    const float gy = dynamicValue(matrixDisY[k] * 0.5f);
    const float shift = matrixDisOffX[k] * 0.5f;
    // Positions are prop centres, so half a width keeps the first prop inside the left edge.
    float x0 = static_cast<float>(createRandomInt(0, static_cast<int>(matrixRandomMax[k] * 0.5f))) + c.width / 2;
    // The pattern that leans left starts at the right edge.
    if (k == 8)
        x0 = static_cast<float>(createRandomInt(static_cast<int>(W - matrixRandomMax[k] * 0.5f), static_cast<int>(W))) -
             c.width / 2;
    // The start is kept apart because buildY changes inside the loop.
    const float y0 = buildY;
    const int* cells = jumpPatternCells[k];
    // matrixWidth counts the rows and matrixHeight the positions across, the reverse of what the
    // names suggest. With 3 across, row 2, position 1 is element 7.
    for (int o = 0; o < matrixWidth[k]; ++o) {
        for (int i = 0; i < matrixHeight[k]; ++i) {
            if (cells[o * matrixHeight[k] + i] != 1) continue;
            char picture[16];
            std::snprintf(picture, sizeof picture, "d%d.png", createRandomInt(1, 16));
            GameElement* prop = GameElement::create(this, picture, false);
            if (!prop) continue;
            const float y = y0 + static_cast<float>(o) * (gy + c.height);
            // Every row moves further sideways than the one below: with a shift of 0.5 and props
            // 40 wide, row 3 starts 60 points along.
            prop->setPosition(x0 + static_cast<float>(i) * (gx + c.width) + static_cast<float>(o) * shift * c.width, y);
            addChild(prop, 1);
            prop->scheduleUpdate();
            ++propCount;
            // buildY ends at the highest row that received a prop; empty rows above it add
            // nothing.
            buildY = y;
        }
    }
    float gap = 0;
    if (buildY < kFirstBand) gap = createRandomInt(0, 10) < 5 ? 80 : 160;
    else if (buildY < kSecondBand) gap = createRandomInt(0, 10) > 4 ? 160 : 200;
    else {
        const int r = createRandomInt(0, 11);
        gap = r < 4 ? 220 : (r > 7 ? 240 : 200);
    }
    // The gap is halved like the tables' values: from a top row at 1000, a gap of 160 and props 30
    // high put the next pattern at 1000 + 80 + 30 = 1110.
    buildY += gap * 0.5f + c.height;
}
