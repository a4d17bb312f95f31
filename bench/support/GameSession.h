// The game's process for a benchmark: the generated asset tree, a writable folder of its
// own (removed at the end) with a fresh settings store, the catalogue loaded, and a
// director that draws with the real frame renderer at a chosen frame size and is stepped
// in fixed 1/60 s frames. One session at a time.
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace bench {

class GameSession {
public:
    static constexpr double kFrame = 1.0 / 60;

    // Frame size in pixels; the design width is the game's, the height follows the aspect.
    GameSession(int width, int height);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame, drawn unless `render` is false.
    void step(bool render = true);
    void stepSeconds(double seconds, bool render = true);
    // Runs the scene as the first one; the director switches to it on the next frame.
    void run(engine::Scene* scene);

    const std::string& writablePath() const { return writable_; }

private:
    std::string writable_;
};

}  // namespace bench
