// The ice-cream filling step, entered as the oven leaves it: the scoop's reach at its
// boundary, one ball only, the drop from anywhere, the spreader inert until it has arrived,
// stamps erasing the cover (on its pixels), the 2 s finish after the first pick-up, the
// snap-back, the flavour's pictures and the move to the freezer.
#include "../common/StepPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBMenuLockItemImage.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"

#include <cmath>
#include <string>
#include <vector>

using Stage = IC_FillingIceCreamScene::Stage;

namespace {

// Drags the scoop and then the spreader through the filling step and checks stages, positions,
// pictures and the cover's pixels. The stages run in a fixed order: the scoop takes a ball near
// the tub, letting go drops it, the spreader comes in with it, and the first pick-up of the
// spreader starts the finish that ends in Next. The helpers follow that order, scoopAndDrop
// building on moveTipBesideTheTub, and tests that need the spreader must call it first.
class IceCreamFillingTest : public recipes_test::StepPlayTest {
protected:
    void open(int cakeType = 8, int presetTaste = 1) {
        GameSharedService* game = GameSharedService::getGameInstance();
        // Cake type and taste are set before the scene is built, because the flavour's pictures
        // are checked straight after opening.
        game->cakeType = cakeType;
        game->presetTaste = presetTaste;
        runScene(IC_FillingIceCreamScene::scene());
        filling = running<IC_FillingIceCreamScene>();
        ASSERT_NE(filling, nullptr);
        tub = filling->getTubFront()->getPosition();
    }
    // The scoop grabbed and moved so that its tip ends `distance` points right of the tub.
    void moveTipBesideTheTub(float distance) {
        grab(filling->getScoopSprite());
        const engine::Point tip = filling->scoopTip();
        moveFingerTo(finger + (engine::Point(tub.x + distance, tub.y) - tip), 1);
    }
    // Scooped, let go anywhere, and waited until the spreader carries the ball.
    void scoopAndDrop() {
        moveTipBesideTheTub(0);
        release();
        // The ball is on the spreader only from the Spreading stage on; grabbing earlier has no
        // effect.
        ASSERT_TRUE(stepUntil([&] { return filling->getStage() == Stage::Spreading; }, 2))
            << "the spreader never arrived";
    }
    int coverAlpha(engine::Point at) {
        return filling->getCoverTexture()->pixelAt(static_cast<int>(at.x), static_cast<int>(at.y)).a;
    }
    // The texture cache returns the same object for a picture already loaded, so comparing
    // pointers tells which picture a sprite shows. A missing sprite or texture counts as not
    // showing it.
    static bool shows(engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == engine::TextureCache::instance().addImage(picture.c_str());
    }

    IC_FillingIceCreamScene* filling = nullptr;
    engine::Point tub;
};

TEST_F(IceCreamFillingTest, TheScoopScoopsWithinSixtyPointsOfTheTubAndNotBeyond) {
    struct Case {
        float distance;
        bool scoops;
    };
    // The first two cases lie 0.4 points either side of the 60-point reach; the exact limit is
    // left untested because the tip's position is a rounded float.
    for (const Case c : {Case{60.4f, false}, Case{59.6f, true}, Case{0, true}}) {
        SCOPED_TRACE(c.distance);
        startOver();
        open();
        moveTipBesideTheTub(c.distance);
        // Makes sure the tip really is where the case wants it, or a wrong drag could pass for a
        // wrong reach.
        EXPECT_NEAR(std::hypot(filling->scoopTip().x - tub.x, filling->scoopTip().y - tub.y), c.distance, 0.01);
        EXPECT_EQ(filling->isScooped(), c.scoops);
        EXPECT_EQ(filling->getIceCreamBall() != nullptr, c.scoops);
        release();
    }
}

TEST_F(IceCreamFillingTest, AScoopLetGoShortOfTheTubStaysAndCanBeDraggedAgain) {
    open();
    moveTipBesideTheTub(100);
    release();
    const engine::Point left = filling->getScoopSprite()->getPosition();
    // Longer than a drop and the spreader's arrival take, so a drop started by mistake would have
    // changed the stage or moved the spreader by now.
    stepSeconds(1.5);
    EXPECT_EQ(filling->getScoopSprite()->getPosition(), left);
    EXPECT_EQ(filling->getStage(), Stage::ScoopWaiting);
    // This is (464, 633.6), beyond the right and top edges of the 320 x 480 design area: the
    // spreader still waits off screen.
    EXPECT_EQ(filling->getSpreaderSprite()->getPosition(), engine::Point(1.45f * 320, 1.32f * 480));
    moveTipBesideTheTub(10);
    EXPECT_TRUE(filling->isScooped());
    release();
}

TEST_F(IceCreamFillingTest, ScoopingHappensOnceAndTheBallFadesInTurning) {
    open();
    moveTipBesideTheTub(0);
    KRTouchableSprite* ball = filling->getIceCreamBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getParent(), filling->getScoopSprite());
    const engine::Size scoop = filling->getScoopSprite()->getContentSize();
    EXPECT_EQ(ball->getPosition(), engine::Point(0.215f * scoop.width, 0.5f * scoop.height));
    // Eighty points exceed the reach of sixty, so the tip truly leaves the tub and enters it
    // again; the same ball and a single child show that no second scoop was made.
    moveFingerTo(finger + engine::Point(80, 0), 4);
    moveFingerTo(finger + engine::Point(-80, 0), 4);  // over the tub again
    EXPECT_EQ(filling->getIceCreamBall(), ball);
    EXPECT_EQ(filling->getScoopSprite()->getChildrenCount(), 1u);
    stepSeconds(1.05);
    EXPECT_EQ(ball->getOpacity(), 255);
    EXPECT_NEAR(ball->getRotation(), 30, 0.01);
    release();
}

