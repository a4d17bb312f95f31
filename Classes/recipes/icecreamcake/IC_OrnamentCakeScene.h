// The ice-cream cake's decorate step: the decorate model with four topping tabs of its own
// (every pick is a topping, no jam), the frozen cake of the order's flavour on its plate over
// the ice-cream background and table, Undo shown by a pick of an open cell and clearing the
// toppings only. The plate and the cake start the cake texture; the finished cake (plate,
// cake and toppings in one texture) goes on its pedestal to the ice-cream display scene.
#pragma once

#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class IC_OrnamentCakeScene : public CK_OrnamentCakeScene {
public:
    static const DecorateLook kIceCreamCakeLook;

    // "Uicommon/bj_bj_3.jpg" behind everything, then the decorate model's layers and bar.
    static engine::Scene* scene();
    static IC_OrnamentCakeScene* create();
    IC_OrnamentCakeScene() : CK_OrnamentCakeScene(kIceCreamCakeLook) {}

    bool init() override;

    // Toppings cleared; the cake and the background stay.
    void unDoToClearRenderTexture(engine::Ref* sender = nullptr) override;

    // The model's plate, in mainLayer and handed over, is the pedestal here.
    engine::Sprite* getPedestalSprite() const { return plateSprite; }
    int getTasteNumber() const { return tasteNumber; }

protected:
    const NextButtonLook& nextButtonLook() const override;
    // The plate and the cake of the order's flavour in cakeLayer.
    void buildCake() override;
    // The plate, then the cake, drawn into the texture; both then taken out.
    void bakeCakeIntoTexture() override;
    // No background layer in mainLayer: the table picture under the cake, once.
    void changeMainLayerBG(int index) override;
    // Every tab's pick is a topping.
    void pickCell(int kind, int n) override;
    // Undo is shown by a pick of an open cell only.
    bool undoShownByTab() const override { return false; }
    bool undoShownByLockedPick() const override { return false; }
    engine::Scene* displayScene(engine::RenderTexture* flattened) override;

private:
    int tasteNumber = 1;  // the order's flavour + 1
    engine::Sprite* cakePlate = nullptr;       // owned by cakeLayer until drawn into the texture
    engine::Sprite* tableSprite = nullptr;     // owned by mainLayer
};
