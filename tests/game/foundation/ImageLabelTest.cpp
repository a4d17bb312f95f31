// Image-digit labels: row layout, skipped characters, frame names, target values and counts.
#include "GameTest.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/KRImageLabelSpriteFormated.h"
#include "foundation/KRImageLabelSpriteFromTo.h"
#include "foundation/QBUtilities.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks labels that build a text from one sprite per character. Characters are first mapped to
// pictures or frames, then setting a text creates the sprites, and the tests read back their
// positions and textures. The formatted label adds a target value and an action that counts
// towards it, so its target and the text on screen can differ. Pictures are put straight into the
// texture cache, which makes glyph widths known, and counting tests add the label to the running
// scene so that frames advance the action.
class ImageLabelTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
    }

    // A solid picture of the given width under a made-up path.
    static void putPicture(const std::string& path, int width, int height = 12) {
        // Four bytes a pixel, all 255: opaque white. A 10 x 12 digit takes 480 bytes.
        std::vector<uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 255);
        engine::TextureCache::instance().putPictureForTests(
            path, engine::Image::createWithPixels(width, height, std::move(rgba)));
    }

    // A label of digits '0'..'9' mapped to pictures `width` points wide.
    static void mapDigits(KRImageLabelSprite* label, int width) {
        // Needs to run before a text is set, as characters without a mapping are left out of the
        // row.
        for (char c = '0'; c <= '9'; ++c) {
            std::string path = "test/digit_" + std::string(1, c) + ".png";
            putPicture(path, width);
            label->mapTextWithImageName(std::string(1, c).c_str(), path.c_str());
        }
    }

    // Children are in the order of the text, so the list reads from left to right.
    static std::vector<float> glyphXs(const KRImageLabelSprite* label) {
        std::vector<float> xs;
        for (const auto& child : label->getChildren()) xs.push_back(child->getPositionX());
        return xs;
    }

    // The text laid out on screen (the formatted label's getText is its target).
    static std::string shown(KRImageLabelSprite* label) { return label->KRImageLabelSprite::getText(); }

    engine::Scene* scene = nullptr;
};

TEST_F(ImageLabelTest, LaysGlyphsOutBySpaceAndAlignment) {
    struct Case {
        const char* text;
        float space;
        KRImageLabelSpriteTextAlignment alignment;
        std::vector<float> xs;
    };
    // A glyph of width 10 with a gap of 4 takes 14, and the gap after the last glyph counts too:
    // "12" is 28 wide. Left starts at 0, centre at minus half the total, right at minus the total.
    // For "7" that is 14, so the centred glyph starts at -7.
    const Case cases[] = {
        {"12", 4, KRImageLabelSpriteTextAlignmentCenter, {-14, 0}},  // total 28, offset -14
        {"12", 4, KRImageLabelSpriteTextAlignmentLeft, {0, 14}},
        {"12", 4, KRImageLabelSpriteTextAlignmentRight, {-28, -14}},
        {"120", 0, static_cast<KRImageLabelSpriteTextAlignment>(7), {-30, -20, -10}},  // any other: right
        {"7", 4, KRImageLabelSpriteTextAlignmentCenter, {-7}},  // one glyph still laid out with the gap
        {"", 4, KRImageLabelSpriteTextAlignmentLeft, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KRImageLabelSprite* label = KRImageLabelSprite::node();
        mapDigits(label, 10);
        label->setTextWithSpace(c.text, c.space, KRImageLabelSpriteFileTypeImage, c.alignment);
        EXPECT_EQ(glyphXs(label), c.xs);
        EXPECT_EQ(label->getImageLabelCount(), c.xs.size());
        EXPECT_STREQ(label->getText(), c.text);
    }
}

TEST_F(ImageLabelTest, AOneGlyphTextDropsTheStoredSpace) {
    KRImageLabelSprite* label = KRImageLabelSprite::node();
    mapDigits(label, 10);
    label->setTextWithSpace("7", 4, KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getSpace(), 0);
    // setText uses the stored space, which the single glyph reset to 0, so the second digit stands
    // at 10 and not at 14. The gap of 4 has to be given again after a one-character text.
    label->setText("12");
    EXPECT_EQ(glyphXs(label), (std::vector<float>{0, 10}));

    // An empty text also removes the glyphs of the previous one.
    label->setTextWithSpace("", 0, KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getImageLabelCount(), 0u);
}

TEST_F(ImageLabelTest, CharactersWithoutAPictureAreSkipped) {
    // Announces that a picture will fail to load, which this test provokes on purpose.
    allowMissingPictures();
    KRImageLabelSprite* label = KRImageLabelSprite::node();
    mapDigits(label, 10);
    label->mapTextWithImageName("x", "test/no_such_picture.png");
    // '-' has no mapping, 'x' a picture that does not exist: neither takes a place.
    label->setTextWithSpace("-1x2", 2, KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
    EXPECT_EQ(label->getImageLabelCount(), 2u);
    // The two digits close up as if the skipped characters were not there: 10 for the first glyph
    // plus 2 of space puts the next at 12. The text itself is kept unshortened.
    EXPECT_EQ(glyphXs(label), (std::vector<float>{0, 12}));
    EXPECT_STREQ(label->getText(), "-1x2");
}

TEST_F(ImageLabelTest, GlyphsTakeTheStoredAnchorAndFramesByName) {
    putPicture("test/sheet.png", 30, 12);
    // Served from the cache entry made just above; there is no such file.
    engine::Texture2D* sheet = engine::TextureCache::instance().addImage("test/sheet.png");
    ASSERT_NE(sheet, nullptr);
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 8, 12)), "frame_1");
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(sheet, engine::Rect(8, 0, 8, 12)), "frame_2");

    KRImageLabelSprite* label = KRImageLabelSprite::node();
    label->mapTextWithImageName("1", "frame_1");
    label->mapTextWithImageName("2", "frame_2");
    label->mapTextWithImageName("2", "frame_1");  // a later mapping replaces the earlier
    // Set before the text, because the layout hands this anchor to the glyphs and leaves the
    // label's own at (0, 0).
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setTextWithSpace("12", 0, KRImageLabelSpriteFileTypeFrame, KRImageLabelSpriteTextAlignmentLeft);

    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 0));
    ASSERT_EQ(label->getChildrenCount(), 2u);
    for (const auto& child : label->getChildren()) {
        auto* glyph = dynamic_cast<engine::Sprite*>(child.get());
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->getAnchorPoint(), engine::Point(0.5f, 1));
        // Both glyphs show the first frame. A "2" still using its earlier mapping would have a
        // rectangle starting at 8.
        EXPECT_EQ(glyph->getTextureRect(), engine::Rect(0, 0, 8, 12));
    }
}

