/*
 * Forwards the caller's handle and address to the HTTP library, which applies the proxy rule.
 */
#include "platform/http_proxy.h"

#include "moriv/http/proxy.h"

namespace moriv::app::platform::http_proxy {

void apply_environment(CURL* handle, std::string_view url) {
    moriv::http::apply_proxy_environment(handle, url);
}

}  // namespace moriv::app::platform::http_proxy
