/*
 * Shows the state of an engine or model installation in a small panel at the top right of the main
 * viewport and answers with what the user asked for. The job's phase decides everything: show
 * handles the idle case and the timed end of a finished job, then progress draws the matching
 * lines and buttons. No action is carried out here; it is returned to the caller. Two things
 * outlive a frame in ui_state: when the finished line first appeared, and whether the metered
 * question is open.
 */
#include "windows/install_overlay/overlay.h"

#include <cmath>
#include <limits>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::install_overlay {
namespace {

namespace es = app::engine_setup;
namespace ph = app::engine_setup::phase;
namespace rows = windows::engine_setup;

constexpr float WIDTH = 340;
constexpr float MARGIN = 8;

// When the ready line of a job was first shown.
struct ReadySince {
    std::uint64_t job = 0;
    double at = 0;
};

// The metered question is open.
struct Asking {
    bool open = false;
};

ui_state::Id overlay_id() {
    return ui_state::id("install_overlay");
}

ui_state::Id done_id() {
    return ui_state::child(overlay_id(), "done");
}

ui_state::Id asking_id() {
    return ui_state::child(overlay_id(), "asking");
}

bool button(const std::string& text, bool enabled = true) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::Button(text.c_str());
    if (!enabled)
        ImGui::EndDisabled();
    // The record gives a zero id when there is no node to mark, so the disabled state is set only
    // on a node that exists.
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, text)) {
        if (access::Node* p = access::node(n); p != nullptr && !enabled)
            p->disabled = true;
    }
    return clicked && enabled;
}

// The job sets up the engine that came with the program.
bool from_bundle(const es::SetupState& s) {
    return s.bundle && s.bundle->job == s.job_id;
}

// The plan may have no asset of this kind, or one with an empty name. The "named" argument then
// says "no", which lets the message choose a wording without the name.
std::string step_heading(const char* id, const es::SetupState& s, es::AssetKind kind) {
    std::string name;
    if (kind == es::AssetKind::Model) {
        if (s.plan.model)
            name = s.plan.model->id;
    } else if (s.plan.engine) {
        name = rows::engine_name(*s.plan.engine);
    }
    return i18n::tr(id, {{"kind", std::string(kind == es::AssetKind::Model ? "model" : "engine")},
                         {"name", name},
                         {"named", std::string(name.empty() ? "no" : "yes")}});
}

std::string has_of(const es::InstallPlan& plan) {
    if (plan.engine && plan.model)
        return "both";
    return plan.model && !plan.engine ? "model" : "engine";
}

std::optional<OverlayAction> cancel_button() {
    if (button(i18n::tr("wizard-cancel")))
        return OverlayAction::Cancel;
    return std::nullopt;
}

// Has two faces, switched by the stored flag. Normally it offers Resume or Try again, Details and
// Dismiss. On a metered connection with bytes still to fetch, a click on the first opens a
// question instead, and only its confirmation answers RetryMetered. Not now closes the question
// and answers nothing.
std::optional<OverlayAction> end_buttons(const es::SetupState& s,
                                         bool retry,
                                         bool resumable,
                                         std::uint64_t left) {
    namespace db = panels::widgets::dialog_buttons;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    Asking asking = ui_state::install_overlay_asking<Asking>(ctx, asking_id()).value_or(Asking{});
    std::optional<OverlayAction> out;
    const std::string yes = resumable ? "yes" : "no";
    if (asking.open) {
        rows::text_line(i18n::tr("wizard-metered-question", {{"resumable", yes}}));
        const db::DialogRowResponse r = db::row(
            db::DialogButton{i18n::tr("wizard-retry-sized",
                                      {{"resumable", yes}, {"size", i18n::format_size(left)}}),
                             true},
            {}, db::DialogButton{i18n::tr("wizard-not-now"), true});
        if (r.primary) {
            out = OverlayAction::RetryMetered;
            asking.open = false;
        } else if (r.cancel) {
            asking.open = false;
        }
    } else {
        bool just_asked = false;
        if (retry) {
            const std::string label = i18n::tr(resumable ? "wizard-resume" : "wizard-try-again");
            // Off while the probe runs, because the branch below depends on its metered answer.
            if (button(label, !s.probe_running)) {
                // With 0 bytes left there is no download to confirm, so a retry goes ahead at once
                // even on a metered connection.
                if (s.metered == es::MeteredAnswer::Metered && left > 0) {
                    asking.open = true;
                    just_asked = true;
                } else {
                    out = OverlayAction::Retry;
                }
            }
            if (s.probe_running)
                rows::text_line(i18n::tr("wizard-checking-metered"), true);
            ImGui::SameLine();
        }
        // In the frame of the click that opens the question, Details and Dismiss are left out; the
        // question itself is drawn from the next frame on.
        if (!just_asked) {
            if (button(i18n::tr("wizard-details")))
                out = OverlayAction::Details;
            ImGui::SameLine();
            if (button(i18n::tr("wizard-dismiss")))
                out = OverlayAction::Dismiss;
        }
    }
    // Written back on either path, so that an opened or answered question is what the next frame
    // reads.
    ui_state::set_install_overlay_asking(ctx, asking_id(), asking);
    return out;
}

