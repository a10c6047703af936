// The training contribution in the real program on the virtual display, with a real Secret
// Service (gnome-keyring on a session bus of the test's own) and the stand-in as KataGo: the
// player signs in on the Training tab and switches "KataGo Training" on in the engine popover;
// the run reaches playing and its output shows; the password is only in the keyring; Ctrl+Q
// tells KataGo to stop and the program exits cleanly with no child left.
#include <csignal>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

constexpr const char* PASSWORD = "e2e-s3cret-pass";

// A session bus of the test's own with gnome-keyring's secrets unlocked on it, in a home of
// the test's own whose default keyring is unencrypted (storing asks for no password).
class Keyring {
public:
    explicit Keyring(const fs::path& home) : home_(home) {
        fs::create_directories(home / "data" / "keyrings");
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all);
        std::ofstream(home / "data" / "keyrings" / "login.keyring")
            << "[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\n"
               "lock-after=false\n";
        std::ofstream(home / "data" / "keyrings" / "default") << "login";
        for (const auto& [name, value] :
             {std::pair{"HOME", home}, std::pair{"XDG_DATA_HOME", home / "data"},
              std::pair{"XDG_CONFIG_HOME", home / "config"},
              std::pair{"XDG_CACHE_HOME", home / "cache"},
              std::pair{"XDG_RUNTIME_DIR", home / "run"}})
            setenv(name, value.c_str(), 1);
        const std::string out =
            sh("dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 "
               "2>/dev/null");
        std::istringstream lines(out);
        std::string address, pid;
        std::getline(lines, address);
        std::getline(lines, pid);
        bus_pid_ = pid.empty() ? -1 : std::stoi(pid);
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // An empty password on standard input unlocks the login keyring.
        sh("printf '' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1");
    }

    ~Keyring() {
        // The daemon leaves with the bus it serves.
        if (bus_pid_ > 0)
            kill(bus_pid_, SIGTERM);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    bool running() const { return bus_pid_ > 0; }

    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

private:
    fs::path home_;
    pid_t bus_pid_ = -1;
};

// Every file under the folder whose bytes hold the text, the keyrings' own left out.
std::vector<fs::path> files_holding(const fs::path& root, const std::string& text) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() ||
            entry.path().string().find("/keyrings/") != std::string::npos)
            continue;
        if (read_text(entry.path()).find(text) != std::string::npos)
            out.push_back(entry.path());
    }
    return out;
}

class TrainingE2e : public WindowE2e {
protected:
    bool click(const std::string& role, const std::string& name) {
        if (!dump_node(dump_, role, name, 20s))
            return false;
        const auto n = dump_steady(dump_, role, name);
        if (!n)
            return false;
        click_node(win_, *n);
        return true;
    }

    // Starts the program on a data folder whose settings name the stand-in as KataGo.
    std::unique_ptr<Program> start(nlohmann::json contribute,
                                   const std::vector<std::pair<const char*, std::string>>& env) {
        data_ = dir_ / "data";
        fs::create_directories(data_);
        nlohmann::json stored;
        stored["engine"]["executable"] = MORIV_STANDIN_PATH;
        stored["contribute"] = std::move(contribute);
        std::ofstream(data_ / "settings.json") << stored.dump();
        transcript_ = dir_ / "standin.txt";
        log_ = dir_ / "out.log";
        dump_ = dir_ / "access.json";
        std::vector<std::pair<const char*, std::string>> all = {
            {"standinTimeScale", "0.02"},
            {"standinTranscript", transcript_.string()},
            {"MORIV_ACCESS_DUMP", dump_.string()}};
        all.insert(all.end(), env.begin(), env.end());
        for (const auto& [name, value] : all)
            setenv(name, value.c_str(), 1);
        auto prog =
            std::make_unique<Program>(std::vector<std::string>{"--data-dir", data_.string()}, log_);
        for (const auto& [name, value] : all)
            unsetenv(name);
        EXPECT_TRUE(log_has(log_, "first frame")) << read_text(log_);
        win_ = window_of(prog->pid());
        EXPECT_FALSE(win_.empty());
        return prog;
    }

