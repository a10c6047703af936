/*
 * Turns an address typed or pasted by a user into a game link: where to fetch the record, the
 * site's name and a file name. parse trims and checks the text, then picks a site by its host or
 * by a configured origin. The site's form rewrites a page address into a download address on the
 * same origin that was typed; when no form fits, the address itself is taken as the download.
 * with_overrides replaces single origins from a text, and parse compares against the result.
 */
#include "moriv/servers/game_link.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include <unicode/uchar.h>

namespace moriv::servers {

// The values are matched to the fields by position alone. They are all strings, so a swapped pair
// would still compile and send requests to the wrong site.
Origins Origins::standard() {
    return Origins{
        "https://" + std::string(ZORV_HOST),
        "https://newframe.foxwq.com",
        "https://h5.foxwq.com",
        "https://happyapp.huanle.qq.com",
        "https://h5.txwq.qq.com",
        "https://www.gokgs.com",
        "https://files.gokgs.com",
        "https://api.yikeweiqi.com",
        "https://www." + std::string(DGS_HOST),
        "https://" + std::string(GITHUB_HOST),
        "https://" + std::string(GIST_HOST),
    };
}

// Reads name=origin members separated by semicolons or white space. Empty text returns `base`
// unchanged, and a name given twice keeps its last value. `base` is a copy, so an error in a later
// member leaves the caller's origins untouched.
Result<Origins, std::string> Origins::with_overrides(Origins base, std::string_view text) {
    // Maps each accepted name to the field it sets; an origin without a row here cannot be
    // overridden.
    const std::pair<std::string_view, std::string Origins::*> fields[] = {
        {"zorv", &Origins::zorv},
        {"fox_users", &Origins::fox_users},
        {"fox_games", &Origins::fox_games},
        {"tencent_games", &Origins::tencent_games},
        {"tencent_records", &Origins::tencent_records},
        {"kgs_web", &Origins::kgs_web},
        {"kgs_files", &Origins::kgs_files},
        {"yike", &Origins::yike},
        {"dgs", &Origins::dgs},
        {"github", &Origins::github},
        {"gist", &Origins::gist},
    };
    const auto is_gap = [](char c) {
        return c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_gap(text[i])) {
            ++i;
            continue;
        }
        // text[i] is no gap here, so the member has at least one character and the outer loop
        // moves on.
        std::size_t end = i;
        while (end < text.size() && !is_gap(text[end]))
            ++end;
        const std::string_view member = text.substr(i, end - i);
        i = end;
        const auto eq = member.find('=');
        if (eq == std::string_view::npos)
            return fail("\"" + std::string(member) + "\" is not name=origin");
        const std::string_view name = member.substr(0, eq);
        const std::string_view value = member.substr(eq + 1);
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& f) { return f.first == name; });
        if (field == std::end(fields))
            return fail("\"" + std::string(name) + "\" names no server origin");
        auto u = url::parse(value);
        if (!u)
            return fail("the origin of " + std::string(name) + ": " + u.error());
        // Anything beyond scheme, host and port is refused, so that url::origin below does not
        // drop part of the value without a word.
        if (!url::is_web(*u) || !u->username.empty() || !u->password.empty() || u->path != "/" ||
            u->query || u->fragment)
            return fail("the origin of " + std::string(name) +
                        " is not an http or https address with only a host and a port");
        // Stored in the form url::origin gives, because parse compares it as a plain string with
        // the origin of the typed address.
        base.*(field->second) = url::origin(*u);
    }
    return base;
}

namespace link {
namespace {

// The code point that starts at `i` and its length, or -1 for a byte that starts none.
std::pair<std::int32_t, std::size_t> code_point(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Continuation bytes (0x80 to 0xBF) and the lead bytes 0xC0 and 0xC1, which could only begin
    // overlong forms, get length 0 and are refused.
    const std::size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (len == 0 || i + len > s.size())
        return {-1, 1};
    // The mask keeps the payload bits of the lead byte. For E3 80 80 the length is 3 and the mask
    // 0x0F, so cp goes from 3 to 0xC0 to 0x3000, the ideographic space.
    std::int32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80)
            return {-1, 1};
        cp = (cp << 6) | (t & 0x3F);
    }
    return {cp, len};
}

