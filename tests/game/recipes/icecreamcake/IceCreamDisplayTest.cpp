// The ice-cream cake's display, entered as its decorate step hands over: the pedestal kept
// whole while bites erase the texture of plate, cake and toppings (on its pixels), the
// hint faded by the first tap only and kept across the drawing scene, a button's tap
// neither biting nor fading, Save, Mail and Done.
#include "../common/StepPlay.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "recipes/common/StepTextures.h"
#include "recipes/icecreamcake/IC_DisplayScene.h"
#include <string>
#include <vector>

#include <filesystem>

using testing_support::findNode;

namespace {

// Opens the ice-cream display with a pedestal and a texture made here, then taps it and checks the
// texture's pixels, the nodes and the calls made to the Java side. open builds the state the
// decorate step would leave, and the other tests work on the display, pedestal and texture it
// stores. Bites are judged by alpha, 255 where the cake is whole and 0 where it is eaten, while
// the hint's state tells whether a tap counted as the first one.
class IceCreamDisplayTest : public recipes_test::StepPlayTest {
protected:
    // As the decorate step hands over: its pedestal, and a texture holding plate, cake and
    // toppings (here opaque over the lower half of the design area).
    void open() {
        GameSharedService::getGameInstance()->cakeType = 9;
        engine::Scene* decorate = engine::Scene::create();
        pedestal = engine::Sprite::create("IceCreamCake/bjl_dgp.png");
        pedestal->setPosition(160, 0.28f * 480);
        // The pedestal is a child of a running scene at the handover, so the display has to take
        // over a node that already has a parent.
        decorate->addChild(pedestal);
        runScene(decorate);
        engine::Sprite* cake = engine::Sprite::create("IceCreamCake/bjl_bjl_2.png");
        cake->setPosition(160, 0.39f * 480);
        texture = StepTextures::designTexture(engine::Size(320, 480));
        // Starts fully transparent, so an alpha of 255 read later can come only from the cake
        // drawn next.
        texture->clear(0, 0, 0, 0);
        StepTextures::drawInto(texture, cake);
        // Built while the decorate scene is still running and before it is replaced, as the
        // pedestal is handed over from there.
        engine::Scene* scene = IC_DisplayScene::scene(pedestal, texture, nullptr);
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        step(2);
        display = running<IC_DisplayScene>();
        ASSERT_NE(display, nullptr);
    }
    // The texture covers the 320 x 480 design area and is centred on it, so a design point serves
    // directly as a pixel position; fractions are cut off, as 187.2 becomes 187.
    int alphaAt(engine::Point p) {
        return display->getEatTexture()->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
    // Counts the bursts at present in the content node and checks each one's depth on the way.
    // Call it right after a tap, before time is stepped.
    int crumbs() {
        int n = 0;
        for (const auto& child : display->getContentNode()->getChildren())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child.get())) {
                EXPECT_EQ(burst->getZOrder(), 3);
                ++n;
            }
        return n;
    }

    IC_DisplayScene* display = nullptr;
    engine::Sprite* pedestal = nullptr;
    engine::RenderTexture* texture = nullptr;
};

TEST_F(IceCreamDisplayTest, TakesOverThePedestalAndTheTextureOverItsOwnTable) {
    open();
    engine::Node* content = display->getContentNode();
    EXPECT_EQ(pedestal->getParent(), content);
    EXPECT_EQ(pedestal->getZOrder(), 1);
    EXPECT_EQ(display->getEatTexture(), texture);
    EXPECT_EQ(texture->getParent(), content);
    EXPECT_EQ(texture->getZOrder(), 5);
    EXPECT_EQ(texture->getPosition(), engine::Point(160, 240));
    // No eating texture of its own.
    int textures = 0;
    for (const auto& child : content->getChildren())
        if (dynamic_cast<engine::RenderTexture*>(child.get())) ++textures;
    // The one render texture among the content's children is thus the one handed over, as its
    // parent was checked above.
    EXPECT_EQ(textures, 1);
    engine::Sprite* table = testing_support::findByPicture(content, "Uicommon/bj_bj_4.png");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->getPosition(), engine::Point(160, 240));
    EXPECT_EQ(table->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_NE(testing_support::findByPicture(runningScene(), "Uicommon/bj_bj_3.jpg"), nullptr);
    ASSERT_NE(display->getEatHint(), nullptr);
    EXPECT_EQ(display->getEatHint()->getParent(), display);
    EXPECT_EQ(display->getEatHint()->getPosition(), engine::Point(160, 0.68f * 480));
    EXPECT_TRUE(display->isHintShowing());
    bool logged = false;
    // The logged argument carries its own quotation marks, so they are part of the text compared;
    // the empty check guards the access to the first argument.
    for (const auto& call : jni().calls())
        if (call.method == "logFlurryEvent" && !call.args.empty() && call.args[0] == "\"IC_DisplayScene\"")
            logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(IceCreamDisplayTest, EveryTapBitesTheTextureTheFirstAlsoFadesTheHintAndThePedestalStaysWhole) {
    open();
    const engine::Point cake(160, 0.39f * 480);
    // Sixty points to the side is still on the cake but outside the first bite: it must stay at
    // 255 after the first tap and fall to 0 only when tapped itself.
    const engine::Point beside = cake + engine::Point(60, 0);
    ASSERT_EQ(alphaAt(cake), 255);
    ASSERT_EQ(alphaAt(beside), 255);
    input().tap(cake);
    EXPECT_EQ(alphaAt(cake), 0);
    EXPECT_EQ(alphaAt(beside), 255);
    EXPECT_FALSE(display->isHintShowing());
    EXPECT_EQ(crumbs(), 1);
    // The hint stops counting as showing at the tap itself, but its opacity needs time to reach 0.
    stepSeconds(1);
    EXPECT_EQ(display->getEatHint()->getOpacity(), 0);
    input().tap(beside);
    EXPECT_EQ(alphaAt(beside), 0);
    // A tap beside the cake bites too: there is no restricted area.
    input().tap({40, 400});
    // Three taps give three sounds, including the one that hit no cake.
    EXPECT_EQ(sound().callsOf(engine::SoundCall::Kind::PlayEffect).size(), 3u);
    EXPECT_EQ(pedestal->getParent(), display->getContentNode());
    EXPECT_TRUE(pedestal->isVisible());
    EXPECT_EQ(pedestal->getOpacity(), 255);
}

TEST_F(IceCreamDisplayTest, AButtonTapNeitherBitesNorFadesTheHint) {
    open();
    const engine::Point save = centreOf(display->getSaveItem());
    // The stored number names the saved picture: with 2 here, Save writes 2.png to the writable
    // path.
    store().setIntegerForKey("picture", 2);
    input().tap(save);
    EXPECT_TRUE(display->isHintShowing());
    EXPECT_EQ(display->getEatHint()->getOpacity(), 255);
    // No crumbs, a hint still at full opacity and the written file together show that the tap
    // reached the button and was not also taken as a bite.
    EXPECT_EQ(crumbs(), 0);
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "2.png"));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
    tapNode(display->getMailItem());
    EXPECT_EQ(bridgeCalls("shareByEmailWithFile"), 1);
    EXPECT_TRUE(display->isHintShowing());
}

