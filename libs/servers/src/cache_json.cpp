#include "moriv/servers/cache_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "utf8.h"

namespace moriv::servers::json {
namespace {

// ---- writing ----

// The text is written through a raw cursor into a buffer grown ahead of each record: a record
// is sized first (its fixed text plus every string at its longest escaped form), so nothing in
// it checks for room. The list is rewritten at every change of a followed player's games.
class Writer {
public:
    // Room for `n` more bytes.
    void reserve(std::size_t n) {
        const std::size_t used = used_bytes();
        if (buffer_.size() - used >= n)
            return;
        buffer_.resize(std::max(buffer_.size() * 2, used + n));
        at_ = buffer_.data() + used;
    }

    std::string take() {
        buffer_.resize(used_bytes());
        return std::move(buffer_);
    }

    // The most bytes `text` can take written as a JSON string: six for a control byte, three
    // for a byte that is no UTF-8 (U+FFFD), two quotes.
    static std::size_t longest(std::string_view text) { return text.size() * 6 + 2; }

    static std::size_t longest_or_null(const std::optional<std::string>& text) {
        return text ? longest(*text) : 4;
    }

    template <std::size_t N>
    void raw(const char (&literal)[N]) {
        raw(std::string_view(literal, N - 1));
    }

    void raw(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

    void put(char c) { *at_++ = c; }

    void indent(int level) {
        std::memset(at_, ' ', static_cast<std::size_t>(level) * 2);
        at_ += level * 2;
    }

    void key(int level, std::string_view name) {
        indent(level);
        put('"');
        raw(name);
        raw("\": ");
    }

    // A string with what JSON must escape escaped; a byte that starts no UTF-8 sequence is
    // written as U+FFFD, so that the file always reads back.
    void string(std::string_view text) {
        static constexpr char HEX[] = "0123456789abcdef";
        put('"');
        const char* p = text.data();
        const char* const end = p + text.size();
        const char* run = p;
        while (p != end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++p;
                continue;
            }
            if (c >= 0x80) {
                const std::size_t len =
                    detail::sequence_at(std::string_view(p, static_cast<std::size_t>(end - p)), 0);
                if (len != 0) {
                    p += len;
                    continue;
                }
            }
            raw(std::string_view(run, static_cast<std::size_t>(p - run)));
            ++p;
            run = p;
            switch (c) {
                case '"':
                    raw("\\\"");
                    break;
                case '\\':
                    raw("\\\\");
                    break;
                case '\b':
                    raw("\\b");
                    break;
                case '\t':
                    raw("\\t");
                    break;
                case '\n':
                    raw("\\n");
                    break;
                case '\f':
                    raw("\\f");
                    break;
                case '\r':
                    raw("\\r");
                    break;
                default:
                    if (c >= 0x80) {
                        raw("\xEF\xBF\xBD");
                    } else {
                        raw("\\u00");
                        put(HEX[c >> 4]);
                        put(HEX[c & 0xF]);
                    }
            }
        }
        raw(std::string_view(run, static_cast<std::size_t>(p - run)));
        put('"');
    }

    void optional_string(const std::optional<std::string>& text) {
        if (text)
            string(*text);
        else
            raw("null");
    }

    template <typename I>
    void integer(I value) {
        at_ = std::to_chars(at_, at_ + 24, value).ptr;
    }

    template <typename I>
    void optional_integer(const std::optional<I>& value) {
        if (value)
            integer(*value);
        else
            raw("null");
    }

    // Ends a member: a comma unless it was the object's last.
    void end(bool last) {
        if (last)
            put('\n');
        else
            raw(",\n");
    }

    void side(int level, const Side& s) {
        raw("{\n");
        key(level + 1, "name");
        string(s.name);
        end(false);
        key(level + 1, "rank");
        optional_string(s.rank);
        end(true);
        indent(level);
        put('}');
    }

