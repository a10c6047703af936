/*
 * Runs the open file browser: lists its folder on the background runtime, then reads the listed
 * files one after another for their details. Every listing carries a number from a shared counter,
 * which comes back in its events and tells current results from stale ones. open and carry_out
 * start a listing, on_listing applies it and starts the prober, and on_preview stores each file's
 * details in the session's cache. The tasks work on copies and shared handles, never on the
 * Session, which may be replaced or destroyed while they run.
 */
#include "app/file_browser.h"

#include <cstdlib>
#include <exception>
#include <system_error>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/engine/model_info.h"
#include "moriv/game/final_position.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine_pickers.h"
#include "app/files.h"
#include "describe.h"
#include "events/app_event.h"
#include "i18n/i18n.h"
#include "runtime.h"
#include "ui/frame_stats.h"

namespace moriv::app::browser_session {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::file_browser";

using file_browser::BrowserKind;

// Selects which recent-folder list a confirmed choice is added to. The return after the switch
// covers a value outside the enumerators.
settings::BrowserRole role_of(BrowserKind kind) {
    switch (kind) {
        case BrowserKind::Executable:
            return settings::BrowserRole::Executable;
        case BrowserKind::Model:
            return settings::BrowserRole::Model;
        case BrowserKind::Record:
            return settings::BrowserRole::Record;
    }
    return settings::BrowserRole::Record;
}

// fetch_add answers the value before the addition, so one is added to match what the counter now
// holds: at 4 it becomes 5 and 5 is returned. The prober compares its token with the counter for
// equality, so the two must agree.
std::uint64_t next_token(App& app) {
    return app.listing_counter->fetch_add(1) + 1;
}

// The format filter counts for records only; for executables and models this is false whatever the
// filter says.
bool all_files(const file_browser::FileBrowser& b) {
    return b.kind() == BrowserKind::Record &&
           b.format_filter == file_browser::FormatFilter::AllFiles;
}

void start_listing(App& app, Session& s) {
    if (!app.work || !app.work->runtime)
        return;
    // Everything the task needs is read from the session here, on the UI thread, because the
    // browser may move to another folder or close before the task runs.
    const std::filesystem::path folder = s.browser.folder();
    const BrowserKind kind = s.browser.kind();
    const bool hidden = s.browser.prefs.show_hidden;
    const bool every = all_files(s.browser);
    const std::uint64_t token = s.browser.listing_token();
    using Listed = Result<std::vector<file_browser::BrowserEntry>, std::string>;
    runtime::spawn_named<Listed>(
        app.work->runtime->handle(), "listing", std::nullopt, app.work->events,
        [folder, kind, hidden, every]() {
            return file_browser::list_directory(folder, kind, hidden, every);
        },
        [token](Listed r) -> AppEvent {
            return event::ListingDone{token, std::move(r)};
        },
        [token](TaskFailure f) -> AppEvent {
            // A task that failed to run gives the same event as a folder that could not be read,
            // so on_listing has one path for both.
            return event::ListingDone{token, fail(i18n::describe::task_failed(f))};
        });
}

// The prober: takes files off the queue until it is empty or the browser moved on, and posts
// what it read of each. One runs at a time per browser.
void start_prober(App& app, Session& s) {
    // The test and the increment below are separate steps, which is enough because only the UI
    // thread starts probers; the prober's own thread only lowers the count.
    if (!app.work || !app.work->runtime || s.provers->load() > 0)
        return;
    if (s.browser.probe_queue()->size() == 0)
        return;
    // Raised before the task is spawned, so that a second call made before the task gets a thread
    // already sees a prober and returns.
    s.provers->fetch_add(1);
    auto queue = s.browser.probe_queue();
    auto provers = s.provers;
    auto counter = app.listing_counter;
    const std::uint64_t token = s.browser.listing_token();
    const BrowserKind kind = s.browser.kind();
    auto tx = app.work->events;
    moriv::runtime::spawn_blocking(
        app.work->runtime->handle(), "preview", [queue, provers, counter, token, kind, tx]() {
            preview_worker(
                *queue, *counter, token,
                [kind](const file_browser::BrowserEntry& e) { return load_preview(e, kind); },
                [&tx](event::PreviewDone done) { runtime::send_event(tx, std::move(done)); });
            // Lowered before the closing event is posted: on_preview answers that event by calling
            // start_prober, which would refuse to start while the count was still above zero.
            provers->fetch_sub(1);
            // A request queued while this prober was finishing is picked up by the next
            // listing or the next probe action.
            runtime::send_event(tx, event::PreviewDone{token, {}, std::nullopt});
        });
}

}  // namespace

