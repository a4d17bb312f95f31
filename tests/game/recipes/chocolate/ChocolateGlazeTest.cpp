// The chocolate glaze step: the pot arriving with the taste's chocolate, a touch turning it
// to -60 degrees in 0.6 s and pouring as a tilt does, the running chocolate's frames, the
// cover fully opaque when the stream and the spreading glaze go, the pot leaving, and Next
// handing cake, plate and cover to the decorate step.
#include "ChocolateFinishPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "recipes/chocolate/Choc_DecorateScene.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/common/StepTextures.h"

#include <string>

using testing_support::findByPicture;
using Stage = Choc_PourChocolateJamOnCake::Stage;

namespace {

// These tests start at the glaze step itself, without the melting before it. Times are read from
// the director's clock, so the checks hold for game time and not for the speed of the machine.
class ChocolateGlazeTest : public recipes_test::StepPlayTest {
protected:
    // The taste is set before the step is opened, since the step picks its pictures by it. The
    // result may be null, and the wait for the pot may run out without a failure here, so callers
    // check the step and, where it matters, the stage.
    Choc_PourChocolateJamOnCake* open(int taste) {
        GameSharedService::getGameInstance()->chocolateTaste = taste;
        auto* step = openStep<Choc_PourChocolateJamOnCake>(16);
        if (step) stepUntil([&] { return step->getStage() == Stage::Waiting; }, 1);
        return step;
    }
    // The cover as it shows: drawn alone into a texture of the design size.
    static int coverAlphaAt(engine::Sprite* cover, engine::Point p) {
        engine::RefPtr<engine::RenderTexture> flat(StepTextures::designTexture(engine::Size(320, 480)));
        StepTextures::drawInto(flat.get(), cover);
        return flat->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
};

TEST_F(ChocolateGlazeTest, ATouchOnThePotTurnsItInASecondHalfAndPoursUntilTheCoverIsWhole) {
    Choc_PourChocolateJamOnCake* step = open(1);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->getStage(), Stage::Waiting) << "glaze: the pot never arrived";
    KRPourOutAccelerateSprite* pot = step->getPotSprite();
    EXPECT_NEAR(pot->getPositionX(), 224, 0.01);
    EXPECT_GT(step->getTipSprite()->getOpacity(), 0);
    engine::Sprite* cover = step->getCoverSprite();
    EXPECT_EQ(cover->getOpacity(), 0);
    const engine::Point onCake(160, cover->getPositionY());

    tapNode(pot);
    const double touched = director().getTotalTime();
    ASSERT_TRUE(stepUntil([&] { return step->getStage() == Stage::Pouring; }, 1)) << "glaze: a touch did not pour";
    // The tolerance of 0.05 s leaves room for the stage change falling on a whole frame.
    EXPECT_NEAR(director().getTotalTime() - touched, 0.6, 0.05);
    EXPECT_NEAR(pot->getRotation(), -60, 0.01);
    // A little way into the pour: long enough for the tip to be gone and for the stream and the
    // glaze on the cake to show.
    stepSeconds(0.35);
    EXPECT_EQ(step->getTipSprite()->getOpacity(), 0);
    EXPECT_GT(step->getGlazeStream()->getOpacity(), 0);
    EXPECT_GT(step->getCakeGlaze()->getScale(), 0);

    // Just before the end the cover is still fading in; at the end it is whole.
    ASSERT_TRUE(stepUntil([&] { return step->getGlazeStream() == nullptr; }, 3.2));
    EXPECT_NEAR(director().getTotalTime() - touched, 0.6 + 3.0, 0.05);
    EXPECT_EQ(step->getCakeGlaze(), nullptr);
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_EQ(coverAlphaAt(cover, onCake), 255);
    EXPECT_EQ(cover->getParent(), step->getBottomLayer());

    // The pot turns back, leaves, and Next is shown.
    EXPECT_FALSE(step->getNextItem()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return step->getNextItem()->isVisible(); }, 1.2));
    // Counted from the touch: 0.6 s of turning, 3.0 s of pouring and 0.9 s for the pot to turn
    // back and leave, 4.5 s together.
    EXPECT_NEAR(director().getTotalTime() - touched, 0.6 + 3.0 + 0.9, 0.05);
    EXPECT_EQ(step->getPotSprite(), nullptr);
}

