// Drawing a record's final position with cairo. Cairo's ARGB32 pixels are premultiplied and
// stored as one native-endian 32-bit word (A in the top byte), so reading them back reorders
// the channels as well as undoing the premultiplication.
#include "moriv/thumbnail/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include <cairo.h>

#include "moriv/game/geometry.h"

namespace moriv::thumbnail_shell::provider {

namespace {

// NaN compares false with everything, so a range test such as radius <= 0.0 would let it pass; the
// shape functions ask this about each coordinate and size first.
bool finite(double v) {
    return std::isfinite(v);
}

// cairo takes its own reference to the pattern, so the Paint may be destroyed once this returns
// even though the context still has it as its source.
void set_source(cairo_t* cr, const Paint& paint) {
    cairo_set_source(cr, paint.pattern());
}

// The context keeps its stroke settings between calls, so each stroke sets them all again and
// depends on nothing an earlier one left behind. Only the width comes from the caller.
void apply_stroke(cairo_t* cr, const Stroke& stroke) {
    cairo_set_line_width(cr, stroke.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // A miter is as long as 1 / sin(angle / 2) line widths, so with a limit of 4 any corner
    // sharper than about 29 degrees is bevelled instead of drawn as a spike.
    cairo_set_miter_limit(cr, 4.0);
    // Zero dashes turn dashing off, which is why the array may be null.
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

// Builds the circle as the current path; false when no path results.
bool circle_path(cairo_t* cr, double cx, double cy, double radius) {
    if (!finite(cx) || !finite(cy) || !finite(radius) || radius <= 0.0)
        return false;
    // Without a fresh path, cairo_arc would first draw a straight line from whatever current point
    // was left over to the start of the arc.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * std::numbers::pi);
    // Closing joins the two ends, so a stroked circle has a join there and not two butt caps
    // meeting.
    cairo_close_path(cr);
    return true;
}

// Maps a channel from 0..255 to the 0..1 range cairo wants: 0 gives 0.0, 51 gives 0.2 and 255
// gives exactly 1.0.
double as_unit(std::uint8_t v) {
    return static_cast<double>(v) / 255.0;
}

// The board surface as the current path: a rectangle whose corners are quarter circles of
// radius k, each drawn as one cubic curve. False when the rectangle cannot be made.
bool board_surface_path(cairo_t* cr, const game::BoardGeometry& g) {
    const double left = g.rect.min_x;
    const double top = g.rect.min_y;
    const double right = g.rect.max_x;
    const double bottom = g.rect.max_y;
    // A rectangle of zero width or height is let through; k then becomes 0 and the path encloses
    // no area, so filling it paints nothing.
    if (!finite(left) || !finite(top) || !finite(right) || !finite(bottom) || right < left ||
        bottom < top)
        return false;
    // The radius is held to half the shorter side so that opposite corners cannot overlap: a board
    // of 100 by 60 pixels caps it at 30. A negative radius becomes 0, which gives square corners.
    const double k = std::max(0.0, std::min({static_cast<double>(game::geometry::corner_radius(g)),
                                             (right - left) / 2.0, (bottom - top) / 2.0}));
    // Distance of the control points from the sharp corner. A cubic comes closest to a quarter
    // circle with handles about 0.5523 of the radius long, and they are measured here from the
    // other end: for k = 10 the points sit 4.48 from the corner, leaving handles of 5.52.
    const double a = 0.44771522 * k;
    cairo_new_path(cr);
    // Starts just right of the top-left corner and runs clockwise on the screen, where y grows
    // downwards. Each side ends k short of its corner, exactly where the next curve begins.
    cairo_move_to(cr, left + k, top);
    cairo_line_to(cr, right - k, top);
    cairo_curve_to(cr, right - a, top, right, top + a, right, top + k);
    cairo_line_to(cr, right, bottom - k);
    cairo_curve_to(cr, right, bottom - a, right - a, bottom, right - k, bottom);
    cairo_line_to(cr, left + k, bottom);
    cairo_curve_to(cr, left + a, bottom, left, bottom - a, left, bottom - k);
    cairo_line_to(cr, left, top + k);
    cairo_curve_to(cr, left, top + a, left + a, top, left + k, top);
    cairo_close_path(cr);
    return true;
}

}  // namespace

// ---- Canvas ----

std::optional<Canvas> Canvas::create(std::uint32_t width, std::uint32_t height) {
    // cairo takes the sizes as int, so a larger unsigned value would turn negative in the casts
    // below.
    constexpr auto int_max = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > int_max || height > int_max)
        return std::nullopt;
    // A new image surface starts out fully transparent, so pixels that nothing is drawn on come
    // back with alpha 0.
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // cairo reports failure through the status of the object and not through a null pointer, so
    // the surface must be checked here and is destroyed even when making it failed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // The context takes its own reference to the surface. The one held here remains ours, so every
    // path out must drop both or hand both to the Canvas.
    cairo_t* cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return Canvas(surface, cr, width, height);
}

// Adopts one reference to the surface and one to the context without checking them; create() has
// done so already, and the destructor gives both back.
Canvas::Canvas(_cairo_surface* surface, _cairo* cr, std::uint32_t width, std::uint32_t height)
    : surface_(surface), cr_(cr), width_(width), height_(height) {}

// Leaves the other canvas with null handles and a size of 0 by 0, so its destructor releases
// nothing and each handle keeps a single owner.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

// Swapping means the handles this canvas held are not released here: they go to the other canvas
// and are released when that one is destroyed.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        std::swap(surface_, other.surface_);
        std::swap(cr_, other.cr_);
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
    }
    return *this;
}

