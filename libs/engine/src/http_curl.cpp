// The engine's HTTP client over libcurl's easy interface: one handle per transfer, so that
// transfers on several threads never share one.
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "moriv/base/text.h"
#include "moriv/engine/http.h"

namespace moriv::engine::http {
namespace {

struct Transfer {
    const Callbacks* callbacks = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    CURL* handle = nullptr;
    Head head;
    bool head_sent = false;
    bool stopped = false;
    bool canceled = false;

    bool cancel_requested() const {
        return cancel != nullptr && cancel->load(std::memory_order_acquire);
    }

    // Hands the head over once; false when the caller wants no more.
    bool send_head() {
        if (head_sent)
            return !stopped;
        head_sent = true;
        long code = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        head.status = static_cast<int>(code);
        if (callbacks->head && callbacks->head(head) == Next::Stop)
            stopped = true;
        return !stopped;
    }
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool header_is(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':')
        return false;
    return text::iequals_ascii(line.substr(0, name.size()), name);
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A new status line starts a new answer (an interim 100 Continue, say).
    if (line.starts_with("HTTP/")) {
        t->head = Head{};
        return line.size();
    }
    if (header_is(line, "content-length")) {
        const std::string_view value = trim(line.substr(15));
        t->head.content_length = text::parse_unsigned(value);
    } else if (header_is(line, "content-range")) {
        t->head.content_range = std::string(trim(line.substr(14)));
    }
    return line.size();
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->cancel_requested()) {
        t->canceled = true;
        return n == 0 ? 1 : 0;
    }
    if (!t->send_head())
        return n == 0 ? 1 : 0;
    if (n > 0 && t->callbacks->piece &&
        t->callbacks->piece(std::span<const char>(data, n)) == Next::Stop) {
        t->stopped = true;
        return 0;
    }
    return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->cancel_requested()) {
        t->canceled = true;
        return 1;
    }
    return 0;
}

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlClient final : public Client {
public:
    explicit CurlClient(ProxySetup proxy) : proxy_(std::move(proxy)) { global_init(); }

    Ended get(const std::string& url,
              const std::optional<std::string>& range,
              const Callbacks& callbacks,
              const std::atomic<bool>* cancel) override {
        if (cancel != nullptr && cancel->load(std::memory_order_acquire))
            return {Outcome::Canceled, {}};
        CURL* h = curl_easy_init();
        if (h == nullptr)
            return {Outcome::Failed, "could not start a transfer"};
        Transfer t;
        t.callbacks = &callbacks;
        t.cancel = cancel;
        t.handle = h;
        char error[CURL_ERROR_SIZE] = {};
        curl_slist* headers = nullptr;
        if (range)
            headers = curl_slist_append(headers, ("Range: " + *range).c_str());
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        // Only the web's schemes: a "file:" address is the download's own business.
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        if (proxy_)
            proxy_(h, url);
        const CURLcode rc = curl_easy_perform(h);
        Ended ended;
        if (t.canceled) {
            ended.outcome = Outcome::Canceled;
        } else if (t.stopped) {
            ended.outcome = Outcome::Stopped;
        } else if (rc != CURLE_OK) {
            ended.outcome = Outcome::Failed;
            ended.error = error[0] != '\0' ? std::string(error) : curl_easy_strerror(rc);
        } else if (!t.send_head()) {
            // An empty body: the head is shown now, and the caller may still refuse it.
            ended.outcome = Outcome::Stopped;
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(h);
        return ended;
    }

private:
    ProxySetup proxy_;
};

}  // namespace

std::optional<std::filesystem::path> file_url_to_path(std::string_view address) {
    struct Free {
        void operator()(CURLU* u) const { curl_url_cleanup(u); }
    };

    std::unique_ptr<CURLU, Free> url(curl_url());
    const std::string text(address);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* out = nullptr;
        if (curl_url_get(url.get(), which, &out, flags) != CURLUE_OK || out == nullptr)
            return std::nullopt;
        std::string value(out);
        curl_free(out);
        return value;
    };
    const auto scheme = part(CURLUPART_SCHEME, 0);
    if (!scheme || *scheme != "file")
        return std::nullopt;
    if (const auto host = part(CURLUPART_HOST, 0);
        host && !host->empty() && !text::iequals_ascii(*host, "localhost"))
        return std::nullopt;
    const auto path = part(CURLUPART_PATH, CURLU_URLDECODE);
    if (!path || path->empty() || path->find('\0') != std::string::npos)
        return std::nullopt;
    return std::filesystem::path(*path);
}

std::string path_to_file_url(const std::filesystem::path& absolute) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const unsigned char c : absolute.generic_string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::shared_ptr<Client> make_client(ProxySetup proxy) {
    return std::make_shared<CurlClient>(std::move(proxy));
}

}  // namespace moriv::engine::http
