/*
 * Builds the table of chords and actions for a key preset, lays the user's own keys over it, and
 * reads and writes chords as text. Preset rows are parsed once, completed with the standard rows
 * and kept; keymap_for then works on a copy. The editing functions at the end change the
 * CustomKeys map and leave the Keymap as it was, so a new one has to be built with keymap_for
 * before the next edit, or that edit starts from the old keys. Keys are indices into one name
 * table, which parsing, writing and display all go through.
 */
#include "input/keymap.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>

#include "moriv/base/text.h"
#include "moriv/base/white_space.h"

#include "i18n/i18n.h"
#include "input/preset_labels.h"

namespace moriv::app::input::keymap {
namespace {

using actions::Action;

// A name's position here is its Key value: "Down" is 0, "0" is 36, "A" is 46 and "F1" is 72.
// Inserting or moving a name renumbers those behind it. The spelling is also what
// serialize_shortcut writes, so a renamed key needs its former spelling in other_names for texts
// already written to be read.
std::vector<std::string> make_key_names() {
    std::vector<std::string> names = {"Down",
                                      "Left",
                                      "Right",
                                      "Up",
                                      "Escape",
                                      "Tab",
                                      "Backspace",
                                      "Enter",
                                      "Space",
                                      "Insert",
                                      "Delete",
                                      "Home",
                                      "End",
                                      "PageUp",
                                      "PageDown",
                                      "Copy",
                                      "Cut",
                                      "Paste",
                                      "Colon",
                                      "Comma",
                                      "Backslash",
                                      "Slash",
                                      "Pipe",
                                      "Questionmark",
                                      "Exclamationmark",
                                      "OpenBracket",
                                      "CloseBracket",
                                      "OpenCurlyBracket",
                                      "CloseCurlyBracket",
                                      "Backtick",
                                      "Minus",
                                      "Period",
                                      "Plus",
                                      "Equals",
                                      "Semicolon",
                                      "Quote"};
    for (char c = '0'; c <= '9'; ++c)
        names.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c)
        names.emplace_back(1, c);
    for (int f = 1; f <= 35; ++f)
        names.push_back("F" + std::to_string(f));
    for (const char* n : {"BrowserBack",
                          "BrowserForward",
                          "BrowserRefresh",
                          "BrowserSearch",
                          "BrowserHome",
                          "BrowserFavorites",
                          "BrowserStop",
                          "MediaPlayPause",
                          "MediaTrackNext",
                          "MediaTrackPrevious",
                          "MediaStop",
                          "AudioVolumeMute",
                          "AudioVolumeDown",
                          "AudioVolumeUp",
                          "LaunchMail",
                          "LaunchApp1",
                          "LaunchApp2",
                          "ShiftLeft",
                          "ShiftRight",
                          "ControlLeft",
                          "ControlRight",
                          "AltLeft",
                          "AltRight",
                          "SuperLeft",
                          "SuperRight",
                          "IntlBackslash",
                          "CapsLock",
                          "NumLock",
                          "ScrollLock",
                          "PrintScreen",
                          "Pause",
                          "Menu",
                          "Fn",
                          "Eject",
                          "Help",
                          "Power",
                          "Sleep",
                          "Clear"}) {
        names.emplace_back(n);
    }
    return names;
}

// Built on the first call and not changed after, which is why key_name can hand out views into it.
const std::vector<std::string>& key_names() {
    static const std::vector<std::string> names = make_key_names();  // constant table
    return names;
}

// Names read but never written.
const std::map<std::string, std::string, std::less<>>& other_names() {
    // Each value must be a name from make_key_names, since key_from_name looks it up again.
    // std::less<> lets find take a string_view without building a string first.
    static const std::map<std::string, std::string, std::less<>> names = [] {
        std::map<std::string, std::string, std::less<>> m = {{"ArrowDown", "Down"},
                                                             {"ArrowLeft", "Left"},
                                                             {"ArrowRight", "Right"},
                                                             {"ArrowUp", "Up"},
                                                             {"\u23F7", "Down"},
                                                             {"\u23F4", "Left"},
                                                             {"\u23F5", "Right"},
                                                             {"\u23F6", "Up"},
                                                             {"Esc", "Escape"},
                                                             {"Return", "Enter"},
                                                             {"NumpadEnter", "Enter"},
                                                             {":", "Colon"},
                                                             {",", "Comma"},
                                                             {"NumpadComma", "Comma"},
                                                             {"/", "Slash"},
                                                             {"NumpadDivide", "Slash"},
                                                             {"|", "Pipe"},
                                                             {"?", "Questionmark"},
                                                             {"!", "Exclamationmark"},
                                                             {"'", "Quote"},
                                                             {"\\", "Backslash"},
                                                             {";", "Semicolon"},
                                                             {"[", "OpenBracket"},
                                                             {"BracketLeft", "OpenBracket"},
                                                             {"]", "CloseBracket"},
                                                             {"BracketRight", "CloseBracket"},
                                                             {"{", "OpenCurlyBracket"},
                                                             {"}", "CloseCurlyBracket"},
                                                             {"`", "Backtick"},
                                                             {"Backquote", "Backtick"},
                                                             {"Grave", "Backtick"},
                                                             {"-", "Minus"},
                                                             {"\u2212", "Minus"},
                                                             {"NumpadSubtract", "Minus"},
                                                             {".", "Period"},
                                                             {"NumpadDecimal", "Period"},
                                                             {"+", "Plus"},
                                                             {"NumpadAdd", "Plus"},
                                                             {"=", "Equals"},
                                                             {"Equal", "Equals"},
                                                             {"NumpadEqual", "Equals"},
                                                             {"MetaLeft", "SuperLeft"},
                                                             {"OSLeft", "SuperLeft"},
                                                             {"MetaRight", "SuperRight"},
                                                             {"OSRight", "SuperRight"},
                                                             {"Apps", "Menu"},
                                                             {"ContextMenu", "Menu"},
                                                             {"Globe", "Fn"},
                                                             {"FnLock", "Fn"},
                                                             {"Standby", "Sleep"}};
        // "Digit7" and "Numpad7" both read as "7", so a binding does not tell the number pad from
        // the digit row.
        for (char c = '0'; c <= '9'; ++c) {
            m.emplace(std::string("Digit") + c, std::string(1, c));
            m.emplace(std::string("Numpad") + c, std::string(1, c));
        }
        // Lower case is accepted for single letters only: "z" reads as "Z", while "escape" matches
        // nothing.
        for (char c = 'A'; c <= 'Z'; ++c) {
            m.emplace(std::string(1, static_cast<char>(c - 'A' + 'a')), std::string(1, c));
            m.emplace(std::string("Key") + c, std::string(1, c));
        }
        return m;
    }();
    return names;
}

// ---- preset tables -------------------------------------------------------------------

// Standard rows.
inline constexpr std::string_view STANDARD_ROWS =
    "Right step_forward;Left step_back;Shift+Right step_forward_10;Shift+Left "
    "step_back_10;PageDown step_forward_10;PageUp step_back_10;Ctrl+Right go_end;Ctrl+Left "
    "go_start;Home go_start;End go_end;Down tree_down;Up tree_up;Ctrl+Up prev_fork;Ctrl+Down "
    "next_fork;Ctrl+Shift+Up prev_comment;Ctrl+Shift+Down next_comment;Alt+G exclude_region;Alt+R "
    "rotate_view;Alt+X flip_view;Alt+0 reset_view;Cmd+Shift+M maximize_area;Cmd+Shift+F "
    "focus_mode;Escape stop_all;Cmd+Z undo;Cmd+Shift+Z redo;Cmd+Y redo;Shift+Backspace "
    "clear_marks;Cmd+Shift+Backspace clear_drawings;Cmd+Delete delete_node;Cmd+Backspace "
    "delete_node;Cmd+Alt+Delete prune_siblings;Cmd+Alt+Shift+Left promote_to_main;Cmd+Shift+D "
    "clear_dead;Cmd+Shift+E set_result;Cmd+N new_game;Cmd+O open;Cmd+S save;Cmd+Shift+S "
    "save_as;Cmd+X cut_subtree;Cmd+C copy_subtree;Cmd+V paste_subtree;Cmd+Shift+C "
    "copy_sgf;Cmd+Shift+V paste_sgf;Cmd+Shift+R show_reanalyze;Cmd+Comma show_settings;F1 "
    "show_help;Shift+F1 show_shortcuts;Cmd+F search;Cmd+Alt+F search;Cmd+G search_next;Cmd+Shift+G "
    "search_prev;Cmd+I show_game_info;Cmd+Q quit;Cmd+W close_window;F11 "
    "toggle_fullscreen;Cmd+Equals zoom_in;Cmd+Plus zoom_in;Cmd+Minus zoom_out;Cmd+0 actual_size";

// One preset as text, parsed by build_table. Rows are cut at ";" and released chords at ",", so
// keys in these strings have to be written by name, such as Comma or Semicolon.
struct PresetSource {
    // Matched exactly by preset_from_name. Changing an id makes a stored choice fall back to the
    // default in keymap_for_stored, and also changes the message id that preset_description_id
    // builds.
    std::string_view id;
    std::string_view name;      // shown as is in every language
    std::string_view own_rows;  // "Chord command;Chord command;..."
    // Chords that must not be filled from the standard rows. A chord listed here and also present
    // in own_rows stays bound, because build_table tests only the standard rows against this list.
    std::string_view released;  // "Chord,Chord,..."
};

// A preset's position is its KeyPreset value, used as an index here and in tables(), so the order
// has to follow the enum. "Cmd" and "Ctrl" are one modifier to same_chord, yet they are not
// interchangeable in these rows: build_table has a separate rule for command chords, and
// format_shortcut shows the two apart when `apple` is set.
constexpr PresetSource PRESETS[] = {
    // KaTrain
    {"katrain", "KaTrain",
     "Right step_forward;Left step_back;X step_forward;Z step_back;Shift+Right "
     "step_forward_10;Shift+Left step_back_10;PageDown step_forward_10;PageUp "
     "step_back_10;Ctrl+Right go_end;Ctrl+Left go_start;Home go_start;End go_end;Down tree_down;Up "
     "tree_up;CloseBracket next_sibling;OpenBracket prev_sibling;Ctrl+Up prev_fork;Ctrl+Down "
     "next_fork;B prev_fork;Shift+B return_to_main_line;P pass;N next_mistake;Shift+N "
     "prev_mistake;V verify_findings;Q toggle_variation_letters;W toggle_eval_dots;E "
     "toggle_candidates;R toggle_policy;T toggle_ownership;Y toggle_death_marks;M "
     "toggle_move_numbers;K toggle_coordinates;A deeper;S equalize;D sweep;F alternatives;G "
     "region;Shift+G clear_regions;Space deeper;Escape stop_all;Cmd+Delete delete_node;Cmd+N "
     "new_game;Cmd+S save;F2 show_reanalyze;F8 show_settings",
     ""},
    // Sabaki
    {"sabaki", "Sabaki",
     "Down step_forward;Up step_back;Home go_start;End go_end;Right next_sibling;Left "
     "prev_sibling;Cmd+Up prev_fork;Cmd+Down next_fork;Cmd+Shift+Up prev_comment;Cmd+Shift+Down "
     "next_comment;Cmd+Left return_to_main_line;F2 next_mistake;Shift+F2 prev_mistake;Cmd+P "
     "pass;Cmd+H toggle_candidates;Cmd+Shift+C toggle_coordinates;Cmd+Shift+E "
     "toggle_death_marks;F4 deeper;Cmd+Z undo;Cmd+Shift+Z redo;Cmd+Y redo;Cmd+Backspace "
     "delete_node;Cmd+Delete delete_node;Cmd+Shift+Backspace prune_siblings;Cmd+Alt+Shift+Left "
     "promote_to_main;Cmd+Alt+Shift+X cut_subtree;Cmd+Alt+Shift+C copy_subtree;Cmd+Alt+Shift+V "
     "paste_subtree;Cmd+N new_game;Cmd+O open;Cmd+S save;Cmd+Shift+S save_as;Cmd+I "
     "show_game_info;Cmd+Comma show_settings;Cmd+F search;F3 search_next;Shift+F3 "
     "search_prev;Cmd+Q quit;F11 toggle_fullscreen;Cmd+Shift+F toggle_fullscreen;Cmd+Equals "
     "zoom_in;Cmd+Plus zoom_in;Cmd+Minus zoom_out;Cmd+0 actual_size;Cmd+Alt+Right "
     "rotate_view;Cmd+Alt+Down flip_view;Cmd+Alt+0 reset_view;Cmd+Shift+R tool_score;Cmd+1 "
     "tool_setup_black;Cmd+2 tool_cross;Cmd+3 tool_triangle;Cmd+4 tool_square;Cmd+5 "
     "tool_circle;Cmd+6 tool_line;Cmd+7 tool_arrow;Cmd+8 tool_label;Cmd+9 tool_label",
     "Shift+Left,Shift+Right,Cmd+Shift+Left,Cmd+Shift+Right,Cmd+G,Cmd+B,Cmd+E,Cmd+L,Cmd+Shift+P,"
     "Cmd+Shift+CloseBracket,Cmd+Shift+OpenBracket,Cmd+PageUp,Cmd+PageDown,F5,F10,Cmd+Shift+B,Cmd+"
     "Shift+H,Cmd+Shift+V,Cmd+T,Cmd+Shift+T,Cmd+Shift+G,Cmd+Shift+N,Cmd+Shift+M,Cmd+Alt+Left,Cmd+"
     "Alt+Shift+Down,Cmd+Alt+Up"},
    // CGoban 3
    {"cgoban", "CGoban 3",
     "Right step_forward;Left step_back;Home go_start;End go_end;Ctrl+Left prev_fork;Ctrl+Right "
     "next_fork;Ctrl+Up prev_sibling;Ctrl+Down next_sibling;Ctrl+L toggle_coordinates;F1 "
     "tool_play;F2 tool_setup_black;F3 tool_score;F4 tool_triangle;F5 tool_square;F6 "
     "tool_circle;F7 tool_label;F8 tool_label;Shift+F1 show_help;Cmd+Slash show_shortcuts",
     "F10,Ctrl+T,Ctrl+G"},
    // Lizzie
    {"lizzie", "Lizzie",
     "Down step_forward;Up step_back;Cmd+Down step_forward_10;Cmd+Up step_back_10;PageDown "
     "step_forward_10;PageUp step_back_10;Home go_start;End go_end;Right next_sibling;Left "
     "prev_sibling;Cmd+Left prev_fork;Cmd+Shift+Up prev_comment;Cmd+Shift+Down next_comment;Space "
     "deeper;P pass;M toggle_move_numbers;F toggle_variation_letters;I show_game_info;S save;Cmd+S "
     "save;O open;Cmd+O open;Cmd+V paste_sgf;Cmd+X show_settings;C toggle_coordinates;Cmd+C "
     "copy_sgf;Delete delete_node;Backspace delete_node;Shift+Delete delete_node;Shift+Backspace "
     "delete_node;Shift+Z toggle_candidates;A sweep;B toggle_policy;Period toggle_ownership",
     "Cmd+Home,Shift+Left,Shift+Right,Shift+Up,Cmd+W,Alt+W,Cmd+T,Alt+Z,Cmd+A,Alt+A,Alt+M,Alt+S,Alt+"
     "R,Cmd+0"},
    // LizzieYzy
    {"lizzieyzy", "LizzieYzy",
     "Down step_forward;Up step_back;Cmd+Down step_forward_10;Cmd+Up step_back_10;PageDown "
     "step_forward_10;PageUp step_back_10;Home go_start;End go_end;Right next_sibling;Left "
     "prev_sibling;Cmd+Left prev_fork;Cmd+Shift+Up prev_comment;Cmd+Shift+Down next_comment;Space "
     "deeper;L promote_to_main;P pass;M toggle_move_numbers;J toggle_variation_letters;F "
     "toggle_candidates;T toggle_policy;I show_game_info;S save;O open;Cmd+O open;Cmd+V "
     "paste_sgf;Shift+X show_settings;C toggle_coordinates;Cmd+C copy_sgf;B "
     "return_to_main_line;Delete delete_node;Backspace delete_node;Shift+Delete "
     "delete_node;Shift+Backspace delete_node;A sweep;Period toggle_ownership",
     "Cmd+Home,Shift+Left,Shift+Right,Shift+Up,Cmd+Alt+Left,Cmd+Alt+Right,Cmd+Alt+Up,Cmd+Alt+Down,"
     "Cmd+F,Cmd+M,Cmd+T,Ctrl+I,Ctrl+S,Cmd+Shift+S,Cmd+Alt+S,Alt+X,Cmd+W,Alt+G,Shift+C,Ctrl+Z,Cmd+Q,"
     "Cmd+A,Alt+0"},
    // LizGoban
    {"lizgoban", "LizGoban",
     "Right step_forward;Down step_forward;Left step_back;Up step_back;Shift+Right "
     "step_forward_10;Shift+Down step_forward_10;Shift+Left step_back_10;Shift+Up "
     "step_back_10;Home go_start;End go_end;P pass;Space deeper;A sweep;Shift+Z "
     "toggle_candidates;Shift+E toggle_ownership;Shift+M toggle_guess_mode;Shift+A "
     "toggle_autoplay;Cmd+N new_game;Cmd+O open;Cmd+S save;Cmd+Shift+S save_without_analysis;Cmd+C "
     "copy_sgf;Cmd+Shift+C copy_sgf;Cmd+V paste_sgf;Cmd+I show_game_info;Cmd+Comma "
     "show_settings;Cmd+W close_window",
     "Cmd+X,Cmd+Z,Cmd+Y,Cmd+D,Cmd+K,Cmd+R,Cmd+T,Cmd+Shift+T,Cmd+Shift+F,Cmd+Shift+U,Cmd+Shift+L"},
    // q5Go
    {"q5go", "q5Go",
     "Right step_forward;Left step_back;Home go_start;End go_end;Up prev_sibling;Down "
     "next_sibling;Insert return_to_main_line;PageUp prev_fork;PageDown next_fork;Cmd+I "
     "show_game_info;Cmd+D delete_node;Cmd+N new_game;Cmd+S save;Cmd+O open;Cmd+W "
     "close_window;Cmd+Q quit;F11 toggle_fullscreen;F8 toggle_coordinates;Alt+P show_settings;F1 "
     "show_help;Cmd+Z undo;Cmd+Y redo;Cmd+Alt+P toggle_autoplay",
     "Cmd+G,Cmd+B,Cmd+V,Alt+G,F7,F9"},
    // GoGui
    {"gogui", "GoGui",
     "Cmd+Right step_forward;Cmd+Left step_back;Cmd+Shift+Right step_forward_10;Cmd+Shift+Left "
     "step_back_10;Cmd+Home go_start;Cmd+End go_end;Cmd+Up prev_sibling;Cmd+Down "
     "next_sibling;Cmd+Shift+Up tree_up;Cmd+Shift+Down tree_down;Cmd+M return_to_main_line;Cmd+F "
     "search;F3 search_next;F4 next_comment;Cmd+I show_game_info;F1 show_help;Escape stop_all;F2 "
     "pass;Cmd+O open;Cmd+S save;Cmd+Q quit",
     "Left,Right,Up,Down,Shift+Left,Shift+Right,Shift+Up,Shift+Down,Cmd+B,Cmd+G,Cmd+P,Cmd+T,Cmd+"
     "Shift+T,F5,Shift+F5,F6,F7,F8,F9"},
    // ZORV
    {"zorv", "ZORV",
     "Right step_forward;Left step_back;PageDown step_forward_10;PageUp step_back_10;Home "
     "go_start;End go_end;Up tree_up;Down tree_down;Space deeper;Shift+I toggle_candidates;Shift+E "
     "toggle_ownership;Shift+C toggle_coordinates;Shift+Z focus_mode;Delete delete_node;Backspace "
     "delete_node;Cmd+C copy_subtree;Cmd+V paste_subtree",
     "Shift+A,Shift+P,Shift+R,F10"},
    // AI Sensei
    {"ai_sensei", "AI Sensei",
     "Right step_forward;Left step_back;Shift+Right next_mistake;Shift+Left prev_mistake;Shift+Up "
     "prev_sibling;Shift+Down next_sibling;Cmd+Shift+Left go_start;Cmd+Shift+Right go_end;Shift+E "
     "toggle_candidates;Shift+Q return_to_main_line;Shift+T toggle_ownership;Shift+Z "
     "toggle_guess_mode;Delete delete_node",
     "Shift+P,Shift+V,Shift+B,Shift+W,Shift+A,Shift+H,Shift+S,Shift+R"},
};

// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(PRESETS) == PRESET_COUNT, "one source per key preset");

// Empty text gives no pieces, but empty pieces inside the text or at its end are kept: "Ctrl+"
// gives "Ctrl" and "". parse_shortcut depends on that last empty piece to recognise the Plus key.
// The pieces are views into `s`, so its characters must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    if (s.empty())
        return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        out.push_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return out;
}

