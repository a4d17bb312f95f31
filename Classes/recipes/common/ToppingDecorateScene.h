// The decorate steps whose toppings stay live sprites on the decorated thing (the chocolate
// cake's glaze cover, the brownie's plate, the frozen yogurt) instead of being stamped into
// a texture: four tab buttons over the scene open the batter lines' locked pickers; a pick
// puts a topping on the holder, and only the newest topping can still be dragged; Undo takes
// every topping off; Next is there from the start and pays the reward as the batter lines'
// decorate does; the finish dialog's OK hands the holder to the line's display scene.
//
// How a step of the family plugs in: give the constructor its ToppingDecorateLook (the
// model's tabs and cells as data), build what the toppings go on in buildDecoration() or in
// its factory (assemble() makes the scene; set toppingHolder), and answer handOver() with its
// display scene. Where its picks, drags or Undo differ, override placeTopping, didMoveSprite
// or clearDecorations.
#pragma once

#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

class KRTouchableSprite;

struct ToppingDecorateLook {
    DecorateLook decorate;          // tabs, cells, lock rule, tab buttons, their row, sounds
    const char* backdrop;           // the scene's background picture
    const char* tipKey;             // the tip over the tabs until the first tab press; null: none
    const NextButtonLook* next;     // visible from the start
    int tagBlocks[4];               // a tab's first topping jumps to its block + 1; 0: tags run on
    engine::Point toppingPlace;     // a new topping, in fractions of the holder's size
    float toppingScale[4];          // a new topping of each tab
    bool wholeTableScale = true;    // the table's width scale rounded down to whole times
};

class ToppingDecorateScene : public CK_OrnamentCakeScene {
public:
    static constexpr int kFirstToppingTag = 3000000;
    static constexpr int kPlateTag = 90000;
    static constexpr int kCakeTag = 90001;

    explicit ToppingDecorateScene(const ToppingDecorateLook& look);

    // Next: the batter base's reward; a topping still under a finger stays where it is.
    void swapToNextScene(engine::Ref* sender = nullptr) override;
    // The toppings are taken off the holder; tags and first-use flags stay.
    void unDoToClearRenderTexture(engine::Ref* sender = nullptr) override;
    // The newest topping frozen, then the line's display scene slides in.
    void transitionNextScene() override;

    // The top layer: the ad strip, the tab buttons and the tip.
    engine::Layer* getTopLayer() const { return tabLayer.get(); }
    engine::Layer* getBottomLayer() const { return mainLayer.get(); }
    engine::Layer* getRightBottomLayer() const { return buttonLayer.get(); }
    engine::Layer* getLeftBottomLayer() const { return leftBottomLayer.get(); }
    engine::Sprite* getToppingHolder() const { return toppingHolder; }
    // The topping placed last (the only one that can be dragged), or null.
    KRTouchableSprite* getNewestTopping() const;
    int getLastToppingTag() const { return lastToppingTag; }
    // The tag of the tab pressed last; 0 before the first.
    int getSelectedTabTag() const { return tabKind ? look.firstTabTag + tabKind - 1 : 0; }

protected:
    // The backdrop (z 0), this layer, bottom, right-bottom, left-bottom and top layers, in
    // this order; the bar at z 5. Null when a part is missing.
    static engine::Scene* assemble(ToppingDecorateScene* layer);
    // Takes `node` from its old parent into `parent` at `z` with `tag` (null does nothing).
    static void takeOver(engine::Node* node, engine::Node* parent, int z, int tag = -1);

    // Where a step differs from the family's model:
    // what the toppings go on, built by init (the chocolate cake comes with its factory);
    virtual void buildDecoration() {}
    // a picked open cell of tab `kind` (1 to 4), 1-based number `n`;
    virtual void placeTopping(int kind, int n);
    // what Undo takes away;
    virtual void clearDecorations();
    // the display scene the finished cake goes to; null stays.
    virtual engine::Scene* handOver() = 0;

    // The newest topping no longer follows a finger.
    void freezeNewestTopping();

    const NextButtonLook& nextButtonLook() const override { return *family.next; }
    void loadingUIContentController() override;
    // No render textures in the model.
    void initRenderTextureLayer() override {}
    bool texturesReady() const override { return true; }
    void pickCell(int kind, int n) override;
    bool undoShownByTab() const override { return false; }
    bool undoShownByLockedPick() const override { return false; }

    const ToppingDecorateLook& family;
    engine::RefPtr<engine::Layer> leftBottomLayer;
    engine::Sprite* toppingHolder = nullptr;  // owned by bottomLayer
    engine::Sprite* tableSprite = nullptr;    // owned by bottomLayer
    int lastToppingTag = kFirstToppingTag;
    bool tabFirstUse[4] = {true, true, true, true};
};
