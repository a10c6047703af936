#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/review/findings.h"
#include "moriv/review/line_pass.h"

#include "i18n/board_values.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "i18n/units.h"
#include "line_records.h"
#include "panels/candidates/table_layout.h"
#include "panels/moves/rows.h"
#include "record_fixture.h"

namespace moriv::app::panels::moves {
namespace {

using testing::analysis;
using testing::candidate;
using testing::Line;

TEST(MovesRows, EachMoveOfTheLineWithTheReviewsLossAndClass) {
    Line line(4);
    const double leads[] = {0.0, 0.5, 8.0, -1.0, 14.0};
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        line.analyses[line.nodes[i]] = analysis(leads[i]);
    // Where the third move was played, the engine liked another point better, and the played
    // move had a share of the visits.
    const game::Point played = *line.game.node_move(line.nodes[3])->point();
    line.analyses[line.nodes[2]] =
        analysis(8.0, {candidate(game::Vertex::at({9, 9}), 0, 8.0, 300),
                       candidate(game::Vertex::at(played), 1, 2.0, 100)});
    const auto classes = review::classes::defaults();
    DescriptionCache descriptions;
    const auto rows =
        build_rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1);

    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const game::NodeKey node = line.nodes[i + 1];
        EXPECT_EQ(rows[i].node, node);
        EXPECT_EQ(rows[i].number, i + 1);
        EXPECT_EQ(rows[i].white, i % 2 == 1);
        EXPECT_FALSE(rows[i].in_variation);
        const auto loss = review::move_loss(line.game, line.analyses, node);
        ASSERT_TRUE(loss);
        EXPECT_EQ(rows[i].class_index, review::classes::classify(classes.thresholds, *loss));
    }
    EXPECT_EQ(rows[2].best, "K10");
    EXPECT_EQ(rows[2].best_point, (game::Point{9, 9}));
    EXPECT_EQ(rows[2].visits, "25.0%");
    EXPECT_FALSE(rows[0].best);
    EXPECT_FALSE(rows[0].visits);  // the root's analysis has no candidates
}

TEST(MovesRows, MovesAfterTheFirstStepOffTheMainLineAreInAVariation) {
    Line line(3);
    // A variation at the second move, continued by one more move.
    const game::NodeKey side =
        testing::play(line.game, line.nodes[1], game::Color::White, game::Point{10, 10});
    const game::NodeKey after =
        testing::play(line.game, side, game::Color::Black, game::Point{11, 11});
    DescriptionCache descriptions;
    const auto rows =
        build_rows(line.game, line.analyses, review::classes::defaults(), after, descriptions, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].in_variation);
    EXPECT_TRUE(rows[1].in_variation);
    EXPECT_TRUE(rows[2].in_variation);
    EXPECT_FALSE(rows[1].change);  // no analysis: no change, no class
    EXPECT_FALSE(rows[1].class_index);
}

TEST(MovesRows, SetupNodesGiveNoRows) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const game::NodeKey setup = g.insert_child(
        g.root(), 0, sgf::PropertyList{sgf::Property{"AB", sgf::ValueList{"dd", "pp"}}});
    DescriptionCache descriptions;
    EXPECT_TRUE(build_rows(g, {}, review::classes::defaults(), setup, descriptions, 1).empty());
}

TEST(MovesRows, TheCacheIsSharedUntilTheLineOrTheRevisionChanges) {
    Line line(3);
    RowsCache cache;
    const auto classes = review::classes::defaults();
    const auto a = cache.rows(line.game, line.analyses, classes, line.nodes.back(), 1);
    const auto b = cache.rows(line.game, line.analyses, classes, line.nodes.back(), 1);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.builds(), 1u);
    const auto c = cache.rows(line.game, line.analyses, classes, line.nodes.back(), 2);
    EXPECT_NE(a.get(), c.get());
    const auto d = cache.rows(line.game, line.analyses, classes, line.nodes[2], 2);
    EXPECT_EQ(d->size(), 2u);
    EXPECT_EQ(a->size(), 3u);  // a handle on the old list stays valid
    EXPECT_EQ(cache.builds(), 3u);
}

// The rows hold texts: a change of coordinates or of language reaches them at the next ask,
// in the frame of the change, with neither the line nor the revision moving.
TEST(MovesRows, ACoordinatesOrLanguageChangeRewritesTheCachedRows) {
    Line line(3);
    RowsCache cache;
    const auto classes = review::classes::defaults();
    const auto ask = [&]() {
        return cache.rows(line.game, line.analyses, classes, line.nodes.back(), 1);
    };
    i18n::coordinates::set_style_setting("gtp");
    const auto gtp = ask();
    EXPECT_EQ(ask().get(), gtp.get());
    // A row's texts are written when it is first read, in the style then in force.
    const ShortText gtp_first = (*gtp)[0].move;
    i18n::coordinates::set_style_setting("kanji");
    const auto kanji = ask();
    ASSERT_NE(kanji.get(), gtp.get());
    ASSERT_EQ(kanji->size(), gtp->size());
    EXPECT_NE((*kanji)[0].move, gtp_first);
    EXPECT_EQ((*gtp)[0].move, gtp_first) << "a written row keeps its texts";
    const game::Point first = *line.game.node_move(line.nodes[1])->point();
    EXPECT_EQ((*kanji)[0].move,
              i18n::coordinates::vertex_name(i18n::coordinates::CoordinateStyle::Kanji, first.x,
                                             first.y, line.game.height()));
    i18n::coordinates::set_style_setting("kanji");
    EXPECT_EQ(ask().get(), kanji.get()) << "the same style again keeps the rows";
    {
        const i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_NE(ask().get(), kanji.get());
    }
    i18n::coordinates::set_style_setting("");
    EXPECT_EQ(cache.builds(), 3u);
}

