/*
 * Draws one frame of the screensaver and tells whether input should end it. The caller turns the
 * toolkit's state into a FrameInput with frame_input and hands it to draw, which tests it through
 * ends_on, takes one snapshot from the source and paints either the grid or the placeholder. The
 * grid gets its layout from best_columns and its positions from board_of. ScreensaverApp carries
 * what must outlive a frame: the pointer's first place, whether focus was seen, and the recorded
 * shapes of each board.
 */
#include "screensaver_view/draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "moriv/base/text.h"
#include "moriv/game/geometry.h"

#include "board/paint.h"
#include "ui/access.h"

namespace moriv::app::screensaver {
namespace {

constexpr float GAP = 24;
constexpr float DRIFT = 10;  // points the pointer may move before the screensaver ends
constexpr ImU32 BACKGROUND = IM_COL32(12, 12, 12, 255);
constexpr ImU32 TEXT = IM_COL32(200, 200, 200, 255);
constexpr ImU32 BAR_LIGHT = IM_COL32(235, 235, 235, 255);
constexpr ImU32 BAR_DARK = IM_COL32(40, 40, 40, 255);
constexpr ImU32 VEIL = IM_COL32(0, 0, 0, 110);

// Limits for the empty board that board_of falls back to. They have the type of the feed's width
// and height because std::clamp takes all three arguments as one type.
constexpr std::uint8_t MIN_SIDE = 2;
constexpr std::uint8_t MAX_SIDE = 25;

// Rounded to a whole number: a font size of 13 gives 19.5, so 20.
float heading_size() {
    return std::round(ImGui::GetFontSize() * 1.5F);
}

// One label centred in the rectangle.
void label(float size, ImVec2 min, ImVec2 max, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    const ImVec2 at((min.x + max.x - extent.x) / 2, (min.y + max.y - extent.y) / 2);
    ImGui::GetWindowDrawList()->AddText(font, size, at, TEXT, text.c_str());
    access::add(access::Role::Text, text, {}, access::Bounds{at.x, at.y, extent.x, extent.y});
}

void paint_square(const game::Board& b,
                  ImVec2 at,
                  float side,
                  const board::BoardStyle& style,
                  std::optional<game::Point> last) {
    // When no geometry fits the square, nothing is painted.
    const auto g = game::geometry::fit(game::Rect{at.x, at.y, at.x + side, at.y + side}, b.width(),
                                       b.height(), false);
    if (g)
        board::paint_position(*ImGui::GetWindowDrawList(), *g, style, b, last);
}

void placeholder(const ScreensaverApp& app,
                 const std::optional<feed::Snapshot>& snapshot,
                 ImVec2 a_min,
                 ImVec2 a_max) {
    const float heading = heading_size();
    // The heading and one gap are taken off the height to leave room for the message. With an area
    // of 1000 by 800 and a heading of 24, the smaller extent is 752 and the side 601.6. A tiny
    // window would make it negative, hence the floor of 0.
    const float side =
        std::max(0.0F, 0.8F * std::min(a_max.x - a_min.x, a_max.y - a_min.y - heading - GAP));
    const ImVec2 at((a_min.x + a_max.x - side) / 2, a_min.y + GAP);
    paint_square(game::Board(19, 19), at, side, app.style, std::nullopt);
    access::add(access::Role::Board, "placeholder", {}, access::Bounds{at.x, at.y, side, side});
    if (snapshot && snapshot->message) {
        const float top = at.y + side + 12;
        label(heading, ImVec2(a_min.x, top), ImVec2(a_max.x, top + heading + GAP),
              *snapshot->message);
    }
}

// What one board's drawing depends on: its game, its place and size, and the toolkit's state.
std::uint64_t board_key(
    const feed::FeedGame& g, float x, float y, float side, const ImDrawList& dl) {
    // The label, result, win rate and ended state are left out because grid draws them anew each
    // frame over or under the kept board. The style is left out as well, which relies on it
    // staying fixed.
    std::uint64_t h = ui::KeptShapes::toolkit_key(dl);
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mix(std::hash<std::string>{}(g.stones));
    mix((std::uint64_t{g.width} << 8) | g.height);
    // The bit above the two coordinate bytes marks that there is a last move: one at (0, 0) mixes
    // in 65536, none mixes in 0.
    mix(g.last ? (0x10000U | (std::uint64_t{(*g.last)[0]} << 8) | (*g.last)[1]) : 0);
    // The bit patterns are mixed, so even the smallest change of place or size counts as a change.
    for (const float f : {x, y, side})
        mix(std::bit_cast<std::uint32_t>(f));
    return h;
}

void grid(ScreensaverApp& app,
          const std::vector<feed::FeedGame>& games,
          ImVec2 a_min,
          ImVec2 a_max) {
    const float body = ImGui::GetFontSize();
    const float label_height = body + 12;
    // Needs at least one game, which draw ensures. The columns are never 0, so the divisions below
    // are valid.
    const GridChoice choice =
        best_columns(games.size(), a_max.x - a_min.x, a_max.y - a_min.y, label_height);
    // Labels and gaps can use up a small window and leave a negative size. With 0 as the first
    // argument, std::max also turns a size that is not a number into 0.
    const float s = std::max(0.0F, choice.board);
    const std::size_t columns = choice.columns;
    // Rounded up, so a last row that is not full still counts: 7 games in 3 columns make 3 rows.
    const std::size_t rows = (games.size() + columns - 1) / columns;
    const float c = static_cast<float>(columns);
    const float r = static_cast<float>(rows);
    // Centres the whole block. Three boards of 200 with two gaps are 648 wide, so around a centre
    // of 500 the first starts at 176.
    const float x0 = (a_min.x + a_max.x) / 2 - (c * s + (c - 1) * GAP) / 2;
    const float y0 = (a_min.y + a_max.y) / 2 - (r * (label_height + s) + (r - 1) * GAP) / 2;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const feed::FeedGame& g = games[i];
        // Filled row by row: with 3 columns, game 4 (counted from 0) stands in column 1 of row 1.
        const float x = x0 + static_cast<float>(i % columns) * (s + GAP);
        const float y = y0 + static_cast<float>(i / columns) * (label_height + s + GAP);
        // Grown before the reference below is taken, since resizing may move the elements. The
        // list never shrinks. Slots go by index, and the key reveals when another position has
        // moved into one.
        if (app.boards_drawn.size() < games.size())
            app.boards_drawn.resize(games.size());
        ui::KeptShapes& kept = app.boards_drawn[i];
        const std::uint64_t key = board_key(g, x, y, s, dl);
        // On a hit the recorded shapes are copied and the board is neither parsed nor painted. On
        // a miss the painting is recorded and finished under the same key that the next frame will
        // ask for.
        if (kept.holds(key)) {
            kept.replay(dl);
        } else {
            const game::Board b = board_of(g);
            std::optional<game::Point> last;
            if (g.last)
                last = game::Point{(*g.last)[0], (*g.last)[1]};
            kept.start();
            kept.begin_piece(dl);
            paint_square(b, ImVec2(x, y), s, app.style, last);
            kept.end_piece(dl);
            kept.finish(key);
        }
        access::add(access::Role::Board, g.id, g.ended ? "ended" : "playing",
                    access::Bounds{x, y, s, s});
        // Drawn outside the recorded piece, so a game that ends is dimmed without painting its
        // board again.
        if (g.ended)
            dl.AddRectFilled(ImVec2(x, y), ImVec2(x + s, y + s), VEIL);
        if (g.winrate) {
            // std::clamp would let a value that is not a number through, so that case becomes 0
            // first. The dark part covers the light bar from the left: a rate of 0.25 on a side of
            // 200 darkens 50 points.
            const double w = std::isnan(*g.winrate) ? 0.0 : std::clamp(*g.winrate, 0.0, 1.0);
            dl.AddRectFilled(ImVec2(x, y + s + 3), ImVec2(x + s, y + s + 6), BAR_LIGHT);
            dl.AddRectFilled(ImVec2(x, y + s + 3), ImVec2(x + static_cast<float>(w) * s, y + s + 6),
                             BAR_DARK);
        }
        std::string text = text::sanitize_utf8(g.label);
        if (g.result)
            text += "  " + text::sanitize_utf8(*g.result);
        // The text starts below the bar, which ends 6 points under the board, and stays within the
        // label height the layout reserved.
        label(body, ImVec2(x, y + s + 8), ImVec2(x + s, y + s + label_height), text);
    }
}

}  // namespace

