#include "help/examples/review.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/review/findings.h"

#include "board/figure.h"
#include "board_style.h"
#include "help/examples/board_views.h"
#include "help/examples/controls.h"
#include "help/examples/kit.h"
#include "help/examples/regions.h"
#include "i18n/i18n.h"
#include "panels/candidates/panel.h"
#include "panels/candidates/rows.h"
#include "panels/summary/panel.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::review {

namespace rv = moriv::review;

namespace {

constexpr ImU32 NO_CLASS_COLOUR = IM_COL32(160, 160, 160, 255);
constexpr ImU32 DOT_EDGE = IM_COL32(90, 90, 90, 255);
constexpr double CURVE_MAX_LOSS = 6.0;

std::uint32_t area_id(ReviewFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Review), static_cast<std::uint8_t>(figure)});
}

FigureKey key_of(ReviewFigure figure, std::string_view text) {
    return figure_key(area_id(figure), text);
}

ImU32 accent() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

ImU32 weak_text() {
    return ImGui::GetColorU32(ImGuiCol_TextDisabled);
}

ImU32 strong_text() {
    return ImGui::GetColorU32(ImGuiCol_Text);
}

using kit::text_at;

std::string number(double value, std::uint8_t decimals) {
    return board::number_text(value, decimals);
}

