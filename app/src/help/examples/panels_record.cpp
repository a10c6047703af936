/*
 * Draws the record panels' figures for the help book and names the captions that go with them,
 * both chosen by one figure byte. The live figures keep their state in the `DemoStore` between
 * frames: each frame fetches it, draws from it, and applies what the reader asked for. The tree
 * figure edits a private copy of the sample game with its own history, while the tree story is a
 * timed animation whose pointer and board are computed from a step and a fraction. The Move
 * Controls figure changes just a move index, by hand or by autoplay. Tree layouts must be
 * refreshed before anything reads their cells, and the code here keeps that order.
 */
#include "help/examples/panels_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/assert.h"
#include "moriv/base/sequence_counter.h"

#include "areas.h"
#include "board/figure.h"
#include "help/examples/board_views.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/mock_window.h"
#include "help/examples/panels_live.h"
#include "help/examples/panels_place.h"
#include "help/examples/panels_text.h"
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

}  // namespace

// The key joins the family byte, the figure byte and a text. The text keeps apart several states
// of one figure: the tree story stores its layouts under "tree-story" and its animation under
// "story".
FigureKey record_key(RecordPanelFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::RecordPanels),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

// The copy for this frame: built when there is none, or when it is in another language (its
// comments and names are translated, and the sample game's keys are rebuilt with them).
FigureRecordCopy& current_copy(std::optional<FigureRecordCopy>& copy) {
    // A change of language replaces the whole copy, so the reader's edits, folds and place in the
    // tree start again. `demo_tree` stores the tag compared here, which is why the next frame
    // finds a match and keeps the copy.
    if (!copy || copy->language != language_tag())
        copy = demo_tree();
    return *copy;
}

namespace {

// ---- The tree figure.

void tree_figure(const FigureEnv& env, DemoStore& store) {
    TreeLive& state =
        store.get_or_build<TreeLive>(record_key(RecordPanelFigure::Tree, "tree-live")).state;
    FigureRecordCopy* copy = &current_copy(state.copy);
    // The row above the figure: Reset example and the find box, then 4 points.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const std::string reset = i18n::tr("help-panels-tree-reset");
    const bool reset_clicked = ImGui::Button(reset.c_str());
    fields::record_item(access::Role::Button, reset);
    // `emplace` destroys the old copy before the new one is used, so the pointer is taken again
    // from its result. The find text lives beside the copy, not in it, and so survives a reset.
    if (reset_clicked)
        copy = &state.copy.emplace(demo_tree());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(FIND_WIDTH);
    const std::string hint = i18n::tr("files-find-hint");
    ImGui::InputTextWithHint("##tree-find", hint.c_str(), &state.find);
    fields::record_item(access::Role::TextInput, hint, state.find);
    // The position is worked out from the saved start of the row, so the gap is 4 whatever item
    // spacing the style sets.
    ImGui::SetCursorScreenPos({row.x, row.y + ImGui::GetFrameHeight() + 4});

    // The layout must be current before the search, because `tree_matches` takes its nodes from
    // the layout's cells.
    tree::refresh(copy->tree, copy->demo.game, copy->collapsed, copy->current, std::nullopt);
    const std::vector<game::NodeKey> matches = tree_matches(*copy, state.find);
    const std::optional<game::NodeKey> first =
        matches.empty() ? std::nullopt : std::optional<game::NodeKey>(matches.front());

    const kit::Frame f = kit::begin_frame(TREE_HEIGHT);
    const ImVec2 strip_max{f.inner_max.x, f.inner_min.y + STRIP_HEIGHT};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRect(f.inner_min, strip_max, ImGui::GetColorU32(ImGuiCol_Border), 4);
    // The strip comes before the board because it applies the reader's action at once: a click on
    // a node changes `current`, and the board below shows that position in the same frame.
    tree_strip(*copy, f.inner_min, strip_max, ImGui::GetID("tree"), env, matches, first);
    (void)board::figure_board({f.inner_min.x, strip_max.y + STRIP_GAP}, f.inner_max,
                              copy->demo.game, copy->demo.analyses, copy->current, env, true, true);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-tree-live-caption"));
}

// ---- The tree story.

float smooth(float x) {
    // Eases from 0 to 1 with no speed at either end: 0.25 gives 0.15625, 0.5 gives 0.5. The clamp
    // lets callers pass a time before the start or after the end of a movement, and the result
    // then rests at 0 or 1.
    x = std::clamp(x, 0.0F, 1.0F);
    return x * x * (3 - 2 * x);
}

// Plain linear interpolation with `t` not clamped. The callers pass the result of `smooth`, which
// already lies between 0 and 1.
ImVec2 toward(ImVec2 from, ImVec2 to, float t) {
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
}

// Needs a cache that has been refreshed, since the layout is dereferenced unchecked. A node
// without a cell gives {0, 0}, which a caller cannot tell from a node that really sits there.
ImVec2 cell_of(const tree::TreeCache& cache, game::NodeKey node) {
    for (const tree::TreeCell& c : cache.layout->grid.cells)
        if (c.node == node)
            return {static_cast<float>(c.column), static_cast<float>(c.row)};
    return {0, 0};
}

// One row of the story's menu: an item (enabled or not), a check row, the submenu row or a
// separator.
struct MenuRow {
    enum Kind : std::uint8_t { Item, Check, Submenu, Separator } kind = Item;

