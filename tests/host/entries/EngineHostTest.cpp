// The engine host's entries: touches from frame pixels by id, keys, tilt, lifecycle and
// frame steps reach the engine as the game expects them.
#include "EngineTest.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Application.h"
#include "jni/EngineHost.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using testing_support::EngineTest;

// Key events carry no touch, so they leave the id and both points at zero.
struct Seen {
    std::string what;  // phase letter or key name
    int id = 0;
    engine::Point location;          // GL points
    engine::Point previousInView;    // view points
};

class Recorder : public engine::Ref,
                 public engine::TargetedTouchDelegate,
                 public engine::KeypadDelegate,
                 public engine::AccelerometerDelegate {
public:
    bool ccTouchBegan(engine::Touch* t) override {
        // Returning true claims the touch. A targeted delegate gets the moved, ended and cancelled
        // phases only for touches it has claimed.
        note("began", t);
        return true;
    }
    void ccTouchMoved(engine::Touch* t) override { note("moved", t); }
    void ccTouchEnded(engine::Touch* t) override { note("ended", t); }
    void ccTouchCancelled(engine::Touch* t) override { note("cancelled", t); }
    void keyBackClicked() override { seen.push_back({"back", 0, {}, {}}); }
    void keyMenuClicked() override { seen.push_back({"menu", 0, {}, {}}); }
    // The reading is stored by value, so the list doesn't depend on how long the passed object
    // lives.
    void didAccelerate(engine::Acceleration* a) override { readings.push_back(*a); }

    std::vector<Seen> seen;
    std::vector<engine::Acceleration> readings;

private:
    void note(const char* what, engine::Touch* t) {
        seen.push_back({what, t->getID(), t->getLocation(), t->getPreviousLocationInView()});
    }
};

// Collects the lifecycle calls as one string, so a single comparison checks both which calls came
// and in what order.
class LifecycleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { events += "background;"; }
    void applicationWillEnterForeground() override { events += "foreground;"; }
    std::string events;
};

class EngineHostTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = engine::RefPtr<Recorder>(new Recorder());
        recorder->release();  // the RefPtr keeps the creation reference
    }
    void TearDown() override {
        // The host is one instance for the whole process, so whatever a test leaves in it, such as
        // a finger still down, must not reach the next test. It is reset before the base class
        // takes the director down.
        host.resetForTests();
        EngineTest::TearDown();
    }

    EngineHost& host = EngineHost::instance();
    engine::RefPtr<Recorder> recorder;
};

// The tolerance absorbs the expected values being written with three decimals, such as 533.333 for
// 1600 / 3.
void expectPoint(const engine::Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 0.01f);
    EXPECT_NEAR(p.y, y, 0.01f);
}

TEST_F(EngineHostTest, TouchesFromFramePixelsArriveInDesignPointsOneIdAtATime) {
    setFrameSize(480, 800);  // design 320 x 533.33, 1.5 pixels a point
    director().getTouchDispatcher().addTargetedDelegate(recorder.get(), recorder.get(), 0, false);

    // Id 2 is listed first on purpose, since the expected order below is by id and not by position
    // in the list.
    host.touches(HostTouchPhase::Began, std::vector<engine::RawTouch>{{2, 300, 600}, {1, 240, 400}});
    // Id 7 was never down: its move is dropped.
    host.touches(HostTouchPhase::Moved, std::vector<engine::RawTouch>{{7, 0, 0}, {1, 270, 430}});
    host.touches(HostTouchPhase::Ended, std::vector<engine::RawTouch>{{1, 270, 430}});
    host.touches(HostTouchPhase::Cancelled, std::vector<engine::RawTouch>{{2, 300, 600}});
    host.touches(HostTouchPhase::Moved, std::vector<engine::RawTouch>{{1, 0, 0}});  // lifted already

    // This is a reference to the live list, so the touch sent after the surface change shows up in
    // it as a sixth entry.
    const auto& s = recorder->seen;
    // Two began, one moved, one ended and one cancelled make five. The moves of id 7 and of the
    // lifted id 1 add nothing.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].what + std::to_string(s[0].id), "began1");  // ascending ids
    EXPECT_EQ(s[1].what + std::to_string(s[1].id), "began2");
    // Pixels are divided by 1.5 and y is then flipped: (240, 400) becomes (160, 266.667) measured
    // from the top, which is 533.333 - 266.667 measured from the bottom.
    expectPoint(s[0].location, 160, 533.333f - 266.667f);
    expectPoint(s[1].location, 200, 533.333f - 400);
    EXPECT_EQ(s[2].what + std::to_string(s[2].id), "moved1");
    expectPoint(s[2].location, 180, 533.333f - 286.667f);
    // View points keep y running down from the top, so the previous position is 400 / 1.5 =
    // 266.667 without the flip.
    expectPoint(s[2].previousInView, 160, 266.667f);
    EXPECT_EQ(s[3].what + std::to_string(s[3].id), "ended1");
    EXPECT_EQ(s[4].what + std::to_string(s[4].id), "cancelled2");

    // A larger surface keeps the design: the same spot is now twice as many pixels away.
    host.surfaceChanged(960, 1600);
    // The scale is now 960 / 320 = 3 pixels a point, so (480, 800) lands on (160, 266.667) from
    // the top, where id 1 began at the smaller size.
    host.touches(HostTouchPhase::Began, std::vector<engine::RawTouch>{{0, 480, 800}});
    ASSERT_EQ(s.size(), 6u);
    expectPoint(s[5].location, 160, 533.333f - 266.667f);
}

