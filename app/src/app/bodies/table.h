#pragma once
// Which body draws each kind of area: the registry's App half (the kinds' ids and names are
// in areas.h).
//
// Thread contract: UI thread only.
#include "app/area_bodies.h"
#include "editor.h"

namespace moriv::app::bodies {

area_bodies::Body body_of(areas::Editor editor);

}  // namespace moriv::app::bodies
