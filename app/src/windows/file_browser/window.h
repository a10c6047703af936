#pragma once
// The file browser window: toolbar (history, up and refresh, the path field, search, the view
// and format filters, the browser settings), the places at the left, the list of entries in
// the centre, the details strip and the action bar at the bottom, and the browser's keys.
// Each frame answers at most one BrowserAction, which the caller carries out.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "file_browser/places.h"

namespace moriv::app::windows::file_browser {

using moriv::app::file_browser::BrowserAction;

// What the path field's text names.
namespace typed {
struct Folder {
    std::filesystem::path path;
    bool operator==(const Folder&) const = default;
};

struct File {
    std::filesystem::path folder;
    std::filesystem::path file;
    bool operator==(const File&) const = default;
};

struct Problem {
    std::string text;
    bool operator==(const Problem&) const = default;
};
}  // namespace typed

using TypedPath = std::variant<typed::Folder, typed::File, typed::Problem>;

// Trimmed; "~" and "~/…" start at the home folder.
std::filesystem::path expand_tilde(std::string_view text);
TypedPath check_typed_path(moriv::app::file_browser::BrowserKind kind,
                           std::string_view text,
                           bool all_files);

// The window's title message for the kind.
std::string_view title_message(moriv::app::file_browser::BrowserKind kind);

// The details strip's one line for an entry and its probe result.
std::string details_text(const moriv::app::file_browser::BrowserEntry& entry,
                         const moriv::app::file_browser::Details* details);
// The list's cells after the name, in column order.
std::string player_cell(const std::optional<std::string>& name,
                        const std::optional<std::string>& rank);
std::string modified_cell(const moriv::app::file_browser::BrowserEntry& entry);

// The list of entries at the cursor: the column heads (a click sorts by the column), one row
// per entry with its icon and cells from the details cache, the selection and its clicks, a
// row's double click answering its action. A window too narrow for every column at its
// least gives each the same share of what there is. The help book's browser figure runs it
// on a listing of its own.
std::optional<BrowserAction> list_view(
    moriv::app::file_browser::FileBrowser& browser,
    const moriv::app::file_browser::DetailsCache& cache,
    const std::vector<moriv::app::file_browser::BrowserEntry>& visible);

// Draws the browser window and answers the frame's action (Cancel when its close control was
// used).
std::optional<BrowserAction> window(moriv::app::file_browser::FileBrowser& browser,
                                    const moriv::app::file_browser::DetailsCache& cache,
                                    const moriv::app::file_browser::Places& places);

}  // namespace moriv::app::windows::file_browser
