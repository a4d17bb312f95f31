// The odd-picture game (entered only from its scene factory): a grid of equal pictures
// fades in, one of them slightly different. A tap marks a picture; the grid fades out and
// a new one with another picture set comes 40 frames later. The odd picture scores 2. The
// grid grows from 2 x 2 to 4 x 4 as odd pictures are found, and the difference gets
// subtler. 45 s; a coin a point.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Array;
class Scene;
class Sprite;
}  // namespace engine

class Picture;

class MiniGameFindDiffScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_ONE_HIGHSCORE";
    static constexpr int kPickFrames = 40;
    static constexpr int kFindPoints = 2;
    static constexpr float kGap = 10;

    static engine::Scene* scene();
    static MiniGameFindDiffScene* create();
    MiniGameFindDiffScene();

    bool init() override;
    void update(float dt) override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // The clock; its end also ends a pick's pause.
    void GameTimeUpdate() override;

    // A new grid of `rows` x `columns` with a new picture triple.
    void InitPicMatrix(int rows, int columns);
    // The next triple (0 to 7), never the last one again.
    int getPairId();
    // Where the odd picture goes, by the finds so far.
    void confirmRuleDifId();
    // The old grid goes, a new one comes.
    void ChangMatrixStyle();

    engine::Sprite* getPickMarker() const { return pickMarker; }
    engine::Array* getPictures() const { return pictures.get(); }
    Picture* pictureAt(int index) const;
    int getGridRows() const { return gridRows; }
    int getGridColumns() const { return gridColumns; }
    int getFindLevel() const { return findLevel; }
    void setFindLevel(int level) { findLevel = level; }
    int getOddRow() const { return oddRow; }
    int getOddColumn() const { return oddColumn; }
    int getOddIndex() const { return oddIndex; }
    int getLastPairId() const { return lastPairId; }
    const engine::Size& getPictureSize() const { return pictureSize; }
    bool getPickLocked() const { return pickLocked; }

protected:
    int coinsForScore(int points) const override { return points; }

private:
    // The grid size after the find that made `level`.
    void growGrid(int level);

    engine::Size designSize;
    engine::Sprite* pickMarker = nullptr;  // a child
    int gridRows = 2;
    int gridColumns = 2;
    int findLevel = 0;
    int oddRow = 0;
    int oddColumn = 0;
    int oddIndex = 0;
    int lastPairId = -1;
    engine::RefPtr<engine::Array> pictures;
    engine::Size pictureSize;
    bool pickLocked = false;
    int lockFrames = 0;
};
