// MiniGameCommomBgLayer: the bar's pictures, its per-frame display and the pause button.
#include "minigames/MiniGameCommomBgLayer.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGamePause.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <string>

namespace {

// Builds the in-game top bar once in init, then redraws only what changes. The game pushes its
// numbers in through getScoreAndTimer, which just stores them, and update compares them with the
// values last drawn before rebuilding a label. The timer choice and starting seconds must be in
// place before init runs, because init lays out the clock from them. Pause looks at the running
// scene and at the game layer beside the bar before it pushes the pause scene.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }

// Digits and the colon are drawn from pictures, so text given to this label should hold nothing
// else. The clock, the seconds and the target share it; the score has its own digit set.
MiniGameImageLabelSprite* timeLabel() {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits("time_");
    label->mapTextWithImageName(":", ui("maohao.png"));
    return label;
}

// A null label is skipped, so callers need no check of their own.
void show(MiniGameImageLabelSprite* label, const std::string& text,
          MiniGameImageLabelSpriteTextAlignment alignment = MiniGameImageLabelSpriteTextAlignmentLeft) {
    if (label) label->setTextWithSpace(text.c_str(), -4, MiniGameImageLabelSpriteFileTypeImage, alignment);
}

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool showTimer, int seconds) {
    // Both values go in before init, which reads them to decide whether clock labels exist and
    // which number they first show.
    return engine::createWith<MiniGameCommomBgLayer>([&](MiniGameCommomBgLayer& bar) {
        bar.showTimer = showTimer;
        bar.secondsLeft = seconds;
        return bar.init();
    });
}

engine::Scene* MiniGameCommomBgLayer::scene() { return engine::Scene::create(); }

