#pragma once
// Why a JSON text was refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace moriv::json {

namespace error {
// Not JSON: `offset` is the byte the reader stopped at, `message` nlohmann's own text.
struct Syntax {
    std::uint64_t offset = 0;
    std::string message;
    bool operator==(const Syntax&) const = default;
};

// Arrays and objects nested deeper than `limit` levels.
struct TooDeep {
    std::size_t limit = 0;
    bool operator==(const TooDeep&) const = default;
};

// A string holds bytes that are not UTF-8 (nlohmann refuses them while reading the string).
struct InvalidUtf8 {
    std::uint64_t offset = 0;
    std::string message;
    bool operator==(const InvalidUtf8&) const = default;
};

// The caller's Watcher stopped the reading; the watcher knows why.
struct Stopped {
    bool operator==(const Stopped&) const = default;
};
}  // namespace error

using JsonError = std::variant<error::Syntax, error::TooDeep, error::InvalidUtf8, error::Stopped>;

// English text for logs: "nested deeper than 512 levels".
std::string display(const JsonError& e);
// The word the catalogue matches on: "syntax", "too-deep", "invalid-utf8", "stopped".
std::string_view kind_word(const JsonError& e);

}  // namespace moriv::json