// Reads rows made of a chord, one space and an action id, in the order written. A row whose chord
// or id is not recognised is dropped without a report, so a misspelling in a preset shows up only
// as a missing key.
std::vector<KeyBinding> rows(std::string_view text) {
    std::vector<KeyBinding> out;
    for (auto row : split(text, ';')) {
        const std::size_t space = row.find(' ');
        auto chord = parse_shortcut(row.substr(0, space));
        auto action = actions::from_id(row.substr(space + 1));
        if (chord && action)
            out.push_back(KeyBinding{*chord, *action});
    }
    return out;
}

// Puts the preset's own rows first, then adds a standard row if it passes three tests: its chord
// is not yet bound, its chord is not released, and, unless it is a command chord, the preset has
// no key of its own for that action. Order counts, because action_chords returns an action's keys
// in table order.
std::vector<KeyBinding> build_table(const PresetSource& src) {
    std::vector<KeyBinding> table = rows(src.own_rows);
    // A snapshot from before the standard rows are added. Testing against the growing table would
    // let one standard row shut out the next for the same action: a preset with no row for
    // step_forward_10 can get both Shift+Right and PageDown.
    const std::vector<KeyBinding> own = table;
    std::vector<KeyChord> released;
    for (auto text : split(src.released, ',')) {
        if (auto c = parse_shortcut(text))
            released.push_back(*c);
    }
    for (const KeyBinding& row : rows(STANDARD_ROWS)) {
        // Compared with the table as it grows, so of two standard rows on equal chords the first
        // would win. An own row "Cmd+Up prev_fork" keeps out the standard "Ctrl+Up prev_fork",
        // since same_chord does not tell Ctrl from Cmd.
        bool taken = false;
        for (const auto& b : table)
            taken = taken || same_chord(b.chord, row.chord);
        // Released chords go through same_chord too: releasing "Ctrl+G" keeps out the standard
        // "Cmd+G search_next".
        bool is_released = false;
        for (const auto& c : released)
            is_released = is_released || same_chord(c, row.chord);
        bool own_binds_action = false;
        for (const auto& b : own)
            own_binds_action = own_binds_action || b.action == row.action;
        // A preset that binds go_start to Cmd+Home alone does not get the standard plain Home.
        // Command chords skip that test: one with its own Cmd+D for delete_node still gets
        // Cmd+Delete and Cmd+Backspace. A row written with "Ctrl" falls under the stricter rule,
        // because only `command` is looked at.
        if (!taken && !is_released && (row.chord.command || !own_binds_action))
            table.push_back(row);
    }
    return table;
}

