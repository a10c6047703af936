// The game picker's thumbnail grid in the real program on the virtual display: a data folder
// whose settings ask for the Thumbnails view, the picker opened on a folder of records, the
// screenshot read back where the accessibility dump puts each picture, the places of the
// test's home, a double-click that opens a record, and what the settings keep after exit.
#include "moriv/game/final_position.h"

#include "e2e/support.h"
#include "file_browser/thumbnails.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheThumbnailViewShowsEachRecordsFinalPosition) {
    const std::string game = "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc];W[cg];B[gg])";
    const fs::path games = dir_ / "games";
    fs::create_directories(games / "older");
    ASSERT_TRUE(moriv::files::write_atomic(games / "nine.sgf", game));
    ASSERT_TRUE(moriv::files::write_atomic(games / "damaged.sgf", "this is not a record"));
    fs::create_directories(dir_ / "data");
    ASSERT_TRUE(moriv::files::write_atomic(
        dir_ / "data" / "settings.json",
        R"({"ui": {"file_browser": {"view": "Thumbnails", "thumb_size": 160}}})"));
    // Open looks in the open game's folder.
    const fs::path record = games / "start.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[19])"));

    // A home of the test's own, with its standard folders named the way the desktop does.
    const fs::path home = dir_ / "home";
    fs::create_directories(home / "Documents");
    fs::create_directories(home / "Downloads");
    fs::create_directories(home / ".config");
    ASSERT_TRUE(moriv::files::write_atomic(
        home / ".config" / "user-dirs.dirs",
        "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"));
    const std::string real_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const WithoutVariable no_config_home("XDG_CONFIG_HOME");

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    setenv("HOME", real_home.c_str(), 1);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    keys(win, "ctrl+o");
    const auto picture = dump_node(dump, "image", "Thumbnail of nine.sgf", 30s);
    ASSERT_TRUE(picture) << read_text(log);
    // The picture is painted off the UI thread: give it a few frames to arrive.
    std::this_thread::sleep_for(2s);
    screenshot("file_browser_thumbnails");
    const Screen screen = load_screen(screenshot_path("file_browser_thumbnails"));
    ASSERT_GT(screen.width, 0);

    // Dump positions are the window's; the screenshot is the whole screen.
    const std::string window = window_of(prog.pid());
    ASSERT_FALSE(window.empty());
    const std::string where = sh("xdotool getwindowgeometry --shell " + window);
    float wx = 0;
    float wy = 0;
    std::istringstream lines(where);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("X=", 0) == 0)
            wx = std::stof(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            wy = std::stof(line.substr(2));
    }
    const auto& b = (*picture)["bounds"];
    const float x0 = wx + b[0].get<float>();
    const float y0 = wy + b[1].get<float>();
    const int side = static_cast<int>(std::lround(b[2].get<float>()));
    auto preview = moriv::game::final_position::of_bytes("sgf", game);
    ASSERT_TRUE(preview && preview->position);
    const auto& board = preview->position->board;
    const auto g =
        moriv::app::file_browser::thumbnail_geometry(board.width(), board.height(), side);
    ASSERT_TRUE(g);
    const moriv::app::board::BoardStyle style;
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const auto colour = moriv::game::color_of_stone(board.at({x, y}));
            if (!colour)
                continue;
            const auto c = moriv::game::geometry::point_center(*g, {x, y});
            const auto seen = screen.at(static_cast<int>(x0 + c.x), static_cast<int>(y0 + c.y));
            const auto want = rgb_of(*colour == moriv::game::Color::Black ? style.black_stone
                                                                          : style.white_stone);
            EXPECT_TRUE(near(seen, want, 12))
                << int(x) << "," << int(y) << ": " << text_of(seen) << " for " << text_of(want);
        }
    }
    // Between the lines the board's colour shows.
    const auto between = moriv::game::geometry::point_center(*g, {1, 1});
    EXPECT_TRUE(near(screen.at(static_cast<int>(x0 + between.x + g->cell / 2),
                               static_cast<int>(y0 + between.y + g->cell / 2)),
                     rgb_of(style.board), 12));
    // The damaged record gets the record icon, not a picture.
    EXPECT_FALSE(dump_node(dump, "image", "Thumbnail of damaged.sgf", 1s));

    // The places: the test's home with its two standard folders, and the computer's root.
    for (const auto& [name, path] :
         std::vector<std::pair<std::string, fs::path>>{{"Home", home},
                                                       {"Documents", home / "Documents"},
                                                       {"Downloads", home / "Downloads"},
                                                       {"Computer", "/"}}) {
        const auto place = dump_node(dump, "list_item", name, 1s);
        ASSERT_TRUE(place) << name;
        EXPECT_EQ(place->value("value", ""), path.string()) << name;
    }

    // A tile clicked, then Enter, opens its record (the double-click is the headless test's).
    const auto tile = dump_node(dump, "list_item", "nine.sgf", 1s);
    ASSERT_TRUE(tile);
    click_node(window, *tile);
    keys(window, "Return");
    EXPECT_TRUE(dump_shows(dump, "board", "Board", "9×9 board, move 5")) << read_text(log);
    EXPECT_EQ(window_name(window), "nine.sgf — Moriv.AI");

    // After exit the settings keep the folder first among the record folders, and the view.
    keys(window, "ctrl+q");
    ASSERT_EQ(prog.wait(10s), 0) << read_text(log);
    const auto saved =
        nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["ui"]["recent_folders"]["record"][0], games.string());
    EXPECT_EQ(saved["ui"]["file_browser"]["view"], "Thumbnails");
}

}  // namespace
