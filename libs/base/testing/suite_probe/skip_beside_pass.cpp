// Suites that share a file and so a test: one passes beside a skip, one only skips, and one has
// a second test in another file (spread_suite.cpp) that fails when MORIV_SUITE_PROBE_FAIL is
// set.
#include <gtest/gtest.h>

TEST(SkipBesidePass, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SkipBesidePass, Passes) {
    SUCCEED();
}

TEST(AllSkippedBesidePass, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(SpreadSuite, Passes) {
    SUCCEED();
}
