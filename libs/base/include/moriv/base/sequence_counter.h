#pragma once
// SequenceCounter: numbers that start at 1 and are never given twice.
//
// Safe from any thread: take() returns the value and increments it in one atomic step.
#include <atomic>
#include <cstdint>
#include <memory>

namespace moriv {

// Several histories that share one counter (the game's edits and the layout's changes)
// can tell which of their steps came last.
//
// Example:
//   auto steps = std::make_shared<moriv::SequenceCounter>();
//   dock_ui.history.connect(steps);
//   game_history.set_numbering([steps] { return steps->take(); });
class SequenceCounter {
public:
    std::uint64_t take() { return next_.fetch_add(1, std::memory_order_relaxed); }

    // The number the next take() gives.
    std::uint64_t peek() const { return next_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> next_{1};
};

// The one counter of the process: every undo history numbers its steps from it unless handed
// another, so that a history made at any time (a record opened, the layout history) never
// gives a number another history already gave.
inline const std::shared_ptr<SequenceCounter>& process_sequence() {
    static const std::shared_ptr<SequenceCounter> counter = std::make_shared<SequenceCounter>();
    return counter;
}

}  // namespace moriv
