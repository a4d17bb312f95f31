// A bare game on the game-scene framework for the framework's tests: a field that counts
// the touches it gets, a score the test sets, and the clock of the framework.
#pragma once

#include "engine/input/TouchDelegate.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Scene;
}  // namespace engine

namespace minigame_testing {

class ProbeGame : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_PROBE_HIGHSCORE";
    // Background, bar (true, 45) at z 5, the game at z 1, then the count-down (or, with
    // `tapStart`, the tap overlay).
    static engine::Scene* scene(bool tapStart);
    static engine::Scene* countDownScene() { return scene(false); }
    static ProbeGame* create();
    ProbeGame();

    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    void setScore(int points) { score = points; }
    void end() { endPlay(); }
    int touches = 0;
    int starts = 0;
    void goStart() override;

    // The probe of the running scene (null when another scene runs).
    static ProbeGame* running();
};

}  // namespace minigame_testing