// The smoothstep of a phase clamped to [0, 1].
double smooth(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

std::uint64_t reaching(std::span<const MoveLoss> losses, double level) {
    return static_cast<std::uint64_t>(
        std::count_if(losses.begin(), losses.end(),
                      [&](const auto& m) { return !std::isnan(m.loss) && m.loss >= level; }));
}

// ---- Numbers and Only: the board at a node and the real Candidates table beside it.

void position_scene(float height,
                    const demo::Demo& demo,
                    game::NodeKey node,
                    const FigureEnv& env,
                    const char* table_id) {
    const kit::Frame f = kit::begin_frame(height);
    const float side = f.inner_max.y - f.inner_min.y;
    const ImVec2 board_max{f.inner_min.x + side, f.inner_max.y};
    board::figure_board(f.inner_min, board_max, demo.game, demo.analyses, node, env, false, true);
    (void)candidates_region({board_max.x + 14, f.inner_min.y}, {f.inner_max.x, f.inner_max.y},
                            table_id, demo.game, demo.analyses, node, env, false, std::nullopt);
    kit::end_frame();
}

void numbers_figure(const FigureEnv& env, DemoStore& store) {
    auto found =
        store.get_or_build<std::optional<std::uint64_t>>(key_of(ReviewFigure::Numbers, "numbers"));
    std::uint64_t& index =
        found.state.has_value() ? *found.state : found.state.emplace(NUMBERS_START);
    const std::uint64_t last = found.demo.main_line.size() - 1;
    const std::uint64_t shown = std::min(index, last);
    position_scene(NUMBERS_HEIGHT, found.demo, found.demo.main_line[shown], env,
                   "numbers-candidates");
    // The stepper under the figure: the move shown, an arrow either side.
    std::size_t move = shown;
    if (move_stepper(move, last))
        index = move;
    app::board::figure_caption(i18n::tr("help-review-numbers-caption"));
}

void only_figure(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.demo_only();
    position_scene(ONLY_HEIGHT, demo, demo.node_at(ONLY_NODE), env, "only-table");
    app::board::figure_caption(i18n::tr("help-review-only-caption"));
}

// ---- Scale.

void scale_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<std::optional<double>>(key_of(ReviewFigure::Scale, "scale"));
    double& marker = found.state.has_value() ? *found.state : found.state.emplace(SCALE_START);
    const std::vector<MoveLoss> losses = move_losses(found.demo);
    const auto& thresholds = env.mistake_classes.thresholds;
    const std::vector<ClassSegment> segments = class_segments(thresholds);
    const std::uint64_t classes = thresholds.size();
    const std::uint64_t floor_class = std::min<std::uint64_t>(
        classes == 0 ? 0 : classes - 1, env.settings->analysis.findings_floor_class);

    const kit::Frame f = kit::begin_frame(SCALE_HEIGHT);
    const float x0 = f.inner_min.x + 10;
    const float x1 = f.inner_max.x - 10;
    // The whole inside senses the pointer: a click or a drag moves the marker there.
    ImGui::SetCursorScreenPos(f.inner_min);
    ImGui::InvisibleButton("scale-drag", {std::max(f.inner_max.x - f.inner_min.x, 1.0F),
                                          std::max(f.inner_max.y - f.inner_min.y, 1.0F)});
    if (ImGui::IsItemHovered() || ImGui::IsItemActive())
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    if (ImGui::IsItemActive() && ImGui::IsMousePosValid()) {
        if (auto at = position_loss(segments, ImGui::GetIO().MousePos.x, x0, x1))
            marker = *at;
    }

    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float top = f.inner_min.y + 70;
    const float bottom = top + 34;
    const float n = static_cast<float>(std::max<std::size_t>(segments.size(), 1));
    const float width = (x1 - x0) / n;
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const float left = x0 + width * static_cast<float>(j);
        const ImU32 fill = class_colour(env.board_style.class_colours, segments[j].class_index);
        painter.AddRectFilled({left + 1, top}, {left + width - 1, bottom}, fill, 3);
        text_at(painter, 12, {left + width / 2, (top + bottom) / 2}, name_colour_on(fill, 140),
                rv::classes::class_name(env.mistake_classes, segments[j].class_index), 0.5F, 0.5F);
        if (j > 0)
            text_at(painter, 11, {left, bottom + 4}, weak_text(), number(segments[j].lower, 1),
                    0.5F, 0);
    }
    text_at(painter, 11, {x0, bottom + 4}, weak_text(), i18n::tr("help-review-scale-axis"), 0, 0);
    // Near dots stack upwards, 11 points apart; a stack taller than the room above the scale
    // (many moves lost nothing) is drawn closer, so that every dot stays inside the frame.
    std::vector<float> xs;
    std::vector<float> heights;
    float tallest = 0;
    for (const MoveLoss& m : losses) {
        const float x = loss_position(segments, std::max(m.loss, 0.0), x0, x1);
        const auto near = std::count_if(xs.begin(), xs.end(),
                                        [&](float other) { return std::fabs(other - x) < 9; });
        xs.push_back(x);
        heights.push_back(static_cast<float>(near));
        tallest = std::max(tallest, static_cast<float>(near));
    }
    const float room = top - 9 - (f.inner_min.y + 6);
    const float spacing = tallest > 0 ? std::min(11.0F, room / tallest) : 11.0F;
    for (std::size_t i = 0; i < losses.size(); ++i) {
        const MoveLoss& m = losses[i];
        const float x = xs[i];
        const float y = top - 9 - spacing * heights[i];
        painter.AddCircleFilled({x, y}, 5,
                                m.move.color == game::Color::Black ? env.board_style.black_stone
                                                                   : env.board_style.white_stone);
        painter.AddCircle({x, y}, 5, DOT_EDGE, 0, 1);
        if (rv::classes::classify(thresholds, m.loss) <= floor_class)
            text_at(painter, 10.5F, {x, y - 7}, strong_text(), number(double(m.move_number), 0),
                    0.5F, 1);
    }
    const float mx = loss_position(segments, marker, x0, x1);
    painter.AddLine({mx, top - 2}, {mx, bottom + 2}, accent(), 2.5F);
    painter.AddTriangleFilled({mx, bottom + 18}, {mx - 7, bottom + 28}, {mx + 7, bottom + 28},
                              accent());
    const std::string label =
        i18n::tr("help-review-scale-marker",
                 {{"points", number(marker, 1)},
                  {"class", rv::classes::class_name(env.mistake_classes,
                                                    rv::classes::classify(thresholds, marker))}});
    text_at(painter, 13, {(f.inner_min.x + f.inner_max.x) / 2, f.inner_max.y - 6}, strong_text(),
            label, 0.5F, 1);
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-review-scale-caption"));
}

// ---- Walk.

