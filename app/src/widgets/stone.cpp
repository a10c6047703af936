/*
 * Draws the stone as a filled disc and an outline on one radius, scaling radius and line width
 * alike.
 */
#include "widgets/stone.h"

namespace moriv::app::panels::widgets {

void table_stone(ImDrawList& list, ImVec2 centre, bool white, float scale) {
    const StoneLook look = table_stone_look(white);
    list.AddCircleFilled(centre, TABLE_STONE_RADIUS * scale, to_draw(look.fill), 20);
    list.AddCircle(centre, TABLE_STONE_RADIUS * scale, to_draw(look.outline), 20, scale);
}

}  // namespace moriv::app::panels::widgets