TEST_F(ImageLabelTest, ToolBarDigitsShowTheHallPictures) {
    KRImageLabelSpriteFormated* label = QBUtilities::font_gk_number(
        KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentRight, 6, 2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFileType(), KRImageLabelSpriteFileTypeImage);
    EXPECT_EQ(label->getAlignment(), KRImageLabelSpriteTextAlignmentRight);
    EXPECT_EQ(label->getMaxLength(), 6u);
    EXPECT_EQ(label->getRemainder(), 2u);

    label->setText("0189");
    ASSERT_EQ(label->getImageLabelCount(), 4u);
    // The picture numbers are one higher than the digits: '0' is picture 1 and '9' is picture 10.
    // The text "0189" covers both ends, and its leading zero has to stay.
    const char* pictures[] = {"UiHall/ui_fstd_lvsz_1.png", "UiHall/ui_fstd_lvsz_2.png",
                              "UiHall/ui_fstd_lvsz_9.png", "UiHall/ui_fstd_lvsz_10.png"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* glyph = dynamic_cast<engine::Sprite*>(label->getChildren()[i].get());
        ASSERT_NE(glyph, nullptr);
        // The cache returns the same texture for the same path, so comparing pointers tells which
        // picture a glyph shows.
        EXPECT_EQ(glyph->getTexture(), engine::TextureCache::instance().addImage(pictures[i])) << pictures[i];
    }
}

TEST_F(ImageLabelTest, ATargetIsLaidOutOnceAndAZeroDurationShowsItAtOnce) {
    KRImageLabelSpriteFormated* label =
        KRImageLabelSpriteFormated::create(KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft, 0, 0);
    mapDigits(label, 10);
    label->setText("42");
    // Remembered to detect a new layout, which would replace the glyph sprites.
    engine::Node* first = label->getChildren()[0].get();
    label->setText("42");
    EXPECT_EQ(label->getChildren()[0].get(), first);  // not laid out again

    // A duration of zero goes straight to the final text and starts no action.
    label->setText("7", 0);
    EXPECT_EQ(shown(label), "7");
    EXPECT_STREQ(label->getText(), "7");
    EXPECT_EQ(label->numberOfRunningActions(), 0u);
}

