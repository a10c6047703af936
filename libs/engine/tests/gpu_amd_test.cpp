// The AMD part of the GPU probe against a stand-in HIP runtime built beside the tests (a
// machine without the card runs them): the devices' graphics targets, their feature suffixes
// cut, and every way the runtime can fail to say.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/gpu.h"

namespace moriv::engine::gpu {
namespace {

TEST(AmdTargets, TheStandInRuntimesDevicesGiveTheirTargetsAndEveryFailureGivesNone) {
    struct Case {
        const char* what;
        const char* devices;  // the stand-in's devices; none: unset
        bool count_fails;
        std::vector<std::string> libraries;
        std::vector<std::string> expected;
    };

    // The stand-in reads its devices from the environment at each call.
    const auto set = [](const char* name, const char* value) {
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const std::string standin = MORIV_HIP_STANDIN_PATH;
    const Case cases[] = {
        {"two cards, the second with its features named",
         "gfx1100;gfx90a:sramecc+:xnack-",
         false,
         {standin},
         {"gfx1100", "gfx90a"}},
        {"the version 7 library missing, version 6 there",
         "gfx1030",
         false,
         {"/nonexistent/libamdhip64.so.7", standin},
         {"gfx1030"}},
        {"a device whose properties fail is left out", "!;gfx1101", false, {standin}, {"gfx1101"}},
        {"names that are no target, or not UTF-8",
         "amdgcn;\xff"
         "fx;gfx\xff;gfx942",
         false,
         {standin},
         {"gfx942"}},
        {"a runtime without devices", nullptr, false, {standin}, {}},
        {"a device count that fails", "gfx1100", true, {standin}, {}},
        {"no runtime at all", "gfx1100", false, {"/nonexistent/libamdhip64.so.6"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("MORIV_HIP_STANDIN_DEVICES", c.devices);
        set("MORIV_HIP_STANDIN_COUNT_FAILS", c.count_fails ? "1" : nullptr);
        EXPECT_EQ(amd_targets(c.libraries), c.expected);
    }
    set("MORIV_HIP_STANDIN_DEVICES", nullptr);
    set("MORIV_HIP_STANDIN_COUNT_FAILS", nullptr);
}

}  // namespace
}  // namespace moriv::engine::gpu
