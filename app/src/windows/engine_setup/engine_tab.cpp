/*
 * Draws the Engine tab anew each frame and turns clicks into requests; no build is installed,
 * removed or switched here. `choice` sorts the catalogue for this machine, settles in BuildRows
 * which build is chosen and which installs, then draws the runnable builds, the installed ones the
 * catalogue lacks, the player's own KataGo and the folded builds that won't run. A row answers
 * with an outcome byte, which becomes a SetupRequest in the caller's `out`. The open panel and its
 * accepted licences are kept between frames in the interface's state store. The update check box
 * and the memory slider write to the settings directly.
 */
#include "windows/engine_setup/engine_tab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/engine/gpu.h"
#include "moriv/engine/machine.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "settings/settings_apply.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/row_layout.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;
namespace manifest = moriv::engine::manifest;
namespace req = manifest::requirement;
namespace gpu = moriv::engine::gpu;
namespace resolve = moriv::engine::resolve;
using manifest::BuildBackend;
using settings::BackendChoice;

constexpr std::uint64_t ONE_GIB = std::uint64_t{1} << 30;
// The channel drop-down's width, in points.
constexpr float CHANNEL_WIDTH = 120;

// Failures, warnings and the blocked notice's frame read in this colour whatever the theme.
const ImVec4 CAUTION_COLOUR(0.92F, 0.36F, 0.30F, 1.0F);

// The text goes through "%s", so a percent sign in a fetch's failure message is printed and not
// read as a conversion. The colour is popped before the item is recorded, so nothing drawn later
// inherits it.
void caution_line(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, CAUTION_COLOUR);
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, text);
}

// Compares spellings, not files: "a/./b" equals "a/b", but the disk is not asked, so a symbolic
// link and its target count as different. It therefore also works for a program that has been
// deleted.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.lexically_normal() == b.lexically_normal();
}

// The separator goes before each part but the first, so an empty list gives an empty text and
// "render", "video" with "," give "render,video".
std::string join(const std::vector<std::string>& parts, const std::string& between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i > 0 ? between : std::string()) + parts[i];
    return out;
}

// Sizes of GiB written in the active language: whole from 1 GiB up, else one decimal.
std::string gib_text(std::uint64_t bytes, bool decimal_when_fractional) {
    const double gib = static_cast<double>(bytes) / static_cast<double>(ONE_GIB);
    const bool whole = bytes % ONE_GIB == 0;
    // With the flag set, a decimal is asked for when the size is not a whole number of GiB: 16 GiB
    // gets none, 15.5 GiB gets one.
    if (decimal_when_fractional)
        return i18n::format_decimal(gib, 0, whole ? 0 : 1);
    // Without the flag the size itself decides: 512 MiB is written as 0.5, while 7.6 GiB is
    // rounded to a whole number.
    return i18n::format_decimal(gib, 0, bytes < ONE_GIB ? 1 : 0);
}

// Repacks a build and the machine into the two views the device picker takes. The AMD targets come
// from the build's AmdGpu requirements, one list for each; a build without such a requirement
// leaves them empty. device_line and device_name_for both ask here, so they name the same device
// for a build.
gpu::DevicePick device_for(const manifest::EngineAsset& build,
                           const moriv::engine::install::Machine& m) {
    gpu::EngineBuildView v;
    v.backend = std::string(manifest::backend_name(build.backend));
    for (const auto& r : build.requires_)
        if (const auto* amd = std::get_if<req::AmdGpu>(&r))
            v.amd_gfx_targets.push_back(amd->gfx_targets);
    gpu::Gpus inv;
    inv.devices = m.devices;
    inv.amd_gfx_targets = m.amd_gfx_targets;
    inv.direct3d12 = m.direct3d12;
    inv.cpu = m.cpu;
    return gpu::best_device_for(v, inv);
}

// A graphics device is named, the processor has its own text, and with neither a recommended build
// still says that it is recommended here. A build that is not recommended and has no device gives
// none, and its row then leaves the line out.
std::optional<std::string> device_line(const manifest::EngineAsset& build,
                                       const moriv::engine::install::Machine& m,
                                       bool recommended) {
    const auto pick = device_for(build, m);
    if (const auto* d = std::get_if<gpu::pick::Device>(&pick))
        return i18n::tr(recommended ? "wizard-recommended-for" : "wizard-for-device",
                        {{"device", d->device.name}});
    if (std::holds_alternative<gpu::pick::Cpu>(pick))
        return i18n::tr(recommended ? "wizard-recommended-cpu" : "wizard-for-cpu");
    if (recommended)
        return i18n::tr("wizard-recommended-here");
    return std::nullopt;
}

// The rows, the check on a planned install and the notice about a blocked build all take their
// builds from here, so they judge the same list.
const std::vector<manifest::EngineAsset>& list_in_use(const es::SetupState& s) {
    return es::engines_on_offer(s);
}

// The model a build's download brings: the recommended one when nothing is in use.
std::optional<manifest::ModelAsset> plan_model(const SetupWindowView& view) {
    // No model joins the plan before the view is resolved, since one already in use might not be
    // known yet, nor when a model is in use.
    if (!view.resolved || view.model || view.setup == nullptr)
        return std::nullopt;
    const auto& models = es::models_on_offer(*view.setup);
    if (models.empty())
        return std::nullopt;
    // The first model marked recommended wins; when none is marked the first of the list stands
    // in. front() is valid here because the empty list has been answered above.
    const auto it = std::find_if(models.begin(), models.end(),
                                 [](const manifest::ModelAsset& m) { return m.recommended; });
    return it != models.end() ? *it : models.front();
}

