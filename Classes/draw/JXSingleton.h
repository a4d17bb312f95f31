// The one process-wide object of a type, built on first use and destroyed at exit.
#pragma once

template <class T>
class JXSingleton {
public:
    // The local static's initialisation is thread-safe; the object lives until exit.
    static T* instance() {
        static T object;
        return &object;
    }
};
