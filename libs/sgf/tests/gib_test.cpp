/*
 * Checks how GIB records become an SGF tree: the bracketed header lines and the INI line fill the
 * root, and each usable STO line adds one node to the main line. The source fields are kept beside
 * the tree, in header for the root and in moves for the nodes, with line numbers that count from
 * 0. Most tests hand small literal records straight to gib::import; the last takes whole files
 * through import::detect_format and import::import, so character sets and detection are covered as
 * well.
 */
#include "moriv/sgf/gib.h"

#include <string>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/sgf/values.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

namespace gib = import::gib;

// "(none)" marks a missing property, so the tables below can tell it from one that is present but
// empty.
std::string gib_first(const SgfNode& n, std::string_view id) {
    auto v = node_first(n, id);
    return v ? std::string(*v) : std::string("(none)");
}

// Steps to the child before recording, so the root is left out and a record without moves gives an
// empty list. Each node below the root must have a first property with at least one value, since
// both are indexed unchecked.
std::vector<std::string> gib_main_line(const SgfNode& root) {
    std::vector<std::string> out;
    for (const SgfNode* n = &root; !n->children.empty();) {
        n = &n->children.front();
        out.push_back(n->properties[0].identifier.str() + "[" +
                      std::string(n->properties[0].values[0]) + "]");
    }
    return out;
}

TEST(GibImport, ARecordNeedsAMoveOrABlackPlayer) {
    auto nothing = gib::import("\\HS\n\\[GIBOKIND=Global\\]\n\\HE\n");
    ASSERT_FALSE(nothing.has_value());
    EXPECT_EQ(nothing.error(), (Malformed{malformed::Empty{RecordFormat::Gib}}));
    auto white_only = gib::import("\\[GAMEWHITENAME=Alpha (3D)\\]\n");
    EXPECT_FALSE(white_only.has_value());

    auto black_only = gib::import("\\[GAMEBLACKNAME=Alpha\\]\n");
    ASSERT_TRUE(black_only.has_value());
    EXPECT_EQ(gib_first(black_only->root, "PB"), "Alpha");
    EXPECT_TRUE(black_only->root.children.empty());
    EXPECT_EQ(black_only->format, RecordFormat::Gib);
    // The root is 19 x 19 with the standard header first.
    EXPECT_EQ(black_only->root.properties[0].identifier, "GM");
    EXPECT_EQ(gib_first(black_only->root, "SZ"), "19");
}