// Answers a pointer into the view's own list, to be used within the frame, or null when the build
// is not installed. catalogue_row takes that null as the sign to offer a download.
const moriv::engine::install::InstalledEngine* installed_with_id(const SetupWindowView& view,
                                                                 const std::string& id) {
    for (const auto& e : view.installed)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The update check and the channel drop-down at the right end of the heading's row.
void heading_row(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    const std::string heading = i18n::tr("wizard-heading-which-engine");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(heading.c_str());
    dialog_fields::record_item(access::Role::Text, heading);
    // A build without a download server has no releases to follow and no updates to check:
    // neither control could act.
    if (view.engine == nullptr || (view.setup != nullptr && view.setup->no_download_server))
        return;
    const settings::Channel current = view.engine->channel;
    const auto channel_name = [](settings::Channel c) {
        return i18n::tr(c == settings::Channel::Beta ? "wizard-channel-beta"
                                                     : "wizard-channel-stable");
    };
    const std::string label = i18n::tr("wizard-field-channel");
    const std::string check = i18n::tr("wizard-check-updates");
    // Placed from the right end leftwards (the drop-down, its label, a gap of 12 and the check
    // box), then drawn left to right, so that the keyboard meets them in reading order.
    ImGui::SameLine();
    panels::widgets::RightToLeft row;
    row.place(ImVec2(CHANNEL_WIDTH, ImGui::GetFrameHeight()));
    const ImVec2 combo_at = ImGui::GetCursorScreenPos();
    row.place(panels::widgets::label_size(label.c_str()));
    const ImVec2 label_at = ImGui::GetCursorScreenPos();
    // With an item spacing of 8 this adds 4 to reach the gap of 12. A style whose spacing is wider
    // than 12 adds 0, not a negative step back over the label.
    row.space(std::max(0.0F, 12 - ImGui::GetStyle().ItemSpacing.x));
    // The check box is not drawn yet, so its width is added up by hand: a square as high as a
    // frame, the inner spacing and the label. With a frame height of 20, a spacing of 4 and a
    // label of 90 that is 114.
    row.place(ImVec2(ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x +
                         panels::widgets::label_size(check.c_str()).x,
                     ImGui::GetFrameHeight()));
    const ImVec2 check_at = ImGui::GetCursorScreenPos();
    // Without update settings the box is left out, but its place stays reserved and the channel
    // controls do not move.
    if (view.update != nullptr) {
        ImGui::SetCursorScreenPos(check_at);
        // The toolkit flips the setting in place during this call, so the state recorded for
        // accessibility below is already the new one and no request is raised.
        ImGui::Checkbox(check.c_str(), &view.update->check);
        const std::string check_hover = i18n::tr("wizard-check-updates.tooltip");
        hover_text(check_hover);
        if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, check))
            if (access::Node* p = access::node(n))
                p->toggled = view.update->check;
    }
    ImGui::SetCursorScreenPos(label_at);
    ImGui::TextUnformatted(label.c_str());
    ImGui::SetCursorScreenPos(combo_at);
    // The width holds for the next item alone and has to equal the width placed above, or the
    // drop-down would miss the right edge.
    ImGui::SetNextItemWidth(CHANNEL_WIDTH);
    const std::string shown = channel_name(current);
    if (ImGui::BeginCombo("##engine_channel", shown.c_str())) {
        for (const settings::Channel c : {settings::Channel::Stable, settings::Channel::Beta}) {
            const std::string name = channel_name(c);
            // Picking the channel already followed raises nothing, so closing the list on the same
            // entry does not start a change of channel.
            if (ImGui::Selectable(name.c_str(), c == current) && c != current)
                raise(out, request::SetChannel{c});
            dialog_fields::record_item(access::Role::ListItem, name);
        }
        ImGui::EndCombo();
    }
    const std::string channel_hover = i18n::tr("wizard-channel-hover-app");
    hover_text(channel_hover);
    dialog_fields::record_item(access::Role::Button, label, shown);
}

// Outcomes 0 to 4 are the install actions of the row's progress.
std::optional<SetupRequest> job_action(std::uint8_t outcome) {
    // Dismiss is the highest install action, so the bound lets through just the values that the
    // cast below can turn into an action. Other outcomes, which belong to the row itself, give
    // none.
    if (outcome > static_cast<std::uint8_t>(install_overlay::OverlayAction::Dismiss))
        return std::nullopt;
    return request::JobAction{static_cast<install_overlay::OverlayAction>(outcome)};
}

// The builds that won't run here, folded.
void wont_run_here(const SetupWindowView& view,
                   const std::vector<resolve::BuildCandidate>& candidates,
                   std::optional<SetupRequest>& out) {
    // Pointers into `candidates`, not copies: the caller's list has to stay unchanged until the
    // section is drawn. Gathering first also gives the count for the title and lets the section
    // vanish when there is nothing to fold.
    std::vector<const resolve::BuildCandidate*> kept;
    for (const auto& c : candidates)
        if (!c.runnable())
            kept.push_back(&c);
    if (kept.empty())
        return;
    const std::string title =
        i18n::tr("wizard-wont-run-here", {{"count", static_cast<double>(kept.size())}});
    // The toolkit takes the header's identity from the part after "###" alone. The count or the
    // language can change the visible title without the section folding up.
    const bool open = ImGui::CollapsingHeader((title + "###ineligible_builds").c_str());
    dialog_fields::record_item(access::Role::Button, title);
    if (!open)
        return;
    for (const auto* c : kept) {
        // The Remove buttons of several builds share one label, so the build's id is what tells
        // them apart.
        ImGui::PushID(c->asset->id.c_str());
        ImGui::TextUnformatted(backend_title(c->asset->backend).c_str());
        dialog_fields::record_item(access::Role::Text, backend_title(c->asset->backend));
        ImGui::SameLine();
        text_line(build_label(c->asset->version, c->asset->build), true);
        // A build that was installed but can't run here, for example after a change of hardware,
        // has no row above. This is where it can still be removed.
        if (installed_with_id(view, c->asset->id) != nullptr) {
            ImGui::SameLine();
            if (row_button(i18n::tr("wizard-remove")))
                raise(out, request::Remove{false, c->asset->id});
        }
        std::vector<std::string> needs;
        for (const auto& r : c->unmet)
            needs.push_back(requirement_text(r));
        text_line(i18n::tr("wizard-needs", {{"requirements", i18n::render::list(needs)}}), true);
        ImGui::PopID();
    }
}

}  // namespace

// ---- names and texts -----------------------------------------------------------------------

std::string backend_choice_name(BackendChoice c) {
    // The cases return directly and there is no default label, so a compiler can warn when a
    // choice is added without a name. A value outside the cases reads as automatic.
    switch (c) {
        case BackendChoice::Auto:
            return i18n::tr("wizard-backend-automatic");
        case BackendChoice::Metal:
            return i18n::tr("wizard-backend-metal");
        case BackendChoice::OpenCl:
            return i18n::tr("wizard-backend-opencl");
        case BackendChoice::Cuda:
            return i18n::tr("wizard-backend-cuda");
        case BackendChoice::Rocm:
            return i18n::tr("wizard-backend-rocm");
        case BackendChoice::DirectMl:
            return i18n::tr("wizard-backend-directml");
        case BackendChoice::Eigen:
            return i18n::tr("wizard-backend-eigen");
        case BackendChoice::EigenAvx2:
            return i18n::tr("wizard-backend-eigen-avx2");
    }
    return i18n::tr("wizard-backend-automatic");
}

// These two have to be answered before the last line: choice_of turns both into Auto, and the
// build would otherwise be titled as the automatic choice.
std::string backend_title(BuildBackend b) {
    if (b == BuildBackend::Tensorrt)
        return "TensorRT";
    if (b == BuildBackend::Unknown)
        return i18n::tr("wizard-build-unknown");
    return backend_choice_name(choice_of(b));
}

std::string threads_text(const moriv::engine::LaunchThreads& threads) {
    using Source = moriv::engine::LaunchThreads::Source;
    // The counts for positions and threads make up the base text, which stands alone when the
    // source is Rendered. The other sources put this whole text into a second message as its
    // `threads` argument, so the wording is translated in one place.
    std::string text = i18n::tr("wizard-status-threads",
                                {{"positions", static_cast<double>(threads.threads.analysis)},
                                 {"threads", static_cast<double>(threads.threads.search)}});
    switch (threads.source) {
        case Source::Rendered:
            break;
        case Source::Chosen:
            // The old text is moved into the argument before the call and replaced by the result
            // afterwards; it is not read in between.
            text = i18n::tr("wizard-status-threads-chosen", {{"threads", std::move(text)}});
            break;
        case Source::Fitted:
            text = i18n::tr(
                "wizard-status-threads-fitted",
                {{"threads", std::move(text)}, {"cores", static_cast<double>(threads.cores)}});
            break;
    }
    return text;
}