// The cache's rows leave their shape names to be asked for: a row is named the first time it
// is asked, as `build_rows` names it, and named again only for another document revision or
// another list of rows.
TEST(MovesRows, TheCachedRowsNameTheirShapesOnlyWhenAsked) {
    Line line(8);
    const game::Point played = *line.game.node_move(line.nodes[3])->point();
    line.analyses[line.nodes[2]] =
        analysis(0.0, {candidate(game::Vertex::at({3, 3}), 0, 1.0, 300),
                       candidate(game::Vertex::at(played), 1, 0.0, 100)});
    const auto classes = review::classes::defaults();
    DescriptionCache full_descriptions;
    const auto full =
        build_rows(line.game, line.analyses, classes, line.nodes.back(), full_descriptions, 1);
    ASSERT_TRUE(std::any_of(full.begin(), full.end(), [](const MoveRow& r) { return r.shape; }));
    ASSERT_TRUE(full[2].best_shape) << "the engine's 4-4 point has a name";

    DescriptionCache descriptions;
    RowsCache cache;
    const auto rows = cache.rows(line.game, line.analyses, classes, line.nodes.back(), 1);
    ASSERT_EQ(rows->size(), full.size());
    for (const MoveRow& r : *rows) {
        EXPECT_FALSE(r.shape);
        EXPECT_FALSE(r.best_shape);
    }
    EXPECT_EQ(cache.named(), 0u);
    for (const std::size_t i : {2U, 0U, 2U, 7U}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cache.shapes(line.game, i, descriptions, 1),
                  (RowShapes{full[i].shape, full[i].best_shape}));
    }
    EXPECT_EQ(cache.named(), 3u);
    EXPECT_EQ(cache.shapes(line.game, 99, descriptions, 1), RowShapes{});
    cache.shapes(line.game, 2, descriptions, 2);
    EXPECT_EQ(cache.named(), 4u) << "another document revision names again";
    cache.rows(line.game, line.analyses, classes, line.nodes.back(), 2);
    cache.shapes(line.game, 2, descriptions, 2);
    EXPECT_EQ(cache.named(), 5u) << "new rows are named afresh";
    // In another language the rows are made again and their names are in it.
    const i18n::testing::ScopedLanguages japanese({}, {"ja"});
    DescriptionCache japanese_descriptions;
    const auto named =
        build_rows(line.game, line.analyses, classes, line.nodes.back(), japanese_descriptions, 2);
    ASSERT_NE(named[2].best_shape->title(), full[2].best_shape->title());
    cache.rows(line.game, line.analyses, classes, line.nodes.back(), 2);
    for (const std::size_t i : {2U, 0U, 7U}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cache.shapes(line.game, i, descriptions, 2),
                  (RowShapes{named[i].shape, named[i].best_shape}));
    }
}

