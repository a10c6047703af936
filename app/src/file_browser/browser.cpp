/*
 * Keeps the state of one file browser: its folder and history, listing, filters, selection and the
 * queue of files whose details are still to be read. Moving to a folder puts the listing in a
 * loading state under a new token, and apply_listing takes in the result if its token is still
 * current. visible_entries then filters and sorts the listing into a shared list that is reused
 * until an input changes. Several members hold indices into the listing, so whatever changes its
 * entries must call listing_changed.
 */
#include "file_browser/browser.h"

#include <algorithm>
#include <cmath>

#include "moriv/base/text.h"

#include "i18n/i18n.h"

namespace moriv::app::file_browser {
namespace {

// Returns a reference into prefs, which must outlive it.
const settings::Sort& sort_of(const settings::BrowserPrefs& prefs, BrowserKind kind) {
    switch (kind) {
        case BrowserKind::Executable:
            return prefs.sorts.executable;
        case BrowserKind::Model:
            return prefs.sorts.model;
        case BrowserKind::Record:
            return prefs.sorts.record;
    }
    return prefs.sorts.record;
}

// Tells whether probe results can alter the list. A search may match on details, and so may five
// of the sort keys; for a plain list by name, size or time the answer is no, and visible_entries
// then ignores changes in the cache.
bool needs_details(const std::vector<std::string>& words, settings::SortKey key) {
    if (!words.empty())
        return true;
    switch (key) {
        case settings::SortKey::Black:
        case settings::SortKey::White:
        case settings::SortKey::Result:
        case settings::SortKey::Date:
        case settings::SortKey::Network:
            return true;
        case settings::SortKey::Name:
        case settings::SortKey::Size:
        case settings::SortKey::Modified:
            return false;
    }
    return false;
}

// Compares whole paths and gives the position in the visible list, which differs from the index in
// the listing.
std::optional<std::size_t> index_of(const std::vector<BrowserEntry>& visible,
                                    const std::optional<std::filesystem::path>& path) {
    if (!path)
        return std::nullopt;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if (visible[i].path == *path)
            return i;
    }
    return std::nullopt;
}

}  // namespace

std::string display_path(const std::filesystem::path& folder) {
    // The path field edits text: bytes that are not UTF-8 show as U+FFFD there.
    return text::sanitize_utf8(folder.string());
}

FileBrowser::FileBrowser(BrowserKind kind,
                         std::filesystem::path folder,
                         std::uint64_t token,
                         const settings::BrowserPrefs& remembered)
    : prefs(remembered), kind_(kind), folder_(std::move(folder)), listing_token_(token) {
    path_text = display_path(folder_);
    // Tested before the clamp, because NaN compares false with both bounds and would pass through
    // it. An infinite size becomes 128 here too, while a finite 500 is clamped to 256.
    if (!std::isfinite(prefs.thumb_size))
        prefs.thumb_size = 128.0F;
    prefs.thumb_size = std::clamp(prefs.thumb_size, 64.0F, 256.0F);
    const settings::Sort& s = sort_of(prefs, kind_);
    ascending = s.ascending;
    sort_key = s.key;
}

