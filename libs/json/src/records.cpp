/*
 * Parses the whole text in the RecordReader constructor into a flat event list, which the readers
 * then walk with an index, next_. Collector receives nlohmann's events and takes their end
 * positions from a furthest-byte pointer that TrackingIterator moves. A refusal is turned into a
 * ReadError by replaying the grammar from the last event, and waits in Events::pending until the
 * walk runs out of events. The typed readers check the kind of the next event before moving past
 * it. The Writer is independent of all this and builds its text with a small stack of open
 * containers.
 */
#include "moriv/json/records.h"

#include <array>
#include <charconv>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"

// ---- events: nlohmann's parser, with where each event ends ----
// ---- syntax errors: nlohmann's refusal described in the words of the record rules ----
// ---- the readers ----
// ---- the writer ----

namespace moriv::json {

namespace {

enum class Ev : std::uint8_t {
    Null,
    False,
    True,
    Negative,
    Unsigned,
    Float,
    String,
    Key,
    BeginObject,
    EndObject,
    BeginArray,
    EndArray,
};

// The kind decides which payload is set: u for Unsigned, i for Negative, d for Float, text for
// String and Key. The start is not stored; start_of works it out.
struct Event {
    Ev kind = Ev::Null;
    // Bytes of the text read when the event was complete: just after its last byte.
    std::uint64_t end = 0;
    std::string text;  // String and Key
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0.0;
};

bool is_ws(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::uint64_t skip_ws(std::string_view text, std::uint64_t p) {
    while (p < text.size() && is_ws(text[p]))
        ++p;
    return p;
}

ReadError at_offset(std::string_view text, std::string message, std::uint64_t offset) {
    if (offset > text.size())
        offset = text.size();
    ReadError e{std::move(message), 1, 0};
    std::uint64_t line_start = 0;
    for (std::uint64_t k = 0; k < offset; ++k) {
        if (text[k] == '\n') {
            ++e.line;
            line_start = k + 1;
        }
    }
    e.column = offset - line_start;
    return e;
}

// nlohmann reads through this iterator, which notes how far it got; nlohmann reports no
// position with its events, and the error texts need one.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;

    TrackingIterator(const char* p, const char** furthest) : p_(p), furthest_(furthest) {}

    reference operator*() const { return *p_; }

    // Copies made by the parser share the same furthest pointer, which moves only forward, so an
    // older copy that advances cannot take the position back.
    TrackingIterator& operator++() {
        ++p_;
        if (furthest_ != nullptr && p_ > *furthest_)
            *furthest_ = p_;
        return *this;
    }

    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const TrackingIterator& other) const { return p_ == other.p_; }

private:
    const char* p_ = nullptr;
    const char** furthest_ = nullptr;
};

ReadError describe_syntax_error(std::string_view text,
                                const std::vector<Event>& events,
                                const std::vector<bool>& open_objects,
                                std::uint64_t nlohmann_offset,
                                std::string_view nlohmann_message);

// Records events instead of building a document. The iterator writes into furthest_ through its
// address, so a Collector must stay in place while nlohmann reads. open_ holds one flag per open
// container, true for an object.
class Collector {
public:
    using json = nlohmann::json;

    Collector(std::string_view text, std::vector<Event>& out, std::optional<ReadError>& error)
        : text_(text), base_(text.data()), furthest_(text.data()), out_(out), error_(error) {}

    const char** furthest() { return &furthest_; }

    bool null() { return push(Ev::Null); }

    bool boolean(bool v) { return push(v ? Ev::True : Ev::False); }

    bool number_integer(json::number_integer_t v) {
        // nlohmann calls only numbers written with a minus sign this way, so 0 is "-0",
        // which the rules read as the floating-point value -0.0.
        if (v == 0) {
            Event& e = push_number(Ev::Float);
            e.d = -0.0;
            return true;
        }
        push_number(Ev::Negative).i = v;
        return true;
    }

    bool number_unsigned(json::number_unsigned_t v) {
        push_number(Ev::Unsigned).u = v;
        return true;
    }

