#pragma once
// A store of values by slot index that only grows, and where storing a value moves no other:
// references handed out stay valid while the store lives. The Game keeps its nodes in one.
//
// The slots live in chunks that are never reallocated. The first chunks double from 8 slots
// to 512, so a short record holds little more than it uses; from slot 1024 on every chunk has
// 1024 slots, so a long one wastes at most one chunk's tail and finding a slot is a shift and
// a mask (where a std::deque of 72-byte values divides by 7 and works out its size from four
// pointers).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace moriv::game {

template <class T>
class ChunkStore {
public:
    ChunkStore() = default;

    ChunkStore(const ChunkStore& other) : size_(other.size_) {
        chunks_.reserve(other.chunks_.size());
        for (std::size_t c = 0; c < other.chunks_.size(); ++c) {
            const std::uint32_t first = first_slot(c);
            const std::uint32_t used = std::min(chunk_slots(c), size_ - first);
            // Only the slots in use are copied; the rest stay as a fresh value.
            chunks_.push_back(std::make_unique<T[]>(chunk_slots(c)));
            std::copy(other.chunks_[c].get(), other.chunks_[c].get() + used, chunks_[c].get());
        }
    }

    ChunkStore& operator=(const ChunkStore& other) {
        if (this != &other) {
            ChunkStore copy(other);
            *this = std::move(copy);
        }
        return *this;
    }

    // The moved-from store is empty, so no index reads through a chunk it gave away.
    ChunkStore(ChunkStore&& other) noexcept
        : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)) {
        other.chunks_.clear();
    }

    ChunkStore& operator=(ChunkStore&& other) noexcept {
        if (this != &other) {
            chunks_ = std::move(other.chunks_);
            other.chunks_.clear();
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }

    ~ChunkStore() = default;

    std::size_t size() const { return size_; }

    bool empty() const { return size_ == 0; }

    // The index must be below size().
    const T& operator[](std::uint32_t index) const { return slot(index); }

    T& operator[](std::uint32_t index) { return slot(index); }

    T& back() { return slot(size_ - 1); }

    // Adds a slot holding a fresh value and returns it.
    T& emplace_back() {
        if (size_ == capacity())
            chunks_.push_back(std::make_unique<T[]>(chunk_slots(chunks_.size())));
        return slot(size_++);
    }

    // The slots held, used or not.
    std::size_t capacity() const {
        return chunks_.empty() ? 0
                               : first_slot(chunks_.size() - 1) + chunk_slots(chunks_.size() - 1);
    }

    // The first slot of a chunk and its number of slots.
    static std::uint32_t first_slot(std::size_t chunk) {
        if (chunk < SMALL_CHUNKS)
            return chunk == 0 ? 0 : FIRST << (chunk - 1);
        return static_cast<std::uint32_t>(chunk - (SMALL_CHUNKS - 1)) << SHIFT;
    }

    static std::uint32_t chunk_slots(std::size_t chunk) {
        if (chunk < SMALL_CHUNKS)
            return chunk == 0 ? FIRST : FIRST << (chunk - 1);
        return FULL;
    }

private:
    static constexpr std::uint32_t FIRST = 8;  // the first chunk's slots, a power of two
    static constexpr std::uint32_t SHIFT = 10;
    static constexpr std::uint32_t FULL = 1u << SHIFT;  // every later chunk's slots
    // 8, 8, 16, ..., 512: the chunks below FULL.
    static constexpr std::size_t SMALL_CHUNKS = std::bit_width(FULL / FIRST);
    // The width of FIRST - 1: below FIRST every index reads as that wide.
    static constexpr unsigned FIRST_WIDTH = std::bit_width(FIRST - 1);

    T& slot(std::uint32_t index) const {
        if (index >= FULL) [[likely]]
            return chunks_[(index >> SHIFT) + (SMALL_CHUNKS - 1)][index & (FULL - 1)];
        // Chunk c >= 1 of the small ones starts at FIRST << (c - 1), the top bit of its
        // indices; the first starts at 0.
        const unsigned width = std::bit_width(index | (FIRST - 1));
        const std::uint32_t start = (1u << (width - 1)) & ~(FIRST - 1);
        return chunks_[width - FIRST_WIDTH][index - start];
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::uint32_t size_ = 0;
};

}  // namespace moriv::game
