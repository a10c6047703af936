/*
 * Runs the translation window from opening to the answer of a submission, with its state in
 * app.translation. toggle_window makes the editor, and show_window draws it and passes a raised
 * submit flag to request_submission. That builds the body on the UI thread and hands
 * post_submission copies of all it needs on the background runtime. The outcome comes back as a
 * TranslationSubmitted event, which apply_submission_result uses to clear the sending flag, report
 * a failure or mark the messages as sent.
 */
#include "app/translate_flow.h"

#include "moriv/base/log.h"
#include "moriv/base/version.h"
#include "moriv/engine/http.h"

#include "app/app.h"
#include "app/background.h"
#include "app/settings_sync.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "platform/http_client.h"
#include "translate/overlays.h"
#include "translate/submission.h"

namespace moriv::app::translate {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::translate";

// The folder the window works in: the translations folder beside the settings file, or one
// under the temporary folder for a run without a settings file.
std::filesystem::path folder_of(const App& app) {
    if (auto folder = translations_folder(app.shell.settings_path))
        return *folder;
    return std::filesystem::temp_directory_path() / "moriv-translations";
}

}  // namespace

void toggle_window(App& app) {
    auto& t = app.translation;
    const bool was_open = t.window.open;
    t.window.open = !was_open;
    // An existing editor is kept as it is, so reopening the window does not switch it to an
    // interface language chosen since.
    if (was_open || t.editor)
        return;
    const std::string language = start_language(app.shell.settings.display.language);
    auto made = TranslateEditor::create(folder_of(app), std::string(moriv::APP_VERSION), language);
    if (!made) {
        moriv::log::warn(LOG_TARGET,
                         "could not open Help Translate on " + language + ": " + made.error());
        t.window.open = false;
        return;
    }
    t.editor.emplace(std::move(*made));
}

void show_window(App& app, FrameIo& io) {
    auto& t = app.translation;
    if (t.editor && t.window.open) {
        const bool changed = windows::translate::open(
            *t.editor, t.window, app.shell.settings.translate.submit_url, *t.opener);
        if (changed) {
            settings_sync::sync_review_config(app);
            io.repaint = true;
        }
        if (t.window.relayout)
            io.repaint = true;
    }
    // Called even when the window is closed or has no editor, so a raised flag never lingers into
    // a later opening.
    request_submission(app);
}

PostOutcome post_submission(const std::string& url,
                            const std::string& body,
                            std::chrono::milliseconds timeout) {
    platform::http::Request request;
    request.method = platform::http::Method::Post;
    request.url = url;
    request.body = body;
    request.headers = {"Content-Type: application/json"};
    request.limits.connect = timeout;
    request.limits.total = timeout;
    // 64 * 1024 is 65,536 bytes. The answer's body is never read here, so a small cap is enough.
    request.limits.body_cap = 64 * 1024;
    const platform::http::Response response = platform::http::perform(request);
    // An answer whose body passes the cap still counts as an answer: its status decides the
    // outcome below.
    if (response.end != platform::http::End::Answered &&
        response.end != platform::http::End::TooLarge) {
        moriv::log::warn(LOG_TARGET, "could not send the translations to " +
                                         moriv::engine::http::address_shown(url) + ": " +
                                         (response.error.empty() ? "no answer" : response.error));
        return {event::SubmitOutcome::Unreachable, 0};
    }
    // A 204 gives Sent and a 404 gives Refused; the status goes along for the message shown to the
    // user.
    if (response.status >= 200 && response.status <= 299)
        return {event::SubmitOutcome::Sent, static_cast<int>(response.status)};
    return {event::SubmitOutcome::Refused, static_cast<int>(response.status)};
}