// Parses all presets together on the first call; later calls return the same array. References
// handed out by preset_table therefore stay valid until static objects are destroyed.
const std::array<std::vector<KeyBinding>, PRESET_COUNT>& tables() {
    static const std::array<std::vector<KeyBinding>, PRESET_COUNT> all = [] {
        std::array<std::vector<KeyBinding>, PRESET_COUNT> t;
        for (std::size_t i = 0; i < std::size(PRESETS); ++i)
            t[i] = build_table(PRESETS[i]);
        return t;
    }();
    return all;
}

}  // namespace

// at() throws std::out_of_range for a Key that is not below key_count(). The view points into the
// constant table, so it does not dangle when the caller keeps it.
std::string_view key_name(Key key) {
    return key_names().at(key);
}

std::size_t key_count() {
    return key_names().size();
}

// The key set's own names are tried first, then the alternative ones, whose value goes through a
// second call: "Esc" leads to "Escape", which is 4. Case matters, and an unknown name gives
// nullopt.
std::optional<Key> key_from_name(std::string_view name) {
    const auto& names = key_names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<Key>(i);
    }
    if (auto it = other_names().find(name); it != other_names().end()) {
        // The second call ends in the loop above as long as the mapped name is in the key set. An
        // alternative name mapped to itself would recurse without end.
        return key_from_name(it->second);
    }
    return std::nullopt;
}

