#pragma once
// The configured crash-report address, in either form: a hosted service's project address
// (scheme://<key>@<host>[/<prefix>]/<project>) becomes that project's store address with the
// key in an authentication header, so the key never travels in the URL; any other address is
// used as it is.
//
// Thread contract: pure; any thread.
#include <optional>
#include <string>
#include <string_view>

namespace moriv::app::crash {

struct Endpoint {
    std::string url;
    std::optional<std::string> auth;  // the header's value, for a project address
    bool operator==(const Endpoint&) const = default;
};

Endpoint endpoint(std::string_view address, std::string_view client);

}  // namespace moriv::app::crash
