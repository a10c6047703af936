#pragma once
// Our reader and formatter of Fluent (FTL) message files: messages with attributes, terms,
// text with placeables (string and number literals, variables, message and term references,
// NUMBER) and select expressions whose number keys follow the language's plural rules.
//
// Thread contract: a parsed Resource is immutable; formatting may run on any thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace moriv::app::i18n {

// The value of an argument: text, or a number that the language's rules format and select on.
using FluentValue = std::variant<std::string, double>;
using FluentArgs = std::vector<std::pair<std::string, FluentValue>>;

namespace ftl {

struct Expression;
using ExpressionPtr = std::shared_ptr<const Expression>;

// Text and placeables, in order.
struct Pattern {
    std::vector<std::variant<std::string, ExpressionPtr>> elements;
};

struct Variant {
    std::string key;  // an identifier or a number literal's text
    Pattern value;
    bool is_default = false;
};

struct StringLiteral {
    std::string value;
};

struct NumberLiteral {
    double value = 0;
    std::string text;
    std::size_t fraction_digits = 0;
};

struct VariableRef {
    std::string name;
};

struct MessageRef {
    std::string id;
    std::string attribute;
};

struct TermRef {
    std::string id;
    std::string attribute;
    std::vector<std::pair<std::string, ExpressionPtr>> named;
};

struct FunctionCall {
    std::string name;
    std::vector<ExpressionPtr> positional;
    std::vector<std::pair<std::string, ExpressionPtr>> named;
};

struct Select {
    ExpressionPtr selector;
    std::vector<Variant> variants;
};

struct Placeable {
    ExpressionPtr inner;
};

struct Expression {
    std::variant<StringLiteral,
                 NumberLiteral,
                 VariableRef,
                 MessageRef,
                 TermRef,
                 FunctionCall,
                 Select,
                 Placeable>
        node;
};

struct Message {
    std::optional<Pattern> value;
    std::map<std::string, Pattern, std::less<>> attributes;
};

struct ParseError {
    std::size_t line = 0;  // 1-based
    std::string message;
};

struct Resource {
    std::vector<std::pair<std::string, Message>> messages;  // in source order
    std::vector<std::pair<std::string, Message>> terms;     // ids without the leading "-"
    std::vector<ParseError> errors;
};

// Parses a whole file. Entries that do not read are skipped up to the next entry and
// reported in `errors`; everything else is kept. Lines end at a line feed or a carriage return
// and a line feed; a carriage return alone is text. Tabs count as blanks, in indentation too:
// the blanks every line of a pattern has in common come off, and what a line has beyond them
// is its text.
Resource parse(std::string_view source);

// How the writer lays out what it writes. In both, continuation lines and variants are
// indented by four spaces a level, and a default variant's "*" stands in the column before
// its "[".
enum class Layout : std::uint8_t {
    // For files the program reads back: every pattern on its key's line, and text that would
    // not survive as written (braces, carriage returns, leading or trailing blanks, a line
    // starting with "[", "*" or ".", an empty line) as string-literal placeables.
    Catalogue,
    // As translators keep their files (an overlay's source hash is taken over it): text as it
    // stands but for its carriage returns (string-literal placeables), a pattern with a line break
    // or a select on the line after its key (unless its
    // text begins with ".", "*" or "["), placeables nested directly as "{{ ... }}".
    Kept,
};

// One message (prefix "") or term (prefix "-") with its attributes, ending in a line feed.
void write_message(std::string& out,
                   std::string_view prefix,
                   std::string_view id,
                   const Message& m,
                   Layout layout);

// Writes the messages and terms back as FTL that `parse` reads into the same texts, in the
// catalogue layout, messages first. Errors are not written.
std::string serialize(const Resource& resource);

// A string literal as the writer puts it in both layouts: in double quotes, `"` and `\` escaped by
// a backslash, control characters (and DEL) as \uXXXX.
std::string quote_literal(std::string_view text);

}  // namespace ftl
}  // namespace moriv::app::i18n
