#pragma once
// The live-games feed: what the training contribution is playing, as one compact JSON text
// that the screensaver fetches from a loopback port.
//
// The contribution builds a `Snapshot` (its status line, a message when no game is under
// way, one `FeedGame` per live game) and publishes it into a `Feed`. A `Feed` made by
// `feed::start` also serves its latest text over HTTP on 127.0.0.1 alone: GET "/v1/games"
// answers 200 with the text, anything else 404, and 503 before the first publish.
//
// Thread contract: `publish_snapshot` and `Feed::close` are called from the UI thread (the
// one writer); the feed's server thread only reads the text, under the feed's lock, which is
// held just long enough to swap or copy a shared pointer. `snapshot_to_json`,
// `snapshot_from_json` and `PublishPace` are pure and safe on any thread.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::app::feed {

// The one port the screensaver asks.
inline constexpr std::uint16_t SCREENSAVER_PORT = 47315;
// The path of the games on that port.
inline constexpr std::string_view GAMES_PATH = "/v1/games";

// One game being shown. `stones` holds `width` × `height` characters, row after row
// (index width × row + column): '.' empty, 'X' black, 'O' white.
struct FeedGame {
    std::string id;  // the contribution's id of the game (sixteen hexadecimal digits)
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::string stones;
    std::optional<std::array<std::uint8_t, 2>> last;  // column, row of the last move's point
    std::string label;                                // shown under the board
    std::optional<double> winrate;                    // normally 0..1; the reader clamps it
    bool ended = false;
    std::optional<std::string> result;

    bool operator==(const FeedGame&) const = default;
};

struct Snapshot {
    std::string status;                  // the contribution's status line
    std::optional<std::string> message;  // only when `games` is empty
    std::vector<FeedGame> games;         // in the contribution's order

    bool operator==(const Snapshot&) const = default;
};

// Appends one game as a JSON object, keys in the order of the fields.
void serialize_feed_game(const FeedGame& game, std::string& out);

// The compact JSON text of a snapshot: no white space, absent values as null, the win rate
// in the shortest form that reads back to the same double ("0.5", "1.0"), a win rate that
// is not finite as null.
std::string snapshot_to_json(const Snapshot& snapshot);

// Reads a text written by `snapshot_to_json` (or any text of the same form). Refused whole,
// with an English reason for the log: not JSON, bytes that are not UTF-8, a missing required
// key, a repeated key, a value of the wrong kind, a side above 255, anything but white space
// after the object. Keys the records do not have are skipped.
Result<Snapshot, std::string> snapshot_from_json(std::string_view text);

// When the contribution's frame step publishes: at most once every 250 ms, and only after a
// change. The clock is the caller's, so tests step it by hand.
class PublishPace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds INTERVAL{250};

    // The contribution's state changed (an event, a start, a stop).
    void mark_changed() { changed_ = true; }

    bool changed() const { return changed_; }

    struct Step {
        bool publish = false;
        // When not publishing with a change pending: ask for a frame after this long.
        std::optional<std::chrono::milliseconds> repaint_after;
    };

    // What the frame step does at `now`; `attached` says whether a feed is there at all.
    Step step(bool attached, Clock::time_point now) const;
    // The step published at `now`: the mark is cleared.
    void published(Clock::time_point now);

private:
    bool changed_ = false;
    std::optional<Clock::time_point> last_;
};

// The handle the contribution keeps. Made by `feed::start`; closed (and its server ended)
// by `close` or the destructor.
class Feed {
public:
    ~Feed();
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    std::uint16_t port() const { return port_; }

    // The text served now (empty before the first publish).
    std::shared_ptr<const std::string> text() const;
    // Replaces the text served. The old text stays alive for a server thread still sending it.
    void replace(std::string text);

    // Sets the stop flag, wakes the server with a connection of its own (connect time-out
    // 2 s; a failure is ignored) and waits for its thread. Idempotent.
    void close();

private:
    friend Result<std::unique_ptr<Feed>, std::string> start(std::uint16_t port);
    Feed(std::uint16_t port, int listener);
    void serve();

    std::uint16_t port_;
    int listener_;
    mutable std::mutex lock_;  // "snapshot lock": guards text_
    std::shared_ptr<const std::string> text_;
    std::atomic<bool> stop_{false};
    std::thread server_;
};

// Listens on 127.0.0.1:`port` (0 picks a free port, for tests) and serves the feed on a
// thread of its own. Fails with the socket's reason when the port cannot be had.
Result<std::unique_ptr<Feed>, std::string> start(std::uint16_t port = SCREENSAVER_PORT);

// Serialises the snapshot, then swaps it in under the feed's lock.
void publish_snapshot(Feed& feed, const Snapshot& snapshot);

}  // namespace moriv::app::feed
