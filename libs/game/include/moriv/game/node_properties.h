#pragma once
// Reading what nodes say: game information, markup, names, comments, drawings, territory
// marks, clocks; and the small writers that put values back into a property list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/game/drawing.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

// The game information of the root (each the property's first value as written), followed by
// the Game's own settings.
struct GameInfo {
    std::optional<std::string> black_player;  // PB
    std::optional<std::string> white_player;  // PW
    std::optional<std::string> black_rank;    // BR
    std::optional<std::string> white_rank;    // WR
    std::optional<std::string> game_name;     // GN
    std::optional<std::string> event;         // EV
    std::optional<std::string> date;          // DT
    std::optional<std::string> place;         // PC
    std::optional<std::string> result;        // RE
    std::optional<std::string> game_comment;  // GC
    double komi = 0;
    std::uint32_t handicap = 0;
    Rules rules;
    std::uint8_t width = 19;
    std::uint8_t height = 19;

    bool operator==(const GameInfo&) const = default;
};

GameInfo game_info(const Game& game);

enum class MarkKind : std::uint8_t { Triangle, Square, Circle, Cross, Label };

// One item of markup. `text` is the label's text (empty for the other kinds).
struct Mark {
    MarkKind kind = MarkKind::Triangle;
    Point point;
    std::string text;

    bool operator==(const Mark&) const = default;
};

using Markup = std::vector<Mark>;

// TR, SQ, CR, MA points (within 52 x 52, so points past the board stay), then LB labels, then
// the letters of L ("A".."Z" in order; a point that already has a label keeps it but still
// uses up its letter).
Markup node_markup(const Node& node);

std::optional<std::string> name_of(const Node& node);     // N
std::optional<std::string> comment_of(const Node& node);  // C

// Each MVD value decoded in order; values that do not decode are left out.
std::vector<Drawing> drawing_of(const Node& node);

bool has_territory_marks(const Game& game, NodeKey key);

// The stones the node marks dead: TB points holding white stones and TW points holding black
// stones in the node's position, sorted by row then column, without repeats.
std::vector<Point> territory_marks(const Game& game, NodeKey key);

struct ClockReading {
    double seconds = 0;                    // BL or WL
    std::optional<std::uint32_t> periods;  // OB or OW of the same node

    bool operator==(const ClockReading&) const = default;
};

// The time left for a colour: the nearest node (this one or an ancestor) with a move of that
// colour whose BL/WL reads.
std::optional<ClockReading> time_left(const Game& game, NodeKey key, Color color);

struct ClockReadings {
    std::optional<ClockReading> black;
    std::optional<ClockReading> white;

    bool operator==(const ClockReadings&) const = default;
};

// Both colours' time_left, found in one walk up the line.
ClockReadings times_left(const Game& game, NodeKey key);

// The node's own reading for a colour: its move is of that colour and its BL/WL reads.
std::optional<ClockReading> own_clock(const Node& node, Color color);

// OB for a black move, OW for a white one; none without a move or a readable value.
std::optional<std::uint32_t> periods_left(const Node& node);

// The node's setup points and player to move, copied.
NodeSetup node_setup(const Game& game, NodeKey key);

// One change of a one-value text property.
struct TextChange {
    enum class Kind : std::uint8_t { Keep, Remove, Set };
    Kind kind = Kind::Keep;
    std::string text;  // for Set

    static TextChange keep() { return {}; }

    static TextChange remove() { return {Kind::Remove, {}}; }

    static TextChange set(std::string text) { return {Kind::Set, std::move(text)}; }

    bool operator==(const TextChange&) const = default;
};

// Sets the property to the values where it stands (or appends it); removes it for no values.
void set_or_remove(sgf::PropertyList& properties,
                   std::string_view identifier,
                   sgf::ValueList values);

void apply_text_change(sgf::PropertyList& properties,
                       std::string_view identifier,
                       const TextChange& change);

// "dd:text" for a Label; none for the other kinds. Unescaped (escaping is the writer's).
std::optional<std::string> label_value(const Mark& mark);

}  // namespace moriv::game
