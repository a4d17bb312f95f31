// The drag sprite: hit boxes, drags in a scaled and offset layer, what passes to the
// handlers behind, touch switched off mid-drag, and reports that remove the sprite.
#include "GameTest.h"
#include "InputInjector.h"
#include "RecordingLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/KRTouchableSpriteDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using Log = std::vector<std::string>;

// A scene's side of the drag: writes each report and may act on it.
class DragScene : public KRTouchableSpriteDelegate {
public:
    // The three reports share one path and differ in the word they log and the hook they run.
    void didStartMovingSprite(KRTouchableSprite* s) override { report("start", s, onStart); }
    void didMoveSprite(KRTouchableSprite* s) override { report("move", s, onMove); }
    void didEndMovingSprite(KRTouchableSprite* s) override { report("end", s, onEnd); }

    Log log;
    // An empty hook means the report is logged and nothing else happens. A test sets one to act on
    // the sprite in the middle of a report.
    std::function<void(KRTouchableSprite*)> onStart, onMove, onEnd;

private:
    void report(const char* what, KRTouchableSprite* s,
                const std::function<void(KRTouchableSprite*)>& hook) {
        // The entry is written before the hook runs, because the hook may remove the sprite and
        // its tag could then no longer be read.
        log.push_back(std::string(what) + ":" + std::to_string(s->getTag()));
        if (hook) hook(s);
    }
};

// Puts a recording layer at the back of the scene and the sprites' layer above it. A touch that a
// sprite claims shows up in the drag log, and one it refuses shows up in the log of the layer
// behind, so the two logs together tell who got each touch.
class TouchableSpriteTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        behind = testing_support::RecordingLayer::create("behind", &behindLog);
        behind->setTouchEnabled(true);
        scene->addChild(behind);
        layer = engine::Layer::create();
        scene->addChild(layer, 1);
        director().runWithScene(scene);
        step();
    }

    // An 80 x 80 drag sprite ("Uicommon/ui_start.png") with the tag at `at` in `parent`.
    KRTouchableSprite* addSprite(engine::Node* parent, Point at, int tag = 1) {
        // The result is used unchecked, so the picture must exist: the factory returns null for a
        // missing one.
        KRTouchableSprite* sprite = KRTouchableSprite::spriteWithFileName("Uicommon/ui_start.png");
        sprite->setTag(tag);
        sprite->setPosition(at);
        sprite->setDelegate(&drag);
        parent->addChild(sprite);
        return sprite;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    testing_support::RecordingLayer* behind = nullptr;
    Log behindLog;
    DragScene drag;
    testing_support::InputInjector input;
};

TEST_F(TouchableSpriteTest, StartsWithItsDefaultsAndNeedsItsPicture) {
    KRTouchableSprite* sprite = KRTouchableSprite::spriteWithFileName("Uicommon/ui_start.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getDelegate(), nullptr);
    EXPECT_EQ(sprite->getTouchableSpritePriority(), 1);
    EXPECT_TRUE(sprite->getMoveDelelgateOnExit());
    EXPECT_TRUE(sprite->getTouchEnabled());
    EXPECT_FALSE(sprite->getIsMoving());
    EXPECT_EQ(sprite->getLastTouchPoint(), Point(0, 0));
    // Has to come before the next load, which asks for a picture that does not exist and expects
    // null.
    allowMissingPictures();
    EXPECT_EQ(KRTouchableSprite::spriteWithFileName("Uicommon/none.png"), nullptr);
}

TEST_F(TouchableSpriteTest, SmallPicturesAreHitInASquareOf50AroundTheirCentre) {
    struct Case {
        engine::Size content;
        Point local;  // in the sprite's own space
        bool hit;
    };
    // A 20 x 20 picture has its centre at 10, so the 50-point square runs from 10 - 25 = -15 to 10
    // + 25 = 35 on both axes. The 200 x 80 picture is larger than the square and is hit over its
    // own area. Points exactly on an edge count as hits in both cases.
    const Case cases[] = {
        {{20, 20}, {10, 10}, true},     {{20, 20}, {-15, -15}, true},  // outside the picture
        {{20, 20}, {35, 35}, true},     {{20, 20}, {36, 10}, false},   // the square's edge is 35
        {{20, 20}, {10, -16}, false},   {{200, 80}, {0, 0}, true},
        {{200, 80}, {200, 80}, true},   {{200, 80}, {100, -1}, false},
        {{200, 80}, {201, 40}, false},
    };
    KRTouchableSprite* sprite = addSprite(layer, Point(160, 240));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << "x" << c.content.height << " at "
                                        << c.local.x << "," << c.local.y);
        drag.log.clear();
        // Changing the texture rectangle changes the content size, so one sprite can stand for
        // every size in the table.
        sprite->setTextureRect(engine::Rect(0, 0, c.content.width, c.content.height));
        // Converted after the resize, because the anchor's offset in points depends on the content
        // size.
        const Point world = sprite->convertToWorldSpace(c.local);
        input.tap(world);
        // A tap that hits gives a start and an end report with no move between them, hence two
        // entries.
        EXPECT_EQ(drag.log.size(), c.hit ? 2u : 0u);
        EXPECT_EQ(behindLog.empty(), c.hit);  // a hit is swallowed
        behindLog.clear();
    }
    sprite->setRect(engine::Rect(0, 0, 5, 5));
    EXPECT_EQ(sprite->getRect(), engine::Rect(0, 0, 5, 5));
}

