#include "app/dock_host.h"

#include <algorithm>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/docking/draw.h"

#include "app/board_views.h"
#include "areas.h"
#include "i18n/i18n.h"

namespace moriv::app::dock_host {
namespace {

namespace dk = moriv::docking;

// The panel fill under every area, until themes choose it.
constexpr ImU32 PANEL_BACKGROUND = IM_COL32(32, 34, 40, 255);
// Room between an area's edge and the board, so that the rounded corners and the corner
// grips never cover the coordinates.
constexpr float BODY_INSET = 4.0F;

ImVec2 im(float x, float y) {
    return ImVec2(x, y);
}

ImU32 window_colour() {
    return ImGui::GetColorU32(ImGuiCol_WindowBg);
}

}  // namespace

dk::RestoreTexts restore_texts(const input::keymap::Keymap& keymap) {
    dk::RestoreTexts texts;
    texts.label = i18n::tr("areas-restore");
    const auto chords =
        input::keymap::action_chords(keymap.bindings, input::actions::Action::MaximizeArea);
    const std::string key =
        chords.empty() ? std::string() : input::keymap::format_shortcut(chords.front(), false);
    texts.tooltip = key.empty() ? i18n::tr("areas-restore-tip")
                                : i18n::tr("areas-restore-tip-key", {{"key", key}});
    return texts;
}

dk::Area AppDockHost::blank_area() {
    return areas::make_area(areas::Editor::Blank);
}

// The areas keep no interface state of their own yet; there is nothing to drop.
void AppDockHost::forget_area_state(const dk::AreaRef&) {}

void AppDockHost::forget_all_area_state() {}

Result<dk::DockTree, dk::LayoutError> AppDockHost::standard_layout() {
    // TODO: the experience levels' own layouts; each is a single board area for now.
    return areas::single_board_layout();
}

void AppDockHost::window_background_image(ImDrawList& draw_list, dk::Rect dock_rect) {
    draw_list.AddRectFilled(im(dock_rect.min_x, dock_rect.min_y),
                            im(dock_rect.max_x, dock_rect.max_y), window_colour());
}

std::optional<dk::RestoreTexts> AppDockHost::restore_button() {
    return restore_texts(app_.shell.keymap);
}

void AppDockHost::panel_background(ImDrawList& draw_list,
                                   dk::Rect area_rect,
                                   const dk::AreaRef&,
                                   const dk::Area&) {
    draw_list.AddRectFilled(im(area_rect.min_x, area_rect.min_y),
                            im(area_rect.max_x, area_rect.max_y), PANEL_BACKGROUND);
}

dk::AreaBody AppDockHost::area_body(const dk::AreaRef& ref, const dk::Area& value) {
    const auto* record = value.as<areas::Area>();
    area_bodies::AreaOutcome outcome = area_bodies::NoOutcome{};
    if (record != nullptr) {
        // The area's child window has no padding: its rectangle is the area's.
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        const area_bodies::BodyRegion region{
            im(pos.x + BODY_INSET, pos.y + BODY_INSET),
            im(pos.x + size.x - BODY_INSET, pos.y + size.y - BODY_INSET)};
        outcome = areas::kind(record->editor).body(app_, region, *record);
    }
    // A board that changed its switches hands them to its area.
    if (const auto* board = std::get_if<board::BoardResponse>(&outcome); board && board->view)
        board_views::set_view(app_, ref, *board->view);
    outcomes_.push_back(std::move(outcome));
    return dk::AreaBody{static_cast<std::uint32_t>(outcomes_.size() - 1)};
}

void AppDockHost::window_background(ImDrawList& draw_list, dk::Rect area_rect, dk::Rect) {
    const ImU32 colour = window_colour();
    // Each mask is the corner point and an arc around it; seen from the corner point every
    // arc point lies in view, so the fan that convex filling draws covers it exactly.
    const ImDrawListFlags flags = draw_list.Flags;
    draw_list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (const auto& mask : dk::draw::corner_masks(area_rect, dk::draw::AREA_CORNER_RADIUS)) {
        std::vector<ImVec2> points;
        points.reserve(mask.size());
        for (const dk::Vec2& p : mask)
            points.push_back(im(p.x, p.y));
        draw_list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), colour);
    }
    draw_list.Flags = flags;
    draw_list.AddRect(im(area_rect.min_x, area_rect.min_y), im(area_rect.max_x, area_rect.max_y),
                      ImGui::GetColorU32(ImGuiCol_Border), dk::draw::AREA_CORNER_RADIUS, 0, 1.0F);
}

