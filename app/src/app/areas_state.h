#pragma once
// The application's state for its areas and layouts: what the area bodies share between
// frames, and the standard-layout switch waiting for the user's answer.
//
// Thread contract: UI thread only.
#include <optional>
#include <string>

#include "app/area_bodies.h"
#include "area_previews.h"
#include "settings/settings.h"

namespace moriv::app {

namespace layouts {

// A switch to a level's standard layout that waits for the "Replace your layout?" question:
// the level asked for and the text of the question's name box.
struct PendingSwitch {
    settings::Experience level = settings::Experience::Advanced;
    std::string name;
    bool operator==(const PendingSwitch&) const = default;
};

}  // namespace layouts

struct AreasState {
    area_bodies::BodiesState bodies;
    // What the areas' menus preview while the pointer rests on their rows.
    area_previews::AreaPreviews previews;
    // At most one; a later request replaces it, any answer ends it.
    std::optional<layouts::PendingSwitch> pending_switch;
};

}  // namespace moriv::app
