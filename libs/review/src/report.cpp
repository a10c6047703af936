#include "moriv/review/report.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "moriv/review/findings.h"
#include "moriv/review/line_pass.h"

namespace moriv::review::report {

namespace {

constexpr double TINY = 1e-6;

std::uint32_t move_bound(double points, double fraction) {
    const double v = std::ceil(points * fraction);
    if (std::isnan(v) || v <= 0.0)
        return 0;
    if (v >= 4294967295.0)
        return 4294967295u;
    return static_cast<std::uint32_t>(v);
}

struct Tally {
    std::uint64_t moves = 0;
    double loss_sum = 0.0;
    double weighted_sum = 0.0;
    double weight_sum = 0.0;
    double complexity_sum = 0.0;
    std::uint64_t best = 0;
    std::uint64_t top = 0;
};

PlayerSummary summarise(const Tally& t) {
    PlayerSummary s;
    const auto m = static_cast<double>(t.moves);
    const double w = t.weight_sum == 0.0 ? TINY : t.weight_sum;
    s.moves = t.moves;
    s.weighted_loss = t.weighted_sum / w;
    s.accuracy = 100.0 * std::pow(0.75, s.weighted_loss);
    s.complexity = t.complexity_sum / m;
    s.mean_loss = t.loss_sum / m;
    s.best_rate = static_cast<double>(t.best) / m;
    s.top_rate = static_cast<double>(t.top) / m;
    return s;
}

// What the position before a move says of it: how hard it was (the prior-weighted loss of its
// ranked candidates, 0 to 1), and, when its search was complete, whether the move was the
// engine's first choice or among its top choices.
struct Judged {
    double complexity = 0.0;
    bool best = false;
    bool top = false;
};

Judged judged(const NodeAnalysis* a, const game::Move& mv) {
    Judged out;
    if (a == nullptr || !a->root)
        return out;
    const double sign = player_sign(mv.color);
    double total_prior = 0.0;
    double spread = 0.0;
    bool top_match = false;
    for (const auto& [key, c] : a->candidates) {
        if (c.order >= UNRANKED || !c.prior)
            continue;
        const double d = (a->root->score_lead - c.score_lead) * sign;
        total_prior += *c.prior;
        spread += *c.prior * std::max(d, 0.0);
        if (c.mv == mv.vertex && (c.order == 0 || (c.order < 5 && d < 0.5)))
            top_match = true;
    }
    out.complexity = std::min(1.0, spread / (total_prior == 0.0 ? TINY : total_prior));
    if (a->complete) {
        const Candidate* first = best_candidate(*a);
        out.best = first != nullptr && first->mv == mv.vertex;
        out.top = top_match;
    }
    return out;
}

// One player's running figures while the line is tallied.
struct Running {
    double loss = 0.0;
    double weighted = 0.0;
    double weight = 0.0;
    double complexity = 0.0;
    std::uint64_t best = 0;
    std::uint64_t top = 0;
    double* written = nullptr;         // where the player's next loss goes
    std::uint64_t* classes = nullptr;  // the player's count per class index
};

// What every move of the tally reads alike.
struct TallyContext {
    std::uint32_t gain_class = 0;
    const Analyses& analyses;
    const std::vector<game::NodeKey>& line;
};

// The body of the report's loop: the counted move at `i` added to its player's figures, each
// sum in the line's order, as a tally move by move adds it. Each player's figures are a value
// of the loop's own, passed through here by the move's colour: sums picked from a list by the
// colour were read and written through memory on every move.
[[gnu::always_inline]] inline Running tally(Running r,
                                            const TallyContext& c,
                                            const LineMove& m,
                                            std::size_t i,
                                            const JudgedMemo::Entry* known = nullptr) {
    // Not a number, or a gain: no loss.
    const bool lost = m.loss >= 0.0;
    const double loss = lost ? m.loss : 0.0;
    ++r.classes[lost ? m.class_index : c.gain_class];
    *r.written++ = loss;
    // Only a position with candidates gives its move a complexity, a first choice or a top
    // match; the pass knows which do, so a record analysed for its values alone is tallied
    // without one lookup. Without them the complexity is 0, which adds nothing to its sum and
    // lies below the weight's floor.
    double weight = 0.0;
    if (m.has(LineMove::BEFORE_CANDIDATES)) {
        const Judged j = known != nullptr ? Judged{known->complexity, known->best, known->top}
                                          : judged(analysis_of(c.analyses, c.line[i - 1]), m.mv);
        r.best += j.best ? 1 : 0;
        r.top += j.top ? 1 : 0;
        r.complexity += j.complexity;
        weight = std::min(1.0, std::max(0.05, std::max(j.complexity, loss * 0.25)));
    } else {
        weight = std::min(1.0, std::max(0.05, loss * 0.25));
    }
    r.loss += loss;
    r.weighted += loss * weight;
    r.weight += weight;
    return r;
}

// The memo made over to `pass`: its entries at the places the pass read again, or all of
// them when the memo is of another pass than the one `pass` was made from.
void renew(JudgedMemo& memo, const LinePass& pass, const Analyses& analyses) {
    if (memo.pass == pass.serial && pass.serial != 0)
        return;
    const bool kept = memo.pass != 0 && memo.pass == pass.base;
    std::vector<JudgedMemo::Entry> out;
    const JudgedMemo::Entry* old = memo.entries.data();
    const JudgedMemo::Entry* const old_end = old + memo.entries.size();
    const std::vector<game::NodeKey>& line = *pass.line;
    for (const std::size_t i : pass.measured) {
        const LineMove& m = pass.moves[i];
        if (!m.has(LineMove::BEFORE_CANDIDATES))
            continue;
        if (kept && !std::binary_search(pass.reread.begin(), pass.reread.end(), i)) {
            while (old != old_end && old->place < i)
                ++old;
            if (old != old_end && old->place == i) {
                out.push_back(*old);
                continue;
            }
        }
        const Judged j = judged(analysis_of(analyses, line[i - 1]), m.mv);
        out.push_back(JudgedMemo::Entry{i, j.complexity, j.best, j.top});
    }
    memo.entries = std::move(out);
    memo.pass = pass.serial;
}

}  // namespace

ReviewReport build(const LinePass& pass,
                   const game::Game& game,
                   const Analyses& analyses,
                   double from,
                   double to,
                   JudgedMemo* memo) {
    if (memo != nullptr)
        renew(*memo, pass, analyses);
    const MistakeClasses& classes = pass.classes;
    const double points = static_cast<double>(game.width()) * game.height();
    const std::uint32_t lo = move_bound(points, from);
    const std::uint32_t hi = move_bound(points, to);
    const std::size_t entries = std::max<std::size_t>(classes.thresholds.size(), 1);
    const LineMove* const moves = pass.moves.data();
    const std::size_t count = pass.moves.size();
    // A gain counts as no loss, in the class of no loss; the pass classed the move's own loss.
    const TallyContext context{
        .gain_class = static_cast<std::uint32_t>(classes::classify(classes.thresholds, 0.0)),
        .analyses = analyses,
        .line = *pass.line,
    };
    // Each player's losses are written into a scratch list twice as long as the line, Black's
    // from its front and White's from its middle, and copied once into lists of their own
    // length: a long game's lists would otherwise grow, and be copied, a score of times while
    // its moves are tallied.
    const auto scratch = std::make_unique_for_overwrite<double[]>(2 * count);
    // Black's counts per class index, then White's.
    std::vector<std::uint64_t> class_counts(2 * entries, 0);
    Running black{.written = scratch.get(), .classes = class_counts.data()};
    Running white{.written = scratch.get() + count, .classes = class_counts.data() + entries};

    // A move counts when it is measured (both its positions have root values) and its number
    // lies in the window, [lo, hi): its distance past lo, unsigned, is below the window's span.
    const std::uint32_t span = hi > lo ? hi - lo : 0;
    if (memo == nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            const LineMove& m = moves[i];
            if (!m.measured || m.move_number - lo >= span)
                continue;
            if (m.mv.color == game::Color::Black)
                black = tally(black, context, m, i);
            else
                white = tally(white, context, m, i);
        }
    } else {
        // The memo holds an entry for each measured move whose position before holds
        // candidates, in the line's order, as the walk meets them.
        const JudgedMemo::Entry* known = memo->entries.data();
        const JudgedMemo::Entry* const known_end = known + memo->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const LineMove& m = moves[i];
            if (!m.measured || m.move_number - lo >= span)
                continue;
            while (known != known_end && known->place < i)
                ++known;
            const JudgedMemo::Entry* at = known != known_end && known->place == i ? known : nullptr;
            if (m.mv.color == game::Color::Black)
                black = tally(black, context, m, i, at);
            else
                white = tally(white, context, m, i, at);
        }
    }

    ReviewReport out;
    out.class_counts.resize(entries);
    for (std::size_t k = 0; k < entries; ++k) {
        const std::size_t c = entries - 1 - k;
        out.class_counts[k] = {class_counts[c], class_counts[entries + c]};
    }
    // Each player's figures are taken by value: one picked by reference by the colour would
    // have the compiler keep both players' in memory through the loop as well.
    const auto finish = [&](const Running r, std::uint8_t side) {
        double* const from_list = scratch.get() + side * count;
        const auto moves_counted = static_cast<std::size_t>(r.written - from_list);
        if (moves_counted == 0)
            return;
        const Tally t{
            .moves = moves_counted,
            .loss_sum = r.loss,
            .weighted_sum = r.weighted,
            .weight_sum = r.weight,
            .complexity_sum = r.complexity,
            .best = r.best,
            .top = r.top,
        };
        (side == 0 ? out.black : out.white) = summarise(t);
        out.losses[side].assign(from_list, r.written);
    };
    finish(black, 0);
    finish(white, 1);
    return out;
}