// The handles are null after a move, hence the two tests. The context goes first, as it still
// refers to the surface.
Canvas::~Canvas() {
    if (cr_ != nullptr)
        cairo_destroy(cr_);
    if (surface_ != nullptr)
        cairo_surface_destroy(surface_);
}

// Reads one pixel as cairo holds it, without undoing the premultiplication. The coordinates are
// not checked: x must be below the width and y below the height. A word of 0x80402010 gives r
// 0x40, g 0x20, b 0x10 and a 0x80.
Rgba8 Canvas::premultiplied(std::uint32_t x, std::uint32_t y) const {
    // Drawing may still be pending; cairo wants a flush before its pixel memory is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_));
    std::uint32_t word = 0;
    // Rows are stride bytes apart, which may be more than four times the width. Copying into a
    // word keeps the read independent of alignment and lets the shifts below work in either byte
    // order.
    std::memcpy(&word, data + stride * y + 4U * static_cast<std::size_t>(x), sizeof word);
    return Rgba8{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                 static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

// Gives the rows from top to bottom with no padding, four bytes a pixel in the order R, G, B, A,
// whatever stride the surface has.
std::vector<std::uint8_t> Canvas::straight_rgba() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_));
    // The width is widened before multiplying, so the product is not cut to 32 bits.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4U);
    std::size_t o = 0;
    for (std::uint32_t y = 0; y < height_; ++y) {
        const unsigned char* row = data + stride * y;
        for (std::uint32_t x = 0; x < width_; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + 4U * static_cast<std::size_t>(x), sizeof word);
            const auto a = static_cast<std::uint8_t>(word >> 24);
            const auto r = static_cast<std::uint8_t>(word >> 16);
            const auto g = static_cast<std::uint8_t>(word >> 8);
            const auto b = static_cast<std::uint8_t>(word);
            // At full alpha the premultiplied and the straight channels are equal, so the division
            // can be left out.
            if (a == 255) {
                out[o] = r;
                out[o + 1] = g;
                out[o + 2] = b;
            } else if (a == 0) {
                // A transparent pixel has no colour to recover, and unpremultiply would divide by
                // zero here.
                out[o] = out[o + 1] = out[o + 2] = 0;
            } else {
                out[o] = unpremultiply(r, a);
                out[o + 1] = unpremultiply(g, a);
                out[o + 2] = unpremultiply(b, a);
            }
            out[o + 3] = a;
            o += 4;
        }
    }
    return out;
}

// ---- Paint ----

Paint Paint::solid(Rgba8 colour) {
    // The colour is given straight, not premultiplied: cairo multiplies by the alpha itself when
    // it paints.
    return Paint(cairo_pattern_create_rgba(as_unit(colour.r), as_unit(colour.g), as_unit(colour.b),
                                           as_unit(colour.a)));
}

// A black radial fade around one centre, with alpha 80 of 255 at the inner radius falling to 0 at
// the outer. Gives nothing when a number is not finite, a radius is negative or cairo reports an
// error.
std::optional<Paint> Paint::shadow(double cx, double cy, double inner, double outer) {
    if (!finite(cx) || !finite(cy) || !finite(inner) || !finite(outer) || inner < 0.0 ||
        outer < 0.0)
        return std::nullopt;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    if (cairo_pattern_status(p) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(p);
        return std::nullopt;
    }
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.0, 0.0, 0.0, 80.0 / 255.0);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.0, 0.0, 0.0, 0.0);
    // Padding carries the first stop's colour inwards over the whole inner disc and the last
    // stop's transparency outwards beyond the outer circle.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    // A pattern keeps its first error, so this one check covers both colour stops and the extend
    // mode.
    if (cairo_pattern_status(p) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(p);
        return std::nullopt;
    }
    return Paint(p);
}

