/*
 * Connects the App to the training controller: the functions that change the contribution build a
 * short-lived host around the App and hand it to the controller with the stored state. The host
 * turns the controller's requests into tasks on the App's runtime, and their outcomes come back as
 * Training events, which on_event feeds in again. start has to run first, because the other
 * functions do nothing, or answer from a default, until it has created the state. shut_down
 * bypasses the controller and reads the event receiver itself.
 */
#include "app/training/app_training.h"

#include <algorithm>

#include "moriv/base/log.h"
#include "moriv/engine/resolve.h"

#include "app/background.h"
#include "app/engine_launch.h"
#include "app/training/follow.h"
#include "env_delay.h"
#include "idle_watch.h"
#include "runtime.h"
#include "training/controller.h"
#include "training/tab.h"
#include "training/tasks.h"
#include "training/texts.h"

namespace moriv::app::training {
namespace {

// The App as the controller sees it. Work goes to the App's runtime; everything it reports
// comes back through the App's event channel.
class AppHost final : public TrainingHost {
public:
    explicit AppHost(App& app) : app_(app) {}

    settings::ContributeSection& contribute() override { return app_.shell.settings.contribute; }

    void start_run(std::uint64_t generation, std::uint32_t games) override {
        if (!app_.work)
            return;
        RunRequest request;
        request.data_dir = app_.shell.data_dir;
        // Derived from the settings anew for each run, so a changed engine setting applies from
        // the next run on.
        request.config = app::engine::engine_config(app_.shell.settings.engine);
        request.log = app_.training->log;
        request.launcher = app_.training->launcher;
        request.secrets = app_.secrets;
        // Comes back in the run's events, where the controller compares it with its current number
        // and ignores an earlier run's.
        request.generation = generation;
        request.games = games;
        run_process(app_.work->runtime->handle(), std::move(request), post());
    }

    void start_retry_timer(std::uint64_t generation, std::chrono::milliseconds delay) override {
        if (app_.work)
            retry_timer(app_.work->runtime->handle(), generation, delay, post());
    }

    void start_sign_in(std::string name, std::string password, std::uint64_t request) override {
        if (app_.work)
            sign_in_task(app_.work->runtime->handle(), contribute_dir(), std::move(name),
                         std::move(password), app_.secrets, request, post());
    }

    void start_sign_out(std::uint64_t request) override {
        if (app_.work)
            sign_out_task(app_.work->runtime->handle(), contribute_dir(), app_.secrets, request,
                          post());
    }

    void start_game_result(std::string game_id, std::filesystem::path sgf_path) override {
        if (app_.work)
            read_game_result(app_.work->runtime->handle(), std::move(game_id), std::move(sgf_path),
                             post());
    }

    void live_moves(const LiveGame& game, const live_game::Applied& applied) override {
        follow_moves(app_, game, applied);
    }

    void live_result(const LiveGame& game) override { follow_result(app_, game); }

    void open_live_game(std::string_view id) override { training::open_live_game(app_, id); }

    // The threshold is shared rather than copied: arm_idle_watch stores a new number of seconds in
    // the same atomic and leaves an existing watcher in place.
    platform::idle::Watcher start_idle_watcher(
        std::shared_ptr<std::atomic<std::uint32_t>> threshold_s) override {
        if (!app_.work)
            return {};
        return idle_watch::watch(std::move(threshold_s), app_.work->events);
    }

private:
    std::filesystem::path contribute_dir() const {
        return moriv::engine::resolve::contribute_dir(app_.shell.data_dir);
    }

    // The lambda holds its own copy of the sender and not `this`, because the host ends with the
    // call that built it while the task reports later. It reads `work` unchecked, so a caller has
    // to test that first.
    Post post() const {
        return [tx = app_.work->events](TrainingEvent e) {
            runtime::send_event(tx, event::Training{std::move(e)});
        };
    }

