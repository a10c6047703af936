#include "moriv/sgf/parser.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/sgf/encoding.h"
#include "moriv/sgf/writer.h"

namespace moriv::sgf::parser {
namespace {

// The collection in one line of SGF: the writer's text without line feeds and without the
// CA[UTF-8] it adds to each root.
std::string shape(const std::vector<SgfNode>& roots) {
    std::string text = collection_to_text(roots);
    std::string out;
    for (char c : text) {
        if (c != '\n') {
            out += c;
        }
    }
    for (std::size_t at; (at = out.find("CA[UTF-8]")) != std::string::npos;) {
        out.erase(at, 9);
    }
    return out;
}

std::vector<std::string> words(const std::vector<Warning>& warnings) {
    std::vector<std::string> out;
    out.reserve(warnings.size());
    for (const Warning& w : warnings) {
        // A merged warning shows how many it stands for: "stray-token@9x3".
        out.push_back(std::string(kind_word(w)) + "@" + std::to_string(w.offset) +
                      (w.count > 1 ? "x" + std::to_string(w.count) : ""));
    }
    return out;
}

struct Case {
    const char* name;
    std::string text;
    std::string tree;
    std::vector<std::string> warnings;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ParserRepairs : public testing::TestWithParam<Case> {};

TEST_P(ParserRepairs, GivesTheTreeAndTheWarnings) {
    const Case& c = GetParam();
    auto r = parse(c.text);
    ASSERT_TRUE(r.has_value()) << display(r.error());
    EXPECT_EQ(shape(r->collection), c.tree);
    EXPECT_EQ(words(r->warnings), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures,
    ParserRepairs,
    testing::Values(
        Case{"Clean", "(;GM[1];B[aa];W[bb])", "(;GM[1];B[aa];W[bb])", {}},
        Case{"StrayTokenBeforeTheGame", "Game (;GM[1])", "(;GM[1])", {"stray-token@0"}},
        Case{"StrayTokensBetweenGames",
             "(;B[aa]) ; X[y] (;W[bb])",
             "(;B[aa])(;W[bb])",
             {"stray-token@9x3"}},
        Case{"MissingSemicolon", "(B[aa];W[bb])", "(;B[aa];W[bb])", {"missing-semicolon@1"}},
        Case{"EmptyNodes", "(;)", "(;)", {}},
        Case{"EmptyLastNode", "(;B[aa];)", "(;B[aa];)", {}},
        Case{"Variations", "(;B[aa](;W[bb])(;W[cc]))", "(;B[aa](;W[bb])(;W[cc]))", {}},
        Case{"NodesAfterAVariationAreLost",
             "(;B[aa](;W[bb]);B[cc])",
             "(;B[aa];W[bb])",
             {"unexpected-token@15", "unexpected-token@16", "unexpected-token@17"}},
        Case{"UnclosedVariationsCloseAtTheEnd",
             "(;B[aa](;W[bb]",
             "(;B[aa];W[bb])",
             {"unexpected-end@14x2"}},
        Case{"EmptyVariationIsSkipped", "(;B[aa]())", "(;B[aa])", {"empty-variation@9"}},
        Case{"VariationWithoutNodesGetsAnEmptyNode",
             "(;B[aa]((;W[bb])))",
             "(;B[aa];;W[bb])",
             {"empty-variation-node@17"}},
        Case{"EmptyVariationAtTheEnd",
             "(;B[aa](",
             "(;B[aa])",
             {"unexpected-end@8", "empty-variation@8", "unexpected-end@8"}},
        Case{"RepeatedIdentifierIsMerged", "(;B[aa]B[bb])", "(;B[aa][bb])", {"extra-values@2"}},
        Case{"MergeKeepsTheFirstPlace", "(;AB[aa]W[bb]AB[cc])", "(;AB[aa][cc]W[bb])", {}},
        Case{"ValueNotOfType", "(;SZ[19x19])", "(;SZ[19x19])", {"not-of-type@4"}},
        Case{"IdentifierWithoutValue", "(;C B[aa])", "(;B[aa])", {"no-value@2"}},
        Case{"IdentifierWithoutValueBeforeANode", "(;C;B[aa])", "(;;B[aa])", {"no-value@2"}},
        Case{"ValueWithoutKey", "(;[aa]B[bb])", "(;B[bb])", {"value-without-key@2"}},
        Case{"LowerCaseIdentifierLeavesAValueWithoutKey",
             "(;black[aa])",
             "(;)",
             {"value-without-key@7"}},
        // Bytes that are no property name end the property before them: the value after them
        // belongs to none, and is no second value of the one before.
        Case{"ALowerCaseNameAfterAValueLeavesItsValueWithoutKey",
             "(;SZ[19]xx[9]B[aa])",
             "(;SZ[19]B[aa])",
             {"value-without-key@10"}},
        Case{"DigitsAfterAValueLeaveTheValuesAfterThemWithoutKey",
             "(;AB[aa]12[bb] [cc]W[dd])",
             "(;AB[aa]W[dd])",
             {"value-without-key@10x2"}},
        Case{"DigitsBetweenANameAndItsValueLeaveTheNameWithoutValue",
             "(;SZ 9[9]B[aa])",
             "(;B[aa])",
             {"no-value@2", "value-without-key@6"}},
        Case{"WhiteSpaceAndStrayClosesKeepTheValuesTogether",
             "(;AB[aa] \t\n[bb]][cc])",
             "(;AB[aa][bb][cc])",
             {"stray-close@15"}},
        Case{"UnknownIdentifiersAreKeptUntested",
             "(;XX[anything]B[zz])",
             "(;XX[anything]B[zz])",
             {}},
        Case{"NodeWarningsInTextOrder",
             "(;[x]B[aa][bb]C KM[x])",
             "(;B[aa][bb]KM[x])",
             {"value-without-key@2", "extra-values@5", "no-value@14", "not-of-type@18"}},
        Case{"RepeatedWarningsMerge", "(;C C C B[aa])", "(;B[aa])", {"no-value@2x3"}},
        Case{"RepeatsAcrossNodesMerge", "(;C;C)", "(;;)", {"no-value@2x2"}},
        Case{"WarningsWithOtherDataStayApart",
             "(;C D;[x][y])",
             "(;;)",
             {"no-value@2", "no-value@4", "value-without-key@6x2"}},
        Case{"AWarningBetweenRepeatsKeepsThemApart",
             "(;C B[zzz] C)",
             "(;B[zzz])",
             {"no-value@2", "not-of-type@5", "no-value@11"}},
        Case{"LongIdentifierNamesAreShortened", "(;AddBlack[aa]Comment[hi])", "(;AB[aa]C[hi])", {}},
        Case{"TwoGames", "(;GM[1])\n(;GM[1];B[aa])", "(;GM[1])(;GM[1];B[aa])", {}},
        // A value that never closes keeps the nodes before it and its text to the end.
        Case{"UnclosedCommentKeepsItsText",
             "(;B[aa];C[never closed",
             "(;B[aa];C[never closed])",
             {"unclosed-value@9", "unexpected-end@22"}},
        Case{"UnclosedValueAfterMoves",
             "(;GM[1]SZ[9];B[ee];W[cc]C[lost\n(;B[dd",
             "(;GM[1]SZ[9];B[ee];W[cc]C[lost(;B[dd])",  // the line feed is left out here
             {"unclosed-value@25", "unexpected-end@37"}},
        Case{"UnclosedValueEndingInABackslash",
             "(;B[aa]C[a\\",
             "(;B[aa]C[a])",
             {"unclosed-value@8", "unexpected-end@11"}},
        // A "]" that closes nothing is skipped; a run of them is one warning.
        Case{"StrayCloseBeforeAValue", "(;B[aa];W][dp])", "(;B[aa];W[dp])", {"stray-close@9"}},
        Case{"StrayClosesWithNoRepairBetweenMerge",
             "(;B[aa]]];W[bb]C[x]])",
             "(;B[aa];W[bb]C[x])",
             {"stray-close@7x3"}},
        Case{"StrayCloseAmongOtherRepairs",
             "(;B[aa]]C;W[zzz]])",
             "(;B[aa];W[zzz])",
             {"stray-close@7", "no-value@8", "not-of-type@11", "stray-close@16"}},
        Case{"TextBeforeTheGameMayHoldCloses", "notes] (;B[aa])", "(;B[aa])", {}}),
    [](const testing::TestParamInfo<Case>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(ParserFailures, NoGamesAndUnterminatedValues) {
    for (const char* text : {"", "no games here", ";B[aa]", ")", "()"}) {
        SCOPED_TRACE(text);
        auto r = parse(text);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error(), (SgfError{SgfErrorKind::NoGames, 0}));
    }
    // An unclosed value fails the text only when it takes it before any game.
    auto r = parse("a note [never (;B[aa");
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), (SgfError{SgfErrorKind::UnterminatedValue, 7}));
    EXPECT_EQ(display(r.error()), "UnterminatedValue at byte 7");
    EXPECT_EQ(kind_word(r.error()), "unterminated");
    EXPECT_EQ(display(SgfError{SgfErrorKind::NoGames, 0}), "NoGames at byte 0");
    EXPECT_EQ(kind_word(SgfError{SgfErrorKind::NoGames, 0}), "no-games");
}

TEST(ParserNesting, VariationsPastTheLimitAreFlattenedIntoOneLine) {
    // 1001 nested variations below the game tree, each with one move.
    std::string text = "(;GM[1]";
    for (int i = 0; i < 1001; ++i) {
        text += "(;B[aa]";
    }
    for (int i = 0; i < 1002; ++i) {
        text += ")";
    }
    auto r = parse(text);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->warnings.size(), 1u);
    EXPECT_EQ(std::get<warning::NestingTooDeep>(r->warnings[0].kind).limit, 1000u);
    EXPECT_EQ(r->warnings[0].offset, 7 + 1000u * 7);
    EXPECT_EQ(display(r->warnings[0]), "variation nesting deeper than 1000; skipped");
    // Every node survives: the refused one hangs below the deepest kept node.
    EXPECT_EQ(count_nodes(r->collection[0]), 1002u);

