#pragma once
// Opening a game record from a web address (typed into Open from URL, pasted, or handed over
// by a later launch): the address is checked, the record is downloaded on the runtime's
// blocking pool with libcurl and read as a record, and the answer comes back as LinkLoaded,
// which offers it in place of the open game like a server's game (behind "Replace this
// game?" over unsaved edits).
//
// What is downloaded is bounded: https only (plain http only from this machine itself), a
// redirect is followed only to an address that passes the same check, at most a few
// redirects, a cap on the body's size and limits on the time to connect and in all. Whatever
// goes wrong ends as one line for the window; nothing of the open game changes.
//
// Example: "https://example.org/g.sgf" answering "(;GM[1]PB[Lee];B[pd])" gives a record named
// "example.org: Lee vs White"; answering 404, "nothing was found at that address".
//
// Thread contract: `open_link` and `spawn_load` on the UI thread; `fetch` and `load` block and
// touch only their arguments (any thread).
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/game/game.h"

#include "events/app_event.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::links {

constexpr std::string_view LOG_TARGET = "moriv_app::app::links";

struct FetchLimits {
    std::chrono::milliseconds connect{15'000};
    std::chrono::milliseconds total{60'000};
    // Far above any game record (a long game with its analysis is a few megabytes).
    std::size_t body_cap = std::size_t{16} << 20;
    std::uint32_t redirects = 5;
};

namespace fetch_error {
struct NotFound {
    bool operator==(const NotFound&) const = default;
};

struct Http {
    long status = 0;
    bool operator==(const Http&) const = default;
};

// What went wrong on the way, as far as the window words it; any other failure shows
// libcurl's own text.
enum class NetworkKind : std::uint8_t { Other, TimedOut, NoSuchHost, Refused, Secure, NoClient };

// No connection, a time-out, a broken transfer: libcurl's own text (for the log, and for the
// window when the kind has no words of its own).
struct Network {
    std::string message;
    NetworkKind kind = NetworkKind::Other;
    bool operator==(const Network&) const = default;
};

struct TooLarge {
    std::size_t cap = 0;
    bool operator==(const TooLarge&) const = default;
};

// A redirect to an address that is not downloaded (another scheme, plain http elsewhere,
// a user name), or one redirect too many.
struct Redirect {
    std::string to;  // where it pointed, without any user name and password
    bool operator==(const Redirect&) const = default;
};

struct TooManyRedirects {
    bool operator==(const TooManyRedirects&) const = default;
};

struct Stopped {
    bool operator==(const Stopped&) const = default;
};
}  // namespace fetch_error

using FetchError = std::variant<fetch_error::NotFound,
                                fetch_error::Http,
                                fetch_error::Network,
                                fetch_error::TooLarge,
                                fetch_error::Redirect,
                                fetch_error::TooManyRedirects,
                                fetch_error::Stopped>;

// The line the Open from URL window shows for a failed download.
std::string describe_fetch_error(const FetchError& error);

// The refusal's line when a text is no address this program downloads (empty when it is one).
std::string refusal_text(std::string_view address);

// GETs a checked address ("https://…", as `servers::link::parse` gives it back) and answers
// the body. Blocks until done, failed, out of time or `stop` is set.
Result<std::string, FetchError> fetch(const std::string& address,
                                      const FetchLimits& limits,
                                      const std::atomic<bool>* stop = nullptr);

// Black's and White's names of the game for its label: PB and PW when they are not blank,
// else "Black" and "White".
event::ServerLocator record_label(std::string_view site,
                                  std::string_view address,
                                  const game::Game& game);

// The body of the "link load" task: check, download, read the body as a record (its format
// told by the file name's extension, else by the content) and label it.
event::LinkLoaded load(std::string_view address,
                       const FetchLimits& limits,
                       const std::atomic<bool>* stop = nullptr);

// Starts opening an address: nothing while a download runs or a record waits behind "Replace
// this game?"; an address that is not downloaded becomes the window's line; else the download
// starts. The window's line is left as it was (Open clears it).
void open_link(App& app, const std::string& address);

// Starts the "link load" task on the runtime (an App without one, in interface tests, loads at
// once) and posts LinkLoaded.
void spawn_load(App& app, std::string address);

}  // namespace moriv::app::links
