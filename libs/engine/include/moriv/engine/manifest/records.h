#pragma once
// The records of the download server's catalogues: engine builds with their backends,
// requirements and components, models, and releases of the application; and why a
// catalogue was refused.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moriv::engine::manifest {

// The KataGo backend of a build; its name is both the JSON form and the text shown.
enum class BuildBackend : std::uint8_t {
    Cuda,
    Tensorrt,
    Rocm,
    Opencl,
    Directml,
    Metal,
    Eigen,
    Eigenavx2,
    // Any other name; builds with it are passed over when matched against this machine.
    Unknown,
};

// "cuda", "tensorrt", ... "unknown".
std::string_view backend_name(BuildBackend b);

// Whether the backend runs on the processor (the Eigen builds).
constexpr bool is_cpu_backend(BuildBackend b) {
    return b == BuildBackend::Eigen || b == BuildBackend::Eigenavx2;
}

// Byte-for-byte match of the eight names; anything else is Unknown. Never fails.
BuildBackend backend_from_name(std::string_view name);

namespace requirement {
struct Avx2 {
    bool operator==(const Avx2&) const = default;
};

struct Nvidia {
    std::string min_compute_capability;
    std::string min_driver;
    bool operator==(const Nvidia&) const = default;
};

struct AmdGpu {
    std::vector<std::string> gfx_targets;
    bool operator==(const AmdGpu&) const = default;
};

struct Direct3d12 {
    bool operator==(const Direct3d12&) const = default;
};

struct OsVersion {
    std::string min_version;
    bool operator==(const OsVersion&) const = default;
};

// A kind this version cannot check; keeps nothing of what it was read from.
struct Unknown {
    bool operator==(const Unknown&) const = default;
};
}  // namespace requirement

// One thing a build needs of the machine, tagged by "kind" in JSON.
using Requirement = std::variant<requirement::Avx2,
                                 requirement::Nvidia,
                                 requirement::AmdGpu,
                                 requirement::Direct3d12,
                                 requirement::OsVersion,
                                 requirement::Unknown>;

// "avx2", "nvidia", "amd_gpu", "direct3d12", "os_version", "unknown".
std::string_view kind_name(const Requirement& r);

struct License {
    std::string name;
    std::string url;
    bool operator==(const License&) const = default;
};

struct ComponentFile {
    std::string path;
    std::string install_as;
    std::string sha256;
    bool operator==(const ComponentFile&) const = default;
};

// An extra download a build needs (a vendor's runtime, say), with its licence.
struct Component {
    std::string id;
    std::string name;
    std::string url;
    std::string sha256;
    std::uint64_t size = 0;
    License license;
    std::vector<ComponentFile> files;
    bool operator==(const Component&) const = default;
};

// Same length and equal entries position by position, texts byte for byte.
bool component_files_eq(const std::vector<ComponentFile>& a, const std::vector<ComponentFile>& b);

// One downloadable KataGo build.
struct EngineAsset {
    std::string id;
    std::string version;
    std::uint32_t build = 0;
    BuildBackend backend = BuildBackend::Unknown;
    std::string os;
    std::string arch;
    std::string url;
    std::string sha256;
    std::uint64_t size = 0;
    std::string executable;
    bool recommended = false;
    std::string notes;
    std::vector<Requirement> requires_;  // "requires" (a C++20 keyword)
    std::int32_t priority = 0;
    std::map<std::string, std::string> config;
    std::map<std::string, std::string> env;
    std::vector<Component> components;
    bool operator==(const EngineAsset&) const = default;
};

struct EngineManifest {
    std::uint32_t manifest_version = 0;
    std::vector<EngineAsset> engines;
    bool operator==(const EngineManifest&) const = default;
};

// One KataGo network.
struct ModelAsset {
    std::string id;
    std::string upload_time;
    bool recommended = false;
    std::string url;
    std::string sha256;
    std::uint64_t size = 0;
    std::optional<std::string> min_engine_version;
    std::string notes;
    std::optional<double> elo;
    std::optional<double> elo_margin;
    bool operator==(const ModelAsset&) const = default;
};

struct ModelManifest {
    std::uint32_t manifest_version = 0;
    std::vector<ModelAsset> models;
    bool operator==(const ModelManifest&) const = default;
};

// The first model marked recommended, else the first; none for an empty list.
std::optional<ModelAsset> recommended_model(const ModelManifest& m);
// The first model whose id equals `id` byte for byte.
std::optional<ModelAsset> model_by_id(const ModelManifest& m, std::string_view id);

// How a release is packaged; a name not listed reads as Other.
enum class ArtifactKind : std::uint8_t { Dmg, AppZip, Setup, Msi, Appimage, Tarball, Other };

// Exact names ("dmg", "app_zip", ...); anything else is Other. Never fails.
ArtifactKind artifact_kind_from_name(std::string_view name);

struct Artifact {
    std::string os;
    std::string arch;
    ArtifactKind kind = ArtifactKind::Other;
    std::string url;
    std::string sha256;
    std::optional<std::string> minimum_os;
    // The download's size in bytes, when the catalogue names it.
    std::optional<std::uint64_t> size;
    bool operator==(const Artifact&) const = default;
};

// The newest release of the application on one channel.
struct LatestRelease {
    std::uint32_t manifest_version = 0;
    std::string version;
    std::vector<Artifact> artifacts;
    bool operator==(const LatestRelease&) const = default;
};

namespace manifest_error {
// The signature text is not a canonical base64 of 64 bytes.
struct SignatureEncoding {
    std::string message;
    bool operator==(const SignatureEncoding&) const = default;
};

// No release key verifies the signature over the bytes.
struct SignatureMismatch {
    bool operator==(const SignatureMismatch&) const = default;
};

// The reader's whole error text, position included.
struct Json {
    std::string message;
    bool operator==(const Json&) const = default;
};

struct Version {
    std::uint32_t version = 0;
    bool operator==(const Version&) const = default;
};

// A download address as the manifest wrote it, and the manifest's own address.
struct Url {
    std::string url;
    std::string base;
    bool operator==(const Url&) const = default;
};
}  // namespace manifest_error

// Why a manifest or its signature was refused.
using ManifestError = std::variant<manifest_error::SignatureEncoding,
                                   manifest_error::SignatureMismatch,
                                   manifest_error::Json,
                                   manifest_error::Version,
                                   manifest_error::Url>;

// English text for logs: "bad signature encoding: …", "signature does not match",
// "invalid manifest json: …", "unsupported manifest version 2",
// "x does not resolve against y".
std::string display(const ManifestError& e);
// "signature-encoding", "signature-mismatch", "json", "version", "url".
std::string_view kind_word(const ManifestError& e);

}  // namespace moriv::engine::manifest
