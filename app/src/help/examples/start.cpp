/*
 * Draws three help figures: a guided tour of the window's areas, a six-step walk through a first
 * review, and a still row of engine indicators. The two animated ones hand a painter to
 * `kit::animated_figure`, which calls it with the current step and the fraction of that step gone
 * by; the painter works the whole picture out from those two numbers. What to show comes from
 * plain functions (`tour_items`, `tour_areas`, `review_frame`, `indicator_states`), and the
 * painters only turn it into pixels. The caption functions use the same item, state and text
 * sources as the figures. Step numbers are the link between captions and pictures, so their order
 * has to agree.
 */
#include "help/examples/start.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "moriv/docking/tree.h"
#include "moriv/review/analysis.h"

#include "areas.h"
#include "board/figure.h"
#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/controls.h"
#include "help/examples/kit.h"
#include "help/examples/navigate.h"
#include "help/pages/text.h"
#include "help/search.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "panels/engine_status/panel.h"
#include "settings/values.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::start {

namespace dk = moriv::docking;
using areas::Editor;
using input::actions::Action;

namespace {

// The id combines the chapter's family with the figure's own number. Store entries of one figure
// share it and are told apart by a name, such as "chart" and "review".
std::uint32_t area_id(StartFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Start), static_cast<std::uint8_t>(figure)});
}

// Eases in and out between 0 and 1: 0.25 gives 0.0625 × 2.5 = 0.156, and 0.5 gives 0.5. The clamp
// matters because `review_frame` passes values below 0 and above 1, where the cubic would swing
// back.
float smooth(float u) {
    u = std::clamp(u, 0.0F, 1.0F);
    return u * u * (3 - 2 * u);
}

// Alpha is multiplied along with the colour channels, which is how a premultiplied colour is faded
// without changing its hue.
ImU32 scaled(ImVec4 c, float by) {
    return ImGui::ColorConvertFloat4ToU32({c.x * by, c.y * by, c.z * by, c.w * by});
}

// ---- the window tour ----

// The tour's miniature board: a few stones on a 9 × 9 grid in the square.
void miniature_board(ImDrawList& painter, ImVec2 min, ImVec2 max) {
    // The square is 20 shorter than the smaller dimension, so at least 10 stays free on every side
    // once it is centred. An area of 20 or less draws no board.
    const float side = std::min(max.x - min.x, max.y - min.y) - 20;
    if (side <= 0)
        return;
    const ImVec2 lo{(min.x + max.x - side) * 0.5F, (min.y + max.y - side) * 0.5F};
    painter.AddRectFilled(lo, {lo.x + side, lo.y + side}, IM_COL32(220, 179, 92, 255), 3);
    // The square is split into 9 cells and the lines run through the cell centres. With a side of
    // 90 a cell is 10, and the lines lie at 5, 15 and so on up to 85, leaving half a cell of wood
    // outside the outer lines.
    const float m = side / 9;
    for (int k = 0; k < 9; ++k) {
        const float at = (static_cast<float>(k) + 0.5F) * m;
        painter.AddLine({lo.x + at, lo.y + m / 2}, {lo.x + at, lo.y + side - m / 2},
                        IM_COL32(0, 0, 0, 120), 0.6F);
        painter.AddLine({lo.x + m / 2, lo.y + at}, {lo.x + side - m / 2, lo.y + at},
                        IM_COL32(0, 0, 0, 120), 0.6F);
    }

    struct Stone {
        int column, row;
        bool black;
    };

    // Columns and rows count from 0 at the top left, so {4, 4} is the centre point.
    for (const Stone s : {Stone{4, 4, true}, Stone{6, 2, false}, Stone{6, 3, true},
                          Stone{7, 3, false}, Stone{2, 4, false}}) {
        const ImVec2 c{lo.x + (static_cast<float>(s.column) + 0.5F) * m,
                       lo.y + (static_cast<float>(s.row) + 0.5F) * m};
        // A radius of 0.46 cells leaves a gap of 0.08 cells between stones on neighbouring points.
        painter.AddCircleFilled(
            c, 0.46F * m, s.black ? IM_COL32(20, 20, 20, 255) : IM_COL32(240, 240, 240, 255), 20);
        painter.AddCircle(c, 0.46F * m, IM_COL32(60, 60, 60, 255), 20, 0.5F);
    }
}

