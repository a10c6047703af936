/*
 * Draws the example figures of the analysis help by figure index and gives the caption texts for
 * the same index. The moving figures handled here take their sample data from the DemoStore and
 * hand the kit a callback, which redraws the whole picture from a step and a fraction of that
 * step. The timelines (`sweep_at`, `sweep_bar_heights`, `regions_at`) are computed from that time
 * alone, so a frame can be paused or repeated without carrying anything over from the last one.
 * The still figures open a kit frame, show the program's own widgets in it with sample values,
 * drop what those return and put the cursor back below the frame. Sample builders such as
 * `indicator_samples`, `failure_sample` and `guess_steps` serve both `draw` and `captions`, which
 * keeps the picture and its text in agreement.
 */
#include "help/examples/analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <imgui.h>

#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "board/figure.h"
#include "board/guess.h"
#include "help/examples/analysis_parts.h"
#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/controls.h"
#include "help/examples/kit.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "panels/candidates/panel.h"
#include "panels/candidates/rows.h"
#include "panels/chart/activity.h"
#include "panels/engine_status/panel.h"
#include "panels/toasts/toasts.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/icon_widgets.h"
#include "windows/opt_ins.h"

namespace moriv::app::help::examples::analysis {

namespace rv = moriv::review;
namespace es = app::panels::engine_status;
using input::actions::Action;

// The key under which a figure finds its clock and its built state in the DemoStore. It joins the
// family, the figure's number and a text, so the same arguments must be passed on every frame or
// the figure loses its place.
FigureKey analysis_key(AnalysisFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::Analysis),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

// Read from the chrome in force at each call, so a change of theme shows in the next frame drawn.
ImU32 accent_colour() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

ImU32 faint_text() {
    return ImGui::GetColorU32(ImGuiCol_TextDisabled);
}

// Does not clamp `e`: a value outside 0 to 1 would carry the point past its ends. The callers here
// pass the result of `ease`, which stays within that range.
ImVec2 lerp(ImVec2 a, ImVec2 b, float e) {
    return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e};
}

// Dashes of 5 with gaps of 4, the last one cut at x1. From 0 to 20 they run 0 to 5, 9 to 14 and 18
// to 20.
void dashed_line(ImDrawList& painter, float x0, float x1, float y, ImU32 colour) {
    for (float x = x0; x < x1; x += 9)
        painter.AddLine({x, y}, {std::min(x + 5, x1), y}, colour, 1);
}

// Draws the button of a command as a picture: what the toggle returns is dropped, so a click runs
// nothing. Returns false, with nothing drawn, for a command that has no icon.
bool command_toggle(Action action, bool lit, float side) {
    const std::uint8_t icon = input::actions::icon(action);
    // 255 stands for no icon and must be caught before the cast to `ui::Icon`.
    if (icon == 255)
        return false;
    // The action's number keeps several toggles in one window apart, as the three of the regions
    // figure are.
    ImGui::PushID(static_cast<int>(action));
    (void)app::panels::widgets::icon_toggle(static_cast<ui::Icon>(icon),
                                            input::actions::texts(action).first, lit, side);
    ImGui::PopID();
    return true;
}