    // The text's catalogue key, also used to recognise the Collapse row. Separators leave it empty
    // and are drawn before any text is looked up.
    const char* id = "";
    bool on = true;  // enabled, or checked
};

constexpr float MENU_ITEM = 19;
constexpr float MENU_SEPARATOR = 7;
constexpr float MENU_WIDTH = 178;

// The Tree panel's right-click menu on the branch disc, painted at `at` inside the figure, and
// the centre of its Collapse row.
ImVec2 story_menu(ImDrawList& painter,
                  const demo::Demo& demo,
                  ImVec2 at,
                  const kit::Frame& f,
                  bool collapse_lit) {
    const game::Game& g = demo.game;
    const game::NodeKey branch = story_branch(demo);
    const auto parent = g.entry(branch).parent();
    // The first three rows are enabled by the state of the sample game, as a real menu would be:
    // pruning siblings, for instance, needs a parent with at least two children. Rows that give no
    // flag take the default and are drawn enabled.
    const MenuRow rows[] = {
        {MenuRow::Item, "board-tree-collapse", !tree::hideable_children(g, branch).empty()},
        {MenuRow::Item, "board-tree-promote", !g.is_main_line(branch)},
        {MenuRow::Item, "board-tree-prune-siblings",
         parent && g.entry(*parent).children().size() >= 2},
        {MenuRow::Separator},
        {MenuRow::Item, "board-tree-cut-branch"},
        {MenuRow::Item, "board-tree-copy-branch"},
        {MenuRow::Item, "board-tree-paste-branch"},
        {MenuRow::Separator},
        {MenuRow::Item, "board-tree-delete-branch"},
        {MenuRow::Separator},
        {MenuRow::Check, "board-tree-color-good", false},
        {MenuRow::Check, "board-tree-color-mistakes", true},
        {MenuRow::Submenu, "board-tree-orientation"},
    };
    // The 8 is the padding, 4 above the first row and 4 below the last. Ten rows of 19 and three
    // separators of 7 make 219 in all.
    float height = 8;
    for (const MenuRow& r : rows)
        height += r.kind == MenuRow::Separator ? MENU_SEPARATOR : MENU_ITEM;
    ImVec2 lo{at.x + 6, at.y + 4};
    // Moves the menu back by exactly what would stick out, and not at all if it fits. With
    // `f.max.x` at 400 and a left edge at 306, the right edge would be 484 against a limit of 396,
    // so the left edge becomes 218.
    lo.x -= std::max(0.0F, lo.x + MENU_WIDTH - (f.max.x - 4));
    lo.y -= std::max(0.0F, lo.y + height - (f.max.y - 2));
    const ImVec2 hi{lo.x + MENU_WIDTH, lo.y + height};
    painter.AddRectFilled({lo.x + 2, lo.y + 3}, {hi.x + 4, hi.y + 5}, IM_COL32(0, 0, 0, 70), 8);
    painter.AddRectFilled(lo, hi, ImGui::GetColorU32(ImGuiCol_PopupBg), 6);
    painter.AddRect(lo, hi, ImGui::GetColorU32(ImGuiCol_Border), 6);
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 faint = layout::scaled_colour(ImGui::GetColorU32(ImGuiCol_TextDisabled), 0.6F);
    float y = lo.y + 4;
    ImVec2 collapse_centre = lo;
    for (const MenuRow& r : rows) {
        if (r.kind == MenuRow::Separator) {
            painter.AddLine({lo.x + 8, y + MENU_SEPARATOR / 2}, {hi.x - 8, y + MENU_SEPARATOR / 2},
                            ImGui::GetColorU32(ImGuiCol_Separator));
            y += MENU_SEPARATOR;
            continue;
        }
        const float left = lo.x + 4;
        const float middle = y + MENU_ITEM / 2;
        // The comparison goes through `string_view` so that it compares the characters and not the
        // two pointers.
        if (r.id == std::string_view("board-tree-collapse")) {
            collapse_centre = {left + 30, middle};
            if (collapse_lit)
                painter.AddRectFilled({left, y}, {left + 170, y + MENU_ITEM},
                                      layout::scaled_colour(layout::mock_palette().accent(), 0.6F),
                                      3);
        }
        const std::string label = i18n::tr(r.id);
        float x = left + 6;
        if (r.kind == MenuRow::Check) {
            painter.AddRect({left + 6.5F, middle - 5.5F}, {left + 17.5F, middle + 5.5F}, text, 2);
            if (r.on) {
                const ImVec2 tick[] = {
                    {left + 8.5F, middle}, {left + 11, middle + 3}, {left + 15.5F, middle - 3}};
                painter.AddPolyline(tick, 3, text, ImDrawFlags_None, 1.5F);
            }
            x = left + 24;
        }
        // `on` means two things: an item that is off is disabled and drawn faint, while a check
        // row that is off only lacks its tick and keeps the full text colour.
        kit::text_at(painter, 13, {x, middle}, r.kind == MenuRow::Item && !r.on ? faint : text,
                     label, 0, 0.5F);
        if (r.kind == MenuRow::Submenu)
            painter.AddTriangleFilled({left + 158, middle - 4}, {left + 158, middle + 4},
                                      {left + 164, middle}, text);
        y += MENU_ITEM;
    }
    return collapse_centre;
}

void tree_story_figure(const FigureEnv& env, DemoStore& store) {
    auto found =
        store.get_or_build<StoryLayouts>(record_key(RecordPanelFigure::TreeStory, "tree-story"));
    const demo::Demo& demo = found.demo;
    StoryLayouts& layouts = found.state;
    // Both layouts hold node keys of the sample game, so they are dropped and built again when the
    // language changes, as well as on the first frame.
    if (layouts.language != language_tag() || !layouts.open.layout) {
        layouts = {};
        layouts.language = language_tag();
        // Both layouts are built up front because `story_frame` reads cell positions from either
        // one, before the frame's own refresh below has run.
        tree::refresh(layouts.open, demo.game, {}, demo.node_at(0), std::nullopt);
        tree::refresh(layouts.folded, demo.game, {story_branch(demo)}, demo.node_at(0),
                      std::nullopt);
    }
    const std::vector<std::string> captions = tree_story_captions();
    // The number of captions is also the number of steps, so adding a caption adds a step that
    // `story_frame` has to handle.
    kit::animated_figure(
        store, record_key(RecordPanelFigure::TreeStory, "story"), STORY_HEIGHT, captions.size(),
        captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            const StoryFrame s = story_frame(demo, layouts, at.step, at.fraction);
            tree::TreeCache& cache = s.folded ? layouts.folded : layouts.open;
            const tree::CollapsedNodes folded =
                s.folded ? tree::CollapsedNodes{story_branch(demo)} : tree::CollapsedNodes{};
            // Each cache is refreshed with the same folds it was built with; only the current node
            // differs from frame to frame. Using one cache for both states would mean laying the
            // tree out again whenever the story folds or starts over.
            tree::refresh(cache, demo.game, folded, s.shown, std::nullopt);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const ImVec2 strip_max{f.inner_max.x, f.inner_min.y + STRIP_HEIGHT};
            painter.AddRect(f.inner_min, strip_max, ImGui::GetColorU32(ImGuiCol_Border), 4);
            const tree::TreeInput input{.game = demo.game,
                                        .analyses = demo.analyses,
                                        .layout = *cache.layout,
                                        .current = s.shown,
                                        .matches = {},
                                        .active_match = std::nullopt,
                                        .reveal = std::nullopt,
                                        .hidden_move = std::nullopt,
                                        .thresholds = env.mistake_classes.thresholds,
                                        .style = env.board_style,
                                        .line_style = env.settings->display.tree_line_style,
                                        .orientation = areas::TreeOrientation::Horizontal,
                                        .options = {.good_colors = false, .mistake_colors = true},
                                        .recentre = false,
                                        .accent = settings_sync::chrome_in_force().accent};
            // The story's tree only shows: what the reader does in it is dropped.
            const tree::TreeResponse placed =
                tree_region(f.inner_min, strip_max, ImGui::GetID("story-tree"), input);
            const float top = strip_max.y + STRIP_GAP;
            const float side = f.inner_max.y - top;
            (void)board::figure_board({f.inner_min.x, top}, {f.inner_min.x + side, f.inner_max.y},
                                      demo.game, demo.analyses, s.shown, env, true, true);
            ImVec2 cell = s.cell;
            // Cells are kept as column and row of a horizontal tree. If the region placed the tree
            // vertically the two change places, so {12, 0} becomes {0, 12}; otherwise the pointer
            // would miss the disc.
            if (placed.vertical)
                cell = {cell.y, cell.x};
            // Half a cell is added to reach the centre of the cell before scaling to screen units.
            const ImVec2 pointer{placed.origin.x + (cell.x + 0.5F) * tree::CELL + 1,
                                 placed.origin.y + (cell.y + 0.5F) * tree::CELL + 1};
            // The menu opens once the press that `story_frame` gives for this step has ended at
            // 0.4. The pointer then glides to the Collapse row from 0.5 to 0.75, the row lights up
            // after that, and the second press runs from 0.85 to 0.92.
            if (at.step == 2 && at.fraction > 0.4F) {
                const ImVec2 row = story_menu(painter, demo, pointer, f, at.fraction > 0.75F);
                const ImVec2 p = toward(pointer, row, smooth((at.fraction - 0.5F) * 4));
                anim::draw_pointer(painter, p.x, p.y, at.fraction >= 0.85F && at.fraction < 0.92F);
            } else {
                anim::draw_pointer(painter, pointer.x, pointer.y, s.pressed);
            }
        });
}