FrameInput frame_input(const ImGuiIO& io, int& modifiers, std::optional<bool> focus_changed) {
    FrameInput in;
    for (int k = 0; k < IM_ARRAYSIZE(io.KeysDown); ++k) {
        // The duration is 0 only in the frame the key goes down, so a key held from before does
        // not count again.
        if (io.KeysDown[k] && io.KeysDownDuration[k] == 0.0F)
            in.key_pressed = true;
    }
    if (!io.InputQueueCharacters.empty())
        in.key_pressed = true;
    const int mods = static_cast<int>(io.KeyMods);
    in.modifiers_changed = mods != modifiers;
    modifiers = mods;
    for (int b = 0; b < IM_ARRAYSIZE(io.MouseClicked); ++b) {
        if (io.MouseClicked[b])
            in.button_pressed = true;
    }
    in.wheel = io.MouseWheel != 0 || io.MouseWheelH != 0;
    in.focus_changed = focus_changed;
    // The toolkit marks an unknown pointer with an invalid position, which must not become the
    // starting point in ends_on.
    if (ImGui::IsMousePosValid(&io.MousePos))
        in.pointer = io.MousePos;
    return in;
}

bool ends_on(ScreensaverApp& app, const FrameInput& input) {
    // A loss reported before any gain is ignored, so a window that opens without focus does not
    // end at once.
    if (input.focus_changed) {
        if (*input.focus_changed)
            app.focus_seen = true;
        else if (app.focus_seen)
            return true;
    }
    if (input.key_pressed || input.modifiers_changed || input.button_pressed || input.wheel)
        return true;
    if (input.pointer) {
        if (!app.pointer_start) {
            app.pointer_start = input.pointer;
            return false;
        }
        const float dx = input.pointer->x - app.pointer_start->x;
        const float dy = input.pointer->y - app.pointer_start->y;
        // Measured from the first position, not the last frame's, so slow movement adds up. An
        // offset of 6 and 8 is exactly 10 and does not end it; 6 and 9 is about 10.8 and does.
        if (std::sqrt(dx * dx + dy * dy) > DRIFT)
            return true;
    }
    return false;
}

