// The engine setup in a whole App without an engine: why an install does not start, in the
// order Busy, Empty, NoActivePair, License, Metered; the overlay's Cancel and Dismiss; and Use
// the CPU backend, which prefers the processor build and opens First Run afresh; First Run's
// Choose… opens the Engine & Model window at its Engine tab.
#include "app/setup_flow.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/engine_status_ui.h"
#include "app/events.h"
#include "i18n/i18n.h"
#include "panels/engine_status/panel.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app::setup_flow {
namespace {

namespace fs = std::filesystem;
namespace es = engine_setup;
namespace manifest = moriv::engine::manifest;
using windows::install_overlay::OverlayAction;

manifest::EngineAsset build(bool with_component) {
    manifest::EngineAsset b;
    b.id = "b1";
    b.backend = manifest::BuildBackend::Eigen;
    b.url = "https://127.0.0.1:9/b1.zip";
    b.executable = "katago";
    if (with_component)
        b.components = {manifest::Component{
            "c1", "C", "https://127.0.0.1:9/c1.tar.xz", "", 1, {"L", "https://l.example"}, {}}};
    return b;
}

manifest::ModelAsset model() {
    manifest::ModelAsset m;
    m.id = "m1";
    m.url = "https://127.0.0.1:9/m1.bin.gz";
    return m;
}

class SetupFlow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-setup-flow-");
        auto opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.engine.model = dir_ / "no-such-model.bin.gz";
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

TEST_F(SetupFlow, AnInstallIsRefusedForTheFirstReasonThatHolds) {
    struct Case {
        const char* name;
        es::InstallPhase phase;
        es::InstallPlan plan;
        bool licences;
        es::MeteredAnswer metered;
        bool confirmed;
        es::RefusalReason expected;
    };

    const es::InstallPlan both{model(), build(true)};
    const Case cases[] = {
        {"busy before everything",
         es::phase::SmokeTesting{},
         {},
         false,
         es::MeteredAnswer::Metered,
         false,
         es::RefusalReason::Busy},
        {"empty before the pair",
         es::phase::Idle{},
         {},
         false,
         es::MeteredAnswer::Metered,
         false,
         es::RefusalReason::Empty},
        {"a model alone needs an engine in use",
         es::phase::Failed{},
         {model(), std::nullopt},
         false,
         es::MeteredAnswer::Metered,
         false,
         es::RefusalReason::NoActivePair},
        {"licences before the metered question", es::phase::Idle{}, both, false,
         es::MeteredAnswer::Metered, true, es::RefusalReason::License},
        {"a metered download not confirmed", es::phase::Canceled{}, both, true,
         es::MeteredAnswer::Metered, false, es::RefusalReason::Metered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup().phase = c.phase;
        setup().metered = c.metered;
        const auto refused = start_install(*app_, c.plan, c.confirmed, c.licences);
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, c.expected);
        // A refusal starts nothing.
        EXPECT_EQ(setup().phase, c.phase);
    }
    EXPECT_EQ(es::refusal_text(es::RefusalReason::Metered),
              "The connection is metered and the download was not confirmed");
}

// Try again after a failed test on a metered connection: with nothing left to download the
// job starts again at once; with bytes left it still waits for the download to be confirmed.
TEST_F(SetupFlow, TryAgainOnAMeteredConnectionAsksOnlyWhenSomethingIsLeftToDownload) {
    for (const std::uint64_t left : {std::uint64_t{0}, std::uint64_t{1000}}) {
        SCOPED_TRACE(left);
        setup().metered = es::MeteredAnswer::Metered;
        setup().plan = es::InstallPlan{model(), build(false)};
        setup().installed = {dir_ / "engines" / "b1" / "katago", dir_ / "models" / "m1.bin.gz"};
        setup().phase = es::phase::Failed{};
        setup().remaining_download = left;
        const std::uint64_t before = setup().job_id;
        start_engine_job(*app_, OverlayAction::Retry);
        if (left == 0) {
            EXPECT_GT(setup().job_id, before);
            EXPECT_FALSE(std::holds_alternative<es::phase::Failed>(setup().phase));
        } else {
            EXPECT_EQ(setup().job_id, before);
            EXPECT_TRUE(std::holds_alternative<es::phase::Failed>(setup().phase));
        }
        start_engine_job(*app_, OverlayAction::Cancel);
    }
}

TEST_F(SetupFlow, CancelStopsARunningJobAndDismissPutsAnEndedOneOutOfSight) {
    // A job that starts (its downloads fail against a closed port) runs under a new number.
    setup().metered = es::MeteredAnswer::NotMetered;
    const std::uint64_t before = setup().job_id;
    ASSERT_FALSE(start_install(*app_, es::InstallPlan{model(), build(false)}, false, true));
    EXPECT_GT(setup().job_id, before);
    EXPECT_EQ(setup().phase,
              es::InstallPhase(es::phase::Downloading{false, 0, 0, 0, es::AssetKind::Engine}));
    start_engine_job(*app_, OverlayAction::Cancel);
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::Canceled{}));
    // A second Cancel, of a job no longer running, changes nothing.
    start_engine_job(*app_, OverlayAction::Cancel);
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::Canceled{}));
    start_engine_job(*app_, OverlayAction::Dismiss);
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::Idle{}));
    // Dismiss leaves a running job alone.
    setup().phase = es::phase::SmokeTesting{};
    start_engine_job(*app_, OverlayAction::Dismiss);
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::SmokeTesting{}));
}

