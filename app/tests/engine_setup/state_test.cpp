// The setup state as its events move it: the phases of a job (engine, then model, then the
// test), what counts as a change, the events of other jobs and stale catalogue requests
// dropped, the catalogues and the plan they make, the metered answer, and the engine choice's
// helpers (the bundle folder, the crash report's description).
#include "engine_setup/state.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

namespace moriv::app::engine_setup {
namespace {

namespace fs = std::filesystem;
namespace manifest = moriv::engine::manifest;
namespace se = setup_event;

manifest::EngineAsset build(std::string id, std::uint64_t size = 100) {
    manifest::EngineAsset b;
    b.id = std::move(id);
    b.version = "1.15.3";
    b.backend = manifest::BuildBackend::Eigen;
    b.os = "linux";
    b.arch = "x64";
    b.url = "https://example.test/" + b.id + ".zip";
    b.executable = "katago";
    b.size = size;
    return b;
}

manifest::ModelAsset model(std::string id, std::uint64_t size = 40) {
    manifest::ModelAsset m;
    m.id = std::move(id);
    m.url = "https://example.test/" + m.id + ".bin.gz";
    m.size = size;
    m.recommended = true;
    return m;
}

SetupState running(bool with_model) {
    SetupState s;
    s.job_id = 7;
    s.plan.engine = build("e1");
    if (with_model)
        s.plan.model = model("m1");
    s.phase = phase::Downloading{false, 0, 0, 0, AssetKind::Engine};
    return s;
}

se::Progress progress(std::optional<std::uint64_t> total,
                      std::uint64_t received,
                      AssetKind kind = AssetKind::Engine,
                      std::uint64_t job = 7) {
    return se::Progress{moriv::engine::DownloadProgress{total, received, 50.0}, job, kind};
}

se::StepDone done(AssetKind kind, fs::path path, std::uint64_t job = 7) {
    return se::StepDone{kind, job, std::move(path)};
}

se::StepDone failed(AssetKind kind, StepErrorKind why, std::uint64_t job = 7) {
    return se::StepDone{kind, job, moriv::fail(StepFailure{why, "it broke"})};
}

TEST(SetupPhases, AJobThatInstallsBothGoesEngineThenModelThenTheTestThenReady) {
    SetupState s = running(true);

    struct Step {
        SetupEvent event;
        InstallPhase after;
        bool changed;
    };

    const moriv::engine::smoke::SmokeReport report{12, 3, "1.15.3", false};
    const Step steps[] = {
        {progress(100, 40), phase::Downloading{true, 100, 40, 50.0, AssetKind::Engine}, true},
        {progress(100, 40), phase::Downloading{true, 100, 40, 50.0, AssetKind::Engine}, false},
        // A report of the other kind is not this step's.
        {progress(100, 90, AssetKind::Model),
         phase::Downloading{true, 100, 40, 50.0, AssetKind::Engine}, false},
        {progress(100, 100), phase::Installing{AssetKind::Engine}, true},
        {done(AssetKind::Engine, "/d/engines/e1/katago.exe"),
         phase::Downloading{false, 0, 0, 0, AssetKind::Model}, true},
        {progress(std::nullopt, 5000, AssetKind::Model),
         phase::Downloading{false, 0, 5000, 50.0, AssetKind::Model}, true},
        {progress(40, 40, AssetKind::Model), phase::Installing{AssetKind::Model}, true},
        {done(AssetKind::Model, "/d/models/m1.bin.gz"), phase::SmokeTesting{}, true},
        {se::Finished{report, 7},
         phase::Ready{"/d/engines/e1/katago.exe", "/d/models/m1.bin.gz", report}, true},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(on_job_event(s, step.event), step.changed);
        EXPECT_EQ(s.phase, step.after);
    }
    EXPECT_EQ(active_pair(s),
              (PathPair{fs::path("/d/engines/e1/katago.exe"), fs::path("/d/models/m1.bin.gz")}));
}

TEST(SetupPhases, FailuresSayWhichStageAndWhetherTheyResume) {
    struct Case {
        const char* name;
        SetupEvent event;
        phase::Failed expected;
    };

    const Case cases[] = {
        {"network", failed(AssetKind::Engine, StepErrorKind::Message),
         phase::Failed{"it broke", "download", true, true}},
        {"checksum", failed(AssetKind::Engine, StepErrorKind::Download),
         phase::Failed{"it broke", "download", true, false}},
        {"install", failed(AssetKind::Engine, StepErrorKind::Install),
         phase::Failed{"it broke", "install", true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupState s = running(true);
        EXPECT_TRUE(on_job_event(s, c.event));
        EXPECT_EQ(s.phase, InstallPhase(c.expected));
    }
    // The test failing, and a pair that went missing on the way.
    SetupState s = running(false);
    s.phase = phase::SmokeTesting{};
    EXPECT_TRUE(on_job_event(s, se::Finished{moriv::fail(std::string("engine died: 1")), 7}));
    EXPECT_EQ(s.phase, InstallPhase(phase::Failed{"engine died: 1", "smoke test", true, false}));
    SetupState lost = running(false);
    lost.phase = phase::SmokeTesting{};
    EXPECT_TRUE(on_job_event(lost, se::Finished{moriv::engine::smoke::SmokeReport{}, 7}));
    const auto* f = std::get_if<phase::Failed>(&lost.phase);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->message, "the installed paths were lost; start over");
    EXPECT_FALSE(f->retry);
    EXPECT_FALSE(f->resumable);
}

TEST(SetupPhases, AnEngineAloneGoesStraightToTheTestAndOtherJobsOrACancelChangeNothing) {
    SetupState s = running(false);
    s.active.model = "/m/in-use.bin.gz";
    EXPECT_TRUE(on_job_event(s, done(AssetKind::Engine, "/e/katago")));
    EXPECT_EQ(s.phase, InstallPhase(phase::SmokeTesting{}));
    EXPECT_EQ(active_pair(s), (PathPair{fs::path("/e/katago"), fs::path("/m/in-use.bin.gz")}));

    SetupState other = running(true);
    const InstallPhase before = other.phase;
    EXPECT_FALSE(on_job_event(other, progress(100, 100, AssetKind::Engine, 6)));
    EXPECT_FALSE(on_job_event(other, failed(AssetKind::Engine, StepErrorKind::Install, 8)));
    // A StepDone of a step that is not running, and a Finished before the test.
    EXPECT_FALSE(on_job_event(other, done(AssetKind::Model, "/m")));
    EXPECT_FALSE(on_job_event(other, se::Finished{moriv::engine::smoke::SmokeReport{}, 7}));
    EXPECT_EQ(other.phase, before);

    SetupState canceled = running(true);
    canceled.phase = phase::Canceled{};
    EXPECT_FALSE(on_job_event(canceled, done(AssetKind::Engine, "/e")));
    EXPECT_EQ(canceled.phase, InstallPhase(phase::Canceled{}));
    EXPECT_FALSE(canceled.installed.engine);
}

TEST(SetupCatalogs, OnlyTheLatestRequestCountsAndAFailureKeepsWhatIsOnOffer) {
    SetupState s;
    s.machine.os = "linux";
    s.machine.arch = "x64";
    s.engine_request = next_request(s);
    s.engine_catalog.status = CatalogStatus::Fetching;
    s.model_request = next_request(s);
    s.model_catalog.status = CatalogStatus::Fetching;
    EXPECT_EQ(s.engine_request, 1u);
    EXPECT_EQ(s.model_request, 2u);

    const manifest::EngineManifest engines{1, {build("e1", 300)}};
    // An answer to another request is dropped.
    EXPECT_FALSE(on_job_event(s, se::EngineCatalog{engines, 9}));
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Fetching);
    EXPECT_TRUE(on_job_event(s, se::EngineCatalog{engines, 1}));
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Loaded);
    EXPECT_EQ(s.catalog_generation, 1u);
    // A second answer to the same request is no longer awaited.
    EXPECT_FALSE(on_job_event(s, se::EngineCatalog{engines, 1}));
    EXPECT_TRUE(on_job_event(s, se::ModelCatalog{manifest::ModelManifest{1, {model("m1")}}, 2}));
    EXPECT_EQ(s.catalog_generation, 2u);
    // The plan follows: the build this machine runs and the recommended model, with the size
    // the build still needs.
    ASSERT_TRUE(s.plan.engine);
    EXPECT_EQ(s.plan.engine->id, "e1");
    ASSERT_TRUE(s.plan.model);
    EXPECT_EQ(s.plan.model->id, "m1");
    EXPECT_EQ(plan_size(s, s.plan), 340u);

