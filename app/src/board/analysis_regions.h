#pragma once
// The game's analysis regions edited from the board: a region set, added, or a one-point
// region taken off again; an exclusion added; exclusions cleared. A game holds regions or
// exclusions, never both, so every edit writes both lists as one step, clearing the other
// kind.
//
// And the region drag: a press with a region tool in hand (or Alt, or Ctrl — Command on
// macOS — with any tool) draws out a rectangle of points, shown while dragged and made a
// region or an exclusion when let go. A click makes a one-point region; a double click clears.
//
// Thread contract: UI thread only (`after_set` and `after_exclusion` are pure).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

#include "board/action_context.h"

namespace moriv::app::regions {

// The include list after setting `region` on `regions` of a board of that size: the whole
// board means no region; a one-point region already in the list is taken off; with `add` the
// region joins the list (once); otherwise it is the list alone.
std::vector<game::Region> after_set(std::span<const game::Region> regions,
                                    game::Region region,
                                    bool add,
                                    std::uint8_t width,
                                    std::uint8_t height);

// The exclude list after adding `region`, or none when the edit must not be made: the region
// is already excluded and there are no include regions (nothing would change), or no point of
// the board would be analysed.
struct ExclusionRefused {
    bool covers_all = false;
};

std::optional<std::vector<game::Region>> after_exclusion(std::span<const game::Region> includes,
                                                         std::span<const game::Region> excludes,
                                                         game::Region region,
                                                         std::uint8_t width,
                                                         std::uint8_t height,
                                                         ExclusionRefused* refused = nullptr);

// Each is one set-regions edit at the context's cursor; a refusal is one warning notice.
void set_region(ActionContext& context, game::Region region, bool add);
void add_exclusion(ActionContext& context, game::Region region);
void clear_exclusions(ActionContext& context);
// Both lists emptied: the whole board is analysed again.
void clear_all(ActionContext& context);

// A region being drawn out: where the press was (screen), which list it goes to, and the
// node and document it was begun on (a replaced record drops it).
struct RegionDrag {
    game::Vec2 press;
    bool add = false;
    bool exclude = false;
    game::NodeKey node;
    std::uint64_t document = 0;
    bool operator==(const RegionDrag&) const = default;
};

// The rectangle of points between the drag's press and `pointer` when both lie on the board.
std::optional<game::Region> pending(const game::BoardGeometry& geometry,
                                    const RegionDrag& drag,
                                    game::Vec2 pointer);

}  // namespace moriv::app::regions
