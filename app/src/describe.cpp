#include "describe.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "value_kind.h"

namespace moriv::app::i18n::describe {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::i18n::describe";

std::string path_text(const std::filesystem::path& p) {
    return moriv::text::path_to_utf8(p);
}

// The catalogue's name of an SGF field ("Board size" for SZ), or none when it has none. Only a
// key of letters is looked up: a "." would ask for an attribute of another message.
std::optional<std::string> sgf_field_name(std::string_view key) {
    const bool letters = std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!letters)
        return std::nullopt;
    return lookup("fields-sgf-" + std::string(key));
}

}  // namespace

std::string task_failed(std::string_view task_name, std::string_view report) {
    moriv::log::error(LOG_TARGET,
                      "the " + std::string(task_name) + " task failed: " + std::string(report));
    return tr("errors-task-failed");
}

std::string task_failed(const TaskFailure& f) {
    return task_failed(f.task, f.what);
}

std::string write_error(const moriv::files::WriteError& e) {
    return io_error(io_error_from(e));
}

std::string settings_error(const settings::SettingsWarning& w) {
    using namespace settings;
    return std::visit(
        overloaded{
            [](const warning::Unreadable& u) {
                return tr("errors-settings-unreadable",
                          {{"path", path_text(u.path)}, {"error", u.error}});
            },
            [](const warning::Damaged& d) {
                std::string problem_word;
                std::string detail;
                std::visit(overloaded{[&](const problem::Object&) { problem_word = "object"; },
                                      [&](const problem::Parse& p) {
                                          problem_word = "parse";
                                          detail = p.detail;
                                      },
                                      [&](const problem::Settings& p) {
                                          problem_word = "settings";
                                          detail = p.detail;
                                      }},
                           d.problem);
                std::string aside_word;
                std::string kept;
                std::string error;
                std::visit(overloaded{[&](const aside::Kept& k) {
                                          aside_word = "kept";
                                          kept = path_text(k.path);
                                      },
                                      [&](const aside::Full&) { aside_word = "full"; },
                                      [&](const aside::Failed& f) {
                                          aside_word = "failed";
                                          error = f.error;
                                      }},
                           d.aside);
                return tr("errors-settings-damaged", {{"path", path_text(d.path)},
                                                      {"problem", problem_word},
                                                      {"detail", detail},
                                                      {"aside", aside_word},
                                                      {"kept", kept},
                                                      {"max", 1000.0},
                                                      {"error", error}});
            },
            [](const warning::NotCleared& n) {
                return tr("errors-settings-not-cleared",
                          {{"path", path_text(n.path)}, {"error", n.error}});
            },
            [](const warning::NoDirectory&) { return tr("errors-settings-no-directory"); },
        },
        w);
}

std::string sgf_warning(const sgf::Warning& w, std::uint64_t line) {
    // Every call passes all eight arguments, so that each language's text may use any of them.
    double limit = 0;
    double count = 0;
    std::string key;
    std::string type;
    bool from_importer = false;
    std::visit(overloaded{[&](const sgf::warning::NestingTooDeep& k) {
                              limit = static_cast<double>(k.limit);
                          },
                          [&](const sgf::warning::NoValue& k) { key = k.key; },
                          [&](const sgf::warning::ExtraValues& k) {
                              key = k.key;
                              count = static_cast<double>(k.count);
                          },
                          [&](const sgf::warning::NotOfType& k) {
                              key = k.key;
                              type = document::value_kind_name(k.type);
                          },
                          [&](const sgf::warning::FieldNotOfType& k) {
                              key = k.key;
                              type = document::value_kind_name(k.type);
                              from_importer = true;
                          },
                          [](const auto&) {
                          }},
               w.kind);
    std::string text;
    if (from_importer) {
        // The key is the importer's own name for a header field; no SGF field name applies.
        text = tr("errors-import-warning", {{"kind", std::string("not-of-type")},
                                            {"line", std::to_string(line)},
                                            {"key", key},
                                            {"type", type}});
    } else {
        const std::optional<std::string> field = key.empty() ? std::nullopt : sgf_field_name(key);
        text = tr("errors-sgf-warning", {{"kind", std::string(sgf::kind_word(w))},
                                         {"line", std::to_string(line)},
                                         {"limit", limit},
                                         {"named", std::string(field ? "yes" : "no")},
                                         {"field", field.value_or(std::string())},
                                         {"key", key},
                                         {"count", count},
                                         {"type", type}});
    }
    // The reader folds a run of equal warnings into one that counts them.
    if (w.count > 1) {
        text = tr("errors-sgf-warning-repeated",
                  {{"warning", std::move(text)}, {"count", static_cast<double>(w.count)}});
    }
    return text;
}

