// One running copy per data folder: a second launch with a record hands it to the running copy
// and ends with success, one without comes forward; after the running copy was killed the
// next launch listens itself; a launch with another data folder runs beside it; a process of
// another user that reaches the socket is never answered.
#include <sys/wait.h>

#include "app/handover.h"
#include "e2e/support.h"
#include "e2e/x_close.h"
#include "platform/local_socket.h"

namespace {
using namespace moriv_e2e;
namespace handover = moriv::app::handover;
namespace ls = moriv::app::platform::local_socket;

// Gives the keyboard back to the window under the pointer when the scope ends.
class FocusFollowsPointerAfter {
public:
    FocusFollowsPointerAfter() = default;
    FocusFollowsPointerAfter(const FocusFollowsPointerAfter&) = delete;
    FocusFollowsPointerAfter& operator=(const FocusFollowsPointerAfter&) = delete;

    ~FocusFollowsPointerAfter() { focus_follows_pointer(); }
};

// Whether user "nobody" (65534) may run the program at `path`: asked of a child that becomes
// nobody, which makes only system calls after the fork.
bool runs_as_nobody(const fs::path& path) {
    const std::string text = path.string();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(access(text.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(WindowE2e, ASecondLaunchHandsItsRecordToTheRunningCopy) {
    const fs::path data = dir_ / "data";
    const fs::path first_record = dir_ / "records" / "first.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first_record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_TRUE(moriv::files::write_atomic(elsewhere / "rel.sgf", "(;GM[1]FF[4]SZ[9];B[cc])"));

    {
        Program a({"--data-dir", data.string(), first_record.string()}, dir_ / "a.log");
        const std::string win = window_of(a.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(dir_ / "a.log", "first frame"));
        EXPECT_EQ(wait_window_name(win, "first.sgf — Moriv.AI"), "first.sgf — Moriv.AI");

        // A relative path from another folder reaches the running copy as that folder's file.
        EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "rel.sgf"}), 0);
        bool renamed = false;
        for (int i = 0; i < 100 && !renamed; ++i) {
            renamed = window_name(win) == "rel.sgf — Moriv.AI";
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(renamed) << window_name(win);
        EXPECT_EQ(a.wait(100ms), -1) << "the running copy goes on";

        // Another data folder is another copy: it opens its own window.
        Program b({"--data-dir", (dir_ / "data2").string()}, dir_ / "b.log");
        const std::string b_win = window_of(b.pid());
        EXPECT_FALSE(b_win.empty());
        EXPECT_EQ(b.wait(500ms), -1);

        // No argument: the running copy only comes forward (it takes the keyboard from the
        // other copy's window), and the launch still ends with success.
        {
            const FocusFollowsPointerAfter reset;
            sh("xdotool windowfocus --sync " + b_win);
            ASSERT_EQ(focused_window(), b_win);
            EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string()}), 0);
            bool focused = false;
            for (int i = 0; i < 100 && !focused; ++i) {
                focused = focused_window() == win;
                std::this_thread::sleep_for(100ms);
            }
            EXPECT_TRUE(focused) << focused_window();
            EXPECT_EQ(window_name(win), "rel.sgf — Moriv.AI");
        }

        // Killed without its exit hook: its socket stays behind.
        kill(a.pid(), SIGKILL);
        a.wait(5s);
    }
    // The next launch finds nobody behind the old socket and listens itself.
    Program c({"--data-dir", data.string(), first_record.string()}, dir_ / "c.log");
    const std::string win = window_of(c.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "c.log", "first frame"));
    EXPECT_EQ(launch_and_wait(elsewhere, {"--data-dir", data.string(), "rel.sgf"}), 0);
    bool renamed = false;
    for (int i = 0; i < 100 && !renamed; ++i) {
        renamed = window_name(win) == "rel.sgf — Moriv.AI";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(renamed);
}

// Sixteen local peers connect to the running copy's socket and say nothing: a second launch
// after them is still handed over (it ends with success and opens no window of its own), and
// the running copy opens its record.
TEST_F(WindowE2e, SixteenIdlePeersDoNotKeepASecondLaunchFromTheRunningCopy) {
    const fs::path data = dir_ / "data";
    const fs::path first_record = dir_ / "records" / "first.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first_record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path second_record = dir_ / "records" / "second.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(second_record, "(;GM[1]FF[4]SZ[9];B[cc])"));
    Program a({"--data-dir", data.string(), first_record.string()}, dir_ / "a.log");
    const std::string win = window_of(a.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "a.log", "first frame"));

    auto socket = ls::socket_path(ls::places_from_environment(),
                                  handover::channel_name(data / "settings.json"));
    ASSERT_TRUE(socket) << socket.error().display();
    std::vector<ls::Fd> idle;
    for (int i = 0; i < 16; ++i) {
        auto conn = ls::connect(*socket);
        ASSERT_TRUE(conn) << conn.error().display();
        idle.push_back(std::move(*conn));
    }
    EXPECT_EQ(launch_and_wait(dir_, {"--data-dir", data.string(), second_record.string()}), 0);
    bool renamed = false;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!renamed && std::chrono::steady_clock::now() < end) {
        renamed = sh("xdotool getwindowname " + win) == "second.sgf — Moriv.AI";
        if (!renamed)
            std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(renamed) << sh("xdotool getwindowname " + win);
}