// Both Eigen backends share the text for the processor. An unknown backend has no description, and
// its row then omits that line.
std::optional<std::string> backend_description(BuildBackend b) {
    switch (b) {
        case BuildBackend::Cuda:
            return i18n::tr("wizard-backend-desc-cuda");
        case BuildBackend::Tensorrt:
            return i18n::tr("wizard-backend-desc-tensorrt");
        case BuildBackend::Rocm:
            return i18n::tr("wizard-backend-desc-rocm");
        case BuildBackend::Opencl:
            return i18n::tr("wizard-backend-desc-opencl");
        case BuildBackend::Directml:
            return i18n::tr("wizard-backend-desc-directml");
        case BuildBackend::Metal:
            return i18n::tr("wizard-backend-desc-metal");
        case BuildBackend::Eigen:
        case BuildBackend::Eigenavx2:
            return i18n::tr("wizard-backend-desc-cpu");
        case BuildBackend::Unknown:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string build_label(const std::string& version, std::uint32_t build) {
    // The build number goes in as text, unlike the counts elsewhere which go in as numbers, so it
    // keeps its plain digits: 1234 gets no grouping mark.
    return i18n::tr("wizard-build-label", {{"version", version}, {"build", std::to_string(build)}});
}

// One lambda stands for each kind of requirement and std::visit picks by the kind held, so a new
// kind without a lambda here fails to compile rather than going unnamed.
std::string requirement_text(const manifest::Requirement& r) {
    return std::visit(
        moriv::overloaded{
            [](const req::Avx2&) { return i18n::tr("wizard-requirement-avx2"); },
            [](const req::Nvidia& n) {
                return i18n::tr(
                    "wizard-requirement-nvidia",
                    {{"capability", n.min_compute_capability}, {"driver", n.min_driver}});
            },
            [](const req::AmdGpu& a) {
                // The count is passed beside the joined targets so that the message can choose
                // between singular and plural.
                return i18n::tr("wizard-requirement-amd-gpu",
                                {{"count", static_cast<double>(a.gfx_targets.size())},
                                 {"targets", join(a.gfx_targets, ", ")}});
            },
            [](const req::Direct3d12&) { return i18n::tr("wizard-requirement-direct3d12"); },
            [](const req::OsVersion& o) {
                return i18n::tr("wizard-requirement-os-version", {{"version", o.min_version}});
            },
            [](const req::Unknown&) { return i18n::tr("wizard-requirement-unknown"); },
        },
        r);
}

// The settings have no choice of their own for TensorRT or an unknown backend, so both become
// Auto. The way back through backend_of is therefore not exact: TensorRT goes to Auto, and Auto
// goes to no backend.
BackendChoice choice_of(BuildBackend b) {
    switch (b) {
        case BuildBackend::Cuda:
            return BackendChoice::Cuda;
        case BuildBackend::Rocm:
            return BackendChoice::Rocm;
        case BuildBackend::Opencl:
            return BackendChoice::OpenCl;
        case BuildBackend::Directml:
            return BackendChoice::DirectMl;
        case BuildBackend::Metal:
            return BackendChoice::Metal;
        case BuildBackend::Eigen:
            return BackendChoice::Eigen;
        case BuildBackend::Eigenavx2:
            return BackendChoice::EigenAvx2;
        case BuildBackend::Tensorrt:
        case BuildBackend::Unknown:
            return BackendChoice::Auto;
    }
    return BackendChoice::Auto;
}

// Auto names no backend; chosen_build reads that none as "follow the recommended build".
std::optional<BuildBackend> backend_of(BackendChoice c) {
    switch (c) {
        case BackendChoice::Auto:
            return std::nullopt;
        case BackendChoice::Metal:
            return BuildBackend::Metal;
        case BackendChoice::OpenCl:
            return BuildBackend::Opencl;
        case BackendChoice::Cuda:
            return BuildBackend::Cuda;
        case BackendChoice::Rocm:
            return BuildBackend::Rocm;
        case BackendChoice::DirectMl:
            return BuildBackend::Directml;
        case BackendChoice::Eigen:
            return BuildBackend::Eigen;
        case BackendChoice::EigenAvx2:
            return BuildBackend::Eigenavx2;
    }
    return std::nullopt;
}

// Gives a name when the picker settles on a graphics device. A build that would run on the
// processor gives none, just as one with no device does.
std::optional<std::string> device_name_for(const manifest::EngineAsset& build,
                                           const moriv::engine::install::Machine& machine) {
    const auto pick = device_for(build, machine);
    if (const auto* d = std::get_if<gpu::pick::Device>(&pick))
        return d->device.name;
    return std::nullopt;
}

// ---- the choice ----------------------------------------------------------------------------

bool install_build_offered(const es::SetupState& s) {
    // A plan counts once it has an engine and has been requested; one that is merely held in the
    // state does not.
    if (!s.plan.engine || !s.plan_requested)
        return false;
    const auto& list = list_in_use(s);
    if (list.empty())
        return false;
    // The planned build must still be in the list and runnable, because those are the builds that
    // get a row, and the row is where the install's progress appears. choose_rows relies on this
    // before it marks a row as installing.
    for (const auto& c : resolve::sorted_engines(list, s.machine))
        if (c.runnable() && c.asset->id == s.plan.engine->id)
            return true;
    return false;
}

// Draws one row and answers with one byte. The parts are tried in order, the radio button, Remove,
// Download and the install's progress, and a later one overwrites an earlier. The title also
// serves as the radio button's identity, so the caller pushes an id of its own around the row: two
// builds of one backend have the same title.
std::uint8_t option_entry(const OptionHeader& h, const es::SetupState* setup) {
    std::uint8_t outcome = ROW_NOTHING;
    if (!h.enabled)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::RadioButton(h.title.c_str(), h.selected);
    if (!h.enabled)
        ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::RadioButton, h.title)) {
        if (access::Node* p = access::node(n)) {
            p->toggled = h.selected;
            if (!h.enabled)
                p->disabled = true;
        }
    }
    // A click on the row already selected still counts while its build is not in use: that is how
    // a downloaded build gets switched to. With both true there is nothing to switch.
    if (clicked && h.enabled && !(h.selected && h.in_use))
        outcome = ROW_CHOSEN;
    if (h.removable) {
        ImGui::SameLine();
        if (row_button(i18n::tr("wizard-remove")))
            outcome = ROW_REMOVE;
    }
    // The button belongs to the selected row, and it goes away once the install has started, when
    // the progress below takes over.
    if (h.needs_download && h.selected && !h.installing) {
        ImGui::SameLine();
        const bool metered = setup != nullptr && setup->metered == es::MeteredAnswer::Metered;
        if (row_button(download_button(metered, h.download_size), h.enabled))
            outcome = ROW_DOWNLOAD;
    }
    if (h.in_use) {
        ImGui::SameLine();
        in_use_label();
    }
    if (h.note) {
        ImGui::SameLine();
        text_line(*h.note, true);
    }
    ImGui::Indent();
    ImGui::PushID("details");
    if (h.device_line)
        text_line(*h.device_line);
    if (h.description)
        text_line(*h.description, true);
    if (!h.build_label.empty())
        text_line(h.build_label, true);
    // The progress answers with an install action, stored here as its plain number. job_action
    // turns it back, so these numbers must not overlap with the row's own outcomes.
    if (h.installing && setup != nullptr) {
        if (const auto action = install_overlay::progress(*setup, true, true))
            outcome = static_cast<std::uint8_t>(*action);
    }
    ImGui::PopID();
    ImGui::Unindent();
    ImGui::Dummy(ImVec2(0, 4));
    return outcome;
}

