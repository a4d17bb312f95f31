// MiniGameResult: the panel, the arming of Done, the payment and the way back to the hub.
#include "minigames/MiniGameResult.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <string>

namespace {

// Builds the result panel, holds its Done button back for the first frames, then pays out and
// leaves the game. `scene` stores the numbers and the success flag before it calls
// `initResultLayer`, which turns them into a title and three labels. From then on `update` counts
// frames, and `Quit` checks that count together with `isDoneArmed` before `upLoadData` pays. A
// prop pending in the shared service changes both the title and the number shown in the best-score
// place.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }

// Done is armed when the counter first reaches this, and accepted once it is past it.
constexpr int kArmFrame = 30;

// `value` goes in as decimal text, so 120 becomes the characters 1, 2 and 0, drawn with the
// pictures that `mapDigits` ties to `prefix`.
MiniGameImageLabelSprite* digitLabel(const char* prefix, int value, MiniGameImageLabelSpriteTextAlignment alignment) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(prefix);
    label->setTextWithSpace(std::to_string(value).c_str(), 0, MiniGameImageLabelSpriteFileTypeImage, alignment);
    return label;
}

bool inPropMode() { return MiniGameSharedService::getGameInstance()->propInfo != nullptr; }

}  // namespace

engine::Scene* MiniGameResult::scene(int score, int coins, int highScore) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameResult* panel = create()) {
        panel->gameId = globle_GameId;
        panel->coins = coins;
        panel->score = score;
        panel->highScore = highScore;
        // Has to be set before `initResultLayer` picks the title. A score equal to the target is a
        // success.
        panel->isSuccess = score >= targetScore;
        panel->initResultLayer();
        scene->addChild(panel, 0);
    }
    return scene;
}

MiniGameResult* MiniGameResult::create() { return engine::createObject<MiniGameResult>(); }

MiniGameResult::MiniGameResult() : gameId(globle_GameId) {}

// A panel without its pop layer is refused here, which is why the other methods use `popLayer`
// without a check.
bool MiniGameResult::init() {
    WVAD::showAD(false);
    if (!Layer::init()) return false;
    popLayer = addMiniGameOverlayPopLayer(this);
    if (!popLayer) return false;
    scheduleUpdate();
    return true;
}

void MiniGameResult::initResultLayer() {
    const float W = kMiniGameSizeDevice.width;
    const float H = kMiniGameSizeDevice.height;
    engine::Sprite* panel = engine::Sprite::create(ui("resultBar.png"));
    if (!panel) return;
    panel->setPosition(W * 0.5f, H * 0.5f);
    // The children are placed by fractions of the bar's own unscaled size and hang on the bar, so
    // they grow with it from 0.3 to full size.
    const engine::Size p = panel->getContentSize();

    const char* title = !inPropMode() ? "gameOver.png" : (isSuccess ? "success.png" : "failed.png");
    if (engine::Sprite* titleSprite = engine::Sprite::create(ui(title))) {
        titleSprite->setPosition(p.width * 0.5f, p.height * 0.87f);
        panel->addChild(titleSprite);
    }
    scoreLabel = digitLabel("redNumber_", score, MiniGameImageLabelSpriteTextAlignmentCenter);
    scoreLabel->setPosition(p.width * 0.6f, p.height * 0.645f);
    panel->addChild(scoreLabel);
    // In prop mode the number to beat is the target, so it takes the place of the best score.
    highScoreLabel = digitLabel("greenNumber_", inPropMode() ? targetScore : highScore,
                                MiniGameImageLabelSpriteTextAlignmentLeft);
    highScoreLabel->setPosition(p.width * 0.55f, p.height * 0.465f);
    panel->addChild(highScoreLabel);
    coinsLabel = digitLabel("shuzi2-", coins, MiniGameImageLabelSpriteTextAlignmentLeft);
    coinsLabel->setPosition(p.width * 0.55f, p.height * 0.27f);
    panel->addChild(coinsLabel);

    if (engine::MenuItemImage* done = engine::MenuItemImage::create(ui("done1.png"), ui("done2.png"), this,
                                                                    engine::menuSelector(&MiniGameResult::Quit))) {
        done->setPosition(p.width * 0.5f, p.height * 0.135f);
        engine::Menu* menu = engine::Menu::createWithItem(done);
        // With the menu at the bar's origin, the button's position can be given in the bar's
        // coordinates.
        menu->setPosition(0, 0);
        panel->addChild(menu);
        doneItem = done;
    }
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    popLayer->addChild(panel);
    popLayer->setColor(engine::Color3B{0, 0, 0});
    // The backdrop starts clear and reaches 150 of 255 in the same 0.3 s that the bar takes to
    // grow.
    popLayer->setOpacity(0);
    popLayer->runAction(engine::FadeTo::create(0.3f, 150));
}

void MiniGameResult::update(float) {
    ++frameCounter;
    // Frame 30 arms Done and sets the counter back to 29, so frame 31 brings it to 30 again and
    // frame 32 to 31, the first value `Quit` accepts. The `!isDoneArmed` test keeps frame 31 from
    // setting it back once more. After an accepted press the counter is already past 30, so the
    // equality does not arm Done a second time.
    if (!isDoneArmed && frameCounter == kArmFrame) {
        isDoneArmed = true;
        frameCounter = kArmFrame - 1;
    }
}

void MiniGameResult::Quit(engine::Ref*) {
    if (!isDoneArmed || frameCounter <= kArmFrame) return;
    // One payment and one change of scenes, however many presses arrive this frame.
    isDoneArmed = false;
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    // Paid before the new hub is built below, so the purse is already up to date when the hub is
    // created.
    upLoadData();
    engine::Director* director = engine::Director::getInstance();
    // The pop comes first so that the replacement applies to the scene beneath the game, not to
    // the game itself.
    director->popScene();
    director->replaceScene(MiniGameMainPage::scene(6, false));
}

void MiniGameResult::upLoadData() {
    const int purse = engine::SettingsStore::instance().getIntegerForKey(gamekeys::kCoins, 0);
    // `getCoin` takes the winnings alone while the purse takes the sum: with 120 in the purse and
    // 18 won, `getCoin` is 18 and `setMyCoins` gets 138.
    getCoin = coins;
    QBUtilities::setMyCoins(purse + coins);
}

// Grows the title from 0.3 to 1.2 in one second, then fades it out in half a second, while the
// backdrop darkens during the first half second. The faded sprite stays a child of `popLayer`.
void MiniGameResult::initGameOver() {
    gameOverSprite = engine::Sprite::create(ui("gameOver.png"));
    if (!gameOverSprite) return;
    gameOverSprite->setPosition(kMiniGameSizeDevice.width * 0.5f, kMiniGameSizeDevice.height * 0.5f);
    gameOverSprite->setScale(0.3f);
    popLayer->addChild(gameOverSprite);
    gameOverSprite->runAction(
        engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.2f), engine::FadeOut::create(0.5f)));
    popLayer->setOpacity(0);
    popLayer->runAction(engine::FadeTo::create(0.5f, 150));
}

void MiniGameResult::loadADInterstitial() {}
