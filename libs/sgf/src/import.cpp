/*
 * Turns the bytes of a game record into an SGF collection plus the warnings met on the way. The
 * bytes are decoded first; SGF text then goes to the parser, while text of another format goes to
 * its converter, whose single tree becomes a collection of one. A failure on either path becomes
 * an ImportError, and warnings from the decoding stand before those of the reading. The second
 * half holds helpers for converters: they start a root, check fields, append a line of moves, read
 * numbers and cut text into views that share the input's storage.
 */
#include "moriv/sgf/import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "moriv/sgf/encoding.h"
#include "moriv/sgf/gib.h"
#include "moriv/sgf/lexer.h"
#include "moriv/sgf/ngf.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/ugf.h"
#include "moriv/sgf/values.h"

#include "scan.h"

namespace moriv::sgf {

// ---- failures ----

std::string display(const Malformed& m) {
    // std::visit needs an overload for each alternative, so a kind added to the variant without
    // one here fails to compile.
    struct Visitor {
        std::string operator()(const malformed::Empty& e) const {
            return std::string(short_name(e.format)) + ": no header and no moves";
        }

        std::string operator()(const malformed::TooFewLines& t) const {
            return "NGF: expected at least " + std::to_string(t.needed) + " header lines, found " +
                   std::to_string(t.found);
        }

        std::string operator()(const malformed::NoGame&) const { return "no game in the file"; }
    };

    return std::visit(Visitor{}, m.kind);
}

std::string_view kind_word(const Malformed& m) {
    struct Visitor {
        std::string_view operator()(const malformed::Empty&) const { return "empty"; }

        std::string_view operator()(const malformed::TooFewLines&) const { return "too-few-lines"; }

        std::string_view operator()(const malformed::NoGame&) const { return "no-game"; }
    };

    return std::visit(Visitor{}, m.kind);
}

std::string display(const ImportError& e) {
    struct Visitor {
        std::string operator()(const SgfError& s) const { return sgf::display(s); }

        std::string operator()(const Malformed& m) const { return sgf::display(m); }
    };

    return std::visit(Visitor{}, e.error);
}

// A converter's table is built on the first request for its format and kept in a function static,
// so the returned reference stays valid for the rest of the run. C++ runs such an initialiser
// once, even when threads arrive together.
const PropertyTable& property_table_for(RecordFormat format) {
    switch (format) {
        case RecordFormat::Sgf:
            return property_table();
        case RecordFormat::Gib: {
            static const PropertyTable table = import::gib::property_table();
            return table;
        }
        case RecordFormat::Ngf: {
            static const PropertyTable table = import::ngf::property_table();
            return table;
        }
        case RecordFormat::Ugf: {
            static const PropertyTable table = import::ugf::property_table();
            return table;
        }
    }
    return property_table();
}

namespace import {

// A value taken from another format can hold a carriage return (a lone CR inside a line, or a
// CR LF kept in a comment); an SGF reader reads every one of them as a line feed, so the
// converted tree holds line feeds in their place: saved and read back, it is the same tree.
namespace {
void carriage_returns_as_line_feeds(SgfNode& root) {
    // An explicit stack replaces recursion, because a main line nests one node per move and would
    // otherwise set the depth of the call stack. Only values change here, so the queued node
    // pointers stay valid.
    std::vector<SgfNode*> work{&root};
    while (!work.empty()) {
        SgfNode* node = work.back();
        work.pop_back();
        for (Property& p : node->properties) {
            for (std::size_t i = 0; i < p.values.size(); ++i) {
                const std::string_view v = p.values[i];
                if (v.find('\r') == std::string_view::npos)
                    continue;
                // The new text is complete before set runs, as set rebuilds the list and ends the
                // view v. In "a\r\nb\rc" the CR before the LF is dropped and the lone CR is
                // replaced, giving "a\nb\nc".
                std::string fixed;
                fixed.reserve(v.size());
                for (std::size_t k = 0; k < v.size(); ++k) {
                    if (v[k] != '\r') {
                        fixed += v[k];
                    } else if (k + 1 >= v.size() || v[k + 1] != '\n') {
                        fixed += '\n';
                    }
                }
                p.values.set(i, fixed);
            }
        }
        for (SgfNode& child : node->children)
            work.push_back(&child);
    }
}

// The SGF identifiers of the values whose bytes are not UTF-8, each once, in the order met: the
// bytes are read as SGF as they stand (every byte that matters to the lexer is ASCII, which no
// decoding changes). At most KEYS are named: a few tell the user where to look.
std::vector<std::string> keys_not_utf8(std::string_view bytes) {
    constexpr std::size_t KEYS = 8;
    std::vector<std::string> keys;
    // A lexer failure only ends the loop; the keys found up to there are still returned.
    lexer::Lexer lexer(bytes);
    lexer::Token token;
    std::string scratch;
    std::string key;
    while (keys.size() < KEYS && lexer.next(token, scratch)) {
        if (token.kind == lexer::TokenKind::Ident) {
            key = std::string(token.text);
        } else if (token.kind != lexer::TokenKind::Value) {
            // A parenthesis or semicolon ends the property, so a value that follows without an
            // identifier is not credited to the previous one. Values leave the key alone: in
            // AB[..][..] both belong to AB.
            key.clear();
        } else if (token.kind == lexer::TokenKind::Value && !key.empty() &&
                   !encoding::is_utf8(token.text) &&
                   std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// The SGF identifiers of the values in which the decoding dropped NUL characters (at the
// offsets `at` of the text as read, in order), each once, in the order met; at most 8.
std::vector<std::string> keys_with_nuls(std::string_view text,
                                        const std::vector<std::uint64_t>& at) {
    constexpr std::size_t KEYS = 8;
    std::vector<std::string> keys;
    // scan_token is called directly, not through Lexer, because the position after each token is
    // needed as the end of the value's range.
    std::size_t pos = 0;
    std::optional<SgfError> failure;
    lexer::Token token;
    std::string scratch;
    std::string key;
    auto next = at.begin();
    while (keys.size() < KEYS && next != at.end() &&
           lexer::detail::scan_token(text, pos, failure, token, scratch)) {
        if (token.kind == lexer::TokenKind::Ident) {
            key = std::string(token.text);
            continue;
        }
        if (token.kind != lexer::TokenKind::Value) {
            key.clear();
            continue;
        }
        // The value runs from its "[" to the position after its "]" (or to the end).
        while (next != at.end() && *next <= token.offset)
            ++next;
        // For C[ab] the value has offset 1 and pos is then 5: a NUL dropped at 3 counts for C, one
        // at 1 stood before the bracket and was skipped above, and one at 5 is left for a later
        // token.
        bool held = false;
        while (next != at.end() && *next < pos) {
            held = true;
            ++next;
        }
        if (held && !key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    return keys;
}

// What the decoding could not read as the record said, as warnings of the whole text.
std::vector<Warning> decoding_warnings(std::string_view bytes,
                                       const encoding::Decoded& decoded,
                                       RecordFormat format) {
    // Keys are listed for SGF alone, as they are found by lexing the record as SGF. The search for
    // NULs runs on the decoded text, which nuls_at refers to, while the UTF-8 search needs the
    // bytes as they were before decoding.
    std::vector<Warning> out;
    if (decoded.unknown_label)
        out.push_back(
            Warning{warning::UnknownCharset{*decoded.unknown_label, decoded.encoding}, 0});
    if (decoded.not_utf8) {
        std::vector<std::string> keys;
        if (format == RecordFormat::Sgf)
            keys = keys_not_utf8(bytes);
        out.push_back(Warning{warning::NotUtf8{std::move(keys)}, 0});
    }
    if (decoded.nuls_dropped > 0) {
        std::vector<std::string> keys;
        if (format == RecordFormat::Sgf)
            keys = keys_with_nuls(decoded.text, decoded.nuls_at);
        out.push_back(Warning{warning::NulDropped{decoded.nuls_dropped, std::move(keys)},
                              decoded.nuls_at.empty() ? 0 : decoded.nuls_at.front()});
    }
    return out;
}

void append(std::vector<Warning>& to, std::vector<Warning> from) {
    if (to.empty()) {
        to = std::move(from);
        return;
    }
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}
}  // namespace

Result<Imported, ImportError> import(std::string_view bytes, RecordFormat format) {
    return import_decoded(bytes, encoding::decode_detailed(bytes), format);
}

// `decoded` must be the decoding of `bytes`: the text that is read is decoded.text, and the bytes
// serve only to name SGF values that are not UTF-8. A mismatch would not fail but would name the
// wrong identifiers.
Result<Imported, ImportError> import_decoded(std::string_view bytes,
                                             const encoding::Decoded& decoded,
                                             RecordFormat format) {
    const std::string& text = decoded.text;
    Imported out;
    // Gathered before the reading so that they come first; if the reading fails they are dropped
    // and the error alone is returned.
    out.warnings = decoding_warnings(bytes, decoded, format);
    if (format == RecordFormat::Sgf) {
        auto parsed = parser::parse(text);
        if (!parsed)
            return fail(ImportError{parsed.error()});
        out.collection = std::move(parsed->collection);
        append(out.warnings, std::move(parsed->warnings));
        return out;
    }
    // The last arm takes whatever is neither GIB nor NGF, so a new RecordFormat needs an arm of
    // its own or it is read as UGF.
    Result<Converted, Malformed> converted = format == RecordFormat::Gib   ? gib::import(text)
                                             : format == RecordFormat::Ngf ? ngf::import(text)
                                                                           : ugf::import(text);
    if (!converted)
        return fail(ImportError{converted.error()});
    Converted c = std::move(converted).value();
    // Changes the tree alone: the header and move fields keep the source's text, carriage returns
    // included.
    carriage_returns_as_line_feeds(c.root);
    out.collection.push_back(std::move(c.root));
    append(out.warnings, std::move(c.warnings));
    out.header = std::move(c.header);
    out.moves = std::move(c.moves);
    out.source = c.format;
    return out;
}

// ---- helpers ----

SgfNode new_root(std::uint8_t size) {
    SgfNode root;
    // In the SGF standard GM 1 is Go and FF 4 the file format version. node_set replaces a value
    // already there, so a converter may write another SZ later, as NGF does for a size it cannot
    // use.
    node_set(root, "GM", {"1"});
    node_set(root, "FF", {"4"});
    node_set(root, "CA", {"UTF-8"});
    node_set(root, "SZ", {std::to_string(size)});
    return root;
}

// Key and value are copied, so the field outlives the text that the views point into.
SourceField source_field(std::string_view key, std::string_view value, std::uint64_t line) {
    return SourceField{std::string(key), {std::string(value)}, line};
}

// An unknown key or a fitting value adds nothing, and a value of the wrong type adds a warning
// without stopping the conversion. `line` becomes the warning's position; NGF passes the index
// from 0 in split_lines.
void check_field(std::vector<Warning>& warnings,
                 const PropertyTable& table,
                 std::string_view key,
                 std::string_view value,
                 std::uint64_t line) {
    const PropertyInfo* entry = property_info(table, key);
    if (entry == nullptr)
        return;
    auto checked = check_value(entry->value_type, value);
    if (checked)
        return;
    warnings.push_back(Warning{
        warning::FieldNotOfType{std::string(key), std::string(value), checked.error()}, line});
}

// Each move becomes a child of the node before it, so the tree is one line as deep as the list is
// long. `current` stays valid because no sibling is added beside a node once the loop has stepped
// into it. With no moves the root is left as it is.
void build_main_line(SgfNode& root, const std::vector<ImportedMove>& moves) {
    SgfNode* current = &root;
    for (const auto& [colour, point] : moves) {
        SgfNode& child = current->children.emplace_back();
        node_set(child, colour, {std::string_view(point)});
        current = &child;
    }
}

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the Unicode white space character at the start of s, or 0.
std::size_t space_at_start(std::string_view s) {
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D))
        return 1;
    if (s.size() >= 2 && b0 == 0xC2) {
        const auto b1 = static_cast<unsigned char>(s[1]);
        if (b1 == 0x85 || b1 == 0xA0)
            return 2;
    }
    if (s.size() >= 3) {
        const auto b1 = static_cast<unsigned char>(s[1]);
        const auto b2 = static_cast<unsigned char>(s[2]);
        if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80)
            return 3;  // U+1680
        if (b0 == 0xE2 && b1 == 0x80 &&
            ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) {
            return 3;  // U+2000-200A, U+2028, U+2029, U+202F
        }
        if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F)
            return 3;  // U+205F
        if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80)
            return 3;  // U+3000
    }
    return 0;
}

// The length of the Unicode white space character at the end of s, or 0.
std::size_t space_at_end(std::string_view s) {
    // Tries the last one, two and three bytes and accepts only a character that fills the whole
    // tail. For the ending E3 80 80 the first two tries start at a bare 80 and fail, and the third
    // returns 3.
    for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len) {
        if (space_at_start(s.substr(s.size() - len)) == len)
            return len;
    }
    return 0;
}

}  // namespace

