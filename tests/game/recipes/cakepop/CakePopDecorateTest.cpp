// The cake-pop decorate step: cells 3 to 8 locked until the topping set is bought through the
// topping dialog; no touch before a pick; pastes with their tab's picture, scale and seeded
// rotation, and Undo; Next paying a reward under 30 that ends; the display scene receiving
// the pops, their holder and the toppings.
#include "PopDecoratePlay.h"

#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "recipes/cakepop/NCP_DisplayScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"

#include <vector>

namespace {

using testing_support::findByPicture;

// Plays the decorate step through its pickers, taps and buttons, and reads the outcome from the
// step's layers, the stored keys and the scene that follows.
class CakePopDecorateTest : public recipes_test::PopDecorateMovesTest {
protected:
    void SetUp() override {
        PopDecorateMovesTest::SetUp();
        // Set before the step is opened, so the step already finds this cake type when it is
        // built.
        GameSharedService::getGameInstance()->cakeType = 2;
        decorate = openStep<NCP_DecorateScene>(2);
        ASSERT_NE(decorate, nullptr);
    }
    // The tests change and read the same cake entry through this helper: its decoration key for
    // the lock, its materials for the reward.
    CH_CakeInfo* cake() { return QBUtilities::getCakeByIndex(1); }
    // Counts the particle systems that are direct children of the decor layer at this moment. A
    // burst that has removed itself no longer counts, so this is not a total.
    int bursts() {
        int n = 0;
        for (const auto& child : decorate->getDecorLayer()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++n;
        return n;
    }
    // The cache gives the same texture for the same path, so comparing pointers is enough to tell
    // which picture a sprite shows.
    bool showsPicture(engine::Sprite* sprite, const std::string& path) {
        return sprite->getTexture() == engine::TextureCache::instance().addImage(path);
    }
    // Whether each cell of the open picker of `tab` is locked.
    std::vector<bool> locks(int tab) {
        std::vector<bool> locked;
        for (int i = 0; i < 8; ++i) {
            QBMenuLockItemImage* cell = popCell(tab, i);
            if (!cell) {
                // ASSERT cannot be used in a function that returns a value. The failure is
                // recorded and the short list returned, which then also differs from the eight
                // expected entries.
                ADD_FAILURE() << "no cell " << i;
                return locked;
            }
            locked.push_back(cell->isLocked);
        }
        return locked;
    }
    // Time has to pass after the picker is removed before the next tab is opened, so the loops
    // over the tabs close each picker through here.
    void closePicker() {
        QBScrollView::removePopScrollView();
        stepSeconds(0.4);
    }

    NCP_DecorateScene* decorate = nullptr;
};

TEST_F(CakePopDecorateTest, CellsThreeToEightStayLockedUntilTheToppingSetIsBought) {
    // Indexes count from 0: cells 0 and 1 are open, 2 to 7 locked, in each of the three tabs.
    const std::vector<bool> closed = {false, false, true, true, true, true, true, true};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(openPopTab(decorate, tab));
        EXPECT_EQ(locks(tab), closed);
        ASSERT_NO_FATAL_FAILURE(closePicker());
    }
    // A locked cell offers the set; buying it opens every cell.
    setPlayer(5000, 2);
    // Index 5 is the sixth cell, one of the locked ones. It is chosen in tab 2 so that the tab
    // still being 0 afterwards shows that the pick was not taken.
    ASSERT_NO_FATAL_FAILURE(pickPopTopping(decorate, 2, 5));
    auto* offer = running<CH_GetAllToppingDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(decorate->getToppingTab(), 0) << "a locked cell picks nothing";
    offer->clickGetCoins(nullptr);
    stepSeconds(0.5);
    // The purchase is stored under the cake's own decoration key. The pickers opened below must
    // show it in all three tabs, not just in the one where the locked cell was pressed.
    EXPECT_TRUE(store().getBoolForKey(cake()->getDecorationKeyName().c_str(), false));
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(openPopTab(decorate, tab));
        EXPECT_EQ(locks(tab), std::vector<bool>(8, false));
        ASSERT_NO_FATAL_FAILURE(closePicker());
    }
}

