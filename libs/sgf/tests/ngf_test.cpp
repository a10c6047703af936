/*
 * Checks the NGF reader, which takes eleven header lines by position and then move lines that
 * start with PM. Record builds such a text from defaults that read without warnings, so a test
 * changes one or two lines and sees only their effect. The small helpers turn the resulting tree
 * into strings for comparison. Most tests call ngf::import on text directly; the last goes through
 * import::import with real files, so that decoding is covered too.
 */
#include "moriv/sgf/ngf.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

namespace ngf = import::ngf;

// The marker "(none)" keeps a missing property apart from one with an empty value, a difference
// the player tests depend on.
std::string ngf_first(const SgfNode& n, std::string_view id) {
    auto v = node_first(n, id);
    return v ? std::string(*v) : std::string("(none)");
}

std::vector<std::string> ids(const SgfNode& n) {
    std::vector<std::string> out;
    for (const auto& p : n.properties)
        out.push_back(p.identifier.str());
    return out;
}

// Follows the first child from the root down and leaves the root itself out. Only the first
// property and its first value are read, so each node below the root must have one.
std::vector<std::string> ngf_main_line(const SgfNode& root) {
    std::vector<std::string> out;
    for (const SgfNode* n = &root; !n->children.empty();) {
        n = &n->children.front();
        out.push_back(n->properties[0].identifier.str() + "[" +
                      std::string(n->properties[0].values[0]) + "]");
    }
    return out;
}

// An NGF text from its eleven header lines (0 to 10) and the lines after them.
struct Record {
    // These defaults form an even 19x19 game. Any default that caused a warning would upset the
    // tests that count warnings.
    std::string size = "19";
    std::string white = "Alpha 9DP";
    std::string black = "Beta 3D";
    std::string handicap = "0";
    std::string komi = "6";
    std::string date = "20170316 [09:37]";
    std::string result = "Black wins by 0.5!";
    std::vector<std::string> tail;

    std::string text() const {
        std::string t = "Rated game\n" + size + "\n" + white + "\n" + black +
                        "\nwww.example.com\n" + handicap + "\n0\n" + komi + "\n" + date + "\n5\n" +
                        result + "\n";
        for (const auto& l : tail)
            t += l + "\n";
        return t;
    }
};

TEST(NgfImport, FewerThanElevenLinesFail) {
    struct Case {
        const char* name;
        std::string text;
        std::uint64_t found;
    };

    // The final line feed after the tenth line does not start an eleventh. Carriage returns alone
    // end no line, so the last text counts as one line however many it holds.
    const Case cases[] = {
        {"ten lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", 10},
        {"empty", "", 0},
        {"carriage returns alone", "a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\rl\r", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = ngf::import(c.text);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error(), (Malformed{malformed::TooFewLines{c.found, 11}}));
    }
}

TEST(NgfImport, HeaderFieldsAndRootOrder) {
    Record rec;
    rec.handicap = "2";
    rec.komi = "5.5";
    rec.result = "White wins by resignation";
    auto r = ngf::import(rec.text());
    ASSERT_TRUE(r.has_value());
    // The first four come from the common root; the rest follow in the order the reader adds them,
    // not the order of the header lines, as RE stands before HA and DT comes last.
    EXPECT_EQ(ids(r->root), (std::vector<std::string>{"GM", "FF", "CA", "SZ", "PW", "PB", "WR",
                                                      "BR", "RE", "HA", "AB", "KM", "DT"}));
    EXPECT_EQ(ngf_first(r->root, "PW"), "Alpha");
    EXPECT_EQ(ngf_first(r->root, "WR"), "9p");
    EXPECT_EQ(ngf_first(r->root, "PB"), "Beta");
    EXPECT_EQ(ngf_first(r->root, "BR"), "3d");
    EXPECT_EQ(ngf_first(r->root, "RE"), "W+R");
    EXPECT_EQ(ngf_first(r->root, "HA"), "2");
    EXPECT_EQ(node_values(r->root, "AB")->to_strings(), (std::vector<std::string>{"dp", "pd"}));
    EXPECT_EQ(ngf_first(r->root, "KM"), "5");  // with a handicap the half point is dropped
    EXPECT_EQ(ngf_first(r->root, "DT"), "2017-03-16");
    ASSERT_EQ(r->header.size(), 7U);
    const std::uint64_t lines[] = {1, 2, 3, 5, 7, 8, 10};
    const char* names[] = {"size", "white", "black", "handicap", "komi", "date", "result"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(r->header[i].key, names[i]);
        EXPECT_EQ(r->header[i].line, lines[i]);
    }
    EXPECT_TRUE(r->warnings.empty());
}

