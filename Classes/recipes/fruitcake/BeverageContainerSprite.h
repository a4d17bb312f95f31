// A liquid rising inside a container: the liquid picture moves up one point per 0.04 s tick
// inside a clipping node whose stencil is the container's inner shape, so only the part
// inside the container is drawn; the delegate hears once when the rise reaches its target.
//
// The juicer uses the single fill. The container also cross-fades into a second liquid,
// empties again as it is drunk, lets bubbles rise in the liquid and can stop half way.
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
    // Two-liquid mode: both liquids go on rising from where the first fill stopped, every
    // 0.02 s, while the first fades into the second.
    void startFillSecendBeverageInContainer();
    // Goes on filling from half way, every 0.02 s.
    void resumeToAll();
    // Lowers the liquid (both in two-liquid mode) a point every 0.02 s until it is below its
    // start; children tagged kDrinkChildFirstTag to +3 sink and fade with it.
    void startDrinkingAction();
    // kBubbleCount bubbles rise in the first liquid, each replaced by a new one as it fades.
    void startBubbleFloatAction();
    void stopAllBubbleFloatAction();
    // The first liquid, or the stencil, to (clip width / 2, y).
    void changeStartPosition(float y);
    void changeStencilPositionY(float y);
    void setStartPositionY(float y) { startPositionY = y; }

    // While paused, ticks keep the rise and the liquid where they are.
    void pauseFillAction() { fillPaused = true; }
    void resumeFillAction() { fillPaused = false; }
    void pauseDrinkingAction() { drinkingActionStatus = true; }
    void resumeDrinkingAction() { drinkingActionStatus = false; }
    bool getDrinkingActionStatus() const { return drinkingActionStatus; }
    void setDrinkingActionStatus(bool paused) { drinkingActionStatus = paused; }
    void setStopForHalf(bool stop) { stopForHalf = stop; }
    bool getIsStopForHalf() const { return stopForHalf; }

    // Points a fill tick raises the liquid: more on tablets and wide phones, whose pictures
    // are larger.
    static float fillStepFor(bool tablet, bool widePhone);

    static constexpr float kFastTickSeconds = 0.02f;
    static constexpr int kDrinkChildFirstTag = 10001;
    static constexpr int kBubbleCount = 35;

    engine::ClippingNode* getClippingNode() const { return clippingNode; }
    engine::Sprite* getStencilSprite() const { return stencilSprite; }
    engine::Sprite* getFirstLiquid() const { return firstLiquid; }
    engine::Sprite* getSecondLiquid() const { return secondLiquid; }
    engine::Sprite* getContainerSprite() const { return containerSprite; }
    float getRise() const { return rise; }
    float getStartPositionY() const { return startPositionY; }
    float getSecondLiquidAlpha() const { return secondLiquidAlpha; }
    float getDrinkTicks() const { return drinkTicks; }

    // The fill target is fillHeight + |startPositionY| of rise; set before the fill starts.
    float fillHeight = 0;
    bool twoLiquids = false;

private:
    void fillTick(float dt);
    void secondFillTick(float dt);
    void drinkTick(float dt);
    void addBubble();
    void bubbleRose(engine::Node* bubble);
    float riseTarget() const;
    float fillStep() const;

    bool stopForHalf = false;
    bool halfStopPending = true;
    BeverageContainerSpriteDelegate* delegate = nullptr;  // not owned
    bool fillPaused = false;
    bool drinkingActionStatus = false;
    engine::ClippingNode* clippingNode = nullptr;  // children of this node
    engine::Sprite* stencilSprite = nullptr;       // held by the clip
    engine::Sprite* firstLiquid = nullptr;
    engine::Sprite* secondLiquid = nullptr;
    engine::Sprite* containerSprite = nullptr;
    float rise = 0;
    float startPositionY = 0;
    float secondLiquidAlpha = 0;
    float drinkTicks = 0;
};