    // nlohmann also reports integers too large for 64 bits here, so 18446744073709551616 becomes a
    // Float and u64 refuses it by type instead of by range.
    bool number_float(json::number_float_t v, const json::string_t&) {
        push_number(Ev::Float).d = v;
        return true;
    }

    bool string(json::string_t& v) {
        Event& e = add(Ev::String, consumed());
        e.text = std::move(v);
        return true;
    }

    bool binary(json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(true); }

    bool key(json::string_t& k) {
        Event& e = add(Ev::Key, consumed());
        e.text = std::move(k);
        return true;
    }

    bool end_object() { return close(Ev::EndObject); }

    bool start_array(std::size_t) { return open(false); }

    bool end_array() { return close(Ev::EndArray); }

    bool parse_error(std::size_t position,
                     const std::string& /*last_token*/,
                     const nlohmann::detail::exception& ex) {
        error_ = describe_syntax_error(text_, out_, open_, position, ex.what());
        return false;
    }

private:
    std::uint64_t consumed() const { return static_cast<std::uint64_t>(furthest_ - base_); }

    Event& add(Ev kind, std::uint64_t end) {
        Event& e = out_.emplace_back();
        e.kind = kind;
        e.end = end;
        return e;
    }

    bool push(Ev kind) {
        add(kind, consumed());
        return true;
    }

    // nlohmann has read one byte past a number to see where it ends, unless the text
    // ended with it.
    Event& push_number(Ev kind) {
        // In [12] the parser has read all 4 bytes when it reports 12, so the end becomes 3; for
        // the text 12 alone the last byte read is a digit of the number and the end stays 2.
        std::uint64_t end = consumed();
        if (!(end == text_.size() && end > 0 && is_digit(text_[end - 1])) && end > 0)
            --end;
        return add(kind, end);
    }

    // The size is tested before the push, so container 127 is accepted and container 128 refused.
    // Returning false ends nlohmann's reading without a parse_error call, which is why the error
    // is set here.
    bool open(bool object) {
        if (open_.size() >= RecordReader::MAX_LEVELS) {
            error_ = at_offset(text_, "recursion limit exceeded", consumed());
            return false;
        }
        open_.push_back(object);
        add(object ? Ev::BeginObject : Ev::BeginArray, consumed());
        return true;
    }

    bool close(Ev kind) {
        open_.pop_back();
        add(kind, consumed());
        return true;
    }