// Decides whether two bindings collide, and is looser than comparing fields: Ctrl and Cmd count as
// one modifier, so Ctrl+Z and Cmd+Z are the same chord, and mac_cmd is not looked at. The written
// texts from serialize_shortcut do keep Ctrl and Cmd apart.
bool same_chord(const KeyChord& a, const KeyChord& b) {
    return a.key == b.key && a.alt == b.alt && a.shift == b.shift &&
           (a.ctrl || a.command) == (b.ctrl || b.command);
}

// Accepts modifiers in any order and letter case, then one key name: "shift+CMD+z" gives command,
// shift and Z. Repeating a modifier changes nothing. White space is trimmed only at the ends of
// the text, so "Ctrl + Z" fails on its first piece. One unknown piece rejects the whole text.
std::optional<KeyChord> parse_shortcut(std::string_view text) {
    text = moriv::text::trim_unicode(text);
    if (text.empty())
        return std::nullopt;
    auto pieces = split(text, '+');
    KeyChord chord;
    std::string_view key_piece = pieces.back();
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::string word = moriv::text::to_ascii_lower(pieces[i]);
        if (word.empty()) {
            // "Ctrl++" has an empty modifier piece; only a single trailing "+" names the Plus key.
            return std::nullopt;
        }
        // These words set `command` and leave mac_cmd alone, so a chord with mac_cmd set comes
        // back with `command` set after being written and read.
        if (word == "cmd" || word == "command" || word == "super" || word == "meta") {
            chord.command = true;
        } else if (word == "ctrl" || word == "control") {
            chord.ctrl = true;
        } else if (word == "alt" || word == "option") {
            chord.alt = true;
        } else if (word == "shift") {
            chord.shift = true;
        } else {
            return std::nullopt;
        }
    }
    std::string key_text(key_piece);
    if (key_text.empty()) {
        if (pieces.size() < 2)
            return std::nullopt;
        // "Ctrl+" was split into "Ctrl" and "", and other_names turns "+" into Plus, so the text
        // reads the same as "Ctrl+Plus".
        key_text = "+";
    }
    auto key = key_from_name(key_text);
    if (!key)
        return std::nullopt;
    chord.key = *key;
    return chord;
}

