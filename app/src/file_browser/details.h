#pragma once
// What the background prober found out about listed files, kept by path, and the queue of
// files waiting to be probed.
//
// Thread contract: DetailsCache belongs to the UI thread. ProbeQueue is shared with the
// prober: every operation takes its mutex for the one step.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "moriv/engine/model_info.h"
#include "moriv/game/final_position.h"
#include "moriv/sgf/summary.h"

#include "file_browser/entries.h"

namespace moriv::app::file_browser {

struct RecordDetails {
    sgf::RecordSummary summary;
    std::optional<game::FinalPosition> position;  // none when the game could not be held
};

struct ModelDetails {
    std::uint32_t blocks = 0;
    std::uint32_t channels = 0;
    std::string name;  // the model's own name line
    std::uint32_t version = 0;
    // What the name tells by the training runs' convention: run, network, steps and rows.
    moriv::engine::model_info::ModelInfo training;
    bool operator==(const ModelDetails&) const = default;
};

// The file could not be read as what the browser picks; the text says why, in one line.
struct Unreadable {
    std::string text;
};

// The file is over the size the prober reads.
struct TooLarge {};

using Details = std::variant<RecordDetails, ModelDetails, Unreadable, TooLarge>;

// The probe result of one file, with the size and time the file had when it was probed.
struct Probed {
    std::uint64_t size = 0;
    std::optional<std::int64_t> modified;
    Details details;
};

// One file's preview as the browser shows it (its details strip, list cells and tiles).
using FilePreview = Probed;

class DetailsCache {
public:
    // The entry's details when they were probed at its current size and time; a file that
    // changed since counts as not probed.
    const Details* get(const BrowserEntry& entry) const;
    void put(const std::filesystem::path& path, Probed probed);

    // Grows whenever a result is stored.
    std::uint64_t changes() const { return changes_; }

private:
    // Paths in their native spelling: every key and every lookup comes from the listing, so
    // the spellings agree, and comparing them as strings costs a fraction of comparing them
    // part by part (sorting a big folder by a player looks up every file).
    struct NativeLess {
        bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
            return a.native() < b.native();
        }
    };

    std::map<std::filesystem::path, Probed, NativeLess> results_;
    std::uint64_t changes_ = 0;
};

class ProbeQueue {
public:
    void push(BrowserEntry entry);
    // Drops what is queued and puts in, in order, every file of `entries` without details.
    void reset(std::span<const BrowserEntry> entries, const DetailsCache& cache);
    void clear();
    std::optional<BrowserEntry> take();
    std::size_t size() const;
    // Moves the queued requests of these paths to the front, in the given order; paths with
    // no queued request are left alone.
    void move_to_front(std::span<const std::filesystem::path> paths);

private:
    mutable std::mutex mutex_;
    std::deque<BrowserEntry> queue_;
};

}  // namespace moriv::app::file_browser
