#include "app/bodies/moves.h"

#include "moriv/base/log.h"
#include "moriv/game/history.h"
#include "moriv/review/findings.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "i18n/i18n.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::moves {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::editor_bodies";

// Plays the engine's choice in place of the row's move, from the row's parent position.
void play_best(App& app, game::NodeKey node, game::Point point) {
    OpenDocument& doc = app.doc;
    const game::Game& game = doc.game();
    const auto parent = game.parent(node);
    const auto move = game.node_move(node);
    if (!parent || !move) {
        navigation::go_to(app, node);
        return;
    }
    const std::size_t stored = game.stored_count();
    auto result =
        game::history::apply(doc.history, doc.game(), doc.current,
                             game::command::Play{*parent, move->color, game::Vertex::at(point)});
    if (!result) {
        app.shell.notices.warn(i18n::tr("errors-command-refused"));
        return;
    }
    if (doc.game().stored_count() != stored) {
        doc.document.unsaved_edits = true;
        ++doc.change_counter;
    }
    navigation::go_to(app, result.value());
}

// Asks the engine to look at its own choice where the row's move was played, unless the
// move was that choice or the line is already known.
void explore_best(App& app, game::NodeKey node) {
    review::Review& rv = app.doc.review();
    const game::Game& game = rv.game;
    const auto parent = game.parent(node);
    const auto move = game.node_move(node);
    if (!parent || !move)
        return;
    const auto candidates =
        review::node_candidates(rv.analyses, *parent, move->color, rv.config.classes);
    if (candidates.empty() || candidates.front().mv == move->vertex)
        return;
    const game::Vertex best = candidates.front().mv;
    for (game::NodeKey child : game.entry(*parent).children()) {
        if (game.node_move(child) && game.node_move(child)->vertex == best &&
            review::analysis_of(rv.analyses, child) != nullptr)
            return;
    }
    auto sent = review::request_line(rv, *parent, {best});
    if (!sent)
        log::debug(LOG_TARGET,
                   "exploring the preferred move failed: " + moriv::engine::display(sent.error()));
}

void take_hover(App& app,
                const LineRows& rows,
                const MovesHover& hover,
                const areas::MovesOptions& options) {
    MovesPreview& preview = app.records.moves;
    const MoveRow& row = rows[hover.index];
    const game::Game& game = app.doc.game();
    const RowShapes& named = app.records.moves_rows.shapes(
        game, hover.index, app.records.descriptions, document_revision(app.doc));
    const bool outlines = app.shell.settings.display.shape_outlines;
    switch (hover.kind) {
        case HoverKind::Row:
        case HoverKind::MoveShape:
            preview.hover_move = options.hover_moves ? std::optional(row.node) : std::nullopt;
            preview.hover_position =
                options.hover_position ? std::optional(row.node) : std::nullopt;
            if (hover.kind == HoverKind::MoveShape && named.shape && outlines)
                preview.preview_stones =
                    game::board::stones_among(*game.position(row.node), named.shape->stones(), {});
            return;
        case HoverKind::Best:
        case HoverKind::BestShape: {
            if (!hover.best_point)
                return;
            const game::Vertex best = game::Vertex::at(*hover.best_point);
            preview.hover_best = std::pair{row.node, best};
            const auto parent = game.parent(row.node);
            const auto move = game.node_move(row.node);
            if (hover.kind == HoverKind::BestShape && named.best_shape && outlines && parent &&
                move) {
                auto stones = stones_after(*game.position(*parent), move->color, best, game.rules(),
                                           named.best_shape->stones());
                if (!stones.empty())
                    preview.preview_stones = std::move(stones);
            }
            explore_best(app, row.node);
            return;
        }
    }
}

}  // namespace

