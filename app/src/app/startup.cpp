#include "app/startup.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <imgui.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/catalog.h"
#include "moriv/engine/http.h"
#include "moriv/engine/resolve.h"
#include "moriv/review/review.h"
#include "moriv/servers/client.h"
#include "moriv/servers/games_cache.h"
#include "moriv/servers/secrets.h"

#include "app/background.h"
#include "app/clipboard/paste.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/handover.h"
#include "app/recovery.h"
#include "app/settings_sync.h"
#include "app/setup_flow.h"
#include "app/training/app_training.h"
#include "clipboard/paste.h"
#include "command_line.h"
#include "describe.h"
#include "document.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "idle_watch.h"
#include "layouts/layout_files.h"
#include "platform/spawn.h"
#include "self_update/install.h"
#include "self_update/installer.h"
#include "self_update/messages.h"
#include "self_update/registry.h"
#include "settings/known_folders.h"
#include "translate/overlays.h"
#include "ui/backgrounds.h"
#include "ui/interface_style.h"
#include "updates/check.h"
#include "widgets/frame.h"
#include "windows/welcome/window.h"

namespace moriv::app::startup {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::startup";

// The start-up steps whose services this build does not have yet: each says so in the log
// rather than passing unnoticed.
void note_steps_not_built() {
    moriv::log::debug(LOG_TARGET, "no install registry is kept on this system");
}

// The Go servers: the store of logins (the credential store is asked only when a login is
// first needed, so start-up never waits on it or meets its prompt; the screenshot run keeps
// logins in memory alone), the one client with the origins (MORIV_SERVER_ORIGINS read once
// here; one that does not read leaves the standard origins and says why; a shorter time limit
// from MORIV_SERVER_TIME_LIMIT_MS the same way), and the games
// cache in the data folder's "servers" folder.
void set_up_servers(App& app, const StartupOptions& options) {
    servers::Origins origins = servers::Origins::standard();
    if (options.server_origins) {
        auto changed = servers::Origins::with_overrides(origins, *options.server_origins);
        if (changed) {
            origins = std::move(*changed);
            moriv::log::info(LOG_TARGET,
                             "the Go servers' origins are changed by "
                             "MORIV_SERVER_ORIGINS: " +
                                 *options.server_origins);
        } else {
            moriv::log::error(LOG_TARGET, "MORIV_SERVER_ORIGINS is not used: " + changed.error());
        }
    }
    if (options.screenshots)
        app.secrets = std::make_shared<servers::MemorySecrets>();
    else
        app.secrets = std::make_shared<servers::DeferredSecrets>();
    auto client =
        servers::client::make(std::move(origins), app.secrets, app.work->runtime->handle());
    if (options.server_time_limit) {
        // "+5" or "00" would read as a number too; only plain digits in range are taken.
        const auto ms = servers::client::is_digits(*options.server_time_limit)
                            ? moriv::text::parse_unsigned(*options.server_time_limit, 30'000)
                            : std::nullopt;
        if (ms && *ms > 0) {
            client->time_limit = std::chrono::milliseconds(*ms);
            moriv::log::info(LOG_TARGET,
                             "a Go server request gives up after " + std::to_string(*ms) + " ms");
        } else {
            moriv::log::error(LOG_TARGET, "MORIV_SERVER_TIME_LIMIT_MS is not used: \"" +
                                              *options.server_time_limit +
                                              "\" is not a number of milliseconds from 1 to "
                                              "30000");
        }
    }
    app.server_client = std::move(client);
    app.games_cache = std::make_unique<servers::GamesCache>(
        servers::cache::load(servers::resolve::servers_dir(app.shell.data_dir)));
}

// What an earlier update left: the copies beside the installation and the downloads. Nothing
// here may stop the start, so every failure is ignored.
void remove_update_leftovers(const std::filesystem::path& data_dir) {
    if (const auto target =
            self_update::target_of_running_copy(self_update::install_environment())) {
        self_update::remove_stale_staging(*target);
    }
    std::error_code ec;
    std::filesystem::remove_all(data_dir / "updates", ec);
}

// The update check's thread for the whole run; a build without a download server checks
// nothing, and Check for Updates… says so.
void start_update_check(App& app) {
    namespace install = moriv::engine::install;
    const auto server = install::download_server();
    if (!server) {
        moriv::log::info(LOG_TARGET, "no download server is set: updates are not checked");
        return;
    }
    const settings::Settings& s = app.shell.settings;
    updates::CheckSources sources{
        install::CatalogSource::make(app.shell.data_dir, {}, install::model_catalog_url(*server)),
        *server, std::nullopt};
    namespace sc = std::chrono;
    const auto now = sc::duration_cast<sc::seconds>(sc::system_clock::now().time_since_epoch());
    const auto first =
        updates::first_delay(app.work->engine_coming(), s.update.last_check,
                             now.count() > 0 ? static_cast<std::uint64_t>(now.count()) : 0);
    app.work->update_check = std::make_unique<updates::Checker>(
        std::move(sources), first, app.work->events, updates::steady_check_clock(),
        s.engine.channel == settings::Channel::Beta, s.update.check);
}

// The exit's install step: the state is left Idle; a failure is logged, and one that left
// the update out of place is kept for the next start to say.
void install_staged_update(App& app, bool may_relaunch) {
    auto state = std::exchange(app.updates.self_update, self_update::state::Idle{});
    const auto* staged = std::get_if<self_update::state::Staged>(&state);
    if (staged == nullptr)
        return;
    const auto args = handover::relaunch_arguments(app.handover.launch_args);
    // The next start (perhaps of the copy started here) says why an update that was ready is
    // not in place.
    const auto done =
        self_update::launch_installer(staged->update, may_relaunch && app.updates.relaunch, args,
                                      [&](const Result<void, self_update::InstallFailure>& placed) {
                                          self_update::settle_pending(app.shell.data_dir, placed);
                                      });
    if (!done) {
        moriv::log::warn("moriv_app::app::self_update_flow",
                         "could not install the update: " + done.error().text);
    }
}

}  // namespace

std::optional<std::filesystem::path> settings_folder(const StartupOptions& options) {
    const auto path = settings::settings_path(options.data_dir);
    if (!path)
        return std::nullopt;
    return path->parent_path();
}

void setup_locale(const StartupOptions& options) {
    // The translator overlays first, so that the first chain already holds them; without a
    // settings location there are none.
    if (const auto folder = settings_folder(options))
        translate::reload(*folder / "translations");
    i18n::set_locales(i18n::requested_locales(options.locale, options.settings.display.language));
    i18n::coordinates::set_style_setting(options.settings.display.coordinates);
}

void setup_locale_and_style(const StartupOptions& options) {
    setup_locale(options);
    if (ImGui::GetCurrentContext() != nullptr) {
        windows::frame::set_aux_windows_separate(options.settings.display.separate_windows);
        settings_sync::apply_interface(options.settings);
    }
}

std::filesystem::path data_folder(const std::optional<std::filesystem::path>& given) {
    if (given)
        return *given;
    return platform::known_folders::data_folder().value_or("moriv-data");
}

Result<std::unique_ptr<App>, std::string> build_app(StartupOptions options,
                                                    std::function<void()> repaint) {
    auto rt = runtime::build();
    if (!rt)
        return fail(rt.error());
    auto app = std::make_unique<App>();
    app->work = std::make_unique<BackgroundWork>();
    app->work->runtime = std::move(*rt);
    auto [tx, rx] = runtime::event_channel(std::move(repaint));
    app->work->events = std::move(tx);
    app->work->receiver.emplace(std::move(rx));

    // --move names a move of the record file; a link opens at its game's end.
    if (options.file)
        app->doc.open_at_move = options.move;
    app->handover.listener = std::move(options.listener);
    app->handover.launch_args = std::move(options.launch_args);
    app->handover.own_program = std::move(options.own_program);
    handover::start_listening(*app, ::getuid());

    Shell& shell = app->shell;
    shell.data_dir = data_folder(options.data_dir);
    set_up_servers(*app, options);
    // Copies left by runs that ended without their exit hook are offered from the first
    // frame; the screenshot mode neither looks nor writes.
    if (!options.screenshots) {
        recovery::set_up(app->recovery, shell.data_dir, true);
        remove_update_leftovers(shell.data_dir);
        if (const auto missed = self_update::take_pending(shell.data_dir))
            shell.notices.warn(self_update::describe(*missed));
        // What an install killed or refused in an earlier run left is no engine; its folders
        // and partial downloads go before anything looks for an engine or installs one.
        for (const auto& p : moriv::engine::resolve::sweep_unfinished(shell.data_dir))
            moriv::log::info(LOG_TARGET, "removed what an unfinished install left: " +
                                             moriv::text::path_to_utf8(p));
        // The install's size and data folder for the system's uninstall list; nothing waits.
        std::thread([data_dir = shell.data_dir] {
            auto writer = self_update::system_registry();
            self_update::record_install_registry(*writer, self_update::install_environment().exe,
                                                 data_dir);
        }).detach();
    }
    if (options.screenshots) {
        app->launch.screenshots.emplace();
        app->launch.screenshots->folder = *options.screenshots;
    }
    app->launch.start_folder = options.start_folder;
    shell.log_ring = options.log_ring;
    shell.settings_path = options.settings_path;
    shell.settings_unreadable = options.settings_unreadable;
    shell.settings = std::move(options.settings);
    // The main window shows the stored layout; one that does not build is replaced in the
    // settings before they count as saved.
    app->docking = docking_state::restore(shell.settings.ui);
    shell.pending_geometry =
        window::pending_geometry(shell.settings.ui, options.screenshots.has_value());
    shell.saved_settings = shell.settings;

    const auto preset = input::keymap::preset_from_name(shell.settings.keys.preset)
                            .value_or(input::keymap::KeyPreset::Katrain);
    shell.keymap = input::keymap::keymap_for(preset, shell.settings.keys.custom);
    settings_sync::set_up(*app, std::chrono::steady_clock::now());

    // Start-up problems become one warning notice, then the no-engine information.
    std::vector<std::string> problems;
    for (const auto& w : options.notices)
        problems.push_back(i18n::describe::settings_error(w));
    if (app->docking.too_deep) {
        problems.push_back(i18n::tr("files-layouts-stored-too-deep",
                                    {{"depth", std::to_string(*app->docking.too_deep)},
                                     {"limit", std::to_string(layouts::MAX_LAYOUT_SPLIT_DEPTH)}}));
    }
    if (auto text = document::warnings_text(problems)) {
        shell.notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    }
    if (options.engine_knobs)
        app->work->knobs = *options.engine_knobs;
    review::ReviewConfig config = app->doc.review().config;
    config.analyse_line = shell.settings.analysis.analyze_on_load;
    review::apply_settings(app->doc.review(), config);
    // Without a window the record named at launch opens before anything else looks at the
    // App; with one, the window shows it loading.
    if (options.file) {
        if (options.load_in_background)
            files::spawn_record_load(*app, OpenRequest{*options.file});
        else
            files::open_at_startup(*app, *options.file);
    }
    // A link named at launch opens in Open from URL, which downloads its game.
    if (options.link)
        clipboard::open_link(*app, *options.link);
    // Screenshot mode draws its scenes without an engine.
    if (options.screenshots) {
        engine::start_standby(*app, "no KataGo binary found");
    } else {
        engine::start_engine(*app);
        // No engine could start: the installer's bundle is set up, else First Run offers a
        // download once the welcome screen is answered.
        setup_flow::at_startup(*app, app->handover.own_program);
        request_first_analysis(app->doc.review(), app->doc.current);
    }
    note_steps_not_built();
    if (!options.screenshots)
        start_update_check(*app);

    // The probe opens a display connection of its own: off the start-up path.
    moriv::runtime::spawn_blocking(app->work->runtime->handle(), "idle probe",
                                   [] { idle_watch::probe_at_start(); });
    training::start(*app);

    // A first launch (no experience level chosen yet) greets the user before anything else;
    // the screenshot run shows the greeting only as one of its scenes.
    if (!options.screenshots && !shell.settings.ui.experience)
        app->welcome = windows::welcome::offered(shell.settings.privacy);

    moriv::log::debug(LOG_TARGET, "the application state is built");
    return app;
}

void use_gl_pictures(App& app, std::function<void()> wake) {
    // The pool is the App's; a picture asked for once it has gone is never read.
    auto run = [&app, wake = std::move(wake)](std::function<void()> job) {
        if (!app.work || !app.work->runtime)
            return;
        moriv::runtime::spawn_blocking(app.work->runtime->handle(), "background picture",
                                       [job = std::move(job), wake]() {
                                           job();
                                           wake();
                                       });
    };
    app.pictures = std::make_unique<background::TextureCache>(background::gl_host(std::move(run)));
}

void request_first_analysis(review::Review& review, game::NodeKey node) {
    if (auto sent = review::focus_node(review, node); !sent) {
        moriv::log::debug(LOG_TARGET, "initial analysis request not sent: " +
                                          moriv::engine::display(sent.error()));
    }
    if (review.config.analyse_line) {
        if (auto sent = review::refocus(review); !sent) {
            moriv::log::debug(LOG_TARGET, "whole-game analysis request not sent: " +
                                              moriv::engine::display(sent.error()));
        }
    }
}

void leave_record_to_exit(App& app) {
    struct Kept {
        game::Game game;
        review::Analyses analyses;
        // What the panels built from them: a row, a cell or a point per move.
        panels::RecordPanels records;
        panels::tree::TreeCache tree;
        std::optional<panels::chart::ChartSeries> chart;
    };

    // Never freed; a pointer to them stays here until the process ends.
    static auto* kept = new std::vector<std::unique_ptr<Kept>>();
    review::Review& rv = app.doc.review();
    kept->push_back(
        std::make_unique<Kept>(Kept{std::exchange(rv.game, game::Game(game::GameSettings{}, {})),
                                    std::exchange(rv.analyses, {}), std::exchange(app.records, {}),
                                    std::exchange(app.record_panels.tree_cache, {}),
                                    std::exchange(app.chart.series, std::nullopt)}));
    app.doc.current = rv.game.root();
    app.doc.line_node.reset();
}

void on_exit(App& app) {
    // A catalogue or feed fetch still waiting on a silent server must not hold the exit.
    moriv::engine::http::stop_transfers(true);
    if (app.work && app.work->pending_save) {
        auto last = std::move(*app.work->pending_save);
        app.work->pending_save.reset();
        last.wait_for(std::chrono::hours(24));
    }
    // Every write has ended (recovery writes are in the same chain), so none can bring the
    // copy back after it is removed.
    recovery::finish_session(app.recovery);
    if (!app.shell.settings_reset_pending)
        settings_sync::flush_at_exit(app);
    // The socket goes before any relaunch, so that the new copy listens at once instead of
    // meeting this copy's socket.
    handover::stop_listening(app);
    // A staged update goes in place first, so that any relaunch starts the new copy. After a
    // reset request the reset's own relaunch starts it, once.
    install_staged_update(app, !app.shell.settings_reset_pending);
    if (app.shell.settings_reset_pending)
        settings_sync::reset_and_relaunch(app);
    // The engine last: no child outlives the window.
    engine::shutdown_engine(app);
}

}  // namespace moriv::app::startup
