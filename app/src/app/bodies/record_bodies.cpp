#include "app/bodies/record_bodies.h"

#include <string>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/windows/game_windows.h"
#include "panels/players/panel.h"
#include "panels/record_panels.h"
#include "ui/interface_style.h"
#include "windows/game_info/window.h"

namespace moriv::app::editor_bodies {

void game_info(App& app,
               const area_bodies::BodyRegion& region,
               ImGuiID id,
               const areas::Area&,
               area_bodies::AreaChanges&) {
    windows::game_windows::sync_game_info(app);
    windows::game_info::GameInfoForm& form = app.game_windows.game_info.form;
    const game::GameInfo info = game::game_info(app.doc.game());
    const auto applied = windows::game_info::area_form(form, info, region.min, region.max, id);
    if (applied)
        windows::game_windows::apply_game_info(app, *applied);
}

void players(App& app,
             const area_bodies::BodyRegion& region,
             ImGuiID,
             const areas::Area&,
             area_bodies::AreaChanges&) {
    // The record's revision, not the rows': an analysis arriving leaves the record and what
    // these strips show, and on a long record a walk up for the clocks each time would cost.
    const std::uint64_t revision = panels::record_revision(app.doc);
    auto& shown = app.editors.players;
    if (!shown || shown->revision != revision || shown->node != app.doc.current)
        shown = EditorBodiesState::PlayersShown{
            revision, app.doc.current,
            panels::players::players_input(app.doc.game(), app.doc.current, app.editors.clocks,
                                           revision)};
    panels::players::PlayersInput input = shown->input;
    input.accent = settings_sync::chrome_in_force().accent;
    panels::players::show(region.min, region.max, input);
}

}  // namespace moriv::app::editor_bodies
