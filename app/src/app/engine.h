#pragma once
// Engine control, the App's side: starting an engine (or the stand-by engine when none can
// run) and switching the review to it, and the one place where the engine's focus follows the
// user. Light on purpose: the runtime's half (launch configuration, spawning) is in
// app/engine_launch.h, so the many callers that move to a node do not compile Asio.
//
// Thread contract: UI thread only.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/engine/scheduler_types.h"
#include "moriv/game/game.h"
#include "moriv/review/sgf/record.h"

#include "app/app.h"
#include "document.h"

namespace moriv::review {
struct Review;
struct ReviewUpdate;
}  // namespace moriv::review

namespace moriv::app::engine {

// Starts or restarts the engine from the current settings without asking it anything:
// start-up sends its own first questions once the App is built. The stand-by engine takes over
// when none can start, and the replaced engine is shut down. True when the model in use
// changed (the old model's analyses are dropped). An own KataGo met for the first time is first
// asked its backend on the background runtime: meanwhile the engine shows as starting, with no
// engine and no scheduler, and it starts when the answer comes (`on_backend_answered`).
bool start_engine(App& app);

// The backend question asked before the start numbered `generation` ended: that start follows,
// unless another start (or the exit) replaced it.
void on_backend_answered(App& app, std::uint64_t generation);

// Starts the engine as `start_engine` does, then focuses the review on the current node again,
// and on its line too when the model changed and the line is analysed.
void relaunch_engine(App& app);

// Puts the stand-by engine in the engine's place with the reason none runs: the review works
// on, every request refused with the reason, and the caption says "No engine".
void start_standby(App& app, const std::string& reason);

// A changed executable and model pair starts the engine log afresh.
void note_engine_paths(App& app, EnginePathPair pair);

// Shuts the engine down for good (at exit): no child outlives the window.
void shutdown_engine(App& app);

// The engine's clock (the process knob of tests, else the steady clock).
std::chrono::steady_clock::time_point engine_clock(const App& app);

// The running engine says itself that it is tuning (a first start on a graphics card): it is
// neither failed nor to be started again, which would tune it from the beginning.
bool still_tuning(const App& app);

// The user's Cancel of a tuning engine: the engine is ended and stays Failed with "tuning
// cancelled", from where Try again starts it (and its tuning) afresh.
void cancel_tuning(App& app);

// While the engine tunes, the caption's time so far follows the engine's clock; true while it
// does, so that the frame wakes to show the next second.
bool tick_tuning(App& app);

// The clock the time an engine is given to answer runs on (the start-clock knob of tests, else
// the steady clock).
std::chrono::steady_clock::time_point start_clock(const App& app);

// An engine that has not answered within the answer limit (its tuning counted as progress):
// the engine is stopped and stays Failed with `message` and the limit's seconds, whose words
// offer Choose… and Try again. Once per start; nothing while it tunes.
void stop_unanswered(App& app, std::string message);

// Watches the time a starting or restarting engine has been given: stops it at the limit.
// Returns how long is left while the time runs, so that the frame wakes for it.
std::optional<std::chrono::steady_clock::duration> tick_start_limit(App& app);

// Watches a ready engine (`moriv::engine::StallWatch`, on the start clock): when it says
// nothing (no line on either stream) for longer than the pace of the queries outstanding
// allows (the scheduler's stall bound), or, with nothing asked, does not answer the version
// question it is asked after a quiet while, it is said and the engine is ended, the restart
// budget deciding as for any death. Returns how long is left while the time runs.
std::optional<std::chrono::steady_clock::duration> tick_stall(App& app);

// Makes the node the current one and moves the review's focus there. Autoplay and a pending
// step after a guess stop unless the node is the one they are stepping to themselves
// (`CommandState::autoplay_last_step`, set just before the call).
void go_to_node(App& app, game::NodeKey node);

// Focuses the review on the current node again (after the engine became ready), and starts
// the engine statistics over.
void resume_analysis(App& app);

// Puts a record's stored analysis into the review.
void restore_stored_analysis(review::Review& review, review::sgf::LoadedAnalyses stored);

// What belongs to the record that was open goes with it: the Play tool in hand, guess mode
// off with an empty tally, no game against the engine, no autoplay, no analysis mode, no
// counting and no gesture under way.
void reset_record_state(App& app);

// Installs an opened record as the game under review, at `target` (none: the end of the main
// line), with its stored analysis.
void replace_game(App& app,
                  game::Game game,
                  review::sgf::LoadedAnalyses stored,
                  document::Document doc,
                  std::optional<game::NodeKey> target = std::nullopt);

// KataGo refused per-query options of the user's and the queries went again without them:
// each option is told once for the engine in use, in a notice and in the engine's log.
void tell_refused_options(App& app, const moriv::engine::event::OptionsRefused& refused);

// Applies what the review merged this frame: logs failed queries, tells the options the engine
// refused, and notes when the current node's analysis changed.
void apply_analysis_update(App& app, const review::ReviewUpdate& update);

}  // namespace moriv::app::engine
