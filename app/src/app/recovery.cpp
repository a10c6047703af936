/*
 * Keeps the open game's unsaved work on disk as a record, a JSON note and a lock file under one
 * id, and offers the copies that ended runs left behind. `set_up` names this run's slot and scans
 * the folder; `tick` then decides whether to write, wait or remove. Writes and removals queue
 * behind one another through `pending_save`, and the jobs share the lock descriptor with the UI
 * side. `show_question` passes the choice to `answer`, and a restored record comes back through
 * `on_loaded`. At the end `finish_session` deletes this run's record unless `keep_for_next_start`
 * asked for it to stay.
 */
#include "app/recovery.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/stale_temps.h"
#include "moriv/base/text.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/quit_guard.h"
#include "app/windows/requests.h"
#include "describe.h"
#include "env_delay.h"
#include "events/app_event.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "titles.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "widgets/dialog_buttons.h"
#include "widgets/question.h"

namespace moriv::app::recovery {

// Closing the descriptor also drops the lock taken on it in `write`. A value of -1 means that no
// lock is held, either because nothing was written yet or because `finish_session` has released
// it.
LockSlot::~LockSlot() {
    if (fd >= 0)
        ::close(fd);
}

// A restored copy on its way into the open game (it may wait behind "Replace this game?").
struct PendingRestore {
    RecoveryEntry entry;
    document::LoadedRecord record;
};

namespace {

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

constexpr std::string_view LOG_TARGET = "moriv_app::app::recovery";
// A recovery note is a few hundred bytes; anything much larger is no note of ours.
constexpr std::uint64_t META_LIMIT = 1u << 20;
// The record of a copy is as large as a saved record can be.
constexpr std::uint64_t RECORD_LIMIT = 256ull << 20;
// A note written here nests two objects deep: the note itself and its "source".
constexpr int META_DEPTH_LIMIT = 8;

std::string errno_text(int e) {
    return std::strerror(e);
}

// A file that is already gone, or that cannot be removed, is passed over in silence; callers use
// this on names that may never have existed.
void remove_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

std::string path_json(const fs::path& p) {
    return moriv::text::path_to_utf8(p);
}

bool path_is_utf8(const fs::path& p) {
    return moriv::text::is_valid_utf8(p.native());
}

// The "kind" words and member names written here are the ones `parse_source` reads back, so the
// two must change together, and a renamed kind would make the notes already on disk unreadable.
ordered_json source_json(const Source& source) {
    ordered_json j = ordered_json::object();
    std::visit(overloaded{[&](const source::Untitled&) { j["kind"] = "untitled"; },
                          [&](const source::File& f) {
                              j["kind"] = "file";
                              j["path"] = path_json(f.path);
                          },
                          [&](const source::Imported& f) {
                              j["kind"] = "imported";
                              j["path"] = path_json(f.path);
                          },
                          [&](const source::Pasted&) { j["kind"] = "pasted"; },
                          [&](const source::Server& s) {
                              j["kind"] = "server";
                              j["server"] = s.server;
                              j["black"] = s.black;
                              j["white"] = s.white;
                          }},
               source);
    return j;
}

// A file name on this platform may hold any bytes, while JSON text is UTF-8 and `dump` throws on a
// string that is not. Each string a source would put into the note is therefore checked before the
// note is built.
bool source_is_writable(const Source& source) {
    return std::visit(overloaded{[](const source::Untitled&) { return true; },
                                 [](const source::File& f) { return path_is_utf8(f.path); },
                                 [](const source::Imported& f) { return path_is_utf8(f.path); },
                                 [](const source::Pasted&) { return true; },
                                 [](const source::Server& s) {
                                     return moriv::text::is_valid_utf8(s.server) &&
                                            moriv::text::is_valid_utf8(s.black) &&
                                            moriv::text::is_valid_utf8(s.white);
                                 }},
                      source);
}

// A string member of a variant; none when missing or of another type.
std::optional<std::string> string_member(const ordered_json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// Turns the note's "source" object back into a Source, with the reason as text when it cannot. For
// example, {"kind": "file"} without a path gives: the file source has no "path". Members that a
// kind does not use are ignored.
Result<Source, std::string> parse_source(const ordered_json& j) {
    if (!j.is_object())
        return fail(std::string("\"source\" is not an object"));
    const auto kind = string_member(j, "kind");
    if (!kind)
        return fail(std::string("\"source\" has no \"kind\""));
    auto need = [&](const char* key) -> Result<std::string, std::string> {
        if (auto v = string_member(j, key))
            return *v;
        return fail("the " + *kind + " source has no \"" + key + "\"");
    };
    if (*kind == "untitled")
        return Source{source::Untitled{}};
    if (*kind == "pasted")
        return Source{source::Pasted{}};
    if (*kind == "file" || *kind == "imported") {
        auto path = need("path");
        if (!path)
            return fail(path.error());
        const fs::path p(*path);
        if (*kind == "file")
            return Source{source::File{p}};
        return Source{source::Imported{p}};
    }
    if (*kind == "server") {
        auto server = need("server");
        auto black = need("black");
        auto white = need("white");
        if (!server)
            return fail(server.error());
        if (!black)
            return fail(black.error());
        if (!white)
            return fail(white.error());
        return Source{source::Server{*server, *black, *white}};
    }
    return fail("unknown source kind \"" + *kind + "\"");
}

// A clock set before 1970 gives a negative count, which would wrap to a huge number when made
// unsigned; it becomes 0 instead.
std::uint64_t seconds_since_epoch(std::chrono::system_clock::time_point t) {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    return s > 0 ? static_cast<std::uint64_t>(s) : 0;
}

// When the record file was last written, in seconds since the epoch.
std::uint64_t modified_seconds(const fs::path& p) {
    // Zero stands for a time that cannot be read, which puts the copy last in the newest-first
    // order of `scan`. The file clock may count from another epoch than the system clock, so the
    // time is converted before it is compared with a note's.
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    if (ec)
        return 0;
    const auto sys = std::chrono::file_clock::to_sys(t);
    return seconds_since_epoch(sys);
}

// Whether anything (a link included) stands at the path; an error asking counts as nothing.
bool entry_exists(const fs::path& p) {
    std::error_code ec;
    const auto st = fs::symlink_status(p, ec);
    return !ec && fs::exists(st);
}

// The path is not followed: a link counts as a link even when it points at a regular file, so
// `scan` does not take it for a record.
bool is_regular_file_no_follow(const fs::path& p) {
    std::error_code ec;
    const auto st = fs::symlink_status(p, ec);
    return !ec && fs::is_regular_file(st);
}

// A failed step of a write: the system's number, and what was being done in its words.
IoError failed(const std::string& doing, int errno_value) {
    return IoError{errno_value, doing + ": " + errno_text(errno_value)};
}

// Atomic because the hook is set from one thread while `write` may be running on another. It is
// called on the writing thread itself, between two steps, so the write goes no further until the
// hook returns.
std::atomic<WriteCheckpoint> write_checkpoint{nullptr};

void checkpoint(WriteStep step) {
    if (const WriteCheckpoint hook = write_checkpoint.load())
        hook(step);
}

// The folder holds copies of records that may be private: only its owner may list or read
// it. A folder made wider by hand, or by an earlier version, is narrowed. A link in its
// place is not followed, so the mode of whatever it points at is never changed.
Result<void, IoError> make_private(const fs::path& folder) {
    // The mode is read and changed through this descriptor rather than the path, so both calls act
    // on the same folder even if the name is replaced in between.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(failed("cannot open " + path_json(folder), errno));

    struct stat st {};

    // Holds the first error until after the close, which may change errno itself. The mask 07777
    // takes in the set-id and sticky bits as well: 0755 and 02700 are both brought to 0700, and a
    // folder already at 0700 is not touched.
    int e = 0;
    if (::fstat(fd, &st) != 0) {
        e = errno;
    } else if ((st.st_mode & 07777) != 0700 && st.st_uid == ::geteuid() &&
               ::fchmod(fd, 0700) != 0) {
        e = errno;
    }
    ::close(fd);
    if (e != 0)
        return fail(failed("cannot make " + path_json(folder) + " private", e));
    return {};
}

// ---- the chain of writes ----

runtime::TaskHandle chain(App& app,
                          std::string_view name,
                          moriv::runtime::UniqueFunction<void()> work) {
    // Queues blocking work behind whatever was queued last and becomes the new last link. Removals
    // and snapshots rely on this order: a removal asked for after a write must not run before it.
    // `app.work` must be set, as it is used without a check.
    BackgroundWork& bw = *app.work;
    auto previous = std::move(bw.pending_save);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    bw.pending_save.reset();
    auto start = [rt = moriv::runtime::WeakHandle(bw.runtime->handle()),
                  work = std::move(work)]() mutable -> asio::awaitable<void> {
        // The coroutine takes the handle and the job as parameters because parameters are moved
        // into its frame. Captures would stay in the lambda object, which is gone once this
        // expression ends, while the coroutine is still to run.
        return [](moriv::runtime::WeakHandle weak,
                  moriv::runtime::UniqueFunction<void()> job) -> asio::awaitable<void> {
            co_await moriv::runtime::run_blocking(weak, std::move(job));
        }(rt, std::move(work));
    };
    bw.pending_save = moriv::runtime::spawn_after(bw.runtime->handle(), name, std::move(previous),
                                                  std::move(start));
    return *bw.pending_save;
}

// Takes the record and the note but leaves the lock file, since this run goes on and may write
// under the same id again. The folder and id are copied so that the job reads nothing of the App
// from another thread.
void start_remove_record(App& app) {
    const fs::path folder = app.recovery.folder;
    const std::string id = app.recovery.id;
    chain(app, "recovery removal", [folder, id]() { remove_record(folder, id); });
}

// Removes an old copy's files, but only once `written` says the copy that replaces it landed
// (none: unconditionally).
void start_remove_entry(App& app,
                        const std::string& id,
                        const std::shared_ptr<std::atomic<bool>>& written = nullptr) {
    const fs::path folder = app.recovery.folder;
    chain(app, "recovery removal", [folder, id, written]() {
        // The flag is read when the job runs, not when it is queued. The snapshot that sets it
        // stands earlier in the chain, so by now it has either landed or failed.
        if (written && !written->load()) {
            moriv::log::warn(LOG_TARGET, "the restored game's copy was not written; the copy " +
                                             id + " stays for the next start");
            return;
        }
        remove_all(folder, id);
    });
}

// A cheap fingerprint of the game: `tick` compares it with the one taken at the last snapshot
// instead of comparing records. If the change counter goes from 7 to 8, for instance, the stamps
// differ and a new copy becomes due. With an empty undo or redo list its member keeps the default.
Stamp current_stamp(const App& app) {
    const OpenDocument& doc = app.doc;
    Stamp s;
    s.document_id = doc.document.id;
    if (!doc.history.undo.empty())
        s.newest_undo = doc.history.undo.back().sequence;
    if (!doc.history.redo.empty())
        s.newest_redo = doc.history.redo.back().sequence;
    s.content = doc.change_counter;
    s.unsaved_edits = doc.document.unsaved_edits;
    return s;
}

// The analysis a document has that its file lacks: the change counter moved since the last
// save, or since it opened when it was never saved.
bool analysis_unsaved(App& app) {
    // The first call for a document id records the change counter as the starting point. A game
    // first seen at 40 and never saved has unsaved analysis once the counter reads 43; after a
    // save that recorded 43, the baseline is 43 and nothing is unsaved. A request number of 0 in
    // the saved state stands for never saved.
    RecoveryState& r = app.recovery;
    const OpenDocument& doc = app.doc;
    if (!r.opened || r.opened->first != doc.document.id)
        r.opened = std::make_pair(doc.document.id, doc.change_counter);
    const auto& saved = doc.document.saved_state;
    const std::uint64_t baseline = saved.request != 0 ? saved.analysis_count : r.opened->second;
    return doc.change_counter != baseline;
}

// A copy is kept while the open game holds work no file has, unless the training
// contribution is still playing it out.
bool copy_wanted(App& app) {
    const OpenDocument& doc = app.doc;
    return (doc.document.unsaved_edits || analysis_unsaved(app)) &&
           !doc.document.live_game.has_value();
}

// If the clock was set back, a copy can seem to come from the future. With a copy written at 1000
// and a clock reading 940, the age is 0, where the unsigned difference would wrap to an enormous
// one.
std::string age_text(std::uint64_t written) {
    const std::uint64_t now = now_seconds();
    const double age = now > written ? static_cast<double>(now - written) : 0.0;
    return i18n::format_duration(age);
}

void open_restored(App& app, const RecoveryEntry& entry, document::LoadedRecord record) {
    std::vector<std::string> clauses;
    // Only the first SHOWN_WARNINGS warnings are put into words, but the full number is passed on
    // beside them.
    for (std::size_t i = 0; i < record.warnings.size() && i < document::SHOWN_WARNINGS; ++i)
        clauses.push_back(i18n::describe::load_warning(record.warnings[i]));
    if (auto text = document::warnings_text(clauses, record.warnings.size()))
        app.shell.notices.warn(i18n::tr("files-read-with-warnings", {{"warnings", *text}}));
    // The note says where the game came from, whereas the format and the imported fields come from
    // the record just read. Both are set before the document is moved into the App below.
    document::Document doc = document::from_recovery_source(entry.meta.source, record.warnings);
    doc.format = record.format;
    doc.imported_fields = std::move(record.imported_fields);
    // Decoded with the record on the blocking pool, as for any record opened.
    engine::replace_game(app, std::move(record.game), std::move(record.stored), std::move(doc));
    moriv::log::info(LOG_TARGET, "restored the recovery copy " + entry.id);
    // The restored game gets its own copy at once; the old files go only once it has landed.
    auto written = spawn_record_snapshot(app);
    // The game has to be replaced before the snapshot, which copies whatever the App holds at that
    // moment. This removal then queues behind that write, so the disk always holds the old copy or
    // the new one.
    start_remove_entry(app, entry.id, written);
}

}  // namespace

// The files differ in their extension alone: id 4242-1700000000000 gives 4242-1700000000000.sgf,
// .json and .lock. `scan` gets the id back with `stem()`, which cuts just the last extension.
Paths paths(const fs::path& folder, std::string_view id) {
    const std::string stem(id);
    return Paths{folder / (stem + ".sgf"), folder / (stem + ".json"), folder / (stem + ".lock")};
}

std::uint64_t now_seconds() {
    return seconds_since_epoch(std::chrono::system_clock::now());
}

// Only names the slot; nothing is created until the first `write`. The id joins the process number
// to the time in milliseconds, as in 4242-1700000000000, because the system uses process numbers
// again and a later run must not write over a copy still waiting to be offered.
RecoverySlot new_slot(const fs::path& folder) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    RecoverySlot slot;
    slot.folder = folder;
    slot.id = std::to_string(::getpid()) + "-" + std::to_string(ms > 0 ? ms : 0);
    return slot;
}

// An origin takes precedence over a path, and a document with neither is untitled. The game itself
// matters more than its name, so a source that cannot be written to the note is replaced by
// Untitled rather than stopping the copy.
Source source_of(const document::Document& doc) {
    Source s = source::Untitled{};
    if (doc.origin) {
        s = std::visit([](const auto& origin) -> Source { return origin; }, *doc.origin);
    } else if (doc.path) {
        s = source::File{*doc.path};
    }
    if (!source_is_writable(s)) {
        moriv::log::warn(LOG_TARGET,
                         "the game's path is not valid UTF-8; its recovery copy is untitled");
        return source::Untitled{};
    }
    return s;
}

// Checks the source again, since a caller may pass a Meta that did not come from `source_of`. The
// members keep the order in which they are added, and a failure here comes back as text instead of
// an exception.
Result<std::string, std::string> meta_json(const Meta& meta) {
    if (!source_is_writable(meta.source))
        return fail(std::string("the game's path is not valid UTF-8"));
    ordered_json j = ordered_json::object();
    j["source"] = source_json(meta.source);
    j["written"] = meta.written;
    return j.dump(2);
}

// Strict reader for the note: the callback watches the parse for faults that the finished value no
// longer shows, then the members are checked one by one. A refusal costs little, as `scan` still
// offers the record, just without a name.
Result<Meta, std::string> parse_meta(std::string_view text) {
    // Every object's keys, to refuse one given twice; and a nesting limit for outside input.
    std::vector<std::set<std::string>> keys;
    bool duplicate = false;
    bool too_deep = false;
    auto check = [&](int depth, nlohmann::json::parse_event_t event, ordered_json& parsed) {
        using E = nlohmann::json::parse_event_t;
        // Returning false only drops this value, and the parse goes on. The flag is what gets the
        // note refused; without it the deep part would vanish unnoticed.
        if (depth > META_DEPTH_LIMIT) {
            too_deep = true;
            return false;
        }
        switch (event) {
            case E::object_start:
                // One set for each object now open, so the same key in two different objects is no
                // duplicate. In {"written": 1, "written": 2} the second insert fails and sets the
                // flag; the parser by itself would accept the repeat without a word.
                keys.emplace_back();
                break;
            case E::object_end:
                if (!keys.empty())
                    keys.pop_back();
                break;
            case E::key:
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                    duplicate = true;
                break;
            case E::array_start:
            case E::array_end:
            case E::value:
                break;
        }
        return true;
    };
    // The last argument turns exceptions off: bad JSON gives a discarded value, which is tested
    // below. Depth is tested before that, so a note nested too deeply is reported as such.
    const ordered_json j = ordered_json::parse(text.begin(), text.end(), check, false);
    if (too_deep)
        return fail(std::string("the note nests too deeply"));
    if (j.is_discarded())
        return fail(std::string("the note is not valid JSON"));
    if (duplicate)
        return fail(std::string("the note gives a key twice"));
    if (!j.is_object())
        return fail(std::string("the note is not an object"));
    auto src = j.find("source");
    if (src == j.end())
        return fail(std::string("the note has no \"source\""));
    auto written = j.find("written");
    if (written == j.end())
        return fail(std::string("the note has no \"written\""));
    // The parser stores whole numbers without a sign as unsigned, so -5, 1.5 and "5" are all
    // refused here and the `get` below cannot fail.
    if (!written->is_number_unsigned())
        return fail(std::string("\"written\" is not a non-negative integer"));
    auto source = parse_source(*src);
    if (!source)
        return fail(source.error());
    return Meta{std::move(*source), written->get<std::uint64_t>()};
}

// Takes the lock, then writes the record, then the note. The order matters to `scan`: a run killed
// between the last two steps leaves a record without a note, which is still offered, whereas a
// note without its record is deleted. Failures that are no system error carry the number 0.
Result<void, IoError> write(RecoveryJob job) {
    const Paths p = paths(job.folder, job.id);
    {
        std::lock_guard guard(job.lock->mutex);
        // The first write of a run takes the lock and later ones find it held. Any failure in this
        // block leaves `fd` at -1, so the next write starts again from creating the folder. The
        // mutex is needed because `finish_session` closes the same descriptor.
        if (job.lock->fd < 0) {
            std::error_code ec;
            fs::create_directories(job.folder, ec);
            if (ec)
                return fail(IoError{
                    ec.value(), "cannot create " + path_json(job.folder) + ": " + ec.message()});
            if (auto narrowed = make_private(job.folder); !narrowed)
                return fail(narrowed.error());
            // The lock belongs to the open file, not to the process. Close-on-exec keeps a program
            // started from here from inheriting it and making this copy look in use after this run
            // has ended.
            const int fd = ::open(p.lock.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0)
                return fail(failed("cannot open " + path_json(p.lock), errno));
            // Asks without waiting: blocking here would hold up every job queued behind this one.
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int e = errno;
                ::close(fd);
                return fail(failed("cannot lock " + path_json(p.lock), e));
            }
            // Stored only once the lock is held, so a descriptor of 0 or more always means a
            // locked slot.
            job.lock->fd = fd;
        }
    }
    checkpoint(WriteStep::Locked);
    // As Save writes it, but private: the copy of a 0600 record must not be 0644.
    const auto record = document::record_text(std::move(job.record));
    if (!record)
        return fail(IoError{0, record.error()});
    if (auto r =
            moriv::files::write_atomic(p.record, *record, moriv::files::Permissions::OwnerOnly);
        !r) {
        return fail(io_error_from(r.error()));
    }
    checkpoint(WriteStep::RecordWritten);
    auto text = meta_json(job.meta);
    if (!text)
        return fail(IoError{0, text.error()});
    if (auto r = moriv::files::write_atomic(p.meta, *text, moriv::files::Permissions::OwnerOnly);
        !r)
        return fail(io_error_from(r.error()));
    checkpoint(WriteStep::NoteWritten);
    return {};
}

