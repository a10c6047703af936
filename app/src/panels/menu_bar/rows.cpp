#include "panels/menu_bar/rows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <imgui_internal.h>

#include "areas.h"
#include "i18n/i18n.h"
#include "panels/area_menu/editors.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/text.h"

namespace moriv::app::panels::menu_bar {
namespace {

using input::actions::Action;
using input::menus::ItemKind;
using input::menus::MenuItem;

// Every channel, alpha included, times the opacity (the colours are premultiplied).
ImU32 faded(ImU32 c, float opacity) {
    auto channel = [&](int shift) {
        const float v = static_cast<float>((c >> shift) & 0xFFU) * opacity + 0.5F;
        return static_cast<ImU32>(std::clamp(v, 0.0F, 255.0F)) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
           channel(IM_COL32_A_SHIFT);
}

ImU32 accent_colour() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

float disabled_opacity() {
    return ImGui::GetStyle().DisabledAlpha;
}

struct RowDrawn {
    bool clicked = false;
    bool hovered = false;
    bool focused = false;  // the arrows and Enter act on the row
    ImVec2 min;
    ImVec2 max;
    ImVec2 slot_min;
    ImVec2 slot_max;
    ImU32 text = 0;
    std::uint32_t key = 0;  // the row's widget, for a screen reader's click
};

// A full-width row of the menu: the slot, the label and (when given) the shortcut at the right
// edge. The caller paints the slot.
RowDrawn row_frame(std::string_view label, std::string_view shortcut, bool enabled) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float slot = slot_size();
    const std::string label_text(label);
    const std::string shortcut_text(shortcut);
    const float label_w = ImGui::CalcTextSize(label_text.c_str()).x;
    const float shortcut_w = shortcut.empty() ? 0 : ImGui::CalcTextSize(shortcut_text.c_str()).x;
    const float gap = shortcut.empty() ? 0 : style.ItemSpacing.x * 4;
    const float width = slot + style.ItemSpacing.x + label_w + gap + shortcut_w;
    ImGuiSelectableFlags flags = ImGuiSelectableFlags_SpanAvailWidth;
    if (!enabled)
        flags |= ImGuiSelectableFlags_Disabled;
    RowDrawn out;
    ImGui::PushID(label_text.c_str());
    out.clicked = ImGui::Selectable("##row", false, flags, ImVec2(width, 0));
    out.key = ImGui::GetItemID();
    // A screen reader's click chooses the row as a pointer's would.
    if (!out.clicked && enabled && access::requested(out.key, access::Action::Click)) {
        out.clicked = true;
        ImGui::CloseCurrentPopup();
    }
    // The toolkit activates a focused row with Space only; Enter chooses it as desktops do.
    const int enter = ImGui::GetKeyIndex(ImGuiKey_Enter);
    const int pad_enter = ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter);
    if (!out.clicked && enabled && ImGui::IsItemFocused() &&
        ((enter >= 0 && ImGui::IsKeyPressed(enter, false)) ||
         (pad_enter >= 0 && ImGui::IsKeyPressed(pad_enter, false)))) {
        out.clicked = true;
        ImGui::CloseCurrentPopup();
    }
    // The key that chose the row is used up: the menu closes in this frame, and what is drawn
    // after it (a board under the pointer) must not take the same press for its own.
    if (out.clicked) {
        for (const int key : {enter, pad_enter, ImGui::GetKeyIndex(ImGuiKey_Space)}) {
            if (key >= 0 && ImGui::IsKeyPressed(key, false))
                ImGui::GetIO().KeysDownDuration[key] = FLT_MIN;
        }
    }
    ImGui::PopID();
    out.min = ImGui::GetItemRectMin();
    out.max = ImGui::GetItemRectMax();
    out.hovered = enabled && ImGui::IsItemHovered();
    out.focused = ImGui::IsItemFocused();
    out.text = !enabled      ? ImGui::GetColorU32(ImGuiCol_TextDisabled)
               : out.hovered ? IM_COL32_WHITE
                             : ImGui::GetColorU32(ImGuiCol_Text);
    const float height = out.max.y - out.min.y;
    out.slot_min = ImVec2(out.min.x, out.min.y + std::floor((height - slot) / 2));
    out.slot_max = ImVec2(out.slot_min.x + slot, out.slot_min.y + slot);
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const float text_y = out.min.y + (height - ImGui::GetTextLineHeight()) / 2;
    dl.AddText(ImVec2(out.min.x + slot + style.ItemSpacing.x, text_y), out.text,
               label_text.c_str());
    if (!shortcut.empty()) {
        dl.AddText(ImVec2(out.max.x - shortcut_w, text_y), out.text, shortcut_text.c_str());
    }
    return out;
}

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y};
}