TEST_F(SetupFlow, UseTheCpuBackendPrefersTheProcessorBuildAndOpensFirstRunAfresh) {
    setup().plan = es::InstallPlan{model(), build(false)};
    use_cpu(*app_);
    ASSERT_TRUE(setup().backend_override);
    EXPECT_EQ(*setup().backend_override, setup().machine.avx2 ? manifest::BuildBackend::Eigenavx2
                                                              : manifest::BuildBackend::Eigen);
    EXPECT_TRUE(setup().first_run_open);
    EXPECT_EQ(setup().engine_catalog.status, es::CatalogStatus::Fetching);
    EXPECT_EQ(setup().model_catalog.status, es::CatalogStatus::Fetching);
}

TEST_F(SetupFlow, TheBundleIsCheckedOffTheFrameAndATriedOneIsRemembered) {
    // A bundle beside the program whose catalogues no trusted key signed.
    const fs::path program = dir_ / "bin" / "moriv";
    fs::create_directories(dir_ / "bin" / "bundled");
    std::ofstream(dir_ / "bin" / "bundled" / "bundle.json")
        << R"({"channel":"stable","katago_tag":"v1.16.0-moriv.3","engines":["e"],"model":"m"})";
    at_startup(*app_, program);
    // Start-up went on at once: the result comes as an event.
    EXPECT_FALSE(app_->shell.settings.update.bundle_tried);
    EXPECT_FALSE(setup().bundle);
    ASSERT_TRUE(testing::poll_until([&] { return app_->shell.settings.update.bundle_tried; },
                                    [&] { events::drain(*app_); }));
    EXPECT_EQ(*app_->shell.settings.update.bundle_tried, "v1.16.0-moriv.3");
    EXPECT_FALSE(setup().bundle);
    EXPECT_EQ(setup().phase, es::InstallPhase(es::phase::Idle{}));
}

TEST_F(SetupFlow, ABundledBuildsFailureIsReportedWithItsStageItsAssetAndTheTestsLog) {
    struct Case {
        const char* name;
        es::phase::Failed failed;
        bool engine_installed;
        std::string stage;
        std::string asset;
        std::size_t log_lines;
    };

    const Case cases[] = {
        {"the build's download", {"reset", "download", true, true}, false, "download", "b1", 0},
        {"the model's install after the build's",
         {"bad gzip", "install", false, false},
         true,
         "install",
         "m1",
         0},
        {"the pair's test keeps the last hundred lines",
         {"engine died: 3", "smoke test", true, false},
         true,
         "smoke-test",
         "b1",
         100},
    };
    std::vector<std::string> log;
    log.reserve(150);
    for (int i = 0; i < 150; ++i)
        log.push_back("line " + std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        es::SetupState s;
        s.plan = es::InstallPlan{model(), build(false)};
        if (c.engine_installed)
            s.installed.engine = dir_ / "katago";
        s.bundle.emplace();
        s.bundle->katago_tag = "v1.16.0-moriv.3";
        s.bundle->channel = "beta";
        const events::EngineFailure r = bundled_failure_report(s, c.failed, log);
        EXPECT_EQ(r.stage, c.stage);
        EXPECT_EQ(r.message, c.failed.message);
        EXPECT_EQ(r.asset, std::optional<std::string>(c.asset));
        EXPECT_EQ(r.katago_tag, std::optional<std::string>("v1.16.0-moriv.3"));
        EXPECT_EQ(r.engine_channel, "beta");
        EXPECT_FALSE(r.from_offer);
        ASSERT_EQ(r.log_tail.size(), c.log_lines);
        if (c.log_lines > 0) {
            EXPECT_EQ(r.log_tail.front(), "line 50");
        }
    }
}

