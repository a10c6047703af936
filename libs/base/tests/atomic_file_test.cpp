#include "moriv/base/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/sync_file.h"
#include "moriv/testing/self_spawn.h"

namespace moriv::files {
namespace {

namespace fs = std::filesystem;

// Whether `name` is a temporary file of `file`: "<file>.<pid>.<n>.tmp".
bool is_temp_of(const std::string& file, const std::string& name) {
    if (!name.starts_with(file + ".") || !name.ends_with(".tmp"))
        return false;
    const std::string middle = name.substr(file.size() + 1, name.size() - file.size() - 5);
    const auto dot = middle.find('.');
    const auto digits = [](std::string_view t) {
        return !t.empty() &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dot != std::string::npos && digits(std::string_view(middle).substr(0, dot)) &&
           digits(std::string_view(middle).substr(dot + 1));
}

// Set in a fresh copy of this program started by the kill test to be its saver: the folder of
// the test that started it.
constexpr const char* SAVER_FOLDER = "MORIV_ATOMIC_SAVER_FOLDER";

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* parent = std::getenv(SAVER_FOLDER)) {
            dir_ = parent;
            return;
        }
        dir_ = fs::temp_directory_path() /
               ("moriv-atomic-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        if (std::getenv(SAVER_FOLDER) == nullptr)
            fs::remove_all(dir_);
    }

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

// A limit is a limit whatever the file's size was when it was opened; a file of exactly the
// limit reads, one byte more does not.
TEST_F(AtomicFile, ReadLimitIsExact) {
    auto target = dir_ / "edge";
    ASSERT_TRUE(write_atomic(target, std::string(4096, 'y')));
    auto exact = read_file(target, 4096);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->size(), 4096u);
    auto over = read_file(target, 4095);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().reason, ReadError::Reason::TooLarge);
    EXPECT_EQ(display(over.error()), "cannot read " + target.string() + ": larger than 4095 bytes");
    auto empty_target = dir_ / "empty";
    ASSERT_TRUE(write_atomic(empty_target, ""));
    EXPECT_EQ(*read_file(empty_target, 0), "");
    EXPECT_EQ(read_file(target, 0).error().reason, ReadError::Reason::TooLarge);
}

// A file of several megabytes (read with read-ahead hints into a buffer of huge pages) comes
// back byte for byte, and its limit holds as a small file's does.
TEST_F(AtomicFile, LargeFilesReadWholeAndHonourTheLimit) {
    std::string text(5 * 1024 * 1024 + 12345, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    }
    auto target = dir_ / "large.sgf";
    ASSERT_TRUE(write_atomic(target, text));
    for (const std::uint64_t limit : {std::uint64_t{UINT64_MAX}, std::uint64_t{text.size()}}) {
        auto back = read_file(target, limit);
        ASSERT_TRUE(back) << limit;
        EXPECT_EQ(back->size(), text.size());
        EXPECT_TRUE(*back == text);
    }
    auto over = read_file(target, text.size() - 1);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().reason, ReadError::Reason::TooLarge);
}

// Things that are not regular files are refused at once: a FIFO nobody writes to (which a
// plain open would wait on for ever), a link to an endless device, a folder.
TEST_F(AtomicFile, ReadRefusesWhatIsNotAFileWithoutBlocking) {
    auto fifo = dir_ / "game.sgf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto zero = dir_ / "settings.json";
    fs::create_symlink("/dev/zero", zero);
    for (const fs::path& p : {fifo, zero, dir_}) {
        auto r = read_file(p, 1 << 20);
        ASSERT_FALSE(r) << p;
        EXPECT_EQ(r.error().reason, ReadError::Reason::NotAFile) << p;
        EXPECT_EQ(reason_text(r.error()), "not a regular file");
    }
    // A link to a regular file reads its target.
    auto real = dir_ / "real.sgf";
    ASSERT_TRUE(write_atomic(real, "(;)"));
    fs::create_symlink(real, dir_ / "link.sgf");
    EXPECT_EQ(*read_file(dir_ / "link.sgf", 100), "(;)");
}

// Files that report no size (as those of /proc do) still read whole, within the limit.
TEST_F(AtomicFile, ReadFilesWithoutAReportedSize) {
    auto self = read_file("/proc/self/status", 1 << 20);
    ASSERT_TRUE(self);
    EXPECT_NE(self->find("Pid:"), std::string::npos);
    auto tight = read_file("/proc/self/status", 8);
    ASSERT_FALSE(tight);
    EXPECT_EQ(tight.error().reason, ReadError::Reason::TooLarge);
}