void add_row_node(std::string_view label,
                  std::string_view value,
                  const RowDrawn& r,
                  bool enabled,
                  std::optional<bool> toggled) {
    if (!access::listening())
        return;
    const access::NodeId id =
        access::add(access::Role::MenuItem, label, value, bounds_of(r.min, r.max));
    if (access::Node* n = access::node(id)) {
        n->disabled = !enabled;
        n->toggled = toggled;
        if (r.focused)
            n->focused = true;
    }
    if (enabled)
        access::offer(id, r.key, static_cast<std::uint8_t>(access::Action::Click));
}

}  // namespace

float slot_size() {
    return SLOT_SIZE * widgets::points();
}

Submenu begin_submenu(const std::string& label, std::string_view name, bool enabled) {
    // The toolkit draws a submenu's label half an item spacing in from its row.
    const float indent = slot_size() + ImGui::GetStyle().ItemSpacing.x / 2;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    // Only this row moves right: the next row starts at the menu's margin again. (Indent and
    // Unindent would not pair up: once the submenu opens, Unindent acts on its window.)
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
    Submenu out;
    // The row has the keyboard while the arrows rest on it in its own menu (once its submenu
    // has the keyboard, the submenu's row has it).
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool focused = g.NavId == ImGui::GetID(label.c_str()) &&
                         g.NavWindow == ImGui::GetCurrentWindow() && !g.NavDisableHighlight;
    out.open = ImGui::BeginMenu(label.c_str(), enabled);
    out.node = access::add(access::Role::Menu, name, {},
                           access::Bounds{at.x, at.y, width, ImGui::GetTextLineHeight()});
    if (access::Node* n = access::node(out.node)) {
        n->disabled = !enabled;
        n->selected = out.open;
        // A menu inside a menu: read as one that opens, and whether it is open.
        n->expanded = out.open;
        if (focused)
            n->focused = true;
    }
    return out;
}

namespace {

// A submenu row whose submenu is not built yet: it opens onto one disabled row that says so.
void not_yet_menu(std::string_view title_message, std::string_view toolkit_id) {
    const std::string title = i18n::tr(title_message);
    const Submenu sub = begin_submenu(title + "###" + std::string(toolkit_id), title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    min_width(SPECIAL_MENU_MIN_WIDTH);
    const std::string text = i18n::tr("menu-submenu-not-yet");
    const RowDrawn r = row_frame(text, {}, false);
    add_row_node(text, {}, r, false, std::nullopt);
    ImGui::EndMenu();
}

}  // namespace

bool menu_icon(std::uint8_t icon, std::string_view label, std::string_view tooltip) {
    const RowDrawn r = row_frame(label, {}, true);
    if (icon != 255) {
        ui::paint(*ImGui::GetWindowDrawList(), r.slot_min, r.slot_max, static_cast<ui::Icon>(icon),
                  ui::from_straight(r.text));
    }
    if (ImGui::IsItemHovered() && !tooltip.empty())
        ImGui::SetTooltip("%s", std::string(tooltip).c_str());
    add_row_node(label, {}, r, true, std::nullopt);
    return r.clicked;
}

void push_menu_look(ImU32 accent) {
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, accent);
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, accent);
}

void pop_menu_look() {
    ImGui::PopStyleColor(2);
}

void min_width(float width) {
    const float inner = width - 2 * ImGui::GetStyle().WindowPadding.x;
    ImGui::Dummy(ImVec2(std::max(inner, 0.0F), 0));
}