void set_write_checkpoint(WriteCheckpoint hook) {
    write_checkpoint.store(hook);
}

// Tests the lock by trying to take it. The system drops a lock when its holder ends, even if
// killed, so a lock file left behind does not count as in use, and neither does a missing one. A
// lock of this same process is noticed too, because the file is opened a second time. If the
// attempt succeeds, the close gives the lock straight back.
bool is_in_use(const fs::path& folder, std::string_view id) {
    const Paths p = paths(folder, id);
    const int fd = ::open(p.lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The note goes first: if the program ends between the two, the record is left alone in the folder
// and the next `scan` still offers it.
void remove_record(const fs::path& folder, std::string_view id) {
    const Paths p = paths(folder, id);
    remove_quietly(p.meta);
    remove_quietly(p.record);
}

// For copies of runs that have ended. The lock file goes last, after the files it stands for.
void remove_all(const fs::path& folder, std::string_view id) {
    remove_record(folder, id);
    remove_quietly(paths(folder, id).lock);
}

std::vector<RecoveryEntry> scan(const fs::path& folder) {
    // Each run writes under ids of its own, so a copy's temporary file left by a killed run
    // would never be cleared by a later write of the same name.
    moriv::files::remove_stale_temps_in(folder);
    // Copies written by earlier versions may sit in a folder others can read.
    (void)make_private(folder);
    // All names are gathered before anything is deleted, because it is unspecified whether a
    // directory iterator notices changes made while it walks.
    std::vector<std::string> metas;
    std::vector<std::string> records;
    std::vector<std::string> locks;
    std::error_code ec;
    // A folder that does not exist yet, as on a first start, ends here with nothing to offer.
    fs::directory_iterator it(folder, ec);
    if (ec)
        return {};
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const fs::path name = it->path().filename();
        const std::string stem = name.stem().native();
        const std::string ext = name.extension().native();
        // Ids made by `new_slot` are digits and a hyphen, so a name that is not even UTF-8 is no
        // copy of ours; the ids also go into log messages.
        if (!moriv::text::is_valid_utf8(stem) || !moriv::text::is_valid_utf8(ext))
            continue;
        if (ext == ".json")
            metas.push_back(stem);
        if (ext == ".sgf")
            records.push_back(stem);
        if (ext == ".lock")
            locks.push_back(stem);
    }
    std::vector<RecoveryEntry> entries;
    for (const std::string& id : metas) {
        if (is_in_use(folder, id))
            continue;  // a running copy of the program owns it
        const Paths p = paths(folder, id);
        // A note without a regular record file has nothing to restore, so whatever is left under
        // the id is cleared away.
        if (!is_regular_file_no_follow(p.record)) {
            remove_all(folder, id);
            continue;
        }
        // A note that cannot be read beside a record that can: the record is what matters,
        // so it is offered under no name, dated by the record itself.
        Meta meta{source::Untitled{}, modified_seconds(p.record)};
        auto bytes = moriv::files::read_file(p.meta, META_LIMIT);
        if (!bytes) {
            moriv::log::warn(LOG_TARGET, "the recovery note " + id + " cannot be read (" +
                                             moriv::files::display(bytes.error()) +
                                             "); its copy is offered untitled");
        } else if (auto parsed = parse_meta(*bytes); !parsed) {
            moriv::log::warn(LOG_TARGET, "the recovery note " + id + " is damaged (" +
                                             parsed.error() + "); its copy is offered untitled");
        } else {
            meta = std::move(*parsed);
        }
        entries.push_back(RecoveryEntry{id, p.record, std::move(meta)});
    }
    // A record without its note: its writer was killed between the record's rename and the
    // note's. The record is whole (it was renamed into place), so it is offered, untitled,
    // rather than left in the folder for ever unseen.
    for (const std::string& id : records) {
        const Paths p = paths(folder, id);
        // Ids with a note were dealt with in the loop above, so no copy is offered twice. The disk
        // is asked again, rather than the list of names, to see what that loop removed.
        if (entry_exists(p.meta) || is_in_use(folder, id) || !is_regular_file_no_follow(p.record))
            continue;
        moriv::log::warn(LOG_TARGET, "the recovery copy " + id +
                                         " has no note (its writer ended before writing it); "
                                         "it is offered untitled");
        entries.push_back(
            RecoveryEntry{id, p.record, Meta{source::Untitled{}, modified_seconds(p.record)}});
    }
    for (const std::string& id : locks) {
        const Paths p = paths(folder, id);
        // A lock with neither note nor record is left when a run ends without `finish_session`
        // after its copy was removed. One still held belongs to a running program that may have
        // nothing to keep yet, so it stays.
        if (!entry_exists(p.meta) && !entry_exists(p.record) && !is_in_use(folder, id))
            remove_quietly(p.lock);
    }
    // Newest first, as the question takes the front entry: copies written at 300, 500 and 0 are
    // offered as 500, 300, 0. Equal times keep the order in which they were found.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RecoveryEntry& a, const RecoveryEntry& b) {
                         return a.meta.written > b.meta.written;
                     });
    return entries;
}

