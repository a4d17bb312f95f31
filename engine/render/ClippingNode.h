// A node whose children show only where its stencil's alpha passes a threshold (or, when
// inverted, only where it does not).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"


namespace engine {

// The stencil (usually a sprite) is drawn with the clipping node's transform, as if it
// were a child, but is not one of its children. The caller sets content size and anchor.
// A child shows where the stencil's alpha exceeds the threshold (0..1); a threshold of 1
// or more counts every pixel the stencil covers at all. Children blend with what lies
// beneath them as usual; only the pixels outside the stencil are kept as they were.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool initWithStencil(Node* stencil);
    ClippingNode();
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void visit(DrawContext& ctx) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