void preview_worker(
    file_browser::ProbeQueue& queue,
    const std::atomic<std::uint64_t>& counter,
    std::uint64_t token,
    const std::function<file_browser::Probed(const file_browser::BrowserEntry&)>& load,
    const std::function<void(event::PreviewDone)>& post) {
    // Checked before each take, so a file is not removed from the queue for a listing that is
    // over. With token 7, a counter moved to 8 during a read lets that read be posted under 7,
    // then ends the loop.
    while (counter.load() == token) {
        auto entry = queue.take();
        if (!entry)
            break;
        file_browser::Probed probed;
        try {
            probed = load(*entry);
        } catch (const std::exception&) {
            // Carries the entry's size and time as load_preview's results do, so a failed read is
            // stored in the cache like any other.
            probed = {entry->size, entry->modified,
                      file_browser::Unreadable{i18n::tr("files-preview-unreadable")}};
        }
        post(event::PreviewDone{token, entry->path, std::move(probed)});
    }
}

// Size and time are those the listing saw, not read again here. Every failure is returned as
// details to show in the file's row. Any kind other than Model is read as a game record.
file_browser::FilePreview load_preview(const file_browser::BrowserEntry& entry, BrowserKind kind) {
    file_browser::Probed out;
    out.size = entry.size;
    out.modified = entry.modified;
    if (kind == BrowserKind::Model) {
        auto info = moriv::engine::model_info::read_model_file(entry.path);
        if (!info) {
            out.details = file_browser::Unreadable{i18n::describe::preview_error(info.error())};
            return out;
        }
        out.details =
            file_browser::ModelDetails{info->blocks, info->channels, info->name, info->version};
        return out;
    }
    auto preview = game::final_position::of_file(entry.path);
    if (!preview) {
        // Null when the error is of another alternative, such as TooLarge, hence the null test
        // before it is dereferenced below.
        const auto* refused = std::get_if<game::PreviewError>(&preview.error());
        if (std::holds_alternative<game::TooLarge>(preview.error())) {
            out.details = file_browser::TooLarge{};
        } else if (refused != nullptr &&
                   std::holds_alternative<game::preview_error::NotText>(*refused)) {
            out.details = file_browser::Unreadable{i18n::tr("files-browser-cell-not-a-record")};
        } else {
            // The only refusal that is logged: the text shown is the same for every remaining
            // cause, so the log keeps the actual one.
            out.details = file_browser::Unreadable{i18n::tr("files-browser-cell-unreadable")};
            moriv::log::debug(LOG_TARGET,
                              "preview of " + entry.name + ": " + game::display(preview.error()));
        }
        return out;
    }
    out.details =
        file_browser::RecordDetails{std::move(preview->summary), std::move(preview->position)};
    return out;
}

