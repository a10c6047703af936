/*
 * Turns pasted text into a change of the application. A request notes its intent and the modifiers
 * held, then either routes the toolkit's clipboard text at once or parks a single waiting read in
 * `app.clipboard`, which a later frame takes and routes. Routing ends in branch edits under the
 * current node, a whole record, a link to open, or a warning. A record is parsed on the blocking
 * pool when there is a runtime and comes back as an event. Once read, it is offered as a
 * replacement, and the open game changes only when that offer's callback runs.
 */
#include "app/clipboard/paste.h"

#include <memory>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/input/commands.h"
#include "app/links.h"
#include "app/outside_events.h"
#include "app/requests.h"
#include "app/windows/requests.h"
#include "board/edits.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "runtime.h"
#include "windows/open_from_url/window.h"

namespace moriv::app::clipboard {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::input";

void report_branch_failure(App& app, std::string_view text, const sgf::SgfError& error) {
    moriv::log::info(LOG_TARGET, "the clipboard's branch could not be read: " + display(error));
    // Only an unterminated value gets its line looked up; every other kind of error passes an
    // empty line to the message.
    const bool unterminated = error.kind == sgf::SgfErrorKind::UnterminatedValue;
    const std::string line = unterminated ? std::to_string(error_line(text, error)) : "";
    app.shell.notices.warn(
        i18n::tr("board-notice-branch-paste-failed",
                 {{"kind", std::string(sgf::kind_word(error))}, {"line", line}}));
}

}  // namespace

bool v_pastes_branch(const input::keymap::Keymap& keymap, const Modifiers& held) {
    // Ctrl and Super count as one modifier here, so both chords find the same binding of V.
    return input::bound_action(keymap, GLFW_KEY_V, held.ctrl || held.super, held.alt, held.shift) ==
           input::actions::Action::PasteSubtree;
}

void route_paste(App& app, const std::string& text, PasteIntent kind, const Modifiers& held) {
    // `held` must be the modifiers of the moment the paste was asked for, since they decide which
    // binding of V applies.
    switch (choose_route(kind, v_pastes_branch(app.shell.keymap, held), text)) {
        case Route::Branch: {
            // The whole text is parsed before the first edit, so a text that fails to parse adds
            // no branch at all.
            auto branches = extract_sgf(text);
            if (!branches) {
                report_branch_failure(app, text, branches.error());
                return;
            }
            paste_branches(app, std::move(*branches));
            return;
        }
        case Route::Record:
            open_record_text(app, text);
            return;
        case Route::Link:
            open_link(app, classify_paste(text).text);
            return;
        case Route::UnopenableLink:
            app.shell.notices.warn(i18n::tr(
                "files-paste-link-unreadable",
                {{"link", classify_paste(text).text},
                 {"command", input::actions::texts(input::actions::Action::OpenFromUrl).first}}));
            return;
    }
}

void paste_branches(App& app, std::vector<sgf::SgfNode> branches) {
    const game::NodeKey at = app.doc.current;
    std::optional<game::NodeKey> first;
    for (sgf::SgfNode& branch : branches) {
        requests::BoardContext board(app, at);
        const bool added = apply_edit(board.ctx, game::command::PasteBranch{at, std::move(branch)});
        // The first branch alone decides where the view goes, even when it is refused. With three
        // branches of which the first is refused, `first` becomes `at` and the other two do not
        // change it.
        if (!first)
            first = added ? board.ctx.cursor : at;
        // Every branch goes under the same node; the marks are handed on, the move comes last.
        board.ctx.cursor = at;
        board.finish();
    }
    // An empty list leaves `first` unset, and the view does not move.
    if (first)
        engine::go_to_node(app, *first);
}

void open_link(App& app, const std::string& link) {
    // The window shows the address being opened, and not the last one's failure.
    windows::open_from_url::OpenFromUrlState& window = app.open_from_url;
    window.address = link;
    window.error_line.reset();
    windows::open_from_url::open(window, app.commands.windows.open_from_url);
    links::open_link(app, link);
}

void open_record_text(App& app, std::string_view text) {
    if (app.work && app.work->runtime) {
        spawn_read(app, std::string(text));
        return;
    }
    // The text is parsed on the calling thread and the result handed over directly, so its effects
    // are there when this call returns.
    events::on_paste_loaded(app, read_pasted(text));
}

