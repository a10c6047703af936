/*
 * Paints one board area per call, with everything the application lays over a position, and
 * handles what the pointer does to it. pointer_step turns the pointer into a preview line and a
 * ghost stone kept in the shared board_frame state, and paint reads them from there, so it should
 * run first in a frame for the two to agree. paint chooses between three pictures: another node's
 * position, a previewed line, or the current position with its layers. For the last it fills a
 * BoardPass and runs the steps in drawing order, later ones covering earlier ones. The Count tool
 * switches most of these layers off and shows territory instead.
 */
#include "app/board_frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/log.h"
#include "moriv/engine/scheduler.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"
#include "moriv/review/territory.h"

#include "app/app.h"
#include "app/board/input.h"
#include "app/input/perform.h"
#include "app/opinion.h"
#include "app/panels/graph/board_preview.h"
#include "board/analysis_regions.h"
#include "board/frame_paint.h"
#include "board/hover.h"
#include "board/layers.h"
#include "board/maps.h"
#include "board/marks.h"
#include "board/outline.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "panels/chart/activity.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::board_frame {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::overlay";

bool score_tool(const App& app) {
    return std::holds_alternative<board::tool::Score>(app.board_input.tool);
}

void wake_in(App& app, double seconds) {
    // A negative delay counts as zero, which makes the wake due at once.
    const auto due = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(std::max(seconds, 0.0)));
    auto& at = app.board_frame.wake_at;
    // Only the earliest request is kept: asked for 0.5 and then 0.2 seconds at the same moment,
    // the 0.2 one remains, and a later request for 0.5 does not push it back.
    at = at ? std::min(*at, due) : due;
}

// The peek node: the Moves panel's request first, then the chart's.
std::optional<game::NodeKey> peek_node(const App& app) {
    if (app.records.moves.hover_position)
        return app.records.moves.hover_position;
    return app.chart.hover_position;
}

std::optional<game::NodeKey> marked_node(const App& app) {
    if (app.records.moves.hover_move)
        return app.records.moves.hover_move;
    return app.chart.hover_move;
}

void panel_highlights(const App& app,
                      ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const board::BoardStyle& style,
                      bool with_candidates_outline) {
    if (with_candidates_outline && app.records.candidates.preview_stones)
        board::group_outlines(dl, g, *app.records.candidates.preview_stones);
    if (app.records.moves.preview_stones)
        board::group_outlines(dl, g, *app.records.moves.preview_stones);
    // The panels store a node key that may outlive its node, so it is checked for life before
    // entry is called. A pass has no point and draws nothing.
    if (const auto marked = marked_node(app); marked && app.doc.game().is_live(*marked)) {
        const game::Node& entry = app.doc.game().entry(*marked);
        if (const auto mv = entry.move(); mv && mv->point())
            board::numbered_stone(dl, g, style, mv->color, *mv->point(), entry.move_number());
    }
}

// The screen rectangle of a region: its corner points' centres pushed out by half a spacing.
void region_rect(
    ImDrawList& dl, const game::BoardGeometry& g, game::Region r, ImU32 fill, ImU32 outline) {
    const ImVec2 a = board::point_center(g, {r.x0, r.y0});
    const ImVec2 b = board::point_center(g, {r.x1, r.y1});
    const float half = 0.5F * g.cell;
    // Sorting the two centres makes the result independent of the direction in which the geometry
    // lays out columns and rows. With a cell of 20 and centres at x 100 and 140, the rectangle
    // runs from 90 to 150, three cells wide.
    const ImVec2 lo(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half);
    const ImVec2 hi(std::max(a.x, b.x) + half, std::max(a.y, b.y) + half);
    if (fill != 0)
        dl.AddRectFilled(lo, hi, fill);
    dl.AddRect(lo, hi, outline, 0.0F, 0, 2.0F);
}

// The game's excluded regions in red and its analysis regions in blue; the regions a Move
// drag carries follow its offset. While a region is drawn out only the list it goes to shows,
// with the region so far outlined in that list's colour.
void paint_regions(const App& app, ImDrawList& dl, const game::BoardGeometry& g) {
    const game::Game& game = app.doc.game();
    const ImU32 red = IM_COL32(214, 84, 72, 255);
    const ImU32 blue = IM_COL32(90, 150, 230, 255);
    const auto& drawn = app.board_input.region_drag;
    // A drag started at another node or in another document is ignored, so its rectangle cannot
    // appear on a position it was not drawn on.
    const bool drawing =
        drawn && drawn->node == app.doc.current && drawn->document == app.doc.document.id;
    if (!drawing || drawn->exclude) {
        for (const game::Region& r : game.analysis_exclusions())
            region_rect(dl, g, r, IM_COL32(214, 84, 72, 48), red);
    }
    const auto& drag = app.board_input.move_drag;
    const bool carried =
        drag && drag->node == app.doc.current && drag->document == app.doc.document.id;
    const std::vector<game::Region>& includes = game.analysis_regions();
    // The test in the loop's condition does not depend on i: while an exclusion is being drawn, no
    // analysis region is painted.
    for (std::size_t i = 0; i < includes.size() && !(drawing && drawn->exclude); ++i) {
        game::Region r = includes[i];
        // The drag names regions by their index in analysis_regions, so the loop must walk that
        // list in its own order.
        if (carried &&
            std::find(drag->regions.begin(), drag->regions.end(), i) != drag->regions.end()) {
            // The sum is taken as an int and clamped before it is narrowed, because a negative sum
            // would wrap to a large byte. A region from x 2 to 5 moved by -3 gives -1 and 2, and
            // so is shown from 0 to 2.
            auto moved = [](std::uint8_t v, std::int32_t d) {
                return static_cast<std::uint8_t>(std::clamp(v + d, 0, 255));
            };
            const std::uint8_t x0 = moved(r.x0, drag->dx);
            const std::uint8_t x1 = moved(r.x1, drag->dx);
            const std::uint8_t y0 = moved(r.y0, drag->dy);
            const std::uint8_t y1 = moved(r.y1, drag->dy);
            r = game::Region{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                             std::max(y0, y1)};
        }
        region_rect(dl, g, r, 0, blue);
    }
    if (!drawing)
        return;
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    if (const auto r = regions::pending(g, *drawn, {pointer.x, pointer.y}))
        region_rect(dl, g, *r, 0, drawn->exclude ? red : blue);
}