VisibleList FileBrowser::visible_entries(const DetailsCache& cache) {
    const std::vector<std::string> words = search_words(search);
    const bool details = needs_details(words, sort_key);
    // Everything the list depends on besides the listing itself. The cache's change count takes
    // part when details matter and is 0 otherwise, so that incoming probe results do not rebuild a
    // list sorted by name.
    VisibleInputs inputs{
        lower_case(search),           katago_only, format_filter, ascending, sort_key, details,
        details ? cache.changes() : 0};
    // A missing list forces a rebuild even with equal inputs; that is how listing_changed makes
    // itself felt.
    if (!visible_ || !(inputs == visible_inputs_)) {
        // While probe results stream in, a list sorted by a player is ordered again every
        // frame: the listing's names are lowered once, the order is worked out on indices, and
        // entries the last list held are moved out of it instead of copied, so that no frame
        // copies two thousand paths.
        auto out = std::make_shared<std::vector<BrowserEntry>>();
        std::vector<std::uint32_t> from;
        if (const auto* listed = std::get_if<Listed>(&listing_)) {
            const std::vector<BrowserEntry>& entries = listed->entries;
            // The sizes differ after listing_changed has emptied the names. It must be called even
            // when a new listing has as many entries as the old one, or the old names would be
            // kept.
            if (lowered_.size() != entries.size()) {
                lowered_.clear();
                lowered_.reserve(entries.size());
                for (const BrowserEntry& e : entries)
                    lowered_.push_back(lower_case(e.name));
            }
            const KindFilter f = filter();
            std::vector<std::uint32_t> kept;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (kind_matches(f, entries[i]) && matches_search(words, entries[i], &cache))
                    kept.push_back(static_cast<std::uint32_t>(i));
            }
            from = sort_order(entries, lowered_, std::move(kept), sort_key, ascending, &cache);
            // Where each listed entry stands in the last list, when nobody else holds it.
            std::vector<std::int64_t> old_place;
            if (visible_ && visible_.use_count() == 1) {
                // Maps a listing index to its place in the last list, with -1 for entries it did
                // not show. If that list held entries 4, 0 and 2, then old_place[4] is 0,
                // old_place[0] is 1 and old_place[2] is 2.
                old_place.assign(entries.size(), -1);
                for (std::size_t p = 0; p < visible_from_.size(); ++p)
                    old_place[visible_from_[p]] = static_cast<std::int64_t>(p);
            }
            out->reserve(from.size());
            for (std::uint32_t i : from) {
                // Moving is allowed because the use count of 1 showed that no caller still holds
                // the last list. The listing's own entries are copied, never moved, as later
                // rebuilds read them again.
                if (!old_place.empty() && old_place[i] >= 0)
                    out->push_back(std::move((*visible_)[static_cast<std::size_t>(old_place[i])]));
                else
                    out->push_back(entries[i]);
            }
        }
        // The old list may hold moved-out entries by now, so it is replaced before anything reads
        // it, together with the indices that describe the new one.
        visible_ = std::move(out);
        visible_from_ = std::move(from);
        visible_inputs_ = std::move(inputs);
        ++visible_version_;
    }
    // Drops a selection that the filter or search has hidden. While a folder is loading the list
    // is empty, so the test is skipped then and a selection set by reveal survives.
    if (std::holds_alternative<Listed>(listing_) && selected && !index_of(*visible_, selected))
        selected.reset();
    return visible_;
}

// Must follow every change to the entries: the indices in visible_from_ and the lowered names
// would otherwise describe entries that have moved or gone.
void FileBrowser::listing_changed() {
    visible_.reset();
    visible_from_.clear();
    lowered_.clear();
}

// A path means the selection can be confirmed. A text means it cannot: empty when no file of the
// listing is selected, otherwise the reason to show.
std::variant<std::filesystem::path, std::string> FileBrowser::selection_status(
    const DetailsCache& cache) const {
    const auto* listed = std::get_if<Listed>(&listing_);
    if (listed == nullptr || !selected)
        return std::string();
    auto it = std::find_if(listed->entries.begin(), listed->entries.end(),
                           [&](const BrowserEntry& e) { return e.path == *selected; });
    if (it == listed->entries.end() || it->is_folder)
        return std::string();
    // A model must have been probed and found to be one before it can be chosen. The other kinds
    // are accepted without waiting for details.
    if (kind_ == BrowserKind::Model) {
        const Details* d = cache.get(*it);
        if (d == nullptr)
            return i18n::tr("files-browser-reading");
        if (!std::holds_alternative<ModelDetails>(*d))
            return i18n::tr("files-browser-not-a-model");
    }
    return *selected;
}

std::string_view FileBrowser::confirm_label() const {
    return kind_ == BrowserKind::Record ? "files-browser-open" : "files-browser-choose";
}

// A folder is entered without being selected. A file is selected first, because selection_status
// judges the current selection; if it cannot be confirmed yet, it stays selected and no action
// results.
std::optional<BrowserAction> FileBrowser::activate(const BrowserEntry& entry,
                                                   const DetailsCache& cache) {
    if (entry.is_folder)
        return action::Navigate{entry.path};
    selected = entry.path;
    auto status = selection_status(cache);
    if (const auto* path = std::get_if<std::filesystem::path>(&status))
        return action::Confirm{*path};
    return std::nullopt;
}

