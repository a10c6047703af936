/*
 * Turns JSON text into Value trees and back into compact text, with comparison and key lookup on
 * the trees. parse checks the whole text as UTF-8 and then runs a recursive-descent Parser, whose
 * methods share one position in the text; a failure carries a byte offset. Objects are kept as
 * member lists in source order, repeated keys included. Lookup, comparison and writing each let
 * the last of the repeated keys win, and a change to that rule has to be made in all three.
 */
#include "moriv/engine/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

#include "moriv/base/text.h"

namespace moriv::engine::json {

// Tries the numeric kinds in turn. Integers beyond 2^53 may be rounded to the nearest double, and
// a value that is not a number gives 0.0, so a caller that must tell it from a real zero has to
// check the kind.
double Value::number() const {
    if (auto* i = as_int())
        return static_cast<double>(*i);
    if (auto* u = as_uint())
        return static_cast<double>(*u);
    if (auto* f = as_float())
        return *f;
    return 0.0;
}

namespace {

// The map borrows its keys and values from o, so o must outlive it and stay unchanged. Assigning
// through m[...] lets a later member replace an earlier one with the same key.
std::map<std::string_view, const Value*> as_map(const Object& o) {
    std::map<std::string_view, const Value*> m;
    for (const auto& member : o)
        m[member.key] = &member.value;
    return m;
}

}  // namespace

// Objects are equal whatever the order of their members, so {"a":1,"b":2} equals {"b":2,"a":1}.
// Kinds must match first, which makes the integer 1 and the float 1.0 unequal.
bool Value::operator==(const Value& o) const {
    if (kind() != o.kind())
        return false;
    if (kind() == Kind::Map) {
        auto a = as_map(*as_object());
        auto b = as_map(*o.as_object());
        // Sizes are compared after repeated keys have been merged. Equal sizes also let the loop
        // test ia alone, as ib then reaches its end at the same step.
        if (a.size() != b.size())
            return false;
        // Both maps are sorted by key, so equal key sets line up pair by pair and the first
        // differing key settles the answer.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia->first != ib->first || !(*ia->second == *ib->second))
                return false;
        }
        return true;
    }
    return data_ == o.data_;
}

// Scans to the end instead of stopping at the first match, because the last of repeated keys
// counts. Returns nullptr when the key is absent; otherwise the pointer refers into o and lasts as
// long as that member does.
const Value* find(const Object& o, std::string_view key) {
    const Value* found = nullptr;
    for (const auto& m : o) {
        if (m.key == key)
            found = &m.value;
    }
    return found;
}

// ---- reading ----

namespace {

// Each parse method starts with pos_ on the first byte of its construct and, on success, leaves it
// just past the last one. The parser views the text without owning it, so the text must outlive
// the parser. An instance reads one document, since pos_ is not reset.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // Accepts exactly one value with optional whitespace around it. Empty or blank text is an
    // error, and "1 2" fails at offset 2 with "trailing characters".
    Result<Value, ParseError> parse_document() {
        skip_ws();
        if (at_end())
            return error("EOF while parsing a value");
        auto v = parse_value(0);
        if (!v)
            return v;
        skip_ws();
        if (!at_end())
            return error("trailing characters");
        return v;
    }

private:
    bool at_end() const { return pos_ >= s_.size(); }

    // Must not be called at the end of the text, so callers test at_end() first or already know
    // that a byte is there.
    char peek() const { return s_[pos_]; }