// The source is left with a null pattern, which its destructor skips.
Paint::Paint(Paint&& other) noexcept : pattern_(std::exchange(other.pattern_, nullptr)) {}

// The pattern held before passes to the other Paint and is released with it, not at the
// assignment.
Paint& Paint::operator=(Paint&& other) noexcept {
    if (this != &other)
        std::swap(pattern_, other.pattern_);
    return *this;
}

Paint::~Paint() {
    if (pattern_ != nullptr)
        cairo_pattern_destroy(pattern_);
}

// ---- Shapes ----

void fill_circle(Canvas& canvas, double cx, double cy, double radius, const Paint& paint) {
    cairo_t* cr = canvas.context();
    if (!circle_path(cr, cx, cy, radius))
        return;
    set_source(cr, paint);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void stroke_circle(
    Canvas& canvas, double cx, double cy, double radius, const Paint& paint, const Stroke& stroke) {
    cairo_t* cr = canvas.context();
    // The width is tested before circle_path runs, so a refused stroke leaves no circle behind as
    // the current path.
    if (!finite(stroke.width) || stroke.width <= 0.0 || !circle_path(cr, cx, cy, radius))
        return;
    set_source(cr, paint);
    apply_stroke(cr, stroke);
    cairo_stroke(cr);
}

// Draws nothing when a number is not finite or the width is not positive. Because the caps are
// butt caps, a line whose two ends coincide leaves no mark either.
void stroke_line(Canvas& canvas,
                 double x0,
                 double y0,
                 double x1,
                 double y1,
                 const Paint& paint,
                 const Stroke& stroke) {
    if (!finite(x0) || !finite(y0) || !finite(x1) || !finite(y1) || !finite(stroke.width) ||
        stroke.width <= 0.0)
        return;
    cairo_t* cr = canvas.context();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set_source(cr, paint);
    apply_stroke(cr, stroke);
    cairo_stroke(cr);
}

// ---- Pixels ----

std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
    const double v = static_cast<double>(c) / (static_cast<double>(a) / 255.0) + 0.5;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

// Any request gets an edge within the limits instead of an error, 0 included.
std::uint32_t clamp_edge(std::uint32_t requested) {
    return std::clamp(requested, MIN_EDGE, MAX_EDGE);
}

// ---- The picture ----

std::optional<Picture> draw_board(const Result<game::Preview, game::PreviewError>& preview,
                                  std::uint32_t requested_edge) {
    // The preview is tested first because its value may be asked for only when it holds one; a
    // preview without a position has nothing to draw.
    if (!preview || !preview.value().position)
        return std::nullopt;
    const game::FinalPosition& position = *preview.value().position;
    const game::Board& board = position.board;
    const std::uint32_t edge = clamp_edge(requested_edge);

    std::optional<Canvas> made = Canvas::create(edge, edge);
    if (!made)
        return std::nullopt;
    Canvas& canvas = *made;

    const auto side = static_cast<float>(edge);
    const std::optional<game::BoardGeometry> fitted = game::geometry::fit(
        game::Rect{0.0F, 0.0F, side, side}, board.width(), board.height(), false);
    if (!fitted)
        return std::nullopt;
    const game::BoardGeometry& g = *fitted;
    // The cell size in pixels drives every measure below, so the drawing scales with the picture.
    // Several measures also have a floor in pixels to stay visible at small sizes.
    const double c = g.cell;
    // Makes a stone 0.96 of a cell across: with cells of 25 pixels the radius is 12 and the
    // diameter 24.
    const double r = 0.48 * c;
    // A game::Point is built from bytes here, so both coordinates must be below 256 to survive the
    // casts.
    const auto centre = [&g](std::uint32_t x, std::uint32_t y) {
        return game::geometry::point_center(
            g, game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
    };

    cairo_t* cr = canvas.context();
    // The answer is kept because the shadows below are clipped to the same outline, and only if it
    // could be made.
    const bool has_surface = board_surface_path(cr, g);
    if (has_surface) {
        const Paint surface = Paint::solid(BOARD_COLOUR);
        set_source(cr, surface);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }

    const Paint line = Paint::solid(LINE_COLOUR);
    // Thin lines would fade away on small boards, so the width stays at least 1 pixel: cells of 20
    // ask for 0.7 and get 1, cells of 40 get 1.4.
    const Stroke grid{std::max(0.035 * c, 1.0)};
    const std::uint32_t width = board.width();
    const std::uint32_t height = board.height();
    for (std::uint32_t x = 0; x < width; ++x) {
        const game::Vec2 a = centre(x, 0);
        const game::Vec2 b = centre(x, height - 1);
        stroke_line(canvas, a.x, a.y, b.x, b.y, line, grid);
    }
    // The horizontal lines come after the vertical ones and, like them, end on the outermost
    // points, not at the board's edge.
    for (std::uint32_t y = 0; y < height; ++y) {
        const game::Vec2 a = centre(0, y);
        const game::Vec2 b = centre(width - 1, y);
        stroke_line(canvas, a.x, a.y, b.x, b.y, line, grid);
    }

    // The floor takes over below cells of about 16.7 pixels: at 10 the radius would be 0.9 and
    // becomes 1.5, at 20 it is 1.8.
    const double star_radius = std::max(0.09 * c, 1.5);
    for (const game::Point p : game::geometry::star_points(g)) {
        const game::Vec2 at = centre(p.x, p.y);
        fill_circle(canvas, at.x, at.y, star_radius, line);
    }

    // One byte for each point, row after row, so the index is y * width + x. A 0 means an empty
    // point.
    const std::span<const std::uint8_t> stones = board.points();
    // Boards with cells under 8 pixels get no shadows.
    if (c >= 8.0) {
        const game::StoneShadow shadow = game::geometry::stone_shadow(g);
        // The fade starts at the stone's own radius and reaches half the blur beyond it.
        const double outer = r + 0.5 * shadow.blur;
        // The shadows of edge stones stop at the board's edge: what lies beyond the board
        // stays transparent, as the file manager's own background shows there.
        if (has_surface && board_surface_path(cr, g))
            cairo_clip(cr);
        // All shadows are painted before the first stone; in a single pass, the shadow of a later
        // stone would fall on top of its earlier neighbours.
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (stones[i] == 0)
                continue;
            // Turns the index back into a column and a row: on a board 13 wide, index 30 is column
            // 4 of row 2.
            const game::Vec2 at = centre(static_cast<std::uint32_t>(i % width),
                                         static_cast<std::uint32_t>(i / width));
            const double sx = at.x + shadow.offset;
            const double sy = at.y + shadow.offset;
            // If the gradient cannot be made, only this shadow is lost. The circle is filled out
            // to the outer radius, where the fade has reached zero, so it shows no rim.
            if (const std::optional<Paint> fade = Paint::shadow(sx, sy, r, outer))
                fill_circle(canvas, sx, sy, outer, *fade);
        }
        // The clip would otherwise stay on the context and also cut off the stones and outlines
        // drawn next.
        cairo_reset_clip(cr);
    }

    const Paint black = Paint::solid(BLACK_STONE);
    const Paint white = Paint::solid(WHITE_STONE);
    const Paint outline = Paint::solid(STONE_OUTLINE);
    // At least 0.75 pixel wide: cells of 20 would give 0.6, cells of 30 give 0.9.
    const Stroke outline_stroke{std::max(0.03 * c, 0.75)};
    for (std::size_t i = 0; i < stones.size(); ++i) {
        if (stones[i] == 0)
            continue;
        const game::Vec2 at =
            centre(static_cast<std::uint32_t>(i % width), static_cast<std::uint32_t>(i / width));
        // The value 1 is a black stone, and any other value that is not 0 is drawn white.
        fill_circle(canvas, at.x, at.y, r, stones[i] == 1 ? black : white);
        // Stroked over the fill and centred on the stone's rim, so half of the outline's width
        // lies outside the radius.
        stroke_circle(canvas, at.x, at.y, r, outline, outline_stroke);
    }

    // A last move off the board would index past the stones: it gets no ring.
    if (position.last_move) {
        const game::Point p = *position.last_move;
        const std::size_t index = static_cast<std::size_t>(width) * p.y + p.x;
        // Testing the index alone is not enough: on a board 13 wide, column 13 of row 0 gives
        // index 13, which is the first point of row 1.
        if (p.x < width && p.y < height && index < stones.size()) {
            const game::Vec2 at = centre(p.x, p.y);
            // The ring takes the colour opposite to the stone so that it stands out. If the point
            // is empty, the ring is black.
            stroke_circle(canvas, at.x, at.y, 0.45 * r, stones[index] == 1 ? white : black,
                          Stroke{0.06 * c});
        }
    }

    // The edge returned is the clamped one, not the one asked for, and it matches the size of the
    // pixel data.
    return Picture{edge, canvas.straight_rgba()};
}

std::optional<Picture> render(std::string_view bytes, std::uint32_t requested_edge) {
    // A record of exactly the limit is still accepted. Longer ones are turned away before any
    // parsing.
    if (bytes.size() > RECORD_LIMIT)
        return std::nullopt;
    // Parse errors need no handling here, since draw_board gives nothing for a preview that
    // failed.
    return draw_board(game::final_position::of_bytes(std::nullopt, bytes), requested_edge);
}

}  // namespace moriv::thumbnail_shell::provider
