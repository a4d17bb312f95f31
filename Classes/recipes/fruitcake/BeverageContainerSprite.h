// A liquid rising inside a container: the liquid picture moves up one point per 0.04 s tick
// inside a clipping node whose stencil is the container's inner shape, so only the part
// inside the container is drawn; the delegate hears once when the rise reaches its target.
//
// Built for the juicer's single fill. The second liquid's cross-fade, the drinking
// animation, the rising bubbles and the start and stencil moves are not built: no step
// uses them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

class BeverageContainerSpriteDelegate;

class BeverageContainerSprite : public engine::Node {
public:
    static constexpr float kFillTickSeconds = 0.04f;
    static constexpr float kStencilAlphaThreshold = 0.05f;

    static BeverageContainerSprite* createBeverage();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual BeverageContainerSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(BeverageContainerSpriteDelegate* listener) { delegate = listener; }

    // The container picture at z 2, hidden, centred in its own size; the node takes its size.
    void setContainer(const char* picture);
    // The clip (z 1) with the stencil picture, centred on the container; setContainer first.
    void setStencil(const char* picture);
    // The first liquid (second false) at (clip width / 2, startY) in the clip; the node takes
    // its size. With `second` and twoLiquids, the second liquid, transparent, level with the
    // first.
    void setBeverage(float startY, const char* picture, bool second);
    // Starts the rise from the bottom (or from half way after a half stop).
    void startFillFirstBeverageInContainer();

    // While paused, ticks keep the rise and the liquid where they are.
    void pauseFillAction() { fillPaused = true; }
    void resumeFillAction() { fillPaused = false; }
    void setStopForHalf(bool stop) { stopForHalf = stop; }
    bool getIsStopForHalf() const { return stopForHalf; }

    engine::ClippingNode* getClippingNode() const { return clippingNode; }
    engine::Sprite* getStencilSprite() const { return stencilSprite; }
    engine::Sprite* getFirstLiquid() const { return firstLiquid; }
    engine::Sprite* getSecondLiquid() const { return secondLiquid; }
    engine::Sprite* getContainerSprite() const { return containerSprite; }
    float getRise() const { return rise; }
    float getStartPositionY() const { return startPositionY; }

    // The fill target is fillHeight + |startPositionY| of rise; set before the fill starts.
    float fillHeight = 0;
    bool twoLiquids = false;

private:
    void fillTick(float dt);
    float riseTarget() const;

    bool stopForHalf = false;
    bool halfStopPending = true;
    BeverageContainerSpriteDelegate* delegate = nullptr;  // not owned
    bool fillPaused = false;
    engine::ClippingNode* clippingNode = nullptr;  // children of this node
    engine::Sprite* stencilSprite = nullptr;       // held by the clip
    engine::Sprite* firstLiquid = nullptr;
    engine::Sprite* secondLiquid = nullptr;
    engine::Sprite* containerSprite = nullptr;
    float rise = 0;
    float startPositionY = 0;
};
