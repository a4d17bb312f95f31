// The ice-cream stack game (hub game 3): the girl's left hand shows an order of two to
// five scoops; the scoop button drops one onto her right-hand cone, the serve button
// serves the stack. A matching serve scores 10 and she dips for a new order; a wrong
// serve, one scoop too many or the end of the 45 s make her frown, and the game-over
// panel follows a second later.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Array;
class Layer;
class MenuItem;
class Scene;
}  // namespace engine

class Girl;
class IceCream;

class MiniGameGetIcecreamScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_ICECREAM_HIGHSCORE";

    static engine::Scene* scene();
    static MiniGameGetIcecreamScene* create();
    MiniGameGetIcecreamScene();

    bool init() override;
    void update(float dt) override;
    // The clock; its last frame ends play, and the frown brings the panel.
    void GameTimeUpdate() override;

    // The serve and scoop buttons.
    void TouchRight(engine::Ref* sender);
    void TouchDownIceCream(engine::Ref* sender);

    // The next order: 3 to 5 scoops, never the last count again.
    void ConfirmIceCreamNum();
    IceCream* InitOneIceCream(float x, float y);
    void InitIceCreamMatrix();
    // The served stack and the order go; the next order rises with the girl.
    void ChangIceCreamMatrix();
    // Every scoop moves down (or up) by the girl's height.
    void AllIceCreamDownAndUp(bool down);
    void AllRightIceShake();
    // The end of play: an overfull stack, the frown, and the panel 60 frames later.
    void GameOverUpdate();

    // --- for the scoops and the girl --------------------------------------------------
    // A falling scoop has landed on the stack.
    void scoopLanded();
    void setButtonsOpen() { canDrop = canServe = true; }

    Girl* getGirl() const { return girl; }
    engine::Layer* getBottomLayer() const { return bottomLayer.get(); }
    engine::MenuItem* getServeItem() const { return serveItem; }
    engine::MenuItem* getScoopItem() const { return scoopItem; }
    engine::Array* getScoops() const { return scoops.get(); }
    int getOrderCount() const { return orderCount; }
    int getStackCount() const { return stackCount; }
    bool getCanDrop() const { return canDrop; }
    bool getCanServe() const { return canServe; }
    int getEndFrames() const { return endFrames; }
    const engine::Size& getScoopSize() const { return scoopSize; }
    const engine::Point& getStackPos() const { return stackPos; }
    const engine::Point& getOrderPos() const { return orderPos; }

private:
    void AddGirlToScene();

    engine::Size designSize;
    engine::RefPtr<engine::Layer> bottomLayer;
    engine::Size scoopSize;
    engine::RefPtr<engine::Array> scoops;
    Girl* girl = nullptr;  // a child
    engine::MenuItem* serveItem = nullptr;  // in the bottom layer
    engine::MenuItem* scoopItem = nullptr;
    int orderCount = 2;
    int lastOrderCount = 2;
    engine::Point orderPos;
    engine::Point orderPosLowered;
    engine::Point stackPos;
    bool canDrop = true;
    bool canServe = true;
    int stackCount = 0;
    bool shakeStack = false;
    int endFrames = 0;
};
