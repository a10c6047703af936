/*
 * Address text becomes a Url whose host, path, query and credentials are already normalized and
 * percent-encoded, so href and origin only join parts. parse splits off the scheme and the
 * authority, then takes the fragment, query and path from what is left. A host name is
 * percent-decoded, mapped by ICU and checked for forbidden characters before it is tried as IPv4;
 * bracketed text goes to ipv6. Redirect and site checks rely on those normalized hosts. Only http
 * and https are treated this way: another scheme keeps its remaining text in path.
 */
#include "moriv/servers/url.h"

#include <array>
#include <charconv>
#include <memory>

#include <unicode/uidna.h>

#include "moriv/base/text.h"

#include "utf8.h"

namespace moriv::servers::url {
namespace {

constexpr char HEX[] = "0123456789ABCDEF";

bool alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

bool hex_digit(char c) {
    return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked hex_digit first; any other character falls through to the last line
// and gives a meaningless number.
int hex_value(char c) {
    if (digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ---- percent-encode sets ----

enum class Set : std::uint8_t { Fragment, Query, SpecialQuery, Path, Userinfo };

bool in_set(unsigned char b, Set set) {
    if (b < 0x20 || b > 0x7E)
        return true;  // the C0 control set, which every other set contains
    const char c = static_cast<char>(b);
    switch (set) {
        case Set::Fragment:
            return c == ' ' || c == '"' || c == '<' || c == '>' || c == '`';
        case Set::Query:
            return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>';
        case Set::SpecialQuery:
            return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '\'';
        case Set::Path:
            return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' ||
                   c == '`' || c == '{' || c == '}';
        case Set::Userinfo:
            return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' ||
                   c == '`' || c == '{' || c == '}' || c == '/' || c == ':' || c == ';' ||
                   c == '=' || c == '@' || c == '[' || c == '\\' || c == ']' || c == '^' ||
                   c == '|';
    }
    return true;
}

void encode_into(std::string& out, std::string_view text, Set set) {
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (!in_set(b, set)) {
            out += c;
            continue;
        }
        // The high half of the byte is written first, so 0xC3 becomes "%C3". "%" itself is in none
        // of the sets, which leaves existing escapes alone: "%20" stays "%20" and is not encoded
        // twice.
        out += '%';
        out += HEX[b >> 4];
        out += HEX[b & 0x0F];
    }
}

std::string encoded(std::string_view text, Set set) {
    std::string out;
    encode_into(out, text, set);
    return out;
}

std::optional<std::uint16_t> default_port(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "https" || scheme == "wss")
        return 443;
    if (scheme == "ftp")
        return 21;
    return std::nullopt;
}

// ---- hosts ----

// Each part: "0x" hexadecimal, a leading "0" octal, else decimal; none when it is not a
// number.
std::optional<std::uint64_t> ipv4_number(std::string_view part) {
    if (part.empty())
        return std::nullopt;
    int base = 10;
    if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        part.remove_prefix(2);
        base = 16;
    } else if (part.size() >= 2 && part[0] == '0') {
        part.remove_prefix(1);
        base = 8;
    }
    // Nothing after the prefix counts as zero, so "0x" is 0. "010" is octal 8, while "08" gives
    // none because 8 is no octal digit.
    if (part.empty())
        return 0;
    std::uint64_t value = 0;
    for (char c : part) {
        int d = -1;
        if (base == 16 && hex_digit(c))
            d = hex_value(c);
        else if (base == 10 && digit(c))
            d = c - '0';
        else if (base == 8 && c >= '0' && c <= '7')
            d = c - '0';
        if (d < 0)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // The value is held at 2^32 however many digits follow, and one more step from there still
        // fits 64 bits. ipv4 rejects it later, because its largest limit is exactly 2^32.
        if (value > 0xFFFFFFFFull)
            value = 0x100000000ull;  // already too large; stop it from wrapping
    }
    return value;
}

// The result has at least one part, even for empty text, so callers may use back() without a
// check. Neighbouring separators give empty parts, and the views point into `s`.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        out.push_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return out;
        start = at + 1;
    }
}

bool ends_in_a_number(std::string_view host) {
    std::vector<std::string_view> parts = split(host, '.');
    if (parts.back().empty()) {
        if (parts.size() == 1)
            return false;
        parts.pop_back();
    }
    const std::string_view last = parts.back();
    if (!last.empty() && last.find_first_not_of("0123456789") == std::string_view::npos)
        return true;
    return ipv4_number(last).has_value();
}

