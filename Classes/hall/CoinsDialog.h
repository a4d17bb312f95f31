// The model of both coin dialogs: a modal panel with a message, a get-coins button that
// leads to the mini-games and a close button. The dialogs differ only in their pictures.
#pragma once

#include "engine/scene/Layer.h"

namespace QBUI {
class QBPopLayer;
}

struct CoinsDialogPictures {
    const char* message;    // hall folder
    const char* getNormal;  // hall folder
    const char* getSelected;
    float getItemY;  // as a fraction of the panel's height
};

class CoinsDialog : public engine::Layer {
public:
    // False when a part of the dialog cannot be made.
    bool init() override;

    // The click sound, then the dialog leaves its parent.
    void clickClose(engine::Ref* sender);
    // clickClose, then the mini-game hub is pushed (keeping its pending prop).
    void clickGetCoins(engine::Ref* sender);

    QBUI::QBPopLayer* getPopLayer() const { return popLayer; }

protected:
    explicit CoinsDialog(const CoinsDialogPictures& pictures) : pictures(pictures) {}

private:
    // Nothing to do: a pause kept from the original timing of the dialog.
    void emptyDelay(float dt);
    void close(bool toMiniGames);

    const CoinsDialogPictures pictures;
    float unitScale = 0.5f;
    QBUI::QBPopLayer* popLayer = nullptr;
};
