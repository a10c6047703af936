// The window framework's table of App: the saved window geometry goes out with the first
// frame only (never in the screenshot run), and the framework's own saving writes nothing.
#include "app/app_table.h"

#include <set>

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"

namespace moriv::app::app_table {
namespace {

namespace fs = std::filesystem;

// Lists folders as well as files, by path and not by content; being a set, two listings compare
// equal whatever order the directory is walked in.
std::set<fs::path> files_under(const fs::path& dir) {
    std::set<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out.insert(e.path());
    return out;
}

TEST(AppTable, TheSavedPlaceGoesToTheWindowWithTheFirstFrameOnly) {
    for (const bool screenshots : {false, true}) {
        SCOPED_TRACE(screenshots ? "screenshot run" : "ordinary launch");
        const fs::path dir =
            testing::test_folder(screenshots ? "moriv-table-shots-" : "moriv-table-plain-");
        startup::StartupOptions opts = testing::data_folder_options(dir);
        opts.settings.ui.window_x = 123;
        opts.settings.ui.window_y = 77;
        opts.settings.ui.window_maximized = true;
        // Setting this path is the one difference in the options that makes the second pass a
        // screenshot run.
        if (screenshots)
            opts.screenshots = dir / "shots";
        testing::HeadlessImgui ui;
        auto app = testing::build_app(std::move(opts));
        ASSERT_TRUE(app);
        std::vector<std::optional<window::PendingGeometry>> handed;
        for (int i = 0; i < 3; ++i) {
            // A new FrameIo for each frame, so geometry handed out in frame one cannot linger and
            // be counted again in frame two.
            FrameIo io;
            ui.frame([&]() {
                table().before_frame(*app);
                table().frame(*app, io);
            });
            handed.push_back(io.restore_geometry);
        }
        // Both values are typed as the optional, so the conditional below compiles and the
        // vector's element type is deduced to match.
        const std::optional<window::PendingGeometry> none;
        const std::optional<window::PendingGeometry> saved =
            window::PendingGeometry{std::pair{123, 77}, true};
        // An ordinary launch gives {(123, 77) maximized, none, none}; the screenshot run gives
        // none three times.
        EXPECT_EQ(handed, (std::vector{screenshots ? none : saved, none, none}));
        // The App goes before the folder it was built on is deleted.
        app.reset();
        fs::remove_all(dir);
    }
}

TEST(AppTable, TheFrameworksOwnSaveWritesNothing) {
    const fs::path dir = testing::test_folder("moriv-table-storage-");
    auto app = testing::fresh_app(dir);
    ASSERT_TRUE(app);
    // Taken after the App is built, so whatever start-up wrote is already counted.
    const auto before = files_under(dir);
    // A changed setting and an unsaved edit give the save something it could write.
    app->shell.settings.display.language = "de";
    app->doc.document.unsaved_edits = true;
    table().save_to_storage(*app);
    EXPECT_EQ(files_under(dir), before);
    EXPECT_FALSE(table().keep_toolkit_memory);
    EXPECT_EQ(table().auto_save_interval, std::chrono::seconds(30));
    app.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::app_table
