/*
 * Runs stage() against real folders and archives built on the spot, and checks both what it leaves
 * on disk and what it reports. The Staging fixture sets up one install that mixes program files,
 * files of the user's and links, beside a separate downloads folder. A test puts a download there,
 * stages it and looks at the result. Success is judged by the new copy in a folder named after the
 * target plus .update, failure by the step or error named and by what is left behind. The last two
 * tests limit the disk and the file size to stop the staging part way.
 */
#include "self_update/stage.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/small_disk.h"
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
        // The test's name is part of the folder, so tests running at the same time in separate
        // processes do not clear each other's files.
        root_ = fs::temp_directory_path() /
                ("moriv-stage-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        install_ = root_ / "opt" / "moriv";
        write(install_ / "moriv", "old program");
        write(install_ / "moriv.desktop", "[Desktop Entry]");
        // The manifest names what belongs to the old program; other things in the folder count as
        // the user's. The padded lib/libold.so line and the blank line must be read leniently,
        // since the first test expects that library to be left behind.
        write(install_ / "MANIFEST", "moriv\nmoriv.desktop\n  lib/libold.so  \n\nshare/old.txt\n");
        write(install_ / "lib" / "libold.so", "old lib");
        write(install_ / "share" / "old.txt", "old share");
        write(install_ / "notes.txt", "my notes");
        write(install_ / "games" / "mine.sgf", "(;)");
        // README is not in the old manifest, so it counts as the user's, yet the first test's
        // archive ships one too: this is the clash case.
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

    // The target is the program file, and the staging folder takes its name from the folder around
    // it: opt/moriv/moriv is staged in opt/moriv.update.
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
    // The stamp is what marks this folder as made by an update. Without it the staging stops, as
    // the next test shows.
    write(root_ / "opt" / "moriv.update" / std::string(UPDATE_STAMP), "");

    const auto staged = stage(tarball_target(), archive, downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    const fs::path top = root_ / "opt" / "moriv.update" / "moriv-0.7.0";
    EXPECT_EQ(staged->kind, TargetKind::DesktopFile);
    EXPECT_EQ(staged->target, install_ / "moriv");
    EXPECT_EQ(staged->staged, top);
    // The release's own files, as the exit checks them before the swap: the user's are not
    // among them, nor links.
    EXPECT_EQ(staged->files, (std::vector<StagedFile>{{"moriv", 11},
                                                      {"helper", 1},
                                                      {"MANIFEST", 13},
                                                      {"README", 10},
                                                      {"lib/libnew.so.1", 7}}));
    EXPECT_FALSE(fs::exists(root_ / "opt" / "moriv.update" / "stale"));
    EXPECT_EQ(read(top / "moriv"), "new program");
    // The archive gave the program mode 0644; staging must add the execute bit or the new copy
    // could not start.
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
    // These three are named in the old manifest and absent from the archive, so they are dropped,
    // not taken for the user's. The share folder goes too, as its one file was the program's.
    EXPECT_FALSE(fs::exists(top / "lib" / "libold.so"));
    EXPECT_FALSE(fs::exists(top / "share"));
    EXPECT_FALSE(fs::exists(top / "moriv.desktop"));
    // The running copy is untouched.
    EXPECT_EQ(read(install_ / "moriv"), "old program");
}

TEST_F(Staging, AFolderOfTheStagingNameThatNoUpdateMadeStopsTheStagingUntouched) {
    // No stamp is written here, so the folder could be the user's own. The staging must stop
    // before unpacking: the user's game stays and the archive's folder a does not appear.
    write(root_ / "opt" / "moriv.update" / "my-games" / "mine.sgf", "(;)");
    const auto staged = stage(tarball_target(), tarball({tar_file("a/moriv", "x")}), downloads_);
    ASSERT_FALSE(staged);
    EXPECT_EQ(std::get<stage_failure::Io>(staged.error()).step, StageStep::StagingFolder);
    EXPECT_EQ(read(root_ / "opt" / "moriv.update" / "my-games" / "mine.sgf"), "(;)");
    EXPECT_FALSE(fs::exists(root_ / "opt" / "moriv.update" / "a"));
}

TEST_F(Staging, WithoutAManifestEveryFileTheNewCopyLacksIsKept) {
    // With no list of program files, stage() cannot tell old program files from the user's, so it
    // carries over what the archive does not bring. libold.so therefore comes along here, while
    // moriv is the archive's.
    fs::remove(install_ / "MANIFEST");
    const auto archive = tarball({tar_file("b/moriv", "new")});
    const auto staged = stage(tarball_target(), archive, downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    EXPECT_EQ(read(staged->staged / "lib" / "libold.so"), "old lib");
    EXPECT_EQ(read(staged->staged / "moriv"), "new");
}

TEST_F(Staging, TheFirstTopFolderHoldingTheProgramIsStaged) {
    // The docs folder comes first but holds no moriv, so it is passed over and the second folder
    // becomes the root of the new copy.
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
    // The rules behind the table: no entry path may leave the folder or be absolute, and a link
    // must resolve from its own place to somewhere inside, without reaching the root, a folder
    // holding it, or itself. For a/b/up, the target .. resolves from a/b to a, which holds the
    // link, so it is refused even though it stays inside.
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
         unpacking("the link moriv-0.7.0 points at the folder itself")},
        {"the same written with a trailing separator",
         {tar_link("moriv-0.7.0", "./"), tar_file("moriv", "x")},
         unpacking("the link moriv-0.7.0 points at the folder itself")},
        {"a link climbing back to the folder itself",
         {tar_file("a/moriv", "x"), tar_link("a/b/root", "../..")},
         unpacking("the link a/b/root points at the folder itself")},
        {"a link to a folder holding it",
         {tar_file("a/moriv", "x"), tar_link("a/b/up", "..")},
         unpacking("the link a/b/up points at a folder that holds it")},
        {"a link to itself",
         {tar_file("a/moriv", "x"), tar_link("a/self", "../a/self")},
         unpacking("the link a/self points at itself")},
    };
    for (const auto& c : cases) {
        const auto staged = stage(tarball_target(), tarball(c.entries), downloads_);
        ASSERT_FALSE(staged) << c.what;
        EXPECT_EQ(staged.error(), c.want) << c.what << ": " << display(staged.error());
        // From the staging folder, ../x would land in opt and ../../x in the test's root folder;
        // these are the places where an escape would show.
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
    // 0xff and 0xfe occur in no UTF-8 text. A manifest that is there but cannot be read ends the
    // staging; it is not treated like a missing one, which would keep the old program's files.
    write(install_ / "MANIFEST", "moriv\n\xff\xfe\n");
    const auto staged = stage(tarball_target(), tarball({tar_file("a/moriv", "x")}), downloads_);
    ASSERT_FALSE(staged);
    EXPECT_EQ(std::get<stage_failure::Io>(staged.error()).step, StageStep::KeepingFiles);
}

TEST_F(Staging, AnAppImageIsCopiedBesideItselfAndRunsAndWindowsKeepsTheInstaller) {
    write(root_ / "Moriv.AppImage", "old image");
    write(downloads_ / "Moriv-0.7.0.AppImage", "new image");
    // An earlier attempt's staging folder goes first.
    write(root_ / "Moriv.AppImage.update" / "Moriv.AppImage", "an earlier copy");
    write(root_ / "Moriv.AppImage.update" / std::string(UPDATE_STAMP), "");
    const Target image{TargetKind::AppImage, root_ / "Moriv.AppImage"};
    const auto staged = stage(image, downloads_ / "Moriv-0.7.0.AppImage", downloads_);
    ASSERT_TRUE(staged) << display(staged.error());
    // The download is Moriv-0.7.0.AppImage, but the staged copy takes the target's own file name.
    EXPECT_EQ(staged->staged, root_ / "Moriv.AppImage.update" / "Moriv.AppImage");
    // The target is one file, so its relative path is empty; 9 is the length of the new image's
    // text.
    EXPECT_EQ(staged->files, (std::vector<StagedFile>{{{}, 9}}));
    EXPECT_EQ(read(staged->staged), "new image");
    EXPECT_TRUE(has_update_stamp(root_ / "Moriv.AppImage.update"));
    EXPECT_NE(fs::status(staged->staged).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(read(root_ / "Moriv.AppImage"), "old image");

    // A failed copy leaves no staging folder behind.
    const auto gone = stage(image, downloads_ / "missing", downloads_);
    ASSERT_FALSE(gone);
    EXPECT_EQ(std::get<stage_failure::Io>(gone.error()).step, StageStep::Copying);
    EXPECT_FALSE(fs::exists(root_ / "Moriv.AppImage.update"));

    // A file or folder of the user's under the staging name is never replaced.
    write(root_ / "Moriv.AppImage.update" / "my-games" / "mine.sgf", "(;)");
    const auto foreign = stage(image, downloads_ / "Moriv-0.7.0.AppImage", downloads_);
    ASSERT_FALSE(foreign);
    EXPECT_EQ(std::get<stage_failure::Io>(foreign.error()).step, StageStep::StagingFolder);
    EXPECT_EQ(read(root_ / "Moriv.AppImage.update" / "my-games" / "mine.sgf"), "(;)");

    const Target windows{TargetKind::WindowsUser, "C:/P/Moriv.AI/moriv.exe"};
    // No setup.exe was written to the downloads folder, yet this succeeds: for Windows stage()
    // passes the path on without opening or copying the file.
    const auto setup = stage(windows, downloads_ / "setup.exe", downloads_);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->staged, downloads_ / "setup.exe");
    EXPECT_EQ(setup->target, fs::path("C:/P/Moriv.AI/moriv.exe"));
}

// Bytes that do not compress, so that an archive of them is as large as they are.
std::string noise(std::size_t n) {
    std::string out(n, '\0');
    std::uint32_t x = 7;
    for (char& c : out) {
        // A linear congruential step that wraps at 32 bits. The top byte is taken because the low
        // bits of such a sequence repeat after short runs. The seed is fixed, so the bytes are the
        // same on each run.
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

// The disk of the install fills during the staging, in the unpack or while the user's own
// files are carried over: either way the update says the disk is full, nothing of the
// staging stays, and the install is as it was.
TEST_F(Staging, AFullDiskLeavesNoStagingAndSaysSo) {
    struct Case {
        const char* what;
        std::size_t release_bytes;  // of the new copy's one large file
        std::size_t user_bytes;     // of a file of the user's in the install
    };

    const Case cases[] = {
        {"the unpack", 512 * 1024, 0},
        {"the user's files", 0, 512 * 1024},
    };
    for (const auto& c : cases) {
        test::SmallDisk disk(root_ / "disk", 2 * 1024 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason();
        // The install sits on the small disk and the archive outside it, so what runs out of room
        // is the staging folder beside the install and not the download.
        const fs::path install = disk.path() / "Moriv.AI";
        write(install / "moriv", "old program");
        write(install / "moriv.desktop", "[Desktop Entry]");
        if (c.user_bytes > 0)
            write(install / "my-games.bin", noise(c.user_bytes));
        std::vector<test::TarEntry> entries{tar_file("moriv-0.7.0/moriv", "new program", 0755)};
        if (c.release_bytes > 0)
            entries.push_back(tar_file("moriv-0.7.0/libbig.so", noise(c.release_bytes)));
        const auto archive = tarball(entries);
        // Filled last, once the install is written. 128 KiB are left, and the 512 KiB of noise in
        // either case does not fit, whether it comes from the archive or from the install.
        disk.fill_leaving(128 * 1024);

        const auto staged =
            stage({TargetKind::DesktopFile, install / "moriv"}, archive, downloads_);
        ASSERT_FALSE(staged) << c.what;
        EXPECT_EQ(staged.error(), StageError{stage_failure::DiskFull{}})
            << c.what << ": " << display(staged.error());
        EXPECT_FALSE(fs::exists(disk.path() / "Moriv.AI.update")) << c.what;
        EXPECT_EQ(read(install / "moriv"), "old program") << c.what;
        EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP))) << c.what;
    }
}

// A write cut short (the file size limit stops it part way, as a full disk does) ends the
// unpack; the file is never taken as written.
TEST_F(Staging, AShortWriteEndsTheUnpackAndTheStagingGoes) {
    // Built before the limit is set, since 256 KiB of noise would itself pass 100 KiB on its way
    // into the archive.
    const auto archive = tarball({tar_file("moriv-0.7.0/moriv", noise(256 * 1024), 0755),
                                  tar_file("moriv-0.7.0/VERSION", "0.7.0\n")});
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Lowering only the soft limit lets the test raise it again without extra rights.
    small.rlim_cur = 100 * 1024;
    // By default SIGXFSZ ends the process. Ignored, it lets the write past 100 KiB fail with an
    // error that the unpack can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto staged = stage(tarball_target(), archive, downloads_);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    // Limit and handler are back before the result is checked, because a failed ASSERT returns at
    // once and would leave them on for later tests.
    ASSERT_FALSE(staged);
    const auto* io = std::get_if<stage_failure::Io>(&staged.error());
    ASSERT_NE(io, nullptr) << display(staged.error());
    EXPECT_EQ(io->step, StageStep::Unpacking);
    // The error must name the first file: VERSION is small enough to be written, so going on to it
    // would hide the cut.
    EXPECT_TRUE(io->detail.starts_with("the file moriv-0.7.0/moriv could not be written"))
        << io->detail;
    EXPECT_FALSE(fs::exists(root_ / "opt" / "moriv.update"));
    EXPECT_EQ(read(install_ / "moriv"), "old program");
}

}  // namespace
}  // namespace moriv::app::self_update
