// The real program killed with its game unsaved: the next start asks whether to restore it,
// a key answers, and the moves, the comment and the analysis are back under the old name; the
// killed run's files go, Ctrl+S writes the game's own file and a clean exit then leaves the
// recovery folder empty. A copy that a full disk keeps from being written is said until one is.
#include "moriv/game/point.h"
#include "moriv/sgf/writer.h"

#include "app/recovery.h"
#include "document.h"
#include "e2e/support.h"
#include "support/small_disk.h"

namespace {
using namespace moriv_e2e;

void click_point(const std::string& window, const nlohmann::json& board, moriv::game::Point p) {
    const auto at = moriv::game::geometry::point_center(dumped_board_geometry(board, 9, 9), p);
    click_at(window, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

// Whether a record file of the recovery folder, with its note beside it, holds every text.
bool copy_holds(const fs::path& folder,
                const std::vector<std::string>& texts,
                std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            if (e.path().extension() != ".sgf" ||
                !fs::exists(fs::path(e.path()).replace_extension(".json")))
                continue;
            const std::string record = read_text(e.path());
            if (std::all_of(texts.begin(), texts.end(), [&](const std::string& t) {
                    return record.find(t) != std::string::npos;
                }))
                return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Every record file of the folder with its text, for a failure's message.
std::string records_in(const fs::path& folder) {
    std::string out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().extension() == ".sgf")
            out += "\n" + e.path().filename().string() + ": " + read_text(e.path());
    }
    return out;
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Waits until no file of the folder belongs to the run with this id prefix, and some other
// run's copy is there.
bool only_other_copies(const fs::path& folder,
                       const std::string& old_prefix,
                       std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto names = names_in(folder);
        const bool old_gone = std::none_of(names.begin(), names.end(), [&](const std::string& n) {
            return n.rfind(old_prefix, 0) == 0;
        });
        const bool new_copy = std::any_of(names.begin(), names.end(), [](const std::string& n) {
            return n.size() > 4 && n.substr(n.size() - 4) == ".sgf";
        });
        if (old_gone && new_copy)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The targets of a process's open descriptors.
std::vector<std::string> open_files(pid_t pid) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const fs::path target = fs::read_symlink(e.path(), ec);
        if (!ec)
            out.push_back(target.string());
    }
    return out;
}

bool holds_a_lock_file(pid_t pid) {
    const auto files = open_files(pid);
    return std::any_of(files.begin(), files.end(), [](const std::string& f) {
        return f.size() > 5 && f.substr(f.size() - 5) == ".lock";
    });
}

constexpr const char* COMMENT = "kept across the crash";

// The first run plays two moves with the stand-in engine analysing and types a comment on the
// second; once its copy holds all three, it is killed. The second run has no engine, so the
// analysis it shows and saves can only be the copy's.
TEST_F(WindowE2e, AKilledRunsMovesCommentAndAnalysisComeBackAfterRestoreAndAnExitLeavesNoCopy) {
    const fs::path record = dir_ / "records" / "game.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path data = dir_ / "data";
    const fs::path folder = data / "recovery";
    const fs::path dump = dir_ / "access.json";
    fs::create_directories(data);
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    {
        std::ofstream(data / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 30, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\"}}}\n";
    }
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_RECOVERY_DELAY_MS", "300", 1);
    std::string old_prefix;
    {
        const fs::path log = dir_ / "first.log";
        Program prog({"--data-dir", data.string(), record.string()}, log,
                     "info,moriv_app::app::engine=debug");
        old_prefix = std::to_string(prog.pid()) + "-";
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(log, "first frame"));
        auto board = find_node(dump, "board", "9×9 board, move 0", true);
        ASSERT_TRUE(board) << read_text(dump);
        click_point(win, *board, {2, 6});
        ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 10s)) << read_text(log);
        click_point(win, *board, {6, 2});
        ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 2", true, 10s)) << read_text(log);
        ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
        auto note = dump_node(dump, "text_input", "Comment");
        ASSERT_TRUE(note) << read_text(dump);
        click_node(win, *note);
        type_text(win, COMMENT, 80);
        // The field shows what was typed before Escape leaves it.
        ASSERT_TRUE(dump_shows(dump, "text_input", "Comment", COMMENT)) << read_text(dump);
        keys(win, "Escape");
        // Killed once the copy of both moves, the comment and the analysis has landed.
        ASSERT_TRUE(
            copy_holds(folder, {"B[cg]", "W[gc]", std::string("C[") + COMMENT + "]", "MVA["}, 30s))
            << read_text(log) << records_in(folder) << read_text(dump);
        // The program holds its copy's lock; the engine it started holds no descriptor of it.
        EXPECT_TRUE(holds_a_lock_file(prog.pid()));
        std::size_t engines = 0;
        std::istringstream children(sh("pgrep -P " + std::to_string(prog.pid())));
        for (pid_t child = 0; children >> child;) {
            std::error_code ec;
            const fs::path exe = fs::read_symlink("/proc/" + std::to_string(child) + "/exe", ec);
            if (ec || exe.filename() != fs::path(MORIV_STANDIN_PATH).filename())
                continue;
            ++engines;
            EXPECT_FALSE(holds_a_lock_file(child)) << ::testing::PrintToString(open_files(child));
        }
        EXPECT_EQ(engines, 1u);
        kill(prog.pid(), SIGKILL);
        EXPECT_EQ(prog.wait(10s), 128 + SIGKILL);
    }
    const auto left = names_in(folder);
    ASSERT_EQ(left.size(), 3u) << ::testing::PrintToString(left);
    for (const auto& n : left)
        EXPECT_EQ(n.rfind(old_prefix, 0), 0u) << n;
    EXPECT_EQ(read_text(record), "(;GM[1]FF[4]SZ[9])");

