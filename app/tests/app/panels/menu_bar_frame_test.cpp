// The menu bar in whole frames of a headless App: menus opened from the keyboard, rows that
// run their command when clicked, keys that still reach their commands while a menu is open,
// and what the accessibility record shows of it all.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/availability.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "areas.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "layouts/layout_files.h"
#include "panels/engine_status/panel.h"
#include "panels/menu_bar/menu_bar.h"
#include "panels/menu_bar/rows.h"
#include "support/drawn_text.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using input::actions::Action;
using input::menus::MenuTitle;

std::optional<access::Node> find_node(access::Role role, std::string_view name) {
    for (const access::Node& n : access::last_frame()) {
        if (n.role == role && n.name == name)
            return n;
    }
    return std::nullopt;
}

std::optional<access::Node> open_menu() {
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Menu && n.selected == true)
            return n;
    }
    return std::nullopt;
}

// The buttons of the bar's icon strip, left to right: the buttons in the bar's row other than
// the engine's state at its right end.
std::vector<access::Node> strip_buttons() {
    std::vector<access::Node> out;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button && n.name != "Engine status" && n.bounds &&
            n.bounds->y + n.bounds->height / 2 < ImGui::GetFrameHeight())
            out.push_back(n);
    }
    std::sort(out.begin(), out.end(), [](const access::Node& a, const access::Node& b) {
        return a.bounds->x < b.bounds->x;
    });
    return out;
}

std::vector<std::string> names_of(const std::vector<access::Node>& nodes) {
    std::vector<std::string> out;
    out.reserve(nodes.size());
    for (const access::Node& n : nodes)
        out.push_back(n.name);
    return out;
}

// The horizontal middle of a row of nodes.
float middle_of(const std::vector<access::Node>& nodes) {
    return (nodes.front().bounds->x + nodes.back().bounds->x + nodes.back().bounds->width) / 2;
}

class MenuFrames : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-menus-");
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
        frame();
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    FrameIo frame(std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { frame::update(*app_, io); });
        return io;
    }

    // Moves the pointer to the middle of the node, presses and releases the button there.
    void click(const access::Node& n) {
        ASSERT_TRUE(n.bounds);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

// With no KataGo program the engine's popover offers no KataGo Training, which runs KataGo
// itself; a contribution already switched on keeps its switch there, to be turned off.
TEST_F(MenuFrames, TheEnginePopoverOffersTrainingOnlyWithAKataGoProgramOrWhileItIsOn) {
    const auto shown = [](const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == name)
                return true;
        }
        return false;
    };
    // The popover is the window the record names by its words, not by its toolkit id.
    const auto popover_shown = [] {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Window && n.name == i18n::tr("wizard-indicator-name"))
                return true;
        }
        return false;
    };
    const auto popover_open = [&] {
        frame();
        if (popover_shown())
            return;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Button && n.name == "Engine status") {
                click(n);
                break;
            }
        }
        frame();
    };
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "on" : "off");
        app_->shell.settings.contribute.running = running;
        popover_open();
        ASSERT_TRUE(popover_shown());
        EXPECT_EQ(shown("Set up KataGo Training…"), running);
        EXPECT_EQ(shown("KataGo Training"), running);
    }
}

// The popover opened by itself for a restart says what happened, and closes by itself when
// the engine is ready again: it does not stay over the panels. One the player opened stays.
// While it is up, the engine icon's hint does not cover it.
TEST_F(MenuFrames, APopoverOpenedForARestartClosesOnceTheEngineIsReady) {
    const auto popover_shown = [] {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Window && n.name == i18n::tr("wizard-indicator-name"))
                return true;
        }
        return false;
    };
    const auto shown = [](access::Role role, const std::string& name) {
        return find_node(role, name).has_value();
    };
    const auto hint_up = [] {
        const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
        return tip != nullptr && tip->Active;
    };
    ASSERT_TRUE(app_->work);
    app_->shell.engine.indicator = engine::indicator::Ready{};
    frame();
    frame();
    ASSERT_FALSE(popover_shown());
    app_->shell.engine.indicator =
        engine::indicator::Restarting{"engine died (signal: 9 (SIGKILL)): it stopped answering"};
    frame();
    frame();
    ASSERT_TRUE(popover_shown());
    const auto notice = find_node(access::Role::Text, i18n::tr("access-engine-notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->value,
              "The engine has stopped answering, so it was stopped and is being started again.");
    EXPECT_TRUE(shown(access::Role::Button, "Restart"));
    EXPECT_TRUE(shown(access::Role::Button, "Choose…"));
    const auto icon = find_node(access::Role::Button, "Engine status");
    ASSERT_TRUE(icon && icon->bounds);
    ImGui::GetIO().MousePos = ImVec2(icon->bounds->x + icon->bounds->width / 2,
                                     icon->bounds->y + icon->bounds->height / 2);
    frame();
    frame();
    EXPECT_TRUE(popover_shown());
    EXPECT_FALSE(hint_up());
    app_->shell.engine.indicator = engine::indicator::Starting{};
    frame();
    EXPECT_TRUE(popover_shown());
    app_->shell.engine.indicator = engine::indicator::Ready{};
    frame();
    frame();
    EXPECT_FALSE(popover_shown());
    // Closed, the icon's hint shows under the pointer again.
    EXPECT_TRUE(hint_up());
    // Opened by the player, it stays.
    click(*find_node(access::Role::Button, "Engine status"));
    frame();
    ASSERT_TRUE(popover_shown());
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_TRUE(popover_shown());
}

TEST_F(MenuFrames, EachMenuOpensByItsAltLetterAndEscapeClosesIt) {
    const std::vector<std::pair<int, const char*>> letters = {
        {GLFW_KEY_F, "File"},     {GLFW_KEY_E, "Edit"}, {GLFW_KEY_V, "View"},
        {GLFW_KEY_L, "Layout"},   {GLFW_KEY_M, "Game"}, {GLFW_KEY_N, "Navigate"},
        {GLFW_KEY_A, "Analysis"}, {GLFW_KEY_O, "Mode"}, {GLFW_KEY_H, "Help"}};
    for (const auto& [key, title] : letters) {
        SCOPED_TRACE(title);
        frame({KeyPress{key, false, true}});
        const auto menu = open_menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, title);
        // Its rows are in the record, under the menu.
        std::size_t rows = 0;
        for (const access::Node& n : access::last_frame())
            rows += n.parent == menu->id && n.role == access::Role::MenuItem ? 1 : 0;
        EXPECT_GT(rows, 2u);
        frame({KeyPress{GLFW_KEY_ESCAPE}});
        frame();
        EXPECT_FALSE(open_menu());
    }
    // Escape went to the menus, never to Stop (which would say it is not built yet).
    EXPECT_TRUE(app_->shell.notices.items().empty());
    EXPECT_FALSE(app_->menu_bar.open_menu);
}

