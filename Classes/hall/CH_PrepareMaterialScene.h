// The material shop between the hall and the recipe lines: every material of the catalogue
// on the shelf picker, bought one unit per tap; the board of what the ordered cake needs
// (owned / needed) and of everything else; the first-cake tutorial that leaves only the next
// missing material tappable; and Next, once all is owned, into the cake's recipe line.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBIAPScene.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "hall/CH_MaterialScrollViewDelegate.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

class CH_CakeMaterialInfo;
class CH_CommonTopToolBarLayer;
class CH_MaterialScrollView;
class KRTouchableSprite;

class CH_PrepareMaterialScene : public QBIAPScene,
                                public CH_CommonTopToolBarDelegate,
                                public CH_MaterialScrollViewDelegate,
                                public KRTouchableSpriteDelegate {
public:
    // The shop for GameSharedService's cakeType: background, picker (dropping in), board,
    // tool bar (Next hidden until every needed material is owned); null when a part is missing.
    static engine::Scene* scene();
    static CH_PrepareMaterialScene* create();
    ~CH_PrepareMaterialScene() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Picker cells.
    int numberOfCellInScrollView(CH_MaterialScrollView* view) override;
    int numberOfCellInARow(CH_MaterialScrollView* view) override;
    engine::Size sizeOfCellInScrollView(CH_MaterialScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(CH_MaterialScrollView* view, int index) override;
    void scrollViewOnEnterActionEnd() override;

    // The board: a touch raises or lowers it.
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite*) override {}
    void didEndMovingSprite(KRTouchableSprite*) override {}

    void onToolBarClickAddCoins() override {}
    void onToolBarUpgradeLevel() override {}
    // The recipe dispatch 0.6 s later; further presses change nothing.
    void onToolBarClickNext() override;
    // Back to the hall, sliding in from the left.
    void onToolBarClickBack() override;

    // The first scene of the ordered cake's line, with its presets, sliding in from the right.
    void nextScene(float dt = 0);

    // Buying one unit of the tapped cell's material.
    void selectCellInScrollItemMenuCallFunc(engine::Ref* sender);

    // Unused by the game: takes the needed units of every complete entry and marks the cake made.
    void deduceTheMaterialsNum();
    // Unused by the game: removes the node.
    void coinsDeduceAnimationEnd(engine::Node* node);
    // Unused by the game: a pulse of the node, then the board lowered if it is up.
    void matertialIconScaleEndCallback(engine::Node* node);

    // The single-touch handler of the strip and the board area (-127, not swallowing).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    // True when every entry of the need list is owned in the needed number.
    bool bAllMaterialsPrepared() const;

    // What tests read.
    CH_CommonTopToolBarLayer* getToolBar() const { return toolBar; }
    CH_MaterialScrollView* getPicker() const;
    KRTouchableSprite* getMaterialBoard() const { return materialBoard; }
    engine::Array* getNeedList() const { return needList.get(); }
    engine::Array* getBoardCells() const { return boardCells.get(); }
    engine::Array* getPickerCells() const { return pickerCells.get(); }
    engine::Layer* getPopupHost() const { return popupHost.get(); }
    engine::Layer* getBoardLayer() const { return boardLayer.get(); }
    engine::Layer* getFlyLayer() const { return flyLayer.get(); }
    engine::Layer* getArrowLayer() const { return arrowLayer.get(); }
    engine::Sprite* getTipArrow() const { return tipArrow; }
    bool isBoardUp() const { return boardUp; }
    bool isBoardMoving() const { return boardMoving; }
    bool isPickerFrozen() const { return pickerFrozen; }

    static constexpr int kCellTagBase = 10000;
    static constexpr int kOwnedLabelTag = 150;
    static constexpr int kBoardPictureTag = 100;
    static constexpr int kModalLayerTag = 10;
    static constexpr float kNextDelay = 0.6f;
    static constexpr float kBoardMoveSeconds = 0.15f;

private:
    void initScrollViewInfo();
    void initCakeMaterials();
    void cakeMaterialsCallback(float dt);
    int ownedCount(const CH_CakeMaterialInfo* material) const;
    int needOf(int materialNumber) const;
    CH_CakeMaterialInfo* materialAt(int position) const;
    engine::Sprite* makeCellPicture(const CH_CakeMaterialInfo* material, float scale);
    void buySucceedRefresh(CH_CakeMaterialInfo* material);
    void addCheckMark(engine::Node* cell);
    void startFlight(CH_CakeMaterialInfo* material);
    void flyToBoard(engine::Node* flyer);
    void flightEnd(engine::Node* flyer);
    void clickMaterialsBg(bool reregister);
    void raiseBoard(bool reregister);
    void lowerBoard();
    void lowerBoardIfUp();
    void matertialsBgMoveEndCallBack();
    void tipAnimationUpdate();
    void bobArrow(float distance);
    void showNext();

    engine::Size layoutSize;
    float hiResFactor = 0.5f;
    engine::RefPtr<engine::Layer> popupHost;
    engine::RefPtr<engine::Layer> boardLayer;
    engine::RefPtr<engine::Layer> arrowLayer;
    engine::RefPtr<engine::Layer> flyLayer;
    CH_CommonTopToolBarLayer* toolBar = nullptr;  // a child of the scene
    engine::Layer* pickerHost = nullptr;           // a child of the scene
    engine::Size pickerCellSize;
    int pickerCellTagBase = kCellTagBase;
    int pickerCellCount = 0;
    int pickerCellsPerRow = 0;
    engine::Array* materials = nullptr;  // the catalogue's, not retained
    KRTouchableSprite* materialBoard = nullptr;
    engine::RefPtr<engine::Array> needList;
    bool boardMoving = false;
    engine::RefPtr<engine::Array> boardCells;
    engine::RefPtr<engine::Array> pickerCells;
    int lastBoughtIndex = 0;
    bool pickerFrozen = false;
    engine::Sprite* tipArrow = nullptr;
    bool boardUp = false;
    // Next's dispatch or Back under way: the shop takes neither again, so Back during
    // Next's wait cannot leave the recipe line coming in over the hall.
    bool leaving = false;
};