// A line shown on the board, in the accessibility record: each move by its colour and point.
void describe_line(const std::vector<game::Move>& line, std::uint8_t height) {
    std::string moves;
    for (const game::Move& m : line) {
        // Moves are separated by one space, while the colour letter and the point of a move are
        // joined. A pass has no point and is written as the translated word.
        if (!moves.empty())
            moves += ' ';
        moves += game::color_letter(m.color);
        moves += m.point() ? i18n::coordinates::vertex_name_opt(m.point(), height)
                           : i18n::tr("units-pass");
    }
    access::add(access::Role::Text, i18n::tr("board-line-preview"), moves, {});
}

// The count of the position, painted with the board: Black's and White's territory.
struct Count {
    game::Score score;
    std::pair<std::vector<game::Point>, std::vector<game::Point>> territory;
};

std::optional<Count> count_of(const App& app) {
    const game::Game& game = app.doc.game();
    // The count appears with the Count tool, or without it on a node that carries territory marks.
    // Otherwise nullopt spares the scoring work.
    if (!score_tool(app) && !game::has_territory_marks(game, app.doc.current))
        return std::nullopt;
    Count out;
    out.score = input::actions::final_score(game, app.doc.current, app.count.choice);
    // Copied into a pair because the paint request takes a pointer to exactly this shape; the
    // Count must live until the board is painted.
    out.territory = {out.score.black_territory, out.score.white_territory};
    return out;
}