std::string load_warning(const document::LoadWarning& w) {
    return std::visit(
        overloaded{
            [](const document::load_warning::Record& r) { return sgf_warning(r.warning, r.line); },
            [](const document::load_warning::MoreGames& m) {
                return tr("files-warning-more-games", {{"count", static_cast<double>(m.count)}});
            },
            [](const document::load_warning::Analysis& a) {
                // The move number travels as text so that it is not formatted as a number.
                const std::string move = std::to_string(a.move_number);
                if (a.count == 1)
                    return tr("files-warning-analysis-one",
                              {{"move_number", move}, {"error", a.error}});
                return tr("files-warning-analysis-many", {{"count", static_cast<double>(a.count)},
                                                          {"move_number", move},
                                                          {"error", a.error}});
            },
            [](const document::load_warning::OffBoard& o) {
                return tr("files-warning-off-board", {{"count", static_cast<double>(o.count)}});
            }},
        w);
}

std::string game_error(const game::GameError& e) {
    return tr("errors-game", {{"kind", std::string(game::kind_word(e))},
                              {"max", std::to_string(game::GAME_MAX_SIDE)}});
}

namespace {

// The arguments that the load failure messages share: all of them, for every failure.
FluentArgs failure_args(const document::LoadFailure& f) {
    namespace load_failure = document::load_failure;
    std::string kind;
    std::string line;
    std::string format;
    double found = 0;
    double needed = 0;
    std::string error;
    std::visit(
        overloaded{
            [&](const load_failure::NoGames&) { kind = "no-games"; },
            [&](const load_failure::Unterminated& u) {
                kind = "unterminated";
                line = std::to_string(u.line);
            },
            [&](const load_failure::Malformed& m) {
                std::visit(overloaded{[&](const sgf::malformed::Empty& e) {
                                          kind = "empty";
                                          format = std::string(sgf::short_name(e.format));
                                      },
                                      [&](const sgf::malformed::TooFewLines& t) {
                                          kind = "too-few-lines";
                                          format = "NGF";
                                          found = static_cast<double>(t.found);
                                          needed = static_cast<double>(t.needed);
                                      },
                                      [&](const sgf::malformed::NoGame&) {
                                          kind = "no-games";
                                      }},
                           m.error.kind);
            },
            [&](const load_failure::Game& g) { kind = std::string(game::kind_word(g.error)); },
            [&](const load_failure::NotText&) { kind = "not-text"; },
            [&](const load_failure::Unreadable& u) {
                kind = "unreadable";
                error = std::visit(overloaded{[](const IoError& e) { return io_error(e); },
                                              [](const TaskFailure& t) {
                                                  return task_failed(t);
                                              }},
                                   u.why);
            }},
        f);
    return {{"kind", kind},
            {"line", line},
            {"format", format},
            {"found", found},
            {"needed", needed},
            {"error", error},
            {"max", std::to_string(game::GAME_MAX_SIDE)}};
}

}  // namespace

std::string load_failure(const document::LoadFailure& f, const std::filesystem::path& path) {
    FluentArgs args = failure_args(f);
    args.emplace_back("path", path_text(path));
    return tr("files-load-failed", args);
}

std::string load_reason(const document::LoadFailure& f) {
    return tr("files-load-reason", failure_args(f));
}

std::string save_failure(const event::SaveFailure& f) {
    return std::visit(overloaded{[](const moriv::files::WriteError& e) { return write_error(e); },
                                 [](const TaskFailure& t) {
                                     return task_failed(t);
                                 }},
                      f);
}

std::string settings_save_failure(const event::SettingsSaveFailure& f) {
    return std::visit(overloaded{[](const IoError& e) {
                                     // Only the settings' own size check says EFBIG.
                                     if (e.errno_value == EFBIG)
                                         return tr("files-settings-too-large");
                                     return io_error(e);
                                 },
                                 [](const TaskFailure& t) {
                                     return task_failed(t);
                                 }},
                      f);
}

std::string overlay_error(const overlay::OverlayError& e) {
    std::string reason;
    switch (e.step) {
        case overlay::OverlayError::Step::CreateFolder:
        case overlay::OverlayError::Step::Write:
            reason = io_error(IoError{e.errno_value, e.reason});
            break;
        case overlay::OverlayError::Step::SetAsideFailed:
            reason = tr("translate-error-damaged", {{"path", e.path}});
            break;
    }
    return tr("translate-error-write", {{"reason", reason}});
}

std::string preview_error(const moriv::engine::model_info::ReadFailure& e) {
    if (e.system_text)
        return tr("files-preview-io", {{"error", *e.system_text}});
    return tr("files-browser-cell-not-a-model");
}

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
    if (rest.starts_with("): "))
        r.line = engine_words(after(rest, "): "));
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

std::string layout_number(float value) {
    std::uint8_t decimals = 0;
    if (std::isfinite(value)) {
        // The fixed form of the largest float has 39 digits; no fraction reaches past 150.
        char buf[256];
        const auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        if (ec == std::errc()) {
            const std::string_view shortest(buf, static_cast<std::size_t>(end - buf));
            if (const auto dot = shortest.find('.'); dot != std::string_view::npos)
                decimals =
                    static_cast<std::uint8_t>(std::min<std::size_t>(shortest.size() - dot - 1, 6));
        }
    }
    return numbers::format_number(current_langid(), static_cast<double>(value), decimals);
}

}  // namespace moriv::app::i18n::describe