    std::string_view text_;
    const char* base_;
    const char* furthest_;
    std::vector<Event>& out_;
    std::optional<ReadError>& error_;
    std::vector<bool> open_;
};

// ---- syntax errors ----

bool starts_value(char c) {
    return c == '"' || c == '-' || is_digit(c) || c == 't' || c == 'f' || c == 'n' || c == '[' ||
           c == '{';
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The token at `start` is where nlohmann's lexer stopped: say why in the rules' words.
// nlohmann counts the end of the text as one byte read, so an offset past the text means
// it ran out.
ReadError token_error(std::string_view text,
                      std::uint64_t start,
                      std::uint64_t nlohmann_offset,
                      std::string_view message) {
    // start must lie inside the text, since text[start] is read below. The uncut offset is kept
    // beside at because it tells a text that ran out from one with a wrong byte: [- gives offset 3
    // in 2 bytes, [-x] gives 3 in 4.
    const std::uint64_t len = text.size();
    const std::uint64_t at = nlohmann_offset > len ? len : nlohmann_offset;
    if (contains(message, "missing closing quote"))
        return at_offset(text, "EOF while parsing a string", len);
    if (contains(message, "ill-formed UTF-8")) {
        // The rules check a string's bytes when it closes.
        for (std::uint64_t p = at; p < len; ++p) {
            if (text[p] == '\\') {
                ++p;
            } else if (text[p] == '"') {
                return at_offset(text, "invalid unicode code point", p + 1);
            }
        }
        return at_offset(text, "EOF while parsing a string", len);
    }
    if (contains(message, "control character"))
        return at_offset(text, "control character (\\u0000-\\u001F) found while parsing a string",
                         at);
    if (contains(message, "surrogate"))
        return at_offset(text, "lone leading surrogate in hex escape", at);
    if (contains(message, "must be followed by 4 hex digits") ||
        contains(message, "forbidden character after backslash")) {
        if (nlohmann_offset > len && contains(message, "4 hex"))
            return at_offset(text, "EOF while parsing a string", len);
        return at_offset(text, "invalid escape", at);
    }
    if (contains(message, "number overflow"))
        return at_offset(text, "number out of range", at);
    if (contains(message, "invalid number")) {
        if (nlohmann_offset > len)
            return at_offset(text, "EOF while parsing a value", len);
        return at_offset(text, "invalid number", at);
    }
    if (contains(message, "invalid literal")) {
        const char c = text[start];
        // These letters begin true, false and null. In [trx] the word breaks at the x and the
        // error stands at 4, while [tr runs out and is reported as an unfinished value.
        if (c == 't' || c == 'f' || c == 'n') {
            if (nlohmann_offset > len)
                return at_offset(text, "EOF while parsing a value", len);
            return at_offset(text, "expected ident", at);
        }
        return at_offset(text, "expected value", start + 1);
    }
    if (contains(message, "end of input"))
        return at_offset(text, "EOF while parsing a value", len);
    return at_offset(text, "expected value", start + 1);
}

// What the grammar allows at the point reached. nlohmann reports no event for a comma or colon, so
// the states after them are entered only by reading those bytes from the text.
enum class Expect : std::uint8_t {
    TopValue,
    Value,  // after ":"
    ElementAfterComma,
    FirstElement,
    AfterElement,
    FirstKey,
    KeyAfterComma,
    Colon,
    AfterMember,
    End,
};

// Finds the state after the last event, then steps over at most one separator to the byte that was
// refused. For [1,] the last event ends at 2, the comma leads to ElementAfterComma with p at 3,
// and the bracket there gives "trailing comma" at offset 4.
ReadError describe_syntax_error(std::string_view text,
                                const std::vector<Event>& events,
                                const std::vector<bool>& open_objects,
                                std::uint64_t nlohmann_offset,
                                std::string_view message) {
    const std::uint64_t len = text.size();
    Expect expect = Expect::TopValue;
    std::uint64_t from = 0;
    bool after_number = false;
    if (!events.empty()) {
        const Event& last = events.back();
        from = last.end;
        after_number =
            last.kind == Ev::Negative || last.kind == Ev::Unsigned || last.kind == Ev::Float;
        const bool opened = last.kind == Ev::BeginObject || last.kind == Ev::BeginArray;
        if (open_objects.empty()) {
            expect = Expect::End;
        } else if (open_objects.back()) {
            // A container that has just closed is already off open_objects, so back() is its
            // parent: after the inner array of {"a":[1] a comma or closing brace is expected.
            expect = last.kind == Ev::Key ? Expect::Colon
                     : opened             ? Expect::FirstKey
                                          : Expect::AfterMember;
        } else {
            expect = opened ? Expect::FirstElement : Expect::AfterElement;
        }
    }
    std::uint64_t p = skip_ws(text, from);
    // "01": the number ended at a digit.
    if (after_number && p == from && p < len && is_digit(text[p]) &&
        (expect == Expect::AfterElement || expect == Expect::AfterMember || expect == Expect::End))
        return at_offset(text, "invalid number", p + 1);
    auto eof = [&](const char* what) {
        return at_offset(text, what, len);
    };
    // Only Colon, AfterElement and AfterMember continue, and each moves to a state that returns,
    // so the loop runs at most twice.
    for (;;) {
        switch (expect) {
            case Expect::End:
                return at_offset(text, "trailing characters", p + 1);
            case Expect::Colon:
                if (p >= len)
                    return eof("EOF while parsing an object");
                if (text[p] != ':')
                    return at_offset(text, "expected `:`", p + 1);
                p = skip_ws(text, p + 1);
                expect = Expect::Value;
                continue;
            case Expect::AfterElement:
                if (p >= len)
                    return eof("EOF while parsing a list");
                if (text[p] != ',')
                    return at_offset(text, "expected `,` or `]`", p + 1);
                p = skip_ws(text, p + 1);
                expect = Expect::ElementAfterComma;
                continue;
            case Expect::AfterMember:
                if (p >= len)
                    return eof("EOF while parsing an object");
                if (text[p] != ',')
                    return at_offset(text, "expected `,` or `}`", p + 1);
                p = skip_ws(text, p + 1);
                expect = Expect::KeyAfterComma;
                continue;
            case Expect::FirstKey:
                if (p >= len)
                    return eof("EOF while parsing an object");
                if (text[p] == '"')
                    return token_error(text, p, nlohmann_offset, message);
                return at_offset(text, "key must be a string", p + 1);
            case Expect::KeyAfterComma:
                if (p >= len)
                    return eof("EOF while parsing a value");
                if (text[p] == '}')
                    return at_offset(text, "trailing comma", p + 1);
                if (text[p] == '"')
                    return token_error(text, p, nlohmann_offset, message);
                return at_offset(text, "key must be a string", p + 1);
            case Expect::FirstElement:
                if (p >= len)
                    return eof("EOF while parsing a list");
                if (starts_value(text[p]))
                    return token_error(text, p, nlohmann_offset, message);
                return at_offset(text, "expected value", p + 1);
            case Expect::ElementAfterComma:
                if (p < len && text[p] == ']')
                    return at_offset(text, "trailing comma", p + 1);
                [[fallthrough]];
            case Expect::TopValue:
            case Expect::Value:
                if (p >= len)
                    return eof("EOF while parsing a value");
                if (starts_value(text[p]))
                    return token_error(text, p, nlohmann_offset, message);
                return at_offset(text, "expected value", p + 1);
        }
        MORIV_UNREACHABLE();
    }
}

// Shortest text that reads back as the same value, never in exponent form, with ".0"
// when it would otherwise look like an integer.
std::string float_text(double d) {
    if (d != d)
        return "NaN";
    if (d - d != 0.0)
        return d > 0 ? "inf" : "-inf";
    // Fixed notation needs up to 309 digits before the point for the largest double and 324 places
    // after it for the smallest, so 400 bytes are enough and the assert holds.
    std::array<char, 400> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::fixed);
    MORIV_ASSERT(ec == std::errc());
    // 1e3 prints as 1000 and becomes 1000.0; 2.5 already has a point and is left alone.
    std::string out(buf.data(), end);
    if (out.find('.') == std::string::npos)
        out += ".0";
    return out;
}

std::string found(const Event& e) {
    switch (e.kind) {
        case Ev::Null:
            return "null";
        case Ev::False:
            return "boolean `false`";
        case Ev::True:
            return "boolean `true`";
        case Ev::Negative:
            return "integer `" + std::to_string(e.i) + "`";
        case Ev::Unsigned:
            return "integer `" + std::to_string(e.u) + "`";
        case Ev::Float:
            return "floating point `" + float_text(e.d) + "`";
        case Ev::String:
        case Ev::Key:
            return "string " + text::debug_quoted(e.text);
        case Ev::BeginArray:
        case Ev::EndArray:
            return "sequence";
        case Ev::BeginObject:
        case Ev::EndObject:
            return "map";
    }
    MORIV_UNREACHABLE();
}

}  // namespace