void check_box(ImDrawList& painter,
               ImVec2 slot_min,
               ImVec2 slot_max,
               bool checked,
               float opacity,
               ImU32 accent) {
    const ImVec2 c((slot_min.x + slot_max.x) / 2, (slot_min.y + slot_max.y) / 2);
    const ImVec2 a(c.x - 6, c.y - 6);
    const ImVec2 b(c.x + 6, c.y + 6);
    if (checked) {
        painter.AddRectFilled(a, b, faded(accent, opacity), 3);
        const ImVec2 tick[3] = {ImVec2(c.x - 3.5F, c.y), ImVec2(c.x - 1, c.y + 2.5F),
                                ImVec2(c.x + 3.5F, c.y - 2.5F)};
        painter.AddPolyline(tick, 3, faded(IM_COL32_WHITE, opacity), ImDrawFlags_None, 1.6F);
    } else {
        painter.AddRectFilled(a, b, faded(ImGui::GetColorU32(ImGuiCol_FrameBg), opacity), 3);
        painter.AddRect(a, b, faded(ImGui::GetColorU32(ImGuiCol_Border), opacity), 3);
    }
}

bool menu_check(Action a,
                bool enabled,
                const Availability& availability,
                const input::keymap::Keymap& km,
                bool mac_style) {
    const auto [label, description] = input::actions::texts(a);
    // Only the first binding shows, however many the command has.
    const auto chords = input::keymap::action_chords(km.bindings, a);
    const std::string shortcut =
        chords.empty() ? std::string() : input::keymap::format_shortcut(chords.front(), mac_style);
    const std::uint8_t checked = availability.checked ? availability.checked(a) : 2;
    const RowDrawn r = row_frame(label, shortcut, enabled);
    const float opacity = enabled ? 1.0F : disabled_opacity();
    // A toggle shows its check box, a command with an icon the icon in the text's colour, and
    // any other an empty slot that keeps the labels aligned.
    if (checked == 0 || checked == 1) {
        check_box(*ImGui::GetWindowDrawList(), r.slot_min, r.slot_max, checked == 1, opacity,
                  accent_colour());
    } else if (const std::uint8_t code = input::actions::icon(a); code != 255) {
        ui::paint(*ImGui::GetWindowDrawList(), r.slot_min, r.slot_max, static_cast<ui::Icon>(code),
                  ui::from_straight(faded(ImGui::GetColorU32(ImGuiCol_Text), opacity)));
    }
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled) && !description.empty() &&
        description.front() != '[') {
        ImGui::SetTooltip("%s", description.c_str());
    }
    add_row_node(label, shortcut, r, enabled,
                 checked == 2 ? std::nullopt : std::optional<bool>(checked == 1));
    return r.clicked && enabled;
}

bool menu_check_row(std::string_view label, bool checked) {
    const RowDrawn r = row_frame(label, {}, true);
    check_box(*ImGui::GetWindowDrawList(), r.slot_min, r.slot_max, checked, 1.0F, accent_colour());
    add_row_node(label, {}, r, true, checked);
    return r.clicked;
}

bool menu_radio(std::string_view label, bool selected) {
    const RowDrawn r = row_frame(label, {}, true);
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 c((r.slot_min.x + r.slot_max.x) / 2, (r.slot_min.y + r.slot_max.y) / 2);
    if (selected) {
        dl.AddCircleFilled(c, 6, accent_colour());
        dl.AddCircleFilled(c, 2.5F, IM_COL32_WHITE);
    } else {
        dl.AddCircleFilled(c, 6, ImGui::GetColorU32(ImGuiCol_FrameBg));
        dl.AddCircle(c, 6, ImGui::GetColorU32(ImGuiCol_Border));
    }
    add_row_node(label, {}, r, true, selected);
    return r.clicked;
}

