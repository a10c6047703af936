#pragma once
// The analysis panels' figures of the Panels chapter: where the board, the Moves table and the
// chart sit, the real Candidates table beside a board, the real chart with its strip and menus
// over a board that follows it, and the real Summary panel. Each runs on the sample game and
// keeps what the reader changes (a move kept, a findings filter, a measure, a count chosen) in
// the figure store.
//
// A figure byte below 20 is a place map (panels_place.h); 20 and on are the live figures.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/point.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "help/examples/figures.h"
#include "help/examples/navigate.h"
#include "help/examples/review.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::panels::analysis {

enum class AnalysisPanelFigure : std::uint8_t {
    Board = 20,
    BoardStory = 21,
    Candidates = 23,
    Chart = 24,
    ChartStory = 25,
    Graph = 26,
    Summary = 27,
};

inline constexpr std::uint8_t FIGURE_END = 28;

inline constexpr float PLACE_HEIGHT = 250;
inline constexpr float CANDIDATES_HEIGHT = 268;
inline constexpr float CHART_HEIGHT = 250;
inline constexpr float SUMMARY_HEIGHT = 270;
// The move the board of the live figures starts on.
inline constexpr std::size_t START_MOVE = 14;
// The widest board beside the Candidates table and beside the chart.
inline constexpr float CANDIDATES_BOARD = 250;
inline constexpr float CHART_BOARD = 170;

// The Candidates figure: the node shown (none: move 14), a move a double click played that the
// game does not hold, and the move a click kept. All three go when the pointer leaves.
struct CandidatesState {
    std::optional<game::NodeKey> node;
    std::optional<game::Move> played;
    std::optional<game::Vertex> kept;
};

// What the Candidates table answered in a frame.
struct CandidatesPick {
    std::optional<game::Vertex> hovered;
    std::optional<game::Vertex> clicked;
    std::optional<game::Vertex> chosen;  // double-clicked
};

// Applies what the table answered: a double-clicked move goes to the child that plays it, or
// is played on the board alone when the game has no such child; a click keeps a move.
void apply_pick(CandidatesState& state, const demo::Demo& demo, const CandidatesPick& pick);

// The node the Candidates figure shows.
game::NodeKey candidates_node(const CandidatesState& state, const demo::Demo& demo);

// The chart figure: its own findings filter, the series collected for it, the move selected,
// the chart's view and whether the last right click fell on the findings strip.
struct ChartState {
    moriv::review::FindingsFilter filter;
    navigate::SeriesCache series;
    std::size_t selected = START_MOVE;
    areas::ChartView view;
    bool menu_on_strip = false;
};

// ---- The board story: the board's pointer gestures acted out on the sample game.

inline constexpr float BOARD_STORY_HEIGHT = 300;

// The node the story's board shows: step 0 clicks the best candidate of move 14 (the side
// line's first move), step 1 wheels back from move 14 to move 10, step 2 middle-clicks and
// goes to the side line's end, step 3 Shift-clicks a stone of move 15 from move 22.
game::NodeKey board_story_node(const demo::Demo& demo, std::size_t step, float fraction);

// The story's four step captions.
std::vector<std::string> board_story_captions();

// ---- The chart story: the chart's gestures acted out over the sample game's chart.

inline constexpr float CHART_STORY_HEIGHT = 220;

// One moment of the story: the move selected, the moves the chart shows, where the pointer
// stands (in moves) and whether it is pressed.
struct ChartStoryFrame {
    std::size_t selected = 0;
    float first = 0;
    float last = 0;
    float pointer = 0;
    bool pressed = false;
};

// Step 0 clicks move 8; step 1 drags from 8 to 20 with the board following; step 2 zooms in
// about move 15; step 3 double-clicks back to the whole game; step 4 clicks a finding's mark,
// which takes the board to the position before it. `count` is the series' length.
ChartStoryFrame chart_story_frame(std::size_t step, float fraction, std::size_t count);

// The story's five step captions.
std::vector<std::string> chart_story_captions();

// The Summary figure's first count: Black's moves of the second worst class.
moriv::review::FindingsFilter summary_start();

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's texts for the search index; none for a byte of no figure or of one to come.
std::vector<std::string> captions(std::uint8_t index);

}  // namespace moriv::app::help::examples::panels::analysis
