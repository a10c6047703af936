#pragma once
// Readers of the analysis other programs store in SGF nodes: KaTrain's KT (with the root's
// KTV), Leela Zero / Lizzie's LZ and LZOP, and Sabaki's SBKV and SBKS. Each answers "not
// present" (nullopt), an analysis without explored lines, or an error naming its property.
//
// Thread contract: stateless free functions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/review/analysis.h"
#include "moriv/review/sgf/read_error.h"
#include "moriv/sgf/node.h"

namespace moriv::review::sgf {

using ImportResult = Result<std::optional<NodeAnalysis>, AnalysisReadError>;

// A finite number after trimming white space, or an error such as
// `SBKV "x": invalid float literal` or `SBKV is not finite: "inf"`.
Result<double, AnalysisReadError> parse_number(std::string_view text, std::string_view label);

namespace lz {
ImportResult read(const ::moriv::sgf::PropertyList& node, std::uint8_t width, std::uint8_t height);

inline ImportResult read(const ::moriv::sgf::SgfNode& node,
                         std::uint8_t width,
                         std::uint8_t height) {
    return read(node.properties, width, height);
}
}  // namespace lz

namespace sbkv {
ImportResult read(const ::moriv::sgf::PropertyList& node);

inline ImportResult read(const ::moriv::sgf::SgfNode& node) {
    return read(node.properties);
}
}  // namespace sbkv

namespace katrain {

inline constexpr std::string_view SUPPORTED_VERSION = "1.0";
// The largest main part read, in bytes.
inline constexpr std::size_t MAIN_LIMIT = 16777216;

ImportResult read(const ::moriv::sgf::PropertyList& node,
                  std::uint8_t width,
                  std::uint8_t height,
                  std::optional<std::string_view> version);

inline ImportResult read(const ::moriv::sgf::SgfNode& node,
                         std::uint8_t width,
                         std::uint8_t height,
                         std::optional<std::string_view> version) {
    return read(node.properties, width, height, version);
}

}  // namespace katrain

}  // namespace moriv::review::sgf