// The bar keeps the menus' access keys between frames, and takes them again when the catalogue
// changes: a translator's overlay that letters Help with Q opens it with Alt+Q from the next
// frame on, and Alt+H again once the overlay is gone.
TEST_F(MenuFrames, AChangedAccessKeyOpensItsMenuFromTheNextFrame) {
    const auto opened_by = [&](int key) {
        frame({KeyPress{key, false, true}});
        const auto menu = open_menu();
        frame({KeyPress{GLFW_KEY_ESCAPE}});
        frame();
        return menu ? menu->name : std::string();
    };
    ASSERT_EQ(opened_by(GLFW_KEY_H), "Help");
    i18n::set_overlays({{"en", "menu-title-help = Help\n    .access-key = Q\n"}});
    EXPECT_EQ(opened_by(GLFW_KEY_Q), "Help");
    EXPECT_EQ(opened_by(GLFW_KEY_H), "");
    i18n::set_overlays({});
    EXPECT_EQ(opened_by(GLFW_KEY_H), "Help");
    EXPECT_EQ(opened_by(GLFW_KEY_Q), "");
}

TEST_F(MenuFrames, AMenuOpensByItsPlaceOnTheBarCountedFromTheLeft) {
    const std::pair<std::size_t, const char*> places[] = {{0, "File"}, {2, "View"}, {8, "Help"}};
    for (const auto& [index, title] : places) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(frame::open_menu_by_index(*app_, index));
        frame();
        const auto menu = open_menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, title);
    }
    EXPECT_FALSE(frame::open_menu_by_index(*app_, 9)) << "nine menus";
    frame({KeyPress{GLFW_KEY_ESCAPE}});
    frame();
    EXPECT_FALSE(open_menu());
}

TEST_F(MenuFrames, F10OpensFileAndCtrlQStillQuitsWhileItIsOpen) {
    frame({KeyPress{GLFW_KEY_F10}});
    ASSERT_TRUE(open_menu());
    EXPECT_EQ(open_menu()->name, "File");
    // Keys that move within a menu do not reach the board.
    frame({KeyPress{GLFW_KEY_DOWN}, KeyPress{GLFW_KEY_RIGHT}});
    EXPECT_TRUE(open_menu());
    EXPECT_FALSE(app_->quit.requested);
    FrameIo io = frame({KeyPress{GLFW_KEY_Q, true}});
    // Nothing is unsaved: the window closes at once.
    EXPECT_TRUE(io.close_window);
    frame();
    EXPECT_FALSE(open_menu()) << "a chord closes the menu it ran from";
}

// The menus by the arrows, as the toolkit's keyboard navigation and the window system give
// them: each press reaches both the frame's presses and the toolkit's keys.
class MenuArrows : public MenuFrames {
protected:
    void SetUp() override {
        MenuFrames::SetUp();
        ui_.keyboard_navigation();
    }

    void key(int glfw_key) {
        ui_.press(glfw_key);
        frame({KeyPress{glfw_key}});
        frame();
        frame();
    }

    static std::optional<access::Node> focused() {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused == true)
                return n;
        }
        return std::nullopt;
    }
};

TEST_F(MenuArrows, RightAndLeftGoAlongTheBarAndRightOpensASubmenu) {
    const game::NodeKey before = app_->doc.current;
    // Open Recent opens only with a record in it.
    app_->shell.settings.ui.recent_files = {"/games/a.sgf"};
    key(GLFW_KEY_F10);
    ASSERT_TRUE(open_menu());
    EXPECT_EQ(open_menu()->name, "File");

    // Right on a row without a submenu goes to the next menu, with its first row focused; Left
    // comes back, and from the first menu goes round to the last.
    const struct {
        int key;
        const char* menu;
    } walk[] = {{GLFW_KEY_RIGHT, "Edit"}, {GLFW_KEY_RIGHT, "View"}, {GLFW_KEY_LEFT, "Edit"},
                {GLFW_KEY_LEFT, "File"},  {GLFW_KEY_LEFT, "Help"},  {GLFW_KEY_RIGHT, "File"}};

    for (const auto& w : walk) {
        key(w.key);
        ASSERT_TRUE(open_menu()) << w.menu;
        EXPECT_EQ(open_menu()->name, w.menu);
        // The bar knows it too, so the next arrow is the menu's and not the board's.
        EXPECT_TRUE(app_->menu_bar.open_menu.has_value());
        ASSERT_TRUE(focused()) << w.menu;
        EXPECT_EQ(focused()->parent, open_menu()->id) << "a row of " << w.menu << " is focused";
    }
    // Down to Open Recent: a row that says it opens a menu; Right opens it, Left closes it.
    for (int i = 0; i < 12 && !(focused() && focused()->name == "Open Recent"); ++i)
        key(GLFW_KEY_DOWN);
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->name, "Open Recent");
    EXPECT_EQ(focused()->role, access::Role::Menu);
    EXPECT_EQ(focused()->expanded, false);
    key(GLFW_KEY_RIGHT);
    const auto recent = find_node(access::Role::Menu, "Open Recent");
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->expanded, true);
    EXPECT_EQ(open_menu()->name, "File");
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->parent, recent->id) << "the submenu's row has the keyboard";
    key(GLFW_KEY_LEFT);
    EXPECT_EQ(find_node(access::Role::Menu, "Open Recent")->expanded, false);
    EXPECT_EQ(open_menu()->name, "File");
    // None of it stepped the game.
    EXPECT_EQ(app_->doc.current, before);
    key(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(open_menu());
}

// The Mode menu's commands are toggles without icons: check boxes, exactly the active mode's
// checked.
TEST_F(MenuFrames, ModeRowsCheckTheActiveMode) {
    frame({KeyPress{GLFW_KEY_O, false, true}});
    std::vector<std::pair<std::string, bool>> rows;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::MenuItem && n.toggled)
            rows.emplace_back(n.name, *n.toggled);
    }
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"Analysis", true},
                                                               {"Guess", false},
                                                               {"Play as White", false},
                                                               {"Play as Black", false}}));
    // Other commands are plain rows.
    frame({KeyPress{GLFW_KEY_F, false, true}});
    EXPECT_FALSE(find_node(access::Role::MenuItem, "Save")->toggled);
}

