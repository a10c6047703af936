/*
 * Carries edits of the live settings into the running program and onto disk. The frame step
 * compares the live settings with shell.saved_settings, which holds what was last applied and not
 * what was last written. A difference is applied at once and moves settings_deadline forward; when
 * that deadline passes, a background task writes a copy. The outcome of the write is kept apart,
 * in the shared flag `unsaved`, which the exit step reads together with the deadline. set_up has
 * to run before the first sync, since sync acts only on differences and would derive nothing from
 * settings that are still as loaded.
 */
#include "app/settings_sync.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/engine_launch.h"
#include "app/handover.h"
#include "crash/client.h"
#include "describe.h"
#include "fonts/fonts.h"
#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "panels/tool_shelf/shelf.h"
#include "platform/spawn.h"
#include "runtime.h"
#include "settings/settings_apply.h"
#include "ui/interface_style.h"
#include "widgets/frame.h"

namespace moriv::app::settings_sync {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::settings_sync";

// The Label tool in hand starts at the first label of the stored sequence, proposed as the
// automatic one so that a step to another node works it out afresh for that node.
void start_label_sequence(App& app) {
    board::BoardInput& input = app.board_input;
    input.label_text =
        std::string(tool_shelf::sequence_glyph(app.shell.settings.display.label_sequence));
    input.last_label = input.label_text;
}

// Everything the program derives from more than the interface section, given the settings
// as they were last applied.
void reapply(App& app, const settings::Settings& before) {
    Shell& shell = app.shell;
    const settings::Settings& now = shell.settings;
    SyncState& st = app.sync;

    st.update_check->store(now.update.check);
    // Without background work only these switches are skipped; everything below still applies.
    if (app.work && app.work->update_check) {
        app.work->update_check->control().set_auto_check(now.update.check);
        app.work->update_check->control().set_beta(now.engine.channel == settings::Channel::Beta);
    }

    if (now.display.language != before.display.language) {
        // The command line's or the environment's language was for the start only.
        i18n::set_locales(i18n::requested_locales(std::nullopt, now.display.language));
        moriv::log::info(LOG_TARGET, "the language is now " + i18n::current_langid());
        st.fonts_stale = true;
        st.relayout = "the language changed";
    }
    // When language and coordinate style change in the same frame, the language stays as the
    // stated reason; either one is enough for a new layout.
    if (now.display.coordinates != before.display.coordinates) {
        i18n::coordinates::set_style_setting(now.display.coordinates);
        if (!st.relayout)
            st.relayout = "the coordinate style changed";
    }
    // Only a changed sequence may restart it: doing so on every reapply would put the label in
    // hand back to the first one whenever an unrelated setting changed.
    if (now.display.label_sequence != before.display.label_sequence)
        start_label_sequence(app);

    // A changed answer to the crash-report question holds from the next report on.
    system_report::set_enabled(now.privacy.crash_reports.value_or(false));
    system_report::set_beta_channel(now.engine.channel == settings::Channel::Beta);
    st.board_style = board_style(now);
    // The look belongs to the toolkit's context (its chrome goes into the context's store);
    // an App driven without one has none to set.
    if (ImGui::GetCurrentContext() != nullptr) {
        windows::frame::set_aux_windows_separate(now.display.separate_windows);
        apply_interface(now);
    }
    shell.keymap = input::keymap::keymap_for_stored(now.keys.preset, now.keys.custom);
    // Needs the engine section as it was before the change, so sync must not overwrite its applied
    // copy until this function has returned.
    apply_engine(app, before.engine);
    // Comes after the locales were set above, because the default class names are looked up in the
    // catalogue in force.
    sync_review_config(app);
}

// Needs app.work with a runtime and a settings path; sync checks for the work and the path before
// it calls.
void start_save(App& app) {
    BackgroundWork& work = *app.work;
    // The earlier save is handed on to the new task, finished or not, so that an older copy cannot
    // land on top of a newer one.
    auto previous = std::move(work.pending_save);
    work.pending_save.reset();
    // The tasks share ownership of the flag and so never reach through the App from a worker.
    std::shared_ptr<std::atomic<bool>> unsaved = app.sync.unsaved;
    // Settings and path are copied into the work here, on the UI thread; edits made while the file
    // is being written belong to the next save.
    work.pending_save = runtime::spawn_named<Result<void, IoError>>(
        work.runtime->handle(), "settings save", std::move(previous), work.events,
        [copy = app.shell.settings, path = *app.shell.settings_path, unsaved]() {
            auto r = settings::save(copy, path);
            // Stored on the worker, before the result becomes an event: the exit step sees a
            // failed write even if that event is never handled.
            unsaved->store(!r);
            return r;
        },
        [](Result<void, IoError> r) -> AppEvent {
            if (r)
                return event::SettingsSaved{std::nullopt};
            return event::SettingsSaved{r.error()};
        },
        [unsaved](TaskFailure failure) -> AppEvent {
            // A task that ended without a result has not proved that it wrote the file, so it
            // counts as a failed save.
            unsaved->store(true);
            return event::SettingsSaved{std::move(failure)};
        });
}

}  // namespace

