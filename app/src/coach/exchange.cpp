/*
 * Carries one coach question over HTTP and folds each outcome into a CoachResult: the parsed
 * reply, or one text that says how far the exchange got. spawn_ask moves the task onto the
 * runtime, where exchange blocks until the client is done. The error texts grow in layers: a
 * description made before sending, then a status line once a response head is there, then what
 * became of the body. Writing the request and parsing the answer are left to write_request,
 * read_reply and read_error. The request's address, the answering address and a refused location
 * lose their user info before they are quoted.
 */
#include "coach/exchange.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "moriv/base/text.h"
#include "moriv/engine/http.h"

#include "env_delay.h"
#include "platform/http_client.h"

namespace moriv::app::coach {

namespace {

using Clock = std::chrono::steady_clock;

// The most redirects an exchange follows, each to a checked place.
constexpr std::uint32_t MAX_REDIRECTS = 5;
// The most characters of an unreadable body that go into the error text.
constexpr std::size_t EXCERPT_CHARS = 1000;

// A value that is not valid UTF-8 counts as unset, so proxy_from_env leaves its name out. The
// value is copied at once because a later change of the environment may invalidate getenv's
// pointer.
std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || !text::is_valid_utf8(v))
        return std::nullopt;
    return std::string(v);
}

// One byte outside tab and 0x20 to 0x7e rejects the whole value: "text/html" passes, the same text
// with a line break in it does not.
bool printable(std::string_view v) {
    for (const char c : v) {
        const auto b = static_cast<unsigned char>(c);
        if (b != '\t' && (b < 0x20 || b > 0x7e))
            return false;
    }
    return true;
}

// A missing header and an unprintable one both read "(none)", so a header from the service cannot
// break the one-line error text.
std::string header_value(const platform::http::Response& answer, std::string_view name) {
    const std::optional<std::string_view> v = answer.header(name);
    return v && printable(*v) ? std::string(*v) : "(none)";
}

// The first 1000 characters (code points) of a UTF-8 text.
std::string excerpt(const std::string& text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // just before the lead byte of character 1001 and never inside one. For "é" (C3 A9), C3
        // counts and A9 does not.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == EXCERPT_CHARS)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

}  // namespace

// Starts from the struct's defaults, 30 s to connect and 300 s in total. No variable reaches
// body_cap, which stays at 8 MiB.
ExchangeLimits limits_from_environment() {
    ExchangeLimits out;
    out.connect = milliseconds_from_environment("MORIV_COACH_CONNECT_MS", out.connect, out.connect);
    out.total = milliseconds_from_environment("MORIV_COACH_LIMIT_MS", out.total, out.total);
    return out;
}

std::string proxy_from_env() {
    // The values stay out of the text, since a proxy address may itself hold a password. Where the
    // platform ignores case in variable names, as Windows does, one variable is listed under both
    // spellings.
    static constexpr const char* NAMES[] = {"HTTP_PROXY",  "http_proxy", "HTTPS_PROXY",
                                            "https_proxy", "ALL_PROXY",  "all_proxy",
                                            "NO_PROXY",    "no_proxy"};
    std::string out;
    for (const char* name : NAMES) {
        if (!env_text(name))
            continue;
        if (!out.empty())
            out += ", ";
        out += name;
    }
    return out.empty() ? "none" : out;
}

std::string without_user_info(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos)
        return std::string(url);
    const std::size_t host_start = scheme_end + 3;
    const auto authority_end = url.find_first_of("/?#", host_start);
    const std::string_view authority = url.substr(
        host_start, authority_end == std::string_view::npos ? std::string_view::npos
                                                            : authority_end - host_start);
    // The last '@' counts: in "u:p@q@h" a cut at the first one would leave "q", a piece of the
    // password, in the text.
    const auto at = authority.rfind('@');
    if (at == std::string_view::npos)
        return std::string(url);
    std::string out(url.substr(0, host_start));
    out += url.substr(host_start + at + 1);
    return out;
}

std::string_view reason_phrase(long code) {
    // One table of phrases serves every client: the engine's downloads keep it.
    if (code < 100 || code > 999)
        return {};
    // The range test above also keeps the narrowing from long to int lossless.
    return moriv::engine::http::reason_phrase(static_cast<int>(code));
}