TEST_F(AtomicFile, SaveThroughLinksUpdatesTheTargetAndKeepsTheLinks) {
    fs::create_directories(dir_ / "records");
    auto real = dir_ / "records" / "game.sgf";
    ASSERT_TRUE(write_atomic(real, "old"));
    // A relative link, and a link to that link.
    fs::create_symlink(fs::path("records") / "game.sgf", dir_ / "near.sgf");
    fs::create_symlink(dir_ / "near.sgf", dir_ / "far.sgf");
    ASSERT_TRUE(write_atomic(dir_ / "far.sgf", "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "far.sgf"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "near.sgf"));
    EXPECT_EQ(*read_file(real), "new");
    // The temporary file was made beside the real file, and none is left anywhere.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_ / "records"))
        ++entries;
    EXPECT_EQ(entries, 1);
    // A dangling link creates the file it names.
    fs::create_symlink(dir_ / "records" / "later.sgf", dir_ / "later.sgf");
    ASSERT_TRUE(write_atomic(dir_ / "later.sgf", "x"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "later.sgf"));
    EXPECT_EQ(*read_file(dir_ / "records" / "later.sgf"), "x");
    // A loop of links is refused, nothing created.
    fs::create_symlink(dir_ / "b", dir_ / "a");
    fs::create_symlink(dir_ / "a", dir_ / "b");
    auto loop = write_atomic(dir_ / "a", "x");
    ASSERT_FALSE(loop);
    EXPECT_EQ(loop.error().errno_value, ELOOP);
}

TEST_F(AtomicFile, SaveKeepsPermissionsAndRefusesReadOnlyFiles) {
    for (::mode_t mode : {0600, 0640, 0664, 0200}) {
        auto target = dir_ / ("m" + std::to_string(mode));
        ASSERT_TRUE(write_atomic(target, "old"));
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(write_atomic(target, "new")) << std::oct << mode;

        struct stat st {};

        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
    // Made read-only: refused with a clear message, the file left as it was. This holds for
    // root too, who could otherwise replace anything.
    for (::mode_t mode : {0444, 0400, 0000}) {
        auto target = dir_ / ("ro" + std::to_string(mode));
        ASSERT_TRUE(write_atomic(target, "old"));
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        auto r = write_atomic(target, "new");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().step, WriteError::Step::Refused);
        EXPECT_EQ(r.error().errno_value, EACCES);
        EXPECT_EQ(display(r.error()),
                  "cannot replace " + target.string() + ": the file is read-only");
        ::chmod(target.c_str(), 0600);
        EXPECT_EQ(*read_file(target), "old");
        ::chmod(target.c_str(), mode);
    }
}

// A private copy is 0600 whether it is new, replaces a wider or narrower file, or is written
// under a umask that would have narrowed it further.
TEST_F(AtomicFile, OwnerOnlyWritesAre0600WhateverTheOldModeAndTheUmask) {
    struct Case {
        std::optional<::mode_t> old_mode;  // none: a new file
        ::mode_t umask;
    };

    const Case cases[] = {{std::nullopt, 022}, {std::nullopt, 0277}, {0644, 022},
                          {0666, 0},           {0640, 027},          {0200, 022}};
    int n = 0;
    for (const Case& c : cases) {
        const auto target = dir_ / ("p" + std::to_string(n++));
        if (c.old_mode) {
            ASSERT_TRUE(write_atomic(target, "old"));
            ASSERT_EQ(::chmod(target.c_str(), *c.old_mode), 0);
        }
        const ::mode_t before = ::umask(c.umask);
        const auto r = write_atomic(target, "new", Permissions::OwnerOnly);
        ::umask(before);
        ASSERT_TRUE(r) << display(r.error());

        struct stat st {};

        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u)
            << std::oct << c.old_mode.value_or(0) << " " << c.umask;
        EXPECT_EQ(*read_file(target), "new");
    }
}

// Saves killed between creating their temporary file and the rename: the next save of the
// same target removes what they left, and leaves other targets' and live processes' files.
TEST_F(AtomicFile, KilledSavesLeaveNothingAfterTheNextSave) {
    auto target = dir_ / "big.sgf";
    const std::string bytes(2 << 20, 'x');
    std::mt19937 random(7);
    int caught_mid_save = 0;
    if (std::getenv(SAVER_FOLDER) != nullptr) {
        // The saver: a byte on its descriptor 3 as it starts, then saves until killed.
        const char byte = 1;
        (void)!::write(3, &byte, 1);
        for (;;)
            (void)write_atomic(target, bytes);
    }
    for (int i = 0; i < 50; ++i) {
        // The saver is this program started afresh rather than a fork of this process, whose
        // threads (left by earlier tests, or the sanitizer's) could hold a lock the child needs.
        int started[2];
        ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
        const pid_t child =
            moriv::fixtures::spawn_current_test(SAVER_FOLDER, dir_.string(), {started[1]});
        ::close(started[1]);
        ASSERT_GT(child, 0);
        char byte = 0;
        const bool ready = ::read(started[0], &byte, 1) == 1;
        ::close(started[0]);
        if (!ready) {
            ::waitpid(child, nullptr, 0);
            FAIL() << "the saver ended before it started saving";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (auto& e : fs::directory_iterator(dir_))
            caught_mid_save += is_temp_of("big.sgf", e.path().filename().string()) ? 1 : 0;
    }
    // Else every kill fell between saves and the test shows nothing. (Each new save already
    // clears what the killed one before it left, so they never pile up.)
    EXPECT_GT(caught_mid_save, 0);
    // A temporary file of a live process (this one's parent, which runs) and one of another
    // target both stay; dead writers' files go, in today's form and in the older one.
    const std::string live = "big.sgf." + std::to_string(::getppid()) + ".0.tmp";
    std::ofstream(dir_ / live) << "in use";
    std::ofstream(dir_ / "other.sgf.999999999.0.tmp") << "not ours";
    std::ofstream(dir_ / "big.sgf.999999999.3.tmp") << "stale";
    std::ofstream(dir_ / "big.sgf.tmp-999999999-0") << "stale, older form";
    ASSERT_TRUE(write_atomic(target, "final"));
    EXPECT_EQ(*read_file(target), "final");
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir_))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"big.sgf", live, "other.sgf.999999999.0.tmp"}));
}

