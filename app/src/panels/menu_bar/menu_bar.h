#pragma once
// The menu bar: the nine menus of input/menus.h along the top of the main window. A chosen row
// does not run its command: the bar appends it to the frame's queue, which the frame runs after
// the bar is drawn. Choices that are not commands (a recent file, a saved layout) come back in
// the bar's state.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/review/classes.h"

#include "editor.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "input/menus.h"
#include "panels/menu_bar/memory.h"

namespace moriv::app::panels::menu_bar {

// What the frame hands the bar each frame and reads back after it.
struct MenuBarState {
    // The recent files, newest first, and the two results: the file chosen, and the request to
    // empty the list.
    std::vector<std::filesystem::path> recent_files;
    std::optional<std::filesystem::path> chosen_recent;
    bool clear_recent = false;
    // The saved layouts by name, in their stored order, and the index of the one chosen.
    std::vector<std::string> saved_layouts;
    std::optional<std::size_t> chosen_layout;
    // The findings filter the Findings submenu edits in place, with the mistake classes it
    // names, and whether a row of it was chosen this frame. Without a filter the submenu says
    // it is not available yet.
    review::FindingsFilter* findings = nullptr;
    const review::MistakeClasses* classes = nullptr;
    bool findings_changed = false;
    // The editors the open areas show (every window's), and the panel chosen in the Panels
    // submenu, which the frame brings into view.
    std::vector<areas::Editor> shown_editors;
    std::optional<areas::Editor> chosen_panel;
    // Debug builds: the Debug submenu's reset row was chosen.
    bool reset_settings = false;
};

// Whether a command can run now, and its checked state (0 off, 1 on, 2 not a toggle).
struct Availability {
    std::function<bool(input::actions::Action)> enabled;
    std::function<std::uint8_t(input::actions::Action)> checked;
};

struct MenuBarInput {
    Availability availability;
    const input::keymap::Keymap* keymap = nullptr;
    // The platform's menus live in the system's menu bar (macOS): no access letters.
    bool mac_style = false;
    // The window draws its own menus.
    bool draw_menus = true;
    // Commands added past the catalogue (a test's own, app/input/commands.h), each drawn at
    // the end of the menu its row places it in.
    std::vector<std::pair<input::menus::Menu, input::actions::Action>> added_rows;
    // The Alt key is held this frame (the access letters are underlined).
    bool alt_held = false;
    // Drawn at the bar's right end, after the icon strip: the game's name and the engine's
    // state.
    std::function<void()> right_end;
};

// The icon strip in the middle of the bar: its squares' side and the gap between items, points.
inline constexpr float STRIP_SIDE = 22;
inline constexpr float STRIP_GAP = 2;

// The side of the strip's squares in pixels: STRIP_SIDE at the interface scale in force.
float strip_side();

// What the strip holds: while guess mode or a game against the engine hides the analysis
// (the Analysis mode is off), only "Back to analysis", which runs that mode; otherwise the five
// analysis commands as icons, in their order.
struct BarIconRow {
    bool back_to_analysis = false;
    std::vector<input::actions::Action> commands;
};

BarIconRow bar_icon_row(const Availability& availability);

// Draws the strip centred on the bar, never left of `free_from` (where the bar's free space
// begins). An icon is lit while its mode runs (Stop never), greyed while its command cannot
// run; its hint is the command's label with its key. A click queues the command. The width is
// worked out before anything is drawn, so the strip sits centred in the frame it changes.
void bar_icons(const MenuBarInput& in, float free_from, std::vector<input::actions::Action>& queue);

// What the bar reports for the next frame's keyboard handling.
struct BarReport {
    std::optional<input::menus::MenuTitle> open_menu;
    // A menu a screen reader clicked, or the one beside the open menu that Left or Right went
    // to: the caller opens it in the next frame.
    std::optional<input::menus::MenuTitle> asked_open;
};

// In a frame that draws no bar (Focus Mode): closes the bar's menus, shown or only asked open,
// which no frame would draw or close while the bar stays away, and which would meanwhile take
// every key as a menu's.
void close_undrawn_menus();

// Draws the bar for one frame: opens or closes a menu as the keyboard asked, appends chosen
// commands to `queue` in the order they were chosen and fills the results of `state`.
BarReport show(MenuBarState& state,
               const MenuBarInput& in,
               MenuRequests requests,
               std::vector<input::actions::Action>& queue);

// The menu's title from its title message.
std::string menu_title_text(input::menus::MenuTitle t);

// The menu's access key: the title message's ".access-key" text when it is exactly one
// character (a UTF-8 sequence); none otherwise.
std::optional<std::string> access_key(input::menus::MenuTitle t);

// The access key as a key of the keyboard (upper-cased and looked up by key name); none when
// there is no access key or no key of that name.
std::optional<input::keymap::Key> access_key_code(input::menus::MenuTitle t);

// The title split around its access letter for underlining: the text before it, the letter
// and the rest. None (plain title) when underlining is off, there is no access key, or the
// title has no character that equals the key in lower case.
struct TitleRuns {
    std::string before;
    std::string letter;
    std::string after;
    bool operator==(const TitleRuns&) const = default;
};

std::optional<TitleRuns> title_with_access_key(std::string_view title,
                                               const std::optional<std::string>& key,
                                               bool underline);

// How the system application menu names a command.
struct AppMenuLabel {
    enum class Kind : std::uint8_t { Label, NoMenuPath, NotInAppMenu };
    Kind kind = Kind::NotInAppMenu;
    std::string label;
};

AppMenuLabel app_menu_label(input::actions::Action a);

// The text of one recent row: the file name, or the whole path when it has none.
std::string recent_label(const std::filesystem::path& path);

}  // namespace moriv::app::panels::menu_bar
