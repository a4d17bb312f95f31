// The oven steps of the cheesecake (and fruit cakes) and of the cupcake: a release short of
// the knob's end starts nothing; a full turn bakes, Next shows when the knob is back, before
// the cross-fade ends; pictures by cake type; the bar's gift button against the left edge.
#include "../common/StepPlay.h"

#include "engine/audio/SoundCall.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"

#include <string>

using Stage = OvenStep::Stage;

namespace {

// Each test builds its scene through the scene's own scene() factory, fetches it with
// running<T>(), turns the knob through the inherited turnKnob and moves the clock on by fixed
// amounts, so the order of the steps and the running total of seconds are part of what is checked.
// The scenes read the cake type and the cup indices from the shared game service, which a test
// therefore fills in before it calls scene().
class OvenStepTest : public recipes_test::StepPlayTest {
protected:
    // Textures are compared by pointer, which relies on the cache handing out one texture per
    // path. The check that the sprite has a texture comes first, so a bare sprite can't match a
    // picture that failed to load through two null pointers.
    static bool shows(engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == engine::TextureCache::instance().addImage(picture.c_str());
    }
    // The turn runs from -80 to 30, past the knob's end; the first test stops at 0, which is short
    // of it.
    void fullTurn(OvenStep* oven) { turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30); }
    // The ASSERT here returns from this helper only, so the calling test runs on after a missing
    // gift button.
    void expectGiftAgainstTheLeftEdge(OvenStep* oven) {
        engine::MenuItemImage* gift = oven->getTopToolBar()->getGiftItem();
        ASSERT_NE(gift, nullptr);
        // The position belongs to the menu that holds the button. With the menu half a button's
        // width from x = 0, a centred button touches the left edge: a button 40 wide puts the menu
        // at x = 20. The height is 0.11 * 480 = 52.8.
        EXPECT_EQ(gift->getParent()->getPosition(),
                  engine::Point(gift->getContentSize().width / 2, 0.11f * 480));
    }
};

TEST_F(OvenStepTest, ReleaseShortOfTheEndStartsNothing) {
    runScene(CK_BakeCakeScene::scene());
    auto* oven = running<CK_BakeCakeScene>();
    ASSERT_NE(oven, nullptr);
    turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 0);
    // Four seconds is longer than the 3.8 s after which the next test finds a bake complete, so a
    // bake started by mistake would show in the checks below.
    stepSeconds(4);
    EXPECT_EQ(oven->getStage(), Stage::Waiting);
    EXPECT_FALSE(oven->getNextItem()->isVisible());
    EXPECT_FALSE(oven->getBakedCakeSprite()->isVisible());
    EXPECT_EQ(oven->getTipBubble()->getOpacity(), 255);  // shown at once, still there
}

TEST_F(OvenStepTest, FullTurnShowsNextWhenTheKnobIsBackBeforeTheCrossFadeEnds) {
    runScene(CK_BakeCakeScene::scene());
    auto* oven = running<CK_BakeCakeScene>();
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven->getTopToolBar()->getZOrder(), 5);
    expectGiftAgainstTheLeftEdge(oven);
    EXPECT_EQ(oven->getOvenSwitch()->getPosition(), engine::Point(160, 0.56f * 480));
    EXPECT_EQ(oven->getTipBubble()->getPosition(), engine::Point(160, 0.72f * 480));

    fullTurn(oven);
    step();
    EXPECT_EQ(oven->getStage(), Stage::Baking);
    EXPECT_TRUE(oven->getBakedCakeSprite()->isVisible());
    // The checks at 2.2 s and 2.3 s bracket the moment Next appears, so a change of more than a
    // tenth of a second in the bake's timing fails one of them.
    stepSeconds(2.2);
    EXPECT_FALSE(oven->getNextItem()->isVisible());
    stepSeconds(0.1);  // 2.3 s
    EXPECT_TRUE(oven->getNextItem()->isVisible());
    EXPECT_EQ(oven->getStage(), Stage::Done);
    // At 2.3 s the baked cake is only partly opaque and the raw one not yet gone, which proves
    // that Next doesn't wait for the fade.
    const int midFade = oven->getBakedCakeSprite()->getOpacity();
    EXPECT_GT(midFade, 100);
    EXPECT_LT(midFade, 255);
    EXPECT_GT(oven->getRawCakeSprite()->getOpacity(), 0);
    stepSeconds(1.5);  // 3.8 s
    EXPECT_EQ(oven->getBakedCakeSprite()->getOpacity(), 255);
    EXPECT_EQ(oven->getRawCakeSprite()->getOpacity(), 0);

    // Next hangs on the right edge; it leads to the decorate step.
    engine::MenuItemImage* next = oven->getNextItem();
    // With the anchor at the right middle, x = 320 is the button's right edge, whatever the width
    // of its picture.
    EXPECT_EQ(next->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(next->getPosition(), engine::Point(320, 0.81f * 480));
    ASSERT_TRUE(pressNext(oven));
    EXPECT_NE(stepUntilRunning<CK_OrnamentCakeScene>(1.5), nullptr);
}

