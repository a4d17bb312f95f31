// Scene bases: the device keys, the gift button to the hub, the delayed cross-promotion
// load, and the background layer.
#include "GameTest.h"
#include "InputInjector.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBIAPScene.h"
#include "foundation/QBUtilities.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameMainPage.h"

#include <algorithm>
#include <vector>

namespace {

class SceneBasesTest : public testing_support::GameTest {
protected:
    // A running scene holding one scene-base layer.
    QBIAPScene* runSceneLayer() {
        QBIAPScene* layer = engine::createObject<QBIAPScene>();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer, 1);
        director().runWithScene(scene);
        // One step lets the scene start before the caller gets the layer, so the tests begin with
        // a layer that is already on screen.
        step();
        return layer;
    }

    // Counts by name alone and ignores the arguments, for tests that care how often a call was
    // made; described() is compared where arguments and order matter.
    int callsOf(const std::string& method) {
        std::vector<std::string> names = jni().methodNames();
        return static_cast<int>(std::count(names.begin(), names.end(), method));
    }

    testing_support::InputInjector input;
};

TEST_F(SceneBasesTest, TheBackKeyOnlyAsksForTheExitConfirmationAndTheMenuKeyDoesNothing) {
    QBIAPScene* layer = runSceneLayer();
    EXPECT_TRUE(logs().contains("~~~~~~~~~~~~~~~1"));
    EXPECT_TRUE(layer->isKeypadEnabled());
    // Kept so that the end of the test can show that the back key left the same scene running.
    engine::Scene* scene = director().getRunningScene();

    input.pressMenu();
    step();
    // This check has to come before the back key is pressed, since the recorded calls add up and
    // would no longer be empty afterwards.
    EXPECT_TRUE(jni().calls().empty());

    input.pressBack();
    step();
    EXPECT_TRUE(logs().contains("~~~~~~~~~~~~~~~2"));
    // Comparing the whole list also proves that one press asks exactly once and calls nothing
    // else.
    EXPECT_EQ(jni().described(), std::vector<std::string>{"showExitConfirmDlg()"});
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_FALSE(director().isEnded());
}

TEST_F(SceneBasesTest, InitDropsTexturesNothingHolds) {
    // The returned texture is not kept, so the cache is its sole holder. The assertion that
    // follows makes sure it was cached at all, without which the final null would prove nothing.
    engine::TextureCache::instance().addImage("Uicommon/suo.png");
    ASSERT_NE(engine::TextureCache::instance().textureForKey("Uicommon/suo.png"), nullptr);
    // The layer is created but never added to a scene, so the purge has to happen during creation
    // and not when a scene is entered.
    ASSERT_NE(engine::createObject<QBIAPScene>(), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("Uicommon/suo.png"), nullptr);
}

TEST_F(SceneBasesTest, TheGiftButtonSitsTopRightAndPulsesForEver) {
    QBIAPScene* layer = runSceneLayer();
    engine::MenuItemImage* gift = layer->addMiniGameButton(layer);
    ASSERT_NE(gift, nullptr);
    auto* menu = dynamic_cast<engine::Menu*>(gift->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getZOrder(), 1);
    const engine::Size size = gift->getContentSize();  // 48 x 48
    // For the 48 x 48 picture in a 320 x 480 window this is (320 - 24, 480 - 24 - 65) = (296,
    // 391): flush with the right edge and 65 below the top.
    EXPECT_EQ(menu->getPosition(), engine::Point(320 - size.width / 2, 480 - size.height / 2 - 65));
    // The button starts at a tenth of its size and grows into the first beat, so a test that wants
    // it at full size has to let time pass first.
    EXPECT_FLOAT_EQ(gift->getScale(), 0.1f);

    // 1.2, 1.0, 0.8, 1.0 at 0.1 s steps, then 2 s of rest, round after round.
    const std::pair<double, float> beats[] = {{0.1, 1.2f}, {0.1, 1.0f}, {0.1, 0.8f}, {0.1, 1.0f},
                                              {2.0, 1.0f}, {0.1, 1.2f}, {0.2, 0.8f}};
    // The waits add up to 0.1, 0.2, 0.3, 0.4, 2.4, 2.5 and 2.7 s. The last one spans two beats,
    // passing 1.0 at 2.6 s to reach 0.8, which shows that the second round repeats the first.
    for (auto [wait, scale] : beats) {
        stepSeconds(wait);
        EXPECT_NEAR(gift->getScale(), scale, 1e-3) << director().getTotalTime();
    }
    // Without a target layer no button is made, so callers must be ready for null.
    EXPECT_EQ(layer->addMiniGameButton(nullptr), nullptr);
}