// The socket's folder and the socket opened to everyone, as a mistake of the system's might
// leave them: a process of another user that connects is still dropped without a word, its
// request never opens anything, and this user's launches are served as before.
TEST_F(WindowE2e, APeerOfAnotherUserIsNeverAnsweredAndOpensNothing) {
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const WithoutVariable no_runtime_dir("XDG_RUNTIME_DIR");
    // A short temporary folder of the test's own: a socket's path has room for 107 bytes.
    const fs::path temp = fs::path("/tmp") / ("moriv-peer-" + std::to_string(getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> remove_temp(
        &temp, [](const fs::path* p) { fs::remove_all(*p); });
    const WithVariable own_temp("TMPDIR", temp.string());
    // The peer runs as "nobody", who may not enter the build folder (one inside root's home):
    // it runs from a copy in the temporary folder, which every user may enter.
    const fs::path peer = temp / "peer";
    std::error_code copied;
    fs::permissions(temp,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    copied);
    if (!copied)
        fs::copy_file(MORIV_HANDOVER_PEER, peer, copied);
    if (copied)
        GTEST_SKIP() << "the peer program could not be copied to " << temp << ": "
                     << copied.message();
    if (!runs_as_nobody(peer))
        GTEST_SKIP() << "user nobody cannot run a program in " << temp;
    const fs::path data = dir_ / "data";
    const fs::path first_record = dir_ / "records" / "first.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first_record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path other_record = dir_ / "other.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(other_record, "(;GM[1]FF[4]SZ[9];B[cc])"));
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(other_record, fs::perms::all);

    const fs::path log = dir_ / "a.log";
    Program a({"--data-dir", data.string(), first_record.string()}, log, "debug");
    const std::string win = window_of(a.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    ASSERT_EQ(wait_window_name(win, "first.sgf — Moriv.AI"), "first.sgf — Moriv.AI");

    ls::Places places = ls::places_from_environment();
    auto socket = ls::socket_path(places, handover::channel_name(data / "settings.json"));
    ASSERT_TRUE(socket) << socket.error().display();
    ASSERT_TRUE(fs::exists(fs::symlink_status(*socket))) << socket->string();
    fs::permissions(socket->parent_path(), fs::perms::all);
    fs::permissions(*socket, fs::perms::all);
    auto line = handover::encode_request(handover::request::Path{other_record});
    ASSERT_TRUE(line);

    // The child becomes "nobody" and runs the peer, which connects, sends a well-formed
    // request and reads: 0 when the stream ends unanswered, 1 on any answer, 2 when it could
    // not connect at all. This process has threads, so the child makes only system calls
    // before the exec: its words and environment are made here.
    ExecStrings peer_argv(std::vector<std::string>{peer.string(), socket->string(), *line});
    ExecStrings peer_env(child_environment({}));
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        execve(peer_argv.get()[0], peer_argv.get(), peer_env.get());
        _exit(127);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: answered, 2: could not connect, 3: no other user, 127: the peer did not start";

    std::this_thread::sleep_for(1s);
    EXPECT_EQ(window_name(win), "first.sgf — Moriv.AI");
    EXPECT_EQ(read_text(log).find("other.sgf"), std::string::npos) << read_text(log);
    EXPECT_EQ(a.wait(100ms), -1) << "the running copy goes on";

    // The folder in order again (a launch refuses one that others can enter), this user's
    // own launch is taken as before.
    fs::permissions(socket->parent_path(), fs::perms::owner_all);
    fs::permissions(*socket, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(launch_and_wait(dir_, {"--data-dir", data.string(), other_record.string()}), 0);
    bool renamed = false;
    for (int i = 0; i < 100 && !renamed; ++i) {
        renamed = window_name(win) == "other.sgf — Moriv.AI";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(renamed) << window_name(win);
}

}  // namespace

// A later launch with --move opens its record in the running window at that move of the main
// line, as a fresh start would, and ends with success.
TEST_F(WindowE2e, ASecondLaunchsMoveReachesTheRunningCopy) {
    const fs::path data = dir_ / "data";
    const fs::path first_record = dir_ / "first.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(first_record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path moves = dir_ / "moves.sgf";
    ASSERT_TRUE(
        moriv::files::write_atomic(moves, "(;GM[1]FF[4]SZ[9];B[cc];W[gg];B[cg];W[gc];B[ee])"));
    const fs::path dump = dir_ / "access.json";
    DumpingProgram a(dump, {"--data-dir", data.string(), first_record.string()}, dir_ / "a.log");
    const std::string win = window_of(a.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "a.log", "first frame"));

    EXPECT_EQ(launch_and_wait(dir_, {"--data-dir", data.string(), "--move", "3", moves.string()}),
              0);
    EXPECT_EQ(wait_window_name(win, "moves.sgf — Moriv.AI"), "moves.sgf — Moriv.AI");
    EXPECT_TRUE(dump_shows(dump, "slider", "Jump to this move number in the game", "3"))
        << "the record opened at move 3, not at its end (5)";
}