bool MiniGameCommomBgLayer::init() {
    WVAD::showAD(true);
    if (!Layer::init()) return false;
    designSize = kMiniGameSizeDevice;
    contentLayer = engine::Layer::create();
    // Without the content layer there is nothing to hang the pictures on, so the build fails; a
    // missing picture further down only drops its own part.
    if (!contentLayer) return false;
    MiniGameUtil::scaleLayerToMiddleTop(contentLayer, designSize);
    addChild(contentLayer, 5);
    const float W = designSize.width;
    const float H = designSize.height;

    if (engine::Sprite* strip = engine::Sprite::create(QBUtilities::getUICommonPath("ui_ad.png"))) {
        const engine::Size s = strip->getContentSize();
        strip->setPosition(W * 0.5f, H - s.height * 0.5f);
        strip->setScaleX(W / s.width);
        contentLayer->addChild(strip);
    }
    if (engine::Sprite* bar = engine::Sprite::create(ui("bigmb1.png"))) {
        const engine::Size b = bar->getContentSize();
        // The bar's top edge sits 50 below the top of the design area; half its height is taken
        // off because the position is its centre.
        bar->setPosition(W * 0.5f, H - 50 - b.height * 0.5f);
        bar->setScaleX(W / b.width);
        contentLayer->addChild(bar);
        if (engine::MenuItemImage* pause = engine::MenuItemImage::create(
                ui("pause1.png"), ui("pause2.png"), this, engine::menuSelector(&MiniGameCommomBgLayer::Pause))) {
            // The menu is a child of the bar, so this uses the bar's own unstretched width
            // b.width, not W; the bar's horizontal scale then carries the button to the screen's
            // right end.
            pause->setPosition(b.width - pause->getContentSize().width * 0.5f, pause->getContentSize().height * 0.62f);
            pause->setScale(0.7f);
            engine::Menu* menu = engine::Menu::createWithItem(pause);
            menu->setPosition(0, 0);
            bar->addChild(menu);
            pauseItem = pause;
        }
        // A pending prop in the shared service is what switches the target bar on. The block sits
        // inside the bar's because its height is measured from b.height.
        if (MiniGameSharedService::getGameInstance()->propInfo) {
            if (engine::Sprite* targetBar = engine::Sprite::create(ui("targetbar.png"))) {
                const float th = targetBar->getContentSize().height;
                // This puts the target bar's top edge 17 below the centre of the main bar. With H
                // = 960, b.height = 100 and th = 40 the main bar's centre is 860 and y is 823, so
                // the top edge is 843.
                const float y = H - 67 - (b.height + th) * 0.5f;
                targetBar->setPosition(W * 0.5f, y);
                contentLayer->addChild(targetBar);
                targetLabel = timeLabel();
                targetLabel->setPosition(W * 0.5f, y - th * 0.25f);
                targetLabel->setScale(0.58f);
                // The target is written here once; update does not refresh it.
                show(targetLabel, std::to_string(targetScore), MiniGameImageLabelSpriteTextAlignmentCenter);
                contentLayer->addChild(targetLabel);
            }
        }
    }
    if (showTimer) {
        if (engine::Sprite* box = engine::Sprite::create(ui("time.png"))) {
            box->setPosition(box->getContentSize().width * 0.5f, H * 0.815f);
            contentLayer->addChild(box);
        }
        // "clock.png" only gives the labels' spacing; it is not shown.
        float w = 0;
        // If the picture is missing, w stays 0 and both clock labels land at x = 0. With w = 40
        // they stand at 48 and 92.
        if (engine::Sprite* clock = engine::Sprite::create(ui("clock.png"))) w = clock->getContentSize().width;
        clockLabel = timeLabel();
        clockLabel->setPosition(w * 1.2f, H * 0.78f);
        // This part is fixed text; only the seconds label beside it is redrawn later.
        show(clockLabel, "00:");
        contentLayer->addChild(clockLabel);
        secondsLabel = timeLabel();
        secondsLabel->setPosition(w * 2.3f, H * 0.78f);
        show(secondsLabel, std::to_string(secondsLeft));
        // Recording what was just drawn keeps the first update from building the same label again.
        shownSeconds = secondsLeft;
        contentLayer->addChild(secondsLabel);
    }
    if (engine::Sprite* box = engine::Sprite::create(ui("sc.png"))) {
        box->setPosition(W * 0.63f, H * 0.815f);
        contentLayer->addChild(box);
    }
    scoreLabel = MiniGameImageLabelSprite::node();
    scoreLabel->mapDigits("score_");
    scoreLabel->setPosition(W * 0.58f, H * 0.78f);
    show(scoreLabel, std::to_string(score));
    shownScore = score;
    contentLayer->addChild(scoreLabel);

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameCommomBgLayer::update(float) {
    // Without a timer secondsLabel is null and there is nothing to tick. A negative time leaves
    // the last number standing.
    if (showTimer && secondsLeft >= 0) {
        // lastTickSecond starts at 11, so 45 down to 11 stay silent and 10 gives the first tick.
        // Storing the value then limits each second to one tick, however many frames it lasts.
        if (secondsLeft < lastTickSecond) {
            engine::SoundEngine::getInstance()->playEffect(minigamesounds::kClockTick);
            lastTickSecond = secondsLeft;
        }
        if (secondsLeft != shownSeconds) show(secondsLabel, std::to_string(secondsLeft));
        shownSeconds = secondsLeft;
    }
    if (score >= 0 && score != shownScore) {
        show(scoreLabel, std::to_string(score));
        shownScore = score;
    }
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int points) {
    secondsLeft = seconds;
    score = points;
}

// Some games mark the shown game-over panel with a further state (2): ended all the same.
bool MiniGameCommomBgLayer::playHasEnded() const {
    // The bar and the game are siblings, so the game is found among the children of the bar's
    // parent.
    engine::Node* scene = getParent();
    if (!scene) return false;
    for (const auto& child : scene->getChildren())
        if (auto* game = dynamic_cast<MiniGamePlayLayer*>(child.get())) return game->getGameState() >= 1;
    // A scene without a play layer counts as still playing, so Pause works there.
    return false;
}

void MiniGameCommomBgLayer::Pause(engine::Ref*) {
    engine::Director* director = engine::Director::getInstance();
    // A second press in the frame of the first would stack a second pause scene.
    if (director->getTopScene() != getParent()) return;
    // A finger held on Pause as play ends lifts here too.
    if (playHasEnded()) return;
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    // Silencing comes before the button sound, which would otherwise be cut off with the rest. It
    // also stops looping effects, which a game has to start again itself.
    sound->stopAllEffects();
    sound->playEffect(minigamesounds::kButton);
    director->pushScene(MiniGamePause::scene());
    // The flag stays set until someone calls setIsPaused(false); the fishing game reads it on its
    // first frames back to restart its reel sound.
    isPaused = true;
}