void set_up(App& app, Clock::time_point /*now*/) {
    SyncState& st = app.sync;
    const settings::Settings& s = app.shell.settings;
    st.update_check->store(s.update.check);
    st.board_style = board_style(s);
    start_label_sequence(app);
    // An unanswered crash-report question counts as a no.
    system_report::set_enabled(s.privacy.crash_reports.value_or(false));
    system_report::set_beta_channel(s.engine.channel == settings::Channel::Beta);
    // The review starts with the library's scale and English names: the user's scale and the
    // class names of the language in use hold from the first frame, not from the first change
    // of a setting.
    sync_review_config(app);
}

std::optional<Clock::time_point> sync(App& app, Clock::time_point now) {
    Shell& shell = app.shell;
    // Every further change pushes the deadline out. An edit at 0 s sets it to 0.6 s and a second
    // at 0.4 s moves it to 1.0 s; the frames between get 1.0 s back as their wake-up time, and the
    // first frame at or after 1.0 s starts a single save.
    if (!settings::settings_eq(shell.settings, shell.saved_settings)) {
        if (!only_ui_changed(shell.settings, shell.saved_settings))
            reapply(app, shell.saved_settings);
        // Must follow reapply, which holds a reference to this very object as its "before". From
        // here on the copy means "applied", whether or not the write succeeds.
        shell.saved_settings = shell.settings;
        shell.settings_deadline = now + SAVE_DELAY;
    }
    if (!shell.settings_deadline)
        return std::nullopt;
    if (now < *shell.settings_deadline)
        return shell.settings_deadline;
    // Cleared before the checks below, so that a save they hold back does not ask for a new frame
    // over and over.
    shell.settings_deadline.reset();
    if (shell.settings_reset_pending || shell.settings_unreadable || !shell.settings_path ||
        !app.work) {
        return std::nullopt;
    }
    start_save(app);
    return std::nullopt;
}

// Two equal records give false, as the interface section has to differ. Each section of the
// settings must be compared here: one left out would not be re-applied when it changed in the same
// frame as the interface section.
bool only_ui_changed(const settings::Settings& a, const settings::Settings& b) {
    return !settings::ui_section_eq(a.ui, b.ui) &&
           settings::engine_section_eq(a.engine, b.engine) &&
           settings::analysis_section_eq(a.analysis, b.analysis) &&
           settings::display_section_eq(a.display, b.display) &&
           settings::update_section_eq(a.update, b.update) && a.save == b.save &&
           settings::keys_section_eq(a.keys, b.keys) && a.translate == b.translate &&
           a.coach == b.coach && a.contribute == b.contribute && a.privacy == b.privacy;
}

