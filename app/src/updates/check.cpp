/*
 * Runs the update check on a thread of its own: check_loop sleeps in CheckControl::wait, and a
 * wake-up or an elapsed timer leads to one check_once pass, whose result is posted as an event.
 * Other threads steer the loop only through CheckControl, where one mutex guards the channel, the
 * permit, the stop mark and the busy mark, and one condition variable carries the notifications. A
 * failed fetch does not end a pass; its text travels in the result beside whatever succeeded.
 * Checker ties the thread's lifetime to its own without waiting for a check under way.
 */
#include "updates/check.h"

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/signature.h"
#include "moriv/engine/resolve.h"

#include "updates/offers.h"

namespace moriv::app::updates {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::updates";

namespace install = moriv::engine::install;
namespace manifest = moriv::engine::manifest;

class SteadyClock final : public CheckClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void wait_until(std::condition_variable& cv,
                    std::unique_lock<std::mutex>& lock,
                    TimePoint deadline) override {
        // The result is dropped because CheckControl::wait looks at its flags and the clock again
        // after every return, so a spurious wake-up does no harm.
        cv.wait_until(lock, deadline);
    }
};

// Keeps each catalogue's outcome as its text.
class Keep final : public install::CatalogSink {
public:
    void engines(Result<manifest::EngineManifest, moriv::engine::InstallError> r) override {
        if (r) {
            engines_.emplace(std::move(*r));
        } else {
            const std::string text = install::fmt_install_error(r.error());
            moriv::log::debug(LOG_TARGET, "update check: engines: " + text);
            engines_.emplace(fail(text));
        }
    }

    void models(Result<manifest::ModelManifest, moriv::engine::InstallError> r) override {
        if (r) {
            models_.emplace(std::move(*r));
        } else {
            const std::string text = install::fmt_install_error(r.error());
            moriv::log::debug(LOG_TARGET, "update check: models: " + text);
            models_.emplace(fail(text));
        }
    }

    // Empty until the matching callback has run, which tells "not reported" from a reported
    // failure.
    std::optional<Result<manifest::EngineManifest, std::string>> engines_;
    std::optional<Result<manifest::ModelManifest, std::string>> models_;
};

// Fetches the document, then its signature at the same address with ".sig" appended, and stops at
// the first step that fails. The signature is checked over the bytes exactly as received, and
// parsing comes last, so parse_release sees only a document that one of the source's keys vouches
// for.
Result<manifest::LatestRelease, std::string> fetch_release(const install::CatalogSource& source,
                                                           const std::string& address) {
    auto body = install::fetch_bytes(source, address);
    if (!body)
        return fail(install::fmt_install_error(body.error()));
    auto signature = install::fetch_bytes(source, address + ".sig");
    if (!signature)
        return fail(install::fmt_install_error(signature.error()));
    const std::string sig_text = moriv::text::sanitize_utf8(*signature);
    if (auto ok = manifest::verify_signature(*body, sig_text, source.keys); !ok)
        return fail(install::fmt_install_error(
            moriv::engine::InstallError(moriv::engine::install_error::Manifest{ok.error()})));
    return parse_release(*body, address);
}

}  // namespace

std::shared_ptr<CheckClock> steady_check_clock() {
    return std::make_shared<SteadyClock>();
}

CheckControl::CheckControl(std::shared_ptr<CheckClock> clock, bool beta, bool auto_check)
    : clock_(std::move(clock)), beta_(beta), auto_check_(auto_check) {}

void CheckControl::wake() {
    {
        // The permit stays set when nobody is waiting, so a wake during a check is kept for the
        // next wait. Being a flag and not a count, it folds several wakes into one.
        std::lock_guard lock(mutex_);
        permit_ = true;
    }
    cv_.notify_all();
}

void CheckControl::set_beta(bool beta) {
    std::lock_guard lock(mutex_);
    beta_ = beta;
}

bool CheckControl::beta() const {
    std::lock_guard lock(mutex_);
    return beta_;
}

void CheckControl::set_auto_check(bool on) {
    // Nothing is notified here: check_loop reads the flag when a timer ends, so a wait under way
    // keeps its deadline.
    auto_check_.store(on);
}

bool CheckControl::auto_check() const {
    return auto_check_.load();
}

bool CheckControl::stop() {
    bool busy = false;
    {
        // Setting the stop mark and reading the busy mark under one lock gives a firm answer:
        // after false, no further check can begin, since wait tests the stop mark first.
        std::lock_guard lock(mutex_);
        stopped_ = true;
        busy = busy_;
    }
    cv_.notify_all();
    return busy;
}

// The empty locked block matters: it lets a waiter that has read the old time under the mutex
// reach its wait before the notification goes out. Without it the notification could fall between
// the two and be lost.
void CheckControl::nudge() {
    { std::lock_guard lock(mutex_); }
    cv_.notify_all();
}

