/*
 * Checks that an engine's settings, optional version and optional model path become a description
 * that holds no directories.
 */
#include "app/crash/engine_report.h"

#include <gtest/gtest.h>

namespace moriv::app::crash {
namespace {

TEST(CrashEngineReport, NamesTheEngineByOriginChannelVersionAndModelFileName) {
    settings::EngineSection section;
    auto d = describe_engine(section, std::string("1.15.3"),
                             std::filesystem::path("/home/u1/models/b18c384.bin.gz"));
    // An untouched section gives "stable" and "on-path"; of the model path only the last
    // component, b18c384.bin.gz, remains.
    EXPECT_EQ(d, (system_report::EngineDescription{std::nullopt, "1.15.3", "b18c384.bin.gz",
                                                   "stable", "on-path"}));

    section.executable = "/opt/katago/katago";
    section.channel = settings::Channel::Beta;
    d = describe_engine(section, std::nullopt, std::nullopt);
    // The executable's path shows only as "custom", and a missing version or model stays nullopt
    // rather than becoming empty text.
    EXPECT_EQ(d, (system_report::EngineDescription{std::nullopt, std::nullopt, std::nullopt, "beta",
                                                   "custom"}));
    // An empty executable setting means "find it", as no setting does.
    section.executable = std::filesystem::path();
    // Only the origin is compared, as the section still carries the Beta channel.
    EXPECT_EQ(describe_engine(section, std::nullopt, std::nullopt).origin, "on-path");
}

}  // namespace
}  // namespace moriv::app::crash
