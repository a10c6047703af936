#pragma once
// Key chords, their stored and shown texts, the ten key presets and the keymap in force
// (a preset's table with the user's own bindings applied).
//
// Thread contract: pure functions; the preset tables are built once, safely from any thread.
// The shown texts read the catalogue, which any thread may.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/actions.h"

namespace moriv::app::input::keymap {

// One of the toolkit's logical keys, as an index into the canonical names.
using Key = std::uint8_t;

// The canonical name of a key ("PageDown", "A", "F11").
std::string_view key_name(Key key);
std::size_t key_count();
std::optional<Key> key_from_name(std::string_view name);

struct KeyChord {
    Key key = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool mac_cmd = false;
    bool command = false;
    bool operator==(const KeyChord&) const = default;
};

struct KeyBinding {
    KeyChord chord;
    actions::Action action = actions::Action::StepForward;
    bool operator==(const KeyBinding&) const = default;
};

// Same key, same Alt and Shift, and Ctrl-or-Command alike; Apple-command is not compared.
bool same_chord(const KeyChord& a, const KeyChord& b);

std::optional<KeyChord> parse_shortcut(std::string_view text);
std::string serialize_shortcut(const KeyChord& chord);
// The chord as the interface shows it ("Strg+Rechts" in German): the modifiers' and the key's
// names in the interface's language, joined by "+".
std::string format_shortcut(const KeyChord& chord, bool apple);

// The modifiers a shown chord names.
enum class Modifier : std::uint8_t { Ctrl, Alt, Shift, Option, Cmd };

// The names a shown chord gives its key and its modifiers: the catalogue's word for a key with
// one ("Rechts", "Esc"), the character of a punctuation key (","), else the key's own name
// ("F5", "A").
std::string shown_key_name(Key key);
std::string shown_modifier_name(Modifier modifier);

enum class KeyPreset : std::uint8_t {
    Katrain,
    Sabaki,
    Cgoban,
    Lizzie,
    Lizzieyzy,
    Lizgoban,
    Q5go,
    Gogui,
    Zorv,
    AiSensei
};

inline constexpr std::size_t PRESET_COUNT = 10;
static_assert(static_cast<std::size_t>(KeyPreset::AiSensei) + 1 == PRESET_COUNT,
              "PRESET_COUNT counts every preset");

// The preset whose stored id equals the text exactly (case included); none otherwise. Every
// caller uses KaTrain when it gets none.
std::optional<KeyPreset> preset_from_name(std::string_view stored_id);
// The stored id ("ai_sensei").
std::string_view preset_id(KeyPreset p);
// The name people know the preset by ("AI Sensei"); the same in every language.
std::string_view preset_name(KeyPreset p);
// The description's message id ("settings-keys-preset-ai-sensei").
std::string preset_description_id(KeyPreset p);
// The description from the catalogue (the bracketed id when it has none).
std::string preset_description(KeyPreset p);

struct PresetEntry {
    std::string name;
    std::string description;
    bool operator==(const PresetEntry&) const = default;
};

// One entry per preset asked for, in that order (the help book's term lists).
std::vector<PresetEntry> preset_entries(const std::vector<KeyPreset>& presets);

// The preset's built-in bindings.
const std::vector<KeyBinding>& preset_table(KeyPreset p);

struct Keymap {
    std::vector<KeyBinding> bindings;
    KeyPreset preset = KeyPreset::Katrain;
};

// The user's own bindings, as the settings section "keys" stores them: command id → chord
// texts, ordered by id. An empty list means the command has no key at all.
using CustomKeys = std::map<std::string, std::vector<std::string>>;

// The preset's table with the user's bindings applied: every chord a user entry lists is taken
// from whatever command had it, so when two entries list one chord the later id keeps it.
// Entries naming no command are skipped; texts that do not read are dropped.
Keymap keymap_for(KeyPreset p, const CustomKeys& custom);

// The keymap of the settings section "keys": its stored preset id (KaTrain when it names none
// of the ten) with its user bindings.
Keymap keymap_for_stored(std::string_view preset_id, const CustomKeys& custom);

// The chords bound to the command, in list order (a keymap's bindings or a preset table).
std::vector<KeyChord> action_chords(const std::vector<KeyBinding>& bindings, actions::Action a);

// Whether the command's chords in the keymap are exactly those of its preset's table: the same
// number in the same order, each equal in its key and all five flags.
bool keys_match_preset(const Keymap& km, actions::Action a);

// Edits of the user's bindings (the Keys tab). Each works on the command's current texts (the
// stored texts of its chords in `km`) and ends in `set_action_keys`, so an edit that brings a
// command back to its preset keys leaves no entry behind.
// Appends the chord unless the command already has it.
void add_key(CustomKeys& custom, const Keymap& km, actions::Action a, const KeyChord& chord);
// Puts `replacement` where `old` was (appends it when `old` is not there), then drops repeats.
void replace_key(CustomKeys& custom,
                 const Keymap& km,
                 actions::Action a,
                 const KeyChord& old,
                 const KeyChord& replacement);
// Drops every text equal to the chord's.
void remove_key(CustomKeys& custom, const Keymap& km, actions::Action a, const KeyChord& chord);
// Sets the command's texts: equal to its preset texts (same order) removes its entry,
// anything else is stored as the entry.
void set_action_keys(CustomKeys& custom,
                     const Keymap& km,
                     actions::Action a,
                     std::vector<std::string> texts);

// Accepting a recorded chord takes it from every other command: equivalent texts leave the
// other commands' own entries (through `set_action_keys`), whatever the order of their ids,
// and the chord is then added to the command (no `old`) or put in place of `old`.
void accept_chord(CustomKeys& custom,
                  const Keymap& km,
                  actions::Action a,
                  const std::optional<KeyChord>& old,
                  const KeyChord& chord);

}  // namespace moriv::app::input::keymap
