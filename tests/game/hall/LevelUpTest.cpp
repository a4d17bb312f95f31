// Buying a level from the hall's tool bar: with enough coins the level is stored before the
// purse changes, the hall hears of it only when the dialog has closed and then rebuilds
// itself; one coin short leads to the mini-games and back.
#include "HallTest.h"

#include "engine/data/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_LevelUpDialog.h"
#include "hall/KRLevelUpDialogDelegate.h"
#include "minigames/MiniGameMainPage.h"

#include <vector>

namespace {

using hall_testing::findNode;

// Records, for each post of a notification, the stored level, purse and frame time.
class PostRecorder : public engine::Ref {
public:
    explicit PostRecorder(const char* name) : name_(name) {
        engine::NotificationCenter::instance().addObserver(
            this, engine::notificationSelector(&PostRecorder::onPost), name_, nullptr);
    }
    ~PostRecorder() override { engine::NotificationCenter::instance().removeObserver(this, name_); }
    void onPost(engine::Ref*) {
        engine::SettingsStore& store = engine::SettingsStore::instance();
        levels.push_back(store.getIntegerForKey("My_Level", 1));
        purses.push_back(store.getIntegerForKey("My_Coins", 0));
    }
    std::vector<int> levels;
    std::vector<int> purses;

private:
    const char* name_;
};

class LevelUpTest : public hall_testing::HallTest {
protected:
    // The hall with its customer ordered, then the level-up dialog opened from the bar.
    CH_LevelUpDialog* openLevelUp() {
        engine::Scene* scene = CH_CakeHallScene::scene();
        runScene(scene);
        hall = findNode<CH_CakeHallScene>(scene);
        stepSeconds(2.0);
        tapNode(hall->getToolBar()->getLevelUpItem());
        step();
        CH_LevelUpDialog* dialog = findNode<CH_LevelUpDialog>(scene);
        if (dialog) {
            EXPECT_EQ(dialog->getZOrder(), 50);
        }
        stepSeconds(0.5);  // the panel has popped up
        return dialog;
    }

    CH_CakeHallScene* hall = nullptr;
};

TEST_F(LevelUpTest, ExactlyEnoughCoinsBuyTheLevelAndTheHallRebuildsWhenTheDialogHasClosed) {
    setPlayer(40, 1);
    CH_LevelUpDialog* dialog = openLevelUp();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPrice(), 40);
    ASSERT_NE(dialog->getFinger(), nullptr);  // level 1: the finger points at the buy button

    engine::Scene* oldScene = director().getRunningScene();
    CH_CommonTopToolBarLayer* bar = hall->getToolBar();
    PostRecorder purseChanges("NOTIFICATION_TOPBAR_REFRESH");
    PostRecorder levelUps("NOTIFICATION_UPGRADELEVELSUCCESS_REFRESH");
    tapNode(dialog->getBuyItem());

    EXPECT_EQ(level(), 2);
    EXPECT_EQ(coins(), 0);
    engine::SettingsStore::resetForTests();  // both flushed
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(coins(), 0);
    // The level was stored before the purse changed: its refresh already saw level 2.
    EXPECT_EQ(purseChanges.levels, std::vector<int>{2});
    EXPECT_EQ(purseChanges.purses, std::vector<int>{0});
    EXPECT_STREQ(bar->getLevelLabel()->getText(), "2");
    EXPECT_EQ(bar->getPriceLabel()->getString(), "60");
    EXPECT_TRUE(dialog->isSuccess());
    EXPECT_TRUE(levelUps.levels.empty());

    stepSeconds(2.2);
    EXPECT_TRUE(levelUps.levels.empty());
    EXPECT_EQ(dialog->getParent(), oldScene);
    stepSeconds(0.15);
    EXPECT_EQ(levelUps.levels, std::vector<int>{2});
    EXPECT_EQ(findNode<CH_LevelUpDialog>(oldScene), nullptr);

    step();
    EXPECT_NE(dynamic_cast<engine::TransitionSlideIn*>(director().getRunningScene()), nullptr);
    stepSeconds(0.4);
    engine::Scene* newScene = director().getRunningScene();
    auto* newHall = findNode<CH_CakeHallScene>(newScene);
    ASSERT_NE(newHall, nullptr);
    EXPECT_NE(newScene, oldScene);
    EXPECT_EQ(newHall->getLevel(), 2);
    EXPECT_EQ(newHall->getCakeIcons()->count(), 20u);
    stepSeconds(1.6);
    EXPECT_EQ(newHall->getOrder(), 1);  // cake 2 was never made
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 2);
    EXPECT_EQ(levelUps.levels.size(), 1u);
}