    // A refresh that fails keeps the list on offer.
    s.engine_offer = std::vector<manifest::EngineAsset>{build("kept")};
    s.engine_request = next_request(s);
    s.engine_catalog.status = CatalogStatus::Fetching;
    EXPECT_TRUE(
        on_job_event(s, se::EngineCatalog{moriv::fail(std::string("no route")), s.engine_request}));
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Failed);
    EXPECT_EQ(s.engine_catalog.failure, "no route");
    ASSERT_TRUE(s.engine_offer);
    EXPECT_EQ(s.engine_offer->front().id, "kept");
    EXPECT_EQ(s.catalog_generation, 2u);
}

TEST(SetupCatalogs, AFetchKeepsTheLoadedListOnOfferAndAnOfferedOneWaitsForTheAnswer) {
    SetupState s;
    const manifest::EngineManifest first{1, {build("first")}};
    const FetchTickets one = start_fetch(s, true, true);
    ASSERT_TRUE(one.engine && one.model);
    EXPECT_EQ(*one.engine, 1u);
    EXPECT_EQ(*one.model, 2u);
    ASSERT_TRUE(on_job_event(s, se::EngineCatalog{first, *one.engine}));

    // A refresh keeps the loaded list on offer while it runs.
    const FetchTickets two = start_fetch(s, true, false);
    EXPECT_FALSE(two.model);
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Fetching);
    ASSERT_EQ(engines_on_offer(s).size(), 1u);
    EXPECT_EQ(engines_on_offer(s).front().id, "first");
    // A third fetch in flight supersedes it: the second's answer, even a failure, is dropped.
    const FetchTickets three = start_fetch(s, true, false);
    EXPECT_FALSE(on_job_event(s, se::EngineCatalog{moriv::fail(std::string("late")), *two.engine}));
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Fetching);

    // A catalogue from elsewhere while the fetch runs goes on offer; the answer replaces it.
    const std::uint64_t generation = s.catalog_generation;
    on_engine_catalog(s, {build("offered")});
    EXPECT_EQ(s.catalog_generation, generation + 1);
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::Fetching);
    EXPECT_EQ(engines_on_offer(s).front().id, "offered");
    ASSERT_TRUE(on_job_event(
        s, se::EngineCatalog{manifest::EngineManifest{1, {build("answer")}}, *three.engine}));
    EXPECT_FALSE(s.engine_offer);
    EXPECT_EQ(engines_on_offer(s).front().id, "answer");
    // With no fetch running an offered catalogue is the loaded one at once.
    on_model_catalog(s, {model("m9")});
    EXPECT_EQ(s.model_catalog.status, CatalogStatus::Fetching);
    on_job_event(s, se::ModelCatalog{moriv::fail(std::string("down")), *one.model});
    EXPECT_EQ(s.model_catalog.status, CatalogStatus::Failed);
    EXPECT_EQ(models_on_offer(s).front().id, "m9");
    on_model_catalog(s, {model("m10")});
    EXPECT_EQ(s.model_catalog.status, CatalogStatus::Loaded);
    EXPECT_EQ(models_on_offer(s).front().id, "m10");

    // A channel switch forgets the builds altogether.
    clear_engine_catalog(s);
    EXPECT_EQ(s.engine_catalog.status, CatalogStatus::NotFetched);
    EXPECT_TRUE(engines_on_offer(s).empty());
}

