// Fade through a colour: one scene at a time under a colour veil that peaks halfway.
#include "engine/scene/TransitionFade.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"

namespace engine {

// Draws one scene per frame under a full-window rectangle of colour. The create calls store the
// colour and hand timing to the base, which then calls drawScenes with the progress.
TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, kBlack);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createWith<TransitionFade>(
        [&](TransitionFade& t) { return t.initWithColor(duration, scene, color); });
}

bool TransitionFade::initWithColor(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return initWithDuration(duration, scene);
}

void TransitionFade::drawScenes(DrawContext& ctx, float t) {
    float veil;
    if (t < 0.5f) {
        // With no outgoing scene drawScene returns at once, so the first half shows only the veil.
        drawScene(ctx, getOutScene(), Point());
        veil = t * 2;
    } else {
        drawScene(ctx, getInScene(), Point());
        // At t = 0.25 the veil is 0.5; at t = 0.5 this branch gives 1, so the scenes swap under
        // full colour.
        veil = (1 - t) * 2;
    }
    uint8_t opacity = unitToByte(veil);
    if (opacity == 0) return;
    Size win = Director::getInstance()->getWinSize();
    ctx.fillRect(Rect(0, 0, win.width, win.height), color_, opacity, kBlendPremultipliedOver);
}

}  // namespace engine
