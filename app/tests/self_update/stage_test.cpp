#include "self_update/stage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/tarball.h"

namespace moriv::app::self_update {
namespace {

namespace fs = std::filesystem;
using test::tar_file;
using test::tar_folder;
using test::tar_hard_link;
using test::tar_link;
using updates::TargetKind;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Staging : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("moriv-stage-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        install_ = root_ / "opt" / "moriv";
        write(install_ / "moriv", "old program");
        write(install_ / "moriv.desktop", "[Desktop Entry]");
        write(install_ / "MANIFEST", "moriv\nmoriv.desktop\n  lib/libold.so  \n\nshare/old.txt\n");
        write(install_ / "lib" / "libold.so", "old lib");
        write(install_ / "share" / "old.txt", "old share");
        write(install_ / "notes.txt", "my notes");
        write(install_ / "games" / "mine.sgf", "(;)");
        write(install_ / "README", "user's copy");
        fs::create_directories(install_ / "empty-folder-of-mine");
        fs::create_symlink("games/mine.sgf", install_ / "latest.sgf");
        fs::create_symlink("/etc/hostname", install_ / "outside-link");
        downloads_ = root_ / "data" / "updates";
        fs::create_directories(downloads_);
    }

    void TearDown() override { fs::remove_all(root_); }

    static void write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    Target tarball_target() const { return {TargetKind::DesktopFile, install_ / "moriv"}; }

    fs::path tarball(const std::vector<test::TarEntry>& entries) {
        fs::path p = downloads_ / "moriv-0.7.0.tar.gz";
        EXPECT_TRUE(test::write_tarball(p, entries));
        return p;
    }

