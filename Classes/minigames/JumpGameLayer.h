// The jumper game's field: the jumper, the clouds and the prop patterns built above it as it
// climbs (denser and wider apart higher up), the camera that follows it and the tilt that
// steers it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Accelerometer.h"
#include "minigames/MiniGameBaseLayer.h"

class BRFollow;
class Jumper;
class MiniGameJumpScene;

class JumpGameLayer : public MiniGameBaseLayer {
public:
    // How far the world reaches up, in screen heights.
    static constexpr float kWorldScreens = 100;

    // A new level: jumper, camera, the first patterns and the clouds.
    static JumpGameLayer* createLevel();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void didAccelerate(engine::Acceleration* acceleration) override;

    // Pattern k built upwards from buildY.
    void InitOneMatrix(int k);
    // The pattern chosen for the current height.
    int nextPatternNumber() const;

    void setGame(MiniGameJumpScene* owner) { game = owner; }
    MiniGameJumpScene* getGame() const { return game; }
    // 0 while playing (also without a game, for a level on its own).
    int gameState() const;
    Jumper* getJumper() const { return jumper; }
    BRFollow* getFollowAction() const { return followAction.get(); }
    float getBuildY() const { return buildY; }
    int getPropCount() const { return propCount; }
    void propGone() { --propCount; }
    const engine::Acceleration& getAcceleration() const { return acceleration; }

private:
    void loadLevel();
    void InitMatrix();
    void addClouds();
    void didOperate();
    void MatrixUpdate();

    engine::RefPtr<BRFollow> followAction;
    engine::Acceleration acceleration;
    Jumper* jumper = nullptr;  // a child
    MiniGameJumpScene* game = nullptr;  // the parent, when it is a game's
    float buildY = 0;
    int propCount = 0;
};
