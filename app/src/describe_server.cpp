#include "describe_server.h"

#include <variant>

#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {

std::string server_error(const servers::Error& error) {
    const std::string id(servers::message_id(error));
    if (const auto* http = std::get_if<servers::error::Http>(&error))
        return tr(id, {{"status", std::to_string(http->status)}});
    const std::string_view text = servers::message_text(error);
    if (std::holds_alternative<servers::error::Network>(error) ||
        std::holds_alternative<servers::error::Malformed>(error) ||
        std::holds_alternative<servers::error::Keychain>(error))
        return tr(id, {{"message", std::string(text)}});
    return tr(id);
}

}  // namespace moriv::app::i18n::describe
