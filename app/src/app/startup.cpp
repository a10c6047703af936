#include "app/startup.h"

#include <memory>
#include <utility>
#include <vector>

#include <imgui.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/backend.h"
#include "moriv/review/review.h"

#include "app/background.h"
#include "app/clipboard/paste.h"
#include "app/engine.h"
#include "app/engine_start.h"
#include "app/files.h"
#include "app/handover.h"
#include "app/idle_watch.h"
#include "app/recovery.h"
#include "app/settings_sync.h"
#include "clipboard/paste.h"
#include "command_line.h"
#include "describe.h"
#include "document.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "platform/spawn.h"
#include "settings/known_folders.h"
#include "translate/overlays.h"
#include "ui/backgrounds.h"
#include "ui/interface_style.h"
#include "widgets/frame.h"
#include "windows/welcome/window.h"

namespace moriv::app::startup {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::startup";

// The start-up steps whose services this build does not have yet: each says so in the log
// rather than passing unnoticed. The screenshot run has neither the metered check nor the
// engine's start decision.
void note_steps_not_built(bool screenshots, bool engine_started) {
    moriv::log::debug(LOG_TARGET, "no install registry is kept on this system");
    moriv::log::info(LOG_TARGET, "the Go-server client is not available yet");
    if (!screenshots)
        moriv::log::info(LOG_TARGET, "the metered-connection check is not available yet");
    moriv::log::info(LOG_TARGET,
                     "training contribution is not available yet; the idle query is only probed");
    if (!screenshots && !engine_started) {
        moriv::log::info(LOG_TARGET,
                         "the engine setup is not available yet: no engine, model or bundle is "
                         "fetched for the engine that could not start");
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

    app->doc.open_at_move = options.move;
    app->handover.listener = std::move(options.listener);
    app->handover.launch_args = std::move(options.launch_args);
    app->handover.own_program = std::move(options.own_program);
    handover::start_listening(*app, ::getuid());

    Shell& shell = app->shell;
    shell.data_dir = data_folder(options.data_dir);
    // Copies left by runs that ended without their exit hook are offered from the first
    // frame; the screenshot mode neither looks nor writes.
    if (!options.screenshots)
        recovery::set_up(app->recovery, shell.data_dir, true);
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
        request_first_analysis(app->doc.review(), app->doc.current);
    }
    note_steps_not_built(options.screenshots.has_value(), app->work->engine.has_value());

    // The probe opens a display connection of its own: off the start-up path.
    moriv::runtime::spawn_blocking(app->work->runtime->handle(), "idle probe",
                                   [] { idle_watch::probe_at_start(); });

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
    if (app.shell.settings_reset_pending)
        settings_sync::reset_and_relaunch(app);
    // The engine last: no child outlives the window.
    engine::shutdown_engine(app);
}

}  // namespace moriv::app::startup
