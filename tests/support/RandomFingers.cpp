// RandomFingers: the seeded events of RandomHands with the checks after each.
#include "RandomFingers.h"

#include "NodeSearch.h"

#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/CH_LevelUpDialog.h"
#include "hall/CH_PrepareMaterialScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace testing_support {

namespace {

// Plays seeded random events through RandomHands and asserts after each that the game still has a
// scene and the purse has not shrunk without a purchase. The purse is read from the settings
// store, so the checks see what the game saved there and not what it displays.
int purse() { return engine::SettingsStore::instance().getIntegerForKey("My_Coins", 0); }

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// A purchase can take coins while one of these is up.
bool purchaseOnScreen() {
    // findNode accepts null, so with no running scene this is simply false.
    engine::Scene* scene = runningScene();
    return findNode<CH_PrepareMaterialScene>(scene) || findNode<CH_LevelUpDialog>(scene) ||
           findNode<CH_GetAllToppingDialog>(scene);
}

}  // namespace

// frames_ is declared before hands_ and so takes its copy first; in the other order it would copy
// from a function already moved away.
RandomFingers::RandomFingers(InputInjector& input, std::function<void(int)> frames, std::uint32_t seed)
    : frames_(frames), hands_(input, std::move(frames), seed) {}

void RandomFingers::play(int events) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < events; ++i) {
        // Both are read before the event, since the event itself may complete a purchase and close
        // its dialog.
        const bool buying = purchaseOnScreen();
        const int before = purse();
        const RandomHands::Event event = hands_.playOne();
        const std::string what = "event " + std::to_string(i) + " (" + event.kind + " of finger " +
                                 std::to_string(event.finger) + ")";
        ASSERT_GT(director->getSceneCount(), 0u) << what << ": the director has no scene left";
        ASSERT_NE(runningScene(), nullptr) << what;
        // From 50 coins, 45 fails unless a purchase was on screen beforehand; a gain passes.
        if (!buying) ASSERT_GE(purse(), before) << what << ": coins were lost";
    }
    hands_.liftAll();
    frames_(2);
}

void RandomFingers::closeWhatCovers(engine::Scene* scene) {
    ASSERT_TRUE(hands_.closeWhatCovers(scene)) << "what the fingers opened over the scene does not close";
}

}  // namespace testing_support
