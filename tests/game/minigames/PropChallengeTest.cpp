// The prop challenge: the tool-locked pop-up keeping the prop and opening the hub in prop
// mode, and the box draw's boxes, prize, timeline and the key written only on a win.
#include "MiniGameTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/MiniGameBoxScene.h"
#include "minigames/MiniGameCommomPopLayer.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGamePropInfo.h"
#include "minigames/MiniGameSharedService.h"

#include <algorithm>
#include <string>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

constexpr const char* kPropKey = "PROP_WHISK_WON";

MiniGamePropInfo* whisk() {
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    prop->setPicName("MiniGames/UICommon/xz2.png");
    prop->setKeyName(kPropKey);
    return prop;
}

class PropChallengeTest : public MiniGameTest {
protected:
    int described(const std::string& call) {
        const auto all = jni().described();
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }
    // A draw of `boxes` pushed over a caller, with the prop pending.
    MiniGameBoxScene* openDraw(int boxes) {
        MiniGameSharedService::getGameInstance()->propInfo = engine::RefPtr<MiniGamePropInfo>(whisk());
        runCaller();
        director().pushScene(MiniGameBoxScene::scene(boxes));
        step();
        stepSeconds(0.4);
        auto* draw = findNode<MiniGameBoxScene>(director().getRunningScene());
        EXPECT_NE(draw, nullptr);
        return draw;
    }
    engine::MenuItemImage* box(MiniGameBoxScene* draw, int tag) {
        for (const auto& item : draw->getBoxItems())
            if (item->getTag() == tag) return item.get();
        return nullptr;
    }
};

