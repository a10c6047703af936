#include "describe.h"

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::i18n::describe";

std::string path_text(const std::filesystem::path& p) {
    return moriv::text::path_to_utf8(p);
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
    std::string text = tr("errors-sgf-warning", {{"kind", std::string(sgf::kind_word(w))},
                                                 {"line", std::to_string(line)}});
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
            }},
        w);
}

std::string game_error(const game::GameError& e) {
    return tr("errors-game", {{"kind", std::string(game::kind_word(e))},
                              {"max", std::to_string(game::GAME_MAX_SIDE)}});
}

std::string load_failure(const document::LoadFailure& f, const std::filesystem::path& path) {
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
            [&](const load_failure::Unreadable& u) {
                kind = "unreadable";
                error = std::visit(overloaded{[](const IoError& e) { return io_error(e); },
                                              [](const TaskFailure& t) {
                                                  return task_failed(t);
                                              }},
                                   u.why);
            }},
        f);
    return tr("files-load-failed", {{"kind", kind},
                                    {"path", path_text(path)},
                                    {"line", line},
                                    {"format", format},
                                    {"found", found},
                                    {"needed", needed},
                                    {"error", error},
                                    {"max", std::to_string(game::GAME_MAX_SIDE)}});
}

std::string save_failure(const event::SaveFailure& f) {
    return std::visit(overloaded{[](const moriv::files::WriteError& e) { return write_error(e); },
                                 [](const TaskFailure& t) {
                                     return task_failed(t);
                                 }},
                      f);
}

std::string settings_save_failure(const event::SettingsSaveFailure& f) {
    return std::visit(overloaded{[](const IoError& e) { return io_error(e); },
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

}  // namespace moriv::app::i18n::describe
