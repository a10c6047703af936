#include "node_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "moriv/sgf/node.h"

#if defined(__linux__)
#include <sched.h>
#endif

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
// little; each further slab is twice the size of the one before, up to 2 MiB. The slabs are
// mapped from the system directly, each exactly its own size: a heap block would carry the
// heap's own record in a page in front of it (a page more for every slab, which held a
// 1,000,000-move game 0.12 bytes a node over its nodes' own 40) and need a slab's worth of
// room more to be aligned. Pages of a slab never carved from are never touched, so the end of
// a tree's last slab costs nothing resident. The largest pooled block is small enough that at
// most 1/64 of a slab is left unused at its end.
//
// A read of a large text (one whose tree takes many slabs) starts at the largest slab and maps
// its room in regions sized from the text, each of them in one system call, in huge pages
// where the system offers them (madvise): a first read took a page fault for every 4 KiB of
// its tree, which made it three to six times as slow as a read into pages already faulted in,
// and a huge page is one fault for 2 MiB. A region's slabs are slabs like any other (each one
// goes back to the system on its own), and the room of a region left when the read ends goes
// back at once. Small reads keep small pages: a huge page would hold 2 MiB resident for a
// tree of a few hundred kilobytes. The first region, the text's estimate, is all in huge
// pages. A tree that outgrows it has its end in sight: the tree's last slab would hold a whole
// huge page resident however little of it the tree uses (a 1,000,000-move game took 42 bytes
// a node where its nodes take 40). So a region mapped later takes huge pages only for what the
// tree's rest needs surely, reckoned from the part of the text read so far (the reader tells
// the scope where it stands, `follow`) and the slabs taken for it, less an eighth, in whole
// slabs; its room past that keeps small pages, which the reader faults in as it carves them,
// so that no page past the tree's end is resident.
//
// Faulting a fresh page in is mostly the system clearing it, which a read past the kept slabs
// paid for every byte of its tree: a 100 MB text read 1.2 to 1.7 times as slow a byte as a
// 10 MB one, whose tree fits in the kept slabs. So a scope reading a large text runs a helper
// thread that asks the system to fault in the slab after the one being carved
// (MADV_POPULATE_WRITE, which touches no byte), and the clearing happens on another core while
// the reader fills the slab before. It stays one slab (PREFAULT_AHEAD) ahead and no more, and
// only in a region's huge pages, which the tree fills: what it faulted in past the read's end
// would be resident until the read ends. A reader that may run on one core only starts no
// helper: the clearing would then take turns with the reader on that core, the same work as
// the reader's own faults plus the switches between the two (on one core a 100 MB read took up
// to twice as long a byte as a 10 MB one with the helper beside it). Faulting in the slabs a
// fresh program's first read would surely take while its file still came from the disk gained
// that read nothing measurable (one core: 15.4 ms against 15.7; two: the file's read slower by
// as much as the tree's got faster): the file's wait is short beside the system's own work for
// it, and the two threads' faults contend.
//
// A released slab waits, up to KEPT_SLABS of them (at most 64 MiB), for the next scope that
// needs one of its size: a read that follows the release of a tree (the next record of a
// folder, a file read again) then writes to pages the system gave already, as it would to a
// heap's free blocks, instead of taking a fault for every page of a fresh mapping. Handing a
// kept slab's pages back lazily (MADV_FREE) cost a read a third more again, so they stay as
// they are, as a heap's would.
//
// Under AddressSanitizer the slabs come from the heap instead (aligned), so that the leak
// check sees a tree that was never released and follows the pointers stored in its nodes.
constexpr std::size_t FIRST_SLAB = PoolScope::FIRST_SLAB;
constexpr std::size_t LARGEST_SLAB = PoolScope::LARGEST_SLAB;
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

constexpr std::size_t KEPT_SLABS = 32;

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

