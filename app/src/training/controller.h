#pragma once
// The contribution controller: decides from the settings, the account and the computer's
// idleness whether a run should run, pause or stop; applies what runs report; retries a
// failed run once the retry delay has passed.
//
// Thread contract: UI thread only. The controller starts work only through its host, whose
// tasks report back as TrainingEvent values (and the idle watcher as idle changes).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/idle.h"
#include "settings/settings.h"
#include "training/state.h"

namespace moriv::app::training {

// What the controller needs of the application: the settings' contribute section (it writes
// only `running`) and the starting of background work.
class TrainingHost {
public:
    virtual ~TrainingHost() = default;
    virtual settings::ContributeSection& contribute() = 0;
    // The run task: prepares and starts a run of `games` games at once under `generation`.
    virtual void start_run(std::uint64_t generation, std::uint32_t games) = 0;
    virtual void start_retry_timer(std::uint64_t generation, std::chrono::milliseconds delay) = 0;
    virtual void start_sign_in(std::string name, std::string password, std::uint64_t request) = 0;
    virtual void start_sign_out(std::uint64_t request) = 0;
    // The result reader of a finished game's record; it answers with a GameResult.
    virtual void start_game_result(std::string game_id, std::filesystem::path sgf_path) = 0;

    // A live game took new moves (the main view may follow it) or its result.
    virtual void live_moves(const LiveGame& game, const live_game::Applied& applied) {
        (void)game;
        (void)applied;
    }

    virtual void live_result(const LiveGame& game) { (void)game; }

    // The Training tab's "Watch": show the live game on the main board.
    virtual void open_live_game(std::string_view id) { (void)id; }

    // Starts the idle watcher over the shared threshold; its changes come back as idle events.
    virtual platform::idle::Watcher start_idle_watcher(
        std::shared_ptr<std::atomic<std::uint32_t>> threshold_s) = 0;
};

// Two statuses are the same: the same kind with equal values (a failure's kind and texts, the
// download's counts and network). The frame compares with it whether a status changed.
bool same_training_status(const TrainingStatus& a, const TrainingStatus& b);

// games 0 → 1, above 64 → 64.
std::uint32_t clamp_games(std::uint32_t games);
// The idle threshold in seconds: 0 minutes → 60 s, otherwise min(minutes, 60) minutes.
std::uint32_t idle_threshold_seconds(std::uint32_t idle_minutes);

void reconcile(TrainingState& state, TrainingHost& host);
void arm_idle_watch(TrainingState& state, TrainingHost& host);
// Turns the wish to contribute off and stops the run, if any.
void stop_run(TrainingState& state, TrainingHost& host);
// The engine popover's "KataGo Training" switch.
void set_running(TrainingState& state, TrainingHost& host, bool on);
// The panel's actions: both empty the form.
void sign_in(TrainingState& state, TrainingHost& host);
void sign_out(TrainingState& state, TrainingHost& host);
// After the panel changed `when`, or `idle_minutes` once clamped.
void schedule_changed(TrainingState& state, TrainingHost& host);

// The live games (all three also run from handle_event). A move record of the current run:
// the moves it added to a known game (none for a record that opened a game or did not fit).
std::optional<live_game::Applied> on_move_record(TrainingState& state,
                                                 const moriv::engine::SelfplayMove& record);
void on_game_finished(TrainingState& state,
                      TrainingHost& host,
                      std::string_view game_id,
                      const std::filesystem::path& sgf_path,
                      bool rating);
// True when the game took the result.
bool on_game_result(TrainingState& state,
                    std::string_view game_id,
                    std::optional<std::string> result);
LiveGame* find_game(TrainingState& state, std::string_view id);

// Publishes the state into the attached feed when it changed since the last publication, at
// most once every 250 ms; `running` is the settings' wish to contribute. Answers how long to
// wait for the next frame when a change is held back.
std::optional<std::chrono::milliseconds> publish_feed(TrainingState& state,
                                                      bool running,
                                                      feed::PublishPace::Clock::time_point now);

void handle_event(TrainingState& state, TrainingHost& host, TrainingEvent event);
// The idle watcher's change (true: the computer became idle).
void handle_idle(TrainingState& state, TrainingHost& host, bool idle);

}  // namespace moriv::app::training
