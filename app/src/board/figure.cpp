#include "board/figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <imgui.h>

#include "moriv/base/assert.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/findings.h"

#include "board/layers.h"
#include "board/marks.h"
#include "board/paint.h"
#include "fonts/fonts.h"
#include "ui/access.h"

namespace moriv::app::board {
namespace {
constexpr float CAPTION_GAP = 2.0F;

// The ownership, policy and dead-stone lists of the node's analysis that the figure asks for.
// A stone is dead here when its owner's value is below -DEAD_STONE_MARGIN, without the board
// area's memory of the last frame or its floor of visits: a figure is painted once, as it
// stands.
std::optional<PointOverlay> figure_overlay(const BoardWidget& w,
                                           const game::Board& position,
                                           const FigureStyle& style) {
    if (!w.ownership && !w.policy && !w.death_marks)
        return std::nullopt;
    const review::NodeAnalysis* a = review::analysis_of(w.analyses, w.node);
    if (a == nullptr)
        return std::nullopt;
    OverlayWants wants;
    wants.ownership = w.ownership;
    wants.policy = w.policy;
    PointOverlay out = build_overlay(*a, position, wants, style.analysis, style.board, {});
    if (w.death_marks && a->ownership) {
        const std::vector<float>& values = *a->ownership;
        for (std::uint8_t y = 0; y < position.height(); ++y) {
            for (std::uint8_t x = 0; x < position.width(); ++x) {
                const game::Point p{x, y};
                const auto stone = game::color_of_stone(position.at(p));
                const std::size_t i = static_cast<std::size_t>(y) * position.width() + x;
                if (!stone || i >= values.size() || !std::isfinite(values[i]))
                    continue;
                const float v = *stone == game::Color::Black ? values[i] : -values[i];
                if (v < -DEAD_STONE_MARGIN)
                    out.crosses.push_back(p);
            }
        }
    }
    return out;
}

// The record's next move, marked when it is a play at a point that the focus move (if any)
// plays too.
std::optional<NextMove> figure_next_move(const BoardWidget& w) {
    if (!w.next_move)
        return std::nullopt;
    const auto child = w.game.first_child(w.node);
    if (!child)
        return std::nullopt;
    const auto mv = w.game.entry(*child).move();
    if (!mv || !mv->point())
        return std::nullopt;
    if (w.focus_move && w.focus_move->point() != mv->point())
        return std::nullopt;
    return NextMove{*mv->point(), mv->color};
}

// The figure's candidates as its markers are drawn: every candidate of the node (or only the
// focus move's), faded and thinned as the look says, with the next move.
CandidateOverlay candidate_markers(const BoardWidget& w, const FigureStyle& style) {
    CandidateOverlay markers;
    if (w.candidates) {
        if (const review::NodeAnalysis* a = review::analysis_of(w.analyses, w.node))
            markers.candidates =
                review::classified_candidates(*a, w.game.to_play(w.node), style.classes);
    }
    if (w.focus_move)
        keep_candidate_move(markers.candidates, *w.focus_move);
    for (const review::ClassifiedCandidate& c : markers.candidates)
        markers.visit_sum += c.visits;
    markers.low_visits = style.analysis.low_visits;
    markers.min_opacity = static_cast<float>(std::min<std::uint32_t>(
                              style.analysis.candidate_min_opacity_percent, 100)) /
                          100.0F;
    markers.text = style.analysis.candidate_text;
    markers.next_move = figure_next_move(w);
    return markers;
}

}  // namespace

std::optional<game::BoardGeometry> paint_board_widget(
    ImDrawList& dl, ImVec2 min, ImVec2 max, const BoardWidget& w, const FigureStyle& style) {
    const game::Game& game = w.game;
    ViewOptions fit;
    fit.coordinates = w.coordinates;
    const auto geometry = fit_board(min, max, game.width(), game.height(), fit);
    if (!geometry)
        return std::nullopt;
    const game::BoardGeometry& g = *geometry;
    const std::shared_ptr<const game::Board> own = game.position(w.node);
    const game::Board* position = w.board != nullptr ? w.board : own.get();
    MORIV_ASSERT(position->width() == game.width() && position->height() == game.height() &&
                 "a board shown in place of the position has the game's size");
    const std::optional<PointOverlay> overlay = figure_overlay(w, *position, style);

    BoardPaint req;
    req.geometry = g;
    req.board = position;
    req.style = style.board;
    req.coordinates = w.coordinates;
    const game::Node& entry = game.entry(w.node);
    if (const auto mv = entry.move())
        req.last_move = mv->point();
    req.last_move_number = entry.move_number();
    std::vector<std::pair<game::Point, std::uint32_t>> numbered;
    if (w.numbers) {
        numbered = move_numbers(game, w.node, *position, *w.numbers);
        req.numbers = &numbered;
        req.numbers_shown = *w.numbers > 0;
    }
    req.dead_stones = w.dead_stones.empty() ? nullptr : &w.dead_stones;
    req.drawings = w.drawings.empty() ? nullptr : &w.drawings;
    req.territory = w.territory;
    req.overlay = overlay && !overlay->empty() ? &*overlay : nullptr;
    paint_board(dl, req);

    if (!w.moves.empty() && w.move_count > 0) {
        const PlayedOut line = position_after_moves(game, w.node, w.moves, w.move_count);
        BaseBoard content;
        content.board = &line.board;
        content.number_style = 1;
        for (const NumberedMove& m : line.numbered)
            content.numbers.emplace_back(game::Point{m.column, m.row}, m.number);
        paint_base_board(dl, g, style.board, 1.0F, w.coordinates, content);
        const auto first = std::find_if(line.numbered.begin(), line.numbered.end(),
                                        [](const NumberedMove& m) { return m.number == 1; });
        if (first != line.numbered.end())
            ring(dl, g, game::Point{first->column, first->row});
        return geometry;
    }

    CandidateOverlay markers = candidate_markers(w, style);
    markers.eval_dots = w.eval_dots;
    markers.variation_letters = w.variation_letters;
    if (w.eval_dots)
        markers.loss_dots = loss_dots(game, w.node, *position, w.analyses, style.classes);
    markers.marked = mark_points(game, w.node);
    std::vector<NextMoveHint> hints;
    if (w.variation_letters)
        hints = next_move_hints(game, w.node, *position);
    markers.hints = hints;
    const std::vector<game::Point> lettered = loss_markers(dl, req, markers);
    node_marks(dl, g, style.board, *position, game::node_markup(entry));
    if (w.variation_letters)
        variation_letters(dl, g, style.board, hints, lettered);
    drawings(dl, g, w.drawings, 1.0F);
    return geometry;
}

PlayedOut position_after_moves(const game::Game& game,
                               game::NodeKey node,
                               std::span<const FigureMove> moves,
                               std::size_t count) {
    PlayedOut out{*game.position(node), {}};
    game::Color mover = game.to_play(node);
    // A figure's line is short and shown once: repeated positions are not looked for.
    const game::PositionHashes no_history;
    const std::size_t n = std::min(count, moves.size());
    for (std::size_t i = 0; i < n; ++i) {
        const FigureMove& m = moves[i];
        if ((m.flags & 1U) != 0) {
            auto played = game::board::play(out.board, mover, game::Point{m.column, m.row},
                                            game.rules(), no_history);
            if (!played)
                break;
            out.board = std::move(*played);
            out.numbered.push_back({m.column, m.row, static_cast<std::uint32_t>(i + 1)});
        }
        mover = game::opponent(mover);
    }
    return out;
}

void figure_caption(std::string_view caption) {
    // The gap is measured from the figure drawn last, not from the toolkit's item spacing.
    const float figure_bottom = ImGui::GetItemRectMax().y;
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, figure_bottom + CAPTION_GAP));
    // In italics where the atlas has the face (upright otherwise), in the weak colour.
    ImFont* slanted = fonts::italic(ImGui::GetIO());
    if (slanted != nullptr)
        ImGui::PushFont(slanted);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextUnformatted(caption.data(), caption.data() + caption.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    if (slanted != nullptr)
        ImGui::PopFont();
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        access::add(access::Role::Text, caption, {},
                    access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
}

std::optional<review::ClassifiedCandidate> figure_candidate_at(const BoardWidget& w,
                                                               const FigureStyle& style,
                                                               game::Point p) {
    const CandidateOverlay markers = candidate_markers(w, style);
    if (const review::ClassifiedCandidate* c = previewed_candidate(markers, p, w.next_move))
        return *c;
    return std::nullopt;
}

}  // namespace moriv::app::board
