/*
 * Reads and writes Go rule sets and answers what each one means for play. Text from a record
 * enters at parse_ru, which tries a JSON object through parse_kata_rules and otherwise looks the
 * name up in a table, falling back to Japanese. ru_text and katago_name turn Rules back into text,
 * and functions such as ko_rule and default_komi switch on the kind, consulting the custom fields
 * for RulesKind::Custom. The last part reads placement and komi preferences from JSON settings,
 * where null means no value.
 */
#include "moriv/game/rules.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "moriv/base/assert.h"
#include "moriv/json/parse.h"

namespace moriv::game {

namespace {

using nlohmann::json;

// ---- names ----

constexpr std::array<std::string_view, 3> KO_NAMES = {"SIMPLE", "POSITIONAL", "SITUATIONAL"};
// Position in these name tables is the numeric value of the enum: kata_rules_json indexes with the
// cast enum and parse_kata_rules casts the index back. Reordering a table or its enum alone would
// silently change the meaning of rules.
constexpr std::array<std::string_view, 2> SCORING_NAMES = {"AREA", "TERRITORY"};
constexpr std::array<std::string_view, 3> TAX_NAMES = {"NONE", "SEKI", "ALL"};
constexpr std::array<std::string_view, 3> BONUS_NAMES = {"0", "N", "N-1"};

// The order matches the have[] slots in parse_kata_rules. friendlyPassOk stays last because the
// check for missing fields covers the first six entries.
constexpr std::array<std::string_view, 7> FIELD_NAMES = {
    "ko", "scoring", "tax", "suicide", "hasButton", "whiteHandicapBonus", "friendlyPassOk"};

// The switch has no default label, which lets a compiler warn when a new kind is added without a
// name.
std::string_view error_kind_name(KataRulesErrorKind k) {
    switch (k) {
        case KataRulesErrorKind::MalformedJson:
            return "MalformedJson";
        case KataRulesErrorKind::NotAnObject:
            return "NotAnObject";
        case KataRulesErrorKind::MissingField:
            return "MissingField";
        case KataRulesErrorKind::DuplicateField:
            return "DuplicateField";
        case KataRulesErrorKind::UnknownValue:
            return "UnknownValue";
        case KataRulesErrorKind::WrongType:
            return "WrongType";
    }
    MORIV_UNREACHABLE();
}

// ---- what the document cannot show: top-level shape and repeated keys ----

// Watches the reading, so that a text that is no object is refused at its first event and
// a repeated known key (which the document would silently collapse) is seen.
class ShapeCheck : public moriv::json::Watcher {
public:
    // Set just before a callback returns false; parse_kata_rules prefers it to the generic
    // MalformedJson when parsing fails.
    std::optional<KataRulesError> error;

    // A scalar at level 0 is the whole text, such as 5 or "AGA". Deeper scalars pass here, and
    // read_enum or read_bool judges their type later.
    bool scalar(std::size_t level) override {
        if (level == 0) {
            error = KataRulesError{KataRulesErrorKind::NotAnObject, {}};
            return false;
        }
        return true;
    }

    // The level counts the container being opened, so the outermost one is 1. [1] is refused here,
    // while the inner array of {"ko":[1]} opens at level 2, passes, and becomes WrongType in
    // read_enum.
    bool open(bool object, std::size_t level) override {
        if (level == 1 && !object) {
            error = KataRulesError{KataRulesErrorKind::NotAnObject, {}};
            return false;
        }
        return true;
    }