TEST_F(LevelUpTest, OneCoinShortOpensTheCoinsDialogWhoseGetCoinsLeadsToTheMiniGamesAndBack) {
    setPlayer(39, 1);
    CH_LevelUpDialog* dialog = openLevelUp();
    ASSERT_NE(dialog, nullptr);
    engine::Scene* scene = director().getRunningScene();
    tapNode(dialog->getBuyItem());
    step();
    auto* notEnough = findNode<CH_CoinsNotEnoughDialog>(scene);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->getZOrder(), 51);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(coins(), 39);
    EXPECT_FALSE(dialog->isSuccess());

    stepSeconds(0.4);
    auto* getCoins = findNode<engine::MenuItemImage>(notEnough);
    ASSERT_NE(getCoins, nullptr);
    tapNode(getCoins);
    step();
    EXPECT_EQ(findNode<CH_CoinsNotEnoughDialog>(scene), nullptr);
    auto* hub = MiniGameMainPage::pageOf(director().getRunningScene());
    ASSERT_NE(hub, nullptr);
    hub->closeMainPage(hub->getCloseItem());
    step(2);  // the hub pops 0.01 s after the press
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_EQ(findNode<CH_LevelUpDialog>(scene), dialog);
    // The dialog still sells the level once the purse allows it.
    store().setIntegerForKey("My_Coins", 45);
    tapNode(dialog->getBuyItem());
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(coins(), 5);
}

TEST_F(LevelUpTest, BuyingLevelTwentyPutsTheMaxLevelPicturesOnTheBar) {
    setPlayer(400, 19);
    CH_LevelUpDialog* dialog = openLevelUp();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPrice(), 400);
    EXPECT_EQ(dialog->getFinger(), nullptr);
    CH_CommonTopToolBarLayer* bar = hall->getToolBar();
    EXPECT_EQ(bar->getPriceLabel()->getString(), "400");
    tapNode(dialog->getBuyItem());
    EXPECT_EQ(level(), 20);
    EXPECT_EQ(coins(), 0);
    stepSeconds(2.4);  // closed: the bar was told

    EXPECT_EQ(bar->getLevelUpItem(), nullptr);
    const auto& children = bar->getLevelPanel()->getChildren();
    ASSERT_EQ(children.size(), 2u);
    engine::TextureCache& cache = engine::TextureCache::instance();
    EXPECT_EQ(static_cast<engine::Sprite*>(children[0].get())->getTexture(),
              cache.addImage("UiHall/ui_levelmax_1.png"));
    EXPECT_EQ(static_cast<engine::Sprite*>(children[1].get())->getTexture(),
              cache.addImage("UiHall/ui_levelmax_2.png"));

    stepSeconds(0.5);
    auto* newHall = findNode<CH_CakeHallScene>(director().getRunningScene());
    ASSERT_NE(newHall, nullptr);
    EXPECT_EQ(newHall->getToolBar()->getLevelUpItem(), nullptr);
    EXPECT_FALSE(newHall->getLevelUpHintArrow()->isVisible());
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(static_cast<engine::Node*>(newHall->getCakeIcons()->objectAtIndex(i))->getChildByTag(100),
                  nullptr);
}

}  // namespace

namespace {

// What the dialog's listener hears.
struct HeardReports : KRLevelUpDialogDelegate {
    void upLevelSuccess() override { ++success; }
    void upLevelFailureToBuyCoins() override { ++buyCoins; }
    void closeUpLevelDialog() override { ++closed; }
    int success = 0, buyCoins = 0, closed = 0;
};

// The buy-coins handler no button uses: the closing animation, then "coins wanted" once,
// unless a level was bought.
TEST_F(LevelUpTest, TheUnusedBuyCoinsHandlerClosesAndAsksForCoinsUnlessALevelWasBought) {
    for (const bool buyFirst : {false, true}) {
        SCOPED_TRACE(buyFirst ? "after buying a level" : "nothing bought");
        startOver();
        setPlayer(40, 1);
        CH_LevelUpDialog* dialog = openLevelUp();
        ASSERT_NE(dialog, nullptr);
        HeardReports heard;
        dialog->setLevelUpDialogDelegate(&heard);
        if (buyFirst) tapNode(dialog->getBuyItem());
        engine::Scene* scene = director().getRunningScene();
        dialog->buyCoinsCallback(nullptr);
        dialog->buyCoinsCallback(nullptr);  // a second press while closing
        stepSeconds(0.2);
        EXPECT_EQ(heard.buyCoins, 0);
        EXPECT_NE(findNode<CH_LevelUpDialog>(scene), nullptr);
        if (!buyFirst) {
            stepSeconds(0.2);
            EXPECT_EQ(findNode<CH_LevelUpDialog>(scene), nullptr);
            EXPECT_EQ(heard.buyCoins, 1);
            EXPECT_EQ(heard.closed, 0);
        }
        // A bought level's celebration takes the dialog away with its own report.
        stepSeconds(2.5);
        EXPECT_EQ(findNode<CH_LevelUpDialog>(scene), nullptr);
        EXPECT_EQ(heard.buyCoins, buyFirst ? 0 : 1);
        EXPECT_EQ(heard.success, buyFirst ? 1 : 0);
    }
}

}  // namespace
