#include "help/examples/board.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "moriv/review/analysis.h"
#include "moriv/review/findings.h"

#include "board/figure.h"
#include "board/paint.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/kit.h"
#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::help::examples::board {

namespace painters = app::board;
namespace preview = app::windows::theme_preview;
using input::actions::Action;

namespace {

// The marker-text figure's own copy of the reader's slots, taken on first use.
struct MarkerTextState {
    std::optional<app::settings::CandidateText> slots;
};

// The buttons figure's board view; the sample game is put in every frame.
struct ButtonsState {
    LayerButtons scene;
};

std::uint32_t area_id(BoardFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Board), static_cast<std::uint8_t>(figure)});
}

// The screen point of a board point.
ImVec2 screen(const game::BoardGeometry& g, std::uint8_t column, std::uint8_t row) {
    const game::Vec2 p = game::geometry::point_center(g, {column, row});
    return {p.x, p.y};
}

// The smoothstep of a phase clamped to [0, 1].
float smooth(float u) {
    u = std::clamp(u, 0.0F, 1.0F);
    return u * u * (3 - 2 * u);
}

// A motion from one point to another over [a, b] of the step.
ImVec2 glide(ImVec2 from, ImVec2 to, float t, float a, float b) {
    const float s = smooth((t - a) / (b - a));
    return {from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s};
}

// The readout of the move shown, in the figure's top-left corner.
void move_readout(ImDrawList& painter, ImVec2 corner, std::size_t move) {
    const std::string text =
        i18n::tr("help-board-fig-move-number", {{"move", static_cast<double>(move)}});
    if (text.empty())
        return;
    ImFont* font = ImGui::GetFont();
    constexpr float SIZE = 12;
    const ImVec2 size = font->CalcTextSizeA(SIZE, FLT_MAX, 0, text.c_str());
    const ImVec2 min{corner.x + 4, corner.y + 4};
    painter.AddRectFilled(min, {min.x + size.x + 12, min.y + size.y + 6}, IM_COL32(0, 0, 0, 170),
                          4);
    painter.AddText(font, SIZE, {min.x + 6, min.y + 3}, IM_COL32_WHITE, text.c_str());
}

void wheel_steps_figure(const FigureEnv& env, DemoStore& store) {
    const FigureKey key = figure_key(area_id(BoardFigure::WheelSteps), "wheel-steps");
    const demo::Demo& demo = store.demo_only();
    const std::vector<std::string> steps = wheel_steps();
    kit::animated_figure(
        store, key, WHEEL_STEPS_HEIGHT, steps.size(), steps,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const std::size_t move = wheel_steps_move(at);
            const auto geometry =
                figure_board({f.min.x + 60, f.min.y}, {f.max.x - 60, f.max.y}, demo.game,
                             demo.analyses, demo.node_at(move), env, true, false);
            if (geometry) {
                const ImVec2 rest = screen(*geometry, 7, 7);
                const ImVec2 stone = screen(*geometry, 6, 3);
                const ImVec2 glyph{f.max.x - 34, f.min.y + 64};
                const float t = at.fraction;
                if (at.step < 2) {
                    anim::draw_pointer(painter, rest.x, rest.y, false);
                    const bool turning = t > 0.1F && t < 0.7F;
                    anim::draw_mouse(
                        painter, glyph.x, glyph.y,
                        static_cast<std::uint8_t>(turning ? anim::MouseKind::WheelTurning
                                                          : anim::MouseKind::Idle),
                        anim::wheel_phase(
                            at.step == 0 ? anim::WheelTurn::Towards : anim::WheelTurn::Away, t));
                } else {
                    const ImVec2 p = glide(rest, stone, t, 0.05F, 0.35F);
                    anim::draw_pointer(painter, p.x, p.y, t > 0.42F && t < 0.52F);
                    anim::draw_key_cap(painter, glyph.x, glyph.y, "Shift", t > 0.3F && t < 0.6F);
                }
            }
            move_readout(painter, f.min, move);
        });
}

