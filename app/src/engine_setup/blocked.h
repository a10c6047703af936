#pragma once
// A faster build this account may not use: an AMD GPU whose device files the account cannot
// open hides the ROCm build, and a slower one is offered in its place. The check compares the
// builds the catalogue offers this machine with those it would offer were the blocked GPUs
// usable.
//
// Thread contract: pure; any thread.
#include <optional>
#include <string>
#include <vector>

#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::app::engine_setup {

// A device file the account could not open.
struct DeniedDevice {
    std::string path;
    std::string error;
    std::optional<std::string> group;
    bool in_group = false;
    bool permission_denied = false;
    bool operator==(const DeniedDevice&) const = default;
};

struct BlockedPlan {
    moriv::engine::manifest::EngineAsset build;
    // The blocked GPU targets of which each alone would let the build run.
    std::vector<std::string> gpus;
    std::vector<DeniedDevice> devices;
    bool operator==(const BlockedPlan&) const = default;
};

// The AMD targets of the devices this account cannot open, in device order, each once.
std::vector<std::string> blocked_targets(const moriv::engine::install::Machine& m);

// The machine with the given targets counted usable.
moriv::engine::install::Machine machine_with(const moriv::engine::install::Machine& m,
                                             const std::vector<std::string>& targets);

// The faster build the blocked GPUs hide, if any; none without a blocked target, a denied
// device or a catalogue.
std::optional<BlockedPlan> blocked_plan(
    const std::vector<moriv::engine::manifest::EngineAsset>& catalogue,
    const moriv::engine::install::Machine& m,
    const std::vector<DeniedDevice>& denied);

}  // namespace moriv::app::engine_setup
