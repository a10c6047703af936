// The KataGo executable and model pickers: where they open, and what a chosen file does to
// the engine settings and the engine.
#include "app/engine_pickers.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/events.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/startup.h"
#include "settings/settings.h"
#include "support/fresh_app.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using file_browser::BrowserKind;

// Drives the pickers without drawing a window: a test opens a browser, answers it through
// choose(), runs the settings bookkeeping with settle(), then reads the live settings and the
// count of engine starts. Everything lives under one folder per test, the saved settings included.
// Starts are compared as differences from a count taken after a first settle(), so what start-up
// itself did is left out.
class EnginePickers : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-pickers-");
        fs::create_directories(dir_ / "bin");
        fs::create_directories(dir_ / "models");
        // Placeholder contents are enough, since nothing here waits for an engine to answer.
        std::ofstream(dir_ / "bin" / "katago") << "#!/bin/sh\n";
        std::ofstream(dir_ / "models" / "net.bin.gz") << "not really a network";
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
    }

    void TearDown() override {
        // The App goes before its folder, so that its background save is not still writing there
        // during the removal.
        app_.reset();
        fs::remove_all(dir_);
    }

    // The file chosen in the open browser, as its window answers it.
    void choose(const fs::path& path) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(app_->browser);
        browser_session::carry_out(*app_, file_browser::action::Confirm{path});
        EXPECT_FALSE(app_->browser);
    }

    // The settings bookkeeping of the frames that follow, past the save's delay.
    void settle() {
        const auto now = std::chrono::steady_clock::now();
        frame::sync_settings(*app_, now);
        // The later time is handed in rather than slept through: the first call sees the change,
        // the second finds it a second old.
        frame::sync_settings(*app_, now + 1s);
    }

    // The settings file once the background save has written the executable.
    std::optional<fs::path> saved_executable() {
        // At most 400 rounds of 5 ms, about two seconds of sleeping. A text that does not parse or
        // names no executable is read again next round. The first executable found is returned, so
        // an older saved one would satisfy it too.
        for (int i = 0; i < 400; ++i) {
            events::drain(*app_);
            std::ifstream in(dir_ / "data" / "settings.json");
            std::stringstream ss;
            ss << in.rdbuf();
            auto read = settings::parse(ss.str());
            if (read && read->engine.executable)
                return read->engine.executable;
            std::this_thread::sleep_for(5ms);
        }
        return std::nullopt;
    }

    std::uint64_t relaunches() const { return app_->shell.engine.generation; }

    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(EnginePickers, EachPickerOpensAtTheFolderOfThePathInForce) {
    settings::EngineSection& e = app_->shell.settings.engine;
    settings::RecentFolders& recent = app_->shell.settings.ui.recent_folders;

    struct Case {
        const char* what;
        std::optional<fs::path> executable;
        std::optional<fs::path> model;
        std::vector<fs::path> recent;
        BrowserKind kind;
        fs::path expected;
    };

    const char* home = std::getenv("HOME");
    const fs::path fallback = home != nullptr && home[0] == '/' ? fs::path(home) : fs::path("/");
    // The fourth case, traced: the model's folder "gone" does not exist, the newest recent folder
    // "missing" does not either, and "bin", which exists, is passed over because it is second; the
    // picker lands in data/models. The second case also sets an executable, to show that the model
    // picker follows the model's path.
    const std::vector<Case> cases = {
        {"executable in force",
         dir_ / "bin" / "katago",
         {},
         {dir_},
         BrowserKind::Executable,
         dir_ / "bin"},
        {"model in force",
         dir_ / "bin" / "katago",
         dir_ / "models" / "net.bin.gz",
         {},
         BrowserKind::Model,
         dir_ / "models"},
        {"its folder is gone: the newest folder chosen in",
         dir_ / "gone" / "katago",
         {},
         {dir_ / "models", dir_ / "bin"},
         BrowserKind::Executable,
         dir_ / "models"},
        {"only the newest folder is tried, then the data folder's models",
         {},
         dir_ / "gone" / "net.bin.gz",
         {dir_ / "missing", dir_ / "bin"},
         BrowserKind::Model,
         dir_ / "data" / "models"},
        {"nothing known: home", {}, {}, {dir_ / "missing"}, BrowserKind::Executable, fallback},
    };
    fs::create_directories(dir_ / "data" / "models");
    // The last case expects home, so the data folder must offer no engines folder to open at.
    fs::remove_all(dir_ / "data" / "engines");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written straight into the live settings with no settle(), so only the picker's choice of
        // folder is exercised.
        e.executable = c.executable;
        e.model = c.model;
        recent.executable = c.recent;
        recent.model = c.recent;
        if (c.kind == BrowserKind::Executable)
            engine_pickers::open_executable_picker(*app_);
        else
            engine_pickers::open_model_picker(*app_);
        ASSERT_TRUE(app_->browser);
        EXPECT_EQ(app_->browser->browser.kind(), c.kind);
        EXPECT_EQ(app_->browser->browser.folder(), c.expected);
        browser_session::close(*app_);
    }
}

