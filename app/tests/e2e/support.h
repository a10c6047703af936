#pragma once
// What the end-to-end tests share: the program under test on the virtual display, xdotool keys,
// screenshots read back, and a fixture with a fresh data folder per test.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <stb/stb_image.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/game/geometry.h"
#include "moriv/game/record.h"
#include "moriv/review/classes.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/parser.h"

#include "board/layers.h"
#include "board/view.h"
#include "board_style.h"
#include "e2e/nudge.h"
#include "feed/feed.h"
#include "support/hostile_files.h"

namespace moriv_e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How often a wait for a file of the program's (its log, its accessibility record) reads it
// again: a read of a few kilobytes, and a parse only when the text changed.
inline constexpr std::chrono::milliseconds FILE_POLL(20);
// How often a wait for what the display says (a window, its title) asks again: each look is an
// xdotool process of its own.
inline constexpr std::chrono::milliseconds DISPLAY_POLL(40);

inline std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The command lines the KataGo stand-in was started with, in order, as its transcript
// records them (each from "argv " on).
inline std::vector<std::string> standin_launches(const fs::path& transcript) {
    std::vector<std::string> out;
    std::istringstream lines(read_text(transcript));
    for (std::string line; std::getline(lines, line);) {
        if (const auto at = line.find("argv "); at != std::string::npos)
            out.push_back(line.substr(at));
    }
    return out;
}

// Whether the stand-in has been started `count` times within `tries` looks 100 ms apart.
inline bool standin_launched(const fs::path& transcript, std::size_t count, int tries) {
    for (int i = 0; i < tries; ++i) {
        if (standin_launches(transcript).size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

inline std::string sh(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buf[256];
    while (fgets(buf, sizeof buf, pipe) != nullptr)
        out += buf;
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// Whether a launch finds the welcome screen already answered in its data folder.
enum class Welcome {
    // A launch after the first: the data folder's settings choose an experience level.
    Answered,
    // The settings are left exactly as the test made them; without a level the program opens
    // on the welcome screen, where nothing but the zoom keys and the window's close work.
    AsTheTestLeftThem,
};

// Gives the settings file of the data folder named by "--data-dir" the experience level
// "advanced" (what the program shows without one) unless it names one: a missing file is
// written as {"ui": {"experience": "advanced"}}, and a test's own file that is a JSON object
// gets the member added. Anything else in its place (a damaged file, a pipe, a link, a
// device, a huge file) is left alone: the program meets it as the test made it.
inline void answer_welcome(const std::vector<std::string>& args) {
    const auto flag = std::find(args.begin(), args.end(), "--data-dir");
    if (flag == args.end() || std::next(flag) == args.end())
        return;
    const fs::path settings = fs::path(*std::next(flag)) / "settings.json";
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(settings, ec);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status) || fs::file_size(settings, ec) > (1U << 20) || ec)
            return;
        j = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
        if (!j.is_object())
            return;
    }
    if (!j.contains("ui"))
        j["ui"] = nlohmann::ordered_json::object();
    if (!j["ui"].is_object() || j["ui"].contains("experience"))
        return;
    j["ui"]["experience"] = "advanced";
    fs::create_directories(settings.parent_path(), ec);
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << j.dump(2) << "\n";
}

// The files in which the programs running under test count the frames they have finished
// (MORIV_TEST_FRAME_COUNT), by process id.
inline std::map<pid_t, fs::path>& frame_count_files() {
    static std::map<pid_t, fs::path> files;
    return files;
}

// Which process drew each window the test has addressed (the X server may give a window of a
// later program the id of an earlier one's, so a program's windows go when it ends).
inline std::map<std::string, pid_t>& window_owners() {
    static std::map<std::string, pid_t> owners;
    return owners;
}

// The log of each program running under test, by process id.
inline std::map<pid_t, fs::path>& program_logs() {
    static std::map<pid_t, fs::path> logs;
    return logs;
}

// The program running under test that writes each accessibility record (MORIV_ACCESS_DUMP), by
// the record's file.
inline std::map<std::string, pid_t>& dump_writers() {
    static std::map<std::string, pid_t> writers;
    return writers;
}

inline void forget_program(pid_t pid) {
    frame_count_files().erase(pid);
    program_logs().erase(pid);
    std::erase_if(window_owners(), [pid](const auto& owner) { return owner.second == pid; });
    std::erase_if(dump_writers(), [pid](const auto& writer) { return writer.second == pid; });
}

// Strings as exec takes them (the words of a command, an environment's entries), with the
// null-ended table of pointers to them. Made before the fork: in the child of a process with
// threads (a test's loopback server) nothing may allocate before exec, since a lock another
// thread held at the fork stays held there, and the sanitizers' allocator then waits for ever
// in the first malloc (a setenv after fork did, once: the program never started and its log
// stayed empty).
class ExecStrings {
public:
    explicit ExecStrings(std::vector<std::string> strings) : strings_(std::move(strings)) {
        for (auto& s : strings_)
            pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }

    ExecStrings(const ExecStrings&) = delete;
    ExecStrings& operator=(const ExecStrings&) = delete;

    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// The entries of a child process's environment: this process's own with some variables set
// and others taken away.
inline std::vector<std::string> child_environment(
    const std::vector<std::pair<std::string, std::string>>& set,
    const std::vector<std::string>& unset = {}) {
    const auto named = [](const std::string& entry, const std::string& name) {
        return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
               entry[name.size()] == '=';
    };
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
        entries.emplace_back(*e);
    for (const auto& name : unset)
        std::erase_if(entries, [&](const std::string& e) { return named(e, name); });
    for (const auto& variable : set) {
        std::erase_if(entries, [&](const std::string& e) { return named(e, variable.first); });
        entries.push_back(variable.first + "=" + variable.second);
    }
    return entries;
}

// The program running under test, with its standard output in a file. Unless told otherwise
// it starts as after the first launch (see answer_welcome).
class Program {
public:
    // `environment`: variables set for the program's process alone.
    Program(const std::vector<std::string>& args,
            const fs::path& log,
            const std::string& level = "info",
            Welcome welcome = Welcome::Answered,
            const std::string& program = MORIV_PROGRAM,
            const std::vector<std::pair<std::string, std::string>>& environment = {}) {
        if (welcome == Welcome::Answered)
            answer_welcome(args);
        // An earlier program of the same log may have left its count: it would read as frames
        // this one drew.
        const fs::path frames = fs::path(log.string() + ".frames");
        std::error_code ec;
        fs::remove(frames, ec);
        // Nor may an earlier program's accessibility record, in the file this one will write,
        // read as this one's: a wait for a node it held would end before this program drew.
        // While another program of the test runs the record may be its own, and stays.
        std::optional<std::string> dump;
        if (const char* inherited = std::getenv("MORIV_ACCESS_DUMP"))
            dump = inherited;
        for (const auto& [name, value] : environment) {
            if (name == "MORIV_ACCESS_DUMP")
                dump = value;
        }
        if (dump && !dump->empty() && frame_count_files().empty())
            fs::remove(*dump, ec);
        std::vector<std::pair<std::string, std::string>> variables = {
            {"ASAN_OPTIONS", "detect_leaks=0"},
            {"MORIV_TEST_FRAME_COUNT", frames.string()},
            {"SPDLOG_LEVEL", level},
            {"NO_COLOR", "1"}};
        variables.insert(variables.end(), environment.begin(), environment.end());
        ExecStrings env(child_environment(variables));
        std::vector<std::string> words = {program};
        words.insert(words.end(), args.begin(), args.end());
        ExecStrings argv(std::move(words));
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            execve(program.c_str(), argv.get(), env.get());
            _exit(127);
        }
        if (fd >= 0)
            ::close(fd);
        if (pid_ > 0) {
            frame_count_files()[pid_] = frames;
            program_logs()[pid_] = log;
            if (dump && !dump->empty())
                dump_writers()[*dump] = pid_;
        }
    }

    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (pid_ > 0)
            forget_program(pid_);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The exit status, or -1 when it is still running after the time given.
    int wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                forget_program(pid_);
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

// The program writing its accessibility record to `dump` (MORIV_ACCESS_DUMP) every frame.
class DumpingProgram : public Program {
public:
    DumpingProgram(const fs::path& dump, const std::vector<std::string>& args, const fs::path& log)
        : Program(args,
                  log,
                  "info",
                  Welcome::Answered,
                  MORIV_PROGRAM,
                  {{"MORIV_ACCESS_DUMP", dump.string()}}) {}
};

// With MORIV_E2E_SETTLE_LOG=<file> each settle adds a line to the file: the test, how the wait
// ended ("frames", "drawn", "next", "typed", "ended", "limit" or "pause"; "later" for the wait
// for a later frame's record, "asleep" where the record's writer slept settled), the
// milliseconds it took and the old pause, so that a run shows where the frames came later than
// the pause would have waited. A wait for the log, the record or the display that runs out
// adds "gave-up-<what>" with its limit in place of the pause: a test that goes on after one
// (a node it tolerates missing, a fallback) spends the whole limit there on every run.
inline void note_settle(const char* how,
                        std::chrono::steady_clock::time_point began,
                        std::chrono::milliseconds fallback) {
    static const char* const file = std::getenv("MORIV_E2E_SETTLE_LOG");
    if (file == nullptr)
        return;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    std::string test = "-";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    std::ofstream(file, std::ios::app)
        << test << ' ' << how << ' ' << took.count() << ' ' << fallback.count() << '\n';
}

// Waits for the log to hold a line, up to the limit. The limit only bounds a failure: the
// sanitized program's first frame alone has taken over 20 s on a loaded two-core machine.
inline bool log_has(const fs::path& log,
                    const std::string& text,
                    std::chrono::milliseconds limit = 60s) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(log).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(FILE_POLL);
    }
    note_settle("gave-up-log", began, limit);
    return false;
}

