/*
 * Takes the set-up of an engine and a model from the offer at start-up to the end of an install
 * job. An install begins either from a chosen plan, through start_install, or from the installer's
 * bundle, whose builds are tried one after another; both ways meet in start_with, which writes the
 * plan, job number and phase into the shell's SetupState and hands the job to the runner.
 * Background work answers with events on the App's channel, and the state is changed here, on the
 * UI thread. While s.bundle is set and carries the current job's number, a failed job leads to the
 * next bundled build, and after the last one to finish_bundle_setup.
 */
#include "app/setup_flow.h"

#include <utility>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/engine/catalog.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/install_job.h"
#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/signature.h"

#include "app/background.h"
#include "app/engine.h"
#include "app/engine_status_ui.h"
#include "engine_setup/job.h"
#include "i18n/i18n.h"
#include "platform/http_proxy.h"
#include "windows/engine_setup/setup_rows.h"
#include "windows/first_run/window.h"

namespace moriv::app::setup_flow {
namespace {

namespace es = app::engine_setup;
namespace ph = app::engine_setup::phase;
namespace install = moriv::engine::install;
namespace manifest = moriv::engine::manifest;
namespace fs = std::filesystem;
using windows::install_overlay::OverlayAction;

constexpr std::string_view LOG_TARGET = "moriv_app::app::setup_flow";

es::SetupState& state(App& app) {
    return app.shell.engine.setup;
}

// poster, runner and start_with's job use app.work without a check of their own, so their callers
// ask this first.
bool has_runtime(const App& app) {
    return app.work && app.work->runtime;
}

// Every setup event goes through the App's channel, which also wakes the window.
es::job::Post poster(const App& app) {
    // Captures a copy of the sender and not the App, because the returned function is called by
    // background work.
    return [tx = app.work->events](es::SetupEvent e) {
        // Each alternative is turned into an AppEvent by itself, so a type added to SetupEvent
        // must also be one that AppEvent can be built from.
        std::visit(
            [&](auto&& ev) { runtime::send_event(tx, AppEvent(std::forward<decltype(ev)>(ev))); },
            std::move(e));
    };
}

moriv::engine::http::ProxySetup proxy() {
    return [](void* handle, std::string_view url) {
        platform::http_proxy::apply_environment(static_cast<CURL*>(handle), url);
    };
}

// The catalogue source of the download server in force; without one every fetch fails with
// the installer's start failure.
es::job::MakeSource catalog_source(const App& app) {
    const auto server = install::download_server();
    if (!server) {
        return []() -> install::CatalogSource {
            throw std::runtime_error("this build names no download server");
        };
    }
    // The channel chooses between engine catalogues only; the address of the model catalogue does
    // not depend on it.
    const std::string channel =
        app.shell.settings.engine.channel == settings::Channel::Beta ? "beta" : "stable";
    return es::job::real_source(app.shell.data_dir, install::engine_catalog_url(*server, channel),
                                install::model_catalog_url(*server), proxy());
}

// The bundle's files are local: a source with the server's addresses serves the job, which
// downloads nothing but "file:" addresses.
es::job::MakeSource bundle_source(const App& app) {
    return es::job::real_source(app.shell.data_dir, "file:///bundle/engines.json",
                                "file:///bundle/models.json", proxy());
}

// Makes the runner on first use. Code that only wants to stop a job tests setup_jobs instead, so
// that it creates none.
install::JobRunner& runner(App& app) {
    if (!app.work->setup_jobs)
        app.work->setup_jobs = std::make_unique<install::JobRunner>();
    return *app.work->setup_jobs;
}

// The pair the engine start would use now.
es::PathPair pair_in_use(const App& app) {
    const engine::EnginePaths p = engine::engine_launch_config(app);
    return es::PathPair{p.executable, p.model};
}

// May be called any number of times: a data folder or probe already set is kept, while the
// download server is looked up afresh.
void make_ready(App& app) {
    es::SetupState& s = state(app);
    if (s.data_dir.empty())
        s.data_dir = app.shell.data_dir;
    if (!s.metered_probe)
        s.metered_probe = es::job::system_metered_probe;
    s.no_download_server = !install::download_server().has_value();
}

void start_probe(App& app) {
    if (!has_runtime(app))
        return;
    es::job::start_metered_probe(state(app), app.work->runtime->handle(), poster(app));
}

// `in_use`: the pair the engine start would use now (`pair_in_use`), which the caller has
// already looked up on the disk.
std::optional<es::RefusalReason> start_with(App& app,
                                            es::InstallPlan plan,
                                            es::job::MakeSource source,
                                            bool again,
                                            const es::PathPair& in_use) {
    es::SetupState& s = state(app);
    // Without a runtime no job can run; the caller is told Busy, and the state is left as it was.
    if (!has_runtime(app))
        return es::RefusalReason::Busy;
    // A retry passes s.plan itself; as the parameter is taken by value, this moves from a copy and
    // not from the field being assigned.
    s.plan = std::move(plan);
    s.job_id = es::next_request(s);
    // A retry keeps what the earlier attempt installed and hands it to the job below; a fresh
    // start must not take over the files of another plan.
    if (!again)
        s.installed = {};
    s.active = in_use;
    // The part shown first. For a plan with both parts this is the engine, but on a retry after
    // the engine was installed it is the model.
    const es::AssetKind first =
        s.plan.engine && !s.installed.engine ? es::AssetKind::Engine : es::AssetKind::Model;
    s.phase = ph::Downloading{false, 0, 0, 0, first};
    es::job::InstallJob job;
    job.job_id = s.job_id;
    job.engine = s.plan.engine;
    job.model = s.plan.model;
    job.source = std::move(source);
    job.installed_engine = s.installed.engine;
    job.installed_model = s.installed.model;
    job.active_engine = s.active.engine;
    job.active_model = s.active.model;
    job.retry = install::RetryPolicy{s.retry_base_delay, s.max_retries};
    job.smoke_timeout = s.smoke_timeout;
    job.events = poster(app);
    job.engine_log = app.work->engine_log;
    moriv::log::info(LOG_TARGET, "setup job " + std::to_string(s.job_id) + " starts");
    // Comes last: the number and the Downloading phase are already in the state when the job's
    // first event arrives.
    es::job::start_install(app.work->runtime->handle(), runner(app), std::move(job));
    return std::nullopt;
}

// The next bundled build, when one is left; false when none could start.
bool try_next_bundled(App& app) {
    es::SetupState& s = state(app);
    if (!s.bundle || s.bundle->builds.empty())
        return false;
    // Copied out before the erase, which destroys the element. Since a build leaves the list
    // before it starts, each is taken at most once: {A, B} gives A, then B, and after that the
    // function returns false.
    manifest::EngineAsset build = s.bundle->builds.front();
    s.bundle->builds.erase(s.bundle->builds.begin());
    if (auto refused = start_with(app, es::InstallPlan{s.bundle->model, std::move(build)},
                                  bundle_source(app), false, pair_in_use(app))) {
        moriv::log::warn(LOG_TARGET, "the next bundled build could not start installing: " +
                                         es::refusal_text(*refused));
        return false;
    }
    // start_with has just drawn a new job number; after_job_change compares it with this one to
    // tell the bundle's jobs from others.
    s.bundle->job = s.job_id;
    return true;
}

void without_bundle(App& app);

}  // namespace

void start_metered_probe(App& app) {
    make_ready(app);
    start_probe(app);
}

void open_first_run(App& app) {
    moriv::log::info(LOG_TARGET, "First Run offers to set up an engine");
    make_ready(app);
    es::SetupState& s = state(app);
    s.first_run_open = true;
    s.active = pair_in_use(app);
    request_catalogs(app, true, true);
    start_probe(app);
}

void request_catalogs(App& app, bool engines, bool models) {
    if (!has_runtime(app))
        return;
    make_ready(app);
    es::SetupState& s = state(app);
    // Drawn from the state before the task starts; each catalogue's ticket travels with the
    // request.
    const es::FetchTickets tickets = es::start_fetch(s, engines, models);
    es::job::CatalogRequest request;
    request.engine = tickets.engine;
    request.model = tickets.model;
    // Built anew for each request, so a changed engine channel holds from the next fetch on.
    request.source = catalog_source(app);
    request.events = poster(app);
    es::job::catalog_task(app.work->runtime->handle(), std::move(request));
}

void at_startup(App& app, const std::optional<fs::path>& program) {
    if (!has_runtime(app))
        return;
    make_ready(app);
    es::SetupState& s = state(app);
    // Read whether or not an engine started: the Engine tab's This computer and every later
    // build plan show and choose by it.
    s.machine = install::detect_machine();
    s.machine_known = true;
    const auto folder = es::installer_bundle_dir(program);
    s.installer_bundle = folder.has_value();
    // The machine and the bundle are already noted at this point; only the offer to set something
    // up is dropped when an engine is on its way.
    if (app.work->engine_coming())
        return;
    s.active = pair_in_use(app);
    if (folder) {
        // Checking the bundle hashes every file it holds: never on the UI thread.
        es::job::bundle_task(app.work->runtime->handle(), *folder,
                             app.shell.settings.update.bundle_tried, s.machine,
                             [tx = app.work->events](es::BundleCheck check) {
                                 runtime::send_event(tx, AppEvent(std::move(check)));
                             });
        return;
    }
    without_bundle(app);
}

namespace {

// No bundle to set up: First Run offers a download when a server is known.
void without_bundle(App& app) {
    // Without a download server nothing could be fetched: no window offers a download.
    if (!install::download_server()) {
        moriv::log::info(LOG_TARGET, "no download server is set: no engine download is offered");
        return;
    }
    open_first_run(app);
}

}  // namespace

void on_bundle_checked(App& app, es::BundleCheck check) {
    // Asked again, because an engine may have been started while the bundle was being hashed.
    if (!has_runtime(app) || app.work->engine_coming())
        return;
    es::SetupState& s = state(app);
    // A reference into the live settings: a tag written through it is saved by the settings sync
    // like any other change, and at_startup hands it to the bundle check of a later launch.
    std::optional<std::string>& tried = app.shell.settings.update.bundle_tried;
    const std::string settings_channel =
        app.shell.settings.engine.channel == settings::Channel::Beta ? "beta" : "stable";
    if (check.tried_before) {
        moriv::log::info(LOG_TARGET, "the installer's bundle was tried at an earlier launch");
        without_bundle(app);
        return;
    }
    if (check.failure) {
        // An unreadable bundle is marked as tried too, provided its index could at least name a
        // tag.
        if (check.index_tag)
            tried = *check.index_tag;
        moriv::log::warn(LOG_TARGET, "the bundled engine could not be read: " + *check.failure);
        events::EngineFailure report;
        report.message = *check.failure;
        report.stage = "verify";
        report.engine_channel = settings_channel;
        events::report_engine_failure(std::move(report));
        without_bundle(app);
        return;
    }
    // One bad build does not end the set-up: each is logged and reported, and the remaining ones
    // are still tried.
    for (const auto& [name, why] : check.set_aside) {
        moriv::log::warn(LOG_TARGET, "bundled " + name + " set aside: " + why);
        events::EngineFailure report;
        report.message = why;
        report.stage = "verify";
        report.asset = name;
        report.katago_tag = check.katago_tag;
        report.engine_channel = check.channel;
        events::report_engine_failure(std::move(report));
    }
    if (!check.set_aside.empty() && check.index_tag)
        tried = *check.index_tag;
    // If nothing was set aside either, the tag stays unmarked, so a later launch checks the bundle
    // again.
    if (check.builds.empty()) {
        moriv::log::info(LOG_TARGET, "the bundle has no build this machine runs");
        without_bundle(app);
        return;
    }
    // Marked before the first build starts and not after one succeeds, so an attempt that fails or
    // never finishes counts as well.
    tried = check.katago_tag;
    es::BundlePending pending;
    pending.builds = std::move(check.builds);
    pending.model = std::move(check.model);
    pending.katago_tag = check.katago_tag;
    pending.channel = check.channel;
    // Has to be in the state first, as try_next_bundled takes its builds from there.
    s.bundle = std::move(pending);
    if (try_next_bundled(app))
        return;
    s.bundle.reset();
    without_bundle(app);
}

events::EngineFailure bundled_failure_report(const es::SetupState& s,
                                             const ph::Failed& failed,
                                             std::vector<std::string> log) {
    events::EngineFailure report;
    report.message = failed.message;
    // Any stage other than the two named ones is reported as the smoke test.
    const bool test = failed.stage != "download" && failed.stage != "install";
    report.stage = test ? "smoke-test" : failed.stage;
    // A step after the program's own concerns the model.
    const bool model_step = !test && (!s.plan.engine || s.installed.engine);
    // For a plan with both parts, a failed download names the engine as long as s.installed.engine
    // is unset, and the model once it is set. A failed test names the engine if the plan has one,
    // and no asset otherwise.
    if (model_step) {
        if (s.plan.model)
            report.asset = s.plan.model->id;
    } else if (s.plan.engine) {
        report.asset = s.plan.engine->id;
        report.backend = std::string(manifest::backend_name(s.plan.engine->backend));
    }
    if (s.bundle) {
        report.katago_tag = s.bundle->katago_tag;
        report.engine_channel = s.bundle->channel;
    } else {
        report.engine_channel = "stable";
    }
    if (test) {
        constexpr std::size_t TAIL = 100;
        // Keeps the newest lines: of 250, the first 150 are erased.
        if (log.size() > TAIL)
            log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(TAIL));
        report.log_tail = std::move(log);
    }
    return report;
}

