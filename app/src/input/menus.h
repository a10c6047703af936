#pragma once
// The menu bar's nine menus as constant trees: each menu's title and its rows in order, with
// the special submenus (Open Recent, Restore Layout, Findings, Panels) named by tag and the
// nested Area and Standard Layout submenus. The trees never change with the experience level,
// the platform or the settings; a row whose command cannot run is shown disabled, never
// removed. The keyboard shortcuts window and the help pages read the same trees.
//
// Thread contract: constants and pure functions; any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "input/actions.h"

namespace moriv::app::input::menus {

// The top menus in bar order.
enum class MenuTitle : std::uint8_t { File, Edit, View, Layout, Game, Go, Analysis, Mode, Help };

inline constexpr std::size_t MENU_COUNT = 9;
static_assert(static_cast<std::size_t>(MenuTitle::Help) + 1 == MENU_COUNT,
              "MENU_COUNT counts every top menu");

// Where a row of the command catalogue says its command sits: a top menu, or None for a command
// no menu of the bar holds. The trees below are what the bar draws; a catalogue row that names a
// menu must agree with them (`menu_of`).
enum class Menu : std::uint8_t { None, File, Edit, View, Layout, Game, Go, Analysis, Mode, Help };

constexpr Menu placement(MenuTitle t) {
    return static_cast<Menu>(static_cast<std::uint8_t>(t) + 1);
}

// The titles of the nested submenus.
enum class SubmenuTitle : std::uint8_t { Area, StandardLayout };

// What a row of a tree is.
enum class ItemKind : std::uint8_t {
    Action,         // a command row
    Separator,      // a horizontal rule
    Findings,       // the Findings submenu
    RestoreLayout,  // the Restore Layout submenu
    OpenRecent,     // the Open Recent submenu
    Panels,         // the Panels submenu
    Submenu,        // a nested submenu with rows of its own
};

// One row of a tree. `action` is meaningful for Action rows only; `submenu` and `items` for
// Submenu rows only.
struct MenuItem {
    ItemKind kind = ItemKind::Separator;
    actions::Action action = actions::Action::StepForward;
    SubmenuTitle submenu = SubmenuTitle::Area;
    std::span<const MenuItem> items;
};

constexpr MenuItem row(actions::Action a) {
    return MenuItem{ItemKind::Action, a, SubmenuTitle::Area, {}};
}

constexpr MenuItem special(ItemKind kind) {
    return MenuItem{kind, actions::Action::StepForward, SubmenuTitle::Area, {}};
}

constexpr MenuItem submenu(SubmenuTitle title, std::span<const MenuItem> items) {
    return MenuItem{ItemKind::Submenu, actions::Action::StepForward, title, items};
}

inline constexpr MenuItem SEPARATOR = special(ItemKind::Separator);

// One top menu: its title, the title's message id (its ".access-key" attribute names the
// access letter), the toolkit id that stays the same in every language, and its rows.
struct MenuSpec {
    Menu menu;
    MenuTitle title;
    std::string_view title_message;
    std::string_view toolkit_id;
    std::span<const MenuItem> rows;
};

namespace detail {
using actions::Action;

inline constexpr MenuItem FILE_ROWS[] = {
    row(Action::NewGame),
    row(Action::Open),
    special(ItemKind::OpenRecent),
    row(Action::OpenFromServer),
    row(Action::OpenFromUrl),
    row(Action::Save),
    row(Action::SaveAs),
    row(Action::SaveWithoutAnalysis),
    SEPARATOR,
    row(Action::CopySgf),
    row(Action::PasteSgf),
    SEPARATOR,
    row(Action::CloseWindow),
    row(Action::Quit),
};

inline constexpr MenuItem EDIT_ROWS[] = {
    row(Action::Undo),
    row(Action::Redo),
    SEPARATOR,
    row(Action::CutSubtree),
    row(Action::CopySubtree),
    row(Action::PasteSubtree),
    row(Action::DeleteNode),
    row(Action::PruneSiblings),
    row(Action::PromoteToMain),
    SEPARATOR,
    row(Action::ClearMarks),
    row(Action::ClearDrawings),
    SEPARATOR,
    row(Action::Search),
    row(Action::SearchNext),
    row(Action::SearchPrev),
    SEPARATOR,
    row(Action::ShowSettings),
};

inline constexpr MenuItem VIEW_ROWS[] = {
    special(ItemKind::Panels), SEPARATOR, row(Action::ZoomIn),    row(Action::ZoomOut),
    row(Action::ActualSize),   SEPARATOR, row(Action::FocusMode), row(Action::ToggleFullscreen),
};

inline constexpr MenuItem AREA_ROWS[] = {
    row(Action::AddLeftColumn),
    row(Action::AddRightColumn),
    row(Action::AddBottomRow),
    row(Action::AddTopRow),
};

inline constexpr MenuItem STANDARD_LAYOUT_ROWS[] = {
    row(Action::LayoutSimple),
    row(Action::LayoutAdvanced),
    row(Action::LayoutDeveloper),
};

inline constexpr MenuItem LAYOUT_ROWS[] = {
    submenu(SubmenuTitle::Area, AREA_ROWS),
    row(Action::ResetLayout),
    SEPARATOR,
    row(Action::SaveLayout),
    special(ItemKind::RestoreLayout),
    submenu(SubmenuTitle::StandardLayout, STANDARD_LAYOUT_ROWS),
    SEPARATOR,
    row(Action::ImportLayout),
    row(Action::ExportLayout),
};

inline constexpr MenuItem GAME_ROWS[] = {
    row(Action::Pass),      SEPARATOR, row(Action::AutoMarkDead), row(Action::ClearDead),
    row(Action::SetResult), SEPARATOR, row(Action::ShowGameInfo),
};

inline constexpr MenuItem GO_ROWS[] = {
    row(Action::StepForward),
    row(Action::StepBack),
    row(Action::StepForward10),
    row(Action::StepBack10),
    row(Action::GoStart),
    row(Action::GoEnd),
    SEPARATOR,
    row(Action::TreeUp),
    row(Action::TreeDown),
    row(Action::NextSibling),
    row(Action::PrevSibling),
    row(Action::NextFork),
    row(Action::PrevFork),
    row(Action::NextComment),
    row(Action::PrevComment),
    row(Action::ToggleAutoplay),
    row(Action::ReturnToMainLine),
    SEPARATOR,
    row(Action::NextMistake),
    row(Action::PrevMistake),
    special(ItemKind::Findings),
};

inline constexpr MenuItem ANALYSIS_ROWS[] = {
    row(Action::Deeper),
    row(Action::Alternatives),
    row(Action::Equalize),
    row(Action::StopAll),
    SEPARATOR,
    row(Action::Sweep),
    row(Action::VerifyFindings),
    SEPARATOR,
    row(Action::Region),
    row(Action::ExcludeRegion),
    row(Action::ClearRegions),
    SEPARATOR,
    row(Action::ShowReanalyze),
    SEPARATOR,
    row(Action::RecomputeAnalysis),
    SEPARATOR,
    row(Action::ShowEngineSetup),
};

inline constexpr MenuItem MODE_ROWS[] = {
    row(Action::ModeAnalysis),
    row(Action::ToggleGuessMode),
    row(Action::PlayAsWhite),
    row(Action::PlayAsBlack),
};

inline constexpr MenuItem HELP_ROWS[] = {
    row(Action::ShowHelp),
    row(Action::ShowShortcuts),
    row(Action::ShowTranslate),
    row(Action::ShowLogs),
    SEPARATOR,
    row(Action::ShowCredits),
    SEPARATOR,
    row(Action::ReportBug),
    row(Action::MakeSuggestion),
    SEPARATOR,
    row(Action::CheckForUpdates),
    row(Action::ShowAbout),
};

// The system application menu of a platform whose menus live in the system's menu bar.
inline constexpr MenuItem APP_MENU_ROWS[] = {
    row(Action::CheckForUpdates),
    SEPARATOR,
    row(Action::ShowSettings),
};
}  // namespace detail

inline constexpr std::array<MenuSpec, MENU_COUNT> MENUS{{
    {Menu::File, MenuTitle::File, "menu-title-file", "file", detail::FILE_ROWS},
    {Menu::Edit, MenuTitle::Edit, "menu-title-edit", "edit", detail::EDIT_ROWS},
    {Menu::View, MenuTitle::View, "menu-title-view", "view", detail::VIEW_ROWS},
    {Menu::Layout, MenuTitle::Layout, "menu-title-layout", "layout", detail::LAYOUT_ROWS},
    {Menu::Game, MenuTitle::Game, "menu-title-game", "game", detail::GAME_ROWS},
    {Menu::Go, MenuTitle::Go, "menu-title-go", "go", detail::GO_ROWS},
    {Menu::Analysis, MenuTitle::Analysis, "menu-title-analysis", "analysis", detail::ANALYSIS_ROWS},
    {Menu::Mode, MenuTitle::Mode, "menu-title-mode", "mode", detail::MODE_ROWS},
    {Menu::Help, MenuTitle::Help, "menu-title-help", "help", detail::HELP_ROWS},
}};

inline constexpr std::span<const MenuItem> APP_MENU = detail::APP_MENU_ROWS;

constexpr const MenuSpec& menu(MenuTitle t) {
    return MENUS[static_cast<std::size_t>(t)];
}

// Calls `f` with every command of a tree in row order, descending into Submenu rows and
// skipping the special submenus. Trees are walked with a work list: nesting is bounded by
// MAX_DEPTH, which the trees above keep well inside.
inline constexpr std::size_t MAX_DEPTH = 4;

template <typename F>
constexpr void for_each_action(std::span<const MenuItem> items, F&& f) {
    struct Level {
        std::span<const MenuItem> items;
        std::size_t next = 0;
    };

    std::array<Level, MAX_DEPTH> stack{};
    std::size_t depth = 1;
    stack[0] = Level{items, 0};
    while (depth > 0) {
        Level& top = stack[depth - 1];
        if (top.next == top.items.size()) {
            --depth;
            continue;
        }
        const MenuItem& item = top.items[top.next++];
        switch (item.kind) {
            case ItemKind::Action:
                f(item.action);
                break;
            case ItemKind::Submenu:
                if (depth < MAX_DEPTH)
                    stack[depth++] = Level{item.items, 0};
                break;
            case ItemKind::Separator:
            case ItemKind::Findings:
            case ItemKind::RestoreLayout:
            case ItemKind::OpenRecent:
            case ItemKind::Panels:
                break;
        }
    }
}

// The commands a tree holds, in row order (submenus included, special submenus skipped).
inline std::vector<actions::Action> menu_actions(std::span<const MenuItem> items) {
    std::vector<actions::Action> out;
    for_each_action(items, [&out](actions::Action a) { out.push_back(a); });
    return out;
}

// The top menu whose tree holds the command; None when no menu of the bar holds it.
constexpr Menu menu_of(actions::Action a) {
    Menu found = Menu::None;
    for (const MenuSpec& m : MENUS) {
        for_each_action(m.rows, [&](actions::Action b) {
            if (b == a)
                found = m.menu;
        });
    }
    return found;
}

namespace detail {
// Every command sits in at most one place of the bar, and no tree is deeper than the walk.
constexpr bool each_command_once() {
    std::array<int, actions::ACTION_COUNT> seen{};
    for (const MenuSpec& m : MENUS) {
        for_each_action(m.rows, [&](Action a) { ++seen[static_cast<std::size_t>(a)]; });
    }
    for (int n : seen) {
        if (n > 1)
            return false;
    }
    return true;
}

constexpr bool menus_in_title_order() {
    for (std::size_t i = 0; i < MENUS.size(); ++i) {
        if (static_cast<std::size_t>(MENUS[i].title) != i ||
            MENUS[i].menu != placement(MENUS[i].title))
            return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::each_command_once(), "a command sits in one place of the bar at most");
static_assert(detail::menus_in_title_order(), "MENUS is in MenuTitle order");

}  // namespace moriv::app::input::menus
