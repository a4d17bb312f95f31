// The modal dimming layer that every mini-game overlay and pop-up stands on: it swallows
// each touch that reaches it, records that it was touched, and on request removes itself
// on the first touch. Sizes come from the mini-game design size.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/render/LayerColor.h"
#include "minigames/MiniGamePopLayerCloseDelegate.h"

#include <initializer_list>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {

// Ahead of every game layer and menu below the overlay.
constexpr int kMiniGamePopLayerTouchPriority = -128;

class MiniGamePopLayer : public engine::LayerColor, public MiniGamePopLayerCloseDelegate {
public:
    // Transparent black, window-sized, closing on a touch; null when it cannot be built.
    static MiniGamePopLayer* create();
    // The same with these children added in order (nulls skipped).
    static MiniGamePopLayer* create(std::initializer_list<engine::Node*> children);
    static MiniGamePopLayer* create(engine::Node* child);
    // A titled window: a background picture (in `scene`, fill-scaled at the window centre,
    // or in the layer), a title strip with a close item and a second item, and an icon.
    // Every argument may be null.
    static MiniGamePopLayer* create(const char* background, engine::Scene* scene, const char* title,
                                    const char* closeNormal, const char* closeSelected,
                                    const char* secondNormal, const char* secondSelected,
                                    const char* icon);

    bool init() override;
    virtual bool initWithChildren(std::initializer_list<engine::Node*> children);

    void onEnter() override;
    void onExit() override;
    // Leaves the parent with cleanup, then takes the background sprite out of its parent.
    void removeFromParent() override;

    // Targeted at -128, swallowing.
    void registerWithTouchDispatcher() override;
    // Refused while the layer or an ancestor is hidden; else taken (after removing the
    // layer when self-dismissing), and `isTouched` set.
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    virtual engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite = sprite; }
    virtual engine::Rect getTouchFrame() const { return touchFrame; }
    virtual void setTouchFrame(const engine::Rect& frame) { touchFrame = frame; }
    virtual engine::Rect getUnTouchFrame() const { return unTouchFrame; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame = frame; }
    virtual bool getIsSelfDismiss() const { return isSelfDismiss; }
    virtual void setIsSelfDismiss(bool dismiss) { isSelfDismiss = dismiss; }
    virtual engine::Ref* getTarget() const { return target; }
    virtual void setTarget(engine::Ref* receiver) { target = receiver; }
    virtual engine::SelCallFuncN getOnExitSelector() const { return onExitSelector; }
    virtual void setOnExitSelector(engine::SelCallFuncN selector) { onExitSelector = selector; }
    virtual engine::SelCallFuncN getOnEnterSelector() const { return onEnterSelector; }
    virtual void setOnEnterSelector(engine::SelCallFuncN selector) { onEnterSelector = selector; }
    // Removes the layer; the node is not read.
    void closeView(engine::Node* node) override;

    // Replaces the title strip (anchor (0, 1) at the design's top-left corner).
    engine::Sprite* setTitleBackground(const char* path);
    // Replaces the icon at the title strip's centre; nothing without a strip.
    void setIcon(const char* path);
    void goBackCallBack(engine::Ref* sender);

    bool getIsTouched() const { return isTouched; }

private:
    engine::Sprite* backgroundSprite = nullptr;  // not owned; leaves with the layer
    engine::Rect touchFrame;                     // kept for its accessors only
    engine::Rect unTouchFrame;
    bool isSelfDismiss = true;
    engine::Ref* target = nullptr;  // not owned
    engine::SelCallFuncN onEnterSelector = nullptr;
    engine::SelCallFuncN onExitSelector = nullptr;
    engine::Sprite* titleBackground = nullptr;  // a child
    engine::Sprite* iconSprite = nullptr;       // a child of the title strip
    bool isTouched = false;
};

}  // namespace MINIGAMEUI
