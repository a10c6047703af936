/*
 * Builds the texts of the questions and draws their contents for one frame. Each body opens an
 * accessibility scope on its heading, so the lines and buttons that follow are recorded beneath
 * the title, then draws its button row and passes the response to one shared helper that turns a
 * click into an answer code. Nothing is kept between frames: the caller's `answer` is the only
 * result and stays untouched until a button is clicked.
 */
#include "windows/question.h"

#include <imgui.h>

#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"
#include "widgets/spinner.h"

namespace moriv::app::windows {
namespace {

namespace db = panels::widgets::dialog_buttons;

// The question's window node; what follows is recorded under it.
access::NodeId heading(const std::string& title) {
    // The node is added before anything else because callers open their scope on the returned id.
    const access::NodeId win = access::add(access::Role::Window, title);
    ImGui::TextUnformatted(title.c_str());
    ImGui::Dummy(ImVec2(0, 4));
    return win;
}

void text_line(const std::string& text) {
    // Wraps 440 units right of the current cursor, so an indented line keeps the same width. The
    // text is printed unformatted, so a percent sign in a player or file name is shown as it is.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 440);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    access::add(access::Role::Text, text);
}

// The first click in the order affirmative, others, cancel.
void take(std::uint8_t& answer,
          const db::DialogRowResponse& r,
          std::uint8_t primary,
          const std::vector<std::uint8_t>& others,
          std::uint8_t cancel) {
    // Returning after the first match means one frame writes at most one code, even if several
    // flags were set.
    if (r.primary) {
        answer = primary;
        return;
    }
    for (std::size_t i = 0; i < r.others.size(); ++i) {
        // Codes are matched to buttons by position, so `others` needs one entry for each extra
        // button given to the row, in the same order.
        if (r.others[i]) {
            answer = others[i];
            return;
        }
    }
    if (r.cancel)
        answer = cancel;
}

}  // namespace

std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved) {
    // The combined case has its own message rather than two joined ones, so a translation can word
    // it as one sentence.
    if (unsaved_edits && !analysis_unsaved)
        return i18n::tr("files-unsaved-edits");
    if (unsaved_edits)
        return i18n::tr("files-unsaved-edits-and-analysis");
    if (analysis_unsaved)
        return i18n::tr("files-unsaved-analysis");
    return i18n::tr("files-unsaved-nothing");
}

std::vector<std::string> replace_warnings_dialog(const std::optional<std::string>& unsaved,
                                                 const ReplaceSource& source) {
    std::vector<std::string> lines;
    if (unsaved)
        lines.push_back(*unsaved);
    // Warnings are shown for a paste only; with any other origin they are ignored even when set.
    if (source.origin == ReplaceOrigin::Pasted && source.paste_warnings)
        lines.push_back(
            i18n::tr("files-replace-pasted-warnings", {{"warnings", *source.paste_warnings}}));
    // A new game and a restored one have a prompt of their own and finish here; the other four
    // origins share the prompt below. There is no default case, so a compiler can warn when a new
    // origin is left out.
    switch (source.origin) {
        case ReplaceOrigin::NewGame:
            lines.push_back(i18n::tr("files-replace-new-prompt"));
            return lines;
        case ReplaceOrigin::Restored:
            lines.push_back(i18n::tr("files-replace-recovery-prompt"));
            return lines;
        case ReplaceOrigin::Pasted:
        case ReplaceOrigin::OpenedFile:
        case ReplaceOrigin::ServerGame:
        case ReplaceOrigin::TrainingGame:
            break;
    }
    const bool pasted = source.origin == ReplaceOrigin::Pasted;
    const bool server =
        source.origin == ReplaceOrigin::ServerGame || source.origin == ReplaceOrigin::TrainingGame;
    const bool file = !pasted && !server;
    // All arguments are passed for each origin, empty where they do not apply, and the message
    // chooses its wording from `verb` and `source`. A training game, for example, gives "open" and
    // "server" with an empty `name`; a paste gives "paste" and "clipboard" with no name, server or
    // players.
    lines.push_back(i18n::tr(
        "files-replace-prompt",
        {{"verb", std::string(pasted ? "paste" : "open")},
         {"source", std::string(pasted   ? "clipboard"
                                : server ? "server"
                                         : "path")},
         {"name", file && source.path ? moriv::text::path_to_utf8(*source.path) : std::string()},
         {"server", server ? source.server : std::string()},
         {"black", server ? source.black : std::string()},
         {"white", server ? source.white : std::string()},
         {"nodes", i18n::FluentValue(static_cast<double>(source.nodes))},
         {"moves", i18n::FluentValue(static_cast<double>(source.moves))}}));
    return lines;
}