// The counts of a program's frame loop (MORIV_TEST_FRAME_COUNT): the frames that have begun to
// read the window's events, the frames finished, the frames that have read their events and
// gone on to lay out, and the last frame that reached the screen; whether input that came
// in waited, at the end of the last frame, for later frames; and whether the loop sleeps until
// an event with its layout settled.
struct FrameCounts {
    std::uint64_t started = 0;
    std::uint64_t finished = 0;
    std::uint64_t woken = 0;
    std::uint64_t shown = 0;
    bool waiting = false;
    bool settled = false;
};

// The counts as the program's file reads; none before its first write. Read until two reads
// agree: the program rewrites the file in place twice a frame.
inline std::optional<FrameCounts> frame_counts(const fs::path& count_file) {
    std::string last = "-";
    for (int i = 0; i < 5; ++i) {
        const std::string now = read_text(count_file);
        if (now == last)
            break;
        last = now;
    }
    FrameCounts counts;
    std::istringstream in(last);
    int waiting = 0;
    int settled = 0;
    if (!(in >> counts.started >> counts.finished >> counts.woken >> counts.shown >> waiting >>
          settled))
        return std::nullopt;
    counts.waiting = waiting != 0;
    counts.settled = settled != 0;
    return counts;
}

// Whether the process has ended (gone, or a zombie its parent has not waited for yet).
inline bool process_ended(pid_t pid) {
    const std::string stat = read_text("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z';
}

// The program's first visible window, once it shows one; none when the program ends first, or
// shows none in `limit`, which only bounds a program that never does (a sanitized program's
// first frame has taken over 20 s on a loaded two-core machine). A wait without a bound would
// hang the test until ctest kills it, with nothing said of why.
inline std::string window_of(pid_t pid, std::chrono::seconds limit = 180s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::string window = sh("xdotool search --onlyvisible --pid " + std::to_string(pid) +
                                " 2>/dev/null | head -1");
        if (!window.empty()) {
            window_owners()[window] = pid;
            return window;
        }
        if (process_ended(pid) || std::chrono::steady_clock::now() >= end) {
            std::cerr << "window_of: program " << pid
                      << (process_ended(pid) ? " ended" : " showed no window in time")
                      << " before it showed a window\n";
            if (const auto log = program_logs().find(pid); log != program_logs().end())
                std::cerr << "its log:\n" << read_text(log->second) << "\n";
            return {};
        }
        std::this_thread::sleep_for(DISPLAY_POLL);
    }
}

// The three-move 9×9 record the help and figure tests open the program on.
inline constexpr const char* SMALL_RECORD = "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])";

// The program started on a record written into the test's folder (records/a.sgf), with its
// log and accessibility dump beside it, once its first frame is drawn: `win` is its window,
// empty when the record could not be written or no window came.
struct ProgramOnRecord {
    ProgramOnRecord(const fs::path& dir, std::string_view text)
        : record(dir / "records" / "a.sgf"),
          log(dir / "out.log"),
          dump(dir / "access.json"),
          prog(dump, {"--data-dir", (dir / "data").string(), written(record, text)}, log),
          win(log_has(log, "first frame") ? window_of(prog.pid()) : std::string()) {}

    fs::path record;
    fs::path log;
    fs::path dump;
    DumpingProgram prog;
    std::string win;

private:
    static std::string written(const fs::path& file, std::string_view text) {
        EXPECT_TRUE(moriv::files::write_atomic(file, text)) << file;
        return file.string();
    }
};

