/*
 * Shows the engine's candidate moves for the current node as a table and acts on what the user
 * does there. The rows are built with the board's own view options, so both list the same moves,
 * and the table's response is then turned into a preview, a played move or a requested engine
 * action. Every area drawn in a frame shares the preview record in app.records.candidates: the
 * first to run clears its per-frame parts, and later ones must add to it without clearing it
 * again.
 */
#include "app/bodies/candidates.h"

#include <utility>
#include <variant>

#include "moriv/game/history.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine_status_ui.h"
#include "app/navigation.h"
#include "app/opinion.h"
#include "board/guess.h"
#include "board/layers.h"
#include "i18n/i18n.h"
#include "panels/candidates/rows.h"
#include "panels/engine_status/texts.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::candidates {
namespace {

// Plays the candidate at the board's node (an existing child with the move is followed).
void play(App& app, game::Vertex move) {
    OpenDocument& doc = app.doc;
    const game::Game& game = doc.game();
    // Taken before the edit: only a comparison with the count afterwards tells a new node from an
    // existing child that was followed.
    const std::size_t stored = game.stored_count();
    auto result =
        game::history::apply(doc.history, doc.game(), doc.current,
                             game::command::Play{doc.current, game.to_play(doc.current), move});
    // Leaves before result.value() is read, since a refused move gives no node to go to.
    if (!result) {
        app.shell.notices.warn(i18n::tr("errors-command-refused"));
        return;
    }
    // Following an existing child leaves the count as it was, so merely stepping along a known
    // line neither marks the document unsaved nor advances change_counter, which the analysis
    // input carries.
    if (doc.game().stored_count() != stored) {
        doc.document.unsaved_edits = true;
        ++doc.change_counter;
    }
    navigation::go_to(app, result.value());
}

}  // namespace

// Gives no note while the engine is ready or starting; any other state gets a sentence, and
// sometimes a button.
std::optional<move_info::EngineNote> engine_note(const App& app) {
    const engine::IndicatorState& state = app.shell.engine.indicator;
    if (std::holds_alternative<engine::indicator::Ready>(state) ||
        std::holds_alternative<engine::indicator::Starting>(state))
        return std::nullopt;
    const engine_status::EmptyBoardText board = engine_status_ui::empty_text(app, false);
    const auto* absent = std::get_if<engine::indicator::Absent>(&state);
    // The board's own sentence is used only when it has one and tuning was cancelled or the model
    // is missing. Otherwise the state's caption is used, with its reason appended if there is one:
    // caption "A" and reason "B" read "A: B".
    const bool board_sentence =
        board.text && (engine::tuning_cancelled(state) ||
                       (absent != nullptr && engine_status::missing_model(absent->reason)));
    std::string text;
    if (board_sentence) {
        text = *board.text;
    } else {
        text = engine_status::caption(state);
        if (auto why = engine_status::reason(state))
            text += ": " + *why;
    }
    move_info::EngineNote note{std::move(text), std::nullopt, {}};
    // The sentence is the board's call to act, and its button goes with it; a reason in words
    // leaves the asking to the board's message.
    if (board_sentence && board.action && engine_status_ui::board_asks(app)) {
        // Only the kind travels through the table, as a byte; take_engine_note_action casts it
        // back to a Kind.
        note.action = static_cast<std::uint8_t>(board.action->kind);
        note.action_label = engine_status::banner_action_label(*board.action);
    }
    return note;
}

// Records the choice in the engine status panel's state and does not carry it out here. With no
// action it returns early, so a choice already stored there is not overwritten.
void take_engine_note_action(App& app, std::optional<std::uint8_t> action) {
    if (!action)
        return;
    using Kind = engine_status::BannerAction::Kind;
    app.status_panels.engine.chosen = engine_status::BannerAction{static_cast<Kind>(*action)};
}

