// Background pictures on the real screen: the window's picture covers the window and shows
// in the rounded corners of its areas (red on the left, blue on the right, as the picture
// lies behind them), the board's picture takes the place of its wood, and the panels' picture
// that cannot be read leaves their colour, with one line in the log; Choose File… in the
// board's menu asks for a picture in the program's own dialog and the board shows it.
#include <stb/stb_image_write.h>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

Box box_of(const nlohmann::json& node) {
    const auto& b = node["bounds"];
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

// The dump's nodes of a role with bounds, once there are `count` of them.
std::vector<nlohmann::json> nodes_of(const fs::path& dump, const std::string& role, size_t count) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    std::vector<nlohmann::json> out;
    while (std::chrono::steady_clock::now() < end) {
        out.clear();
        for (const auto& n : dump_nodes(dump)) {
            if (n.value("role", "") == role && n.contains("bounds"))
                out.push_back(n);
        }
        if (out.size() >= count)
            return out;
        std::this_thread::sleep_for(100ms);
    }
    return out;
}

TEST_F(WindowE2e, PicturesCoverTheWindowAndTheBoardAndAnUnreadableOneLeavesTheColour) {
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path window_picture = dir_ / "window.png";
    const unsigned char red_blue[] = {220, 40, 40, 255, 40, 40, 220, 255};
    ASSERT_NE(stbi_write_png(window_picture.c_str(), 2, 1, 4, red_blue, 8), 0);
    const fs::path board_picture = dir_ / "board.png";
    const unsigned char green[] = {40, 200, 90, 255};
    ASSERT_NE(stbi_write_png(board_picture.c_str(), 1, 1, 4, green, 4), 0);
    fs::create_directories(dir_ / "data");
    {
        nlohmann::json display;
        display["window_background"] = {{"color", "#000000"},
                                        {"image", {{"file", window_picture.string()}}},
                                        {"tile", false},
                                        {"opacity", 1.0}};
        display["board_background"] = {
            {"image", {{"file", board_picture.string()}}}, {"tile", false}, {"opacity", 1.0}};
        display["panel_background"] = {{"color", "#c8a000"},
                                       {"image", {{"file", (dir_ / "missing.png").string()}}},
                                       {"tile", true},
                                       {"opacity", 1.0}};
        std::ofstream(dir_ / "data" / "settings.json")
            << nlohmann::json{{"display", display}}.dump(2);
    }
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    ASSERT_TRUE(log_has(log, "could not read background"));
    // The pictures are read apart and a loaded machine can show the window's after the layout
    // has settled, so the screen is pictured until the layout read before and after the
    // picture is the same, with the board, and the gap left of the board area no longer shows
    // the window's own black where its picture goes; or the time is up.
    std::vector<nlohmann::json> areas;
    std::vector<nlohmann::json> boards;
    Box grid;
    Box board_area;
    Screen screen;
    const auto board_area_of = [](const std::vector<nlohmann::json>& in, const Box& g) {
        Box found;
        for (const auto& a : in) {
            const Box b = box_of(a);
            if (b.x <= g.x && g.x + g.w <= b.x + b.w && b.y <= g.y && g.y + g.h <= b.y + b.h)
                found = b;
        }
        return found;
    };
    const auto settle_by = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < settle_by) {
        settle(win, 2, 2s);
        const auto areas_before = nodes_of(dump, "area", 2);
        const auto boards_before = nodes_of(dump, "board", 1);
        drawn(win, 2s);
        screenshot("backgrounds");
        screen = load_screen(screenshot_path("backgrounds"));
        areas = nodes_of(dump, "area", 2);
        boards = nodes_of(dump, "board", 1);
        if (areas != areas_before || boards != boards_before || boards.size() != 1 ||
            areas.size() < 2 || screen.width == 0)
            continue;
        grid = box_of(boards.front());
        board_area = board_area_of(areas, grid);
        if (board_area.w <= 0)
            continue;
        const auto edge =
            screen.at(std::clamp(static_cast<int>(board_area.x - 1), 0, screen.width - 1),
                      std::clamp(static_cast<int>(board_area.y + board_area.h * 0.75F), 0,
                                 screen.height - 1));
        if (!near(edge, {0, 0, 0}, 8))
            break;
    }
    ASSERT_GE(areas.size(), 2U) << read_text(dump);
    ASSERT_EQ(boards.size(), 1U) << read_text(dump);
    ASSERT_GT(board_area.w, 0);
    ASSERT_GT(screen.width, 0);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(log_count(log, "could not read background"), 1U) << read_text(log);

    const auto pixel = [&](float x, float y) {
        return screen.at(std::clamp(static_cast<int>(x), 0, screen.width - 1),
                         std::clamp(static_cast<int>(y), 0, screen.height - 1));
    };
    // The area farthest to the right.
    Box right;
    for (const auto& a : areas) {
        const Box b = box_of(a);
        // The move controls' strip spans the whole window; the areas above it meet its right.
        if (b.w < static_cast<float>(screen.width) / 2 &&
            (b.x + b.w > right.x + right.w || (b.x + b.w == right.x + right.w && b.y < right.y)))
            right = b;
    }
    // The window's picture covers it: red on the left, between two areas and in the board
    // area's lower left corner; blue on the right, in the rightmost area's upper right corner
    // (a row down: the menu bar's lower edge covers the areas' first row).
    const auto gap = pixel(board_area.x - 1, board_area.y + board_area.h * 0.75F);
    const auto left_corner = pixel(board_area.x, board_area.y + board_area.h - 1);
    const auto right_corner = pixel(std::floor(right.x + right.w) - 1, std::ceil(right.y) + 1);
    EXPECT_TRUE(near(gap, {220, 40, 40}, 40)) << text_of(gap);
    EXPECT_TRUE(near(left_corner, {220, 40, 40}, 40)) << text_of(left_corner);
    EXPECT_TRUE(near(right_corner, {40, 40, 220}, 40))
        << text_of(right_corner) << " at " << right.x << "," << right.y << " " << right.w;
    // The board's own picture between its lines, in place of the wood.
    const float cell = grid.w / 8;
    const auto on_board = pixel(grid.x + cell * 1.5F, grid.y + cell * 5.5F);
    EXPECT_TRUE(near(on_board, {40, 200, 90}, 30)) << text_of(on_board);
    // The panel's colour below the board, where its picture could not be read.
    const auto panel = pixel(board_area.x + 10, board_area.y + board_area.h - 12);
    EXPECT_TRUE(near(panel, {0xc8, 0xa0, 0x00}, 30)) << text_of(panel);
}