void walk_figure(const FigureEnv& env, DemoStore& store) {
    const demo::Demo& demo = store.demo_only();
    const std::vector<MoveLoss> losses = move_losses(demo);
    const auto& thresholds = env.mistake_classes.thresholds;
    const std::uint64_t wanted = env.settings->analysis.findings_target;
    const std::vector<WalkPass> passes =
        walk_passes(losses, thresholds, wanted, env.settings->analysis.findings_floor_class);
    const std::vector<std::string> texts = walk_texts(passes, env.mistake_classes, wanted);
    double top = thresholds.empty() ? 1.0 : thresholds.front();
    for (const MoveLoss& m : losses)
        if (!std::isnan(m.loss))
            top = std::max(top, m.loss);
    top *= 1.1;
    const std::size_t moves = std::max<std::size_t>(demo.main_line.size(), 1);

    kit::animated_figure(
        store, key_of(ReviewFigure::Walk, "walk"), WALK_HEIGHT, passes.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float left = f.min.x + 40;
            const float right = f.max.x - 10;
            const float chart_top = f.min.y + 24;
            const float base = f.max.y - 22;
            const auto y_of = [&](double v) {
                return base - static_cast<float>(std::max(v, 0.0) / top) * (base - chart_top);
            };
            const double level = bar_level(passes, top, at.step, at.fraction);
            painter.AddLine({left, base}, {right, base}, weak_text(), 1);
            const float slot = (right - left) / static_cast<float>(moves);
            for (const MoveLoss& m : losses) {
                const float cx = left + (static_cast<float>(m.move_number) - 0.5F) * slot;
                ImU32 colour = class_colour(env.board_style.class_colours,
                                            rv::classes::classify(thresholds, m.loss));
                if (m.loss < level) {
                    // Below the bar: the same colour at a fifth of its strength. It is a
                    // straight colour, so only its alpha is scaled.
                    colour = ::moriv::app::board::colour::at_opacity(colour, 0.22F);
                }
                painter.AddRectFilled({cx - 0.32F * slot, std::min(y_of(m.loss), base - 1.5F)},
                                      {cx + 0.32F * slot, base}, colour, 2);
                if (m.move_number % 5 == 0)
                    text_at(painter, 10.5F, {cx, base + 3}, weak_text(),
                            number(static_cast<double>(m.move_number), 0), 0.5F, 0);
            }
            const float y = y_of(level);
            for (float x = left; x < right; x += 10)
                painter.AddLine({x, y}, {std::min(x + 6, right), y}, accent(), 2);
            text_at(painter, 11, {left - 6, y}, accent(), number(level, 1), 1, 0.5F);
            text_at(painter, 13, {right, f.min.y + 4}, strong_text(),
                    i18n::tr("help-review-walk-kept",
                             {{"count", static_cast<double>(reaching(losses, level))}}),
                    1, 0);
            text_at(painter, 11, {f.min.x + 8, f.min.y + 4}, weak_text(),
                    i18n::tr("help-review-walk-axis"), 0, 0);
        });
}

// ---- Summary.

void summary_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<KeptReport>(key_of(ReviewFigure::Summary, "summary-kept"));
    summary_scene(env, found.state, found.demo, SUMMARY_HEIGHT, initial_filter());
    app::board::figure_caption(i18n::tr("help-review-summary-caption"));
}

// ---- Curve.