// Draws the licences, the metered warning and the two buttons for one plan, and answers with an
// install, a cancel or nothing. It does not close itself: confirm_panel does that on Cancel, and
// `choice` once an install has been raised.
PanelResult download_panel(const es::InstallPlan& plan, const es::SetupState& s) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // The build's id is part of the key, so licences accepted for one build do not count for
    // another. Nothing stored yet reads as not accepted.
    const ui_state::Id accepted_id =
        ui_state::id(std::string("engine_tab_licences:") + (plan.engine ? plan.engine->id : ""));
    bool accepted = ui_state::read<bool>(ctx, accepted_id).value_or(false);
    const bool has_parts = plan.engine && !plan.engine->components.empty();
    // The rows take the current answer and give back the new one, so a tick made in this frame
    // already enables the button below.
    if (has_parts)
        accepted = component_rows(*plan.engine, accepted, s);
    const std::uint64_t size = es::plan_size(s, plan);
    const bool metered = s.metered == es::MeteredAnswer::Metered;
    if (metered)
        metered_warning(size);
    // A build without components can be downloaded at once; one with components waits for the
    // acceptance. A running job blocks both, since a second install can't be started beside it.
    const bool enabled = !es::job_running(s.phase) && (!has_parts || accepted);
    PanelResult result;
    ImGui::PushID("panel_buttons");
    // The affirmative waits while the connection's metering is being found out.
    const bool clicked_download =
        row_button(download_button(metered, size), enabled && !s.probe_running);
    ImGui::SameLine();
    // Cancel stays active while a job runs, while the connection is being checked and before the
    // licences are accepted, so the panel can be closed in those states.
    const bool clicked_cancel = row_button(i18n::tr("wizard-cancel"));
    if (s.probe_running)
        text_line(i18n::tr("wizard-checking-metered"), true);
    ImGui::PopID();
    // The request carries the acceptance and the metered state as the panel has just shown them,
    // so an install over a metered connection goes out with the reader's agreement to it.
    if (clicked_download)
        result = request::Install{plan, accepted, metered, false};
    else if (clicked_cancel)
        result = PanelCancel{};
    // Stored whichever button was pressed: a panel that is cancelled and opened again for the same
    // build still has its licences ticked.
    ui_state::store(ctx, accepted_id, accepted);
    return result;
}

