/*
 * Keeps objects in order through a vector of RefPtr, so storing an object retains it and dropping
 * it releases it. Null objects are ignored on the way in, so a null from objectAtIndex means the
 * index was out of range. Lookups compare addresses, not contents.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() {
    return createObject<Array>();
}

Array* Array::createWithCapacity(std::size_t capacity) {
    return createWith<Array>([&](Array& a) {
        a.items_.reserve(capacity);
        return true;
    });
}

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) >= 0;
}

long Array::indexOfObject(const Ref* object) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

void Array::addObject(Ref* object) {
    if (object) items_.emplace_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    index = std::min(index, items_.size());
    // An index past the end has been cut to the size, so it appends: index 9 in a list of 3
    // inserts at 3.
    items_.insert(items_.begin() + static_cast<long>(index), RefPtr<Ref>(object));
}

void Array::removeObject(const Ref* object) {
    long i = indexOfObject(object);
    // Erasing may drop the last reference and destroy the object.
    if (i >= 0) items_.erase(items_.begin() + i);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<long>(index));
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
    if (index < items_.size() && object) items_[index] = object;
}

}  // namespace engine