TEST_F(ChocolateGlazeTest, ATiltPoursAsATouchDoes) {
    Choc_PourChocolateJamOnCake* step = open(3);
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() == Stage::Pouring; }, 2)) << "glaze: tilting did not pour";
    // A tilted pot may stop anywhere from -62.01 to -57.99 degrees, while a touched one has to end
    // on -60 almost exactly.
    EXPECT_NEAR(step->getPotSprite()->getRotation(), -60, 2.01);
    ASSERT_TRUE(pressNext(step, 5));
    EXPECT_EQ(step->getCoverSprite()->getOpacity(), 255);
}

TEST_F(ChocolateGlazeTest, EveryTasteUsesItsOwnFourPicturesAndCover) {
    for (int taste : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(taste);
        // Each taste gets a fresh start, so no pot or cover of the previous one is left to be
        // found.
        startOver();
        Choc_PourChocolateJamOnCake* step = open(taste);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getGlazeTaste(), taste);
        KRPourOutAccelerateSprite* pot = step->getPotSprite();
        EXPECT_NE(findByPicture(pot, recipes_test::tastePicture("Chocolate/tj_jam_%d.png", taste)), nullptr);
        EXPECT_NE(findByPicture(pot, recipes_test::tastePicture("Chocolate/tj_jam_juice_%d.png", taste)), nullptr);
        EXPECT_NE(findByPicture(step->getCakeSprite(), recipes_test::tastePicture("Chocolate/tj_jam_jam_%d.png", taste)), nullptr);
        EXPECT_NE(findByPicture(step->getBottomLayer(), recipes_test::tastePicture("Chocolate/tj_jam_cover_%d.png", taste)), nullptr);
        tapNode(pot);
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == Stage::Pouring; }, 1));
        // The stream swaps between two pictures. 0.35 s into the pour it must show the second one,
        // and 0.3 s later, at 0.65 s, the first one again; other waits could land on the wrong
        // picture.
        stepSeconds(0.35);
        EXPECT_NE(findByPicture(pot, recipes_test::tastePicture("Chocolate/tj_jam_juicer_%d.png", taste)), nullptr);
        stepSeconds(0.3);
        EXPECT_NE(findByPicture(pot, recipes_test::tastePicture("Chocolate/tj_jam_juice_%d.png", taste)), nullptr);
    }
}

TEST_F(ChocolateGlazeTest, NextHandsCakePlateAndCoverToTheDecorateStep) {
    Choc_PourChocolateJamOnCake* step = open(5);
    ASSERT_NE(step, nullptr);
    // The pointers are taken before Next, and the decorate step must then hold these very sprites.
    // Equal pictures on new sprites would not pass.
    engine::Sprite* cake = step->getCakeSprite();
    engine::Sprite* plate = step->getPlateSprite();
    engine::Sprite* cover = step->getCoverSprite();
    tapNode(step->getPotSprite());
    // The limit of 6 s has to cover the whole run of about 4.5 s from the touch to Next.
    ASSERT_TRUE(pressNext(step, 6));
    auto* decorate = stepUntilRunning<Choc_DecorateScene>(2);
    ASSERT_NE(decorate, nullptr) << "glaze: Next did not lead to the decorate step";
    engine::Layer* bottom = decorate->getBottomLayer();
    EXPECT_EQ(bottom->getChildByTag(ToppingDecorateScene::kCakeTag), cake);
    EXPECT_EQ(bottom->getChildByTag(ToppingDecorateScene::kPlateTag), plate);
    EXPECT_EQ(decorate->getCoverSprite(), cover);
    EXPECT_NE(findByPicture(cover, "Chocolate/tj_jam_cover_5.png"), nullptr);
    // The spreading glaze was a child of the cake during the pour. It must be gone by now, or it
    // would travel along beneath the cover.
    EXPECT_TRUE(cake->getChildren().empty());
}

}  // namespace
