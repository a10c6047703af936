/*
 * Sends one question to the coach's HTTP endpoint and turns whatever happens into a result: the
 * parsed reply, or one line of text saying how far the exchange got. The exchange blocks its
 * caller while it drives a libcurl transfer; two callbacks fill a shared record with the head's
 * state and the body, and that record later decides between "no answer" and "the body did not
 * arrive". The asynchronous entry point runs the exchange as a named task and wraps its result, or
 * the task's failure, in the same event.
 */
#include "app/coach/exchange.h"

#include <cstdlib>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "moriv/base/text.h"

#include "env_delay.h"

namespace moriv::app::coach {

namespace {

using Clock = std::chrono::steady_clock;

// How often a running exchange looks at the stop flag.
constexpr int POLL_MS = 50;
// The most characters of an unreadable body that go into the error text.
constexpr std::size_t EXCERPT_CHARS = 1000;

// The result of the first call is kept, so a failed set-up is not tried again and later questions
// fail at once.
bool curl_ready() {
    // libcurl's global set-up, once per process before the first handle.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// Unset and not valid UTF-8 both give nothing; a variable set to the empty string still counts as
// set.
std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || !text::is_valid_utf8(v))
        return std::nullopt;
    return std::string(v);
}

// What the transfer saw while it ran: the head of the final response and the body so far.
struct Transfer {
    std::string body;
    // Stays zero, which refuses any body byte, until the exchange copies the limit in.
    std::size_t cap = 0;
    bool over_cap = false;
    // The status of the latest head, or 0 while its status line could not be read.
    long code = 0;
    bool location = false;
    bool head_done = false;
};

// Appends one chunk, or refuses it whole when it would pass the cap. With a cap of 10 and 8 bytes
// held, a chunk of 2 fits exactly, while one of 3 ends the transfer and leaves the body at 8.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        // libcurl reports this stop as a plain write error, so the flag is what lets the exchange
        // name the length as the cause.
        t->over_cap = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// Notes when the head of the response that will be read (not a redirect being followed nor
// an interim 1xx answer) is complete, so that a later failure is one of the body.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    // Each response of a redirect chain starts with its own status line, so what was noted of the
    // previous head is dropped here.
    if (line.rfind("HTTP/", 0) == 0) {
        const auto space = line.find(' ');
        t->code = 0;
        t->location = false;
        if (space != std::string_view::npos) {
            // The three characters after the first space: "HTTP/1.1 404 Not Found" gives 404.
            // Anything that does not parse leaves the code at 0, which never completes a head.
            const auto digits = line.substr(space + 1, 3);
            if (const auto v = text::parse_unsigned(digits, 999))
                t->code = static_cast<long>(*v);
        }
    } else if (text::starts_with_ci(line, "location:")) {
        t->location = true;
    } else if (line == "\r\n" || line == "\n") {
        // Only a 3xx with a Location is passed over as a redirect: a 302 with one waits for the
        // next head, while a 304 without one is itself the final response.
        const bool redirect = t->code >= 300 && t->code < 400 && t->location;
        if (t->code >= 200 && !redirect)
            t->head_done = true;
    }
    return n;
}

// The curl code's text and, when curl said more, its detail.
std::string curl_chain(CURLcode code, const char* detail) {
    // The detail is left out when it is empty or equals the general text, so that the message does
    // not say the same thing twice.
    std::string out = curl_easy_strerror(code);
    if (detail != nullptr && detail[0] != '\0' && out != detail) {
        std::string d = detail;
        while (!d.empty() && (d.back() == '\n' || d.back() == '\r'))
            d.pop_back();
        out += ": " + d;
    }
    return out;
}

// Accepts tabs and the ASCII range 0x20 to 0x7e; an empty value passes.
bool printable(std::string_view v) {
    for (const char c : v) {
        const auto b = static_cast<unsigned char>(c);
        if (b != '\t' && (b < 0x20 || b > 0x7e))
            return false;
    }
    return true;
}

// Reads the header from the last response of the chain (the -1), so a redirect's own headers are
// not shown. The value belongs to the handle and is copied before returning. A header present but
// empty gives an empty text, not "(none)".
std::string header_value(CURL* easy, const char* name) {
    curl_header* h = nullptr;
    if (curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &h) != CURLHE_OK || h == nullptr)
        return "(none)";
    const std::string_view v = h->value != nullptr ? h->value : "";
    return printable(v) ? std::string(v) : "(none)";
}