    void game(int level, const GameSummary& g) {
        // The fixed text of a record at level 1 is under 300 bytes; numbers under 24 each.
        reserve(600 + static_cast<std::size_t>(level) * 40 + longest(g.id) + longest(g.black.name) +
                longest_or_null(g.black.rank) + longest(g.white.name) +
                longest_or_null(g.white.rank) + longest_or_null(g.result) + longest(g.locator));
        indent(level);
        raw("{\n");
        const int in = level + 1;
        key(in, "id");
        string(g.id);
        end(false);
        key(in, "ended");
        optional_integer(g.ended);
        end(false);
        key(in, "black");
        side(in, g.black);
        end(false);
        key(in, "white");
        side(in, g.white);
        end(false);
        key(in, "result");
        optional_string(g.result);
        end(false);
        key(in, "size");
        integer(unsigned{g.size});
        end(false);
        key(in, "handicap");
        integer(unsigned{g.handicap});
        end(false);
        key(in, "komi");
        if (g.komi && std::isfinite(*g.komi)) {
            at_ = komi_into(at_, *g.komi);
        } else {
            raw("null");
        }
        end(false);
        key(in, "moves");
        optional_integer(g.moves);
        end(false);
        key(in, "locator");
        string(g.locator);
        end(true);
        indent(level);
        put('}');
    }

    void source(int level, const Source& s) {
        reserve(600 + static_cast<std::size_t>(level) * 40 + longest(s.player.id) +
                longest(s.player.name) + longest_or_null(s.seen) + longest_or_null(s.older));
        indent(level);
        raw("{\n");
        const int in = level + 1;
        key(in, "player");
        raw("{\n");
        key(in + 1, "server");
        string(server_word(s.player.server));
        end(false);
        key(in + 1, "id");
        string(s.player.id);
        end(false);
        key(in + 1, "name");
        string(s.player.name);
        end(true);
        indent(in);
        put('}');
        end(false);
        key(in, "last_refreshed");
        optional_integer(s.last_refreshed);
        end(false);
        key(in, "seen");
        optional_string(s.seen);
        end(false);
        key(in, "older");
        optional_string(s.older);
        end(false);
        key(in, "complete");
        if (s.complete)
            raw("true");
        else
            raw("false");
        end(true);
        indent(level);
        put('}');
    }

    // The shortest text that reads back as `komi`, written at `at` (room for 32 bytes).
    static char* komi_into(char* at, float komi) {
        char* const start = at;
        at = std::to_chars(at, at + 24, komi).ptr;
        // A whole number gets ".0"; an exponent form is JSON as it stands, and ".0" after it
        // would not be.
        if (std::string_view(start, static_cast<std::size_t>(at - start)).find_first_of(".eE") ==
            std::string_view::npos) {
            *at++ = '.';
            *at++ = '0';
        }
        return at;
    }

private:
    std::size_t used_bytes() const {
        return at_ == nullptr ? 0 : static_cast<std::size_t>(at_ - buffer_.data());
    }

    std::string buffer_;
    char* at_ = nullptr;
};

template <typename T, typename F>
std::string write_list(const std::vector<T>& items, F&& element) {
    if (items.empty())
        return "[]";
    Writer w;
    w.reserve(items.size() * 320 + 4);
    w.raw("[\n");
    for (std::size_t i = 0; i < items.size(); ++i) {
        element(w, items[i]);
        w.reserve(2);
        w.end(i + 1 == items.size());
    }
    w.reserve(1);
    w.put(']');
    return w.take();
}

// ---- reading ----

// Deep enough for the records and for unknown values a later version may add.
constexpr std::size_t MAX_DEPTH = 64;

struct Fault {
    std::string text;
};

// Whether a number's text that no double holds is too large (rather than too small).
bool beyond_largest(std::string_view t) {
    std::size_t i = t.front() == '-' ? 1 : 0;
    long order = 0;
    bool found = false;
    long whole = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (found || t[i] != '0') {
            found = true;
            ++whole;
        }
    }
    if (found) {
        order = whole - 1;
    } else if (i < t.size() && t[i] == '.') {
        long zeros = 0;
        for (++i; i < t.size() && t[i] == '0'; ++i)
            ++zeros;
        order = -zeros - 1;
    }
    while (i < t.size() && t[i] != 'e' && t[i] != 'E')
        ++i;
    long exponent = 0;
    if (i < t.size()) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            ++i;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000L);
        if (negative)
            exponent = -exponent;
    }
    return order + exponent > 0;
}

// A number as the nearest double, one too small for any as zero; one too large for any is
// refused, as a JSON reader refuses it.
double real(std::string_view t) {
    double d = 0;
    if (std::from_chars(t.data(), t.data() + t.size(), d).ec == std::errc::result_out_of_range) {
        if (beyond_largest(t))
            throw Fault{"a number is too large"};
        d = 0.0;
    }
    return t.front() == '-' ? -std::fabs(d) : d;
}