bool listed(const std::vector<game::Point>& list, game::Point p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The Count tool's hover: the group a click would change, outlined, and the text for the point.
std::optional<std::string> count_hover(const App& app,
                                       ImDrawList& dl,
                                       const game::BoardGeometry& g,
                                       const game::Board& board,
                                       const Count& count,
                                       const Pointer& pointer) {
    if (!pointer.point)
        return std::nullopt;
    const game::Point p = *pointer.point;
    const game::Game& game = app.doc.game();
    const std::vector<game::Point> marked = game::territory_marks(game, app.doc.current);
    // The answer pairs the stones a click would change with a flag that is true when they would be
    // marked dead. It is empty when a click here would change no group.
    const auto group = board_frame::dead_group_toggle(board, marked, p, pointer.shift);
    if (group)
        board::group_outlines(dl, g, group->first);
    const bool black_owns = listed(count.score.black_territory, p);
    const bool white_owns = listed(count.score.white_territory, p);
    const std::string owner = black_owns ? "black" : (white_owns ? "white" : "none");
    std::vector<std::string> lines;
    // A stone adds a first line only when it is marked dead. An unmarked stone gets just the click
    // lines below, and with no group either the function returns nullopt.
    if (board.at(p) != 0) {
        if (listed(marked, p))
            lines.push_back(i18n::tr(
                "board-score-hover-dead",
                {{"owner", owner},
                 {"scoring", std::string(count.score.territory_method ? "territory" : "area")}}));
    } else if (black_owns || white_owns) {
        lines.push_back(i18n::tr("board-score-hover-territory", {{"owner", owner}}));
    } else if (listed(count.score.seki, p)) {
        lines.push_back(i18n::tr("board-score-hover-seki"));
    } else {
        lines.push_back(i18n::tr("board-score-hover-neutral"));
    }
    if (group) {
        const auto stones = static_cast<double>(group->first.size());
        lines.push_back(
            i18n::tr("board-score-hover-click",
                     {{"kill", std::string(group->second ? "yes" : "no")}, {"stones", stones}}));
        const auto chain = static_cast<double>(game::board::chain_at(board, p).size());
        // The shift hint appears only when the chain is smaller than the whole group. A chain of 3
        // in a group of 7 offers shift for 3 stones; a group that is a single chain has nothing to
        // narrow.
        if (!pointer.shift && chain < stones)
            lines.push_back(i18n::tr("board-score-hover-shift", {{"chain", chain}}));
    }
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

// The halo colours of the candidates whose visits grow, for this area.
std::vector<board::Ring> halo_rings(App& app,
                                    std::uint64_t area,
                                    const game::BoardGeometry& g,
                                    const std::vector<review::ClassifiedCandidate>& shown) {
    std::vector<board::Ring> out;
    const settings::DisplaySection& display = app.shell.settings.display;
    const review::Review& rv = app.doc.review();
    std::vector<std::pair<game::Vertex, std::uint32_t>> visits;
    if (const review::NodeAnalysis* a = review::analysis_of(rv.analyses, app.doc.current)) {
        for (const auto& [mv, c] : a->candidates)
            visits.emplace_back(mv, c.visits);
    }
    const bool searching = rv.scheduler && rv.scheduler->is_pending(app.doc.current);
    board::HaloState& state = app.board_frame.halos[area];
    // The step runs before the display setting is looked at, so the area's halo state keeps
    // following the visits while halos are switched off.
    const auto halos =
        board::halos_step(state, app.doc.document.id, app.doc.current, visits, searching, shown);
    if (!display.result_halos || halos.empty())
        return out;
    double t = 0.0;
    const settings::AnimationStyle style = display.animation_style;
    const bool steady = style == settings::AnimationStyle::Solid ||
                        style == settings::AnimationStyle::SolidGray ||
                        style == settings::AnimationStyle::SolidGreen;
    // Halos that move need a new frame without any input, hence the wake. For steady styles, or
    // with animations off, t stays 0 and the colours do not change with time.
    if (display.animations && !steady) {
        // The halos move like the chart's wash, at its pace.
        wake_in(app, panels::chart::activity::FRAME_INTERVAL);
        t = ImGui::GetTime();
    }
    for (const auto& [mv, strength] : halos) {
        const auto p = mv.point();
        if (!p)
            continue;
        const ImVec2 c = board::point_center(g, *p);
        out.push_back({*p, board::activity_colour(c.x, c.y, t, style, strength)});
    }
    return out;
}

// The drawings shown: the node's, with the one being reshaped in its current form and the one
// being edited as text left out; a new drawing being made comes after `fresh_from`.
std::vector<game::Drawing> shown_drawings(const App& app,
                                          std::vector<game::Drawing> list,
                                          std::size_t& fresh_from) {
    const board::BoardInput& in = app.board_input;
    const std::uint64_t doc = app.doc.document.id;
    std::optional<game::Drawing> fresh;
    // A gesture counts only for the node and document it began in. One that holds an existing
    // drawing replaces it in place, keeping its layer; any other produces a new drawing that is
    // set aside until the end.
    if (in.gesture && in.gesture->node == app.doc.current && in.gesture->document == doc) {
        const auto now = board_input::gesture_drawing(*in.gesture);
        if (in.gesture->held) {
            if (now && in.gesture->index < list.size())
                list[in.gesture->index] = *now;
        } else {
            fresh = now;
        }
    }
    // This erase comes after the gesture's replacement, because both indices refer to the full
    // list. The text is left out since its editing box shows the words.
    if (in.text_edit && in.text_edit->node == app.doc.current && in.text_edit->document == doc &&
        in.text_edit->index && *in.text_edit->index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*in.text_edit->index));
    // Taken after the erase and before the append. With 4 drawings, one of them open as text, and
    // a new one being made, fresh_from is 3 and the new one sits at index 3.
    fresh_from = list.size();
    if (fresh)
        list.push_back(std::move(*fresh));
    return list;
}

// What a click with the mark or label tool would place at the point.
std::optional<game::Mark> mark_preview(const App& app, game::Point p) {
    const board::Tool& tool = app.board_input.tool;
    if (const auto* m = std::get_if<board::tool::Mark>(&tool)) {
        game::Mark out;
        out.point = p;
        out.kind = m->mark.kind;
        out.text = m->mark.text;
        return out;
    }
    // With no label text entered, the Label tool previews nothing.
    if (std::holds_alternative<board::tool::Label>(tool) && !app.board_input.label_text.empty())
        return game::Mark{game::MarkKind::Label, p, app.board_input.label_text};
    return std::nullopt;
}

void paint_peek(App& app,
                ImDrawList& dl,
                const board::BoardView& view,
                const board::BoardPaint& request,
                game::NodeKey peek) {
    const game::Game& game = app.doc.game();
    // This local owns the board that r points to, so it has to stay alive until paint_board
    // returns.
    const std::shared_ptr<const game::Board> position = game.position(peek);
    // The peek starts from the current position's request to keep its geometry and style. Each
    // field that describes the current node must then be replaced or cleared, or it would appear
    // on the wrong position.
    board::BoardPaint r = request;
    r.board = position.get();
    r.last_move.reset();
    if (const auto mv = game.entry(peek).move())
        r.last_move = mv->point();
    r.last_move_number = game.entry(peek).move_number();
    std::vector<std::pair<game::Point, std::uint32_t>> numbers;
    r.numbers = nullptr;
    if (view.options.numbers != board::MoveNumbers::Off) {
        // All sets no limit. Otherwise at least one number is asked for, so a numbers_last of 0
        // becomes 1.
        const std::uint64_t limit = view.options.numbers == board::MoveNumbers::All
                                        ? std::numeric_limits<std::uint64_t>::max()
                                        : std::max<std::uint64_t>(view.options.numbers_last, 1);
        numbers = board::move_numbers(game, peek, *position, limit);
        r.numbers = &numbers;
    }
    r.dead_stones = nullptr;
    r.drawings = nullptr;
    r.territory = nullptr;
    r.overlay = nullptr;
    board::paint_board(dl, r);
    if (app.records.moves.preview_stones)
        board::group_outlines(dl, r.geometry, *app.records.moves.preview_stones);
    if (const auto marked = marked_node(app); marked && game.is_live(*marked)) {
        const game::Node& entry = game.entry(*marked);
        if (const auto mv = entry.move(); mv && mv->point())
            board::numbered_stone(dl, r.geometry, r.style, mv->color, *mv->point(),
                                  entry.move_number());
    }
    paint_regions(app, dl, r.geometry);
}

// The analysis of the position at the line's end: the game tree's node when every move of the
// line is already there and analysed, else the explored line's.
const review::NodeAnalysis* line_analysis(const App& app,
                                          game::NodeKey root,
                                          const std::vector<game::Move>& moves) {
    const game::Game& game = app.doc.game();
    const review::Review& rv = app.doc.review();
    // Walks down from root one move at a time; a child matches only if both colour and vertex
    // agree. The first move without a matching child empties the key and ends the walk, and an
    // empty line stays at root itself.
    std::optional<game::NodeKey> at = root;
    for (const game::Move& m : moves) {
        std::optional<game::NodeKey> next;
        for (const game::NodeKey child : game.entry(*at).children()) {
            if (game.entry(child).move() == m) {
                next = child;
                break;
            }
        }
        at = next;
        if (!at)
            break;
    }
    if (at) {
        // A node counts as analysed here only when its analysis has a root result. Otherwise the
        // lookup falls through to the explored line, which is found by root and vertices, without
        // colours.
        if (const review::NodeAnalysis* a = review::analysis_of(rv.analyses, *at); a && a->root)
            return a;
    }
    std::vector<game::Vertex> line;
    line.reserve(moves.size());
    for (const game::Move& m : moves)
        line.push_back(m.vertex);
    return review::line_analysis(rv, root, line);
}

// Asks the engine for the ownership of the line's end while a board shows ownership or dead
// stones and the line has none yet.
void want_line_ownership(App& app, const board::LinePreview& preview) {
    // This runs on every paint that shows the line, so the request is repeated until an analysis
    // with ownership is found. A refused request is only logged, and the next paint tries again.
    const review::NodeAnalysis* a = line_analysis(app, preview.from, preview.played.moves);
    if (a != nullptr && a->ownership)
        return;
    std::vector<game::Vertex> line;
    for (const game::Move& m : preview.played.moves)
        line.push_back(m.vertex);
    if (auto sent = review::request_line(app.doc.review(), preview.from, line); !sent)
        log::debug(LOG_TARGET, "exploring a previewed line's ownership failed: " +
                                   moriv::engine::display(sent.error()));
}

// The analysis after `move` of `colour` from `node`: the child's, when the tree has that move
// analysed with ownership, else the explored one-move line's.
const review::NodeAnalysis* analysis_after_move(const App& app,
                                                game::NodeKey node,
                                                game::Color colour,
                                                game::Vertex move) {
    const game::Game& game = app.doc.game();
    const review::Review& rv = app.doc.review();
    for (const game::NodeKey child : game.entry(node).children()) {
        if (game.entry(child).move() != game::Move{colour, move})
            continue;
        if (const review::NodeAnalysis* a = review::analysis_of(rv.analyses, child);
            a != nullptr && a->ownership)
            return a;
        // The search ends at the first child with this move, even if it has no ownership, and the
        // explored one-move line gets its chance.
        break;
    }
    // Ownership is checked here too, so a non-null answer always carries it and callers may
    // dereference it after a null test alone.
    const review::NodeAnalysis* a = review::line_analysis(rv, node, {move});
    return a != nullptr && a->ownership ? a : nullptr;
}

// How the ownership after the other move differs from the ownership after the node's move, for
// the player of that move (positive: the other move gives them more); none without a move or
// without ownership on either side.
std::optional<review::LossMap> compare_ownership(const App& app,
                                                 game::NodeKey node,
                                                 const review::NodeAnalysis& other) {
    const game::Game& game = app.doc.game();
    const auto mv = game.entry(node).move();
    const review::NodeAnalysis* played = review::analysis_of(app.doc.review().analyses, node);
    if (!mv || played == nullptr || !played->ownership || !other.ownership)
        return std::nullopt;
    // The other move's ownership goes first and the played one's second; swapping them would turn
    // gains into losses. The flag tells whether White made the move, which fixes whose gain counts
    // as positive.
    return review::lossmap::build(*other.ownership, *played->ownership, game.width(), game.height(),
                                  mv->color == game::Color::White, 1.0);
}

std::string move_name(game::Vertex v, std::uint8_t height) {
    return v.point() ? i18n::coordinates::vertex_name_opt(v.point(), height)
                     : i18n::tr("units-pass");
}

// A painted count joins its counter; nothing painted leaves the counter as it was.
void count_into(std::optional<std::size_t>& counter, std::size_t painted) {
    // An empty counter means the layer was not painted. Empty plus 0 stays empty, empty plus 5
    // becomes 5, and a further 3 makes 8.
    if (painted != 0)
        counter = counter.value_or(0) + painted;
}

// The board of a line that stands in for a played move (a Moves panel's best move): where the
// other move would have gained or lost against the move played, with the key naming both.
void paint_replaced_move(App& app,
                         ImDrawList& dl,
                         const game::BoardGeometry& g,
                         const board::LinePreview& preview) {
    const game::Game& game = app.doc.game();
    // The caller must have checked that replaces is set. A node without a move or a parent has
    // nothing to compare and ends the function below.
    const game::NodeKey node = *preview.replaces;
    const auto played = game.entry(node).move();
    const auto parent = game.parent(node);
    if (!played || !parent)
        return;
    // Both moves are compared from the parent, and the other move is given the colour of the
    // played one.
    const review::NodeAnalysis* after =
        analysis_after_move(app, *parent, played->color, preview.first);
    if (after == nullptr) {
        // Nothing shows until the engine has read the position after the other move.
        if (auto sent = review::request_line(app.doc.review(), *parent, {preview.first}); !sent)
            log::debug(LOG_TARGET, "exploring the position after a replaced move failed: " +
                                       moriv::engine::display(sent.error()));
        return;
    }
    const auto values = compare_ownership(app, node, *after);
    if (!values)
        return;
    count_into(app.board_frame.line_counters.influence_points,
               board::maps::paint_map(dl, g, values->deltas, game.width(), preview.first.point(),
                                      played->point()));
    const settings_sync::ThemeChrome chrome = settings_sync::chrome_in_force();
    // The text colour is worked out from the theme's text, the panel and the board colour
    // together, because the key lies over the board.
    const ui::Rgba text =
        board::maps::key_text(ui::from_straight(ImGui::GetColorU32(ImGuiCol_Text)), chrome.panel,
                              ui::from_straight(app.sync.board_style.board));
    board::maps::influence_key(dl, g, move_name(preview.first, game.height()),
                               move_name(played->vertex, game.height()),
                               ui::to_draw(board::maps::key_box(chrome.panel)), ui::to_draw(text));
}

void paint_line_preview(App& app,
                        ImDrawList& dl,
                        const board::BoardPaint& request,
                        const board::LinePreview& preview,
                        const board::ViewOptions& options) {
    const game::Game& game = app.doc.game();
    // The line's board is owned by the preview, so the preview must not be replaced while r is in
    // use.
    const game::Board& line_board = *preview.played.board;
    board::BoardPaint r = request;
    // The line's ownership and dead stones, when the board shows them and the engine has them.
    board::PointOverlay overlay;
    // overlay is declared outside this block because r.overlay points to it until paint_board has
    // run. Without ownership for the line it stays empty and the board is painted without it.
    if (options.ownership || options.death_marks) {
        const review::NodeAnalysis* a = line_analysis(app, preview.from, preview.played.moves);
        if (a != nullptr && a->ownership) {
            board::OverlayWants wants;
            wants.ownership = options.ownership;
            wants.dead_stones = options.death_marks;
            overlay = board::build_overlay(*a, line_board, wants,
                                           settings_sync::analysis_display(app.shell.settings),
                                           r.style, {});
        }
    }
    r.board = &line_board;
    r.numbers = &preview.played.numbered;
    r.numbers_shown = true;
    r.dead_stones = nullptr;
    r.drawings = nullptr;
    r.territory = nullptr;
    r.overlay = overlay.empty() ? nullptr : &overlay;
    // The current move keeps its mark where its stone still stands on the line's board.
    r.last_move.reset();
    if (const auto mv = game.entry(app.doc.current).move(); mv && mv->point()) {
        const game::Point p = *mv->point();
        // The line may have captured the stone, or captured it and put the other colour there.
        // Comparing the stone value as well as the point keeps the marker off a different stone.
        if (line_board.on_board(p) && line_board.at(p) == game::stone_value(mv->color))
            r.last_move = p;
    }
    r.last_move_marker = r.last_move.has_value();
    board::paint_board(dl, r);
    board::LineCounters& counters = app.board_frame.line_counters;
    counters.base_board = true;
    count_into(counters.shaded_points, overlay.cells.size());
    count_into(counters.dead_stones, overlay.crosses.size());
    // A preview that replaces a played move shows the comparison map. Other previews ring the
    // line's first move instead, provided a stone still stands on its point.
    if (preview.replaces) {
        paint_replaced_move(app, dl, r.geometry, preview);
    } else {
        for (const auto& [p, n] : preview.played.numbered) {
            if (n == 1 && line_board.on_board(p) && line_board.at(p) != 0)
                board::ring(dl, r.geometry, p);
        }
    }
    panel_highlights(app, dl, r.geometry, r.style, true);
    paint_regions(app, dl, r.geometry);
    if (access::listening())
        describe_line(preview.played.moves, line_board.height());
}

// A map's pointed line as the board shows it, in the record like a candidate's line.
void describe_map_line(const App& app) {
    if (!access::listening() || !app.graph.preview)
        return;
    const game::Game& g = app.doc.game();
    // The map's path has no colours, so they alternate from the side to play. With Black to play,
    // three steps read Black, White, Black. A step whose play is not 1 is recorded as a pass and
    // still passes the turn.
    game::Color colour = g.to_play(app.doc.current);
    std::vector<game::Move> line;
    for (const panels::graph::PathMove& m : app.graph.preview->line.line) {
        line.push_back(
            {colour, m.play == 1 ? game::Vertex::at(game::Point{m.x, m.y}) : game::Vertex::pass()});
        colour = game::opponent(colour);
    }
    describe_line(line, g.position(app.doc.current)->height());
}

// The line a map's pointer rests on: its position with each standing stone numbered by its
// level, and the first five levels ringed in their colours.
void paint_graph_line(App& app,
                      ImDrawList& dl,
                      const board::BoardPaint& request,
                      const panels::graph::PreviewBoard& line) {
    board::BoardPaint r = request;
    r.board = line.board.get();
    // Built from the standing stones with their level as the number. The list must live until
    // paint_board returns, because r holds a pointer to it.
    std::vector<std::pair<game::Point, std::uint32_t>> numbered;
    for (const panels::graph::LevelStone& stone : line.stones)
        numbered.emplace_back(stone.point, stone.level);
    r.numbers = &numbered;
    r.numbers_shown = true;
    r.dead_stones = nullptr;
    r.drawings = nullptr;
    r.territory = nullptr;
    r.overlay = nullptr;
    r.last_move.reset();
    if (const auto mv = app.doc.game().entry(app.doc.current).move(); mv && mv->point()) {
        const game::Point p = *mv->point();
        if (line.board->on_board(p) && line.board->at(p) == game::stone_value(mv->color))
            r.last_move = p;
    }
    r.last_move_marker = r.last_move.has_value();
    board::paint_board(dl, r);
    // The rings go on after the board, so its stones do not cover them.
    app.board_frame.line_counters.rings =
        panels::graph::paint_level_rings(dl, r.geometry, line.stones);
    describe_map_line(app);
    panel_highlights(app, dl, r.geometry, r.style, true);
    paint_regions(app, dl, r.geometry);
}

}  // namespace

