#pragma once
// Layout history: snapshots of the docking state, the undo and redo lists, and the
// sequence counter (moriv::SequenceCounter) they share with the game's edit history, so that
// Undo and Redo take back whichever change came last.
//
// Thread contract: the lists are UI thread only. SequenceCounter is safe from any
// thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "moriv/base/sequence_counter.h"
#include "moriv/docking/window.h"

namespace moriv::docking {

// A copy of the whole docking state: the main tree and every pop-out window, slot for
// slot and with the same identities.
struct DockSnapshot {
    DockTree main;
    std::vector<PopoutWindow> popouts;
};

struct LayoutStep {
    DockSnapshot snapshot;
    std::uint64_t number = 0;
};

inline constexpr std::size_t LAYOUT_HISTORY_LIMIT = 100;

class LayoutHistory {
public:
    // Numbers its steps from the process-wide counter, as the game's histories do; connect()
    // hands in another.
    LayoutHistory() : counter_(process_sequence()) {}

    void connect(std::shared_ptr<SequenceCounter> counter);

    const std::shared_ptr<SequenceCounter>& counter() const { return counter_; }

    // For the application's Undo and Redo: the number of the newest undo entry and of the
    // last redo entry, none for an empty list.
    std::optional<std::uint64_t> newest_undo() const;
    std::optional<std::uint64_t> newest_redo() const;

    std::vector<LayoutStep> undo;  // oldest first, at most 100
    std::vector<LayoutStep> redo;  // the most recently undone last

private:
    std::shared_ptr<SequenceCounter> counter_;
};

// Which history Undo and Redo serve: the game's or the layout's, from the newest numbers
// of each (none for an empty list).
enum class HistoryChoice { None, Game, Layout };
HistoryChoice choose_undo(std::optional<std::uint64_t> game_newest,
                          std::optional<std::uint64_t> layout_newest);
HistoryChoice choose_redo(std::optional<std::uint64_t> game_last_undone,
                          std::optional<std::uint64_t> layout_last_undone);

struct Dock;

namespace history {
// After an operation, with the snapshot taken before it: keeps a step only when the
// main tree's or a pop-out window's layout-file form, or the set of pop-out windows,
// changed.
void record(Dock& dock, DockSnapshot before);
}  // namespace history

}  // namespace moriv::docking