// The text read once from front to back, no document built: each record is taken as its
// members come, unknown members are checked as JSON and skipped.
class Reader {
public:
    explicit Reader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            p_ += 3;
    }

    [[noreturn]] static void fault(std::string text) { throw Fault{std::move(text)}; }

    void space() {
        // The pretty form indents by runs of spaces, taken eight at a time.
        static constexpr std::uint64_t SPACES = 0x2020202020202020;
        while (p_ != end_) {
            if (static_cast<unsigned char>(*p_) > ' ')
                return;
            if (end_ - p_ >= 8) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, p_, 8);
                if (eight == SPACES) {
                    p_ += 8;
                    continue;
                }
            }
            const char c = *p_;
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                return;
            ++p_;
        }
    }

    // The next value's first byte after white space, 0 at the end of the text.
    [[gnu::always_inline]] char peek() {
        if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ')
            return *p_;
        space();
        return p_ == end_ ? '\0' : *p_;
    }

    void expect(char c) {
        if (peek() != c)
            syntax();
        ++p_;
    }

    void finish() {
        if (peek() != '\0')
            fault("text after the list");
    }

    [[noreturn]] void syntax() const {
        if (p_ == end_)
            fault("the text ends too soon");
        fault("syntax error at byte " + std::to_string(p_ - begin_));
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            syntax();
        p_ += word.size();
        return true;
    }

    // True for null, which is then read.
    bool null() {
        if (peek() != 'n')
            return false;
        literal("null");
        return true;
    }

    std::string string() {
        std::string out;
        string_into(out);
        return out;
    }

    // Whether the next key is `name` (which needs no escape), read with its colon if so; the
    // text is left as it was otherwise.
    bool key_is(std::string_view name) {
        if (peek() != '"')
            return false;
        const char* at = p_ + 1;
        if (static_cast<std::size_t>(end_ - at) <= name.size() || at[name.size()] != '"')
            return false;
        // Keys are a few bytes: a loop beats a call to memcmp.
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (at[i] != name[i])
                return false;
        }
        p_ = at + name.size() + 1;
        expect(':');
        return true;
    }

    // A key, seen where it stands in the text when it holds no escape (as every key this
    // program writes), else decoded into `scratch`.
    std::string_view key_view(std::string& scratch) {
        expect('"');
        const char* start = p_;
        while (p_ != end_ && is_plain(*p_))
            ++p_;
        if (p_ != end_ && *p_ == '"') {
            ++p_;
            return std::string_view(start, static_cast<std::size_t>(p_ - 1 - start));
        }
        p_ = start - 1;
        string_into(scratch);
        return scratch;
    }

    // A string read into `out`, which keeps its storage for the next.
    void string_into(std::string& out) {
        expect('"');
        out.clear();
        const char* run = p_;
        for (;;) {
            plain_run();
            if (p_ == end_)
                syntax();
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                append_raw(out, run, p_);
                ++p_;
                return;
            }
            if (c < 0x20)
                syntax();
            if (c >= 0x80) {
                const std::size_t len = detail::sequence_at(
                    std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0);
                if (len == 0)
                    fault("a string is not valid UTF-8");
                p_ += len;
                continue;
            }
            append_raw(out, run, p_);
            ++p_;
            if (p_ == end_)
                syntax();
            const char e = *p_++;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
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
                case 'u':
                    code_point(out);
                    break;
                default:
                    --p_;
                    syntax();
            }
            run = p_;
        }
    }

    // A number's text as JSON allows it, and whether it is a whole number without fraction or
    // exponent.
    struct Number {
        std::string_view text;
        bool integral = true;
    };

    Number number() {
        space();
        const char* start = p_;
        if (p_ != end_ && *p_ == '-')
            ++p_;
        if (p_ == end_ || !is_digit(*p_))
            syntax();
        if (*p_ == '0')
            ++p_;
        else
            digits();
        bool integral = true;
        bool exponent = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !is_digit(*p_))
                syntax();
            digits();
            integral = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            if (p_ == end_ || !is_digit(*p_))
                syntax();
            digits();
            integral = false;
            exponent = true;
        }
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        // Only an exponent or some three hundred digits reach past every double.
        if (exponent || text.size() > 300)
            real(text);
        return Number{text, integral};
    }

    // A number of up to 18 digits with no sign, fraction or exponent, read; nothing is read
    // and nullopt comes back for any other number, which number() then reads.
    std::optional<std::uint64_t> small_natural() {
        const char* at = p_;
        std::uint64_t v = 0;
        while (at != end_ && is_digit(*at) && at - p_ < 19) {
            v = v * 10 + static_cast<std::uint64_t>(*at - '0');
            ++at;
        }
        const std::ptrdiff_t count = at - p_;
        if (count == 0 || count > 18 || (count > 1 && *p_ == '0'))
            return std::nullopt;
        if (at != end_ && (*at == '.' || *at == 'e' || *at == 'E' || is_digit(*at)))
            return std::nullopt;
        p_ = at;
        return v;
    }

    // Any value, checked as JSON (repeated keys included) and dropped.
    void skip(std::size_t depth) {
        const char c = peek();
        if (c == '"') {
            string();
        } else if (c == 't') {
            literal("true");
        } else if (c == 'f') {
            literal("false");
        } else if (c == 'n') {
            literal("null");
        } else if (c == '[') {
            each_element(depth, [&](std::size_t) { skip(depth + 1); });
        } else if (c == '{') {
            Keys keys;
            each_member(depth, [&](std::string_view key) {
                keys.add(key);
                skip(depth + 1);
            });
        } else {
            number();
        }
    }

    // Refuses an array or object opening at `depth` levels already open.
    void open(std::size_t depth) const {
        if (depth >= MAX_DEPTH)
            fault("nested more than " + std::to_string(MAX_DEPTH) + " levels deep");
    }

    // The keys of one object seen so far, to refuse one named twice.
    class Keys {
    public:
        void add(std::string_view key) {
            for (const auto& k : keys_) {
                if (k == key)
                    fault("repeated key \"" + std::string(key) + "\"");
            }
            keys_.emplace_back(key);
        }

    private:
        std::vector<std::string> keys_;
    };

    // An object's members, each key given to `member` to read its value (and to refuse a
    // repeated key, with Keys or its own record). The "{" is next. `expected(k)` names the key
    // most likely next, which is then matched in place.
    template <typename F>
    void each_member(std::size_t depth, F&& member) {
        each_member(
            depth, [] { return std::string_view(); }, member);
    }

    template <typename E, typename F>
    void each_member(std::size_t depth, E&& expected, F&& member) {
        open(depth);
        expect('{');
        if (peek() == '}') {
            ++p_;
            return;
        }
        members(expected, member);
    }

    // The members after those already read, from the "," or "}" that follows the last.
    template <typename E, typename F>
    void more_members(E&& expected, F&& member) {
        if (peek() == ',') {
            ++p_;
            members(expected, member);
        } else {
            expect('}');
        }
    }

    // Whether the text goes on with exactly `t`, which is then read.
    [[gnu::always_inline]] bool skip_exact(std::string_view t) {
        if (static_cast<std::size_t>(end_ - p_) < t.size())
            return false;
        std::size_t i = 0;
        for (; i + 8 <= t.size(); i += 8) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            std::memcpy(&a, p_ + i, 8);
            std::memcpy(&b, t.data() + i, 8);
            if (a != b)
                return false;
        }
        for (; i < t.size(); ++i) {
            if (p_[i] != t[i])
                return false;
        }
        p_ += t.size();
        return true;
    }

