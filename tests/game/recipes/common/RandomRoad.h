// A line's road walked with two more fingers playing at random on its steps: before each step
// is played, RandomFingers plays on it (checking the director and the purse after every
// event), what the fingers opened over it is closed, and the step must still lead on: a Next
// they brought out (or pressed) leads on, otherwise the road's own move plays the step from
// where it stands. A decorate step, whose Next shows from the start, is finished through its
// reward and OK when the fingers pressed Next already.
#pragma once

#include "StepPlay.h"

#include "RandomFingers.h"
#include "engine/scene/Scene.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace recipes_test {

struct RoadStep {
    std::function<bool()> runs;  // the step is the running scene
    std::function<void()> play;  // the road's move for it, from its first stage
    bool nextFromStart = false;  // its Next shows from the start: the step is always played
    // False where the road's move can only play the step from its first stage (a mixing
    // step whose powder the fingers may pour), or for a line's first step, which has its
    // random fingers in the test menu's test.
    bool fingers = true;
};

class RandomRoadTest : public virtual StepPlayTest {
protected:
    // Walks `steps` (the last one is where the road ends, not played) from the first that
    // runs.
    void walkWithRandomFingers(const std::vector<RoadStep>& steps, std::uint32_t seed) {
        testing_support::RandomFingers fingers(input(), [this](int frames) { step(frames); }, seed);
        const int last = static_cast<int>(steps.size()) - 1;
        const auto runningIndex = [&] {
            if (inTransition()) return -1;
            for (int i = 0; i <= last; ++i)
                if (steps[i].runs()) return i;
            return -1;
        };
        int at = -1;
        for (;;) {
            const int left = at;
            ASSERT_TRUE(stepUntil([&] { return (at = runningIndex()) > left; }, 3))
                << "the road stops after step " << left << " at " << runningIndex();
            if (at == last) return;
            SCOPED_TRACE("step " + std::to_string(at));
            if (steps[at].fingers) {
                engine::RefPtr<engine::Scene> stepScene(runningScene());
                ASSERT_NO_FATAL_FAILURE(fingers.play(60));
                ASSERT_NO_FATAL_FAILURE(fingers.closeWhatCovers(stepScene.get()));
                if (runningIndex() != at) continue;
            }
            if (auto* decorate = running<CK_OrnamentCakeScene>()) {
                if (!decorate->isDecorating()) {
                    ASSERT_NO_FATAL_FAILURE(finishPressedDecorate(decorate));
                    continue;
                }
            } else if (auto* layer = running<RecipeStepScene>();
                       layer && !steps[at].nextFromStart && pressNext(layer, 5)) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(steps[at].play()) << "the road stops at step " << at;
        }
    }

private:
    // The fingers pressed the decorate step's Next: the reward, then OK.
    void finishPressedDecorate(CK_OrnamentCakeScene* decorate) {
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished; }, 6))
            << "decorate: the reward never arrived";
        stepSeconds(0.3);
        engine::Node* ok = testing_support::findByPicture(decorate->getFinishDialog(), "UiHall/ui_done_1.png");
        ASSERT_NE(ok, nullptr) << "decorate: the finish dialog has no OK";
        tapNode(ok);
    }
};

}  // namespace recipes_test
