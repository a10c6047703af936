// The Settings window's Shortcuts tab and the Keyboard Shortcuts window in a whole App built
// headlessly: rows are found through the accessibility record and driven with the pointer and
// the frame's key presses, as the window system delivers them.
#include "app/windows/settings_window.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/settings_sync.h"
#include "app/startup.h"
#include "app/windows/keys_tab.h"
#include "i18n/scoped_languages.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "support/poll.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/interface_style.h"
#include "widgets/frame.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using input::actions::Action;

KeyPress press(int key, bool shift = false, bool ctrl = false) {
    return KeyPress{.key = key, .ctrl = ctrl, .shift = shift};
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SettingsWindowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-settings-window-");
        access::set_listening(true);
        startup::StartupOptions opts;
        const fs::path record = dir_ / "g.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
        opts.file = record;
        opts.data_dir = dir_ / "data";
        opts.settings_path = dir_ / "data" / "settings.json";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        testing::poll_until([&] { return static_cast<bool>(app_->doc.document.path); },
                            [&] { frame(); });
        ASSERT_TRUE(app_->doc.document.path);
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    void frame(std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { app::frame::update(*app_, io); });
    }

    const access::Node* find(access::Role role, const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // The rows of the table whose name is given, as "label=value".
    std::vector<std::string> rows_of(const std::string& table) const {
        std::vector<std::string> out;
        const access::Node* t = find(access::Role::Table, table);
        if (t == nullptr)
            return out;
        for (const auto& n : access::last_frame()) {
            if (n.parent == t->id && n.role == access::Role::Row)
                out.push_back(n.name + "=" + n.value);
        }
        return out;
    }

    static ImVec2 centre(const access::Node& n) {
        return ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
    }

    void click(ImVec2 at, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ui_.pointer(at, true);
            frame();
            ui_.pointer(at, false);
            frame();
        }
    }

    void click(access::Role role, const std::string& name, int times = 1) {
        const access::Node* n = find(role, name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds) << name;
        click(centre(*n), times);
    }

    // A press and release of the secondary button at the node's centre.
    void right_click(access::Role role, const std::string& name) {
        const access::Node* n = find(role, name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds) << name;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = centre(*n);
        io.MouseDown[1] = true;
        frame();
        io.MouseDown[1] = false;
        frame();
    }

    // The value of the node of this role and name; none when there is no such node.
    std::optional<std::string> value_of(access::Role role, const std::string& name) const {
        const access::Node* n = find(role, name);
        return n == nullptr ? std::nullopt : std::optional(n->value);
    }

    // The value of the recording dialog's node of that name; none while no dialog shows.
    std::optional<std::string> dialog(const std::string& name) const {
        const access::Node* win = find(access::Role::Window, "keys_record");
        if (win == nullptr)
            return std::nullopt;
        for (const auto& n : access::last_frame()) {
            if (n.parent == win->id && n.name == name)
                return n.value;
        }
        return std::string();
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(SettingsWindowFrames, ARecordedChordTakesTheKeyFromItsHolderAndIsSaved) {
    input::run(*app_, Action::ShowSettings);
    frame();
    frame();
    const access::Node* win = find(access::Role::Window, "Settings");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->bounds->width, 520);
    EXPECT_EQ(win->bounds->height, 560);
    // The first tab is General, with its rows.
    ASSERT_NE(find(access::Role::Button, "Experience"), nullptr);

    click(access::Role::ListItem, "Shortcuts");
    EXPECT_EQ(app_->commands.windows.settings_tab,
              static_cast<std::uint8_t>(SettingsTab::Shortcuts));
    click(access::Role::TextInput, "Type to search shortcuts");
    ui_.type("coordinates");
    frame();
    frame();
    EXPECT_EQ(rows_of("Shortcuts"), std::vector<std::string>{"Coordinates=K"});

    click(access::Role::Row, "Coordinates", 2);
    EXPECT_EQ(dialog("chord"), "Waiting for keys…");
    EXPECT_EQ(find(access::Role::Button, "Accept")->disabled, true);
    // A modifier alone is no chord; the keys pressed while recording run no command.
    frame({press(GLFW_KEY_LEFT_SHIFT, true)});
    EXPECT_EQ(dialog("chord"), "Waiting for keys…");
    const game::NodeKey before = app_->doc.current;
    frame({press(GLFW_KEY_HOME), press(GLFW_KEY_X)});
    frame();
    EXPECT_EQ(dialog("chord"), "X");
    EXPECT_EQ(dialog("conflict"), "Already bound to Next Move; accepting takes the keys from it.");
    EXPECT_EQ(app_->doc.current, before);

    frame({press(GLFW_KEY_ENTER)});
    frame();
    EXPECT_EQ(dialog("chord"), std::nullopt);
    EXPECT_EQ(app_->shell.settings.keys.custom,
              (input::keymap::CustomKeys{{"toggle_coordinates", {"X"}}}));
    EXPECT_EQ(rows_of("Shortcuts"), std::vector<std::string>{"Coordinates=X"});
    // At once X is the new command's and no longer steps.
    EXPECT_EQ(input::pressed_commands(app_->shell.keymap, {press(GLFW_KEY_X)}),
              std::vector<Action>{Action::ToggleCoordinates});
    app_->commands.windows.settings = false;
    // The window drawn last frame holds the keyboard for that frame yet; then the keys are the
    // key map's again.
    frame();
    frame({press(GLFW_KEY_HOME)});
    const game::NodeKey start = app_->doc.current;
    EXPECT_NE(start, before) << "Home still goes to the start";
    frame({press(GLFW_KEY_X)});
    EXPECT_EQ(app_->doc.current, start);

    // The Keyboard Shortcuts window lists the new key, and Next Move keeps only Right.
    input::run(*app_, Action::ShowShortcuts);
    frame();
    frame();
    const auto board = rows_of("Board");
    EXPECT_NE(std::find(board.begin(), board.end(), "Coordinates=X"), board.end());
    const auto navigate = rows_of("Navigate");
    ASSERT_FALSE(navigate.empty());
    EXPECT_EQ(navigate.front(), "Next Move=Right");

    const fs::path file = dir_ / "data" / "settings.json";
    testing::poll_until(
        [&] { return read_text(file).find("toggle_coordinates") != std::string::npos; },
        [&] { frame(); });
    const auto saved = nlohmann::json::parse(read_text(file), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << read_text(file);
    EXPECT_EQ(saved["keys"]["custom"], nlohmann::json::parse(R"({"toggle_coordinates": ["X"]})"))
        << read_text(file);
}

// With separate windows, Settings comes up at 660 × 620 in an OS window of its own and a
// shortcut is recorded from the presses of that window, never from the main window's; the
// Keyboard Shortcuts window is one of its own too, at 440 × 520.
TEST_F(SettingsWindowFrames, InAWindowOfItsOwnSettingsIsLargerAndRecordsItsOwnPresses) {
    testing::HeadlessViewports os;
    frame::set_viewports(&os);
    const auto both = [&](std::vector<KeyPress> main_presses = {}) {
        this->frame(std::move(main_presses));
        os.end_frame();
    };
    app_->shell.settings.display.separate_windows = true;
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Shortcuts);
    app_->settings_windows.keys.query = "coordinates";
    app_->settings_windows.keys.recording =
        KeyRecording{Action::ToggleCoordinates, input::keymap::parse_shortcut("K"), std::nullopt};
    both();
    both();
    const auto id = frame::viewport_id("settings");
    ASSERT_TRUE(os.is_open(id));
    EXPECT_EQ(os.size(id).x, 660);
    EXPECT_EQ(os.size(id).y, 620);
    EXPECT_EQ(os.title(id), "Settings");
    ASSERT_EQ(dialog("chord"), "Waiting for keys…");

    // A press in the main window is not recorded; one in the Settings window is.
    both({press(GLFW_KEY_Y)});
    both();
    EXPECT_EQ(dialog("chord"), "Waiting for keys…");
    os.press(id, {press(GLFW_KEY_X)});
    both();
    both();
    EXPECT_EQ(dialog("chord"), "X");
    os.press(id, {press(GLFW_KEY_ENTER)});
    both();
    both();
    EXPECT_EQ(dialog("chord"), std::nullopt);
    EXPECT_EQ(app_->shell.settings.keys.custom,
              (input::keymap::CustomKeys{{"toggle_coordinates", {"X"}}}));

    input::run(*app_, Action::ShowShortcuts);
    both();
    const auto shortcuts = frame::viewport_id("shortcuts");
    ASSERT_TRUE(os.is_open(shortcuts));
    EXPECT_EQ(os.size(shortcuts).x, 440);
    EXPECT_EQ(os.size(shortcuts).y, 520);
    EXPECT_EQ(os.title(shortcuts), "Keyboard Shortcuts");
    os.ask_to_close(shortcuts);
    both();
    EXPECT_FALSE(app_->commands.windows.shortcuts);
    frame::set_viewports(nullptr);
}