ReviewReport build(const game::Game& game,
                   const Analyses& analyses,
                   const MistakeClasses& classes,
                   double from,
                   double to) {
    const LinePass pass =
        line_pass(game, analyses,
                  std::make_shared<const std::vector<game::NodeKey>>(game.main_line()), classes);
    return build(pass, game, analyses, from, to);
}

std::vector<MoveRow> move_rows(const game::Game& game,
                               const Analyses& analyses,
                               std::span<const game::NodeKey> nodes,
                               const MistakeClasses& classes) {
    std::vector<MoveRow> out;
    // One row for each move: a line of a million moves keeps no doubled buffer while it grows.
    out.reserve(nodes.size());
    for (const game::NodeKey node : nodes) {
        const auto mv = game.node_move(node);
        if (!mv)
            continue;
        MoveRow row;
        row.node = node;
        row.mv = *mv;
        row.move_number = game.entry(node).move_number();
        if (const RootInfo* r = root_of(analyses, node)) {
            row.score_lead = r->score_lead;
            row.winrate = r->winrate;
            row.score_stdev = r->score_stdev;
            row.visits = r->visits;
        }
        if (const auto parent = game.parent(node)) {
            if (const NodeAnalysis* a = analysis_of(analyses, *parent)) {
                const auto ranked = classified_candidates(*a, mv->color, classes);
                if (!ranked.empty())
                    row.best = ranked.front().mv;
            }
        }
        row.loss = move_loss(game, analyses, node);
        row.winrate_loss = winrate_loss(game, analyses, node);
        if (row.loss)
            row.class_index = classes::classify(classes.thresholds, *row.loss);
        out.push_back(row);
    }
    return out;
}

}  // namespace moriv::review::report
