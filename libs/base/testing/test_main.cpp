// The main of every test program: a UTF-8 locale first (libarchive and ICU need one).
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // ctest runs a whole suite in one process and reads a run whose every test was skipped
    // from this status (cmake/add_suite_tests.cmake); a run by hand keeps GoogleTest's own 0.
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    const char* skipped_status = std::getenv("MORIV_TEST_SKIPPED_STATUS");
    if (result == 0 && skipped_status != nullptr && run.skipped_test_count() > 0 &&
        run.successful_test_count() == 0) {
        return std::stoi(skipped_status);
    }
    return result;
}
