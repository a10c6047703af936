/*
 * Paints final positions with cairo and caches the results, which a painter thread produces. On a
 * miss `find` queues a request; `paint_loop` takes it, paints without holding the mutex and puts
 * the picture in `done_`, from where the next `collect` moves it to `entries_`. A key stays in
 * `requested_` from the miss until `collect` sees it finished or dropped, so that repeated lookups
 * do not queue it again. Textures come later, through `upload`, and are released on eviction or
 * destruction.
 */
#include "file_browser/thumbnails.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "moriv/base/assert.h"

namespace moriv::app::file_browser {
namespace {

struct Rgb {
    double r, g, b;
};

// Scales each channel from 0..255 to the 0..1 that cairo takes. The alpha byte is dropped, so
// style colours are painted opaque.
Rgb rgb_of(ImU32 c) {
    return {static_cast<double>((c >> IM_COL32_R_SHIFT) & 0xFFU) / 255.0,
            static_cast<double>((c >> IM_COL32_G_SHIFT) & 0xFFU) / 255.0,
            static_cast<double>((c >> IM_COL32_B_SHIFT) & 0xFFU) / 255.0};
}

void set_colour(cairo_t* cr, ImU32 c) {
    const Rgb v = rgb_of(c);
    cairo_set_source_rgb(cr, v.r, v.g, v.b);
}

void disc(cairo_t* cr, game::Vec2 centre, double radius) {
    // Without a fresh path, cairo would join the arc to the current point with a line. The disc is
    // left as the path for the caller to fill or stroke.
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * M_PI);
}

// Cairo's pixels are native-endian 32-bit words with premultiplied alpha; the texture wants
// bytes in straight alpha.
Picture to_picture(cairo_surface_t* surface, int side) {
    Picture out;
    out.width = side;
    out.height = side;
    out.rgba.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < side; ++y) {
        // Rows are stepped by the stride in bytes, since cairo may pad them beyond `side * 4`.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < side; ++x) {
            const std::uint32_t px = row[x];
            const std::uint32_t a = px >> 24;
            // Undoes the premultiplication, rounding to nearest: with alpha 128, a stored 64
            // becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and gives 0
            // instead.
            const auto un = [a](std::uint32_t v) {
                return static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            };
            std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            o[0] = un((px >> 16) & 0xFFU);
            o[1] = un((px >> 8) & 0xFFU);
            o[2] = un(px & 0xFFU);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

}  // namespace

std::array<std::uint8_t, 4> Picture::at(int x, int y) const {
    MORIV_ASSERT(x >= 0 && y >= 0 && x < width && y < height);
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::optional<game::BoardGeometry> thumbnail_geometry(std::uint8_t columns,
                                                      std::uint8_t rows,
                                                      int pixels) {
    // The same clamp as in `paint_thumbnail`, so a caller passing the raw size gets the geometry
    // the picture was painted with: 4 becomes 8, 5000 becomes 1024.
    const int side = std::clamp(pixels, MIN_THUMBNAIL_PIXELS, MAX_THUMBNAIL_PIXELS);
    const auto s = static_cast<float>(side);
    return game::geometry::fit(game::Rect{0.0F, 0.0F, s, s}, columns, rows, false);
}

std::optional<Picture> paint_thumbnail(const game::FinalPosition& position,
                                       int pixels,
                                       const board::BoardStyle& style) {
    const game::Board& board = position.board;
    const int side = std::clamp(pixels, MIN_THUMBNAIL_PIXELS, MAX_THUMBNAIL_PIXELS);
    const auto g = thumbnail_geometry(board.width(), board.height(), side);
    if (!g)
        return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Cairo answers a failed creation with an error surface rather than null, and that is
        // destroyed like any other.
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    const double cell = g->cell;

    set_colour(cr, style.board);
    // A new ARGB32 surface starts fully transparent; filling only the board's rectangle leaves the
    // rest that way.
    cairo_rectangle(cr, g->rect.min_x, g->rect.min_y, g->rect.max_x - g->rect.min_x,
                    g->rect.max_y - g->rect.min_y);
    cairo_fill(cr);

    // Lines a pixel wide at least, so that a small picture still shows its grid.
    set_colour(cr, style.grid);
    cairo_set_line_width(cr, std::max(1.0, cell * 0.06));
    // Square caps reach half a line width past each end, which fills the grid's outer corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const game::Vec2 first = game::geometry::point_center(*g, {0, 0});
    const game::Vec2 last =
        game::geometry::point_center(*g, {static_cast<std::uint8_t>(board.width() - 1),
                                          static_cast<std::uint8_t>(board.height() - 1)});
    for (std::uint8_t x = 0; x < board.width(); ++x) {
        const game::Vec2 p = game::geometry::point_center(*g, {x, 0});
        cairo_move_to(cr, p.x, first.y);
        cairo_line_to(cr, p.x, last.y);
    }
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        const game::Vec2 p = game::geometry::point_center(*g, {0, y});
        cairo_move_to(cr, first.x, p.y);
        cairo_line_to(cr, last.x, p.y);
    }
    cairo_stroke(cr);
    set_colour(cr, style.star);
    for (const game::Point p : game::geometry::star_points(*g)) {
        disc(cr, game::geometry::point_center(*g, p), std::max(1.0, cell * 0.12));
        cairo_fill(cr);
    }

    // Just under half a cell, so neighbouring stones do not touch: with a cell of 20 the radius is
    // 9.4 and the gap 1.2.
    const double radius = cell * 0.47;
    const double rim = std::max(0.5, cell * 0.05);
    for (std::uint8_t y = 0; y < board.height(); ++y) {
        for (std::uint8_t x = 0; x < board.width(); ++x) {
            const auto colour = game::color_of_stone(board.at({x, y}));
            if (!colour)
                continue;
            const game::Vec2 c = game::geometry::point_center(*g, {x, y});
            if (*colour == game::Color::Black) {
                set_colour(cr, style.black_stone);
                disc(cr, c, radius);
                cairo_fill(cr);
            } else {
                set_colour(cr, style.white_stone);
                // A stroke lies half outside its path, so the path is drawn in by half the rim to
                // make white stones as large as black ones. With a cell of 20 the rim is 1, the
                // path's radius 8.9 and the outer edge 9.4.
                disc(cr, c, radius - rim / 2);
                // Keeps the path, which the rim's stroke below uses again.
                cairo_fill_preserve(cr);
                set_colour(cr, style.rim);
                cairo_set_line_width(cr, rim);
                cairo_stroke(cr);
            }
        }
    }

    // The last move: a ring in the other colour, clear of the stone's centre.
    if (position.last_move && board.on_board(*position.last_move) &&
        style.last_move_mark != board::LastMoveMark::None) {
        // A last move whose point holds no stone gets no mark.
        if (const auto colour = game::color_of_stone(board.at(*position.last_move))) {
            set_colour(cr, *colour == game::Color::Black ? style.white_stone : style.black_stone);
            cairo_set_line_width(cr, std::max(1.0, cell * 0.08));
            disc(cr, game::geometry::point_center(*g, *position.last_move), cell * 0.27);
            cairo_stroke(cr);
        }
    }

    cairo_destroy(cr);
    // The surface must live until its pixels are copied; the context is no longer needed by then.
    Picture out = to_picture(surface, side);
    cairo_surface_destroy(surface);
    return out;
}

std::uint64_t style_key(const board::BoardStyle& style) {
    // FNV-1a over the colours and the mark the painter reads.
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (i * 8)) & 0xFFU;
            h *= 1099511628211ULL;
        }
    };
    for (ImU32 c :
         {style.board, style.grid, style.star, style.black_stone, style.white_stone, style.rim})
        mix(c);
    // Only whether there is a mark counts, because the painter draws the same ring for every other
    // value; switching between those keeps the cached pictures usable.
    mix(static_cast<std::uint64_t>(style.last_move_mark == board::LastMoveMark::None));
    return h;
}

