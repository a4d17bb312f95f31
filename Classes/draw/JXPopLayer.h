// A modal layer of the drawing module: a black mask that fades in and out, and one content
// node centred on it. While it is in the scene it takes every touch that its own controls
// (which register after it at the same priority) do not take.
#pragma once

#include "engine/render/LayerColor.h"
#include "engine/scene/Layer.h"

namespace PimradDraw {

class JXPopLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ~JXPopLayer() override;

    virtual bool initWithWidthAndHeight(float width, float height);
    virtual void show(bool animated);
    virtual void hide(bool animated, bool remove);
    virtual engine::Node* getSubNode() const { return subNode; }
    virtual void setSubNode(engine::Node* node);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch*) override {}
    void ccTouchEnded(engine::Touch*) override {}
    void ccTouchCancelled(engine::Touch*) override {}

    // Removes the layer from its parent.
    void hiddenAnimationDone();

    engine::LayerColor* getMaskLayer() const { return maskLayer; }
    bool getBAnimating() const { return bAnimating; }
    void setBAnimating(bool animating) { bAnimating = animating; }
    // Lowers by 10000 the priority of the touch handler of `node` and of its descendants.
    static void changeNodeHandlerPriority(engine::Node* node);

protected:
    // Children of the layer; the child list holds them.
    engine::LayerColor* maskLayer = nullptr;
    engine::Node* subNode = nullptr;
    bool bAnimating = false;
};

}  // namespace PimradDraw
