/*
 * Turns engine commands into lines of JSON text, and reads a JSON rules object back into
 * KataRules. encode_command visits the command and writes one object for it; a Query passes
 * through write_query, which leans on the small writers for stones, restrictions, overrides and
 * rules. The name tables serve both directions: writing looks a name up by its enumeration value,
 * reading returns the index of the name found. Nothing is kept between calls, but read_kata_rules
 * changes the object it is handed, leaving the caller the members it did not recognise.
 */
#include "moriv/engine/protocol.h"

#include <array>
#include <map>
#include <span>
#include <string_view>

namespace moriv::engine {

// An unset field differs from one set to any value. The extra entries are wrapped in json::Value
// first, so that type's own equality decides whether they match.
bool OverrideSettings::operator==(const OverrideSettings& o) const {
    return max_time == o.max_time && wide_root_noise == o.wide_root_noise &&
           playout_doubling_advantage == o.playout_doubling_advantage &&
           root_policy_temperature == o.root_policy_temperature &&
           report_analysis_winrates_as == o.report_analysis_winrates_as &&
           json::Value(extra) == json::Value(o.extra);
}

namespace protocol {
namespace {

using json::Array;
using json::Member;
using json::Object;
using json::Value;

// A name's place in its table is the numeric value of the enumerator it stands for: pick indexes
// by that value and read_kata_rules casts the index back. "TERRITORY" at index 1, for instance, is
// read as KataScoring value 1. Reordering a table or its enumeration alone changes the meaning of
// what is written and read.
constexpr std::array<std::string_view, 3> KO = {"SIMPLE", "POSITIONAL", "SITUATIONAL"};
constexpr std::array<std::string_view, 2> SCORING = {"AREA", "TERRITORY"};
constexpr std::array<std::string_view, 3> TAX = {"NONE", "SEKI", "ALL"};
constexpr std::array<std::string_view, 3> BONUS = {"0", "N", "N-1"};

// Each stone becomes a pair of player and point, such as ["B","D4"]. An empty list gives [], which
// write_query sends for a game without moves.
Value stones(const std::vector<Stone>& list) {
    Array out;
    out.reserve(list.size());
    for (const auto& s : list)
        out.push_back(Value(Array{Value(s.player), Value(s.point)}));
    return Value(std::move(out));
}

Value restrictions(const std::vector<MoveRestriction>& list) {
    Array out;
    for (const auto& r : list) {
        Array moves;
        for (const auto& m : r.moves)
            moves.emplace_back(m);
        out.push_back(Value(Object{{"moves", Value(std::move(moves))},
                                   {"player", Value(r.player)},
                                   {"untilDepth", Value(r.until_depth)}}));
    }
    return Value(std::move(out));
}

// Unset fields are left out, not written as null. With nothing set and no extras the result is {}.
Value overrides(const OverrideSettings& o) {
    // Named fields first, then `extra`: the writer keeps the last of equal keys, so an extra
    // entry named like a field replaces it.
    Object obj;
    if (o.max_time)
        obj.push_back({"maxTime", Value(*o.max_time)});
    if (o.playout_doubling_advantage) {
        obj.push_back({"playoutDoublingAdvantage", Value(*o.playout_doubling_advantage)});
    }
    if (o.report_analysis_winrates_as) {
        obj.push_back({"reportAnalysisWinratesAs", Value(*o.report_analysis_winrates_as)});
    }
    if (o.root_policy_temperature) {
        obj.push_back({"rootPolicyTemperature", Value(*o.root_policy_temperature)});
    }
    if (o.wide_root_noise)
        obj.push_back({"wideRootNoise", Value(*o.wide_root_noise)});
    for (const auto& m : o.extra)
        obj.push_back(m);
    return Value(std::move(obj));
}

// An index beyond the table falls back to the first name, so an odd enumeration value never reads
// past the array: in KO, 1 gives "POSITIONAL" and 7 gives "SIMPLE".
template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& names, std::uint8_t index) {
    return names[index < N ? index : 0];
}

}  // namespace

// Writes all seven fields, friendlyPassOk included, so the result has everything read_kata_rules
// requires.
Value write_kata_rules(const game::KataRules& k) {
    return Value(Object{
        {"friendlyPassOk", Value(k.friendly_pass_ok)},
        {"hasButton", Value(k.has_button)},
        {"ko", Value(pick(KO, static_cast<std::uint8_t>(k.ko)))},
        {"scoring", Value(pick(SCORING, static_cast<std::uint8_t>(k.scoring)))},
        {"suicide", Value(k.suicide)},
        {"tax", Value(pick(TAX, static_cast<std::uint8_t>(k.tax)))},
        {"whiteHandicapBonus",
         Value(pick(BONUS, static_cast<std::uint8_t>(k.white_handicap_bonus)))},
    });
}

// Rule sets with a name of their own in the protocol go out as that name; Ing and Custom are spelt
// out field by field, through the other alternative of QueryRules.
QueryRules query_rules(const game::Rules& rules) {
    switch (rules.kind()) {
        case game::RulesKind::Japanese:
            return std::string("japanese");
        case game::RulesKind::Chinese:
            return std::string("chinese");
        case game::RulesKind::Korean:
            return std::string("korean");
        case game::RulesKind::AGA:
            return std::string("aga");
        case game::RulesKind::TrompTaylor:
            return std::string("tromp-taylor");
        case game::RulesKind::NewZealand:
            return std::string("new-zealand");
        case game::RulesKind::StoneScoring:
            return std::string("stone-scoring");
        case game::RulesKind::Ing:
            return game::rules::ING_KATA_RULES;
        case game::RulesKind::Custom:
            // Custom rules that carry no fields are sent as a default-constructed KataRules.
            return rules.custom_fields().value_or(game::KataRules{});
    }
    // Reached only when kind() returns a value that none of the cases lists.
    return std::string("japanese");
}

// The rules are either a name or a KataRules. std::get throws if the variant holds anything else,
// so a further alternative would need a branch here.
Value write_rules(const QueryRules& rules) {
    if (auto* name = std::get_if<std::string>(&rules))
        return Value(*name);
    return write_kata_rules(std::get<game::KataRules>(rules));
}

// Seven keys are always present: analyzeTurns, boardXSize, boardYSize, id, komi, moves and rules.
// The others appear only when set or not empty. Keys are pushed in byte order, which is why
// includePVVisits stands before includePolicy.
Value write_query(const Query& q) {
    Object o;
    // At most 19 keys are pushed below, so the reserved room is enough for a full query.
    o.reserve(20);
    if (!q.allow_moves.empty())
        o.push_back({"allowMoves", restrictions(q.allow_moves)});
    Array turns;
    for (auto t : q.analyze_turns)
        turns.emplace_back(t);
    o.push_back({"analyzeTurns", Value(std::move(turns))});
    if (!q.avoid_moves.empty())
        o.push_back({"avoidMoves", restrictions(q.avoid_moves)});
    o.push_back({"boardXSize", Value(static_cast<std::uint32_t>(q.board_x_size))});
    o.push_back({"boardYSize", Value(static_cast<std::uint32_t>(q.board_y_size))});
    o.push_back({"id", Value(q.id)});
    // The test is whether the optional holds a value, not whether that value is true: an explicit
    // false is still sent. The same goes for the other optional switches below.
    if (q.include_moves_ownership) {
        o.push_back({"includeMovesOwnership", Value(*q.include_moves_ownership)});
    }
    if (q.include_ownership)
        o.push_back({"includeOwnership", Value(*q.include_ownership)});
    if (q.include_pv_visits)
        o.push_back({"includePVVisits", Value(*q.include_pv_visits)});
    if (q.include_policy)
        o.push_back({"includePolicy", Value(*q.include_policy)});
    if (q.initial_player)
        o.push_back({"initialPlayer", Value(*q.initial_player)});
    if (!q.initial_stones.empty())
        o.push_back({"initialStones", stones(q.initial_stones)});
    o.push_back({"komi", Value(q.komi)});
    if (q.max_visits)
        o.push_back({"maxVisits", Value(*q.max_visits)});
    o.push_back({"moves", stones(q.moves)});
    if (q.override_settings)
        o.push_back({"overrideSettings", overrides(*q.override_settings)});
    if (q.priority)
        o.push_back({"priority", Value(*q.priority)});
    if (q.report_during_search_every) {
        o.push_back({"reportDuringSearchEvery", Value(*q.report_during_search_every)});
    }
    o.push_back({"rules", write_rules(q.rules)});
    return Value(std::move(o));
}

// Gives the command as one JSON object followed by a newline, ready to be written to the engine's
// input.
std::string encode_command(const EngineCommand& command) {
    std::string out;
    out.reserve(128);
    std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Query>) {
                json::write(write_query(c), out);
            } else if constexpr (std::is_same_v<C, command_kind::Terminate>) {
                json::write(Value(Object{{"action", Value("terminate")},
                                         {"id", Value(c.id)},
                                         {"terminateId", Value(c.terminate_id)}}),
                            out);
            } else if constexpr (std::is_same_v<C, command_kind::TerminateAll>) {
                json::write(Value(Object{{"action", Value("terminate_all")}, {"id", Value(c.id)}}),
                            out);
            } else {
                // A new kind of command that has no branch above stops the build here instead of
                // going out as query_version.
                static_assert(std::is_same_v<C, command_kind::QueryVersion>);
                json::write(Value(Object{{"action", Value("query_version")}, {"id", Value(c.id)}}),
                            out);
            }
        },
        command);
    // The analysis engine reads one request a line, so without the newline the command would run
    // into the next one.
    out += '\n';
    return out;
}

