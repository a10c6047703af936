/*
 * Turns a hardware inventory into a Machine, then judges engine builds against it. Builds for
 * another OS or architecture, or with an unknown backend, drop out first; the rest have each
 * requirement tested through Met and are ranked by the device they would run on. sorted_engines
 * keeps builds with unmet requirements, so the functions that pick from its list test runnable()
 * themselves. Machine is only read after it is filled.
 */
#include "moriv/engine/machine.h"

#include <algorithm>
#include <tuple>

#include "moriv/base/text.h"

namespace moriv::engine {

namespace install {

Machine machine_from(const gpu::Gpus& inventory, bool avx2) {
    Machine m;
    m.amd_gfx_targets = inventory.amd_gfx_targets;
    m.devices = inventory.devices;
    if (inventory.nvidia) {
        m.nvidia_driver = inventory.nvidia->driver;
        // Negative parts are raised to 0 before the cast; -1 would otherwise become 4294967295 and
        // pass every minimum in Met.
        for (const auto& [major, minor] : inventory.nvidia->compute_capabilities)
            m.compute_capabilities.emplace_back(static_cast<std::uint32_t>(std::max(major, 0)),
                                                static_cast<std::uint32_t>(std::max(minor, 0)));
    }
    m.cpu = inventory.cpu;
    m.direct3d12 = inventory.direct3d12;
    m.avx2 = avx2;
#if defined(__aarch64__)
    m.arch = "arm64";
#else
    m.arch = "x64";
#endif
#if defined(_WIN32)
    m.os = "windows";
#elif defined(__APPLE__)
    m.os = "macos";
#else
    m.os = "linux";
#endif
    return m;
}

Machine detect_machine() {
#if defined(__x86_64__) || defined(__i386__)
    // Static, so the processor is asked once per process, while the GPU inventory is requested on
    // each call.
    static const bool avx2 = __builtin_cpu_supports("avx2");
#else
    static const bool avx2 = false;
#endif
    return machine_from(gpu::inventory(), avx2);
}

}  // namespace install

namespace resolve {
namespace {

using Dotted = std::vector<std::uint32_t>;

// "10.0.19041": trimmed, split at ".", each part an unsigned 32-bit decimal.
std::optional<Dotted> dotted(std::string_view s) {
    s = text::trim(s);
    Dotted out;
    for (;;) {
        // Without a further dot, find gives npos and substr(0, npos) takes the whole rest as the
        // last part. "10.0.19041" becomes {10, 0, 19041}.
        const auto dot = s.find('.');
        const auto n = text::parse_unsigned(s.substr(0, dot), UINT32_MAX);
        if (!n)
            return std::nullopt;
        out.push_back(static_cast<std::uint32_t>(*n));
        if (dot == std::string_view::npos)
            return out;
        s.remove_prefix(dot + 1);
    }
}

// Lexicographic; a prefix is the lower.
bool not_lower(const Dotted& a, const Dotted& b) {
    // {10, 0, 19041} is not lower than {10, 0}, but {10, 0} is lower than {10, 0, 0}, so a minimum
    // with extra zero parts is stricter. Parts compare as numbers: 1000 is above 999.
    return !std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

struct Met {
    const install::Machine& m;

    bool operator()(const manifest::requirement::Avx2&) const { return m.avx2; }

    bool operator()(const manifest::requirement::Direct3d12&) const { return m.direct3d12; }

    // Fails closed: a minimum that does not parse, or a driver that is absent or does not parse,
    // leaves the requirement unmet. The driver must reach its minimum, and one GPU with enough
    // compute capability is sufficient: (8, 6) meets "7.5".
    bool operator()(const manifest::requirement::Nvidia& n) const {
        const auto cc = dotted(n.min_compute_capability);
        const auto driver = dotted(n.min_driver);
        if (!cc || !driver || !m.nvidia_driver)
            return false;
        const auto have = dotted(*m.nvidia_driver);
        if (!have || !not_lower(*have, *driver))
            return false;
        return std::any_of(m.compute_capabilities.begin(), m.compute_capabilities.end(),
                           [&](const auto& c) {
                               return not_lower(Dotted{c.first, c.second}, *cc);
                           });
    }

    // Targets match as exact strings, and one in common is enough. An empty list on either side is
    // never met.
    bool operator()(const manifest::requirement::AmdGpu& a) const {
        for (const auto& t : m.amd_gfx_targets)
            if (std::find(a.gfx_targets.begin(), a.gfx_targets.end(), t) != a.gfx_targets.end())
                return true;
        return false;
    }

    // Lenient, unlike the Nvidia test: an OS version that is absent, or a version on either side
    // that does not parse, counts as met. Only a proven lower version rules the build out.
    bool operator()(const manifest::requirement::OsVersion& o) const {
        if (!m.os_version)
            return true;
        const auto have = dotted(*m.os_version), need = dotted(o.min_version);
        return !have || !need || not_lower(*have, *need);
    }

    // A kind the manifest reader did not recognise cannot be tested, so the build that asks for it
    // is not offered as runnable.
    bool operator()(const manifest::requirement::Unknown&) const { return false; }
};

// Adds half a GiB before the shift, so it rounds to the nearest GiB: 7.6 gives 8 and 7.4 gives 7.
// Devices that differ by a sliver of memory thus tie, and priority decides between them. No size
// gives 0.
std::uint64_t whole_gib(std::optional<std::uint64_t> bytes) {
    return bytes ? (*bytes + (std::uint64_t{1} << 29)) >> 30 : 0;
}

// (GPU class, memory in GiB) of the device a build would use.
std::pair<int, std::uint64_t> gpu_class(const manifest::EngineAsset& a, const install::Machine& m) {
    gpu::EngineBuildView view;
    view.backend = std::string(manifest::backend_name(a.backend));
    for (const auto& r : a.requires_)
        if (const auto* amd = std::get_if<manifest::requirement::AmdGpu>(&r))
            view.amd_gfx_targets.push_back(amd->gfx_targets);
    gpu::Gpus inv;
    inv.devices = m.devices;
    inv.amd_gfx_targets = m.amd_gfx_targets;
    inv.direct3d12 = m.direct3d12;
    inv.cpu = m.cpu;
    const auto pick = gpu::best_device_for(view, inv);
    if (std::holds_alternative<gpu::pick::Cpu>(pick))
        return {0, 0};
    const auto* d = std::get_if<gpu::pick::Device>(&pick);
    if (d == nullptr)
        return {2, 0};
    // Discrete is 3, unstated is 2, integrated is 1; the CPU was given 0 above. A pick that is
    // neither CPU nor device ranks as unstated with no memory.
    const int cls = !d->device.integrated ? 2 : (*d->device.integrated ? 1 : 3);
    return {cls, whole_gib(d->device.memory)};
}

}  // namespace

bool requirement_met(const manifest::Requirement& r, const install::Machine& m) {
    return std::visit(Met{m}, r);
}

std::vector<BuildCandidate> sorted_engines(const std::vector<manifest::EngineAsset>& builds,
                                           const install::Machine& m) {
    struct Keyed {
        BuildCandidate candidate;
        std::tuple<int, std::uint64_t, std::int32_t, bool> key;
    };

    std::vector<Keyed> keyed;
    for (const auto& a : builds) {
        if (a.os != m.os || a.arch != m.arch || a.backend == manifest::BuildBackend::Unknown)
            continue;
        // The candidate points into builds, so that vector must outlive the result and must not
        // reallocate meanwhile.
        BuildCandidate c{&a, {}};
        for (const auto& r : a.requires_)
            if (!requirement_met(r, m))
                c.unmet.push_back(r);
        const auto [cls, gib] = gpu_class(a, m);
        keyed.push_back({std::move(c), {cls, gib, a.priority, a.recommended}});
    }
    // Highest key first, compared in order: class, GiB, priority, recommended. {3, 8, 0, false}
    // beats {1, 16, 5, true}, since class decides before the rest is looked at. Stability keeps
    // the manifest's order among equal keys.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& x, const Keyed& y) { return x.key > y.key; });
    std::vector<BuildCandidate> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(std::move(k.candidate));
    return out;
}

// Returns a copy, so the result does not depend on builds staying alive.
std::optional<manifest::EngineAsset> preferred_build(
    const std::vector<manifest::EngineAsset>& builds, const install::Machine& m) {
    for (const auto& c : sorted_engines(builds, m))
        if (c.runnable())
            return *c.asset;
    return std::nullopt;
}

// Keeps the manifest's order; use sorted_engines where rank matters.
std::vector<manifest::EngineAsset> runnable_builds(const std::vector<manifest::EngineAsset>& builds,
                                                   const install::Machine& m) {
    std::vector<manifest::EngineAsset> out;
    for (const auto& a : builds) {
        if (a.os != m.os || a.arch != m.arch || a.backend == manifest::BuildBackend::Unknown)
            continue;
        if (std::all_of(a.requires_.begin(), a.requires_.end(),
                        [&](const auto& r) { return requirement_met(r, m); }))
            out.push_back(a);
    }
    return out;
}

// The backend is a wish, not a filter: when no runnable build has it, the best runnable build of
// another backend is returned. Callers that need the backend itself must check the result.
std::optional<manifest::EngineAsset> preferred_build_for_backend(
    const std::vector<manifest::EngineAsset>& builds,
    const install::Machine& m,
    std::optional<manifest::BuildBackend> backend) {
    if (backend) {
        for (const auto& c : sorted_engines(builds, m))
            if (c.runnable() && c.asset->backend == *backend)
                return *c.asset;
    }
    return preferred_build(builds, m);
}

}  // namespace resolve
}  // namespace moriv::engine
