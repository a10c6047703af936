#pragma once
// Pooled storage for the small blocks of SGF trees (children arrays, property arrays, value
// blocks) built in bulk, such as by the reader.
//
// While a PoolScope lives on a thread, the small blocks the tree containers allocate on that
// thread are carved one after another out of large slabs instead of coming from malloc one
// by one. Each slab counts the blocks still alive in it and goes back to the system in one
// step when its last block is released. Blocks freed early are not reused: a slab's space
// returns only with the whole slab, which suits trees that are built once and released
// whole.
//
// Thread contract: a scope belongs to the thread that made it and serves only that thread.
// Releasing a pooled block is safe from any thread (the slab's count is atomic), so trees
// built under a scope move between threads as freely as any others. The released slabs kept
// for reuse are shared by every thread's scopes, under one lock. A scope reading a large text
// runs a helper thread of its own while it lives, which only asks the system to fault in the
// pages of the scope's region ahead of its carving (it reads and writes none of them); the
// scope's end stops and joins it. A scope on a thread that may run on one core only starts
// none.
#include <cstddef>

namespace moriv::sgf::detail {

struct Prefault;

class PoolScope {
public:
    PoolScope() noexcept;
    // A scope for reading a text of `text_bytes` bytes: a read of a large text takes its
    // slabs at the largest size from the start, mapped in large regions sized from the text
    // (what a tree of that text needs, about), the first of them in huge pages where the
    // system offers them.
    explicit PoolScope(std::size_t text_bytes) noexcept;
    ~PoolScope();
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

    // A block of `bytes` (at most LARGEST_POOLED, a multiple of 8) from this scope: the
    // reader's way to the pool, without the thread-local look-up.
    void* allocate(std::size_t bytes) {
        if (static_cast<std::size_t>(slab_end_ - cursor_) < bytes) [[unlikely]] {
            next_slab();
        }
        void* block = cursor_;
        cursor_ += bytes;
        ++handed_out_;
        return block;
    }

    // A run of blocks carved by the caller from locals, which a loop keeps in registers:
    // begin_run hands over the slab's free space, allocate_in carves from it, end_run gives
    // back what is left. Between begin_run and end_run the scope is used through the run only.
    struct Run {
        char* cursor;
        char* end;
        std::size_t blocks;
    };

    Run begin_run() noexcept { return {cursor_, slab_end_, 0}; }

    void end_run(const Run& run) noexcept {
        cursor_ = run.cursor;
        handed_out_ += run.blocks;
    }

    void* allocate_in(Run& run, std::size_t bytes) {
        if (static_cast<std::size_t>(run.end - run.cursor) < bytes) [[unlikely]] {
            end_run(run);
            next_slab();
            run = begin_run();
        }
        void* block = run.cursor;
        run.cursor += bytes;
        ++run.blocks;
        return block;
    }

    // The reader of a text of `text_bytes` bytes says where it stands in it: `*read` bytes
    // read, kept up to date at least whenever a slab runs out. A large read sizes the huge
    // pages of its later regions from it.
    void follow(const std::size_t* read, std::size_t text_bytes) noexcept;

    // The largest block a scope hands out.
    static constexpr std::size_t LARGEST_POOLED = std::size_t{1} << 10;
    // The size of a scope's first slab; each further one is twice the one before, up to 2 MiB.
    static constexpr std::size_t FIRST_SLAB = std::size_t{1} << 16;
    // The largest slab: one huge page of x86-64.
    static constexpr std::size_t LARGEST_SLAB = std::size_t{1} << 21;

private:
    friend void* pool_allocate(std::size_t bytes);

    void next_slab();
    void retire() noexcept;
    // A largest slab carved from the scope's region, mapping a region when none is left;
    // nullptr when the scope reads no large text.
    void* region_slab();
    void release_region() noexcept;
    // Lets the helper know where carving stands, starting it with the first region.
    void carved_to() noexcept;
    // What the rest of the tree needs surely, in whole slabs, reckoned from the part of the
    // text read so far; 0 when the reader does not say where it stands.
    std::size_t surely_needed() const noexcept;

    PoolScope* outer_;
    void* slab_ = nullptr;  // the slab blocks are carved from
    char* cursor_ = nullptr;
    char* slab_end_ = nullptr;
    std::size_t handed_out_ = 0;  // blocks carved from the slab so far
    std::size_t next_slab_bytes_ = FIRST_SLAB;
    // Mapped room not yet carved into slabs, and the size of the next region to map (0 when
    // the scope maps its slabs one at a time).
    char* region_ = nullptr;
    char* region_end_ = nullptr;
    std::size_t next_region_bytes_ = 0;
    // Where the huge pages of the region end, and whether the first region was mapped.
    char* huge_end_ = nullptr;
    bool past_estimate_ = false;
    // The bytes of every slab taken so far, and where the reader stands in its text (follow).
    std::size_t taken_bytes_ = 0;
    const std::size_t* read_ = nullptr;
    std::size_t text_bytes_ = 0;
    // The helper faulting the region in ahead; nullptr until the first region, or where the
    // system gives no thread.
    Prefault* prefault_ = nullptr;
    // The thread may run on one core only, so the scope runs no helper.
    bool alone_ = false;
};

// A block of at least `bytes` bytes (8-byte aligned) from the thread's current scope, or
// nullptr when there is no scope or the block is too large to pool (then the caller uses
// the heap).
void* pool_allocate(std::size_t bytes);

// Releases a block that pool_allocate gave.
void pool_free(void* block) noexcept;

}  // namespace moriv::sgf::detail
