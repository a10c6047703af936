#include "node_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>

namespace moriv::sgf::detail {

namespace {

// Blocks are carved from chunks aligned to their size, so a block finds its chunk by masking
// its address. The chunks come several at a time in one plain heap allocation (a slab):
// asking the heap for size-aligned blocks one by one would cost a mapping each. The first
// word of every chunk points at its slab's record, which counts the slab's live blocks.
//
// A scope's first slab holds one chunk (64 KiB, over 1,300 move nodes), so a small record
// holds on to little; each further slab is twice the size of the one before, up to 16
// chunks. Each slab costs a page beyond its blocks, where the heap keeps its own record in
// front of it (the rest of the head before the first aligned chunk, and the tail, are never
// touched): a 1,000,000-move game is held 0.12 bytes a node over its nodes' own 40. Slabs of
// 4 MiB would make that 0.01, but the unused end of a tree's last slab grows with the slab:
// a tree of 100,000 nodes would hold 88 bytes a node of slabs instead of 68. The largest
// pooled block is small enough that at most 1/64 of a chunk is left unused at its end.
constexpr std::size_t CHUNK_BYTES = std::size_t{1} << 16;
constexpr std::size_t LARGEST_POOLED = PoolScope::LARGEST_POOLED;
static_assert(LARGEST_POOLED == CHUNK_BYTES / 64);
constexpr std::size_t MOST_CHUNKS = 16;

// While a scope still carves blocks from a slab, the count carries this extra amount, so
// blocks released early never bring it to zero.
constexpr std::int64_t HELD = std::int64_t{1} << 48;

struct Slab {
    std::atomic<std::int64_t> live;
    void* raw;  // what the heap gave
};

// The slab pointer at the start of each chunk, rounded up to keep blocks 8-aligned.
constexpr std::size_t CHUNK_HEADER = 8;
constexpr std::size_t SLAB_RECORD = (sizeof(Slab) + 7) & ~std::size_t{7};

void free_slab(Slab* slab) noexcept {
    void* raw = slab->raw;
    slab->~Slab();
    ::operator delete(raw);
}

thread_local PoolScope* t_scope = nullptr;

}  // namespace

PoolScope::PoolScope() noexcept : outer_(t_scope) {
    t_scope = this;
}

PoolScope::~PoolScope() {
    retire();
    t_scope = outer_;
}

void PoolScope::retire() noexcept {
    if (slab_ == nullptr) {
        return;
    }
    auto* slab = static_cast<Slab*>(slab_);
    const std::int64_t change = static_cast<std::int64_t>(handed_out_) - HELD;
    if (slab->live.fetch_add(change, std::memory_order_acq_rel) + change == 0) {
        free_slab(slab);
    }
    slab_ = nullptr;
    cursor_ = nullptr;
    chunk_end_ = nullptr;
    chunks_left_ = 0;
    handed_out_ = 0;
}

// Moves to the next chunk of the slab, or to a new slab.
void PoolScope::next_chunk() {
    if (chunks_left_ == 0) {
        retire();
        const std::size_t chunks = next_slab_chunks_;
        next_slab_chunks_ = std::min(MOST_CHUNKS, 2 * next_slab_chunks_);
        // One chunk more than used, so that `chunks` aligned chunks fit wherever the heap's
        // block begins; the unused head and tail are never touched.
        void* raw = ::operator new((chunks + 1) * CHUNK_BYTES);
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t first = (base + CHUNK_BYTES - 1) & ~(CHUNK_BYTES - 1);
        char* chunk = reinterpret_cast<char*>(first);
        auto* slab = new (chunk + CHUNK_HEADER) Slab{{HELD}, raw};
        slab_ = slab;
        std::memcpy(chunk, &slab, sizeof(void*));
        cursor_ = chunk + CHUNK_HEADER + SLAB_RECORD;
        chunk_end_ = chunk + CHUNK_BYTES;
        chunks_left_ = chunks - 1;
        return;
    }
    char* chunk = chunk_end_;
    auto* slab = static_cast<Slab*>(slab_);
    std::memcpy(chunk, &slab, sizeof(void*));
    cursor_ = chunk + CHUNK_HEADER;
    chunk_end_ = chunk + CHUNK_BYTES;
    --chunks_left_;
}

void* pool_allocate(std::size_t bytes) {
    PoolScope* scope = t_scope;
    if (scope == nullptr || bytes > LARGEST_POOLED) {
        return nullptr;
    }
    return scope->allocate((bytes + 7) & ~std::size_t{7});
}

void pool_free(void* block) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    Slab* slab = nullptr;
    std::memcpy(&slab, reinterpret_cast<const void*>(address & ~(CHUNK_BYTES - 1)), sizeof(void*));
    if (slab->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        free_slab(slab);
    }
}

}  // namespace moriv::sgf::detail