    // Signs in on the Training tab (Enter in the password field) and closes the window.
    void sign_in() {
        ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
        ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
        ASSERT_TRUE(click("list_item", "Training")) << read_text(dump_);
        ASSERT_TRUE(click("text_input", "Name")) << read_text(dump_);
        type_text(win_, "kata-e2e", 30);
        ASSERT_TRUE(click("text_input", "Password"));
        type_text(win_, PASSWORD, 30);
        keys(win_, "Return");
        ASSERT_TRUE(dump_node(dump_, "text", "Signed in as kata-e2e", 30s)) << read_text(log_);
        keys(win_, "Escape");
        ASSERT_TRUE(window_gone(dump_, "Engine & Model")) << read_text(dump_);
    }

    // Opens the engine popover unless it is open (it may open itself when the engine's state
    // changes, and it closes when one of its actions is taken).
    void open_popover() {
        if (dump_node(dump_, "text", "Training status", 2s))
            return;
        ASSERT_TRUE(click("button", "Engine status")) << read_text(dump_);
        ASSERT_TRUE(dump_node(dump_, "text", "Training status", 10s)) << read_text(dump_);
    }

    // The popover's "KataGo Training" switch; the popover is open again afterwards.
    void switch_on() {
        open_popover();
        ASSERT_TRUE(click("check_box", "KataGo Training")) << read_text(dump_);
        // The switch closes the popover (an older record may still show it).
        window_gone(dump_, "Engine status", 10s);
        open_popover();
    }

    // Waits for the popover's status line to begin with the text.
    bool status_reads(const std::string& start, std::chrono::milliseconds limit = 60s) {
        return wait_node_where(
                   dump_,
                   [&](const nlohmann::json& n) {
                       return n.value("name", "") == "Training status" &&
                              n.value("value", "").starts_with(start);
                   },
                   limit)
            .has_value();
    }

    std::string board_value() const {
        for (const auto& n : dump_nodes(dump_))
            if (n.value("role", "") == "board")
                return n.value("value", "");
        return "(no board)";
    }

    // What the popover's status line reads now.
    std::string status_now() const {
        for (const auto& n : dump_nodes(dump_))
            if (n.value("name", "") == "Training status")
                return n.value("value", "");
        return "(no status line)";
    }

    // The child named by katago.pid; 0 while there is none.
    pid_t child() const {
        std::string text = read_text(data_ / "contribute" / "katago.pid");
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text.empty() ? 0 : std::stoi(text);
    }

    fs::path data_, transcript_, log_, dump_;
    std::string win_;
};