TEST(NgfImport, BoardSize) {
    struct Case {
        const char* line;
        const char* sz;
        bool warns;
    };

    // A size no board has (1, -3) or one too large to hold (26, 99) is written as given, for
    // the opening of the record to warn of or refuse.
    const Case cases[] = {{"19", "19", false},      {"9.7", "9", true},  {"1", "1", false},
                          {"26", "26", false},      {"-3", "-3", false}, {"abc", "19", true},
                          {"19 lines", "19", true}, {"13", "13", false}, {"99", "99", false},
                          {"0", "0", false}};
    // Two outcomes carry a warning: a leading number is used without what follows it ("9.7" gives
    // 9, "19 lines" gives 19), and a line with no number falls back to 19.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Record rec;
        rec.size = c.line;
        auto r = ngf::import(rec.text());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ngf_first(r->root, "SZ"), c.sz);
        ASSERT_EQ(r->warnings.size(), c.warns ? 1U : 0U);
        if (c.warns) {
            EXPECT_EQ(r->warnings[0].offset, 1U);
            // The warning names the field by its key, and its offset of 1 is the header line of
            // the size. std::get throws if the warning is of another kind, which fails the test as
            // well.
            EXPECT_EQ(std::get<warning::FieldNotOfType>(r->warnings[0].kind).key, "size");
        }
    }
}

TEST(NgfImport, HandicapAndKomi) {
    struct Case {
        const char* name;
        const char* size;
        const char* handicap;
        const char* komi;
        const char* km;
        const char* ha;
        std::size_t stones;
        std::size_t warnings;
    };

    // An even game ends up on a half point: 6 becomes 6.5, 0 becomes 0.5, -5 becomes -4.5, and 6.5
    // stays. With a handicap, even of one stone, no half is added, and a komi of 0 is left out. HA
    // gives the stones actually placed: five on 18 find only the four corners and are written as
    // 4, and where none can be placed HA and AB are both absent.
    const Case cases[] = {
        {"even, komi 6", "19", "0", "6", "6.5", "(none)", 0, 0},
        {"even, komi 0", "19", "0", "0", "0.5", "(none)", 0, 0},
        {"two stones, no komi", "19", "2", "0", "(none)", "2", 2, 0},
        {"two stones, komi 5.5", "19", "2", "5.5", "5", "2", 2, 0},
        {"one stone", "19", "1", "0", "(none)", "(none)", 0, 0},
        {"komi with words", "19", "0", "6.5 points", "6.5", "(none)", 0, 1},
        {"negative komi", "19", "0", "-5", "-4.5", "(none)", 0, 0},
        {"five on 19", "19", "5", "0", "(none)", "5", 5, 0},
        {"five on 18: only the corners", "18", "5", "0", "(none)", "4", 4, 0},
        {"four on 5: none", "5", "4", "0", "(none)", "(none)", 0, 0},
        {"ten stones", "19", "10", "0", "(none)", "(none)", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record rec;
        rec.size = c.size;
        rec.handicap = c.handicap;
        rec.komi = c.komi;
        auto r = ngf::import(rec.text());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ngf_first(r->root, "KM"), c.km);
        EXPECT_EQ(ngf_first(r->root, "HA"), c.ha);
        const ValueList* ab = node_values(r->root, "AB");
        // A record without handicap stones has no AB at all, so a null pointer counts as zero
        // stones.
        EXPECT_EQ(ab ? ab->size() : 0U, c.stones);
        EXPECT_EQ(r->warnings.size(), c.warnings);
    }
}

