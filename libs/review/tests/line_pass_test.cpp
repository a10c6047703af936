#include "moriv/review/line_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "moriv/review/report.h"

#include "review_fixture.h"

namespace moriv::review {
namespace {

using testing::add;
using testing::candidate;
using testing::with_root;

// A 9×9 record of twelve moves with a pass (move 7), a variation of three moves from move 4,
// and a node without analysis in the main line (move 9); the leads jump so that every class
// meets a move, and two moves are the engine's first choice by a wide margin (highlights).
class LinePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = testing::main_line(
            game, {"cc", "gg", "cg", "gc", "ee", "dd", "", "fd", "df", "ff", "dh", "hd"});
        game::NodeKey at = main[3];
        variation = {main[0], main[1], main[2], main[3]};
        for (const char* m : {"ec", "ce", "eg"}) {
            at = testing::play(game, at, variation.size() % 2 == 1 ? "B" : "W", m);
            variation.push_back(at);
        }
        const double leads[] = {0.5,   0.3,  4.0, 1.0, -2.0, -14.0, -13.0,
                                -13.5, -1.0, 0.0, 0.2, 6.0,  5.5};
        for (std::size_t i = 0; i < main.size(); ++i)
            analyses[main[i]] =
                with_root(0.5 + leads[i] / 40, leads[i], 100 + 7 * static_cast<std::uint32_t>(i));
        analyses.erase(main[9]);
        const double side[] = {2.5, -6.0, -4.0};
        for (std::size_t i = 4; i < variation.size(); ++i)
            analyses[variation[i]] = with_root(0.5, side[i - 4], 90);
        // Before B cg (2,6) and before B dh (3,7) the engine's first choice is the played move.
        add(analyses[main[2]], candidate(2, 6, 0, 4.5));
        add(analyses[main[2]], candidate(4, 4, 1, 1.0));
        add(analyses[main[10]], candidate(3, 7, 0, 3.0));
        add(analyses[main[10]], candidate(5, 5, 1, 0.5));
        // A third choice that comes first in the candidates' own order, but not in the ranking.
        add(analyses[main[2]], candidate(0, 0, 2, 4.4));
        // Before W fd (5,3) and W hd (7,3) the engine's first choice is the played move by a
        // tenth of a point: fd has five moves the policy liked more (hard to find, a
        // highlight), hd four (no highlight).
        const auto with_policy = [&](std::size_t before, std::uint8_t x, std::size_t above) {
            add(analyses[main[before]], candidate(x, 3, 0, -13.0));
            add(analyses[main[before]], candidate(1, 1, 1, -12.9));
            std::vector<float> policy(82, 0.0F);
            for (std::size_t i = 0; i < above; ++i)
                policy[60 + i] = 0.3F;
            policy[3 * 9 + x] = 0.1F;
            analyses[main[before]].policy = policy;
        };
        with_policy(7, 5, 5);
        with_policy(11, 7, 4);
    }

    game::Game game = testing::make_game();
    std::vector<game::NodeKey> main;
    std::vector<game::NodeKey> variation;
    Analyses analyses;
    MistakeClasses classes = classes::defaults();
};

void expect_same(const std::vector<Finding>& got, const std::vector<Finding>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i], want[i]);
    }
}

// The played move's share of the candidates' visits and the engine's other first choice.
TEST(PlayedFigures, TheShareAndTheFirstChoiceWhereTheMoveWasPlayed) {
    const game::Vertex played = game::Vertex::at({2, 2});

    const struct {
        const char* name;
        std::vector<Candidate> candidates;
        std::optional<double> share;
        std::optional<game::Vertex> best;
    } cases[] = {
        {"no candidates", {}, std::nullopt, std::nullopt},
        {"the played move first",
         {candidate(2, 2, 0, 1.0, 0.5, 30), candidate(4, 4, 1, 0.5, 0.5, 10)},
         75.0,
         std::nullopt},
        {"another first",
         {candidate(4, 4, 0, 1.0, 0.5, 90), candidate(2, 2, 1, 0.5, 0.5, 10)},
         10.0,
         game::Vertex::at({4, 4})},
        {"the played move last and the first choice between",
         {candidate(0, 0, 2, 0.2, 0.5, 10), candidate(1, 5, 0, 1.0, 0.5, 60),
          candidate(2, 2, 1, 0.5, 0.5, 30)},
         30.0,
         game::Vertex::at({1, 5})},
        {"the played move missing",
         {candidate(4, 4, 0, 1.0)},
         std::nullopt,
         game::Vertex::at({4, 4})},
        {"no visits",
         {candidate(4, 4, 0, 1.0, 0.5, 0), candidate(2, 2, 1, 0.5, 0.5, 0)},
         std::nullopt,
         game::Vertex::at({4, 4})},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NodeAnalysis before = with_root(0.5, 1.0);
        for (const Candidate& k : c.candidates)
            add(before, k);
        const PlayedFigures got = played_figures(before, played);
        EXPECT_EQ(got.share, c.share);
        EXPECT_EQ(got.best, c.best);
    }
}

