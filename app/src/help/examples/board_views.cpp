/*
 * Draws the boards that help figures are built from, inside ImGui frames: a board with layer
 * switches and a move slider, a scene with coordinate styles and move numbers, and zoomed boards
 * with candidate markers. The views with controls run them first, writing straight into the
 * caller's state, and paint the board from the updated values, so a click shows in the same frame.
 * figure_view and figure_board fill a BoardWidget and leave the layers to paint_board_widget,
 * while reset_controls and scene place their board with zoomed and paint it through demo_board.
 * The structs returned report what was drawn and where.
 */
#include "help/examples/board_views.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <utility>

#include <imgui.h>

#include "moriv/base/assert.h"

#include "board/figure.h"
#include "board/frame_paint.h"
#include "board/layers.h"
#include "board/paint.h"
#include "help/examples/kit.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::help::examples::board {

namespace painters = app::board;
using input::actions::Action;

namespace {

constexpr float LEGEND_SIZE = 12;
// Width of the control column in move_scene and reset_controls. The board area in move_scene
// starts at 258, which is this width plus a gap of 8, so that number has to follow a change here.
constexpr float CONTROLS_WIDTH = 250;

using Content = kit::FrameContent;

// The label of a command as its menu shows it.
std::string menu_name(Action a) {
    return input::actions::texts(a).first;
}

// The main-line node shown for a slider value, clamped to the last move.
game::NodeKey shown_node(const demo::Demo& d, std::size_t index, std::size_t last) {
    // The stored index can lie past the end, for instance from a start move beyond the game, so it
    // is clamped on each use: with last at 40, index 55 shows node 40.
    return d.node_at(std::min(index, last));
}

// Edits index through an int copy, as ImGui sliders work on int. The copy is clamped for display
// only, so an index past last stays as stored until the reader moves the slider. Returns whether
// the value changed in this frame.
bool move_slider(std::size_t& index, std::size_t last) {
    int value = static_cast<int>(std::min(index, last));
    const std::string label = i18n::tr("help-board-fig-move");
    const bool changed = ImGui::SliderInt(label.c_str(), &value, 0, static_cast<int>(last));
    // ImGui lets a reader type a number into a slider with Ctrl+Click, and that number may fall
    // outside the slider's range. Clamping before the cast keeps a typed -3 from becoming a huge
    // std::size_t.
    if (changed)
        index = static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(last)));
    return changed;
}

}  // namespace

// Pairs switch i with toggle i and stops at the shorter list, so a switch without a toggle leaves
// its layer at the default of Layers. An action that stands for no layer is ignored, and when two
// switches carry the same action the later one decides.
Layers layers_of(std::span<const LayerSwitch> switches, const std::vector<bool>& toggles) {
    Layers l;
    const std::size_t n = std::min(switches.size(), toggles.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool on = toggles[i];
        switch (switches[i].action) {
            case Action::ToggleCandidates:
                l.candidates = on;
                break;
            case Action::ToggleOwnership:
                l.ownership = on;
                break;
            case Action::TogglePolicy:
                l.policy = on;
                break;
            case Action::ToggleEvalDots:
                l.eval_dots = on;
                break;
            case Action::ToggleDeathMarks:
                l.death_marks = on;
                break;
            case Action::ToggleMoveNumbers:
                l.move_numbers = on;
                break;
            case Action::ToggleCoordinates:
                l.coordinates = on;
                break;
            case Action::ToggleVariationLetters:
                l.variation_letters = on;
                break;
            default:
                break;
        }
    }
    return l;
}

