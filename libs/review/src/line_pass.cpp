#include "moriv/review/line_pass.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace moriv::review {
namespace {

bool wanted_colour(game::Color c, std::uint8_t player) {
    return player == PLAYER_EITHER || static_cast<std::uint8_t>(c) == player;
}

// The findings list's order: by move number, plain entries before highlights of one move.
void order_findings(std::vector<Finding>& out) {
    const auto before = [](const Finding& a, const Finding& b) {
        if (a.move_number != b.move_number)
            return a.move_number < b.move_number;
        return !a.highlight && b.highlight;
    };
    // A list of one kind comes in the line's order already.
    if (!std::is_sorted(out.begin(), out.end(), before))
        std::stable_sort(out.begin(), out.end(), before);
}

}  // namespace

PlayedFigures played_figures(const NodeAnalysis& before, const game::Vertex& move) {
    PlayedFigures out;
    if (before.candidates.empty())
        return out;
    // One walk of the candidates for the three figures: asked for once per move of a line.
    std::uint64_t total = 0;
    const Candidate* played = nullptr;
    const Candidate* best = nullptr;
    for (const auto& [mv, candidate] : before.candidates) {
        total += candidate.visits;
        // The map holds each move once, so the equal key is the one a lookup would find.
        if (mv == move)
            played = &candidate;
        if (best == nullptr || ranks_before(candidate, *best))
            best = &candidate;
    }
    if (played != nullptr && total > 0)
        out.share = static_cast<double>(played->visits) * 100.0 / static_cast<double>(total);
    if (!(best->mv == move))
        out.best = best->mv;
    return out;
}

namespace {

// Each node's analysis, found once for the whole line. Where the store holds about as many
// analyses as the game holds nodes (a record reviewed throughout, whose every line is most of
// it), one walk of the store in its own order files each analysis under its node's index, with
// no hashing of a hundred thousand keys; a short line of a long record looks its few nodes up.
struct AnalysesAlong {
    std::vector<const NodeAnalysis*> table;
    bool by_index = false;  // the table is indexed by the node's index, else by its place
};

AnalysesAlong analyses_along(const game::Game& game,
                             const Analyses& analyses,
                             std::span<const game::NodeKey> nodes) {
    AnalysesAlong out;
    const std::size_t stored = game.stored_count();
    out.by_index = analyses.size() + stored <= 4 * nodes.size();
    if (!out.by_index) {
        out.table.reserve(nodes.size());
        for (const game::NodeKey key : nodes)
            out.table.push_back(analysis_of(analyses, key));
        return out;
    }
    out.table.assign(stored, nullptr);
    const NodeAnalysis** const table = out.table.data();
    // A key the game no longer knows (or never did) is no node of the line: a lookup of the
    // line's keys would not find it either.
    for (const auto& [key, analysis] : analyses) {
        if (game.is_live(key))
            table[key.index] = &analysis;
    }
    return out;
}

// The node's move and its number into `m`, made in place (every field not set here or by the
// analyses' side keeps its default).
void read_node(const game::Node& entry, LineMove& m, std::uint8_t flags) {
    if (entry.has_move()) {
        // Field by field: copied whole, the move was first put together in a register byte
        // by byte.
        const game::Move mv = entry.played();
        m.mv.color = mv.color;
        m.mv.vertex = mv.vertex;
        m.move_number = entry.move_number();
        flags |= LineMove::MOVED;
    }
    m.flags = flags;
}

// The record's side of the pass: each node's move and its number, and whether the line has
// left the main line. The two sides are walked apart, each in a function of its own, so that
// what a walk keeps from one node to the next stays in registers.
[[gnu::noinline]] void read_record(const game::Game& game,
                                   std::span<const game::NodeKey> nodes,
                                   std::vector<LineMove>& moves) {
    // A line stays on the main line while each node is its parent's first child; once off it,
    // the rest of the line is off it too: the first walk looks for where it leaves, the second
    // has nothing to look for.
    std::size_t i = 0;
    const game::Node* parent = nullptr;
    for (; i < nodes.size(); ++i) {
        const game::NodeKey key = nodes[i];
        if (parent != nullptr) {
            const auto children = parent->children();
            // One comparison of the key's eight bytes, where the two halves took one each.
            if (children.empty() ||
                std::bit_cast<std::uint64_t>(children.front()) != std::bit_cast<std::uint64_t>(key))
                break;
        }
        parent = &game.entry(key);
        read_node(*parent, moves.emplace_back(), 0);
    }
    for (; i < nodes.size(); ++i)
        read_node(game.entry(nodes[i]), moves.emplace_back(), LineMove::OFF_MAIN);
}

// What the analyses' side of the pass reads of the classes.
struct ClassBounds {
    std::span<const double> thresholds;
    // A loss below every threshold but the last, as most are, is of the last class: what
    // classify finds after comparing it with each of them.
    double least = std::numeric_limits<double>::infinity();
    std::uint32_t last_class = 0;

