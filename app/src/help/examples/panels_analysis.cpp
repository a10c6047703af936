/*
 * Draws the help figures for the analysis panels and gives the caption texts of each, both picked
 * by the same index: place figures below PLACE_BYTES, then the enumerated figures below
 * FIGURE_END. The live figures keep their state in the store, draw from it and write the reader's
 * clicks back to it, so the sample game itself is not changed. The two stories are scripted:
 * board_story_node and chart_story_frame turn a step and its fraction into what is shown, and the
 * painters time pointer, mouse and key cap to the same fractions. A change to a threshold in one
 * place therefore needs its counterpart changed too.
 */
#include "help/examples/panels_analysis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>

#include "moriv/game/geometry.h"
#include "moriv/review/analyses.h"
#include "moriv/review/analysis.h"

#include "areas.h"
#include "board/figure.h"
#include "help/examples/board_views.h"
#include "help/examples/chart_menu.h"
#include "help/examples/kit.h"
#include "help/examples/panels_live.h"
#include "help/examples/panels_place.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/chart/scale.h"
#include "panels/chart/texts.h"
#include "panels/chart_strip/strip.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"

namespace moriv::app::help::examples::panels::analysis {
namespace {

namespace rv = moriv::review;
namespace chart = app::panels::chart;

// Family and figure together make the area id, and the text tells apart several states kept by one
// figure. The chart story relies on this: its series sits under "chart_story" and its animation
// under "story".
FigureKey analysis_key(AnalysisPanelFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::AnalysisPanels),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

// ---- Candidates.

void candidates_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<CandidatesState>(
        analysis_key(AnalysisPanelFigure::Candidates, "candidates"));
    CandidatesState& state = found.state;
    const demo::Demo& demo = found.demo;
    const kit::Frame f = kit::begin_frame(CANDIDATES_HEIGHT);
    // Away from the figure it starts again from move 14.
    if (!f.hovered)
        state = {};
    // The node is read before the table is drawn, since the table lists the candidates of this
    // position; a pick made in it can then move the board on.
    const game::NodeKey node = candidates_node(state, demo);
    const float side = std::min(CANDIDATES_BOARD, f.inner_max.y - f.inner_min.y);
    const ImVec2 board_max{f.inner_min.x + side, f.inner_max.y};
    const auto answer =
        candidates_region({board_max.x + 14, f.inner_min.y}, f.inner_max, "candidates-table",
                          demo.game, demo.analyses, node, env, true, state.kept);
    apply_pick(state, demo, {answer.hovered, answer.clicked, answer.double_clicked});

    // Read again after apply_pick, so that a chosen candidate that is already in the game shows on
    // the board in this same frame.
    const game::NodeKey shown = candidates_node(state, demo);
    app::board::BoardWidget request(demo.game, demo.analyses, shown);
    request.coordinates = true;
    request.candidates = true;
    request.variation_letters = true;
    request.next_move = true;
    // A chosen move without a node of its own is laid over the position as one extra move. The
    // leading 1 says that a point follows; a pass has none and is sent as 0, 0, 0.
    if (state.played) {
        const std::optional<game::Point> at = state.played->point();
        request.moves.push_back({static_cast<std::uint8_t>(at ? 1 : 0),
                                 at ? at->x : std::uint8_t{0}, at ? at->y : std::uint8_t{0}});
        request.move_count = 1;
    } else if (answer.hovered) {
        // What the board stresses goes by rank: a played move first, then the row under the
        // pointer, then the row kept by an earlier click. Leaving the table thus brings the kept
        // row back.
        request.focus_move = answer.hovered;
    } else {
        request.focus_move = state.kept;
    }
    app::board::FigureStyle look;
    look.board = env.board_style;
    look.classes = env.mistake_classes;
    look.analysis = settings_sync::analysis_display(*env.settings);
    (void)app::board::paint_board_widget(*ImGui::GetWindowDrawList(), f.inner_min, board_max,
                                         request, look);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-candidates-figure"));
}

// ---- Chart.

void chart_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<ChartState>(analysis_key(AnalysisPanelFigure::Chart, "chart"));
    ChartState& state = found.state;
    const demo::Demo& demo = found.demo;
    // Collected before the menu below can edit the filter, so a filter chosen there reaches the
    // marks on the next frame.
    const chart::ChartSeries& series = navigate::chart_series(
        state.series, demo, env.mistake_classes, *env.settings, state.filter);
    // An empty main line has to be caught before the subtraction, because size() - 1 on an
    // unsigned zero would wrap to a huge index.
    const std::size_t last = demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
    // The stored index is clamped for use on each frame, so one past the end of the line shows the
    // last position.
    const std::size_t selected = std::min(state.selected, last);