void spawn_read(App& app, std::string text) {
    // The job gets its own text and a copy of the sender. It must not capture `app`, which belongs
    // to the UI thread and may change while the job runs.
    auto tx = app.work->events;
    moriv::runtime::spawn_blocking(
        app.work->runtime->handle(), "paste", [text = std::move(text), tx]() mutable {
            // Nothing may be thrown across the pool: a job that failed itself is an unreadable
            // paste.
            auto read = [&text]() -> event::PasteLoaded {
                try {
                    return read_pasted(text);
                } catch (const std::exception& e) {
                    return event::PasteLoaded{
                        document::load_failure::Unreadable{TaskFailure{"paste", e.what()}}};
                }
            };
            // A result that was read and one made from a caught exception leave by this same call,
            // so the UI thread hears of both.
            runtime::send_event(tx, read());
        });
}

void offer_pasted(App& app, document::LoadedRecord record) {
    // Over unsaved edits, or when the reader had to repair the record, "Replace this game?"
    // asks first.
    windows::ReplaceSource source;
    source.origin = windows::ReplaceOrigin::Pasted;
    std::vector<std::string> clauses;
    // At most SHOWN_WARNINGS clauses are spelled out, while the call below also gets the full
    // number of warnings.
    for (std::size_t i = 0; i < record.warnings.size() && i < document::SHOWN_WARNINGS; ++i)
        clauses.push_back(i18n::describe::load_warning(record.warnings[i]));
    source.paste_warnings = document::warnings_text(clauses, record.warnings.size());
    source = windows::count_game(std::move(source), record.game);
    // Said once the record is in. A record of another format is shown the user even without
    // warnings: it will not be written back as it came, and Save will ask for an .sgf path.
    const bool warned = source.paste_warnings.has_value();
    const bool imported = record.format && *record.format != sgf::RecordFormat::Sgf;
    // Built before the moves below: `source` and `record` must not be read once they have been
    // handed on.
    std::string message = paste_message(record.format, source.paste_warnings);
    // The offer may be answered long after this function returns. The shared pointer keeps the
    // record alive until then, and copies of the callback share the one record.
    auto held = std::make_shared<document::LoadedRecord>(std::move(record));
    windows::offer(app, windows::PendingReplacement{
                            std::move(source), [held, warned, imported, message](App& a) {
                                // Warnings outrank the format: a record of another format that
                                // also has warnings is shown as a warning, not as a note.
                                if (warned)
                                    a.shell.notices.warn(message);
                                else if (imported)
                                    a.shell.notices.note(message);
                                else
                                    a.shell.notices.info(message);
                                // This empties the shared record of its game and `stored`, so the
                                // callback is good for one run only.
                                engine::replace_game(a, std::move(held->game),
                                                     std::move(held->stored),
                                                     document::new_pasted(held->warnings));
                            }});
}

void read_and_route(App& app, PasteIntent kind, const Modifiers& held) {
    ClipboardState& state = app.clipboard;
    if (!state.reader) {
        // No clipboard of the system here: the toolkit's own answers at once.
        const char* clip = ImGui::GetClipboardText();
        // A null answer becomes an empty text, because a std::string must not be built from a null
        // pointer.
        route_paste(app, clip != nullptr ? clip : "", kind, held);
        return;
    }
    // The earlier paste keeps its place; starting another here would overwrite its read, intent
    // and modifiers.
    if (state.waiting) {
        app.shell.notices.note(i18n::tr("files-paste-still-waiting"));
        return;
    }
    // The modifiers are stored with the read because the keys may be up again by the time the
    // answer is routed.
    state.waiting =
        ClipboardState::WaitingPaste{PendingRead::start(state.reader, state.wake), kind, held};
}

void take_read_paste(App& app) {
    ClipboardState& state = app.clipboard;
    if (!state.waiting)
        return;
    // There are two layers: an empty optional means no answer yet and the read stays parked, while
    // a present one holds either the text or the reason it failed.
    std::optional<ReadAnswer> answer = state.waiting->read.take();
    if (!answer)
        return;
    // The slot is emptied before the answer is looked at, so a failed read does not block the next
    // paste. Intent and modifiers are moved out first, as the reset destroys them.
    const ClipboardState::WaitingPaste waited = std::move(*state.waiting);
    state.waiting.reset();
    if (!*answer) {
        app.shell.notices.warn(i18n::tr(answer->error() == ReadFailure::NoAnswer
                                            ? "files-paste-no-answer"
                                            : "files-paste-unreadable-clipboard"));
        return;
    }
    route_paste(app, **answer, waited.kind, waited.held);
}

void request_paste(App& app, bool branch) {
    PasteIntent kind = PasteIntent::None;
    // A whole-record paste keeps the intent None, whether it came from a key or a menu.
    if (branch)
        kind = app.clipboard.keys_running ? PasteIntent::Key : PasteIntent::Menu;
    const ImGuiIO& io = ImGui::GetIO();
    read_and_route(app, kind, Modifiers{io.KeyCtrl, io.KeyAlt, io.KeyShift, io.KeySuper});
}

}  // namespace moriv::app::clipboard