TEST_F(AtomicFile, TemporaryNamesCarryTheProcessAndACounter) {
    const auto first = temp_path(dir_ / "game.sgf");
    const auto second = temp_path(dir_ / "game.sgf");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->parent_path(), dir_);
    EXPECT_TRUE(is_temp_of("game.sgf", first->filename().string())) << *first;
    // Back to back: two names, the counter one further.
    const std::string prefix = "game.sgf." + std::to_string(::getpid()) + ".";
    const std::string a = first->filename().string();
    const std::string b = second->filename().string();
    ASSERT_TRUE(a.starts_with(prefix)) << a;
    ASSERT_TRUE(b.starts_with(prefix)) << b;
    const auto counter = [&](const std::string& name) {
        return std::stoull(name.substr(prefix.size(), name.size() - prefix.size() - 4));
    };
    EXPECT_EQ(counter(b), counter(a) + 1);
}

// A path that names no file is refused with its own words before anything is created: no
// temporary file beside it, no rename into a folder.
TEST_F(AtomicFile, PathsWithoutAFileNameAreRefusedAndCreateNothing) {
    fs::create_directories(dir_ / "a");

    const struct {
        fs::path path;
        std::string shown;
    } cases[] = {
        {"/", "/"},
        {dir_ / "a" / "..", (dir_ / "a" / "..").string()},
        {dir_ / "a" / ".", (dir_ / "a" / ".").string()},
        {dir_ / "a" / "", (dir_ / "a" / "").string()},
        {"a/..", "a/.."},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto written = write_atomic(c.path, "(;GM[1])");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().step, WriteError::Step::NoFileName);
        EXPECT_EQ(display(written.error()), c.shown + " has no file name");
        const auto temp = temp_path(c.path);
        ASSERT_FALSE(temp);
        EXPECT_EQ(temp.error(), written.error());
    }
    std::vector<std::string> left;
    for (auto& e : fs::recursive_directory_iterator(dir_))
        left.push_back(e.path().lexically_relative(dir_).string());
    EXPECT_EQ(left, std::vector<std::string>{"a"});
}

TEST_F(AtomicFile, ASyncedCloseKeepsTheDataAndReportsAFullDisk) {
    const fs::path file = dir_ / "model.bin.part";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite("weights", 1, 7, f), 7u);
    EXPECT_TRUE(close_synced(f));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "weights");

    // The buffered bytes reach the device only at the flush: its failure must not read as
    // a complete file.
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr)
        GTEST_SKIP() << "no /dev/full here";
    ASSERT_EQ(std::fwrite("weights", 1, 7, full), 7u);
    errno = 0;
    EXPECT_FALSE(close_synced(full));
    EXPECT_EQ(errno, ENOSPC);

    sync_folder(dir_);
    sync_folder(dir_ / "missing");  // ignored, as a file system without folder syncs is
}

}  // namespace
}  // namespace moriv::files