// A long line with a variation, passes, positions never analysed, and losses and shares on
// either side of a half at the one decimal shown, with more figures than the widths' table of
// recent texts holds: each row's texts are the ones its own figures make, as the rows share
// them, and each column is as wide as its widest text measured one by one, in English and in
// German (a decimal comma).
TEST(MovesRows, EveryRowsTextsAndTheColumnsWidthsAreThoseOfItsOwnFigures) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    review::Analyses analyses;
    std::vector<game::NodeKey> nodes{g.root()};
    const auto grow = [&](game::NodeKey from, std::size_t moves, std::size_t seed) {
        game::NodeKey at = from;
        for (std::size_t i = 0; i < moves; ++i) {
            const std::size_t k = seed + i;
            const game::Color c = k % 2 == 0 ? game::Color::Black : game::Color::White;
            at = k % 29 == 5 ? g.insert_child(at, 1000,
                                              sgf::PropertyList{sgf::Property{
                                                  c == game::Color::Black ? "B" : "W", {""}}})
                             : testing::play(g, at, c, testing::walk_point(k * 7 + 3));
            nodes.push_back(at);
        }
        return at;
    };
    const game::NodeKey main_end = grow(g.root(), 3000, 0);
    const game::NodeKey end = grow(nodes[2000], 600, 5000);
    EXPECT_NE(end, main_end);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i % 13 == 4)
            continue;  // never analysed
        // Leads in twentieths and in odd hundredths, a few far out: many losses lie on a half
        // of a tenth or next to it.
        const double lead = i % 3 == 0   ? static_cast<double>(i % 41) * 0.05 - 1.0
                            : i % 3 == 1 ? static_cast<double>(i % 997) * 0.01 - 4.95
                                         : (i % 2 == 0 ? 1.0 : -1.0) * static_cast<double>(i);
        std::vector<review::Candidate> candidates;
        if (i % 5 != 2 && i + 1 < nodes.size()) {
            if (const auto next = g.node_move(nodes[i + 1])) {
                // Shares such as 1/8 (12.5 %) and 1/3; the engine's choice is the played move, a
                // pass or another point.
                const auto played = static_cast<std::uint32_t>(i % 9 + 1);
                const auto other = static_cast<std::uint32_t>(i % 23 + 7);
                const game::Vertex best = i % 4 == 0   ? next->vertex
                                          : i % 4 == 1 ? game::Vertex::pass()
                                                       : game::Vertex::at({9, 9});
                if (best == next->vertex) {
                    candidates.push_back(testing::candidate(best, 0, lead, played));
                } else {
                    candidates.push_back(testing::candidate(best, 0, lead, other));
                    candidates.push_back(testing::candidate(next->vertex, 1, lead - 1.0, played));
                }
            }
        }
        analyses[nodes[i]] = testing::analysis(lead, candidates);
    }
    const auto text_of = [&](const game::Vertex& v) {
        return v.point() ? move_info::vertex_name(*v.point(), g.height()) : i18n::tr("units-pass");
    };
    // Widths that tell texts of one length apart.
    const widgets::Measure measure = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += static_cast<float>(static_cast<unsigned char>(c) % 7 + 3) * size * 0.1F;
        return w;
    };
    const Headings h{"Move", "Change", "Visit %", "Best"};
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const i18n::testing::ScopedLanguages languages({}, {language});
        DescriptionCache descriptions;
        const auto classes = review::classes::defaults();
        const auto rows = build_rows(g, analyses, classes, end, descriptions, 1, Shapes::Later);
        const std::vector<game::NodeKey> path = g.path_to(end);
        ASSERT_EQ(rows.size(), path.size() - 1);
        MovesWidths expected;
        expected.number = measure("99", CELL_FONT_SIZE);
        expected.visits = measure(h.visits, HEADER_FONT_SIZE);
        expected.name =
            std::max({measure(h.move_name, HEADER_FONT_SIZE), measure(h.best, HEADER_FONT_SIZE)});
        float change = 0;
        std::size_t ties = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(r);
            const MoveRow& row = rows[r];
            const game::NodeKey node = path[r + 1];
            const game::Move move = *g.node_move(node);
            ASSERT_EQ(row.node, node);
            EXPECT_EQ(row.in_variation, r + 1 > 2000);
            EXPECT_EQ(row.move, text_of(move.vertex));
            const auto loss = review::move_loss(g, analyses, node);
            EXPECT_EQ(row.change,
                      loss ? SharedText(i18n::format_signed_score(-*loss)) : SharedText{});
            if (loss) {
                const double tenths = std::fabs(*loss) * 10.0;
                ties += std::fabs(tenths - std::floor(tenths) - 0.5) < 1e-6 ? 1 : 0;
            }
            SharedText visits;
            SharedText best;
            if (const review::NodeAnalysis* before = review::analysis_of(analyses, path[r])) {
                std::uint64_t total = 0;
                for (const auto& [mv, c] : before->candidates)
                    total += c.visits;
                const review::Candidate* played = review::candidate_for_move(*before, move.vertex);
                if (played != nullptr && total > 0)
                    visits = i18n::format_percent(
                        static_cast<double>(played->visits) * 100.0 / static_cast<double>(total),
                        1);
                const review::Candidate* first = review::best_candidate(*before);
                if (first != nullptr && !(first->mv == move.vertex))
                    best = text_of(first->mv);
            }
            EXPECT_EQ(row.visits, visits);
            EXPECT_EQ(row.best, best);

            expected.number =
                std::max(expected.number, measure(std::to_string(*row.number), CELL_FONT_SIZE));
            change = std::max(change, measure(row.change ? *row.change : "—", CELL_FONT_SIZE));
            expected.visits =
                std::max(expected.visits, measure(row.visits ? *row.visits : "—", CELL_FONT_SIZE));
            expected.move = std::max(expected.move, measure(row.move.view(), CELL_FONT_SIZE));
            if (row.best)
                expected.best = std::max(expected.best, measure(*row.best, CELL_FONT_SIZE));
        }
        EXPECT_GT(ties, 100u) << "the figures reach the halves";
        const float widest = 9.0F;
        expected.number += 11.0F;
        expected.change = std::max(measure(h.change, HEADER_FONT_SIZE), change + 16.0F);
        expected.move = std::max(expected.move, widest);
        expected.best = std::max(expected.best, widest);
        expected.name = std::max({expected.name, expected.move, expected.best});
        EXPECT_EQ(measure_widths(rows, h, widest, measure), expected);
    }
}

// Widths that tell texts of one length apart, and digits of several widths.
float lengths_measure(std::string_view text, float size) {
    float w = 0;
    for (const char c : text)
        w += static_cast<float>(static_cast<unsigned char>(c) % 7 + 3) * size * 0.1F;
    return w;
}

float uneven_measure(std::string_view text, float size) {
    float w = 0;
    for (const char c : text)
        w += (c == '1' ? 0.3F : c == '7' ? 0.8F : 0.55F) * size;
    return w;
}

// A line of 2,400 moves with a variation of 600 from move 1,800, a pass every 31 moves, gaps
// never analysed, shares of the visits and engine's choices of every kind, and figures next
// to a half at the one decimal.
struct FiguresRecord {
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    review::Analyses analyses;
    game::NodeKey end;

    FiguresRecord() {
        std::vector<game::NodeKey> nodes{game.root()};
        game::NodeKey at = game.root();
        for (std::size_t k = 0; k < 3000; ++k) {
            if (k == 2400)
                at = nodes[1800];  // the variation leaves the main line here
            const bool white = k % 2 == 1;
            if (k % 31 == 7)
                at = game.insert_child(at, 1000, {sgf::Property{white ? "W" : "B", {""}}});
            else
                at = testing::play(game, at, white ? game::Color::White : game::Color::Black,
                                   testing::walk_point(k * 11 + 5));
            nodes.push_back(at);
        }
        end = at;
        const std::vector<game::NodeKey> path = game.path_to(end);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (i % 17 == 9)
                continue;
            const double lead = i % 2 == 0 ? static_cast<double>(i % 61) * 0.05 - 1.5
                                           : static_cast<double>(i % 389) * 0.25 - 40.0;
            std::vector<review::Candidate> candidates;
            const game::Vertex next = game.node_move(path[i + 1])->vertex;
            const auto played = static_cast<std::uint32_t>(i % 16 + 1);
            if (i % 3 == 0) {
                candidates.push_back(testing::candidate(next, 0, lead, played));
            } else if (i % 7 != 1) {
                const game::Vertex best =
                    i % 3 == 1 ? game::Vertex::pass() : game::Vertex::at(testing::walk_point(i));
                candidates.push_back(testing::candidate(best, 0, lead, 8));
                if (!(best == next))
                    candidates.push_back(testing::candidate(next, 1, lead - 0.5, played));
            }
            analyses[path[i]] = testing::analysis(lead, candidates);
        }
    }
};

