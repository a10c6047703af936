#pragma once
// The App's picture of the engine: the indicator state the menu bar and the empty areas show,
// the recent output lines, the launch generation, the visit factor, the paths in use and the
// phase of the engine setup job.
// Light on purpose (no runtime headers): the shell holds it.
//
// Thread contract: UI thread only.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "moriv/engine/phase.h"
#include "moriv/engine/stall_watch.h"

#include "engine_setup/state.h"

namespace moriv::app::engine {

namespace indicator {
// No engine can run; the reason says why.
struct Absent {
    std::string reason;
    bool operator==(const Absent&) const = default;
};

// 0 launching, 1 loading the model, 2 tuning.
struct Starting {
    moriv::engine::status::Phase phase = moriv::engine::status::Phase::Launching;
    // While tuning: for how long so far, in whole seconds of the engine's clock.
    std::uint32_t tuning_seconds = 0;
    bool operator==(const Starting&) const = default;
};

struct Ready {
    bool operator==(const Ready&) const = default;
};

// The engine stopped and the process is bringing it back; the text of the failure is kept.
struct Restarting {
    std::string reason;
    bool operator==(const Restarting&) const = default;
};

// The restart budget is spent, or the engine never started.
struct Failed {
    Failed() = default;

    Failed(std::string m, std::optional<std::uint32_t> unanswered = std::nullopt)
        : message(std::move(m)), unanswered_seconds(unanswered) {}

    std::string message;
    // Set when the engine gave no answer within this many seconds of its start and was
    // stopped; its words then say so.
    std::optional<std::uint32_t> unanswered_seconds;
    bool operator==(const Failed&) const = default;
};
}  // namespace indicator

using IndicatorState = std::variant<indicator::Absent,
                                    indicator::Starting,
                                    indicator::Ready,
                                    indicator::Restarting,
                                    indicator::Failed>;

// The reason an engine whose tuning the player cancelled is Failed with: the player's choice,
// worded as such and not as a failure.
inline constexpr std::string_view TUNING_CANCELLED = "tuning cancelled";

inline bool tuning_cancelled(const IndicatorState& state) {
    const auto* f = std::get_if<indicator::Failed>(&state);
    return f != nullptr && f->message == TUNING_CANCELLED;
}

// The engine gave no answer in time and was stopped: nothing it said before it went changes
// that.
inline bool stopped_unanswered(const IndicatorState& state) {
    const auto* f = std::get_if<indicator::Failed>(&state);
    return f != nullptr && f->unanswered_seconds.has_value();
}

// How long a start of the engine may give no sign of life before it is stopped; its tuning is a
// sign of life.
inline constexpr std::chrono::seconds ANSWER_LIMIT{120};

// How many of the engine's recent output lines are kept for the status popover.
inline constexpr std::size_t RECENT_LINES = 20;

using EnginePathPair =
    std::pair<std::optional<std::filesystem::path>, std::optional<std::filesystem::path>>;

struct EngineView {
    IndicatorState indicator = indicator::Absent{};
    std::deque<std::string> recent_lines;
    // 1 for the engine started with the window, one more for each relaunch; 0 before any.
    std::uint64_t generation = 0;
    // The launch whose start-up lines named its backend, kept for the program's next start.
    std::uint64_t backend_noted = 0;
    // When the engine's start-up lines first said it is tuning, on the engine's clock; none
    // while it is not tuning.
    std::optional<std::chrono::steady_clock::time_point> tuning_since;
    // When the engine's current start began (a launch, or a restart), on the start clock;
    // none once it answered, tuned or failed: the time it is given to answer runs from here.
    std::optional<std::chrono::steady_clock::time_point> starting_since;
    // While the engine is ready: how long, on the start clock, it has said nothing, and
    // whether it was asked meanwhile if it is still there.
    moriv::engine::StallWatch stall;
    // Raised for the rest of the run when findings are verified at a higher visit limit.
    std::uint32_t visit_factor = 1;
    // The model the running engine thinks with.
    std::optional<std::filesystem::path> model_in_use;
    // The executable and model pair last noted; a change clears the engine log.
    std::optional<EnginePathPair> noted_paths;
    // Set when an opened record names the models of its stored analysis.
    bool model_check = false;
    // The engine's refusal of the shown position last put in a notice, so that stepping
    // through a record the engine refuses throughout says so once; cleared with the record.
    std::optional<std::string> shown_query_failure;
    // The per-query options the engine in use refused, each told once to the user.
    std::set<std::string> told_refused;
    // The engine setup: catalogues, plan, the install job and its phase, which the indicator,
    // the popover and the empty areas show.
    engine_setup::SetupState setup;
};

}  // namespace moriv::app::engine
