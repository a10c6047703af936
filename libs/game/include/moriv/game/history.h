#pragma once
// The undo and redo memory of one open game. User edits go through history::apply, which
// applies the command and records its inverse as one step; undo and redo walk back and forth
// and each answer names the node to show next.
//
// - At most `limit` (1000) steps; the oldest is dropped first.
// - Successive SetComment edits of one node less than `merge_window` (half a second) apart
//   merge into one step, so a comment typed letter by letter undoes at once; so do successive
//   EditComment edits, the step keeping each one's inverse (the keys typed, not the text).
// - apply_joined adds a command to the last step (all setup stones of one drag).
// - Every step takes a number from the history's numbering: the process-wide counter
//   (moriv::process_sequence) unless another is handed in, so that the steps of every
//   history (the layout history among them) can be ordered, also those of a history made
//   afresh when another record opens.
//
// A History and its Game are used by one thread at a time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/base/sequence_counter.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"

namespace moriv::game {

using HistoryClock = std::chrono::steady_clock;

struct HistoryEntry {
    Command forward;                // the command as given (a Batch after a join); never re-run
    std::vector<Command> inverses;  // in the order recorded; undo applies them last first
    std::optional<HistoryClock::time_point> time;  // none: the step may not merge any more
    NodeKey cursor;                                // the node selected when the step was recorded
    std::uint64_t sequence = 0;
};

struct History {
    std::vector<HistoryEntry> undo;  // oldest first
    std::vector<HistoryEntry> redo;  // next to redo last
    HistoryClock::duration merge_window = std::chrono::milliseconds(500);
    std::size_t limit = 1000;
    // Injectable for tests; reads the monotonic clock by default.
    std::function<HistoryClock::time_point()> clock = [] {
        return HistoryClock::now();
    };
    // Where step numbers come from: the process-wide counter unless another source is handed
    // in (tests hand in counters of their own).
    std::function<std::uint64_t()> numbering = [] {
        return process_sequence()->take();
    };

    // Example:
    //   auto steps = std::make_shared<moriv::SequenceCounter>();
    //   game_history.set_numbering([steps] { return steps->take(); });
    void set_numbering(std::function<std::uint64_t()> next) { numbering = std::move(next); }
};

namespace history {

// An empty history with the half-second merge window and the limit of 1000.
History make();

// Applies the command and records its inverse as a step (or merges a comment edit into the
// last step). A refusal is returned unchanged and changes nothing; a command that changed
// nothing records nothing and keeps the redo list.
Result<NodeKey, CommandError> apply(History& history, Game& game, NodeKey cursor, Command command);

// Like apply, but the edit joins the last step (with an empty undo list it is a new step).
Result<NodeKey, CommandError> apply_joined(History& history,
                                           Game& game,
                                           NodeKey cursor,
                                           Command command);

// Undoes the last step; none when there was nothing to undo or the inverses no longer fit the
// game (then the whole history is emptied and a warning is logged).
std::optional<NodeKey> undo(History& history, Game& game);

// Redoes the step undone last; none when there was none or it failed (history emptied, warned).
std::optional<NodeKey> redo(History& history, Game& game);

void clear_redo(History& history);

}  // namespace history

}  // namespace moriv::game
