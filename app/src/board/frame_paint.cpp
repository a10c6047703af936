/*
 * Draws small board marks from ImGui strokes and fills, and works out the colours and points they
 * need. Sizes are fractions of the cell, mostly with a lower bound on stroke width so that thin
 * lines survive on a small board. Nothing is kept between calls, so what lies on top follows from
 * the order of the draw calls alone. For guess mode, guess_marks_of reduces the flow's state to
 * optional points; paint_guess_marks then draws them, asking marker_at whether a candidate marker
 * already holds a point so that a ring can be dropped or moved to the edge.
 */
#include "board/frame_paint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace moriv::app::board {
namespace {

// Black at 165 of 255, about 65% opaque, laid under the coloured strokes so that they keep an edge
// on light and dark ground alike.
constexpr ImU32 DARK = IM_COL32(0, 0, 0, 165);
constexpr ImU32 MINT = IM_COL32(130, 240, 195, 255);
constexpr ImU32 VIOLET = IM_COL32(150, 96, 232, 255);

ImVec2 centre_of(const game::BoardGeometry& g, game::Point p) {
    const game::Vec2 v = game::geometry::point_center(g, p);
    return ImVec2(v.x, v.y);
}

ImU32 stone_of(const BoardStyle& style, game::Color c) {
    return c == game::Color::Black ? style.black_stone : style.white_stone;
}

void plus_sign(ImDrawList& dl,
               const game::BoardGeometry& g,
               const BoardStyle& style,
               game::Point p,
               game::Color colour) {
    const float s = g.cell;
    const ImVec2 c = centre_of(g, p);
    // Each arm is 45% of the 0.48-cell stone radius. A cell of 40 gives arms of 8.64 and a stroke
    // of 2.4; below a cell of 25 the 1.5 minimum takes over.
    const float reach = 0.48F * 0.45F * s;
    const float w = std::max(0.06F * s, 1.5F);
    // The opposite stone's colour, because the plus lies on a stone of the given colour and would
    // vanish in its own.
    const ImU32 col =
        stone_of(style, colour == game::Color::Black ? game::Color::White : game::Color::Black);
    dl.AddLine(ImVec2(c.x - reach, c.y), ImVec2(c.x + reach, c.y), col, w);
    dl.AddLine(ImVec2(c.x, c.y - reach), ImVec2(c.x, c.y + reach), col, w);
}

// A stroke-only ring: dark underneath, the colour over it.
void double_ring(
    ImDrawList& dl, ImVec2 c, float radius, float width, float dark_factor, ImU32 col) {
    // Both strokes share one radius, so the wider dark one shows on both sides: a factor of 2.1
    // leaves 0.55 of the width inside and outside.
    dl.AddCircle(c, radius, DARK, 0, dark_factor * width);
    dl.AddCircle(c, radius, col, 0, width);
}

// Clamps before the cast, since converting a float outside the int range is undefined and a
// channel above 255 would spill into its neighbour in the packed colour. The fraction is cut off,
// so 235.5 becomes 235.
int channel_value(float v) {
    return static_cast<int>(std::clamp(v, 0.0F, 255.0F));
}

}  // namespace

void paint_triangle(ImDrawList& dl,
                    const game::BoardGeometry& g,
                    game::Point p,
                    float size,
                    float width_factor,
                    ImU32 colour) {
    const ImVec2 c = centre_of(g, p);
    // Only the stroke width scales with the cell here; the size is used as given, so callers scale
    // it themselves.
    const float t = std::max(width_factor * g.cell, 1.0F);
    // Screen y grows downwards, so the upper corner subtracts. The factors 0.87 and 0.5
    // approximate the sine and cosine of 60 degrees, which makes the sides equal.
    const ImVec2 top(c.x, c.y - size);
    const ImVec2 right(c.x + 0.87F * size, c.y + 0.5F * size);
    const ImVec2 left(c.x - 0.87F * size, c.y + 0.5F * size);
    // The whole dark outline goes down before any coloured side. Drawn side by side instead, the
    // dark stroke of one side would cover the coloured end of another at their shared corner.
    for (const auto& [col, w] : {std::pair{DARK, 2.1F * t}, std::pair{colour, t}}) {
        dl.AddLine(top, right, col, w);
        dl.AddLine(right, left, col, w);
        dl.AddLine(left, top, col, w);
    }
}

