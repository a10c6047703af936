#include "app/bodies/move_controls.h"

#include <algorithm>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/input/commands.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "app/panels/summary/filter_change.h"
#include "panels/record_panels.h"
#include "panels/summary/walk.h"

namespace moriv::app::panels::move_controls {

MoveControlsRequests body(App& app, ImVec2 min, ImVec2 max, ImGuiID id) {
    OpenDocument& doc = app.doc;
    const game::Game& g = doc.game();
    RecordPanelsState& state = app.record_panels;
    const review::FindingsFilter before = state.findings_filter;
    const summary::FindingsWalk walk = summary::findings_walk(
        doc.review(), before, doc.current, state.found, document_revision(doc), doc.change_counter,
        summary::SharedLine{&doc.lines, pass_revision(doc)});
    MoveControlsState row;
    row.on_finding = walk.state.at.has_value();
    row.position = walk.state.at.value_or(0);
    row.total = walk.state.total;
    row.findings_known = walk.state.known;
    row.move_number = static_cast<std::int32_t>(g.entry(doc.current).move_number());
    const game::NodeKey end = g.line_end_via(doc.current, doc.line_node.value_or(doc.current));
    row.last_move_number = static_cast<std::int32_t>(g.entry(end).move_number());
    row.keymap = &app.shell.keymap;
    row.classes = &doc.review().config.classes;
    row.hidden = opinion::hidden_text(app);

    const float height = ImGui::GetFrameHeight();
    ImGui::SetCursorScreenPos({min.x, min.y + std::max(0.0F, (max.y - min.y - height) / 2)});
    ImGui::PushItemWidth(max.x - min.x);
    ImGui::BeginGroup();
    MoveControlsRequests requests;
    ImGui::PushClipRect(min, max, true);
    centered_row(row, state.findings_filter, requests, id);
    ImGui::PopClipRect();
    ImGui::EndGroup();
    ImGui::PopItemWidth();

    summary::filter_changed(app, before);
    // A move number goes to that move on the line the board follows.
    if (requests.go_to_move) {
        if (const auto n = g.node_at_move(doc.line_node.value_or(doc.current),
                                          static_cast<std::uint32_t>(*requests.go_to_move)))
            navigation::go_to(app, *n);
    }
    if (requests.go_to_finding) {
        if (const auto to = summary::walk_to(walk, *requests.go_to_finding))
            navigation::go_to(app, *to);
    }
    for (const input::actions::Action a : requests.commands)
        input::run(app, a);
    return requests;
}

}  // namespace moriv::app::panels::move_controls
