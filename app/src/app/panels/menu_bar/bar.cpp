#include "app/panels/menu_bar/bar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/docking/history.h"
#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/review/review.h"

#include "app/availability.h"
#include "app/dock_host.h"
#include "app/engine_status_ui.h"
#include "app/files.h"
#include "app/input/commands.h"
#include "app/layouts/experience.h"
#include "app/panels/menu_bar/keyboard.h"
#include "app/panels/summary/filter_change.h"
#include "app/settings_sync.h"
#include "areas.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"
#include "panels/engine_status/panel.h"
#include "panels/menu_bar/menu_bar.h"
#include "titles.h"
#include "ui/access.h"
#include "widgets/text.h"

namespace moriv::app::panels::menu_bar {
namespace {

namespace dk = moriv::docking;
namespace es = moriv::app::panels::engine_status;

using input::actions::Action;

// Apple systems keep menus in the system's menu bar: no access letters, F10 or Alt taps there,
// and shortcuts written with the command key.
#ifdef __APPLE__
constexpr bool MAC_STYLE = true;
#else
constexpr bool MAC_STYLE = false;
#endif

// Between the game's name and the engine's status icon after it.
constexpr float NAME_ICON_GAP = 10;

// The right end of the bar: the game's name, then the engine's state (its reason under the
// pointer, its caption hanging below it). The name is kept inside the room the icon leaves: a
// name longer than the room after the icon strip loses its middle, and shows whole with where
// it lives in its tooltip.
void right_end(App& app, FrameIo& io) {
    const std::string title = titles::bar_title(app.doc.document, app.doc.document.unsaved_edits);
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::SameLine();
    const ImVec2 bar_min = ImGui::GetWindowPos();
    const float bar_height = ImGui::GetWindowHeight();
    // The name stands on the menus' line, centred in the bar as their titles are, whatever line
    // the icon strip before it left the cursor on; the icon is centred likewise.
    const ImVec2 at(ImGui::GetCursorScreenPos().x,
                    bar_min.y + std::floor((bar_height - ImGui::GetTextLineHeight()) / 2));
    const float side = es::icon_side();
    // The bar keeps as much free at its right end as before its first menu.
    const float end =
        bar_min.x + ImGui::GetWindowWidth() - std::max(style.WindowPadding.x, style.ItemSpacing.x);
    const float icon_left = std::max(at.x, end - side);
    const float name_end = icon_left - NAME_ICON_GAP * widgets::points();
    const std::string shown = widgets::fitting_middle(title, std::max(name_end - at.x, 0.0F));
    const float width = ImGui::CalcTextSize(shown.c_str()).x;
    // Painted over an item of its size: a text item of the bar's line would drop by the line's
    // text offset, which the strip's squares before it set.
    const ImVec2 name_at(std::max(at.x, name_end - width), at.y);
    ImGui::SetCursorScreenPos(name_at);
    ImGui::Dummy(ImVec2(width, ImGui::GetTextLineHeight()));
    ImGui::GetWindowDrawList()->AddText(name_at, ImGui::GetColorU32(ImGuiCol_Text), shown.c_str());
    const std::optional<std::string> where = titles::source_label(app.doc.document);
    if (ImGui::IsItemHovered() && (where || shown != title)) {
        ImGui::BeginTooltip();
        if (shown != title)
            ImGui::TextUnformatted(title.c_str());
        if (where)
            ImGui::TextUnformatted(where->c_str());
        ImGui::EndTooltip();
    }
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        access::add(access::Role::Text, title, where.value_or(""),
                    access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
    }
    ImGui::SetCursorScreenPos(ImVec2(icon_left, bar_min.y + std::floor((bar_height - side) / 2)));
    engine_status_ui::engine_status_step(app, io.repaint, side);
}

// Whether a popup that is not one of the bar's menus is open (a question holds the keyboard).
bool other_popup_open(const App& app) {
    return !app.menu_bar.open_menu && ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId);
}

void open_recent(App& app, const std::filesystem::path& path) {
    // The record loads first; over unsaved changes "Replace this game?" asks before it opens.
    if (!app.work) {
        files::open_at_startup(app, path);
        return;
    }
    files::spawn_record_load(app, OpenRequest{path});
}

// The editors every open window's areas show.
std::vector<areas::Editor> shown_editors(const App& app) {
    std::vector<areas::Editor> out;
    auto add = [&](const dk::DockTree& tree) {
        for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
            const dk::Area* area = tree.area(key);
            if (const auto* own = area != nullptr ? area->as<areas::Area>() : nullptr)
                out.push_back(own->editor);
        }
    };
    add(app.docking.layout);
    for (const dk::PopoutWindow& p : app.docking.popouts)
        add(p.tree);
    return out;
}

}  // namespace

void bring_into_view(App& app, areas::Editor editor) {
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    const dk::Area like = areas::make_area(editor);
    if (const auto key = dk::tree::find_leaf_of_kind(dock.main, like)) {
        // Another area filling the window hides it: the layout comes back whole, one step.
        if (dock.main.maximised && *dock.main.maximised != *key) {
            dk::DockSnapshot before = dk::ops::snapshot(dock);
            dk::tree::toggle_maximise(dock.main, *dock.main.maximised);
            dk::history::record(dock, std::move(before));
        }
        app.docking.ui.current_area = dk::AreaRef{std::nullopt, *key};
        return;
    }
    for (const dk::PopoutWindow& p : dock.popouts) {
        if (const auto key = dk::tree::find_leaf_of_kind(p.tree, like)) {
            app.docking.ui.current_area = dk::AreaRef{p.number, *key};
            return;
        }
    }
    // None shows it: a new area along the window's right edge, a quarter of its width.
    dk::DockSnapshot before = dk::ops::snapshot(dock);
    if (const auto key = dk::tree::add_edge_area(dock.main, dk::DockSide::Right, like))
        app.docking.ui.current_area = dk::AreaRef{std::nullopt, *key};
    dk::history::record(dock, std::move(before));
}