// In a window of its own, the first Tab goes to the window's first control, and the next ones
// on from there, each read as the focus.
TEST_F(SettingsWindowFrames, InAWindowOfItsOwnTabGoesToItsFirstControlAndOn) {
    testing::HeadlessViewports os;
    os.keyboard_navigation = true;
    frame::set_viewports(&os);
    const auto both = [&]() {
        this->frame();
        os.end_frame();
    };
    app_->shell.settings.display.separate_windows = true;
    app_->commands.windows.settings = true;
    both();
    both();
    const auto id = frame::viewport_id("settings");
    ASSERT_TRUE(os.is_open(id));
    const auto focused = [&]() {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused == true)
                return n.name;
        }
        return std::string();
    };
    const auto tab = [&]() {
        os.give(id, [](ImGuiIO& io) { io.KeysDown[GLFW_KEY_TAB] = true; });
        both();
        both();
        both();
    };
    tab();
    EXPECT_EQ(focused(), "General");
    tab();
    EXPECT_EQ(focused(), "Analysis");
    frame::set_viewports(nullptr);
}

// Escape first cancels a recording (the question over the window), then closes Settings.
TEST_F(SettingsWindowFrames, EscapeCancelsARecordingThenClosesTheWindow) {
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Shortcuts);
    app_->settings_windows.keys.query = "undo";
    frame();
    frame();
    click(access::Role::Row, "Undo", 2);
    ASSERT_EQ(dialog("chord"), "Waiting for keys…");
    ui_.press(GLFW_KEY_ESCAPE);
    frame({press(GLFW_KEY_ESCAPE)});
    frame();
    EXPECT_EQ(dialog("chord"), std::nullopt);
    EXPECT_TRUE(app_->commands.windows.settings);
    ui_.press(GLFW_KEY_ESCAPE);
    frame({press(GLFW_KEY_ESCAPE)});
    frame();
    EXPECT_FALSE(app_->commands.windows.settings);
    EXPECT_EQ(find(access::Role::Window, "Settings"), nullptr);
}

