// MiniGamePlayLayer: start overlays, the frame clock, the end of play and the payout.
#include "minigames/MiniGamePlayLayer.h"

#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameCountDownLayer.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameHubPayout.h"
#include "minigames/MiniGameResult.h"
#include "minigames/MiniGameTapLayer.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Carries a timed game from its start overlay through the frame clock to the result. gameState is
// -1 while an overlay waits, 0 from goStart() and 1 from endPlay(). Overlays are handed this layer
// and placed on its parent, so the layer must be in a scene before one is added.
constexpr int kOverlayZ = 10;
constexpr int kFramesPerSecond = 60;
}  // namespace

// The key is kept as a pointer, not copied, so the string must outlive the layer, as a literal
// does.
MiniGamePlayLayer::MiniGamePlayLayer(const char* key, int frames)
    : frameLimit(frames),
      highScore(engine::SettingsStore::instance().getIntegerForKey(key, 0)),
      highScoreKey(key) {}

engine::Scene* MiniGamePlayLayer::createGameScene(const char* backdrop) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(backdrop)) scene->addChild(background, -2);
    return scene;
}

engine::Scene* MiniGamePlayLayer::finishBottomLayerScene(engine::Scene* scene, engine::Layer* bottomLayer) {
    addTopBar(scene, 5);
    // This has to come before initCountDownLayer(): without a parent, addToScene() would drop the
    // overlay while gameState still became -1.
    scene->addChild(this, 0);
    MiniGameUtil::scaleLayerToMiddleBottom(bottomLayer, kMiniGameSizeDevice);
    scene->addChild(bottomLayer, 2);
    initCountDownLayer();
    return scene;
}

void MiniGamePlayLayer::addTopBar(engine::Scene* scene, int z, int seconds, bool showTimer) {
    if (MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(showTimer, seconds)) {
        uiLayer = bar;
        scene->addChild(bar, z);
    }
}

void MiniGamePlayLayer::addToScene(engine::Node* overlay) {
    if (overlay && getParent()) getParent()->addChild(overlay, kOverlayZ);
}

void MiniGamePlayLayer::initCountDownLayer() {
    addToScene(MiniGameCountDownLayer::scene(this));
    gameState = -1;
}

void MiniGamePlayLayer::initTapLayer() {
    addToScene(MiniGameTapLayer::scene(this));
    gameState = -1;
}

void MiniGamePlayLayer::goStart() { gameState = 0; }

bool MiniGamePlayLayer::advanceClock() {
    ++frameCount;
    // The cast cuts off the fraction. With a limit of 2700, frame 1 gives 2699 / 60, shown as 44;
    // frame 2640 gives 1 and frame 2641 gives 0.
    const int secondsLeft =
        static_cast<int>((static_cast<float>(frameLimit) - static_cast<float>(frameCount)) / kFramesPerSecond);
    if (uiLayer) uiLayer->getScoreAndTimer(secondsLeft, score);
    // An equality test, so the end is reported on one frame only, even if the clock is advanced
    // further.
    return frameCount == frameLimit;
}

void MiniGamePlayLayer::GameTimeUpdate() {
    if (advanceClock()) endPlay();
}

void MiniGamePlayLayer::addGameOver() { addToScene(MiniGameGameOver::scene(this)); }

void MiniGamePlayLayer::endPlay() {
    addGameOver();
    gameState = 1;
}

int MiniGamePlayLayer::coinsForScore(int points) const { return MiniGameHubPayout::coinsFor(globle_GameId, points); }

void MiniGamePlayLayer::ToResult() {
    // The best score is updated before the result panel is built, so the panel receives the new
    // value when it was beaten. The flush follows the write at once.
    if (beatsHighScore(score)) {
        highScore = score;
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setIntegerForKey(highScoreKey, highScore);
        store.flush();
    }
    const int coins = coinsForScore(score);
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->addChild(MiniGameResult::scene(score, coins, highScore), kOverlayZ);
}
