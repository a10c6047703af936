// The tool shelf in the real program under the virtual display: a stored layout shows a Tools
// area beside the board; stone, erase and mark tools are taken from the shelf (its buttons
// found in the accessibility dump) and used on the board, each edit undone and redone with
// the keys, the board's crop of the screen changing, going back and coming again, and the
// saved record holds exactly what was made. Then the label, the shapes and
// the typed text in a colour taken from the shelf, and the Move tool on a stone and on a
// region: the board's crop of the screen changes, goes back with Undo and comes again with
// Redo, and the record holds each drawing in the chosen colour.
#include <functional>
#include <map>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The dump's nodes once it holds a node with that name.
std::optional<nlohmann::json> node_named(const fs::path& dump,
                                         const std::string& name,
                                         std::chrono::milliseconds limit = 20s) {
    return wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("name", "") == name && n.contains("bounds");
        },
        limit);
}

std::optional<nlohmann::json> board_of(const fs::path& dump) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                if (n.value("role", "") == "board" && n.contains("bounds"))
                    return n;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

void click_at(const std::string& window, float x, float y) {
    sh("xdotool mousemove --window " + window + " " + std::to_string(std::lround(x)) + " " +
       std::to_string(std::lround(y)));
    settle(window, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + window + " 1");
    settle(window, INPUT_FRAMES, 400ms);
}

// The screen centre of a point of the 9×9 board, from the board's bounds.
std::pair<float, float> point_centre(const nlohmann::json& board, int x, int y) {
    const auto& b = board["bounds"];
    const float cell = b[2].get<float>() / 8;
    return {b[0].get<float>() + cell * static_cast<float>(x),
            b[1].get<float>() + cell * static_cast<float>(y)};
}

// Saves and waits for the record on disk to differ from `before` (up to five seconds);
// answers what it holds then.
std::string save_changed(const std::string& window,
                         const fs::path& record,
                         const std::string& before) {
    keys(window, "ctrl+s");
    const auto end = std::chrono::steady_clock::now() + 5s;
    std::string now = read_text(record);
    while (now == before && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
        now = read_text(record);
    }
    return now;
}

// Turns the first area that is neither a board nor a split into a Tools area.
bool add_tools_area(nlohmann::ordered_json& j) {
    std::vector<nlohmann::ordered_json*> work{&j};
    while (!work.empty()) {
        nlohmann::ordered_json* at = work.back();
        work.pop_back();
        if (at->is_object() && at->contains("editor") && (*at)["editor"].is_string() &&
            (*at)["editor"] != "board") {
            (*at)["editor"] = "tools";
            return true;
        }
        if (at->is_structured()) {
            for (auto& child : *at)
                work.push_back(&child);
        }
    }
    return false;
}

// A press at one point of the board, carried to another in steps, and let go.
void drag_at(const std::string& window, std::pair<float, float> from, std::pair<float, float> to) {
    const auto move = [&](float x, float y) {
        sh("xdotool mousemove --window " + window + " " + std::to_string(std::lround(x)) + " " +
           std::to_string(std::lround(y)));
        settle(window, POINTER_FRAMES, 120ms);
    };
    move(from.first, from.second);
    sh("xdotool mousedown --window " + window + " 1");
    settle(window, POINTER_FRAMES, 150ms);
    for (int i = 1; i <= 5; ++i)
        move(from.first + (to.first - from.first) * static_cast<float>(i) / 5,
             from.second + (to.second - from.second) * static_cast<float>(i) / 5);
    sh("xdotool mouseup --window " + window + " 1");
    settle(window, INPUT_FRAMES, 400ms);
}

