#include "help/examples/engine_updates.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/model_rows.h"

namespace moriv::app::help::examples::engine {
namespace {

// The running version the sample strip names.
constexpr std::string_view SAMPLE_RUNNING_VERSION = "0.6.2";

constexpr float UPDATES_BAR_HEIGHT = 22;
constexpr float UPDATES_STRIP_TOP = 28;
constexpr float UPDATES_MARGINS = 16;

bool strip_button(const std::string& text) {
    const bool clicked = ImGui::Button(text.c_str());
    if (access::listening()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        access::add(access::Role::Button, text, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    return clicked;
}

// The next item on this line when it fits in the strip, else on the next.
void strip_gap(const std::string& next, bool button) {
    const float width =
        ImGui::CalcTextSize(next.c_str()).x + (button ? 2 * ImGui::GetStyle().FramePadding.x : 0);
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width)
        ImGui::NewLine();
}

void strip_text(const std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    access::add(access::Role::Text, text);
}

void engine_row(UpdatesState& state) {
    const std::string engine =
        i18n::tr("help-engine-fig-update-engine", {{"version", std::string("1.18.3")},
                                                   {"build", std::string("1")},
                                                   {"backend", std::string("cuda")}});
    const std::string model =
        i18n::tr("help-engine-fig-update-model",
                 {{"id", std::string("kata1-b18c384nbt-s10123456768-d4401234567")}});
    ImGui::PushTextWrapPos(0);
    ImGui::AlignTextToFramePadding();
    const std::string text = i18n::tr("help-engine-fig-update-available",
                                      {{"items", i18n::render::list({engine, model})}});
    ImGui::TextUnformatted(text.c_str());
    access::add(access::Role::Text, text);
    ImGui::PopTextWrapPos();
    const std::string install = i18n::tr("help-engine-fig-update-install");
    const std::string ignore = i18n::tr("help-engine-fig-update-ignore-build");
    const std::string dismiss = i18n::tr("wizard-dismiss");
    // Install… would open the Engine & Model window: nothing here.
    (void)strip_button(install);
    strip_gap(ignore, true);
    const bool ignored = strip_button(ignore);
    strip_gap(dismiss, true);
    if (strip_button(dismiss) || ignored)
        state.engine_dismissed = true;
}

void app_row(UpdatesState& state, const std::string& offered, double now) {
    switch (state.app) {
        case AppRowStage::Available: {
            strip_text(
                i18n::tr("wizard-app-update-available",
                         {{"version", offered}, {"running", std::string(SAMPLE_RUNNING_VERSION)}}));
            const std::string update = i18n::tr("wizard-update-and-restart");
            const std::string download = i18n::tr("wizard-download-button");
            const std::string ignore = i18n::tr("wizard-ignore-version");
            const std::string dismiss = i18n::tr("wizard-dismiss");
            strip_gap(update, true);
            if (strip_button(update)) {
                state.app = AppRowStage::Downloading;
                state.download_start = now;
            }
            strip_gap(download, true);
            // Download would open the download page in the browser: nothing here.
            (void)strip_button(download);
            strip_gap(ignore, true);
            const bool ignored = strip_button(ignore);
            strip_gap(dismiss, true);
            if (strip_button(dismiss) || ignored)
                state.app = AppRowStage::Hidden;
            return;
        }
        case AppRowStage::Downloading: {
            const std::string text =
                i18n::tr("wizard-app-update-downloading", {{"known", std::string("yes")},
                                                           {"percent", app_row_percent(state, now)},
                                                           {"version", offered}});
            app::panels::widgets::spinner_line(text);
            access::add(access::Role::Text, text);
            return;
        }
        case AppRowStage::Staged: {
            strip_text(i18n::tr("wizard-app-update-staged", {{"version", offered}}));
            const std::string restart = i18n::tr("wizard-restart-now");
            strip_gap(restart, true);
            // Offers the update again: the figure never restarts the program.
            if (strip_button(restart))
                state.app = AppRowStage::Available;
            return;
        }
        case AppRowStage::Hidden:
            return;
    }
}

}  // namespace

std::string offered_version(std::string_view running) {
    const auto v = windows::engine_setup::model_rows::parse_version(running);
    if (!v)
        return std::string(running);
    return std::to_string((*v)[0]) + "." + std::to_string((*v)[1] + 1) + ".0";
}

double app_row_percent(const UpdatesState& state, double now) {
    const double share = (now - state.download_start) / APP_DOWNLOAD_SECONDS * 100;
    if (std::isnan(share))
        return 0;
    return std::floor(std::clamp(share, 0.0, 100.0));
}

float updates_height(const UpdatesState& state) {
    return state.content.height.value_or(UPDATES_FIRST_HEIGHT);
}

void update_strip(UpdatesState& state, const std::string& offered, double now) {
    ImGui::PushID("strip");
    // Each row's texts and buttons under a group named by what it updates, so that one row's
    // Dismiss is told from the other's.
    const auto group = [](const char* name) {
        return access::listening() ? access::add(access::Role::Group, name) : 0;
    };
    if (!state.engine_dismissed) {
        ImGui::PushID("engine");
        const access::Scope in_row(group("KataGo"));
        engine_row(state);
        ImGui::PopID();
    }
    if (state.app == AppRowStage::Downloading && now - state.download_start > APP_DOWNLOAD_SECONDS)
        state.app = AppRowStage::Staged;
    ImGui::PushID("app");
    {
        const access::Scope in_row(group("Moriv.AI"));
        app_row(state, offered, now);
    }
    ImGui::PopID();
    ImGui::PopID();
}

void updates_figure(UpdatesState& state, DemoStore& store) {
    const std::string offered = offered_version(SAMPLE_RUNNING_VERSION);
    const double now = ImGui::GetTime();
    float used = 0;
    framed_figure(
        updates_height(state), "banner",
        [&](const kit::Frame& f) {
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            painter.AddRectFilled(f.inner_min, {f.inner_max.x, f.inner_min.y + UPDATES_BAR_HEIGHT},
                                  ImGui::GetColorU32(ImGuiCol_MenuBarBg), 4);
            const ImVec2 top{f.inner_min.x, f.inner_min.y + UPDATES_STRIP_TOP};
            ImGui::SetCursorScreenPos(top);
            if (!state.engine_dismissed || state.app != AppRowStage::Hidden) {
                // The strip's panel, painted under its rows once their height is known.
                ImDrawList& rows = *ImGui::GetWindowDrawList();
                rows.ChannelsSplit(2);
                rows.ChannelsSetCurrent(1);
                ImGui::SetCursorScreenPos({top.x + 8, top.y + 6});
                ImGui::BeginGroup();
                ImGui::PushTextWrapPos(f.inner_max.x - 8 - f.inner_min.x);
                update_strip(state, offered, now);
                ImGui::PopTextWrapPos();
                ImGui::EndGroup();
                const float bottom = ImGui::GetItemRectMax().y + 6;
                rows.ChannelsSetCurrent(0);
                rows.AddRectFilled(top, {f.inner_max.x, bottom},
                                   ImGui::GetColorU32(ImGuiCol_WindowBg), 4);
                rows.ChannelsMerge();
                used = bottom - f.inner_min.y + UPDATES_MARGINS;
            } else {
                const std::string again = i18n::tr("help-engine-fig-updates-again");
                if (strip_button(again)) {
                    state.engine_dismissed = false;
                    state.app = AppRowStage::Available;
                }
                used = ImGui::GetItemRectMax().y - f.inner_min.y + UPDATES_MARGINS;
            }
            if (state.app == AppRowStage::Downloading)
                store.request_repaint(anim::REPAINT_SECONDS);
        },
        i18n::tr("help-engine-fig-updates"));
    if (state.content.settle(used))
        store.request_repaint(0);
}

}  // namespace moriv::app::help::examples::engine
