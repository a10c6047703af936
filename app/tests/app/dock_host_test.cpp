// The main window drawn through the docking library: the board inside its area's frame,
// the window geometry the gestures read, the restore bar of a maximised area, and the
// application's area record with its layout-file form; a pop-out window in an OS window of
// its own, closed by the OS as one undo step, showing the shape help opened in it, reached by
// a corner drag from the main window, and keeping its record against senseless reports; every
// kind of layout edit stored in the settings, and idle frames storing nothing.
#include "app/dock_host.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/docking/draw.h"
#include "moriv/docking/tree.h"

#include "app/board_views.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/layouts/experience.h"
#include "app/window_chrome.h"
#include "areas.h"
#include "board/paint.h"
#include "i18n/scoped_languages.h"
#include "panels/shape_help/shape_help.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;

// The vertices painted in the board's own colour, in every draw list of the frame.
std::vector<ImVec2> board_surface_vertices() {
    const ImU32 surface = board::BoardStyle().board;
    std::vector<ImVec2> out;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            if (v.col == surface)
                out.push_back(v.pos);
        }
    }
    return out;
}

bool inside(const dk::Rect& r, ImVec2 p) {
    return p.x >= r.min_x - 0.5F && p.x <= r.max_x + 0.5F && p.y >= r.min_y - 0.5F &&
           p.y <= r.max_y + 0.5F;
}

const dk::AreaRects& main_rects(const App& app) {
    const dk::AreaRects* rects = dk::ops::last_layout(app.docking.ui.area_rects, std::nullopt);
    EXPECT_NE(rects, nullptr);
    return *rects;
}

struct DockedFrames : ::testing::Test {
    testing::HeadlessImgui ui;
    App app;
    // Where the main window's content lies on the screen, as the window layer reports it.
    std::optional<ImVec2> main_origin;

    DockedFrames() = default;

    void frames(int count, const std::vector<KeyPress>& presses = {}) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            io.main_origin = main_origin;
            if (i == 0)
                io.key_presses = presses;
            ui.frame([&]() { frame::update(app, io); });
        }
    }
};

// Whether the toolkit window `name` was drawn in `context`'s last frame.
bool drawn_in(ImGuiContext* context, const char* name) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    const ImGuiWindow* w = ImGui::FindWindowByName(name);
    const bool drawn = w != nullptr && w->LastFrameActive == context->FrameCount;
    ImGui::SetCurrentContext(previous);
    return drawn;
}

TEST_F(DockedFrames, TheBoardIsDrawnInsideTheSingleAreaBelowTheMenuBar) {
    frames(2);
    const dk::AreaRects& rects = main_rects(app);
    ASSERT_EQ(rects.layout.leaves.size(), 1u);
    const dk::Rect area = rects.layout.leaves.front().rect;
    // The area fills the window's work area, under the menu bar and the analysis strip.
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    EXPECT_FLOAT_EQ(area.min_y, vp->WorkPos.y + window_chrome::PROGRESS_STRIP_HEIGHT);
    EXPECT_FLOAT_EQ(area.max_x, vp->WorkPos.x + vp->WorkSize.x);
    EXPECT_GT(area.min_y, 0.0F);

    const auto surface = board_surface_vertices();
    ASSERT_FALSE(surface.empty());
    for (const ImVec2& p : surface)
        EXPECT_TRUE(inside(area, p)) << p.x << ", " << p.y;

    // The gestures find the main window's geometry where the areas were drawn.
    const auto geometry = app.docking.ui.geometry.find(std::nullopt);
    ASSERT_NE(geometry, app.docking.ui.geometry.end());
    EXPECT_EQ(geometry->second.dock_rect, rects.dock_rect);
    // Its coordinates are its own: the space is the main window itself.
    ASSERT_TRUE(geometry->second.space.has_value());
    EXPECT_FALSE(geometry->second.space->has_value());
}

TEST_F(DockedFrames, WithTwoAreasTheBoardStaysInItsOwnAndAClickPicksTheCurrentArea) {
    const dk::DockNodeKey board = app.docking.layout.root;
    const auto blank =
        dk::tree::insert_beside(app.docking.layout, board, areas::make_area(areas::Editor::Blank),
                                dk::Orientation::Vertical, 0.4F, true);
    ASSERT_TRUE(blank);
    const auto click = [this](ImVec2 at) {
        ImGui::GetIO().MousePos = at;
        frames(1);
        ImGui::GetIO().MouseDown[0] = true;
        frames(1);
        ImGui::GetIO().MouseDown[0] = false;
        frames(1);
    };
    click(ImVec2(100, 400));  // on the blank area on the left
    const dk::AreaRects& rects = main_rects(app);
    ASSERT_EQ(rects.layout.leaves.size(), 2u);
    dk::Rect board_rect;
    dk::Rect blank_rect;
    for (const dk::LeafRect& leaf : rects.layout.leaves) {
        (leaf.key == board ? board_rect : blank_rect) = leaf.rect;
    }
    EXPECT_LT(blank_rect.max_x, board_rect.min_x);
    const auto surface = board_surface_vertices();
    ASSERT_FALSE(surface.empty());
    for (const ImVec2& p : surface)
        EXPECT_TRUE(inside(board_rect, p)) << p.x << ", " << p.y;
    ASSERT_TRUE(app.docking.ui.current_area);
    EXPECT_EQ(app.docking.ui.current_area->key, *blank);

    // The pointer resting on the board leaves the current area where the click put it.
    ImGui::GetIO().MousePos = ImVec2(1000, 400);
    frames(2);
    ASSERT_TRUE(app.docking.ui.current_area);
    EXPECT_EQ(app.docking.ui.current_area->key, *blank);
    click(ImVec2(1000, 400));
    ASSERT_TRUE(app.docking.ui.current_area);
    EXPECT_EQ(app.docking.ui.current_area->key, board);
}

