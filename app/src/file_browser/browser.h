#pragma once
// The file browser's state: the folder shown and its listing, the visible entries after the
// filters, search and sort, the selection and how keys, clicks and typing move it, the
// history, and the probe requests for the rows on screen. What the window draws and what the
// opener does with the browser's answer live elsewhere; this is the model both work on.
//
// Thread contract: a FileBrowser belongs to the UI thread; only its ProbeQueue is shared (with
// the prober), behind the queue's own mutex.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "file_browser/details.h"
#include "file_browser/entries.h"
#include "settings/settings.h"

namespace moriv::app::file_browser {

struct Loading {};

struct Listed {
    std::vector<BrowserEntry> entries;  // in the order the listing delivered them
};

struct Failed {
    std::string message;  // shown unchanged
};

using Listing = std::variant<Loading, Listed, Failed>;

// What the browser window reports for a frame (at most one).
namespace action {
struct Navigate {
    std::filesystem::path path;
    bool operator==(const Navigate&) const = default;
};

struct Confirm {
    std::filesystem::path path;
    bool operator==(const Confirm&) const = default;
};

struct Cancel {
    bool operator==(const Cancel&) const = default;
};

struct Back {
    bool operator==(const Back&) const = default;
};

struct Forward {
    bool operator==(const Forward&) const = default;
};

struct Relist {
    bool operator==(const Relist&) const = default;
};

// Probe requests were queued outside a listing: start the prober.
struct Probe {
    bool operator==(const Probe&) const = default;
};
}  // namespace action

using BrowserAction = std::variant<action::Navigate,
                                   action::Confirm,
                                   action::Cancel,
                                   action::Back,
                                   action::Forward,
                                   action::Relist,
                                   action::Probe>;

using VisibleList = std::shared_ptr<const std::vector<BrowserEntry>>;

// Where the view should scroll: nowhere, to an entry that is not shown, or to an index.
struct NoScroll {
    bool operator==(const NoScroll&) const = default;
};

struct NotShown {
    bool operator==(const NotShown&) const = default;
};

using ScrollTarget = std::variant<NoScroll, NotShown, std::size_t>;

// The clicks of one frame's rows, applied after the rows are drawn.
struct RowClicks {
    std::optional<std::filesystem::path> clicked;
    std::optional<BrowserEntry> activated;
};

class ThumbnailCache;

class FileBrowser {
public:
    // A browser showing `folder` (listing Loading) with the remembered preferences; the
    // caller starts the listing with the same token.
    FileBrowser(BrowserKind kind,
                std::filesystem::path folder,
                std::uint64_t token,
                const settings::BrowserPrefs& prefs);

    // The entries shown, computed once per change of what they depend on. Drops a selection
    // that is not among them.
    VisibleList visible_entries(const DetailsCache& cache);

    std::uint64_t visible_version() const { return visible_version_; }

    // The selected file when it may be confirmed, else the text saying why not (may be empty).
    std::variant<std::filesystem::path, std::string> selection_status(
        const DetailsCache& cache) const;
    // The confirm button's message id.
    std::string_view confirm_label() const;
    // A double-click or Enter on an entry.
    std::optional<BrowserAction> activate(const BrowserEntry& entry, const DetailsCache& cache);

    // Type-ahead: `text` typed at `now` (seconds); a pause of more than a second starts anew.
    void type_to_select(const std::vector<BrowserEntry>& visible,
                        std::string_view text,
                        double now);
    void select_first(const std::vector<BrowserEntry>& visible);
    void select_last(const std::vector<BrowserEntry>& visible);
    void move_selection(const std::vector<BrowserEntry>& visible, std::int64_t delta);
    ScrollTarget scroll_target(const std::vector<BrowserEntry>& visible) const;

    // Moves the probe requests of the files shown (in display order) to the queue's front.
    void request_probes(const DetailsCache& cache, const std::vector<BrowserEntry>& shown);

