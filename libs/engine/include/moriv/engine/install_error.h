#pragma once
// Why an installation step failed (engines, models, components, catalogue fetches), and the
// tests every name from a catalogue or an archive passes before it becomes a file or folder
// name: no entry may put a file outside the folder meant for it, or over the installer's own
// files there.
//
// Pure functions; safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine {

namespace install_error {
struct Download {
    DownloadError error;
    bool operator==(const Download&) const = default;
};

struct Manifest {
    manifest::ManifestError error;
    bool operator==(const Manifest&) const = default;
};

struct Io {
    IoError error;
    bool operator==(const Io&) const = default;
};

// The archive reader's own words.
struct Zip {
    std::string message;
    bool operator==(const Zip&) const = default;
};

// The program name that was looked for.
struct NoExecutable {
    std::string name;
    bool operator==(const NoExecutable&) const = default;
};

struct Http {
    std::string message;
    bool operator==(const Http&) const = default;
};

// The refused name or archive path.
struct UnsafeName {
    std::string name;
    bool operator==(const UnsafeName&) const = default;
};

// A catalogue, signature or feed answer longer than the program takes in; nothing of it is
// kept.
struct TooLarge {
    std::uint64_t limit = 0;  // bytes
    bool operator==(const TooLarge&) const = default;
};
}  // namespace install_error

using InstallError = std::variant<install_error::Download,
                                  install_error::Manifest,
                                  install_error::Io,
                                  install_error::Zip,
                                  install_error::NoExecutable,
                                  install_error::Http,
                                  install_error::UnsafeName,
                                  install_error::TooLarge>;

namespace install {

// The names the installer keeps at the top of an engine folder.
inline constexpr std::string_view RESERVED_ENGINE_NAMES[] = {"install.json", "install.json.tmp",
                                                             "download.zip"};

// Plain texts for logs: the download's or manifest's own text, the system's text,
// "zip: …", "archive has no executable named …", "http …", "unsafe asset name …".
std::string fmt_install_error(const InstallError& e);

// One ordinary path component: not empty, no "/", "\" or NUL, not "." or "..", and no drive
// prefix ("C:", "C:x"), on every system.
Result<std::string, InstallError> check_safe_name(std::string_view name);
// check_safe_name, and none of the reserved engine-folder names (byte for byte).
Result<std::string, InstallError> check_file_name(std::string_view name);
// check_safe_name, and no name ending in ".json" or ".tmp" (the models folder's records).
Result<std::string, InstallError> check_model_file_name(std::string_view name);

// The installed program's file name: the name when it ends in ".exe", else name + ".exe".
std::string exe_name(std::string_view name);
// The text after the last "/" of an address (all of it without one).
std::string url_file_name(std::string_view address);

}  // namespace install
}  // namespace moriv::engine