TEST_F(ImageLabelTest, CountsFromTheOldValueToTheNewOneFrameByFrame) {
    KRImageLabelSpriteFormated* label = QBUtilities::font_gk_number(
        KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft, 0, 0);
    scene->addChild(label);
    label->setText("100");
    label->setText("250", 1.0f);
    EXPECT_STREQ(label->getText(), "250");  // the target from the start
    // Starting a count leaves the old number on screen until the next frame.
    EXPECT_EQ(shown(label), "100");

    long long previous = 100;
    for (int frame = 1; frame <= 60; ++frame) {
        step();
        long long value = std::stoll(shown(label));
        EXPECT_GE(value, previous) << frame;
        // 150 in 60 frames is 2.5 a frame, so frame 30 should show about 175. The tolerance of 1
        // allows for whole numbers on screen.
        EXPECT_NEAR(static_cast<double>(value), 100 + 150.0 * frame / 60, 1.0) << frame;
        // The target must not appear early; it belongs to the last frame.
        if (frame < 60) {
            EXPECT_LT(value, 250) << frame;
        }
        previous = value;
    }
    EXPECT_EQ(shown(label), "250");
    EXPECT_EQ(label->getActionByTag(KRImageLabelSpriteFormated::kCountActionTag), nullptr);
}

TEST_F(ImageLabelTest, ACountRestartsFromThePreviousTargetAndIgnoresTheSameTarget) {
    KRImageLabelSpriteFormated* label =
        KRImageLabelSpriteFormated::create(KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft, 0, 0);
    mapDigits(label, 10);
    scene->addChild(label);
    label->setText("", 1.0f);  // the same (empty) target: nothing
    EXPECT_EQ(label->numberOfRunningActions(), 0u);

    // The empty text before it counts as 0, so the action starts there.
    label->setText("200", 1.0f);  // from "0"
    stepSeconds(0.5);
    engine::Action* running = label->getActionByTag(KRImageLabelSpriteFormated::kCountActionTag);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(static_cast<KRImageLabelSpriteFromTo*>(running)->getFrom(), 0);
    label->setText("200", 1.0f);  // the same target while counting: the count goes on
    // The same action object shows that the count was not started again, which would have thrown
    // it back to 0.
    EXPECT_EQ(label->getActionByTag(KRImageLabelSpriteFormated::kCountActionTag), running);

    // Halfway through, about 100 is on screen, but the new count starts at the old target: 200 to
    // 300.
    label->setText("300", 1.0f);  // restarts from 200, not from the number on screen
    auto* restart =
        static_cast<KRImageLabelSpriteFromTo*>(label->getActionByTag(KRImageLabelSpriteFormated::kCountActionTag));
    ASSERT_NE(restart, nullptr);
    EXPECT_NE(restart, running);
    EXPECT_EQ(restart->getFrom(), 200);
    EXPECT_EQ(restart->getTo(), 300);
    // The earlier count has been stopped; two running at once would both write to the label.
    EXPECT_EQ(label->numberOfRunningActions(), 1u);
    step();
    EXPECT_GE(std::stoll(shown(label)), 200);

    // The text is kept as the target although the number on screen ends at 0, so getText and the
    // display disagree here even after the count is over.
    label->setText("coins", 0.5f);  // not a number: counts towards 0
    stepSeconds(0.5);
    EXPECT_EQ(shown(label), "0");
    EXPECT_STREQ(label->getText(), "coins");
}

// A copy keeps the duration and both ends; the reverse keeps the duration and swaps the ends, so 5
// to 50 becomes 50 to 5.
TEST_F(ImageLabelTest, TheCountingActionCopiesAndReverses) {
    KRImageLabelSpriteFromTo* count = KRImageLabelSpriteFromTo::create(2.0f, 5, 50);
    KRImageLabelSpriteFromTo* copy = count->copy();
    KRImageLabelSpriteFromTo* back = count->reverse();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(copy->getDuration(), 2.0f);
    EXPECT_EQ(copy->getFrom(), 5);
    EXPECT_EQ(copy->getTo(), 50);
    EXPECT_EQ(back->getDuration(), 2.0f);
    EXPECT_EQ(back->getFrom(), 50);
    EXPECT_EQ(back->getTo(), 5);

    // On a node that is not a formatted label it shows nothing and does no harm.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    // The action has to recognise a target that is not a formatted label, run out its time and be
    // removed like any other.
    plain->runAction(KRImageLabelSpriteFromTo::create(0.1f, 0, 9));
    stepSeconds(0.2);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

}  // namespace