    // Several refused variations at the limit become one line, in reading order.
    std::string text2 = "(;GM[1]";
    for (int i = 0; i < 1000; ++i) {
        text2 += "(;B[aa]";
    }
    text2 += "(;W[bb](;W[cc]))(;W[dd])";
    for (int i = 0; i < 1001; ++i) {
        text2 += ")";
    }
    auto r2 = parse(text2);
    ASSERT_TRUE(r2.has_value());
    // Three refused "(", one right after another in the warnings: one warning counting 3.
    ASSERT_EQ(r2->warnings.size(), 1u);
    EXPECT_EQ(r2->warnings[0].count, 3u);
    EXPECT_EQ(display(r2->warnings[0]), "variation nesting deeper than 1000; skipped (3 times)");
    const SgfNode* n = &r2->collection[0];
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(n->children.size(), 1u);
        n = &n->children[0];
    }
    std::string line;
    while (!n->children.empty()) {
        n = &n->children[0];
        line += std::string(n->properties[0].values[0]);
    }
    EXPECT_EQ(line, "bbccdd");
}

// Variations at every depth, many beside each other (past what one pooled block holds), one
// without a node of its own, and games of different depths one after another (the reader
// reuses what it kept of the one before): each node's children keep the record's order and
// take exactly the room they need.
TEST(ParserVariations, EachNodeHoldsItsVariationsInOrderInRoomOfTheirNumber) {
    std::string many = "(;GM[1];B[aa]";
    std::string many_shape = "(;GM[1];B[aa]";
    for (int i = 0; i < 30; ++i) {
        const std::string v = std::string(1, static_cast<char>('a' + i % 19)) + "b";
        many += "(;W[" + v + "];B[cc])";
        many_shape += "(;W[" + v + "];B[cc])";
    }
    many += ")";
    many_shape += ")";

    const struct {
        std::string text;
        std::string tree;
    } cases[] = {
        {"(;GM[1];B[aa](;W[bb](;B[cc])(;B[dd];W[ee](;B[ff])(;B[gg])))(;W[hh])(;W[ii]))(;B[jj])"
         "(;GM[1](;B[kk](;W[ll])(;W[mm]))(;B[nn]))",
         "(;GM[1];B[aa](;W[bb](;B[cc])(;B[dd];W[ee](;B[ff])(;B[gg])))(;W[hh])(;W[ii]))(;B[jj])"
         "(;GM[1](;B[kk](;W[ll])(;W[mm]))(;B[nn]))"},
        {many, many_shape},
        // A variation of variations only: its node is made up to hold them.
        {"(;GM[1]((;B[aa])(;B[bb]))(;B[cc]))", "(;GM[1](;(;B[aa])(;B[bb]))(;B[cc]))"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = parse(c.text);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(shape(r->collection), c.tree);
        std::vector<const SgfNode*> work;
        for (const SgfNode& root : r->collection) {
            work.push_back(&root);
        }
        while (!work.empty()) {
            const SgfNode* n = work.back();
            work.pop_back();
            EXPECT_EQ(n->children.capacity(), n->children.size());
            for (const SgfNode& child : n->children) {
                work.push_back(&child);
            }
        }
    }
}

TEST(ParserWarnings, DisplayTextsAndWords) {
    auto r = parse("(;B[aa]B[bb]SZ[19x19]C)");
    ASSERT_TRUE(r.has_value());
    std::vector<std::string> texts;
    for (const Warning& w : r->warnings) {
        texts.push_back(display(w));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "B takes one value; kept all 2",
                         "SZ is not a number or number:number: 19x19; kept as written",
                         "property C has no value; dropped",
                     }));
    auto r2 = parse("x(;B[aa](;W[bb]);[cc]");
    ASSERT_TRUE(r2.has_value());
    ASSERT_EQ(r2->warnings.size(), 3u);  // the lower-case x makes no token at all
    EXPECT_EQ(display(r2->warnings[0]), "skipped unexpected token Semicolon");
    EXPECT_EQ(display(r2->warnings[1]), "skipped unexpected token Value(\"cc\")");
    EXPECT_EQ(display(r2->warnings[2]), "unexpected end of input; closing open variations");
    EXPECT_EQ(line_of_offset("a\nb\nc", 4), 3u);
    EXPECT_EQ(line_of_offset("a\nb", 99), 2u);
}