TEST(GibImport, PlayerNamesAndRanks) {
    struct Case {
        const char* value;
        const char* name;
        std::optional<std::string> rank;
    };

    // The value is split at its first "(" and only if it ends with ")", so "A (b) (c)" gives the
    // rank "b) (c". A bracket with no name before it stays part of the name. An empty pair gives
    // an empty rank, which is not the same as none.
    const Case cases[] = {
        {"Alpha (9D)", "Alpha", "9D"},
        {"(9D)", "(9D)", std::nullopt},
        {" Alpha", " Alpha", std::nullopt},
        {"Alpha(3K)", "Alpha", "3K"},
        {"Alpha (9D", "Alpha (9D", std::nullopt},
        {"Alpha ()", "Alpha", ""},
        {"A (b) (c)", "A", "b) (c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto [name, rank] = import::gib::split_player(c.value);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(rank, c.rank);
    }
    auto twice = gib::import(
        "\\[GAMEBLACKNAME=Alpha (9D)\\]\n\\[GAMEBLACKNAME=Beta\\]\n\\[GAMEWHITENAME=Gamma "
        "(1K)\\]\n");
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(gib_first(twice->root, "PB"), "Beta");
    EXPECT_EQ(gib_first(twice->root, "BR"), "9D");  // the second line had no rank
    EXPECT_EQ(gib_first(twice->root, "PW"), "Gamma");
    EXPECT_EQ(gib_first(twice->root, "WR"), "1K");
}

TEST(GibImport, ResultAndKomiFromTheGameInfoAndTagLines) {
    struct Case {
        const char* name;
        const char* lines;
        const char* re;
        const char* km;
        const char* dt;
    };

    // GRLT is the kind of result: 0 and 1 are black and white by points, 3 and 4 by resignation,
    // and 8 is white on time. ZIPSU and GONGJE are margin and komi in tenths, so 65 reads as 6.5.
    // Without ZIPSU no result is written, even for a resignation. Where both lines occur,
    // GAMEINFOMAIN decides result and komi, 5.5 over the tag's 6.5, while the date still comes
    // from the tag. A date needs colons and full length.
    const Case cases[] = {
        {"resign", "\\[GAMEINFOMAIN=GRLT:3,ZIPSU:0,GONGJE:65\\]", "B+R", "6.5", "(none)"},
        {"no margin means no result", "\\[GAMEINFOMAIN=GRLT:3,GONGJE:0\\]", "(none)", "0",
         "(none)"},
        {"code 2", "\\[GAMEINFOMAIN=GRLT:2,ZIPSU:5\\]", "(none)", "(none)", "(none)"},
        {"points", "\\[GAMEINFOMAIN=GRLT:0,ZIPSU:65,GONGJE:-65\\]", "B+6.5", "-6.5", "(none)"},
        {"white by zero", "\\[GAMEINFOMAIN=GRLT:1,ZIPSU:0,GONGJE:60\\]", "W+0", "6", "(none)"},
        {"time", "\\[GAMEINFOMAIN=GRLT:8,ZIPSU:0\\]", "W+T", "(none)", "(none)"},
        {"info comes first",
         "\\[GAMEINFOMAIN=GRLT:4,ZIPSU:0,GONGJE:55\\]\n\\[GAMETAG=S0,G65,W7,Z0,C2019:05:12:01:"
         "02\\]",
         "W+R", "5.5", "2019-05-12"},
        {"tag alone", "\\[GAMETAG=S0,G75,W0,Z25,\t\tC2020:06:14:01:26\\]", "B+2.5", "7.5",
         "2020-06-14"},
        {"date with dashes", "\\[GAMETAG=C2019-05-12\\]", "(none)", "(none)", "(none)"},
        {"date too short", "\\[GAMETAG=C2019:05:1", "(none)", "(none)", "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player line is there because a record with neither a move nor a black player is
        // refused as empty, and several of these cases have no move.
        auto r = gib::import(std::string("\\[GAMEBLACKNAME=B\\]\n") + c.lines + "\n");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(gib_first(r->root, "RE"), c.re);
        EXPECT_EQ(gib_first(r->root, "KM"), c.km);
        EXPECT_EQ(gib_first(r->root, "DT"), c.dt);
    }
}

TEST(GibImport, HandicapLine) {
    auto four = gib::import("INI 0 1 4 &4\nSTO 0 2 2 15 15\n");
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(gib_first(four->root, "HA"), "4");
    const ValueList* ab = node_values(four->root, "AB");
    ASSERT_NE(ab, nullptr);
    // The order of the stones is compared too. The extra parentheses are needed because the macro
    // would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(ab->to_strings(), (std::vector<std::string>{"dp", "pd", "dd", "pp"}));
    ASSERT_EQ(four->header.size(), 1U);
    EXPECT_EQ(four->header[0].key, "INI");
    EXPECT_EQ(four->header[0].values, (std::vector<std::string>{"INI 0 1 4 &4"}));
    // 1 and 10 fall outside the handicaps that are accepted, and a word does not read as a number.
    // The import goes on in each case; it just leaves out both HA and AB, so the two properties
    // stand or fall together.
    for (const char* h : {"1", "10", "word"}) {
        SCOPED_TRACE(h);
        auto r = gib::import(std::string("INI 0 1 ") + h + " &4\nSTO 0 2 1 15 3\n");
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(node_has(r->root, "HA"));
        EXPECT_FALSE(node_has(r->root, "AB"));
    }
}

TEST(GibImport, MoveLines) {
    auto r = gib::import(
        "STO 0 2 2 15 3\n"   // white at pd
        "STO 0 3 1 19 3\n"   // off the board: dropped
        "STO 0 4 1 -1 3\n"   // dropped
        "STO 0 5 1 3.7 2\n"  // 3.7 reads as 3: black at dc
        "STO  0 6 1 4 4\n"   // two spaces shift the fields: x is "1", y is "4"
        "STO 0 7 1 5\n"      // too few fields
        "STO 0 8 1 x 5\n");  // a coordinate that does not read
    ASSERT_TRUE(r.has_value());
    // A line is split at single spaces into the word STO, two numbers, the colour (1 black, 2
    // white), x and y, with coordinates from 0: 15 3 is "pd". The doubled space adds an empty
    // field, so the colour is read from "6", which gives white, and 1 4 becomes "be". Lines with
    // too few fields or an unreadable coordinate are dropped too, but the warning does not count
    // them.
    EXPECT_EQ(gib_main_line(r->root), (std::vector<std::string>{"W[pd]", "B[dc]", "W[be]"}));
    ASSERT_EQ(r->moves.size(), 3U);
    EXPECT_EQ(r->moves[1].size(), 1U);
    EXPECT_EQ(r->moves[1][0].key, "STO");
    EXPECT_EQ(r->moves[1][0].line, 3U);
    EXPECT_EQ(r->moves[2][0].values[0], "STO  0 6 1 4 4");
    // The two off the board are said once, at the line of the first.
    EXPECT_EQ(r->warnings, (std::vector<Warning>{Warning{warning::MovesOffBoard{2}, 1}}));
}

TEST(GibImport, MovesThatAllLieOffTheBoardAreSaid) {
    auto r = gib::import(
        "\\[GAMEBLACKNAME=Lee\\]\n"
        "STO 0 2 1 25 30\n"
        "STO 0 3 2 -1 -1\n"
        "STO 0 4 1 99999999999999 7\n");
    // The black player alone keeps this record from being refused as empty. The huge coordinate in
    // the last line counts as off the board and not as unreadable, which makes the count 3.
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->root.children.empty());
    EXPECT_TRUE(r->moves.empty());
    EXPECT_EQ(r->warnings, (std::vector<Warning>{Warning{warning::MovesOffBoard{3}, 1}}));
}

TEST(GibImport, HeaderFieldsKeepFileOrderAndLines) {
    auto r = gib::import(
        "\\HS\n"
        "\\[GIBOKIND=Global\\]\n"
        "\\[NOEQUALS\\]\n"
        "\n"
        "\\[GAMEPLACE=a=b\\]\n"
        "  \\[GAMEBLACKNAME=kim (2D)\\]  \n"
        "INI 0 1 0 &4\n");
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->header.size(), 4U);
    EXPECT_EQ(r->header[0], import::source_field("GIBOKIND", "Global", 1));
    EXPECT_EQ(r->header[1], import::source_field("GAMEPLACE", "a=b", 4));
    EXPECT_EQ(r->header[2], import::source_field("GAMEBLACKNAME", "kim (2D)", 5));
    EXPECT_EQ(r->header[3], import::source_field("INI", "INI 0 1 0 &4", 6));
}