void curve_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<KeptReport>(key_of(ReviewFigure::Curve, "curve-kept"));
    const rv::ReviewReport& report = refresh_report(found.state, found.demo, env.mistake_classes);
    const auto [black, white] = demo_players(found.demo);
    const std::vector<CurvePlayer> rows = curve_players(report, black, white);

    const kit::Frame f = kit::begin_frame(CURVE_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float l = f.min.x + 52;
    const float t = f.min.y + 18;
    const float r = f.max.x - 22;
    const float b = f.max.y - 44;
    const auto y_of = [&](double accuracy) {
        return b - static_cast<float>(accuracy / 100) * (b - t);
    };
    for (int a = 0; a <= 100; a += 25) {
        painter.AddLine({l, y_of(a)}, {r, y_of(a)}, ImGui::GetColorU32(ImGuiCol_Border), 1);
        text_at(painter, 11, {l - 6, y_of(a)}, weak_text(), number(a, 0), 1, 0.5F);
    }
    for (int x = 0; x <= 6; ++x)
        text_at(painter, 11, {l + static_cast<float>(x) / 6 * (r - l), b + 3}, weak_text(),
                number(x, 0), 0.5F, 0);
    text_at(painter, 11.5F, {(l + r) / 2, f.inner_max.y - 2}, weak_text(),
            i18n::tr("help-review-curve-axis-loss"), 0.5F, 1);
    text_at(painter, 11.5F, {l + 6, t + 2}, weak_text(),
            i18n::tr("help-review-curve-axis-accuracy"), 0, 0);
    const std::vector<ImVec2> curve = accuracy_curve(l, t, r, b);
    painter.AddPolyline(curve.data(), static_cast<int>(curve.size()), accent(), ImDrawFlags_None,
                        2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ImVec2 dot = curve_dot(rows[i].weighted_loss, l, t, r, b);
        painter.AddCircleFilled(
            dot, 6,
            rows[i].colour == 0 ? env.board_style.black_stone : env.board_style.white_stone);
        painter.AddCircle(dot, 6, DOT_EDGE, 0, 1);
        const double accuracy = 100 * std::pow(0.75, rows[i].weighted_loss);
        const std::string label =
            i18n::tr("help-review-curve-mark",
                     {{"player", rows[i].text}, {"accuracy", number(accuracy, 1)}});
        if (i == 0)
            text_at(painter, 12, {dot.x + 10, dot.y - 4}, strong_text(), label, 0, 1);
        else
            text_at(painter, 12, {dot.x + 10, dot.y + 4}, strong_text(), label, 0, 0);
    }
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-review-curve-caption"));
}

}  // namespace

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<ReviewFigure>(index)) {
        case ReviewFigure::Numbers:
            numbers_figure(env, store);
            return;
        case ReviewFigure::Scale:
            scale_figure(env, store);
            return;
        case ReviewFigure::Walk:
            walk_figure(env, store);
            return;
        case ReviewFigure::Only:
            only_figure(env, store);
            return;
        case ReviewFigure::Summary:
            summary_figure(env, store);
            return;
        case ReviewFigure::Curve:
            curve_figure(env, store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<ReviewFigure>(index)) {
        case ReviewFigure::Numbers:
            return {i18n::tr("help-review-numbers-caption")};
        case ReviewFigure::Scale:
            return {i18n::tr("help-review-scale-caption")};
        case ReviewFigure::Walk:
            return {i18n::tr("help-review-walk-caption")};
        case ReviewFigure::Only:
            return {i18n::tr("help-review-only-caption")};
        case ReviewFigure::Summary:
            return {i18n::tr("help-review-summary-caption")};
        case ReviewFigure::Curve:
            return {i18n::tr("help-review-curve-caption"), i18n::tr("help-review-curve-axis-loss"),
                    i18n::tr("help-review-curve-axis-accuracy")};
    }
    return {};
}

void summary_scene(const FigureEnv& env,
                   KeptReport& kept,
                   const demo::Demo& demo,
                   float height,
                   const rv::FindingsFilter& initial) {
    const rv::ReviewReport& report = refresh_report(kept, demo, env.mistake_classes);
    rv::FindingsFilter filter = kept.filter.value_or(initial);
    // A stored filter of a class the report no longer has (the classes were cut down since)
    // is dropped, never read past the report's classes.
    std::optional<std::uint64_t> count = kept_count(report, filter);
    if (filter.kind == rv::FindingsKind::Class && !count) {
        filter = initial_filter();
        count.reset();
    }
    const auto [black, white] = demo_players(demo);
    app::panels::summary::SummaryInputs in{.walk = {},
                                           .black = black,
                                           .white = white,
                                           .report = report,
                                           .classes = env.mistake_classes,
                                           .class_colours = env.board_style.class_colours,
                                           .engine_note = {},
                                           .hidden = std::nullopt};
    in.walk.total =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(count.value_or(0), UINT32_MAX));
    in.walk.known = count.has_value();

    const kit::Frame f = kit::begin_frame(height);
    const float width = std::min(f.inner_max.x - f.inner_min.x, 380.0F);
    const float left = (f.inner_min.x + f.inner_max.x - width) / 2;
    in_region({left, f.inner_min.y}, f.inner_max, [&] {
        if (ImGui::BeginChild("summary-panel",
                              {std::max(width, 1.0F), f.inner_max.y - f.inner_min.y}, false,
                              ImGuiWindowFlags_NoBackground)) {
            app::panels::summary::show(in, filter, ImGui::GetContentRegionAvail(),
                                       ImGui::GetID("summary-body"));
        }
        ImGui::EndChild();
    });
    kit::end_frame();
    kept.filter = filter;
}

