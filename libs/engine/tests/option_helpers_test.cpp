// The keys the program keeps to itself, option values read by type, and which sections apply.
#include "moriv/engine/option_helpers.h"

#include <gtest/gtest.h>

#include "moriv/engine/manifest/records.h"

namespace moriv::engine::options {
namespace {

TEST(OptionHelpers, ManagedKeysAndValuesByType) {
    EXPECT_FALSE(is_managed_key("logdir"));
    EXPECT_TRUE(is_managed_key("maxVisits"));
    EXPECT_FALSE(is_managed_key("numSearchThreads"));
    // Blanks around the text are trimmed first, so " true " is a bool and a blank text is an empty
    // string, while "True" stays text because case counts. A whole number is unsigned unless it
    // has a minus sign. 18446744073709551615 is the largest that fits 64 bits; one more falls
    // through to a double, and 1e999, too large even for a double, stays text.
    const std::pair<std::string_view, OptionValue> cases[] = {
        {" true ", true},
        {"True", std::string("True")},
        {"12", std::uint64_t{12}},
        {"-3", std::int64_t{-3}},
        {"0.5", 0.5},
        {"1e999", std::string("1e999")},
        {"18446744073709551615", std::uint64_t{18446744073709551615ULL}},
        {"18446744073709551616", 18446744073709551616.0},
        {"  ", std::string()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parse_option_value(text), value) << text;
}

TEST(OptionHelpers, SectionsApplyToTheirBuildsAndPlatforms) {
    const auto n = [](manifest::BuildBackend b) {
        return static_cast<std::uint8_t>(b);
    };
    const auto avx2 = n(manifest::BuildBackend::Eigenavx2);
    // The first field of the answer holds either a reason constant or the number of the running
    // build: avx2 passes for section 18 but comes back as the obstacle for section 11.
    EXPECT_EQ(section_availability(18, avx2, false, false), Availability{});
    EXPECT_EQ(section_availability(11, avx2, false, false), (Availability{avx2, APPLIES}));
    EXPECT_EQ(section_availability(12, n(manifest::BuildBackend::Cuda), false, false),
              (Availability{NO_NVIDIA, APPLIES}));
    EXPECT_EQ(section_availability(12, n(manifest::BuildBackend::Cuda), true, true),
              (Availability{NVIDIA_ON_MAC, APPLIES}));
    EXPECT_EQ(section_availability(15, APPLIES, false, true), (Availability{MAC_ONLY, APPLIES}));
    // Here the second field is filled too, naming Opencl beside the avx2 build that does not fit.
    EXPECT_EQ(section_availability(14, avx2, false, true),
              (Availability{avx2, n(manifest::BuildBackend::Opencl)}));
    EXPECT_EQ(section_availability(19, APPLIES, true, true),
              (Availability{NEEDS_HUMAN_MODEL, APPLIES}));
    EXPECT_EQ(section_availability(3, avx2, false, false), Availability{});
    // With APPLIES in place of a build number, section 14 raises no build mismatch.
    EXPECT_EQ(section_availability(14, APPLIES, false, false), Availability{});
}

}  // namespace
}  // namespace moriv::engine::options