// The pass as one walk of the line that looks each node and its analysis up in turn, as it was
// first written: what the pass must give, field for field, however it reads them.
LinePass walked_pass(const game::Game& game,
                     const Analyses& analyses,
                     std::shared_ptr<const std::vector<game::NodeKey>> line,
                     const MistakeClasses& classes) {
    LinePass out;
    out.classes = classes;
    const std::vector<game::NodeKey>& nodes = *line;
    out.moves.resize(nodes.size());
    bool off_main = false;
    out.analysed = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        LineMove& m = out.moves[i];
        const NodeAnalysis* own = analysis_of(analyses, nodes[i]);
        const RootInfo* after = own != nullptr && own->root ? &*own->root : nullptr;
        out.analysed = out.analysed && after != nullptr;
        if (after != nullptr) {
            m.score = static_cast<float>(after->score_lead);
            m.winrate = static_cast<float>(after->winrate);
            m.flags |= LineMove::ROOTED;
            if (after->score_stdev) {
                m.score_stdev = static_cast<float>(*after->score_stdev);
                m.flags |= LineMove::SPREAD;
            }
        }
        if (own != nullptr && own->ownership)
            m.flags |= LineMove::OWNED;
        if (i > 0) {
            const auto children = game.entry(nodes[i - 1]).children();
            off_main = off_main || children.empty() || children.front() != nodes[i];
        }
        if (off_main)
            m.flags |= LineMove::OFF_MAIN;
        const auto mv = game.node_move(nodes[i]);
        if (!mv)
            continue;
        m.mv = *mv;
        m.move_number = game.entry(nodes[i]).move_number();
        m.flags |= LineMove::MOVED;
        const NodeAnalysis* parent = i > 0 ? analysis_of(analyses, nodes[i - 1]) : nullptr;
        if (parent != nullptr && !parent->candidates.empty()) {
            m.flags |= LineMove::BEFORE_CANDIDATES;
            const PlayedFigures played = played_figures(*parent, mv->vertex);
            if (played.share) {
                m.share = *played.share;
                m.flags |= LineMove::SHARED;
            }
            if (played.best) {
                m.best = *played.best;
                m.flags |= LineMove::BEST;
            }
        }
        const RootInfo* before = parent != nullptr && parent->root ? &*parent->root : nullptr;
        if (before != nullptr && after != nullptr) {
            const double sign = player_sign(mv->color);
            m.loss = (before->score_lead - after->score_lead) * sign;
            m.winrate_loss = (before->winrate - after->winrate) * sign;
            m.class_index =
                static_cast<std::uint32_t>(classes::classify(classes.thresholds, m.loss));
            m.visits = std::min(after->visits, before->visits);
            m.measured = true;
            out.measured.push_back(i);
        }
    }
    out.line = std::move(line);
    return out;
}

void expect_same_pass(const LinePass& got, const LinePass& want) {
    EXPECT_EQ(got.line, want.line);
    EXPECT_EQ(got.analysed, want.analysed);
    EXPECT_EQ(got.measured, want.measured);
    EXPECT_TRUE(got.classes == want.classes);
    ASSERT_EQ(got.moves.size(), want.moves.size());
    for (std::size_t i = 0; i < got.moves.size(); ++i) {
        SCOPED_TRACE(i);
        const LineMove& g = got.moves[i];
        const LineMove& w = want.moves[i];
        EXPECT_EQ(static_cast<int>(g.flags), static_cast<int>(w.flags));
        EXPECT_EQ(g.measured, w.measured);
        EXPECT_EQ(g.loss, w.loss);
        EXPECT_EQ(g.winrate_loss, w.winrate_loss);
        EXPECT_EQ(g.class_index, w.class_index);
        EXPECT_EQ(g.visits, w.visits);
        EXPECT_EQ(g.share, w.share);
        EXPECT_EQ(g.score, w.score);
        EXPECT_EQ(g.winrate, w.winrate);
        EXPECT_EQ(g.score_stdev, w.score_stdev);
        EXPECT_EQ(g.move_number, w.move_number);
        EXPECT_EQ(g.mv, w.mv);
        EXPECT_EQ(g.best, w.best);
    }
}