void tour_figure(const FigureEnv&, DemoStore& store) {
    // There is one step for each item, and the captions are built in the same order. The painter
    // holds `items` by reference, so it must not be called after this function returns.
    const std::vector<TourItem> items = tour_items();
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const TourItem& item : items)
        texts.push_back(areas::name(item.editor) + " \u2014 " + item.text);
    kit::animated_figure(
        store, figure_key(area_id(StartFigure::Tour), "tour"), TOUR_HEIGHT, items.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const ImGuiStyle& style = ImGui::GetStyle();
            // The menu bar with six menu titles as bars.
            painter.AddRectFilled(f.inner_min, {f.inner_max.x, f.inner_min.y + 14},
                                  ImGui::GetColorU32(ImGuiCol_MenuBarBg), 3);
            // Titles start 36 apart, so a width must stay under 36 to keep neighbours from
            // touching; the widest, 34, leaves 2. The loop below counts to 6, the number of widths
            // here.
            constexpr float WIDTHS[] = {22, 20, 26, 16, 34, 20};
            for (int i = 0; i < 6; ++i) {
                const float x = f.inner_min.x + 8 + 36 * static_cast<float>(i);
                painter.AddRectFilled({x, f.inner_min.y + 5}, {x + WIDTHS[i], f.inner_min.y + 9},
                                      scaled(style.Colors[ImGuiCol_Text], 0.6F), 2);
            }
            const ui::Rgba accent = settings_sync::chrome_in_force().accent;
            // A step past the end keeps the last item lit. The list must not be empty, or `size()
            // - 1` would wrap round.
            const Editor lit_editor = items[std::min(at.step, items.size() - 1)].editor;
            ImFont* font = ImGui::GetFont();
            for (const TourArea& area :
                 tour_areas({f.inner_min.x, f.inner_min.y + 18}, f.inner_max)) {
                // Each area is drawn 1.5 in from its edges, which leaves a gap of 3 between
                // neighbours that share an edge.
                const ImVec2 a0{area.min.x + 1.5F, area.min.y + 1.5F};
                const ImVec2 a1{area.max.x - 1.5F, area.max.y - 1.5F};
                const bool lit = area.editor == lit_editor;
                if (lit) {
                    // The fill grows from 0.25 to 0.45 of the accent over the first 15% of the
                    // step and then holds. At fraction 0.075 the eased value is 0.5, giving 0.35.
                    const float p = 0.25F + 0.2F * smooth(std::min(at.fraction / 0.15F, 1.0F));
                    painter.AddRectFilled(a0, a1, ui::to_draw(ui::scaled(accent, p)), 4);
                    painter.AddRect(a0, a1, ui::to_draw(accent), 4, 0, 2);
                } else {
                    painter.AddRectFilled(a0, a1, kit::figure_background(), 4);
                    painter.AddRect(a0, a1, ImGui::GetColorU32(ImGuiCol_Border), 4);
                }
                const std::string name = areas::name(area.editor);
                if (area.editor == Editor::Board) {
                    // The name's pill stands above the board, in any language: the board
                    // (kept 10 inside what it is given) starts below the pill's tallest form,
                    // the lit one, which ends 7 under the text's top.
                    const float text = font->CalcTextSizeA(12.5F, FLT_MAX, 0, name.c_str()).y;
                    // The height is measured at the lit size even when the name is drawn at 11, so
                    // the board keeps its place when the highlight arrives or leaves. A text
                    // height of 12.5 puts the pill's bottom at 19.5 below `a0.y`, and the board's
                    // top at 22.5 or lower.
                    miniature_board(painter, {a0.x, a0.y + text}, a1);
                }
                const float size = lit ? 12.5F : 11;
                const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, name.c_str());
                // A name that does not fit its area is left out rather than clipped; the area
                // itself has been drawn by then. The width test keeps a little over 2 free at each
                // end.
                if (extent.x >= a1.x - a0.x - 4 || extent.y >= a1.y - a0.y)
                    continue;
                const ImU32 ink = ImGui::GetColorU32(lit ? ImGuiCol_Text : ImGuiCol_TextDisabled);
                if (area.editor == Editor::Board) {
                    const ImVec2 at_text{(a0.x + a1.x - extent.x) * 0.5F, a0.y + 4};
                    // The dark pill goes in before the text, 3 larger on each side, so that the
                    // name stays readable on whatever lies behind it.
                    painter.AddRectFilled({at_text.x - 3, at_text.y - 3},
                                          {at_text.x + extent.x + 3, at_text.y + extent.y + 3},
                                          IM_COL32(0, 0, 0, 120), 3);
                    painter.AddText(font, size, at_text, ink, name.c_str());
                } else {
                    painter.AddText(
                        font, size,
                        {(a0.x + a1.x - extent.x) * 0.5F, (a0.y + a1.y - extent.y) * 0.5F}, ink,
                        name.c_str());
                }
            }
        },
        kit::Box::None);
}

