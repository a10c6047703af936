#include "self_update/installer.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "self_update/install.h"
#include "self_update/messages.h"
#include "support/poll.h"
#include "support/small_disk.h"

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

// The bytes of a program file this computer runs: the test recorder's ELF header, then `rest`.
// Only the header is read before the swap; such a file is never started.
std::string program_bytes(std::string_view rest) {
    return contents_of(MORIV_TEST_RECORDER).substr(0, 64) + std::string(rest);
}

void put_program(const fs::path& p, const std::string& bytes) {
    put(p, bytes);
    fs::permissions(p, fs::perms::owner_all);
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

    void TearDown() override {
        ::unsetenv("MORIV_TEST_RECORD");
        fs::remove_all(root_);
    }

    // A program that writes "started" and its arguments ("arg=<argument>"), one a line, into
    // `record` and ends.
    void recording_program(const fs::path& program, const fs::path& record) {
        fs::create_directories(program.parent_path());
        fs::copy_file(MORIV_TEST_RECORDER, program, fs::copy_options::overwrite_existing);
        fs::permissions(program, fs::perms::owner_all);
        ::setenv("MORIV_TEST_RECORD", record.c_str(), 1);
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

    int settled = 0;
    const auto done = launch_installer({TargetKind::DesktopFile,
                                        install / "moriv",
                                        staged,
                                        {{"moriv", fs::file_size(staged / "moriv")}}},
                                       true, {"--new-instance", "my game.sgf"},
                                       [&](const Result<void, InstallFailure>& placed) {
                                           // Told before the new copy is started, and told it is in
                                           // place.
                                           EXPECT_TRUE(placed);
                                           EXPECT_FALSE(fs::exists(record));
                                           ++settled;
                                       });
    EXPECT_EQ(settled, 1);
    ASSERT_TRUE(done) << done.error().text;
    EXPECT_FALSE(fs::exists(root_ / "moriv.old" / "left-over"));
    EXPECT_EQ(contents_of(root_ / "moriv.old" / "moriv"), "old");
    // The copy set aside is marked as the update's own, for the next start to remove.
    EXPECT_TRUE(has_update_stamp(root_ / "moriv.old"));
    EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP)));
    EXPECT_FALSE(fs::exists(staged));
    ASSERT_TRUE(testing::poll_until([&] { return fs::exists(record); }));
    EXPECT_EQ(contents_of(record), "started\narg=--new-instance\narg=my game.sgf\n");
}

TEST_F(Installing, AnOldFolderNoUpdateMadeStopsTheSwapAndBothCopiesStay) {
    const fs::path install = root_ / "moriv";
    put(install / "moriv", "old");
    put(root_ / "moriv.old" / "my-games" / "mine.sgf", "(;)");
    const fs::path staged = root_ / "moriv.update" / "moriv-0.7.0";
    put_program(staged / "moriv", program_bytes("new"));

    const auto done =
        launch_installer({TargetKind::DesktopFile, install / "moriv", staged, {}}, false, {});
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().not_placed, NotPlaced::InTheWay);
    EXPECT_EQ(done.error().path, root_ / "moriv.old");
    EXPECT_TRUE(done.error().text.starts_with((root_ / "moriv.old").string() + ": "))
        << done.error().text;
    EXPECT_EQ(contents_of(root_ / "moriv.old" / "my-games" / "mine.sgf"), "(;)");
    EXPECT_EQ(contents_of(install / "moriv"), "old");
    EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP)));
    EXPECT_EQ(contents_of(staged / "moriv"), program_bytes("new"));
}

TEST_F(Installing, AnAppImageIsSwappedAndNothingStartsWithoutARelaunch) {
    const fs::path image = root_ / "Moriv.AppImage";
    put(image, "old");
    // What an earlier update set aside goes first.
    put(root_ / "Moriv.AppImage.old" / "Moriv.AppImage", "older");
    put(root_ / "Moriv.AppImage.old" / std::string(UPDATE_STAMP), "");
    const fs::path staged = root_ / "Moriv.AppImage.update" / "Moriv.AppImage";
    const std::string image_bytes = program_bytes("new");
    put_program(staged, image_bytes);
    const auto done = launch_installer(
        {TargetKind::AppImage, image, staged, {{{}, image_bytes.size()}}}, false, {});
    ASSERT_TRUE(done) << done.error().text;
    EXPECT_EQ(contents_of(image), image_bytes);
    // The old image is set aside in a folder stamped as the update's own.
    EXPECT_EQ(contents_of(root_ / "Moriv.AppImage.old" / "Moriv.AppImage"), "old");
    EXPECT_TRUE(has_update_stamp(root_ / "Moriv.AppImage.old"));
}

