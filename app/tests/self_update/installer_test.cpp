#include "self_update/installer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/poll.h"

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using updates::TargetKind;

std::string contents_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class Installing : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("moriv-installer-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }

    void TearDown() override { fs::remove_all(root_); }

    // A program that writes its arguments, one a line, into `record` and ends.
    void recording_program(const fs::path& program, const fs::path& record) {
        put(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                         record.string() + ".tmp && mv " + record.string() + ".tmp " +
                         record.string() + "\n");
        fs::permissions(program, fs::perms::owner_all);
    }

    fs::path root_;
};

TEST_F(Installing, ATarballFolderIsSwappedAndTheNewCopyStartsWithTheArguments) {
    const fs::path install = root_ / "moriv";
    const fs::path record = root_ / "argv.txt";
    put(install / "moriv", "old");
    put(root_ / "moriv.old" / "left-over", "from an earlier run");
    put(root_ / "moriv.old" / std::string(UPDATE_STAMP), "");
    const fs::path staged = root_ / "moriv.update" / "moriv-0.7.0";
    recording_program(staged / "moriv", record);

    const auto done = launch_installer({TargetKind::DesktopFile, install / "moriv", staged}, true,
                                       {"--new-instance", "my game.sgf"});
    ASSERT_TRUE(done) << done.error();
    EXPECT_FALSE(fs::exists(root_ / "moriv.old" / "left-over"));
    EXPECT_EQ(contents_of(root_ / "moriv.old" / "moriv"), "old");
    // The copy set aside is marked as the update's own, for the next start to remove.
    EXPECT_TRUE(has_update_stamp(root_ / "moriv.old"));
    EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP)));
    EXPECT_FALSE(fs::exists(staged));
    ASSERT_TRUE(testing::poll_until([&] { return fs::exists(record); }));
    EXPECT_EQ(contents_of(record), "--new-instance\nmy game.sgf\n");
}

TEST_F(Installing, AnOldFolderNoUpdateMadeStopsTheSwapAndBothCopiesStay) {
    const fs::path install = root_ / "moriv";
    put(install / "moriv", "old");
    put(root_ / "moriv.old" / "my-games" / "mine.sgf", "(;)");
    const fs::path staged = root_ / "moriv.update" / "moriv-0.7.0";
    put(staged / "moriv", "new");

    const auto done =
        launch_installer({TargetKind::DesktopFile, install / "moriv", staged}, false, {});
    ASSERT_FALSE(done);
    EXPECT_TRUE(done.error().starts_with((root_ / "moriv.old").string() + ": ")) << done.error();
    EXPECT_EQ(contents_of(root_ / "moriv.old" / "my-games" / "mine.sgf"), "(;)");
    EXPECT_EQ(contents_of(install / "moriv"), "old");
    EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP)));
    EXPECT_EQ(contents_of(staged / "moriv"), "new");
}

TEST_F(Installing, AnAppImageIsSwappedAndNothingStartsWithoutARelaunch) {
    const fs::path image = root_ / "Moriv.AppImage";
    put(image, "old");
    put(root_ / "Moriv.AppImage.update", "new");
    const auto done =
        launch_installer({TargetKind::AppImage, image, root_ / "Moriv.AppImage.update"}, false, {});
    ASSERT_TRUE(done) << done.error();
    EXPECT_EQ(contents_of(image), "new");
    EXPECT_EQ(contents_of(root_ / "Moriv.AppImage.old"), "old");
}

TEST_F(Installing, AFailedSwapLeavesTheRunningCopyInPlace) {
    const fs::path image = root_ / "Moriv.AppImage";
    put(image, "old");
    // The staged copy is gone: the second rename fails and the old copy comes back.
    const auto done =
        launch_installer({TargetKind::AppImage, image, root_ / "Moriv.AppImage.update"}, true, {});
    ASSERT_FALSE(done);
    EXPECT_TRUE(done.error().starts_with(image.string() + ": ")) << done.error();
    EXPECT_EQ(contents_of(image), "old");
    EXPECT_FALSE(fs::exists(root_ / "Moriv.AppImage.old"));

    const auto nowhere =
        launch_installer({TargetKind::DesktopFile, "moriv", root_ / "x"}, false, {});
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error(), "moriv: not in a directory");

    const auto missing = relaunch(true, {}, root_ / "no-such-program");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(
        missing.error().starts_with("starting " + (root_ / "no-such-program").string() + ": "))
        << missing.error();
}

TEST(WindowsInstallScript, WaitsRunsTheInstallerThenRelaunchesOnOneLine) {
    EXPECT_EQ(windows_script(TargetKind::WindowsMachine, true),
              "Wait-Process -Id $env:MORIV_PID -ErrorAction SilentlyContinue; "
              "Start-Process -Wait -FilePath msiexec -ArgumentList '/i', ('\"' + "
              "$env:MORIV_INSTALLER + '\"'), '/passive'; Start-Process -FilePath $env:MORIV_EXE");
    EXPECT_EQ(windows_script(TargetKind::WindowsUser, false),
              "Wait-Process -Id $env:MORIV_PID -ErrorAction SilentlyContinue; "
              "Start-Process -Wait -FilePath $env:MORIV_INSTALLER -ArgumentList '/S'");
}

}  // namespace
}  // namespace moriv::app::self_update