namespace {

// The whole-game figure's sample line: the root and 24 moves, the position on the board 9.
constexpr std::size_t LINE_BARS = 25;
// Must stay below LINE_BARS. This bar is at the full budget from the first frame on, is drawn in
// the accent colour and has the triangle under it.
constexpr std::size_t BOARD_BAR = 9;
// Handed to the demo's `node_at`, which turns it into the node whose analysis the three region
// tables vary.
constexpr std::size_t REGIONS_NODE = 14;
// The drag and the finished overlay both use these two colours, so the rectangle does not change
// its look when one takes over from the other.
constexpr ImU32 REGION_BLUE = IM_COL32(90, 150, 230, 255);
constexpr ImU32 EXCLUSION_RED = IM_COL32(214, 84, 72, 255);
// A faint red, premultiplied: the toolkit's form is made of it at the draw call.
constexpr ui::Rgba EXCLUSION_FILL{40, 16, 14, 48};
constexpr ImU32 GUESS_VIOLET = IM_COL32(150, 96, 232, 255);
constexpr std::size_t GUESS_NODE = 9;

ImVec2 to_im(game::Vec2 v) {
    return {v.x, v.y};
}

// ---- Whole-game rounds.

void sweep_figure(const FigureEnv& env, DemoStore& store) {
    // The figure uses the reader's own budgets, so its round labels and dashed lines show the
    // numbers the settings would give.
    const Budgets b = budgets(env.settings->engine);
    const std::string key = navigate::key_text(env, Action::Sweep);
    // Four captions, hence four steps: `t` below runs from 0 to 4, and the fixed times in
    // `sweep_at` are measured on that scale.
    const std::vector<std::string> texts = sweep_captions(env);
    const FigureKey id = analysis_key(AnalysisFigure::Sweep, "sweep");
    kit::animated_figure(
        store, id, SWEEP_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float left = f.inner_min.x;
            const float top = f.inner_min.y;
            const float right = f.inner_max.x;
            const float bottom = f.inner_max.y;
            // Step and fraction as one continuous time: halfway through step 2 is 2.5.
            const float t = static_cast<float>(at.step) + at.fraction;
            const SweepAt now = sweep_at(t, b);
            const std::vector<float> heights = sweep_bar_heights(t, b);
            const float full = static_cast<float>(b.max);
            // Counts the bars at the full budget. The bar of the board's position is full from the
            // start, so the strip begins at 1 of 25 and not at zero.
            const auto done =
                std::count_if(heights.begin(), heights.end(), [&](float h) { return h >= full; });
            // The wash holds still with the rest of the figure while it is paused or looked at.
            const bool moving = !f.hovered && !store.clock(id).paused;
            // The strip asks for repaints and reads the time through the store, so passing null is
            // what freezes it.
            progress_strip({left, top}, {right, top + 3}, now.running,
                           static_cast<float>(done) / static_cast<float>(LINE_BARS), *env.settings,
                           moving ? &store : nullptr);
            const std::uint32_t rounds = sweep_rounds(b);
            // After the last round `now.round` equals the number of rounds while `running` still
            // holds for a moment. No label is drawn then, as it would name a round that does not
            // exist.
            if (now.running && now.round < rounds) {
                // The visits this round raises each position to. With budgets of 100 and 350,
                // rounds 0, 1 and 2 give 200, 300 and 350. The product is taken in 64 bits so that
                // a large fast budget cannot overflow it.
                const std::uint64_t level =
                    std::min<std::uint64_t>(b.max, std::uint64_t{b.fast} * (now.round + 2));
                kit::text_at(painter, 13, {left, top + 12}, ImGui::GetColorU32(ImGuiCol_Text),
                             i18n::tr("help-analysis-game-fig-round",
                                      {{"round", static_cast<double>(now.round + 1)},
                                       {"visits", static_cast<double>(level)}}),
                             0, 0);
            }
            ImGui::SetCursorScreenPos({right - 72, top + 8});
            command_toggle(Action::Sweep, now.running, 26);
            // The key belongs to step 1, the one whose caption names it. The run starts at 1.2,
            // shortly before the flag passed here drops at 1.25.
            if (at.step == 1)
                anim::draw_key_cap(painter, right - 108, top + 21, key.c_str(),
                                   at.fraction < 0.25F);

            // The sunken panel leaves 118 free on the right for the two budget labels, which start
            // 110 from the edge, and 18 below for the move numbers.
            const ImVec2 panel_min{left, top + 42};
            const ImVec2 panel_max{right - 118, bottom - 18};
            painter.AddRectFilled(panel_min, panel_max,
                                  ui::to_draw(settings_sync::chrome_in_force().sunken), 2);
            const float w = panel_max.x - panel_min.x;
            const float h = panel_max.y - panel_min.y;
            // The lower bound of 1 keeps an empty list from dividing by zero.
            const float slot = w / static_cast<float>(std::max<std::size_t>(heights.size(), 1));
            for (std::size_t i = 0; i < heights.size(); ++i) {
                // Each bar is centred in its slot and fills 0.64 of it, leaving the rest as the
                // gap to its neighbours.
                const float cx = left + (static_cast<float>(i) + 0.5F) * slot;
                const float tall = std::clamp(heights[i] / full, 0.0F, 1.0F) * h;
                if (tall > 0)
                    painter.AddRectFilled({cx - 0.32F * slot, panel_max.y - tall},
                                          {cx + 0.32F * slot, panel_max.y},
                                          i == BOARD_BAR ? accent_colour() : BAR_COLOUR, 1);
                // Every fifth bar is numbered, 0 to 20 for the 25 bars. The root is bar 0, so the
                // number is also the move number.
                if (i % 5 == 0)
                    kit::text_at(painter, 10, {cx, bottom - 15}, faint_text(), std::to_string(i),
                                 0.5F, 0);
            }
            const float board_x = left + (static_cast<float>(BOARD_BAR) + 0.5F) * slot;
            painter.AddTriangleFilled({board_x, bottom - 16}, {board_x - 4, bottom - 10},
                                      {board_x + 4, bottom - 10}, accent_colour());
            // The height of the fast budget on the same scale as the bars. With 100 of 350 the
            // line lies two sevenths of the way up, where the bars stand before the run.
            const float fast_y = panel_max.y - static_cast<float>(b.fast) / full * h;
            dashed_line(painter, left, panel_max.x, panel_min.y, faint_text());
            dashed_line(painter, left, panel_max.x, fast_y, faint_text());
            const auto budget = [&](const char* name, std::uint32_t visits, float y) {
                kit::text_at(
                    painter, 11, {right - 110, y}, faint_text(),
                    i18n::tr("help-analysis-fig-budget",
                             {{"name", i18n::tr(name)}, {"visits", static_cast<double>(visits)}}),
                    0, 0.5F);
            };
            budget("settings-budget-max-visits", b.max, panel_min.y);
            budget("settings-budget-fast-visits", b.fast, fast_y);
        });
}

// ---- Regions.

// The drag of a rectangle from column a to column b over rows 5 to 8 at step fraction o: the
// pointer glides in, presses, drags and lets go; the rectangle grows under it while pressed.
void region_drag(ImDrawList& painter,
                 const game::BoardGeometry& g,
                 std::uint8_t a,
                 std::uint8_t b,
                 bool exclusion,
                 float o) {
    // The drag starts and ends 0.35 of a cell outside the two corner points. That is less than
    // half a cell, so both ends still lie nearest to the points they are meant for.
    const float reach = 0.35F * g.cell;
    const ImVec2 ca = to_im(game::geometry::point_center(g, {a, 5}));
    const ImVec2 cb = to_im(game::geometry::point_center(g, {b, 8}));
    const ImVec2 start{ca.x - reach, ca.y - reach};
    const ImVec2 end{cb.x + reach, cb.y + reach};
    ImVec2 at;
    // The gesture over the step: the pointer arrives by 0.15, waits at the start until 0.2,
    // travels until 0.6 and is let go at 0.62. The waits come from `ease`, which holds at 0 below
    // its range and at 1 above it.
    if (o < 0.15F) {
        const ImVec2 from{start.x - 40, start.y - 30};
        at = lerp(from, start, ease(o / 0.15F));
    } else {
        at = lerp(start, end, ease((o - 0.2F) / 0.4F));
    }
    const bool down = o > 0.15F && o < 0.62F;
    if (down) {
        // The rectangle snaps to whole points, as both ends are turned into board points first. In
        // a frame where either end finds no point, no rectangle is drawn.
        const auto p = game::geometry::point_at(g, {start.x, start.y});
        const auto q = game::geometry::point_at(g, {at.x, at.y});
        if (p && q) {
            const auto [lo, hi] = region_rect(g, {p->x, p->y, q->x, q->y});
            if (exclusion)
                painter.AddRectFilled(lo, hi, ui::to_draw(EXCLUSION_FILL));
            painter.AddRect(lo, hi, exclusion ? EXCLUSION_RED : REGION_BLUE, 0, 0, 2);
        }
    }
    anim::draw_pointer(painter, at.x, at.y, down);
}