// ---- the first review ----

// The review's captions with each command named by `key`.
std::vector<std::string> review_texts(const std::function<std::string(Action)>& key) {
    // The order is the step order of `review_frame`: open, analyse, jump, best move, its line,
    // save. `review_figure` takes its step count from this list, so a caption added or moved here
    // needs the same change in `review_frame` and in the painter's tests for steps 3 and 4.
    return {i18n::tr("help-start-review-open"),
            i18n::tr("help-start-review-analyze", {{"key", key(Action::Sweep)}}),
            i18n::tr("help-start-review-jump", {{"key", key(Action::NextMistake)}}),
            i18n::tr("help-start-review-best"),
            i18n::tr("help-start-review-line", {{"item", i18n::tr("board-menu-preview-playout")}}),
            i18n::tr("help-start-review-save", {{"key", key(Action::Save)}})};
}

// The key of a command as the help pages write it, its chord's markup dropped.
std::function<std::string(Action)> page_keys(const FigureEnv& env) {
    // The returned function keeps a reference to `env` and is usable only while `env` lives. The
    // callers here use it up at once to build their texts.
    return [&env](Action a) {
        return search::strip_markup(pages::shortcut_or_menu_path({env.keymap, env.apple_keys}, a));
    };
}

void review_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<std::string> texts = review_texts(page_keys(env));
    // The series is kept in the store between frames. `series` and `demo` below refer into what is
    // found here, and the painter uses both.
    auto found = store.get_or_build<navigate::SeriesCache>(
        figure_key(area_id(StartFigure::FirstReview), "chart"));
    const demo::Demo& demo = found.demo;
    // Black's lead at each move, as the chart gives it.
    const app::panels::chart::ChartSeries& series =
        navigate::chart_series(found.state, demo, env.mistake_classes, *env.settings);
    // This is the index of the last main line position. The chart and its marker divide by it, so
    // the main line needs at least two entries.
    const std::size_t last = demo.main_line.size() - 1;
    // Move 14 is the position the walk stops at. The same number stands in `review_frame` and in
    // the chart's marker below, and all three have to change together, or the best move would
    // belong to a different position from the one on the board.
    const game::NodeKey before = demo.node_at(14);
    const moriv::review::Candidate* best = nullptr;
    // With no analysis for the position `best` stays null, and the figure goes on without the
    // ring, the pointer and the line of moves.
    if (const auto* a = moriv::review::analysis_of(demo.analyses, before))
        best = moriv::review::best_candidate(*a);
    kit::animated_figure(
        store, figure_key(area_id(StartFigure::FirstReview), "review"), REVIEW_HEIGHT, texts.size(),
        texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const ReviewFrame r = review_frame(at.step, at.fraction, last);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const ImVec2 b0 = f.inner_min;
            // The board stops 52 above the bottom: 46 for the score strip and 6 between them.
            const ImVec2 b1{f.inner_max.x, f.inner_max.y - 52};
            app::board::BoardWidget w(demo.game, demo.analyses, demo.node_at(r.node));
            w.coordinates = r.layers;
            w.candidates = r.layers;
            w.variation_letters = r.layers;
            w.next_move = r.layers;
            if (r.line && best != nullptr) {
                // A pass has no point and is added as a default move, so it still takes its place
                // in the line and the moves after it keep theirs.
                for (const game::Vertex& v : best->pv) {
                    const auto p = v.point();
                    w.moves.push_back(p ? app::board::FigureMove{1, p->x, p->y}
                                        : app::board::FigureMove{});
                }
                // The count is capped at 4: a line of seven moves gives 4, a line of two gives 2.
                w.move_count = std::min<std::size_t>(4, w.moves.size());
            }
            app::board::FigureStyle style;
            style.board = env.board_style;
            style.classes = env.mistake_classes;
            style.analysis = settings_sync::analysis_display(*env.settings);
            // The result may be empty, so it is tested before the pointer is placed. When set, it
            // carries the point positions and cell size of the board just painted, which keeps
            // ring and pointer on the stone's point at any figure width.
            const auto geometry = app::board::paint_board_widget(painter, b0, b1, w, style);

            // The score strip under the board.
            const ImVec2 c0{f.inner_min.x, f.inner_max.y - 46};
            const ImVec2 c1 = f.inner_max;
            const float middle = (c0.y + c1.y) * 0.5F;
            painter.AddRectFilled(c0, c1, ui::to_draw(settings_sync::chrome_in_force().sunken), 4);
            painter.AddLine({c0.x, middle}, {c1.x, middle}, IM_COL32(90, 90, 90, 255), 1);
            const float width = c1.x - c0.x - 12;
            // `k` is the last move the curve has reached: with 60 moves and `curve` at 0.5 it is
            // 30.
            const auto k = static_cast<std::size_t>(
                std::min(std::lround(r.curve * static_cast<float>(last)), static_cast<long>(last)));
            std::vector<ImVec2> points;
            // The loop also stops at the end of the series, which may be shorter than the main
            // line. A move without a score adds no point, so the curve runs straight across the
            // gap.
            for (std::size_t i = 0; i <= k && i < series.score.size(); ++i) {
                if (!series.score[i])
                    continue;
                const float lead = *series.score[i];
                // A lead for Black goes up from the middle, and 14 points or more reach the limit.
                // In the strip of 46 that limit is 23 - 4 = 19, so a lead of 7 lies 9.5 above the
                // middle line.
                points.push_back(
                    {c0.x + 6 + width * static_cast<float>(i) / static_cast<float>(last),
                     middle - ((c1.y - c0.y) / 2 - 4) * std::clamp(lead / 14, -1.0F, 1.0F)});
            }
            // While the curve has fewer than two points there is no line to draw, as at the start
            // of the analysis step.
            if (points.size() >= 2)
                painter.AddPolyline(points.data(), static_cast<int>(points.size()),
                                    IM_COL32(90, 160, 240, 255), 0, 2);
            if (r.layers) {
                // The marker uses the same 6 inset and the same scale as the curve, so it crosses
                // it at move 14, the position then on the board.
                const float x = c0.x + 6 + width * 14 / static_cast<float>(last);
                painter.AddLine({x, c0.y + 2}, {x, c1.y - 2}, IM_COL32_WHITE, 1.5F);
            }
            painter.AddText(ImGui::GetFont(), 10, {c0.x + 8, c0.y + 4},
                            IM_COL32(170, 170, 170, 255),
                            i18n::tr("help-start-review-chart").c_str());

            // The engine's move pointed out, then its line.
            if (geometry && best != nullptr && !best->pv.empty() && best->pv.front().point() &&
                (at.step == 3 || at.step == 4)) {
                // The enclosing test has already made sure that the line has a first move and that
                // it is not a pass, so both can be read here.
                const game::Point p = *best->pv.front().point();
                const game::Vec2 c = game::geometry::point_center(*geometry, p);
                const float cell = geometry->cell;
                if (at.step == 3) {
                    constexpr float PI = 3.14159265F;
                    // The ring pulses one and a half times in the step. `swell` runs between 0 and
                    // 1, so the radius runs between 0.6 and 0.672 cells, always outside a stone's
                    // edge at about half a cell.
                    const float swell = 0.5F + 0.5F * std::sin(2 * PI * 1.5F * at.fraction);
                    painter.AddCircle({c.x, c.y}, (1.25F + 0.15F * swell) * 0.48F * cell,
                                      board::BEST_COLOUR, 32, 2.5F);
                    anim::draw_pointer(painter, c.x + 0.3F * cell, c.y + 0.3F * cell, false);
                } else {
                    anim::draw_pointer(painter, c.x + 2, c.y + 2, false);
                }
            }
            if (r.key) {
                const std::string cap = navigate::key_text(env, *r.key);
                anim::draw_key_cap(painter, f.inner_max.x - 40, f.inner_min.y + 20, cap.c_str(),
                                   r.pressed);
            }
        },
        kit::Box::None);
}

