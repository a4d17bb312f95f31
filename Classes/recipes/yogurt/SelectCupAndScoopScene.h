// The frozen yogurt's cup and spoon chooser: the served cup on the table; two buttons open a
// picker of 30 cups or 30 spoons (none locked), a pick changes the cup's front or the spoon,
// and Next takes both to the decorate step. No screen of the game opens it; the host starts
// on it by name.
#pragma once

#include "foundation/QBScrollViewDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SelectCupAndScoopScene : public LineStepScene, public QBScrollViewDelegate {
public:
    static constexpr int kCupsTag = 1000000;
    static constexpr int kSpoonsTag = 1000001;
    static constexpr int kChoices = 30;

    static engine::Scene* scene();
    static SelectCupAndScoopScene* create();
    bool init() override;

    // The category buttons and the picker's cells.
    void selectCupOrScoopMenuCallFunc(engine::Ref* button);
    void selectCellInScrollItemMenuCallFunc(engine::Ref* cell);
    // Next, once.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    int numberOfCellInScrollView(QBScrollView*) override { return kChoices; }
    int numberOfCellInARow(QBScrollView*) override { return 4; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return {80, 80}; }
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override;
    void clickCloseButtonScrollView() override {}

    int getChosenCategory() const { return chosenCategory; }
    engine::Sprite* getCupFrontSprite() const { return cupFrontSprite; }
    engine::Sprite* getSpoonSprite() const { return spoonSprite; }
    engine::Sprite* getYogurtSprite() const { return yogurtSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

private:
    engine::Sprite* cupFrontSprite = nullptr;  // owned by the table until handed on
    engine::Sprite* yogurtSprite = nullptr;
    engine::Sprite* spoonSprite = nullptr;
    int chosenCategory = 0;
    bool left = false;
};