// Draws the finished rectangle: kind 1 is the region, as an outline, kind 2 the exclusion, filled
// and outlined. Kind 0 draws nothing.
void overlay(ImDrawList& painter, const game::BoardGeometry& g, std::uint8_t kind) {
    if (kind == 1) {
        const auto [lo, hi] = region_rect(g, REGION_POINTS);
        painter.AddRect(lo, hi, REGION_BLUE, 0, 0, 2);
    } else if (kind == 2) {
        const auto [lo, hi] = region_rect(g, EXCLUSION_POINTS);
        painter.AddRectFilled(lo, hi, ui::to_draw(EXCLUSION_FILL));
        painter.AddRect(lo, hi, EXCLUSION_RED, 0, 0, 2);
    }
}

void regions_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> texts = region_captions();
    const FigureKey id = analysis_key(AnalysisFigure::Regions, "regions");
    // The tables are computed in the first frame and kept in the store, because the callback runs
    // for every frame and copying the analyses each time would be wasted work.
    auto found = store.get_or_build<RegionTables>(id);
    RegionTables& tables = found.state;
    if (!tables.built)
        tables = region_tables(found.demo);
    const demo::Demo& demo = found.demo;
    kit::animated_figure(
        store, id, REGIONS_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float side = f.inner_max.y - f.inner_min.y;
            // Shifts the board 24 to the left of the middle, which makes room for the column of
            // tool buttons at its right edge.
            const float cx = (f.inner_min.x + f.inner_max.x) / 2 - 24;
            const ImVec2 board_min{cx - side / 2, f.inner_min.y};
            const ImVec2 board_max{cx + side / 2, f.inner_max.y};
            const RegionsAt shown = regions_at(at.step, at.fraction);
            // Three analyses of one and the same node: the steps swap the table the board is drawn
            // from, while the position stays as it is.
            const rv::Analyses& table = shown.table == 1   ? tables.region
                                        : shown.table == 2 ? tables.excluded
                                                           : tables.before;
            const auto g = board::figure_board(board_min, board_max, demo.game, table, tables.node,
                                               env, true, true);
            // Without a board there is no geometry to place the overlays, the pointer or the tools
            // by, so the frame is left empty.
            if (!g)
                return;
            if (at.step != 0)
                overlay(painter, *g, shown.overlay);
            // The drag draws its rectangle until 0.62 and the overlay of this step appears from
            // 0.62 on. The two limits must stay equal, or the rectangle would blink or be drawn
            // twice.
            if (at.step == 0) {
                region_drag(painter, *g, REGION_POINTS[0], REGION_POINTS[2], false, at.fraction);
                overlay(painter, *g, shown.overlay);
            } else if (at.step == 2) {
                region_drag(painter, *g, EXCLUSION_POINTS[0], EXCLUSION_POINTS[2], true,
                            at.fraction);
            } else if (at.step == 3) {
                // The pointer rests on one point and presses twice, at 0.2 and at 0.32.
                // `regions_at` clears the overlay at 0.4, just after the second press ends.
                const ImVec2 p = to_im(game::geometry::point_center(*g, {6, 1}));
                const float o = at.fraction;
                anim::draw_pointer(painter, p.x, p.y,
                                   (o >= 0.2F && o < 0.26F) || (o >= 0.32F && o < 0.38F));
            }
            ImGui::SetCursorScreenPos({board_max.x + 16, board_min.y + 20});
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {2, 2});
            // The group takes the cursor's x as the start of its lines, so the second and third
            // buttons fall under the first. Without it they would return to the window's left
            // margin.
            ImGui::BeginGroup();
            command_toggle(Action::Region, shown.tool == 0, 30);
            command_toggle(Action::ExcludeRegion, shown.tool == 1, 30);
            command_toggle(Action::ClearRegions, false, 30);
            ImGui::EndGroup();
            ImGui::PopStyleVar();
        });
}

// ---- Engine indicator states.

// The text broken into lines at most `width` wide in the current font, where the toolkit's own
// word wrap breaks it.
std::vector<std::string> wrapped(const std::string& text, float width) {
    ImFont* font = ImGui::GetFont();
    // The toolkit's wrap function takes a scale relative to the font's own size, not a size. The
    // current size divided by the font's gives the scale the text is really drawn at.
    const float scale = ImGui::GetFontSize() / font->FontSize;
    std::vector<std::string> lines;
    const char* at = text.c_str();
    const char* end = at + text.size();
    while (at < end) {
        const char* cut = font->CalcWordWrapPositionA(scale, at, end, width);
        // When not even one character fits, the wrap returns where it began. Taking the whole rest
        // as one line guarantees that the loop ends.
        if (cut == at)
            cut = end;
        std::string line(at, cut);
        // Trailing spaces would count in the measured width and push the centred line off the
        // middle.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(std::move(line));
        at = cut;
        // The space at which a line was broken must not open the next one. An empty text gives no
        // lines at all.
        while (at < end && *at == ' ')
            ++at;
    }
    return lines;
}

void indicator_figure(const EngineFacts& engine, DemoStore& store) {
    const std::vector<es::IndicatorText> samples = indicator_samples(engine);
    const kit::Frame f = kit::begin_frame(indicator_grid_height(samples.size()));
    // The cells move the cursor about, so the place below the frame is remembered here and
    // restored at the end. Otherwise the page would go on from the last cell.
    const ImVec2 below = ImGui::GetCursorScreenPos();
    const float width = (f.inner_max.x - f.inner_min.x) / static_cast<float>(INDICATOR_COLUMNS);
    bool repaint = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Fills the grid row by row: the remainder is the column and the quotient the row. With 4
        // columns, for instance, sample 5 would stand in column 1 of row 1.
        const float x0 = f.inner_min.x + width * static_cast<float>(i % INDICATOR_COLUMNS);
        const std::size_t row = i / INDICATOR_COLUMNS;  // whole rows
        const float y0 = f.inner_min.y + INDICATOR_ROW_HEIGHT * static_cast<float>(row);
        const float middle = x0 + width / 2;
        // The same widget is shown once per sample, so the index has to tell the cells apart.
        ImGui::PushID(static_cast<int>(i));
        ImGui::SetCursorScreenPos({middle - es::ICON_SIZE / 2, y0 + 8});
        (void)es::show(samples[i], repaint);
        // A label wider than its cell goes on two lines, each centred under the icon.
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        // A label that is still too tall or too wide is cut at its own cell and does not run into
        // the next one.
        painter.PushClipRect({x0, y0}, {x0 + width, y0 + INDICATOR_ROW_HEIGHT - 6}, true);
        float y = y0 + 8 + es::ICON_SIZE + 6;
        for (const std::string& line : wrapped(indicator_label(samples[i]), width - 6)) {
            const ImVec2 size = ImGui::CalcTextSize(line.c_str());
            painter.AddText({middle - size.x / 2, y},
                            ui::to_draw(es::caption_colour(samples[i].tone)), line.c_str());
            y += ImGui::GetTextLineHeight();
        }
        painter.PopClipRect();
        ImGui::PopID();
    }
    kit::end_frame();
    ImGui::SetCursorScreenPos(below);
    // The spinners turn while the grid is on the screen.
    if (repaint && f.visible)
        store.request_repaint(anim::REPAINT_SECONDS);
}