TEST_F(IceCreamDisplayTest, BackFromTheDrawingSceneWithoutATapTheHintStillShows) {
    open();
    // Kept to recognise the return: the drawing scene is pushed on top, so going back must bring
    // this same scene object and not a new one.
    engine::Scene* own = runningScene();
    tapNode(display->getDrawItem());
    // Waits for the transition to end too, so that the stroke and the back key reach the drawing
    // scene.
    ASSERT_TRUE(stepUntil([&] { return runningScene() != own && !inTransition(); }, 2)) << "no drawing scene";
    input().drag({60, 100}, {200, 100}, 10);  // a stroke, then the drawing scene's back key
    input().pressBack();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == own; }, 3)) << "the drawing scene did not pop";
    step();
    EXPECT_TRUE(display->isHintShowing());
    EXPECT_TRUE(display->getEatHint()->isVisible());
    EXPECT_EQ(display->getEatHint()->getOpacity(), 255);
    // The content must hang in its own layer again after the return, or the cake would be missing
    // from the display.
    EXPECT_EQ(display->getContentNode()->getParent(), display->getContentLayer());
    // The hint was kept, not frozen: the first tap after the return still dismisses it.
    input().tap({160, 0.39f * 480});
    EXPECT_FALSE(display->isHintShowing());
}

TEST_F(IceCreamDisplayTest, DoneResetsTheChoicesAndReturnsToTheHall) {
    open();
    tapNode(display->getDoneItem());
    // open set cakeType to 9, so the 1 read here was written by Done.
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
    EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(1), nullptr);
}

TEST_F(IceCreamDisplayTest, TheBurstNoOneCallsLandsInTheContentLayerAndRemovesItself) {
    open();
    // Searches the content layer, one level above the content node where crumbs counts the bites'
    // bursts, so the two kinds are not mixed up.
    const auto bursts = [&] {
        std::vector<engine::ParticleSystem*> found;
        for (const auto& child : display->getContentLayer()->getChildren())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(burst);
        return found;
    };
    ASSERT_TRUE(bursts().empty());
    display->particleEffect();
    const auto made = bursts();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getZOrder(), 10);
    EXPECT_EQ(made[0]->getPosition(), engine::Point(160, 0.4f * 480));
    // Ten seconds outlast the burst, which must then have left the layer without any call to
    // remove it.
    stepSeconds(10);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(IceCreamDisplayTest, TheShareItemStandsBesideMailInNoMenuAndTheShortcutGoesToTheJavaSide) {
    open();
    engine::MenuItemImage* share = display->getFacebookItem();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getParent(), nullptr);
    const engine::Size save = display->getSaveItem()->getContentSize();
    // The share item's right edge lies two Save widths from the screen's right side and its top
    // touches the upper edge. With Save 50 wide and share 40 wide, x is 320 - 100 - 20 = 200.
    EXPECT_EQ(share->getPosition(), engine::Point(320 - 2 * save.width - share->getContentSize().width / 2,
                                                  480 - share->getContentSize().height / 2));
    const std::vector<std::string> before = jni().methodNames();
    display->addToScreen();
    const std::vector<std::string> after = jni().methodNames();
    // Comparing the lists before and after shows that the shortcut makes exactly one call,
    // whatever was logged while opening.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), "addToScreen");
}

}  // namespace