    void skip_ws() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++pos_;
        }
    }

    // Reports pos_ as it stands at the call, so moving an error() call before or after an advance
    // changes the offset the user sees.
    Failure<ParseError> error(std::string msg) const {
        return fail(ParseError{std::move(msg), pos_});
    }

    // Consumes the word on a match and leaves pos_ alone otherwise. What follows the word is not
    // examined: for "nullx" this succeeds, and the caller then rejects the "x".
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    // depth is the number of lists and objects around this value. Scalars ignore it; containers
    // receive depth + 1.
    Result<Value, ParseError> parse_value(std::size_t depth) {
        if (at_end())
            return error("EOF while parsing a value");
        char c = peek();
        switch (c) {
            case 'n':
                if (literal("null"))
                    return Value(nullptr);
                return error("expected value");
            case 't':
                if (literal("true"))
                    return Value(true);
                return error("expected value");
            case 'f':
                if (literal("false"))
                    return Value(false);
                return error("expected value");
            case '"': {
                std::string out;
                auto r = parse_string(out);
                if (!r)
                    return fail(r.error());
                return Value(std::move(out));
            }
            case '[':
                return parse_array(depth + 1);
            case '{':
                return parse_object(depth + 1);
            default:
                if (c == '-' || (c >= '0' && c <= '9'))
                    return parse_number();
                return error("expected value");
        }
    }

    Result<Value, ParseError> parse_array(std::size_t depth) {
        // Lists and objects recurse through parse_value, so this limit bounds the call stack.
        // MAX_DEPTH nested containers are accepted and one more is refused.
        if (depth > MAX_DEPTH)
            return error("recursion limit exceeded");
        ++pos_;  // '['
        Array items;
        skip_ws();
        // The empty list is handled before the loop, because inside the loop a value is required
        // at each pass. That is what rejects "[1,]": after the comma, parse_value meets "]" and
        // answers "expected value".
        if (!at_end() && peek() == ']') {
            ++pos_;
            return Value(std::move(items));
        }
        for (;;) {
            skip_ws();
            auto v = parse_value(depth);
            if (!v)
                return v;
            items.push_back(std::move(*v));
            skip_ws();
            if (at_end())
                return error("EOF while parsing a list");
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                return Value(std::move(items));
            }
            return error("expected `,` or `]`");
        }
    }

    Result<Value, ParseError> parse_object(std::size_t depth) {
        if (depth > MAX_DEPTH)
            return error("recursion limit exceeded");
        ++pos_;  // '{'
        Object members;
        skip_ws();
        if (!at_end() && peek() == '}') {
            ++pos_;
            return Value(std::move(members));
        }
        for (;;) {
            skip_ws();
            if (at_end())
                return error("EOF while parsing an object");
            // Also catches a trailing comma, as in {"a":1,}, where a key is due but "}" is found.
            if (peek() != '"')
                return error("key must be a string");
            std::string key;
            auto k = parse_string(key);
            if (!k)
                return fail(k.error());
            skip_ws();
            if (at_end() || peek() != ':')
                return error("expected `:`");
            ++pos_;
            skip_ws();
            auto v = parse_value(depth);
            if (!v)
                return v;
            // Repeated keys are all stored, in source order. find, operator== and write rely on
            // that order to pick the last one.
            members.push_back(Member{std::move(key), std::move(*v)});
            skip_ws();
            if (at_end())
                return error("EOF while parsing an object");
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                return Value(std::move(members));
            }
            return error("expected `,` or `}`");
        }
    }

    // Reads four hex digits, the first being the most significant: "00e9" goes 0, 0, 0xE, 0xE9. It
    // is called with pos_ just past the "u".
    Result<void, ParseError> hex4(std::uint32_t& out) {
        // Checked once for all four digits, so the loop can index without testing for the end.
        if (pos_ + 4 > s_.size())
            return error("EOF while parsing a string");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char h = s_[pos_++];
            out <<= 4;
            if (h >= '0' && h <= '9')
                out |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                out |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                out |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
                return error("invalid escape");
        }
        return {};
    }

    // Appends the decoded string to out, starting on the opening quote and ending past the closing
    // one. After an error out may hold a partial string, which the callers discard.
    Result<void, ParseError> parse_string(std::string& out) {
        ++pos_;  // opening quote
        for (;;) {
            if (at_end())
                return error("EOF while parsing a string");
            // The cast matters where char is signed: bytes of multi-byte UTF-8 would be negative
            // there and fail the c < 0x20 test as control characters.
            auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return {};
            }
            if (c < 0x20)
                return error("control character while parsing a string");
            if (c != '\\') {
                // Copy a run of plain bytes at once: the common case.
                std::size_t start = pos_;
                // Advances at least one byte, since c has already passed the same three tests; the
                // outer loop therefore cannot stall. Bytes from 0x80 up are copied unexamined
                // because parse has validated the text.
                while (pos_ < s_.size()) {
                    auto d = static_cast<unsigned char>(s_[pos_]);
                    if (d == '"' || d == '\\' || d < 0x20)
                        break;
                    ++pos_;
                }
                out.append(s_.substr(start, pos_ - start));
                continue;
            }
            ++pos_;
            if (at_end())
                return error("EOF while parsing a string");
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    MORIV_TRY(hex4(cp));
                    // A low surrogate is meaningful only as the second half of a pair, and that
                    // half is consumed below, so meeting one here is an error.
                    if (cp >= 0xDC00 && cp <= 0xDFFF)
                        return error("lone leading surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!literal("\\u"))
                            return error("unexpected end of hex escape");
                        std::uint32_t low = 0;
                        MORIV_TRY(hex4(low));
                        if (low < 0xDC00 || low > 0xDFFF)
                            return error("lone leading surrogate");
                        // Joins the pair, ten bits from each half: for D83D DE00, 0x10000 + (0x3D
                        // << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    text::append_utf8(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    return error("invalid escape");
            }
        }
    }

    // Checks the JSON grammar by hand first, as from_chars accepts forms that JSON does not, and
    // then converts the matched text. Negative integers are tried as int64, others as uint64, and
    // the rest become doubles.
    Result<Value, ParseError> parse_number() {
        std::size_t start = pos_;
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            ++pos_;
        }
        if (at_end())
            return error("EOF while parsing a value");
        // A leading zero ends the integer part. In "012" the number is 0, and the caller then
        // rejects "12" as unexpected text.
        if (peek() == '0') {
            ++pos_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (!at_end() && peek() >= '0' && peek() <= '9')
                ++pos_;
        } else {
            return error("invalid number");
        }
        // Cleared by a fraction or an exponent, so "1.0" and "1e2" become floats although their
        // values are whole.
        bool integral = true;
        if (!at_end() && peek() == '.') {
            integral = false;
            ++pos_;
            if (at_end() || peek() < '0' || peek() > '9')
                return error("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9')
                ++pos_;
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            integral = false;
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-'))
                ++pos_;
            if (at_end() || peek() < '0' || peek() > '9')
                return error("invalid number");
            while (!at_end() && peek() >= '0' && peek() <= '9')
                ++pos_;
        }
        std::string_view lit = s_.substr(start, pos_ - start);
        if (integral) {
            if (negative) {
                std::int64_t i = 0;
                auto [p, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), i);
                if (ec == std::errc() && p == lit.data() + lit.size())
                    return Value(i);
            } else {
                std::uint64_t u = 0;
                auto [p, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), u);
                // 18446744073709551615 still fits here; one more makes from_chars report a range
                // error, and control falls through to the double conversion.
                if (ec == std::errc() && p == lit.data() + lit.size())
                    return Value(u);
            }
            // Too large for 64 bits: read as a float, as JSON readers commonly do.
        }
        double d = 0;
        auto [p, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), d);
        // Reached by numbers such as 1e400, which are refused instead of becoming infinity.
        if (ec == std::errc::result_out_of_range)
            return error("number out of range");
        if (ec != std::errc())
            return error("invalid number");
        (void)p;
        return Value(d);
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// The offset of the first byte that does not start a whole, valid UTF-8 sequence; the
// text's size when there is none. One pass: each place tries the one, two, three and four
// bytes that a sequence starting there could take.
std::size_t first_invalid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Starts at 2 because single bytes were handled above. The bound on i + n makes a sequence
        // cut off by the end of the text count as invalid: for "a" followed by a lone 0xC3, no
        // length fits at i = 1, so 1 is returned.
        for (std::size_t n = 2; n <= 4 && i + n <= text.size(); ++n) {
            if (text::is_valid_utf8(text.substr(i, n))) {
                length = n;
                break;
            }
        }
        if (length == 0)
            return i;
        i += length;
    }
    return text.size();
}

}  // namespace

