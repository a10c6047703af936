#pragma once
// The help text helpers: how every page of the book names a command, a key, a menu row and a
// setting inside its sentences, so that the reader sees the key they actually have and finds
// the command where the window shows it.
//
// Markup. A help text marks its spans with four private-use characters: U+E000 … U+E001 hold a
// key chord ("Ctrl+S"), U+E002 … U+E003 a label (a command's label, a menu or setting path, a
// control's or panel's name). A span holds plain text, spans do not nest, and the levels of a
// path are joined by " › " inside one label span. The renderer draws chords as key caps and
// labels in the strong style; the search keeps what the spans enclose. No message of the
// catalogue holds these characters: a page makes its spans here and passes them as message
// arguments, or as the term of a Terms row.
//
// Which helper a page calls:
//   `shortcut_or_menu_path`  the reader's key for a command (most `$key` arguments): the chord
//                            of the command's first binding in the keymap's order, else its
//                            menu path, else its label;
//   `has_key`                whether that key is a chord (a `$has_key` select: "yes"/"no");
//   `menu_path`              where the menu bar holds the command, whatever the keys are:
//                            "File › Save" (top menu and label only, never a submenu's name);
//   `command_label`          the command's label alone;
//   `menu_of_command`        the top menu's title and the label as two plain texts, for a page
//                            that builds its own breadcrumb (the menu bar's own menus only: the
//                            macOS application menu is never consulted);
//   `setting_path`           "Settings › General › Experience" from two looked-up labels;
//   `chord_span`, `label_span`  a fixed key ("Shift", "Esc") or a looked-up name wrapped.
// The list builders fill the Terms rows and chord lists other chapters' pages share: the board
// shelf's five transforms (its flip items), the experience levels and the interface themes.
//
// The menus walked are the menu bar's own trees (input/menus.h); the labels are the commands'
// catalogue labels (actions::texts). Every helper returns a new text and never fails: a
// missing message reads as its id between square brackets, inside the span as anywhere.
//
// Thread contract: UI thread only, while a page or the search index is built (the catalogue
// lookups take its read lock one message at a time); nothing is kept between calls.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "help/book.h"
#include "input/actions.h"
#include "input/menus.h"
#include "panels/tool_shelf/shelf.h"
#include "settings/values.h"

namespace moriv::app::help::pages {

// The key context the help window hands every page builder: the keymap in force (its bindings
// in order) and whether chords take the macOS form ("Cmd+S", modifiers in the Apple order).
using HelpKeys = PageContext;

inline constexpr std::string_view CHORD_OPEN = "\uE000";
inline constexpr std::string_view CHORD_CLOSE = "\uE001";
inline constexpr std::string_view LABEL_OPEN = "\uE002";
inline constexpr std::string_view LABEL_CLOSE = "\uE003";
// Between the levels of a menu or setting path: a space, U+203A and a space.
inline constexpr std::string_view PATH_SEPARATOR = " \u203a ";

// U+E000, the text, U+E001: a key cap.
std::string chord_span(std::string_view chord);
// U+E002, the text, U+E003: a name in the strong style.
std::string label_span(std::string_view text);

// The chord text of the command's first binding in the keymap's order (later bindings of the
// same command are never looked at), written by keymap::format_shortcut in the form the
// context's flag selects; none when no binding names the command or its chord writes as
// nothing.
std::optional<std::string> first_chord(const HelpKeys& keys, input::actions::Action a);

// Whether `first_chord` gives a chord: what `shortcut_or_menu_path` will show is a key cap.
bool has_key(const HelpKeys& keys, input::actions::Action a);

// The chord span of `first_chord`, else `menu_path`.
std::string shortcut_or_menu_path(const HelpKeys& keys, input::actions::Action a);

// One label span: the top menu's title, " › " and the command's label; else `command_label`
// for a command in no menu.
std::string menu_path(input::actions::Action a);

// One label span holding the command's label (its catalogue label, without the description).
std::string command_label(input::actions::Action a);

// The top menu that holds a command, as plain texts.
struct MenuPlace {
    std::string title;  // the menu's title as the bar shows it ("Navigate" for the Go menu)
    std::string label;  // the command's label
    bool operator==(const MenuPlace&) const = default;
};

// The first menu of the bar, File to Help, whose tree holds the command; none when no menu
// does.
std::optional<MenuPlace> menu_of_command(input::actions::Action a);

// Whether a row is that command, or a nested submenu whose tree holds it (depth first, without
// recursion). Separators and the special submenus (Open Recent, Restore Layout, Findings,
// Panels), filled at run time, never hold a command here.
bool menu_contains(const input::menus::MenuItem& item, input::actions::Action a);

// A Terms row about a command: term = its plain label, text as given, no swatch, icon = the
// command's own (255 when it has none).
HelpTerm command_term(input::actions::Action a, std::string text);

// One label span of three levels: the Settings window's title, the tab's label and the row's
// label, both already looked up by the caller ("settings-tab-general",
// "settings-general-experience").
std::string setting_path(std::string tab, std::string setting);

// One element per shelf entry, in order: the entry's key text as a chord span ("H"); an entry
// without a key text (a tool or command button) gives the empty text. The key bindings play no
// part: these keys belong to the shelf. Called with tool_shelf::flip_items().
std::vector<std::string> shelf_key_chords(std::span<const tool_shelf::ShelfItem> items);

// One Terms row per shelf entry, in order: term = the entry's label, text = its tooltip, no
// swatch, icon = the entry's own (a command button: the command's label and description).
std::vector<HelpTerm> shelf_terms(std::span<const tool_shelf::ShelfItem> items);

// One Terms row per level, in order: term = the level's name, text = its description, no
// swatch, no icon.
std::vector<HelpTerm> experience_terms(std::span<const ::moriv::app::settings::Experience> levels);

// One Terms row per interface theme index (0 Blender Dark, 1 Midnight, 2 Light, 3 High
// Contrast; any other reads as 0): term = the Settings window's theme name, text = the help's
// line on it, no swatch, no icon.
std::vector<HelpTerm> interface_theme_terms(std::span<const std::uint8_t> themes);

}  // namespace moriv::app::help::pages
