#pragma once
// Request lines to KataGo's analysis engine: the Query record, the three actions, the rules
// value, and the one encoder that turns a command into the bytes of one line.
//
// Pure values and functions; safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/json.h"
#include "moriv/game/rules.h"

namespace moriv::engine {

// A player and a point ("B", "Q16"), or a player and "pass"; written as a two-string array.
struct Stone {
    std::string player;
    std::string point;
    bool operator==(const Stone&) const = default;
};

// One entry of "avoidMoves" or "allowMoves".
struct MoveRestriction {
    std::string player;
    std::vector<std::string> moves;
    std::uint32_t until_depth = 1;
    bool operator==(const MoveRestriction&) const = default;
};

// Per-query engine settings. `extra` entries are written as further keys of the same object;
// one named like a field above replaces that field's value.
struct OverrideSettings {
    std::optional<double> max_time;
    std::optional<double> wide_root_noise;
    std::optional<double> playout_doubling_advantage;
    std::optional<double> root_policy_temperature;
    std::optional<std::string> report_analysis_winrates_as;
    json::Object extra;  // kept sorted by key and free of duplicates by its users

    bool operator==(const OverrideSettings& o) const;
};

// The rules of a query: a KataGo rule-set name, or a full rules object.
using QueryRules = std::variant<std::string, game::KataRules>;

// One analysis request. Field order is the protocol's declared order.
struct Query {
    std::string id;
    std::vector<Stone> moves;
    std::vector<Stone> initial_stones;
    std::optional<std::string> initial_player;
    QueryRules rules = std::string("japanese");
    double komi = 6.5;
    std::uint8_t board_x_size = 19;
    std::uint8_t board_y_size = 19;
    std::vector<std::uint32_t> analyze_turns;
    std::optional<std::uint32_t> max_visits;
    std::optional<std::int64_t> priority;
    std::optional<double> report_during_search_every;
    std::optional<bool> include_ownership;
    std::optional<bool> include_moves_ownership;
    std::optional<bool> include_policy;
    std::optional<bool> include_pv_visits;
    std::vector<MoveRestriction> avoid_moves;
    std::vector<MoveRestriction> allow_moves;
    std::optional<OverrideSettings> override_settings;

    bool operator==(const Query&) const = default;
};

namespace command_kind {
struct Terminate {
    std::string id;
    std::string terminate_id;
    bool operator==(const Terminate&) const = default;
};

struct TerminateAll {
    std::string id;
    bool operator==(const TerminateAll&) const = default;
};

struct QueryVersion {
    std::string id;
    bool operator==(const QueryVersion&) const = default;
};
}  // namespace command_kind

// One request line: a query or an action, in this order.
using EngineCommand = std::
    variant<Query, command_kind::Terminate, command_kind::TerminateAll, command_kind::QueryVersion>;

namespace protocol {

// The rules value a query carries for a game's rule set: the KataGo name of the seven named
// presets, the fixed rules object for Ing, the game's own object for custom rules.
QueryRules query_rules(const game::Rules& rules);

// The JSON value of a rules value: a string for a name, an object of seven keys otherwise.
json::Value write_rules(const QueryRules& rules);
json::Value write_kata_rules(const game::KataRules& rules);

// The JSON object of a query (present fields only).
json::Value write_query(const Query& query);

// The whole line: compact JSON, keys in ascending byte order, one line feed at the end.
std::string encode_command(const EngineCommand& command);

// Why a rules object did not read.
struct RulesReadError {
    std::string message;
    bool operator==(const RulesReadError&) const = default;
};

// Reads a KataRules from the entries of an object that are not claimed yet: the seven rule
// keys are taken out of `entries`, every other entry is left where it is for the record
// around it. A missing friendlyPassOk reads as true.
Result<game::KataRules, RulesReadError> read_kata_rules(json::Object& entries);

}  // namespace protocol

}  // namespace moriv::engine