Result<std::string, std::string> ipv4(std::string_view host) {
    std::vector<std::string_view> parts = split(host, '.');
    if (parts.back().empty() && parts.size() > 1)
        parts.pop_back();
    if (parts.size() > 4)
        return fail(std::string("invalid IPv4 address"));
    std::vector<std::uint64_t> numbers;
    for (std::string_view p : parts) {
        const auto n = ipv4_number(p);
        if (!n)
            return fail(std::string("invalid IPv4 address"));
        numbers.push_back(*n);
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        if (numbers[i] > 255)
            return fail(std::string("invalid IPv4 address"));
    }
    const std::uint64_t limit = 1ull << (8 * (5 - numbers.size()));
    if (numbers.back() >= limit)
        return fail(std::string("invalid IPv4 address"));
    std::uint64_t address = numbers.back();
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
        address += numbers[i] << (8 * (3 - i));
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += std::to_string((address >> shift) & 0xFF);
        if (shift > 0)
            out += '.';
    }
    return out;
}

Result<std::string, std::string> ipv6(std::string_view in) {
    const std::string bad = "invalid IPv6 address";
    std::array<std::uint16_t, 8> pieces{};
    std::size_t index = 0;
    std::optional<std::size_t> compress;
    std::size_t p = 0;
    auto at = [&](std::size_t k) {
        return k < in.size() ? in[k] : '\0';
    };
    // A leading colon is valid only as part of "::". Piece 0 then stays zero and compress is 1,
    // the index where the next piece is stored.
    if (at(p) == ':') {
        if (at(p + 1) != ':')
            return fail(bad);
        p += 2;
        compress = ++index;
    }
    while (p < in.size()) {
        if (index == 8)
            return fail(bad);
        if (at(p) == ':') {
            if (compress)
                return fail(bad);
            ++p;
            compress = ++index;
            continue;
        }
        std::uint32_t value = 0;
        std::size_t length = 0;
        while (length < 4 && hex_digit(at(p))) {
            value = value * 16 + static_cast<std::uint32_t>(hex_value(at(p)));
            ++p;
            ++length;
        }
        if (at(p) == '.') {
            // An IPv4 address in the last two pieces.
            if (length == 0 || index > 6)
                return fail(bad);
            p -= length;
            int seen = 0;
            while (p < in.size()) {
                std::optional<std::uint32_t> part;
                if (seen > 0) {
                    if (at(p) != '.' || seen >= 4)
                        return fail(bad);
                    ++p;
                }
                if (!digit(at(p)))
                    return fail(bad);
                while (digit(at(p))) {
                    const auto n = static_cast<std::uint32_t>(at(p) - '0');
                    // An unset part is kept apart from a part equal to 0, so that "0" is accepted
                    // but a leading zero as in "01" is refused.
                    if (!part)
                        part = n;
                    else if (*part == 0)
                        return fail(bad);
                    else
                        part = *part * 10 + n;
                    if (*part > 255)
                        return fail(bad);
                    ++p;
                }
                pieces[index] = static_cast<std::uint16_t>(pieces[index] * 0x100 + *part);
                ++seen;
                if (seen == 2 || seen == 4)
                    ++index;
            }
            if (seen != 4)
                return fail(bad);
            break;
        }
        if (at(p) == ':') {
            ++p;
            if (p >= in.size())
                return fail(bad);
        } else if (p < in.size()) {
            return fail(bad);
        }
        pieces[index++] = static_cast<std::uint16_t>(value);
    }
    if (compress) {
        // Pieces read after "::" were stored right behind it and now move to the end, last one
        // first. For "1::2", compress is 2 and the 2 sits at index 2; one swap puts it at index 7
        // and leaves zeros between.
        std::size_t swaps = index - *compress;
        index = 7;
        while (index != 0 && swaps > 0) {
            std::swap(pieces[index], pieces[*compress + swaps - 1]);
            --index;
            --swaps;
        }
    } else if (index != 8) {
        return fail(bad);
    }
    // The longest run of two or more zero pieces is written "::" (the first such run on ties).
    std::size_t best = 8;
    std::size_t best_len = 1;
    for (std::size_t i = 0; i < 8;) {
        std::size_t j = i;
        while (j < 8 && pieces[j] == 0)
            ++j;
        if (j - i > best_len) {
            best = i;
            best_len = j - i;
        }
        i = j == i ? i + 1 : j;
    }
    std::string out = "[";
    bool ignore0 = false;
    for (std::size_t i = 0; i < 8; ++i) {
        if (ignore0 && pieces[i] == 0)
            continue;
        ignore0 = false;
        if (i == best) {
            // A piece before the run has already written its own colon, so one more completes
            // "::". At the start there is none, and both are written.
            out += i == 0 ? "::" : ":";
            ignore0 = true;
            continue;
        }
        std::array<char, 4> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), pieces[i], 16);
        out.append(buf.data(), r.ptr);
        if (i != 7)
            out += ':';
    }
    out += ']';
    return out;
}