std::string display(const ReadError& e) {
    return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

// ---- the readers ----

struct RecordReader::Events {
    std::string_view text;
    std::vector<Event> list;
    std::optional<ReadError> pending;
};

RecordReader::RecordReader(std::string_view text) : events_(std::make_unique<Events>()) {
    events_->text = text;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        // nlohmann passes over a byte-order mark; the rules do not.
        events_->pending = at_offset(text, "expected value", 1);
        return;
    }
    Collector sax(text, events_->list, events_->pending);
    TrackingIterator first(text.data(), sax.furthest());
    TrackingIterator last(text.data() + text.size(), nullptr);
    const bool ok = nlohmann::json::sax_parse(first, last, &sax);
    // Collector sets the error itself in open and in parse_error; this covers a stop by any other
    // route.
    if (!ok && !events_->pending)
        events_->pending = at_offset(text, "expected value", text.size());
}

// Defined here because unique_ptr needs the complete Events type to delete it, and the header only
// declares that type.
RecordReader::~RecordReader() = default;

namespace {

bool is_scalar(Ev k) {
    return k != Ev::BeginArray && k != Ev::BeginObject && k != Ev::EndArray && k != Ev::EndObject &&
           k != Ev::Key;
}

}  // namespace

// Declares a pointer to the next event, or returns the pending error from the enclosing reader
// when the list is used up. It does not advance next_, and the pointer is declared outside the do
// block so that the rest of the reader can use it.
#define MORIV_PEEK(name)                   \
    const Event* name = nullptr;           \
    do {                                   \
        if (next_ >= events_->list.size()) \
            return fail(pending());        \
        name = &events_->list[next_];      \
    } while (false)

