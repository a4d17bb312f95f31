// RandomFingers: the seeded events, the checks after each, and the way back to a scene.
#include "RandomFingers.h"

#include "PlayTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/MenuItem.h"
#include "foundation/QBScrollView.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/CoinsDialog.h"
#include "hall/CH_LevelUpDialog.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/MiniGameMainPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace testing_support {

namespace {

int purse() { return engine::SettingsStore::instance().getIntegerForKey("My_Coins", 0); }

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// A purchase can take coins while one of these is up.
bool purchaseOnScreen() {
    engine::Scene* scene = runningScene();
    return findNode<CH_PrepareMaterialScene>(scene) || findNode<CH_LevelUpDialog>(scene) ||
           findNode<CH_GetAllToppingDialog>(scene);
}

}  // namespace

RandomFingers::RandomFingers(InputInjector& input, std::function<void(int)> frames, std::uint32_t seed)
    : input_(input), frames_(std::move(frames)), state_(seed ? seed : 1) {}

std::uint32_t RandomFingers::next() {
    // xorshift32: the same events on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

void RandomFingers::play(int events) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < events; ++i) {
        const int id = kFirstFinger + below(kFingers);
        const bool buying = purchaseOnScreen();
        const int before = purse();
        auto held = down_.find(id);
        const int kind = below(20);
        std::string event;
        if (kind == 0) {
            input_.pressBack();
            event = "back";
        } else if (held == down_.end()) {
            const engine::Point at(static_cast<float>(below(320)), static_cast<float>(below(480)));
            input_.touchDown(at, id);
            down_[id] = at;
            event = "down";
        } else if (kind < 12) {
            // A slide of up to 30 points from where the finger is, kept on the screen.
            engine::Point& at = held->second;
            at.x = std::clamp(at.x + static_cast<float>(below(61) - 30), 0.0f, 319.0f);
            at.y = std::clamp(at.y + static_cast<float>(below(61) - 30), 0.0f, 479.0f);
            input_.touchMove(at, id);
            event = "move";
        } else {
            input_.touchUp(held->second, id);
            down_.erase(held);
            event = "up";
        }
        frames_(below(4));
        const std::string what = "event " + std::to_string(i) + " (" + event + " of finger " + std::to_string(id) + ")";
        ASSERT_GT(director->getSceneCount(), 0u) << what << ": the director has no scene left";
        ASSERT_NE(runningScene(), nullptr) << what;
        if (!buying) ASSERT_GE(purse(), before) << what << ": coins were lost";
    }
    liftAll();
    frames_(2);
}

void RandomFingers::liftAll() {
    for (const auto& [id, at] : down_) input_.touchUp(at, id);
    down_.clear();
}

void RandomFingers::tap(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    input_.tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

void RandomFingers::closeWhatCovers(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    // A press that led on (a Next, Done) left the scene: there is nothing to go back to.
    for (int tries = 0; tries < 20 && director->getRunningScene() != scene && director->isSceneInStack(scene);
         ++tries) {
        engine::Scene* top = director->getRunningScene();
        if (top && top->isTransition()) {
            frames_(10);
            continue;
        }
        if (MiniGameMainPage* hub = MiniGameMainPage::pageOf(top)) {
            // The level pop-up over the hub first: its OK.
            if (MiniGameLevel* popup = findNode<MiniGameLevel>(top)) {
                popup->close();
                frames_(30);
            }
            for (int wait = 0; wait < 240 && !hub->getIsInteractive(); ++wait) frames_(1);
            tap(hub->getCloseItem());
        } else {
            director->popScene();
        }
        frames_(30);
    }
    if (!director->isSceneInStack(scene)) return;
    ASSERT_EQ(director->getRunningScene(), scene) << "what the fingers opened over the scene does not close";
    if (findNode<QBScrollView>(scene)) {
        QBScrollView::removePopScrollView();
        frames_(30);
    }
    // The dialogs the fingers opened, each by its close button's selector.
    for (int tries = 0; tries < 5; ++tries) {
        if (CH_GetAllToppingDialog* dialog = findNode<CH_GetAllToppingDialog>(scene)) {
            dialog->clickClose();
        } else if (CoinsDialog* coins = findNode<CoinsDialog>(scene)) {
            coins->clickClose(nullptr);
        } else if (CH_LevelUpDialog* level = findNode<CH_LevelUpDialog>(scene)) {
            level->closeAlertCallback(nullptr);
        } else {
            break;
        }
        frames_(30);
    }
}

}  // namespace testing_support
