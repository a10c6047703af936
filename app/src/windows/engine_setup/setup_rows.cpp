/*
 * Turns manifest records and machine facts into translated text, and draws text, buttons, licence
 * links and boxes from it with ImGui. The text and button helpers submit an item first and record
 * it for assistive technology straight after; a node id of zero means there is no node to mark as
 * disabled or toggled. text_line and row_button are the base the larger pieces build on. Nothing
 * is kept here between frames: flags come in as parameters and go back as return values, so the
 * caller has to store them.
 */
#include "windows/engine_setup/setup_rows.h"

#include <algorithm>
#include <set>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "platform/spawn.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace manifest = moriv::engine::manifest;
namespace req = manifest::requirement;

constexpr std::string_view LOG_TARGET = "moriv_app::windows::engine_setup";

// The warning amber: the engine icon's colour while it works.
constexpr ui::Rgba WARNING_AMBER = ui::rgb(230, 170, 40);

// The Eigen backends compute on the processor. hardware_line asks this twice: to answer with the
// processor's name, and to allow the note that there is no GPU.
bool processor_build(manifest::BuildBackend b) {
    return b == manifest::BuildBackend::Eigen || b == manifest::BuildBackend::Eigenavx2;
}

}  // namespace

std::string engine_name(const manifest::EngineAsset& build) {
    return i18n::tr("wizard-engine-name",
                    {{"version", build.version},
                     {"backend", std::string(manifest::backend_name(build.backend))}});
}

std::string hardware_line(const manifest::EngineAsset& build,
                          const moriv::engine::install::Machine& machine) {
    // An empty processor name counts as unknown and falls through to the requirements, so that the
    // line is never blank.
    if (processor_build(build.backend) && machine.cpu && !machine.cpu->empty())
        return *machine.cpu;
    std::vector<std::string> parts;
    // Set by a GPU requirement even when the machine gives no part for it, which keeps the no-GPU
    // note off such a build.
    bool names_gpu = false;
    for (const auto& r : build.requires_) {
        std::visit(
            moriv::overloaded{
                [&](const req::Avx2&) { parts.push_back(i18n::tr("wizard-detected-avx2")); },
                [&](const req::Nvidia&) {
                    names_gpu = true;
                    // max_element on an empty list answers its end, which must not be
                    // dereferenced, so the empty list leaves here.
                    if (!machine.nvidia_driver || machine.compute_capabilities.empty())
                        return;
                    // The major number is compared first, then the minor: of 7.5, 8.0 and 8.6 the
                    // line names 8.6.
                    const auto best = *std::max_element(machine.compute_capabilities.begin(),
                                                        machine.compute_capabilities.end());
                    parts.push_back(i18n::tr("wizard-detected-nvidia",
                                             {{"major", std::to_string(best.first)},
                                              {"minor", std::to_string(best.second)}}));
                },
                [&](const req::AmdGpu& a) {
                    names_gpu = true;
                    std::string targets;
                    for (const auto& t : machine.amd_gfx_targets) {
                        // Only targets found on both sides are named, in the machine's order: a
                        // machine with gfx1030 and gfx90a and a build for gfx1030 and gfx1100 give
                        // "gfx1030".
                        if (std::find(a.gfx_targets.begin(), a.gfx_targets.end(), t) ==
                            a.gfx_targets.end())
                            continue;
                        targets += (targets.empty() ? "" : ", ") + t;
                    }
                    if (!targets.empty())
                        parts.push_back(i18n::tr("wizard-detected-amd", {{"targets", targets}}));
                },
                [&](const req::Direct3d12&) {
                    names_gpu = true;
                    parts.push_back(i18n::tr("wizard-detected-direct3d12"));
                },
                [](const req::OsVersion&) {},
                [](const req::Unknown&) {},
            },
            r);
    }
    // A processor build gets here only when the processor's name is unknown. One that requires
    // AVX2, on a machine with no GPU found, then reads as the AVX2 part, a comma and the no-GPU
    // part.
    if (!names_gpu && !machine.nvidia_driver && machine.amd_gfx_targets.empty() &&
        !machine.direct3d12 && processor_build(build.backend))
        parts.push_back(i18n::tr("wizard-detected-no-gpu"));
    // Reached, for example, when the build requires NVIDIA and no driver was found, or when it
    // names only a system version.
    if (parts.empty())
        return i18n::tr("wizard-detected-platform", {{"os", machine.os}, {"arch", machine.arch}});
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::vector<manifest::License> build_licences(const std::vector<manifest::Component>& components) {
    std::vector<manifest::License> out;
    std::set<std::string> seen;
    for (const auto& c : components) {
        // insert answers true only for an address not seen before, so addresses A, B, A give A, B
        // in component order. Licences of one name but different addresses both stay.
        if (seen.insert(c.license.url).second)
            out.push_back(c.license);
    }
    return out;
}

std::string download_button(bool metered, std::uint64_t size) {
    if (metered)
        return i18n::tr("wizard-download-sized", {{"size", i18n::format_size(size)}});
    return i18n::tr("wizard-download");
}

access::NodeId text_line(const std::string& text, bool small) {
    if (small)
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // Zero wraps at the right edge of the window's content, so the line follows a resize.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    if (small)
        ImGui::PopStyleColor();
    return dialog_fields::record_item(access::Role::Text, text);
}

bool row_button(const std::string& label, bool enabled) {
    if (!enabled)
        ImGui::BeginDisabled();
    // The label is also the button's ImGui id: rows that repeat a label need a PushID of their own
    // around the call, or their buttons clash.
    const bool clicked = ImGui::Button(label.c_str());
    if (!enabled)
        ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, label)) {
        if (access::Node* p = access::node(n); p != nullptr && !enabled)
            p->disabled = true;
    }
    return clicked && enabled;
}