template <std::size_t... I>
std::vector<Warning> one_of_each(std::index_sequence<I...>) {
    return {Warning{WarningKind(std::in_place_index<I>), 0}...};
}

TEST(ParserWarnings, EveryKindHasATextAndAWord) {
    const auto all = one_of_each(std::make_index_sequence<std::variant_size_v<WarningKind>>());
    ASSERT_EQ(all.size(), 18u);
    std::vector<std::string> words_seen;
    for (const Warning& w : all) {
        SCOPED_TRACE(w.kind.index());
        EXPECT_FALSE(display(w).empty());
        words_seen.emplace_back(kind_word(w));
    }
    EXPECT_EQ(words_seen, (std::vector<std::string>{
                              "stray-token", "missing-semicolon", "nesting-too-deep",
                              "unexpected-end", "unexpected-token", "empty-variation-node",
                              "empty-variation", "no-value", "value-without-key", "extra-values",
                              "not-of-type", "not-of-type", "unclosed-value", "stray-close",
                              "unknown-charset", "not-utf8", "moves-off-board", "nul-dropped"}));
    const Warning field{warning::FieldNotOfType{"KM", "x", ValueTypeKind::Real}, 3};
    EXPECT_EQ(display(field), "KM is not a real: x");
    EXPECT_EQ(display(Warning{warning::UnknownCharset{"EBCDIC-Klingon", "Shift_JIS"}, 0}),
              "unknown character set EBCDIC-Klingon; read as Shift_JIS");
    EXPECT_EQ(display(Warning{warning::NotUtf8{{"PB", "PW"}}, 0}),
              "bytes that are not UTF-8 in PB, PW replaced by U+FFFD");
    EXPECT_EQ(display(Warning{warning::MovesOffBoard{3}, 1}), "3 moves off the board; dropped");
    EXPECT_EQ(display(Warning{warning::NulDropped{2, {"C"}}, 9}), "2 NUL characters in C; dropped");
    // Only the foreign readers' warnings are at a line index.
    EXPECT_TRUE(at_line_index(field));
    EXPECT_TRUE(at_line_index(Warning{warning::MovesOffBoard{3}, 1}));
    EXPECT_FALSE(at_line_index(Warning{warning::NotUtf8{}, 0}));
    EXPECT_FALSE(at_line_index(Warning{warning::StrayClose{}, 4}));
}

