#include "app/windows/engine_window.h"

#include <algorithm>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/machine.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/engine_launch.h"
#include "app/engine_pickers.h"
#include "app/events.h"
#include "app/setup_flow.h"
#include "app/training/app_training.h"
#include "i18n/i18n.h"
#include "panels/engine_status/texts.h"
#include "platform/device_access.h"
#include "platform/spawn.h"
#include "runtime.h"
#include "windows/engine_setup/rescan_request.h"

namespace moriv::app::windows::engine_window {
namespace {

namespace es = app::engine_setup;
namespace rq = engine_setup::request;
using engine_setup::SetupTab;

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine_window";

bool wants_fetch(es::CatalogStatus status) {
    return status == es::CatalogStatus::NotFetched || status == es::CatalogStatus::Failed;
}

engine_setup::EngineRun run_of(const engine::IndicatorState& state, std::string& failure) {
    namespace ind = engine::indicator;
    if (std::holds_alternative<ind::Ready>(state))
        return engine_setup::EngineRun::Running;
    if (std::holds_alternative<ind::Starting>(state) ||
        std::holds_alternative<ind::Restarting>(state))
        return engine_setup::EngineRun::Starting;
    if (const auto* f = std::get_if<ind::Failed>(&state)) {
        failure = f->message;
        return engine_setup::EngineRun::Failed;
    }
    if (const auto* a = std::get_if<ind::Absent>(&state))
        failure = a->reason;
    return engine_setup::EngineRun::Absent;
}

// What a channel switch forgets: the last scan of the engines, the builds on offer, and the
// counter that drops an answer to an earlier scan.
struct ChannelScan {
    std::optional<engine::EngineResolution>& last_scan;
    std::optional<std::vector<moriv::engine::manifest::EngineAsset>>& engine_builds;
    std::uint64_t& changes;
};

// The device files are opened only where a GPU of the machine is reported unusable.
void check_device_access(es::SetupState& s) {
    s.denied_devices.clear();
    if (!es::blocked_targets(s.machine).empty())
        s.denied_devices =
            platform::device_access::denied(platform::device_access::gpu_device_files());
}

}  // namespace

void request_engine_resolve(App& app, SetupTab tab) {
    WindowFlags& w = app.commands.windows;
    w.engine_setup = true;
    w.engine_setup_tab = static_cast<std::uint8_t>(tab);
    const es::SetupState& s = app.shell.engine.setup;
    const bool engines = wants_fetch(s.engine_catalog.status);
    const bool models = wants_fetch(s.model_catalog.status);
    if (engines || models)
        setup_flow::request_catalogs(app, engines, models);
    check_device_access(app.shell.engine.setup);
    events::spawn_engine_resolve(app);
}

engine_setup::SetupWindowView view_of(App& app) {
    engine_setup::SetupWindowView view;
    const engine::EngineView& e = app.shell.engine;
    view.setup = &e.setup;
    view.engine = &app.shell.settings.engine;
    view.run = run_of(e.indicator, view.failure);
    if (view.run == engine_setup::EngineRun::Starting || engine::tuning_cancelled(e.indicator))
        view.caption = panels::engine_status::caption(e.indicator);
    if (e.noted_paths) {
        view.executable = e.noted_paths->first;
        view.model = e.noted_paths->second;
    }
    if (e.model_in_use)
        view.model = e.model_in_use;
    if (app.work) {
        // The version the engine answered with once it was ready.
        if (view.run == engine_setup::EngineRun::Running && app.work->engine &&
            app.work->engine->engine)
            if (auto info = app.work->engine->engine->version_info())
                view.version = info->version;
        if (view.run == engine_setup::EngineRun::Running && app.work->engine)
            view.threads = app.work->engine->threads;
        view.log = app.work->engine_log;
        if (app.work->scheduler)
            view.option_notes = app.work->scheduler->option_notes();
        if (app.work->resolved) {
            view.installed = app.work->resolved->installed_engines;
            view.installed_models = app.work->resolved->installed_models;
            view.resolved = app.work->resolved->resolved;
        }
    }
    // The engine runs the player's own KataGo when it runs the program typed for it, and no
    // downloaded build's (a path kept from before may name one).
    const auto& own = app.shell.settings.engine.own_executable;
    const auto same = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        return a.lexically_normal() == b.lexically_normal();
    };
    view.own_in_use =
        view.run == engine_setup::EngineRun::Running && own && view.executable &&
        same(*own, *view.executable) &&
        std::none_of(view.installed.begin(), view.installed.end(),
                     [&](const auto& build) { return same(build.executable, *view.executable); });
    view.update = &app.shell.settings.update;
    view.installed_memory = engine::physical_memory();
    view.denied = e.setup.denied_devices;
    view.data_dir = app.shell.data_dir;
    // Apply is offered while the settings would start the engine otherwise than it runs; a
    // change of query options alone reaches the next query without a restart.
    if (app.work && app.work->engine) {
        const engine::LaunchSettings wanted = engine::launch_settings(app.shell.settings.engine);
        const engine::LaunchSettings& running = app.work->launch;
        view.apply_enabled = wanted.launch_overrides != running.launch_overrides ||
                             wanted.nn_cache_power != running.nn_cache_power ||
                             wanted.memory_budget != running.memory_budget;
    }
    view.training_tab = [&app] {
        training::draw_tab(app);
    };
    view.open_folder = [](const std::string& url) {
        if (auto opened = platform::spawn::open_folder(url); !opened)
            moriv::log::warn(LOG_TARGET, "the log folder could not be opened: " + opened.error());
    };
    return view;
}