TEST_F(SettingsWindowFrames, LeavingTheShortcutsTabEndsTheRecording) {
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Shortcuts);
    app_->settings_windows.keys.query = "undo";
    frame();
    frame();
    click(access::Role::Row, "Undo", 2);
    frame({press(GLFW_KEY_U, false, true)});
    frame();
    ASSERT_EQ(dialog("chord"), "Ctrl+U");
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::General);
    frame();
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Shortcuts);
    frame();
    frame();
    EXPECT_FALSE(app_->settings_windows.keys.recording);
    EXPECT_EQ(dialog("chord"), std::nullopt);
    EXPECT_TRUE(app_->shell.settings.keys.custom.empty());
    // The keys answer commands again.
    EXPECT_FALSE(input::pressed_commands(app_->shell.keymap, {press(GLFW_KEY_X)}).empty());
}

// Customize… closes the list and opens Settings on the Shortcuts tab, even from closed.
TEST_F(SettingsWindowFrames, CustomizeOpensTheShortcutsTab) {
    input::run(*app_, Action::ShowShortcuts);
    frame();
    frame();
    ASSERT_NE(find(access::Role::Window, "Keyboard Shortcuts"), nullptr);
    EXPECT_NE(find(access::Role::Text,
                   "Esc first closes what is nearest: an open menu, a "
                   "question, a text box, a drag on the board, the window "
                   "on top, a split, the newest error, a tool other than "
                   "Play, Focus Mode. Only when none of these is left does "
                   "it run Stop."),
              nullptr);
    click(access::Role::Button, "Customize…");
    frame();
    EXPECT_FALSE(app_->commands.windows.shortcuts);
    EXPECT_TRUE(app_->commands.windows.settings);
    EXPECT_EQ(find(access::Role::Window, "Keyboard Shortcuts"), nullptr);
    ASSERT_NE(find(access::Role::TextInput, "Type to search shortcuts"), nullptr);
}

