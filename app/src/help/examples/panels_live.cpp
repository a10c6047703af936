/*
 * Draws four live figures of the help page, the engine statistics, the tool shelf, the board and
 * the analysis map, with the application's own panel code running inside the page. A figure
 * function runs once a frame: it fetches its state from the DemoStore under a key, opens a kit
 * frame, runs its panel in a live area, closes the frame and adds a caption. What the reader
 * changes goes into that stored state, so it is still there on the next frame, while the program's
 * settings are only read. Rules that need no drawing, such as when a sample is due or which text
 * the shelf shows, sit in functions that work on plain state.
 */
#include "help/examples/panels_live.h"

#include <algorithm>
#include <limits>
#include <span>

#include <imgui.h>

#include "moriv/review/analyses.h"
#include "moriv/review/analysis.h"

#include "areas.h"
#include "board/figure.h"
#include "board/frame_paint.h"
#include "board/overlay_buttons.h"
#include "board/paint.h"
#include "board/placement.h"
#include "fonts/fonts.h"
#include "help/examples/board_views.h"
#include "help/examples/kit.h"
#include "help/examples/panels_analysis.h"
#include "help/examples/panels_record.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/area_menu/board_controls.h"
#include "panels/engine_stats/rows.h"
#include "panels/graph/line_board.h"
#include "panels/graph/menu.h"
#include "panels/menu_bar/rows.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/text.h"

namespace moriv::app::help::examples::panels {
namespace {

namespace paint = app::board;
namespace graph = app::panels::graph;
namespace shelf = app::tool_shelf;
namespace menu = app::panels::menu_bar;

// The family goes into the area id beside the figure byte because each family casts its bytes from
// an enum of its own, so the byte alone would not tell two families apart.
FigureKey live_key(Family family, std::uint8_t figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(family), figure}), text);
}

// A child area over the rectangle, under its own id, for a panel that takes the pointer there;
// the page goes on as if it took no room (the caption under the figure measures from the
// frame, not from the child).
void live_area(const char* id, ImVec2 min, ImVec2 max, const std::function<void()>& panel) {
    // Only the inner rectangle is filled in, and the content made from it lasts as long as the
    // panel call. The id pushed around it keeps the widgets of two live areas in one figure apart,
    // as with "shelf" and "shelf-text" in tools_figure.
    kit::Frame area;
    area.inner_min = min;
    area.inner_max = max;
    ImGui::PushID(id);
    in_region(min, max, [&] {
        const kit::FrameContent content(area);
        panel();
    });
    ImGui::PopID();
}

// The application's menu look for a figure's own popup: rows under the pointer in the accent.
void begin_menu_look() {
    // The caller must take this look off again with menu::pop_menu_look before it ends the popup,
    // as both menus below do.
    menu::push_menu_look(ui::to_draw(settings_sync::chrome_in_force().accent));
    menu::min_width(200);
}

// The text is drawn unformatted, so a percent sign in a translation stays a percent sign. The same
// string is then recorded under the text role.
void text_line(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
    app::windows::dialog_fields::record_item(access::Role::Text, text);
}

}  // namespace

