// Program entry: logging, the command line, the settings, then the main window.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/gpu.h"

#include "app/handover.h"
#include "app/input/save_dialogs.h"
#include "app/record_loads.h"
#include "app/screenshots.h"
#include "app/startup.h"
#include "command_line.h"
#include "crash/client.h"
#include "log_setup.h"
#include "platform/spawn.h"
#include "platform/stop_signals.h"
#include "screensaver.h"
#include "settings/settings.h"
#include "window/screensaver_window.h"
#include "window/window.h"

namespace {

constexpr std::string_view LOG_TARGET = "moriv";

void print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

int run(int argc, char** argv) {
    using namespace moriv::app;
    auto ring = std::make_shared<logs::LogRing>();
    if (!log_setup::install(ring)) {
        print(stderr, "failed to set global default subscriber\n");
        return 1;
    }

    std::vector<std::string> args(argv + 1, argv + argc);
    // A screensaver launch runs nothing of the program's own start-up: no settings, no
    // hand-over, no window of the application.
    if (const auto mode = screensaver::own_switch(args)) {
        const int code = window::run_screensaver(*mode);
        log_setup::uninstall();
        return code;
    }
    if (const auto mode = screensaver::run_if_requested(args, platform::spawn::own_program())) {
        const int code = screensaver::run(*mode);
        log_setup::uninstall();
        return code;
    }
    const command_line::Environment environment = command_line::read_environment();
    const auto outcome = command_line::parse_args(environment, args);
    if (std::holds_alternative<command_line::Help>(outcome)) {
        print(stdout, command_line::usage_text());
        return 0;
    }
    if (std::holds_alternative<command_line::Version>(outcome)) {
        print(stdout, command_line::version_line());
        return 0;
    }
    if (const auto* unknown = std::get_if<command_line::UnknownOption>(&outcome)) {
        print(stderr, command_line::unknown_option_text(unknown->argument));
        return 2;
    }
    const auto& parsed = std::get<command_line::ParsedArgs>(outcome);
    // From here on SIGTERM and SIGINT end the program as a Quit does, at whatever point they
    // come; before the window's loop runs, it sees them at its first turn.
    if (!platform::stop_signals::install())
        moriv::log::warn(LOG_TARGET, "SIGTERM and SIGINT will end the program without saving");

    startup::StartupOptions options;
    options.file = parsed.file;
    if (options.file)
        options.file = command_line::absolute_file(*options.file);
    options.link = parsed.link;
    options.data_dir = parsed.data_dir;
    options.locale = parsed.locale;
    options.server_origins = environment.server_origins;
    options.server_time_limit = environment.server_time_limit;
    options.screenshots = parsed.screenshots;
    options.move = parsed.move;
    options.log_ring = ring;
    options.launch_args = args;
    options.own_program = platform::spawn::own_program();

    // The screenshot mode opens its own record in its own data folder, and neither hands over
    // nor looks for a start folder.
    if (options.screenshots) {
        // A folder that cannot take the pictures fails the run now, not 35 times at the end.
        if (auto folder = screenshots::prepare_output_folder(*options.screenshots); !folder) {
            print(stderr, "--screenshots: could not make the folder for the pictures: " +
                              display(folder.error()) + "\n");
            log_setup::uninstall();
            return 1;
        }
        if (auto written = screenshots::write_demo_record(options.data_dir, options.file);
            !written) {
            print(stderr, "--screenshots: could not write the record to open: " +
                              display(written.error()) + "\n");
            log_setup::uninstall();
            return 1;
        }
    } else {
        options.start_folder = input::launch_start_folder(input::launch_places());
    }

    // Another copy with the same settings file takes this launch, and it ends here before the
    // settings are touched; otherwise this copy listens for the launches after it.
    if (!options.screenshots) {
        if (auto path = settings::settings_path(options.data_dir)) {
            auto handed = handover::hand_over(
                *path, handover::launch_request(options.link, options.file, options.move),
                parsed.flags.new_instance, platform::local_socket::places_from_environment());
            if (std::holds_alternative<handover::HandedOver>(handed)) {
                log_setup::uninstall();
                return 0;
            }
            options.listener = std::move(std::get<handover::GoOn>(handed).listener);
        }
    }

    options.settings_path = settings::settings_path(options.data_dir);
    if (!options.settings_path) {
        options.notices.push_back(settings::warning::NoDirectory{});
    } else {
        if (parsed.flags.clear_settings) {
            if (auto r = settings::delete_file(*options.settings_path); !r) {
                options.notices.push_back(
                    settings::warning::NotCleared{*options.settings_path, r.error().text});
            }
        }
        auto loaded = settings::load(*options.settings_path);
        options.settings = std::move(loaded.settings);
        for (auto& w : loaded.warnings)
            options.notices.push_back(std::move(w));
        options.settings_unreadable = loaded.persist_withheld;
    }

    // Nothing is reported before this point: only an explicit yes lets reports leave.
    system_report::set_enabled(options.settings.privacy.crash_reports == true);
    system_report::set_beta_channel(options.settings.engine.channel == settings::Channel::Beta);
    if (crash::active())
        system_report::init_context(moriv::engine::gpu::inventory(),
                                    __builtin_cpu_supports("avx2") != 0);

    moriv::log::debug(
        LOG_TARGET,
        "startup arguments parsed sgf=" +
            (options.file ? moriv::text::path_to_utf8(*options.file) : std::string("none")) +
            " link=" + options.link.value_or("none") + " data_dir=" +
            (options.data_dir ? moriv::text::path_to_utf8(*options.data_dir)
                              : std::string("none")) +
            " flags=" + command_line::debug(parsed.flags));

    auto result = window::run_window(std::move(options));
    log_setup::uninstall();
    const int code = result ? 0 : 1;
    if (!result)
        print(stderr, "Error: " + result.error() + "\n");
    // A record still being read was abandoned with the window; its thread may still use what
    // the static destructors would take away, and nothing it holds needs closing.
    if (record_loads::running() > 0) {
        moriv::app::crash::close();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C.UTF-8");
    // First, so that a fault anywhere after it can be reported (once the user agreed).
    moriv::app::crash::install({std::string(moriv::app::crash::configured_address())});
    const int code = run(argc, argv);
    moriv::app::crash::close();
    return code;
}
