// The standard menu: a layer of menu items that takes one touch at a time at priority
// -128, swallowing what it claims, and activates the item the finger is lifted on.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Array;

constexpr int kMenuHandlerPriority = -128;
constexpr float kDefaultMenuPadding = 5.0f;

class Menu : public Layer, public RGBAProtocol {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    // Null items are skipped: Menu::create(a, b, c) and Menu::create(a, nullptr) both work.
    template <class... More>
    static Menu* create(MenuItem* first, More... more) {
        return createWithItems({first, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    // Every element that is a menu item, in order.
    static Menu* createWithArray(Array* items);
    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    // A targeted, swallowing handler at -128.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    // A touch in progress is let go: its item is unselected and not activated.
    void onExit() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Side by side, centred on the menu's origin at y = 0; hidden items keep their place.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultMenuPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    // Top-down, centred on the menu's origin at x = 0.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultMenuPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    // Passed on to every item that has colour and opacity.
    const Color3B& getColor() const override { return color_; }
    void setColor(const Color3B& color) override;
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override;

protected:
    enum class State { Waiting, TrackingTouch };

    // The first visible, enabled item (in child order) whose (0, 0, w, h) holds the
    // touch in the item's own space; null when none does or the menu is hidden.
    virtual MenuItem* itemForTouch(Touch* touch);

    // Subclasses may reset these (say on exit) without telling the item.
    State state_ = State::Waiting;
    RefPtr<MenuItem> selectedItem_;

private:
    bool enabled_ = true;
    Color3B color_ = kWhite;
    uint8_t opacity_ = 255;
};

}  // namespace engine