TEST_F(DockedFrames, EachGapBetweenPanelsIsRecordedNamedByTheAreasItDividesInTheLanguage) {
    const dk::DockNodeKey board = app.docking.layout.root;
    const auto left =
        dk::tree::insert_beside(app.docking.layout, board, areas::make_area(areas::Editor::Blank),
                                dk::Orientation::Vertical, 0.4F, true);
    ASSERT_TRUE(left);
    ASSERT_TRUE(dk::tree::insert_beside(app.docking.layout, board,
                                        areas::make_area(areas::Editor::Blank),
                                        dk::Orientation::Horizontal, 0.5F, false));
    access::set_listening(true);
    for (const auto& [lang, name] :
         {std::pair{"en", "Resize between "}, std::pair{"de", "Größe zwischen "}}) {
        SCOPED_TRACE(lang);
        i18n::testing::ScopedLanguages language({}, {lang});
        frames(2);
        const dk::AreaRects& rects = main_rects(app);
        ASSERT_EQ(rects.layout.handles.size(), 2U);
        std::vector<access::Bounds> gaps;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Button && n.name.starts_with(name))
                gaps.push_back(*n.bounds);
        }
        ASSERT_EQ(gaps.size(), 2U) << "one for each gap, none for the areas themselves";
        for (const dk::SplitHandle& h : rects.layout.handles) {
            const access::Bounds expected{h.handle.min_x, h.handle.min_y, h.handle.width(),
                                          h.handle.height()};
            EXPECT_NE(std::find(gaps.begin(), gaps.end(), expected), gaps.end())
                << h.handle.min_x << ", " << h.handle.min_y;
        }
    }
    access::set_listening(false);
}

TEST_F(DockedFrames, AMaximisedAreaShowsTheRestoreBarAndClickingItBringsTheLayoutBack) {
    dk::tree::insert_beside(app.docking.layout, app.docking.layout.root,
                            areas::make_area(areas::Editor::Blank), dk::Orientation::Vertical, 0.5F,
                            false);
    app.docking.layout.maximised = dk::tree::leaves(app.docking.layout).front();
    frames(2);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const dk::AreaRects& rects = main_rects(app);
    ASSERT_EQ(rects.layout.leaves.size(), 1u);
    // The bar sits at the top right; the maximised area starts below it.
    const float bar_bottom = rects.dock_rect.min_y - 2.8F;
    const float top = vp->WorkPos.y + window_chrome::PROGRESS_STRIP_HEIGHT;
    EXPECT_GT(bar_bottom, top);

    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(vp->WorkPos.x + vp->WorkSize.x - 4, top + 2);
    frames(1);
    io.MouseDown[0] = true;
    frames(1);
    io.MouseDown[0] = false;
    frames(2);
    EXPECT_FALSE(app.docking.layout.maximised);
    EXPECT_EQ(main_rects(app).layout.leaves.size(), 2u);
    EXPECT_FLOAT_EQ(main_rects(app).dock_rect.min_y, top);
}

TEST_F(DockedFrames, APopOutWindowShowsItsBoardInItsOwnWindow) {
    frames(2);
    const std::size_t one_board = board_surface_vertices().size();
    ASSERT_GT(one_board, 0u);

    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const dk::Window window{app.docking.popouts.front().number};
    frames(2);
    const dk::AreaRects* rects = dk::ops::last_layout(app.docking.ui.area_rects, window);
    ASSERT_NE(rects, nullptr);
    ASSERT_EQ(rects->layout.leaves.size(), 1u);
    const dk::Rect popout_area = rects->layout.leaves.front().rect;
    const dk::Rect main_area = main_rects(app).layout.leaves.front().rect;
    // A second board, lying in the pop-out window's area.
    const auto surface = board_surface_vertices();
    EXPECT_EQ(surface.size(), 2 * one_board);
    for (std::size_t i = one_board; i < surface.size(); ++i) {
        EXPECT_TRUE(inside(popout_area, surface[i])) << surface[i].x << ", " << surface[i].y;
    }
    for (std::size_t i = 0; i < one_board; ++i)
        EXPECT_TRUE(inside(main_area, surface[i]));
    // The pop-out window is drawn in the main window's coordinates.
    ASSERT_TRUE(app.docking.ui.geometry.count(window));
    EXPECT_FALSE(app.docking.ui.geometry[window].space->has_value());
}