// The view is taken by value, so the caller's copy keeps its layers and the narrowed one is used
// for this board.
board::BoardView effective_view(const App& app, board::BoardView view) {
    if (!score_tool(app)) {
        // The candidate a Candidates panel points at is shown alone, and the next move only
        // when it is that candidate.
        const auto& mark = app.records.candidates.mark;
        if (mark && view.candidates && opinion::hidden(app) == opinion::Hidden::Visible) {
            board::CandidateOverlay& ov = *view.candidates;
            // Candidates are thinned to the pointed one before the next move is tested; a next
            // move elsewhere is dropped, so that it does not stand beside the pointed candidate.
            board::keep_candidate_move(ov.candidates, *mark);
            if (ov.next_move && game::Vertex::at(ov.next_move->point) != *mark)
                ov.next_move.reset();
        }
        return view;
    }
    board::ViewOptions& o = view.options;
    o.next_move = false;
    o.hover_pv = false;
    o.candidates = false;
    o.eval_dots = false;
    o.ownership = false;
    o.policy = false;
    o.death_marks = false;
    o.variation_letters = false;
    o.numbers = board::MoveNumbers::Off;
    // Clearing the options is not enough. build_paint passes the overlay on whenever the view has
    // one, and the candidate layer tests view.candidates, so the data has to go as well.
    view.numbers.clear();
    view.overlay.reset();
    view.candidates.reset();
    view.hints.clear();
    return view;
}

