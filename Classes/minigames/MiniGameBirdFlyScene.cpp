// MiniGameBirdFlyScene: the far scenery, the flying world on it, the clock and the end on
// the ground.
#include "minigames/MiniGameBirdFlyScene.h"

#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/Bird.h"
#include "minigames/BirdFlyElement.h"
#include "minigames/BirdFlyGameLayer.h"
#include "minigames/MiniGameUtil.h"

#include <cmath>

namespace {
const char* path(const char* file) { return MiniGameUtil::getBirdFlyPath(file); }
const char* numbered(const char* format, int n) {
    return path(engine::String::createWithFormat(format, n)->getCString());
}
// createRandomInt's bounds from layout values, truncated.
int randomBetween(float a, float b) { return createRandomInt(static_cast<int>(a), static_cast<int>(b)); }
}  // namespace

engine::Scene* MiniGameBirdFlyScene::scene() {
    // The scene is returned even when the game layer cannot be made; it then holds the background
    // without a game, bar or tap layer.
    engine::Scene* scene = createGameScene(path("beijing.png"));
    MiniGameBirdFlyScene* game = create();
    if (!game) return scene;
    game->addTopBar(scene, 3, 20);
    scene->addChild(game, 0);
    game->initTapLayer();
    return scene;
}

MiniGameBirdFlyScene* MiniGameBirdFlyScene::create() { return engine::createObject<MiniGameBirdFlyScene>(); }

// The clock starts with a limit of 1200 frames, 20 s at 60 frames a second; addPlayFrames moves
// that limit later.
MiniGameBirdFlyScene::MiniGameBirdFlyScene() : MiniGamePlayLayer(kHighScoreKey, kStartFrames) {}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    // The design size must be set before the scaling calls and LoadMiddleLayer, which take all
    // their distances from it.
    designSize = kMiniGameSizeDevice;
    middleLayer = engine::Layer::create();
    if (!middleLayer) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    MiniGameUtil::scaleLayerToMiddleBottom(middleLayer.get(), designSize);
    addChild(middleLayer.get(), 0);
    gameLayer = BirdFlyGameLayer::createLevel();
    if (!gameLayer) return false;
    // The flying world goes in at z 2, over the far scenery at z 0.
    addChild(gameLayer, 2);
    LoadMiddleLayer();
    // Before the bird's and the elements' steps: a bird down this frame brings the panel on
    // the next one.
    scheduleUpdateWithPriority(-1);
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    const float W = designSize.width;
    const float H = designSize.height;
    const int clouds = createRandomInt(3, 5);
    float x = W * 0.2f;
    for (int i = 0; i < clouds; ++i) {
        if (BirdFlyElement* cloud = BirdFlyElement::create(BirdFlyElement::kFarCloud, numbered("yun%d.png", createRandomInt(1, 3)))) {
            // The gaps add up from left to right. With W = 1000, x starts at 200 and the first
            // cloud lands between 500 and 1000, the next 300 to 800 further on. A cloud that fails
            // to be created takes no gap.
            x += static_cast<float>(randomBetween(W * 0.3f, W * 0.8f));
            const int y = randomBetween(H * 0.4f, H * 0.6f);
            cloud->setPosition(x, static_cast<float>(y));
            cloud->scheduleUpdate();
            middleLayer->addChild(cloud);
        }
    }
    // The last x is kept so that advanceFarCloud carries on to the right of the whole row.
    lastCloudX = x;
    const int hills = createRandomInt(3, 5);
    x = W * 0.1f;
    for (int i = 0; i < hills; ++i) {
        if (BirdFlyElement* hill = BirdFlyElement::create(BirdFlyElement::kFarHill, numbered("bj%d.png", createRandomInt(3, 5)))) {
            x += static_cast<float>(randomBetween(W * 0.3f, W * 0.8f));
            // Hills stand on the layer's bottom edge, unlike the clouds, which get a random height
            // between 0.4 and 0.6 of H.
            hill->setPosition(x, 0);
            hill->scheduleUpdate();
            middleLayer->addChild(hill);
        }
    }
    lastHillX = x;
}

float MiniGameBirdFlyScene::advanceFarCloud() {
    // Each call moves the shared mark by half to one design width, so it should be called once per
    // jump. With W = 1000 and a mark of 2500, the cloud goes to between 3000 and 3500, ahead of
    // the others.
    lastCloudX += static_cast<float>(randomBetween(designSize.width * 0.5f, designSize.width));
    return lastCloudX;
}

float MiniGameBirdFlyScene::advanceFarHill() {
    // Hills have a mark of their own, so their spacing does not depend on how often clouds jump.
    lastHillX += static_cast<float>(randomBetween(designSize.width * 0.5f, designSize.width));
    return lastHillX;
}

void MiniGameBirdFlyScene::goStart() {
    MiniGamePlayLayer::goStart();
    Bird* bird = gameLayer->getBird();
    bird->flightState = Bird::kFlying;
    bird->speedX = 3.5f;
    bird->speedY = 3;
    // The layer's x is its scroll offset; its absolute value is the distance glided before the
    // tap. It moves the spawn points on and is kept as startX, so that a long wait neither uses up
    // the landscape nor earns points.
    const float glided = std::fabs(gameLayer->getPositionX());
    gameLayer->shiftSpawnPoints(glided);
    startX = glided;
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    Bird* bird = gameLayer->getBird();
    // Clock and score stand still before the tap and again as soon as the bird leaves kFlying, so
    // the fall adds nothing to the score.
    if (gameState != 0 || bird->flightState != Bird::kFlying) return;
    // The bird's x against the scroll distance at the start: the score begins near 8.
    score = static_cast<int>((bird->getPositionX() - startX) / 10);
    advanceClock();
    // The limit can change by many frames at once through addPlayFrames, so the test is >=; an
    // exact match could be jumped over.
    if (frameCount >= frameLimit) gameLayer->loseControl();
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    // State 1 is set by birdDown. Moving on to 2 right after the panel is added keeps later frames
    // from adding another one.
    if (gameState != 1) return;
    addGameOver();
    gameState = 2;
}

void MiniGameBirdFlyScene::update(float) {
    GameTimeUpdate();
    ChangeStateToResult();
}
