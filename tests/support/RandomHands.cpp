// RandomHands: the seeded events and the way back to a scene.
#include "RandomHands.h"

#include "NodeSearch.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "foundation/QBScrollView.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/CH_LevelUpDialog.h"
#include "hall/CoinsDialog.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/MiniGameMainPage.h"

#include <algorithm>
#include <utility>

namespace testing_support {

RandomHands::RandomHands(InputInjector& input, std::function<void(int)> frames, std::uint32_t seed, HandExtras extras)
    : input_(input), frames_(std::move(frames)), state_(seed ? seed : 1), extras_(extras) {}

std::uint32_t RandomHands::next() {
    // xorshift32: the same events on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

RandomHands::Event RandomHands::playOne() {
    const int id = kFirstFinger + below(kFingers);
    auto held = down_.find(id);
    const int kind = below(20);
    Event event{"", id};
    int holdFrames = 0;
    if (kind == 0) {
        input_.pressBack();
        event.kind = "back";
    } else if (kind == 1 && extras_.tilt) {
        // Up to 1.5 g either way, the phone face up: enough to pour and to shake.
        const double x = static_cast<double>(below(31) - 15) / 10;
        const double y = static_cast<double>(below(31) - 15) / 10;
        input_.tilt(x, y, -1);
        event.kind = "tilt";
    } else if (held == down_.end()) {
        const engine::Point at(static_cast<float>(below(320)), static_cast<float>(below(480)));
        input_.touchDown(at, id);
        down_[id] = at;
        event.kind = "down";
    } else if (kind == 2 && extras_.longHolds) {
        holdFrames = 10 + below(51);
        event.kind = "hold";
    } else if (kind < 12) {
        // A slide of up to 30 points from where the finger is, kept on the screen.
        engine::Point& at = held->second;
        at.x = std::clamp(at.x + static_cast<float>(below(61) - 30), 0.0f, 319.0f);
        at.y = std::clamp(at.y + static_cast<float>(below(61) - 30), 0.0f, 479.0f);
        input_.touchMove(at, id);
        event.kind = "move";
    } else {
        input_.touchUp(held->second, id);
        down_.erase(held);
        event.kind = "up";
    }
    frames_(holdFrames + below(4));
    return event;
}

void RandomHands::play(int events) {
    for (int i = 0; i < events; ++i) playOne();
    liftAll();
    frames_(2);
}

void RandomHands::liftAll() {
    for (const auto& [id, at] : down_) input_.touchUp(at, id);
    down_.clear();
}

void RandomHands::tap(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    input_.tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
}

bool RandomHands::closeWhatCovers(engine::Scene* scene) {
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
    if (!director->isSceneInStack(scene)) return true;
    if (director->getRunningScene() != scene) return false;
    if (findNode<QBScrollView>(scene)) {
        QBScrollView::removePopScrollView();
        frames_(30);
    }
    // The dialogs the hands opened, each by its close button's selector.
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
    return true;
}

}  // namespace testing_support