void pointer_step(App& app, const board::BoardView& view, const Pointer& pointer) {
    // The preview, timer and ghost are shared by all board areas. Only the primary board may write
    // them, otherwise a second board without the pointer would clear what the first had set.
    if (!pointer.primary)
        return;
    board::FrameState& st = app.board_frame;
    const game::Game& game = app.doc.game();
    const game::NodeKey current = app.doc.current;
    const std::uint64_t doc = app.doc.document.id;
    const bool may_preview = opinion::hidden(app) == opinion::Hidden::Visible;
    const bool hover_pv = app.active_board.hover_pv || view.options.hover_pv;
    const double now = ImGui::GetTime();
    if (pointer.candidate) {
        const double wait = board::hover_wait(st.timer, pointer.candidate, now);
        const review::ClassifiedCandidate* found = nullptr;
        // Looked up again in this view because the pointer carries only the move. Requiring a
        // non-empty pv also keeps pv.size() - 1 below from wrapping.
        if (view.candidates) {
            for (const review::ClassifiedCandidate& c : view.candidates->candidates) {
                if (c.mv == *pointer.candidate && !c.pv.empty())
                    found = &c;
            }
        }
        // While the hover delay runs, a wake is scheduled for its remainder. Without it a pointer
        // at rest would cause no frame in which the preview could appear.
        if (wait > 0.0) {
            wake_in(app, wait);
            st.preview.reset();
        } else if (found && may_preview && hover_pv) {
            board::set_preview(st.preview, game, doc, app.doc.change_counter, current, current,
                               *found, found->pv.size() - 1, app.active_board.hover_pv);
        } else {
            st.preview.reset();
        }
    } else {
        // Forgetting the candidate makes the delay start afresh when the pointer comes back to it.
        st.timer.candidate.reset();
        bool kept = false;
        if (const auto& best = app.records.moves.hover_best;
            best && may_preview && game.is_live(best->first)) {
            // The panel's best move is an alternative to the move of its node, so the line is
            // looked up in the parent's analysis and starts from the parent's position. A root
            // node has no parent and gives no preview.
            if (const auto parent = game.parent(best->first)) {
                const review::Review& rv = app.doc.review();
                if (const review::NodeAnalysis* a = review::analysis_of(rv.analyses, *parent)) {
                    for (const review::ClassifiedCandidate& c : review::classified_candidates(
                             *a, game.to_play(*parent), rv.config.classes)) {
                        if (c.mv != best->second || c.pv.empty())
                            continue;
                        board::set_preview(st.preview, game, doc, app.doc.change_counter, current,
                                           *parent, c, 0, true);
                        st.preview->source = board::PreviewSource::PanelMove;
                        // Set after set_preview has filled the preview. This is what sends
                        // paint_line_preview to the comparison map instead of the first-move ring.
                        st.preview->replaces = best->first;
                        kept = true;
                        break;
                    }
                }
            }
        }
        // Reached with kept false when no best move is pointed at or no line was found for it; an
        // earlier preview must not linger then.
        if (!kept)
            st.preview.reset();
    }
    st.ghost.reset();
    if (pointer.point) {
        const auto stone =
            board::tool_stone(app.board_input.tool, game.to_play(current), pointer.shift);
        // The ghost needs a tool that places stones and an empty point in the view's position. It
        // is reset above on each call, so it never outlasts the pointer's stay on a point.
        if (stone && view.position->at(*pointer.point) == 0)
            st.ghost = board::GhostStone{*pointer.point, stone->first, stone->second};
    }
}