    // Looks at keys of the outermost object alone. A second "ko" there is an error, but a "ko"
    // nested inside another value is not, and neither is a repeated key that FIELD_NAMES lacks.
    bool key(std::string_view k, std::size_t level) override {
        if (level != 1)
            return true;
        for (std::size_t i = 0; i < FIELD_NAMES.size(); ++i) {
            if (k == FIELD_NAMES[i]) {
                if (seen_[i]) {
                    error = KataRulesError{KataRulesErrorKind::DuplicateField, std::string(k)};
                    return false;
                }
                seen_[i] = true;
            }
        }
        return true;
    }

private:
    std::array<bool, FIELD_NAMES.size()> seen_{};
};

template <std::size_t N>
Result<std::size_t, KataRulesError> read_enum(const json& v,
                                              std::string_view field,
                                              const std::array<std::string_view, N>& names) {
    // Points into v rather than copying, so it is valid as long as v is. Both accepted forms,
    // "AREA" and {"AREA": null}, end in the same table search.
    const std::string* name = nullptr;
    if (v.is_string()) {
        name = v.get_ptr<const std::string*>();
    } else if (v.is_object()) {
        // {"AREA": null}: the form of a unit variant written as a map.
        if (v.size() != 1 || !v.begin().value().is_null()) {
            return fail(KataRulesError{KataRulesErrorKind::WrongType, std::string(field)});
        }
        // For an object, key() refers to the key stored in the map, so the pointer outlives the
        // temporary iterator.
        name = &v.begin().key();
    } else {
        return fail(KataRulesError{KataRulesErrorKind::WrongType, std::string(field)});
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (*name == names[i])
            return i;
    }
    // The shape was right but the name is not in the table. Matching is exact, so "area" ends here
    // although "AREA" is accepted.
    return fail(KataRulesError{KataRulesErrorKind::UnknownValue, std::string(field)});
}

Result<bool, KataRulesError> read_bool(const json& v, std::string_view field) {
    if (!v.is_boolean()) {
        return fail(KataRulesError{KataRulesErrorKind::WrongType, std::string(field)});
    }
    return v.get<bool>();
}

// Lower-case ASCII letters and digits only.
std::string normalise_name(std::string_view s) {
    // "Tromp-Taylor", "tromp taylor" and "TrompTaylor" all become "tromptaylor". Bytes outside
    // ASCII are dropped, so a name with no ASCII letter or digit comes out empty.
    std::string out;
    for (char c : s) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

struct NameEntry {
    std::string_view name;
    RulesKind kind;
};

// Names must be in the form normalise_name produces, lower case with no spaces or hyphens; an
// entry such as "new-zealand" could never match.
constexpr std::array<NameEntry, 20> NAMES_READ = {{
    {"jp", RulesKind::Japanese},
    {"japan", RulesKind::Japanese},
    {"japanese", RulesKind::Japanese},
    {"cn", RulesKind::Chinese},
    {"china", RulesKind::Chinese},
    {"chinese", RulesKind::Chinese},
    {"ko", RulesKind::Korean},
    {"korea", RulesKind::Korean},
    {"korean", RulesKind::Korean},
    {"aga", RulesKind::AGA},
    {"tt", RulesKind::TrompTaylor},
    {"tromptaylor", RulesKind::TrompTaylor},
    {"nz", RulesKind::NewZealand},
    {"newzealand", RulesKind::NewZealand},
    {"stonescoring", RulesKind::StoneScoring},
    {"ancient", RulesKind::StoneScoring},
    {"ancientchinese", RulesKind::StoneScoring},
    {"ing", RulesKind::Ing},
    {"sst", RulesKind::Ing},
    {"goe", RulesKind::Ing},
}};

// Unicode white space in UTF-8: the ASCII set, U+0085, U+00A0, U+1680, U+2000-U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000. Returns the length of the white space at `s`, or 0.
std::size_t white_space_at(std::string_view s) {
    if (s.empty())
        return 0;
    // Reads bytes as unsigned, because plain char may be signed and a byte such as 0xc2 would then
    // compare as negative.
    auto b = [&](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    unsigned char c = b(0);
    if (c == ' ' || (c >= 0x09 && c <= 0x0d))
        return 1;
    if (c == 0xc2 && s.size() >= 2 && (b(1) == 0x85 || b(1) == 0xa0))
        return 2;
    // The remaining sequences are three bytes long, so this test protects the reads of b(1) and
    // b(2) below.
    if (s.size() < 3)
        return 0;
    if (c == 0xe1 && b(1) == 0x9a && b(2) == 0x80)
        return 3;
    if (c == 0xe2 && b(1) == 0x80 &&
        (b(2) <= 0x8a || b(2) == 0xa8 || b(2) == 0xa9 || b(2) == 0xaf)) {
        return 3;
    }
    if (c == 0xe2 && b(1) == 0x81 && b(2) == 0x9f)
        return 3;
    if (c == 0xe3 && b(1) == 0x80 && b(2) == 0x80)
        return 3;
    return 0;
}

bool white_space_ends_at(std::string_view s) {
    // The longest white space is three bytes; try each length that could end here.
    for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
        // The match must fill the whole tail, not just start it. For " a" the two-byte tail begins
        // with a space, but the result is 1, not 2, so the letter is not taken for white space.
        if (white_space_at(s.substr(s.size() - n)) == n)
            return true;
    }
    return false;
}

// Returns a view into the caller's text, which must outlive the result. White space inside the
// text stays.
std::string_view trim_unicode(std::string_view s) {
    while (std::size_t n = white_space_at(s))
        s.remove_prefix(n);
    while (!s.empty() && white_space_ends_at(s)) {
        // white_space_ends_at has just confirmed that one of these lengths matches, so each pass
        // of the outer loop shortens s and the loop ends.
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            if (white_space_at(s.substr(s.size() - n)) == n) {
                s.remove_suffix(n);
                break;
            }
        }
    }
    return s;
}

}  // namespace

// Gives the kind followed by the field if there is one: "MissingField tax", but plain
// "MalformedJson".
std::string display(const KataRulesError& e) {
    std::string out(error_kind_name(e.kind));
    if (!e.field.empty()) {
        out += ' ';
        out += e.field;
    }
    return out;
}

namespace rules {

// Writes the keys in a fixed order without spaces, so equal rules give identical text. Nothing is
// escaped, because the quoted strings come from the tables above, which hold no quotes or
// backslashes. parse_kata_rules reads the result back.
std::string kata_rules_json(const KataRules& k) {
    auto quoted = [](std::string_view s) {
        return "\"" + std::string(s) + "\"";
    };
    auto boolean = [](bool b) {
        return std::string(b ? "true" : "false");
    };
    std::string out = "{\"ko\":" + quoted(KO_NAMES[static_cast<std::size_t>(k.ko)]);
    out += ",\"scoring\":" + quoted(SCORING_NAMES[static_cast<std::size_t>(k.scoring)]);
    out += ",\"tax\":" + quoted(TAX_NAMES[static_cast<std::size_t>(k.tax)]);
    out += ",\"suicide\":" + boolean(k.suicide);
    out += ",\"hasButton\":" + boolean(k.has_button);
    out += ",\"whiteHandicapBonus\":" +
           quoted(BONUS_NAMES[static_cast<std::size_t>(k.white_handicap_bonus)]);
    out += ",\"friendlyPassOk\":" + boolean(k.friendly_pass_ok);
    out += "}";
    return out;
}

// Works in three stages: the watcher rejects a wrong top-level shape or a repeated known key
// during parsing, the loop converts the values, and the last step looks for missing fields. A bad
// value is therefore reported ahead of a missing field.
Result<KataRules, KataRulesError> parse_kata_rules(std::string_view text) {
    ShapeCheck check;
    auto parsed = moriv::json::parse_bounded(text, KATA_RULES_MAX_DEPTH, &check);
    if (!parsed) {
        // The watcher's own refusal, or text that is not JSON (nested too deeply included).
        return fail(check.error.value_or(KataRulesError{KataRulesErrorKind::MalformedJson, {}}));
    }
    const json& v = *parsed;
    MORIV_ASSERT(v.is_object() && "the shape check lets only an object through");

    KataRules out;
    std::array<bool, FIELD_NAMES.size()> have{};
    // nlohmann::json keeps object keys sorted, so with several bad values the first in key order
    // is reported, not the first in the text: "ko" comes before "tax" however they were written.
    // Unknown keys match no branch and are ignored.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const json& value = it.value();
        if (key == "ko") {
            auto r = read_enum(value, key, KO_NAMES);
            if (!r)
                return fail(r.error());
            out.ko = static_cast<KataKo>(*r);
            have[0] = true;
        } else if (key == "scoring") {
            auto r = read_enum(value, key, SCORING_NAMES);
            if (!r)
                return fail(r.error());
            out.scoring = static_cast<KataScoring>(*r);
            have[1] = true;
        } else if (key == "tax") {
            auto r = read_enum(value, key, TAX_NAMES);
            if (!r)
                return fail(r.error());
            out.tax = static_cast<KataTax>(*r);
            have[2] = true;
        } else if (key == "suicide") {
            auto r = read_bool(value, key);
            if (!r)
                return fail(r.error());
            out.suicide = *r;
            have[3] = true;
        } else if (key == "hasButton") {
            auto r = read_bool(value, key);
            if (!r)
                return fail(r.error());
            out.has_button = *r;
            have[4] = true;
        } else if (key == "whiteHandicapBonus") {
            auto r = read_enum(value, key, BONUS_NAMES);
            if (!r)
                return fail(r.error());
            out.white_handicap_bonus = static_cast<KataHandicapBonus>(*r);
            have[5] = true;
        } else if (key == "friendlyPassOk") {
            auto r = read_bool(value, key);
            if (!r)
                return fail(r.error());
            out.friendly_pass_ok = *r;
            have[6] = true;
        }
    }
    // Stops before index 6, which makes friendlyPassOk optional: without it, out keeps the value
    // KataRules starts with. Of several missing fields, the first in FIELD_NAMES order is
    // reported.
    for (std::size_t i = 0; i < 6; ++i) {
        if (!have[i]) {
            return fail(
                KataRulesError{KataRulesErrorKind::MissingField, std::string(FIELD_NAMES[i])});
        }
    }
    return out;
}

// Each preset name survives a round trip through parse_ru: "New Zealand" normalises to
// "newzealand", which is in NAMES_READ. Custom rules are written as JSON, which parse_ru
// recognises by the leading brace.
std::string ru_text(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Japanese:
            return "Japanese";
        case RulesKind::Chinese:
            return "Chinese";
        case RulesKind::Korean:
            return "Korean";
        case RulesKind::AGA:
            return "AGA";
        case RulesKind::TrompTaylor:
            return "Tromp-Taylor";
        case RulesKind::NewZealand:
            return "New Zealand";
        case RulesKind::StoneScoring:
            return "Stone Scoring";
        case RulesKind::Ing:
            return "Ing";
        case RulesKind::Custom:
            // custom_fields() is dereferenced under the Custom case alone, here and in the
            // functions below; keep that pairing when adding cases.
            return kata_rules_json(*r.custom_fields());
    }
    MORIV_UNREACHABLE();
}

