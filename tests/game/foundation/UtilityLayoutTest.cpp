// Layout, asset paths, level prices, lock index, badges, z-order changes and touch points.
#include "GameTest.h"

#include "engine/actions/MoveActions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBScrollViewDelegate.h"
#include "foundation/QBUtilities.h"

#include <string>

namespace {

// Checks the shared helper functions one by one: scaling and anchoring for different windows, path
// building, price and lock arithmetic, badges, z-order changes and touch conversion. Most tests
// walk a table of inputs and expected results. Nodes are left outside a scene unless the test
// needs actions and timers to run, as the z-order test does.
class UtilityLayoutTest : public testing_support::GameTest {};

// A picker delegate that only reports its cell count.
class CountingDelegate : public QBScrollViewDelegate {
public:
    explicit CountingDelegate(int cells) : cells_(cells) {}
    int numberOfCellInScrollView(QBScrollView*) override { return cells_; }
    int numberOfCellInARow(QBScrollView*) override { return 4; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return {80, 80}; }
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView*, int) override { return nullptr; }
    void clickCloseButtonScrollView() override {}

private:
    int cells_;
};

// The expected positions are rounded to three decimals, such as 53.333 for 53.3333, so an exact
// comparison would fail.
constexpr float kTolerance = 0.01f;

TEST_F(UtilityLayoutTest, FitAndFillScalesAndTheSixAnchorsFollowTheWindow) {
    using Anchor = void (*)(engine::Node*, const engine::Size&);
    // The order must match the positions in each case below, because both are read with the same
    // index.
    const Anchor anchors[] = {&QBUtilities::scaleLayerToLeftbottom, &QBUtilities::scaleLayerToRightbottom,
                              &QBUtilities::scaleLayerToLeftTop,    &QBUtilities::scaleLayerToRightTop,
                              &QBUtilities::scaleLayerToMiddleTop,  &QBUtilities::scaleLayerToMiddleBottom};
    struct Case {
        float frameW, frameH;
        float fit, fill;
        engine::Point positions[6];  // in the order of `anchors`
    };
    // The window is always 320 points wide, and the design is 320 x 480. For 480 x 800 the height
    // is 800 / 1.5 = 533.33, so fit is 1 and fill is 533.33 / 480 = 1.1111. For 768 x 1024 the
    // height is 426.67, so fit is 426.67 / 480 = 0.8889 and fill is 1. The right anchors take all
    // the spare width and the middle ones take half, 35.556 / 2 = 17.778.
    const Case cases[] = {
        // 320 x 533.33: the design fits at 1 and leaves 53.33 points above it.
        {480, 800, 1.0f, 1.1111f, {{0, 0}, {0, 0}, {0, 53.333f}, {0, 53.333f}, {0, 53.333f}, {0, 0}}},
        // 320 x 426.67: fit 0.889, the design is 284.44 wide and leaves 35.56 points beside it.
        {768, 1024, 0.8889f, 1.0f, {{0, 0}, {35.556f, 0}, {0, 0}, {35.556f, 0}, {17.778f, 0}, {17.778f, 0}}},
        {320, 480, 1.0f, 1.0f, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        setFrameSize(c.frameW, c.frameH);
        EXPECT_NEAR(QBUtilities::calculateFitScaleTimes(kSizeDevice), c.fit, 1e-4);
        EXPECT_NEAR(QBUtilities::calculateFillScaleTimes(kSizeDevice), c.fill, 1e-4);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            engine::Layer* layer = engine::Layer::create();
            // Starts from a centred anchor so that the helper's reset to the corner can be seen.
            // The expected positions are those of the bottom-left corner and hold with that anchor
            // alone.
            layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
            anchors[i](layer, kSizeDevice);
            EXPECT_EQ(layer->getAnchorPoint(), engine::Point(0, 0));
            EXPECT_NEAR(layer->getScale(), c.fit, 1e-4);
            EXPECT_TRUE(layer->getPosition().fuzzyEquals(c.positions[i], kTolerance))
                << layer->getPosition().x << ", " << layer->getPosition().y;
        }
    }
}