// ---- Guess mode.

// A ring of that radius and width in `colour` over a dark ring `under` times as wide.
void outlined_ring(
    ImDrawList& painter, ImVec2 at, float radius, float w, float under, ImU32 colour) {
    // The dark ring goes first, so that it shows only as a rim on both sides of the coloured one.
    // It keeps the ring readable on light and dark ground alike.
    painter.AddCircle(at, radius, IM_COL32(0, 0, 0, 165), 48, under * w);
    painter.AddCircle(at, radius, colour, 48, w);
}

void guess_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> texts = guess_steps();
    const FigureKey id = analysis_key(AnalysisFigure::Guess, "guess");
    auto found = store.get_or_build<GuessFigure>(id);
    GuessFigure& guess = found.state;
    // Built once and kept, as the state copies an analysis and sorts its candidates.
    if (!guess.built)
        guess = guess_figure_state(found.demo, env.mistake_classes);
    const demo::Demo& demo = found.demo;
    kit::animated_figure(
        store, id, GUESS_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float left = f.inner_min.x;
            const float top = f.inner_min.y;
            const float right = f.inner_max.x;
            const float bottom = f.inner_max.y;
            const float h = bottom - top;
            // Steps 2 and 3 show the answer. In step 1 the guess counts as made from 0.15 on,
            // while the pointer is still pressed.
            const bool answered = at.step >= 2;
            const bool judging = at.step == 1 && at.fraction >= 0.15F;
            // The answered table holds the guessed move as a candidate of its own. Before that the
            // demo's own table is used, which need not contain the guess.
            const rv::Analyses& analyses = answered ? guess.analyses : demo.analyses;
            const auto g = board::figure_board({left, top}, {left + h, bottom}, demo.game, analyses,
                                               guess.node, env, true, answered);
            if (!g)
                return;
            const float c = g->cell;
            const ImVec2 p = to_im(game::geometry::point_center(*g, GUESS_POINT));
            if (answered) {
                // The radius is reduced by half the line's width so that the coloured ring ends at
                // 0.48 of a cell. With a cell of 40 the line is 2.8 wide, the radius 17.8 and the
                // outer edge 19.2.
                const float w = std::max(0.07F * c, 1.0F);
                outlined_ring(painter, p, 0.48F * c - 0.5F * w, w, 1.6F, GUESS_VIOLET);
            } else if (judging) {
                painter.AddCircle(p, 0.92F * 0.48F * c, IM_COL32(150, 96, 232, 115), 48,
                                  std::max(0.09F * c, 1.0F));
            }
            if (at.step == 0) {
                // The pointer comes from beside the board's lower corner, sets off at 0.1 and
                // reaches the point at 0.8. It then rests there, so step 1 can go on from the same
                // place.
                const ImVec2 from{left + h + 20, bottom};
                const ImVec2 tip = lerp(from, p, ease((at.fraction - 0.1F) / 0.7F));
                anim::draw_pointer(painter, tip.x, tip.y, false);
            } else if (at.step == 1) {
                anim::draw_pointer(painter, p.x, p.y, at.fraction >= 0.05F && at.fraction < 0.2F);
            }

            const ImVec2 panel_min{left + h + 14, top};
            // The board takes a square as wide as the figure is high. In a narrow window nothing
            // is left beside it, and the panel is dropped while the board stays.
            if (panel_min.x >= right)
                return;
            painter.AddRectFilled(panel_min, {right, bottom},
                                  ui::to_draw(settings_sync::chrome_in_force().sunken), 6);
            kit::text_at(painter, 11, {left + h + 24, top + 8}, faint_text(),
                         i18n::tr("areas-candidates"), 0, 0);
            // The real candidates view is filled with sample values, so the figure follows the
            // look of the panel it explains.
            app::panels::move_info::CandidatesView view;
            view.turn = app::panels::move_info::turn_at(demo.game, guess.node);
            // The style's class colours have straight alpha, the view wants them premultiplied.
            // Handing them over unconverted would draw translucent colours too bright.
            for (const ImU32 colour : env.board_style.class_colours)
                view.class_colors.push_back(ui::from_straight(colour));
            view.shape_help = false;
            // The heading goes through the three phases of a guess: the prompt, the wait and the
            // verdict. The tally in the note changes together with the verdict.
            view.heading = answered  ? app::board::guess_body(guess.outcome, env.mistake_classes,
                                                              demo.game.height())
                           : judging ? i18n::tr("review-guess-thinking")
                                     : i18n::tr("review-guess-prompt");
            view.note = app::board::quiz_tally(answered ? guess.after : guess.before);
            if (!answered)
                view.message = i18n::tr("report-hidden");
            const ImVec2 body_min{left + h + 24, top + 26};
            const ImVec2 body_max{right - 10, bottom - 8};
            // A child window of zero or negative width is taken by the toolkit as a request to
            // fill the space left, so a body without room has to be skipped.
            if (body_max.x > body_min.x) {
                ImGui::SetCursorScreenPos(body_min);
                if (ImGui::BeginChild("candidates",
                                      {body_max.x - body_min.x, body_max.y - body_min.y}, false,
                                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground))
                    (void)app::panels::move_info::show(
                        view, app::panels::move_info::rows_for_node(demo.game, analyses, guess.node,
                                                                    env.mistake_classes));
                // The toolkit wants EndChild after every BeginChild, even when that returned
                // false. It must stay outside the condition.
                ImGui::EndChild();
            }
            if (at.step == 3) {
                // The highlight fades in over the first fifth of the step and then stays. Only
                // alpha is scaled: at full strength the fill has 0.18 of the accent's alpha and
                // the border all of it.
                const float e = ease(at.fraction / 0.2F);
                const ImVec4 a = ImGui::ColorConvertU32ToFloat4(accent_colour());
                const auto scaled = [&](float k) {
                    return ImGui::ColorConvertFloat4ToU32({a.x, a.y, a.z, a.w * k});
                };
                painter.AddRectFilled({left + h + 16, top + 2}, {right - 2, bottom - 2},
                                      scaled(0.18F * e), 4);
                painter.AddRect({left + h + 16, top + 2}, {right - 2, bottom - 2}, scaled(e), 4, 0,
                                2);
            }
        });
}