// The program under test that drew the window, and the file it counts its frames in; none for
// a window of another process, or of a program that counts no frames.
inline std::optional<std::pair<pid_t, fs::path>> frame_count_of(const std::string& window) {
    auto& owners = window_owners();
    auto owner = owners.find(window);
    if (owner == owners.end()) {
        const std::string pid = sh("xdotool getwindowpid " + window + " 2>/dev/null");
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        owner = owners.emplace(window, static_cast<pid_t>(std::stol(pid))).first;
    }
    const auto file = frame_count_files().find(owner->second);
    if (file == frame_count_files().end())
        return std::nullopt;
    return *file;
}

// Whether the loop, by its counts, sleeps in its wait for events: the frame it has begun has not
// read them, and either its layout has settled or it has stood so since `since` for longer than
// reading the events takes (a paced frame, one after a frame not shown).
inline bool asleep(const FrameCounts& now, std::chrono::steady_clock::time_point since) {
    return now.started > now.woken &&
           (now.settled || std::chrono::steady_clock::now() - since > 20ms);
}

// Waits until `reached(counts now, counts when called)` holds for the window's program, noting
// the wait as `how`; the pause of `fallback` where that program keeps no count (or with
// MORIV_E2E_FIXED_PAUSES=1); a program that ends ends the wait.
// A program that has gone quiet runs a frame only at its idle beat (half a second), so one
// found asleep is nudged once for each frame it begins: the frames the wait counts come at
// once, or at the program's pace for frames no input asked for (a tenth of a second). A nudge
// is no input and changes nothing the test reads but how soon the frame runs; the condition is
// the caller's, unchanged.
// `limit` only bounds a program that stopped drawing, which a test then finds out by itself.
// Answers the counts that met the condition; none where the wait did not end on them.
template <typename Reached>
std::optional<FrameCounts> wait_counts(const std::string& window,
                                       std::chrono::milliseconds fallback,
                                       const char* how,
                                       Reached reached,
                                       std::chrono::seconds limit = 30s) {
    const auto began = std::chrono::steady_clock::now();
    static const bool fixed_pauses = std::getenv("MORIV_E2E_FIXED_PAUSES") != nullptr;
    const auto counted = fixed_pauses ? std::nullopt : frame_count_of(window);
    const std::optional<FrameCounts> start = counted ? frame_counts(counted->second) : std::nullopt;
    if (!start) {
        std::this_thread::sleep_for(fallback);
        note_settle("pause", began, fallback);
        return std::nullopt;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    std::uint64_t frame = start->started;
    auto frame_since = began;
    std::uint64_t nudged = 0;
    while (std::chrono::steady_clock::now() < end) {
        const auto now = frame_counts(counted->second);
        if (now && reached(*now, *start)) {
            note_settle(how, began, fallback);
            return now;
        }
        if (process_ended(counted->first)) {
            note_settle("ended", began, fallback);
            return std::nullopt;
        }
        if (now && now->started != frame) {
            frame = now->started;
            frame_since = std::chrono::steady_clock::now();
        }
        if (now && nudged != now->started && asleep(*now, frame_since)) {
            nudge(window);
            nudged = now->started;
        }
        std::this_thread::sleep_for(5ms);
    }
    note_settle("limit", began, fallback);
    std::cerr << how << ": window " << window << " finished no frame it waited for in "
              << limit.count() << " s\n";
    return std::nullopt;
}

// Whether the input sent before counts `at` were read has been taken, by the counts `now`:
// `frames` frames that began to read the window's events after `at` have finished (one reading
// them before may have missed the input). Input that had arrived by then is taken by the first
// of them, and a key's or a button's release that came with its press, held back a frame by
// the program, by the second. The first alone is enough when the loop then sleeps with its
// layout settled and nothing held back: a frame that took input, or a release held back for
// the next, keeps the loop from settling for the frames after it.
inline bool input_taken(const FrameCounts& now, const FrameCounts& at, int frames) {
    const auto first = at.started + 1;
    return now.finished >= at.started + static_cast<std::uint64_t>(frames) ||
           (now.finished >= first && now.settled && !now.waiting);
}

// Lets the program take what the test just sent to the window (see input_taken). The wait is
// for frames, not time, however slowly a loaded machine draws them. Where no count is kept (a
// program started some other way, one that has not reached its frame loop, the screensaver's
// loop) it is the pause of `fallback`; a program that ends ends the wait.
// MORIV_E2E_FIXED_PAUSES=1 in the test's environment takes the pauses everywhere, as the tests
// did before they counted frames: a run of each, side by side on one machine, compares them.
inline void settle(const std::string& window, int frames, std::chrono::milliseconds fallback) {
    wait_counts(window, fallback, "frames",
                [frames](const FrameCounts& now, const FrameCounts& at) {
                    return input_taken(now, at, frames);
                });
}

// Waits until what the program had laid out when called is on the screen: the frame at work
// then (the one that wrote the accessibility record just read, say) has been shown, or the one
// that took its place if it was thrown away to be laid out again. A program asleep in its wait
// for events has nothing pending and is not woken, so this costs at most the rest of a frame or
// two, where a settle after the program has gone quiet waits for its next wake-up (up to half
// a second a frame). Before a screenshot of what the dump showed.
inline void drawn(const std::string& window, std::chrono::milliseconds fallback) {
    wait_counts(window, fallback, "drawn", [](const FrameCounts& now, const FrameCounts& at) {
        return now.shown >= at.woken;
    });
}

// Waits for a whole frame that read its events after the call, and for its picture: what the
// program had been asked for or had posted for itself by then (a result it has just logged, a
// command the keys sent) has had a frame to show in. One frame, not a settle's count from the
// frame asleep at the call, so a program that has gone quiet costs one wake-up at most.
inline void next_frame(const std::string& window, std::chrono::milliseconds fallback) {
    wait_counts(window, fallback, "next", [](const FrameCounts& now, const FrameCounts& at) {
        return now.finished > at.woken && now.shown >= now.finished;
    });
}

// The frames that settle waits for after a key or a click: the one that takes the press and
// the one that takes a release held back.
inline constexpr int INPUT_FRAMES = 2;
// After the pointer moves or the window is resized: a frame that has seen it.
inline constexpr int POINTER_FRAMES = 1;

// Lets go of every key of a chord ("ctrl+q") on the display, whichever window has the keyboard.
// xdotool sends each event of `key --window` to the server as a real key (XTEST) while the
// window has the keyboard and as an event for the window alone otherwise, choosing anew for
// each: a chord that closes the window between its presses and its releases (Quit) has its
// releases refused with the window gone (or sent to the window alone after a press the
// server took), and its keys stay held on the display. The next program started there then
// sees Ctrl and Q held already: its Ctrl+Q brings no press of Q, and the held keys' repeats
// reach it on their own. A program slower to quit took the releases first.
inline void release_chord(const std::string& chord) {
    std::string names;
    std::istringstream in(chord);
    for (std::string part; std::getline(in, part, '+');)
        names += " " + part;
    sh("xdotool keyup" + names + " 2>/dev/null");
}

inline void keys(const std::string& window, const std::string& sequence) {
    // One key at a time, each taken in frames of its own, as a person types.
    std::istringstream in(sequence);
    std::string key;
    while (in >> key) {
        // The chord's keys are let go of on the display after it: the releases that went to the
        // window may not have reached the server (see release_chord). Letting go of a key that
        // is not held changes nothing.
        sh("xdotool key --window " + window + " " + key + " 2>/dev/null");
        release_chord(key);
        settle(window, INPUT_FRAMES, 150ms);
    }
}

// Where the running test's screenshot of that name lies: in a folder of the test's own, since
// end-to-end tests run at the same time, and two of them (or one helper that they share) may
// picture the screen under the same name.
inline fs::path screenshot_path(const std::string& name) {
    fs::path dir = MORIV_E2E_OUTPUT_DIR;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        dir /= std::string(test->test_suite_name()) + "." + test->name();
    return dir / (name + ".png");
}

// The moves of every node in tree order, with each node's child count.
inline std::string tree_shape(const std::string& record) {
    auto parsed = moriv::sgf::parser::parse(record);
    if (!parsed || parsed->collection.empty())
        return "unreadable";
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    if (!game)
        return "not a game";
    std::string out;
    for (auto key : game->all_nodes()) {
        const auto& node = game->entry(key);
        if (auto mv = node.move()) {
            out += moriv::game::color_letter(mv->color);
            if (auto p = mv->point())
                out += std::to_string(p->x) + "," + std::to_string(p->y);
        }
        out += "/" + std::to_string(node.children().size()) + " ";
    }
    return out;
}

// A screenshot as 8-bit RGB.
struct Screen {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    std::array<int, 3> at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

inline Screen load_screen(const fs::path& png) {
    Screen out;
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &out.width, &out.height, &channels, 3);
    if (data == nullptr)
        return out;
    out.rgb.assign(data, data + static_cast<std::size_t>(out.width) * out.height * 3);
    stbi_image_free(data);
    return out;
}

// Waits until what every program under test had laid out when called is on the screen (see
// `drawn`): a frame writes its accessibility record before it swaps, so a test that has just
// read a record could otherwise picture the frame before it. A program asleep in its wait has
// nothing left to show, and one that ends or stops drawing ends the wait.
inline void pictures_shown() {
    const auto end = std::chrono::steady_clock::now() + 30s;
    for (const auto& [pid, file] : frame_count_files()) {
        const auto at = frame_counts(file);
        while (at && std::chrono::steady_clock::now() < end && !process_ended(pid)) {
            const auto now = frame_counts(file);
            if (!now || now->shown >= at->woken)
                break;
            std::this_thread::sleep_for(5ms);
        }
    }
}

// Pictures the whole screen, once what the programs under test laid out is on it. `import`
// now and then leaves no picture or a cut one when the machine is busy (the server's answer
// comes late): it is asked again, and a test whose screen could not be pictured fails here,
// not later on pixels that were never read.
inline void screenshot(const std::string& name) {
    pictures_shown();
    const fs::path png = screenshot_path(name);
    fs::create_directories(png.parent_path());
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::error_code ec;
        fs::remove(png, ec);
        sh("import -window root '" + png.string() + "'");
        if (load_screen(png).width > 0)
            return;
    }
    ADD_FAILURE() << "no picture of the screen could be taken for " << png;
}