TEST_F(SetupFlow, TheOverlayIsQuietOnlyWhileAnEngineIsReady) {
    app_->shell.engine.indicator = engine::indicator::Starting{};
    EXPECT_FALSE(overlay_quiet(*app_));
    app_->shell.engine.indicator = engine::indicator::Ready{};
    EXPECT_TRUE(overlay_quiet(*app_));
}

TEST_F(SetupFlow, FirstRunsChooseOpensTheEngineWindowAtItsEngineTab) {
    setup().engine_catalog.status = es::CatalogStatus::Failed;
    setup().engine_catalog.failure = "no route to host";
    setup().first_run_open = true;
    app_->commands.windows.engine_setup = false;
    app_->commands.windows.engine_setup_tab = 3;
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto frame = [&] {
        ui.frame([&] {
            access::begin_frame();
            first_run_step(*app_);
            access::end_frame();
        });
    };
    frame();
    frame();
    std::optional<access::Node> choose;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Button && n.name == "Choose\u2026")
            choose = n;
    ASSERT_TRUE(choose && choose->bounds);
    const ImVec2 at(choose->bounds->x + choose->bounds->width / 2,
                    choose->bounds->y + choose->bounds->height / 2);
    ui.pointer(at, false);
    frame();
    ui.pointer(at, true);
    frame();
    ui.pointer(at, false);
    frame();
    access::set_listening(false);
    EXPECT_FALSE(setup().first_run_open);
    EXPECT_TRUE(app_->commands.windows.engine_setup);
    EXPECT_EQ(app_->commands.windows.engine_setup_tab, 0);
    for (const auto& notice : app_->shell.notices.items())
        EXPECT_NE(notice.text, "Engine & Model\u2026 is not available yet");
}

// A first start with no engine asks in one place: the status popover stays closed, with Set
// Up Analysis up or without it (the board's overlay asks then). A program the settings name
// gone missing opens it, as does an engine that failed.
TEST_F(SetupFlow, NoEngineYetLeavesThePopoverClosedAndAMissingOrFailedOneOpensIt) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto popover_shown = [&] {
        for (int i = 0; i < 2; ++i) {
            ui.frame([&] {
                access::begin_frame();
                ImGui::Begin("menu bar");
                bool repaint = false;
                engine_status_ui::engine_status_step(*app_, repaint);
                ImGui::End();
                access::end_frame();
            });
        }
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Window && n.name == i18n::tr("wizard-indicator-name"))
                return true;
        return false;
    };
    // The fixture names a program that is not there; a first launch names none.
    app_->shell.settings.engine.executable.reset();
    app_->shell.engine.indicator = engine::indicator::Absent{};
    setup().first_run_open = true;
    EXPECT_FALSE(popover_shown());
    app_->status_panels.engine.remembered_kind.reset();
    setup().first_run_open = false;
    EXPECT_FALSE(popover_shown());
    app_->shell.settings.engine.executable = "/nowhere/katago";
    app_->status_panels.engine.remembered_kind.reset();
    EXPECT_TRUE(popover_shown());
    app_->shell.settings.engine.executable.reset();
    app_->shell.engine.indicator = engine::indicator::Failed{};
    EXPECT_TRUE(popover_shown());
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::setup_flow
