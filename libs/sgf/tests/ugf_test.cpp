#include "moriv/sgf/ugf.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

namespace ugf = import::ugf;

std::string ugf_first(const SgfNode& n, std::string_view id) {
    auto v = node_first(n, id);
    return v ? std::string(*v) : std::string("(none)");
}

std::vector<std::string> ugf_main_line(const SgfNode& root) {
    std::vector<std::string> out;
    for (const SgfNode* n = &root; !n->children.empty();) {
        n = &n->children.front();
        out.push_back(n->properties[0].identifier.str() + "[" +
                      std::string(n->properties[0].values[0]) + "]");
    }
    return out;
}

const SgfNode& node_at(const SgfNode& root, std::size_t depth) {
    const SgfNode* n = &root;
    for (std::size_t i = 0; i < depth; ++i)
        n = &n->children.front();
    return *n;
}

TEST(UgfImport, NeedsABlackPlayerOrAMove) {
    auto header_only = ugf::import("[Header]\nPlayerB=Alpha,9p\n");
    ASSERT_TRUE(header_only.has_value());
    EXPECT_EQ(ugf_first(header_only->root, "PB"), "Alpha");
    EXPECT_EQ(ugf_first(header_only->root, "BR"), "9p");
    EXPECT_TRUE(header_only->root.children.empty());
    EXPECT_EQ(header_only->format, RecordFormat::Ugf);

    for (const char* text :
         {"[Header]\nPlayerW=Alpha\n", "[Header]\n[Data]\nDD,B,0,0\n", "", "PlayerB=x\n"}) {
        SCOPED_TRACE(text);
        auto r = ugf::import(text);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error(), (Malformed{malformed::Empty{RecordFormat::Ugf}}));
    }
    auto empty_name = ugf::import("[Header]\nPlayerB=\n");
    ASSERT_TRUE(empty_name.has_value());
    EXPECT_EQ(ugf_first(empty_name->root, "PB"), "");
}

TEST(UgfImport, HeaderLines) {
    struct Case {
        const char* line;
        const char* id;
        const char* value;
        const char* absent;  // a property that must not be set
        std::size_t warnings;
    };

    const Case cases[] = {
        {"Hdcp=0,6.5", "KM", "6.5", "HA", 0},
        {"Hdcp=2,0.5", "HA", "2", "(none)", 0},
        {"Hdcp=2, 0.5", "KM", " 0.5", "(none)", 0},
        {"Hdcp=2", "HA", "2", "KM", 0},
        {"Hdcp=0", "(none)", "", "HA", 0},
        {"Hdcp=2,lots", "KM", "lots", "(none)", 1},
        {"Komi=6.5", "(none)", "", "KM", 0},
        {"Komi=much", "(none)", "", "KM", 1},
        {"Size=9", "SZ", "9", "(none)", 0},
        {"Size=19x19", "SZ", "19", "(none)", 1},
        {"Size=+13", "SZ", "+13", "(none)", 0},
        {"Size=256", "SZ", "19", "(none)", 0},
        {"Rule=JPN", "RU", "Japanese", "(none)", 0},
        {"Rule=jpn", "RU", "jpn", "(none)", 0},
        {"Rule=  KOR ", "RU", "Korean", "(none)", 0},
        {"Date=2004/03/12,10:00", "DT", "2004-03-12", "(none)", 0},
        {"Winner=W,R", "RE", "W+R", "(none)", 0},
        {"Winner=B", "(none)", "", "RE", 0},
        {"Copyright=PANDANET INC.", "CP", "PANDANET INC.", "(none)", 0},
        {"Title=Final", "(none)", "", "GN", 0},
        {"NoEquals", "(none)", "", "(none)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = ugf::import(std::string("[Header]\nPlayerB=B\n") + c.line + "\n");
        ASSERT_TRUE(r.has_value());
        if (std::string_view(c.id) != "(none)") {
            EXPECT_EQ(ugf_first(r->root, c.id), c.value);
        }
        if (std::string_view(c.absent) != "(none)") {
            EXPECT_FALSE(node_has(r->root, c.absent));
        }
        EXPECT_EQ(r->warnings.size(), c.warnings);
        for (const auto& w : r->warnings)
            EXPECT_EQ(w.offset, 2U);
    }
}

TEST(UgfImport, SizeLimitsTheVertices) {
    auto r = ugf::import(
        "[Header]\nSize=9\n[Data]\n"
        "AA,B,1\n"    // bottom left: ai
        "IA,W,2\n"    // bottom right: ii
        "JA,B,3\n"    // column j is the tenth: dropped
        "AI,W,4\n"    // top left: aa
        "AJ,B,5\n");  // row J is the tenth: dropped
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ugf_first(r->root, "SZ"), "9");
    EXPECT_EQ(ugf_main_line(r->root), (std::vector<std::string>{"B[ai]", "W[ii]", "W[aa]"}));
}

