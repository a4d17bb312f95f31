// LongPlay: the walk. The hands' seed is fixed, so every run plays the same frames; a step is
// led on by its own Next (as the player's press would) once the hands and the hub are done
// with it, since random touches alone rarely finish one.
#include "LongPlay.h"

#include "GameScenes.h"
#include "GameSession.h"
#include "InputInjector.h"
#include "NodeSearch.h"
#include "RandomHands.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/DisplayScene.h"
#include "hall/StartScene.h"
#include "hall/CH_FinishGetCoinsDialogDelegate.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/common/RecipeStepScene.h"

#include <malloc.h>

#include <functional>

namespace game_bench {

namespace {

using testing_support::findNode;

constexpr std::uint32_t kSeed = 0x10A6F1A7u;
// Events on each screen and on the hub over it: at about 1.5 frames an event, a step
// takes some six seconds of play with the hub's drop-in and closing.
constexpr int kScreenEvents = 45;
constexpr int kHubEvents = 25;
constexpr int kHubDropFrames = 40;
// More than any line has, for a walk that keeps coming back to the same step.
constexpr int kMostSteps = 12;
constexpr int kSlideFrames = 180;

// The native heap as the allocator counts it: in use in its arenas and in mapped blocks.
uint64_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
}

engine::Director& director() { return *engine::Director::getInstance(); }

bool inTransition() {
    engine::Scene* running = director().getRunningScene();
    return running && running->isTransition();
}

// Steps whose Next waits for the step to be done (the melting steps: random hands do not
// finish them), with the step their Next leads to.
struct Successor {
    const char* step;
    engine::Scene* (*next)();
};
constexpr Successor kSuccessors[] = {
    {"Br_SelectTasteToBoilScene", &Br_MakeMixtureScene::scene},
    {"Choc_SelectTasteToBoilScene", &Choc_PourChocolateJamOnCake::scene},
};

// The step's successor slid in as its Next would; false for a step not in the table.
bool slideToSuccessor(engine::Node& step) {
    const std::string name = testing_support::className(step);
    for (const Successor& s : kSuccessors) {
        if (name != s.step) continue;
        engine::Scene* next = s.next();
        if (!next) return false;
        director().replaceScene(engine::TransitionSlideIn::createFromRight(RecipeStepScene::kNextSlideSeconds, next));
        return true;
    }
    return false;
}

// The screen on show: a step, the hall, a display (during a slide, the one sliding in);
// otherwise the class of the scene's first layer (the hub, a mini-game).
std::string screenOnShow() {
    engine::Scene* top = director().getRunningScene();
    if (auto* slide = dynamic_cast<engine::TransitionScene*>(top)) top = slide->getInScene();
    if (!top) return "";
    std::string name = testing_support::screenName(top);
    if (!name.empty()) return name;
    if (top->getChildren().empty()) return testing_support::className(*top);
    return testing_support::className(*top->getChildren().front());
}

class Walk {
public:
    Walk(int width, int height)
        : session_(width, height),
          hands_(input_, [this](int n) { frames(n); }, kSeed, {.tilt = true, .longHolds = true}) {}

    LongPlayFigures run() {
        setPlayer();
        session_.run(CH_CakeHallScene::scene());
        frames(1);
        playScreen();
        for (int line = 0; line < StartScene::kItemCount; ++line) walkLine(line);
        return figures_;
    }

private:
    void frames(int n) {
        for (; n > 0; --n) {
            session_.step();
            ++figures_.frames;
            const uint64_t now = heapInUse();
            if (now > figures_.heapPeak) {
                figures_.heapPeak = now;
                const std::string top = screenOnShow();
                figures_.peakIn = top == screen_ || screen_.empty() ? top : screen_ + " under " + top;
            }
        }
    }

    bool framesUntil(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    void tap(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        input_.tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }

    // The hands on the running screen, then the hub pushed over it and the hands on that,
    // then whatever covers the screen closed. False when the hands led on from it.
    bool playScreen() {
        engine::RefPtr<engine::Scene> screen(director().getRunningScene());
        screen_ = screenOnShow();
        ++figures_.stepsPlayed;
        hands_.play(kScreenEvents);
        if (!hands_.closeWhatCovers(screen.get()) || !director().isSceneInStack(screen.get())) return false;
        director().pushScene(hubScene());
        frames(kHubDropFrames);
        hands_.play(kHubEvents);
        return hands_.closeWhatCovers(screen.get()) && director().getRunningScene() == screen.get();
    }

    // Back to a single screen, whatever the hands left pushed.
    void uncoverAll() {
        for (int tries = 0; tries < 10 && director().getSceneCount() > 1; ++tries) {
            director().popScene();
            frames(2);
        }
    }

    void walkLine(int line) {
        uncoverAll();
        screen_.clear();
        director().replaceScene(StartScene::scene());
        frames(2);
        auto* menu = findNode<StartScene>(director().getRunningScene());
        if (!menu) return;
        tap(menu->getItem(line));
        if (!framesUntil([] { return !inTransition() && !findNode<StartScene>(director().getRunningScene()); },
                         kSlideFrames))
            return;
        ++figures_.linesEntered;
        for (int n = 0; n < kMostSteps; ++n) {
            engine::RefPtr<engine::Scene> step(director().getRunningScene());
            if (findNode<DisplayScene>(step.get())) ++figures_.linesToDisplay;
            const bool stayed = playScreen();
            if (!stayed) {
                // The hands led on (or off the line): go on from where they left it.
                framesUntil([] { return !inTransition(); }, kSlideFrames);
                if (findNode<RecipeStepScene>(director().getRunningScene())) continue;
                return;
            }
            auto* layer = findNode<RecipeStepScene>(step.get());
            if (!layer) return;  // the line's display scene, or a stand-in: its end
            if (auto* decorate = dynamic_cast<CH_FinishGetCoinsDialogDelegate*>(layer))
                decorate->transitionNextScene();
            else
                layer->swapToNextScene();
            const auto ledOn = [&] { return !inTransition() && director().getRunningScene() != step.get(); };
            if (!framesUntil(ledOn, kSlideFrames) && slideToSuccessor(*layer)) framesUntil(ledOn, kSlideFrames);
            if (!ledOn()) return;
        }
    }

    bench::GameSession session_;
    testing_support::InputInjector input_;
    testing_support::RandomHands hands_;
    std::string screen_;
    LongPlayFigures figures_;
};

}  // namespace

LongPlayFigures playLong(int width, int height) { return Walk(width, height).run(); }

}  // namespace game_bench