moriv::review::MistakeClasses review_config(const settings::Settings& s) {
    moriv::review::MistakeClasses out;
    out.thresholds = s.analysis.thresholds.empty() ? moriv::review::classes::defaults().thresholds
                                                   : s.analysis.thresholds;
    out.names.reserve(out.thresholds.size());
    // The thresholds decide the number of names. With three thresholds and stored names {set,
    // unset}, class 0 takes the stored name, class 1 the localised one because its entry is unset,
    // and class 2 the localised one because the list has ended; stored names beyond the last
    // threshold are ignored.
    for (std::size_t i = 0; i < out.thresholds.size(); ++i) {
        const auto& stored = s.analysis.class_names;
        if (i < stored.size() && stored[i])
            out.names.push_back(*stored[i]);
        else
            out.names.push_back(i18n::review_class_name(i));
    }
    return out;
}

void sync_review_config(App& app) {
    const settings::AnalysisSection& a = app.shell.settings.analysis;
    moriv::review::Review& review = app.doc.review();
    // Starts from the configuration in force, so that fields which no setting controls keep their
    // values.
    moriv::review::ReviewConfig config = review.config;
    config.classes = review_config(app.shell.settings);
    config.findings.findings_target = a.findings_target;
    config.findings.findings_floor_class = a.findings_floor_class;
    config.findings.highlight_margin = a.highlight_margin;
    config.findings.highlight_prior_rank = a.highlight_prior_rank;
    config.analyse_line = a.analyze_on_load;
    if (config != review.config)
        moriv::review::apply_settings(review, std::move(config));
    // Whatever was built from the review's classes, names and findings settings is built
    // again on its next use: the class names may have changed with the catalogue even where
    // the configuration did not.
    area_bodies::BodiesState& bodies = app.areas.bodies;
    bodies.views_stale = true;
    bodies.chart_stale = true;
    bodies.tree_stale = true;
    app.record_panels.summary_report.reset();
    app.record_panels.found.reset();
    app.chart.series.reset();
}

void on_saved(App& app, const event::SettingsSaved& saved) {
    if (!saved.failure)
        return;
    app.shell.notices.error(
        i18n::tr("files-settings-save-failed",
                 {{"error", i18n::describe::settings_save_failure(*saved.failure)}}));
}

void flush_at_exit(App& app) {
    Shell& shell = app.shell;
    // Three separate reasons to write: an edit still waiting for its deadline, an edit made after
    // the last sync, and an earlier write that failed although its settings were already marked as
    // applied.
    const bool pending = shell.settings_deadline.has_value() ||
                         !settings::settings_eq(shell.settings, shell.saved_settings) ||
                         app.sync.unsaved->load();
    shell.settings_deadline.reset();
    if (!pending || shell.settings_unreadable || !shell.settings_path)
        return;
    if (auto r = settings::save(shell.settings, *shell.settings_path); !r) {
        moriv::log::warn(LOG_TARGET, "could not write " +
                                         moriv::text::path_to_utf8(*shell.settings_path) + ": " +
                                         r.error().text);
        return;
    }
    shell.saved_settings = shell.settings;
    app.sync.unsaved->store(false);
}

void reset_and_relaunch(App& app) {
    Shell& shell = app.shell;
    if (shell.settings_path) {
        // A failed deletion does not stop the relaunch; the new process then finds the old file
        // still there.
        if (auto r = settings::delete_file(*shell.settings_path); !r) {
            moriv::log::warn(LOG_TARGET, "could not delete " +
                                             moriv::text::path_to_utf8(*shell.settings_path) +
                                             ": " + r.error().text);
        }
    }
    if (!app.handover.own_program) {
        moriv::log::warn(LOG_TARGET, "could not relaunch moriv: its program is not known");
        return;
    }
    if (auto r = platform::spawn::start_detached(
            *app.handover.own_program, handover::relaunch_arguments(app.handover.launch_args));
        !r) {
        moriv::log::warn(LOG_TARGET, "could not relaunch moriv: " + r.error());
    }
}

void request_reset(App& app) {
    // The flag holds back the saves of sync, also for edits made after this call, which set a new
    // deadline. flush_at_exit does not look at it, so the exit has to choose between the flush and
    // reset_and_relaunch by this flag.
    app.shell.settings_reset_pending = true;
    app.shell.settings_deadline.reset();
}

