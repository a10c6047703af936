// The real program killed with its game unsaved: the next start asks whether to restore it,
// a key answers, and the move is back on the board under the old name; a clean exit then
// leaves the recovery folder empty.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The dump's nodes, once it holds any.
std::optional<nlohmann::json> dump_nodes(const fs::path& dump) {
    const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    if (j.is_discarded() || !j.contains("nodes"))
        return std::nullopt;
    return j["nodes"];
}

// The first node with this role whose name (or, with `by_value`, value) holds `text`.
std::optional<nlohmann::json> find_node(const fs::path& dump,
                                        const std::string& role,
                                        const std::string& text,
                                        bool by_value = false,
                                        std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (auto nodes = dump_nodes(dump)) {
            for (const auto& n : *nodes) {
                const std::string field = n.value(by_value ? "value" : "name", "");
                if (n.value("role", "") == role && field.find(text) != std::string::npos)
                    return n;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

moriv::game::BoardGeometry geometry_of(const nlohmann::json& board) {
    const auto& b = board["bounds"];
    moriv::game::BoardGeometry g;
    g.columns = 9;
    g.rows = 9;
    g.origin = {b[0].get<float>(), b[1].get<float>()};
    g.cell = b[2].get<float>() / 8.0F;
    return g;
}

void click_point(const std::string& window, const nlohmann::json& board, moriv::game::Point p) {
    const auto at = moriv::game::geometry::point_center(geometry_of(board), p);
    sh("xdotool mousemove --window " + window + " " +
       std::to_string(static_cast<int>(std::lround(at.x))) + " " +
       std::to_string(static_cast<int>(std::lround(at.y))));
    std::this_thread::sleep_for(200ms);
    sh("xdotool click --window " + window + " 1");
    std::this_thread::sleep_for(300ms);
}

// The recovery folder's record files that hold `text`.
bool copy_holds(const fs::path& folder, const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            if (e.path().extension() == ".sgf" &&
                read_text(e.path()).find(text) != std::string::npos &&
                fs::exists(fs::path(e.path()).replace_extension(".json")))
                return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::size_t files_in(const fs::path& folder) {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        ++n;
    return n;
}

TEST_F(WindowE2e, AKilledRunsMoveComesBackAfterRestoreAndAnExitLeavesNoCopy) {
    const fs::path record = dir_ / "records" / "game.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path data = dir_ / "data";
    const fs::path folder = data / "recovery";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_RECOVERY_DELAY_MS", "300", 1);
    {
        const fs::path log = dir_ / "first.log";
        Program prog({"--data-dir", data.string(), record.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(log, "first frame"));
        auto board = find_node(dump, "board", "9×9 board, move 0", true);
        ASSERT_TRUE(board) << read_text(dump);
        click_point(win, *board, {2, 6});
        ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 10s)) << read_text(log);
        // Killed once the copy of the move has landed.
        ASSERT_TRUE(copy_holds(folder, "B[cg]", 20s)) << read_text(log);
        kill(prog.pid(), SIGKILL);
        EXPECT_EQ(prog.wait(10s), 128 + SIGKILL);
    }
    EXPECT_EQ(files_in(folder), 3u);
    EXPECT_EQ(read_text(record), "(;GM[1]FF[4]SZ[9])");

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
    std::this_thread::sleep_for(300ms);
    screenshot("recovery_question");
    keys(win, "r");
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 1", true, 10s)) << read_text(log);
    EXPECT_EQ(sh("xdotool getwindowname " + win), "*game.sgf — Moriv.AI");
    std::this_thread::sleep_for(300ms);
    screenshot("recovery_restored");
    // The picture shows the black stone back on its point (beside the last-move marker in
    // its middle), where the empty board shows the board's colour.
    auto board = find_node(dump, "board", "9×9 board, move 1", true);
    ASSERT_TRUE(board);
    const auto g = geometry_of(*board);
    const auto centre = moriv::game::geometry::point_center(g, {2, 6});
    const Screen screen = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "recovery_restored.png");
    ASSERT_GT(screen.width, 0);
    const auto stone =
        screen.at(static_cast<int>(centre.x + 0.38F * g.cell), static_cast<int>(centre.y));
    const auto empty = screen.at(static_cast<int>(centre.x + 1.5F * g.cell),
                                 static_cast<int>(centre.y - 1.5F * g.cell));
    EXPECT_LT(stone[0] + stone[1] + stone[2], 200) << text_of(stone);
    EXPECT_GT(empty[0] + empty[1] + empty[2], 400) << text_of(empty);
    // The old run's files go once the restored game has its own copy.
    ASSERT_TRUE(log_has(log, "restored the recovery copy"));
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(tree_shape(read_text(record)), "/1 B2,6/0 ");
    EXPECT_EQ(files_in(folder), 0u);
}

}  // namespace
