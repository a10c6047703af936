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

// The frames' heights of the scripted figures.
inline constexpr float WHEEL_STEPS_HEIGHT = 300;
inline constexpr float LINE_PREVIEW_HEIGHT = 320;
inline constexpr float LETTERS_HEIGHT = 300;

// The variation-letters figure's small game: after its fourth move the main line and two
// lettered branches.
inline constexpr const char* LETTERS_GAME =
    "(;GM[1]FF[4]SZ[9]KM[6.5];B[ee];W[cc];B[gc];W[cg](;B[gg];W[eg];B[fh])(;B[dc];W[dd])"
    "(;B[ec];W[fd]))";

}  // namespace moriv::app::help::examples::board