    explicit ClassBounds(std::span<const double> t) : thresholds(t) {
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            least = std::min(least, t[i]);
        last_class = t.size() < 2 ? 0 : static_cast<std::uint32_t>(t.size() - 1);
    }

    std::uint32_t of(double loss) const {
        return last_class > 0 && loss < least
                   ? last_class
                   : static_cast<std::uint32_t>(classes::classify(thresholds, loss));
    }
};

// Where the analyses' side reads its values: the store's analyses through a table of pointers
// (by node index or by place in the line), or the compact facts kept beside the store. Each
// answers whether a node has root values, with them its values, and for a parent whose values
// say it holds candidates, its full analysis.
template <bool BY_INDEX>
struct FromTable {
    const NodeAnalysis* const* table;

    using Own = const NodeAnalysis*;
    using Root = const RootInfo*;

    Own own(std::size_t i, game::NodeKey key) const { return table[BY_INDEX ? key.index : i]; }

    static Root root(Own own) { return own->root ? &*own->root : nullptr; }

    static bool spread(Root root, float& out) {
        if (!root->score_stdev)
            return false;
        out = static_cast<float>(*root->score_stdev);
        return true;
    }

    static bool owned(Own own) { return own->ownership.has_value(); }

    static bool candidates(Own own) { return !own->candidates.empty(); }

    const NodeAnalysis& analysis(Own own, game::NodeKey) const { return *own; }
};

struct FromFacts {
    const AnalysisFacts& facts;
    const Analyses& analyses;

    using Own = const AnalysisFact*;
    using Root = const AnalysisFact*;

    Own own(std::size_t, game::NodeKey key) const { return facts.of(key); }

    static Root root(Own own) { return own->has(AnalysisFact::ROOTED) ? own : nullptr; }

    static bool spread(Root root, float& out) {
        if (!root->has(AnalysisFact::SPREAD))
            return false;
        out = root->score_stdev;
        return true;
    }

    static bool owned(Own own) { return own->has(AnalysisFact::OWNED); }

    static bool candidates(Own own) { return own->has(AnalysisFact::CANDIDATES); }

    // The facts hold no candidates: the few positions that have them are looked up.
    const NodeAnalysis& analysis(Own, game::NodeKey key) const {
        return *analysis_of(analyses, key);
    }
};

// The analyses' side: each node's root values, the played move's figures at the position
// before it and the move measured between the two; whether every node carries root values.
// Made once for each source, so that a node's values are one load.
template <typename Source>
[[gnu::noinline]] bool read_analyses(const Source& source,
                                     std::span<const game::NodeKey> nodes,
                                     const ClassBounds& bounds,
                                     LineMove* const moves,
                                     std::vector<std::size_t>& measured) {
    bool analysed = true;
    // What a node reads of the one before it: its values (for the candidates where the move
    // was played) and its root values (to measure the move), each found once.
    typename Source::Own parent = nullptr;
    typename Source::Root before = nullptr;
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const typename Source::Own own = source.own(i, nodes[i]);
        LineMove& m = moves[i];
        std::uint8_t flags = m.flags;
        typename Source::Root after = nullptr;
        if (own != nullptr) {
            after = Source::root(own);
            if (after != nullptr) {
                m.score = static_cast<float>(after->score_lead);
                m.winrate = static_cast<float>(after->winrate);
                flags |= LineMove::ROOTED;
                if (Source::spread(after, m.score_stdev))
                    flags |= LineMove::SPREAD;
            }
            if (Source::owned(own))
                flags |= LineMove::OWNED;
        }
        analysed = analysed && after != nullptr;
        if ((flags & LineMove::MOVED) != 0) {
            if (parent != nullptr && Source::candidates(parent)) {
                flags |= LineMove::BEFORE_CANDIDATES;
                const PlayedFigures played =
                    played_figures(source.analysis(parent, nodes[i - 1]), m.mv.vertex);
                if (played.share) {
                    m.share = *played.share;
                    flags |= LineMove::SHARED;
                }
                if (played.best) {
                    m.best = *played.best;
                    flags |= LineMove::BEST;
                }
            }
            if (before != nullptr && after != nullptr) {
                const double sign = player_sign(m.mv.color);
                const double loss = (before->score_lead - after->score_lead) * sign;
                m.loss = loss;
                m.winrate_loss = (before->winrate - after->winrate) * sign;
                m.class_index = bounds.of(loss);
                m.visits = std::min(after->visits, before->visits);
                m.measured = true;
                measured.push_back(i);
            }
        }
        m.flags = flags;
        parent = own;
        before = after;
    }
    return analysed;
}

