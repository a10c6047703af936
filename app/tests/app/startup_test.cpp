// The start-up helpers and the steps whose services are not built yet.
#include "app/startup.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/log.h"

#include "support/fresh_app.h"
#include "support/log_lines.h"
#include "support/scoped_variable.h"

namespace moriv::app::startup {
namespace {

namespace fs = std::filesystem;

using testing::ScopedVariable;

TEST(SettingsFolder, ItHoldsTheSettingsFileAndIsNoneWithoutAnyLocation) {
    StartupOptions opts;
    opts.data_dir = fs::path("/srv/go/data");
    EXPECT_EQ(settings_folder(opts), fs::path("/srv/go/data"));
    opts.data_dir = fs::path("rel");
    EXPECT_EQ(settings_folder(opts), fs::path("rel"));
    // Without a data folder the settings live in the per-user configuration folder.
    opts.data_dir.reset();
    {
        const ScopedVariable config("XDG_CONFIG_HOME", "/cfg");
        ASSERT_TRUE(settings_folder(opts));
        EXPECT_EQ(settings_folder(opts)->parent_path().parent_path(), fs::path("/cfg"));
    }
    // Nowhere to keep settings: no folder, so no translation overlays either.
    const ScopedVariable config("XDG_CONFIG_HOME", nullptr);
    const ScopedVariable home("HOME", nullptr);
    EXPECT_EQ(settings_folder(opts), std::nullopt);
    setup_locale(opts);
}

TEST(StartSteps, TheStepsWithoutTheirServicesSaySoOnceAndTheScreenshotRunSkipsItsOwn) {
    struct Case {
        const char* name;
        bool screenshots;
        bool first_run;
    };

    for (const Case& c : {Case{"a launch whose engine cannot start", false, true},
                          Case{"the screenshot run", true, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testing::test_folder(std::string("moriv-start-steps-") +
                                                  (c.screenshots ? "shots-" : "plain-"));
        StartupOptions opts = testing::data_folder_options(dir);
        opts.settings.engine.executable = dir / "no-such-katago";
        if (c.screenshots)
            opts.screenshots = dir / "shots";
        const ScopedVariable path("PATH", (dir / "empty").c_str());
        // A server to offer a download from (nothing listens there).
        const ScopedVariable server("MORIV_DOWNLOAD_SERVER", "http://127.0.0.1:9");
        testing::LogLines lines;
        auto app = testing::build_app(std::move(opts));
        ASSERT_TRUE(app);
        const std::string t = "moriv_app::app::startup: ";
        EXPECT_EQ(lines.count(t + "no install registry is kept on this system"), 1U);
        EXPECT_EQ(lines.count(t + "the Go-server client is not available yet"), 0U);
        EXPECT_EQ(lines.count(t + "training contribution is not available yet"), 0U);
        // The metered check and the engine setup are built: neither says it is missing, and
        // an engine that cannot start opens First Run.
        EXPECT_EQ(lines.count("not available yet: no engine, model or bundle"), 0U);
        EXPECT_EQ(lines.count("the metered-connection check is not available yet"), 0U);
        EXPECT_EQ(app->shell.engine.setup.first_run_open, c.first_run);
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace moriv::app::startup