// Taking the token first makes work for a browser already open stale before that browser is
// replaced. Its prober stops at its next check of the counter, and its late events no longer
// match.
void open(App& app, BrowserKind kind, const std::filesystem::path& folder) {
    const std::uint64_t token = next_token(app);
    const settings::UiSection& ui = app.shell.settings.ui;
    const settings::RecentFolders& recent = ui.recent_folders;
    std::vector<std::filesystem::path> list = kind == BrowserKind::Executable ? recent.executable
                                              : kind == BrowserKind::Model    ? recent.model
                                                                              : recent.record;
    // Before any record folder is kept, the folder the last save dialog chose stands in.
    if (kind == BrowserKind::Record && list.empty() && ui.last_directory)
        list.push_back(*ui.last_directory);
    // The session must be in place before start_listing, which reads the folder, kind and token
    // from it.
    app.browser = std::make_unique<Session>(
        Session{file_browser::FileBrowser(kind, folder, token, ui.file_browser),
                file_browser::DetailsCache{}, file_browser::build_places(list)});
    frame_stats::browser_opened();
    start_listing(app, *app.browser);
}

void close(App& app) {
    if (!app.browser)
        return;
    // The number itself is not needed; moving the counter on is what stops a running prober, which
    // cannot see that the session is gone.
    next_token(app);
    app.browser.reset();
}

void carry_out(App& app, const file_browser::BrowserAction& action) {
    if (!app.browser)
        return;
    Session& s = *app.browser;
    std::visit(moriv::overloaded{
                   [&](const file_browser::action::Navigate& a) {
                       s.browser.go_to(a.path, next_token(app));
                       start_listing(app, s);
                   },
                   [&](const file_browser::action::Confirm& a) {
                       // The kind, the path and put_in_force are copied out because close destroys
                       // the session that s refers to; nothing after that call may use s.
                       const BrowserKind kind = s.browser.kind();
                       const std::filesystem::path path = a.path;
                       // Over unsaved edits the loaded record waits behind "Replace this
                       // game?".
                       const bool put_in_force = s.put_in_force;
                       settings::push_recent_folder(app.shell.settings.ui.recent_folders,
                                                    role_of(kind), path.parent_path());
                       close(app);
                       if (kind == BrowserKind::Record)
                           files::spawn_record_load(app, OpenRequest{path, 0});
                       else
                           engine_pickers::choose(app, kind, path, put_in_force);
                   },
                   [&](const file_browser::action::Cancel&) { close(app); },
                   [&](const file_browser::action::Back&) {
                       // A listing starts only when the browser answers that it went to another
                       // folder; the same holds for Forward.
                       if (s.browser.back(next_token(app)))
                           start_listing(app, s);
                   },
                   [&](const file_browser::action::Forward&) {
                       if (s.browser.forward(next_token(app)))
                           start_listing(app, s);
                   },
                   [&](const file_browser::action::Relist&) {
                       s.browser.refresh(next_token(app));
                       start_listing(app, s);
                   },
                   [&](const file_browser::action::Probe&) { start_prober(app, s); },
               },
               action);
}

void on_listing(App& app, event::ListingDone&& ev) {
    if (!app.browser)
        return;
    Session& s = *app.browser;
    // Compared before the result is handed over, and kept apart from apply_listing's answer: that
    // answer decides whether probing starts, while the arrival of the current listing is counted
    // either way.
    const bool current = ev.token == s.browser.listing_token();
    if (s.browser.apply_listing(ev.token, std::move(ev.result), s.cache))
        start_prober(app, s);
    if (current)
        frame_stats::listing_arrived();
}

void on_preview(App& app, event::PreviewDone&& ev) {
    // Drops results of an earlier folder or a closed browser, so they do not enter the cache of
    // the one now open.
    if (!app.browser || ev.token != app.browser->browser.listing_token())
        return;
    Session& s = *app.browser;
    // An event with details is one file read; one without them is the prober's closing event.
    if (ev.probed)
        s.cache.put(ev.path, std::move(*ev.probed));
    else
        start_prober(app, s);  // a prober ended: start again if work is left
    // Both tests are needed. If a prober ends with 3 files still queued, start_prober above has
    // already raised the count to 1, so probing is not reported as done; with an empty queue it
    // starts nothing, and both counts are 0.
    if (s.provers->load() == 0 && s.browser.probe_queue()->size() == 0)
        frame_stats::probes_done();
}

}  // namespace moriv::app::browser_session
