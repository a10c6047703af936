#pragma once
// Recovery copies: while the open game holds work that no file has, a copy of it (the record
// with its analysis, a small JSON note of where it came from, and an owner lock) is kept in
// `<data folder>/recovery`, brought up to date a while after each change. A run that ends
// without its exit hook (a crash, a kill, a power cut) leaves the copy behind, and the next
// start offers it back.
//
// Files of one run, named after its id ("<pid>-<ms since the epoch>"):
//   <id>.sgf   the record, exactly as Save writes it
//   <id>.json  the Meta: {"source": {...}, "written": <seconds>}
//   <id>.lock  empty; held under flock(LOCK_EX) by the owning process for its whole life
//
// Thread contract: `tick`, `spawn_record_snapshot`, `show_question`, `answer`, `on_loaded`,
// `on_written` and `finish_session` run on the UI thread; `write`, `scan`, `is_in_use`,
// `remove_record`, `remove_all` and the Meta functions are pure of application state and run on any
// thread
// (`write` on the blocking pool, `scan` on the UI thread while the App is built). The lock
// slot's mutex is held only while the lock is taken or given up, never while a file is
// written.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/node.h"

#include "document.h"
#include "events/recovery_state.h"
#include "io_error.h"

namespace moriv::app {
struct App;

namespace event {
struct RecoveryLoaded;
struct RecoveryWritten;
}  // namespace event
}  // namespace moriv::app

