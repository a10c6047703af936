// The crash-report answer follows the live settings, without a restart.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/startup.h"
#include "crash/client.h"
#include "crash/report.h"
#include "support/fresh_app.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;

TEST(CrashConsent, FollowsTheSettingsAsTheyChange) {
    const fs::path dir = fs::temp_directory_path() / "moriv-crash-consent";
    // An ASSERT that fails returns before the cleanup at the end, so a folder left by such a run
    // is cleared here first.
    fs::remove_all(dir);
    startup::StartupOptions options = testing::data_folder_options(dir);
    std::unique_ptr<App> built = testing::build_app(std::move(options));
    ASSERT_TRUE(built);
    App& app = *built;
    // Both switches start opposite to what is expected below, so the checks can pass only if the
    // sync changes them.
    system_report::set_enabled(false);
    system_report::set_beta_channel(false);
    const nlohmann::json event = {{"message", "fault"}};

    app.shell.settings.privacy.crash_reports = true;
    app.shell.settings.engine.channel = settings::Channel::Beta;
    frame::sync_settings(app, std::chrono::steady_clock::now());
    EXPECT_TRUE(system_report::enabled());
    // The event carries no tags of its own, so the channel read below was added on the way
    // through.
    const auto sent = system_report::before_send(event);
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["tags"]["app.channel"], "beta");

    // Switching the answer back off, or leaving it unanswered, drops the next event.
    app.shell.settings.privacy.crash_reports = false;
    frame::sync_settings(app, std::chrono::steady_clock::now());
    EXPECT_FALSE(system_report::before_send(event));
    // Consent goes back on before it is cleared; otherwise the drop below could be left over from
    // the earlier false.
    app.shell.settings.privacy.crash_reports = true;
    frame::sync_settings(app, std::chrono::steady_clock::now());
    app.shell.settings.privacy.crash_reports.reset();
    frame::sync_settings(app, std::chrono::steady_clock::now());
    EXPECT_FALSE(system_report::before_send(event));

    // The app reference points into built, so the exit comes before the reset, and the folder goes
    // last.
    testing::exit_app(app);
    built.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app
