#pragma once
// Result<T, E>: a value or an error, spelled like std::expected, and [[nodiscard]].
#include <type_traits>
#include <utility>
#include <variant>

#include "moriv/base/assert.h"

namespace moriv {

// The error side of a Result, built with moriv::fail(e).
template <typename E>
struct Failure {
    E error;
};

template <typename E>
Failure<std::decay_t<E>> fail(E&& e) {
    return Failure<std::decay_t<E>>{std::forward<E>(e)};
}

// Holds either a T or an E. Reading the side that is not there is a programming
// error that stops the program.
//
// Example:
//   Result<int, ParseError> parse(std::string_view s);
//   auto r = parse("12");
//   if (!r) return fail(r.error());
//   use(*r);
template <typename T, typename E>
class [[nodiscard]] Result {
public:
    using value_type = T;
    using error_type = E;

    Result(const T& v) : data_(std::in_place_index<0>, v) {}  // NOLINT: implicit on purpose

    Result(T&& v) : data_(std::in_place_index<0>, std::move(v)) {}  // NOLINT

    template <typename G>
    Result(Failure<G> f) : data_(std::in_place_index<1>, std::move(f.error)) {}  // NOLINT

    bool has_value() const noexcept { return data_.index() == 0; }

    explicit operator bool() const noexcept { return has_value(); }

    T& value() & {
        MORIV_ASSERT(has_value());
        return std::get<0>(data_);
    }

    const T& value() const& {
        MORIV_ASSERT(has_value());
        return std::get<0>(data_);
    }

    T&& value() && {
        MORIV_ASSERT(has_value());
        return std::get<0>(std::move(data_));
    }

    E& error() & {
        MORIV_ASSERT(!has_value());
        return std::get<1>(data_);
    }

    const E& error() const& {
        MORIV_ASSERT(!has_value());
        return std::get<1>(data_);
    }

    E&& error() && {
        MORIV_ASSERT(!has_value());
        return std::get<1>(std::move(data_));
    }

    T& operator*() & { return value(); }

    const T& operator*() const& { return value(); }

    T&& operator*() && { return std::move(*this).value(); }

    T* operator->() { return &value(); }

    const T* operator->() const { return &value(); }

    template <typename U>
    T value_or(U&& fallback) const& {
        return has_value() ? std::get<0>(data_) : static_cast<T>(std::forward<U>(fallback));
    }

    // f(T) -> Result<U, E>
    template <typename F>
    auto and_then(F&& f) const& {
        using R = std::invoke_result_t<F, const T&>;
        if (has_value())
            return std::forward<F>(f)(std::get<0>(data_));
        return R(fail(std::get<1>(data_)));
    }

    template <typename F>
    auto and_then(F&& f) && {
        using R = std::invoke_result_t<F, T&&>;
        if (has_value())
            return std::forward<F>(f)(std::get<0>(std::move(data_)));
        return R(fail(std::get<1>(std::move(data_))));
    }

    // f(T) -> U, giving Result<U, E>
    template <typename F>
    auto transform(F&& f) const& {
        using U = std::invoke_result_t<F, const T&>;
        if (has_value())
            return Result<U, E>(std::forward<F>(f)(std::get<0>(data_)));
        return Result<U, E>(fail(std::get<1>(data_)));
    }

    // f(E) -> G, giving Result<T, G>
    template <typename F>
    auto map_error(F&& f) const& {
        using G = std::invoke_result_t<F, const E&>;
        if (has_value())
            return Result<T, G>(std::get<0>(data_));
        return Result<T, G>(fail(std::forward<F>(f)(std::get<1>(data_))));
    }

    bool operator==(const Result& other) const = default;

private:
    std::variant<T, E> data_;
};

// A Result with nothing on the value side.
template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Result() = default;

    template <typename G>
    Result(Failure<G> f) : error_(std::move(f.error)), failed_(true) {}  // NOLINT

    bool has_value() const noexcept { return !failed_; }

    explicit operator bool() const noexcept { return has_value(); }

    void value() const { MORIV_ASSERT(has_value()); }

    E& error() & {
        MORIV_ASSERT(failed_);
        return error_;
    }

    const E& error() const& {
        MORIV_ASSERT(failed_);
        return error_;
    }

    E&& error() && {
        MORIV_ASSERT(failed_);
        return std::move(error_);
    }

    template <typename F>
    auto and_then(F&& f) const& {
        using R = std::invoke_result_t<F>;
        if (has_value())
            return std::forward<F>(f)();
        return R(fail(error_));
    }

    template <typename F>
    auto map_error(F&& f) const& {
        using G = std::invoke_result_t<F, const E&>;
        if (has_value())
            return Result<void, G>();
        return Result<void, G>(fail(std::forward<F>(f)(error_)));
    }

    bool operator==(const Result& other) const = default;

private:
    E error_{};
    bool failed_ = false;
};

// Returns early from the enclosing function with the error of a failed Result.
#define MORIV_TRY(expr)                                                 \
    do {                                                                \
        auto&& moriv_try_result_ = (expr);                              \
        if (!moriv_try_result_)                                         \
            return ::moriv::fail(std::move(moriv_try_result_).error()); \
    } while (false)

}  // namespace moriv
