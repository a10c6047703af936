/*
 * Carries out one region command on the position at the current node. Each case works out a
 * complete edit first and hands it to `apply_region` in one call, so a command that does not fit
 * or finds nothing to do returns with the board untouched. Copy and Cut leave their stones in
 * `app.clipboard.stones`, which is where Paste finds them.
 */
#include "app/clipboard/region_commands.h"

#include <string>

#include "app/app.h"
#include "app/board/edits.h"
#include "i18n/i18n.h"

namespace moriv::app::clipboard {

void apply_region_command(App& app, RegionCommand command, std::optional<game::Point> target) {
    const game::Game& game = app.doc.game();
    const auto board = game.position(app.doc.current);
    // Held as values, so the comparison further down is with the regions as they were before the
    // edit.
    const std::vector<game::Region> regions = game.analysis_regions();
    const std::vector<game::Region> exclusions = game.analysis_exclusions();
    Notices& notices = app.shell.notices;
    switch (command) {
        case RegionCommand::Rotate:
        case RegionCommand::FlipHorizontal:
        case RegionCommand::FlipVertical:
        case RegionCommand::FlipDiagonal:
        case RegionCommand::InvertColors: {
            auto edit = fit_region(*board, regions, exclusions, command);
            if (!edit) {
                // The most specific reason is tested first: an exclusion in the way, then a
                // selection that does not fit, and last the case with no selection.
                if (edit.error().exclusion)
                    notices.warn(i18n::tr("board-notice-transform-into-exclusion"));
                else if (!regions.empty())
                    notices.warn(i18n::tr("board-notice-transform-does-not-fit"));
                else
                    notices.warn(i18n::tr("board-notice-transform-square"));
                return;
            }
            // Having no points is not enough to stop here. If an empty 3 by 5 region came back as
            // 5 by 3, the selection itself has changed and the edit is still applied.
            if (edit->points.empty() && edit->regions && *edit->regions == regions)
                return;  // nothing to turn: no undo step
            board_edits::apply_region(app, app.doc.current, *edit);
            return;
        }
        case RegionCommand::Copy:
        case RegionCommand::Cut: {
            // Assigned before the check, so a copy that yields nothing also drops the earlier
            // clip, and a later Paste then does nothing.
            app.clipboard.stones = copy_region(*board, regions, exclusions);
            if (!app.clipboard.stones)
                return;
            const bool cut = command == RegionCommand::Cut;
            notices.info(
                i18n::tr("board-notice-stones-clipped",
                         {{"verb", std::string(cut ? "cut" : "copied")},
                          {"count", static_cast<double>(app.clipboard.stones->stones.size())}}));
            if (!cut)
                return;
            board_edits::RegionEdit edit;
            edit.points = stones_in_selection(*board, regions, exclusions);
            // An edit without points is not applied.
            if (!edit.points.empty())
                board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
        case RegionCommand::Delete: {
            board_edits::RegionEdit edit;
            edit.points = stones_in_selection(*board, regions, exclusions);
            if (!edit.points.empty())
                board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
        case RegionCommand::Paste: {
            if (!app.clipboard.stones)
                return;
            const StoneClip& clip = *app.clipboard.stones;
            // The corner is chosen in order: the given target, the first region's corner, the
            // place the clip came from. A clip from (3, 4) with a first region at (10, 2) lands at
            // (10, 2), and without regions at (3, 4) again.
            game::Point corner{clip.x0, clip.y0};
            if (target)
                corner = *target;
            else if (!regions.empty())
                corner = game::Point{regions.front().x0, regions.front().y0};
            auto placed = place_region(*board, clip, corner.x, corner.y);
            if (!placed) {
                notices.warn(i18n::tr("board-notice-paste-does-not-fit"));
                return;
            }
            board_edits::RegionEdit edit;
            edit.points = std::move(placed->points);
            // The edit names one region, the pasted rectangle, however many were selected before.
            edit.regions = std::vector<game::Region>{placed->rect};
            board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
    }
}

}  // namespace moriv::app::clipboard