// The rows of the table are written when read: read a screenful in the middle, at the end and
// at the start of a long line, then all of it backwards, they are the rows written all at
// once, with and without the shared pass over the line; the columns' widths and the pairs of
// moves taken from the figures are those of the rows written, in English and in German, with
// digits of one width or of several.
TEST(MovesRows, RowsWrittenWhenReadAreTheRowsWrittenAllAtOnce) {
    const FiguresRecord record;
    const game::Game& g = record.game;
    const auto classes = review::classes::defaults();
    const auto pass = review::line_pass(
        g, record.analyses,
        std::make_shared<const std::vector<game::NodeKey>>(g.path_to(record.end)), classes);
    const widgets::Measure lengths = lengths_measure;
    const widgets::Measure uneven = uneven_measure;
    const Headings h{"Move", "Change", "Visit %", "Best"};
    for (const char* language : {"en", "de"}) {
        const i18n::testing::ScopedLanguages languages({}, {language});
        DescriptionCache descriptions;
        const auto full =
            build_rows(g, record.analyses, classes, record.end, descriptions, 1, Shapes::Later);
        ASSERT_EQ(full.size(), 2400u);
        for (const review::LinePass* shared :
             {static_cast<const review::LinePass*>(nullptr), &pass}) {
            SCOPED_TRACE(std::string(language) + (shared ? ", the shared pass" : ", alone"));
            const LineRows rows(g, line_figures(g, record.analyses, classes, record.end, shared));
            ASSERT_EQ(rows.size(), full.size());
            std::size_t read = 0;
            for (const std::size_t first :
                 {full.size() / 2 - 20, full.size() - 40, std::size_t{0}}) {
                for (std::size_t i = first; i < first + 40; ++i)
                    ASSERT_EQ(rows[i], full[i]) << i;
                read += 40;
                EXPECT_EQ(rows.written(), read) << "only the rows read are written";
            }
            for (std::size_t i = full.size(); i-- > 0;)
                ASSERT_EQ(rows[i], full[i]) << i;
            EXPECT_EQ(rows.written(), full.size());

            const LineRows unread(g, line_figures(g, record.analyses, classes, record.end, shared));
            for (const widgets::Measure& m : {lengths, uneven})
                EXPECT_EQ(unread.widths(h, 9.0F, m), measure_widths(full, h, 9.0F, m));
            const std::vector<MoveLine> pairs = pair_lines(full);
            ASSERT_EQ(unread.lines().size(), pairs.size());
            for (std::size_t l = 0; l < pairs.size(); ++l)
                ASSERT_EQ(unread.lines()[l], pairs[l]) << l;
            EXPECT_EQ(unread.written(), 0u) << "the widths and pairs write no row";
            for (const std::size_t i : {std::size_t{0}, full.size() / 2, full.size() - 1}) {
                EXPECT_EQ(row_of(unread, full[i].node), row_of(full, full[i].node));
                const game::NodeKey parent = *g.parent(full[i].node);
                const std::set<game::NodeKey> marked{full[i].node};
                EXPECT_EQ(coming_finding(g, unread, parent, &marked),
                          coming_finding(g, full, parent, &marked));
            }
        }
    }
}

// A line of `moves` moves analysed at every position, as a long record fully reviewed: losses of
// either sign, near the halves of a tenth and far out, a pass every 97 moves where `passes`
// says, and at each position `kinds` of candidates: none, every played move among them with its
// share and the engine's first choice the move, another point or a pass, or a mix with
// positions without.
enum class Candidates : std::uint8_t { None, Every, Some };

struct AnalysedRecord {
    std::string name;
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    review::Analyses analyses;
    game::NodeKey end;

    AnalysedRecord(
        std::string title, std::size_t moves, Candidates kinds, bool variation, bool passes)
        : name(std::move(title)) {
        std::vector<game::NodeKey> nodes{game.root()};
        game::NodeKey at = game.root();
        for (std::size_t k = 0; k < moves; ++k) {
            const bool white = k % 2 == 1;
            if (variation && k == moves / 2) {
                // The line leaves the main line: another first child stays behind.
                (void)testing::play(game, at, white ? game::Color::White : game::Color::Black,
                                    testing::walk_point(k * 3 + 1));
            }
            at = passes && k % 97 == 50
                     ? game.insert_child(at, 1000, {sgf::Property{white ? "W" : "B", {""}}})
                     : testing::play(game, at, white ? game::Color::White : game::Color::Black,
                                     testing::walk_point(k * 7 + 2));
            nodes.push_back(at);
        }
        end = at;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const double lead = i % 3 == 0   ? static_cast<double>(i % 41) * 0.05 - 1.0
                                : i % 3 == 1 ? static_cast<double>(i % 997) * 0.01 - 4.95
                                             : (i % 2 == 0 ? 1.0 : -1.0) * static_cast<double>(i);
            std::vector<review::Candidate> candidates;
            const bool some =
                kinds == Candidates::Every || (kinds == Candidates::Some && i % 4 != 3);
            if (some && i + 1 < nodes.size()) {
                const game::Vertex next = game.node_move(nodes[i + 1])->vertex;
                const auto played = static_cast<std::uint32_t>(i % 9 + 1);
                const game::Vertex best = i % 3 == 0   ? next
                                          : i % 3 == 1 ? game::Vertex::pass()
                                                       : game::Vertex::at(testing::walk_point(i));
                candidates.push_back(testing::candidate(best, 0, lead, best == next ? played : 8));
                if (!(best == next))
                    candidates.push_back(testing::candidate(next, 1, lead - 0.5, played));
            }
            analyses[nodes[i]] = testing::analysis(lead, candidates);
        }
    }
};

