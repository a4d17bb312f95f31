// Raw pointer events to touches: unit conversion, previous locations and finger slots.
#include "EngineTest.h"
#include "TouchRecorder.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchInput.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingTargeted;
using testing_support::TouchLog;

namespace {

// Feeds raw pointer events through TouchInput and checks what a recording delegate on the
// director's dispatcher sees of them. watch() registers the recorder, which writes to the
// fixture's log, so both tests call it before the first event. One test reads locations from
// inside the move callback; the other compares the log and the set of active fingers after
// duplicate, unknown and surplus ids.
class TouchInputTest : public EngineTest {
protected:
    RecordingTargeted* watch() {
        auto* h = RecordingTargeted::create("h", &log);
        director().getTouchDispatcher().addTargetedDelegate(h, h, 0, false);
        return h;
    }
    TouchLog log;
};

}  // namespace

TEST_F(TouchInputTest, FramePixelsBecomeViewAndGLPoints) {
    // In these cases the scale is the frame width over 320: 480 x 800 gives 1.5, so raw (165, 285)
    // becomes view (110, 190), and GL y counts up from the bottom of a view 800 / 1.5 = 533.333
    // high.
    struct Case {
        float frameW, frameH;
        RawTouch down, move;
        Point view, previousView, gl;
    } cases[] = {
        {320, 480, {0, 100, 200}, {0, 110, 190}, {110, 190}, {100, 200}, {110, 290}},
        {640, 960, {0, 100, 200}, {0, 120, 220}, {60, 110}, {50, 100}, {60, 370}},
        {480, 800, {0, 150, 300}, {0, 165, 285}, {110, 190}, {100, 200}, {110, 533.333f - 190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        setFrameSize(c.frameW, c.frameH);
        RecordingTargeted* h = watch();
        Point view, previous, gl, glPrevious;
        h->onMoved = [&](Touch* t) {
            view = t->getLocationInView();
            previous = t->getPreviousLocationInView();
            gl = t->getLocation();
            glPrevious = t->getPreviousLocation();
        };
        TouchInput feed(TouchUnits::FramePixels);
        feed.began(std::span<const RawTouch>(&c.down, 1));
        feed.moved(std::span<const RawTouch>(&c.move, 1));
        EXPECT_TRUE(view.fuzzyEquals(c.view, 1e-3f)) << view.x << "," << view.y;
        EXPECT_TRUE(previous.fuzzyEquals(c.previousView, 1e-3f));
        EXPECT_TRUE(gl.fuzzyEquals(c.gl, 1e-3f)) << gl.x << "," << gl.y;
        EXPECT_TRUE(glPrevious.fuzzyEquals(director().convertToGL(c.previousView), 1e-3f));
        feed.cancelAll();
        // The callback captures this iteration's locals by reference, so the recorder has to leave
        // the dispatcher before they go out of scope.
        director().getTouchDispatcher().removeAllDelegates();
    }
}

TEST_F(TouchInputTest, FingersAreTrackedById) {
    watch();
    TouchInput feed;  // view points
    const RawTouch two[] = {{7, 10, 10}, {3, 20, 20}};
    feed.began(two);
    feed.began(7, 50, 50);  // already down: ignored
    feed.moved(9, 50, 50);  // never down: ignored
    EXPECT_EQ(feed.activeCount(), 2u);
    EXPECT_EQ(feed.touchWithId(7)->getLocationInView(), Point(10, 10));
    feed.ended(3, 20, 20);
    feed.ended(3, 20, 20);  // already up: ignored
    EXPECT_EQ(feed.touchWithId(3), nullptr);
    feed.cancelAll();
    EXPECT_EQ(feed.activeCount(), 0u);
    // Ignored events leave no entry, and finger 3 is logged before 7 although the array passes 7
    // first.
    EXPECT_EQ(log, (TouchLog{"h:began#3", "h:began#7", "h:ended#3", "h:cancelled#7"}));

    // Beyond the platform's finger count a new finger is ignored until one lifts.
    for (int id = 0; id < static_cast<int>(TouchInput::kMaxTouches) + 2; ++id) feed.began(id, 1, 1);
    EXPECT_EQ(feed.activeCount(), TouchInput::kMaxTouches);
    // Ids count from 0, so this is the first one over the limit.
    EXPECT_EQ(feed.touchWithId(static_cast<int>(TouchInput::kMaxTouches)), nullptr);
    feed.reset();
    EXPECT_EQ(feed.activeCount(), 0u);
}
