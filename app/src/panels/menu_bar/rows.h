#pragma once
// The rows inside the application's menus: the command row with its label, first key and
// icon slot (a check box for a toggle), the check, radio and heading rows, and the trees of
// input/menus.h drawn row by row with their special submenus. Every menu uses the menu look:
// the row under the pointer in the accent colour with white text.
//
// Thread contract: UI thread only, inside an open menu of the toolkit.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "panels/menu_bar/menu_bar.h"
#include "ui/access.h"

namespace moriv::app::panels::menu_bar {

inline constexpr float TOP_MENU_MIN_WIDTH = 230;
inline constexpr float SPECIAL_MENU_MIN_WIDTH = 170;
// The icon slot at a menu row's left, points.
inline constexpr float SLOT_SIZE = 14;

// SLOT_SIZE in pixels at the interface scale in force.
float slot_size();

// Sets the menu look for the menus drawn until the matching `pop_menu_look`.
void push_menu_look(ImU32 accent);
void pop_menu_look();

// Keeps the open menu at least this wide (call first inside it).
void min_width(float width);

// A command row; true when clicked this frame (pointer, or Enter on the focused row).
bool menu_check(input::actions::Action a,
                bool enabled,
                const Availability& availability,
                const input::keymap::Keymap& km,
                bool mac_style);

// A check row for a state that is not a command; true when chosen.
bool menu_check_row(std::string_view label, bool checked);
// A radio row; true when chosen.
bool menu_radio(std::string_view label, bool selected);
// A row with an icon of the icon set (255: none) and a tooltip; true when chosen.
bool menu_icon(std::uint8_t icon, std::string_view label, std::string_view tooltip);

// Opens a submenu row aligned with the command rows' labels, and adds its node (with the row's
// rectangle, taken before the submenu's own window begins) to the accessibility record. When
// `open`, the caller draws the rows and ends the menu (ImGui::EndMenu).
struct Submenu {
    bool open = false;
    access::NodeId node = 0;
};

Submenu begin_submenu(const std::string& label, std::string_view name, bool enabled);

// A quiet heading, not clickable.
void menu_heading(std::string_view text);

// Paints a check box centred in the slot.
void check_box(ImDrawList& painter,
               ImVec2 slot_min,
               ImVec2 slot_max,
               bool checked,
               float opacity,
               ImU32 accent);

// The nested submenu's title text.
std::string submenu_title(input::menus::SubmenuTitle t);

// Draws a tree: one row per item, in order. Chosen commands go to `queue`; the other choices
// to `state`. Nested submenus are walked with a work list.
void menu_items(std::span<const input::menus::MenuItem> items,
                const MenuBarInput& in,
                MenuBarState& state,
                std::vector<input::actions::Action>& queue);

// The Findings submenu's rows over the filter: the player, the kind, then one row per mistake
// class from the last class to the first. True when a row was chosen this frame.
bool findings_menu(review::FindingsFilter& filter, const review::MistakeClasses& classes);

// The text of a filter's kind on a button: "Losses", "Highlights", "All" or the class's name.
std::string findings_kind_label(const review::FindingsFilter& filter,
                                const review::MistakeClasses& classes);

// The Panels row with its submenu: one check row per editor (but Coach and Blank), checked
// while an open area shows it; the chosen one goes to `state.chosen_panel`.
void panels_menu(MenuBarState& state);

// The Open Recent row with its submenu.
void open_recent_menu(MenuBarState& state);
// The Restore Layout row with its submenu (disabled while there is no saved layout).
void restore_layout_menu(MenuBarState& state);

}  // namespace moriv::app::panels::menu_bar
