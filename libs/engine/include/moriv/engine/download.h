#pragma once
// Downloading one file to disk: the bytes go to "<target>.part", a partial file left by an
// earlier attempt is resumed with a range request when the server honours it, every byte is
// hashed with SHA-256 as it is written, and only a complete file whose digest matches is
// renamed over the target. A "file:" address is copied from disk the same way. One attempt
// per call; retrying is the caller's.
//
// Thread contract: download_to_file blocks its caller for the whole transfer; run it on the
// blocking pool. It keeps no state between calls. Progress goes out on the caller's channel
// without waiting; the cancel flag may be set from any thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/http.h"
#include "moriv/runtime/channel.h"

namespace moriv::engine {

namespace download {

// "<target>.part" beside the target (".part" for a target without a file name).
std::filesystem::path part_path(const std::filesystem::path& target);

// The accepted range of a 206 answer to a request from `offset`: (total, end + 1), or none
// when the header is not "bytes start-end/total" with start == offset, start <= end < total
// and, when a length is given, length == end - start + 1.
struct ResumeRange {
    std::uint64_t total = 0;
    std::uint64_t declared_end = 0;
    bool operator==(const ResumeRange&) const = default;
};

std::optional<ResumeRange> resume_range(std::string_view content_range,
                                        std::uint64_t offset,
                                        std::optional<std::uint64_t> content_length);

// One report: received and total moved into the span when one is given (received saturating).
DownloadProgress progress_record(std::uint64_t received,
                                 std::optional<std::uint64_t> total,
                                 std::uint64_t initial,
                                 double elapsed_seconds,
                                 const std::optional<ProgressSpan>& span);

// Lower-case hexadecimal of 32 bytes.
std::string hex_digest(const unsigned char (&digest)[32]);
// Same length and equal when ASCII letters are compared without regard to case.
bool digest_matches(std::string_view expected, std::string_view got);

// Fetches `address` into `target` (see the top of this file). `expected_sha256` absent: the
// digest is computed but not compared. `size`, the file's published size when there is one:
// an answer that declares or sends more is damaged, and its partial file is deleted
// (TooLong). A transfer that stalls past the client's idle limit is Stalled and keeps its
// partial file. `keep_free`, when given: the bytes the download leaves free on the disk of
// the target; a write that would take them stops it as an Io error of a full disk, and its
// partial file is deleted.
Result<void, DownloadError> download_to_file(
    http::Client& client,
    const std::string& address,
    const std::filesystem::path& target,
    const std::optional<std::string>& expected_sha256,
    const std::optional<ProgressSpan>& span,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel,
    std::optional<std::uint64_t> size = std::nullopt,
    std::optional<std::uint64_t> keep_free = std::nullopt);

}  // namespace download
}  // namespace moriv::engine