void line_preview_figure(const FigureEnv& env, DemoStore& store) {
    const FigureKey key = figure_key(area_id(BoardFigure::LinePreview), "line-preview");
    const demo::Demo& demo = store.demo_only();
    const game::NodeKey node = demo.node_at(14);
    std::vector<game::Vertex> line;
    if (const auto* a = moriv::review::analysis_of(demo.analyses, node))
        if (const auto* best = moriv::review::best_candidate(*a))
            line = best->pv;
    const std::vector<std::string> steps = line_steps();
    kit::animated_figure(
        store, key, LINE_PREVIEW_HEIGHT, steps.size(), steps,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const float width = f.max.x - f.min.x;
            const float c = std::min(width / 8, LINE_PREVIEW_HEIGHT / 6);
            const ImVec2 centre{(f.min.x + f.max.x) * 0.5F, (f.min.y + f.max.y) * 0.5F};
            const ImVec2 min{centre.x - 4 * c, centre.y - 6 * c};
            const game::NodeKey shown =
                at.step == 2 && !demo.variation.empty() ? demo.variation.back() : node;
            const bool preview = (at.step == 0 && t > 0.65F) || (at.step == 1 && t < 0.4F);
            std::vector<painters::FigureMove> moves;
            if (preview)
                for (const game::Vertex& v : line) {
                    const auto p = v.point();
                    moves.push_back(p ? painters::FigureMove{1, p->x, p->y}
                                      : painters::FigureMove{});
                }
            const auto geometry =
                figure_board(min, {min.x + 9 * c, min.y + 9 * c}, demo.game, demo.analyses, shown,
                             env, false, true, std::move(moves));
            if (!geometry || line.empty() || !line.front().point() || at.step == 2)
                return;
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const ImVec2 target =
                screen(*geometry, line.front().point()->x, line.front().point()->y);
            const ImVec2 start = screen(*geometry, 6, 7);
            const ImVec2 glyph{f.max.x - 34, f.min.y + 64};
            if (at.step == 0) {
                const ImVec2 p = glide({start.x + 10, start.y + 12}, target, t, 0.1F, 0.6F);
                anim::draw_pointer(painter, p.x, p.y, false);
                anim::draw_mouse(painter, glyph.x, glyph.y,
                                 static_cast<std::uint8_t>(anim::MouseKind::Idle), 0);
            } else {
                const bool clicking = t > 0.3F && t < 0.45F;
                anim::draw_pointer(painter, target.x, target.y, clicking);
                anim::draw_mouse(painter, glyph.x, glyph.y,
                                 static_cast<std::uint8_t>(clicking ? anim::MouseKind::WheelPressed
                                                                    : anim::MouseKind::Idle),
                                 0);
            }
        });
}

// The variation-letters figure's own game, parsed on first use.
struct LettersState {
    std::optional<game::Game> game;
};

