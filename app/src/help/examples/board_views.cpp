#include "help/examples/board_views.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <utility>

#include <imgui.h>

#include "moriv/base/assert.h"

#include "board/figure.h"
#include "board/paint.h"
#include "help/examples/kit.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "settings/settings.h"

namespace moriv::app::help::examples::board {

namespace painters = app::board;
using input::actions::Action;

namespace {

constexpr float LEGEND_SIZE = 12;
constexpr float CONTROLS_WIDTH = 250;

// The board's analysis choices as the user set them.
painters::AnalysisDisplay display_of(const settings::Settings& s) {
    painters::AnalysisDisplay d;
    d.low_visits = s.analysis.low_visits;
    d.candidate_min_opacity_percent = s.analysis.candidate_min_opacity_percent;
    d.candidate_text = s.analysis.candidate_text;
    d.ownership_threshold = s.analysis.ownership_threshold;
    d.ownership_max_alpha = s.analysis.ownership_max_alpha;
    d.candidate_count = s.display.candidate_count;
    d.candidate_threshold = s.display.candidate_threshold;
    d.candidate_min_visits = s.display.candidate_min_visits;
    return d;
}

// The content of a figure frame: a child area over its inner rectangle, laid out top down.
// The cursor of the page goes on under the frame afterwards.
class Content {
public:
    explicit Content(const kit::Frame& f) : after_(ImGui::GetCursorScreenPos()) {
        ImGui::SetCursorScreenPos(f.inner_min);
        ImGui::BeginChild("content",
                          {std::max(f.inner_max.x - f.inner_min.x, 1.0F),
                           std::max(f.inner_max.y - f.inner_min.y, 1.0F)},
                          false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse);
    }

    ~Content() {
        ImGui::EndChild();
        ImGui::SetCursorScreenPos(after_);
    }

    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

private:
    ImVec2 after_;
};

// The label of a command as its menu shows it.
std::string menu_name(Action a) {
    return input::actions::texts(a).first;
}

// The main-line node shown for a slider value, clamped to the last move.
game::NodeKey shown_node(const demo::Demo& d, std::size_t index, std::size_t last) {
    return d.node_at(std::min(index, last));
}

bool move_slider(std::size_t& index, std::size_t last) {
    int value = static_cast<int>(std::min(index, last));
    const std::string label = i18n::tr("help-board-fig-move");
    const bool changed = ImGui::SliderInt(label.c_str(), &value, 0, static_cast<int>(last));
    if (changed)
        index = static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(last)));
    return changed;
}

// Every stone of the main line up to the node that still stands, with its move number.
std::vector<std::pair<game::Point, std::uint32_t>> standing_numbers(const game::Game& g,
                                                                    game::NodeKey node,
                                                                    const game::Board& board) {
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::pair<game::Color, std::uint32_t>> last;
    std::vector<game::NodeKey> line;
    for (std::optional<game::NodeKey> at = node; at; at = g.parent(*at))
        line.push_back(*at);
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        const auto mv = g.node_move(*it);
        if (mv && mv->point())
            last[{mv->point()->x, mv->point()->y}] = {mv->color, g.entry(*it).move_number()};
    }
    std::vector<std::pair<game::Point, std::uint32_t>> out;
    for (const auto& [xy, played] : last) {
        const game::Point p{xy.first, xy.second};
        if (board.at(p) == game::stone_value(played.first))
            out.emplace_back(p, played.second);
    }
    return out;
}

}  // namespace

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

LayerFigureDrawn figure_view(float height, const LayerFigure& view) {
    MORIV_ASSERT(view.state != nullptr && view.demo != nullptr && view.env != nullptr);
    LayerFigureState& state = *view.state;
    const FigureEnv& env = *view.env;
    LayerFigureDrawn out;
    const kit::Frame f = kit::begin_frame(height);
    {
        const Content content(f);
        const std::size_t n = std::min(view.switches.size(), state.toggles.size());
        for (std::size_t i = 0; i < n; ++i) {
            ImGui::PushID(static_cast<int>(i));
            bool on = state.toggles[i];
            if (ImGui::Checkbox(menu_name(view.switches[i].action).c_str(), &on))
                state.toggles[i] = on;
            ImGui::PopID();
            ImGui::SameLine(0, i + 1 < n ? -1.0F : 12.0F);
        }
        ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x - 60, 60.0F));
        move_slider(state.move_index, view.last);
        const float row_bottom = ImGui::GetItemRectMax().y;

        out.layers = layers_of(view.switches, state.toggles);
        out.node = shown_node(*view.demo, state.move_index, view.last);
        out.legend = view.legend;
        out.board_min = {f.inner_min.x, row_bottom + 6};
        out.board_max = {f.inner_max.x, view.legend ? f.inner_max.y - 30 : f.inner_max.y};

        painters::BoardWidget w(view.demo->game, view.demo->analyses, out.node);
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
            style.analysis = display_of(*env.settings);
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painters::paint_board_widget(painter, out.board_min, out.board_max, w, style);
        if (view.legend)
            legend(painter, {f.inner_min.x, f.inner_max.y - 24}, f.inner_max, env, false);
    }
    kit::end_frame();
    return out;
}

