#pragma once
// The proxy settings of a transfer, taken from the environment as a desktop program takes
// them: libcurl reads only the lower-case http_proxy for plain HTTP, so the upper-case one
// counts too; and the machine itself is never reached through a proxy, whatever no_proxy
// says of other hosts.
//
// Thread contract: any thread; reads the environment and sets options on the caller's handle.
#include <string_view>

namespace moriv::http {

// `curl_handle` is a libcurl easy handle (CURL*), named here without libcurl's header.
void apply_proxy_environment(void* curl_handle, std::string_view url);

}  // namespace moriv::http