TEST(KeyCapture, PressesOfOneFrame) {
    using input::keymap::format_shortcut;

    struct Case {
        const char* name;
        std::optional<const char*> before;  // the chord captured already
        std::vector<KeyPress> presses;
        CaptureResult result;
        const char* captured;  // "" for none
    };

    for (const Case& c : {
             Case{"a modifier alone",
                  {},
                  {press(GLFW_KEY_LEFT_SHIFT, true)},
                  CaptureResult::Pending,
                  ""},
             Case{"Enter first is the key",
                  {},
                  {press(GLFW_KEY_ENTER)},
                  CaptureResult::Pending,
                  "Enter"},
             Case{"Ctrl+Enter",
                  "X",
                  {press(GLFW_KEY_ENTER, false, true)},
                  CaptureResult::Pending,
                  "Ctrl+Enter"},
             Case{"Enter accepts", "X", {press(GLFW_KEY_ENTER)}, CaptureResult::Accepted, "X"},
             Case{"keypad Enter accepts",
                  "X",
                  {press(GLFW_KEY_KP_ENTER)},
                  CaptureResult::Accepted,
                  "X"},
             Case{"a key then Enter",
                  {},
                  {press(GLFW_KEY_X), press(GLFW_KEY_ENTER)},
                  CaptureResult::Accepted,
                  "X"},
             Case{"the last press wins",
                  {},
                  {press(GLFW_KEY_A), press(GLFW_KEY_B, true)},
                  CaptureResult::Pending,
                  "Shift+B"},
             Case{"Escape cancels", "X", {press(GLFW_KEY_ESCAPE)}, CaptureResult::Cancelled, "X"},
             Case{"Shift+Escape is a chord",
                  {},
                  {press(GLFW_KEY_ESCAPE, true)},
                  CaptureResult::Pending,
                  "Shift+Esc"},
         }) {
        SCOPED_TRACE(c.name);
        KeyRecording rec;
        if (c.before)
            rec.captured = input::keymap::parse_shortcut(*c.before);
        EXPECT_EQ(capture_keys(rec, c.presses), c.result);
        EXPECT_EQ(rec.captured ? format_shortcut(*rec.captured, false) : "", c.captured);
    }
}

