#include "panels/chart/series.h"

#include <algorithm>
#include <array>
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
    // Counted without branches, which the compiler turns into vector code: the whole line is
    // counted again whenever an answer comes in.
    std::uint32_t black = 0;
    std::uint32_t white = 0;
    for (const float v : *a->ownership) {
        const bool finite = std::isfinite(v);
        black += static_cast<std::uint32_t>(finite && v >= rule.threshold);
        white += static_cast<std::uint32_t>(finite && v <= -rule.threshold && v < rule.threshold);
    }
    return AreaCount{static_cast<float>(black), static_cast<float>(white) + rule.komi};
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

// The phase bounds, the komi and the board's size.
void place_board(ChartSeries& s, const game::Game& game) {
    const double points = static_cast<double>(game.width()) * game.height();
    s.opening_end = phase_bound(0.15, points);
    s.endgame_start = phase_bound(0.5, points);
    s.points = static_cast<float>(points);
    s.komi = static_cast<float>(game.komi());
    s.height = game.height();
}

// The findings' marks, each on a node among `measured` (the places of the line's measured
// moves), found through a table over the findings' node indices (no longer than the game's
// node store), so that a line's node is matched with one look into it. An entry is 0 for a
// node of no finding, 1 for one not yet met on the line, else its first place plus two.
void mark_by_table(ChartSeries& s,
                   const game::Game& game,
                   std::span<const std::size_t> measured,
                   std::span<const review::Finding> found,
                   const ChartOptions& options) {
    const std::vector<game::NodeKey>& line = s.nodes;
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
}

// What follows the nodes' own values: the findings' marks and the phase bounds. A line from
// the root without setup nodes holds each move at the place of its number, so each finding is
// first looked for there, in a few looks for a few findings instead of a walk of a hundred
// thousand measured moves; a line where one is elsewhere is matched through the table.
void finish(ChartSeries& s,
            const game::Game& game,
            const review::LinePass& pass,
            std::span<const review::Finding> found,
            const ChartOptions& options) {
    const std::vector<game::NodeKey>& line = s.nodes;
    const auto at_its_number = [&](const review::Finding& f) {
        const std::size_t i = f.move_number;
        if (i >= line.size() || !(line[i] == f.node) || !pass.moves[i].measured)
            return false;
        // The line is a path: the node is at no earlier place.
        return true;
    };
    if (std::all_of(found.begin(), found.end(), at_its_number)) {
        for (const review::Finding& finding : found)
            write_mark(s, game, finding.move_number, finding, options);
    } else {
        mark_by_table(s, game, pass.measured, found, options);
    }
    place_board(s, game);
}

// The decided stretches, as `review::loss_runs` finds them over the series' win rates, from
// the places where the side that holds the game changes, without a list of a hundred thousand
// win rates.
class DecidedStretches {
public:
    static constexpr std::uint8_t UNDECIDED = 2;

    // From node `at` on, `side` holds the game (UNDECIDED: neither).
    void change(std::uint64_t at, std::uint8_t side) {
        close(at);
        side_ = side;
        first_ = at;
    }

    // The stretches of a line of `n` nodes.
    std::vector<DecidedRun> take(std::uint64_t n) {
        close(n);
        side_ = UNDECIDED;
        return std::move(runs_);
    }

private:
    // Ends the open stretch before node `end`.
    void close(std::uint64_t end) {
        if (side_ != UNDECIDED && end - first_ >= DECIDED_MIN_MOVES)
            runs_.push_back(DecidedRun{first_, end - 1, side_});
    }

    std::vector<DecidedRun> runs_;
    std::uint64_t first_ = 0;
    std::uint8_t side_ = UNDECIDED;
};

