#pragma once
// What the training contribution's background work tells the application: an account
// request's result, a run's start and each of its events, the retry timer, and a finished
// game's result. Every result carries the generation its work was started under, so that the
// controller can drop what a newer request has overtaken.
//
// Thread contract: plain values, built on a worker and moved to the UI thread inside an
// AppEvent. A RunStarted may carry the only control of a running child.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "moriv/engine/contribute_process.h"

namespace moriv::app::training {

// Why a run cannot start.
namespace start_failure {
struct NoLogin {
    bool operator==(const NoLogin&) const = default;
};

struct NoEngine {
    bool operator==(const NoEngine&) const = default;
};

struct Io {
    std::string message;  // English, never holding the password
    bool operator==(const Io&) const = default;
};
}  // namespace start_failure

using StartFailure =
    std::variant<start_failure::NoLogin, start_failure::NoEngine, start_failure::Io>;

namespace training_event {
// A sign-in, sign-out or start-up read finished: the stored name (none after a sign-out or
// without an account), or the error's text when `failed`.
struct AccountResult {
    bool failed = false;
    std::optional<std::string> value;
    std::uint64_t request = 0;
    bool operator==(const AccountResult&) const = default;
};

// A run's child started (its control), or the run could not start.
struct RunStarted {
    std::uint64_t generation = 0;
    std::variant<std::unique_ptr<moriv::engine::contribute::RunControl>, StartFailure> outcome;
};

struct RunEvent {
    std::uint64_t generation = 0;
    moriv::engine::contribute::ContributeEvent event;
};

struct RetryDue {
    std::uint64_t generation = 0;
};

// A finished game's result as its record file gives it.
struct GameResult {
    std::string game_id;
    std::optional<std::string> result;
    bool operator==(const GameResult&) const = default;
};
}  // namespace training_event

using TrainingEvent = std::variant<training_event::AccountResult,
                                   training_event::RunStarted,
                                   training_event::RunEvent,
                                   training_event::RetryDue,
                                   training_event::GameResult>;

}  // namespace moriv::app::training
