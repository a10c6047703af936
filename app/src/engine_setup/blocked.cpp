/*
 * Finds out whether GPUs this account cannot open cost the machine a better build. blocked_plan
 * asks for the preferred build on a copy of the machine where the blocked targets count as usable,
 * and makes a plan only when the real machine cannot run that build. machine_with supplies that
 * copy, and later one copy for each single target.
 */
#include "engine_setup/blocked.h"

#include <algorithm>

namespace moriv::app::engine_setup {
namespace {

namespace install = moriv::engine::install;
namespace resolve = moriv::engine::resolve;
namespace manifest = moriv::engine::manifest;

bool offers(const std::vector<manifest::EngineAsset>& builds, const std::string& id) {
    return std::any_of(builds.begin(), builds.end(),
                       [&](const manifest::EngineAsset& b) { return b.id == id; });
}

}  // namespace

std::vector<std::string> blocked_targets(const install::Machine& m) {
    std::vector<std::string> out;
    for (const auto& d : m.devices) {
        // Two cards with the same target give one entry; a card without a target name is left out.
        if (d.amd && !d.amd->usable && !d.amd->target.empty() &&
            std::find(out.begin(), out.end(), d.amd->target) == out.end())
            out.push_back(d.amd->target);
    }
    return out;
}

install::Machine machine_with(const install::Machine& m, const std::vector<std::string>& targets) {
    install::Machine out = m;
    for (const auto& t : targets) {
        if (std::find(out.amd_gfx_targets.begin(), out.amd_gfx_targets.end(), t) ==
            out.amd_gfx_targets.end())
            out.amd_gfx_targets.push_back(t);
    }
    for (auto& d : out.devices) {
        if (d.amd && std::find(targets.begin(), targets.end(), d.amd->target) != targets.end())
            d.amd->usable = true;
    }
    return out;
}

std::optional<BlockedPlan> blocked_plan(const std::vector<manifest::EngineAsset>& catalogue,
                                        const install::Machine& m,
                                        const std::vector<DeniedDevice>& denied) {
    const std::vector<std::string> blocked = blocked_targets(m);
    if (catalogue.empty() || blocked.empty() || denied.empty())
        return std::nullopt;
    const auto preferred = resolve::preferred_build(catalogue, machine_with(m, blocked));
    // When the machine can already run the preferred build, the blocked GPUs cost it nothing.
    if (!preferred || offers(resolve::runnable_builds(catalogue, m), preferred->id))
        return std::nullopt;
    BlockedPlan plan{*preferred, {}, denied};
    for (const auto& t : blocked) {
        // Each target is tried alone, so the list stays empty when the build needs several of them
        // together.
        if (offers(resolve::runnable_builds(catalogue, machine_with(m, {t})), preferred->id))
            plan.gpus.push_back(t);
    }
    return plan;
}

}  // namespace moriv::app::engine_setup
