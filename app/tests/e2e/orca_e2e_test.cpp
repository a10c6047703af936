// Orca, the Linux desktop's screen reader, speaking the program: Debian's Orca on the test's own
// accessibility bus, with a window manager that gives the window the desktop's focus, its
// speech read from its debug log.
#include "e2e/accessibility_bus.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A program of the desktop's run in the background, in a process group of its own, so that
// what it starts ends with it.
class Background {
public:
    Background(const std::vector<std::string>& words,
               const std::vector<std::pair<std::string, std::string>>& environment,
               const fs::path& output) {
        ExecStrings env(child_environment(environment));
        ExecStrings argv{std::vector<std::string>(words)};
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            const int none = ::open("/dev/null", O_RDONLY);
            dup2(none, 0);
            dup2(fd, 1);
            dup2(fd, 2);
            execve(words[0].c_str(), argv.get(), env.get());
            _exit(127);
        }
        if (fd >= 0)
            ::close(fd);
    }

    // Ends the whole group, and waits (a while at most) until none of it is left: a program
    // the group's leader started may outlive it, and an Orca still going as the next test's
    // Orca starts with --replace is found by that one's clean-up, which fails when it is gone
    // before it could be killed (the next test's Orca then never starts).
    ~Background() {
        if (pid_ <= 0)
            return;
        kill(-pid_, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(100ms);
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        for (int i = 0; i < 100 && kill(-pid_, 0) == 0; ++i)
            std::this_thread::sleep_for(100ms);
    }

    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

private:
    pid_t pid_ = -1;
};

// A run of one of these tests ends, failed if it must, well before ctest's limit for it
// (900 s), so that a listener that never speaks fails the test with what it said instead of
// hanging the run until ctest kills it (and leaves the test's Orca, bus and program behind):
// every wait below takes at most what is left of this, the wait for Orca's turn included. What
// may follow a spent budget (the keys of one call, each waiting up to 30 s for its frames, and
// the ends of Orca, its bus and the window manager) fits in the rest.
constexpr std::chrono::seconds TEST_BUDGET = 720s;

// When the running test's budget is spent.
std::chrono::steady_clock::time_point& test_end() {
    static std::chrono::steady_clock::time_point end;
    return end;
}

// Starts the running test's budget.
struct Budget {
    Budget() { test_end() = std::chrono::steady_clock::now() + TEST_BUDGET; }
};

// A wait's limit, cut to what is left of the test's budget.
std::chrono::milliseconds within_budget(std::chrono::milliseconds limit) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        test_end() - std::chrono::steady_clock::now());
    return std::clamp(left, 0ms, limit);
}

// A command that may wait on the window system (xdotool's --sync waits for the window to
// become active, forever if it never does), bounded.
std::string sh_bounded(const std::string& command, std::chrono::seconds limit = 30s) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(within_budget(limit)).count();
    return sh("timeout -k 5 " + std::to_string(std::max<long long>(seconds, 1)) + " " + command);
}

// Orca started with --replace kills every other Orca of the user on the machine, and without it
// refuses to start beside one: two of these tests at once (other worktrees' runs, a crowded
// machine) would end each other's Orca halfway. Each holds this lock while its Orca runs, so
// that they take turns; waiting for it waits for the other test's end, which its own budget
// bounds. A turn that does not come while this test has time for its own run is not taken.
class OrcaTurn {
public:
    // The least of the budget a test needs for its own run once its turn comes.
    static constexpr std::chrono::seconds RUN_AT_LEAST = 240s;

    OrcaTurn() : fd_(::open("/tmp/moriv-orca-e2e.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ < 0)
            return;
        while (::lockf(fd_, F_TLOCK, 0) != 0) {
            if (within_budget(TEST_BUDGET) <= RUN_AT_LEAST) {
                waited_out_ = true;
                return;
            }
            std::this_thread::sleep_for(200ms);
        }
    }

    ~OrcaTurn() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    OrcaTurn(const OrcaTurn&) = delete;
    OrcaTurn& operator=(const OrcaTurn&) = delete;

    // False when another test held the turn for too long. (A lock that cannot be opened is
    // no turn to wait for.)
    bool taken() const { return !waited_out_; }

private:
    int fd_ = -1;
    bool waited_out_ = false;
};

// Keeps a copy of the test's logs (Orca's debug log with its speech, the program's, Orca's and
// the window manager's output) beside the test's screenshots as the test ends, since its folder
// goes with it: what Orca heard and when is what a failure here is read from.
class KeptLogs {
public:
    explicit KeptLogs(fs::path dir) : dir_(std::move(dir)) {}

    ~KeptLogs() {
        const fs::path to = screenshot_path("logs").parent_path();
        std::error_code ec;
        fs::create_directories(to, ec);
        for (const char* name : {"orca.log", "orca.out", "out.log", "openbox.log",
                                 "speech-dispatcher.log", "espeak-ng.log"}) {
            if (fs::exists(dir_ / name, ec))
                fs::copy_file(dir_ / name, to / name, fs::copy_options::overwrite_existing, ec);
        }
    }

