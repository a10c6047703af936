#pragma once
// The application's side of the training contribution: what it is doing, the account it
// runs for, the games being played and everything the controller decides from.
//
// Thread contract: UI thread only. Background work reports through TrainingEvent values;
// the idle watcher shares only the threshold cell and its own stop flag.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/engine/contribute_line.h"
#include "moriv/engine/contribute_process.h"
#include "moriv/engine/engine_log.h"

#include "events/training_event.h"
#include "platform/idle.h"
#include "training/live_game.h"

namespace moriv::app::training {

using moriv::engine::contribute::ContributePhase;
using moriv::engine::contribute::TrainingFailure;

namespace status {
struct Stopped {
    bool operator==(const Stopped&) const = default;
};

struct Starting {
    ContributePhase phase = ContributePhase::Connecting;
    bool operator==(const Starting&) const = default;
};

struct Downloading {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
    std::string network;
    bool operator==(const Downloading&) const = default;
};

struct Playing {
    bool operator==(const Playing&) const = default;
};

struct Stopping {
    bool operator==(const Stopping&) const = default;
};

// The last run ended on its own: its exit code and the refusal its output gave.
struct Failed {
    std::optional<std::int32_t> exit_code;
    std::optional<TrainingFailure> failure;
    bool operator==(const Failed&) const = default;
};
}  // namespace status

using TrainingStatus = std::variant<status::Stopped,
                                    status::Starting,
                                    status::Downloading,
                                    status::Playing,
                                    status::Stopping,
                                    status::Failed>;

// Starting, Downloading, Playing and Stopping.
bool is_active(const TrainingStatus& s);
// Unsupported, EmailNotVerified and LoginRefused: a run ending with one is not retried.
bool is_permanent(const TrainingFailure& f);

namespace account {
struct Loading {
    bool operator==(const Loading&) const = default;
};

struct SignedOut {
    bool operator==(const SignedOut&) const = default;
};

struct SignedIn {
    std::string name;
    bool operator==(const SignedIn&) const = default;
};
}  // namespace account

using AccountState = std::variant<account::Loading, account::SignedOut, account::SignedIn>;

struct TrainingState {
    std::optional<double> rate;
    std::vector<LiveGame> games;  // being played first, then at most 8 ended
    // The main view's nodes matching the followed live game's line (the document names the
    // game); empty when nothing is followed.
    std::vector<game::NodeKey> followed_line;
    TrainingStatus status = status::Stopped{};
    std::uint64_t games_at_once = 1;
    std::uint64_t move_sequence = 0;
    std::uint32_t uploaded = 0;
    std::string sign_in_name;
    std::string sign_in_password;
    AccountState account = account::Loading{};
    std::optional<StartFailure> start_failure;
    std::chrono::milliseconds retry_delay{60'000};
    // How long a stopped child has to end before it is killed.
    std::chrono::milliseconds stop_grace{moriv::engine::contribute::STOP_GRACE};
    // A test hook: this many seconds of quiet count as idle, whatever the settings say.
    std::optional<std::uint32_t> idle_threshold_hook_s;
    std::shared_ptr<moriv::engine::EngineLog> log = moriv::engine::EngineLog::create();
    std::shared_ptr<moriv::engine::contribute::ContributeLauncher> launcher;
    std::shared_ptr<std::atomic<std::uint32_t>> idle_threshold =
        std::make_shared<std::atomic<std::uint32_t>>(0);
    std::unique_ptr<moriv::engine::contribute::RunControl> run;
    std::uint64_t run_generation = 0;
    std::uint64_t account_generation = 0;
    std::optional<platform::idle::Watcher> idle_watcher;
    bool retry_pending = false;
    bool idle_supported = false;
    bool idle_now = false;
    bool paused = false;
    bool idle_watch_disabled = false;
    bool changed = true;
    // The screensaver's feed: none unless something attached one (start-up attaches none).
    std::shared_ptr<feed::Feed> feed;
    feed::PublishPace publish_pace;
};

// The one constructor: the launcher, the 60-second retry (or its test hook), the skip flag
// clear, no feed publisher and no screensaver installer. `idle_supported` is the start-up
// probe's answer.
TrainingState new_state(std::shared_ptr<moriv::engine::contribute::ContributeLauncher> launcher,
                        bool idle_supported);

}  // namespace moriv::app::training
