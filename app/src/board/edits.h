#pragma once
// Board edits: the region edits of pastes, cuts, turns and mirrors committed as one undo step,
// removing one drawing, and the words of a refused edit and of a record that cannot be held.
//
// Thread contract: UI thread only (the texts may be asked for from any thread).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/record.h"

#include "board/action_context.h"

namespace moriv::app::board_edits {

// One point to set: x, y (0-based from the top left) and 0 empty, 1 black, 2 white. A list is
// applied in order, so a later entry for the same point wins.
struct PointEdit {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t value = 0;
    bool operator==(const PointEdit&) const = default;
};

// A region edit: the points to set and, when given, the game's new analysis regions with
// their exclusions.
struct RegionEdit {
    std::vector<PointEdit> points;
    std::optional<std::vector<game::Region>> regions;
    std::vector<game::Region> exclusions;  // read only together with regions
};

// The commands a region edit makes against the game's current regions: none, one, or a batch
// of the regions (first) and the points, so that one undo takes the whole edit back.
std::optional<game::Command> region_command(const game::Game& game,
                                            game::NodeKey node,
                                            const RegionEdit& edit);

// Removes the drawing at the index of the cursor's drawing list as one undo step; an index
// outside the list does nothing.
void remove_drawing(ActionContext& context, std::size_t index);

// "Illegal move: point is occupied" and the like: the message "errors-command" with the
// error's kind and reason words; "[errors-command]" without the message.
std::string command_error_text(const game::CommandError& error);

// "it is a record of another game, not Go" or "the board is larger than 25×25"; the
// identifier in brackets without the message.
std::string game_error_text(const game::GameError& error);

}  // namespace moriv::app::board_edits
