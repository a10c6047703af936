#pragma once
// The board tool in hand: what a click or a drag on a board area does. The application keeps
// one tool in hand and one to return to after the Count tool.
//
// Thread contract: values; any thread.
#include <cstdint>
#include <variant>

#include "moriv/game/command.h"

namespace moriv::app::board {

// The drawing tools, in their fixed order.
enum class DrawingKind : std::uint8_t { Pen, Line, Arrow, Rect, Shade, Text };

namespace tool {
struct Play {
    bool operator==(const Play&) const = default;
};

struct SetupBlack {
    bool operator==(const SetupBlack&) const = default;
};

struct SetupWhite {
    bool operator==(const SetupWhite&) const = default;
};

struct Erase {
    bool operator==(const Erase&) const = default;
};

// A mark placed on every point clicked: a shape, or a label with its text. Two marks are the
// same when their kinds are, and for labels their texts byte for byte.
struct Mark {
    game::command::MarkValue mark;
    bool operator==(const Mark&) const = default;
};

// The label of the tool shelf, which then moves on to the next label of its sequence.
struct Label {
    bool operator==(const Label&) const = default;
};

// Drags stones, regions and text drawings.
struct Move {
    bool operator==(const Move&) const = default;
};

struct Draw {
    DrawingKind kind = DrawingKind::Pen;
    bool operator==(const Draw&) const = default;
};

// The count tool: a click marks a group dead or alive again.
struct Score {
    bool operator==(const Score&) const = default;
};

// Drags analysis regions.
struct Region {
    bool operator==(const Region&) const = default;
};

// Drags excluded regions.
struct ExcludeRegion {
    bool operator==(const ExcludeRegion&) const = default;
};
}  // namespace tool

using Tool = std::variant<tool::Play,
                          tool::SetupBlack,
                          tool::SetupWhite,
                          tool::Erase,
                          tool::Mark,
                          tool::Label,
                          tool::Move,
                          tool::Draw,
                          tool::Score,
                          tool::Region,
                          tool::ExcludeRegion>;

}  // namespace moriv::app::board