// Writes the modifiers in one fixed order and the key by its table name, untranslated, so that
// texts can be stored and compared: "Shift+Alt+Left" parsed and written again becomes
// "Alt+Shift+Left". Plus is written as a word, giving "Ctrl+Plus", which avoids the doubled "+"
// that parse_shortcut rejects.
std::string serialize_shortcut(const KeyChord& c) {
    std::vector<std::string> parts;
    // `command` takes precedence: a `ctrl` set beside it is not written, in line with same_chord,
    // for which the two are one modifier. With mac_cmd and no `command`, `ctrl` is a key of its
    // own and is written after "Cmd".
    if (c.command) {
        parts.emplace_back("Cmd");
    } else if (c.mac_cmd) {
        parts.emplace_back("Cmd");
        if (c.ctrl)
            parts.emplace_back("Ctrl");
    } else if (c.ctrl) {
        parts.emplace_back("Ctrl");
    }
    if (c.alt)
        parts.emplace_back("Alt");
    if (c.shift)
        parts.emplace_back("Shift");
    parts.emplace_back(key_name(c.key));
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "+" : "") + parts[i];
    return out;
}

std::string shown_key_name(Key key) {
    // Keys named by a word are named in the interface's language (the catalogue's "key-name-"
    // messages); the punctuation keys by their character, every other key by its own name
    // (letters, digits, F1, and the rarer keys, which keep the key set's spelling).
    static const std::map<std::string_view, std::string_view> words = {
        {"Left", "key-name-left"},
        {"Right", "key-name-right"},
        {"Up", "key-name-up"},
        {"Down", "key-name-down"},
        {"Escape", "key-name-escape"},
        {"Tab", "key-name-tab"},
        {"Backspace", "key-name-backspace"},
        {"Enter", "key-name-enter"},
        {"Space", "key-name-space"},
        {"Insert", "key-name-insert"},
        {"Delete", "key-name-delete"},
        {"Home", "key-name-home"},
        {"End", "key-name-end"},
        {"PageUp", "key-name-page-up"},
        {"PageDown", "key-name-page-down"},
        {"Plus", "key-name-plus"}};
    static const std::map<std::string_view, std::string_view> characters = {
        {"Comma", ","},        {"Backslash", "\\"}, {"Slash", "/"}, {"OpenBracket", "["},
        {"CloseBracket", "]"}, {"Backtick", "`"},   {"Minus", "-"}, {"Period", "."},
        {"Equals", "="},       {"Semicolon", ";"},  {"Quote", "'"}};
    // Both maps are keyed by the spellings in make_key_names, so a renamed key would miss its
    // entry and be shown by its raw name. The first map holds message ids, not translations, and
    // tr is asked on each call.
    const std::string_view name = key_name(key);
    if (const auto word = words.find(name); word != words.end())
        return i18n::tr(word->second);
    if (const auto character = characters.find(name); character != characters.end())
        return std::string(character->second);
    return std::string(name);
}

