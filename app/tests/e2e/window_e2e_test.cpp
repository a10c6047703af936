// The real program on a virtual display: open a record, step with the keyboard, save with
// the save shortcut, close the window. Driven with xdotool; screenshots land in the build
// folder for a person to look at.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string sh(const std::string& command) {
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

// The program running under test, with its standard output in a file.
class Program {
public:
    Program(const std::vector<std::string>& args,
            const fs::path& log,
            const std::string& level = "info") {
        pid_ = fork();
        if (pid_ == 0) {
            int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(fd, 2);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            setenv("SPDLOG_LEVEL", level.c_str(), 1);
            setenv("NO_COLOR", "1", 1);
            std::vector<char*> argv;
            std::string program = MORIV_PROGRAM;
            argv.push_back(program.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }

    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The exit status, or -1 when it is still running after the time given.
    int wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

// Waits for the log to hold a line, up to the limit.
bool log_has(const fs::path& log, const std::string& text, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(log).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::string window_of(pid_t pid) {
    return sh("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) +
              " 2>/dev/null | head -1");
}

void keys(const std::string& window, const std::string& sequence) {
    // One key at a time with a pause, as a person types.
    std::istringstream in(sequence);
    std::string key;
    while (in >> key) {
        sh("xdotool key --window " + window + " " + key);
        std::this_thread::sleep_for(150ms);
    }
}

void screenshot(const std::string& name) {
    fs::create_directories(MORIV_E2E_OUTPUT_DIR);
    sh(std::string("import -window root ") + MORIV_E2E_OUTPUT_DIR + "/" + name + ".png");
}

// The moves of every node in tree order, with each node's child count.
std::string tree_shape(const std::string& record) {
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

class WindowE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        dir_ = fs::temp_directory_path() /
               ("moriv-e2e-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "records");
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(WindowE2e, OpensStepsSavesAndCloses) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const std::string original = read_text(record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(sh("xdotool getwindowname " + win), "branches.sgf — Moriv.AI");

    keys(win, "Home Right Right Right");
    std::this_thread::sleep_for(500ms);
    screenshot("three_moves");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string()));
    // A changed window size is a changed setting, written at exit.
    sh("xdotool windowsize " + win + " 900 700");
    std::this_thread::sleep_for(800ms);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    EXPECT_EQ(tree_shape(read_text(record)), tree_shape(original));
    EXPECT_NE(tree_shape(original).find("W7,16/0"), std::string::npos) << tree_shape(original);
    const std::string settings = read_text(dir_ / "data" / "settings.json");
    EXPECT_EQ(settings.substr(0, 15), "{\n  \"engine\": {");
    EXPECT_EQ(settings.back(), '\n');
    EXPECT_NE(settings.find("\"window_width\": 900.0"), std::string::npos) << settings;
}

// How many times the text occurs in the log.
std::size_t log_count(const fs::path& log, const std::string& text) {
    const std::string all = read_text(log);
    std::size_t n = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
        ++n;
    return n;
}

TEST_F(WindowE2e, TheConfiguredEngineAnalysesEachStepAndEndsWithTheWindow) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    const fs::path transcript = dir_ / "transcript.txt";
    {
        std::ofstream(dir_ / "data" / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 30, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\", \"standinTranscript\": \"" << transcript.string()
            << "\"}}, \"analysis\": {\"analyze_on_load\": false}}\n";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    screenshot("engine_analysis");
    const std::size_t before = log_count(log, "current node analysis updated");
    keys(win, "Left");
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (log_count(log, "current node analysis updated") == before &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GT(log_count(log, "current node analysis updated"), before) << read_text(log);
    // The query that followed the step asks for the position one move earlier: the main line
    // has seven moves, so six.
    std::size_t six = 0;
    {
        std::istringstream lines(read_text(transcript));
        std::string line;
        while (std::getline(lines, line)) {
            const auto at = line.find(" stdin ");
            if (at == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
            if (j.is_object() && j.contains("moves") && j.contains("maxVisits") &&
                j["moves"].size() == 6) {
                ++six;
            }
        }
    }
    EXPECT_GE(six, 1u) << read_text(transcript);
    // Ctrl+S writes the analysis into the record.
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    EXPECT_NE(read_text(record).find("MVA["), std::string::npos) << read_text(record);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    // No engine outlives the window.
    // (The bracket keeps the pattern from matching the shell that runs pgrep.)
    EXPECT_EQ(sh("pgrep -f '" + (dir_ / "data" / "katago-hom").string() + "[e]'"), "");
}

TEST_F(WindowE2e, BrokenOrMissingRecordGivesItsNoticeAndAnEmptyBoard) {
    struct Case {
        const char* name;
        const char* file;  // under the test data, or none for a missing file
        const char* words;
    };

    for (const Case& c : {Case{"unterminated", "unterminated.sgf", "is never closed"},
                          Case{"not_a_record", "not_a_record.sgf", "contains no games"},
                          Case{"missing", nullptr, "there is no such file or folder"}}) {
        SCOPED_TRACE(c.name);
        const fs::path record = dir_ / "records" / (std::string(c.name) + ".sgf");
        if (c.file != nullptr)
            fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / c.file, record);
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(log_has(log, "Could not load " + record.string())) << read_text(log);
        EXPECT_TRUE(log_has(log, c.words)) << read_text(log);
        std::this_thread::sleep_for(500ms);
        screenshot(std::string("load_failed_") + c.name);
        EXPECT_EQ(sh("xdotool getwindowname " + win), "Untitled — Moriv.AI");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
}

TEST_F(WindowE2e, FailedSaveGivesItsNoticeAndLeavesTheOldFileWhole) {
    const fs::path folder = dir_ / "records";
    const fs::path record = folder / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const std::string original = read_text(record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    std::this_thread::sleep_for(700ms);
    // A plain file where the record's folder was: the save cannot even start its temporary file.
    fs::rename(folder, dir_ / "records.kept");
    { std::ofstream(folder) << "not a folder"; }
    keys(win, "ctrl+s");
    EXPECT_TRUE(log_has(log, "Could not save " + record.string())) << read_text(log);
    std::this_thread::sleep_for(500ms);
    screenshot("save_failed");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(dir_ / "records.kept" / "branches.sgf"), original);
    EXPECT_EQ(read_text(folder), "not a folder");
}

TEST_F(WindowE2e, DamagedSettingsAreSetAsideWithAWarning) {
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "data" / "settings.json") << "{ not json"; }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(log_has(log, "could not be parsed")) << read_text(log);
    std::this_thread::sleep_for(500ms);
    screenshot("settings_damaged");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(dir_ / "data" / "settings.json.bad"), "{ not json");
}

// A settings.json that cannot be a settings file (a pipe nobody writes, a link to an endless
// device, a hundred megabytes of brackets): the window opens as usual, on defaults, with the
// unreadable-settings notice, and the program quits normally.
TEST_F(WindowE2e, HostileSettingsFileStillStartsOnDefaults) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* words;
    };

    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"brackets",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             const std::string chunk(1 << 20, '[');
             for (int i = 0; i < 100; ++i)
                 out << chunk;
         },
         "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / (std::string("data_") + c.name);
        fs::create_directories(data);
        c.make(data / "settings.json");
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", data.string()}, log);
        // Bounded waits: before the mend the pipe kept the window from ever opening.
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        EXPECT_TRUE(
            log_has(log, "could not read " + (data / "settings.json").string() + ": " + c.words))
            << read_text(log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        std::this_thread::sleep_for(500ms);
        screenshot(std::string("settings_hostile_") + c.name);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
        EXPECT_TRUE(fs::exists(fs::symlink_status(data / "settings.json")));
    }
}

}  // namespace