// Ing is spelled out as a full JSON object from ING_KATA_RULES, as custom rules are, while the
// other presets go out under their preset_key.
std::string katago_name(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Ing:
            return kata_rules_json(ING_KATA_RULES);
        case RulesKind::Custom:
            return kata_rules_json(*r.custom_fields());
        case RulesKind::Japanese:
        case RulesKind::Chinese:
        case RulesKind::Korean:
        case RulesKind::AGA:
        case RulesKind::TrompTaylor:
        case RulesKind::NewZealand:
        case RulesKind::StoneScoring:
            return std::string(preset_key(r.kind()));
    }
    MORIV_UNREACHABLE();
}

// These keys differ from the ru_text names in case and spacing. The preset ones still normalise to
// entries in NAMES_READ, whereas "custom" does not, as it carries no fields to rebuild the rules
// from.
std::string_view preset_key(RulesKind kind) {
    switch (kind) {
        case RulesKind::Japanese:
            return "japanese";
        case RulesKind::Chinese:
            return "chinese";
        case RulesKind::Korean:
            return "korean";
        case RulesKind::AGA:
            return "aga";
        case RulesKind::TrompTaylor:
            return "tromp-taylor";
        case RulesKind::NewZealand:
            return "new-zealand";
        case RulesKind::StoneScoring:
            return "stone-scoring";
        case RulesKind::Ing:
            return "ing";
        case RulesKind::Custom:
            return "custom";
    }
    MORIV_UNREACHABLE();
}

