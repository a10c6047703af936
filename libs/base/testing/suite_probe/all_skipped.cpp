// The programs for the check of how ctest reads the suites of a file run as one test
// (cmake/check_suite_tests.cmake). This file: one suite whose tests all skip, alone in its
// file.
#include <gtest/gtest.h>

TEST(AllSkipped, First) {
    GTEST_SKIP() << "skipped on purpose";
}

TEST(AllSkipped, Second) {
    GTEST_SKIP() << "skipped on purpose";
}