MovesResponse body(
    App& app, ImVec2 min, ImVec2 max, const areas::MovesOptions& options, ImGuiID id) {
    const bool pointer_over = ImGui::IsMouseHoveringRect(min, max);
    RecordPanels& records = app.records;
    if (records.moves_reset_frame != ImGui::GetFrameCount()) {
        records.moves_reset_frame = ImGui::GetFrameCount();
        records.moves = MovesPreview{};
    }
    OpenDocument& doc = app.doc;
    const review::Review& rv = doc.review();
    const game::Game& game = doc.game();
    // A guess's answer is the game's next move: the table stops at the board's position.
    const game::NodeKey line_end =
        opinion::hidden(app) == opinion::Hidden::Guess ? doc.current : game.line_end(doc.current);
    // The line and its losses and findings from the pass the chart and the summary share.
    const auto pass = line_pass(doc, line_end);
    const auto rows = records.moves_rows.rows(game, rv.analyses, rv.config.classes, line_end,
                                              rows_revision(doc), pass);
    // The App's findings filter marks its moves (none while it does not narrow).
    const review::FindingsFilter& filter = app.record_panels.findings_filter;
    const auto found = review::filter_narrows(filter) && filter.kind != review::FindingsKind::All
                           ? line_findings(doc, line_end, filter)
                           : nullptr;
    const std::set<game::NodeKey>* findings =
        records.moves_findings.nodes(game, rv.analyses, rv.config.classes, rv.config.findings,
                                     filter, line_end, rows_revision(doc), found.get());

    const bool marked = findings != nullptr;
    auto& kept = records.moves_place;
    if (!kept || kept->stamp != records.moves_rows.stamp() || kept->current != doc.current ||
        kept->findings_build != records.moves_findings.builds() || kept->marked != marked) {
        kept = MovesPlace{
            records.moves_rows.stamp(),      doc.current,
            records.moves_findings.builds(), marked,
            row_of(*rows, doc.current),      coming_finding(game, *rows, doc.current, findings)};
    }

    MovesView view;
    view.line_rows = rows.get();
    view.kept_rows = rows;
    view.rows_stamp = records.moves_rows.stamp();
    view.widths_stamp = records.moves_rows.measure_stamp();
    view.board_width = game.width();
    view.board_height = game.height();
    view.current = kept->row;
    view.current_node = doc.current;
    view.options = options;
    view.show_shape_names = app.shell.settings.display.shape_names;
    view.accent = settings_sync::chrome_in_force().accent;
    // While the engine's opinion is held back the table is the game's moves alone: the losses,
    // the findings they make and the engine's choices would say how it sees the game.
    view.hidden_note = opinion::hidden_text(app).value_or(std::string());
    view.engine_hidden = !view.hidden_note.empty();
    view.matches = view.engine_hidden ? nullptr : findings;
    view.next_match = view.engine_hidden ? std::nullopt : kept->next_match;
    view.class_colors = class_colours(app.sync.board_style);
    for (std::size_t i = 0; i < rv.config.classes.thresholds.size(); ++i)
        view.class_names.push_back(review::classes::class_name(rv.config.classes, i));
    view.id = id;
    const std::uint64_t described = document_revision(doc);
    view.shapes = [&](std::size_t index) -> const RowShapes& {
        return records.moves_rows.shapes(game, index, records.descriptions, described);
    };

    ImGui::SetCursorScreenPos(min);
    ImGui::PushID(static_cast<int>(id));
    // Each surface inside an area belongs to the area for the keyboard, so that Tab reaches
    // its controls and its list with the area's own.
    ImGui::BeginChild("moves-body", ImVec2(max.x - min.x, max.y - min.y), false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                          ImGuiWindowFlags_NavFlattened);
    MovesResponse response = show(view);
    ImGui::EndChild();
    ImGui::PopID();

    if (const auto& clicked = response.shape_help)
        shape_help::open(clicked->name, clicked->min, clicked->max);
    if (response.go_to) {
        navigation::go_to(app, *response.go_to);
    } else if (response.best_click) {
        play_best(app, response.best_click->first, response.best_click->second);
    }
    if (pointer_over && response.hover && response.hover->index < rows->size())
        take_hover(app, *rows, *response.hover, options);
    return response;
}

}  // namespace moriv::app::panels::moves