TEST_F(SceneBasesTest, TheGiftButtonPushesTheHubAndLogsTheEvents) {
    QBIAPScene* layer = runSceneLayer();
    engine::MenuItemImage* gift = layer->addMiniGameButton(layer);
    ASSERT_NE(gift, nullptr);
    // The pulse rests from 0.4 s to 2.4 s, so at 1.0 s the button has its full size and the tap
    // does not depend on a moving scale.
    stepSeconds(1.0);  // resting at scale 1
    engine::Scene* game = director().getRunningScene();
    // The centre is given in the button's own space and converted, because the tap is injected in
    // world coordinates and the button sits inside a positioned menu.
    engine::Point centre = gift->convertToWorldSpace(
        engine::Point(gift->getContentSize().width / 2, gift->getContentSize().height / 2));
    input.tap(centre);
    step();

    EXPECT_NE(MiniGameMainPage::pageOf(director().getRunningScene()), nullptr);
    // Two scenes on the stack mean that the hub was pushed over the game scene and did not replace
    // it, which is what makes the return below possible.
    EXPECT_EQ(director().getSceneCount(), 2u);
    // The hub hides the banner when it is built and again when its grid comes up.
    EXPECT_EQ(jni().described(), (std::vector<std::string>{"logFlurryEvent(\"MiniGamesFromGame\")",
                                                            "logFlurryTimedEvent(\"MiniGames\")",
                                                            "showAD(false)", "showAD(false)"}));
    // The hub's close brings the game scene back as it was.
    MiniGameMainPage* hub = MiniGameMainPage::pageOf(director().getRunningScene());
    ASSERT_NE(hub, nullptr);
    // The close item is passed as the sender, as it would be on a real press.
    hub->closeMainPage(hub->getCloseItem());
    step(2);  // the hub pops 0.01 s after the press
    EXPECT_EQ(director().getRunningScene(), game);
}

TEST_F(SceneBasesTest, TwoPressesInOneFramePushTwoHubs) {
    QBIAPScene* layer = runSceneLayer();
    engine::MenuItemImage* gift = layer->addMiniGameButton(layer);
    ASSERT_NE(gift, nullptr);
    // Both activations come before the next step, so the first push has not taken effect when the
    // second arrives. The button does not lock itself: 1 game scene + 2 hubs = 3.
    gift->activate();
    gift->activate();
    step();
    EXPECT_EQ(director().getSceneCount(), 3u);
    EXPECT_EQ(callsOf("logFlurryEvent"), 2);
    EXPECT_EQ(callsOf("logFlurryTimedEvent"), 2);
}

TEST_F(SceneBasesTest, TheCrossPromotionLoadComesOnceAfterEightTenthsOfASecond) {
    QBIAPScene* layer = runSceneLayer();
    layer->loadCommonCB();
    // 0.75 s is just short of the 0.8 s delay and the next 0.1 s carries it to 0.85 s, which
    // brackets the moment of the call.
    stepSeconds(0.75);
    EXPECT_EQ(callsOf("loadChartBoost"), 0);
    stepSeconds(0.1);
    EXPECT_EQ(callsOf("loadChartBoost"), 1);
    // Three more seconds would leave room for several repeats, so a count that stays at 1 shows
    // that the timer fires once.
    stepSeconds(3);
    EXPECT_EQ(callsOf("loadChartBoost"), 1);
}

TEST_F(SceneBasesTest, ALayerReplacedWithinEightTenthsOfASecondNeverAsksForTheAd) {
    QBIAPScene* layer = runSceneLayer();
    layer->loadCommonCB();
    stepSeconds(0.5);
    // The scene is replaced at 0.5 s, with 0.3 s still to run. The wait that follows goes well
    // past the due time, so a timer that outlived its layer would show up as a call.
    director().replaceScene(engine::Scene::create());
    stepSeconds(3);
    EXPECT_EQ(callsOf("loadChartBoost"), 0);
}

