#pragma once
// The reader's way of adding the first child of a node: a block of one node carved straight
// from its pool scope, inlined into the reading loop.
#include <cstdint>
#include <new>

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

    // append, carving from a run of `pool` (see PoolScope::Run), for a node whose properties
    // the caller writes at once: the node is default-initialised, its empty lists set and
    // the place of its inline property left for the caller, not cleared first.
    static SgfNode& append_in(ChildList& list, PoolScope& pool, PoolScope::Run& run) {
        if (list.word_ == 0) [[likely]] {
            void* block = pool.allocate_in(run, sizeof(SgfNode));
            list.word_ =
                reinterpret_cast<std::uintptr_t>(block) | ChildList::ONE | ChildList::POOLED;
            return *new (block) SgfNode;
        }
        return list.emplace_back();
    }
};

}  // namespace moriv::sgf::detail