std::chrono::steady_clock::duration delay_from_environment() {
    return milliseconds_from_environment("MORIV_RECOVERY_DELAY_MS", DEFAULT_DELAY,
                                         std::chrono::hours(24));
}

// Scans before this run has written anything, so its own copy cannot be among those offered.
// Without the scan nothing is offered, but copies are still written, since `enabled` is what
// `tick` looks at.
void set_up(RecoveryState& state, const fs::path& data_folder, bool scan_folder) {
    RecoverySlot slot = new_slot(data_folder / "recovery");
    state.folder = std::move(slot.folder);
    state.id = std::move(slot.id);
    state.lock = std::move(slot.lock);
    state.delay = delay_from_environment();
    state.enabled = true;
    if (scan_folder)
        state.pending = scan(state.folder);
    if (!state.pending.empty())
        moriv::log::info(LOG_TARGET,
                         std::to_string(state.pending.size()) + " recovery copies to offer");
}

// Returns when it next has something to do, or none when no write is waiting. It decides from the
// state of the App alone, so calling it more often than needed does no harm.
std::optional<std::chrono::steady_clock::time_point> tick(
    App& app, std::chrono::steady_clock::time_point now) {
    RecoveryState& r = app.recovery;
    if (!r.enabled || !app.work)
        return std::nullopt;
    const bool wanted = copy_wanted(app);
    // The copy on disk is out of date: either the work is now saved or another game is open. In
    // the second case the new game may need a copy too, so the function goes on and gives it a
    // full delay of its own.
    if (r.stamp && (!wanted || r.stamp->document_id != app.doc.document.id)) {
        r.stamp.reset();
        r.due.reset();
        start_remove_record(app);
        if (!wanted)
            return std::nullopt;
    }
    if (!wanted) {
        r.due.reset();
        return std::nullopt;
    }
    if (r.stamp && *r.stamp == current_stamp(app)) {
        r.due.reset();
        return std::nullopt;
    }
    // Set at the first change and not moved by later ones, so steady editing cannot put the write
    // off for ever. With a delay of 30 s, a change at 100 s makes the copy due at 130 s, and
    // another at 120 s leaves that as it is.
    if (!r.due)
        r.due = now + r.delay;
    if (now >= *r.due) {
        spawn_record_snapshot(app);
        return std::nullopt;
    }
    return r.due;
}

