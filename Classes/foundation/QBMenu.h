// The menu of item grids and dialog panels: it shares the pop layer's priority but lets
// every touch pass on to the handlers behind it.
#pragma once

#include "engine/ui/Menu.h"

namespace engine {
class Array;
}  // namespace engine

class QBMenu : public engine::Menu {
public:
    // The menu items of the array, in order; null when the menu cannot be initialised.
    static QBMenu* createWithArray(engine::Array* items);

    void onEnter() override;
    // A touch in progress is forgotten without telling its item (it keeps its look).
    void onExit() override;
    // Targeted at -128, not swallowing.
    void registerWithTouchDispatcher() override;
};
