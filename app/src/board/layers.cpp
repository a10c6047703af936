/*
 * Turns a game node, its analysis and the view options into the lists a board is drawn from.
 * build_view gathers them: first the layers that need only the record, then, when analysis is
 * given, the overlay, the candidates and the loss dots. With a slot the overlay comes from
 * OverlayCache, which holds one entry per board area and rebuilds it when its inputs change;
 * without one it is built afresh. Values per point are indexed row by row as y * width + x. Loss
 * dots and move numbers are found by walking from the node up through its parents.
 */
#include "board/layers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "moriv/game/node_properties.h"

namespace moriv::app::board {
namespace {

bool same_point(const std::vector<game::Point>& points, game::Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// The move of the node's first child, when it has one that holds a move.
std::optional<game::Move> next_record_move(const game::Game& game, game::NodeKey node) {
    const auto child = game.first_child(node);
    if (!child)
        return std::nullopt;
    return game.entry(*child).move();
}

// The shade at an alpha; alpha 0 is fully transparent (the point is still listed).
ImU32 shade(ImU32 base, int alpha) {
    return alpha <= 0 ? 0 : colour::with_alpha(base, alpha);
}

}  // namespace

// Holds the four settings ownership_shading reads, so that the cache can compare them. A further
// setting used there must be added here too, or a cached overlay would keep its old look.
ShadeLook shade_look(const AnalysisDisplay& display, const BoardStyle& style) {
    return ShadeLook{display.ownership_threshold, display.ownership_max_alpha, style.black_owner,
                     style.white_owner};
}

// Only the policy layer waits for the opinion to be visible; ownership and death marks follow
// their own switches.
OverlayWants overlay_wants(const ViewOptions& view, bool opinion_visible) {
    return OverlayWants{view.ownership, view.policy && opinion_visible, view.death_marks};
}

// The sign of a value picks the colour, Black's above zero, and its size the alpha: -0.5 with a
// maximum alpha of 200 gives White's shade at alpha 100.
std::vector<ShadedPoint> ownership_shading(const std::vector<float>& values,
                                           std::uint8_t width,
                                           std::uint8_t height,
                                           const AnalysisDisplay& display,
                                           const BoardStyle& style) {
    std::vector<ShadedPoint> out;
    // The smallest positive normal float as lower limit drops points at exactly 0 even when the
    // threshold is 0; they would otherwise be shaded as White's.
    const float floor = std::max(display.ownership_threshold, std::numeric_limits<float>::min());
    for (std::uint8_t y = 0; y < height; ++y) {
        for (std::uint8_t x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            // A list shorter than the board leaves the remaining points unshaded.
            if (i >= values.size() || !std::isfinite(values[i]))
                continue;
            const float v = values[i];
            const float a = std::min(std::fabs(v), 1.0F);
            if (a < floor)
                continue;
            const ImU32 base = v > 0 ? style.black_owner : style.white_owner;
            const long alpha = std::clamp(
                std::lround(a * static_cast<float>(display.ownership_max_alpha)), 0L, 255L);
            out.push_back({game::Point{x, y}, shade(base, static_cast<int>(alpha))});
        }
    }
    return out;
}

// The three parts are independent: each is made only when it is wanted and its data is there.
// Crosses are worked out from ownership even when the shading itself is switched off.
PointOverlay build_overlay(const review::NodeAnalysis& analysis,
                           const game::Board& position,
                           OverlayWants wants,
                           const AnalysisDisplay& display,
                           const BoardStyle& style,
                           const std::vector<game::Point>& remembered_dead) {
    PointOverlay out;
    const std::uint8_t w = position.width();
    const std::uint8_t h = position.height();
    if (analysis.ownership && wants.ownership)
        out.cells = ownership_shading(*analysis.ownership, w, h, display, style);
    if (analysis.ownership && analysis.root && wants.dead_stones &&
        analysis.root->visits >= DEAD_STONE_VISITS) {
        const std::vector<float>& values = *analysis.ownership;
        for (std::uint8_t y = 0; y < h; ++y) {
            for (std::uint8_t x = 0; x < w; ++x) {
                const game::Point p{x, y};
                const auto stone = game::color_of_stone(position.at(p));
                if (!stone)
                    continue;
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (i >= values.size() || !std::isfinite(values[i]))
                    continue;
                // Turns the value to the view of the stone's owner, so that negative means the
                // point leans to the other side: a white stone at 0.9 gets -0.9.
                const float v = *stone == game::Color::Black ? values[i] : -values[i];
                // A stone crossed in the previous overlay is judged by its own limit. With
                // DEAD_STONE_KEEP below DEAD_STONE_MARGIN, a cross does not flicker while the
                // value hovers around the margin.
                const float threshold =
                    same_point(remembered_dead, p) ? -DEAD_STONE_KEEP : -DEAD_STONE_MARGIN;
                if (v < threshold)
                    out.crosses.push_back(p);
            }
        }
    }
    if (wants.policy && analysis.policy) {
        const std::vector<float>& values = *analysis.policy;
        // Entries past the last board point are ignored, and a short list is read only to its end.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(w) * h, values.size());
        // The maximum is taken over all finite weights before any point is listed, so it does not
        // depend on POLICY_FLOOR.
        for (std::size_t i = 0; i < n; ++i) {
            if (std::isfinite(values[i]))
                out.max_weight = std::max(out.max_weight, values[i]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (std::isfinite(values[i]) && values[i] >= POLICY_FLOOR) {
                // Undoes the row-by-row index: on a board 19 wide, index 40 is x 2, y 2.
                out.weights.push_back({game::Point{static_cast<std::uint8_t>(i % w),
                                                   static_cast<std::uint8_t>(i / w)},
                                       values[i]});
            }
        }
    }
    return out;
}

// The result points into the cache's entry, and a later call for the same area can replace that
// entry; build_view copies the overlay at once. Null means there is nothing to draw.
const PointOverlay* OverlayCache::overlay_for(std::uint64_t area,
                                              const game::Game& game,
                                              game::NodeKey node,
                                              const AnalysisInput& analysis,
                                              OverlayWants wants,
                                              const AnalysisDisplay& display,
                                              const BoardStyle& style) {
    // The area's entry stays as it is, so its crosses are still there to be remembered when a
    // layer is switched on again.
    if (!wants.any())
        return nullptr;
    auto found = entries_.find(area);
    const ShadeLook look = shade_look(display, style);
    // New analysis results are noticed only through the generation; if they changed without a new
    // generation, the old overlay would go on being shown.
    const bool current =
        found != entries_.end() && found->second.node == node && found->second.wants == wants &&
        found->second.generation == analysis.generation && found->second.look == look;
    if (!current) {
        // The old crosses must be read before insert_or_assign overwrites the entry. They count
        // only for the same node, since another node has a different position.
        std::vector<game::Point> remembered;
        if (found != entries_.end() && found->second.node == node)
            remembered = found->second.overlay.crosses;
        AreaOverlay entry;
        entry.node = node;
        entry.generation = analysis.generation;
        entry.wants = wants;
        entry.look = look;
        // A node without analysis still gets an entry with an empty overlay, which answers later
        // calls until one of the compared inputs changes.
        if (const review::NodeAnalysis* a = review::analysis_of(analysis.analyses, node))
            entry.overlay =
                build_overlay(*a, *game.position(node), wants, display, style, remembered);
        found = entries_.insert_or_assign(area, std::move(entry)).first;
    }
    return found->second.overlay.empty() ? nullptr : &found->second.overlay;
}

// Keeps the order of the list, and that order decides which candidates fill the limited places.
std::vector<review::ClassifiedCandidate> filter_candidates(
    std::vector<review::ClassifiedCandidate> list,
    std::uint64_t visits_total,
    const AnalysisDisplay& display,
    std::optional<game::Vertex> next_move) {
    std::vector<review::ClassifiedCandidate> out;
    std::uint32_t passed = 0;
    for (review::ClassifiedCandidate& c : list) {
        bool keep = false;
        // The minimum is a percentage of all visits, compared in whole numbers: with 1000 visits
        // and a minimum of 2, 20 visits pass (2000 >= 2000) and 19 do not.
        const bool enough_visits = static_cast<std::uint64_t>(c.visits) * 100 >=
                                   visits_total * display.candidate_min_visits;
        const bool small_loss = !display.candidate_threshold ||
                                c.loss <= static_cast<double>(*display.candidate_threshold);
        if (enough_visits && small_loss) {
            // A count of 0 means no limit. Candidates that fail the visit or loss test use up no
            // place.
            if (display.candidate_count == 0 || passed < display.candidate_count) {
                ++passed;
                keep = true;
            }
        }
        // The move played next in the record stays listed even when it fails the tests or comes
        // after the last place, so the list can be one longer than the count.
        if (!keep && next_move && c.mv == *next_move)
            keep = true;
        if (keep)
            out.push_back(std::move(c));
    }
    return out;
}

void keep_candidate_move(std::vector<review::ClassifiedCandidate>& candidates, game::Vertex move) {
    std::erase_if(candidates, [&](const review::ClassifiedCandidate& c) { return c.mv != move; });
}

NodeCandidates node_candidates(const game::Game& game,
                               game::NodeKey node,
                               const AnalysisInput& analysis,
                               const ViewOptions& view,
                               const AnalysisDisplay& display) {
    NodeCandidates out;
    if (!view.candidates || !analysis.opinion_visible)
        return out;
    const review::NodeAnalysis* a = review::analysis_of(analysis.analyses, node);
    if (a == nullptr)
        return out;
    // Summed over all candidates before filtering, so the percentage test refers to the whole list
    // and not to the part shown.
    for (const auto& [mv, c] : a->candidates)
        out.visits_total += c.visits;
    std::optional<game::Vertex> next;
    // The vertex is passed on as it is, so a recorded pass can keep its candidate too;
    // build_view's own next-move marker needs a point.
    if (const auto m = next_record_move(game, node))
        next = m->vertex;
    out.candidates =
        filter_candidates(review::classified_candidates(*a, game.to_play(node), analysis.classes),
                          out.visits_total, display, next);
    return out;
}

std::vector<LossDot> loss_dots(const game::Game& game,
                               game::NodeKey node,
                               const game::Board& position,
                               const review::Analyses& analyses,
                               const review::MistakeClasses& classes) {
    std::vector<LossDot> out;
    const std::vector<double>& t = classes.thresholds;
    // The first threshold is the loss at which a dot reaches full size, 12 when there are none.
    // The epsilon keeps a threshold of 0 from causing a division by zero.
    const double scale =
        t.empty() ? 12.0 : std::max(t.front(), std::numeric_limits<double>::epsilon());
    std::vector<bool> seen(static_cast<std::size_t>(position.width()) * position.height(), false);
    std::optional<game::NodeKey> reply;
    std::optional<game::NodeKey> at = node;
    while (at) {
        const game::Node& entry = game.entry(*at);
        const auto mv = entry.move();
        if (mv && mv->point() && position.on_board(*mv->point())) {
            const game::Point p = *mv->point();
            const std::size_t i = static_cast<std::size_t>(p.y) * position.width() + p.x;
            if (!seen[i]) {
                // The walk goes from the newest move back, so the first move met on a point is the
                // latest there. Marking the point before the other tests keeps an older move from
                // getting a dot when the latest was captured or has no loss.
                seen[i] = true;
                const bool stands = position.at(p) == game::stone_value(mv->color);
                const auto loss = stands ? review::move_loss(game, analyses, *at) : std::nullopt;
                if (loss) {
                    // The size follows the two-ply gain of the reply when that is known, while the
                    // class below always comes from the move's own loss. The starting node has no
                    // reply on this path and uses its loss.
                    double size = *loss;
                    if (reply) {
                        if (const auto gain = review::two_ply_gain(game, analyses, *reply))
                            size = *gain;
                    }
                    // With a scale of 12, a size of 6 gives k = 0.5 and a dot of 0.275; negative
                    // sizes stay at 0.1, and those above the scale at 0.45.
                    const double k = std::min(std::max(size / scale, 0.0), 1.0);
                    out.push_back({p, static_cast<float>(0.1 + 0.35 * k),
                                   review::classes::classify(t, *loss)});
                }
            }
        }
        // Set before stepping up, so that at the parent `reply` names the child this walk came
        // through.
        reply = at;
        at = entry.parent();
    }
    return out;
}

// Counts as spreadsheet columns do: 0 is A, 25 is Z, 26 is AA. For 27 the first round writes B, 27
// / 26 - 1 = 0 then writes A, and reversing gives AB. The -1 is needed because A stands for zero
// in the last place but for one further left.
std::string branch_letter(std::size_t k) {
    std::string reversed;
    while (true) {
        reversed += static_cast<char>('A' + k % 26);
        if (k < 26)
            break;
        k = k / 26 - 1;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

std::vector<game::Point> mark_points(const game::Game& game, game::NodeKey node) {
    std::vector<game::Point> out;
    for (const game::Mark& m : game::node_markup(game.entry(node)))
        out.push_back(m.point);
    return out;
}

std::vector<NextMoveHint> next_move_hints(const game::Game& game,
                                          game::NodeKey node,
                                          const game::Board& position) {
    std::vector<NextMoveHint> out;
    const auto children = game.entry(node).children();
    // With a single continuation there is no choice to show.
    if (children.size() < 2)
        return out;
    const std::vector<game::Point> marked = mark_points(game, node);
    // A point shows the first branch to it: the others there would be drawn over it (a node
    // may have a hundred thousand branches, and the board a few hundred points). They keep
    // their letters, so the shown ones read as they would with every branch drawn.
    std::vector<bool> hinted(static_cast<std::size_t>(position.width()) * position.height(), false);
    // Once every point a branch could show on has one, the branches after add nothing.
    std::size_t free = 0;
    for (std::uint8_t y = 0; y < position.height(); ++y) {
        for (std::uint8_t x = 0; x < position.width(); ++x)
            free += position.at({x, y}) == 0 && !same_point(marked, {x, y}) ? 1 : 0;
    }
    std::size_t lettered = 0;
    for (std::size_t i = 0; i < children.size() && out.size() < free; ++i) {
        const auto mv = game.entry(children[i]).move();
        if (!mv || !mv->point())
            continue;
        const game::Point p = *mv->point();
        // Branches onto occupied or marked points are passed over before a letter is taken, so
        // they leave no gap in the lettering.
        if (!position.on_board(p) || position.at(p) != 0 || same_point(marked, p))
            continue;
        // The first child gets no letter. A later one takes its letter before the check for a
        // repeated point: with branches to D4, Q16, D4 and C3, Q16 shows A, the second D4 uses up
        // B unseen, and C3 shows C.
        const std::size_t letter = lettered;
        if (i > 0)
            ++lettered;
        const std::size_t at = static_cast<std::size_t>(p.y) * position.width() + p.x;
        if (hinted[at])
            continue;
        hinted[at] = true;
        NextMoveHint hint;
        hint.point = p;
        hint.colour = mv->color;
        if (i > 0)
            hint.label = branch_letter(letter);
        out.push_back(std::move(hint));
    }
    return out;
}

// The limit counts moves and not numbers shown: passes and captured stones use it up as well, so
// the last 5 moves with two passes among them give at most 3 numbers. Nodes without a move are not
// counted.
std::vector<std::pair<game::Point, std::uint32_t>> move_numbers(const game::Game& game,
                                                                game::NodeKey node,
                                                                const game::Board& position,
                                                                std::uint64_t limit) {
    std::vector<std::pair<game::Point, std::uint32_t>> out;
    std::vector<bool> seen(static_cast<std::size_t>(position.width()) * position.height(), false);
    std::uint64_t counted = 0;
    std::optional<game::NodeKey> at = node;
    while (at && counted < limit) {
        const game::Node& entry = game.entry(*at);
        if (const auto mv = entry.move()) {
            ++counted;
            if (const auto p = mv->point(); p && position.on_board(*p)) {
                const std::size_t i = static_cast<std::size_t>(p->y) * position.width() + p->x;
                if (!seen[i]) {
                    // Marked even when the stone is gone, so that an earlier move on the same
                    // point cannot put its number there.
                    seen[i] = true;
                    if (position.at(*p) == game::stone_value(mv->color))
                        out.emplace_back(*p, entry.move_number());
                }
            }
        }
        at = entry.parent();
    }
    return out;
}

BoardView build_view(const game::Game& game,
                     game::NodeKey node,
                     const ViewOptions& options,
                     const AnalysisInput* analysis,
                     const AnalysisDisplay& display,
                     const BoardStyle& style,
                     std::optional<OverlaySlot> slot) {
    BoardView view;
    view.position = game.position(node);
    view.options = options;
    const game::Board& position = *view.position;
    const game::Node& entry = game.entry(node);
    if (const auto mv = entry.move())
        view.last_move = mv->point();
    view.last_move_number = entry.move_number();
    switch (options.numbers) {
        case MoveNumbers::Off:
            break;
        case MoveNumbers::Last:
            // A setting of 0 still numbers the latest move.
            view.numbers = move_numbers(game, node, position,
                                        std::max<std::uint64_t>(options.numbers_last, 1));
            break;
        case MoveNumbers::All:
            view.numbers =
                move_numbers(game, node, position, std::numeric_limits<std::uint64_t>::max());
            break;
    }
    view.drawings = game::drawing_of(entry);
    if (game::has_territory_marks(game, node))
        view.dead_stones = game::territory_marks(game, node);
    if (options.variation_letters)
        view.hints = next_move_hints(game, node, position);
    // What follows needs analysis input; without it the view holds only what the record gives.
    if (analysis == nullptr)
        return view;

    const OverlayWants wants = overlay_wants(options, analysis->opinion_visible);
    if (slot) {
        if (const PointOverlay* o =
                slot->cache.overlay_for(slot->area, game, node, *analysis, wants, display, style))
            view.overlay = *o;
    } else if (wants.any()) {
        // No earlier crosses are passed here, so every stone is judged by DEAD_STONE_MARGIN.
        if (const review::NodeAnalysis* a = review::analysis_of(analysis->analyses, node)) {
            PointOverlay o = build_overlay(*a, position, wants, display, style, {});
            if (!o.empty())
                view.overlay = std::move(o);
        }
    }

    std::optional<NextMove> next;
    // Subject to the opinion being visible, like the candidates. A pass has no point and leaves no
    // marker.
    if (options.next_move && analysis->opinion_visible) {
        if (const auto mv = next_record_move(game, node); mv && mv->point())
            next = NextMove{*mv->point(), mv->color};
    }
    if (!options.candidates && !options.eval_dots && !next)
        return view;
    CandidateOverlay markers;
    // Comes back empty with candidates switched off; the markers are still filled in for the eval
    // dots or the next move.
    NodeCandidates shown = node_candidates(game, node, *analysis, options, display);
    markers.candidates = std::move(shown.candidates);
    markers.visit_sum = shown.visits_total;
    markers.low_visits = display.low_visits;
    // Percent becomes a fraction of at most 1: 35 gives 0.35 and 150 gives 1.
    markers.min_opacity =
        static_cast<float>(std::min<std::uint32_t>(display.candidate_min_opacity_percent, 100)) /
        100.0F;
    markers.text = display.candidate_text;
    markers.next_move = next;
    markers.eval_dots = options.eval_dots;
    markers.variation_letters = options.variation_letters;
    if (options.eval_dots)
        markers.loss_dots = loss_dots(game, node, position, analysis->analyses, analysis->classes);
    markers.marked = mark_points(game, node);
    markers.hints = view.hints;
    view.candidates = std::move(markers);
    return view;
}

}  // namespace moriv::app::board