// ---- Analysis made with another model.

void model_notice_figure() {
    const kit::Frame f = kit::begin_frame(MODEL_NOTICE_HEIGHT);
    const ImVec2 below = ImGui::GetCursorScreenPos();
    // As wide as a real notice, or narrower where the page is. The notice is then placed against
    // the right edge of the frame.
    const float w = std::min(f.inner_max.x - f.inner_min.x, app::panels::toasts::COLUMN_WIDTH);
    ImGui::SetCursorScreenPos({f.inner_max.x - w, f.inner_min.y});
    const std::string text = model_notice_text();
    // The notice as it comes up in the corner of the window; its buttons do nothing here.
    (void)app::panels::toasts::toast_frame(
        app::panels::toasts::Politeness::Polite,
        app::panels::toasts::stroke_of(NoticeLevel::Warning), "model-notice",
        [&] {
            // The text wraps 24 before the notice's full width, counted from where the text
            // begins, to stay clear of the border.
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + w - 24);
            ImGui::TextUnformatted(text.c_str());
            ImGui::PopTextWrapPos();
            windows::notice_buttons_figure();
        },
        w);
    kit::end_frame();
    ImGui::SetCursorScreenPos(below);
}

// ---- The failed engine's popover.

void failed_popover_figure(const EngineFacts& engine) {
    const es::IndicatorText failed = failed_indicator();
    const es::Banner sample = failure_sample(engine);
    const kit::Frame f = kit::begin_frame(FAILED_POPOVER_HEIGHT);
    const ImVec2 below = ImGui::GetCursorScreenPos();
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float right = f.max.x;
    painter.AddRectFilled(f.inner_min, {f.inner_max.x, f.inner_min.y + 30},
                          ImGui::GetColorU32(ImGuiCol_MenuBarBg), 4);
    // A drawn bar with the real indicator at its right end. The icon's repaint request is ignored,
    // as a failed engine shows no spinner.
    ImGui::SetCursorScreenPos({right - 38, f.min.y + 12});
    bool repaint = false;
    (void)es::show(failed, repaint);
    // The popover as the icon opens it, flush with the bar's right end and of a fixed size: a
    // long translation is cut by the frame, never grows it.
    const ImVec2 at{right - 344, f.min.y + 42};
    // 336 wide and starting 344 from the frame's right edge, the popover ends 8 before it. Its
    // height is whatever the frame has left below the bar.
    ImGui::SetCursorScreenPos(at);
    // A child window stands in for the popup, because a real one would float above the page and
    // could not scroll with it. The popup's background and rounding are lent to it, and both must
    // be popped again after EndChild.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetColorU32(ImGuiCol_PopupBg));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, ImGui::GetStyle().PopupRounding);
    if (ImGui::BeginChild("failed-popover", {336, f.inner_max.y - at.y}, true,
                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse))
        // The buttons act on nothing: the figure drops what was chosen.
        (void)es::detail(failed, sample, {});
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    kit::end_frame();
    ImGui::SetCursorScreenPos(below);
}

}  // namespace

// The index must be checked before the cast, since the table of contents hands over a plain
// number. An index out of range draws nothing.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<AnalysisFigure>(index)) {
        case AnalysisFigure::Spread:
        case AnalysisFigure::Modes:
        case AnalysisFigure::Verify:
            draw_search_figure(static_cast<AnalysisFigure>(index), env, store);
            return;
        case AnalysisFigure::Sweep:
            sweep_figure(env, store);
            return;
        case AnalysisFigure::Reanalyze:
            reanalyze_figure(env, store);
            return;
        case AnalysisFigure::Transforms:
            transforms_figure(env, store);
            return;
        case AnalysisFigure::Regions:
            regions_figure(env, store);
            return;
        case AnalysisFigure::Indicators:
            indicator_figure(env.engine, store);
            return;
        case AnalysisFigure::FailedPopover:
            failed_popover_figure(env.engine);
            return;
        case AnalysisFigure::Guess:
            guess_figure(env, store);
            return;
        case AnalysisFigure::ModelNotice:
            model_notice_figure();
            return;
        // An index within range but without a drawing of its own gets the general placeholder.
        default:
            figure_to_come(index, env, store);
            return;
    }
}

// The captions as text, without drawing anything. They need no key bindings, only the engine
// facts, on which the indicator samples and the failure's text depend. An index out of range gives
// an empty list.
std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<AnalysisFigure>(index)) {
        case AnalysisFigure::Spread:
            return spread_captions();
        case AnalysisFigure::Modes: {
            std::vector<std::string> out;
            for (ModeStep& step : mode_steps())
                out.push_back(std::move(step.caption));
            return out;
        }
        case AnalysisFigure::Verify:
            // As for the rounds, the step that names the reader's key is left out.
            return {i18n::tr("help-analysis-verify-fig-hollow"),
                    i18n::tr("help-analysis-verify-fig-fill"),
                    i18n::tr("help-analysis-verify-fig-done")};
        case AnalysisFigure::Reanalyze:
            return reanalyze_captions();
        case AnalysisFigure::Transforms: {
            std::vector<std::string> out;
            for (TransformStep& step : transform_steps())
                out.push_back(std::move(step.caption));
            return out;
        }
        case AnalysisFigure::Sweep:
            // The step that names the reader's key is left out: the index is the same for
            // every binding.
            return {i18n::tr("help-analysis-game-fig-before"),
                    i18n::tr("help-analysis-game-fig-rise"),
                    i18n::tr("help-analysis-game-fig-done")};
        case AnalysisFigure::Regions:
            return region_captions();
        case AnalysisFigure::Indicators: {
            std::vector<std::string> out;
            // The same list the grid is drawn from, so a state that this build does not show is
            // not listed either.
            for (const es::IndicatorText& sample : indicator_samples(engine))
                out.push_back(indicator_label(sample));
            return out;
        }
        case AnalysisFigure::FailedPopover:
            return {failure_sample(engine).text};
        case AnalysisFigure::Guess:
            return guess_steps();
        case AnalysisFigure::ModelNotice:
            return {i18n::tr("files-recompute")};
        default:
            return {};
    }
}

