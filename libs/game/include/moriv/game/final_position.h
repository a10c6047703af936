#pragma once
// The position at the end of a record's main line, with its last move and the record's
// summary, for previews (the file browser and the thumbnail provider) that show a record
// without opening it as a document. Reads every format the importers know.
//
// Thread contract: pure functions of their arguments (and of the file), safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/game/board.h"
#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/summary.h"

namespace moriv::game {

// What a thumbnail draws.
struct FinalPosition {
    Board board;                     // after the last node of the main line
    std::optional<Point> last_move;  // none when that node passes or plays no move
};

struct Preview {
    sgf::RecordSummary summary;             // of the first game of the file
    std::optional<FinalPosition> position;  // none when that game cannot be held (GameError)
};

namespace preview_error {
// A folder, a device, a link or anything else that is not a regular file.
struct NotAFile {
    bool operator==(const NotAFile&) const = default;
};

// Examining, opening or reading the file failed.
struct Io {
    std::string message;  // the system's text
    bool operator==(const Io&) const = default;
};

// The SGF text could not be read.
struct Sgf {
    sgf::SgfError error;
    bool operator==(const Sgf&) const = default;
};

// A GIB, NGF or UGF record is not one.
struct Import {
    sgf::Malformed malformed;
    bool operator==(const Import&) const = default;
};

// The file holds no game tree.
struct NoGameTree {
    bool operator==(const NoGameTree&) const = default;
};

// The bytes are not text (`sgf::encoding::is_text`), so no game record.
struct NotText {
    bool operator==(const NotText&) const = default;
};
}  // namespace preview_error

// Why a file gives no preview.
using PreviewError = std::variant<preview_error::NotAFile,
                                  preview_error::Io,
                                  preview_error::Sgf,
                                  preview_error::Import,
                                  preview_error::NoGameTree,
                                  preview_error::NotText>;

// A file larger than PREVIEW_LIMIT: not read.
struct TooLarge {
    bool operator==(const TooLarge&) const = default;
};

// What of_file can fail with: a PreviewError, or a file too large to preview.
using FilePreviewError = std::variant<PreviewError, TooLarge>;

// The largest file read for a preview: 16 MiB.
inline constexpr std::uint64_t PREVIEW_LIMIT = 16ULL * 1024 * 1024;

// Plain English for logs.
std::string display(const PreviewError& e);
std::string display(const FilePreviewError& e);
// "not-a-file", "io", "sgf", "import", "no-game-tree", "not-text"; "too-large".
std::string_view kind_word(const PreviewError& e);
std::string_view kind_word(const FilePreviewError& e);

namespace final_position {

// The position at the end of the main line of one game tree, handicap stones placed from HA
// when the record has none. Variations are never looked at.
Result<FinalPosition, GameError> of_tree(const sgf::SgfNode& root);

// The preview of a record file's bytes: format detected from the extension (without its dot)
// and the content, the first game summarised and its final position computed.
Result<Preview, PreviewError> of_bytes(std::optional<std::string_view> extension,
                                       std::string_view bytes);

// The preview of a file. Refuses what is not a regular file (links included) with NotAFile and
// files over PREVIEW_LIMIT with TooLarge; never reads more than PREVIEW_LIMIT + 1 bytes.
Result<Preview, FilePreviewError> of_file(const std::filesystem::path& path);

}  // namespace final_position

}  // namespace moriv::game