std::vector<MoveLoss> move_losses(const demo::Demo& demo) {
    std::vector<MoveLoss> out;
    for (std::size_t i = 0; i < demo.main_line.size(); ++i) {
        const game::NodeKey node = demo.main_line[i];
        const std::optional<game::Move> move = demo.game.node_move(node);
        if (!move)
            continue;
        if (const auto loss = rv::move_loss(demo.game, demo.analyses, node))
            out.push_back({i, *move, *loss});
    }
    return out;
}

ImU32 class_colour(std::span<const ImU32> colours, std::uint64_t index) {
    if (colours.empty())
        return NO_CLASS_COLOUR;
    return colours[std::min<std::uint64_t>(index, colours.size() - 1)];
}

ImU32 name_colour_on(ImU32 fill, float light_from) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(fill);
    const float luminance = 255 * (0.299F * c.x + 0.587F * c.y + 0.114F * c.z);
    return luminance > light_from ? IM_COL32(20, 20, 20, 255) : IM_COL32_WHITE;
}

std::vector<WalkPass> walk_passes(std::span<const MoveLoss> losses,
                                  std::span<const double> thresholds,
                                  std::uint64_t wanted,
                                  std::uint64_t floor_class) {
    const std::uint64_t classes = thresholds.size();
    const std::uint64_t last = std::min<std::uint64_t>(classes == 0 ? 0 : classes - 1, floor_class);
    std::vector<WalkPass> out;
    for (std::uint64_t i = 0;; ++i) {
        const double level = i < classes ? thresholds[i] : 0.0;
        out.push_back({i, level, reaching(losses, level)});
        if (out.back().count >= wanted || i >= last)
            return out;
    }
}

std::vector<std::string> walk_texts(std::span<const WalkPass> passes,
                                    const rv::MistakeClasses& classes,
                                    std::uint64_t wanted) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const WalkPass& p = passes[i];
        i18n::FluentArgs args{{"name", rv::classes::class_name(classes, p.class_index)},
                              {"points", number(p.level, 1)},
                              {"count", static_cast<double>(p.count)}};
        const char* id = "help-review-walk-enough";
        if (i + 1 < passes.size()) {
            id = "help-review-walk-lower";
            args.emplace_back("target", static_cast<double>(wanted));
        } else if (p.count < wanted) {
            id = "help-review-walk-floor";
        }
        out.push_back(i18n::tr(id, args));
    }
    return out;
}

double bar_level(std::span<const WalkPass> passes, double top, std::size_t step, float fraction) {
    if (passes.empty())
        return top;
    const std::size_t s = std::min(step, passes.size() - 1);
    const double from = s == 0 ? top : passes[s - 1].level;
    const double to = passes[s].level;
    return from + (to - from) * smooth(static_cast<double>(fraction) / 0.3);
}

std::vector<ClassSegment> class_segments(std::span<const double> thresholds) {
    std::vector<ClassSegment> out;
    for (std::size_t k = thresholds.size(); k-- > 0;) {
        const double lower = k + 1 == thresholds.size() ? 0.0 : thresholds[k];
        double upper = k > 0 ? thresholds[k - 1] : std::max(1.5 * thresholds[0], lower + 1.0);
        upper = std::max(upper, lower + 0.01);
        out.push_back({k, lower, upper});
    }
    return out;
}