void bar(const ph::Downloading& d) {
    const std::string text = progress_text(d);
    // The text takes the place of the percentage ImGui would write on the bar, and the same string
    // goes into the accessibility record.
    ImGui::ProgressBar(progress_fraction(d), ImVec2(-1, 0), text.c_str());
    dialog_fields::record_item(access::Role::Slider, text);
}

}  // namespace

// An unknown or zero total gives an empty bar rather than a division by zero. The division is done
// in double because large byte counts lose digits in a float: 50 of 200 bytes gives 0.25.
float progress_fraction(const ph::Downloading& d) {
    if (!d.total_known || d.total == 0)
        return 0;
    return static_cast<float>(static_cast<double>(d.received) / static_cast<double>(d.total));
}

std::string progress_text(const ph::Downloading& d) {
    std::uint64_t rate = 0;
    // The largest 64-bit value is not exact in a double and rounds up to 2^64. The comparison
    // below therefore has to be >=, since a rate of exactly 2^64 would already overflow the
    // conversion.
    constexpr double MAX = static_cast<double>(std::numeric_limits<std::uint64_t>::max());
    // NaN needs its own test: it compares false with everything, so it would pass both range
    // checks and reach the cast, which is undefined for it.
    if (std::isnan(d.rate) || d.rate <= 0)
        rate = 0;
    else if (d.rate >= MAX)
        rate = std::numeric_limits<std::uint64_t>::max();
    else
        rate = static_cast<std::uint64_t>(d.rate);
    if (d.total_known)
        return i18n::tr("wizard-progress-of", {{"received", i18n::format_size(d.received)},
                                               {"total", i18n::format_size(d.total)},
                                               {"rate", i18n::format_size(rate)}});
    return i18n::tr("wizard-progress-unbounded", {{"received", i18n::format_size(d.received)},
                                                  {"rate", i18n::format_size(rate)}});
}

// An asset already installed by this job's count adds nothing, so after the engine is in place
// only a planned model still counts. The result is both the size shown on the metered retry and
// the test for whether to ask at all.
std::uint64_t bytes_left(const es::SetupState& s) {
    std::uint64_t left = 0;
    if (s.plan.engine && !s.installed.engine)
        left += es::asset_state(s, *s.plan.engine);
    if (s.plan.model && !s.installed.model)
        left += s.plan.model->size;
    return left;
}

