#include "moriv/http/client.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "moriv/base/text.h"
#include "moriv/http/proxy.h"

namespace moriv::http {
namespace {

using Clock = std::chrono::steady_clock;

// How often a running transfer looks at the stop flag.
constexpr int POLL_MS = 50;

bool curl_ready() {
    // libcurl's global set-up, once per process before the first handle.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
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

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

struct CurlText {
    void operator()(char* t) const { curl_free(t); }
};

// An address split into what is sent as the address and its credentials.
struct Address {
    std::string url;  // without user information
    std::string scheme, host, port;
    std::optional<std::string> user, password;
};

std::optional<std::string> url_part(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* raw = nullptr;
    if (curl_url_get(u, part, &raw, flags) != CURLUE_OK || raw == nullptr)
        return std::nullopt;
    std::unique_ptr<char, CurlText> owned(raw);
    return std::string(raw);
}

// Addresses libcurl cannot split are sent as they stand: the transfer then fails with its
// own words.
Address split(const std::string& url) {
    Address a;
    a.url = url;
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return a;
    a.scheme = text::to_ascii_lower(url_part(u.get(), CURLUPART_SCHEME).value_or(""));
    a.host = text::to_ascii_lower(url_part(u.get(), CURLUPART_HOST).value_or(""));
    a.port = url_part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("");
    a.user = url_part(u.get(), CURLUPART_USER, CURLU_URLDECODE);
    a.password = url_part(u.get(), CURLUPART_PASSWORD, CURLU_URLDECODE);
    if (a.user || a.password) {
        curl_url_set(u.get(), CURLUPART_USER, nullptr, 0);
        curl_url_set(u.get(), CURLUPART_PASSWORD, nullptr, 0);
        if (auto bare = url_part(u.get(), CURLUPART_URL))
            a.url = std::move(*bare);
    }
    return a;
}

// What one transfer saw while it ran.
struct Transfer {
    const Request* request = nullptr;
    CURL* handle = nullptr;
    std::string body;
    std::size_t received = 0;
    bool over_cap = false;
    bool refused_body = false;
    long code = 0;
    bool head_done = false;
    bool head_shown = false;
    std::vector<std::pair<std::string, std::string>> headers;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A session's handle keeps its callbacks after a hop, with no transfer to write to: bytes
    // libcurl still hands over as it closes the hop's connection belong to no request.
    if (t == nullptr)
        return n;
    const std::size_t cap = t->request->limits.body_cap;
    if (cap != 0 && t->received + n > cap) {
        t->over_cap = true;
        return 0;  // ends the transfer with a write error
    }
    t->received += n;
    if (t->request->on_body) {
        if (!t->request->on_body(std::string_view(data, n))) {
            t->refused_body = true;
            return 0;
        }
        return n;
    }
    t->body.append(data, n);
    return n;
}

std::string_view trimmed(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() &&
           (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
        v.remove_suffix(1);
    return v;
}

// Shows the caller a head just completed, once; false when the caller wants no more. A
// proxy's answer to CONNECT is no head of the hop's own (libcurl gives it no response code).
bool show_head(Transfer& t) {
    if (t.head_shown || !t.request->on_head)
        return true;
    long code = 0;
    curl_easy_getinfo(t.handle, CURLINFO_RESPONSE_CODE, &code);
    if (code < 200)
        return true;
    t.head_shown = true;
    Head head;
    head.status = code;
    head.headers = t.headers;
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length >= 0)
        head.declared_length = static_cast<std::uint64_t>(length);
    return t.request->on_head(head);
}

// Keeps the fields of the answer that will be read (an interim 1xx answer starts over) and
// notes when its head is complete, so that a later failure is one of the body.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t == nullptr)
        return n;  // as in on_body: after the hop, nothing to note it in
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        const auto space = line.find(' ');
        t->code = 0;
        t->headers.clear();
        if (space != std::string_view::npos) {
            if (const auto v = text::parse_unsigned(line.substr(space + 1, 3), 999))
                t->code = static_cast<long>(*v);
        }
    } else if (line == "\r\n" || line == "\n") {
        if (t->code >= 200) {
            t->head_done = true;
            if (!show_head(*t)) {
                t->refused_body = true;
                return 0;
            }
        }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        t->headers.emplace_back(text::to_ascii_lower(trimmed(line.substr(0, colon))),
                                std::string(trimmed(line.substr(colon + 1))));
    }
    return n;
}

// The curl code's text and, when curl said more, its detail.
std::string curl_chain(CURLcode code, const char* detail) {
    std::string out = curl_easy_strerror(code);
    if (detail != nullptr && detail[0] != '\0' && out != detail) {
        std::string d = detail;
        while (!d.empty() && (d.back() == '\n' || d.back() == '\r'))
            d.pop_back();
        out += ": " + d;
    }
    return out;
}

FailureKind kind_of(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return FailureKind::TimedOut;
        case CURLE_COULDNT_RESOLVE_HOST:
            return FailureKind::NoSuchHost;
        case CURLE_COULDNT_CONNECT:
            return FailureKind::Refused;
        case CURLE_PARTIAL_FILE:
            return FailureKind::CutShort;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return FailureKind::Secure;
        default:
            return FailureKind::Other;
    }
}