// Lays out one row of checkboxes with the slider at its end, then gives the board the space left
// under that row. The state is changed in place and must outlive the call; the result tells which
// layers, node and rectangle were used.
LayerFigureDrawn figure_view(float height, const LayerFigure& view) {
    MORIV_ASSERT(view.state != nullptr && view.demo != nullptr && view.env != nullptr);
    LayerFigureState& state = *view.state;
    const FigureEnv& env = *view.env;
    LayerFigureDrawn out;
    const kit::Frame f = kit::begin_frame(height);
    {
        // The braces end the life of content before end_frame is called, and the board and legend
        // are painted while it is still alive.
        const Content content(f);
        const std::size_t n = std::min(view.switches.size(), state.toggles.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The index serves as the ImGui ID, so two switches with the same menu name would
            // still be separate checkboxes.
            ImGui::PushID(static_cast<int>(i));
            // std::vector<bool> packs its elements and can't give out a bool pointer, so the
            // checkbox edits a local copy that is written back on a change.
            bool on = state.toggles[i];
            if (ImGui::Checkbox(menu_name(view.switches[i].action).c_str(), &on))
                state.toggles[i] = on;
            ImGui::PopID();
            // A spacing of -1 means the style's default gap, used between checkboxes; the last one
            // is followed by 12 to set the slider apart.
            ImGui::SameLine(0, i + 1 < n ? -1.0F : 12.0F);
        }
        // ImGui draws a slider's label to its right, outside the item width, so 60 is held back
        // for it. The lower bound of 60 keeps the slider usable when the checkboxes fill the row.
        ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x - 60, 60.0F));
        move_slider(state.move_index, view.last);
        // Must be read right after the slider, because GetItemRectMax reports on the last item
        // submitted.
        const float row_bottom = ImGui::GetItemRectMax().y;

        out.layers = layers_of(view.switches, state.toggles);
        out.node = shown_node(*view.demo, state.move_index, view.last);
        out.legend = view.legend;
        out.board_min = {f.inner_min.x, row_bottom + 6};
        // The legend starts 24 above the inner bottom edge, so ending the board at 30 leaves 6
        // between them.
        out.board_max = {f.inner_max.x, view.legend ? f.inner_max.y - 30 : f.inner_max.y};

        painters::BoardWidget w(view.demo->game, view.demo->analyses, out.node);
        // Passing the length of the whole main line asks for as many numbers as the line has
        // entries, whichever move is shown. With the layer off, the widget keeps its own default.
        if (out.layers.move_numbers)
            w.numbers = view.demo->main_line.size();
        w.coordinates = out.layers.coordinates;
        w.candidates = out.layers.candidates;
        w.ownership = out.layers.ownership;
        w.policy = out.layers.policy;
        w.eval_dots = out.layers.eval_dots;
        w.death_marks = out.layers.death_marks;
        w.variation_letters = out.layers.variation_letters;
        painters::FigureStyle style;
        style.board = env.board_style;
        style.classes = env.mistake_classes;
        if (env.settings != nullptr)
            style.analysis = settings_sync::analysis_display(*env.settings);
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painters::paint_board_widget(painter, out.board_min, out.board_max, w, style);
        if (view.legend)
            legend(painter, {f.inner_min.x, f.inner_max.y - 24}, f.inner_max, env, false);
    }
    kit::end_frame();
    return out;
}

// Finds the reader's state in the store under a key made of area and text, fills it on first use
// and draws it. Figures that should keep separate toggles therefore need different keys. The view
// built here only points at the state, demo and env, so it must not be kept after the call.
LayerFigureDrawn figure_state(std::uint32_t area_id,
                              const FigureEnv& env,
                              DemoStore& store,
                              std::string_view key_text,
                              std::span<const LayerSwitch> switches,
                              std::size_t start_move,
                              bool legend) {
    auto found = store.get_or_build<LayerFigureState>(figure_key(area_id, key_text));
    LayerFigureState& state = found.state;
    // Switch defaults and start_move count only on the first draw; afterwards the reader's own
    // toggles and slider position stand. At most three switches get a toggle, and figure_view
    // draws no checkbox beyond the toggles.
    if (!state.built) {
        state.built = true;
        state.toggles.clear();
        for (std::size_t i = 0; i < std::min<std::size_t>(switches.size(), 3); ++i)
            state.toggles.push_back(switches[i].on != 0);
        state.move_index = start_move;
    }
    LayerFigure view;
    view.switches = switches;
    view.state = &state;
    // Index of the main line's final entry, as the slider counts from 0: a line of 41 entries
    // gives positions 0 to 40. The line needs at least one entry.
    view.last = found.demo.main_line.size() - 1;
    view.legend = legend;
    view.demo = &found.demo;
    view.env = &env;
    return figure_view(legend ? 410 : 380, view);
}