inline std::array<int, 3> rgb_of(ImU32 c) {
    return {static_cast<int>((c >> IM_COL32_R_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_G_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_B_SHIFT) & 0xFFU)};
}

inline bool near(const std::array<int, 3>& a, const std::array<int, 3>& b, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    }
    return true;
}

// How many pixels (of every second row and column) differ between two screenshots over the
// `width` × `height` points of a help figure that end 8 above its play strip's Pause button;
// -1 when the two differ in size.
inline int figure_pixels_changed(const std::string& before_shot,
                                 const std::string& after_shot,
                                 const nlohmann::json& pause,
                                 int height = 220,
                                 int width = 500) {
    const Screen before = load_screen(screenshot_path(before_shot));
    const Screen after = load_screen(screenshot_path(after_shot));
    if (before.width != after.width || before.height != after.height)
        return -1;
    const auto& b = pause["bounds"];
    const int x0 = static_cast<int>(b[0].get<float>());
    const int y1 = static_cast<int>(b[1].get<float>()) - 8;
    int changed = 0;
    for (int y = std::max(0, y1 - height); y < y1 && y < after.height; y += 2)
        for (int x = x0; x < x0 + width && x < after.width; x += 2)
            changed += !near(before.at(x, y), after.at(x, y), 8);
    return changed;
}

inline std::string text_of(const std::array<int, 3>& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
           ")";
}

// The board's rectangle on the screen: the bounding box of the pixels in the board's colour.
inline std::optional<moriv::game::Rect> board_on_screen(const Screen& screen, ImU32 board) {
    const auto want = rgb_of(board);
    int min_x = screen.width, min_y = screen.height, max_x = -1, max_y = -1;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (!near(screen.at(x, y), want, 2))
                continue;
            min_x = std::min(min_x, x);
            min_y = std::min(min_y, y);
            max_x = std::max(max_x, x);
            max_y = std::max(max_y, y);
        }
    }
    if (max_x < 0)
        return std::nullopt;
    return moriv::game::Rect{static_cast<float>(min_x), static_cast<float>(min_y),
                             static_cast<float>(max_x + 1), static_cast<float>(max_y + 1)};
}

// The commonest colour in a ring around a point, between the inner and outer radius: the
// marker's fill, clear of the figures written in its middle and of the antialiased rim.
inline std::array<int, 3> ring_colour(const Screen& screen,
                                      moriv::game::Vec2 centre,
                                      float inner,
                                      float outer) {
    std::map<std::array<int, 3>, int> counts;
    const int x0 = static_cast<int>(std::floor(centre.x - outer));
    const int y0 = static_cast<int>(std::floor(centre.y - outer));
    const int x1 = static_cast<int>(std::ceil(centre.x + outer));
    const int y1 = static_cast<int>(std::ceil(centre.y + outer));
    for (int y = std::max(y0, 0); y <= std::min(y1, screen.height - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, screen.width - 1); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5F - centre.x,
                                       static_cast<float>(y) + 0.5F - centre.y);
            if (d >= inner && d <= outer)
                ++counts[screen.at(x, y)];
        }
    }
    std::array<int, 3> best{-1, -1, -1};
    int most = 0;
    for (const auto& [c, n] : counts) {
        if (n > most) {
            most = n;
            best = c;
        }
    }
    return best;
}