namespace {

// The catalogue's state above its rows: how to go on without a server, a failed fetch with
// its retry, or the fetch still running. Returns whether a failure is shown.
bool catalogue_state(const es::SetupState& s,
                     const std::vector<manifest::EngineAsset>& list,
                     std::optional<SetupRequest>& out) {
    // With no builds at hand a failure is the main news and gets the warning colour. Below, where
    // an older list is still shown, a failed refresh is just a dim line above usable rows.
    if (list.empty()) {
        if (s.no_download_server) {
            // Nothing to fetch: the player gets KataGo and a network by hand.
            text_line(i18n::tr("wizard-no-server-how"));
            // Answering true also keeps the caller from adding that the channel is empty, which
            // would mislead where there is no channel to fetch from.
            return true;
        }
        if (s.engine_catalog.status == es::CatalogStatus::Failed) {
            caution_line(
                i18n::tr("wizard-catalog-fetch-failed", {{"message", s.engine_catalog.failure}}));
            if (row_button(i18n::tr("wizard-try-again")))
                raise(out, request::RetryCatalogs{});
            return true;
        }
        // A fetch that has not ended is no failure, so the answer stays false. The caller's own
        // test for a loaded catalogue is what holds back the empty-channel text during this time.
        if (s.engine_catalog.status != es::CatalogStatus::Loaded) {
            panels::widgets::spinner_line(i18n::tr("wizard-fetching-engine-catalog"));
            dialog_fields::record_item(access::Role::Text,
                                       i18n::tr("wizard-fetching-engine-catalog"));
        }
        return false;
    }
    if (s.engine_catalog.status != es::CatalogStatus::Failed)
        return false;
    text_line(i18n::tr("wizard-catalog-refresh-failed", {{"message", s.engine_catalog.failure}}),
              true);
    ImGui::SameLine();
    if (row_button(i18n::tr("wizard-try-again")))
        raise(out, request::RetryCatalogs{});
    return true;
}

// A channel whose catalogue has no build this machine runs says so.
void say_channel_empty(const settings::EngineSection& engine) {
    text_line(i18n::tr("wizard-channel-empty",
                       {{"channel", i18n::tr(engine.channel == settings::Channel::Beta
                                                 ? "wizard-channel-beta"
                                                 : "wizard-channel-stable")}}));
}

// What the rows of builds share: the builds in the catalogue's order, the recommended and the
// configured one, which one is chosen and which one installs.
struct BuildRows {
    // The first five members refer to things owned by `choice` or its caller, so the struct must
    // not outlive the frame. Functions that take it as const can still raise requests, because
    // constness does not reach through the reference `out`.
    const SetupWindowView& view;
    const es::SetupState& s;
    std::optional<SetupRequest>& out;
    std::optional<std::string>& expanded;
    const std::vector<resolve::BuildCandidate>& candidates;
    const manifest::EngineAsset* recommended = nullptr;
    // The installed build whose program the settings name; null when they name none or one that no
    // installed build has.
    const moriv::engine::install::InstalledEngine* configured = nullptr;
    bool own_chosen = false;
    std::optional<std::string> chosen = std::nullopt;
    bool running = false;
    bool offered = false;
    // Set from the start of an offered install until its phase is idle again, so it outlasts
    // `running` and the outcome of a finished or failed job can still be shown in its row.
    std::optional<std::string> installing = std::nullopt;
    std::optional<std::string> selected = std::nullopt;
    // Whether the view says which program is in use. It must be tested before `view.executable` is
    // dereferenced.
    bool in_use_known = false;
};

// The list is sorted best first, so the first runnable build is the recommended one. Null means
// that nothing in the catalogue runs here.
const manifest::EngineAsset* first_runnable(const std::vector<resolve::BuildCandidate>& list) {
    for (const auto& c : list)
        if (c.runnable())
            return c.asset;
    return nullptr;
}

const moriv::engine::install::InstalledEngine* configured_build(
    const SetupWindowView& view, const settings::EngineSection& engine) {
    const moriv::engine::install::InstalledEngine* configured = nullptr;
    // An empty path counts as no program at all. The search runs through the whole list, so of two
    // records with the same program the last one is taken.
    if (engine.executable && !engine.executable->empty())
        for (const auto& e : view.installed)
            if (same_path(e.executable, *engine.executable))
                configured = &e;
    return configured;
}

// The chosen build's id: the configured one when its backend is the one wanted, else the first
// runnable build of that backend, else the recommended one.
std::optional<std::string> chosen_build(const BuildRows& rows,
                                        const settings::EngineSection& engine) {
    // With Auto the recommended build is chosen even if another is configured. With CUDA wanted
    // and a CUDA build configured, that build stays chosen although a better one may be listed;
    // with an OpenCL build configured, the first runnable CUDA build is taken, and without one the
    // recommended build.
    const auto wanted = backend_of(engine.backend);
    if (!wanted)
        return rows.recommended != nullptr ? std::optional(rows.recommended->id) : std::nullopt;
    if (rows.configured != nullptr && rows.configured->backend == *wanted)
        return rows.configured->id;
    for (const auto& c : rows.candidates)
        if (c.runnable() && c.asset->backend == *wanted)
            return c.asset->id;
    return rows.recommended != nullptr ? std::optional(rows.recommended->id) : std::nullopt;
}

// Which build is chosen, which installs and which the rows show selected.
void choose_rows(BuildRows& rows, const settings::EngineSection& engine) {
    const SetupWindowView& view = rows.view;
    const es::SetupState& s = rows.s;
    // The order matters: the own-program test below needs `configured`, chosen_build reads both
    // this and `configured`, and `selected` is settled last from the rest.
    rows.recommended = first_runnable(rows.candidates);
    rows.configured = configured_build(view, engine);
    // The chosen build's id; none with the own KataGo chosen. A program no installed build has
    // is the player's own only once the installed builds are known: before that, a downloaded
    // build in use would count as theirs.
    rows.own_chosen = view.resolved && engine.executable && !engine.executable->empty() &&
                      rows.configured == nullptr;
    if (!rows.own_chosen)
        rows.chosen = chosen_build(rows, engine);
    rows.running = es::job_running(s.phase);
    rows.offered = install_build_offered(s);
    // The plan's engine can be dereferenced because install_build_offered has already found it
    // present.
    if (rows.offered && !std::holds_alternative<es::phase::Idle>(s.phase))
        rows.installing = s.plan.engine->id;
    // While build B is being installed and A is the chosen one, B's row shows as selected. When
    // the job stops running the selection falls back to whatever the settings now choose, even if
    // B's progress is still on show.
    rows.selected = rows.running && rows.offered ? rows.installing : rows.chosen;
    rows.in_use_known = view.executable.has_value();
}

void answer_downloaded(const BuildRows& rows,
                       std::uint8_t outcome,
                       const moriv::engine::install::InstalledEngine& record,
                       BackendChoice backend) {
    // The build is already on this computer, so choosing it raises a switch to its program and no
    // install. The backend travels with it so that the settings' choice agrees with the program.
    if (outcome == ROW_CHOSEN || outcome == ROW_DOWNLOAD)
        raise(rows.out, request::Use{record.executable, std::nullopt, backend});
    else if (outcome == ROW_REMOVE)
        raise(rows.out, request::Remove{false, record.id});
}

OptionHeader catalogue_header(const BuildRows& rows,
                              const manifest::EngineAsset& build,
                              bool is_recommended,
                              const moriv::engine::install::InstalledEngine* record,
                              const es::InstallPlan& plan) {
    const es::SetupState& s = rows.s;
    OptionHeader h;
    h.title = backend_title(build.backend);
    h.description = backend_description(build.backend);
    h.device_line = device_line(build, s.machine, is_recommended);
    h.build_label = build_label(build.version, build.build);
    // Comparing an empty optional with an id gives false, so no catalogue row is selected while
    // the player's own KataGo is chosen.
    h.selected = rows.selected == build.id;
    h.installing = rows.installing == build.id;
    h.download_size = es::plan_size(s, plan);
    // A downloaded build needs no size or Download button, so it returns early. Its Remove button
    // is withheld while its program is in use, and the row is greyed while a job runs.
    if (record != nullptr) {
        h.note = i18n::tr("wizard-downloaded");
        h.in_use = rows.in_use_known && same_path(*rows.view.executable, record->executable);
        h.removable = !h.in_use;
        h.enabled = !rows.running;
        return h;
    }
    // `has_model` lets the message choose its wording: with "yes" the model's size is named beside
    // the engine's, with "no" that size is empty and has no place in the text.
    std::vector<std::pair<std::string, std::string>> args{
        {"engine", i18n::format_size(es::asset_state(s, build))},
        {"has_model", plan.model ? "yes" : "no"},
        {"model", plan.model ? i18n::format_size(plan.model->size) : std::string()}};
    h.note = i18n::tr("wizard-plan-size", {args.begin(), args.end()});
    h.enabled = !rows.running && !s.bundle;
    // Once the panel is open under the row, its own Download button takes over, so the row drops
    // the one in its header and there are not two for the same build.
    h.needs_download = rows.expanded != build.id;
    return h;
}

// A build not yet downloaded installs at once, or first opens its panel when it has licences
// to accept or the connection is metered.
void answer_to_download(BuildRows& rows,
                        std::uint8_t outcome,
                        const manifest::EngineAsset& build,
                        const es::InstallPlan& plan) {
    const es::SetupState& s = rows.s;
    if (outcome == ROW_CHOSEN || outcome == ROW_DOWNLOAD) {
        // An answer still awaited about the connection counts as metered: the panel's button
        // waits for it rather than an install being refused as metered.
        const bool needs_panel = !build_licences(build.components).empty() ||
                                 s.metered == es::MeteredAnswer::Metered || s.probe_running;
        // There is one `expanded` for the whole tab, so opening this panel closes the one under
        // another build. A build with no licences on a connection found to be unmetered skips the
        // panel and installs on this click.
        if (needs_panel)
            rows.expanded = build.id;
        else
            raise(rows.out, request::Install{plan, false, false, false});
    } else if (outcome == ROW_REMOVE) {
        raise(rows.out, request::Remove{false, build.id});
    } else if (const auto action = job_action(outcome)) {
        raise(rows.out, *action);
    }
}

// The open panel under a build to download: its licences, its size and its buttons.
void confirm_panel(BuildRows& rows, const es::InstallPlan& plan) {
    // The indent and the id are undone before the answer is looked at, so each way out leaves the
    // toolkit's stacks balanced.
    ImGui::Indent();
    ImGui::PushID("confirm");
    const PanelResult r = download_panel(plan, rows.s);
    ImGui::PopID();
    ImGui::Unindent();
    // Cancel just closes the panel and raises nothing.
    if (std::holds_alternative<PanelCancel>(r))
        rows.expanded.reset();
    else if (const auto* install = std::get_if<request::Install>(&r))
        raise(rows.out, *install);
}

// One runnable build of the catalogue, downloaded or not.
void catalogue_row(BuildRows& rows, const manifest::EngineAsset& build) {
    const bool is_recommended = rows.recommended != nullptr && rows.recommended->id == build.id;
    const auto* record = installed_with_id(rows.view, build.id);
    // The plan is put together afresh each frame, so its size and note follow a change of the
    // model in use. The same plan is what an Install request carries, so what was shown is what
    // gets installed.
    es::InstallPlan plan;
    plan.engine = build;
    plan.model = plan_model(rows.view);
    const OptionHeader h = catalogue_header(rows, build, is_recommended, record, plan);
    // Two versions of one backend have the same title, so the build's id keeps their rows and
    // buttons apart.
    ImGui::PushID(build.id.c_str());
    const std::uint8_t outcome = option_entry(h, &rows.s);
    // Using the recommended build is saved as Auto, so chosen_build goes on following the
    // recommendation; another build is saved under its own backend.
    if (record != nullptr)
        answer_downloaded(rows, outcome, *record,
                          is_recommended ? BackendChoice::Auto : choice_of(build.backend));
    else
        answer_to_download(rows, outcome, build, plan);
    // Testing for the record as well keeps the panel from showing under a build that has been
    // installed in the meantime while `expanded` still names it.
    if (rows.expanded == build.id && record == nullptr)
        confirm_panel(rows, plan);
    ImGui::PopID();
}

// Builds installed earlier that the catalogue no longer lists.
void unlisted_builds(const BuildRows& rows) {
    for (const auto& record : rows.view.installed) {
        // The candidates include the builds that can't run here, so an installed build of that
        // kind counts as listed and is left to the folded section instead of appearing twice.
        const bool listed = std::any_of(rows.candidates.begin(), rows.candidates.end(),
                                        [&](const auto& c) { return c.asset->id == record.id; });
        if (listed)
            continue;
        OptionHeader h;
        h.title = backend_title(record.backend);
        h.description = backend_description(record.backend);
        h.build_label = build_label(record.version, record.build);
        h.note = i18n::tr("wizard-downloaded");
        // During a job no row here is selected, since the one being installed is a build from the
        // catalogue. Otherwise a row here is selected when its build is the configured one and its
        // backend is the one wanted.
        h.selected = !rows.running && rows.chosen == record.id;
        h.in_use = rows.in_use_known && same_path(*rows.view.executable, record.executable);
        h.removable = !h.in_use;
        h.enabled = !rows.running;
        // The prefix sets these rows' identities apart from those of the catalogue's rows.
        ImGui::PushID(("installed:" + record.id).c_str());
        answer_downloaded(rows, option_entry(h, &rows.s), record, choice_of(record.backend));
        ImGui::PopID();
    }
}

}  // namespace