// The last return covers a value that none of the cases match; format_shortcut would then put a
// bare "+" into its text.
std::string shown_modifier_name(Modifier modifier) {
    switch (modifier) {
        case Modifier::Ctrl:
            return i18n::tr("key-name-ctrl");
        case Modifier::Alt:
            return i18n::tr("key-name-alt");
        case Modifier::Shift:
            return i18n::tr("key-name-shift");
        case Modifier::Option:
            return i18n::tr("key-name-option");
        case Modifier::Cmd:
            return i18n::tr("key-name-cmd");
    }
    return {};
}

// Gives text in the interface's language, so it is not fit for parse_shortcut; serialize_shortcut
// writes the form that can be read back. With English names, a chord parsed from
// "Cmd+Alt+Shift+Left" shows as "Ctrl+Alt+Shift+Left", or as "Shift+Option+Cmd+Left" when `apple`
// is set.
std::string format_shortcut(const KeyChord& c, bool apple) {
    std::vector<Modifier> mods;
    if (!apple) {
        // Gives one Ctrl even when both flags are set, as same_chord treats them as one. mac_cmd
        // adds nothing to the text in this branch.
        if (c.ctrl || c.command)
            mods.push_back(Modifier::Ctrl);
        if (c.alt)
            mods.push_back(Modifier::Alt);
        if (c.shift)
            mods.push_back(Modifier::Shift);
    } else {
        // Here Ctrl and Cmd are separate words, and Cmd stands last, next to the key.
        if (c.ctrl)
            mods.push_back(Modifier::Ctrl);
        if (c.shift)
            mods.push_back(Modifier::Shift);
        if (c.alt)
            mods.push_back(Modifier::Option);
        if (c.mac_cmd || c.command)
            mods.push_back(Modifier::Cmd);
    }
    // keycap_words takes this text apart again, so the layout is a contract between the two: a "+"
    // after each modifier word, and the key's name at the end with nothing behind it.
    std::string out;
    for (const Modifier m : mods)
        out += shown_modifier_name(m) + "+";
    return out + shown_key_name(c.key);
}

