/*
 * Fetches the feed's games about once a second over local HTTP and leaves the newest snapshot in a
 * slot that another thread can read. poll_feed runs the loop: fetch_games makes the request and
 * parses the answer, after_fetch decides what the slot shows, then the repaint callback is called.
 * The slot's lock covers just the exchange or copy of a snapshot, never the network.
 */
#include "screensaver_view/poller.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>

#include "moriv/base/text.h"

namespace moriv::app::screensaver {

void SnapshotSlot::put(std::optional<feed::Snapshot> snapshot) {
    std::lock_guard guard(lock_);
    // After the swap the parameter holds the old snapshot, which is destroyed only once the guard
    // has released the lock.
    snapshot_.swap(snapshot);
}

std::optional<feed::Snapshot> SnapshotSlot::latest() const {
    std::lock_guard guard(lock_);
    return snapshot_;
}

std::optional<std::pair<std::string_view, std::string_view>> split_response(std::string_view text) {
    const auto at = text.find("\r\n\r\n");
    if (at == std::string_view::npos)
        return std::nullopt;
    // Both parts are views into the given text, so they must not outlive it.
    return std::pair{text.substr(0, at), text.substr(at + 4)};
}

Result<feed::Snapshot, std::string> fetch_games(std::uint16_t port,
                                                const feed::ReadLimits& limits) {
    const std::string request = "GET " + std::string(feed::GAMES_PATH) +
                                " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    auto answer = feed::exchange(port, request, limits);
    if (!answer)
        return fail(answer.error());
    if (!text::is_valid_utf8(*answer))
        return fail(std::string("stream did not contain valid UTF-8"));
    const auto parts = split_response(*answer);
    if (!parts)
        return fail(std::string("no body"));
    std::string_view status = parts->first.substr(0, parts->first.find('\n'));
    if (status.ends_with('\r'))
        status.remove_suffix(1);
    // The spaces make 200 a field of its own: "HTTP/1.0 200 OK" passes. Any other status line
    // becomes the error text.
    if (status.find(" 200 ") == std::string_view::npos)
        return fail(std::string(status));
    return feed::snapshot_from_json(parts->second);
}

void after_fetch(SnapshotSlot& slot, int& failures, Result<feed::Snapshot, std::string> fetched) {
    if (fetched) {
        slot.put(std::move(*fetched));
        failures = 0;
        return;
    }
    ++failures;
    // Two failures in a row keep the last snapshot on screen; the third clears it. A success
    // starts the count again.
    if (failures > 2)
        slot.put(std::nullopt);
}

std::uint16_t feed_port() {
    if (const char* v = std::getenv("MORIV_SCREENSAVER_PORT")) {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        // The whole value must be a number from 1 to 65535: "8080x" and "70000" both fall back to
        // the default port.
        if (end != v && *end == '\0' && n > 0 && n < 65536)
            return static_cast<std::uint16_t>(n);
    }
    return feed::SCREENSAVER_PORT;
}

void poll_feed(std::stop_token stop,
               SnapshotSlot& slot,
               std::uint16_t port,
               const std::function<void()>& repaint) {
    std::mutex m;
    std::condition_variable_any wake;
    int failures = 0;
    while (!stop.stop_requested()) {
        after_fetch(slot, failures, fetch_games(port));
        repaint();
        std::unique_lock lock(m);
        // The predicate is never true, so an early wake-up goes back to waiting, and only the full
        // second or a stop request ends the pause. A stop during a fetch is noticed after it
        // returns.
        wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
    }
}

}  // namespace moriv::app::screensaver