std::uint64_t next_serial() {
    static std::atomic<std::uint64_t> serials{0};
    return ++serials;
}

// The pass: the record's side read first, then the analyses' side as `read_side` reads it.
template <typename ReadSide>
LinePass pass_of(const game::Game& game,
                 std::shared_ptr<const std::vector<game::NodeKey>> line,
                 const MistakeClasses& classes,
                 const ReadSide& read_side) {
    LinePass out;
    out.classes = classes;
    const std::vector<game::NodeKey>& nodes = *line;
    out.moves.reserve(nodes.size());
    out.measured.reserve(nodes.size());
    read_record(game, nodes, out.moves);
    const ClassBounds bounds(out.classes.thresholds);
    out.analysed = read_side(nodes, bounds, out.moves.data(), out.measured);
    out.line = std::move(line);
    out.serial = next_serial();
    return out;
}

}  // namespace

LinePass line_pass(const game::Game& game,
                   const Analyses& analyses,
                   std::shared_ptr<const std::vector<game::NodeKey>> line,
                   const MistakeClasses& classes) {
    if (const AnalysisFacts* facts = analyses.facts(game))
        return line_pass(game, *facts, analyses, std::move(line), classes);
    return pass_of(game, std::move(line), classes,
                   [&](std::span<const game::NodeKey> nodes, const ClassBounds& bounds,
                       LineMove* moves, std::vector<std::size_t>& measured) {
                       const AnalysesAlong along = analyses_along(game, analyses, nodes);
                       return along.by_index ? read_analyses(FromTable<true>{along.table.data()},
                                                             nodes, bounds, moves, measured)
                                             : read_analyses(FromTable<false>{along.table.data()},
                                                             nodes, bounds, moves, measured);
                   });
}

LinePass line_pass(const game::Game& game,
                   const AnalysisFacts& facts,
                   const Analyses& analyses,
                   std::shared_ptr<const std::vector<game::NodeKey>> line,
                   const MistakeClasses& classes) {
    return pass_of(
        game, std::move(line), classes,
        [&](std::span<const game::NodeKey> nodes, const ClassBounds& bounds, LineMove* moves,
            std::vector<std::size_t>& measured) {
            return read_analyses(FromFacts{facts, analyses}, nodes, bounds, moves, measured);
        });
}

Finding finding_of(const LinePass& pass, std::size_t place, bool highlight) {
    const LineMove& m = pass.moves[place];
    Finding f;
    f.node = (*pass.line)[place];
    f.loss = m.loss;
    f.winrate_loss = m.winrate_loss;
    f.class_index = m.class_index;
    f.move_number = m.move_number;
    f.visits = m.visits;
    f.mv = m.mv;
    f.highlight = highlight;
    return f;
}

std::vector<Finding> move_losses(const LinePass& pass, std::uint8_t player) {
    std::vector<Finding> out;
    for (const std::size_t i : pass.measured) {
        if (wanted_colour(pass.moves[i].mv.color, player))
            out.push_back(finding_of(pass, i));
    }
    return out;
}