// A screen reader names every control of every tab: by its own name or, for a control drawn in a
// labelled row without one, by the row's label.
TEST_F(SettingsWindowFrames, EveryControlOnEveryTabHasAName) {
    input::run(*app_, Action::ShowSettings);
    frame();
    frame();
    for (const char* tab : {"General", "Analysis", "Theme", "Display", "Shortcuts"}) {
        SCOPED_TRACE(tab);
        click(access::Role::ListItem, tab);
        frame();
        const access::Node* win = find(access::Role::Window, "Settings");
        ASSERT_NE(win, nullptr);
        const auto& nodes = access::last_frame();
        std::size_t controls = 0;
        for (const access::Node& n : nodes) {
            // Only the window's own nodes: those whose chain of parents reaches it.
            bool inside = false;
            for (access::NodeId up = n.parent; up != 0 && up <= nodes.size();
                 up = nodes[up - 1].parent) {
                if (up == win->id) {
                    inside = true;
                    break;
                }
            }
            if (!inside)
                continue;
            ++controls;
            EXPECT_TRUE(accessibility::named(n))
                << access::role_name(n.role) << " with value \"" << n.value << "\"";
            if (n.labelled_by != 0) {
                ASSERT_LE(n.labelled_by, nodes.size());
                EXPECT_FALSE(nodes[n.labelled_by - 1].name.empty());
            }
        }
        EXPECT_GT(controls, 3u);
    }
}

// By keys alone: Tab takes the keyboard from control to control of the window that has it,
// each read as the focus in its turn, and round again without leaving the window.
TEST_F(SettingsWindowFrames, TabGoesRoundTheWindowsControlsAndStaysInIt) {
    ui_.keyboard_navigation();
    input::run(*app_, Action::ShowSettings);
    frame();
    frame();
    const auto focused = [&]() -> const access::Node* {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused == true)
                return &n;
        }
        return nullptr;
    };
    const auto tab = [&]() {
        ui_.press(GLFW_KEY_TAB);
        frame({press(GLFW_KEY_TAB)});
        frame();
        frame();
    };
    const access::Node* win = find(access::Role::Window, "Settings");
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->bounds);
    const access::Bounds inside = *win->bounds;
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        tab();
        const access::Node* n = focused();
        ASSERT_NE(n, nullptr) << "after Tab " << i + 1;
        ASSERT_TRUE(n->bounds);
        // Every control reached lies inside the window.
        EXPECT_GE(n->bounds->x, inside.x) << n->name;
        EXPECT_GE(n->bounds->y, inside.y) << n->name;
        EXPECT_LE(n->bounds->x + n->bounds->width, inside.x + inside.width + 1) << n->name;
        EXPECT_LE(n->bounds->y + n->bounds->height, inside.y + inside.height + 1) << n->name;
        seen.push_back(n->name);
        if (i > 0 && n->name == seen.front())
            break;
    }
    // The first Tab reaches the window's first tab (the title bar's close button is no Tab
    // stop), the next ones its other tabs and then the controls of the General tab; the last
    // one comes round to the first again.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "General", "Analysis", "Theme", "Display", "Shortcuts", "Experience",
                        "Send crash and error reports", "Send anonymous statistics", "General"}));
    // No Tab pressed anything on its way: the window and its first tab still show.
    EXPECT_TRUE(find(access::Role::Window, "Settings"));
    EXPECT_TRUE(find(access::Role::CheckBox, "Send anonymous statistics"));
}

TEST_F(SettingsWindowFrames, AnUnreadableSettingsFileIsWarnedOfOnEveryTabAndLeftAsItWas) {
    const fs::path file = dir_ / "data" / "settings.json";
    fs::create_directories(file.parent_path());
    {
        std::ofstream out(file, std::ios::binary);
        out << "{\"display\": \x01 not json";
    }
    const std::string before = read_text(file);
    app_->shell.settings_unreadable = true;
    input::run(*app_, Action::ShowSettings);
    frame();
    frame();
    const std::string warning =
        "The settings file on disk could not be read and is being left untouched. Changes apply "
        "for this session only.";
    for (const char* tab : {"General", "Analysis", "Theme", "Display", "Shortcuts"}) {
        click(access::Role::ListItem, tab);
        frame();
        EXPECT_NE(find(access::Role::Text, warning), nullptr) << tab;
    }
    // The live settings still change; nothing is written over the file, now or at exit.
    click(access::Role::ListItem, "Display");
    frame();
    click(access::Role::CheckBox, "Open dialogs in separate windows");
    EXPECT_TRUE(app_->shell.settings.display.separate_windows);
    testing::poll_until([&] { return !app_->shell.settings_deadline; }, [&] { frame(); });
    settings_sync::flush_at_exit(*app_);
    EXPECT_EQ(read_text(file), before);
}