// The -1 of a malformed byte is not white space, so trimming stops there and the byte stays in the
// text.
bool white(std::int32_t cp) {
    return cp >= 0 && u_isUWhiteSpace(cp) != 0;
}

// Unicode white space (ICU's White_Space property) dropped from both ends.
std::string_view trim(std::string_view s) {
    while (!s.empty()) {
        const auto [cp, len] = code_point(s, 0);
        if (!white(cp))
            break;
        s.remove_prefix(len);
    }
    while (!s.empty()) {
        // Step back over continuation bytes to the start of the last code point.
        std::size_t start = s.size() - 1;
        // Goes back at most four bytes, the longest UTF-8 sequence, so a long run of stray
        // continuation bytes is not scanned whole.
        while (start > 0 && s.size() - start < 4 &&
               (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        const auto [cp, len] = code_point(s, start);
        // The code point must end exactly where the text ends. For "A" followed by a stray 0x80,
        // `start` lands on "A" with length 1, one byte short, and nothing is removed.
        if (start + len != s.size() || !white(cp))
            break;
        s.remove_suffix(len);
    }
    return s;
}

// Accepted ids go unescaped into addresses and file names, so only ASCII digits pass, and an empty
// text does not.
bool digits(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The dot before `base` is required: for the base "b.c", "a.b.c" matches but "ab.c" does not. The
// size test comes first and keeps the index from going below zero.
bool is_or_under(std::string_view host, std::string_view base) {
    return host == base || (host.size() > base.size() && host.ends_with(base) &&
                            host[host.size() - base.size() - 1] == '.');
}

// Takes game/123 and game/view/123, and the same with review or demo, which share the reviews
// address. A bare game/view has "view" for its id and fails the digit test. The first example
// gives /api/v1/games/123/sgf and the name zorv-123.sgf.
std::optional<GameLink> zorv_form(const std::string& origin,
                                  const std::vector<std::string_view>& seg) {
    if (seg.size() < 2)
        return std::nullopt;
    const bool game = seg[0] == "game";
    if (!game && seg[0] != "review" && seg[0] != "demo")
        return std::nullopt;
    const std::string_view id = seg.size() >= 3 && seg[1] == "view" ? seg[2] : seg[1];
    if (!digits(id))
        return std::nullopt;
    const std::string kind = game ? "games" : "reviews";
    return GameLink{origin + "/api/v1/" + kind + "/" + std::string(id) + "/sgf",
                    std::string(ZORV_NAME),
                    (game ? "zorv-" : "zorv-review-") + std::string(id) + ".sgf"};
}

std::optional<GameLink> dgs_form(const std::string& origin,
                                 const std::vector<std::string_view>& seg,
                                 const std::optional<std::string>& query) {
    if (seg.size() != 1 || (seg[0] != "sgf.php" && seg[0] != "game.php") || !query)
        return std::nullopt;
    for (const auto& [key, value] : url::form_pairs(*query)) {
        if (key != "gid")
            continue;
        // The first gid decides: if it is not a number, later ones are not tried.
        if (!digits(value))
            return std::nullopt;
        return dgs_link(origin, value);
    }
    return std::nullopt;
}

std::optional<GameLink> github_form(const std::string& origin,
                                    const url::Url& address,
                                    const std::vector<std::string_view>& seg) {
    if (seg.size() < 3 || seg[2] != "blob")
        return std::nullopt;
    // Puts "raw" where "blob" stood: o/r/blob/main/a.sgf becomes o/r/raw/main/a.sgf. Only path
    // segments are used, so a query or a fragment is left out.
    std::string out = origin + "/" + std::string(seg[0]) + "/" + std::string(seg[1]) + "/raw/";
    for (std::size_t i = 3; i < seg.size(); ++i) {
        if (i > 3)
            out += '/';
        out += seg[i];
    }
    return GameLink{std::move(out), "GitHub", last_segment(address)};
}

}  // namespace

Result<GameLink, Error> parse(std::string_view text) {
    return parse(text, Origins::standard());
}

Result<GameLink, Error> parse(std::string_view text, const Origins& origins) {
    const std::string_view trimmed = trim(text);
    std::string full(trimmed);
    const bool bare = trimmed.find("://") == std::string_view::npos;
    // A text without a scheme is read as https, so a host and path pasted without one still work.
    if (bare)
        full = "https://" + full;
    auto parsed = url::parse(full);
    if (!parsed)
        return fail(malformed(std::move(parsed).error()));
    const url::Url& address = *parsed;
    if (!url::is_web(address))
        return fail(malformed("not a web address: " + address.scheme));
    if (address.host.empty())
        return fail(malformed("url has no host"));
    if (!address.username.empty() || !address.password.empty())
        return fail(malformed("url names a user or a password"));
    // A word typed alone ("hello") is no address: a text given without its scheme must name
    // a host with a dot in it, this machine, or an IPv6 address.
    if (bare && address.host.find('.') == std::string::npos && address.host != "localhost" &&
        address.host.front() != '[')
        return fail(malformed("not a web address: no scheme and no domain"));

    const std::string origin = url::origin(address);
    const std::vector<std::string_view> seg = url::segments(address);
    const std::string& host = address.host;
    // Kept in a variable because the fallback at the end needs it too, to name the site. A
    // configured origin must match in full, while the host test also takes subdomains.
    const bool zorv = is_or_under(host, ZORV_HOST) || origin == origins.zorv;
    std::optional<GameLink> recognised;
    // The first site that matches is the only one tried; if its form returns nothing, control goes
    // on to the plain link below.
    if (zorv)
        recognised = zorv_form(origin, seg);
    else if (is_or_under(host, DGS_HOST) || origin == origins.dgs)
        recognised = dgs_form(origin, seg, address.query);
    else if (host == GITHUB_HOST || host == "www." + std::string(GITHUB_HOST) ||
             origin == origins.github)
        recognised = github_form(origin, address, seg);
    else if ((host == GIST_HOST || origin == origins.gist) && seg.size() == 2)
        recognised = GameLink{
            origin + "/" + std::string(seg[0]) + "/" + std::string(seg[1]) + "/raw", "GitHub", ""};
    if (recognised)
        return std::move(*recognised);
    // An address that no form recognised is taken to be the record itself. The file name is empty
    // when the path has no segments.
    return GameLink{url::href(address), zorv ? std::string(ZORV_NAME) : host,
                    last_segment(address)};
}

// `gid` is inserted without escaping; dgs_form passes only digits.
GameLink dgs_link(std::string_view origin, std::string_view gid) {
    return GameLink{std::string(origin) + "/sgf.php?gid=" + std::string(gid), "Dragon Go Server",
                    "dgs-" + std::string(gid) + ".sgf"};
}

// The segments are views, so the last one is copied into a string of its own.
std::string last_segment(const url::Url& address) {
    const auto seg = url::segments(address);
    return seg.empty() ? std::string() : std::string(seg.back());
}

std::string without_user_info(std::string_view address) {
    // The authority runs from after "//" (or from the start, for a text without a scheme) to
    // the first "/", "\\", "?" or "#"; its last "@" ends any user information.
    const std::size_t sep = address.find("//");
    const std::size_t start = sep == std::string_view::npos ? 0 : sep + 2;
    const std::size_t end = address.find_first_of("/\\?#", start);
    const std::string_view authority =
        address.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // The last "@" is used because a password may hold one too: "u:p@q@h/x" becomes "h/x". An "@"
    // after the first slash lies outside the authority, so "h/a@b" stays whole.
    const std::size_t at = authority.rfind('@');
    if (at == std::string_view::npos)
        return std::string(address);
    return std::string(address.substr(0, start)) + std::string(address.substr(start + at + 1));
}

}  // namespace link
}  // namespace moriv::servers
