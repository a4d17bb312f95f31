// QBUI::QBPopLayer: the modal layer at the game's design size.
#include "foundation/QBPopLayer.h"

#include "foundation/GameGlobals.h"

namespace QBUI {

QBPopLayer* QBPopLayer::create() {
    return engine::createObject<QBPopLayer>();
}

bool QBPopLayer::init() {
    if (!initModal(kSizeDevice)) return false;
    icon = nullptr;
    titleBackground = nullptr;
    return true;
}

void QBPopLayer::closeView(engine::Node*) {
    removeFromParent();
}

}  // namespace QBUI