void paint_stone_ring(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      game::Point p,
                      game::Color colour,
                      bool plus) {
    const float s = g.cell;
    // The stroke is centred on 0.44 cells and 0.08 wide, so its outer edge falls at 0.48 cells,
    // the radius of the ghost stone.
    dl.AddCircle(centre_of(g, p), 0.44F * s, colour::at_opacity(stone_of(style, colour), 0.7F), 0,
                 0.08F * s);
    if (plus)
        plus_sign(dl, g, style, p, colour);
}

void paint_ghost_stone(ImDrawList& dl,
                       const game::BoardGeometry& g,
                       const BoardStyle& style,
                       game::Point p,
                       game::Color colour,
                       bool plus) {
    const float s = g.cell;
    const ImVec2 c = centre_of(g, p);
    dl.AddCircleFilled(c, 0.48F * s, colour::at_opacity(stone_of(style, colour), 0.7F));
    dl.AddCircle(c, 0.48F * s, colour::at_opacity(style.rim, 0.6F), 0, std::max(0.03F * s, 0.75F));
    if (plus)
        plus_sign(dl, g, style, p, colour);
}

ImU32 activity_colour(
    float x, float y, double time, settings::AnimationStyle style, float opacity) {
    const auto t = static_cast<float>(time);
    // Runs from 0 to 1 with a wavelength of 80 units in x and 1.5 cycles a second, so the crests
    // move right. At time 0 it still varies with x, whereas the pulse is 0.5 everywhere.
    const float wave = 0.5F + 0.5F * std::sin(2.0F * 3.14159265F * (x / 80.0F - 1.5F * t));
    const float pulse = 0.5F + 0.5F * std::sin(4.0F * t);
    // A fixed level on the same blue ramp: 0.7 gives 58, 151 and 235.
    const float steady = 0.7F;
    float r = 0;
    float gr = 0;
    float b = 0;
    auto blue = [&](float k) {
        r = 30 + 40 * k;
        gr = 95 + 80 * k;
        b = 190 + 65 * k;
    };
    switch (style) {
        case settings::AnimationStyle::Rainbow: {
            // A hue drifting across the board with time, at saturation 0.85 and full value.
            const float n = std::sin(x / 45.0F + 1.92F * t) * std::cos(y / 45.0F - 0.7F * t);
            float hue = (n + 1.0F) / 2.0F;
            // A hue of exactly 1 wraps to 0, which is the same red, so no seam shows.
            hue -= std::floor(hue);
            // Sector and position within it; the minimum keeps the index inside the six rows. For
            // n = 0 the hue is 0.5, k is 3 and f is 0, so the row {p, q, 1} gives 0.15, 1, 1,
            // which encodes to the cyan 108, 255, 255.
            const int k = std::min(static_cast<int>(hue * 6.0F), 5);
            const float f = hue * 6.0F - static_cast<float>(k);
            const float p = 0.15F;
            const float q = 1.0F - 0.85F * f;
            const float u = 1.0F - 0.85F * (1.0F - f);
            const float sectors[6][3] = {{1, u, p}, {q, 1, p}, {p, 1, u},
                                         {p, q, 1}, {u, p, 1}, {1, p, q}};
            // The table values are taken as linear light and put through the sRGB transfer curve;
            // the other styles give their channels directly on the 0-255 scale.
            auto encode = [](float l) {
                const float e =
                    l <= 0.0031308F ? 12.92F * l : 1.055F * std::pow(l, 1.0F / 2.4F) - 0.055F;
                return std::round(e * 255.0F);
            };
            r = encode(sectors[k][0]);
            gr = encode(sectors[k][1]);
            b = encode(sectors[k][2]);
            break;
        }
        case settings::AnimationStyle::BlueWave:
            blue(wave);
            break;
        case settings::AnimationStyle::Solid:
            blue(steady);
            break;
        case settings::AnimationStyle::Pulse:
            blue(pulse);
            break;
        case settings::AnimationStyle::SolidGray:
            r = gr = b = 150;
            break;
        case settings::AnimationStyle::SolidGreen:
            r = 50;
            gr = 180;
            b = 95;
            break;
        case settings::AnimationStyle::GrayWave:
            r = gr = b = 80 + 100 * wave;
            break;
        case settings::AnimationStyle::GrayPulse:
            r = gr = b = 80 + 100 * pulse;
            break;
        case settings::AnimationStyle::GreenWave:
            r = 20 + 40 * wave;
            gr = 110 + 100 * wave;
            b = 40 + 80 * wave;
            break;
        case settings::AnimationStyle::GreenPulse:
            r = 20 + 40 * pulse;
            gr = 110 + 100 * pulse;
            b = 40 + 80 * pulse;
            break;
    }
    const int a = static_cast<int>(std::clamp(opacity * 255.0F, 0.0F, 255.0F));
    return IM_COL32(channel_value(r), channel_value(gr), channel_value(b), a);
}

