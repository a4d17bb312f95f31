// The panel that ends every game: score, best score and coins won. Its done button, armed
// from the panel's 32nd frame on, pays the coins into the purse and returns to a new hub
// that counts them in. The first accepted press disarms it, so a second press in the same
// frame neither pays again nor pops another scene.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameImageLabelSprite;

class MiniGameResult : public engine::Layer {
public:
    // A scene holding the panel at z 0 for the game `globle_GameId`; games add it to the
    // running scene at z 10.
    static engine::Scene* scene(int score, int coins, int highScore);
    static MiniGameResult* create();
    MiniGameResult();
    bool init() override;
    // Counts the panel's frames and arms Done.
    void update(float dt) override;

    void initResultLayer();
    void Quit(engine::Ref* sender);
    void upLoadData();
    void initGameOver();
    void loadADInterstitial();

    engine::MenuItem* getDoneItem() const { return doneItem; }
    MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel; }
    MiniGameImageLabelSprite* getHighScoreLabel() const { return highScoreLabel; }
    MiniGameImageLabelSprite* getCoinsLabel() const { return coinsLabel; }
    bool getIsDoneArmed() const { return isDoneArmed; }

private:
    int gameId = 0;
    int score = 0;
    int coins = 0;
    int highScore = 0;
    bool isSuccess = false;
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;  // a child
    bool isDoneArmed = false;
    int frameCounter = 0;
    engine::Sprite* gameOverSprite = nullptr;
    engine::MenuItem* doneItem = nullptr;
    MiniGameImageLabelSprite* scoreLabel = nullptr;  // on the panel
    MiniGameImageLabelSprite* highScoreLabel = nullptr;
    MiniGameImageLabelSprite* coinsLabel = nullptr;
};
