// The shelf picker on its own, fed by a test client: rows of four on shelves, the drop-in,
// the queued auto-scroll, the tutorial's single enabled cell and the 5-point drag rule.
#include "PlayTest.h"

#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemSprite.h"
#include "hall/CH_MaterialScrollView.h"
#include "hall/CH_MaterialScrollViewDelegate.h"

#include <vector>

namespace {

// The tint of a cell that setAllMenuEnableWithoutIndex switches off. Tint and enabled state are
// checked apart, because setAllMenuEnable(true) changes the second and leaves the first as it was.
constexpr engine::Color3B kGrey{50, 50, 50};

bool sameColour(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A client of 25 cells, four to a row, 80 x 90, that counts taps and drop-in ends.
class PickerClient : public engine::Ref, public CH_MaterialScrollViewDelegate {
public:
    int numberOfCellInScrollView(CH_MaterialScrollView*) override { return cellCount; }
    int numberOfCellInARow(CH_MaterialScrollView*) override { return 4; }
    engine::Size sizeOfCellInScrollView(CH_MaterialScrollView*) override { return engine::Size(80, 90); }
    engine::MenuItem* itemInScrollViewAtIndex(CH_MaterialScrollView*, int index) override {
        auto* item = engine::MenuItemSprite::create(engine::Sprite::create("UiHall/material_01.png"),
                                                    engine::Sprite::create("UiHall/material_01.png"), this,
                                                    engine::menuSelector(&PickerClient::tapped));
        // The tag carries the cell's index to tapped(), which gets nothing but the sender. Without
        // it the taps list could not tell the cells apart.
        item->setTag(index);
        return item;
    }
    // Comes once per cell, not once per drop-in: 25 cells add 25 to the counter.
    void scrollViewOnEnterActionEnd() override { ++dropInEnds; }
    void tapped(engine::Ref* sender) { taps.push_back(static_cast<engine::Node*>(sender)->getTag()); }

    int cellCount = 25;
    int dropInEnds = 0;
    std::vector<int> taps;
};

class MaterialPickerTest : public testing_support::PlayTest {
protected:
    // The picker's host layer, as the shop makes it; the picker inside.
    CH_MaterialScrollView* makePicker() {
        host = CH_MaterialScrollView::showPopupScrollViewWithDelegate(&client);
        EXPECT_NE(host, nullptr);
        // EXPECT_NE records a failure but lets the code run on, so a null host has to be caught
        // here; the caller then gets a null picker.
        return host ? static_cast<CH_MaterialScrollView*>(host->getChildByTag(CH_MaterialScrollView::kPickerTag)) : nullptr;
    }
    // The host layer on a scene of its own, running.
    CH_MaterialScrollView* openPicker() {
        CH_MaterialScrollView* view = makePicker();
        runPicker();
        return view;
    }
    // Kept apart from makePicker so that a test can look at the cells at their starting places
    // before the scene runs. It puts host into the new scene, so makePicker must have run first.
    void runPicker() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(host, 0);
        runScene(scene);
    }
    engine::MenuItem* cell(CH_MaterialScrollView* view, int index) { return view->cells().at(static_cast<std::size_t>(index)); }
    float offsetY(CH_MaterialScrollView* view) { return view->getContentOffset().y; }

    // Held by value although it is a Ref, so it lives as long as the fixture and not by its
    // reference count. The picker and its menu items get its address.
    PickerClient client;
    // A raw pointer that holds no reference; makePicker sets it and runPicker hands it to a scene.
    // After startOver it has to be set again by a new makePicker before use.
    engine::Layer* host = nullptr;
};

TEST_F(MaterialPickerTest, TwentyFiveCellsStandOnSevenShelvesAndDropInFromAbove) {
    CH_MaterialScrollView* view = makePicker();
    ASSERT_NE(view, nullptr);
    // 25 cells at four to a row fill six shelves and put one cell on a seventh.
    EXPECT_EQ(view->getShelfSprites()->count(), 7u);
    ASSERT_EQ(view->cells().size(), 25u);
    EXPECT_TRUE(view->isDroppingIn());
    EXPECT_FALSE(view->isMoveEnabled());
    const float shelfHalf = static_cast<engine::Node*>(view->getShelfSprites()->objectAtIndex(0))->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(cell(view, 0)->getPositionY(), 7 * 90 - shelfHalf + 480) << "starts 960 d above its place";
    EXPECT_FLOAT_EQ(cell(view, 0)->getScale(), 0.1f);
    runPicker();

    stepSeconds(0.6);
    EXPECT_EQ(client.dropInEnds, 25);
    EXPECT_FALSE(view->isDroppingIn());
    EXPECT_TRUE(view->isMoveEnabled());
    EXPECT_TRUE(view->isScrollable());
    // Seven shelves of 90 points plus the height of one more row: 720 points.
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 8 * 90);
    // The view starts 134 points up and leaves 47 points at the top for the tool bar.
    EXPECT_FLOAT_EQ(view->getPositionY(), 134);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 480 - 134 - 47);
    // The view is 480 - 134 - 47 = 299 points high, so with the top row in view the offset is 299
    // - 720 = -421. Scrolling down to later rows raises it.
    EXPECT_FLOAT_EQ(offsetY(view), view->getViewSize().height - 8 * 90) << "the top row in view";
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const int row = i / 4;
        EXPECT_FLOAT_EQ(cell(view, i)->getPositionX(), (static_cast<float>(i % 4) + 0.5f) * 80);
        // Rows count from the top while y grows upwards: row 0 stands at 630 less half a shelf,
        // row 6 at 90 less half a shelf.
        EXPECT_FLOAT_EQ(cell(view, i)->getPositionY(), static_cast<float>(7 - row) * 90 - shelfHalf);
        EXPECT_FLOAT_EQ(cell(view, i)->getScale(), 1.0f);
    }
    // The last shelf holds one cell, at the left.
    EXPECT_FLOAT_EQ(cell(view, 24)->getPositionX(), 40);
}