// Each node's root values, move and measure, written over the empty entries of the lists, and
// the decided stretches; whether a node holds an ownership list. The walk makes no call at a
// node, so that the lists' places stay in registers: the places where the side that holds the
// game changes (at most one a node) are kept in a short buffer, read into the stretches after
// each stretch of nodes as long as it.
bool write_node_values(ChartSeries& s, std::span<const review::LineMove> moves) {
    std::optional<float>* const score = s.score.data();
    std::optional<float>* const winrate = s.winrate.data();
    std::optional<float>* const stdev = s.score_stdev.data();
    std::uint8_t* const colors = s.colors.data();
    std::optional<game::Vertex>* const vertices = s.vertices.data();
    std::optional<std::uint8_t>* const classes = s.classes.data();
    std::optional<float>* const losses = s.losses.data();
    // A float is at or above a double level exactly when it is at or above the smallest float
    // that is (at or below: the largest), so the win rates are compared as they are held,
    // without a widening at every node.
    const auto float_level = [](double level, float towards) {
        const float f = static_cast<float>(level);
        const bool past =
            towards > f ? static_cast<double>(f) >= level : static_cast<double>(f) <= level;
        return past ? f : std::nextafter(f, towards);
    };
    const float black_holds = float_level(DECIDED_LEVEL, 2.0F);
    const float white_holds = float_level(1.0 - DECIDED_LEVEL, -1.0F);
    constexpr std::uint8_t UNDECIDED = DecidedStretches::UNDECIDED;
    constexpr std::size_t CHANGES = 64;
    std::array<std::uint64_t, CHANGES> changes{};  // place × 4 + side
    DecidedStretches decided;
    std::uint8_t side = UNDECIDED;
    std::uint8_t flags = 0;
    const std::size_t n = moves.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t count = 0;
        for (const std::size_t end = std::min(n, i + CHANGES); i < end; ++i) {
            const review::LineMove& m = moves[i];
            flags |= m.flags;
            std::uint8_t held = UNDECIDED;
            if (m.has(review::LineMove::ROOTED)) {
                score[i] = m.score;
                winrate[i] = m.winrate;
                if (m.has(review::LineMove::SPREAD))
                    stdev[i] = m.score_stdev;
                held = m.winrate >= black_holds ? 0 : (m.winrate <= white_holds ? 1 : UNDECIDED);
            }
            if (held != side) {
                changes[count++] = std::uint64_t{i} * 4 + held;
                side = held;
            }
            if (m.has(review::LineMove::MOVED)) {
                colors[i] = static_cast<std::uint8_t>(m.mv.color);
                vertices[i].emplace(m.mv.vertex);
            }
            if (m.measured) {
                classes[i] = std::optional<std::uint8_t>(
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(m.class_index, 255)));
                losses[i] = static_cast<float>(m.loss);
            }
        }
        for (std::size_t k = 0; k < count; ++k)
            decided.change(changes[k] / 4, static_cast<std::uint8_t>(changes[k] % 4));
    }
    s.decided = decided.take(n);
    return (flags & review::LineMove::OWNED) != 0;
}

// The node's own values, move and measure at `i`, over whatever the lists held there.
void rewrite_node(ChartSeries& s,
                  std::size_t i,
                  const review::LineMove& m,
                  const review::NodeAnalysis* analysis,
                  const AreaRule& rule) {
    s.score[i].reset();
    s.winrate[i].reset();
    s.score_stdev[i].reset();
    if (m.has(review::LineMove::ROOTED)) {
        s.score[i] = m.score;
        s.winrate[i] = m.winrate;
        if (m.has(review::LineMove::SPREAD))
            s.score_stdev[i] = m.score_stdev;
    }
    s.colors[i] = NO_PLAYER;
    s.vertices[i].reset();
    if (m.has(review::LineMove::MOVED)) {
        s.colors[i] = static_cast<std::uint8_t>(m.mv.color);
        s.vertices[i] = m.mv.vertex;
    }
    s.classes[i].reset();
    s.losses[i].reset();
    if (m.measured) {
        s.classes[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(m.class_index, 255));
        s.losses[i] = static_cast<float>(m.loss);
    }
    s.areas[i].reset();
    s.black_area[i].reset();
    if (m.has(review::LineMove::OWNED))
        place_area(s, i, analysis, rule);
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
    mark_by_table(s, game, pass.measured, found, options);
    place_board(s, game);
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
    const std::span<const review::LineMove> moves(pass.moves);
    const bool owned = write_node_values(s, moves);
    // Few positions hold an ownership list, which is looked up again.
    if (owned) {
        const AreaRule rule = area_rule(game, options.ownership_threshold);
        for (std::size_t i = 0; i < n; ++i) {
            if (moves[i].has(review::LineMove::OWNED))
                place_area(s, i, review::analysis_of(analyses, line[i]), rule);
        }
    }
    // The line is a path: each node's parent is the node before it.
    s.hidden.assign(n, false);
    if (options.guess_node) {
        for (std::size_t i = 1; i < n; ++i)
            s.hidden[i] = line[i - 1] == *options.guess_node;
    }
    finish(s, game, pass, found, options);
    return s;
}

void follow(ChartSeries& s,
            const game::Game& game,
            const review::Analyses& analyses,
            const review::LinePass& pass,
            std::span<const review::Finding> found,
            const ChartOptions& options) {
    const std::vector<game::NodeKey>& line = *pass.line;
    const AreaRule rule = area_rule(game, options.ownership_threshold);
    for (const std::size_t at : pass.reread) {
        if (at < s.size())
            rewrite_node(s, at, pass.moves[at], review::analysis_of(analyses, line[at]), rule);
    }
    // A mark or a stretch may move anywhere with one position's values: both are found again,
    // each a walk of small values without a look into the analyses.
    s.decided = decided_of(s);
    s.marks.assign(s.size(), ChartMark{});
    finish(s, game, pass, found, options);
}

}  // namespace moriv::app::panels::chart::series