namespace {

// The places of the measured moves of the wanted colour that may be findings, in the line's
// order: those that lose at least `least`, when given (a class's list is taken from them), and,
// when asked, those whose position before holds candidates (the highlights are found among
// them). A long line is walked once for both, and the lists it leaves are as short as the
// findings.
struct Sifted {
    std::vector<std::size_t> losing;
    std::vector<std::size_t> ranked;
};

// The walk of `sift`, made once for each of its questions: a line walked for both players, or
// for the mistakes alone, asks nothing of its moves for the question it does not ask.
template <bool EITHER, bool RANKED>
void sift_moves(const LinePass& pass, std::uint8_t player, double bar, Sifted& out) {
    const LineMove* const moves = pass.moves.data();
    const std::size_t count = pass.moves.size();
    const auto colour = static_cast<game::Color>(player);
    for (std::size_t i = 0; i < count; ++i) {
        const LineMove& m = moves[i];
        if (!m.measured || (!EITHER && m.mv.color != colour))
            continue;
        if (m.loss >= bar)
            out.losing.push_back(i);
        if (RANKED && m.has(LineMove::BEFORE_CANDIDATES))
            out.ranked.push_back(i);
    }
}

Sifted sift(const LinePass& pass, std::uint8_t player, std::optional<double> least, bool ranked) {
    Sifted out;
    if (player != PLAYER_EITHER && player > 1)
        return out;
    // Without a least loss, none is kept for it.
    const double bar = least.value_or(std::numeric_limits<double>::quiet_NaN());
    const bool either = player == PLAYER_EITHER;
    if (either && ranked)
        sift_moves<true, true>(pass, player, bar, out);
    else if (either)
        sift_moves<true, false>(pass, player, bar, out);
    else if (ranked)
        sift_moves<false, true>(pass, player, bar, out);
    else
        sift_moves<false, false>(pass, player, bar, out);
    return out;
}

// The last class whose threshold a class's list may be taken at.
std::uint64_t floor_class(const LinePass& pass, const FindingSettings& settings) {
    const std::size_t n = pass.classes.thresholds.size();
    return n == 0 ? 0 : std::min<std::uint64_t>(n - 1, settings.findings_floor_class);
}

// The least threshold a class's list may be taken at (that of a class up to the floor, or 0
// without classes): a move losing less is in none of those lists.
double least_threshold(const LinePass& pass, const FindingSettings& settings) {
    const std::vector<double>& thresholds = pass.classes.thresholds;
    if (thresholds.empty())
        return 0.0;
    double least = std::numeric_limits<double>::infinity();
    for (std::uint64_t i = 0; i <= floor_class(pass, settings); ++i) {
        // A threshold that is not a number keeps no move.
        if (!std::isnan(thresholds[i]))
            least = std::min(least, thresholds[i]);
    }
    return least;
}

// The class whose threshold first keeps enough moves, counted among `losing` (a threshold
// passed over keeps fewer than the target).
ClassFindings class_list(const LinePass& pass,
                         const FindingSettings& settings,
                         std::span<const std::size_t> losing) {
    const std::vector<double>& thresholds = pass.classes.thresholds;
    const std::uint64_t floor = floor_class(pass, settings);
    for (std::uint64_t i = 0;; ++i) {
        const double threshold = i < thresholds.size() ? thresholds[i] : 0.0;
        const auto kept = [&](std::size_t at) {
            return pass.moves[at].loss >= threshold;
        };
        if (i < floor && static_cast<std::uint64_t>(std::count_if(losing.begin(), losing.end(),
                                                                  kept)) < settings.findings_target)
            continue;
        ClassFindings out;
        for (const std::size_t at : losing) {
            if (kept(at))
                out.findings.push_back(finding_of(pass, at));
        }
        out.threshold = threshold;
        out.class_index = i;
        return out;
    }
}

// The highlights found before at the places of a line that were not read again since.
struct KeptMarks {
    std::span<const std::pair<std::size_t, std::optional<double>>> marked;  // by place
    std::span<const std::size_t> dirty;                                     // in order
};

using Marks = std::vector<std::pair<std::size_t, std::optional<double>>>;

std::vector<Finding> highlight_list(const LinePass& pass,
                                    const game::Game& game,
                                    const Analyses& analyses,
                                    const FindingSettings& settings,
                                    std::span<const std::size_t> ranked,
                                    const KeptMarks* kept = nullptr,
                                    Marks* marks = nullptr) {
    std::vector<Finding> out;
    // Both lists are in the line's order: the kept marks are walked beside the ranked moves.
    std::size_t next_kept = 0;
    // A highlight is a measured move: the position before it is the line's node before it.
    for (const std::size_t i : ranked) {
        HighlightTest test;
        if (kept != nullptr && !std::binary_search(kept->dirty.begin(), kept->dirty.end(), i)) {
            while (next_kept < kept->marked.size() && kept->marked[next_kept].first < i)
                ++next_kept;
            if (next_kept < kept->marked.size() && kept->marked[next_kept].first == i)
                test = HighlightTest{true, kept->marked[next_kept].second};
        } else {
            const NodeAnalysis* before = analysis_of(analyses, (*pass.line)[i - 1]);
            test = highlight_test(game.width(), *before, pass.moves[i].mv, settings);
        }
        if (!test.highlight)
            continue;
        Finding f = finding_of(pass, i, true);
        f.margin = test.margin;
        out.push_back(f);
        if (marks != nullptr)
            marks->emplace_back(i, test.margin);
    }
    return out;
}

// The findings list for the filter, as `findings` gives it; the places and margins of its
// highlights into `marks`, and those of `kept` taken as they stand.
std::vector<Finding> findings_list(const LinePass& pass,
                                   const game::Game& game,
                                   const Analyses& analyses,
                                   const FindingSettings& settings,
                                   const FindingsFilter& filter,
                                   const KeptMarks* kept,
                                   Marks* marks) {
    if (filter.kind == FindingsKind::Class)
        return findings_of_class(pass, filter.class_index, filter.player);
    const bool mistakes = filter.kind == FindingsKind::Mistakes || filter.kind == FindingsKind::All;
    const bool marked = filter.kind == FindingsKind::Highlights || filter.kind == FindingsKind::All;
    const Sifted sifted = sift(
        pass, filter.player,
        mistakes ? std::optional<double>{least_threshold(pass, settings)} : std::nullopt, marked);
    std::vector<Finding> out;
    if (mistakes)
        out = class_list(pass, settings, sifted.losing).findings;
    if (marked) {
        auto h = highlight_list(pass, game, analyses, settings, sifted.ranked, kept, marks);
        out.insert(out.end(), h.begin(), h.end());
    }
    order_findings(out);
    return out;
}

}  // namespace