// ---- the engine's states ----

void status_figure(float height, const EngineFacts& engine) {
    const kit::Frame f = kit::begin_frame(height);
    const std::vector<IndicatorState> states = indicator_states(engine);
    // `indicator_states` always gives four entries, so the division is sound and each column is a
    // quarter of the inner width.
    const float column = (f.inner_max.x - f.inner_min.x) / static_cast<float>(states.size());
    // The icons are placed by moving the layout cursor. It is saved after the frame has begun and
    // put back before it ends, so the icon positions do not leak into the layout that follows.
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const float left = f.inner_min.x + column * static_cast<float>(i);
        const float centre = left + column * 0.5F;
        // Each icon gets its own id scope, so that items made by the same call do not share an id.
        ImGui::PushID(static_cast<int>(i));
        ImGui::SetCursorScreenPos(
            {centre - app::panels::engine_status::ICON_SIZE * 0.5F, f.inner_min.y + 8});
        // The icon as the menu bar draws it; a still figure asks no frame for its ring.
        bool repaint = false;
        (void)app::panels::engine_status::show(states[i].indicator, repaint);
        ImGui::PopID();
        const std::string& label = states[i].label;
        // The label is centred under its icon at its natural width and is neither wrapped nor cut.
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        ImGui::GetWindowDrawList()->AddText(
            {centre - size.x * 0.5F, f.inner_min.y + 8 + app::panels::engine_status::ICON_SIZE + 6},
            ui::to_draw(app::panels::engine_status::caption_colour(states[i].indicator.tone)),
            label.c_str());
    }
    ImGui::SetCursorScreenPos(cursor);
    kit::end_frame();
}

}  // namespace