// A record for the pass to read, and what it is read along.
struct PassRecord {
    std::string name;
    game::Game game = testing::make_game(19);
    Analyses analyses;
    game::NodeKey end;
};

// The analysis of position `i` of a line: root values (a spread at every third, an ownership
// list at every fifth), and candidates of several kinds around the move `next` played from it.
NodeAnalysis position_analysis(std::size_t i, std::optional<game::Move> next) {
    const double lead = static_cast<double>(static_cast<int>((i * 37) % 29) - 14) * 0.75;
    NodeAnalysis a =
        with_root(static_cast<double>(i % 10) * 0.1 + 0.04, lead, i % 4 == 0 ? 150 : 400);
    if (i % 3 == 0)
        a.root->score_stdev = 2.5 + static_cast<double>(i % 7);
    if (i % 5 == 1)
        a.ownership = std::vector<float>(361, 0.25F);
    const auto x = static_cast<std::uint8_t>((i * 13 + 5) % 19);
    const std::optional<game::Point> played =
        next ? next->vertex.point() : std::optional<game::Point>{};
    switch (i % 4) {
        case 0:  // no candidates
            break;
        case 1:  // the played move first
            if (played)
                add(a, candidate(played->x, played->y, 0, lead, 0.5, 30));
            add(a, candidate(x, 18, 1, lead - 1.0, 0.5, 10));
            break;
        case 2:  // another first, the played move with its share
            add(a, candidate(x, 18, 0, lead + 2.0, 0.5, 40));
            if (played)
                add(a, candidate(played->x, played->y, 1, lead, 0.5, 9));
            break;
        default:  // candidates without visits, the played move not among them
            add(a, candidate(x, 17, 0, lead, 0.5, 0));
            break;
    }
    return a;
}

void analyse_line(PassRecord& r, const std::vector<game::NodeKey>& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        r.analyses[line[i]] = position_analysis(
            i, i + 1 < line.size() ? r.game.node_move(line[i + 1]) : std::nullopt);
}

// Moves from `at`, a pass at every seventh, colours taking turns from `black`.
game::NodeKey play_on(game::Game& g, game::NodeKey at, std::size_t moves, bool black, int seed) {
    for (std::size_t k = 0; k < moves; ++k) {
        const std::string point = k % 7 == 6 ? std::string() : [&] {
            std::string p(2, 'a');
            p[0] = static_cast<char>('a' + (k * 5 + static_cast<std::size_t>(seed)) % 19);
            p[1] = static_cast<char>('a' + (k * 3 + static_cast<std::size_t>(seed) / 2) % 19);
            return p;
        }();
        at = testing::play(g, at, black == (k % 2 == 0) ? "B" : "W", point.c_str());
    }
    return at;
}

// Analyses under keys the game does not know: of another version of a node's index, and past
// its last node. A lookup of the line's keys never finds them, and neither may the pass.
void add_strangers(PassRecord& r, game::NodeKey near) {
    r.analyses[game::NodeKey{near.index, near.version + 1}] = with_root(0.9, 30.0);
    r.analyses[game::NodeKey{5000, near.version}] = with_root(0.9, 30.0);
}

