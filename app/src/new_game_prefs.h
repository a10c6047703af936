#pragma once
// The new-game preferences as the settings file keeps them: naming their entries and
// reading the ones the rules concern (rule set, placement, komi).
//
// Pure functions; safe on any thread.
#include <cstdint>
#include <optional>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/game/rules.h"

namespace moriv::app::new_game_prefs {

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
    game::Rules rules;                         // "rules": an RU text; Japanese when absent
    std::optional<game::Placement> placement;  // "placement"
    std::optional<double> komi;                // "komi"

    bool operator==(const RulesPrefs&) const = default;
};

// Reads "rules", "placement" and "komi" from the JSON text of a new-game preferences object,
// skipping every other entry. An entry of the wrong form is an error for the whole object;
// so is nesting deeper than the rules allow (game::KATA_RULES_MAX_DEPTH).
Result<RulesPrefs, game::rules::SettingsError> read_rules_prefs(std::string_view json_text);

}  // namespace moriv::app::new_game_prefs
