#pragma once
// The reader's way of adding the first child of a node: a block of one node carved straight
// from its pool scope, inlined into the reading loop; and of giving a node all its closed
// variations at once, in a block of their exact number.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "moriv/sgf/node.h"

#include "node_pool.h"

namespace moriv::sgf::detail {

struct ChildAppend {
    // Appends an empty node to `list` and returns it; a list without children gets its
    // block from `pool`.
    static SgfNode& append(ChildList& list, PoolScope& pool) {
        static_assert(sizeof(SgfNode) % 8 == 0 && sizeof(SgfNode) <= PoolScope::LARGEST_POOLED);
        if (list.word_ == 0) [[likely]] {
            void* block = pool.allocate(sizeof(SgfNode));
            list.word_ =
                reinterpret_cast<std::uintptr_t>(block) | ChildList::ONE | ChildList::POOLED;
            return *new (block) SgfNode();
        }
        return list.emplace_back();
    }

    // append for a `list` known to be empty (the last node of a line of moves), carving
    // from a run of `pool` (see PoolScope::Run), for a node whose properties the caller
    // writes at once: the node is default-initialised, its empty lists set and the place of
    // its inline property left for the caller, not cleared first.
    static SgfNode& append_lone_in(ChildList& list, PoolScope& pool, PoolScope::Run& run) {
        void* block = pool.allocate_in(run, sizeof(SgfNode));
        list.word_ = reinterpret_cast<std::uintptr_t>(block) | ChildList::ONE | ChildList::POOLED;
        return *new (block) SgfNode;
    }

    // Moves the `count` nodes at `nodes` into the empty `list`, in order, in one block of
    // exactly their number: a node whose variations are all read needs no room to grow (a
    // list grown one child at a time leaves its outgrown blocks unused in the pool).
    static void adopt(ChildList& list, SgfNode* nodes, std::size_t count, PoolScope& pool) {
        if (count == 0) {
            return;
        }
        if (count == 1) {
            void* block = pool.allocate(sizeof(SgfNode));
            list.word_ =
                reinterpret_cast<std::uintptr_t>(block) | ChildList::ONE | ChildList::POOLED;
            new (block) SgfNode(std::move(nodes[0]));
            return;
        }
        const std::size_t bytes = sizeof(ChildList::Header) + count * sizeof(SgfNode);
        if (bytes > PoolScope::LARGEST_POOLED) [[unlikely]] {
            list.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                list.push_back(std::move(nodes[i]));
            }
            return;
        }
        static_assert(sizeof(ChildList::Header) % 8 == 0);
        auto* header = static_cast<ChildList::Header*>(pool.allocate(bytes));
        header->size = static_cast<std::uint32_t>(count);
        header->capacity = static_cast<std::uint32_t>(count);
        auto* slots = reinterpret_cast<SgfNode*>(header + 1);
        for (std::size_t i = 0; i < count; ++i) {
            new (slots + i) SgfNode(std::move(nodes[i]));
        }
        list.word_ = reinterpret_cast<std::uintptr_t>(header) | ChildList::POOLED;
    }
};

}  // namespace moriv::sgf::detail