void request_submission(App& app) {
    auto& t = app.translation;
    const bool asked = t.window.submit_requested;
    // Lowered before any early return, so one request is tried once and not again on every frame.
    t.window.submit_requested = false;
    if (!asked || !t.editor)
        return;
    const auto record = submission_record(*t.editor);
    if (!record)
        return;
    std::string body = to_json(*record);
    // A body of exactly SUBMISSION_LIMIT bytes still passes; an empty one ends here with the same
    // message.
    if (body.empty() || body.size() > SUBMISSION_LIMIT) {
        t.window.status = i18n::tr("translate-submit-too-large");
        return;
    }
    if (!app.work || !app.work->runtime) {
        t.window.status = i18n::tr("translate-submit-unreachable");
        return;
    }
    // Snapshot of what is being sent. The editor may hold other texts or another language when the
    // answer arrives, so the result is applied from these values. ids and hashes run in parallel:
    // hashes[i] belongs to ids[i].
    event::TranslationSubmitted pending;
    pending.language = record->language;
    pending.time = stamp_of(record->submitted_at);
    for (const auto& sent : record->sent) {
        pending.ids.push_back(sent.id);
        pending.hashes.push_back(sent.hash);
    }
    t.window.status.reset();
    // Stays set until an event comes back, so both callbacks below must produce one.
    t.window.sending = true;
    const std::string url = app.shell.settings.translate.submit_url;
    const auto timeout = t.submit_timeout;
    // The work captures url, body and timeout by value and leaves `app`, which belongs to the UI
    // thread, alone.
    runtime::spawn_named<PostOutcome>(
        app.work->runtime->handle(), "translation submission", std::nullopt, app.work->events,
        [url, body = std::move(body), timeout]() { return post_submission(url, body, timeout); },
        [pending](PostOutcome r) -> AppEvent {
            event::TranslationSubmitted ev = pending;
            ev.outcome = r.outcome;
            ev.status = r.status;
            return ev;
        },
        [pending](TaskFailure f) -> AppEvent {
            moriv::log::warn(LOG_TARGET, "the translation submission failed: " + f.what);
            event::TranslationSubmitted ev = pending;
            ev.outcome = event::SubmitOutcome::Unreachable;
            return ev;
        });
}

void apply_submission_result(App& app, const event::TranslationSubmitted& ev) {
    auto& t = app.translation;
    // Cleared ahead of the switch because the failure cases return early.
    t.window.sending = false;
    const bool on_it = t.editor && t.editor->language == ev.language;
    // A failure is told only in the window that shows that language.
    const bool shown = on_it && t.window.open;
    switch (ev.outcome) {
        case event::SubmitOutcome::Unreachable:
            if (shown)
                t.window.status = i18n::tr("translate-submit-unreachable");
            return;
        case event::SubmitOutcome::Refused:
            if (shown)
                t.window.status =
                    i18n::tr("translate-submit-failed", {{"status", std::to_string(ev.status)}});
            return;
        case event::SubmitOutcome::Sent:
            break;
    }
    const std::filesystem::path folder = t.editor ? t.editor->dir : folder_of(app);
    Result<void, i18n::overlay::OverlayError> marked;
    // With a hash for each id, messages are marked by id and text, so one edited while the request
    // was under way is not taken for the text that was sent. Without hashes, or when the counts
    // differ, only the ids are left to go by.
    if (ev.hashes.size() == ev.ids.size() && !ev.hashes.empty()) {
        std::vector<i18n::overlay::SentMessage> sent;
        for (std::size_t i = 0; i < ev.ids.size(); ++i)
            sent.push_back({ev.ids[i], ev.hashes[i]});
        marked = i18n::overlay::mark_sent(folder, ev.language, sent, ev.time);
    } else {
        marked = i18n::overlay::mark_submitted(folder, ev.language, ev.ids, ev.time);
    }
    // Only logged: the server has the texts already, and the reload below still runs.
    if (!marked)
        moriv::log::warn(LOG_TARGET, "could not record the submission as sent: " +
                                         i18n::overlay::display(marked.error()));
    // Marking worked on the folder, not on the editor's own data, so the editor rereads it. This
    // does not depend on the window being open.
    if (on_it) {
        reload(*t.editor);
        settings_sync::sync_review_config(app);
    }
}

}  // namespace moriv::app::translate
