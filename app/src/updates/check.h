#pragma once
// The update check: one thread for the whole run that waits a day (the first wait counted
// from the last check) or until Help › Check for Updates… wakes it, then fetches the signed
// engine and model catalogues (only when an engine is installed) side by side, and the signed
// release document of the channel, and posts everything as one UpdateCheckDone.
//
// Example: with checking on and the last check 3 hours ago the first check comes 21 hours
// after start; three presses of Check for Updates… during a check give exactly one more.
//
// Thread contract: CheckControl's members may be called from any thread (the UI thread
// writes the channel and the checking flag and wakes; the check thread waits). check_once
// blocks on the network; it runs on the check thread. A Checker is owned by the UI thread;
// dropping it stops and joins its thread (a check under way ends first).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "moriv/engine/catalog.h"

#include "events/app_event.h"
#include "runtime.h"

namespace moriv::app::updates {

// The clock the check waits on; tests give one that moves only when told.
class CheckClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~CheckClock() = default;
    virtual TimePoint now() const = 0;
    // Waits on `cv` (with `lock` held) until `deadline` by this clock or a notification;
    // may return early (the caller looks again).
    virtual void wait_until(std::condition_variable& cv,
                            std::unique_lock<std::mutex>& lock,
                            TimePoint deadline) = 0;
};

// The steady clock of the system.
std::shared_ptr<CheckClock> steady_check_clock();

// What the UI thread and the check thread share: the channel, the checking flag and the
// wake-up with its one permit.
class CheckControl {
public:
    enum class Woke : std::uint8_t { Timer, Wake, Stop };

    CheckControl(std::shared_ptr<CheckClock> clock, bool beta, bool auto_check);

    // Ends the next wait at once, or the one under way; several before that wait still count
    // once.
    void wake();
    void set_beta(bool beta);
    bool beta() const;
    void set_auto_check(bool on);
    bool auto_check() const;
    // Ends every wait with Stop, now and from now on; true when a check was under way then
    // (its thread is not waiting and may be blocked on the network).
    bool stop();
    // Makes the waiter look at the clock again (a test clock moved on).
    void nudge();

    // Waits `delay` from now on the clock, or until a permit or stop.
    Woke wait(std::chrono::seconds delay);
    // How many waits have begun (tests wait for this to know the loop sleeps).
    std::uint64_t waits_begun() const;
    // Blocks until at least `n` waits have begun or the control stops.
    void await_waits(std::uint64_t n) const;

private:
    std::shared_ptr<CheckClock> clock_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    bool beta_ = false;
    bool permit_ = false;
    bool stopped_ = false;
    bool busy_ = false;  // between a wait that woke for a check and the next wait
    std::uint64_t waits_ = 0;
    std::atomic<bool> auto_check_{true};
};

inline constexpr std::chrono::seconds DAY{86400};

// The first wait: a day without KataGo; else none when there was no check, the clock went
// back or more than a day passed; else the rest of the day since the last check.
std::chrono::seconds first_delay(bool katago_found,
                                 std::optional<std::uint64_t> last_check,
                                 std::uint64_t now_seconds);

// The loop: waits, then runs `pass` with the channel read once (true for beta); a timer that
// ends while checking is off does nothing. Every wait after the first is a day. Returns when
// stopped.
void check_loop(CheckControl& control,
                std::chrono::seconds first,
                const std::function<void(bool beta)>& pass);

// "<server>/moriv/stable.json" or ".../beta.json".
std::string release_url(std::string_view server, bool beta);

// Where the check looks.
struct CheckSources {
    // The catalogues' source (data folder, client, release keys, model address); its engine
    // address is set per pass from the channel or the override.
    moriv::engine::install::CatalogSource catalogs;
    std::string server;
    std::optional<std::string> engine_catalog_override;
};

// One pass: the catalogues when an engine is installed, then the release document
// (fetched, its ".sig" fetched, verified, read); each failure's text in its field.
event::UpdateCheckDone check_once(const CheckSources& sources, bool beta);

// The check thread with its control.
class Checker {
public:
    Checker(CheckSources sources,
            std::chrono::seconds first,
            runtime::EventSender events,
            std::shared_ptr<CheckClock> clock,
            bool beta,
            bool auto_check);
    // Stops the thread: joined when it waits, left to end on its own when a check is under
    // way (the program does not wait at exit for a slow server).
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    CheckControl& control() { return *control_; }

private:
    std::shared_ptr<CheckControl> control_;
    std::thread thread_;
};

}  // namespace moriv::app::updates
