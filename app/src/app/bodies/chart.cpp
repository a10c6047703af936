#include "app/bodies/chart.h"

#include <algorithm>
#include <limits>

#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/engine_status_ui.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "board/guess.h"
#include "board_style.h"
#include "panels/engine_status/texts.h"
#include "panels/record_panels.h"

namespace moriv::app::panels::chart {

namespace {

// The board style's class colours (the user's, an unreadable one replaced by its class's own),
// so that a class has the same colour here as on the board and in the other panels.
std::vector<Rgba> class_colours(const board::BoardStyle& style) {
    std::vector<Rgba> out;
    for (const ImU32 c : style.class_colours)
        out.push_back(premultiplied(c));
    return out;
}

}  // namespace

namespace {

// The last node of the line the board is on.
game::NodeKey board_line_end(const App& app) {
    const game::Game& g = app.doc.game();
    const game::NodeKey focus = app.doc.current;
    return app.doc.line_node ? g.line_end_via(focus, *app.doc.line_node) : g.line_end(focus);
}

// A number naming one state of a series' marks, never given twice in the process: the charts
// keep what they drew of the marks by it, whichever App's series they draw.
std::uint64_t next_marks_revision() {
    static std::uint64_t revisions = 0;
    return ++revisions;
}

}  // namespace

std::vector<game::NodeKey> board_line(const App& app) {
    return app.doc.game().path_to(board_line_end(app));
}

const ChartSeries& refresh_series(App& app) {
    ChartState& st = app.chart;
    const review::Review& rv = app.doc.review();
    SeriesKey key;
    key.options.filter = app.record_panels.findings_filter;
    key.options.classes = rv.config.classes;
    key.options.findings_settings = rv.config.findings;
    key.options.guess_node =
        board::asked_node(app.commands.guess, app.doc.current, app.doc.document.id);
    key.options.visit_target = rv.scheduler ? rv.scheduler->settings().full_visits : 0;
    key.options.ownership_threshold = app.shell.settings.analysis.ownership_threshold;
    key.change_counter = app.doc.change_counter;
    key.document_id = app.doc.document.id;
    // The same end, options and revision of the record (every edit and every analysis moves
    // it): the same line, which is not walked again (a hundred thousand moves each frame).
    const game::NodeKey end = board_line_end(app);
    const std::uint64_t revision = rows_revision(app.doc);
    if (st.series && st.line_end == end && st.line_revision == revision &&
        key.options == st.key.options && key.change_counter == st.key.change_counter &&
        key.document_id == st.key.document_id)
        return *st.series;
    // The line's losses and findings come from the pass the other panels share; its classes
    // and findings settings are the review's, as the options'.
    const auto pass = line_pass(app.doc, end);
    st.line_end = end;
    st.line_revision = revision;
    // A pass made again after answers from the one the series holds: only the positions it
    // read again are written again (the record, the line and the options are as they were).
    if (st.series && pass->base != 0 && pass->base == st.pass_serial &&
        key.options == st.key.options && key.document_id == st.key.document_id) {
        const auto found = line_findings(app.doc, end, key.options.filter);
        const std::vector<ChartMark> marks = st.series->marks;
        series::follow(*st.series, app.doc.game(), rv.analyses, *pass, *found, key.options);
        if (st.series->marks != marks)
            st.marks_revision = next_marks_revision();
        st.key = std::move(key);
        st.pass_serial = pass->serial;
        ++st.revision;
        ++st.followed;
        return *st.series;
    }
    // The series' nodes are its line: a hundred thousand keys are not copied into the key.
    if (!st.series || !(key == st.key) || st.series->nodes != *pass->line) {
        const auto found = line_findings(app.doc, end, key.options.filter);
        st.series = series::collect(app.doc.game(), rv.analyses, *pass, *found, key.options);
        st.key = std::move(key);
        ++st.revision;
        st.marks_revision = next_marks_revision();
        ++st.collected;
    }
    st.pass_serial = pass->serial;
    return *st.series;
}

ChartOutcome body(App& app, ImVec2 min, ImVec2 max, const areas::ChartView& view, ImGuiID id) {
    ChartState& st = app.chart;
    if (st.frame != ImGui::GetFrameCount()) {
        // The first chart of this frame: last frame's answers go.
        st.frame = ImGui::GetFrameCount();
        st.hover_move.reset();
        st.hover_position.reset();
        st.strip.reset();
        st.repaint = false;
    }
    const ChartSeries& series = refresh_series(app);
    const review::Review& rv = app.doc.review();
    const std::unordered_set<game::NodeKey> pending =
        rv.scheduler ? rv.scheduler->pending_keys() : std::unordered_set<game::NodeKey>{};
    const std::vector<Rgba> colours = class_colours(app.sync.board_style);
    const settings::DisplaySection& display = app.shell.settings.display;
    // The engine state's words, the same as the board's empty message, when the engine is not
    // at work; the board asks for what the engine needs, the chart only says it.
    const engine_status::EmptyBoardText empty = engine_status_ui::empty_text(app, true);
    std::optional<EmptyNote> idle_note;
    if (empty.text)
        idle_note = EmptyNote{*empty.text, std::nullopt};
    const ChartInput input{series,
                           view,
                           colours,
                           rv.config.classes,
                           app.doc.current,
                           pending,
                           display.animations,
                           display.animation_style,
                           idle_note,
                           st.revision,
                           app.doc.game().entry(app.doc.current).move_number(),
                           opinion::hidden_text(app),
                           st.marks_revision};
    ChartOutcome out = show(min, max, id, input);
    if (out.hovered) {
        if (view.hover_moves)
            st.hover_move = out.hovered;
        if (view.hover_position)
            st.hover_position = out.hovered;
    }
    if (out.strip)
        st.strip = out.strip;
    st.repaint = st.repaint || out.repaint;
    if (out.go_to && *out.go_to != app.doc.current && app.doc.game().is_attached(*out.go_to))
        navigation::go_to(app, *out.go_to);
    return out;
}

}  // namespace moriv::app::panels::chart
