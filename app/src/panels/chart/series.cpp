#include "panels/chart/series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "i18n/board_values.h"
#include "i18n/coordinates.h"

namespace moriv::app::panels::chart::series {

namespace {

std::uint32_t phase_bound(double fraction, double points) {
    const double v = std::ceil(fraction * points);
    if (!(v > 0.0))
        return 0;
    return static_cast<std::uint32_t>(
        std::min(v, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

// What an area count needs of the game: the ownership list's length and the komi.
struct AreaRule {
    std::size_t expected = 0;
    float komi = 0;
    float threshold = 0;
};

AreaRule area_rule(const game::Game& game, float ownership_threshold) {
    return AreaRule{static_cast<std::size_t>(game.width()) * game.height(),
                    static_cast<float>(game.komi()), ownership_threshold};
}

// The area count of an analysis whose ownership list covers the whole board.
std::optional<AreaCount> area_count(const review::NodeAnalysis* a, const AreaRule& rule) {
    if (a == nullptr || !a->ownership || a->ownership->size() != rule.expected)
        return std::nullopt;
    float black = 0;
    float white = 0;
    for (const float v : *a->ownership) {
        if (!std::isfinite(v))
            continue;
        if (v >= rule.threshold)
            black += 1;
        else if (v <= -rule.threshold)
            white += 1;
    }
    return AreaCount{black, white + rule.komi};
}

// Writes one finding into the mark at `place` unless its parent is the guess node.
void write_mark(ChartSeries& series,
                const game::Game& game,
                std::size_t place,
                const review::Finding& finding,
                const ChartOptions& options) {
    if (options.guess_node) {
        // The answer of an open guess must not show.
        const auto parent = game.parent(finding.node);
        if (parent && *parent == *options.guess_node)
            return;
    }
    ChartMark& m = series.marks[place];
    m.loss = static_cast<float>(finding.loss);
    m.class_index = static_cast<std::uint8_t>(std::min<std::uint64_t>(finding.class_index, 255));
    m.kind = finding.highlight ? MARK_HIGHLIGHT : MARK_LOSS;
    // The finding's visits are the smaller count of its two positions.
    m.hollow = finding.visits < options.visit_target;
    m.player = static_cast<std::uint8_t>(finding.mv.color);
}

}  // namespace

std::string vertex_text(const game::Vertex& vertex, std::uint8_t height) {
    const auto p = vertex.point();
    return p ? i18n::coordinates::vertex_name(i18n::coordinates::style(), p->x, p->y, height)
             : std::string();
}

std::uint8_t class_of_loss(std::span<const double> thresholds, double loss) {
    return static_cast<std::uint8_t>(
        std::min<std::uint64_t>(review::classes::classify(thresholds, loss), 255));
}

std::vector<bool> hidden_moves(const game::Game& game,
                               std::span<const game::NodeKey> line,
                               std::optional<game::NodeKey> guess_node) {
    std::vector<bool> out(line.size(), false);
    if (!guess_node)
        return out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto parent = game.parent(line[i]);
        out[i] = parent && *parent == *guess_node;
    }
    return out;
}

std::vector<std::optional<AreaCount>> area_counts(const game::Game& game,
                                                  const review::Analyses& analyses,
                                                  std::span<const game::NodeKey> line,
                                                  float ownership_threshold) {
    std::vector<std::optional<AreaCount>> out(line.size());
    const AreaRule rule = area_rule(game, ownership_threshold);
    for (std::size_t i = 0; i < line.size(); ++i)
        out[i] = area_count(review::analysis_of(analyses, line[i]), rule);
    return out;
}

void mark_finding(ChartSeries& series,
                  const game::Game& game,
                  const std::unordered_map<game::NodeKey, std::size_t>& index,
                  const review::Finding& finding,
                  const ChartOptions& options) {
    const auto at = index.find(finding.node);
    if (at != index.end())
        write_mark(series, game, at->second, finding, options);
}

namespace {

// The decided stretches of the series' win rates.
std::vector<DecidedRun> decided_of(const ChartSeries& s) {
    std::vector<std::optional<double>> wide(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.winrate[i])
            wide[i] = static_cast<double>(*s.winrate[i]);
    }
    return review::loss_runs(wide, DECIDED_LEVEL, DECIDED_MIN_MOVES);
}

// The decided stretches found node by node while the pass is read, as `review::loss_runs`
// finds them over the win rates, without a second list of a hundred thousand win rates.
class DecidedStretches {
public:
    void add(std::uint64_t i, bool rooted, float winrate) {
        std::uint8_t side = NO_SIDE;
        if (rooted) {
            const double w = static_cast<double>(winrate);
            if (w >= DECIDED_LEVEL)
                side = 0;
            else if (w <= 1.0 - DECIDED_LEVEL)
                side = 1;
        }
        if (side == side_)
            return;
        close(i);
        side_ = side;
        first_ = i;
    }

    // The stretches of a line of `n` nodes, once every node was added.
    std::vector<DecidedRun> take(std::uint64_t n) {
        close(n);
        side_ = NO_SIDE;
        return std::move(runs_);
    }

private:
    static constexpr std::uint8_t NO_SIDE = 2;

    // Ends the open stretch before node `end`.
    void close(std::uint64_t end) {
        if (side_ != NO_SIDE && end - first_ >= DECIDED_MIN_MOVES)
            runs_.push_back(DecidedRun{first_, end - 1, side_});
    }

    std::vector<DecidedRun> runs_;
    std::uint64_t first_ = 0;
    std::uint8_t side_ = NO_SIDE;
};

void place_area(ChartSeries& s,
                std::size_t i,
                const review::NodeAnalysis* a,
                const AreaRule& rule) {
    s.areas[i] = area_count(a, rule);
    if (s.areas[i])
        s.black_area[i] = s.areas[i]->black;
}

void place_move(ChartSeries& s, std::size_t i, const std::optional<game::Move>& mv) {
    if (mv) {
        s.colors[i] = static_cast<std::uint8_t>(mv->color);
        s.vertices[i] = mv->vertex;
    }
}

// What follows the nodes' own values: the findings' marks (each on a node among `measured`,
// the places of the line's measured moves) and the phase bounds.
void finish(ChartSeries& s,
            const game::Game& game,
            std::span<const std::size_t> measured,
            std::span<const review::Finding> found,
            const ChartOptions& options) {
    const std::vector<game::NodeKey>& line = s.nodes;
    // The findings are few beside a long line: a table over their nodes' indices (no longer
    // than the game's node store) holds each one's place in the line, so a line's node is
    // matched with one look into it. An entry is 0 for a node of no finding, 1 for one not
    // yet met on the line, else its first place on the line plus two.
    std::size_t top = 0;
    for (const review::Finding& finding : found)
        top = std::max<std::size_t>(top, std::size_t{finding.node.index} + 1);
    std::vector<std::uint32_t> place(found.empty() ? 0 : top, 0);
    for (const review::Finding& finding : found)
        place[finding.node.index] = 1;
    for (const std::size_t i : measured) {
        const std::size_t at = line[i].index;
        if (at < place.size() && place[at] == 1)
            place[at] = static_cast<std::uint32_t>(i + 2);  // a repeated node keeps its first
    }
    for (const review::Finding& finding : found) {
        const std::uint32_t entry = place[finding.node.index];
        // The place's node is the finding's own only when their versions agree.
        if (entry >= 2 && line[entry - 2] == finding.node)
            write_mark(s, game, entry - 2, finding, options);
    }

    const double points = static_cast<double>(game.width()) * game.height();
    s.opening_end = phase_bound(0.15, points);
    s.endgame_start = phase_bound(0.5, points);
    s.points = static_cast<float>(points);
    s.komi = static_cast<float>(game.komi());
    s.height = game.height();
}

}  // namespace

ChartSeries empty_series(std::span<const game::NodeKey> line) {
    const std::size_t n = line.size();
    ChartSeries s;
    s.nodes.assign(line.begin(), line.end());
    s.score.resize(n);
    s.winrate.resize(n);
    s.classes.resize(n);
    s.vertices.resize(n);
    s.colors.assign(n, NO_PLAYER);
    s.losses.resize(n);
    s.score_stdev.resize(n);
    s.areas.resize(n);
    s.black_area.resize(n);
    s.marks.assign(n, ChartMark{});
    return s;
}

// Each node read from the game and its analysis, as a line without a pass is read.
ChartSeries collect(const game::Game& game,
                    const review::Analyses& analyses,
                    std::span<const game::NodeKey> line,
                    const ChartOptions& options) {
    const review::LinePass pass = review::line_pass(
        game, analyses,
        std::make_shared<const std::vector<game::NodeKey>>(line.begin(), line.end()),
        options.classes);
    const std::vector<review::Finding> found =
        review::findings(pass, game, analyses, options.findings_settings, options.filter);
    ChartSeries s = empty_series(line);
    const AreaRule rule = area_rule(game, options.ownership_threshold);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const review::NodeAnalysis* a = review::analysis_of(analyses, line[i]);
        if (a != nullptr && a->root) {
            const review::RootInfo& root = *a->root;
            s.score[i] = static_cast<float>(root.score_lead);
            s.winrate[i] = static_cast<float>(root.winrate);
            if (root.score_stdev)
                s.score_stdev[i] = static_cast<float>(*root.score_stdev);
        }
        if (a != nullptr && a->ownership)
            place_area(s, i, a, rule);
        place_move(s, i, game.node_move(line[i]));
        if (const auto loss = review::move_loss(game, analyses, line[i])) {
            s.classes[i] = class_of_loss(options.classes.thresholds, *loss);
            s.losses[i] = static_cast<float>(*loss);
        }
    }
    s.hidden = hidden_moves(game, line, options.guess_node);
    s.decided = decided_of(s);
    finish(s, game, pass.measured, found, options);
    return s;
}

ChartSeries collect(const game::Game& game,
                    const review::Analyses& analyses,
                    const review::LinePass& pass,
                    std::span<const review::Finding> found,
                    const ChartOptions& options) {
    const std::vector<game::NodeKey>& line = *pass.line;
    const std::size_t n = line.size();
    ChartSeries s = empty_series(line);
    // Each list is written by index through its own pointer in one walk of the pass, so the
    // lists' sizes and places are not read again at every node of a hundred thousand.
    std::optional<float>* score = s.score.data();
    std::optional<float>* winrate = s.winrate.data();
    std::optional<float>* stdev = s.score_stdev.data();
    std::optional<AreaCount>* areas = s.areas.data();
    std::optional<float>* black_area = s.black_area.data();
    std::uint8_t* colors = s.colors.data();
    std::optional<game::Vertex>* vertices = s.vertices.data();
    std::optional<std::uint8_t>* classes = s.classes.data();
    std::optional<float>* losses = s.losses.data();
    const review::LineMove* moves = pass.moves.data();
    DecidedStretches decided;
    const AreaRule rule = area_rule(game, options.ownership_threshold);
    // The pass read each node's values once; only an ownership list, which few positions
    // hold, is looked up again.
    for (std::size_t i = 0; i < n; ++i) {
        const review::LineMove& m = moves[i];
        const bool rooted = m.has(review::LineMove::ROOTED);
        if (rooted) {
            score[i] = m.score;
            winrate[i] = m.winrate;
            if (m.has(review::LineMove::SPREAD))
                stdev[i] = m.score_stdev;
        }
        decided.add(i, rooted, m.winrate);
        if (m.has(review::LineMove::OWNED)) {
            areas[i] = area_count(review::analysis_of(analyses, line[i]), rule);
            if (areas[i])
                black_area[i] = areas[i]->black;
        }
        if (m.has(review::LineMove::MOVED)) {
            colors[i] = static_cast<std::uint8_t>(m.mv.color);
            vertices[i] = m.mv.vertex;
        }
        if (m.measured) {
            classes[i] = static_cast<std::uint8_t>(std::min<std::uint64_t>(m.class_index, 255));
            losses[i] = static_cast<float>(m.loss);
        }
    }
    s.decided = decided.take(n);
    // The line is a path: each node's parent is the node before it.
    s.hidden.assign(n, false);
    if (options.guess_node) {
        for (std::size_t i = 1; i < n; ++i)
            s.hidden[i] = line[i - 1] == *options.guess_node;
    }
    finish(s, game, pass.measured, found, options);
    return s;
}

}  // namespace moriv::app::panels::chart::series
