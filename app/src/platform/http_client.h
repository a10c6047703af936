#pragma once
// The program's one HTTP client, as the application names it: the client itself lives in
// libs/http (moriv/http/client.h, which says what it does); here is the check that redirects
// of anything the program sends on go through.
//
// Example: perform({.url = "https://example.org/g.sgf"}) answers status 200 with the body; a
// 302 to "http://example.org/g.sgf" under `check_redirect = secure_redirect` ends as
// RedirectRefused with `location` set, and nothing is sent there.
//
// Thread contract: as moriv/http/client.h; `secure_redirect` is pure, any thread.
#include <optional>
#include <string>
#include <string_view>

#include "moriv/http/client.h"

namespace moriv::app::platform::http {

using moriv::http::End;
using moriv::http::FailureKind;
using moriv::http::Head;
using moriv::http::Limits;
using moriv::http::Method;
using moriv::http::perform;
using moriv::http::Range;
using moriv::http::RedirectCheck;
using moriv::http::Request;
using moriv::http::Response;

// The check for any caller that sends something on: the next address must be a web address
// (https, or plain http only on this machine; no user name) and an https hop never goes on to
// plain http. What comes back is the address as read, without its fragment. The Go server
// client's redirects pass the same check (moriv/servers/url.h), and stay on their site.
std::optional<std::string> secure_redirect(std::string_view from, std::string_view to);

}  // namespace moriv::app::platform::http