namespace {

// What the steps of one board's paint share: the document's node, the tool, and the request as
// this frame paints it (its own board while a Move drag lifts stones, its drawings, the count).
struct BoardPass {
    BoardPass(App& a,
              ImDrawList& d,
              const board::BoardView& v,
              const board::BoardPaint& request,
              const Pointer& p)
        : app(a),
          dl(d),
          view(v),
          pointer(p),
          game(a.doc.game()),
          current(a.doc.current),
          doc(a.doc.document.id),
          scoring(score_tool(a)),
          g(request.geometry),
          r(request) {}

    // The request may point at the lifted board held here.
    BoardPass(const BoardPass&) = delete;
    BoardPass& operator=(const BoardPass&) = delete;

    App& app;
    ImDrawList& dl;
    const board::BoardView& view;
    const Pointer& pointer;
    const game::Game& game;
    game::NodeKey current;
    std::uint64_t doc = 0;
    bool scoring = false;
    // Refers to the caller's request and not to the copy in r, so the request, like the view and
    // pointer, must outlive the pass.
    const game::BoardGeometry& g;
    board::BoardPaint r;
    std::optional<game::Board> lifted;
    bool dragging = false;
    std::size_t fresh_from = 0;
    std::vector<game::Drawing> drawings;
    std::optional<Count> count;
    // Stands in when the view has no candidates, so that CandidateLayer::shown can point to a list
    // in either case.
    const std::vector<review::ClassifiedCandidate> no_candidates;
};

// Hover state that outlived what it was about.
void forget_stale_hover(App& app, const Pointer& pointer, int frame) {
    board::FrameState& st = app.board_frame;
    // A notice put away stays away only while its node is shown.
    if (st.dismissed_notice &&
        *st.dismissed_notice != std::pair{app.doc.document.id, app.doc.current})
        st.dismissed_notice.reset();
    // No board set the Count tool's text this frame: the pointer left the boards.
    if (pointer.primary && !pointer.inside && st.hover_text_frame != frame)
        app.count.hover_text.reset();
}

// The board: the lifted stones of a Move drag leave their points.
void lift_dragged_stones(BoardPass& p) {
    const auto& drag = p.app.board_input.move_drag;
    p.dragging = drag && drag->node == p.current && drag->document == p.doc;
    if (!p.dragging)
        return;
    std::vector<std::array<std::uint8_t, 3>> points;
    for (const move_tool::LiftedStone& s : drag->stones)
        points.push_back({s.x, s.y, s.colour});
    p.lifted = board_frame::board_with_points(*p.view.position, points);
    // From here on the steps read the lifted board through r.board, among them the marks, the
    // erase cross and the carried ghosts; view.position still holds the stones at their old
    // points.
    p.r.board = &*p.lifted;
}

void take_drawings_and_count(BoardPass& p) {
    // With the Count tool the list stays empty, and the null pointer below keeps the view's own
    // drawings out of the request as well.
    if (!p.scoring)
        p.drawings = shown_drawings(p.app, p.view.drawings, p.fresh_from);
    p.r.drawings = p.drawings.empty() ? nullptr : &p.drawings;
    p.count = count_of(p.app);
    if (p.count)
        p.r.territory = &p.count->territory;
}

// A line pointed at in a panel or on the map shows in place of the position; true when one did.
bool paint_line_instead(BoardPass& p) {
    const board::FrameState& st = p.app.board_frame;
    const board::ViewOptions& options = p.view.options;
    // Ownership is asked for before the test of whether this board shows the preview, and only
    // when an option needs it. A preview from another document or without moves asks for nothing.
    if (st.preview && !p.scoring && (options.ownership || options.death_marks) &&
        st.preview->document == p.doc && !st.preview->played.moves.empty())
        want_line_ownership(p.app, *st.preview);
    // A preview set by pointer_step comes before a map's line when both exist. Returning true
    // tells paint that the board is complete.
    if (st.preview && !p.scoring &&
        board::preview_applies(*st.preview, p.doc, p.current, options.hover_pv, p.pointer.inside)) {
        paint_line_preview(p.app, p.dl, p.r, *st.preview, options);
        return true;
    }
    if (!p.scoring) {
        if (const auto line = panels::graph::preview_board(p.app)) {
            paint_graph_line(p.app, p.dl, p.r, *line);
            return true;
        }
    }
    return false;
}

// What the candidate layer leaves for the marks over it: the points its letters took, and
// where its markers stand, which a ghost stone or a guess mark rings instead of covering.
struct CandidateLayer {
    std::vector<game::Point> lettered;
    // Points into the view or at the pass's empty list, so a layer must not be kept after either
    // is gone.
    const std::vector<review::ClassifiedCandidate>* shown = nullptr;
    std::optional<game::Point> next_at;
    std::uint32_t low_visits = 0;
    std::vector<game::Point> marked;
    std::optional<board::GhostStone> ghost;
    bool ghost_on_marker = false;
};

// The candidate layer, with halos on the candidates whose visits grow.
CandidateLayer paint_candidate_layer(BoardPass& p, std::uint64_t area) {
    const board::BoardView& view = p.view;
    CandidateLayer layer;
    layer.shown = view.candidates ? &view.candidates->candidates : &p.no_candidates;
    layer.low_visits =
        view.candidates ? view.candidates->low_visits : p.app.shell.settings.analysis.low_visits;
    if (view.candidates) {
        // Copied because the view is const and the rings belong to this area alone; another area
        // showing the same view gets its own.
        board::CandidateOverlay ov = *view.candidates;
        ov.rings = halo_rings(p.app, area, p.g, ov.candidates);
        if (ov.next_move)
            layer.next_at = ov.next_move->point;
        layer.lettered = board::loss_markers(p.dl, p.r, ov);
    }
    layer.marked = board::mark_points(p.game, p.current);
    layer.ghost = !p.scoring ? p.app.board_frame.ghost : std::nullopt;
    // Asked once here and used twice in paint: a ghost on a marker is drawn early as a ring, and
    // any other ghost later as a stone. Exactly one of the two is drawn for a ghost.
    layer.ghost_on_marker =
        layer.ghost && board::marker_at(*layer.shown, layer.next_at, layer.marked, layer.low_visits,
                                        layer.ghost->point);
    return layer;
}

// The node's marks and the panels' highlights, or with the Count tool the group a click would
// change; returns the Count tool's text for the pointed point.
std::optional<std::string> paint_node_marks(BoardPass& p) {
    if (!p.scoring) {
        board::node_marks(p.dl, p.g, p.r.style, *p.r.board,
                          game::node_markup(p.game.entry(p.current)));
        panel_highlights(p.app, p.dl, p.g, p.r.style, true);
    } else if (p.count && p.pointer.inside) {
        return count_hover(p.app, p.dl, p.g, *p.r.board, *p.count, p.pointer);
    }
    return std::nullopt;
}

// The drawings: those of earlier nodes kept in full, the current node's fresh ones fainter.
void paint_node_drawings(const BoardPass& p) {
    if (p.drawings.empty())
        return;
    // The split comes from shown_drawings: what the view holds lies before it, and a drawing still
    // being made lies after it. With 3 in the view and one in the making, the first 3 are painted
    // at 1.0 and the fourth at 0.6.
    const auto fresh_from = static_cast<std::ptrdiff_t>(p.fresh_from);
    const std::vector<game::Drawing> kept(p.drawings.begin(), p.drawings.begin() + fresh_from);
    const std::vector<game::Drawing> fresh(p.drawings.begin() + fresh_from, p.drawings.end());
    board::drawings(p.dl, p.g, kept, 1.0F);
    board::drawings(p.dl, p.g, fresh, 0.6F);
}

// What the pointer would place: the mark of the tool in hand, the guesses, the ghost stone.
void paint_pointer_marks(const BoardPass& p, const CandidateLayer& layer) {
    const game::Board& board = *p.r.board;
    if (!p.scoring && p.pointer.point) {
        if (const auto preview = mark_preview(p.app, *p.pointer.point))
            board::mark(p.dl, p.g, p.r.style, board, *preview, 0.55F);
    }
    // The guesses get the same marker data as the ghost test, so both judge alike which points
    // already carry a marker.
    if (!p.scoring)
        board::paint_guess_marks(p.dl, p.g, board::guess_marks_of(p.app.commands.guess),
                                 *layer.shown, layer.next_at, layer.marked, layer.low_visits);
    if (layer.ghost && !layer.ghost_on_marker)
        board::paint_ghost_stone(p.dl, p.g, p.r.style, layer.ghost->point, layer.ghost->colour,
                                 layer.ghost->setup);
}

// The erase cross over the stone a click would take away.
void paint_erase_cross(const BoardPass& p) {
    const game::Board& board = *p.r.board;
    const std::optional<game::Point> at = p.pointer.point;
    if (!std::holds_alternative<board::tool::Erase>(p.app.board_input.tool) || !at ||
        board.at(*at) == 0)
        return;
    const float s = p.g.cell;
    // The half-length is 0.24 of a cell: at a cell of 40 the arms reach 9.6 from the centre and
    // the line is 2.4 wide. At a cell of 20 the width would be 1.2, and the floor of 1.5 applies.
    const float h = 0.5F * 0.48F * s;
    const ImVec2 c = board::point_center(p.g, *at);
    const bool black = board.at(*at) == game::stone_value(game::Color::Black);
    // The cross takes the colour opposite to the stone's, so it shows on either.
    const ImU32 col = black ? p.r.style.white_stone : p.r.style.black_stone;
    const float w = std::max(0.06F * s, 1.5F);
    p.dl.AddLine(ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), col, w);
    p.dl.AddLine(ImVec2(c.x - h, c.y + h), ImVec2(c.x + h, c.y - h), col, w);
}