TEST_F(DockedFrames, AreaCornersAreRoundedToHalfANarrowSideAndAnAreaWithNoRoomGetsNothing) {
    struct Case {
        const char* name;
        dk::Rect area;
        float radius;  // of the corners' arcs; 0: nothing painted, no outline either
    };

    const Case cases[] = {
        {"a wide area", {10, 10, 210, 110}, 6.0F},
        {"ten points wide", {10, 10, 20, 110}, 5.0F},
        {"no width", {10, 10, 10, 110}, 0.0F},
        {"no height", {10, 50, 210, 50}, 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImVector<ImDrawVert> painted;
        ui.frame([&]() {
            ImGui::Begin("corners", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList& dl = *ImGui::GetWindowDrawList();
            const int before = dl.VtxBuffer.Size;
            dock_host::AppDockHost host(app);
            host.window_background(dl, c.area, dk::Rect{0, 0, 400, 400});
            for (int i = before; i < dl.VtxBuffer.Size; ++i)
                painted.push_back(dl.VtxBuffer[i]);
            ImGui::End();
        });
        if (c.radius == 0.0F) {
            EXPECT_EQ(painted.Size, 0);
            continue;
        }
        ASSERT_GT(painted.Size, 0);
        // The top-left corner's arc reaches in by the radius along the top edge, no further.
        float reach = 0.0F;
        for (const ImDrawVert& v : painted) {
            if (v.col == ImGui::GetColorU32(ImGuiCol_WindowBg) && v.pos.y == c.area.min_y &&
                v.pos.x <= c.area.min_x + c.area.width() / 2)
                reach = std::max(reach, v.pos.x - c.area.min_x);
        }
        EXPECT_NEAR(reach, c.radius, 0.01F);
    }
}

TEST_F(DockedFrames, PanelsAndTheWindowTakeTheirBackgroundsColoursAndOpacities) {
    // The colour of the vertices painted inside a rectangle by one host call.
    const auto painted = [&](auto&& paint) {
        std::vector<ImU32> colours;
        ui.frame([&]() {
            ImGui::Begin("backgrounds", nullptr, ImGuiWindowFlags_NoDecoration);
            ImDrawList& dl = *ImGui::GetWindowDrawList();
            const int before = dl.VtxBuffer.Size;
            dock_host::AppDockHost host(app);
            paint(host, dl);
            for (int i = before; i < dl.VtxBuffer.Size; ++i)
                colours.push_back(dl.VtxBuffer[i].col);
            ImGui::End();
        });
        return colours;
    };
    const auto has = [](const std::vector<ImU32>& colours, ImU32 c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    // The painters read the chrome the theme published in the context's store: the light one.
    const settings_sync::ThemeChrome light =
        settings_sync::theme_colours(settings_sync::LIGHT_THEME).chrome;
    ui_state::set_theme_chrome(ImGui::GetCurrentContext(), light);
    settings::DisplaySection& display = app.shell.settings.display;
    display.window_background = {"#654321", std::nullopt, false, 0.5F};
    display.panel_background = {"#123456", std::nullopt, false, 2.0F};
    const dk::Rect rect{10, 10, 210, 110};
    const dk::AreaRef ref{std::nullopt, app.docking.layout.root};
    dk::Area shared = areas::make_area(areas::Editor::Blank);
    dk::Area own = areas::make_area(areas::Editor::Blank);
    own.as<areas::Area>()->background = settings::Background{"#abcdef", std::nullopt, false, 1.0F};

    // Half opacity halves the window's alpha; an opacity past 1 paints as 1.
    EXPECT_TRUE(has(painted([&](auto& h, ImDrawList& dl) { h.window_background_image(dl, rect); }),
                    IM_COL32(0x65, 0x43, 0x21, 128)));
    EXPECT_TRUE(
        has(painted([&](auto& h, ImDrawList& dl) { h.panel_background(dl, rect, ref, shared); }),
            IM_COL32(0x12, 0x34, 0x56, 255)));
    // An area's own background wins over the shared one.
    const auto own_colours =
        painted([&](auto& h, ImDrawList& dl) { h.panel_background(dl, rect, ref, own); });
    EXPECT_TRUE(has(own_colours, IM_COL32(0xab, 0xcd, 0xef, 255)));
    EXPECT_FALSE(has(own_colours, IM_COL32(0x12, 0x34, 0x56, 255)));
    // The corners show the window's background.
    EXPECT_TRUE(has(painted([&](auto& h, ImDrawList& dl) {
                        h.window_background(dl, rect, dk::Rect{0, 0, 400, 400});
                    }),
                    IM_COL32(0x65, 0x43, 0x21, 128)));
    // A colour that does not read takes the default; opacity 0 paints nothing.
    display.panel_background = {"#12345", std::nullopt, false, 1.0F};
    EXPECT_TRUE(
        has(painted([&](auto& h, ImDrawList& dl) { h.panel_background(dl, rect, ref, shared); }),
            ui::to_draw(light.panel)));
    display.window_background.opacity = 0.0F;
    EXPECT_TRUE(
        painted([&](auto& h, ImDrawList& dl) { h.window_background_image(dl, rect); }).empty());
}

TEST_F(DockedFrames, APopOutWindowOfItsOwnIsClosedByTheOsAsOneUndoStep) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frames = [&](int count) {
        frames(count);
        os.end_frame();
    };
    os_frames(2);
    const std::size_t one_board = board_surface_vertices().size();
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const std::uint64_t number = app.docking.popouts.front().number;
    const auto id = dock_host::popout_viewport_id(number);
    os_frames(2);
    ASSERT_TRUE(os.is_open(id));
    EXPECT_EQ(os.size(id).x, dk::NEW_POPOUT_WIDTH);
    EXPECT_EQ(os.size(id).y, dk::NEW_POPOUT_HEIGHT);
    EXPECT_EQ(os.title(id), dock_host::popout_title(app.docking.popouts.front().tree));
    // Its board is drawn there, not in the main window, in the window's own coordinates.
    EXPECT_EQ(board_surface_vertices().size(), one_board);
    EXPECT_GT(os.vertices(id), 0);
    const dk::WindowGeometry& geometry = app.docking.ui.geometry.at(dk::Window{number});
    EXPECT_EQ(geometry.space, std::optional<dk::Window>(dk::Window{number}));
    EXPECT_TRUE(geometry.placement_known);
    EXPECT_EQ(geometry.origin.x, 100);
    EXPECT_EQ(app.docking.popouts.front().position_y, std::optional<float>(50));

    os.ask_to_close(id);
    os_frames(1);
    EXPECT_TRUE(app.docking.popouts.empty());
    os_frames(1);
    EXPECT_FALSE(os.is_open(id));
    // One Undo brings it back, under a new number, in a new OS window.
    input::run(app, input::actions::Action::Undo);
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const std::uint64_t again = app.docking.popouts.front().number;
    EXPECT_GT(again, number);
    os_frames(1);
    EXPECT_TRUE(os.is_open(dock_host::popout_viewport_id(again)));
    windows::frame::set_viewports(nullptr);
}

// Full screen goes to the window that has the focus: a pop-out's OS window when it has it
// (twice gives it its former state back), else the main window.
TEST_F(DockedFrames, FullScreenFillsTheScreenWithTheFocusedPopOutOrElseTheMainWindow) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    bool main_toggled = false;
    const auto os_frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
            main_toggled = main_toggled || io.toggle_fullscreen;
            os.end_frame();
        }
    };
    os_frames(2);
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const auto id = dock_host::popout_viewport_id(app.docking.popouts.front().number);
    os_frames(2);
    ASSERT_TRUE(os.is_open(id));
    os.focus = id;
    for (const bool expected : {true, false}) {
        input::run(app, input::actions::Action::ToggleFullscreen);
        os_frames(1);
        EXPECT_EQ(os.full_screen(id), expected);
    }
    EXPECT_FALSE(main_toggled);
    os.focus.reset();
    input::run(app, input::actions::Action::ToggleFullscreen);
    os_frames(1);
    EXPECT_TRUE(main_toggled);
    EXPECT_FALSE(os.full_screen(id));
    windows::frame::set_viewports(nullptr);
}

