// The game picker's thumbnail grid in the real program on the virtual display: a data folder
// whose settings ask for the Thumbnails view, the picker opened on a folder of records, the
// screenshot read back where the accessibility dump puts each picture, the places of the
// test's home, a double-click that opens a record, and what the settings keep after exit.
// The tool strip's toggles and the places' icons are compared with the icon set's own
// painting of the same icon at the same place. A long file name is cut, with a tooltip, in the
// narrow name column of the window's first size, and shown whole once the window is widened.
#include "moriv/game/final_position.h"

#include "e2e/support.h"
#include "file_browser/thumbnails.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"

namespace {
using namespace moriv_e2e;

// Pixels around an icon's square that its crop takes in: its shapes' fringes, clear of the
// neighbouring controls.
constexpr int CROP_MARGIN = 2;

// Which pixels of a square `side` wide the icon set paints when the square's corner lies at
// the fraction (fx, fy) of a pixel: painted in a marker colour, read back by pixel centre.
std::vector<bool> icon_mask(moriv::app::ui::Icon icon, float fx, float fy, float s) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(200, 200));
    const ImVec2 lo(10 + fx, 10 + fy);
    const int side = static_cast<int>(std::ceil(s));
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImDrawList& dl = *ImGui::GetForegroundDrawList();
            moriv::app::ui::paint(dl, lo, ImVec2(lo.x + s, lo.y + s), icon,
                                  moriv::app::ui::from_straight(IM_COL32(255, 255, 255, 255)));
        });
    }
    const int n = side + 2 * CROP_MARGIN;
    std::vector<bool> out(static_cast<std::size_t>(n * n), false);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const ImVec2 at(10 + static_cast<float>(x - CROP_MARGIN) + 0.5F,
                            10 + static_cast<float>(y - CROP_MARGIN) + 0.5F);
            out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(n)) +
                static_cast<std::size_t>(x)] = moriv::app::testing::coverage_at(data, at) >= 0.5F;
        }
    }
    return out;
}

// How well the screen's ink in the square (x0, y0, side) and a margin around it matches
// the icon's painting: the share of the screen's ink pixels that the painting covers, times
// the share of painted pixels that are ink on the screen. Ink is any pixel that differs from
// the commonest colour of the area.
double icon_match(const Screen& screen, float x0, float y0, float s, moriv::app::ui::Icon icon) {
    const int ix = static_cast<int>(std::floor(x0));
    const int iy = static_cast<int>(std::floor(y0));
    const int side = static_cast<int>(std::ceil(s));
    const auto mask = icon_mask(icon, x0 - static_cast<float>(ix), y0 - static_cast<float>(iy), s);
    const int n = side + 2 * CROP_MARGIN;
    std::map<std::array<int, 3>, int> counts;
    auto pixel = [&](int x, int y) {
        return screen.at(ix - CROP_MARGIN + x, iy - CROP_MARGIN + y);
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
            ++counts[pixel(x, y)];
    }
    const auto background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    int ink = 0, ink_painted = 0, painted = 0, painted_ink = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool on_screen = !near(pixel(x, y), background, 40);
            const bool in_mask = mask[(static_cast<std::size_t>(y) * static_cast<std::size_t>(n)) +
                                      static_cast<std::size_t>(x)];
            ink += on_screen ? 1 : 0;
            ink_painted += on_screen && in_mask ? 1 : 0;
            painted += in_mask ? 1 : 0;
            painted_ink += in_mask && on_screen ? 1 : 0;
        }
    }
    if (ink == 0 || painted == 0)
        return 0;
    return (static_cast<double>(ink_painted) / ink) * (static_cast<double>(painted_ink) / painted);
}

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
    // The picture is painted off the UI thread: its place is busy until a frame draws it.
    const auto painted = wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "image" &&
                   n.value("name", "") == "Thumbnail of nine.sgf" && !n.value("busy", false);
        },
        30s);
    ASSERT_TRUE(painted) << read_text(dump);
    drawn(win, 2s);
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

    // The view toggles and the places' icons, where the dump puts them, as the icon set paints
    // them; a wrong icon in the same place matches far worse.
    using moriv::app::ui::Icon;

    struct Crop {
        const char* role;
        const char* name;
        Icon icon;
        Icon other;
    };

    for (const Crop& c : {Crop{"button", "List", Icon::ListView, Icon::TileView},
                          Crop{"button", "Thumbnails", Icon::TileView, Icon::ListView},
                          Crop{"list_item", "Home", Icon::Home, Icon::Drive},
                          Crop{"list_item", "Downloads", Icon::Downloads, Icon::Home},
                          Crop{"list_item", "Documents", Icon::Folder, Icon::Home},
                          Crop{"list_item", "Computer", Icon::Drive, Icon::Folder}}) {
        SCOPED_TRACE(c.name);
        const auto node = dump_node(dump, c.role, c.name, 1s);
        ASSERT_TRUE(node);
        const auto& nb = (*node)["bounds"];
        const float bx = wx + nb[0].get<float>();
        const float by = wy + nb[1].get<float>();
        float ix = 0;
        float iy = 0;
        float icon_side = 0;
        if (std::string(c.role) == "button") {
            // A 22-point toggle with its icon 0.6 of the side, centred.
            EXPECT_FLOAT_EQ(nb[2].get<float>(), 22.0F);
            EXPECT_FLOAT_EQ(nb[3].get<float>(), 22.0F);
            icon_side = 22.0F * 0.6F;
            ix = bx + (22.0F - 13.2F) / 2;
            iy = by + (22.0F - 13.2F) / 2;
        } else {
            // A place row: the icon one text line high, a button margin in from the left.
            const float row_h = nb[3].get<float>();
            icon_side = row_h - 4;
            ix = bx + 7;
            iy = by + 2;
        }
        const double right = icon_match(screen, ix, iy, icon_side, c.icon);
        const double wrong = icon_match(screen, ix, iy, icon_side, c.other);
        // Measured here: 0.52 to 0.91 for the right icon, 0.11 to 0.38 for the wrong one.
        EXPECT_GT(right, 0.45) << "wrong icon matches " << wrong;
        EXPECT_GT(right, wrong + 0.12);
    }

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