// The rows read from the pass over a line as they are asked for are the rows written all at
// once from the game and its analyses, and their figures, the columns' widths and the pairs of
// moves are those of the rows written: over long lines analysed throughout (with candidates at
// every position, at some or at none, with a variation and passes), the records of every kind
// a line meets and their edits, in English and in German, with digits of one width or of
// several, and a widest coordinate both narrower than the points' names and the widest of them.
TEST(MovesRows, TheRowsReadFromThePassAreTheRowsWrittenAllAtOnce) {
    std::vector<AnalysedRecord> analysed;
    analysed.emplace_back("a long line, candidates at every position", 5000, Candidates::Every,
                          false, true);
    analysed.emplace_back("a long line, no candidates, a variation", 5000, Candidates::None, true,
                          true);
    analysed.emplace_back("a long line, no candidates, no pass", 4200, Candidates::None, false,
                          false);
    analysed.emplace_back("a long line, candidates at some positions", 4500, Candidates::Some, true,
                          true);
    analysed.emplace_back("a short line, candidates at every position", 300, Candidates::Every,
                          true, true);
    std::vector<testing::LineRecord> records = testing::line_records();
    for (testing::LineRecord& r : testing::line_records()) {
        if (testing::edit_record(r)) {
            r.name += ", edited";
            records.push_back(std::move(r));
        }
    }

    struct LineCase {
        std::string name;
        const game::Game* game;
        const review::Analyses* analyses;
        game::NodeKey end;
    };

    std::vector<LineCase> lines;
    lines.reserve(analysed.size() + records.size());
    for (const AnalysedRecord& r : analysed)
        lines.push_back({r.name, &r.game, &r.analyses, r.end});
    for (const testing::LineRecord& r : records)
        lines.push_back({r.name, &r.game, &r.analyses, r.end});
    const widgets::Measure even = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += (c >= '0' && c <= '9' ? 0.55F : static_cast<float>(c % 11 + 2) * 0.07F) * size;
        return w;
    };
    const Headings h{"Move", "Change", "Visit %", "Best"};
    const auto classes = review::classes::defaults();
    for (const char* language : {"en", "de"}) {
        const i18n::testing::ScopedLanguages languages({}, {language});
        for (const LineCase& line : lines) {
            SCOPED_TRACE(std::string(language) + ", " + line.name);
            const game::Game& g = *line.game;
            DescriptionCache descriptions;
            const auto full =
                build_rows(g, *line.analyses, classes, line.end, descriptions, 1, Shapes::Later);
            const std::vector<RowFigures> figures =
                line_figures(g, *line.analyses, classes, line.end);
            const auto pass = std::make_shared<const review::LinePass>(review::line_pass(
                g, *line.analyses,
                std::make_shared<const std::vector<game::NodeKey>>(g.path_to(line.end)), classes));
            const LineRows unread(g, pass);
            ASSERT_EQ(unread.size(), full.size());
            for (const widgets::Measure& m :
                 {widgets::Measure(lengths_measure), widgets::Measure(uneven_measure), even}) {
                for (const float widest :
                     {9.0F, move_info::widest_coordinate(g.width(), g.height(), m)})
                    EXPECT_EQ(unread.widths(h, widest, m), measure_widths(full, h, widest, m))
                        << widest;
            }
            const std::vector<MoveLine> pairs = pair_lines(full);
            ASSERT_EQ(unread.lines().size(), pairs.size());
            for (std::size_t l = 0; l < pairs.size(); ++l)
                ASSERT_EQ(unread.lines()[l], pairs[l]) << l;
            EXPECT_EQ(unread.written(), 0u) << "the widths and pairs write no row";
            for (std::size_t i = 0; i < full.size(); ++i) {
                ASSERT_EQ(unread.figures(i), figures[i]) << i;
                ASSERT_EQ(unread.node(i), full[i].node) << i;
                ASSERT_EQ(unread[i], full[i]) << i;
            }
        }
    }
}

// The cache's rows read from the pass stay those of the record the pass was made of: an edit
// and a pass made after it, at the next revision, give new rows, the record as edited; the rows
// answered before keep the record as it was.
TEST(MovesRows, AnEditAfterTheRowsWereShownGivesTheRowsOfTheEditedRecord) {
    const auto classes = review::classes::defaults();
    const auto pass_of = [&](const testing::LineRecord& r) {
        return std::make_shared<const review::LinePass>(review::line_pass(
            r.game, r.analyses, std::make_shared<const std::vector<game::NodeKey>>(r.line()),
            classes));
    };
    const auto written = [&](const testing::LineRecord& r) {
        DescriptionCache descriptions;
        return build_rows(r.game, r.analyses, classes, r.end, descriptions, 1, Shapes::Later);
    };
    // The first `count` rows, and the count of all.
    const auto same = [](const LineRows& rows, const std::vector<MoveRow>& full,
                         std::size_t count) {
        if (rows.size() != full.size())
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!(rows[i] == full[i]))
                return false;
        }
        return true;
    };
    for (testing::LineRecord& r : testing::line_records()) {
        SCOPED_TRACE(r.name);
        RowsCache cache;
        const auto before = cache.rows(r.game, r.analyses, classes, r.end, 1, pass_of(r));
        const std::vector<MoveRow> was = written(r);
        // The rows in view before the edit are read; the others are read after it.
        EXPECT_TRUE(same(*before, was, was.size() / 2));
        if (!testing::edit_record(r))
            continue;
        const auto after = cache.rows(r.game, r.analyses, classes, r.end, 2, pass_of(r));
        EXPECT_NE(after.get(), before.get());
        const std::vector<MoveRow> is = written(r);
        EXPECT_TRUE(same(*after, is, is.size()));
        EXPECT_TRUE(same(*before, was, was.size())) << "the rows shown before keep their record";
    }
}

