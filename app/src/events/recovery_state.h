#pragma once
// The recovery state of one running window: where its recovery copies go, this run's identity
// and owner lock, the markers of the copy last started and when the next one is due, and the
// copies left by earlier runs that wait to be offered. Light on purpose: App holds it.
//
// Thread contract: UI thread, except the lock slot, which the background write shares (under
// its mutex).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document_origin.h"

namespace moriv::app::recovery {

// Where the open document came from, as a recovery copy remembers it.
namespace source {
struct Untitled {
    bool operator==(const Untitled&) const = default;
};

struct File {
    std::filesystem::path path;
    bool operator==(const File&) const = default;
};

// The other sources are the document's own origins, kept as the document names them.
using Imported = document::origin::Imported;
using Pasted = document::origin::Pasted;
using Server = document::origin::Server;
}  // namespace source

using Source =
    std::variant<source::Untitled, source::File, source::Imported, source::Pasted, source::Server>;

// What `<id>.json` holds: the source and when the copy was taken (seconds since the epoch).
struct Meta {
    Source source;
    std::uint64_t written = 0;
    bool operator==(const Meta&) const = default;
};

// A copy left by a run that ended without its exit hook.
struct RecoveryEntry {
    std::string id;
    std::filesystem::path record;  // its `<id>.sgf`
    Meta meta;
    bool operator==(const RecoveryEntry&) const = default;
};

// The open `<id>.lock` with its exclusive lock, once the first write took it. Closing the
// descriptor releases the lock, so a slot that goes without `finish_session` (a test's App
// dropped without its exit hook) leaves the files as a crash would.
struct LockSlot {
    std::mutex mutex;
    int fd = -1;

    LockSlot() = default;
    LockSlot(const LockSlot&) = delete;
    LockSlot& operator=(const LockSlot&) = delete;
    ~LockSlot();
};

// The change markers of the copy last started.
struct Stamp {
    std::uint64_t document_id = 0;
    std::optional<std::uint64_t> newest_undo;
    std::optional<std::uint64_t> newest_redo;
    std::uint64_t content = 0;  // the open document's change counter
    bool unsaved_edits = false;
    bool operator==(const Stamp&) const = default;
};

inline constexpr std::chrono::milliseconds DEFAULT_DELAY = std::chrono::seconds(60);

struct RecoveryState {
    std::filesystem::path folder;
    std::string id;
    std::shared_ptr<LockSlot> lock = std::make_shared<LockSlot>();
    std::optional<Stamp> stamp;
    std::chrono::steady_clock::duration delay = DEFAULT_DELAY;
    std::optional<std::chrono::steady_clock::time_point> due;
    // The copies to offer, newest first; the restore question takes them off the front.
    std::vector<RecoveryEntry> pending;
    // The question's text as a screen reader has it, with the copy's age of the moment the
    // question came up for the entry `spoken_for` (the shown text counts up; a spoken name
    // that changed every second would be read again and again).
    std::string spoken_for;
    std::string spoken_prompt;
    // The open document's id and its change counter when it was first seen: analysis that
    // arrives after that is what a never-saved document lacks.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> opened;
    // Off in an App built without a data folder of its own (interface tests) and in the
    // screenshot mode: no copy is written.
    bool enabled = false;
    // The notice that a copy could not be written, while no later copy has been: it is said
    // once, not at every failed write.
    std::optional<std::string> unwritten_notice;
    // Set when the program is asked to end by a signal with its game unsaved: the exit keeps
    // this run's copy for the next start instead of removing it.
    bool keep_at_exit = false;
};

}  // namespace moriv::app::recovery
