#pragma once
// The board painters: a position turned into shapes on the toolkit's draw list (the board's
// shadow and surface, the ownership cells, grid, star points, coordinates, policy squares,
// stones with their shadows, dead stones, territory, move numbers, the last-move marker and
// the dead-stone crosses), and over it the engine's candidate markers with their figures, the
// loss dots, the next-move mark and the variation letters. Everything is laid out on the game
// model's board geometry, so a mirrored or turned board puts every shape on its point.
//
// Thread contract: UI thread only (draws into an ImDrawList). No painter keeps state.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

#include "board/view.h"
#include "board_style.h"
#include "ui/backgrounds.h"

namespace moriv::app::board {

// The one conversion between the game model's screen values and the toolkit's.
inline ImVec2 to_im(game::Vec2 v) {
    return ImVec2(v.x, v.y);
}

inline game::Vec2 from_im(ImVec2 v) {
    return game::Vec2{v.x, v.y};
}

// The board of columns × rows in the area, centred, with a margin for the coordinates when
// they are shown, mirrored and turned as the options say; none for an area with no room.
std::optional<game::BoardGeometry> fit_board(ImVec2 area_min,
                                             ImVec2 area_max,
                                             std::uint8_t columns,
                                             std::uint8_t rows,
                                             const ViewOptions& options);

// The screen centre of a point, and the point under a screen position.
ImVec2 point_center(const game::BoardGeometry& g, game::Point p);
std::optional<game::Point> point_at(const game::BoardGeometry& g, ImVec2 pos);

// The column label (letters without I, two letters past Z) and row label (counted from the
// bottom).
std::string column_label(std::uint8_t x);
std::string row_label(std::uint8_t y, std::uint8_t rows);

// The size at which the text fits the width limit: the size itself when it fits, else
// max(size × limit ÷ width, 1).
float fit_font(ImFont* font, const std::string& text, float size, float limit);

// The request of the full board painter. It borrows what it points at.
struct BoardPaint {
    game::BoardGeometry geometry;
    const game::Board* board = nullptr;
    BoardStyle style;
    // The board's wood is its style's colour at this opacity, or, when set, this picture.
    float background_opacity = 1.0F;
    std::optional<background::LoadedPicture> background_picture;
    bool coordinates = true;
    // The point of the node's move (none for a pass or no move) and its move number; the marker
    // is painted when `last_move_marker` is set.
    std::optional<game::Point> last_move;
    std::uint32_t last_move_number = 0;
    bool last_move_marker = true;
    // Move numbers, when shown (numbers_shown: the view numbers a non-zero count of moves).
    const std::vector<std::pair<game::Point, std::uint32_t>>* numbers = nullptr;
    bool numbers_shown = false;
    const std::vector<game::Point>* dead_stones = nullptr;
    const std::vector<game::Drawing>* drawings = nullptr;
    // Black's and White's territory, when the board shows a count.
    const std::pair<std::vector<game::Point>, std::vector<game::Point>>* territory = nullptr;
    const PointOverlay* overlay = nullptr;
};

// The full board in its layer order.
void paint_board(ImDrawList& painter, const BoardPaint& request);

// A plain position (thumbnails and figures): no coordinates, numbers or dead stones. The last
// move's number, when known, is what the Number mark writes on its stone (else it rings it).
void paint_position(ImDrawList& painter,
                    const game::BoardGeometry& geometry,
                    const BoardStyle& style,
                    const game::Board& board,
                    std::optional<game::Point> last_move,
                    std::optional<std::uint32_t> last_move_number = std::nullopt);

// What a base board shows: a position with shaded points, crossed points and numbered
// stones, and no analysis (figures and played-out lines).
struct BaseBoard {
    const game::Board* board = nullptr;
    std::vector<ShadedPoint> shaded;
    std::vector<game::Point> crosses;
    std::vector<std::pair<game::Point, std::uint32_t>> numbers;
    int number_style = 0;
};

// The surface at the given opacity, the shaded points, grid, star points, coordinates when
// asked, the stones with their shadows, the crosses and the numbers.
void paint_base_board(ImDrawList& painter,
                      const game::BoardGeometry& geometry,
                      const BoardStyle& style,
                      float background_opacity,
                      bool coordinates,
                      const BaseBoard& content);

// The layer painters, each on its own.
void board_shadow(ImDrawList& painter, const game::BoardGeometry& g);
void board_surface(ImDrawList& painter,
                   const game::BoardGeometry& g,
                   const BoardStyle& style,
                   float opacity);
// A background picture in place of the wood, in the board's rounded rectangle: stretched over
// it, or repeated at its own size from its top-left corner when it tiles.
void background_image(ImDrawList& painter,
                      const game::BoardGeometry& g,
                      const background::LoadedPicture& picture);
void grid_lines(ImDrawList& painter, const game::BoardGeometry& g, const BoardStyle& style);
void star_points(ImDrawList& painter, const game::BoardGeometry& g, const BoardStyle& style);
void coordinates(ImDrawList& painter, const game::BoardGeometry& g, const BoardStyle& style);
void stones(ImDrawList& painter,
            const game::BoardGeometry& g,
            const BoardStyle& style,
            const game::Board& board,
            bool drop_shadows);
// The colour, when its relative luminance (0.2126 R + 0.7152 G + 0.0722 B, over 255) differs
// from the background's by 0.35 or more; else the colour blended towards the fallback just as
// far as that difference needs (all the way at most), opaque. A fallback as light as the
// colour is taken whole.
ImU32 contrast_colour(ImU32 colour, ImU32 background, ImU32 fallback);

// Numbers on points; style 0 for move numbers, 1 and 2 larger (2 colours the first five, each
// made to stand out from the stone or the board under it).
void numbers(ImDrawList& painter,
             const game::BoardGeometry& g,
             const BoardStyle& style,
             const game::Board& board,
             const std::vector<std::pair<game::Point, std::uint32_t>>& list,
             int number_style);

// The number information of the last-move marker.
struct NumberInfo {
    bool present = false;
    std::uint32_t number = 0;
    bool numbers_shown = false;
};

void last_move_marker(ImDrawList& painter,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      const game::Board& board,
                      game::Point p,
                      NumberInfo info);
// Crosses over points in the contrasting stone colour (the engine's dead stones).
void crosses(ImDrawList& painter,
             const game::BoardGeometry& g,
             const BoardStyle& style,
             const game::Board& board,
             const std::vector<game::Point>& points);
// The shade drawings: translucent rectangles between their corners.
void shade_drawings(ImDrawList& painter,
                    const game::BoardGeometry& g,
                    const std::vector<game::Drawing>& drawings);
void overlay_cells(ImDrawList& painter, const game::BoardGeometry& g, const PointOverlay& overlay);
void overlay_weights(ImDrawList& painter,
                     const game::BoardGeometry& g,
                     const BoardStyle& style,
                     const PointOverlay& overlay);

// One node's move marked with its number: its stone (shaded but for the flat look), a ring in
// the other stone's colour inside its edge, and the number shrunk to fit inside the ring.
void numbered_stone(ImDrawList& painter,
                    const game::BoardGeometry& g,
                    const BoardStyle& style,
                    game::Color colour,
                    game::Point p,
                    std::uint32_t number);
// The next-move ring: a fading blue halo and a ring hugging the outside of a stone.
void ring(ImDrawList& painter, const game::BoardGeometry& g, game::Point p);
// The play marker, a small outlined triangle pointing up.
void play_marker(ImDrawList& painter, ImVec2 centre, float size);
// The branches' discs and letters, leaving out the points given.
void variation_letters(ImDrawList& painter,
                       const game::BoardGeometry& g,
                       const BoardStyle& style,
                       const std::vector<NextMoveHint>& hints,
                       const std::vector<game::Point>& excluded);

// The candidate markers, loss dots, rings and the next-move mark over a painted board. Returns
// the points whose variation letter it wrote into a marker, then the next move's point.
std::vector<game::Point> loss_markers(ImDrawList& painter,
                                      const BoardPaint& board,
                                      const CandidateOverlay& overlay);

// The candidate at the point whose marker is drawn in full with a line to preview: the next
// move's (when `next_move_shown`), the engine's first choice or one not low on visits; none
// where the point has no candidate or only a low-visits dot. What a pointer resting there
// previews, on the program's boards and the help's alike.
const review::ClassifiedCandidate* previewed_candidate(const CandidateOverlay& overlay,
                                                       game::Point p,
                                                       bool next_move_shown);

// Everything one board view shows, in order: the board, the candidate layer, the variation
// letters.
void paint_view(ImDrawList& painter, const BoardPaint& board, const BoardView& view);

}  // namespace moriv::app::board