    App& app_;
};

// The start-up probe answers on the pool; until it has, idleness counts as unreadable.
TrainingState& state_of(App& app) {
    // Asked again at each entry, so the probe's late answer is picked up without an event of its
    // own; start begins with false.
    app.training->idle_supported = idle_watch::query_available();
    return *app.training;
}

}  // namespace

void start(App& app) {
    // Test hook: a shorter grace than the half minute KataGo has to finish its games' upload.
    const auto grace =
        milliseconds_from_environment("MORIV_TRAINING_GRACE_MS",
                                      std::chrono::duration_cast<std::chrono::milliseconds>(
                                          moriv::engine::contribute::STOP_GRACE),
                                      std::chrono::minutes(5));
    // Created before the check for a runtime below, so the tab and the status line have a state to
    // show even without one.
    app.training = std::make_unique<TrainingState>(
        new_state(std::make_shared<moriv::engine::contribute::ProcessLauncher>(grace), false));
    // The same grace the launcher was given. shut_down derives its deadline from this copy, so the
    // two must agree or quitting could stop waiting before the launcher's grace is over.
    app.training->stop_grace = grace;
    // Test hook: a shorter retry than the minute a user waits.
    app.training->retry_delay = milliseconds_from_environment(
        "MORIV_TRAINING_RETRY_MS", std::chrono::milliseconds(60'000), std::chrono::hours(1));
    // Test hook: a quiet time of a few seconds instead of the settings' minutes.
    const auto quiet = milliseconds_from_environment(
        "MORIV_TRAINING_IDLE_MS", std::chrono::milliseconds(0), std::chrono::hours(1));
    // Zero, the default, leaves the hook unset. Milliseconds are cut to whole seconds, with at
    // least one: 2500 gives 2 and 400 gives 1.
    if (quiet.count() > 0)
        app.training->idle_threshold_hook_s =
            std::max<std::uint32_t>(1, static_cast<std::uint32_t>(quiet.count() / 1000));
    if (!app.work || !app.secrets)
        return;
    AppHost host(app);
    // Sent under the current account number without raising it. A sign-in or sign-out begun before
    // the answer arrives raises the number, and the late answer is then ignored.
    account_task(app.work->runtime->handle(),
                 moriv::engine::resolve::contribute_dir(app.shell.data_dir), app.secrets,
                 app.training->account_generation, [tx = app.work->events](TrainingEvent e) {
                     runtime::send_event(tx, event::Training{std::move(e)});
                 });
}

void shut_down(App& app) {
    if (!app.training || !app.training->run || !app.work || !app.work->receiver)
        return;
    TrainingState& state = *app.training;
    log::info("moriv_app::app::training", "quitting: KataGo is asked to stop and given its grace");
    // Calls the run's control directly, because stop_run would also clear the `running` setting;
    // this way the user's wish to contribute outlasts the quit.
    state.run->stop();
    // The margin covers the kill, the reaping and the report after the grace.
    const auto deadline =
        std::chrono::steady_clock::now() + state.stop_grace + std::chrono::seconds(5);
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            break;
        // Waits only for what is left until one fixed deadline, so a stream of other events can't
        // prolong the quit. With a grace of 30 s the limit is 35 s; after 10 s of unrelated events
        // this waits at most 25 s more.
        auto got = app.work->receiver->recv_for(deadline - now);
        if (!got)
            break;
        const auto* training = std::get_if<event::Training>(&*got);
        const auto* run_event =
            training ? std::get_if<training_event::RunEvent>(&training->event) : nullptr;
        // The generation must match too: the end of an earlier run may still be queued and says
        // nothing about this one.
        if (run_event && run_event->generation == state.run_generation &&
            std::holds_alternative<moriv::engine::contribute::event::Exited>(run_event->event)) {
            const auto& end = std::get<moriv::engine::contribute::event::Exited>(run_event->event);
            log::info("moriv_app::app::training",
                      "KataGo has stopped (exit code " +
                          (end.exit_code ? std::to_string(*end.exit_code) : "none") + ")");
            break;
        }
    }
    state.run.reset();
}

void on_event(App& app, TrainingEvent event) {
    if (!app.training)
        return;
    AppHost host(app);
    handle_event(state_of(app), host, std::move(event));
}

void on_idle(App& app, bool idle) {
    if (!app.training)
        return;
    AppHost host(app);
    handle_idle(state_of(app), host, idle);
}

void toggle(App& app, bool on) {
    if (!app.training)
        return;
    AppHost host(app);
    set_running(state_of(app), host, on);
}

std::string status_line(const App& app) {
    if (!app.training)
        return status_text(TrainingState{}, false, false);
    const TrainingState& state = *app.training;
    // Waiting means wanted but with nothing under way. `running` set, status Stopped, no run, no
    // pause and no retry due gives true; the same with a retry due gives false.
    const bool waiting = app.shell.settings.contribute.running && !state.paused && !state.run &&
                         !is_active(state.status) && !state.retry_pending;
    return status_text(state, state.paused, waiting);
}

// The pause flag needs its own test, because pausing leaves the status at Playing.
bool playing(const App& app) {
    return app.training && !app.training->paused &&
           same_training_status(app.training->status, status::Playing{});
}

// A failure that will be retried keeps `running` set and so doesn't match; run_exited clears it
// after a permanent refusal.
bool indicator_opens_tab(const App& app) {
    return app.training && !app.shell.settings.contribute.running &&
           std::holds_alternative<status::Failed>(app.training->status);
}

bool wanted(const App& app) {
    return app.shell.settings.contribute.running;
}

void stop_all(App& app) {
    // The test of `running` also protects a shown failure: stop_run without a run sets the status
    // to Stopped, which would remove the reason the tab displays.
    if (!app.training || !app.shell.settings.contribute.running)
        return;
    AppHost host(app);
    stop_run(state_of(app), host);
}

void publish_feed(App& app, FrameIo& io) {
    if (!app.training || !app.training->feed)
        return;
    const auto now = feed::PublishPace::Clock::now();
    if (const auto wait = publish_feed(*app.training, app.shell.settings.contribute.running, now)) {
        const auto at = now + *wait;
        // Keeps the earlier of two wake times: with a frame already due in 100 ms, a wait of 180
        // ms changes nothing.
        if (!io.wake_at || at < *io.wake_at)
            io.wake_at = at;
    }
}

void draw_tab(App& app) {
    if (!app.training)
        return;
    AppHost host(app);
    training_tab(state_of(app), host);
}

}  // namespace moriv::app::training