std::string gib_corpus(const std::string& name) {
    return fixtures::corpus(name);
}

TEST(GibImport, RealRecordsInTheirOwnCharacterSets) {
    struct Case {
        const char* file;
        const char* pb;
        const char* br;
        const char* pw;
        const char* wr;
        const char* re;
        const char* km;
        const char* ha;
        const char* dt;
        std::size_t moves;
        std::vector<std::string> opening;
    };

    // A count of 0 moves means that the length is not checked, and an empty opening that no single
    // moves are compared.
    const Case cases[] = {
        {"sabaki/gib-utf8.gib",
         "jy512",
         "15K",
         "leejw977",
         "10K",
         "(none)",
         "0",
         "3",
         "2016-03-26",
         118,
         {"W[pp]", "B[nq]", "W[qn]", "B[no]"}},
        {"sabaki/gib-euc-kr.gib",
         "dustkd1015",
         "1\uAE09",
         "dongjik",
         "1\uAE09",
         "B+T",
         "6.5",
         "(none)",
         "2015-08-29",
         49,
         {}},
        {"sabaki/gib-gb2312.gib",
         "\u77F3\u4E0B\u4E4B\u81E3",
         "2\u6BB5",
         "harpmaster",
         "3\u6BB5",
         "W+11",
         "0",
         "5",
         "2012-11-22",
         268,
         {}},
        {"katrain/test.gib",
         "kim",
         "2D",
         "wildsim1",
         "2D",
         "W+T",
         "6.5",
         "(none)",
         "2020-06-14",
         0,
         {"B[pd]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto r =
            import::import(gib_corpus(c.file), import::detect_format(gib_corpus(c.file), "gib"));
        ASSERT_TRUE(r.has_value());
        ASSERT_EQ(r->collection.size(), 1U);
        const SgfNode& root = r->collection[0];
        EXPECT_EQ(gib_first(root, "PB"), c.pb);
        EXPECT_EQ(gib_first(root, "BR"), c.br);
        EXPECT_EQ(gib_first(root, "PW"), c.pw);
        EXPECT_EQ(gib_first(root, "WR"), c.wr);
        EXPECT_EQ(gib_first(root, "RE"), c.re);
        EXPECT_EQ(gib_first(root, "KM"), c.km);
        EXPECT_EQ(gib_first(root, "HA"), c.ha);
        EXPECT_EQ(gib_first(root, "DT"), c.dt);
        const auto line = gib_main_line(root);
        if (c.moves != 0) {
            EXPECT_EQ(line.size(), c.moves);
        }
        // Holds for each file, whatever its number of moves: every node of the main line has its
        // own entry of source fields.
        EXPECT_EQ(r->moves.size(), line.size());
        // at() throws if the line is shorter than the expected opening, so the test fails there
        // and does not read past the end.
        for (std::size_t i = 0; i < c.opening.size(); ++i)
            EXPECT_EQ(line.at(i), c.opening[i]);
        // Detected by content alone too.
        EXPECT_EQ(import::detect_format(gib_corpus(c.file), std::nullopt), RecordFormat::Gib);
    }
}

}  // namespace
}  // namespace moriv::sgf
