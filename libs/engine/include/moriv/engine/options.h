#pragma once
// The catalogue of KataGo options a user may set: key, kind with bounds or choices, the
// default text shown to the user, whether it may travel with a query, and its section. With
// the value check and the screen of which keys a user may set at all.
//
// Pure data and functions; safe on any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::engine::options {

namespace kind {
struct Int {
    std::int64_t min;
    std::int64_t max;
};

struct Float {
    double min;
    double max;
};

struct Bool {};

struct Choice {
    std::span<const std::string_view> choices;
};

struct Text {};
}  // namespace kind

using OptionKind = std::variant<kind::Int, kind::Float, kind::Bool, kind::Choice, kind::Text>;

struct KataOption {
    OptionKind kind;
    std::string_view key;
    std::string_view default_text;
    bool per_query = false;
    std::uint8_t section = 0;
};

// Why a value was refused; `expected_word` is what the options window passes as $expected.
struct OptionError {
    enum class Kind : std::uint8_t { Between, WholeNumber, Number, Bool, OneOf, Text };
    Kind kind = Kind::Text;
    double min = 0;
    double max = 0;
    std::vector<std::string> choices;
    bool operator==(const OptionError&) const = default;
};

// "between", "whole-number", "number", "bool", "one-of", "text".
std::string_view expected_word(const OptionError& e);
// The English text: "must be between 1 and 16384", "must be one of auto, true, false", ...
std::string display(const OptionError& e);

// The message ids of the 22 section headings, in order.
std::span<const std::string_view> section_ids();

// The whole catalogue in display order (153 entries).
std::span<const KataOption> all();

// The entry with exactly this key (case matters), or none.
const KataOption* find(std::string_view key);

// Checks a value (trimmed first) against the option's kind.
Result<void, OptionError> validate(const KataOption& option, std::string_view value);

// Whether a user's override of `key` may be passed on: per_query true for a query's
// settings, false for KataGo's command line.
bool is_overridable(bool per_query, std::string_view key);

}  // namespace moriv::engine::options