TEST_F(MaterialPickerTest, WhenAllRowsFitThePickerNeverScrollsButCellsStillTakeTaps) {
    // 1100 - 134 - 47 = 919 points of view are more than the 720 points of content, so there is
    // nothing to scroll.
    setFrameSize(320, 1100);  // design 320 x 1100: the view is 919 points high
    CH_MaterialScrollView* view = openPicker();
    stepSeconds(0.6);
    EXPECT_FALSE(view->isScrollable());
    const float before = offsetY(view);
    dragNode(cell(view, 5), testing_support::PlayTest::centreOf(cell(view, 5)) + engine::Point(0, 200));
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(offsetY(view), before);
    tapNode(cell(view, 6));
    // Comparing the whole list also proves that the long drag from cell 5 above was not taken as a
    // tap.
    EXPECT_EQ(client.taps, std::vector<int>{6});
}

TEST_F(MaterialPickerTest, AnAutoScrollAskedDuringTheDropInWaitsForItsEndAndTheLastRequestWins) {
    CH_MaterialScrollView* view = openPicker();
    const float top = view->getViewSize().height - 8 * 90;
    view->scrollViewAutoScrollByIntemIndex(9);   // row 3
    stepSeconds(0.2);
    view->scrollViewAutoScrollByIntemIndex(20);  // row 6 replaces it
    // The pending target is kept counting from one, so index 20 reads back as 21.
    EXPECT_EQ(view->getAutoScrollTarget(), 21);
    EXPECT_FLOAT_EQ(offsetY(view), top);
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(offsetY(view), top) << "the drop-in still runs";
    stepSeconds(1.0);
    // Moved up by four rows: row 6 second from the top.
    EXPECT_FLOAT_EQ(offsetY(view), view->getViewSize().height - (7 + 3 - 6) * 90);

    struct Case {
        int index;
        float offset;
    };
    // Row 1 would give 299 - 810 = -511, beyond the top, so it is held at -421. Row 2 gives
    // exactly -421, row 3 gives -331, and row 7 gives 299 - 270 = 29, a positive offset that is
    // not cut back to 0.
    const Case cases[] = {{0, top}, {6, top}, {8, top + 90}, {24, view->getViewSize().height - 3 * 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.index));
        view->scrollViewAutoScrollByIntemIndex(c.index);
        stepSeconds(1.0);
        EXPECT_FLOAT_EQ(offsetY(view), c.offset);
    }
}

