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

}  // namespace