void choice(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    if (view.setup == nullptr || view.engine == nullptr)
        return;
    const es::SetupState& s = *view.setup;
    const settings::EngineSection& engine = *view.engine;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id expanded_id = ui_state::id("engine_tab_expanded");
    // The store may hold nothing or a stored none; value_or folds both into no open panel.
    auto expanded =
        ui_state::read<std::optional<std::string>>(ctx, expanded_id).value_or(std::nullopt);

    heading_row(view, out);
    const auto& list = list_in_use(s);
    const bool refresh_failed_shown = catalogue_state(s, list, out);
    // The sorted list is kept for the whole function because the rows, the unlisted builds and the
    // folded section all work from it.
    const std::vector<resolve::BuildCandidate> candidates =
        list.empty() ? std::vector<resolve::BuildCandidate>{}
                     : resolve::sorted_engines(list, s.machine);
    const bool any_runnable = std::any_of(candidates.begin(), candidates.end(),
                                          [](const auto& c) { return c.runnable(); });
    const bool catalogue_loaded = s.engine_catalog.status == es::CatalogStatus::Loaded;
    // Said when there is something to judge, a list or a loaded catalogue, and nothing in it runs
    // here. During the first fetch neither holds, so the spinner stands alone; after a failure the
    // message already shown is enough.
    if ((!list.empty() || catalogue_loaded) && !any_runnable && !refresh_failed_shown)
        say_channel_empty(engine);

    // The references are bound here once; the remaining members start empty and are filled by
    // choose_rows, which therefore has to run before the first row is drawn.
    BuildRows rows{
        .view = view, .s = s, .out = out, .expanded = expanded, .candidates = candidates};
    choose_rows(rows, engine);
    ImGui::BeginGroup();
    for (const auto& c : candidates) {
        if (c.runnable())
            catalogue_row(rows, *c.asset);
    }
    unlisted_builds(rows);
    ImGui::EndGroup();

    ImGui::PushID("own");
    // The own-program row is told of a running job just when that job is an install with a row in
    // this list.
    own_katago_option(view, rows.own_chosen, rows.running && rows.offered, out);
    ImGui::PopID();

    ImGui::PushID("ineligible");
    wont_run_here(view, candidates, out);
    ImGui::PopID();

    // An install has been asked for, so its panel has done its work. Closing it here covers the
    // panel's button and the rows that install at once.
    if (out && std::holds_alternative<request::Install>(*out))
        expanded.reset();
    // Written back last, after the rows and the install check have had their chance to change it.
    ui_state::store(ctx, expanded_id, expanded);
}

// ---- memory --------------------------------------------------------------------------------

MemoryBounds memory_bounds(std::optional<std::uint64_t> installed) {
    MemoryBounds b;
    b.minimum = ONE_GIB;
    // Four fifths of the memory, but at least 1 GiB, so the maximum can't fall below the minimum
    // and the clamp below stays valid. 16 GiB gives about 12.8 GiB. Dividing first keeps the
    // product within range. The number for unknown memory is what the same formula gives for 8
    // GiB, about 6.4 GiB.
    b.maximum =
        installed && *installed > 0 ? std::max(4 * (*installed / 5), ONE_GIB) : 6'871'947'672ULL;
    // A quarter of the memory, up to 16 GiB: 16 GiB gives 4, 128 GiB gives 16 and not 32. Unknown
    // memory gets 2 GiB, again a quarter of 8. On a machine with 2 GiB the quarter is 0.5 and the
    // clamp lifts it to 1.
    b.fallback = installed && *installed > 0 ? std::min(*installed / 4, 16 * ONE_GIB) : 2 * ONE_GIB;
    b.fallback = std::clamp(b.fallback, b.minimum, b.maximum);
    return b;
}

std::uint64_t slider_mebibytes(double gib) {
    // Rounds to the nearest quarter of a GiB and answers in MiB: 3.3 times 4 is 13.2, rounded to
    // 13, and 13 times 256 is 3328, or 3.25 GiB. A negative value becomes 0 before the conversion
    // to an unsigned number.
    return static_cast<std::uint64_t>(std::llround(std::max(gib, 0.0) * 4.0)) * 256;
}

