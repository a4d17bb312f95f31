// The brick game (game id 8): a field of bricks in one of three layouts, a paddle dragged
// along the bottom, balls bouncing off walls, bricks and paddle, and falling pick-ups (an
// extra ball, a rocket fired by a tap that flies through the bricks). One point a brick; no
// clock: play ends when no ball is left or no brick.
#pragma once

#include "engine/base/Geometry.h"
#include "minigames/MiniGamePlayLayer.h"

#include <array>

namespace engine {
class Scene;
}  // namespace engine

class Ball;
class Plate;
class PropElement;

class MiniGameBreakOutScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_HITBRICK_HIGHSCORE";
    static constexpr int kPickUpsEach = 3;
    static constexpr int kFirstBallTag = 10;
    static constexpr int kRocketTag = 100;

    static engine::Scene* scene();
    static MiniGameBreakOutScene* create();
    MiniGameBreakOutScene();

    bool init() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    static bool isExistBrick(int layout, int row, int column);
    int getColorMatrixId(int layout, int row, int column) const;
    // A colour 1 to 5 not handed out yet (five calls give an order of all five).
    int confirmColorId();
    void AddBallToScene();
    // Layout `layout` (-1: drawn at random) laid out in the field.
    void InitBrickMatrix(int layout = -1);

    // What the pieces of the field ask and tell.
    const engine::Size& getBrickSize() const { return brickSize; }
    const engine::Size& getStripSize() const { return stripSize; }
    const engine::Size& getPlateSize() const { return plateSize; }
    const engine::Size& getBallSize() const { return ballSize; }
    float getFieldLeft() const { return fieldLeft; }
    float getFieldRight() const { return fieldRight; }
    float getFieldTop() const { return fieldTop; }
    float getDropLineY() const { return dropLineY; }
    Plate* getPlate() const { return plate; }
    PropElement* getExtraBallProp() const { return extraBallProp; }
    PropElement* getRocketProp() const { return rocketProp; }
    PropElement* getRocket() const;
    int getBrickCount() const { return brickCount; }
    int getLiveBalls() const { return liveBalls; }
    int getExtraBallsLeft() const { return extraBallsLeft; }
    int getRocketsLeft() const { return rocketsLeft; }
    bool isRocketActive() const { return rocketActive; }
    int getLayout() const { return layout; }
    const std::array<int, 5>& getColourMap() const { return colourMap; }

    void ballLost() { --liveBalls; }
    void brickBroken() {
        --brickCount;
        ++score;
    }
    // The pick-up that falls from a broken brick at `at`, if any may.
    void dropPickUp(engine::Point at);
    // A caught rocket pick-up: the rocket sits on the paddle.
    void addRocket();
    void rocketGone() { rocketActive = false; }

protected:
    int coinsForScore(int points) const override;
    bool beatsHighScore(int points) const override { return points >= highScore; }

private:
    void addFrame();

    engine::Size brickSize, stripSize, plateSize, ballSize;
    Plate* plate = nullptr;  // children of the layer
    struct ColourSlot {
        int id = 0;
        bool taken = false;
    };
    std::array<ColourSlot, 5> colourSlots{};
    std::array<int, 5> colourMap{};
    int brickCount = 0;
    float fieldLeft = 0, fieldRight = 0, fieldTop = 0;
    float wallBase = 0;
    float dropLineY = 0;
    PropElement* extraBallProp = nullptr;
    PropElement* rocketProp = nullptr;
    int ballSerial = 0;
    int liveBalls = 0;
    int extraBallsLeft = kPickUpsEach;
    int rocketsLeft = kPickUpsEach;
    bool rocketActive = false;
    engine::Point lastTouch, touchPoint;
    int layout = 0;
};
