// The cupcake's cup chooser, between the mixing step and the oven: two paper cups picked out
// of eight in the pop-up picker (the same cup twice is fine; cups 3 to 8 follow the cupcake's
// topping set), the first Next pours the batter into both, the second slides in the oven.
// Undo empties the mould and asks for the first cup again; the chosen indices stay in the
// game state until the next picks overwrite them.
#pragma once

#include "engine/base/RefPtr.h"
#include "foundation/QBScrollViewDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Sprite;
}  // namespace engine

class QBBgLayer;

class CUPC_SelectCupScene : public RecipeStepScene,
                            public QBScrollViewDelegate,
                            public CH_CommonTopToolBarDelegate {
public:
    enum class Stage { NoCup, FirstCup, BothCups, BatterPoured };

    static constexpr int kCupCellTagBase = 9000;
    static constexpr int kFirstCupTag = 5000;
    static constexpr int kSecondCupTag = 5001;
    static constexpr int kFirstBatterTag = 8000;
    static constexpr int kSecondBatterTag = 8001;
    static constexpr int kCupCount = 8;

    // The background, the scene layer, topLeftLayer and bottomLayer all at z 0, in this
    // order, then the tool bar at z 5 with its Next hidden.
    static engine::Scene* scene();
    static CUPC_SelectCupScene* create();

    bool init() override;
    void onEnter() override;

    // The picker's questions: eight cups, four a row, 80 x 80.
    int numberOfCellInScrollView(QBScrollView*) override { return kCupCount; }
    int numberOfCellInARow(QBScrollView*) override { return 4; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return engine::Size(80, 80); }
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override;
    void clickCloseButtonScrollView() override {}

    // Menu selectors: the cup button, a picker cell, Next, Undo.
    void CupClick(engine::Ref* sender = nullptr);
    void menuCallBack(engine::Ref* sender);
    void nextItemClick(engine::Ref* sender = nullptr);
    void undoClick(engine::Ref* sender = nullptr);

    Stage getStage() const;
    engine::Layer* getTopLeftLayer() const { return topLeftLayer.get(); }
    engine::Layer* getBottomLayer() const { return bottomLayer.get(); }
    engine::MenuItemImage* getCupButton() const { return cupButton; }
    engine::MenuItemImage* getUndoItem() const { return undoItem; }
    engine::Sprite* getMouldBackSprite() const { return mouldBackSprite; }
    QBBgLayer* getBackgroundLayer() const { return backgroundLayer; }

protected:
    engine::Scene* nextStepScene() override;

    // The cup picture of a 0-based cup index at `x` (times the width) in bottomLayer.
    void placeCup(int index, float x, int tag);

    QBBgLayer* backgroundLayer = nullptr;  // owned by the scene
    engine::RefPtr<engine::Layer> topLeftLayer;
    engine::RefPtr<engine::Layer> bottomLayer;
    engine::MenuItemImage* cupButton = nullptr;  // the menus own their items
    engine::MenuItemImage* undoItem = nullptr;
    bool firstCupPicked = false;
    bool secondCupPicked = false;
    engine::Sprite* mouldBackSprite = nullptr;  // owned by bottomLayer
    bool batterPoured = false;
    int lockStart = 2;
};
