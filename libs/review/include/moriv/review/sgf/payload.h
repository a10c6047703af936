#pragma once
// Our stored form of one node's analysis and its explored lines (the MVA property value):
// a node payload per analysis, a container with a version and compression tag, and the
// base85 text around it. Records written by one build must read in another: every byte is
// fixed.
//
// Thread contract: stateless free functions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/review/analysis.h"
#include "moriv/review/sgf/read_error.h"
#include "moriv/review/sgf/wire.h"

namespace moriv::review::sgf::payload {

inline constexpr std::uint8_t FORMAT_VERSION = 2;
// Largest inflated container body.
inline constexpr std::size_t INFLATE_CAP = 16u * 1024u * 1024u;

struct Container {
    NodeAnalysis analysis;
    std::vector<ExploredLine> lines;  // in stored order

    bool operator==(const Container&) const = default;
};

// Appends one node payload. Ownership and policy are written only with `full` on and when
// they fit the board. Never fails.
void encode(std::vector<std::uint8_t>& out,
            const NodeAnalysis& analysis,
            std::uint8_t width,
            std::uint8_t height,
            bool full);

// Reads one node payload; errors are of the message kind, prefixed "MVA: ".
Result<NodeAnalysis, AnalysisReadError> decode(wire::WireReader& reader,
                                               std::uint8_t width,
                                               std::uint8_t height);

// The MVA text for a node's analysis and its explored lines, written in the order given.
// Lines the reader would refuse are left out: empty lines, lines of more than 32 moves, and
// every line past the 1024th kept.
std::string encode_container(const NodeAnalysis& analysis,
                             std::span<const ExploredLine> lines,
                             std::uint8_t width,
                             std::uint8_t height,
                             bool full);

Result<Container, AnalysisReadError> decode_container(std::string_view text,
                                                      std::uint8_t width,
                                                      std::uint8_t height);

// Raw deflate decompression, at most INFLATE_CAP bytes out.
Result<std::vector<std::uint8_t>, AnalysisReadError> inflate(std::span<const std::uint8_t> bytes);

// ---- helpers of the format ----

Result<CandidateMove, AnalysisReadError> move_at(std::uint64_t index,
                                                 std::uint8_t width,
                                                 std::uint8_t height);
// The index a move is written as: x + y * width, or width * height for a pass.
std::uint64_t move_index(const CandidateMove& mv, std::uint8_t width, std::uint8_t height);
Result<void, AnalysisReadError> check_count(std::size_t bytes_left,
                                            std::uint64_t count,
                                            std::uint64_t bytes_per_item);
Result<double, AnalysisReadError> score_from_milli(std::optional<std::int64_t> milli);
Result<void, AnalysisReadError> finite_prior(float value);

}  // namespace moriv::review::sgf::payload