// Shows the three coordinate styles as radio buttons, greyed out while coordinates are off. The
// position in CHOICES is the value stored in style, and move_scene casts that value to
// CoordinateStyle, so the order of the list must match the enum.
void coordinate_styles(bool coordinates_on, std::uint8_t& style) {
    ImGui::PushID("styles");
    ImGui::BeginDisabled(!coordinates_on);
    ImGui::Indent();
    static constexpr const char* CHOICES[] = {"settings-display-coordinates-gtp",
                                              "settings-display-coordinates-from-top",
                                              "settings-display-coordinates-kanji"};
    // A stored value above 2 is shown as the first choice but not overwritten; style changes only
    // when a button is clicked.
    const std::uint8_t current = style > 2 ? 0 : style;
    for (std::uint8_t i = 0; i < 3; ++i) {
        if (ImGui::RadioButton(i18n::tr(CHOICES[i]).c_str(), current == i))
            style = i;
    }
    ImGui::Unindent();
    ImGui::EndDisabled();
    ImGui::PopID();
}

MoveFigureDrawn move_scene(float height,
                           MoveFigureState& state,
                           std::size_t last,
                           const demo::Demo& demo,
                           const FigureEnv& env) {
    // The style in force in the interface is copied once. From then on the figure has its own
    // choice, and changing it here doesn't touch the interface's style.
    if (!state.built) {
        state.built = true;
        state.style = static_cast<std::uint8_t>(i18n::coordinates::style());
    }
    MoveFigureDrawn out;
    const kit::Frame f = kit::begin_frame(height);
    {
        const Content content(f);
        ImGui::BeginChild("controls", {CONTROLS_WIDTH, 0}, false, ImGuiWindowFlags_NoBackground);
        ImGui::Checkbox(menu_name(Action::ToggleCoordinates).c_str(), &state.coordinates);
        coordinate_styles(state.coordinates, state.style);
        ImGui::Checkbox(menu_name(Action::ToggleMoveNumbers).c_str(), &state.numbers);
        ImGui::Dummy({0, 8});
        ImGui::SetNextItemWidth(CONTROLS_WIDTH - 60);
        move_slider(state.move_index, last);
        ImGui::EndChild();

        const game::Rect area{f.inner_min.x + 258, f.inner_min.y, f.inner_max.x, f.inner_max.y};
        // The coordinates switch goes into the fit as well as into the drawing below, so the
        // geometry is worked out for the same state that decides whether labels are painted.
        // Without a geometry no board is drawn, but the controls stay usable.
        out.geometry =
            game::geometry::fit(area, demo.game.width(), demo.game.height(), state.coordinates);
        if (out.geometry) {
            const game::NodeKey node = shown_node(demo, state.move_index, last);
            // req.board is a raw pointer, so this shared pointer has to stay in scope until
            // paint_board has returned.
            const std::shared_ptr<const game::Board> position = demo.game.position(node);
            painters::BoardPaint req;
            req.geometry = *out.geometry;
            req.board = position.get();
            req.style = env.board_style;
            // The painter's own coordinates stay off because coordinate_labels adds them
            // afterwards in the style picked in this figure; turning both on would draw them
            // twice.
            req.coordinates = false;
            if (const auto mv = demo.game.node_move(node))
                req.last_move = mv->point();
            req.last_move_number = demo.game.entry(node).move_number();
            // Declared outside the if because req.numbers points at it until paint_board has run.
            // It stays empty with the switch off, which makes out.numbered 0.
            std::vector<std::pair<game::Point, std::uint32_t>> numbers;
            if (state.numbers) {
                numbers = painters::move_numbers(demo.game, node, *position, demo.main_line.size());
                req.numbers = &numbers;
                req.numbers_shown = true;
            }
            out.numbered = numbers.size();
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            painters::paint_board(painter, req);
            if (state.coordinates) {
                const std::uint8_t s = state.style > 2 ? 0 : state.style;
                coordinate_labels(painter, *out.geometry, env.board_style,
                                  static_cast<i18n::coordinates::CoordinateStyle>(s));
                out.labels = true;
            }
        }
    }
    kit::end_frame();
    return out;
}

