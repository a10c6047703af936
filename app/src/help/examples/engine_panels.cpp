#include "help/examples/engine_panels.h"

#include <imgui.h>

#include "moriv/engine/options.h"

#include "help/examples/kit.h"
#include "i18n/i18n.h"
#include "i18n/katago_option.h"
#include "panels/engine_status/panel.h"
#include "windows/engine_setup/katago/options_editor.h"

namespace moriv::app::help::examples::engine {
namespace {

namespace es = app::panels::engine_status;
namespace opt = moriv::engine::options;

constexpr float POPOVER_BAR_HEIGHT = 28;
constexpr float POPOVER_BAR_GAP = 6;

}  // namespace

// ---- The failed engine's popover.

es::IndicatorText popover_indicator() {
    return {i18n::tr("wizard-indicator-failed"), es::Progress::None, 0, es::Tone::Problem};
}

es::Banner popover_sample(const EngineFacts& engine) {
    // KataGo's own words: the same in every language.
    return {i18n::tr("wizard-banner-failed",
                     {{"message", std::string("engine died (exit status: 1)")}}),
            {"2026-09-25 09:41:06+0000: KataGo v1.18.2",
             "Cuda backend thread 0: Found GPU NVIDIA GeForce GTX 1050 memory 2147483648 compute "
             "capability major 6 minor 1",
             "2026-09-25 09:41:08+0000: Uncaught exception: CUDA Error, for cudaMalloc failed: out "
             "of memory"},
            es::failed_actions({}, es::graphics_build_remedy(engine.downloads))};
}

float popover_height(const PopoverState& state) {
    return state.body.height ? *state.body.height + POPOVER_AROUND_BODY : POPOVER_FIRST_HEIGHT;
}

void popover_figure(PopoverState& state, const EngineFacts& engine, DemoStore& store) {
    const es::IndicatorText failed = popover_indicator();
    const es::Banner sample = popover_sample(engine);
    float used = 0;
    framed_figure(
        popover_height(state), "popover",
        [&](const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            painter.AddRectFilled(f.inner_min, {f.inner_max.x, f.inner_min.y + POPOVER_BAR_HEIGHT},
                                  ImGui::GetColorU32(ImGuiCol_MenuBarBg), 4);
            ImGui::SetCursorScreenPos({f.inner_max.x - 30, f.inner_min.y + 3});
            bool repaint = false;
            (void)es::show(failed, repaint);
            const float top = f.inner_min.y + POPOVER_BAR_HEIGHT + POPOVER_BAR_GAP;
            ImGui::SetCursorScreenPos({f.inner_max.x - 4 - POPOVER_BODY_WIDTH, top});
            ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetColorU32(ImGuiCol_PopupBg));
            ImGui::PushStyleColor(ImGuiCol_Border, ImGui::GetColorU32(ImGuiCol_Border));
            ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, ImGui::GetStyle().PopupRounding);
            ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, ImGui::GetStyle().PopupBorderSize);
            if (ImGui::BeginChild(
                    "failed-popover", {POPOVER_BODY_WIDTH, std::max(f.inner_max.y - top, 1.0F)},
                    true, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse)) {
                const float start = ImGui::GetCursorPosY();
                // The buttons act on nothing: the figure drops what was chosen.
                (void)es::detail(failed, sample, {});
                // What the body holds, whatever room it was given: its content and its padding.
                used = ImGui::GetCursorPosY() - start - ImGui::GetStyle().ItemSpacing.y +
                       2 * ImGui::GetStyle().WindowPadding.y;
            }
            ImGui::EndChild();
            ImGui::PopStyleVar(2);
            ImGui::PopStyleColor(2);
        },
        i18n::tr("help-engine-fig-failed"));
    if (state.body.settle(used))
        store.request_repaint(0);
}

// ---- KataGo options.

std::vector<std::string> option_texts() {
    std::vector<std::string> out;
    for (const std::string_view key : SAMPLE_OPTION_KEYS) {
        const i18n::render::KataGoOptionText texts = i18n::render::katago_option(key);
        out.insert(out.end(), {texts.name, std::string(key), texts.summary});
    }
    return out;
}

void options_figure(OptionsState& state) {
    framed_figure(OPTIONS_HEIGHT, "options", [&](const kit::Frame&) {
        // The rows scroll when a language's texts make them taller than the frame.
        ImGui::BeginChild("options-scroll", {0, 0}, false, ImGuiWindowFlags_NoBackground);
        ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {6, 4});
        if (ImGui::BeginTable("options", 3, ImGuiTableFlags_RowBg)) {
            ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch, 3);
            ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 2);
            ImGui::TableSetupColumn("reset", ImGuiTableColumnFlags_WidthFixed, 64);
            for (const std::string_view key : SAMPLE_OPTION_KEYS) {
                const opt::KataOption* o = opt::find(key);
                if (o == nullptr)
                    continue;
                // Into the figure's own maps, as the option's entry says: never the settings.
                windows::engine_setup::katago::option_row(
                    *o, o->per_query ? state.query : state.launch, true);
            }
            ImGui::EndTable();
        }
        ImGui::PopStyleVar();
        ImGui::EndChild();
    });
}

}  // namespace moriv::app::help::examples::engine