// A session bus of the test's own; the services installed on the machine (the desktop portal,
// the accessibility bus) are activated on it on demand.
class SessionBus {
public:
    SessionBus() {
        const std::string out =
            sh("dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 "
               "2>/dev/null");
        std::istringstream lines(out);
        std::getline(lines, address_);
        std::string pid;
        std::getline(lines, pid);
        pid_ = pid.empty() ? -1 : std::stoi(pid);
    }

    ~SessionBus() {
        if (pid_ > 0)
            kill(pid_, SIGTERM);
    }

    const std::string& address() const { return address_; }

private:
    std::string address_;
    pid_t pid_ = -1;
};

class WindowE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        dir_ = fs::temp_directory_path() /
               ("moriv-e2e-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        remove_tree(dir_);
        fs::create_directories(dir_ / "records");
    }

    void TearDown() override { remove_tree(dir_); }

    // Removes a test's folder whole. A helper of the program's (a keyring daemon, a child
    // being ended) may still be removing its own files in it meanwhile, and a file gone between
    // the listing and its removal fails that pass: the next pass lists again.
    static void remove_tree(const fs::path& dir) {
        for (int pass = 0; pass < 10; ++pass) {
            std::error_code ec;
            fs::remove_all(dir, ec);
            if (!ec || !fs::exists(dir, ec))
                return;
        }
        ADD_FAILURE() << "could not remove " << dir;
    }

    fs::path dir_;
};

// Whether a node of the dump is on the screen where it says: a window that sizes itself is
// only measured in its first frame (its nodes "hidden") and placed, perhaps elsewhere, in the
// next, so a click read from a hidden node could land on another row.
inline bool shown(const nlohmann::json& node) {
    return !node.value("hidden", false);
}

// The accessibility dump as last read, parsed; discarded while it is missing or half written.
// The tests read it every 100 ms or so while the program writes it only when a frame changed
// something, so the text read is parsed only when it differs from the text read last (a
// sanitized parse of a full frame costs tens of milliseconds). The answer is the caller's to
// keep: a later read never changes it.
//
// With `needle`, a dump whose text lacks it is not parsed at all and the answer is null: a
// wait for a node by its name reads the dump many times before the node comes, and the
// program writes every text as JSON escapes it, character by character, so the escaped
// name (or part of a name) stands in the text of any dump that holds it.
inline std::shared_ptr<const nlohmann::json> parsed_dump(const fs::path& dump,
                                                         const std::string& needle = {}) {
    struct Last {
        fs::path path;
        std::string text;
        std::shared_ptr<const nlohmann::json> json;
    };

    static thread_local Last last;
    std::string text = read_text(dump);
    if (!needle.empty() && text.find(needle) == std::string::npos)
        return nullptr;
    if (!last.json || text != last.text || dump != last.path) {
        last.json =
            std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
        last.text = std::move(text);
        last.path = dump;
    }
    return last.json;
}

// The nodes of the accessibility dump the program last wrote that are on the screen; none
// while it is missing or half written.
inline nlohmann::json dump_nodes(const fs::path& dump) {
    const auto dumped = parsed_dump(dump);
    const nlohmann::json& j = *dumped;
    if (!j.is_object() || !j.contains("nodes") || !j["nodes"].is_array())
        return nlohmann::json::array();
    nlohmann::json out = nlohmann::json::array();
    for (const auto& n : j["nodes"]) {
        if (shown(n))
            out.push_back(n);
    }
    return out;
}

// `text` as the dump writes it inside a JSON string (see parsed_dump's `needle`).
inline std::string escaped_in_dump(const std::string& text) {
    std::string quoted;
    moriv::text::append_json_string(quoted, text);
    return quoted.substr(1, quoted.size() - 2);
}

// `needle`: text that any dump holding such a node has (see parsed_dump), or empty.
template <typename Pick>
std::optional<nlohmann::json> wait_node_where(const fs::path& dump,
                                              Pick pick,
                                              std::chrono::milliseconds limit,
                                              const std::string& needle = {}) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (const auto dumped = parsed_dump(dump, needle)) {
            const nlohmann::json& j = *dumped;
            if (j.is_object() && j.contains("nodes") && j["nodes"].is_array()) {
                for (const auto& n : j["nodes"]) {
                    if (shown(n) && pick(n))
                        return n;
                }
            }
        }
        std::this_thread::sleep_for(FILE_POLL);
    }
    note_settle("gave-up-node", began, limit);
    return std::nullopt;
}

// A node of the dump by its role and name, once the dump holds one.
inline std::optional<nlohmann::json> dump_node(const fs::path& dump,
                                               const std::string& role,
                                               const std::string& name,
                                               std::chrono::milliseconds limit = 20s) {
    return wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == role && n.value("name", "") == name;
        },
        limit, "\"" + escaped_in_dump(name) + "\"");
}

// The first node with this role whose name (or, with `by_value`, value) holds `text`, once the
// dump holds one.
inline std::optional<nlohmann::json> find_node(const fs::path& dump,
                                               const std::string& role,
                                               const std::string& text,
                                               bool by_value = false,
                                               std::chrono::milliseconds limit = 20s) {
    return wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            const std::string field = n.value(by_value ? "value" : "name", "");
            return n.value("role", "") == role && field.find(text) != std::string::npos;
        },
        limit, escaped_in_dump(text));
}

// Waits until the text field of this name has the keys: a field that its window gives them by
// itself takes them a frame or so after it shows, and what is typed before goes nowhere.
inline bool field_focused(const fs::path& dump,
                          const std::string& name,
                          std::chrono::milliseconds limit = 20s) {
    return wait_node_where(
               dump,
               [&](const nlohmann::json& n) {
                   return n.value("role", "") == "text_input" && n.value("name", "") == name &&
                          n.value("focused", false);
               },
               limit, "\"" + escaped_in_dump(name) + "\"")
        .has_value();
}

// Waits until the dump's node reads `value`.
inline bool dump_shows(const fs::path& dump,
                       const std::string& role,
                       const std::string& name,
                       const std::string& value,
                       std::chrono::milliseconds limit = 15s) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (auto n = dump_node(dump, role, name, 1s); n && n->value("value", "") == value)
            return true;
        std::this_thread::sleep_for(FILE_POLL);
    }
    note_settle("gave-up-shows", began, limit);
    return false;
}

// The frame counts of the program that writes the accessibility record `dump`; none where it
// keeps no count (or with MORIV_E2E_FIXED_PAUSES=1).
inline std::optional<FrameCounts> dump_frames(const fs::path& dump) {
    static const bool fixed_pauses = std::getenv("MORIV_E2E_FIXED_PAUSES") != nullptr;
    const auto writer = dump_writers().find(dump.string());
    if (fixed_pauses || writer == dump_writers().end())
        return std::nullopt;
    const auto file = frame_count_files().find(writer->second);
    return file == frame_count_files().end() ? std::nullopt : frame_counts(file->second);
}

