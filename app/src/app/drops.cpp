/*
 * Turns one batch of dropped paths into at most one record load: the plan judges the whole list at
 * once, and its warnings are shown before any load starts.
 */
#include "app/drops.h"

#include <string_view>
#include <system_error>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "drop_plan.h"

namespace moriv::app::drops {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";

}  // namespace

void step(App& app, const std::vector<std::filesystem::path>& paths) {
    // The log line below reads the first path, so an empty list must end here.
    if (paths.empty())
        return;
    std::vector<Dropped> dropped;
    dropped.reserve(paths.size());
    for (const auto& p : paths) {
        // Errors do not throw here: a path that cannot be examined, say one deleted since the
        // drop, counts as no folder.
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(p, ec);
        dropped.push_back({p, folder && !ec});
    }
    moriv::log::info(LOG_TARGET, std::to_string(paths.size()) + " file(s) dropped, first " +
                                     text::path_to_utf8(paths.front()));
    DropPlan decided = plan(dropped);
    // Shown even when nothing opens.
    for (std::string& w : decided.warnings)
        app.shell.notices.warn(std::move(w));
    if (!decided.open)
        return;
    // A browser left open would answer for a record that is no longer the one coming.
    browser_session::close(app);
    files::spawn_record_load(app, OpenRequest{*decided.open});
}

}  // namespace moriv::app::drops