// Owns the ICU object and closes it once, which is why copying is disabled. If opening fails the
// pointer stays null, and domain_to_ascii must test for that.
struct Idna {
    UIDNA* uts46 = nullptr;

    Idna() {
        UErrorCode status = U_ZERO_ERROR;
        uts46 =
            uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE,
                            &status);
        if (U_FAILURE(status))
            uts46 = nullptr;
    }

    ~Idna() {
        if (uts46 != nullptr)
            uidna_close(uts46);
    }

    Idna(const Idna&) = delete;
    Idna& operator=(const Idna&) = delete;
};

Result<std::string, std::string> domain_to_ascii(std::string_view domain) {
    // UTS #46 objects are immutable and may be shared between threads.
    static const Idna IDNA;
    const std::string bad = "invalid international domain name";
    if (IDNA.uts46 == nullptr || domain.size() > 0x7FFFFFFF)
        return fail(bad);
    // The size is a first guess. If it is too small, ICU reports the length it needs and the
    // second attempt runs with that size; a further overflow ends in failure.
    std::string out(domain.size() * 4 + 64, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        UIDNAInfo info = UIDNA_INFO_INITIALIZER;
        const std::int32_t n = uidna_nameToASCII_UTF8(
            IDNA.uts46, domain.data(), static_cast<std::int32_t>(domain.size()), out.data(),
            static_cast<std::int32_t>(out.size()), &info, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(n) + 1, '\0');
            continue;
        }
        if (U_FAILURE(status))
            return fail(bad);
        // The standard asks for neither hyphen nor DNS length checks.
        const std::uint32_t ignored = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                      UIDNA_ERROR_DOMAIN_NAME_TOO_LONG |
                                      UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN |
                                      UIDNA_ERROR_HYPHEN_3_4;
        if ((info.errors & ~ignored) != 0)
            return fail(bad);
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
    return fail(bad);
}

bool forbidden_domain(unsigned char b) {
    if (b <= 0x20 || b == 0x7F)
        return true;
    switch (static_cast<char>(b)) {
        case '#':
        case '%':
        case '/':
        case ':':
        case '<':
        case '>':
        case '?':
        case '@':
        case '[':
        case '\\':
        case ']':
        case '^':
        case '|':
            return true;
        default:
            return false;
    }
}

Result<std::string, std::string> parse_host(std::string_view in) {
    if (!in.empty() && in.front() == '[') {
        // For "[" alone the front and back are the same character, so this test fails it. The
        // substr below therefore has at least two characters to strip.
        if (in.back() != ']')
            return fail(std::string("invalid IPv6 address"));
        return ipv6(in.substr(1, in.size() - 2));
    }
    if (in.empty())
        return fail(std::string("empty host"));
    // Escapes are decoded before the name is mapped, so "%65xample.com" becomes "example.com". The
    // forbidden characters are looked for afterwards, which also catches a delimiter that was
    // written as an escape, such as "%2F".
    const std::string decoded = detail::valid_utf8(percent_decode(in));
    auto ascii = domain_to_ascii(decoded);
    if (!ascii)
        return ascii;
    if (ascii->empty())
        return fail(std::string("empty host"));
    for (char c : *ascii) {
        if (forbidden_domain(static_cast<unsigned char>(c)))
            return fail(std::string("invalid domain character"));
    }
    if (ends_in_a_number(*ascii))
        return ipv4(*ascii);
    return ascii;
}

// ---- paths ----

bool single_dot(std::string_view s) {
    return s == "." || s == "%2e" || s == "%2E";
}

bool double_dot(std::string_view s) {
    std::string low;
    for (char c : s)
        low += lower(c);
    return low == ".." || low == ".%2e" || low == "%2e." || low == "%2e%2e";
}

