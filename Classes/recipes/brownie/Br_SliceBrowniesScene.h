// The brownie line's slicing: the baked brownie is cut into nine pieces along four dotted
// guides in a fixed order (the upper and the lower row from left to right, then the left and
// the right column from top to bottom). The knife is held on the current line, and a copy of
// the brownie laid over it is erased along the knife's path so that the cut line shows
// through; a finished line is raised above the copy. After the fourth cut Next leads to the
// decorate step.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

class KRTouchableSprite;
class QBBgLayer;

class Br_SliceBrowniesScene : public LineStepScene, public KRTouchableSpriteDelegate {
public:
    // The cut under way, in the order they are made.
    enum class Stage { UpperCut, LowerCut, LeftCut, RightCut, Done };

    static engine::Scene* scene();
    static Br_SliceBrowniesScene* create();

    bool init() override;

    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    // The knife stays where it was let go; the next touch goes on with the same cut.
    void didEndMovingSprite(KRTouchableSprite*) override {}

    // The Next item's selector.
    void nextItemClick(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    int getTaste() const { return taste; }
    QBBgLayer* getBgLayer() const { return bgLayer; }
    engine::Sprite* getBoardSprite() const { return boardSprite; }
    engine::Sprite* getBrownieSprite() const { return brownieSprite; }
    engine::RenderTexture* getSliceTexture() const { return sliceTexture; }
    engine::Sprite* getUpperCut() const { return upperCut; }
    engine::Sprite* getLowerCut() const { return lowerCut; }
    engine::Sprite* getLeftCut() const { return leftCut; }
    engine::Sprite* getRightCut() const { return rightCut; }
    engine::Sprite* getRowGuide() const { return rowGuide; }
    engine::Sprite* getColumnGuide() const { return columnGuide; }
    KRTouchableSprite* getKnifeSprite() const { return knifeSprite; }

    // The brownie's edges and the four lines, in the board layer.
    float left() const;
    float right() const;
    float bottom() const;
    float top() const;
    float upperY() const;
    float lowerY() const;
    float leftX() const;
    float rightX() const;

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void initKnifeTouchSprite(engine::Point at);
    // The knife held on a row line or a column line; true when the cut is complete.
    bool followRow(float lineY);
    bool followColumn(float lineX, bool reachedBottom);
    void completeCut();
    // The copy whole again: earlier cuts' traces disappear.
    void redrawCopy();

    Stage stage = Stage::UpperCut;
    QBBgLayer* bgLayer = nullptr;  // owned by the scene
    int taste = 0;
    engine::Sprite* boardSprite = nullptr;  // the sprites are owned by the board layer
    engine::Sprite* brownieSprite = nullptr;
    engine::RenderTexture* sliceTexture = nullptr;
    engine::RefPtr<engine::Sprite> eraseBrush;  // never in the scene graph
    engine::Sprite* upperCut = nullptr;
    engine::Sprite* lowerCut = nullptr;
    engine::Sprite* leftCut = nullptr;
    engine::Sprite* rightCut = nullptr;
    engine::Sprite* rowGuide = nullptr;
    engine::Sprite* columnGuide = nullptr;
    KRTouchableSprite* knifeSprite = nullptr;
    engine::Point lastKnifePoint;
    engine::Point knifePoint;
};