// A CUDA or TensorRT build brings vendor components of its own: its size to download counts
// them (those not installed yet) whichever catalogue came first, the window's own or one that
// arrived from elsewhere while the window's fetch runs.
TEST(SetupCatalogs, ABuildsSizeCountsItsComponentsWhicheverCatalogueCameFirst) {
    const fs::path dir = fs::temp_directory_path() / "moriv-setup-components";
    fs::remove_all(dir);
    fs::create_directories(dir);
    manifest::EngineAsset cuda = build("cuda", 100);
    cuda.backend = manifest::BuildBackend::Cuda;
    manifest::Component runtime;
    runtime.id = "cudart";
    runtime.name = "CUDA runtime";
    runtime.url = "https://example.test/cudart.tar.gz";
    runtime.size = 5000;
    cuda.components.push_back(runtime);
    for (const bool offered_first : {true, false}) {
        SCOPED_TRACE(offered_first ? "offered while fetching" : "the window's own");
        SetupState s;
        s.data_dir = dir;
        const FetchTickets tickets = start_fetch(s, true, false);
        if (offered_first)
            on_engine_catalog(s, {cuda});
        else
            ASSERT_TRUE(on_job_event(
                s, se::EngineCatalog{manifest::EngineManifest{1, {cuda}}, *tickets.engine}));
        ASSERT_EQ(engines_on_offer(s).size(), 1u);
        EXPECT_EQ(asset_state(s, engines_on_offer(s).front()), 5100u);
        InstallPlan plan;
        plan.engine = engines_on_offer(s).front();
        EXPECT_EQ(plan_size(s, plan), 5100u);
        EXPECT_FALSE(component_cached(s, runtime));
    }
    fs::remove_all(dir);
}