// ---- reading a rules object ----

namespace {

// Joins names for an error message with commas, and "or" before the last: three names read `A`,
// `B` or `C`, two read `A` or `B`, one stands alone and none gives an empty text.
std::string quoted_list(std::span<const std::string_view> names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " or " : ", ";
        out += '`';
        out += names[i];
        out += '`';
    }
    return out;
}

// An enumeration value: its name as a string, or an object with the name as its one key and
// null or {} as the value (the externally tagged form).
Result<std::uint8_t, RulesReadError> read_enum(std::string_view key,
                                               const Value& v,
                                               std::span<const std::string_view> names) {
    // The name is used in place, as a pointer to the string in v or to the key of its one member;
    // nothing is copied.
    const std::string* name = v.as_string();
    if (!name) {
        const Object* o = v.as_object();
        if (!o) {
            return fail(RulesReadError{"invalid type for `" + std::string(key) +
                                       "`, expected a string or a map"});
        }
        // Exactly one member is needed before front() is used below; {} and an object with two
        // names both fail here.
        if (o->size() != 1) {
            return fail(RulesReadError{"invalid value for `" + std::string(key) +
                                       "`: expected a map with a single key"});
        }
        const Value& inner = o->front().value;
        bool unit = inner.is_null() || (inner.as_object() && inner.as_object()->empty());
        if (!unit) {
            return fail(RulesReadError{"invalid type for `" + std::string(key) +
                                       "`: expected unit variant"});
        }
        name = &o->front().key;
    }
    // The comparison is exact, letter case included, so "simple" is refused where "SIMPLE" is
    // wanted. "ALL" in the TAX table gives 2.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (*name == names[i])
            return static_cast<std::uint8_t>(i);
    }
    return fail(RulesReadError{"unknown variant `" + *name + "` for `" + std::string(key) +
                               "`, expected one of " + quoted_list(names)});
}

