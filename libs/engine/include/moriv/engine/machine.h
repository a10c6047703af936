#pragma once
// This computer as a build's requirements see it, which requirements a catalogue build meets,
// and the order in which the builds that fit are preferred (the GPU class and memory of the
// device each would use, then the build's priority, then its recommended flag).
//
// detect_machine reads the processor's features and the GPU inventory (the first call in a
// process waits for the GPU probe); everything else is pure. Safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/engine/gpu.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine {

namespace install {

struct Machine {
    std::vector<std::string> amd_gfx_targets;
    std::vector<gpu::Device> devices;
    std::optional<std::string> nvidia_driver;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> compute_capabilities;
    std::optional<std::string> cpu;
    bool direct3d12 = false;
    std::optional<std::string> os_version;  // not known here: always absent
    std::string arch = "x64";               // "x64" or "arm64"
    bool avx2 = false;
    std::string os = "linux";  // "linux", "macos" or "windows"
    bool operator==(const Machine&) const = default;
};

// The running machine: the inventory's findings, AVX2 from the processor, the running
// system's name and architecture.
Machine detect_machine();
// The same from a given inventory (tests and screenshot scenes).
Machine machine_from(const gpu::Gpus& inventory, bool avx2);

}  // namespace install

namespace resolve {

// A catalogue build and the requirements of it this machine does not meet, in its order.
struct BuildCandidate {
    const manifest::EngineAsset* asset = nullptr;
    std::vector<manifest::Requirement> unmet;

    bool runnable() const { return unmet.empty(); }
};

bool requirement_met(const manifest::Requirement& r, const install::Machine& m);

// The builds for this system and architecture (known backends only), most preferred first;
// a build that cannot run may stand above one that can.
std::vector<BuildCandidate> sorted_engines(const std::vector<manifest::EngineAsset>& builds,
                                           const install::Machine& m);
// The most preferred runnable build.
std::optional<manifest::EngineAsset> preferred_build(
    const std::vector<manifest::EngineAsset>& builds, const install::Machine& m);
// Every runnable build, in catalogue order.
std::vector<manifest::EngineAsset> runnable_builds(const std::vector<manifest::EngineAsset>& builds,
                                                   const install::Machine& m);
// The most preferred runnable build of `backend`, else preferred_build.
std::optional<manifest::EngineAsset> preferred_build_for_backend(
    const std::vector<manifest::EngineAsset>& builds,
    const install::Machine& m,
    std::optional<manifest::BuildBackend> backend);

}  // namespace resolve
}  // namespace moriv::engine
