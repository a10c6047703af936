/*
 * Splits a project address into a store address and a header value by cutting it at the scheme,
 * the last "@" and the last "/". Each part that is missing or malformed leads to the same
 * fallback, the address as given without a header.
 */
#include "crash/address.h"

#include <algorithm>

namespace moriv::app::crash {

namespace {

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Endpoint endpoint(std::string_view address, std::string_view client) {
    const Endpoint as_given{std::string(address), std::nullopt};
    const auto scheme_end = address.find("://");
    if (scheme_end == std::string_view::npos)
        return as_given;
    const auto authority_start = scheme_end + 3;
    const auto path_start = address.find('/', authority_start);
    if (path_start == std::string_view::npos)
        return as_given;
    const auto authority = address.substr(authority_start, path_start - authority_start);
    const auto at = authority.rfind('@');
    if (at == std::string_view::npos || at == 0)
        return as_given;
    auto key = authority.substr(0, at);
    // A secret after the key (an older form) is not sent.
    if (const auto colon = key.find(':'); colon != std::string_view::npos)
        key = key.substr(0, colon);
    auto path = address.substr(path_start);
    // Trailing slashes go, but the first one stays, so the rfind below always finds a slash. For a
    // bare "/" the project is empty and the address is returned as given.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const auto last = path.rfind('/');
    const auto project = path.substr(last + 1);
    if (key.empty() || !all_digits(project))
        return as_given;
    Endpoint out;
    out.url = std::string(address.substr(0, authority_start)) +
              std::string(authority.substr(at + 1)) + std::string(path.substr(0, last)) + "/api/" +
              std::string(project) + "/store/";
    out.auth = "Sentry sentry_version=7, sentry_client=" + std::string(client) +
               ", sentry_key=" + std::string(key);
    return out;
}

}  // namespace moriv::app::crash
