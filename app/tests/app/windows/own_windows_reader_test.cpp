// A screen reader meets each operating-system window of the program as a window of its own: the
// help book opened in a separate window and an area popped out, beside the main window, each
// holding what it draws and told active while it has the desktop's keyboard focus.
#include <string>
#include <vector>

#include <atk/atk.h>
#include <gtest/gtest.h>

#include "moriv/docking/draw.h"

#include "app/app.h"
#include "app/dock_host.h"
#include "app/frame.h"
#include "app/windows/game_windows.h"
#include "help/window.h"
#include "i18n/i18n.h"
#include "platform/atk_objects.h"
#include "platform/screen_reader.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "ui/access.h"
#include "widgets/frame.h"

namespace moriv::app {
namespace {

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace dk = moriv::docking;
using screen_reader::atk_tree::child;
using screen_reader::atk_tree::find_object;

std::string name_of(AtkObject* object) {
    const char* name = atk_object_get_name(object);
    return name == nullptr ? std::string() : std::string(name);
}

bool is_active(AtkObject* object) {
    AtkStateSet* states = atk_object_ref_state_set(object);
    const bool on = atk_state_set_contains_state(states, ATK_STATE_ACTIVE) == TRUE;
    g_object_unref(states);
    return on;
}

// The application's children, by name.
std::vector<std::string> top_levels() {
    AtkObject* root = static_cast<AtkObject*>(screen_reader::root_object());
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(atk_object_get_n_accessible_children(root)));
    for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i)
        out.push_back(name_of(child(root, i)));
    return out;
}

AtkObject* top_level(const std::string& name) {
    AtkObject* root = static_cast<AtkObject*>(screen_reader::root_object());
    for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
        if (name_of(child(root, i)) == name)
            return child(root, i);
    }
    return nullptr;
}

class OwnWindowsRead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_reader::start(
            screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false));
        windows::frame::set_viewports(&os);
        app.shell.settings.display.separate_windows = true;
    }

    void TearDown() override {
        windows::frame::set_viewports(nullptr);
        screen_reader::stop();
        access::set_listening(false);
    }

    // Frames of the main window and the windows of their own, each handed to the bridge.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
            os.end_frame();
            screen_reader::publish(access::last_frame(), "game.sgf — Moriv.AI");
        }
    }

    testing::HeadlessImgui ui{ImVec2(1200, 800)};
    testing::HeadlessViewports os;
    App app;
};

