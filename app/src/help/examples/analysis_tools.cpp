// The analysis chapter's figures of its tools: the Re-analyze Game window as a working copy, and
// the Move tool's five stone transforms played inside a region.
#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "board/paint.h"
#include "fonts/fonts.h"
#include "help/examples/analysis.h"
#include "help/examples/analysis_parts.h"
#include "help/examples/anim.h"
#include "help/examples/kit.h"
#include "i18n/i18n.h"
#include "panels/tool_shelf/shelf.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::help::examples::analysis {

using region_transform::RegionCommand;

namespace {

// Shows the Re-analyze Game form as a working copy and plays five stone transforms on a small
// diagram. The form edits fields kept in the demo store, filled once from the engine settings, so
// the reader's changes last from frame to frame. For the transforms, transform_steps takes keys,
// names and icons from the Tools panel's buttons, and transform_frame runs the program's own
// region edit on the diagram to get the boards and the stones' paths. Those frames are cached and
// matched to the steps by index, and transforms_figure only blends between them.
constexpr float REANALYZE_WIDTH = 390;
constexpr ImU32 TRANSFORM_BLUE = IM_COL32(90, 150, 230, 255);

game::Region transform_region(std::array<std::uint8_t, 4> r) {
    return {r[0], r[1], r[2], r[3]};
}

}  // namespace

// ---- The Re-analyze Game window.

void reanalyze_figure(const FigureEnv& env, DemoStore& store) {
    auto found =
        store.get_or_build<ReanalyzeFigure>(analysis_key(AnalysisFigure::Reanalyze, "reanalyze"));
    ReanalyzeFigure& sample = found.state;
    // Filled on the first draw only; doing it in each frame would overwrite what the reader has
    // changed.
    if (!sample.built)
        sample = reanalyze_sample(env.settings->engine);
    const std::uint32_t last = last_move_number(found.demo);
    const kit::Frame f = kit::begin_frame(REANALYZE_HEIGHT);
    // Kept because the form is placed by absolute position, which moves the cursor. It is put back
    // at the end so that the page continues below the frame.
    const ImVec2 below = ImGui::GetCursorScreenPos();
    const float inner_w = f.inner_max.x - f.inner_min.x;
    const float w = std::min(inner_w, REANALYZE_WIDTH);
    const float h = f.inner_max.y - f.inner_min.y - 8;
    const ImVec2 at{(f.inner_min.x + f.inner_max.x - w) / 2,
                    (f.inner_min.y + f.inner_max.y - h) / 2};
    // ImGui reads a child size of zero or less as a request to use the space left over, so a frame
    // too small for the form draws none.
    if (w > 1 && h > 1) {
        ImGui::SetCursorScreenPos(at);
        const ImGuiStyle& style = ImGui::GetStyle();
        // The child window takes the fill, rounding and padding of a real window. One colour and
        // two variables are pushed here and must be popped after EndChild in the same numbers.
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetColorU32(ImGuiCol_WindowBg));
        ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, style.WindowRounding);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, style.WindowPadding);
        if (ImGui::BeginChild("reanalyze-window", {w, h}, true,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse)) {
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(w - 30, 1.0F));
            // May be null, in which case the title keeps the current font; push and pop have to
            // stay under the same test.
            ImFont* strong = fonts::bold_font(ImGui::GetIO());
            if (strong != nullptr)
                ImGui::PushFont(strong);
            ImGui::TextUnformatted(i18n::tr("files-reanalyze-title").c_str());
            if (strong != nullptr)
                ImGui::PopFont();
            ImGui::Separator();
            // The real window's fields on the figure's own copy; Re-analyze queues nothing.
            (void)windows::reanalyze::fields(sample.fields, last);
            ImGui::PopTextWrapPos();
        }
        // ImGui wants EndChild after each BeginChild, even one that returned false, so it stands
        // outside the if.
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::PopStyleColor();
    }
    kit::end_frame();
    ImGui::SetCursorScreenPos(below);
}

ReanalyzeFigure reanalyze_sample(const app::settings::EngineSection& engine) {
    ReanalyzeFigure out;
    out.built = true;
    // The settings' budget is brought into the range from 1 to the form's own maximum; the other
    // fields keep their defaults.
    out.fields.visits =
        std::clamp<std::uint32_t>(engine.max_visits, 1, windows::reanalyze::MAX_VISITS);
    return out;
}

