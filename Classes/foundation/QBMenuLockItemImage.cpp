// QBMenuLockItemImage: creation from three pictures, unlocked.
#include "foundation/QBMenuLockItemImage.h"

#include <string>

namespace {
std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }
}  // namespace

QBMenuLockItemImage* QBMenuLockItemImage::createLockItem(const char* normal, const char* selected,
                                                         const char* disabled, engine::Ref* target,
                                                         engine::SelMenuHandler selector) {
    // The base takes an empty name as "no picture", so a null normal picture fails.
    return engine::createWith<QBMenuLockItemImage>([&](QBMenuLockItemImage& item) {
        if (!item.initWithNormalImage(orEmpty(normal), orEmpty(selected), orEmpty(disabled), target,
                                      selector)) {
            return false;
        }
        item.initSprite();
        return true;
    });
}

void QBMenuLockItemImage::initSprite() {
    isLocked = false;
}
