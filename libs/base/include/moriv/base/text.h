#pragma once
// Small text helpers: UTF-8 checks, paths as UTF-8, trimming and case, JSON string literals.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::text {

// The path as UTF-8 text.
std::string path_to_utf8(const std::filesystem::path& p);

// A path from UTF-8 text.
std::filesystem::path utf8_to_path(std::string_view s);

// True when `s` is well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool is_valid_utf8(std::string_view s);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values past U+10FFFF).
void append_utf8(std::string& out, char32_t cp);

// Replaces every ill-formed sequence by U+FFFD, one per maximal subpart.
std::string sanitize_utf8(std::string_view s);

// Appends the JSON string literal of `s`: in quotes, with `"` and `\` escaped, \b \t \n \f \r
// by name, the other bytes below 0x20 as \u00xx, and every other byte (non-ASCII UTF-8
// included) as it is. Give it UTF-8 (sanitize_utf8 first where the text may not be).
void append_json_string(std::string& out, std::string_view s);
std::string json_string(std::string_view s);

// `s` in double quotes for error texts and logs: `"` and `\` escaped, \n \r \t \0 by name,
// other control bytes as \u{x} (the fewest hex digits), every other byte as it is.
std::string debug_quoted(std::string_view s);

std::string_view trim(std::string_view s);
std::string to_ascii_lower(std::string_view s);
bool iequals_ascii(std::string_view a, std::string_view b);
bool starts_with_ci(std::string_view s, std::string_view prefix);

// An unsigned decimal: one optional leading "+", then ASCII digits only, nothing else,
// at most `max`. None for anything else, including an empty text and overflow.
std::optional<std::uint64_t> parse_unsigned(std::string_view s, std::uint64_t max = UINT64_MAX);

}  // namespace moriv::text