TEST_F(IceCreamFillingTest, LettingGoAnywhereDropsTheBallAndTheSpreaderBringsItOnToTheCake) {
    open();
    moveTipBesideTheTub(0);
    moveFingerTo(engine::Point(300, 450));  // far from the cake
    release();
    KRTouchableSprite* ball = filling->getIceCreamBall();
    EXPECT_EQ(filling->getStage(), Stage::Dropping);
    EXPECT_EQ(ball->getParent(), filling->getMainLayer());
    // The ball goes to a fixed place over the cake, although the finger let go at (300, 450).
    EXPECT_EQ(ball->getPosition(), engine::Point(160, 0.37f * 480));
    EXPECT_EQ(ball->getZOrder(), 11);
    // The spreader cannot be taken while it comes in.
    stepSeconds(0.8);
    // The spreader is moving, so the point to tap is worked out from its present place, 10 points
    // inside its corner. The spread still pending afterwards shows that the tap did not pick it
    // up.
    input().tap(filling->getSpreaderSprite()->convertToWorldSpace(engine::Point(10, 10)));
    EXPECT_TRUE(filling->isSpreadPending());
    // Just over one second in all since the release, by when the scoop has gone off to the right
    // and the ball has changed parent to the spreader.
    stepSeconds(0.25);
    EXPECT_EQ(filling->getScoopSprite()->getPosition(), engine::Point(1.5f * 320, 0.4f * 480));
    EXPECT_EQ(filling->getStage(), Stage::Spreading);
    EXPECT_EQ(filling->getSpreaderSprite()->getPosition(), engine::Point(0.45f * 320, 0.32f * 480));
    EXPECT_EQ(ball->getParent(), filling->getSpreaderSprite());
    EXPECT_EQ(ball->getZOrder(), -1);
    EXPECT_EQ(ball->getAnchorPoint(), engine::Point(1, 1));
    EXPECT_FALSE(ball->getTouchEnabled());
}

TEST_F(IceCreamFillingTest, RubbingErasesTheCoverWhereTheStampsLand) {
    open();
    scoopAndDrop();
    KRTouchableSprite* spreader = filling->getSpreaderSprite();
    const engine::Point rest = spreader->getPosition();
    const engine::Point farOnThePlate(40, 0.193f * 480);
    // About 45 points from the rest position, far enough that the stamp made at the pick-up leaves
    // it covered, so only the drag can clear it.
    const engine::Point rubbed = rest + engine::Point(40, -20);
    EXPECT_EQ(coverAlpha(rest), 255);
    EXPECT_EQ(coverAlpha(rubbed), 255);
    EXPECT_EQ(coverAlpha(farOnThePlate), 255);

    grab(spreader);
    EXPECT_EQ(coverAlpha(rest), 0);  // the pick-up's stamp
    EXPECT_EQ(coverAlpha(rubbed), 255);
    moveFingerTo(finger + (rubbed - rest), 4);
    EXPECT_EQ(spreader->getPosition(), rubbed);
    EXPECT_EQ(coverAlpha(rubbed), 0);
    EXPECT_EQ(coverAlpha(farOnThePlate), 255);
    release();
    // Checked without stepping time, so the return cannot be an animation.
    EXPECT_EQ(spreader->getPosition(), rest);  // snapped back at once
}

TEST_F(IceCreamFillingTest, TheFirstPickUpEndsTheStepTwoSecondsLaterHoweverLittleIsRubbed) {
    open();
    scoopAndDrop();
    KRTouchableSprite* spreader = filling->getSpreaderSprite();
    grab(spreader);
    release();
    EXPECT_EQ(filling->getStage(), Stage::Finishing);
    EXPECT_FALSE(filling->isSpreadPending());
    // Still short of 2 s: the overlay is not yet fully opaque and Next stays hidden.
    stepSeconds(1.95);
    EXPECT_FALSE(filling->getNextItem()->isVisible());
    EXPECT_LT(filling->getFilledCakeOverlay()->getOpacity(), 255);
    // A second pick-up during the finish rubs but starts nothing new.
    grab(spreader);
    release();
    stepSeconds(0.1);
    EXPECT_EQ(filling->getStage(), Stage::Done);
    EXPECT_TRUE(filling->getNextItem()->isVisible());
    EXPECT_EQ(filling->getFilledCakeOverlay()->getOpacity(), 255);
    EXPECT_EQ(filling->getIceCreamBall()->getScale(), 0);
    EXPECT_EQ(filling->getNextItem()->getPosition(), engine::Point(0.82f * 320, 0.06f * 480));

    ASSERT_TRUE(pressNext(filling));
    step();
    // During the change the transition is itself the running scene, so its type can be read here;
    // the freezer becomes the running scene only once it is over.
    EXPECT_NE(dynamic_cast<engine::TransitionMoveIn*>(runningScene()), nullptr);
    EXPECT_NE(stepUntilRunning<IC_ColdstoreScene>(1.5), nullptr);
}

