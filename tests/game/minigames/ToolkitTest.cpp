// The mini-game toolkit: the random range, scales and anchoring on the usual window
// heights, the image label's row, and what the pop layer lets through.
#include "MiniGameTest.h"
#include "RecordingLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameUtil.h"

#include <cstdint>
#include <vector>

namespace {

using minigame_testing::MiniGameTest;

class ToolkitTest : public MiniGameTest {};

// The rule the cases pin down: for the range a to b a draw is taken modulo b + 1, and one that
// lands below a is thrown away and drawn again. For 1 to 6, 13 gives 13 % 7 = 6 at once, while 7
// gives 0 and costs a second draw. With b below a the answer is a and no draw is spent.
TEST_F(ToolkitTest, RandomIntDrawsModuloTheTopAndDrawsAgainBelowTheBottom) {
    struct Case {
        const char* name;
        int a, b;
        std::vector<std::uint32_t> draws;
        int expected;
        // Index of the first draw the call must leave alone, so each list needs at least one entry
        // more than the call takes.
        std::size_t drawsUsed;
    };
    const Case cases[] = {
        {"13 mod 7", 1, 6, {13, 99}, 6, 1},
        {"0 is below 1: drawn again", 1, 6, {7, 3, 99}, 3, 2},
        {"a single value waits for it", 5, 5, {0, 6, 11, 99}, 5, 3},
        {"zero to zero", 0, 0, {12345, 99}, 0, 1},
        {"the full 32 bits reduce", 0, 99, {0xFFFFFFFFu, 99}, 95, 1},
        {"an empty range answers its bottom without drawing", 5, 3, {4, 99}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::scriptArc4random(c.draws);
        EXPECT_EQ(createRandomInt(c.a, c.b), c.expected);
        // The next draw shows how many the call used.
        EXPECT_EQ(engine::Random::arc4random(), c.draws[c.drawsUsed]);
        engine::Random::reset();
    }
    // A fixed seed keeps the 600 rolls the same on each run. The vector has seven slots so that a
    // roll is its own index; slot 0 stays empty.
    engine::Random::seedArc4random(7);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 600; ++i) {
        const int r = createRandomInt(1, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << v;
}

// The fit scale is the smaller of width / 320 and height / 480, the fill scale the larger. At 427
// high the fit is about 0.89, which leaves 320 - 285 = 35 points of width free: half of it is the
// middle offset, all of it the right one. At 568 the fit stays 1 and the 88 spare points of height
// lift only the top-anchored layers.
TEST_F(ToolkitTest, LayersAnchorToTheWindowAtTheFitScale) {
    struct Case {
        float height;
        float fit, fill;
        engine::Point middleTop, middleBottom, rightTop;
    };
    const float f427 = 427.0f / 480.0f;
    const Case cases[] = {
        {427, f427, 1.0f, {160 - f427 * 160, 0}, {160 - f427 * 160, 0}, {320 - f427 * 320, 0}},
        {480, 1.0f, 1.0f, {0, 0}, {0, 0}, {0, 0}},
        {568, 1.0f, 568.0f / 480.0f, {0, 88}, {0, 0}, {0, 88}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        setFrameSize(320, c.height);
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes(kMiniGameSizeDevice), c.fit);
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFillScaleTimes(kMiniGameSizeDevice), c.fill);
        engine::Layer* layer = engine::Layer::create();
        // Starts off-centre on purpose: the expected offsets hold only for a layer anchored at its
        // bottom-left corner, so the helper has to put the anchor back to (0, 0).
        layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
        MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
        EXPECT_EQ(layer->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_FLOAT_EQ(layer->getScale(), c.fit);
        EXPECT_NEAR(layer->getPositionX(), c.middleTop.x, 1e-3);
        EXPECT_NEAR(layer->getPositionY(), c.middleTop.y, 1e-3);
        // The same layer goes through the helpers in turn, so each must set the position outright.
        // At 568 high y has to go from 88 to 0 and back to 88.
        MiniGameUtil::scaleLayerToMiddleBottom(layer, kMiniGameSizeDevice);
        EXPECT_NEAR(layer->getPositionX(), c.middleBottom.x, 1e-3);
        EXPECT_NEAR(layer->getPositionY(), c.middleBottom.y, 1e-3);
        MiniGameUtil::scaleLayerToRightTop(layer, kMiniGameSizeDevice);
        EXPECT_NEAR(layer->getPositionX(), c.rightTop.x, 1e-3);
        EXPECT_NEAR(layer->getPositionY(), c.rightTop.y, 1e-3);
        // A child at the design's top-right corner meets the window's top edge.
        MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
        // 480 x 427 / 480 + 0 = 427 in the short window, 480 + 88 = 568 in the tall one.
        const engine::Point corner = layer->convertToWorldSpace(engine::Point(320, 480));
        EXPECT_NEAR(corner.y, c.height, 1e-3);
    }
}

// The row is as wide as its shown characters times (14 + spacing), the spacing after the last one
// included. "123" at -4 counts as 3 x 10 = 30, so right alignment starts it at -30, and centring
// at spacing 0 starts it at -42 / 2 = -21. A character without a picture takes no room: "-5" is
// laid out as "5" alone.
TEST_F(ToolkitTest, TheImageLabelLaysItsCharactersOutByAlignmentAndSpacing) {
    // score_ digits are 14 points wide.
    struct Case {
        const char* name;
        const char* text;
        float spacing;
        MiniGameImageLabelSpriteTextAlignment alignment;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"left", "123", 0, MiniGameImageLabelSpriteTextAlignmentLeft, {0, 14, 28}},
        {"centred on its position", "123", 0, MiniGameImageLabelSpriteTextAlignmentCenter, {-21, -7, 7}},
        {"right: ends at its position", "123", 0, MiniGameImageLabelSpriteTextAlignmentRight, {-42, -28, -14}},
        {"any other value is right", "12", 0, static_cast<MiniGameImageLabelSpriteTextAlignment>(7), {-28, -14}},
        {"negative spacing overlaps", "123", -4, MiniGameImageLabelSpriteTextAlignmentLeft, {0, 10, 20}},
        {"negative spacing, right", "123", -4, MiniGameImageLabelSpriteTextAlignmentRight, {-30, -20, -10}},
        {"an unmapped character shows nothing", "-5", 0, MiniGameImageLabelSpriteTextAlignmentRight, {-14}},
        {"empty", "", 0, MiniGameImageLabelSpriteTextAlignmentLeft, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
        label->mapDigits("score_");
        // A longer text goes in first, so the counts below also prove that setting a text removes
        // the old characters, down to none for the empty text.
        label->setTextWithSpace("98765", 0, MiniGameImageLabelSpriteFileTypeImage,
                                MiniGameImageLabelSpriteTextAlignmentLeft);
        ASSERT_EQ(label->getChildrenCount(), 5u);
        label->setTextWithSpace(c.text, c.spacing, MiniGameImageLabelSpriteFileTypeImage, c.alignment);
        ASSERT_EQ(label->getChildrenCount(), c.xs.size());
        ASSERT_EQ(label->getCharacterSprites()->count(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            auto* glyph = static_cast<engine::Sprite*>(label->getChildren()[i].get());
            EXPECT_FLOAT_EQ(glyph->getPositionX(), c.xs[i]) << i;
            // With the anchor at the corner, the x checked above is the glyph's left edge.
            EXPECT_EQ(glyph->getAnchorPoint(), engine::Point(0, 0));
        }
    }
}

// Puts a layer that logs its touches under whatever a test adds, so a test can tell a swallowed
// touch from one that got through.
class PopLayerRulesTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = runCaller();
        below = testing_support::RecordingLayer::create("below", &log);
        // Without touches enabled the log would stay empty and each "not reached" check would pass
        // for nothing.
        below->setTouchEnabled(true);
        scene->addChild(below);
    }
    engine::Scene* scene = nullptr;
    testing_support::RecordingLayer* below = nullptr;
    // The recording layer holds this vector's address: empty it between cases, don't replace it.
    std::vector<std::string> log;
};

TEST_F(PopLayerRulesTest, ItSwallowsEveryTouchRecordsItAndGoesOnlyWhenSelfDismissing) {
    struct Case {
        const char* name;
        bool selfDismiss;
        bool hiddenParent;
        bool staysInScene;
        bool touched;
        // Speaks of the first touch only; for the self-dismissing case the second one is added in
        // the check at the end.
        bool belowGetsTouch;
    };
    const Case cases[] = {
        {"modal overlay", false, false, true, true, false},
        {"self-dismissing", true, false, false, true, false},
        {"under a hidden parent", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        engine::Node* holder = engine::Node::create();
        // Order 10 puts the pop layer above the recording layer, so it is offered the touch first.
        scene->addChild(holder, 10);
        MINIGAMEUI::MiniGamePopLayer* pop = MINIGAMEUI::MiniGamePopLayer::create();
        ASSERT_NE(pop, nullptr);
        // A self-dismissing layer leaves its parent on the first tap; this reference keeps it
        // alive for the checks after that.
        engine::RefPtr<MINIGAMEUI::MiniGamePopLayer> keep(pop);
        pop->setIsSelfDismiss(c.selfDismiss);
        holder->addChild(pop);
        holder->setVisible(!c.hiddenParent);
        step();
        input().tap(engine::Point(100, 100));
        input().tap(engine::Point(300, 20));
        step();
        EXPECT_EQ(pop->getParent() != nullptr, c.staysInScene);
        EXPECT_EQ(pop->getIsTouched(), c.touched);
        const bool reached = std::find(log.begin(), log.end(), "below:touchesBegan[0]") != log.end();
        // A self-dismissing layer goes on the first touch; the second reaches the scene.
        EXPECT_EQ(reached, c.belowGetsTouch || c.selfDismiss);
        // The modal layer is still in the scene here and would swallow the next case's taps.
        holder->removeFromParentAndCleanup(true);
    }
}

}  // namespace