ReadError RecordReader::error_at(std::string message, std::uint64_t offset) const {
    return at_offset(events_->text, std::move(message), offset);
}

namespace {

// Where a value that is refused for its kind stands: after a scalar, which has been read;
// before a bracket, which has not.
std::uint64_t refused_at(const Event& e) {
    return is_scalar(e.kind) ? e.end : e.end - 1;
}

}  // namespace

ReadError RecordReader::invalid_type(std::string_view expected) {
    MORIV_ASSERT(next_ < events_->list.size());
    const Event& e = events_->list[next_];
    return error_at("invalid type: " + found(e) + ", expected " + std::string(expected),
                    refused_at(e));
}

ReadError RecordReader::invalid_length(std::size_t n,
                                       std::string_view expected,
                                       std::uint64_t offset) const {
    return error_at("invalid length " + std::to_string(n) + ", expected " + std::string(expected),
                    offset);
}

Read<std::string> RecordReader::text(std::string_view expected) {
    if (next_ >= events_->list.size())
        return fail(pending());
    Event& e = events_->list[next_];
    if (e.kind != Ev::String)
        return fail(invalid_type(expected));
    ++next_;
    // Returned by copy, not moved out, so that seek can go back and read the same string again.
    return e.text;
}

Read<std::optional<std::string>> RecordReader::text_or_null() {
    MORIV_PEEK(e);
    if (e->kind == Ev::Null) {
        ++next_;
        return std::optional<std::string>();
    }
    auto t = text();
    if (!t)
        return fail(t.error());
    return std::optional<std::string>(std::move(*t));
}

namespace {

// The limits of one integer type. MAX is unsigned and compared only with Event::u, MIN is signed
// and compared only with Event::i, so no comparison mixes signedness.
template <typename T>
struct Range;

template <>
struct Range<std::uint32_t> {
    static constexpr std::string_view NAME = "u32";
    static constexpr std::int64_t MIN = 0;
    static constexpr std::uint64_t MAX = 4294967295u;
};

template <>
struct Range<std::uint64_t> {
    static constexpr std::string_view NAME = "u64";
    static constexpr std::int64_t MIN = 0;
    static constexpr std::uint64_t MAX = UINT64_MAX;
};

template <>
struct Range<std::int32_t> {
    static constexpr std::string_view NAME = "i32";
    static constexpr std::int64_t MIN = INT32_MIN;
    static constexpr std::uint64_t MAX = INT32_MAX;
};

}  // namespace

// Shared by the integer readers; next is their next_, advanced only on success. A Negative event
// is below zero, since -0 was stored as a Float, so testing MIN is enough. As i32, -2147483648 is
// accepted and -2147483649 is refused as an invalid value, while 1.0 is refused as an invalid
// type.
template <typename T>
static Read<T> read_integer(RecordReader& r, const Event* e, std::size_t& next) {
    using R = Range<T>;
    if (e->kind == Ev::Unsigned) {
        if (e->u > R::MAX)
            return fail(r.error_at(
                "invalid value: " + found(*e) + ", expected " + std::string(R::NAME), e->end));
        ++next;
        return static_cast<T>(e->u);
    }
    if (e->kind == Ev::Negative) {
        if (e->i < R::MIN)
            return fail(r.error_at(
                "invalid value: " + found(*e) + ", expected " + std::string(R::NAME), e->end));
        ++next;
        return static_cast<T>(e->i);
    }
    return fail(r.invalid_type(R::NAME));
}

