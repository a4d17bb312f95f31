// The mini-game hub as its callers use it: pushed over a scene, closed back to it.
#include "GameTest.h"

#include "engine/scene/Scene.h"
#include "minigames/MiniGameMainPage.h"

namespace {

class StandInScenesTest : public testing_support::GameTest {};

TEST_F(StandInScenesTest, HubClosePopsBackToTheCallerOnceAndEndsTheTimedEvent) {
    engine::Scene* caller = engine::Scene::create();
    director().runWithScene(caller);
    step();
    engine::Scene* hub = MiniGameMainPage::scene(4, true);
    ASSERT_NE(MiniGameMainPage::pageOf(hub), nullptr);
    director().pushScene(hub);
    step();
    ASSERT_EQ(director().getRunningScene(), hub);
    jni().clearCalls();

    // The close button sits at the right end of the hub's top bar; two presses in one
    // frame pop the hub alone.
    input().tap(engine::Point(298, 455));
    input().tap(engine::Point(298, 455));
    step(3);
    EXPECT_EQ(director().getRunningScene(), caller);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(jni().described(), std::vector<std::string>{"endFlurryTimedEvent(\"MiniGames\")"});
}

}  // namespace