bool overlay_quiet(const App& app) {
    return std::holds_alternative<engine::indicator::Ready>(app.shell.engine.indicator);
}

std::optional<es::RefusalReason> start_install(
    App& app, es::InstallPlan plan, bool metered_confirmed, bool licences_accepted, bool again) {
    make_ready(app);
    es::SetupState& s = state(app);
    // These refusals come before the plan, the bundle or the job number is touched, so a refused
    // call leaves a running job and its plan as they were.
    if (es::job_running(s.phase))
        return es::RefusalReason::Busy;
    if (plan.empty())
        return es::RefusalReason::Empty;
    const es::PathPair in_use = pair_in_use(app);
    // Each half must come from the plan, from the pair in use or, on a retry, from what the
    // earlier attempt installed. A plan with only a model is refused where no engine is in use,
    // because the pair could not be started.
    if ((!plan.engine && !in_use.engine && !(again && s.installed.engine)) ||
        (!plan.model && !in_use.model && !(again && s.installed.model)))
        return es::RefusalReason::NoActivePair;
    if (plan.engine && !plan.engine->components.empty() && !licences_accepted)
        return es::RefusalReason::License;
    // A retry that has nothing left to download (the test failed after both files came) asks
    // nothing of a metered connection.
    const bool downloads = !again || s.remaining_download != 0;
    if (s.metered == es::MeteredAnswer::Metered && !metered_confirmed && downloads)
        return es::RefusalReason::Metered;
    s.model_only = false;
    s.plan_requested = false;
    s.plan_from_update = false;
    // A chosen install ends the run through the bundle; otherwise Retry would go on using the
    // bundle's source.
    s.bundle.reset();
    return start_with(app, std::move(plan), catalog_source(app), again, in_use);
}