TEST_F(EnginePickers, AChosenExecutableIsPutInForceSavedAndStartedOnce) {
    // A backend other than Auto, so that the reset to Auto by the choice can be seen.
    app_->shell.settings.engine.backend = settings::BackendChoice::OpenCl;
    // Takes in the backend change before the count is read, so it cannot be mistaken for the
    // choice's own start.
    settle();
    const std::uint64_t before = relaunches();
    engine_pickers::open_executable_picker(*app_);
    choose(dir_ / "bin" / "katago");
    const settings::EngineSection& e = app_->shell.settings.engine;
    EXPECT_EQ(e.executable, dir_ / "bin" / "katago");
    EXPECT_EQ(e.own_executable, dir_ / "bin" / "katago");
    EXPECT_EQ(e.backend, settings::BackendChoice::Auto);
    EXPECT_EQ(app_->shell.settings.ui.recent_folders.executable.front(), dir_ / "bin");
    settle();
    EXPECT_EQ(relaunches(), before + 1);
    EXPECT_EQ(saved_executable(), dir_ / "bin" / "katago");

    // The same file chosen again still starts the engine again, once.
    engine_pickers::open_executable_picker(*app_);
    choose(dir_ / "bin" / "katago");
    settle();
    // The engine section is the same as before this second choice, so comparing settings alone
    // would start nothing.
    EXPECT_EQ(relaunches(), before + 2);
}

TEST_F(EnginePickers, AChosenModelIsAddedOnceAndPutInForce) {
    const fs::path model = dir_ / "models" / "net.bin.gz";
    settle();
    const std::uint64_t before = relaunches();
    for (int i = 0; i < 2; ++i) {
        engine_pickers::open_model_picker(*app_);
        choose(model);
        // Settled inside the loop, so that each choice is taken in separately: two starts, yet one
        // entry in added_models.
        settle();
    }
    const settings::EngineSection& e = app_->shell.settings.engine;
    EXPECT_EQ(e.model, model);
    EXPECT_EQ(e.added_models, std::vector<fs::path>{model});
    EXPECT_EQ(relaunches(), before + 2);
}

TEST_F(EnginePickers, ABrowserNotOpenedByAPickerOnlyKeepsTheFile) {
    settle();
    const std::uint64_t before = relaunches();
    // A copy, not a reference: the live section changes below and is compared with this.
    const settings::EngineSection was = app_->shell.settings.engine;
    // Opened directly, not through engine_pickers: the choice is then remembered in own_executable
    // or added_models, while the paths in force stay.
    browser_session::open(*app_, BrowserKind::Executable, dir_ / "bin");
    choose(dir_ / "bin" / "katago");
    browser_session::open(*app_, BrowserKind::Model, dir_ / "models");
    choose(dir_ / "models" / "net.bin.gz");
    settle();
    const settings::EngineSection& e = app_->shell.settings.engine;
    EXPECT_EQ(e.executable, was.executable);
    EXPECT_EQ(e.model, was.model);
    EXPECT_EQ(e.own_executable, dir_ / "bin" / "katago");
    EXPECT_EQ(e.added_models, std::vector<fs::path>{dir_ / "models" / "net.bin.gz"});
    // Read after settle(), when a start caused by the remembered files would have been counted.
    EXPECT_EQ(relaunches(), before);
}

}  // namespace
}  // namespace moriv::app