// Over records of every kind a line meets and two scales of classes, the figures taken from the
// pass over the line are those read node by node from the game and its analyses; a pass made
// before an edit keeps the figures of the record as it was, and one made after gives the new.
TEST(MovesRows, TheFiguresOfThePassAreThoseReadNodeByNode) {
    const auto pass_of = [](const testing::LineRecord& r, const review::MistakeClasses& classes) {
        return review::line_pass(r.game, r.analyses,
                                 std::make_shared<const std::vector<game::NodeKey>>(r.line()),
                                 classes);
    };
    for (testing::LineRecord& r : testing::line_records()) {
        SCOPED_TRACE(r.name);
        for (const review::MistakeClasses& classes :
             {review::classes::defaults(), review::classes::from_thresholds({5.0, 1.0, 0.0})}) {
            const review::LinePass pass = pass_of(r, classes);
            EXPECT_EQ(line_figures(r.game, r.analyses, classes, r.end, &pass),
                      line_figures(r.game, r.analyses, classes, r.end));
        }
        const auto classes = review::classes::defaults();
        const review::LinePass first = pass_of(r, classes);
        const std::vector<RowFigures> before = line_figures(r.game, r.analyses, classes, r.end);
        if (!testing::edit_record(r))
            continue;
        const std::vector<RowFigures> after = line_figures(r.game, r.analyses, classes, r.end);
        EXPECT_NE(after, before);
        EXPECT_EQ(line_figures(r.game, r.analyses, classes, r.end, &first), before);
        const review::LinePass second = pass_of(r, classes);
        EXPECT_EQ(line_figures(r.game, r.analyses, classes, r.end, &second), after);
    }
}

// A row's figures for the widths' tables: a change or share of NaN stands for none.
RowFigures figures_row(std::uint32_t number,
                       double change,
                       double share,
                       game::Vertex move,
                       std::optional<game::Vertex> best = std::nullopt) {
    RowFigures f;
    f.node = game::NodeKey{number, 1};
    f.number = number;
    f.move = move;
    f.flags = number % 2 == 0 ? RowFigures::WHITE : 0;
    if (!std::isnan(change)) {
        f.change = change;
        f.flags |= RowFigures::CHANGED;
    }
    if (!std::isnan(share)) {
        f.share = share;
        f.flags |= RowFigures::SHARED;
    }
    if (best) {
        f.best = *best;
        f.flags |= RowFigures::BEST;
    }
    return f;
}