// Copies the record on the UI thread and leaves the encoding and writing to the chain. The
// returned flag turns true only after both files have landed; `start_remove_entry` uses it to
// decide whether an old copy may go. `app.work` must be set.
std::shared_ptr<std::atomic<bool>> spawn_record_snapshot(App& app) {
    RecoveryState& r = app.recovery;
    const OpenDocument& doc = app.doc;
    RecoveryJob job{r.folder, r.id, r.lock, files::record_copy(app),
                    Meta{source_of(doc.document), now_seconds()}};
    auto written = std::make_shared<std::atomic<bool>>(false);
    chain(app, "recovery", [job = std::move(job), written, events = app.work->events]() mutable {
        if (auto w = write(std::move(job)); !w) {
            moriv::log::warn(LOG_TARGET,
                             "could not write the recovery copy: " + display(w.error()));
            runtime::send_event(events, event::RecoveryWritten{std::move(w).error()});
            return;
        }
        // Reached only when the write succeeded, so a failed one leaves the flag false for good.
        written->store(true);
        runtime::send_event(events, event::RecoveryWritten{std::nullopt});
    });
    // Stamped when the write is queued, not when it lands, so `tick` does not queue the same state
    // again meanwhile. A change made during the write no longer matches the stamp and starts a new
    // delay.
    r.stamp = current_stamp(app);
    r.due.reset();
    return written;
}