move_info::CandidatesResponse body(
    App& app, ImVec2 min, ImVec2 max, const areas::CandidatesOptions& options, ImGuiID id) {
    const bool pointer_over = ImGui::IsMouseHoveringRect(min, max);
    CandidatesPreview& preview = app.records.candidates;
    // The frame count lets this block run once per frame however many areas call body; otherwise a
    // second area would wipe the mark the first had just set.
    if (app.records.candidates_reset_frame != ImGui::GetFrameCount()) {
        app.records.candidates_reset_frame = ImGui::GetFrameCount();
        preview.mark.reset();
        preview.preview_stones.reset();
        // A click anywhere ends a pinned preview (a click on a row pins it again below).
        if (ImGui::IsMouseReleased(ImGuiMouseButton_Left))
            preview.hover_move.reset();
    }
    OpenDocument& doc = app.doc;
    const review::Review& rv = doc.review();
    const game::Game& game = doc.game();
    const game::NodeKey node = doc.current;
    // A pinned move belongs to the node it was pinned at, so moving to another node drops it.
    if (preview.hover_node != node) {
        preview.hover_node = node;
        preview.hover_move.reset();
    }

    const std::uint64_t revision = document_revision(doc);
    // The candidates the board shows, in its order.
    const board::ViewOptions& board_view = board_views::current(std::as_const(app));
    // Unset means the board's candidates are switched off; set but empty means they are on and
    // there are none. Only the second case asks for the engine note below.
    std::optional<std::vector<move_info::CandidateRow>> rows;
    if (board_view.candidates) {
        const board::AnalysisInput analysis{rv.analyses, rv.config.classes, doc.change_counter,
                                            true};
        const board::NodeCandidates shown = board::node_candidates(
            game, node, analysis, board_view, settings_sync::analysis_display(app.shell.settings));
        rows = move_info::candidate_rows(shown.candidates, 0, game.height(),
                                         move_info::visit_total(rv.analyses, node));
        const game::Color mover = game.to_play(node);
        for (move_info::CandidateRow& row : *rows) {
            if (auto d =
                    app.records.descriptions.describe(game, revision, node, {}, mover, row.move))
                row.shape_key = d->description.name;
        }
    }

    move_info::CandidatesView view;
    view.turn = move_info::turn_at(game, node);
    view.class_colors = class_colours(app.sync.board_style);
    view.show_shape_names = app.shell.settings.display.shape_names;
    view.shape_help = options.shape_help;
    // A pinned move takes precedence over the candidate under the pointer on the board.
    view.pinned = preview.hover_move ? preview.hover_move : app.active_board.hovered_candidate;
    view.heading = board::guess_line(app.commands.guess, node, doc.document.id, rv.config.classes,
                                     game.height());
    if (app.commands.guess.on)
        view.note = board::quiz_tally(app.commands.guess.tally);
    view.message = opinion::hidden_text(app);
    if (rows && rows->empty())
        view.engine_note = engine_note(app);

    ImGui::SetCursorScreenPos(min);
    // Keeps the child window's fixed name distinct between areas showing this body.
    ImGui::PushID(static_cast<int>(id));
    // Part of its area for the keyboard: Tab reaches the table with the area's controls.
    ImGui::BeginChild("candidates-body", ImVec2(max.x - min.x, max.y - min.y), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened);
    // Drawn whatever BeginChild returned, and EndChild must follow in either case.
    move_info::CandidatesResponse response = move_info::show(view, rows);
    ImGui::EndChild();
    ImGui::PopID();
    take_engine_note_action(app, response.action);

    // Only the area under the pointer reports a hovered row, so one the pointer is not in cannot
    // replace it with nothing.
    if (pointer_over) {
        preview.mark = response.hovered;
        preview.hover_options = options;
        if (response.shape_hovered && app.shell.settings.display.shape_outlines && rows) {
            for (const move_info::CandidateRow& row : *rows) {
                if (!(row.move == *response.shape_hovered))
                    continue;
                if (auto d = app.records.descriptions.describe(game, revision, node, {},
                                                               game.to_play(node), row.move)) {
                    // A move that is not on a point puts down no stone, so it sets no preview
                    // stones.
                    if (row.move.is_at())
                        preview.preview_stones =
                            moves::stones_after(*game.position(node), game.to_play(node), row.move,
                                                game.rules(), d->description.stones);
                }
                break;
            }
        }
    }
    if (const auto& clicked = response.shape_help)
        shape_help::open(clicked->name, clicked->min, clicked->max);
    // Tested before the single click so that a double click plays the move and does not pin it.
    // The pin and mark are cleared first because playing moves the document to another node.
    if (response.double_clicked) {
        preview.hover_move.reset();
        preview.mark.reset();
        play(app, *response.double_clicked);
    } else if (response.clicked) {
        preview.hover_move = response.clicked;
    }
    // Falls back to the pin when no row is hovered: with row A pinned, pointing at row B marks B,
    // and leaving the rows marks A again.
    if (!preview.mark)
        preview.mark = preview.hover_move;
    return response;
}

}  // namespace moriv::app::panels::candidates