void letters_figure(const FigureEnv& env, DemoStore& store) {
    auto found =
        store.get_or_build<LettersState>(figure_key(area_id(BoardFigure::Letters), "letters"));
    if (!found.state.game)
        found.state.game = kit::figure_game(LETTERS_GAME);
    const game::Game& game = *found.state.game;
    const demo::Demo& demo = found.demo;
    const std::vector<game::NodeKey> main = game.main_line();
    const game::NodeKey fourth = main.at(std::min<std::size_t>(4, main.size() - 1));
    const auto children = game.entry(fourth).children();
    const game::NodeKey branch = children.size() >= 3 ? children[2] : fourth;
    const moriv::review::Analyses none;
    const std::vector<std::string> steps = letters_steps();
    const FigureKey key = figure_key(area_id(BoardFigure::Letters), "letters-story");
    kit::animated_figure(
        store, key, LETTERS_HEIGHT, steps.size(), steps,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const float width = f.max.x - f.min.x;
            const ImVec2 centre{(f.min.x + f.max.x) * 0.5F, (f.min.y + f.max.y) * 0.5F};
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            if (at.step < 3) {
                const float c = std::min(width / 7, LETTERS_HEIGHT / 7);
                const ImVec2 min{centre.x - 4.5F * c, centre.y - 4.5F * c};
                const bool followed = at.step == 2 || (at.step == 1 && t > 0.62F);
                const auto geometry = figure_board(min, {min.x + 9 * c, min.y + 9 * c}, game, none,
                                                   followed ? branch : fourth, env, false, true);
                if (geometry && at.step == 1) {
                    const ImVec2 from = screen(*geometry, 6, 7);
                    const ImVec2 p =
                        glide({from.x + 8, from.y + 8}, screen(*geometry, 4, 2), t, 0.1F, 0.5F);
                    anim::draw_pointer(painter, p.x, p.y, t > 0.52F && t < 0.62F);
                }
                return;
            }
            const float c = std::min(width / 7, LETTERS_HEIGHT / 6);
            const ImVec2 min{centre.x - 3.5F * c, centre.y - 6 * c};
            const auto geometry = figure_board(min, {min.x + 9 * c, min.y + 9 * c}, demo.game,
                                               demo.analyses, demo.node_at(14), env, false, true);
            if (!geometry || demo.variation.empty())
                return;
            const auto first = demo.game.node_move(demo.variation.front());
            if (!first || !first->point())
                return;
            const ImVec2 at_point = screen(*geometry, first->point()->x, first->point()->y);
            constexpr float PI = 3.14159265F;
            const float pulse = 0.5F + 0.5F * std::sin(2 * PI * 1.5F * t);
            painter.AddCircle(at_point, geometry->cell * 0.48F * (1.2F + 0.1F * pulse),
                              ui::to_draw(settings_sync::chrome_in_force().accent), 32, 2);
        });
}

// A style colour faded by the menu's fade.
ImU32 faded(ImVec4 c, float fade) {
    c.w *= std::clamp(fade, 0.0F, 1.0F);
    return ImGui::ColorConvertFloat4ToU32(c);
}

// Where a menu opened at the anchor lies within the figure.
ImVec2 menu_at(ImVec2 anchor, const kit::Frame& f, float height) {
    return {std::min(anchor.x + 4, f.max.x - 238),
            std::max(std::min(anchor.y + 4, f.max.y - height - 2), f.min.y + 2)};
}

ImVec2 row_point(const std::pair<ImVec2, ImVec2>& row) {
    return {row.first.x + 60, (row.first.y + row.second.y) * 0.5F};
}