TEST_F(TouchableSpriteTest, ADragInAScaledOffsetLayerFollowsTheFingerExactly) {
    // With the anchor in the corner, scaling does not shift the layer. The sprite at (100, 100)
    // then lies at (40 + 50, 60 + 50) = (90, 110) in the world.
    layer->setAnchorPoint(Point(0, 0));
    layer->setScale(0.5f);
    layer->setPosition(40, 60);
    KRTouchableSprite* sprite = addSprite(layer, Point(100, 100));
    const auto worldOfSprite = [&] { return layer->convertToWorldSpace(sprite->getPosition()); };
    const Point start = worldOfSprite() + Point(8, -6);  // off the centre: the offset stays

    input.touchDown(start);
    input.touchMove(start + Point(10, 0));
    input.touchMove(start + Point(30, -20));
    EXPECT_TRUE(sprite->getIsMoving());
    const Point finger = start + Point(30, -20);
    // The finger ends at (128, 84) and the grab offset was (8, -6), so the sprite must lie at
    // (120, 90). A sprite that jumped to the finger on the first move would miss by that offset.
    EXPECT_NEAR(worldOfSprite().x, finger.x - 8, 1e-3);
    EXPECT_NEAR(worldOfSprite().y, finger.y + 6, 1e-3);
    EXPECT_NEAR(sprite->getPositionX(), 100 + 30 / 0.5f, 1e-3);  // 60 layer points
    input.touchUp(finger);
    EXPECT_EQ(drag.log, (Log{"start:1", "move:1", "move:1", "end:1"}));
    EXPECT_FALSE(sprite->getIsMoving());
    EXPECT_TRUE(behindLog.empty());
}