float loss_position(std::span<const ClassSegment> segments, double loss, float x0, float x1) {
    if (segments.empty())
        return x0;
    std::size_t j = segments.size() - 1;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].upper > loss) {
            j = i;
            break;
        }
    }
    const ClassSegment& s = segments[j];
    const double f = std::clamp((loss - s.lower) / (s.upper - s.lower), 0.0, 1.0);
    return x0 + (x1 - x0) * static_cast<float>((static_cast<double>(j) + f) /
                                               static_cast<double>(segments.size()));
}

std::optional<double> position_loss(std::span<const ClassSegment> segments,
                                    float x,
                                    float x0,
                                    float x1) {
    if (segments.empty() || !(x1 > x0))
        return std::nullopt;
    const double n = static_cast<double>(segments.size());
    const double g = std::clamp(static_cast<double>(x - x0) / (x1 - x0), 0.0, 0.9999) * n;
    const std::size_t j = std::min(static_cast<std::size_t>(g), segments.size() - 1);
    const ClassSegment& s = segments[j];
    return s.lower + (g - static_cast<double>(j)) * (s.upper - s.lower);
}

std::pair<report::PlayerLabel, report::PlayerLabel> demo_players(const demo::Demo& demo) {
    (void)demo;
    return {report::PlayerLabel{demo::BLACK_NAME, std::nullopt, "black"},
            report::PlayerLabel{demo::WHITE_NAME, std::nullopt, "white"}};
}

const rv::ReviewReport& refresh_report(KeptReport& kept,
                                       const demo::Demo& demo,
                                       const rv::MistakeClasses& classes) {
    if (!kept.report || kept.thresholds != classes.thresholds) {
        kept.report = rv::report::build(demo.game, demo.analyses, classes, 0, 1e9);
        kept.thresholds = classes.thresholds;
    }
    return *kept.report;
}

rv::FindingsFilter initial_filter() {
    return {rv::FindingsKind::All, 0, rv::PLAYER_EITHER};
}

std::optional<std::uint64_t> kept_count(const rv::ReviewReport& report,
                                        const rv::FindingsFilter& filter) {
    const std::size_t pairs = report.class_counts.size();
    if (filter.kind != rv::FindingsKind::Class || filter.class_index >= pairs)
        return std::nullopt;
    // The report counts the mildest class first.
    const auto& [black, white] = report.class_counts[pairs - 1 - filter.class_index];
    switch (filter.player) {
        case 0:
            return black;
        case 1:
            return white;
        default:
            return black + white;
    }
}

std::vector<CurvePlayer> curve_players(const rv::ReviewReport& report,
                                       const report::PlayerLabel& black,
                                       const report::PlayerLabel& white) {
    std::vector<CurvePlayer> out;
    if (report.black)
        out.push_back({report::player_text(black), 0, report.black->weighted_loss});
    if (report.white)
        out.push_back({report::player_text(white), 1, report.white->weighted_loss});
    return out;
}

std::vector<ImVec2> accuracy_curve(float left, float top, float right, float bottom) {
    constexpr int STEPS = 120;
    std::vector<ImVec2> out;
    out.reserve(STEPS + 1);
    for (int i = 0; i <= STEPS; ++i) {
        const double loss = static_cast<double>(i) * CURVE_MAX_LOSS / STEPS;
        const double accuracy = 100.0 * std::pow(0.75, loss);
        const double x = left + loss / CURVE_MAX_LOSS * (static_cast<double>(right) - left);
        const double y = bottom - accuracy / 100.0 * (static_cast<double>(bottom) - top);
        out.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return out;
}

ImVec2 curve_dot(double weighted_loss, float left, float top, float right, float bottom) {
    const double accuracy = 100.0 * std::pow(0.75, weighted_loss);
    const double x = left + std::min(weighted_loss, CURVE_MAX_LOSS) / CURVE_MAX_LOSS *
                                (static_cast<double>(right) - left);
    const double y = bottom - accuracy / 100.0 * (static_cast<double>(bottom) - top);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace moriv::app::help::examples::review