TEST(UgfImport, ASizeThatNamesNoBoardIsKeptAndTheMovesAreReadOn19) {
    for (const char* size : {"0", "1"}) {
        SCOPED_TRACE(size);
        auto r = ugf::import(std::string("[Header]\nSize=") + size + "\n[Data]\nPD,B,1\nDA,W,2\n");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ugf_first(r->root, "SZ"), size);
        EXPECT_EQ(ugf_main_line(r->root), (std::vector<std::string>{"B[pp]", "W[ds]"}));
    }
}

TEST(UgfImport, DataLines) {
    auto r = ugf::import(
        "[Header]\n[Data]\n"
        "PD,B,1,0\n"       // pp
        "pd,B,1,0\n"       // the row letter must be a capital: dropped
        "pD,W,2,0\n"       // same as PD
        "TA,B,3\n"         // column t is the twentieth: dropped
        "DD,B,0,0\n"       // a handicap stone: dp
        "PP,W,-1\n"        // a handicap stone whatever its colour: pd
        "QD,X,2\n"         // a move needs B or W: dropped
        "QD,White,5,12\n"  // white move at qp
        "QE,B\n"           // too few fields: skipped without a check
        "QF,B,x,0\n"       // a node that is not a number: a handicap stone, and a warning
        "R,B,7\n");        // a vertex of one letter: dropped
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ugf_main_line(r->root), (std::vector<std::string>{"B[pp]", "W[pp]", "W[qp]"}));
    EXPECT_EQ(node_values(r->root, "AB")->to_strings(),
              (std::vector<std::string>{"dp", "pd", "qn"}));
    ASSERT_EQ(r->moves.size(), 3U);
    EXPECT_EQ(r->moves[2].size(), 4U);
    EXPECT_EQ(r->moves[2][0], import::source_field("vertex", "QD", 9));
    EXPECT_EQ(r->moves[2][3], import::source_field("time", "12", 9));
    // The handicap stones' fields go to the header, after the header lines.
    ASSERT_EQ(r->header.size(), 4U + 3U + 4U);
    EXPECT_EQ(r->header[0], import::source_field("vertex", "DD", 6));
    EXPECT_EQ(r->header[4], import::source_field("vertex", "PP", 7));
    ASSERT_EQ(r->warnings.size(), 1U);
    EXPECT_EQ(r->warnings[0].offset, 11U);
    EXPECT_EQ(display(r->warnings[0]), "node is not a number: x");
}

TEST(UgfImport, MovesKeepLineOrderWhateverTheirNumbers) {
    auto r = ugf::import("[Data]\nAA,B,5\nBB,W,2\nCC,B,9\n");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ugf_main_line(r->root), (std::vector<std::string>{"B[as]", "W[br]", "B[cq]"}));
}

// Boards wider than 26 lines: the SGF row letter goes on into A-Z, and a row that SGF's 52
// letters cannot name is dropped with a warning, so no value holds a non-letter.
TEST(UgfImport, LargeBoardsNeverWriteRowsThatAreNotLetters) {
    auto r = ugf::import(
        "[Header]\nSize=30\n[Data]\n"
        "AA,B,1\n"  // row 0 from the bottom is SGF row 29: "D"
        "AZ,W,2\n"  // row 25 is SGF row 4: "e"
        "[Header]\nSize=60\n[Data]\n"
        "BA,B,3\n"    // row 0 of 60 would be SGF row 59: not writable
        "BZ,W,4\n");  // row 25 is SGF row 34: "I"
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ugf_main_line(r->root), (std::vector<std::string>{"B[aD]", "W[ae]", "W[bI]"}));
    ASSERT_EQ(r->warnings.size(), 1U);
    EXPECT_EQ(r->warnings[0].offset, 8U);
    EXPECT_EQ(display(r->warnings[0]), "vertex is not a point: BA");
    for (const SgfNode* n = &r->root; !n->children.empty();) {
        n = &n->children.front();
        const std::string_view v = n->properties[0].values[0];
        EXPECT_TRUE(text::is_valid_utf8(v));
        for (char ch : v)
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << v;
    }
}