    KeptLogs(const KeptLogs&) = delete;
    KeptLogs& operator=(const KeptLogs&) = delete;

private:
    fs::path dir_;
};

// What Orca has spoken so far, one utterance a line, from the "SPEECH OUTPUT" lines of its
// debug log, and the "SAY ALL" lines of its say-all (whose texts go to the speech server one by
// one as each before is said, and are logged so as they go).
std::vector<std::string> spoken(const fs::path& log) {
    std::vector<std::string> out;
    std::istringstream lines(read_text(log));
    const std::string mark = "SPEECH OUTPUT: '";
    const std::string say_all = "SAY ALL: [";
    for (std::string line; std::getline(lines, line);) {
        std::size_t from = std::string::npos;
        std::size_t to = std::string::npos;
        if (const std::size_t at = line.find(mark); at != std::string::npos) {
            // The utterance is quoted, and its voice follows it: "'text'{'established': False}".
            from = at + mark.size();
            to = line.find("'{", from);
            if (to == std::string::npos)
                to = line.rfind('\'');
        } else if (const std::size_t all = line.find(say_all); all != std::string::npos) {
            // The object read, then the utterance quoted, then its offsets:
            // "SAY ALL: [paragraph | name] 'text' (0-4, current: 0)".
            from = line.find("] '", all);
            if (from != std::string::npos)
                from += 3;
            to = line.rfind("' (");
        } else {
            continue;
        }
        out.push_back(from != std::string::npos && to != std::string::npos && to > from
                          ? line.substr(from, to - from)
                          : std::string());
    }
    return out;
}

// How long a wait for Orca's speech may take before it fails. Orca handles the program's
// signals one by one, each with questions back to the program; on a loaded two-core machine it
// was seen hearing a step's news twenty seconds after the program sent it.
constexpr std::chrono::seconds ORCA_LIMIT = 90s;

// Waits until Orca has spoken each of `wanted` in order, after the `from`th utterance; answers
// how many utterances there are then, or none. The limit only bounds a failure.
std::optional<std::size_t> speaks(const fs::path& log,
                                  std::size_t from,
                                  const std::vector<std::string>& wanted,
                                  std::chrono::seconds limit = ORCA_LIMIT) {
    const auto end = std::chrono::steady_clock::now() + within_budget(limit);
    do {
        const std::vector<std::string> said = spoken(log);
        std::size_t next = 0;
        for (std::size_t i = from; i < said.size() && next < wanted.size(); ++i) {
            if (said[i].find(wanted[next]) != std::string::npos)
                ++next;
        }
        if (next == wanted.size())
            return said.size();
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

// Waits until Orca has said something after the `from`th utterance other than the name of a
// key pressed (its key echo, "tab "); answers how many utterances there are then, or none.
std::optional<std::size_t> speaks_other_than_keys(const fs::path& log,
                                                  std::size_t from,
                                                  std::chrono::seconds limit = ORCA_LIMIT) {
    const auto end = std::chrono::steady_clock::now() + within_budget(limit);
    do {
        const std::vector<std::string> said = spoken(log);
        for (std::size_t i = from; i < said.size(); ++i) {
            if (!said[i].empty() && !said[i].starts_with("tab "))
                return i + 1;
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

// Closes the open menu with Escape and goes to the game's start with Home, heard as "Move 0".
// On a loaded machine a Home that comes while the menu is still closing is taken by the menu,
// and Orca may miss the news of one that was not: it waits 800 ms for each answer of the
// program's (AT-SPI's limit), which a frame of seconds outlasts, and passes over the events of
// an object it could not ask about. So the start is gone to again, from a step away (at the
// record's end, where a Home taken by the menu left it, Right goes nowhere), until its news is
// heard.
std::optional<std::size_t> escape_and_go_home(const std::string& win,
                                              const fs::path& speech,
                                              std::size_t from) {
    keys(win, "Escape");
    for (int attempt = 0; attempt < 3; ++attempt) {
        keys(win, attempt == 0 ? "Home" : "Right Home");
        if (auto at = speaks(speech, from, {"Move 0, no stone played."}, ORCA_LIMIT / 3))
            return at;
    }
    return std::nullopt;
}

// What Orca needs here that the machine lacks, in words; empty when it has it all.
std::string orca_missing() {
    for (const char* tool : {"orca", "openbox", "script", "dbus-daemon", "speech-dispatcher"}) {
        if (sh(std::string("command -v ") + tool).empty())
            return std::string(tool) + " is not installed: Orca cannot start here";
    }
    if (!fs::exists(BUS_LAUNCHER))
        return "no accessibility bus launcher: Orca cannot start here";
    if (!fs::exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"))
        return "Speech Dispatcher has no eSpeak NG voice: Orca cannot speak here";
    return {};
}

// Orca's speech server for a test: Speech Dispatcher with eSpeak NG's voice, its sound going
// into ALSA's null device, so that each utterance is over as soon as it is made and Orca hears
// so, as from a real voice. (Without a server Orca still writes what it says to its log, but
// hears of no utterance's end: its say-all, which reads on as each text is said, stops at the
// first.) Its socket lies in a short folder of its own under /tmp: a socket's path has room for
// 107 bytes, which a test folder named by its test outgrows. Its settings go to `dir`/speechd,
// its logs to `dir`.
class SpeechServer {
public:
    SpeechServer(const fs::path& dir, const std::vector<std::pair<std::string, std::string>>& env)
        : output_(dir / "speechd.out"), socket_dir_(short_folder()) {
        if (socket_dir_.empty())
            return;
        fs::create_directories(dir / "speechd");
        std::ofstream(dir / "speechd" / "speechd.conf")
            << "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
               "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"\"\nDefaultModule espeak-ng\n"
               "LogLevel 3\n";
        const fs::path socket = socket_dir_ / "s";
        server_.emplace(
            std::vector<std::string>{sh("command -v speech-dispatcher"), "-s", "-t", "0", "-c",
                                     "unix_socket", "-S", socket.string(), "-C",
                                     (dir / "speechd").string(), "-L", dir.string()},
            env, output_);
        const auto end = std::chrono::steady_clock::now() + within_budget(30s);
        while (!fs::exists(socket) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100ms);
        if (fs::exists(socket))
            address_ = "unix_socket:" + socket.string();
    }

    ~SpeechServer() {
        server_.reset();
        std::error_code ec;
        if (!socket_dir_.empty())
            fs::remove_all(socket_dir_, ec);
    }

    SpeechServer(const SpeechServer&) = delete;
    SpeechServer& operator=(const SpeechServer&) = delete;

    // Where Orca finds the server, as Speech Dispatcher's clients name it; empty when it did
    // not come up.
    const std::string& address() const { return address_; }

    // Why it did not: the end of what it wrote as it started (its start lists every voice it
    // has, a megabyte; its log proper goes to speech-dispatcher.log, kept with the test's).
    std::string why() const {
        const std::string out = read_text(output_);
        return out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    }

private:
    static fs::path short_folder() {
        std::string name = "/tmp/moriv-sd-XXXXXX";
        return ::mkdtemp(name.data()) != nullptr ? fs::path(name) : fs::path();
    }

    fs::path output_;
    fs::path socket_dir_;
    std::optional<Background> server_;
    std::string address_;
};

// The desktop's environment for Orca and its window manager, with Orca's own folders under
// home, so that no setting of the machine's user changes what it says.
std::vector<std::pair<std::string, std::string>> orca_desktop(const fs::path& home,
                                                              const std::string& bus) {
    fs::create_directories(home / "prefs");
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    return {{"DBUS_SESSION_BUS_ADDRESS", bus},
            {"HOME", home.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_CACHE_HOME", (home / "cache").string()},
            {"XDG_RUNTIME_DIR", (home / "run").string()}};
}

// The same with the speech server at `speech` for Orca.
std::vector<std::pair<std::string, std::string>> with_speech(
    std::vector<std::pair<std::string, std::string>> desktop, const SpeechServer& speech) {
    desktop.emplace_back("SPEECHD_ADDRESS", speech.address());
    return desktop;
}

std::string all_spoken(const fs::path& log) {
    std::string out = "Orca said:\n";
    for (const std::string& s : spoken(log))
        out += "  " + s + "\n";
    return out;
}

// The program's window, once the program has published it on the accessibility bus; empty
// when it has not or shows none, and then `why` says what the program's log holds.
std::string published_window(const Program& prog, const fs::path& log, std::string& why) {
    if (!log_has(log, "the window is published on the accessibility bus", within_budget(60s))) {
        why = read_text(log);
        return {};
    }
    std::string win = window_of(
        prog.pid(), std::chrono::duration_cast<std::chrono::seconds>(within_budget(180s)));
    if (win.empty())
        why = "no window came up";
    return win;
}

TEST_F(WindowE2e, OrcaSpeaksTheMenuTheStepsAndAQuestionOfTheActiveWindow) {
    if (const std::string missing = orca_missing(); !missing.empty())
        GTEST_SKIP() << missing;
    const Budget budget;
    const KeptLogs kept(dir_);
    const SessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    const AccessibilityBus a11y(bus.address());
    ASSERT_TRUE(a11y.enable());
    const fs::path home = dir_ / "home";
    const std::vector<std::pair<std::string, std::string>> desktop =
        orca_desktop(home, bus.address());
    const Background window_manager({sh("command -v openbox")}, desktop, dir_ / "openbox.log");

    const fs::path log = dir_ / "out.log";
    // The help book opens in a window of its own.
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "settings.json") << R"({"display": {"separate_windows": true}})";
    const fs::path record = dir_ / "game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log, "info",
                 Welcome::Answered, MORIV_PROGRAM, {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
    std::string why;
    const std::string win = published_window(prog, log, why);
    ASSERT_FALSE(win.empty()) << why;
    sh_bounded("xdotool windowactivate --sync " + win);

    // Orca's debug log goes to a terminal of its own, where Python writes each line as it comes
    // (to a file it would keep the last lines until its buffer fills).
    const fs::path speech = dir_ / "orca.log";
    const OrcaTurn turn;
    ASSERT_TRUE(turn.taken()) << "another Orca test held Orca's turn for too long";
    const SpeechServer voice(dir_, desktop);
    ASSERT_FALSE(voice.address().empty()) << voice.why();
    const Background orca(
        {sh("command -v script"), "-q", "-f", "-c",
         "orca --replace --debug-file=/dev/tty --user-prefs=" + (home / "prefs").string(),
         speech.string()},
        with_speech(desktop, voice), dir_ / "orca.out");
    const auto on = speaks(speech, 0, {"Screen reader on."}, 60s);
    if (!on)
        GTEST_SKIP() << "Orca did not start: " << read_text(dir_ / "orca.out")
                     << read_text(speech).substr(0, 4000);
    // The active window is named as Orca meets it.
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    keys(win, "F10");
    at = speaks(speech, *at, {"File menu", "New…"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // Each step is heard before the next is taken, as a listener takes them: steps taken faster
    // than Orca reads flood it, and it drops what it had not read yet.
    at = escape_and_go_home(win, speech, *at);
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Right");
    at = speaks(speech, *at, {"Move 1: Black at D4."});
    ASSERT_TRUE(at) << all_spoken(speech);

    // F1 opens the help book in a window of its own: Orca speaks for it once it has the focus,
    // and for the main window again when that has it back.
    keys(win, "F1");
    std::string help;
    const auto until = std::chrono::steady_clock::now() + within_budget(30s);
    while (help.empty() && std::chrono::steady_clock::now() < until) {
        help = sh("xdotool search --onlyvisible --name '^Moriv.AI Help$' 2>/dev/null | head -1");
        if (help.empty())
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(help.empty()) << "the help book showed no window of its own";
    sh_bounded("xdotool windowactivate --sync " + help);
    at = speaks(speech, *at, {"Moriv.AI Help frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    sh_bounded("xdotool windowactivate --sync " + win);
    at = speaks(speech, *at, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // A pass makes an edit, and quitting asks first: the question's title and text, then the
    // button that Enter chooses.
    keys(win, "p ctrl+q");
    at = speaks(speech, *at,
                {"Unsaved changes dialog This game has changes that are not saved.",
                 "Save and quit push button"});
    ASSERT_TRUE(at) << all_spoken(speech);
}

// The key events Orca was given, one a line, from the "KEYBOARD_EVENT" blocks of its debug
// log: each block names its key on an "event_string" line.
std::vector<std::string> keys_heard(const fs::path& log) {
    std::vector<std::string> out;
    std::istringstream lines(read_text(log));
    bool in_event = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("KEYBOARD_EVENT") != std::string::npos)
            in_event = true;
        const std::size_t at = line.find("event_string=(");
        if (in_event && at != std::string::npos) {
            const std::size_t from = at + std::string("event_string=(").size();
            const std::size_t to = line.find(')', from);
            out.push_back(
                line.substr(from, to == std::string::npos ? std::string::npos : to - from));
            in_event = false;
        }
    }
    return out;
}

// A desktop of the test's own with Orca running from its start, for a program started after
// it: a session bus with the accessibility bus on, a window manager, Orca's turn taken and Orca
// started, its speech going to the test folder's orca.log. Made, it says what went wrong
// (`failure`), or why Orca cannot speak here (`silent`, a reason to skip the test: the machine
// lacks it, or it did not start).
class OrcaFirst {
public:
    explicit OrcaFirst(const fs::path& dir)
        : kept_(dir), a11y_(bus_.address()), home_(dir / "home"), speech_(dir / "orca.log") {
        silent_ = orca_missing();
        if (!silent_.empty())
            return;
        if (bus_.address().empty()) {
            failure_ = "no session bus";
            return;
        }
        if (!a11y_.enable()) {
            failure_ = "the accessibility bus did not come up";
            return;
        }
        desktop_ = orca_desktop(home_, bus_.address());
        window_manager_.emplace(std::vector<std::string>{sh("command -v openbox")}, desktop_,
                                dir / "openbox.log");
        turn_.emplace();
        if (!turn_->taken()) {
            failure_ = "another Orca test held Orca's turn for too long";
            return;
        }
        voice_.emplace(dir, desktop_);
        if (voice_->address().empty()) {
            failure_ = "the speech server did not come up: " + voice_->why();
            return;
        }
        orca_.emplace(
            std::vector<std::string>{
                sh("command -v script"), "-q", "-f", "-c",
                "orca --replace --debug-file=/dev/tty --user-prefs=" + (home_ / "prefs").string(),
                speech_.string()},
            with_speech(desktop_, *voice_), dir / "orca.out");
        if (!speaks(speech_, 0, {"Screen reader on."}, 60s))
            silent_ = "Orca did not start: " + read_text(dir / "orca.out") +
                      read_text(speech_).substr(0, 4000);
    }

    const std::string& failure() const { return failure_; }

    const std::string& silent() const { return silent_; }

    const std::string& bus() const { return bus_.address(); }

    const fs::path& speech() const { return speech_; }

private:
    Budget budget_;
    KeptLogs kept_;
    SessionBus bus_;
    AccessibilityBus a11y_;
    fs::path home_;
    fs::path speech_;
    std::vector<std::pair<std::string, std::string>> desktop_;
    std::optional<Background> window_manager_;
    std::optional<OrcaTurn> turn_;
    std::optional<SpeechServer> voice_;
    std::optional<Background> orca_;
    std::string failure_;
    std::string silent_;
};

// The tests of a desktop with Orca started first: each begins with Orca speaking on a desktop
// of its own, or is skipped where Orca cannot speak here.
class OrcaFirstE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        desktop_.emplace(dir_);
        ASSERT_EQ(desktop_->failure(), "");
        if (!desktop_->silent().empty())
            GTEST_SKIP() << desktop_->silent();
    }

    // The desktop ends, keeping its logs, before the test's folder goes.
    void TearDown() override {
        desktop_.reset();
        WindowE2e::TearDown();
    }

    // The program's window once it is published, with the pointer resting on an empty point
    // of its board, as a blind player's mouse lies where it was left: the board's top left
    // point (A19), which no record these tests open plays on. Empty (and `why` says why) when
    // there is no window or no board in the accessibility dump the program writes.
    std::string window_with_pointer_on_board(const Program& prog, std::string& why) {
        std::string win = published_window(prog, dir_ / "out.log", why);
        if (win.empty())
            return win;
        const std::optional<nlohmann::json> board =
            dump_node(dir_ / "access.json", "board", "Board");
        if (!board || !board->contains("bounds")) {
            why = "no board in the accessibility dump: " +
                  read_text(dir_ / "access.json").substr(0, 4000);
            return {};
        }
        const nlohmann::json& grid = (*board)["bounds"];
        move_pointer(win, static_cast<int>(grid[0].get<float>()) + 1,
                     static_cast<int>(grid[1].get<float>()) + 1);
        settle(win, POINTER_FRAMES, 300ms);
        return win;
    }

    std::optional<OrcaFirst> desktop_;
};

// Settings in the data folder `dir`/data by which a stand-in engine analyses every position
// shown, on and on, reporting as it goes.
void standin_engine_settings(const fs::path& dir) {
    fs::create_directories(dir / "data");
    { std::ofstream(dir / "net.bin.gz") << "not a real model"; }
    nlohmann::json settings;
    settings["ui"]["experience"] = "advanced";
    settings["engine"]["executable"] = MORIV_STANDIN_PATH;
    settings["engine"]["model"] = (dir / "net.bin.gz").string();
    settings["engine"]["max_visits"] = 1000000;
    settings["engine"]["launch_options"] = {{"standinVisitsPerSecond", "2000"}};
    std::ofstream(dir / "data" / "settings.json") << settings.dump();
}

// The program on a copy of a professional game (`dir`/game.sgf; of the test data's `source`
// where given) with the settings of the data folder `dir`/data, on the session bus `bus` with
// `environment` added, its log in `dir`/out.log at the level `levels`, its accessibility record
// dumped to `dir`/access.json.
std::unique_ptr<Program> start_on_record(
    const fs::path& dir,
    const std::string& bus,
    const std::vector<std::pair<std::string, std::string>>& environment = {},
    const std::string& levels = "info",
    const std::string& source = "sgf-pro_game.sgf") {
    const fs::path record = dir / "game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / source, record);
    std::vector<std::pair<std::string, std::string>> env{
        {"DBUS_SESSION_BUS_ADDRESS", bus}, {"MORIV_ACCESS_DUMP", (dir / "access.json").string()}};
    env.insert(env.end(), environment.begin(), environment.end());
    return std::make_unique<Program>(
        std::vector<std::string>{"--data-dir", (dir / "data").string(), record.string()},
        dir / "out.log", levels, Welcome::Answered, MORIV_PROGRAM, env);
}

// The same with the stand-in engine at work.
std::unique_ptr<Program> start_with_standin(const fs::path& dir, const std::string& bus) {
    standin_engine_settings(dir);
    return start_on_record(dir, bus, {}, "info,moriv_app::app::engine=debug");
}

// As a blind player meets the program: Orca runs from the desktop's start, and the program
// starts after it, its main window holding Settings; a stand-in engine analyses as the steps go.
TEST_F(OrcaFirstE2e, OrcaStartedFirstHearsTheWindowItsOwnKeysAndEveryStepWithTheEngineAtWork) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();

    const fs::path log = dir_ / "out.log";
    const std::unique_ptr<Program> running = start_with_standin(dir_, desktop.bus());
    std::string why;
    const std::string win = window_with_pointer_on_board(*running, why);
    ASSERT_FALSE(win.empty()) << why;

    // The window that has the focus is named as it comes, though Orca was there before it.
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    keys(win, "F10");
    at = speaks(speech, *at, {"File menu"});
    ASSERT_TRUE(at) << all_spoken(speech);
    at = escape_and_go_home(win, speech, *at);
    ASSERT_TRUE(at) << all_spoken(speech);

    // A pass makes an edit, and quitting asks first: Tab goes round the question's three
    // buttons, each read as it is reached, and Escape answers as its Cancel.
    keys(win, "p ctrl+q");
    at = speaks(speech, *at, {"Unsaved changes", "Save and quit push button"});
    ASSERT_TRUE(at) << all_spoken(speech);
    for (const char* button :
         {"Discard and quit push button", "Cancel push button", "Save and quit push button"}) {
        keys(win, "Tab");
        at = speaks(speech, *at, {button});
        ASSERT_TRUE(at) << button << "\n" << all_spoken(speech);
    }
    // (The pass undone, the record's own line follows the start again.)
    keys(win, "Escape ctrl+z Home");
    at = speaks(speech, *at, {"Move 0, no stone played."});
    ASSERT_TRUE(at) << all_spoken(speech);

    // With the engine at work, each step is heard, one a second.
    ASSERT_TRUE(log_has(log, "current node analysis updated", within_budget(60s)))
        << read_text(log);
    for (const char* move : {"Move 1: Black at D4.", "Move 2:", "Move 3:"}) {
        keys(win, "Right");
        at = speaks(speech, *at, {move});
        ASSERT_TRUE(at) << move << "\n" << all_spoken(speech);
        std::this_thread::sleep_for(1s);
    }

    // Twenty steps at once: the last one is said, the ones passed on the way need not be.
    sh("xdotool key --window " + win + " --delay 20 " + [] {
        std::string rights;
        for (int i = 0; i < 20; ++i)
            rights += " Right";
        return rights;
    }());
    at = speaks(speech, *at, {"Move 23:"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // F6 takes the keyboard to the next area, heard by its name, and leaves the step keys
    // stepping the game.
    keys(win, "F6");
    at = speaks(speech, *at, {" area"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Left");
    at = speaks(speech, *at, {"Move 22:"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // Settings, inside the main window, read by Tab: its first tab, then its controls.
    // (Orca says the window's title as it comes, unless it has found the window active by
    // then: it says nothing of a window it already takes as the active one.)
    keys(win, "ctrl+comma");
    ASSERT_TRUE(log_has(speech, "window:activate [frame | Settings]", within_budget(60s)))
        << all_spoken(speech);
    for (const char* tab : {"General", "Analysis", "Theme", "Display", "Shortcuts"}) {
        keys(win, "Tab");
        at = speaks(speech, *at, {tab});
        ASSERT_TRUE(at) << tab << "\n" << all_spoken(speech);
    }
    // Past the tabs, the first tab's controls: each one Tab reaches is read.
    for (int control = 0; control < 3; ++control) {
        keys(win, "Tab");
        at = speaks_other_than_keys(speech, *at);
        ASSERT_TRUE(at) << "control " << control << "\n" << all_spoken(speech);
    }
    keys(win, "Escape");

    // Orca hears the keys pressed in the program: its where-am-I key (Enter of the keypad, in
    // its desktop layout) is answered there with where the focus is, the window itself.
    const std::vector<std::string> heard = keys_heard(speech);
    EXPECT_NE(std::ranges::find(heard, "Home"), heard.end()) << read_text(speech).substr(0, 4000);
    keys(win, "KP_Enter");
    at = speaks(speech, *at, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    const std::vector<std::string> then = keys_heard(speech);
    EXPECT_NE(std::ranges::find(then, "KP_Enter"), then.end());
}

// ---- The keyboard's road round the window: areas under the pointer, notices and menus ----

// The utterances after the `from`th, in order, that are not the name of a key pressed (Orca's
// key echo: "F6 ", "tab ", "left control ").
std::vector<std::string> spoken_after(const fs::path& log, std::size_t from) {
    const std::vector<std::string> said = spoken(log);
    std::vector<std::string> out;
    for (std::size_t i = from; i < said.size(); ++i) {
        if (!said[i].empty() && !said[i].ends_with(' '))
            out.push_back(said[i]);
    }
    return out;
}

// The area an utterance names ("Chart" of "notification Chart area."), as Orca says it.
std::string area_named(const std::string& said) {
    std::string s = said.substr(0, said.find(" area"));
    const std::string role = "notification ";
    return s.starts_with(role) ? s.substr(role.size()) : s;
}

// The area an utterance names ("Summary area", "notification Summary area."), or "".
std::string area_heard(std::string said) {
    if (said.starts_with("notification "))
        said.erase(0, std::string("notification ").size());
    if (said.ends_with("."))
        said.pop_back();
    return said.ends_with(" area") ? said : std::string();
}

// Presses F6 until Orca names the area `wanted` ("Candidates area"), at most once round every
// area; answers how many utterances there are then, or none. Each press waits for an area
// other than the one before it (before the first, the area last heard): Orca may name an area
// twice (as the focus and as the notification), and the second must not pass for the next
// press's.
std::optional<std::size_t> f6_to(const std::string& win,
                                 const fs::path& speech,
                                 std::size_t from,
                                 const std::string& wanted) {
    // The area the keyboard is in now, as last heard.
    std::string last;
    const std::vector<std::string> before = spoken(speech);
    for (std::size_t i = 0; i < from && i < before.size(); ++i) {
        if (const std::string area = area_heard(before[i]); !area.empty())
            last = area;
    }
    for (int press = 0; press < 16; ++press) {
        keys(win, "F6");
        std::string reached;
        const auto end = std::chrono::steady_clock::now() + within_budget(ORCA_LIMIT);
        while (reached.empty() && std::chrono::steady_clock::now() < end) {
            const std::vector<std::string> said = spoken(speech);
            for (std::size_t i = from; i < said.size() && reached.empty(); ++i) {
                const std::string area = area_heard(said[i]);
                if (!area.empty() && area != last) {
                    reached = area;
                    from = i + 1;
                }
            }
            if (reached.empty())
                std::this_thread::sleep_for(100ms);
        }
        if (reached.empty())
            return std::nullopt;
        if (reached == wanted)
            return from;
        last = reached;
    }
    return std::nullopt;
}

// Orca started first, then the program with a record; the pointer rests on the board all along,
// as a blind player's mouse lies where it was left.
TEST_F(OrcaFirstE2e, OrcaGoesRoundTheAreasUnderThePointerHearsAFailedOpenAndNamesEachMenu) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();

    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced"}})";
    const fs::path dump = dir_ / "access.json";
    const std::unique_ptr<Program> prog = start_on_record(dir_, desktop.bus());
    std::string why;
    const std::string win = window_with_pointer_on_board(*prog, why);
    ASSERT_FALSE(win.empty()) << why;
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // F6 goes round whatever the pointer rests on: each press reaches another area, heard by
    // its name, and Shift+F6 goes back to the one before.
    const std::size_t round_from = *at;
    std::vector<std::string> reached;
    for (int press = 0; press < 3; ++press) {
        keys(win, "F6");
        const std::size_t from = *at;
        at = speaks(speech, from, {" area"});
        ASSERT_TRUE(at) << all_spoken(speech);
        reached.push_back(area_named(spoken(speech)[*at - 1]));
        EXPECT_TRUE(reached.size() < 2 || reached[reached.size() - 2] != reached.back())
            << all_spoken(speech);
    }
    keys(win, "shift+F6");
    at = speaks(speech, *at, {reached[1] + " area"});
    ASSERT_TRUE(at) << all_spoken(speech);
    // Each is said once (a second saying of one comes before the next one's).
    std::vector<std::string> heard;
    for (const std::string& s : spoken_after(speech, round_from)) {
        if (s.find(" area") != std::string::npos)
            heard.push_back(area_named(s));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{reached[0], reached[1], reached[2], reached[1]}))
        << all_spoken(speech);

    // Menus: each one reached is named, by F10 and by the arrows, and Escape gives the window
    // back, heard as such.
    const std::pair<const char*, const char*> menu_keys[] = {
        {"F10", "File menu"},  {"Right", "Edit menu"},
        {"Left", "File menu"}, {"Escape", "game.sgf — Moriv.AI frame"},
        {"F10", "File menu"},  {"Escape", "game.sgf — Moriv.AI frame"}};
    for (const auto& [key, said] : menu_keys) {
        keys(win, key);
        at = speaks(speech, *at, {said});
        ASSERT_TRUE(at) << key << "\n" << all_spoken(speech);
    }

    // Two files that are no game records, handed to the running window from the command line:
    // each error is heard as it comes.
    for (const char* name : {"photo.sgf", "scan.sgf"}) {
        const fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        EXPECT_EQ(launch_and_wait(dir_, {"--data-dir", data.string(), file.string()}), 0);
        at = speaks(speech, *at, {std::string(name) + ": it is not a game record"});
        ASSERT_TRUE(at) << all_spoken(speech);
    }
    // The notices are a stop of F6 after the last area (of Shift+F6 before the first): the
    // keyboard goes to the newest notice's Dismiss, read with the notice's text, and each time
    // it comes back there the notice is read again.
    keys(win, "shift+F6");
    at = speaks(speech, *at, {reached[0] + " area"});
    ASSERT_TRUE(at) << all_spoken(speech);
    for (int reach = 0; reach < 2; ++reach) {
        if (reach > 0) {
            keys(win, "F6");
            at = speaks(speech, *at, {reached[0] + " area"});
            ASSERT_TRUE(at) << all_spoken(speech);
        }
        keys(win, "shift+F6");
        const std::size_t from = *at;
        at = speaks(speech, from, {"scan.sgf: it is not a game record"});
        ASSERT_TRUE(at) << "reached " << reach + 1 << " times\n" << all_spoken(speech);
        ASSERT_TRUE(speaks(speech, from, {"Dismiss push button"})) << all_spoken(speech);
    }
    // Return on Dismiss answers the notice, and the keyboard goes on to the next one, read as
    // it comes; the last one answered gives the keyboard back.
    keys(win, "Return");
    const std::size_t answered = *at;
    at = speaks(speech, answered, {"photo.sgf: it is not a game record"});
    ASSERT_TRUE(at) << all_spoken(speech);
    ASSERT_TRUE(speaks(speech, answered, {"Dismiss push button"})) << all_spoken(speech);
    keys(win, "Return");
    bool dismissed = false;
    const auto until = std::chrono::steady_clock::now() + within_budget(30s);
    while (!dismissed && std::chrono::steady_clock::now() < until) {
        dismissed = std::ranges::none_of(dump_nodes(dump), [](const nlohmann::json& n) {
            return n.value("role", "") == "button" && n.value("name", "") == "Dismiss";
        });
        if (!dismissed)
            std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(dismissed) << "a notice is still up after Return on each Dismiss";
    keys(win, "F6");
    at = speaks(speech, *at, {reached[1] + " area"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // Where am I on a row of the Moves table, twenty moves on: its place among all the moves, and
    // the count of the moves (the heading row is not one), not among the rows drawn.
    at = escape_and_go_home(win, speech, *at);
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win,
         "Right Right Right Right Right Right Right Right Right Right Right Right Right Right "
         "Right Right Right Right Right Right");
    at = speaks(speech, *at, {"Move 20:"});
    ASSERT_TRUE(at) << all_spoken(speech);
    at = f6_to(win, speech, *at, "Moves area");
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Tab");
    at = speaks(speech, *at, {"Move 20, White"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // The place the record gives the row, among all the table's rows, the heading row first.
    const std::optional<nlohmann::json> table = dump_node(dump, "table", "Moves");
    ASSERT_TRUE(table) << read_text(dump).substr(0, 4000);
    const int rows = table->value("rows", -1);
    int row = -1;
    for (const nlohmann::json& n : dump_nodes(dump)) {
        if (n.value("focused", false) && n.value("role", "") == "row")
            row = n.value("row", -1);
    }
    ASSERT_GT(row, 0) << read_text(dump).substr(0, 4000);
    ASSERT_GT(rows, 100) << "a long table";
    keys(win, "KP_Enter");
    at = speaks(speech, *at, {std::to_string(row) + " of " + std::to_string(rows - 1)});
    ASSERT_TRUE(at) << all_spoken(speech);
}

// The lists of the areas by keys, Orca started first, a stand-in engine analysing and the
// pointer resting on an empty point of the board: Tab into the Candidates table reads the
// engine's first choice with its figures, Down the next one, and Return plays that one alone;
// Tab into the game tree reads the node it stands on, the one played, Left the one before, and
// Return goes there, the board under the pointer taking none of the keys.
TEST_F(OrcaFirstE2e, OrcaReadsTheCandidatesAndTheTreeReachedByTab) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();

    const fs::path log = dir_ / "out.log";
    const std::unique_ptr<Program> running = start_with_standin(dir_, desktop.bus());
    std::string why;
    const std::string win = window_with_pointer_on_board(*running, why);
    ASSERT_FALSE(win.empty()) << why;
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    at = escape_and_go_home(win, speech, *at);
    ASSERT_TRUE(at) << all_spoken(speech);
    ASSERT_TRUE(log_has(log, "current node analysis updated", within_budget(60s)))
        << read_text(log);

    // The Candidates: one Tab stop, on the engine's first choice, read with its figures; Down
    // reads the next candidate, and Return plays it, the move heard.
    at = f6_to(win, speech, *at, "Candidates area");
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Tab");
    at = speaks(speech, *at, {"visits"});
    ASSERT_TRUE(at) << all_spoken(speech);
    const std::string first = spoken(speech)[*at - 1];
    EXPECT_NE(first.find("%, "), std::string::npos) << first;
    keys(win, "Down");
    at = speaks(speech, *at, {"visits"});
    ASSERT_TRUE(at) << all_spoken(speech);
    const std::string second = spoken(speech)[*at - 1];
    EXPECT_NE(second.substr(0, 4), first.substr(0, 4)) << all_spoken(speech);
    // (The row's move, as it begins the row's reading: "Q16, 43.2%, …".)
    const std::string move = second.substr(0, second.find(','));
    ASSERT_FALSE(move.empty()) << second;
    ASSERT_NE(move, "A19") << "the pointer's point is the engine's choice";
    // Where am I: the second candidate's place, counted among the candidates as the table
    // counts its rows, the heading row not among them.
    keys(win, "KP_Enter");
    at = speaks(speech, *at, {"2 of "});
    ASSERT_TRUE(at) << all_spoken(speech);
    const std::string place = spoken(speech)[*at - 1];
    const std::optional<nlohmann::json> table =
        dump_node(dir_ / "access.json", "table", "Candidate moves");
    ASSERT_TRUE(table);
    EXPECT_NE(place.find("2 of " + std::to_string(table->value("rows", 0) - 1)), std::string::npos)
        << place << " in a table of " << table->dump();
    keys(win, "Return");
    at = speaks(speech, *at, {"Move 1: Black at " + move});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Escape");

    // The tree: Tab reaches the node on the board, the move played (no stone at the pointer's
    // point came after it); Left reads the start, and Return goes there, the board at move 0.
    at = f6_to(win, speech, *at, "Tree area");
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Tab");
    at = speaks(speech, *at, {"Move 1, Black " + move});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Left");
    at = speaks(speech, *at, {"Start of the game"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Return");
    at = speaks(speech, *at, {"Move 0, no stone played."});
    ASSERT_TRUE(at) << all_spoken(speech);
    EXPECT_TRUE(dump_shows(dir_ / "access.json", "board", "Board", "19×19 board, move 0"))
        << read_text(dir_ / "access.json").substr(0, 4000);
}

// Rests the pointer on the centre of the board's first empty point that the dump names, as a
// blind player's mouse lies on the board where it was left, and lets the program see it there.
void rest_pointer_on_an_empty_point(const std::string& win, const fs::path& dump) {
    const std::optional<nlohmann::json> point = find_node(dump, "cell", ", empty");
    ASSERT_TRUE(point) << read_text(dump).substr(0, 4000);
    const nlohmann::json& box = (*point)["bounds"];
    move_pointer(win, static_cast<int>(box[0].get<float>() + box[2].get<float>() / 2),
                 static_cast<int>(box[1].get<float>() + box[3].get<float>() / 2));
    settle(win, POINTER_FRAMES, 300ms);
}

// The tree and the file dialogs' files by keys and ear, Orca started first and the pointer
// resting on an empty point of the board: every step along the tree is heard, the steps after
// it scrolls as the first ones; the Open dialog's file list is a Tab stop whose rows are read as
// they are reached, Return on a folder's row enters it and Return on a game's row opens the
// game. (Save As goes to the desktop's portal here; the program's own Save dialog, for a desktop
// without one, is driven by keys in the platform tests.)
TEST_F(OrcaFirstE2e, OrcaHearsEveryStepOfTheTreeAndTheOpenDialogsRowsAndOpensOne) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();

    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"ui": {"experience": "advanced"}})";
    // The record with variations, from the records corpus kept with the SGF library's tests,
    // beside a folder that holds another game.
    const fs::path records = dir_ / "records";
    fs::create_directories(records / "more");
    const fs::path corpus = fs::path(MORIV_TEST_DATA_DIR) / "../../../libs/sgf/tests/data/corpus";
    fs::copy_file(corpus / "katago/sampletest9x9.sgf", records / "sampletest9x9.sgf");
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", records / "more" / "pro.sgf");
    const fs::path dump = dir_ / "access.json";
    const Program prog(
        {"--data-dir", data.string(), (records / "sampletest9x9.sgf").string()}, dir_ / "out.log",
        "info", Welcome::Answered, MORIV_PROGRAM,
        {{"DBUS_SESSION_BUS_ADDRESS", desktop.bus()}, {"MORIV_ACCESS_DUMP", dump.string()}});
    std::string why;
    const std::string win = published_window(prog, dir_ / "out.log", why);
    ASSERT_FALSE(win.empty()) << why;
    auto at = speaks(speech, 0, {"sampletest9x9.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    at = escape_and_go_home(win, speech, *at);
    ASSERT_TRUE(at) << all_spoken(speech);
    rest_pointer_on_an_empty_point(win, dump);

    // Tab into the tree reads the node on the board, the start; each Right reads the next move,
    // the fork's first variation and the moves after it, past where the tree scrolls.
    at = f6_to(win, speech, *at, "Tree area");
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Tab");
    at = speaks(speech, *at, {"Start of the game"});
    ASSERT_TRUE(at) << all_spoken(speech);
    for (int move = 1; move <= 20; ++move) {
        keys(win, "Right");
        at = speaks(speech, *at, {"Move " + std::to_string(move) + ", "});
        ASSERT_TRUE(at) << "move " << move << "\n" << all_spoken(speech);
    }
    EXPECT_NE(all_spoken(speech).find("Move 13, Black G8, variation 1 of 2"), std::string::npos)
        << all_spoken(speech);
    // Where am I on the twentieth move: its place among every node of the tree, in the order
    // the arrows walk them from the start, and the count of them all (the record has 64), not
    // of those drawn.
    keys(win, "KP_Enter");
    at = speaks(speech, *at, {"21 of 64"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Escape");

    // Ctrl+O: Tab goes round the dialog's controls and stops at the list once, on its first
    // row, read by its name and what it is.
    keys(win, "ctrl+o");
    ASSERT_TRUE(log_has(speech, "Open a Game", within_budget(60s))) << all_spoken(speech);
    // (The record says which control each Tab reached; Orca, which may lag, says it after.)
    const auto in_list = [&]() {
        return wait_node_where(
                   dump,
                   [](const nlohmann::json& n) {
                       return n.value("role", "") == "list_item" && n.value("focused", false) &&
                              n.value("name", "") == "more";
                   },
                   2s, "\"focused\"")
            .has_value();
    };
    bool reached = false;
    for (int tab = 0; tab < 20 && !reached; ++tab) {
        const std::size_t from = spoken(speech).size();
        keys(win, "Tab");
        ASSERT_TRUE(speaks_other_than_keys(speech, from)) << "Tab " << tab << "\n"
                                                          << all_spoken(speech);
        reached = in_list();
        if (reached)
            at = speaks(speech, from, {"more · folder"});
    }
    ASSERT_TRUE(reached) << "Tab never reached the file list\n" << all_spoken(speech);
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Down");
    at = speaks(speech, *at, {"sampletest9x9.sgf · "});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Up");
    at = speaks(speech, *at, {"more · folder"});
    ASSERT_TRUE(at) << all_spoken(speech);
    // Return on the folder's row enters it, heard by its row; Return there opens the game.
    keys(win, "Return");
    at = speaks(speech, *at, {"pro.sgf · "});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Return");
    at = speaks(speech, *at, {"pro.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
}

// The help book by keys and ear, Orca started first: F1 puts the keyboard in the search, what
// the typing finds is said, Return opens the first topic at its title, and the page is read by
// the arrows and by Orca's say-all.
TEST_F(OrcaFirstE2e, OrcaReadsTheHelpSearchItsCountAndThePageItOpens) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();
    const fs::path dump = dir_ / "access.json";
    const std::unique_ptr<Program> prog = start_on_record(dir_, desktop.bus());
    std::string why;
    const std::string win = window_with_pointer_on_board(*prog, why);
    ASSERT_FALSE(win.empty()) << why;
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    // F1: the search field has the keyboard, and says so.
    keys(win, "F1");
    at = speaks(speech, *at, {"Search the help"});
    ASSERT_TRUE(at) << all_spoken(speech);
    // What the typing finds is said as it is found; Return opens the first topic, heard by
    // its title, a heading.
    type_text(win, "dead", 120);
    at = speaks(speech, *at, {"topics match"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Return");
    at = speaks(speech, *at, {"Ownership and dead stones"});
    ASSERT_TRUE(at) << all_spoken(speech);
    const std::vector<std::string> said = spoken(speech);
    EXPECT_NE(said[*at - 1].find("heading level 1"), std::string::npos) << all_spoken(speech);

    // The page's texts in their order, as the record names them from its title on.
    std::vector<std::string> texts;
    {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        ASSERT_TRUE(j.is_object());
        std::map<std::int64_t, nlohmann::json> by_id;
        std::int64_t next = 0;
        for (const auto& n : j["nodes"]) {
            by_id[n.value("id", std::int64_t{0})] = n;
            if (n.value("heading_level", 0) == 1 && n.value("focusable", false))
                next = n.value("id", std::int64_t{0});
        }
        while (next != 0 && texts.size() < by_id.size()) {
            texts.push_back(by_id[next].value("name", ""));
            next = by_id[next].value("flows_to", std::int64_t{0});
        }
    }
    ASSERT_GE(texts.size(), 4U) << read_text(dump).substr(0, 4000);
    // (How a text starts, as Orca's log quotes it: up to a quote mark.)
    const auto start_of = [](const std::string& text) {
        return text.substr(0, std::min<std::size_t>(24, text.find_first_of("'\"")));
    };
    // Down reads the text after the title, and the next after it, a heading read with its
    // level where it is one; Up goes back.
    for (const auto& [key, text] :
         {std::pair{"Down", 1}, std::pair{"Down", 2}, std::pair{"Up", 1}}) {
        keys(win, key);
        at = speaks(speech, *at, {start_of(texts[static_cast<std::size_t>(text)])});
        ASSERT_TRUE(at) << key << "\n" << all_spoken(speech);
        EXPECT_EQ(spoken(speech)[*at - 1].find("read only"), std::string::npos)
            << all_spoken(speech);
    }
    // Orca's say-all (plus of the keypad) reads from the text with the focus on to the page's
    // end, each text once and in order (it reads on as its speech server tells it each text
    // was said); and again from the title, once Up has taken the keyboard there. The texts of
    // the page opened before this one, whose objects this page's texts took over, lead nowhere
    // now.
    for (const std::size_t first : {std::size_t{1}, std::size_t{0}}) {
        if (first == 0) {
            keys(win, "Up");
            at = speaks(speech, *at, {start_of(texts[0])});
            ASSERT_TRUE(at) << all_spoken(speech);
        }
        const std::size_t from = *at;
        keys(win, "KP_Add");
        at = speaks(speech, from, {start_of(texts[first]), start_of(texts.back())});
        ASSERT_TRUE(at) << "say-all from " << first << "\n" << all_spoken(speech);
        // What it read of the page's texts (it says other things too: the keys pressed).
        const std::vector<std::string> read = spoken(speech);
        std::vector<std::string> heard;
        for (std::size_t i = from; i < read.size(); ++i) {
            if (std::find(texts.begin(), texts.end(), read[i]) != texts.end())
                heard.push_back(read[i]);
        }
        EXPECT_EQ(heard, std::vector<std::string>(
                             texts.begin() + static_cast<std::ptrdiff_t>(first), texts.end()))
            << "say-all from " << first << "\n"
            << all_spoken(speech);
    }
}

// Settings by keys and ear, Orca started first: Right along the tabs shows each tab's page,
// and a drop-down's list reads its rows as the arrows reach them, then the choice taken; then
// Engine & Model, whose status is heard as it changes. (The record holds its analysis, so no
// area shows the engine's message, which would be said as it comes.)
TEST_F(OrcaFirstE2e, OrcaReadsTheSettingsTabsAndADropDownsRows) {
    const OrcaFirst& desktop = *desktop_;
    const fs::path& speech = desktop.speech();
    const std::unique_ptr<Program> prog =
        start_on_record(dir_, desktop.bus(), {}, "info", "standin-analysed.sgf");
    std::string why;
    const std::string win = window_with_pointer_on_board(*prog, why);
    ASSERT_FALSE(win.empty()) << why;
    auto at = speaks(speech, 0, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);

    keys(win, "ctrl+comma");
    ASSERT_TRUE(log_has(speech, "window:activate [frame | Settings]", within_budget(60s)))
        << all_spoken(speech);

    // Tab reaches the first tab; Right goes along the tabs, each page shown as its tab is
    // reached; Tab passes the last tab without showing its page, and goes on to Display's
    // rows, the language first.
    struct Step {
        const char* key;
        const char* heard;
    };

    for (const Step& step :
         {Step{"Tab", "General"}, Step{"Right", "Analysis"}, Step{"Right", "Theme"},
          Step{"Right", "Display"}, Step{"Tab", "Shortcuts"}, Step{"Tab", "Language"},
          Step{"Tab", "Coordinates"}}) {
        keys(win, step.key);
        at = speaks(speech, *at, {step.heard});
        ASSERT_TRUE(at) << step.heard << "\n" << all_spoken(speech);
    }
    // Space opens the list at the row chosen, Down reads the next, Return takes it: the box
    // is heard with its new value.
    keys(win, "space");
    at = speaks(speech, *at, {"expanded", "Language default"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Down");
    at = speaks(speech, *at, {"Rows from the bottom (Q16)"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Return");
    at = speaks(speech, *at, {"Coordinates"});
    ASSERT_TRUE(at) << all_spoken(speech);
    EXPECT_NE(spoken(speech)[*at - 1].find("Rows from the bottom (Q16)"), std::string::npos)
        << all_spoken(speech);

    // Settings closed, Engine & Model by the Analysis menu's last row: My own KataGo takes the
    // program typed into its field as the field is left, and the Engine tab's status then says
    // what the engine still lacks, heard though the keyboard is on the field's Browse… button.
    keys(win, "Escape Escape");
    at = speaks(speech, *at, {"game.sgf — Moriv.AI frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "alt+a");
    at = speaks(speech, *at, {"Analysis menu"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Up");
    at = speaks(speech, *at, {"Engine & Model…"});
    ASSERT_TRUE(at) << all_spoken(speech);
    keys(win, "Return");
    at = speaks(speech, *at, {"Engine & Model frame"});
    ASSERT_TRUE(at) << all_spoken(speech);
    // (The record says which control each Tab reached; Orca, which may lag, says it after.)
    const auto in_field = [&]() {
        return wait_node_where(
                   dir_ / "access.json",
                   [](const nlohmann::json& n) {
                       return n.value("role", "") == "text_input" && n.value("focused", false) &&
                              n.value("name", "") == "My own KataGo";
                   },
                   2s, "\"focused\"")
            .has_value();
    };
    bool reached = false;
    for (int tab = 0; tab < 12 && !reached; ++tab) {
        const std::size_t from = spoken(speech).size();
        keys(win, "Tab");
        ASSERT_TRUE(speaks_other_than_keys(speech, from)) << "Tab " << tab << "\n"
                                                          << all_spoken(speech);
        reached = in_field();
    }
    ASSERT_TRUE(reached) << "Tab never reached My own KataGo's field\n" << all_spoken(speech);
    type_text(win, MORIV_STANDIN_PATH, 20);
    const std::size_t left = spoken(speech).size();
    keys(win, "Tab");
    ASSERT_TRUE(speaks(speech, left, {"The engine has no network file."})) << all_spoken(speech);
}

}  // namespace
