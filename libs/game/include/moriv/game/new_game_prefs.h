#pragma once
// The entries of the new-game preferences that the rules read: rule set, placement, komi.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/game/rules.h"

namespace moriv::game::new_game {

// The entries of the new-game preferences object, in their order.
enum class PrefsField : std::uint8_t {
    Event,
    Date,
    Width,
    Height,
    Handicap,
    Placement,
    Rules,
    Komi,
    MainTime,
    Overtime,
};

// Names the entry a key stands for, matched exactly: "event", "date", "width", "height",
// "handicap", "placement", "rules", "komi", "main_time", "overtime"; none for any other key.
std::optional<PrefsField> prefs_field(std::string_view key);

// The entries of the preferences that concern the rules.
struct RulesPrefs {
    Rules rules;                         // "rules": an RU text; Japanese when absent
    std::optional<Placement> placement;  // "placement"
    std::optional<double> komi;          // "komi"

    bool operator==(const RulesPrefs&) const = default;
};

// Reads "rules", "placement" and "komi" from the JSON text of a new-game preferences object,
// skipping every other entry. An entry of the wrong form is an error for the whole object.
Result<RulesPrefs, rules::SettingsError> read_rules_prefs(std::string_view json_text);

}  // namespace moriv::game::new_game
