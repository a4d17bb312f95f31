// The ladder game (hub game 4): a ladder of clouds climbs up to the right; the two buttons
// make the person jump one or two clouds. A landing scores the jump's length; a bomb cloud
// explodes and ends the game 18 frames later. After the first jump the person stays put
// and the world scrolls instead. 45 s in all.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Array;
class Layer;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

class LadderProp;

class MiniGameJumpLadderScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_JUMPLADDER_HIGHSCORE";

    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create();
    MiniGameJumpLadderScene();

    bool init() override;
    void update(float dt) override;

    void oneGridItemClick(engine::Ref* sender);
    void twoGridItemClick(engine::Ref* sender);
    void jumpOneGridEndCallBack();
    void jumpTwoGridEndCallBack();

    void SortInitOneActor(int index);
    void InitPropArray();
    void addPropActor();
    void ChangePropArray(int steps);
    void moveBg(int steps);
    void initDaojuBeijing();
    void updateBeiJingDaoju(int steps);
    void propBombRunAction();
    void hitBombProcess();

    engine::Array* getClouds() const { return clouds.get(); }
    LadderProp* cloudAt(int index) const;
    engine::Array* getDecorations() const { return decorations.get(); }
    engine::Layer* getLadderLayer() const { return ladderLayer.get(); }
    engine::Layer* getMenuLayer() const { return menuLayer.get(); }
    engine::Sprite* getPerson() const { return person; }
    engine::Sprite* getMidground() const { return midground; }
    engine::MenuItem* getOneStepItem() const { return oneStepItem; }
    engine::MenuItem* getTwoStepItem() const { return twoStepItem; }
    int getCurrentCloud() const { return currentCloud; }
    int getCloudsSinceBomb() const { return cloudsSinceBomb; }
    bool getBombHit() const { return bombHit; }
    int getBombFrames() const { return bombFrames; }
    bool getIsFirstJump() const { return isFirstJump; }

private:
    void jump(int steps);
    void land(int steps);
    engine::Point step(int steps) const;

    engine::Size designSize;
    float unit = 1;
    engine::RefPtr<engine::Layer> ladderLayer;
    engine::RefPtr<engine::Layer> menuLayer;
    engine::RefPtr<engine::Layer> farLayer;
    engine::RefPtr<engine::Array> clouds;
    engine::RefPtr<engine::Array> decorations;
    engine::Sprite* person = nullptr;  // in the ladder layer
    bool isFirstJump = true;
    engine::MenuItem* oneStepItem = nullptr;  // in the menu layer
    engine::MenuItem* twoStepItem = nullptr;
    int currentCloud = 0;
    int cloudsSinceBomb = 0;
    engine::Sprite* midground = nullptr;  // in the far layer until it scrolls away
    bool bombHit = false;
    int bombFrames = 0;
};
