/*
 * Tests the scale that sorts losses into classes and gives the classes their names. classify picks
 * an index from the thresholds, and class_name turns it into text, falling back on a numbered name
 * where the scale has none.
 */
#include "moriv/review/classes.h"

#include <gtest/gtest.h>

namespace moriv::review {
namespace {

TEST(MistakeScale, DefaultScaleClassesLosses) {
    const MistakeClasses c = classes::defaults();
    ASSERT_EQ(c.thresholds, (std::vector<double>{12.0, 6.0, 3.0, 1.5, 0.5, 0.0}));

    struct Case {
        double loss;
        std::uint64_t cls;
        const char* name;
    };

    // A class starts at its threshold: 12.0 is class 0 and 11.99 already class 1. A loss below the
    // last threshold, such as -3.0, stays in the last class.
    const Case cases[] = {{12.0, 0, "Blunder"}, {11.99, 1, "Mistake"}, {3.0, 2, "Inaccuracy"},
                          {1.5, 3, "Minor"},    {0.5, 4, "Good"},      {0.49, 5, "Best"},
                          {-3.0, 5, "Best"},    {100.0, 0, "Blunder"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.loss);
        const auto cls = classes::classify(c.thresholds, k.loss);
        EXPECT_EQ(cls, k.cls);
        EXPECT_EQ(classes::class_name(c, cls), k.name);
    }
}

TEST(MistakeScale, ShortAndLongScales) {
    EXPECT_EQ(classes::classify(std::vector<double>{5.0}, -10.0), 0u);
    // With no thresholds the index is still 0, not an error.
    EXPECT_EQ(classes::classify(std::vector<double>{}, 10.0), 0u);
    const auto empty = classes::from_thresholds({});
    EXPECT_TRUE(empty.names.empty());
    EXPECT_EQ(classes::class_name(empty, 0), "Class 0");
    // The last name is Best however short the scale, and the names before it are taken from the
    // severe end.
    EXPECT_EQ(classes::from_thresholds({5, 1}).names,
              (std::vector<std::string>{"Blunder", "Best"}));
    EXPECT_EQ(classes::from_thresholds({5, 2, 1}).names,
              (std::vector<std::string>{"Blunder", "Mistake", "Best"}));
    EXPECT_EQ(classes::from_thresholds({1}).names, (std::vector<std::string>{"Best"}));
    const auto seven = classes::from_thresholds({20, 12, 6, 3, 1.5, 0.5, 0});
    // The names stop at six, so the seventh class has none and is shown by its number.
    EXPECT_EQ(seven.names.size(), 6u);
    EXPECT_EQ(seven.names.back(), "Best");
    EXPECT_EQ(classes::class_name(seven, 6), "Class 6");
    // Thresholds are kept as given, unsorted.
    EXPECT_EQ(classes::from_thresholds({1, 5}).thresholds, (std::vector<double>{1, 5}));
}

}  // namespace
}  // namespace moriv::review