CoachResult exchange(const CoachRequest& request,
                     std::string_view url,
                     const ExchangeLimits& limits,
                     const std::atomic<bool>* stop) {
    // 1. The body.
    auto written = write_request(request);
    // No connection has been tried yet, so the text of write_request stands alone, without the
    // description.
    if (!written)
        return written.error();
    const std::string body = std::move(*written);
    // 2. The description line, without the address's user name and password.
    const std::string shown_url = without_user_info(url);
    // Made before sending because each failure text from here on begins with it.
    const std::string description =
        fmt::format("POST {} ({} bytes of JSON; proxy variables set: {})", shown_url, body.size(),
                    proxy_from_env());
    // 3.
    const Clock::time_point start = Clock::now();
    // 4. One exchange: every redirect is checked as Open from URL checks an address, and the
    // request goes on only to a place that passes.
    namespace http = platform::http;
    http::Request exchange_request;
    exchange_request.method = http::Method::Post;
    exchange_request.url = std::string(url);
    exchange_request.body = body;
    exchange_request.headers = {"content-type: application/json"};
    exchange_request.limits.connect = limits.connect;
    exchange_request.limits.total = limits.total;
    // The cap is in bytes; the message about a body that is too long shifts it right by 20, so the
    // default 8388608 reads as 8 MiB and a fraction of a MiB is dropped.
    exchange_request.limits.body_cap = limits.body_cap;
    exchange_request.limits.redirects = MAX_REDIRECTS;
    exchange_request.check_redirect = http::secure_redirect;
    exchange_request.stop = stop;
    const http::Response answer = http::perform(exchange_request);
    // Only ends without a response to describe return here. A failure after the head arrived
    // leaves the switch, so that its status line is built first and the broken body is reported
    // after it.
    switch (answer.end) {
        case http::End::NoClient:
            return description + ": no answer: the HTTP client could not be set up";
        case http::End::Stopped:
            return description + ": no answer: the program is closing";
        case http::End::Failed:
            // 5. No response.
            if (!answer.head_done)
                return description + ": no answer: " + answer.error;
            break;
        default:
            break;
    }
    // 6. The status line.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    const std::string_view reason = reason_phrase(answer.status);
    const std::string status_text = reason.empty() ? std::to_string(answer.status)
                                                   : fmt::format("{} {}", answer.status, reason);
    // The description names the address that was asked, this part the one the answer carries. The
    // time runs until perform returned, so it includes redirects and the body.
    const std::string status_line = fmt::format(
        "{}: {} from {} (peer {}) after {} ms; content-type {}, server {}, x-powered-by {}",
        description, status_text, without_user_info(answer.url), answer.peer, ms.count(),
        header_value(answer, "content-type"), header_value(answer, "server"),
        header_value(answer, "x-powered-by"));
    // A redirect the exchange does not follow: the position is not sent there.
    if (answer.end == http::End::RedirectRefused) {
        const std::string location = answer.location.value_or("");
        // without_user_info gives back the same text when there is nothing to remove, so a
        // difference between the two strings is the test for credentials.
        const std::string shown = without_user_info(location);
        // Credentials in a place the service names are refused whatever its scheme: that is
        // the reason to give, not the scheme's.
        const char* why = shown != location ? "the address holds a user name or password"
                                            : "only https, or plain http on this machine";
        return fmt::format("{}; not sent on to {}: {}", status_line, shown, why);
    }
    if (answer.end == http::End::TooManyRedirects)
        return fmt::format("{}; not sent on: more than {} redirects", status_line, MAX_REDIRECTS);
    // 7. The whole body, up to the cap.
    if (answer.end == http::End::TooLarge)
        return fmt::format("{}; the body did not arrive: the body is longer than {} MiB",
                           status_line, limits.body_cap >> 20);
    if (answer.end == http::End::Failed)
        return status_line + "; the body did not arrive: " + answer.error;
    // The ends tested above have returned, so a body cut short is never parsed: a 200 whose
    // connection broke is reported as a body that did not arrive, not as bad JSON.
    const long status = answer.status;
    // excerpt finds characters by their lead bytes, so the body is sanitized before it is parsed
    // or quoted.
    const std::string text = text::sanitize_utf8(answer.body);
    // 9.
    if (status >= 200 && status <= 299) {
        auto reply = read_reply(text);
        if (reply)
            return std::move(*reply);
        return fmt::format("{}; the body is not an answer ({}): {}", status_line, reply.error(),
                           excerpt(text));
    }
    // 10.
    if (auto err = read_error(text))
        return status_line + "; body: " + err->message;
    // Reached when the body is not the service's own error record, for instance an HTML page from
    // a proxy on the way; its beginning is quoted as it came.
    return status_line + "; body: " + excerpt(text);
}

void spawn_ask(const runtime::Handle& rt, CoachTask task) {
    // These are copied out before the task moves into the worker, because both callbacks below
    // need them to label the answer.
    const std::uint64_t generation = task.generation;
    const game::NodeKey node = task.node;
    const std::uint64_t stamp = task.stamp;
    // A separate copy, since arguments of one call are evaluated in no fixed order: task.events
    // read beside std::move(task) could already be moved from.
    runtime::EventSender events = task.events;
    runtime::spawn_named<CoachResult>(
        rt, "coach", std::nullopt, std::move(events),
        [task = std::move(task)]() mutable -> CoachResult {
            // The closure owns the task, and with it a share of the stop flag, so the raw pointer
            // stays valid for the whole exchange.
            return exchange(task.request, task.url, task.limits, task.stop.get());
        },
        [generation, node, stamp](CoachResult result) -> AppEvent {
            return event::CoachAnswer{generation, node, stamp, std::move(result)};
        },
        [generation, node, stamp](const TaskFailure& f) -> AppEvent {
            // A task that fails still ends in a CoachAnswer with the same labels; the tag picks
            // the text alternative of the result explicitly.
            return event::CoachAnswer{generation, node, stamp,
                                      CoachResult(std::in_place_type<std::string>, display(f))};
        });
}

}  // namespace moriv::app::coach
