// The cake-pop display scene: the pops flattened into the eating texture with the holder kept
// live, bite mode toggled by the eat button, bites clearing the pops' pixels only, the drawing
// round trip keeping one doodle, Save and Mail, the chart-boost load, and Done once.
#include "PlayTest.h"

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
#include "foundation/QBZolqSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "recipes/cakepop/NCP_DisplayScene.h"

#include <string>

using testing_support::findNode;

namespace {

// The pops are centred 60 points to the right of this point. The topping, 40 points wide around x
// 160, covers 140 to 180 and so does not reach x 100.
const engine::Point kPops(100, 300);      // on the pops, away from the topping
const engine::Point kTopping(160, 300);   // the topping over the pops
const engine::Point kHolder(160, 200);    // on the holder, below the pops

// Builds the sprites that the display scene takes over, then checks the result in three ways:
// alpha in the eating texture, recorded sounds and bridge calls, and pictures written to disk.
class CakePopDisplayTest : public testing_support::PlayTest {
protected:
    // The scene as the decorate step hands it over: topping, pops and holder in a layer of
    // design space.
    void open() {
        GameSharedService::getGameInstance()->cakeType = 2;
        engine::Scene* decorate = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        decorate->addChild(layer);
        toppings = engine::Sprite::create("Uicommon/mouth.png");
        pops = engine::Sprite::create("CheeseCake/dp2.png");
        holder = engine::Sprite::create("IceCreamCake/ui_pz.png");
        toppings->setPosition(kTopping);
        pops->setPosition(kPops.x + 60, kPops.y);
        holder->setPosition(kHolder);
        // The three different z orders matter: the first test checks that they survive the move to
        // the new parent.
        layer->addChild(toppings, 5);
        layer->addChild(pops, 3);
        layer->addChild(holder, 2);
        runScene(decorate);
        engine::Scene* scene = NCP_DisplayScene::scene(toppings, pops, holder);
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        step(2);
        display = running<NCP_DisplayScene>();
        ASSERT_NE(display, nullptr);
    }
    // Reads the eating texture with the design point used directly as a pixel, y counted from the
    // bottom. The saved pictures count rows from the top and need 480 - y instead.
    int alphaAt(engine::Point p) {
        return display->getEatTexture()->getTexture()->getSurface().pixel(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
    // Bursts alive right now among the content's direct children; one that has finished and
    // removed itself is no longer counted.
    int crumbs() {
        int n = 0;
        for (const auto& child : display->getContentNode()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++n;
        return n;
    }
    // Counts the recorded plays of one file since the recording began, so a test that plays
    // several compares before and after.
    int effects(const std::string& file) {
        int n = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) ++n;
        return n;
    }
    // The pointer is empty when the file is missing or cannot be decoded, which is why the callers
    // assert it before reading pixels.
    engine::RefPtr<engine::Image> decoded(const std::string& name) {
        return engine::RefPtr<engine::Image>(engine::Image::createWithFile(writablePath() + name));
    }

    NCP_DisplayScene* display = nullptr;
    engine::Sprite* toppings = nullptr;
    engine::Sprite* pops = nullptr;
    engine::Sprite* holder = nullptr;
};

TEST_F(CakePopDisplayTest, PopsAndToppingsBecomeTheEatingTextureAndTheHolderStaysLive) {
    open();
    engine::Node* content = display->getContentNode();
    struct Taken {
        const char* what;
        engine::Sprite* sprite;
        int z;
        engine::Point at;
        bool visible;
    };
    // The sprites keep their z order and position under the new parent. Toppings and pops turn
    // invisible because the texture now shows them; left visible, they would still be seen through
    // a bite.
    for (const Taken& t : {Taken{"toppings", toppings, 5, kTopping, false},
                           Taken{"pops", pops, 3, engine::Point(kPops.x + 60, kPops.y), false},
                           Taken{"holder", holder, 2, kHolder, true}}) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(t.sprite->getParent(), content);
        EXPECT_EQ(t.sprite->getZOrder(), t.z);
        EXPECT_EQ(t.sprite->getPosition(), t.at);
        EXPECT_EQ(t.sprite->isVisible(), t.visible);
    }
    EXPECT_EQ(display->getEatTexture()->getParent(), content);
    // One above the toppings' 5, so the texture lies over all three sprites, with the extra node
    // above it at 7.
    EXPECT_EQ(display->getEatTexture()->getZOrder(), 6);
    EXPECT_EQ(alphaAt(kPops), 255);
    EXPECT_EQ(alphaAt(kTopping), 255);
    // A transparent pixel where the holder stands proves that it was not drawn into the texture,
    // so a bite has nothing of it to clear.
    EXPECT_EQ(alphaAt(kHolder), 0);
    EXPECT_EQ(display->getExtraNode()->getParent(), content);
    EXPECT_EQ(display->getExtraNode()->getZOrder(), 7);
    // The backdrop hangs beside the display layer, not inside the content, so it is not part of
    // what moves to the drawing scene and back.
    EXPECT_EQ(display->getBackdrop()->getParent(), display->getParent());
    EXPECT_EQ(display->getAdStripLayer()->getZOrder(), 10);
    auto* strip = findNode<engine::Sprite>(display->getAdStripLayer());
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(display->getEatHint(), nullptr);
    EXPECT_EQ(testing_support::findByPicture(content, "Uicommon/bj_bj_4.png"), nullptr);
    EXPECT_NE(findNode<QBZolqSprite>(display->getControlLayer()), nullptr);
    EXPECT_EQ(bridgeCalls("logFlurryEvent"), 1);
}

TEST_F(CakePopDisplayTest, TheChartBoostLoadComesOnceAfterTheDelay) {
    open();
    // The load has to fall between one and two seconds after opening. The three seconds added at
    // the end would show a repeating timer.
    stepSeconds(1.0);
    EXPECT_EQ(bridgeCalls("loadChartBoost"), 0);
    stepSeconds(1.0);
    EXPECT_EQ(bridgeCalls("loadChartBoost"), 1);
    stepSeconds(3.0);
    EXPECT_EQ(bridgeCalls("loadChartBoost"), 1);
}

TEST_F(CakePopDisplayTest, OddPressesOfTheEatButtonTurnBiteModeOn) {
    open();
    // The same tap that bites later must do nothing yet: no cleared pixel, no sound and no crumbs.
    input().tap(kPops);
    EXPECT_EQ(alphaAt(kPops), 255) << "no bite before the eat button";
    EXPECT_EQ(effects("bite.mp3"), 0);
    EXPECT_EQ(crumbs(), 0);

    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE(press);
        tapNode(display->getEatItem());
        const bool on = press % 2 == 1;
        EXPECT_EQ(display->isBiting(), on);
        EXPECT_EQ(display->getEatItem()->isSelected(), on);
        const int bites = effects("bite.mp3");
        // A fresh spot each round, on the pops.
        const engine::Point spot(kPops.x - 50 + 40 * press, kPops.y);
        input().tap(spot);
        EXPECT_EQ(effects("bite.mp3"), bites + (on ? 1 : 0));
        EXPECT_EQ(alphaAt(spot), on ? 0 : 255);
    }
}

TEST_F(CakePopDisplayTest, BitesClearThePopsAndToppingsButNeverTheHolder) {
    open();
    tapNode(display->getEatItem());
    input().tap(kTopping);
    EXPECT_EQ(alphaAt(kTopping), 0);
    // 30 points up is beyond the mouth's half size of 20, so the pops there must remain.
    EXPECT_EQ(alphaAt(kTopping + engine::Point(0, 30)), 255);  // the mouth is 40 points wide
    EXPECT_EQ(crumbs(), 1);
    stepSeconds(3);
    EXPECT_EQ(crumbs(), 0) << "the crumb burst removes itself";

    input().tap(kHolder);
    input().tap(kHolder);
    // One bite on the topping and two on the holder, where the texture was already empty.
    EXPECT_EQ(effects("bite.mp3"), 3) << "a bite where nothing is left still sounds";
    EXPECT_TRUE(holder->isVisible());
    tapNode(display->getSaveItem());
    // No picture number was stored in this test, so the file is named after 0.
    engine::RefPtr<engine::Image> shot = decoded("0.png");
    ASSERT_TRUE(shot);
    // The holder's own colour, whole, in the saved picture; the bitten topping shows the backdrop.
    const engine::Color4B holderPixel = shot->pixelAt(static_cast<int>(kHolder.x), static_cast<int>(480 - kHolder.y));
    EXPECT_EQ(holderPixel.r, 0xB0);
    EXPECT_EQ(holderPixel.b, 0xC5);
    const engine::Color4B bitten = shot->pixelAt(static_cast<int>(kTopping.x), static_cast<int>(480 - kTopping.y));
    EXPECT_EQ(bitten.r, 0xF3);
    EXPECT_EQ(bitten.g, 0xE2);
}

TEST_F(CakePopDisplayTest, DrawingRoundTripKeepsOneDoodleOverTwoVisits) {
    open();
    engine::Node* content = display->getContentNode();
    engine::Node* previous = display->getDoodleNode();
    tapNode(display->getEatItem());  // bite mode on before the drawing scene covers the scene
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Opens the drawing scene from the draw button, makes a stroke and comes back. The content
        // has to return to its layer and to the design centre (160, 240) on both visits.
        ASSERT_TRUE(drawOneStroke(display->getDrawItem()));
        EXPECT_EQ(content->getParent(), display->getContentLayer());
        EXPECT_EQ(content->getPosition(), engine::Point(160, 240));
        EXPECT_EQ(display->getBackdrop()->getParent(), display->getParent());
        EXPECT_EQ(display->getBackdrop()->getZOrder(), -500);
        // Each visit brings a new doodle node, so previous is moved along to make the second round
        // compare with the first round's doodle.
        EXPECT_NE(display->getDoodleNode(), previous);
        previous = display->getDoodleNode();
        // The eating texture is also a render texture, but it is a child of the content node and
        // not of this layer. The count is therefore of doodles alone, and 2 would mean the old one
        // was left behind.
        int doodles = 0;
        for (const auto& child : display->getContentLayer()->getChildren())
            if (dynamic_cast<engine::RenderTexture*>(child.get())) ++doodles;
        EXPECT_EQ(doodles, 1);
        EXPECT_EQ(previous->getZOrder(), 100);
        EXPECT_EQ(alphaAt(kPops), 255) << "the pops came back uneaten";
    }
    // Bite mode is still on for the returned pops.
    EXPECT_TRUE(display->isBiting());
    // Without pressing the eat button again: the mode set before the two visits must still work on
    // the content, not just be reported.
    input().tap(kPops);
    EXPECT_EQ(alphaAt(kPops), 0);
}

