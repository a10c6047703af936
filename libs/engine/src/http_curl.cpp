// The engine's HTTP client: an adapter over the program's one client (moriv/http/client.h),
// which gives each transfer a handle of its own, so that transfers on several threads never
// share one.
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "moriv/base/text.h"
#include "moriv/engine/http.h"
#include "moriv/http/client.h"

namespace moriv::engine::http {
namespace {

// Set once the program is on its way out; see stop_transfers.
std::atomic<bool> g_stopped{false};

// The fields of the head a download reads; the last of each name counts.
Head head_of(const moriv::http::Head& in) {
    Head head;
    head.status = static_cast<int>(in.status);
    for (const auto& [name, value] : in.headers) {
        if (name == "content-length")
            head.content_length = text::parse_unsigned(value);
        else if (name == "content-range")
            head.content_range = value;
    }
    return head;
}

class CurlClient final : public Client {
public:
    CurlClient(ProxySetup proxy, TimeLimits limits) : proxy_(std::move(proxy)), limits_(limits) {}

    Ended get(const std::string& url,
              const std::optional<std::string>& range,
              const Callbacks& callbacks,
              const std::atomic<bool>* cancel) override {
        // A transfer without a flag of its own ends with the program.
        if (cancel == nullptr)
            cancel = &g_stopped;
        const auto cancel_requested = [cancel] {
            return cancel->load(std::memory_order_acquire);
        };
        if (cancel_requested())
            return {Outcome::Canceled, {}};
        Head head;
        bool head_sent = false;
        bool stopped = false;
        bool canceled = false;
        // Hands the head over once, before the first piece; false when the caller wants no
        // more.
        const auto send_head = [&] {
            if (head_sent)
                return !stopped;
            head_sent = true;
            if (callbacks.head && callbacks.head(head) == Next::Stop)
                stopped = true;
            return !stopped;
        };

        moriv::http::Request request;
        request.url = url;
        if (range)
            request.headers.push_back("Range: " + *range);
        // No redirects followed and no cap here (a download writes as it goes and bounds
        // itself); a silent server ends the transfer within the idle limit.
        request.limits.connect = limits_.connect;
        request.limits.total = moriv::http::NO_TIME_LIMIT;
        request.limits.idle = limits_.idle;
        request.stop = cancel;
        request.environment_proxies = false;
        if (proxy_)
            request.prepare = proxy_;
        request.on_head = [&](const moriv::http::Head& in) {
            head = head_of(in);
            return true;
        };
        request.on_body = [&](std::string_view piece) {
            if (cancel_requested()) {
                canceled = true;
                return false;
            }
            if (!send_head())
                return false;
            if (!piece.empty() && callbacks.piece &&
                callbacks.piece(std::span<const char>(piece.data(), piece.size())) == Next::Stop) {
                stopped = true;
                return false;
            }
            return true;
        };
        const moriv::http::Response answer = moriv::http::perform(request);
        Ended ended;
        if (canceled || (answer.end == moriv::http::End::Stopped && !stopped)) {
            ended.outcome = Outcome::Canceled;
        } else if (stopped) {
            ended.outcome = Outcome::Stopped;
        } else if (answer.end == moriv::http::End::NoClient) {
            ended.outcome = Outcome::Failed;
            ended.error = "could not start a transfer";
        } else if (answer.end != moriv::http::End::Answered) {
            ended.outcome = Outcome::Failed;
            ended.error = answer.detail;
            ended.timed_out = answer.kind == moriv::http::FailureKind::TimedOut;
            ended.cut_short = answer.kind == moriv::http::FailureKind::CutShort;
        } else if (!send_head()) {
            // An empty body: the head is shown now, and the caller may still refuse it.
            ended.outcome = Outcome::Stopped;
        }
        return ended;
    }

private:
    ProxySetup proxy_;
    TimeLimits limits_;
};

}  // namespace

void stop_transfers(bool stopped) {
    g_stopped.store(stopped, std::memory_order_release);
}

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

std::shared_ptr<Client> make_client(ProxySetup proxy, TimeLimits limits) {
    return std::make_shared<CurlClient>(std::move(proxy), limits);
}

}  // namespace moriv::engine::http
