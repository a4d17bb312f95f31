// The host's drawing script, replayed here at the host's window size (480 x 800) from the
// display scene as the first cake reaches it: its points must hit the draw button, the
// drawing scene's buttons, menus and cells they name, so the script is checked without the JVM.
#include "DrawTest.h"

#include "draw/Brush.h"
#include "draw/DrawScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "hall/DisplayScene.h"

#include "HostScript.h"

#include <string>
#include <vector>

namespace {

using namespace PimradDraw;

class DrawHostScriptTest : public draw_testing::DrawTest {};

TEST_F(DrawHostScriptTest, TheScriptDrawsStampsErasesAndLeaves) {
    const std::vector<std::string> script = testing_support::hostScriptLines("draw/steps.txt");
    ASSERT_GT(script.size(), 10u);
    setFrameSize(480, 800);
    // The display scene as the cheesecake's decorate step hands it over.
    GameSharedService::getGameInstance()->cakeType = 1;
    engine::Scene* decorate = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/bj_bj_1.jpg");
    engine::Sprite* plate = engine::Sprite::create("CheeseCake/dp2.png");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(plate, nullptr);
    plate->setPosition(160, 120);
    decorate->addChild(background);
    decorate->addChild(plate);
    runScene(decorate);
    engine::RenderTexture* texture = engine::RenderTexture::create(320, 480);
    engine::Scene* displayScene = DisplayScene::scene(background, plate, texture, nullptr);
    ASSERT_NE(displayScene, nullptr);
    director().replaceScene(displayScene);
    step(2);
    DisplayScene* display = draw_testing::findNode<DisplayScene>(displayScene);
    ASSERT_NE(display, nullptr);

    DrawScene* draw = nullptr;
    std::vector<std::string> shots;
    testing_support::HostScriptHandlers handlers;
    handlers.wait = [&](int frames) {
        step(frames);
        if (!draw) draw = draw_testing::findNode<DrawScene>(director().getRunningScene());
    };
    handlers.screenshot = [&](const std::string& path) {
        shots.push_back(path);
        ASSERT_NE(draw, nullptr);
        if (path == "shots/draw.png") {
            EXPECT_EQ(director().getRunningScene(), draw->getParent());
            // The chalk was picked in red, then the stamp 3 and the eraser.
            EXPECT_EQ(draw->penType, 3);
            EXPECT_EQ(draw->chalkPenColorIndex, 18);
            EXPECT_EQ(draw->stampIndex, 2);
            EXPECT_EQ(draw->getDrawPenCanvas()->getBrush()->getBrushType(), EraserType);
            engine::RenderTexture* main = draw->getDrawPenCanvas()->getRenderTexture();
            EXPECT_EQ(main->pixelAt(60, 60).a, 255);   // the chalk line
            EXPECT_EQ(main->pixelAt(160, 60).a, 0);    // the erased gap
            EXPECT_EQ(main->pixelAt(250, 300).a, 255); // the stamp
        } else if (path == "shots/draw-back.png") {
            EXPECT_EQ(director().getRunningScene(), displayScene);
            auto* doodle = dynamic_cast<engine::RenderTexture*>(display->getDoodleNode());
            ASSERT_NE(doodle, nullptr);
            EXPECT_EQ(doodle->pixelAt(60, 60 + 28).a, 255);  // the chalk line came back
        }
    };
    testing_support::replayHostScript(script, input(), handlers);
    EXPECT_EQ(shots, (std::vector<std::string>{"shots/draw.png", "shots/draw-back.png"}));
}

}  // namespace