// The board's part of the screen, with the pointer put away from it first.
class BoardCrop {
public:
    BoardCrop(std::string window, const nlohmann::json& board) : window_(std::move(window)) {
        std::istringstream lines(sh("xdotool getwindowgeometry --shell " + window_));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("X=", 0) == 0)
                wx_ = std::stoi(line.substr(2));
            if (line.rfind("Y=", 0) == 0)
                wy_ = std::stoi(line.substr(2));
            if (line.rfind("WIDTH=", 0) == 0)
                width_ = std::stoi(line.substr(6));
        }
        const auto& b = board["bounds"];
        const float half = b[2].get<float>() / 16;  // half a cell of the 9×9 grid
        x0_ = static_cast<int>(static_cast<float>(wx_) + b[0].get<float>() - half);
        y0_ = static_cast<int>(static_cast<float>(wy_) + b[1].get<float>() - half);
        side_ = static_cast<int>(b[2].get<float>() + 2 * half);
    }

    // The pointer is put away only where it is not there already: a program that saw no input
    // since its last frame draws no other picture, and a wait for frames it has no reason to
    // draw would last until its next wake-up.
    std::vector<std::array<int, 3>> take() {
        if (!pointer_put_away()) {
            sh("xdotool mousemove --window " + window_ + " " + std::to_string(width_ - 8) + " 300");
            settle(window_, POINTER_FRAMES, 500ms);
        }
        screenshot("tools_crop");
        const Screen screen = load_screen(screenshot_path("tools_crop"));
        std::vector<std::array<int, 3>> out;
        for (int y = y0_; y < y0_ + side_ && y < screen.height; ++y) {
            for (int x = x0_; x < x0_ + side_ && x < screen.width; ++x)
                out.push_back(screen.at(x, y));
        }
        return out;
    }

    // How many pixels differ by more than a little.
    static std::size_t differing(const std::vector<std::array<int, 3>>& a,
                                 const std::vector<std::array<int, 3>>& b) {
        if (a.size() != b.size())
            return std::max(a.size(), b.size());
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += near(a[i], b[i], 24) ? 0 : 1;
        return n;
    }

private:
    // Whether the pointer rests where `take` puts it, clear of the board.
    bool pointer_put_away() const {
        int x = -1;
        int y = -1;
        std::istringstream lines(sh("xdotool getmouselocation --shell"));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("X=", 0) == 0)
                x = std::stoi(line.substr(2));
            if (line.rfind("Y=", 0) == 0)
                y = std::stoi(line.substr(2));
        }
        return x == wx_ + width_ - 8 && y == wy_ + 300;
    }

    std::string window_;
    int wx_ = 0;
    int wy_ = 0;
    int width_ = 0;
    int x0_ = 0;
    int y0_ = 0;
    int side_ = 0;
};

