/*
 * Counts references atomically and deletes the object when the count reaches zero; autorelease
 * leaves one release to the pool and adds no reference.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    refCount_.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release() {
    // The value before the subtraction decides, so just one caller sees 1 and deletes.
    int before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "release of a dead object");
    if (before == 1) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

unsigned int Ref::retainCount() const {
    return static_cast<unsigned int>(refCount_.load(std::memory_order_relaxed));
}

}  // namespace engine