void FileBrowser::type_to_select(const std::vector<BrowserEntry>& visible,
                                 std::string_view text,
                                 double now) {
    // The pause is measured from the last input, not the first. "k" at 10.0 and "a" at 10.6 look
    // for "ka"; another "a" at 11.8 starts afresh with "a".
    if (now - type_ahead_time_ > 1.0)
        type_ahead_.clear();
    type_ahead_time_ = now;
    type_ahead_ += lower_case(text);
    // The first match in visible order wins. Without one the selection stays, and the typed prefix
    // is kept for the next letter.
    for (const BrowserEntry& e : visible) {
        if (lower_case(e.name).starts_with(type_ahead_)) {
            selected = e.path;
            scroll_to_selection = true;
            return;
        }
    }
}

void FileBrowser::select_first(const std::vector<BrowserEntry>& visible) {
    if (visible.empty())
        return;
    selected = visible.front().path;
    scroll_to_selection = true;
}

void FileBrowser::select_last(const std::vector<BrowserEntry>& visible) {
    if (visible.empty())
        return;
    selected = visible.back().path;
    scroll_to_selection = true;
}

// Stops at the ends instead of wrapping. With 10 entries and the selection at 7, a step of 5
// exceeds the 2 that remain and lands on 9, and a step of -20 lands on 0.
void FileBrowser::move_selection(const std::vector<BrowserEntry>& visible, std::int64_t delta) {
    if (visible.empty())
        return;
    const auto n = static_cast<std::int64_t>(visible.size());
    std::int64_t target = 0;
    if (auto i = index_of(visible, selected)) {
        const auto at = static_cast<std::int64_t>(*i);
        // Clamp without overflowing on huge steps.
        if (delta > 0)
            target = delta > n - 1 - at ? n - 1 : at + delta;
        else
            target = delta < -at ? 0 : at + delta;
    } else {
        // With no visible selection, a step down starts at the first entry and any other at the
        // last.
        target = delta > 0 ? 0 : n - 1;
    }
    selected = visible[static_cast<std::size_t>(target)].path;
    scroll_to_selection = true;
}

// Separates having nothing to scroll to from a selection that is not in the list. The request flag
// is left as it is.
ScrollTarget FileBrowser::scroll_target(const std::vector<BrowserEntry>& visible) const {
    if (!scroll_to_selection)
        return NoScroll{};
    if (auto i = index_of(visible, selected))
        return *i;
    return NotShown{};
}

void FileBrowser::request_probes(const DetailsCache& cache,
                                 const std::vector<BrowserEntry>& shown) {
    std::vector<std::filesystem::path> wanted;
    for (const BrowserEntry& e : shown) {
        // Folders and files whose details are already cached need no probe.
        if (!e.is_folder && cache.get(e) == nullptr)
            wanted.push_back(e.path);
    }
    if (!wanted.empty())
        probe_queue_->move_to_front(wanted);
}

void FileBrowser::entry_clicks(RowClicks& clicks,
                               const BrowserEntry& entry,
                               bool clicked,
                               bool double_clicked) {
    if (clicked)
        clicks.clicked = entry.path;
    if (double_clicked)
        clicks.activated = entry;
}

// The click is applied before the activation, so a double click that yields no action still leaves
// the entry selected.
std::optional<BrowserAction> FileBrowser::apply_clicks(RowClicks clicks,
                                                       const DetailsCache& cache) {
    if (clicks.clicked)
        selected = std::move(clicks.clicked);
    if (clicks.activated)
        return activate(*clicks.activated, cache);
    return std::nullopt;
}

void FileBrowser::load_folder(const std::filesystem::path& folder, std::uint64_t token) {
    // A file waiting to be selected is kept if it lies directly in the new folder: /a/b.sgf
    // survives loading /a but not loading /c.
    if (select_after_listing && select_after_listing->parent_path() != folder)
        select_after_listing.reset();
    restore_selection_.reset();
    path_text = display_path(folder);
    folder_ = folder;
    listing_ = Loading{};
    selected.reset();
    path_problem.reset();
    // From here on, a result still under way for the former folder carries an old token and is
    // turned away by apply_listing.
    listing_token_ = token;
    probe_queue_->clear();
    listing_changed();
}

void FileBrowser::go_to(const std::filesystem::path& folder, std::uint64_t token) {
    // Loading the same folder again adds no history. A different one drops the forward entries, as
    // they led on from the place just left.
    if (folder != folder_) {
        back_.push_back(folder_);
        forward_.clear();
    }
    load_folder(folder, token);
}

