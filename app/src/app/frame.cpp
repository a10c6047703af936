#include "app/frame.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/base/log.h"

#include "app/dock_host.h"
#include "app/events.h"
#include "app/windows.h"
#include "i18n/i18n.h"
#include "input/commands.h"
#include "input/keymap.h"

namespace moriv::app::frame {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";
constexpr auto SETTINGS_SAVE_DELAY = std::chrono::milliseconds(600);
constexpr double NOTICE_SECONDS = 8.0;

void track_window_size(App& app, ImVec2 size) {
    auto& ui = app.settings.ui;
    if (std::isfinite(size.x) && size.x > 0 && std::fabs(size.x - ui.window_width) > 1)
        ui.window_width = size.x;
    if (std::isfinite(size.y) && size.y > 0 && std::fabs(size.y - ui.window_height) > 1)
        ui.window_height = size.y;
}

// One menu row per command: its label, its first key as the shortcut text, its description
// as the tooltip.
void menu_row(App& app, actions::Action a) {
    const auto [label, description] = actions::texts(a);
    const auto chords = keymap::action_chords(app.keymap.bindings, a);
    const std::string shortcut =
        chords.empty() ? std::string() : keymap::format_shortcut(chords.front(), false);
    if (ImGui::MenuItem(label.c_str(), shortcut.empty() ? nullptr : shortcut.c_str()))
        input::run(app, a);
    if (ImGui::IsItemHovered() && !description.empty())
        ImGui::SetTooltip("%s", description.c_str());
}

void menu_bar(App& app) {
    using actions::Action;
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu((i18n::tr("menu-title-file") + "###file").c_str())) {
        menu_row(app, Action::Save);
        ImGui::Separator();
        menu_row(app, Action::Quit);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu((i18n::tr("menu-title-go") + "###go").c_str())) {
        for (Action a :
             {Action::StepForward, Action::StepBack, Action::StepForward10, Action::StepBack10,
              Action::GoStart, Action::GoEnd, Action::NextSibling, Action::PrevSibling}) {
            menu_row(app, a);
        }
        ImGui::EndMenu();
    }
    // The document's name at the right end of the bar.
    const std::string title = windows::bar_title(app.document, app.document.unsaved_edits);
    const float width = ImGui::CalcTextSize(title.c_str()).x;
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowWidth() - width - 16));
    ImGui::TextUnformatted(title.c_str());
    ImGui::EndMainMenuBar();
}

}  // namespace

void sync_settings(App& app, std::chrono::steady_clock::time_point now) {
    if (!settings::settings_eq(app.settings, app.saved_settings)) {
        app.saved_settings = app.settings;
        app.settings_deadline = now + SETTINGS_SAVE_DELAY;
    }
    if (!app.settings_deadline || now < *app.settings_deadline)
        return;
    app.settings_deadline.reset();
    if (app.settings_reset_pending || app.settings_unreadable || !app.settings_path || !app.runtime)
        return;
    const settings::Settings copy = app.settings;
    const std::filesystem::path path = *app.settings_path;
    auto previous = std::move(app.pending_save);
    app.pending_save.reset();
    app.pending_save = runtime::spawn_named<Result<void, IoError>>(
        app.runtime->handle(), "settings save", std::move(previous), app.events,
        [copy, path]() { return settings::save(copy, path); },
        [](Result<void, IoError> r) -> AppEvent {
            if (r)
                return event::SettingsSaved{std::nullopt};
            return event::SettingsSaved{r.error()};
        },
        [](TaskFailure failure) -> AppEvent { return event::SettingsSaved{std::move(failure)}; });
}

void show_toasts(App& app) {
    auto& items = app.notices.items();
    const double now = ImGui::GetTime();
    // Passing notices go 8 seconds after they were first shown.
    std::erase_if(items, [now](const Notice& n) {
        return n.level != NoticeLevel::Error && std::holds_alternative<NoAction>(n.action) &&
               n.shown && now - *n.shown > NOTICE_SECONDS;
    });
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    float y = vp->WorkPos.y + vp->WorkSize.y - 10;
    const std::size_t first = items.size() > 3 ? items.size() - 3 : 0;
    std::optional<std::size_t> dismissed;
    std::optional<actions::Action> pressed;
    for (std::size_t i = items.size(); i-- > first;) {
        Notice& n = items[i];
        if (!n.shown)
            n.shown = now;
        ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + vp->WorkSize.x - 10, y), ImGuiCond_Always,
                                ImVec2(1, 1));
        ImGui::SetNextWindowSizeConstraints(ImVec2(200, 0), ImVec2(420, 400));
        const std::string id = "##notice" + std::to_string(n.id);
        ImGui::PushStyleColor(ImGuiCol_WindowBg,
                              n.level == NoticeLevel::Error     ? IM_COL32(110, 30, 30, 240)
                              : n.level == NoticeLevel::Warning ? IM_COL32(100, 80, 20, 240)
                                                                : IM_COL32(40, 40, 48, 240));
        if (ImGui::Begin(id.c_str(), nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav)) {
            if (ImGui::IsWindowHovered())
                n.shown = now;
            ImGui::PushTextWrapPos(400);
            ImGui::TextUnformatted(n.text.c_str());
            ImGui::PopTextWrapPos();
            if (const auto* cmd = std::get_if<NoticeCommand>(&n.action)) {
                if (ImGui::SmallButton(cmd->label.c_str())) {
                    pressed = cmd->action;
                    dismissed = i;
                }
                ImGui::SameLine();
            }
            if (ImGui::SmallButton(i18n::tr("board-toast-dismiss").c_str()))
                dismissed = i;
            y -= ImGui::GetWindowHeight() + 6;
        }
        ImGui::End();
        ImGui::PopStyleColor();
    }
    if (dismissed)
        app.notices.remove(*dismissed);
    if (pressed)
        input::run(app, *pressed);
}

void update(App& app, FrameIo& io) {
    events::drain(app);

    for (actions::Action a : input::pressed_commands(app.keymap, io.key_presses))
        input::run(app, a);

    windows::handle_close_request(app, io);

    menu_bar(app);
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
    if (host.repaint_requested())
        io.repaint = true;

    show_toasts(app);

    track_window_size(app, io.window_size);
    sync_settings(app, std::chrono::steady_clock::now());

    io.title = windows::window_title(app.document, app.document.unsaved_edits);
    if (!app.first_frame_logged) {
        app.first_frame_logged = true;
        moriv::log::info(LOG_TARGET, "first frame");
    }
}

}  // namespace moriv::app::frame