// How far right the ink of a row's name runs, from where the name starts: the last column of
// pixels that differ from the row's commonest colour before a clear run of `gap` columns.
// `wx`, `wy`: the window's corner on the screen.
int name_ink_end(const Screen& screen, const nlohmann::json& row, int gap, int wx, int wy) {
    const auto& b = row["bounds"];
    const int x0 = wx + static_cast<int>(b[0].get<float>()) + 20;  // past the kind's icon
    const int y0 = wy + static_cast<int>(b[1].get<float>()) + 2;
    const int y1 = wy + static_cast<int>(b[1].get<float>() + b[3].get<float>()) - 2;
    const int x1 =
        std::min(screen.width, wx + static_cast<int>(b[0].get<float>() + b[2].get<float>()));
    std::map<std::array<int, 3>, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            ++counts[screen.at(x, y)];
    }
    const auto background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& c) {
            return a.second < c.second;
        })->first;
    int last = x0;
    for (int x = x0; x < x1 && x - last <= gap; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (!near(screen.at(x, y), background, 40)) {
                last = x;
                break;
            }
        }
    }
    return last - x0;
}

// Pixels of the box that differ between two screenshots.
int changed_in(const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = std::max(0, y0); y < std::min({y1, a.height, b.height}); ++y) {
        for (int x = std::max(0, x0); x < std::min({x1, a.width, b.width}); ++x)
            changed += near(a.at(x, y), b.at(x, y), 24) ? 0 : 1;
    }
    return changed;
}