// With A and B behind and C open, this opens B, leaves A behind and puts C ahead. The current
// folder is stored before load_folder overwrites it. Returns false, changing nothing, when there
// is no history.
bool FileBrowser::back(std::uint64_t token) {
    if (back_.empty())
        return false;
    std::filesystem::path to = std::move(back_.back());
    back_.pop_back();
    forward_.push_back(folder_);
    load_folder(to, token);
    return true;
}

// The mirror of back: the current folder goes onto the back list instead.
bool FileBrowser::forward(std::uint64_t token) {
    if (forward_.empty())
        return false;
    std::filesystem::path to = std::move(forward_.back());
    forward_.pop_back();
    back_.push_back(folder_);
    load_folder(to, token);
    return true;
}

void FileBrowser::refresh(std::uint64_t token) {
    // Copied first because load_folder clears the selection, and stored afterwards because it
    // clears restore_selection_ too.
    std::optional<std::filesystem::path> keep = selected;
    load_folder(folder_, token);
    restore_selection_ = std::move(keep);
}

// Returns whether files are waiting to be probed. A stale token changes nothing. On failure a file
// waiting to be selected stays pending, so a refresh of the same folder can still select it.
bool FileBrowser::apply_listing(std::uint64_t token,
                                Result<std::vector<BrowserEntry>, std::string> result,
                                const DetailsCache& cache) {
    if (token != listing_token_)
        return false;
    listing_changed();
    if (!result) {
        listing_ = Failed{result.error()};
        return false;
    }
    selected.reset();
    listing_ = Listed{std::move(*result)};
    auto to_select = std::move(select_after_listing);
    auto to_keep = std::move(restore_selection_);
    select_after_listing.reset();
    restore_selection_.reset();
    const auto& entries = std::get<Listed>(listing_).entries;
    // A file asked for by name goes before the selection kept by a refresh, and reveal may loosen
    // the filters for it. The kept one is restored if it still exists and passes the filters as
    // they are.
    if (to_select) {
        reveal(*to_select);
    } else if (to_keep) {
        const std::vector<std::string> words = search_words(search);
        for (const BrowserEntry& e : entries) {
            if (e.path == *to_keep && kind_matches(filter(), e) &&
                matches_search(words, e, &cache)) {
                selected = e.path;
                break;
            }
        }
    }
    // Runs after reveal, which may have added an entry to the listing, so that the queue covers it
    // as well.
    if (kind_ != BrowserKind::Executable)
        probe_queue_->reset(std::get<Listed>(listing_).entries, cache);
    return probe_queue_->size() > 0;
}

// Selects a path and clears what would hide it: the kind filter for executables and records, and
// the search. Returns whether a probe was queued, so false does not mean that the path was not
// selected.
bool FileBrowser::reveal(const std::filesystem::path& path) {
    auto* listed = std::get_if<Listed>(&listing_);
    std::optional<BrowserEntry> entry;
    bool in_listing = false;
    if (listed != nullptr) {
        auto it = std::find_if(listed->entries.begin(), listed->entries.end(),
                               [&](const BrowserEntry& e) { return e.path == path; });
        if (it != listed->entries.end()) {
            entry = *it;
            in_listing = true;
        }
    }
    // Not in the listing, so the entry is built from the path itself. If that yields nothing, the
    // method leaves before any filter or selection has changed.
    if (!entry)
        entry = entry_info(path, kind_, all_files());
    if (!entry)
        return false;
    if (!kind_matches(filter(), *entry)) {
        if (kind_ == BrowserKind::Executable)
            katago_only = false;
        else if (kind_ == BrowserKind::Record)
            format_filter = FormatFilter::AllRecords;
    }
    if (!matches_search(search_words(search), *entry, nullptr))
        search.clear();
    bool queued = false;
    // The entry is added to the listing, since visible_entries would otherwise drop the selection
    // as not shown.
    if (listed != nullptr && !in_listing) {
        listed->entries.push_back(*entry);
        listing_changed();
        if (kind_ != BrowserKind::Executable && !entry->is_folder) {
            probe_queue_->push(*entry);
            queued = true;
        }
    }
    selected = path;
    scroll_to_selection = true;
    // The next letter typed starts a new prefix instead of extending one from before the jump.
    type_ahead_.clear();
    return queued;
}

}  // namespace moriv::app::file_browser
