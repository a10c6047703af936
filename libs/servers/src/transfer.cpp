#include "transfer.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <asio/use_awaitable.hpp>
#include <strings.h>

#include "moriv/servers/client.h"

namespace moriv::servers::detail {
namespace {

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

void global_init() {
    // libcurl's global set-up is not thread-safe; the first client does it once.
    static const bool DONE = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)DONE;
}

// A Location value read against the address it came from, as libcurl's URL API reads it.
std::optional<std::string> resolve(const std::string& base, const std::string& location) {
    CURLU* u = curl_url();
    if (u == nullptr)
        return std::nullopt;
    std::optional<std::string> out;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(u, CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* full = nullptr;
        if (curl_url_get(u, CURLUPART_URL, &full, 0) == CURLUE_OK && full != nullptr) {
            out = std::string(full);
            curl_free(full);
        }
    }
    curl_url_cleanup(u);
    // An unreadable Location is passed on as it stands, for the address check to refuse.
    return out ? out : std::optional<std::string>(location);
}

}  // namespace

void apply_proxy_environment(CURL* handle, const std::string& url) {
    if (env("http_proxy") == nullptr && env("HTTP_PROXY") != nullptr && url.starts_with("http:"))
        curl_easy_setopt(handle, CURLOPT_PROXY, env("HTTP_PROXY"));
    // libcurl keeps its own copy of the text.
    std::string no_proxy = "localhost,127.0.0.1,::1";
    if (const char* more = env("no_proxy") != nullptr ? env("no_proxy") : env("NO_PROXY"))
        no_proxy = std::string(more) + "," + no_proxy;
    curl_easy_setopt(handle, CURLOPT_NOPROXY, no_proxy.c_str());
}

Easy::Easy() {
    global_init();
    handle_ = curl_easy_init();
}

Easy::~Easy() {
    if (handle_ != nullptr)
        curl_easy_cleanup(handle_);
}

Transfer::Transfer(std::shared_ptr<Easy> easy, Request request, const asio::any_io_executor& ex)
    : easy_(std::move(easy)),
      request_(std::move(request)),
      head_signal_(ex, 1),
      done_signal_(ex, 1) {}

Result<void, Error> Transfer::start(const runtime::WeakHandle& rt) {
    const runtime::Handle handle = rt.lock();
    if (!handle.valid() || easy_->get() == nullptr)
        return fail(network("the HTTP client could not be set up"));
    auto self = shared_from_this();
    if (!handle.core()->pool.post([self] { self->run(); }))
        return fail(network("the HTTP client has stopped"));
    return {};
}

void Transfer::run() {
    CURL* h = easy_->get();
    // Every option is set again for each exchange (a handle shared by one KGS listing keeps
    // its cookie engine on; a reset would turn it off).
    curl_easy_setopt(h, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, request_.user_agent.c_str());
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.time_limit.count()));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text_);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::on_progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    if (request_.cookies)
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    if (request_.form) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.form->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request_.form->data());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    apply_proxy_environment(h, request_.url);
    code_ = curl_easy_perform(h);
    // No option of this exchange may point into it once it is gone.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    fire_head();
    (void)done_signal_.try_send(asio::error_code(), 0);
}

void Transfer::fire_head() {
    if (head_fired_)
        return;
    head_fired_ = true;
    (void)head_signal_.try_send(asio::error_code(), 0);
}

std::size_t Transfer::on_header(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (t->head_fired_)
        return n;
    // libcurl resolves a redirect only once the whole exchange is over; the head is wanted
    // before that, so the Location line is kept here.
    if (line.size() > 9 && strncasecmp(line.data(), "location:", 9) == 0) {
        std::string_view value = line.substr(9);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' ||
                                  value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        t->location_ = std::string(value);
        return n;
    }
    if (line == "\r\n" || line == "\n") {
        long status = 0;
        curl_easy_getinfo(t->easy_->get(), CURLINFO_RESPONSE_CODE, &status);
        // An interim answer (100 Continue) is followed by the real one.
        if (status >= 100 && status < 200)
            return n;
        t->head_.status = static_cast<std::uint16_t>(status);
        if (t->location_)
            t->head_.location = resolve(t->request_.url, *t->location_);
        curl_off_t length = -1;
        if (curl_easy_getinfo(t->easy_->get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                CURLE_OK &&
            length >= 0)
            t->head_.declared_length = static_cast<std::uint64_t>(length);
        t->fire_head();
    }
    return n;
}

std::size_t Transfer::on_body(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    if (t->stop_.load())
        return 0;
    if (t->body_.size() + n > MAX_BODY_BYTES) {
        t->too_large_ = true;
        return 0;
    }
    t->body_.append(data, n);
    return n;
}

int Transfer::on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->stop_.load() ? 1 : 0;
}

Error Transfer::failure() const {
    if (too_large_ || code_ == CURLE_FILESIZE_EXCEEDED)
        return malformed("response too large");
    std::string text =
        error_text_[0] != '\0' ? std::string(error_text_) : std::string(curl_easy_strerror(code_));
    return network(std::move(text));
}

asio::awaitable<Result<Head, Error>> Transfer::head() {
    (void)co_await head_signal_.async_receive(asio::use_awaitable);
    if (head_.status == 0)
        co_return fail(failure());
    co_return head_;
}

asio::awaitable<Result<std::string, Error>> Transfer::body() {
    if (head_.declared_length && *head_.declared_length > MAX_BODY_BYTES) {
        stop();
        co_return fail(malformed("response too large"));
    }
    (void)co_await done_signal_.async_receive(asio::use_awaitable);
    if (code_ != CURLE_OK)
        co_return fail(failure());
    co_return std::move(body_);
}

}  // namespace moriv::servers::detail