// ---- The Move Controls figure.

void controls_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<ControlsLive>(
        record_key(RecordPanelFigure::MoveControls, "controls-live"));
    ControlsLive& state = found.state;
    const demo::Demo& demo = found.demo;
    // Index of the last position on the main line, which must not be empty: the subtraction is
    // unsigned.
    const std::size_t last = demo.main_line.size() - 1;
    const double now = ImGui::GetTime();
    // Autoplay moves before anything is drawn, so the row and the board both show the new
    // position. The setting is in milliseconds and the clock in seconds.
    autoplay_step(state, last, now,
                  static_cast<double>(env.settings->ui.autoplay_interval_ms) / 1000);
    // Tested after the step, which may just have ended the run. A step is taken only when a frame
    // is drawn, so without this request autoplay could stall while the reader does nothing.
    if (state.autoplay)
        store.request_repaint(0.1);
    const auto& series = navigate::chart_series(state.series, demo, env.mistake_classes,
                                                *env.settings, state.filter);
    const std::vector<std::size_t> findings = navigate::finding_moves(series, 0, series.size());
    const std::size_t shown = std::min(state.move, last);

    const kit::Frame f = kit::begin_frame(CONTROLS_HEIGHT);
    const ImVec2 strip_max{f.inner_max.x, f.inner_min.y + CONTROLS_STRIP};
    ImGui::GetWindowDrawList()->AddRect(f.inner_min, strip_max, ImGui::GetColorU32(ImGuiCol_Border),
                                        4);
    const auto asked = navigate::controls_row(
        f.inner_min, strip_max, ImGui::GetID("controls"), env, demo, demo.node_at(shown),
        navigate::findings_summary(series, shown), state.autoplay, state.filter);
    (void)board::figure_board({f.inner_min.x, strip_max.y + STRIP_GAP}, f.inner_max, demo.game,
                              demo.analyses, demo.node_at(shown), env, true, true);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-move-controls-live-caption"));
    // Requests are applied after the drawing, so a button's effect shows from the next frame on.
    apply_controls(state, asked, findings, last, now);
}