std::vector<TourItem> tour_items() {
    struct Row {
        Editor editor;
        const char* text;
    };

    // The row order is the order of the tour. An area lights up when its editor equals the row's,
    // so a row whose editor is not in the layout of `tour_areas` would show its caption with
    // nothing lit. Texts are looked up on each call and follow the current language.
    static constexpr Row ROWS[] = {
        {Editor::Board, "help-start-tour-board"},
        {Editor::Players, "help-start-tour-players"},
        {Editor::Tools, "help-start-tour-tools"},
        {Editor::Chart, "help-start-tour-chart"},
        {Editor::Summary, "help-start-tour-summary"},
        {Editor::Comment, "help-start-tour-comment"},
        {Editor::Moves, "help-start-tour-moves"},
        {Editor::Tree, "help-start-tour-tree"},
        {Editor::GraphBoard, "help-start-tour-board-graph"},
        {Editor::GraphLayered, "help-start-tour-layered-graph"},
        {Editor::Candidates, "help-start-tour-candidates"},
        {Editor::MoveControls, "help-start-tour-move-controls"},
    };
    std::vector<TourItem> out;
    for (const Row& r : ROWS)
        out.push_back({r.editor, i18n::tr(r.text)});
    return out;
}

std::vector<TourArea> tour_areas(ImVec2 min, ImVec2 max) {
    // The tour shows the standard layout for the advanced experience, whatever arrangement the
    // reader has. It is computed by the docking code itself, so the miniature follows changes to
    // that layout.
    const experience::StandardLayout standard =
        experience::standard_layout(app::settings::Experience::Advanced);
    const dk::Layout laid = dk::tree::layout(standard.tree, {min.x, min.y, max.x, max.y});
    std::vector<TourArea> out;
    for (const dk::LeafRect& leaf : laid.leaves) {
        const dk::Area* area = standard.tree.area(leaf.key);
        // A leaf without an area, or with one that holds no `areas::Area`, is skipped, so the
        // result may have fewer entries than the layout has leaves.
        const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        if (record == nullptr)
            continue;
        out.push_back({record->editor,
                       {leaf.rect.min_x, leaf.rect.min_y},
                       {leaf.rect.max_x, leaf.rect.max_y}});
    }
    return out;
}

