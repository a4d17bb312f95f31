// MiniGameMainPage: the hub's scene, its top bar, its cells, the way into a game and the
// coin count-up after one.
#include "minigames/MiniGameMainPage.h"

#include "engine/actions/MoveActions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/String.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/MiniGameReminder.h"
#include "minigames/MiniGameScrollView.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <string>

namespace {

// Builds the hub, opens the chosen game and counts in the coins a finished game has paid. The
// globals getCoin and globle_GameId carry the payment and the played game from one scene to the
// next. The first update shows the grid, which gets its cells through the delegate methods. With a
// payment pending, the played game's cell schedules moveCoinToAim, addCoinUpdate then raises the
// number, and finishCount unlocks the page. Presses are refused while isInteractive is false or
// leaving is true.
constexpr int kHubCells = 4;
constexpr float kCellSide = 152.0f;

const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }

int purse() { return engine::SettingsStore::instance().getIntegerForKey(gamekeys::kCoins, 0); }

// The label may be null: coinLabel is never made when the gold bar's picture fails to load, yet
// the count still runs.
void showNumber(MiniGameImageLabelSprite* label, int value) {
    if (label)
        label->setTextWithSpace(std::to_string(value).c_str(), 0, MiniGameImageLabelSpriteFileTypeImage,
                                MiniGameImageLabelSpriteTextAlignmentLeft);
}

}  // namespace

engine::Scene* MiniGameMainPage::scene(int, bool keepProp) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(ui("bg.png"))) scene->addChild(background, 0);
    if (!keepProp) MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    if (MiniGameMainPage* page = create()) {
        scene->addChild(page, 1);
        // This must be set before the first update, when the grid is shown; until then the count
        // is 0.
        page->cellCount = kHubCells;
        // The bar is a sibling of the page, not its child, so z 4 draws it over the page while the
        // level pop-up at z 10 covers both.
        if (page->topLayer) scene->addChild(page->topLayer.get(), 4);
    }
    return scene;
}

MiniGameMainPage* MiniGameMainPage::create() { return engine::createObject<MiniGameMainPage>(); }

MiniGameMainPage* MiniGameMainPage::pageOf(engine::Node* hubScene) {
    if (!hubScene) return nullptr;
    for (const auto& child : hubScene->getChildren()) {
        if (auto* page = dynamic_cast<MiniGameMainPage*>(child.get())) return page;
    }
    return nullptr;
}

// The purse already holds the payment, so the shown number starts below it: with 530 coins and a
// payment of 30 it starts at 500. A pending payment also locks the page from the start.
MiniGameMainPage::MiniGameMainPage()
    : designSize(kMiniGameSizeDevice),
      shownCoins(purse() - getCoin),
      playerLevel(engine::SettingsStore::instance().getIntegerForKey(gamekeys::kLevel, 1)),
      isInteractive(getCoin == 0) {}