// Waits, after a read of the record `dump` (its writer's counts `at` read just after it), until
// the next read finds the record of another frame, or the one the loop has settled on: a frame
// has finished since (a record is written before its frame counts as finished), however slowly
// a loaded machine draws them, or the loop sleeps with its layout settled, when the record in
// place is the one its next frame would write again. A node that seemed to stand still in two
// reads of one frame may still be moved by the next. Only the pause of `pause` where the
// writer keeps no count; a writer that ends or stops drawing ends the wait.
inline void later_record(const fs::path& dump,
                         const std::optional<FrameCounts>& at,
                         std::chrono::milliseconds pause) {
    const auto began = std::chrono::steady_clock::now();
    const auto writer = dump_writers().find(dump.string());
    if (!at || writer == dump_writers().end()) {
        std::this_thread::sleep_for(pause);
        return;
    }
    const pid_t pid = writer->second;
    const auto end = began + 30s;
    while (std::chrono::steady_clock::now() < end && !process_ended(pid)) {
        const auto now = dump_frames(dump);
        if (now && now->settled) {
            note_settle("asleep", began, pause);
            return;
        }
        if (!now || now->finished > at->finished)
            break;
        std::this_thread::sleep_for(5ms);
    }
    note_settle("later", began, pause);
}

// The node `find` answers once it stands still: it has its place, and the same place in two
// answers a few frames apart. Nodes of a window that is still being measured are left out (see
// `shown`), but a window may still be moved by the program in its first frames (a list
// scrolled to its row), and a click read before that lands elsewhere.
// `dump`, when given, is the record `find` reads: the two answers are then of two frames.
template <typename Find>
std::optional<nlohmann::json> steady_node(Find find,
                                          std::chrono::milliseconds limit = 20s,
                                          const fs::path* dump = nullptr) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    std::optional<nlohmann::json> last;
    while (std::chrono::steady_clock::now() < end) {
        auto now = find();
        const auto at = dump ? dump_frames(*dump) : std::nullopt;
        if (now && now->contains("bounds")) {
            if (last && (*last)["bounds"] == (*now)["bounds"])
                return now;
            last = now;
        }
        if (dump)
            later_record(*dump, at, 150ms);
        else
            std::this_thread::sleep_for(150ms);
    }
    note_settle("gave-up-steady", began, limit);
    return std::nullopt;
}

// Whether no window of this name is in the dump within the time given.
inline bool window_gone(const fs::path& dump,
                        const std::string& name,
                        std::chrono::milliseconds limit = 10s) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    while (std::chrono::steady_clock::now() < end) {
        bool seen = false;
        for (const auto& n : dump_nodes(dump))
            seen = seen || (n.value("role", "") == "window" && n.value("name", "") == name);
        if (!seen)
            return true;
        std::this_thread::sleep_for(FILE_POLL);
    }
    note_settle("gave-up-gone", began, limit);
    return false;
}

// A node of the dump by its role and name, once it stands still (see steady_node).
inline std::optional<nlohmann::json> dump_steady(const fs::path& dump,
                                                 const std::string& role,
                                                 const std::string& name,
                                                 std::chrono::milliseconds limit = 20s) {
    return steady_node([&] { return dump_node(dump, role, name, 1s); }, limit, &dump);
}

// A node of the dump as a test reads and clicks it: its rectangle in the window, its value and
// the states it reports; `found` false when there was none.
struct Widget {
    float x = 0, y = 0, width = 0, height = 0;
    std::string value;
    std::optional<bool> selected;
    std::optional<bool> toggled;
    bool found = false;

    float cx() const { return x + width / 2; }

    float cy() const { return y + height / 2; }
};

// Which node of a role and name counts: one under the node named `parent_name` (none: any),
// and with `shown_only`, one that is on the screen (see `shown`).
struct WidgetQuery {
    std::string parent_name;
    bool shown_only = false;
};

// The first node of the role and name with a rectangle in the last frame dumped.
inline Widget widget_in(const fs::path& dump,
                        const std::string& role,
                        const std::string& name,
                        const WidgetQuery& query = {}) {
    const auto dumped = parsed_dump(dump);
    const nlohmann::json& j = *dumped;
    if (j.is_discarded() || !j.contains("nodes"))
        return {};
    std::uint64_t parent = 0;
    if (!query.parent_name.empty()) {
        for (const auto& n : j["nodes"]) {
            if (n.value("name", "") == query.parent_name)
                parent = n.value("id", std::uint64_t{0});
        }
        if (parent == 0)
            return {};
    }
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") != role || n.value("name", "") != name || !n.contains("bounds") ||
            (query.shown_only && !shown(n)))
            continue;
        if (parent != 0 && n.value("parent", std::uint64_t{0}) != parent)
            continue;
        const auto& b = n["bounds"];
        Widget w;
        w.x = b[0].get<float>();
        w.y = b[1].get<float>();
        w.width = b[2].get<float>();
        w.height = b[3].get<float>();
        w.value = n.value("value", "");
        w.found = true;
        if (n.contains("selected"))
            w.selected = n["selected"].get<bool>();
        if (n.contains("toggled"))
            w.toggled = n["toggled"].get<bool>();
        return w;
    }
    return {};
}

// Waits until the node is there and `ready` holds for it (read every FILE_POLL); answers the node
// last read, `found` false unless `ready` held for it.
template <typename Ready>
Widget wait_until(const fs::path& dump,
                  const std::string& role,
                  const std::string& name,
                  Ready ready,
                  const WidgetQuery& query = {}) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + 20s;
    Widget w;
    while (std::chrono::steady_clock::now() < end) {
        w = widget_in(dump, role, name, query);
        if (w.found && ready(w))
            return w;
        std::this_thread::sleep_for(FILE_POLL);
    }
    note_settle("gave-up-widget", began, 20s);
    w.found = false;
    return w;
}

inline Widget wait_for(const fs::path& dump,
                       const std::string& role,
                       const std::string& name,
                       const WidgetQuery& query = {}) {
    return wait_until(
        dump, role, name, [](const Widget&) { return true; }, query);
}

// Waits until the node stands in the same place in two dumps a frame or more apart: a menu is
// placed once it knows its size (one too long for the room below the pointer is moved up), and
// a row read before that sends the click to another row.
inline Widget wait_steady(const fs::path& dump,
                          const std::string& role,
                          const std::string& name,
                          const WidgetQuery& query = {}) {
    Widget last = wait_for(dump, role, name, query);
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (last.found && std::chrono::steady_clock::now() < end) {
        later_record(dump, dump_frames(dump), 150ms);
        Widget now = widget_in(dump, role, name, query);
        if (now.found && now.x == last.x && now.y == last.y)
            return now;
        last = now.found ? now : wait_for(dump, role, name, query);
    }
    return last;
}