ClassFindings class_findings(const LinePass& pass,
                             const FindingSettings& settings,
                             std::uint8_t player) {
    const Sifted sifted = sift(pass, player, least_threshold(pass, settings), false);
    return class_list(pass, settings, sifted.losing);
}

std::vector<Finding> findings_of_class(const LinePass& pass,
                                       std::uint64_t class_index,
                                       std::uint8_t player) {
    std::vector<Finding> out;
    for (const std::size_t i : pass.measured) {
        const LineMove& m = pass.moves[i];
        if (m.class_index == class_index && wanted_colour(m.mv.color, player))
            out.push_back(finding_of(pass, i));
    }
    return out;
}

std::vector<Finding> highlights(const LinePass& pass,
                                const game::Game& game,
                                const Analyses& analyses,
                                const FindingSettings& settings,
                                std::uint8_t player) {
    const Sifted sifted = sift(pass, player, std::nullopt, true);
    return highlight_list(pass, game, analyses, settings, sifted.ranked);
}

std::vector<Finding> findings(const LinePass& pass,
                              const game::Game& game,
                              const Analyses& analyses,
                              const FindingSettings& settings,
                              const FindingsFilter& filter) {
    return findings_list(pass, game, analyses, settings, filter, nullptr, nullptr);
}

namespace {

// Where the node stands on the line, if at all. A record read or played in order stores its
// main line's nodes one after the other from the root, so a node's place is most often its
// index.
std::optional<std::size_t> place_on(std::span<const game::NodeKey> line, game::NodeKey key) {
    if (key.index < line.size() && line[key.index] == key)
        return key.index;
    const auto at = std::find(line.begin(), line.end(), key);
    if (at == line.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - line.begin());
}

// A move as the record's side of the pass leaves it, before its analyses are read.
LineMove record_side(const LineMove& m) {
    LineMove out;
    out.mv = m.mv;
    out.move_number = m.move_number;
    out.flags = m.flags & (LineMove::MOVED | LineMove::OFF_MAIN);
    return out;
}

}  // namespace