// The records: a record of as many analyses as nodes is read in the store's own order, a
// short line of a long record by looking its nodes up; both kinds are here.
std::vector<PassRecord> pass_records() {
    std::vector<PassRecord> out;
    {
        PassRecord& r = out.emplace_back();
        r.name = "a variation with passes and a setup node, the main line past it analysed";
        const game::NodeKey fork = play_on(r.game, r.game.root(), 8, true, 1);
        play_on(r.game, fork, 10, true, 3);
        game::NodeKey at = r.game.insert_child(
            fork, 1000, sgf::PropertyList{sgf::Property{"AB", sgf::ValueList{"cc"}}});
        r.end = play_on(r.game, at, 20, true, 7);
        for (const game::NodeKey key : r.game.all_nodes())
            r.analyses[key] = with_root(0.5, 50.0);
        analyse_line(r, r.game.path_to(r.end));
        add_strangers(r, fork);
    }
    {
        PassRecord& r = out.emplace_back();
        r.name = "gaps never analysed, empty analyses, candidates without root values";
        r.end = play_on(r.game, r.game.root(), 40, true, 2);
        const std::vector<game::NodeKey> line = r.game.path_to(r.end);
        analyse_line(r, line);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i % 5 == 3)
                r.analyses.erase(line[i]);
            else if (i % 11 == 7)
                r.analyses[line[i]] = NodeAnalysis{};
            else if (i % 6 == 2)
                r.analyses[line[i]].root.reset();
        }
    }
    {
        PassRecord& r = out.emplace_back();
        r.name = "a handicap game, White first";
        game::GameSettings settings;
        settings.width = 19;
        settings.height = 19;
        settings.handicap = 2;
        r.game = game::Game(settings, sgf::PropertyList{sgf::Property{"SZ", sgf::ValueList{"19"}},
                                                        sgf::Property{"HA", sgf::ValueList{"2"}},
                                                        sgf::Property{"AB", sgf::ValueList{"dd"}},
                                                        sgf::Property{"AB", sgf::ValueList{"pp"}}});
        r.end = play_on(r.game, r.game.root(), 25, false, 4);
        analyse_line(r, r.game.path_to(r.end));
    }
    {
        PassRecord& r = out.emplace_back();
        r.name = "a short variation of a long analysed record, and keys the game never had";
        const game::NodeKey last = play_on(r.game, r.game.root(), 400, true, 5);
        const std::vector<game::NodeKey> main = r.game.path_to(last);
        analyse_line(r, main);
        r.end = play_on(r.game, main[10], 3, true, 9);
        analyse_line(r, r.game.path_to(r.end));
        add_strangers(r, main[4]);
    }
    {
        PassRecord& r = out.emplace_back();
        r.name = "the root alone";
        r.end = r.game.root();
        analyse_line(r, {r.end});
    }
    return out;
}

// The pass gives what the walk gives over every kind of record, and again after the record
// grows as a live game does and after edits of its tree and its analyses. Each record starts
// with its facts made, as a loaded record's are, and has them made again after each check: a
// pass that read facts no longer standing would answer with the values before the edit.
TEST(LinePassOracle, ThePassIsTheWalkOverEveryRecordAndAfterEachEdit) {
    const MistakeClasses classes[] = {classes::defaults(),
                                      classes::from_thresholds({1.0, 6.0, -3.0, 0.25, 2.0}),
                                      classes::from_thresholds({3.0})};

    const struct {
        const char* name;
        bool facts_stand;
        std::function<bool(PassRecord&)> edit;
    } edits[] = {
        {"none", true,
         [](PassRecord&) {
             return true;
         }},
        {"a live game: two moves more, the first analysed at once", false,
         [](PassRecord& r) {
             const bool black =
                 r.game.node_move(r.end).value_or(game::Move{}).color == game::Color::White;
             r.end = play_on(r.game, r.end, 1, black, 11);
             r.analyses[r.end] = with_root(0.3, -4.0, 80);
             r.end = play_on(r.game, r.end, 1, !black, 12);
             return true;
         }},
        {"another first child above the line, new values, a lost analysis", false,
         [](PassRecord& r) {
             const std::vector<game::NodeKey> line = r.game.path_to(r.end);
             if (line.size() < 8)
                 return false;
             (void)r.game.insert_child(line[2], 0,
                                       sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"ss"}}});
             r.analyses[line[5]] = with_root(0.1, -9.5, 33);
             r.analyses[line[5]].root->score_stdev = 4.0;
             r.analyses[line[6]].candidates.clear();
             r.analyses.erase(line[7]);
             return true;
         }},
        {"new values alone, the tree as it was", false,
         [](PassRecord& r) {
             const std::vector<game::NodeKey> line = r.game.path_to(r.end);
             r.analyses[line.back()] = with_root(0.8, 12.0, 7);
             if (line.size() > 3)
                 r.analyses.erase(line[line.size() - 3]);
             return true;
         }},
        {"the next node's key analysed before the node is stored", false,
         [](PassRecord& r) {
             const game::NodeKey next{static_cast<std::uint32_t>(r.game.stored_count()),
                                      r.end.version};
             r.analyses[next] = with_root(0.2, -6.0, 90);
             r.analyses.index(r.game);
             const bool black =
                 r.game.node_move(r.end).value_or(game::Move{}).color == game::Color::White;
             r.end = play_on(r.game, r.end, 1, black, 13);
             return r.end == next;
         }},
    };

    for (PassRecord& r : pass_records()) {
        SCOPED_TRACE(r.name);
        r.analyses.index(r.game);
        for (const auto& e : edits) {
            SCOPED_TRACE(e.name);
            if (!e.edit(r))
                continue;
            EXPECT_EQ(r.analyses.facts(r.game) != nullptr, e.facts_stand);
            const auto line =
                std::make_shared<const std::vector<game::NodeKey>>(r.game.path_to(r.end));
            Analyses indexed = r.analyses;
            indexed.index(r.game);
            const AnalysisFacts facts = facts_of(r.game, r.analyses);
            for (const MistakeClasses& c : classes) {
                const LinePass walked = walked_pass(r.game, r.analyses, line, c);
                const LinePass pass = line_pass(r.game, r.analyses, line, c);
                expect_same_pass(pass, walked);
                expect_same_pass(line_pass(r.game, indexed, line, c), walked);
                expect_same_pass(line_pass(r.game, facts, r.analyses, line, c), walked);
                // The lists sifted from the pass, for each player and kind, are the walk's.
                for (const std::uint8_t player :
                     {std::uint8_t{0}, std::uint8_t{1}, PLAYER_EITHER}) {
                    for (const FindingsKind kind :
                         {FindingsKind::Mistakes, FindingsKind::Highlights, FindingsKind::All}) {
                        SCOPED_TRACE(static_cast<int>(kind) * 10 + player);
                        const FindingSettings settings{3, 2, 2.0, 5};
                        const FindingsFilter f{kind, 0, player};
                        expect_same(findings(pass, r.game, r.analyses, settings, f),
                                    findings(r.game, r.analyses, r.end, c, settings, f));
                    }
                }
            }
            r.analyses.index(r.game);
        }
    }
}

