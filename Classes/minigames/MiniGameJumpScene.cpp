// MiniGameJumpScene: the backdrops, the field, the score on the bar and the end of play.
#include "minigames/MiniGameJumpScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/JumpGameLayer.h"
#include "minigames/Jumper.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Runs the climbing game from its scene to the end of play. init builds the two backdrops and the
// play layer, and scene() sets the game beside a bar without a clock and adds the tap overlay.
// From then on gameState drives update: 0 copies the score to the bar while the jumper flies, 1
// brings the game-over panel, and 2 leaves update with nothing to do.
const char* path(const char* file) { return MiniGameUtil::getJumpPath(file); }
constexpr float kCoinsPerPoint = 0.002f;
}  // namespace

MiniGameJumpScene::MiniGameJumpScene() : MiniGamePlayLayer(kHighScoreKey, 0) {}

engine::Scene* MiniGameJumpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    MiniGameJumpScene* game = create();
    if (!scene || !game) return scene;
    scene->addChild(game, 0);
    // The bar may fail to be made and the game still runs, which is why update tests uiLayer
    // before it writes the score.
    if (MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(false, 0)) {
        game->uiLayer = bar;
        scene->addChild(bar, 3);
    }
    game->initTapLayer();
    // The figure bounces in place behind the overlay: play runs, nothing is collected yet.
    game->gameState = 0;
    return scene;
}

MiniGameJumpScene* MiniGameJumpScene::create() { return engine::createObject<MiniGameJumpScene>(); }

bool MiniGameJumpScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    background = engine::Sprite::create(path("bj1.png"));
    if (background) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(0, 0);
        if (engine::Texture2D* texture = background->getTexture()) {
            // Repeated upwards over the whole climb.
            engine::TexParams params;
            params.wrapS = engine::TextureWrap::ClampToEdge;
            // The texture rectangle set below is 100 screen heights tall. Vertical repeat wraps
            // the coordinates past the picture's own height, so one sprite covers it all; clamping
            // would smear the edge row instead.
            params.wrapT = engine::TextureWrap::Repeat;
            texture->setTexParameters(params);
            background->setTextureRect(engine::Rect(0, 0, texture->getContentSize().width, 100 * H));
        }
        addChild(background, -1);
    }
    groundPicture = engine::Sprite::create(path("bj3.png"));
    if (groundPicture) {
        groundPicture->setAnchorPoint(engine::Point(0, 0));
        groundPicture->setPosition(0, 0);
        const engine::Size size = groundPicture->getContentSize();
        // The test keeps the stretch from dividing by zero.
        if (size.width > 0 && size.height > 0) {
            groundPicture->setScaleX(W / size.width);
            groundPicture->setScaleY(H / size.height);
        }
        addChild(groundPicture, -1);
    }
    // A missing backdrop is tolerated, but without the play layer there is no jumper, so init
    // fails.
    playLayer = JumpGameLayer::createLevel();
    if (!playLayer) return false;
    playLayer->setGame(this);
    addChild(playLayer, 1);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameJumpScene::goStart() {
    gameState = 0;
    // This is only a request: the score is not shown until the jumper's state has become kFlying.
    if (Jumper* jumper = playLayer ? playLayer->getJumper() : nullptr) jumper->jumpState = Jumper::kLaunchRequested;
}

void MiniGameJumpScene::update(float) {
    if (gameState == 0) {
        Jumper* jumper = playLayer ? playLayer->getJumper() : nullptr;
        if (jumper && jumper->jumpState == Jumper::kFlying && uiLayer) uiLayer->getScoreAndTimer(0, score);
    } else if (gameState == 1) {
        addGameOver();
        // Moving on to 2 in the same pass makes the panel come once; at 1 another would be added
        // each frame.
        gameState = 2;
    }
}

// The cast drops the fraction: 1499 points give 2.998 and so 2 coins, and 499 points give none.
int MiniGameJumpScene::coinsForScore(int points) const {
    return static_cast<int>(static_cast<float>(points) * kCoinsPerPoint);
}