// TODO: the area's menu and its help topic.
void AppDockHost::area_frame(const dk::AreaRef&, const dk::Area&, dk::AreaBody) {}

AppDockHost::~AppDockHost() {
    docking_state::store(app_.docking, app_.shell.settings.ui);
}

dk::Dock dock_of(App& app, AppDockHost& host) {
    return dk::Dock{app.docking.layout, app.docking.popouts, app.docking.ui, host};
}

void show_main(dk::Dock& dock) {
    dk::draw::show(dock, std::nullopt);
    const dk::AreaRects* rects = dk::ops::last_layout(dock.ui.area_rects, std::nullopt);
    if (rects == nullptr)
        return;
    dk::WindowGeometry geometry;
    geometry.space = dk::Window{std::nullopt};
    // The native window's place on the screen is not asked for yet, so pop-outs cannot be
    // placed by it.
    geometry.placement_known = false;
    geometry.scale = ImGui::GetIO().DisplayFramebufferScale.x;
    geometry.dock_rect = rects->dock_rect;
    dock.ui.geometry[std::nullopt] = geometry;
}

void gesture_step(dk::Dock& dock) {
    moriv::docking::draw::gesture_frame(dock, std::nullopt);
}

namespace {

// The name of what the pop-out window's first area shows.
std::string popout_title(const dk::PopoutWindow& popout) {
    const auto leaves = dk::tree::leaves(popout.tree);
    if (leaves.empty())
        return {};
    const dk::Area* area = popout.tree.area(leaves.front());
    const auto* record = area == nullptr ? nullptr : area->as<areas::Area>();
    return record == nullptr ? std::string() : areas::name(record->editor);
}

}  // namespace

void show_popouts(dk::Dock& dock) {
    // Closing or popping out changes the list while it is walked; go by number.
    std::vector<std::uint64_t> numbers;
    for (const dk::PopoutWindow& p : dock.popouts)
        numbers.push_back(p.number);
    for (const std::uint64_t number : numbers) {
        dk::PopoutWindow* popout = dk::ops::find_popout(dock, number);
        if (popout == nullptr)
            continue;
        const dk::Window window{number};
        ImGui::SetNextWindowSize(im(popout->width, popout->height), ImGuiCond_FirstUseEver);
        const std::string title = popout_title(*popout) + "###popout-" + std::to_string(number);
        bool open = true;
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, im(0, 0));
        const bool visible =
            ImGui::Begin(title.c_str(), &open,
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                             ImGuiWindowFlags_NoScrollWithMouse);
        if (visible) {
            const ImVec2 avail = ImGui::GetContentRegionAvail();
            dk::draw::show(dock, window);
            if (const dk::AreaRects* rects = dk::ops::last_layout(dock.ui.area_rects, window)) {
                dk::WindowGeometry geometry;
                // Drawn inside the main window, so it shares the main window's coordinates.
                geometry.space = dk::Window{std::nullopt};
                geometry.scale = ImGui::GetIO().DisplayFramebufferScale.x;
                geometry.dock_rect = rects->dock_rect;
                dock.ui.geometry[window] = geometry;
            }
            if (dk::PopoutWindow* still = dk::ops::find_popout(dock, number)) {
                still->width = avail.x;
                still->height = avail.y;
            }
        }
        ImGui::End();
        ImGui::PopStyleVar();
        dk::draw::gesture_frame(dock, window);
        if (!open)
            dk::ops::close_window(dock, number);
    }
}

}  // namespace moriv::app::dock_host
