/*
 * Checks the node tree: child order, coordinate conversion, lifecycle callbacks, visibility and
 * moving a node between parents. Most tests build a small tree without a scene and hold its root
 * in a RefPtr, since nothing else would keep it alive; children are kept by their parents. The
 * lifecycle test instead adds nodes to a running scene, where tracing nodes write their callbacks
 * through a global pointer into the fixture's event list. The fixture sets that pointer before the
 * test body and clears it after the base tear-down.
 */
#include "EngineTest.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;

namespace {

// Points at the running fixture's list and is null between tests. The tracing callbacks use it
// without a check, so a TracingNode may receive them only while a NodeTest is active.
std::vector<std::string>* gEvents = nullptr;

struct TracingNode : Node {
    std::string name;
    static TracingNode* make(const std::string& n) {
        auto* node = createObject<TracingNode>();
        node->name = n;
        return node;
    }
    // Logged before the base call, which passes the event on to the children; this is why a
    // parent's line comes before its child's.
    void onEnter() override {
        gEvents->push_back(name + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        gEvents->push_back(name + ".didFinish");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        gEvents->push_back(name + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        gEvents->push_back(name + ".cleanup");
        Node::cleanup();
    }
};

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents = &events;
    }
    void TearDown() override {
        // The base goes first, because taking down the scene may still send callbacks to tracing
        // nodes. Clearing the pointer earlier would make them write through null.
        EngineTest::TearDown();
        gEvents = nullptr;
    }
    std::vector<std::string> events;
};

// Lists the tags in the order the parent stores its children, which shows the sort order without
// drawing.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const auto& c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderCountsAsNewArrival) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), 0, 13);
    // By z that is 11 (-1), 13 (0), then 10 and 12, both at 1, in the order they were added.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12}));

    // The z does not change, yet 10 now counts as the latest arrival and moves behind 12.
    parent->reorderChild(parent->getChildByTag(10), 1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 12, 10}));
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(99);  // missing tag: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 4u);
}

TEST_F(NodeTest, TransformsThroughScaledAndRotatedParents) {
    RefPtr<Node> root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->setRotation(90);  // clockwise
    root->addChild(parent);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);

    // (10, 0) scaled to (20, 0), turned clockwise to (0, -20), moved to (100, 30).
    expectNear(child->convertToWorldSpace(Point(0, 0)), Point(100, 30));
    // The inverse of the conversion above must lead back to the child's own origin.
    expectNear(child->convertToNodeSpace(Point(100, 30)), Point(0, 0));
    // A large angle is reduced before taking sines.
    parent->setRotation(90.0f + 360.0f * 1000.0f);
    // 360090 degrees is about 6285 radians, where a float can be off by 0.00024. At a distance of
    // 20 that gives an error of up to 0.005, more than the 0.001 allowed here.
    expectNear(child->convertToWorldSpace(Point(0, 0)), Point(100, 30));
}

TEST_F(NodeTest, AnchorAndIgnoredAnchorPlacement) {
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(100, 100);
    // The anchor lies at (20, 10) inside the node, so the origin is at 100 - 20 = 80 and 100 - 10
    // = 90.
    expectNear(node->convertToWorldSpace(Point(0, 0)), Point(80, 90));
    node->ignoreAnchorPointForPosition(true);
    expectNear(node->convertToWorldSpace(Point(0, 0)), Point(100, 100));
    // Scale still happens about the anchor.
    node->setScale(2);
    // Unscaled, the origin is at (100, 100) and the anchor at (120, 110). Doubling about the
    // anchor puts the origin at 120 - 40 = 80 and 110 - 20 = 90.
    expectNear(node->convertToWorldSpace(Point(0, 0)), Point(80, 90));

    RefPtr<Node> box = Node::create();
    box->setContentSize(Size(10, 20));
    box->setRotation(90);
    Rect bb = box->boundingBox();
    // A quarter turn swaps the sides: 10 x 20 becomes 20 x 10.
    EXPECT_NEAR(bb.size.width, 20, 1e-3);
    EXPECT_NEAR(bb.size.height, 10, 1e-3);
}

TEST_F(NodeTest, LifecycleOrderOnAddRemoveAndCleanupStopsTimers) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    // The scene starts running in this step, so nodes added afterwards enter at once, inside
    // addChild.
    step();
    TracingNode* a = TracingNode::make("a");
    a->addChild(TracingNode::make("a1"));
    scene->addChild(a);
    // The whole subtree enters before any node is told that the transition finished, and parents
    // precede children in both passes.
    EXPECT_EQ(events, (std::vector<std::string>{"a.enter", "a1.enter", "a.didFinish", "a1.didFinish"}));
    events.clear();

    int fired = 0;
    struct Counter : Node {
        int* count = nullptr;
        void tick(float) { ++*count; }
    };
    Counter* counter = createObject<Counter>();
    // The count lives in the test body, so it can still be read after the removal has released the
    // counter.
    counter->count = &fired;
    a->addChild(counter);
    counter->schedule(scheduleSelector(&Counter::tick), 0.1f);
    // Removing the parent cleans up the whole subtree, including the counter's timer. Left
    // running, a 0.1 s timer would fire about ten times in the second that follows.
    a->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"a.exit", "a1.exit", "a.cleanup", "a1.cleanup"}));
    stepSeconds(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeTest, VisibilityWithAncestors) {
    RefPtr<Node> root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleWithAncestors());
    mid->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleWithAncestors());
    // The node's own flag is untouched; it is hidden only through mid.
    EXPECT_TRUE(leaf->isVisible());
}

TEST_F(NodeTest, MovedNodeKeepsItsTransformAndTakesItsZFromTheNewAdd) {
    struct Case {
        bool withZ;
        int newZ;
        int expectedZ;
    } cases[] = {{false, 0, 0}, {true, 4, 4}, {true, -2, -2}};
    // The node starts at z -3, so the case without a z shows that a plain add resets it to 0
    // instead of keeping the old value.
    for (const auto& c : cases) {
        RefPtr<Node> from = Node::create();
        RefPtr<Node> to = Node::create();
        to->addChild(Node::create(), -1, 1);
        to->addChild(Node::create(), 1, 2);
        // This reference keeps the node alive between leaving one parent and joining the other.
        RefPtr<Node> moved = Node::create();
        from->addChild(moved, -3, 7);
        moved->setPosition(12, 34);
        moved->setScale(2);
        moved->setRotation(30);
        moved->removeFromParentAndCleanup(false);
        if (c.withZ) {
            to->addChild(moved, c.newZ);
        } else {
            to->addChild(moved);
        }
        EXPECT_EQ(moved->getZOrder(), c.expectedZ);
        EXPECT_EQ(moved->getTag(), 7);
        EXPECT_EQ(moved->getPosition(), Point(12, 34));
        EXPECT_EQ(moved->getScale(), 2.0f);
        EXPECT_EQ(moved->getRotation(), 30.0f);
        // The siblings have z -1 and 1: a node at -2 goes before both, at 0 between them and at 4
        // after both. The strict comparisons also suit a tie, where the moved node, arriving last,
        // follows its equal.
        std::vector<int> expectedTags = c.expectedZ < -1   ? std::vector<int>{7, 1, 2}
                                        : c.expectedZ < 1 ? std::vector<int>{1, 7, 2}
                                                          : std::vector<int>{1, 2, 7};
        EXPECT_EQ(tagsOf(to), expectedTags) << "z " << c.expectedZ;
    }
}