#if !defined(MORIV_POOL_ON_HEAP)
// The tree a text of that many bytes reads into takes about this many bytes of slabs a byte
// of text (3.3 for games with comments and variations, 5.7 for bare moves).
constexpr std::size_t SLAB_BYTES_PER_TEXT_BYTE = 4;
// Texts whose trees take fewer bytes read into slabs mapped one at a time, in small pages.
constexpr std::size_t SMALLEST_REGION = 8 * LARGEST_SLAB;
constexpr std::size_t LARGEST_REGION = 256 * LARGEST_SLAB;

// A region of `bytes` (a multiple of LARGEST_SLAB) on a multiple of LARGEST_SLAB, its first
// `huge` bytes (a multiple of LARGEST_SLAB too) asked to be backed by huge pages.
char* map_region(std::size_t bytes, std::size_t huge) {
    char* region = static_cast<char*>(map_slab(bytes));
#if defined(MADV_HUGEPAGE)
    // Only a wish: where the system has no huge pages to give, small ones serve.
    if (huge > 0) {
        (void)::madvise(region, huge, MADV_HUGEPAGE);
    }
#else
    (void)huge;
#endif
    return region;
}
#endif

#if !defined(MORIV_POOL_ON_HEAP) && defined(MADV_POPULATE_WRITE)
#define MORIV_POOL_PREFAULT 1
constexpr std::size_t PREFAULT_AHEAD = LARGEST_SLAB;
#endif

void free_slab(Slab* slab) noexcept {
    const std::size_t bytes = slab->bytes;
    slab->~Slab();
    g_held.fetch_sub(bytes, std::memory_order_relaxed);
    if (!keep_slab(slab, bytes)) {
        unmap_slab(slab, bytes);
    }
}

thread_local PoolScope* t_scope = nullptr;

std::atomic<std::size_t> g_helpers_started{0};

// Whether the calling thread may run on more than one core, so that a helper thread can
// work beside it.
[[maybe_unused]] bool beside_another_core() noexcept {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        return CPU_COUNT(&set) > 1;
    }
#endif
    return std::thread::hardware_concurrency() != 1;
}

}  // namespace

#if defined(MORIV_POOL_PREFAULT)
struct Prefault {
    std::mutex lock;
    std::condition_variable wake;
    char* carved = nullptr;  // guarded by lock: where the scope carves its next slab
    char* end = nullptr;     // guarded by lock: the end of the huge pages of the scope's region
    char* done = nullptr;    // guarded by lock: faulted in from carved up to here
    bool stop = false;       // guarded by lock
    std::thread thread;

    void run() {
        std::unique_lock guard(lock);
        while (!stop) {
            char* const from = std::max(done, carved);
            if (from < end && from < carved + PREFAULT_AHEAD) {
                done = from + LARGEST_SLAB;
                guard.unlock();
                // Fails where the system lacks it, or out of memory: the reader's own writes
                // then fault the pages in, as without the helper.
                const bool faulted = ::madvise(from, LARGEST_SLAB, MADV_POPULATE_WRITE) == 0;
                guard.lock();
                if (!faulted) {
                    break;
                }
                continue;
            }
            wake.wait(guard);
        }
    }
};
#else
struct Prefault {};
#endif

PoolScope::PoolScope() noexcept : outer_(t_scope) {
    t_scope = this;
}

PoolScope::PoolScope(std::size_t text_bytes) noexcept : PoolScope() {
#if !defined(MORIV_POOL_ON_HEAP)
    const std::size_t expected = text_bytes * SLAB_BYTES_PER_TEXT_BYTE;
    if (expected >= SMALLEST_REGION) {
        next_slab_bytes_ = LARGEST_SLAB;
        next_region_bytes_ =
            std::min(LARGEST_REGION, (expected + LARGEST_SLAB - 1) & ~(LARGEST_SLAB - 1));
    }
#else
    (void)text_bytes;
#endif
}

PoolScope::~PoolScope() {
    retire();
    release_region();
    t_scope = outer_;
}