TEST_F(UtilityLayoutTest, PathBuildersPutTheFileIntoItsFolder) {
    using Builder = const char* (*)(const char*);
    const std::pair<Builder, const char*> cases[] = {
        {&QBUtilities::getBonusPath, "bonus/"},           {&QBUtilities::getCakeHallPath, "UiHall/"},
        {&QBUtilities::getNewPopCakePath, "NewCakePop/"}, {&QBUtilities::getIceCreamCakePath, "IceCreamCake/"},
        {&QBUtilities::getCheeseCakePath, "CheeseCake/"}, {&QBUtilities::getChocolatePath, "Chocolate/"},
        {&QBUtilities::getDonutPath, "Donut/"},           {&QBUtilities::getBrowniePath, "Brownie/"},
        {&QBUtilities::getYoghourtPath, "FrozenYogurt/"}, {&QBUtilities::getUICommonPath, "Uicommon/"},
        {&QBUtilities::getCupCakePath, "CupCake/"},       {&QBUtilities::getCakePopPath, "PopCake/"},
    };
    // The builders return a bare pointer into an auto-released string. The text is copied at once,
    // since the pointer is good only until the pool drains.
    for (const auto& [builder, folder] : cases)
        EXPECT_EQ(std::string(builder("a_b.png")), std::string(folder) + "a_b.png");
    step();  // the texts were auto-released strings; the pool drains without trouble
}

TEST_F(UtilityLayoutTest, LevelPricesAreTwentyPerLevelFromTwoToTwentyOne) {
    // Inside the range the price is level times 20, so level 21 costs 420. Outside it the answer
    // is 0, which also makes level 1 cost 0 and not 20.
    const std::pair<int, int> cases[] = {{2, 40}, {3, 60}, {10, 200}, {20, 400}, {21, 420},
                                         {1, 0},  {0, 0},  {-4, 0},   {22, 0}};
    for (auto [level, price] : cases) EXPECT_EQ(QBUtilities::getLevelUpNeedCoins(level), price) << level;
}

TEST_F(UtilityLayoutTest, TheFirstLockedCellIsAQuarterOfTheCellsTruncated) {
    // The fraction is dropped, not rounded: 7 x 0.25 = 1.75 gives 1, and 3 x 0.25 = 0.75 gives 0.
    const std::pair<int, int> cases[] = {{8, 2}, {7, 1}, {6, 1}, {3, 0}, {0, 0}};
    for (auto [cells, first] : cases) {
        CountingDelegate delegate(cells);
        EXPECT_EQ(QBUtilities::getBeginAddLockIndex(&delegate, nullptr, 0.25f), first) << cells;
    }
    // Without a delegate there is no cell count to ask for, and the index falls back to 0.
    EXPECT_EQ(QBUtilities::getBeginAddLockIndex(nullptr, nullptr, 0.25f), 0);
}

