#pragma once
// Game links and server origins: where the program goes on the web.
//
// `Origins` are the eight base addresses that every Go server request is written on.
// `parse` reads a web address that the user pastes or types into a `GameLink`: pages of the
// maker's server (games, reviews, demo boards), Dragon Go Server game pages and GitHub file and
// gist pages become the address of their record file; any other http or https address is
// downloaded as it stands. An address that names a user or a password is refused, so that
// "https://trusted.example@elsewhere.example/" cannot pass for the first host.
//
// Example: parse("kelvara.com/game/123") gives the url
// "https://kelvara.com/api/v1/games/123/sgf", the site "Kelvara" and the file name
// "zorv-123.sgf".
//
// Thread contract: pure functions of their arguments, safe on any thread.
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/servers/error.h"
#include "moriv/servers/url.h"

namespace moriv::servers {

// The eight origins (scheme "://" host, no path, no trailing slash) of the servers, and the
// three of the sites whose game pages are links (Dragon Go Server, GitHub and its gists).
struct Origins {
    std::string zorv;
    std::string fox_users;
    std::string fox_games;
    std::string tencent_games;
    std::string tencent_records;
    std::string kgs_web;
    std::string kgs_files;
    std::string yike;
    // Game pages only: a link on one of these origins is read by its site's forms, as a link
    // of the site's own hosts is (a stand-in of the site on this machine is one).
    std::string dgs;
    std::string github;
    std::string gist;
    bool operator==(const Origins&) const = default;

    static Origins standard();

    // `base` with the origins that `text` changes: members "name=origin", separated by ";" or
    // white space, each name a field above ("zorv", "fox_users", ..., "gist") and each origin
    // an http or https address with nothing after its host and port (a trailing "/" allowed).
    // Any fault fails the whole text, with a text that names it. For a stand-in of the servers
    // on this machine: the program reads MORIV_SERVER_ORIGINS once at start-up.
    // Example: with_overrides(standard(), "zorv=http://127.0.0.1:8080") changes only zorv.
    static Result<Origins, std::string> with_overrides(Origins base, std::string_view text);
};

// The display name of the maker's server, as the server windows show it; never translated.
inline constexpr std::string_view ZORV_NAME = "Kelvara";
// The hosts whose game pages are recognised (subdomains of the first two count too).
inline constexpr std::string_view ZORV_HOST = "kelvara.com";
inline constexpr std::string_view DGS_HOST = "dragongoserver.net";
inline constexpr std::string_view GITHUB_HOST = "github.com";
inline constexpr std::string_view GIST_HOST = "gist.github.com";

namespace link {

// What a web address names.
struct GameLink {
    std::string url;        // the normalised absolute http or https address of the record
    std::string site;       // the site's name, shown as the server of the opened game
    std::string file_name;  // a file name for the record; may be empty
    bool operator==(const GameLink&) const = default;
};

// Reads a pasted or typed text (white space around it dropped; "https://" put in front when
// it holds no "://"). Refusals are Malformed: the address parser's fault ("invalid port
// number"), "not a web address: " and the scheme, "url has no host", "url names a user or a
// password", or, for a text without "://" whose host is one word ("hello"), "not a web
// address: no scheme and no domain".
Result<GameLink, Error> parse(std::string_view text);

// `parse`, where a link on the `zorv`, `dgs`, `github` or `gist` origin of `origins` is also
// read by that site's forms (the origin compared whole: scheme, host and port).
Result<GameLink, Error> parse(std::string_view text, const Origins& origins);

// The link of a Dragon Go Server game on `origin`.
GameLink dgs_link(std::string_view origin, std::string_view gid);

// The last segment of the address's path, still percent-encoded; empty when it ends in "/".
std::string last_segment(const url::Url& address);

// The address as it may be shown and logged: a user name and password before the host are
// left out ("https://joe:secret@example.org/a.sgf" gives "https://example.org/a.sgf"); any
// other text comes back as it is.
std::string without_user_info(std::string_view address);

}  // namespace link
}  // namespace moriv::servers
