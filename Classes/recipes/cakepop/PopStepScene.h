// The skeleton every cake-pop step shares: the background "Uicommon/bj_bj_1.jpg", the step
// layer, the corner sub-layers (each kind always anchored to its own corner), the ad strip
// hanging from the top left, the top bar at z 5 with its Next hidden, the step's own Next
// button and its sound, and the line's ad calls.
//
// How a step plugs in: derive from PopStepScene (then the sprite delegates it needs), give
// popLook() its table (see PopStepLook), declare `enum class Stage` and a `stage` field and
// check it first in every handler, and build the rest in init after PopStepScene::init.
// Its scene() is `return sceneOf<MyStep>();` (sceneOf can also hand back the layer, for a
// step that takes nodes over); nextStepScene() names the next factory. Next is made hidden
// by the skeleton where the look says, and showNextSceneButton shows it; pressing it plays
// the look's sound and slides the next step in from the right over 0.5 s.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

#include <cstdint>

class QBBgLayer;

// The layers of a cake-pop step; each sub-layer kind has one anchoring.
enum class PopLayer : std::uint8_t {
    None,
    Step,         // the step layer itself (anchored as PopStepLook::stepAnchoring says)
    RightBottom,  // scaleLayerToRightbottom
    LeftTop,      // scaleLayerToLeftTop
    LeftBottom,   // scaleLayerToLeftbottom
    Bowl,         // a second bottom-right layer (the mould step's bowl and spoon)
};

// What differs between the cake-pop steps' skeletons.
struct PopStepLook {
    using Anchoring = void (*)(engine::Node*, const engine::Size&);

    // The line's entry step shows the Inmobi ad in init and again on entering; every other
    // step hides the banner in init and shows it on entering.
    bool lineEntry;
    // The mould step keeps the texture cache as it is.
    bool purgesTextures;
    Anchoring stepAnchoring;
    // Sub-layers added to the scene after the step layer, in this order, before the bar;
    // then the one added after the bar (None: none).
    PopLayer beforeBar[3];
    PopLayer afterBar;
    // Where the ad strip hangs, and at which z.
    PopLayer adStrip;
    int adStripZ;
    // Next: its look, the layer its menu goes into (None: the step makes it itself), z.
    NextButtonLook next;
    PopLayer nextOn;
    int nextZ;
    const char* nextSound;
};

class PopStepScene : public RecipeStepScene, public CH_CommonTopToolBarDelegate {
public:
    // Next of most steps: "ui_next_button.png", its item at (0.78 W, 0.08 H) in a menu at (0, 0).
    static const NextButtonLook kPopNext;

    bool init() override;
    void onEnter() override;

    QBBgLayer* getBgLayer() const { return bgLayer; }
    engine::Layer* getLayer(PopLayer which) const;

    // "NewCakePop/" and "Uicommon/" paths.
    static const char* pop(const char* file);
    static const char* ui(const char* file);

protected:
    // Background z 0, the step layer, the sub-layers before the bar, the bar at z 5, the
    // one after it; all sub-layers at z 0. Null when a part is missing. `made`, when given,
    // receives the step layer.
    template <class Step>
    static engine::Scene* sceneOf(Step** made = nullptr) {
        Step* layer = engine::createObject<Step>();
        engine::Scene* scene = layer ? layer->assemble() : nullptr;
        if (made) *made = scene ? layer : nullptr;
        return scene;
    }
    engine::Scene* assemble();

    virtual const PopStepLook& popLook() const = 0;
    const NextButtonLook& nextButtonLook() const override { return popLook().next; }
    const char* nextButtonSound() const override { return popLook().nextSound; }
    bool initLayerBase() override;

    // The ad strip "Uicommon/ui_ad.png" hanging from the top left corner of `parent`.
    void addAdStrip(engine::Node* parent, int z);

    QBBgLayer* bgLayer = nullptr;  // owned by the scene
    engine::RefPtr<engine::Layer> rightBottomLayer;
    engine::RefPtr<engine::Layer> leftTopLayer;
    engine::RefPtr<engine::Layer> leftBottomLayer;
    engine::RefPtr<engine::Layer> bowlLayer;

private:
    bool makeLayer(PopLayer which);
};
