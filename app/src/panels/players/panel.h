#pragma once
// The Players panel: a strip for each side with a stone of its colour, the player's name and
// rank, the clock where the record gives one and the stones that side has captured; the side
// to play is filled and outlined in the accent colour. It only displays.
//
// Thread contract: UI thread only, inside the toolkit's frame (the builders are pure).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"

#include "ui/premul_colour.h"

namespace moriv::app::panels::players {

// A side's clock as the record gives it at the node.
struct TimeLeft {
    enum class Kind : std::uint8_t { Time, TimeWithPeriods, None };
    Kind kind = Kind::None;
    std::uint32_t periods = 0;  // byo-yomi periods, or stones of a Canadian period
    double seconds = 0;
    bool operator==(const TimeLeft&) const = default;
};

struct PlayerSide {
    std::optional<std::string> name;  // PB or PW; none (or blank): the colour's word
    std::optional<std::string> rank;  // BR or WR
    std::string colour_word;          // "black" or "white"
    TimeLeft clock;
    std::uint32_t captures = 0;  // what the node's position keeps for that colour
    bool operator==(const PlayerSide&) const = default;
};

struct PlayersInput {
    PlayerSide black;
    PlayerSide white;
    game::Color to_play = game::Color::Black;
    ui::Rgba accent = ui::ACCENT_FALLBACK;
};

// Each colour's nearest move with a clock, by node, for one state of the record: a node's
// answer is its own reading or its parent's answer, found once, so a step along a long record
// without clocks reads a node where it walked to the root for each colour. A game with no BL
// or WL anywhere is answered without reading a node, so such a record is never walked.
class ClockMemo {
public:
    // The clocks of Black and White at `node`, in that order; `revision` must move with every
    // edit of the record.
    std::array<TimeLeft, 2> clocks(const game::Game& game,
                                   game::NodeKey node,
                                   std::uint64_t revision);

    // How many nodes the walks up have read since the memo was made: a clock asked again
    // without an edit reads none.
    std::size_t nodes_read() const { return nodes_read_; }

private:
    enum class Found : std::uint8_t { Unknown, None, At };

    // Colour c's answer in a slot's two bits 2c and 2c + 1.
    static Found found_of(std::uint8_t known, std::size_t c) {
        return static_cast<Found>((known >> (2 * c)) & 3U);
    }

    bool valid_ = false;
    std::uint64_t revision_ = 0;
    std::size_t slots_ = 0;
    std::size_t nodes_read_ = 0;
    // Per slot, both colours' answers (0: not known yet); per colour and slot, the node of its
    // nearest reading where the answer is one.
    std::vector<std::uint8_t> known_;
    std::array<std::vector<game::NodeKey>, 2> holder_;
    std::vector<game::NodeKey> chain_;  // the nodes a look up is finding the answer for
};

// Both sides at the node: names and ranks of the record, the clocks of the nearest moves of
// each colour, the captures of the node's position and the colour to play. With a memo, the
// clocks come from it (the same answers).
PlayersInput players_input(const game::Game& game, game::NodeKey node);
PlayersInput players_input(const game::Game& game,
                           game::NodeKey node,
                           ClockMemo& clocks,
                           std::uint64_t revision);

// The clock's text: "m:ss" below an hour, "h:mm:ss" from it, the periods in brackets after
// it; empty for no clock.
std::string clock_text(const TimeLeft& clock);

// Where the two strips go in the area [min, max): inside a 4-point inset, stacked when that
// is narrower than 360 points and at least 56 high, else side by side; 4 points between. Side
// by side they are halves, unless the widths each side `needs` (black's, white's) say one
// needs less than its half and the other more: the room the one leaves goes to the other.
struct Strips {
    ImVec2 black_min, black_max;
    ImVec2 white_min, white_max;
    bool stacked = false;
};

Strips strips(ImVec2 min, ImVec2 max, std::optional<std::array<float, 2>> needs = std::nullopt);

// The captures' text: "8 captures", or with `count_alone` the count alone ("8").
std::string captures_text(const PlayerSide& player, bool count_alone);

// The width a side's strip needs to show its name, clock and captures whole (with
// `count_alone`, the captures' count alone).
float side_need(const PlayerSide& player, bool count_alone = false);

// Draws both strips, black's first (top or left). Side by side in a bar too short for both
// whole, each strip's captures show their count alone.
void show(ImVec2 min, ImVec2 max, const PlayersInput& input);

// One strip: its fill and outline when the side is to play, the stone, the name, and at the
// right end the clock and the captures (their count alone with `count_alone`; a screen reader
// reads their whole text either way).
void side(ImVec2 min,
          ImVec2 max,
          game::Color colour,
          const PlayerSide& player,
          bool to_play,
          ui::Rgba accent,
          bool count_alone = false);

}  // namespace moriv::app::panels::players