    const kit::Frame f = kit::begin_frame(CHART_HEIGHT);
    const float side = std::min(CHART_BOARD, f.inner_max.y - f.inner_min.y);
    const ImVec2 column_min{f.inner_min.x + side + 14, f.inner_min.y};
    (void)board::figure_board(f.inner_min, {f.inner_min.x + side, f.inner_max.y}, demo.game,
                              demo.analyses, demo.node_at(selected), env, true, true);
    // A condition instead of an early return: when the board leaves no width for the chart,
    // end_frame and the caption below must still run.
    if (column_min.x < f.inner_max.x) {
        const ImGuiID id = ImGui::GetID("panel");
        app::panels::chart_strip::ChartStripInput input;
        input.filter = state.filter;
        input.eval = chart::render::point_caption(series, selected);
        for (const ImU32 c : env.board_style.class_colours)
            input.class_colors.push_back(ui::from_straight(c));
        input.classes = env.mistake_classes;
        input.floor_class = env.settings->analysis.findings_floor_class;
        input.view = state.view;
        chart::render::ChartResponse response;
        in_region(column_min, f.inner_max, [&] {
            // The strip has to come first: it answers the view after the reader's changes and the
            // rectangle left for the plot, and the chart panel draws with both in the same frame.
            const auto strip = app::panels::chart_strip::show(id, column_min, f.inner_max, input);
            state.view = strip.view;
            response = panels::analysis::chart_panel(strip.plot_min, strip.plot_max, id, series,
                                                     env, state.view, selected, state.view.measure);
        });
        // The click is stored after the board and chart are drawn, so both move to the new
        // position together on the next frame.
        if (response.clicked)
            state.selected = std::min(*response.clicked, last);
        // The right-click menu of a chart area: the findings filter on the strip of finding
        // marks, the chart's own rows anywhere else; both on the figure's copies.
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Right) &&
            ImGui::IsMouseHoveringRect(column_min, f.inner_max) &&
            ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
            // Where the click fell is remembered when the menu opens, because the popup stays up
            // over later frames while the mouse moves away. Testing the mouse anew each frame
            // would switch the menu's rows under the reader's hand.
            state.menu_on_strip = response.strip && mouse.x >= response.strip->left &&
                                  mouse.x <= response.strip->right &&
                                  mouse.y >= response.strip->top &&
                                  mouse.y <= response.strip->bottom;
            ImGui::OpenPopup("chart-menu");
        }
        // Runs every frame, not only on the click, since an open popup has to be submitted again
        // each frame to stay up. It shares the ID stack of the OpenPopup above, which the name
        // needs to match.
        if (ImGui::BeginPopup("chart-menu")) {
            strip_menu(state.menu_on_strip, state.filter, env.mistake_classes, state.view);
            ImGui::EndPopup();
        }
    }
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-panels-chart-figure"));
}

// Eases from 0 to 1 with a flat start and end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
// The clamp lets callers pass (p - start) / length without a range check, as the result rests at 0
// before the movement and at 1 after it.
float smooth(float x) {
    x = std::clamp(x, 0.0F, 1.0F);
    return x * x * (3 - 2 * x);
}

// ---- Board story.

// The point of the best candidate after move 14; none without one, or for a pass.
std::optional<game::Point> best_point(const demo::Demo& demo) {
    // No analysis at the node, no candidate in it and a pass as the best one all end in an empty
    // result, and the steps that aim at this point then draw no pointer.
    const rv::NodeAnalysis* a = rv::analysis_of(demo.analyses, demo.node_at(START_MOVE));
    const rv::Candidate* best = a != nullptr ? rv::best_candidate(*a) : nullptr;
    return best != nullptr ? best->mv.point() : std::nullopt;
}

