#include "help/examples/board.h"

#include <algorithm>
#include <cfloat>
#include <optional>

#include "moriv/review/findings.h"

#include "board/paint.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/kit.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "settings/settings.h"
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
            const game::Rect area{f.min.x + 60, f.min.y, f.max.x - 60, f.max.y};
            const auto geometry =
                game::geometry::fit(area, demo.game.width(), demo.game.height(), true);
            if (geometry) {
                const game::NodeKey node = demo.node_at(move);
                const std::shared_ptr<const game::Board> position = demo.game.position(node);
                painters::BoardPaint req;
                req.geometry = *geometry;
                req.board = position.get();
                req.style = env.board_style;
                if (const auto mv = demo.game.node_move(node))
                    req.last_move = mv->point();
                req.last_move_number = demo.game.entry(node).move_number();
                painters::paint_board(painter, req);

                const game::Vec2 rest = game::geometry::point_center(*geometry, {7, 7});
                const game::Vec2 stone = game::geometry::point_center(*geometry, {6, 3});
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
                    const float u = std::clamp((t - 0.05F) / 0.30F, 0.0F, 1.0F);
                    const float s = u * u * (3 - 2 * u);
                    anim::draw_pointer(painter, rest.x + (stone.x - rest.x) * s,
                                       rest.y + (stone.y - rest.y) * s, t > 0.42F && t < 0.52F);
                    anim::draw_key_cap(painter, glyph.x, glyph.y, "Shift", t > 0.3F && t < 0.6F);
                }
            }
            move_readout(painter, f.min, move);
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
        case BoardFigure::MarkerAnatomy:
        case BoardFigure::LinePreview:
        case BoardFigure::Letters:
        case BoardFigure::Menu:
            // Their scripts come in a later version.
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
        case BoardFigure::Letters:
        case BoardFigure::Menu:
            return {};
    }
    return {};
}

}  // namespace moriv::app::help::examples::board
