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
#include "moriv/engine/http.h"
#include "moriv/runtime/channel.h"

namespace moriv::engine {

// An operating-system failure: its kind and its text.
struct IoError {
    std::error_code code;
    std::string message;
    bool operator==(const IoError&) const = default;
};

// An IoError of `ec`, its text being "<what>: <system's words>" when `what` is given.
IoError io_error(std::error_code ec, std::string_view what = {});
// An IoError of kind "other" with the given text.
IoError io_other(std::string message);

namespace download_error {
struct Http {
    std::string message;
    bool operator==(const Http&) const = default;
};

struct Io {
    IoError error;
    bool operator==(const Io&) const = default;
};

struct Checksum {
    std::string expected;  // as the caller passed it
    std::string got;       // lower-case hexadecimal
    bool operator==(const Checksum&) const = default;
};

struct Canceled {
    bool operator==(const Canceled&) const = default;
};
}  // namespace download_error

using DownloadError = std::variant<download_error::Http,
                                   download_error::Io,
                                   download_error::Checksum,
                                   download_error::Canceled>;

// "http …", "io: …", "checksum mismatch: expected E, got G", "canceled".
std::string display(const DownloadError& e);

struct DownloadProgress {
    std::optional<std::uint64_t> total;
    std::uint64_t received = 0;  // of the whole file, an earlier attempt's bytes included
    double rate = 0;             // bytes per second of this attempt
    bool operator==(const DownloadProgress&) const = default;
};

// Places one file of a batch on one progress bar.
struct ProgressSpan {
    std::uint64_t base = 0;   // bytes of the batch finished before this file
    std::uint64_t total = 0;  // bytes of the whole batch
    bool operator==(const ProgressSpan&) const = default;
};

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
// digest is computed but not compared.
Result<void, DownloadError> download_to_file(
    http::Client& client,
    const std::string& address,
    const std::filesystem::path& target,
    const std::optional<std::string>& expected_sha256,
    const std::optional<ProgressSpan>& span,
    const std::optional<runtime::Sender<DownloadProgress>>& progress,
    const std::atomic<bool>* cancel);

}  // namespace download
}  // namespace moriv::engine
