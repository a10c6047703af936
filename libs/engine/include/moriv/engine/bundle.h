#pragma once
// The engine and model an installer may place beside the program: nothing in the bundle is
// trusted on its own. Its copies of the signed catalogues must verify with the release keys,
// and every archive and the model file must have the size and SHA-256 the signed catalogue
// gives; what passes comes out as ordinary catalogue records whose addresses are "file:"
// addresses of the checked files, for the install job to install like any download.
//
// Plain synchronous file work that writes nothing; safe on any thread.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/download_error.h"
#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/engine/manifest/signature.h"

namespace moriv::engine::install {

struct BundleIndex {
    std::string channel;
    std::string katago_tag;
    std::vector<std::string> engines;
    std::string model;
    bool operator==(const BundleIndex&) const = default;
};

namespace bundle_error {
struct Io {
    IoError error;
    bool operator==(const Io&) const = default;
};

struct Manifest {
    manifest::ManifestError error;
    bool operator==(const Manifest&) const = default;
};

struct Index {
    std::string message;
    bool operator==(const Index&) const = default;
};

struct NotInManifest {
    std::string id;
    bool operator==(const NotInManifest&) const = default;
};

struct Mismatch {
    std::string id;
    bool operator==(const Mismatch&) const = default;
};
}  // namespace bundle_error

using BundleError = std::variant<bundle_error::Io,
                                 bundle_error::Manifest,
                                 bundle_error::Index,
                                 bundle_error::NotInManifest,
                                 bundle_error::Mismatch>;

// The error's own text; "bundle.json: …"; "… is not in the signed manifest"; "… does not
// match the signed manifest".
std::string fmt_bundle_error(const BundleError& e);

struct BundleSetup {
    std::optional<manifest::ModelAsset> model;
    std::filesystem::path folder;
    BundleIndex index;
    std::string katago_tag;
    std::vector<manifest::EngineAsset> engines;
    std::vector<std::pair<std::string, BundleError>> set_aside;
};

Result<BundleIndex, BundleError> bundle_index_from_str(std::string_view text);
Result<BundleIndex, BundleError> read_bundle_index(const std::filesystem::path& folder);
// The whole bundle read and checked; items that fail are set aside, the rest kept.
Result<BundleSetup, BundleError> prepare_bundle(const std::filesystem::path& folder,
                                                std::span<const manifest::PublicKey> keys);
// The file's "file:" address when its size and then its digest match.
Result<std::string, BundleError> bundle_file_address(const std::filesystem::path& file,
                                                     std::string_view sha256,
                                                     std::uint64_t size,
                                                     std::string_view name);
// The folder segment before the file name when it starts with "v" and holds "-moriv.".
std::optional<std::string> release_tag_of_url(std::string_view address);
// The set-up's builds this machine runs, best first.
std::vector<manifest::EngineAsset> bundle_builds_for_machine(const BundleSetup& setup,
                                                             const Machine& machine);

}  // namespace moriv::engine::install

namespace moriv::engine::download {
// 64 lower-case hexadecimal digits of the file's SHA-256, read in 64 KiB pieces.
Result<std::string, IoError> sha256_file(const std::filesystem::path& path);
}  // namespace moriv::engine::download
