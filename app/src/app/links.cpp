#include "app/links.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/engine/http.h"

#include "app/app.h"
#include "app/background.h"
#include "app/outside_events.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "link_load.h"
#include "runtime.h"

namespace moriv::app::links {
namespace {

constexpr std::string_view TASK_NAME = "link load";

// The task's body and its one event, whatever happens inside.
asio::awaitable<void> post_loaded(std::shared_ptr<const servers::ServerClient> client,
                                  servers::link::GameLink link,
                                  moriv::runtime::WeakHandle rt,
                                  runtime::EventSender tx) {
    std::optional<event::LinkLoaded> loaded;
    try {
        loaded.emplace(co_await load_task(std::move(client), std::move(link), rt));
    } catch (const std::exception& e) {
        loaded.emplace(event::LinkLoaded{i18n::describe::task_failed(TASK_NAME, e.what())});
    } catch (...) {
        loaded.emplace(
            event::LinkLoaded{i18n::describe::task_failed(TASK_NAME, "an unknown fault")});
    }
    runtime::send_event(tx, std::move(*loaded));
}

}  // namespace

void open_link(App& app, const std::string& address) {
    windows::open_from_url::OpenFromUrlState& state = app.open_from_url;
    if (state.downloading || app.window_requests.replacement) {
        moriv::log::info(LOG_TARGET, "a link was not opened: another is still on its way");
        return;
    }
    if (!app.server_client || !app.work || !app.work->runtime) {
        state.error_line = i18n::describe::task_failed(TASK_NAME, "no server client is running");
        return;
    }
    auto link = servers::link::parse(address, app.server_client->origins);
    if (!link) {
        moriv::log::debug(LOG_TARGET, "not a game link: " + servers::display(link.error()));
        state.error_line = refusal_text(address, app.server_client->origins);
        state.downloading = false;
        return;
    }
    state.downloading = true;
    moriv::log::info(LOG_TARGET, "opening " + moriv::engine::http::address_shown(link->url) +
                                     " of " + link->site);
    const runtime::Handle& rt = app.work->runtime->handle();
    moriv::runtime::spawn(rt, TASK_NAME,
                          post_loaded(app.server_client, std::move(*link), rt, app.work->events));
}

}  // namespace moriv::app::links