TEST_F(Installing, AFailedSwapLeavesTheRunningCopyInPlace) {
    const fs::path image = root_ / "Moriv.AppImage";
    put(image, "old");
    // The staged copy is gone: the second rename fails and the old copy comes back.
    const auto done = launch_installer(
        {TargetKind::AppImage, image, root_ / "Moriv.AppImage.update" / "Moriv.AppImage", {}}, true,
        {});
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().not_placed, NotPlaced::Failed);
    EXPECT_TRUE(done.error().text.starts_with(image.string() + ": ")) << done.error().text;
    EXPECT_EQ(contents_of(image), "old");
    EXPECT_FALSE(fs::exists(root_ / "Moriv.AppImage.old"));

    const auto nowhere =
        launch_installer({TargetKind::DesktopFile, "moriv", root_ / "x", {}}, false, {});
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().text, "moriv: not in a directory");

    const auto missing = relaunch(true, {}, root_ / "no-such-program");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(
        missing.error().starts_with("starting " + (root_ / "no-such-program").string() + ": "))
        << missing.error();
}

// A user's folder under the ".old" name of an AppImage is theirs: the swap stops before it.
TEST_F(Installing, AnAppImagesOldFolderOfTheUsersStopsTheSwap) {
    const fs::path image = root_ / "Moriv.AppImage";
    put(image, "old");
    put(root_ / "Moriv.AppImage.old" / "my-games" / "mine.sgf", "(;)");
    const fs::path staged = root_ / "Moriv.AppImage.update" / "Moriv.AppImage";
    const std::string image_bytes = program_bytes("new");
    put_program(staged, image_bytes);
    const auto done = launch_installer(
        {TargetKind::AppImage, image, staged, {{{}, image_bytes.size()}}}, false, {});
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().not_placed, NotPlaced::InTheWay);
    EXPECT_EQ(contents_of(root_ / "Moriv.AppImage.old" / "my-games" / "mine.sgf"), "(;)");
    EXPECT_FALSE(has_update_stamp(root_ / "Moriv.AppImage.old"));
    EXPECT_EQ(contents_of(image), "old");
}

// A staged copy that lacks a file of its release, or holds one of another size, is never put
// in place; when a restart was asked the kept copy starts again.
TEST_F(Installing, AStagedCopyThatIsNotWholeStaysWhereItIs) {
    const fs::path install = root_ / "moriv";
    const fs::path record = root_ / "argv.txt";
    recording_program(install / "moriv", record);
    const fs::path staged = root_ / "moriv.update" / "moriv-0.7.0";
    put(staged / "moriv", "new");
    put(staged / "lib" / "libbig.so", "cut");

    struct Case {
        const char* what;
        std::vector<StagedFile> files;
        const char* says;
    };

    const Case cases[] = {
        {"a file of another size",
         {{"moriv", 3}, {"lib/libbig.so", 4096}},
         "is 3 bytes long, not 4096"},
        {"a missing file", {{"moriv", 3}, {"share/help.mo", 10}}, "is missing"},
    };
    for (const auto& c : cases) {
        fs::remove(record);
        const auto done =
            launch_installer({TargetKind::DesktopFile, install / "moriv", staged, c.files}, true,
                             {"--new-instance"});
        ASSERT_FALSE(done) << c.what;
        EXPECT_EQ(done.error().not_placed, NotPlaced::NotWhole) << c.what;
        EXPECT_NE(done.error().text.find(c.says), std::string::npos) << done.error().text;
        EXPECT_FALSE(fs::exists(root_ / "moriv.old")) << c.what;
        EXPECT_EQ(contents_of(staged / "moriv"), "new") << c.what;
        EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP))) << c.what;
        ASSERT_TRUE(testing::poll_until([&] { return fs::exists(record); })) << c.what;
        EXPECT_EQ(contents_of(record), "started\narg=--new-instance\n") << c.what;
    }
}

