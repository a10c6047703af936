#include "app/window_chrome.h"

#include <algorithm>
#include <chrono>

#include <imgui_internal.h>

#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/training/app_training.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "panels/chart/activity.h"
#include "panels/engine_status/texts.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/focus_hint.h"

namespace moriv::app::window_chrome {
namespace {

#ifdef __APPLE__
constexpr bool MAC_STYLE = true;
#else
constexpr bool MAC_STYLE = false;
#endif

struct FocusHintMemory {
    bool was_on = false;
    std::optional<double> start;  // input time at which Focus Mode came on
};

ui_state::Id hint_key() {
    return ui_state::id("focus hint");
}

ui_state::Id progress_key() {
    return ui_state::id("analysis_queue_progress");
}

void wake_in(FrameIo& io, double seconds) {
    const auto at = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(std::max(seconds, 0.0)));
    io.wake_at = io.wake_at ? std::min(*io.wake_at, at) : at;
}

void draw_hint(const std::string& text, float alpha) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({vp->Pos.x + vp->Size.x / 2, vp->Pos.y + FOCUS_HINT_TOP},
                            ImGuiCond_Always, {0.5F, 0.0F});
    ImGui::SetNextWindowBgAlpha(0.85F);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("focus hint", nullptr, flags))
        (void)frame::focus_hint_body(text);
    ImGui::End();
    ImGui::PopStyleVar();
}

// The positions of the focus line that hold an analysis at the visits a sweep asks for.
std::pair<std::uint64_t, std::uint64_t> line_count(const review::Review& rv) {
    const std::uint32_t target = rv.scheduler ? rv.scheduler->settings().full_visits
                                              : moriv::engine::SchedulerSettings{}.full_visits;
    const std::vector<game::NodeKey> path = rv.game.path_to(rv.game.line_end(rv.focus));
    std::uint64_t done = 0;
    for (const game::NodeKey node : path) {
        const auto it = rv.analyses.find(node);
        if (it != rv.analyses.end() && it->second.root && it->second.root->visits >= target)
            ++done;
    }
    return {done, path.size()};
}

}  // namespace

bool focus_mode(const App& app) {
    const auto& layout = app.docking.layout;
    return layout.maximised.has_value() && layout.focus;
}

std::optional<float> focus_hint_alpha(double elapsed) {
    if (elapsed < 0 || elapsed >= FOCUS_HINT_SECONDS)
        return std::nullopt;
    if (elapsed < FOCUS_HINT_OPAQUE_SECONDS)
        return 1.0F;
    const double fade = FOCUS_HINT_SECONDS - FOCUS_HINT_OPAQUE_SECONDS;
    return static_cast<float>((FOCUS_HINT_SECONDS - elapsed) / fade);
}

std::string focus_hint_text(const App& app) {
    const auto chords =
        input::keymap::action_chords(app.shell.keymap.bindings, input::actions::Action::FocusMode);
    if (chords.empty())
        return i18n::tr("areas-focus-hint-esc");
    return i18n::tr("areas-focus-hint",
                    {{"key", input::keymap::format_shortcut(chords.front(), MAC_STYLE)}});
}

void focus_hint_step(App& app, FrameIo& io, bool focus) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    FocusHintMemory memory =
        ui_state::read<FocusHintMemory>(ctx, hint_key()).value_or(FocusHintMemory{});
    const double now = ImGui::GetTime();
    if (focus && !memory.was_on)
        memory.start = now;
    memory.was_on = focus;
    if (!focus)
        memory.start.reset();
    if (memory.start) {
        const double elapsed = now - *memory.start;
        if (const auto alpha = focus_hint_alpha(elapsed)) {
            draw_hint(focus_hint_text(app), *alpha);
            if (elapsed < FOCUS_HINT_OPAQUE_SECONDS)
                wake_in(io, FOCUS_HINT_OPAQUE_SECONDS - elapsed);
            else
                io.repaint = true;
        } else {
            memory.start.reset();
        }
    }
    ui_state::store(ctx, hint_key(), memory);
}

