// The bird game (game 6, reached only through the id switch): a bird flies to the right
// through an endless landscape; a finger held on the screen makes it climb. Hearts and
// balloons change the time left, storm clouds strike it down. The score is the distance
// flown, a point per 10. When time is up the bird can no longer be steered and falls; the
// game ends when it touches the bottom. 20 s to begin with; it starts on a tap. A score
// equal to the best is stored again; a coin per 40 points.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class BirdFlyGameLayer;

class MiniGameBirdFlyScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_SIX_HIGHSCORE";
    static constexpr int kStartFrames = 1200;

    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create();
    MiniGameBirdFlyScene();

    bool init() override;
    void update(float dt) override;
    // The tap: the bird flies, and the spawn points move on by the distance glided.
    void goStart() override;
    // While the bird flies: the clock, the distance as the score, and the loss of control
    // when time is up.
    void GameTimeUpdate() override;
    // The bird is down: the game-over panel on the next frame.
    void ChangeStateToResult();
    void LoadMiddleLayer();

    // --- for the bird and the elements ------------------------------------------------
    void birdDown() { gameState = 1; }
    void addPlayFrames(int frames) { frameLimit += frames; }
    // The next x of a far cloud or hill that jumps ahead.
    float advanceFarCloud();
    float advanceFarHill();

    BirdFlyGameLayer* getGameLayer() const { return gameLayer; }
    engine::Layer* getMiddleLayer() const { return middleLayer.get(); }
    const engine::Size& getDesignSize() const { return designSize; }
    float getStartX() const { return startX; }
    float getLastCloudX() const { return lastCloudX; }
    float getLastHillX() const { return lastHillX; }

protected:
    int coinsForScore(int points) const override { return points / 40; }
    bool beatsHighScore(int points) const override { return points >= highScore; }

private:
    engine::Size designSize;
    engine::RefPtr<engine::Layer> middleLayer;
    BirdFlyGameLayer* gameLayer = nullptr;  // a child
    float lastCloudX = 0;
    float lastHillX = 0;
    float startX = 0;
};