// ---- Shared pieces.

std::uint32_t stagger(std::uint32_t seed) {
    // A fixed scatter of 0 to 999 in place of random numbers: the same seed gives the same value
    // in every frame, so the bars do not jitter. Seed 0 gives 769.
    return (std::rotl(seed, 13) ^ 0x9E3779B9U) % 1000U;
}

// Smooth start and stop between 0 and 1, flat outside. 0.25 gives 0.15625 and 0.5 gives 0.5.
// Callers rely on the clamping and pass values below 0 or above 1 to make something wait.
float ease(float x) {
    // Clamping would let a NaN through, and it would then reach the coordinates.
    if (std::isnan(x))
        return 0;
    const float c = std::clamp(x, 0.0F, 1.0F);
    return c * c * (3 - 2 * c);
}

void progress_strip(ImVec2 min,
                    ImVec2 max,
                    bool running,
                    float fraction,
                    const settings::Settings& settings,
                    DemoStore* store) {
    namespace activity = app::panels::chart::activity;
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_FrameBg));
    // Written as "not greater than zero" so that a NaN is turned away too. The empty track has
    // been drawn by then.
    if (!running || !(fraction > 0))
        return;
    const activity::Style style = settings.display.animation_style;
    double time = 0;
    // Time moves only with a store, with animations switched on and with a style that moves. In
    // all other cases the wash is drawn at time 0 and asks for no repaint.
    if (store != nullptr && settings.display.animations && !activity::is_still(style)) {
        store->request_repaint(activity::FRAME_INTERVAL);
        time = activity::now();
    }
    // The wash covers the done part of the track, never more than all of it: at 0.3 of a track 200
    // wide it ends after 60.
    const float right = min.x + (max.x - min.x) * std::min(1.0F, fraction);
    activity::WashMesh mesh;
    activity::color_at(mesh, app::panels::chart::Rect{min.x, min.y, right, max.y}, time, style,
                       1.0F);
    // Each cell of the wash: its corners clockwise from the top left.
    for (std::size_t v = 0; v + 3 < mesh.vertices.size(); v += 4) {
        const auto& q = mesh.vertices;
        // Opposite corners are vertices 0 and 2 of the four. The colours go in the order top left,
        // top right, bottom right, bottom left, which is the order of the vertices.
        painter.AddRectFilledMultiColor({q[v].pos.x, q[v].pos.y}, {q[v + 2].pos.x, q[v + 2].pos.y},
                                        ui::to_draw(q[v].colour), ui::to_draw(q[v + 1].colour),
                                        ui::to_draw(q[v + 2].colour), ui::to_draw(q[v + 3].colour));
    }
}

// The points may name any two opposite corners, as a drag can go in any direction. The result
// covers whole cells: from column 2 to 4 and row 5 to 8 with a cell of 20 it measures 60 by 80.
std::pair<ImVec2, ImVec2> region_rect(const game::BoardGeometry& geometry,
                                      std::array<std::uint8_t, 4> points) {
    const ImVec2 a = to_im(game::geometry::point_center(geometry, {points[0], points[1]}));
    const ImVec2 b = to_im(game::geometry::point_center(geometry, {points[2], points[3]}));
    const float half = geometry.cell / 2;
    return {{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half},
            {std::max(a.x, b.x) + half, std::max(a.y, b.y) + half}};
}

// ---- Whole-game rounds.

Budgets budgets(const settings::EngineSection& engine) {
    // Fast is raised to at least 1, since it is divided by, and the maximum to at least fast,
    // since fast is subtracted from it. Settings of 500 and 200 thus become 500 and 500.
    const std::uint32_t fast = std::max<std::uint32_t>(engine.fast_visits, 1);
    return {fast, std::max(engine.max_visits, fast)};
}

std::uint32_t sweep_rounds(const Budgets& b) {
    // The visits above the fast budget, divided by it and rounded up: 100 and 350 give 3 rounds.
    // Equal budgets would give 0, and the lower bound makes that one round.
    const std::uint32_t rounds = (b.max - b.fast + b.fast - 1) / b.fast;
    return std::max<std::uint32_t>(rounds, 1);
}

// The run starts at 1.2 and its rounds share the next 1.7 evenly. With 3 rounds, t = 2.05 is
// halfway and gives round 1 at fraction 0.5.
SweepAt sweep_at(float t, const Budgets& b) {
    const std::uint32_t rounds = sweep_rounds(b);
    const float p = std::clamp((t - 1.2F) / 1.7F, 0.0F, 1.0F) * static_cast<float>(rounds);
    const float whole = std::floor(p);
    SweepAt out;
    // Lasts until 3.3, though the rounds are through at 2.9, so the full strip stays visible for a
    // moment.
    out.running = t >= 1.2F && t < 3.3F;
    // Counted from 0, and equal to the number of rounds once all are done. Users of `round` must
    // allow for that value.
    out.round = std::min(rounds, static_cast<std::uint32_t>(whole));
    out.round_fraction = p - whole;
    return out;
}

