#include "app/files.h"

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/review/review.h"
#include "moriv/sgf/writer.h"

#include "app/background.h"
#include "app/engine.h"
#include "app/record_loads.h"
#include "app/windows/game_windows.h"
#include "app/windows/pending_edits.h"
#include "app/windows/requests.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "platform/process_memory.h"
#include "titles.h"

namespace moriv::app::files {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::files";

// The largest record opened. Real records are well under a megabyte; long commented
// collections reach tens of megabytes, so the limit leaves room for those and refuses only
// what no record is.
constexpr std::uint64_t RECORD_FILE_LIMIT = 256ull << 20;

// A record this large leaves megabytes of the reader's nodes freed behind it.
constexpr std::size_t TRIM_AFTER_BYTES = 1u << 20;

}  // namespace

std::string game_text(const OpenDocument& doc) {
    return sgf::to_text(game::to_sgf(doc.game()));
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
    if (bytes->size() >= TRIM_AFTER_BYTES) {
        // The reader's own tree of a large record is gone by now: its pages go back to the
        // system, so that what the panels build for the record does not come on top of them.
        bytes->clear();
        bytes->shrink_to_fit();
        platform::give_back_free_memory();
    }
    if (!loaded)
        return document::load_failure_of(loaded.error());
    prepare_opening(loaded->game);
    return std::move(*loaded);
}

void prepare_opening(const game::Game& game) {
    // Built here on the blocking pool, where the game is not yet shared, the board travels with
    // it: the first frame after a long game arrives would otherwise replay every move before it
    // could draw.
    (void)game.position(game.line_end(game.root()));
}

void open_at_startup(App& app, const std::filesystem::path& path) {
    auto loaded = load_job(path);
    if (auto* rec = std::get_if<document::LoadedRecord>(&loaded)) {
        windows::offer_record(app, std::move(*rec), path);
        return;
    }
    app.shell.notices.error(
        i18n::describe::load_failure(std::get<document::LoadFailure>(loaded), path));
}

void spawn_record_load(App& app, const OpenRequest& request) {
    record_loads::start(app, request);
}

namespace {

// A name that holds bytes that are not UTF-8 (from a server, say) is written with U+FFFD in
// their place: the user hears of it before the file differs from what the window shows.
void warn_of_bytes_replaced(App& app, const sgf::SgfNode& tree) {
    if (const auto keys = document::root_keys_not_utf8(tree); !keys.empty())
        app.shell.notices.warn(i18n::describe::replaced_on_save(keys));
}

}  // namespace

void start_save(App& app, const std::filesystem::path& path) {
    // What an editor holds but has not applied belongs in the saved record.
    windows::commit_pending_edits(app);
    BackgroundWork& work = *app.work;
    OpenDocument& doc = app.doc;
    const std::string text = game_text(doc);
    const std::uint64_t request = ++doc.save_requests;
    const std::uint64_t analysis = doc.change_counter;
    const std::uint64_t id = doc.document.id;
    // The tree and the analysis are copied here; the blocking pool rebuilds and writes them.
    document::RecordCopy copy = record_copy(app);
    warn_of_bytes_replaced(app, copy.tree);
    auto previous = std::move(work.pending_save);
    work.pending_save.reset();
    using Written = Result<void, document::SaveError>;
    work.pending_save = runtime::spawn_named<Written>(
        work.runtime->handle(), "save", std::move(previous), work.events,
        [path, copy = std::move(copy)]() mutable { return document::save(path, std::move(copy)); },
        [path, text, request, analysis, id](Written r) -> AppEvent {
            event::DocumentSaved ev{path, text, request, analysis, std::nullopt, id};
            if (!r) {
                if (auto* write = std::get_if<moriv::files::WriteError>(&r.error())) {
                    ev.failure = *write;
                } else {
                    ev.failure = TaskFailure{"save", std::get<std::string>(r.error())};
                }
            }
            return ev;
        },
        [path, text, request, analysis, id](TaskFailure failure) -> AppEvent {
            return event::DocumentSaved{path, text, request, analysis, std::move(failure), id};
        });
}

document::RecordCopy record_copy(const App& app) {
    const OpenDocument& doc = app.doc;
    const review::Review& rv = doc.review();
    return document::RecordCopy{game::to_sgf(doc.game()),
                                document::review_snapshot(doc.game(), rv.analyses, rv.lines,
                                                          rv.models_used, doc.unreadable_analysis),
                                app.shell.settings.save.include_maps};
}

void start_save_without_analysis(App& app, const std::filesystem::path& path) {
    BackgroundWork& work = *app.work;
    sgf::SgfNode tree = game::to_sgf(app.doc.game());
    warn_of_bytes_replaced(app, tree);
    auto previous = std::move(work.pending_save);
    work.pending_save.reset();
    using Written = Result<void, moriv::files::WriteError>;
    work.pending_save = runtime::spawn_named<Written>(
        work.runtime->handle(), "save", std::move(previous), work.events,
        [path, tree = std::move(tree)]() mutable {
            return document::save_without_analysis(path, std::move(tree));
        },
        [path](Written r) -> AppEvent {
            event::SavedWithoutAnalysis ev{path, std::nullopt};
            if (!r)
                ev.failure = r.error();
            return ev;
        },
        [path](TaskFailure failure) -> AppEvent {
            return event::SavedWithoutAnalysis{path, std::move(failure)};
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
    const bool imported = record.format || record.more_games > 0;
    document::Document opened = imported
                                    ? document::new_imported(path, record.warnings, record.format,
                                                             std::move(record.imported_fields))
                                    : document::new_document();
    if (!imported) {
        opened.warnings = record.warnings;
        opened.imported_fields = std::move(record.imported_fields);
        opened.path = path;
    }
    windows::commit_pending_edits(app);
    // The analysis was decoded with the record on the blocking pool; decoding it again here
    // would cost the frame milliseconds on a long analysed game.
    engine::replace_game(app, std::move(record.game), std::move(record.stored), std::move(opened),
                         target);
    // File › Open Recent offers it from now on; Open starts in its folder, no longer in the
    // one the program was started in.
    settings::push_recent_file(app.shell.settings.ui, path);
    app.launch.start_folder.reset();
    // The file is not written back in its own format: the user is told that Save asks for an
    // .sgf path instead.
    if (imported)
        app.shell.notices.note(
            i18n::tr("files-imported", {{"name", titles::file_display_name(path)}}));
    std::vector<std::string> clauses;
    for (std::size_t i = 0; i < record.warnings.size() && i < document::SHOWN_WARNINGS; ++i)
        clauses.push_back(i18n::describe::load_warning(record.warnings[i]));
    if (auto text = document::warnings_text(clauses, record.warnings.size())) {
        app.shell.notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    }
}

}  // namespace moriv::app::files
