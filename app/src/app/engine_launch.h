#pragma once
// Engine launch, the runtime's side: the launch configuration from the settings, the process
// knobs of tests, and starting KataGo with its scheduler and reporting tasks on the runtime.
// Kept apart from the App's engine control (app/engine.h) so that code which only moves
// through the game or swaps records does not compile the runtime.
//
// Thread contract: UI thread only. spawn_engine enters the runtime to start the process, the
// scheduler and the three tasks that report back through AppEvents.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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

#include "app/app.h"
#include "engine_state.h"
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

// Knobs for tests: how long an engine may take to become ready before it is reported and the
// clock the readiness watch's time runs on, how long it may stay silent before it is stopped
// and the clock that time runs on (none: the steady clock), and the process's restart delay
// and clock.
struct EngineKnobs {
    std::chrono::steady_clock::duration boot_timeout = std::chrono::seconds(120);
    std::function<std::chrono::steady_clock::time_point()> boot_clock;
    std::chrono::steady_clock::duration answer_limit = engine::ANSWER_LIMIT;
    std::function<std::chrono::steady_clock::time_point()> start_clock;
    moriv::engine::process::Options process;
    // The cores a CPU build's threads are fitted to; none: those this process may run on.
    std::optional<std::uint32_t> cores;
    // How long an own KataGo met for the first time is given to name its backend.
    std::chrono::milliseconds backend_limit = std::chrono::seconds(5);
};

// What an engine start hands the App.
struct RunningEngine {
    std::optional<std::filesystem::path> model_path;
    std::filesystem::path executable_path;
    std::shared_ptr<moriv::engine::EngineBackend> engine;
    std::shared_ptr<moriv::engine::Scheduler> scheduler;
    std::shared_ptr<moriv::engine::KataGoProcess> process;
    moriv::runtime::Receiver<moriv::engine::SchedulerEvent> results;
    // How many positions it analyses at once and with how many threads, and why.
    moriv::engine::LaunchThreads threads;
    // The output forwarder and the readiness watch: stopped before a replaced engine is shut
    // down, so that its last words do not land on the engine that replaced it.
    std::vector<runtime::TaskHandle> reporters;
    // The backend of an engine the program installed; none for the player's own KataGo.
    std::optional<moriv::engine::manifest::BuildBackend> installed_backend;
    // The engine log's last line before this start: its own lines follow.
    std::uint64_t log_from = 0;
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

}  // namespace moriv::app::engine
