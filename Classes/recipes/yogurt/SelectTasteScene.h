// The frozen yogurt's taste chooser: plain or strawberry on the table; a touch writes the
// taste and ticks it, and Next, shown from the first choice, opens the juicer for
// strawberry or the milk step for plain. No screen of the game opens it; the host starts
// on it by name.
#pragma once

#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SelectTasteScene : public LineStepScene {
public:
    static constexpr int kPlainTag = 10000;
    static constexpr int kStrawberryTag = 10001;

    static engine::Scene* scene();
    static SelectTasteScene* create();
    bool init() override;

    // A taste item's selector.
    void selectTasteCallFunc(engine::Ref* item);
    // Next, once: the tip hidden first.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    int getChosenTaste() const { return chosenTaste; }
    engine::Sprite* getCheckMarkSprite() const { return checkMarkSprite; }
    engine::Node* getTasteItem(int tag) const;

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

private:
    engine::Sprite* tableSprite = nullptr;      // owned by the bottom layer
    engine::Sprite* checkMarkSprite = nullptr;  // owned by the chosen item
    int chosenTaste = 0;
    bool left = false;
};
