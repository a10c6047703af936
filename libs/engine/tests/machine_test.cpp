// Which requirements this machine meets and the order in which the fitting builds are
// preferred.
#include "moriv/engine/machine.h"

#include <gtest/gtest.h>

namespace moriv::engine {
namespace {

using namespace manifest;

// Of the two capability entries, {6, 1} falls short of the 7.5 asked for below and {8, 6} exceeds
// it, so one good enough entry satisfies an Nvidia requirement. The OS version and the AMD targets
// stay unset on purpose of the cases that follow.
install::Machine nvidia_machine() {
    install::Machine m;
    m.os = "windows";
    m.arch = "x64";
    m.nvidia_driver = "551.23";
    m.compute_capabilities = {{6, 1}, {8, 6}};
    gpu::Device d;
    d.name = "GeForce RTX 3080";
    d.vendor = gpu::GpuVendor::from_pci(0x10DE);
    d.integrated = false;
    // The cast comes before the shift because 10 << 30 is 10,737,418,240, more than a 32-bit int
    // can hold.
    d.memory = std::uint64_t{10} << 30;
    d.nvidia = std::pair{8, 6};
    m.devices = {d};
    m.direct3d12 = true;
    m.avx2 = true;
    return m;
}

EngineAsset build(std::string id,
                  BuildBackend backend,
                  std::int32_t priority,
                  std::vector<Requirement> requires_ = {},
                  std::string os = "windows") {
    EngineAsset a;
    a.id = std::move(id);
    a.backend = backend;
    a.priority = priority;
    a.os = std::move(os);
    a.arch = "x64";
    a.requires_ = std::move(requires_);
    return a;
}

TEST(BuildRequirements, EachKindIsMetOnlyByWhatTheMachineHas) {
    const install::Machine m = [] {
        auto x = nvidia_machine();
        x.amd_gfx_targets = {"gfx1100"};
        return x;
    }();
    auto only_75 = m;
    only_75.compute_capabilities = {{7, 5}};

    struct Case {
        std::string_view name;
        Requirement r;
        // Held by reference, so m and only_75 have to outlive the table.
        const install::Machine& machine;
        bool met;
    };

    // The Nvidia rows turn on small differences: driver 551.23 is below 552.0, capability 7.5
    // equals 7.5 but is below 7.5.1, and the blanks around " 520 " don't count. An OS version the
    // machine doesn't know counts as met, whereas an unreadable driver minimum, an empty target
    // list or an unknown kind counts as unmet.
    const Case cases[] = {
        {"os version unknown here", requirement::OsVersion{"10.0.19041"}, m, true},
        {"a newer capability", requirement::Nvidia{"7.5", "520"}, m, true},
        {"driver too old", requirement::Nvidia{"7.5", "552.0"}, m, false},
        {"a longer minimum", requirement::Nvidia{"7.5.1", "520"}, only_75, false},
        {"exactly the minimum", requirement::Nvidia{"7.5", " 520 "}, only_75, true},
        {"unreadable driver", requirement::Nvidia{"7.5", "bad"}, m, false},
        {"amd target", requirement::AmdGpu{{"gfx1030", "gfx1100"}}, m, true},
        {"amd target case", requirement::AmdGpu{{"GFX1100"}}, m, false},
        {"amd no targets", requirement::AmdGpu{{}}, m, false},
        {"avx2", requirement::Avx2{}, m, true},
        {"direct3d12", requirement::Direct3d12{}, m, true},
        {"unknown", requirement::Unknown{}, m, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve::requirement_met(c.r, c.machine), c.met) << c.name;
}

TEST(BuildChoice, GpuClassThenPriorityThenRecommendedOrderTheBuilds) {
    const auto m = nvidia_machine();
    auto rec = build("eigen-rec", BuildBackend::Eigen, 50);
    rec.recommended = true;
    const std::vector<EngineAsset> builds = {
        rec,
        build("cuda-1", BuildBackend::Cuda, 1),
        build("rocm", BuildBackend::Rocm, 100),  // no AMD device: class 2, no memory
        build("cuda-5", BuildBackend::Cuda, 5),
        build("mac", BuildBackend::Metal, 99, {}, "macos"),
        build("odd", BuildBackend::Unknown, 99),
        build("dml-10", BuildBackend::Directml, 10),
        build("cuda-new", BuildBackend::Cuda, 20, {requirement::Nvidia{"9.0", "520"}}),
    };
    std::vector<std::string> order;
    // Ranking ignores unmet requirements: cuda-new needs 9.0, the machine reaches 8.6, and it
    // still leads with priority 20. What drops out is mac, for its OS, and odd, for its unknown
    // backend. GPU class outranks priority, so dml-10 precedes rocm at 100.
    for (const auto& c : resolve::sorted_engines(builds, m))
        order.push_back(c.asset->id);
    EXPECT_EQ(order, (std::vector<std::string>{"cuda-new", "dml-10", "cuda-5", "cuda-1", "rocm",
                                               "eigen-rec"}));
    EXPECT_EQ(resolve::preferred_build(builds, m)->id, "dml-10");
    EXPECT_EQ(resolve::preferred_build_for_backend(builds, m, BuildBackend::Cuda)->id, "cuda-5");
    // No Metal build fits Windows, so the choice falls back to the overall preferred build instead
    // of coming back empty.
    EXPECT_EQ(resolve::preferred_build_for_backend(builds, m, BuildBackend::Metal)->id, "dml-10");
    std::vector<std::string> runnable;
    // Here requirements do count, which removes cuda-new, and the order is that of the input. rocm
    // stays even without an AMD device because it lists no requirement.
    for (const auto& a : resolve::runnable_builds(builds, m))
        runnable.push_back(a.id);
    EXPECT_EQ(runnable,
              (std::vector<std::string>{"eigen-rec", "cuda-1", "rocm", "cuda-5", "dml-10"}));

    auto linux = m;
    linux.os = "linux";
    EXPECT_TRUE(resolve::sorted_engines(builds, linux).empty());
    EXPECT_FALSE(resolve::preferred_build(builds, linux));
}

TEST(BuildChoice, TheDetectedMachineNamesThisSystem) {
    const auto m = install::detect_machine();
    // Holds on a Linux host only. The OS version is left empty there, a state requirement_met
    // treats as satisfying any minimum tried above.
    EXPECT_EQ(m.os, "linux");
    EXPECT_TRUE(m.arch == "x64" || m.arch == "arm64");
    EXPECT_FALSE(m.os_version);
}

}  // namespace
}  // namespace moriv::engine
