#pragma once
// Sets a process-wide value (a test hook, say) for its lifetime and puts the previous value
// back after, so nested overrides unwind in order.

#include <utility>

template<class T>
class CScopedOverride
{
public:
    CScopedOverride(T& target, T value) : target(target), previous(std::move(target))
    {
        this->target = std::move(value);
    }
    ~CScopedOverride() { target = std::move(previous); }
    CScopedOverride(const CScopedOverride&) = delete;
    CScopedOverride& operator=(const CScopedOverride&) = delete;

private:
    T& target;
    T previous;
};