std::string peer_of(CURL* easy) {
    char* ip = nullptr;
    long port = 0;
    if (curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip) != CURLE_OK || ip == nullptr ||
        ip[0] == '\0')
        return "unknown";
    curl_easy_getinfo(easy, CURLINFO_PRIMARY_PORT, &port);
    const std::string_view address = ip;
    if (address.find(':') != std::string_view::npos)
        return "[" + std::string(address) + "]:" + std::to_string(port);
    return std::string(address) + ":" + std::to_string(port);
}

Response failed(CURLcode code, const char* detail) {
    Response r;
    r.end = End::Failed;
    r.error = curl_chain(code, detail);
    r.kind = kind_of(code);
    r.detail = detail != nullptr && detail[0] != '\0' ? std::string(detail)
                                                      : std::string(curl_easy_strerror(code));
    return r;
}

// The time libcurl is given for connecting and in all: what is left of the whole, if it is
// limited; 0 is libcurl's "not set".
long connect_ms(const Limits& limits, std::optional<std::chrono::milliseconds> left) {
    if (limits.connect == NO_TIME_LIMIT)
        return left ? static_cast<long>(left->count()) : 0L;
    return static_cast<long>((left ? std::min(limits.connect, *left) : limits.connect).count());
}

// One hop: the request to `to`, never following a redirect. `left` is the time that remains
// of the whole exchange, none when it has no limit.
Response hop(const Request& request,
             const Address& to,
             const Address& first,
             std::optional<std::chrono::milliseconds> left) {
    std::unique_ptr<CURL, EasyDeleter> fresh;
    CURL* h = nullptr;
    if (request.session != nullptr) {
        h = static_cast<CURL*>(request.session->native_handle());
    } else {
        fresh.reset(curl_easy_init());
        h = fresh.get();
    }
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (h == nullptr || !multi) {
        Response r;
        r.end = End::NoClient;
        return r;
    }
    char detail[CURL_ERROR_SIZE] = {};
    Transfer t;
    t.request = &request;
    t.handle = h;
    curl_slist* fields = nullptr;
    for (const std::string& field : request.headers) {
        // The list's head stays the same once it has one.
        if (curl_slist* longer = curl_slist_append(fields, field.c_str()))
            fields = longer;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers(fields);
    // Every option is set each time, to its default when unused: a session's handle keeps
    // what the exchange before set (a reset would also turn off its cookie engine).
    curl_easy_setopt(h, CURLOPT_URL, to.url.c_str());
    // Credentials go only where the address that named them points.
    const bool same_place =
        to.scheme == first.scheme && to.host == first.host && to.port == first.port;
    curl_easy_setopt(h, CURLOPT_USERNAME, same_place && first.user ? first.user->c_str() : nullptr);
    curl_easy_setopt(h, CURLOPT_PASSWORD,
                     same_place && first.password ? first.password->c_str() : nullptr);
    if (request.method == Method::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_USERAGENT,
                     request.user_agent.empty() ? nullptr : request.user_agent.c_str());
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, request.accept_compressed ? "" : nullptr);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.limits.body_cap));
    std::string range;
    if (request.range) {
        range = std::to_string(request.range->first) + "-" +
                (request.range->last ? std::to_string(*request.range->last) : std::string());
    }
    curl_easy_setopt(h, CURLOPT_RANGE, request.range ? range.c_str() : nullptr);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_ms(request.limits, left));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, left ? static_cast<long>(left->count()) : 0L);
    // Less than one byte a second over the idle time is a transfer that has stalled.
    const long idle = static_cast<long>(std::max<std::int64_t>(request.limits.idle.count(), 0));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, idle > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, idle);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    if (request.cookies)
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    if (request.environment_proxies)
        apply_proxy_environment(h, to.url);
    if (request.prepare)
        request.prepare(h, to.url);

    curl_multi_add_handle(multi.get(), h);
    bool stopped = false;
    CURLMcode multi_code = CURLM_OK;
    for (;;) {
        int running = 0;
        multi_code = curl_multi_perform(multi.get(), &running);
        if (multi_code != CURLM_OK || running == 0)
            break;
        if ((request.stop != nullptr && request.stop->load()) ||
            (request.quit != nullptr && request.quit->load())) {
            stopped = true;
            break;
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

    Response r;
    if (multi_code != CURLM_OK) {
        r.end = End::Failed;
        r.error = curl_multi_strerror(multi_code);
        r.detail = r.error;
    } else {
        if (stopped || t.refused_body) {
            r.end = End::Stopped;
        } else if (t.over_cap || code == CURLE_FILESIZE_EXCEEDED) {
            // The size is known from the head when libcurl refuses it early.
            r.end = End::TooLarge;
            t.head_done = true;
        } else if (code != CURLE_OK) {
            r = failed(code, detail);
        }
        r.head_done = t.head_done;
        r.url = to.url;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
        // Resolved here rather than taken from libcurl, whose resolved address would carry the
        // hop's credentials into a relative Location.
        if (r.status >= 300 && r.status < 400) {
            for (const auto& [name, value] : t.headers) {
                if (name == "location") {
                    r.location = resolve_reference(to.url, value);
                    break;
                }
            }
        }
        r.peer = peer_of(h);
        r.headers = std::move(t.headers);
        r.body = std::move(t.body);
    }
    // A session's handle outlives this hop: nothing it keeps may point into it.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, nullptr);
    return r;
}

}  // namespace

