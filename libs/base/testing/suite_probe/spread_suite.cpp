// Three suites in a file, more than the check lets share a test, the last of them failing when
// MORIV_SUITE_PROBE_FAIL is set; and the second test of a suite begun in skip_beside_pass.cpp.
#include <cstdlib>

#include <gtest/gtest.h>

TEST(SpreadSuite, FailsWhenAsked) {
    EXPECT_EQ(std::getenv("MORIV_SUITE_PROBE_FAIL"), nullptr) << "failed on purpose";
}

TEST(FirstOfThree, Passes) {
    SUCCEED();
}

TEST(SecondOfThree, Passes) {
    SUCCEED();
}

TEST(ThirdOfThree, FailsWhenAsked) {
    EXPECT_EQ(std::getenv("MORIV_SUITE_PROBE_FAIL"), nullptr) << "failed on purpose";
}