void carry_out(App& app, const engine_setup::SetupRequest& request) {
    es::SetupState& s = app.shell.engine.setup;
    settings::EngineSection& engine = app.shell.settings.engine;
    std::visit(
        moriv::overloaded{
            [&](const rq::ChooseFile& r) {
                if (r.kind == engine_setup::FileKind::Executable)
                    engine_pickers::open_executable_picker(app);
                else
                    engine_pickers::open_model_picker(app);
            },
            [&](const rq::Install& r) {
                if (auto refused = setup_flow::start_install(app, r.plan, r.metered_confirmed,
                                                             r.licences_accepted)) {
                    app.shell.notices.warn(es::refusal_text(*refused));
                    return;
                }
                s.model_only = r.download_only;
                s.plan_requested = true;
            },
            [&](const rq::Use& r) {
                // The settings synchronisation starts the engine again with what changed.
                if (r.executable)
                    engine.executable = r.executable;
                if (r.model)
                    engine.model = r.model;
                if (r.backend)
                    engine.backend = *r.backend;
                events::spawn_engine_resolve(app);
            },
            [&](const rq::Remove& r) {
                if (!app.work || !app.work->runtime)
                    return;
                // The files go on the blocking pool; the answer resolves the engine again.
                moriv::runtime::spawn_blocking(
                    app.work->runtime->handle(), "asset removal",
                    [r, dir = app.shell.data_dir, tx = app.work->events]() {
                        namespace install = moriv::engine::install;
                        event::AssetRemoved done{
                            r.model ? event::AssetKind::Model : event::AssetKind::Engine, r.id,
                            std::nullopt};
                        const auto removed = r.model ? install::remove_model(dir, r.id)
                                                     : install::remove_engine(dir, r.id);
                        if (!removed)
                            done.failure = removed.error().message;
                        runtime::send_event(tx, std::move(done));
                    });
            },
            [&](const rq::RetryCatalogs&) {
                setup_flow::request_catalogs(app,
                                             s.engine_catalog.status != es::CatalogStatus::Fetching,
                                             s.model_catalog.status != es::CatalogStatus::Fetching);
            },
            [&](const rq::SetChannel& r) {
                engine.channel = r.channel;
                es::clear_engine_catalog(s);
                // The last scan of the engines and the builds it offered were the old
                // channel's; the engines are scanned again beside the new channel's catalogue.
                if (app.work) {
                    ChannelScan scan{app.work->resolved, s.engine_offer,
                                     app.work->resolve_requests};
                    engine_setup::rescan_request(scan);
                }
                setup_flow::request_catalogs(app, true, false);
                events::spawn_engine_resolve(app);
            },
            [&](const rq::JobAction& r) { setup_flow::start_engine_job(app, r.action); },
            [&](const rq::ShowLog&) {
                app.commands.windows.engine_setup_tab = static_cast<std::uint8_t>(SetupTab::Logs);
            },
            [&](const rq::ShowModels&) {
                app.commands.windows.engine_setup_tab = static_cast<std::uint8_t>(SetupTab::Model);
            },
            [&](const rq::CheckAgain&) {
                s.machine = moriv::engine::install::detect_machine();
                check_device_access(s);
            },
            [&](const rq::Apply&) {
                moriv::log::info(LOG_TARGET, "the engine starts again with the settings applied");
                engine::relaunch_engine(app);
            },
        },
        request);
}

void step(App& app) {
    WindowFlags& w = app.commands.windows;
    if (!w.engine_setup)
        return;
    auto tab = static_cast<SetupTab>(w.engine_setup_tab);
    const engine_setup::SetupWindowView view = view_of(app);
    const auto request = engine_setup::window(w.engine_setup, tab, view);
    w.engine_setup_tab = static_cast<std::uint8_t>(tab);
    if (request)
        carry_out(app, *request);
}

}  // namespace moriv::app::windows::engine_window