namespace {

namespace widgets = panels::widgets;

// Inside a question: it is the topmost modal layer and nothing of its own is open over it.
bool answers_keys() {
    // The second stack counts the popups being drawn at this point, the first those open. The
    // question alone gives 1 and 1 and takes the keys; with a popup of its own open over it the
    // first is 2, and the keys belong to that popup.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    return ImGui::GetTopMostPopupModal() == ImGui::GetCurrentWindow() &&
           g.OpenPopupStack.Size <= g.BeginPopupStack.Size;
}

// Whether the letter was typed this frame (either case, without Ctrl, Alt or Super).
bool letter_typed(char lower) {
    // Reads typed characters rather than key positions, so the letter follows the keyboard layout.
    // The argument must be a lower-case ASCII letter: 'r' is 114, and 114 - 97 + 65 = 82 is 'R'.
    const ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl || io.KeyAlt || io.KeySuper)
        return false;
    const auto upper = static_cast<ImWchar>(lower - 'a' + 'A');
    for (const ImWchar c : io.InputQueueCharacters) {
        if (c == static_cast<ImWchar>(lower) || c == upper)
            return true;
    }
    return false;
}

access::Bounds item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

// A button that also lands in the accessibility record, read as the focus while it has the
// keyboard.
bool button(const std::string& label) {
    const bool pressed = ImGui::Button(label.c_str());
    if (pressed)
        keyboard_nav::use_up_activation_keys();
    // The bounds and the focus test both ask about the last item drawn, so no other item may come
    // between the button and these calls.
    const access::NodeId id = access::add(access::Role::Button, label, {}, item_bounds());
    if (access::Node* n = access::node(id); n != nullptr && keyboard_nav::last_item_focused())
        n->focused = true;
    return pressed;
}

}  // namespace