void menu_figure(const FigureEnv& env, DemoStore& store) {
    const FigureKey key = figure_key(area_id(BoardFigure::Menu), "menu");
    const demo::Demo& demo = store.demo_only();
    const std::vector<std::string> steps = menu_steps();
    kit::animated_figure(
        store, key, MENU_HEIGHT, steps.size(), steps,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const game::NodeKey node = demo.node_at(at.step == 2 && t > 0.82F ? 5 : 14);
            std::optional<game::Point> choice;
            for (const auto& c : moriv::review::node_candidates(
                     demo.analyses, node, demo.game.to_play(node), env.mistake_classes))
                if (c.order == 0) {
                    choice = c.mv.point();
                    break;
                }
            const bool ownership = (at.step == 1 && t > 0.6F) || at.step == 2;
            const auto geometry = figure_board(f.min, {f.min.x + MENU_HEIGHT, f.max.y}, demo.game,
                                               demo.analyses, node, env, true, true, {}, ownership);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            if (!geometry || !choice)
                return;
            const ImVec2 rest = screen(*geometry, 7, 7);
            const ImVec2 c = screen(*geometry, choice->x, choice->y);
            const ImVec2 stone = screen(*geometry, 5, 2);
            const std::uint8_t size = demo.game.height();
            const std::vector<MenuRow> rows = board_menu_rows(
                at.step, i18n::coordinates::vertex_name_opt(choice, size),
                i18n::coordinates::vertex_name_opt(game::Point{5, 2}, size), ownership);
            const float height = menu_height(rows);
            const ImVec2 glyph{f.max.x - 34, f.min.y + 64};
            const auto mouse = [&](bool right) {
                anim::draw_mouse(painter, glyph.x, glyph.y,
                                 static_cast<std::uint8_t>(right ? anim::MouseKind::RightPressed
                                                                 : anim::MouseKind::Idle),
                                 0);
            };
            const ImGuiStyle& style = ImGui::GetStyle();
            if (at.step == 0) {
                const ImVec2 m = menu_at(c, f, height);
                if (t > 0.5F)
                    paint_menu(painter, style, m.x, m.y, rows, t > 0.7F, 0,
                               smooth((t - 0.5F) / 0.08F));
                const ImVec2 p = glide(rest, c, t, 0.05F, 0.40F);
                anim::draw_pointer(painter, p.x, p.y, t > 0.42F && t < 0.52F);
                mouse(t > 0.40F && t < 0.55F);
            } else if (at.step == 1) {
                const ImVec2 m = menu_at(c, f, height);
                // The Ownership check: the second of the layer rows.
                std::size_t index = 0;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].kind == MenuRowKind::Check) {
                        index = i + 1;
                        break;
                    }
                const auto rects = menu_row_rects(rows, m.x, m.y);
                if (t < 0.6F)
                    paint_menu(painter, style, m.x, m.y, rows, t > 0.4F, index, 1);
                const ImVec2 p = glide(c, row_point(rects[index]), t, 0.05F, 0.45F);
                anim::draw_pointer(painter, p.x, p.y, t > 0.5F && t < 0.6F);
            } else {
                const ImVec2 m = menu_at(stone, f, height);
                const auto rects = menu_row_rects(rows, m.x, m.y);
                if (t > 0.4F && t < 0.8F)
                    paint_menu(painter, style, m.x, m.y, rows, t > 0.65F, 1,
                               smooth((t - 0.4F) / 0.06F));
                const ImVec2 p = t < 0.4F ? glide(rest, stone, t, 0.02F, 0.30F)
                                          : glide(stone, row_point(rects[1]), t, 0.45F, 0.70F);
                anim::draw_pointer(painter, p.x, p.y,
                                   (t > 0.32F && t < 0.4F) || (t > 0.72F && t < 0.8F));
                mouse(t > 0.3F && t < 0.42F);
            }
        });
}

void marker_text_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<MarkerTextState>(
        figure_key(area_id(BoardFigure::MarkerText), "marker-text"));
    MarkerTextState& state = found.state;
    if (!state.slots)
        state.slots = env.settings->analysis.candidate_text;
    const demo::Demo& demo = found.demo;
    MarkerTextFigure view;
    view.slots = &*state.slots;
    view.demo = &demo;
    view.node = demo.node_at(14);
    view.candidates = moriv::review::node_candidates(
        demo.analyses, view.node, demo.game.to_play(view.node), env.mistake_classes);
    view.env = &env;
    reset_controls(300, view);
}

}  // namespace

std::vector<moriv::review::ClassifiedCandidate> low_visit_markers(
    std::span<const kit::ValuedText> pairs,
    const game::Board& board,
    const std::vector<moriv::review::ClassifiedCandidate>& candidates) {
    std::vector<moriv::review::ClassifiedCandidate> out;
    if (candidates.empty())
        return out;
    std::vector<kit::FreePoint> taken;
    for (const auto& c : candidates)
        if (const auto p = c.mv.point())
            taken.push_back({*p, 0});
    const moriv::review::ClassifiedCandidate& last = candidates.back();
    while (const auto free = kit::next_free_point(pairs, board, taken)) {
        taken.push_back(*free);
        moriv::review::ClassifiedCandidate added = last;
        added.mv = game::Vertex::at(free->point);
        added.visits = free->value;
        added.order = last.order + static_cast<std::uint32_t>(out.size() + 1);
        out.push_back(std::move(added));
    }
    return out;
}