// Close Window closes the pop-out whose OS window has the focus, as one step of the layout
// history; with the main window focused and nothing else open it does nothing.
TEST_F(DockedFrames, CloseWindowClosesTheFocusedPopOutAsOneUndoStepAndElseNothing) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frames = [&](int count) {
        frames(count);
        os.end_frame();
    };
    os_frames(2);
    const std::string alone = dk::tree::to_json(app.docking.layout);
    input::run(app, input::actions::Action::CloseWindow);
    os_frames(2);
    EXPECT_EQ(dk::tree::to_json(app.docking.layout), alone);
    EXPECT_TRUE(app.docking.ui.history.undo.empty());
    EXPECT_FALSE(app.quit.requested);
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    os_frames(2);
    os.focus = dock_host::popout_viewport_id(app.docking.popouts.front().number);
    const std::size_t steps = app.docking.ui.history.undo.size();
    input::run(app, input::actions::Action::CloseWindow);
    os_frames(1);
    EXPECT_TRUE(app.docking.popouts.empty());
    EXPECT_EQ(app.docking.ui.history.undo.size(), steps + 1);
    input::run(app, input::actions::Action::Undo);
    EXPECT_EQ(app.docking.popouts.size(), 1u);
    windows::frame::set_viewports(nullptr);
}

// Ctrl+W closes the pop-out that has the keyboard, drawn in an OS window of its own (pressed
// there, whatever the OS says has the focus, and while an embedded window is open in the main
// window) or inside the main window (clicked, then pressed); the main window's own press
// closes none while the main window holds the keyboard.
TEST_F(DockedFrames, CtrlWClosesThePopOutThatHasTheKeyboardInBothWaysOfDrawingIt) {
    const std::vector<KeyPress> ctrl_w{KeyPress{GLFW_KEY_W, true}};
    app.shell.keymap = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    for (const bool own_windows : {true, false}) {
        SCOPED_TRACE(own_windows ? "in an OS window of its own" : "inside the main window");
        testing::HeadlessViewports os;
        os.refuse = !own_windows;
        windows::frame::set_viewports(&os);
        const auto os_frames = [&](int count, const std::vector<KeyPress>& presses = {}) {
            frames(count, presses);
            os.end_frame();
        };
        os_frames(2);
        {
            dock_host::AppDockHost host(app);
            dk::Dock dock = dock_host::dock_of(app, host);
            dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root},
                             std::nullopt);
        }
        ASSERT_EQ(app.docking.popouts.size(), 1u);
        const std::uint64_t number = app.docking.popouts.front().number;
        const auto id = dock_host::popout_viewport_id(number);
        os_frames(2);
        if (own_windows) {
            ASSERT_TRUE(os.is_open(id));
            app.commands.windows.logs = true;
            os_frames(2);
            os.press(id, ctrl_w);
            os_frames(1);
            EXPECT_TRUE(app.commands.windows.logs) << "the main window's Logs stays open";
        } else {
            const ImGuiWindow* drawn =
                ImGui::FindWindowByName(("###popout-" + std::to_string(number)).c_str());
            ASSERT_NE(drawn, nullptr);
            ImGuiIO& io = ImGui::GetIO();
            const auto click = [&](ImVec2 at) {
                io.MousePos = at;
                os_frames(1);
                io.MouseDown[0] = true;
                os_frames(1);
                io.MouseDown[0] = false;
                os_frames(1);
            };
            // Pressed while the main window holds the keyboard: the pop-out stays.
            ASSERT_LT(drawn->Pos.x + drawn->Size.x + 20, io.DisplaySize.x);
            click(ImVec2(drawn->Pos.x + drawn->Size.x + 20, drawn->Pos.y + drawn->Size.y / 2));
            os_frames(1, ctrl_w);
            ASSERT_EQ(app.docking.popouts.size(), 1u);
            click(ImVec2(drawn->Pos.x + drawn->Size.x / 2, drawn->Pos.y + 8));
            os_frames(1, ctrl_w);
        }
        EXPECT_TRUE(app.docking.popouts.empty());
        input::run(app, input::actions::Action::Undo);
        ASSERT_EQ(app.docking.popouts.size(), 1u) << "one step of the layout history";
        {
            dock_host::AppDockHost host(app);
            dk::Dock dock = dock_host::dock_of(app, host);
            dock_host::close_popout(dock, app.docking.popouts.front().number);
        }
        app.commands.windows.logs = false;
        os_frames(2);
        windows::frame::set_viewports(nullptr);
    }
}