// Layout › Restore Layout lists the saved layouts and puts the chosen one back; Navigate ›
// Findings sets the App's one findings filter, which the Moves rows and the commands read.
TEST_F(MenuFrames, RestoreLayoutAndFindingsRowsActOnTheApp) {
    const auto board = areas::single_board_layout();
    layouts::save_current(app_->shell.settings.ui, board, "Study");
    ASSERT_NE(layouts::node_of(app_->docking.layout), layouts::node_of(board));
    const auto open_submenu = [&](const char* title) {
        const auto sub = find_node(access::Role::Menu, title);
        ASSERT_TRUE(sub && sub->bounds);
        EXPECT_FALSE(sub->disabled.value_or(true));
        ImGui::GetIO().MousePos =
            ImVec2(sub->bounds->x + 40, sub->bounds->y + sub->bounds->height / 2);
        frame();
        frame();
        frame();
    };

    frame({KeyPress{GLFW_KEY_L, false, true}});
    frame();
    open_submenu("Restore Layout");
    const auto study = find_node(access::Role::MenuItem, "Study");
    ASSERT_TRUE(study);
    click(*study);
    EXPECT_EQ(layouts::node_of(app_->docking.layout), layouts::node_of(board));

    frame({KeyPress{GLFW_KEY_N, false, true}});
    frame();
    open_submenu("Findings");
    const auto white = find_node(access::Role::MenuItem, "White");
    ASSERT_TRUE(white);
    click(*white);
    EXPECT_EQ(app_->record_panels.findings_filter,
              (review::FindingsFilter{review::FindingsKind::All, 0, 1}));
}

// The strip in the middle of the bar: the five analysis icons, centred, lit while their mode
// runs (Stop never), greyed while they cannot run; while guess mode or a game against the
// engine hides the analysis, only "Back to analysis", which ends it.
TEST_F(MenuFrames, TheBarsStripShowsTheAnalysisIconsOrBackToAnalysis) {
    const float centre = ImGui::GetIO().DisplaySize.x / 2;
    std::vector<access::Node> icons = strip_buttons();
    ASSERT_EQ(names_of(icons),
              (std::vector<std::string>{"Analyze Deeper", "Find Alternatives", "Equalize Visits",
                                        "Analyze Whole Game", "Stop"}));
    for (const access::Node& n : icons) {
        EXPECT_EQ(n.bounds->width, 22);
        EXPECT_EQ(n.bounds->height, 22);
        EXPECT_EQ(n.selected, false) << n.name;
    }
    EXPECT_NEAR(middle_of(icons), centre, 1.0F);
    EXPECT_EQ(icons[1].bounds->x - (icons[0].bounds->x + 22), 2);
    // No engine: the modes are greyed, and a click runs nothing and says nothing.
    EXPECT_EQ(icons[0].disabled, true);
    click(icons[0]);
    EXPECT_EQ(app_->commands.mode.mode, AnalysisMode::None);
    EXPECT_TRUE(app_->shell.notices.items().empty());

    // A running mode lights its icon and can be switched off from it.
    app_->commands.mode.mode = AnalysisMode::Equalize;
    frame();
    icons = strip_buttons();
    ASSERT_EQ(icons.size(), 5u);
    for (const access::Node& n : icons)
        EXPECT_EQ(n.selected, n.name == "Equalize Visits") << n.name;
    EXPECT_NE(icons[2].disabled, true);

    // Guess mode, then a game against the engine: one button, centred too; its click ends
    // the mode and the five icons come back.
    const auto back_ends = [&](const char* what, const std::function<bool()>& on) {
        SCOPED_TRACE(what);
        frame();
        const std::vector<access::Node> back = strip_buttons();
        ASSERT_EQ(names_of(back), std::vector<std::string>{"Back to analysis"});
        EXPECT_NEAR(middle_of(back), centre, 1.0F);
        click(back.front());
        EXPECT_FALSE(on());
        frame();
        EXPECT_EQ(strip_buttons().size(), 5u);
    };
    app_->commands.mode.mode = AnalysisMode::None;
    app_->commands.guess.on = true;
    back_ends("guess mode", [&] { return app_->commands.guess.on; });
    app_->commands.play.colour = game::Color::Black;
    back_ends("a game against the engine",
              [&] { return static_cast<bool>(app_->commands.play.colour); });
}

// A strip icon's hint, with the command's description and its key, shows only while the
// pointer rests on the icon.
TEST_F(MenuFrames, AStripIconsHintShowsItsDescriptionAndKeyWhileHovered) {
    const auto chord = input::keymap::parse_shortcut("Ctrl+Shift+F7");
    ASSERT_TRUE(chord);
    app_->shell.keymap.bindings.insert(app_->shell.keymap.bindings.begin(),
                                       {*chord, Action::Deeper});
    const std::string description = input::actions::texts(Action::Deeper).second;
    const std::string key = input::keymap::format_shortcut(*chord, false);
    const auto drawn = [&] {
        frame();
        return testing::drawn_text(*ImGui::GetDrawData());
    };
    frame();
    EXPECT_EQ(drawn().find(key), std::string::npos);
    const std::vector<access::Node> icons = strip_buttons();
    ASSERT_FALSE(icons.empty());
    ImGui::GetIO().MousePos = ImVec2(icons[0].bounds->x + icons[0].bounds->width / 2,
                                     icons[0].bounds->y + icons[0].bounds->height / 2);
    frame();
    const std::string hovered = drawn();
    EXPECT_NE(hovered.find(description.substr(0, 20)), std::string::npos) << hovered;
    EXPECT_NE(hovered.find(key), std::string::npos) << hovered;
    ImGui::GetIO().MousePos = ImVec2(5, ImGui::GetIO().DisplaySize.y - 5);
    frame();
    EXPECT_EQ(drawn().find(key), std::string::npos);
}

// The bar's right end holds the game's name and, last, the engine's status icon, whose
// caption hangs below it inside the window; the name gives way to the icon, never under it.
TEST_F(MenuFrames, TheEngineStatusIconEndsTheBarAfterTheGamesName) {
    const float width = ImGui::GetIO().DisplaySize.x;
    for (const float name_width : {0.0F, 4000.0F}) {
        SCOPED_TRACE(name_width > 0 ? "a name longer than the bar" : "a short name");
        app_->doc.document.path =
            dir_ / (name_width > 0 ? std::string(400, 'n') + ".sgf" : std::string("g.sgf"));
        frame();
        frame();
        const auto icon = find_node(access::Role::Button, "Engine status");
        ASSERT_TRUE(icon && icon->bounds);
        const std::vector<access::Node> strip = strip_buttons();
        ASSERT_FALSE(strip.empty());
        EXPECT_GT(icon->bounds->x, strip.back().bounds->x + strip.back().bounds->width);
        const float gap = width - (icon->bounds->x + icon->bounds->width);
        EXPECT_GE(gap, 0.0F);
        EXPECT_LE(gap, ImGui::GetStyle().WindowPadding.x + ImGui::GetStyle().ItemSpacing.x);
        std::optional<access::Node> name;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.bounds &&
                n.name.find(".sgf") != std::string::npos && n.bounds->y < ImGui::GetFrameHeight())
                name = n;
        }
        ASSERT_TRUE(name && name->bounds);
        EXPECT_LT(name->bounds->x + name->bounds->width, icon->bounds->x);
        EXPECT_GT(name->bounds->x, strip.back().bounds->x + strip.back().bounds->width);
    }
    // No engine: the caption says so under the icon, its right edge on the icon's.
    std::optional<access::Node> caption;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Text && n.bounds && n.name == "Engine status" &&
            n.bounds->y >= ImGui::GetFrameHeight())
            caption = n;
    }
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->value, "No engine");
    EXPECT_LE(caption->bounds->x + caption->bounds->width, width);
    EXPECT_GT(caption->bounds->x, width / 2);
}

