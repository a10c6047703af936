#pragma once
// Key chords, their stored and shown texts, the ten key presets and the keymap in force
// (a preset's table with the user's own bindings applied).
//
// Thread contract: pure functions; the preset tables are built once, safely from any thread.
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
std::string format_shortcut(const KeyChord& chord, bool apple);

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

std::optional<KeyPreset> preset_from_name(std::string_view stored_id);
std::string_view preset_id(KeyPreset p);

// The preset's built-in bindings.
const std::vector<KeyBinding>& preset_table(KeyPreset p);

struct Keymap {
    std::vector<KeyBinding> bindings;
    KeyPreset preset = KeyPreset::Katrain;
};

// The preset's table with the user's bindings ("custom": command id → chord texts) applied.
Keymap keymap_for(KeyPreset p, const std::map<std::string, std::vector<std::string>>& custom);

std::vector<KeyChord> action_chords(const std::vector<KeyBinding>& bindings, actions::Action a);

}  // namespace moriv::app::input::keymap
