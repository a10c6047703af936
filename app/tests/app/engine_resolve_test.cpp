// Resolving the engine in use: where the program and the model come from, the answer posted by
// the task on the blocking pool, and the App keeping only the answer to its latest request.
#include "engine_resolve.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/app.h"
#include "app/background.h"
#include "app/engine_status_ui.h"
#include "app/events.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"

namespace moriv::app::engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

class EngineResolve : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() /
                    ("moriv-resolve-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    fs::path own = root / "own" / "katago-custom";
    fs::path on_path = root / "bin";
    fs::path model_in_folder = data / "models" / "b18.bin.gz";
    fs::path model_elsewhere = root / "nets" / "b28.txt.gz";

    void SetUp() override {
        fs::remove_all(root);
        touch(own);
        touch(on_path / "katago");
        touch(model_elsewhere);
        fs::create_directories(data);
    }

    void TearDown() override { fs::remove_all(root); }
};

TEST_F(EngineResolve, TheProgramAndTheModelAndWhereEachCameFrom) {
    struct Case {
        const char* name;
        std::optional<fs::path> executable;
        std::optional<fs::path> model;
        bool models_folder;  // a model lies in the data folder's "models"
        std::optional<std::string> path_text;
        std::optional<fs::path> want_executable;
        EngineSource engine_source;
        std::optional<fs::path> want_model;
        ModelSource model_source;
    };

    const std::string search = "/nowhere:" + on_path.string();
    const Case cases[] = {
        {"an own program and a model elsewhere", own, model_elsewhere, true, search, own,
         EngineSource::Custom, model_elsewhere, ModelSource::Elsewhere},
        {"a configured path naming nothing falls to the search path",
         root / "gone",
         {},
         true,
         search,
         on_path / "katago",
         EngineSource::SearchPath,
         model_in_folder,
         ModelSource::ModelsFolder},
        {"a configured folder is no program",
         root / "own",
         root / "nets",
         false,
         search,
         on_path / "katago",
         EngineSource::SearchPath,
         {},
         ModelSource::None},
        {"no search path known", {}, {}, false, {}, {}, EngineSource::None, {}, ModelSource::None},
        {"nothing on the search path",
         {},
         {},
         false,
         "/nowhere",
         {},
         EngineSource::None,
         {},
         ModelSource::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data / "models");
        if (c.models_folder)
            touch(model_in_folder);
        const EngineResolution r = resolve_engine({c.executable, c.model}, data, c.path_text);
        EXPECT_TRUE(r.resolved);
        EXPECT_TRUE(r.installed_engines.empty());
        EXPECT_EQ(r.executable, c.want_executable);
        EXPECT_EQ(r.engine_source, c.engine_source);
        EXPECT_EQ(r.model, c.want_model);
        EXPECT_EQ(r.model_source, c.model_source);
    }
}

// The task answers on the event channel with its request number; the App keeps the answer to
// its latest request and drops an earlier one, whichever arrives first.
TEST_F(EngineResolve, TheTaskPostsItsAnswerAndAStaleOneIsDropped) {
    touch(model_in_folder);
    auto rt = runtime::build();
    ASSERT_TRUE(rt);
    auto [tx, rx] = runtime::event_channel([] {});
    resolve_task((*rt)->handle(), tx, 7, EngineChoice{own, std::nullopt}, data, std::nullopt);
    auto ev = rx.recv_for(10s);
    ASSERT_TRUE(ev);
    auto* resolved = std::get_if<event::EngineResolved>(&*ev);
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(resolved->request, 7u);
    EXPECT_EQ(resolved->record.executable, own);
    EXPECT_EQ(resolved->record.model, model_in_folder);
    const EngineResolution first = resolved->record;

    App app;
    app.work = std::make_unique<BackgroundWork>();
    app.work->resolve_requests = 8;
    events::handle(app, std::move(*ev));
    EXPECT_FALSE(app.work->resolved);
    EngineResolution latest;
    latest.resolved = true;
    latest.engine_source = EngineSource::SearchPath;
    events::handle(app, event::EngineResolved{latest, 8});
    ASSERT_TRUE(app.work->resolved);
    EXPECT_EQ(*app.work->resolved, latest);
    events::handle(app, event::EngineResolved{first, 7});
    EXPECT_EQ(*app.work->resolved, latest);
}

// Opening the Engine & Model window resolves the engine in use afresh, and the App keeps the
// answer; while the window is shut nothing is resolved.
TEST_F(EngineResolve, OpeningTheEngineWindowResolvesTheEngineInUse) {
    touch(model_in_folder);
    testing::HeadlessImgui ui;
    startup::StartupOptions opts;
    settings::Settings chosen;
    chosen.engine.executable = own;
    chosen.engine.model = model_in_folder;
    testing::answer_welcome(chosen);
    opts.settings = chosen;
    opts.data_dir = data;
    opts.settings_path = data / "settings.json";
    auto built = startup::build_app(std::move(opts), []() {});
    ASSERT_TRUE(built);
    App& app = **built;
    ASSERT_TRUE(app.work);

    events::spawn_engine_resolve(app);
    EXPECT_EQ(app.work->resolve_requests, 0u) << "the window is shut";
    input::run(app, input::actions::Action::ShowEngineSetup);
    ASSERT_TRUE(app.commands.windows.engine_setup);
    EXPECT_EQ(app.work->resolve_requests, 1u);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!app.work->resolved && std::chrono::steady_clock::now() < end) {
        events::drain(app);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(app.work->resolved);
    EXPECT_EQ(app.work->resolved->executable, own);
    EXPECT_EQ(app.work->resolved->engine_source, EngineSource::Custom);
    EXPECT_EQ(app.work->resolved->model, model_in_folder);
    EXPECT_EQ(app.work->resolved->model_source, ModelSource::ModelsFolder);

    // The same command shuts the window; nothing more is resolved.
    input::run(app, input::actions::Action::ShowEngineSetup);
    EXPECT_FALSE(app.commands.windows.engine_setup);
    EXPECT_EQ(app.work->resolve_requests, 1u);

    // The engine buttons of the status popover and the banners open the same window at their
    // tab, each time resolving afresh; the menu command opens it again at the tab left.
    using Kind = panels::engine_status::BannerAction::Kind;

    struct Case {
        Kind kind;
        engine_status_ui::EngineTab tab;
    };

    std::uint64_t asked = 1;
    for (const Case c : {Case{Kind::Configure, engine_status_ui::EngineTab::Engine},
                         Case{Kind::TrainingSetUp, engine_status_ui::EngineTab::Training},
                         Case{Kind::OpenSetup, engine_status_ui::EngineTab::Engine}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        app.commands.windows.engine_setup = false;
        engine_status_ui::handle_engine_action(app, panels::engine_status::BannerAction{c.kind});
        EXPECT_TRUE(app.commands.windows.engine_setup);
        EXPECT_EQ(app.commands.windows.engine_setup_tab, static_cast<std::uint8_t>(c.tab));
        EXPECT_EQ(app.work->resolve_requests, ++asked);
        // The window is there: no notice says it is not.
        for (const auto& notice : app.shell.notices.items())
            EXPECT_NE(notice.text, "Engine & Model… is not available yet");
    }
    app.commands.windows.engine_setup = false;
    app.commands.windows.engine_setup_tab =
        static_cast<std::uint8_t>(engine_status_ui::EngineTab::Training);
    input::run(app, input::actions::Action::ShowEngineSetup);
    EXPECT_EQ(app.commands.windows.engine_setup_tab,
              static_cast<std::uint8_t>(engine_status_ui::EngineTab::Training));
}

}  // namespace
}  // namespace moriv::app::engine
