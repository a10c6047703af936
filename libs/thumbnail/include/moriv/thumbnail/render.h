#pragma once
// The thumbnail of a game record: the final position of its main line drawn as a square picture
// (board surface, grid, star points, shadows, stones, a ring on the last move), with fixed
// colours and no text, so that the same bytes and edge always give the same pixels.
//
// Thread contract: every function here is pure apart from the canvas it is handed; calls share
// nothing and may run on any thread at once. A Canvas belongs to one thread at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/final_position.h"

struct _cairo;
struct _cairo_surface;
struct _cairo_pattern;

namespace moriv::thumbnail_shell::provider {

// The largest record drawn: 16 MiB. More bytes are refused without being looked at.
inline constexpr std::size_t RECORD_LIMIT = 16U * 1024U * 1024U;
// Requested edges are clamped into this range.
inline constexpr std::uint32_t MIN_EDGE = 16;
inline constexpr std::uint32_t MAX_EDGE = 2048;

// A drawn thumbnail: edge x edge pixels of straight (not premultiplied) R, G, B, A, rows from
// the top, each row from the left.
struct Picture {
    std::uint32_t edge = 0;
    std::vector<std::uint8_t> rgba;
};

// A colour as 8-bit straight channels.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Rgba8&) const = default;
};

// The fixed colours of the picture.
inline constexpr Rgba8 BOARD_COLOUR{220, 179, 92, 255};
inline constexpr Rgba8 LINE_COLOUR{60, 42, 24, 255};
inline constexpr Rgba8 BLACK_STONE{30, 30, 32, 255};
inline constexpr Rgba8 WHITE_STONE{236, 234, 228, 255};
inline constexpr Rgba8 STONE_OUTLINE{12, 12, 12, 255};

// A transparent canvas of premultiplied 8-bit pixels, drawn with anti-aliasing and
// source-over blending under the identity transform.
class Canvas {
public:
    // None when the pixels cannot be had (a side of 0, too large, no memory).
    static std::optional<Canvas> create(std::uint32_t width, std::uint32_t height);

    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    std::uint32_t width() const { return width_; }

    std::uint32_t height() const { return height_; }

    // The pixel at (x, y) as premultiplied R, G, B, A.
    Rgba8 premultiplied(std::uint32_t x, std::uint32_t y) const;

    // Every pixel in straight R, G, B, A, rows from the top.
    std::vector<std::uint8_t> straight_rgba() const;

    _cairo* context() const { return cr_; }

private:
    Canvas(_cairo_surface* surface, _cairo* cr, std::uint32_t width, std::uint32_t height);

    _cairo_surface* surface_ = nullptr;
    _cairo* cr_ = nullptr;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
};

// What a shape is filled or stroked with: a solid colour, or the soft fade of a stone's shadow.
class Paint {
public:
    static Paint solid(Rgba8 colour);
    // Black at opacity 80/255 inside `inner` of the centre, fading linearly to nothing at
    // `outer`, padded beyond both. None when the gradient cannot be made.
    static std::optional<Paint> shadow(double cx, double cy, double inner, double outer);

    Paint(Paint&& other) noexcept;
    Paint& operator=(Paint&& other) noexcept;
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;
    ~Paint();

    _cairo_pattern* pattern() const { return pattern_; }

private:
    explicit Paint(_cairo_pattern* pattern) : pattern_(pattern) {}

    _cairo_pattern* pattern_ = nullptr;
};

// A stroke: its width; butt caps, miter joins with limit 4, no dashes.
struct Stroke {
    double width = 1.0;
};

// Fills the circle with non-zero winding; nothing when the circle gives no path (a radius that
// is not a positive finite number, a centre that is not finite).
void fill_circle(Canvas& canvas, double cx, double cy, double radius, const Paint& paint);

// Strokes the circle; nothing when it gives no path.
void stroke_circle(
    Canvas& canvas, double cx, double cy, double radius, const Paint& paint, const Stroke& stroke);

// Strokes the segment; nothing when an end is not finite.
void stroke_line(Canvas& canvas,
                 double x0,
                 double y0,
                 double x1,
                 double y1,
                 const Paint& paint,
                 const Stroke& stroke);

// The straight value of a premultiplied channel c under alpha a (0 < a < 255): c / (a / 255)
// rounded, kept in 0-255.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a);

// The edge a request is drawn at: clamped into MIN_EDGE-MAX_EDGE.
std::uint32_t clamp_edge(std::uint32_t requested);

// Draws a preview's final position at the requested edge. None when the preview failed, holds
// no position, or the canvas or geometry cannot be made.
std::optional<Picture> draw_board(const Result<game::Preview, game::PreviewError>& preview,
                                  std::uint32_t requested_edge);

// The record's bytes (any format, told from the content) drawn at the requested edge. None for
// more than RECORD_LIMIT bytes, bytes that are no record, or a record without a Go position.
std::optional<Picture> render(std::string_view bytes, std::uint32_t requested_edge);

}  // namespace moriv::thumbnail_shell::provider