// The main line's first entry is the starting position, so 200 entries mean 199 moves. The test
// for empty keeps the unsigned subtraction from wrapping.
std::uint32_t last_move_number(const demo::Demo& demo) {
    return demo.main_line.empty() ? 0 : static_cast<std::uint32_t>(demo.main_line.size() - 1);
}

std::vector<std::string> reanalyze_captions() {
    return {i18n::tr("files-reanalyze-title"), i18n::tr("files-reanalyze-visits"),
            i18n::tr("files-reanalyze-mistakes"), i18n::tr("files-reanalyze-range"),
            i18n::tr("files-reanalyze-note")};
}

// ---- Region transforms.

void transforms_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<TransformStep> steps = transform_steps();
    std::vector<std::string> texts;
    for (const TransformStep& s : steps)
        texts.push_back(s.caption);
    const FigureKey id = analysis_key(AnalysisFigure::Transforms, "transforms");
    auto found = store.get_or_build<std::vector<std::optional<TransformFrame>>>(id);
    std::vector<std::optional<TransformFrame>>& frames = found.state;
    // The transforms are computed once, on the first draw, and read from the store afterwards.
    if (frames.empty())
        frames = transform_frames(steps);
    const auto diagram = game::board::from_ascii(TRANSFORM_DIAGRAM);
    kit::animated_figure(
        store, id, TRANSFORMS_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            // A transform that could not be worked out leaves its step's picture blank; the other
            // steps still play.
            if (at.step >= frames.size() || !frames[at.step] || !diagram)
                return;
            const TransformFrame& frame = *frames[at.step];
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const float top = f.inner_min.y;
            const float bottom = f.inner_max.y;
            const float h = bottom - top;
            const float cx = (f.inner_min.x + f.inner_max.x) / 2;
            // The board's square is shifted left, with three quarters of its width before the
            // centre, which leaves the right side for the key and the buttons.
            const auto g =
                game::geometry::fit({cx - 0.75F * h, top, cx + 0.25F * h, bottom}, 9, 9, false);
            if (!g)
                return;
            const float o = at.fraction;
            // Each step rests on the diagram until 0.4, lets the stones glide until 0.75 and then
            // holds the result. During the glide the board comes without the moving stones, since
            // they are drawn over it below; any other board would show them twice.
            const bool gliding = o >= 0.4F && o < 0.75F;
            const game::Board& shown = o < 0.4F ? *diagram : gliding ? frame.lifted : frame.after;
            app::board::paint_position(painter, *g, env.board_style, shown, std::nullopt);
            const float u = std::clamp((o - 0.4F) / 0.35F, 0.0F, 1.0F);
            // A smooth start and stop: a quarter of the way through the glide the stones have
            // covered 0.0625 * 2.5, or about 0.16 of their path.
            const float e = u * u * (3 - 2 * u);
            if (gliding) {
                for (const StoneGlide& s : frame.glides) {
                    const ImVec2 a =
                        app::board::to_im(game::geometry::point_center(*g, {s.x0, s.y0}));
                    const ImVec2 b =
                        app::board::to_im(game::geometry::point_center(*g, {s.x1, s.y1}));
                    // The colour changes halfway along the path, which shows only where the
                    // transform changes colours.
                    const std::uint8_t colour = e < 0.5F ? s.colour_before : s.colour_after;
                    const ImVec2 p = lerp(a, b, e);
                    painter.AddCircleFilled(
                        p, 0.48F * g->cell,
                        colour == 0 ? env.board_style.black_stone : env.board_style.white_stone,
                        32);
                    painter.AddCircle(p, 0.48F * g->cell, env.board_style.rim, 32, 1);
                }
            }
            const auto [lo0, hi0] = region_rect(*g, TRANSFORM_REGION);
            const auto [lo1, hi1] = region_rect(*g, frame.region_after);
            // The region's outline moves in step with the stones and reaches its new corners as
            // the result appears.
            const float k = o < 0.4F ? 0 : o >= 0.75F ? 1 : e;
            painter.AddRect(lerp(lo0, lo1, k), lerp(hi0, hi1, k), TRANSFORM_BLUE, 0, 0, 2);

            const float board_right = g->rect.max_x;
            const float mid = (top + bottom) / 2;
            const TransformStep& step = steps[at.step];
            anim::draw_key_cap(painter, board_right + 60, mid - 24, step.key.c_str(),
                               o >= 0.3F && o < 0.45F);
            // The Tools panel's buttons with the current one lit; a click on them changes nothing.
            ImGui::SetCursorScreenPos({board_right + 40, mid + 8});
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {2, 2});
            for (std::size_t i = 0; i < steps.size(); ++i) {
                // The index sets the buttons' ImGui ids apart.
                ImGui::PushID(static_cast<int>(i));
                (void)app::panels::widgets::icon_toggle(steps[i].icon, steps[i].name,
                                                        steps[i].key == step.key, 30);
                ImGui::PopID();
                ImGui::SameLine();
            }
            ImGui::NewLine();
            ImGui::PopStyleVar();
        });
}