// Nodes the reader takes straight from the bytes beside nodes it must read through the
// tokens: both ways give the same trees, warnings and failures.
TEST(ParserShortcut, ReadsWhatTheTokensRead) {
    std::string many_properties = "(;GM[1]";
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b : {'A', 'B'}) {
            many_properties += std::string("X") + a + b + "[v]";
        }
    }
    many_properties += ";B[aa])";
    std::string many_values = "(;AB";
    for (int i = 0; i < 300; ++i) {
        many_values += "[aa]";
    }
    many_values += ";W[bb])";
    // Escaped values past the largest pooled block, alone and as one of many values.
    std::string long_escaped = "(;C[";
    std::string many_escaped = "(;LB";
    for (int i = 0; i < 300; ++i) {
        long_escaped += "x\\]y\\\\";
    }
    for (int i = 0; i < 200; ++i) {
        many_escaped += "[aa:label \\] " + std::to_string(i) + "]";
    }
    long_escaped += "];B[aa])";
    many_escaped += ";W[bb])";
    std::vector<std::string> texts = {
        "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black]PW[White];B[pd];W[dp](;B[pp])(;B[dd]))",
        "(;C[a\\]b\\\\c];B[aa])",
        "(;C[soft\\\nbreak\\\r\nand\\\rmore\\\n\rend];W[bb])",
        "(;C[cr\rlf\r\nlfcr\n\rend];B[aa])",
        "(;C[\\\xC3\xA9 escaped];B[aa])",
        "(;AB[aa] [bb]\n\t[cc];W[dd])",
        "(; B[aa] ;W[bb] \n)",
        "(;B[aa]W[bb]B[cc];W[dd])",
        "(;B[aa]SZ[x];W[bb])",
        "(;B[zzz];W[bb])",
        many_properties,
        many_values,
        "(;ABCDEFGHIJ[x];LONGNAME[y][z])",
        "(;B[aa]!W[bb];W[cc])",
        "(;B[aa]AddBlack[bb];W[cc])",
        "(;B [aa];W[bb])",
        "(;C[\xE5\x9B\xB2\xE7\xA2\x81 \xED\x95\x9C]PB[\xE9\xBB\x91];B[])",
        "(;B[aa]",
        "(;B[aa];W",
        "(;B[aa];C[ab",
        "(;B[aa];C[ab\\",
        "(;B[aa];[x]W[bb])",
        "(;B[aa]\n(;W[bb]\n;B[cc])\n(;W[dd]))",
        "(;B[aa];W[bb])junk(;B[cc])",
        "(;B[aa]]];W[bb]C[x]];B[cc]];W[dd])",
        "(;B[aa];W][dp];B[cc]]\n;W[dd]])",
        // Single moves, each recognised at once or left to the longer ways.
        "(;B[aa]\n;W[bb]\t(;B[cc]) (;W[Dd]\r\n;B[ee]  ;W[ff]))",
        "(;B[aa];W[b1];B[a];W[];B[tt];W[ZZ];B[a[];W[bb])",
        "(;B[aa]W[bb];B[cc]C[x];W[dd]\n\n;B[ee])",
        "(;B[aa];X[bb];b[cc];W[dd];BW[ee])",
        "(;W[ab])",
        "(;W[ab]",
        "(;W[aa][bb];B[cc])",
        "(;B[aa] C[x\\]y]\n;W[bb]C[\xE9\xBB\x91];B[cc])",
        "(;B[aa]c[x];W[bb])",
        // Moves with more after them inside a line of moves: read at once when plain, else
        // left to the tokens from their ";" on.
        "(;B[aa];W[bb]SZ[x];B[cc];W[dd]C[ok];B[ee])",
        "(;B[aa];W[bb]C[x]C[y];B[cc])",
        "(;B[aa];W[bb]C[\\\xC3\xA9];B[cc])",
        "(;B[aa];W[bb]C[x] ;B[cc]N[y](;W[dd]C[z])(;W[ee]))",
        "(;B[aa];W[bb]C[open",
        // Escaped values written in place: short and long, one and many, refused late.
        "(;C[a\\]b]N[\\\\];B[aa])",
        "(;C[\\a\\b\\c\\d\\e\\f\\g\\h];B[aa])",
        "(;C[abcdefghijkl\\]]N[abcdefghijklm\\]];B[aa])",
        "(;LB[aa:x\\]y][bb:z\\\\w]AB[cc][dd];W[ee])",
        "(;C[\xE9\xBB\x91\\]\r\n\xE7\x99\xBD]PB[\xE9\xBB\x91]PW[\xE7\x99\xBD];B[aa])",
        "(;C[a\\]b and more than fourteen]SZ[x];W[bb])",
        long_escaped,
        many_escaped,
    };
    // Escapes, carriage returns and the "]" at every place of the sixteen-byte steps of the
    // value scan, with text beyond ASCII before them and an escaped byte beyond ASCII last.
    for (std::size_t k = 0; k < 34; ++k) {
        const std::string pad(k, 'x');
        texts.push_back("(;B[aa]C[" + pad + "\\]y\\\\z\rw\\\n];W[bb])");
        texts.push_back("(;B[aa]C[\xE5\x9B\xB2" + pad + "\\]];W[bb])");
        texts.push_back("(;B[aa]C[" + pad + "\\\xC3\xA9];W[bb])");
        texts.push_back("(;B[aa]C[" + pad + "]N[" + pad + "\\\\];W[bb])");
        texts.push_back("(;B[aa]C[" + pad + "\\");
        // Line breaks of every kind, escaped or not, near the end of the text and far from it.
        const std::string breaks = "C[" + pad + "a\r\nb\\\r\nc\\\n\rd\n\re\r\\]]";
        texts.push_back("(;B[aa]" + breaks + ")");
        texts.push_back("(;B[aa]" + breaks + ";W[bb]N[" + std::string(20, 'z') + "])");
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        auto shortcut = parse(text);
        auto tokens = detail::parse_by_tokens(text);
        ASSERT_EQ(shortcut.has_value(), tokens.has_value());
        if (!tokens) {
            EXPECT_EQ(shortcut.error(), tokens.error());
            continue;
        }
        EXPECT_EQ(shape(shortcut->collection), shape(tokens->collection));
        EXPECT_TRUE(shortcut->collection == tokens->collection);
        EXPECT_EQ(words(shortcut->warnings), words(tokens->warnings));
        // Read in place with its UTF-8 checked as it goes: the same again.
        if (encoding::is_utf8(text)) {
            auto checked = parse_bytes(text);
            ASSERT_TRUE(checked.has_value());
            EXPECT_TRUE(checked->collection == tokens->collection);
            EXPECT_EQ(words(checked->warnings), words(tokens->warnings));
        }
    }
}