TEST_F(IceCreamFillingTest, TheFlavourPicturesFollowThePresetTaste) {
    struct Row {
        int cakeType, presetTaste, number;
    };
    for (const Row row : {Row{8, 1, 1}, Row{9, 2, 2}, Row{10, 3, 3}, Row{11, 6, 6}}) {
        SCOPED_TRACE(row.cakeType);
        startOver();
        open(row.cakeType, row.presetTaste);
        // The preset taste counts from 1 and the stored index from 0, while the pictures use the
        // former: taste 6 gives index 5 and the pictures ending in 6.
        EXPECT_EQ(GameSharedService::getGameInstance()->iceCreamTasteIndex, row.presetTaste - 1);
        const std::string n = std::to_string(row.number);
        EXPECT_TRUE(shows(filling->getTubIceCream(), "IceCreamCake/bjl_ys_" + n + ".png"));
        EXPECT_TRUE(shows(filling->getFilledCake(), "IceCreamCake/bjl_bjl_" + n + ".png"));
        EXPECT_TRUE(shows(filling->getFilledCakeOverlay(), "IceCreamCake/bjl_bjl_" + n + ".png"));
        // The ball does not exist until it is scooped, so its picture is checked last.
        moveTipBesideTheTub(0);
        EXPECT_TRUE(shows(filling->getIceCreamBall(), "IceCreamCake/bjl_bjlq_" + n + ".png"));
        release();
    }
}

TEST_F(IceCreamFillingTest, TheFlavourChooserNoScreenOpensSwapsTheFlavourBeforeScooping) {
    open(8, 1);
    EXPECT_EQ(testing_support::findByTag(runningRoot(), IC_FillingIceCreamScene::kFlavourTabTag), nullptr);
    // The screen does not build the chooser by itself, as the missing tab above shows, so the test
    // calls for it directly.
    filling->createTopToolMenuItems();
    engine::Node* tab = testing_support::findByTag(runningRoot(), IC_FillingIceCreamScene::kFlavourTabTag);
    ASSERT_NE(tab, nullptr);
    tapNode(tab);
    stepSeconds(0.4);  // the cells grow in
    std::vector<QBMenuLockItemImage*> cells;
    for (int n = 1; n <= IC_FillingIceCreamScene::kFlavourCount; ++n) {
        // The cells are tagged from 1, so tag n is flavour n and sits at index n - 1 in the list.
        auto* cell = dynamic_cast<QBMenuLockItemImage*>(testing_support::findByTag(runningRoot(), n));
        ASSERT_NE(cell, nullptr) << n;
        EXPECT_FALSE(cell->isLocked);
        cells.push_back(cell);
    }
    // Four to a row.
    EXPECT_FLOAT_EQ(centreOf(cells[0]).y, centreOf(cells[3]).y);
    // The y axis points up, so the fifth cell, which opens the second row, has the smaller y.
    EXPECT_GT(centreOf(cells[0]).y, centreOf(cells[4]).y);

    // Index 6 holds the cell tagged 7, hence taste index 6 but picture number 7 below.
    tapNode(cells[6]);  // flavour 7
    stepSeconds(0.4);
    EXPECT_EQ(GameSharedService::getGameInstance()->iceCreamTasteIndex, 6);
    EXPECT_EQ(filling->getPictureNumber(), 7);
    EXPECT_TRUE(shows(filling->getTubIceCream(), "IceCreamCake/bjl_ys_7.png"));
    EXPECT_TRUE(shows(filling->getFilledCake(), "IceCreamCake/bjl_bjl_7.png"));
    EXPECT_TRUE(shows(filling->getFilledCakeOverlay(), "IceCreamCake/bjl_bjl_7.png"));
    moveTipBesideTheTub(0);
    EXPECT_TRUE(shows(filling->getIceCreamBall(), "IceCreamCake/bjl_bjlq_7.png"));
    release();

    // Once a ball is scooped the tab opens nothing: that ball keeps its flavour.
    tapNode(tab);
    stepSeconds(0.4);
    // Tag 1 belongs to the first cell, so finding nothing there means that the chooser stayed
    // shut.
    EXPECT_EQ(testing_support::findByTag(runningRoot(), 1), nullptr);
    EXPECT_EQ(filling->getPictureNumber(), 7);
}

}  // namespace