Read<std::uint32_t> RecordReader::u32() {
    MORIV_PEEK(e);
    return read_integer<std::uint32_t>(*this, e, next_);
}

Read<std::uint64_t> RecordReader::u64() {
    MORIV_PEEK(e);
    return read_integer<std::uint64_t>(*this, e, next_);
}

Read<std::int32_t> RecordReader::i32() {
    MORIV_PEEK(e);
    return read_integer<std::int32_t>(*this, e, next_);
}

Read<double> RecordReader::number() {
    MORIV_PEEK(e);
    double v = 0.0;
    if (e->kind == Ev::Unsigned) {
        // Integers above 2^53 may round: 9007199254740993 becomes 9007199254740992.
        v = static_cast<double>(e->u);
    } else if (e->kind == Ev::Negative) {
        v = static_cast<double>(e->i);
    } else if (e->kind == Ev::Float) {
        v = e->d;
    } else {
        return fail(invalid_type("f64"));
    }
    ++next_;
    return v;
}

Read<std::optional<double>> RecordReader::number_or_null() {
    MORIV_PEEK(e);
    if (e->kind == Ev::Null) {
        ++next_;
        return std::optional<double>();
    }
    auto n = number();
    if (!n)
        return fail(n.error());
    return std::optional<double>(*n);
}

Read<bool> RecordReader::boolean() {
    MORIV_PEEK(e);
    if (e->kind != Ev::True && e->kind != Ev::False)
        return fail(invalid_type("a boolean"));
    ++next_;
    return e->kind == Ev::True;
}

Read<std::map<std::string, std::string>> RecordReader::text_map() {
    MORIV_PEEK(e);
    if (e->kind != Ev::BeginObject)
        return fail(invalid_type("a map"));
    ++next_;
    std::map<std::string, std::string> out;
    for (;;) {
        MORIV_PEEK(k);
        if (k->kind == Ev::EndObject) {
            last_end_ = k->end;
            ++next_;
            return out;
        }
        std::string name = k->text;
        ++next_;
        auto v = text();
        if (!v)
            return fail(v.error());
        out.insert_or_assign(std::move(name), std::move(*v));
    }
}

// Both "A" and {"A":null} give A. The object form must hold exactly one member: an empty one is
// refused just after its closing brace, and in {"A":null,"B":null} the error stands at offset 9,
// before the comma.
Read<std::string> RecordReader::named() {
    MORIV_PEEK(e);
    if (e->kind == Ev::String) {
        ++next_;
        return e->text;
    }
    if (e->kind != Ev::BeginObject) {
        // Refused by its first byte.
        return fail(error_at("expected value", start_of(next_) + 1));
    }
    ++next_;
    MORIV_PEEK(k);
    if (k->kind == Ev::EndObject)
        return fail(error_at("expected value", k->end));
    std::string name = k->text;
    ++next_;
    MORIV_PEEK(v);
    if (v->kind != Ev::Null)
        return fail(invalid_type("unit"));
    ++next_;
    MORIV_PEEK(close);
    if (close->kind != Ev::EndObject)
        return fail(error_at("expected value", skip_ws(events_->text, v->end)));
    last_end_ = close->end;
    ++next_;
    return name;
}

// element must consume exactly one value. The loop goes by the next event alone, so an element
// that succeeds without consuming would be called on the same event again and again.
Read<void> RecordReader::list(const std::function<Read<void>()>& element) {
    MORIV_PEEK(e);
    if (e->kind != Ev::BeginArray)
        return fail(invalid_type("a sequence"));
    ++next_;
    for (;;) {
        MORIV_PEEK(n);
        if (n->kind == Ev::EndArray) {
            last_end_ = n->end;
            ++next_;
            return {};
        }
        MORIV_TRY(element());
    }
}

