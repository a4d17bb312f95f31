// The display scene: the nodes it takes over, bites on the eating texture's pixels (not
// under a button), the crumb burst removing itself, the drawing round trip keeping one
// doodle, Save and Mail writing decodable pictures, the badge, and Done once.
#include "PlayTest.h"

#include "draw/DrawScene.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBZolqSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/DisplayScene.h"
#include "recipes/common/StepTextures.h"

#include <filesystem>
#include <string>

using testing_support::findNode;

namespace {

// Plays the display scene from outside with taps, the back key and stepped frames, then reads back
// node parents, texture pixels, written pictures and bridge calls. open() runs a small decorate
// scene, hands its nodes over and fills the raw pointers that the tests use, so it comes before
// any use of display, plate or texture. The scenes hold those nodes; the fixture only points at
// them. The 3 : 4 window test builds its own scenes instead, because its background has to start
// in a scaled layer.
class DisplaySceneTest : public testing_support::PlayTest {
protected:
    // A scene as the decorate step hands it over: a background, a plate and a texture that
    // is opaque over the whole design area.
    void open(int cakeType = 1) {
        // Set before the scene is built, since the cake type decides whether the table shows.
        GameSharedService::getGameInstance()->cakeType = cakeType;
        engine::Scene* decorate = engine::Scene::create();
        QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/bj_bj_1.jpg");
        plate = engine::Sprite::create("CheeseCake/dp2.png");
        plate->setPosition(160, 120);
        decorate->addChild(background);
        decorate->addChild(plate);
        runScene(decorate);
        texture = StepTextures::designTexture(engine::Size(320, 480));
        // Full alpha everywhere makes 255 mean untouched and 0 mean bitten in the later pixel
        // checks.
        texture->clear(1, 0, 0, 1);
        engine::Scene* scene = DisplayScene::scene(background, plate, texture, nullptr);
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        // The replacement needs frames to take effect before running() can find the new scene.
        step(2);
        display = running<DisplayScene>();
        ASSERT_NE(display, nullptr);
        backgroundNode = background;
    }
    // Reads the texture's own pixels, not the screen. The texture measures 320 by 480, so the
    // tests pass design points as pixel coordinates.
    int alphaAt(int x, int y) { return display->getEatTexture()->getTexture()->getSurface().pixel(x, y).a; }
    int particles() {
        int n = 0;
        // Counts direct children of the content node only; a burst whose node has been removed no
        // longer counts, whether or not it had finished emitting.
        for (const auto& child : display->getContentNode()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++n;
        return n;
    }
    // False for a file that is absent or unreadable as well as for a wrong size, so one check
    // covers writing, encoding and dimensions.
    bool decodes(const std::string& path, int width, int height) {
        engine::RefPtr<engine::Image> image(engine::Image::createWithFile(path));
        return image && image->getWidth() == width && image->getHeight() == height;
    }

    DisplayScene* display = nullptr;
    engine::Sprite* plate = nullptr;
    engine::RenderTexture* texture = nullptr;
    engine::Node* backgroundNode = nullptr;
};

TEST_F(DisplaySceneTest, TakesOverTheBackgroundThePlateAndTheTexture) {
    open();
    EXPECT_EQ(display->getBackdrop(), backgroundNode);
    // The backdrop hangs on the display layer and not in the content node, unlike the plate and
    // the texture.
    EXPECT_EQ(backgroundNode->getParent(), display);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_EQ(display->getEatTexture(), texture);
    EXPECT_EQ(texture->getParent(), display->getContentNode());
    EXPECT_EQ(texture->getZOrder(), 5);
    EXPECT_EQ(display->getContentNode()->getParent(), display->getContentLayer());
    EXPECT_EQ(display->getControlLayer()->getZOrder(), 3);
    EXPECT_EQ(bridgeCalls("logFlurryEvent"), 1);
    EXPECT_NE(findNode<QBZolqSprite>(display->getControlLayer()), nullptr);
    EXPECT_TRUE(display->getEatHint()->isVisible());
}

// On a 3 : 4 window the decorate step's background, kept in its left-bottom layer, then the
// display layer, anchored to the bottom right, and after a drawing the display scene itself
// hold it; each time it covers the whole window.
TEST_F(DisplaySceneTest, TheHandedOverBackgroundCoversTheWholeWindowOnA3To4Window) {
    // 768 / 1024 is 0.75 while the 320 by 480 design is about 0.67, so a picture fitted to the
    // design's height and width alone would leave part of the window's width bare.
    setFrameSize(768, 1024);
    const engine::Size win = director().getWinSize();
    engine::Scene* decorate = engine::Scene::create();
    engine::Layer* mainLayer = engine::Layer::create();
    QBUtilities::scaleLayerToLeftbottom(mainLayer, kSizeDevice);
    decorate->addChild(mainLayer, 1);
    QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/bj_bj_1.jpg");
    mainLayer->addChild(background, 0);
    runScene(decorate);
    // These locals hide the fixture members of the same name; open() is not called here, so the
    // members stay null.
    engine::Sprite* plate = engine::Sprite::create("CheeseCake/dp2.png");
    mainLayer->addChild(plate, 1);
    engine::RenderTexture* cake = StepTextures::designTexture(engine::Size(320, 480));
    // Takes the background's first child as its picture and maps two opposite corners to world
    // space, which brings in the scaling and offset of whichever parents hold it at that moment.
    // Overhang passes, a gap beyond the 0.01 rounding margin fails.
    auto covers = [&](const char* where) {
        auto* sprite = static_cast<engine::Sprite*>(background->getChildren()[0].get());
        const engine::Size size = sprite->getContentSize();
        const engine::Point low = sprite->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = sprite->convertToWorldSpace(engine::Point(size.width, size.height));
        SCOPED_TRACE(where);
        EXPECT_LE(low.x, 0.01f);
        EXPECT_LE(low.y, 0.01f);
        EXPECT_GE(high.x, win.width - 0.01f);
        EXPECT_GE(high.y, win.height - 0.01f);
    };
    // Checked before the handover too, so a later failure points at the change of parent and not
    // at the starting layout.
    covers("decorate step");
    director().replaceScene(DisplayScene::scene(background, plate, cake, nullptr));
    step(2);
    DisplayScene* display = running<DisplayScene>();
    ASSERT_NE(display, nullptr);
    covers("display scene");

    // Lent to the drawing scene and taken back, it covers the window again.
    director().pushScene(PimradDraw::DrawScene::scene(display));
    step(2);
    input().pressBack();
    step(2);
    // The same object must come back; a rebuilt display scene would make the next check prove
    // nothing about returning the background.
    ASSERT_EQ(running<DisplayScene>(), display);
    covers("display scene after the drawing scene");
}

TEST_F(DisplaySceneTest, TableHiddenForTheCakesServedWithoutOne) {
    for (int type : {1, 4, 12, 15, 3, 9}) {
        SCOPED_TRACE(type);
        // Clears what the previous cake type left behind before open() builds the next pair of
        // scenes.
        startOver();
        open(type);
        engine::Sprite* table = testing_support::findByPicture(display->getContentNode(), "Uicommon/bj_bj_4.png");
        // The table node exists for hidden types as well; only its visibility differs, 3 and 9
        // being the types here that show it.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->isVisible(), type == 3 || type == 9);
    }
}

TEST_F(DisplaySceneTest, ATapBitesAMouthOutOfTheTextureButNotUnderAButtonAndTheCrumbsGo) {
    open();
    input().tap({160, 240});
    EXPECT_EQ(alphaAt(160, 240), 0);
    // A 40 point mouth centred on the tap reaches 20 points each way, so 25 points off is just
    // outside it.
    EXPECT_EQ(alphaAt(160, 240 + 25), 255);  // the mouth is 40 points wide
    EXPECT_EQ(alphaAt(100, 100), 255);
    EXPECT_FALSE(display->getEatHint()->isVisible());
    EXPECT_EQ(particles(), 1);
    // Long enough for the burst to end; the count then falls to 0 only if the node has left its
    // parent.
    stepSeconds(3);
    EXPECT_EQ(particles(), 0);

    // The save button in the top-right corner takes its tap: no bite there.
    const engine::Point save = centreOf(display->getSaveItem());
    input().tap(save);
    // Still the 255 from open(), so the touch went to the button and never reached the texture.
    EXPECT_EQ(alphaAt(static_cast<int>(save.x), static_cast<int>(save.y)), 255);
    EXPECT_EQ(particles(), 0);
}

TEST_F(DisplaySceneTest, DrawingRoundTripKeepsOneDoodleAndTheHintStaysHidden) {
    open();
    engine::Node* content = display->getContentNode();
    // The second round is what would show a doodle being added beside the earlier one instead of
    // taking its place.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        engine::Scene* own = runningScene();
        tapNode(display->getDrawItem());
        // Waits out the transition as well, so that the stroke lands on the drawing scene itself.
        ASSERT_TRUE(stepUntil([&] { return runningScene() != own && !inTransition(); }, 2)) << "no drawing scene";
        EXPECT_NE(content->getParent(), display->getContentLayer());  // lent to the drawing scene
        input().drag({60, 100}, {200, 100}, 10);  // a stroke, then the drawing scene's back key
        input().pressBack();
        ASSERT_TRUE(stepUntil([&] { return runningScene() == own; }, 3)) << "the drawing scene did not pop";
        step();
        EXPECT_EQ(display->getContentNode(), content);
        EXPECT_EQ(content->getParent(), display->getContentLayer());
        EXPECT_EQ(content->getZOrder(), 0);
        // After the trip the backdrop belongs to the display's parent, not to the display as right
        // after opening; -500 keeps it behind its siblings there.
        EXPECT_EQ(display->getBackdrop()->getParent(), display->getParent());
        EXPECT_EQ(display->getBackdrop()->getZOrder(), -500);
        // The eating texture is a RenderTexture too, but it sits one level down in the content
        // node, so this loop over the layer's children finds doodles only.
        int doodles = 0;
        for (const auto& child : display->getContentLayer()->getChildren())
            if (dynamic_cast<engine::RenderTexture*>(child.get())) ++doodles;
        EXPECT_EQ(doodles, 1);
        EXPECT_EQ(display->getDoodleNode()->getParent(), display->getContentLayer());
        EXPECT_EQ(display->getDoodleNode()->getZOrder(), 100);
        // No bite is taken in this test, so the hint, visible after opening, was hidden by the
        // trip to the drawing scene.
        EXPECT_FALSE(display->getEatHint()->isVisible());
    }
    // The drawing scenes were pushed, so a count of 1 shows that both were popped again.
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(DisplaySceneTest, SaveAndMailWriteDecodablePicturesAndAskTheBridge) {
    open();
    // The stored number names the saved file: 4 gives 4.png. Mail uses the fixed name screen.png
    // instead.
    store().setIntegerForKey("picture", 4);
    tapNode(display->getSaveItem());
    EXPECT_TRUE(decodes(writablePath() + "4.png", 320, 480));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
    tapNode(display->getMailItem());
    EXPECT_TRUE(decodes(writablePath() + "screen.png", 320, 480));
    EXPECT_EQ(bridgeCalls("shareByEmailWithFile"), 1);
}

TEST_F(DisplaySceneTest, DoneTwiceReplacesOnceAndResetsTheChoices) {
    // Type 3 and cup 4 differ from the reset values 1 and 0, so the checks below cannot pass
    // without a reset.
    open(3);
    GameSharedService* game = GameSharedService::getGameInstance();
    game->firstCupIndex = 4;
    const engine::Point done = centreOf(display->getDoneItem());
    input().tap(done);
    input().tap(done);
    // A direct call goes past the menu item, so the handler itself must ignore repeats, not just
    // the disabled button.
    display->doneMenuCallBack(nullptr);
    EXPECT_FALSE(display->getDoneItem()->isEnabled());
    // Checked before the next frame: the choices are reset during the press, ahead of the change
    // of scene.
    EXPECT_EQ(game->cakeType, 1);
    EXPECT_EQ(game->firstCupIndex, 0);
    step();
    EXPECT_NE(running<CH_CakeHallScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    // Three presses must give one click, which shows that the repeats stop before the sound is
    // played.
    int clicks = 0;
    for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
        if (c.file == "main_button.wav") ++clicks;
    EXPECT_EQ(clicks, 1);
}

}  // namespace
