#pragma once

namespace Pattern {

// Holds the one instance of T for the whole process.
// The object lives in a function-local static: C++ creates it exactly once even when two
// threads ask for it at the same time, and destroys it at exit.
// Destructors of singletons must not write to the debug log, which may already be gone.
template <typename T>
class Singleton
{
public:
    static T* instance()
    {
        static T oInstance;
        return &oInstance;
    }

    Singleton() = delete;
};

} // namespace Pattern