std::vector<moriv::review::ClassifiedCandidate> other_candidates(
    const std::vector<moriv::review::ClassifiedCandidate>& candidates,
    std::optional<game::Vertex> first,
    std::optional<game::Vertex> second) {
    std::vector<moriv::review::ClassifiedCandidate> out;
    for (const auto& c : candidates)
        if (c.visits >= 10 && c.mv != first && c.mv != second)
            out.push_back(c);
    return out;
}

AnatomyPoints anatomy_points(const demo::Demo& demo, game::NodeKey node, const FigureEnv& env) {
    AnatomyPoints out;
    out.candidates = moriv::review::node_candidates(demo.analyses, node, demo.game.to_play(node),
                                                    env.mistake_classes);
    static constexpr kit::ValuedText LOW[] = {{"fh", 6}, {"bh", 8}};
    const std::shared_ptr<const game::Board> position = demo.game.position(node);
    for (auto& added : low_visit_markers(LOW, *position, out.candidates))
        out.candidates.push_back(std::move(added));
    const auto& list = out.candidates;
    const auto point_of = [](const std::optional<game::Vertex>& v) -> std::optional<game::Point> {
        return v ? v->point() : std::nullopt;
    };
    std::optional<game::Vertex> best;
    for (const auto& c : list)
        if (c.order == 0) {
            best = c.mv;
            break;
        }
    std::optional<game::Vertex> next;
    const auto children = demo.game.entry(node).children();
    if (!children.empty())
        if (const auto mv = demo.game.node_move(children.front()))
            next = mv->point() ? game::Vertex::at(*mv->point()) : game::Vertex::pass();
    const auto others = other_candidates(list, best, next);
    if (!others.empty()) {
        const auto fewest =
            std::min_element(others.begin(), others.end(),
                             [](const auto& a, const auto& b) { return a.visits < b.visits; });
        // The last of the most visited: the maximum found from the back.
        const auto most =
            std::max_element(others.rbegin(), others.rend(),
                             [](const auto& a, const auto& b) { return a.visits < b.visits; });
        out.other = fewest->mv.point();
        out.halo = most->mv.point();
    }
    for (const auto& c : list)
        if (c.visits < 10) {
            out.low = c.mv.point();
            break;
        }
    out.best = point_of(best);
    out.next = point_of(next);
    out.animation = env.settings->display.animation_style;
    return out;
}

float menu_height(const std::vector<MenuRow>& rows) {
    float h = 8;
    for (const MenuRow& r : rows)
        h += r.kind == MenuRowKind::Separator ? 6.0F : 17.0F;
    return h;
}

std::vector<std::pair<ImVec2, ImVec2>> menu_row_rects(const std::vector<MenuRow>& rows,
                                                      float x,
                                                      float y) {
    std::vector<std::pair<ImVec2, ImVec2>> out;
    out.reserve(rows.size());
    float top = y + 4;
    for (const MenuRow& r : rows) {
        const float h = r.kind == MenuRowKind::Separator ? 6.0F : 17.0F;
        out.push_back({{x + 4, top}, {x + 232, top + h}});
        top += h;
    }
    return out;
}