TEST_F(MaterialPickerTest, OneCellLeftEnabledIsWhiteAndTheRestGrey) {
    CH_MaterialScrollView* view = openPicker();
    stepSeconds(0.6);
    // Index 5 leaves one cell on. With -1 no index matches, so all 25 cells go off and grey.
    for (int n : {5, -1}) {
        SCOPED_TRACE("left enabled: " + std::to_string(n));
        view->setAllMenuEnableWithoutIndex(false, n);
        EXPECT_EQ(view->getTutorialIndex(), n);
        for (int i = 0; i < 25; ++i) {
            auto* item = static_cast<engine::MenuItemSprite*>(cell(view, i));
            EXPECT_EQ(item->isEnabled(), i == n) << "cell " << i;
            EXPECT_TRUE(sameColour(item->getColor(), i == n ? engine::kWhite : kGrey)) << "cell " << i;
        }
    }
    // Enabling all keeps the colours.
    view->setAllMenuEnable(true);
    EXPECT_TRUE(cell(view, 3)->isEnabled());
    EXPECT_TRUE(sameColour(static_cast<engine::MenuItemSprite*>(cell(view, 3))->getColor(), kGrey));
}

TEST_F(MaterialPickerTest, ADragOfFivePointsStillTapsAndALongerDragSelectsNothing) {
    struct Case {
        const char* name;
        float distance;
        int moves;
        bool tapped;
    };
    // The rule is per scroll report: each move of the finger is one report.
    const Case cases[] = {{"no move", 0, 1, true},
                          {"5 points at once", 5, 1, true},
                          {"6 points at once", 6, 1, false},
                          {"60 points in five moves", 60, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(0, 3);
        // The client belongs to the fixture and outlives startOver, so the taps of the case before
        // have to be dropped by hand.
        client.taps.clear();
        CH_MaterialScrollView* view = openPicker();
        stepSeconds(0.6);
        const engine::Point from = centreOf(cell(view, 5));
        // With 60 points in five moves each report is 12 points, over the limit of 5. A single
        // move of 5 stays within it, a single move of 6 does not.
        input().drag(from, from + engine::Point(0, c.distance), c.moves);
        step();
        EXPECT_EQ(client.taps.size(), c.tapped ? 1u : 0u);
        // Once the finger is up, the cells take taps again.
        EXPECT_TRUE(cell(view, 5)->isEnabled());
        stepSeconds(1.0);
        client.taps.clear();
        tapNode(cell(view, 1));
        EXPECT_EQ(client.taps, std::vector<int>{1});
    }
}

TEST_F(MaterialPickerTest, InTheTutorialADragEndsWithOnlyTheTutorialCellEnabled) {
    setPlayer(0, 1, false);
    CH_MaterialScrollView* view = openPicker();
    stepSeconds(0.6);
    view->setAllMenuEnableWithoutIndex(false, 2);
    const engine::Point from = centreOf(cell(view, 5));
    // 40 points in five moves are 8 per report, enough to count as a drag. The end of a drag
    // switches cells back on, and here that must not reach beyond the tutorial's cell 2.
    input().drag(from, from + engine::Point(0, 40), 5);
    stepSeconds(1.0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(cell(view, i)->isEnabled(), i == 2) << "cell " << i;
}

}  // namespace
