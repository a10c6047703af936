#pragma once
// Guarded<T>: a value with its mutex, reachable only while the mutex is held.
#include <mutex>
#include <utility>

namespace moriv {

// Every member is safe to call from any thread. The function given to `with` runs
// under the lock; it must not call back into the same Guarded.
template <typename T, typename Mutex = std::mutex>
class Guarded {
public:
    Guarded() = default;

    explicit Guarded(T value) : value_(std::move(value)) {}

    template <typename F>
    decltype(auto) with(F&& f) {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(value_);
    }

    template <typename F>
    decltype(auto) with(F&& f) const {
        std::lock_guard lock(mutex_);
        return std::forward<F>(f)(value_);
    }

    // A handle that holds the lock for its lifetime.
    class Locked {
    public:
        explicit Locked(Guarded& g) : lock_(g.mutex_), value_(g.value_) {}

        T& operator*() { return value_; }

        T* operator->() { return &value_; }

    private:
        std::unique_lock<Mutex> lock_;
        T& value_;
    };

    // The same for reading only.
    class ConstLocked {
    public:
        explicit ConstLocked(const Guarded& g) : lock_(g.mutex_), value_(g.value_) {}

        const T& operator*() const { return value_; }

        const T* operator->() const { return &value_; }

    private:
        std::unique_lock<Mutex> lock_;
        const T& value_;
    };

    Locked lock() { return Locked(*this); }

    ConstLocked lock() const { return ConstLocked(*this); }

private:
    mutable Mutex mutex_;
    T value_{};
};

}  // namespace moriv