// At each interface scale the strip's icons and the engine's icon grow with the text, and the
// game's name stands centred in the bar, wholly inside it, on the line of the menus' titles.
TEST_F(MenuFrames, AtEachScaleTheBarsIconsGrowAndTheGamesNameStandsInsideTheBar) {
    app_->doc.document.path = dir_ / "g.sgf";
    for (const float scale : {1.0F, 1.5F, 2.0F}) {
        SCOPED_TRACE(scale);
        app_->shell.settings.display.interface_scale = scale;
        frame();
        frame();
        frame();
        ASSERT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, scale);
        const std::vector<access::Node> icons = strip_buttons();
        ASSERT_EQ(icons.size(), 5u);
        for (const access::Node& n : icons) {
            EXPECT_NEAR(n.bounds->width, 22 * scale, 0.01F) << n.name;
            EXPECT_NEAR(n.bounds->height, 22 * scale, 0.01F) << n.name;
        }
        const auto engine = find_node(access::Role::Button, "Engine status");
        ASSERT_TRUE(engine && engine->bounds);
        EXPECT_NEAR(engine->bounds->width, 22 * scale, 0.01F);
        const auto file = find_node(access::Role::Menu, "File");
        ASSERT_TRUE(file && file->bounds);
        const float bar_bottom = file->bounds->y + file->bounds->height;
        std::optional<access::Node> name;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.bounds &&
                n.name.find("g.sgf") != std::string::npos && n.bounds->y < bar_bottom)
                name = n;
        }
        ASSERT_TRUE(name && name->bounds);
        EXPECT_GE(name->bounds->y, file->bounds->y - 0.5F);
        EXPECT_LE(name->bounds->y + name->bounds->height, bar_bottom + 0.5F);
        EXPECT_NEAR(name->bounds->y + name->bounds->height / 2,
                    file->bounds->y + file->bounds->height / 2, 1.0F);
    }
}

// View › Panels: a panel an area shows gets the focus and leaves the layout alone; a panel no
// area shows gets a new area along the right edge as one layout step, which Undo takes back;
// an area filling the window gives way to the area of the panel chosen.
TEST_F(MenuFrames, PanelsBringsAnAreaOfTheChosenPanelIntoView) {
    namespace dk = moriv::docking;
    const auto choose = [&](const std::string& name) {
        frame({KeyPress{GLFW_KEY_V, false, true}});
        frame();
        const auto sub = find_node(access::Role::Menu, "Panels");
        ASSERT_TRUE(sub && sub->bounds);
        ImGui::GetIO().MousePos =
            ImVec2(sub->bounds->x + 40, sub->bounds->y + sub->bounds->height / 2);
        frame();
        frame();
        frame();
        const auto row = find_node(access::Role::MenuItem, name);
        ASSERT_TRUE(row) << name;
        click(*row);
        frame();
    };
    const auto editor_of = [&](dk::DockNodeKey key) {
        return app_->docking.layout.area(key)->as<areas::Area>()->editor;
    };
    const auto editors = [&]() {
        std::vector<areas::Editor> out;
        for (const dk::DockNodeKey k : dk::tree::leaves(app_->docking.layout))
            out.push_back(editor_of(k));
        return out;
    };
    const auto focused = [&]() -> std::optional<areas::Editor> {
        const auto& ref = app_->docking.ui.current_area;
        if (!ref || ref->window)
            return std::nullopt;
        return editor_of(ref->key);
    };
    const std::vector<areas::Editor> before = editors();
    ASSERT_GE(before.size(), 2u);
    // A panel no area shows.
    std::optional<areas::Editor> missing;
    for (const areas::Editor e : {areas::Editor::EngineStats, areas::Editor::Properties,
                                  areas::Editor::GameInfo, areas::Editor::Players}) {
        if (!missing && std::count(before.begin(), before.end(), e) == 0)
            missing = e;
    }
    ASSERT_TRUE(missing);
    const std::size_t steps = app_->docking.ui.history.undo.size();

    choose("Board");
    EXPECT_EQ(focused(), areas::Editor::Board);
    EXPECT_EQ(editors(), before);
    EXPECT_EQ(app_->docking.ui.history.undo.size(), steps);

    choose(areas::name(*missing));
    const std::vector<areas::Editor> added = editors();
    ASSERT_EQ(added.size(), before.size() + 1);
    EXPECT_EQ(added.back(), *missing) << "the new area is the last, at the right";
    EXPECT_EQ(focused(), *missing);
    EXPECT_EQ(app_->docking.ui.history.undo.size(), steps + 1);
    input::run(*app_, Action::Undo);
    EXPECT_EQ(editors(), before);

    // The board fills the window; choosing another shown panel brings the layout back whole.
    std::optional<dk::DockNodeKey> board;
    for (const dk::DockNodeKey k : dk::tree::leaves(app_->docking.layout)) {
        if (!board && editor_of(k) == areas::Editor::Board)
            board = k;
    }
    ASSERT_TRUE(board);
    dk::tree::toggle_maximise(app_->docking.layout, *board);
    ASSERT_TRUE(app_->docking.layout.maximised);
    const areas::Editor other =
        before.back() != areas::Editor::Board ? before.back() : before.front();
    choose(areas::name(other));
    EXPECT_FALSE(app_->docking.layout.maximised);
    EXPECT_EQ(focused(), other);
    EXPECT_EQ(editors(), before);
}

// With a menu open, the pointer moving onto another title opens that menu without a click.
TEST_F(MenuFrames, MovingAlongTheBarWalksFromMenuToMenu) {
    frame({KeyPress{GLFW_KEY_E, false, true}});
    ASSERT_EQ(open_menu()->name, "Edit");
    const auto view = find_node(access::Role::Menu, "View");
    ASSERT_TRUE(view && view->bounds);
    ImGui::GetIO().MousePos =
        ImVec2(view->bounds->x + view->bounds->width / 2, view->bounds->y + 4);
    frame();
    frame();
    ASSERT_TRUE(open_menu());
    EXPECT_EQ(open_menu()->name, "View");
    EXPECT_EQ(app_->menu_bar.open_menu, MenuTitle::View);
}

