/*
 * Maps preference keys to enum values and reads the rules-related entries out of a JSON object.
 * read_rules_prefs parses the text, sends each key through prefs_field and hands the values to the
 * game model's own readers. The first entry that fails ends the read with its error, and whatever
 * was read before it is discarded.
 */
#include "new_game_prefs.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "moriv/json/parse.h"

namespace moriv::app::new_game_prefs {

std::optional<PrefsField> prefs_field(std::string_view key) {
    // The position is cast straight to PrefsField, so this order must match the enum's: "rules" at
    // index 6 is PrefsField::Rules. A new entry goes in the same place in both.
    static constexpr std::array<std::string_view, 10> KEYS = {
        "event",     "date",  "width", "height",    "handicap",
        "placement", "rules", "komi",  "main_time", "overtime"};
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        if (key == KEYS[i])
            return static_cast<PrefsField>(i);
    }
    return std::nullopt;
}

Result<RulesPrefs, game::rules::SettingsError> read_rules_prefs(std::string_view json_text) {
    using game::rules::SettingsError;
    auto parsed = moriv::json::parse_bounded(json_text, game::KATA_RULES_MAX_DEPTH);
    if (!parsed)
        return fail(SettingsError{"valid JSON"});
    if (!parsed->is_object())
        return fail(SettingsError{"a map of new-game preferences"});
    RulesPrefs out;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        auto field = prefs_field(it.key());
        if (!field)
            continue;
        switch (*field) {
            case PrefsField::Rules:
                // A null counts as absent and leaves the default rules. Placement and komi have no
                // such check: their readers receive the text "null" and decide.
                if (it.value().is_null())
                    break;
                if (!it.value().is_string())
                    return fail(SettingsError{"a rules text"});
                // get_ptr yields a null pointer for a value of another type, so the string check
                // above must come first.
                out.rules = game::rules::parse_ru(*it.value().get_ptr<const std::string*>());
                break;
            case PrefsField::Placement: {
                // The game model reads the entry's own JSON text; a value read from valid
                // JSON dumps back to it.
                auto p = game::rules::placement_from_settings(it.value().dump());
                if (!p)
                    return fail(p.error());
                out.placement = *p;
                break;
            }
            case PrefsField::Komi: {
                auto k = game::rules::komi_from_settings(it.value().dump());
                if (!k)
                    return fail(k.error());
                out.komi = *k;
                break;
            }
            // Listed one by one without a default, so a compiler that checks enum switches can
            // point out a new entry not handled here.
            case PrefsField::Event:
            case PrefsField::Date:
            case PrefsField::Width:
            case PrefsField::Height:
            case PrefsField::Handicap:
            case PrefsField::MainTime:
            case PrefsField::Overtime:
                break;
        }
    }
    return out;
}

}  // namespace moriv::app::new_game_prefs
