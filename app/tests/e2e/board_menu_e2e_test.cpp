// The board's right-click menu in the real program with the stand-in engine analysing: Add
// Variation on the engine's first choice adds its line and lands at the line's end, and Go to
// Move on a stone lands on the move that placed it. The candidate and its line come from the
// saved analysis; the accessibility dump tells where the board stands. The menu's Area
// submenu opens beside it, not over its arrows.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The first node of the dump that `pick` accepts, once it stands in the same place in the
// dumps of two frames (a menu is moved once it knows its size).
template <typename Pick>
std::optional<nlohmann::json> steady(const fs::path& dump, Pick pick) {
    const auto find = [&]() -> std::optional<nlohmann::json> {
        for (const auto& n : dump_nodes(dump)) {
            if (n.contains("bounds") && pick(n))
                return n;
        }
        return std::nullopt;
    };
    return steady_node(find, 20s, &dump);
}

// The window position of a point of the board the dump shows (its bounds span the grid).
std::pair<int, int> point_in_window(const nlohmann::json& board,
                                    const moriv::game::Game& game,
                                    moriv::game::Point p) {
    const auto c = moriv::game::geometry::point_center(
        dumped_board_geometry(board, game.width(), game.height()), p);
    return {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))};
}

void right_click(const std::string& window, std::pair<int, int> at) {
    sh("xdotool mousemove --window " + window + " " + std::to_string(at.first) + " " +
       std::to_string(at.second));
    settle(window, POINTER_FRAMES, 300ms);
    sh("xdotool click --window " + window + " 3");
    settle(window, INPUT_FRAMES, 300ms);
}

std::string board_value(const fs::path& dump) {
    const auto b = dump_node(dump, "board", "Board", 2s);
    return b ? b->value("value", "") : "";
}

TEST_F(WindowE2e, TheBoardMenuAddsACandidatesLineAndGoesToAStonesMove) {
    namespace board = moriv::app::board;
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    nlohmann::json stored;
    stored["engine"]["executable"] = MORIV_STANDIN_PATH;
    stored["engine"]["model"] = (dir_ / "net.bin.gz").string();
    stored["engine"]["max_visits"] = 80;
    stored["engine"]["launch_options"] = {{"standinTimeScale", "0.05"}};
    stored["analysis"]["analyze_on_load"] = false;
    std::ofstream(dir_ / "data" / "settings.json") << stored.dump(2);

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    wait_for_quiet_analysis(log);
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);

    // The engine's first choice at the node shown, and its line, from the saved analysis.
    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    const moriv::game::NodeKey node = game->main_line().back();
    const std::uint32_t shown_move = game->entry(node).move_number();
    const board::AnalysisInput input{loaded.analyses, moriv::review::classes::defaults(), 1, true};
    const board::BoardView view = board::build_view(*game, node, board::ViewOptions{}, &input, {},
                                                    board::BoardStyle{}, std::nullopt);
    ASSERT_TRUE(view.candidates);
    const moriv::review::ClassifiedCandidate* first = nullptr;
    for (const auto& c : view.candidates->candidates) {
        if (c.order == 0)
            first = &c;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->mv.point());
    ASSERT_GE(first->pv.size(), 2u) << "the stand-in gives lines of several moves";
    const std::string at_end = "19×19 board, move " + std::to_string(shown_move);
    ASSERT_TRUE(dump_shows(dump, "board", "Board", at_end)) << board_value(dump);

    // Add Variation on the first choice: the board lands on the line's last move.
    const auto grid =
        steady(dump, [](const nlohmann::json& n) { return n.value("role", "") == "board"; });
    ASSERT_TRUE(grid);
    right_click(win, point_in_window(*grid, *game, *first->mv.point()));
    const auto add = steady(dump, [](const nlohmann::json& n) {
        const std::string name = n.value("name", "");
        return n.value("role", "") == "menu_item" && name.starts_with("Add ") &&
               name.ends_with("'s Variation");
    });
    ASSERT_TRUE(add) << read_text(dump);
    click_node(win, *add);
    const std::string line_end =
        "19×19 board, move " + std::to_string(shown_move + first->pv.size());
    EXPECT_TRUE(dump_shows(dump, "board", "Board", line_end)) << board_value(dump);
    screenshot("board_menu_variation");

    // Go to Move on the first stone (B Q16, move 1): the board lands on move 1.
    right_click(win, point_in_window(*grid, *game, {15, 3}));
    const auto go_to = steady(dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "menu_item" && n.value("name", "") == "Go to Move 1 (Q16)";
    });
    ASSERT_TRUE(go_to) << read_text(dump);
    click_node(win, *go_to);
    EXPECT_TRUE(dump_shows(dump, "board", "Board", "19×19 board, move 1")) << board_value(dump);

    // The saved record holds the added line under the node it was added at.
    // Quit once the save's result has reached the window: its title drops the edit's mark.
    keys(win, "ctrl+s");
    EXPECT_EQ(wait_window_name(win, title_of(record)), title_of(record));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    auto again = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(again && !again->collection.empty());
    auto saved = moriv::game::from_sgf_first(again->collection.front());
    ASSERT_TRUE(saved);
    std::size_t deepest = 0;
    for (const auto key : saved->all_nodes())
        deepest = std::max<std::size_t>(deepest, saved->entry(key).move_number());
    EXPECT_EQ(deepest, shown_move + first->pv.size());
}