CheckControl::Woke CheckControl::wait(std::chrono::seconds delay) {
    std::unique_lock lock(mutex_);
    // Fixed once per call, so early returns and notifications do not lengthen the delay.
    const auto deadline = clock_->now() + delay;
    busy_ = false;
    ++waits_;
    cv_.notify_all();  // for await_waits
    for (;;) {
        // The order sets the priority: a stop beats a waiting permit, and a permit beats an
        // elapsed timer.
        if (stopped_)
            return Woke::Stop;
        if (permit_) {
            permit_ = false;
            // Set before the mutex is released, so stop cannot see an idle thread that is about to
            // start a check.
            busy_ = true;
            return Woke::Wake;
        }
        if (clock_->now() >= deadline) {
            busy_ = true;
            return Woke::Timer;
        }
        clock_->wait_until(cv_, lock, deadline);
    }
}

std::uint64_t CheckControl::waits_begun() const {
    std::lock_guard lock(mutex_);
    return waits_;
}

void CheckControl::await_waits(std::uint64_t n) const {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return stopped_ || waits_ >= n; });
}

std::chrono::seconds first_delay(bool katago_found,
                                 std::optional<std::uint64_t> last_check,
                                 std::uint64_t now_seconds) {
    if (!katago_found)
        return DAY;
    const auto day = static_cast<std::uint64_t>(DAY.count());
    // The test for a clock that went back comes before the subtraction, which would wrap round in
    // unsigned arithmetic. With a last check 10800 seconds ago the rest is 86400 - 10800 = 75600;
    // at exactly 86400 the subtraction below gives 0.
    if (!last_check || now_seconds < *last_check || now_seconds - *last_check > day)
        return std::chrono::seconds(0);
    return std::chrono::seconds(static_cast<std::int64_t>(day - (now_seconds - *last_check)));
}

void check_loop(CheckControl& control,
                std::chrono::seconds first,
                const std::function<void(bool beta)>& pass) {
    auto delay = first;
    for (;;) {
        const auto woke = control.wait(delay);
        if (woke == CheckControl::Woke::Stop)
            return;
        // A check the user asks for also moves the next automatic one a day on.
        delay = DAY;
        // Only the timer obeys the flag; a wake runs the pass even with automatic checking off.
        if (woke == CheckControl::Woke::Timer && !control.auto_check())
            continue;
        // The channel is read after the wait, so a change made while the loop slept applies to
        // this pass.
        pass(control.beta());
    }
}

std::string release_url(std::string_view server, bool beta) {
    return std::string(server) + (beta ? "/moriv/beta.json" : "/moriv/stable.json");
}

event::UpdateCheckDone check_once(const CheckSources& sources, bool beta) {
    // A copy, because the engine address differs from pass to pass while the sources stay const.
    install::CatalogSource source = sources.catalogs;
    source.engine_manifest_url =
        sources.engine_catalog_override.value_or(install::engine_catalog_url(
            sources.server, beta ? std::string_view("beta") : std::string_view("stable")));
    event::UpdateCheckDone done;
    // With no engine installed neither catalogue is fetched and both fields keep their initial
    // state; the release is looked up either way.
    if (!moriv::engine::resolve::installed_engines(source.data_dir).empty()) {
        Keep keep;
        install::fetch_catalogs(source, true, true, keep);
        done.engines = std::move(keep.engines_);
        done.models = std::move(keep.models_);
    }
    auto release = fetch_release(source, release_url(sources.server, beta));
    if (!release)
        moriv::log::debug(LOG_TARGET, "update check: " + release.error());
    done.release.emplace(std::move(release));
    return done;
}

Checker::Checker(CheckSources sources,
                 std::chrono::seconds first,
                 runtime::EventSender events,
                 std::shared_ptr<CheckClock> clock,
                 bool beta,
                 bool auto_check)
    : control_(std::make_shared<CheckControl>(std::move(clock), beta, auto_check)) {
    // The lambda owns the sources, the sender and a share of the control, and does not capture
    // `this`; that is what makes detaching possible.
    thread_ = std::thread(
        [control = control_, sources = std::move(sources), first, events = std::move(events)] {
            check_loop(*control, first, [&](bool beta_now) {
                runtime::send_event(events, check_once(sources, beta_now));
            });
        });
}

Checker::~Checker() {
    // When idle, the thread wakes with Stop and the join is short. When busy, it finishes its
    // pass, still posts the result, and then meets the stop mark at its next wait.
    const bool busy = control_->stop();
    if (!thread_.joinable())
        return;
    // The thread holds its own copies of everything it uses, so it may outlive the Checker.
    if (busy)
        thread_.detach();
    else
        thread_.join();
}

}  // namespace moriv::app::updates
