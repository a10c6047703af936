#include "platform/http_client.h"

#include "moriv/base/text.h"
#include "moriv/servers/url.h"

namespace moriv::app::platform::http {

std::optional<std::string> secure_redirect(std::string_view from, std::string_view to) {
    auto next = servers::url::parse(to);
    if (!next || !servers::url::is_web(*next) || next->host.empty() || !next->username.empty() ||
        !next->password.empty())
        return std::nullopt;
    const bool here =
        next->host == "localhost" || next->host == "127.0.0.1" || next->host == "[::1]";
    if (next->scheme != "https" && !here)
        return std::nullopt;
    if (text::starts_with_ci(from, "https:") && next->scheme != "https")
        return std::nullopt;
    next->fragment.reset();
    return servers::url::href(*next);
}

}  // namespace moriv::app::platform::http