// The columns' widths taken from the line's figures are those of every row's texts measured,
// over lines of changes of either sign, none, shares up to 100 %, numbers crossing their
// counts of digits, passes, figures that are not numbers, in three languages, at two sizes of
// the font, with digits of one width (the other glyphs apart, and a grouping mark that narrows
// a text) and of several.
TEST(MovesRows, TheColumnsWidthsFromTheFiguresAreThoseOfEveryRowsTexts) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const game::Vertex pass = game::Vertex::pass();
    const auto at = [](std::uint8_t x, std::uint8_t y) {
        return game::Vertex::at({x, y});
    };

    struct Case {
        const char* name;
        std::vector<RowFigures> rows;
    };

    std::vector<Case> cases;
    {
        Case c{"changes of both signs, across their digits", {}};
        const double changes[] = {-0.04, 0.04, -9.94, 9.94,  9.95,  -9.96,  -99.94,   99.96,
                                  0.0,   -0.0, 0.05,  -0.05, 123.4, -999.9, -1000.04, 1234.5};
        std::uint32_t n = 1;
        for (const double change : changes)
            c.rows.push_back(figures_row(n++, change, 12.5, at(3, 15), at(15, 3)));
        cases.push_back(std::move(c));
    }
    {
        Case c{"no figures at all", {}};
        for (std::uint32_t n = 1; n <= 5; ++n)
            c.rows.push_back(figures_row(n, none, none, at(static_cast<std::uint8_t>(n), 0)));
        cases.push_back(std::move(c));
    }
    {
        Case c{"only losses, some rows without", {}};
        for (std::uint32_t n = 1; n <= 40; ++n)
            c.rows.push_back(figures_row(n, n % 7 == 3 ? none : -0.37 * n * n,
                                         n % 5 == 0 ? none : n, at(18, 18)));
        cases.push_back(std::move(c));
    }
    {
        Case c{"changes that all read zero", {}};
        for (const double change : {0.0, 0.049, -0.049, -0.0})
            c.rows.push_back(
                figures_row(static_cast<std::uint32_t>(c.rows.size() + 1), change, 0.0, pass));
        cases.push_back(std::move(c));
    }
    {
        Case c{"shares up to 100 %", {}};
        const double shares[] = {0.0, 9.94, 9.95, 99.94, 99.95, 100.0, 3.0};
        for (const double share : shares)
            c.rows.push_back(figures_row(static_cast<std::uint32_t>(c.rows.size() + 1), 1.5, share,
                                         at(0, 0), pass));
        cases.push_back(std::move(c));
    }
    {
        Case c{"numbers across their digits, passes, points off the board", {}};
        for (const std::uint32_t n :
             {1u, 9u, 10u, 99u, 100u, 999u, 1000u, 9999u, 10000u, 99999u, 123456u})
            c.rows.push_back(figures_row(n, 0.3, 50.0, n % 3 == 0 ? pass : at(8, 8),
                                         n % 2 == 0 ? std::optional(pass) : std::nullopt));
        // Points off the board, which no record holds, are measured all the same.
        c.rows.push_back(figures_row(123457, 0.3, 50.0, at(20, 2), at(22, 0)));
        cases.push_back(std::move(c));
    }
    {
        Case c{"figures that are not numbers, a share with a minus", {}};
        c.rows.push_back(figures_row(1, inf, 10.0, at(1, 1)));
        c.rows.push_back(figures_row(2, 2.5, -0.0, at(2, 2)));
        c.rows.push_back(figures_row(3, -2.5, inf, at(3, 3)));
        c.rows.push_back(figures_row(4, 1e17, 20.0, at(4, 4)));
        cases.push_back(std::move(c));
    }
    {
        Case c{"a figure that is not a number among others", {}};
        c.rows.push_back(figures_row(1, 4.5, 10.0, at(1, 1)));
        RowFigures bad = figures_row(2, 1.0, 20.0, at(2, 2));
        bad.change = none;
        c.rows.push_back(bad);
        cases.push_back(std::move(c));
    }
    // Every digit of one width; signs, marks and letters of their own.
    const auto even = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            w += (c >= '0' && c <= '9' ? 0.55F : static_cast<float>(u % 11 + 2) * 0.07F) * size;
        }
        return w;
    };
    // A grouping mark or decimal comma so narrow that "+1,000.0" reads narrower than "+999.9".
    const auto narrowing = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += (c == ',' ? -1.2F : c >= '0' && c <= '9' ? 0.5F : 0.4F) * size;
        return w;
    };
    const auto uneven = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += (c == '1' ? 0.3F : c == '7' ? 0.8F : 0.55F) * size;
        return w;
    };
    const game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const Headings h{"Move", "Change", "Visit %", "Best"};
    for (const char* language : {"en", "de", "ja"}) {
        const i18n::testing::ScopedLanguages languages({}, {language});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            const LineRows written(g, c.rows);
            std::vector<MoveRow> full;
            for (std::size_t i = 0; i < written.size(); ++i)
                full.push_back(written[i]);
            const LineRows unread(g, c.rows);
            for (const widgets::Measure& m :
                 {widgets::Measure(even), widgets::Measure(narrowing), widgets::Measure(uneven)}) {
                // The same rows at a larger font: measured from the figures already gathered.
                for (const float zoom : {1.0F, 1.75F}) {
                    const widgets::Measure sized = [&](std::string_view text, float size) {
                        return m(text, size * zoom);
                    };
                    EXPECT_EQ(unread.widths(h, 9.0F * zoom, sized),
                              measure_widths(full, h, 9.0F * zoom, sized))
                        << zoom;
                }
            }
            EXPECT_EQ(unread.written(), 0u);
        }
    }
}

// Rows made again after answers, measured as the table measures them (again only when the
// cache's measure stamp moves), are always as wide as the rows built whole: the widths are
// kept across answers that leave the figures' extremes, whatever the font's digits, and taken
// again when an answer moves an extreme or the digits differ in width.
TEST(MovesRows, RowsMadeAgainAfterAnswersAreMeasuredAsRowsBuiltWhole) {
    const auto even = [](std::string_view text, float size) {
        return static_cast<float>(text.size()) * 0.5F * size;
    };
    const auto uneven = [](std::string_view text, float size) {
        float w = 0;
        for (const char c : text)
            w += (c == '1' ? 0.3F : c == '7' ? 0.8F : 0.55F) * size;
        return w;
    };
    const Headings h{"Move", "Change", "Visit %", "Best"};
    // The lead at each answered place: a loss inside the extremes, then a new largest one,
    // then the largest one gone, then a loss with another digit.
    const std::vector<std::pair<std::size_t, double>> answers = {
        {10, 1.1},  {10, 1.25}, {20, 0.9},   {20, 30.0}, {21, 30.5}, {20, 2.0},
        {14, 1.75}, {3, -0.04}, {3, -0.049}, {27, 5.0},  {9, 1.0},   {9, 1.0}};

    struct Font {
        widgets::Measure measure;
        bool keeps;  // widths kept across some answers
    };

    for (const Font& font : {Font{even, true}, Font{uneven, false}}) {
        const widgets::Measure& measure = font.measure;
        Line line(30);
        for (std::size_t i = 0; i < line.nodes.size(); ++i) {
            const double lead = static_cast<double>(i % 4) * 0.7 - static_cast<double>(i) * 0.1;
            line.analyses[line.nodes[i]] =
                analysis(lead, {candidate(game::Vertex::at({0, 0}), 0, lead, 300)});
        }
        const auto classes = review::classes::defaults();
        const auto path = line.game.shared_path_to(line.nodes.back());
        auto pass = std::make_shared<const review::LinePass>(
            review::line_pass(line.game, line.analyses, path, classes));
        RowsCache cache;
        std::uint64_t revision = 1;
        std::uint64_t kept_stamp = 0;
        MovesWidths kept;
        std::size_t measures = 0;
        const auto check = [&]() {
            const auto rows =
                cache.rows(line.game, line.analyses, classes, line.nodes.back(), revision, pass);
            if (cache.measure_stamp() != kept_stamp) {
                kept_stamp = cache.measure_stamp();
                kept = rows->widths(h, 9.0F, measure);
                ++measures;
            }
            const LineRows whole(line.game,
                                 std::make_shared<const review::LinePass>(
                                     review::line_pass(line.game, line.analyses, path, classes)));
            EXPECT_EQ(kept, whole.widths(h, 9.0F, measure));
        };
        check();
        for (const auto& [place, lead] : answers) {
            SCOPED_TRACE(place);
            line.analyses[line.nodes[place]] =
                analysis(lead, {candidate(game::Vertex::at({0, 0}), 0, lead, 300)});
            const game::NodeKey changed[] = {line.nodes[place]};
            pass = std::make_shared<const review::LinePass>(
                review::repass(*pass, line.analyses, changed));
            ++revision;
            check();
        }
        EXPECT_EQ(cache.builds(), 1u);
        EXPECT_EQ(cache.follows(), answers.size());
        // With even digits kept across some answers and taken again after others; with uneven
        // ones taken again after each.
        EXPECT_GT(measures, 1u);
        if (font.keeps) {
            EXPECT_LT(measures, answers.size() + 1);
        } else {
            EXPECT_EQ(measures, answers.size() + 1);
        }
    }
}

