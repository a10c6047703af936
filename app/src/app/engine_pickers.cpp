#include "app/engine_pickers.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/settings_sync.h"

namespace moriv::app::engine_pickers {
namespace {

using file_browser::BrowserKind;

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";

bool is_folder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec) && !ec;
}

void open_picker(App& app, BrowserKind kind) {
    browser_session::open(app, kind, start_folder(app, kind));
    if (app.browser)
        app.browser->put_in_force = true;
}

}  // namespace

void open_executable_picker(App& app) {
    open_picker(app, BrowserKind::Executable);
}

void open_model_picker(App& app) {
    open_picker(app, BrowserKind::Model);
}

std::filesystem::path start_folder(const App& app, BrowserKind kind) {
    const settings::EngineSection& e = app.shell.settings.engine;
    const settings::RecentFolders& recent = app.shell.settings.ui.recent_folders;
    std::optional<std::filesystem::path> in_force;
    const std::vector<std::filesystem::path>* folders = &recent.record;
    switch (kind) {
        case BrowserKind::Executable:
            in_force = e.executable ? e.executable : e.own_executable;
            folders = &recent.executable;
            break;
        case BrowserKind::Model:
            in_force = e.model;
            folders = &recent.model;
            break;
        case BrowserKind::Record:
            break;
    }
    if (in_force && is_folder(in_force->parent_path()))
        return in_force->parent_path();
    for (const auto& folder : *folders) {
        if (is_folder(folder))
            return folder;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    return "/";
}

void choose(App& app, BrowserKind kind, const std::filesystem::path& path, bool put_in_force) {
    settings::EngineSection& e = app.shell.settings.engine;
    const settings::EngineSection before = e;
    switch (kind) {
        case BrowserKind::Executable:
            e.own_executable = path;
            if (put_in_force) {
                e.executable = path;
                e.backend = settings::BackendChoice::Auto;
            }
            break;
        case BrowserKind::Model:
            if (std::find(e.added_models.begin(), e.added_models.end(), path) ==
                e.added_models.end()) {
                e.added_models.push_back(path);
            }
            if (put_in_force)
                e.model = path;
            break;
        case BrowserKind::Record:
            return;
    }
    if (!put_in_force)
        return;
    moriv::log::info(LOG_TARGET, std::string(kind == BrowserKind::Model ? "model" : "executable") +
                                     " chosen: " + text::path_to_utf8(path));
    // A new path restarts the engine through the settings synchronisation at the end of the
    // frame; the same file chosen again (replaced on disk, say) is started again here.
    if (settings_sync::engine_change(before, e) != settings_sync::EngineChange::Relaunch)
        engine::relaunch_engine(app);
}

}  // namespace moriv::app::engine_pickers
