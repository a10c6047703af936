#pragma once
// A fresh App in a temporary data folder, as most whole-App tests start one: a folder of the
// running test's own, start-up options whose data folder and settings file lie inside it, and
// the App built from them with no window to wake.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "moriv/engine/http.h"

#include "app/app.h"
#include "app/startup.h"

namespace moriv::app::testing {

// "<prefix><suite>.<test>" under the temporary folder, emptied of what an earlier run left and
// made again. The suite is part of it: ctest runs tests of one name in two suites at once.
inline std::filesystem::path test_folder(std::string_view prefix) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string(prefix) +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
         "." + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Settings as a user's are after the first launch: the welcome screen answered (the advanced
// level, which is also what a program with no level shows). Without a level a launch opens
// the welcome screen and nothing else draws until it is answered.
inline void answer_welcome(settings::Settings& settings) {
    if (!settings.ui.experience)
        settings.ui.experience = settings::Experience::Advanced;
}

// Start-up options with the data folder `dir`/data and the settings file data/settings.json,
// the welcome screen answered.
inline startup::StartupOptions data_folder_options(const std::filesystem::path& dir) {
    startup::StartupOptions opts;
    opts.data_dir = dir / "data";
    opts.settings_path = dir / "data" / "settings.json";
    answer_welcome(opts.settings);
    return opts;
}

// The App of these options, the welcome screen answered unless the settings choose a level
// (a test of the welcome screen itself calls startup::build_app); a failure to build it fails
// the test and gives null.
inline std::unique_ptr<App> build_app(startup::StartupOptions opts) {
    answer_welcome(opts.settings);
    auto built = startup::build_app(std::move(opts), []() {});
    EXPECT_TRUE(built) << (built ? std::string() : built.error());
    return built ? std::move(*built) : nullptr;
}

// A fresh App whose data folder is `dir`/data.
inline std::unique_ptr<App> fresh_app(const std::filesystem::path& dir) {
    return build_app(data_folder_options(dir));
}

// The program's exit steps for an App a test is done with (startup::on_exit), then the one
// they take for the whole process put back: the test program goes on, and the transfers of
// the tests after it must not all find themselves stopped.
inline void exit_app(App& app) {
    startup::on_exit(app);
    moriv::engine::http::stop_transfers(false);
}

}  // namespace moriv::app::testing
