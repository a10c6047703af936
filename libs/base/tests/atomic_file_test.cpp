#include "moriv/base/atomic_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace moriv::files {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-atomic-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(AtomicFile, WritesAndReplacesWhole) {
    auto target = dir_ / "a.sgf";
    ASSERT_TRUE(write_atomic(target, "(;GM[1])"));
    ASSERT_TRUE(write_atomic(target, "(;GM[1]SZ[9])"));
    auto back = read_file(target);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "(;GM[1]SZ[9])");
    // No temporary files are left beside the target.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(AtomicFile, FailureLeavesOldFileIntact) {
    auto target = dir_ / "keep.sgf";
    ASSERT_TRUE(write_atomic(target, "old"));
    // A file where the folder of the target should be makes the write fail, even as root.
    std::ofstream(dir_ / "blocker") << "x";
    auto bad = write_atomic(dir_ / "blocker" / "new.sgf", "new");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().step, WriteError::Step::Create);
    // Renaming over a folder fails too and removes the temporary file.
    fs::create_directories(dir_ / "folder");
    auto over_dir = write_atomic(dir_ / "folder", "x");
    ASSERT_FALSE(over_dir);
    EXPECT_EQ(over_dir.error().step, WriteError::Step::Rename);
    EXPECT_EQ(*read_file(target), "old");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_))
        ++entries;
    EXPECT_EQ(entries, 3);
}

TEST_F(AtomicFile, ReadHonoursLimitAndRefusesFolders) {
    auto target = dir_ / "big";
    ASSERT_TRUE(write_atomic(target, std::string(1000, 'x')));
    EXPECT_FALSE(read_file(target, 999));
    EXPECT_TRUE(read_file(target, 1000));
    EXPECT_FALSE(read_file(dir_));
    EXPECT_FALSE(read_file(dir_ / "missing"));
}

}  // namespace
}  // namespace moriv::files
