// Records as deep as real games get: read, written, copied and released with no recursion
// (a recursive walk overflows the stack here, under AddressSanitizer all the more).
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::sgf {
namespace {

constexpr std::size_t DEPTH = 100000;

TEST(DeepRecords, MainLineOfAHundredThousandMoves) {
    std::string text = "(;GM[1]FF[4]SZ[19]";
    for (std::size_t i = 0; i < DEPTH; ++i) {
        text += i % 2 == 0 ? ";B[" : ";W[";
        text += static_cast<char>('a' + i % 19);
        text += static_cast<char>('a' + (i / 19) % 19);
        text += ']';
        if (i % 10 == 0) {
            text += "C[move " + std::to_string(i) + "]";
        }
    }
    text += ")";
    auto r = parser::parse(text);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->warnings.empty());
    const SgfNode& root = r->collection[0];
    EXPECT_EQ(count_nodes(root), DEPTH + 1);

    const std::string written = to_text(root);
    auto again = parser::parse(written);
    ASSERT_TRUE(again.has_value());
    // The writer adds CA[UTF-8] to the root; below it the trees are equal.
    EXPECT_TRUE(again->collection[0].children[0] == root.children[0]);

    SgfNode copy = copy_tree(root);
    EXPECT_EQ(copy, root);
    drop_node(copy);
    EXPECT_TRUE(copy.children.empty());
}

TEST(DeepRecords, AHundredThousandNestedVariationsInText) {
    // Each variation holds one move and the next variation: nesting a hundred thousand
    // deep. Levels past the limit are flattened into one line; no node is lost.
    std::string text = "(;GM[1]";
    for (std::size_t i = 0; i < DEPTH; ++i) {
        text += i % 2 == 0 ? "(;B[aa]" : "(;W[bb]";
    }
    text.append(DEPTH + 1, ')');
    auto r = parser::parse(text);
    ASSERT_TRUE(r.has_value());
    // One warning stands for every refused "(".
    ASSERT_EQ(r->warnings.size(), 1u);
    EXPECT_EQ(r->warnings[0].count, DEPTH - parser::NESTING_LIMIT);
    EXPECT_EQ(count_nodes(r->collection[0]), DEPTH + 1);
}

TEST(DeepRecords, WarningsOfEndlessOpenParenthesesStayBoundedByTheNestingLimit) {
    // Two million "(" after a root: every one past the limit is refused, and each level
    // left open ends with its own repairs. The warnings grow with the levels kept, not
    // with the length of the text.
    std::string text = "(;GM[1]";
    text.append(2000000, '(');
    auto r = parser::parse(text);
    ASSERT_TRUE(r.has_value());
    EXPECT_LE(r->warnings.size(), 2 * parser::NESTING_LIMIT + 2);
    std::uint64_t refused = 0;
    for (const Warning& w : r->warnings) {
        if (std::holds_alternative<warning::NestingTooDeep>(w.kind)) {
            refused += w.count;
        }
    }
    EXPECT_EQ(refused, 2000000 - parser::NESTING_LIMIT);
    EXPECT_EQ(count_nodes(r->collection[0]), 1u);
}

TEST(DeepRecords, AHundredThousandNestedVariationsInATree) {
    // Every node of the main line has a one-move variation beside its continuation, so
    // the written text nests a hundred thousand parentheses deep.
    SgfNode root;
    root.properties.push_back(Property{"GM", {"1"}});
    SgfNode* at = &root;
    for (std::size_t i = 0; i < DEPTH; ++i) {
        at->children.reserve(2);
        SgfNode& next = at->children.emplace_back();
        next.properties.push_back(Property{"B", {"aa"}});
        at->children.emplace_back().properties.push_back(Property{"W", {"bb"}});
        at = &next;
    }
    const std::string written = to_text(root);
    auto r = parser::parse(written);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(count_nodes(r->collection[0]), count_nodes(root));

    SgfNode copy(root);
    EXPECT_EQ(copy, root);
    SgfNode moved = std::move(copy);
    EXPECT_EQ(count_nodes(moved), 2 * DEPTH + 1);
}

}  // namespace
}  // namespace moriv::sgf
