/*
 * Carries a picked KataGo program or model into the engine settings. The two openers mark the
 * browser they open with `put_in_force`; `choose` takes that flag with the path, edits the live
 * engine section, and goes on to the log and the restart only when it is set.
 */
#include "app/engine_pickers.h"

#include <algorithm>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/input/open_file.h"
#include "app/settings_sync.h"

namespace moriv::app::engine_pickers {
namespace {

using file_browser::BrowserKind;

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";

void open_picker(App& app, BrowserKind kind) {
    input::open_file(app, kind);
    // The flag goes on the browser `open_file` leaves behind, so it has to follow that call, and
    // is skipped when there is none.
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

void choose(App& app, BrowserKind kind, const std::filesystem::path& path, bool put_in_force) {
    settings::EngineSection& e = app.shell.settings.engine;
    // A copy, since `e` is a reference into the live settings: the comparison at the end needs the
    // values from before the edits.
    const settings::EngineSection before = e;
    switch (kind) {
        case BrowserKind::Executable:
            // One slot, overwritten by each choice, whereas added models pile up in a list.
            e.own_executable = path;
            if (put_in_force) {
                e.executable = path;
                e.backend = settings::BackendChoice::Auto;
            }
            break;
        case BrowserKind::Model:
            // Choosing a listed path again adds no second entry.
            if (std::find(e.added_models.begin(), e.added_models.end(), path) ==
                e.added_models.end()) {
                e.added_models.push_back(path);
            }
            if (put_in_force)
                e.model = path;
            break;
        case BrowserKind::Record:
            // Returning, not breaking, keeps a record from being logged as an executable and
            // relaunching the engine.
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
