#pragma once
// What every manifest reader must hold to, checked on fuzzed bytes: text nlohmann refuses
// is refused, a refusal's position lies inside the text, and nothing crashes.
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "moriv/json/records.h"

namespace moriv::engine::fuzz {

inline void check(bool condition) {
    if (!condition)
        std::abort();
}

// nlohmann passes over a byte-order mark the rules refuse, so only its refusals count.
inline bool nlohmann_refuses(std::string_view bytes) {
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false).is_discarded();
}

inline void check_position(std::string_view bytes, const json::ReadError& e) {
    std::uint64_t lines = 1;
    for (char c : bytes)
        lines += c == '\n' ? 1 : 0;
    check(e.line >= 1 && e.line <= lines);
    check(e.column <= bytes.size());
    check(!e.message.empty());
}

// A Json refusal carries the reader's text, which ends with its position.
inline void check_json_text(const std::string& message) {
    check(message.find(" at line ") != std::string::npos);
}

}  // namespace moriv::engine::fuzz