// Validating up front lets the parser copy string bytes as they are. The slower search for the
// offending offset runs only after validation has failed.
Result<Value, ParseError> parse(std::string_view text) {
    if (!text::is_valid_utf8(text))
        return fail(ParseError{"invalid unicode", first_invalid_utf8(text)});
    return Parser(text).parse_document();
}

// ---- writing ----

void write_float(double d, std::string& out) {
    // JSON has no spelling for NaN or the infinities, so they become null and read back as Null,
    // not as a float.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Shortest round-trip digits in scientific form, re-laid out the way Ryu-based writers
    // print: plain decimals for 1e-5 <= |d| < 1e16, exponent form outside.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    (void)ec;
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    // The sign is taken from the text, not from d < 0, which would miss negative zero; that one is
    // written as "-0.0".
    bool negative = sci.front() == '-';
    if (negative)
        sci.remove_prefix(1);
    auto e_pos = sci.find('e');
    std::string_view mantissa = sci.substr(0, e_pos);
    int exp10 = 0;
    std::size_t exp_start = e_pos + 1;
    if (exp_start < sci.size() && sci[exp_start] == '+')
        ++exp_start;  // from_chars takes no '+'
    std::from_chars(sci.data() + exp_start, sci.data() + sci.size(), exp10);
    // Collects the mantissa's digits without the point, leaving its place to exp10: 123.45 arrives
    // as "1.2345e+02" and gives digits "12345" with exp10 = 2.
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (negative)
        out += '-';
    if (d == 0.0) {
        out += "0.0";
        return;
    }
    auto n = static_cast<int>(digits.size());
    if (exp10 >= -5 && exp10 < 16) {
        if (exp10 >= 0) {
            // All digits lie left of the point, so zeros fill the gap: 1500 has digits "15" and
            // exp10 = 3, takes 3 + 1 - 2 = 2 zeros and becomes "1500.0". The ".0" makes parse read
            // it back as a float.
            if (n <= exp10 + 1) {
                out += digits;
                out.append(static_cast<std::size_t>(exp10 + 1 - n), '0');
                out += ".0";
            } else {
                // The point falls within the digits, after exp10 + 1 of them: "12345" with exp10 =
                // 2 gives "123.45".
                out.append(digits, 0, static_cast<std::size_t>(exp10 + 1));
                out += '.';
                out.append(digits, static_cast<std::size_t>(exp10 + 1));
            }
        } else {
            // For 0.00012, digits are "12" and exp10 is -4, so 4 - 1 = 3 zeros go between the
            // point and the digits.
            out += "0.";
            out.append(static_cast<std::size_t>(-exp10 - 1), '0');
            out += digits;
        }
        return;
    }
    // One digit stands before the point, and the point is left out if no digits follow: 1e16 gives
    // "1e16" and 2.5e20 gives "2.5e20". The "e" is enough for parse to read a float again.
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'e';
    out += std::to_string(exp10);
}

