/*
 * Works out which engine build and which network, if any, to offer over what is installed. The
 * engine half picks the installed engine to compare with, asks resolve for the preferred build,
 * and offers it only when its id is not installed and it is newer. The network half stands apart
 * and offers the recommended model once. Nothing is installed or saved here: the result goes back
 * in PendingUpdate.
 */
#include "moriv/engine/pending_update.h"

#include <tuple>

#include "moriv/engine/resolve.h"
#include "moriv/engine/semver.h"

namespace moriv::engine::install {

namespace fs = std::filesystem;

namespace {

// The device a build would run on, when it is one worth moving to.
std::optional<std::string> gpu_for(const manifest::EngineAsset& a, const Machine& m) {
    gpu::EngineBuildView view;
    view.backend = std::string(manifest::backend_name(a.backend));
    for (const auto& r : a.requires_)
        if (const auto* amd = std::get_if<manifest::requirement::AmdGpu>(&r))
            view.amd_gfx_targets.push_back(amd->gfx_targets);
    gpu::Gpus inv;
    inv.devices = m.devices;
    inv.amd_gfx_targets = m.amd_gfx_targets;
    const auto pick = gpu::best_device_for(view, inv);
    const auto* d = std::get_if<gpu::pick::Device>(&pick);
    if (d == nullptr)
        return std::nullopt;
    switch (a.backend) {
        case manifest::BuildBackend::Cuda:
        case manifest::BuildBackend::Tensorrt:
        case manifest::BuildBackend::Rocm:
            return d->device.name;
        case manifest::BuildBackend::Opencl:
        case manifest::BuildBackend::Directml:
        case manifest::BuildBackend::Metal:
            // For these backends a device counts only when it is known not to be integrated; the
            // three above name their device without that test.
            if (d->device.integrated == false)
                return d->device.name;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

bool newer(const manifest::EngineAsset& offered, const InstalledEngine& current) {
    const auto a = semver::parse(offered.version);
    // An offered version that cannot be parsed is never newer, while an unreadable installed one
    // always gives way.
    if (!a)
        return false;
    const auto b = semver::parse(current.version);
    if (!b)
        return true;
    if (const auto c = semver::compare(*a, *b); c != 0)
        return c > 0;
    // With equal versions the build decides first and the priority only breaks a tie: build 3 with
    // priority 0 beats build 2 with priority 9.
    return std::tie(offered.build, offered.priority) > std::tie(current.build, current.priority);
}

}  // namespace

PendingUpdate pending_engine_update(const fs::path& data_dir,
                                    const std::optional<manifest::EngineManifest>& engines,
                                    const std::optional<manifest::ModelManifest>& models,
                                    const Machine& machine,
                                    const UpdatePrefs& prefs) {
    PendingUpdate out;
    if (engines) {
        const auto installed = resolve::installed_engines(data_dir);
        const InstalledEngine* current = nullptr;
        for (const auto& e : installed)
            if (e.verified) {
                current = &e;
                break;
            }
        // With no verified engine, the first installed one serves for comparison.
        if (current == nullptr && !installed.empty())
            current = &installed.front();
        auto chosen =
            resolve::preferred_build_for_backend(engines->engines, machine, prefs.backend);
        // Without a backend preference, a change of backend needs a device that gpu_for accepts.
        // Otherwise the choice falls back to the current backend, and is dropped if resolve still
        // answers with another.
        if (chosen && current != nullptr && !prefs.backend && chosen->backend != current->backend &&
            !gpu_for(*chosen, machine)) {
            chosen =
                resolve::preferred_build_for_backend(engines->engines, machine, current->backend);
            if (chosen && chosen->backend != current->backend)
                chosen.reset();
        }
        const bool already =
            chosen && std::any_of(installed.begin(), installed.end(),
                                  [&](const auto& e) { return e.id == chosen->id; });
        if (chosen && !already && (current == nullptr || newer(*chosen, *current))) {
            // The device is named only for a change of backend, and must be read before chosen is
            // moved from.
            if (current != nullptr && chosen->backend != current->backend)
                out.device = gpu_for(*chosen, machine);
            out.engine = std::move(chosen);
        }
    }
    // An empty list is kept out because candidate is dereferenced below.
    if (models && !models->models.empty()) {
        const auto candidate = manifest::recommended_model(*models);
        const auto installed = resolve::installed_models(data_dir);
        const bool skip =
            (prefs.last_offered_model && *prefs.last_offered_model == candidate->id) ||
            std::any_of(installed.begin(), installed.end(),
                        [&](const auto& m) { return m.id == candidate->id; });
        if (!skip)
            out.model = candidate;
    }
    return out;
}

}  // namespace moriv::engine::install
