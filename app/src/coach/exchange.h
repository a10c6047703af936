#pragma once
// One question to the coach: an HTTP POST of the request to the address in the settings, made
// with the program's HTTP client on the background runtime's blocking pool. A redirect is
// followed, as a POST, only to an address Open from URL would download from (https, or plain
// http on this machine; never from https down to http) and at most five times; the position
// is not sent anywhere else. Whatever happens (an answer, an
// error answer, a broken connection, an unreadable body, a service that never answers) ends
// as a Reply or one line of English text naming the step where the exchange stopped:
//   "POST <address> (N bytes of JSON; proxy variables set: none): no answer: …"
//   "<that>: 404 Not Found from <address> (peer 127.0.0.1:3180) after 12 ms; content-type …,
//    server …, x-powered-by …; body: …"
// The address's user name and password go with the request but never into these texts.
//
// Thread contract: `exchange` blocks and touches only its arguments (any thread, one call per
// question); `spawn_ask` is called on the UI thread and posts one AppEvent::CoachAnswer.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "moriv/game/game.h"

#include "coach/request.h"
#include "events/coach_reply.h"
#include "runtime.h"

namespace moriv::app::coach {

constexpr std::string_view LOG_TARGET = "moriv_app::app::coach";

// How long an exchange may take, and how much of a body is read. A service that accepts the
// connection and then says nothing would otherwise hold the one question in flight forever,
// and a huge body would be held in memory whole.
struct ExchangeLimits {
    std::chrono::milliseconds connect{30'000};
    std::chrono::milliseconds total{300'000};
    std::size_t body_cap = std::size_t{8} << 20;
};

// The limits, shortened or lengthened by MORIV_COACH_CONNECT_MS and MORIV_COACH_LIMIT_MS
// (test hooks). UI thread.
ExchangeLimits limits_from_environment();

// What the coach area hands to the task; the task owns all of it.
struct CoachTask {
    CoachRequest request;
    std::string url;
    runtime::EventSender events;
    std::uint64_t generation = 0;
    game::NodeKey node;
    std::uint64_t stamp = 0;
    ExchangeLimits limits;
    // Set when the program closes: the exchange gives up within a few milliseconds.
    std::shared_ptr<const std::atomic<bool>> stop;
};

// Sends the request and reads the answer (blocks until done, failed, out of time or
// stopped).
CoachResult exchange(const CoachRequest& request,
                     std::string_view url,
                     const ExchangeLimits& limits,
                     const std::atomic<bool>* stop = nullptr);

// Starts the question on the runtime's blocking pool; its answer arrives as
// event::CoachAnswer (a fault of the task itself arrives as an error text).
void spawn_ask(const runtime::Handle& rt, CoachTask task);

// "none", or the names among HTTP_PROXY, http_proxy, HTTPS_PROXY, https_proxy, ALL_PROXY,
// all_proxy, NO_PROXY, no_proxy (in this order) that the environment holds, joined by ", ".
std::string proxy_from_env();

// The address without its user name and password ("http://u:p@h/x" gives "http://h/x").
std::string without_user_info(std::string_view url);

// The standard reason phrase of a status code ("Not Found"); empty for codes without one.
std::string_view reason_phrase(long code);

}  // namespace moriv::app::coach
