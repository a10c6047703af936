/*
 * Translates between the manifests' enum values, variants and their text names, picks models out
 * of a manifest, and words the errors. The readers use the name lookups here on parsed text, and
 * the build ranking uses backend_name to describe a build. Lookups fall back to Unknown or Other
 * where a name has no match. All functions are free of shared mutable state and can be called in
 * any order.
 */
#include <array>
#include <string>
#include <utility>

#include "moriv/engine/manifest/records.h"

namespace moriv::engine::manifest {

namespace {

// Unknown has no row, since it is what a failed lookup returns. The count must equal the rows: a
// larger one adds zeroed entries with an empty name, which an empty input would then match.
// Spellings have to agree with backend_name, which holds its own.
constexpr std::array<std::pair<BuildBackend, std::string_view>, 8> BACKENDS{{
    {BuildBackend::Cuda, "cuda"},
    {BuildBackend::Tensorrt, "tensorrt"},
    {BuildBackend::Rocm, "rocm"},
    {BuildBackend::Opencl, "opencl"},
    {BuildBackend::Directml, "directml"},
    {BuildBackend::Metal, "metal"},
    {BuildBackend::Eigen, "eigen"},
    {BuildBackend::Eigenavx2, "eigenavx2"},
}};

constexpr std::array<std::pair<ArtifactKind, std::string_view>, 6> ARTIFACT_KINDS{{
    {ArtifactKind::Dmg, "dmg"},
    {ArtifactKind::AppZip, "app_zip"},
    {ArtifactKind::Setup, "setup"},
    {ArtifactKind::Msi, "msi"},
    {ArtifactKind::Appimage, "appimage"},
    {ArtifactKind::Tarball, "tarball"},
}};

}  // namespace

// With no default case, compilers can warn when a new enumerator is left out. The return after the
// switch serves values outside the enumerators.
std::string_view backend_name(BuildBackend b) {
    switch (b) {
        case BuildBackend::Cuda:
            return "cuda";
        case BuildBackend::Tensorrt:
            return "tensorrt";
        case BuildBackend::Rocm:
            return "rocm";
        case BuildBackend::Opencl:
            return "opencl";
        case BuildBackend::Directml:
            return "directml";
        case BuildBackend::Metal:
            return "metal";
        case BuildBackend::Eigen:
            return "eigen";
        case BuildBackend::Eigenavx2:
            return "eigenavx2";
        case BuildBackend::Unknown:
            return "unknown";
    }
    return "unknown";
}

// The match is exact and case-sensitive: "cuda" gives Cuda, "CUDA" gives Unknown.
BuildBackend backend_from_name(std::string_view name) {
    for (const auto& [b, n] : BACKENDS) {
        if (n == name)
            return b;
    }
    return BuildBackend::Unknown;
}

ArtifactKind artifact_kind_from_name(std::string_view name) {
    for (const auto& [k, n] : ARTIFACT_KINDS) {
        if (n == name)
            return k;
    }
    return ArtifactKind::Other;
}

// For the known kinds this is the inverse of requirement_of_kind. An unknown kind yields
// "unknown", not the name found in the manifest, which is not kept.
std::string_view kind_name(const Requirement& r) {
    struct Visitor {
        std::string_view operator()(const requirement::Avx2&) const { return "avx2"; }

        std::string_view operator()(const requirement::Nvidia&) const { return "nvidia"; }

        std::string_view operator()(const requirement::AmdGpu&) const { return "amd_gpu"; }

        std::string_view operator()(const requirement::Direct3d12&) const { return "direct3d12"; }

        std::string_view operator()(const requirement::OsVersion&) const { return "os_version"; }

        std::string_view operator()(const requirement::Unknown&) const { return "unknown"; }
    };

    return std::visit(Visitor{}, r);
}

// Order counts: the same files listed in a different order compare as unequal.
bool component_files_eq(const std::vector<ComponentFile>& a, const std::vector<ComponentFile>& b) {
    return a == b;
}

// The first recommended model wins if several are marked. With none marked, the first in the list
// stands in, so the result is empty only for a manifest without models.
std::optional<ModelAsset> recommended_model(const ModelManifest& m) {
    for (const ModelAsset& a : m.models) {
        if (a.recommended)
            return a;
    }
    if (m.models.empty())
        return std::nullopt;
    return m.models.front();
}

// If an id occurs twice, the earlier entry is returned. The result is a copy and may outlive the
// manifest.
std::optional<ModelAsset> model_by_id(const ModelManifest& m, std::string_view id) {
    for (const ModelAsset& a : m.models) {
        if (a.id == id)
            return a;
    }
    return std::nullopt;
}

std::string display(const ManifestError& e) {
    // One overload per alternative: a new error type does not compile until it is worded here and
    // in kind_word.
    struct Visitor {
        std::string operator()(const manifest_error::SignatureEncoding& s) const {
            return "bad signature encoding: " + s.message;
        }

        std::string operator()(const manifest_error::SignatureMismatch&) const {
            return "signature does not match";
        }

        std::string operator()(const manifest_error::Json& j) const {
            return "invalid manifest json: " + j.message;
        }

        std::string operator()(const manifest_error::Version& v) const {
            return "unsupported manifest version " + std::to_string(v.version);
        }

        std::string operator()(const manifest_error::Url& u) const {
            return u.url + " does not resolve against " + u.base;
        }
    };

    return std::visit(Visitor{}, e);
}

// Gives a fixed word without the details that display adds, so it suits comparing or grouping
// errors. The words are literals, so the view stays valid after the error is gone.
std::string_view kind_word(const ManifestError& e) {
    struct Visitor {
        std::string_view operator()(const manifest_error::SignatureEncoding&) const {
            return "signature-encoding";
        }

        std::string_view operator()(const manifest_error::SignatureMismatch&) const {
            return "signature-mismatch";
        }

        std::string_view operator()(const manifest_error::Json&) const { return "json"; }

        std::string_view operator()(const manifest_error::Version&) const { return "version"; }

        std::string_view operator()(const manifest_error::Url&) const { return "url"; }
    };

    return std::visit(Visitor{}, e);
}

}  // namespace moriv::engine::manifest
