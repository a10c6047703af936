#pragma once
// The area's own part of every area's right-click menu: on a board the layer switches and the
// Orientation submenu, then for every area the Panel submenu (what the area shows), the Theme
// submenu (its background; on a board also the board and stone themes and the margin), the
// Area submenu (split, maximise, duplicate, fix, close) and Help on This Panel. Rows that
// cannot act now are greyed, never hidden, so the menu keeps one shape.
//
// The menu changes nothing itself: every choice goes into the area's `AreaChanges`, which the
// caller applies after the menu is drawn (a chosen editor there is one step of the layout
// history). `context_menu` is the whole right-click menu of an area whose panel has no menu
// of its own: a chart's and a graph's own rows first, then the area's.
//
// Thread contract: UI thread only; the drawing functions run inside an open popup.
#include <cstdint>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/drawing.h"

#include "app/area_changes.h"
#include "board/view.h"
#include "board_style.h"
#include "editor.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "panels/menu_bar/menu_bar.h"
#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::areas {
class Area;
}

namespace moriv::app::area_menu {

// What the rows read besides the area: whether each command can run now, the key bindings
// shown beside the commands, and the display settings (themes and the shared panel
// background).
struct MenuContext {
    panels::menu_bar::Availability availability;
    const input::keymap::Keymap* keymap = nullptr;
    const settings::DisplaySection* display = nullptr;
    // The boards' style in force, from which the theme rows' pictures are painted.
    const board::BoardStyle* style = nullptr;
    bool mac_style = false;
};

// The context of the application as it stands: the commands' availability as the menu bar
// sees it (the right click has made the area the focused one).
MenuContext context_of(const App& app);

// The commands of the Area submenu in their order; none stands for a separator.
std::vector<std::optional<input::actions::Action>> area_rows(areas::Editor editor);

// The area's own rows, drawn inside the open menu.
void board_area_menu(const areas::Area& area,
                     const MenuContext& ctx,
                     area_bodies::AreaChanges& out);

// One radio row of the Panel submenu: selected when the area shows that editor; hovered it
// asks for the editor's preview, clicked it chooses the editor (the menu closes).
bool radio_value(areas::Editor editor,
                 std::string_view label,
                 const areas::Area& area,
                 area_bodies::AreaChanges& out);

// The Panel submenu's rows.
void panel_items(const areas::Area& area, area_bodies::AreaChanges& out);

// The Area submenu's rows; a chosen command is appended to `pending`.
void area_items(const areas::Area& area,
                const MenuContext& ctx,
                std::vector<input::actions::Action>& pending);

// The Background submenu's rows over the area's own background (none: the panel default).
void background_menu(const std::optional<settings::Background>& own,
                     const MenuContext& ctx,
                     area_bodies::AreaChanges& out);

// A Darodavuz area's own rows in its right-click menu: the map's options under its
// arrangement; its Reset View row resets the area's view on its next frame.
void foresight_rows(App& app, ImGuiID id, areas::ForceView& view, areas::GraphLayout layout);

// The body of the Background list's Custom… submenu: the picker starts from the background's
// colour text (its red, green and blue; an alpha part is ignored) or, when it has none or the
// text does not read, from `fallback`. A change writes the colour as "#rrggbb", puts the
// background's picture away and sets `changed`; no change leaves all three alone.
void custom_color_picker(settings::Background& background, game::Rgb fallback, bool& changed);

// The whole right-click menu of an area that is neither a board nor a tree (those draw their
// own rows first and then `board_area_menu`): opened by a right click released over the
// body's region, drawn while open. `id` is the area's toolkit identifier, from which the
// graph's view reset is asked.
void context_menu(App& app,
                  ImGuiID id,
                  ImVec2 min,
                  ImVec2 max,
                  const areas::Area& area,
                  area_bodies::AreaChanges& out);

// The text-editing rows for the text box a right click was on, at the top of its area's menu,
// and a separator under them: a chosen edit comes back to the box as its key press on a later
// frame, a chosen Undo is appended to `commands`; either closes the menu.
void text_rows(ImGuiID box, const MenuContext& ctx, std::vector<input::actions::Action>& commands);

}  // namespace moriv::app::area_menu
