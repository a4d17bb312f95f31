// The modal dimming layer under every dialog and picker: it swallows each touch that
// reaches it, and on request removes itself on the first one. Its sizes come from the
// game's design size.
#pragma once

#include "foundation/ModalPopLayer.h"
#include "foundation/PopLayerCloseDelegate.h"

namespace QBUI {

class QBPopLayer : public ModalPopLayer, public PopLayerCloseDelegate {
public:
    // Transparent black, window-sized, closing on a touch; null when the layer cannot be
    // initialised.
    static QBPopLayer* create();
    bool init() override;

    // Removes the layer; the node is not read.
    void closeView(engine::Node* node) override;

private:
    // The titled window's parts; nothing in the game builds that window.
    engine::Sprite* icon = nullptr;
    engine::Sprite* titleBackground = nullptr;
};

}  // namespace QBUI
