// The sorting game (entered only from its scene factory): a stack of items stands in a
// frame; boxes left and right below it each take one kind of item. A swipe sends the
// bottom item to that side: into a box that takes it (a point; the stack moves down), or
// it blinks and stays. Two boxes at first, a third after 6 right sorts, a fourth after 12.
// 45 s; 0.4 coins a point.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Array;
class Layer;
class Scene;
class Sprite;
}  // namespace engine

class SortActor;

class MiniGameSortingScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_THREE_HIGHSCORE";
    static constexpr int kBoxes = 4;
    static constexpr int kStackItems = 4;
    static constexpr int kLockFrames = 15;
    static constexpr int kBoxTag = 100;

    static engine::Scene* scene();
    static MiniGameSortingScene* create();
    MiniGameSortingScene();

    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override { ccTouchesEnded(touches); }
    // The clock; its end also ends a sort's play-out.
    void GameTimeUpdate() override;

    void InitSortArray();
    // The boxes' items: four different ones.
    void ConfirmActorId();
    // Item `k` of the stack from the bottom (4 is the one put on top during a sort).
    void SortInitOneActor(int k);
    // An item one of the open boxes takes.
    int confirmNameId();
    // A swipe of `dx` from `start` (GL points).
    void swipe(const engine::Point& start, float dx);
    // The play-out of the last swipe, a frame at a time.
    void ChangeSortArray();

    engine::Layer* getStackLayer() const { return stackLayer.get(); }
    engine::Array* getActors() const { return actors.get(); }
    SortActor* actorAt(int index) const;
    engine::Sprite* boxAt(int box) const;
    int getBoxCount() const { return boxCount; }
    int getBoxItemId(int box) const { return boxItemId[box]; }
    const engine::Point& getBoxPosition(int box) const { return boxPosition[box]; }
    bool getSortBusy() const { return sortBusy; }
    bool getSortCorrect() const { return sortCorrect; }
    int getSortedCount() const { return sortedCount; }
    int getSameIdRun() const { return sameIdRun; }

protected:
    int coinsForScore(int points) const override { return static_cast<int>(static_cast<float>(points) * 0.4f); }

private:
    void playOutRight();
    void settle();

    engine::Size designSize;
    engine::RefPtr<engine::Layer> stackLayer;
    engine::RefPtr<engine::Array> actors;
    int boxCount = 2;
    int boxItemId[kBoxes] = {0, 0, 0, 0};
    engine::Point boxPosition[kBoxes];
    engine::Point swipeStart;
    engine::Point flyTarget;
    bool sortBusy = false;
    int sortPhase = 0;
    bool sortCorrect = false;
    int phaseFrames = 0;
    int sortedCount = 0;
    int lastItemId = 0;
    int sameIdRun = 0;
    bool touchUsed = false;
};