std::string peer_of(CURL* easy) {
    char* ip = nullptr;
    long port = 0;
    if (curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip) != CURLE_OK || ip == nullptr ||
        ip[0] == '\0')
        return "unknown";
    curl_easy_getinfo(easy, CURLINFO_PRIMARY_PORT, &port);
    const std::string_view address = ip;
    // A colon means an IPv6 address; the brackets keep its own colons apart from the one before
    // the port.
    if (address.find(':') != std::string_view::npos)
        return fmt::format("[{}]:{}", address, port);
    return fmt::format("{}:{}", address, port);
}

// The first 1000 characters (code points) of a UTF-8 text.
std::string excerpt(const std::string& text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts only bytes that start a character, skipping UTF-8 continuation bytes (10xxxxxx).
        // The cut falls where character 1001 starts, so none is split: a text of three-byte
        // characters is cut at byte 3000, and one of exactly 1000 characters comes back whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == EXCERPT_CHARS)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

struct MultiDeleter {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};

struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// Only the two times can be overridden; the body cap keeps its default.
ExchangeLimits limits_from_environment() {
    ExchangeLimits out;
    out.connect = milliseconds_from_environment("MORIV_COACH_CONNECT_MS", out.connect, out.connect);
    out.total = milliseconds_from_environment("MORIV_COACH_LIMIT_MS", out.total, out.total);
    return out;
}

// Lists names and never values, since a proxy's value can carry a password and this text goes into
// the messages.
std::string proxy_from_env() {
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

// Drops everything up to the last "@" of the authority: after the scheme, "user:pw@host/ask"
// becomes "host/ask". An "@" in the path or query is left alone because the search ends at the
// first "/", "?" or "#". A text without "://" is returned unchanged.
std::string without_user_info(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos)
        return std::string(url);
    const std::size_t host_start = scheme_end + 3;
    const auto authority_end = url.find_first_of("/?#", host_start);
    const std::string_view authority = url.substr(
        host_start, authority_end == std::string_view::npos ? std::string_view::npos
                                                            : authority_end - host_start);
    // The last one, because a password may itself hold an unescaped "@".
    const auto at = authority.rfind('@');
    if (at == std::string_view::npos)
        return std::string(url);
    std::string out(url.substr(0, host_start));
    out += url.substr(host_start + at + 1);
    return out;
}

struct Reason {
    long code;
    std::string_view phrase;
};

constexpr Reason REASONS[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Payload Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Entity"},
    {425, "Too Early"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {511, "Network Authentication Required"},
};

// Empty for a code the table lacks; the status is then shown as its number alone.
std::string_view reason_phrase(long code) {
    for (const Reason& r : REASONS) {
        if (r.code == code)
            return r.phrase;
    }
    return {};
}

// Blocks until the transfer ends, a limit passes or the stop flag is seen, so it belongs on a
// worker. A null stop means it cannot be stopped early.
CoachResult exchange(const CoachRequest& request,
                     std::string_view url,
                     const ExchangeLimits& limits,
                     const std::atomic<bool>* stop) {
    // 1. The body.
    auto written = write_request(request);
    if (!written)
        return written.error();
    // libcurl keeps only a pointer to the posted bytes, so this string has to stay alive and
    // unchanged until the transfer is over.
    const std::string body = std::move(*written);
    // 2. The description line, without the address's user name and password.
    const std::string shown_url = without_user_info(url);
    const std::string description =
        fmt::format("POST {} ({} bytes of JSON; proxy variables set: {})", shown_url, body.size(),
                    proxy_from_env());
    // 3.
    const Clock::time_point start = Clock::now();
    // 4. A new client for every question.
    if (!curl_ready())
        return description + ": no answer: the HTTP client could not be set up";
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    // The multi interface hands control back between steps, which is what lets the loop below look
    // at the stop flag.
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        return description + ": no answer: the HTTP client could not be set up";
    CURL* h = easy.get();
    char detail[CURL_ERROR_SIZE] = {};
    Transfer t;
    t.cap = limits.body_cap;
    std::unique_ptr<curl_slist, ListDeleter> headers(
        curl_slist_append(nullptr, "content-type: application/json"));
    const std::string url_text(url);
    curl_easy_setopt(h, CURLOPT_URL, url_text.c_str());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    // With the size given, libcurl does not measure the body as a C string.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    // A redirect keeps the POST a POST, whatever the status.
    curl_easy_setopt(h, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to another scheme, such as a local file, fails instead of being followed.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which do not mix with a multi-threaded
    // program.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    // Covers the whole transfer, connecting, redirects and body included; libcurl takes zero as no
    // limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    // libcurl reads the lower-case http_proxy only (the upper-case one is refused for plain
    // HTTP there, as a CGI program's environment may carry it from a request header); a
    // desktop program honours both spellings.
    const std::optional<std::string> upper_http = env_text("HTTP_PROXY");
    const bool plain_http = text::starts_with_ci(url, "http://");
    // The lower-case spelling wins whenever it is set, even to an empty value.
    if (plain_http && upper_http && !upper_http->empty() && !env_text("http_proxy"))
        curl_easy_setopt(h, CURLOPT_PROXY, upper_http->c_str());
    curl_multi_add_handle(multi.get(), h);
    bool stopped = false;
    for (;;) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) {
            curl_multi_remove_handle(multi.get(), h);
            return description + ": no answer: " + curl_multi_strerror(mc);
        }
        // Looked at before the stop flag, so a transfer that has just finished is still reported
        // when the program is closing.
        if (running == 0)
            break;
        if (stop != nullptr && stop->load()) {
            stopped = true;
            break;
        }
        // Returns early when a socket is ready, so the interval delays only the look at the stop
        // flag, not the data.
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
    }
    CURLcode code = CURLE_OK;
    int left = 0;
    // The result has to be read before the handle is removed, as removal discards its pending
    // messages.
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
            code = msg->data.result;
    }
    curl_multi_remove_handle(multi.get(), h);
    // A stopped transfer has left no result, so the code still reads as success; without this
    // return a partial body would be taken for a whole one.
    if (stopped)
        return description + ": no answer: the program is closing";
    // 5. No response.
    if (code != CURLE_OK && !t.head_done)
        return description + ": no answer: " + curl_chain(code, detail);
    // 6. The status line.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    char* final_url = nullptr;
    // The address after any redirects. It can carry a user name and password too, so it is
    // stripped like the first one.
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &final_url);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    const std::string_view reason = reason_phrase(status);
    // For example "404 Not Found", or just "599" for a code without a phrase.
    const std::string status_text =
        reason.empty() ? std::to_string(status) : fmt::format("{} {}", status, reason);
    const std::string status_line = fmt::format(
        "{}: {} from {} (peer {}) after {} ms; content-type {}, server {}, x-powered-by {}",
        description, status_text,
        without_user_info(final_url != nullptr ? std::string_view(final_url) : url), peer_of(h),
        ms.count(), header_value(h, "content-type"), header_value(h, "server"),
        header_value(h, "x-powered-by"));
    // 7. The whole body, up to the cap.
    if (t.over_cap)
        return fmt::format("{}; the body did not arrive: the body is longer than {} MiB",
                           status_line, limits.body_cap >> 20);
    // The head was complete by now, so a failure such as a timeout is one of the body, and the
    // status line can still be told.
    if (code != CURLE_OK)
        return status_line + "; the body did not arrive: " + curl_chain(code, detail);
    // 8.
    const std::string text = text::sanitize_utf8(t.body);
    // 9.
    if (status >= 200 && status <= 299) {
        // Only a 2xx body is read as a reply. One that cannot be read becomes an error text with
        // the reader's reason and an excerpt.
        auto reply = read_reply(text);
        if (reply)
            return std::move(*reply);
        return fmt::format("{}; the body is not an answer ({}): {}", status_line, reply.error(),
                           excerpt(text));
    }
    // 10.
    if (auto err = read_error(text))
        return status_line + "; body: " + err->message;
    // No error message could be read from the body, so its beginning is shown as it came.
    return status_line + "; body: " + excerpt(text);
}

void spawn_ask(const runtime::Handle& rt, CoachTask task) {
    // These are copied out first because the task is moved into the worker's closure below, while
    // both event builders still need them.
    const std::uint64_t generation = task.generation;
    const game::NodeKey node = task.node;
    const std::uint64_t stamp = task.stamp;
    runtime::EventSender events = task.events;
    runtime::spawn_named<CoachResult>(
        rt, "coach", std::nullopt, std::move(events),
        [task = std::move(task)]() mutable -> CoachResult {
            // The closure owns the task, so the request, the address and the stop flag behind the
            // raw pointer last as long as the exchange.
            return exchange(task.request, task.url, task.limits, task.stop.get());
        },
        [generation, node, stamp](CoachResult result) -> AppEvent {
            return event::CoachAnswer{generation, node, stamp, std::move(result)};
        },
        [generation, node, stamp](TaskFailure f) -> AppEvent {
            // A failure of the task itself arrives as the text alternative, so the receiver
            // handles it like any failed exchange.
            return event::CoachAnswer{generation, node, stamp,
                                      CoachResult(std::in_place_type<std::string>, display(f))};
        });
}

}  // namespace moriv::app::coach