LinePass repass(const LinePass& old,
                const Analyses& analyses,
                std::span<const game::NodeKey> changed,
                std::vector<std::size_t>* dirty) {
    LinePass out = old;
    const std::vector<game::NodeKey>& nodes = *out.line;
    // A node's analysis is what it measures and what the move after it measures.
    std::vector<std::size_t> places;
    for (const game::NodeKey key : changed) {
        const std::optional<std::size_t> at = place_on(nodes, key);
        if (!at)
            continue;
        places.push_back(*at);
        if (*at + 1 < nodes.size())
            places.push_back(*at + 1);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    const ClassBounds bounds(out.classes.thresholds);
    std::vector<std::size_t> scratch;
    for (const std::size_t at : places) {
        // The move at `at` read as the whole walk reads it, after the node before it.
        const std::size_t from = at == 0 ? 0 : at - 1;
        const std::size_t count = at - from + 1;
        std::array<const NodeAnalysis*, 2> table{};
        std::array<LineMove, 2> fresh{};
        for (std::size_t k = 0; k < count; ++k) {
            table[k] = analysis_of(analyses, nodes[from + k]);
            fresh[k] = record_side(out.moves[from + k]);
        }
        scratch.clear();
        (void)read_analyses(FromTable<false>{table.data()},
                            std::span<const game::NodeKey>(nodes.data() + from, count), bounds,
                            fresh.data(), scratch);
        out.moves[at] = fresh[count - 1];
    }
    out.measured.clear();
    out.analysed = true;
    for (std::size_t i = 0; i < out.moves.size(); ++i) {
        if (out.moves[i].measured)
            out.measured.push_back(i);
        out.analysed = out.analysed && out.moves[i].has(LineMove::ROOTED);
    }
    out.serial = next_serial();
    out.base = old.serial;
    out.reread = places;
    if (dirty != nullptr)
        *dirty = std::move(places);
    return out;
}

void LineCache::analysed(std::span<const game::NodeKey> changed,
                         std::uint64_t before,
                         std::uint64_t after) {
    for (auto e = entries_.begin(); e != entries_.end();) {
        if (e->revision != before) {
            ++e;
            continue;
        }
        e->revision = after;
        e->changed.insert(e->changed.end(), changed.begin(), changed.end());
        // A line not asked for while many answers came is made whole again when it is.
        if (e->changed.size() > 64 + e->pass->moves.size() / 16) {
            e = entries_.erase(e);
            continue;
        }
        ++e;
    }
}

void LineCache::refresh(Entry& e, const game::Game& game, const Analyses& analyses) {
    std::vector<std::size_t> dirty;
    e.pass = std::make_shared<const LinePass>(repass(*e.pass, analyses, e.changed, &dirty));
    e.changed.clear();
    ++repasses_;
    for (Found& f : e.found) {
        const KeptMarks kept{f.marked, dirty};
        Marks marks;
        f.list = std::make_shared<const std::vector<Finding>>(
            findings_list(*e.pass, game, analyses, f.settings, f.filter, &kept, &marks));
        f.marked = std::move(marks);
    }
}

LineCache::Entry& LineCache::entry(const game::Game& game,
                                   const Analyses& analyses,
                                   game::NodeKey line_end,
                                   std::uint64_t revision,
                                   const MistakeClasses& classes) {
    const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.end == line_end && e.revision == revision && e.pass->classes == classes;
    });
    if (kept != entries_.end()) {
        std::rotate(entries_.begin(), kept, kept + 1);
        if (!entries_.front().changed.empty())
            refresh(entries_.front(), game, analyses);
        return entries_.front();
    }
    Entry made;
    made.end = line_end;
    made.revision = revision;
    made.pass = std::make_shared<const LinePass>(
        line_pass(game, analyses, game.shared_path_to(line_end), classes));
    ++passes_;
    if (entries_.size() >= LINES_KEPT)
        entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(made));
    return entries_.front();
}

std::shared_ptr<const LinePass> LineCache::pass(const game::Game& game,
                                                const Analyses& analyses,
                                                game::NodeKey line_end,
                                                std::uint64_t revision,
                                                const MistakeClasses& classes) {
    return entry(game, analyses, line_end, revision, classes).pass;
}

std::shared_ptr<const std::vector<Finding>> LineCache::findings(const game::Game& game,
                                                                const Analyses& analyses,
                                                                game::NodeKey line_end,
                                                                std::uint64_t revision,
                                                                const MistakeClasses& classes,
                                                                const FindingSettings& settings,
                                                                const FindingsFilter& filter) {
    Entry& e = entry(game, analyses, line_end, revision, classes);
    for (const Found& f : e.found) {
        if (f.settings == settings && f.filter == filter)
            return f.list;
    }
    ++lists_;
    if (e.found.size() >= LISTS_KEPT)
        e.found.erase(e.found.begin());
    Marks marks;
    auto list = std::make_shared<const std::vector<Finding>>(
        findings_list(*e.pass, game, analyses, settings, filter, nullptr, &marks));
    e.found.push_back(Found{settings, filter, std::move(list), std::move(marks)});
    return e.found.back().list;
}

}  // namespace moriv::review