void point_at(const std::string& window, const nlohmann::json& node) {
    const Box b = box_of(node);
    move_pointer(window, static_cast<int>(b.x + std::min(b.w / 2, 20.0F)),
                 static_cast<int>(b.y + b.h / 2));
    settle(window, POINTER_FRAMES, 300ms);
}

TEST_F(WindowE2e, ChooseFileInTheBoardsMenuPutsTheChosenPictureOnTheBoard) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    fs::create_directories(dir_ / "pictures");
    const fs::path picture = dir_ / "pictures" / "green.png";
    const unsigned char green[] = {40, 200, 90, 255};
    ASSERT_NE(stbi_write_png(picture.c_str(), 1, 1, 4, green, 4), 0);
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    const auto board = dump_steady(dump, "board", "Board");
    ASSERT_TRUE(board) << read_text(dump);
    const Box grid = box_of(*board);

    // Right on the board, Theme › Board › Choose File….
    sh("xdotool mousemove --window " + win + " " + std::to_string(static_cast<int>(grid.x + 5)) +
       " " + std::to_string(static_cast<int>(grid.y + grid.h / 2)));
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + win + " 3");
    for (const char* submenu : {"Theme", "Board"}) {
        const auto row = dump_steady(dump, "menu", submenu);
        ASSERT_TRUE(row) << submenu << read_text(dump);
        point_at(win, *row);
    }
    const auto choose = dump_steady(dump, "menu_item", "Choose File…");
    ASSERT_TRUE(choose) << read_text(dump);
    click_node(win, *choose);
    ASSERT_TRUE(dump_node(dump, "text", "Choose a board image")) << read_text(log);
    EXPECT_TRUE(log_has(log, "file dialog of the program's own", 1s));
    EXPECT_TRUE(dump_shows(dump, "button", "Type", "Images"));
    type_text(win, picture.string(), 40);
    keys(win, "Return");

    // The picture is read off the interface's thread and shown from a later frame.
    const float cell = grid.w / 8;
    std::array<int, 3> on_board{};
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < end) {
        screenshot("background-chosen");
        const Screen screen = load_screen(screenshot_path("background-chosen"));
        ASSERT_GT(screen.width, 0);
        on_board = screen.at(static_cast<int>(grid.x + cell * 1.5F),
                             static_cast<int>(grid.y + cell * 5.5F));
        if (near(on_board, {40, 200, 90}, 30))
            break;
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_TRUE(near(on_board, {40, 200, 90}, 30)) << text_of(on_board) << read_text(log);
    keys(win, "ctrl+q");
    ASSERT_EQ(prog.wait(20s), 0) << read_text(log);
    const auto settings =
        nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings["display"]["board_background"]["image"]["file"], picture.string());
    EXPECT_EQ(settings["ui"]["last_directory"], (dir_ / "pictures").string());
}

}  // namespace