// Depends on its arguments alone: the same step, fraction and last index give the same frame. `t`
// runs from 0 to 1 within the step.
ReviewFrame review_frame(std::size_t step, float t, std::size_t last) {
    ReviewFrame r;
    const auto pressed = [&] {
        // The key cap is down for a fifth of the step, after a short pause in which the reader can
        // see it up.
        return t > 0.15F && t < 0.35F;
    };
    switch (step) {
        case 0:
            // The moves play through in about the first 71% of the step, and the final position
            // holds for the rest. With `last` at 61 and `t` at 0.5 the product is 42.7, cut to 42.
            r.node = static_cast<std::size_t>(std::min(1.4F * t, 1.0F) * static_cast<float>(last));
            break;
        case 1:
            r.node = last;
            // The curve waits until 0.1, is complete at 0.9 and holds there, so both ends of the
            // step are still.
            r.curve = smooth((t - 0.1F) / 0.8F);
            r.key = Action::Sweep;
            r.pressed = pressed();
            break;
        default:
            // Every step from 2 on shows the same position with its layers and the full curve. A
            // main line shorter than 14 moves shows its last position instead.
            r.node = std::min<std::size_t>(14, last);
            r.layers = true;
            r.curve = 1;
            // The line waits for the first quarter of step 4, so the pointer is seen on the move
            // before the moves appear.
            r.line = step == 4 && t > 0.25F;
            if (step == 2 || step == 5) {
                r.key = step == 2 ? Action::NextMistake : Action::Save;
                r.pressed = pressed();
            }
            break;
    }
    r.node = std::min(r.node, last);
    return r;
}

std::vector<IndicatorState> indicator_states(const EngineFacts& engine) {
    namespace es = app::panels::engine_status;
    std::vector<IndicatorState> out(4);
    // The ready state sets only a tone and leaves the indicator's own text unset, so its label has
    // to be given separately.
    out[0].indicator.tone = es::Tone::Ready;
    out[0].label = i18n::tr("wizard-indicator-ready");
    out[1].indicator = {i18n::tr("wizard-indicator-starting"), es::Progress::Spinner, 0,
                        es::Tone::Working};
    out[1].label = i18n::tr("wizard-indicator-starting");
    // A build that downloads nothing never fetches a model: its first state is no engine.
    if (engine.downloads)
        out[2].indicator = {i18n::tr("wizard-indicator-downloading-model"), es::Progress::Fraction,
                            0.42F, es::Tone::Working};
    else
        out[2].indicator = {i18n::tr("wizard-indicator-absent"), es::Progress::None, 0,
                            es::Tone::Problem};
    // Both branches above set the text, so it can be read here, and the label matches whichever
    // state was chosen.
    out[2].label = *out[2].indicator.text;
    out[3].indicator = {i18n::tr("wizard-indicator-failed"), es::Progress::None, 0,
                        es::Tone::Problem};
    out[3].label = i18n::tr("wizard-indicator-failed");
    return out;
}

std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env) {
    switch (index) {
        case static_cast<std::uint8_t>(StartFigure::Tour): {
            // These strings are put together exactly as `tour_figure` does it, editor name first;
            // a change to one needs the same change to the other.
            std::vector<std::string> out;
            for (const TourItem& item : tour_items())
                out.push_back(areas::name(item.editor) + " \u2014 " + item.text);
            return out;
        }
        case static_cast<std::uint8_t>(StartFigure::FirstReview):
            // With the reader's key bindings at hand, all six steps can be given, each with its
            // command's key or menu path.
            return review_texts(page_keys(env));
        default:
            return captions(index, env.engine);
    }
}

std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine) {
    std::vector<std::string> out;
    switch (index) {
        case static_cast<std::uint8_t>(StartFigure::Tour):
            // `tour_items` returns a fresh list that lives until the loop ends, so its texts can
            // be moved out.
            for (TourItem& item : tour_items())
                out.push_back(std::move(item.text));
            return out;
        case static_cast<std::uint8_t>(StartFigure::FirstReview):
            // Only the three captions that name no key are given, because this function receives
            // no key bindings to fill in the others.
            return {i18n::tr("help-start-review-open"), i18n::tr("help-start-review-best"),
                    i18n::tr("help-start-review-line",
                             {{"item", i18n::tr("board-menu-preview-playout")}})};
        default:
            for (IndicatorState& s : indicator_states(engine))
                out.push_back(std::move(s.label));
            return out;
    }
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    switch (index) {
        case static_cast<std::uint8_t>(StartFigure::Tour):
            tour_figure(env, store);
            return;
        case static_cast<std::uint8_t>(StartFigure::FirstReview):
            review_figure(env, store);
            return;
        default:
            // Any index other than the first two ends up here, one past the last figure included;
            // `captions` falls back to the same figure.
            status_figure(STATUS_HEIGHT, env.engine);
            return;
    }
}

}  // namespace moriv::app::help::examples::start
