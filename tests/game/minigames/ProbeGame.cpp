// ProbeGame: the scene and the counters.
#include "ProbeGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameUtil.h"

namespace minigame_testing {

// The bar is handed to the game and both join the scene before the overlay is set up, so the game
// already has its bar and parent by then.
engine::Scene* ProbeGame::scene(bool tapStart) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")))
        scene->addChild(background, -2);
    ProbeGame* game = create();
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(true, 45);
    game->setUiLayer(bar);
    scene->addChild(bar, 5);
    scene->addChild(game, 1);
    if (tapStart)
        game->initTapLayer();
    else
        game->initCountDownLayer();
    return scene;
}

ProbeGame* ProbeGame::create() { return engine::createObject<ProbeGame>(); }

ProbeGame::ProbeGame() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

// Without the scheduled update the clock would stand still, and without touch enabled `touches`
// would stay 0.
bool ProbeGame::init() {
    if (!MiniGameBaseLayer::init()) return false;
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// The clock moves one call per frame, whatever the frame's length, and only in state 0, so it
// stands still before the start and after the end.
void ProbeGame::update(float) {
    if (gameState != 0) return;
    GameTimeUpdate();
}

// Counts fingers, not events, in any game state: two fingers landing together add 2.
void ProbeGame::ccTouchesBegan(const engine::TouchSet& set) { touches += static_cast<int>(set.size()); }

void ProbeGame::goStart() {
    ++starts;
    MiniGamePlayLayer::goStart();
}

// Looks at direct children only, which is where `scene` puts the game.
ProbeGame* ProbeGame::running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* game = dynamic_cast<ProbeGame*>(child.get())) return game;
    return nullptr;
}

}  // namespace minigame_testing