// A menu opened from the keyboard has its first row focused; Enter chooses it.
TEST_F(MenuFrames, EnterChoosesTheFocusedRow) {
    frame({KeyPress{GLFW_KEY_F, false, true}});
    frame();
    ASSERT_TRUE(open_menu());
    ui_.press(GLFW_KEY_ENTER);
    frame({KeyPress{GLFW_KEY_ENTER}});
    frame();
    EXPECT_TRUE(app_->game_windows.new_game.open) << "New… opens the new game window";
    EXPECT_FALSE(open_menu());
}

TEST_F(MenuFrames, AnAltTapOpensFileAndASecondTapClosesIt) {
    // Alt goes down in one frame and up in the next, with nothing between.
    ImGuiIO& io = ImGui::GetIO();
    io.KeyAlt = true;
    frame({KeyPress{GLFW_KEY_LEFT_ALT, false, true}});
    io.KeyAlt = false;
    frame();
    frame();
    ASSERT_TRUE(open_menu());
    EXPECT_EQ(open_menu()->name, "File");
    // A press and release inside one frame counts too.
    frame({KeyPress{GLFW_KEY_LEFT_ALT, false, true}});
    frame();
    EXPECT_FALSE(open_menu());
    // Alt held while another key goes down opens nothing.
    io.KeyAlt = true;
    frame({KeyPress{GLFW_KEY_LEFT_ALT, false, true}});
    frame({KeyPress{GLFW_KEY_X, false, true}});
    io.KeyAlt = false;
    frame();
    frame();
    EXPECT_FALSE(open_menu());
}