// Writes column names above and below the board and row names at both sides, each centred on its
// line and in the middle of the margin. A missing colour falls back to the board style's
// coordinate colour.
void coordinate_labels(ImDrawList& painter,
                       const game::BoardGeometry& g,
                       const app::board::BoardStyle& style,
                       i18n::coordinates::CoordinateStyle coordinates,
                       std::optional<ImU32> colour) {
    // Text scales with the cell but never goes below 8: a cell of 40 gives 12.8, while a cell of
    // 20 would give 6.4 and is raised to 8.
    const float size = std::max(0.32F * g.cell, 8.0F);
    const float h = g.cell / 2;
    // With no columns or rows, the casts of size minus one below would wrap to 255 and name a
    // point off the board.
    if (g.columns == 0 || g.rows == 0)
        return;
    const game::Vec2 first = game::geometry::point_center(g, {0, 0});
    const game::Vec2 last_point = game::geometry::point_center(
        g, {static_cast<std::uint8_t>(g.columns - 1), static_cast<std::uint8_t>(g.rows - 1)});
    // Halfway between the outer edge of the first row's cells and the edge of the board rectangle.
    // With the first row at y 50, a cell of 40 and the rectangle starting at 0, that is (50 - 20 +
    // 0) / 2 = 15.
    const float above = (first.y - h + g.rect.min_y) / 2;
    const float below = (last_point.y + h + g.rect.max_y) / 2;
    const float left = (first.x - h + g.rect.min_x) / 2;
    const float right = (last_point.x + h + g.rect.max_x) / 2;
    ImFont* font = ImGui::GetFont();
    const auto centred = [&](float x, float y, const std::string& text) {
        const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
        painter.AddText(font, size, {x - t.x * 0.5F, y - t.y * 0.5F},
                        colour.value_or(style.coordinates), text.c_str());
    };
    for (std::uint8_t i = 0; i < g.columns; ++i) {
        const float x = game::geometry::point_center(g, {i, 0}).x;
        const std::string name = i18n::coordinates::column_label(coordinates, i);
        centred(x, above, name);
        centred(x, below, name);
    }
    for (std::uint8_t j = 0; j < g.rows; ++j) {
        const float y = game::geometry::point_center(g, {0, j}).y;
        const std::string name = i18n::coordinates::row_label(coordinates, g.rows, j);
        centred(left, y, name);
        centred(right, y, name);
    }
}

// Paints the position at node, then the candidate markers, then the variation letters if asked
// for. The letters come last because they take the points that loss_markers returns, which are
// also this function's result. Nothing is clipped here, so callers showing a zoomed board set the
// clip rectangle themselves.
std::vector<game::Point> demo_board(ImDrawList& painter,
                                    const game::BoardGeometry& geometry,
                                    const game::Game& game,
                                    game::NodeKey node,
                                    const CandidateMarks& marks,
                                    const FigureEnv& env) {
    const std::shared_ptr<const game::Board> position = game.position(node);
    painters::BoardPaint req;
    req.geometry = geometry;
    req.board = position.get();
    req.style = env.board_style;
    req.coordinates = false;
    if (const auto mv = game.node_move(node))
        req.last_move = mv->point();
    req.last_move_number = game.entry(node).move_number();
    painters::paint_board(painter, req);

    painters::CandidateOverlay overlay;
    overlay.candidates = marks.candidates;
    overlay.rings = marks.halos;
    for (const auto& c : marks.candidates)
        overlay.visit_sum += c.visits;
    overlay.low_visits = marks.low_visits;
    // Without settings the opacity falls back to 30 percent. The cap at 100 keeps the result
    // within 0 to 1, so 30 becomes 0.3 and 130 becomes 1.0.
    const std::uint32_t percent =
        env.settings != nullptr ? env.settings->analysis.candidate_min_opacity_percent : 30;
    overlay.min_opacity = static_cast<float>(std::min<std::uint32_t>(percent, 100)) / 100.0F;
    overlay.text = marks.slots;
    // Only the first child counts as the next move. A pass has no point, so it gets no marker.
    if (const auto child = game.first_child(node)) {
        const auto mv = game.node_move(*child);
        if (mv && mv->point())
            overlay.next_move = painters::NextMove{*mv->point(), mv->color};
    }
    overlay.variation_letters = marks.variation_letters;
    // Filled once and used by both the overlay and the letters, so the two work from the same
    // hints. The list stays empty when letters are off.
    std::vector<painters::NextMoveHint> hints;
    if (marks.variation_letters)
        hints = painters::next_move_hints(game, node, *position);
    overlay.hints = hints;
    std::vector<game::Point> on_children = painters::loss_markers(painter, req, overlay);
    if (marks.variation_letters)
        painters::variation_letters(painter, geometry, env.board_style, hints, on_children);
    return on_children;
}

