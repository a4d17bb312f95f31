// The brownie line's slicing: the knife held on the current line and within the brownie, the
// points where each cut completes, the erased pixels of a cut (none for a move of a point or
// less), the copy made whole again after the second and third cuts, the fixed order, the cut
// colour and picture by taste, and Next after the fourth cut.
#include "BrowniePlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "foundation/KRMessageSprite.h"
#include "recipes/brownie/Br_DecorateScene.h"

#include <string>

using testing_support::findByPicture;

namespace {

class SlicingStepTest : public recipes_test::BrowniePlayTest {
protected:
    Slicing* open(int taste = 1) {
        Slicing* step = openBrownieStep<Slicing>(taste);
        EXPECT_NE(step, nullptr);
        return step;
    }
    float bw(Slicing* step) { return step->getBrownieSprite()->getContentSize().width; }
    float bh(Slicing* step) { return step->getBrownieSprite()->getContentSize().height; }
    // The copy's alpha at a point of the board layer (the copy's texels are those points).
    int copyAlpha(Slicing* step, float x, float y) {
        return step->getSliceTexture()->pixelAt(static_cast<int>(x), static_cast<int>(y)).a;
    }
    // The finger on the knife, then moved by each delta in turn; it stays down.
    void knifeMoves(Slicing* step, std::initializer_list<engine::Point> deltas) {
        grab(step->getKnifeSprite());
        for (engine::Point d : deltas) {
            finger = finger + d;
            input().touchMove(finger);
        }
    }
};

TEST_F(SlicingStepTest, TheKnifeMovesOnlyAlongTheCurrentLineAndWithinTheBrownie) {
    struct Case {
        const char* what;
        int cutsBefore;
        engine::Point delta;
        // Where the knife ends, as (line's x or left + dx, line's y or top + dy).
        float expectX;  // offset from the line start, in fractions of bw (rows) or 0 (columns)
        float expectY;  // offset from the line start, in fractions of bh (columns) or 0 (rows)
    };
    const Case cases[] = {
        {"upper row: right and up", 0, {50, 40}, 50, 0},
        {"upper row: left of the brownie", 0, {-30, 5}, 0, 0},
        {"lower row: down and right", 1, {20, -70}, 20, 0},
        {"left column: down and aside", 2, {35, -60}, 0, -60},
        {"left column: above the top", 2, {0, 40}, 0, 0},
        {"right column: down", 3, {-25, -100}, 0, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        Slicing* step = open();
        ASSERT_NE(step, nullptr);
        for (int i = 0; i < c.cutsBefore; ++i) cut(step);
        const engine::Point start = step->getKnifeSprite()->getPosition();
        knifeMoves(step, {c.delta});
        release();
        EXPECT_NEAR(step->getKnifeSprite()->getPositionX(), start.x + c.expectX, 0.01f);
        EXPECT_NEAR(step->getKnifeSprite()->getPositionY(), start.y + c.expectY, 0.01f);
    }
}

TEST_F(SlicingStepTest, ARowCompletesPast0Point06BwShortOfTheRightEdgeAndAColumnWithin0Point02BhOfTheBottom) {
    Slicing* step = open();
    ASSERT_NE(step, nullptr);
    const float toRowEnd = step->right() - 0.06f * bw(step) - step->left();
    // Just short of the mark: held at most 0.04 bw short of the edge, still cutting.
    knifeMoves(step, {{toRowEnd - 0.5f, 0}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::UpperCut);
    // The finger lifted, the same cut goes on with the next touch.
    release();
    knifeMoves(step, {{1.0f, 0}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::LowerCut);
    // The finger still down drags nothing until it touches the new knife.
    const engine::Point newKnife = step->getKnifeSprite()->getPosition();
    EXPECT_NEAR(newKnife.x, step->left(), 0.01f);
    EXPECT_NEAR(newKnife.y, step->lowerY(), 0.01f);
    finger = finger + engine::Point(-40, 0);
    input().touchMove(finger);
    EXPECT_EQ(step->getKnifeSprite()->getPosition(), newKnife);
    release();
    cut(step);
    ASSERT_EQ(step->getStage(), Slicing::Stage::LeftCut);

    const float toColumnEnd = step->top() - (step->bottom() + 0.02f * bh(step));
    knifeMoves(step, {{0, -(toColumnEnd - 0.5f)}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::LeftCut);
    knifeMoves(step, {{0, -0.5f}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::RightCut);
    release();
    // The right column needs to come below the mark.
    knifeMoves(step, {{0, -toColumnEnd}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::RightCut);
    knifeMoves(step, {{0, -0.25f}});
    EXPECT_EQ(step->getStage(), Slicing::Stage::Done);
    EXPECT_EQ(step->getKnifeSprite(), nullptr);
    EXPECT_TRUE(step->getNextItem()->isVisible());
    release();
}

TEST_F(SlicingStepTest, AMoveOfOnePointOrLessErasesNothingAndALongerOneErasesFromThePreviousPlace) {
    Slicing* step = open();
    ASSERT_NE(step, nullptr);
    const engine::Point start = step->getKnifeSprite()->getPosition();
    const float x = start.x + 24, y = start.y;
    ASSERT_EQ(copyAlpha(step, start.x + 2, y), 255);
    knifeMoves(step, {{0.9f, 0}});
    EXPECT_EQ(copyAlpha(step, start.x + 2, y), 255) << "a move under a point erased";
    release();
    knifeMoves(step, {{1.5f, 0}});
    EXPECT_EQ(copyAlpha(step, start.x + 2, y), 0) << "a move over a point erased nothing";
    release();
    // From where the knife was last reported (not where the finger first went down).
    knifeMoves(step, {{20, 0}});
    EXPECT_EQ(copyAlpha(step, x, y), 0);
    EXPECT_EQ(copyAlpha(step, x, y + 30), 255) << "erased off the line";
    release();
}

TEST_F(SlicingStepTest, EachCutErasesItsLineAndTheCopyIsWholeAgainAfterTheSecondAndThirdCuts) {
    Slicing* step = open();
    ASSERT_NE(step, nullptr);
    const float mid = step->getBrownieSprite()->getPositionX();
    const float columnMid = step->getBrownieSprite()->getPositionY() + 10;
    EXPECT_TRUE(step->getRowGuide()->isVisible());
    EXPECT_FALSE(step->getColumnGuide()->isVisible());

    cut(step);
    EXPECT_EQ(copyAlpha(step, mid, step->upperY()), 0);
    EXPECT_EQ(copyAlpha(step, mid, step->lowerY()), 255);
    EXPECT_EQ(step->getUpperCut()->getZOrder(), 12);
    EXPECT_TRUE(step->getLowerCut()->isVisible());
    EXPECT_TRUE(step->getRowGuide()->isVisible());
    EXPECT_NEAR(step->getRowGuide()->getPositionY(), step->lowerY(), 0.01f);

    cut(step);
    // Redrawn: the traces of both row cuts are gone, their lines stay above the copy.
    EXPECT_EQ(copyAlpha(step, mid, step->upperY()), 255);
    EXPECT_EQ(copyAlpha(step, mid, step->lowerY()), 255);
    EXPECT_EQ(step->getLowerCut()->getZOrder(), 12);
    EXPECT_TRUE(step->getLeftCut()->isVisible());
    EXPECT_TRUE(step->getColumnGuide()->isVisible());
    EXPECT_NEAR(step->getKnifeSprite()->getPositionY(), step->top(), 0.01f);

    grab(step->getKnifeSprite());
    EXPECT_FALSE(step->getColumnGuide()->isVisible()) << "the guide stays while the knife is held";
    release();
    cut(step);
    EXPECT_EQ(copyAlpha(step, step->leftX(), columnMid), 255);
    EXPECT_EQ(step->getLeftCut()->getZOrder(), 12);
    EXPECT_NEAR(step->getColumnGuide()->getPositionX(), step->rightX(), 0.01f);

    cut(step);
    EXPECT_EQ(copyAlpha(step, step->rightX(), columnMid), 0);
    EXPECT_EQ(step->getRightCut()->getZOrder(), 4) << "the last line shows only through its cut";
    EXPECT_EQ(step->getStage(), Slicing::Stage::Done);
    tapNode(step->getNextItem());
    EXPECT_NE(stepUntilRunning<Br_DecorateScene>(2), nullptr);
}

TEST_F(SlicingStepTest, TheCutColourAndTheBrowniePictureFollowTheTaste) {
    struct Case {
        int taste;
        engine::Color3B colour;
    };
    const Case cases[] = {{1, {65, 31, 31}}, {7, {65, 31, 31}}, {2, {182, 139, 128}}, {3, {99, 27, 35}},
                          {4, {136, 70, 23}}, {9, {136, 70, 23}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taste);
        startOver();
        if (c.taste > 8) allowMissingPictures();  // no brownie picture exists for it
        Slicing* step = open(c.taste);
        ASSERT_NE(step, nullptr);
        for (engine::Sprite* line : {step->getUpperCut(), step->getLowerCut(), step->getLeftCut(), step->getRightCut()})
            EXPECT_EQ(line->getColor(), c.colour);
        if (c.taste <= 8)
            EXPECT_NE(findByPicture(step->getBrownieSprite(), "Brownie/qg_bln_" + std::to_string(c.taste) + ".png"),
                      nullptr);
    }
}

TEST_F(SlicingStepTest, TheTipShowsAtOnceFadesWhenTheKnifeIsTakenAndComesBackAfterEachCutButTheLast) {
    Slicing* step = open();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getTipBubble()->getOpacity(), 255);
    grab(step->getKnifeSprite());
    stepSeconds(0.4);
    EXPECT_EQ(step->getTipBubble()->getOpacity(), 0);
    release();
    cut(step);
    stepSeconds(0.4);
    EXPECT_EQ(step->getTipBubble()->getOpacity(), 255);
}

}  // namespace
