// What the hall's and the mini-games' modal dimming layers have in common: a transparent
// black layer that swallows each touch reaching it, removes itself on the first one when
// self-dismissing, takes a background sprite with it when it leaves, and calls a target
// when it enters and leaves the scene. Each twin gives its design size and close delegate.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/render/LayerColor.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace QBUI {

// The handler priority shared with the dialogs' menus; the menus entering later are asked
// first.
constexpr int kPopLayerTouchPriority = -128;

class ModalPopLayer : public engine::LayerColor {
public:
    void onEnter() override;
    void onExit() override;
    // Leaves its parent with cleanup, then takes the background sprite (when set and in
    // a parent) out of the scene too.
    void removeFromParent() override;

    // Targeted at -128, swallowing what it claims.
    void registerWithTouchDispatcher() override;
    // Refused while the layer or an ancestor is hidden; otherwise claimed (and removes
    // the layer first when self-dismissing).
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

protected:
    // Transparent black, self-dismissing, touch handling on, no sprite, target or
    // selectors, and the two frames from `design`; false when the colour layer fails.
    bool initModal(const engine::Size& design);

private:
    // Not owned: a sprite elsewhere in the scene that leaves with the layer.
    engine::Sprite* backgroundSprite = nullptr;
    // Stored and returned only; touch handling does not read them.
    engine::Rect touchFrame;
    engine::Rect unTouchFrame;
    bool isSelfDismiss = true;
    // Not owned: receives the enter and exit calls.
    engine::Ref* target = nullptr;
    engine::SelCallFuncN onExitSelector = nullptr;
    engine::SelCallFuncN onEnterSelector = nullptr;
};

}  // namespace QBUI