// Each step moves the pointer in from the lower right, shows the press, and lets board_story_node
// change the position; the device drawn at the upper right tells which button, wheel or key is
// meant. The number of captions is the number of steps, so a caption added or removed needs the
// switches on the step to follow.
void board_story_figure(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.demo_only();
    const std::vector<std::string> captions = board_story_captions();
    const std::optional<game::Point> best = best_point(demo);
    kit::animated_figure(
        store, analysis_key(AnalysisPanelFigure::BoardStory, "board_story"), BOARD_STORY_HEIGHT,
        captions.size(), captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float p = at.fraction;
            const float width = f.max.x - f.min.x;
            const ImVec2 lo{f.min.x + 0.2F * width, f.min.y + 6};
            const ImVec2 hi{f.max.x - 0.2F * width, f.max.y - 6};
            const game::NodeKey shown = board_story_node(demo, at.step, p);
            const auto geometry =
                board::figure_board(lo, hi, demo.game, demo.analyses, shown, env, true, true);
            // Without geometry there is no board to place the tag or the pointer on, as point
            // centres are worked out from it.
            if (!geometry)
                return;
            // The tag naming the move, white on a dark tab at the board's own corner (the
            // board stands square in the middle of its area).
            const float board_side = std::min(hi.x - lo.x, hi.y - lo.y);
            const std::string tag =
                i18n::tr("help-navigate-try-move",
                         {{"n", static_cast<double>(demo.game.entry(shown).move_number())}});
            // The left edge of a square centred in the area, plus 8 for the margin. With an area
            // from 100 to 500 and a side of 300, the board starts at (600 - 300) / 2 = 150 and the
            // text at 158.
            const ImVec2 text_at{(lo.x + hi.x - board_side) / 2 + 8, lo.y + 2};
            const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(12, FLT_MAX, 0, tag.c_str());
            painter.AddRectFilled({text_at.x - 6, text_at.y - 3},
                                  {text_at.x + size.x + 6, text_at.y + size.y + 3},
                                  IM_COL32(0, 0, 0, 0xAA), 4);
            painter.AddText(ImGui::GetFont(), 12, text_at, IM_COL32_WHITE, tag.c_str());
            const auto centre = [&](game::Point pt) {
                const game::Vec2 c = game::geometry::point_center(*geometry, pt);
                return ImVec2{c.x, c.y};
            };
            std::optional<ImVec2> target;
            // The pointer arrives at 0.35, just before the press that starts at 0.38. The wheel
            // step overrides this with 0.2, the moment its wheel begins to turn.
            float travelled = smooth(p / 0.35F);
            if (at.step == 1) {
                if (best)
                    target = centre({2, 6});
                travelled = smooth(p / 0.2F);
            } else if (at.step == 3) {
                // The Shift step aims at the stone of move 15, the same move board_story_node
                // jumps to after the press.
                const auto move = demo.game.node_move(demo.node_at(15));
                if (move && move->point())
                    target = ImVec2{centre(*move->point()).x + 3, centre(*move->point()).y + 3};
            } else if (best) {
                target = ImVec2{centre(*best).x + 3, centre(*best).y + 3};
            }
            if (!target)
                return;
            const ImVec2 start{f.max.x - 60, f.max.y - 40};
            const ImVec2 at_now{start.x + travelled * (target->x - start.x),
                                start.y + travelled * (target->y - start.y)};
            const bool press = p > 0.38F && p < 0.48F;
            // In step 2 the pointer stays unpressed because the press is shown on the wheel of the
            // mouse drawing instead.
            anim::draw_pointer(painter, at_now.x, at_now.y, press && at.step != 2);
            const ImVec2 device{f.max.x - 44, f.min.y + 40};
            switch (at.step) {
                case 0:
                    anim::draw_mouse(painter, device.x, device.y,
                                     static_cast<std::uint8_t>(anim::MouseKind::Idle), 0);
                    break;
                case 1:
                    anim::draw_mouse(
                        painter, device.x, device.y,
                        static_cast<std::uint8_t>(p > 0.2F ? anim::MouseKind::WheelTurning
                                                           : anim::MouseKind::Idle),
                        anim::wheel_phase(anim::WheelTurn::Away, p));
                    break;
                case 2:
                    anim::draw_mouse(painter, device.x, device.y,
                                     static_cast<std::uint8_t>(press ? anim::MouseKind::WheelPressed
                                                                     : anim::MouseKind::Idle),
                                     0);
                    break;
                default:
                    // Shift goes down at 0.3 and up at 0.5, around the press from 0.38 to 0.48, so
                    // the reader sees the key held for the whole click.
                    anim::draw_key_cap(painter, device.x, device.y, "Shift", p > 0.3F && p < 0.5F);
                    break;
            }
        });
}

