#pragma once
// Web addresses read the way browsers read them (the WHATWG URL Standard), for the schemes the
// server clients use: http and https are parsed whole; an address of any other scheme is read
// only as far as its scheme, which is all its callers look at before they refuse it.
//
// What the reading does: leading and trailing C0 controls and spaces are dropped and tabs and
// line breaks removed; the scheme and host come out in lower case; an international domain name
// becomes its ASCII form (UTS #46, non-transitional); IPv4 hosts in any of their number forms
// and IPv6 hosts are written in their standard form; a default port is dropped; "." and ".."
// segments, also spelled with "%2e", are resolved; and path, query, fragment and user
// information are percent-encoded with the standard's sets. A fault is reported in a short
// lower-case English text ("invalid port number").
//
// Example: parse("HTTPS://Bücher.example:443/a/./b/%2E%2e/c?q=1 2#f") gives the scheme
// "https", the host "xn--bcher-kva.example", no port, the path "/a/c", the query "q=1%202" and
// the fragment "f".
//
// Thread contract: pure functions, safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::servers::url {

struct Url {
    std::string scheme;    // lower case, without ":"
    std::string username;  // percent-encoded; empty when none
    std::string password;  // percent-encoded; empty when none
    std::string host;      // ASCII; an IPv6 host between "[" and "]"; empty for other schemes
    std::optional<std::uint16_t> port;  // none for the scheme's default port
    std::string path;  // http(s): "/" and the segments, percent-encoded; other schemes: the rest
    std::optional<std::string> query;     // without its "?"
    std::optional<std::string> fragment;  // without its "#"
    bool operator==(const Url&) const = default;
};

Result<Url, std::string> parse(std::string_view input);

// True for the schemes parsed whole.
bool is_web(const Url& u);

// True for a host of this machine itself ("localhost", 127.0.0.1, [::1]).
bool is_this_machine(const Url& u);

// The check every redirect of something the program sends on passes: the next address must
// be a web address naming no user or password, https (plain http only on this machine), and an
// https hop never goes on to plain http. What comes back is the address as read, without its
// fragment; none: the redirect is not followed.
std::optional<std::string> secure_redirect(std::string_view from, std::string_view to);

// True when two web addresses are on one site: the same host, or two names under the same
// last two labels ("h5.foxwq.com" and "www.foxwq.com"); a numeric host only matches itself.
// Ports and schemes are not compared.
bool same_site(const Url& a, const Url& b);

// The whole address as text (the standard's serialisation).
std::string href(const Url& u);

// Scheme, "://", host, and ":" and the port when it is not the default; "null" for an
// address of another scheme.
std::string origin(const Url& u);

// The path split at "/" after its leading "/", still percent-encoded: "/a/b/" gives "a", "b"
// and "".
std::vector<std::string_view> segments(const Url& u);

// A query read as form data: pairs split at "&", name and value at the first "=", "+" read as
// a space and percent escapes decoded; empty pairs are skipped.
std::vector<std::pair<std::string, std::string>> form_pairs(std::string_view query);

// The bytes of a text with its percent escapes decoded ("%zz" stays as it is).
std::string percent_decode(std::string_view text);

}  // namespace moriv::servers::url
