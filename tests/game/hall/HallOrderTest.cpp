// The hall's customer and order: one customer of eight at random, the order rule at each
// level, the shelf's locks, and the hint arrows.
#include "HallTest.h"
#include "RandomFingers.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "minigames/MiniGameMainPage.h"

#include <optional>
#include <vector>

namespace {

using hall_testing::findNode;

// Opens the cake hall with a chosen level, purse and list of made cakes, feeds it scripted random
// numbers, and checks which customer comes, what is ordered and which locks and arrows show.
// Player state and the random script must be in place before openHall(), because the hall draws
// its customer while opening and orders once the customer has jumped in. Cake types count from 1,
// while orders, customer kinds and catalogue indices count from 0, so many checks shift by one.
// The last test replaces the script with random touches.
class HallOrderTest : public hall_testing::HallTest {
protected:
    void markMade(int cakeType) {
        // The key comes from the cake's catalogue entry, so the catalogue must be loaded first;
        // type 1 is index 0.
        store().setBoolForKey(QBUtilities::getCakeByIndex(cakeType - 1)->getMakeKeyName(), true);
    }

    // Returns the hall node inside the scene, or null if there is none, which the callers check
    // before using it.
    CH_CakeHallScene* openHall() {
        engine::Scene* scene = CH_CakeHallScene::scene();
        runScene(scene);
        return findNode<CH_CakeHallScene>(scene);
    }

    static engine::Texture2D* hallTexture(const std::string& file) {
        // The cache gives one texture object per file, so tests can compare pointers to learn
        // which picture a sprite shows.
        return engine::TextureCache::instance().addImage("UiHall/" + file);
    }
};

TEST_F(HallOrderTest, TheCustomerOrdersTheUnmadeCakeOfTheLevelElseOneOfTheFirstLevelMany) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> made;  // cake types made before
        std::vector<std::uint32_t> draws;  // arc4random: the customer, then the order
        int customer;  // 0-based kind
        int cakeType;
    };
    // The customer is the first draw mod 8: 13 gives kind 5, 8 gives 0. The order is a second draw
    // mod the level, plus 1: 7 mod 5 is 2, so cake 3, and 39 mod 20 is 19, so cake 20. Only the
    // level's own cake matters for that second draw; with cakes 1 to 3 made at level 5, cake 5 is
    // ordered without one.
    const Case cases[] = {
        {"level 1, first visit", 1, {}, {13}, 5, 1},
        {"level 1, cake 1 made: still cake 1, nothing drawn", 1, {1}, {2, 99}, 2, 1},
        {"level 5, cake 5 never made", 5, {1, 2, 3}, {7}, 7, 5},
        {"level 5, cake 5 made: 7 mod 5", 5, {5}, {8, 7}, 0, 3},
        {"level 5, cake 5 made: 4 mod 5", 5, {5}, {9, 4}, 1, 5},
        {"level 5, cake 5 made: 10 mod 5", 5, {5}, {9, 10}, 1, 1},
        {"level 20, cake 20 made: 39 mod 20", 20, {20}, {0, 39}, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the cakes marked as made in one case would still count in the next.
        startOver();
        setPlayer(100, c.level);
        for (int type : c.made) markMade(type);
        engine::Random::scriptArc4random(c.draws);

        CH_CakeHallScene* hall = openHall();
        ASSERT_NE(hall, nullptr);
        ASSERT_EQ(hall->getCustomerKind(), c.customer);
        ASSERT_NE(hall->getBody(), nullptr);
        // Picture files number the customers from 1, so kind 5 wears body6_11.png.
        EXPECT_EQ(hall->getBody()->getTexture(), hallTexture("body" + std::to_string(c.customer + 1) + "_11.png"));
        // Nothing is ordered, and Next is hidden, while the customer jumps in.
        EXPECT_EQ(hall->getOrder(), -1);
        EXPECT_FALSE(hall->getToolBar()->getNextItem()->isVisible());
        EXPECT_FALSE(hall->getNextHintArrow()->isVisible());
        stepSeconds(1.4);
        EXPECT_EQ(hall->getOrder(), -1);

        // Together with the 1.4 s above this brackets the arrival: no order at 1.4 s, one by 1.55
        // s.
        stepSeconds(0.15);
        EXPECT_EQ(hall->getOrder(), c.cakeType - 1);
        EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, c.cakeType);
        EXPECT_TRUE(hall->getToolBar()->getNextItem()->isVisible());
        EXPECT_TRUE(hall->getNextHintArrow()->isVisible());
        EXPECT_FLOAT_EQ(hall->getBody()->getPositionX(), 160);
        // The bubble shows the ordered cake.
        ASSERT_NE(hall->getBubble(), nullptr);
        // A single child also makes the cast of child 0 to the icon below valid.
        ASSERT_EQ(hall->getBubble()->getChildrenCount(), 1u);
        auto* icon = static_cast<engine::Sprite*>(hall->getBubble()->getChildren()[0].get());
        EXPECT_EQ(icon->getTexture(),
                  hallTexture(QBUtilities::getCakeByIndex(c.cakeType - 1)->getIconName()));
    }
}

