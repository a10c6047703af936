#include "node_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

#include "moriv/sgf/node.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORIV_POOL_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORIV_POOL_ON_HEAP 1
#endif
#endif

#if !defined(MORIV_POOL_ON_HEAP)
#include <sys/mman.h>
#endif

namespace moriv::sgf::detail {

namespace {

// Blocks are carved one after another from slabs. Every slab starts on a multiple of the
// largest slab's size, so a block finds its slab by masking its address, and the slab's record
// (its count of live blocks) is its own first bytes.
//
// A scope's first slab is 64 KiB (over 1,600 move nodes), so a small record holds on to
// little; each further slab is twice the size of the one before, up to 1 MiB. The slabs are
// mapped from the system directly, each exactly its own size: a heap block would carry the
// heap's own record in a page in front of it (a page more for every slab, which held a
// 1,000,000-move game 0.12 bytes a node over its nodes' own 40) and need a slab's worth of
// room more to be aligned. Pages of a slab never carved from are never touched, so the end of
// a tree's last slab costs nothing resident; larger slabs would save a few system calls on a
// long game, but leave a tree of 100,000 nodes more mapped room that it never uses. The largest
// pooled block is small enough that at most 1/64 of a slab is left unused at its end.
//
// A released slab waits, up to KEPT_SLABS of them (at most 64 MiB), for the next scope that
// needs one of its size: a read that follows the release of a tree (the next record of a
// folder, a file read again) then writes to pages the system gave already, as it would to a
// heap's free blocks, instead of taking a fault for every page of a fresh mapping, which made
// reading a collection three times as slow. Handing a kept slab's pages back lazily
// (MADV_FREE) cost a read a third more again, so they stay as they are, as a heap's would.
//
// Under AddressSanitizer the slabs come from the heap instead (aligned), so that the leak
// check sees a tree that was never released and follows the pointers stored in its nodes.
constexpr std::size_t FIRST_SLAB = PoolScope::FIRST_SLAB;
constexpr std::size_t LARGEST_SLAB = std::size_t{1} << 20;
constexpr std::size_t LARGEST_POOLED = PoolScope::LARGEST_POOLED;
static_assert(LARGEST_POOLED == FIRST_SLAB / 64);

// While a scope still carves blocks from a slab, the count carries this extra amount, so
// blocks released early never bring it to zero.
constexpr std::int64_t HELD = std::int64_t{1} << 48;

struct Slab {
    std::atomic<std::int64_t> live;
    std::size_t bytes;
};

// The record at the start of each slab, rounded up to keep blocks 8-aligned.
constexpr std::size_t SLAB_RECORD = (sizeof(Slab) + 7) & ~std::size_t{7};

std::atomic<std::size_t> g_held{0};

constexpr std::size_t KEPT_SLABS = 64;

// The released slabs kept for reuse, in any order.
struct Kept {
    std::mutex lock;
    std::array<void*, KEPT_SLABS> slabs{};        // guarded by lock
    std::array<std::size_t, KEPT_SLABS> bytes{};  // guarded by lock
    std::size_t count = 0;                        // guarded by lock
};

// Never destroyed: trees may be released by other threads while the program exits.
Kept& kept() {
    static Kept* const k = new Kept;
    return *k;
}

void* kept_slab(std::size_t bytes) {
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    for (std::size_t i = 0; i < k.count; ++i) {
        if (k.bytes[i] == bytes) {
            void* slab = k.slabs[i];
            --k.count;
            k.slabs[i] = k.slabs[k.count];
            k.bytes[i] = k.bytes[k.count];
            return slab;
        }
    }
    return nullptr;
}

void unmap_slab(void* slab, std::size_t bytes) noexcept {
#if defined(MORIV_POOL_ON_HEAP)
    (void)bytes;
    ::operator delete (slab, std::align_val_t{LARGEST_SLAB});
#else
    ::munmap(slab, bytes);
#endif
}

// Keeps a released slab for reuse; false when KEPT_SLABS wait already.
bool keep_slab(void* slab, std::size_t bytes) noexcept {
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    if (k.count == KEPT_SLABS) {
        return false;
    }
    k.slabs[k.count] = slab;
    k.bytes[k.count] = bytes;
    ++k.count;
    return true;
}

void* map_slab(std::size_t bytes) {
#if defined(MORIV_POOL_ON_HEAP)
    void* slab = ::operator new (bytes, std::align_val_t{LARGEST_SLAB});
#else
    // Mapped with a slab's worth of room, then cut to the aligned slab: the cut ends go back
    // to the system at once.
    const std::size_t span = bytes + LARGEST_SLAB;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t first = (base + LARGEST_SLAB - 1) & ~(LARGEST_SLAB - 1);
    if (first > base) {
        ::munmap(raw, first - base);
    }
    const std::uintptr_t end = first + bytes;
    if (base + span > end) {
        ::munmap(reinterpret_cast<void*>(end), base + span - end);
    }
    void* slab = reinterpret_cast<void*>(first);
#endif
    return slab;
}

void* take_slab(std::size_t bytes) {
    void* slab = kept_slab(bytes);
    if (slab == nullptr) {
        slab = map_slab(bytes);
    }
    g_held.fetch_add(bytes, std::memory_order_relaxed);
    return slab;
}

void free_slab(Slab* slab) noexcept {
    const std::size_t bytes = slab->bytes;
    slab->~Slab();
    g_held.fetch_sub(bytes, std::memory_order_relaxed);
    if (!keep_slab(slab, bytes)) {
        unmap_slab(slab, bytes);
    }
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
    slab_end_ = nullptr;
    handed_out_ = 0;
}

void PoolScope::next_slab() {
    retire();
    const std::size_t bytes = next_slab_bytes_;
    char* start = static_cast<char*>(take_slab(bytes));
    next_slab_bytes_ = std::min(LARGEST_SLAB, 2 * next_slab_bytes_);
    slab_ = new (start) Slab{{HELD}, bytes};
    cursor_ = start + SLAB_RECORD;
    slab_end_ = start + bytes;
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
    auto* slab = reinterpret_cast<Slab*>(address & ~(LARGEST_SLAB - 1));
    if (slab->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        free_slab(slab);
    }
}

std::size_t pool_bytes_held() noexcept {
    return g_held.load(std::memory_order_relaxed);
}

void pool_release_kept() noexcept {
    Kept& k = kept();
    std::lock_guard guard(k.lock);
    for (std::size_t i = 0; i < k.count; ++i) {
        unmap_slab(k.slabs[i], k.bytes[i]);
    }
    k.count = 0;
}

}  // namespace moriv::sgf::detail
