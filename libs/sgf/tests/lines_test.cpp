/*
 * Checks that LineIndex gives the same one-based line for a byte offset as line_of_offset, first
 * on small texts with known answers, then on random ones.
 */
#include "moriv/sgf/lines.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "moriv/sgf/errors.h"

namespace moriv::sgf {
namespace {

TEST(LineIndex, AgreesWithCountingFromTheStart) {
    struct Case {
        std::string text;
        std::uint64_t offset;
        std::uint64_t line;
    };

    const Case cases[] = {
        {"", 0, 1},        {"", 5, 1},      {"a\nb\nc", 0, 1}, {"a\nb\nc", 1, 1}, {"a\nb\nc", 2, 2},
        {"a\nb\nc", 4, 3}, {"a\nb", 99, 2}, {"\n\n\n", 3, 4},  {"\n\n\n", 2, 3},  {"x\r\ny", 3, 2},
    };
    for (const Case& c : cases) {
        const LineIndex index(c.text);
        EXPECT_EQ(index.line_of(c.offset), c.line) << c.text << " @" << c.offset;
        EXPECT_EQ(index.line_of(c.offset), line_of_offset(c.text, c.offset));
    }
    // Random texts: every offset, and a few past the end.
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        for (int i = 0; i < 300; ++i)
            text += random() % 4 == 0 ? '\n' : 'x';
        const LineIndex index(text);
        for (std::uint64_t offset = 0; offset < text.size() + 3; ++offset)
            ASSERT_EQ(index.line_of(offset), line_of_offset(text, offset)) << offset;
    }
}

}  // namespace
}  // namespace moriv::sgf
