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
        TouchInput input(TouchUnits::FramePixels);
        input.began(std::span<const RawTouch>(&c.down, 1));
        input.moved(std::span<const RawTouch>(&c.move, 1));
        EXPECT_TRUE(view.fuzzyEquals(c.view, 1e-3f)) << view.x << "," << view.y;
        EXPECT_TRUE(previous.fuzzyEquals(c.previousView, 1e-3f));
        EXPECT_TRUE(gl.fuzzyEquals(c.gl, 1e-3f)) << gl.x << "," << gl.y;
        EXPECT_TRUE(glPrevious.fuzzyEquals(director().convertToGL(c.previousView), 1e-3f));
        input.cancelAll();
        director().getTouchDispatcher().removeAllDelegates();
    }
}

TEST_F(TouchInputTest, FingersAreTrackedById) {
    watch();
    TouchInput input;  // view points
    const RawTouch two[] = {{7, 10, 10}, {3, 20, 20}};
    input.began(two);
    input.began(7, 50, 50);  // already down: ignored
    input.moved(9, 50, 50);  // never down: ignored
    EXPECT_EQ(input.activeCount(), 2u);
    EXPECT_EQ(input.touchWithId(7)->getLocationInView(), Point(10, 10));
    input.ended(3, 20, 20);
    input.ended(3, 20, 20);  // already up: ignored
    EXPECT_EQ(input.touchWithId(3), nullptr);
    input.cancelAll();
    EXPECT_EQ(input.activeCount(), 0u);
    EXPECT_EQ(log, (TouchLog{"h:began#3", "h:began#7", "h:ended#3", "h:cancelled#7"}));

    // Beyond the platform's finger count a new finger is ignored until one lifts.
    for (int id = 0; id < static_cast<int>(TouchInput::kMaxTouches) + 2; ++id) input.began(id, 1, 1);
    EXPECT_EQ(input.activeCount(), TouchInput::kMaxTouches);
    EXPECT_EQ(input.touchWithId(static_cast<int>(TouchInput::kMaxTouches)), nullptr);
    input.reset();
    EXPECT_EQ(input.activeCount(), 0u);
}