void PoolScope::carved_to() noexcept {
#if defined(MORIV_POOL_PREFAULT)
    if (prefault_ == nullptr) {
        if (alone_) {
            return;
        }
        if (!beside_another_core()) {
            // One core: the reader faults its pages in itself.
            alone_ = true;
            return;
        }
        prefault_ = new (std::nothrow) Prefault;
        if (prefault_ == nullptr) {
            return;
        }
        try {
            prefault_->thread = std::thread([p = prefault_] { p->run(); });
            g_helpers_started.fetch_add(1, std::memory_order_relaxed);
        } catch (const std::system_error&) {
            // No thread to be had: the reader faults its pages in itself.
            prefault_->stop = true;
        }
    }
    {
        std::lock_guard guard(prefault_->lock);
        if (prefault_->end != huge_end_) {
            prefault_->done = region_;
            prefault_->end = huge_end_;
        }
        prefault_->carved = region_;
    }
    prefault_->wake.notify_one();
#endif
}

void PoolScope::release_region() noexcept {
#if defined(MORIV_POOL_PREFAULT)
    // The helper stops before the region's rest goes back to the system.
    if (prefault_ != nullptr) {
        {
            std::lock_guard guard(prefault_->lock);
            prefault_->stop = true;
        }
        prefault_->wake.notify_one();
        if (prefault_->thread.joinable()) {
            prefault_->thread.join();
        }
        delete prefault_;
        prefault_ = nullptr;
    }
#endif
#if !defined(MORIV_POOL_ON_HEAP)
    if (region_ != region_end_) {
        ::munmap(region_, static_cast<std::size_t>(region_end_ - region_));
    }
#endif
    region_ = nullptr;
    region_end_ = nullptr;
}

void* PoolScope::region_slab() {
#if defined(MORIV_POOL_ON_HEAP)
    return nullptr;
#else
    if (next_region_bytes_ == 0) {
        return nullptr;
    }
    if (region_ == region_end_) {
        // The first region is the text's estimate; when it runs out, each next one is twice
        // the one before.
        const std::size_t bytes = next_region_bytes_;
        const std::size_t huge = past_estimate_ ? std::min(bytes, surely_needed()) : bytes;
        past_estimate_ = true;
        region_ = map_region(bytes, huge);
        region_end_ = region_ + bytes;
        huge_end_ = region_ + huge;
        next_region_bytes_ = std::min(LARGEST_REGION, 2 * next_region_bytes_);
    }
    void* slab = region_;
    region_ += LARGEST_SLAB;
    if (region_ <= huge_end_) {
        carved_to();
    }
    return slab;
#endif
}

void PoolScope::follow(const std::size_t* read, std::size_t text_bytes) noexcept {
    read_ = read;
    text_bytes_ = text_bytes;
}

std::size_t PoolScope::surely_needed() const noexcept {
#if defined(MORIV_POOL_ON_HEAP)
    return 0;
#else
    if (read_ == nullptr || *read_ == 0 || *read_ >= text_bytes_) {
        return 0;
    }
    const double read = static_cast<double>(*read_);
    const double rest =
        static_cast<double>(taken_bytes_) * (static_cast<double>(text_bytes_) - read) / read;
    const double sure = rest - rest / 8;
    if (!(sure >= static_cast<double>(LARGEST_SLAB))) {
        return 0;
    }
    if (sure >= static_cast<double>(LARGEST_REGION)) {
        return LARGEST_REGION;
    }
    return static_cast<std::size_t>(sure) & ~(LARGEST_SLAB - 1);
#endif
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
    // Slabs kept from earlier reads first: their pages are in already.
    void* taken = kept_slab(bytes);
    if (taken == nullptr && bytes == LARGEST_SLAB) {
        taken = region_slab();
    }
    if (taken == nullptr) {
        taken = map_slab(bytes);
    }
    g_held.fetch_add(bytes, std::memory_order_relaxed);
    taken_bytes_ += bytes;
    char* start = static_cast<char*>(taken);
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

std::size_t pool_helpers_started() noexcept {
    return g_helpers_started.load(std::memory_order_relaxed);
}

bool pool_has_helpers() noexcept {
#if defined(MORIV_POOL_PREFAULT)
    return true;
#else
    return false;
#endif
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
