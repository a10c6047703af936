#pragma once
// The board chapter's live board figures over the sample game: the layer figure (a checkbox
// per board layer, a Move slider and the board at that move with the ticked layers, and, for
// the loss dots, the colour legend of the markers under it) and the move figure (coordinate
// and move-number switches, the coordinate style and a Move slider over the whole board with
// its labels in that style), with the pieces they share: the coordinate labels around a
// board, the legend of marker colours and a number in the interface language's digits.
//
// Every control works on the figure's own state in the store; nothing reaches the settings
// or an open record.
//
// Thread contract: `layers_of`, `legend_start` and `number_text` are pure (the last reads the
// catalogue's language); the rest draws, UI thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/game/geometry.h"
#include "moriv/review/findings.h"

#include "board/figure.h"
#include "board/view.h"
#include "board_style.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "i18n/coordinates.h"
#include "input/actions.h"
#include "settings/candidate_text.h"
#include "settings/values.h"

namespace moriv::app::help::examples::board {

// One checkbox of a layer figure: the command that names it, and whether it starts ticked.
struct LayerSwitch {
    input::actions::Action action = input::actions::Action::ToggleCandidates;
    std::uint8_t on = 0;
};

// A layer figure's state: one tick per switch and the sample game's main-line move shown
// (0 the empty board).
struct LayerFigureState {
    std::vector<bool> toggles;
    std::size_t move_index = 0;
    bool built = false;  // filled from the figure's table on first use
};

// What the board of a layer figure shows. A layer no switch names is off, but the
// coordinates, which stay on unless a switch turns them off.
struct Layers {
    bool candidates = false;
    bool ownership = false;
    bool policy = false;
    bool eval_dots = false;
    bool death_marks = false;
    bool move_numbers = false;
    bool coordinates = true;
    bool variation_letters = false;
    bool operator==(const Layers&) const = default;
};

// The layers of the first min(switches, ticks) switches, a later switch of one command
// winning; a command that drives no layer changes nothing.
Layers layers_of(std::span<const LayerSwitch> switches, const std::vector<bool>& toggles);

// What a layer figure laid out this frame.
struct LayerFigureDrawn {
    Layers layers;
    game::NodeKey node{};
    ImVec2 board_min;
    ImVec2 board_max;
    bool legend = false;
};

struct LayerFigure {
    std::span<const LayerSwitch> switches;
    LayerFigureState* state = nullptr;
    std::size_t last = 0;  // the slider's end, the sample game's last main-line index
    bool legend = false;
    const demo::Demo* demo = nullptr;
    const FigureEnv* env = nullptr;
};

LayerFigureDrawn figure_view(float height, const LayerFigure& view);

// A layer figure of the board chapter under its key text: its state made from the switch
// table and the start move on first use, then drawn 410 high with the legend, else 380.
LayerFigureDrawn figure_state(std::uint32_t area_id,
                              const FigureEnv& env,
                              DemoStore& store,
                              std::string_view key_text,
                              std::span<const LayerSwitch> switches,
                              std::size_t start_move,
                              bool legend);

// The layer figures of the chapter: ownership, policy and loss dots.
inline constexpr LayerSwitch OWNERSHIP_SWITCHES[] = {{input::actions::Action::ToggleOwnership, 1},
                                                     {input::actions::Action::ToggleDeathMarks, 1},
                                                     {input::actions::Action::ToggleCandidates, 0}};
inline constexpr LayerSwitch POLICY_SWITCHES[] = {{input::actions::Action::TogglePolicy, 1},
                                                  {input::actions::Action::ToggleCandidates, 0}};
inline constexpr LayerSwitch EVAL_DOT_SWITCHES[] = {{input::actions::Action::ToggleEvalDots, 1},
                                                    {input::actions::Action::ToggleMoveNumbers, 0}};

// What the candidate marker painter is handed for a figure's board: the candidates, the
// rings round some of them, the low-visit cutoff, the text slots and the variation letters.
struct CandidateMarks {
    std::vector<moriv::review::ClassifiedCandidate> candidates;
    std::vector<app::board::Ring> halos;
    std::uint32_t low_visits = 10;
    app::settings::CandidateText slots;
    bool variation_letters = false;
};

// The node's position, then its candidate markers with the move the game played next marked,
// then (when asked) the variation letters of the points no marker took. Answers the points
// whose marker stands on one of the node's children.
std::vector<game::Point> demo_board(ImDrawList& painter,
                                    const game::BoardGeometry& geometry,
                                    const game::Game& game,
                                    game::NodeKey node,
                                    const CandidateMarks& marks,
                                    const FigureEnv& env);

// The geometry that puts the point at fractional (column, row) in the middle of the area with
// cells of `cell`, for a corner of the board seen close up.
game::BoardGeometry zoomed(
    const game::Game& game, ImVec2 centre, float cell, float column, float row);

// The marker-text figure: the seven slot pickers on the figure's own copy of the slots, a
// reset button, and a close-up corner of the board whose markers show those slots. 300 high.
// Answers the board's geometry and where the reset button lies.
struct MarkerTextDrawn {
    game::BoardGeometry geometry;
    ImVec2 reset_min;
    ImVec2 reset_max;
};

struct MarkerTextFigure {
    app::settings::CandidateText* slots = nullptr;
    const demo::Demo* demo = nullptr;
    game::NodeKey node{};
    std::vector<moriv::review::ClassifiedCandidate> candidates;
    const FigureEnv* env = nullptr;
};

MarkerTextDrawn reset_controls(float height, const MarkerTextFigure& view);

// The marker anatomy figure's points: the node's candidates and the points the numbered
// badges sit on (each none when the node has no such candidate), and the animation style
// the halo colours follow.
struct AnatomyPoints {
    std::vector<moriv::review::ClassifiedCandidate> candidates;
    std::optional<game::Point> best;
    std::optional<game::Point> other;
    std::optional<game::Point> next;
    std::optional<game::Point> low;
    std::optional<game::Point> halo;
    app::settings::AnimationStyle animation = app::settings::AnimationStyle::Rainbow;
};

// One numbered badge of the anatomy figure: its number and where it was put.
struct Badge {
    std::size_t number = 0;
    ImVec2 at;
};

struct AnatomyDrawn {
    std::vector<Badge> on_board;
    std::vector<Badge> in_key;
    std::uint32_t low_visits = 0;
};

// The anatomy key: the seven parts of a marker, each with the kind that places its badge.
std::vector<std::pair<std::uint8_t, std::string>> anatomy_labels();

// A close-up corner with numbered badges on the parts of the chosen markers, the numbered key
// beside it and the legend under both. 360 high.
AnatomyDrawn scene(float height,
                   const AnatomyPoints& points,
                   const demo::Demo& demo,
                   game::NodeKey node,
                   const FigureEnv& env);

// The move figure's state: its switches, its coordinate style (255 reads as the first) and
// the move shown.
struct MoveFigureState {
    bool coordinates = true;
    bool numbers = true;
    std::uint8_t style = 0;
    std::size_t move_index = 20;
    bool built = false;  // the style taken from the one in effect on first use
};

struct MoveFigureDrawn {
    std::optional<game::BoardGeometry> geometry;  // none when the board had no room
    bool labels = false;
    std::size_t numbered = 0;  // stones carrying their move number
};

MoveFigureDrawn move_scene(float height,
                           MoveFigureState& state,
                           std::size_t last,
                           const demo::Demo& demo,
                           const FigureEnv& env);

// The three coordinate styles as radio buttons on the figure's style, greyed and inert while
// the coordinates are switched off.
void coordinate_styles(bool coordinates_on, std::uint8_t& style);

// The column names above and below a board and the row names left and right of it, in the
// style, in the board's own coordinate colour (or `colour`, for names off the board's ground).
void coordinate_labels(ImDrawList& painter,
                       const game::BoardGeometry& geometry,
                       const app::board::BoardStyle& style,
                       i18n::coordinates::CoordinateStyle coordinates,
                       std::optional<ImU32> colour = std::nullopt);

// Where the first legend entry starts and the gap between entries, for names of the given
// widths (each entry is its name's width + 18) centred in a rectangle of the width about
// `centre_x`: the gap is the spare width shared out, kept between 4 and 24.
struct LegendRow {
    float start_x = 0;
    float gap = 0;
};

LegendRow legend_start(std::span<const float> name_widths, float centre_x, float width);

// The marker colours with their names in a row centred in the rectangle: the engine's choice
// first when asked, then each mistake class in the board style's colour with the user's name
// for it, else the built-in one. Answers each entry's left edge.
std::vector<float> legend(
    ImDrawList& painter, ImVec2 min, ImVec2 max, const FigureEnv& env, bool with_best);

// The engine's choice in the legend.
inline constexpr ImU32 BEST_COLOUR = IM_COL32(50, 135, 245, 255);

// A number with exactly `decimals` decimals in the interface language's digits and grouping.
std::string number_text(double value, std::uint8_t decimals);

// The figure board painter over a game at a node: the layers a scripted figure shows
// (candidates, variation letters and the next move with `marks`), in the reader's look.
std::optional<game::BoardGeometry> figure_board(ImVec2 min,
                                                ImVec2 max,
                                                const game::Game& game,
                                                const moriv::review::Analyses& analyses,
                                                game::NodeKey node,
                                                const FigureEnv& env,
                                                bool coordinates,
                                                bool marks,
                                                std::vector<app::board::FigureMove> line = {},
                                                bool ownership = false);

}  // namespace moriv::app::help::examples::board
