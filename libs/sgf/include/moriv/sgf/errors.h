#pragma once
// Reading failures (SgfError) and the warnings of every record reader (Warning).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/sgf/properties.h"

namespace moriv::sgf {

enum class SgfErrorKind : std::uint8_t { UnterminatedValue, NoGames };

struct SgfError {
    SgfErrorKind kind = SgfErrorKind::NoGames;
    std::uint64_t offset = 0;  // the "[" of an unterminated value; 0 for NoGames

    bool operator==(const SgfError&) const = default;
};

// "UnterminatedValue at byte 57": for logs.
std::string display(const SgfError& e);
// "unterminated" or "no-games": the word the on-screen descriptions look up.
std::string_view kind_word(const SgfError& e);

namespace warning {
struct StrayToken {
    bool operator==(const StrayToken&) const = default;
};

struct MissingSemicolon {
    bool operator==(const MissingSemicolon&) const = default;
};

struct NestingTooDeep {
    std::uint64_t limit = 1000;
    bool operator==(const NestingTooDeep&) const = default;
};

struct UnexpectedEnd {
    bool operator==(const UnexpectedEnd&) const = default;
};

struct UnexpectedToken {
    std::string text;  // the token's debug form
    bool operator==(const UnexpectedToken&) const = default;
};

struct EmptyVariationNode {
    bool operator==(const EmptyVariationNode&) const = default;
};

struct EmptyVariation {
    bool operator==(const EmptyVariation&) const = default;
};

struct NoValue {
    std::string key;
    bool operator==(const NoValue&) const = default;
};

struct ValueWithoutKey {
    bool operator==(const ValueWithoutKey&) const = default;
};

struct ExtraValues {
    std::uint64_t count = 0;
    std::string key;
    bool operator==(const ExtraValues&) const = default;
};

struct NotOfType {
    std::string key;
    std::string value;
    ValueType type = ValueTypeKind::Text;
    bool operator==(const NotOfType&) const = default;
};

// Raised by the readers of other servers' record formats; its Warning offset is a line index.
struct FieldNotOfType {
    std::string key;
    std::string value;
    ValueType type = ValueTypeKind::Text;
    bool operator==(const FieldNotOfType&) const = default;
};

// The text ends inside a value: the value holds the rest of the text. The offset is its "[".
struct UnclosedValue {
    bool operator==(const UnclosedValue&) const = default;
};

// A "]" that closes no value was skipped.
struct StrayClose {
    bool operator==(const StrayClose&) const = default;
};

// The record names a character set (its CA label) that no encoding has, and holds bytes beyond
// ASCII: the text was read as `used` (a WHATWG name) instead. Its Warning offset is 0: it is
// of the whole text.
struct UnknownCharset {
    std::string label;
    std::string used;
    bool operator==(const UnknownCharset&) const = default;
};

// Bytes of a text read as UTF-8 were not UTF-8: each ill-formed sequence became U+FFFD, which
// is what the record now holds. `keys`: the SGF identifiers of the values that held them, in
// the order met, each once (none for a converted record, or bytes outside every value). Its
// Warning offset is 0: one warning stands for the whole text.
struct NotUtf8 {
    std::vector<std::string> keys;
    bool operator==(const NotUtf8&) const = default;
};

// Raised by the GIB reader: `count` moves on no point of the board were left out. Its Warning
// offset is the line index of the first.
struct MovesOffBoard {
    std::uint64_t count = 0;
    bool operator==(const MovesOffBoard&) const = default;
};

// The text held `count` NUL characters, which no record means and which the decoding dropped.
// `keys`: the SGF identifiers of the values that held them, each once in the order met (none
// for a converted record, or NULs outside every value). Its Warning offset is where the first
// stood in the text as read.
struct NulDropped {
    std::uint64_t count = 0;
    std::vector<std::string> keys;
    bool operator==(const NulDropped&) const = default;
};
}  // namespace warning

// The variant's index is the kind's fixed number (0..17).
using WarningKind = std::variant<warning::StrayToken,
                                 warning::MissingSemicolon,
                                 warning::NestingTooDeep,
                                 warning::UnexpectedEnd,
                                 warning::UnexpectedToken,
                                 warning::EmptyVariationNode,
                                 warning::EmptyVariation,
                                 warning::NoValue,
                                 warning::ValueWithoutKey,
                                 warning::ExtraValues,
                                 warning::NotOfType,
                                 warning::FieldNotOfType,
                                 warning::UnclosedValue,
                                 warning::StrayClose,
                                 warning::UnknownCharset,
                                 warning::NotUtf8,
                                 warning::MovesOffBoard,
                                 warning::NulDropped>;

struct Warning {
    WarningKind kind;
    // A byte offset into the decoded text (for UnexpectedEnd the text's length); for
    // FieldNotOfType and MovesOffBoard the 0-based line index (at_line_index). For a merged
    // warning, that of the first.
    std::uint64_t offset = 0;
    // How many warnings this one stands for: the SGF reader merges a run of equal warnings
    // (same kind, same data, one right after another) into the first, so a record of a
    // million refused "(" holds one warning, not a million.
    std::uint64_t count = 1;

    bool operator==(const Warning&) const = default;
};

// Plain English, for the log: "skipped stray token outside any game"; a merged warning
// ends with how many it stands for: "skipped stray token outside any game (3 times)".
std::string display(const Warning& w);
// The word the on-screen descriptions look up: "stray-token", ...
std::string_view kind_word(const Warning& w);
// Whether the warning's offset is a 0-based line index (the foreign readers' warnings) rather
// than a byte offset.
bool at_line_index(const Warning& w) noexcept;
// The 1-based line of a byte offset: 1 plus the line feeds before it (an offset past the
// end counts the whole text).
std::uint64_t line_of_offset(std::string_view text, std::uint64_t offset) noexcept;

}  // namespace moriv::sgf