namespace record {

// Adds at most one sample a call. The first call only notes the time, so the first sample comes a
// full period later. After a long pause nothing is caught up: if three and a half periods have
// passed, one sample is added and the next period counts from now.
void advance_stats(StatsLive& state, double now) {
    if (!state.last_sample) {
        state.last_sample = now;
        return;
    }
    if (now - *state.last_sample < STATS_PERIOD)
        return;
    state.last_sample = now;
    app::engine_stats::add(state.stats, app::engine_stats::demo_sample(state.counter));
    // At its largest value the counter stays put instead of wrapping round to 0, which would start
    // the samples over.
    if (state.counter < std::numeric_limits<std::uint64_t>::max())
        ++state.counter;
}

// Fixed values, so the figure needs no running engine. The view is made anew each frame, which
// lets the translated state text follow a change of language.
app::engine_status_ui::EngineStatsView stats_view() {
    app::engine_status_ui::EngineStatsView view;
    // A ready engine's indicator says nothing; the grid then reads "Ready".
    view.state = i18n::tr("board-stats-state-ready");
    view.version = app::engine_stats::version_text("1.16.3", "5f3a9c1e7b2d4a60");
    view.model = "kata1-b18c384nbt-s9996604416-d4316597426";
    view.asked_for = 0.1;
    view.restarts = 0;
    return view;
}

void engine_stats_figure(const FigureEnv&, DemoStore& store) {
    StatsLive& state =
        store
            .get_or_build<StatsLive>(
                live_key(Family::RecordPanels,
                         static_cast<std::uint8_t>(RecordPanelFigure::EngineStats), "stats-live"))
            .state;
    // Runs before the panel is drawn, so a sample that falls due shows in this same frame.
    advance_stats(state, ImGui::GetTime());
    const kit::Frame f = kit::begin_frame(STATS_HEIGHT);
    live_area("stats", f.inner_min, f.inner_max, [&] {
        // The whole grid is taller than the figure: it scrolls as a short Engine Stats area
        // does.
        ImGui::BeginChild("rows", ImGui::GetContentRegionAvail(), false,
                          ImGuiWindowFlags_NoBackground);
        app::panels::engine_stats::draw_area(state.stats, stats_view());
        ImGui::EndChild();
    });
    kit::end_frame();
    // On screen it keeps ticking, a sample a period.
    if (f.visible)
        store.request_repaint(STATS_PERIOD);
    app::board::figure_caption(i18n::tr("help-panels-engine-stats-live-caption"));
}

// Copies the starting values out of the settings; from then on the figure changes its own copies.
// The palette read here must hold at least one colour, because its first becomes the drawing
// colour.
ShelfLive shelf_start(const app::settings::Settings& settings) {
    ShelfLive state;
    // tools_figure calls this only while the flag is unset, so setting it keeps the reader's
    // changes from being overwritten on the next frame.
    state.built = true;
    state.label_sequence = settings.display.label_sequence;
    // The label text belongs to the sequence: whoever changes the sequence must renew the text
    // too, as apply_shelf does.
    state.label_text = std::string(shelf::sequence_glyph(state.label_sequence));
    state.palette = shelf::read_palette(settings.display.drawing_colors);
    state.recent = shelf::read_list(settings.display.recent_drawing_colors);
    state.drawing_colour = shelf::opaque(state.palette.front().colour);
    return state;
}

// Compares the state after the shelf was drawn with the tool and sequence from before it, then
// acts on what the shelf answered. The order matters: a change of tool clears the old explanation
// first, so a command answered in the same frame can still set a new one.
void apply_shelf(ShelfLive& state,
                 const app::board::Tool& tool_before,
                 app::settings::LabelSequence sequence_before,
                 const shelf::ShelfResult& result) {
    // With no explanation left, shelf_texts falls back to the texts of the tool in hand. Choosing
    // the tool already held is no change and leaves the explanation standing.
    if (!(state.tool == tool_before))
        state.explanation.reset();
    if (state.label_sequence != sequence_before)
        state.label_text = std::string(shelf::sequence_glyph(state.label_sequence));
    // The two region commands put a tool in hand, while other commands only have their texts
    // shown. The explanation is cleared here again because the comparison above ran before this
    // change of tool.
    if (result.command == input::actions::Action::Region) {
        state.tool = app::board::tool::Region{};
        state.explanation.reset();
    } else if (result.command == input::actions::Action::ExcludeRegion) {
        state.tool = app::board::tool::ExcludeRegion{};
        state.explanation.reset();
    } else if (result.command) {
        const auto [name, text] = input::actions::texts(*result.command);
        state.explanation = Explanation{name, text};
    } else if (result.reset_asked) {
        state.explanation = Explanation{i18n::tr("board-shelf-reset-colors"),
                                        i18n::tr("board-shelf-reset-colors-body")};
    } else if (result.transform) {
        // The result names only the transform, so the flip button with the same one supplies the
        // name and tooltip; without a match the explanation stays as it was. Each flip item must
        // hold a TransformButton, since std::get throws on any other kind.
        for (const shelf::ShelfItem& item : shelf::flip_items()) {
            const auto& button = std::get<shelf::item::TransformButton>(item);
            if (button.transform == *result.transform)
                state.explanation = Explanation{button.name, button.tooltip};
        }
    }
}

// An explanation left by a command goes before the tool's own texts, until a change of tool or a
// region command clears it.
Explanation shelf_texts(const ShelfLive& state) {
    if (state.explanation)
        return *state.explanation;
    const auto [name, text] = shelf::tool_texts(state.tool);
    return {name, text};
}

void tools_figure(const FigureEnv& env, DemoStore& store) {
    ShelfLive& state = store
                           .get_or_build<ShelfLive>(live_key(
                               Family::RecordPanels,
                               static_cast<std::uint8_t>(RecordPanelFigure::Tools), "shelf-live"))
                           .state;
    // The store is given only a key, so the settings reach the state here, on the first frame the
    // figure is drawn.
    if (!state.built)
        state = shelf_start(*env.settings);
    const kit::Frame f = kit::begin_frame(TOOLS_HEIGHT);
    // In a narrow frame the shelf ends at the frame's edge. The text column then starts 16 past
    // that edge, fails the width test below and is left out.
    const ImVec2 shelf_max{std::min(f.inner_min.x + SHELF_WIDTH, f.inner_max.x), f.inner_max.y};
    ImGui::GetWindowDrawList()->AddRect(f.inner_min, shelf_max, ImGui::GetColorU32(ImGuiCol_Border),
                                        4);
    // Copied before the shelf runs, because apply_shelf needs the earlier values to tell whether
    // this frame changed them.
    const app::board::Tool tool_before = state.tool;
    const app::settings::LabelSequence sequence_before = state.label_sequence;
    shelf::ShelfResult result;
    live_area("shelf", f.inner_min, shelf_max, [&] {
        // Stands in when the environment has no keymap. It is declared ahead of the context so
        // that it lives at least as long.
        const input::keymap::Keymap no_keys{};
        shelf::ShelfContext context{
            .tool = state.tool,
            .previous_tool = state.previous,
            .label_text = state.label_text,
            .label_sequence = state.label_sequence,
            .palette = state.palette,
            .recent = state.recent,
            .drawing_colour = state.drawing_colour,
            .last_drawing_kind = state.last_drawing_kind,
            .keymap = env.keymap != nullptr ? *env.keymap : no_keys,
            .has_regions = false,
            // Its colours are the figure's own: Reset Colours asks nothing here.
            .reset_question = false,
            // Nor does its label box reach the program's text menu.
            .text_menu = false,
        };
        result = shelf::show(context, shelf::MAX_COLUMNS);
    });
    // Applied before the text column is drawn, so the column explains a press in the frame it
    // happens.
    apply_shelf(state, tool_before, sequence_before, result);

    const ImVec2 text_min{shelf_max.x + 16, f.inner_min.y + 4};
    if (text_min.x < f.inner_max.x) {
        live_area("shelf-text", text_min, f.inner_max, [&] {
            const Explanation shown = shelf_texts(state);
            // The dimmed "in hand" line belongs to the tool's texts only; above an explained
            // command it would be wrong.
            if (!state.explanation) {
                ImGui::PushStyleColor(ImGuiCol_Text,
                                      ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
                text_line(i18n::tr("help-panels-tools-in-hand"));
                ImGui::PopStyleColor();
            }
            // There may be no font of this size. The push and the pop hang on the same test, so
            // the font stack stays balanced either way.
            ImFont* large = fonts::for_size(ImGui::GetIO(), 16);
            if (large != nullptr)
                ImGui::PushFont(large);
            text_line(shown.name);
            if (large != nullptr)
                ImGui::PopFont();
            ImGui::Dummy({1, 4});
            // A wrap position of 0 wraps the text at the right edge of the region.
            ImGui::PushTextWrapPos(0.0F);
            text_line(shown.text);
            ImGui::PopTextWrapPos();
        });
    }
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-tools-live-caption"));
}

}  // namespace record

namespace analysis {
namespace {

// Keeps one entry for each move, so the order and count of the line are unchanged. The first byte
// tells whether the vertex has a point: the point (3, 15) becomes {1, 3, 15}, and a vertex without
// one becomes {0, 0, 0}.
std::vector<paint::FigureMove> figure_line(std::span<const game::Vertex> moves) {
    std::vector<paint::FigureMove> out;
    out.reserve(moves.size());
    for (const game::Vertex& v : moves) {
        const std::optional<game::Point> at = v.point();
        out.push_back({static_cast<std::uint8_t>(at ? 1 : 0), at ? at->x : std::uint8_t{0},
                       at ? at->y : std::uint8_t{0}});
    }
    return out;
}

// Returns a fresh style on each call, so board_figure can put its own candidate count into it
// without touching the settings.
paint::FigureStyle figure_look(const FigureEnv& env) {
    paint::FigureStyle look;
    look.board = env.board_style;
    look.classes = env.mistake_classes;
    look.analysis = settings_sync::analysis_display(*env.settings);
    return look;
}

}  // namespace

// Works out what the pointer means on the board. Off the board or on an occupied point the answer
// is empty; on a free point the stone is set, and a candidate there adds its flag and, when the
// view asks for it, its line.
BoardHover board_hover(const demo::Demo& demo,
                       game::NodeKey node,
                       const app::board::ViewOptions& view,
                       const paint::FigureStyle& look,
                       std::optional<game::Point> at) {
    BoardHover out;
    if (!at || demo.game.position(node)->at(*at) != 0)
        return out;
    out.stone = at;
    // This widget is never painted. It carries the same candidate and next move switches as the
    // board that board_figure paints, so the search for a candidate follows what the reader has
    // turned on.
    paint::BoardWidget markers(demo.game, demo.analyses, node);
    markers.candidates = view.candidates;
    markers.next_move = view.next_move;
    const auto c = paint::figure_candidate_at(markers, look, *at);
    out.candidate = c.has_value();
    // With the line switched off the candidate flag still stands, and board_figure then rings the
    // point instead of playing the line out.
    if (c && view.hover_pv)
        out.line = c->pv;
    return out;
}

void board_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<BoardLive>(live_key(
        Family::AnalysisPanels, static_cast<std::uint8_t>(AnalysisPanelFigure::Board), "board"));
    BoardLive& state = found.state;
    app::board::ViewOptions& view = state.view;
    const demo::Demo& demo = found.demo;
    const game::Game& game = demo.game;
    const game::NodeKey node = demo.node_at(START_MOVE);
    const kit::Frame f = kit::begin_frame(BOARD_HEIGHT);
    live_area("board", f.inner_min, f.inner_max, [&] {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        // Kept to at least 1 each way because ImGui does not accept an invisible button of zero
        // size.
        const ImVec2 size{std::max(f.inner_max.x - f.inner_min.x, 1.0F),
                          std::max(f.inner_max.y - f.inner_min.y, 1.0F)};
        ImGui::SetCursorScreenPos(f.inner_min);
        ImGui::InvisibleButton(
            "surface", size, ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
        ui_state::keep_own_cursor(ImGui::GetCurrentContext());
        // The corner buttons drawn over it take their own clicks.
        ImGui::SetItemAllowOverlap();
        // The hover and the click are read straight after the button, since ImGui answers for the
        // last item submitted. The flag keeps the surface hovered where a corner button overlaps
        // it.
        const bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenOverlapped);
        const bool right_clicked = ImGui::IsItemClicked(ImGuiMouseButton_Right);
        const ImVec2 pointer = ImGui::GetIO().MousePos;

        const game::Rect area{f.inner_min.x, f.inner_min.y, f.inner_max.x, f.inner_max.y};
        const game::Rect rect = paint::board_rect(area, view, game.width(), game.height(),
                                                  app::panels::widgets::points());
        // Carries only the coordinates switch, as board_rect has already been given the whole
        // view. The same rectangle and switch go to the painted board below, so the point found
        // under the pointer belongs to the board the reader sees.
        app::board::ViewOptions fit;
        fit.coordinates = view.coordinates;
        const auto geometry = paint::fit_board({rect.min_x, rect.min_y}, {rect.max_x, rect.max_y},
                                               game.width(), game.height(), fit);
        const game::Rect strip = paint::corner_strip(area, app::panels::widgets::points());
        // The strip's lower edges count and its upper edges do not. With the buttons switched off
        // the strip is plain board, and hovering there works as elsewhere.
        const bool over_buttons = view.buttons && pointer.x >= strip.min_x &&
                                  pointer.x < strip.max_x && pointer.y >= strip.min_y &&
                                  pointer.y < strip.max_y;

        paint::FigureStyle look = figure_look(env);
        if (state.candidate_count)
            look.analysis.candidate_count = *state.candidate_count;
        // point_at needs a geometry, so that is tested first. Over the corner buttons the hover
        // stays empty, and no stone or line appears beneath them.
        const BoardHover hover =
            geometry && hovered && !over_buttons
                ? board_hover(demo, node, view, look, paint::point_at(*geometry, pointer))
                : BoardHover{};
        std::vector<paint::FigureMove> line = figure_line(hover.line);

        paint::BoardWidget request(game, demo.analyses, node);
        switch (view.numbers) {
            case app::board::MoveNumbers::Off:
                break;
            case app::board::MoveNumbers::Last:
                // A stored count of 0 still numbers the last move: 0 becomes 1, while 5 stays 5.
                request.numbers = std::max<std::uint64_t>(view.numbers_last, 1);
                break;
            case app::board::MoveNumbers::All:
                request.numbers = std::numeric_limits<std::uint64_t>::max();
                break;
        }
        request.coordinates = view.coordinates;
        request.candidates = view.candidates;
        request.ownership = view.ownership;
        request.policy = view.policy;
        request.eval_dots = view.eval_dots;
        request.death_marks = view.death_marks;
        request.variation_letters = view.variation_letters;
        request.next_move = view.next_move;
        // The size must be taken before the next line moves the vector away.
        request.move_count = line.size();
        request.moves = std::move(line);
        const auto painted = paint::paint_board_widget(painter, {rect.min_x, rect.min_y},
                                                       {rect.max_x, rect.max_y}, request, look);
        // A line played out on the board takes the place of a single mark. Otherwise a free point
        // under the pointer gets a ring if it is a candidate and a ghost stone if not, in the
        // colour to play; an occupied point gets nothing.
        if (painted && request.moves.empty() && hover.stone) {
            const game::Color colour = game.to_play(node);
            if (hover.candidate)
                paint::paint_stone_ring(painter, *painted, env.board_style, *hover.stone, colour,
                                        false);
            else
                paint::paint_ghost_stone(painter, *painted, env.board_style, *hover.stone, colour,
                                         false);
        }
        // Drawn after the board so that the buttons lie on top of it.
        if (view.buttons) {
            const std::span<const input::keymap::KeyBinding> bindings =
                env.keymap != nullptr
                    ? std::span<const input::keymap::KeyBinding>(env.keymap->bindings)
                    : std::span<const input::keymap::KeyBinding>();
            paint::corner_panel(painter, area, pointer,
                                ui::to_draw(settings_sync::chrome_in_force().panel),
                                [&](const paint::CornerPanel& inner) {
                                    (void)paint::overlay_buttons(inner, view, bindings);
                                });
        }
        // Uses the click saved earlier, because by now the last item may be a corner button.
        // Opening and beginning the popup under the same id stack is what makes the two names
        // match.
        if (right_clicked)
            ImGui::OpenPopup("board_menu");
        if (ImGui::BeginPopup("board_menu")) {
            begin_menu_look();
            // How many candidates this board marks, on the figure's own count (the reader's
            // setting, which every board shares, stays as it is).
            std::uint32_t count = look.analysis.candidate_count;
            app::area_menu::candidate_count_item(count);
            // Stored only on a real change, so until the reader picks a count the figure follows
            // the setting. With a setting of 5, opening the menu stores nothing; picking 8 stores
            // 8, and the board uses it from the next frame.
            if (count != look.analysis.candidate_count)
                state.candidate_count = count;
            (void)app::area_menu::numbers_menu(view);
            ImGui::Separator();
            (void)app::area_menu::layer_items(view);
            menu::pop_menu_look();
            ImGui::EndPopup();
        }
    });
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-board-figure"));
}

// Relies on the graph editors standing in a row from GraphForce in the order of GraphLayout: a
// layout of value 2 gives the editor two after GraphForce. A change to either enum must keep that
// order.
areas::Editor graph_editor(areas::GraphLayout layout) {
    return static_cast<areas::Editor>(static_cast<std::uint8_t>(areas::Editor::GraphForce) +
                                      static_cast<std::uint8_t>(layout));
}

// Builds the map's tree from one node: the parameters take the side to move, the view and the
// node's analysis, and the resolver finds the analyses further down the lines. The built tree is
// merged before it is returned.
graph::GraphTree graph_tree(const demo::Demo& demo,
                            game::NodeKey node,
                            const areas::ForceView& view,
                            const moriv::review::MistakeClasses& classes) {
    const game::Game& game = demo.game;
    graph::GraphParams params;
    params.classes = classes;
    params.to_move = game.to_play(node);
    // A node that no move led to leaves the root's mover and move at their defaults.
    if (const auto mv = game.node_move(node)) {
        params.root_mover = static_cast<std::uint8_t>(mv->color);
        params.root_move = graph::path_move(mv->vertex);
    }
    graph::apply_view(params, view);
    params.root_analysis = moriv::review::analysis_of(demo.analyses, node);
    // A line reaches an analysis only down moves the game holds.
    const graph::Resolver resolve =
        [&](const graph::MovePath& path) -> const moriv::review::NodeAnalysis* {
        // Walks the path from the node one move at a time, comparing vertices only. An empty path
        // gives the node's own analysis; a path of three moves whose second is no child in the
        // game stops there and gives null.
        game::NodeKey at = node;
        for (const graph::PathMove& m : path) {
            const auto children = game.entry(at).children();
            const auto next = std::find_if(children.begin(), children.end(), [&](auto child) {
                const auto mv = game.node_move(child);
                return mv && mv->vertex == graph::vertex_of(m);
            });
            if (next == children.end())
                return nullptr;
            at = *next;
        }
        return moriv::review::analysis_of(demo.analyses, at);
    };
    return graph::tree::merge(graph::tree::build(params, resolve));
}

void graph_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<GraphLive>(live_key(
        Family::AnalysisPanels, static_cast<std::uint8_t>(AnalysisPanelFigure::Graph), "graph"));
    GraphLive& state = found.state;
    const demo::Demo& demo = found.demo;
    const game::Game& game = demo.game;
    const game::NodeKey node = demo.node_at(START_MOVE);
    // The sample game is built again in a new language, with new node keys: the map starts
    // afresh with it.
    const std::string language = i18n::current_langid();
    if (state.language != language) {
        // The panel and the tree are dropped together, since both may speak of the old tree. The
        // chosen layout and view are kept, so a new language does not undo the reader's choices.
        state.panel = {};
        state.tree.reset();
        state.language = language;
    }
    // Building is done only for the first frame and after a change of view, not every frame. The
    // view built for must be noted with each build, or the test would go on failing.
    if (!state.tree || !(state.built_for == state.view)) {
        state.tree = graph_tree(demo, node, state.view, env.mistake_classes);
        state.built_for = state.view;
    }

