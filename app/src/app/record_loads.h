#pragma once
// Records are read on threads of their own rather than on the runtime's blocking pool. A
// record of tens of megabytes takes seconds to read, build and restore, none of which can be
// interrupted; a pool worker doing it would hold up the runtime's shutdown, and so the quit,
// for as long. A load thread holds nothing of the App: when the App goes first, the load is
// abandoned, its result dropped, and it writes nothing.
//
// Only the latest load counts: a record asked for while another is still being read replaces
// it, and the earlier result is dropped when it arrives.
//
// Thread contract: `RecordLoads` and `start`, `is_latest`, `finish` are UI-thread only. A load
// thread touches only its own copies and the mailbox, whose lock orders its last send against
// the App's closing it. `running` may be called from any thread.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace moriv::app {
struct App;
struct OpenRequest;
}  // namespace moriv::app

namespace moriv::app::record_loads {

struct Mailbox;

// The load the window shows as in progress.
struct Pending {
    std::filesystem::path path;
    std::uint64_t ticket = 0;
    std::chrono::steady_clock::time_point started;
};

struct RecordLoads {
    std::optional<Pending> pending;
    std::uint64_t next_ticket = 1;
    std::shared_ptr<Mailbox> mailbox;

    RecordLoads();
    RecordLoads(const RecordLoads&) = delete;
    RecordLoads& operator=(const RecordLoads&) = delete;
    // Closes the mailbox: a load still running sends nothing from now on.
    ~RecordLoads();
};

// Starts reading the record on a thread of its own; its result comes back as a RecordLoaded
// event carrying the load's ticket. Without background work (headless set-ups), reads it at
// once on this thread and opens it.
void start(App& app, const OpenRequest& request);

// Whether a RecordLoaded event with this ticket is the latest load's. Ticket 0 (a result
// from elsewhere) always is.
bool is_latest(const App& app, std::uint64_t ticket);

// The latest load's result arrived: nothing is shown as loading any more.
void finish(App& app, std::uint64_t ticket);

// Load threads of this process still running, abandoned ones included. The program's exit
// skips the static destructors while one runs, as the thread may still use them.
std::size_t running();

}  // namespace moriv::app::record_loads
