// The cake-pop dip: the timeline of the four moves (positions, the sauce's front, the
// sounds, the coated picture in the old rectangle), Next only after it, and Next once.
#include "PopDecoratePlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"

#include <cmath>

namespace {

class CakePopDipTest : public recipes_test::StepPlayTest {
protected:
    void SetUp() override {
        StepPlayTest::SetUp();
        dip = openStep<NCP_DipSauceScene>(2);
        ASSERT_NE(dip, nullptr);
    }
    void until(double t) {
        stepSeconds(t - elapsed);
        elapsed = t;
    }
    bool showsPicture(engine::Sprite* sprite, const char* path) {
        return sprite->getTexture() == engine::TextureCache::instance().addImage(path);
    }

    NCP_DipSauceScene* dip = nullptr;
    double elapsed = 0;
};

TEST_F(CakePopDipTest, TheDipRunsItsTimelineAndEndsWhereItStartedCoated) {
    engine::Sprite* pop = dip->getPopSprite();
    engine::Sprite* holder = dip->getHolderSprite();
    EXPECT_TRUE(showsPicture(pop, "NewCakePop/frjl_mft_1.png"));
    EXPECT_TRUE(showsPicture(dip->getSauceBack(), "NewCakePop/frjl_qkl_6.png"));
    EXPECT_TRUE(showsPicture(dip->getSauceFront(), "NewCakePop/frjl_qkl_7.png"));
    const engine::Rect rect = pop->getTextureRect();
    struct Checkpoint {
        double t;
        float pop, holder;  // heights in points, at x 160
        bool front, coated, next;
    };
    const Checkpoint checkpoints[] = {
        {0.9, 288, 336, false, false, false},
        {1.8, 206.4f, 254.4f, true, false, false},  // down to the bowl; the front shows
        {2.5, 124.8f, 172.8f, true, true, false},   // dipped; coming out coated
        {3.2, 206.4f, 254.4f, false, true, false},  // out of the sauce
        {3.97, 288, 336, false, true, false},
        {4.1, 288, 336, false, true, true},
    };
    for (const Checkpoint& c : checkpoints) {
        SCOPED_TRACE(c.t);
        until(c.t);
        // Each move ends as the next begins: a few frames of either are allowed.
        EXPECT_NEAR(pop->getPosition().y, c.pop, 8);
        EXPECT_NEAR(holder->getPosition().y, c.holder, 8);
        EXPECT_EQ(pop->getPosition().x, 160);
        EXPECT_EQ(holder->getPosition().x, 160);
        EXPECT_EQ(dip->getSauceFront()->isVisible(), c.front);
        EXPECT_EQ(showsPicture(pop, "NewCakePop/frjl_frjl_1_1.png"), c.coated);
        EXPECT_EQ(dip->getNextItem()->isVisible(), c.next);
    }
    EXPECT_EQ(pop->getPosition(), engine::Point(160, 288));
    EXPECT_EQ(holder->getPosition(), engine::Point(160, 336));
    // The coated picture is larger, but shows in the uncoated one's rectangle.
    EXPECT_EQ(pop->getTextureRect(), rect);
    const std::vector<double> splashes = playTimes("drag_up.mp3");
    ASSERT_EQ(splashes.size(), 2u);
    EXPECT_NEAR(splashes[0], 1.8, 0.05);
    EXPECT_NEAR(splashes[1], 3.2, 0.05);
}

TEST_F(CakePopDipTest, NextLeadsToTheDecorateStepOnce) {
    until(4.1);
    const engine::Point next = centreOf(dip->getNextItem());
    input().tap(next);
    input().tap(next);
    EXPECT_EQ(plays("main_button.wav"), 1);
    EXPECT_NE(stepUntilRunning<NCP_DecorateScene>(2), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

}  // namespace