// The facts hold a place for each node up to the last one analysed and none past it: a record
// of a hundred thousand nodes read without analyses holds none, one analysed only at its start
// a few.
TEST(AnalysisFactsSize, NoPlaceIsKeptForNodesPastTheLastAnalysedOne) {
    for (PassRecord& r : pass_records()) {
        SCOPED_TRACE(r.name);
        std::size_t last = 0;
        for (const auto& [key, analysis] : r.analyses)
            last = std::max<std::size_t>(last, key.index + 1);
        EXPECT_LE(facts_of(r.game, r.analyses).by_index.size(), last);
        EXPECT_TRUE(facts_of(r.game, Analyses{}).by_index.empty());
    }
}

TEST_F(LinePassTest, TheSharedPassGivesWhatEachWalkOfTheLineGave) {
    const FindingsFilter filters[] = {
        {FindingsKind::Mistakes, 0, PLAYER_EITHER},
        {FindingsKind::Mistakes, 0, 0},
        {FindingsKind::Mistakes, 0, 1},
        {FindingsKind::Highlights, 0, PLAYER_EITHER},
        {FindingsKind::Highlights, 0, 1},
        {FindingsKind::All, 0, PLAYER_EITHER},
        {FindingsKind::All, 0, 0},
        {FindingsKind::Class, 0, PLAYER_EITHER},
        {FindingsKind::Class, 2, 1},
        {FindingsKind::Class, 5, PLAYER_EITHER},
    };
    const FindingSettings settings[] = {{10, 3, 2.0, 5}, {1, 3, 2.0, 5}, {2, 1, 0.5, 0}};

    const struct {
        const char* name;
        std::vector<game::NodeKey> line;
        bool analysed;
        std::size_t off_main;  // the first node off the main line
    } lines[] = {
        {"main line, with its gap and its pass", game.path_to(main.back()), false, main.size()},
        {"the variation", game.path_to(variation.back()), true, 4},
    };

    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        const LinePass pass = line_pass(
            game, analyses, std::make_shared<const std::vector<game::NodeKey>>(l.line), classes);
        EXPECT_EQ(pass.analysed, l.analysed);
        ASSERT_EQ(pass.moves.size(), l.line.size());
        for (std::size_t i = 0; i < l.line.size(); ++i) {
            SCOPED_TRACE(i);
            // The node's own values, kept whether or not the move into it is measured.
            const LineMove& m = pass.moves[i];
            const RootInfo* root = root_of(analyses, l.line[i]);
            ASSERT_EQ(m.has(LineMove::ROOTED), root != nullptr);
            if (root != nullptr) {
                EXPECT_EQ(m.score, static_cast<float>(root->score_lead));
                EXPECT_EQ(m.winrate, static_cast<float>(root->winrate));
            }
            EXPECT_EQ(m.move(), game.node_move(l.line[i]));
            if (m.move()) {
                EXPECT_EQ(m.move_number, game.entry(l.line[i]).move_number());
            }
            EXPECT_EQ(m.has(LineMove::OFF_MAIN), i >= l.off_main);
            const auto loss = move_loss(game, analyses, l.line[i]);
            ASSERT_EQ(pass.moves[i].measured, loss.has_value());
            if (!loss)
                continue;
            EXPECT_EQ(pass.moves[i].loss, *loss);
            EXPECT_EQ(pass.moves[i].winrate_loss, *winrate_loss(game, analyses, l.line[i]));
            EXPECT_EQ(pass.moves[i].class_index, classes::classify(classes.thresholds, *loss));
        }
        for (const std::uint8_t player : {std::uint8_t{0}, std::uint8_t{1}, PLAYER_EITHER}) {
            SCOPED_TRACE(static_cast<int>(player));
            expect_same(move_losses(pass, player),
                        move_losses(game, analyses, l.line, classes.thresholds, player));
            for (std::uint64_t k = 0; k < 7; ++k)
                expect_same(findings_of_class(pass, k, player),
                            findings_of_class(game, analyses, l.line, classes, k, player));
            for (const FindingSettings& s : settings) {
                const ClassFindings got = class_findings(pass, s, player);
                const ClassFindings want =
                    class_findings(game, analyses, l.line, classes, s, player);
                EXPECT_EQ(got.class_index, want.class_index);
                EXPECT_EQ(got.threshold, want.threshold);
                expect_same(got.findings, want.findings);
            }
        }
        for (const FindingSettings& s : settings) {
            for (const FindingsFilter& f : filters) {
                SCOPED_TRACE(static_cast<int>(f.kind) * 100 + static_cast<int>(f.class_index) * 10 +
                             f.player);
                expect_same(findings(pass, game, analyses, s, f),
                            findings(game, analyses, l.line.back(), classes, s, f));
            }
        }
    }
    // The fixture meets what it is for: a pass with no loss, a gap, highlights and findings.
    const LinePass whole = line_pass(
        game, analyses,
        std::make_shared<const std::vector<game::NodeKey>>(game.path_to(main.back())), classes);
    EXPECT_TRUE(whole.moves[7].measured);
    EXPECT_FALSE(whole.moves[9].measured);
    EXPECT_FALSE(whole.moves[10].measured);
    const auto found = highlights(whole, game, analyses, settings[0], PLAYER_EITHER);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].node, main[3]);
    EXPECT_EQ(found[0].margin, 3.5);  // over the second choice, the third coming first in order
    EXPECT_EQ(found[1].node, main[8]);
    EXPECT_FALSE(found[1].margin);  // by the policy alone
    EXPECT_EQ(found[2].node, main[11]);
    expect_same(findings(whole, game, analyses, settings[0], filters[3]), found);
}