// Bytes read in place are checked as UTF-8 while they are read; an ill-formed byte anywhere
// (in a value of either kind of node, between nodes, after the last game, behind a mark)
// sends the whole text through the decoder, as if it had been decoded first.
TEST(ParserBytes, IllFormedUtf8AnywhereReadsAsTheDecodedText) {
    const std::vector<std::string> records = {
        "(;C[caf\xE9];B[aa])",
        // Two literals, so that the escape ends before the "b" after it.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "(;B[aa];W[b\xFF"
        "b])",
        "(;B[aa]C[a\\]\xC0\xAF];W[bb])",
        "(;B[aa];W[bb]C[\xFF];B[cc])",
        "(;B[aa]\xFE;W[bb])",
        "(;B[aa];W[bb])\xED\xA0\x80",
        "\xEF\xBB\xBF(;C[\xE9t\xE9])",
        "(;CA[UTF-8]C[\xF4\x90\x80\x80])",
        "(;B[aa];C[ok \xE5\x9B\xB2];W[bb\xE5\x9B])",
        "(;PB[\xE9\xBB\x91]PW[ok\xFF];B[aa])",
        "(;C[\xE9\xBB\\]\x91];B[aa])",
        "(;B[aa];W[bb] \xFF;B[cc])",
        "(;B[aa];W[bb]\xFF;B[cc])",
    };
    for (const std::string& bytes : records) {
        SCOPED_TRACE(bytes);
        auto direct = parse_bytes(bytes);
        auto decoded = parse(encoding::decode(bytes));
        ASSERT_TRUE(direct.has_value());
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(direct->collection == decoded->collection);
        EXPECT_EQ(words(direct->warnings), words(decoded->warnings));
        EXPECT_TRUE(encoding::is_utf8(collection_to_text(direct->collection)));
    }
    // Comments beyond ASCII over more than one window of the check (16 KiB, 819 of these
    // comments), and an ill-formed byte some comments after the first (inside its window, at
    // its edge, past it) or none: the check of a window that holds a fault further on refuses
    // none of the good nodes before.
    const std::string comment = ";B[aa]C[\xE5\x9B\xB2\xE7\xA2\x81 \xED\x95\x9C]\n";
    for (const std::size_t bad_at : {3, 800, 818, 819, 820, 900, 1600, 0}) {
        for (std::size_t pad = 0; pad < 3; ++pad) {
            std::string bytes = "(;C[" + std::string(pad, 'x') + "]\n";
            for (std::size_t c = 1; c <= 1600; ++c) {
                bytes += c == bad_at ? ";W[bb]C[caf\xE9]\n" : comment;
            }
            bytes += ")";
            SCOPED_TRACE(testing::Message() << "bad at " << bad_at << ", pad " << pad);
            auto direct = parse_bytes(bytes);
            auto decoded = parse(encoding::decode(bytes));
            ASSERT_TRUE(direct.has_value());
            ASSERT_TRUE(decoded.has_value());
            EXPECT_TRUE(direct->collection == decoded->collection);
            EXPECT_EQ(count_nodes(direct->collection[0]), 1601u);
            EXPECT_TRUE(direct->warnings.empty());
        }
    }
    // Well-formed text is read in place: the same tree as through the decoder.
    const std::string good = "(;C[\xE5\x9B\xB2\xE7\xA2\x81 caf\xC3\xA9 \xF0\x9F\x98\x80];B[aa])";
    auto direct = parse_bytes(good);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(*node_first(direct->collection[0], "C"),
              "\xE5\x9B\xB2\xE7\xA2\x81 caf\xC3\xA9 \xF0\x9F\x98\x80");
}

TEST(ParserDeepTrees, AHundredThousandMoveMainLineReadsWithoutRecursion) {
    std::string text = "(;GM[1]SZ[19]";
    for (int i = 0; i < 100000; ++i) {
        text += i % 2 == 0 ? ";B[dd]" : ";W[pp]";
    }
    text += ")";
    auto r = parse(text);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->warnings.empty());
    EXPECT_EQ(count_nodes(r->collection[0]), 100001u);
}

}  // namespace
}  // namespace moriv::sgf::parser
