/*
 * Paints still board previews from real positions: three theme galleries and one board with live
 * layer buttons. For the galleries, an entry function takes a position from a stored or sample
 * game, copies the reader's style and current choice into a small struct, and hands it to a scene
 * function. That scene opens a frame, divides it into cells, paints one board per choice and
 * closes the frame, recording what it laid out in a Gallery. The structs hold the position by raw
 * pointer, so the entry keeps its shared pointer until the scene returns.
 */
#include "help/examples/boards.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "moriv/base/assert.h"

#include "board/figure.h"
#include "board/overlay_buttons.h"
#include "board/paint.h"
#include "board/placement.h"
#include "help/examples/kit.h"
#include "i18n/choices.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::help::examples {

namespace paint = app::board;
namespace preview = app::windows::theme_preview;

namespace {

constexpr float STONE_FIGURE_HEIGHT = 170;
constexpr float THEME_FIGURE_HEIGHT = 290;
constexpr float NAME_SIZE = 12;

// Looked up on each call, so an outline follows a change of the interface colours at the next
// frame.
ImU32 accent() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

// A choice's name in the proportional font at 12 points, centred on the point.
void centred_name(ImDrawList& painter, ImVec2 centre, const std::string& name) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 size = font->CalcTextSizeA(NAME_SIZE, FLT_MAX, 0, name.c_str());
    painter.AddText(font, NAME_SIZE, {centre.x - size.x * 0.5F, centre.y - size.y * 0.5F},
                    ImGui::GetColorU32(ImGuiCol_Text), name.c_str());
}

// The rectangle is pushed out by `grow` on all four sides, so that the line of thickness 2 runs
// around the preview and not over its edge.
void outline(ImDrawList& painter, ImVec2 min, ImVec2 max, float grow, float radius) {
    painter.AddRect({min.x - grow, min.y - grow}, {max.x + grow, max.y + grow}, accent(), radius, 0,
                    2);
}

// A 9 × 9 (or any) board laid out with (0, 0) at `origin` and lines `s` apart, its outline
// half a spacing beyond the first and last lines.
game::BoardGeometry placed(const game::Board& board, ImVec2 origin, float s) {
    // With 9 columns, origin x 0 and s 10, the lines run from 0 to 80 and the rectangle from -5 to
    // 85, which is 9 spacings wide. Nothing here fits the board to a window: the callers choose
    // origin and spacing and clip what sticks out.
    game::BoardGeometry g;
    g.origin = {origin.x, origin.y};
    g.cell = s;
    g.columns = board.width();
    g.rows = board.height();
    g.rect = {origin.x - s * 0.5F, origin.y - s * 0.5F,
              origin.x + s * (static_cast<float>(board.width()) - 0.5F),
              origin.y + s * (static_cast<float>(board.height()) - 0.5F)};
    return g;
}

// Board, grid, stars and stones, the shadows only where the spacing leaves room for them.
void small_board(ImDrawList& painter,
                 const game::BoardGeometry& g,
                 const paint::BoardStyle& style,
                 const game::Board& board) {
    // The galleries report this same threshold of 8 in Gallery::shadows, so the two places have to
    // change together.
    const bool shadows = g.cell >= 8;
    if (shadows)
        paint::board_shadow(painter, g);
    // Painted back to front: the surface would cover the grid if it came later, and the stones
    // have to hide the lines and stars under them.
    paint::board_surface(painter, g, style, 1.0F);
    paint::grid_lines(painter, g, style);
    paint::star_points(painter, g, style);
    paint::stones(painter, g, style, board, shadows);
}

struct Cell {
    ImVec2 min;
    ImVec2 max;
};

