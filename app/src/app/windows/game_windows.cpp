/*
 * Connects the New Game, Game Info and Reanalyze windows to the open document. `show` draws the
 * open ones, and what a window returns in that frame is carried out at once: edited info goes
 * through the document's history, a reanalysis goes to its review, and a new game is offered as a
 * replacement. The Game Info form outlives single frames, so it is stamped with the document's
 * `review_generation`; edits are written only while that stamp still matches.
 */
#include "app/windows/game_windows.h"

#include <memory>

#include "moriv/base/log.h"
#include "moriv/engine/backend.h"
#include "moriv/game/history.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/windows/requests.h"
#include "board/edits.h"
#include "i18n/i18n.h"

namespace moriv::app::windows::game_windows {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";

// Follows the line from the root to its end and ignores the node on show: viewing move 40 of a
// 200-move line still gives 200.
std::uint32_t last_move_number(const game::Game& g) {
    return g.entry(g.line_end(g.root())).move_number();
}

}  // namespace

void open_new_game(App& app) {
    new_game::open(app.game_windows.new_game);
}

void open_game_info(App& app) {
    game_info::open(app.game_windows.game_info);
}

void open_reanalyze(App& app) {
    reanalyze::open(app.game_windows.reanalyze, app.shell.settings.engine.max_visits);
}

// Returns false after a warning when the edit is refused; the unsaved flag and the change counter
// then stay as they were.
bool apply_game_info(App& app, const game_info::GameInfoChanges& changes) {
    OpenDocument& doc = app.doc;
    auto applied = game_info::apply_changes(app.game_windows.game_info.form, doc.game(),
                                            doc.history, doc.current, changes);
    if (!applied) {
        app.shell.notices.warn(board_edits::command_error_text(applied.error()));
        return false;
    }
    doc.document.unsaved_edits = true;
    ++doc.change_counter;
    app.shell.notices.info(i18n::tr("files-game-info-updated"));
    return true;
}

// Writes pending edits without waiting for the window to hand them over. Edits stamped with
// another generation are logged and dropped, since they would overwrite the info of the wrong
// game.
void flush_game_info(App& app) {
    game_info::GameInfoForm& form = app.game_windows.game_info.form;
    if (!form.has_edits())
        return;
    if (form.game != app.doc.review_generation) {
        moriv::log::warn(LOG_TARGET,
                         "Game Info edits made for another game were not written into this one");
        forget_game_info(app);
        return;
    }
    if (auto changes = form.changes(game::game_info(app.doc.game())))
        apply_game_info(app, *changes);
}

void sync_game_info(App& app) {
    game_info::GameInfoForm& form = app.game_windows.game_info.form;
    // A form filled from another game is cleared before the sync, so its edits cannot mix with
    // this game's info. The new stamp comes last, because setting it earlier would hide the
    // mismatch.
    if (form.snapshot && form.game != app.doc.review_generation)
        forget_game_info(app);
    form.sync(game::game_info(app.doc.game()));
    form.game = app.doc.review_generation;
}

void forget_game_info(App& app) {
    game_info::GameInfoForm& form = app.game_windows.game_info.form;
    // The counter survives the reset one higher, 4 becoming 5, while all other fields return to
    // their defaults.
    const std::uint32_t widgets = form.widgets + 1;
    form = {};
    form.widgets = widgets;
}

void start_reanalyze(App& app, const reanalyze::ReanalyzeRequest& request) {
    review::ReanalyzeFilter filter;
    if (request.range) {
        filter.by_move_number = true;
        filter.first = request.range->from;
        filter.last = request.range->to;
    }
    // Three outcomes: an error, zero nodes matched, or a count queued. Without a range the filter
    // keeps its defaults.
    auto sent =
        review::reanalyze_nodes(app.doc.review(), request.visits, request.only_losses, filter);
    if (!sent) {
        const std::string text = moriv::engine::display(sent.error());
        moriv::log::debug(LOG_TARGET, "analysis request not sent: " + text);
        app.shell.notices.error(
            i18n::tr("files-reanalyze-failed", {{"error", i18n::FluentValue(text)}}));
        return;
    }
    if (sent.value() == 0) {
        app.shell.notices.warn(i18n::tr("files-reanalyze-nothing"));
        return;
    }
    app.shell.notices.info(
        i18n::tr("files-reanalyze-queued",
                 {{"count", i18n::FluentValue(static_cast<double>(sent.value()))},
                  {"visits", i18n::FluentValue(static_cast<double>(request.visits))}}));
}

void open_new_game_record(App& app, game::Game game) {
    // Cleared before the offer, so the entries are gone even if the replacement never goes ahead.
    app.game_windows.new_game.form.reset();
    app.game_windows.new_game.open = false;
    // Over unsaved edits the new game waits behind "Replace this game?".
    ReplaceSource source;
    source.origin = ReplaceOrigin::NewGame;
    // The count has to read the game before the next line moves it away.
    source = count_game(std::move(source), game);
    // Shared ownership lets the callback be copied without copying the game. Running it moves the
    // game out, so it can deliver only once.
    auto held = std::make_shared<game::Game>(std::move(game));
    offer(app, PendingReplacement{std::move(source), [held](App& a) {
                                      // Pending info edits belong to the outgoing game and must be
                                      // written before it is replaced.
                                      flush_game_info(a);
                                      engine::replace_game(a, std::move(*held),
                                                           review::sgf::LoadedAnalyses{},
                                                           document::new_document());
                                  }});
}

void show(App& app) {
    GameWindows& w = app.game_windows;
    if (w.game_info.open) {
        // Must precede the window, which would otherwise draw a form left from an earlier game.
        sync_game_info(app);
        const game::GameInfo info = game::game_info(app.doc.game());
        if (auto changes = game_info::window(w.game_info, info))
            apply_game_info(app, *changes);
    }
    if (w.reanalyze.open) {
        if (auto request = reanalyze::window(w.reanalyze, last_move_number(app.doc.game())))
            start_reanalyze(app, *request);
    }
    if (w.new_game.open) {
        if (auto made = new_game::window(w.new_game, app.shell.settings.ui.new_game,
                                         new_game::today_text()))
            open_new_game_record(app, std::move(*made));
    }
}

}  // namespace moriv::app::windows::game_windows