// Builds a geometry that puts the board coordinate (column, row) at centre, where fractions fall
// between lines. The origin is the centre of point (0, 0) and the rectangle reaches half a cell
// past the outer lines. With centre x 300, cell 40 and column 2.5, the origin is at 200; for 19
// columns the rectangle runs from 180 to 940. The board may be far larger than the visible area.
game::BoardGeometry zoomed(
    const game::Game& game, ImVec2 centre, float cell, float column, float row) {
    game::BoardGeometry g;
    g.cell = cell;
    g.columns = game.width();
    g.rows = game.height();
    g.origin = {centre.x - column * cell, centre.y - row * cell};
    g.rect = {g.origin.x - cell * 0.5F, g.origin.y - cell * 0.5F,
              g.origin.x + cell * (static_cast<float>(g.columns) - 0.5F),
              g.origin.y + cell * (static_cast<float>(g.rows) - 0.5F)};
    return g;
}

MarkerTextDrawn reset_controls(float height, const MarkerTextFigure& view) {
    MORIV_ASSERT(view.slots != nullptr && view.demo != nullptr && view.env != nullptr);
    const kit::Frame f = kit::begin_frame(height);
    MarkerTextDrawn drawn;
    {
        const Content content(f);
        ImGui::BeginChild("slots", {CONTROLS_WIDTH, 0}, false, ImGuiWindowFlags_NoBackground);
        ImGui::PushID("grid");
        windows::theme_preview::candidate_slot_grid(*view.slots);
        ImGui::PopID();
        ImGui::Dummy({0, 6});
        MarkerTextDrawn out;
        // The reset replaces the caller's slots before the board below is painted, so the default
        // text shows at once.
        if (ImGui::Button(i18n::tr("help-board-fig-reset-text").c_str()))
            *view.slots = app::settings::CandidateText{};
        out.reset_min = ImGui::GetItemRectMin();
        out.reset_max = ImGui::GetItemRectMax();
        ImGui::EndChild();

        const ImVec2 min{f.inner_min.x + CONTROLS_WIDTH + 12, f.inner_min.y};
        const ImVec2 max = f.inner_max;
        // The larger cell that still fits 6 columns and 5 rows in the area. Centred on column 2.5
        // and row 5, this shows at least columns 0 to 5 and rows 3 to 7. The minimum of 1 keeps
        // the cell positive in a very small window.
        const float c = std::max(std::min((max.x - min.x) / 6, (max.y - min.y) / 5), 1.0F);
        const game::BoardGeometry g =
            zoomed(view.demo->game, {(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F}, c, 2.5F, 5);
        CandidateMarks marks;
        marks.candidates = view.candidates;
        marks.low_visits =
            view.env->settings != nullptr ? view.env->settings->analysis.low_visits : 10;
        marks.slots = *view.slots;
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.PushClipRect(min, max, true);
        demo_board(painter, g, view.demo->game, view.node, marks, *view.env);
        painter.PopClipRect();
        out.geometry = g;
        drawn = out;
    }
    kit::end_frame();
    return drawn;
}

// Pairs each label with its kind, in the order the key lists them. The kind is an index into
// PLACES in scene, while the badge number comes from the position in this list, so the list may be
// reordered but the kinds must stay within 0 to 6.
std::vector<std::pair<std::uint8_t, std::string>> anatomy_labels() {
    static constexpr std::pair<std::uint8_t, const char*> KEY[] = {
        {0, "help-board-anatomy-best"},   {3, "help-board-anatomy-figure"},
        {4, "help-board-anatomy-visits"}, {1, "help-board-anatomy-other"},
        {2, "help-board-anatomy-next"},   {5, "help-board-anatomy-low"},
        {6, "help-board-anatomy-halo"}};
    std::vector<std::pair<std::uint8_t, std::string>> out;
    for (const auto& [kind, id] : KEY)
        out.emplace_back(kind, i18n::tr(id));
    return out;
}

AnatomyDrawn scene(float height,
                   const AnatomyPoints& points,
                   const demo::Demo& demo,
                   game::NodeKey node,
                   const FigureEnv& env) {
    AnatomyDrawn out;
    const kit::Frame f = kit::begin_frame(height);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 min = f.inner_min;
    const ImVec2 max{f.inner_min.x + 0.52F * (f.inner_max.x - f.inner_min.x), f.inner_max.y - 32};
    const float c = std::max(std::min((max.x - min.x) / 6, (max.y - min.y) / 6), 1.0F);
    const game::BoardGeometry g =
        zoomed(demo.game, {(min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F}, c, 2.5F, 5.5F);
    const auto centre = [&](game::Point p) {
        const game::Vec2 v = game::geometry::point_center(g, p);
        return ImVec2{v.x, v.y};
    };

    CandidateMarks marks;
    marks.candidates = points.candidates;
    // Adds a halo only for a point that exists. The halos must be gathered before demo_board runs,
    // as it hands them to the marker painter.
    const auto ring = [&](std::optional<game::Point> p, float opacity) {
        if (!p)
            return;
        const ImVec2 at = centre(*p);
        marks.halos.push_back(
            {*p, painters::activity_colour(at.x, at.y, 0, points.animation, opacity)});
    };
    ring(points.best, 0.5F);
    ring(points.halo, 1.0F);
    const std::uint32_t own = env.settings != nullptr ? env.settings->analysis.low_visits : 10;
    // The figure's threshold is at least 10, whatever lower value the settings hold: 5 becomes 10,
    // and 25 stays 25.
    marks.low_visits = own >= 11 ? own : 10;
    out.low_visits = marks.low_visits;
    painter.PushClipRect(min, max, true);
    demo_board(painter, g, demo.game, node, marks, env);
    // The clip ends here because the key's badges and labels lie to the right of the zoomed board.
    painter.PopClipRect();

    const ImU32 fill = ui::to_draw(settings_sync::chrome_in_force().accent);
    const auto badge = [&](ImVec2 at, std::size_t number) {
        painter.AddCircleFilled(at, 8.5F, fill, 24);
        painter.AddCircle(at, 8.5F, IM_COL32_WHITE, 24, 1.5F);
        const std::string text = std::to_string(number);
        ImFont* font = ImGui::GetFont();
        const ImVec2 size = font->CalcTextSizeA(11, FLT_MAX, 0, text.c_str());
        painter.AddText(font, 11, {at.x - size.x * 0.5F, at.y - size.y * 0.5F}, IM_COL32_WHITE,
                        text.c_str());
    };

    struct Place {
        const std::optional<game::Point>* point;
        float dx;
        float dy;
    };

    // One entry per label kind, with the badge's offset from its point in cells, so badges keep
    // their place on the marker at any zoom. Kinds 0, 3 and 4 all sit around the best move, at
    // different sides. At a cell of 50, kind 0 lands 36 below the centre.
    const std::array<Place, 7> PLACES{{{&points.best, 0, 0.72F},
                                       {&points.other, 0, 0.72F},
                                       {&points.next, 0.74F, 0},
                                       {&points.best, 0.62F, -0.42F},
                                       {&points.best, 0.72F, 0.2F},
                                       {&points.low, 0.36F, -0.36F},
                                       {&points.halo, -0.62F, -0.5F}}};
    const auto labels = anatomy_labels();
    const float row = (max.y - min.y) / static_cast<float>(std::max<std::size_t>(labels.size(), 1));
    // Labels start at max.x + 40, so this wrap width ends them 2 short of the inner right edge.
    const float wrap = f.inner_max.x - (max.x + 16) - 26;
    ImFont* font = ImGui::GetFont();
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const Place& place = PLACES[labels[k].first];
        // A point that is missing loses only its badge on the board; the key still lists the
        // label, and the numbers after it don't shift.
        if (*place.point) {
            const ImVec2 at = centre(**place.point);
            const ImVec2 put{at.x + place.dx * c, at.y + place.dy * c};
            badge(put, k + 1);
            out.on_board.push_back({k + 1, put});
        }
        const ImVec2 key{max.x + 25, min.y + (static_cast<float>(k) + 0.5F) * row};
        badge(key, k + 1);
        out.in_key.push_back({k + 1, key});
        const std::string& label = labels[k].second;
        const ImVec2 size = font->CalcTextSizeA(12, FLT_MAX, wrap, label.c_str());
        painter.AddText(font, 12, {max.x + 40, key.y - size.y * 0.5F}, text, label.c_str(), nullptr,
                        wrap);
    }
    legend(painter, {f.inner_min.x, f.inner_max.y - 26}, f.inner_max, env, true);
    kit::end_frame();
    return out;
}

// Centres a row of names around centre_x, counting 18 beside each name for its dot and padding.
// Spare width is shared out as a gap held between 4 and 24. Names of 50, 60 and 70 total 234; in a
// width of 400 the gap would be 55 and is cut to 24, so the row spans 282 and starts 141 left of
// the centre. When space runs out the gap stays at 4 and the row overflows equally on both sides.
LegendRow legend_start(std::span<const float> name_widths, float centre_x, float width) {
    float total = 0;
    for (float w : name_widths)
        total += w + 18;
    const float count = static_cast<float>(name_widths.size());
    const float gap = std::clamp((width - total) / std::max(count, 1.0F), 4.0F, 24.0F);
    const float spread = (std::max(count, 1.0F) - 1) * gap + total;
    return {centre_x - spread / 2, gap};
}

std::vector<float> legend(
    ImDrawList& painter, ImVec2 min, ImVec2 max, const FigureEnv& env, bool with_best) {
    std::vector<std::pair<ImU32, std::string>> entries;
    if (with_best)
        entries.emplace_back(BEST_COLOUR, i18n::tr("help-board-legend-best"));
    const std::vector<ImU32>& colours = env.board_style.class_colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        std::optional<std::string> own;
        // The list of own names may be shorter than the list of colours, and a name may be empty;
        // in both cases the built-in class name is used.
        if (env.settings != nullptr && i < env.settings->analysis.class_names.size())
            own = env.settings->analysis.class_names[i];
        entries.emplace_back(colours[i], own && !own->empty() ? *own : i18n::review_class_name(i));
    }
    ImFont* font = ImGui::GetFont();
    std::vector<float> widths;
    widths.reserve(entries.size());
    for (const auto& e : entries)
        widths.push_back(font->CalcTextSizeA(LEGEND_SIZE, FLT_MAX, 0, e.second.c_str()).x);
    const LegendRow row = legend_start(widths, (min.x + max.x) * 0.5F, max.x - min.x);
    const float y = (min.y + max.y) * 0.5F;
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    std::vector<float> starts;
    float x = row.start_x;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        starts.push_back(x);
        painter.AddCircleFilled({x + 6, y}, 6, entries[i].first, 20);
        painter.AddCircle({x + 6, y}, 6, IM_COL32(0, 0, 0, 160), 20, 1);
        painter.AddText(font, LEGEND_SIZE, {x + 16, y - LEGEND_SIZE * 0.5F}, text,
                        entries[i].second.c_str());
        // The step has to use the same 18 as legend_start, or the row would drift off centre. It
        // covers the dot of 12, a space of 4 before the name and 2 after it.
        x += widths[i] + 18 + row.gap;
    }
    return starts;
}

std::string number_text(double value, std::uint8_t decimals) {
    return i18n::numbers::format_number(i18n::current_langid(), value, decimals);
}

std::optional<game::BoardGeometry> figure_board(ImVec2 min,
                                                ImVec2 max,
                                                const game::Game& game,
                                                const moriv::review::Analyses& analyses,
                                                game::NodeKey node,
                                                const FigureEnv& env,
                                                bool coordinates,
                                                bool marks,
                                                std::vector<painters::FigureMove> line,
                                                bool ownership) {
    painters::BoardWidget request(game, analyses, node);
    request.ownership = ownership;
    request.coordinates = coordinates;
    request.candidates = marks;
    request.variation_letters = marks;
    request.next_move = marks;
    // The count must be read before the next line, because moving from the vector gives its
    // contents away.
    request.move_count = line.size();
    request.moves = std::move(line);
    painters::FigureStyle style;
    style.board = env.board_style;
    style.classes = env.mistake_classes;
    style.analysis = settings_sync::analysis_display(*env.settings);
    return painters::paint_board_widget(*ImGui::GetWindowDrawList(), min, max, request, style);
}

}  // namespace moriv::app::help::examples::board
