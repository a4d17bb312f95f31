// The top tool bar: its refresh on "NOTIFICATION_TOPBAR_REFRESH", its layouts, and the
// coin award that pays exactly a cake's reward into the purse.
#include "HallTest.h"
#include "PostCounter.h"

#include "engine/data/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSpriteFormated.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "hall/CH_CommonTopToolBarLayer.h"

namespace {

// A bar whose award pays a chosen reward, counting its ticks (one reward read per tick).
class FixedRewardBar : public CH_CommonTopToolBarLayer {
public:
    static FixedRewardBar* create(int reward) {
        auto* bar = new FixedRewardBar(reward);
        bar->init();
        bar->autorelease();
        return bar;
    }
    mutable int ticks = 0;

protected:
    int awardReward() const override {
        ++ticks;
        return reward_;
    }

private:
    explicit FixedRewardBar(int reward)
        : CH_CommonTopToolBarLayer(nullptr, false, true, true), reward_(reward) {}
    int reward_;
};

class ToolBarTest : public hall_testing::HallTest {
protected:
    // A running scene holding the bar at z 5.
    template <class Bar>
    Bar* runBar(Bar* bar) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(bar, 5);
        runScene(scene);
        return bar;
    }
};

TEST_F(ToolBarTest, APurseOrLevelChangedElsewhereShowsOnTheNotification) {
    setPlayer(80, 19);
    CH_CommonTopToolBarLayer* bar = runBar(CH_CommonTopToolBarLayer::create(nullptr, true, false, false));
    ASSERT_NE(bar->getCoinLabel(), nullptr);
    EXPECT_STREQ(bar->getCoinLabel()->getText(), "80");
    EXPECT_FLOAT_EQ(bar->getCoinLabel()->getScale(), 0.9f);  // 46 / (2 x 14) > 1: 0.95 - 0.05
    EXPECT_EQ(bar->getPriceLabel()->getString(), "400");

    // Written without a notification: nothing changes yet.
    store().setIntegerForKey("My_Coins", 12345);
    store().setIntegerForKey("My_Level", 7);
    step();
    EXPECT_STREQ(bar->getCoinLabel()->getText(), "80");

    engine::NotificationCenter::instance().postNotification("NOTIFICATION_TOPBAR_REFRESH");
    EXPECT_STREQ(bar->getCoinLabel()->getText(), "12345");  // the target at once
    EXPECT_FLOAT_EQ(bar->getCoinLabel()->getScale(), 46.0f / (5 * 14) - 0.05f);
    EXPECT_STREQ(bar->getLevelLabel()->getText(), "7");
    EXPECT_EQ(bar->getPriceLabel()->getString(), "160");
    // The shown number counts up for 0.3 s.
    stepSeconds(0.15);
    EXPECT_EQ(bar->getCoinLabel()->getImageLabelCount(), 4u);
    stepSeconds(0.2);
    EXPECT_EQ(bar->getCoinLabel()->getImageLabelCount(), 5u);
}

TEST_F(ToolBarTest, TheCookingStepsBarHasNoLevelNoBackATransparentStripAndTheGift) {
    setPlayer(5, 3);
    CH_CommonTopToolBarLayer* bar = runBar(CH_CommonTopToolBarLayer::create(nullptr, false, true, true));
    EXPECT_FALSE(bar->getLevelPanel()->isVisible());
    EXPECT_EQ(bar->getBackItem(), nullptr);
    EXPECT_EQ(bar->getBackgroundSprite()->getOpacity(), 0);
    EXPECT_TRUE(bar->getGiftItem()->isVisible());
    const float pw = bar->getCoinPanel()->getContentSize().width;
    const float bgY = bar->getBackgroundSprite()->getPositionY();
    EXPECT_FLOAT_EQ(bgY, 480 - 50 - bar->getBackgroundSprite()->getContentSize().height / 2);
    EXPECT_EQ(bar->getCoinPanel()->getPosition(), engine::Point(0.8f * pw - 20, bgY - 10));
    EXPECT_FLOAT_EQ(bar->getNextItem()->getPositionY(), bgY);
}

