// The update strip's engine and model row as a player meets it: the offer the update check
// makes of fresh catalogues, the row's line, and its buttons Install…, Ignore this build and
// Dismiss, in a whole App drawn headless.
#include "app/update_strip.h"

#include <filesystem>
#include <future>
#include <memory>

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/background.h"
#include "app/events.h"
#include "app/frame.h"
#include "app/outside_events.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/log_lines.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace es = engine_setup;
namespace install = moriv::engine::install;
namespace manifest = moriv::engine::manifest;

// A processor build every x64 Linux machine runs.
manifest::EngineAsset cpu_build(std::string id, std::uint32_t number) {
    // The argument goes into build, while the version stays 1.16.0. Two calls with the same number
    // and different ids therefore differ only in id and address.
    manifest::EngineAsset b;
    b.id = std::move(id);
    b.version = "1.16.0";
    b.build = number;
    b.backend = manifest::BuildBackend::Eigen;
    b.os = "linux";
    b.arch = "x64";
    b.url = "https://127.0.0.1:9/" + b.id + ".zip";
    b.executable = "katago";
    b.size = 40'000'000;
    return b;
}

// Every model made here is marked recommended, so cases that expect no model must get that from
// the settings, not from this flag. As in cpu_build, the address is made from the stored id after
// the move.
manifest::ModelAsset model(std::string id) {
    manifest::ModelAsset m;
    m.id = std::move(id);
    m.recommended = true;
    m.url = "https://127.0.0.1:9/" + m.id + ".bin.gz";
    return m;
}

// Takes the list by value, so a named list such as c.builds in the case table is copied and stays
// intact for its owner.
manifest::EngineManifest engines_of(std::vector<manifest::EngineAsset> builds) {
    return manifest::EngineManifest{1, std::move(builds)};
}

manifest::ModelManifest models_of(std::vector<manifest::ModelAsset> models) {
    return manifest::ModelManifest{1, std::move(models)};
}

// Each test runs on a fresh App in its own folder. It sets the App's state directly or through
// check(), draws with frame(), and then reads the drawn row back through node() or the changed
// state from app_.
class EngineUpdateRow : public ::testing::Test {
protected:
    // The App is asserted before setup() is used, since setup() dereferences it; a fatal failure
    // here also skips the test body. The machine is a default one marked as read, because an offer
    // is made only once machine_known is set. Listening is switched on for node(), which searches
    // the nodes of the last frame.
    void SetUp() override {
        dir_ = testing::test_folder("moriv-update-strip-");
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
        setup().machine = install::Machine{};
        setup().machine_known = true;
        access::set_listening(true);
    }

    // The App is destroyed here and not left to the member destructor, which would run only after
    // the folder it was started on had been removed.
    void TearDown() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    // A reference into the live App: what a test writes here is what the next frame() sees.
    es::SetupState& setup() { return app_->shell.engine.setup; }

