#include "describe_server.h"

#include <optional>
#include <string_view>
#include <variant>

#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {

namespace {

// A refusal of the answer, in the player's words where the words would be a library's or the
// wire's ("the answer is not JSON: …", a body over the limit, a redirect not followed, none at
// all); any other text is the client's own short reason and stands in the sentence.
std::optional<std::string> own_words(std::string_view message) {
    if (message.empty())
        return tr("errors-server-unreadable");
    if (message == servers::TOO_LARGE)
        return tr("errors-server-too-large");
    if (message.starts_with(servers::REFUSED_REDIRECT)) {
        return tr("errors-server-redirect-refused",
                  {{"address", std::string(message.substr(servers::REFUSED_REDIRECT.size()))}});
    }
    if (message.starts_with(servers::NOT_JSON))
        return tr("errors-server-not-json");
    return std::nullopt;
}

}  // namespace

std::string server_error(const servers::Error& error) {
    const std::string id(servers::message_id(error));
    if (std::holds_alternative<servers::error::Malformed>(error)) {
        if (auto words = own_words(servers::message_text(error)))
            return *words;
    }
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
