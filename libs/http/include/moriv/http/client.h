#pragma once
// The program's one HTTP client (libcurl): a GET or POST with limits on the time to connect
// and in all and a cap on the body, stoppable from another thread, with the proxies taken from
// the environment in one place (moriv/http/proxy.h). Redirects are never followed by
// libcurl itself: each hop's next address goes through the caller's check first, so that no
// body is sent on to a place the caller did not accept. A byte range and a streamed body are
// there for downloads that resume and write as they go; the answer's head can be seen before
// its body; a session keeps one handle (and its cookies) across exchanges.
//
// Example: perform({.url = "https://example.org/g.sgf"}) answers status 200 with the body; a
// 302 elsewhere under a `check_redirect` that refuses it ends as RedirectRefused with
// `location` set, and nothing is sent there.
//
// Thread contract: `perform` blocks and touches only its arguments, the request's session and
// libcurl's global set-up (made once per process, thread-safe); any thread, many at once, but
// one exchange at a time per session.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moriv::http {

enum class Method : std::uint8_t { Get, Post };

// A limit of time that is not set: libcurl's own then holds (300 s to connect, none in all).
inline constexpr std::chrono::milliseconds NO_TIME_LIMIT = std::chrono::milliseconds::max();

struct Limits {
    std::chrono::milliseconds connect{30'000};
    // The whole exchange, every hop included.
    std::chrono::milliseconds total{300'000};
    // The most body bytes kept or handed on (what a compressed answer unpacks to); 0: no cap.
    std::size_t body_cap = 0;
    // The most redirects followed; one more ends as TooManyRedirects.
    std::uint32_t redirects = 5;
    // A transfer that moves no byte for this long ends as Failed, TimedOut; whole seconds,
    // 0: no such limit.
    std::chrono::seconds idle{0};
};

// The bytes asked for: from `first` to `last` (to the end when none).
struct Range {
    std::uint64_t first = 0;
    std::optional<std::uint64_t> last;
};

// Whether a redirect from `from` (the hop just made, without user information) to `to` (the
// Location resolved against `from`, any user information it names kept) is followed: the
// address to go to, or none to stop there.
using RedirectCheck =
    std::function<std::optional<std::string>(std::string_view from, std::string_view to)>;

// The head of a hop's final answer (an interim 1xx answer is not one), as soon as it is in.
struct Head {
    long status = 0;
    // The fields in order, names in lower case, values trimmed.
    std::vector<std::pair<std::string, std::string>> headers;
    // The body's length as the answer declares it, if it does.
    std::optional<std::uint64_t> declared_length;
};

// One libcurl handle that exchanges use one after another, so that what it keeps (its cookies
// when asked to, its open connections) carries over to the next. Every option is set again
// for each exchange.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when libcurl could not make the handle: an exchange on it ends as NoClient.
    bool valid() const { return handle_ != nullptr; }

    // The CURL* handle.
    void* native_handle() const { return handle_; }

private:
    void* handle_;
};

struct Request {
    Method method = Method::Get;
    // A user name and password in the address are sent as the hop's credentials, and again
    // after a redirect only to the same scheme, host and port.
    std::string url;
    std::string body;                  // POST only (sent as a form unless a header says else)
    std::vector<std::string> headers;  // "name: value"
    Limits limits;
    std::string user_agent;          // empty: none sent
    bool accept_compressed = false;  // ask for gzip or deflate and unpack them
    std::optional<Range> range;
    // Takes each piece of the body as it arrives in place of `Response::body`; false ends the
    // transfer as Stopped. Called on the caller's thread.
    std::function<bool(std::string_view)> on_body;
    // Empty: a redirect is not followed, its answer is the response.
    RedirectCheck check_redirect;
    // Set from another thread: the transfer ends within a few milliseconds as Stopped.
    const std::atomic<bool>* stop = nullptr;
    // A second such flag, shared by every exchange of one client (set when it closes at quit).
    const std::atomic<bool>* quit = nullptr;
    // Called once per hop when the head of its final answer is complete, before its body;
    // false ends the transfer as Stopped. Called on the caller's thread.
    std::function<bool(const Head&)> on_head;
    // The handle to use; none: a fresh one for each hop.
    Session* session = nullptr;
    // Turns on the handle's cookie engine (kept by a session for its next exchanges).
    bool cookies = false;
    // The proxies from the environment (moriv/http/proxy.h); false: libcurl's own reading.
    bool environment_proxies = true;
    // Sets further options on each hop's handle (a CURL*) just before it runs.
    std::function<void(void* curl_handle, std::string_view url)> prepare;
};

// How the exchange ended.
enum class End : std::uint8_t {
    Answered,          // a whole answer, whatever its status
    NoClient,          // libcurl could not be set up
    Failed,            // no connection, a time-out, a broken transfer: see `error`, `kind`
    TooLarge,          // the body passed the cap
    Stopped,           // the stop flag, `on_head` or `on_body`
    RedirectRefused,   // the check refused `location`
    TooManyRedirects,  // one redirect more than the limit
};

// What a failed transfer was, as far as the program words it; anything else is Other.
// CutShort: the connection closed before the whole body that the answer announced.
enum class FailureKind : std::uint8_t { Other, TimedOut, NoSuchHost, Refused, Secure, CutShort };

struct Response {
    End end = End::Answered;
    std::string error;  // Failed: libcurl's text with its detail
    FailureKind kind = FailureKind::Other;
    // The head of the last hop's answer arrived: a failure after it is one of the body.
    bool head_done = false;
    long status = 0;
    std::string url;                      // the last hop's address, without user information
    std::optional<std::string> location;  // where the last answer sent on to, resolved
    std::string peer;                     // "127.0.0.1:3180", "[::1]:443" or "unknown"
    // The last answer's header fields in order, names in lower case, values trimmed.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // empty when `on_body` took it
    // Failed: libcurl's own words alone (its detail when it gave one, else the code's text).
    std::string detail;

    // The first field of that name (lower case), if any.
    std::optional<std::string_view> header(std::string_view name) const;
};

Response perform(const Request& request);

// `reference` (a Location's value) read against the address `base` it came from, as a browser
// resolves it; a text that is no address comes back as it stands, for the caller's check to
// refuse.
std::string resolve_reference(const std::string& base, const std::string& reference);

}  // namespace moriv::http
