#pragma once
// The review's own parts of a node comment, kept apart from the user's words by a marker of
// two U+3164 HANGUL FILLER characters; a review part carries U+3164 U+200B.
//
// Thread contract: pure text functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::review::comment {

inline constexpr std::string_view MARKER = "\u3164\u3164";
inline constexpr std::string_view REVIEW_TAG = "\u3164\u200B";

// Every U+3164 and U+200B removed, then white space trimmed at both ends.
std::string trimmed(std::string_view text);
// The user's text: the comment's non-blank parts that are not review parts, joined as is.
std::string split_marker(std::string_view comment);
// The review's parts, each cleaned with `trimmed`.
std::vector<std::string> review_parts(std::string_view comment);
// The cleaned user text followed by the comment's review parts, marker between neighbours;
// none when both are empty (the comment is to be removed).
std::optional<std::string> join_marker(std::string_view comment, std::string_view user_text);

}  // namespace moriv::review::comment
