#pragma once
// The open document and the one way records enter the program: bytes → a loaded record with
// its warnings, or a load error. Also the write of a saved record. Warnings and failures are
// values; i18n::describe words them on the UI thread.
//
// Thread contract: `load`, `save_record`, `save_snapshot`, `save` and `save_without_analysis`
// are pure of application state and run on any thread (the blocking pool in practice);
// `review_snapshot` runs on the UI thread; a Document belongs to the UI thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/base/atomic_file.h"
#include "moriv/base/result.h"
#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/errors.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/record_format.h"

#include "document_origin.h"
#include "io_error.h"

namespace moriv::app::document {

struct SavedState {
    std::uint64_t request = 0;
    std::uint64_t analysis_count = 0;
    bool operator==(const SavedState&) const = default;
};

namespace load_warning {
// A reader's repair, with the 1-based line it was made on.
struct Record {
    sgf::Warning warning;
    std::uint64_t line = 1;
    bool operator==(const Record&) const = default;
};

// The record holds more games after the first, which alone was loaded.
struct MoreGames {
    std::uint64_t count = 0;
    bool operator==(const MoreGames&) const = default;
};

// The stored analysis of `count` nodes could not be read; the first of them in tree order.
struct Analysis {
    std::uint64_t count = 0;
    std::uint32_t move_number = 0;
    std::string error;
    bool operator==(const Analysis&) const = default;
};

// `count` moves lie outside the board the record's size gives: they are kept (and saved)
// but not shown.
struct OffBoard {
    std::uint64_t count = 0;
    bool operator==(const OffBoard&) const = default;
};

// The root's SZ (its value as written) gives a side of 0, 1 or less, which no board has: the
// record is read on 19×19, and its SZ is made 19 so that a save says what was shown. For a
// record converted from another format, that format and the 1-based line of its own size field
// (NGF's size line, UGF's Size), which the user finds in the file where SZ is not.
struct ImpossibleSize {
    std::string value;
    std::optional<sgf::RecordFormat> format;
    std::uint64_t line = 0;
    bool operator==(const ImpossibleSize&) const = default;
};

// `count` setup stones (AB, AW, AE) and marks (CR, SQ, TR, MA, SL, DD, TB, TW, LB) lie outside
// the board: kept (and saved) but not shown.
struct PointsOffBoard {
    std::uint64_t count = 0;
    bool operator==(const PointsOffBoard&) const = default;
};
}  // namespace load_warning

// Something that loading had to repair or leave out, in the order it was met.
using LoadWarning = std::variant<load_warning::Record,
                                 load_warning::MoreGames,
                                 load_warning::Analysis,
                                 load_warning::OffBoard,
                                 load_warning::ImpossibleSize,
                                 load_warning::PointsOffBoard>;

// How many moves of `game` (every node, every branch) lie outside its board.
std::uint64_t moves_off_board(const game::Game& game);

// How many points of setup stones and marks of `game` (every node) lie outside its board, each
// point of a rectangle (aa:cc) counted.
std::uint64_t points_off_board(const game::Game& game);

// The identifiers of the root's properties with a value that is not valid UTF-8 (built from
// bytes that did not come through the decoder, such as a server's), in their order: the writer
// puts U+FFFD in place of each bad sequence, so a save changes them.
std::vector<std::string> root_keys_not_utf8(const sgf::SgfNode& root);

// Makes the root's SZ 19 when it names no board (a side of 0, 1 or less); the value it held,
// or none when it named a board or was absent or no size at all.
std::optional<std::string> repair_impossible_size(sgf::SgfNode& root);

// The header fields of a record imported from GIB, NGF or UGF as the importer gave them, and
// the fields behind each move of its main line; both empty for SGF.
struct ImportedFields {
    std::vector<sgf::SourceField> header;
    std::vector<std::vector<sgf::SourceField>> moves;
    bool operator==(const ImportedFields&) const = default;
};

struct Document {
    ImportedFields imported_fields;
    std::optional<sgf::RecordFormat> format;  // absent for SGF
    std::vector<LoadWarning> warnings;
    std::optional<std::filesystem::path> path;  // what Save writes to
    // The training contribution's game being played out on this document; no recovery copy
    // is made while it is set.
    std::optional<std::string> live_game;
    std::optional<Origin> origin;
    std::uint64_t id = 0;
    SavedState saved_state;
    bool unsaved_edits = false;
};

// A document with a fresh id from the process-wide counter, whose first id is 1; ids grow in
// the order documents are made, on any thread.
Document new_document();

// The documents of the origins that have no SGF file of their own, each with a fresh id and
// the loader's warnings: a pasted record; a record converted from another format (its path,
// format and the fields the importer kept); a record downloaded from a Go server (the server's
// name, Black's and White's). A recovery copy's is `from_recovery_source` (app/recovery.h).
Document new_pasted(std::vector<LoadWarning> warnings);
Document new_imported(std::filesystem::path path,
                      std::vector<LoadWarning> warnings,
                      std::optional<sgf::RecordFormat> format,
                      ImportedFields fields);
Document new_from_server(std::string_view server,
                         std::string_view black,
                         std::string_view white,
                         std::vector<LoadWarning> warnings);

struct LoadedRecord {
    game::Game game;
    ImportedFields imported_fields;
    std::optional<sgf::RecordFormat> format;  // absent for SGF
    std::vector<LoadWarning> warnings;
    std::uint64_t more_games = 0;
    sgf::RecordFormat record_format = sgf::RecordFormat::Sgf;
    // The analysis the record stores (SGF only; imported records keep none), keyed by the
    // game's nodes, with the models it names.
    review::sgf::LoadedAnalyses stored;
};

namespace load_error {
struct Io {
    IoError error;
    bool operator==(const Io&) const = default;
};

struct Sgf {
    sgf::SgfError error;
    std::uint64_t line = 1;
    bool operator==(const Sgf&) const = default;
};

struct Import {
    sgf::Malformed error;
    bool operator==(const Import&) const = default;
};

struct Game {
    game::GameError error;
    bool operator==(const Game&) const = default;
};

struct NoGames {
    bool operator==(const NoGames&) const = default;
};

// The bytes are not text (`sgf::encoding::is_text`): a binary file, whatever its name.
struct NotText {
    bool operator==(const NotText&) const = default;
};
}  // namespace load_error

using LoadError = std::variant<load_error::Io,
                               load_error::Sgf,
                               load_error::Import,
                               load_error::Game,
                               load_error::NoGames,
                               load_error::NotText>;

namespace load_failure {
struct NoGames {
    bool operator==(const NoGames&) const = default;
};

struct Unterminated {
    std::uint64_t line = 1;
    bool operator==(const Unterminated&) const = default;
};

struct Malformed {
    sgf::Malformed error;
    bool operator==(const Malformed&) const = default;
};

struct Game {
    game::GameError error;
    bool operator==(const Game&) const = default;
};

// The bytes are no game record, not being text.
struct NotText {
    bool operator==(const NotText&) const = default;
};

// The bytes could not be had: the system's error, or the reading task ended without them.
struct Unreadable {
    std::variant<IoError, TaskFailure> why;
    bool operator==(const Unreadable&) const = default;
};
}  // namespace load_failure

using LoadFailure = std::variant<load_failure::NoGames,
                                 load_failure::Unterminated,
                                 load_failure::Malformed,
                                 load_failure::Game,
                                 load_failure::NotText,
                                 load_failure::Unreadable>;

// Reads a record. `name` is used only for its extension.
Result<LoadedRecord, LoadError> load(std::string_view bytes, std::optional<std::string_view> name);

// Plain English for the log.
std::string load_error_display(const LoadError& e);
LoadFailure load_failure_of(const LoadError& e);

// A reader's warning with its line: for the SGF reader the line of its byte offset in the
// decoded text; for the other formats' readers, whose offset is a 0-based line index, that
// index plus one.
load_warning::Record record_warning(const sgf::Warning& w, std::string_view text);

// The first three warnings and a count of the rest, joined as clauses; none for an empty list.
std::optional<std::string> warnings_text(const std::vector<std::string>& warnings);
// The same from the first clauses alone and the number of warnings in all, so that a record
// with a million warnings words only the three it shows.
std::optional<std::string> warnings_text(const std::vector<std::string>& first, std::size_t total);
inline constexpr std::size_t SHOWN_WARNINGS = 3;

// Writes the record through a temporary file moved into place; the old file stays whole on
// failure. The failure is logged here and returned for the notice.
Result<void, moriv::files::WriteError> save_record(const std::filesystem::path& path,
                                                   std::string_view sgf_text);

// ---- saving with the review's analysis ----

// The review's analysis copied on the UI thread, aligned with the game's nodes in tree order
// (preorder), so that the save can rebuild it on the blocking pool while editing goes on.
struct ReviewSnapshot {
    std::vector<std::optional<review::NodeAnalysis>> analyses;
    std::vector<std::vector<review::ExploredLine>> lines;
    std::set<std::string> models;
    // Nodes whose stored analysis could not be read: they keep it as the file had it.
    std::vector<bool> keep_stored;
};

ReviewSnapshot review_snapshot(const game::Game& game,
                               const review::Analyses& analyses,
                               const review::LineStore& lines,
                               const std::set<std::string>& models,
                               const std::set<game::NodeKey>& keep_stored = {});

// The game rebuilt from the saved tree with the snapshot under its own node keys.
struct SaveState {
    game::Game game;
    review::Analyses analyses;
    review::LineStore lines;
    std::set<std::string> models;
    std::set<game::NodeKey> keep_stored;
};

// Fails with the game error's plain text when the tree is no game the program can hold.
Result<SaveState, std::string> save_snapshot(const sgf::SgfNode& tree, ReviewSnapshot snapshot);

// The record text: with a state, the game with the program's analysis properties (and the
// models and application on the root); without, the game with every analysis property
// removed.
std::string attach_analysis(const game::Game& game, const SaveState* state, bool include_maps);

// What a save writes, copied off the open document: the record's tree, its analysis and
// whether the ownership maps go with it.
struct RecordCopy {
    sgf::SgfNode tree;
    ReviewSnapshot snapshot;
    bool include_maps = false;
};

// The text a save writes of the copy: the game rebuilt from its tree with the analysis
// attached. Fails with the game error's plain text when the tree is no game the program can
// hold. Every road that hands the record on whole (a save, Copy SGF, the game attached to a
// problem report) writes it here.
Result<std::string, std::string> record_text(RecordCopy copy);

// Why a save did not write: the rebuilt game (its error's text) or the write.
using SaveError = std::variant<std::string, moriv::files::WriteError>;

// Writes the copy's `record_text` atomically.
Result<void, SaveError> save(const std::filesystem::path& path, RecordCopy copy);

// Writes the tree with the eight analysis properties removed from every node.
Result<void, moriv::files::WriteError> save_without_analysis(const std::filesystem::path& path,
                                                             sgf::SgfNode tree);

}  // namespace moriv::app::document