TEST_F(HallOrderTest, RandomIntsStayWithinTheirBounds) {
    // The first call takes 13, the second 6, and the third the remaining three, since it draws
    // until a value fits.
    engine::Random::scriptArc4random({13, 6, 3, 0, 250});
    // The draw is reduced mod the upper bound plus 1: 13 mod 8 is 5.
    EXPECT_EQ(CH_CakeHallScene::createRandomInt(0, 7), 5);
    EXPECT_EQ(CH_CakeHallScene::createRandomInt(1, 6), 6);
    // 3 mod 7 is 3, below 4: drawn again, 0 is too, then 250 mod 7 = 5.
    EXPECT_EQ(CH_CakeHallScene::createRandomInt(4, 6), 5);
    // Reversed bounds give back the first one.
    EXPECT_EQ(CH_CakeHallScene::createRandomInt(5, 3), 5);
    EXPECT_EQ(CH_CakeHallScene::createRandomInt(2, 2), 2);
}

TEST_F(HallOrderTest, LockedCakesAreGreyWithTheirUnlockLevelUntilItIsReached) {
    setPlayer(0, 5);
    CH_CakeHallScene* hall = openHall();
    ASSERT_NE(hall, nullptr);
    engine::Array* icons = hall->getCakeIcons();
    ASSERT_EQ(icons->count(), 20u);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        auto* icon = static_cast<engine::Sprite*>(icons->objectAtIndex(i));
        EXPECT_EQ(icon->getParent(), hall->getShelf());
        // Five to a row, 53 points apart, with rows 47.5 points down: icon 7 has column 2 and row
        // 1, so it sits at (158, 134.5).
        EXPECT_EQ(icon->getPosition(), engine::Point(53.0f * (i % 5) + 52, 182 - 47.5f * (i / 5)));
        engine::Node* lock = icon->getChildByTag(100);
        // Cake n opens at level n. At level 5, index 4 is open and index 5 is the first locked
        // one, showing 6.
        const bool locked = i + 1 > 5;
        EXPECT_EQ(lock != nullptr, locked);
        EXPECT_EQ(icon->getColor(), locked ? (engine::Color3B{150, 150, 150}) : engine::kWhite);
        // Open cakes carry no lock, so there are no digits to read.
        if (!lock) continue;
        auto* digits = findNode<KRImageLabelSprite>(lock);
        ASSERT_NE(digits, nullptr);
        EXPECT_STREQ(digits->getText(), std::to_string(i + 1).c_str());
    }
}

