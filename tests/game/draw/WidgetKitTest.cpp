// The drawing module's widget kit: sticker geometry, the pop layers' touches and fades,
// and the control buttons that keep a disabled look.
#include "DrawTest.h"

#include "TouchRecorder.h"

#include "draw/JXDropDownPopLayer.h"
#include "draw/JXMenuControlButton.h"
#include "draw/JXPlusControlButton.h"
#include "draw/JXPopLayer.h"
#include "draw/JXSticker.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace {

using draw_testing::near;
using engine::Color4B;
using engine::Color4F;
using engine::Point;
using engine::Size;
using PimradDraw::JXDropDownPopLayer;
using PimradDraw::JXPlusControlButton;
using PimradDraw::JXPopLayer;
using PimradDraw::JXSticker;
using testing_support::TouchLog;

// Counts the events a control sends and the will-hide calls of a pop layer.
class Listener : public engine::Ref {
public:
    // The events are kept in order with repeats, so a test can check both which event arrived and
    // how many times.
    void pressed(engine::Ref*, engine::ControlEvent event) { events.push_back(event); }
    void willHide(engine::Ref* sender) { hidden.push_back(sender); }
    std::vector<engine::ControlEvent> events;
    std::vector<engine::Ref*> hidden;
};

// Supplies plain building blocks, so the geometry and touch tests control their sizes and looks
// themselves.
class WidgetKitTest : public draw_testing::DrawTest {
protected:
    // An opaque white sprite of a known size.
    static engine::Sprite* blockSprite(int w, int h) {
        const std::string key = "test/block" + std::to_string(w) + "x" + std::to_string(h);
        auto& cache = engine::TextureCache::instance();
        // The key holds the size, so blocks of equal size share one texture and the pixels are
        // made only once per size.
        if (!cache.textureForKey(key)) {
            // Four bytes per pixel, all 255, give opaque white: a 100 x 20 block takes 8000 bytes.
            cache.addImage(engine::Image::createWithPixels(
                               w, h, std::vector<uint8_t>(static_cast<std::size_t>(w * h * 4), 255)),
                           key);
        }
        return engine::Sprite::createWithTexture(cache.textureForKey(key));
    }

    // A cell of the kind used in a selection grid, where the disabled sprite shows that the cell
    // is the chosen one. Both states need their own sprite, because the test tells them apart by
    // which one is displayed.
    static JXPlusControlButton* cell() {
        auto* b = JXPlusControlButton::create();
        b->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("draw_xzd1.png"),
                                       engine::kControlStateNormal);
        b->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName("draw_xzd.png"),
                                       engine::kControlStateDisabled);
        b->setZoomOnTouchDown(false);
        return b;
    }

    Listener listener;
};

TEST_F(WidgetKitTest, StickerSizeAndPlacementFollowOutlineAndShadow) {
    struct Case {
        const char* name;
        float border;
        Size offset;
        Size size;            // of the sticker
        Size outline;         // of the outline texture, (0, 0) for none
        Point shadowMinusSprite;  // shadow centre minus sprite centre, when shadowed
    };
    // The sticker grows by twice the border and once the size of the offset. With border 2 and
    // offset (2, -2), a 100 x 20 sprite gives 100 + 4 + 2 = 106 by 20 + 4 + 2 = 26. The outline
    // texture leaves the offset out and stays at 104 x 24.
    const Case cases[] = {
        {"plain", 0, {0, 0}, {100, 20}, {0, 0}, {}},
        {"outline only", 2, {0, 0}, {104, 24}, {104, 24}, {}},
        {"outline and shadow", 2, {2, -2}, {106, 26}, {104, 24}, {2, -2}},
        {"shadow only", 0, {3, -3}, {103, 23}, {0, 0}, {3, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sprite* label = blockSprite(100, 20);
        JXSticker* s = JXSticker::create(label, c.border, Color4F{0.42f, 0.15f, 0.04f, 1},
                                         c.offset, Color4F{0, 0, 0, 0.2f});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), c.size);
        // The sticker takes the sprite in as its own child, so the sprite's position below is in
        // the sticker's coordinates.
        EXPECT_EQ(label->getParent(), s);
        // The sprite sits at the centre of the group, which is offset from the shadow.
        EXPECT_EQ(label->getPosition(),
                  Point((c.size.width - c.offset.width) / 2, (c.size.height - c.offset.height) / 2));
        if (c.outline.width > 0) {
            ASSERT_NE(s->getBorderRenderTexture(), nullptr);
            EXPECT_EQ(s->getBorderRenderTexture()->getContentSize(), c.outline);
            // Outline and sprite share one centre, which leaves the border equally wide on
            // opposite sides.
            EXPECT_EQ(s->getBorderRenderTexture()->getPosition(), label->getPosition());
        } else {
            EXPECT_EQ(s->getBorderRenderTexture(), nullptr);
        }
        // The width alone tells whether a shadow is expected, which works because each row has
        // both offset parts zero or both non-zero.
        if (c.offset.width != 0) {
            ASSERT_NE(s->getShadowRenderTexture(), nullptr);
            // For border 2 and offset (2, -2) the sprite's centre is ((106 - 2) / 2, (26 + 2) / 2)
            // = (52, 14), and the shadow's is (54, 12). The pair then just fills the sticker from
            // edge to edge.
            EXPECT_EQ(s->getShadowRenderTexture()->getPosition() - label->getPosition(),
                      c.shadowMinusSprite);
        } else {
            EXPECT_EQ(s->getShadowRenderTexture(), nullptr);
            EXPECT_EQ(s->getChildrenCount(), c.outline.width > 0 ? 2u : 1u);
        }
    }
}