// Appends to out without clearing it, which lets the recursive calls for list items and members
// build one string. No whitespace is written.
void write(const Value& v, std::string& out) {
    switch (v.kind()) {
        case Value::Kind::Null:
            out += "null";
            return;
        case Value::Kind::Bool:
            out += *v.as_bool() ? "true" : "false";
            return;
        case Value::Kind::Int:
            out += std::to_string(*v.as_int());
            return;
        case Value::Kind::UInt:
            out += std::to_string(*v.as_uint());
            return;
        case Value::Kind::Float:
            write_float(*v.as_float(), out);
            return;
        case Value::Kind::String:
            text::append_json_string(out, *v.as_string());
            return;
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const auto& item : *v.as_array()) {
                if (!first)
                    out += ',';
                first = false;
                write(item, out);
            }
            out += ']';
            return;
        }
        case Value::Kind::Map: {
            // Sorted by the keys' bytes; the last of repeated keys wins.
            const auto& members = *v.as_object();
            // Sorting pointers leaves the object untouched and avoids copying members, whose
            // values may be large trees.
            std::vector<const Member*> order;
            order.reserve(members.size());
            for (const auto& m : members)
                order.push_back(&m);
            // The sort must be stable: members with equal keys keep their source order, so the
            // last of each run is the one that counts.
            std::stable_sort(order.begin(), order.end(),
                             [](const Member* a, const Member* b) { return a->key < b->key; });
            out += '{';
            bool first = true;
            for (std::size_t i = 0; i < order.size(); ++i) {
                // Skips a member when the next has the same key. {"b":1,"a":2,"b":3} sorts to a:2,
                // b:1, b:3, drops b:1 and is written as {"a":2,"b":3}.
                if (i + 1 < order.size() && order[i + 1]->key == order[i]->key)
                    continue;
                // The comma depends on a flag and not on i, because the entry at index 0 may
                // itself have been skipped.
                if (!first)
                    out += ',';
                first = false;
                text::append_json_string(out, order[i]->key);
                out += ':';
                write(order[i]->value, out);
            }
            out += '}';
            return;
        }
    }
}

std::string to_string(const Value& v) {
    std::string out;
    // Saves regrowth for short values; longer output still grows as needed.
    out.reserve(128);
    write(v, out);
    return out;
}

}  // namespace moriv::engine::json
