// The food-transfer game (hub game 1): two belts carry plates down past a catch zone; the
// hand buttons swing the cook's arm on their side to take the blinking plate of that side.
// Food scores 2, a bomb ends the game 18 frames after it is taken; the belts speed up
// over the first 30 s; 45 s in all.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

class Cooker;

// The belts' plate patterns: 4 patterns of 3 plates, 1 where the plate carries something.
extern const int plateArray[4][3];

class MiniGameFoodTransferScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_TRANSFER_HIGHSCORE";

    static engine::Scene* scene();
    static MiniGameFoodTransferScene* create();
    MiniGameFoodTransferScene();

    bool init() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;
    // The clock, and the belts' speed-ups every 90 frames of the first 1800.
    void GameTimeUpdate() override;

    // Row `pattern` of the plate patterns: does plate `step` carry something?
    static bool ConfirmPlateHaveThing(int pattern, int step);
    // A random pattern: 0, 1, 2 or 3, a quarter each.
    static int ConfirmPlateArrayType();

    // --- for the belts, the cook and the plates ---------------------------------------
    float speedOf(bool rightSide) const { return rightSide ? rightSpeed : leftSpeed; }
    const engine::Size& getBeltSize() const { return beltSize; }
    const engine::Size& getPlateSize() const { return plateSize; }
    const engine::Size& getCartSize() const { return cartSize; }
    const engine::Size& getDesignSize() const { return designSize; }
    engine::Sprite* buttonOf(bool rightSide) const { return rightSide ? rightButton : leftButton; }
    Cooker* getCooker() const { return cooker; }
    // A taken bomb has counted its frames down.
    void endByBomb();

    engine::Layer* getTopLayer() const { return topLayer.get(); }
    engine::Layer* getBottomLayer() const { return bottomLayer.get(); }
    int getBombCount() const { return bombCount; }
    int getBombLimit() const { return bombLimit; }

private:
    void InitPlate();
    void InitOnePlate(bool loaded, float x, float y);
    void AddPlateToScene();
    // One belt's spawning for this frame.
    void spawnOn(bool rightSide, float& travel, int& pattern, int& step);
    // Presses the button of that side when the point lies on it and its arm is up.
    void pressAt(const engine::Point& point, bool rightSide);

    engine::Size designSize;
    engine::Size winSize;
    engine::RefPtr<engine::Layer> topLayer;
    engine::RefPtr<engine::Layer> bottomLayer;
    engine::Size beltSize, plateSize, cartSize, buttonSize;
    engine::Sprite* leftButton = nullptr;  // in the bottom layer
    engine::Sprite* rightButton = nullptr;
    engine::Point leftButtonPos, rightButtonPos;
    Cooker* cooker = nullptr;  // a child
    float leftSpeed = 1.5f;
    float rightSpeed = 1.5f;
    float spawnY = 0;
    float leftTravel = 0;
    float rightTravel = 0;
    int bombCount = 0;
    int bombLimit = 4;
    int foodsSinceBomb = 0;
    int leftPattern = 0;
    int leftPatternStep = 3;
    int rightPattern = 0;
    int rightPatternStep = 3;
};