TEST_F(WindowE2e, ALongFileNameIsCutWithATooltipInANarrowColumnAndWholeInAWideOne) {
    // Longer than the spare room the other columns give a name at the first size.
    const std::string name =
        "club-league-round-seven-final-against-the-hill-club-played-on-sunday.sgf";
    const fs::path games = dir_ / "games";
    fs::create_directories(games);
    const std::string game = "(;GM[1]FF[4]SZ[9];B[ee])";
    ASSERT_TRUE(moriv::files::write_atomic(games / name, game));
    ASSERT_TRUE(moriv::files::write_atomic(games / "a.sgf", game));
    const fs::path record = games / "start.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[19])"));
    fs::create_directories(dir_ / "data");
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    keys(win, "ctrl+o");
    ASSERT_TRUE(dump_node(dump, "list_item", name, 30s)) << read_text(log);
    std::this_thread::sleep_for(1s);
    // Dump positions are the window's; the screenshot is the whole screen.
    int wx = 0;
    int wy = 0;
    std::istringstream lines(sh("xdotool getwindowgeometry --shell " + win));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("X=", 0) == 0)
            wx = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            wy = std::stoi(line.substr(2));
    }

    // The name at the pointer, and the rows below it, where a tooltip would lie: screenshots
    // with the pointer on the short name (never cut) and then on the long one.
    struct Look {
        int ink = 0;      // how far the long name's ink runs
        int tooltip = 0;  // pixels that changed under the long row when the pointer came
    };

    const auto look = [&](const std::string& label) {
        Look out;
        const auto row = dump_node(dump, "list_item", name, 5s);
        const auto other = dump_node(dump, "list_item", "a.sgf", 5s);
        EXPECT_TRUE(row && other);
        if (!row || !other)
            return out;
        const auto& b = (*other)["bounds"];
        move_pointer(win, static_cast<int>(b[0].get<float>() + 30),
                     static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2));
        settle(win, POINTER_FRAMES | INPUT_FRAMES, 300ms);
        screenshot(label + "-off");
        const auto& r = (*row)["bounds"];
        const int px = static_cast<int>(r[0].get<float>() + 30);
        const int py = static_cast<int>(r[1].get<float>() + r[3].get<float>() / 2);
        move_pointer(win, px, py);
        settle(win, POINTER_FRAMES | INPUT_FRAMES, 300ms);
        std::this_thread::sleep_for(300ms);
        screenshot(label + "-on");
        const Screen off = load_screen(screenshot_path(label + "-off"));
        const Screen on = load_screen(screenshot_path(label + "-on"));
        EXPECT_GT(on.width, 0);
        if (on.width == 0 || off.width == 0)
            return out;
        out.ink = name_ink_end(off, *row, 14, wx, wy);
        // The tooltip sits below and right of the pointer, over the rows under the long one.
        const int below = static_cast<int>(r[1].get<float>() + r[3].get<float>()) + 4;
        out.tooltip = changed_in(off, on, wx + px, wy + below, wx + px + 200, wy + below + 30);
        return out;
    };
    const Look narrow = look("narrow");

    // The window made wider by its corner: the name column takes the room.
    const auto window = dump_node(dump, "window", "Open a Game", 5s);
    ASSERT_TRUE(window);
    const auto& wb = (*window)["bounds"];
    const int cx = static_cast<int>(wb[0].get<float>() + wb[2].get<float>()) - 3;
    const int cy = static_cast<int>(wb[1].get<float>() + wb[3].get<float>()) - 3;
    move_pointer(win, cx, cy);
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool mousedown --window " + win + " 1");
    settle(win, POINTER_FRAMES, 150ms);
    for (int step = 1; step <= 4; ++step) {
        move_pointer(win, std::min(1275, cx + 55 * step), cy + 10 * step);
        settle(win, POINTER_FRAMES, 150ms);
    }
    sh("xdotool mouseup --window " + win + " 1");
    settle(win, INPUT_FRAMES, 300ms);
    std::this_thread::sleep_for(500ms);
    const auto wider = dump_node(dump, "window", "Open a Game", 5s);
    ASSERT_TRUE(wider);
    EXPECT_GT((*wider)["bounds"][2].get<float>(), wb[2].get<float>() + 150)
        << "the corner drag widened the window";
    const Look wide = look("wide");

    // Narrow: cut, and whole in its tooltip. Wide: whole on its row, and no tooltip.
    EXPECT_GT(narrow.tooltip, 40) << "no tooltip showed the cut name";
    EXPECT_LT(wide.tooltip, 10) << "a whole name needs no tooltip";
    EXPECT_GT(wide.ink, narrow.ink + 60) << narrow.ink << " then " << wide.ink;
    keys(win, "Escape");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
