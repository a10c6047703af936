#pragma once
// The New Game window's model, with no drawing in it: the form the window edits, how it is
// filled from the remembered choices of the last new game, how the komi and the handicap
// placement follow the rule set until the user picks them, and how a form becomes the root of
// a new record and the choices to remember next time.
//
// Thread contract: UI thread only (plain values; nothing shared).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"

#include "settings/values.h"

namespace moriv::app::windows::new_game {

// The rule set picked: one of the eight presets, or a rule set the user names.
struct RulesChoice {
    enum class Kind : std::uint8_t { Named, Other };
    Kind kind = Kind::Named;
    game::Rules preset;  // meaningful under Named; always one of the eight presets

    static RulesChoice named(game::Rules r) { return {Kind::Named, r}; }

    static RulesChoice other() { return {Kind::Other, {}}; }

    bool operator==(const RulesChoice&) const = default;
};

// The board size picked: a square preset of 9, 13 or 19, or the custom width and height.
struct SizeChoice {
    enum class Kind : std::uint8_t { Preset, Other };
    Kind kind = Kind::Preset;
    std::uint8_t edge = 19;  // meaningful under Preset

    static SizeChoice preset(std::uint8_t e) { return {Kind::Preset, e}; }

    static SizeChoice other() { return {Kind::Other, 19}; }

    bool operator==(const SizeChoice&) const = default;
};

struct NewGameForm {
    std::string black;
    std::string black_rank;
    std::string white;
    std::string white_rank;
    std::string game_name;
    std::string event;
    std::string date;
    bool date_kept = false;  // the date is remembered for the next new game
    RulesChoice rules;
    std::string rules_name;  // the typed name under RulesChoice::Other
    SizeChoice size;
    std::uint8_t custom_width = 19;   // 2..25
    std::uint8_t custom_height = 19;  // 2..25
    std::uint32_t handicap = 0;
    bool handicap_other = false;  // given in a number box rather than picked from the list
    game::Placement placement = game::Placement::Fixed;
    bool placement_chosen = false;
    double komi = 6.5;
    bool komi_chosen = false;
    double main_time = 0;  // minutes, 0 for none
    std::string overtime;

    bool operator==(const NewGameForm&) const = default;
};

inline constexpr std::uint8_t MIN_SIDE = 2;
inline constexpr std::uint8_t MAX_SIDE = 25;
inline constexpr double KOMI_LIMIT = 150;

// ---- values derived from a form ----

std::uint8_t board_width(const NewGameForm& form);
std::uint8_t board_height(const NewGameForm& form);
// The smaller of the handicap asked for and width × height − 1.
std::uint32_t handicap_count(const NewGameForm& form);
// The Named preset; under Other the rule set the typed name reads as (Japanese when unknown).
game::Rules effective_rules(const NewGameForm& form);

// The komi a rule set starts a game with, without and with a handicap (count 1 included).
double default_komi(const game::Rules& rules, std::uint32_t handicap_count);
// Fixed for the territory rule sets, Free for the area ones.
game::Placement default_placement(const game::Rules& rules);

// ---- the operations ----

// The form the window opens with. `today` is the local date as YYYY-MM-DD (may be empty).
NewGameForm initial_form(const settings::NewGamePrefs& prefs, const std::string& today);

// Sets the komi and the placement that the user has not chosen from the effective rule set
// and the handicap count.
void follow_rules(NewGameForm& form);

// The rule set's text for the record; none under Other with a blank name.
std::optional<std::string> rules_text(const NewGameForm& form);
bool rules_given(const NewGameForm& form);

// The new record: its root properties in their fixed order, read into a Game; none when the
// game model refuses the record.
std::optional<game::Game> root_properties(const NewGameForm& form);

// The choices to remember for the next new game.
settings::NewGamePrefs remembered_prefs(const NewGameForm& form);

// Each point's SGF letters, in order.
std::vector<std::string> point_texts(const std::vector<game::Point>& points);

// The main time in seconds for TM: minutes × 60 rounded to hundredths, halves away from zero.
double main_time_seconds(double minutes);

// Today's date in the system's time zone as YYYY-MM-DD; empty when the clock cannot be placed.
std::string today_text();

}  // namespace moriv::app::windows::new_game
