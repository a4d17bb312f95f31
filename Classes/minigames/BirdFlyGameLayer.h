// The bird game's flying world, ten thousand windows wide: the repeating foreground strip,
// the bird, the camera that follows it, and the hearts, balloons and storm clouds it
// meets, placed in groups ahead of it (storm clouds and black balloons only further on).
// A finger held anywhere makes the bird climb while it can be steered.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGameBaseLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class Bird;
class BirdFlyElement;
class BirdFollow;
class MiniGameBirdFlyScene;

class BirdFlyGameLayer : public MiniGameBaseLayer {
public:
    static constexpr float kWorldWindows = 10000;
    static constexpr float kClimbSpeed = 3;

    // A new layer with its world loaded; null when it cannot be built.
    static BirdFlyGameLayer* createLevel();
    static BirdFlyGameLayer* create();

    bool init() override;
    void update(float dt) override;
    void loadLevel();
    // A group of elements ahead of the bird, once it has passed the next spawn point.
    void CreatWhiteBalloon_BlackBalloon();

    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override { ccTouchesEnded(touches); }

    // --- for the scene, the bird and the elements ---------------------------------------
    // The spawn point and the zones move on by the distance flown before the start.
    void shiftSpawnPoints(float distance);
    // A storm cloud's lightning: no more steering, the bird stops and falls.
    void strikeBird();
    // Time is up: no more steering.
    void loseControl() { isSteerable = isHolding = false; }
    MiniGameBirdFlyScene* getScene() const;

    Bird* getBird() const { return bird; }
    BirdFollow* getFollow() const { return follow.get(); }
    engine::Sprite* getForeground() const { return foreground; }
    const engine::Size& getBirdSize() const { return birdSize; }
    bool getIsHolding() const { return isHolding; }
    void setIsHolding(bool holding) { isHolding = holding; }
    bool getIsSteerable() const { return isSteerable; }
    float getNextSpawnX() const { return nextSpawnX; }
    void setNextSpawnX(float x) { nextSpawnX = x; }
    float getZone1X() const { return zone1X; }
    float getZone2X() const { return zone2X; }
    float getZone3X() const { return zone3X; }
    float getWorldWidth() const { return worldWidth; }

private:
    BirdFlyElement* createElement(int kind);

    engine::Size designSize;
    float worldWidth = 0;
    engine::Sprite* foreground = nullptr;  // children
    engine::RefPtr<BirdFollow> follow;
    engine::Size birdSize;
    Bird* bird = nullptr;
    bool isHolding = false;
    bool isSteerable = true;
    float nextSpawnX = 400;
    float zone1X = 2000;
    float zone2X = 3000;
    float zone3X = 5000;
};