// Runs the program once on `record` with the data folder `dir`/data, gives its window the size
// asked for and quits it, so that the settings file is there to edit (a changed window size is
// a changed setting); its log is `dir`/first.log.
inline ::testing::AssertionResult settings_written_at_size(const fs::path& dir,
                                                           const fs::path& record,
                                                           int width,
                                                           int height) {
    const fs::path log = dir / "first.log";
    Program first({"--data-dir", (dir / "data").string(), record.string()}, log);
    const std::string win = window_of(first.pid());
    if (win.empty())
        return ::testing::AssertionFailure() << "no window";
    if (!log_has(log, "first frame"))
        return ::testing::AssertionFailure() << "no first frame\n" << read_text(log);
    sh("xdotool windowsize " + win + " " + std::to_string(width) + " " + std::to_string(height));
    settle(win, POINTER_FRAMES, 800ms);
    keys(win, "ctrl+q");
    if (const int status = first.wait(20s); status != 0)
        return ::testing::AssertionFailure() << "exit status " << status << "\n" << read_text(log);
    return ::testing::AssertionSuccess();
}

// The geometry of the board a node of the dump shows: its bounds start at the top-left point's
// centre and span the grid of `columns` × `rows` points, drawn mirrored and turned as given.
inline moriv::game::BoardGeometry dumped_board_geometry(const nlohmann::json& board,
                                                        std::uint8_t columns,
                                                        std::uint8_t rows,
                                                        bool mirrored = false,
                                                        std::uint8_t turns = 0) {
    const auto& b = board["bounds"];
    moriv::game::BoardGeometry g;
    g.columns = columns;
    g.rows = rows;
    g.mirrored = mirrored;
    g.turns = turns;
    g.origin = {b[0].get<float>(), b[1].get<float>()};
    g.cell = b[2].get<float>() / static_cast<float>(columns - 1);
    return g;
}

// A fresh data folder, the test data's branches.sgf to open, and the accessibility record the
// program dumps (MORIV_ACCESS_DUMP) while the test lives.
class BranchesE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "branches.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record_);
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
    }

    void TearDown() override {
        unsetenv("MORIV_ACCESS_DUMP");
        WindowE2e::TearDown();
    }

    // The program on the record with the dump started afresh, its log in `log_name` (log_).
    std::unique_ptr<Program> start(const std::string& log_name) {
        fs::remove(dump_);
        log_ = dir_ / log_name;
        return std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            log_);
    }

    // The "ui" part of the settings file; null while the file does not read.
    nlohmann::json stored_ui() const {
        const auto j =
            nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j["ui"];
    }

    fs::path record_;
    fs::path dump_;
    fs::path log_;
};

// The window's title as the window manager has it.
inline std::string window_name(const std::string& window) {
    return sh("xdotool getwindowname " + window);
}

// The window's title once it reads `name` (the program names its window when the record it
// opens has loaded, which may be after its first frame), or the last title read by the limit.
inline std::string wait_window_name(const std::string& window,
                                    const std::string& name,
                                    std::chrono::milliseconds limit = 10s) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + limit;
    std::string now = window_name(window);
    while (now != name && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(DISPLAY_POLL);
        now = window_name(window);
    }
    if (now != name)
        note_settle("gave-up-title", began, limit);
    return now;
}

// Whether the window's title comes to hold `text` within 20 seconds.
inline bool title_shows(const std::string& window, const std::string& text) {
    const auto began = std::chrono::steady_clock::now();
    const auto end = began + 20s;
    while (std::chrono::steady_clock::now() < end) {
        if (window_name(window).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(DISPLAY_POLL);
    }
    note_settle("gave-up-title", began, 20s);
    return false;
}

// Puts the text on the clipboard. xclip serves it from the background until another client
// takes the clipboard over (the program's own copy does) or it has answered a few requests.
inline void set_clipboard(const fs::path& dir, const std::string& text) {
    const fs::path file = dir / "clip.txt";
    std::ofstream(file, std::ios::binary) << text;
    sh("xclip -selection clipboard -i -loops 4 " + file.string() + " >/dev/null 2>&1");
}

// The main window's title while it shows the record unchanged, as it is named once the record
// has loaded.
inline std::string title_of(const fs::path& record) {
    return record.filename().string() + " — Moriv.AI";
}

// Moves the pointer to a point of the window (window coordinates).
inline void move_pointer(const std::string& window, int x, int y) {
    sh("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
}

// Moves the pointer to a point of the window and clicks `button` there, once the program has
// seen the pointer arrive; returns when its frames have taken the click (see settle).
inline void click_at(const std::string& window, int x, int y, int button = 1) {
    move_pointer(window, x, y);
    settle(window, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + window + " " + std::to_string(button));
    settle(window, INPUT_FRAMES, 300ms);
}

// Waits until the program has taken every key sent to the window before the call: a frame has
// ended with no input waiting for a later one, and a frame after it, which the last keys
// reached, has ended too. Each key of a text typed quickly takes a frame of its own (a press
// and its release never share one), so on a loaded machine drawing a few frames a second a
// long path takes many seconds after xdotool is done with it; this waits for those frames,
// not for a time. A loop that sleeps settled by then has run its frame after the last key.
inline void typed(const std::string& window, std::chrono::milliseconds fallback) {
    const auto done = wait_counts(
        window, fallback, "typed",
        [](const FrameCounts& now, const FrameCounts& at) {
            return input_taken(now, at, INPUT_FRAMES) && !now.waiting;
        },
        180s);
    if (!done || !done->settled)
        settle(window, 1, fallback);
}

// Types a text into the window, `delay_ms` between the keys, as a person types, and waits
// until the program has taken it all (see typed).
inline void type_text(const std::string& window, const std::string& text, int delay_ms) {
    sh("xdotool type --delay " + std::to_string(delay_ms) + " --window " + window + " '" + text +
       "'");
    typed(window, 300ms);
}

// Clicks the middle of a node of the dump (its bounds are the window's) and lets the program's
// frames take the click (see settle).
inline void click_node(const std::string& window, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    const int x = static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2);
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
    move_pointer(window, x, y);
    settle(window, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + window + " 1");
    settle(window, INPUT_FRAMES, 400ms);
}

// Keeps an environment variable away from the programs started while it lives.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            saved_ = v;
            unsetenv(name);
        }
    }

    ~WithoutVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Sets an environment variable for the programs started while it lives.