TEST_F(WidgetKitTest, TheOutlineIsTheSpritesSilhouetteInTheBorderColour) {
    // With border 3 the texture is 106 x 26 and the sprite covers 3 to 103 across and 3 to 23 up.
    // The sample at (53, 13) is its centre and (53, 1) lies in the border below it. The corner (0,
    // 0) is about 4.2 from the sprite's corner (3, 3), beyond the border's reach.
    JXSticker* s = JXSticker::create(blockSprite(100, 20), 3, Color4F{1, 0, 0, 1}, Size(),
                                     Color4F{});
    engine::RenderTexture* outline = s->getBorderRenderTexture();
    ASSERT_NE(outline, nullptr);
    // Inside the shape and within the border round it: red; the corners beyond: clear.
    EXPECT_TRUE(near(outline->pixelAt(53, 13), Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(near(outline->pixelAt(53, 1), Color4B{255, 0, 0, 255}));
    EXPECT_EQ(outline->pixelAt(0, 0), (Color4B{0, 0, 0, 0}));
}

TEST_F(WidgetKitTest, AStickerRebuildsOnlyWhenAValueChanges) {
    JXSticker* s = JXSticker::create(blockSprite(40, 10), 2, Color4F{1, 0, 0, 1}, Size(2, -2),
                                     Color4F{0, 0, 0, 0.5f});
    // Later counts are relative to this one, so the test does not depend on how many rebuilds
    // creation itself takes.
    const int built = s->getReloadCount();
    // These four calls repeat the values given at creation, so none of them may trigger a rebuild.
    s->setBorderColor(Color4F{1, 0, 0, 1});
    s->setBorderWidth(2);
    s->setShadowOffset(Size(2, -2));
    s->setShadowColor(Color4F{0, 0, 0, 0.5f});
    EXPECT_EQ(s->getReloadCount(), built);
    s->setBorderColor(Color4F{0, 1, 0, 1});
    EXPECT_EQ(s->getReloadCount(), built + 1);
    // The second call with green compares against the updated colour and not the one from
    // creation, so the count stays put.
    s->setBorderColor(Color4F{0, 1, 0, 1});
    EXPECT_EQ(s->getReloadCount(), built + 1);
    s->setSprite(s->getSprite());  // always rebuilds
    EXPECT_EQ(s->getReloadCount(), built + 2);

    // Tinting the sticker has to reach all three layers. For the outline and the shadow, the
    // colour sits on the sprite inside the render texture.
    s->setColor(engine::Color3B{10, 20, 30});
    EXPECT_EQ(s->getSprite()->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(s->getBorderRenderTexture()->getSprite()->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(s->getShadowRenderTexture()->getSprite()->getColor(), (engine::Color3B{10, 20, 30}));
}

TEST_F(WidgetKitTest, ANewSpriteReplacesTheOldOneInTheSticker) {
    engine::Sprite* first = blockSprite(40, 10);
    JXSticker* s = JXSticker::create(first, 2, Color4F{1, 0, 0, 1}, Size(2, -2),
                                     Color4F{0, 0, 0, 0.5f});
    engine::Sprite* second = blockSprite(60, 12);
    // Replacing the sprite must also replace the outline and shadow drawn from it. If the old two
    // stayed behind, the count below would be five. The outline size follows the new sprite: 60 +
    // 4 by 12 + 4.
    s->setSprite(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), s);
    EXPECT_EQ(s->getChildrenCount(), 3u);  // the new sprite, its outline and its shadow
    EXPECT_EQ(s->getBorderRenderTexture()->getContentSize(), Size(64, 16));
}

TEST_F(WidgetKitTest, APopLayerSwallowsEveryTouchButItsOwnControlsStillGetTheirs) {
    engine::Scene* scene = runEmptyScene();
    TouchLog log;
    auto* below = testing_support::RecordingTargeted::create("below", &log);
    auto* standard = testing_support::RecordingStandard::create("standard", &log);
    // Both recorders listen at priority 0, one for each kind of delegate, so the log shows if a
    // touch gets past the layer by either route.
    director().getTouchDispatcher().addTargetedDelegate(below, below, 0, true);
    director().getTouchDispatcher().addStandardDelegate(standard, standard, 0);
    // A menu button under the layer, at its usual priority, where the layer is transparent.
    auto* menuButton = JXMenuControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("draw_gbbtn.png"));
    menuButton->setPosition(20, 20);
    menuButton->addTargetWithActionForControlEvents(
        &listener, engine::controlSelector(&Listener::pressed), engine::kControlEventTouchUpInside);
    scene->addChild(menuButton);

    // This reference keeps the layer alive after hiding takes it out of the scene, so its parent
    // can still be read.
    engine::RefPtr<JXPopLayer> pop = JXDropDownPopLayer::create(320, 480);
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(Size(320, 480));
    auto* button = JXMenuControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("draw_gbbtn.png"));
    button->setPosition(160, 240);
    button->addTargetWithActionForControlEvents(
        &listener, engine::controlSelector(&Listener::pressed), engine::kControlEventTouchUpInside);
    content->addChild(button);
    pop->setSubNode(content);
    scene->addChild(pop, 10);
    // Shown without animation, the layer is in place at once and the taps need not wait for a
    // fade.
    pop->show(false);
    step();

    // The first tap lands on the button under the layer and the second on empty space. Neither may
    // reach the button or the recorders.
    input().tap(Point(20, 20));
    input().tap(Point(300, 400));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(listener.events.empty());

    input().tap(Point(160, 240));
    EXPECT_EQ(listener.events, (std::vector<engine::ControlEvent>{engine::kControlEventTouchUpInside}));
    EXPECT_TRUE(log.empty());

    // With the layer gone, the same tap at (20, 20) reaches the lower button and brings the event
    // count from one to two.
    pop->hide(false, true);
    EXPECT_EQ(pop->getParent(), nullptr);
    step();
    input().tap(Point(20, 20));
    EXPECT_EQ(listener.events.size(), 2u);
    // The recorders write to a log that is local to this test, so they leave the shared dispatcher
    // before it goes out of scope.
    director().getTouchDispatcher().removeDelegate(below);
    director().getTouchDispatcher().removeDelegate(standard);
}

TEST_F(WidgetKitTest, HidingFadesTheMaskAndRemovesTheLayerWhenAsked) {
    struct Case {
        const char* name;
        bool animated, remove;
        bool goneAtOnce, goneAfterFade;
    };
    // Mask and parent are checked separately: in every row the mask ends at opacity 0, but the
    // layer leaves the scene only when removal was asked for.
    const Case cases[] = {
        {"at once, removed", false, true, true, true},
        {"faded, kept", true, false, false, false},
        {"faded, then removed", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runEmptyScene();
        engine::RefPtr<JXPopLayer> pop = JXDropDownPopLayer::create(320, 480);
        scene->addChild(pop, 10);
        pop->show(true);
        // Half a second is enough for the fade to finish, so the mask is at its full opacity of 90
        // before hiding begins.
        stepSeconds(0.5);
        EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);
        pop->hide(c.animated, c.remove);
        // No step has run since the hide call, so this sees only what happens inside the call
        // itself.
        EXPECT_EQ(pop->getParent() == nullptr, c.goneAtOnce);
        stepSeconds(0.5);
        EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 0);
        EXPECT_EQ(pop->getParent() == nullptr, c.goneAfterFade);
    }
}

