// QBMenu: a non-swallowing registration and an exit that drops the tracked item quietly.
#include "foundation/QBMenu.h"

#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <vector>

QBMenu* QBMenu::createWithArray(engine::Array* items) {
    std::vector<engine::MenuItem*> list;
    if (items) {
        for (const auto& object : items->items()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(object.get())) list.push_back(item);
        }
    }
    return engine::createWith<QBMenu>([&](QBMenu& menu) { return menu.initWithItems(list); });
}

void QBMenu::onEnter() {
    Layer::onEnter();
}

void QBMenu::onExit() {
    if (state_ == State::TrackingTouch) {
        state_ = State::Waiting;
        selectedItem_ = nullptr;
    }
    // The standard menu's own exit would unselect the item.
    Layer::onExit();
}

void QBMenu::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, engine::kMenuHandlerPriority, false);
}