TEST_F(TouchableSpriteTest, RefusedTouchesReachTheHandlersBehind) {
    struct Case {
        const char* name;
        bool parentHidden;
        bool touchOff;
    };
    // In the first case the sprite itself stays visible and enabled, so the refusal comes from its
    // parent alone.
    const Case cases[] = {{"hidden parent", true, false}, {"touch off", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        behindLog.clear();
        drag.log.clear();
        layer->setVisible(!c.parentHidden);
        KRTouchableSprite* sprite = addSprite(layer, Point(160, 240));
        sprite->setTouchEnabled(!c.touchOff);
        input.tap(Point(160, 240));
        EXPECT_TRUE(drag.log.empty());
        EXPECT_EQ(behindLog, (Log{"behind:touchesBegan[0]", "behind:touchesEnded[0]"}));
        // Each case adds its own sprite, so this one has to go before the next case taps the same
        // place.
        sprite->removeFromParent();
        layer->setVisible(true);
    }
}

TEST_F(TouchableSpriteTest, OfTwoOverlappingSpritesOnlyTheOneAskedFirstMoves) {
    KRTouchableSprite* first = addSprite(layer, Point(160, 240), 1);
    KRTouchableSprite* second = addSprite(layer, Point(170, 240), 2);  // registered last
    // The point (165, 240) lies in both 80 x 80 sprites. The one registered last is asked first
    // and claims the touch, so it moves by the full (20, 20) while the other gets no report.
    input.drag(Point(165, 240), Point(185, 260), 2);
    EXPECT_EQ(first->getPosition(), Point(160, 240));
    EXPECT_EQ(second->getPosition(), Point(190, 260));
    EXPECT_EQ(drag.log, (Log{"start:2", "move:2", "move:2", "end:2"}));
}

TEST_F(TouchableSpriteTest, TouchSwitchedOffMidDragStopsTheSpriteWithoutAnEndReport) {
    KRTouchableSprite* sprite = addSprite(layer, Point(160, 240));
    input.touchDown(Point(160, 240));
    input.touchMove(Point(170, 240));
    // Switching touch off ends the drag at once and leaves the sprite at its last position, x =
    // 170. The delegate gets no end report, so it cannot count on one for every start.
    sprite->setTouchEnabled(false);
    EXPECT_FALSE(sprite->getIsMoving());
    input.touchMove(Point(200, 240));
    sprite->setTouchEnabled(true);  // back on before the finger lifts: still nothing
    input.touchMove(Point(220, 240));
    input.touchUp(Point(220, 240));
    EXPECT_EQ(sprite->getPosition(), Point(170, 240));
    EXPECT_EQ(drag.log, (Log{"start:1", "move:1"}));
    EXPECT_TRUE(behindLog.empty());  // the claimed touch stays hidden from the scene
}

TEST_F(TouchableSpriteTest, ASpriteKeptRegisteredOnExitIsRegisteredOnceWhenAddedElsewhere) {
    KRTouchableSprite* sprite = addSprite(layer, Point(160, 240));
    sprite->setMoveDelelgateOnExit(false);
    // Keeps the sprite alive while it has no parent, and past the last unregister call, after
    // which its pointer is still looked up.
    engine::RefPtr<KRTouchableSprite> keep(sprite);
    engine::Layer* other = engine::Layer::create();
    scene->addChild(other, 2);
    sprite->removeFromParent();
    EXPECT_TRUE(director().getTouchDispatcher().hasDelegate(sprite));
    other->addChild(sprite);
    // A second registration would deliver the drag twice. The three single reports show that
    // entering the new layer did not add one.
    input.drag(Point(160, 240), Point(170, 240), 1);
    EXPECT_EQ(drag.log, (Log{"start:1", "move:1", "end:1"}));
    // With removal on exit switched off, leaving the parent does not end the registration, so it
    // has to be ended by hand.
    sprite->removeFromParent();
    sprite->unregisterWithTouchDispatcher();
    EXPECT_FALSE(director().getTouchDispatcher().hasDelegate(sprite));
}

TEST_F(TouchableSpriteTest, ADropReportThatRemovesTheSpriteLeavesNothingBehind) {
    addSprite(layer, Point(160, 240));
    // The sprite loses its parent inside its own end report, while its touch handling is still
    // running. That handling has to get to its end without relying on the scene to keep the sprite
    // alive.
    drag.onEnd = [](KRTouchableSprite* s) { s->removeFromParent(); };
    step();  // the scene graph is the only owner
    input.drag(Point(160, 240), Point(200, 200), 2);
    EXPECT_EQ(drag.log, (Log{"start:1", "move:1", "move:1", "end:1"}));
    EXPECT_TRUE(layer->getChildren().empty());
    step();
    // The tap goes where the sprite was dropped. The drag log stays at four entries, so no handler
    // is left there to claim it.
    input.tap(Point(200, 200));
    EXPECT_EQ(drag.log.size(), 4u);
    EXPECT_EQ(behindLog.size(), 2u);  // the scene gets the next tap
}

TEST_F(TouchableSpriteTest, AStartReportThatRemovesTheSpriteEndsTheDragAndKeepsTheTouch) {
    // With true the sprite is unregistered as it leaves the scene, and with false the dispatcher
    // still knows it when the move and the lift arrive. Both must give the same log: one start,
    // then no move and no end.
    for (bool removeHandlerOnExit : {true, false}) {
        SCOPED_TRACE(removeHandlerOnExit);
        drag.log.clear();
        behindLog.clear();
        KRTouchableSprite* sprite = addSprite(layer, Point(160, 240), 7);
        sprite->setMoveDelelgateOnExit(removeHandlerOnExit);
        drag.onStart = [](KRTouchableSprite* s) { s->removeFromParent(); };
        step();  // the scene graph is the only owner

        input.touchDown(Point(160, 240));
        input.touchMove(Point(180, 250));
        input.touchUp(Point(180, 250));
        EXPECT_EQ(drag.log, Log{"start:7"});
        EXPECT_TRUE(behindLog.empty());  // nothing behind gets the tool's touch
        EXPECT_TRUE(layer->getChildren().empty());
        // The pointer is read in this branch alone. When the handler goes on exit, nothing need
        // keep the sprite alive and the pointer may be dangling.
        if (!removeHandlerOnExit) {
            // Still registered (so still alive): it is not moving and never was moved.
            EXPECT_FALSE(sprite->getIsMoving());
            EXPECT_EQ(sprite->getPosition(), Point(160, 240));
            // Must be the last use of the sprite, as the registration may be all that holds it.
            sprite->unregisterWithTouchDispatcher();
        }
        drag.onStart = nullptr;
        step();
    }
}

TEST_F(TouchableSpriteTest, ANewPictureIsShownWhole) {
    KRTouchableSprite* sprite = addSprite(layer, Point(160, 240));
    // The sprite starts with an 80 x 80 picture, so the texture rectangle must follow the new
    // size. The hit box is the 50-point square around the new centre, which starts at 20 - 25 =
    // -5.
    sprite->setTouchPicture("Uicommon/ui_cancel.png");  // 40 x 40
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 40, 40));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(sprite->getRect(), engine::Rect(-5, -5, 50, 50));
}

}  // namespace
