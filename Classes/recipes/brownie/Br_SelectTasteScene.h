// The brownie's taste chooser: eight tastes in four rows of two; a touch writes the taste to
// the game state and ticks it, and Next, shown from the first choice, opens the melting
// step. No screen of the game opens it (the shop's order decides the taste); the host
// starts on it by name.
#pragma once

#include "recipes/common/LineStepScene.h"

#include <vector>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Br_SelectTasteScene : public LineStepScene {
public:
    static constexpr int kTastes = 8;

    static engine::Scene* scene();
    static Br_SelectTasteScene* create();
    bool init() override;

    // A taste item's selector.
    void selectTasteCallFunc(engine::Ref* item);
    // Next: the melting step, once.
    void swapToNextScene(engine::Ref* sender = nullptr) override;
    bool hasLeft() const { return left; }

    engine::Layer* getTasteLayer() const { return getBottomLayer(); }
    engine::Sprite* getCheckMarkSprite() const { return checkMarkSprite; }
    // The taste item at 0-based place `i` (the taste i + 1), or null.
    engine::Node* getTasteItem(int i) const;

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

private:
    void initSelectTasteMenu();
    void selectTasteMenuClick(const std::vector<const char*>& pictures);

    engine::Sprite* checkMarkSprite = nullptr;  // owned by the chosen item
    bool left = false;
};
