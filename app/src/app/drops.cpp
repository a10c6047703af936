#include "app/drops.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "i18n/i18n.h"
#include "titles.h"

namespace moriv::app::drops {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";

constexpr std::array<std::string_view, 5> RECORD_EXTENSIONS = {"sgf", "gib", "ngf", "ugf", "ugi"};

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool looks_like_record(const std::filesystem::path& path) {
    const std::string ext = text::path_to_utf8(path.extension());
    // The extension keeps its dot; a name like ".sgf" has none at all.
    if (ext.size() != 4 || !text::is_valid_utf8(ext))
        return false;
    const std::string_view letters = std::string_view(ext).substr(1);
    return std::any_of(RECORD_EXTENSIONS.begin(), RECORD_EXTENSIONS.end(),
                       [&](std::string_view e) { return same_letters(letters, e); });
}

std::optional<HoverText> drop_hover_text(const std::vector<std::filesystem::path>& hovering) {
    if (hovering.empty() || hovering.front().empty())
        return std::nullopt;
    const std::string name = titles::file_display_name(hovering.front());
    if (looks_like_record(hovering.front()))
        return HoverText{i18n::tr("files-drop-open", {{"name", name}}), true};
    return HoverText{i18n::tr("files-drop-not-a-record", {{"name", name}}), false};
}

DropPlan plan(const std::vector<Dropped>& dropped) {
    DropPlan out;
    if (dropped.empty())
        return out;
    const Dropped& first = dropped.front();
    const std::string name = titles::file_display_name(first.path);
    const double others = static_cast<double>(dropped.size() - 1);
    if (first.is_folder) {
        out.warnings.push_back(i18n::tr("files-drop-folder", {{"name", name}}));
    } else if (!looks_like_record(first.path)) {
        out.warnings.push_back(i18n::tr("files-drop-not-a-record", {{"name", name}}));
    } else {
        out.open = first.path;
    }
    if (dropped.size() > 1) {
        if (out.open) {
            out.warnings.push_back(
                i18n::tr("files-drop-others", {{"name", name}, {"count", others}}));
        } else {
            out.warnings.push_back(i18n::tr("files-drop-others-unopened", {{"count", others}}));
        }
    }
    return out;
}

void step(App& app, const std::vector<std::filesystem::path>& paths) {
    if (paths.empty())
        return;
    std::vector<Dropped> dropped;
    dropped.reserve(paths.size());
    for (const auto& p : paths) {
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(p, ec);
        dropped.push_back({p, folder && !ec});
    }
    moriv::log::info(LOG_TARGET, std::to_string(paths.size()) + " file(s) dropped, first " +
                                     text::path_to_utf8(paths.front()));
    DropPlan decided = plan(dropped);
    for (std::string& w : decided.warnings)
        app.shell.notices.warn(std::move(w));
    if (!decided.open)
        return;
    // A browser left open would answer for a record that is no longer the one coming.
    browser_session::close(app);
    files::spawn_record_load(app, OpenRequest{*decided.open});
}

}  // namespace moriv::app::drops