TEST(UgfImport, ReviewComments) {
    auto r = ugf::import(
        "[Header]\nPlayerB=B\n[Data]\nAA,B,1\nBB,W,2\nCC,B,3\n"
        "[ReviewComment]\n"
        ".Comment,1\n"  // line 7
        "  Nice  \n"
        "\n"
        ".Comment,3\n"  // line 10
        "second\n"
        "  .Comment,4\n"  // indented: part of the text
        ".Comment,,2\n"   // line 13
        "on the first move\n"
        ".Comment\n"  // line 15: the root again
        "again\n"
        ".Comment,9\n"  // beyond the main line
        "lost\n"
        "[Figure]\n"
        "x=1\n");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ugf_first(r->root, "C"), "Nice\n\nagain\n");
    EXPECT_EQ(ugf_first(node_at(r->root, 1), "C"), "on the first move\n");
    EXPECT_EQ(ugf_first(node_at(r->root, 2), "C"), "second\n.Comment,4\n");
    EXPECT_EQ(ugf_first(node_at(r->root, 3), "C"), "(none)");
    // The root's C comes after every other root property.
    EXPECT_EQ(r->root.properties[r->root.properties.size() - 1].identifier, "C");
    // Comments of the root and beyond the line are header fields; the others belong to moves.
    ASSERT_GE(r->header.size(), 3U);
    EXPECT_EQ(r->header[r->header.size() - 3], import::source_field("comment", "Nice", 7));
    EXPECT_EQ(r->header[r->header.size() - 2], import::source_field("comment", "again", 15));
    EXPECT_EQ(r->header.back(), import::source_field("comment", "lost\n[Figure]\nx=1", 17));
    ASSERT_EQ(r->moves[1].size(), 4U);
    EXPECT_EQ(r->moves[1][3], import::source_field("comment", "second\n.Comment,4", 10));
    ASSERT_EQ(r->moves[0].size(), 4U);
}

std::string ugf_corpus(const std::string& name) {
    return fixtures::corpus(name);
}

TEST(UgfImport, RealRecords) {
    {
        const std::string bytes = ugf_corpus("sabaki/ugf-amateur.ugf");
        EXPECT_EQ(import::detect_format(bytes, std::nullopt), RecordFormat::Ugf);
        auto r = import::import(bytes, import::detect_format(bytes, "ugf"));
        ASSERT_TRUE(r.has_value());
        const SgfNode& root = r->collection[0];
        EXPECT_EQ(ugf_first(root, "CP"), "PANDANET INC.");
        EXPECT_EQ(ugf_first(root, "SZ"), "19");
        EXPECT_EQ(ugf_first(root, "KM"), "-5.50");
        EXPECT_EQ(ugf_first(root, "PW"), "YINNI");
        EXPECT_EQ(ugf_first(root, "WR"), "8d");
        EXPECT_EQ(ugf_first(root, "PB"), "kaziwami");
        EXPECT_EQ(ugf_first(root, "BR"), "7d");
        EXPECT_EQ(ugf_first(root, "DT"), "2019-03-08");
        EXPECT_EQ(ugf_first(root, "RE"), "B+7.50");
        EXPECT_EQ(ugf_first(root, "RU"), "Japanese");
        EXPECT_FALSE(node_has(root, "HA"));
        const auto line = ugf_main_line(root);
        ASSERT_GE(line.size(), 4U);
        EXPECT_EQ((std::vector<std::string>(line.begin(), line.begin() + 4)),
                  (std::vector<std::string>{"B[qd]", "W[dd]", "B[pq]", "W[dq]"}));
        EXPECT_EQ(r->moves.size(), line.size());
    }
    {
        const std::string bytes = ugf_corpus("sabaki/ugf-review.ugi");
        auto r = import::import(bytes, import::detect_format(bytes, "ugi"));
        ASSERT_TRUE(r.has_value());
        const SgfNode& root = r->collection[0];
        EXPECT_EQ(ugf_first(root, "C"),
                  "apetresc 2k?: Let's begin and enjoy a great game.\nken03110 2k : Hi!\n");
        EXPECT_EQ(ugf_first(root, "PB"), "ken03110");
        EXPECT_EQ(ugf_first(root, "KM"), "6.50");
        EXPECT_EQ(ugf_first(root, "RE"), "B+2.50");
        EXPECT_EQ(ugf_first(node_at(root, 18), "C"),
                  "apetresc [ 2k?]: I think white is ahead already?\n");
    }
}

}  // namespace
}  // namespace moriv::sgf
