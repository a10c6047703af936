/*
 * Checks a web address given as text and splits it into the address to request, the site name and
 * the file name. parse goes from scheme to authority, host and port, and refuses at the first part
 * that does not fit; plain http is accepted for loopback hosts only. An address with user
 * information is refused by parse, while without_user_info strips it from a text without checking
 * the rest.
 */
#include "moriv/servers/link.h"

namespace moriv::servers::link {
// Being inline, it lets callers write link::parse without naming landed.
inline namespace landed {
namespace {

bool ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool scheme_shaped(std::string_view scheme) {
    if (scheme.empty() || !ascii_letter(scheme.front()))
        return false;
    for (char c : scheme) {
        if (!ascii_letter(c) && !ascii_digit(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// A host name of ASCII letters, digits, hyphens and dots, no label empty (a final dot aside).
bool host_name(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    // Starting as if after a dot makes one test cover empty labels; a single final dot still
    // passes.
    char before = '.';
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = host[i];
        if (c == '.' && before == '.')
            return false;
        if (!ascii_letter(c) && !ascii_digit(c) && c != '-' && c != '.')
            return false;
        before = c;
    }
    return true;
}

// "[" hex digits, colons and dots "]".
bool ip_literal(std::string_view host) {
    // Only the characters are checked, not the structure of the address; "[::]" is the shortest
    // that passes.
    if (host.size() < 4 || host.front() != '[' || host.back() != ']')
        return false;
    for (char c : host.substr(1, host.size() - 2)) {
        const bool hex = ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex && c != ':' && c != '.')
            return false;
    }
    return true;
}

// Empty, or ":" and a port number 1-65535.
bool port_part(std::string_view after_host) {
    if (after_host.empty())
        return true;
    // A colon and at most five digits, so the value stays below 100000 and cannot wrap before the
    // range test. ":0" is refused.
    if (after_host.front() != ':' || after_host.size() < 2 || after_host.size() > 6)
        return false;
    unsigned value = 0;
    for (char c : after_host.substr(1)) {
        if (!ascii_digit(c))
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

// Compares exactly, so the caller must pass the host in lower case and without a port.
bool loopback(std::string_view host_lower) {
    return host_lower == "localhost" || host_lower == "127.0.0.1" || host_lower == "[::1]";
}

// Touches only bytes from 0x80 up, so escapes already in the text are not encoded twice: the bytes
// C3 A9 become "%C3%A9".
std::string percent_encoded(std::string_view tail) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(tail.size());
    for (char c : tail) {
        // A plain char may be negative, which would break both the comparison and the table index.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
            continue;
        }
        out += '%';
        out += HEX[b >> 4];
        out += HEX[b & 0x0F];
    }
    return out;
}

}  // namespace

// "//u:p@host/x" becomes "//host/x". An "@" after the first slash, question mark or hash is left
// alone.
std::string without_user_info(std::string_view address) {
    // The authority runs from after "//" (or from the start, for a text without a scheme) to
    // the first "/", "?" or "#"; its last "@" ends any user information.
    const std::size_t sep = address.find("//");
    const std::size_t start = sep == std::string_view::npos ? 0 : sep + 2;
    const std::size_t end = address.find_first_of("/?#", start);
    const std::string_view authority =
        address.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::size_t at = authority.rfind('@');
    if (at == std::string_view::npos)
        return std::string(address);
    return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

// The order of the checks decides the refusal: a remote http address with a bad port is
// NotAWebAddress, because its port is tested before the loopback rule.
Result<GameLink, Refusal> parse(std::string_view text) {
    // Spaces, control characters and DEL are refused anywhere. Bytes from 0x80 up pass here, but
    // host_name refuses them in the host and percent_encoded escapes them in the tail.
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F)
            return fail(Refusal::NotAWebAddress);
    }
    const std::size_t sep = text.find("://");
    if (sep == std::string_view::npos || !scheme_shaped(text.substr(0, sep)))
        return fail(Refusal::NotAWebAddress);
    const std::string scheme = lower(text.substr(0, sep));
    // Any other well-formed scheme also counts as not secure.
    if (scheme != "https" && scheme != "http")
        return fail(Refusal::NotSecure);

    const std::string_view rest = text.substr(sep + 3);
    const std::size_t authority_end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authority_end);
    const std::string_view tail =
        authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);
    if (authority.find('@') != std::string_view::npos)
        return fail(Refusal::NotAWebAddress);

    std::string_view host;
    std::string_view after_host;
    // Colons inside the brackets belong to the address, so the port is looked for only after "]":
    // "[::1]:80" splits into "[::1]" and ":80".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return fail(Refusal::NotAWebAddress);
        host = authority.substr(0, close + 1);
        after_host = authority.substr(close + 1);
        if (!ip_literal(host))
            return fail(Refusal::NotAWebAddress);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        after_host = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        if (!host_name(host))
            return fail(Refusal::NotAWebAddress);
    }
    if (!port_part(after_host))
        return fail(Refusal::NotAWebAddress);

    std::string site = lower(host);
    if (scheme == "http" && !loopback(site))
        return fail(Refusal::NotSecure);

    // The fragment is cut off and the query stays. "/a/b.sgf?x=1#y" is sent as "/a/b.sgf?x=1", and
    // the file name is "b.sgf"; a slash inside the query does not count.
    const std::string_view sent = tail.substr(0, tail.find('#'));
    const std::string_view path = sent.substr(0, sent.find('?'));
    const std::size_t slash = path.rfind('/');
    GameLink out;
    // The scheme is in lower case by now, but the authority keeps its written case and port; only
    // site_name is lowered and has no port.
    out.record_address = scheme + "://" + std::string(authority) + percent_encoded(sent);
    out.site_name = std::move(site);
    // Empty when there is no path or it ends in a slash; otherwise the name stays as written,
    // without decoding or encoding.
    out.file_name =
        slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
    return out;
}

std::string_view kind_word(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotAWebAddress:
            return "not-a-web-address";
        case Refusal::NotSecure:
            return "not-secure";
    }
    // Reached only by a value outside the enumerators, which still gets a word.
    return "not-a-web-address";
}

}  // namespace landed
}  // namespace moriv::servers::link
