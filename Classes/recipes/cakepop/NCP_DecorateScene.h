// The cake-pop decorate step: three tabs open grid pickers of eight toppings (from the third
// on locked until the cake's topping set is bought); once one is picked every touch pastes a
// copy of it where it lands, with a small burst; Undo takes the last paste off. Next pays the
// reward, the finish dialog pops in, and its OK opens the display scene with the pops, their
// holder and the pasted toppings.
#pragma once

#include "foundation/QBScrollViewDelegate.h"
#include "hall/CH_FinishGetCoinsDialogDelegate.h"
#include "recipes/cakepop/PopStepScene.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class CH_FinishGetCoinsDialog;

class NCP_DecorateScene : public PopStepScene,
                          public QBScrollViewDelegate,
                          public CH_FinishGetCoinsDialogDelegate {
public:
    enum class Stage { Decorating, Rewarding, Finished, HandedOver };

    static constexpr int kFirstTabTag = 80000;
    static constexpr int kTabCount = 3;

    static engine::Scene* scene();
    bool init() override;

    // One touch at a time: while decorating, each touch pastes (when a topping is picked).
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch*) override {}
    void ccTouchEnded(engine::Touch*) override {}
    void ccTouchCancelled(engine::Touch*) override {}

    // The finish dialog's OK.
    void transitionNextScene() override;

    int numberOfCellInScrollView(QBScrollView*) override { return cellCount; }
    int numberOfCellInARow(QBScrollView*) override { return cellsPerRow; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return cellSize; }
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override;
    void clickCloseButtonScrollView() override {}

    void selectToolMenuItemMenuCallFunc(engine::Ref* item);
    void selectCellInScrollItemMenuCallFunc(engine::Ref* item);
    void Undo(engine::Ref* sender = nullptr);
    // Next: the reward paid, the finish dialog waiting for it.
    void swapToNextScene(engine::Ref* sender = nullptr) override;
    void nextScene(engine::Ref* sender) { swapToNextScene(sender); }
    // The reward wait's poll, every 1/60 s.
    void progressUpdate(float dt);
    // The tool bar's award is in the purse: the materials used and the cake marked made in
    // the same flush.
    void onToolBarAwardPaid() override;

    Stage getStage() const { return stage; }
    engine::Layer* getDecorLayer() const { return bowlLayer.get(); }
    engine::Sprite* getPopsSprite() const { return popsSprite; }
    engine::Sprite* getHolderSprite() const { return holderSprite; }
    engine::Sprite* getToppingLayer() const { return toppingLayer; }
    engine::MenuItemImage* getUndoItem() const { return undoItem; }
    engine::MenuItemImage* getTabItem(int index) const { return tabItems[index]; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getPastedToppings() const { return pastedToppings; }
    int getToppingTab() const { return toppingTab; }
    int getTargetCoins() const { return targetCoins; }
    int getRewardCoins() const { return rewardCoins; }
    CH_FinishGetCoinsDialog* getFinishDialog() const { return finishDialog; }

protected:
    const PopStepLook& popLook() const override;
    // Not used: the finish dialog's OK leads on.
    engine::Scene* nextStepScene() override { return nullptr; }

private:
    void addTabs();

    Stage stage = Stage::Decorating;
    int cellCount = 8;
    int cellsPerRow = 4;
    engine::Size cellSize{80, 80};
    int cellTagBase = 10000;
    const char* cellPictureFormat = nullptr;
    int toppingTab = 0;
    engine::Sprite* popsSprite = nullptr;    // owned by the decor layer
    engine::Sprite* holderSprite = nullptr;  // owned by the decor layer
    engine::Sprite* toppingLayer = nullptr;  // owned by the decor layer
    engine::MenuItemImage* undoItem = nullptr;  // owned by its menu
    engine::MenuItemImage* tabItems[kTabCount] = {};
    std::vector<engine::RefPtr<engine::Sprite>> pastedToppings;
    int rewardCoins = 0;
    int targetCoins = 0;
    CH_FinishGetCoinsDialog* finishDialog = nullptr;  // owned by the running scene
};
