#pragma once
// What one area asks of the application in one frame: switch the editor it shows, replace
// one of its option records, change its background or a board display setting, run
// commands, open a picture dialog or the help. The host makes an all-unset record before it
// draws the area and applies what was set afterwards; nothing is done while the area draws.
//
// Records that arrive from elsewhere (the board's own menu through the pending record, a
// panel's own menu items) are merged in with `fill_unset_requests`: what the area asked for
// itself wins, and the commands and the one-shot flags of both add up.
//
// Thread contract: values; UI thread only (they name interface state).
#include <cstdint>
#include <optional>
#include <vector>

#include "area_options.h"
#include "board/view.h"
#include "editor.h"
#include "input/actions.h"
#include "settings/settings.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::area_bodies {

struct AreaChanges {
    // Run in order, with this area as the one they act on.
    std::vector<input::actions::Action> commands;
    // Switches the area to this editor; a layout change, recorded for layout undo.
    std::optional<areas::Editor> editor;
    // Shows this editor in the area for this frame only.
    std::optional<areas::Editor> editor_preview;
    // Option records, always whole.
    std::optional<board::ViewOptions> view;
    std::optional<areas::ChartView> chart;
    std::optional<areas::ForceView> force;
    std::optional<areas::TreeOrientation> tree_orientation;
    std::optional<areas::TreeOptions> tree;
    std::optional<areas::MovesOptions> moves;
    std::optional<areas::CandidatesOptions> candidates;
    // Unset; set to none (the area takes the shared panel background again); or set to a
    // background of the area's own.
    std::optional<std::optional<settings::Background>> background;
    std::optional<settings::Background> background_preview;
    std::optional<settings::Background> board_background;
    std::optional<std::uint8_t> board_theme;     // 0 kaya … 5 night
    std::optional<std::uint8_t> stone_theme;     // 0 flat … 3 night
    std::optional<std::uint8_t> last_move_mark;  // 0 ring … 3 none
    // Shows the board, stone theme or last-move mark on every board while asked for.
    std::optional<windows::theme_preview::ThemePreview> theme_preview;
    bool pick_background_image = false;
    bool pick_board_image = false;
    bool help_topic = false;

    bool operator==(const AreaChanges&) const = default;
};

// Fills every field that `first` leaves unset from `second`: single values and whole option
// records come from `second` only where `first` has none (a background removal counts as
// set); the one-shot flags are true when either is; `second`'s commands follow `first`'s.
void fill_unset_requests(AreaChanges& first, AreaChanges second);

}  // namespace moriv::app::area_bodies

namespace moriv::app::areas {
// The same record under the name the record panels use for it.
using AreaRequests = area_bodies::AreaChanges;
using area_bodies::fill_unset_requests;
}  // namespace moriv::app::areas
