#include "help/examples/panels_text.h"

#include <utility>

#include <imgui.h>

#include "moriv/game/command.h"
#include "moriv/game/node_properties.h"
#include "moriv/sgf/writer.h"

#include "board/figure.h"
#include "help/examples/controls.h"
#include "help/examples/kit.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/comment/edits.h"
#include "panels/node_props/panel.h"
#include "windows/game_info/window.h"

namespace moriv::app::help::examples::panels::record {
namespace {

namespace comment = app::panels::comment;
namespace node_props = app::panels::node_props;
namespace game_info = app::windows::game_info;

// The copy's Tree panel in a strip along the top of the figure frame; answers the top left of
// the rectangle under it, down to the frame's inner bottom right, that the panel takes.
ImVec2 strip_over_panel(FigureRecordCopy& copy, const kit::Frame& f, const FigureEnv& env) {
    const ImVec2 strip_max{f.inner_max.x, f.inner_min.y + STRIP_HEIGHT};
    ImGui::GetWindowDrawList()->AddRect(f.inner_min, strip_max, ImGui::GetColorU32(ImGuiCol_Border),
                                        4);
    tree_strip(copy, f.inner_min, strip_max, ImGui::GetID("tree"), env, {}, std::nullopt);
    return {f.inner_min.x, strip_max.y + PANEL_GAP};
}

// The boxes loaded from the node on the board. The figure has no document or revision of the
// program's to compare: its copy changes only through the figure.
void load_board_node(const FigureRecordCopy& copy, comment::CommentEditorState& editor) {
    comment::load_comment(editor, copy.demo.game, copy.current, 0, 0);
}

}  // namespace

// ---- The Comment figure.

void comment_follows_board(FigureRecordCopy& copy, comment::CommentEditorState& editor) {
    if (editor.node == copy.current)
        return;
    for (const comment::CommentEdit& edit : comment::collect_comment_edits(editor, copy.demo.game))
        (void)comment::apply_comment_edit(copy.demo.game, copy.history, editor.node, edit);
    load_board_node(copy, editor);
}

void comment_figure(const FigureEnv& env, DemoStore& store) {
    CommentLive& state =
        store.get_or_build<CommentLive>(record_key(RecordPanelFigure::Comment, "comment-live"))
            .state;
    const bool fresh = !state.copy || state.copy->language != language_tag();
    FigureRecordCopy& copy = current_copy(state.copy);
    if (fresh || !state.editor) {
        state.editor.emplace();
        load_board_node(copy, *state.editor);
    }
    comment::CommentEditorState& editor = *state.editor;

    const kit::Frame f = kit::begin_frame(COMMENT_HEIGHT);
    const ImVec2 min = strip_over_panel(copy, f, env);
    const ImVec2 max = f.inner_max;
    comment_follows_board(copy, editor);
    const game::Game& g = copy.demo.game;
    const std::string name = comment::stored_name(g, editor.node);
    const std::string words = comment::review_words(g, editor.node);
    std::optional<comment::CommentEdit> edit;
    // On a surface of its own, as an area's body is: the panel's rows start at its left edge.
    in_region(min, max, [&] {
        if (ImGui::BeginChild("comment", {max.x - min.x, max.y - min.y}, false,
                              ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse))
            edit = comment::show(min, max, ImGui::GetID("panel"), editor, {name, words});
        ImGui::EndChild();
    });
    // The copy holds what the boxes hold as it is typed, as the program's own record does.
    if (edit)
        (void)comment::apply_comment_edit(copy.demo.game, copy.history, editor.node, *edit);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-comment-live-caption"));
}

// ---- The SGF Properties figure.

bool apply_property_edits(FigureRecordCopy& copy,
                          game::NodeKey node,
                          const std::vector<node_props::PropertyEdit>& edits) {
    if (!copy.demo.game.is_attached(node))
        return false;
    std::optional<game::Command> command = node_props::edits_command(node, edits);
    // The edit starts and ends at the edited node; the board stays where it is.
    return command && game::history::apply(copy.history, copy.demo.game, node, std::move(*command))
                          .has_value();
}

void properties_follow_board(FigureRecordCopy& copy, node_props::NodePropsState& editor) {
    if (editor.node == copy.current)
        return;
    if (editor.node)
        (void)apply_property_edits(copy, *editor.node,
                                   node_props::collect_edits(editor, copy.demo.game));
    node_props::point_at(editor, copy.current);
}

void properties_figure(const FigureEnv& env, DemoStore& store) {
    PropertiesLive& state =
        store.get_or_build<PropertiesLive>(record_key(RecordPanelFigure::Properties, "props-live"))
            .state;
    if (!state.copy || state.copy->language != language_tag())
        state.editor = {};
    FigureRecordCopy& copy = current_copy(state.copy);

    // The row over the figure: the start of the game and move 15, then 4 points. The buttons
    // stand in the middle of a row as high as a field, so that the lit one stays in the row.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({row.x, row.y + ImGui::GetStyle().FramePadding.y});
    if (const auto chosen = examples::record::node_buttons(copy.demo.game, copy.current,
                                                           copy.demo.node_at(COPY_START))) {
        copy.current = *chosen;
        copy.recentre = true;
    }
    ImGui::SetCursorScreenPos({row.x, row.y + ImGui::GetFrameHeight() + 4});

    const kit::Frame f = kit::begin_frame(PROPERTIES_HEIGHT);
    const ImVec2 min = strip_over_panel(copy, f, env);
    const ImVec2 max = f.inner_max;
    properties_follow_board(copy, state.editor);
    const game::NodeKey node = *state.editor.node;
    std::vector<node_props::PropertyEdit> edits;
    in_region(min, max, [&] {
        edits = node_props::show(min, max, ImGui::GetID("props"), state.editor,
                                 node_props::node_view(copy.demo.game, node));
    });
    (void)apply_property_edits(copy, node, edits);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-properties-live-caption"));
}

// ---- The Game Info figure.

std::string game_info_text(std::string_view black,
                           std::string_view white,
                           std::string_view event,
                           std::string_view komi,
                           std::string_view date) {
    return "(;GM[1]FF[4]SZ[9]KM[" + std::string(komi) + "]RU[Japanese]PB[" +
           sgf::escape_value(black) + "]BR[3k]PW[" + sgf::escape_value(white) +
           "]WR[2k]RE[B+10.5]DT[" + std::string(date) + "]EV[" + sgf::escape_value(event) + "])";
}

GameInfoRecord game_info_sample(const demo::Demo& demo) {
    const game::GameInfo players = game::game_info(demo.game);
    GameInfoRecord record{
        .language = language_tag(),
        .game = kit::figure_game(game_info_text(players.black_player.value_or(""),
                                                players.white_player.value_or(""),
                                                i18n::tr("help-panels-game-info-sample-event"))),
        .history = own_history(),
        .form = {},
    };
    record.form.load(game::game_info(record.game));
    return record;
}

void apply_game_info(GameInfoRecord& record, const game_info::GameInfoChanges& changes) {
    (void)game_info::apply_changes(record.form, record.game, record.history, record.game.root(),
                                   changes);
}

void game_info_figure(DemoStore& store) {
    auto found =
        store.get_or_build<GameInfoLive>(record_key(RecordPanelFigure::GameInfo, "info-live"));
    std::optional<GameInfoRecord>& record = found.state.record;
    if (!record || record->language != language_tag())
        record = game_info_sample(found.demo);

    const kit::Frame f = kit::begin_frame(GAME_INFO_HEIGHT);
    const game::GameInfo info = game::game_info(record->game);
    record->form.sync(info);
    std::optional<game_info::GameInfoChanges> applied;
    in_region(f.inner_min, f.inner_max, [&] {
        applied = game_info::area_form(record->form, info, f.inner_min, f.inner_max,
                                       ImGui::GetID("info"));
    });
    if (applied)
        apply_game_info(*record, *applied);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-game-info-live-caption"));
}

}  // namespace moriv::app::help::examples::panels::record