Result<bool, RulesReadError> read_bool(std::string_view key, const Value& v) {
    if (const bool* b = v.as_bool())
        return *b;
    return fail(RulesReadError{"invalid type for `" + std::string(key) + "`, expected a boolean"});
}

}  // namespace

// Takes the seven known fields out of entries and, on success, leaves the unknown members there in
// their old order. Unknown members are moved out while the loop runs, so after an error the caller
// cannot count on what entries holds.
Result<game::KataRules, RulesReadError> read_kata_rules(json::Object& entries) {
    // Declared order; friendlyPassOk is last and is the only one with a default.
    static constexpr std::array<std::string_view, 7> KEYS = {
        "ko", "scoring", "tax", "suicide", "hasButton", "whiteHandicapBonus", "friendlyPassOk"};
    game::KataRules rules;
    // Kept by position in KEYS; it tells a repeated field from a first one, and a missing field
    // from one that was read.
    std::array<bool, 7> seen{};
    Object rest;
    rest.reserve(entries.size());
    for (auto& m : entries) {
        // KEYS.size() stands for "not a rules field", since no real index reaches it.
        std::size_t idx = KEYS.size();
        for (std::size_t i = 0; i < KEYS.size(); ++i) {
            if (m.key == KEYS[i])
                idx = i;
        }
        if (idx == KEYS.size()) {
            rest.push_back(std::move(m));
            continue;
        }
        // Checked before the value is read, so a repeated key fails even when both values agree.
        // m.key is still whole here, as only unknown members are moved away.
        if (seen[idx])
            return fail(RulesReadError{"duplicate field `" + m.key + "`"});
        seen[idx] = true;
        // The case numbers are positions in KEYS, with friendlyPassOk, index 6, as the default. A
        // change to the order of KEYS must be carried through here and into the checks after the
        // loop.
        switch (idx) {
            case 0: {
                auto r = read_enum(m.key, m.value, KO);
                if (!r)
                    return fail(r.error());
                // The index is below KO.size(), so the cast gives an enumerator that has a name in
                // the table.
                rules.ko = static_cast<game::KataKo>(*r);
                break;
            }
            case 1: {
                auto r = read_enum(m.key, m.value, SCORING);
                if (!r)
                    return fail(r.error());
                rules.scoring = static_cast<game::KataScoring>(*r);
                break;
            }
            case 2: {
                auto r = read_enum(m.key, m.value, TAX);
                if (!r)
                    return fail(r.error());
                rules.tax = static_cast<game::KataTax>(*r);
                break;
            }
            case 3: {
                auto r = read_bool(m.key, m.value);
                if (!r)
                    return fail(r.error());
                rules.suicide = *r;
                break;
            }
            case 4: {
                auto r = read_bool(m.key, m.value);
                if (!r)
                    return fail(r.error());
                rules.has_button = *r;
                break;
            }
            case 5: {
                auto r = read_enum(m.key, m.value, BONUS);
                if (!r)
                    return fail(r.error());
                rules.white_handicap_bonus = static_cast<game::KataHandicapBonus>(*r);
                break;
            }
            default: {
                auto r = read_bool(m.key, m.value);
                if (!r)
                    return fail(r.error());
                rules.friendly_pass_ok = *r;
                break;
            }
        }
    }
    // Done before the check for missing fields, so a failure there still leaves just the unknown
    // members behind.
    entries = std::move(rest);
    // An absent friendlyPassOk means true, whatever a default-constructed KataRules holds.
    if (!seen[6])
        rules.friendly_pass_ok = true;
    // The first six fields are required. The first gap in the order of KEYS is the one reported:
    // with both tax and ko absent, the message names ko.
    for (std::size_t i = 0; i < 6; ++i) {
        if (!seen[i])
            return fail(RulesReadError{"missing field `" + std::string(KEYS[i]) + "`"});
    }
    return rules;
}

}  // namespace protocol
}  // namespace moriv::engine
