#pragma once
// The board figures (help pages, layout mock-ups, settings samples): one whole board with the
// analysis layers a board area can show, painted into a rectangle the caller chooses; a short
// line played out on a copy of a position; and the caption line under a figure.
//
// Thread contract: `position_after_moves` is pure; `paint_board_widget` and `figure_caption`
// draw, UI thread only. Nothing here keeps state.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/drawing.h"
#include "moriv/game/game.h"
#include "moriv/game/geometry.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "board_style.h"

namespace moriv::app::board {

// One move of a figure's line: bit 0 of `flags` set is a play at (column, row), clear a pass.
struct FigureMove {
    std::uint8_t flags = 0;
    std::uint8_t column = 0;
    std::uint8_t row = 0;
};

// A stone the line placed, with its number among all moves tried (passes counted), from 1.
struct NumberedMove {
    std::uint8_t column = 0;
    std::uint8_t row = 0;
    std::uint32_t number = 0;
    bool operator==(const NumberedMove&) const = default;
};

struct PlayedOut {
    game::Board board;
    std::vector<NumberedMove> numbered;
};

// Plays at most `count` moves of the line on a copy of the node's position, the colour to play
// at the node first and the turn passing after every move. A play the position refuses (under
// the game's ko and suicide rules) ends the line there; what came before stays.
PlayedOut position_after_moves(const game::Game& game,
                               game::NodeKey node,
                               std::span<const FigureMove> moves,
                               std::size_t count);

// What a figure asks to be painted. The game and analyses are borrowed for the call.
struct BoardWidget {
    BoardWidget(const game::Game& of, const review::Analyses& with, game::NodeKey at)
        : game(of), analyses(with), node(at) {}

    // How many of the last moves carry their numbers; none: no numbers.
    std::optional<std::uint64_t> numbers;
    bool coordinates = false;
    bool candidates = false;
    bool ownership = false;
    bool policy = false;
    bool eval_dots = false;
    bool death_marks = false;
    bool variation_letters = false;
    bool next_move = false;
    const game::Game& game;
    const review::Analyses& analyses;
    game::NodeKey node;
    // The stones the node's territory marks declare dead, and the node's drawings.
    std::vector<game::Point> dead_stones;
    std::vector<game::Drawing> drawings;
    // A short line to show played out in place of the analysis, and how many of its moves.
    std::vector<FigureMove> moves;
    std::size_t move_count = 0;
    const std::pair<std::vector<game::Point>, std::vector<game::Point>>* territory = nullptr;
    // Only the candidate that plays this move is shown.
    std::optional<game::Vertex> focus_move;
    // A board painted in place of the node's position (a figure's stones lifted or moved);
    // borrowed for the call like the game. It must have the game's size.
    const game::Board* board = nullptr;
};

// The look a figure is painted in.
struct FigureStyle {
    BoardStyle board;
    review::MistakeClasses classes = review::classes::defaults();
    AnalysisDisplay analysis;
};

// Paints the figure's board fitted into [min, max] and gives where it was laid out; none (and
// nothing painted) when the board does not fit. With a line to play, the line's position with
// its stones numbered from 1 and the first one ringed stands in for the analysis.
std::optional<game::BoardGeometry> paint_board_widget(ImDrawList& painter,
                                                      ImVec2 min,
                                                      ImVec2 max,
                                                      const BoardWidget& request,
                                                      const FigureStyle& style);

// The candidate whose full marker the figure's board draws at the point, which a pointer
// resting there previews as on the program's boards; none where no such marker is drawn (no
// candidate, the markers off, or only a low-visits dot).
std::optional<review::ClassifiedCandidate> figure_candidate_at(const BoardWidget& request,
                                                               const FigureStyle& style,
                                                               game::Point p);

// The caption under a figure: a gap of 2 points, then the text in italics in the weak text
// colour, wrapped at the column's width.
void figure_caption(std::string_view caption);

}  // namespace moriv::app::board