private:
    // Members from a key on, to the closing "}".
    template <typename E, typename F>
    void members(E&& expected, F&& member) {
        std::string scratch;
        for (;;) {
            const std::string_view likely = expected();
            if (!likely.empty() && key_is(likely)) {
                member(likely);
            } else {
                const std::string_view key = key_view(scratch);
                expect(':');
                member(key);
            }
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect('}');
            return;
        }
    }

public:
    // An array's elements, each read by `element` with its position. The "[" is next.
    template <typename F>
    void each_element(std::size_t depth, F&& element) {
        open(depth);
        expect('[');
        if (peek() == ']') {
            ++p_;
            return;
        }
        for (std::size_t i = 0;; ++i) {
            element(i);
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect(']');
            return;
        }
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    void digits() {
        while (p_ != end_ && is_digit(*p_))
            ++p_;
    }

    // Past the bytes a string holds as they stand, eight at a time while none of the eight
    // is a control byte, a quote, a backslash or non-ASCII.
    void plain_run() {
        constexpr std::uint64_t ONES = 0x0101010101010101;
        constexpr std::uint64_t HIGHS = 0x8080808080808080;
        while (end_ - p_ >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p_, 8);
            const auto zero_in = [&](std::uint64_t x) {
                return (x - ONES) & ~x & HIGHS;
            };
            const std::uint64_t special = ((w - ONES * 0x20) & ~w) | w | zero_in(w ^ (ONES * '"')) |
                                          zero_in(w ^ (ONES * '\\'));
            if ((special & HIGHS) != 0)
                break;
            p_ += 8;
        }
        while (p_ != end_ && is_plain(*p_))
            ++p_;
    }

    // An ASCII byte a string holds as it stands.
    static bool is_plain(char c) { return PLAIN[static_cast<unsigned char>(c)]; }

    static constexpr std::array<bool, 256> PLAIN = [] {
        std::array<bool, 256> plain{};
        for (unsigned b = 0x20; b < 0x80; ++b)
            plain[b] = b != '"' && b != '\\';
        return plain;
    }();

    static void append_raw(std::string& out, const char* from, const char* to) {
        out.append(from, static_cast<std::size_t>(to - from));
    }

    unsigned hex4() {
        if (end_ - p_ < 4)
            syntax();
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                syntax();
        }
        return v;
    }

    // After "\u": one code point, a surrogate only as the first of a pair.
    void code_point(std::string& out) {
        std::uint32_t cp = hex4();
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            fault("a lone surrogate in a string");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                fault("a lone surrogate in a string");
            p_ += 2;
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fault("a lone surrogate in a string");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    const char* p_;
    const char* end_;
    const char* begin_ = p_;
};

