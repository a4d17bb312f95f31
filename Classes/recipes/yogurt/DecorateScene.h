// The frozen yogurt's decorate step: the cup of soft yogurt from the dispensing step stands
// on the table with its spoon; toppings from four tabs go on the yogurt and are held on it
// by bounds of their tab; then the reward and the frozen yogurt's display scene. The
// chocolate decorate step's differences, as data over ToppingDecorateScene.
#pragma once

#include "recipes/common/ToppingDecorateScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRTouchableSprite;

class DecorateScene : public ToppingDecorateScene {
public:
    static const ToppingDecorateLook kYogurtLook;
    static constexpr int kCupFrontTag = kPlateTag;
    static constexpr int kSpoonTag = kCakeTag;
    static constexpr int kFirstYogurtTabTag = 1000002;

    // The dispensing step's cup front and spoon taken over; null when a part is missing.
    static engine::Scene* scene(engine::Sprite* cupFront, engine::Sprite* spoon);
    static DecorateScene* create();
    DecorateScene() : ToppingDecorateScene(kYogurtLook) {}

    // The newest topping held on the yogurt: x by its tab's bounds, y within 5 % to 90 %.
    void didMoveSprite(KRTouchableSprite* topping) override;

    // The horizontal bounds of a topping of tab `kind` (1 to 4) that is the newest, as
    // fractions of the yogurt's width; any other topping keeps to those of tabs 3 and 4.
    static engine::Point horizontalBounds(int kind);

    engine::Sprite* getSwirlSprite() const { return toppingHolder; }

protected:
    // The cup's back and the yogurt the toppings go on.
    void buildDecoration() override;
    void placeTopping(int kind, int n) override;
    // The cup front, the spoon and the yogurt with its toppings.
    engine::Scene* handOver() override;

private:
    int newestKind = 0;  // the tab of the newest topping; 0 before the first
};
