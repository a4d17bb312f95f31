// The change-colour game (hub game 2): a square grid of tiles shows two pictures; a tap
// flips a tile to the other one. A grid showing one picture everywhere scores 10 and the
// next, same-sized or larger, zooms in. Some stages carry a change-all tile that solves
// the grid at once or a locked tile that never flips. 45 s in all.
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

class Photo;
class WinEffect;

class MiniGameChangeColorScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_CHANGECOLOR_HIGHSCORE";

    static engine::Scene* scene();
    static MiniGameChangeColorScene* create();
    MiniGameChangeColorScene();

    bool init() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    // The stage's two pictures, different.
    void GetPhotoId();
    // Grid size, quotas and special tile of the current stage.
    void ConfirmMatrixRule();
    void InitPhotoMatrix();
    // The grid cleared and dealt again for the current stage.
    void ChangMatrix();
    // Sets `isSolved` when every tile but the change-all tile shows one picture.
    void IsAllSamePhoto();
    // Marks every tile showing picture A (the change-all tile aside) and solves the grid.
    void ChangeAllPhoto();
    // The border's picture steps every 18 frames.
    void FrameUpdate();

    // --- for the tiles and the win effect ---------------------------------------------
    int getPhotoA() const { return photoA; }
    int getPhotoB() const { return photoB; }
    bool getIsSolved() const { return isSolved; }
    // The win effect has run: the next stage.
    void nextStage();
    // A win pause counted in frames (kWinPauseFirstFrames, then kWinPauseSecondFrames, then
    // the next stage). Nothing calls it: the game pauses through its WinEffect.
    void WinEffectUpdate();
    static constexpr int kWinPauseFirstFrames = 12;
    static constexpr int kWinPauseSecondFrames = 84;
    int getWinPauseFrames() const { return winPauseFrames; }

    engine::Array* getPhotos() const { return photos.get(); }
    engine::Layer* getBottomLayer() const { return bottomLayer.get(); }
    const engine::Size& getPhotoSize() const { return photoSize; }
    int getGridSize() const { return gridSize; }
    int getStage() const { return stage; }
    int getMaxA() const { return maxA; }
    int getMaxB() const { return maxB; }
    int getChangeAllStage() const { return changeAllStage; }
    int getLockStage() const { return lockStage; }
    WinEffect* getWinEffect() const { return winEffect; }
    // For tests that start at a later stage.
    void setStage(int number) { stage = number; }

private:
    engine::Size designSize;
    engine::RefPtr<engine::Layer> bottomLayer;
    engine::Size photoSize;
    engine::RefPtr<engine::Array> photos;
    int gridSize = 2;
    int stage = 1;
    int winPauseFrames = 0;
    int photoA = 1;
    int photoB = 2;
    int maxA = 0;
    int maxB = 0;
    int changeAllStage = 0;
    int lockStage = 0;
    int specialRow = -1;
    int specialCol = -1;
    engine::Sprite* borderSprite = nullptr;  // in the bottom layer
    int borderFrame = 1;
    int borderFrames = 0;
    bool isSolved = false;
    WinEffect* winEffect = nullptr;  // a child while the grid lasts
};