void start_engine_job(App& app, OverlayAction action) {
    es::SetupState& s = state(app);
    switch (action) {
        case OverlayAction::Cancel:
            if (!es::job_running(s.phase))
                return;
            if (app.work && app.work->setup_jobs)
                app.work->setup_jobs->stop();
            // Set at once, without waiting for the stopped job to answer, so the overlay reacts to
            // the click.
            s.phase = ph::Canceled{};
            return;
        case OverlayAction::Dismiss:
            dismiss_install(app);
            return;
        case OverlayAction::Retry:
        case OverlayAction::RetryMetered: {
            // Read before either branch, since start_install clears s.bundle.
            const bool from_bundle = s.bundle.has_value();
            std::optional<es::RefusalReason> refused;
            if (from_bundle) {
                // Goes round start_install, which would drop the bundle and switch to the download
                // server. The metered question does not arise, as these files are local.
                refused = start_with(app, s.plan, bundle_source(app), true, pair_in_use(app));
                // The retry runs under a new number; without this the bundle would no longer
                // recognise its own job and a second failure would not lead to the next build.
                if (!refused)
                    s.bundle->job = s.job_id;
            } else {
                // Only RetryMetered carries the consent to a metered connection; a plain Retry can
                // be refused and then shows the reason as a notice.
                refused =
                    start_install(app, s.plan, action == OverlayAction::RetryMetered, true, true);
            }
            if (refused)
                app.shell.notices.warn(es::refusal_text(*refused));
            return;
        }
        case OverlayAction::Details:
            engine_status_ui::open_engine_window(app, engine_status_ui::EngineTab::Engine);
            return;
    }
}

