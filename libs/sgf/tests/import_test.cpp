/*
 * Checks the way a game record takes from raw bytes to a playable game: finding the format, the
 * small text and number helpers, decoding with its warnings, and conversion into SGF trees. The
 * helpers are tried first on tables of inputs; import::import then runs as a whole on short texts
 * and on corpus files. Expected values often sit in local case tables, where SCOPED_TRACE names
 * the failing row. Offsets in warnings need care: the decoder's NUL warning counts bytes, while
 * the warning for moves off the board in a converted record gives a zero-based line.
 */
#include "moriv/sgf/import.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/values.h"
#include "moriv/sgf/writer.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

using import::detect_format;

// A known extension wins even when the content says otherwise, and its letters match in either
// case. Whatever is not a known three-letter extension (absent, empty, "txt", "sgfx") leaves the
// choice to the content, so those rows expect the format of the text they carry.
TEST(RecordFormatDetection, AThreeLetterExtensionDecidesByItself) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string_view> extension;
        RecordFormat expected;
    };

    const std::string sgf_text = "(;GM[1]SZ[19];B[pd])";
    const std::string gib_text = "\\HS\n\\[GIBOKIND=Global\\]\n\\HE\nSTO 0 2 1 15 3\n";
    // The last row's extension is three bytes long, a "g" and the two UTF-8 bytes of an accented
    // capital I. Lowering is limited to ASCII, so it matches no known extension and the GIB text
    // decides.
    const Case cases[] = {
        {"gib extension beats SGF text", sgf_text, "GIB", RecordFormat::Gib},
        {"txt extension falls through", sgf_text, "txt", RecordFormat::Sgf},
        {"no extension", gib_text, std::nullopt, RecordFormat::Gib},
        {"ugi is ugf", sgf_text, "UgI", RecordFormat::Ugf},
        {"ngf", sgf_text, "ngf", RecordFormat::Ngf},
        {"sgf beats GIB text", gib_text, "sgf", RecordFormat::Sgf},
        {"four letters fall through", gib_text, "sgfx", RecordFormat::Gib},
        {"empty extension falls through", gib_text, "", RecordFormat::Gib},
        {"a non-ASCII byte is not lowered", gib_text, "g\xC3\x8D", RecordFormat::Gib},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detect_format(c.bytes, c.extension), c.expected);
    }
}

// Sgf is also the answer when no sign of another format is found, as for "hello" and the empty
// text. A caller therefore cannot take Sgf to mean that the text holds a game; the parser has to
// report that.
TEST(RecordFormatDetection, TheContentDecidesWithoutAnExtension) {
    struct Case {
        const char* name;
        std::string text;
        RecordFormat expected;
    };

    // The order of the checks shows in the first row: an opening "(;" after white space settles
    // SGF before the GIB sign inside the comment is looked at. For NGF a trimmed line must start
    // with PM and have at least seven bytes: "PMABC" has five and is passed over, but the scan
    // goes on and finds "PMABCDEF" two lines later.
    const Case cases[] = {
        {"sgf after white space wins over GIB signs", "  \r\n\t(;GM[1]C[\\[GIBOKIND])",
         RecordFormat::Sgf},
        {"GIB header start", "junk\n\\HS\n", RecordFormat::Gib},
        {"GIB game info", "x \\[GAMEINFOMAIN=GRLT:0\\]", RecordFormat::Gib},
        {"GIB signs are case-sensitive", "\\hs \\[gibokind", RecordFormat::Sgf},
        {"UGF needs both sections", "[Header]\nPlayerB=a\n[Data]\n", RecordFormat::Ugf},
        {"data alone is not UGF", "[Data]\nQD,B1,1,0\n", RecordFormat::Sgf},
        {"a short PM line is passed over", "PMABC\n", RecordFormat::Sgf},
        {"a later long PM line is NGF", "PMABC\nhello\nPMABCDEF\n", RecordFormat::Ngf},
        {"a PM line of seven bytes with spaces around", "   PMAABDE  \r\n", RecordFormat::Ngf},
        {"PM must start the line", "x PMAABDEF\n", RecordFormat::Sgf},
        {"a plain word", "hello", RecordFormat::Sgf},
        {"nothing", "", RecordFormat::Sgf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detect_format(c.text, std::nullopt), c.expected);
    }
}