void paint_menu(ImDrawList& painter,
                const ImGuiStyle& style,
                float x,
                float y,
                const std::vector<MenuRow>& rows,
                bool highlight,
                std::size_t highlighted,
                float fade) {
    const float h = menu_height(rows);
    const float alpha = std::clamp(fade, 0.0F, 1.0F);
    painter.AddRectFilled({x + 2, y + 4}, {x + MENU_WIDTH + 2, y + 4 + h},
                          IM_COL32(0, 0, 0, static_cast<int>(std::min(255.0F, 70 * alpha))), 6);
    painter.AddRectFilled({x, y}, {x + MENU_WIDTH, y + h},
                          faded(style.Colors[ImGuiCol_WindowBg], fade), 6);
    painter.AddRect({x, y}, {x + MENU_WIDTH, y + h}, faded(style.Colors[ImGuiCol_Border], fade), 6,
                    0, 1);
    const ImU32 text = faded(style.Colors[ImGuiCol_Text], fade);
    const ImU32 weak = faded(style.Colors[ImGuiCol_TextDisabled], fade);
    ImVec4 track_colour = style.Colors[ImGuiCol_TextDisabled];
    track_colour = {track_colour.x * 0.6F, track_colour.y * 0.6F, track_colour.z * 0.6F,
                    track_colour.w};
    ImVec4 rule = style.Colors[ImGuiCol_TextDisabled];
    rule.w *= 0.5F;
    ImFont* font = ImGui::GetFont();
    constexpr float SIZE = 12;
    const auto label = [&](float left, float cy, ImU32 colour, const std::string& s) {
        const ImVec2 size = font->CalcTextSizeA(SIZE, FLT_MAX, 0, s.c_str());
        painter.AddText(font, SIZE, {left, cy - size.y * 0.5F}, colour, s.c_str());
        return size.x;
    };
    const auto rects = menu_row_rects(rows, x, y);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& r = rows[i];
        const auto [min, max] = rects[i];
        const float cy = (min.y + max.y) * 0.5F;
        const float x0 = min.x;
        if (highlight && i == highlighted)
            painter.AddRectFilled(min, max, faded(style.Colors[ImGuiCol_Header], fade), 3);
        switch (r.kind) {
            case MenuRowKind::Item:
                label(x0 + 6, cy, r.on ? text : weak, r.label);
                break;
            case MenuRowKind::Check: {
                const ImVec2 bmin{x0 + 11 - 5.5F, cy - 5.5F};
                const ImVec2 bmax{x0 + 11 + 5.5F, cy + 5.5F};
                painter.AddRectFilled(bmin, bmax, faded(style.Colors[ImGuiCol_FrameBg], fade), 2);
                painter.AddRect(bmin, bmax, weak, 2, 0, 1);
                if (r.on) {
                    const ImVec2 mark[] = {
                        {bmin.x + 2, cy}, {x0 + 11 - 1, bmax.y - 2.5F}, {bmax.x - 2, bmin.y + 2}};
                    painter.AddPolyline(mark, 3, text, 0, 1.6F);
                }
                label(x0 + 22, cy, text, r.label);
                break;
            }
            case MenuRowKind::Submenu: {
                label(x0 + 6, cy, text, r.label);
                const char* arrow = "\u23F5";
                const ImVec2 size = font->CalcTextSizeA(SIZE, FLT_MAX, 0, arrow);
                painter.AddText(font, SIZE, {max.x - 6 - size.x, cy - size.y * 0.5F}, text, arrow);
                break;
            }
            case MenuRowKind::Slider: {
                painter.AddRectFilled({x0 + 6, cy - 2}, {x0 + 96, cy + 2},
                                      faded(track_colour, fade), 2);
                painter.AddCircleFilled({x0 + 6 + 90 * std::clamp(r.fraction, 0.0F, 1.0F), cy}, 5,
                                        text, 16);
                const float w = label(x0 + 104, cy, text, r.value);
                label(x0 + 104 + w + 4, cy, text, r.label);
                break;
            }
            case MenuRowKind::Separator:
                painter.AddLine({x0 + 2, cy}, {max.x - 2, cy}, faded(rule, fade), 1);
                break;
        }
    }
}