class WithVariable {
public:
    WithVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* v = std::getenv(name))
            saved_ = v;
        setenv(name, value.c_str(), 1);
    }

    ~WithVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

    WithVariable(const WithVariable&) = delete;
    WithVariable& operator=(const WithVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// How many times the text occurs in the log.
inline std::size_t log_count(const fs::path& log, const std::string& text) {
    const std::string all = read_text(log);
    std::size_t n = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
        ++n;
    return n;
}

// Waits until the log has shown no new analysis for a while (the search is at its limit).
inline void wait_for_quiet_analysis(const fs::path& log) {
    std::size_t seen = log_count(log, "current node analysis updated");
    auto quiet_since = std::chrono::steady_clock::now();
    const auto end = quiet_since + 30s;
    while (std::chrono::steady_clock::now() < end &&
           std::chrono::steady_clock::now() - quiet_since < 1500ms) {
        std::this_thread::sleep_for(100ms);
        const std::size_t now = log_count(log, "current node analysis updated");
        if (now != seen) {
            seen = now;
            quiet_since = std::chrono::steady_clock::now();
        }
    }
}

// A launch of the program from another folder, waited for (a second copy hands its record over
// and ends); its exit status, -1 when it did not end in time.
inline int launch_and_wait(const fs::path& cwd, const std::vector<std::string>& args) {
    std::string command = "cd '" + cwd.string() + "' && ASAN_OPTIONS=detect_leaks=0 timeout 20 " +
                          std::string(MORIV_PROGRAM);
    for (const auto& a : args)
        command += " '" + a + "'";
    command += " >/dev/null 2>&1; echo $?";
    const std::string out = sh(command);
    return out.empty() ? -1 : std::stoi(out);
}

// The queries the stand-in engine's transcript shows it received, in order.
inline std::vector<nlohmann::json> transcript_queries(const fs::path& transcript) {
    std::vector<nlohmann::json> out;
    std::istringstream lines(read_text(transcript));
    std::string line;
    while (std::getline(lines, line)) {
        const auto at = line.find(" stdin ");
        if (at == std::string::npos)
            continue;
        auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
        if (j.is_object() && j.contains("moves") && j.contains("maxVisits"))
            out.push_back(std::move(j));
    }
    return out;
}

// Across the help window, the share of its search field's width where nothing of the page
// stands: halfway between the right edge of the rightmost of its nodes and the window's own
// right edge. None while the dump does not show the window.
inline std::optional<float> help_margin_across(const fs::path& dump, const nlohmann::json& field) {
    const nlohmann::json nodes = dump_nodes(dump);
    std::optional<std::uint64_t> window;
    std::optional<float> edge;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "window" && n.value("name", "") == "Moriv.AI Help")
            window = n.value("id", std::uint64_t{0});
        if (n.value("name", "") == "Resize window right edge" &&
            n.value("value", "") == "Moriv.AI Help" && n.contains("bounds"))
            edge = n["bounds"][0].get<float>();
    }
    if (!window || !edge)
        return std::nullopt;
    // The nodes under the window: each node's parent comes before it in the dump.
    std::set<std::uint64_t> inside{*window};
    float right = 0;
    for (const auto& n : nodes) {
        if (!inside.contains(n.value("parent", std::uint64_t{0})))
            continue;
        inside.insert(n.value("id", std::uint64_t{0}));
        if (n.contains("bounds") &&
            n.value("id", std::uint64_t{0}) != field.value("id", std::uint64_t{0}))
            right = std::max(right, n["bounds"][0].get<float>() + n["bounds"][2].get<float>());
    }
    // A page as wide as its window leaves no margin.
    if (right > *edge - 8)
        return std::nullopt;
    const auto& fb = field["bounds"];
    return ((right + *edge) / 2 - fb[0].get<float>()) / fb[2].get<float>();
}

// The first node the test picks, once it lies inside the help window's page, scrolled to with
// the wheel as a reader would; `across` is where the wheel turns, as a share of the window's
// width (the page by default, the contents at its left); `turns` bounds the wheel's turns of
// five notches. A turn that leaves the node where it was went to something of the page under
// the pointer that scrolls on its own (a figure's table): the wheel then turns at the page's
// margin beside the content, where nothing but the page takes it.
inline std::optional<nlohmann::json> node_in_view(
    const std::string& win,
    const fs::path& dump,
    const std::function<bool(const nlohmann::json&)>& pick,
    float across = 0.7F,
    int turns = 12) {
    // The window's frame: the search field spans its width, the bottom edge's grip ends it.
    const auto field = dump_steady(dump, "text_input", "Search the help", 5s);
    const auto edge = wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("name", "") == "Resize window bottom edge" &&
                   n.value("value", "") == "Moriv.AI Help";
        },
        5s);
    if (!field || !edge)
        return std::nullopt;
    const auto& fb = (*field)["bounds"];
    const float bottom = (*edge)["bounds"][1].get<float>();
    const float middle = ((*field)["bounds"][1].get<float>() + bottom) / 2;
    std::optional<nlohmann::json> before;
    for (int turn = 0; turn < turns; ++turn) {
        // The page lays out only the blocks near its view: a node further down shows up once
        // the wheel has brought it close.
        const auto wait = turn == 0 ? 5s : 1s;
        auto found = wait_node_where(dump, pick, wait)
                         ? steady_node([&] { return wait_node_where(dump, pick, 5s); }, 10s, &dump)
                         : std::nullopt;
        if (found) {
            const auto& b = (*found)["bounds"];
            if (b[1].get<float>() + b[3].get<float>() < bottom - 8)
                return found;
            if (before && (*before)["bounds"] == b)
                across = help_margin_across(dump, *field).value_or(across);
        }
        before = found;
        move_pointer(win, static_cast<int>(fb[0].get<float>() + fb[2].get<float>() * across),
                     static_cast<int>(middle));
        settle(win, POINTER_FRAMES, 200ms);
        sh("xdotool click --repeat 5 --delay 40 --window " + win + " 5");
        settle(win, INPUT_FRAMES, 300ms);
    }
    return std::nullopt;
}

// Opens the help with F1, types the query into its search and opens the hit named `entry`;
// false when the help, its search field or the hit did not show. With `open` false the help is
// open already: the query takes the place of the one its search holds.
inline bool open_help_by_search(const std::string& win,
                                const fs::path& dump,
                                const std::string& query,
                                const std::string& entry,
                                bool open = true) {
    if (open)
        keys(win, "F1");
    if (!dump_node(dump, "window", "Moriv.AI Help"))
        return false;
    const auto field = dump_steady(dump, "text_input", "Search the help");
    if (!field)
        return false;
    click_node(win, *field);
    if (!open)
        keys(win, "ctrl+a");
    type_text(win, query, 30);
    if (!dump_steady(dump, "list_item", entry))
        return false;
    keys(win, "Return");
    return true;
}

}  // namespace moriv_e2e
