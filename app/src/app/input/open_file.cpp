/*
 * Chooses the folder where the in-app file browser opens and opens it there. Each kind of browser
 * builds an ordered list of optional candidates from the App, and one shared search returns the
 * first that is an existing folder. A candidate that is unknown is passed as an empty optional and
 * skipped, so the order of the list is the whole policy.
 */
#include "app/input/open_file.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/file_browser.h"
#include "app/input/save_dialogs.h"

namespace moriv::app::input {
namespace {

namespace fs = std::filesystem;
using file_browser::BrowserKind;

bool is_folder(const fs::path& p) {
    // The error-code overload answers instead of throwing, so a folder that cannot be read just
    // counts as no candidate.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec) && !ec;
}

std::optional<fs::path> newest(const std::vector<fs::path>& folders) {
    if (folders.empty())
        return std::nullopt;
    // The lists are read as newest first; older entries are not tried when this one is gone.
    return folders.front();
}

// A folder of the data directory ("engines", "models"); none when the data directory is not
// known.
std::optional<fs::path> data_folder(const fs::path& data_dir, const char* name) {
    if (data_dir.empty())
        return std::nullopt;
    return data_dir / name;
}

std::optional<fs::path> home_folder() {
    // A relative HOME is refused, since it would resolve against the working directory.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return fs::path(home);
    return std::nullopt;
}

}  // namespace

fs::path start_folder(const std::optional<fs::path>& current_file,
                      std::span<const std::optional<fs::path>> further,
                      const std::optional<fs::path>& home) {
    if (current_file) {
        if (is_folder(*current_file))
            return *current_file;
        // Only the parent is checked, so a file that was deleted still leads to its folder:
        // "/games/a.sgf" gives "/games".
        if (is_folder(current_file->parent_path()))
            return current_file->parent_path();
    }
    for (const auto& candidate : further) {
        if (candidate && is_folder(*candidate))
            return *candidate;
    }
    if (home && is_folder(*home))
        return *home;
    return "/";
}

fs::path browse_start_folder(const App& app, BrowserKind kind) {
    const settings::EngineSection& e = app.shell.settings.engine;
    const settings::RecentFolders& recent = app.shell.settings.ui.recent_folders;
    switch (kind) {
        case BrowserKind::Record: {
            // The last directory stands in only while no record folder is kept. When one is kept
            // but no longer exists, the search goes on to home.
            const std::optional<fs::path> further[] = {app.launch.start_folder,
                                                       recent.record.empty()
                                                           ? app.shell.settings.ui.last_directory
                                                           : newest(recent.record)};
            return start_folder(document_file(app.doc.document), further, home_folder());
        }
        case BrowserKind::Executable: {
            const std::optional<fs::path> further[] = {newest(recent.executable),
                                                       data_folder(app.shell.data_dir, "engines")};
            // The own executable counts only when no other is set; a set path that no longer
            // exists does not fall back to it.
            return start_folder(e.executable ? e.executable : e.own_executable, further,
                                home_folder());
        }
        case BrowserKind::Model: {
            const std::optional<fs::path> further[] = {newest(recent.model),
                                                       data_folder(app.shell.data_dir, "models")};
            return start_folder(e.model, further, home_folder());
        }
    }
    return "/";
}

void open_file(App& app, BrowserKind kind) {
    browser_session::open(app, kind, browse_start_folder(app, kind));
    // The browser brought a stored thumbnail size back into its range: that is kept.
    if (app.browser)
        app.shell.settings.ui.file_browser.thumb_size = app.browser->browser.prefs.thumb_size;
}

}  // namespace moriv::app::input