[[noreturn]] void fault(std::string text) {
    throw Fault{std::move(text)};
}

bool starts_number(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

std::string text(Reader& r, const char* name) {
    if (r.peek() != '"')
        fault(std::string("\"") + name + "\" is not a string");
    return r.string();
}

// A string read straight into the field it fills.
void text_into(Reader& r, const char* name, std::string& out) {
    if (r.peek() != '"')
        fault(std::string("\"") + name + "\" is not a string");
    r.string_into(out);
}

// A whole number within the range of I; a fraction or an exponent is refused.
template <typename I>
I integer(Reader& r, const char* name) {
    const auto refuse = [name]() {
        fault(std::string("\"") + name + "\" is not an integer in range");
    };
    if (!starts_number(r.peek()))
        refuse();
    // Most are a few plain digits, read here in one pass.
    if (const auto plain = r.small_natural()) {
        if (*plain > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            refuse();
        return static_cast<I>(*plain);
    }
    const auto n = r.number();
    if (!n.integral)
        refuse();
    const char* first = n.text.data();
    const char* last = first + n.text.size();
    if (n.text.front() == '-') {
        std::int64_t s = 0;
        if (std::from_chars(first, last, s).ec != std::errc{})
            refuse();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0)
                refuse();
            return static_cast<I>(s);
        } else {
            if (s < std::numeric_limits<I>::min())
                refuse();
            return static_cast<I>(s);
        }
    }
    std::uint64_t u = 0;
    if (std::from_chars(first, last, u).ec != std::errc{})
        refuse();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
        refuse();
    return static_cast<I>(u);
}

// A number narrowed to the nearest float as a float reader would: up to half a step past the
// largest float it is that float, beyond it infinite (written back as null), never an
// undefined conversion.
float narrow(double d) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    constexpr double ROUNDS_DOWN = LARGEST + 0x1p103;  // half the step between floats there
    const double size = std::fabs(d);
    float f = std::numeric_limits<float>::infinity();
    if (size <= LARGEST)
        f = static_cast<float>(size);
    else if (size < ROUNDS_DOWN)
        f = std::numeric_limits<float>::max();
    return std::signbit(d) ? -f : f;
}