TEST_F(HallOrderTest, TheLevelUpArrowShowsOnlyWhenTheNextLevelIsAffordableAfterTheFirstCake) {
    struct Case {
        const char* name;
        int coins;
        bool firstCakeDone;
        bool panelShown;
        bool arrowShown;
    };
    // The price from level 2 is 60, so 59 and 60 test both sides of the limit; 500 shows that
    // money alone does not bring the arrow before the first cake is done.
    const Case cases[] = {
        {"first cake not done", 500, false, false, false},
        {"one coin short", 59, true, true, false},
        {"just enough", 60, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(c.coins, 2, c.firstCakeDone);
        CH_CakeHallScene* hall = openHall();
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->getToolBar()->getLevelPanel()->isVisible(), c.panelShown);
        EXPECT_EQ(hall->getLevelUpHintArrow()->isVisible(), c.arrowShown);
        if (c.panelShown) {
            // Placed under the level-up button.
            engine::MenuItemImage* button = hall->getToolBar()->getLevelUpItem();
            // A node's position is in its parent's space, so the parent does the conversion to
            // world space. Only x is compared below.
            engine::Point under = button->getParent()->convertToWorldSpace(
                button->getPosition() - engine::Point(0, button->getContentSize().height / 2));
            EXPECT_NEAR(hall->getLevelUpHintArrow()->getPositionX(), under.x, 1e-3);
        }
        // A purse change made elsewhere shows at once.
        QBUtilities::setMyCoins(c.coins >= 60 ? 10 : 60);
        EXPECT_EQ(hall->getLevelUpHintArrow()->isVisible(), c.firstCakeDone && c.coins < 60);
    }
}

TEST_F(HallOrderTest, BackFromTheMiniGamesBringsNoNewCustomerAndPlacesTheArrowsAgain) {
    setPlayer(0, 1);
    engine::Random::scriptArc4random({3});
    CH_CakeHallScene* hall = openHall();
    ASSERT_NE(hall, nullptr);
    stepSeconds(2.0);
    ASSERT_EQ(hall->getOrder(), 0);
    engine::Sprite* body = hall->getBody();
    engine::Sprite* arrow = hall->getNextHintArrow();
    const engine::Point home = arrow->getPosition();
    stepSeconds(0.3);
    // Proves that the arrow has left its place, so finding it at home later means it was put back.
    ASSERT_NE(arrow->getPosition(), home);  // bobbing

    engine::Scene* hub = MiniGameMainPage::scene(4, false);
    director().pushScene(hub);
    step();
    MiniGameMainPage::pageOf(hub)->closeMainPage(nullptr);
    step();  // the hub pops 0.01 s after the press
    // Scripted before the hall comes back: a fresh customer would be kind 6, so kind 3 below shows
    // that none was drawn.
    engine::Random::scriptArc4random({6, 6});
    step();
    EXPECT_EQ(hall->getCustomerKind(), 3);
    EXPECT_EQ(hall->getBody(), body);
    EXPECT_EQ(hall->getOrder(), 0);
    EXPECT_EQ(arrow->getPosition(), home);
    // Exactly one action means that the bobbing was restarted, not stacked on the earlier one.
    EXPECT_EQ(arrow->numberOfRunningActions(), 1u);
}

// Two fingers at random over the hall, its dialogs and whatever they open: after every
// event the director has a scene and the purse has dropped only by a purchase; afterwards
// what covers the hall closes, and the hall or the shop its Next leads to is running.
TEST_F(HallOrderTest, WithTwoFingersAtRandomTheHallStillLeadsOn) {
    setPlayer(300, 3);
    runScene(CH_CakeHallScene::scene());
    // Holds a reference, so the pointer handed to closeWhatCovers stays valid even if the touches
    // make the director drop this scene.
    engine::RefPtr<engine::Scene> hall(runningScene());
    // The fixed seed makes the touches the same on each run, so a failure can be repeated.
    testing_support::RandomFingers fingers(input(), [this](int frames) { step(frames); }, 0x4A110001u);
    ASSERT_NO_FATAL_FAILURE(fingers.play(200));
    ASSERT_NO_FATAL_FAILURE(fingers.closeWhatCovers(hall.get()));
    stepSeconds(1);
    EXPECT_TRUE(running<CH_CakeHallScene>() || running<CH_PrepareMaterialScene>());
    EXPECT_EQ(director().getSceneCount(), 1u);
}

}  // namespace
