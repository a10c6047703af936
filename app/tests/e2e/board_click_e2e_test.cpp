// Clicks on the real program's board under the virtual display: the board's rectangle comes
// from the accessibility dump, the point's centre from the game's geometry, and xdotool clicks
// there; the saved record and the dump then show the move. The board is also tried turned and
// mirrored, as a stored layout asks.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The board node of the dump, once the dump holds one.
std::optional<nlohmann::json> board_node(const fs::path& dump,
                                         std::chrono::milliseconds limit = 20s) {
    return wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "board" && n.contains("bounds");
        },
        limit);
}

// Waits for the board's value to read `value`.
bool board_shows(const fs::path& dump, const std::string& value) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        if (auto n = board_node(dump, 1s); n && n->value("value", "") == value)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The screen centre of a point of a board of `side` × `side`, from the board's bounds.
moriv::game::Vec2 centre_of(const nlohmann::json& node,
                            moriv::game::Point p,
                            std::uint8_t side,
                            bool mirrored,
                            std::uint8_t turns) {
    return moriv::game::geometry::point_center(
        dumped_board_geometry(node, side, side, mirrored, turns), p);
}

void click(const std::string& window, moriv::game::Vec2 at) {
    click_at(window, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

TEST_F(WindowE2e, AClickOnAPointPlaysThereAndTheSavedRecordHasTheMove) {
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    auto node = board_node(dump);
    ASSERT_TRUE(node) << read_text(dump);
    ASSERT_TRUE(board_shows(dump, "9×9 board, move 0"));

    click(win, centre_of(*node, {2, 6}, 9, false, 0));
    EXPECT_TRUE(board_shows(dump, "9×9 board, move 1")) << read_text(log);
    // A click on the stone just played changes nothing.
    click(win, centre_of(*node, {2, 6}, 9, false, 0));
    click(win, centre_of(*node, {6, 2}, 9, false, 0));
    EXPECT_TRUE(board_shows(dump, "9×9 board, move 2"));
    screenshot("board_clicks");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(tree_shape(read_text(record)), "/1 B2,6/1 W6,2/0 ");
}

// The cell node of a point, once the dump holds one whose name begins with `name`.
std::optional<nlohmann::json> cell_node(const fs::path& dump, const std::string& name) {
    return wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == "cell" && n.value("name", "").rfind(name, 0) == 0;
        },
        20s);
}

// A screen reader plays through the accessibility record: every cell offers a click, and the
// click asked for one cell (written to the record's request file) plays on its point, as the
// pointer's click would: the stone is on the screen and in the saved record.
TEST_F(WindowE2e, AClickAskedForABoardCellPlaysOnItsPoint) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    ASSERT_TRUE(board_shows(dump, "9×9 board, move 0")) << read_text(dump);
    int cells = 0;
    for (const auto& n : dump_nodes(dump)) {
        if (n.value("role", "") != "cell")
            continue;
        ++cells;
        EXPECT_EQ(n.value("actions", nlohmann::json::array()), nlohmann::json::array({"click"}))
            << n.dump();
        EXPECT_NE(n.value("key", 0U), 0U) << n.dump();
    }
    EXPECT_EQ(cells, 81) << "a click per point of the 9×9 board";

    // C3 is the point at column 2, row 6 counted from the top.
    const auto c3 = cell_node(dump, "C3, empty");
    ASSERT_TRUE(c3) << read_text(dump);
    EXPECT_EQ(c3->value("column", -1), 2);
    EXPECT_EQ(c3->value("row", -1), 6);
    const fs::path ask = dump.string() + ".ask";
    ASSERT_TRUE(moriv::files::write_atomic(ask, std::to_string(c3->value("key", 0U)) + " click\n"));
    EXPECT_TRUE(board_shows(dump, "9×9 board, move 1")) << read_text(log);
    EXPECT_TRUE(cell_node(dump, "C3, black stone, the last move")) << read_text(dump);
    EXPECT_FALSE(fs::exists(ask)) << "the request is read once";

    // The stone on the screen: a dark ring round the last move's mark, where an empty point
    // shows the wood.
    screenshot("cell_click");
    const Screen screen = load_screen(screenshot_path("cell_click"));
    ASSERT_GT(screen.width, 0);
    const auto rect = board_on_screen(screen, board::BoardStyle{}.board);
    ASSERT_TRUE(rect);
    const auto g = geometry::fit(*rect, 9, 9, board::ViewOptions{}.coordinates);
    ASSERT_TRUE(g);
    const auto stone =
        ring_colour(screen, geometry::point_center(*g, {2, 6}), 0.36F * g->cell, 0.44F * g->cell);
    EXPECT_LT(stone[0] + stone[1] + stone[2], 3 * 90) << text_of(stone);
    const auto empty =
        ring_colour(screen, geometry::point_center(*g, {6, 2}), 0.36F * g->cell, 0.44F * g->cell);
    EXPECT_GT(empty[0] + empty[1] + empty[2], 3 * 120) << text_of(empty);

    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(tree_shape(read_text(record)), "/1 B2,6/0 ");
}

TEST_F(WindowE2e, AKoRetakeWarnsAndChangesNothing) {
    // Black's c2 has just taken White's b2: White may not take back at once.
    const fs::path record = dir_ / "records" / "ko.sgf";
    const std::string original = "(;GM[1]FF[4]SZ[9]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb])";
    ASSERT_TRUE(moriv::files::write_atomic(record, original));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    auto node = board_node(dump);
    ASSERT_TRUE(node) << read_text(dump);
    ASSERT_TRUE(board_shows(dump, "9×9 board, move 1"));
    click(win, centre_of(*node, {1, 1}, 9, false, 0));
    EXPECT_TRUE(log_has(log, "Illegal move: ko: cannot retake immediately", 10s)) << read_text(log);
    screenshot("board_click_ko");
    EXPECT_TRUE(board_shows(dump, "9×9 board, move 1"));
    EXPECT_EQ(window_name(win), "ko.sgf — Moriv.AI");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(record), original);
}

// Turns and mirrors every board area of the layouts the settings file stores; answers how
// many it found.
int set_orientations(nlohmann::ordered_json& j, std::uint8_t turns, bool mirrored) {
    int found = 0;
    std::vector<nlohmann::ordered_json*> work{&j};
    while (!work.empty()) {
        nlohmann::ordered_json* at = work.back();
        work.pop_back();
        if (at->is_object() && at->value("editor", "") == "board") {
            (*at)["view"]["orientation"] = {{"turns", turns}, {"mirrored", mirrored}};
            ++found;
            continue;
        }
        if (at->is_structured()) {
            for (auto& child : *at)
                work.push_back(&child);
        }
    }
    return found;
}

TEST_F(WindowE2e, AClickLandsOnItsPointOnATurnedAndMirroredBoard) {
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path settings = dir_ / "data" / "settings.json";
    ASSERT_TRUE(settings_written_at_size(dir_, record, 1000, 760));
    // The stored layout keeps each board area's orientation: turn it once and mirror it.
    auto stored = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    ASSERT_GT(set_orientations(stored, 1, true), 0) << read_text(settings);
    ASSERT_TRUE(moriv::files::write_atomic(settings, stored.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    auto node = board_node(dump);
    ASSERT_TRUE(node) << read_text(dump);
    click(win, centre_of(*node, {1, 7}, 9, true, 1));
    EXPECT_TRUE(board_shows(dump, "9×9 board, move 1")) << read_text(log);
    screenshot("board_click_turned");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(tree_shape(read_text(record)), "/1 B1,7/0 ");
}

}  // namespace