std::vector<MenuRow> board_menu_rows(std::size_t step,
                                     const std::string& choice_name,
                                     const std::string& stone_name,
                                     bool ownership) {
    using K = MenuRowKind;
    std::vector<MenuRow> rows;
    const auto item = [&](std::string text, bool enabled) {
        rows.push_back({K::Item, std::move(text), {}, enabled, 0});
    };
    const auto check = [&](std::string text, bool ticked) {
        rows.push_back({K::Check, std::move(text), {}, ticked, 0});
    };
    const auto sub = [&](const char* id) {
        rows.push_back({K::Submenu, i18n::tr(id), {}, true, 0});
    };
    const auto slider = [&](const char* id, std::string value, float fraction) {
        rows.push_back({K::Slider, i18n::tr(id), std::move(value), true, fraction});
    };
    const auto separator = [&] {
        rows.push_back({K::Separator, {}, {}, true, 0});
    };
    if (step < 2) {
        item(i18n::tr("board-menu-add-variation-of",
                      {{"is_pass", std::string("no")}, {"vertex", choice_name}}),
             true);
    } else {
        item(i18n::tr("board-menu-add-variation"), false);
        item(
            i18n::tr("board-menu-go-to-move", {{"move", std::string("5")}, {"vertex", stone_name}}),
            true);
    }
    separator();
    sub("board-menu-candidate-text");
    const app::settings::DisplaySection defaults;
    slider("board-menu-candidate-count", i18n::tr("board-menu-candidate-count-all"), 1);
    if (defaults.candidate_threshold)
        slider("board-menu-candidate-threshold", number_text(*defaults.candidate_threshold, 1),
               *defaults.candidate_threshold / 10.1F);
    else
        slider("board-menu-candidate-threshold", i18n::tr("board-menu-candidate-count-all"), 1);
    slider("board-menu-candidate-min-visits",
           i18n::tr("units-percent", {{"value", number_text(defaults.candidate_min_visits, 0)}}),
           static_cast<float>(defaults.candidate_min_visits) / 20);
    slider("board-menu-numbers", "0", 0);
    separator();
    const std::pair<Action, bool> layers[] = {
        {Action::ToggleCandidates, true},      {Action::ToggleOwnership, ownership},
        {Action::TogglePolicy, false},         {Action::ToggleEvalDots, false},
        {Action::ToggleDeathMarks, false},     {Action::ToggleCoordinates, true},
        {Action::ToggleVariationLetters, true}};
    for (const auto& [action, ticked] : layers)
        check(input::actions::texts(action).first, ticked);
    check(i18n::tr("board-menu-preview-playout"), false);
    check(i18n::tr("board-menu-next-move"), true);
    check(i18n::tr("board-menu-board-buttons"), true);
    separator();
    sub("board-menu-panel");
    sub("board-menu-theme");
    sub("board-menu-area");
    separator();
    item(i18n::tr("areas-menu-help"), true);
    return rows;
}

std::vector<std::string> menu_steps() {
    return {i18n::tr("help-board-menu-candidate"), i18n::tr("help-board-menu-layer"),
            i18n::tr("help-board-menu-stone")};
}

std::vector<std::string> line_steps() {
    return {i18n::tr("help-board-line-rest"), i18n::tr("help-board-line-middle"),
            i18n::tr("help-board-line-added")};
}

std::vector<std::string> letters_steps() {
    return {i18n::tr("help-board-letters-shown"), i18n::tr("help-board-letters-click"),
            i18n::tr("help-board-letters-followed"), i18n::tr("help-board-letters-marker-caption")};
}

std::size_t wheel_steps_move(const anim::StepAt& at) {
    const float t = at.fraction;
    const auto n = [](bool b) {
        return static_cast<std::size_t>(b ? 1 : 0);
    };
    switch (at.step) {
        case 0:
            return 10 + n(t >= 0.15F) + n(t >= 0.40F) + n(t >= 0.65F);
        case 1:
            return 10 + n(t < 0.15F) + n(t < 0.40F) + n(t < 0.65F);
        default:
            return t < 0.5F ? 10 : 3;
    }
}

std::vector<std::string> wheel_steps() {
    return {i18n::tr("help-board-steps-wheel"), i18n::tr("help-board-steps-back"),
            i18n::tr("help-board-steps-shift", {{"key", std::string("Shift")}})};
}