ThumbnailCache::ThumbnailCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)),
      painter_([this](std::stop_token stop) { paint_loop(std::move(stop)); }) {}

ThumbnailCache::~ThumbnailCache() {
    // The painter is joined before any texture is released. It may still call the wake callback
    // until then, so whatever that callback uses must outlive this call.
    painter_.request_stop();
    if (painter_.joinable())
        painter_.join();
    if (release_) {
        for (const auto& [key, entry] : entries_) {
            if (entry.texture != 0)
                release_(entry.texture);
        }
    }
}

void ThumbnailCache::set_wake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    // The painter copies the callback before calling it, so the old one may still run once after
    // this returns.
    wake_ = std::move(wake);
}

std::size_t ThumbnailCache::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (painting_ ? 1 : 0);
}

void ThumbnailCache::wait_idle() {
    {
        std::unique_lock lock(mutex_);
        // Both tests are needed: a request being painted has already left the queue.
        changed_.wait(lock, [this] { return queue_.empty() && !painting_; });
    }
    // Runs after the lock's scope has ended, because `collect` takes the same mutex, which is not
    // recursive.
    collect();
}

ThumbnailCache::Entry* ThumbnailCache::find(const ThumbnailKey& key,
                                            const game::FinalPosition& position,
                                            const board::BoardStyle& style) {
    // Comes before the lookup so that a picture finished since the last call is found now. It may
    // also evict, which is why earlier entry pointers end here.
    collect();
    ++lookups_;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = lookups_;
        return &it->second;
    }
    if (requested_.insert(key).second) {
        std::lock_guard lock(mutex_);
        queue_.push_front(Request{key, position, style});
        // Tiles scrolled past long ago are the oldest requests: forget them first.
        while (queue_.size() > capacity_) {
            // Passing the key on lets `collect` clear it from `requested_`; otherwise the tile
            // could never be queued again. With a capacity of 2, adding C to B, A drops A.
            dropped_.push_back(std::move(queue_.back().key));
            queue_.pop_back();
        }
        changed_.notify_all();
    }
    return nullptr;
}