TEST_F(EngineHostTest, KeysTiltAndLifecycleReachTheEngine) {
    director().getTouchDispatcher().addTargetedDelegate(recorder.get(), recorder.get(), 0, false);
    director().getKeypadDispatcher().addDelegate(recorder.get(), recorder.get());
    director().getAccelerometer().setDelegate(recorder.get());
    // Constructing the application is all it takes for the host to reach it; it is not registered
    // anywhere else.
    LifecycleApp app;

    // This finger is deliberately never lifted, so that the pause has a touch to cancel.
    host.touches(HostTouchPhase::Began, std::vector<engine::RawTouch>{{3, 10, 10}});
    host.keyBack();
    host.keyMenu();
    host.accelerate(0.25, -0.5, -0.8, 12.5);
    host.accelerate(std::numeric_limits<double>::quiet_NaN(), 0, -1, 13);  // dropped
    host.pause();  // the finger still down is cancelled
    host.resume();

    std::string seen;
    for (const Seen& s : recorder->seen) seen += s.what + ";";
    // The cancel comes from the pause, after both keys, and resuming does not bring the touch
    // back.
    EXPECT_EQ(seen, "began;back;menu;cancelled;");
    // A reading with one value that is not a number is dropped whole, although its other axes are
    // valid.
    ASSERT_EQ(recorder->readings.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder->readings[0].x, 0.25);
    EXPECT_DOUBLE_EQ(recorder->readings[0].y, -0.5);
    EXPECT_DOUBLE_EQ(recorder->readings[0].z, -0.8);
    EXPECT_DOUBLE_EQ(recorder->readings[0].timestamp, 12.5);
    EXPECT_EQ(app.events, "background;foreground;");
    // Detaches the recorder, which is about to be destroyed with the fixture.
    director().getAccelerometer().setDelegate(nullptr);
}

TEST_F(EngineHostTest, FixedStepsAdvanceTheDirectorAndBrokenStepsAreEmptyFrames) {
    host.stepFrame(1.0 / 60);
    host.stepFrame(std::numeric_limits<double>::infinity());
    host.stepFrame(-1);
    // All three calls count as frames, but only the first moves time on. The infinite and the
    // negative step are taken as zero seconds, so neither can spoil the total time or run it
    // backwards.
    EXPECT_EQ(director().getFrameCount(), 3u);
    EXPECT_NEAR(director().getTotalTime(), 1.0 / 60, 1e-12);
    EXPECT_TRUE(host.isRunning());
}

TEST_F(EngineHostTest, TheLastFrameReadsBackTopRowFirstAndSavesAsPng) {
    setFrameSize(480, 800);
    std::vector<uint32_t> pixels(480 * 800);
    EXPECT_FALSE(host.readFrame(pixels, 480, 800));  // nothing rendered yet

    // A red band over the bottom 100 design points (150 frame pixels) of a black frame.
    engine::Scene* scene = engine::Scene::create();
    // The band is 100 points high at 1.5 pixels a point, so it fills the bottom 150 of the 800
    // rows, from row 650 to row 799.
    scene->addChild(engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}, 320, 100));
    director().runWithScene(scene);
    host.stepFrame(1.0 / 60);

    ASSERT_TRUE(host.readFrame(pixels, 480, 800));
    EXPECT_EQ(pixels[0], 0xFF000000u);                       // top-left
    // Row 649 is the last black one and row 650 the first red one, so an error of a single row in
    // the flip or the scale is caught. Adding 479 picks the last column of the row. Pixels are
    // packed as 0xAARRGGBB, which makes opaque red 0xFFFF0000.
    EXPECT_EQ(pixels[(800 - 151) * 480], 0xFF000000u);       // just above the band
    EXPECT_EQ(pixels[(800 - 150) * 480 + 479], 0xFFFF0000u); // the band's top row
    EXPECT_EQ(pixels[799 * 480], 0xFFFF0000u);               // bottom-left
    // A size that differs from the frame's is refused rather than scaled or cropped.
    EXPECT_FALSE(host.readFrame(pixels, 320, 480));          // not the frame's size

    std::string path = writablePath() + "frame.png";
    ASSERT_TRUE(host.saveFrame(path));
    // Loading the file with the engine's own reader shows that it is a valid picture of full frame
    // size; the pixels are not compared again.
    engine::Image* saved = engine::Image::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getWidth(), 480);
    EXPECT_EQ(saved->getHeight(), 800);
    // Missing folders are not created, and the failure comes back as false.
    EXPECT_FALSE(host.saveFrame(writablePath() + "missing-folder/frame.png"));
}

}  // namespace
