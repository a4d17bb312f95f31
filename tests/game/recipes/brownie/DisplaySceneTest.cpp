// The brownie display scene: the plate taken over and the decoration flattened into the
// eating texture, the first touch biting with no eat button, bites on pixels sparing the
// plate and the table, crumbs leaving, the tip fading once and staying hidden after the
// drawing scene, Save and Mail, Done once, the analytics event and no chart-boost load.
#include "PlayTest.h"

#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "recipes/brownie/Br_DisplayScene.h"

#include <filesystem>
#include <string>

using testing_support::findByPicture;

namespace {

const engine::Point kBrownie(110, 150);  // on the brownie, away from its caption
const engine::Point kPlate(20, 60);      // on the plate only
const engine::Point kTable(20, 300);     // on the table only

class BrownieDisplayTest : public testing_support::PlayTest {
protected:
    // The scene as the decorate step hands it over: the plate, and the holder with a brownie.
    void open() {
        GameSharedService::getGameInstance()->cakeType = 5;
        engine::Scene* decorate = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        decorate->addChild(layer);
        plate = engine::Sprite::create("Brownie/ui_bg_3.png");
        plate->setAnchorPoint({0.5f, 0});
        plate->setPosition(160, 0);
        holder = engine::RefPtr<engine::Sprite>(engine::Sprite::create());
        engine::Sprite* brownie = engine::Sprite::create("Brownie/zl_bln_bln_1.png");
        brownie->setPosition(160, 149.28f);
        holder->addChild(brownie);
        layer->addChild(plate, 2);
        layer->addChild(holder.get(), 4);
        runScene(decorate);
        engine::Scene* scene = Br_DisplayScene::scene(plate, holder.get());
        ASSERT_NE(scene, nullptr);
        director().replaceScene(scene);
        step(2);
        display = running<Br_DisplayScene>();
        ASSERT_NE(display, nullptr);
    }
    int alphaAt(engine::Point p) {
        return display->getEatTexture()->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
    int crumbs() { return childrenOfType<engine::ParticleSystem>(display->getContentNode()); }

    Br_DisplayScene* display = nullptr;
    engine::Sprite* plate = nullptr;
    // Kept to see that the display leaves it alone (it goes with the decorate step's scene).
    engine::RefPtr<engine::Sprite> holder;
};

TEST_F(BrownieDisplayTest, ThePlateIsTakenOverAndTheDecorationIsOnlyAPicture) {
    open();
    engine::Node* content = display->getContentNode();
    EXPECT_EQ(plate->getParent(), content);
    EXPECT_EQ(plate->getZOrder(), 1);
    EXPECT_EQ(plate->getPosition(), engine::Point(160, 0));
    // The holder is left where it was, visible.
    EXPECT_NE(holder->getParent(), content);
    EXPECT_TRUE(holder->isVisible());
    engine::Sprite* table = findByPicture(content, "Uicommon/bj_bj_4.png");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getZOrder(), 1);
    EXPECT_EQ(table->getPosition(), engine::Point(160, 240));
    EXPECT_EQ(display->getEatTexture()->getParent(), content);
    EXPECT_EQ(display->getEatTexture()->getZOrder(), 4);
    EXPECT_EQ(alphaAt(kBrownie), 255);
    EXPECT_EQ(alphaAt(kPlate), 0);
    EXPECT_EQ(display->getExtraNode()->getZOrder(), 7);
    EXPECT_EQ(display->getAdStripLayer()->getZOrder(), 10);
    EXPECT_NE(findByPicture(display->getBackdrop(), "Uicommon/bj_bj_1.jpg"), nullptr);
    EXPECT_EQ(display->getEatItem(), nullptr);

    KRMessageSprite* tip = display->getTipSprite();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), display->getControlLayer());
    EXPECT_EQ(tip->getPosition(), engine::Point(160, 0.68f * 480));
    EXPECT_TRUE(tip->isVisible());

    int events = 0;
    for (const std::string& call : jni().described())
        if (call == "logFlurryEvent(\"Br_DisplayScene\")") ++events;
    EXPECT_EQ(events, 1);
    stepSeconds(3);
    EXPECT_EQ(bridgeCalls("loadChartBoost"), 0);
}

TEST_F(BrownieDisplayTest, TheFirstTouchBitesAndFadesTheTipOnce) {
    open();
    KRMessageSprite* tip = display->getTipSprite();
    input().tap(kBrownie);
    EXPECT_EQ(alphaAt(kBrownie), 0);
    EXPECT_EQ(alphaAt(kBrownie + engine::Point(0, 30)), 255);  // the mouth is 40 points wide
    EXPECT_EQ(effectsPlayed("bite.mp3"), 1);
    EXPECT_TRUE(display->isTipDismissed());
    stepSeconds(0.4);
    EXPECT_EQ(tip->getOpacity(), 0);
    // Later touches bite without fading anything again.
    input().tap(kBrownie + engine::Point(60, 0));
    EXPECT_EQ(alphaAt(kBrownie + engine::Point(60, 0)), 0);
    EXPECT_EQ(tip->getOpacity(), 0);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 2);
}

TEST_F(BrownieDisplayTest, ThePlateAndTheTableAreNeverBittenAndCrumbsLeave) {
    open();
    for (int i = 0; i < 6; ++i) input().tap(kPlate);
    input().tap(kTable);
    EXPECT_EQ(effectsPlayed("bite.mp3"), 7) << "a bite off the brownie still sounds";
    EXPECT_EQ(crumbs(), 7);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(plate->getOpacity(), 255);
    EXPECT_EQ(alphaAt(kBrownie), 255);
    stepSeconds(3);
    EXPECT_EQ(crumbs(), 0) << "the crumb bursts remove themselves";
    // The saved picture shows the plate's own colour where it was bitten.
    tapNode(display->getSaveItem());
    engine::RefPtr<engine::Image> shot(engine::Image::createWithFile(writablePath() + "0.png"));
    ASSERT_TRUE(shot);
    const engine::Color4B platePixel = shot->pixelAt(static_cast<int>(kPlate.x), static_cast<int>(480 - kPlate.y));
    EXPECT_EQ(platePixel.r, 0xD9);
    EXPECT_EQ(platePixel.g, 0xB3);
}

TEST_F(BrownieDisplayTest, BackFromDrawingTheTipIsHiddenForGood) {
    open();
    KRMessageSprite* tip = display->getTipSprite();
    ASSERT_TRUE(drawOneStroke(display->getDrawItem()));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(display->isTipDismissed());
    // The first touch after the visit still bites; the tip stays hidden.
    input().tap(kBrownie);
    EXPECT_EQ(alphaAt(kBrownie), 0);
    stepSeconds(0.5);
    EXPECT_FALSE(tip->isVisible());
    ASSERT_TRUE(drawOneStroke(display->getDrawItem()));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(display->getContentNode()->getParent(), display->getContentLayer());
    EXPECT_EQ(plate->getParent(), display->getContentNode());
}

TEST_F(BrownieDisplayTest, SaveMailAndDoneOnce) {
    open();
    store().setIntegerForKey("picture", 3);
    tapNode(display->getSaveItem());
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "3.png"));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
    tapNode(display->getMailItem());
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "screen.png"));
    EXPECT_EQ(bridgeCalls("shareByEmailWithFile"), 1);

    GameSharedService::getGameInstance()->brownieTaste = 7;
    const engine::Point done = centreOf(display->getDoneItem());
    input().tap(done);
    input().tap(done);
    EXPECT_FALSE(display->getDoneItem()->isEnabled());
    step();
    EXPECT_NE(running<CH_CakeHallScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, 0);
}

}  // namespace
