// The Label tool's sequences: how a label moves on, and the first label a node lacks.
#include "board/labels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app::labels {
namespace {

TEST(Labels, NextLabelStepsThroughEachSeriesAndWraps) {
    struct Case {
        const char* label;
        const char* next;
    };

    const Case cases[] = {
        {"A", "B"},
        {"Z", "A"},
        {"z", "a"},
        {"m", "n"},
        {"イ", "ロ"},
        {"ス", "イ"},
        {"い", "ろ"},
        {"す", "い"},
        {"가", "나"},
        {"하", "가"},
        {"9", "10"},
        {"00", "1"},
        {"007", "8"},
        {"4294967295", "4294967295"},
        // Nothing to advance: the label comes back as it was.
        {"AB", "AB"},
        {"B2", "B2"},
        {"-3", "-3"},
        {"4294967296", "4294967296"},
        {"", ""},
        {"ん", "ん"},
        {"あ", "さ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(next_label(c.label), c.next);
    }
}

TEST(Labels, FreeLabelSkipsTheNodesLabelsAndGivesUpAtTheStart) {
    const std::vector<std::string> abd{"A", "B", "D"};
    EXPECT_EQ(free_label("A", abd), "C");
    EXPECT_EQ(free_label("E", abd), "E");

    std::vector<std::string> capitals;
    for (char c = 'A'; c <= 'Z'; ++c)
        capitals.emplace_back(1, c);
    EXPECT_EQ(free_label("A", capitals), "A");
    EXPECT_EQ(free_label("Q", capitals), "Q");

    const std::vector<std::string> ab{"AB"};
    EXPECT_EQ(free_label("AB", ab), "AB");

    const std::vector<std::string> numbers{"1", "2", "3", "5"};
    EXPECT_EQ(free_label("1", numbers), "4");
}

}  // namespace
}  // namespace moriv::app::labels
