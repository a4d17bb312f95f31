// The drawing top bar: which tool button shows selected, the pen button's icons per pen
// type, and a selected button keeping its look through a press.
#include "DrawTest.h"

#include "draw/DrawTopBar.h"
#include "draw/ResourcesLoader.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <array>

namespace {

using draw_testing::iconsOf;
using draw_testing::showsFrame;
using engine::Color3B;
using engine::kControlStateNormal;
using engine::kControlStateSelected;
using namespace PimradDraw;

// Exercises the top bar on its own in an empty scene, without the drawing scene around it. Each
// test opens a bar, sets a tool type, pen or stamp index, and reads back the button flags and the
// sprites for the normal and selected states. An index is set first and the matching button
// reloaded afterwards, and only then are its icons inspected. The last test adds real touches, to
// see that pressing does not swap the look.
class TopBarTest : public draw_testing::DrawTest {
protected:
    DrawTopBar* openBar() {
        engine::Scene* scene = runEmptyScene();
        // The bar's height of 57 fixes the buttons' vertical position: its middle is the 28.5
        // expected in the layout test.
        DrawTopBar* bar = DrawTopBar::create(320, 57);
        bar->setPosition(0, 373);
        scene->addChild(bar);
        step();
        return bar;
    }
    // The flags come in the order pen, stamp, eraser, which the expected arrays in the tests
    // follow.
    static std::array<bool, 3> selectedFlags(DrawTopBar* bar) {
        return {bar->getPenButton()->isSelected(), bar->getStampButton()->isSelected(),
                bar->getEraserButton()->isSelected()};
    }
};

TEST_F(TopBarTest, ButtonsSitAtTheirLeftEdgesAcrossTheBar) {
    DrawTopBar* bar = openBar();
    // The expected left edges are 52 apart, from 4 for the back button to 160 for the eraser.
    const std::pair<engine::ControlButton*, float> buttons[] = {
        {bar->getBackButton(), 4}, {bar->getPenButton(), 56}, {bar->getStampButton(), 108},
        {bar->getEraserButton(), 160}};
    for (const auto& [button, x] : buttons) {
        EXPECT_EQ(button->getPosition(), engine::Point(x, 28.5f));
        // The anchor at the left edge and half height makes the position mean that edge, so a
        // button's width does not affect where it starts.
        EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_FALSE(button->getZoomOnTouchDown());
    }
    EXPECT_EQ(bar->getSelectedButtonType(), DrawTopBar::kNone);
    EXPECT_EQ(selectedFlags(bar), (std::array<bool, 3>{false, false, false}));
}

TEST_F(TopBarTest, SelectingATypeMovesTheSelectedLook) {
    struct Case {
        const char* name;
        int type;
        bool reloadFirst;  // the tool buttons rebuilt before the selection
        std::array<bool, 3> selected;
    };
    // The rows share one bar and build on each other: every selection starts from the type the
    // previous row left. The third row selects the pen while it is already the current type, so
    // the setter has to apply the selected look even when the type does not change.
    const Case cases[] = {
        {"first selection: nothing to deselect", DrawTopBar::kStamp, false, {false, true, false}},
        {"pen after stamp", DrawTopBar::kPen, false, {true, false, false}},
        {"the same type again, after a rebuild", DrawTopBar::kPen, true, {true, false, false}},
        {"eraser", DrawTopBar::kEraser, true, {false, false, true}},
        {"none", DrawTopBar::kNone, false, {false, false, false}},
    };
    DrawTopBar* bar = openBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reloadFirst) {
            // All three tool buttons are rebuilt, so the flags checked below belong to the buttons
            // as they are after the reload.
            bar->reloadPenButton();
            bar->reloadStampButton();
            bar->reloadEraserButton();
        }
        bar->setSelectedButtonType(c.type);
        EXPECT_EQ(bar->getSelectedButtonType(), c.type);
        EXPECT_EQ(selectedFlags(bar), c.selected);
    }
}

