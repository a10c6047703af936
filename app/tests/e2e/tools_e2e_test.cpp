// The tool shelf in the real program under the virtual display: a stored layout shows a Tools
// area beside the board; stone, erase and mark tools are taken from the shelf (its buttons
// found in the accessibility dump) and used on the board, each edit undone and redone with
// the keys, and the saved record holds exactly what was made.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The dump's nodes once it holds a node with that name.
std::optional<nlohmann::json> node_named(const fs::path& dump,
                                         const std::string& name,
                                         std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                if (n.value("name", "") == name && n.contains("bounds"))
                    return n;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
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
    std::this_thread::sleep_for(200ms);
    sh("xdotool click --window " + window + " 1");
    std::this_thread::sleep_for(400ms);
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

TEST_F(WindowE2e, ShelfToolsEditTheBoardAndUndoAndRedoThem) {
    const fs::path record = dir_ / "records" / "empty.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[9])"));
    const fs::path settings = dir_ / "data" / "settings.json";
    {
        Program first({"--data-dir", (dir_ / "data").string(), record.string()},
                      dir_ / "first.log");
        const std::string win = window_of(first.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(dir_ / "first.log", "first frame"));
        sh("xdotool windowsize " + win + " 1000 760");
        std::this_thread::sleep_for(800ms);
        keys(win, "ctrl+q");
        ASSERT_EQ(first.wait(20s), 0);
    }
    auto stored = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    ASSERT_TRUE(add_tools_area(stored)) << read_text(settings);
    ASSERT_TRUE(moriv::files::write_atomic(settings, stored.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    const auto board = board_of(dump);
    ASSERT_TRUE(board) << read_text(dump);
    // A first save writes the program's own fields, so later saves differ only by the edits.
    ASSERT_NE(save_changed(win, record, read_text(record)), "");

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
        const std::string before = read_text(record);
        click_at(win, x, y);
        const std::string made = save_changed(win, record, before);
        if (*s.property != 0) {
            EXPECT_NE(made.find(s.property), std::string::npos) << made;
        }
        EXPECT_NE(made, before);
        // Undo takes it back, redo puts it there again.
        keys(win, "ctrl+z");
        EXPECT_EQ(save_changed(win, record, made), before);
        keys(win, "ctrl+shift+z");
        EXPECT_EQ(save_changed(win, record, before), made);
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

}  // namespace