TEST_F(MenuFrames, AClickedRowRunsItsCommand) {
    frame({KeyPress{GLFW_KEY_F, false, true}});
    const auto quit = find_node(access::Role::MenuItem, "Quit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->value, "Ctrl+Q");
    EXPECT_EQ(quit->disabled, false);
    click(*quit);
    EXPECT_TRUE(app_->quit.requested);
    frame();
    EXPECT_FALSE(open_menu()) << "choosing a row closes its menu";

    // A window's row opens its window, with no notice.
    app_->quit.requested = false;
    frame({KeyPress{GLFW_KEY_F, false, true}});
    const auto server = find_node(access::Role::MenuItem, "Open from Server…");
    ASSERT_TRUE(server);
    click(*server);
    EXPECT_TRUE(app_->commands.windows.open_from_server);
    EXPECT_TRUE(app_->shell.notices.items().empty());

    // About's row opens the Credits window, with no notice either.
    frame();
    frame({KeyPress{GLFW_KEY_H, false, true}});
    const auto about = find_node(access::Role::MenuItem, "About Moriv.AI");
    ASSERT_TRUE(about);
    click(*about);
    EXPECT_TRUE(app_->commands.windows.credits);
    EXPECT_TRUE(app_->shell.notices.items().empty());
}

// A command of the test's own, in two rows past the catalogue and nothing else: Back Home's
// board handler takes the cursor to the start and greys at the start; Note's App handler,
// run after the batch's board handlers, keeps where the cursor was by then. Each has a key in
// the key map and a place at the end of the Edit menu.
namespace added {

constexpr Action HOME = static_cast<Action>(input::actions::ACTION_COUNT);
constexpr Action NOTE = static_cast<Action>(input::actions::ACTION_COUNT + 1);
std::vector<game::NodeKey> notes;

constexpr input::Command ROWS[] = {
    {HOME, [](const availability::CommandContext& c) { return c.has_parent == 1; },
     input::menus::Menu::Edit,
     [](ActionContext& ctx) {
         ctx.cursor = ctx.game.root();
         return input::actions::BoardResult::Done;
     }},
    {NOTE, [](const availability::CommandContext&) { return true; }, input::menus::Menu::Edit,
     nullptr,
     [](App& app) {
         notes.push_back(app.doc.current);
     }},
};

}  // namespace added

TEST_F(MenuFrames, ACommandAddedWithARowAndAHandlerRunsFromItsKeyAndItsMenuRow) {
    const input::AddedCommands rows(added::ROWS);
    added::notes.clear();

    struct Labels {
        Labels() {
            i18n::set_overlays({{"en", input::actions::label_id(added::HOME) + " = Back Home\n" +
                                           input::actions::label_id(added::NOTE) + " = Note\n"}});
        }

        ~Labels() { i18n::set_overlays({}); }
    } labels;
    namespace km = input::keymap;
    const km::KeyChord home_key{*km::key_from_name("F9"), false, true, true};
    const km::KeyChord note_key{*km::key_from_name("F10"), false, true, true};
    auto& bindings = app_->shell.keymap.bindings;
    bindings.insert(bindings.begin(), {{home_key, added::HOME}, {note_key, added::NOTE}});
    const KeyPress home_press{GLFW_KEY_F9, true, false, true};
    const KeyPress note_press{GLFW_KEY_F10, true, false, true};
    const game::NodeKey root = app_->doc.game().root();

    // At the start Back Home greys; Note does not.
    frame({KeyPress{GLFW_KEY_E, false, true}});
    auto home = find_node(access::Role::MenuItem, "Back Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->disabled, true);
    EXPECT_EQ(home->value, "Ctrl+Shift+F9");
    ASSERT_TRUE(find_node(access::Role::MenuItem, "Note"));
    frame({KeyPress{GLFW_KEY_ESCAPE}});
    frame();

    // Two passes later both keys of one frame run: the App handler sees the board handler's
    // move already made.
    input::run(*app_, Action::Pass);
    input::run(*app_, Action::Pass);
    ASSERT_NE(app_->doc.current, root);
    frame({home_press, note_press});
    EXPECT_EQ(app_->doc.current, root);
    EXPECT_EQ(added::notes, std::vector<game::NodeKey>{root});

    // From the menu: the rows run their commands, and Back Home greys again once at the start.
    input::run(*app_, Action::Pass);
    const game::NodeKey pass = app_->doc.current;
    frame({KeyPress{GLFW_KEY_E, false, true}});
    home = find_node(access::Role::MenuItem, "Back Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->disabled, false);
    click(*find_node(access::Role::MenuItem, "Note"));
    EXPECT_EQ(added::notes, (std::vector<game::NodeKey>{root, pass}));
    frame({KeyPress{GLFW_KEY_E, false, true}});
    click(*find_node(access::Role::MenuItem, "Back Home"));
    EXPECT_EQ(app_->doc.current, root);
    frame({KeyPress{GLFW_KEY_E, false, true}});
    EXPECT_EQ(find_node(access::Role::MenuItem, "Back Home")->disabled, true);
}

// Rows past the catalogue are refused unless each has a value of its own and a handler.
TEST(AddedCommands, RefuseRowsOfTheCatalogueOrWithoutAHandler) {
    const auto never = [](const availability::CommandContext&) {
        return false;
    };
    const auto app_handler = [](App&) {
    };
    const Action past = static_cast<Action>(input::actions::ACTION_COUNT);
    const std::vector<std::vector<input::Command>> refused = {
        {{Action::Save, never, input::menus::Menu::None, nullptr, app_handler}},
        {{past, never, input::menus::Menu::None}},
        {{past, never, input::menus::Menu::None, nullptr, app_handler},
         {past, never, input::menus::Menu::None, nullptr, app_handler}},
    };
    for (const auto& rows : refused)
        EXPECT_THROW(input::AddedCommands{rows}, std::invalid_argument);
    // Nothing was added; a value no row names never runs.
    EXPECT_TRUE(input::added_commands().empty());
    EXPECT_FALSE(input::command(past).available({}));
    EXPECT_EQ(input::command(past).on_app, nullptr);
}

TEST_F(MenuFrames, RowsShowTheFirstKeyOfThePresetInForce) {
    struct Case {
        input::keymap::KeyPreset preset;
        const char* row;
        const char* shown;
    };

    const std::vector<Case> cases = {
        {input::keymap::KeyPreset::Katrain, "Next Move", "Right"},
        {input::keymap::KeyPreset::Gogui, "Next Move", "Ctrl+Right"},
        {input::keymap::KeyPreset::Sabaki, "Next Move", "Down"},
        // Two keys: only the first shows.
        {input::keymap::KeyPreset::Katrain, "Go to Start", "Ctrl+Left"},
        // No key: no shortcut text.
        {input::keymap::KeyPreset::Katrain, "Autoplay", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(input::keymap::preset_id(c.preset)) + " " + c.row);
        app_->shell.keymap = input::keymap::keymap_for(c.preset, {});
        frame({KeyPress{GLFW_KEY_N, false, true}});
        const auto row = find_node(access::Role::MenuItem, c.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value, c.shown);
        frame({KeyPress{GLFW_KEY_ESCAPE}});
    }
}

TEST_F(MenuFrames, AChangedKeysSectionChangesTheKeysInForce) {
    app_->shell.settings.keys.preset = "gogui";
    frame::sync_settings(*app_, std::chrono::steady_clock::now());
    EXPECT_EQ(app_->shell.keymap.preset, input::keymap::KeyPreset::Gogui);
    app_->shell.settings.keys.custom = {{"quit", {"F12"}}};
    frame::sync_settings(*app_, std::chrono::steady_clock::now());
    frame({KeyPress{GLFW_KEY_F, false, true}});
    const auto quit = find_node(access::Role::MenuItem, "Quit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->value, "F12");
    // A stored id that names no preset gives KaTrain; the settings keep the text.
    app_->shell.settings.keys = {"GoGui", {}};
    frame::sync_settings(*app_, std::chrono::steady_clock::now());
    EXPECT_EQ(app_->shell.keymap.preset, input::keymap::KeyPreset::Katrain);
    EXPECT_EQ(app_->shell.settings.keys.preset, "GoGui");
}

// The Layout menu's Area submenu opens when its row is hovered, and its rows sit under it in
// the record.
TEST_F(MenuFrames, NestedSubmenusOpenOnHoverWithTheirRowsUnderThem) {
    frame({KeyPress{GLFW_KEY_L, false, true}});
    const auto area = find_node(access::Role::Menu, "Area");
    ASSERT_TRUE(area && area->bounds);
    EXPECT_FALSE(find_node(access::Role::MenuItem, "Add Left Column"));
    ImGui::GetIO().MousePos =
        ImVec2(area->bounds->x + 40, area->bounds->y + area->bounds->height / 2);
    for (int i = 0; i < 3; ++i)
        frame();
    const auto now_area = find_node(access::Role::Menu, "Area");
    const auto left = find_node(access::Role::MenuItem, "Add Left Column");
    ASSERT_TRUE(now_area && left);
    EXPECT_EQ(now_area->selected, true);
    EXPECT_EQ(left->parent, now_area->id);
    // The rows after the submenu are back in the Layout menu.
    const auto reset = find_node(access::Role::MenuItem, "Reset Layout");
    const auto layout = open_menu();
    ASSERT_TRUE(reset && layout);
    EXPECT_EQ(reset->parent, layout->id);
    EXPECT_EQ(layout->name, "Layout");
}

// An opened record goes first in Open Recent; choosing it there opens it again, and over
// unsaved changes "Replace this game?" asks first (Escape keeps the game).
TEST_F(MenuFrames, AnOpenedRecordIsOfferedUnderOpenRecent) {
    const fs::path first = dir_ / "first.sgf";
    const fs::path second = dir_ / "second.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", first);
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", second);
    files::open_at_startup(*app_, first);
    files::open_at_startup(*app_, second);
    ASSERT_EQ(app_->shell.settings.ui.recent_files.size(), 2u);
    EXPECT_EQ(app_->shell.settings.ui.recent_files.front(), second);

    auto choose_first = [&]() {
        frame({KeyPress{GLFW_KEY_F, false, true}});
        const auto recent = find_node(access::Role::Menu, "Open Recent");
        ASSERT_TRUE(recent && recent->bounds);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos =
            ImVec2(recent->bounds->x + 30, recent->bounds->y + recent->bounds->height / 2);
        for (int i = 0; i < 3; ++i)
            frame();
        const auto row = find_node(access::Role::MenuItem, "first.sgf");
        ASSERT_TRUE(row && row->bounds);
        EXPECT_EQ(row->disabled, false);
        click(*row);
    };

    app_->doc.document.unsaved_edits = true;
    choose_first();
    testing::poll_until([&] { return static_cast<bool>(app_->window_requests.replacement); },
                        [&] { frame(); });
    ASSERT_TRUE(app_->window_requests.replacement);
    frame();
    EXPECT_TRUE(find_node(access::Role::Window, "Replace this game?"));
    EXPECT_TRUE(app_->shell.notices.items().empty());
    EXPECT_EQ(app_->doc.document.path, second);
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app_->window_requests.replacement);
    EXPECT_EQ(app_->doc.document.path, second);

    app_->shell.notices.items().clear();
    app_->doc.document.unsaved_edits = false;
    choose_first();
    testing::poll_until([&] { return app_->doc.document.path == first; }, [&] { frame(); });
    EXPECT_EQ(app_->doc.document.path, first);
    EXPECT_EQ(app_->shell.settings.ui.recent_files.front(), first);
    EXPECT_TRUE(app_->shell.notices.items().empty());
}

// The bar alone, with an availability of the test's own: a command that cannot run is greyed
// and a click on it does nothing.
TEST(MenuBarAlone, RowsGreyWhileTheirCommandCannotRun) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto km = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    panels::menu_bar::MenuBarState state;
    panels::menu_bar::MenuBarInput in;
    in.availability.enabled = [](Action a) {
        return a != Action::Save;
    };
    in.keymap = &km;
    std::vector<Action> queue;
    auto draw = [&](panels::menu_bar::MenuRequests req = {}) {
        ui.frame([&]() {
            access::begin_frame();
            panels::menu_bar::show(state, in, req, queue);
            access::end_frame();
        });
    };
    draw();
    draw({MenuTitle::File, false});
    draw();
    const auto save = find_node(access::Role::MenuItem, "Save");
    const auto save_as = find_node(access::Role::MenuItem, "Save As…");
    ASSERT_TRUE(save && save_as);
    EXPECT_EQ(save->disabled, true);
    EXPECT_EQ(save->value, "Ctrl+S") << "a greyed row still shows its key";
    EXPECT_EQ(save_as->disabled, false);
    const auto recent = find_node(access::Role::Menu, "Open Recent");
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->disabled, true) << "no recent files";

    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(save->bounds->x + 20, save->bounds->y + save->bounds->height / 2);
    draw();
    io.MouseDown[0] = true;
    draw();
    io.MouseDown[0] = false;
    draw();
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(find_node(access::Role::MenuItem, "Save")) << "the menu stays open";

    io.MousePos = ImVec2(save_as->bounds->x + 20, save_as->bounds->y + save_as->bounds->height / 2);
    draw();
    io.MouseDown[0] = true;
    draw();
    io.MouseDown[0] = false;
    draw();
    EXPECT_EQ(queue, (std::vector<Action>{Action::SaveAs}));
    access::set_listening(false);
}