TEST_F(OvenStepTest, PressingNextAtOnceLeavesWithTheCrossFadeUnfinished) {
    runScene(CK_BakeCakeScene::scene());
    auto* oven = running<CK_BakeCakeScene>();
    fullTurn(oven);
    ASSERT_TRUE(pressNext(oven, 3));
    EXPECT_LT(oven->getBakedCakeSprite()->getOpacity(), 255);
    EXPECT_NE(stepUntilRunning<CK_OrnamentCakeScene>(1.5), nullptr);
    // The button's click may still be sounding when the next scene is up, so both an empty list
    // and one headed by the click are accepted.
    EXPECT_TRUE(sound().activeEffects().empty() ||
                sound().effectFile(sound().activeEffects().front()) == "sub_button.wav");
}

TEST_F(OvenStepTest, LeavingMidBakeStopsTheTicking) {
    runScene(CK_BakeCakeScene::scene());
    auto* oven = running<CK_BakeCakeScene>();
    fullTurn(oven);
    stepSeconds(1);
    // Counts the recorded calls that started a tick, not the ticks sounding now, so the number can
    // only grow and two readings show whether any were added.
    auto ticks = [&] {
        int n = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == "time_count.mp3") ++n;
        return n;
    };
    // Without a tick before leaving, the equal counts at the end would prove nothing.
    ASSERT_GT(ticks(), 0);
    director().replaceScene(engine::Scene::create());
    step();
    // The count is taken one step after the replacement, so a tick started in that step isn't held
    // against the scene.
    const int before = ticks();
    stepSeconds(3);
    EXPECT_EQ(ticks(), before);
}

TEST_F(OvenStepTest, CakePicturesFollowTheCakeTypeWithTheCheesecakeForEveryOther) {
    struct Row {
        int cakeType;
        const char* raw;
        const char* baked;
    };
    // Types 1 and 12 to 15 have rows of their own; 2 and 0 stand for the types without pictures
    // here and fall back to those of type 1.
    const Row rows[] = {
        {1, "kx_yw", "kx_yw1"},   {12, "kx_cm", "kx_cm1"}, {13, "kx_jz", "kx_jz1"},
        {14, "kx_lc", "kx_lc1"},  {15, "kx_mgg", "kx_mgg1"}, {2, "kx_yw", "kx_yw1"},
        {0, "kx_yw", "kx_yw1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cakeType);
        startOver();
        GameSharedService::getGameInstance()->cakeType = row.cakeType;
        runScene(CK_BakeCakeScene::scene());
        auto* oven = running<CK_BakeCakeScene>();
        ASSERT_NE(oven, nullptr);
        EXPECT_TRUE(shows(oven->getRawCakeSprite(), std::string("CheeseCake/") + row.raw + ".png"));
        EXPECT_TRUE(shows(oven->getBakedCakeSprite(), std::string("CheeseCake/") + row.baked + ".png"));
        EXPECT_EQ(oven->getRawCakeSprite()->getPosition(), engine::Point(160, 0.12f * 480));
    }
}

TEST_F(OvenStepTest, CupcakeOvenBakesTheTwoChosenCupsAndLeadsToItsDecorateStep) {
    GameSharedService* game = GameSharedService::getGameInstance();
    game->cakeType = 3;
    // The indices count from 0 and the picture numbers from 1: index 2 shows picture 3 and index 6
    // picture 7.
    game->firstCupIndex = 2;
    game->secondCupIndex = 6;
    runScene(CUPC_BakeCupcakeScene::scene());
    auto* oven = running<CUPC_BakeCupcakeScene>();
    ASSERT_NE(oven, nullptr);
    expectGiftAgainstTheLeftEdge(oven);
    EXPECT_TRUE(shows(oven->getFirstCup(), "CupCake/zl_ducp_ducp_3.png"));
    EXPECT_TRUE(shows(oven->getSecondCup(), "CupCake/zl_ducp_ducp_7.png"));
    EXPECT_LT(oven->getFirstCup()->getPositionX(), oven->getSecondCup()->getPositionX());
    EXPECT_EQ(oven->getOvenSwitch()->getPosition(), engine::Point(160, 0.61f * 480));
    EXPECT_EQ(oven->getTipBubble()->getParent(), oven->getMainLayer());
    // The button layer is added last, after the tool bar, at z 0.
    EXPECT_EQ(oven->getButtonLayer()->getZOrder(), 0);
    EXPECT_GT(oven->getButtonLayer()->getOrderOfArrival(), oven->getTopToolBar()->getOrderOfArrival());

    fullTurn(oven);
    stepSeconds(2.3);
    EXPECT_TRUE(oven->getNextItem()->isVisible());
    EXPECT_LT(oven->getFirstBakedSprite()->getOpacity(), 255);
    // This makes 3.1 s since the turn, by which time both cups must be fully baked.
    stepSeconds(0.8);
    EXPECT_EQ(oven->getFirstBakedSprite()->getOpacity(), 255);
    EXPECT_EQ(oven->getSecondBakedSprite()->getOpacity(), 255);
    ASSERT_TRUE(pressNext(oven));
    EXPECT_NE(stepUntilRunning<CUPC_OrnamentCakeScene>(1.5), nullptr);
}

}  // namespace
