// A test program for the check of how ctest reads a suite run as one test
// (cmake/check_suite_tests.cmake): one suite whose tests all skip, one where a skip sits beside a
// test that fails when MORIV_SUITE_PROBE_FAIL is set, and one that passes beside a skip.
#include <cstdlib>

#include <gtest/gtest.h>

TEST(AllSkipped, First) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(AllSkipped, Second) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SkipBesideFailure, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SkipBesideFailure, FailsWhenAsked) {
    EXPECT_EQ(std::getenv("MORIV_SUITE_PROBE_FAIL"), nullptr) << "failed on purpose";
}

TEST(SkipBesidePass, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SkipBesidePass, Passes) {
    SUCCEED();
}