// A ".." segment removes the one before it and stops quietly at the root, so "/a/b/../c" becomes
// "/a/c". A dot segment at the very end leaves an empty segment to keep the trailing slash:
// "/a/b/.." becomes "/a/". Backslashes come out as "/".
std::string parse_path(std::string_view in) {
    std::vector<std::string> segs;
    std::size_t start = 0;
    // The path begins with "/" or "\\" (both separate segments in web addresses).
    if (!in.empty())
        start = 1;
    for (;;) {
        const std::size_t end = in.find_first_of("/\\", start);
        const std::string_view raw =
            in.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool last = end == std::string_view::npos;
        if (double_dot(raw)) {
            if (!segs.empty())
                segs.pop_back();
            if (last)
                segs.emplace_back();
        } else if (single_dot(raw)) {
            if (last)
                segs.emplace_back();
        } else {
            segs.push_back(encoded(raw, Set::Path));
        }
        if (last)
            break;
        start = end + 1;
    }
    std::string out;
    for (const auto& s : segs) {
        out += '/';
        out += s;
    }
    return out.empty() ? "/" : out;
}

}  // namespace

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be present and hexadecimal, otherwise the "%" is kept as text and
        // "100%" comes back unchanged. The result can hold any bytes, so parse_host and form_pairs
        // pass it through valid_utf8.
        if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) &&
            hex_digit(text[i + 2])) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Result<Url, std::string> parse(std::string_view raw) {
    // Leading and trailing C0 controls and spaces go, and tabs and line breaks anywhere.
    while (!raw.empty() && static_cast<unsigned char>(raw.front()) <= 0x20)
        raw.remove_prefix(1);
    while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= 0x20)
        raw.remove_suffix(1);
    std::string cleaned;
    for (char c : raw) {
        if (c != '\t' && c != '\n' && c != '\r')
            cleaned += c;
    }
    const std::string input = detail::valid_utf8(cleaned);
    const std::string relative = "relative URL without a base";

    std::size_t colon = std::string::npos;
    // A scheme is a letter followed by letters, digits, "+", "-" or ".". Any other character
    // before the first colon ends the search, so "/a:b" is refused as relative.
    if (!input.empty() && alpha(input[0])) {
        for (std::size_t i = 1; i < input.size(); ++i) {
            const char c = input[i];
            if (c == ':') {
                colon = i;
                break;
            }
            if (!alpha(c) && !digit(c) && c != '+' && c != '-' && c != '.')
                break;
        }
    }
    if (colon == std::string::npos)
        return fail(relative);
    Url u;
    for (char c : std::string_view(input).substr(0, colon))
        u.scheme += lower(c);
    std::string_view rest = std::string_view(input).substr(colon + 1);
    // Other schemes are not taken apart: path holds the text after the colon as it stands, host
    // stays empty, and href puts the two back together.
    if (u.scheme != "http" && u.scheme != "https") {
        u.path = std::string(rest);
        return u;
    }
    // Special addresses skip any slashes and backslashes before the authority.
    while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\'))
        rest.remove_prefix(1);
    const std::size_t authority_end = rest.find_first_of("/\\?#");
    std::string_view authority = rest.substr(0, authority_end);
    std::string_view tail =
        authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);

    // The last "@" separates the credentials, and earlier ones are encoded as part of them:
    // "u@v@h" gives user name "u%40v" and host "h".
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view userinfo = authority.substr(0, at);
        const std::size_t sep = userinfo.find(':');
        u.username = encoded(userinfo.substr(0, sep), Set::Userinfo);
        if (sep != std::string_view::npos)
            u.password = encoded(userinfo.substr(sep + 1), Set::Userinfo);
        authority.remove_prefix(at + 1);
        if (authority.empty())
            return fail(std::string("invalid credentials"));
    }
    // The port follows the last ":" outside brackets.
    std::string_view host_text = authority;
    std::optional<std::string_view> port_text;
    bool in_brackets = false;
    for (std::size_t i = 0; i < authority.size(); ++i) {
        const char c = authority[i];
        if (c == '[')
            in_brackets = true;
        else if (c == ']')
            in_brackets = false;
        else if (c == ':' && !in_brackets) {
            // The loop stops at the first colon outside brackets, so "a:1:2" leaves "1:2" as port
            // text, which the digit check below refuses.
            host_text = authority.substr(0, i);
            port_text = authority.substr(i + 1);
            break;
        }
    }
    if (host_text.empty())
        return fail(std::string("empty host"));
    auto host = parse_host(host_text);
    if (!host)
        return fail(std::move(host).error());
    u.host = std::move(*host);
    if (port_text && !port_text->empty()) {
        std::uint32_t port = 0;
        for (char c : *port_text) {
            if (!digit(c))
                return fail(std::string("invalid port number"));
            port = port * 10 + static_cast<std::uint32_t>(c - '0');
            // Testing after each digit keeps a long run of digits from overflowing. Port 80 for
            // http and 443 for https are left unset, so addresses with and without them have the
            // same origin.
            if (port > 65535)
                return fail(std::string("invalid port number"));
        }
        if (port != default_port(u.scheme))
            u.port = static_cast<std::uint16_t>(port);
    }

    // The fragment goes first because a "?" behind "#" belongs to it: "/p#a?b" has fragment "a?b"
    // and no query.
    const std::size_t hash = tail.find('#');
    if (hash != std::string_view::npos) {
        u.fragment = encoded(tail.substr(hash + 1), Set::Fragment);
        tail = tail.substr(0, hash);
    }
    const std::size_t question = tail.find('?');
    if (question != std::string_view::npos) {
        u.query = encoded(tail.substr(question + 1), Set::SpecialQuery);
        tail = tail.substr(0, question);
    }
    u.path = parse_path(tail);
    return u;
}