void dismiss_install(App& app) {
    es::SetupState& s = state(app);
    // Only a finished job can be dismissed this way; a click that arrives while one is running
    // changes nothing.
    if (!std::holds_alternative<ph::Ready>(s.phase) &&
        !std::holds_alternative<ph::Failed>(s.phase) &&
        !std::holds_alternative<ph::Canceled>(s.phase))
        return;
    dismiss_setup_job(app);
}

// Has no such condition: it stops whatever runs and returns to Idle from any phase.
void dismiss_setup_job(App& app) {
    if (app.work && app.work->setup_jobs)
        app.work->setup_jobs->stop();
    state(app).phase = ph::Idle{};
}

void finish_bundle_setup(App& app) {
    es::SetupState& s = state(app);
    // Taken out of the state first, so a second call finds nothing and First Run opens without a
    // bundle pending.
    auto pending = std::exchange(s.bundle, std::nullopt);
    if (!pending)
        return;
    dismiss_setup_job(app);
    if (pending->open_first_run)
        open_first_run(app);
}

void report_failed_install(App& app, const ph::Failed& failed, bool from_offer) {
    // The report is read from the plan, the installed files and the bundle in the state, so it
    // must be made while these still describe the failed job, before another one starts.
    const es::SetupState& s = state(app);
    const std::string label =
        s.plan.engine ? windows::engine_setup::engine_name(*s.plan.engine) : "the model";
    moriv::log::warn(LOG_TARGET, label + " failed its " + failed.stage + ": " + failed.message);
    std::vector<std::string> log;
    if (app.work && app.work->engine_log)
        for (auto& line : app.work->engine_log->lines())
            log.push_back(std::move(line.text));
    events::EngineFailure report = bundled_failure_report(s, failed, std::move(log));
    report.from_offer = from_offer;
    events::report_engine_failure(std::move(report));
}

