#pragma once
// Label sequences of the Label tool: how a label moves on to the next one (A, B, C …;
// 1, 2, 3 …; the iroha and hangul series) and the first label of a series that a node does
// not carry yet.
//
// Thread contract: pure functions; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace moriv::app::labels {

// The label after this one: one ASCII letter steps through its alphabet (Z to A, z to a);
// one character of the katakana iroha, the hiragana iroha or the hangul series steps through
// that series, the last wrapping to the first; a decimal number below 2^32 − 1 gains one
// (written without leading zeros; 4294967295 stays). Anything else, the empty text included,
// comes back unchanged.
std::string next_label(std::string_view label);

// The first label from `start` on that is not among `used` (exact texts). When the series
// cannot advance or comes back to `start`, the answer is `start`.
std::string free_label(std::string_view start, std::span<const std::string> used);

// Text typed with the Label tool in hand, as the next label: trimmed of white space, in lower
// case when `lower` (the lower-case letter series) and in upper case otherwise (full Unicode
// case mapping). None when nothing is left or it holds a control character.
std::optional<std::string> typed_label(std::string_view text, bool lower);

}  // namespace moriv::app::labels
