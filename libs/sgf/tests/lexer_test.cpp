/*
 * Checks how tokenize cuts SGF text into parentheses, semicolons, identifiers and values, each
 * with the byte offset where it starts. Values arrive already resolved: escapes are removed and
 * line ends become a single form. Structure is compared through the debug texts that lex builds,
 * while value contents, errors and the lifetime of many texts are checked on the tokens
 * themselves.
 */
#include "moriv/sgf/lexer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::sgf::lexer {
namespace {

// The tokens as debug texts with offsets: "LParen@0".
std::vector<std::string> lex(std::string_view text) {
    auto r = tokenize(text);
    // This has to be EXPECT, since ASSERT returns without a value and cannot be used in a function
    // that returns one. The early return below therefore keeps a failed result from being
    // dereferenced.
    EXPECT_TRUE(r.has_value()) << text;
    std::vector<std::string> out;
    if (!r) {
        return out;
    }
    for (const Token& t : r->tokens) {
        out.push_back(debug(t) + "@" + std::to_string(t.offset));
    }
    return out;
}

using Tokens = std::vector<std::string>;

// A value's offset is that of its opening bracket, not of its first character: "aa" is at 3,
// although its text begins at 4.
TEST(Lexer, TokensCarryTheOffsetOfTheirFirstByte) {
    EXPECT_EQ(lex("(;B[aa] ;W[bb])"),
              (Tokens{"LParen@0", "Semicolon@1", "Ident(\"B\")@2", "Value(\"aa\")@3", "Semicolon@8",
                      "Ident(\"W\")@9", "Value(\"bb\")@10", "RParen@14"}));
}

TEST(Lexer, EscapesAndLineEndsAreResolvedInsideValues) {
    struct Case {
        const char* name;
        std::string text;
        std::string value;
    };

    // An escaped line end vanishes as a whole, also as the pair LF CR. Unescaped, CR LF becomes
    // one line feed but LF CR becomes two, as the lone CR counts as a line end itself. A backslash
    // before a letter only drops out: backslash and "n" give "n", not a line feed.
    const Case cases[] = {
        {"escaped bracket", "C[a\\]b]", "a]b"},
        {"escaped backslash", "C[a\\\\]", "a\\"},
        {"escaped colon and letter", "C[\\:\\n]", ":n"},
        {"soft break LF", "C[ab\\\ncd]", "abcd"},
        {"soft break LF CR", "C[ab\\\n\rcd]", "abcd"},
        {"soft break CR", "C[ab\\\rcd]", "abcd"},
        {"soft break CR LF", "C[ab\\\r\ncd]", "abcd"},
        {"CR LF", "C[a\r\nb]", "a\nb"},
        {"lone CR", "C[a\rb]", "a\nb"},
        {"LF CR", "C[a\n\rb]", "a\n\nb"},
        {"LF kept", "C[a\nb]", "a\nb"},
        {"empty", "C[]", ""},
        {"utf-8", "C[围棋 \\] 囲碁]", "围棋 ] 囲碁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = tokenize(c.text);
        ASSERT_TRUE(r.has_value());
        ASSERT_EQ(r->tokens.size(), 2u);
        EXPECT_EQ(r->tokens[1].kind, TokenKind::Value);
        EXPECT_EQ(r->tokens[1].text, c.value);
        EXPECT_EQ(r->tokens[1].offset, 1u);
    }
}

// A backslash before the bracket keeps it from closing the value, and a backslash as the last byte
// must not lead to a read past the end. The error points at the bracket that opened the value, the
// last "[" in each text; for "(;B[aa]C[" that is byte 8.
TEST(Lexer, UnterminatedValueFailsAtItsBracket) {
    for (const std::string text :
         {"(;C[abc", "(;C[abc\\", "(;C[abc\\\n", "(;C[abc\\]", "(;B[aa]C["}) {
        SCOPED_TRACE(text);
        auto r = tokenize(text);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().kind, SgfErrorKind::UnterminatedValue);
        EXPECT_EQ(r.error().offset, text.rfind('['));
    }
}

// Small letters are skipped, so "AddBlack" gives AB at the place of its first capital, and "black"
// gives no identifier while its value still makes a token. Digits and spaces before a bracket are
// passed over as well.
TEST(Lexer, IdentifiersAreTheCapitalsOfALetterRun) {
    EXPECT_EQ(lex("AddBlack[aa]"), (Tokens{"Ident(\"AB\")@0", "Value(\"aa\")@8"}));
    EXPECT_EQ(lex("black[aa]"), (Tokens{"Value(\"aa\")@5"}));
    EXPECT_EQ(lex("B1[aa]"), (Tokens{"Ident(\"B\")@0", "Value(\"aa\")@2"}));
    EXPECT_EQ(lex("B [aa]"), (Tokens{"Ident(\"B\")@0", "Value(\"aa\")@2"}));
    EXPECT_EQ(lex("AB[aa] \r\n [bb]"),
              (Tokens{"Ident(\"AB\")@0", "Value(\"aa\")@2", "Value(\"bb\")@10"}));
    // Bytes of non-ASCII characters and punctuation outside values make no token.
    EXPECT_EQ(lex("黒 5 ! (").size(), 1u);
}

TEST(Lexer, DebugFormsEscapeQuotesBackslashesAndControls) {
    Token t{TokenKind::Value, 0, "a\"b\\c\nd\te\x01"};
    EXPECT_EQ(debug(t), "Value(\"a\\\"b\\\\c\\nd\\te\\u{01}\")");
    EXPECT_EQ(debug(Token{TokenKind::Semicolon, 0, {}}), "Semicolon");
}

TEST(Lexer, ManyRewrittenValuesStayValidTogether) {
    std::string text = "(";
    for (int i = 0; i < 5000; ++i) {
        text += ";C[line " + std::to_string(i) + "\\]\r\n" +
                std::string(static_cast<std::size_t>(i % 300), 'x') + "]";
    }
    text += ")";
    auto r = tokenize(text);
    ASSERT_TRUE(r.has_value());
    std::size_t k = 0;
    for (const Token& t : r->tokens) {
        if (t.kind == TokenKind::Value) {
            const std::string want =
                "line " + std::to_string(k) + "]\n" + std::string(k % 300, 'x');
            ASSERT_EQ(t.text, want);
            ++k;
        }
    }
    EXPECT_EQ(k, 5000u);
}

}  // namespace
}  // namespace moriv::sgf::lexer