    // No engine this time.
    { std::ofstream(data / "settings.json", std::ios::trunc) << "{}\n"; }
    const fs::path log = dir_ / "second.log";
    Program prog({"--data-dir", data.string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_RECOVERY_DELAY_MS");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    auto question = find_node(dump, "text", "closed without saving game.sgf");
    ASSERT_TRUE(question) << read_text(dump);
    EXPECT_TRUE(find_node(dump, "button", "Restore"));
    drawn(win, 300ms);
    screenshot("recovery_question");
    keys(win, "r");
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 2", true, 10s)) << read_text(log);
    EXPECT_EQ(window_name(win), "*game.sgf — Moriv.AI");
    EXPECT_TRUE(find_node(dump, "text_input", COMMENT, true, 10s)) << read_text(dump);
    drawn(win, 300ms);
    screenshot("recovery_restored");
    // The picture shows the black stone back on its point (beside the last-move marker in
    // its middle), where the empty board shows the board's colour.
    auto board = find_node(dump, "board", "9×9 board, move 2", true);
    ASSERT_TRUE(board);
    const auto g = dumped_board_geometry(*board, 9, 9);
    const auto centre = moriv::game::geometry::point_center(g, {2, 6});
    const Screen screen = load_screen(screenshot_path("recovery_restored"));
    ASSERT_GT(screen.width, 0);
    const auto stone =
        screen.at(static_cast<int>(centre.x + 0.38F * g.cell), static_cast<int>(centre.y));
    const auto empty = screen.at(static_cast<int>(centre.x + 1.5F * g.cell),
                                 static_cast<int>(centre.y - 1.5F * g.cell));
    EXPECT_LT(stone[0] + stone[1] + stone[2], 200) << text_of(stone);
    EXPECT_GT(empty[0] + empty[1] + empty[2], 400) << text_of(empty);
    // The old run's files go once the restored game has a copy of its own.
    ASSERT_TRUE(log_has(log, "restored the recovery copy"));
    EXPECT_TRUE(only_other_copies(folder, old_prefix, 20s))
        << ::testing::PrintToString(names_in(folder));
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    const std::string saved = read_text(record);
    EXPECT_EQ(tree_shape(saved), "/1 B2,6/1 W6,2/0 ");
    EXPECT_NE(saved.find(std::string("C[") + COMMENT + "]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("MVA["), std::string::npos) << saved;
    EXPECT_TRUE(names_in(folder).empty()) << ::testing::PrintToString(names_in(folder));
}

// The real program copying a long record while the stand-in's analysis streams in (every
// answer wants a new copy), killed at a random moment once a copy exists: each time the scan
// offers a copy whose record reads back whole and whose note names the record.
TEST_F(WindowE2e, TheProgramKilledAtRandomPointsOfItsCopiesLeavesAReadableCopy) {
    moriv::game::Game g = moriv::game::new_game(19, 19, moriv::game::Rules{}, 6.5);
    moriv::game::NodeKey at = g.root();
    for (int i = 0; i < 300; ++i) {
        const auto x = static_cast<std::uint8_t>((i * 7) % 19);
        const auto y = static_cast<std::uint8_t>((i * 11 + i / 19) % 19);
        at = g.insert_child(
            at, 0,
            moriv::sgf::PropertyList{
                moriv::sgf::Property{
                    i % 2 == 0 ? "B" : "W",
                    moriv::sgf::ValueList{moriv::game::point::sgf_text(moriv::game::Point{x, y})}},
                moriv::sgf::Property{"C", moriv::sgf::ValueList{
                                              std::string(200, 'a' + static_cast<char>(i % 26))}}});
    }
    const fs::path record = dir_ / "records" / "long.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, moriv::sgf::to_text(moriv::game::to_sgf(g))));
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    setenv("MORIV_RECOVERY_DELAY_MS", "1", 1);
    std::uint64_t seed = 4242;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const fs::path data = dir_ / ("data-" + std::to_string(round));
        const fs::path folder = data / "recovery";
        fs::create_directories(data);
        std::ofstream(data / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 20, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\"}}, \"analysis\": {\"analyze_on_load\": true}}\n";
        const fs::path log = dir_ / ("run-" + std::to_string(round) + ".log");
        Program prog({"--data-dir", data.string(), record.string()}, log);
        ASSERT_TRUE(copy_holds(folder, {"AP["}, 60s)) << read_text(log);
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        std::this_thread::sleep_for(std::chrono::milliseconds((seed >> 33) % 700));
        kill(prog.pid(), SIGKILL);
        EXPECT_EQ(prog.wait(10s), 128 + SIGKILL);
        const auto entries = moriv::app::recovery::scan(folder);
        ASSERT_EQ(entries.size(), 1u) << ::testing::PrintToString(names_in(folder));
        EXPECT_EQ(entries[0].meta.source,
                  moriv::app::recovery::Source{moriv::app::recovery::source::File{record}});
        auto loaded = moriv::app::document::load(read_text(entries[0].record), "recovery.sgf");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->game.main_line().size(), 301u);
    }
    unsetenv("MORIV_RECOVERY_DELAY_MS");
}

// The data disk is full when the first copy is due: the window says the edits are not
// protected, once; room made again, the next copy lands and the notice goes.
TEST_F(WindowE2e, ACopyThatCannotBeWrittenOnAFullDiskIsSaidUntilOneIsWritten) {
    const fs::path data = dir_ / "data";
    const fs::path folder = data / "recovery";
    moriv::test::SmallDisk disk(folder, 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    disk.fill_leaving(0);
    const fs::path record = dir_ / "records" / "game.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", data.string(), record.string()}, log, "info", Welcome::Answered,
                 MORIV_PROGRAM,
                 {{"MORIV_ACCESS_DUMP", dump.string()}, {"MORIV_RECOVERY_DELAY_MS", "300"}});
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    const std::string said = "Moriv.AI could not write the recovery copy of this game (";
    const auto shows_notice = [&](const nlohmann::json& n) {
        return n.value("name", "").find(said) != std::string::npos;
    };
    auto board = find_node(dump, "board", "9×9 board, move 0", true);
    ASSERT_TRUE(board) << read_text(dump);
    click_point(win, *board, {2, 6});
    ASSERT_TRUE(wait_node_where(dump, shows_notice, 30s)) << read_text(log);
    screenshot("recovery_not_written");
    EXPECT_TRUE(log_has(log, "of this game (the disk is full)")) << read_text(log);
    click_point(win, *board, {6, 2});
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 2", true, 10s)) << read_text(log);
    ASSERT_TRUE(log_has(log, "could not write the recovery copy", 30s));
    fs::remove(folder / ".filler");
    click_point(win, *board, {4, 4});
    ASSERT_TRUE(copy_holds(folder, {"B[cg]", "W[gc]", "B[ee]"}, 30s))
        << read_text(log) << records_in(folder);
    ASSERT_TRUE(log_has(log, "the recovery copy is written again", 30s)) << read_text(log);
    next_frame(win, 500ms);
    EXPECT_FALSE(wait_node_where(dump, shows_notice, 1s)) << read_text(dump);
    EXPECT_EQ(log_count(log, said), 1u) << read_text(log);
    kill(prog.pid(), SIGKILL);
    EXPECT_EQ(prog.wait(10s), 128 + SIGKILL);
}

}  // namespace