TEST_F(OwnWindowsRead, EachWindowOfItsOwnIsATopLevelHoldingItsNodesAndActiveWithTheFocus) {
    frames(2);
    help::open_at(app.help, app.commands.windows.help, help::HelpPage::UsingHelp);
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const std::string popout = dock_host::popout_title(app.docking.popouts.front().tree);
    const auto help_id = windows::frame::viewport_id("help");
    const auto popout_id = dock_host::popout_viewport_id(app.docking.popouts.front().number);
    frames(3);
    ASSERT_TRUE(os.is_open(help_id));
    ASSERT_TRUE(os.is_open(popout_id));

    // The main window's frame, then the pop-out's window and the help book's, each a frame of its
    // own named by its title.
    const std::string title = i18n::tr("help-window-title");
    EXPECT_EQ(top_levels(), (std::vector<std::string>{"game.sgf — Moriv.AI", popout, title}));
    AtkObject* main = child(static_cast<AtkObject*>(screen_reader::root_object()), 0);
    AtkObject* help = top_level(title);
    AtkObject* popped = top_level(popout);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(popped, nullptr);
    for (AtkObject* window : {help, popped}) {
        EXPECT_EQ(atk_object_get_role(window), ATK_ROLE_FRAME);
        EXPECT_TRUE(ATK_IS_WINDOW(window));
    }
    // What each draws is under it, and not in the main window: the help book's search field,
    // the pop-out's board.
    const auto named = [](const std::string& wanted) {
        return [wanted](AtkObject* o) {
            return name_of(o) == wanted;
        };
    };
    const auto board = [](AtkObject* o) {
        return atk_object_get_role(o) == ATK_ROLE_TABLE;
    };
    EXPECT_NE(find_object(help, named("Search the help")), nullptr);
    EXPECT_EQ(find_object(main, named("Search the help")), nullptr);
    EXPECT_NE(find_object(popped, board), nullptr);
    EXPECT_EQ(find_object(help, board), nullptr);
    // Each lies where its window is on the screen, and what it holds within it.
    gint x = 0;
    gint y = 0;
    gint width = 0;
    gint height = 0;
    atk_component_get_extents(ATK_COMPONENT(help), &x, &y, &width, &height, ATK_XY_SCREEN);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(width, static_cast<gint>(os.size(help_id).x));
    AtkObject* inner = find_object(help, [](AtkObject* o) {
        gint ix = 0;
        gint iy = 0;
        gint iw = 0;
        gint ih = 0;
        atk_component_get_extents(ATK_COMPONENT(o), &ix, &iy, &iw, &ih, ATK_XY_WINDOW);
        return iw > 0 && ix > 0;
    });
    ASSERT_NE(inner, nullptr);
    gint wx = 0;
    gint sx = 0;
    atk_component_get_extents(ATK_COMPONENT(inner), &wx, &y, &width, &height, ATK_XY_WINDOW);
    atk_component_get_extents(ATK_COMPONENT(inner), &sx, &y, &width, &height, ATK_XY_SCREEN);
    EXPECT_EQ(sx, wx + 100);

    // The desktop's focus goes from the main window to the help book, to the pop-out, and back.
    std::vector<std::string> heard;
    const auto on_window =
        +[](GSignalInvocationHint* hint, guint, const GValue* values, gpointer out) -> gboolean {
        static_cast<std::vector<std::string>*>(out)->push_back(
            std::string(g_signal_name(hint->signal_id)) + " " +
            name_of(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    std::vector<std::pair<guint, gulong>> hooks;
    for (const char* signal : {"activate", "deactivate"}) {
        const guint id = g_signal_lookup(signal, ATK_TYPE_WINDOW);
        hooks.emplace_back(id, g_signal_add_emission_hook(id, 0, on_window, &heard, nullptr));
    }
    const auto actives = [&]() {
        return std::vector<bool>{is_active(main), is_active(help), is_active(popped)};
    };
    screen_reader::set_focused(true);
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{true, false, false}));
    screen_reader::set_focused(false);
    os.focus = help_id;
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{false, true, false}));
    os.focus = popout_id;
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{false, false, true}));
    os.focus.reset();
    screen_reader::set_focused(true);
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{true, false, false}));
    for (const auto& [id, hook] : hooks)
        g_signal_remove_emission_hook(id, hook);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "activate game.sgf — Moriv.AI", "deactivate game.sgf — Moriv.AI",
                         "activate " + title, "deactivate " + title, "activate " + popout,
                         "deactivate " + popout, "activate game.sgf — Moriv.AI"}));

    // Closed, the help book's window goes, and the focus it had with it.
    os.focus = help_id;
    screen_reader::set_focused(false);
    frames(1);
    ASSERT_TRUE(is_active(help));
    g_object_ref(help);
    os.ask_to_close(help_id);
    frames(2);
    EXPECT_EQ(top_levels(), (std::vector<std::string>{"game.sgf — Moriv.AI", popout}));
    AtkStateSet* states = atk_object_ref_state_set(help);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
    g_object_unref(states);
    g_object_unref(help);
}

TEST_F(OwnWindowsRead, EachWindowDrawnInsideTheMainOneIsATopLevelActiveWhileItHasTheKeyboard) {
    app.shell.settings.display.separate_windows = false;

    struct Case {
        const char* title;
        void (*open)(App&);
    };

    const Case cases[] = {
        {"help-window-title",
         [](App& a) {
             help::open_at(a.help, a.commands.windows.help, help::HelpPage::UsingHelp);
         }},
        {"files-logs-title",
         [](App& a) {
             a.commands.windows.logs = true;
         }},
        {"files-game-info-title",
         [](App& a) {
             windows::game_windows::open_game_info(a);
         }},
        {"settings-title",
         [](App& a) {
             a.commands.windows.settings = true;
         }},
    };
    screen_reader::set_focused(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string title = i18n::tr(c.title);
        c.open(app);
        frames(3);
        // Beside the main window, not inside it, and nothing of it left in the main window.
        ASSERT_EQ(top_levels(), (std::vector<std::string>{"game.sgf — Moriv.AI", title}));
        AtkObject* main = child(static_cast<AtkObject*>(screen_reader::root_object()), 0);
        AtkObject* own = top_level(title);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(atk_object_get_role(own), ATK_ROLE_FRAME);
        EXPECT_EQ(find_object(main, [&](AtkObject* o) { return name_of(o) == title; }), nullptr);
        // It comes up with the keyboard; given back to the main window, the main window is
        // active again; a click on it gives it back.
        EXPECT_TRUE(is_active(own));
        EXPECT_FALSE(is_active(main));
        windows::frame::set_keyboard_window(0);
        ImGui::FocusWindow(nullptr);
        frames(2);
        EXPECT_FALSE(is_active(own));
        EXPECT_TRUE(is_active(main));
        windows::frame::close_frontmost();
        frames(3);
        EXPECT_EQ(top_levels(), (std::vector<std::string>{"game.sgf — Moriv.AI"}));
    }
}

}  // namespace
}  // namespace moriv::app
