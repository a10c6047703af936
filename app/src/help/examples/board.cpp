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

// The figure board painter over a game at a node: the layers a scripted figure of the chapter
// shows (candidates, variation letters and the next move with `marks`), in the reader's look.
std::optional<game::BoardGeometry> figure_board(ImVec2 min,
                                                ImVec2 max,
                                                const game::Game& game,
                                                const moriv::review::Analyses& analyses,
                                                game::NodeKey node,
                                                const FigureEnv& env,
                                                bool coordinates,
                                                bool marks,
                                                std::vector<painters::FigureMove> line = {}) {
    painters::BoardWidget request(game, analyses, node);
    request.coordinates = coordinates;
    request.candidates = marks;
    request.variation_letters = marks;
    request.next_move = marks;
    request.move_count = line.size();
    request.moves = std::move(line);
    painters::FigureStyle style;
    style.board = env.board_style;
    style.classes = env.mistake_classes;
    style.analysis = display_of(*env.settings);
    return painters::paint_board_widget(*ImGui::GetWindowDrawList(), min, max, request, style);
}

// The screen point of a board point.
ImVec2 screen(const game::BoardGeometry& g, std::uint8_t column, std::uint8_t row) {
    const game::Vec2 p = game::geometry::point_center(g, {column, row});
    return {p.x, p.y};
}

ImVec2 glide(ImVec2 from, ImVec2 to, float t, float a, float b) {
    const float u = std::clamp((t - a) / (b - a), 0.0F, 1.0F);
    const float s = u * u * (3 - 2 * u);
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
                        at.step == 0 ? t : -t);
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
            // Its script and menu painter come in a later version.
            figure_to_come(index, env, store);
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
            return {};
    }
    return {};
}

}  // namespace moriv::app::help::examples::board
