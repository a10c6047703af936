// The Engine & Model window's requests in a whole App without an engine: Browse… and Add…
// open the browser of their kind for putting a file in force, Use writes the engine section,
// a channel switch forgets the builds and the last scan and fetches the new channel's, Try
// again fetches only what is not already being fetched, and an install that cannot start says
// why.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/background.h"
#include "app/file_browser.h"
#include "app/windows/engine_window.h"
#include "support/fresh_app.h"

namespace moriv::app::windows::engine_window {
namespace {

namespace fs = std::filesystem;
namespace es = app::engine_setup;
namespace rq = engine_setup::request;

class EngineWindowFlow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-engine-window-flow-");
        auto opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
    }

    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    es::SetupState& setup() { return app_->shell.engine.setup; }

    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(EngineWindowFlow, BrowseAndAddOpenTheBrowserOfTheirKindToPutTheFileInForce) {
    struct Case {
        engine_setup::FileKind kind;
        moriv::app::file_browser::BrowserKind browser;
    };

    for (const Case c :
         {Case{engine_setup::FileKind::Executable,
               moriv::app::file_browser::BrowserKind::Executable},
          Case{engine_setup::FileKind::Model, moriv::app::file_browser::BrowserKind::Model}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        app_->browser.reset();
        carry_out(*app_, rq::ChooseFile{c.kind});
        ASSERT_TRUE(app_->browser);
        EXPECT_EQ(app_->browser->browser.kind(), c.browser);
        EXPECT_TRUE(app_->browser->put_in_force);
    }
}

TEST_F(EngineWindowFlow, UseChannelsRetriesAndInstallsDoWhatTheyAsk) {
    settings::EngineSection& engine = app_->shell.settings.engine;
    carry_out(*app_, rq::Use{std::nullopt, dir_ / "m.bin.gz", std::nullopt});
    EXPECT_EQ(engine.model, std::optional<fs::path>(dir_ / "m.bin.gz"));
    EXPECT_EQ(engine.executable, std::optional<fs::path>(dir_ / "no-such-katago"));
    carry_out(*app_, rq::Use{dir_ / "katago", std::nullopt, settings::BackendChoice::Auto});
    EXPECT_EQ(engine.executable, std::optional<fs::path>(dir_ / "katago"));

    // A channel switch forgets the builds on offer and asks for the new channel's alone.
    setup().engine_catalog = {
        es::CatalogStatus::Loaded, {moriv::engine::manifest::EngineAsset{}}, {}};
    setup().model_catalog.status = es::CatalogStatus::Failed;
    carry_out(*app_, rq::SetChannel{settings::Channel::Beta});
    EXPECT_EQ(engine.channel, settings::Channel::Beta);
    EXPECT_EQ(setup().engine_catalog.status, es::CatalogStatus::Fetching);
    EXPECT_TRUE(es::engines_on_offer(setup()).empty());
    EXPECT_EQ(setup().model_catalog.status, es::CatalogStatus::Failed);
    // Try again fetches what is not being fetched already, with a ticket of its own.
    const std::uint64_t engine_ticket = setup().engine_request;
    carry_out(*app_, rq::RetryCatalogs{});
    EXPECT_EQ(setup().engine_request, engine_ticket);
    EXPECT_EQ(setup().model_catalog.status, es::CatalogStatus::Fetching);
    EXPECT_GT(setup().model_request, engine_ticket);

    // An install with nothing in it starts nothing and says why.
    carry_out(*app_, rq::Install{});
    ASSERT_FALSE(app_->shell.notices.items().empty());
    EXPECT_EQ(app_->shell.notices.items().back().text, es::refusal_text(es::RefusalReason::Empty));
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::Idle{}));
}

// A channel switch with the window open forgets the last scan of the engines, which named
// the old channel's builds, and scans them again; an answer to the old scan is dropped.
TEST_F(EngineWindowFlow, AChannelSwitchScansTheEnginesAgain) {
    ASSERT_TRUE(app_->work);
    app_->commands.windows.engine_setup = true;
    app_->work->resolved = engine::EngineResolution{};
    const std::uint64_t asked = app_->work->resolve_requests;
    carry_out(*app_, rq::SetChannel{settings::Channel::Beta});
    EXPECT_FALSE(app_->work->resolved);
    EXPECT_EQ(app_->work->resolve_requests, asked + 2);
    carry_out(*app_, rq::SetChannel{settings::Channel::Stable});
    EXPECT_EQ(app_->work->resolve_requests, asked + 4);
}

TEST_F(EngineWindowFlow, OpeningAtATabAsksForTheCataloguesItLacks) {
    setup().model_catalog = {es::CatalogStatus::Loaded, {}, {}};
    request_engine_resolve(*app_, engine_setup::SetupTab::Logs);
    EXPECT_TRUE(app_->commands.windows.engine_setup);
    EXPECT_EQ(app_->commands.windows.engine_setup_tab,
              static_cast<std::uint8_t>(engine_setup::SetupTab::Logs));
    EXPECT_EQ(setup().engine_catalog.status, es::CatalogStatus::Fetching);
    // A loaded catalogue is not fetched again.
    EXPECT_EQ(setup().model_catalog.status, es::CatalogStatus::Loaded);
}

}  // namespace
}  // namespace moriv::app::windows::engine_window
