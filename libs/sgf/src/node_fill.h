#pragma once
// The reader's way of filling nodes in place: a short value stored inline as two words, a
// longer one written straight into a block from the reader's pool, so that a value whose
// escapes are resolved is written once, into the place it keeps; a move node's one property
// written straight into its list.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

#include "moriv/base/assert.h"
#include "moriv/sgf/node.h"

#include "node_pool.h"

namespace moriv::sgf::detail {

struct NodeFill {
    // Makes the empty `list` hold `value` (at most ValueList::INLINE_CAPACITY bytes).
    static void put_short(ValueList& list, std::string_view value) noexcept {
        list.put_inline(value);
    }

    // Makes the empty `list` hold the one property `identifier` with the one short value
    // `value` (at most ValueList::INLINE_CAPACITY bytes), written in its place.
    static void put_one(PropertyList& list,
                        std::string_view identifier,
                        std::string_view value) noexcept {
        Property* slot = new (list.inline_ptr()) Property{Identifier(identifier), ValueList()};
        slot->values.put_inline(value);
        list.size_ = 1;
    }

    // Makes the empty `list` hold the one move `color`[`point`]: the identifier's letter
    // and the value's two letters (the first in the low byte), written as whole words.
    static void put_move(PropertyList& list, unsigned char color, std::uint16_t point) noexcept {
        Property* slot = new (list.inline_ptr()) Property{};
        // An inline identifier of one letter: (size << 1) | 1, then the letter.
        const std::uint64_t identifier = (std::uint64_t{color} << 8) | 3u;
        std::memcpy(slot->identifier.bytes_, &identifier, 8);
        // An inline list of one value of two bytes.
        const std::uint64_t low = point;
        const std::uint64_t high =
            (std::uint64_t{ValueList::TAG_INLINE} << 56) | (std::uint64_t{2} << 48);
        std::memcpy(slot->values.raw_, &low, 8);
        std::memcpy(slot->values.raw_ + 8, &high, 8);
        list.size_ = 1;
    }

    // Gives the empty `list` room for `count` properties (two or more) in one block, from
    // `pool` when it is small enough (else from the heap), so that a node whose properties
    // are all known is built without growing its list. Properties then go in with
    // add_property.
    static void open_properties(PropertyList& list, std::size_t count, PoolScope& pool) {
        MORIV_ASSERT(count >= 2 && count <= PropertyList::CAPACITY_MASK && list.empty());
        const std::size_t size = count * sizeof(Property);
        std::uint32_t pooled = PropertyList::POOLED;
        void* raw = nullptr;
        if (size <= PoolScope::LARGEST_POOLED) [[likely]] {
            raw = pool.allocate(size);
        } else {
            raw = ::operator new(size);
            pooled = 0;
        }
        list.heap_ = static_cast<Property*>(raw);
        list.capacity_ = static_cast<std::uint32_t>(count) | pooled;
    }

    // Adds the property `identifier` without values to `list`, which has room for it (its
    // one inline place, or what open_properties gave), and answers it.
    static Property& add_property(PropertyList& list, std::string_view identifier) {
        Property* slot =
            new (list.data() + list.size_) Property{Identifier(identifier), ValueList()};
        ++list.size_;
        return *slot;
    }

    // add_property for an identifier that stands in a record ending at `text_end`: a short one
    // is made from one load of the eight bytes from its first, without a loop over its
    // letters, where the record has them.
    static Property& add_read_property(PropertyList& list,
                                       std::string_view identifier,
                                       const char* text_end) {
        if (identifier.size() > Identifier::INLINE_CAPACITY || text_end - identifier.data() < 8)
            [[unlikely]] {
            return add_property(list, identifier);
        }
        std::uint64_t letters = 0;
        std::memcpy(&letters, identifier.data(), 8);
        const std::uint64_t keep = (std::uint64_t{1} << (8 * identifier.size())) - 1;
        // The inline form: (size << 1) | 1, then the letters, zero-padded.
        const std::uint64_t word = ((letters & keep) << 8) | (identifier.size() << 1) | 1u;
        Property* slot = new (list.data() + list.size_) Property{};
        std::memcpy(slot->identifier.bytes_, &word, 8);
        ++list.size_;
        return *slot;
    }

    // Gives the empty `list` a block with room for `count` values of `bytes` bytes in all,
    // from `pool` when it is small enough (else from the heap), and answers it. The values
    // are written at text() + bytes and ended with end_value, one after another.
    static ValueBlock* open_block(ValueList& list,
                                  std::size_t count,
                                  std::size_t bytes,
                                  PoolScope& pool) {
        MORIV_ASSERT(count <= UINT32_MAX && bytes <= UINT32_MAX);
        const std::size_t size =
            (sizeof(ValueBlock) + count * sizeof(std::uint32_t) + bytes + 7) & ~std::size_t{7};
        void* raw = nullptr;
        unsigned char tag = ValueList::TAG_POOL;
        if (size <= PoolScope::LARGEST_POOLED) [[likely]] {
            raw = pool.allocate(size);
        } else {
            raw = ::operator new(size);
            tag = ValueList::TAG_HEAP;
        }
        auto* block = new (raw)
            ValueBlock{0, static_cast<std::uint32_t>(count), 0, static_cast<std::uint32_t>(bytes)};
        std::memcpy(list.raw_, &block, sizeof(void*));
        list.raw_[ValueList::TAG_BYTE] = tag;
        return block;
    }

    // Ends the next value of `block`, whose `size` bytes were written at text() + bytes.
    static void end_value(ValueBlock* block, std::size_t size) noexcept {
        block->bytes += static_cast<std::uint32_t>(size);
        block->ends()[block->count] = block->bytes;
        ++block->count;
    }
};

}  // namespace moriv::sgf::detail