void quit_question_body(const std::string& title, const std::string& text, std::uint8_t& answer) {
    // The scope lasts until the function returns, so the text and buttons are recorded under the
    // heading.
    access::Scope scope(heading(title));
    text_line(text);
    ImGui::Dummy(ImVec2(0, 6));
    const auto r = db::row({i18n::tr("files-quit-save")},
                           {db::DialogButton{i18n::tr("files-quit-discard"), true, true}},
                           {i18n::tr("files-quit-cancel")});
    take(answer, r, QUIT_SAVE, {QUIT_DISCARD}, QUIT_CANCEL);
}

void replace_question_body(const std::string& title,
                           const std::vector<std::string>& lines,
                           bool unsaved_work,
                           std::uint8_t& answer) {
    access::Scope scope(heading(title));
    for (const std::string& line : lines)
        text_line(line);
    ImGui::Dummy(ImVec2(0, 6));
    // The affirmative button changes with the work at stake: with unsaved work it saves first and
    // Replace moves to the extra buttons, without it Replace itself is affirmative. The codes
    // passed to `take` must change along with the row.
    if (unsaved_work) {
        const auto r = db::row({i18n::tr("files-replace-save")},
                               {db::DialogButton{i18n::tr("files-replace-replace"), true, true}},
                               {i18n::tr("files-replace-cancel")});
        take(answer, r, REPLACE_SAVE_FIRST, {REPLACE_REPLACE}, REPLACE_CANCEL);
        return;
    }
    const auto r =
        db::row({i18n::tr("files-replace-replace")}, {}, {i18n::tr("files-replace-cancel")});
    take(answer, r, REPLACE_REPLACE, {}, REPLACE_CANCEL);
}

void discard_question_body(const std::string& title, std::uint8_t& answer) {
    access::Scope scope(heading(title));
    text_line(i18n::tr("files-discard-text"));
    ImGui::Dummy(ImVec2(0, 6));
    const auto r = db::row(db::DialogButton{i18n::tr("files-discard-discard"), true, true}, {},
                           {i18n::tr("files-discard-cancel")});
    // Here 0 means cancel and 2 means no answer, unlike the other questions where 2 is cancel, so
    // the codes cannot be swapped between them.
    take(answer, r, DISCARD_DISCARD, {}, DISCARD_CANCEL);
}

void saving_form(const std::string& title,
                 const std::vector<std::string>& question,
                 const std::string& text) {
    access::Scope scope(heading(title));
    // The question stays readable while its answer is carried out.
    for (const std::string& line : question)
        text_line(line);
    ImGui::Dummy(ImVec2(0, 4));
    panels::widgets::spinner_line(text);
    access::add(access::Role::Text, text);
}

std::string path_name(const std::filesystem::path& path) {
    const std::filesystem::path last = path.filename();
    // A path ending in a separator has an empty last component too: "games/a.sgf" gives "a.sgf",
    // but "games/" is returned whole.
    if (last.empty())
        return moriv::text::path_to_utf8(path);
    return moriv::text::path_to_utf8(last);
}

}  // namespace moriv::app::windows
