// The cake pop's mould step: a touch on the bowl gives a spoon and a ball under the finger,
// lifting it over a free cavity drops the ball there, the centre lines and a full cavity
// take none, and the fourth ball shows Next half a second later and ends the touches.
#include "PopMakingPlay.h"

#include "engine/render/Sprite.h"
#include "recipes/cakepop/NCP_BakeMaterialScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"

#include <string>

namespace {

using Stage = NCP_FillMaterialScene::Stage;

// Opens the mould step directly, without the batter step before it, and checks it through the
// scene's sprites, its stage and the sounds played. Balls are counted by picture and parent, so
// the tests see what really lies in the mould as well as what isCavityFilled() reports.
class CakePopMouldTest : public recipes_test::PopMakingMovesTest {
protected:
    // The base fixture is set up first, then the player, then the scene. The assert in here keeps
    // a test body from running with a null mould.
    void SetUp() override {
        PopMakingMovesTest::SetUp();
        setPlayer(100, 2);
        runScene(NCP_FillMaterialScene::scene(nullptr));
        mould = running<NCP_FillMaterialScene>();
        ASSERT_NE(mould, nullptr);
    }
    // Balls resting in the mould's layer.
    std::size_t ballsInMould() {
        // The ball under the finger has the same picture, so only those whose parent is the
        // mould's layer are counted.
        std::size_t n = 0;
        for (engine::Sprite* ball : testing_support::findAllByPicture(runningRoot(), "NewCakePop/mj_mft_1.png"))
            if (ball->getParent() == mould->getLayer(PopLayer::RightBottom)) ++n;
        return n;
    }
    engine::Point mouldCentre() { return worldOf(mould->getMouldSprite()); }

    NCP_FillMaterialScene* mould = nullptr;
};

TEST_F(CakePopMouldTest, TheBallIsTheFirstDesignsAndTheSpoonComesOnlyFromTheBowl) {
    EXPECT_EQ(NCP_MaterialObj::getInstance()->batterBallImage, "NewCakePop/mj_mft_1.png");
    EXPECT_NE(testing_support::findByPicture(runningRoot(), "NewCakePop/mj_pz_1.png"), nullptr);
    const engine::Point bowl = worldOf(mould->getBowlSprite());
    // The bowl answers within 0.4 of its height, measured here sideways from its centre. With a
    // height of 100 the reach would be 40: a touch 41 away gives no spoon, one 39 away does.
    const float reach = 0.4f * mould->getBowlSprite()->getContentSize().height;

    input().touchDown(bowl + engine::Point(reach + 1, 0));
    EXPECT_EQ(mould->getSpoonSprite(), nullptr);
    EXPECT_EQ(plays("drag_up.mp3"), 0);
    input().touchUp(bowl + engine::Point(reach + 1, 0));

    input().touchDown(bowl + engine::Point(reach - 1, 0));
    ASSERT_NE(mould->getSpoonSprite(), nullptr);
    EXPECT_EQ(plays("drag_up.mp3"), 1);
    EXPECT_EQ(mould->getSpoonSprite()->getAnchorPoint(), engine::Point(0.35f, 0.25f));
    EXPECT_EQ(mould->getBatterBall()->getTag(), NCP_FillMaterialScene::kBatterBallTag);
    // The ball follows the finger; let go over nothing, it is simply gone.
    input().touchMove(bowl + engine::Point(100, 60));
    EXPECT_EQ(worldOf(mould->getBatterBall()), bowl + engine::Point(100, 60));
    input().touchUp(bowl + engine::Point(100, 60));
    // Letting go must clear both the ball and the spoon, and leave nothing behind in the mould's
    // layer.
    EXPECT_EQ(mould->getBatterBall(), nullptr);
    EXPECT_EQ(mould->getBowlLayer()->getChildByTag(NCP_FillMaterialScene::kSpoonTag), nullptr);
    EXPECT_EQ(ballsInMould(), 0u);
}

TEST_F(CakePopMouldTest, ABallLandsOnlyInAFreeCavityWhoseZoneHoldsTheFinger) {
    // Offsets are shares of the mould's size, with y upwards: on a mould 200 wide and 100 high the
    // upper left row would touch 20 left of the centre and 10 above it.
    const engine::Size m = mould->getMouldSprite()->getContentSize();
    struct Row {
        const char* name;
        engine::Point offset;  // from the mould's centre
        int cavity;            // -1: none
    };
    // The rows share one mould and their order matters: "upper left again" is refused only because
    // the row before it filled that cavity. Along the width, 0.29 is still taken while 0.31 is
    // not, and 0.01 off both centre lines is already enough.
    const Row rows[] = {
        {"on the vertical centre line", {0, 0.1f * m.height}, -1},
        {"on the horizontal centre line", {-0.1f * m.width, 0}, -1},
        {"upper left", {-0.1f * m.width, 0.1f * m.height}, NCP_FillMaterialScene::UpperLeft},
        {"upper left again, now full", {-0.2f * m.width, 0.2f * m.height}, -1},
        {"beyond the zones", {-0.31f * m.width, 0.1f * m.height}, -1},
        {"lower right", {0.29f * m.width, -0.24f * m.height}, NCP_FillMaterialScene::LowerRight},
        {"upper right", {0.01f * m.width, 0.01f * m.height}, NCP_FillMaterialScene::UpperRight},
    };
    std::size_t filled = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int drops = plays("drag_down.mp3");
        spoonTo(mould, mouldCentre() + row.offset);
        // A refused ball must leave both the drop sound's count and the number of balls as they
        // were.
        if (row.cavity < 0) {
            EXPECT_EQ(plays("drag_down.mp3"), drops);
            EXPECT_EQ(ballsInMould(), filled);
            continue;
        }
        EXPECT_TRUE(mould->isCavityFilled(row.cavity));
        EXPECT_EQ(plays("drag_down.mp3"), drops + 1);
        // The ball belongs to the mould's layer as soon as the finger lifts, before it has settled
        // at its place.
        EXPECT_EQ(ballsInMould(), ++filled);
        // The ball needs time to reach its place, and the comparison below is exact, so checking
        // sooner could catch it on its way.
        stepSeconds(0.45);
        const engine::Point target = mould->cavityTarget(row.cavity);
        bool resting = false;
        for (engine::Sprite* ball : testing_support::findAllByPicture(runningRoot(), "NewCakePop/mj_mft_1.png"))
            resting |= ball->getPosition() == target;
        EXPECT_TRUE(resting);
    }
    // Three of the four cavities are full by now, which must not be enough to show Next.
    EXPECT_FALSE(mould->isCavityFilled(NCP_FillMaterialScene::LowerLeft));
    EXPECT_FALSE(mould->getNextItem()->isVisible());
}