// Thresholds in order, out of order, with one that is not a number, a single one or none.
std::vector<std::vector<double>> threshold_sets() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        classes::defaults().thresholds,
        {1.0, 6.0, -3.0, 0.25, 2.0},
        {5.0, nan, 0.5, 0.0},
        {nan, nan},
        {3.0},
        {},
        {0.0, 0.0, 0.0},
    };
}

// Every measured move's class is the one classify gives, whatever the thresholds.
TEST_F(LinePassTest, EachMovesClassIsTheOneItsLossGives) {
    const auto line = std::make_shared<const std::vector<game::NodeKey>>(game.path_to(main.back()));
    for (const std::vector<double>& thresholds : threshold_sets()) {
        SCOPED_TRACE(thresholds.size());
        const LinePass pass = line_pass(game, analyses, line, classes::from_thresholds(thresholds));
        ASSERT_GT(pass.measured.size(), 5u);
        for (const std::size_t i : pass.measured)
            EXPECT_EQ(pass.moves[i].class_index, classes::classify(thresholds, pass.moves[i].loss))
                << i;
    }
}

// The mistakes lists taken from the pass are those of a walk of the line, whatever the
// thresholds, the floor and the target: the class whose threshold first keeps enough moves,
// and its moves, alone or with the highlights.
TEST_F(LinePassTest, TheMistakesListsAreThoseOfAWalkWhateverTheThresholds) {
    const std::vector<game::NodeKey> line = game.path_to(main.back());
    const auto shared = std::make_shared<const std::vector<game::NodeKey>>(line);
    const FindingSettings settings[] = {
        {10, 3, 2.0, 5}, {1, 0, 2.0, 5}, {3, 1, 2.0, 5}, {2, 9, 0.5, 0}, {100, 4, 2.0, 5}};
    for (const std::vector<double>& thresholds : threshold_sets()) {
        const MistakeClasses c = classes::from_thresholds(thresholds);
        const LinePass pass = line_pass(game, analyses, shared, c);
        for (const FindingSettings& s : settings) {
            for (const std::uint8_t player : {std::uint8_t{0}, std::uint8_t{1}, PLAYER_EITHER}) {
                SCOPED_TRACE(::testing::Message()
                             << thresholds.size() << " " << s.findings_target << "/"
                             << s.findings_floor_class << " " << static_cast<int>(player));
                const ClassFindings got = class_findings(pass, s, player);
                const ClassFindings want = class_findings(game, analyses, line, c, s, player);
                EXPECT_EQ(got.class_index, want.class_index);
                EXPECT_EQ(std::isnan(got.threshold), std::isnan(want.threshold));
                if (!std::isnan(want.threshold)) {
                    EXPECT_EQ(got.threshold, want.threshold);
                }
                expect_same(got.findings, want.findings);
                for (const FindingsKind kind : {FindingsKind::Mistakes, FindingsKind::All}) {
                    const FindingsFilter f{kind, 0, player};
                    expect_same(findings(pass, game, analyses, s, f),
                                findings(game, analyses, line.back(), c, s, f));
                }
            }
        }
    }
}