// The main window is drawn without padding; the menus its areas open keep the interface's own.
// Without it a menu's rows reached past its edges, and the Area submenu opened over its
// parent's arrows with "Ctrl+Shift+M" cut at its right edge.
TEST_F(WindowE2e, TheAreaSubmenuOpensBesideTheBoardMenu) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    const auto grid =
        steady(dump, [](const nlohmann::json& n) { return n.value("role", "") == "board"; });
    ASSERT_TRUE(grid) << read_text(dump);
    const auto& g = (*grid)["bounds"];
    right_click(win, {static_cast<int>(g[0].get<float>() + g[2].get<float>() / 2),
                      static_cast<int>(g[1].get<float>() + g[3].get<float>() / 3)});
    const auto area = steady(dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "menu" && n.value("name", "") == "Area" &&
               n.value("parent", 0) != 0;
    });
    ASSERT_TRUE(area) << read_text(dump);
    const auto& a = (*area)["bounds"];
    move_pointer(win, static_cast<int>(a[0].get<float>() + 30),
                 static_cast<int>(a[1].get<float>() + a[3].get<float>() / 2));
    settle(win, POINTER_FRAMES, 300ms);
    const auto maximize = steady(dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "menu_item" && n.value("name", "") == "Maximize Area";
    });
    ASSERT_TRUE(maximize) << read_text(dump);
    screenshot("area_submenu");
    EXPECT_EQ(maximize->value("value", ""), "Ctrl+Shift+M");

    // Every row of the parent menu ends before the submenu's rows begin.
    const int parent_menu = area->value("parent", 0);
    const int submenu = area->value("id", 0);
    float parent_right = 0;
    float sub_left = 1e9F;
    int sub_rows = 0;
    for (const auto& n : dump_nodes(dump)) {
        if (!n.contains("bounds"))
            continue;
        const auto& b = n["bounds"];
        if (n.value("parent", 0) == parent_menu)
            parent_right = std::max(parent_right, b[0].get<float>() + b[2].get<float>());
        if (n.value("parent", 0) == submenu) {
            sub_left = std::min(sub_left, b[0].get<float>());
            ++sub_rows;
        }
    }
    EXPECT_GE(sub_rows, 5);
    EXPECT_GT(parent_right, 0);
    EXPECT_GE(sub_left, parent_right) << read_text(dump);
    keys(win, "Escape");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