// The kind of the first event picks the form. In both, field must consume the value it is called
// for; in an object the value would otherwise be taken for the next key.
Read<void> RecordReader::record(const RecordSpec& spec,
                                const std::function<Read<void>(std::size_t)>& field) {
    MORIV_PEEK(e);
    const std::size_t count = spec.fields.size();
    if (e->kind == Ev::BeginObject) {
        ++next_;
        std::vector<bool> seen(count, false);
        for (;;) {
            MORIV_PEEK(k);
            if (k->kind == Ev::EndObject) {
                last_end_ = k->end;
                ++next_;
                // Runs once the object has ended, so members may come in any order. Only the first
                // missing field in declared order is reported, just after the closing brace.
                for (std::size_t f = 0; f < count; ++f) {
                    if (!seen[f] && spec.fields[f].required)
                        return fail(error_at(
                            "missing field `" + std::string(spec.fields[f].key) + "`", k->end));
                }
                return {};
            }
            std::size_t f = 0;
            while (f < count && spec.fields[f].key != k->text)
                ++f;
            ++next_;
            if (f == count) {
                MORIV_TRY(skip());
                continue;
            }
            // Checked before the value is read, so the error stands just after the second key.
            // Repeated keys of no field do not get here and are allowed.
            if (seen[f])
                return fail(error_at("duplicate field `" + k->text + "`", k->end));
            seen[f] = true;
            MORIV_TRY(field(f));
        }
    }
    if (e->kind == Ev::BeginArray) {
        ++next_;
        std::size_t f = 0;
        for (; f < count; ++f) {
            MORIV_PEEK(n);
            if (n->kind == Ev::EndArray)
                break;
            MORIV_TRY(field(f));
        }
        MORIV_PEEK(n);
        // For [1,2,3] and two fields, the third element starts at 5 and the error stands at 6,
        // just after its first byte.
        if (n->kind != Ev::EndArray)
            return fail(error_at("trailing characters", start_of(next_) + 1));
        last_end_ = n->end;
        ++next_;
        // A short array is accepted when the fields it leaves out are optional. The number
        // reported is the index of the first required field without a value: [1] gives 1 when the
        // second field is required, and 2 when the second is optional and the third required.
        for (; f < count; ++f) {
            if (spec.fields[f].required)
                return fail(invalid_length(f,
                                           "struct " + std::string(spec.name) + " with " +
                                               std::to_string(count) + " elements",
                                           n->end));
        }
        return {};
    }
    return fail(invalid_type("struct " + std::string(spec.name)));
}

// Steps through events with a counter instead of recursion. For {"a":[1]} depth goes 1, 1, 2, 2,
// 1, 0 over six events; a scalar leaves it at 0 and ends after one. The position must be at a
// value, because a closing bracket there would take the unsigned counter below 0.
Read<void> RecordReader::skip() {
    std::size_t depth = 0;
    do {
        MORIV_PEEK(e);
        if (e->kind == Ev::BeginArray || e->kind == Ev::BeginObject) {
            ++depth;
        } else if (e->kind == Ev::EndArray || e->kind == Ev::EndObject) {
            --depth;
            last_end_ = e->end;
        }
        ++next_;
    } while (depth > 0);
    return {};
}

// Call it after the outer value: for {} x the readers succeed, and only here does the error
// waiting in pending come out.
Read<void> RecordReader::finish() {
    if (next_ < events_->list.size())
        return fail(error_at("trailing characters", events_->list[next_].end));
    if (events_->pending)
        return fail(*events_->pending);
    return {};
}

Read<RecordReader::Shape> RecordReader::shape() {
    MORIV_PEEK(e);
    if (e->kind == Ev::BeginObject)
        return Shape::Object;
    if (e->kind == Ev::BeginArray)
        return Shape::Array;
    return Shape::Other;
}

std::size_t RecordReader::mark() const {
    return next_;
}

// mark may equal the list's size, where the next reader returns the pending error. last_end_ is
// not put back by this.
void RecordReader::seek(std::size_t mark) {
    MORIV_ASSERT(mark <= events_->list.size());
    next_ = mark;
}

void RecordReader::open() {
    MORIV_ASSERT(next_ < events_->list.size());
    ++next_;
}