TEST_F(LinePassTest, TheCacheMakesThePassAgainOnlyWhenTheLineOrItsAnalysisMoved) {
    LineCache cache;
    const FindingSettings settings;
    const FindingsFilter mistakes;
    const auto first = cache.pass(game, analyses, main.back(), 1, classes);
    EXPECT_EQ(cache.pass(game, analyses, main.back(), 1, classes), first);
    const auto listed = cache.findings(game, analyses, main.back(), 1, classes, settings, mistakes);
    EXPECT_EQ(cache.findings(game, analyses, main.back(), 1, classes, settings, mistakes), listed);
    EXPECT_EQ(cache.passes(), 1u);
    EXPECT_EQ(cache.lists(), 1u);
    EXPECT_EQ(*listed, findings(game, analyses, main.back(), classes, settings, mistakes));

    // Another line, then the first again: both are kept.
    const auto side = cache.pass(game, analyses, variation.back(), 1, classes);
    EXPECT_EQ(*side->line, game.path_to(variation.back()));
    EXPECT_EQ(cache.pass(game, analyses, main.back(), 1, classes), first);
    EXPECT_EQ(cache.passes(), 2u);

    // Another filter is a list of its own on the same pass.
    const FindingsFilter blunders{FindingsKind::Class, 0, PLAYER_EITHER};
    (void)cache.findings(game, analyses, main.back(), 1, classes, settings, blunders);
    EXPECT_EQ(cache.passes(), 2u);
    EXPECT_EQ(cache.lists(), 2u);

    // A new analysis moves the revision: the pass reads it.
    analyses[main[9]] = with_root(0.5, 30.0);
    const auto analysed = cache.pass(game, analyses, main.back(), 2, classes);
    EXPECT_EQ(cache.passes(), 3u);
    EXPECT_TRUE(analysed->moves[9].measured);
    EXPECT_EQ(analysed->moves[10].loss, *move_loss(game, analyses, main[10]));
    EXPECT_EQ(*cache.findings(game, analyses, main.back(), 2, classes, settings, mistakes),
              findings(game, analyses, main.back(), classes, settings, mistakes));
    // The answer given before stays what it was.
    EXPECT_FALSE(first->moves[9].measured);

    // Other classes are another pass.
    const MistakeClasses three = classes::from_thresholds({5.0, 1.0, 0.0});
    const auto other = cache.pass(game, analyses, main.back(), 2, three);
    EXPECT_EQ(cache.passes(), 4u);
    EXPECT_EQ(other->moves[5].class_index,
              classes::classify(three.thresholds, other->moves[5].loss));

    // A new move at the end of the line is a new line end.
    const game::NodeKey more = testing::play(game, main.back(), "B", "aa");
    EXPECT_EQ(cache.pass(game, analyses, more, 3, classes)->line->back(), more);
    EXPECT_EQ(cache.passes(), 5u);
}