// "DP" becomes "p", while "D" and "K" only turn small. "1P" matches none of these forms and is
// returned as it is.
TEST(NgfImport, PlayersAndRanks) {
    EXPECT_EQ(import::ngf::convert_rank("9DP"), "9p");
    EXPECT_EQ(import::ngf::convert_rank("3D"), "3d");
    EXPECT_EQ(import::ngf::convert_rank("15K"), "15k");
    EXPECT_EQ(import::ngf::convert_rank("1P"), "1P");

    struct Case {
        const char* line;
        const char* pw;
        const char* wr;
    };

    // The name is the first word and the rank comes from the last, so "Alpha Beta 5K" loses
    // "Beta". An empty line still gives PW, with an empty value, but no WR.
    const Case cases[] = {{"Alpha 9DP", "Alpha", "9p"},
                          {"Alpha", "Alpha", "(none)"},
                          {"Alpha Beta 5K", "Alpha", "5k"},
                          {"Alpha  3D", "Alpha", "3d"},
                          {"", "", "(none)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Record rec;
        rec.white = c.line;
        auto r = ngf::import(rec.text());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ngf_first(r->root, "PW"), c.pw);
        EXPECT_EQ(ngf_first(r->root, "WR"), c.wr);
    }
}

TEST(NgfImport, ResultAndDate) {
    struct Case {
        const char* line;
        const char* re;
    };

    // The line is searched for words, with regard to case, so "WHITE WINS" gives no result. Some
    // rows show which finding wins: black over white when both are said to win, and time over
    // resignation. "Black lose by 3" is turned round into a win for White, and a win without a
    // known reason ends at the plus sign.
    const Case results[] = {{"White wins by resignation", "W+R"},
                            {"Black wins by 2.5 points", "B+2.5"},
                            {"Black wins on time", "B+T"},
                            {"White wins", "W+"},
                            {"Jigo", "(none)"},
                            {"Black lose by 3", "W+3"},
                            {"WHITE WINS", "(none)"},
                            {"white win, black win", "B+"},
                            {"resign on time, white wins", "W+T"}};
    for (const auto& c : results) {
        SCOPED_TRACE(c.line);
        Record rec;
        rec.result = c.line;
        auto r = ngf::import(rec.text());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ngf_first(r->root, "RE"), c.re);
    }
    // The field re holds the expected DT here. The date needs eight digits at the start of the
    // line; a time after them is ignored, while slashes or a seventh digit as the last leave DT
    // out.
    const Case dates[] = {{"20050101", "2005-01-01"},
                          {"20050101 [10:00]", "2005-01-01"},
                          {"2005/01/01", "(none)"},
                          {"2005010", "(none)"}};
    for (const auto& c : dates) {
        SCOPED_TRACE(c.line);
        Record rec;
        rec.date = c.line;
        auto r = ngf::import(rec.text());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(ngf_first(r->root, "DT"), c.re);
    }
}

TEST(NgfImport, MoveLines) {
    Record rec;
    // After PM and two bytes that are not checked come the colour, the column and the row. Letters
    // are one ahead of SGF, so "DE" becomes "cd" and B is the first line. Four lines make no move:
    // column A lies before the board, X is no colour, U is index 19 on a board that ends at 18,
    // and "PMAAB" is too short.
    rec.tail = {"PMAABDE", "PMAAWBB", "PMAABAD", "  PMXXBCC  ",
                "PMAAXCC", "PMAABUU", "PMAABTT", "PMAAB"};
    auto r = ngf::import(rec.text());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(ngf_main_line(r->root),
              (std::vector<std::string>{"B[cd]", "W[aa]", "B[bb]", "B[ss]"}));
    ASSERT_EQ(r->moves.size(), 4U);
    EXPECT_EQ(r->moves[0][0], import::source_field("PM", "PMAABDE", 11));
    EXPECT_EQ(r->moves[2][0], import::source_field("PM", "PMXXBCC", 14));

    Record nine;
    nine.size = "9";
    // The limit follows the size of the board: on 9 the letter K is index 9 and falls off, while J
    // is index 8, the last line.
    nine.tail = {"PMAABKB", "PMAABJJ"};
    auto small = ngf::import(nine.text());
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(ngf_main_line(small->root), (std::vector<std::string>{"B[ii]"}));
}

