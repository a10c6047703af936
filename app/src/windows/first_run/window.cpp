/*
 * Draws the first-run setup offer and turns the clicks of a frame into at most one action for the
 * caller; it starts no download itself. The content is one of three bodies, chosen from the plan
 * and the engine catalogue's status, and the window around it adds an answer of its own for being
 * closed. Between frames only the licence acceptance is kept, in ui_state under a fixed id.
 * Everything else is read afresh from the SetupState and InstallPlan passed in.
 */
#include "windows/first_run/window.h"

#include <string>

#include <imgui.h>

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::first_run {
namespace {

namespace es = app::engine_setup;
namespace rows = windows::engine_setup;

constexpr float WIDTH = 460;
constexpr float HEIGHT = 320;

// The licence acceptance, kept for the build it was given for: another build needs its own.
struct Acceptance {
    std::string build;
    bool accepted = false;
};

ui_state::Id acceptance_id() {
    return ui_state::id("first_run_licences");
}

void gap(float points) {
    ImGui::Dummy(ImVec2(0, points));
}

// A row of the plan grid: its label and its value, both in the accessibility record.
void field(const std::string& label, const std::string& value) {
    dialog_fields::row(label);
    if (access::listening())
        access::add(access::Role::Text, label);
    ImGui::TextUnformatted(value.c_str());
    dialog_fields::record_item(access::Role::Text, value);
}

// Gives a selector for the message's "has" argument, not text to show. A plan with neither part
// would also give "engine", but the only caller gets plans that are not empty.
std::string has_of(const es::InstallPlan& plan) {
    if (plan.engine && plan.model)
        return "both";
    return plan.model && !plan.engine ? "model" : "engine";
}

// Holds the answer until both buttons are drawn: returning at the first click would leave Choose
// out of that frame and out of the accessibility record.
std::optional<FirstRunAction> retry_row() {
    gap(8);
    std::optional<FirstRunAction> out;
    const std::string again = i18n::tr("wizard-try-again");
    if (ImGui::Button(again.c_str()))
        out = FirstRunAction{ActionKind::TryAgain};
    dialog_fields::record_item(access::Role::Button, again);
    ImGui::SameLine();
    const std::string choose = i18n::tr("wizard-choose");
    if (ImGui::Button(choose.c_str()))
        out = FirstRunAction{ActionKind::Choose};
    dialog_fields::record_item(access::Role::Button, choose);
    return out;
}

// Explains an empty plan. A catalogue counts as missing while it is not loaded and no offer stands
// in for it. With both sides covered and still no plan, the message names the machine's os and
// arch instead.
std::optional<FirstRunAction> without_plan(const es::SetupState& s) {
    using es::CatalogStatus;
    const bool engines_missing =
        s.engine_catalog.status != CatalogStatus::Loaded && !s.engine_offer;
    const bool models_missing = s.model_catalog.status != CatalogStatus::Loaded && !s.model_offer;
    if (engines_missing || models_missing) {
        const bool engine_failed = s.engine_catalog.status == CatalogStatus::Failed;
        const bool model_failed = s.model_catalog.status == CatalogStatus::Failed;
        // A failure wins over a fetch still under way: with the engine catalogue failed and the
        // model one fetching, the message and the retry buttons show at once, not the spinner. If
        // both failed, the engine's message is shown.
        if (!engine_failed && !model_failed) {
            const std::string text = i18n::tr("wizard-fetching-engine-catalog");
            panels::widgets::spinner_line(text);
            dialog_fields::record_item(access::Role::Text, text);
            return std::nullopt;
        }
        rows::text_line(i18n::tr(
            "wizard-catalog-fetch-failed",
            {{"message", engine_failed ? s.engine_catalog.failure : s.model_catalog.failure}}));
        return retry_row();
    }
    rows::text_line(i18n::tr("wizard-no-plan", {{"os", s.machine.os}, {"arch", s.machine.arch}}));
    return retry_row();
}

// Catalogue trouble adds only a status line here, since the plan already names what to install.
// What turns download_enabled off is a licence not yet accepted or a job that is running.
std::optional<FirstRunAction> with_plan(const es::SetupState& s, const es::InstallPlan& plan) {
    using es::CatalogStatus;
    rows::text_line(i18n::tr("wizard-first-run-intro", {{"has", has_of(plan)}}));
    gap(4);
    const std::uint64_t size = es::plan_size(s, plan);
    if (dialog_fields::begin_grid("first_run_plan")) {
        if (plan.engine) {
            field(i18n::tr("wizard-field-engine"), rows::engine_name(*plan.engine));
            field(i18n::tr("wizard-field-chosen-for"),
                  rows::hardware_line(*plan.engine, s.machine));
        }
        if (plan.model)
            field(i18n::tr("wizard-field-model"), plan.model->id);
        field(i18n::tr("wizard-field-size"), i18n::format_size(size));
        dialog_fields::end_grid();
    }
    // Fetching is tested first, so one catalogue still being fetched hides the other's failure
    // until that fetch ends.
    if (s.engine_catalog.status == CatalogStatus::Fetching ||
        s.model_catalog.status == CatalogStatus::Fetching) {
        rows::text_line(i18n::tr("wizard-checking-newer"), true);
    } else if (s.engine_catalog.status == CatalogStatus::Failed ||
               s.model_catalog.status == CatalogStatus::Failed) {
        const std::string& why = s.engine_catalog.status == CatalogStatus::Failed
                                     ? s.engine_catalog.failure
                                     : s.model_catalog.failure;
        rows::text_line(i18n::tr("wizard-catalog-refresh-failed", {{"message", why}}), true);
    }
    bool download_enabled = true;
    if (plan.engine && !plan.engine->components.empty()) {
        ImGuiContext* ctx = ImGui::GetCurrentContext();
        Acceptance acceptance =
            ui_state::read<Acceptance>(ctx, acceptance_id()).value_or(Acceptance{});
        // An acceptance stored for build A does not carry over when the plan moves to build B: it
        // becomes {B, false}. Storing that overwrites A's, so going back to A asks again.
        if (acceptance.build != plan.engine->id)
            acceptance = Acceptance{plan.engine->id, false};
        gap(8);
        acceptance.accepted = rows::component_rows(*plan.engine, acceptance.accepted, s);
        download_enabled = acceptance.accepted;
        ui_state::store(ctx, acceptance_id(), acceptance);
    }
    const bool metered = s.metered == es::MeteredAnswer::Metered;
    if (metered) {
        gap(8);
        rows::metered_warning(size);
    }
    // Must follow the licence step, which assigns download_enabled: a running job keeps the button
    // off even when the licences are accepted.
    if (es::job_running(s.phase)) {
        gap(4);
        rows::text_line(i18n::tr("wizard-install-underway-note"), true);
        gap(8);
        download_enabled = false;
    } else {
        gap(8);
    }
    const rows::CheckLine line = rows::metered_check_line(
        download_enabled, s.probe_running, rows::download_button(metered, size),
        i18n::tr("wizard-choose"), i18n::tr("wizard-not-now"));
    if (line.cancel)
        return FirstRunAction{ActionKind::NotNow};
    if (line.other)
        return FirstRunAction{ActionKind::Choose};
    if (line.primary)
        return FirstRunAction{ActionKind::Download, metered};
    return std::nullopt;
}

// The engine catalogue was refused and no engine is here: a model alone could not be tested
// or used, so nothing is offered to download until the catalogue reads.
std::optional<FirstRunAction> without_engine_catalogue(const es::SetupState& s) {
    rows::text_line(i18n::tr("wizard-engine-catalog-unreadable"));
    if (!s.engine_catalog.failure.empty())
        rows::text_line(s.engine_catalog.failure, true);
    return retry_row();
}

}  // namespace

std::optional<FirstRunAction> show(const es::SetupState& state, const es::InstallPlan& plan) {
    // A plan with only a model is normal when an engine is already active, so that case goes on to
    // with_plan. An empty plan goes to without_plan even if the engine catalogue failed.
    if (!plan.empty() && !plan.engine && !state.active.engine &&
        state.engine_catalog.status == es::CatalogStatus::Failed)
        return without_engine_catalogue(state);
    if (plan.empty())
        return without_plan(state);
    return with_plan(state, plan);
}

std::optional<FirstRunAction> window(bool& open,
                                     const es::SetupState& state,
                                     const es::InstallPlan& plan) {
    if (!open)
        return std::nullopt;
    const std::string title = i18n::tr("wizard-first-run-title");
    const access::NodeId win =
        access::listening() ? access::add(access::Role::Window, title) : access::NodeId{0};
    const access::Scope scope(win);
    auto answered = frame::show("first_run", title, open, WIDTH, HEIGHT,
                                frame::WindowPlacement::centred(), [&] {
                                    ImGui::PushItemWidth(WIDTH);
                                    auto a = show(state, plan);
                                    ImGui::PopItemWidth();
                                    return a;
                                });
    // Tested after the frame is drawn, because frame::show may clear the flag. Closing the window
    // then overrides whatever the content answered in the same frame.
    if (!open)
        return FirstRunAction{ActionKind::NotNow};
    // The content's own optional comes back wrapped in a second one; an empty outer one means the
    // same as no click.
    return answered ? *answered : std::nullopt;
}

}  // namespace moriv::app::windows::first_run
