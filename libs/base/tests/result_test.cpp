/*
 * Exercises Result through small helpers that fail on odd or non-positive numbers. quarter calls
 * half twice to show an error passing through a caller, and the tests then read values and errors,
 * chain calls, and use the void form.
 */
#include "moriv/base/result.h"

#include <string>

#include <gtest/gtest.h>

namespace moriv {
namespace {

Result<int, std::string> half(int n) {
    if (n % 2 != 0)
        return fail(std::string("odd"));
    return n / 2;
}

Result<int, std::string> quarter(int n) {
    auto h = half(n);
    // Must precede *h: an error leaves quarter here, so h holds a value below.
    MORIV_TRY(h);
    return half(*h);
}

Result<void, std::string> check_positive(int n) {
    if (n <= 0)
        return fail(std::string("not positive"));
    return {};
}

TEST(Result, HoldsValueOrError) {
    auto ok = half(8);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 4);
    auto bad = half(3);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "odd");
    EXPECT_EQ(bad.value_or(-1), -1);
}

TEST(Result, SameTypeOnBothSides) {
    Result<std::string, std::string> v = std::string("value");
    Result<std::string, std::string> e = fail(std::string("error"));
    EXPECT_TRUE(v.has_value());
    EXPECT_FALSE(e.has_value());
    EXPECT_EQ(e.error(), "error");
}

TEST(Result, ChainsAndTries) {
    EXPECT_EQ(*quarter(8), 2);
    // half(6) gives 3 and passes MORIV_TRY; the error comes from the second call, half(3).
    EXPECT_EQ(quarter(6).error(), "odd");
    EXPECT_EQ(*half(8).and_then(half), 2);
    EXPECT_EQ(*half(8).transform([](int x) { return x + 1; }), 5);
    // The error type changes too, from the string "odd" to its length, 3.
    EXPECT_EQ(half(1).map_error([](const std::string& s) { return s.size(); }).error(), 3u);
}

TEST(Result, VoidSpecialisation) {
    EXPECT_TRUE(check_positive(1));
    auto r = check_positive(0);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "not positive");
}

TEST(ResultDeathTest, ReadingTheMissingSideAborts) {
    EXPECT_DEATH({ (void)half(3).value(); }, "assertion failed");
}

}  // namespace
}  // namespace moriv
