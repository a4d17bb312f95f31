// The frame renderer: frame size, black clear and the design-to-frame scale.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

class FrameRendererTest : public EngineTest {
protected:
    FrameRenderer* install() {
        auto renderer = std::make_unique<FrameRenderer>();
        FrameRenderer* raw = renderer.get();
        director().setSceneRenderer(std::move(renderer));
        return raw;
    }
};

TEST_F(FrameRendererTest, DrawsTheSceneScaledIntoTheFrame) {
    setFrameSize(480, 800);  // design 320 x 533.33, scale 1.5
    FrameRenderer* frame = install();
    Scene* scene = Scene::create();
    Sprite* red = solidSprite(10, 10, kRed);
    red->setPosition(100, 200);  // design 95..105 x 195..205 -> frame 142.5..157.5 x 292.5..307.5
    scene->addChild(red);
    director().runWithScene(scene);

    step(1, false);
    EXPECT_EQ(frame->getRenderedFrames(), 0u);
    step(1, true);
    ASSERT_EQ(frame->getFrameWidth(), 480);
    ASSERT_EQ(frame->getFrameHeight(), 800);
    EXPECT_EQ(rgba(frame->pixelAt(150, 300)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(143, 293)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(156, 306)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(140, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(159, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(150, 290)), rgba(kOpaqueBlack));

    // The next frame starts from black again.
    red->setPosition(20, 20);
    step(1, true);
    EXPECT_EQ(rgba(frame->pixelAt(150, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(30, 30)), rgba(kRed));

    // The screenshot is in file order: the bottom-left pixel is in the last row.
    Image* shot = frame->newImage();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(rgba(shot->pixelAt(30, 799 - 30)), rgba(kRed));
    EXPECT_TRUE(frame->saveToFile(writablePath() + "frame.png"));
}

// The clear is left out only where the first draw replaces every pixel without reading
// them; anything else still starts from black, never from the frame before.
TEST_F(FrameRendererTest, FrameStartsBlackUnlessAnOpaqueDrawCoversIt) {
    setFrameSize(320, 480);  // design 320 x 480, scale 1
    FrameRenderer* frame = install();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    const struct Case {
        const char* name;
        Color4B cover;
        Color3B tint;
        int width;
        Color4B corner;  // at (316, 4)
        Color4B centre;
    } cases[] = {
        {"opaque, the whole frame", kGreen, kWhite, 320, kGreen, kGreen},
        {"opaque and tinted, the whole frame", kGreen, {255, 128, 255}, 320, {0, 128, 0, 255}, {0, 128, 0, 255}},
        {"opaque, short of the right edge", kGreen, kWhite, 310, kOpaqueBlack, kGreen},
        {"translucent, the whole frame", {0, 0, 128, 128}, kWhite, 320, {0, 0, 128, 255}, {0, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* red = solidSprite(320, 480, kRed);
        red->setPosition(160, 240);
        scene->addChild(red);
        step(1, true);
        ASSERT_EQ(rgba(frame->pixelAt(316, 4)), rgba(kRed));

        scene->removeAllChildren();
        Sprite* cover = solidSprite(c.width, 480, c.cover);
        cover->setAnchorPoint(Point(0, 0));
        cover->setColor(c.tint);
        scene->addChild(cover);
        step(1, true);
        EXPECT_EQ(rgba(frame->pixelAt(316, 4)), rgba(c.corner));
        EXPECT_EQ(rgba(frame->pixelAt(160, 240)), rgba(c.centre));
    }
    // A scene that draws nothing is black.
    scene->removeAllChildren();
    step(1, true);
    EXPECT_EQ(rgba(frame->pixelAt(160, 240)), rgba(kOpaqueBlack));
}

}  // namespace
