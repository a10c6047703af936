/*
 * Runs the analysis modes as a small state machine in app.commands.mode, beside the review's own
 * focus mode. select_mode stops what runs, resets that state and starts the new mode; from then on
 * mode_tick drives Sweep and Alternatives one step at a time, while after_analysis_update watches
 * Deeper and Equalize until their results hold still. Every end goes through reset_mode_state, so
 * the mode, its step count, its settle window and the review's focus mode change together. Visit
 * limits come from the max_visits setting times a factor kept in the shell, which
 * double_visit_limit raises.
 */
#include "app/analysis_modes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "i18n/i18n.h"
#include "settings/settings_apply.h"

namespace moriv::app::analysis_modes {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";
constexpr std::uint32_t MAX_U32 = std::numeric_limits<std::uint32_t>::max();

void log_not_sent(const moriv::engine::EngineError& e) {
    moriv::log::debug(LOG_TARGET, "analysis request not sent: " + moriv::engine::display(e));
}

// These words are arguments of the translated mode messages, not text shown as it is, so a change
// here must be matched in the translations.
std::string_view mode_name(AnalysisMode mode) {
    switch (mode) {
        case AnalysisMode::Deeper:
            return "deeper";
        case AnalysisMode::Equalize:
            return "equalize";
        case AnalysisMode::Sweep:
            return "sweep";
        case AnalysisMode::Alternatives:
            return "alternatives";
        case AnalysisMode::None:
            return "none";
    }
    return "none";
}

std::string_view reason_name(ModeStopReason reason) {
    switch (reason) {
        case ModeStopReason::Refused:
            return "refused";
        case ModeStopReason::Done:
            return "done";
        case ModeStopReason::Unanswered:
            return "unanswered";
    }
    return "refused";
}

// Sweep and Alternatives map to Off because mode_tick asks for their work step by step; only
// Deeper and Equalize are carried by the review's focus mode.
review::FocusMode focus_mode_of(AnalysisMode mode) {
    switch (mode) {
        case AnalysisMode::Deeper:
            return review::FocusMode::Deeper;
        case AnalysisMode::Equalize:
            return review::FocusMode::EqualizeVisits;
        case AnalysisMode::Sweep:
        case AnalysisMode::Alternatives:
        case AnalysisMode::None:
            return review::FocusMode::Off;
    }
    return review::FocusMode::Off;
}

// A zero in either operand counts as 1, so the limit is at least one visit: max_visits 800 with
// factor 2 gives 1600, and 800 with factor 0 gives 800.
std::uint32_t full_visits(const App& app) {
    return saturating_product(std::max<std::uint32_t>(1, app.shell.settings.engine.max_visits),
                              std::max<std::uint32_t>(1, app.shell.engine.visit_factor));
}

}  // namespace

std::uint32_t saturating_product(std::uint32_t a, std::uint32_t b) {
    // One operand is widened before multiplying, as a 32-bit product would wrap: 3000000000 × 2 is
    // 6000000000 here and returns 4294967295.
    const std::uint64_t p = static_cast<std::uint64_t>(a) * b;
    return p > MAX_U32 ? MAX_U32 : static_cast<std::uint32_t>(p);
}

// Changes state only and cancels no query; callers that want the engine's work dropped call
// stop_all first.
void reset_mode_state(App& app) {
    ModeState& m = app.commands.mode;
    review::Review& rv = app.doc.review();
    m.steps = 0;
    m.node = rv.focus;
    m.mode = AnalysisMode::None;
    m.settle.reset();
    rv.config.focus_mode = review::FocusMode::Off;
}