TEST_F(SettingsWindowFrames, TheAnalysisTabsEditsReachTheReview) {
    input::run(*app_, Action::ShowSettings);
    frame();
    frame();
    click(access::Role::ListItem, "Analysis");
    frame();
    ASSERT_EQ(app_->doc.review().config.classes.thresholds.front(), 12.0);
    // The Blunder class's threshold: a click turns it into a text box, then 20 is typed.
    click(access::Role::Slider, "Blunder");
    frame();
    frame();
    ui_.type("20");
    frame();
    frame();
    EXPECT_EQ(app_->shell.settings.analysis.thresholds.front(), 20.0);
    EXPECT_EQ(app_->doc.review().config.classes.thresholds.front(), 20.0);
}

TEST_F(SettingsWindowFrames, APresetChosenKeepsTheUsersOwnKeysAndResetAllDropsThem) {
    struct Case {
        const char* name;
        const char* id;
    };

    const Case cases[] = {{"Sabaki", "sabaki"},
                          {"CGoban 3", "cgoban"},
                          {"AI Sensei", "ai_sensei"},
                          {"KaTrain", "katrain"}};
    app_->shell.settings.keys.custom["save"] = {"F9"};
    input::run(*app_, Action::ShowSettings);
    frame();
    click(access::Role::ListItem, "Shortcuts");
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(access::Role::Button, "Preset");
        frame();
        click(access::Role::ListItem, c.name);
        frame();
        EXPECT_EQ(app_->shell.settings.keys.preset, c.id);
        EXPECT_EQ(app_->shell.settings.keys.custom.size(), 1u);
        const access::Node* face = find(access::Role::Button, "Preset");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->value, c.name);
    }
    click(access::Role::Button, "Reset all");
    EXPECT_TRUE(app_->shell.settings.keys.custom.empty());
    EXPECT_EQ(app_->shell.settings.keys.preset, "katrain");
}

TEST_F(SettingsWindowFrames, InAWindowOfItsOwnAScaleDragWaitsForTheRelease) {
    testing::HeadlessViewports os;
    frame::set_viewports(&os);
    const auto both = [&] {
        this->frame();
        os.end_frame();
    };
    app_->shell.settings.display.separate_windows = true;
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Display);
    both();
    both();
    const auto id = frame::viewport_id("settings");
    ASSERT_TRUE(os.is_open(id));
    const access::Node* slider = find(access::Role::Slider, "Scale");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value, "100%");
    const ImVec2 at(slider->bounds->x + slider->bounds->width * 0.8F,
                    slider->bounds->y + slider->bounds->height / 2);
    const auto pointer = [&](bool down) {
        os.give(id, [at, down](ImGuiIO& io) {
            io.MousePos = at;
            io.MouseDown[0] = down;
        });
    };
    pointer(true);
    both();
    pointer(true);
    both();
    pointer(true);
    both();
    // Held: the slider shows the new value, the interface keeps the old one.
    EXPECT_EQ(app_->shell.settings.display.interface_scale, 1.0F);
    const access::Node* held = find(access::Role::Slider, "Scale");
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held->value, "100%");
    pointer(false);
    both();
    both();
    EXPECT_GT(app_->shell.settings.display.interface_scale, 1.0F);
    EXPECT_LE(app_->shell.settings.display.interface_scale, 3.0F);
    frame::set_viewports(nullptr);
}