TEST_F(TopBarTest, ThePenButtonDrawsThePenTypeInItsColour) {
    const auto& used = resources()->getUsedColors();
    const auto& pairs = resources()->getDoubleColors();
    // White leaves a sprite's own colours unchanged, so it is the expected tint for the icon parts
    // that do not take the pen colour.
    const Color3B white{255, 255, 255};
    struct Icon {
        const char* frame;
        Color3B tint;
    };
    struct Case {
        int penType;
        std::vector<Icon> icons;
    };
    // Any index valid in both tables would do, but for 7 the second colour of the pair equals the
    // plain pen colour, and only the first comes from the pair table alone.
    const int c = 7;
    // The parts are listed in the order the icon sprites are returned, and the comparison goes by
    // position. Type 2 is the one that uses a colour pair, and type 4 has a single white part, so
    // the colour index has no effect on it.
    const std::vector<Case> cases = {
        {0, {{"draw_qbicd.png", used[c]}, {"draw_qbic.png", white}}},
        {1, {{"draw_ygbicd.png", used[c]}, {"draw_ygbic.png", white}, {"draw_ygbicg.png", used[c]}}},
        {2, {{"draw_ssicd1.png", pairs[c].first}, {"draw_ssicd2.png", pairs[c].second}, {"draw_ssic.png", white}}},
        {3, {{"draw_fbicd.png", used[c]}, {"draw_fbic.png", white}}},
        {4, {{"draw_sbic.png", white}}},
    };
    DrawTopBar* bar = openBar();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.penType);
        // Type and colour are both in place before the reload, so the new icons show the two
        // together and nothing of the previous row.
        bar->setPenTypeSelectedIndex(k.penType);
        bar->setPenColorSelectedIndex(c);
        bar->reloadPenButton();
        const std::pair<engine::ControlState, float> looks[] = {{kControlStateNormal, 0.7f},
                                                                {kControlStateSelected, 1.0f}};
        for (const auto& [state, scale] : looks) {
            const auto icons = iconsOf(bar->getPenButton()->getBackgroundSpriteForState(state));
            // The counts must agree before the loop, because it indexes the expected parts by the
            // position of the actual ones.
            ASSERT_EQ(icons.size(), k.icons.size());
            for (std::size_t i = 0; i < icons.size(); ++i) {
                EXPECT_TRUE(showsFrame(icons[i], k.icons[i].frame)) << k.icons[i].frame;
                EXPECT_EQ(icons[i]->getColor(), k.icons[i].tint) << k.icons[i].frame;
                EXPECT_FLOAT_EQ(icons[i]->getScale(), scale);
            }
        }
    }
}

TEST_F(TopBarTest, TheStampButtonShowsTheSelectedStamp) {
    DrawTopBar* bar = openBar();
    // The index counts from 0 while the file names count from 1, so 23 is the last stamp, number
    // 24.
    bar->setStampSelectedIndex(23);
    bar->reloadStampButton();
    const auto normal = iconsOf(bar->getStampButton()->getBackgroundSpriteForState(kControlStateNormal));
    const auto selected = iconsOf(bar->getStampButton()->getBackgroundSpriteForState(kControlStateSelected));
    ASSERT_EQ(normal.size(), 1u);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(showsFrame(normal[0], "stamp_24.png"));
    EXPECT_FLOAT_EQ(normal[0]->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(selected[0]->getScale(), 0.65f);
}

TEST_F(TopBarTest, ASelectedButtonKeepsItsLookThroughAPress) {
    DrawTopBar* bar = openBar();
    bar->setSelectedButtonType(DrawTopBar::kPen);
    DrawTopBarButton* pen = bar->getPenButton();
    // The sprite is remembered by address, so the later checks show that the very same object
    // stays on display and not merely one that looks alike.
    engine::Scale9Sprite* selectedLook = pen->getBackgroundSpriteForState(kControlStateSelected);
    ASSERT_EQ(pen->getBackgroundSprite(), selectedLook);

    // The press is held without a release, so the button is highlighted and selected at once, and
    // the selected look has to win.
    pressNode(pen);
    EXPECT_TRUE(pen->isHighlighted());
    EXPECT_EQ(pen->getBackgroundSprite(), selectedLook);
    // The look is checked again after the release, since letting go is another state change that
    // could swap the sprite.
    input().touchUp(centreOf(pen));
    EXPECT_EQ(pen->getBackgroundSprite(), selectedLook);

    // An unselected tool shows its normal look through a press too.
    DrawTopBarButton* eraser = bar->getEraserButton();
    pressNode(eraser);
    EXPECT_EQ(eraser->getBackgroundSprite(), eraser->getBackgroundSpriteForState(kControlStateNormal));
    // Releasing here ends the touch, so none is left open when the test finishes.
    input().touchUp(centreOf(eraser));
}

}  // namespace
