// The modal dimming layer under every dialog and picker: it swallows each touch that
// reaches it, and on request removes itself on the first one.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "engine/render/LayerColor.h"
#include "foundation/PopLayerCloseDelegate.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace QBUI {

// The handler priority shared with the dialogs' menus; the menus entering later are asked
// first.
constexpr int kPopLayerTouchPriority = -128;

class QBPopLayer : public engine::LayerColor, public PopLayerCloseDelegate {
public:
    // Transparent black, window-sized, closing on a touch; null when the layer cannot be
    // initialised.
    static QBPopLayer* create();
    bool init() override;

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

    virtual engine::Sprite* getBackgroundSprite() const { return BackgroundSprite; }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { BackgroundSprite = sprite; }
    virtual engine::Rect getTouchFrame() const { return TouchFrame; }
    virtual void setTouchFrame(const engine::Rect& frame) { TouchFrame = frame; }
    virtual engine::Rect getUnTouchFrame() const { return UnTouchFrame; }
    virtual void setUnTouchFrame(const engine::Rect& frame) { UnTouchFrame = frame; }
    virtual bool getIsSelfDismiss() const { return IsSelfDismiss; }
    virtual void setIsSelfDismiss(bool dismiss) { IsSelfDismiss = dismiss; }
    virtual engine::Ref* getTarget() const { return Target; }
    virtual void setTarget(engine::Ref* target) { Target = target; }
    virtual engine::SelCallFuncN getOnExitSelector() const { return OnExitSelector; }
    virtual void setOnExitSelector(engine::SelCallFuncN selector) { OnExitSelector = selector; }
    virtual engine::SelCallFuncN getOnEnterSelector() const { return OnEnterSelector; }
    virtual void setOnEnterSelector(engine::SelCallFuncN selector) { OnEnterSelector = selector; }

    // Removes the layer; the node is not read.
    void closeView(engine::Node* node) override;

private:
    // The titled window's parts; nothing in the game builds that window.
    engine::Sprite* icon = nullptr;
    engine::Sprite* titleBackground = nullptr;
    // Not owned: a sprite elsewhere in the scene that leaves with the layer.
    engine::Sprite* BackgroundSprite = nullptr;
    // Stored and returned only; touch handling does not read them.
    engine::Rect TouchFrame;
    engine::Rect UnTouchFrame;
    bool IsSelfDismiss = true;
    // Not owned: receives the enter and exit calls.
    engine::Ref* Target = nullptr;
    engine::SelCallFuncN OnExitSelector = nullptr;
    engine::SelCallFuncN OnEnterSelector = nullptr;
};

}  // namespace QBUI
