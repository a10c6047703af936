/*
 * Checks how a record is reduced to players, ranks, date, result, komi, handicap, board size and a
 * move count. Most tests parse a short text with parse_one() and summarize its root; the last goes
 * through summarize_bytes, which takes raw bytes and an optional format name and can fail.
 */
#include "moriv/sgf/summary.h"

#include <string>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/sgf/parser.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

SgfNode parse_one(std::string_view text) {
    auto parsed = parser::parse(text);
    // An ASSERT cannot be used in a function that returns a value, so a failed parse is recorded
    // here and an empty node is returned in its place.
    EXPECT_TRUE(parsed.has_value()) << text;
    if (!parsed || parsed->collection.empty())
        return SgfNode{};
    return parsed->collection.front();
}

TEST(RecordSummary, ReadsTheRootsTextFields) {
    // Text is trimmed and the first value counts, so PB gives "Alpha" and "Second" is ignored.
    // Empty or blank values become nullopt, while HA[0] stays a real 0. With no SZ the board is 19
    // by 19.
    const RecordSummary s = import::summarize(
        parse_one("(;PB[  Alpha ][Second]BR[]PW[   ]WR[9p]DT[2024-01-02]RE[ W+R ]KM[6.5]HA[0])"));
    EXPECT_EQ(s.black, "Alpha");
    EXPECT_EQ(s.black_rank, std::nullopt);
    EXPECT_EQ(s.white, std::nullopt);
    EXPECT_EQ(s.white_rank, "9p");
    EXPECT_EQ(s.date, "2024-01-02");
    EXPECT_EQ(s.result, "W+R");
    EXPECT_EQ(s.komi, 6.5);
    EXPECT_EQ(s.handicap, 0U);
    EXPECT_EQ(s.width, 19);
    EXPECT_EQ(s.height, 19);
    EXPECT_EQ(s.move_count, 0U);
}

TEST(RecordSummary, TheFirstPropertyDecidesEvenWithoutAValue) {
    SgfNode root;
    root.properties.push_back(Property{"PB", {}});
    root.properties.push_back(Property{"PB", {"Alpha"}});
    // The search stops at the first PB although it holds no value; one that went on to the next
    // would give "Alpha".
    EXPECT_EQ(import::summarize(root).black, std::nullopt);
}

TEST(RecordSummary, NumbersAndSizes) {
    struct Case {
        const char* text;
        std::uint8_t width;
        std::uint8_t height;
        std::optional<std::uint32_t> handicap;
        std::optional<double> komi;
    };

    // A handicap must fit 32 unsigned bits: 4294967295 is kept, while 4294967296 and -1 give
    // nullopt. Komi may be negative but must be finite. An unreadable size falls back to 19 by 19.
    const Case cases[] = {
        {"(;SZ[13]HA[2]KM[0.5])", 13, 13, 2U, 0.5},
        {"(;SZ[19:13]HA[-1]KM[inf])", 19, 13, std::nullopt, std::nullopt},
        {"(;SZ[big]HA[x]KM[nan])", 19, 19, std::nullopt, std::nullopt},
        {"(;SZ[]HA[4294967296])", 19, 19, std::nullopt, std::nullopt},
        {"(;HA[4294967295]KM[-3])", 19, 19, 4294967295U, -3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RecordSummary s = import::summarize(parse_one(c.text));
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.handicap, c.handicap);
        EXPECT_EQ(s.komi, c.komi);
    }
}

TEST(RecordSummary, CountsMovesOfTheMainLineOnly) {
    const RecordSummary s = import::summarize(
        parse_one("(;GM[1];B[aa];W[];B[bb](;C[note];B[cc])(;W[dd];B[ee];W[ff]))"));
    // The first child is followed at the fork: B[aa], the pass W[], B[bb] and B[cc] make 4. The
    // note node adds nothing, and the longer second branch, which would make 6, is not taken.
    EXPECT_EQ(s.move_count, 4U);
}

TEST(RecordSummary, FromBytes) {
    // Of two games the first is summarized, so Beta does not appear.
    auto ok = import::summarize_bytes("(;PB[Alpha];B[aa])(;PB[Beta])", "sgf");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->black, "Alpha");
    EXPECT_EQ(ok->move_count, 1U);

    // With no format named, text that holds no game ends as an SGF error.
    auto none = import::summarize_bytes("nothing", std::nullopt);
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error(), (ImportError{SgfError{SgfErrorKind::NoGames, 0}}));

    auto empty_gib = import::summarize_bytes("\\HS\n\\HE\n", "gib");
    ASSERT_FALSE(empty_gib.has_value());
    EXPECT_EQ(empty_gib.error(), (ImportError{Malformed{malformed::Empty{RecordFormat::Gib}}}));

    auto bytes = fixtures::read(fixtures::corpus_dir() / "sabaki/ugf-amateur.ugf");
    ASSERT_TRUE(bytes.has_value());
    auto ugf = import::summarize_bytes(*bytes, "ugf");
    ASSERT_TRUE(ugf.has_value());
    EXPECT_EQ(ugf->black, "kaziwami");
    EXPECT_EQ(ugf->white_rank, "8d");
    EXPECT_EQ(ugf->result, "B+7.50");
    // Komi is compared as a number, whereas the result above keeps its written form, "B+7.50".
    EXPECT_EQ(ugf->komi, -5.5);
    EXPECT_EQ(ugf->date, "2019-03-08");
    EXPECT_GT(ugf->move_count, 100U);
}

}  // namespace
}  // namespace moriv::sgf
