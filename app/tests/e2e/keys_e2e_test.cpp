// A key of one's own, recorded in Settings › Shortcuts of the real program on a virtual
// display: the recording shows the chord and the command that held it, the key works at once
// and the old holder no longer answers it, the settings file keeps it, the Keyboard Shortcuts
// window lists it, and a restart keeps it. What is shown is read from the program's
// accessibility record (MORIV_ACCESS_DUMP).
#include <functional>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The first node of that role and name (and under that parent, when one is given).
std::optional<nlohmann::json> node(const nlohmann::json& nodes,
                                   const std::string& role,
                                   const std::string& name,
                                   std::optional<int> parent = std::nullopt) {
    for (const auto& n : nodes) {
        if (n.value("role", "") == role && n.value("name", "") == name &&
            (!parent || n.value("parent", 0) == *parent))
            return n;
    }
    return std::nullopt;
}

// Waits until the record holds a node that the test accepts.
std::optional<nlohmann::json> wait_node(
    const fs::path& dump,
    const std::string& role,
    const std::string& name,
    const std::function<bool(const nlohmann::json&)>& ok =
        [](const nlohmann::json&) { return true; },
    std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto nodes = dump_nodes(dump);
        for (const auto& n : nodes) {
            if (n.value("role", "") == role && n.value("name", "") == name && ok(n))
                return n;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

bool wait_gone(const fs::path& dump, const std::string& role, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        if (!node(dump_nodes(dump), role, name))
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The value of a node of the recording dialog.
std::string dialog_value(const fs::path& dump, const std::string& name) {
    const auto nodes = dump_nodes(dump);
    const auto win = node(nodes, "window", "keys_record");
    if (!win)
        return "";
    const auto n = node(nodes, "text", name, win->value("id", 0));
    return n ? n->value("value", "") : "";
}

bool wait_dialog(const fs::path& dump,
                 const std::string& name,
                 const std::function<bool(const std::string&)>& ok,
                 std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ok(dialog_value(dump, name)))
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void point_at(const std::string& win, const nlohmann::json& n) {
    const auto& b = n["bounds"];
    const int x = static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2);
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
    move_pointer(win, x, y);
    settle(win, POINTER_FRAMES, 300ms);
}

class KeysE2e : public WindowE2e {
protected:
    std::unique_ptr<Program> start(const std::string& log_name) {
        dump_ = dir_ / "access.json";
        fs::remove(dump_);
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            dir_ / log_name);
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "branches.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record_);
    }

    // The board's value ("19×19 board, move 7").
    std::string board() const {
        const auto b = node(dump_nodes(dump_), "board", "Board");
        return b ? b->value("value", "") : "";
    }

    fs::path record_;
    fs::path dump_;
};

TEST_F(KeysE2e, AKeyRecordedInSettingsWorksAtOnceIsListedAndOutlivesARestart) {
    auto prog = start("out.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record_)), title_of(record_))
        << "the record has loaded";

    keys(win, "ctrl+comma");
    ASSERT_TRUE(wait_node(dump_, "window", "Settings")) << dump_nodes(dump_).dump(1);
    const auto tab = wait_node(dump_, "list_item", "Shortcuts");
    ASSERT_TRUE(tab);
    point_at(win, *tab);
    sh("xdotool click --window " + win + " 1");
    const auto search = wait_node(dump_, "text_input", "Type to search shortcuts");
    ASSERT_TRUE(search) << dump_nodes(dump_).dump(1);
    point_at(win, *search);
    sh("xdotool click --window " + win + " 1");
    settle(win, INPUT_FRAMES, 300ms);
    keys(win, "c o o r d i n a t e s");
    ASSERT_TRUE(
        wait_node(dump_, "text_input", "Type to search shortcuts",
                  [](const nlohmann::json& n) { return n.value("value", "") == "coordinates"; }));
    // The row's place is read once the whole word filters the list, a frame after the field
    // has it: while the letters still arrive, the row stands lower among other matches.
    next_frame(win, 300ms);
    const auto row = wait_node(dump_, "row", "Coordinates");
    ASSERT_TRUE(row) << dump_nodes(dump_).dump(1);
    EXPECT_EQ(row->value("value", ""), "K");
    point_at(win, *row);
    // Under a loaded virtual display a frame can take longer than a double-click lasts, and
    // the toolkit then sees single clicks; the row menu's Change Shortcut… starts the same
    // recording with single clicks.
    const auto waiting = [](const std::string& v) {
        return v == "Waiting for keys…";
    };
    bool recording = false;
    for (int attempt = 0; attempt < 2 && !recording; ++attempt) {
        sh("xdotool click --repeat 2 --delay 150 --window " + win + " 1");
        recording = wait_dialog(dump_, "chord", waiting, 3s);
    }
    if (!recording) {
        sh("xdotool click --window " + win + " 3");
        const auto change = wait_node(dump_, "menu_item", "Change Shortcut…");
        ASSERT_TRUE(change) << dump_nodes(dump_).dump(1);
        point_at(win, *change);
        sh("xdotool click --window " + win + " 1");
        recording = wait_dialog(dump_, "chord", waiting);
    }
    ASSERT_TRUE(recording) << dump_nodes(dump_).dump(1);

    keys(win, "x");
    ASSERT_TRUE(wait_dialog(dump_, "chord", [](const std::string& v) { return v == "X"; }))
        << dump_nodes(dump_).dump(1);
    EXPECT_EQ(dialog_value(dump_, "conflict"),
              "Already bound to Next Move; accepting takes the keys from it.");
    screenshot("keys_recording_x");
    keys(win, "Return");
    ASSERT_TRUE(wait_gone(dump_, "window", "keys_record"));
    ASSERT_TRUE(wait_node(dump_, "row", "Coordinates",
                          [](const nlohmann::json& n) { return n.value("value", "") == "X"; }));

    // The settings file holds the key (it is written a little after the change).
    const fs::path settings = dir_ / "data" / "settings.json";
    nlohmann::json custom;
    for (int i = 0; i < 100; ++i) {
        const auto j = nlohmann::json::parse(read_text(settings), nullptr, false);
        if (j.is_object() && j.contains("keys") && j["keys"].contains("custom"))
            custom = j["keys"]["custom"];
        if (!custom.is_null() && custom.contains("toggle_coordinates"))
            break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(custom, nlohmann::json::parse(R"({"toggle_coordinates": ["X"]})"))
        << read_text(settings);

    // Settings closes with its own command; then X toggles the coordinates and does not step.
    keys(win, "ctrl+comma");
    ASSERT_TRUE(wait_gone(dump_, "window", "Settings"));
    keys(win, "Home");
    ASSERT_TRUE(wait_node(dump_, "board", "Board", [](const nlohmann::json& n) {
        return n.value("value", "").ends_with("move 0");
    }));
    const auto before = node(dump_nodes(dump_), "board", "Board");
    ASSERT_TRUE(before);
    keys(win, "x");
    const auto after = wait_node(dump_, "board", "Board", [&](const nlohmann::json& n) {
        return n["bounds"] != (*before)["bounds"];
    });
    ASSERT_TRUE(after) << "the coordinates' margin goes: the grid moves";
    next_frame(win, 300ms);
    EXPECT_TRUE(board().ends_with("move 0")) << board();

    keys(win, "shift+F1");
    ASSERT_TRUE(wait_node(dump_, "window", "Keyboard Shortcuts"));
    EXPECT_TRUE(wait_node(dump_, "row", "Coordinates",
                          [](const nlohmann::json& n) { return n.value("value", "") == "X"; }));
    EXPECT_TRUE(wait_node(dump_, "row", "Next Move",
                          [](const nlohmann::json& n) { return n.value("value", "") == "Right"; }));
    screenshot("keys_shortcuts_window");
    keys(win, "ctrl+q");
    ASSERT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");

    // A restart keeps it.
    auto again = start("again.log");
    const std::string win2 = window_of(again->pid());
    ASSERT_FALSE(win2.empty());
    ASSERT_TRUE(log_has(dir_ / "again.log", "first frame"));
    ASSERT_EQ(wait_window_name(win2, title_of(record_)), title_of(record_))
        << "the record has loaded";
    keys(win2, "shift+F1");
    ASSERT_TRUE(wait_node(dump_, "window", "Keyboard Shortcuts"));
    EXPECT_TRUE(wait_node(dump_, "row", "Coordinates",
                          [](const nlohmann::json& n) { return n.value("value", "") == "X"; }));
    keys(win2, "ctrl+q");
    EXPECT_EQ(again->wait(20s), 0) << read_text(dir_ / "again.log");
}

}  // namespace