// Never reports an error: empty or unrecognised text yields Japanese. Trimming comes first so that
// a JSON object with white space in front, including Unicode spaces, is still seen as starting
// with a brace.
Rules parse_ru(std::string_view text) {
    std::string_view s = trim_unicode(text);
    if (!s.empty() && s.front() == '{') {
        if (auto k = parse_kata_rules(s))
            return Rules::custom(*k);
    }
    std::string name = normalise_name(s);
    if (name.empty())
        return RulesKind::Japanese;
    for (const NameEntry& e : NAMES_READ) {
        if (e.name == name)
            return e.kind;
    }
    return RulesKind::Japanese;
}

// For custom rules the scoring field alone decides; tax and button play no part in this answer.
ScoringMethod scoring_method(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Japanese:
        case RulesKind::Korean:
            return ScoringMethod::Territory;
        case RulesKind::Chinese:
        case RulesKind::AGA:
        case RulesKind::TrompTaylor:
        case RulesKind::NewZealand:
        case RulesKind::StoneScoring:
        case RulesKind::Ing:
            return ScoringMethod::Area;
        case RulesKind::Custom:
            return r.custom_fields()->scoring == KataScoring::Territory ? ScoringMethod::Territory
                                                                        : ScoringMethod::Area;
    }
    MORIV_UNREACHABLE();
}

