// The real program on a virtual display: open a record, step with the keyboard, save with
// the save shortcut, close the window. Driven with xdotool; screenshots land in the build
// folder for a person to look at, and one is read back to check the candidate markers.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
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
#include "moriv/game/geometry.h"
#include "moriv/game/record.h"
#include "moriv/review/classes.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/parser.h"

#include "board/layers.h"
#include "board/style.h"
#include "board/view.h"
#include "support/hostile_files.h"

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

Screen load_screen(const fs::path& png) {
    Screen out;
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &out.width, &out.height, &channels, 3);
    if (data == nullptr)
        return out;
    out.rgb.assign(data, data + static_cast<std::size_t>(out.width) * out.height * 3);
    stbi_image_free(data);
    return out;
}

std::array<int, 3> rgb_of(ImU32 c) {
    return {static_cast<int>((c >> IM_COL32_R_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_G_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_B_SHIFT) & 0xFFU)};
}

bool near(const std::array<int, 3>& a, const std::array<int, 3>& b, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    }
    return true;
}

std::string text_of(const std::array<int, 3>& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
           ")";
}

// The board's rectangle on the screen: the bounding box of the pixels in the board's colour.
std::optional<moriv::game::Rect> board_on_screen(const Screen& screen, ImU32 board) {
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
std::array<int, 3> ring_colour(const Screen& screen,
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

// The markers on the screen are the analysis the save writes: the first choice's disc in its
// blue, another candidate's in its mistake class colour, each faded by its visits against the
// mean of the full markers over the board's colour. The candidates come from the saved file.
TEST_F(WindowE2e, CandidateMarkersOnTheScreenMatchTheSavedAnalysis) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    // The stand-in halves the visits from one candidate to the next: with 80, three candidates
    // reach the ten visits of a full marker.
    {
        std::ofstream(dir_ / "data" / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 80, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\"}}, \"analysis\": {\"analyze_on_load\": false}}\n";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    // The search ends at its visit limit; wait until no update came for a while, so that the
    // screen and the save show the same result.
    {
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
    std::this_thread::sleep_for(300ms);
    screenshot("candidate_markers");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // The saved file, read back with its analysis.
    const std::string saved = read_text(record);
    ASSERT_NE(saved.find("MVA["), std::string::npos) << saved;
    auto parsed = moriv::sgf::parser::parse(saved);
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    EXPECT_TRUE(loaded.warnings.empty());
    // The record opens at the end of its main line.
    const moriv::game::NodeKey node = game->main_line().back();
    const moriv::review::MistakeClasses classes = moriv::review::classes::defaults();
    const board::AnalysisInput input{loaded.analyses, classes, 1, true};
    const board::ViewOptions options;
    const board::AnalysisDisplay display;
    const board::BoardStyle style;
    const board::BoardView view =
        board::build_view(*game, node, options, &input, display, style, std::nullopt);
    ASSERT_TRUE(view.candidates);
    const board::CandidateOverlay& ov = *view.candidates;

    // The fading: each full marker's visits against their mean, from the faintest opacity up.
    auto full = [&](const moriv::review::ClassifiedCandidate& c) {
        return c.mv.point() && (c.order == 0 || c.visits >= ov.low_visits);
    };
    double total = 0.0;
    int counted = 0;
    for (const auto& c : ov.candidates) {
        if (full(c)) {
            total += c.visits;
            ++counted;
        }
    }
    ASSERT_GE(counted, 2) << "the saved analysis has too few full markers";
    const double mean = total / counted;
    const double faintest = display.candidate_min_opacity_percent / 100.0;

    const Screen screen = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "candidate_markers.png");
    ASSERT_GT(screen.width, 0);
    const auto rect = board_on_screen(screen, style.board);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->max_x - rect->min_x, rect->max_y - rect->min_y, 3.0F);
    auto g = geometry::fit(*rect, game->width(), game->height(), options.coordinates);
    ASSERT_TRUE(g);

    const auto board_rgb = rgb_of(style.board);
    bool first_seen = false;
    bool other_seen = false;
    for (const auto& c : ov.candidates) {
        if (!full(c) || (first_seen && other_seen))
            continue;
        if (c.order == 0 ? first_seen : other_seen)
            continue;
        SCOPED_TRACE("candidate of order " + std::to_string(c.order));
        const double a = std::min(c.visits / mean, 1.0) * (1.0 - faintest) + faintest;
        const auto fill = c.order == 0 ? std::array<int, 3>{50, 135, 245}
                                       : rgb_of(style.class_colours.at(std::min<std::size_t>(
                                             c.class_index, style.class_colours.size() - 1)));
        std::array<int, 3> expected{};
        for (int i = 0; i < 3; ++i)
            expected[i] = static_cast<int>(std::lround(fill[i] * a + board_rgb[i] * (1.0 - a)));
        const auto centre = geometry::point_center(*g, *c.mv.point());
        const auto shown = ring_colour(screen, centre, 0.22F * g->cell, 0.36F * g->cell);
        EXPECT_TRUE(near(shown, expected, 6))
            << "shown " << text_of(shown) << ", expected " << text_of(expected) << " at "
            << centre.x << "," << centre.y;
        (c.order == 0 ? first_seen : other_seen) = true;
    }
    EXPECT_TRUE(first_seen);
    EXPECT_TRUE(other_seen);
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
    for (const auto& c : moriv::app::testing::HOSTILE_SETTINGS_FILES) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / (std::string("data_") + c.name);
        fs::create_directories(data);
        c.make(data / "settings.json");
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", data.string()}, log);
        // Bounded waits: before the mend the pipe kept the window from ever opening.
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        EXPECT_TRUE(
            log_has(log, "could not read " + (data / "settings.json").string() + ": " + c.reason))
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
