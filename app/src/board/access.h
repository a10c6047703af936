#pragma once
// The board as screen readers meet it: the board node with a one-line summary (size and side
// to play), one row node per board row and one cell node per point naming the point, its
// stone and its first mark, and, on a frame on which the board stepped to another position,
// a status node announcing the move, the engine's verdict on it and the variations that
// follow. The board is painted, not built of widgets, so without these nodes it would read as
// one empty picture.
//
// Thread contract: UI thread only (writes the frame's accessibility record). The texts are
// pure functions of the record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"

#include "ui/access.h"

namespace moriv::app::board_access {

// The engine's verdict on the move, its texts ready for the message.
struct Verdict {
    std::string class_key;  // "blunder" … "best", "extra" or "custom"
    std::string name;       // the class's own name
    std::string n;          // the class number counted from 1
    double loss = 0;        // the points the move lost, never below 0
};

// What the board shows this frame.
struct Record {
    std::optional<Verdict> verdict;
    const game::Board* board = nullptr;  // never null when given to the functions below
    game::Markup marks;
    std::uint32_t branches = 0;    // moves the game goes on with from this node
    std::uint8_t move_colour = 2;  // 0 black, 1 white, 2 no move
    bool places_stone = false;     // false for a pass
    game::Point move_point;
    std::uint32_t move_number = 0;
    std::uint8_t to_play = 0;    // 0 black, 1 white
    bool announce = false;       // the board stepped to another position this frame
    std::uint32_t captured = 0;  // the stones the move took off the board
};

// "19×19 board, Black to play".
std::string summary_text(const Record& record);
// The move, the stones it took, the verdict and the variations, as sentences.
std::string announcement(const Record& record);

// What the modes' announcements remember from one frame to the next.
struct ModeState {
    bool guess_on = false;
    std::optional<std::uint8_t> play_colour;  // 0 black, 1 white: playing against the engine
    std::uint32_t guesses_scored = 0;
    bool operator==(const ModeState&) const = default;
};

// "Guess mode on." or "Guess mode off."
std::string guess_mode_text(bool on);
// "Playing Black against the engine." for a colour, "The game against the engine is over."
// without one.
std::string play_text(std::optional<std::uint8_t> colour);
// A scored guess as sentences: the guess line and the running score the guess panels show.
std::string guess_result_text(const std::string& outcome, const std::string& tally);
// What changed from `before` to `now`, as the sentences a screen reader hears once: the mode
// left, then the mode taken (guess mode or the game against the engine), then `guess_result` (the
// scored guess as the guess panels show it) when one more guess was scored.
std::vector<std::string> mode_announcements(const ModeState& before,
                                            const ModeState& now,
                                            const std::string& guess_result);

// Adds the texts, one after the other, as one live text of this frame's record (read once by a
// screen reader); nothing for none.
void announce(const std::vector<std::string>& texts);
// The point's name, its stone, whether it holds the last move, and the first mark on it.
std::string point_text(const Record& record, game::Point point);

// The key of a point's cell, the same in every frame for a board drawn under `base`.
std::uint32_t cell_key(std::uint32_t base, game::Point point);

// Adds the board's node (`name`, `value` and `bounds` as the caller shows them, the board's
// size as a table) with, inside it, the summary as a text, the announcement as a text with the
// board's bounds on a step's frame only, and the row and cell nodes. Each cell offers a click;
// the point whose cell an assistive technology asked to click this frame is answered (the
// last in row order when several were), and callers handle it as a click on that point.
std::optional<game::Point> add_board_node(const Record& record,
                                          const game::BoardGeometry& geometry,
                                          std::string_view name,
                                          std::string_view value,
                                          const access::Bounds& bounds);

}  // namespace moriv::app::board_access