// The stones a Move drag carries, as ghosts where they would land.
void paint_carried_stones(const BoardPass& p) {
    if (!p.dragging)
        return;
    const auto& drag = p.app.board_input.move_drag;
    for (const move_tool::LiftedStone& s : drag->stones) {
        // The clamp comes before the narrowing to a byte: x 2 moved by -3 gives 0. A sum beyond
        // the far edge is kept as it is, fails on_board below and is not drawn.
        const auto x = static_cast<std::uint8_t>(std::clamp(s.x + drag->dx, 0, 255));
        const auto y = static_cast<std::uint8_t>(std::clamp(s.y + drag->dy, 0, 255));
        const auto colour = game::color_of_stone(s.colour);
        if (colour && p.r.board->on_board({x, y}))
            board::paint_ghost_stone(p.dl, p.g, p.r.style, {x, y}, *colour, false);
    }
}

void paint_pass_notice(const BoardPass& p) {
    if (p.scoring)
        return;
    const auto notice = board::pass_notice(p.game, p.current, p.doc, p.app.board_frame);
    if (!notice)
        return;
    // pointer_cursor and notice_click compute the label from the same text and geometry, so the
    // area that reacts matches the one painted here. A change to the layout must reach all three.
    const board::TextLabel label = board::text_label(p.g, *notice);
    board::board_notice(p.dl, p.r.style, false, label);
    if (access::listening())
        access::add(access::Role::Text, i18n::tr("board-notice"), *notice,
                    access::Bounds{label.min.x, label.min.y, label.max.x - label.min.x,
                                   label.max.y - label.min.y});
}

}  // namespace

