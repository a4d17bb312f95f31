// Scroll view: dragging the content, the limits it returns to, scroll reports, clipping
// and which touches it takes.
#include "EngineTest.h"
#include "InputInjector.h"
#include "TouchRecorder.h"
#include "WidgetFixtures.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

using namespace engine;
using namespace widget_fixtures;
using testing_support::EngineTest;
using testing_support::InputInjector;

namespace {

// Remembers every reported offset and whether the view was being dragged then.
class ScrollRecorder : public ScrollViewDelegate {
public:
    struct Report {
        Point offset;
        bool dragging;
    };
    void scrollViewDidScroll(ScrollView* view) override {
        reports.push_back({view->getContentOffset(), view->isDragging()});
    }
    void scrollViewDidZoom(ScrollView*) override {}
    std::vector<Report> reports;
};

// A 320 x 200 view at (0, 100) over content 600 points tall: offsets from -400 to 0.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runNewScene();
        view = ScrollView::create(Size(320, 200));
        view->setDirection(ScrollViewDirection::Vertical);
        view->setPosition(0, 100);
        view->setContentSize(Size(320, 600));
        view->setDelegate(&recorder);
        scene->addChild(view);
        step();
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    ScrollRecorder recorder;
    InputInjector input;
};

TEST_F(ScrollViewTest, OwnsAReplaceableContainerThatTakesItsChildren) {
    ScrollView* plain = ScrollView::create(Size(100, 50));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->getContainer(), nullptr);
    EXPECT_EQ(plain->getContentSize(), director().getWinSize());
    EXPECT_EQ(plain->getViewSize(), Size(100, 50));
    EXPECT_EQ(plain->getContentOffset(), Point(0, 0));

    // Children given to the view scroll with the container.
    Node* cell = Node::create();
    plain->addChild(cell, 3, 7);
    EXPECT_EQ(cell->getParent(), plain->getContainer());
    EXPECT_EQ(plain->getContainer()->getChildByTag(7), cell);
    plain->removeChild(cell);
    EXPECT_EQ(cell->getParent(), nullptr);
    plain->addChild(Node::create());
    plain->removeAllChildren();
    EXPECT_EQ(plain->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(plain->getContainer()->getParent(), plain);

    // A new container replaces the old one and sets the limits from its size.
    Node* content = Node::create();
    content->setContentSize(Size(100, 80));
    plain->setContainer(content);
    EXPECT_EQ(plain->getContainer(), content);
    EXPECT_EQ(plain->getChildrenCount(), 1u);
    EXPECT_EQ(plain->minContainerOffset(), Point(0, -30));
}

TEST_F(ScrollViewTest, LimitsFollowViewAndScaledContent) {
    struct Case {
        Size content;
        float scale;
        Point min, max;
    };
    const Case cases[] = {
        {{320, 600}, 1.0f, {0, -400}, {0, 0}},   // taller: scrolls down to its bottom
        {{320, 300}, 2.0f, {0, -400}, {0, 0}},   // the container's scale counts
        {{320, 120}, 1.0f, {0, 80}, {0, 80}},    // shorter: its top stays at the view's top
        {{500, 200}, 1.0f, {-180, 0}, {0, 0}},   // wider: scrolls left to its right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << "x" << c.content.height);
        view->getContainer()->setScaleY(c.scale);
        view->setContentSize(c.content);
        EXPECT_EQ(view->minContainerOffset(), c.min);
        EXPECT_EQ(view->maxContainerOffset(), c.max);
    }
}

TEST_F(ScrollViewTest, DragMovesContentAndReleaseAnimatesBackInsideLimits) {
    struct Case {
        float startY;
        float fingerDy;  // y up
        float releasedY;
    };
    const Case cases[] = {
        {-200, 30, -170},  // inside the limits: stays where it was let go
        {-400, -50, -400}, // pulled past the top of the content: back to the limit
        {0, 80, 0},        // pushed past its bottom: back to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startY);
        view->setContentOffset(Point(0, c.startY));
        recorder.reports.clear();

        input.touchDown(Point(160, 200));
        EXPECT_FALSE(view->isDragging());
        input.touchMove(Point(170, 200 + c.fingerDy / 2));
        input.touchMove(Point(180, 200 + c.fingerDy));
        // Only y follows the finger in a vertical view.
        EXPECT_EQ(view->getContentOffset(), Point(0, c.startY + c.fingerDy));
        EXPECT_TRUE(view->isDragging());
        ASSERT_EQ(recorder.reports.size(), 2u);
        EXPECT_TRUE(recorder.reports[0].dragging);

        input.touchUp(Point(180, 200 + c.fingerDy));
        EXPECT_FALSE(view->isDragging());
        step();
        bool returns = c.releasedY != c.startY + c.fingerDy;
        if (returns) {
            // Partway after one frame of the 0.15 s move.
            float y = view->getContentOffset().y;
            EXPECT_NE(y, c.startY + c.fingerDy);
            EXPECT_NE(y, c.releasedY);
        }
        stepSeconds(kScrollViewAnimationDuration);
        EXPECT_EQ(view->getContentOffset(), Point(0, c.releasedY));
        // The move back is reported step by step, no longer as dragging.
        EXPECT_EQ(recorder.reports.size(), returns ? 2u + 9u : 2u);
        EXPECT_EQ(recorder.reports.back().offset, Point(0, c.releasedY));
        EXPECT_EQ(recorder.reports.back().dragging, !returns);
    }
}

