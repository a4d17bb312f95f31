// Slider: clamping and layout of a set value, value-changed reports, and dragging.
#include "EngineTest.h"
#include "InputInjector.h"
#include "WidgetFixtures.h"

#include "engine/ui/ControlSlider.h"

using namespace engine;
using namespace widget_fixtures;
using testing_support::EngineTest;
using testing_support::InputInjector;

namespace {

// Checks that a slider turns a set value or a touch position into a clamped value, a thumb
// position and a progress width, and reports the result to a target. The fixture puts one slider
// and one ValueLog in a running scene. The log's callback reads the value back from the sender, so
// an entry holds what the slider had already stored when it reported. The tests compare those
// entries with the values they set or dragged to.
class ValueLog : public Node {
public:
    static ValueLog* create() { return createObject<ValueLog>(); }
    void onChanged(Ref* sender, ControlEvent event) {
        EXPECT_EQ(event, kControlEventValueChanged);
        // The cast holds only while this callback is registered with sliders and nothing else.
        values.push_back(static_cast<ControlSlider*>(sender)->getValue());
    }
    std::vector<float> values;
};

// A 200 x 20 track with a 20 x 30 thumb, centred at (160, 240): the box is
// 60..260 x 225..255 and x maps 60 -> minimum, 260 -> maximum.
class ControlSliderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runNewScene();
        slider = ControlSlider::create(solidSprite(200, 20, kBlue), solidSprite(200, 20, kGreen),
                                       solidSprite(20, 30, kRed));
        ASSERT_NE(slider, nullptr);
        slider->setPosition(160, 240);
        log = ValueLog::create();
        slider->addTargetWithActionForControlEvents(log, controlSelector(&ValueLog::onChanged),
                                                    kControlEventValueChanged);
        // The step() below drains the pool, so slider and log must be in the scene before it: the
        // scene owns them, and the fixture keeps plain pointers.
        scene->addChild(slider);
        scene->addChild(log);
        step();
    }

    Scene* scene = nullptr;
    ControlSlider* slider = nullptr;
    ValueLog* log = nullptr;
    InputInjector input;
};

TEST_F(ControlSliderTest, StartsAtHalfWithItsBoxFromTrackAndThumb) {
    EXPECT_EQ(slider->getMinimumValue(), 0.0f);
    EXPECT_EQ(slider->getMaximumValue(), 1.0f);
    EXPECT_EQ(slider->getValue(), 0.5f);
    // The width comes from the track and the height from the taller of track and thumb, max(20,
    // 30) = 30. Centred at (160, 240), the box therefore starts at 160 - 100 = 60 and 240 - 15 =
    // 225.
    EXPECT_EQ(slider->getContentSize(), Size(200, 30));
    EXPECT_EQ(slider->boundingBox(), Rect(60, 225, 200, 30));
    EXPECT_EQ(slider->getThumbSprite()->getPosition(), Point(100, 15));
    EXPECT_EQ(slider->getProgressSprite()->getContentSize(), Size(100, 20));
}

TEST_F(ControlSliderTest, SettingClampsMovesTheThumbResizesTheProgressAndReports) {
    struct Case {
        float set, value, thumbX;
    };
    // thumbX is the clamped value times the track width of 200: 1.5 becomes 1 and gives 200, -3
    // becomes 0 and gives 0. The fourth case sets the value the slider already has.
    const Case cases[] = {
        {0.25f, 0.25f, 50}, {1.5f, 1.0f, 200}, {-3.0f, 0.0f, 0}, {0.0f, 0.0f, 0}, {0.75f, 0.75f, 150},
    };
    std::vector<float> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->setValue(c.set);
        EXPECT_EQ(slider->getValue(), c.value);
        EXPECT_EQ(slider->getThumbSprite()->getPosition(), Point(c.thumbX, 15));
        EXPECT_EQ(slider->getProgressSprite()->getTextureRect(), Rect(0, 0, c.thumbX, 20));
        // Reported every time, the same value again included.
        expected.push_back(c.value);
        EXPECT_EQ(log->values, expected);
    }
}

TEST_F(ControlSliderTest, DragSetsTheValueFromXAndReportsEachChange) {
    // The press alone sets the value: (110 - 60) / 200 = 0.25.
    input.touchDown(Point(110, 240));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    input.touchMove(Point(110, 250));  // same x: no change, no report
    input.touchMove(Point(210, 300));  // outside the box while dragging still counts
    input.touchMove(Point(400, 300));  // past the end: the maximum
    input.touchUp(Point(400, 300));
    ASSERT_EQ(log->values.size(), 3u);
    EXPECT_FLOAT_EQ(log->values[0], 0.25f);
    EXPECT_FLOAT_EQ(log->values[1], 0.75f);
    EXPECT_FLOAT_EQ(log->values[2], 1.0f);
    EXPECT_FALSE(slider->isPushed());

    struct Refused {
        const char* name;
        Point at;
        bool disabled;
    };
    const Refused refused[] = {{"outside", {160, 270}, false}, {"disabled", {160, 240}, true}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        log->values.clear();
        // Each case has one reason to be refused: the first is enabled but starts above the box's
        // top at 255, the second starts inside but is disabled. Both must leave the 1.0 from the
        // drag above.
        slider->setEnabled(!r.disabled);
        input.drag(r.at, r.at + Point(-50, 0), 2);
        EXPECT_TRUE(log->values.empty());
        EXPECT_EQ(slider->getValue(), 1.0f);
    }
}

TEST_F(ControlSliderTest, EmptySpritesGivenASizeWork) {
    Sprite* track = Sprite::create();
    track->setTextureRect(Rect(0, 0, 170, 37));
    Sprite* progress = Sprite::create();
    progress->setContentSize(Size(170, 37));
    // The thumb is lower than the track here, so the height of 37 comes from the track.
    ControlSlider* empty = ControlSlider::create(track, progress, solidSprite(20, 20, kRed));
    ASSERT_NE(empty, nullptr);
    empty->setDefaultTouchPriority(-128);
    EXPECT_EQ(empty->getDefaultTouchPriority(), -128);
    EXPECT_EQ(empty->getContentSize(), Size(170, 37));
    empty->setValue(0.2f);
    // 0.2 of the track's 170 points is 34.
    EXPECT_FLOAT_EQ(empty->getProgressSprite()->getContentSize().width, 34.0f);
}

}  // namespace