    fs::path root_;
    fs::path install_;
    fs::path downloads_;
};

TEST_F(Staging, ATarballUnpacksBesideTheCopyAndCarriesTheUsersOwnFiles) {
    const auto archive =
        tarball({tar_folder("moriv-0.7.0/"), tar_file("moriv-0.7.0/moriv", "new program", 0644),
                 tar_file("moriv-0.7.0/helper", "x", 04755),
                 tar_file("moriv-0.7.0/MANIFEST", "moriv\nREADME\n"),
                 tar_file("moriv-0.7.0/README", "new readme"),
                 tar_link("moriv-0.7.0/lib/libnew.so", "libnew.so.1"),
                 tar_file("moriv-0.7.0/lib/libnew.so.1", "new lib")});
    // A leftover of a failed attempt is cleared first.
    write(root_ / "opt" / "moriv.update" / "stale" / "moriv", "stale");
    write(root_ / "opt" / "moriv.update" / std::string(UPDATE_STAMP), "");

    const auto staged = stage(tarball_target(), archive, downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    const fs::path top = root_ / "opt" / "moriv.update" / "moriv-0.7.0";
    EXPECT_EQ(*staged, (StagedUpdate{TargetKind::DesktopFile, install_ / "moriv", top}));
    EXPECT_FALSE(fs::exists(root_ / "opt" / "moriv.update" / "stale"));
    EXPECT_EQ(read(top / "moriv"), "new program");
    EXPECT_NE(fs::status(top / "moriv").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::read_symlink(top / "lib" / "libnew.so"), fs::path("libnew.so.1"));
    // No set-user bit comes out of an archive.
    EXPECT_EQ(fs::status(top / "helper").permissions() & fs::perms::set_uid, fs::perms::none);
    EXPECT_NE(fs::status(top / "helper").permissions() & fs::perms::owner_exec, fs::perms::none);

    // The user's own files come along, links as links and folders even when empty.
    EXPECT_EQ(read(top / "notes.txt"), "my notes");
    EXPECT_EQ(read(top / "games" / "mine.sgf"), "(;)");
    EXPECT_TRUE(fs::is_directory(top / "empty-folder-of-mine"));
    EXPECT_EQ(fs::read_symlink(top / "latest.sgf"), fs::path("games/mine.sgf"));
    EXPECT_EQ(fs::read_symlink(top / "outside-link"), fs::path("/etc/hostname"));
    // The staging folder carries the stamp a later start looks for; the new copy does not.
    EXPECT_TRUE(has_update_stamp(root_ / "opt" / "moriv.update"));
    EXPECT_FALSE(fs::exists(top / std::string(UPDATE_STAMP)));
    // The update's own file wins; the old program's own files stay behind.
    EXPECT_EQ(read(top / "README"), "new readme");
    EXPECT_FALSE(fs::exists(top / "lib" / "libold.so"));
    EXPECT_FALSE(fs::exists(top / "share"));
    EXPECT_FALSE(fs::exists(top / "moriv.desktop"));
    // The running copy is untouched.
    EXPECT_EQ(read(install_ / "moriv"), "old program");
}

TEST_F(Staging, AFolderOfTheStagingNameThatNoUpdateMadeStopsTheStagingUntouched) {
    write(root_ / "opt" / "moriv.update" / "my-games" / "mine.sgf", "(;)");
    const auto staged = stage(tarball_target(), tarball({tar_file("a/moriv", "x")}), downloads_);
    ASSERT_FALSE(staged);
    EXPECT_EQ(std::get<stage_failure::Io>(staged.error()).step, StageStep::StagingFolder);
    EXPECT_EQ(read(root_ / "opt" / "moriv.update" / "my-games" / "mine.sgf"), "(;)");
    EXPECT_FALSE(fs::exists(root_ / "opt" / "moriv.update" / "a"));
}

TEST_F(Staging, WithoutAManifestEveryFileTheNewCopyLacksIsKept) {
    fs::remove(install_ / "MANIFEST");
    const auto archive = tarball({tar_file("b/moriv", "new")});
    const auto staged = stage(tarball_target(), archive, downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    EXPECT_EQ(read(staged->staged / "lib" / "libold.so"), "old lib");
    EXPECT_EQ(read(staged->staged / "moriv"), "new");
}

TEST_F(Staging, TheFirstTopFolderHoldingTheProgramIsStaged) {
    const auto archive = tarball({tar_file("docs/readme", "x"), tar_file("only/moriv", "new")});
    const auto staged = stage(tarball_target(), archive, downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    EXPECT_EQ(staged->staged.filename(), "only");
}

TEST_F(Staging, AHostileOrUnfitArchiveIsRefusedAndNothingLeavesTheFolder) {
    struct Case {
        const char* what;
        std::vector<test::TarEntry> entries;
        StageError want;
    };

    const auto unpacking = [](const char* detail) {
        return stage_error(StageStep::Unpacking, std::string(detail));
    };
    const Case cases[] = {
        {"an entry climbing out",
         {tar_file("a/moriv", "x"), tar_file("../x", "escaped")},
         unpacking("the entry ../x leaves the folder")},
        {"an entry deeper climbing out",
         {tar_file("a/../../x", "escaped")},
         unpacking("the entry a/../../x leaves the folder")},
        {"an absolute entry",
         {tar_file("/tmp/moriv-stage-abs", "escaped")},
         unpacking("the entry /tmp/moriv-stage-abs has an absolute path")},
        {"a link out of the folder",
         {tar_file("a/moriv", "x"), tar_link("a/out", "../../../x")},
         unpacking("the link a/out points outside the folder")},
        {"an absolute link",
         {tar_link("a/etc", "/etc")},
         unpacking("the link a/etc points outside the folder")},
        {"a hard link out of the folder",
         {tar_hard_link("a/h", "../../x")},
         unpacking("the entry ../../x leaves the folder")},
        {"no program", {tar_file("a/notes", "x")}, StageError{stage_failure::NoBinary{}}},
        {"a top folder that is a link to the archive's root",
         {tar_link("moriv-0.7.0", "."), tar_file("moriv", "x")},
         unpacking("the link moriv-0.7.0 points outside the folder")},
        {"the same written with a trailing separator",
         {tar_link("moriv-0.7.0", "./"), tar_file("moriv", "x")},
         unpacking("the link moriv-0.7.0 points outside the folder")},
        {"a link to a folder holding it",
         {tar_file("a/moriv", "x"), tar_link("a/b/up", "..")},
         unpacking("the link a/b/up points outside the folder")},
        {"a link to itself",
         {tar_file("a/moriv", "x"), tar_link("a/self", "../a/self")},
         unpacking("the link a/self points outside the folder")},
    };
    for (const auto& c : cases) {
        const auto staged = stage(tarball_target(), tarball(c.entries), downloads_);
        ASSERT_FALSE(staged) << c.what;
        EXPECT_EQ(staged.error(), c.want) << c.what << ": " << display(staged.error());
        EXPECT_FALSE(fs::exists(root_ / "opt" / "x")) << c.what;
        EXPECT_FALSE(fs::exists(root_ / "x")) << c.what;
        EXPECT_FALSE(fs::exists("/tmp/moriv-stage-abs")) << c.what;
        EXPECT_EQ(read(install_ / "moriv"), "old program") << c.what;
    }

    // A link that stays inside is kept, but no later entry is written through it.
    const auto through =
        stage(tarball_target(), tarball({tar_link("a/dir", ".."), tar_file("a/dir/b/moriv", "x")}),
              downloads_);
    ASSERT_FALSE(through);
    EXPECT_EQ(std::get<stage_failure::Io>(through.error()).step, StageStep::Unpacking);

    // A file that is no archive, and one that is not there.
    write(downloads_ / "garbage.tar.gz", "not gzip at all");
    const auto garbage = stage(tarball_target(), downloads_ / "garbage.tar.gz", downloads_);
    ASSERT_FALSE(garbage);
    EXPECT_EQ(std::get<stage_failure::Io>(garbage.error()).step, StageStep::ReadingArchive);
    const auto missing = stage(tarball_target(), downloads_ / "missing.tar.gz", downloads_);
    ASSERT_FALSE(missing);
    EXPECT_EQ(std::get<stage_failure::Io>(missing.error()).step, StageStep::OpeningDownload);
}

TEST_F(Staging, ABrokenManifestStopsKeepingTheFiles) {
    write(install_ / "MANIFEST", "moriv\n\xff\xfe\n");
    const auto staged = stage(tarball_target(), tarball({tar_file("a/moriv", "x")}), downloads_);
    ASSERT_FALSE(staged);
    EXPECT_EQ(std::get<stage_failure::Io>(staged.error()).step, StageStep::KeepingFiles);
}

TEST_F(Staging, AnAppImageIsCopiedBesideItselfAndRunsAndWindowsKeepsTheInstaller) {
    write(root_ / "Moriv.AppImage", "old image");
    write(downloads_ / "Moriv-0.7.0.AppImage", "new image");
    write(root_ / "Moriv.AppImage.update", "an earlier copy");
    const Target image{TargetKind::AppImage, root_ / "Moriv.AppImage"};
    const auto staged = stage(image, downloads_ / "Moriv-0.7.0.AppImage", downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    EXPECT_EQ(staged->staged, root_ / "Moriv.AppImage.update");
    EXPECT_EQ(read(staged->staged), "new image");
    EXPECT_NE(fs::status(staged->staged).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(read(root_ / "Moriv.AppImage"), "old image");

    const auto gone = stage(image, downloads_ / "missing", downloads_);
    ASSERT_FALSE(gone);
    EXPECT_EQ(std::get<stage_failure::Io>(gone.error()).step, StageStep::Copying);

    const Target windows{TargetKind::WindowsUser, "C:/P/Moriv.AI/moriv.exe"};
    const auto setup = stage(windows, downloads_ / "setup.exe", downloads_);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->staged, downloads_ / "setup.exe");
    EXPECT_EQ(setup->target, fs::path("C:/P/Moriv.AI/moriv.exe"));
}

}  // namespace
}  // namespace moriv::app::self_update
