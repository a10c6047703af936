#pragma once
// Engine control, the App's side: the launch configuration from the settings, starting an
// engine (or the stand-by engine when none can run) and switching the review to it, the
// scheduler's settings, and the one place where the engine's focus follows the user.
//
// Thread contract: UI thread only. spawn_engine enters the runtime to start the process, the
// scheduler and the three tasks that report back through AppEvents.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/process.h"
#include "moriv/engine/resolve.h"
#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"
#include "moriv/review/sgf/record.h"

#include "app/app.h"
#include "runtime.h"
#include "settings/settings.h"

namespace moriv::app::engine {

// What an engine start is given: the user's launch overrides, the configured program and
// model (none when unset or empty) and KataGo's neural-net cache exponent.
using EngineConfig = moriv::engine::EngineRunConfig;

// The launch settings kept for the running engine.
struct LaunchSettings {
    std::vector<std::pair<std::string, std::string>> launch_overrides;
    std::uint32_t nn_cache_power = 20;
    std::uint64_t memory_budget = 0;
    std::vector<std::pair<std::string, std::string>> query_overrides;
    bool operator==(const LaunchSettings&) const = default;
};

// The program and model the start would use.
struct EnginePaths {
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
};

// Knobs for tests: how long an engine may take to become ready, and the process's restart
// delay and clock.
struct EngineKnobs {
    std::chrono::steady_clock::duration boot_timeout = std::chrono::seconds(120);
    moriv::engine::process::Options process;
};

// What an engine start hands the App.
struct RunningEngine {
    std::optional<std::filesystem::path> model_path;
    std::filesystem::path executable_path;
    std::shared_ptr<moriv::engine::EngineBackend> engine;
    std::shared_ptr<moriv::engine::Scheduler> scheduler;
    std::shared_ptr<moriv::engine::KataGoProcess> process;
    moriv::runtime::Receiver<moriv::engine::SchedulerEvent> results;
    // The output forwarder and the readiness watch: stopped before a replaced engine is shut
    // down, so that its last words do not land on the engine that replaced it.
    std::vector<runtime::TaskHandle> reporters;
};

// The machine's installed memory, read once for the run.
std::optional<std::uint64_t> physical_memory();

EngineConfig engine_config(const settings::EngineSection& section);
LaunchSettings launch_settings(const settings::EngineSection& section);
EnginePaths engine_launch_config(const App& app);

// The query overrides as the scheduler's table: "true"/"false" as booleans, numbers as
// numbers, anything else as text.
moriv::engine::json::Object query_table(const settings::EngineSection& section);

// Starts KataGo, its scheduler and the three reporting tasks. The error's text becomes the
// stand-by engine's reason.
Result<RunningEngine, std::string> spawn_engine(const runtime::Handle& rt,
                                                const runtime::EventSender& events,
                                                const EngineConfig& config,
                                                const std::filesystem::path& data_dir,
                                                std::uint64_t generation,
                                                std::shared_ptr<moriv::engine::EngineLog> log,
                                                const EngineKnobs& knobs);

// Starts or restarts the engine from the current settings; the stand-by engine takes over
// when none can start. The replaced engine is shut down.
void relaunch_engine(App& app);

// Puts the stand-by engine in the engine's place with the reason none runs: the review works
// on, every request refused with the reason, and the caption says "No engine".
void start_standby(App& app, const std::string& reason);

// Shuts the engine down for good (at exit): no child outlives the window.
void shutdown_engine(App& app);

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

// Applies what the review merged this frame: logs failed queries and notes when the current
// node's analysis changed.
void apply_analysis_update(App& app, const review::ReviewUpdate& update);

}  // namespace moriv::app::engine