TEST(SetupPhases, PhasesCompareByWhatTheWindowsShow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();

    struct Case {
        const char* name;
        InstallPhase a;
        InstallPhase b;
        bool equal;
    };

    const Case cases[] = {
        {"an unknown total is not compared", phase::Downloading{false, 5, 1, 2, AssetKind::Model},
         phase::Downloading{false, 9, 1, 2, AssetKind::Model}, true},
        {"known totals are", phase::Downloading{true, 5, 1, 2, AssetKind::Model},
         phase::Downloading{true, 9, 1, 2, AssetKind::Model}, false},
        {"a NaN rate never equals", phase::Downloading{false, 0, 1, nan, AssetKind::Engine},
         phase::Downloading{false, 0, 1, nan, AssetKind::Engine}, false},
        {"another asset", phase::Installing{AssetKind::Engine}, phase::Installing{AssetKind::Model},
         false},
        {"ready pairs by their paths' components", phase::Ready{"/a//katago", "/m", {}},
         phase::Ready{"/a/katago", "/m", {}}, true},
        {"failures by every field", phase::Failed{"x", "download", true, true},
         phase::Failed{"x", "download", true, false}, false},
        {"different phases", phase::Idle{}, phase::Canceled{}, false},
        {"the same plain phase", phase::SmokeTesting{}, phase::SmokeTesting{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progress_eq(c.a, c.b), c.equal);
    }
}

TEST(SetupPhases, TheEngineOutputTailKeepsTheLastTwentyLines) {
    std::deque<std::string> tail;
    for (int i = 1; i <= 21; ++i)
        push_tail_line(tail, "line " + std::to_string(i));
    ASSERT_EQ(tail.size(), 20u);
    EXPECT_EQ(tail.front(), "line 2");
    EXPECT_EQ(tail.back(), "line 21");
}

TEST(SetupCatalogs, ThePlanLeavesOutWhatThePairInUseHas) {
    SetupState s;
    s.engine_catalog = {CatalogStatus::Loaded, {build("e1")}, {}};
    s.model_catalog = {CatalogStatus::Loaded, {model("m1")}, {}};
    EXPECT_EQ(build_plan(s), (InstallPlan{model("m1"), build("e1")}));
    s.active.engine = "/usr/bin/katago";
    EXPECT_EQ(build_plan(s), (InstallPlan{model("m1"), std::nullopt}));
    s.active.model = "/m.bin.gz";
    EXPECT_TRUE(build_plan(s).empty());
    // No build of this system: an engine alone cannot be planned.
    SetupState other;
    other.machine.os = "macos";
    other.engine_catalog = {CatalogStatus::Loaded, {build("e1")}, {}};
    EXPECT_FALSE(build_plan(other).engine);
}

TEST(SetupMetered, AnAnswerCountsAsAChangeWhenItDiffersOrTheProbeWasRunning) {
    SetupState s;
    EXPECT_FALSE(on_job_event(s, se::Metered{MeteredAnswer::NoAnswer}));
    s.probe_running = true;
    EXPECT_TRUE(on_job_event(s, se::Metered{MeteredAnswer::NoAnswer}));
    EXPECT_FALSE(s.probe_running);
    EXPECT_TRUE(on_job_event(s, se::Metered{MeteredAnswer::Metered}));
    EXPECT_EQ(s.metered, MeteredAnswer::Metered);
    // The engine library's order: metered, not metered, no answer.
    EXPECT_EQ(static_cast<int>(MeteredAnswer::Metered), 0);
    EXPECT_EQ(static_cast<int>(MeteredAnswer::NoAnswer), 2);
}

TEST(SetupChoice, TheBundleFolderIsTheFirstCandidateWithABundleFile) {
    const fs::path root = fs::temp_directory_path() / "moriv-bundle-dir-test";
    fs::remove_all(root);
    fs::create_directories(root / "app" / "bin" / "bundled");
    fs::create_directories(root / "app" / "Resources" / "bundled");
    const fs::path program = root / "app" / "bin" / "moriv";
    EXPECT_FALSE(installer_bundle_dir(program));
    EXPECT_FALSE(installer_bundle_dir(std::nullopt));
    std::ofstream(root / "app" / "bin" / "bundled" / "bundle.json") << "{}";
    EXPECT_EQ(installer_bundle_dir(program), root / "app" / "bin" / "bundled");
    std::ofstream(root / "app" / "Resources" / "bundled" / "bundle.json") << "{}";
    EXPECT_EQ(installer_bundle_dir(program), root / "app" / "Resources" / "bundled");
    fs::remove_all(root);
}

TEST(SetupChoice, TheCrashReportNamesTheBackendOfAnInstalledBuildAndHowItWasChosen) {
    moriv::engine::install::InstalledEngine installed;
    installed.backend = manifest::BuildBackend::Cuda;
    installed.executable = "/d/engines/e1/katago.exe";
    const std::vector builds{installed};
    EXPECT_EQ(choice_label(false, false, fs::path("/d/engines//e1/katago.exe"), false, builds,
                           fs::path("/m/b18.bin.gz"), "1.15.3"),
              (EngineChoiceLabel{"cuda", "1.15.3", "b18.bin.gz", "stable", "automatic"}));
    EXPECT_EQ(choice_label(true, true, fs::path("/d/engines/e1/katago.exe"), true, builds,
                           std::nullopt, "v"),
              (EngineChoiceLabel{"cuda", "v", std::nullopt, "beta", "pinned"}));
    EXPECT_EQ(
        choice_label(false, false, fs::path("/usr/bin/katago"), true, builds, std::nullopt, "v")
            .source,
        "custom");
    EXPECT_EQ(choice_label(false, false, std::nullopt, false, builds, std::nullopt, "v").source,
              "on-path");
}

}  // namespace
}  // namespace moriv::app::engine_setup