    // Runs one whole update of the App inside one ImGui frame. FrameIo is new each time, so
    // nothing left in it reaches the following frame.
    void frame() {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    // Finds the first node of the last frame whose role and whole name match, so a text check
    // covers the complete line. The node is returned as a copy, and its bounds stay readable while
    // later frames are drawn.
    static std::optional<access::Node> node(access::Role role, std::string_view name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    // Two frames first: a window that has just appeared places itself on its second.
    void click(std::string_view name) {
        // A click is spread over frames because ImGui compares the mouse with the previous frame:
        // one moves the pointer onto the button, one presses, and one releases, which is when an
        // ordinary button fires. A missing button ends this helper only, so the calling test goes
        // on after the recorded failure.
        frame();
        frame();
        const auto n = node(access::Role::Button, name);
        ASSERT_TRUE(n && n->bounds) << name;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos =
            ImVec2(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    // Copies the texts in list order. Comparing the whole result also catches a notice that should
    // not have been raised.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const Notice& n : app_->shell.notices.items())
            out.push_back(n.text);
        return out;
    }

    // The update check's answer with these catalogues and no release.
    void check(std::vector<manifest::EngineAsset> builds,
               std::vector<manifest::ModelAsset> models) {
        // Goes straight to the event handler on the test's thread, without a network or check
        // thread, so the offer and the settings can be read as soon as this returns.
        events::handle(*app_, event::UpdateCheckDone{engines_of(std::move(builds)),
                                                     models_of(std::move(models)), std::nullopt});
    }

    // Declared first so that the ImGui context exists before SetUp starts the App and is still
    // there when TearDown destroys it.
    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(EngineUpdateRow, TheOfferKeepsWhatIsNewForThisComputer) {
    struct Case {
        const char* name;
        bool machine_known;
        std::vector<manifest::EngineAsset> builds;
        std::vector<manifest::ModelAsset> models;
        std::vector<std::string> ignored;
        std::optional<std::string> last_model;
        std::optional<std::string> build;  // what the offer holds; none: no offer
        std::optional<std::string> model;
    };

    // Only the system differs from a build that would be offered. Its id w1 is not in the last
    // case's ignored list, so the system alone rules it out.
    manifest::EngineAsset windows_only = cpu_build("w1", 1);
    windows_only.os = "windows";
    const Case cases[] = {
        {"before the computer was read nothing is offered",
         false,
         {cpu_build("b1", 1)},
         {model("m1")},
         {},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"a build and the recommended model",
         true,
         {cpu_build("b1", 1)},
         {model("m1")},
         {},
         std::nullopt,
         "b1",
         "m1"},
        {"an ignored build leaves the model",
         true,
         {cpu_build("b1", 1)},
         {model("m1")},
         {"b1"},
         std::nullopt,
         std::nullopt,
         "m1"},
        {"a model offered before leaves the build",
         true,
         {cpu_build("b1", 1)},
         {model("m1")},
         {},
         "m1",
         "b1",
         std::nullopt},
        {"nothing this computer runs and no new model",
         true,
         {windows_only},
         {model("m1")},
         {"b1"},
         "m1",
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three inputs are overwritten for each case, because one App serves the whole table.
        // The offer is computed directly, without the event handler, so the last offered model is
        // exactly what the case says.
        setup().machine_known = c.machine_known;
        app_->shell.settings.update.ignored_engines = c.ignored;
        app_->shell.settings.update.last_offered_model = c.last_model;
        const auto offer =
            events::engine_update_offer(*app_, engines_of(c.builds), models_of(c.models));
        // An offer exists when at least one part is left: with b1 ignored and m1 new there is
        // still an offer, with an empty engine. Asserting this first keeps the lines below from
        // reading an offer that is absent.
        ASSERT_EQ(offer.has_value(), c.build || c.model);
        if (!offer)
            continue;
        // Both sides are optional ids, so a part that is wrongly present fails just as one that is
        // missing does.
        EXPECT_EQ(offer->engine ? std::optional(offer->engine->id) : std::nullopt, c.build);
        EXPECT_EQ(offer->model ? std::optional(offer->model->id) : std::nullopt, c.model);
    }
}

TEST_F(EngineUpdateRow, TheLineNamesTheBuildTheModelOrTheFasterDevice) {
    // The third member, the device name, is empty here; filling it turns the line into the one
    // about a faster engine.
    install::PendingUpdate both{model("kata1-b28"), cpu_build("b1", 3), std::nullopt};
    EXPECT_EQ(update_strip::engine_line(both, setup()),
              "An update is available: KataGo 1.16.0 build 3 (eigen), model kata1-b28.");
    // Build 1234 is written without a thousands separator, and without a model the line ends after
    // the backend.
    EXPECT_EQ(
        update_strip::engine_line({std::nullopt, cpu_build("b1", 1234), std::nullopt}, setup()),
        "An update is available: KataGo 1.16.0 build 1234 (eigen).");
    EXPECT_EQ(update_strip::engine_line({model("kata1-b28"), std::nullopt, std::nullopt}, setup()),
              "An update is available: model kata1-b28.");

    // The faster build's size: its archive and components until the Engine & Model window has
    // measured what it still needs.
    manifest::EngineAsset gpu = cpu_build("c1", 1);
    gpu.backend = manifest::BuildBackend::Cuda;
    // Together with the 500'000'000 bytes of the component this makes 1'500'000'000, shown in
    // decimal units as 1.5 GB.
    gpu.size = 1'000'000'000;
    gpu.components = {manifest::Component{"rt",
                                          "Runtime",
                                          "https://127.0.0.1:9/rt.tar.xz",
                                          "",
                                          500'000'000,
                                          {"L", "https://l.example"},
                                          {}}};
    const install::PendingUpdate faster{std::nullopt, gpu, "NVIDIA GeForce RTX 4070"};
    EXPECT_EQ(update_strip::engine_line(faster, setup()),
              "A faster engine is available for your NVIDIA GeForce RTX 4070: CUDA, 1.5 GB.");
    // The measured size replaces the sum and is not added to it: 700'000'000 bytes give 700.0 MB,
    // not 2.2 GB.
    setup().asset_map["c1"] = 700'000'000;
    EXPECT_EQ(update_strip::engine_line(faster, setup()),
              "A faster engine is available for your NVIDIA GeForce RTX 4070: CUDA, 700.0 MB.");
}

TEST_F(EngineUpdateRow, IgnoreThisBuildWavesTheBuildAwayButNotALaterOne) {
    check({cpu_build("b1", 1)}, {});
    frame();
    frame();
    EXPECT_TRUE(node(access::Role::Text, "An update is available: KataGo 1.16.0 build 1 (eigen)."));
    EXPECT_TRUE(node(access::Role::Button, "Install…"));
    click("Ignore this build");
    EXPECT_FALSE(app_->updates.engine_offer);
    EXPECT_EQ(app_->shell.settings.update.ignored_engines, std::vector<std::string>{"b1"});
    // The row can still be part of the frame that took the click, so its absence is read from a
    // newly drawn one.
    frame();
    EXPECT_FALSE(node(access::Role::Group, "update_banner"));

    // The next check of the same catalogue offers nothing; one with a later build offers it.
    check({cpu_build("b1", 1)}, {});
    EXPECT_FALSE(app_->updates.engine_offer);
    // The ignored list holds ids, so the new id b2 is what brings the offer back, even though the
    // build number is 1 again.
    manifest::EngineAsset later = cpu_build("b2", 1);
    later.version = "1.16.1";
    check({later}, {});
    ASSERT_TRUE(app_->updates.engine_offer);
    ASSERT_TRUE(app_->updates.engine_offer->engine);
    EXPECT_EQ(app_->updates.engine_offer->engine->id, "b2");
}

TEST_F(EngineUpdateRow, DismissHidesTheRowAndAModelIsOfferedOnce) {
    check({}, {model("m1")});
    ASSERT_TRUE(app_->updates.engine_offer);
    // The model is remembered when it is offered, before any button is pressed, so the next check
    // stays quiet about m1 whatever the player does with the row.
    EXPECT_EQ(app_->shell.settings.update.last_offered_model, "m1");
    // Both offers: the engine row comes first, the application row below it.
    app_->updates.app_offer =
        updates::AppUpdateOffer{std::nullopt, "9.0.0", "https://dl.example/a"};
    frame();
    frame();
    EXPECT_TRUE(node(access::Role::Text, "An update is available: model m1."));
    EXPECT_TRUE(node(access::Role::Text, "Moriv.AI 9.0.0 is available (this is 0.6.2)."));
    const auto install = node(access::Role::Button, "Install…");
    const auto download = node(access::Role::Button, "Download");
    ASSERT_TRUE(install && install->bounds && download && download->bounds);
    // The lower edge of Install… must not pass the upper edge of Download; the added 1 gives a
    // pixel of slack for edges that touch or are rounded.
    EXPECT_LT(install->bounds->y + install->bounds->height, download->bounds->y + 1);
    // A model alone has no build to ignore.
    EXPECT_FALSE(node(access::Role::Button, "Ignore this build"));
    // With the application row gone, the Dismiss that click() finds belongs to the engine row.
    app_->updates.app_offer.reset();
    click("Dismiss");
    EXPECT_FALSE(app_->updates.engine_offer);
    check({}, {model("m1")});
    EXPECT_FALSE(app_->updates.engine_offer);
    // Only one model id is remembered, so m2 differs from the stored m1 and is offered.
    check({}, {model("m2")});
    EXPECT_TRUE(app_->updates.engine_offer);
}

TEST_F(EngineUpdateRow, InstallStartsAtOnceOnAnUnmeteredConnectionAndAsksOtherwise) {
    struct Case {
        const char* name;
        es::MeteredAnswer answer;
        bool licence;
        bool starts;  // else the First Run window opens with the offer as its plan
    };

    const Case cases[] = {
        {"unmetered without licence terms", es::MeteredAnswer::NotMetered, false, true},
        {"metered", es::MeteredAnswer::Metered, false, false},
        {"unmetered with licence terms", es::MeteredAnswer::NotMetered, true, false},
        {"no answer", es::MeteredAnswer::NoAnswer, false, false},
    };
    // Collects over all four cases. Only the first one starts an install, which is why a single
    // failure line is expected.
    testing::LogLines log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one App, so everything an earlier install or First Run window left
        // behind is put back. Clearing metered as well makes the answer come from this case's
        // probe.
        setup().phase = es::phase::Idle{};
        setup().first_run_open = false;
        setup().plan = {};
        setup().metered = es::MeteredAnswer::NoAnswer;
        // The answer is captured by value, since the probe is kept in the App and can run later
        // than this statement, away from the drawing thread.
        setup().metered_probe = [answer = c.answer]() {
            return answer;
        };
        manifest::EngineAsset build = cpu_build("b1", 1);
        if (c.licence)
            build.components = {manifest::Component{
                "rt", "Runtime", "https://127.0.0.1:9/rt", "", 1, {"L", "https://l.example"}, {}}};
        app_->updates.engine_offer = install::PendingUpdate{model("m1"), build, std::nullopt};
        click("Install…");
        // While the probe runs the row says so; its answer carries the install on.
        ASSERT_TRUE(testing::poll_until([&] { return !app_->updates.install_requested; },
                                        [&] { frame(); }));
        const es::InstallPlan offered{model("m1"), build};
        if (c.starts) {
            // The job runs alongside the frames and may have moved on by now, even to Failed, so
            // the check is only that Idle was left.
            EXPECT_FALSE(std::holds_alternative<es::phase::Idle>(setup().phase));
            EXPECT_EQ(setup().plan, offered);
            EXPECT_FALSE(setup().first_run_open);
            // This build names no download server, so the install fails: the failure is
            // logged with the build and its step, and reported as the update's.
            ASSERT_TRUE(testing::poll_until(
                [&] { return std::holds_alternative<es::phase::Failed>(setup().phase); },
                [&] { frame(); }));
            // One more frame lets the App act on the failure before the job number is read; 0
            // means the strip no longer follows an install.
            frame();
            EXPECT_EQ(log.count("KataGo 1.16.0 (eigen) failed its "), 1u)
                << log.messages_of("moriv_app::app::setup_flow");
            EXPECT_EQ(app_->updates.install_job, 0u);
        } else {
            // A metered line, licence terms or a missing answer each need the player's consent, so
            // nothing has started: the phase is still Idle and the plan only waits in the window.
            EXPECT_TRUE(setup().first_run_open);
            EXPECT_TRUE(std::holds_alternative<es::phase::Idle>(setup().phase));
            EXPECT_TRUE(setup().plan_from_update);
            EXPECT_EQ(setup().plan, offered);
            // Set Up Analysis keeps the offer as its plan while it asks; a catalogue that
            // arrives meanwhile leaves it so.
            es::on_engine_catalog(setup(), {cpu_build("other", 9)});
            EXPECT_EQ(setup().plan, offered);
        }
        // The offer stays until its install has finished.
        EXPECT_TRUE(app_->updates.engine_offer);
        // Jobs are stopped before the next case resets the state they report to. The pointer is
        // checked first, as it can be null.
        if (app_->work->setup_jobs)
            app_->work->setup_jobs->stop();
    }
}

TEST_F(EngineUpdateRow, ARefusedInstallWarnsAndKeepsTheOffer) {
    // The probe answers when the test lets it: until then the row waits for it.
    auto answer = std::make_shared<std::promise<void>>();
    // The probe blocks until set_value() below while this thread goes on drawing, so it has to run
    // on another thread. A shared future keeps the lambda copyable, which a plain one would not.
    setup().metered_probe = [go = answer->get_future().share()] {
        go.wait();
        return es::MeteredAnswer::NotMetered;
    };
    // A setup step already under way is what gets the install refused as Busy once the probe has
    // answered.
    setup().phase = es::phase::SmokeTesting{};
    app_->updates.engine_offer = install::PendingUpdate{model("m1"), cpu_build("b1", 1), {}};
    click("Install…");
    frame();
    EXPECT_TRUE(node(access::Role::Text, "Checking whether this connection is metered…"));
    // The waiting line takes the button's place, so a second press is impossible while the answer
    // is pending.
    EXPECT_FALSE(node(access::Role::Button, "Install…"));
    // Has to come before the poll: install_requested is cleared only after the probe returns, and
    // the probe is still waiting.
    answer->set_value();
    ASSERT_TRUE(
        testing::poll_until([&] { return !app_->updates.install_requested; }, [&] { frame(); }));
    EXPECT_EQ(notices(), std::vector<std::string>{es::refusal_text(es::RefusalReason::Busy)});
    EXPECT_TRUE(app_->updates.engine_offer);
    // The refusal leaves the running step untouched, and the offer remains for another try.
    EXPECT_TRUE(std::holds_alternative<es::phase::SmokeTesting>(setup().phase));
}

}  // namespace
}  // namespace moriv::app