bool is_web(const Url& u) {
    return u.scheme == "http" || u.scheme == "https";
}

bool is_this_machine(const Url& u) {
    return u.host == "localhost" || u.host == "127.0.0.1" || u.host == "[::1]";
}

// Returns the normalized target, without its fragment, or none when it may not be followed. `to`
// must be an absolute web address without credentials, since parse refuses relative ones. Plain
// http is accepted only for this machine, and not even there when `from` was https.
std::optional<std::string> secure_redirect(std::string_view from, std::string_view to) {
    auto next = parse(to);
    if (!next || !is_web(*next) || next->host.empty() || !next->username.empty() ||
        !next->password.empty())
        return std::nullopt;
    if (next->scheme != "https" && !is_this_machine(*next))
        return std::nullopt;
    if (text::starts_with_ci(from, "https:") && next->scheme != "https")
        return std::nullopt;
    next->fragment.reset();
    return href(*next);
}

namespace {

// The last two dot-separated labels of a name; a numeric host (IPv4, IPv6) whole.
std::string_view site_of(std::string_view host) {
    if (host.empty() || host.front() == '[')
        return host;
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    if (numeric)
        return host;
    // A dot at index 0 returns the host whole, because last - 1 would wrap around in the next
    // search. "a.b.example.com" is cut to "example.com".
    const auto last = host.rfind('.');
    if (last == std::string_view::npos || last == 0)
        return host;
    const auto before = host.rfind('.', last - 1);
    return before == std::string_view::npos ? host : host.substr(before + 1);
}

}  // namespace

// Scheme and port are not compared, so http and https addresses of one site match. Empty hosts
// never do.
bool same_site(const Url& a, const Url& b) {
    return is_web(a) && is_web(b) && !a.host.empty() && site_of(a.host) == site_of(b.host);
}

// parse has already dropped default ports, so a port appears here only when it differs from the
// scheme's own.
std::string origin(const Url& u) {
    if (!is_web(u))
        return "null";
    std::string out = u.scheme + "://" + u.host;
    if (u.port)
        out += ":" + std::to_string(*u.port);
    return out;
}

std::string href(const Url& u) {
    if (!is_web(u))
        return u.scheme + ":" + u.path;
    std::string out = u.scheme + "://";
    if (!u.username.empty() || !u.password.empty()) {
        out += u.username;
        if (!u.password.empty())
            out += ":" + u.password;
        out += '@';
    }
    out += u.host;
    if (u.port)
        out += ":" + std::to_string(*u.port);
    out += u.path;
    if (u.query)
        out += "?" + *u.query;
    if (u.fragment)
        out += "#" + *u.fragment;
    return out;
}

// The views point into u.path, so `u` must outlive them and its path must not change. The path "/"
// gives one empty segment.
std::vector<std::string_view> segments(const Url& u) {
    std::string_view path = u.path;
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return split(path, '/');
}

// Pairs keep their order and repeated names stay separate; a name without "=" gets an empty value.
// Plus signs become spaces before percent-decoding, so an escaped plus survives: "1+2%2B3" becomes
// "1 2+3".
std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::string_view pair : split(query, '&')) {
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        auto decode = [](std::string_view s) {
            std::string plus(s);
            for (char& c : plus) {
                if (c == '+')
                    c = ' ';
            }
            return detail::valid_utf8(percent_decode(plus));
        };
        out.emplace_back(decode(pair.substr(0, eq)), eq == std::string_view::npos
                                                         ? std::string()
                                                         : decode(pair.substr(eq + 1)));
    }
    return out;
}

}  // namespace moriv::servers::url
