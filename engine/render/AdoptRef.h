// Takes over the creator's reference of a freshly allocated object, for owners that must
// not leave it in the auto-release pool (caches drop unused entries by retain count).
#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

template <class T>
RefPtr<T> adoptRef(T* created) {
    RefPtr<T> owner(created);
    if (created) created->release();
    return owner;
}

}  // namespace engine