std::string ngf_corpus(const std::string& name) {
    return fixtures::corpus(name);
}

TEST(NgfImport, RealRecords) {
    {
        auto r = import::import(ngf_corpus("sabaki/ngf-even.ngf"), RecordFormat::Ngf);
        ASSERT_TRUE(r.has_value());
        const SgfNode& root = r->collection[0];
        EXPECT_EQ(ngf_first(root, "SZ"), "19");
        EXPECT_EQ(ngf_first(root, "KM"), "7.5");
        EXPECT_EQ(ngf_first(root, "PW"), "LQC");
        EXPECT_EQ(ngf_first(root, "WR"), "9p");
        EXPECT_EQ(ngf_first(root, "PB"), "CYY");
        EXPECT_EQ(ngf_first(root, "BR"), "9p");
        EXPECT_EQ(ngf_first(root, "DT"), "2017-03-16");
        EXPECT_EQ(ngf_first(root, "RE"), "B+0.5");
        EXPECT_FALSE(node_has(root, "HA"));
        const auto line = ngf_main_line(root);
        // The length is asserted first because the range below reaches four entries past begin().
        ASSERT_GE(line.size(), 4U);
        EXPECT_EQ((std::vector<std::string>(line.begin(), line.begin() + 4)),
                  (std::vector<std::string>{"B[qd]", "W[dd]", "B[pq]", "W[dp]"}));
        EXPECT_EQ(import::detect_format(ngf_corpus("sabaki/ngf-even.ngf"), std::nullopt),
                  RecordFormat::Ngf);
    }
    {
        auto r = import::import(ngf_corpus("sabaki/ngf-handicap2.ngf"), RecordFormat::Ngf);
        ASSERT_TRUE(r.has_value());
        const SgfNode& root = r->collection[0];
        EXPECT_EQ(ngf_first(root, "HA"), "2");
        EXPECT_EQ(node_values(root, "AB")->to_strings(), (std::vector<std::string>{"dp", "pd"}));
        EXPECT_EQ(ngf_first(root, "PB"), "p81587");
        EXPECT_EQ(ngf_first(root, "PW"), "ace550");
        EXPECT_EQ(ngf_first(root, "RE"), "W+R");
        EXPECT_EQ(ngf_first(root, "DT"), "2017-03-16");
        // With a handicap and no komi to keep, KM is absent instead of 0. White moves first
        // because Black's two stones are already in the root.
        EXPECT_FALSE(node_has(root, "KM"));
        EXPECT_EQ(ngf_main_line(root).front(), "W[pq]");
    }
    {
        // An NGF variant in GB2312 whose header lines carry other words: it still reads, with
        // its text decoded, and nothing crashes.
        auto r = import::import(ngf_corpus("sabaki/ngf-gb2312.ngf"), RecordFormat::Ngf);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->collection.size(), 1U);
        EXPECT_EQ(r->header.size(), 7U);
        // Its size, handicap and komi lines do not read as numbers: one warning each, with the
        // defaults used, and every move line still read.
        EXPECT_EQ(r->warnings.size(), 3U);
        EXPECT_EQ(node_first(r->collection[0], "SZ"), "19");
        EXPECT_GT(r->moves.size(), 200U);
    }
}

}  // namespace
}  // namespace moriv::sgf