// ---- Chart story.

void chart_story_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<navigate::SeriesCache>(
        analysis_key(AnalysisPanelFigure::ChartStory, "chart_story"));
    const demo::Demo& demo = found.demo;
    // Called without a filter, so the story shows the default findings and does not follow the
    // filter set in the live chart figure.
    const chart::ChartSeries& series =
        navigate::chart_series(found.state, demo, env.mistake_classes, *env.settings);
    const std::vector<std::string> captions = chart_story_captions();
    kit::animated_figure(
        store, analysis_key(AnalysisPanelFigure::ChartStory, "story"), CHART_STORY_HEIGHT,
        captions.size(), captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            const ChartStoryFrame s = chart_story_frame(at.step, at.fraction, series.size());
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float side = std::min(CHART_BOARD, f.inner_max.y - f.inner_min.y);
            const game::NodeKey shown = demo.node_at(s.selected);
            if (board::figure_board(f.inner_min, {f.inner_min.x + side, f.inner_max.y}, demo.game,
                                    demo.analyses, shown, env, true, true))
                navigate::move_label(painter, f.inner_min, demo.game, shown);
            const ImVec2 lo{f.inner_min.x + side + 14, f.inner_min.y};
            if (lo.x >= f.inner_max.x)
                return;
            // The chart shows exactly the story's window: its remembered zoom is set every
            // frame, so the reader's wheel over it has no lasting effect.
            const ImGuiID id = ImGui::GetID("story-chart");
            // This must give the same ID under which the chart looks up its zoom: the chart's id
            // pushed first, then the name. With another name or order the stored window would go
            // unread. The store also has to come before chart_panel draws.
            ImGui::PushID(static_cast<int>(id));
            const ImGuiID zoom = ImGui::GetID("chart_zoom");
            ImGui::PopID();
            ui_state::store(
                ImGui::GetCurrentContext(), zoom,
                chart::render::ChartZoom{s.first, s.last, static_cast<std::uint32_t>(series.size()),
                                         static_cast<std::uint32_t>(s.selected)});
            areas::ChartView view;
            view.measure_buttons = false;
            view.legend = false;
            view.hover_position = false;
            chart::render::ChartResponse drawn;
            in_region(lo, f.inner_max, [&] {
                drawn = chart_panel(lo, f.inner_max, id, series, env, view, s.selected,
                                    areas::ChartMeasure::Points);
            });
            // The pointer is placed by the strip's rectangle, so without a strip there is nothing
            // to aim at.
            if (!drawn.strip)
                return;
            const chart::Rect& strip = *drawn.strip;
            // Maps a position on the line to pixels through the window shown: position 15 in a
            // window from 0 to 60 lies a quarter of the way across the strip. The lower bound of 1
            // avoids dividing by zero when the series has one entry or none.
            const float x = strip.left + (strip.right - strip.left) * (s.pointer - s.first) /
                                             std::max(s.last - s.first, 1.0F);
            // The last step clicks on the strip of finding marks, so the pointer lies inside it;
            // the other steps act 40 pixels above it.
            const float y =
                at.step == 4 ? strip.top + 0.3F * (strip.bottom - strip.top) : strip.top - 40;
            anim::draw_pointer(painter, x, y, s.pressed);
            if (at.step == 2) {
                // The wheel turns over the same span, 0.2 to 0.9, in which chart_story_frame
                // narrows the window.
                const bool turning = at.fraction > 0.2F && at.fraction < 0.9F;
                anim::draw_mouse(painter, x + 30, y - 8,
                                 static_cast<std::uint8_t>(turning ? anim::MouseKind::WheelTurning
                                                                   : anim::MouseKind::Idle),
                                 anim::wheel_phase(anim::WheelTurn::Away, at.fraction));
            }
        });
}

// ---- Summary.

void summary_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<review::KeptReport>(
        analysis_key(AnalysisPanelFigure::Summary, "summary"));
    review::summary_scene(env, found.state, found.demo, SUMMARY_HEIGHT, summary_start());
    app::board::figure_caption(i18n::tr("help-panels-summary-figure"));
}

}  // namespace