// The helper reads the longest plain decimal at the start, after any white space and an optional
// sign, and ignores what follows. At least one digit is needed, before or after the point, so "."
// and "-" give no value while "+.5" gives 0.5. Exponents are not read: "1e3" stops at the "e" and
// gives 1.
TEST(ImportHelpers, LeadingNumber) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };

    // The row with the three-byte ideographic space is written as two adjacent literals because a
    // hex escape takes in every hex digit after it; joined, the "42" would become part of the last
    // escape.
    const Case cases[] = {
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"-3", -3.0},
        {"7a", 7.0},
        {".", std::nullopt},
        {"+.5", 0.5},
        {"word", std::nullopt},
        {"  6.5 points", 6.5},
        {"65,ZIPSU:0", 65.0},
        {"12.", 12.0},
        {"12.x", 12.0},
        {"1e3", 1.0},
        {"-.25x", -0.25},
        {"\xE3\x80\x80"
         "42",
         42.0},
        {"-x", std::nullopt},
        {"3.7", 3.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(import::leading_number(c.text), c.expected);
    }
    // Hundreds of digits overflow to infinity rather than failing.
    const auto huge = import::leading_number(std::string(400, '9'));
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(std::isinf(*huge));
    // Converting an infinite or NaN double straight to an integer is undefined in C++, so the
    // helper clamps to the int64 limits and turns NaN into 0. It rounds down rather than towards
    // zero, which is why -0.5 gives -1.
    EXPECT_EQ(import::floor_saturated(*huge), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(import::floor_saturated(-*huge), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(import::floor_saturated(std::nan("")), 0);
    EXPECT_EQ(import::floor_saturated(-0.5), -1);
}

// Points are zero-based pairs. The corner points lie 3 in from the edge on 19 and 13 and 2 in on
// 9, so the far coordinate on 9 is 9 - 1 - 2 = 6. The order of the list matters as well, since a
// smaller handicap has to start with the same opposite corners.
TEST(ImportHelpers, HandicapPoints) {
    using P = std::pair<std::uint8_t, std::uint8_t>;
    using V = std::vector<P>;
    EXPECT_EQ(import::handicap_points(19, 2), (V{{3, 15}, {15, 3}}));
    EXPECT_EQ(import::handicap_points(9, 5), (V{{2, 6}, {6, 2}, {2, 2}, {6, 6}, {4, 4}}));
    const V thirteen = import::handicap_points(13, 9);
    ASSERT_EQ(thirteen.size(), 9U);
    // In these odd counts the centre comes last: nine stones on 13 end with the two middle side
    // points and then {6, 6}, and seven on 19 end with {9, 9}.
    EXPECT_EQ((V{thirteen.end() - 3, thirteen.end()}), (V{{6, 3}, {6, 9}, {6, 6}}));
    EXPECT_EQ(import::handicap_points(19, 7).back(), (P{9, 9}));
    EXPECT_EQ(import::handicap_points(19, 6).size(), 6U);
    // Where only the corners can be used, a larger request is cut to four instead of refused: six
    // on 10, which has no middle line, and nine on 7. Counts outside 2 to 9 on a 19 board, and a
    // board of 6, give an empty list.
    EXPECT_EQ(import::handicap_points(10, 6).size(), 4U);
    EXPECT_EQ(import::handicap_points(7, 9).size(), 4U);
    EXPECT_TRUE(import::handicap_points(19, 1).empty());
    EXPECT_TRUE(import::handicap_points(19, 10).empty());
    EXPECT_TRUE(import::handicap_points(6, 4).empty());
}

// The root's four properties are compared by position, because converted records append their own
// fields after them and the NGF tests rely on that order. The main line is then added below the
// root, one node for each move, each the only child of the one before.
TEST(ImportHelpers, NewRootAndMainLine) {
    SgfNode root = import::new_root(19);
    ASSERT_EQ(root.properties.size(), 4U);
    const char* ids[] = {"GM", "FF", "CA", "SZ"};
    const char* values[] = {"1", "4", "UTF-8", "19"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(root.properties[i].identifier, ids[i]);
        ASSERT_EQ(root.properties[i].values.size(), 1U);
        EXPECT_EQ(root.properties[i].values[0], values[i]);
    }
    import::build_main_line(root, {{"B", "pd"}, {"W", "dp"}, { "B", "" }});
    // The walk goes down through pointers into the tree held by root, so root must not change
    // meanwhile. Each size is asserted before front() is called, as front() on an empty vector is
    // undefined. The last move has an empty value, a pass in SGF, and still gets a node of its
    // own.
    const SgfNode* node = &root;
    const char* expected[][2] = {{"B", "pd"}, {"W", "dp"}, {"B", ""}};
    for (const auto& e : expected) {
        ASSERT_EQ(node->children.size(), 1U);
        node = &node->children.front();
        ASSERT_EQ(node->properties.size(), 1U);
        EXPECT_EQ(node->properties[0].identifier, e[0]);
        EXPECT_EQ(node->properties[0].values[0], e[1]);
    }
    EXPECT_TRUE(node->children.empty());
}

// Four calls must leave the list empty: a key the table lacks, a text field that takes any value,
// "size" in the wrong case (thus unknown, whatever its value), and a number that reads in full.
TEST(ImportHelpers, FieldCheckWarnsOnlyForKnownFieldsThatDoNotRead) {
    std::vector<Warning> warnings;
    const PropertyTable& table = property_table_for(RecordFormat::Ugf);
    import::check_field(warnings, table, "Unknown", "anything", 3);
    import::check_field(warnings, table, "PlayerB", "any text at all", 4);
    import::check_field(warnings, table, "size", "19x19", 5);  // keys are case-sensitive
    import::check_field(warnings, table, "Size", "19", 6);
    EXPECT_TRUE(warnings.empty());
    import::check_field(warnings, table, "Size", "19x19", 7);
    // The whole value has to be a number here, unlike in leading_number, which would take 19 from
    // "19x19". The last argument of check_field comes back unchanged as the warning's offset.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].offset, 7U);
    EXPECT_EQ(warnings[0].kind, WarningKind(warning::FieldNotOfType{
                                    "Size", "19x19", ValueType(ValueTypeKind::Number)}));
    EXPECT_EQ(display(warnings[0]), "Size is not a number: 19x19");
}

// Only a line feed ends a line, and a single carriage return right before it is dropped with it.
// So "a\r\r\nb\r" keeps one return after "a" and, having no final line feed, the one after "b". A
// final line feed opens no further empty line, yet "\n" alone is one empty line.
TEST(ImportHelpers, LinesAndSpaces) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(import::split_lines("a\r\nb\n\nc"), (V{"a", "b", "", "c"}));
    EXPECT_EQ(import::split_lines("a\n"), (V{"a"}));
    EXPECT_EQ(import::split_lines("a\r\r\nb\r"), (V{"a\r", "b\r"}));
    EXPECT_EQ(import::split_lines("a\rb\rc"), (V{"a\rb\rc"}));
    EXPECT_TRUE(import::split_lines("").empty());
    EXPECT_EQ(import::split_lines("\n"), (V{""}));
    // White space here includes the no-break space (C2 A0) and the ideographic space (E3 80 80),
    // and it is taken off at the ends only; the space between x and y stays.
    EXPECT_EQ(import::trim_space("\xC2\xA0 x y\t\xE3\x80\x80"), "x y");
    EXPECT_EQ(import::trim_space("\xE3\x80"), "\xE3\x80");  // a broken sequence is not space
    EXPECT_EQ(import::split_at("a  b", ' '), (V{"a", "", "b"}));
    // Numbers are written the way an SGF value wants them: no trailing ".0", no minus on zero, no
    // exponent. The value 1e20 is past the int64 range, so formatting whole numbers through that
    // type would not give these digits.
    EXPECT_EQ(import::number_text(6.5), "6.5");
    EXPECT_EQ(import::number_text(-5.0), "-5");
    EXPECT_EQ(import::number_text(-0.0), "0");
    EXPECT_EQ(import::number_text(1e20), "100000000000000000000");
}

