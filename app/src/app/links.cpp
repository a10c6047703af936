#include "app/links.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/game/node_properties.h"
#include "moriv/servers/link.h"

#include "app/app.h"
#include "app/background.h"
#include "app/outside_events.h"
#include "clipboard/paste.h"
#include "describe.h"
#include "document.h"
#include "i18n/i18n.h"
#include "platform/http_client.h"
#include "runtime.h"

namespace moriv::app::links {
namespace {

fetch_error::NetworkKind network_kind(platform::http::FailureKind kind) {
    using K = fetch_error::NetworkKind;
    using F = platform::http::FailureKind;
    switch (kind) {
        case F::TimedOut:
            return K::TimedOut;
        case F::NoSuchHost:
            return K::NoSuchHost;
        case F::Refused:
            return K::Refused;
        case F::Secure:
            return K::Secure;
        case F::Other:
            break;
    }
    return K::Other;
}

std::string_view network_kind_word(fetch_error::NetworkKind kind) {
    using K = fetch_error::NetworkKind;
    switch (kind) {
        case K::TimedOut:
            return "timed-out";
        case K::NoSuchHost:
            return "no-such-host";
        case K::Refused:
            return "refused";
        case K::Secure:
            return "secure";
        case K::NoClient:
            return "no-client";
        case K::Other:
            break;
    }
    return "other";
}

std::string display_name(std::string_view file_name, std::string_view site) {
    return std::string(file_name.empty() ? site : file_name);
}

}  // namespace

std::string describe_fetch_error(const FetchError& error) {
    return std::visit(
        moriv::overloaded{
            [](const fetch_error::NotFound&) { return i18n::tr("files-url-not-found"); },
            [](const fetch_error::Http& e) {
                return i18n::tr("errors-server-http", {{"status", std::to_string(e.status)}});
            },
            [](const fetch_error::Network& e) {
                if (e.kind == fetch_error::NetworkKind::Other)
                    return i18n::tr("errors-server-network", {{"message", e.message}});
                return i18n::tr("errors-server-unreachable",
                                {{"kind", std::string(network_kind_word(e.kind))}});
            },
            [](const fetch_error::TooLarge& e) {
                return i18n::tr("files-url-too-large", {{"size", std::to_string(e.cap >> 20)}});
            },
            [](const fetch_error::Redirect& e) {
                return i18n::tr("files-url-redirect-refused", {{"link", e.to}});
            },
            [](const fetch_error::TooManyRedirects&) {
                return i18n::tr("files-url-too-many-redirects");
            },
            [](const fetch_error::Stopped&) {
                return i18n::tr("errors-server-unreachable", {{"kind", std::string("closing")}});
            }},
        error);
}

std::string refusal_text(std::string_view address) {
    const auto link = servers::link::parse(address);
    if (link)
        return {};
    // An address that names a user or a password is refused without being repeated: the
    // window's line never shows a password typed or pasted into it.
    if (servers::link::without_user_info(address) != address)
        return i18n::tr("files-url-has-user");
    switch (link.error()) {
        case servers::link::Refusal::NotAWebAddress:
            return i18n::tr("files-url-not-a-link", {{"link", std::string(address)}});
        case servers::link::Refusal::NotSecure:
            return i18n::tr("files-url-not-secure", {{"link", std::string(address)}});
    }
    return {};
}

Result<std::string, FetchError> fetch(const std::string& address,
                                      const FetchLimits& limits,
                                      const std::atomic<bool>* stop) {
    namespace http = platform::http;
    http::Request request;
    request.url = address;
    request.limits = http::Limits{limits.connect, limits.total, limits.body_cap, limits.redirects};
    request.user_agent = "Moriv.AI";
    // Compressed answers are taken; the cap counts what they unpack to.
    request.accept_compressed = true;
    // The place a redirect names passes the same check as a typed address.
    request.check_redirect = http::secure_redirect;
    request.stop = stop;
    http::Response answer = http::perform(request);
    switch (answer.end) {
        case http::End::Answered:
            break;
        case http::End::NoClient:
            return fail(FetchError{fetch_error::Network{"the HTTP client could not be set up",
                                                        fetch_error::NetworkKind::NoClient}});
        case http::End::Failed:
            return fail(FetchError{fetch_error::Network{answer.error, network_kind(answer.kind)}});
        case http::End::TooLarge:
            return fail(FetchError{fetch_error::TooLarge{limits.body_cap}});
        case http::End::Stopped:
            return fail(FetchError{fetch_error::Stopped{}});
        case http::End::TooManyRedirects:
            return fail(FetchError{fetch_error::TooManyRedirects{}});
        case http::End::RedirectRefused: {
            // A refused place may carry a user name and password: neither the log nor the
            // window repeats them.
            std::string shown = servers::link::without_user_info(answer.location.value_or(""));
            moriv::log::warn(LOG_TARGET, "a download of " + answer.url + " was sent on to " +
                                             shown + "; not followed");
            return fail(FetchError{fetch_error::Redirect{std::move(shown)}});
        }
    }
    const long status = answer.status;
    if (status == 404 || status == 410)
        return fail(FetchError{fetch_error::NotFound{}});
    if (status < 200 || status > 299)
        return fail(FetchError{fetch_error::Http{status}});
    return std::move(answer.body);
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

event::LinkLoaded load(std::string_view address,
                       const FetchLimits& limits,
                       const std::atomic<bool>* stop) {
    const auto link = servers::link::parse(address);
    if (!link)
        return event::LinkLoaded{refusal_text(address)};
    auto body = fetch(link->record_address, limits, stop);
    if (!body) {
        const auto* network = std::get_if<fetch_error::Network>(&body.error());
        moriv::log::info(LOG_TARGET, "could not download " + link->record_address +
                                         (network ? ": " + network->message : std::string()));
        return event::LinkLoaded{describe_fetch_error(body.error())};
    }
    const std::optional<std::string_view> name =
        link->file_name.empty() ? std::nullopt : std::optional<std::string_view>(link->file_name);
    auto loaded = document::load(*body, name);
    if (!loaded) {
        return event::LinkLoaded{i18n::describe::load_failure(
            document::load_failure_of(loaded.error()),
            moriv::text::utf8_to_path(display_name(link->file_name, link->site_name)))};
    }
    event::ServerLocator where = record_label(link->site_name, link->record_address, loaded->game);
    return event::LinkLoaded{event::LinkRecord{std::move(*loaded), std::move(where)}};
}

void open_link(App& app, const std::string& address) {
    windows::open_from_url::OpenFromUrlState& state = app.open_from_url;
    if (state.downloading || app.window_requests.replacement) {
        moriv::log::info(LOG_TARGET, "a link was not opened: another is still on its way");
        return;
    }
    if (std::string refused = refusal_text(address); !refused.empty()) {
        state.error_line = std::move(refused);
        state.downloading = false;
        return;
    }
    state.downloading = true;
    spawn_load(app, address);
}

void spawn_load(App& app, std::string address) {
    std::shared_ptr<const std::atomic<bool>> stop = app.open_from_url.stop;
    if (!app.work || !app.work->runtime) {
        events::on_link_loaded(app, load(address, FetchLimits{}, stop.get()));
        return;
    }
    runtime::spawn_named<event::LinkLoaded>(
        app.work->runtime->handle(), "link load", std::nullopt, app.work->events,
        [address = std::move(address), stop]() { return load(address, FetchLimits{}, stop.get()); },
        [](event::LinkLoaded loaded) -> AppEvent { return loaded; },
        [](TaskFailure f) -> AppEvent {
            return event::LinkLoaded{i18n::describe::task_failed(f)};
        });
}

}  // namespace moriv::app::links