void show_question(App& app) {
    RecoveryState& r = app.recovery;
    if (r.pending.empty())
        return;
    const RecoveryEntry& entry = r.pending.front();
    const std::string name =
        titles::document_title(document::from_recovery_source(entry.meta.source, {}));
    const std::string title = i18n::tr("files-recovery-title");
    // The choice is only noted while the question is drawn and acted on afterwards: `answer` takes
    // the front entry out of `pending`, and `entry` above refers to it.
    std::optional<Answer> chosen;
    (void)widgets::question("recovery_question", title, [&]() {
        const access::NodeId win = access::add(access::Role::Window, title);
        access::Scope scope(win);
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420);
        ImGui::TextUnformatted(title.c_str());
        ImGui::Dummy(ImVec2(0, 4));
        const std::string prompt = i18n::tr(
            "files-recovery-prompt", {{"name", name}, {"ago", age_text(entry.meta.written)}});
        ImGui::TextUnformatted(prompt.c_str());
        // The visible prompt counts up as the copy ages. The accessibility record keeps the
        // wording from the first frame for this entry, so a passing minute does not make it a new
        // text to be read out.
        if (r.spoken_for != entry.id) {
            r.spoken_for = entry.id;
            r.spoken_prompt = prompt;
        }
        access::add(access::Role::Text, r.spoken_prompt);
        ImGui::PopTextWrapPos();
        ImGui::Dummy(ImVec2(0, 6));
        if (button(i18n::tr("files-recovery-restore")))
            chosen = Answer::Restore;
        // Restore loses nothing (over unsaved edits it asks before it replaces them): the
        // keyboard is on it when the question comes up.
        widgets::dialog_buttons::take_default_focus();
        ImGui::SameLine();
        // The button is drawn even when Restore was pressed in this frame; the test after it only
        // keeps the first choice.
        if (button(i18n::tr("files-recovery-discard")) && !chosen)
            chosen = Answer::Discard;
        // Enter presses the button with the keyboard. R and D answer too, as the buttons'
        // first letters; Escape puts the question off to the next start, as neither choice is
        // safe to take by reflex.
        if (!chosen && answers_keys()) {
            if (letter_typed('r')) {
                chosen = Answer::Restore;
            } else if (letter_typed('d')) {
                chosen = Answer::Discard;
            } else if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
                chosen = Answer::Later;
            }
        }
        if (chosen)
            ImGui::CloseCurrentPopup();
    });
    if (chosen)
        answer(app, *chosen);
}