TEST_F(ScrollViewTest, ReportsEveryProgrammaticSetAndEveryAnimationStep) {
    // A set offset is never clamped.
    view->setContentOffset(Point(0, 250));
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.reports[0].offset, Point(0, 250));
    EXPECT_FALSE(recorder.reports[0].dragging);

    recorder.reports.clear();
    view->setContentOffset(Point(0, -700), true);
    EXPECT_TRUE(recorder.reports.empty());  // nothing moves before the next frame
    step(20);
    // 0.15 s is 9 frames: one report per step, the last on the target.
    ASSERT_EQ(recorder.reports.size(), 9u);
    for (std::size_t i = 1; i < recorder.reports.size(); ++i) {
        EXPECT_LT(recorder.reports[i].offset.y, recorder.reports[i - 1].offset.y);
    }
    EXPECT_EQ(recorder.reports.back().offset, Point(0, -700));
    EXPECT_EQ(view->getContentOffset(), Point(0, -700));
}

TEST_F(ScrollViewTest, TakesOnlyTouchesInsideItsRectWhileShown) {
    struct Case {
        const char* name;
        Point at;
        bool hideView, hideParent;
        bool claimed;
    };
    const Case cases[] = {
        {"inside", {160, 150}, false, false, true},
        {"on the top edge", {160, 300}, false, false, true},
        {"above", {160, 320}, false, false, false},
        {"below", {160, 90}, false, false, false},
        {"hidden", {160, 150}, true, false, false},
        {"parent hidden", {160, 150}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setContentOffset(Point(0, -200));
        view->setVisible(!c.hideView);
        scene->setVisible(!c.hideParent);
        input.touchDown(c.at);
        input.touchMove(c.at + Point(0, 20));
        EXPECT_EQ(view->getContentOffset().y, c.claimed ? -180 : -200);
        EXPECT_EQ(view->isDragging(), c.claimed);
        input.touchUp(c.at + Point(0, 20));
        view->setVisible(true);
        scene->setVisible(true);
    }
}

// The game's pickers register at their own priority without swallowing and call the
// base handlers from theirs.
class PickerView : public ScrollView {
public:
    static PickerView* create(const Size& size) {
        return createWith<PickerView>([&](PickerView& v) { return v.initWithViewSize(size); });
    }
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this, -129, false);
    }
    bool ccTouchBegan(Touch* touch) override { return scrollEnabled && ScrollView::ccTouchBegan(touch); }
    bool scrollEnabled = true;
};

TEST_F(ScrollViewTest, SubclassAtItsOwnPriorityLetsTheTouchOnToLaterHandlers) {
    PickerView* picker = PickerView::create(Size(320, 200));
    picker->setContentSize(Size(320, 600));
    scene->addChild(picker);
    testing_support::TouchLog log;
    auto* menu = testing_support::RecordingTargeted::create("menu", &log);
    director().getTouchDispatcher().addTargetedDelegate(menu, menu, -128, true);

    input.touchDown(Point(100, 100));
    input.touchMove(Point(100, 130));
    input.touchUp(Point(100, 130));
    EXPECT_EQ(picker->getContentOffset(), Point(0, 30));
    EXPECT_EQ(log, (testing_support::TouchLog{"menu:began#0", "menu:moved#0", "menu:ended#0"}));

    picker->scrollEnabled = false;
    picker->setContentOffset(Point(0, -100));
    input.touchDown(Point(100, 100));
    input.touchMove(Point(100, 130));
    input.touchUp(Point(100, 130));
    EXPECT_EQ(picker->getContentOffset(), Point(0, -100));
    director().getTouchDispatcher().removeDelegate(menu);
}

TEST_F(ScrollViewTest, ContainerIsDrawnClippedToTheViewRect) {
    struct Case {
        float parentScale;
        Point inside;
        std::vector<Point> outside;
    };
    // The view is 100 x 100 at (40, 100) inside a parent node at the origin.
    const Case cases[] = {
        {1.0f, {90, 150}, {{30, 150}, {150, 150}, {90, 95}, {90, 205}}},
        {2.0f, {180, 300}, {{70, 300}, {290, 300}, {180, 190}, {180, 410}}},
    };
    auto renderer = std::make_unique<FrameRenderer>();
    FrameRenderer* frame = renderer.get();
    director().setSceneRenderer(std::move(renderer));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentScale);
        Node* parent = Node::create();
        parent->setScale(c.parentScale);
        ScrollView* clipped = ScrollView::create(Size(100, 100));
        clipped->setPosition(40, 100);
        // A red square far larger than the view, centred on it.
        Sprite* red = solidSprite(300, 300, kRed);
        red->setPosition(50, 50);
        clipped->addChild(red);
        EXPECT_EQ(red->getParent(), clipped->getContainer());
        parent->addChild(clipped);
        scene->addChild(parent);
        step(1, true);
        EXPECT_EQ(rgba(frame->pixelAt(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y))),
                  rgba(kRed));
        for (const Point& p : c.outside) {
            EXPECT_EQ(rgba(frame->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y))),
                      rgba(kOpaqueBlack))
                << p.x << "," << p.y;
        }
        parent->removeFromParent();
    }
}

}  // namespace
