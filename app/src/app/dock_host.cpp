#include "app/dock_host.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/docking/draw.h"
#include "moriv/docking/history.h"

#include "app/area_pickers.h"
#include "app/board_views.h"
#include "app/clipboard/frame_events.h"
#include "app/input/commands.h"
#include "app/panels/area_menu/area_menu.h"
#include "area_previews.h"
#include "areas.h"
#include "board_style.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "layouts/experience.h"
#include "panels/shape_help/shape_help.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/area_draw.h"
#include "ui/backgrounds.h"
#include "ui/interface_style.h"
#include "ui/pointer_surfaces.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"

namespace moriv::app::dock_host {
namespace {

namespace dk = moriv::docking;

using area_draw::AREA_ROUNDING;
// Room between an area's edge and the board, so that the rounded corners and the corner
// grips never cover the coordinates.
constexpr float BODY_INSET = 4.0F;

ImVec2 im(float x, float y) {
    return ImVec2(x, y);
}

// The window's background behind the areas, which its corners show too; its colour defaults
// to the interface style's fill.
const settings::Background& window_setting(const App& app) {
    return area_previews::window_background(app.areas.previews,
                                            app.shell.settings.display.window_background);
}

ImU32 window_default() {
    return ImGui::GetColorU32(ImGuiCol_WindowBg);
}

// The option records an area's body handed back, written into the area's record (`record`
// gives it for writing, or null for an area gone). It is asked for only when there is a record
// to write, so that a frame whose bodies hand back none leaves the tree as it was.
template <typename Record>
void write_options(const Record& record, const area_bodies::AreaChanges& changes) {
    if (!changes.view && !changes.chart && !changes.force && !changes.tree_orientation &&
        !changes.tree && !changes.moves && !changes.candidates && !changes.background)
        return;
    areas::Area* area = record();
    if (area == nullptr)
        return;
    if (changes.view)
        area->view = *changes.view;
    if (changes.chart)
        area->chart = *changes.chart;
    if (changes.force)
        area->force = *changes.force;
    if (changes.tree_orientation)
        area->tree_orientation = *changes.tree_orientation;
    if (changes.tree)
        area->tree = *changes.tree;
    if (changes.moves)
        area->moves = *changes.moves;
    if (changes.candidates)
        area->candidates = *changes.candidates;
    if (changes.background)
        area->background = *changes.background;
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

void AppDockHost::forget_all_area_state() {
    // The previews point into what the old areas showed.
    app_.areas.bodies.previews = area_bodies::Previews{};
    app_.areas.previews.editor.reset();
    app_.areas.previews.background.reset();
    app_.active_board = board::ActiveBoard{};
}

Result<dk::DockTree, dk::LayoutError> AppDockHost::standard_layout() {
    return experience::standard_layout(
               app_.shell.settings.ui.experience.value_or(settings::Experience::Advanced))
        .tree;
}

void AppDockHost::window_background_image(ImDrawList& draw_list, dk::Rect dock_rect) {
    window_rect_ = dock_rect;
    area_draw::paint_background(draw_list, im(dock_rect.min_x, dock_rect.min_y),
                                im(dock_rect.max_x, dock_rect.max_y), 0.0F, window_setting(app_),
                                window_default(), app_.pictures.get());
}

std::optional<dk::RestoreTexts> AppDockHost::restore_button() {
    return restore_texts(app_.shell.keymap);
}

void AppDockHost::panel_background(ImDrawList& draw_list,
                                   dk::Rect area_rect,
                                   const dk::AreaRef& ref,
                                   const dk::Area& value) {
    paint_panel(draw_list, area_rect, ref, value.as<areas::Area>());
}

void AppDockHost::paint_panel(ImDrawList& draw_list,
                              dk::Rect area_rect,
                              const dk::AreaRef& ref,
                              const areas::Area* record) {
    // A background its menu previews, else the area's own, else the one all panels share.
    const settings::Background* previewed = area_previews::background_for(app_.areas.previews, ref);
    const settings::Background& background =
        previewed != nullptr ? *previewed
        : record != nullptr && record->background
            ? *record->background
            : area_previews::panel_background(app_.areas.previews,
                                              app_.shell.settings.display.panel_background);
    area_draw::paint_background(draw_list, im(area_rect.min_x, area_rect.min_y),
                                im(area_rect.max_x, area_rect.max_y), AREA_ROUNDING, background,
                                ui::to_draw(settings_sync::chrome_in_force().panel),
                                app_.pictures.get());
}

void AppDockHost::split_handle(dk::Rect handle,
                               dk::Orientation /*orientation*/,
                               const dk::Area* before,
                               const dk::Area* after) {
    if (!access::listening())
        return;
    // Named by the two areas it divides, so that the gaps are told apart.
    const auto* first = before != nullptr ? before->as<areas::Area>() : nullptr;
    const auto* second = after != nullptr ? after->as<areas::Area>() : nullptr;
    std::optional<std::string> name;
    if (first != nullptr && second != nullptr)
        name = i18n::tr("areas-panel-resize-between", {{"first", areas::name(first->editor)},
                                                       {"second", areas::name(second->editor)}});
    accessibility::add_panel_resize(
        access::Bounds{handle.min_x, handle.min_y, handle.width(), handle.height()}, name);
}

dk::AreaBody AppDockHost::area_body(const dk::AreaRef& ref, const dk::Area& value) {
    const auto* record = value.as<areas::Area>();
    area_bodies::AreaChanges changes;
    if (record != nullptr) {
        // The area's child window has no padding: its rectangle is the area's.
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        const access::NodeId node =
            access::listening() ? access::add(access::Role::Area, areas::area_label(record->editor),
                                              {}, access::Bounds{pos.x, pos.y, size.x, size.y})
                                : 0;
        const access::Scope inside(node);
        const area_bodies::BodyRegion region{
            im(pos.x + BODY_INSET, pos.y + BODY_INSET),
            im(pos.x + size.x - BODY_INSET, pos.y + size.y - BODY_INSET)};
        // The area's own child surface makes the identifier unique and stable.
        const ImGuiID id = ImGui::GetID("area");
        // The body chooses the pointer over itself (the board its tool's, the tree its own).
        ui_state::add_pointer_surface(ImGui::GetCurrentContext(), id);
        // A text box's menu choice comes back as its key press; the right click keeps the
        // selection that the menu is for.
        const bool over = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                                 ImGuiHoveredFlags_AllowWhenBlockedByPopup);
        text_edit_menu::run_queued();
        if (over)
            text_edit_menu::keep_on_right_click();
        area_bodies::show_editor(app_, region, id, *record, changes);
        if (over)
            text_edit_menu::restore_kept();
        // While its menu previews another editor, the area's own still runs (the menu it
        // opened stays open) under a cover that shows the previewed editor.
        if (const auto preview =
                area_previews::editor_for(app_.areas.previews, ref, record->editor))
            editor_preview(ref, *record, *preview, pos, size);
        // A board and a tree open their own menus, which end with the area's rows.
        if (record->editor != areas::Editor::Board && record->editor != areas::Editor::Tree)
            area_menu::context_menu(app_, id, pos, im(pos.x + size.x, pos.y + size.y), *record,
                                    changes);
    }
    outcomes_.push_back(std::move(changes));
    return dk::AreaBody{static_cast<std::uint32_t>(outcomes_.size() - 1)};
}

void AppDockHost::editor_preview(const dk::AreaRef& ref,
                                 const areas::Area& area,
                                 areas::Editor editor,
                                 ImVec2 pos,
                                 ImVec2 size) {
    // A child over the whole area, drawn after the area's own body and so over it, that takes
    // no input: the pointer rests on the menu anyway, and a preview never changes anything.
    ImGui::SetCursorScreenPos(pos);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::BeginChild("editor_preview", size, false, flags)) {
        // Opaque, so nothing of the area's own body shows through: the window's surface, then
        // the area's background as the panel paints it.
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const ImVec2 end(pos.x + size.x, pos.y + size.y);
        painter.AddRectFilled(pos, end, ImGui::GetColorU32(ImGuiCol_WindowBg) | IM_COL32_A_MASK,
                              AREA_ROUNDING);
        area_draw::paint_background(painter, pos, end, AREA_ROUNDING, window_setting(app_),
                                    window_default(), app_.pictures.get());
        paint_panel(painter, dk::Rect{pos.x, pos.y, end.x, end.y}, ref, &area);
        // The previewed editor on a copy of the area, under identifiers of its own; what it
        // asks for is dropped.
        areas::Area shown = area;
        shown.editor = editor;
        area_bodies::AreaChanges dropped;
        const area_bodies::BodyRegion region{im(pos.x + BODY_INSET, pos.y + BODY_INSET),
                                             im(end.x - BODY_INSET, end.y - BODY_INSET)};
        area_bodies::show_editor(app_, region, ImGui::GetID("area"), shown, dropped);
    }
    ImGui::EndChild();
}

void AppDockHost::window_background(ImDrawList& draw_list, dk::Rect area_rect, dk::Rect dock_rect) {
    // The window's own background shows in the corners, laid out over the whole window as it
    // is behind the areas, so every area looks rounded on it and its picture runs on unbroken.
    // The window's areas come right after its background, which a restore bar may reach above.
    const dk::Rect behind = window_rect_.value_or(dock_rect);
    std::optional<ImU32> border;
    if (const auto edge = settings_sync::chrome_in_force().edge)
        border = ui::to_draw(*edge);
    windows::theme_preview::paint_background(
        draw_list, im(area_rect.min_x, area_rect.min_y), im(area_rect.max_x, area_rect.max_y),
        im(behind.min_x, behind.min_y), im(behind.max_x, behind.max_y), window_setting(app_),
        window_default(), border, app_.pictures.get());
}

void AppDockHost::area_frame(const dk::AreaRef& ref, const dk::Area&, dk::AreaBody body) {
    if (body.handle >= outcomes_.size())
        return;
    apply_changes(ref, std::move(outcomes_[body.handle]));
    outcomes_[body.handle] = area_bodies::AreaChanges{};
}

void AppDockHost::apply_changes(const dk::AreaRef& ref, area_bodies::AreaChanges changes) {
    dk::Dock dock = dock_of(app_, *this);
    // Every change checks that the key still names an area of an open window. The record is
    // taken for writing only for a change to write: that moves the tree's revision, and the
    // layout is stored again.
    auto seen = [&]() -> const areas::Area* {
        if (!dk::ops::area_valid(dock, ref))
            return nullptr;
        const dk::Area* area = std::as_const(dk::ops::window_tree(dock, ref.window)).area(ref.key);
        return area == nullptr ? nullptr : area->as<areas::Area>();
    };
    auto record = [&]() -> areas::Area* {
        if (seen() == nullptr)
            return nullptr;
        return dk::ops::window_tree(dock, ref.window).area(ref.key)->as<areas::Area>();
    };
    // Help on This Panel opens the page of the panel this area shows.
    if (changes.help_topic) {
        if (const areas::Area* area = seen())
            help::open_at(app_.help, app_.commands.windows.help, help::panel_page(area->editor));
    }
    if (changes.editor) {
        // A layout change: Undo Layout takes it back.
        dk::DockSnapshot before = dk::ops::snapshot(dock);
        if (areas::Area* area = record())
            area->editor = *changes.editor;
        dk::history::record(dock, std::move(before));
    }
    if (seen() == nullptr)
        return;
    write_options(record, changes);
    // Choose File… opens the picture dialog; its answer comes on a later frame.
    if (changes.pick_background_image)
        area_pickers::ask_area_picture(app_, ref);
    else if (changes.pick_board_image)
        area_pickers::ask_board_picture(app_);
    settings::DisplaySection& display = app_.shell.settings.display;
    using windows::theme_preview::BOARD_THEMES;
    using windows::theme_preview::LAST_MOVE_MARKS;
    using windows::theme_preview::STONE_THEMES;
    if (changes.board_theme && *changes.board_theme < std::size(BOARD_THEMES))
        display.board_theme = BOARD_THEMES[*changes.board_theme];
    if (changes.stone_theme && *changes.stone_theme < std::size(STONE_THEMES))
        display.stone_theme = STONE_THEMES[*changes.stone_theme];
    if (changes.last_move_mark && *changes.last_move_mark < std::size(LAST_MOVE_MARKS))
        display.last_move_mark = LAST_MOVE_MARKS[*changes.last_move_mark];
    if (changes.board_background)
        display.board_background = *changes.board_background;
    // Previews hold while the menu asks for them; a new one wants a frame at once.
    area_previews::AreaPreviews& previews = app_.areas.previews;
    if (changes.background_preview &&
        area_previews::hold_background(previews, {ref, std::move(*changes.background_preview)}))
        repaint_requested_ = true;
    if (changes.editor_preview && !changes.editor &&
        area_previews::hold_editor(previews, {ref, *changes.editor_preview}))
        repaint_requested_ = true;
    if (changes.theme_preview && area_previews::hold_theme(previews, *changes.theme_preview))
        repaint_requested_ = true;
    if (!changes.commands.empty())
        queued_.push_back({ref, std::move(changes.commands)});
}

AppDockHost::~AppDockHost() {
    // Commands an area asked for run once the areas are drawn, as if from that area: one may
    // close or move areas, which must not happen while the docking walks the tree.
    auto queued = std::move(queued_);
    for (auto& [ref, commands] : queued) {
        app_.docking.ui.current_area = ref;
        for (const auto action : commands)
            input::run(app_, action);
    }
    docking_state::store(app_.docking, app_.shell.settings.ui);
}

dk::Dock dock_of(App& app, AppDockHost& host) {
    // The trees' fixed sizes (the move bar's height among them) are in points of the
    // interface: they grow with its scale.
    if (ImGui::GetCurrentContext() != nullptr)
        app.docking.ui.points = ImGui::GetIO().FontGlobalScale;
    return dk::Dock{app.docking.layout, app.docking.popouts, app.docking.ui, host};
}

void show_main(dk::Dock& dock, std::optional<ImVec2> origin) {
    dk::draw::show(dock, std::nullopt);
    const dk::AreaRects* rects = dk::ops::last_layout(dock.ui.area_rects, std::nullopt);
    if (rects == nullptr)
        return;
    dk::WindowGeometry geometry;
    geometry.space = dk::Window{std::nullopt};
    // Its place on the screen lets a drag leave it for a pop-out window of its own, and a
    // pop-out dragged out of it open at the pointer.
    geometry.placement_known =
        origin.has_value() && std::isfinite(origin->x) && std::isfinite(origin->y);
    if (geometry.placement_known)
        geometry.origin = dk::Vec2{origin->x, origin->y};
    geometry.scale = ImGui::GetIO().DisplayFramebufferScale.x;
    geometry.dock_rect = rects->dock_rect;
    dock.ui.geometry[std::nullopt] = geometry;
}

void gesture_step(dk::Dock& dock) {
    moriv::docking::draw::gesture_frame(dock, std::nullopt);
}

std::string popout_title(const dk::DockTree& tree) {
    return "Moriv.AI \u2014 " + areas::panel_names(tree);
}

windows::frame::WindowId popout_viewport_id(std::uint64_t number) {
    const std::string id = "popout/" + std::to_string(number);
    return windows::frame::viewport_id(id.c_str());
}

bool popout_viewport_body(App& app,
                          dk::Dock& dock,
                          std::uint64_t number,
                          const windows::frame::ViewportFrame& frame,
                          windows::frame::Viewports* os) {
    if (frame.os_close_requested)
        return true;
    windows::frame::note_typed_characters();
    // Its keys are its own: a focused field of it keeps them, and the commands they run act
    // on its areas, whatever window holds the main window's keyboard.
    {
        FrameIo io;
        io.key_presses = frame.keys;
        io.clipboard.events = frame.clipboard;
        clipboard::hold_typing_of_click_frame(io);
        clipboard::handle_frame_events(app, io, number);
    }
    // A command of its keys may have closed it.
    if (dk::ops::find_popout(dock, number) == nullptr)
        return false;
    // A shape name clicked in one of its panels opens its help here.
    panels::shape_help::show_window(app.sync.board_style);
    const dk::Window window{number};
    // Physical pixels per point, never zero: places are divided by it. The interface zoom is
    // not part of it here: the zoom scales the toolkit's text and style, not its coordinates,
    // which stay the window layer's own.
    const float scale = std::max(frame.scale, std::numeric_limits<float>::epsilon());
    // The place the OS was asked for, tried once: a window manager may have put the window
    // elsewhere. A pixel's difference is left alone.
    if (const auto pending = dock.ui.placements.find(number);
        pending != dock.ui.placements.end() && !pending->second.applied && frame.position) {
        const dk::PopoutPlacement& asked = pending->second;
        if (std::abs(frame.position->x * scale - asked.x) > 1 ||
            std::abs(frame.position->y * scale - asked.y) > 1) {
            if (os != nullptr)
                os->move(popout_viewport_id(number), ImVec2(asked.x / scale, asked.y / scale));
        }
        pending->second.applied = true;
    }
    if (windows::frame::begin_filling_window("##popout", 0, false)) {
        dk::draw::show(dock, window);
        if (const dk::AreaRects* rects = dk::ops::last_layout(dock.ui.area_rects, window)) {
            dk::WindowGeometry geometry;
            geometry.space = window;
            geometry.placement_known = frame.position.has_value();
            if (frame.position)
                geometry.origin = dk::Vec2{frame.position->x, frame.position->y};
            geometry.scale = scale;
            geometry.dock_rect = rects->dock_rect;
            dock.ui.geometry[window] = geometry;
        }
    }
    windows::frame::end_filling_window();
    dk::draw::gesture_frame(dock, window);
    if (dk::PopoutWindow* still = dk::ops::find_popout(dock, number)) {
        const auto near = [](float a, float b) {
            return std::abs(a - b) <= 1;
        };
        const ImVec2 size = frame.inner_size;
        if (std::isfinite(size.x) && size.x > 0 && !near(size.x, still->width))
            still->width = size.x;
        if (std::isfinite(size.y) && size.y > 0 && !near(size.y, still->height))
            still->height = size.y;
        if (frame.position) {
            const float x = frame.position->x * scale;
            const float y = frame.position->y * scale;
            if (std::isfinite(x) && (!still->position_x || !near(*still->position_x, x)))
                still->position_x = x;
            if (std::isfinite(y) && (!still->position_y || !near(*still->position_y, y)))
                still->position_y = y;
        }
    }
    ::moriv::app::frame::context_menu_backdrop(ImGui::GetCurrentContext());
    ::moriv::app::frame::apply_pointer_surfaces(ImGui::GetCurrentContext());
    // Last: whether a text field of it held the keyboard before its next frame's input.
    ui_state::store_keyboard_held(ImGui::GetCurrentContext());
    return false;
}

void close_popout(dk::Dock& dock, std::uint64_t number) {
    dk::DockSnapshot before = dk::ops::snapshot(dock);
    dk::ops::close_window(dock, number);
    dk::history::record(dock, std::move(before));
}

void show_popouts(App& app, dk::Dock& dock) {
    // Closing or popping out changes the list while it is walked; go by number.
    std::vector<std::uint64_t> numbers;
    for (const dk::PopoutWindow& p : dock.popouts)
        numbers.push_back(p.number);
    windows::frame::Viewports* own = windows::frame::viewports();
    // The pop-out drawn inside the main window that holds the keyboard, if one does.
    std::optional<dk::Window> embedded_focus;
    for (const std::uint64_t number : numbers) {
        dk::PopoutWindow* popout = dk::ops::find_popout(dock, number);
        if (popout == nullptr)
            continue;
        if (own != nullptr) {
            windows::frame::ViewportDescription description;
            description.title = popout_title(popout->tree);
            description.inner_size = im(popout->width, popout->height);
            if (popout->position_x && popout->position_y)
                description.position = im(*popout->position_x, *popout->position_y);
            // The first time it is shown: where it was asked to open, to check once it is up.
            if (!dock.ui.placements.contains(number)) {
                dk::PopoutPlacement placement;
                placement.applied = !description.position.has_value();
                if (description.position) {
                    placement.x = description.position->x;
                    placement.y = description.position->y;
                }
                dock.ui.placements[number] = placement;
            }
            bool close = false;
            if (own->run(popout_viewport_id(number), description,
                         [&](const windows::frame::ViewportFrame& frame) {
                             const windows::frame::WindowId id = popout_viewport_id(number);
                             const access::WindowScope drawn_in(
                                 id, description.title, own->focused(id),
                                 windows::frame::screen_bounds(frame));
                             close = popout_viewport_body(app, dock, number, frame, own);
                         })) {
                if (close)
                    close_popout(dock, number);
                continue;
            }
        }
        const dk::Window window{number};
        ImGui::SetNextWindowSize(im(popout->width, popout->height), ImGuiCond_FirstUseEver);
        const std::string title =
            popout_title(popout->tree) + "###popout-" + std::to_string(number);
        bool open = true;
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, im(0, 0));
        const bool visible =
            ImGui::Begin(title.c_str(), &open,
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                             ImGuiWindowFlags_NoScrollWithMouse);
        // Only the window itself goes without padding, not the menus its areas open.
        ImGui::PopStyleVar();
        if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) {
            embedded_focus = window;
        }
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
        dk::draw::gesture_frame(dock, window);
        if (!open)
            close_popout(dock, number);
    }
    // The most recently focused first: the embedded pop-out with the keyboard, else the main
    // window (whose own windows' focus the OS keeps).
    std::vector<dk::Window>& order = dock.ui.focus_order;
    const dk::Window front = embedded_focus.value_or(dk::Window{std::nullopt});
    if (order.empty() || order.front() != front) {
        std::erase(order, front);
        order.insert(order.begin(), front);
    }
}

}  // namespace moriv::app::dock_host
