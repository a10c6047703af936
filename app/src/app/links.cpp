#include "app/links.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <curl/curl.h>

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
#include "platform/http_proxy.h"
#include "runtime.h"

namespace moriv::app::links {
namespace {

using Clock = std::chrono::steady_clock;

// How often a running download looks at the stop flag.
constexpr int POLL_MS = 50;

bool curl_ready() {
    // libcurl's global set-up, once per process before the first handle.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct Body {
    std::string bytes;
    std::size_t cap = 0;
    bool over_cap = false;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* b = static_cast<Body*>(user);
    const std::size_t n = size * count;
    if (b->bytes.size() + n > b->cap) {
        b->over_cap = true;
        return 0;  // ends the transfer with a write error
    }
    b->bytes.append(data, n);
    return n;
}

std::string curl_text(CURLcode code, const char* detail) {
    std::string out = curl_easy_strerror(code);
    if (detail != nullptr && detail[0] != '\0' && out != detail) {
        std::string d = detail;
        while (!d.empty() && (d.back() == '\n' || d.back() == '\r'))
            d.pop_back();
        out += ": " + d;
    }
    return out;
}

// The failures the window words itself: the rest show libcurl's text.
fetch_error::NetworkKind network_kind(CURLcode code) {
    using K = fetch_error::NetworkKind;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return K::TimedOut;
        case CURLE_COULDNT_RESOLVE_HOST:
            return K::NoSuchHost;
        case CURLE_COULDNT_CONNECT:
            return K::Refused;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return K::Secure;
        default:
            return K::Other;
    }
}

fetch_error::Network network_error(CURLcode code, const char* detail) {
    return fetch_error::Network{curl_text(code, detail), network_kind(code)};
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

struct MultiDeleter {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};

// One GET without following redirects: the status, the body and where a redirect points.
struct Hop {
    long status = 0;
    std::string body;
    std::optional<std::string> location;
};

Result<Hop, FetchError> get_once(const std::string& url,
                                 const FetchLimits& limits,
                                 std::chrono::milliseconds left,
                                 const std::atomic<bool>* stop) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        return fail(FetchError{fetch_error::Network{"the HTTP client could not be set up",
                                                    fetch_error::NetworkKind::NoClient}});
    CURL* h = easy.get();
    char detail[CURL_ERROR_SIZE] = {};
    Body body;
    body.cap = limits.body_cap;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    // Redirects are followed here, one checked address at a time, never by libcurl itself.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Moriv.AI");
    // Compressed answers are taken; the cap counts what they unpack to.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.body_cap));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(limits.connect, left).count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    platform::http_proxy::apply_environment(h, url);

    curl_multi_add_handle(multi.get(), h);
    for (;;) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) {
            curl_multi_remove_handle(multi.get(), h);
            return fail(FetchError{fetch_error::Network{curl_multi_strerror(mc)}});
        }
        if (running == 0)
            break;
        if (stop != nullptr && stop->load()) {
            curl_multi_remove_handle(multi.get(), h);
            return fail(FetchError{fetch_error::Stopped{}});
        }
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
    }
    CURLcode code = CURLE_OK;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
            code = msg->data.result;
    }
    curl_multi_remove_handle(multi.get(), h);
    if (body.over_cap || code == CURLE_FILESIZE_EXCEEDED)
        return fail(FetchError{fetch_error::TooLarge{limits.body_cap}});
    if (code != CURLE_OK)
        return fail(FetchError{network_error(code, detail)});
    Hop hop;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &hop.status);
    char* location = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr)
        hop.location = std::string(location);
    hop.body = std::move(body.bytes);
    return hop;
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
    if (!curl_ready())
        return fail(FetchError{fetch_error::Network{"the HTTP client could not be set up",
                                                    fetch_error::NetworkKind::NoClient}});
    const Clock::time_point deadline = Clock::now() + limits.total;
    std::string url = address;
    for (std::uint32_t redirects = 0;; ++redirects) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return fail(FetchError{network_error(CURLE_OPERATION_TIMEDOUT, nullptr)});
        }
        auto hop = get_once(url, limits, left, stop);
        if (!hop)
            return fail(hop.error());
        const long status = hop->status;
        if (status >= 300 && status < 400 && hop->location) {
            if (redirects >= limits.redirects)
                return fail(FetchError{fetch_error::TooManyRedirects{}});
            // The place a redirect names passes the same check as a typed address.
            auto next = servers::link::parse(*hop->location);
            if (!next) {
                // A refused place may carry a user name and password: neither the log nor
                // the window repeats them.
                std::string shown = servers::link::without_user_info(*hop->location);
                moriv::log::warn(LOG_TARGET, "a download of " + url + " was sent on to " + shown +
                                                 "; not followed");
                return fail(FetchError{fetch_error::Redirect{std::move(shown)}});
            }
            url = std::move(next->record_address);
            continue;
        }
        if (status == 404 || status == 410)
            return fail(FetchError{fetch_error::NotFound{}});
        if (status < 200 || status > 299)
            return fail(FetchError{fetch_error::Http{status}});
        return std::move(hop->body);
    }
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