// After each step of a run of answers, the passes and findings lists the cache keeps, read again
// only at the nodes answered, are what a fresh pass over the line gives, and so is the report
// whose positions' judgements are kept from step to step; a step that changes the tree is a
// new revision, made whole.
TEST_F(LinePassTest, ThePassesReadAgainAtTheAnsweredNodesAreFreshPasses) {
    struct Step {
        const char* name;
        // Edits the fixture; gives the nodes answered, or none for an edit of the tree.
        std::function<std::optional<std::vector<game::NodeKey>>()> edit;
        bool structural = false;
    };

    game::NodeKey deleted;
    const auto answer = [this](std::size_t place, double lead, bool with_candidates = false) {
        return [=, this]() -> std::optional<std::vector<game::NodeKey>> {
            const game::NodeKey node = game.path_to(main.back())[place];
            analyses[node] = with_root(0.5 + lead / 40, lead, 300);
            if (with_candidates) {
                add(analyses[node], candidate(4, 4, 0, lead, 0.5, 50));
                add(analyses[node], candidate(2, 2, 1, lead - 0.1, 0.5, 40));
            }
            return std::vector<game::NodeKey>{node};
        };
    };
    const Step steps[] = {
        {"the gap filled", answer(9, 25.0)},
        {"a late move, then an early one", answer(12, -3.0)},
        {"an early move after the late one", answer(2, -8.0, true)},
        {"the same node answered twice", answer(2, 9.0, true)},
        {"the root and its first move", answer(0, 2.0, true)},
        {"a node of the variation, not shown on the main line",
         [this]() -> std::optional<std::vector<game::NodeKey>> {
             analyses[variation[5]] = with_root(0.1, -20.0, 80);
             return std::vector<game::NodeKey>{variation[5]};
         }},
        {"an answer with its parent's candidates, and one lost",
         [this]() -> std::optional<std::vector<game::NodeKey>> {
             analyses[main[7]] = with_root(0.2, -11.0, 120);
             add(analyses[main[6]], candidate(5, 3, 0, -13.2, 0.5, 70));
             analyses.erase(main[4]);
             return std::vector<game::NodeKey>{main[7], main[6], main[4]};
         }},
        {"the last two moves deleted",
         [this, &deleted]() -> std::optional<std::vector<game::NodeKey>> {
             deleted = main[11];
             (void)game.detach(deleted);
             main.resize(11);
             return std::nullopt;
         },
         true},
        {"an answer after the deletion", answer(10, 14.0, true)},
        {"an answer for a deleted node",
         [this, &deleted]() -> std::optional<std::vector<game::NodeKey>> {
             analyses[deleted] = with_root(0.9, 30.0, 50);
             analyses[main[10]].root->score_stdev = 2.5;
             return std::vector<game::NodeKey>{deleted, main[10]};
         }},
    };
    const FindingsFilter filters[] = {
        {FindingsKind::All, 0, PLAYER_EITHER},
        {FindingsKind::Highlights, 0, 1},
        {FindingsKind::Mistakes, 0, 0},
        {FindingsKind::Class, 2, PLAYER_EITHER},
    };
    const FindingSettings settings{2, 3, 0.5, 0};

    LineCache cache;
    report::JudgedMemo memo;
    std::uint64_t revision = 1;
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const game::NodeKey end : {main.back(), variation.back()}) {
            const auto line = std::make_shared<const std::vector<game::NodeKey>>(game.path_to(end));
            const LinePass fresh = line_pass(game, analyses, line, classes);
            const LinePass& kept = *cache.pass(game, analyses, end, revision, classes);
            EXPECT_EQ(*kept.line, *line);
            LinePass same = kept;
            same.line = line;
            expect_same_pass(same, fresh);
            if (end == main.back()) {
                EXPECT_EQ(report::build(kept, game, analyses, 0.0, 1e9, &memo),
                          report::build(fresh, game, analyses, 0.0, 1e9));
                EXPECT_EQ(memo.pass, kept.serial);
            }
            for (const FindingsFilter& f : filters) {
                SCOPED_TRACE(static_cast<int>(f.kind));
                expect_same(*cache.findings(game, analyses, end, revision, classes, settings, f),
                            findings(fresh, game, analyses, settings, f));
            }
        }
    };
    check("at the start");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const std::size_t passes = cache.passes();
        const std::size_t repasses = cache.repasses();
        const std::optional<std::vector<game::NodeKey>> answered = s.edit();
        ASSERT_EQ(answered.has_value(), !s.structural);
        if (answered)
            cache.analysed(*answered, revision, revision + 1);
        ++revision;
        check("after the step");
        // Answers read the kept lines again; an edit of the tree makes them whole.
        EXPECT_EQ(cache.passes() - passes, s.structural ? 2u : 0u);
        EXPECT_EQ(cache.repasses() - repasses, s.structural ? 0u : 2u);
    }
    // A line kept at another revision is not taken for the one answered.
    cache.analysed(std::vector<game::NodeKey>{main[3]}, revision + 5, revision + 6);
    analyses[main[3]] = with_root(0.5, 40.0, 10);
    const std::size_t passes = cache.passes();
    ++revision;
    check("an answer at another revision");
    EXPECT_EQ(cache.passes() - passes, 2u);
}

}  // namespace
}  // namespace moriv::review