// One record whose members come by name in an object or by position in an array of exactly
// N values: `read(i)` reads member i's value, never given a null (which stands for a missing
// member); a required member missing fails the record.
// A record's object as this program writes it at one depth: the text before each member's
// value (the "{" or ",", the line break, the indent, the key and its colon), and its closing.
// A file in that form is read by matching these texts whole.
template <std::size_t N>
struct Layout {
    std::size_t depth = 0;
    std::array<std::string, N> before;
    std::string close;
};

template <std::size_t N>
Layout<N> layout(const std::array<std::string_view, N>& names, std::size_t depth) {
    Layout<N> out;
    out.depth = depth;
    const std::string inner((depth + 1) * 2, ' ');
    for (std::size_t i = 0; i < N; ++i)
        out.before[i] = (i == 0 ? "{\n" : ",\n") + inner + '"' + std::string(names[i]) + "\": ";
    out.close = "\n" + std::string(depth * 2, ' ') + "}";
    return out;
}

template <std::size_t N, typename F>
void record(Reader& r,
            std::size_t depth,
            const char* what,
            const std::array<std::string_view, N>& names,
            const std::array<bool, N>& required,
            const Layout<N>& written,
            F&& read) {
    std::array<bool, N> present{};
    std::array<bool, N> named{};
    Reader::Keys unknown;
    const auto one = [&](std::size_t i) {
        if (r.null())
            return;
        read(i);
        present[i] = true;
    };
    const char c = r.peek();
    std::size_t next = 0;  // the member after the last, which is most often the key
    const auto member = [&](std::string_view key) {
        for (std::size_t k = 0; k < N; ++k) {
            const std::size_t i = (next + k) % N;
            // A key matched in place is the very name.
            if (key.data() == names[i].data() || key == names[i]) {
                next = i + 1;
                if (named[i])
                    fault("repeated key \"" + std::string(key) + "\"");
                named[i] = true;
                one(i);
                return;
            }
        }
        unknown.add(key);
        r.skip(depth + 1);
    };
    const auto expected = [&] {
        return names[next % N];
    };
    if (c == '{' && written.depth == depth && depth < MAX_DEPTH &&
        r.skip_exact(written.before[0])) {
        // The form this program writes, each member's lead-in matched whole; any other text
        // from there on is read member by member.
        named[0] = true;
        one(0);
        next = 1;
        while (next < N && r.skip_exact(written.before[next])) {
            named[next] = true;
            one(next);
            ++next;
        }
        if (next < N || !r.skip_exact(written.close))
            r.more_members(expected, member);
    } else if (c == '{') {
        r.each_member(depth, expected, member);
    } else if (c == '[') {
        std::size_t count = 0;
        r.each_element(depth, [&](std::size_t i) {
            if (i < N)
                one(i);
            else
                r.skip(depth + 1);
            count = i + 1;
        });
        if (count != N)
            fault(std::string(what) + " has " + std::to_string(count) + " values, not " +
                  std::to_string(N));
    } else {
        fault(std::string(what) + " is not an object");
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (required[i] && !present[i])
            fault("missing field \"" + std::string(names[i]) + "\"");
    }
}

void read_side(Reader& r, std::size_t depth, Side& s) {
    static constexpr std::array<std::string_view, 2> NAMES{"name", "rank"};
    static const Layout<2> WRITTEN = layout(NAMES, 2);
    record(r, depth, "side", NAMES, std::array<bool, 2>{true, false}, WRITTEN, [&](std::size_t i) {
        if (i == 0)
            text_into(r, "name", s.name);
        else
            text_into(r, "rank", s.rank.emplace());
    });
}

void read_game(Reader& r, std::size_t depth, GameSummary& g) {
    static constexpr std::array<std::string_view, 10> NAMES{
        "id", "ended", "black", "white", "result", "size", "handicap", "komi", "moves", "locator"};
    static constexpr std::array<bool, 10> REQUIRED{true, false, true,  true,  false,
                                                   true, true,  false, false, true};
    static const Layout<10> WRITTEN = layout(NAMES, 1);
    record(r, depth, "game", NAMES, REQUIRED, WRITTEN, [&](std::size_t i) {
        switch (i) {
            case 0:
                text_into(r, "id", g.id);
                break;
            case 1:
                g.ended = integer<std::int64_t>(r, "ended");
                break;
            case 2:
                read_side(r, depth + 1, g.black);
                break;
            case 3:
                read_side(r, depth + 1, g.white);
                break;
            case 4:
                text_into(r, "result", g.result.emplace());
                break;
            case 5:
                g.size = integer<std::uint8_t>(r, "size");
                break;
            case 6:
                g.handicap = integer<std::uint8_t>(r, "handicap");
                break;
            case 7:
                if (!starts_number(r.peek()))
                    fault("\"komi\" is not a number");
                // Narrowed from the number as written, so that the shortest text of a float
                // reads back as that float.
                g.komi = narrow(real(r.number().text));
                break;
            case 8:
                g.moves = integer<std::uint32_t>(r, "moves");
                break;
            default:
                text_into(r, "locator", g.locator);
                break;
        }
    });
}