// Compares ids exactly, case included. An empty or unknown id gives nullopt, which leaves the
// choice of a fallback to the caller.
std::optional<KeyPreset> preset_from_name(std::string_view stored_id) {
    for (std::size_t i = 0; i < std::size(PRESETS); ++i) {
        if (PRESETS[i].id == stored_id)
            return static_cast<KeyPreset>(i);
    }
    return std::nullopt;
}

// Indexes the table without a range check, so `p` must be a real preset value. The same holds for
// preset_name and preset_table.
std::string_view preset_id(KeyPreset p) {
    return PRESETS[static_cast<std::size_t>(p)].id;
}

std::string_view preset_name(KeyPreset p) {
    return PRESETS[static_cast<std::size_t>(p)].name;
}

std::string preset_description_id(KeyPreset p) {
    // Message ids spell words with hyphens where the stored id has an underscore.
    std::string id(preset_id(p));
    // "ai_sensei" ends up as "settings-keys-preset-ai-sensei".
    std::replace(id.begin(), id.end(), '_', '-');
    return "settings-keys-preset-" + id;
}

std::string preset_description(KeyPreset p) {
    return i18n::tr(preset_description_id(p));
}

// Gives one label per preset in the order received, so a position in the result is also a position
// in `presets`.
std::vector<std::string> preset_labels(const std::vector<KeyPreset>& presets) {
    std::vector<std::string> out;
    out.reserve(presets.size());
    for (KeyPreset p : presets)
        out.emplace_back(preset_name(p));
    return out;
}

// Keeps the order of `presets`, as preset_labels does. The description is looked up at the time of
// the call, so a list built earlier does not follow a change of language.
std::vector<PresetEntry> preset_entries(const std::vector<KeyPreset>& presets) {
    std::vector<PresetEntry> out;
    out.reserve(presets.size());
    for (KeyPreset p : presets)
        out.push_back(PresetEntry{std::string(preset_name(p)), preset_description(p)});
    return out;
}

// Returns the shared table by reference; keymap_for copies it before changing anything.
const std::vector<KeyBinding>& preset_table(KeyPreset p) {
    return tables()[static_cast<std::size_t>(p)];
}

// A custom entry replaces an action's preset keys instead of adding to them, and its chords are
// taken from whichever action held them. If undo is set to "Ctrl+S" over a preset with Cmd+Z for
// undo and Cmd+S for save, undo loses Cmd+Z, and save loses Cmd+S because same_chord counts the
// two as equal.
Keymap keymap_for(KeyPreset p, const CustomKeys& custom) {
    Keymap km{preset_table(p), p};
    std::vector<std::pair<Action, std::vector<KeyChord>>> entries;
    // Ids that name no action are skipped but stay in `custom`. Texts that fail to parse are
    // dropped one by one. An entry whose list is empty, or becomes empty that way, still counts
    // and leaves its action with no keys.
    for (const auto& [id, texts] : custom) {
        auto action = actions::from_id(id);
        if (!action)
            continue;
        std::vector<KeyChord> chords;
        for (const auto& t : texts) {
            if (auto c = parse_shortcut(t))
                chords.push_back(*c);
        }
        entries.emplace_back(*action, std::move(chords));
    }
    // The preset keys of all customised actions go first, in a pass of their own, so the pass
    // below only has to add chords and settle collisions.
    for (const auto& [action, chords] : entries) {
        std::erase_if(km.bindings, [a = action](const KeyBinding& b) { return b.action == a; });
    }
    for (const auto& [action, chords] : entries) {
        for (const auto& c : chords) {
            // Erasing equal chords before adding lets the newest claim win: if two entries ask for
            // the same chord, the later one in `custom` gets it. accept_chord takes the chord out
            // of the other entries so that this order does not decide.
            std::erase_if(km.bindings,
                          [&c](const KeyBinding& b) { return same_chord(b.chord, c); });
            km.bindings.push_back(KeyBinding{c, action});
        }
    }
    return km;
}

// An id that matches no preset, the empty one included, falls back to KeyPreset::Katrain, and the
// custom keys are then laid over that table.
Keymap keymap_for_stored(std::string_view stored_id, const CustomKeys& custom) {
    return keymap_for(preset_from_name(stored_id).value_or(KeyPreset::Katrain), custom);
}