std::optional<OverlayAction> progress(const es::SetupState& s, bool quiet, bool in_window) {
    std::optional<OverlayAction> out;
    const bool bundle = from_bundle(s);
    std::visit(
        [&](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            // Returns from the visitor only. The closing note below has its own test for Idle, so
            // an idle job draws nothing at all.
            if constexpr (std::is_same_v<P, ph::Idle>) {
                return;
            } else if constexpr (std::is_same_v<P, ph::Downloading>) {
                // A bundled setup shows the same spinner line here as while installing, so the two
                // phases look like one step, without a byte count.
                if (bundle) {
                    const std::string text = i18n::tr("wizard-bundle-setting-up");
                    panels::widgets::spinner_line(text);
                    dialog_fields::record_item(access::Role::Text, text);
                } else {
                    rows::text_line(step_heading("wizard-downloading", s, p.kind));
                    bar(p);
                }
                out = cancel_button();
            } else if constexpr (std::is_same_v<P, ph::Installing>) {
                const std::string text = bundle ? i18n::tr("wizard-bundle-setting-up")
                                                : step_heading("wizard-installing", s, p.kind);
                panels::widgets::spinner_line(text);
                dialog_fields::record_item(access::Role::Text, text);
                out = cancel_button();
            } else if constexpr (std::is_same_v<P, ph::SmokeTesting>) {
                rows::text_line(i18n::tr("wizard-smoke-testing"));
                rows::text_line(i18n::tr("wizard-smoke-testing-note"), true);
                out = cancel_button();
            } else if constexpr (std::is_same_v<P, ph::Ready>) {
                rows::text_line(i18n::tr("wizard-ready", {{"has", has_of(s.plan)}}));
            } else if constexpr (std::is_same_v<P, ph::Failed>) {
                // The message selects its wording by this value, so a stage other than download or
                // install is worded as the smoke test.
                const std::string stage = p.stage == "download"  ? "download"
                                          : p.stage == "install" ? "install"
                                                                 : "smoke-test";
                rows::text_line(
                    i18n::tr("wizard-step-failed", {{"stage", stage}, {"message", p.message}}));
                // A failure that can be resumed gets the button even when its retry flag is off;
                // the resumable flag then decides between Resume and Try again.
                out = end_buttons(s, p.retry || p.resumable, p.resumable, bytes_left(s));
            } else if constexpr (std::is_same_v<P, ph::Canceled>) {
                rows::text_line(i18n::tr("wizard-canceled"));
                out = end_buttons(s, true, true, bytes_left(s));
            }
        },
        s.phase);
    // The not-ready note is for unfinished, failed and canceled jobs. It is left out when the
    // caller asks for quiet or draws these lines in a window of its own.
    if (!std::holds_alternative<ph::Ready>(s.phase) && !std::holds_alternative<ph::Idle>(s.phase) &&
        !quiet && !in_window)
        rows::text_line(i18n::tr("wizard-engine-not-ready-note"), true);
    return out;
}

Shown show(float top, const es::SetupState& s, bool quiet, double now) {
    Shown shown;
    if (std::holds_alternative<ph::Idle>(s.phase))
        return shown;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (std::holds_alternative<ph::Ready>(s.phase)) {
        auto since = ui_state::read<ReadySince>(ctx, done_id());
        // The clock starts at the first frame that shows this job as ready, and a different job
        // number starts it again, so an earlier job's time cannot dismiss a later one early.
        if (!since || since->job != s.job_id) {
            since = ReadySince{s.job_id, now};
            ui_state::store(ctx, done_id(), *since);
        }
        // Answers Dismiss without drawing, and does so again in each later call until the phase
        // leaves Ready.
        if (now - since->at >= READY_SECONDS) {
            shown.action = OverlayAction::Dismiss;
            return shown;
        }
        // Tells the caller when the time runs out, so that a frame can be drawn then even if no
        // input arrives. A line first shown at 100 gives 100 + READY_SECONDS.
        shown.repaint_at = since->at + READY_SECONDS;
    }
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // The pivot (1, 0) makes this the window's top right corner. With a work area starting at 0
    // and 1280 wide, the right edge is at 1272 and the left one at 932.
    ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + vp->WorkSize.x - MARGIN, top + MARGIN),
                            ImGuiCond_Always, ImVec2(1, 0));
    // A height of 0 lets ImGui fit the panel to its lines, which differ from phase to phase.
    ImGui::SetNextWindowSize(ImVec2(WIDTH, 0), ImGuiCond_Always);
    const std::string name = i18n::tr("wizard-overlay-name");
    constexpr ImGuiWindowFlags FLAGS =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse |
        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing;
    // ImGui takes the window's id from the part starting at ###, so the panel stays the same
    // window when the translated name changes.
    const std::string title = name + "###install_overlay";
    if (ImGui::Begin(title.c_str(), nullptr, FLAGS)) {
        const access::NodeId frame =
            access::listening() ? access::add(access::Role::Window, name) : access::NodeId{0};
        {
            const access::Scope inside(frame);
            shown.action = progress(s, quiet, false);
        }
        // Above whatever else floats over the areas.
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    }
    // End is due whatever Begin returned, so it stands outside the condition.
    ImGui::End();
    return shown;
}

}  // namespace moriv::app::windows::install_overlay
