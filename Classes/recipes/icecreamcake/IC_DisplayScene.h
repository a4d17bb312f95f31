// The ice-cream cakes' own display (types 8 to 11): the display scene with the cake's
// pedestal kept whole and a texture of plate, cake and toppings that every tap bites into.
// The eating hint stays until the first tap, also across a visit to the drawing scene.
#pragma once

#include "hall/DisplayScene.h"

class IC_DisplayScene : public DisplayScene {
public:
    // The decorate step's pedestal (taken over whole), the texture of design size holding
    // what can be eaten (may be null), and an extra node (may be null).
    static engine::Scene* scene(engine::Node* cake, engine::RenderTexture* texture, engine::Node* extra);
    static IC_DisplayScene* create();

    bool init() override;
    // Not the display scene's: coming back from the drawing scene leaves the hint alone.
    void onEnterTransitionDidFinish() override;
    // Every tap bites; the first also fades the hint.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    bool isHintShowing() const { return hintShowing; }
    // Nothing calls it: a "pop.plist" burst at (W / 2, 0.4 H) in contentLayer at z 10.
    void particleEffect();

protected:
    const char* analyticsEvent() const override { return "IC_DisplayScene"; }
    void addStandAndTable() override;
    void addEatHint() override;
    bool makesOwnEatTexture() const override { return false; }

private:
    bool hintShowing = true;
};