bool MiniGameMainPage::init() {
    WVAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    topLayer = engine::Layer::create();
    if (!topLayer) return false;
    MiniGameUtil::scaleLayerToMiddleTop(topLayer.get(), designSize);
    const float W = designSize.width;
    const float H = designSize.height;

    engine::Sprite* bar = engine::Sprite::create(ui("gamebar1.png"));
    if (!bar) return false;
    const engine::Size barSize = bar->getContentSize();
    bar->setPosition(W * 0.5f, H - barSize.height * 0.5f);
    // Only the width is stretched. The bar's children are placed in its unscaled units, so a point
    // on the bar needs this scale applied to be used outside it.
    bar->setScaleX(W / barSize.width);

    if (engine::Sprite* goldBar = engine::Sprite::create(ui("goldbar.png"))) {
        const engine::Size g = goldBar->getContentSize();
        goldBar->setPosition(g.width * 0.5f, barSize.height * 0.5f);
        bar->addChild(goldBar);
        // The bar point (g.w x 0.18, bar h x 0.5) in the top layer's space.
        const engine::Point barOrigin(bar->getPositionX() - barSize.width * 0.5f * bar->getScaleX(),
                                      bar->getPositionY() - barSize.height * 0.5f * bar->getScaleY());
        // The coin flies in the top layer, so the target is worked out there. With a 640 wide
        // design, a 320 wide bar and a 100 wide gold bar, the scale is 2, the bar's left edge is
        // 320 - 320 = 0 and the target's x is 18 x 2 = 36.
        aimPoint = engine::Point(barOrigin.x + g.width * 0.18f * bar->getScaleX(),
                                 barOrigin.y + barSize.height * 0.5f * bar->getScaleY());
        coinLabel = MiniGameImageLabelSprite::node();
        coinLabel->mapDigits("score_");
        coinLabel->setPosition(g.width * 0.3f, g.height * 0.2f);
        coinLabel->setScale(0.6f);
        showNumber(coinLabel, shownCoins);
        goldBar->addChild(coinLabel);
    }

    if (engine::Sprite* panel = engine::Sprite::create(ui("dengji.png"))) {
        const engine::Size p = panel->getContentSize();
        panel->setPosition(barSize.width * 0.65f, barSize.height * 0.5f);
        bar->addChild(panel);
        levelLabel = MiniGameImageLabelSprite::node();
        levelLabel->mapDigits("score_");
        levelLabel->setPosition(p.width * 0.5f, p.height * 0.2f);
        levelLabel->setScale(0.7f);
        showNumber(levelLabel, playerLevel);
        panel->addChild(levelLabel);
    }

    if (engine::MenuItemImage* close = engine::MenuItemImage::create(
            ui("guanbi1.png"), ui("guanbi2.png"), this, engine::menuSelector(&MiniGameMainPage::closeMainPage))) {
        close->setPosition(barSize.width - close->getContentSize().width * 0.5f, barSize.height * 0.5f);
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(0, 0);
        bar->addChild(menu);
        closeItem = close;
    }

    topLayer->addChild(bar, 5);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameMainPage::update(float) {
    if (isGridShown) return;
    // The flag lets one page show its grid once, though update keeps being called.
    isGridShown = true;
    // Building the played game's cell sets coinSource, so the test below has to come after this
    // call.
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
    // A payment from a game without a cell here has no coin to fly: the hub would stay
    // locked for good, so the count ends at once.
    if (!isInteractive && !coinSource) finishCount(purse());
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) { return cellCount; }
int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*) { return 2; }
engine::Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*) { return engine::Size(kCellSide, kCellSide); }

engine::MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    // Grid indexes count from 0 and game ids from 1: index 2 becomes id 3, with "game3.png" and
    // "name3.png". The tag hands the id to the press handler.
    const int id = index + 1;
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        ui("gbar1.png"), ui("gbar2.png"), this,
        engine::menuSelector(&MiniGameMainPage::selectCellInScrollItemMenuCallFunc));
    if (!item) return nullptr;
    item->setTag(id);
    const engine::Size size = item->getContentSize();
    const std::string n = std::to_string(id);
    if (engine::Sprite* picture = engine::Sprite::create(ui(("game" + n + ".png").c_str()))) {
        picture->setPosition(size.width * 0.5f, size.height * 0.5f);
        item->addChild(picture);
    }
    if (engine::Sprite* name = engine::Sprite::create(ui(("name" + n + ".png").c_str()))) {
        name->setPosition(size.width * 0.5f, size.height * 0.8f);
        item->addChild(name);
    }
    // The index test guards the gate table, since setCellCount can ask for more cells than it
    // covers. A level equal to the gate is enough to open the game.
    if (index >= 0 && index < kHubCells && playerLevel < needLevel[index]) {
        if (engine::Sprite* cover = engine::Sprite::create(ui("gbar3.png"))) {
            cover->setPosition(size.width * 0.5f, size.height * 0.5f);
            item->addChild(cover);
            lockLabel = MiniGameImageLabelSprite::node();
            lockLabel->mapDigits("shuzi1-");
            lockLabel->setPosition(size.width * 0.6f, size.height * 0.12f);
            showNumber(lockLabel, needLevel[index]);
            cover->addChild(lockLabel);
        }
    }
    // Any payment other than zero counts here, a negative one too; addCoinUpdate deals with that
    // case.
    if (getCoin != 0 && id == globle_GameId) {
        if (engine::Sprite* coin = engine::Sprite::create(ui("jinbi1.png"))) {
            coin->setPosition(size.width * 0.5f, size.height * 0.5f);
            item->addChild(coin);
            coinSource = coin;
            schedule(engine::scheduleSelector(&MiniGameMainPage::moveCoinToAim), 0.3f);
        }
    }
    return item;
}

void MiniGameMainPage::onEnter() {
    MiniGameBaseLayer::onEnter();
    // A pushed page leaves this hub alive with leaving still true. Without the reset neither the
    // cells nor the close button would answer on return.
    leaving = false;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    if (!isInteractive || leaving) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    const int id = item->getTag();
    if (id < 1 || id > kHubCells) return;
    // Set before the level test because the pop-up reads this global to pick its number.
    globle_GameId = id;
    if (playerLevel < needLevel[id - 1]) {
        // The pop-up goes on the hub scene so that it covers the top bar as well. leaving stays
        // false, as the hub is not left.
        if (engine::Node* hub = getParent()) {
            if (engine::Scene* level = MiniGameLevel::scene()) hub->addChild(level, 10);
        }
        return;
    }
    // Only a page that was really pushed blocks further presses; after a failed opening the hub
    // stays usable.
    if (openGame(id)) leaving = true;
}