TEST(MovesRows, TheRowOfANodeAndTheComingFinding) {
    Line line(3);
    DescriptionCache descriptions;
    const auto rows = build_rows(line.game, line.analyses, review::classes::defaults(),
                                 line.nodes.back(), descriptions, 1);
    EXPECT_EQ(row_of(rows, line.nodes[2]), 1u);
    EXPECT_FALSE(row_of(rows, line.nodes[0]));
    const std::set<game::NodeKey> findings{line.nodes[2]};
    EXPECT_EQ(coming_finding(line.game, rows, line.nodes[1], &findings), line.nodes[2]);
    EXPECT_FALSE(coming_finding(line.game, rows, line.nodes[2], &findings));
    EXPECT_FALSE(coming_finding(line.game, rows, line.nodes[1], nullptr));
}

TEST(MovesFindings, TheFilteredMovesAreKeptUntilTheLineTheRevisionOrTheFilterChanges) {
    Line line(6);
    const double leads[] = {0.0, 0.5, 9.0, -4.0, 3.0, 2.5, 30.0};
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        line.analyses[line.nodes[i]] = analysis(leads[i]);
    const auto classes = review::classes::defaults();
    const review::FindingSettings settings;
    FindingsCache cache;
    const game::NodeKey end = line.nodes.back();
    const review::FindingsFilter mistakes;
    const auto* found = cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found,
              *review::filter_nodes(line.game, line.analyses, end, classes, settings, mistakes));
    cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 1);
    EXPECT_EQ(cache.builds(), 1u);
    cache.nodes(line.game, line.analyses, classes, settings, mistakes, end, 2);
    review::FindingsFilter white = mistakes;
    white.player = 1;
    cache.nodes(line.game, line.analyses, classes, settings, white, end, 2);
    EXPECT_EQ(cache.builds(), 3u);
    // A filter that keeps everything marks nothing.
    review::FindingsFilter all;
    all.kind = review::FindingsKind::All;
    EXPECT_EQ(cache.nodes(line.game, line.analyses, classes, settings, all, end, 2), nullptr);
}

TEST(ShapeDiagram, TheWindowReachesAnEdgeWithinFourLines) {
    game::Board b(19, 19);
    b = game::board::set_point(b, {3, 2}, 1);
    const game::Point move{2, 2};
    const auto d = shape_diagram(b, game::Color::Black, game::Vertex::at(move), game::Rules());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->first_column, 0);
    EXPECT_EQ(d->first_row, 0);
    EXPECT_TRUE(d->edges[0]);
    EXPECT_TRUE(d->edges[1]);
    EXPECT_FALSE(d->edges[2]);
    EXPECT_FALSE(d->edges[3]);
    const std::size_t width = d->last_column - d->first_column + 1;
    EXPECT_EQ(d->cells.size(), width * (d->last_row - d->first_row + 1u));
    EXPECT_EQ(d->move_index, 2 * width + 2);
    EXPECT_EQ(d->cells[d->move_index], game::Color::Black);
}

TEST(ShapeDiagram, AMoveInTheMiddleShowsTwoLinesAroundIt) {
    // Tengen on an empty board has a name but no catalogue entry: a margin of 2 on each side.
    const game::Board b(19, 19);
    const auto d = shape_diagram(b, game::Color::White, game::Vertex::at({9, 9}), game::Rules());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->first_column, 7);
    EXPECT_EQ(d->last_column, 11);
    EXPECT_EQ(d->first_row, 7);
    EXPECT_EQ(d->last_row, 11);
    EXPECT_EQ(d->edges, (std::array<bool, 4>{}));
    EXPECT_EQ(d->cells.size(), 25u);
    for (bool mark : d->marks)
        EXPECT_FALSE(mark);
}

TEST(DescriptionCache, BuiltOncePerKeyAndEmptiedWhenTheDocumentChanges) {
    Line line(2);
    DescriptionCache cache;
    const game::NodeKey node = line.nodes[2];
    const auto first =
        cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    EXPECT_EQ(cache.built(), 1u);
    // A pass is one key however it came.
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::pass());
    cache.describe(line.game, 5, node, {}, game::Color::Black, game::Vertex::pass());
    EXPECT_EQ(cache.built(), 2u);
    const auto again =
        cache.describe(line.game, 6, node, {}, game::Color::Black, game::Vertex::at({9, 9}));
    EXPECT_EQ(cache.built(), 3u);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->description.name, again->description.name);
}

}  // namespace
}  // namespace moriv::app::panels::moves
