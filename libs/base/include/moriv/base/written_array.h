#pragma once
// WrittenArray: a vector of plain numbers whose elements are sized once and then written
// whole. An element made without a value is left unwritten, where the standard allocator fills
// it with zeros first, a second pass over every element of a long game's arrays.
//
// Example:
//   moriv::WrittenArray<std::uint32_t> columns;
//   columns.resize(nodes);  // nothing written yet
//   for (std::size_t i = 0; i < nodes; ++i) columns[i] = column_of(i);
//
// Only for aggregates of numbers, which the allocation itself brings to life; every element is
// written before it is read.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace moriv {

template <class T>
struct Unfilled : std::allocator<T> {
    using value_type = T;

    template <class U>
    struct rebind {
        using other = Unfilled<U>;
    };

    Unfilled() noexcept = default;

    template <class U>
    Unfilled(const Unfilled<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

    template <class U>
    void construct(U* /*at*/) noexcept {
        static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
    }

    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

template <class T>
using WrittenArray = std::vector<T, Unfilled<T>>;

}  // namespace moriv