// A window manager may put a new window elsewhere than asked: one more than a pixel away from
// the stored place is moved there once; a later move by the user is left alone.
TEST_F(DockedFrames, APopOutThatTheOsPlacedAwayFromItsStoredPlaceIsMovedThereOnce) {
    struct Case {
        float off;
        int moves;
    };

    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.off);
        testing::HeadlessViewports os;
        windows::frame::set_viewports(&os);
        const auto os_frames = [&](int count) {
            frames(count);
            os.end_frame();
        };
        {
            dock_host::AppDockHost host(app);
            dk::Dock dock = dock_host::dock_of(app, host);
            dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root},
                             std::nullopt);
        }
        dk::PopoutWindow& popout = app.docking.popouts.back();
        popout.position_x = 300;
        popout.position_y = 200;
        const auto id = dock_host::popout_viewport_id(popout.number);
        const std::uint64_t number = popout.number;
        os.place(id, ImVec2(300 + c.off, 200));
        os_frames(2);
        ASSERT_TRUE(os.is_open(id));
        EXPECT_EQ(os.moves(id), c.moves);
        EXPECT_EQ(os.position(id).x, c.moves > 0 ? 300 : 301);
        // The user moves it: it stays where it was put.
        os.move(id, ImVec2(500, 400));
        os_frames(2);
        EXPECT_EQ(os.moves(id), c.moves + 1);
        EXPECT_EQ(os.position(id).x, 500);
        EXPECT_EQ(app.docking.popouts.back().position_x, std::optional<float>(500));
        {
            dock_host::AppDockHost host(app);
            dk::Dock dock = dock_host::dock_of(app, host);
            dock_host::close_popout(dock, number);
        }
        EXPECT_FALSE(app.docking.ui.placements.contains(number));
        os_frames(1);
        windows::frame::set_viewports(nullptr);
    }
}

// A shape name clicked in a pop-out window's panel opens its help in that window, drawn by
// its own frame; the main window shows none. A press far from it there closes it, and a name
// clicked in the main window afterwards moves it to the main window.
TEST_F(DockedFrames, AShapeNameClickedInAPopOutWindowShowsItsHelpThereOnly) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frames = [&](int count) {
        frames(count);
        os.end_frame();
    };
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    const auto id = dock_host::popout_viewport_id(app.docking.popouts.front().number);
    os_frames(2);
    ASSERT_TRUE(os.is_open(id));
    ImGuiContext* main = ImGui::GetCurrentContext();
    ImGuiContext* popout = os.context(id);
    // A click on a name, as a Moves panel in that window answers it: in its context.
    const auto click_name = [&](ImGuiContext* in) {
        ImGui::SetCurrentContext(in);
        panels::shape_help::open("Hoshi", ImVec2(20, 40), ImVec2(70, 56));
        ImGui::SetCurrentContext(main);
    };
    const auto open_in = [&](ImGuiContext* in) {
        ImGui::SetCurrentContext(in);
        const bool open = panels::shape_help::is_open();
        ImGui::SetCurrentContext(main);
        return open;
    };
    click_name(popout);
    os_frames(2);
    EXPECT_TRUE(drawn_in(popout, "##shape-help-open"));
    EXPECT_FALSE(drawn_in(main, "##shape-help-open"));
    EXPECT_TRUE(open_in(popout));
    // A press in the pop-out 200 points below the name and the popup closes it.
    os.give(id, [](ImGuiIO& io) {
        io.MousePos = ImVec2(300, 290);
        io.MouseDown[0] = true;
    });
    os_frames(1);
    os.give(id, [](ImGuiIO& io) { io.MouseDown[0] = false; });
    os_frames(2);
    EXPECT_FALSE(open_in(popout));
    EXPECT_FALSE(drawn_in(popout, "##shape-help-open"));

    click_name(popout);
    os_frames(2);
    ASSERT_TRUE(drawn_in(popout, "##shape-help-open"));
    click_name(main);
    os_frames(2);
    EXPECT_TRUE(drawn_in(main, "##shape-help-open"));
    EXPECT_FALSE(drawn_in(popout, "##shape-help-open"));
    EXPECT_FALSE(open_in(popout));
    windows::frame::set_viewports(nullptr);
}

