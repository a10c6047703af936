#include "app/files.h"

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/sgf/writer.h"

#include "i18n/describe.h"
#include "i18n/i18n.h"

namespace moriv::app::files {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::files";

// The largest record opened. Real records are well under a megabyte; long commented
// collections reach tens of megabytes, so the limit leaves room for those and refuses only
// what no record is.
constexpr std::uint64_t RECORD_FILE_LIMIT = 256ull << 20;

}  // namespace

std::string game_text(const App& app) {
    return sgf::to_text(game::to_sgf(app.game));
}

std::variant<document::LoadedRecord, document::LoadFailure> load_job(
    const std::filesystem::path& path) {
    auto bytes = moriv::files::read_file(path, RECORD_FILE_LIMIT);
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
        app.runtime->handle(), "load", std::nullopt, app.events,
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
    const std::string text = game_text(app);
    const std::uint64_t request = ++app.save_requests;
    const std::uint64_t analysis = app.change_counter;
    auto previous = std::move(app.pending_save);
    app.pending_save.reset();
    app.pending_save = runtime::spawn_named<Result<void, moriv::files::WriteError>>(
        app.runtime->handle(), "save", std::move(previous), app.events,
        [path, text]() { return document::save_record(path, text); },
        [path, text, request, analysis](Result<void, moriv::files::WriteError> r) -> AppEvent {
            event::DocumentSaved ev{path, text, request, analysis, std::nullopt};
            if (!r)
                ev.failure = r.error();
            return ev;
        },
        [path, text, request, analysis](TaskFailure failure) -> AppEvent {
            return event::DocumentSaved{path, text, request, analysis, std::move(failure)};
        });
}

void open_loaded(App& app, document::LoadedRecord record, const std::filesystem::path& path) {
    app.game = std::move(record.game);
    // The record opens at the end of its main line, or at the move asked for at launch when
    // the main line has it.
    app.current = app.game.line_end(app.game.root());
    if (app.start_move) {
        if (auto at = app.game.node_at_move(app.current, *app.start_move))
            app.current = *at;
        app.start_move.reset();
    }
    app.line_node.reset();
    document::Document doc = document::new_document();
    doc.warnings = record.warnings;
    if (record.format || record.more_games > 0) {
        doc.format = record.format;
        doc.origin = document::origin::Imported{path};
    } else {
        doc.path = path;
    }
    app.document = std::move(doc);
    std::vector<std::string> clauses;
    for (std::size_t i = 0; i < record.warnings.size() && i < document::SHOWN_WARNINGS; ++i)
        clauses.push_back(i18n::describe::load_warning(record.warnings[i]));
    if (auto text = document::warnings_text(clauses, record.warnings.size())) {
        app.notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    }
}

}  // namespace moriv::app::files