std::vector<std::string> button_labels(const std::vector<Action>& actions) {
    std::vector<std::string> out;
    out.reserve(actions.size());
    for (const Action a : actions)
        out.push_back(input::actions::texts(a).first);
    return out;
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT) {
        figure_to_come(index, env, store);
        return;
    }
    const auto figure = static_cast<BoardFigure>(index);
    switch (figure) {
        case BoardFigure::Reading: {
            auto found =
                store.get_or_build<MoveFigureState>(figure_key(area_id(figure), "reading"));
            move_scene(320, found.state, found.demo.main_line.size() - 1, found.demo, env);
            return;
        }
        case BoardFigure::WheelSteps:
            wheel_steps_figure(env, store);
            return;
        case BoardFigure::MarkerText:
            marker_text_figure(env, store);
            return;
        case BoardFigure::Ownership:
            figure_state(area_id(figure), env, store, "ownership", OWNERSHIP_SWITCHES, 24, false);
            return;
        case BoardFigure::Policy:
            figure_state(area_id(figure), env, store, "policy", POLICY_SWITCHES, 14, false);
            return;
        case BoardFigure::EvalDots:
            figure_state(area_id(figure), env, store, "eval-dots", EVAL_DOT_SWITCHES, 24, true);
            return;
        case BoardFigure::Buttons: {
            auto found = store.get_or_build<ButtonsState>(figure_key(area_id(figure), "strip"));
            found.state.scene.demo = &found.demo;
            found.state.scene.keymap = env.keymap;
            layer_buttons_scene(300, found.state.scene, env);
            return;
        }
        case BoardFigure::BoardThemes:
            demo::position_at_12(env, store);
            return;
        case BoardFigure::StoneThemes:
            kit::sgf_board(area_id(figure), env, store);
            return;
        case BoardFigure::LastMoveMarks:
            kit::sgf_board_alt(area_id(figure), env, store);
            return;
        case BoardFigure::MarkerAnatomy: {
            const demo::Demo& demo = store.demo_only();
            const game::NodeKey node = demo.node_at(14);
            scene(360, anatomy_points(demo, node, env), demo, node, env);
            return;
        }
        case BoardFigure::LinePreview:
            line_preview_figure(env, store);
            return;
        case BoardFigure::Letters:
            letters_figure(env, store);
            return;
        case BoardFigure::Menu:
            menu_figure(env, store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<BoardFigure>(index)) {
        case BoardFigure::Reading:
        case BoardFigure::Ownership:
        case BoardFigure::Policy:
        case BoardFigure::EvalDots:
            return {i18n::tr("help-board-fig-move")};
        case BoardFigure::WheelSteps:
            return wheel_steps();
        case BoardFigure::MarkerAnatomy: {
            std::vector<std::string> out;
            for (auto& [kind, text] : anatomy_labels())
                out.push_back(std::move(text));
            return out;
        }
        case BoardFigure::MarkerText:
            return {i18n::tr("board-menu-candidate-text")};
        case BoardFigure::Buttons:
            return button_labels({LAYER_BUTTONS.begin(), LAYER_BUTTONS.end()});
        case BoardFigure::BoardThemes: {
            std::vector<std::string> out;
            for (const char* name : preview::BOARD_THEMES)
                out.push_back(i18n::board_theme_name(name));
            return out;
        }
        case BoardFigure::StoneThemes: {
            std::vector<std::string> out;
            for (const char* name : preview::STONE_THEMES)
                out.push_back(i18n::stone_theme_name(name));
            return out;
        }
        case BoardFigure::LastMoveMarks: {
            std::vector<std::string> out;
            for (std::uint8_t i = 0; i < 4; ++i)
                out.push_back(i18n::last_move_mark_name(static_cast<painters::LastMoveMark>(i)));
            return out;
        }
        case BoardFigure::LinePreview:
            return line_steps();
        case BoardFigure::Letters:
            return letters_steps();
        case BoardFigure::Menu:
            return menu_steps();
    }
    return {};
}

}  // namespace moriv::app::help::examples::board