// ---- The place maps.

void place_figure(areas::Editor editor) {
    place_scene(editor, {.height = PLACE_HEIGHT, .menu_bar = false, .scale = 1});
}

}  // namespace

std::string language_tag() {
    return i18n::current_langid();
}

// The counter is held by the numbering function itself, so it lives as long as that function does,
// and copies of the function share the one count. Each call makes a new counter, which keeps one
// copy's numbers independent of another's.
game::History own_history() {
    game::History history = game::history::make();
    history.set_numbering([steps = std::make_shared<SequenceCounter>()] { return steps->take(); });
    return history;
}

FigureRecordCopy demo_tree() {
    FigureRecordCopy copy{.language = language_tag(),
                          .demo = demo::Demo::create(),
                          .history = own_history(),
                          .tree = {},
                          .collapsed = {},
                          .current = {},
                          .orientation = areas::TreeOrientation::Auto,
                          .options = {.good_colors = false, .mistake_colors = true},
                          .recentre = true};
    // The start node can be looked up only once the demo exists, and it must be set before
    // `relayout`, which passes it on to the refresh.
    copy.current = copy.demo.node_at(COPY_START);
    relayout(copy);
    return copy;
}

// For changes to the folds or to the game itself. A move to another node does without it: the
// plain refresh in `tree_strip` is given the new current node on the next frame.
void relayout(FigureRecordCopy& copy) {
    copy.tree.dirty = true;
    tree::refresh(copy.tree, copy.demo.game, copy.collapsed, copy.current, std::nullopt);
}