game::NodeKey candidates_node(const CandidatesState& state, const demo::Demo& demo) {
    // A remembered node counts only while it is still attached to the game; otherwise the figure
    // falls back to its starting position.
    if (state.node && demo.game.is_attached(*state.node))
        return *state.node;
    return demo.node_at(START_MOVE);
}

void apply_pick(CandidatesState& state, const demo::Demo& demo, const CandidatesPick& pick) {
    // A choice outranks a plain click, so when both arrive in one frame the row is played and not
    // also kept.
    if (pick.chosen) {
        state.kept.reset();
        const game::NodeKey node = candidates_node(state, demo);
        const game::Move move{demo.game.to_play(node), *pick.chosen};
        // Looks for the choice among the node's children by colour and point. A match moves the
        // board there and clears any laid-over move; without one the node stays as it is and the
        // move is only remembered, since the sample game gets no new nodes.
        for (const game::NodeKey child : demo.game.entry(node).children()) {
            if (demo.game.node_move(child) == move) {
                state.node = child;
                state.played.reset();
                return;
            }
        }
        state.played = move;
    } else if (pick.clicked) {
        state.kept = pick.clicked;
    }
}

game::NodeKey board_story_node(const demo::Demo& demo, std::size_t step, float p) {
    const game::NodeKey n14 = demo.node_at(START_MOVE);
    switch (step) {
        case 0:
            // The change at 0.45 falls inside the press drawn from 0.38 to 0.48. With an empty
            // variation the board stays where it is, as front() needs an element.
            return p > 0.45F && !demo.variation.empty() ? demo.variation.front() : n14;
        case 1: {
            // Steps back up to four moves between 0.2 and 0.9. Halfway, at p = 0.55, the eased
            // value is 0.5, so k is 2 and the board stands two moves before the start. The easing
            // stays within 0 to 1, so k is never negative.
            const auto k = std::lround(4 * smooth((p - 0.2F) / 0.7F));
            return demo.node_at(START_MOVE - static_cast<std::size_t>(k));
        }
        case 2:
            return p > 0.45F && !demo.variation.empty() ? demo.variation.back() : n14;
        default:
            // Starts well past move 15 so that the jump back to it at the half is plain to see.
            return demo.node_at(p > 0.5F ? 15 : 22);
    }
}

std::vector<std::string> board_story_captions() {
    return {i18n::tr("help-panels-board-story-click"), i18n::tr("help-panels-board-story-wheel"),
            i18n::tr("help-panels-board-story-middle"), i18n::tr("help-panels-board-story-shift")};
}

// Works out one moment of the chart story from the step and fraction alone, with no state between
// frames. Selected positions are clamped to the series, so a short or empty one gives a valid
// index or 0; the pointer is not clamped.
ChartStoryFrame chart_story_frame(std::size_t step, float p, std::size_t count) {
    const float last = static_cast<float>(count > 0 ? count - 1 : 0);
    const auto clamped = [&](std::size_t i) {
        return std::min(i, count > 0 ? count - 1 : 0);
    };
    // The zoomed window: 2.2 times in, move 15 at the same share of the width as in the whole.
    const float width = last / 2.2F;
    // The share of the width at which move 15 stands. With 45 entries, last is 44, width 20 and z
    // 0.341, so the window asked for runs from about 8.2 to 28.2, and 15 lies 0.341 of the way
    // across it too. The pointer can therefore rest while the chart grows around it. A series of
    // fewer than two entries has no such share and takes the middle.
    const float z = count > 1 ? std::min(1.0F, 15.0F / std::max(last, 1.0F)) : 0.5F;
    const chart::render::ViewRange zoomed = chart::render::clamp_view(
        15 - width * z, 15 - width * z + width, static_cast<std::uint32_t>(count));
    // What a step does not set keeps these values: the two zoom steps leave the pointer on 15 and
    // position 20 selected, where the drag before them ended.
    ChartStoryFrame out{.selected = clamped(20), .first = 0, .last = last, .pointer = 15};
    switch (step) {
        case 0:
            out.selected = clamped(p > 0.5F ? 8 : 14);
            out.pointer = 3 + 5 * smooth(p / 0.4F);
            out.pressed = p > 0.45F && p < 0.6F;
            break;
        case 1:
            // Drags from 8, where the click step left the board, to 20. The selection is the
            // nearest whole position under the pointer: at p = 0.525 the pointer is at 14, and so
            // is the board. The button is down from 0.15 to 0.9, a little longer than the movement
            // on both sides.
            out.pointer = 8 + 12 * smooth((p - 0.2F) / 0.65F);
            out.selected = clamped(static_cast<std::size_t>(std::lround(out.pointer)));
            out.pressed = p > 0.15F && p < 0.9F;
            break;
        case 2: {
            const float k = smooth((p - 0.2F) / 0.7F);
            // Both ends slide from the whole line to the zoomed window by the same share. With 45
            // entries and k = 0.5, the window runs from about 4.1 to 36.1.
            out.first = k * zoomed.start;
            out.last = last + k * (zoomed.end - last);
            break;
        }
        case 3:
            // The eased value passes one half at p = 0.5, so the whole line comes back during the
            // second of the two presses below, which together make a double click.
            if (smooth((p - 0.4F) / 0.2F) <= 0.5F) {
                out.first = zoomed.start;
                out.last = zoomed.end;
            }
            out.pressed = (p > 0.35F && p < 0.42F) || (p > 0.47F && p < 0.54F);
            break;
        default:
            // The pointer stops on mark 15, but position 14 gets selected: the board then stands
            // before that move.
            out.selected = clamped(p > 0.5F ? 14 : 20);
            out.pointer = 20 - 5 * smooth(p / 0.4F);
            out.pressed = p > 0.45F && p < 0.6F;
            break;
    }
    return out;
}

