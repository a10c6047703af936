/*
 * Hands both addresses unchanged to the Go server client's redirect check, its answer included.
 */
#include "platform/http_client.h"

#include "moriv/servers/url.h"

namespace moriv::app::platform::http {

std::optional<std::string> secure_redirect(std::string_view from, std::string_view to) {
    return servers::url::secure_redirect(from, to);
}

}  // namespace moriv::app::platform::http
