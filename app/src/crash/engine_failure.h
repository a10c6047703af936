#pragma once
// Reports of engines that fail: a build or model that fails a step of its set-up, or the
// engine that comes with the program failing its check at launch, becomes one crash-report
// event, so that failing builds and machines show on the report service. Whether it leaves
// the machine is the crash-report client's decision (the user's consent); the profile folder
// is written "~" in the message and in every line of the log tail first, and every absolute
// path left "<path>", since KataGo's lines name the model's and the config's files wherever
// they are.
//
// Thread contract: `report_engine_failure` runs on the UI thread (the client sends on its own
// thread); the rest are pure and run on any thread.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace moriv::app::events {

struct EngineFailure {
    std::string message;                 // the failure's own description
    std::vector<std::string> log_tail;   // engine output that goes with it; may be empty
    std::optional<std::string> asset;    // the build or model that failed
    std::optional<std::string> backend;  // the build's backend by its manifest name
    std::optional<std::string> katago_tag;
    std::string stage;           // "verify" at launch, else the set-up step ("download", …)
    std::string engine_channel;  // "stable" or "beta"
    bool from_offer = false;     // false: the engine that comes with the program
};

// The event's content, with its tags in their fixed order.
struct EngineFailureEvent {
    std::string level;  // "error"
    std::string message;
    std::vector<std::string> fingerprint;
    std::vector<std::pair<std::string, std::string>> tags;
    std::optional<std::string> log_tail;  // the extra value, when there are lines
    bool operator==(const EngineFailureEvent&) const = default;
};

// Every line with the folder written "~" (see `system_report::redact_path`), in order.
std::vector<std::string> redact_lines(std::vector<std::string> lines, std::string_view folder);

// The record with its message and log tail redacted against `home` (empty: nothing is).
EngineFailure redacted(EngineFailure failure, std::string_view home);

// The event of a redacted record; `app_beta`: the program runs on its beta channel.
EngineFailureEvent engine_failure_event(const EngineFailure& failure, bool app_beta);

// The event in the report service's form, ready for the client.
nlohmann::json to_json(const EngineFailureEvent& event);

// Redacts against the user's home folder, builds the event and hands it to the client.
void report_engine_failure(EngineFailure failure);

}  // namespace moriv::app::events