// Comparing addresses shows that a table is handed out by reference and not built anew on each
// call, so pointers from property_info can be kept. The sizes are fixed numbers: adding or
// removing a field in a table means changing them here too.
TEST(PropertyTables, EachFormatHasItsOwnSharedTable) {
    EXPECT_EQ(&property_table_for(RecordFormat::Sgf), &property_table());
    EXPECT_EQ(property_table_for(RecordFormat::Gib).size(), 14U);
    EXPECT_EQ(property_table_for(RecordFormat::Ngf).size(), 8U);
    EXPECT_EQ(property_table_for(RecordFormat::Ugf).size(), 16U);
    EXPECT_EQ(&property_table_for(RecordFormat::Gib), &property_table_for(RecordFormat::Gib));
    const PropertyInfo* gongje = property_info(property_table_for(RecordFormat::Gib), "GONGJE");
    ASSERT_NE(gongje, nullptr);
    EXPECT_EQ(gongje->sgf_identifier, "KM");
    EXPECT_EQ(gongje->value_type, ValueType(ValueTypeKind::Number));
    // A field can be known without having an SGF counterpart: the UGF comment block has a value
    // type to check against, but its SGF type is None.
    const PropertyInfo* comment = property_info(property_table_for(RecordFormat::Ugf), "comment");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->sgf_type, SgfPropertyType::None);
    EXPECT_EQ(comment->value_type, ValueType(ValueTypeKind::TextBlock));
}