TEST_F(WindowE2e, ShelfToolsEditTheBoardAndUndoAndRedoThem) {
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path settings = dir_ / "data" / "settings.json";
    ASSERT_TRUE(settings_written_at_size(dir_, record, 1000, 760));
    auto stored = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    ASSERT_TRUE(add_tools_area(stored)) << read_text(settings);
    ASSERT_TRUE(moriv::files::write_atomic(settings, stored.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    const auto board = board_of(dump);
    ASSERT_TRUE(board) << read_text(dump);
    // A first save writes the program's own fields, so later saves differ only by the edits.
    ASSERT_NE(save_changed(win, record, read_text(record)), "");
    BoardCrop crop(win, *board);

    // Each tool in turn on its own point; the record after each save holds what was made.
    const struct {
        const char* button;
        int x;
        int y;
        const char* property;
    } steps[] = {
        {"Add Black", 2, 2, "AB[cc]"}, {"Add White", 6, 2, "AW[gc]"}, {"Triangle", 4, 4, "TR[ee]"},
        {"Square", 2, 6, "SQ[cg]"},    {"Circle", 6, 6, "CR[gg]"},    {"Cross", 4, 7, "MA[eh]"},
        {"Erase", 2, 2, ""},
    };

    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        const auto button = node_named(dump, s.button);
        ASSERT_TRUE(button) << read_text(dump);
        click_node(win, *button);
        // The tool is in hand once its button shows selected.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (node_named(dump, s.button).value_or(nlohmann::json{}).value("toggled", false) ==
                   false &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(100ms);
        const auto [x, y] = point_centre(*board, s.x, s.y);
        const auto before_crop = crop.take();
        const std::string before = read_text(record);
        click_at(win, x, y);
        const std::string made = save_changed(win, record, before);
        if (*s.property != 0) {
            EXPECT_NE(made.find(s.property), std::string::npos) << made;
        }
        EXPECT_NE(made, before);
        const auto made_crop = crop.take();
        EXPECT_GT(BoardCrop::differing(before_crop, made_crop), 20u) << "the board changes";
        // Undo takes it back, redo puts it there again.
        keys(win, "ctrl+z");
        EXPECT_EQ(save_changed(win, record, made), before);
        EXPECT_LT(BoardCrop::differing(before_crop, crop.take()), 20u) << "Undo takes it back";
        keys(win, "ctrl+shift+z");
        EXPECT_EQ(save_changed(win, record, before), made);
        EXPECT_LT(BoardCrop::differing(made_crop, crop.take()), 20u) << "Redo brings it again";
    }
    screenshot("tools_shelf");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    const std::string final_record = read_text(record);
    // The erased black stone is gone; everything else stays.
    EXPECT_EQ(final_record.find("AB[cc]"), std::string::npos) << final_record;
    for (const char* p : {"AW[gc]", "TR[ee]", "SQ[cg]", "CR[gg]", "MA[eh]"})
        EXPECT_NE(final_record.find(p), std::string::npos) << p << " " << final_record;
}

TEST_F(WindowE2e, DrawingsLabelsTextAndMovesAreMadeInTheChosenColourAndUndoneAndRedone) {
    const fs::path record = dir_ / "records" / "stones.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9]AB[cc][gg])"));
    const fs::path settings = dir_ / "data" / "settings.json";
    // Tall enough that the shelf's colours stand clear of the move controls.
    ASSERT_TRUE(settings_written_at_size(dir_, record, 1240, 1000));
    auto stored = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    ASSERT_TRUE(add_tools_area(stored)) << read_text(settings);
    ASSERT_TRUE(moriv::files::write_atomic(settings, stored.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";
    const auto board = board_of(dump);
    ASSERT_TRUE(board) << read_text(dump);
    ASSERT_NE(save_changed(win, record, read_text(record)), "");
    BoardCrop crop(win, *board);

    // A colour of the shelf other than the one in use (a swatch shows selected while a
    // drawing tool is in hand).
    const auto line_tool = node_named(dump, "Line");
    ASSERT_TRUE(line_tool);
    click_node(win, *line_tool);
    const auto selected = [&](const std::string& swatch) {
        return node_named(dump, swatch, 1s).value_or(nlohmann::json{}).value("selected", false);
    };
    // The shelf's standard palette: each swatch is named by its colour in words alone.
    const std::map<std::string, std::string> palette = {
        {"Blue", "#3070e0"}, {"Green", "#30b050"}, {"Purple", "#9050d0"},
        {"Red", "#e03030"},  {"Black", "#202020"}, {"White", "#f4f4f4"}};
    std::optional<nlohmann::json> swatch;
    for (const auto& n : dump_nodes(dump)) {
        if (n.value("role", "") == "button" && palette.contains(n.value("name", "")) &&
            !n.value("selected", false) && n.contains("bounds") && !swatch)
            swatch = n;
    }
    ASSERT_TRUE(swatch) << read_text(dump);
    const std::string name = swatch->value("name", "");
    const std::string hex = palette.at(name);
    click_node(win, *swatch);
    const auto chosen_by = std::chrono::steady_clock::now() + 5s;
    while (!selected(name) && std::chrono::steady_clock::now() < chosen_by)
        std::this_thread::sleep_for(100ms);
    if (!selected(name)) {
        std::string swatches;
        for (const auto& n : dump_nodes(dump)) {
            if (palette.contains(n.value("name", "")) || n.value("name", "") == "Line")
                swatches += n.dump() + "\n";
        }
        FAIL() << name << "\n" << swatches;
    }

    const auto at = [&](int x, int y) {
        return point_centre(*board, x, y);
    };

    struct Step {
        const char* button;
        std::function<void()> act;
        std::vector<std::string> made;  // what the record then holds
        std::vector<std::string> gone;  // and no longer holds
    };

    const std::vector<Step> steps = {
        {"Label", [&] { click_at(win, at(1, 1).first, at(1, 1).second); }, {"LB[bb:A]"}, {}},
        {"Line", [&] { drag_at(win, at(1, 3), at(4, 3)); }, {"L " + hex + " "}, {}},
        {"Arrow", [&] { drag_at(win, at(1, 4), at(4, 4)); }, {"A " + hex + " "}, {}},
        {"Rectangle", [&] { drag_at(win, at(5, 1), at(7, 2)); }, {"R " + hex + " "}, {}},
        {"Pen", [&] { drag_at(win, at(5, 6), at(7, 8)); }, {"F " + hex + " "}, {}},
        {"Shade", [&] { drag_at(win, at(0, 6), at(1, 8)); }, {"S " + hex + " "}, {}},
        {"Text",
         [&] {
             click_at(win, at(2, 7).first, at(2, 7).second);
             // The box takes typed keys a frame after it shows.
             ASSERT_TRUE(wait_node_where(
                 dump,
                 [](const nlohmann::json& n) {
                     return n.value("role", "") == "text_input" &&
                            n.value("name", "") == "Text on the board" && n.value("focused", false);
                 },
                 10s))
                 << read_text(dump);
             type_text(win, "hi", 60);
             keys(win, "Return");
         },
         {"T " + hex + " ", " hi]"},
         {}},
        // The Move tool carries the stone on C7 to D7.
        {"Move", [&] { drag_at(win, at(2, 2), at(3, 2)); }, {"dc"}, {"cc"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        const auto button = node_named(dump, step.button);
        ASSERT_TRUE(button) << read_text(dump);
        click_node(win, *button);
        const auto before_crop = crop.take();
        const std::string before = read_text(record);
        step.act();
        const std::string made = save_changed(win, record, before);
        for (const std::string& m : step.made)
            EXPECT_NE(made.find(m), std::string::npos) << m << " in " << made;
        for (const std::string& g : step.gone)
            EXPECT_EQ(made.find(g), std::string::npos) << g << " in " << made;
        const auto made_crop = crop.take();
        EXPECT_GT(BoardCrop::differing(before_crop, made_crop), 20u) << "the board changes";
        keys(win, "ctrl+z");
        EXPECT_EQ(save_changed(win, record, made), before);
        EXPECT_LT(BoardCrop::differing(before_crop, crop.take()), 20u) << "Undo takes it back";
        keys(win, "ctrl+shift+z");
        EXPECT_EQ(save_changed(win, record, before), made);
        EXPECT_LT(BoardCrop::differing(made_crop, crop.take()), 20u) << "Redo brings it again";
    }

    // A region round G3 (the Region tool's drag), then the Move tool carries it with its stone.
    const auto region = node_named(dump, "Region");
    ASSERT_TRUE(region);
    click_node(win, *region);
    drag_at(win, at(5, 5), at(7, 7));
    const auto move = node_named(dump, "Move");
    ASSERT_TRUE(move);
    click_node(win, *move);
    const auto before_crop = crop.take();
    const std::string before = read_text(record);
    drag_at(win, at(6, 6), at(6, 4));
    const std::string made = save_changed(win, record, before);
    EXPECT_NE(made.find("ge"), std::string::npos) << made;
    EXPECT_EQ(made.find("gg"), std::string::npos) << made;
    const auto made_crop = crop.take();
    EXPECT_GT(BoardCrop::differing(before_crop, made_crop), 20u);
    keys(win, "ctrl+z");
    EXPECT_EQ(save_changed(win, record, made), before);
    EXPECT_LT(BoardCrop::differing(before_crop, crop.take()), 20u);
    keys(win, "ctrl+shift+z");
    EXPECT_EQ(save_changed(win, record, before), made);
    screenshot("tools_drawings");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
