// The mini-game hub stand-in as its callers use it.
#include "GameTest.h"

#include "engine/scene/Scene.h"
#include "minigames/MiniGameMainPage.h"

namespace {

class StandInScenesTest : public testing_support::GameTest {};

TEST_F(StandInScenesTest, HubClosePopsBackToTheCallerAndEndsTheTimedEvent) {
    engine::Scene* caller = engine::Scene::create();
    director().runWithScene(caller);
    step();
    auto* hub = dynamic_cast<MiniGameMainPage*>(MiniGameMainPage::scene(4, true));
    ASSERT_NE(hub, nullptr);
    director().pushScene(hub);
    step();
    ASSERT_EQ(director().getRunningScene(), hub);

    // The close button sits at the right end of the hub's top bar.
    engine::RefPtr<MiniGameMainPage> keep(hub);
    input().tap(engine::Point(298, 455));
    step();
    EXPECT_EQ(director().getRunningScene(), caller);
    hub->clickClose(nullptr);  // a second press pops nothing more
    step();
    EXPECT_EQ(director().getRunningScene(), caller);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(jni().described(), std::vector<std::string>{"endFlurryTimedEvent(\"MiniGames\")"});
}

}  // namespace
