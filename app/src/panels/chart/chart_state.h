#pragma once
// What the application keeps for its Chart areas between frames: the one series of the line
// on the board with what it was built from (rebuilt only when that changes), and this frame's
// answers that other areas read: the node the pointer rests on (for the boards' hover
// preview), the findings strip's rectangle and whether a moving wash wants frames.
//
// Thread contract: UI thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "panels/chart/geometry.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {

// What a series was built from, beside its line (the series' own nodes): a different one
// rebuilds it.
struct SeriesKey {
    ChartOptions options;
    std::uint64_t change_counter = 0;
    std::uint64_t document_id = 0;

    friend bool operator==(const SeriesKey&, const SeriesKey&) = default;
};

struct ChartState {
    std::optional<ChartSeries> series;
    SeriesKey key;
    std::uint64_t revision = 0;        // moves each time the series is rebuilt or follows an answer
    std::uint64_t marks_revision = 0;  // names the series' marks: moves when they change
    // The serial of the line pass the series holds the values of: the pass made again from it
    // after an answer is followed at the places it read again, not collected whole.
    std::uint64_t pass_serial = 0;
    // How many series were collected whole, and how many followed an answer (tests).
    std::size_t collected = 0;
    std::size_t followed = 0;
    // The last node of the key's line and the record's revision it was walked at.
    std::optional<game::NodeKey> line_end;
    std::uint64_t line_revision = 0;
    // This frame's hover preview: the node under a chart's pointer, as the moves to draw on
    // the boards and as the position to show, each per the area's view.
    std::optional<game::NodeKey> hover_move;
    std::optional<game::NodeKey> hover_position;
    // The findings strip of the last chart drawn, for its right-click menu.
    std::optional<Rect> strip;
    // A moving wash is on screen: the frame should draw again within a frame interval.
    bool repaint = false;
    // The toolkit frame the answers above belong to.
    int frame = -1;
};

}  // namespace moriv::app::panels::chart
