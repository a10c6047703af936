#include "app/bodies/summary.h"

#include "moriv/game/node_properties.h"
#include "moriv/review/report.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/candidates.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "app/panels/summary/filter_change.h"
#include "board_style.h"
#include "i18n/i18n.h"
#include "panels/record_panels.h"
#include "panels/summary/walk.h"
#include "report/cache.h"

namespace moriv::app::panels::summary {

namespace {
constexpr float INNER_MARGIN = 6.0F;
}

SummaryResult body(App& app, ImVec2 min, ImVec2 max, ImGuiID id) {
    OpenDocument& doc = app.doc;
    const review::Review& rv = doc.review();
    RecordPanelsState& state = app.record_panels;
    const review::FindingsFilter before = state.findings_filter;
    const std::uint64_t revision = document_revision(doc);
    const FindingsWalk walk =
        findings_walk(rv, before, doc.current, state.found, revision, doc.change_counter,
                      SharedLine{&doc.lines, pass_revision(doc)});
    // Every move of the main line the review judged counts, whichever line is viewed. Built
    // again only when the game, its analysis or the classes changed.
    if (!state.summary_report)
        state.summary_report.emplace();
    // Its moves' losses come from the document's pass over the main line, which the chart and
    // the tables share when they show it. The board's line, whose pass the walk has just been
    // given, is most often the main line: then the main line is not walked for its end.
    moriv::app::report::ReportCache& kept = *state.summary_report;
    const review::ReviewReport& report = moriv::app::report::build(
        kept, doc.game(), rv.analyses, rv.config.classes, rows_revision(doc),
        [&doc, &kept, &walk]() {
            const auto board_line = walk.line && !walk.line->empty()
                                        ? panels::line_pass(doc, walk.line->back())
                                        : nullptr;
            return moriv::app::report::main_line_pass(
                kept, doc.game(), record_revision(doc), board_line,
                [&doc](game::NodeKey end) { return panels::line_pass(doc, end); });
        });
    const game::GameInfo info = game::game_info(doc.game());
    const board::BoardStyle& style = app.sync.board_style;
    SummaryInputs inputs{
        .walk = walk.state,
        .black = {info.black_player, info.black_rank, "black"},
        .white = {info.white_player, info.white_rank, "white"},
        .report = report,
        .classes = rv.config.classes,
        .class_colours = style.class_colours,
        .engine_note = {},
        .hidden = {},
    };
    // The judged moves tell how the engine sees the game.
    if (auto hidden = opinion::hidden_text(app))
        inputs.hidden = std::move(*hidden);
    else if (auto note = candidates::engine_note(app)) {
        inputs.engine_note = [note = std::move(*note)]() {
            return move_info::engine_note(note);
        };
    }
    ImGui::SetCursorScreenPos({min.x + INNER_MARGIN, min.y + INNER_MARGIN});
    const ImVec2 size{std::max(1.0F, max.x - min.x - 2 * INNER_MARGIN),
                      std::max(1.0F, max.y - min.y - 2 * INNER_MARGIN)};
    const SummaryResult result = show(inputs, state.findings_filter, size, id);
    candidates::take_engine_note_action(app, result.engine_action);
    switch (result.walk) {
        case WalkRequest::Previous:
        case WalkRequest::Next:
            if (const auto to = walk_step(walk, result.walk == WalkRequest::Next))
                navigation::go_to(app, *to);
            break;
        case WalkRequest::None:
            break;
    }
    filter_changed(app, before);
    return result;
}

}  // namespace moriv::app::panels::summary
