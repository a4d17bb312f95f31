// Owning handle to a reference-counted object: retains on acquire, releases on drop.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains: the caller keeps whatever reference it had.
    RefPtr(T* ptr) : ptr_(ptr) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.ptr_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(ptr_, std::exchange(other.ptr_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* ptr) {
        reset(ptr);
        return *this;
    }

    // Retains the new object before releasing the old one, so self-assignment is safe.
    void reset(T* ptr = nullptr) {
        if (ptr) ptr->retain();
        T* old = std::exchange(ptr_, ptr);
        if (old) old->release();
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    operator T*() const { return ptr_; }

private:
    T* ptr_ = nullptr;
};

// Takes over the creator's reference of a freshly allocated object, for owners that must
// not leave it in the auto-release pool (caches drop unused entries by retain count).
template <class T>
RefPtr<T> adoptRef(T* created) {
    RefPtr<T> owner(created);
    if (created) created->release();
    return owner;
}

}  // namespace engine
