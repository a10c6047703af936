#include "help/examples/panels_record.h"

#include <algorithm>
#include <memory>
#include <variant>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/sequence_counter.h"

#include "areas.h"
#include "board/figure.h"
#include "help/examples/board_views.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/panels_place.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/find_bar/search.h"
#include "panels/tree/layout.h"
#include "panels/tree/menu.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::help::examples::panels::record {
namespace {

namespace tree = app::panels::tree;
namespace fields = app::windows::dialog_fields;

FigureKey record_key(RecordPanelFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::RecordPanels),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

// The copy for this frame: built when there is none, or when it is in another language (its
// comments and names are translated, and the sample game's keys are rebuilt with them).
FigureRecordCopy& current_copy(std::optional<FigureRecordCopy>& copy) {
    if (!copy || copy->language != language_tag())
        copy = demo_tree();
    return *copy;
}

// ---- The tree figure.

void tree_figure(const FigureEnv& env, DemoStore& store) {
    TreeLive& state = store.get_or_build<TreeLive>(record_key(RecordPanelFigure::Tree, "tree-live"))
                          .state;
    FigureRecordCopy* copy = &current_copy(state.copy);
    // The row above the figure: Reset example and the find box, then 4 points.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const std::string reset = i18n::tr("help-panels-tree-reset");
    const bool reset_clicked = ImGui::Button(reset.c_str());
    fields::record_item(access::Role::Button, reset);
    if (reset_clicked)
        copy = &state.copy.emplace(demo_tree());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(FIND_WIDTH);
    const std::string hint = i18n::tr("files-find-hint");
    ImGui::InputTextWithHint("##tree-find", hint.c_str(), &state.find);
    fields::record_item(access::Role::TextInput, hint, state.find);
    ImGui::SetCursorScreenPos({row.x, row.y + ImGui::GetFrameHeight() + 4});

    tree::refresh(copy->tree, copy->demo.game, copy->collapsed, copy->current, std::nullopt);
    const std::vector<game::NodeKey> matches = tree_matches(*copy, state.find);
    const std::optional<game::NodeKey> first =
        matches.empty() ? std::nullopt : std::optional<game::NodeKey>(matches.front());

    const kit::Frame f = kit::begin_frame(TREE_HEIGHT);
    const ImVec2 strip_max{f.inner_max.x, f.inner_min.y + STRIP_HEIGHT};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRect(f.inner_min, strip_max, ImGui::GetColorU32(ImGuiCol_Border), 4);
    tree_strip(*copy, f.inner_min, strip_max, ImGui::GetID("tree"), env, matches, first);
    (void)board::figure_board({f.inner_min.x, strip_max.y + STRIP_GAP}, f.inner_max,
                              copy->demo.game, copy->demo.analyses, copy->current, env, true, true);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-tree-live-caption"));
}

// ---- The place maps.

void place_figure(areas::Editor editor) {
    place_scene(editor, {.height = PLACE_HEIGHT, .menu_bar = false, .scale = 1});
}

}  // namespace

std::string language_tag() {
    return i18n::current_langid();
}

FigureRecordCopy demo_tree() {
    FigureRecordCopy copy{.language = language_tag(),
                          .demo = demo::Demo::create(),
                          .history = game::history::make(),
                          .tree = {},
                          .collapsed = {},
                          .current = {},
                          .orientation = areas::TreeOrientation::Auto,
                          .options = {.good_colors = false, .mistake_colors = true},
                          .recentre = true};
    copy.history.set_numbering(
        [steps = std::make_shared<SequenceCounter>()] { return steps->take(); });
    copy.current = copy.demo.node_at(COPY_START);
    relayout(copy);
    return copy;
}

void relayout(FigureRecordCopy& copy) {
    copy.tree.dirty = true;
    tree::refresh(copy.tree, copy.demo.game, copy.collapsed, copy.current, std::nullopt);
}

void apply_tree_action(FigureRecordCopy& copy, const tree::TreeAction& action) {
    const game::Game& g = copy.demo.game;
    if (const auto* go = std::get_if<tree::GoTo>(&action)) {
        if (g.is_attached(go->node))
            copy.current = go->node;
    } else if (const auto* fold = std::get_if<tree::ToggleCollapse>(&action)) {
        if (copy.collapsed.erase(fold->node) == 0) {
            copy.collapsed.insert(fold->node);
            if (tree::collapse_hides(g, fold->node, copy.current))
                copy.current = fold->node;
        }
        relayout(copy);
    } else if (const auto* edit = std::get_if<tree::Edit>(&action)) {
        auto applied = tree::apply_edit(copy.demo.game, copy.history, copy.current, edit->node,
                                        edit->kind);
        if (!applied)
            return;
        copy.current = *applied;
        std::erase_if(copy.collapsed, [&](game::NodeKey n) { return !g.is_attached(n); });
        copy.recentre = true;
        relayout(copy);
    } else if (const auto* turn = std::get_if<tree::SetOrientation>(&action)) {
        copy.orientation = turn->orientation;
        copy.recentre = true;
    } else if (const auto* colours = std::get_if<tree::SetColors>(&action)) {
        copy.options = colours->options;
    }
    // The clipboard's commands and no action change nothing.
}

void tree_strip(FigureRecordCopy& copy,
                ImVec2 min,
                ImVec2 max,
                ImGuiID id,
                const FigureEnv& env,
                std::span<const game::NodeKey> matches,
                std::optional<game::NodeKey> current_match) {
    tree::refresh(copy.tree, copy.demo.game, copy.collapsed, copy.current, std::nullopt);
    const tree::TreeInput input{.game = copy.demo.game,
                                .analyses = copy.demo.analyses,
                                .layout = *copy.tree.layout,
                                .current = copy.current,
                                .matches = matches,
                                .active_match = current_match,
                                .reveal = std::nullopt,
                                .hidden_move = std::nullopt,
                                .thresholds = env.mistake_classes.thresholds,
                                .style = env.board_style,
                                .line_style = env.settings->display.tree_line_style,
                                .orientation = copy.orientation,
                                .options = copy.options,
                                .recentre = copy.recentre,
                                .accent = settings_sync::chrome_in_force().accent};
    const tree::TreeAction action = tree_region(min, max, id, input);
    copy.recentre = false;
    apply_tree_action(copy, action);
}

std::vector<game::NodeKey> tree_matches(const FigureRecordCopy& copy, const std::string& find) {
    if (!copy.tree.layout)
        return {};
    std::vector<game::NodeKey> nodes;
    nodes.reserve(copy.tree.layout->grid.cells.size());
    for (const tree::TreeCell& cell : copy.tree.layout->grid.cells)
        nodes.push_back(cell.node);
    return app::search::find_matches(copy.demo.game, nodes, find);
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index < PLACE_BYTES) {
        if (const auto editor = place_editor(index))
            place_figure(*editor);
        return;
    }
    if (index >= FIGURE_END)
        return;
    switch (static_cast<RecordPanelFigure>(index)) {
        case RecordPanelFigure::Tree:
            tree_figure(env, store);
            return;
        default:
            figure_to_come(index, env, store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index) {
    if (index < PLACE_BYTES) {
        if (const auto editor = place_editor(index))
            return {areas::name(*editor)};
        return {};
    }
    if (index >= FIGURE_END)
        return {};
    switch (static_cast<RecordPanelFigure>(index)) {
        case RecordPanelFigure::Tree:
            return {i18n::tr("help-panels-tree-reset"), i18n::tr("help-panels-tree-live-caption")};
        default:
            return {};
    }
}

}  // namespace moriv::app::help::examples::panels::record
