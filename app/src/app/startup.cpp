#include "app/startup.h"

#include <cstdlib>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/files.h"
#include "command_line.h"
#include "document.h"
#include "i18n/describe.h"
#include "i18n/i18n.h"

namespace moriv::app::startup {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::startup";
constexpr std::string_view SETTINGS_TARGET = "moriv_app::app::settings_sync";

}  // namespace

void setup_locale(const StartupOptions& options) {
    i18n::set_locales(i18n::requested_locales(options.locale, options.settings.display.language));
}

std::filesystem::path data_folder(const std::optional<std::filesystem::path>& given) {
    if (given)
        return *given;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / "kelvara" / "moriv";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "kelvara" / "moriv";
    }
    return "moriv-data";
}

Result<std::unique_ptr<App>, std::string> build_app(StartupOptions options,
                                                    std::function<void()> repaint) {
    auto rt = runtime::build();
    if (!rt)
        return fail(rt.error());
    auto app = std::make_unique<App>();
    app->runtime = std::move(*rt);
    auto [tx, rx] = runtime::event_channel(std::move(repaint));
    app->events = std::move(tx);
    app->receiver.emplace(std::move(rx));

    app->current = app->game.root();
    app->data_dir = data_folder(options.data_dir);
    app->log_ring = options.log_ring;
    app->settings_path = options.settings_path;
    app->start_move = options.move;
    app->settings_unreadable = options.settings_unreadable;
    app->settings = std::move(options.settings);
    app->saved_settings = app->settings;

    const auto preset =
        keymap::preset_from_name(app->settings.keys.preset).value_or(keymap::KeyPreset::Katrain);
    app->keymap = keymap::keymap_for(preset, app->settings.keys.custom);

    // Start-up problems become one warning notice, then the no-engine information.
    std::vector<std::string> problems;
    for (const auto& w : options.notices)
        problems.push_back(i18n::describe::settings_error(w));
    if (auto text = document::warnings_text(problems)) {
        app->notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    }
    app->engine = EngineState{false, "no KataGo binary found"};
    app->notices.info(i18n::tr("katago-no-engine", {{"reason", app->engine.reason}}));

    if (options.file)
        files::spawn_record_load(*app, OpenRequest{*options.file, 0});
    moriv::log::debug(LOG_TARGET, "the application state is built");
    return app;
}

void on_exit(App& app) {
    if (app.pending_save) {
        auto last = std::move(*app.pending_save);
        app.pending_save.reset();
        last.wait_for(std::chrono::hours(24));
    }
    if (!app.settings_reset_pending) {
        const bool changed = app.settings_deadline.has_value() ||
                             !settings::settings_eq(app.settings, app.saved_settings);
        app.settings_deadline.reset();
        if (changed && !app.settings_unreadable && app.settings_path) {
            if (auto r = settings::save(app.settings, *app.settings_path); !r) {
                moriv::log::warn(SETTINGS_TARGET,
                                 "could not write " +
                                     moriv::text::path_to_utf8(*app.settings_path) + ": " +
                                     r.error().text);
            } else {
                app.saved_settings = app.settings;
            }
        }
    } else if (app.settings_path) {
        if (auto r = settings::delete_file(*app.settings_path); !r) {
            moriv::log::warn(SETTINGS_TARGET, "could not delete " +
                                                  moriv::text::path_to_utf8(*app.settings_path) +
                                                  ": " + r.error().text);
        }
    }
}

}  // namespace moriv::app::startup
