#pragma once
// What a board keeps between frames for the pointer's previews and the engine's activity: the
// wait before a rested-on candidate plays its line out, the line being previewed (the position
// it reaches and its numbered stones), the stone a click would place, the halos of candidates
// whose visits grow, and the pass notice clicked away. The functions are the pure steps the
// board frame takes on them.
//
// Node keys name nodes of one game only, so every record that holds one also holds the id of
// the document the node belongs to and is ignored for any other document.
//
// Thread contract: UI thread only (plain state owned by the App); the functions are pure.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/review/findings.h"

#include "board/access.h"
#include "board/tool.h"

namespace moriv::app::board {

// How long the pointer rests on a candidate before its line shows, in seconds.
inline constexpr double PREVIEW_DELAY_SECONDS = 0.2;

// The candidate last rested on and when the rest began (the toolkit's clock, seconds).
struct HoverTimer {
    std::optional<game::Vertex> candidate;
    double since = 0.0;
};

// Where a previewed line came from: a candidate rested on at a board, a move pointed at in a
// panel (it replaces that node's move), or a hovered line of the graph.
enum class PreviewSource : std::uint8_t { Board, PanelMove, GraphLine };

// A line played out from a node: the moves with their colours, the position it reaches and
// the numbers of its stones still standing there (later moves on a point hide earlier ones).
struct PlayedLine {
    std::vector<game::Move> moves;
    std::shared_ptr<const game::Board> board;
    std::vector<std::pair<game::Point, std::uint32_t>> numbered;
};

// The line previewed on the boards.
struct LinePreview {
    std::uint64_t document = 0;
    game::NodeKey shown_at;  // the node whose boards show it
    game::NodeKey from;      // the node the line starts from
    game::Vertex first;      // the candidate's move
    std::size_t prefix = 0;  // moves of the principal variation after the first
    std::uint64_t revision = 0;
    std::vector<game::Vertex> line;
    PlayedLine played;
    bool hover_pv = false;  // started from a board that plays lines out on hover
    PreviewSource source = PreviewSource::Board;
    std::optional<game::NodeKey> replaces;  // the node whose move the line stands in for
};

// The stone a click would place: its point, colour and whether it is a setup stone.
struct GhostStone {
    game::Point point;
    game::Color colour = game::Color::Black;
    bool setup = false;
    bool operator==(const GhostStone&) const = default;
};

// One area's halo record: the visits last seen for each candidate of the node and the strength
// (0.3-1) of the candidates whose visits grew in the latest frame that brought any growth.
struct HaloState {
    std::uint64_t document = 0;
    game::NodeKey node;
    std::vector<std::pair<game::Vertex, std::uint32_t>> last_visits;
    std::vector<std::pair<game::Vertex, float>> halos;
};

// What the boards painted of a previewed line in one frame, added up over the boards (unset
// until a board painted one). The frame loop sets them back at the start of every frame.
struct LineCounters {
    std::optional<std::size_t> influence_points;  // points of a comparison map
    std::optional<std::size_t> shaded_points;     // the line's ownership shading
    std::optional<std::size_t> dead_stones;       // the line's dead stones
    bool base_board = false;                      // a line's own board was painted
    std::optional<std::size_t> rings;             // level rings of a map's line
    bool operator==(const LineCounters&) const = default;
};

struct FrameState {
    HoverTimer timer;
    LineCounters line_counters;
    std::optional<LinePreview> preview;
    std::optional<GhostStone> ghost;
    std::unordered_map<std::uint64_t, HaloState> halos;  // by area
    // The pass notice clicked away: the document and the node.
    std::optional<std::pair<std::uint64_t, game::NodeKey>> dismissed_notice;
    // Fractions of a wheel step not yet taken.
    float wheel_remainder = 0.0F;
    // The frame whose board published the count hover text.
    int hover_text_frame = -1;
    // When a board wants the next frame without input (a hover wait ending, halos moving);
    // the frame loop takes it.
    std::optional<std::chrono::steady_clock::time_point> wake_at;
    // The modes as the screen reader was last told of them.
    board_access::ModeState announced_modes;
};

// The line played from the node: moves alternate from the player to move there; the first
// move the rules refuse ends the line (passes count as moves and place nothing).
PlayedLine play_line(const game::Game& game,
                     game::NodeKey from,
                     const std::vector<game::Vertex>& line);

// The principal variation of the candidate cut to prefix + 1 moves.
std::vector<game::Vertex> line_of(const review::ClassifiedCandidate& candidate, std::size_t prefix);

// The hover wait for the candidate rested on at `now`: seconds still to wait (0 when the line
// may show). A new candidate, or none, restarts the timer.
double hover_wait(HoverTimer& timer, std::optional<game::Vertex> rested_on, double now);

// Builds the preview of the candidate's line or keeps a matching one (then only its hover_pv
// flag is updated).
void set_preview(std::optional<LinePreview>& preview,
                 const game::Game& game,
                 std::uint64_t document,
                 std::uint64_t revision,
                 game::NodeKey shown_at,
                 game::NodeKey from,
                 const review::ClassifiedCandidate& candidate,
                 std::size_t prefix,
                 bool hover_pv);

// Whether a board shows the preview: its line starts at the board's node, and it comes from a
// panel, or this board plays lines out on hover, or the pointer is over this board and the
// preview began at a board that plays lines out.
bool preview_applies(const LinePreview& preview,
                     std::uint64_t document,
                     game::NodeKey current,
                     bool view_hover_pv,
                     bool pointer_over);

// The stone the tool would place: Play the player to move, the setup tools their colour (the
// other with Shift); none for the other tools.
std::optional<std::pair<game::Color, bool>> tool_stone(const Tool& tool,
                                                       game::Color to_play,
                                                       bool shift);

// One frame of an area's halos: the state follows the node (a new node empties it and shows no
// gains that frame); candidates whose visits grew get a strength by their share of the largest
// gain (at least 0.3) and the others drop out; with no gain the halos stay while the search
// runs and go when it has ended. Returns the halos of the shown candidates.
std::vector<std::pair<game::Vertex, float>> halos_step(
    HaloState& state,
    std::uint64_t document,
    game::NodeKey node,
    const std::vector<std::pair<game::Vertex, std::uint32_t>>& visits,
    bool searching,
    const std::vector<review::ClassifiedCandidate>& shown);

// The pass notice of the node ("Black passes"), unless it was clicked away.
std::optional<std::string> pass_notice(const game::Game& game,
                                       game::NodeKey node,
                                       std::uint64_t document,
                                       const FrameState& state);

}  // namespace moriv::app::board
