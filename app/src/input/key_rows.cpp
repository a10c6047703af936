/*
 * Builds the lists that show which keys belong to which command, and filters them by a typed
 * query. The sections supply headings and commands, keys_table_rows spreads them into one row per
 * chord, and key_filter then judges each row separately. The remaining functions answer questions
 * about a keymap's bindings, such as which other commands share a chord. Nothing is cached here:
 * labels and chord texts are built again on each call, so they follow the current language and
 * keymap.
 */
#include "input/key_rows.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "input/menus.h"

namespace moriv::app::input::keymap {
namespace {

using actions::Action;

std::string lower(std::string_view s) {
    // ICU lower-cases letters beyond ASCII too, which translated labels need. The root locale
    // keeps the result independent of the user's language; under Turkish rules, for instance, "I"
    // would not become "i".
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::string word;
    for (char c : s) {
        // Comparing single bytes is sound for UTF-8, because no byte of a multi-byte character
        // equals an ASCII space or control character.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            // Runs of white space give no empty words: "  save  as " yields "save" and "as".
            if (!word.empty())
                out.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before the next word
            // is collected.
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        out.push_back(std::move(word));
    return out;
}

bool word_matches(const KeysTableRow& row,
                  const std::string& word,
                  const Keymap& km,
                  bool apple,
                  const std::string& haystack) {
    constexpr std::string_view SOURCE = "@source:";
    const std::string shown = row.chord ? format_shortcut(*row.chord, apple) : std::string();
    if (word.starts_with(SOURCE)) {
        const std::string_view rest = std::string_view(word).substr(SOURCE.size());
        // A row without a chord has no source, so only the bare prefix matches it. For a row with
        // a chord, the bare prefix compares an empty text with "preset" or "user" and fails.
        if (!row.chord)
            return rest.empty();
        const bool preset = from_preset(km, row.action, *row.chord);
        return text::iequals_ascii(rest, preset ? "preset" : "user");
    }
    // At least one character must stand between the quotes; a bare pair is searched for as
    // ordinary text. The comparison ignores case because the query was lower-cased but the shown
    // chord was not.
    if (word.size() >= 3 && word.front() == '"' && word.back() == '"')
        return text::iequals_ascii(std::string_view(word).substr(1, word.size() - 2), shown);
    return haystack.find(word) != std::string::npos;
}

}  // namespace

std::vector<CommandSection> command_sections() {
    std::vector<CommandSection> out;
    for (const menus::MenuSpec& m : menus::MENUS)
        out.push_back(CommandSection{i18n::tr(m.title_message), menus::menu_actions(m.rows)});
    // The groups after the nine menus are those no menu of the bar holds.
    std::vector<actions::CommandGroup> groups = actions::command_groups();
    // Starts at MENU_COUNT because the menus were already added from their own trees; starting at
    // 0 would list their commands twice.
    for (std::size_t i = menus::MENU_COUNT; i < groups.size(); ++i)
        out.push_back(CommandSection{groups[i].title, actions::group_actions(groups[i])});
    return out;
}

std::vector<KeysTableRow> keys_table_rows(const Keymap& km) {
    std::vector<KeysTableRow> out;
    for (const CommandSection& s : command_sections()) {
        for (Action a : s.actions) {
            // A command with two chords gives two rows that differ only in the chord, so each can
            // be matched and traced to its source on its own.
            const std::vector<KeyChord> chords = action_chords(km.bindings, a);
            if (chords.empty())
                out.push_back(KeysTableRow{s.heading, std::nullopt, a});
            for (const KeyChord& c : chords)
                out.push_back(KeysTableRow{s.heading, c, a});
        }
    }
    return out;
}

bool from_preset(const Keymap& km, Action a, const KeyChord& chord) {
    const auto& table = preset_table(km.preset);
    // Uses full equality, unlike the looser same_chord in conflicting_commands: an equivalent
    // chord written with different flags does not count as the preset's.
    return std::find(table.begin(), table.end(), KeyBinding{chord, a}) != table.end();
}

bool key_filter(const KeysTableRow& row, std::string_view query, const Keymap& km, bool apple) {
    const std::vector<std::string> ws = words(lower(query));
    // An empty or all-blank query filters nothing out.
    if (ws.empty())
        return true;
    const auto [label, description] = actions::texts(row.action);
    const std::string shown = row.chord ? format_shortcut(*row.chord, apple) : std::string();
    // The spaces between the parts stop a word from matching across two of them, since query words
    // hold no white space. Lower-casing both sides the same way makes the search ignore case.
    const std::string haystack =
        lower(label + " " + description + " " + std::string(actions::id(row.action)) + " " + shown);
    return std::all_of(ws.begin(), ws.end(), [&](const std::string& w) {
        return word_matches(row, w, km, apple, haystack);
    });
}

std::vector<Action> conflicting_commands(const std::vector<KeyBinding>& bindings,
                                         Action a,
                                         const KeyChord& chord) {
    std::vector<Action> out;
    for (const KeyBinding& b : bindings) {
        if (b.action == a || !same_chord(b.chord, chord))
            continue;
        // The linear search removes repeats while keeping first-seen order, which a set of values
        // would lose.
        if (std::find(out.begin(), out.end(), b.action) == out.end())
            out.push_back(b.action);
    }
    return out;
}

std::vector<std::string> command_chords(const Keymap& km, bool apple, Action a) {
    std::vector<std::string> out;
    for (const KeyChord& c : action_chords(km.bindings, a))
        out.push_back(format_shortcut(c, apple));
    return out;
}

std::vector<ShortcutRow> collect_shortcut_rows(const std::vector<Action>& commands,
                                               const Keymap& km,
                                               bool apple) {
    std::vector<ShortcutRow> out;
    for (Action a : commands) {
        const std::vector<std::string> chords = command_chords(km, apple, a);
        if (chords.empty())
            continue;
        std::string keys;
        // The separator goes before each chord but the first: two chords shown as "A" and "B"
        // become "A   B".
        for (const std::string& c : chords)
            keys += (keys.empty() ? "" : "   ") + c;
        out.push_back(ShortcutRow{actions::texts(a).first, std::move(keys)});
    }
    return out;
}

std::optional<Action> escape_command(const Keymap& km) {
    const auto escape = key_from_name("Escape");
    for (const KeyBinding& b : km.bindings) {
        const KeyChord& c = b.chord;
        // All five modifier flags must be clear, so Shift+Escape does not count. If the name gave
        // no key, no binding matches and the result is empty.
        if (escape && c.key == *escape && !c.alt && !c.ctrl && !c.shift && !c.mac_cmd &&
            !c.command) {
            return b.action;
        }
    }
    return std::nullopt;
}

}  // namespace moriv::app::input::keymap