// Cell i of a grid of `columns` over the content rectangle, `rows` rows.
Cell grid_cell(const kit::Frame& f, std::size_t i, std::size_t columns, std::size_t rows) {
    // Cells fill row by row. In a grid of 3 columns and 2 rows, i = 4 gives column 4 % 3 = 1 and
    // row 4 / 3 = 1, the middle of the lower row. An i of columns * rows or more would land below
    // the content rectangle.
    const float w = (f.inner_max.x - f.inner_min.x) / static_cast<float>(columns);
    const float h = (f.inner_max.y - f.inner_min.y) / static_cast<float>(rows);
    const float x = f.inner_min.x + w * static_cast<float>(i % columns);
    const float y = f.inner_min.y + h * static_cast<float>(i / columns);
    return {{x, y}, {x + w, y + h}};
}

// Compares text, not pointers, and the first match wins. The index is narrowed to 8 bits, so the
// list must not grow past 256 names.
std::uint8_t index_in(std::span<const char* const> names, std::string_view name, std::uint8_t d) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<std::uint8_t>(i);
    // Reached for an unknown name, such as a stored setting that matches no choice, and also for
    // an empty list.
    return d;
}

}  // namespace

namespace kit {

// The distance from 'a' is the line number, so "bf" becomes column 1, row 5. Characters after the
// second are ignored. The length is checked here but not the letters, so whether the point lies on
// a board is for the caller to check, as next_free_point does.
game::Point sgf_point(std::string_view text) {
    MORIV_ASSERT(text.size() >= 2 && "a point text has two letters");
    return {static_cast<std::uint8_t>(text[0] - 'a'), static_cast<std::uint8_t>(text[1] - 'a')};
}

// Order and duplicates are kept, so the result has one point per text at the same index.
std::vector<game::Point> sgf_points(std::span<const std::string_view> texts) {
    std::vector<game::Point> out;
    out.reserve(texts.size());
    for (std::string_view t : texts)
        out.push_back(sgf_point(t));
    return out;
}

std::vector<PointTriple> sgf_point_triples(std::span<const std::string_view> texts) {
    std::vector<PointTriple> out;
    out.reserve(texts.size());
    for (std::string_view t : texts) {
        const game::Point p = sgf_point(t);
        out.push_back({p.x, p.y, 0});
    }
    return out;
}

// `rest` is the caller's own view and moves forward with each call, so repeated calls walk the
// list once. With stones on cc and a list of cc, ab, ab, the first call skips cc and returns ab;
// the second skips the other ab, provided the caller has added the first to `collected`, and
// returns none.
std::optional<FreePoint> next_free_point(std::span<const ValuedText>& rest,
                                         const game::Board& board,
                                         std::span<const FreePoint> collected) {
    while (!rest.empty()) {
        const ValuedText pair = rest.front();
        // Taken off before the tests, because the `continue` below would otherwise meet the same
        // occupied point forever.
        rest = rest.subspan(1);
        const game::Point p = sgf_point(pair.first);
        // Has to come before the board is read at this point, since sgf_point does not know the
        // board's size.
        MORIV_ASSERT(board.on_board(p) && "a figure's point lies on its board");
        if (board.at(p) != 0)
            continue;
        const bool taken = std::any_of(collected.begin(), collected.end(),
                                       [&](const FreePoint& c) { return c.point == p; });
        if (!taken)
            return FreePoint{p, pair.second};
    }
    return std::nullopt;
}

// The reference points into the state, so it holds only as long as the state lives and its game is
// not replaced.
const game::Game& kit_game(KitBoard& state) {
    if (!state.game)
        state.game = figure_game(STONES_EXAMPLE);
    return *state.game;
}

std::map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cell_map(
    const app::panels::tree::Layout& layout) {
    std::map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cells;
    // emplace keeps the first cell should a node occur twice in the layout.
    for (const app::panels::tree::TreeCell& c : layout.cells)
        cells.emplace(c.node, std::pair{c.column, c.row});
    return cells;
}

// The steps build on each other: the layout needs the game and the cells need the layout. Whoever
// folds a node or changes the game later has to rebuild the layout and then the cells, or the map
// will point at old places.
TreeFigureState variation_game() {
    TreeFigureState s;
    s.game = figure_game(VARIATIONS_EXAMPLE);
    // The folded set is still empty here, which is why the whole tree is laid out.
    s.layout = app::panels::tree::build_layout(*s.game, s.collapsed);
    s.cells = cell_map(s.layout);
    const std::vector<game::NodeKey> line = s.game->main_line();
    MORIV_ASSERT(!line.empty() && "a game has a root");
    // The main line starts with the root, so for this example it holds six nodes and its last is
    // move 5.
    s.current = line.back();
    return s;
}

// Each preview is a window onto part of the board, not the whole of it, so that the stones are
// large enough to show their look. The window is centred on the stones of STONES_EXAMPLE; another
// position would need other offsets.
Gallery stone_theme_row(float height, const StoneThemeRow& state) {
    MORIV_ASSERT(state.board != nullptr && "a gallery has a position");
    const Frame f = begin_frame(height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    Gallery out;
    // The divisor has to equal the number of stone themes: with a fifth theme the last cell would
    // start at the right edge of the frame.
    const float cell_w = (f.inner_max.x - f.inner_min.x) / 4;
    for (std::size_t i = 0; i < std::size(preview::STONE_THEMES); ++i) {
        const float left = f.inner_min.x + cell_w * static_cast<float>(i);
        const ImVec2 cmin{left, f.inner_min.y};
        const ImVec2 cmax{left + cell_w, f.inner_max.y};
        // Recorded before the check for room, and every path through the loop adds one entry to
        // `board` too, so index i means the same choice in all three lists.
        out.cell_min.push_back(cmin);
        out.cell_max.push_back(cmax);
        const ImVec2 wmin{cmin.x + 8, f.inner_min.y + 4};
        // The 24 at the bottom leaves a strip for the name, which is centred 11 above the cell's
        // lower edge.
        const ImVec2 wmax{cmax.x - 8, f.inner_max.y - 24};
        // The largest spacing at which 4 spacings fit across and 6 fit down. A window of 100 by
        // 120 gives min(25, 20) = 20.
        const float s = std::min((wmax.x - wmin.x) / 4, (wmax.y - wmin.y) / 6);
        // Written as a negation so that a NaN is turned away along with zero and negative sizes.
        // The empty entry keeps the lists aligned.
        if (!(s > 0)) {
            out.board.emplace_back();
            continue;
        }
        out.board.emplace_back(std::pair{wmin, wmax});
        // Set anew for each cell, but the cells are all the same size, so the last value speaks
        // for the whole row.
        out.shadows = s >= 8;
        // A fresh copy for each cell, so one theme's values cannot carry over into the next
        // preview.
        paint::BoardStyle style = state.style;
        settings_sync::put_stone_theme(style, preview::STONE_THEMES[i]);
        const ImVec2 centre{(wmin.x + wmax.x) * 0.5F, (wmin.y + wmax.y) * 0.5F};
        // The 9 × 9 board is larger than the window, so without the clip it would spill over the
        // neighbouring cells and the name.
        painter.PushClipRect(wmin, wmax, true);
        // Puts board position (2.5, 3.5) at the window's centre. With 4 by 6 spacings around it,
        // columns 1 to 4 and rows 1 to 6 are in view, which takes in all seven stones, from cc at
        // (2, 2) to bf at (1, 5).
        small_board(painter, placed(*state.board, {centre.x - 2.5F * s, centre.y - 3.5F * s}, s),
                    style, *state.board);
        painter.PopClipRect();
        // Drawn after the clip is lifted, because the outline lies 2 outside the window and would
        // be cut away.
        if (i == state.current) {
            outline(painter, wmin, wmax, 2, 4);
            out.outlined = i;
        }
        centred_name(painter, {(cmin.x + cmax.x) * 0.5F, f.inner_max.y - 11},
                     i18n::stone_theme_name(preview::STONE_THEMES[i]));
    }
    end_frame();
    return out;
}

// Laid out like stone_theme_row, but with square views of 4 by 4 spacings close to the last move,
// so that the mark itself is easy to see.
Gallery last_move_mark_grid(float height, const LastMoveMarkGrid& state) {
    MORIV_ASSERT(state.board != nullptr && "a gallery has a position");
    const Frame f = begin_frame(height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    Gallery out;
    for (std::size_t i = 0; i < std::size(preview::LAST_MOVE_MARKS); ++i) {
        const Cell c = grid_cell(f, i, 3, 2);
        out.cell_min.push_back(c.min);
        out.cell_max.push_back(c.max);
        const ImVec2 wmin{c.min.x + 8, c.min.y + 4};
        const ImVec2 wmax{c.max.x - 8, c.max.y - 24};
        const float s = std::min((wmax.x - wmin.x) / 4, (wmax.y - wmin.y) / 4);
        if (!(s > 0)) {
            out.board.emplace_back();
            continue;
        }
        out.board.emplace_back(std::pair{wmin, wmax});
        out.shadows = s >= 8;
        paint::BoardStyle style = state.style;
        // The list index is used directly as the enum value, so LAST_MOVE_MARKS has to stay in the
        // enum's order; otherwise a preview would show another mark than the stored name stands
        // for.
        style.last_move_mark = static_cast<paint::LastMoveMark>(i);
        const ImVec2 centre{(wmin.x + wmax.x) * 0.5F, (wmin.y + wmax.y) * 0.5F};
        // The centre is board position (1.5, 4.5), so a full window spans columns -0.5 to 3.5 and
        // rows 2.5 to 6.5. Its left edge is then the board's own edge, and bf at (1, 5) lies near
        // the middle.
        const game::BoardGeometry g =
            placed(*state.board, {centre.x - 1.5F * s, centre.y - 4.5F * s}, s);
        painter.PushClipRect(wmin, wmax, true);
        small_board(painter, g, style, *state.board);
        // Comes after the stones, as the mark lies on top of one, and inside the clip like the
        // rest of the board.
        paint::last_move_marker(painter, g, style, *state.board, state.last,
                                paint::NumberInfo{true, state.number, false});
        painter.PopClipRect();
        if (i == state.current) {
            outline(painter, wmin, wmax, 2, 4);
            out.outlined = i;
        }
        centred_name(painter, {(c.min.x + c.max.x) * 0.5F, c.max.y - 11},
                     i18n::last_move_mark_name(style.last_move_mark));
    }
    end_frame();
    return out;
}

// Unlike the other two galleries this one shows the whole board, since the surface is what
// differs. The spacing therefore comes from fitting the board into the cell, and no clip is needed
// around it.
Gallery board_theme_grid(float height, const BoardThemeGrid& state) {
    MORIV_ASSERT(state.board != nullptr && "a gallery has a position");
    const Frame f = begin_frame(height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    Gallery out;
    for (std::size_t i = 0; i < std::size(preview::BOARD_THEMES); ++i) {
        const Cell c = grid_cell(f, i, 3, 2);
        out.cell_min.push_back(c.min);
        out.cell_max.push_back(c.max);
        const game::Rect area{c.min.x + 8, c.min.y + 6, c.max.x - 8, c.max.y - 24};
        const auto g =
            game::geometry::fit(area, state.board->width(), state.board->height(), false);
        if (!g) {
            // No room for the board: the cell stays empty, its name too.
            out.board.emplace_back();
            continue;
        }
        // The fitted board can be smaller than its area, so the outline and the reported rectangle
        // follow the board and not the cell.
        const ImVec2 bmin{g->rect.min_x, g->rect.min_y};
        const ImVec2 bmax{g->rect.max_x, g->rect.max_y};
        out.board.emplace_back(std::pair{bmin, bmax});
        out.shadows = true;
        paint::BoardStyle style = state.style;
        settings_sync::put_board_theme(style, preview::BOARD_THEMES[i]);
        // Left empty without a last move, so that the struct's default of 0 is not passed on as a
        // real move number.
        std::optional<std::uint32_t> number;
        if (state.last_move)
            number = state.last_move_number;
        paint::paint_position(painter, *g, style, *state.board, state.last_move, number);
        if (!state.custom_picture && i == state.current) {
            outline(painter, bmin, bmax, 3, 5);
            out.outlined = i;
        }
        centred_name(painter, {(c.min.x + c.max.x) * 0.5F, c.max.y - 12},
                     i18n::board_theme_name(preview::BOARD_THEMES[i]));
    }
    end_frame();
    return out;
}

// The fallback is the position of a name in the list, so reordering the themes would change which
// one an unknown name selects. The same holds for the two functions below.
std::uint8_t board_theme_index(std::string_view name) {
    return preview::board_theme_from_name(name).value_or(0);
}

std::uint8_t stone_theme_index(std::string_view name) {
    return index_in(preview::STONE_THEMES, name, 1);
}

std::uint8_t last_move_mark_index(std::string_view name) {
    return index_in(preview::LAST_MOVE_MARKS, name, 0);
}

// Uses the same store key as sgf_board_alt, so both figures of one area share a single parsed
// game. env.settings must be set, as it is read without a check.
Gallery sgf_board(std::uint32_t area_id, const FigureEnv& env, DemoStore& store) {
    KitBoard& state = store.get_or_build<KitBoard>(figure_key(area_id, "stones")).state;
    const game::Game& g = kit_game(state);
    const std::vector<game::NodeKey> line = g.main_line();
    MORIV_ASSERT(!line.empty() && "a game has a root");
    // Held in a local because row.board is only a raw pointer into it and must stay valid until
    // the row is drawn.
    const std::shared_ptr<const game::Board> position = g.position(line.back());
    StoneThemeRow row;
    row.board = position.get();
    row.style = env.board_style;
    row.current = stone_theme_index(env.settings->display.stone_theme);
    return stone_theme_row(STONE_FIGURE_HEIGHT, row);
}

std::optional<Gallery> sgf_board_alt(std::uint32_t area_id,
                                     const FigureEnv& env,
                                     DemoStore& store) {
    KitBoard& state = store.get_or_build<KitBoard>(figure_key(area_id, "stones")).state;
    const game::Game& g = kit_game(state);
    const std::vector<game::NodeKey> line = g.main_line();
    MORIV_ASSERT(!line.empty() && "a game has a root");
    const auto mv = g.node_move(line.back());
    // A last node without a move, or with a move that has no point such as a pass, leaves nothing
    // to mark. The return comes before the scene opens its frame, so no space is taken up either.
    if (!mv || !mv->point())
        return std::nullopt;
    const std::shared_ptr<const game::Board> position = g.position(line.back());
    LastMoveMarkGrid grid;
    grid.board = position.get();
    grid.style = env.board_style;
    grid.last = *mv->point();
    grid.number = g.entry(line.back()).move_number();
    grid.current = last_move_mark_index(env.settings->display.last_move_mark);
    return last_move_mark_grid(STONE_FIGURE_HEIGHT, grid);
}

}  // namespace kit

namespace demo {

kit::Gallery position_at_12(const FigureEnv& env, DemoStore& store) {
    const Demo& d = store.demo_only();
    MORIV_ASSERT(d.main_line.size() >= 2 && "the sample game has moves");
    // Index 0 is the root, so index 12 is the position after twelve moves. A main line of 9 nodes
    // gives min(8, 12) = 8, its last move.
    const std::size_t shown = std::min<std::size_t>(d.main_line.size() - 1, 12);
    const game::NodeKey node = d.main_line[shown];
    const std::shared_ptr<const game::Board> position = d.game.position(node);
    kit::BoardThemeGrid grid;
    grid.board = position.get();
    // When the node plays no stone both fields keep their defaults and the board is shown without
    // a mark.
    if (const auto mv = d.game.node_move(node); mv && mv->point()) {
        grid.last_move = mv->point();
        grid.last_move_number = d.game.entry(node).move_number();
    }
    grid.style = env.board_style;
    grid.current = kit::board_theme_index(env.settings->display.board_theme);
    grid.custom_picture = env.settings->display.board_background.image.has_value();
    return kit::board_theme_grid(THEME_FIGURE_HEIGHT, grid);
}

}  // namespace demo

namespace board {

// The view in `state` is read to paint the board and then handed to the buttons, which may change
// it. A click therefore shows on the board at the next frame, and the return value tells the
// caller that it happened.
bool layer_buttons_scene(float height, LayerButtons& state, const FigureEnv& env) {
    MORIV_ASSERT(state.demo != nullptr && "the buttons scene shows the sample game");
    const kit::Frame f = kit::begin_frame(height);
    // The frame only senses the pointer: the buttons over it take their clicks.
    ImGui::SetItemAllowOverlap();
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const demo::Demo& d = *state.demo;
    paint::BoardWidget widget(d.game, d.analyses, d.node_at(20));
    widget.coordinates = false;
    widget.candidates = state.view.candidates;
    widget.ownership = state.view.ownership;
    widget.policy = state.view.policy;
    widget.eval_dots = state.view.eval_dots;
    widget.death_marks = state.view.death_marks;
    paint::FigureStyle style;
    style.board = env.board_style;
    style.classes = env.mistake_classes;
    paint::paint_board_widget(painter, f.inner_min, f.inner_max, widget, style);

    const game::Rect area{f.inner_min.x, f.inner_min.y, f.inner_max.x, f.inner_max.y};
    bool flipped = false;
    // The figure's own keymap goes before the reader's. With neither, the buttons get an empty
    // list of bindings.
    const input::keymap::Keymap* keys = state.keymap != nullptr ? state.keymap : env.keymap;
    const std::span<const input::keymap::KeyBinding> bindings =
        keys != nullptr ? std::span<const input::keymap::KeyBinding>(keys->bindings)
                        : std::span<const input::keymap::KeyBinding>();
    // The callback writes `flipped` and the view through references to locals and arguments, so it
    // may only run during this call.
    paint::corner_panel(painter, area, ImGui::GetIO().MousePos,
                        ui::to_draw(settings_sync::chrome_in_force().panel),
                        [&](const paint::CornerPanel& inner) {
                            flipped = paint::overlay_buttons(inner, state.view, bindings);
                        });

    // Each button's command named beside it, with a short leader line.
    using input::actions::Action;
    // The order has to follow the buttons from top to bottom, because a label is matched to its
    // button by its index alone.
    constexpr std::array<Action, 5> NAMED{Action::ToggleCandidates, Action::ToggleOwnership,
                                          Action::TogglePolicy, Action::ToggleEvalDots,
                                          Action::ToggleDeathMarks};
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImVec4 tv = ImGui::ColorConvertU32ToFloat4(text);
    // All four channels are scaled, alpha included, which is how a premultiplied colour is faded.
    // Rounding happens in steps of 1/255: a channel of 200 becomes 120, one of 255 becomes 153.
    const ImU32 faint = ImGui::ColorConvertFloat4ToU32(
        {std::round(tv.x * 255 * 0.6F) / 255, std::round(tv.y * 255 * 0.6F) / 255,
         std::round(tv.z * 255 * 0.6F) / 255, std::round(tv.w * 255 * 0.6F) / 255});
    ImFont* font = ImGui::GetFont();
    for (std::size_t k = 0; k < NAMED.size(); ++k) {
        const std::string name = input::actions::texts(NAMED[k]).first;
        // Row centres lie 21, 44, 67, 90 and 113 below the top. They are fixed numbers here, so a
        // change in the size or spacing of the buttons has to be repeated in them.
        const float y = f.inner_min.y + 21 + 23 * static_cast<float>(k);
        const ImVec2 size = font->CalcTextSizeA(NAME_SIZE, FLT_MAX, 0, name.c_str());
        // Right-aligned by subtracting the text's width, so names of any length end 46 from the
        // right edge. The leader starts 3 further on and is 5 long.
        painter.AddText(font, NAME_SIZE, {f.inner_max.x - 46 - size.x, y - size.y * 0.5F}, text,
                        name.c_str());
        painter.AddLine({f.inner_max.x - 43, y}, {f.inner_max.x - 38, y}, faint, 1);
    }
    kit::end_frame();
    return flipped;
}

}  // namespace board

}  // namespace moriv::app::help::examples