QueueProgress count_progress(const std::optional<QueueProgress>& stored,
                             std::uint64_t generation,
                             std::uint64_t outstanding) {
    QueueProgress next;
    next.generation = generation;
    next.outstanding = outstanding;
    if (!stored || stored->generation != generation || stored->outstanding == 0) {
        next.total = outstanding;
        return next;
    }
    next.total = stored->total;
    if (outstanding > stored->outstanding)
        next.total += outstanding - stored->outstanding;
    // A count that somehow fell behind what is outstanding never shows more done than asked.
    next.total = std::max(next.total, outstanding);
    return next;
}

ProgressView progress_view(App& app) {
    review::Review& rv = app.doc.review();
    const std::uint64_t outstanding = review::path_backlog(rv);
    const AnalysisMode mode = app.commands.mode.mode;
    // The modes that run until stopped keep the engine busy however little is queued, and so
    // does KataGo playing training games.
    const bool busy = mode == AnalysisMode::Deeper || mode == AnalysisMode::Equalize ||
                      mode == AnalysisMode::Alternatives || training::playing(app);
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const std::uint64_t generation = rv.scheduler ? rv.scheduler->generation() : 0;
    const QueueProgress count =
        count_progress(ui_state::analysis_queue_progress<QueueProgress>(ctx, progress_key()),
                       generation, outstanding);
    ui_state::set_analysis_queue_progress(ctx, progress_key(), count);

    ProgressView view;
    view.active = outstanding > 0 || busy;
    view.continuous = busy;
    view.total = count.total;
    view.done = count.total - std::min(count.total, outstanding);
    if (mode == AnalysisMode::Sweep) {
        // The whole game's analysis counts the positions of its line instead.
        const auto [done, total] = line_count(rv);
        view.done = done;
        view.total = total;
    }
    view.fraction = busy ? 1.0F
                         : static_cast<float>(view.done) /
                               static_cast<float>(std::max<std::uint64_t>(view.total, 1));
    const settings::DisplaySection& display = app.shell.settings.display;
    view.animate = view.active && display.animations &&
                   !panels::chart::activity::is_still(display.animation_style);
    return view;
}

float progress_strip(App& app, ImVec2 pos, float width, FrameIo& io) {
    const ProgressView view = progress_view(app);
    const double time = view.animate ? panels::chart::activity::now() : 0.0;
    if (view.animate)
        wake_in(io, panels::chart::activity::FRAME_INTERVAL);
    const ImVec2 end(pos.x + width, pos.y + PROGRESS_STRIP_HEIGHT);
    // Drawn behind every window: the areas start below the strip, and a menu dropped from the
    // bar covers it.
    ImDrawList& painter = *ImGui::GetBackgroundDrawList();
    if (view.active && view.fraction > 0) {
        const float right = pos.x + width * std::min(view.fraction, 1.0F);
        panels::chart::activity::WashMesh mesh;
        panels::chart::activity::color_at(mesh, panels::chart::Rect{pos.x, pos.y, right, end.y},
                                          time, app.shell.settings.display.animation_style, 1.0F);
        const ImVec2 uv = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
        for (std::size_t k = 0; k + 5 < mesh.indices.size(); k += 6) {
            const std::uint32_t first = mesh.indices[k];
            painter.PrimReserve(6, 4);
            const auto base = static_cast<ImDrawIdx>(painter._VtxCurrentIdx);
            for (std::uint32_t q = 0; q < 4; ++q) {
                const auto& v = mesh.vertices[first + q];
                painter.PrimWriteVtx(ImVec2(v.pos.x, v.pos.y), uv, ui::to_draw(v.colour));
            }
            for (std::size_t q = 0; q < 6; ++q)
                painter.PrimWriteIdx(static_cast<ImDrawIdx>(base + (mesh.indices[k + q] - first)));
        }
    }
    const std::string line =
        panels::engine_status::progress_line(view.active, view.continuous, view.done, view.total);
    if (ImGui::IsMouseHoveringRect(pos, end, false) &&
        !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel))
        ImGui::SetTooltip("%s", line.c_str());
    if (access::listening())
        access::add(access::Role::Group, i18n::tr("access-analysis-progress"), line,
                    access::Bounds{pos.x, pos.y, width, PROGRESS_STRIP_HEIGHT});
    return PROGRESS_STRIP_HEIGHT;
}

}  // namespace moriv::app::window_chrome
