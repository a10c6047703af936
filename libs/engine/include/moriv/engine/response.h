#pragma once
// Answer lines of KataGo's analysis engine: the Response record with its root values and
// candidate moves, read strictly (known keys typed, duplicates refused, unknown keys skipped).
//
// Pure values and functions; safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/json.h"
#include "moriv/engine/protocol.h"

namespace moriv::engine {

// The values of the analysed position.
struct RootInfo {
    std::optional<std::string> current_player;
    std::uint32_t visits = 0;
    double winrate = 0;
    double score_lead = 0;
    std::optional<double> score_selfplay;
    std::optional<double> score_stdev;
    std::optional<double> utility;
    std::optional<std::string> this_hash;
    std::optional<std::string> sym_hash;
    std::optional<double> raw_winrate;
    std::optional<double> raw_lead;
    std::optional<double> weight;
    bool operator==(const RootInfo&) const = default;
};

// One candidate move. Move texts stay the engine's own.
struct MoveInfo {
    std::string move;
    std::uint32_t visits = 0;
    std::optional<std::uint32_t> edge_visits;
    double winrate = 0;
    double score_lead = 0;
    std::optional<double> score_selfplay;
    std::optional<double> score_stdev;
    std::optional<double> utility;
    std::optional<double> utility_lcb;
    std::optional<double> lcb;
    double prior = 0;
    std::uint32_t order = 0;
    std::vector<std::string> pv;
    std::optional<std::vector<std::uint32_t>> pv_visits;
    std::optional<std::vector<float>> ownership;
    std::optional<double> weight;
    std::optional<std::string> is_symmetry_of;
    bool operator==(const MoveInfo&) const = default;
};

// One answer line.
struct Response {
    std::string id;
    std::optional<std::uint32_t> turn_number;
    bool is_during_search = false;
    bool no_results = false;
    std::optional<RootInfo> root_info;
    std::vector<MoveInfo> move_infos;
    std::optional<std::vector<float>> ownership;
    std::optional<std::vector<float>> policy;
    std::optional<std::string> error;
    std::optional<std::string> warning;
    std::optional<std::string> field;
    std::optional<std::string> action;
    std::optional<std::string> version;
    std::optional<std::string> git_hash;
    std::optional<std::string> terminate_id;
    bool operator==(const Response&) const = default;
};

// Why a line is not an answer: the key, position or type concerned, in the reader's words.
struct ReadError {
    std::string message;
    bool operator==(const ReadError&) const = default;
};

namespace protocol {

// Reads one line (without its line end). Space, tab, CR and LF may surround the value.
Result<Response, ReadError> read_response(std::string_view line);

// Readers of the nested records from an already parsed value (object or positional array).
Result<RootInfo, ReadError> read_root_info(const json::Value& v);
Result<MoveInfo, ReadError> read_move_info(const json::Value& v);
Result<Stone, ReadError> read_stone(const json::Value& v);
Result<Response, ReadError> read_response_value(const json::Value& v);

// True for an answer that is a partial report: no error, no warning, results, root values
// present and still searching.
bool is_partial(const Response& r);

}  // namespace protocol

}  // namespace moriv::engine
