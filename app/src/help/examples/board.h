#pragma once
// The board chapter's figures: the fourteen examples of its pages, drawn by index every frame
// the page shows, with the caption texts the search index takes of each. Each figure draws on
// the sample game or a small game of its own and keeps what the reader changes in the figure
// store, never in the settings or an open record.
//
// Thread contract: UI thread only (the figures draw; the captions read the catalogue).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/point.h"
#include "moriv/review/findings.h"

#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"

namespace moriv::app::help::examples::board {

// The chapter's figures, by the index a figure block carries.
enum class BoardFigure : std::uint8_t {
    Reading = 0,
    WheelSteps = 1,
    MarkerAnatomy = 2,
    MarkerText = 3,
    LinePreview = 4,
    Ownership = 5,
    Policy = 6,
    EvalDots = 7,
    Letters = 8,
    Buttons = 9,
    Menu = 10,
    BoardThemes = 11,
    StoneThemes = 12,
    LastMoveMarks = 13,
};

inline constexpr std::uint8_t FIGURE_COUNT = 14;

// Draws the figure of that index at the full available width and its own height; an index past
// the last figure draws the frame of a figure to come.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, in the order the figure shows them.
std::vector<std::string> captions(std::uint8_t index);

// The five layer commands of the board's buttons, in the order of their captions.
inline constexpr std::array<input::actions::Action, 5> LAYER_BUTTONS{
    input::actions::Action::ToggleCandidates, input::actions::Action::ToggleOwnership,
    input::actions::Action::TogglePolicy, input::actions::Action::ToggleEvalDots,
    input::actions::Action::ToggleDeathMarks};

// The commands' menu names, in list order.
std::vector<std::string> button_labels(const std::vector<input::actions::Action>& actions);

// The wheel-steps figure's three step captions.
std::vector<std::string> wheel_steps();

// The move the wheel-steps figure shows at that point of its script: three notches forward
// from move 10, three back, then a Shift-click on the stone of move 3.
std::size_t wheel_steps_move(const anim::StepAt& at);

// The line-preview and variation-letters figures' step captions.
std::vector<std::string> line_steps();
std::vector<std::string> letters_steps();

// The marker anatomy figure's pretend low-visit markers: for each (point text, visits) pair
// whose point is empty on the board and no candidate's move, a copy of the list's last
// candidate moved there with those visits, ranked after it in pair order. None for an empty
// list.
std::vector<moriv::review::ClassifiedCandidate> low_visit_markers(
    std::span<const kit::ValuedText> pairs,
    const game::Board& board,
    const std::vector<moriv::review::ClassifiedCandidate>& candidates);

// The candidates, in list order, with at least 10 visits that play neither move (a missing
// move excludes nothing).
std::vector<moriv::review::ClassifiedCandidate> other_candidates(
    const std::vector<moriv::review::ClassifiedCandidate>& candidates,
    std::optional<game::Vertex> first,
    std::optional<game::Vertex> second);

// What the anatomy figure labels on the sample game's position `node`, with its candidates
// and the pretend low-visit markers.
AnatomyPoints anatomy_points(const demo::Demo& demo, game::NodeKey node, const FigureEnv& env);

// One row of the board menu figure's painted imitation of the board's context menu.
enum class MenuRowKind : std::uint8_t { Item, Check, Submenu, Slider, Separator };

struct MenuRow {
    MenuRowKind kind = MenuRowKind::Item;
    std::string label;
    std::string value;   // a slider's value text
    bool on = true;      // an item enabled, a check ticked
    float fraction = 0;  // a slider's knob, 0 to 1
};

inline constexpr float MENU_WIDTH = 236;

// The menu's height: 8 and each row's (17, a separator 6).
float menu_height(const std::vector<MenuRow>& rows);

// The rows' rectangles with the menu's top-left corner at (x, y): from x + 4 to x + 232, one
// under the other from y + 4.
std::vector<std::pair<ImVec2, ImVec2>> menu_row_rects(const std::vector<MenuRow>& rows,
                                                      float x,
                                                      float y);

// Paints the menu at (x, y) in the style's colours, with its shadow, the highlighted row (when
// `highlight`) and every colour faded by `fade` (0 gone, 1 opaque).
void paint_menu(ImDrawList& painter,
                const ImGuiStyle& style,
                float x,
                float y,
                const std::vector<MenuRow>& rows,
                bool highlight,
                std::size_t highlighted,
                float fade);

// The menu a right click on the board shows: over a candidate (its variation offered) or over
// a stone (its move offered), with the layer checks as given.
std::vector<MenuRow> board_menu_rows(std::size_t step,
                                     const std::string& choice_name,
                                     const std::string& stone_name,
                                     bool ownership);

// The board menu figure's three step captions.
std::vector<std::string> menu_steps();

// The frames' heights of the scripted figures.
inline constexpr float WHEEL_STEPS_HEIGHT = 300;
inline constexpr float LINE_PREVIEW_HEIGHT = 320;
inline constexpr float LETTERS_HEIGHT = 300;
inline constexpr float MENU_HEIGHT = 400;

// The variation-letters figure's small game: after its fourth move the main line and two
// lettered branches.
inline constexpr const char* LETTERS_GAME =
    "(;GM[1]FF[4]SZ[9]KM[6.5];B[ee];W[cc];B[gc];W[cg](;B[gg];W[eg];B[fh])(;B[dc];W[dd])"
    "(;B[ec];W[fd]))";

}  // namespace moriv::app::help::examples::board