namespace moriv::app::recovery {

struct Paths {
    std::filesystem::path record;  // <id>.sgf
    std::filesystem::path meta;    // <id>.json
    std::filesystem::path lock;    // <id>.lock
};

Paths paths(const std::filesystem::path& folder, std::string_view id);

// One open document's recovery identity: the folder its copies go to, the id that names its
// three files (`<id>.sgf`, `<id>.json`, `<id>.lock`) and the holder of its owner lock, empty
// until the first write takes the lock and kept for the document's life.
struct RecoverySlot {
    std::filesystem::path folder;
    std::string id;
    std::shared_ptr<LockSlot> lock = std::make_shared<LockSlot>();
};

// A fresh slot in the folder: the id is "<pid>-<milliseconds since the epoch>" (0 for a
// clock before the epoch), so two copies started in the same millisecond still differ; the
// lock holder is empty.
RecoverySlot new_slot(const std::filesystem::path& folder);

// Seconds since the epoch, 0 before it.
std::uint64_t now_seconds();

// The document's source. A path that is not valid UTF-8 cannot go into the JSON note, so such
// a document is remembered as untitled (checked before anything is written, so its copy is
// still offered).
Source source_of(const document::Document& doc);

// The Meta as the pretty JSON text of the file (two spaces per level, no final line break).
// Fails for a path that is not valid UTF-8.
Result<std::string, std::string> meta_json(const Meta& meta);
// Reads a Meta; keys other than "source" and "written" (and other than a variant's own) are
// skipped. A missing or repeated key, an unknown kind, a "written" that is no non-negative
// integer, or anything but white space after the object fails with the reason.
Result<Meta, std::string> parse_meta(std::string_view text);

// What one write needs, built on the UI thread and moved into the task.
struct RecoveryJob {
    std::filesystem::path folder;
    std::string id;
    std::shared_ptr<LockSlot> lock;
    document::RecordCopy record;
    Meta meta;
};

// Takes the lock on the first write (creating the folder, and narrowing it to 0700), then
// writes the record and then the Meta, each through a temporary file and a rename; the lock,
// the record and the Meta are 0600 whatever the original record's mode. The first error: the
// system's number (0 for none) and its text.
Result<void, IoError> write(RecoveryJob job);

// The points of `write` that a test can stop a writer at, in order.
enum class WriteStep : std::uint8_t { Locked, RecordWritten, NoteWritten };
using WriteCheckpoint = void (*)(WriteStep step);
// A test seam: `write` calls the hook (none by default) as it passes each step, on the thread
// that writes. Set it before the writes it concerns start.
void set_write_checkpoint(WriteCheckpoint hook);

// True only when another holder has the lock of `<id>.lock`.
bool is_in_use(const std::filesystem::path& folder, std::string_view id);

// Deletes `<id>.json`, then `<id>.sgf`; failures are ignored.
void remove_record(const std::filesystem::path& folder, std::string_view id);
// `remove_record`, then `<id>.lock`.
void remove_all(const std::filesystem::path& folder, std::string_view id);

// The copies no running process owns, newest first; clears what earlier runs left over:
// a Meta without its record, a lone lock nobody holds, and temporary files of writes whose
// process has gone. A readable record beside a damaged or unknown Meta, or without any Meta
// (its writer was killed between the two), is offered as untitled, dated by the record's
// modification time. An existing folder is narrowed to 0700. A folder that cannot be listed
// gives nothing.
std::vector<RecoveryEntry> scan(const std::filesystem::path& folder);

// The delay between a change and its copy: MORIV_RECOVERY_DELAY_MS when set to a number of
// milliseconds (tests), else one minute.
std::chrono::steady_clock::duration delay_from_environment();

// Sets up the recovery state of a new App: the folder, a fresh id and, unless `scan_folder`
// is false (the screenshot mode), the copies left by earlier runs.
void set_up(RecoveryState& state, const std::filesystem::path& data_folder, bool scan_folder);

// The per-frame check: starts, delays or removes this run's copy as the open game changes.
// Answers the time at which the next copy falls due, if one is pending.
std::optional<std::chrono::steady_clock::time_point> tick(
    App& app, std::chrono::steady_clock::time_point now);

// Starts the "recovery" write of the open game now, chained behind every earlier write.
// Answers a flag that the task sets when the copy was written.
std::shared_ptr<std::atomic<bool>> spawn_record_snapshot(App& app);

// Later: the question is put away for this run and the copy stays, offered again at the next
// start (Escape's answer: neither of the others is safe to take by reflex).
enum class Answer : std::uint8_t { Restore, Discard, Later };

// The question "Restore unsaved game?" for the first pending copy, while any is pending; a
// button (or R, D) answers it, Tab moves between the buttons (Restore has the keyboard when
// it comes up), Enter or Space presses the one with the keyboard, Escape answers Later.
void show_question(App& app);

// Carries out an answer for the first pending copy: Restore reads it in the background,
// Discard deletes its files (behind every earlier write), Later only takes it off the list.
void answer(App& app, Answer a);

// The read copy arrives: a failure becomes a notice (the files stay for the next start); a
// record opens unsaved under its old name, gets a copy of its own at once, and the old copy's
// files go once that copy is written.
void on_loaded(App& app, event::RecoveryLoaded ev);

// A copy's write came back: the first failure raises a warning notice (the edits are not
// protected), later ones say nothing more until a copy lands again, which takes the notice
// down if it still stands.
void on_written(App& app, const event::RecoveryWritten& ev);

// An exit that cannot ask about unsaved work (a stop signal): when the open game wants a
// copy, starts one now, chained behind every earlier write, and marks the copy to be kept by
// `finish_session`, so that the next start offers it.
void keep_for_next_start(App& app);

// The exit hook's part, after every write has ended: removes this run's record and Meta
// (unless `keep_for_next_start` kept them), releases the lock and deletes the lock file.
void finish_session(RecoveryState& state);

}  // namespace moriv::app::recovery

namespace moriv::app::document {

// The document a restored recovery copy opens as, with a fresh id and the loader's warnings:
// its old name and save path (an untitled, file, imported, pasted or server document, the
// last three through their own constructors), marked unsaved.
Document from_recovery_source(const recovery::Source& source, std::vector<LoadWarning> warnings);

}  // namespace moriv::app::document