std::vector<float> sweep_bar_heights(float t, const Budgets& b) {
    const std::uint32_t rounds = sweep_rounds(b);
    const SweepAt at = sweep_at(t, b);
    // Every position starts at the fast budget, which is also what is returned for the time before
    // the run.
    std::vector<float> out(LINE_BARS, static_cast<float>(b.fast));
    for (std::size_t i = 0; i < LINE_BARS; ++i) {
        float& h = out[i];
        if (i == BOARD_BAR || (t >= 1.2F && at.round >= rounds)) {
            h = static_cast<float>(b.max);
        } else if (t >= 1.2F) {
            const std::uint64_t k = at.round;
            // A round lifts a bar from `lo` to `hi`, both capped at the maximum, so the last round
            // may be a smaller step. `k` has 64 bits to keep the products from overflowing.
            const auto lo = static_cast<float>(std::min<std::uint64_t>(b.max, b.fast * (k + 1)));
            const auto hi = static_cast<float>(std::min<std::uint64_t>(b.max, b.fast * (k + 2)));
            // Each bar gets its own delay of up to half a round and rises during the half round
            // after it. As the delay stays below 0.5, every bar arrives before the round ends, and
            // the next round begins without a jump.
            const std::uint32_t m = stagger(static_cast<std::uint32_t>(i) * 0x9E3779B1U);
            const float e = std::min(
                1.0F, std::max(0.0F, 2 * (at.round_fraction - static_cast<float>(m) / 2000)));
            // With budgets of 100 and 350 at t = 2.05, bar 0 lies between 200 and 300. Its delay
            // is 769 / 2000 = 0.3845, so e = 2 * (0.5 - 0.3845) = 0.231 and the bar stands at
            // about 223.
            h = lo + (hi - lo) * e;
        }
    }
    return out;
}

std::vector<std::string> sweep_captions(const FigureEnv& env) {
    return {
        i18n::tr("help-analysis-game-fig-before"),
        i18n::tr("help-analysis-game-fig-start", {{"key", navigate::key_text(env, Action::Sweep)}}),
        i18n::tr("help-analysis-game-fig-rise"), i18n::tr("help-analysis-game-fig-done")};
}

// ---- Regions.

RegionTables region_tables(const demo::Demo& demo) {
    RegionTables out;
    out.built = true;
    out.node = demo.node_at(REGIONS_NODE);
    const rv::NodeAnalysis* stored = rv::analysis_of(demo.analyses, out.node);
    // A node without an analysis gives empty tables rather than a null access, and the board is
    // then drawn without those candidates.
    const rv::NodeAnalysis before = stored != nullptr ? *stored : rv::NodeAnalysis{};
    rv::analysis_entry(out.before, out.node) = before;

    rv::NodeAnalysis region = before;
    // The old candidates stay in the table but lose their rank, so that the four added below are
    // the ranked ones.
    for (auto& [move, c] : region.candidates)
        c.order = rv::UNRANKED;
    const double lead = before.root ? before.root->score_lead : 0.0;
    // A lead counts for Black, so a loss lowers it when Black is to play and raises it when White
    // is. At a lead of 1.0, a loss of 2.2 gives -1.2 for Black and 3.2 for White.
    const double sign = demo.game.to_play(out.node) == game::Color::Black ? -1.0 : 1.0;

    const struct {
        std::uint8_t x, y;
        double loss;
        std::uint32_t visits;
    } added[] = {{6, 6, 2.2, 240}, {5, 6, 3.4, 120}, {6, 5, 4.9, 80}, {7, 7, 7.5, 40}};

    std::uint32_t order = 0;
    for (const auto& a : added) {
        const game::Vertex mv = game::Vertex::at({a.x, a.y});
        rv::Candidate c;
        c.mv = mv;
        c.pv = {mv};
        c.prior = 0.01;
        c.visits = a.visits;
        // Ranks follow the order of the list, which therefore has to run from the smallest loss to
        // the largest.
        c.order = order++;
        c.score_lead = lead + sign * a.loss;
        c.winrate = demo::win_rate_of_lead(c.score_lead);
        // Replaces the demo's own candidate, should there be one on the same point.
        region.candidates[mv] = c;
    }
    rv::analysis_entry(out.region, out.node) = std::move(region);

    rv::NodeAnalysis excluded = before;
    std::uint32_t next = 0;
    // Walks the candidates of `before` while writing to the copy, so the new ranks cannot disturb
    // the walk.
    for (const rv::Candidate* ranked : rv::ranked_candidates(before)) {
        const auto p = ranked->mv.point();
        // The edges belong to the exclusion. A move without a point on the board lies outside it
        // and keeps a rank.
        const bool inside = p && p->x >= EXCLUSION_POINTS[0] && p->x <= EXCLUSION_POINTS[2] &&
                            p->y >= EXCLUSION_POINTS[1] && p->y <= EXCLUSION_POINTS[3];
        // Ranks close up over what is left out: of three candidates with the second inside, the
        // first gets 0, the third 1 and the second none.
        excluded.candidates[ranked->mv].order = inside ? rv::UNRANKED : next++;
    }
    rv::analysis_entry(out.excluded, out.node) = std::move(excluded);
    return out;
}

RegionsAt regions_at(std::size_t step, float fraction) {
    switch (step) {
        case 0:
            return {0, static_cast<std::uint8_t>(fraction >= 0.62F ? 1 : 0), 0};
        case 1:
            return {1, 1, 0};
        case 2:
            return fraction < 0.65F ? RegionsAt{1, 0, 1} : RegionsAt{2, 2, 1};
        // Takes step 3 and any higher one, so a step out of range shows the end of the figure.
        default:
            return fraction < 0.4F ? RegionsAt{2, 2, 1} : RegionsAt{0, 0, 1};
    }
}

std::vector<std::string> region_captions() {
    return {
        i18n::tr("help-analysis-regions-fig-drag"), i18n::tr("help-analysis-regions-fig-result"),
        i18n::tr("help-analysis-regions-fig-exclude"), i18n::tr("help-analysis-regions-fig-clear")};
}

// ---- Engine indicator states.

std::vector<es::IndicatorText> indicator_samples(const EngineFacts& engine) {
    using es::Progress;
    using es::Tone;
    // The text says 42 percent and the ring below is given 0.42: the two must be changed together.
    const std::string percent = i18n::tr("units-percent", {{"value", board::number_text(42, 0)}});
    const auto busy = [](const char* id) {
        return es::IndicatorText{i18n::tr(id), Progress::Spinner, 0, Tone::Working};
    };
    std::vector<es::IndicatorText> out;
    // The most there can be: seven states every build shows, one for downloads and two for setting
    // up an engine. A build with neither shows 7, one with a bundled engine only shows 9.
    out.reserve(10);
    // Only a build that downloads fetches a model, and only one with an engine to set up (the
    // installer's or a download) installs and tests it.
    if (engine.downloads)
        out.push_back({i18n::tr("wizard-indicator-downloading-model-share", {{"percent", percent}}),
                       Progress::Fraction, 0.42F, Tone::Working});
    if (engine.downloads || engine.bundled) {
        out.push_back(busy("wizard-indicator-installing-engine"));
        out.push_back(busy("wizard-indicator-testing"));
    }
    // The ready state carries no text, as the indicator itself shows none then. `indicator_label`
    // supplies the words under it.
    out.insert(out.end(),
               {
                   busy("wizard-indicator-starting"),
                   busy("wizard-indicator-loading-model"),
                   busy("wizard-indicator-tuning"),
                   {std::nullopt, Progress::None, 0, Tone::Ready},
                   busy("wizard-indicator-restarting"),
                   failed_indicator(),
                   {i18n::tr("wizard-indicator-absent"), Progress::None, 0, Tone::Problem},
               });
    return out;
}