// A staged program this computer cannot start is never put in place, whatever the release's
// list of sizes says: the old copy stays, starts again when asked, and the next start is told
// why.
TEST_F(Installing, AStagedProgramThatCannotRunHereStaysWhereItIs) {
    const fs::path install = root_ / "moriv";
    const fs::path image = root_ / "Moriv.AppImage";
    const fs::path record = root_ / "argv.txt";
    recording_program(install / "moriv", record);
    recording_program(image, record);
    const std::string good = program_bytes("rest of the program");
    const auto patched = [&](std::size_t at, unsigned char value) {
        std::string b = good;
        b[at] = static_cast<char>(value);
        return b;
    };
    // A field of two bytes, in the header's byte order.
    const auto patched_half = [&](std::size_t at, unsigned char value) {
        std::string b = good;
        const bool little = good[5] == 1;
        b[at] = static_cast<char>(little ? value : 0);
        b[at + 1] = static_cast<char>(little ? 0 : value);
        return b;
    };

    struct Case {
        const char* what;
        TargetKind kind;
        // Lays out the staged program at the path, and answers the files the release lists.
        std::function<std::vector<StagedFile>(const fs::path&)> lay_out;
        const char* says;
    };

    const auto regular = [&](const std::string& bytes, fs::perms perms = fs::perms::owner_all) {
        return [bytes, perms](const fs::path& program) {
            put(program, bytes);
            fs::permissions(program, perms);
            return std::vector<StagedFile>{{program.filename(), bytes.size()}};
        };
    };
    const Case cases[] = {
        {"a text file", TargetKind::DesktopFile, regular("#!/bin/sh\nexit 0\n"),
         "is not a program (it has no ELF header)"},
        {"a symbolic link", TargetKind::DesktopFile,
         [&](const fs::path& program) {
             put_program(program.parent_path() / "moriv-real", good);
             fs::create_symlink("moriv-real", program);
             return std::vector<StagedFile>{{"moriv-real", good.size()}};
         },
         "is a symbolic link"},
        {"a hard link to another file", TargetKind::DesktopFile,
         [&](const fs::path& program) {
             put_program(program.parent_path() / "other", good);
             fs::create_hard_link(program.parent_path() / "other", program);
             return std::vector<StagedFile>{{"other", good.size()}, {"moriv", good.size()}};
         },
         "is a hard link"},
        {"a 32-bit program", TargetKind::DesktopFile, regular(patched(4, 1)), "32-bit"},
        {"a program for another processor", TargetKind::DesktopFile, regular(patched_half(18, 2)),
         "is a program for another processor (ELF machine 2"},
        {"an object file", TargetKind::DesktopFile, regular(patched_half(16, 1)),
         "is not a program that starts (ELF type 1)"},
        {"a header cut short", TargetKind::DesktopFile, regular(good.substr(0, 10)), "cut short"},
        {"a program without its executable bit", TargetKind::DesktopFile,
         regular(good, fs::perms::owner_read | fs::perms::owner_write), "is not executable"},
        {"a text file for an AppImage", TargetKind::AppImage, regular("not an image"),
         "has no ELF header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_ / "staging");
        fs::remove(record);
        const bool appimage = c.kind == TargetKind::AppImage;
        const fs::path staged =
            appimage ? root_ / "staging" / "Moriv.AppImage" : root_ / "staging" / "moriv-0.7.0";
        const fs::path program = appimage ? staged : staged / "moriv";
        fs::create_directories(program.parent_path());
        std::vector<StagedFile> files = c.lay_out(program);
        if (appimage)
            files = {{{}, fs::file_size(program)}};
        const fs::path target = appimage ? image : install / "moriv";
        const std::string before = contents_of(target);
        const auto done = launch_installer({c.kind, target, staged, files}, true, {"again"});
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error().not_placed, NotPlaced::CannotRun) << done.error().text;
        EXPECT_TRUE(done.error().text.starts_with(program.string() + " ")) << done.error().text;
        EXPECT_NE(done.error().text.find(c.says), std::string::npos) << done.error().text;
        EXPECT_EQ(contents_of(target), before);
        EXPECT_FALSE(fs::exists(root_ / "moriv.old"));
        EXPECT_FALSE(fs::exists(root_ / "Moriv.AppImage.old"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(program)));
        ASSERT_TRUE(testing::poll_until([&] { return fs::exists(record); }));
        EXPECT_EQ(contents_of(record), "started\narg=again\n");

        // The next start learns why, in the notice's words.
        const fs::path data = root_ / "data";
        fs::create_directories(data);
        ASSERT_TRUE(mark_pending(data));
        settle_pending(data, done);
        const auto told = take_pending(data);
        ASSERT_TRUE(told);
        EXPECT_EQ(told->reason, "cannot-run");
        EXPECT_EQ(describe(*told),
                  "The update was not installed when Moriv.AI closed: its program cannot run on "
                  "this computer (" +
                      done.error().text + "). This copy of Moriv.AI was kept as it was.");
    }

    // The same layout with a program that runs here goes in.
    fs::remove_all(root_ / "staging");
    const fs::path staged = root_ / "staging" / "moriv-0.7.0";
    put_program(staged / "moriv", good);
    const auto done = launch_installer(
        {TargetKind::DesktopFile, install / "moriv", staged, {{"moriv", good.size()}}}, false, {});
    ASSERT_TRUE(done) << done.error().text;
    EXPECT_EQ(contents_of(install / "moriv"), good);
}