void after_job_change(App& app) {
    es::SetupState& s = state(app);
    // Jobs that do not belong to the bundle are left alone.
    if (!s.bundle || s.bundle->job != s.job_id)
        return;
    if (std::holds_alternative<ph::Ready>(s.phase)) {
        // The first build that works ends the search; those still in the list are dropped.
        s.bundle.reset();
        return;
    }
    const auto* failed = std::get_if<ph::Failed>(&s.phase);
    // A canceled job also stops here and keeps the bundle, so a Retry after Cancel still installs
    // from it.
    if (failed == nullptr)
        return;
    report_failed_install(app, *failed, false);
    // Copied now, because `failed` points into s.phase, which the start of the next build
    // replaces.
    const std::string why = failed->message;
    const std::string stage = failed->stage == "download"  ? "download"
                              : failed->stage == "install" ? "install"
                                                           : "smoke-test";
    if (try_next_bundled(app)) {
        // The next build's set-up shows in the overlay; the player hears why it came.
        app.shell.notices.warn(
            i18n::tr("wizard-step-failed", {{"stage", stage}, {"message", why}}));
        return;
    }
    app.shell.notices.warn(i18n::tr("wizard-bundle-failed", {{"error", why}}));
    finish_bundle_setup(app);
}

void use_cpu(App& app) {
    make_ready(app);
    es::SetupState& s = state(app);
    s.machine = install::detect_machine();
    // The override is set before First Run opens: Eigenavx2 where the processor has AVX2, plain
    // Eigen elsewhere. The old plan is emptied below, since it may name a build for another
    // backend.
    s.backend_override =
        s.machine.avx2 ? manifest::BuildBackend::Eigenavx2 : manifest::BuildBackend::Eigen;
    s.plan = {};
    s.plan_from_update = false;
    open_first_run(app);
}