// TooFewLines holds the count found first and the count needed second, while the message names
// them the other way round. ImportError wraps either a Malformed or an SgfError, and display
// passes through to the one it holds.
TEST(ImportErrors, DisplayTextsAndKindWords) {
    const Malformed empty{malformed::Empty{RecordFormat::Ugf}};
    const Malformed short_ngf{malformed::TooFewLines{3, 11}};
    const Malformed none{malformed::NoGame{}};
    EXPECT_EQ(display(empty), "UGF: no header and no moves");
    EXPECT_EQ(display(short_ngf), "NGF: expected at least 11 header lines, found 3");
    EXPECT_EQ(display(none), "no game in the file");
    EXPECT_EQ(kind_word(empty), "empty");
    EXPECT_EQ(kind_word(short_ngf), "too-few-lines");
    EXPECT_EQ(kind_word(none), "no-game");
    EXPECT_EQ(display(ImportError{none}), "no game in the file");
    EXPECT_EQ(display(ImportError{SgfError{SgfErrorKind::UnterminatedValue, 57}}),
              "UnterminatedValue at byte 57");
}

// SGF input needs no conversion, so the header and move lists that tie a converted record to its
// source stay empty and source has no value. Two game trees side by side give a collection of two.
TEST(Import, SgfGoesThroughTheParserWithoutSourceFields) {
    auto imported = import::import("(;GM[1]SZ[9];B[cc])(;GM[1])", RecordFormat::Sgf);
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->collection.size(), 2U);
    EXPECT_TRUE(imported->header.empty());
    EXPECT_TRUE(imported->moves.empty());
    EXPECT_FALSE(imported->source.has_value());

    auto none = import::import("no game here", RecordFormat::Sgf);
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error(), (ImportError{SgfError{SgfErrorKind::NoGames, 0}}));
    // A value that never closes fails only when it takes the text before any game.
    auto open = import::import("C[abc (;B[aa", RecordFormat::Sgf);
    // The bracket at byte 1 takes in the rest of the text, the "(;" included, so no game is left
    // to keep. In the next text the game is already open when the value at byte 3 starts, and the
    // import succeeds with warnings.
    ASSERT_FALSE(open.has_value());
    EXPECT_EQ(open.error(), (ImportError{SgfError{SgfErrorKind::UnterminatedValue, 1}}));
    auto cut = import::import("(;C[abc", RecordFormat::Sgf);
    ASSERT_TRUE(cut.has_value());
    ASSERT_EQ(cut->warnings.size(), 2u);
    EXPECT_EQ(cut->warnings[0], (Warning{warning::UnclosedValue{}, 3}));
}

