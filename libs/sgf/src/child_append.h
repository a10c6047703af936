#pragma once
// The reader's way of adding the first child of a node: a block of one node carved straight
// from its pool scope, inlined into the reading loop.
#include <new>

#include "moriv/sgf/node.h"

#include "node_pool.h"

namespace moriv::sgf::detail {

struct ChildAppend {
    // Appends an empty node to `list` and returns it; a list without children gets its
    // block from `pool`.
    static SgfNode& append(ChildList& list, PoolScope& pool) {
        static_assert(sizeof(SgfNode) % 8 == 0 && sizeof(SgfNode) <= PoolScope::LARGEST_POOLED);
        if (list.data_ == nullptr) [[likely]] {
            list.data_ = static_cast<SgfNode*>(pool.allocate(sizeof(SgfNode)));
            list.capacity_ = 1u | ChildList::POOLED;
            list.size_ = 1;
            return *new (list.data_) SgfNode();
        }
        return list.emplace_back();
    }
};

}  // namespace moriv::sgf::detail
