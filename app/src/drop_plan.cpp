/*
 * Turns dropped or hovering paths into translated messages and at most one path to open. Both
 * entry points judge the first path alone and share one check of its name, so the hover text and
 * the drop agree on what counts as a record. Only the drop knows about folders, through a flag its
 * caller has set.
 */
#include "drop_plan.h"

#include "moriv/base/text.h"

#include "file_browser/entries.h"
#include "i18n/i18n.h"
#include "titles.h"

namespace moriv::app::drops {
namespace {

// A record by its name, as the file browser lists records.
bool looks_like_record(const std::filesystem::path& path) {
    return file_browser::is_record_file(text::path_to_utf8(path.filename()));
}

}  // namespace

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
    // The folder test comes first: a folder named like a record would pass the name check and be
    // opened.
    if (first.is_folder) {
        out.warnings.push_back(i18n::tr("files-drop-folder", {{"name", name}}));
    } else if (!looks_like_record(first.path)) {
        out.warnings.push_back(i18n::tr("files-drop-not-a-record", {{"name", name}}));
    } else {
        out.open = first.path;
    }
    // Three paths led by a record give a count of 2. After a refused first path this warning
    // follows the refusal and names no opened file.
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

}  // namespace moriv::app::drops