std::string_view trim_space(std::string_view text) {
    while (std::size_t n = space_at_start(text))
        text.remove_prefix(n);
    while (std::size_t n = space_at_end(text))
        text.remove_suffix(n);
    return text;
}

// Skips white space, then reads a sign, digits and a fraction, and ignores the rest: "6.5 points"
// gives 6.5, "7." gives 7, ".5" gives 0.5 and "1e3" gives 1, as exponents are not read. "-", "."
// and "abc" give nullopt.
std::optional<double> leading_number(std::string_view text) {
    while (std::size_t n = space_at_start(text))
        text.remove_prefix(n);
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
        if (text.empty())
            return std::nullopt;
    }
    std::size_t i = 0;
    while (i < text.size() && is_digit(text[i]))
        ++i;
    const std::string_view whole = text.substr(0, i);
    std::string_view fraction;
    if (i < text.size()) {
        if (text[i] == '.' && i + 1 < text.size() && is_digit(text[i + 1])) {
            std::size_t j = i + 1;
            while (j < text.size() && is_digit(text[j]))
                ++j;
            fraction = text.substr(i + 1, j - i - 1);
        } else if (whole.empty()) {
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // from_chars takes no leading plus, so the number is rebuilt in one plain form. The 3 leaves
    // room for a minus, a zero before the point and the point itself.
    std::string number;
    number.reserve(whole.size() + fraction.size() + 3);
    if (negative)
        number += '-';
    number += whole.empty() ? std::string_view("0") : whole;
    if (!fraction.empty()) {
        number += '.';
        number += fraction;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Hundreds of digits: overflow to infinity unless the whole part is all zeros.
        const bool big = whole.find_first_not_of('0') != std::string_view::npos;
        // from_chars reports overflow and underflow with the same code, so the digits decide:
        // without a nonzero digit in the whole part the value was too close to zero.
        const double magnitude = big ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

// Points count from 0. Fewer than `count` may come back: sizes below 7 and counts outside 2 to 9
// give none, and even sizes and 7 have the four corners only.
std::vector<std::pair<std::uint8_t, std::uint8_t>> handicap_points(std::uint8_t size,
                                                                   std::uint32_t count) {
    using P = std::pair<std::uint8_t, std::uint8_t>;
    std::vector<P> out;
    if (size < 7 || count < 2 || count > 9)
        return out;
    // On 19 lines near, far and mid are 3, 15 and 9; on 9 lines they are 2, 6 and 4.
    const auto near = static_cast<std::uint8_t>(size >= 13 ? 3 : 2);
    const auto far = static_cast<std::uint8_t>(size - 1 - near);
    const auto mid = static_cast<std::uint8_t>((size - 1) / 2);
    out = {{near, far}, {far, near}, {near, near}, {far, far}};
    // The list is built long and cut to `count` at the end, so the place of the centre decides who
    // gets it: it is fifth for 5, seventh for 7 and ninth for 9, while 6 and 8 are cut before it.
    if (size % 2 == 1 && size != 7) {
        if (count == 5)
            out.push_back({mid, mid});
        out.push_back({near, mid});
        out.push_back({far, mid});
        if (count == 7)
            out.push_back({mid, mid});
        out.push_back({mid, near});
        out.push_back({mid, far});
        out.push_back({mid, mid});
    }
    if (out.size() > count)
        out.resize(count);
    return out;
}

// The lines are views into `text`, which must outlive them. A final line feed opens no further
// line: "a\r\nb\n" gives "a" and "b", and empty text gives no lines.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

// Returns at least one piece, even for empty text, so callers may use front() and back()
// unchecked. Neighbouring separators give an empty piece between them.
std::vector<std::string_view> split_at(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string number_text(double value) {
    if (value == 0.0)
        value = 0.0;  // no "-0"
    // Without a precision to_chars writes digits that read back as the same double: 6.5 gives
    // "6.5" and 7.0 gives "7". The whole part of a double has at most 309 digits, which fit here
    // with a sign.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, end);
}

// Casting a double that int64_t cannot hold is undefined, so NaN becomes 0 and values out of
// range, infinities included, stop at the nearest limit. Rounding is downwards: 6.5 gives 6 and
// -0.5 gives -1.
std::int64_t floor_saturated(double value) {
    if (std::isnan(value))
        return 0;
    const double f = std::floor(value);
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (f >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (f <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}

}  // namespace import

}  // namespace moriv::sgf