void memory_section(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    if (view.engine == nullptr)
        return;
    // The view gives access to the settings themselves, so the slider and the default button below
    // change them at once; Apply is a request of its own.
    settings::EngineSection& engine = *view.engine;
    ImGui::Spacing();
    text_line(i18n::tr("wizard-heading-memory"));
    // A size of zero is treated as unknown, so the bounds and the budget start from the same fact.
    const std::optional<std::uint64_t> installed =
        view.installed_memory && *view.installed_memory > 0 ? view.installed_memory : std::nullopt;
    const MemoryBounds b = memory_bounds(installed);
    const std::uint64_t budget =
        settings_apply::cache_budget_bytes(engine.cache_memory_mb, installed);
    const std::string label = i18n::tr("wizard-field-cache-memory");
    const std::string memory_hover = i18n::tr("wizard-field-cache-memory.tooltip");
    ImGui::TextUnformatted(label.c_str());
    hover_text(memory_hover);
    ImGui::SameLine();
    float value = static_cast<float>(static_cast<double>(budget) / static_cast<double>(ONE_GIB));
    const float low = static_cast<float>(static_cast<double>(b.minimum) / ONE_GIB);
    const float high = static_cast<float>(static_cast<double>(b.maximum) / ONE_GIB);
    // The number in the active language: a format without a conversion is shown as it stands.
    std::string shown = i18n::format_decimal(value, 0, 2) + i18n::tr("wizard-unit-gb");
    std::string format;
    // Percent signs are doubled because the text is handed over as a format; a "5 %" left as it is
    // would be read as the start of a conversion.
    for (const char ch : shown)
        format += ch == '%' ? std::string("%%") : std::string(1, ch);
    ImGui::SetNextItemWidth(220);
    // True just in frames where the reader moves the slider, so a setting that is unset stays
    // unset while the default is merely displayed. The flag leaves rounding out of the toolkit's
    // hands; slider_mebibytes does it, and the next frame shows the rounded value.
    if (ImGui::SliderFloat("##cache_memory", &value, low, high, format.c_str(),
                           ImGuiSliderFlags_NoRoundToFormat))
        engine.cache_memory_mb = slider_mebibytes(value);
    hover_text(memory_hover);
    access::set_range(dialog_fields::record_item(access::Role::Slider, label, shown), value, low,
                      high);
    // The button appears once a size has been set. Resetting removes the setting rather than
    // writing a number, so the budget is again worked out from the installed memory.
    if (engine.cache_memory_mb) {
        ImGui::SameLine();
        if (row_button(i18n::tr("wizard-memory-default")))
            engine.cache_memory_mb.reset();
    }
    ImGui::SameLine();
    // Keeps this Apply button's identity apart from another with the same label in the window.
    ImGui::PushID("memory_apply");
    if (apply_button(view.apply_enabled))
        raise(out, request::Apply{});
    ImGui::PopID();
    // A launch option with this name sets the cache by itself, so the slider's value would not be
    // what the engine gets; the reader is told so.
    if (engine.launch_options.contains("nnCacheSizePowerOfTwo"))
        caution_line(i18n::tr("wizard-memory-replaced"));
}

// ---- this computer -------------------------------------------------------------------------

BlockedTexts blocked_texts(const es::BlockedPlan& plan, const manifest::EngineAsset& offered) {
    // Puts the notice into words without drawing it: which build is blocked on which cards, why
    // and what is offered instead, and what to do about it. The fix texts are filled in only when
    // joining a group would help.
    BlockedTexts t;
    t.headline =
        i18n::tr("wizard-blocked-headline",
                 {{"engine_version", plan.build.version},
                  {"engine_backend", std::string(manifest::backend_name(plan.build.backend))},
                  {"count", static_cast<double>(plan.gpus.size())},
                  {"gpus", join(plan.gpus, ", ")}});

    struct Reason {
        // The defaulted comparison looks at all three fields; it decides below whether the devices
        // can share one sentence.
        std::string kind, group, error;
        bool operator==(const Reason&) const = default;
    };

    std::vector<Reason> reasons;
    for (const auto& d : plan.devices) {
        // One reason is added per device, so both lists run by the same index. The error text is
        // dropped for a refused permission, so two refusals with differently worded errors still
        // count as the same reason.
        if (d.group)
            reasons.push_back({d.permission_denied ? "permission-denied-group" : "error-group",
                               *d.group, d.permission_denied ? "" : d.error});
        else
            reasons.push_back({d.permission_denied ? "permission-denied" : "error", "",
                               d.permission_denied ? "" : d.error});
    }
    // With no devices the test is true without running the lambda, so front() is not called on an
    // empty list.
    const bool all_same = std::all_of(reasons.begin(), reasons.end(),
                                      [&](const Reason& r) { return r == reasons.front(); });
    std::string refused;
    // Two device files refused for the same group give one sentence naming both paths. If one is
    // refused and the other fails with an error, each path gets a phrase with its own reason.
    if (reasons.size() >= 2 && !all_same) {
        std::vector<std::string> phrases;
        for (std::size_t i = 0; i < reasons.size(); ++i)
            phrases.push_back(
                i18n::tr("wizard-blocked-device-reason", {{"path", plan.devices[i].path},
                                                          {"kind", reasons[i].kind},
                                                          {"group", reasons[i].group},
                                                          {"error", reasons[i].error}}));
        refused = i18n::render::list(phrases);
    } else {
        std::vector<std::string> paths;
        for (const auto& d : plan.devices)
            paths.push_back(d.path);
        // With no device to report, a plain error without group or text stands in.
        const Reason first = reasons.empty() ? Reason{"error", "", ""} : reasons.front();
        refused = i18n::tr("wizard-blocked-one-reason", {{"paths", i18n::render::list(paths)},
                                                         {"kind", first.kind},
                                                         {"group", first.group},
                                                         {"error", first.error}});
    }
    t.cause = i18n::tr("wizard-blocked-cause",
                       {{"refused", refused},
                        {"offered_version", offered.version},
                        {"offered_backend", std::string(manifest::backend_name(offered.backend))}});
    // The groups of the refused devices, without repeats and in the order of the devices. They
    // serve the fix and the closing text alike.
    std::vector<std::string> groups;
    for (const auto& d : plan.devices)
        if (d.permission_denied && d.group &&
            std::find(groups.begin(), groups.end(), *d.group) == groups.end())
            groups.push_back(*d.group);
    // A fix exists when some refused device's group lacks the user. A refusal despite membership
    // is a different case, handled in the last branch below.
    const bool fix = std::any_of(plan.devices.begin(), plan.devices.end(),
                                 [](const auto& d) { return d.permission_denied && !d.in_group; });
    const bool any_denied = std::any_of(plan.devices.begin(), plan.devices.end(),
                                        [](const auto& d) { return d.permission_denied; });
    if (fix) {
        // When the refused devices name no group, the two that Linux systems commonly give to
        // graphics devices are proposed.
        if (groups.empty())
            groups = {"render", "video"};
        t.fix_intro =
            i18n::tr("wizard-blocked-fix-intro", {{"groups", i18n::render::list(groups)},
                                                  {"count", static_cast<double>(groups.size())}});
        // Joined by a bare comma, as "render,video", so that the groups form one argument of the
        // command; the sentence above uses the language's own list form.
        t.fix_command = i18n::tr("wizard-blocked-fix-command", {{"groups", join(groups, ",")}});
        t.closing = i18n::tr("wizard-blocked-fix-after");
    } else if (!any_denied) {
        // No permission was refused, so neither a group nor a new login would help, and the text
        // speaks of the fallback instead.
        t.closing = i18n::tr("wizard-blocked-after-fallback");
    } else {
        // Permission was refused although the user is in the group: membership takes effect with a
        // new login, so that is what is asked for.
        t.closing = i18n::tr("wizard-blocked-relogin", {{"groups", i18n::render::list(groups)}});
    }
    return t;
}

