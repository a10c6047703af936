#pragma once
// Pictures of records' final positions for the file browser's thumbnail grid: painted on the
// CPU (cairo) at the tile's pixel size in the board's look, off the UI thread, and kept in a
// bounded cache keyed by the file (path, size, modified time), the pixel size and the look.
// The UI thread turns a finished picture into a texture of its own; the cache only keeps the
// texture's number and hands it back to the releaser when it drops the picture.
//
// Thread contract: `paint_thumbnail` and `thumbnail_geometry` are pure and safe on any thread.
// A ThumbnailCache belongs to the UI thread (every member is called there); it owns one
// painter thread, which it stops and joins when it is destroyed, and shares only its queue of
// requests and its list of finished pictures with it, behind one mutex.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "moriv/game/final_position.h"
#include "moriv/game/geometry.h"

#include "board_style.h"

namespace moriv::app::file_browser {

// A square picture in straight (unassociated) alpha, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4: red, green, blue, alpha

    // The pixel's red, green, blue and alpha (the position must lie in the picture).
    std::array<std::uint8_t, 4> at(int x, int y) const;
};

// The sides a picture may have, in pixels: smaller requests are raised, larger ones lowered.
inline constexpr int MIN_THUMBNAIL_PIXELS = 8;
inline constexpr int MAX_THUMBNAIL_PIXELS = 1024;

// Where the board lies in a picture of `pixels` square: fitted with no coordinate margin.
// None when the board does not fit (an empty board).
std::optional<game::BoardGeometry> thumbnail_geometry(std::uint8_t columns,
                                                      std::uint8_t rows,
                                                      int pixels);

// The position painted at `pixels` square (clamped to the sides above) in the style's colours:
// the board, its lines and star points, the stones and the last move's mark; outside the
// board (a board that is not square) the picture is transparent. None when the board does not
// fit or the painter cannot make a surface.
std::optional<Picture> paint_thumbnail(const game::FinalPosition& position,
                                       int pixels,
                                       const board::BoardStyle& style);

// A number that changes when a colour or mark the thumbnails paint with changes.
std::uint64_t style_key(const board::BoardStyle& style);

struct ThumbnailKey {
    std::filesystem::path path;
    std::uint64_t size = 0;
    std::optional<std::int64_t> modified;
    int pixels = 0;
    std::uint64_t style = 0;
    auto operator<=>(const ThumbnailKey&) const = default;
    bool operator==(const ThumbnailKey&) const = default;
};

class ThumbnailCache {
public:
    // What the cache holds for a key: the picture (none when it could not be painted) and the
    // UI's texture of it (0 until the UI uploads it).
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::uint64_t texture = 0;
        std::uint64_t used = 0;  // the last lookup's number, for dropping the oldest
    };

    // Keeps at most `capacity` pictures (at least 1) and as many waiting requests.
    explicit ThumbnailCache(std::size_t capacity = 256);
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    // The picture for the key, or null while it is being painted: then the position is queued
    // for the painter (once; the newest request is painted first). Collects finished pictures.
    // The key's `pixels` and `style` must be those of `style` and the size asked for.
    // The entry stays valid until the next call of `find`.
    Entry* find(const ThumbnailKey& key,
                const game::FinalPosition& position,
                const board::BoardStyle& style);

    // Who frees a dropped picture's texture (called on the UI thread with its number).
    void set_release(std::function<void(std::uint64_t)> release) { release_ = std::move(release); }

    // Who turns a finished picture into a texture (UI thread; answers its number, 0 when it
    // failed), and how many it may make in a frame: each costs the driver a copy and, at its
    // first drawing, more, so a screenful of pictures finished at once is spread over a few
    // frames instead of stalling one.
    void set_upload(std::function<std::uint64_t(const Picture&)> upload) {
        upload_ = std::move(upload);
    }

    bool can_upload() const { return static_cast<bool>(upload_); }

    void begin_frame(int uploads) {
        uploads_left_ = uploads;
        uploads_waiting_ = false;
    }

    // Makes the entry's texture when the frame's share allows; false when it must wait.
    bool upload(Entry& entry);

    // A picture waited for its texture this frame (draw another frame soon).
    bool uploads_waiting() const { return uploads_waiting_; }

    // Who is told that a picture is finished (called on the painter thread; must be quick and
    // thread-safe, such as waking the frame loop).
    void set_wake(std::function<void()> wake);

    // Requests queued or being painted.
    std::size_t pending() const;
    // Blocks until the painter has nothing left to do, then collects its pictures (tests and
    // benchmarks).
    void wait_idle();

    std::size_t size() const { return entries_.size(); }

private:
    struct Request {
        ThumbnailKey key;
        game::FinalPosition position;
        board::BoardStyle style;
    };

    void collect();
    void evict();
    void paint_loop(std::stop_token stop);

    std::size_t capacity_;
    std::uint64_t lookups_ = 0;
    // UI thread only.
    std::map<ThumbnailKey, Entry> entries_;
    std::set<ThumbnailKey> requested_;
    std::function<void(std::uint64_t)> release_;
    std::function<std::uint64_t(const Picture&)> upload_;
    int uploads_left_ = 0;
    bool uploads_waiting_ = false;

    // Shared with the painter, guarded by mutex_: the requests waiting (newest first), the
    // pictures finished, the requests dropped unpainted, whether one is being painted, and the
    // wake callback.
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> queue_;
    std::vector<std::pair<ThumbnailKey, std::shared_ptr<const Picture>>> done_;
    std::vector<ThumbnailKey> dropped_;
    bool painting_ = false;
    std::function<void()> wake_;

    std::jthread painter_;  // last: started after, and stopped before, everything it uses
};

}  // namespace moriv::app::file_browser