PlayerRef read_player(Reader& r, std::size_t depth) {
    std::optional<Server> server;
    std::string id;
    std::string name;
    static constexpr std::array<std::string_view, 3> NAMES{"server", "id", "name"};
    static const Layout<3> WRITTEN = layout(NAMES, 2);
    record(r, depth, "player", NAMES, std::array<bool, 3>{true, true, true}, WRITTEN,
           [&](std::size_t i) {
               if (i == 0) {
                   const std::string word = text(r, "server");
                   server = server_of_word(word);
                   if (!server)
                       fault("\"" + word + "\" names no server");
               } else if (i == 1) {
                   id = text(r, "id");
               } else {
                   name = text(r, "name");
               }
           });
    return PlayerRef{*server, std::move(id), std::move(name)};
}

Source read_source(Reader& r, std::size_t depth) {
    static constexpr std::array<std::string_view, 5> NAMES{"player", "last_refreshed", "seen",
                                                           "older", "complete"};
    static constexpr std::array<bool, 5> REQUIRED{true, false, false, false, true};
    Source s;
    static const Layout<5> WRITTEN = layout(NAMES, 1);
    record(r, depth, "source", NAMES, REQUIRED, WRITTEN, [&](std::size_t i) {
        switch (i) {
            case 0:
                s.player = read_player(r, depth + 1);
                break;
            case 1:
                s.last_refreshed = integer<std::int64_t>(r, "last_refreshed");
                break;
            case 2:
                s.seen = text(r, "seen");
                break;
            case 3:
                s.older = text(r, "older");
                break;
            default: {
                const char c = r.peek();
                if (c == 't')
                    s.complete = r.literal("true");
                else if (c == 'f')
                    s.complete = !r.literal("false");
                else
                    fault("\"complete\" is not true or false");
                break;
            }
        }
    });
    return s;
}

// `element` reads each record into its place at the list's end. `least` is the fewest bytes a
// record takes as this program writes it, so the list is sized once for such a file.
template <typename T, typename F>
Result<std::vector<T>, std::string> read_list(std::string_view bytes,
                                              std::size_t least,
                                              F&& element) {
    std::vector<T> out;
    try {
        Reader r(bytes);
        if (r.peek() != '[')
            fault("not a list");
        out.reserve(bytes.size() / least + 1);
        r.each_element(0, [&](std::size_t) { element(r, 1, out.emplace_back()); });
        r.finish();
    } catch (const Fault& f) {
        return fail(f.text);
    }
    return out;
}

}  // namespace

std::string komi_text(float komi) {
    char buf[32];
    return std::string(buf, Writer::komi_into(buf, komi));
}

Result<std::vector<GameSummary>, std::string> read_games(std::string_view bytes) {
    return read_list<GameSummary>(bytes, 250, read_game);
}

Result<std::vector<Source>, std::string> read_sources(std::string_view bytes) {
    return read_list<Source>(
        bytes, 200, [](Reader& r, std::size_t depth, Source& s) { s = read_source(r, depth); });
}

std::string write_games(const std::vector<GameSummary>& games) {
    return write_list(games, [](Writer& w, const GameSummary& g) { w.game(1, g); });
}

std::string write_sources(const std::vector<Source>& sources) {
    return write_list(sources, [](Writer& w, const Source& s) { w.source(1, s); });
}

}  // namespace moriv::servers::json

namespace moriv::servers::cache {

void drop_sources_of(std::vector<Source>& sources, Server server, std::string_view id) {
    std::erase_if(sources,
                  [&](const Source& s) { return s.player.server == server && s.player.id == id; });
}

}  // namespace moriv::servers::cache