TEST_F(UtilityLayoutTest, TheLockBadgeSitsOnTheNodeCentreAndTheAdvertAtTheTop) {
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(engine::Size(80, 60));
    engine::Sprite* lock = QBUtilities::addLockOnNode(cell, 4000);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getParent(), cell);
    EXPECT_EQ(cell->getChildByTag(4000), lock);
    EXPECT_EQ(lock->getZOrder(), 0);
    // The centre of the 80 x 60 cell. A badge placed by fixed numbers would miss it for other cell
    // sizes.
    EXPECT_EQ(lock->getPosition(), engine::Point(40, 30));
    EXPECT_EQ(lock->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The cache gives the same texture object for the same path, so comparing pointers tells which
    // picture is shown.
    EXPECT_EQ(lock->getTexture(), engine::TextureCache::instance().addImage("Uicommon/suo.png"));
    EXPECT_EQ(QBUtilities::addLockOnNode(nullptr, 1), nullptr);

    engine::Layer* layer = engine::Layer::create();
    QBUtilities::addAdvert(layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* advert = dynamic_cast<engine::Sprite*>(layer->getChildren()[0].get());
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->getZOrder(), 10);
    // Anchored at its top middle and placed at (160, 480), the advert hangs down from the top edge
    // of the 320 x 480 design.
    EXPECT_EQ(advert->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(advert->getPosition(), engine::Point(160, 480));
    EXPECT_EQ(advert->getTexture(), engine::TextureCache::instance().addImage("Uicommon/ui_ad.png"));
}

class Ticker : public engine::Node {
public:
    static Ticker* create() { return engine::createObject<Ticker>(); }
    // Has the signature the scheduler calls, with the elapsed time ignored. Counting calls shows
    // whether the timer still runs.
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST_F(UtilityLayoutTest, ChangingTheZOrderStopsActionsAndTimers) {
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    step();
    Ticker* moving = Ticker::create();
    engine::Node* other = engine::Node::create();
    scene->addChild(moving, 1, 77);
    scene->addChild(other, 3);
    moving->runAction(engine::MoveBy::create(1.0f, engine::Point(100, 0)));
    moving->schedule(engine::scheduleSelector(&Ticker::tick));
    step(2);
    ASSERT_EQ(moving->numberOfRunningActions(), 1u);
    // Both values are taken right before the change, so any later difference comes from an action
    // or timer that survived it.
    const int ticksBefore = moving->ticks;
    const engine::Point stoppedAt = moving->getPosition();

    // The node keeps its parent and its tag but loses its running actions and timers. A caller
    // that wants them to go on has to start them again afterwards.
    QBUtilities::changZOrderForNode(moving, 5);
    EXPECT_EQ(moving->getParent(), scene);
    EXPECT_EQ(moving->getZOrder(), 5);
    EXPECT_EQ(moving->getTag(), 77);
    EXPECT_EQ(scene->getChildren().back().get(), moving);  // now drawn above `other`
    EXPECT_EQ(moving->numberOfRunningActions(), 0u);
    // The one-second move had not finished when it was stopped, so a surviving action would shift
    // the node during these frames.
    step(5);
    EXPECT_EQ(moving->getPosition(), stoppedAt);
    EXPECT_EQ(moving->ticks, ticksBefore);

    engine::Node* loose = engine::Node::create();
    QBUtilities::changZOrderForNode(loose, 9);  // no parent: left alone
    EXPECT_EQ(loose->getZOrder(), 0);
    EXPECT_EQ(loose->getParent(), nullptr);
    // There is nothing to compare here: the call passes by returning.
    QBUtilities::changZOrderForNode(nullptr, 1);
}

TEST_F(UtilityLayoutTest, TouchesConvertIntoTheNodesSpace) {
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 50);
    node->setScale(2);
    engine::Touch* first = engine::Touch::create();
    first->setTouchInfo(0, 110, 400);  // view point, y down: GL (110, 80)
    engine::Touch* second = engine::Touch::create();
    second->setTouchInfo(1, 300, 10);

    // The y axis is flipped first, 480 - 400 = 80. Then the node's position and scale are undone:
    // (110 - 100) / 2 = 5 and (80 - 50) / 2 = 15.
    EXPECT_EQ(QBUtilities::getLocationByTouchPointInNode(first, node), engine::Point(5, 15));
    // The first touch decides and the second is ignored; that one would give (100, 210). An empty
    // list gives (0, 0), which a caller cannot tell from a touch at the node's origin.
    EXPECT_EQ(QBUtilities::getLocationByTouchesInNode({first, second}, node), engine::Point(5, 15));
    EXPECT_EQ(QBUtilities::getLocationByTouchesInNode({}, node), engine::Point(0, 0));
}

TEST_F(UtilityLayoutTest, PlatformAnswersAreFixed) {
    // A tablet-sized frame shows that these answers do not follow the window size: the tablet
    // question is still answered with false.
    setFrameSize(768, 1024);
    EXPECT_TRUE(QBUtilities::isGlVersionCorrect());
    EXPECT_FALSE(QBUtilities::isPhoneRetina());
    EXPECT_FALSE(QBUtilities::isIpad());
    EXPECT_FALSE(QBUtilities::shouldShowHighRetinaImages());
    EXPECT_FALSE(QBUtilities::isIpadShow());
    EXPECT_FALSE(QBUtilities::isShowHighRetinaImages());
}

}  // namespace