// False at the end of the list too, so that the caller goes on to the next reader, which then
// returns the pending error.
bool RecordReader::close_if_end() {
    if (next_ >= events_->list.size())
        return false;
    const Event& e = events_->list[next_];
    if (e.kind != Ev::EndArray && e.kind != Ev::EndObject)
        return false;
    last_end_ = e.end;
    ++next_;
    return true;
}

Read<std::string> RecordReader::key() {
    MORIV_PEEK(e);
    MORIV_ASSERT(e->kind == Ev::Key);
    ++next_;
    return e->text;
}

std::uint64_t RecordReader::last_end() const {
    return last_end_;
}

std::uint64_t RecordReader::consumed() const {
    return next_ == 0 ? 0 : events_->list[next_ - 1].end;
}

// Without a stored error the text was complete and a reader asked for a value beyond it, which is
// reported as the text having ended.
ReadError RecordReader::pending() const {
    if (events_->pending)
        return *events_->pending;
    return at_offset(events_->text, "EOF while parsing a value", events_->text.size());
}

// Events store only their ends. A bracket is one byte, so it starts at end - 1; a scalar is found
// by going on from the previous event over white space and at most one comma or colon. In {"a": 7}
// the key ends at 4, where the colon is, and the 7 starts at 6.
std::uint64_t RecordReader::start_of(std::size_t index) const {
    const Event& e = events_->list[index];
    if (!is_scalar(e.kind))
        return e.end - 1;
    std::uint64_t p = skip_ws(events_->text, index == 0 ? 0 : events_->list[index - 1].end);
    if (p < events_->text.size() && (events_->text[p] == ',' || events_->text[p] == ':'))
        p = skip_ws(events_->text, p + 1);
    return p;
}

#undef MORIV_PEEK

// ---- the writer ----

Writer::Writer(Style style, std::size_t reserve) : style_(style) {
    out_.reserve(reserve);
}

void Writer::newline(std::size_t level) {
    if (style_ != Style::Indented)
        return;
    out_ += '\n';
    out_.append(2 * level, ' ');
}

// Writes the comma and line break due before a value. After a key these are already out, and for
// the outer value nothing is open, so neither case adds any. In an array the mark turns to f, so
// the next element gets a comma.
void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (open_.empty())
        return;
    if (open_.back() == 'f')
        out_ += ',';
    open_.back() = 'f';
    newline(open_.size());
}

void Writer::begin_object() {
    // Comes before the push, since it works on the container that holds this one.
    before_value();
    out_ += '{';
    open_ += 'e';
}

void Writer::begin_array() {
    before_value();
    out_ += '[';
    open_ += 'e';
}

void Writer::end_object() {
    MORIV_ASSERT(!open_.empty() && !after_key_);
    const bool filled = open_.back() == 'f';
    // The pop comes first so that the brace is indented one level less than the members. An empty
    // object gets no break and stays {}.
    open_.pop_back();
    if (filled)
        newline(open_.size());
    out_ += '}';
}

void Writer::end_array() {
    MORIV_ASSERT(!open_.empty() && !after_key_);
    const bool filled = open_.back() == 'f';
    open_.pop_back();
    if (filled)
        newline(open_.size());
    out_ += ']';
}

void Writer::key(std::string_view k) {
    MORIV_ASSERT(!open_.empty() && !after_key_);
    if (open_.back() == 'f')
        out_ += ',';
    open_.back() = 'f';
    newline(open_.size());
    text::append_json_string(out_, k);
    out_ += style_ == Style::Indented ? ": " : ":";
    // Tells the next before_value that the comma and indentation were written with the key.
    after_key_ = true;
}

void Writer::string(std::string_view s) {
    before_value();
    text::append_json_string(out_, s);
}

void Writer::u64(std::uint64_t v) {
    before_value();
    out_ += std::to_string(v);
}

void Writer::i64(std::int64_t v) {
    before_value();
    out_ += std::to_string(v);
}

void Writer::boolean(bool v) {
    before_value();
    out_ += v ? "true" : "false";
}

void Writer::null() {
    before_value();
    out_ += "null";
}

}  // namespace moriv::json
