#pragma once
// The file browser's thumbnail grid: in the game picker's Thumbnails view, one tile per visible
// entry (a picture of the record's final position, or a folder or record icon, or a spinner
// while the probe runs) with the name under it, in rows as long as the width allows. Like the
// list it asks for the probes of the tiles on screen first, scrolls the selection into view
// and tells the browser how the keys step through it (a row of tiles, a page of tiles).
//
// Thread contract: UI thread only, inside the toolkit's frame (the pure layout functions on
// any thread).
#include <cstdint>
#include <optional>
#include <vector>

#include "board_style.h"
#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "file_browser/thumbnails.h"
#include "ui/access.h"

namespace moriv::app::windows::file_browser::grid {

// How the tiles stand, in points, for a width (less the scroll bar), the thumbnail side S and
// the body text's line height T.
struct Layout {
    std::uint64_t tiles_per_row = 1;  // width / (S + 12), at least 1
    float slot_width = 0;             // the larger of width / tiles and S + 12
    float tile_height = 0;            // S + T + 12
};

Layout layout(float width, float thumb_size, float line_height);

// The keyboard's page step: the tiles of the whole rows that fit in the height (at least one
// row) at the row pitch.
std::uint64_t tiles_per_page(std::uint64_t tiles_per_row, float height, float row_pitch);

// The picture's side in pixels for a thumbnail side in points.
int picture_pixels(float thumb_size, float framebuffer_scale);

// What the window passes on for painting the positions.
struct BoardData {
    const board::BoardStyle& style;
    moriv::app::file_browser::ThumbnailCache& pictures;
};

// One tile's interaction.
struct TileResponse {
    bool clicked = false;
    bool double_clicked = false;
    bool hovered = false;
    access::NodeId node = 0;  // the tile's node in the accessibility record (0: not listening)
};

// Draws one tile at the cursor: its background, picture square and caption.
TileResponse tile(moriv::app::file_browser::BrowserKind kind,
                  const moriv::app::file_browser::BrowserEntry& entry,
                  const moriv::app::file_browser::Details* details,
                  bool selected,
                  float thumb_size,
                  float slot_width,
                  float tile_height,
                  const BoardData& board);

// The grid in place of the list; answers the frame's action. Writes the browser's
// `tiles_per_row` and `rows_per_page`.
std::optional<moriv::app::file_browser::BrowserAction> show(
    moriv::app::file_browser::FileBrowser& browser,
    const moriv::app::file_browser::DetailsCache& cache,
    const std::vector<moriv::app::file_browser::BrowserEntry>& visible,
    const BoardData& board);

}  // namespace moriv::app::windows::file_browser::grid