void select_mode(App& app, AnalysisMode mode) {
    // Copied before the reset below sets the mode to None; the comparison after it is what makes
    // choosing the running mode again switch it off.
    const AnalysisMode running = app.commands.mode.mode;
    review::Review& rv = app.doc.review();
    review::stop_all(rv);
    // A guess waiting for its verdict is dropped with the analysis it waited for.
    rv.pending_guess.reset();
    reset_mode_state(app);
    if (mode == running || mode == AnalysisMode::None)
        return;
    // With the whole line already at its full visits, a sweep would have nothing to ask for and
    // end on its first step, so the limit is raised first.
    if (mode == AnalysisMode::Sweep && review::line_at_full_visits(rv))
        double_visit_limit(app);
    ModeState& m = app.commands.mode;
    m.steps = 0;
    m.node = rv.focus;
    m.mode = mode;
    m.settle.reset();
    rv.config.focus_mode = focus_mode_of(mode);
    if (auto sent = review::focus_node(rv, rv.focus); !sent) {
        log_not_sent(sent.error());
        // Deeper and Equalize live on the focus query, so a refusal ends them. Sweep and
        // Alternatives send requests of their own in mode_tick and go on.
        if (mode == AnalysisMode::Deeper || mode == AnalysisMode::Equalize) {
            report_mode_end(app, ModeStopReason::Refused);
            return;
        }
    }
    mode_tick(app);
}

void mode_tick(App& app) {
    ModeState& m = app.commands.mode;
    if (m.mode != AnalysisMode::Sweep && m.mode != AnalysisMode::Alternatives)
        return;
    review::Review& rv = app.doc.review();
    // A step waits until the scheduler has nothing pending, so steps don't pile up and each one is
    // chosen from answered results.
    if (rv.scheduler && rv.scheduler->pending_count() > 0)
        return;
    // Steps count per focus node. select_mode leaves them at 0, so the first tick makes 1; moving
    // the board to another node starts again at 1.
    if (rv.focus == m.node) {
        if (m.steps < MAX_U32)
            m.steps += 1;
    } else {
        m.node = rv.focus;
        m.steps = 1;
    }
    if (m.mode == AnalysisMode::Alternatives) {
        const std::uint32_t visits =
            rv.scheduler ? std::max<std::uint32_t>(1, rv.scheduler->settings().full_visits) : 1;
        // The target grows with each step: at 500 full visits, step 1 asks for 500, step 2 for
        // 1000 and step 3 for 1500. The product saturates rather than wrapping to a small target.
        auto sent = review::deepen_alternatives(rv, rv.focus, saturating_product(visits, m.steps));
        if (!sent) {
            log_not_sent(sent.error());
            report_mode_end(app, ModeStopReason::Refused);
        } else if (!*sent) {
            report_mode_end(app, ModeStopReason::Done);
        }
        return;
    }
    // Analyze Whole Game: the next positions of the line that lack their full visits.
    auto sent = review::whole_game_step(rv);
    if (!sent) {
        log_not_sent(sent.error());
        report_mode_end(app, ModeStopReason::Refused);
    } else if (*sent == 0) {
        report_mode_end(app, ModeStopReason::Done);
    }
}

void after_analysis_update(App& app,
                           const review::ReviewUpdate& update,
                           review::SettleClock::time_point now) {
    ModeState& m = app.commands.mode;
    if (!update.node_errors.empty() &&
        (m.mode == AnalysisMode::Sweep || m.mode == AnalysisMode::Alternatives)) {
        report_mode_end(app, ModeStopReason::Unanswered);
        return;
    }
    if (!app.shell.settings.analysis.stop_when_settled ||
        (m.mode != AnalysisMode::Deeper && m.mode != AnalysisMode::Equalize)) {
        return;
    }
    const review::SettleLimits limits = settings_apply::settle_limits(app.shell.settings.analysis);
    // Only the candidates the boards show are watched: one hidden below the count could hold
    // a deep search open long after everything the user sees has held still.
    const std::uint32_t shown = app.shell.settings.display.candidate_count;
    // Taken by value because the update is const, while the candidates are cut and the sample is
    // then moved into the settle window.
    for (review::SettleSample sample : update.settle_samples) {
        if (shown != 0 && sample.candidates.size() > shown)
            sample.candidates.resize(shown);
        const review::SettleOutcome outcome =
            review::settle::observe(m.settle, limits, std::move(sample), now);
        if (outcome == review::SettleOutcome::Pending)
            continue;
        // Remembered for the note, since the reset clears the mode. Returning at once keeps later
        // samples of this update out of the fresh settle window.
        const AnalysisMode running = m.mode;
        review::stop_all(app.doc.review());
        reset_mode_state(app);
        // The mode's own end, its work done: news, not a warning.
        app.shell.notices.note(
            i18n::tr("files-mode-settled",
                     {{"mode", running == AnalysisMode::Equalize ? "equalize" : "deeper"},
                      {"why", outcome == review::SettleOutcome::Settled ? "settled" : "limit"}}));
        return;
    }
}