bool marker_at(const std::vector<review::ClassifiedCandidate>& candidates,
               std::optional<game::Point> next_move,
               const std::vector<game::Point>& marked,
               std::uint32_t low_visits,
               game::Point p) {
    // Checked first, so a mark on the point wins even over the next move or the first choice.
    if (std::find(marked.begin(), marked.end(), p) != marked.end())
        return false;
    const bool at_next = next_move && *next_move == p;
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const review::ClassifiedCandidate& c) {
                           // A candidate without a point, such as a pass, must be ruled out before
                           // the dereference.
                           return c.mv.point() && *c.mv.point() == p &&
                                  (at_next || c.visits >= low_visits || c.order == 0);
                       });
}

// Does not compare the state's node with the position being drawn; it relies on follow_node having
// set WAITING after a change of position.
GuessMarks guess_marks_of(const GuessState& guess) {
    GuessMarks out;
    if (!guess.on)
        return out;
    if (guess.state == GuessState::JUDGING) {
        out.judging = guess.judging;
        return out;
    }
    // The last outcome outlives its position, so WAITING has to be tested as well or old marks
    // would appear on the new one.
    if (guess.state == GuessState::WAITING || !guess.outcome)
        return out;
    const GuessOutcome& o = *guess.outcome;
    out.best = o.best.point();
    if (o.game_move)
        out.game_move = o.game_move->point();
    out.guess = o.guess.point();
    return out;
}

void paint_guess_marks(ImDrawList& dl,
                       const game::BoardGeometry& g,
                       const GuessMarks& marks,
                       const std::vector<review::ClassifiedCandidate>& candidates,
                       std::optional<game::Point> next_move_at,
                       const std::vector<game::Point>& marked,
                       std::uint32_t low_visits) {
    const float s = g.cell;
    // The radius of a full stone, from which the mark sizes below are derived.
    const float radius = 0.48F * s;
    auto has_marker = [&](game::Point p) {
        return marker_at(candidates, next_move_at, marked, low_visits, p);
    };
    // Where a marker stands, the best move gets no ring of its own.
    if (marks.best && !has_marker(*marks.best)) {
        const float w = std::max(0.075F * s, 1.0F);
        double_ring(dl, centre_of(g, *marks.best), 0.6F * radius, w, 2.1F, MINT);
    }
    if (marks.game_move) {
        // The next-move marker already shows the game's move, so the triangle would repeat it. A
        // marked point cancels this and the triangle is drawn.
        const bool next_there =
            next_move_at && *next_move_at == *marks.game_move &&
            std::find(marked.begin(), marked.end(), *marks.game_move) == marked.end();
        if (!next_there)
            paint_triangle(dl, g, *marks.game_move, 0.62F * radius, 0.06F,
                           IM_COL32(250, 250, 250, 255));
    }
    if (marks.guess) {
        if (has_marker(*marks.guess)) {
            const float w2 = std::max(0.07F * s, 1.0F);
            // Moved inwards by half its width so that the coloured stroke ends at the stone's
            // edge, around the marker. With a cell of 40 the width is 2.8 and the radius 17.8,
            // which ends at 19.2.
            double_ring(dl, centre_of(g, *marks.guess), radius - 0.5F * w2, w2, 1.6F, VIOLET);
        } else {
            const float w3 = std::max(0.085F * s, 1.0F);
            // Wide enough to leave the best move's ring at 0.6 of the radius visible when the
            // guess is the best move.
            double_ring(dl, centre_of(g, *marks.guess), 0.92F * radius, w3, 2.1F, VIOLET);
        }
    }
    if (marks.judging) {
        // The violet of the guess ring at lower opacity and without a dark stroke, which sets a
        // pending guess apart from a scored one.
        dl.AddCircle(centre_of(g, *marks.judging), 0.92F * radius, IM_COL32(150, 96, 232, 115), 0,
                     std::max(0.09F * s, 1.0F));
    }
}

}  // namespace moriv::app::board