Session::Session() : handle_(curl_ready() ? curl_easy_init() : nullptr) {}

Session::~Session() {
    if (handle_ != nullptr)
        curl_easy_cleanup(static_cast<CURL*>(handle_));
}

std::optional<std::string_view> Response::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return std::string_view(value);
    }
    return std::nullopt;
}

Response perform(const Request& request) {
    if (!curl_ready() || (request.session != nullptr && !request.session->valid())) {
        Response r;
        r.end = End::NoClient;
        return r;
    }
    std::optional<Clock::time_point> deadline;
    if (request.limits.total != NO_TIME_LIMIT)
        deadline = Clock::now() + request.limits.total;
    const Address first = split(request.url);
    Address at = first;
    for (std::uint32_t redirects = 0;; ++redirects) {
        std::optional<std::chrono::milliseconds> left;
        if (deadline) {
            left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left->count() <= 0)
                return failed(CURLE_OPERATION_TIMEDOUT, nullptr);
        }
        Response r = hop(request, at, first, left);
        const bool redirect =
            r.end == End::Answered && r.status >= 300 && r.status < 400 && r.location.has_value();
        if (!redirect || !request.check_redirect)
            return r;
        if (redirects >= request.limits.redirects) {
            r.end = End::TooManyRedirects;
            return r;
        }
        std::optional<std::string> next = request.check_redirect(at.url, *r.location);
        if (!next) {
            r.end = End::RedirectRefused;
            return r;
        }
        at = split(*next);
    }
}

std::string resolve_reference(const std::string& base, const std::string& reference) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK)
        return reference;
    return url_part(u.get(), CURLUPART_URL).value_or(reference);
}

}  // namespace moriv::http
