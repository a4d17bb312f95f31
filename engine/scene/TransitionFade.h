// Fades the outgoing scene to a colour (black by default) in the first half of the
// duration, then the incoming scene back from it in the second half.
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    virtual bool initWithColor(float duration, Scene* scene, const Color3B& color);
    const Color3B& getColor() const { return color_; }

protected:
    void drawScenes(DrawContext& ctx, float t) override;

private:
    Color3B color_ = kBlack;
};

}  // namespace engine
