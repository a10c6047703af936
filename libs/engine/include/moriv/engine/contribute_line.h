#pragma once
// The lines KataGo's contribute mode prints, classified one at a time: move records of the
// training games, games started and finished, model downloads, start-up phases, the speed,
// and the failures the training server or KataGo itself reports. Anything else is
// Unrecognized; the parser never fails.
//
// Pure values and functions with no state between lines; safe on any thread (both output
// streams are parsed at the same time).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/engine/selfplay.h"

namespace moriv::engine::contribute {

// A start-up phase, or the stop KataGo was told of. The first three are, in the same order,
// the phases of a starting run.
enum class ContributePhase : std::uint8_t { Connecting, CheckingGpu, TestingModel, Stopping };

namespace failure {
struct Unsupported {
    bool operator==(const Unsupported&) const = default;
};

struct EmailNotVerified {
    bool operator==(const EmailNotVerified&) const = default;
};

struct LoginRefused {
    bool operator==(const LoginRefused&) const = default;
};

struct ServerError {
    std::uint16_t status = 0;
    std::string detail;
    bool operator==(const ServerError&) const = default;
};

struct Other {
    std::string message;
    bool operator==(const Other&) const = default;
};
}  // namespace failure

// Why a run failed, as its output tells it.
using TrainingFailure = std::variant<failure::Unsupported,
                                     failure::EmailNotVerified,
                                     failure::LoginRefused,
                                     failure::ServerError,
                                     failure::Other>;

namespace line {
// One move of a training game; the record is owned here and moves with the line.
struct MoveRecord {
    std::unique_ptr<SelfplayMove> record;

    bool operator==(const MoveRecord& o) const {
        return record == o.record || (record && o.record && *record == *o.record);
    }
};

struct GameStarted {
    bool rating = false;  // two models playing each other
    bool operator==(const GameStarted&) const = default;
};

// A game ended; its record is uploaded, or being uploaded, from `sgf_path`, whose file stem is
// the game's id.
struct GameFinished {
    std::string game_id;
    std::filesystem::path sgf_path;
    bool rating = false;
    bool operator==(const GameFinished&) const = default;
};

struct Download {
    std::string model;
    std::uint64_t received = 0;
    std::uint64_t total = 0;
    bool operator==(const Download&) const = default;
};

struct Phase {
    ContributePhase phase = ContributePhase::Connecting;
    bool operator==(const Phase&) const = default;
};

// Neural-net evaluations a second.
struct Rate {
    double evals_per_second = 0;
    bool operator==(const Rate&) const = default;
};

struct Failure {
    TrainingFailure failure;
    bool operator==(const Failure&) const = default;
};

struct Unrecognized {
    bool operator==(const Unrecognized&) const = default;
};
}  // namespace line

using ContributeLine = std::variant<line::MoveRecord,
                                    line::GameStarted,
                                    line::GameFinished,
                                    line::Download,
                                    line::Phase,
                                    line::Rate,
                                    line::Failure,
                                    line::Unrecognized>;

namespace line {

// The meaning of one output line, with or without its line ending. Only a line whose first
// character is "{" is read as a move record, and such a line is nothing else.
ContributeLine parse(std::string_view text);

// The text after KataGo's time stamp: after the first ": " when the line starts with a digit
// and holds one; none otherwise.
std::optional<std::string_view> strip_timestamp(std::string_view text);

// A model's name from its download address: the trimmed address's last piece after "/",
// without a final ".bin.gz" (else ".txt.gz"); none when nothing is left.
std::optional<std::string> model_name(std::string_view address);

}  // namespace line
}  // namespace moriv::engine::contribute