bool blocked_notice(const es::BlockedPlan& plan, const manifest::EngineAsset& offered) {
    const BlockedTexts t = blocked_texts(plan, offered);
    // A framed box: the text inset by 6 points, the frame drawn around it afterwards.
    constexpr float inset = 6;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The box's size is known only after the text is laid out, but the fill has to lie behind it.
    // The text is drawn into channel 1 now, the frame into channel 0 later, and the merge puts 0
    // underneath.
    draw->ChannelsSplit(2);
    draw->ChannelsSetCurrent(1);
    ImGui::Dummy(ImVec2(0, inset));
    ImGui::Indent(inset);
    ImGui::BeginGroup();
    // Wrapping stops short of the right edge by the inset, to match the indent on the left.
    ImGui::PushTextWrapPos(ImGui::GetContentRegionMax().x - inset);
    text_line(t.headline);
    text_line(t.cause);
    if (t.fix_intro && t.fix_command) {
        text_line(*t.fix_intro);
        // The input field wants a writable buffer, so it gets a local copy; being read-only, it
        // does not change it. The size is one more than the text because the closing zero counts.
        std::string command = *t.fix_command;
        ImGui::SetNextItemWidth(-1);
        ImGui::InputText("##fix_command", command.data(), command.size() + 1,
                         ImGuiInputTextFlags_ReadOnly);
        // A command to copy: what is typed there would go nowhere.
        access::mark_read_only(
            dialog_fields::record_item(access::Role::TextInput, *t.fix_intro, *t.fix_command));
    }
    text_line(t.closing);
    // The click is kept and answered at the end: returning here would leave the group, the indent
    // and the split channels open.
    const bool again = row_button(i18n::tr("wizard-check-again"));
    text_line(i18n::tr("wizard-check-again-note"), true);
    ImGui::PopTextWrapPos();
    // Closing the group makes the whole text one item, whose rectangle the frame is measured from.
    // No other item may come between this and the reads of that rectangle.
    ImGui::EndGroup();
    ImGui::Unindent(inset);
    const ImVec2 low(ImGui::GetItemRectMin().x - inset, ImGui::GetItemRectMin().y - inset);
    // The right edge comes from the window and not from the text, so the box spans the full width
    // however short the lines are. The content region is relative to the window, hence the added
    // position.
    const ImVec2 high(ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x,
                      ImGui::GetItemRectMax().y + inset);
    draw->ChannelsSetCurrent(0);
    draw->AddRectFilled(low, high, ImGui::GetColorU32(ImGuiCol_FrameBg));
    draw->AddRect(low, high, ImGui::ColorConvertFloat4ToU32(CAUTION_COLOUR));
    draw->ChannelsMerge();
    // The frame's lower inset was drawn without taking up room; this reserves it so that what
    // follows does not overlap the box.
    ImGui::Dummy(ImVec2(0, inset));
    return again;
}

void this_computer(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    if (view.setup == nullptr)
        return;
    const es::SetupState& s = *view.setup;
    const auto& m = s.machine;
    ImGui::Spacing();
    text_line(i18n::tr("wizard-this-computer"));
    // The rows are gathered first: the names' column is as wide as its widest name and the
    // details take the rest. A wrapped text in a column that fits its contents would set the
    // column's width from itself and come out one character a line.
    std::vector<std::pair<std::string, std::string>> rows;
    const auto row = [&rows](std::string name, std::string details) {
        rows.emplace_back(std::move(name), std::move(details));
    };
    {
        for (const auto& d : m.devices) {
            std::vector<std::string> parts;
            // A device that does not say whether it is integrated gets no label.
            if (d.integrated.value_or(false))
                parts.push_back(i18n::tr("wizard-device-integrated"));
            if (d.memory)
                parts.push_back(
                    i18n::tr("wizard-device-memory", {{"gb", gib_text(*d.memory, false)}}));
            if (d.nvidia) {
                // The driver's version is known for the machine and not for a single card, so it
                // is repeated on each NVIDIA row, and left out when it was not found.
                if (m.nvidia_driver)
                    parts.push_back(
                        i18n::tr("wizard-device-driver", {{"version", *m.nvidia_driver}}));
                parts.push_back(
                    i18n::tr("wizard-device-cuda", {{"major", std::to_string(d.nvidia->first)},
                                                    {"minor", std::to_string(d.nvidia->second)}}));
            }
            if (d.amd) {
                parts.push_back(d.amd->target);
                // The target is shown even for a card that can't be used; the added word tells the
                // reader why its builds are not offered.
                if (!d.amd->usable)
                    parts.push_back(i18n::tr("wizard-device-blocked"));
            }
            row(d.name, i18n::render::details(parts));
        }
        std::vector<std::string> cpu;
        if (m.cpu)
            cpu.push_back(*m.cpu);
        // This part is added in both cases, so the processor's row has details even when its name
        // is unknown.
        cpu.push_back(i18n::tr(m.avx2 ? "wizard-avx2" : "wizard-no-avx2"));
        row(i18n::tr("wizard-field-cpu"), i18n::render::details(cpu));
        if (view.installed_memory && *view.installed_memory > 0)
            row(i18n::tr("wizard-field-memory"),
                i18n::tr("wizard-memory-total",
                         {{"total", gib_text(*view.installed_memory, true)}}));
    }
    float names_width = 0;
    // The extra point keeps a name whose width is a fraction from wrapping in its own column.
    for (const auto& [name, details] : rows)
        names_width = std::max(names_width, ImGui::CalcTextSize(name.c_str()).x + 1);
    if (ImGui::BeginTable("engine_tab_this_computer", 2, ImGuiTableFlags_SizingFixedFit)) {
        // The width is measured anew each frame, so the column follows a change of language or
        // font.
        ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed, names_width);
        ImGui::TableSetupColumn("details", ImGuiTableColumnFlags_WidthStretch);
        for (const auto& [name, details] : rows) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            text_line(name);
            ImGui::TableNextColumn();
            text_line(details, true);
        }
        ImGui::EndTable();
    }
    const auto& list = list_in_use(s);
    if (const auto plan = es::blocked_plan(list, m, view.denied)) {
        // The notice explains a fallback, so it needs a build to fall back to. Without one it is
        // not shown, even when a plan is blocked.
        if (const auto offered = resolve::preferred_build(list, m)) {
            ImGui::Dummy(ImVec2(0, 4));
            ImGui::PushID("blocked");
            if (blocked_notice(*plan, *offered))
                raise(out, request::CheckAgain{});
            ImGui::PopID();
        }
    }
}

}  // namespace moriv::app::windows::engine_setup
