// Engine array: an ordered list that retains its elements.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    bool init() { return true; }

    std::size_t count() const { return items_.size(); }
    Ref* objectAtIndex(std::size_t index) const;  // null when out of range
    Ref* lastObject() const { return items_.empty() ? nullptr : items_.back().get(); }
    bool containsObject(const Ref* object) const;
    // The index of the first occurrence, or -1.
    long indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence; does nothing when absent.
    void removeObject(const Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void replaceObjectAtIndex(std::size_t index, Ref* object);
    void removeAllObjects() { items_.clear(); }

    // Iterate over a copy when the loop body may change the array.
    std::vector<RefPtr<Ref>> snapshot() const { return items_; }
    const std::vector<RefPtr<Ref>>& items() const { return items_; }

private:
    std::vector<RefPtr<Ref>> items_;
};

}  // namespace engine