// Gives the sample's own text, or the ready label for a sample without one, so each cell of the
// grid has something to read.
std::string indicator_label(const es::IndicatorText& sample) {
    return sample.text ? *sample.text : i18n::tr("wizard-indicator-ready");
}

// Rounds up to whole rows, so a last row that is partly filled gets its full height. No samples
// give a height of 0.
float indicator_grid_height(std::size_t samples) {
    const std::size_t rows = (samples + INDICATOR_COLUMNS - 1) / INDICATOR_COLUMNS;
    return INDICATOR_ROW_HEIGHT * static_cast<float>(rows);
}

// ---- Analysis made with another model.

std::string model_notice_text() {
    return i18n::tr("files-network-differs", {{"networks", std::string(SAMPLE_STORED_MODEL)},
                                              {"active", std::string(SAMPLE_RUNNING_MODEL)}});
}

// ---- The failed engine's popover.

es::IndicatorText failed_indicator() {
    // One definition for the grid and the popover figure, which must show the same failure.
    return {i18n::tr("wizard-indicator-failed"), es::Progress::None, 0, es::Tone::Problem};
}

// The failure message is put into the banner's sentence, followed by two lines of sample output.
// The actions offered depend on whether this build can download an engine.
es::Banner failure_sample(const EngineFacts& engine) {
    return {i18n::tr("wizard-banner-failed",
                     {{"message", i18n::tr("help-analysis-status-example-failure")}}),
            {i18n::tr("help-analysis-status-example-output-1"),
             i18n::tr("help-analysis-status-example-output-2")},
            es::failed_actions({}, es::graphics_build_remedy(engine.downloads))};
}

// ---- Guess mode.

std::vector<std::string> guess_steps() {
    // Four steps, which `guess_figure` tells apart by number: approach, thinking, answer and
    // tally. A caption added or moved here shifts what is drawn.
    return {i18n::tr("help-analysis-guess-fig-hidden"),
            i18n::tr("help-analysis-guess-fig-thinking"),
            i18n::tr("help-analysis-guess-fig-reveal"), i18n::tr("help-analysis-guess-fig-score")};
}

// Prepares the answer of the guess figure: a copy of the node's analysis with the guess added, the
// verdict on it and the tally before and after.
GuessFigure guess_figure_state(const demo::Demo& demo, const rv::MistakeClasses& classes) {
    GuessFigure out;
    out.built = true;
    out.node = demo.node_at(GUESS_NODE);
    const game::Color mover = demo.game.to_play(out.node);
    const rv::NodeAnalysis* stored = rv::analysis_of(demo.analyses, out.node);
    // Works on a copy, as the demo's own analysis is still drawn in the first two steps.
    rv::NodeAnalysis copy = stored != nullptr ? *stored : rv::NodeAnalysis{};
    const double root = copy.root ? copy.root->score_lead : 0.0;
    const game::Vertex at = game::Vertex::at(GUESS_POINT);
    rv::Candidate guessed;
    guessed.mv = at;
    guessed.pv = {at};
    guessed.prior = 0.01;
    guessed.visits = 60;
    guessed.order = rv::UNRANKED;
    // The guess gives away 2.3 points for the player to move.
    guessed.score_lead = mover == game::Color::Black ? root - 2.3 : root + 2.3;
    guessed.winrate = demo::win_rate_of_lead(guessed.score_lead);
    // Overwrites a candidate the demo may already have on this point, so that the loss chosen
    // above is the one shown.
    copy.candidates[at] = guessed;
    rv::analysis_entry(out.analyses, out.node) = std::move(copy);

    // Losses are taken from the review's own classification instead of being set by hand, so the
    // verdict agrees with the rows of the candidates view.
    std::vector<rv::ClassifiedCandidate> entries =
        rv::node_candidates(out.analyses, out.node, mover, classes);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // By rank first. Candidates of equal rank, such as the unranked ones, follow by falling
        // visits.
        return a.order != b.order ? a.order < b.order : a.visits > b.visits;
    });
    app::board::GuessOutcome& o = out.outcome;
    o.guess = at;
    // With no candidates at all the guess counts as the best move, which avoids reading the front
    // of an empty list.
    o.best = entries.empty() ? at : entries.front().mv;
    const auto loss_of = [&](const game::Vertex& mv) {
        const auto e =
            std::find_if(entries.begin(), entries.end(), [&](const auto& c) { return c.mv == mv; });
        // A move that is not among the candidates counts as losing nothing.
        return e != entries.end() ? e->loss : 0.0;
    };
    const auto children = demo.game.entry(out.node).children();
    // The first child is the move the game went on with. At the end of the line, or when that
    // child holds no move, the outcome's game move stays unset.
    if (!children.empty()) {
        if (const auto played = demo.game.node_move(children.front())) {
            o.game_move = played->vertex;
            o.game_loss = loss_of(played->vertex);
        }
    }
    o.guess_loss = loss_of(at);
    o.class_index = rv::classes::classify(classes.thresholds, o.guess_loss);
    const bool found_best = o.best == at;
    const std::uint32_t best = found_best ? 2 : 1;
    // Points lost, guesses made and best moves found. A guess that loses 2.3 takes the first from
    // 3.6 to 5.9 and the second from 2 to 3.
    out.before = {3.6, 2, best};
    out.after = {
        3.6 + o.guess_loss, 3,
        found_best || std::fabs(o.guess_loss) < app::board::GUESS_BEST_MARGIN ? best + 1 : best};
    return out;
}

}  // namespace moriv::app::help::examples::analysis
