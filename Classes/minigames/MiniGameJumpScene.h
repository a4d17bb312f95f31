// The jumper game: an endless climb without a clock. The figure bounces until the player
// taps, then every prop it touches throws it up again; tilting steers it. The score is the
// greatest height reached; the game ends when the figure has fallen a screen's height.
// No hub cell opens it; it is entered through its scene factory.
#pragma once

#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class JumpGameLayer;

class MiniGameJumpScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_FIVE_HIGHSCORE";

    // The game layer, the top bar without a clock, the tap-to-start overlay.
    static engine::Scene* scene();
    static MiniGameJumpScene* create();

    bool init() override;
    void update(float dt) override;
    // The tap: the jumper launches at its next bounce.
    void goStart() override;

    // Play has ended (the fall); the game-over panel follows on the next frame.
    void endByFall() { gameState = 1; }
    void raiseScore(int height) { score = height; }

    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getGroundPicture() const { return groundPicture; }
    JumpGameLayer* getPlayLayer() const { return playLayer; }

    MiniGameJumpScene();

protected:
    int coinsForScore(int points) const override;
    bool beatsHighScore(int points) const override { return points >= highScore; }

private:
    engine::Sprite* background = nullptr;  // children
    engine::Sprite* groundPicture = nullptr;
    JumpGameLayer* playLayer = nullptr;
};