void hover_text(const std::string& text) {
    // Asks about the last item submitted, so the call must directly follow its item. Without the
    // flag a dimmed button would show no explanation.
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    dialog_fields::record_item(access::Role::Text, text);
    ImGui::EndTooltip();
}

bool apply_button(bool enabled) {
    const bool clicked = row_button(i18n::tr("wizard-apply"), enabled);
    hover_text(i18n::tr("wizard-apply.tooltip"));
    return clicked;
}

void licences(const char* state_id, const std::vector<manifest::Component>& parts) {
    ImGui::PushID(state_id);
    int i = 0;
    for (const auto& l : build_licences(parts)) {
        // Two licences may share a name, so each link gets its own id scope by index.
        ImGui::PushID(i++);
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        ImGui::TextUnformatted(l.name.c_str());
        ImGui::PopStyleColor();
        if (ImGui::IsItemHovered())
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        // Read before anything else is submitted, while the link is still the last item.
        const bool clicked = ImGui::IsItemClicked();
        dialog_fields::record_item(access::Role::Button, l.name, l.url);
        if (clicked) {
            if (auto opened = platform::spawn::open_in_browser(l.url); !opened)
                moriv::log::warn(LOG_TARGET, "could not open " + l.url + ": " + opened.error());
        }
        ImGui::PopID();
    }
    ImGui::PopID();
}

// The acceptance is a copy that the checkbox toggles; the caller must keep the answer and pass it
// in again next frame, or the tick is lost.
bool component_rows(const manifest::EngineAsset& build,
                    bool accepted,
                    const app::engine_setup::SetupState& state) {
    text_line(i18n::tr("wizard-components-intro"));
    for (const auto& c : build.components) {
        const bool have = app::engine_setup::component_cached(state, c);
        // "yes" and "no" are values for the message to choose by, not text to translate; the size
        // stays empty for a component already downloaded.
        text_line(i18n::tr("wizard-component-row",
                           {{"name", c.name},
                            {"cached", std::string(have ? "yes" : "no")},
                            {"size", have ? std::string() : i18n::format_size(c.size)}}));
    }
    text_line(i18n::tr("wizard-components-licenses-intro"));
    licences("licences", build.components);
    const std::string label = i18n::tr("wizard-accept-licenses");
    ImGui::Checkbox(label.c_str(), &accepted);
    if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, label)) {
        // Set after the checkbox has run, so the record tells of a click in the same frame.
        if (access::Node* p = access::node(n))
            p->toggled = accepted;
    }
    return accepted;
}

ImVec4 warning_colour() {
    const ImGuiStyle& style = ImGui::GetStyle();
    // A theme's window background may be partly transparent; laid over black it becomes one solid
    // colour to measure contrast against.
    const ui::Rgba window =
        ui::over_background(ui::from_style(style.Colors[ImGuiCol_WindowBg]), ui::rgb(0, 0, 0));
    return ImGui::ColorConvertU32ToFloat4(ui::to_draw(ui::readable_on(WARNING_AMBER, window)));
}

void metered_warning(std::uint64_t size) {
    const std::string text =
        i18n::tr("wizard-metered-warning", {{"size", i18n::format_size(size)}});
    ImGui::PushStyleColor(ImGuiCol_Text, warning_colour());
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, text);
}

void in_use_label() {
    text_line(i18n::tr("wizard-in-use"));
}

CheckLine metered_check_line(bool enabled,
                             bool probe_running,
                             const std::string& primary,
                             const std::string& other,
                             const std::string& cancel) {
    namespace db = panels::widgets::dialog_buttons;
    if (probe_running)
        text_line(i18n::tr("wizard-checking-metered"), true);
    // Only the affirmative waits for the probe; the other button and cancel stay live, so a slow
    // probe holds nobody in the dialog.
    const db::DialogRowResponse r =
        db::row(db::DialogButton{primary, enabled && !probe_running},
                {db::DialogButton{other, true}}, db::DialogButton{cancel, true});
    return CheckLine{r.primary, !r.others.empty() && r.others.front(), r.cancel};
}

}  // namespace moriv::app::windows::engine_setup