void report_mode_end(App& app, ModeStopReason reason) {
    const AnalysisMode running = app.commands.mode.mode;
    if (running == AnalysisMode::None)
        return;
    std::string text = i18n::tr(
        "files-mode-stopped",
        {{"mode", std::string(mode_name(running))}, {"reason", std::string(reason_name(reason))}});
    // Nothing left to look for is the mode's own end; the engine's refusal or silence is not.
    if (reason == ModeStopReason::Done)
        app.shell.notices.note(std::move(text));
    else
        app.shell.notices.warn(std::move(text));
    reset_mode_state(app);
}

void double_visit_limit(App& app) {
    std::uint32_t& factor = app.shell.engine.visit_factor;
    // From 2147483648 up, doubling no longer fits 32 bits, so the factor saturates; 2147483647
    // still doubles to 4294967294. A factor of 0 counts as 1 and becomes 2.
    factor = factor >= 2147483648U ? MAX_U32 : std::max<std::uint32_t>(1, factor) * 2;
    const review::Review& rv = app.doc.review();
    if (rv.scheduler)
        rv.scheduler->set_settings(
            settings_apply::scheduler_settings(app.shell.settings.engine, factor));
    app.commands.chart.dirty = true;
    app.commands.chart.recompute = true;
    app.shell.notices.info(
        i18n::tr("files-visit-limit-raised", {{"visits", std::to_string(full_visits(app))}}));
}

void verify_findings(App& app) {
    review::Review& rv = app.doc.review();
    const review::FindingsFilter& filter = app.record_panels.findings_filter;
    auto queued = review::findings_below_visits(rv, filter);
    bool raised = false;
    // Nothing queued although findings exist means they all have their full visits, so the limit
    // is doubled and they are queued again, at most once per call. With no findings the limit
    // stays and the message counts 0.
    if (queued && *queued == 0 && !review::findings(rv, filter).empty()) {
        double_visit_limit(app);
        raised = true;
        queued = review::findings_below_visits(rv, filter);
    }
    if (!queued) {
        log_not_sent(queued.error());
        return;
    }
    // The answers can make other moves findings: the frame deepens those too, once the
    // positions asked for now are done.
    app.commands.findings_deepen_pending = *queued > 0;
    app.commands.findings_deepen_tries = 0;
    app.shell.notices.info(
        i18n::tr("files-verifying", {{"count", std::to_string(*queued)},
                                     {"visits", std::to_string(full_visits(app))},
                                     {"raised", raised ? "yes" : "no"}}));
}

void restart_analysis(App& app) {
    review::Review& rv = app.doc.review();
    review::reset(rv);
    app.commands.chart.dirty = true;
    app.commands.chart.recompute = true;
    app.commands.board_changed = true;
    app.doc.change_counter += 1;
    app.shell.engine.model_check = false;
    // Asked only after the reset, which would otherwise discard it. A refusal is just logged, so
    // the request for the whole line below is still tried.
    if (auto sent = review::focus_node(rv, rv.focus); !sent)
        log_not_sent(sent.error());
    if (rv.config.analyse_line) {
        if (auto sent = review::refocus(rv); !sent)
            log_not_sent(sent.error());
    }
}

}  // namespace moriv::app::analysis_modes
