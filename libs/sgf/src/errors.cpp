/*
 * Turns read errors and warnings into text in two forms: display builds a readable message, and
 * kind_word gives a short fixed word for the kind alone. Errors carry an enum and go through a
 * switch, while warnings carry a variant and go through std::visit with one lambda for each
 * alternative. A new kind of warning therefore needs a lambda in both visitors before the code
 * compiles. The last two functions help to place a message, telling whether a warning's position
 * is a line index and turning a byte offset into a line number.
 */
#include "moriv/sgf/errors.h"

#include <algorithm>

#include "moriv/base/overloaded.h"

namespace moriv::sgf {

namespace {

// A value that matches no enumerator falls past the switch and gives an empty view. The names are
// literals, so the views outlive the error they describe.
std::string_view kind_name(SgfErrorKind kind) {
    switch (kind) {
        case SgfErrorKind::UnterminatedValue:
            return "UnterminatedValue";
        case SgfErrorKind::NoGames:
            return "NoGames";
    }
    return {};
}

}  // namespace

// An UnterminatedValue at offset 12 reads "UnterminatedValue at byte 12"; the offset is printed in
// bytes as stored, not turned into a line.
std::string display(const SgfError& e) {
    return std::string(kind_name(e.kind)) + " at byte " + std::to_string(e.offset);
}

// Kept apart from kind_name, so the wording of display can change without changing these words.
std::string_view kind_word(const SgfError& e) {
    switch (e.kind) {
        case SgfErrorKind::UnterminatedValue:
            return "unterminated";
        case SgfErrorKind::NoGames:
            return "no-games";
    }
    return {};
}

std::string display(const Warning& w) {
    // Every lambda names std::string as its return type because std::visit demands one common
    // type, and some branches return bare literals while others build strings.
    std::string text = std::visit(
        overloaded{
            [](const warning::StrayToken&) -> std::string {
                return "skipped stray token outside any game";
            },
            [](const warning::MissingSemicolon&) -> std::string {
                return "missing ';' before first node";
            },
            [](const warning::NestingTooDeep& k) -> std::string {
                return "variation nesting deeper than " + std::to_string(k.limit) + "; skipped";
            },
            [](const warning::UnexpectedEnd&) -> std::string {
                return "unexpected end of input; closing open variations";
            },
            [](const warning::UnexpectedToken& k) -> std::string {
                return "skipped unexpected token " + k.text;
            },
            [](const warning::EmptyVariationNode&) -> std::string {
                return "variation without nodes; inserted an empty node";
            },
            [](const warning::EmptyVariation&) -> std::string { return "skipped empty variation"; },
            [](const warning::NoValue& k) -> std::string {
                return "property " + k.key + " has no value; dropped";
            },
            [](const warning::ValueWithoutKey&) -> std::string {
                return "value without property identifier; dropped";
            },
            [](const warning::ExtraValues& k) -> std::string {
                return k.key + " takes one value; kept all " + std::to_string(k.count);
            },
            [](const warning::NotOfType& k) -> std::string {
                // Ends in "kept as written", unlike the FieldNotOfType message below, though
                // kind_word gives "not-of-type" for both.
                return k.key + " is not a " + value_type_name(k.type) + ": " + k.value +
                       "; kept as written";
            },
            [](const warning::FieldNotOfType& k) -> std::string {
                return k.key + " is not a " + value_type_name(k.type) + ": " + k.value;
            },
            [](const warning::UnclosedValue&) -> std::string {
                return "text ends inside a value; kept it to the end";
            },
            [](const warning::StrayClose&) -> std::string { return "skipped stray ']'"; },
            [](const warning::UnknownCharset& k) -> std::string {
                return "unknown character set " + k.label + "; read as " + k.used;
            },
            [](const warning::NotUtf8& k) -> std::string {
                std::string keys;
                // The first key is led in by " in " and later ones by ", ", so C and GN give " in
                // C, GN". With no keys the string stays empty and the sentence still reads whole.
                for (const std::string& key : k.keys)
                    keys += (keys.empty() ? " in " : ", ") + key;
                return "bytes that are not UTF-8" + keys + " replaced by U+FFFD";
            },
            [](const warning::MovesOffBoard& k) -> std::string {
                // This count belongs to the kind and is the number of moves; the count on the
                // warning itself is added separately at the end.
                return std::to_string(k.count) + " moves off the board; dropped";
            },
            [](const warning::NulDropped& k) -> std::string {
                std::string keys;
                for (const std::string& key : k.keys)
                    keys += (keys.empty() ? " in " : ", ") + key;
                return std::to_string(k.count) + " NUL characters" + keys + "; dropped";
            },
        },
        w.kind);
    // Repeats are told only from two up: a count of 3 appends " (3 times)", while 0 or 1 leaves
    // the text as it is.
    if (w.count > 1) {
        text += " (" + std::to_string(w.count) + " times)";
    }
    return text;
}

std::string_view kind_word(const Warning& w) {
    return std::visit(
        overloaded{
            [](const warning::StrayToken&) -> std::string_view { return "stray-token"; },
            [](const warning::MissingSemicolon&) -> std::string_view {
                return "missing-semicolon";
            },
            [](const warning::NestingTooDeep&) -> std::string_view { return "nesting-too-deep"; },
            [](const warning::UnexpectedEnd&) -> std::string_view { return "unexpected-end"; },
            [](const warning::UnexpectedToken&) -> std::string_view { return "unexpected-token"; },
            [](const warning::EmptyVariationNode&) -> std::string_view {
                return "empty-variation-node";
            },
            [](const warning::EmptyVariation&) -> std::string_view { return "empty-variation"; },
            [](const warning::NoValue&) -> std::string_view { return "no-value"; },
            [](const warning::ValueWithoutKey&) -> std::string_view { return "value-without-key"; },
            [](const warning::ExtraValues&) -> std::string_view { return "extra-values"; },
            [](const warning::NotOfType&) -> std::string_view { return "not-of-type"; },
            [](const warning::FieldNotOfType&) -> std::string_view { return "not-of-type"; },
            [](const warning::UnclosedValue&) -> std::string_view { return "unclosed-value"; },
            [](const warning::StrayClose&) -> std::string_view { return "stray-close"; },
            [](const warning::UnknownCharset&) -> std::string_view { return "unknown-charset"; },
            [](const warning::NotUtf8&) -> std::string_view { return "not-utf8"; },
            [](const warning::MovesOffBoard&) -> std::string_view { return "moves-off-board"; },
            [](const warning::NulDropped&) -> std::string_view { return "nul-dropped"; },
        },
        w.kind);
}

// For these two kinds the position is the index of a source line, counted from zero, as the GIB
// import sets it for MovesOffBoard. Passing such a position to line_of_offset would treat it as a
// byte offset and give a wrong line.
bool at_line_index(const Warning& w) noexcept {
    return std::holds_alternative<warning::FieldNotOfType>(w.kind) ||
           std::holds_alternative<warning::MovesOffBoard>(w.kind);
}

// Lines count from one. In "a\nb", offset 2 has one newline before it and gives 2, while offset 1,
// the newline itself, still gives 1.
std::uint64_t line_of_offset(std::string_view text, std::uint64_t offset) noexcept {
    // Offsets past the end are clamped to the text size, which keeps the end iterator in range;
    // comparing before the cast also keeps a large 64-bit offset from being cut short where size_t
    // is narrower.
    const std::size_t end = offset >= text.size() ? text.size() : static_cast<std::size_t>(offset);
    return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + end, '\n'));
}

}  // namespace moriv::sgf
