// The layout both coin dialogs share: a modal pop layer that fades its dimming in, a panel
// that pops up with a message, a get-coins button and a close button.
#pragma once

#include "engine/base/Selectors.h"

namespace engine {
class Layer;
}

namespace QBUI {
class QBPopLayer;
}

struct CoinsDialogPictures {
    const char* message;    // hall folder
    const char* getNormal;  // hall folder
    const char* getSelected;
    float getItemY;  // as a fraction of the panel's height
};

// Builds the dialog's content into `dialog`; the buttons call `getCoins` and `close` on
// it. Returns the pop layer, or null (nothing usable built) when a part cannot be made.
QBUI::QBPopLayer* buildCoinsDialog(engine::Layer* dialog, const CoinsDialogPictures& pictures,
                                   engine::SelMenuHandler getCoins, engine::SelMenuHandler close);

// What both dialogs' buttons do: the click sound, then the dialog leaves its parent; with
// `toMiniGames` the mini-game hub is pushed afterwards.
void closeCoinsDialog(engine::Layer* dialog, bool toMiniGames);