void paint(App& app,
           ImDrawList& dl,
           std::uint64_t area,
           const board::BoardView& view,
           const board::BoardPaint& request,
           const Pointer& pointer) {
    const int frame = ImGui::GetFrameCount();
    forget_stale_hover(app, pointer, frame);
    // A peek at a live node other than the current one takes the whole board and skips every layer
    // below. The Count tool rules it out, so its hover text is still updated at the end.
    if (const auto peek = peek_node(app);
        peek && *peek != app.doc.current && !score_tool(app) && app.doc.game().is_live(*peek)) {
        paint_peek(app, dl, view, request, *peek);
        return;
    }

    BoardPass p(app, dl, view, request, pointer);
    // Lifting must come before paint_board, or the dragged stones would appear both at their old
    // points and as ghosts.
    lift_dragged_stones(p);
    take_drawings_and_count(p);
    if (paint_line_instead(p))
        return;

    board::paint_board(dl, p.r);
    const CandidateLayer layer = paint_candidate_layer(p, area);
    // Drawn right after the candidate layer, so the node's marks, letters and drawings that follow
    // lie over the ring.
    if (layer.ghost && layer.ghost_on_marker)
        board::paint_stone_ring(dl, p.g, p.r.style, layer.ghost->point, layer.ghost->colour,
                                layer.ghost->setup);
    std::optional<std::string> hover_text = paint_node_marks(p);
    // The points where the candidate layer has already put letters are passed on, so the variation
    // letters can take account of them.
    if (view.options.variation_letters)
        board::variation_letters(dl, p.g, p.r.style, view.hints, layer.lettered);
    paint_node_drawings(p);
    paint_pointer_marks(p, layer);
    paint_erase_cross(p);
    paint_carried_stones(p);
    paint_pass_notice(p);
    if (!p.scoring)
        paint_regions(app, dl, p.g);
    if (pointer.inside) {
        // Stamped even when there is no text, because the stamp tells the other boards that the
        // pointer is on one of them. The assignment then also clears a text that no longer
        // applies.
        app.board_frame.hover_text_frame = frame;
        if (app.count.hover_text != hover_text)
            app.count.hover_text = std::move(hover_text);
    }
}

namespace {

ImGuiMouseCursor grip_cursor(const board::Grip& grip) {
    // Tested before the sides, since a grip on the whole drawing has no resize direction.
    if (grip == board::GRIP_MOVE)
        return ImGuiMouseCursor_Hand;
    const bool x = grip[0] || grip[1];
    const bool y = grip[2] || grip[3];
    // Entries 0 and 1 are the horizontal sides, 2 and 3 the vertical ones. Sides 0 and 2 together,
    // or 1 and 3, give one diagonal cursor; 0 with 3, or 1 with 2, gives the other.
    if (x && y)
        return (grip[0] && grip[2]) || (grip[1] && grip[3]) ? ImGuiMouseCursor_ResizeNWSE
                                                            : ImGuiMouseCursor_ResizeNESW;
    return x ? ImGuiMouseCursor_ResizeEW : ImGuiMouseCursor_ResizeNS;
}

}  // namespace

void pointer_cursor(const App& app, const game::BoardGeometry& geometry, ImVec2 pointer) {
    const board::Tool& tool = app.board_input.tool;
    if (!std::holds_alternative<board::tool::Score>(tool)) {
        // The notice is tested before any tool, so the hand shows over it whichever tool other
        // than Count is held.
        if (const auto notice = board::pass_notice(app.doc.game(), app.doc.current,
                                                   app.doc.document.id, app.board_frame)) {
            const board::TextLabel label = board::text_label(geometry, *notice);
            if (pointer.x >= label.min.x && pointer.x <= label.max.x && pointer.y >= label.min.y &&
                pointer.y <= label.max.y) {
                ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
                return;
            }
        }
    }
    const game::Vec2 at{pointer.x, pointer.y};
    const game::Game& game = app.doc.game();
    if (std::holds_alternative<board::tool::Region>(tool)) {
        // The pointer may be off the board, which leaves p empty and the cursor unchanged. Region
        // bounds are inclusive on all four sides.
        const auto p = game::geometry::point_at(geometry, at);
        for (const game::Region& r : game.analysis_regions()) {
            if (p && p->x >= r.x0 && p->x <= r.x1 && p->y >= r.y0 && p->y <= r.y1) {
                ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
                return;
            }
        }
        return;
    }
    const std::vector<game::Drawing> drawings = game::drawing_of(game.entry(app.doc.current));
    if (std::holds_alternative<board::tool::Move>(tool)) {
        // The hit test takes the font as well as the geometry, since the extent of a text depends
        // on both.
        if (board_input::text_drawing_at(drawings, ImGui::GetFont(), geometry, at))
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        return;
    }
    const auto* draw = std::get_if<board::tool::Draw>(&tool);
    if (draw == nullptr)
        return;
    if (draw->kind == board::DrawingKind::Text) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
        return;
    }
    if (draw->kind != board::DrawingKind::Rect && draw->kind != board::DrawingKind::Shade)
        return;
    // During a reshape the cursor follows the grip being held, and what lies under the pointer is
    // not looked up again, so it stays put when the pointer runs ahead of the edge.
    if (const auto& g = app.board_input.gesture; g && g->held) {
        ImGui::SetMouseCursor(grip_cursor(g->grip));
        return;
    }
    // drawing_at works in board coordinates, unlike the text test above, so the pointer is
    // converted first.
    const game::Vec2 b = game::geometry::from_screen(geometry, at);
    if (const auto held = board_input::drawing_at(drawings, {b.x, b.y}, draw->kind))
        ImGui::SetMouseCursor(grip_cursor(held->grip));
}

// Answers true when the click landed on the notice and was used up by putting it away.
bool notice_click(App& app, const game::BoardGeometry& geometry, ImVec2 pointer) {
    if (std::holds_alternative<board::tool::Score>(app.board_input.tool))
        return false;
    const auto notice =
        board::pass_notice(app.doc.game(), app.doc.current, app.doc.document.id, app.board_frame);
    if (!notice)
        return false;
    const board::TextLabel label = board::text_label(geometry, *notice);
    if (pointer.x < label.min.x || pointer.x > label.max.x || pointer.y < label.min.y ||
        pointer.y > label.max.y)
        return false;
    // Stored with both document and node. forget_stale_hover drops the pair once another node is
    // shown, so the notice can appear again on returning to this one.
    app.board_frame.dismissed_notice = std::pair{app.doc.document.id, app.doc.current};
    return true;
}

}  // namespace moriv::app::board_frame
