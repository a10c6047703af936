/*
 * Decides when a contribution run starts, pauses, resumes and stops, and keeps the list of its
 * games. User actions and events update the TrainingState, and reconcile then compares what is
 * wanted with what is going on and takes at most one step towards it. Work is requested from the
 * TrainingHost, and its answers arrive in handle_event, where generation numbers sort out those of
 * superseded runs and account requests. The list of games holds those in play before the ended
 * ones, an order that several functions here rely on.
 */
#include "app/training/controller.h"

#include <algorithm>

#include "moriv/base/white_space.h"

namespace moriv::app::training {
namespace {

namespace line = moriv::engine::contribute::line;
namespace failure = moriv::engine::contribute::failure;

// Overwrites a text before letting it go, so a password leaves no copy in freed memory.
void wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

// The games being played come first, then the ended ones, the latest to end last; only the
// last few ended ones stay.
void tidy_games(TrainingState& state) {
    // Counts on the order of the list: everything from the first ended game on has ended. With two
    // ended games too many, the two right at this boundary go, which are the oldest.
    const auto first_ended = std::find_if(state.games.begin(), state.games.end(),
                                          [](const LiveGame& g) { return g.ended(); });
    const auto ended = static_cast<std::size_t>(state.games.end() - first_ended);
    if (ended > KEPT_ENDED_GAMES)
        state.games.erase(first_ended,
                          first_ended + static_cast<std::ptrdiff_t>(ended - KEPT_ENDED_GAMES));
}

// Moves a game that just ended behind every other game.
void move_to_end(TrainingState& state, std::size_t index) {
    // Rotating keeps the order of the others: index 0 of A, B, C gives B, C, A. A pointer to the
    // moved game refers to a different one afterwards.
    const auto it = state.games.begin() + static_cast<std::ptrdiff_t>(index);
    std::rotate(it, it + 1, state.games.end());
}

// Passes over ended games. The pointer is good only until the list is changed or reordered.
LiveGame* playing_game(TrainingState& state, std::string_view id) {
    for (auto& g : state.games)
        if (!g.ended() && g.game_id == id)
            return &g;
    return nullptr;
}

void take_record(TrainingState& state, std::unique_ptr<moriv::engine::SelfplayMove> record) {
    state.move_sequence += 1;
    LiveGame* game = playing_game(state, record->game_id);
    if (game == nullptr) {
        LiveGame fresh;
        // The id is copied here because the record itself is moved into `latest` below.
        fresh.game_id = record->game_id;
        const auto first_ended = std::find_if(state.games.begin(), state.games.end(),
                                              [](const LiveGame& g) { return g.ended(); });
        // Inserting before the first ended game keeps the games in play in front. The pointer is
        // taken from the returned iterator, since an insertion can move the whole list in memory.
        game = &*state.games.insert(first_ended, std::move(fresh));
    }
    game->latest = std::shared_ptr<const moriv::engine::SelfplayMove>(std::move(record));
    game->sequence = state.move_sequence;
}

void finish_game(TrainingState& state, const line::GameFinished& finished) {
    if (LiveGame* game = playing_game(state, finished.game_id)) {
        // Set before the move to the end, after which `game` points at whatever took its place.
        game->sgf_path = finished.sgf_path;
        move_to_end(state, static_cast<std::size_t>(game - state.games.data()));
    } else {
        // A game that isn't among those in play, such as one that finished before any move was
        // seen, still gets an entry.
        LiveGame unseen;
        unseen.game_id = finished.game_id;
        unseen.sgf_path = finished.sgf_path;
        state.games.push_back(std::move(unseen));
    }
    tidy_games(state);
}

bool starting_or_downloading(const TrainingStatus& s) {
    return std::holds_alternative<status::Starting>(s) ||
           std::holds_alternative<status::Downloading>(s);
}

void apply_line(TrainingState& state, moriv::engine::contribute::ContributeLine line) {
    if (auto* record = std::get_if<line::MoveRecord>(&line)) {
        if (!record->record)
            return;
        // Only a status from before play advances to Playing. A record that arrives during a stop
        // is still filed, but Stopping has to stay, because run_exited reads it to tell a
        // requested stop from a failure.
        if (starting_or_downloading(state.status))
            state.status = status::Playing{};
        take_record(state, std::move(record->record));
    } else if (std::holds_alternative<line::GameStarted>(line)) {
        if (starting_or_downloading(state.status))
            state.status = status::Playing{};
    } else if (const auto* finished = std::get_if<line::GameFinished>(&line)) {
        state.uploaded += 1;
        finish_game(state, *finished);
    } else if (auto* download = std::get_if<line::Download>(&line)) {
        if (starting_or_downloading(state.status))
            state.status = status::Downloading{download->received, download->total,
                                               std::move(download->model)};
    } else if (const auto* phase = std::get_if<line::Phase>(&line)) {
        // Stopping is accepted from whatever status there is; other phases count only before play
        // has begun.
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
    // Both facts are read before the status is replaced and the refusal moved out. A permanent
    // refusal counts as a failure even during a stop; any other end during a stop gives Stopped.
    const bool was_stopping = std::holds_alternative<status::Stopping>(state.status);
    const bool permanent = end.refusal && is_permanent(*end.refusal);
    if (was_stopping && !permanent)
        state.status = status::Stopped{};
    else
        state.status = status::Failed{end.exit_code, std::move(end.refusal)};
    // The games still being played are abandoned, ending in their order.
    const auto playing = static_cast<std::size_t>(std::count_if(
        state.games.begin(), state.games.end(), [](const LiveGame& g) { return !g.ended(); }));
    // The games in play are in front, so each turn takes index 0 and brings the next one forward:
    // A, B and ended X become B, X, A and then X, A, B. The count is taken beforehand because
    // marking a game changes what it counts.
    for (std::size_t i = 0; i < playing; ++i) {
        state.games.front().abandoned = true;
        move_to_end(state, 0);
    }
    tidy_games(state);
    state.run.reset();
    state.paused = false;
    if (was_stopping || permanent) {
        host.contribute().running = false;
        arm_idle_watch(state, host);
    } else if (host.contribute().running) {
        // The generation stays as it is, so the timer's RetryDue still matches, while the pending
        // flag keeps reconcile from starting a run before then.
        state.retry_pending = true;
        host.start_retry_timer(state.run_generation, state.retry_delay);
    }
}

void start(TrainingState& state, TrainingHost& host) {
    // An active status without a run means a start is still unanswered; a second one would launch
    // another process.
    if (state.run || is_active(state.status))
        return;
    // Raised before the launch, so whatever an earlier run or its retry timer still reports no
    // longer matches.
    state.run_generation += 1;
    state.start_failure.reset();
    state.retry_pending = false;
    state.games_at_once = clamp_games(host.contribute().games);
    state.status = status::Starting{ContributePhase::Connecting};
    state.rate.reset();
    state.uploaded = 0;
    // Games cut off by an earlier run's end go now; those that finished stay in the list.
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

bool is_active(const TrainingStatus& s) {
    return !std::holds_alternative<status::Stopped>(s) &&
           !std::holds_alternative<status::Failed>(s);
}

// Failures listed here end the contribution, as run_exited clears `running` for them; any other is
// retried while `running` is set.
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

std::uint32_t clamp_games(std::uint32_t games) {
    // 0 becomes 1 and 100 becomes 64.
    return std::clamp<std::uint32_t>(games, 1, 64);
}

std::uint32_t idle_threshold_seconds(std::uint32_t idle_minutes) {
    if (idle_minutes == 0)
        return 60;
    // Minutes are capped before the multiplication, so a huge setting can't overflow. 0 gives 60
    // s, 5 gives 300 s and 90 gives 3600 s.
    return std::min<std::uint32_t>(idle_minutes, 60) * 60;
}

void arm_idle_watch(TrainingState& state, TrainingHost& host) {
    const auto& section = host.contribute();
    // Stored even when a watcher exists, since that one is kept and not started again with the new
    // value.
    state.idle_threshold->store(idle_threshold_seconds(section.idle_minutes));
    const bool wanted = section.running && section.when == settings::ContributeWhen::Idle;
    if (wanted && state.idle_supported) {
        if (!state.idle_watcher && !state.idle_watch_disabled) {
            // Until the new watcher reports, the user counts as present, so an answer left from an
            // earlier watcher can't start a run.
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
    // With the account unknown or a retry due there is nothing to decide yet. The events that
    // settle them, a signed-in AccountResult or RetryDue, call this function again.
    if (std::holds_alternative<account::Loading>(state.account) || state.retry_pending)
        return;
    const bool want =
        std::holds_alternative<account::SignedIn>(state.account) && host.contribute().running;
    enum class Current { Idle, Active, Running, Paused };
    // The order matters: a paused run also has a control, so the pause is tested first. Active is
    // what remains when a start has been requested but its control hasn't arrived.
    const Current current = state.paused              ? Current::Paused
                            : state.run               ? Current::Running
                            : is_active(state.status) ? Current::Active
                                                      : Current::Idle;
    if (!want) {
        if (current != Current::Idle)
            stop_run(state, host);
        return;
    }
    // Where idleness can't be read the gate doesn't apply, and a contribution set to Idle runs as
    // if it had no schedule.
    const bool gate =
        host.contribute().when == settings::ContributeWhen::Idle && state.idle_supported;
    if (!gate || state.idle_now) {
        if (current == Current::Idle)
            start(state, host);
        else if (current == Current::Paused)
            resume(state);
    } else if (current == Current::Running) {
        // A start still waiting for its control can't be paused here; RunStarted calls reconcile
        // again, which then does it.
        pause(state);
    }
}

void stop_run(TrainingState& state, TrainingHost& host) {
    state.changed = true;
    host.contribute().running = false;
    state.retry_pending = false;
    state.paused = false;
    // Comes after `running` is cleared, which is what makes it release the watcher.
    arm_idle_watch(state, host);
    if (state.run) {
        // The control is kept until the Exited event, where run_exited releases it and turns
        // Stopping into the final status.
        state.status = status::Stopping{};
        state.run->stop();
    } else {
        // A start may still be on its way. The raised number makes its RunStarted stale, and
        // handle_event then kills the child instead of adopting it.
        state.run_generation += 1;
        state.status = status::Stopped{};
    }
}

void set_running(TrainingState& state, TrainingHost& host, bool on) {
    if (!on) {
        stop_run(state, host);
        return;
    }
    // The wish is kept even if nothing can start now: when signed out, the run begins once a
    // sign-in succeeds.
    host.contribute().running = true;
    reconcile(state, host);
}

void sign_in(TrainingState& state, TrainingHost& host) {
    // Both fields are emptied at once, so the form is blank even when the attempt is dropped below
    // for a missing name or password.
    std::string name = std::exchange(state.sign_in_name, {});
    std::string password = std::exchange(state.sign_in_password, {});
    state.start_failure.reset();
    state.changed = true;
    const std::string trimmed(text::trim_unicode(name));
    wipe(name);
    if (trimmed.empty() || password.empty()) {
        wipe(password);
        return;
    }
    // The latest account request wins: an earlier one's answer carries a lower number and is
    // ignored.
    state.account_generation += 1;
    host.start_sign_in(trimmed, std::move(password), state.account_generation);
}

void sign_out(TrainingState& state, TrainingHost& host) {
    // Stopping first clears `running`, so no run can start while the account still reads as signed
    // in, which lasts until the answer arrives.
    stop_run(state, host);
    state.account_generation += 1;
    host.start_sign_out(state.account_generation);
}

void schedule_changed(TrainingState& state, TrainingHost& host) {
    reconcile(state, host);
}

void handle_idle(TrainingState& state, TrainingHost& host, bool idle) {
    state.changed = true;
    state.idle_now = idle;
    reconcile(state, host);
}

void handle_event(TrainingState& state, TrainingHost& host, TrainingEvent event) {
    state.changed = true;
    if (auto* result = std::get_if<training_event::AccountResult>(&event)) {
        if (result->request != state.account_generation)
            return;
        // Tested before the value, because a failure carries its error text in the same field and
        // would otherwise be taken for an account name.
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
            state.run = std::move(*control);
            // Conditions may have changed during the start; if the user has come back meanwhile,
            // this pauses the new run at once.
            reconcile(state, host);
        } else {
            state.status = status::Stopped{};
            state.start_failure = std::get<StartFailure>(std::move(started->outcome));
            // A run that could not be launched isn't retried, unlike one that ended by itself; the
            // reason stays in `start_failure`.
            host.contribute().running = false;
            arm_idle_watch(state, host);
        }
    } else if (auto* run_event = std::get_if<training_event::RunEvent>(&event)) {
        if (run_event->generation != state.run_generation)
            return;
        if (auto* line = std::get_if<moriv::engine::contribute::event::Line>(&run_event->event))
            apply_line(state, std::move(line->line));
        else
            run_exited(
                state, host,
                std::get<moriv::engine::contribute::event::Exited>(std::move(run_event->event)));
    } else if (const auto* due = std::get_if<training_event::RetryDue>(&event)) {
        // A stop clears the flag and a new start raises the generation, so a timer overtaken by
        // either does nothing.
        if (due->generation != state.run_generation || !state.retry_pending)
            return;
        state.retry_pending = false;
        state.status = status::Stopped{};
        reconcile(state, host);
    } else if (auto* game_result = std::get_if<training_event::GameResult>(&event)) {
        // Matched by game id and not by generation, so a result read after its run has ended still
        // reaches the game if it is in the list.
        for (auto& g : state.games)
            if (g.game_id == game_result->game_id && g.sgf_path)
                g.result = game_result->result;
    }
}

}  // namespace moriv::app::training