std::vector<TransformStep> transform_steps() {
    const struct {
        RegionCommand transform;
        const char* caption;
    } order[] = {
        {RegionCommand::Rotate, "help-analysis-regions-fig-rotate"},
        {RegionCommand::FlipHorizontal, "help-analysis-regions-fig-flip-h"},
        {RegionCommand::FlipVertical, "help-analysis-regions-fig-flip-v"},
        {RegionCommand::FlipDiagonal, "help-analysis-regions-fig-flip-d"},
        {RegionCommand::InvertColors, "help-analysis-regions-fig-invert"},
    };

    // The Tools panel's own buttons name each transform, with its key and icon.
    const std::vector<app::tool_shelf::ShelfItem> shelf = app::tool_shelf::flip_items();
    std::vector<TransformStep> out;
    for (const auto& o : order) {
        // A transform without a button in the panel yields no step. The list can therefore be
        // shorter than the table, and the figure sizes its captions and frames by this result.
        for (const app::tool_shelf::ShelfItem& item : shelf) {
            const auto* button = std::get_if<app::tool_shelf::item::TransformButton>(&item);
            if (button == nullptr || static_cast<std::uint8_t>(button->transform) !=
                                         static_cast<std::uint8_t>(o.transform))
                continue;
            out.push_back({i18n::tr(o.caption, {{"key", button->key}}), button->key, o.transform,
                           button->name, button->icon});
        }
    }
    return out;
}

// Works out one transform's stages, or nothing when the diagram does not parse or the edit lacks
// the expected form. That form is an even number of point edits, the first half clearing stones
// and the second half setting their images in the same order.
std::optional<TransformFrame> transform_frame(RegionCommand transform) {
    const auto diagram = game::board::from_ascii(TRANSFORM_DIAGRAM);
    if (!diagram)
        return std::nullopt;
    const game::Region region = transform_region(TRANSFORM_REGION);
    const auto edit = region_transform::fit_region(*diagram, {&region, 1}, {}, transform);
    if (!edit || !edit->regions || edit->regions->empty() || edit->points.size() % 2 != 0)
        return std::nullopt;
    // The edit empties every stone's point first, then sets each at its image, in one order.
    const std::size_t n = edit->points.size() / 2;
    TransformFrame out;
    out.lifted = *diagram;
    for (std::size_t i = 0; i < n; ++i) {
        const board_edits::PointEdit& from = edit->points[i];
        const board_edits::PointEdit& to = edit->points[n + i];
        const std::uint8_t before = diagram->at({from.x, from.y});
        if (from.value != 0 || (before != 1 && before != 2) || (to.value != 1 && to.value != 2))
            return std::nullopt;
        // Boards store 1 for black and 2 for white, while a glide stores 0 and 1, hence the
        // subtraction: a white stone's 2 becomes 1.
        out.glides.push_back({static_cast<std::uint8_t>(before - 1), from.x, from.y, to.x, to.y,
                              static_cast<std::uint8_t>(to.value - 1)});
        out.lifted.put({from.x, from.y}, 0);
    }
    // Starts from the board with all moving stones lifted. Moving them one at a time would go
    // wrong where a stone lands on a point another has yet to leave, as clearing that point later
    // would wipe it out.
    out.after = out.lifted;
    for (std::size_t i = 0; i < n; ++i) {
        const board_edits::PointEdit& to = edit->points[n + i];
        out.after.put({to.x, to.y}, to.value);
    }
    // One region went in, so the first one that comes back is its new place.
    const game::Region& r = edit->regions->front();
    out.region_after = {r.x0, r.y0, r.x1, r.y1};
    return out;
}

std::vector<std::optional<TransformFrame>> transform_frames(
    const std::vector<TransformStep>& steps) {
    std::vector<std::optional<TransformFrame>> out;
    out.reserve(steps.size());
    // A failed transform keeps its empty slot, so that frame i still belongs to step i.
    for (const TransformStep& s : steps)
        out.push_back(transform_frame(s.transform));
    return out;
}

}  // namespace moriv::app::help::examples::analysis