void overlay_step(App& app, float top, FrameIo& io) {
    es::SetupState& s = state(app);
    const windows::install_overlay::Shown shown =
        windows::install_overlay::show(top, s, overlay_quiet(app), ImGui::GetTime());
    if (shown.repaint_at) {
        // repaint_at is on ImGui's clock, the wake-up time on the steady clock, so only the
        // distance is carried over: at 12.0 with a repaint due at 12.5, the frame is wanted half a
        // second from now.
        const auto due = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(*shown.repaint_at - ImGui::GetTime()));
        // Keeps the earlier time, so that a wake-up already asked for in this frame is not put
        // off.
        io.wake_at = io.wake_at ? std::min(*io.wake_at, due) : due;
    }
    // Acted on after the overlay was drawn; its effect on the phase shows from the next frame.
    if (shown.action)
        start_engine_job(app, *shown.action);
}

void first_run_step(App& app) {
    es::SetupState& s = state(app);
    if (!s.first_run_open)
        return;
    using windows::first_run::ActionKind;
    const auto action = windows::first_run::window(s.first_run_open, s, s.plan);
    if (!action)
        return;
    switch (action->kind) {
        case ActionKind::Download:
            // The window offers Download only once the licences are accepted.
            if (auto refused = start_install(app, s.plan, action->metered, true)) {
                // The window stays open after a refusal, with the plan still there to be changed
                // or confirmed.
                app.shell.notices.warn(es::refusal_text(*refused));
                return;
            }
            s.first_run_open = false;
            return;
        case ActionKind::Choose:
            s.first_run_open = false;
            s.plan_from_update = false;
            engine_status_ui::open_engine_window(app, engine_status_ui::EngineTab::Engine);
            return;
        case ActionKind::NotNow:
            moriv::log::info(LOG_TARGET, "First Run closed: not now");
            s.first_run_open = false;
            s.plan_from_update = false;
            return;
        case ActionKind::TryAgain:
            // The window stays open; the catalogues arrive later as events.
            request_catalogs(app, true, true);
            return;
        case ActionKind::CheckAgain:
            // The machine is read again before the plan, which is built from the state and would
            // otherwise rest on the old findings.
            s.machine = install::detect_machine();
            s.plan = es::build_plan(s);
            return;
    }
}

}  // namespace moriv::app::setup_flow