    const kit::Frame f = kit::begin_frame(GRAPH_HEIGHT);
    // The board is no wider than GRAPH_BOARD or the frame's height, whichever is less, and the map
    // takes what remains after a gap of 14.
    const float side = std::min(GRAPH_BOARD, f.inner_max.y - f.inner_min.y);
    const ImVec2 board_max{f.inner_min.x + side, f.inner_max.y};
    const ImVec2 column_min{board_max.x + 14, f.inner_min.y};
    // If the frame leaves no room for the map, these keep their empty values and the plain board
    // is drawn below.
    graph::GraphOutput out;
    bool over_column = false;
    if (column_min.x < f.inner_max.x) {
        graph::GraphInput input;
        // Points into the stored state, which must keep its tree while the map is shown. A change
        // made in the menu below replaces the tree only on the next frame.
        input.tree = &*state.tree;
        input.style = env.board_style;
        input.board_width = game.width();
        input.board_height = game.height();
        input.layout = state.layout;
        input.board_pull = state.view.board_pull;
        input.zoom_to_fit = state.view.zoom_to_fit;
        if (state.layout == areas::GraphLayout::Board && state.view.board_stones) {
            const auto position = game.position(node);
            for (std::uint8_t y = 0; y < position->height(); ++y)
                for (std::uint8_t x = 0; x < position->width(); ++x)
                    if (const std::uint8_t v = position->at({x, y}); v == 1 || v == 2)
                        input.stones.push_back({x, y, static_cast<std::uint8_t>(v - 1)});
        }
        live_area("graph", column_min, f.inner_max, [&] {
            out = graph::show(column_min, f.inner_max, ImGui::GetID("map"), input, state.panel);
            // Child windows count as hovered too, in case the map opens one. An open popup blocks
            // the hover, so the preview gives way to the plain board while the menu is up.
            over_column = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
                          ImGui::IsMouseHoveringRect(column_min, f.inner_max);
            if (over_column && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
                ImGui::OpenPopup("graph_menu");
            if (ImGui::BeginPopup("graph_menu")) {
                begin_menu_look();
                for (const areas::GraphLayout layout :
                     {areas::GraphLayout::Force, areas::GraphLayout::Layered,
                      areas::GraphLayout::Radial, areas::GraphLayout::Board}) {
                    if (menu::menu_radio(areas::name(graph_editor(layout)), state.layout == layout))
                        state.layout = layout;
                }
                ImGui::Separator();
                // The menu edits the view in place, so a copy from before is needed to see whether
                // anything changed.
                const areas::ForceView before = state.view;
                if (graph::settings_menu(state.view, state.layout))
                    graph::reset_view(state.panel);
                // A map of other lines: nothing the reader pinned stays held.
                if (!(state.view == before))
                    graph::release_all(state.panel);
                menu::pop_menu_look();
                ImGui::EndPopup();
            }
        });
    }

    ImDrawList& painter = *ImGui::GetWindowDrawList();
    paint::BoardWidget request(game, demo.analyses, node);
    request.coordinates = true;
    // The preview shows only while the pointer is over the map; once it leaves, the board returns
    // to the node with its candidates.
    if (out.preview && over_column) {
        const graph::PreviewBoard line =
            graph::line_board(*game.position(node), game.to_play(node), out.preview->line);
        // The request holds a bare pointer to the preview's board, so the preview must outlive the
        // painting. That is why this branch paints for itself.
        request.board = line.board.get();
        if (const auto painted = paint::paint_board_widget(painter, f.inner_min, board_max, request,
                                                           figure_look(env)))
            (void)graph::paint_level_rings(painter, *painted, line.stones);
    } else {
        request.candidates = true;
        request.variation_letters = true;
        request.next_move = true;
        (void)paint::paint_board_widget(painter, f.inner_min, board_max, request, figure_look(env));
    }
    kit::end_frame();
    // A map that still wants frames gets them only while the figure is on screen.
    if (out.repaint && f.visible)
        store.request_repaint(anim::REPAINT_SECONDS);
    app::board::figure_caption(i18n::tr("help-panels-graph-figure"));
}

}  // namespace analysis

}  // namespace moriv::app::help::examples::panels