// Open Recent lists the files newest first; one deleted since shows grey and cannot be chosen.
TEST(MenuBarAlone, OpenRecentGreysAMissingFileAndChoosesAnExistingOne) {
    const fs::path dir = fs::temp_directory_path() / "moriv-menus-recent";
    fs::create_directories(dir);
    { std::ofstream(dir / "here.sgf") << "(;)"; }
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto km = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    panels::menu_bar::MenuBarState state;
    state.recent_files = {dir / "gone.sgf", dir / "here.sgf"};
    panels::menu_bar::MenuBarInput in;
    in.keymap = &km;
    std::vector<Action> queue;
    auto draw = [&](panels::menu_bar::MenuRequests req = {}) {
        ui.frame([&]() {
            access::begin_frame();
            panels::menu_bar::show(state, in, req, queue);
            access::end_frame();
        });
    };
    draw();
    draw({MenuTitle::File, false});
    const auto recent = find_node(access::Role::Menu, "Open Recent");
    ASSERT_TRUE(recent && recent->bounds);
    EXPECT_EQ(recent->disabled, false);
    // Hovering the row opens its submenu.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(recent->bounds->x + 30, recent->bounds->y + recent->bounds->height / 2);
    for (int i = 0; i < 3; ++i)
        draw();
    const auto gone = find_node(access::Role::MenuItem, "gone.sgf");
    const auto here = find_node(access::Role::MenuItem, "here.sgf");
    ASSERT_TRUE(gone && here);
    EXPECT_EQ(gone->disabled, true);
    EXPECT_EQ(here->disabled, false);
    EXPECT_EQ(here->value, (dir / "here.sgf").string());
    io.MousePos = ImVec2(here->bounds->x + 20, here->bounds->y + here->bounds->height / 2);
    draw();
    draw();
    io.MouseDown[0] = true;
    draw();
    io.MouseDown[0] = false;
    draw();
    EXPECT_EQ(state.chosen_recent, dir / "here.sgf");
    EXPECT_TRUE(queue.empty());
    access::set_listening(false);
    fs::remove_all(dir);
}

// The Findings submenu edits the filter in place: one player, one kind or class at a time,
// the classes listed from the last to the first.
TEST(MenuBarAlone, TheFindingsSubmenuEditsTheFilter) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto km = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const review::MistakeClasses classes = review::classes::defaults();
    review::FindingsFilter filter;
    panels::menu_bar::MenuBarState state;
    state.findings = &filter;
    state.classes = &classes;
    panels::menu_bar::MenuBarInput in;
    in.keymap = &km;
    std::vector<Action> queue;
    auto draw = [&](panels::menu_bar::MenuRequests req = {}) {
        ui.frame([&]() {
            access::begin_frame();
            panels::menu_bar::show(state, in, req, queue);
            access::end_frame();
        });
    };
    ImGuiIO& io = ImGui::GetIO();
    auto open_findings = [&]() {
        draw({MenuTitle::Go, false});
        const auto findings = find_node(access::Role::Menu, "Findings");
        ASSERT_TRUE(findings && findings->bounds);
        io.MousePos =
            ImVec2(findings->bounds->x + 30, findings->bounds->y + findings->bounds->height / 2);
        for (int i = 0; i < 3; ++i)
            draw();
    };
    auto choose = [&](std::string_view row) {
        open_findings();
        const auto n = find_node(access::Role::MenuItem, row);
        ASSERT_TRUE(n && n->bounds) << row;
        io.MousePos = ImVec2(n->bounds->x + 20, n->bounds->y + n->bounds->height / 2);
        draw();
        io.MouseDown[0] = true;
        draw();
        io.MouseDown[0] = false;
        draw();
    };
    draw();
    choose("White");
    EXPECT_EQ(filter.player, 1);
    EXPECT_TRUE(state.findings_changed);
    EXPECT_EQ(filter.kind, review::FindingsKind::Mistakes);

    choose("Highlights");
    EXPECT_EQ(filter.kind, review::FindingsKind::Highlights);
    EXPECT_EQ(filter.player, 1);
    open_findings();
    // The rows show the filter: White and Highlights chosen, the others not.
    const auto& nodes = access::last_frame();
    std::vector<std::string> chosen;
    std::vector<std::string> class_rows;
    bool after_class_heading = false;
    for (const access::Node& n : nodes) {
        if (n.role == access::Role::Text && n.name == "Class")
            after_class_heading = true;
        if (n.role != access::Role::MenuItem || !n.toggled)
            continue;
        if (*n.toggled)
            chosen.push_back(n.name);
        if (after_class_heading)
            class_rows.push_back(n.name);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"White", "Highlights"}));
    ASSERT_EQ(class_rows.size(), classes.names.size());
    EXPECT_EQ(class_rows.front(), classes.names.back());
    EXPECT_EQ(class_rows.back(), classes.names.front());

    choose(classes.names.front());
    EXPECT_EQ(filter.kind, review::FindingsKind::Class);
    EXPECT_EQ(filter.class_index, 0u);
    EXPECT_EQ(panels::menu_bar::findings_kind_label(filter, classes), classes.names.front());
    filter.class_index = 40;
    EXPECT_EQ(panels::menu_bar::findings_kind_label(filter, classes),
              review::classes::class_name(classes, 40));
    access::set_listening(false);
}

