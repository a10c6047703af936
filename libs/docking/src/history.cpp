// The layout history's numbering and the choice between the game's and the layout's
// history for Undo and Redo.
#include "moriv/docking/history.h"

#include <utility>

#include "moriv/base/assert.h"

namespace moriv::docking {

void LayoutHistory::connect(std::shared_ptr<SequenceCounter> counter) {
    MORIV_ASSERT(counter != nullptr);
    counter_ = std::move(counter);
}

std::optional<std::uint64_t> LayoutHistory::newest_undo() const {
    if (undo.empty())
        return std::nullopt;
    return undo.back().number;
}

std::optional<std::uint64_t> LayoutHistory::newest_redo() const {
    if (redo.empty())
        return std::nullopt;
    return redo.back().number;
}

HistoryChoice choose_undo(std::optional<std::uint64_t> game, std::optional<std::uint64_t> layout) {
    if (game && layout)
        return *layout > *game ? HistoryChoice::Layout : HistoryChoice::Game;
    if (layout)
        return HistoryChoice::Layout;
    if (game)
        return HistoryChoice::Game;
    return HistoryChoice::None;
}

HistoryChoice choose_redo(std::optional<std::uint64_t> game, std::optional<std::uint64_t> layout) {
    // The step undone most recently has the smaller number.
    if (game && layout)
        return *layout < *game ? HistoryChoice::Layout : HistoryChoice::Game;
    if (layout)
        return HistoryChoice::Layout;
    if (game)
        return HistoryChoice::Game;
    return HistoryChoice::None;
}

}  // namespace moriv::docking
