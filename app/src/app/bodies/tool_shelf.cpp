/*
 * Draws the tool shelf from the application's state and carries what the user did back into it.
 * The area's body places the shelf and counts its columns, and the shared frame function lends the
 * state, draws, then stores changed colour lists and commits a transform. A command goes to the
 * host through the area's changes.
 */
#include "app/bodies/tool_shelf.h"

#include "app/app.h"
#include "app/board/tool_sync.h"
#include "app/clipboard/region_commands.h"
#include "board/edits.h"
#include "board/transforms.h"
#include "widgets/text.h"

namespace moriv::app::tool_shelf {

ShelfResult shelf_frame(App& app, int columns) {
    // Called again after the drawing, so that a tool picked on the shelf is followed in this same
    // frame.
    board_tools::follow(app);
    board::BoardInput& input = app.board_input;
    settings::DisplaySection& display = app.shell.settings.display;
    const game::Game& game = app.doc.game();
    // An empty or unreadable palette shows the defaults, which are written only once changed.
    const std::vector<Swatch> palette_lent = read_palette(display.drawing_colors);
    const std::vector<Swatch> recent_lent = read_list(display.recent_drawing_colors);
    // The shelf works on copies; comparing them with the lists as read tells whether the settings
    // need writing.
    std::vector<Swatch> palette = palette_lent;
    std::vector<Swatch> recent = recent_lent;
    ShelfContext context{
        .tool = input.tool,
        .previous_tool = input.tool_after_count,
        .label_text = input.label_text,
        .label_sequence = display.label_sequence,
        .palette = palette,
        .recent = recent,
        .drawing_colour = input.drawing_colour,
        .last_drawing_kind = input.last_drawing_kind,
        .keymap = app.shell.keymap,
        .has_regions = !game.analysis_regions().empty() || !game.analysis_exclusions().empty(),
    };
    const ShelfResult result = show(context, columns);
    board_tools::follow(app);
    if (palette != palette_lent)
        display.drawing_colors = write_list(palette);
    if (recent != recent_lent)
        display.recent_drawing_colors = write_list(recent);
    if (result.transform)
        transform_stones(app, *result.transform);
    return result;
}

// Reordering either enum would make a button run another command. A button names no board point,
// hence the empty target, where the keys pass the point under the pointer.
void transform_stones(App& app, StoneTransform transform) {
    // The buttons run the same region commands as the Move tool's keys (their values agree).
    clipboard::apply_region_command(
        app, static_cast<clipboard::RegionCommand>(static_cast<std::uint8_t>(transform)),
        std::nullopt);
}

void tools_body(App& app,
                const area_bodies::BodyRegion& region,
                ImGuiID id,
                const areas::Area&,
                area_bodies::AreaChanges& changes) {
    ImGui::PushID(static_cast<int>(id));
    ImGui::SetCursorScreenPos(region.min);
    // The group makes the region's left edge the start of later rows too. A region 300 wide at 1.5
    // per point counts as 200 points.
    ImGui::BeginGroup();
    // The buttons grow with the interface scale: the columns are counted in points.
    const ShelfResult result = shelf_frame(
        app, columns_for_width((region.max.x - region.min.x) / panels::widgets::points()));
    ImGui::EndGroup();
    ImGui::PopID();
    if (result.command)
        changes.commands.push_back(*result.command);
}

}  // namespace moriv::app::tool_shelf
