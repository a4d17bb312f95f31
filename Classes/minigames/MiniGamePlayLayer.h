// What every game layer shares: the play state (-1 start overlay, 0 playing, 1 ended),
// time in frames with the top bar fed each frame, the end of play with the game-over
// panel, the best score under the game's settings key, and the result step that pays by
// the hub's coin rule. A game derives from it, builds its field, and calls
// GameTimeUpdate from its own update while `gameState` is 0.
#pragma once

#include "minigames/MiniGameBaseLayer.h"
#include "minigames/MiniGameCountDownFinishedDelegate.h"
#include "minigames/MiniGameGameOverDelegate.h"
#include "minigames/MiniGameTapLayerFinishedDelegate.h"

class MiniGameCommomBgLayer;

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class MiniGamePlayLayer : public MiniGameBaseLayer,
                          public MiniGameCountDownFinishedDelegate,
                          public MiniGameTapLayerFinishedDelegate,
                          public MiniGameGameOverDelegate {
public:
    // The count-down overlay on the game's scene at z 10; play waits for it.
    void initCountDownLayer();
    // The tap-to-start overlay likewise.
    void initTapLayer();
    // Play starts (both start overlays end here).
    void goStart() override;
    // One frame of the clock: the bar gets the seconds left and the score; the last
    // frame ends play.
    virtual void GameTimeUpdate();
    // Stores a beaten best score, then adds the result panel with the coins won.
    void ToResult() override;

    int getGameState() const { return gameState; }
    int getFrameCount() const { return frameCount; }
    int getFrameLimit() const { return frameLimit; }
    int getScore() const { return score; }
    void addScore(int points) { score += points; }
    int getHighScore() const { return highScore; }
    MiniGameCommomBgLayer* getUiLayer() const { return uiLayer; }
    void setUiLayer(MiniGameCommomBgLayer* bar) { uiLayer = bar; }

protected:
    // Reads the best score under `highScoreKey` (default 0).
    MiniGamePlayLayer(const char* highScoreKey, int frames);

    // The start of a game's scene factory: a new scene with the game's full-window
    // backdrop (when it loads) at z -2.
    static engine::Scene* createGameScene(const char* backdrop);
    // The rest of a count-down game's scene with an (empty) bottom layer, after the
    // backdrop: the top bar at z 5, the game at z 0, `bottomLayer` anchored to the middle
    // bottom at z 2, then the count-down. Returns `scene`.
    engine::Scene* finishBottomLayerScene(engine::Scene* scene, engine::Layer* bottomLayer);
    // The top bar (with a clock starting at `seconds`, unless `showTimer` is false) on
    // `scene` at `z`, fed by this game (nothing when it cannot be built).
    void addTopBar(engine::Scene* scene, int z, int seconds = 45, bool showTimer = true);

    // One frame of the clock without its end: true on the last frame.
    bool advanceClock();
    // Ends play now: the game-over panel on the game's scene, `gameState` 1.
    void endPlay();
    // The game-over panel alone, for games that end play first and show it later.
    void addGameOver();
    // The coins `score` wins: the hub's rule for the game last chosen.
    virtual int coinsForScore(int points) const;
    // Whether `points` is stored as the new best score (by default only when beaten).
    virtual bool beatsHighScore(int points) const { return points > highScore; }

    int gameState = 0;
    int frameCount = 0;
    int frameLimit = 2700;
    int highScore = 0;
    int score = 0;
    MiniGameCommomBgLayer* uiLayer = nullptr;  // the scene owns the bar

private:
    void addToScene(engine::Node* overlay);

    const char* highScoreKey;
};
