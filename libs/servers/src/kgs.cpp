/*
 * Lists the games of one player from the KGS web archive, month by month. list_archive reads the
 * stored sign-in, fetches a month's page through send_text, signs in when the login page comes
 * back instead, and hands the HTML to parse_archive. That turns table rows into game summaries and
 * picks the next older month, whose text comes back later as the cursor. Pages are read by plain
 * substring search, not by an HTML parser, so a row that does not fit is skipped and the rest
 * still count. One handle carries the cookies through the whole exchange, so its requests must run
 * in order.
 */
#include "moriv/servers/kgs.h"

#include <chrono>
#include <cstdlib>

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/this_coro.hpp>

#include "moriv/servers/lists.h"
#include "moriv/servers/time.h"
#include "moriv/servers/url.h"

#include "transfer.h"
#include "utf8.h"

namespace moriv::servers::kgs {
namespace {

// Name and password share this one entry, joined by a line feed; store_login and stored_login must
// agree on that form.
constexpr std::string_view LOGIN_ACCOUNT = "kgs:login";
// Pages are told apart by these texts, since a login page can arrive with a 2xx status just as an
// archive page does.
constexpr std::string_view LOGIN_TITLE = "<title>KGS Web Login</title>";
constexpr std::string_view ARCHIVE_TITLE = "<title>KGS Game Archives</title>";
constexpr std::string_view NO_GAMES = "no games in the archives";

bool digit(char c) {
    return c >= '0' && c <= '9';
}

bool alnum(char c) {
    return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Empty text fails, and the callers lean on that: an empty name, an empty number or an empty path
// segment is refused without a check of its own.
bool all(std::string_view s, bool (*pred)(char)) {
    if (s.empty())
        return false;
    for (char c : s) {
        if (!pred(c))
            return false;
    }
    return true;
}

// Leading zeros pass, so "007" gives 7. The limit is tested after each digit, which stops a long
// run of digits before the value can wrap.
std::optional<unsigned> small_number(std::string_view s, unsigned limit) {
    if (!all(s, digit))
        return std::nullopt;
    unsigned v = 0;
    for (char c : s) {
        v = v * 10 + static_cast<unsigned>(c - '0');
        if (v > limit)
            return std::nullopt;
    }
    return v;
}

// Folds ASCII letters only; other bytes must match exactly.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lo = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lo(a[i]) != lo(b[i]))
            return false;
    }
    return true;
}

// The words are views into s, so the text behind s must outlive the returned vector.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (i < s.size()) {
        while (i < s.size() && space(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !space(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Expects a code point up to 0x10FFFF that is no surrogate; decode_entities checks this before the
// call. For example 0xE9 takes the two-byte branch and gives C3 A9.
void append_utf8(std::string& out, std::uint32_t cp) {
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

// Unicode white space at both ends, as the cell texts are trimmed (ASCII, no-break and the
// wide spaces KGS pages use).
std::string_view trim(std::string_view s) {
    static constexpr std::string_view WIDE[] = {"\xc2\xa0",     "\xe3\x80\x80", "\xe2\x80\x83",
                                                "\xe2\x80\x82", "\xe2\x80\x89", "\xe2\x80\xaf"};
    // ASCII and wide spaces may alternate at either end, so the passes repeat until one removes
    // nothing.
    for (bool changed = true; changed;) {
        changed = false;
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) {
            s.remove_prefix(1);
            changed = true;
        }
        while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) {
            s.remove_suffix(1);
            changed = true;
        }
        for (std::string_view w : WIDE) {
            if (s.starts_with(w)) {
                s.remove_prefix(w.size());
                changed = true;
            }
            if (s.ends_with(w)) {
                s.remove_suffix(w.size());
                changed = true;
            }
        }
    }
    return s;
}

// Shortens the words after the plus sign and keeps a numeric margin as written: "W+Res." becomes
// "W+R", "B+12.50" stays "B+12.50". Other text gives no result, and parse_archive still keeps the
// game.
std::optional<std::string> result_of(std::string_view t) {
    if (t == "Jigo" || t == "Draw")
        return std::string("Draw");
    const std::size_t plus = t.find('+');
    if (plus == std::string_view::npos)
        return std::nullopt;
    const std::string_view who = t.substr(0, plus);
    if (who != "W" && who != "B")
        return std::nullopt;
    const std::string_view margin = t.substr(plus + 1);
    std::string m;
    if (margin == "Res.")
        m = "R";
    else if (margin == "Time")
        m = "T";
    else if (margin == "Forf.")
        m = "F";
    else {
        const std::size_t dot = margin.find('.');
        // Without a dot, find returns npos and substr takes the whole margin. With one, digits are
        // needed on both sides, so "B+.5" and "B+5." are refused.
        if (!all(margin.substr(0, dot), digit))
            return std::nullopt;
        if (dot != std::string_view::npos && !all(margin.substr(dot + 1), digit))
            return std::nullopt;
        m = std::string(margin);
    }
    return std::string(who) + "+" + m;
}

// Reads the month from the first h2 heading, for a page asked for without a cursor. Words "Mar"
// and "UTC 2024" in the heading give year 2024 and month 3; if either is absent there is no month.
std::optional<Month> heading_month(std::string_view page) {
    const std::size_t h2 = page.find("<h2>");
    if (h2 == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = page.substr(h2 + 4);
    const std::size_t close = rest.find("</h2>");
    const std::size_t next = rest.find("<h2>");
    // npos is the largest value, so min picks whichever tag exists; an unclosed heading runs to
    // the next one or to the end of the page.
    rest = rest.substr(0, std::min(close, next));
    const std::string text = cell_text(rest);
    static constexpr std::string_view NAMES[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto ws = words(text);
    std::optional<unsigned> month;
    // The first word that is exactly a month name wins; the match is case-sensitive.
    for (std::string_view w : ws) {
        for (unsigned m = 0; m < 12 && !month; ++m) {
            if (w == NAMES[m])
                month = m + 1;
        }
        if (month)
            break;
    }
    std::optional<int> year;
    for (std::size_t i = 0; i < ws.size(); ++i) {
        // Only the first "UTC" is looked at, and the year must be the very next word.
        if (ws[i] == "UTC") {
            if (i + 1 < ws.size())
                if (const auto y = small_number(ws[i + 1], 1000000))
                    year = static_cast<int>(*y);
            break;
        }
    }
    if (!month || !year)
        return std::nullopt;
    return Month{*year, *month};
}

// ---- requests ----

using Clock = std::chrono::steady_clock;

// One exchange of the listing's own handle: paced on its host, never retried, every status
// but 2xx an Http refusal, the body read as UTF-8.
asio::awaitable<Result<std::string, Error>> send_text(
    const std::shared_ptr<const ServerClient>& client,
    const std::shared_ptr<detail::Easy>& easy,
    detail::Request request) {
    // The key is taken before the request is moved into the transfer, which leaves request.url
    // unusable. client and easy are references, so the caller must keep both alive until this
    // coroutine ends.
    auto key = client::host_key(request.url);
    if (!key)
        co_return fail(std::move(key).error());
    const auto executor = co_await asio::this_coro::executor;
    auto transfer =
        std::make_shared<detail::Transfer>(easy, std::move(request), executor, client->quitting);

    // Stops the transfer on each way out: the early returns below, an exception, and the
    // destruction of a suspended coroutine, as can happen when the sign-out loses its race with
    // the clock.
    struct Stop {
        std::shared_ptr<detail::Transfer> t;

        ~Stop() { t->stop(); }
    } stop{transfer};

    // Only the start and the wait for the head run under the pacer; the body is read after it
    // returns. The lambda captures by reference, which holds because this frame stays suspended
    // until the pacer is done.
    auto head = co_await pacer::run(
        client->pacer, *key, false, [&]() -> asio::awaitable<Result<detail::Head, Error>> {
            if (auto started = transfer->start(client->runtime); !started)
                co_return fail(std::move(started).error());
            co_return co_await transfer->head();
        });
    if (!head)
        co_return fail(std::move(head).error());
    // Tested before the body is awaited, so the body of a refused answer is not read.
    if (head->status < 200 || head->status > 299)
        co_return fail(Error(error::Http{head->status}));
    auto body = co_await transfer->body();
    if (!body)
        co_return fail(std::move(body).error());
    co_return detail::valid_utf8(*body);
}

// The password goes over https only; plain http is allowed to this machine alone, where
// nothing travels over a network.
bool may_carry_a_password(std::string_view origin) {
    // An address that does not parse gets no password.
    const auto u = url::parse(origin);
    if (!u)
        return false;
    if (u->scheme == "https")
        return true;
    return u->scheme == "http" &&
           (u->host == "127.0.0.1" || u->host == "localhost" || u->host == "[::1]");
}

}  // namespace

// Two callers need more from this than a tidy name: store_login relies on it to keep the line feed
// out of the name, and list_archive puts the name into a query without percent-encoding.
bool is_name(std::string_view text) {
    return all(text, alnum);
}

// Reads cursors and the year and month of archive links alike. Four year digits, a hyphen and at
// least one month digit make the minimum of 6 characters; "2024-3" and "2024-03" both give March
// 2024. Years outside 2000 to 2100 are refused.
std::optional<Month> parse_month(std::string_view cursor) {
    if (cursor.size() < 6 || cursor[4] != '-')
        return std::nullopt;
    const auto year = small_number(cursor.substr(0, 4), 9999);
    if (!year || !all(cursor.substr(0, 4), digit) || *year < 2000 || *year > 2100)
        return std::nullopt;
    // The month read as an unsigned 32-bit number: leading zeros are fine, a long run of
    // digits is no month.
    const std::string_view m = cursor.substr(5);
    if (!all(m, digit))
        return std::nullopt;
    // With 64 bits, one more digit on top of a value within the 32-bit limit cannot wrap before
    // the test below.
    std::uint64_t month = 0;
    for (char c : m) {
        month = month * 10 + static_cast<unsigned>(c - '0');
        if (month > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (month < 1 || month > 12)
        return std::nullopt;
    return Month{static_cast<int>(*year), static_cast<unsigned>(month)};
}

// The name is checked first because the line feed after it marks where the password begins. The
// password is stored as given.
Result<void, Error> store_login(SecretStore& store,
                                std::string_view name,
                                std::string_view password) {
    if (!is_name(name))
        return fail(malformed("KGS name is not [A-Za-z0-9]+"));
    return store.set(LOGIN_ACCOUNT, std::string(name) + "\n" + std::string(password));
}

// There are three outcomes: an error from the store or a malformed entry, an empty optional when
// nothing is stored, or the login.
Result<std::optional<Login>, Error> stored_login(SecretStore& store) {
    auto value = store.get(LOGIN_ACCOUNT);
    if (!value)
        return fail(std::move(value).error());
    if (!*value)
        return std::optional<Login>();
    const std::string& v = **value;
    const std::size_t lf = v.find('\n');
    if (lf == std::string::npos)
        return fail(malformed("stored KGS login has no separator"));
    // Splitting at the first line feed keeps any later ones in the password: "abc\nx\ny" gives the
    // name "abc" and the password "x\ny".
    return std::optional<Login>(Login{v.substr(0, lf), v.substr(lf + 1)});
}

// Works in one pass from left to right and never reads its own output again, so "&amp;lt;" becomes
// "&lt;" and not "<". What is not a known or valid entity stays as plain text.
std::string decode_entities(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '&') {
            out += t[i++];
            continue;
        }
        const std::string_view rest = t.substr(i);
        // "&nbsp;" becomes an ordinary space here, while the numeric "&#160;" becomes the two-byte
        // no-break space; trim removes either.
        static constexpr std::pair<std::string_view, char> NAMED[] = {
            {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
            {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
        bool done = false;
        for (const auto& [name, c] : NAMED) {
            if (rest.starts_with(name)) {
                out += c;
                i += name.size();
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (rest.starts_with("&#")) {
            std::size_t j = 2;
            const bool hex = j < rest.size() && (rest[j] == 'x' || rest[j] == 'X');
            if (hex)
                ++j;
            const std::size_t start = j;
            std::uint32_t cp = 0;
            // Up to 8 digits are read although 7 are the most allowed: the eighth only shows that
            // the number is too long. Even 8 hex digits fit in 32 bits, so cp cannot wrap.
            while (j < rest.size() && j - start < 8) {
                const char c = rest[j];
                int d = -1;
                if (digit(c))
                    d = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                if (d < 0)
                    break;
                cp = cp * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
                ++j;
            }
            const std::size_t n = j - start;
            // Needs 1 to 7 digits, a closing semicolon and a code point that UTF-8 can carry. For
            // "&#xD7;" the digits start at 3, j stops at 5 on the semicolon, C3 97 is written and
            // i moves on by 6.
            if (n >= 1 && n <= 7 && j < rest.size() && rest[j] == ';' && cp <= 0x10FFFF &&
                (cp < 0xD800 || cp > 0xDFFF)) {
                append_utf8(out, cp);
                i += j + 1;
                continue;
            }
        }
        // No entity was recognised: the ampersand is kept and the scan resumes right after it, so
        // the following characters are copied as ordinary text.
        out += '&';
        ++i;
    }
    return out;
}

// Tags are removed before entities are decoded, so an escaped "&lt;b&gt;" survives as the text
// "<b>". Text on both sides of a tag is joined without a space, and an unclosed tag drops
// everything after it.
std::string cell_text(std::string_view html) {
    std::string plain;
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos) {
            plain.append(html.substr(i));
            break;
        }
        plain.append(html.substr(i, lt - i));
        const std::size_t gt = html.find('>', lt);
        if (gt == std::string_view::npos)
            break;
        i = gt + 1;
    }
    // trim returns a view into the decoded temporary; the string copy is made before that
    // temporary ends.
    return std::string(trim(decode_entities(plain)));
}

// Takes the first double-quoted href in the fragment, with entities decoded; the 6 is the length
// of the opening text up to and including the quote.
std::optional<std::string> href_value(std::string_view html) {
    const std::size_t at = html.find("href=\"");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = html.find('"', at + 6);
    if (end == std::string_view::npos)
        return std::nullopt;
    return decode_entities(html.substr(at + 6, end - at - 6));
}

// Returns the first value whose key matches exactly, without decoding percent escapes. Pieces
// without an equals sign are passed over, and an empty value is still a value.
std::optional<std::string> query_value(std::string_view query, std::string_view key) {
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        const std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos && piece.substr(0, eq) == key)
            return std::string(piece.substr(eq + 1));
        if (amp == std::string_view::npos)
            return std::nullopt;
        query.remove_prefix(amp + 1);
    }
}

// Accepts three numeric segments and a last one of two names with an optional number:
// "2024/3/5/abc-def" and "2024/3/5/abc-def-2" pass, "2024/3/5/abc" does not. Only the characters
// are checked, not whether the numbers form a date. Empty segments stay in the list, so doubled or
// trailing slashes fail.
bool record_path(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    if (parts.size() != 4 || !all(parts[0], digit) || !all(parts[1], digit) ||
        !all(parts[2], digit))
        return false;
    // The last segment is split at hyphens the same way; names hold letters and digits only, so a
    // hyphen can only be a separator.
    std::vector<std::string_view> pieces;
    start = 0;
    const std::string_view last = parts[3];
    while (true) {
        const std::size_t dash = last.find('-', start);
        pieces.push_back(last.substr(
            start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos)
            break;
        start = dash + 1;
    }
    if (pieces.size() < 2 || pieces.size() > 3)
        return false;
    if (!all(pieces[0], alnum) || !all(pieces[1], alnum))
        return false;
    return pieces.size() == 2 || all(pieces[2], digit);
}

// Takes the account from the link and the shown name and rank from the text. A link ending in
// "?user=abc" around "abc [3k]" gives account "abc", name "abc" and rank "3k". The account is
// everything after "?user=" to the end of the link.
std::optional<PlayerCell> player_cell(std::string_view html) {
    const auto link = href_value(html);
    if (!link)
        return std::nullopt;
    const std::size_t user = link->find("?user=");
    if (user == std::string::npos)
        return std::nullopt;
    const std::string text = cell_text(html);
    const std::size_t open = text.find('[');
    // Without a bracket, open is npos and the whole text is the name.
    const std::string name(trim(std::string_view(text).substr(0, open)));
    if (name.empty())
        return std::nullopt;
    std::optional<std::string> rank;
    if (open != std::string::npos) {
        const std::size_t close = text.find(']', open);
        if (close != std::string::npos) {
            std::string r = text.substr(open + 1, close - open - 1);
            // An empty bracket, "-" or "?" counts as no rank, not as a rank with that text.
            if (!r.empty() && r != "-" && r != "?")
                rank = std::move(r);
        }
    }
    return PlayerCell{link->substr(user + 6), Side{name, rank}};
}

std::optional<Side> player_cell_of(std::string_view html, std::string_view account) {
    auto cell = player_cell(html);
    if (!cell || !same_ignoring_case(cell->account, account))
        return std::nullopt;
    return cell->side;
}

// Makes two passes over the page: table rows become games, then links to other months give the
// next cursor. It has no failure of its own; a page with nothing usable yields an empty result.
ArchivePage parse_archive(std::string_view page,
                          std::string_view account,
                          std::optional<Month> month) {
    ArchivePage out;
    std::size_t at = page.find("<tr");
    while (at != std::string_view::npos) {
        // A row runs to the next opening tag, so closing row tags are not needed; cells are cut
        // the same way.
        const std::size_t next = page.find("<tr", at + 3);
        const std::string_view row = page.substr(
            at + 3, next == std::string_view::npos ? std::string_view::npos : next - at - 3);
        // Advanced before any of the checks below, because each of them leaves by continue and
        // would otherwise meet the same row again.
        at = next;
        std::vector<std::string_view> cells;
        std::size_t c = row.find("<td");
        while (c != std::string_view::npos) {
            const std::size_t following = row.find("<td", c + 3);
            std::string_view piece =
                row.substr(c + 3, following == std::string_view::npos ? std::string_view::npos
                                                                      : following - c - 3);
            c = following;
            const std::size_t gt = piece.find('>');
            if (gt == std::string_view::npos)
                continue;
            piece = piece.substr(gt + 1);
            cells.push_back(piece.substr(0, piece.find("</td>")));
        }
        // Only rows of exactly seven cells are games. Cell 0 holds the record link, 1 white, 2
        // black, 3 the board and handicap, 4 the time and 6 the result; cell 5 is not read.
        if (cells.size() != 7)
            continue;
        // Done before the game itself is checked, so a row that is later skipped can still supply
        // the player's name and rank. The white cell is tried first, and the first match on the
        // page is kept.
        if (!out.player) {
            out.player = player_cell_of(cells[1], account);
            if (!out.player)
                out.player = player_cell_of(cells[2], account);
        }
        const auto link = href_value(cells[0]);
        if (!link)
            continue;
        const std::size_t games = link->find("/games/");
        if (games == std::string::npos)
            continue;
        // A link ending in "/games/2024/3/5/abc-def.sgf" leaves the path "2024/3/5/abc-def", which
        // becomes both id and locator.
        const std::string_view tail = std::string_view(*link).substr(games + 7);
        if (!tail.ends_with(".sgf"))
            continue;
        const std::string_view path = tail.substr(0, tail.size() - 4);
        if (!record_path(path))
            continue;
        const auto white = player_cell(cells[1]);
        const auto black = player_cell(cells[2]);
        if (!white || !black)
            continue;
        const std::string setup = cell_text(cells[3]);
        const auto ws = words(setup);
        if (ws.empty())
            continue;
        // The board is written with a multiplication sign, two bytes in UTF-8, hence the x + 2
        // below. "19×19 H2" gives size 19 and handicap 2.
        const std::size_t x = ws[0].find("\xc3\x97");
        if (x == std::string_view::npos)
            continue;
        const auto w = small_number(ws[0].substr(0, x), 255);
        const auto h = small_number(ws[0].substr(x + 2), 255);
        // Only square boards from 2 to 38 are kept.
        if (!w || !h || *w < 2 || *w > 38 || *w != *h)
            continue;
        std::uint8_t handicap = 0;
        // No second word means no handicap; a second word in any other form than H and a number up
        // to 255 drops the row.
        if (ws.size() >= 2) {
            if (!ws[1].starts_with("H"))
                continue;
            const auto n = small_number(ws[1].substr(1), 255);
            if (!n)
                continue;
            handicap = static_cast<std::uint8_t>(*n);
        }
        const auto when = time::kgs_row_time(cell_text(cells[4]));
        if (!when)
            continue;
        GameSummary g;
        g.id = std::string(path);
        g.locator = g.id;
        g.white = white->side;
        g.black = black->side;
        g.size = static_cast<std::uint8_t>(*w);
        g.handicap = handicap;
        g.ended = *when;
        g.result = result_of(cell_text(cells[6]));
        out.games.push_back(std::move(g));
    }
    // The month asked for wins over the heading. With neither, there is nothing to compare links
    // with, so the games are returned without a next month.
    const std::optional<Month> shown = month ? month : heading_month(page);
    if (!shown)
        return out;
    // Looks for the latest linked month before the shown one. With 2024-3 shown and links to
    // 2024-1, 2024-2 and 2024-4, the answer is 2024-2. Being strictly earlier, the cursor moves
    // back each time, so following it must come to an end.
    std::optional<Month> best;
    std::size_t h = page.find("href=\"");
    while (h != std::string_view::npos) {
        const std::size_t end = page.find('"', h + 6);
        if (end == std::string_view::npos)
            break;
        // Decoded before the query is split: a separator written as "&amp;" would otherwise leave
        // a key named "amp;year".
        const std::string link = decode_entities(page.substr(h + 6, end - h - 6));
        h = page.find("href=\"", end + 1);
        const std::size_t q = link.find('?');
        if (q == std::string::npos ||
            !std::string_view(link).substr(0, q).ends_with("gameArchives.jsp"))
            continue;
        const std::string_view query = std::string_view(link).substr(q + 1);
        const auto user = query_value(query, "user");
        const auto year = query_value(query, "year");
        const auto mon = query_value(query, "month");
        // The page also links to the archives of opponents, so the link must name this account.
        if (!user || !same_ignoring_case(*user, account) || !year || !mon)
            continue;
        const auto linked = parse_month(*year + "-" + *mon);
        if (!linked || !(*linked < *shown))
            continue;
        if (!best || *best < *linked)
            best = linked;
    }
    // The month is written without a leading zero; parse_month reads this form when the cursor
    // comes back.
    if (best)
        out.next = std::to_string(best->year) + "-" + std::to_string(best->month);
    return out;
}

// The parameters are taken by value so that the coroutine owns them across its suspensions. The
// login is checked before the first request, so a listing without a stored one ends without
// touching the network.
asio::awaitable<Result<ArchivePage, Error>> list_archive(std::shared_ptr<const ServerClient> client,
                                                         std::string name,
                                                         std::optional<std::string> cursor) {
    using namespace asio::experimental::awaitable_operators;
    if (!is_name(name))
        co_return fail(malformed("player id is not a KGS name"));
    std::optional<Month> month;
    std::string query = "user=" + name;
    if (cursor) {
        month = parse_month(*cursor);
        if (!month)
            co_return fail(malformed("cursor is not a year and month"));
        query += "&year=" + std::to_string(month->year) + "&month=" + std::to_string(month->month);
    }
    // The credential store may block: it is asked on the blocking pool.
    auto secrets = client->secrets;
    // Holds an error only until the assignment below replaces it; if the call throws, the catch
    // returns a network error instead.
    Result<std::optional<Login>, Error> login = fail(network("the login store could not be asked"));
    // Named before the wait: g++ 12 may destroy a temporary of an awaited expression twice.
    auto read_login = [secrets] {
        return stored_login(*secrets);
    };
    try {
        login = co_await runtime::run_blocking(client->runtime, std::move(read_login));
    } catch (const std::exception& e) {
        co_return fail(network(e.what()));
    }
    if (!login)
        co_return fail(std::move(login).error());
    if (!*login)
        co_return fail(Error(error::NeedsPassword{}));
    // One handle for the whole listing: its cookies are the sign-in, and they end with it.
    auto easy = std::make_shared<detail::Easy>();
    const auto agent = client::user_agent(*client, false);
    const std::string& base = client->origins.kgs_web;
    detail::Request archive{base + "/gameArchives.jsp?" + query, agent, client->time_limit,
                            std::nullopt, true};
    auto page = co_await send_text(client, easy, std::move(archive));
    if (!page)
        co_return fail(std::move(page).error());
    std::string text = std::move(*page);
    // The login page in place of the archive is the sign that this handle is not signed in.
    if (text.find(LOGIN_TITLE) != std::string::npos) {
        // Checked before the form is built, so the password does not reach a request for a refused
        // origin.
        if (!may_carry_a_password(base))
            co_return fail(malformed("the KGS sign-in is sent over https only"));
        // Encoded because an ampersand or equals sign in the password would otherwise split the
        // form.
        const std::string form = "user=" + client::percent_encode((*login)->name) +
                                 "&password=" + client::percent_encode((*login)->password);
        detail::Request sign_in{base + "/login.jsp", agent, client->time_limit, form, true};
        // A failure is not returned yet: the sign-out below has to run first, and the outcome is
        // looked at only after it.
        auto signed_in = co_await send_text(client, easy, std::move(sign_in));
        // Signed out whatever came of the sign-in, and never held past 5 seconds.
        const auto limit = client->clock->now() + std::chrono::seconds(5);
        detail::Request sign_out{base + "/index.jsp?logout=true", agent, client->time_limit,
                                 std::nullopt, true};
        // The sign-out races the clock, and the one that completes first cancels the other. Its
        // result is dropped, so a failed sign-out does not spoil a listing already in hand.
        auto leave = send_text(client, easy, std::move(sign_out));
        auto give_up = client->clock->wait_until(limit);
        (void)co_await (std::move(leave) || std::move(give_up));
        if (!signed_in)
            co_return fail(std::move(signed_in).error());
        // A second login page after the form was sent means that the name or password was not
        // accepted.
        if (signed_in->find(LOGIN_TITLE) != std::string::npos)
            co_return fail(Error(error::BadPassword{}));
        // The answer to the sign-in is itself taken as the archive page; the archive is not
        // requested again. The title check below catches an answer that is some other page.
        text = std::move(*signed_in);
    }
    // Without this check an unrelated page would parse as an archive with no games.
    if (text.find(ARCHIVE_TITLE) == std::string::npos)
        co_return fail(malformed("not a KGS archive page"));
    // Reported as NotFound, unlike a page whose rows were all skipped, which gives an empty list
    // that may still have a next month.
    if (text.find(NO_GAMES) != std::string::npos)
        co_return fail(Error(error::NotFound{}));
    co_return parse_archive(text, name, month);
}

}  // namespace moriv::servers::kgs
