// A skip beside a test that fails when MORIV_SUITE_PROBE_FAIL is set.
#include <cstdlib>

#include <gtest/gtest.h>

TEST(SkipBesideFailure, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SkipBesideFailure, FailsWhenAsked) {
    EXPECT_EQ(std::getenv("MORIV_SUITE_PROBE_FAIL"), nullptr) << "failed on purpose";
}
