#pragma once
// Why a download failed, and its progress reports; kept apart from the download itself so
// that the error types travel without the runtime's headers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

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

// The server sent more than the catalogue says the file holds; what came was deleted.
struct TooLong {
    std::uint64_t size = 0;  // the catalogued size
    bool operator==(const TooLong&) const = default;
};

// The server sent nothing for the client's idle limit; the partial file stays to resume.
struct Stalled {
    std::string message;  // the client's own words
    bool operator==(const Stalled&) const = default;
};
}  // namespace download_error

using DownloadError = std::variant<download_error::Http,
                                   download_error::Io,
                                   download_error::Checksum,
                                   download_error::Canceled,
                                   download_error::TooLong,
                                   download_error::Stalled>;

// "http …", "io: …", "checksum mismatch: expected E, got G", "canceled", "longer than its
// N bytes", "stalled: …".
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

}  // namespace moriv::engine