// Covers a ball removed while another finger still holds it, where a touch kept for the removed
// sprite would be delivered to a node that is gone.
TEST_F(CakePopMouldTest, ASecondFingerOnTheBallOutlivesItsRemoval) {
    const engine::Point bowl = worldOf(mould->getBowlSprite());
    input().touchDown(bowl, 0);
    ASSERT_NE(mould->getBatterBall(), nullptr);
    step();
    // The ball takes the second finger for itself; the first lifts over a cavity.
    input().touchDown(bowl, 1);
    input().touchMove(cavityPoint(mould, 0), 0);
    input().touchUp(cavityPoint(mould, 0), 0);
    EXPECT_TRUE(mould->isCavityFilled(NCP_FillMaterialScene::UpperLeft));
    EXPECT_EQ(mould->getBatterBall(), nullptr);
    // The removed ball's finger moves on and lifts: nothing answers, nothing breaks.
    input().touchMove(cavityPoint(mould, 1), 1);
    input().touchUp(cavityPoint(mould, 1), 1);
    step();
    // The stray finger lifted over this cavity without filling it; the same cavity is then filled
    // with a new ball, which shows it was really left free.
    EXPECT_FALSE(mould->isCavityFilled(NCP_FillMaterialScene::UpperRight));
    // The step still takes a ball as before.
    spoonTo(mould, cavityPoint(mould, 1));
    EXPECT_TRUE(mould->isCavityFilled(NCP_FillMaterialScene::UpperRight));
}

TEST_F(CakePopMouldTest, TheFourthBallShowsNextHalfASecondLaterAndEndsTheTouches) {
    // The cavities are filled out of order, since only the number of full ones should matter.
    for (int cavity : {2, 1, 0}) spoonTo(mould, cavityPoint(mould, cavity));
    EXPECT_EQ(mould->getStage(), Stage::Waiting);
    spoonTo(mould, cavityPoint(mould, 3));
    // The stage changes at once with the fourth ball, while Next is still hidden.
    EXPECT_EQ(mould->getStage(), Stage::Done);
    // The two waits enclose the half second: hidden at 0.45 s, visible at 0.55 s.
    stepSeconds(0.45);
    EXPECT_FALSE(mould->getNextItem()->isVisible());
    stepSeconds(0.1);
    EXPECT_TRUE(mould->getNextItem()->isVisible());
    EXPECT_EQ(mould->getNextItem()->getPosition(), engine::Point(0.92f * 320, 0.05f * 480));

    // The bowl's centre would give a spoon in the waiting stage, so getting none shows that the
    // touches have ended.
    input().touchDown(worldOf(mould->getBowlSprite()));
    EXPECT_EQ(mould->getSpoonSprite(), nullptr);
    input().touchUp(worldOf(mould->getBowlSprite()));
    EXPECT_EQ(ballsInMould(), 4u);

    tapNode(mould->getNextItem());
    EXPECT_EQ(plays("main_button.wav"), 1);
    EXPECT_NE(stepUntilRunning<NCP_BakeMaterialScene>(2), nullptr);
}

}  // namespace