// What the decoding could not read as the record said comes first among the warnings, once for
// the whole text: bytes a UTF-8 record holds that are not UTF-8 (with the fields that held
// them), and a character set no encoding has (with the one the text was read as).
TEST(Import, TheDecodersWarningsComeFirst) {
    auto names = import::import("(;CA[UTF-8]PB[Lee \xC0\xAF\xFF]PW[\xFE]C[fine]AB[aa]\n[\xFF]X)",
                                RecordFormat::Sgf);
    ASSERT_TRUE(names.has_value());
    ASSERT_FALSE(names->warnings.empty());
    // The fields are named in the order they appear, without C, whose value is valid. AB is listed
    // because of its second value, which follows after a line break and still belongs to it.
    EXPECT_EQ(names->warnings[0], (Warning{warning::NotUtf8{{"PB", "PW", "AB"}}, 0}));
    // Each of the three bad bytes becomes its own U+FFFD. The pair C0 AF is an overlong form that
    // UTF-8 forbids, so it does not count as one character.
    EXPECT_EQ(node_first(names->collection[0], "PB"), "Lee \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");

    const std::string sjis = fixtures::corpus("sabaki-sgf/japanese.sgf");
    const std::size_t ca = sjis.find("CA[");
    ASSERT_NE(ca, std::string::npos);
    // Only the value of CA is exchanged; the other bytes stay as they were in the corpus file. The
    // search for the closing bracket starts at CA so that an earlier value's bracket cannot be
    // taken for it.
    const std::string klingon =
        sjis.substr(0, ca) + "CA[EBCDIC-Klingon]" + sjis.substr(sjis.find(']', ca) + 1);
    auto charset = import::import(klingon, RecordFormat::Sgf);
    ASSERT_TRUE(charset.has_value());
    ASSERT_FALSE(charset->warnings.empty());
    EXPECT_EQ(charset->warnings[0],
              (Warning{warning::UnknownCharset{"EBCDIC-Klingon", "Shift_JIS"}, 0}));

    // A converted record names no fields; its own warnings follow.
    auto gib = import::import("\\[GAMEBLACKNAME=Lee \xFF\\]\nC[CA[UTF-8]]\nSTO 0 2 1 25 3\n",
                              RecordFormat::Gib);
    ASSERT_TRUE(gib.has_value());
    // The second warning's 2 is the zero-based line of the STO entry, not a byte offset. Its 25
    // lies past 18, the last index on a 19 board, so the move is counted as off the board.
    EXPECT_EQ(gib->warnings, (std::vector<Warning>{Warning{warning::NotUtf8{}, 0},
                                                   Warning{warning::MovesOffBoard{1}, 2}}));

    auto clean = import::import("(;CA[UTF-8]PB[李])", RecordFormat::Sgf);
    ASSERT_TRUE(clean.has_value());
    EXPECT_TRUE(clean->warnings.empty());
}