    // Row clicks: record per row, then apply after the rows.
    static void entry_clicks(RowClicks& clicks,
                             const BrowserEntry& entry,
                             bool clicked,
                             bool double_clicked);
    std::optional<BrowserAction> apply_clicks(RowClicks clicks, const DetailsCache& cache);

    // Navigation (each starts a listing with the token given): a folder, the history, again.
    void go_to(const std::filesystem::path& folder, std::uint64_t token);
    // False when there is nowhere to go.
    bool back(std::uint64_t token);
    bool forward(std::uint64_t token);
    void refresh(std::uint64_t token);

    // A listing's result; answers whether the probe queue holds work (the prober must run).
    // A result for another token changes nothing.
    bool apply_listing(std::uint64_t token,
                       Result<std::vector<BrowserEntry>, std::string> result,
                       const DetailsCache& cache);
    // Selects a path, adding it to the listing and widening a filter or clearing a search that
    // hides it; answers whether an entry was queued for probing.
    bool reveal(const std::filesystem::path& path);

    BrowserKind kind() const { return kind_; }

    const std::filesystem::path& folder() const { return folder_; }

    const Listing& listing() const { return listing_; }

    std::uint64_t listing_token() const { return listing_token_; }

    const std::vector<std::filesystem::path>& back_history() const { return back_; }

    const std::vector<std::filesystem::path>& forward_history() const { return forward_; }

    const std::shared_ptr<ProbeQueue>& probe_queue() const { return probe_queue_; }

    // What the views and the toolbar change directly.
    std::string path_text;
    std::string search;
    std::optional<std::filesystem::path> selected;
    std::optional<std::filesystem::path> select_after_listing;
    std::optional<std::string> path_problem;
    settings::BrowserPrefs prefs;
    std::uint64_t tiles_per_row = 1;
    std::uint64_t rows_per_page = 1;
    bool katago_only = true;
    FormatFilter format_filter = FormatFilter::AllRecords;
    FormatFilter format_choice = FormatFilter::Sgf;
    bool ascending = true;
    settings::SortKey sort_key = settings::SortKey::Name;
    bool scroll_to_selection = false;
    bool keys_active = false;
    // The pictures of the thumbnail grid, made when the grid is first shown.
    std::shared_ptr<ThumbnailCache> thumbnails;

    // Any change of the filters, search or sort above is seen by visible_entries itself; a
    // change of the listing must call this.
    void invalidate_visible() { listing_changed(); }

private:
    // Drops everything worked out from the listing.
    void listing_changed();

    void load_folder(const std::filesystem::path& folder, std::uint64_t token);

    KindFilter filter() const { return {kind_, katago_only, format_filter}; }

    bool all_files() const {
        return kind_ == BrowserKind::Record && format_filter == FormatFilter::AllFiles;
    }

    struct VisibleInputs {
        std::string search;
        bool katago_only;
        FormatFilter format;
        bool ascending;
        settings::SortKey key;
        bool used_details;
        std::uint64_t details_changes;
        bool operator==(const VisibleInputs&) const = default;
    };

    BrowserKind kind_;
    std::filesystem::path folder_;
    Listing listing_ = Loading{};
    std::shared_ptr<std::vector<BrowserEntry>> visible_;
    std::vector<std::uint32_t> visible_from_;  // the listing index of each visible entry
    std::vector<std::string> lowered_;         // the listing's names in lower case, once
    VisibleInputs visible_inputs_{};
    std::uint64_t visible_version_ = 0;
    std::string type_ahead_;
    double type_ahead_time_ = -std::numeric_limits<double>::infinity();
    std::vector<std::filesystem::path> back_;
    std::vector<std::filesystem::path> forward_;
    std::optional<std::filesystem::path> restore_selection_;
    std::shared_ptr<ProbeQueue> probe_queue_ = std::make_shared<ProbeQueue>();
    std::uint64_t listing_token_ = 0;
};

// The path field's text of a folder.
std::string display_path(const std::filesystem::path& folder);

}  // namespace moriv::app::file_browser
