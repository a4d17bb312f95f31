// The support kit's progress bar (the lower fraction of its picture) and fading sprite.
#include "PlayTest.h"

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "foundation/Element.h"
#include "foundation/ProgressBar.h"

namespace {

class SmallWidgetsTest : public testing_support::PlayTest {};

TEST_F(SmallWidgetsTest, TheProgressBarShowsTheLowerFractionOfItsPicture) {
    ProgressBar* bar = ProgressBar::spriteWithFileName("Uicommon/ui_start_1.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getProgressPercent(), 0.0f);
    // The size comes from the texture because the bar's own content size follows the visible part,
    // and at progress 0 its height would be 0.
    const engine::Size size = bar->getTexture()->getContentSize();
    // Texture rects count y from the top of the picture, so the lower part starts at (1 -
    // progress) x height: a quarter full begins at 0.75 of the height and is 0.25 high.
    struct Case {
        float progress;
        engine::Rect frame;
    } cases[] = {
        {0.0f, engine::Rect(0, size.height, size.width, 0)},
        {0.25f, engine::Rect(0, 0.75f * size.height, size.width, 0.25f * size.height)},
        {0.5f, engine::Rect(0, 0.5f * size.height, size.width, 0.5f * size.height)},
        {1.0f, engine::Rect(0, 0, size.width, size.height)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->setProgressPercent(c.progress);
        EXPECT_EQ(bar->getProgressPercent(), c.progress);
        EXPECT_EQ(bar->getTextureRect(), c.frame);
        EXPECT_FLOAT_EQ(bar->getContentSize().height, c.frame.size.height);
    }
    allowMissingPictures();
    EXPECT_EQ(ProgressBar::spriteWithFileName("missing.png"), nullptr);
}

TEST_F(SmallWidgetsTest, AnElementFadesOutAndRemovesItself) {
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    // The element takes itself out of the scene at the end of the fade. This reference keeps it
    // alive so that its opacity and parent can still be read.
    engine::RefPtr<Element> element(Element::spriteWithFileName("ui_gift.png"));
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->getShow());
    scene->addChild(element.get());
    element->startFadeout();
    stepSeconds(1.0);
    const int afterOneSecond = element->getOpacity();
    // The fade takes about 100 opacity units a second, so 255 falls to 155; the tolerance allows
    // for whole frames.
    EXPECT_NEAR(afterOneSecond, 155, 2);
    // Paused, it keeps its opacity; started again, it goes on from there.
    element->pauseFadeout();
    stepSeconds(1.0);
    EXPECT_EQ(element->getOpacity(), afterOneSecond);
    element->startFadeout();
    // From 155 the rest of the fade needs about 1.55 s. After 1.5 s the element is still attached,
    // and the next 0.1 s carries it past the end, where the opacity stops at 0.
    stepSeconds(1.5);
    EXPECT_NE(element->getParent(), nullptr);
    stepSeconds(0.1);
    EXPECT_EQ(element->getOpacity(), 0);
    EXPECT_EQ(element->getParent(), nullptr);
}

TEST_F(SmallWidgetsTest, AnElementAtOpacityZeroGoesOnTheNextStep) {
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    engine::RefPtr<Element> element(Element::spriteWithFileName("ui_gift.png"));
    ASSERT_TRUE(element);
    scene->addChild(element.get());
    // Already at zero, the element has nothing left to fade, yet it still has to remove itself; a
    // single step is enough.
    element->setOpacity(0);
    element->startFadeout();
    step();
    EXPECT_EQ(element->getParent(), nullptr);
    allowMissingPictures();
    EXPECT_EQ(Element::spriteWithFileName("missing.png"), nullptr);
}

}  // namespace
