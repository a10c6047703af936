/*
 * Drives contributing to training as a state machine: user actions, idle changes and events from
 * background work alter one TrainingState, and the host carries out the slow parts. Most paths
 * lead to reconcile, which compares what is wanted with what is going on and starts, pauses,
 * resumes or stops the run. Background work is tagged with a run or account generation, and its
 * answer is dropped when the number no longer matches. A run's output lines update the status and
 * the list of games, and publish_feed turns these into snapshots at a limited pace.
 */
#include "training/controller.h"

#include <algorithm>

#include "moriv/base/white_space.h"

#include "i18n/i18n.h"
#include "training/texts.h"

namespace moriv::app::training {
namespace {

namespace line = moriv::engine::contribute::line;
namespace failure = moriv::engine::contribute::failure;

// Overwrites a text before letting it go, so a password leaves no copy in freed memory.
void wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

// Guards the status changes made by output lines: a late line must not turn Stopping back into
// Playing, nor take Playing back to Starting.
bool starting_or_downloading(const TrainingStatus& s) {
    return std::holds_alternative<status::Starting>(s) ||
           std::holds_alternative<status::Downloading>(s);
}

void apply_line(TrainingState& state,
                TrainingHost& host,
                moriv::engine::contribute::ContributeLine line) {
    if (auto* record = std::get_if<line::MoveRecord>(&line)) {
        // A move line can come without a usable record; it then changes nothing, not even the
        // status.
        if (!record->record)
            return;
        if (starting_or_downloading(state.status))
            state.status = status::Playing{};
        const std::string id = record->record->game_id;
        // The game is looked up again afterwards because on_move_record can insert into the list
        // and tidy it, which makes earlier pointers unusable. A record that only creates a game
        // returns a default Applied.
        if (const auto applied = on_move_record(state, *record->record);
            applied && !applied->moves.empty())
            if (const LiveGame* game = find_game(state, id))
                host.live_moves(*game, *applied);
    } else if (std::holds_alternative<line::GameStarted>(line)) {
        if (starting_or_downloading(state.status))
            state.status = status::Playing{};
    } else if (const auto* finished = std::get_if<line::GameFinished>(&line)) {
        // Counted even when the game is not in the list, in which case on_game_finished does
        // nothing.
        state.uploaded += 1;
        on_game_finished(state, host, finished->game_id, finished->sgf_path, finished->rating);
    } else if (auto* download = std::get_if<line::Download>(&line)) {
        if (starting_or_downloading(state.status))
            state.status = status::Downloading{download->received, download->total,
                                               std::move(download->model)};
    } else if (const auto* phase = std::get_if<line::Phase>(&line)) {
        // Stopping is taken from any status, whereas the other phases only matter until the run
        // plays.
        if (phase->phase == ContributePhase::Stopping)
            state.status = status::Stopping{};
        else if (starting_or_downloading(state.status))
            state.status = status::Starting{phase->phase};
    } else if (const auto* rate = std::get_if<line::Rate>(&line)) {
        state.rate = rate->evals_per_second;
    }
}

void run_exited(TrainingState& state,
                TrainingHost& host,
                moriv::engine::contribute::event::Exited end) {
    // Read before the status is overwritten below, since it also decides whether a retry follows.
    const bool was_stopping = std::holds_alternative<status::Stopping>(state.status);
    const bool permanent = end.refusal && is_permanent(*end.refusal);
    // A requested stop normally ends as Stopped, but a permanent refusal is shown even then:
    // LoginRefused during Stopping gives Failed.
    if (was_stopping && !permanent)
        state.status = status::Stopped{};
    else
        state.status = status::Failed{end.exit_code, std::move(end.refusal)};
    // With the process gone these games get no more moves, so they are marked before tidy looks at
    // the list.
    for (auto& g : state.games)
        if (g.being_played())
            g.abandoned = true;
    live_game::tidy(state.games);
    state.run.reset();
    state.paused = false;
    // A requested stop or a permanent refusal also clears the running setting, so nothing starts
    // again by itself. Other exits retry after retry_delay; the timer carries the current
    // generation, which stays valid until another start or a stop without a run changes it.
    if (was_stopping || permanent) {
        host.contribute().running = false;
        arm_idle_watch(state, host);
    } else if (host.contribute().running) {
        state.retry_pending = true;
        host.start_retry_timer(state.run_generation, state.retry_delay);
    }
}

void start(TrainingState& state, TrainingHost& host) {
    if (state.run || is_active(state.status))
        return;
    // Raised before the host is asked, so that events of earlier runs no longer match. The host's
    // answer arrives as a RunStarted event with this number, and until then state.run stays empty
    // while the status is Starting.
    state.run_generation += 1;
    state.start_failure.reset();
    state.retry_pending = false;
    state.games_at_once = clamp_games(host.contribute().games);
    state.status = status::Starting{ContributePhase::Connecting};
    state.rate.reset();
    state.uploaded = 0;
    // Games cut off by an earlier run leave the list here, while finished ones stay.
    std::erase_if(state.games, [](const LiveGame& g) { return g.abandoned; });
    host.contribute().running = true;
    host.start_run(state.run_generation, static_cast<std::uint32_t>(state.games_at_once));
}

void pause(TrainingState& state) {
    if (state.run)
        state.run->pause();
    state.paused = true;
}

void resume(TrainingState& state) {
    if (state.run)
        state.run->resume();
    state.paused = false;
}

}  // namespace

// Defined by exclusion, so a status added later counts as active unless it is listed here.
bool is_active(const TrainingStatus& s) {
    return !std::holds_alternative<status::Stopped>(s) &&
           !std::holds_alternative<status::Failed>(s);
}

bool is_permanent(const TrainingFailure& f) {
    return std::holds_alternative<failure::Unsupported>(f) ||
           std::holds_alternative<failure::EmailNotVerified>(f) ||
           std::holds_alternative<failure::LoginRefused>(f);
}

TrainingState new_state(std::shared_ptr<moriv::engine::contribute::ContributeLauncher> launcher,
                        bool idle_supported) {
    TrainingState state;
    state.launcher = std::move(launcher);
    state.idle_supported = idle_supported;
    return state;
}

bool same_training_status(const TrainingStatus& a, const TrainingStatus& b) {
    return a == b;
}

// 0 becomes 1 and 100 becomes 64.
std::uint32_t clamp_games(std::uint32_t games) {
    return std::clamp<std::uint32_t>(games, 1, 64);
}

// The result lies between one minute and one hour: 0 gives 60 seconds, 5 gives 300 and 90 gives
// 3600. Limiting the minutes before multiplying also keeps the product from overflowing.
std::uint32_t idle_threshold_seconds(std::uint32_t idle_minutes) {
    if (idle_minutes == 0)
        return 60;
    return std::min<std::uint32_t>(idle_minutes, 60) * 60;
}

// The pointer leads into state.games, so it must not be kept across an insertion or a tidy.
LiveGame* find_game(TrainingState& state, std::string_view id) {
    for (auto& g : state.games)
        if (g.id == id)
            return &g;
    return nullptr;
}

std::optional<live_game::Applied> on_move_record(TrainingState& state,
                                                 const moriv::engine::SelfplayMove& record) {
    // The counter orders games by their latest move; least_recent relies on it to choose which
    // game to give up.
    state.move_sequence += 1;
    const std::uint64_t seq = state.move_sequence;
    if (LiveGame* known = find_game(state, record.game_id)) {
        known->sequence = seq;
        return live_game::apply(*known, record);
    }
    auto fresh = live_game::create(record);
    if (!fresh)
        return std::nullopt;
    fresh->sequence = seq;
    // Games being played stand at the front of the list, so the first one that is not marks both
    // the place for the new game and the number playing. That number is taken before the
    // insertion, which may invalidate the iterator.
    const auto others = std::find_if(state.games.begin(), state.games.end(),
                                     [](const LiveGame& g) { return !g.being_played(); });
    const auto playing = static_cast<std::size_t>(others - state.games.begin());
    state.games.insert(others, std::move(*fresh));
    // With games_at_once at 2 and two games playing, the new one makes three, so the one whose
    // last move is oldest is abandoned. The new game has the highest sequence and is not the one
    // chosen.
    if (playing >= state.games_at_once) {
        live_game::least_recent(state.games)->abandoned = true;
        live_game::tidy(state.games);
    }
    return live_game::Applied{};
}

void on_game_finished(TrainingState& state,
                      TrainingHost& host,
                      std::string_view game_id,
                      const std::filesystem::path& sgf_path,
                      bool rating) {
    LiveGame* game = find_game(state, game_id);
    if (game == nullptr)
        return;
    game->sgf_path = sgf_path;
    game->rating = rating;
    // The path and rating are set before tidy, and `game` is not used after it because the list
    // may have changed. The result itself comes later, as a GameResult event.
    live_game::tidy(state.games);
    host.start_game_result(std::string(game_id), sgf_path);
}

bool on_game_result(TrainingState& state,
                    std::string_view game_id,
                    std::optional<std::string> result) {
    // No result and an unknown game are treated alike. True promises that the game is in the list,
    // which handle_event relies on when it dereferences find_game.
    LiveGame* game = result ? find_game(state, game_id) : nullptr;
    if (game == nullptr)
        return false;
    game->result = std::move(result);
    return true;
}

void arm_idle_watch(TrainingState& state, TrainingHost& host) {
    const auto& section = host.contribute();
    // Stored on each call, even with a watcher running: the watcher was given this same object, so
    // a new threshold needs no restart.
    state.idle_threshold->store(
        state.idle_threshold_hook_s.value_or(idle_threshold_seconds(section.idle_minutes)));
    const bool wanted = section.running && section.when == settings::ContributeWhen::Idle;
    if (wanted && state.idle_supported) {
        if (!state.idle_watcher && !state.idle_watch_disabled) {
            // A new watcher starts from "not idle", so an old reading cannot start a run before
            // the watcher reports.
            state.idle_now = false;
            state.idle_watcher = host.start_idle_watcher(state.idle_threshold);
        }
        return;
    }
    state.idle_watcher.reset();  // sets its stop flag
}

void reconcile(TrainingState& state, TrainingHost& host) {
    state.changed = true;
    arm_idle_watch(state, host);
    // Nothing can be decided yet in these two cases. The account's result, when it signs in, and
    // the retry timer each call reconcile again.
    if (std::holds_alternative<account::Loading>(state.account) || state.retry_pending)
        return;
    const bool want =
        std::holds_alternative<account::SignedIn>(state.account) && host.contribute().running;
    enum class Current { Idle, Active, Running, Paused };
    // The order of the tests matters: a paused run also has state.run set and would otherwise
    // count as Running. Active means that a start was requested but its control has not arrived; a
    // Failed status counts as Idle and can be started again.
    const Current current = state.paused              ? Current::Paused
                            : state.run               ? Current::Running
                            : is_active(state.status) ? Current::Active
                                                      : Current::Idle;
    if (!want) {
        if (current != Current::Idle)
            stop_run(state, host);
        return;
    }
    const bool gate =
        host.contribute().when == settings::ContributeWhen::Idle && state.idle_supported;
    // Without idle support the gate is off, so the run starts at once even when the setting asks
    // for idle time. An Active run is left alone on both sides of the gate, because there is no
    // control to pause until RunStarted calls reconcile again.
    if (!gate || state.idle_now) {
        if (current == Current::Idle)
            start(state, host);
        else if (current == Current::Paused)
            resume(state);
    } else if (current == Current::Running) {
        pause(state);
    }
}

void stop_run(TrainingState& state, TrainingHost& host) {
    state.changed = true;
    host.contribute().running = false;
    state.retry_pending = false;
    state.paused = false;
    arm_idle_watch(state, host);
    // A live run is only asked to stop, and run_exited completes the change when the process ends.
    // Without one, a start may still be under way: raising the generation, say from 3 to 4, makes
    // a RunStarted for 3 stale, and its child is killed on arrival.
    if (state.run) {
        state.status = status::Stopping{};
        state.run->stop();
    } else {
        state.run_generation += 1;
        state.status = status::Stopped{};
    }
}

void set_running(TrainingState& state, TrainingHost& host, bool on) {
    if (!on) {
        stop_run(state, host);
        return;
    }
    host.contribute().running = true;
    reconcile(state, host);
}

void sign_in(TrainingState& state, TrainingHost& host) {
    // Both fields are taken out of the state at once, so the form is emptied even when the input
    // is rejected below.
    std::string name = std::exchange(state.sign_in_name, {});
    std::string password = std::exchange(state.sign_in_password, {});
    state.start_failure.reset();
    state.changed = true;
    const std::string trimmed(text::trim_unicode(name));
    wipe(name);
    // Only the name is trimmed; the password is passed on exactly as typed, so one made of spaces
    // counts as given.
    if (trimmed.empty() || password.empty()) {
        wipe(password);
        return;
    }
    state.account_generation += 1;
    host.start_sign_in(trimmed, std::move(password), state.account_generation);
}

void sign_out(TrainingState& state, TrainingHost& host) {
    // The run is stopped first. The account itself stays signed in until the AccountResult with
    // the new generation arrives.
    stop_run(state, host);
    state.account_generation += 1;
    host.start_sign_out(state.account_generation);
}

void schedule_changed(TrainingState& state, TrainingHost& host) {
    reconcile(state, host);
}

std::optional<std::chrono::milliseconds> publish_feed(TrainingState& state,
                                                      bool running,
                                                      feed::PublishPace::Clock::time_point now) {
    if (state.changed) {
        state.publish_pace.mark_changed();
        state.changed = false;
    }
    // The pace is told whether a feed exists, and it must not ask to publish without one, because
    // *state.feed is dereferenced below.
    const auto step = state.publish_pace.step(state.feed != nullptr, now);
    if (!step.publish)
        return step.repaint_after;
    // True when contributing is wanted but nothing is under way, paused or due for a retry, for
    // instance while the computer is not yet idle.
    const bool waiting =
        running && !state.paused && !state.run && !is_active(state.status) && !state.retry_pending;
    feed::Snapshot snapshot;
    snapshot.games = live_game::feed_games(state.games);
    if (snapshot.games.empty())
        snapshot.message = i18n::tr(running ? "training-waiting" : "training-screensaver-start");
    snapshot.status = status_text(state, state.paused, waiting);
    feed::publish_snapshot(*state.feed, snapshot);
    state.publish_pace.published(now);
    return std::nullopt;
}

void handle_idle(TrainingState& state, TrainingHost& host, bool idle) {
    state.changed = true;
    state.idle_now = idle;
    reconcile(state, host);
}

void handle_event(TrainingState& state, TrainingHost& host, TrainingEvent event) {
    state.changed = true;
    if (auto* result = std::get_if<training_event::AccountResult>(&event)) {
        // An answer to a request that a later sign-in or sign-out has replaced is ignored.
        if (result->request != state.account_generation)
            return;
        if (result->failed) {
            state.account = account::SignedOut{};
            state.start_failure = start_failure::Io{result->value.value_or("")};
        } else if (result->value) {
            state.account = account::SignedIn{std::move(*result->value)};
            reconcile(state, host);
        } else {
            state.account = account::SignedOut{};
        }
    } else if (auto* started = std::get_if<training_event::RunStarted>(&event)) {
        auto* control =
            std::get_if<std::unique_ptr<moriv::engine::contribute::RunControl>>(&started->outcome);
        if (started->generation != state.run_generation) {
            if (control && *control)
                (*control)->kill();  // a stale run's child: it must not play on unseen
            return;
        }
        if (control) {
            // The control is stored before reconcile so that the run can be paused at once if the
            // user came back while it was starting.
            state.run = std::move(*control);
            reconcile(state, host);
        } else {
            // A failed start is not retried: running is cleared, unlike after a process that exits
            // by itself.
            state.status = status::Stopped{};
            state.start_failure = std::get<StartFailure>(std::move(started->outcome));
            host.contribute().running = false;
            arm_idle_watch(state, host);
        }
    } else if (auto* run_event = std::get_if<training_event::RunEvent>(&event)) {
        if (run_event->generation != state.run_generation)
            return;
        if (auto* line = std::get_if<moriv::engine::contribute::event::Line>(&run_event->event))
            apply_line(state, host, std::move(line->line));
        else
            run_exited(
                state, host,
                std::get<moriv::engine::contribute::event::Exited>(std::move(run_event->event)));
    } else if (const auto* due = std::get_if<training_event::RetryDue>(&event)) {
        if (due->generation != state.run_generation || !state.retry_pending)
            return;
        // Cleared before reconcile, which would otherwise return at its check for a pending retry.
        state.retry_pending = false;
        state.status = status::Stopped{};
        reconcile(state, host);
    } else if (auto* game_result = std::get_if<training_event::GameResult>(&event)) {
        if (on_game_result(state, game_result->game_id, std::move(game_result->result)))
            host.live_result(*find_game(state, game_result->game_id));
    }
}

}  // namespace moriv::app::training