std::vector<std::string> chart_story_captions() {
    return {i18n::tr("help-panels-chart-story-click"), i18n::tr("help-panels-chart-story-drag"),
            i18n::tr("help-panels-chart-story-zoom"), i18n::tr("help-panels-chart-story-whole"),
            i18n::tr("help-panels-chart-story-strip")};
}

rv::FindingsFilter summary_start() {
    return {rv::FindingsKind::Class, 1, 0};
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index < PLACE_BYTES) {
        // A byte that names no panel draws nothing, and captions answers an empty list for it.
        if (const auto editor = place_editor(index))
            place_scene(*editor, {.height = PLACE_HEIGHT, .menu_bar = true, .scale = 0.5F});
        return;
    }
    // Tested before the cast, so that the switch sees only values below the end of the
    // enumeration's range.
    if (index >= FIGURE_END)
        return;
    switch (static_cast<AnalysisPanelFigure>(index)) {
        case AnalysisPanelFigure::Candidates:
            candidates_figure(env, store);
            return;
        case AnalysisPanelFigure::Chart:
            chart_figure(env, store);
            return;
        case AnalysisPanelFigure::Summary:
            summary_figure(env, store);
            return;
        case AnalysisPanelFigure::ChartStory:
            chart_story_figure(env, store);
            return;
        case AnalysisPanelFigure::BoardStory:
            board_story_figure(env, store);
            return;
        case AnalysisPanelFigure::Board:
            board_figure(env, store);
            return;
        case AnalysisPanelFigure::Graph:
            graph_figure(env, store);
            return;
    }
    // 22 is no figure: a place figure carries its panel in a byte below 20.
}

// Takes the same path through the index as draw; a figure added to one needs its case in the
// other, or the search index and the page would disagree.
std::vector<std::string> captions(std::uint8_t index) {
    if (index < PLACE_BYTES) {
        if (const auto editor = place_editor(index))
            return {areas::name(*editor)};
        return {};
    }
    if (index >= FIGURE_END)
        return {};
    switch (static_cast<AnalysisPanelFigure>(index)) {
        case AnalysisPanelFigure::Candidates:
            return {i18n::tr("help-panels-candidates-figure")};
        case AnalysisPanelFigure::Chart:
            return {i18n::tr("help-panels-chart-figure")};
        case AnalysisPanelFigure::Summary:
            return {i18n::tr("help-panels-summary-figure")};
        case AnalysisPanelFigure::ChartStory:
            return chart_story_captions();
        case AnalysisPanelFigure::BoardStory:
            return board_story_captions();
        case AnalysisPanelFigure::Board:
            return {i18n::tr("help-panels-board-figure")};
        case AnalysisPanelFigure::Graph:
            return {i18n::tr("help-panels-graph-figure")};
        default:
            return {};
    }
}

}  // namespace moriv::app::help::examples::panels::analysis
