#pragma once
// The proxy settings of a transfer, taken from the environment as a desktop program takes
// them: libcurl reads only the lower-case http_proxy for plain HTTP, so the upper-case one
// counts too; and the machine itself is never reached through a proxy, whatever no_proxy
// says of other hosts. The rule itself lives with the HTTP client (moriv/http/proxy.h).
//
// Thread contract: any thread; reads the environment and sets options on the caller's handle.
#include <string_view>

#include <curl/curl.h>

namespace moriv::app::platform::http_proxy {

void apply_environment(CURL* handle, std::string_view url);

}  // namespace moriv::app::platform::http_proxy
