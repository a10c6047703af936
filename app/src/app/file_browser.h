#pragma once
// The open file browser's session (its state, the probe results and the places), and the
// background work behind it: the "listing" task that reads a folder and the prober that reads
// each listed file's details, both on the blocking pool, posting their results as events.
//
// Thread contract: UI thread only, except `load_preview` and `preview_worker`, which block and
// run on the blocking pool. The listing counter is shared with the prober (atomic).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "file_browser/places.h"

namespace moriv::app {
struct App;

namespace event {
struct ListingDone;
struct PreviewDone;
}  // namespace event
}  // namespace moriv::app

namespace moriv::app::browser_session {

struct Session {
    file_browser::FileBrowser browser;
    file_browser::DetailsCache cache;
    file_browser::Places places;
    // Provers running for this browser (at most one is started at a time).
    std::shared_ptr<std::atomic<int>> provers = std::make_shared<std::atomic<int>>(0);
    // Opened by an engine picker: the executable or model chosen is put in force at once.
    bool put_in_force = false;
};

// The App's generation counter of listings: every listing takes the next number; closing the
// browser moves it on, so results still on their way are recognised as stale.
using ListingCounter = std::shared_ptr<std::atomic<std::uint64_t>>;

// Opens the browser of the kind at the folder (replacing one already open) and starts its
// listing (`input::open_file` chooses the folder).
void open(App& app, file_browser::BrowserKind kind, const std::filesystem::path& folder);
void close(App& app);

// Carries out what the browser window answered this frame.
void carry_out(App& app, const file_browser::BrowserAction& action);

// Event handling.
void on_listing(App& app, event::ListingDone&& ev);
void on_preview(App& app, event::PreviewDone&& ev);

// The prober's loop, on a blocking-pool thread: while the listing counter still reads
// `token`, takes the next file off the queue, reads it with `load` and posts what it found.
// A read that fails unexpectedly (throws) gives that file the "files-preview-unreadable" text
// and the loop goes on. Ends when the queue is empty, or once the counter has moved on (after
// posting the file in hand; the files still queued stay there).
void preview_worker(
    file_browser::ProbeQueue& queue,
    const std::atomic<std::uint64_t>& counter,
    std::uint64_t token,
    const std::function<file_browser::Probed(const file_browser::BrowserEntry&)>& load,
    const std::function<void(event::PreviewDone)>& post);

// What the prober finds out about one entry (blocking).
file_browser::FilePreview load_preview(const file_browser::BrowserEntry& entry,
                                       file_browser::BrowserKind kind);

}  // namespace moriv::app::browser_session