TEST_F(WidgetKitTest, TheDropDownContentFallsInAndLeavesUpwardsTellingTheOwnerFirst) {
    engine::Scene* scene = runEmptyScene();
    engine::RefPtr<JXDropDownPopLayer> pop = JXDropDownPopLayer::create(320, 480);
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(Size(320, 480));
    pop->setSubNode(content);
    // Setting the content already parks it one layer height up, just above the visible area, so it
    // does not flash in place before the fall.
    EXPECT_EQ(content->getPosition(), Point(0, 480));
    pop->setWillHideTarget(&listener, engine::notificationSelector(&Listener::willHide));
    scene->addChild(pop);

    pop->show(true);
    // The two waits bracket the fall: after 0.2 seconds it is still under way, and after 0.45 in
    // total it has landed.
    stepSeconds(0.2);
    EXPECT_NE(content->getPosition(), Point(0, 0));
    stepSeconds(0.25);
    EXPECT_EQ(content->getPosition(), Point(0, 0));
    // The vertical scale is checked as well, so the content must come to rest unstretched.
    EXPECT_FLOAT_EQ(content->getScaleY(), 1.0f);

    // The owner is told during this call, before any step, while the layer is still in the scene.
    pop->hide(true, true);
    ASSERT_EQ(listener.hidden.size(), 1u);
    EXPECT_EQ(listener.hidden[0], pop.get());
    EXPECT_EQ(pop->getParent(), scene);  // told before the fade
    stepSeconds(0.2);
    EXPECT_GT(content->getPositionY(), 0.0f);  // on its way up
    EXPECT_EQ(pop->getParent(), scene);
    // After 0.45 seconds in total the exit is over and the layer, the scene's only child, has
    // removed itself.
    stepSeconds(0.25);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetKitTest, APlusButtonDisabledDuringItsTouchStaysDisabledAndSendsNothing) {
    engine::Scene* scene = runEmptyScene();
    JXPlusControlButton* button = cell();
    button->setPosition(100, 100);
    scene->addChild(button);
    // Selection by disabling on touch-down, as the drawing grids do.
    struct Disabler : Listener {
        JXPlusControlButton* target = nullptr;
        // Runs inside the button's own touch-down handling, so the button is disabled while it is
        // still following the touch.
        void down(engine::Ref*, engine::ControlEvent) { target->setEnabled(false); }
    } disabler;
    disabler.target = button;
    button->addTargetWithActionForControlEvents(
        &disabler, engine::controlSelector(&Disabler::down), engine::kControlEventTouchDown);
    // Listening for a release both inside and outside means that no end of the touch could go
    // unnoticed.
    button->addTargetWithActionForControlEvents(
        &listener, engine::controlSelector(&Listener::pressed),
        engine::kControlEventTouchUpInside | engine::kControlEventTouchUpOutside);
    step();

    // The press disables the button and the release follows in the same tap. The release must
    // neither send an event nor bring back the normal look, and the pushed flag must not stay set.
    tapNode(button);
    EXPECT_EQ(button->getState(), engine::kControlStateDisabled);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(button->getBackgroundSprite(),
              button->getBackgroundSpriteForState(engine::kControlStateDisabled));

    // Enabled again (another cell was selected), it shows its normal look and works.
    button->removeTargetWithActionForControlEvents(&disabler, nullptr, engine::kControlEventTouchDown);
    button->setEnabled(true);
    EXPECT_EQ(button->getState(), engine::kControlStateNormal);
    EXPECT_EQ(button->getBackgroundSprite(),
              button->getBackgroundSpriteForState(engine::kControlStateNormal));
    tapNode(button);
    EXPECT_EQ(listener.events, (std::vector<engine::ControlEvent>{engine::kControlEventTouchUpInside}));
    // The press starts on the button at (100, 100) and ends far away from it, so the release
    // counts as outside.
    input().touchDown(centreOf(button));
    input().touchUp(Point(300, 400));
    EXPECT_EQ(listener.events.back(), engine::kControlEventTouchUpOutside);
}

}  // namespace
