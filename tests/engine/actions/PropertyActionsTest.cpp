// Each property action and easing: start value, parameters, value at chosen frames, the
// frame it ends on and its end value.
#include "ActionTestSupport.h"

#include "engine/actions/Actions.h"

#include <array>
#include <functional>
#include <string>

using namespace engine;
using action_tests::ActionTest;
using action_tests::ColorNode;

namespace {

using Values = std::array<float, 2>;

struct Sample {
    int frame;
    Values values;
};

// One row of the table. setUp may be empty, and make is a function so that the action is created
// just before it runs. The samples must be in rising frame order and lie before endFrame, because
// the test steps forward from one to the next.
struct PropertyCase {
    std::string name;
    std::function<void(ColorNode*)> setUp;
    std::function<Action*()> make;
    std::function<Values(ColorNode*)> read;
    std::vector<Sample> samples;  // frames counted from the run
    int endFrame;
    Values end;
    bool exactEnd;  // to-actions land exactly; by-actions within float rounding
};

// These readers give every property the same two-float shape, so one loop can check them all; a
// property with a single value leaves the second at 0.
Values position(ColorNode* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scale(ColorNode* n) { return {n->getScaleX(), n->getScaleY()}; }
Values rotation(ColorNode* n) { return {n->getRotation(), 0}; }
Values opacity(ColorNode* n) { return {static_cast<float>(n->getOpacity()), 0}; }
Values red(ColorNode* n) { return {static_cast<float>(n->getColor().r), 0}; }
Values visible(ColorNode* n) { return {n->isVisible() ? 1.0f : 0.0f, 0}; }

// Captures the coordinates by value, since the function is called after this one has returned.
std::function<void(ColorNode*)> at(float x, float y) {
    return [=](ColorNode* n) { n->setPosition(x, y); };
}

std::vector<PropertyCase> propertyCases() {
    // Two control points, then the end. Halfway the weights are 3/8, 3/8 and 1/8, so x is 37.5 +
    // 12.5 = 50 and y is 37.5 + 37.5 = 75. BezierBy adds its start of 10 to x.
    const BezierConfig arc{Point(0, 100), Point(100, 100), Point(100, 0)};
    // FadeIn and FadeOut ignore the opacity they find: a third of the way they are at 85 and 170
    // whatever the start. EaseIn raises the progress to its rate, 0.5^1.5 = 0.35355, and EaseOut
    // to the inverse, 0.5^(1/1.5) = 0.62996. EaseInOut at a quarter gives half of 0.5^1.8, which
    // is 0.14359. A rate of 0 has no inverse, and that row expects plain linear motion.
    return {
        {"MoveBy", at(10, 0), [] { return MoveBy::create(1, Point(60, -30)); }, position,
         {{30, {40, -15}}}, 60, {70, -30}, false},
        {"MoveTo", at(0, 0), [] { return MoveTo::create(0.5f, Point(100, 50)); }, position,
         {{15, {50, 25}}}, 30, {100, 50}, true},
        {"JumpBy", at(0, 0), [] { return JumpBy::create(1, Point(40, 0), 20, 2); }, position,
         {{15, {10, 20}}, {30, {20, 0}}, {45, {30, 20}}}, 60, {40, 0}, false},
        {"JumpByDips", at(0, 50), [] { return JumpBy::create(1, Point(0, 0), -10, 1); }, position,
         {{30, {0, 40}}}, 60, {0, 50}, false},
        {"JumpTo", at(20, 0), [] { return JumpTo::create(1, Point(100, 0), 30, 1); }, position,
         {{30, {60, 30}}}, 60, {100, 0}, true},
        {"BezierTo", at(0, 0), [=] { return BezierTo::create(1, arc); }, position,
         {{30, {50, 75}}}, 60, {100, 0}, true},
        {"BezierBy", at(10, 0), [=] { return BezierBy::create(1, arc); }, position,
         {{30, {60, 75}}}, 60, {110, 0}, false},
        {"ScaleToKeepsSeparateStarts", [](ColorNode* n) { n->setScaleX(0.9f); },
         [] { return ScaleTo::create(1, 2, 3); }, scale, {{30, {1.45f, 2}}}, 60, {2, 3}, true},
        {"ScaleToZero", nullptr, [] { return ScaleTo::create(0.5f, 0); }, scale,
         {{15, {0.5f, 0.5f}}}, 30, {0, 0}, true},
        {"ScaleBy", [](ColorNode* n) { n->setScaleX(0.5f); }, [] { return ScaleBy::create(1, 2); },
         scale, {{30, {0.75f, 1.5f}}}, 60, {1, 2}, false},
        {"RotateTo", nullptr, [] { return RotateTo::create(1, 90); }, rotation, {{30, {45, 0}}},
         60, {90, 0}, true},
        {"RotateBy", [](ColorNode* n) { n->setRotation(10); },
         [] { return RotateBy::create(2, 360); }, rotation, {{60, {190, 0}}}, 120, {370, 0},
         false},
        {"FadeInFromAnyStart", [](ColorNode* n) { n->setOpacity(100); },
         [] { return FadeIn::create(1); }, opacity, {{1, {4, 0}}, {20, {85, 0}}}, 60, {255, 0},
         true},
        {"FadeOutFromAnyStart", [](ColorNode* n) { n->setOpacity(10); },
         [] { return FadeOut::create(1); }, opacity, {{20, {170, 0}}}, 60, {0, 0}, true},
        {"FadeToFromCurrent", [](ColorNode* n) { n->setOpacity(0); },
         [] { return FadeTo::create(0.5f, 150); }, opacity, {{15, {75, 0}}}, 30, {150, 0}, true},
        {"TintTo", nullptr, [] { return TintTo::create(1, 0, 0, 0); }, red, {{20, {170, 0}}}, 60,
         {0, 0}, true},
        {"TintByClamps", [](ColorNode* n) { n->setColor(Color3B{200, 0, 0}); },
         [] { return TintBy::create(1, -300, 0, 0); }, red, {{30, {50, 0}}}, 60, {0, 0}, true},
        {"BlinkRestoresVisibility", nullptr, [] { return Blink::create(1, 5); }, visible,
         {{1, {0, 0}}, {6, {1, 0}}, {13, {0, 0}}, {59, {1, 0}}}, 60, {1, 0}, true},
        {"BlinkOfHiddenNode", [](ColorNode* n) { n->setVisible(false); },
         [] { return Blink::create(1, 2); }, visible, {{1, {1, 0}}, {20, {0, 0}}}, 60, {0, 0},
         true},
        {"EaseIn", nullptr, [] { return EaseIn::create(MoveTo::create(1, Point(100, 0)), 1.5f); },
         position, {{30, {35.355f, 0}}}, 60, {100, 0}, true},
        {"EaseOut", nullptr,
         [] { return EaseOut::create(MoveTo::create(1, Point(100, 0)), 1.5f); }, position,
         {{30, {62.996f, 0}}}, 60, {100, 0}, true},
        {"EaseInOut", nullptr,
         [] { return EaseInOut::create(MoveTo::create(1, Point(100, 0)), 1.8f); }, position,
         {{15, {14.359f, 0}}, {30, {50, 0}}, {45, {85.641f, 0}}}, 60, {100, 0}, true},
        {"EaseOutOfRateZeroIsLinear", nullptr,
         [] { return EaseOut::create(MoveTo::create(1, Point(100, 0)), 0); }, position,
         {{15, {25, 0}}}, 60, {100, 0}, true},
        {"SpeedDoubles", nullptr,
         [] { return Speed::create(MoveBy::create(1, Point(60, 0)), 2); }, position,
         {{15, {30, 0}}}, 30, {60, 0}, false},
    };
}

}  // namespace

TEST_F(ActionTest, PropertyActionsFollowTheirCurvesAndEndOnTime) {
    for (const auto& c : propertyCases()) {
        SCOPED_TRACE(c.name);
        ColorNode* node = add<ColorNode>();
        if (c.setUp) c.setUp(node);
        run(node, c.make());
        int frame = 0;
        for (const auto& s : c.samples) {
            // Sample frames count from the run, so only the difference to the last one is stepped:
            // samples on 15, 30 and 45 step 15 each time.
            step(s.frame - frame);
            frame = s.frame;
            const Values v = c.read(node);
            // The tolerance covers the three-decimal rounding of the expected easing values.
            EXPECT_NEAR(v[0], s.values[0], 0.02) << "frame " << s.frame;
            EXPECT_NEAR(v[1], s.values[1], 0.02) << "frame " << s.frame;
        }
        // Stops one frame short of the end, so finishing too early and finishing too late both
        // fail. After a sample on frame 59 of 60 there is nothing left to step here.
        step(c.endFrame - 1 - frame);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "still running before its last frame";
        step();
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "done on frame " << c.endFrame;
        const Values v = c.read(node);
        if (c.exactEnd) {
            EXPECT_EQ(v, c.end);
        } else {
            EXPECT_NEAR(v[0], c.end[0], 1e-3);
            EXPECT_NEAR(v[1], c.end[1], 1e-3);
        }
        node->removeFromParent();
    }
}

// Whole turns are taken off the start but its sign stays: 750 becomes 30, while -350 remains -350.
// A difference beyond 180 then goes the other way round: 350 to 10 is -340, so it turns +20 and
// passes 360 halfway. From 5000 the start is 320, the turn to 40 is +80, and halfway is again 360.
TEST_F(ActionTest, RotateToStartsFromTheReducedAngleAndTurnsTheShorterWay) {
    struct Case {
        float start, target, halfway;
    } cases[] = {
        {0, 90, 45},       {350, 10, 360},  {10, 350, 0},   {-350, 0, -355},
        {750, 0, 15},      {0, 180, 90},    {0, -190, 85},  {5000, 40, 360},
        {-30, 200, -95},
    };
    for (const auto& c : cases) {
        Node* node = add();
        node->setRotation(c.start);
        node->runAction(RotateTo::create(1, c.target));
        step(30);
        EXPECT_NEAR(node->getRotation(), c.halfway, 0.01) << c.start << " to " << c.target;
        step(30);
        // The last update writes the target as given: 350 to 10 climbs towards 370 but ends on 10.
        EXPECT_EQ(node->getRotation(), c.target);
        // Exactly half a turn is allowed, as from 0 to 180.
        EXPECT_LE(std::fabs(RotateTo::shortestTurn(c.start, c.target)), 180.0f);
        node->removeFromParent();
    }
}

// Each action must add its own change to what the node holds. If each wrote its start plus its
// share, the last one stepped would erase the others; here the two turns sum to 90 - 30 = 60.
TEST_F(ActionTest, ConcurrentByActionsAddUpWhileToActionsOwnTheirValue) {
    Node* node = add(Point(0, 0));
    node->runAction(MoveBy::create(1, Point(60, 0)));
    node->runAction(MoveBy::create(0.5f, Point(0, 30)));
    node->runAction(JumpBy::create(0.5f, Point(0, 0), 10, 1));
    node->runAction(RotateBy::create(1, 90));
    node->runAction(RotateBy::create(1, -30));
    // The half-second move and jump end on frame 30. The jump has returned to its base by then, so
    // y keeps just the 30 of the move.
    step(60);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
}

TEST_F(ActionTest, FadeOnANodeWithoutOpacityIsATimedNoOp) {
    Node* plain = add();
    RefPtr<action_tests::Probe> probe = action_tests::Probe::create();
    // A plain node has no opacity or colour to change, but the members must still take their time:
    // three times 30 frames puts the call on frame 90.
    run(plain, Sequence::create(FadeOut::create(0.5f), FadeTo::create(0.5f, 20),
                                TintTo::create(0.5f, 1, 2, 3),
                                CallFunc::create(probe, callfuncSelector(&action_tests::Probe::call))));
    step(100);
    EXPECT_EQ(probe->frames, (std::vector<long>{90}));
}
