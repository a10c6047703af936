/*
 * Turns one failed engine step into a crash-report event and hands it to the client. A record goes
 * through in a fixed order: its message and log lines are redacted first, then the tagged event is
 * built from the cleaned record, then its JSON goes to `crash::capture`, which may drop it. No
 * state is kept between calls.
 */
#include "crash/engine_failure.h"

#include "crash/client.h"
#include "crash/report.h"

namespace moriv::app::events {

// The folder is written "~" before the masking, so a bare profile folder with a space in its name
// is recognised whole: "C:\Users\Ann Lee" becomes "~", where masking first would leave "<path>
// Lee".
std::vector<std::string> redact_lines(std::vector<std::string> lines, std::string_view folder) {
    for (std::string& line : lines)
        line = system_report::mask_paths(system_report::redact_path(line, folder));
    return lines;
}

EngineFailure redacted(EngineFailure failure, std::string_view home) {
    failure.message = system_report::mask_paths(system_report::redact_path(failure.message, home));
    failure.log_tail = redact_lines(std::move(failure.log_tail), home);
    return failure;
}

EngineFailureEvent engine_failure_event(const EngineFailure& failure, bool app_beta) {
    EngineFailureEvent out;
    out.level = "error";
    out.message = "engine " + failure.stage + " failed: " + failure.message;
    const std::string backend = failure.backend.value_or("none");
    // The message is left out, so failures of one stage and backend share a fingerprint whatever
    // their wording.
    out.fingerprint = {"engine-failure", failure.stage, backend};
    out.tags = {
        {"engine.stage", failure.stage},
        {"engine.source", failure.from_offer ? "offer" : "bundle"},
        {"engine.backend", backend},
        {"engine.channel", failure.engine_channel},
        {"app.channel", app_beta ? "beta" : "stable"},
    };
    if (failure.asset)
        out.tags.emplace_back("engine.asset", *failure.asset);
    if (failure.katago_tag)
        out.tags.emplace_back("engine.katago_tag", *failure.katago_tag);
    if (!failure.log_tail.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < failure.log_tail.size(); ++i) {
            if (i > 0)
                joined += '\n';
            joined += failure.log_tail[i];
        }
        out.log_tail = std::move(joined);
    }
    return out;
}

nlohmann::json to_json(const EngineFailureEvent& event) {
    nlohmann::json out = crash::message_event(event.level, event.message);
    out["fingerprint"] = event.fingerprint;
    nlohmann::json tags = nlohmann::json::object();
    for (const auto& [key, value] : event.tags)
        tags[key] = value;
    out["tags"] = std::move(tags);
    if (event.log_tail)
        out["extra"] = {{"log_tail", *event.log_tail}};
    return out;
}

void report_engine_failure(EngineFailure failure) {
    // The client's own hook does not look into "extra", so the log tail has to be redacted here.
    const EngineFailure clean = redacted(std::move(failure), system_report::profile_folder());
    crash::capture(to_json(engine_failure_event(clean, system_report::on_beta_channel())));
}

}  // namespace moriv::app::events