void answer(App& app, Answer a) {
    RecoveryState& r = app.recovery;
    if (r.pending.empty() || !app.work)
        return;
    // The entry leaves the list whatever the answer, so the next copy, if there is one, is asked
    // about in its turn. Its files are untouched at this point, which is all that Later needs: the
    // next start's `scan` finds them again.
    RecoveryEntry entry = std::move(r.pending.front());
    r.pending.erase(r.pending.begin());
    switch (a) {
        case Answer::Restore: {
            moriv::log::info(LOG_TARGET, "restoring the recovery copy " + entry.id);
            using Read = std::variant<document::LoadedRecord, std::string>;
            const fs::path record = entry.record;
            // The job gets nothing but the path and returns either the record or an error text for
            // the user. The old files stay until the restored game has a copy of its own, so a
            // failed read or a declined replacement loses nothing.
            runtime::spawn_named<Read>(
                app.work->runtime->handle(), "load", std::nullopt, app.work->events,
                [record]() -> Read {
                    // The limit is 256 MiB, or 268,435,456 bytes; a larger file comes back as an
                    // error.
                    auto bytes = moriv::files::read_file(record, RECORD_LIMIT);
                    if (!bytes)
                        return i18n::describe::io_error(io_error_from(bytes.error()));
                    auto loaded = document::load(*bytes, "recovery.sgf");
                    if (!loaded) {
                        // The log keeps the reader's own words; the notice gets the user's.
                        moriv::log::warn(LOG_TARGET,
                                         "the recovery copy does not read: " +
                                             document::load_error_display(loaded.error()));
                        return i18n::describe::load_reason(
                            document::load_failure_of(loaded.error()));
                    }
                    return std::move(*loaded);
                },
                [entry](Read result) -> AppEvent {
                    return event::RecoveryLoaded{entry, std::move(result)};
                },
                [entry](const TaskFailure& failure) -> AppEvent {
                    return event::RecoveryLoaded{entry, i18n::describe::task_failed(failure)};
                });
            return;
        }
        case Answer::Discard:
            moriv::log::info(LOG_TARGET, "discarding the recovery copy " + entry.id);
            start_remove_entry(app, entry.id);
            return;
        case Answer::Later:
            moriv::log::info(LOG_TARGET,
                             "keeping the recovery copy " + entry.id + " for the next start");
            return;
    }
}