GridChoice best_columns(std::size_t games, float width, float height, float label_height) {
    GridChoice kept;
    bool any = false;
    // Tries each column count; a board's side is the smaller of the cell's width and the row's
    // height less the label. For 4 games in 1000 by 800 with labels of 28, the sides are 154, 360,
    // about 317 and 232, so 2 columns win. Without games the default of one column and size 0 is
    // returned.
    for (std::size_t c = 1; c <= games; ++c) {
        const std::size_t rows = (games + c - 1) / c;
        const float cell = (width - static_cast<float>(c - 1) * GAP) / static_cast<float>(c);
        const float row = (height - static_cast<float>(rows - 1) * GAP) / static_cast<float>(rows);
        const float room = row - label_height;
        const float side = std::isnan(room) ? cell : std::min(cell, room);
        // A total order: a size that is not a number never beats one that is.
        if (!any || (!std::isnan(side) && (std::isnan(kept.board) || side >= kept.board))) {
            kept = {c, side};
            any = true;
        }
    }
    return kept;
}

game::Board board_of(const feed::FeedGame& g) {
    // A width of 0 would keep the loop from advancing, so the step is at least 1.
    const std::size_t piece = g.width == 0 ? 1 : g.width;
    std::string diagram;
    for (std::size_t at = 0; at < g.stones.size(); at += piece) {
        const std::string_view row = std::string_view(g.stones).substr(at, piece);
        // A cut by bytes can split a character. Such a row is dropped, and the size check below
        // then decides whether the rest still forms the board.
        if (!text::is_valid_utf8(row))
            continue;
        if (!diagram.empty())
            diagram += '\n';
        diagram += row;
    }
    if (auto b = game::board::from_ascii(diagram);
        b && b->width() == g.width && b->height() == g.height)
        return std::move(*b);
    // The limits apply only here: a width of 0 becomes 2 and one of 30 becomes 25.
    return game::Board(std::clamp(g.width, MIN_SIDE, MAX_SIDE),
                       std::clamp(g.height, MIN_SIDE, MAX_SIDE));
}

bool draw(ScreensaverApp& app, ImVec2 min, ImVec2 max, const FrameInput& input) {
    const bool end = app.exit_on_input && ends_on(app, input);
    // Read once, so the status and the boards of a frame belong to the same snapshot.
    const std::optional<feed::Snapshot> snapshot = app.source ? app.source() : std::nullopt;
    ImGui::GetWindowDrawList()->AddRectFilled(min, max, BACKGROUND);
    const float heading = heading_size();
    const ImVec2 header_min(min.x + GAP, min.y + 12);
    const ImVec2 header_max(max.x - GAP, min.y + 12 + heading + GAP);
    if (snapshot && !snapshot->status.empty())
        label(heading, header_min, header_max, text::sanitize_utf8(snapshot->status));
    // The header's height is kept free even without a status, so the boards do not jump when one
    // appears.
    const ImVec2 a_min(min.x + GAP, header_max.y);
    const ImVec2 a_max(max.x - GAP, max.y - GAP);
    if (snapshot && !snapshot->games.empty())
        grid(app, snapshot->games, a_min, a_max);
    else
        placeholder(app, snapshot, a_min, a_max);
    return end;
}

}  // namespace moriv::app::screensaver