// Restore Layout is disabled with no saved layout and lists them by name once there are some;
// Panels lists the editors with the shown ones checked, and a chosen row names its editor.
TEST(MenuBarAlone, RestoreLayoutListsTheSavedLayoutsAndPanelsListsTheEditors) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto km = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    panels::menu_bar::MenuBarState state;
    panels::menu_bar::MenuBarInput in;
    in.keymap = &km;
    std::vector<Action> queue;
    ImGuiIO& io = ImGui::GetIO();
    auto draw = [&](panels::menu_bar::MenuRequests req = {}) {
        ui.frame([&]() {
            access::begin_frame();
            panels::menu_bar::show(state, in, req, queue);
            access::end_frame();
        });
    };
    // Opens the menu, hovers the submenu row for a few frames; its node after that.
    auto hover = [&](MenuTitle menu, std::string_view row) {
        draw({menu, false});
        auto n = find_node(access::Role::Menu, row);
        EXPECT_TRUE(n && n->bounds) << row;
        if (!n || !n->bounds)
            return n;
        io.MousePos = ImVec2(n->bounds->x + 30, n->bounds->y + n->bounds->height / 2);
        for (int i = 0; i < 3; ++i)
            draw();
        return find_node(access::Role::Menu, row);
    };
    draw();
    auto restore = hover(MenuTitle::Layout, "Restore Layout");
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->disabled, true);
    EXPECT_EQ(restore->selected, false) << "a disabled submenu does not open";

    state.saved_layouts = {"My layout", "Wide"};
    restore = hover(MenuTitle::Layout, "Restore Layout");
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->selected, true);
    const auto wide = find_node(access::Role::MenuItem, "Wide");
    ASSERT_TRUE(wide && wide->bounds);
    EXPECT_EQ(wide->parent, restore->id);
    io.MousePos = ImVec2(wide->bounds->x + 20, wide->bounds->y + wide->bounds->height / 2);
    draw();
    io.MouseDown[0] = true;
    draw();
    io.MouseDown[0] = false;
    draw();
    EXPECT_EQ(state.chosen_layout, 1u);

    state.shown_editors = {areas::Editor::Board, areas::Editor::GraphRadial, areas::Editor::Board};
    const auto panels = hover(MenuTitle::View, "Panels");
    ASSERT_TRUE(panels);
    std::vector<std::pair<std::string, bool>> rows;
    for (const access::Node& n : access::last_frame()) {
        if (n.parent == panels->id && n.role == access::Role::MenuItem)
            rows.emplace_back(n.name, n.toggled.value_or(false));
    }
    // Every editor but Coach and Blank; a map counts only in its own arrangement.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"Board", true},
                                                               {"Moves", false},
                                                               {"Candidates", false},
                                                               {"Comment", false},
                                                               {"Tree", false},
                                                               {"Chart", false},
                                                               {"Darodavuz Nodes", false},
                                                               {"Darodavuz Graph", false},
                                                               {"Darodavuz Ring", true},
                                                               {"Darodavuz Board", false},
                                                               {"Tools", false},
                                                               {"Summary", false},
                                                               {"SGF Properties", false},
                                                               {"Game Info", false},
                                                               {"Engine Stats", false},
                                                               {"Move Controls", false},
                                                               {"Players", false}}));
    const auto comment = find_node(access::Role::MenuItem, "Comment");
    ASSERT_TRUE(comment && comment->bounds);
    io.MousePos = ImVec2(comment->bounds->x + 20, comment->bounds->y + comment->bounds->height / 2);
    draw();
    io.MouseDown[0] = true;
    draw();
    io.MouseDown[0] = false;
    draw();
    EXPECT_EQ(state.chosen_panel, areas::Editor::Comment);
    EXPECT_TRUE(queue.empty()) << "a panel is no command";
    access::set_listening(false);
}

// Escape closes a menu while the pointer rests on one of its submenus' rows (each submenu of
// the bar in turn, opened by the pointer): no popup stays behind, so the next keys are the
// commands' again (Ctrl+Q quits) and a second Escape passes. (The closing menu's rows were
// drawn once more, and the row under the pointer asked its submenu open again onto the
// emptied popup stack: Ctrl+Q did nothing, and the next Escape ended the program.)
TEST_F(MenuFrames, EscapeWithThePointerOnASubmenuRowClosesTheMenuAndLeavesNoPopupBehind) {
    app_->shell.settings.ui.recent_files = {dir_ / "a.sgf"};
    std::ofstream(dir_ / "a.sgf") << "(;GM[1]SZ[9])";
    layouts::save_current(app_->shell.settings.ui, areas::single_board_layout(), "Study");

    const struct {
        const char* menu;
        const char* submenu;
    } submenus[] = {{"View", "Panels"},
                    {"Layout", "Area"},
                    {"Layout", "Restore Layout"},
                    {"Layout", "Standard Layout"},
                    {"File", "Open Recent"}};

    ImGuiIO& io = ImGui::GetIO();
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const auto& c : submenus) {
        SCOPED_TRACE(std::string(c.menu) + " > " + c.submenu);
        const auto top = find_node(access::Role::Menu, c.menu);
        ASSERT_TRUE(top && top->bounds);
        click(*top);
        frame();
        ASSERT_TRUE(open_menu());
        const auto row = find_node(access::Role::Menu, c.submenu);
        ASSERT_TRUE(row && row->bounds);
        io.MousePos = ImVec2(row->bounds->x + 40, row->bounds->y + row->bounds->height / 2);
        frame();
        frame();
        ASSERT_EQ(find_node(access::Role::Menu, c.submenu)->expanded, true);
        for (int i = 0; i < 2; ++i) {
            ui_.press(GLFW_KEY_ESCAPE);
            frame({KeyPress{GLFW_KEY_ESCAPE}});
            frame();
            EXPECT_FALSE(open_menu());
            EXPECT_TRUE(g.OpenPopupStack.empty()) << "after Escape " << i + 1;
        }
    }
    EXPECT_TRUE(frame({KeyPress{GLFW_KEY_Q, true}}).close_window);
}

}  // namespace
}  // namespace moriv::app