TEST_F(CakePopDecorateTest, NoTouchCountsBeforeAPickAndALockedPickPastesNothing) {
    input().tap({160, 220});
    EXPECT_EQ(plays("paste.mp3"), 0);
    EXPECT_EQ(bursts(), 0);

    // Even a locked pick turns the touches on. The two taps at the same point, one before and one
    // after it, differ in nothing else.
    ASSERT_NO_FATAL_FAILURE(pickPopTopping(decorate, 0, 4));
    auto* offer = running<CH_GetAllToppingDialog>();
    ASSERT_NE(offer, nullptr);
    offer->clickClose();
    stepSeconds(0.5);
    // The touches are on now: a touch sounds and bursts, but there is nothing to paste.
    input().tap({160, 220});
    EXPECT_EQ(plays("paste.mp3"), 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(decorate->getPastedToppings().empty());
    EXPECT_FALSE(decorate->getUndoItem()->isVisible());
    stepSeconds(3);
    EXPECT_EQ(bursts(), 0) << "the burst removes itself";

    // Undo with nothing pasted only clicks.
    const int clicks = plays("sub_button.wav");
    // Called directly because the Undo button is hidden while nothing is pasted, so there is
    // nothing to tap.
    decorate->Undo(nullptr);
    EXPECT_EQ(plays("sub_button.wav"), clicks + 1);
    EXPECT_TRUE(decorate->getPastedToppings().empty());
}

TEST_F(CakePopDecorateTest, PastesKeepTheirTabsLookAndUndoTakesTheLastOff) {
    // One row for each tab: what is picked, where it is tapped, and the look the pasted sprite
    // must have.
    struct Paste {
        int tab, cell;
        engine::Point at;
        const char* picture;
        float scale, rotation;
    };
    // The random source is scripted for all three rows, yet a rotation is expected in the last one
    // alone. The zeros show that tabs 0 and 1 do not turn their toppings, and 0.6 that tab 1 alone
    // shrinks them.
    const Paste pastes[] = {
        {0, 1, {100, 230}, "NewCakePop/zl_gx_gx_2.png", 1.0f, 0},
        {1, 0, {200, 240}, "NewCakePop/zl_ft_ft_1.png", 0.6f, 0},
        {2, 1, {20, 400}, "NewCakePop/zl_sg_sg_2.png", 1.0f, 280},  // anywhere on the screen
    };
    for (const Paste& p : pastes) {
        ASSERT_NO_FATAL_FAILURE(pickPopTopping(decorate, p.tab, p.cell));
        // The seeded source, whoever else draws from it: 1000 % 360 = 280 degrees.
        engine::Random::scriptLrand48(std::vector<long>(32, 1000));
        input().tap(p.at);
    }
    // A reference, not a copy: the sizes checked after each Undo below are read from the step's
    // live list.
    const auto& pasted = decorate->getPastedToppings();
    ASSERT_EQ(pasted.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* topping = pasted[i].get();
        EXPECT_TRUE(showsPicture(topping, pastes[i].picture));
        EXPECT_FLOAT_EQ(topping->getScale(), pastes[i].scale);
        EXPECT_FLOAT_EQ(topping->getRotation(), pastes[i].rotation);
        EXPECT_EQ(topping->getPosition(), pastes[i].at);
        EXPECT_EQ(topping->getParent(), decorate->getToppingLayer());
    }
    // The shared object holds the last picked picture by its bare file name, without the folder.
    EXPECT_EQ(NCP_MaterialObj::getInstance()->toppingImage, "zl_sg_sg_2.png");
    EXPECT_TRUE(decorate->getUndoItem()->isVisible());

    // A touch on a button is the button's: Undo takes the last paste off, not a new one on.
    for (std::size_t left : {2u, 1u, 0u}) {
        tapNode(decorate->getUndoItem());
        ASSERT_EQ(pasted.size(), left);
        EXPECT_EQ(decorate->getToppingLayer()->getChildrenCount(), left);
    }
    EXPECT_FALSE(decorate->getUndoItem()->isVisible());
}

TEST_F(CakePopDecorateTest, ASmallRewardEndsAndTheDisplayGetsPopsHolderAndToppings) {
    // With a single material left on the cake the reward falls between 1 and 29. The two asserts
    // guard this, since the test is about a reward under 30.
    engine::RefPtr<engine::Array> kept(engine::Array::create());
    kept->addObject(cake()->materials->objectAtIndex(0));
    cake()->materials = kept;
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(1);
    ASSERT_GT(reward, 0);
    ASSERT_LT(reward, 30);
    ASSERT_NO_FATAL_FAILURE(pickPopTopping(decorate, 0, 0));
    // 0.46 * 480 = 220.8, so this tap is what the pixel at (120, 221) is read for at the end.
    const engine::Point onPops(120, 0.46f * 480);
    input().tap(onPops);

    tapNode(decorate->getNextItem());
    // The second tap must be ignored. Were the reward counted twice, the target would be 100 + 2 *
    // reward.
    tapNode(decorate->getNextItem());
    EXPECT_EQ(decorate->getStage(), NCP_DecorateScene::Stage::Rewarding);
    EXPECT_FALSE(decorate->getTabItem(0)->isEnabled());
    EXPECT_FALSE(decorate->isTouchEnabled());
    EXPECT_EQ(decorate->getTargetCoins(), 100 + reward);
    // The wait is bounded, so a reward that never finishes fails after five seconds instead of
    // hanging the run.
    ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == NCP_DecorateScene::Stage::Finished; }, 5))
        << "the reward wait did not end";
    EXPECT_EQ(coins(), 100 + reward);
    stepSeconds(0.3);
    EXPECT_EQ(decorate->getFinishDialog()->panelSprite->getOpacity(), 255);
    EXPECT_FLOAT_EQ(decorate->getFinishDialog()->panelSprite->getScale(), 1.0f);

    // Taken before the dialog is confirmed, because the step is replaced after that. The two
    // sprites live on as children of the display's content.
    engine::Sprite* pops = decorate->getPopsSprite();
    engine::Sprite* holder = decorate->getHolderSprite();
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate->getFinishDialog()));
    auto* display = stepUntilRunning<NCP_DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(pops->getParent(), display->getContentNode());
    EXPECT_EQ(holder->getParent(), display->getContentNode());
    EXPECT_EQ(holder->getPosition(), engine::Point(160, 0.26f * 480));
    EXPECT_TRUE(holder->isVisible());
    // The pops are hidden because they are now drawn in the eating texture, while the holder stays
    // a visible sprite at 0.26 * 480 = 124.8.
    EXPECT_FALSE(pops->isVisible());
    const engine::Color4B topping = display->getEatTexture()->getTexture()->getSurface().pixel(120, 221);
    EXPECT_EQ(topping.a, 255);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

}  // namespace