// On a full disk the stamp cannot be written: the swap stops with the live install as it was
// and no empty stamp in it.
TEST_F(Installing, AFullDiskAtTheSwapLeavesNoStampInTheLiveInstall) {
    test::SmallDisk disk(root_ / "disk", 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const fs::path install = disk.path() / "moriv";
    put(install / "moriv", "old");
    const fs::path staged = disk.path() / "moriv.update" / "moriv-0.7.0";
    const std::string program = program_bytes("new");
    put_program(staged / "moriv", program);
    disk.fill_leaving(0);

    const auto done = launch_installer(
        {TargetKind::DesktopFile, install / "moriv", staged, {{"moriv", program.size()}}}, false,
        {});
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().not_placed, NotPlaced::DiskFull) << done.error().text;
    EXPECT_EQ(contents_of(install / "moriv"), "old");
    EXPECT_FALSE(fs::exists(install / std::string(UPDATE_STAMP)));
    EXPECT_FALSE(fs::exists(disk.path() / "moriv.old"));
    EXPECT_EQ(contents_of(staged / "moriv"), program);
}

// The mark of a staged update: gone once it is in place, the reason in its stead when it
// could not be, and "pending" when the exit never said.
TEST_F(Installing, TheNextStartLearnsWhyAReadyUpdateIsNotInPlace) {
    const fs::path data = root_ / "data";
    fs::create_directories(data);
    EXPECT_EQ(take_pending(data), std::nullopt);

    ASSERT_TRUE(mark_pending(data));
    settle_pending(data, Result<void, InstallFailure>{});
    EXPECT_FALSE(fs::exists(pending_mark(data)));

    ASSERT_TRUE(mark_pending(data));
    settle_pending(data, fail(InstallFailure{NotPlaced::InTheWay, root_ / "moriv.old",
                                             "moriv.old: is there already"}));
    EXPECT_EQ(take_pending(data), (NotInstalled{"in-the-way", (root_ / "moriv.old").string(),
                                                "moriv.old: is there already"}));
    EXPECT_FALSE(fs::exists(pending_mark(data)));

    // Only the start failed: the update is in place, nothing to say.
    ASSERT_TRUE(mark_pending(data));
    settle_pending(data, fail(InstallFailure{std::nullopt, root_ / "moriv", "starting"}));
    EXPECT_EQ(take_pending(data), std::nullopt);

    ASSERT_TRUE(mark_pending(data));
    EXPECT_EQ(take_pending(data), (NotInstalled{"pending", {}, {}}));
    put(pending_mark(data), "something else\n\xff\n");
    EXPECT_EQ(take_pending(data), (NotInstalled{"pending", {}, {}}));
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
