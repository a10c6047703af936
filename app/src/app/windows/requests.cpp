#include "app/windows/requests.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/base/version.h"
#include "moriv/review/review.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/background.h"
#include "app/feedback_submit.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "app/input/commands.h"
#include "app/input/save_dialogs.h"
#include "app/layouts/standard_layout_dialog.h"
#include "app/links.h"
#include "app/recovery.h"
#include "app/setup_flow.h"
#include "app/translate_flow.h"
#include "app/windows/engine_window.h"
#include "app/windows/game_windows.h"
#include "app/windows/layouts_window.h"
#include "app/windows/open_from_server.h"
#include "app/windows/pending_edits.h"
#include "app/windows/settings_window.h"
#include "describe.h"
#include "file_browser/thumbnails.h"
#include "help/examples/figures.h"
#include "i18n/i18n.h"
#include "ui/frame_stats.h"
#include "widgets/frame.h"
#include "widgets/question.h"
#include "windows/credits/window.h"
#include "windows/file_browser/window.h"
#include "windows/logs/window.h"
#include "windows/open_from_url/window.h"
#include "windows/question.h"

namespace moriv::app::windows {
namespace {

namespace widgets = panels::widgets;

constexpr std::string_view LOG_TARGET = "moriv_app::app::windows";

// "Save first" on a game without a file asks for a file name: the save dialog's path starts
// the save, its cancel asks the question again.
bool start_save_first(App& app) {
    commit_pending_edits(app);
    if (!app.doc.document.path)
        return input::save_as_before_replace(app);
    if (!app.work || !app.work->runtime)
        return false;
    files::start_save(app, *app.doc.document.path);
    return true;
}

void cancel_replacement(const PendingReplacement& pending) {
    std::string text;
    switch (pending.source.origin) {
        case ReplaceOrigin::Pasted:
            text = i18n::tr("files-replace-canceled", {{"verb", std::string("paste")}});
            break;
        case ReplaceOrigin::OpenedFile:
        case ReplaceOrigin::ServerGame:
        case ReplaceOrigin::TrainingGame:
            text = i18n::tr("files-replace-canceled", {{"verb", std::string("open")}});
            break;
        case ReplaceOrigin::NewGame:
            text = i18n::tr("files-replace-new-canceled");
            break;
        case ReplaceOrigin::Restored:
            text = i18n::tr("files-replace-recovery-canceled");
            break;
    }
    // Only the log: the user chose it and sees the game unchanged.
    moriv::log::info(LOG_TARGET, text);
}

void open_replacement(App& app) {
    PendingReplacement pending = std::move(*app.window_requests.replacement);
    app.window_requests.replacement.reset();
    app.window_requests.saving_before_replace = false;
    if (pending.open)
        pending.open(app);
}

// Step 12: "Replace this game?" while a replacement is pending.
void replace_step(App& app, FrameIo& io) {
    WindowsState& w = app.window_requests;
    if (!w.replacement)
        return;
    const std::string title = i18n::tr("files-replace-title");
    // While the save dialog asks the untitled game's name the question stays down; its cancel
    // brings the question back.
    if (w.saving_before_replace && app.dialogs.pending &&
        app.dialogs.pending->purpose == DialogPurpose::SaveBeforeReplace)
        return;
    const bool unsaved_work = app.doc.document.unsaved_edits;
    std::optional<std::string> unsaved;
    if (unsaved_work)
        unsaved = unsaved_text(true, analysis_unsaved(app));
    const std::vector<std::string> lines = replace_warnings_dialog(unsaved, w.replacement->source);
    if (w.saving_before_replace) {
        widgets::question("replace_game", title,
                          [&]() { saving_form(title, lines, i18n::tr("files-replace-saving")); });
        io.repaint = true;
        return;
    }
    std::uint8_t answer = NO_ANSWER;
    const auto r = widgets::question("replace_game", title, [&]() {
        replace_question_body(title, lines, unsaved_work, answer);
    });
    if (answer == NO_ANSWER) {
        switch (widgets::question_key_answer(r)) {
            case widgets::KeyAnswer::Escape:
                answer = REPLACE_CANCEL;
                break;
            case widgets::KeyAnswer::Enter:
                answer = unsaved_work ? REPLACE_SAVE_FIRST : REPLACE_REPLACE;
                break;
            case widgets::KeyAnswer::None:
                return;
        }
    }
    // Another frame at once, so that the answered question is gone from the screen.
    io.repaint = true;
    if (answer != REPLACE_SAVE_FIRST)
        widgets::close_question("replace_game");
    switch (answer) {
        case REPLACE_SAVE_FIRST:
            if (start_save_first(app)) {
                w.saving_before_replace = true;
                io.repaint = true;
                // An untitled game's save dialog comes up as the one modal layer.
                if (app.dialogs.pending &&
                    app.dialogs.pending->purpose == DialogPurpose::SaveBeforeReplace)
                    widgets::close_question("replace_game");
            }
            return;
        case REPLACE_REPLACE:
            open_replacement(app);
            return;
        case REPLACE_CANCEL: {
            PendingReplacement pending = std::move(*w.replacement);
            w.replacement.reset();
            cancel_replacement(pending);
            return;
        }
        default:
            return;
    }
}

// Step 13: "Discard all analysis?" while Recompute Analysis waits for it. Only a click on
// Discard discards; Enter and Escape keep the analysis.
void discard_step(App& app, FrameIo& io) {
    bool& open = app.commands.windows.recompute_question;
    if (!open)
        return;
    const std::string title = i18n::tr("files-discard-title");
    std::uint8_t answer = DISCARD_NO_ANSWER;
    const auto r = widgets::question("discard_analysis", title,
                                     [&]() { discard_question_body(title, answer); });
    if (answer == DISCARD_NO_ANSWER &&
        widgets::question_key_answer(r) != widgets::KeyAnswer::None) {
        answer = DISCARD_CANCEL;
    }
    if (answer == DISCARD_NO_ANSWER)
        return;
    widgets::close_question("discard_analysis");
    io.repaint = true;
    open = false;
    if (answer == DISCARD_DISCARD)
        analysis_modes::restart_analysis(app);
}

// Step 20: the file browser, while it exists.
void file_browser_step(App& app, FrameIo& io) {
    if (!app.browser)
        return;
    browser_session::Session& s = *app.browser;
    std::optional<file_browser::BrowserAction> action;
    {
        const frame_stats::PartTimer timed(frame_stats::Part::Browser);
        action = windows::file_browser::window(s.browser, s.cache, s.places);
    }
    if (const auto& pictures = s.browser.thumbnails) {
        // Pictures waiting for their turn to become textures come in the next frames; pictures
        // still being painted are looked for again shortly (the painter does not wake the
        // loop).
        if (pictures->uploads_waiting()) {
            io.repaint = true;
        } else if (pictures->pending() > 0) {
            const auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
            io.wake_at = io.wake_at ? std::min(*io.wake_at, soon) : soon;
        }
    }
    if (s.browser.prefs != app.shell.settings.ui.file_browser)
        app.shell.settings.ui.file_browser = s.browser.prefs;
    if (action)
        browser_session::carry_out(app, *action);
}

}  // namespace

bool analysis_unsaved(App& app) {
    WindowsState& w = app.window_requests;
    const OpenDocument& doc = app.doc;
    if (!w.opened || w.opened->first != doc.document.id)
        w.opened = std::make_pair(doc.document.id, doc.change_counter);
    const auto& saved = doc.document.saved_state;
    const std::uint64_t baseline = saved.request != 0 ? saved.analysis_count : w.opened->second;
    return doc.change_counter != baseline;
}

ReplaceSource count_game(ReplaceSource source, const game::Game& game) {
    source.nodes = game.node_count();
    const std::size_t line = game.main_line().size();
    source.moves = line > 0 ? line - 1 : 0;
    return source;
}

void offer(App& app, PendingReplacement replacement) {
    WindowsState& w = app.window_requests;
    // Typing not yet applied is an edit like any other: it goes into the game first, so that
    // the question is asked over it rather than it being lost with the game.
    commit_pending_edits(app);
    const bool salvaged = replacement.source.origin == ReplaceOrigin::Pasted &&
                          replacement.source.paste_warnings.has_value();
    if (!app.doc.document.unsaved_edits && !salvaged) {
        if (replacement.open)
            replacement.open(app);
        return;
    }
    if (w.replacement)
        moriv::log::info(LOG_TARGET, "a newer record takes the place of the one waiting");
    w.replacement = std::move(replacement);
    w.saving_before_replace = false;
}

void offer_record(App& app, document::LoadedRecord record, const std::filesystem::path& path) {
    ReplaceSource source;
    source.origin = ReplaceOrigin::OpenedFile;
    source.path = path;
    source = count_game(std::move(source), record.game);
    auto held = std::make_shared<document::LoadedRecord>(std::move(record));
    // The move a launch named belongs to this record: it goes with it while it waits behind
    // the question, and with it when the question is answered No, never to a later record.
    const std::optional<std::uint32_t> at_move = std::exchange(app.doc.open_at_move, std::nullopt);
    offer(app, PendingReplacement{std::move(source), [held, path, at_move](App& a) {
                                      a.doc.open_at_move = at_move;
                                      files::open_loaded(a, std::move(*held), path);
                                  }});
}

void after_save(App& app, SaveOutcome outcome) {
    WindowsState& w = app.window_requests;
    if (!w.saving_before_replace)
        return;
    w.saving_before_replace = false;
    if (!w.replacement)
        return;
    switch (outcome) {
        case SaveOutcome::Saved:
        case SaveOutcome::AnalysisMissed:
            open_replacement(app);
            return;
        case SaveOutcome::EditsMissed:
        case SaveOutcome::Failed:
        case SaveOutcome::Superseded:
            return;  // asked again from the next frame on
    }
}

void apply_requests(App& app, FrameIo& io) {
    // 1. The chords that close a separate window, and the display setting that asks for them.
    frame::set_close_chords(frame::close_chords_for(app.shell.keymap));
    frame::set_aux_windows_separate(app.shell.settings.display.separate_windows);
    // 2. Settings.
    if (settings_window::show_settings(app, io.key_presses))
        io.repaint = true;
    // 3. The Engine & Model window. 4. First Run.
    engine_window::step(app);
    setup_flow::first_run_step(app);
    // 5. The restore question.
    recovery::show_question(app);
    // 6. Layouts: a layout put in force goes into the layout history as it is put in place;
    // a deleted one is offered back by a notice.
    layouts::show(app);
    // 7, 8, 11. Game Info, Re-analyze, New Game.
    game_windows::show(app);
    // 9. Open from Server: its requests start the server tasks and change the games cache.
    open_from_server_window::step(app, io);
    // 10. Open from URL: an address chosen there starts its download; the spinner turns while
    // it runs.
    app.open_from_url.held = app.window_requests.replacement.has_value();
    if (auto address = open_from_url::window(app.open_from_url, app.commands.windows.open_from_url))
        links::open_link(app, *address);
    if (app.open_from_url.downloading && app.commands.windows.open_from_url)
        io.repaint = true;
    // 12, 13. The replace and discard questions.
    replace_step(app, io);
    discard_step(app, io);
    // 14. "Replace your layout?" while a standard layout waits to replace the areas.
    app::layouts::show_question(app);
    // 15. Keyboard Shortcuts.
    settings_window::show_shortcuts(app);
    // 16. The help window; its command buttons run as if chosen from the menu, those that
    // cannot run now skipped.
    help::examples::FigureEnv figures;
    figures.board_style = app.sync.board_style;
    figures.mistake_classes = app.doc.review().config.classes;
    figures.keymap = &app.shell.keymap;
    figures.settings = &app.shell.settings;
    figures.apple_keys = settings_window::apple_keys();
    const app::engine_setup::SetupState& setup = app.shell.engine.setup;
    // The pages and their figures say what this build's engine setup does, as its windows do.
    figures.engine = {setup.installer_bundle, !setup.no_download_server};
    app.help.engine = figures.engine;
    auto commands = help::window(app.help, app.commands.windows.help, app.shell.keymap,
                                 figures.apple_keys, &figures);
    // A running figure wants its next frame soon even when nothing else moves.
    if (auto after = app.help.store->take_repaint()) {
        const auto at = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(*after));
        io.wake_at = io.wake_at ? std::min(*io.wake_at, at) : at;
    }
    if (commands) {
        std::vector<input::actions::Action> runnable;
        for (input::actions::Action a : *commands) {
            if (input::available(app, a))
                runnable.push_back(a);
        }
        if (!runnable.empty())
            input::run_commands(app, runnable);
    }
    // 17. Credits (and About) and Logs.
    credits::open(app.commands.windows.credits, moriv::APP_VERSION);
    logs::open(app.commands.windows.logs, app.shell.log_ring);
    // 18. Help Translate: a changed translation refreshes the texts derived from messages;
    // then a submission it asked for starts. 19. The report windows.
    app::translate::show_window(app, io);
    feedback_submit::windows_step(app);
    // 20. The file browser.
    file_browser_step(app, io);
}

}  // namespace moriv::app::windows
