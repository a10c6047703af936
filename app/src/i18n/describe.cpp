/*
 * Turns failed tasks, I/O errors and settings warnings into catalogue messages. Each function
 * reduces its error to a message id and, where the message varies, to short keyword arguments such
 * as "not-found" or "kept" by which the catalogue can choose its wording. Details that come from
 * the system or a parser are handed over as they are.
 */
#include "i18n/describe.h"

#include <cerrno>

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
    // The report goes to the log alone; the returned message carries neither the task's name nor
    // the report.
    moriv::log::error(LOG_TARGET,
                      "the " + std::string(task_name) + " task failed: " + std::string(report));
    return tr("errors-task-failed");
}

std::string io_error(const IoError& e) {
    const char* kind = nullptr;
    // Several numbers can share one keyword: EACCES and EPERM both read as a refused permission,
    // ENOSPC and EDQUOT both as full storage. Any other number leaves kind null and falls through
    // to the error's own text.
    switch (e.errno_value) {
        case ENOENT:
            kind = "not-found";
            break;
        case EACCES:
        case EPERM:
            kind = "permission-denied";
            break;
        case EROFS:
            kind = "read-only";
            break;
        case ETIMEDOUT:
            kind = "timed-out";
            break;
        case ENOSPC:
        case EDQUOT:
            kind = "storage-full";
            break;
        default:
            break;
    }
    if (kind != nullptr)
        return tr("errors-io", {{"kind", std::string(kind)}});
    std::string text = e.text;
    // The suffix is cut only when the text ends in a parenthesis, and from its last occurrence:
    // "Broken pipe (os error 32)" becomes "Broken pipe", while "failed (twice)" stays whole.
    if (!text.empty() && text.back() == ')') {
        if (auto at = text.rfind(" (os error "); at != std::string::npos)
            text.erase(at);
    }
    return text;
}

std::string settings_error(const settings::SettingsWarning& w) {
    using namespace settings;
    // The overload set has no catch-all, so a new kind of warning does not compile until it gets
    // its own words here.
    return std::visit(
        overloaded{
            [](const warning::Unreadable& u) {
                return tr("errors-settings-unreadable",
                          {{"path", path_text(u.path)}, {"error", u.error}});
            },
            [](const warning::Damaged& d) {
                // Damaged carries two variants of its own: what was wrong with the file, and what
                // became of it when it was set aside. Each is flattened to a keyword plus the text
                // that belongs to it.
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
                // All arguments are passed in every case; those that do not apply stay empty. A
                // file that was kept, for instance, has a path in "kept" and an empty "error".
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

}  // namespace moriv::app::i18n::describe