void keyboard_step(App& app, FrameIo& io) {
    MenuBarMemory& mem = app.menu_bar;
    mem.requests = {};
    const ImGuiIO& gui = ImGui::GetIO();
    bool alt_pressed = false;
    bool interrupted = gui.MouseWheel != 0 || gui.MouseWheelH != 0;
    for (const KeyPress& p : io.key_presses) {
        if (p.key == GLFW_KEY_LEFT_ALT || p.key == GLFW_KEY_RIGHT_ALT) {
            alt_pressed = true;
        } else if (!is_modifier_key(p.key)) {
            interrupted = true;
        }
    }
    const bool other = gui.KeyShift || gui.KeyCtrl || gui.KeySuper;
    const bool pointer = ImGui::IsAnyMouseDown();
    bool tapped = false;
    // A tap quicker than a frame shows only as the press: count it as a frame with Alt down
    // followed by this one.
    if (alt_pressed && !gui.KeyAlt && !mem.alt_tap.held)
        alt_tapped(mem.alt_tap, true, other, pointer, interrupted);
    tapped = alt_tapped(mem.alt_tap, gui.KeyAlt, other, pointer, interrupted);

    if (MAC_STYLE || other_popup_open(app))
        return;
    MenuKeyInput in;
    in.presses = &io.key_presses;
    in.keymap = &app.shell.keymap;
    in.open_menu = mem.open_menu;
    in.alt_tap = tapped;
    // Each key is a catalogue lookup and a case mapping: done once for each catalogue.
    if (const std::uint64_t generation = i18n::catalogue_generation();
        mem.access_keys_generation != generation) {
        for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i)
            mem.access_keys[i] = access_key_code(static_cast<input::menus::MenuTitle>(i));
        mem.access_keys_generation = generation;
    }
    for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i) {
        if (const auto& k = mem.access_keys[i]) {
            const int code = input::native_key(*k);
            if (code >= 0)
                in.access_codes[i] = code;
        }
    }
    MenuKeyResult routed = route_keys(in);
    mem.requests.open = routed.open;
    mem.requests.close = routed.close;
    io.key_presses = std::move(routed.rest);
    for (Action a : routed.commands)
        input::run(app, a);
}

void show_menu_bar(App& app, FrameIo& io, bool shown) {
    MenuBarMemory& mem = app.menu_bar;
    if (!shown) {
        close_undrawn_menus();
        mem.open_menu.reset();
        return;
    }
    if (mem.asked_open) {
        mem.requests.open = *std::exchange(mem.asked_open, std::nullopt);
        mem.requests.close = false;
    }
    MenuBarState state;
    state.recent_files = app.shell.settings.ui.recent_files;
    state.saved_layouts = layouts::saved_layout_names(app.shell.settings.ui);
    state.findings = &app.record_panels.findings_filter;
    state.classes = &app.doc.review().config.classes;
    state.shown_editors = shown_editors(app);
    const review::FindingsFilter filter_before = app.record_panels.findings_filter;

    // One snapshot of what can run serves every row of the frame; what it says of the record
    // is found only when an open menu's row first asks, before anything the frame runs.
    MenuBarInput in;
    const auto context = std::make_shared<availability::DeferredContext>(app);
    in.availability.enabled = [context](Action a) {
        return context->enabled(a);
    };
    in.availability.checked = [context](Action a) {
        return context->checked(a);
    };
    in.keymap = &app.shell.keymap;
    for (const input::Command& row : input::added_commands()) {
        if (row.menu != input::menus::Menu::None)
            in.added_rows.emplace_back(row.menu, row.action);
    }
    in.mac_style = MAC_STYLE;
    in.alt_held = ImGui::GetIO().KeyAlt;
    in.right_end = [&app, &io]() {
        right_end(app, io);
    };

    std::vector<Action> queue;
    const BarReport report = show(state, in, mem.requests, queue);
    mem.requests = {};
    // A menu that opened or closed is laid out again in the next frame (a popup's first frame
    // only measures it).
    if (mem.open_menu != report.open_menu)
        io.repaint = true;
    mem.open_menu = report.open_menu;
    if (report.asked_open)
        mem.asked_open = report.asked_open;

    for (Action a : queue)
        input::run(app, a);
    if (state.chosen_recent)
        open_recent(app, *state.chosen_recent);
    if (state.clear_recent)
        app.shell.settings.ui.recent_files.clear();
    if (state.reset_settings)
        settings_sync::request_reset(app);
    if (state.chosen_layout)
        experience::use_layout(app, *state.chosen_layout);
    if (state.chosen_panel)
        bring_into_view(app, *state.chosen_panel);
    if (state.findings_changed)
        summary::filter_changed(app, filter_before);
}

}  // namespace moriv::app::panels::menu_bar