// The state letter of a process ('T' while stopped).
char state_of(pid_t pid) {
    const std::string stat = read_text("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// Waits until the process's state letter satisfies `want`.
template <typename Want>
bool state_becomes(pid_t pid, Want want) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        if (want(state_of(pid)))
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST_F(TrainingE2e, SignInAndRunThenQuitLetsKataGoStop) {
    if (sh("command -v dbus-daemon").empty() || sh("command -v gnome-keyring-daemon").empty())
        GTEST_SKIP() << "needs dbus-daemon and gnome-keyring";
    const Keyring keyring(dir_ / "home");
    ASSERT_TRUE(keyring.running());
    auto prog = start({{"games", 2}}, {});
    ASSERT_FALSE(win_.empty());
    sign_in();
    switch_on();
    ASSERT_TRUE(status_reads("Playing")) << status_now() << "\n" << read_text(log_);
    const pid_t kata = child();
    ASSERT_GT(kata, 0);
    EXPECT_EQ(kill(kata, 0), 0) << "katago.pid holds the running child";
    EXPECT_FALSE(fs::exists(data_ / "contribute" / "contribute.cfg"))
        << "gone after the first line";
    screenshot("training_playing");
    EXPECT_GT(load_screen(screenshot_path("training_playing")).width, 0);

    // KataGo's output on the Training tab.
    open_popover();
    ASSERT_TRUE(click("button", "Set up KataGo Training…"));
    // The games' rows above it still grow while games end, so a click may miss: try again.
    for (int i = 0; i < 5 && !dump_shows(dump_, "button", "KataGo's output", "open", 2s); ++i)
        ASSERT_TRUE(click("button", "KataGo's output"));
    ASSERT_TRUE(dump_shows(dump_, "button", "KataGo's output", "open", 5s));
    EXPECT_TRUE(find_node(dump_, "text", "uploaded sgf", false, 60s)) << status_now();
    screenshot("training_output");
    EXPECT_GT(load_screen(screenshot_path("training_output")).width, 0);

    // Watch: the board shows the game being played and follows it move by move. The rows
    // move while games end, so a click may miss: try again.
    const auto move_of = [&](const nlohmann::json& n) {
        const std::string v = n.value("value", "");
        const auto at = v.rfind("move ");
        return at == std::string::npos ? -1 : std::atoi(v.c_str() + at + 5);
    };
    std::optional<nlohmann::json> shown;
    for (int i = 0; i < 5 && !shown; ++i) {
        ASSERT_TRUE(click("button", "Watch"));
        shown = wait_node_where(
            dump_,
            [&](const nlohmann::json& n) {
                return n.value("role", "") == "board" && move_of(n) > 0;
            },
            10s);
    }
    ASSERT_TRUE(shown) << board_value();
    // The stand-in's games end at move 5: the board follows the game there.
    EXPECT_TRUE(wait_node_where(
        dump_,
        [&](const nlohmann::json& n) { return n.value("role", "") == "board" && move_of(n) == 5; },
        30s))
        << "the followed game moves on: " << board_value();
    screenshot("training_followed");

    // The name alone on disk; the password in the keyring only.
    const fs::path account_file = data_ / "contribute" / "account.json";
    EXPECT_EQ(nlohmann::json::parse(read_text(account_file), nullptr, false),
              nlohmann::json({{"name", "kata-e2e"}}))
        << read_text(account_file);
    EXPECT_EQ(files_holding(dir_, PASSWORD), std::vector<fs::path>{});

    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(60s), 0) << read_text(log_);
    // KataGo obeyed "forcequit" and ended on its own (a kill after the grace ends with 1).
    EXPECT_TRUE(log_has(log_, "KataGo has stopped (exit code 0)", 1s)) << read_text(log_);
    EXPECT_NE(kill(kata, 0), 0) << "no child left";
    EXPECT_EQ(files_holding(dir_, PASSWORD), std::vector<fs::path>{});
}

TEST_F(TrainingE2e, WhenIdleTheRunWaitsForQuietAndPausesWhileThePlayerIsBack) {
    if (sh("command -v dbus-daemon").empty() || sh("command -v gnome-keyring-daemon").empty())
        GTEST_SKIP() << "needs dbus-daemon and gnome-keyring";
    const Keyring keyring(dir_ / "home");
    ASSERT_TRUE(keyring.running());
    // A quiet time far above the gaps between the test's own inputs below (the program counts
    // it in whole seconds).
    constexpr auto quiet = 3s;
    auto prog = start(
        {{"games", 1}, {"when", "idle"}},
        {{"MORIV_TRAINING_IDLE_MS", std::to_string(std::chrono::milliseconds(quiet).count())}});
    ASSERT_FALSE(win_.empty());
    sign_in();
    open_popover();
    ASSERT_TRUE(click("check_box", "KataGo Training")) << read_text(dump_);
    // The switch closes the popover; opening it again is input too, taken at once, as the
    // quiet time runs from the switch's click.
    ASSERT_TRUE(window_gone(dump_, "Engine status", 10s)) << read_text(dump_);
    ASSERT_TRUE(click("button", "Engine status")) << read_text(dump_);
    ASSERT_TRUE(dump_node(dump_, "text", "Training status", 10s)) << read_text(dump_);
    // While the pointer keeps moving nothing starts, for well over the quiet time.
    const auto moved_until = std::chrono::steady_clock::now() + 2 * quiet;
    for (int i = 0; std::chrono::steady_clock::now() < moved_until; ++i) {
        move_pointer(win_, 900 + 7 * (i % 2), 700);
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_EQ(child(), 0) << "no run while the player is there";
    // Quiet: the run starts and plays.
    ASSERT_TRUE(status_reads("Playing", 60s)) << status_now() << "\n" << read_text(log_);
    const pid_t kata = child();
    ASSERT_GT(kata, 0);
    // Back: the child is stopped and the line says paused; quiet again continues it.
    move_pointer(win_, 260, 320);
    EXPECT_TRUE(state_becomes(kata, [](char c) { return c == 'T'; })) << state_of(kata);
    EXPECT_TRUE(status_reads("Paused", 30s)) << status_now();
    screenshot("training_paused");
    EXPECT_GT(load_screen(screenshot_path("training_paused")).width, 0);
    EXPECT_TRUE(state_becomes(kata, [](char c) { return c != 'T' && c != '?'; })) << state_of(kata);
    EXPECT_TRUE(status_reads("Playing", 30s));

    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(60s), 0) << read_text(log_);
    EXPECT_NE(kill(kata, 0), 0) << "no child left";
}

}  // namespace
