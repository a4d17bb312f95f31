// The base of the touch controls: a state (normal, highlighted, disabled, selected),
// targets and actions per event, and a swallowing targeted handler at a set priority.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlEvents.h"

#include <array>
#include <vector>

namespace engine {

constexpr int kControlDefaultTouchPriority = 1;

// Placed by its anchor (it does not ignore it), anchor (0.5, 0.5), content size (0, 0).
// Colour and opacity are stored here; subclasses pass them on to what they draw.
class Control : public Layer, public RGBAProtocol {
public:
    static Control* create();
    bool init() override;

    // --- state --------------------------------------------------------------------------
    ControlState getState() const { return state_; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    bool isHighlighted() const { return highlighted_; }
    // The state becomes normal or disabled.
    virtual void setEnabled(bool enabled);
    virtual void setSelected(bool selected);
    // Only the flag (and the layout); subclasses set the state as well.
    virtual void setHighlighted(bool highlighted);
    // True while a touch that began on the control is down.
    bool isPushed() const { return pushed_; }

    // --- targets and actions ------------------------------------------------------------
    // Targets are not retained (they usually own the control). The same target and action
    // is added once per event.
    void addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                             ControlEvent events);
    // A null target removes every target of those events; a null action every action of
    // the target.
    void removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                ControlEvent events);
    // For each event bit in ascending order, calls its actions with this control and that
    // event. The control and each target stay alive during the call, and a handler may
    // add or remove targets (those removed are not called afterwards).
    void sendActionsForControlEvents(ControlEvent events);

    // --- touch --------------------------------------------------------------------------
    // The touch in the parent's space, tested against the bounding box.
    bool isTouchInside(Touch* touch) const;
    // The touch in this control's space.
    Point getTouchLocation(Touch* touch) const;
    // Enabled, visible with its ancestors, and the touch inside.
    bool acceptsTouch(Touch* touch) const;

    int getDefaultTouchPriority() const { return getTouchPriority(); }
    // Meant to be set before the control enters; a running control re-registers.
    void setDefaultTouchPriority(int priority) { setTouchPriority(priority); }
    // A targeted, swallowing handler at the default touch priority.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch*) override { return false; }
    // A touch in progress is let go: the control is not pushed or highlighted any more.
    void onExit() override;

    // --- look ---------------------------------------------------------------------------
    // Called after every state change, for the subclass to show the state.
    virtual void needsLayout() {}
    const Color3B& getColor() const override { return color_; }
    void setColor(const Color3B& color) override { color_ = color; }
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }

protected:
    // Subclasses set the state directly when their look follows other rules.
    ControlState state_ = kControlStateNormal;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
    Color3B color_ = kWhite;
    uint8_t opacity_ = 255;

private:
    struct Invocation {
        Ref* target = nullptr;
        SelControlHandler action = nullptr;
        bool operator==(const Invocation& o) const {
            return target == o.target && action == o.action;
        }
    };
    void sendEvent(int bit);

    std::array<std::vector<Invocation>, kControlEventCount> invocations_;
};

}  // namespace engine
