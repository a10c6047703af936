/*
 * Checks the two text helpers for SGF records: one makes the root node of each game tree declare
 * UTF-8, the other escapes a property value. Both must tell the marks of the format from the same
 * characters inside a value.
 */
#include "moriv/servers/sgf.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace moriv::servers::sgf {
namespace {

TEST(SgfText, EachRootSaysUtf8) {
    struct Case {
        const char* name;
        std::string in;
        std::optional<std::string> out;  // none: refused
    };

    // A missing CA goes right behind the root's semicolon, and one already there gets its value
    // replaced in place, with the space in "CA [" kept. An escaped \] does not end a value, so the
    // CA inside that comment is still plain text. The other bytes of the record stay as they are.
    const Case cases[] = {
        {"inserted", "(;GM[1]PB[\xe6\x9d\x8e];B[pd])", "(;CA[UTF-8]GM[1]PB[\xe6\x9d\x8e];B[pd])"},
        {"kept", "(;CA[UTF-8]GM[1])", "(;CA[UTF-8]GM[1])"},
        {"foreign_replaced", "(;GM[1]CA[gb2312]PB[x])", "(;GM[1]CA[UTF-8]PB[x])"},
        {"lower_case_value_replaced", "(;CA [Shift_JIS])", "(;CA [UTF-8])"},
        {"ca_in_a_comment_is_no_ca", "(;C[see CA[x\\]]GM[1])", "(;CA[UTF-8]C[see CA[x\\]]GM[1])"},
        {"ca_of_a_later_node_is_not_the_roots", "(;GM[1];CA[x]B[aa])",
         "(;CA[UTF-8]GM[1];CA[x]B[aa])"},
        {"every_root_of_a_collection", "(;GM[1])\n(;CA[big5])", "(;CA[UTF-8]GM[1])\n(;CA[UTF-8])"},
        {"variations_untouched", "(;GM[1](;B[aa])(;W[bb]))", "(;CA[UTF-8]GM[1](;B[aa])(;W[bb]))"},
        {"line_break_before_root", "(\n;GM[1])", "(\n;CA[UTF-8]GM[1])"},
        {"tree_mark_inside_a_value", "(;C[a (;b)])", "(;CA[UTF-8]C[a (;b)])"},
        {"empty", "", std::nullopt},
        {"no_tree", "GM[1]", std::nullopt},
        {"tree_mark_only_in_a_value", "[(;]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = mark_utf8(c.in);
        if (!c.out) {
            ASSERT_FALSE(got);
            EXPECT_EQ(got.error(), malformed("record has no game tree"));
            continue;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, *c.out);
        EXPECT_EQ(mark_utf8(*got).value(), *got) << "marking twice changes nothing";
    }
}

// Only the closing bracket and the backslash get a backslash. The opening bracket, colon and line
// break stay. Multi-byte UTF-8 characters consist of bytes from 0x80 up, so none can be taken for
// either mark.
TEST(SgfText, EscapedValues) {
    EXPECT_EQ(escape_value("a]b\\c[d:e\n"), "a\\]b\\\\c[d:e\n");
    EXPECT_EQ(escape_value("\xe6\x9d\x8e\xe6\x98\x8c\xe9\x8e\xac"),
              "\xe6\x9d\x8e\xe6\x98\x8c\xe9\x8e\xac");
}

}  // namespace
}  // namespace moriv::servers::sgf
