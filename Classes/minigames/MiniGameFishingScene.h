// The fishing game (game 7, reached only through the id switch): a line with a hook swings
// from the boat's rod like a pendulum; a touch drops the hook along its angle. The first
// fish or shell the hook touches on its way down or up is reeled in and flies into the
// boat, where it scores; a hook that leaves the window comes back empty. 45 s, and 5 s more
// for every special fish hooked; the coins won are half the score.
#pragma once

#include "engine/base/Geometry.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class MiniGameFishingScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_FISHING_HIGHSCORE";
    enum HookState { kSwingUp = 0, kSwingDown = 1, kDropping = 2, kReeling = 3 };
    static constexpr float kSwingLimit = 60;
    static constexpr float kRestLineScale = 25;
    static constexpr int kMaxShells = 2;
    static constexpr int kStartFish = 5;

    static engine::Scene* scene();
    static MiniGameFishingScene* create();
    MiniGameFishingScene();

    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override { ccTouchesEnded(touches); }
    // Play starts with five fish in the sea.
    void goStart() override;

    void fishHookUpdate();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();

    // --- for the fish and shells ----------------------------------------------------------
    // `node` takes the hook when the hook is down, nothing hangs on it and their boxes
    // meet: the hook is reeled in at `reelSpeed` (of the normal speed) with the reel sound.
    bool catchOnHook(engine::Node* node, float reelSpeed);
    // A catch off the hook flies to the lift point, then into the boat, shrinking to
    // `endScale`.
    void flyToBoat(engine::Node* node, float endScale);
    // A catch has reached the boat: `points` scored, `picture` floating up from there.
    void scoreCatch(int points, const char* picture);
    // A special fish lengthens play by `frames`.
    void giveBackFrames(int frames) { frameCount -= frames; }
    void shellGone() { --shellCount; }

    engine::Sprite* getHook() const { return hook; }
    engine::Sprite* getLine() const { return line; }
    int getHookState() const { return hookState; }
    void setHookState(int state) { hookState = state; }
    bool getCarrying() const { return carrying; }
    float getLineAngle() const { return lineAngle; }
    void setLineAngle(float angle) { lineAngle = angle; }
    float getLineScale() const { return lineScale; }
    float getHookSpeed() const { return hookSpeed; }
    float getWaterY() const { return waterY; }
    float getHookRestY() const { return hookRestY; }
    int getSavedSwing() const { return savedSwing; }
    const engine::Point& getLinePivot() const { return linePivot; }
    const engine::Point& getLiftPoint() const { return liftPoint; }
    const engine::Point& getBoatPoint() const { return boatPoint; }
    const engine::Size& getDesignSize() const { return designSize; }
    unsigned getReelSoundId() const { return reelSoundId; }
    int getShellCount() const { return shellCount; }
    int getSpecialFishFrames() const { return specialFishFrames; }
    int getSpecialFishInterval() const { return specialFishInterval; }
    void setSpecialFishFrames(int frames) { specialFishFrames = frames; }
    void setShellFrames(int frames) { shellFrames = frames; }
    int getShellInterval() const { return shellInterval; }
    void setBubbleFrames(int frames) { bubbleFrames = frames; }
    int getBubbleInterval() const { return bubbleInterval; }

protected:
    int coinsForScore(int points) const override { return static_cast<int>(static_cast<float>(points) * 0.5f); }

private:
    void startReelSound();
    void stopReelSound();
    void placeHook();

    engine::Size designSize;
    bool highRetina = false;
    int sizeFactor = 1;
    float waterY = 0;
    engine::Sprite* line = nullptr;  // children
    engine::Sprite* hook = nullptr;
    engine::Size lineSize;
    engine::Size hookSize;
    engine::Point linePivot;
    engine::Point liftPoint;
    engine::Point boatPoint;
    float hookRestY = 0;
    float lineAngle = 0;
    float lineScale = kRestLineScale;
    float hookSpeed = 1;
    int hookState = kSwingUp;
    bool carrying = false;
    int savedSwing = kSwingUp;
    int specialFishFrames = 0;
    int specialFishInterval = 0;
    int shellFrames = 0;
    int shellInterval = 0;
    int shellCount = 0;
    int bubbleFrames = 0;
    int bubbleInterval = 0;
    unsigned reelSoundId = 0;
    bool resumeSeen = false;
};