TEST_F(CakePopDisplayTest, SaveAndMailWriteDecodablePictures) {
    open();
    // The stored number names the file, so 2 leads to 2.png.
    store().setIntegerForKey("picture", 2);
    tapNode(display->getSaveItem());
    tapNode(display->getSaveItem());  // no album callback between: the same name again
    engine::RefPtr<engine::Image> saved = decoded("2.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getWidth(), 320);
    EXPECT_EQ(saved->getHeight(), 480);
    // Both saves reach the album call although they write the same file.
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 2);
    tapNode(display->getMailItem());
    // Mail writes to a fixed name of its own, apart from the numbered pictures.
    engine::RefPtr<engine::Image> mailed = decoded("screen.png");
    ASSERT_TRUE(mailed);
    EXPECT_EQ(mailed->getWidth(), 320);
    EXPECT_EQ(bridgeCalls("shareByEmailWithFile"), 1);
}

TEST_F(CakePopDisplayTest, DoneTwiceReplacesOnceWithTheHall) {
    open();
    // The point is taken once, before the first tap, so that both taps land on the same place even
    // though the first one disables the button.
    const engine::Point done = centreOf(display->getDoneItem());
    input().tap(done);
    input().tap(done);
    EXPECT_FALSE(display->getDoneItem()->isEnabled());
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
    // The cake type is already back to 1 before this step; the hall becomes the running scene
    // after it.
    step();
    EXPECT_NE(running<CH_CakeHallScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    // One click sound shows that the second tap was swallowed, and the scene count of 1 that the
    // hall replaced the display instead of being pushed over it.
    EXPECT_EQ(effects("main_button.wav"), 1);
}

}  // namespace
