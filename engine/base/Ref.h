// Reference-counted base of every engine object, with two-phase creation helpers.
//
// An object starts with one reference owned by its creator. `autorelease` hands that
// reference to the frame's auto-release pool, which gives it back when the frame ends.
#pragma once

#include <atomic>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Destroys the object when the last reference goes.
    void release();
    // GL thread only: the pool releases it once at the end of the frame.
    Ref* autorelease();
    unsigned int retainCount() const;

protected:
    Ref() = default;

private:
    std::atomic<int> refCount_{1};
};

// Allocates T, runs `initFn(*obj)`; on failure destroys it and returns null, otherwise
// returns it auto-released (the factory convention used by every engine and game class).
template <class T, class InitFn>
T* createWith(InitFn&& initFn) {
    T* obj = new T();
    if (!initFn(*obj)) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// `T::create()` for classes whose only initialiser is `init()`.
template <class T>
T* createObject() {
    return createWith<T>([](T& o) { return o.init(); });
}

}  // namespace engine
