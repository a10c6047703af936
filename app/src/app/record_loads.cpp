/*
 * Reads each requested record on a detached thread and hands the result back to the UI thread as
 * an event. `start` gives the load a ticket and notes it in `pending`; when the event arrives,
 * `is_latest` compares its ticket with that note and `finish` clears it. The thread shares just
 * the mailbox with the App, so it can outlive the App and then finds no sender.
 */
#include "app/record_loads.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "app/background.h"
#include "app/files.h"
#include "env_delay.h"
#include "events/app_event.h"

namespace moriv::app::record_loads {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::files";

std::atomic<std::size_t> g_running{0};

}  // namespace

struct Mailbox {
    std::mutex mutex;
    std::optional<runtime::EventSender> events;  // none once the App is gone
};

RecordLoads::RecordLoads() : mailbox(std::make_shared<Mailbox>()) {}

// Taking the lock waits out a send already in progress; a load that finishes later finds no sender
// and drops its result.
RecordLoads::~RecordLoads() {
    std::lock_guard lock(mailbox->mutex);
    mailbox->events.reset();
}

void start(App& app, const OpenRequest& request) {
    RecordLoads& loads = app.loads;
    const std::uint64_t ticket = loads.next_ticket++;
    if (!app.work) {
        files::open_at_startup(app, request.path);
        return;
    }
    {
        std::lock_guard lock(loads.mailbox->mutex);
        if (!loads.mailbox->events)
            loads.mailbox->events = app.work->events;
    }
    loads.pending = Pending{request.path, ticket, std::chrono::steady_clock::now()};
    // Counted before the thread exists, so `running` cannot miss one that is just starting.
    g_running.fetch_add(1);
    // Tests make a load last: MORIV_LOAD_DELAY_MS is waited before the record is read.
    const std::chrono::milliseconds delay = milliseconds_from_environment(
        "MORIV_LOAD_DELAY_MS", std::chrono::milliseconds(0), std::chrono::hours(1));
    std::thread([mailbox = loads.mailbox, request, ticket, delay]() {
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);
        auto result = files::load_job(request.path);
        {
            std::lock_guard lock(mailbox->mutex);
            if (mailbox->events) {
                runtime::send_event(*mailbox->events,
                                    event::RecordLoaded{request, std::move(result), ticket});
            } else {
                moriv::log::info(LOG_TARGET, "abandoned the load of " +
                                                 moriv::text::path_to_utf8(request.path) +
                                                 ": the window closed first");
            }
        }
        // The last thing this thread does: after it, nothing here touches the process.
        g_running.fetch_sub(1);
    }).detach();
}

bool is_latest(const App& app, std::uint64_t ticket) {
    if (ticket == 0)
        return true;
    return app.loads.pending && app.loads.pending->ticket == ticket;
}

void finish(App& app, std::uint64_t ticket) {
    // With loads 1 and 2 started, `pending` holds 2: finishing 1 changes nothing, and the window
    // still shows 2 as loading.
    if (app.loads.pending && app.loads.pending->ticket == ticket)
        app.loads.pending.reset();
}

std::size_t running() {
    return g_running.load();
}

}  // namespace moriv::app::record_loads