// A series of failed writes shows a single warning. Its text is kept so that the first success can
// find that warning and take it away.
void on_written(App& app, const event::RecoveryWritten& ev) {
    RecoveryState& r = app.recovery;
    if (ev.failure) {
        if (r.unwritten_notice)
            return;
        std::string text = i18n::tr("files-recovery-not-written",
                                    {{"error", i18n::describe::io_error(*ev.failure)}});
        app.shell.notices.warn(text);
        r.unwritten_notice = std::move(text);
        return;
    }
    if (!r.unwritten_notice)
        return;
    moriv::log::info(LOG_TARGET, "the recovery copy is written again");
    auto& items = app.shell.notices.items();
    // Walks from the end, so a removal does not shift the items still to be looked at. With three
    // items `i` is 2, 1, 0 in the body, and an empty list never enters it.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].level == NoticeLevel::Warning && items[i].text == *r.unwritten_notice)
            app.shell.notices.remove(i);
    }
    // Forgotten once the copy is written again, so a later failure warns anew.
    r.unwritten_notice.reset();
}

void on_loaded(App& app, event::RecoveryLoaded ev) {
    if (auto* error = std::get_if<std::string>(&ev.result)) {
        moriv::log::warn(LOG_TARGET, "could not restore " + ev.entry.id + ": " + *error);
        app.shell.notices.error(i18n::tr("files-recovery-failed", {{"error", *error}}));
        return;
    }
    auto& record = std::get<document::LoadedRecord>(ev.result);
    // Over unsaved edits the restored game waits behind "Replace this game?", as any record.
    windows::ReplaceSource source;
    source.origin = windows::ReplaceOrigin::Restored;
    // The game is counted before `record` is moved away below.
    source = windows::count_game(std::move(source), record.game);
    // Shared by pointer so that the callback can keep the entry and the record until the user has
    // answered, without holding a reference to this event. The callback moves the record out, so
    // it is good for one call.
    auto held =
        std::make_shared<PendingRestore>(PendingRestore{std::move(ev.entry), std::move(record)});
    windows::offer(app, windows::PendingReplacement{std::move(source), [held](App& a) {
                                                        open_restored(a, held->entry,
                                                                      std::move(held->record));
                                                    }});
}

void keep_for_next_start(App& app) {
    RecoveryState& r = app.recovery;
    if (!r.enabled || !app.work || !copy_wanted(app))
        return;
    // Always a fresh copy: the last one may be a minute old, or may have failed.
    spawn_record_snapshot(app);
    // Tells `finish_session` to leave the record and note in place; the next start then offers
    // them.
    r.keep_at_exit = true;
    moriv::log::info(LOG_TARGET, "the unsaved game stays as the recovery copy " + r.id);
}

// Ends this run's hold on its slot and belongs after the last queued write: a write running later
// would find no descriptor, take the lock again and leave its files behind.
void finish_session(RecoveryState& state) {
    if (!state.enabled)
        return;
    if (!state.keep_at_exit)
        remove_record(state.folder, state.id);
    std::lock_guard guard(state.lock->mutex);
    // No descriptor means that this run wrote nothing or has already finished, and there is no
    // lock file of its own to delete. With a copy kept for the next start the lock must still go,
    // or the copy would look in use.
    if (state.lock->fd >= 0) {
        ::close(state.lock->fd);
        state.lock->fd = -1;
        remove_quietly(paths(state.folder, state.id).lock);
    }
}

}  // namespace moriv::app::recovery

namespace moriv::app::document {

// Builds the document a recovery note describes, without its game. `show_question` uses it with no
// warnings just to work out the title, and `open_restored` uses it for the document that is
// opened.
Document from_recovery_source(const recovery::Source& source, std::vector<LoadWarning> warnings) {
    namespace rs = recovery::source;
    Document d = std::visit(
        overloaded{[&](const rs::Untitled&) { return new_document(); },
                   [&](const rs::File& f) {
                       // The path is set again, so the restored game belongs to its file as
                       // before, although the file lacks the work in the copy.
                       Document file = new_document();
                       file.path = f.path;
                       return file;
                   },
                   [&](const rs::Imported& i) { return new_imported(i.path, {}, {}, {}); },
                   [&](const rs::Pasted&) { return new_pasted({}); },
                   [&](const rs::Server& s) {
                       return new_from_server(s.server, s.black, s.white, {});
                   }},
        source);
    // The constructors above are given empty warnings, and the real ones are set here for all the
    // kinds at once.
    d.warnings = std::move(warnings);
    // A restored copy is work the player has not saved.
    d.unsaved_edits = true;
    return d;
}

}  // namespace moriv::app::document