bool ThumbnailCache::upload(Entry& entry) {
    // An entry with no picture, or a cache with no uploader, answers false without counting as
    // waiting, so it asks for no further frame.
    if (entry.texture != 0 || !entry.picture || !upload_)
        return entry.texture != 0;
    if (uploads_left_ <= 0) {
        uploads_waiting_ = true;
        return false;
    }
    --uploads_left_;
    // A failed upload uses up its share too; the texture stays 0, so a later call tries again.
    entry.texture = upload_(*entry.picture);
    return entry.texture != 0;
}

void ThumbnailCache::collect() {
    std::vector<std::pair<ThumbnailKey, std::shared_ptr<const Picture>>> done;
    std::vector<ThumbnailKey> dropped;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short; the work below touches only the UI thread's own state.
        done.swap(done_);
        dropped.swap(dropped_);
    }
    for (const ThumbnailKey& key : dropped)
        requested_.erase(key);
    if (done.empty())
        return;
    for (auto& [key, picture] : done) {
        requested_.erase(key);
        // A picture that could not be painted is stored as null, so later lookups find the entry
        // instead of queueing the same failure again until it is evicted.
        Entry& e = entries_[key];
        e.picture = std::move(picture);
        e.used = lookups_;
    }
    evict();
}

void ThumbnailCache::evict() {
    while (entries_.size() > capacity_) {
        auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.texture != 0 && release_)
            release_(oldest->second.texture);
        entries_.erase(oldest);
    }
}

void ThumbnailCache::paint_loop(std::stop_token stop) {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            request = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so `pending` and `wait_idle` never miss a
            // request between queue and painting.
            painting_ = true;
        }
        std::optional<Picture> painted =
            paint_thumbnail(request.position, request.key.pixels, request.style);
        std::shared_ptr<const Picture> picture;
        if (painted)
            picture = std::make_shared<const Picture>(std::move(*painted));
        std::function<void()> wake;
        {
            std::lock_guard lock(mutex_);
            // A failed paint is delivered as well, with a null picture, so that its key leaves
            // `requested_`.
            done_.emplace_back(std::move(request.key), std::move(picture));
            painting_ = false;
            // Copied under the lock but called after it is released, so the callback does not hold
            // up the UI thread on the mutex.
            wake = wake_;
        }
        // Follows the clearing of `painting_`, which `wait_idle` tests.
        changed_.notify_all();
        if (wake)
            wake();
    }
}

}  // namespace moriv::app::file_browser