// NUL bytes are dropped and said at the first of them, naming the SGF fields that held them; a
// converted record names none. The rest of the record is read as without them.
TEST(Import, NulBytesAreDroppedAndSaidWithTheirFields) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full literal; a plain character pointer would end at
    // the first NUL.
    auto sgf = import::import("(;GM[1]C[a\0b]\0PB[x\0];B[aa]C[\0])"s, RecordFormat::Sgf);
    ASSERT_TRUE(sgf.has_value());
    // Four NULs are counted: one in each C value, one in PB, and one between properties that
    // belongs to no field. C is named once although two of its values held one. The first NUL is
    // byte 10, after "(;GM[1]C[a".
    EXPECT_EQ(sgf->warnings,
              (std::vector<Warning>{Warning{warning::NulDropped{4, {"C", "PB"}}, 10}}));
    EXPECT_EQ(node_first(sgf->collection[0], "C"), "ab");
    EXPECT_EQ(node_first(sgf->collection[0], "PB"), "x");
    ASSERT_EQ(sgf->collection[0].children.size(), 1u);
    EXPECT_EQ(node_first(sgf->collection[0].children.front(), "C"), "");

    auto gib = import::import("\\[GAMEBLACKNAME=Lee\0\\]\nSTO 0 2 1 15 3\nSTO 0 3 2 3 15\n"s,
                              RecordFormat::Gib);
    ASSERT_TRUE(gib.has_value());
    ASSERT_FALSE(gib->warnings.empty());
    // The offset is a byte position even for a converted record, since NULs are dropped before the
    // text is split into lines: 16 bytes up to and including "=", then "Lee", put it at 19.
    EXPECT_EQ(gib->warnings[0], (Warning{warning::NulDropped{1, {}}, 19}));
    EXPECT_EQ(node_first(gib->collection[0], "PB"), "Lee");
}

// A file that is not the format it claims fails as the format's reader says, and SGF text
// read as a foreign format fails the same way instead of crashing.
TEST(Import, TextOfAnotherFormatGivesTheReadersFailure) {
    const std::string sgf_text = "(;GM[1]SZ[19]PB[Alpha];B[pd];W[dd])";
    auto as_gib = import::import(sgf_text, RecordFormat::Gib);
    ASSERT_FALSE(as_gib.has_value());
    EXPECT_EQ(as_gib.error(), (ImportError{Malformed{malformed::Empty{RecordFormat::Gib}}}));
    auto as_ngf = import::import(sgf_text, RecordFormat::Ngf);
    ASSERT_FALSE(as_ngf.has_value());
    EXPECT_EQ(as_ngf.error(), (ImportError{Malformed{malformed::TooFewLines{1, 11}}}));
    auto as_ugf = import::import(sgf_text, RecordFormat::Ugf);
    ASSERT_FALSE(as_ugf.has_value());
    EXPECT_EQ(as_ugf.error(), (ImportError{Malformed{malformed::Empty{RecordFormat::Ugf}}}));
    // The length is passed because the text starts with a NUL: four bytes, the seven of "garbage"
    // and a final NUL make 12.
    auto binary = import::import(std::string("\x00\xFF\xFE\x01garbage\x00", 12), RecordFormat::Gib);
    EXPECT_FALSE(binary.has_value());
}

// The rank in brackets is split from the name, so PB is "kim" alone. The header list counts source
// fields, not the SGF properties made from them.
TEST(Import, AForeignRecordGivesOneTreeWithItsFields) {
    const std::string gib = "\\[GAMEBLACKNAME=kim (2D)\\]\nSTO 0 2 1 15 3\nSTO 0 3 2 3 15\n";
    auto imported = import::import(gib, RecordFormat::Gib);
    ASSERT_TRUE(imported.has_value());
    ASSERT_EQ(imported->collection.size(), 1U);
    EXPECT_EQ(imported->source, RecordFormat::Gib);
    EXPECT_EQ(imported->header.size(), 1U);
    EXPECT_EQ(imported->moves.size(), 2U);
    EXPECT_EQ(node_first(imported->collection[0], "PB"), "kim");
}