// With the main window's place on the screen known, a corner drag leaves it for a pop-out
// window of its own: Ctrl swaps the two areas' panels, and Ctrl with Shift let go beside the
// windows opens a copy there, 24 pixels up and to the left of the pointer.
TEST_F(DockedFrames, ACornerDragReachesAPopOutWindowOfItsOwnAndOpensACopyAtThePointer) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frames = [&](int count) {
        frames(count);
        os.end_frame();
    };
    main_origin = ImVec2(300, 200);
    const dk::DockNodeKey main_leaf = app.docking.layout.root;
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, main_leaf}, std::nullopt);
    }
    dk::PopoutWindow& popout = app.docking.popouts.front();
    const std::uint64_t number = popout.number;
    *popout.tree.area(popout.tree.root) = areas::make_area(areas::Editor::Moves);
    const auto id = dock_host::popout_viewport_id(number);
    // Beside the main window, right of its 1280 points.
    os.place(id, ImVec2(1700, 250));
    os_frames(2);
    ASSERT_TRUE(os.is_open(id));
    const auto editor_of = [](const dk::DockTree& tree) {
        return tree.area(dk::tree::leaves(tree).front())->as<areas::Area>()->editor;
    };
    const auto drag = [&](ImVec2 to, bool shift) {
        app.docking.ui.gesture_source = dk::GestureSource{
            dk::AreaRef{std::nullopt, dk::tree::leaves(app.docking.layout).front()}, true,
            dk::GestureKind::Free};
        app.docking.ui.press_position = dk::Vec2{20, 60};
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = true;
        io.KeyShift = shift;
        // Pressed on the area's corner, then carried over.
        ui.pointer(ImVec2(20, 60), true);
        os_frames(1);
        ui.pointer(to, true);
        os_frames(1);
        ui.pointer(to, false);
        os_frames(1);
        io.KeyCtrl = false;
        io.KeyShift = false;
        os_frames(1);
    };
    // The pop-out's middle, in the main window's coordinates: (1700 + 200 − 300, 250 + 150 − 200).
    drag(ImVec2(1600, 200), false);
    EXPECT_EQ(editor_of(app.docking.layout), areas::Editor::Moves);
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    EXPECT_EQ(app.docking.popouts.front().number, number);
    EXPECT_EQ(editor_of(app.docking.popouts.front().tree), areas::Editor::Board);

    drag(ImVec2(1400, 900), true);
    ASSERT_EQ(app.docking.popouts.size(), 2u);
    const dk::PopoutWindow& copy = app.docking.popouts.back();
    EXPECT_EQ(copy.position_x, std::optional<float>(300 + 1400 - 24));
    EXPECT_EQ(copy.position_y, std::optional<float>(200 + 900 - 24));
    windows::frame::set_viewports(nullptr);
}

// What a pop-out window's OS window reports is kept only when it makes sense: a width of 0
// keeps the recorded one, and a scale of 0 still gives the window a usable geometry.
TEST_F(DockedFrames, APopOutKeepsItsRecordedSizeAgainstAZeroWidthAndAZeroScale) {
    frames(2);
    const std::uint64_t number = [&]() {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
        return dock.popouts.back().number;
    }();
    dk::PopoutWindow& popout = app.docking.popouts.back();
    const float width = popout.width;
    windows::frame::ViewportFrame report;
    report.inner_size = ImVec2(0, 250);
    report.position = ImVec2(40, 30);
    report.scale = 0;
    ui.frame([&]() {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        EXPECT_FALSE(dock_host::popout_viewport_body(app, dock, number, report));
    });
    EXPECT_EQ(app.docking.popouts.back().width, width);
    EXPECT_EQ(app.docking.popouts.back().height, 250);
    const dk::WindowGeometry& geometry = app.docking.ui.geometry.at(dk::Window{number});
    EXPECT_GT(geometry.scale, 0);
    EXPECT_TRUE(std::isfinite(*app.docking.popouts.back().position_x));
}

TEST(RestoreTexts, TheTooltipNamesTheMaximizeKeyWhenOneIsBound) {
    input::keymap::Keymap none;
    EXPECT_EQ(dock_host::restore_texts(none).label, "Show all areas");
    EXPECT_EQ(dock_host::restore_texts(none).tooltip, "Bring the other areas back");

    input::keymap::Keymap bound;
    bound.bindings.push_back(
        {*input::keymap::parse_shortcut("Ctrl+Space"), input::actions::Action::MaximizeArea});
    bound.bindings.push_back(
        {*input::keymap::parse_shortcut("M"), input::actions::Action::MaximizeArea});
    EXPECT_EQ(
        dock_host::restore_texts(bound).tooltip,
        "Bring the other areas back (" +
            input::keymap::format_shortcut(*input::keymap::parse_shortcut("Ctrl+Space"), false) +
            ")");
}

TEST(AreaRecord, KindsAndTheLayoutFormRoundTrip) {
    for (std::size_t i = 0; i < areas::EDITOR_COUNT; ++i) {
        const auto editor = static_cast<areas::Editor>(i);
        SCOPED_TRACE(std::string(areas::id(editor)));
        const dk::Area area = areas::make_area(editor);
        EXPECT_EQ(area.shows_board(), editor == areas::Editor::Board);
        const auto back = areas::read_area(area.to_json());
        ASSERT_TRUE(back);
        ASSERT_NE(back->as<areas::Area>(), nullptr);
        EXPECT_EQ(back->as<areas::Area>()->editor, editor);
        EXPECT_TRUE(back->same_kind(area));
    }
    EXPECT_FALSE(
        areas::make_area(areas::Editor::Board).same_kind(areas::make_area(areas::Editor::Blank)));
    EXPECT_EQ(areas::name(areas::Editor::Board), "Board");

    // A whole tree goes through the docking library's layout form and back.
    dk::DockTree tree = areas::single_board_layout();
    dk::tree::insert_beside(tree, tree.root, areas::make_area(areas::Editor::Blank),
                            dk::Orientation::Horizontal, 0.3F, false);
    const auto read = dk::tree::from_json(dk::tree::to_json(tree), areas::read_area);
    ASSERT_TRUE(read);
    EXPECT_TRUE(dk::tree::layout_eq(*read, tree));
}

