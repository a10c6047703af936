#pragma once
// Rule sets: the presets and KataGo's custom rules, their texts, and what they decide in play.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::game {

// ---- KataGo's rules object ----

enum class KataKo : std::uint8_t { Simple, Positional, Situational };
enum class KataScoring : std::uint8_t { Area, Territory };
enum class KataTax : std::uint8_t { None, Seki, All };
enum class KataHandicapBonus : std::uint8_t { Zero, N, NMinus1 };  // "0", "N", "N-1"

// A rule set spelled out in KataGo's own fields, in the order of its JSON text.
struct KataRules {
    KataKo ko = KataKo::Simple;
    KataScoring scoring = KataScoring::Territory;
    KataTax tax = KataTax::Seki;
    bool suicide = false;
    bool has_button = false;
    KataHandicapBonus white_handicap_bonus = KataHandicapBonus::Zero;
    bool friendly_pass_ok = true;

    bool operator==(const KataRules&) const = default;
};

// Why a text is not a KataRules object.
enum class KataRulesErrorKind : std::uint8_t {
    MalformedJson,  // not JSON, nested too deeply, or text after the value
    NotAnObject,
    MissingField,
    DuplicateField,
    UnknownValue,  // a name the field does not have
    WrongType,
};

struct KataRulesError {
    KataRulesErrorKind kind = KataRulesErrorKind::MalformedJson;
    std::string field;  // the key concerned, empty for MalformedJson and NotAnObject

    bool operator==(const KataRulesError&) const = default;
};

// "MissingField ko", for logs.
std::string display(const KataRulesError& e);

// The deepest nesting of arrays and objects that a KataRules text may hold (the object itself
// is level 1). Rule texts come from records, so deeper input is refused rather than walked.
inline constexpr std::size_t KATA_RULES_MAX_DEPTH = 512;

// ---- rule sets ----

// The eight presets, then Custom (which carries a KataRules value).
enum class RulesKind : std::uint8_t {
    Japanese,
    Chinese,
    Korean,
    AGA,
    TrompTaylor,
    NewZealand,
    StoneScoring,
    Ing,
    Custom,
};

// The rule set of a game; Japanese when nothing else is given. A Custom rule set whose fields
// match a preset stays Custom.
class Rules {
public:
    constexpr Rules() = default;

    // A preset; RulesKind::Custom gives Custom with the default KataRules fields.
    constexpr Rules(RulesKind kind) : kind_(kind) {}  // NOLINT: implicit on purpose

    static constexpr Rules custom(const KataRules& fields) {
        Rules r(RulesKind::Custom);
        r.custom_ = fields;
        return r;
    }

    constexpr RulesKind kind() const { return kind_; }

    constexpr bool is_custom() const { return kind_ == RulesKind::Custom; }

    // The custom fields; none for a preset.
    constexpr std::optional<KataRules> custom_fields() const {
        if (kind_ != RulesKind::Custom)
            return std::nullopt;
        return custom_;
    }

    constexpr bool operator==(const Rules& o) const {
        return kind_ == o.kind_ && (kind_ != RulesKind::Custom || custom_ == o.custom_);
    }

private:
    RulesKind kind_ = RulesKind::Japanese;
    KataRules custom_{};  // meaningful only for Custom
};

enum class ScoringMethod : std::uint8_t { Territory, Area };
enum class KoRule : std::uint8_t { SimpleKo, RepeatedPosition };

// Where Black's handicap stones go: the star points, or anywhere before White's first move.
enum class Placement : std::uint8_t { Fixed, Free };

namespace rules {

// The RU text written into a record: "Japanese", "Tromp-Taylor", ...; KataRules JSON for Custom.
std::string ru_text(const Rules& r);

// The rules text for KataGo: "japanese", "tromp-taylor", ...; KataRules JSON for Ing and Custom.
std::string katago_name(const Rules& r);

// Reads any RU text; never fails (what it does not recognise is Japanese). A text that starts
// with "{" is first tried as a KataRules object.
Rules parse_ru(std::string_view text);

// The KataRules of Ing: situational ko, area, no tax, suicide, no button, bonus N, pass ok.
inline constexpr KataRules ING_KATA_RULES{
    KataKo::Situational, KataScoring::Area, KataTax::None, true, false, KataHandicapBonus::N, true};

// One compact JSON object with all seven keys in order, e.g.
// {"ko":"SITUATIONAL","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,
//  "whiteHandicapBonus":"N","friendlyPassOk":true}
std::string kata_rules_json(const KataRules& k);

// Reads a KataRules JSON object (see kata_rules_json). friendlyPassOk may be left out (true);
// unknown keys are skipped; nesting beyond KATA_RULES_MAX_DEPTH is MalformedJson.
Result<KataRules, KataRulesError> parse_kata_rules(std::string_view text);

// "files-rules-" + this gives the message id of a preset's name: "japanese", "tromp-taylor", ...
// Custom has no name of its own ("custom" here; it is shown as its RU text).
std::string_view preset_key(RulesKind kind);

// ---- what a rule set decides ----

ScoringMethod scoring_method(const Rules& r);
KoRule ko_rule(const Rules& r);

// Whether the board checks repeated positions against the earlier positions of the line.
inline bool uses_superko(const Rules& r) {
    return ko_rule(r) == KoRule::RepeatedPosition;
}

// Whether a move that leaves its own chain of two or more stones without liberties is played.
bool allows_multi_stone_suicide(const Rules& r);
// Points added to White for a handicap of this many stones (0 below 2).
double white_handicap_bonus(const Rules& r, std::uint32_t handicap);
// The komi of a record that gives none and has no handicap.
double default_komi(const Rules& r);

// ---- placement and the new-game preferences ----

// Why a new-game preference entry does not read.
struct SettingsError {
    std::string message;  // what was expected, e.g. "string or map"
    bool operator==(const SettingsError&) const = default;
};

// "fixed" or "free" (case matters); anything else is an error naming the two.
Result<Placement, SettingsError> placement_variant(std::string_view name);

// The settings name of a placement: "fixed" or "free".
std::string_view placement_name(Placement p);

// Reads the JSON text of the "placement" entry: null (none), "fixed", "free", or a map with one
// of them as its only key and null as its value.
Result<std::optional<Placement>, SettingsError> placement_from_settings(std::string_view json_text);

// Reads the JSON text of the "komi" entry: a number, or null (none).
Result<std::optional<double>, SettingsError> komi_from_settings(std::string_view json_text);

}  // namespace rules

}  // namespace moriv::game