void menu_heading(std::string_view text) {
    const std::string t(text);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetColorU32(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(t.c_str());
    ImGui::PopStyleColor();
    access::add(access::Role::Text, t);
}

std::string submenu_title(input::menus::SubmenuTitle t) {
    switch (t) {
        case input::menus::SubmenuTitle::Area:
            return i18n::tr("menu-group-area");
        case input::menus::SubmenuTitle::StandardLayout:
            return i18n::tr("menu-standard-layout-title");
    }
    return {};
}

std::string findings_kind_label(const review::FindingsFilter& filter,
                                const review::MistakeClasses& classes) {
    switch (filter.kind) {
        case review::FindingsKind::Mistakes:
            return i18n::tr("menu-findings-kind-mistakes");
        case review::FindingsKind::Highlights:
            return i18n::tr("menu-findings-kind-highlights");
        case review::FindingsKind::All:
            return i18n::tr("menu-findings-kind-all");
        case review::FindingsKind::Class:
            return review::classes::class_name(classes, filter.class_index);
    }
    return {};
}

bool findings_menu(review::FindingsFilter& filter, const review::MistakeClasses& classes) {
    bool chosen = false;
    // Each row reads the filter as it stands when the row is drawn, so the rows after a chosen
    // one already show the new value.
    auto player_row = [&](const char* message, std::uint8_t player) {
        if (menu_radio(i18n::tr(message), filter.player == player)) {
            filter.player = player;
            chosen = true;
        }
    };
    menu_heading(i18n::tr("menu-findings-player-heading"));
    player_row("menu-findings-player-either", review::PLAYER_EITHER);
    player_row("menu-findings-player-black", 0);
    player_row("menu-findings-player-white", 1);

    auto kind_row = [&](review::FindingsKind kind) {
        review::FindingsFilter as_row = filter;
        as_row.kind = kind;
        if (menu_radio(findings_kind_label(as_row, classes), filter.kind == kind)) {
            filter.kind = kind;
            chosen = true;
        }
    };
    ImGui::Separator();
    menu_heading(i18n::tr("menu-findings-kind-heading"));
    kind_row(review::FindingsKind::Mistakes);
    kind_row(review::FindingsKind::Highlights);
    kind_row(review::FindingsKind::All);

    ImGui::Separator();
    menu_heading(i18n::tr("menu-findings-class-heading"));
    // From the last class to the first: with the usual classes, the smallest loss on top.
    for (std::size_t i = classes.names.size(); i-- > 0;) {
        const bool selected = filter.kind == review::FindingsKind::Class && filter.class_index == i;
        ImGui::PushID(static_cast<int>(i));
        const bool clicked = menu_radio(review::classes::class_name(classes, i), selected);
        ImGui::PopID();
        if (clicked) {
            filter.kind = review::FindingsKind::Class;
            filter.class_index = i;
            chosen = true;
        }
    }
    return chosen;
}

void open_recent_menu(MenuBarState& state) {
    const std::string title = i18n::tr("menu-open-recent-title");
    const bool enabled = !state.recent_files.empty();
    const Submenu sub = begin_submenu(title + "###open_recent", title, enabled);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    min_width(SPECIAL_MENU_MIN_WIDTH);
    for (std::size_t i = 0; i < state.recent_files.size(); ++i) {
        const std::filesystem::path& path = state.recent_files[i];
        // Checked only while the submenu is open: a file deleted since shows grey.
        std::error_code ec;
        const bool exists = std::filesystem::is_regular_file(path, ec);
        ImGui::PushID(static_cast<int>(i));
        const std::string label = recent_label(path);
        const RowDrawn r = row_frame(label, {}, exists);
        ImGui::PopID();
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", path.string().c_str());
        add_row_node(label, path.string(), r, exists, std::nullopt);
        if (r.clicked && exists)
            state.chosen_recent = path;
    }
    ImGui::Separator();
    const std::string clear = i18n::tr("menu-open-recent-clear");
    const RowDrawn r = row_frame(clear, {}, true);
    add_row_node(clear, {}, r, true, std::nullopt);
    if (r.clicked)
        state.clear_recent = true;
    ImGui::EndMenu();
}

void panels_menu(MenuBarState& state) {
    const std::string title = i18n::tr("menu-panels-title");
    const Submenu sub = begin_submenu(title + "###panels", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    min_width(SPECIAL_MENU_MIN_WIDTH);
    bool after_graph = false;
    // The area menu's Panel list, less the empty area: a blank area is nothing to bring into
    // view. A line parts the four map arrangements from the panels after them.
    for (const areas::Editor editor : area_menu::panel_editors()) {
        if (editor == areas::Editor::Blank)
            continue;
        if (after_graph && !areas::is_graph(editor))
            ImGui::Separator();
        after_graph = areas::is_graph(editor);
        const bool shown = std::find(state.shown_editors.begin(), state.shown_editors.end(),
                                     editor) != state.shown_editors.end();
        ImGui::PushID(static_cast<int>(editor));
        const bool chosen = menu_check_row(areas::name(editor), shown);
        ImGui::PopID();
        if (chosen)
            state.chosen_panel = editor;
    }
    ImGui::EndMenu();
}

void restore_layout_menu(MenuBarState& state) {
    const std::string title = i18n::tr("menu-restore-layout-title");
    const bool enabled = !state.saved_layouts.empty();
    const Submenu sub = begin_submenu(title + "###restore_layout", title, enabled);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    min_width(SPECIAL_MENU_MIN_WIDTH);
    for (std::size_t i = 0; i < state.saved_layouts.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        const RowDrawn r = row_frame(state.saved_layouts[i], {}, true);
        ImGui::PopID();
        add_row_node(state.saved_layouts[i], {}, r, true, std::nullopt);
        if (r.clicked)
            state.chosen_layout = i;
    }
    ImGui::EndMenu();
}

void menu_items(std::span<const MenuItem> items,
                const MenuBarInput& in,
                MenuBarState& state,
                std::vector<Action>& queue) {
    // Nested submenus are walked with a work list; each open submenu keeps its rows under its
    // own node of the accessibility record.
    struct Level {
        std::span<const MenuItem> items;
        std::size_t next = 0;
        std::unique_ptr<access::Scope> scope;
    };

    std::vector<Level> stack;
    stack.push_back(Level{items, 0, nullptr});
    while (!stack.empty()) {
        if (stack.back().next == stack.back().items.size()) {
            stack.pop_back();
            if (!stack.empty())
                ImGui::EndMenu();
            continue;
        }
        const MenuItem& item = stack.back().items[stack.back().next++];
        switch (item.kind) {
            case ItemKind::Action: {
                const bool enabled =
                    !in.availability.enabled || in.availability.enabled(item.action);
                if (menu_check(item.action, enabled, in.availability, *in.keymap, in.mac_style))
                    queue.push_back(item.action);
                break;
            }
            case ItemKind::Separator:
                ImGui::Separator();
                break;
            case ItemKind::Submenu: {
                const std::string title = submenu_title(item.submenu);
                const std::string label =
                    title + "###submenu" + std::to_string(static_cast<int>(item.submenu));
                const Submenu sub = begin_submenu(label, title, true);
                if (sub.open) {
                    min_width(TOP_MENU_MIN_WIDTH);
                    stack.push_back(
                        Level{item.items, 0, std::make_unique<access::Scope>(sub.node)});
                }
                break;
            }
            case ItemKind::OpenRecent:
                open_recent_menu(state);
                break;
            case ItemKind::RestoreLayout:
                restore_layout_menu(state);
                break;
            case ItemKind::Findings: {
                if (state.findings == nullptr || state.classes == nullptr) {
                    // A bar drawn without the App's filter (a test of its rows alone).
                    not_yet_menu("menu-findings-title", "findings");
                    break;
                }
                const std::string title = i18n::tr("menu-findings-title");
                const Submenu sub = begin_submenu(title + "###findings", title, true);
                if (sub.open) {
                    const access::Scope scope(sub.node);
                    min_width(SPECIAL_MENU_MIN_WIDTH);
                    if (findings_menu(*state.findings, *state.classes))
                        state.findings_changed = true;
                    ImGui::EndMenu();
                }
                break;
            }
            case ItemKind::Panels:
                panels_menu(state);
                break;
        }
    }
}

}  // namespace moriv::app::panels::menu_bar
