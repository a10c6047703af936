#include "help/examples/engine_install.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/engine/manifest/records.h"

#include "help/examples/kit.h"
#include "i18n/i18n.h"
#include "panels/engine_status/panel.h"
#include "panels/engine_status/setup_texts.h"
#include "windows/install_overlay/overlay.h"

namespace moriv::app::help::examples::engine {
namespace {

namespace es = app::panels::engine_status;
namespace ph = app::engine_setup::phase;

constexpr std::size_t INSTALL_STEPS = 5;
constexpr float INSTALL_BAR_HEIGHT = 26;
// The menu titles' placeholder widths, one a title.
constexpr float MENU_TITLE_WIDTHS[] = {22, 20, 26, 16, 34, 20};

float smooth(float x) {
    const float c = std::clamp(x, 0.0F, 1.0F);
    return c * c * (3 - 2 * c);
}

ph::Downloading download_of(app::engine_setup::AssetKind kind, std::uint64_t total, float f) {
    ph::Downloading d;
    d.total_known = true;
    d.total = total;
    d.received = static_cast<std::uint64_t>(install_ease(f) * static_cast<double>(total));
    d.rate = SAMPLE_DOWNLOAD_RATE;
    d.kind = kind;
    return d;
}

// The mock window: its body, its menu bar and the menu titles as quiet bars.
void mock_window(ImDrawList& painter, const kit::Frame& f) {
    painter.AddRectFilled(f.min, f.max, ImGui::GetColorU32(ImGuiCol_WindowBg), 4);
    painter.AddRectFilled(f.min, {f.max.x, f.min.y + INSTALL_BAR_HEIGHT},
                          ImGui::GetColorU32(ImGuiCol_MenuBarBg), 4);
    ImVec4 weak = ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
    weak.w *= 0.6F;
    const float middle = f.min.y + INSTALL_BAR_HEIGHT / 2;
    for (std::size_t i = 0; i < std::size(MENU_TITLE_WIDTHS); ++i) {
        const float x = f.min.x + 10 + 38 * static_cast<float>(i);
        painter.AddRectFilled({x, middle - 2}, {x + MENU_TITLE_WIDTHS[i], middle + 2},
                              ImGui::GetColorU32(weak), 2);
    }
}

// The engine icon at the bar's right end. Its caption under the bar is left out: the install box
// covers it, as in the window.
void mock_indicator(const kit::Frame& f, const es::IndicatorText& view) {
    ImGui::SetCursorScreenPos({f.max.x - 48 - es::ICON_SIZE / 2, f.min.y + 13 - es::ICON_SIZE / 2});
    bool repaint = false;
    (void)es::show(view, repaint);
}

// The program's install box where the window shows it, at the top right 8 points under the menu
// bar, on the sample job.
void mock_box(const kit::Frame& f, const app::engine_setup::SetupState& job, float opacity) {
    if (!(opacity > 0))
        return;
    const ImVec2 box{f.max.x - 8 - INSTALL_BOX_WIDTH, f.min.y + INSTALL_BAR_HEIGHT + 8};
    ImGui::SetCursorScreenPos({box.x + 10, box.y + 10});
    float used = 0;
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, opacity);
    if (ImGui::BeginChild("install-box", {INSTALL_BOX_WIDTH - 20, std::max(f.max.y - box.y, 1.0F)},
                          false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse)) {
        // Cancel acts on nothing: the figure drops what was chosen.
        (void)windows::install_overlay::progress(job, false, false);
        used = ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y;
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
    // Painted after the rows on the window under them, so drawn behind them.
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float h = used + 20;
    const auto faded = [&](ImGuiCol colour) {
        ImVec4 c = ImGui::GetStyleColorVec4(colour);
        c.w *= opacity;
        return ImGui::GetColorU32(c);
    };
    painter.AddRectFilled(
        {box.x + 2, box.y + 3}, {box.x + INSTALL_BOX_WIDTH + 2, box.y + 3 + h},
        IM_COL32(0, 0, 0, static_cast<int>(std::clamp(50 * opacity, 0.0F, 255.0F))), 6);
    painter.AddRectFilled(box, {box.x + INSTALL_BOX_WIDTH, box.y + h}, faded(ImGuiCol_WindowBg), 6);
    painter.AddRect(box, {box.x + INSTALL_BOX_WIDTH, box.y + h}, faded(ImGuiCol_Border), 6);
}

}  // namespace

std::vector<std::string> install_steps() {
    return {i18n::tr("help-engine-fig-install-engine"), i18n::tr("help-engine-fig-install-model"),
            i18n::tr("help-engine-fig-install-unpack"), i18n::tr("help-engine-fig-install-test"),
            i18n::tr("help-engine-fig-install-done")};
}

double install_ease(float fraction) {
    if (std::isnan(fraction))
        return 0;
    return smooth((fraction - 0.05F) / 0.85F);
}

app::engine_setup::InstallPhase install_phase(std::size_t step, float fraction) {
    using app::engine_setup::AssetKind;
    switch (step) {
        case 0:
            return download_of(AssetKind::Engine, SAMPLE_ENGINE_DOWNLOAD, fraction);
        case 1:
            return download_of(AssetKind::Model, SAMPLE_MODEL_DOWNLOAD, fraction);
        case 2:
            return ph::Installing{AssetKind::Model};
        case 3:
            return ph::SmokeTesting{};
        default:
            return ph::Ready{};
    }
}

app::engine_setup::SetupState install_job(std::size_t step, float fraction) {
    namespace manifest = moriv::engine::manifest;
    app::engine_setup::SetupState job;
    job.phase = install_phase(step, fraction);
    manifest::EngineAsset engine;
    engine.id = "katago-1.18.2-cuda";
    engine.version = "1.18.2";
    engine.build = 3;
    engine.backend = manifest::BuildBackend::Cuda;
    engine.size = SAMPLE_ENGINE_DOWNLOAD;
    job.plan.engine = engine;
    manifest::ModelAsset model;
    model.id = "kata1-b18c384nbt-s9996604416-d4316597426";
    model.size = SAMPLE_MODEL_DOWNLOAD;
    model.recommended = true;
    job.plan.model = model;
    return job;
}

float install_opacity(std::size_t step, float fraction) {
    if (step + 1 < INSTALL_STEPS)
        return 1;
    return 1 - smooth((fraction - 0.7F) * 4);
}

void install_figure(DemoStore& store) {
    const std::vector<std::string> steps = install_steps();
    kit::animated_figure(
        store, engine_key(EngineFigure::Install, "install"), INSTALL_HEIGHT, steps.size(), steps,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const app::engine_setup::SetupState job = install_job(at.step, at.fraction);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            mock_window(painter, f);
            const std::optional<es::IndicatorText> busy = es::progress_text(job.phase);
            mock_indicator(f, busy.value_or(es::IndicatorText{}));
            mock_box(f, job, install_opacity(at.step, at.fraction));
        });
}

}  // namespace moriv::app::help::examples::engine