TEST_F(SceneBasesTest, TheBackgroundCoversTheWindowCentred) {
    allowMissingPictures();  // one case asks for a missing picture on purpose
    // The design width stays 320, so the frame is scaled by 480 / 320 = 1.5 and the height becomes
    // 800 / 1.5 = 533.33.
    setFrameSize(480, 800);  // 320 x 533.33
    QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/ui_bg_kj.jpg");
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(background->getChildren()[0].get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(background->getBackgroundTexture(), sprite->getTexture());
    // The height decides the scale: 533.33 / 480 = 1.1111. The width then becomes 355.56, which is
    // 35.56 more than the window, or 17.78 on each side.
    EXPECT_NEAR(sprite->getScale(), 1.1111f, 1e-4);
    EXPECT_TRUE(sprite->getPosition().fuzzyEquals(engine::Point(160, 266.667f), 0.01f));
    const engine::Rect box = sprite->boundingBox();
    EXPECT_NEAR(box.getMinX(), -17.78f, 0.01f);  // cropped left and right alike
    EXPECT_NEAR(box.getMaxX(), 337.78f, 0.01f);
    EXPECT_NEAR(box.getMinY(), 0, 0.01f);
    EXPECT_NEAR(box.getMaxY(), 533.33f, 0.01f);

    EXPECT_EQ(QBBgLayer::layerWithFile("Uicommon/no_such_background.jpg"), nullptr);
    EXPECT_EQ(QBBgLayer::layerWithTexture(nullptr), nullptr);
}

// The decorate and display scenes keep their background inside a layer that is scaled and
// anchored to a corner; on a window wider than 2 : 3 it must still cover the whole window.
TEST_F(SceneBasesTest, ABackgroundInsideAnAnchoredLayerStillCoversTheWindow) {
    using Anchor = void (*)(engine::Node*, const engine::Size&);
    // The decorate steps' main layer and the display layer.
    const std::vector<Anchor> anchors = {&QBUtilities::scaleLayerToLeftbottom, &QBUtilities::scaleLayerToRightbottom};
    // The shapes cover each side of 2 : 3: 768 x 1024 is wider, 480 x 800 and 1080 x 1920 are
    // narrower, and 320 x 480 matches it exactly.
    const std::vector<engine::Size> windows = {{768, 1024}, {480, 800}, {1080, 1920}, {320, 480}};
    for (const engine::Size& window : windows) {
        for (Anchor anchor : anchors) {
            SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
            // The window has to be set before the layers are built, because their scale and
            // position are worked out from it, and win is read afterwards for the same reason.
            setFrameSize(window.width, window.height);
            const engine::Size win = director().getWinSize();
            engine::Scene* scene = engine::Scene::create();
            engine::Layer* holder = engine::Layer::create();
            anchor(holder, kSizeDevice);
            scene->addChild(holder, 1);
            QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/bj_bj_1.jpg");
            ASSERT_NE(background, nullptr);
            holder->addChild(background, 0);
            // The director is started with a scene once, in the first round; the later rounds find
            // one running and have to replace it.
            if (director().getRunningScene())
                director().replaceScene(scene);
            else
                director().runWithScene(scene);
            step(2);
            auto* sprite = static_cast<engine::Sprite*>(background->getChildren()[0].get());
            const engine::Size size = sprite->getContentSize();
            // The corners go through the holder's scale and offset on their way to world space.
            // The sprite's bounding box would be in its parent's space and could not be compared
            // with the window.
            const engine::Point low = sprite->convertToWorldSpace(engine::Point(0, 0));
            const engine::Point high = sprite->convertToWorldSpace(engine::Point(size.width, size.height));
            // Covering means reaching the window's edges or going past them, so these are
            // inequalities; the 0.01 absorbs rounding.
            EXPECT_LE(low.x, 0.01f);
            EXPECT_LE(low.y, 0.01f);
            EXPECT_GE(high.x, win.width - 0.01f);
            EXPECT_GE(high.y, win.height - 0.01f);
            // Centred on the window, as a background of the scene itself is.
            EXPECT_NEAR((low.x + high.x) / 2, win.width / 2, 0.01f);
            EXPECT_NEAR((low.y + high.y) / 2, win.height / 2, 0.01f);
        }
    }
}

TEST_F(SceneBasesTest, ANewBackgroundKeepsTheRectPositionAndScale) {
    allowMissingPictures();  // one case asks for a missing picture on purpose
    QBBgLayer* background = QBBgLayer::layerWithFile("Uicommon/ui_bg_kj.jpg");
    ASSERT_NE(background, nullptr);
    auto* sprite = static_cast<engine::Sprite*>(background->getChildren()[0].get());
    // Rect and position are read before the swap, so the later comparisons are against the first
    // picture's values.
    const engine::Rect rect = sprite->getTextureRect();
    const engine::Point position = sprite->getPosition();

    background->setBackground("Uicommon/suo.png");
    // The cache hands back the texture it already holds for this name, so comparing pointers is
    // enough to identify the new background.
    engine::Texture2D* lock = engine::TextureCache::instance().addImage("Uicommon/suo.png");
    EXPECT_EQ(background->getBackgroundTexture(), lock);
    EXPECT_EQ(sprite->getTextureRect(), rect);
    EXPECT_EQ(sprite->getPosition(), position);
    // In the default 320 x 480 window the first picture fitted at scale 1, and the new texture
    // does not cause a new fit.
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);

    background->setBackground("Uicommon/no_such_background.jpg");  // a missing picture changes nothing
    EXPECT_EQ(background->getBackgroundTexture(), lock);
}

}  // namespace