std::optional<std::string> take_relayout(App& app) {
    std::optional<std::string> out = std::move(app.sync.relayout);
    // Moving from an optional leaves it holding a moved-from string; without the reset the next
    // frame would be laid out again as well.
    app.sync.relayout.reset();
    return out;
}

bool take_fonts_stale(App& app) {
    return std::exchange(app.sync.fonts_stale, false);
}

void track_main_window(settings::UiSection& ui, const WindowReport& report, float zoom) {
    if (report.minimized)
        return;
    if (report.maximized)
        ui.window_maximized = *report.maximized;
    // Keeps the last ordinary size and position while the window fills the screen, so they are
    // still known when it is restored. When the platform does not report the maximized state, the
    // stored one decides.
    if (ui.window_maximized || report.full_screen)
        return;
    // Measured against the stored value, so jitter is ignored but slow drift is not: with 800
    // stored, 800.6 changes nothing and 801.2 is taken. Without the margin, tiny fluctuations
    // would keep moving the save deadline.
    const auto replace = [](float& stored, std::optional<float> now) {
        if (now && std::isfinite(*now) && *now > 0 && std::fabs(*now - stored) > 1)
            stored = *now;
    };
    replace(ui.window_width, report.inner_width);
    replace(ui.window_height, report.inner_height);
    if (!report.outer_left || !report.outer_top || !report.pixels_per_point)
        return;
    // A window at 100 points with 2 pixels per point and a zoom of 1.25 is stored at 250. The
    // lower bound keeps the scale above zero.
    const float scale = std::max(*report.pixels_per_point * zoom, 1.1920929e-7F);
    // Unlike a size, a position may be zero or negative, as on a screen left of the main one; only
    // a value that is not finite is refused. The first known position is stored whatever it is.
    const auto place = [](std::optional<float>& stored, float now) {
        if (std::isfinite(now) && (!stored || std::fabs(now - *stored) > 1))
            stored = now;
    };
    place(ui.window_x, *report.outer_left * scale);
    place(ui.window_y, *report.outer_top * scale);
}

EngineChange engine_change(const settings::EngineSection& before,
                           const settings::EngineSection& after) {
    if (before.executable != after.executable || before.model != after.model)
        return EngineChange::Relaunch;
    // What KataGo reads only when it starts is compared apart: the rest decides whether the
    // scheduler takes the limits and the query table again.
    settings::EngineSection rest = before;
    // With these two fields made equal, any difference left lies elsewhere in the section. If only
    // cache_memory_mb changed, rest equals after and the answer is AtStart; if a search limit
    // changed as well, the answer is Limits.
    rest.launch_options = after.launch_options;
    rest.cache_memory_mb = after.cache_memory_mb;
    if (!settings::engine_section_eq(rest, after))
        return EngineChange::Limits;
    if (before.launch_options != after.launch_options ||
        before.cache_memory_mb != after.cache_memory_mb) {
        return EngineChange::AtStart;
    }
    return EngineChange::None;
}

void apply_engine(App& app, const settings::EngineSection& before) {
    const settings::EngineSection& now = app.shell.settings.engine;
    switch (engine_change(before, now)) {
        case EngineChange::None:
            return;
        case EngineChange::AtStart:
            moriv::log::info(LOG_TARGET,
                             "engine launch settings changed; they take effect when "
                             "the engine starts again");
            return;
        case EngineChange::Relaunch:
            moriv::log::info(LOG_TARGET,
                             "engine launch settings changed; starting the engine again");
            engine::relaunch_engine(app);
            return;
        case EngineChange::Limits:
            // With no scheduler there is nothing to update.
            if (!app.work || !app.work->scheduler)
                return;
            app.work->scheduler->set_settings(settings_apply::scheduler_settings(
                now, std::max<std::uint32_t>(1, app.shell.engine.visit_factor)));
            app.work->scheduler->replace_table(engine::query_table(now));
            return;
    }
}

}  // namespace moriv::app::settings_sync
