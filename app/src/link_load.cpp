#include "link_load.h"

#include <optional>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/http.h"
#include "moriv/game/node_properties.h"

#include "describe.h"
#include "describe_server.h"
#include "document.h"
#include "i18n/i18n.h"

namespace moriv::app::links {
namespace {

std::string display_name(std::string_view file_name, std::string_view site) {
    return std::string(file_name.empty() ? site : file_name);
}

}  // namespace

std::string refusal_text(std::string_view address, const servers::Origins& origins) {
    if (servers::link::parse(address, origins))
        return {};
    // An address that names a user or a password is refused without being repeated: the
    // window's line never shows a password typed or pasted into it.
    if (servers::link::without_user_info(address) != address)
        return i18n::tr("files-url-has-user");
    return i18n::tr("files-url-not-a-link", {{"link", std::string(address)}});
}

std::string download_failure(const servers::Error& error) {
    if (std::holds_alternative<servers::error::NotFound>(error))
        return i18n::tr("files-url-not-found");
    return i18n::describe::server_error(error);
}

event::ServerLocator record_label(std::string_view site,
                                  std::string_view address,
                                  const game::Game& game) {
    const game::GameInfo info = game::game_info(game);
    // The name as the record writes it, untrimmed; a blank one is no name.
    auto named = [](const std::optional<std::string>& name, const char* fallback) {
        return !name || moriv::text::trim(*name).empty() ? i18n::tr(fallback) : *name;
    };
    return event::ServerLocator{std::string(site), std::string(address),
                                named(info.black_player, "files-url-unnamed-black"),
                                named(info.white_player, "files-url-unnamed-white")};
}

asio::awaitable<event::LinkLoaded> load_task(std::shared_ptr<const servers::ServerClient> client,
                                             servers::link::GameLink link,
                                             moriv::runtime::WeakHandle rt) {
    auto body = co_await servers::client::get(client, link.url, true, false);
    if (!body) {
        moriv::log::info(LOG_TARGET, "could not download " +
                                         moriv::engine::http::address_shown(link.url) + ": " +
                                         servers::display(body.error()));
        co_return event::LinkLoaded{download_failure(body.error())};
    }
    // Named before the wait: g++ 12 may destroy a temporary of an awaited expression twice.
    auto read = [bytes = std::move(*body), name = link.file_name]() {
        return document::load(bytes,
                              name.empty() ? std::nullopt : std::optional<std::string_view>(name));
    };
    auto loaded = co_await moriv::runtime::run_blocking(rt, std::move(read));
    if (!loaded) {
        co_return event::LinkLoaded{i18n::describe::load_failure(
            document::load_failure_of(loaded.error()),
            moriv::text::utf8_to_path(display_name(link.file_name, link.site)))};
    }
    event::ServerLocator where = record_label(link.site, link.url, loaded->game);
    co_return event::LinkLoaded{event::LinkRecord{std::move(*loaded), std::move(where)}};
}

}  // namespace moriv::app::links
