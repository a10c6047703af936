#pragma once
// Record summaries: the header facts that lists of files and games show without building a
// game (players, ranks, date, result, komi, handicap, size, number of moves).
//
// Thread contract: pure functions, safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/node.h"

namespace moriv::sgf {

struct RecordSummary {
    std::optional<double> komi;
    std::optional<std::string> black;
    std::optional<std::string> black_rank;
    std::optional<std::string> white;
    std::optional<std::string> white_rank;
    std::optional<std::string> date;
    std::optional<std::string> result;
    std::optional<std::uint32_t> handicap;
    std::uint64_t move_count = 0;  // main-line nodes with B or W, passes included
    std::uint8_t width = 19;
    std::uint8_t height = 19;

    bool operator==(const RecordSummary&) const = default;
};

namespace import {

// The summary of a game tree's root and main line. Never fails: what does not read is left out.
RecordSummary summarize(const SgfNode& root);

// Detects the format (extension as for detect_format), imports, and summarises the first game.
// Fails with the import's error, or with Malformed NoGame when the file holds no game.
Result<RecordSummary, ImportError> summarize_bytes(std::string_view bytes,
                                                   std::optional<std::string_view> extension);

}  // namespace import

}  // namespace moriv::sgf
