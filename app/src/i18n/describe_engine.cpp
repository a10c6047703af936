#include "i18n/describe_engine.h"

#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {
namespace {

// What the engine library's plain report of a missing or stopped engine says, taken apart so
// that the words are the catalogue's. Texts from outside (the system's reason, a path, the
// engine's own last line of output) are kept as they are.
struct EngineReport {
    std::string kind = "other";
    std::string code;
    std::string signal;
    std::string phase;
    std::string detail;
    std::string line;
};

std::string_view after(std::string_view text, std::string_view prefix) {
    return text.substr(prefix.size());
}

// The digits at the front of `text`, removed from it.
std::string take_digits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    std::string digits(text.substr(0, n));
    text.remove_prefix(n);
    return digits;
}

// The engine's own words in its last line: what the C++ runtime wrote in front of an
// exception's text at termination ("  what():  ") is the library's, not the engine's.
std::string engine_words(std::string_view line) {
    constexpr std::string_view WHAT = "what():";
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || !line.substr(start).starts_with(WHAT))
        return std::string(line);
    line.remove_prefix(start + WHAT.size());
    const std::size_t text = line.find_first_not_of(' ');
    return text == std::string_view::npos ? std::string() : std::string(line.substr(text));
}

// "it wrote a line of more than 262144 bytes on its standard output": the program's reason for
// ending an engine whose output it cannot read, with the limit taken into `detail`.
bool read_overlong(std::string_view line, EngineReport& r) {
    constexpr std::string_view HEAD = "it wrote a line of more than ";
    constexpr std::string_view TAIL = " bytes on its standard output";
    if (!line.starts_with(HEAD) || !line.ends_with(TAIL))
        return false;
    std::string_view bytes = line.substr(HEAD.size(), line.size() - HEAD.size() - TAIL.size());
    std::string digits = take_digits(bytes);
    if (digits.empty() || !bytes.empty())
        return false;
    r.detail = std::move(digits);
    return true;
}

// "exit code: 3)", "signal: 9 (SIGKILL))" or "already reaped)", then ": " and the engine's
// last line when it wrote one.
void read_exit(std::string_view rest, EngineReport& r) {
    if (rest.starts_with("exit code: ")) {
        rest = after(rest, "exit code: ");
        r.code = take_digits(rest);
        r.kind = r.code.empty() ? "stopped" : "exit-code";
    } else if (rest.starts_with("signal: ")) {
        rest = after(rest, "signal: ");
        r.signal = take_digits(rest);
        if (rest.starts_with(" (SIG")) {
            const std::size_t close = rest.find(')');
            if (close != std::string_view::npos) {
                r.signal += " (" + std::string(rest.substr(2, close - 2)) + ")";
                rest.remove_prefix(close + 1);
            }
        }
        r.kind = r.signal.empty() ? "stopped" : "signal";
    } else if (rest.starts_with("already reaped")) {
        rest = after(rest, "already reaped");
        r.kind = "stopped";
    } else {
        // The wait for the process failed; its reason is in the log, not for the user.
        r.kind = "stopped";
        return;
    }
    if (!rest.starts_with("): "))
        return;
    const std::string_view line = after(rest, "): ");
    // The program's own reasons for ending the engine are no words of the engine's.
    if (line == "it stopped answering")
        r.kind = "not-answering";
    else if (line == "it closed its output and did not end")
        r.kind = "closed-output";
    else if (line == "it closed its input and did not end")
        r.kind = "closed-input";
    else if (read_overlong(line, r))
        r.kind = "overlong-line";
    else
        r.line = engine_words(line);
}

EngineReport read_engine_report(std::string_view text) {
    EngineReport r;
    constexpr std::string_view NOT_RUNNING = "engine is not running: ";
    constexpr std::string_view SPAWN = "engine is not running: spawn ";
    // A question refused because the engine is gone carries the reason it went.
    if (text.starts_with(NOT_RUNNING) && !text.starts_with(SPAWN))
        text = after(text, NOT_RUNNING);
    constexpr std::string_view RESTART = "restart failed: ";
    constexpr std::string_view TIMEOUT = "engine did not become ready in time (Starting { phase: ";
    if (text == "no KataGo binary found") {
        r.kind = "no-binary";
    } else if (text == "no model found") {
        r.kind = "no-model";
    } else if (text.starts_with("io: ")) {
        r.kind = "files";
        r.detail = std::string(after(text, "io: "));
    } else if (text.starts_with("could not prepare ")) {
        r.kind = "files";
        r.detail = std::string(after(text, "could not prepare "));
    } else if (text.starts_with("refused path ")) {
        r.kind = "files";
        r.detail = std::string(after(text, "refused path "));
    } else if (text.starts_with(SPAWN)) {
        r.kind = "start-failed";
        r.detail = std::string(after(text, SPAWN));
    } else if (text.starts_with(RESTART) && after(text, RESTART).starts_with(SPAWN)) {
        r.kind = "restart-failed";
        r.detail = std::string(after(after(text, RESTART), SPAWN));
    } else if (text.starts_with("engine died (")) {
        read_exit(after(text, "engine died ("), r);
    } else if (text.starts_with(TIMEOUT)) {
        r.kind = "timeout";
        const std::string_view phase = after(text, TIMEOUT);
        r.phase = phase.starts_with("LoadingModel") ? "loading-model"
                  : phase.starts_with("Tuning")     ? "tuning"
                                                    : "launching";
    } else if (text == "the engine closed its input" ||
               text.starts_with("failed to write to engine: ")) {
        r.kind = "closed-input";
    } else if (text.starts_with("engine events dropped (")) {
        r.kind = "events-dropped";
    } else if (text == "shut down") {
        r.kind = "shut-down";
    }
    return r;
}

}  // namespace

std::string engine_failure(std::string_view report) {
    // Panels word the engine's state every frame: nothing here logs.
    if (report.empty())
        return {};
    // The user's own Cancel of a tuning engine (app::engine::TUNING_CANCELLED).
    if (report == "tuning cancelled")
        return tr("errors-engine-tuning-cancelled");
    constexpr std::string_view NO_MODEL_AT = "no model found at ";
    if (report.starts_with(NO_MODEL_AT))
        return tr("errors-engine-no-model-at", {{"path", std::string(after(report, NO_MODEL_AT))}});
    const EngineReport r = read_engine_report(report);
    std::string text = tr("errors-engine", {{"kind", r.kind},
                                            {"code", r.code},
                                            {"signal", r.signal},
                                            {"phase", r.phase},
                                            {"detail", r.detail}});
    if (!r.line.empty())
        text = tr("errors-engine-last-line", {{"reason", std::move(text)}, {"line", r.line}});
    return text;
}

std::string engine_query_error(std::string_view text) {
    if (read_engine_report(text).kind == "other")
        return std::string(text);
    return engine_failure(text);
}

}  // namespace moriv::app::i18n::describe
