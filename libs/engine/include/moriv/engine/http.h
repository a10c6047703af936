#pragma once
// One HTTP client for the engine's downloads and catalogue fetches: a GET whose answer head
// is shown to the caller before the body, and whose body is handed over piece by piece as it
// arrives, so that nothing is held whole in memory. The program's one HTTP client (libs/http)
// stands behind it (one file, src/http_curl.cpp); tests and the caller see only this interface.
//
// Thread contract: a client may be used from several threads at once; each get runs on the
// calling thread and blocks until the transfer ends. Call it from the blocking pool.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace moriv::engine::http {

// The status line and the headers a download looks at.
struct Head {
    int status = 0;
    std::optional<std::uint64_t> content_length;
    std::optional<std::string> content_range;  // the header's value as sent
};

// What the caller says after the head or a piece: go on, or drop the transfer.
enum class Next : std::uint8_t { Continue, Stop };

struct Callbacks {
    // Called once, before the first piece (also when the body is empty).
    std::function<Next(const Head&)> head;
    // Each piece of the body, in order.
    std::function<Next(std::span<const char>)> piece;
};

// How a transfer ended.
enum class Outcome : std::uint8_t {
    Done,      // the whole body was handed over
    Stopped,   // a callback said Stop
    Canceled,  // the cancel flag turned true
    Failed,    // connection, TLS, name resolution or a body cut off; see the text
};

struct Ended {
    Outcome outcome = Outcome::Done;
    std::string error;  // the client's own words, for Failed
    // Failed because the connection could not be made in time or the answer stalled.
    bool timed_out = false;
    // Failed because the connection closed before the length the answer announced.
    bool cut_short = false;
};

// The time a transfer may take to connect, and to move no byte at all before it counts as
// stalled. A transfer as a whole has no limit: a large model on a slow line takes long.
struct TimeLimits {
    std::chrono::milliseconds connect{30'000};
    std::chrono::seconds idle{30};
};

// Sets the transfer's proxy options: the one place the program decides them lives in the
// application, which passes it here as the raw libcurl handle and the address.
using ProxySetup = std::function<void(void* curl_handle, std::string_view url)>;

class Client {
public:
    virtual ~Client() = default;
    // One GET of `url`, with the header "Range: <range>" when one is given. A cancel flag
    // that is already true ends the call at once with Canceled.
    virtual Ended get(const std::string& url,
                      const std::optional<std::string>& range,
                      const Callbacks& callbacks,
                      const std::atomic<bool>* cancel) = 0;
};

// A client with the given limits to connect and between bytes, and no user agent or
// redirects of our own; the proxy options come from `proxy` when one is given.
std::shared_ptr<Client> make_client(ProxySetup proxy = {}, TimeLimits limits = {});

// At the program's exit (true): every transfer that has no cancel flag of its own (the
// catalogue, signature and release-feed fetches, the update download) ends within a few
// milliseconds as Canceled, and every later one at once, so that quitting never waits for a
// slow or silent server. False lets them run again.
void stop_transfers(bool stopped);

// The local path of a "file:" address with no host or the host "localhost", its path
// percent-decoded; none for any other address (a share on another host, another scheme).
std::optional<std::filesystem::path> file_url_to_path(std::string_view address);
// "file://" and the absolute path, percent-encoded where needed.
std::string path_to_file_url(const std::filesystem::path& absolute);

// The address as an error or a log line writes it: without its user information, its query
// and its fragment, where a signed download address carries its signature and a link its
// token ("https://u:p@host/a/b.bin?sig=x#y" is "https://host/a/b.bin").
std::string address_shown(std::string_view address);

// "Not Found" for 404 and the other standard reason phrases; "" for a code it does not know.
std::string_view reason_phrase(int status);
// "404 Not Found", or just the code when the phrase is not known.
std::string status_text(int status);

}  // namespace moriv::engine::http