// Custom positional and situational ko both map to RepeatedPosition, so the difference between
// them is lost to callers of this function.
KoRule ko_rule(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Japanese:
        case RulesKind::Chinese:
        case RulesKind::Korean:
        case RulesKind::StoneScoring:
            return KoRule::SimpleKo;
        case RulesKind::AGA:
        case RulesKind::TrompTaylor:
        case RulesKind::NewZealand:
        case RulesKind::Ing:
            return KoRule::RepeatedPosition;
        case RulesKind::Custom:
            return r.custom_fields()->ko == KataKo::Simple ? KoRule::SimpleKo
                                                           : KoRule::RepeatedPosition;
    }
    MORIV_UNREACHABLE();
}

bool allows_multi_stone_suicide(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Japanese:
        case RulesKind::Chinese:
        case RulesKind::Korean:
        case RulesKind::AGA:
        case RulesKind::StoneScoring:
            return false;
        case RulesKind::TrompTaylor:
        case RulesKind::NewZealand:
        case RulesKind::Ing:
            return true;
        case RulesKind::Custom:
            return r.custom_fields()->suicide;
    }
    MORIV_UNREACHABLE();
}

// Points White receives for handicap stones. With 4 stones, Chinese and Ing give 4.0, AGA gives
// 3.0 and Japanese gives 0.0. A handicap of 0 or 1 gives nothing under any rules, which also keeps
// n - 1 from going below 1.
double white_handicap_bonus(const Rules& r, std::uint32_t handicap) {
    if (handicap < 2)
        return 0.0;
    const double n = static_cast<double>(handicap);
    switch (r.kind()) {
        case RulesKind::Japanese:
        case RulesKind::Korean:
        case RulesKind::TrompTaylor:
        case RulesKind::NewZealand:
        case RulesKind::StoneScoring:
            return 0.0;
        case RulesKind::Chinese:
        case RulesKind::Ing:
            return n;
        case RulesKind::AGA:
            return n - 1.0;
        case RulesKind::Custom:
            switch (r.custom_fields()->white_handicap_bonus) {
                case KataHandicapBonus::Zero:
                    return 0.0;
                case KataHandicapBonus::N:
                    return n;
                case KataHandicapBonus::NMinus1:
                    return n - 1.0;
            }
            MORIV_UNREACHABLE();
    }
    MORIV_UNREACHABLE();
}