LayerFigureDrawn figure_state(std::uint32_t area_id,
                              const FigureEnv& env,
                              DemoStore& store,
                              std::string_view key_text,
                              std::span<const LayerSwitch> switches,
                              std::size_t start_move,
                              bool legend) {
    auto found = store.get_or_build<LayerFigureState>(figure_key(area_id, key_text));
    LayerFigureState& state = found.state;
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
    view.last = found.demo.main_line.size() - 1;
    view.legend = legend;
    view.demo = &found.demo;
    view.env = &env;
    return figure_view(legend ? 410 : 380, view);
}

void coordinate_styles(bool coordinates_on, std::uint8_t& style) {
    ImGui::PushID("styles");
    ImGui::BeginDisabled(!coordinates_on);
    ImGui::Indent();
    static constexpr const char* CHOICES[] = {"settings-display-coordinates-gtp",
                                              "settings-display-coordinates-from-top",
                                              "settings-display-coordinates-kanji"};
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
        out.geometry =
            game::geometry::fit(area, demo.game.width(), demo.game.height(), state.coordinates);
        if (out.geometry) {
            const game::NodeKey node = shown_node(demo, state.move_index, last);
            const std::shared_ptr<const game::Board> position = demo.game.position(node);
            painters::BoardPaint req;
            req.geometry = *out.geometry;
            req.board = position.get();
            req.style = env.board_style;
            req.coordinates = false;
            if (const auto mv = demo.game.node_move(node))
                req.last_move = mv->point();
            req.last_move_number = demo.game.entry(node).move_number();
            std::vector<std::pair<game::Point, std::uint32_t>> numbers;
            if (state.numbers) {
                numbers = standing_numbers(demo.game, node, *position);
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

void coordinate_labels(ImDrawList& painter,
                       const game::BoardGeometry& g,
                       const app::board::BoardStyle& style,
                       i18n::coordinates::CoordinateStyle coordinates) {
    const float size = std::max(0.32F * g.cell, 8.0F);
    const float h = g.cell / 2;
    if (g.columns == 0 || g.rows == 0)
        return;
    const game::Vec2 first = game::geometry::point_center(g, {0, 0});
    const game::Vec2 last_point = game::geometry::point_center(
        g, {static_cast<std::uint8_t>(g.columns - 1), static_cast<std::uint8_t>(g.rows - 1)});
    const float above = (first.y - h + g.rect.min_y) / 2;
    const float below = (last_point.y + h + g.rect.max_y) / 2;
    const float left = (first.x - h + g.rect.min_x) / 2;
    const float right = (last_point.x + h + g.rect.max_x) / 2;
    ImFont* font = ImGui::GetFont();
    const auto centred = [&](float x, float y, const std::string& text) {
        const ImVec2 t = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
        painter.AddText(font, size, {x - t.x * 0.5F, y - t.y * 0.5F}, style.coordinates,
                        text.c_str());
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
        if (env.settings != nullptr && i < env.settings->analysis.class_names.size())
            own = env.settings->analysis.class_names[i];
        entries.emplace_back(colours[i], own && !own->empty() ? *own : i18n::review_class_name(i));
    }
    ImFont* font = ImGui::GetFont();
    std::vector<float> widths;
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
        x += widths[i] + 18 + row.gap;
    }
    return starts;
}

std::string number_text(double value, std::uint8_t decimals) {
    return i18n::numbers::format_number(i18n::current_langid(), value, decimals);
}

}  // namespace moriv::app::help::examples::board
