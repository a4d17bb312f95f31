// The step skeleton of the chocolate, brownie and frozen-yogurt lines, on top of the batter
// lines' RecipeStepScene: three sub-layers anchored to the screen's edges (the ad strip at
// the top, the step's pictures at the bottom middle, the Next menu at the bottom right),
// the backdrop, step layer and sub-layers all at z 0 in the step's own order, the tool bar
// at z 5 with its Next hidden, the step's own Next hidden until the step is done, the ad
// request in init and again on entering, and sounds that repeat during an action.
//
// How a step plugs in: derive from LineStepScene (then the delegate interfaces of its
// sprites), give skeleton() its table (backdrop, order, ad, Next look), call
// LineStepScene::init first in init, name the next step in nextStepScene(); its scene()
// is `return sceneOf<MyStep>();`. The pictures go to getBottomLayer(). A repeating sound
// is a RepeatingSound member whose selector calls repeatSound; stopRepeating ends it, and
// leaving the step ends it too.
#pragma once

#include "engine/base/Selectors.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

#include <array>
#include <cstdint>

// The nodes the factory adds at z 0 after the backdrop.
enum class StepLayer : std::uint8_t { Scene, Top, Bottom, RightBottom };

// What the step asks of the ad facades in init and on entering.
enum class StepAd : std::uint8_t {
    Inmobi,               // the entry step of a line
    Banner,               // showAD(true)
    BannerAndChartBoost,  // showAD(true), and in init the ChartBoost ad as well
    BannerOnEntering,     // in init showAD(false) and the ChartBoost ad; showAD(true) on entering
};

// What one step's skeleton is made of.
struct StepSkeleton {
    const char* background;  // full asset path of the backdrop
    std::array<StepLayer, 4> order;
    void (*topAnchoring)(engine::Node*, const engine::Size&);  // of the ad strip's layer
    StepAd ad;
    bool purgeTextures;  // drop the textures nothing holds, before anything is built
    const NextButtonLook* next;
    bool toolBar = true;  // the tool bar at z 5 (a chooser scene may go without it)
};

class LineStepScene : public RecipeStepScene, public CH_CommonTopToolBarDelegate {
public:
    static constexpr float kMaterialMoveSeconds = 0.6f;
    static constexpr float kTipFadeSeconds = 0.3f;

    // The skeleton's opening: textures, the layer's own init, the ad, the design size, the
    // three sub-layers, the ad strip and the hidden Next.
    bool init() override;
    void onEnter() override;

    // The Next item's selector.
    void nextMenuClick(engine::Ref* sender) { swapToNextScene(sender); }

    engine::Layer* getTopLayer() const { return adLayer.get(); }
    engine::Layer* getBottomLayer() const { return mainLayer.get(); }
    engine::Layer* getRightBottomLayer() const { return buttonLayer.get(); }
    KRMessageSprite* getTipSprite() const { return tipBubble; }

protected:
    template <class Step>
    static engine::Scene* sceneOf() {
        return assemble(engine::createObject<Step>());
    }
    // The backdrop, then the step layer and its sub-layers in the skeleton's order, then
    // the tool bar; null when a part is missing.
    static engine::Scene* assemble(LineStepScene* layer);

    virtual const StepSkeleton& skeleton() const = 0;
    const NextButtonLook& nextButtonLook() const override { return *skeleton().next; }

    // A move of 0.6 s to `target`, then `done` with the sprite as its node.
    void materialMoveinOrMoveout(engine::Node* sprite, engine::Point target, engine::SelCallFuncN done);

private:
    void askForAd() const;
};