// Custom rules have no komi of their own here, so territory scoring takes 6.5, as for Japanese,
// and area scoring 7.5, as for Chinese.
double default_komi(const Rules& r) {
    switch (r.kind()) {
        case RulesKind::Japanese:
        case RulesKind::Korean:
            return 6.5;
        case RulesKind::Chinese:
        case RulesKind::AGA:
        case RulesKind::TrompTaylor:
        case RulesKind::StoneScoring:
            return 7.5;
        case RulesKind::NewZealand:
            return 7.0;
        case RulesKind::Ing:
            return 8.0;
        case RulesKind::Custom:
            return r.custom_fields()->scoring == KataScoring::Territory ? 6.5 : 7.5;
    }
    MORIV_UNREACHABLE();
}

// ---- placement and the new-game preferences ----

Result<Placement, SettingsError> placement_variant(std::string_view name) {
    // The comparison is exact, so "Fixed" is an error. The spellings must stay equal to those of
    // placement_name for a written value to be read back.
    if (name == "fixed")
        return Placement::Fixed;
    if (name == "free")
        return Placement::Free;
    return fail(
        SettingsError{"unknown variant `" + std::string(name) + "`, expected `fixed` or `free`"});
}

std::string_view placement_name(Placement p) {
    switch (p) {
        case Placement::Fixed:
            return "fixed";
        case Placement::Free:
            return "free";
    }
    MORIV_UNREACHABLE();
}

namespace {

// Accepts null, "fixed" or {"fixed": null}. Null succeeds with an empty optional, so a caller can
// tell an unset preference from an invalid one, which is an error.
Result<std::optional<Placement>, SettingsError> placement_from_json(const json& v) {
    if (v.is_null())
        return std::optional<Placement>();
    if (v.is_string()) {
        auto p = placement_variant(*v.get_ptr<const std::string*>());
        if (!p)
            return fail(p.error());
        return std::optional<Placement>(*p);
    }
    if (v.is_object()) {
        if (v.size() != 1)
            return fail(SettingsError{"map with a single key"});
        // The name is checked before the value, so {"other": 1} reports the unknown variant and
        // {"fixed": 1} the missing null.
        auto p = placement_variant(v.begin().key());
        if (!p)
            return fail(p.error());
        if (!v.begin().value().is_null())
            return fail(SettingsError{"unit variant (null)"});
        return std::optional<Placement>(*p);
    }
    return fail(SettingsError{"string or map"});
}

Result<std::optional<double>, SettingsError> komi_from_json(const json& v) {
    if (v.is_null())
        return std::optional<double>();
    // Integers count as numbers too: 7 becomes 7.0. A quoted "6.5" is a string and is refused.
    if (v.is_number())
        return std::optional<double>(v.get<double>());
    return fail(SettingsError{"a number"});
}

// Settings files are ours, but a user may edit one: the same nesting bound as for rules.
std::optional<json> settings_value(std::string_view text) {
    // No watcher is passed, so a bare scalar such as null or 6.5 is accepted as a whole document.
    // The parser's error is dropped, and both callers replace it with their own "valid JSON"
    // message.
    auto v = moriv::json::parse_bounded(text, KATA_RULES_MAX_DEPTH);
    if (!v)
        return std::nullopt;
    return std::move(v).value();
}

}  // namespace

Result<std::optional<Placement>, SettingsError> placement_from_settings(
    std::string_view json_text) {
    auto v = settings_value(json_text);
    if (!v)
        return fail(SettingsError{"valid JSON"});
    return placement_from_json(*v);
}

// The outer Result tells whether the text could be read; the inner optional tells whether a komi
// was set. Callers must check both before using the number.
Result<std::optional<double>, SettingsError> komi_from_settings(std::string_view json_text) {
    auto v = settings_value(json_text);
    if (!v)
        return fail(SettingsError{"valid JSON"});
    return komi_from_json(*v);
}

}  // namespace rules

}  // namespace moriv::game