TEST(AreaRecord, TextsThatAreNoAreaAreRefused) {
    for (const char* text : {"", "[]", "\"board\"", "{}", "{\"editor\": 3}",
                             "{\"editor\": \"board\"", "{\"editor\": \"board\", \"view\": 1}",
                             "{\"editor\": \"board\", \"view\": {\"margin\": 256}}",
                             "{\"editor\": \"board\", \"view\": {\"numbers\": \"last\"}}",
                             "{\"editor\": \"board\", \"view\": {\"policy\": null}}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(areas::read_area(text));
    }
}

TEST(AreaRecord, IdsOfNoKindReadAsBlankAreas) {
    for (const char* id : {"moves?", "Coach", "Board", "", "graph radial"}) {
        SCOPED_TRACE(id);
        const auto area = areas::read_area(std::string("{\"editor\": \"") + id + "\"}");
        ASSERT_TRUE(area);
        EXPECT_EQ(area->as<areas::Area>()->editor, areas::Editor::Blank);
    }
}

TEST(AreaRecord, ABoardKeepsItsSwitchesThroughTheLayoutForm) {
    board::ViewOptions view;
    view.ownership = true;
    view.numbers = board::MoveNumbers::Last;
    view.numbers_last = 3;
    view.margin = 12;
    view.turns = 3;
    view.mirrored = true;
    view.coordinates = false;
    auto record = std::make_unique<areas::Area>(areas::Editor::Board);
    record->view = view;
    const dk::Area board(std::move(record));
    EXPECT_EQ(board.to_json(),
              "{\"editor\":\"board\",\"view\":{\"buttons\":true,\"next_move\":true,"
              "\"hover_pv\":false,\"candidates\":true,\"eval_dots\":false,\"ownership\":true,"
              "\"policy\":false,\"death_marks\":false,\"coordinates\":false,\"numbers\":\"Last\","
              "\"numbers_last\":3,\"variation_letters\":true,\"margin\":12,"
              "\"orientation\":{\"turns\":3,\"mirrored\":true}}}");
    const auto back = areas::read_area(board.to_json());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->as<areas::Area>()->view, view);

    // A blank area writes no switches; read back it has the defaults.
    auto blank = std::make_unique<areas::Area>(areas::Editor::Blank);
    blank->view = view;
    const dk::Area other(std::move(blank));
    EXPECT_EQ(other.to_json(), "{\"editor\":\"blank\"}");
    EXPECT_EQ(areas::read_area(other.to_json())->as<areas::Area>()->view, board::ViewOptions{});

    // Missing keys take their defaults; the array form goes by position; an enumeration may be
    // a one-key object.
    const auto view_from_json = [](const std::string& text) -> std::optional<board::ViewOptions> {
        const auto area = areas::read_area("{\"editor\": \"board\", \"view\": " + text + "}");
        if (!area)
            return std::nullopt;
        return area->as<areas::Area>()->view;
    };
    const auto partial = view_from_json("{\"policy\": true, \"numbers\": {\"All\": null}}");
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->policy);
    EXPECT_EQ(partial->numbers, board::MoveNumbers::All);
    EXPECT_TRUE(partial->buttons);
    const auto by_position = view_from_json("[false, false, true]");
    ASSERT_TRUE(by_position);
    EXPECT_FALSE(by_position->buttons);
    EXPECT_TRUE(by_position->hover_pv);
    EXPECT_TRUE(by_position->candidates);
    // One value more than there are fields is refused.
    std::string fifteen = "[true";
    for (int i = 0; i < 14; ++i)
        fifteen += ", true";
    EXPECT_FALSE(view_from_json(fifteen + "]"));
}

TEST(AreaRecord, TheBoardBodyHandsBackChangedSwitchesToItsArea) {
    App app;
    const auto leaves = dk::tree::leaves(app.docking.layout);
    ASSERT_EQ(leaves.size(), 1u);
    board::ViewOptions turned;
    turned.turns = 1;
    board_views::set_view(app, dk::AreaRef{std::nullopt, leaves[0]}, turned);
    EXPECT_EQ(board_views::current(app), turned);
    // A gone area is left alone.
    board_views::set_view(app, dk::AreaRef{std::uint64_t{7}, leaves[0]}, board::ViewOptions{});
    EXPECT_EQ(board_views::current(app), turned);
}

// Every kind of layout edit reaches the settings by the end of its frame, and a frame that edits
// nothing does not build the layout's stored form at all.
// An App whose main window shows board | moves, with the frames and pointer to edit it.
struct LayoutEditing {
    testing::HeadlessImgui ui;
    App app;
    dk::DockNodeKey board;
    dk::DockNodeKey moves;

    LayoutEditing() {
        board = app.docking.layout.root;
        moves = *dk::tree::insert_beside(app.docking.layout, board,
                                         areas::make_area(areas::Editor::Moves),
                                         dk::Orientation::Vertical, 0.6F, false);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }

    void run_on(dk::DockNodeKey leaf, input::actions::Action action) {
        app.docking.ui.current_area = dk::AreaRef{std::nullopt, leaf};
        input::run(app, action);
    }

    // A press at `from`, carried to `to` and let go there, a frame at each step.
    void drag(ImVec2 from, ImVec2 to) {
        ui.pointer(from, true);
        frames(1);
        ui.pointer(ImVec2((from.x + to.x) / 2, (from.y + to.y) / 2), true);
        frames(1);
        ui.pointer(to, true);
        frames(1);
        ui.pointer(to, false);
        frames(1);
    }

    dk::Rect rect_of(dk::DockNodeKey leaf) {
        for (const dk::LeafRect& r : main_rects(app).layout.leaves) {
            if (r.key == leaf)
                return r.rect;
        }
        ADD_FAILURE() << "no such leaf drawn";
        return {};
    }

    std::string stored() const { return app.shell.settings.ui.layout.json; }

    std::string shown() const {
        return settings::layout_node(dk::tree::to_json(app.docking.layout)).json;
    }
};