void apply_tree_action(FigureRecordCopy& copy, const tree::TreeAction& action) {
    const game::Game& g = copy.demo.game;
    if (const auto* go = std::get_if<tree::GoTo>(&action)) {
        // A node that is no longer attached to the game is ignored, so `current` never comes to
        // name a removed position this way.
        if (g.is_attached(go->node))
            copy.current = go->node;
    } else if (const auto* fold = std::get_if<tree::ToggleCollapse>(&action)) {
        // `erase` returns 0 when the node was not folded, so this one call both tests the fold and
        // opens it; the body runs only when closing.
        if (copy.collapsed.erase(fold->node) == 0) {
            copy.collapsed.insert(fold->node);
            // If the fold would hide the current node, the folded node becomes current, so the
            // selection always stays on a disc that can be seen.
            if (tree::collapse_hides(g, fold->node, copy.current))
                copy.current = fold->node;
        }
        relayout(copy);
    } else if (const auto* edit = std::get_if<tree::Edit>(&action)) {
        // The edit goes through the copy's own history and yields the node to stand on afterwards.
        // When it yields none, the function leaves the selection, folds and layout as they were.
        auto applied =
            tree::apply_edit(copy.demo.game, copy.history, copy.current, edit->node, edit->kind);
        if (!applied)
            return;
        copy.current = *applied;
        // An edit can detach nodes that were folded. Their keys are removed before `relayout`,
        // which reads the set of folds.
        std::erase_if(copy.collapsed, [&](game::NodeKey n) { return !g.is_attached(n); });
        copy.recentre = true;
        relayout(copy);
    } else if (const auto* turn = std::get_if<tree::SetOrientation>(&action)) {
        // Turning the tree needs no new layout: the orientation reaches the region through
        // `TreeInput` and is not an argument of the refresh.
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
    const tree::TreeAction action = tree_region(min, max, id, input).action;
    // Cleared after the drawing has used it and before the action is applied. In the other order,
    // a recentre asked for by an edit or a turn would be wiped before the next frame could act on
    // it.
    copy.recentre = false;
    apply_tree_action(copy, action);
}

// Only nodes with a cell in the layout are offered to the search, so what a fold leaves out of the
// layout is not found. Without a layout there are no matches.
std::vector<game::NodeKey> tree_matches(const FigureRecordCopy& copy, const std::string& find) {
    if (!copy.tree.layout)
        return {};
    std::vector<game::NodeKey> nodes;
    nodes.reserve(copy.tree.layout->grid.cells.size());
    for (const tree::TreeCell& cell : copy.tree.layout->grid.cells)
        nodes.push_back(cell.node);
    return app::search::find_matches(copy.demo.game, nodes, find);
}

void apply_controls(ControlsLive& state,
                    const app::panels::move_controls::MoveControlsRequests& asked,
                    std::span<const std::size_t> findings,
                    std::size_t last,
                    double now) {
    using input::actions::Action;
    // Every command in the loop counts from this one clamped value, so when several arrive in a
    // frame the last one to set the move decides.
    const std::size_t m = std::min(state.move, last);
    for (const Action a : asked.commands) {
        switch (a) {
            case Action::StepForward:
                state.move = std::min(m + 1, last);
                break;
            case Action::StepBack:
                state.move = m == 0 ? 0 : m - 1;
                break;
            case Action::StepForward10:
                state.move = std::min(m + 10, last);
                break;
            case Action::StepBack10:
                // The index is unsigned, so the test comes before the subtraction to keep it from
                // wrapping: 14 goes to 4, and 7 goes to 0.
                state.move = m < 10 ? 0 : m - 10;
                break;
            case Action::GoStart:
                state.move = 0;
                break;
            case Action::GoEnd:
                state.move = last;
                break;
            case Action::ToggleAutoplay:
                state.autoplay = !state.autoplay;
                // Restarting the clock here makes the first automatic step come a full interval
                // after the button is pressed.
                state.last_step = now;
                break;
            // With findings at 5 and 9, position 3 goes to 4, just before move 5. From 4 that
            // finding is already the next move, so the search passes it and goes to 8. This relies
            // on the findings being in ascending order.
            case Action::NextMistake: {
                // The position before the next finding that lies ahead of the next move.
                const auto next = std::find_if(findings.begin(), findings.end(),
                                               [&](std::size_t f) { return f > m + 1; });
                if (next != findings.end())
                    state.move = *next - 1;
                break;
            }
            // Searching from the back finds the nearest earlier one: with findings at 5 and 9,
            // position 8 goes to 4, since 9 - 1 is not below 8. A finding of 0 would wrap to a
            // huge number and so is passed over.
            case Action::PrevMistake: {
                const auto before = std::find_if(findings.rbegin(), findings.rend(),
                                                 [&](std::size_t f) { return f - 1 < m; });
                if (before != findings.rend())
                    state.move = *before - 1;
                break;
            }
            default:
                break;
        }
    }
    // A negative number becomes 0 before the cast; cast first, it would turn into a huge index and
    // end up at the last move. This runs after the commands and so overrides them.
    if (asked.go_to_move)
        state.move = std::min(static_cast<std::size_t>(std::max(*asked.go_to_move, 0)), last);
    // Findings are numbered from 1 here: with findings at 5 and 9, number 2 goes to position 8.
    // Number 0 counts as 1, and a number past the end of the list changes nothing.
    if (asked.go_to_finding) {
        const std::size_t j = std::max<std::uint32_t>(*asked.go_to_finding, 1);
        if (j <= findings.size())
            state.move = findings[j - 1] == 0 ? 0 : findings[j - 1] - 1;
    }
}

// Takes one step at most per call and restarts the interval from `now`, so a long pause between
// frames is not made up by several steps. Autoplay ends one interval after the last position is
// reached, not on reaching it.
void autoplay_step(ControlsLive& state, std::size_t last, double now, double interval_seconds) {
    if (!state.autoplay || now - state.last_step < interval_seconds)
        return;
    state.last_step = now;
    if (state.move < last)
        ++state.move;
    else
        state.autoplay = false;
}

// The branch node is the parent of the variation's first move, the node where it leaves the line
// it belongs to. Both the menu and the folded layout depend on it, so a demo without a variation
// is stopped by the assertions.
game::NodeKey story_branch(const demo::Demo& demo) {
    MORIV_ASSERT(!demo.variation.empty() && "a variation has a parent");
    const auto parent = demo.game.entry(demo.variation.front()).parent();
    MORIV_ASSERT(parent && "a variation has a parent");
    return *parent;
}

StoryFrame story_frame(const demo::Demo& demo,
                       const StoryLayouts& layouts,
                       std::size_t step,
                       float f) {
    // Rounds a pointer column to the nearest move, so 3.4 shows move 3 and 3.6 shows move 4.
    // Negative values count as 0 before the conversion to an unsigned index.
    const auto main = [&](float i) {
        return demo.node_at(static_cast<std::size_t>(std::lround(std::max(i, 0.0F))));
    };
    const game::NodeKey first = demo.variation.front();
    const game::NodeKey last = demo.variation.back();
    switch (step) {
        // The pointer drags from column 3 to column 12 between 0.15 and 0.85. The press lasts from
        // 0.1 to 0.9, which encloses the whole movement.
        case 0: {
            const float v = 3 + 9 * smooth((f - 0.15F) / 0.7F);
            return {false, f < 0.1F ? main(3) : main(v), {v, 0}, f > 0.1F && f < 0.9F};
        }
        // Two glides in one expression: the first reaches the variation's first move at 0.45, and
        // the second leaves for its last move at 0.65, until when `toward` simply returns `p`. It
        // starts at {12, 0}, where the drag ended, so the pointer does not jump. The board changes
        // at 0.55 and 0.9, each within a press.
        case 1: {
            const ImVec2 p = toward({12, 0}, cell_of(layouts.open, first), smooth(f / 0.45F));
            const game::NodeKey shown = f <= 0.55F ? main(12) : f <= 0.9F ? first : last;
            return {false, shown,
                    toward(p, cell_of(layouts.open, last), smooth((f - 0.65F) / 0.2F)),
                    (f >= 0.5F && f < 0.6F) || (f >= 0.88F && f < 0.95F)};
        }
        // The pointer returns to the branch by 0.3 and presses until 0.4, when `tree_story_figure`
        // takes over with the menu.
        case 2:
            return {false, last,
                    toward(cell_of(layouts.open, last), cell_of(layouts.open, story_branch(demo)),
                           smooth(f / 0.3F)),
                    f >= 0.33F && f < 0.4F};
        // Step 3 and anything beyond it. The cell comes from the folded layout because that is the
        // one drawn when the first field is true.
        default: {
            const ImVec2 c = cell_of(layouts.folded, story_branch(demo));
            return {true, story_branch(demo), {c.x + 0.8F, c.y + 1.2F}, false};
        }
    }
}

// One caption for each step, in the order of the cases in `story_frame`.
std::vector<std::string> tree_story_captions() {
    return {i18n::tr("help-panels-tree-story-drag"), i18n::tr("help-panels-tree-story-variation"),
            i18n::tr("help-panels-tree-story-menu"), i18n::tr("help-panels-tree-story-collapsed")};
}

// Bytes below 20 are place maps, and 10, which names no panel, draws nothing. The upper bound is
// tested before the cast, and a value within range that has no case of its own goes to
// `figure_to_come`.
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
        case RecordPanelFigure::TreeStory:
            tree_story_figure(env, store);
            return;
        case RecordPanelFigure::MoveControls:
            controls_figure(env, store);
            return;
        case RecordPanelFigure::Comment:
            comment_figure(env, store);
            return;
        case RecordPanelFigure::Properties:
            properties_figure(env, store);
            return;
        case RecordPanelFigure::GameInfo:
            game_info_figure(store);
            return;
        case RecordPanelFigure::EngineStats:
            engine_stats_figure(env, store);
            return;
        case RecordPanelFigure::Tools:
            tools_figure(env, store);
            return;
        default:
            figure_to_come(index, env, store);
            return;
    }
}

// Divides the byte range just as `draw` does, so a figure added there needs its case here too, or
// it is left without captions. For the tree, the reset button's label comes ahead of the caption,
// in the order they are drawn.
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
        case RecordPanelFigure::TreeStory:
            return tree_story_captions();
        case RecordPanelFigure::MoveControls:
            return {i18n::tr("help-panels-move-controls-live-caption")};
        case RecordPanelFigure::Comment:
            return {i18n::tr("help-panels-comment-live-caption")};
        case RecordPanelFigure::Properties:
            return {i18n::tr("help-panels-properties-root"),
                    i18n::tr("help-panels-properties-move"),
                    i18n::tr("help-panels-properties-live-caption")};
        case RecordPanelFigure::GameInfo:
            return {i18n::tr("help-panels-game-info-live-caption")};
        case RecordPanelFigure::EngineStats:
            return {i18n::tr("help-panels-engine-stats-live-caption")};
        case RecordPanelFigure::Tools:
            return {i18n::tr("help-panels-tools-live-caption"),
                    i18n::tr("help-panels-tools-in-hand")};
        default:
            return {};
    }
}

}  // namespace moriv::app::help::examples::panels::record
