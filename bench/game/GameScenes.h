// The game's scenes as the benchmarks open them: for each, the game state and the screen
// the game's road leaves under it, the scene's own factory, how the director is handed
// the scene, and how long it takes to settle once entered.
#pragma once

#include <vector>

namespace engine {
class Scene;
}

namespace bench {
class GameSession;
}

namespace game_bench {

enum class Entry {
    Replace,  // replaces the screen under it, as one step follows another
    Push,     // pushed over the screen under it (the hub, its games, the drawing scene)
    Itself,   // the build hands the scene to the director itself (the display's hand-over)
};

struct SceneCase {
    const char* name;
    // The game state and the screen under the scene, run and entered; the session has
    // run nothing yet.
    void (*prepare)(bench::GameSession& session);
    // Builds the scene; null when it cannot be made. An Itself entry returns the running
    // scene once the hand-over is under way.
    engine::Scene* (*build)();
    Entry entry;
    // Seconds from entering until the frames are steady: slides, drop-ins and count-downs
    // over.
    double settleSeconds;
    // Also drawn at the large frame size (the busiest scenes).
    bool large;
};

const std::vector<SceneCase>& sceneCases();

// A player some way into the game: every cake and game cell open, coins to spend, the
// first cake's guidance done.
void setPlayer();

// The mini-game hub as the hall opens it, to push over any screen.
engine::Scene* hubScene();

// The case's scene built and handed to the director, and the frame that switches to it
// (not drawn). False when the scene could not be built.
bool enterScene(const SceneCase& scene, bench::GameSession& session);

}  // namespace game_bench
