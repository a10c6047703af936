#include "moriv/servers/client.h"

#include <utility>

#include <asio/this_coro.hpp>

#include "moriv/base/version.h"
#include "moriv/json/parse.h"
#include "moriv/servers/url.h"

#include "transfer.h"
#include "utf8.h"

namespace moriv::servers {

ServerClient::ServerClient(Origins origins_in,
                           std::shared_ptr<SecretStore> secrets_in,
                           std::shared_ptr<Clock> clock_in,
                           Clock::duration spacing,
                           Clock::duration retry_base_in,
                           runtime::WeakHandle runtime_in)
    : origins(std::move(origins_in)),
      retry_base(retry_base_in),
      clock(std::move(clock_in)),
      pacer(clock, spacing, runtime_in.core()),
      secrets(std::move(secrets_in)),
      runtime(std::move(runtime_in)) {}

void ServerClient::close() const {
    quitting->store(true);
    pacer.close();
}

namespace client {
namespace {

constexpr std::string_view MOBILE_AGENT =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 16_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
    "Gecko) Version/16.0 Mobile/15E148 Safari/604.1";
constexpr std::string_view SITE = "https://moriv.kelvara.com";
// Deep enough for every answer the servers send; deeper is no answer of theirs.
constexpr std::size_t MAX_JSON_DEPTH = 64;

// Stops the exchange when the watching coroutine leaves early (its task abandoned).
struct StopUnlessDone {
    std::shared_ptr<detail::Transfer> transfer;
    bool done = false;

    ~StopUnlessDone() {
        if (!done)
            transfer->stop();
    }
};

}  // namespace

std::shared_ptr<ServerClient> make(Origins origins,
                                   std::shared_ptr<SecretStore> secrets,
                                   runtime::WeakHandle runtime) {
    return build(std::move(origins), std::move(secrets), std::chrono::milliseconds(700),
                 std::chrono::seconds(1), steady_clock(), std::move(runtime));
}

std::shared_ptr<ServerClient> build(Origins origins,
                                    std::shared_ptr<SecretStore> secrets,
                                    Clock::duration spacing,
                                    Clock::duration retry_base,
                                    std::shared_ptr<Clock> clock,
                                    runtime::WeakHandle runtime) {
    return std::make_shared<ServerClient>(std::move(origins), std::move(secrets), std::move(clock),
                                          spacing, retry_base, std::move(runtime));
}

std::string user_agent(const ServerClient&, bool mobile) {
    if (mobile)
        return std::string(MOBILE_AGENT);
    return "moriv/" + std::string(APP_VERSION) + " (+" + std::string(SITE) + ")";
}

Result<std::string, Error> host_key(std::string_view address) {
    auto parsed = url::parse(address);
    if (!parsed)
        return fail(malformed(std::move(parsed).error()));
    if (!url::is_web(*parsed) || parsed->host.empty())
        return fail(malformed("url has no host"));
    std::string key = parsed->host;
    if (parsed->port)
        key += ":" + std::to_string(*parsed->port);
    return key;
}

bool is_digits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

Result<std::uint64_t, Error> page_error(std::optional<std::uint64_t> parsed) {
    if (!parsed)
        return fail(malformed("page is not a number"));
    return *parsed;
}

asio::awaitable<Result<std::string, Error>> get(std::shared_ptr<const ServerClient> client,
                                                std::string address,
                                                bool priority,
                                                bool mobile) {
    auto key = host_key(address);
    if (!key)
        co_return fail(std::move(key).error());
    // host_key has read it already.
    const auto first = url::parse(address);
    const auto executor = co_await asio::this_coro::executor;
    std::uint32_t attempt = 0;
    std::uint32_t redirects = 0;
    for (;;) {
        detail::Request request{address, user_agent(*client, mobile), client->time_limit,
                                std::nullopt, false};
        auto transfer = std::make_shared<detail::Transfer>(
            std::make_shared<detail::Easy>(), std::move(request), executor, client->quitting);
        StopUnlessDone guard{transfer};
        auto head = co_await pacer::run(
            client->pacer, *key, priority, [&]() -> asio::awaitable<Result<detail::Head, Error>> {
                if (auto started = transfer->start(client->runtime); !started)
                    co_return fail(std::move(started).error());
                co_return co_await transfer->head();
            });
        if (!head)
            co_return fail(std::move(head).error());
        const std::uint16_t status = head->status;
        if (status >= 200 && status <= 299) {
            auto body = co_await transfer->body();
            guard.done = true;
            co_return body;
        }
        // Any other answer is dropped unread.
        if (status == 404)
            co_return fail(Error(error::NotFound{}));
        if (status >= 300 && status <= 399 && head->location) {
            if (redirects >= MAX_REDIRECTS)
                co_return fail(malformed("too many redirects"));
            // Where a redirect points passes the check of everything the program sends on
            // (https, plain http only on this machine) and stays on the site first asked, so
            // that no player's id or name goes to another host; it is paced on its own host.
            const auto next = url::secure_redirect(address, *head->location);
            std::optional<url::Url> next_url;
            if (next) {
                if (auto read = url::parse(*next))
                    next_url = std::move(*read);
            }
            if (!next_url || !first || !url::same_site(*first, *next_url)) {
                co_return fail(malformed(std::string(REFUSED_REDIRECT) +
                                         link::without_user_info(*head->location)));
            }
            auto next_key = host_key(*next);
            if (!next_key)
                co_return fail(std::move(next_key).error());
            address = std::move(*next);
            key = std::move(next_key);
            ++redirects;
            continue;
        }
        if ((status == 429 || (status >= 500 && status <= 599)) && attempt < 3) {
            co_await client->clock->wait_until(client->clock->now() +
                                               client->retry_base * (1 << attempt));
            ++attempt;
            continue;
        }
        co_return fail(Error(error::Http{status}));
    }
}

Result<nlohmann::json, Error> parse_answer(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::string text = detail::valid_utf8(bytes);
    auto doc = json::parse_bounded(text, MAX_JSON_DEPTH);
    if (!doc)
        return fail(malformed(std::string(NOT_JSON) + json::display(doc.error())));
    return std::move(*doc);
}

asio::awaitable<Result<nlohmann::json, Error>> read_json(std::shared_ptr<const ServerClient> client,
                                                         std::string address,
                                                         bool priority,
                                                         bool mobile) {
    auto body = co_await get(std::move(client), std::move(address), priority, mobile);
    if (!body)
        co_return fail(std::move(body).error());
    co_return parse_answer(*body);
}

}  // namespace client
}  // namespace moriv::servers