TEST_F(ToolBarTest, TheAwardPaysExactlyTheRewardAndThenStops) {
    struct Case {
        int reward;
        int ticks;
    };
    // At least one coin a tick; rewards of 30 and more in steps of reward / 30.
    const Case cases[] = {{0, 1}, {1, 1}, {29, 29}, {30, 30}, {100, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        startOver();
        setPlayer(50, 3);
        testing_support::PostCounter refreshes("NOTIFICATION_TOPBAR_REFRESH");
        FixedRewardBar* bar = runBar(FixedRewardBar::create(c.reward));
        bar->showCoinIncreaseAnimation(true);
        ASSERT_NE(bar->getFlyingCoin(), nullptr);
        EXPECT_EQ(bar->getFlyingCoin()->getParent(), bar);
        stepSeconds(0.15);
        EXPECT_EQ(bar->ticks, 0);  // 0.2 s before the first tick
        EXPECT_EQ(coins(), 50);

        stepSeconds(2.0);
        EXPECT_EQ(bar->ticks, c.ticks);
        EXPECT_EQ(coins(), 50 + c.reward);
        EXPECT_EQ(bar->getRewardGiven(), c.reward);
        EXPECT_FALSE(bar->isAwarding());
        EXPECT_EQ(bar->getFlyingCoin(), nullptr);
        for (const auto& child : bar->getChildren()) EXPECT_NE(child->getZOrder(), 100);
        EXPECT_EQ(refreshes.posts, 0);  // the purse is written directly
        engine::SettingsStore::resetForTests();  // flushed when the award ended
        EXPECT_EQ(coins(), 50 + c.reward);

        // A second award on the same bar pays nothing more and stops at its first tick.
        bar->showCoinIncreaseAnimation(true);
        stepSeconds(0.5);
        EXPECT_EQ(bar->ticks, c.ticks + 1);
        EXPECT_EQ(coins(), 50 + c.reward);
        EXPECT_EQ(bar->getFlyingCoin(), nullptr);
        EXPECT_FALSE(bar->isAwarding());
    }
}

TEST_F(ToolBarTest, TheAwardOfTheOrderedCakeIsItsMaterialsReward) {
    setPlayer(0, 1);
    GameSharedService::getGameInstance()->cakeType = 1;
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(0);
    ASSERT_GE(reward, 30);
    CH_CommonTopToolBarLayer* bar = runBar(CH_CommonTopToolBarLayer::create(nullptr, false, true, true));
    bar->showCoinIncreaseAnimation(false);
    stepSeconds(1.0);
    EXPECT_EQ(coins(), 0);
    bar->showCoinIncreaseAnimation(true);
    stepSeconds(1.0);
    EXPECT_EQ(coins(), reward);
    EXPECT_STREQ(bar->getCoinLabel()->getText(), std::to_string(reward).c_str());
}

}  // namespace

namespace {

// The bar's operations no screen calls: the bar added to the running scene, the coin
// panel's place in the world, and the level-up item following a stored flag below level 20.
TEST_F(ToolBarTest, TheUncalledOperationsAddABarReadTheCoinPanelAndSwitchLevelUp) {
    EXPECT_EQ(CH_CommonTopToolBarLayer::addToRunningScene(nullptr, true), nullptr);  // no scene yet
    setPlayer(80, 5);
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    CH_CommonTopToolBarLayer* bar = CH_CommonTopToolBarLayer::addToRunningScene(nullptr, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), scene);
    EXPECT_EQ(bar->getZOrder(), 2);
    EXPECT_EQ(bar->getBackItem(), nullptr);
    EXPECT_TRUE(bar->getLevelPanel()->isVisible());

    bar->setPosition(10, -20);
    const engine::Point panel = bar->getCoinPanel()->getPosition();
    const engine::Point inParent = bar->getCoinPanel()->getParent()->convertToNodeSpace(
        bar->getCoinPanelWorldPosition());
    EXPECT_NEAR(inParent.x, panel.x, 1e-3);
    EXPECT_NEAR(inParent.y, panel.y, 1e-3);

    bar->setLevelUpEnabled(false);
    EXPECT_FALSE(bar->isLevelUpEnabled());
    EXPECT_FALSE(bar->getLevelUpItem()->isEnabled());
    bar->setLevelUpEnabled(true);
    EXPECT_TRUE(bar->getLevelUpItem()->isEnabled());

    // At level 20 the flag is stored but the item is left alone.
    setPlayer(80, 20);
    CH_CommonTopToolBarLayer* top = CH_CommonTopToolBarLayer::addToRunningScene(nullptr, true);
    ASSERT_NE(top, nullptr);
    const bool before = top->getLevelUpItem() && top->getLevelUpItem()->isEnabled();
    top->setLevelUpEnabled(!before);
    EXPECT_EQ(top->isLevelUpEnabled(), !before);
    if (top->getLevelUpItem()) EXPECT_EQ(top->getLevelUpItem()->isEnabled(), before);
}

}  // namespace
