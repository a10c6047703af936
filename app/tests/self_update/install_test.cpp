#include "self_update/install.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using updates::TargetKind;

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-install-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    void touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }

    fs::path dir_;
};

using InstallKinds = TempDir;

TEST_F(InstallKinds, EachSystemFindsOnlyItsOwnKindsByTheRules) {
    touch(dir_ / "tar" / "moriv.desktop");
    touch(dir_ / "tar" / "moriv");
    touch(dir_ / "plain" / "moriv");

    struct Case {
        const char* what;
        InstallEnvironment env;
        std::optional<Target> want;
    };

    const fs::path tar = dir_ / "tar" / "moriv";
    const Case cases[] = {
        {"linux AppImage whatever the program is called",
         {fs::path("/tmp/.mount_x/usr/bin/other"), "/home/u/Moriv.AppImage", {}, {}, "linux"},
         Target{TargetKind::AppImage, "/home/u/Moriv.AppImage"}},
        {"linux AppImage needs a known program file",
         {std::nullopt, "/home/u/Moriv.AppImage", {}, {}, "linux"},
         std::nullopt},
        {"linux tarball: moriv beside moriv.desktop",
         {tar, {}, {}, {}, "linux"},
         Target{TargetKind::DesktopFile, tar}},
        {"linux without the desktop file",
         {dir_ / "plain" / "moriv", {}, {}, {}, "linux"},
         std::nullopt},
        {"macOS bundle",
         {fs::path("/Applications/Moriv.app/Contents/MacOS/moriv"), {}, {}, {}, "macos"},
         Target{TargetKind::MacBundle, "/Applications/Moriv.app"}},
        {"macOS outside a bundle",
         {fs::path("/opt/Moriv/Contents/MacOS/moriv"), {}, {}, {}, "macos"},
         std::nullopt},
        {"per-user wins when ProgramFiles would match too",
         {fs::path("C:/U/AppData/Local/Programs/Moriv.AI/moriv.exe"),
          {},
          "C:/U/AppData/Local",
          "C:/U/AppData/Local/Programs",
          "windows"},
         Target{TargetKind::WindowsUser, "C:/U/AppData/Local/Programs/Moriv.AI/moriv.exe"}},
        {"machine-wide",
         {fs::path("C:/Program Files/Moriv.AI/moriv.exe"),
          {},
          "C:/U/AppData/Local",
          "C:/Program Files",
          "windows"},
         Target{TargetKind::WindowsMachine, "C:/Program Files/Moriv.AI/moriv.exe"}},
        {"letter case counts",
         {fs::path("C:/Program Files/moriv.ai/moriv.exe"), {}, {}, "C:/Program Files", "windows"},
         std::nullopt},
        {"any other Windows folder",
         {fs::path("D:/Games/Moriv.AI/moriv.exe"), {}, {}, {}, "windows"},
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(target_of_running_copy(c.env), c.want) << c.what;
}

TEST_F(InstallKinds, StagingPlacesAndLeftoversSitBesideTheCopy) {
    const fs::path downloads = "/data/updates";
    EXPECT_EQ(staging({TargetKind::AppImage, "/a/Moriv.AppImage"}, downloads),
              fs::path("/a/Moriv.AppImage.update"));
    EXPECT_EQ(staging({TargetKind::DesktopFile, "/opt/moriv/moriv"}, downloads),
              fs::path("/opt/moriv.update"));
    EXPECT_EQ(staging({TargetKind::DesktopFile, "moriv"}, downloads), std::nullopt);
    EXPECT_EQ(staging({TargetKind::MacBundle, "/Applications/Moriv.app"}, downloads),
              fs::path("/Applications/.moriv-update"));
    EXPECT_EQ(staging({TargetKind::WindowsMachine, "C:/P/Moriv.AI/moriv.exe"}, downloads),
              downloads);

    // Leftovers of an earlier update go; the copy itself and its neighbours stay.
    touch(dir_ / "moriv" / "moriv");
    touch(dir_ / "moriv.old" / "moriv");
    touch(dir_ / "moriv.old" / std::string(UPDATE_STAMP));
    touch(dir_ / "moriv.update" / "x" / "moriv");
    touch(dir_ / "moriv.update" / std::string(UPDATE_STAMP));
    touch(dir_ / "other.old" / "keep");
    touch(dir_ / "Moriv.AppImage");
    touch(dir_ / "Moriv.AppImage.old" / "Moriv.AppImage");
    touch(dir_ / "Moriv.AppImage.old" / std::string(UPDATE_STAMP));
    touch(dir_ / "Moriv.AppImage.update" / "Moriv.AppImage");
    touch(dir_ / "Moriv.AppImage.update" / std::string(UPDATE_STAMP));
    remove_stale_staging({TargetKind::DesktopFile, dir_ / "moriv" / "moriv"});
    remove_stale_staging({TargetKind::AppImage, dir_ / "Moriv.AppImage"});
    EXPECT_TRUE(fs::exists(dir_ / "moriv" / "moriv"));
    EXPECT_FALSE(fs::exists(dir_ / "moriv.old"));
    EXPECT_FALSE(fs::exists(dir_ / "moriv.update"));
    EXPECT_TRUE(fs::exists(dir_ / "other.old" / "keep"));
    EXPECT_TRUE(fs::exists(dir_ / "Moriv.AppImage"));
    EXPECT_FALSE(fs::exists(dir_ / "Moriv.AppImage.old"));
    EXPECT_FALSE(fs::exists(dir_ / "Moriv.AppImage.update"));

    touch(dir_ / "Moriv.app.old" / "Contents" / "x");
    touch(dir_ / "Moriv.app.old" / std::string(UPDATE_STAMP));
    touch(dir_ / ".moriv-update" / "x");
    touch(dir_ / ".moriv-update" / std::string(UPDATE_STAMP));
    remove_stale_staging({TargetKind::MacBundle, dir_ / "Moriv.app"});
    EXPECT_FALSE(fs::exists(dir_ / "Moriv.app.old"));
    EXPECT_FALSE(fs::exists(dir_ / ".moriv-update"));
}

TEST_F(InstallKinds, AFolderOfALeftoverNameThatNoUpdateMadeIsLeftWithEverythingInIt) {
    struct Case {
        const char* what;
        Target target;
        fs::path folder;
        bool stamp_elsewhere;  // the stamp only inside a sub-folder, not the folder itself
    };

    const Case cases[] = {
        {"a tarball's .old",
         {TargetKind::DesktopFile, dir_ / "Moriv.AI" / "moriv"},
         dir_ / "Moriv.AI.old",
         false},
        {"a tarball's .update",
         {TargetKind::DesktopFile, dir_ / "Moriv.AI" / "moriv"},
         dir_ / "Moriv.AI.update",
         true},
        {"a bundle's .old",
         {TargetKind::MacBundle, dir_ / "Moriv.app"},
         dir_ / "Moriv.app.old",
         false},
        {"the bundle's staging",
         {TargetKind::MacBundle, dir_ / "Moriv.app"},
         dir_ / ".moriv-update",
         true},
        {"an AppImage's .old",
         {TargetKind::AppImage, dir_ / "Moriv.AI.AppImage"},
         dir_ / "Moriv.AI.AppImage.old",
         false},
        {"an AppImage's .update",
         {TargetKind::AppImage, dir_ / "Moriv.AI.AppImage"},
         dir_ / "Moriv.AI.AppImage.update",
         true},
    };
    for (const auto& c : cases) {
        touch(c.folder / "my-games" / "mine.sgf");
        if (c.stamp_elsewhere)
            touch(c.folder / "my-games" / std::string(UPDATE_STAMP));
        remove_stale_staging(c.target);
        EXPECT_TRUE(fs::exists(c.folder / "my-games" / "mine.sgf")) << c.what;
        EXPECT_EQ(remove_own_folder(c.folder), Leftover::Foreign) << c.what;
    }

    // A file of a leftover name is no folder an update made either.
    fs::remove_all(dir_ / "Moriv.AI.AppImage.update");
    touch(dir_ / "Moriv.AI.AppImage.update");
    remove_stale_staging({TargetKind::AppImage, dir_ / "Moriv.AI.AppImage"});
    EXPECT_TRUE(fs::is_regular_file(dir_ / "Moriv.AI.AppImage.update"));

    // A link of that name is left, and so is what it points to, stamp or not.
    touch(dir_ / "elsewhere" / std::string(UPDATE_STAMP));
    touch(dir_ / "elsewhere" / "mine.sgf");
    fs::create_symlink(dir_ / "elsewhere", dir_ / "linked.old");
    EXPECT_EQ(remove_own_folder(dir_ / "linked.old"), Leftover::Foreign);
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "mine.sgf"));
    EXPECT_EQ(remove_own_folder(dir_ / "nothing.old"), Leftover::Absent);

    // Stamped, the same folder is the update's own and goes.
    ASSERT_TRUE(write_update_stamp(dir_ / "Moriv.AI.old"));
    EXPECT_EQ(remove_own_folder(dir_ / "Moriv.AI.old"), Leftover::Removed);
    EXPECT_FALSE(fs::exists(dir_ / "Moriv.AI.old"));
}

TEST_F(InstallKinds, OnlyAFolderThatTakesAFileCanBeReplaced) {
    touch(dir_ / "moriv" / "moriv");
    EXPECT_TRUE(can_replace({TargetKind::DesktopFile, dir_ / "moriv" / "moriv"}));
    EXPECT_TRUE(can_replace({TargetKind::AppImage, dir_ / "Moriv.AppImage"}));
    EXPECT_FALSE(can_replace({TargetKind::AppImage, dir_ / "missing" / "Moriv.AppImage"}));
    EXPECT_TRUE(can_replace({TargetKind::WindowsUser, "C:/nowhere/moriv.exe"}));
    // The probe leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace moriv::app::self_update