// A right click on a command's row opens its menu; Remove takes the row's shortcut away and
// Reset brings the preset's back.
TEST_F(SettingsWindowFrames, ARightClickOnARowOpensItsMenuWhoseRemoveAndResetAct) {
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Shortcuts);
    app_->settings_windows.keys.query = "undo";
    frame();
    frame();
    const auto before = rows_of("Shortcuts");
    ASSERT_FALSE(before.empty());
    right_click(access::Role::Row, "Undo");
    ASSERT_NE(find(access::Role::Menu, "keys_row_menu"), nullptr);
    click(access::Role::MenuItem, "Remove Shortcut");
    frame();
    EXPECT_EQ(find(access::Role::Menu, "keys_row_menu"), nullptr);
    EXPECT_TRUE(app_->shell.settings.keys.custom.contains("undo"));
    EXPECT_NE(rows_of("Shortcuts"), before);

    right_click(access::Role::Row, "Undo");
    ASSERT_NE(find(access::Role::Menu, "keys_row_menu"), nullptr);
    click(access::Role::MenuItem, "Reset Shortcut");
    frame();
    EXPECT_TRUE(app_->shell.settings.keys.custom.empty());
    EXPECT_EQ(rows_of("Shortcuts"), before);
}

// The rows show their values as the settings texts name them: a percentage with its sign, in
// the language's form, and the full names of the label series and the tree's line styles.
// Escape closes an open list and leaves the window; the next Escape closes the window. At
// 100 % and at 150 %, the list opened by the pointer and by the keys (Tab to the box, Space;
// Down in the list): the toolkit's own navigation closes a list it holds the keyboard of on
// that Escape, before the window is drawn.
TEST_F(SettingsWindowFrames, EscapeClosesAnOpenListFirstAndTheWindowNext) {
    ui_.keyboard_navigation();
    const auto key = [&](int k) {
        ui_.press(k);
        frame({press(k)});
        frame();
    };
    const auto focused = [&]() -> std::string {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused == true)
                return n.name;
        }
        return "";
    };
    for (const bool by_keys : {false, true}) {
        for (const float scale : {1.0F, 1.5F}) {
            SCOPED_TRACE(std::to_string(scale) + (by_keys ? " by keys" : " by the pointer"));
            app_->shell.settings.display.interface_scale = scale;
            (void)settings_sync::apply_interface(app_->shell.settings);
            app_->commands.windows.settings = true;
            app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Display);
            frame();
            frame();
            if (by_keys) {
                for (int i = 0; i < 10 && focused() != "Language"; ++i)
                    key(GLFW_KEY_TAB);
                ASSERT_EQ(focused(), "Language");
                key(GLFW_KEY_SPACE);
            } else {
                click(access::Role::Button, "Language");
            }
            frame();
            const access::Node* box = find(access::Role::Button, "Language");
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->expanded, true);
            if (by_keys) {
                key(GLFW_KEY_DOWN);
                ASSERT_NE(focused(), "Language") << "Down moved into the list";
            }
            key(GLFW_KEY_ESCAPE);
            frame();
            box = find(access::Role::Button, "Language");
            ASSERT_NE(box, nullptr) << "the window stays";
            EXPECT_EQ(box->expanded, false);
            EXPECT_TRUE(app_->commands.windows.settings);
            key(GLFW_KEY_ESCAPE);
            frame();
            EXPECT_FALSE(app_->commands.windows.settings);
        }
    }
}

TEST_F(SettingsWindowFrames, ThemeAndDisplayRowsShowTheirValuesInFull) {
    app_->shell.settings.display.tree_line_style = settings::TreeLineStyle::Manhattan;
    app_->commands.windows.settings = true;
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Theme);
    frame();
    frame();
    EXPECT_EQ(value_of(access::Role::Slider, "Panel opacity"), "75%");
    EXPECT_EQ(value_of(access::Role::Button, "Move tree lines"), "Right-angled");
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Display);
    frame();
    frame();
    EXPECT_EQ(value_of(access::Role::Button, "Labels"), "Capital letters (A, B, C)");

    i18n::testing::ScopedLanguages german({}, {"de"});
    app_->commands.windows.settings_tab = static_cast<std::uint8_t>(SettingsTab::Theme);
    frame();
    frame();
    EXPECT_EQ(value_of(access::Role::Slider, "Deckkraft der Bereiche"), "75 %");
}

}  // namespace
}  // namespace moriv::app::windows::settings_window
