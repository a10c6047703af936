/*
 * Picks catalogue messages for a training state and fills in their numbers, storing nothing
 * between calls. The status line is chosen by a fixed order of tests: the paused flag, then the
 * idle flag, then the alternative held in the status variant, with the stopped text when none
 * matches. The failure sentence looks first at a start failure and after that at a failed run, so
 * the two are not shown together.
 */
#include "training/texts.h"

#include <cmath>
#include <limits>

#include "i18n/i18n.h"

namespace moriv::app::training {
namespace {

namespace failure = moriv::engine::contribute::failure;

// A double holds whole numbers exactly up to 2^53; larger counts are rounded to a nearby value.
double as_number(std::uint64_t n) {
    return static_cast<double>(n);
}

std::string phase_text(ContributePhase phase) {
    switch (phase) {
        case ContributePhase::CheckingGpu:
            return i18n::tr("training-status-checking");
        case ContributePhase::TestingModel:
            return i18n::tr("training-status-testing");
        case ContributePhase::Stopping:
            return i18n::tr("training-status-stopping");
        case ContributePhase::Connecting:
            // Connecting leaves the switch and shares the final return, which also covers a value
            // outside the named phases.
            break;
    }
    return i18n::tr("training-status-connecting");
}

std::string playing_text(const TrainingState& state) {
    // Ended games can still be in the list, so its size is not the number being played.
    std::uint64_t playing = 0;
    for (const auto& g : state.games)
        if (!g.ended())
            ++playing;
    std::string out = i18n::tr("training-status-playing", {{"games", as_number(playing)}});
    if (state.rate)
        out += " · " + i18n::tr("training-rate", {{"rate", as_number(rounded_rate(*state.rate))}});
    out += " · " + i18n::tr("training-uploaded", {{"count", as_number(state.uploaded)}});
    return out;
}

std::string refusal_text(const std::optional<TrainingFailure>& refusal,
                         std::optional<std::int32_t> exit_code) {
    // Without a refusal the exit code decides the wording, and a run with neither is reported as
    // killed.
    if (!refusal) {
        if (exit_code)
            return i18n::tr("training-failed-exit", {{"code", static_cast<double>(*exit_code)}});
        return i18n::tr("training-failed-killed");
    }
    if (std::holds_alternative<failure::Unsupported>(*refusal))
        return i18n::tr("training-failed-unsupported");
    if (std::holds_alternative<failure::EmailNotVerified>(*refusal))
        return i18n::tr("training-failed-email");
    if (std::holds_alternative<failure::LoginRefused>(*refusal))
        return i18n::tr("training-failed-login");
    if (const auto* server = std::get_if<failure::ServerError>(&*refusal))
        return i18n::tr("training-failed-server", {{"status", static_cast<double>(server->status)},
                                                   {"detail", server->detail}});
    // std::get throws for an alternative other than Other, so a new kind of failure needs its own
    // branch above this line.
    return i18n::tr("training-failed-other",
                    {{"message", std::get<failure::Other>(*refusal).message}});
}

}  // namespace

std::uint64_t download_percent(std::uint64_t received, std::uint64_t total) {
    if (total == 0)
        return 0;
    std::uint64_t product = 0;
    // 1 of 3 gives 100 / 3 = 33. From about 1.8e17 received bytes the product no longer fits 64
    // bits, and the largest value stands in for it.
    if (__builtin_mul_overflow(received, std::uint64_t{100}, &product))
        product = std::numeric_limits<std::uint64_t>::max();
    return product / total;
}

std::uint64_t rounded_rate(double rate) {
    if (!(rate > 0))  // negative, zero or NaN
        return 0;
    const double r = std::round(rate);
    // The limit is 2^64, which a double holds exactly. Casting a double of that size or more to
    // the integer type is undefined, so it must be caught before the cast.
    if (r >= 18446744073709551616.0)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(r);
}

std::string status_text(const TrainingState& state, bool paused, bool waiting_for_idle) {
    // The flags come before the status, so a paused contribution reads as paused even while its
    // status is still Playing.
    if (paused)
        return i18n::tr("training-status-paused");
    if (waiting_for_idle)
        return i18n::tr("training-status-waiting-idle");
    if (const auto* starting = std::get_if<status::Starting>(&state.status))
        return phase_text(starting->phase);
    if (const auto* download = std::get_if<status::Downloading>(&state.status)) {
        return i18n::tr(
            "training-status-downloading",
            {{"network", download->network},
             {"percent", as_number(download_percent(download->received, download->total))}});
    }
    if (std::holds_alternative<status::Stopping>(state.status))
        return i18n::tr("training-status-stopping");
    if (std::holds_alternative<status::Playing>(state.status))
        return playing_text(state);
    return i18n::tr("training-status-stopped");
}

std::optional<std::string> failure_text(const TrainingState& state) {
    if (state.start_failure) {
        if (std::holds_alternative<start_failure::NoLogin>(*state.start_failure))
            return i18n::tr("training-no-login");
        if (std::holds_alternative<start_failure::NoEngine>(*state.start_failure))
            return i18n::tr("training-no-engine");
        return i18n::tr("training-io",
                        {{"message", std::get<start_failure::Io>(*state.start_failure).message}});
    }
    const auto* failed = std::get_if<status::Failed>(&state.status);
    if (failed == nullptr)
        return std::nullopt;
    std::string out = refusal_text(failed->failure, failed->exit_code);
    // The notice is reached only for a failed run, since a start failure has already returned.
    if (state.retry_pending)
        out += " " + i18n::tr("training-retrying");
    return out;
}

}  // namespace moriv::app::training
