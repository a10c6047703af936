#include "report/cache.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace moriv::app::report {
namespace {

game::Game game_of(std::string_view sgf) {
    auto parsed = sgf::parser::parse(sgf);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), true);
    EXPECT_TRUE(g);
    return std::move(*g);
}

TEST(ReportCache, ComputesOnlyWhenTheRevisionOrClassesChange) {
    const game::Game g = game_of("(;GM[1]SZ[9];B[ee];W[cc](;B[gg])(;B[cg]))");
    const review::Analyses analyses;
    const review::MistakeClasses classes{{1.0, 3.0}, {"inaccuracy", "mistake"}};
    ReportCache cache;

    build(cache, g, analyses, classes, 1);
    build(cache, g, analyses, classes, 1);
    EXPECT_EQ(cache.computed, 1u);
    EXPECT_EQ(*cache.report, review::report::build(g, analyses, classes, 0.0, 1e9));

    struct Change {
        const char* what;
        review::MistakeClasses classes;
        std::uint64_t revision;
    };

    review::MistakeClasses threshold = classes;
    threshold.thresholds[1] = 4.0;
    review::MistakeClasses name = classes;
    name.names[0] = "slip";
    review::MistakeClasses nan = classes;
    nan.thresholds[0] = std::nan("");
    const Change changes[] = {
        {"a threshold", threshold, 1},
        {"a class name", name, 1},
        {"the revision", name, 2},
    };
    std::uint64_t expected = 1;
    for (const auto& c : changes) {
        build(cache, g, analyses, c.classes, c.revision);
        EXPECT_EQ(cache.computed, ++expected) << c.what;
    }
    // A threshold that is not a number never matches, so it computes every time.
    build(cache, g, analyses, nan, 2);
    build(cache, g, analyses, nan, 2);
    EXPECT_EQ(cache.computed, expected + 2);

    // The report is of the main line, so the same inputs again compute nothing, and it counts
    // the main line's moves, whichever line is viewed.
    build(cache, g, analyses, classes, 3);
    const auto before = cache.computed;
    build(cache, g, analyses, classes, 3);
    EXPECT_EQ(cache.computed, before);
    EXPECT_EQ(*cache.report, review::report::build(g, analyses, classes, 0.0, 1e9));
}

// The report made from the shared pass of the main line is the one made by a walk of its own,
// and the pass is asked for only when the report is made again.
TEST(ReportCache, TakesTheMainLinePassOnlyWhenItComputes) {
    const game::Game g = game_of("(;GM[1]SZ[9];B[ee];W[cc](;B[gg];W[dd])(;B[cg]))");
    review::Analyses analyses;
    std::uint32_t visits = 10;
    for (const game::NodeKey at : g.main_line()) {
        review::NodeAnalysis a;
        a.root = review::RootInfo{};
        a.root->score_lead = 0.5 - 3.0 * visits / 10 + (visits % 2 == 0 ? 8.0 : 0.0);
        a.root->winrate = 0.5;
        a.root->visits = visits++;
        analyses[at] = a;
    }
    const review::MistakeClasses classes{{1.0, 3.0}, {"inaccuracy", "mistake"}};
    review::LineCache lines;
    std::size_t asked = 0;
    const MainLinePass main_line = [&]() {
        ++asked;
        return lines.pass(g, analyses, g.line_end(g.root()), 1, classes);
    };
    ReportCache cache;
    build(cache, g, analyses, classes, 1, main_line);
    build(cache, g, analyses, classes, 1, main_line);
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(cache.computed, 1u);
    EXPECT_EQ(*cache.report, review::report::build(g, analyses, classes, 0.0, 1e9));
    EXPECT_EQ(cache.report->black->moves + cache.report->white->moves, 4u);
}

