#pragma once
// The Move tool's region commands: the stones selected by the drawn regions (less the
// exclusions) turned, mirrored or recoloured as one block within their bounding box
// (board/region_transform.h computes them), copied or cut into the stone clip buffer, deleted,
// and the buffer pasted back. Each command that changes the board is one undo step of the
// current node; nothing of it touches the system clipboard.
//
// Thread contract: UI thread only.
#include <optional>

#include "moriv/game/point.h"

#include "board/region_transform.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::clipboard {

using region_transform::bounding_box;
using region_transform::copy_region;
using region_transform::fit_region;
using region_transform::FitFailure;
using region_transform::place_region;
using region_transform::Placement;
using region_transform::RegionCommand;
using region_transform::stones_in_selection;

// Runs one command on the current node with the point under the pointer, if any (the corner
// of a paste). Failures and the copy's count are notices; a failure changes nothing.
void apply_region_command(App& app, RegionCommand command, std::optional<game::Point> target);

}  // namespace moriv::app::clipboard