// Keeps the order of `bindings`. keys_match_preset and set_action_keys depend on it, as they
// compare whole lists in order. An unbound action gives an empty list.
std::vector<KeyChord> action_chords(const std::vector<KeyBinding>& bindings, Action a) {
    std::vector<KeyChord> out;
    for (const auto& b : bindings) {
        if (b.action == a)
            out.push_back(b.chord);
    }
    return out;
}

namespace {

// Keeps order and duplicates, so the result can be compared element by element with a list meant
// for CustomKeys.
std::vector<std::string> texts_of(const std::vector<KeyChord>& chords) {
    std::vector<std::string> out;
    out.reserve(chords.size());
    for (const KeyChord& c : chords)
        out.push_back(serialize_shortcut(c));
    return out;
}

// Reads from the built keymap, not from the custom entries, so the list includes keys that come
// from the preset and lacks those lost to other actions.
std::vector<std::string> current_texts(const Keymap& km, Action a) {
    return texts_of(action_chords(km.bindings, a));
}

}  // namespace

// Compares the outcome, not the user's entries: an action without an entry still differs if
// another action's entry took one of its chords. The same chords in another order also count as
// different.
bool keys_match_preset(const Keymap& km, Action a) {
    return action_chords(km.bindings, a) == action_chords(preset_table(km.preset), a);
}

// Stores an action's full list of keys only where it differs from the preset's. A list equal to
// the preset's erases the entry, so the action goes on following the preset table. An empty list
// is stored and means no keys, unless the preset has none for the action either. `km` is used here
// only for its preset.
void set_action_keys(CustomKeys& custom,
                     const Keymap& km,
                     Action a,
                     std::vector<std::string> texts) {
    const std::string id(actions::id(a));
    if (texts == texts_of(action_chords(preset_table(km.preset), a))) {
        custom.erase(id);
        return;
    }
    custom[id] = std::move(texts);
}

// Starts from all the current keys because an entry replaces the preset's: adding F9 to an action
// that has P stores "P" and "F9", whereas "F9" alone would drop P. A chord whose text is already
// in the list is not added twice.
void add_key(CustomKeys& custom, const Keymap& km, Action a, const KeyChord& chord) {
    std::vector<std::string> texts = current_texts(km, a);
    const std::string text = serialize_shortcut(chord);
    if (std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(text);
    set_action_keys(custom, km, a, std::move(texts));
}

// Changes the key in place, so it keeps its position in the list. If `old` is not there, the new
// key goes to the end.
void replace_key(CustomKeys& custom,
                 const Keymap& km,
                 Action a,
                 const KeyChord& old,
                 const KeyChord& replacement) {
    std::vector<std::string> texts = current_texts(km, a);
    const std::string old_text = serialize_shortcut(old);
    const std::string new_text = serialize_shortcut(replacement);
    if (auto it = std::find(texts.begin(), texts.end(), old_text); it != texts.end()) {
        *it = new_text;
    } else {
        texts.push_back(new_text);
    }
    // The new key may have been in the list already. With "P" and "F9", replacing P by F9 gives F9
    // twice, and only the first is kept. Moving out of `t` does no harm, as `texts` is not read
    // again.
    std::vector<std::string> unique;
    for (auto& t : texts) {
        if (std::find(unique.begin(), unique.end(), t) == unique.end())
            unique.push_back(std::move(t));
    }
    set_action_keys(custom, km, a, std::move(unique));
}

// Matches by written text, so a key held as "Cmd+P" is not removed by passing Ctrl+P, and a chord
// that is not in the list leaves the list as it was. Removing the last of an action's preset keys
// stores an empty list, which unbinds the action.
void remove_key(CustomKeys& custom, const Keymap& km, Action a, const KeyChord& chord) {
    std::vector<std::string> texts = current_texts(km, a);
    std::erase(texts, serialize_shortcut(chord));
    set_action_keys(custom, km, a, std::move(texts));
}

// Gives `chord` to action `a`, in place of `old` if there is one. Only the custom entries of other
// actions are edited: where another action holds the chord through the preset, keymap_for takes it
// away once the entry for `a` is applied.
void accept_chord(CustomKeys& custom,
                  const Keymap& km,
                  Action a,
                  const std::optional<KeyChord>& old,
                  const KeyChord& chord) {
    // Without this a user entry whose id sorts after the command's would win the chord back
    // when the keymap is built.
    const CustomKeys before = custom;
    // Walks the copy because set_action_keys can erase the entry at hand from `custom`, which
    // would invalidate the iterator of a loop over the map itself.
    for (const auto& [id, texts] : before) {
        const auto other = actions::from_id(id);
        if (!other || *other == a)
            continue;
        std::vector<std::string> kept;
        for (const auto& t : texts) {
            const auto c = parse_shortcut(t);
            // A text that does not parse is kept, since it cannot claim the chord.
            if (!c || !same_chord(*c, chord))
                kept.push_back(t);
        }
        // Entries that did not hold the chord are not rewritten. If what is left equals the
        // preset's list, the entry disappears: where the preset has D for sweep, an entry of "D"
        // and "F9" is erased when F9 goes to another action.
        if (kept.size() != texts.size())
            set_action_keys(custom, km, *other, std::move(kept));
    }
    // The loop above has not changed `km`, so both calls start from the keys `a` had on entry.
    if (old) {
        replace_key(custom, km, a, *old, chord);
    } else {
        add_key(custom, km, a, chord);
    }
}

}  // namespace moriv::app::input::keymap
