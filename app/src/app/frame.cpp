#include "app/frame.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/base/log.h"

#include "app/analysis_modes.h"
#include "app/automation.h"
#include "app/background.h"
#include "app/dock_host.h"
#include "app/drops.h"
#include "app/engine.h"
#include "app/engine_status_ui.h"
#include "app/events.h"
#include "app/file_browser.h"
#include "app/quit_guard.h"
#include "app/recovery.h"
#include "app/settings_sync.h"
#include "app/titles.h"
#include "app/windows/requests.h"
#include "crash/client.h"
#include "i18n/i18n.h"
#include "input/commands.h"
#include "input/keymap.h"
#include "input/save_dialogs.h"
#include "layouts/standard_layout_dialog.h"
#include "panels/count/window.h"
#include "panels/find_bar/find_app.h"
#include "panels/menu_bar/bar.h"
#include "panels/toasts/toasts.h"
#include "ui/access.h"
#include "windows/file_browser/window.h"
#include "windows/game_windows.h"
#include "windows/layouts/window.h"
#include "windows/settings/window.h"

namespace moriv::app::frame {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";
constexpr auto SETTINGS_SAVE_DELAY = std::chrono::milliseconds(600);

void track_window_size(App& app, ImVec2 size) {
    auto& ui = app.shell.settings.ui;
    if (std::isfinite(size.x) && size.x > 0 && std::fabs(size.x - ui.window_width) > 1)
        ui.window_width = size.x;
    if (std::isfinite(size.y) && size.y > 0 && std::fabs(size.y - ui.window_height) > 1)
        ui.window_height = size.y;
}

}  // namespace

void sync_settings(App& app, std::chrono::steady_clock::time_point now) {
    Shell& shell = app.shell;
    if (!settings::settings_eq(shell.settings, shell.saved_settings)) {
        settings_sync::apply_engine(app, shell.saved_settings.engine);
        // A changed answer to the crash-report question holds from the next report on.
        system_report::set_enabled(shell.settings.privacy.crash_reports == true);
        system_report::set_beta_channel(shell.settings.engine.channel == settings::Channel::Beta);
        // The keys in force follow the settings' "keys" section (the Keys tab edits only it).
        if (!(shell.settings.keys == shell.saved_settings.keys)) {
            shell.keymap = input::keymap::keymap_for_stored(shell.settings.keys.preset,
                                                            shell.settings.keys.custom);
        }
        shell.saved_settings = shell.settings;
        shell.settings_deadline = now + SETTINGS_SAVE_DELAY;
    }
    if (!shell.settings_deadline || now < *shell.settings_deadline)
        return;
    shell.settings_deadline.reset();
    if (shell.settings_reset_pending || shell.settings_unreadable || !shell.settings_path ||
        !app.work) {
        return;
    }
    BackgroundWork& work = *app.work;
    const settings::Settings copy = shell.settings;
    const std::filesystem::path path = *shell.settings_path;
    auto previous = std::move(work.pending_save);
    work.pending_save.reset();
    work.pending_save = runtime::spawn_named<Result<void, IoError>>(
        work.runtime->handle(), "settings save", std::move(previous), work.events,
        [copy, path]() { return settings::save(copy, path); },
        [](Result<void, IoError> r) -> AppEvent {
            if (r)
                return event::SettingsSaved{std::nullopt};
            return event::SettingsSaved{r.error()};
        },
        [](TaskFailure failure) -> AppEvent { return event::SettingsSaved{std::move(failure)}; });
}

void show_toasts(App& app, FrameIo& io) {
    const panels::toasts::Shown shown = panels::toasts::show(app.shell.notices, ImGui::GetTime());
    if (shown.repaint) {
        const auto at = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(panels::toasts::REPAINT_SECONDS));
        io.wake_at = io.wake_at ? std::min(*io.wake_at, at) : at;
    }
    for (const NoticeAction& a : shown.actions) {
        if (const auto* cmd = std::get_if<NoticeCommand>(&a))
            input::run(app, cmd->action);
        else if (const auto* undo = std::get_if<NoticeUndo>(&a))
            apply_undo(app.shell.settings, undo->state);
    }
}

void update(App& app, FrameIo& io) {
    access::begin_frame();
    events::drain(app);
    if (app.work && app.work->results) {
        review::ReviewUpdate merged = review::drain_results(app.doc.review(), *app.work->results);
        engine::apply_analysis_update(app, merged);
        analysis_modes::after_analysis_update(app, merged, std::chrono::steady_clock::now());
    }
    automation::step(app, io, std::chrono::steady_clock::now());

    drops::step(app, io.dropped_files);

    // The menus take their keys first: an open menu answers Escape and the arrows itself.
    panels::menu_bar::keyboard_step(app, io);
    for (input::actions::Action a : input::pressed_commands(app.shell.keymap, io.key_presses)) {
        // While the file browser is open its keys are its own: the board does not step under
        // it. Quitting still works.
        if (app.browser && a != input::actions::Action::Quit)
            continue;
        input::run(app, a);
    }

    quit_guard::handle_close_request(app, io);

    panels::menu_bar::show_menu_bar(app, io);
    engine_status_ui::after_menu_bar(app);
    area_bodies::begin_frame(app.areas.bodies);
    dock_host::AppDockHost host(app);
    moriv::docking::Dock dock = dock_host::dock_of(app, host);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    if (ImGui::Begin("##main", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                         ImGuiWindowFlags_NoScrollWithMouse)) {
        dock_host::show_main(dock);
    }
    ImGui::End();
    ImGui::PopStyleVar();
    // The gesture layer is a window of its own, so it runs outside the host window.
    dock_host::gesture_step(dock);
    dock_host::show_popouts(dock);
    search::frame_step(app, ImVec2(vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y));
    layouts::show_question(app);
    if (host.repaint_requested())
        io.repaint = true;
    // The loading banner's arc turns until the record is there.
    if (app.loads.pending) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        io.wake_at = io.wake_at ? std::min(*io.wake_at, due) : due;
    }

    // The Count tool's window floats over the areas, under every window and question.
    count::show(app);
    windows::layouts::show(app);
    windows::settings_window::show(app, io.key_presses);
    // Every auxiliary window and question, in their fixed order.
    windows::apply_requests(app, io);
    // The built-in file dialog, when the desktop has none, over every window.
    input::dialog_step(app);
    show_toasts(app, io);

    if (auto due = recovery::tick(app, std::chrono::steady_clock::now())) {
        // The window sleeps at most half a second between frames; a copy due sooner than
        // that asks for the next frame now.
        if (*due - std::chrono::steady_clock::now() < std::chrono::milliseconds(500))
            io.repaint = true;
    }
    engine_status_ui::end_frame(app, io.wake_at);
    track_window_size(app, io.window_size);
    sync_settings(app, std::chrono::steady_clock::now());

    io.title = titles::window_title(app.doc.document, app.doc.document.unsaved_edits);
    if (!app.shell.first_frame_logged) {
        app.shell.first_frame_logged = true;
        moriv::log::info(LOG_TARGET, "first frame");
    }
    access::end_frame();
}

}  // namespace moriv::app::frame