// The whole road of a record file: bytes, format by content, import, and a game.
TEST(Import, RecordFilesOfEveryFormatBecomeGames) {
    struct Case {
        const char* file;
        RecordFormat format;
        double komi;
        std::uint32_t handicap;
        std::size_t min_moves;
    };

    const Case cases[] = {
        {"sabaki/gib-utf8.gib", RecordFormat::Gib, 0.0, 3, 100},
        {"katrain/test.gib", RecordFormat::Gib, 6.5, 0, 100},
        {"sabaki/ngf-even.ngf", RecordFormat::Ngf, 7.5, 0, 100},
        {"sabaki/ngf-handicap2.ngf", RecordFormat::Ngf, 0.0, 2, 100},
        {"sabaki/ugf-amateur.ugf", RecordFormat::Ugf, -5.5, 0, 100},
        {"sabaki/ugf-review.ugi", RecordFormat::Ugf, 6.5, 0, 100},
        {"sabaki/sgf-pro_game.sgf", RecordFormat::Sgf, 5.5, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto bytes = fixtures::read(fixtures::corpus_dir() / c.file);
        ASSERT_TRUE(bytes.has_value());
        // No extension is passed although the files have one, so the content alone must lead to
        // the right reader.
        const RecordFormat format = import::detect_format(*bytes, std::nullopt);
        EXPECT_EQ(format, c.format);
        auto imported = import::import(*bytes, format);
        ASSERT_TRUE(imported.has_value());
        EXPECT_EQ(imported->source.has_value(), c.format != RecordFormat::Sgf);
        auto game = game::from_sgf_first(imported->collection.front());
        ASSERT_TRUE(game.has_value());
        EXPECT_DOUBLE_EQ(game->komi(), c.komi);
        EXPECT_EQ(game->handicap(), c.handicap);
        const auto line = game->main_line();
        EXPECT_GE(line.size(), c.min_moves);
        if (c.format != RecordFormat::Sgf) {
            // The main line starts with the root, which holds no move of its own, hence the one
            // extra node; handicap stones are set up in the root and add none. SGF is left out
            // because its moves list stays empty.
            EXPECT_EQ(imported->moves.size() + 1, line.size());
        }
        // Every move of the line plays on the board (none is unreadable).
        for (std::size_t i = 1; i < line.size(); ++i) {
            const auto move = game->node_move(line[i]);
            ASSERT_TRUE(move.has_value()) << i;
        }
        EXPECT_NE(game->position(line.back()), nullptr);
    }
}

// A value of another format that holds a carriage return is converted with a line feed in its
// place, as an SGF reader reads it: the converted record saves and reads back unchanged.
TEST(Import, CarriageReturnsInValuesBecomeLineFeedsSoTheRecordSavesAndReadsBack) {
    // The lone return inside the name is part of the value, while the one before the first line
    // feed belongs to the line end and disappears.
    const std::string gib = "\\[GAMEBLACKNAME=Al\rpha\\]\r\n\\[GAMEWHITENAME=Beta\\]\n";
    auto imported = import::import(gib, RecordFormat::Gib);
    ASSERT_TRUE(imported);
    ASSERT_EQ(imported->collection.size(), 1u);
    const SgfNode& root = imported->collection.front();
    const ValueList* black = node_values(root, "PB");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ((*black)[0], "Al\npha");
    const std::string text = to_text(root);
    auto again = parser::parse(text);
    ASSERT_TRUE(again && again->collection.size() == 1u);
    // Had the return been kept, the SGF reader would turn it into a line feed on the way back and
    // the two trees would differ. The written text is printed on failure to show which side
    // changed it.
    EXPECT_TRUE(again->collection.front() == root) << text;
}

}  // namespace
}  // namespace moriv::sgf