TEST_F(PropChallengeTest, ThePopUpKeepsThePropAndItsWinButtonOpensTheHubInPropMode) {
    engine::Scene* caller = runCaller();
    engine::RefPtr<MiniGamePropInfo> first(whisk());
    MiniGameCommomPopLayer::scene(first.get());  // an offer never shown
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->propInfo.get(), first.get());
    // The pending prop handed in again, held by nothing else: still alive and still pending.
    MiniGamePropInfo* raw = first.get();
    first = nullptr;
    caller->addChild(MiniGameCommomPopLayer::scene(raw), 10);
    ASSERT_EQ(MiniGameSharedService::getGameInstance()->propInfo.get(), raw);
    EXPECT_EQ(raw->getKeyName(), kPropKey);
    step();
    stepSeconds(0.4);

    auto* pop = findNode<MiniGameCommomPopLayer>(caller);
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->getPanel()->getScale(), 1.0f);
    EXPECT_EQ(pop->getDimLayer()->getOpacity(), 150);
    auto* win = findNode<engine::MenuItemImage>(pop->getPanel());
    ASSERT_NE(win, nullptr);
    tapNode(win);
    step();
    EXPECT_EQ(findNode<MiniGameCommomPopLayer>(caller), nullptr);
    EXPECT_NE(findNode<MiniGameMainPage>(director().getRunningScene()), nullptr);
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->propInfo.get(), raw);  // the hub kept it
    EXPECT_EQ(described("logFlurryEvent(\"MiniGamesToUnlockTools\")"), 1);
    EXPECT_EQ(described("logFlurryTimedEvent(\"MiniGames\")"), 1);

    // Null clears the slot; the close button only closes.
    director().popScene();
    step();
    engine::Node* node = MiniGameCommomPopLayer::scene(nullptr);
    caller->addChild(node, 10);
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->propInfo, nullptr);
    step();
    stepSeconds(0.4);
    auto* second = findNode<MiniGameCommomPopLayer>(node);
    ASSERT_NE(second, nullptr);
    std::vector<engine::MenuItemImage*> buttons;
    minigame_testing::findNodes<engine::MenuItemImage>(second->getPanel(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    tapNode(buttons[1]);
    step();
    EXPECT_EQ(findNode<MiniGameCommomPopLayer>(node), nullptr);
    EXPECT_EQ(director().getRunningScene(), caller);
}

TEST_F(PropChallengeTest, BoxesStandInARowAndThePrizeIsOneOfThem) {
    struct Case {
        int boxes;
        std::vector<float> xs;  // fractions of the panel's width
        int firstTag, lastTag;  // the prize's range
    };
    const Case cases[] = {
        {1, {0.5f}, 10, 10},
        {2, {0.3f, 0.7f}, 10, 11},
        {3, {0.25f, 0.5f, 0.75f}, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        for (int draw = 0; draw < 6; ++draw) {
            startOver();
            engine::Random::seedArc4random(100 + draw);
            MiniGameBoxScene* scene = openDraw(c.boxes);
            ASSERT_NE(scene, nullptr);
            const engine::Size panel = scene->getBoxPanel()->getContentSize();
            ASSERT_EQ(scene->getBoxItems().size(), c.xs.size());
            for (std::size_t i = 0; i < c.xs.size(); ++i) {
                EXPECT_EQ(scene->getBoxItems()[i]->getTag(), 10 + static_cast<int>(i));
                EXPECT_FLOAT_EQ(scene->getBoxItems()[i]->getPositionX(), c.xs[i] * panel.width);
                EXPECT_FLOAT_EQ(scene->getBoxItems()[i]->getPositionY(), 0.3f * panel.height);
            }
            EXPECT_GE(scene->getPrizeTag(), c.firstTag);
            EXPECT_LE(scene->getPrizeTag(), c.lastTag);
        }
    }
}

TEST_F(PropChallengeTest, AWonDrawUnlocksThePropAndDoneLeavesTheHubToo) {
    MiniGameBoxScene* draw = openDraw(1);
    ASSERT_NE(draw, nullptr);
    engine::Scene* drawScene = director().getRunningScene();
    director().pushScene(engine::Scene::create());  // a stand-in for the hub under the draw
    step();
    director().popScene();
    step();
    const std::size_t depth = director().getSceneCount();
    // With one box the player always wins.
    tapNode(box(draw, 10));
    EXPECT_EQ(draw->getBoxState(), MiniGameBoxScene::kOpening);
    EXPECT_TRUE(draw->getHasWon());
    // The boxes are gone from the panel; the opened one moves to its place.
    const engine::Node* up = draw->getBoxItems().front().get();
    while (up && up != draw->getBoxPanel()) up = up->getParent();
    EXPECT_EQ(up, nullptr);
    ASSERT_NE(draw->getOpenedBox(), nullptr);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(draw->getOpenedBox()->getPositionY(), 0.35f * 480);

    // The done button does nothing before the draw has run its course (about 2.7 s).
    const int frames = MiniGameBoxScene::kOpeningFrames + MiniGameBoxScene::kRevealFrames +
                       MiniGameBoxScene::kWaitFrames;
    step(MiniGameBoxScene::kOpeningFrames + MiniGameBoxScene::kRevealFrames - 30);
    EXPECT_EQ(draw->getBoxState(), MiniGameBoxScene::kWaiting);
    EXPECT_TRUE(store().getBoolForKey(kPropKey, false));
    EXPECT_TRUE(draw->getDoneMenu()->isVisible());
    draw->DoneProcess(nullptr);
    step();
    EXPECT_EQ(director().getRunningScene(), drawScene);
    step(frames - MiniGameBoxScene::kOpeningFrames - MiniGameBoxScene::kRevealFrames - 2);
    EXPECT_EQ(draw->getBoxState(), MiniGameBoxScene::kWaiting);
    step();
    EXPECT_EQ(draw->getBoxState(), MiniGameBoxScene::kDoneEnabled);
    draw->DoneProcess(nullptr);
    draw->DoneProcess(nullptr);  // a second press changes nothing more
    step();
    EXPECT_EQ(director().getSceneCount(), depth - 2);
    EXPECT_EQ(described("logFlurryEvent(\"UnlockToolSuccessful!\")"), 1);
}

TEST_F(PropChallengeTest, ALostDrawPopsOnlyTheDrawAndLeavesTheKeyAlone) {
    MiniGameBoxScene* draw = openDraw(3);
    ASSERT_NE(draw, nullptr);
    const int wrong = draw->getPrizeTag() == 10 ? 11 : 10;
    const std::size_t depth = director().getSceneCount();
    // Two fingers on two boxes in one frame: the first opens, the second finds the draw made.
    draw->OpenBox(box(draw, wrong));
    draw->OpenBox(box(draw, draw->getPrizeTag()));
    EXPECT_FALSE(draw->getHasWon());
    stepSeconds(3);
    ASSERT_EQ(draw->getBoxState(), MiniGameBoxScene::kDoneEnabled);
    EXPECT_FALSE(store().getBoolForKey(kPropKey, false));
    draw->DoneProcess(nullptr);
    step();
    EXPECT_EQ(director().getSceneCount(), depth - 1);
    EXPECT_EQ(described("logFlurryEvent(\"UnlockToolSuccessful!\")"), 0);
}

}  // namespace
