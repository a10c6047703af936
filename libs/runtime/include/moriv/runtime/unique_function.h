#pragma once
// UniqueFunction: a move-only type-erased callable (GCC 12 has no std::move_only_function).
#include <memory>
#include <type_traits>
#include <utility>

namespace moriv::runtime {

template <typename Signature>
class UniqueFunction;

// Holds any callable that can be moved, also one that cannot be copied (a coroutine's
// completion handler). Not thread-safe: one owner calls it.
template <typename R, typename... Args>
class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() = default;

    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, UniqueFunction>>>
    UniqueFunction(F&& f)  // NOLINT: implicit, like std::function
        : impl_(std::make_unique<Model<std::decay_t<F>>>(std::forward<F>(f))) {}

    UniqueFunction(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(UniqueFunction&&) noexcept = default;

    explicit operator bool() const { return impl_ != nullptr; }

    R operator()(Args... args) { return impl_->call(std::forward<Args>(args)...); }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual R call(Args... args) = 0;
    };

    template <typename F>
    struct Model final : Concept {
        explicit Model(F&& f) : fn(std::move(f)) {}

        explicit Model(const F& f) : fn(f) {}

        R call(Args... args) override { return fn(std::forward<Args>(args)...); }

        F fn;
    };

    std::unique_ptr<Concept> impl_;
};

}  // namespace moriv::runtime
