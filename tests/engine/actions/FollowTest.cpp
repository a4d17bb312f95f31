// The follow action: boundaries computed from the window and the world rect, the clamped
// default step, completion, and a subclass with its own screen point and step.
#include "ActionTestSupport.h"

#include "engine/actions/Follow.h"
#include "engine/actions/MoveActions.h"

using namespace engine;
using action_tests::ActionTest;

namespace {

// Reads the computed limits as a subclass, so a test can check them before the first step moves
// the layer.
struct OpenFollow : Follow {
    static OpenFollow* create(Node* followed, const Rect& rect) {
        return createWith<OpenFollow>([&](OpenFollow& f) { return f.initWithTarget(followed, rect); });
    }
    float left() const { return leftBoundary_; }
    float right() const { return rightBoundary_; }
    float bottom() const { return bottomBoundary_; }
    float top() const { return topBoundary_; }
    bool covered() const { return boundaryFullyCovered_; }
};

// Keeps the followed node at (0.5 W, 0.4 H), and moves a background at a quarter speed.
struct ParallaxFollow : Follow {
    static ParallaxFollow* create(Node* followed, const Rect& rect, Node* background) {
        return createWith<ParallaxFollow>([&](ParallaxFollow& f) {
            // Set before the base init, so the pointer is in place before the action can be run or
            // stepped.
            f.background = background;
            return f.initWithTarget(followed, rect);
        });
    }
    bool initWithTarget(Node* followed, const Rect& rect) override {
        // The base init goes first, so its own setup cannot replace the height set below. In a 480
        // high window the screen point moves from 240 to 192.
        if (!Follow::initWithTarget(followed, rect)) return false;
        halfScreenSize_.y = fullScreenSize_.y * 0.4f;
        return true;
    }
    void step(float dt) override {
        // The base step places the layer, and the background reads that new position. In the other
        // order it would trail by one step.
        Follow::step(dt);
        // Only x is scaled to a quarter; y follows the layer in full.
        if (target_) background->setPosition(target_->getPositionX() * 0.25f, target_->getPositionY());
    }
    // A borrowed pointer: whoever creates the action must keep the background alive while it
    // steps.
    Node* background = nullptr;
};

}  // namespace

// Left is the window width minus the rect's right edge, 320 - 960 = -640, and right is the negated
// left edge; y works the same way. A rect smaller than the window is centred, so a width of 100
// gives (320 - 100) / 2 = 110 for both limits. A 480x800 frame at design width 320 is 533.33 high.
TEST_F(ActionTest, FollowBoundariesComeFromTheWindowAndTheRect) {
    struct Case {
        float frameW, frameH;  // the device frame; design width 320
        Rect rect;
        float left, right, bottom, top;
        // True when the rect fits the window on both axes; the layer then stays where it was. The
        // 100x4800 rect fits in x alone, so it is still followed.
        bool covered;
        // The layer goes to half the window minus the followed position, then into the limits: 160
        // - 500 = -340 stands, while 160 - 900 = -740 becomes -640.
        Point followed, layerAfterStep;
    } cases[] = {
        {320, 480, Rect(0, 0, 960, 480), -640, 0, 0, 0, false, Point(500, 240), Point(-340, 0)},
        {320, 480, Rect(0, 0, 960, 480), -640, 0, 0, 0, false, Point(100, 100), Point(0, 0)},
        {320, 480, Rect(0, 0, 960, 480), -640, 0, 0, 0, false, Point(900, 0), Point(-640, 0)},
        {320, 480, Rect(0, 0, 320, 480), 0, 0, 0, 0, true, Point(500, 500), Point(7, 9)},
        {320, 480, Rect(0, 0, 100, 100), 110, 110, 190, 190, true, Point(50, 50), Point(7, 9)},
        {320, 480, Rect(0, 0, 100, 4800), 110, 110, -4320, 0, false, Point(50, 1000),
         Point(110, -760)},
        {320, 480, Rect(20, 30, 400, 600), -100, -20, -150, -30, false, Point(0, 0),
         Point(-20, -30)},
        {480, 800, Rect(0, 0, 320, 48000), 0, 0, -48000 + 533.3333f, 0, false, Point(10, 1000),
         Point(0, 266.6667f - 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.size.width << "x" << c.rect.size.height
                                        << " window " << c.frameW << "x" << c.frameH);
        // Must come before the follow is created, because the limits are computed from the window
        // at that moment.
        setFrameSize(c.frameW, c.frameH);
        Node* layer = add(Point(7, 9));
        Node* followed = createObject<Node>();
        followed->setPosition(c.followed);
        layer->addChild(followed);
        OpenFollow* follow = OpenFollow::create(followed, c.rect);
        ASSERT_TRUE(follow);
        EXPECT_NEAR(follow->left(), c.left, 1e-3);
        EXPECT_NEAR(follow->right(), c.right, 1e-3);
        // Looser than the others: near 47466 neighbouring floats are about 0.004 apart.
        EXPECT_NEAR(follow->bottom(), c.bottom, 1e-2);
        EXPECT_NEAR(follow->top(), c.top, 1e-3);
        EXPECT_EQ(follow->covered(), c.covered);
        layer->runAction(follow);
        follow->step(0);  // stepped once at once, as callers do
        EXPECT_NEAR(layer->getPositionX(), c.layerAfterStep.x, 1e-2);
        EXPECT_NEAR(layer->getPositionY(), c.layerAfterStep.y, 1e-2);
        layer->removeFromParent();
    }
}

TEST_F(ActionTest, FollowWithoutRectIsUnboundedAndEndsWhenTheFollowedNodeStops) {
    Node* layer = add();
    // This reference keeps the node alive after its removal below, so the follow ends because the
    // node stopped running, not because it was destroyed.
    RefPtr<Node> followed = createObject<Node>();
    followed->setPosition(10, 20);
    layer->addChild(followed);
    followed->runAction(MoveBy::create(1, Point(100, 0)));  // moves before the follow steps
    layer->runAction(Follow::create(followed));
    step(60);
    // The node is at 10 + 100 = 110 by now. A follow stepped before the move would still see
    // 108.33.
    EXPECT_NEAR(layer->getPositionX(), 160 - 110, 1e-3);
    EXPECT_NEAR(layer->getPositionY(), 240 - 20, 1e-3);
    EXPECT_EQ(layer->numberOfRunningActions(), 1u);
    followed->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    EXPECT_EQ(Follow::create(nullptr), nullptr);
}

TEST_F(ActionTest, FollowSubclassSetsItsScreenPointAndExtendsTheStep) {
    Node* background = add();
    Node* layer = add();
    Node* jumper = createObject<Node>();
    jumper->setPosition(160, 1000);
    layer->addChild(jumper);
    auto* follow = ParallaxFollow::create(jumper, Rect(0, 0, 320, 48000), background);
    layer->runAction(follow);
    follow->step(0);
    // The lower limit is 480 - 48000 = -47520, so -808 lies inside the limits and is not clamped.
    EXPECT_NEAR(layer->getPositionY(), 192 - 1000, 1e-3);
    EXPECT_NEAR(background->getPositionY(), 192 - 1000, 1e-3);
    jumper->setPosition(160, 100);  // near the bottom: clamped
    // The unclamped value would be 192 - 100 = 92, above the top limit of 0.
    step();
    EXPECT_EQ(layer->getPositionY(), 0);
    EXPECT_EQ(background->getPositionX(), 0);
}
