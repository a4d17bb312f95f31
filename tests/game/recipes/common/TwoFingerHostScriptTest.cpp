// The host's two-finger scripts, replayed at the host's window size (480 x 800): a finger held
// on a decorate tab or on the gift button across Next, and the hub's close and first cell
// lifted a frame apart. Each screenshot must find the scene it names, and each run must end
// where the host test expects it to.
#include "HostScriptReplay.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/QBScrollView.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "minigames/MiniGameMainPage.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

#include <string>
#include <vector>

namespace {

class TwoFingerHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (MiniGameMainPage::pageOf(runningScene())) return "gift-hub";
        if (auto* decorate = running<CK_OrnamentCakeScene>()) {
            if (testing_support::findNode<QBScrollView>(runningScene())) return "a picker under the dialog";
            return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished ? finishedShot : "decorating";
        }
        if (running<CK_StartScene>() && director().getSceneCount() == 1) return "hub-closed";
        return "an unknown scene";
    }
    // The first cake's road up to its decorate step (without its screenshots), then
    // `fingers`.
    std::vector<std::string> toDecorateThen(const std::string& fingers) {
        std::vector<std::string> script = testing_support::hostScriptLines("cheesecake/road.txt");
        for (const std::string& line : testing_support::hostScriptLines("cheesecake/steps.txt")) {
            if (line.rfind("# decorating", 0) == 0) break;
            // The road's own screenshots are checked by the first cake's replay.
            if (line.rfind("screenshot", 0) != 0) script.push_back(line);
        }
        const std::vector<std::string> held = testing_support::hostScriptLines(fingers);
        EXPECT_GT(held.size(), 5u) << fingers;
        script.insert(script.end(), held.begin(), held.end());
        return script;
    }
    std::string finishedShot;
};

TEST_F(TwoFingerHostScriptTest, AFingerHeldOnATabOrTheGiftAcrossNextStillEndsInTheDisplayScene) {
    struct Case {
        const char* script;
        std::vector<std::string> shots;
    };
    const Case cases[] = {{"fingers/tab.txt", {"tab-finished"}},
                          {"fingers/gift.txt", {"gift-hub", "gift-finished"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        startOver();
        finishedShot = c.shots.back();
        setFrameSize(480, 800);
        setPlayer(80, 1, false);
        runScene(CK_StartScene::scene());
        EXPECT_EQ(replay(toDecorateThen(c.script), [this] { return runningStep(); }), c.shots);
        EXPECT_NE(running<DisplayScene>(), nullptr);
        EXPECT_EQ(coins(), 91);
        EXPECT_TRUE(store().getBoolForKey("Cake_Made_01", false));
        EXPECT_EQ(store().getIntegerForKey("Material_Count_01", -1), 0);
    }
}

TEST_F(TwoFingerHostScriptTest, CloseAndACellLiftedAFrameApartCloseTheHubAndTheStartSceneStays) {
    setFrameSize(480, 800);
    setPlayer(80, 1, false);
    runScene(CK_StartScene::scene());
    const std::vector<std::string> script = testing_support::hostScriptLines("fingers/hub.txt");
    ASSERT_GT(script.size(), 5u);
    EXPECT_EQ(replay(script, [this] { return runningStep(); }), std::vector<std::string>{"hub-closed"});
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_NE(running<CK_StartScene>(), nullptr);
    EXPECT_EQ(bridgeCalls("endFlurryTimedEvent"), 2);
}

}  // namespace
