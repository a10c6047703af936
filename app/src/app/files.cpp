#include "app/files.h"

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/sgf/writer.h"

#include "app/background.h"
#include "app/engine.h"
#include "i18n/describe.h"
#include "i18n/i18n.h"

namespace moriv::app::files {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::files";

}  // namespace

std::string game_text(const OpenDocument& doc) {
    return sgf::to_text(game::to_sgf(doc.game()));
}

std::variant<document::LoadedRecord, document::LoadFailure> load_job(
    const std::filesystem::path& path) {
    auto bytes = moriv::files::read_file(path);
    if (!bytes) {
        const IoError err = io_error_from(bytes.error());
        moriv::log::warn(LOG_TARGET,
                         "could not read " + moriv::text::path_to_utf8(path) + ": " + err.text);
        return document::load_failure::Unreadable{err};
    }
    const std::string name = moriv::text::path_to_utf8(path.filename());
    auto loaded = document::load(*bytes, name);
    if (!loaded)
        return document::load_failure_of(loaded.error());
    return std::move(*loaded);
}

void spawn_record_load(App& app, const OpenRequest& request) {
    using Result = std::variant<document::LoadedRecord, document::LoadFailure>;
    const std::filesystem::path path = request.path;
    runtime::spawn_named<Result>(
        app.work->runtime->handle(), "load", std::nullopt, app.work->events,
        [path]() { return load_job(path); },
        [request](Result r) -> AppEvent {
            return event::RecordLoaded{request, std::move(r)};
        },
        [request](TaskFailure failure) -> AppEvent {
            return event::RecordLoaded{request,
                                       document::load_failure::Unreadable{std::move(failure)}};
        });
}

void start_save(App& app, const std::filesystem::path& path) {
    BackgroundWork& work = *app.work;
    const std::string text = game_text(app.doc);
    const std::uint64_t request = ++app.doc.save_requests;
    const std::uint64_t analysis = app.doc.change_counter;
    const std::uint64_t id = app.doc.document.id;
    auto previous = std::move(work.pending_save);
    work.pending_save.reset();
    work.pending_save = runtime::spawn_named<Result<void, moriv::files::WriteError>>(
        work.runtime->handle(), "save", std::move(previous), work.events,
        [path, text]() { return document::save_record(path, text); },
        [path, text, request, analysis, id](Result<void, moriv::files::WriteError> r) -> AppEvent {
            event::DocumentSaved ev{path, text, request, analysis, std::nullopt, id};
            if (!r)
                ev.failure = r.error();
            return ev;
        },
        [path, text, request, analysis, id](TaskFailure failure) -> AppEvent {
            return event::DocumentSaved{path, text, request, analysis, std::move(failure), id};
        });
}

void save(App& app) {
    if (app.doc.document.path) {
        start_save(app, *app.doc.document.path);
    } else {
        // An untitled or imported game needs Save As, which asks for a file name.
        moriv::log::info(LOG_TARGET, "save needs a file name; no file dialog in this build");
    }
}

void open_loaded(App& app, document::LoadedRecord record, const std::filesystem::path& path) {
    OpenDocument& doc = app.doc;
    // The record opens at the end of its main line, or at the move asked for at launch when
    // the main line has it.
    const game::Game& g = record.game;
    game::NodeKey target = g.line_end(g.root());
    if (doc.open_at_move) {
        if (auto at = g.node_at_move(target, *doc.open_at_move))
            target = *at;
        doc.open_at_move.reset();
    }
    document::Document opened = document::new_document();
    opened.warnings = record.warnings;
    if (record.format || record.more_games > 0) {
        opened.format = record.format;
        opened.origin = document::origin::Imported{path};
    } else {
        opened.path = path;
    }
    review::sgf::LoadedAnalyses stored = review::sgf::load_analyses(record.game);
    engine::replace_game(app, std::move(record.game), std::move(stored), std::move(opened), target);
    std::vector<std::string> clauses;
    for (const auto& w : record.warnings)
        clauses.push_back(i18n::describe::load_warning(w));
    if (auto text = document::warnings_text(clauses)) {
        app.shell.notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    }
}

}  // namespace moriv::app::files
