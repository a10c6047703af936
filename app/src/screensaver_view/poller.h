#pragma once
// The screensaver's side of the live-games feed: a thread that fetches the feed once a second
// from its loopback port and keeps the last good snapshot in a slot the window copies every
// frame. Two failed fetches in a row keep the picture; the third empties the slot.
//
// Thread contract: `SnapshotSlot` is shared by the poller thread (the writer) and the UI
// thread (the reader); its lock is held only to swap or copy. `fetch_games`, `split_response`
// and `after_fetch` are safe on any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "moriv/base/result.h"

#include "feed/feed.h"
#include "feed/loopback.h"

namespace moriv::app::screensaver {

class SnapshotSlot {
public:
    void put(std::optional<feed::Snapshot> snapshot);
    // A copy of the whole snapshot, taken under the lock.
    std::optional<feed::Snapshot> latest() const;

private:
    mutable std::mutex lock_;  // "snapshot lock"
    std::optional<feed::Snapshot> snapshot_;
};

// The head (before the first CR LF CR LF) and the body (after it); none without a separator.
std::optional<std::pair<std::string_view, std::string_view>> split_response(std::string_view text);

// One exchange: "GET /v1/games HTTP/1.0" to 127.0.0.1:`port`, the answer read until the
// other side closes (within the limits: 2 s to connect and between bytes, 8 s in all, 4 MiB),
// which must be UTF-8, hold a head whose status line contains " 200 " and a body that reads
// as a snapshot. The English reason otherwise.
Result<feed::Snapshot, std::string> fetch_games(std::uint16_t port,
                                                const feed::ReadLimits& limits = {});

// What one fetch does to the slot: a good one replaces it and resets the count of failures;
// a failure counts, and from the third in a row on the slot is emptied.
void after_fetch(SnapshotSlot& slot, int& failures, Result<feed::Snapshot, std::string> fetched);

// The port asked: MORIV_SCREENSAVER_PORT when set to a port number (for tests), else the
// feed's own 47315.
std::uint16_t feed_port();

// The poller thread's body: fetch, update the slot, ask for a repaint, sleep a second; until
// `stop` is asked.
void poll_feed(std::stop_token stop,
               SnapshotSlot& slot,
               std::uint16_t port,
               const std::function<void()>& repaint);

}  // namespace moriv::app::screensaver