TEST(LayoutSaving, EachKindOfEditIsStoredAndAnIdleFrameBuildsNothing) {
    using input::actions::Action;

    struct Edit {
        const char* name;
        std::function<void(LayoutEditing&)> apply;
        // Done and stored before the edit (what an undo takes back).
        std::function<void(LayoutEditing&)> before = nullptr;
    };

    const std::vector<Edit> edits = {
        {"dock by dragging a corner",
         [](LayoutEditing& t) {
             const dk::Rect from = t.rect_of(t.moves);
             const dk::Rect onto = t.rect_of(t.board);
             t.app.docking.ui.gesture_source =
                 dk::GestureSource{dk::AreaRef{std::nullopt, t.moves}, true, dk::GestureKind::Free};
             t.app.docking.ui.press_position = dk::Vec2{from.min_x + 4, from.min_y + 4};
             // Let go over the board's lower edge: the panel docks below it.
             t.drag(ImVec2(from.min_x + 4, from.min_y + 4),
                    ImVec2(onto.centre().x, onto.max_y - 6));
         }},
        {"split by command and a click",
         [](LayoutEditing& t) {
             const dk::Rect r = t.rect_of(t.board);
             t.run_on(t.board, Action::SplitAreaHorizontal);
             t.frames(1);
             // A click in the area's upper half splits it there.
             const ImVec2 at(r.centre().x, r.min_y + r.height() * 0.3F);
             t.ui.pointer(at, false);
             t.frames(1);
             t.ui.pointer(at, true);
             t.frames(1);
             t.ui.pointer(at, false);
         }},
        {"resize by the splitter",
         [](LayoutEditing& t) {
             const dk::Rect gap = main_rects(t.app).layout.handles.front().handle;
             const dk::Vec2 at = gap.centre();
             t.drag(ImVec2(at.x, at.y), ImVec2(at.x - 150, at.y));
         }},
        {"close an area",
         [](LayoutEditing& t) {
             t.run_on(t.moves, Action::CloseArea);
         }},
        {"open an area along a side",
         [](LayoutEditing& t) {
             t.run_on(t.board, Action::AddLeftColumn);
         }},
        {"an area's own option",
         [](LayoutEditing& t) {
             t.run_on(t.board, Action::RotateView);
         }},
        {"fixed size by command",
         [](LayoutEditing& t) {
             t.run_on(t.moves, Action::ToggleFixedSize);
         }},
        {"switch to a standard layout",
         [](LayoutEditing& t) {
             input::run(t.app, Action::LayoutSimple);
             experience::answer_pending(t.app, experience::Answer::Switch);
         }},
        {"reset",
         [](LayoutEditing& t) {
             input::run(t.app, Action::ResetLayout);
         }},
        {"undo", [](LayoutEditing& t) { input::run(t.app, Action::Undo); },
         [](LayoutEditing& t) {
             t.run_on(t.moves, Action::CloseArea);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        LayoutEditing t;
        t.frames(2);
        if (edit.before) {
            edit.before(t);
            t.frames(2);
        }
        ASSERT_EQ(t.stored(), t.shown());
        // Idle frames, the pointer moving over the areas, build nothing.
        const std::uint64_t built = t.app.docking.forms_built;
        for (const float x : {100.0F, 700.0F, 1100.0F}) {
            t.ui.pointer(ImVec2(x, 400), false);
            t.frames(1);
        }
        EXPECT_EQ(t.app.docking.forms_built, built);
        const std::string before = t.shown();
        edit.apply(t);
        t.frames(1);
        const std::string after = t.shown();
        EXPECT_NE(after, before);
        EXPECT_EQ(t.stored(), after);
        EXPECT_GT(t.app.docking.forms_built, built);
    }
}

// Every panel of the standard layouts draws its frames without taking its area's record for
// writing: the pointer moving over them builds no stored form.
TEST(LayoutSaving, IdleFramesOfEachStandardLayoutBuildNothing) {
    for (const experience::Experience level :
         {experience::Experience::Simple, experience::Experience::Advanced,
          experience::Experience::Developer}) {
        SCOPED_TRACE(static_cast<int>(level));
        LayoutEditing t;
        experience::choose_first(t.app, level);
        t.frames(2);
        ASSERT_EQ(t.stored(), t.shown());
        const std::uint64_t built = t.app.docking.forms_built;
        for (float x = 40.0F; x < 1280.0F; x += 160.0F) {
            t.ui.pointer(ImVec2(x, 120.0F + x / 2), false);
            t.frames(1);
        }
        EXPECT_EQ(t.app.docking.forms_built, built);
    }
}

// A pop-out window's tree reaches the settings too, and an idle frame with a pop-out open
// builds nothing either.
TEST(LayoutSaving, APopOutAndItsEditsAreStored) {
    LayoutEditing t;
    App& app = t.app;
    t.frames(2);
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, t.moves}, std::nullopt);
    }
    t.frames(1);
    ASSERT_EQ(app.shell.settings.ui.windows.list.size(), 1u);
    const settings::PopoutJson first = app.shell.settings.ui.windows.list.front();
    const std::uint64_t built = app.docking.forms_built;
    t.frames(3);
    EXPECT_EQ(app.docking.forms_built, built);

    dk::PopoutWindow& popout = app.docking.popouts.front();
    // Moved on the screen, as its OS window reports it.
    popout.position_x = 310.0F;
    popout.position_y = 220.0F;
    t.frames(1);
    EXPECT_EQ(app.shell.settings.ui.windows.list.front().x, std::optional<float>(310.0F));
    ASSERT_TRUE(dk::tree::insert_beside(popout.tree, popout.tree.root,
                                        areas::make_area(areas::Editor::Blank),
                                        dk::Orientation::Horizontal, 0.5F, false));
    t.frames(1);
    const settings::PopoutJson& now = app.shell.settings.ui.windows.list.front();
    EXPECT_NE(now.layout, first.layout);
    EXPECT_EQ(now.layout,
              settings::layout_node(dk::tree::to_json(app.docking.popouts.front().tree)));
}

}  // namespace
}  // namespace moriv::app