// The main line's end is walked for again only when the record's revision moves, or when the
// node kept no longer ends a line: each answer is the root's line end of the game as it stands.
TEST(ReportCache, TheMainLinesEndIsKeptByTheRecordsRevision) {
    game::Game g = game_of("(;GM[1]SZ[9];B[ee];W[cc](;B[gg];W[dd])(;B[cg]))");
    const std::vector<game::NodeKey> main = g.main_line();
    ReportCache cache;
    const auto play = [&](game::NodeKey parent, std::size_t at, const char* point) {
        return g.insert_child(parent, at, sgf::PropertyList{sgf::Property{"B", {point}}});
    };
    EXPECT_EQ(main_line_end(cache, g, 1), main.back());
    // An analysis arriving leaves the record's revision: the end is the kept one.
    EXPECT_EQ(main_line_end(cache, g, 1), main.back());
    EXPECT_EQ(cache.main_line_walks, 1u);

    struct Step {
        const char* what;
        std::uint64_t revision;
        std::function<void()> edit;
        bool walks;
    };

    const Step steps[] = {
        {"a move added at the end", 2, [&] { play(g.line_end(g.root()), 0, "aa"); }, true},
        {"a variation made the main line", 3, [&] { play(main[2], 0, "bb"); }, true},
        {"the end taken out", 4, [&] { g.detach(g.line_end(g.root())); }, true},
        // Under a revision that did not move, a node kept that now has a child is not taken.
        {"a child under the kept end", 4, [&] { play(g.line_end(g.root()), 0, "ab"); }, true},
        {"nothing", 4, [] {}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::uint64_t walks = cache.main_line_walks;
        s.edit();
        EXPECT_EQ(main_line_end(cache, g, s.revision), g.line_end(g.root()));
        EXPECT_EQ(cache.main_line_walks, walks + (s.walks ? 1 : 0));
    }
}

// The main line's pass is the board line's own when that line is the whole main line, with no
// walk for its end; any other line's pass (a variation, a line stopped short of the end, a
// line from below the root) leaves the main line to be walked for.
TEST(ReportCache, TheBoardLinesPassStandsForTheMainLineOnlyWhenItIsIt) {
    const game::Game g = game_of("(;GM[1]SZ[9];B[ee];W[cc](;B[gg];W[dd])(;B[cg]))");
    const std::vector<game::NodeKey> main = g.main_line();
    const game::NodeKey variation = g.entry(main[2]).children()[1];
    const review::Analyses analyses;
    const review::MistakeClasses classes = review::classes::defaults();
    const auto pass_over = [&](std::vector<game::NodeKey> line) {
        return std::make_shared<const review::LinePass>(review::line_pass(
            g, analyses, std::make_shared<const std::vector<game::NodeKey>>(std::move(line)),
            classes));
    };
    const auto main_pass = pass_over(main);
    const auto& shared_main = main_pass;

    struct Case {
        const char* what;
        std::shared_ptr<const review::LinePass> known;
        bool taken;
    };

    const Case cases[] = {
        {"the main line", main_pass, true},
        {"a variation", pass_over(g.path_to(variation)), false},
        {"short of the end", pass_over(g.path_to(main[3])), false},
        {"from below the root", pass_over({main.begin() + 1, main.end()}), false},
        {"none", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCache cache;
        std::vector<game::NodeKey> asked;
        const auto got = main_line_pass(cache, g, 1, c.known, [&](game::NodeKey end) {
            asked.push_back(end);
            return shared_main;
        });
        EXPECT_EQ(got, main_pass);
        EXPECT_EQ(cache.main_line_walks, c.taken ? 0u : 1u);
        EXPECT_EQ(asked,
                  c.taken ? std::vector<game::NodeKey>{} : std::vector<game::NodeKey>{main.back()});
        // The end is kept for the record's revision either way.
        EXPECT_EQ(main_line_end(cache, g, 1), main.back());
        EXPECT_EQ(cache.main_line_walks, c.taken ? 0u : 1u);
    }
}

}  // namespace
}  // namespace moriv::app::report