bool MiniGameMainPage::openGame(int gameId) {
    if (gameId < MiniGameIdSwitch::kFirstId || gameId > MiniGameIdSwitch::kLastId) return false;
    globle_GameId = gameId;
    // Game 5 takes target[4]. Both globals are written before the page is made, so they keep the
    // new values even when that fails.
    targetScore = target[gameId - 1];
    engine::Scene* page = MiniGameReminder::scene(gameId);
    if (!page) return false;
    engine::Director::getInstance()->pushScene(page);
    return true;
}

void MiniGameMainPage::closeMainPage(engine::Ref* sender) {
    if (!isInteractive || leaving) return;
    leaving = true;
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    // The pop waits for a scheduled call, so it does not run inside the button's own callback;
    // leaving refuses other presses meanwhile.
    scheduleOnce(engine::scheduleSelector(&MiniGameMainPage::goBack), 0.01f);
}

void MiniGameMainPage::goBack(float) {
    if (!isInteractive) return;
    engine::Director::getInstance()->popScene();
    WVAD::endFlurryTimedEvent("MiniGames");
}

void MiniGameMainPage::moveCoinToAim(float) {
    // A scheduled selector repeats, so it stops itself here; otherwise a new coin would set off
    // every 0.3 s.
    unschedule(engine::scheduleSelector(&MiniGameMainPage::moveCoinToAim));
    if (!coinSource || !coinSource->getParent() || !topLayer) return;
    const engine::Point p = coinSource->getParent()->convertToWorldSpace(coinSource->getPosition());
    float coverHeight = 0;
    // This sprite is loaded only to be measured and is not added to the tree. The coin starts half
    // the cover's height below the cell's coin, or level with it when the picture is missing.
    if (engine::Sprite* cover = engine::Sprite::create(ui("gbar3.png"))) coverHeight = cover->getContentSize().height;
    flyingCoin = engine::Sprite::create(ui("jinbi1.png"));
    if (!flyingCoin) return;
    // The world point serves directly as a top-layer position.
    flyingCoin->setPosition(p.x, p.y - coverHeight * 0.5f);
    topLayer->addChild(flyingCoin, 30);
    coinParticle = engine::ParticleSystem::create("gold.plist");
    if (coinParticle) {
        const engine::Size c = flyingCoin->getContentSize();
        coinParticle->setPosition(c.width * 0.5f, c.height * 0.5f);
        coinParticle->setAutoRemoveOnFinish(true);
        flyingCoin->addChild(coinParticle, 200);
    }
    // The cell's own coin is hidden so that it seems to be the one that flies off.
    coinSource->setVisible(false);
    flyingCoin->runAction(engine::MoveTo::create(0.5f, aimPoint));
    coinStep = 1;
    // The flight takes 0.5 s, so the first step at 0.6 s comes after the coin has arrived.
    schedule(engine::scheduleSelector(&MiniGameMainPage::addCoinUpdate), 0.6f);
}

// Each call adds coinStep. From 500 to 530 that is one call at 0.6 s and 29 more at 0.05 s, about
// 1.45 s of counting.
void MiniGameMainPage::addCoinUpdate(float) {
    const int coins = purse();
    // A negative payment starts above the purse: the count ends at once instead of
    // leaving the hub locked.
    if (shownCoins >= coins) {
        finishCount(coins);
        return;
    }
    // The cap keeps a step larger than 1 from passing the purse, so the equality test below is
    // sure to be met.
    shownCoins = std::min(shownCoins + coinStep, coins);
    showNumber(coinLabel, shownCoins);
    // The selector is already running at 0.6 s; this sets the shorter interval for the remaining
    // steps.
    schedule(engine::scheduleSelector(&MiniGameMainPage::addCoinUpdate), 0.05f);
    // This comes after the schedule call because finishCount unschedules the selector; in the
    // other order it would be started again.
    if (shownCoins == coins) finishCount(coins);
}

// Each way of ending the count comes through here. The purse is only shown, not changed. Clearing
// getCoin keeps the next hub from locking itself and counting the same payment again.
void MiniGameMainPage::finishCount(int coins) {
    shownCoins = coins;
    showNumber(coinLabel, shownCoins);
    if (flyingCoin) flyingCoin->setVisible(false);
    unschedule(engine::scheduleSelector(&MiniGameMainPage::addCoinUpdate));
    isInteractive = true;
    getCoin = 0;
}
