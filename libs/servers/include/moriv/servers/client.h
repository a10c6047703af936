#pragma once
// The one shared client of the Go server clients, and the paced GET every server request is:
// per host one request at a time and 0.7 s between starts (pacer.h), retried after 1, 2 and
// 4 s when the server is busy or failing (429, 500-599), 404 as NotFound, bodies limited to
// 8 MiB, at most five redirects, each to https (plain http only on this machine) on the site
// first asked (url::secure_redirect, url::same_site), and every refusal an `Error`.
//
// The exchange runs on libcurl in the runtime's blocking pool: the host's turn ends when the
// answer's status and headers are in, and the body is read after the turn has moved on. TLS
// verification stays on; a request gives up after 30 s; the proxy variables are honoured
// as a desktop program honours them, in either case, and never for this machine itself.
//
// Thread contract: a `ServerClient` never changes after `build`; share it by `shared_ptr`
// between any number of tasks on any threads. `get` and `read_json` are Asio coroutines for
// the runtime's workers; abandoning one (its task aborted) stops its transfer and hands the
// host's turn on. `close` (any thread, at quit) ends them all.
//
// Example:
//   auto client = client::make(Origins::standard(), secrets::open(), rt->handle());
//   auto body = co_await client::get(client, client->origins.zorv + "/api/v1/games/1/sgf",
//                                    false, false);
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/runtime/runtime.h"
#include "moriv/servers/clock.h"
#include "moriv/servers/error.h"
#include "moriv/servers/game_link.h"
#include "moriv/servers/pacer.h"
#include "moriv/servers/secrets.h"

namespace moriv::servers {

inline constexpr std::size_t MAX_BODY_BYTES = 8'388'608;
inline constexpr std::uint32_t MAX_REDIRECTS = 5;

class ServerClient {
public:
    ServerClient(Origins origins_in,
                 std::shared_ptr<SecretStore> secrets_in,
                 std::shared_ptr<Clock> clock_in,
                 Clock::duration spacing,
                 Clock::duration retry_base_in,
                 runtime::WeakHandle runtime_in);

    const Origins origins;
    const Clock::duration retry_base;
    const std::shared_ptr<Clock> clock;
    // Internally locked: a shared, otherwise unchanging client still paces.
    mutable Pacer pacer;
    const std::shared_ptr<SecretStore> secrets;
    // Whose blocking pool runs the transfers.
    const runtime::WeakHandle runtime;
    // Each request gives up after this long (the clock of the network, not `clock`).
    std::chrono::milliseconds time_limit{30'000};
    // Set by `close`: every exchange of this client stops within a few milliseconds.
    const std::shared_ptr<std::atomic<bool>> quitting = std::make_shared<std::atomic<bool>>(false);

    // At quit, before the runtime goes: stops every exchange under way, sends every waiting
    // request away and refuses later ones, so that quitting waits for no server and no
    // request frame dropped with the runtime hands its host's turn to anyone.
    void close() const;
};

namespace client {

// The client with the standard spacing of 0.7 s, a retry base of 1 s and the steady clock.
std::shared_ptr<ServerClient> make(Origins origins,
                                   std::shared_ptr<SecretStore> secrets,
                                   runtime::WeakHandle runtime);

// The client with the given spacing, retry base and clock (tests move time by hand).
std::shared_ptr<ServerClient> build(Origins origins,
                                    std::shared_ptr<SecretStore> secrets,
                                    Clock::duration spacing,
                                    Clock::duration retry_base,
                                    std::shared_ptr<Clock> clock,
                                    runtime::WeakHandle runtime);

// The User-Agent of one request: the program's own ("moriv/<version> (+<site>)") or, with
// `mobile`, a fixed iPhone Safari text (the FoxWQ and Tencent lists answer phones only).
std::string user_agent(const ServerClient& client, bool mobile);

// The pacing key of an address: its host, and ":" and the port when the address names one.
// Malformed with the address parser's text, or "url has no host".
Result<std::string, Error> host_key(std::string_view address);

// True for a non-empty run of the ASCII digits 0 to 9.
bool is_digits(std::string_view text);

// A page number read, or Malformed "page is not a number".
Result<std::uint64_t, Error> page_error(std::optional<std::uint64_t> parsed);

// The body of `address` fetched with GET, paced on its host (the first line when
// `priority`), retried, limited and followed through redirects as the header says.
asio::awaitable<Result<std::string, Error>> get(std::shared_ptr<const ServerClient> client,
                                                std::string address,
                                                bool priority,
                                                bool mobile);

// `get`, then the body read as one JSON value: a leading byte-order mark dropped, invalid
// UTF-8 replaced by U+FFFD, nothing but white space after the value; Malformed otherwise.
asio::awaitable<Result<nlohmann::json, Error>> read_json(std::shared_ptr<const ServerClient> client,
                                                         std::string address,
                                                         bool priority,
                                                         bool mobile);

// The body bytes read as a JSON answer, as `read_json` reads them.
Result<nlohmann::json, Error> parse_answer(std::string_view bytes);

}  // namespace client
}  // namespace moriv::servers
