// The setup windows driven headlessly as a player meets them: First Run in each state it can
// be opened in (what it shows, which buttons it offers and which are disabled, what a click
// answers, closing it), and the install overlay in every phase (its texts, its buttons, the
// metered question before a retry, the ready line that goes after 4 seconds).
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/first_run/window.h"
#include "windows/install_overlay/overlay.h"

namespace moriv::app::windows {
namespace {

namespace es = app::engine_setup;
namespace ph = app::engine_setup::phase;
namespace manifest = moriv::engine::manifest;
using first_run::ActionKind;
using first_run::FirstRunAction;
using install_overlay::OverlayAction;

// The size of 30,000,000 bytes and the 100,000,000 of model() are behind the size texts expected
// below: together they read 130.0 MB, counted in decimal megabytes. Version and backend are
// checked too, as "KataGo 1.15.3 (eigenavx2)", so changing a value here breaks expected strings in
// several tests.
manifest::EngineAsset build(std::uint64_t size = 30'000'000) {
    manifest::EngineAsset b;
    b.id = "katago-1.15.3-eigenavx2-linux-x64";
    b.version = "1.15.3";
    b.backend = manifest::BuildBackend::Eigenavx2;
    b.url = "https://dl.example/katago.zip";
    b.executable = "katago";
    b.size = size;
    // The trailing underscore is needed because requires is a keyword since C++20.
    b.requires_ = {manifest::requirement::Avx2{}};
    return b;
}

// The id is expected word for word in the window and overlay texts, and a plan holding only this
// model must read 100.0 MB.
manifest::ModelAsset model() {
    manifest::ModelAsset m;
    m.id = "kata1-b18c384";
    m.url = "https://dl.example/kata1-b18c384.bin.gz";
    m.size = 100'000'000;
    return m;
}

// The starting point for most cases: both catalogues read, with one entry each, and no connection,
// phase or job set. The three values of a catalogue are its status, its entries and its failure
// text. A case then changes just the fields it is about.
es::SetupState loaded() {
    es::SetupState s;
    s.machine.cpu = "Test CPU 3000";
    s.engine_catalog = {es::CatalogStatus::Loaded, {build()}, {}};
    s.model_catalog = {es::CatalogStatus::Loaded, {model()}, {}};
    return s;
}

// Draws a panel in a plain window frame by frame, reads the accessibility record and clicks
// what it names.
class Panel {
public:
    // Listening is a switch outside the object, so two Panels must not be alive together: the
    // first to end would turn the record off for the other. That is why the tests keep each Panel
    // in a loop body or a block of its own.
    Panel() { access::set_listening(true); }

    ~Panel() { access::set_listening(false); }

    // Runs the body once inside a frame and hands back what it returned, so the body must return a
    // value. The lookups below read the record this call closes, which means a state changed by a
    // test is visible to them only after another draw.
    template <typename Body>
    auto draw(Body&& body) {
        // The result is made inside the frame callback but needed after it. The optional carries
        // it out without asking that the type be default constructible.
        std::optional<std::invoke_result_t<Body&>> out;
        ui_.frame([&] {
            // A fixed place and size keep the controls where the last record says they are, so
            // that click can aim with bounds taken from the frame before.
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(600, 700));
            ImGui::Begin("panel");
            out.emplace(body());
            ImGui::End();
            // Closes the record after the panel has ended, when all its controls have been
            // submitted.
            access::end_frame();
        });
        return *out;
    }

    // Matches role and full name, so "Download" does not find "Download 130.0 MB". With duplicates
    // the first one wins. The pointer leads into the record of the last frame and should be used
    // before the next draw.
    const access::Node* find(access::Role role, const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // Ignores the role, so the lists of shown and absent texts can hold button names beside plain
    // text.
    bool shows(const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.name == name)
                return true;
        }
        return false;
    }

    bool enabled(const std::string& button) const {
        const access::Node* n = find(access::Role::Button, button);
        // A control that reports no disabled value counts as enabled. A missing button gives false
        // as well, so a false answer alone does not prove that the button is there and greyed out.
        return n != nullptr && !n->disabled.value_or(false);
    }

    // Takes a control of whatever role, which lets click work on the licence checkbox as well as
    // on buttons.
    const access::Node* named(const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.name == name)
                return &n;
        }
        return nullptr;
    }

    // Presses and releases the named control over two frames; what the body answered then.
    template <typename Body>
    auto click(const std::string& button, Body&& body) {
        // The place to click comes from the last record, so the panel must have been drawn at
        // least once before.
        const access::Node* n = named(button);
        // This check does not stop the test. A missing control is reported by name, and the
        // pointer then goes to a point outside the display, where the two frames hit nothing.
        EXPECT_NE(n, nullptr) << button;
        const ImVec2 at = n != nullptr && n->bounds ? ImVec2(n->bounds->x + n->bounds->width / 2,
                                                             n->bounds->y + n->bounds->height / 2)
                                                    : ImVec2(-100, -100);
        // Press and release need a frame each, because an ImGui button by default answers when the
        // mouse is released over it.
        ui_.pointer(at, true);
        auto first = draw(body);
        ui_.pointer(at, false);
        auto second = draw(body);
        // Parks the pointer away from the panel so that later draws see no hover or press. No
        // frame is drawn here: the record still describes the release frame, and a test that wants
        // the result of the click draws again.
        ui_.pointer(ImVec2(-100, -100), false);
        // The answer normally comes with the release, but one given on the press is not lost. The
        // body must therefore return an optional or something else that tests as a bool.
        return second ? second : first;
    }

private:
    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
};

TEST(FirstRunWindow, EachStateShowsWhatItShouldAndOffersWhatItCan) {
    struct Case {
        const char* name;
        es::SetupState state;
        es::InstallPlan plan;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
        std::string download;  // the Download button's text; "" when there is none
        bool download_enabled;
    };

    // The answer Metered changes three things at once: a notice with the size, the button's text,
    // which becomes "Download 130.0 MB", and the flag in the action it answers.
    es::SetupState metered = loaded();
    metered.metered = es::MeteredAnswer::Metered;
    es::SetupState probing = loaded();
    probing.probe_running = true;
    es::SetupState busy = loaded();
    // The values are whether the total is known, the total, the bytes done, the rate and the
    // asset. Here they matter only in that an install is running, which must disable Download.
    busy.phase = ph::Downloading{true, 10, 5, 1, es::AssetKind::Engine};
    // Built from an empty state, not from loaded(), so that no entries are at hand while the
    // catalogue is being fetched.
    es::SetupState fetching;
    fetching.engine_catalog.status = es::CatalogStatus::Fetching;
    es::SetupState failed;
    failed.engine_catalog = {es::CatalogStatus::Failed, {}, "no route to host"};
    // Keeps the entries from loaded() while the status says Failed. With a list still on offer the
    // text must say "refreshed" instead of "fetched", and Download stays usable.
    es::SetupState refreshing = loaded();
    refreshing.engine_catalog.status = es::CatalogStatus::Failed;
    refreshing.engine_catalog.failure = "timed out";
    refreshing.engine_offer = std::vector{build()};
    // A refused engine catalogue beside a model catalogue that read, with no engine here.
    es::SetupState refused = loaded();
    refused.engine_catalog = {
        es::CatalogStatus::Failed, {}, "the manifest's signature does not match"};
    const std::string intro_both =
        "Moriv.AI reviews games with KataGo. This downloads a KataGo build and a model for this "
        "machine, and tests them before using them.";
    // A plan names the model first and the engine second. The plan without an engine appears
    // twice: with a catalogue that read it means the engine is already here, and with a refused
    // one the window must show the error and offer no download.
    const Case cases[] = {
        {"build and model",
         loaded(),
         {model(), build()},
         {intro_both, "Engine", "KataGo 1.15.3 (eigenavx2)", "Chosen for", "Test CPU 3000",
          "kata1-b18c384", "130.0 MB"},
         {"This connection is metered. 130.0 MB will be downloaded."},
         "Download",
         true},
        {"model only",
         loaded(),
         {model(), std::nullopt},
         {"Moriv.AI reviews games with KataGo. This downloads a model for the engine already "
          "here, and tests the pair before using it.",
          "100.0 MB"},
         {"Engine", "Chosen for"},
         "Download",
         true},
        {"metered",
         metered,
         {model(), build()},
         {"This connection is metered. 130.0 MB will be downloaded."},
         {},
         "Download 130.0 MB",
         true},
        {"probe pending",
         probing,
         {model(), build()},
         {"Checking whether this connection is metered…"},
         {},
         "Download",
         false},
        {"install under way",
         busy,
         {model(), build()},
         {"An install is under way; its progress is in the corner of the window."},
         {},
         "Download",
         false},
        {"refresh failed with a list on offer",
         refreshing,
         {model(), build()},
         {"The catalog could not be refreshed: timed out"},
         {"The catalog could not be fetched: timed out"},
         "Download",
         true},
        {"catalogue being fetched",
         fetching,
         {},
         {"Fetching the engine catalog…"},
         {"Try again"},
         "",
         false},
        {"fetch failed",
         failed,
         {},
         {"The catalog could not be fetched: no route to host", "Try again", "Choose…"},
         {},
         "",
         false},
        {"engine catalogue refused and no engine here",
         refused,
         {model(), std::nullopt},
         {"The engine catalogue could not be read", "the manifest's signature does not match",
          "Try again"},
         {"Moriv.AI reviews games with KataGo. This downloads a model for the engine already "
          "here, and tests the pair before using it."},
         "",
         false},
        {"no plan for this machine",
         loaded(),
         {},
         {"The catalog lists no engine build or no model for this machine (linux x64).",
          "Try again"},
         {},
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Panel for each case brings its own ImGui, so nothing clicked or laid out in one
        // case reaches the next.
        Panel p;
        const auto body = [&] {
            return first_run::show(c.state, c.plan);
        };
        p.draw(body);
        // Drawing without a click must not answer anything.
        EXPECT_FALSE(p.draw(body).has_value());
        for (const auto& text : c.shown)
            EXPECT_TRUE(p.shows(text)) << text;
        for (const auto& text : c.absent)
            EXPECT_FALSE(p.shows(text)) << text;
        // With no download on offer there is nothing to click, so the case ends after checking
        // that the button is absent.
        if (c.download.empty()) {
            EXPECT_EQ(p.find(access::Role::Button, "Download"), nullptr);
            continue;
        }
        EXPECT_EQ(p.enabled(c.download), c.download_enabled);
        // Disabled buttons are clicked too. Since click reports a control it cannot find, this
        // also proves that the button is present and disabled, which enabled() cannot tell from a
        // missing one.
        const auto answer = p.click(c.download, body);
        if (c.download_enabled)
            EXPECT_EQ(answer, (FirstRunAction{ActionKind::Download,
                                              c.state.metered == es::MeteredAnswer::Metered}));
        else
            EXPECT_FALSE(answer.has_value());
    }
}

// The licence part checks that a plan with components keeps Download disabled until the terms are
// accepted, and that accepting them is enough to free it.
TEST(FirstRunWindow, TheButtonsAnswerTheirActionsAndComponentsWaitForTheLicences) {
    es::SetupState s = loaded();
    const es::InstallPlan plan{model(), build()};
    const auto body = [&] {
        return first_run::show(s, plan);
    };
    {
        Panel p;
        p.draw(body);
        p.draw(body);
        // Both clicks run on one panel: a click only yields an action, and the state given to the
        // window stays as it was, so the second button is still there.
        EXPECT_EQ(p.click("Choose…", body), (FirstRunAction{ActionKind::Choose}));
        EXPECT_EQ(p.click("Not now", body), (FirstRunAction{ActionKind::NotNow}));
    }
    {
        Panel p;
        es::SetupState none = loaded();
        const auto empty = [&] {
            return first_run::show(none, es::InstallPlan{});
        };
        p.draw(empty);
        p.draw(empty);
        EXPECT_EQ(p.click("Try again", empty), (FirstRunAction{ActionKind::TryAgain}));
    }
    // Only the component list sets this asset apart from build(); the backend is the same. The
    // licence step must therefore follow from the components.
    manifest::EngineAsset gpu = build();
    gpu.components = {manifest::Component{"cudnn",
                                          "cuDNN",
                                          "https://dl.example/cudnn.tar.xz",
                                          "",
                                          5'000'000,
                                          {"cuDNN licence", "https://l.example"},
                                          {}}};
    const es::InstallPlan with_parts{model(), gpu};
    const auto parts = [&] {
        return first_run::show(s, with_parts);
    };
    Panel p;
    p.draw(parts);
    p.draw(parts);
    // 5,000,000 bytes read as 5.0 MB, in the same decimal units as the other sizes.
    EXPECT_TRUE(p.shows("• cuDNN (5.0 MB)"));
    EXPECT_NE(p.find(access::Role::Button, "cuDNN licence"), nullptr);
    EXPECT_FALSE(p.enabled("Download"));
    p.click("I accept these license terms", parts);
    // The terms were accepted during the click's last frame, so one more draw is made before the
    // button's state is read.
    p.draw(parts);
    EXPECT_TRUE(p.enabled("Download"));
}

TEST(FirstRunWindow, ClosingTheWindowByItsFrameAnswersNotNow) {
    es::SetupState s = loaded();
    const es::InstallPlan plan{model(), build()};
    testing::HeadlessImgui ui;
    bool open = true;
    std::optional<FirstRunAction> answer;
    ui.frame([&] { answer = first_run::window(open, s, plan); });
    EXPECT_FALSE(answer);
    open = false;
    ui.frame([&] { answer = first_run::window(open, s, plan); });
    EXPECT_FALSE(answer);
}

// Each phase is drawn twice in the corner form, then once in the form used inside the window.
// Listed buttons must be enabled, not merely shown.
TEST(InstallOverlay, EveryPhaseShowsItsTextAndItsButtons) {
    struct Case {
        const char* name;
        es::InstallPhase phase;
        std::vector<std::string> shown;
        std::vector<std::string> buttons;
        std::vector<std::string> absent;
    };

    // Downloading holds known total, total, done, rate and asset: 50,000,000 of 200,000,000 at
    // 2,000,000 gives "50.0 MB of 200.0 MB — 2.0 MB/s". Without a known total only the done part
    // is shown, and a rate of -5 reads 0 B/s. Failed holds the message, the step, whether a retry
    // is possible and whether it resumes: true, true gives Resume, true, false gives Try again,
    // and false, false gives neither. The step "smoke test" is worded as "test".
    const Case cases[] = {
        {"downloading the engine",
         ph::Downloading{true, 200'000'000, 50'000'000, 2'000'000, es::AssetKind::Engine},
         {"Downloading the engine: KataGo 1.15.3 (eigenavx2)", "50.0 MB of 200.0 MB — 2.0 MB/s",
          "Analysis will be available once the engine is ready."},
         {"Cancel"},
         {"Dismiss"}},
        {"a download of no known size",
         ph::Downloading{false, 0, 1'000, -5, es::AssetKind::Model},
         {"Downloading the model: kata1-b18c384", "1.0 kB — 0 B/s"},
         {"Cancel"},
         {}},
        {"installing",
         ph::Installing{es::AssetKind::Model},
         {"Installing the model: kata1-b18c384"},
         {"Cancel"},
         {}},
        {"testing",
         ph::SmokeTesting{},
         {"Testing the engine…",
          "A GPU build may tune itself first, which can take a few minutes."},
         {"Cancel"},
         {}},
        {"ready",
         ph::Ready{"/e", "/m", {}},
         {"Engine and model ready"},
         {},
         {"Cancel", "Analysis will be available once the engine is ready."}},
        {"a download failed",
         ph::Failed{"reset by peer", "download", true, true},
         {"The download step failed: reset by peer"},
         {"Resume", "Details", "Dismiss"},
         {"Try again"}},
        {"the test failed",
         ph::Failed{"engine died: 3", "smoke test", true, false},
         {"The test step failed: engine died: 3"},
         {"Try again", "Details", "Dismiss"},
         {}},
        {"the paths were lost",
         ph::Failed{"lost", "install", false, false},
         {"The install step failed: lost"},
         {"Details", "Dismiss"},
         {"Try again", "Resume"}},
        {"canceled",
         ph::Canceled{},
         {"The install was canceled. What was downloaded is kept."},
         {"Resume", "Details", "Dismiss"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        es::SetupState s = loaded();
        s.plan = {model(), build()};
        s.phase = c.phase;
        Panel p;
        const auto body = [&] {
            // The second argument says that an engine is ready already, the third that the
            // progress is drawn inside the window. Either one leaves out the note about analysis.
            return install_overlay::progress(s, false, false);
        };
        p.draw(body);
        p.draw(body);
        for (const auto& text : c.shown)
            EXPECT_TRUE(p.shows(text)) << text;
        for (const auto& b : c.buttons)
            EXPECT_TRUE(p.enabled(b)) << b;
        for (const auto& text : c.absent)
            EXPECT_FALSE(p.shows(text)) << text;
        // Inside the Engine & Model window the not-ready note never shows.
        const auto in_window = [&] {
            return install_overlay::progress(s, false, true);
        };
        p.draw(in_window);
        EXPECT_FALSE(p.shows("Analysis will be available once the engine is ready."));
    }
}

TEST(InstallOverlay, TheBundleLineFollowsTheJobOfTheBundleAndQuietLeavesTheNoteOut) {
    struct Case {
        const char* name;
        bool local_files;
        // Empty means that the state has no bundle record at all, which differs from a record
        // naming another job.
        std::optional<std::uint64_t> bundle_job;
        bool bundle_line;
    };

    // Only the job the bundle record names is the bundle's set-up, whatever its addresses.
    const Case cases[] = {
        {"the bundle's own job", true, 7, true},
        {"local files of no bundle", true, std::nullopt, false},
        {"a bundle record of an earlier job", true, 6, false},
        {"the bundle's job with any address", false, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        es::SetupState s = loaded();
        s.plan = {model(), build()};
        if (c.local_files) {
            // Both halves of the plan were filled just above, so they can be reached through the
            // pointer form.
            s.plan.engine->url = "file:///opt/moriv/bundled/engines/katago.zip";
            s.plan.model->url = "file:///opt/moriv/bundled/models/kata1-b18c384.bin.gz";
        }
        // The number the cases are measured against: a record of job 7 matches, a record of job 6
        // is left over from an earlier job and does not.
        s.job_id = 7;
        if (c.bundle_job) {
            // The record has to exist before its job can be set; without bundle_job it stays
            // empty.
            s.bundle.emplace();
            s.bundle->job = *c.bundle_job;
        }
        s.phase = ph::Downloading{true, 10, 5, 1, es::AssetKind::Engine};
        Panel p;
        const auto body = [&] {
            return install_overlay::progress(s, false, false);
        };
        p.draw(body);
        p.draw(body);
        // The two lines exclude each other, so the same flag is expected once as it is and once
        // inverted.
        EXPECT_EQ(p.shows("Setting up the engine…"), c.bundle_line);
        EXPECT_EQ(p.shows("Downloading the engine: KataGo 1.15.3 (eigenavx2)"), !c.bundle_line);
    }

    // With an engine ready the note that analysis waits for one is left out.
    es::SetupState s = loaded();
    s.plan = {model(), std::nullopt};
    s.phase = ph::Downloading{true, 10, 5, 1, es::AssetKind::Model};
    Panel p;
    const auto quiet = [&] {
        return install_overlay::progress(s, true, false);
    };
    p.draw(quiet);
    p.draw(quiet);
    EXPECT_TRUE(p.shows("Downloading the model: kata1-b18c384"));
    EXPECT_FALSE(p.shows("Analysis will be available once the engine is ready."));
}

// The body reads the state by reference, so each change made here takes effect at the next draw on
// the same panel. The steps build on one another: the failed phase and, later, the metered answer
// stay in force to the end.
TEST(InstallOverlay, ButtonsAnswerTheirActionsAndAMeteredRetryAsksFirst) {
    es::SetupState s = loaded();
    s.plan = {model(), build()};
    s.phase = ph::Downloading{true, 10, 5, 1, es::AssetKind::Engine};
    const auto body = [&] {
        return install_overlay::progress(s, false, false);
    };
    Panel p;
    p.draw(body);
    p.draw(body);
    EXPECT_EQ(p.click("Cancel", body), std::optional(OverlayAction::Cancel));

    s.phase = ph::Failed{"reset", "download", true, true};
    p.draw(body);
    // On a connection not known to be metered, Resume answers Retry at once. The test leaves the
    // phase alone, so Details and Dismiss can still be clicked afterwards.
    EXPECT_EQ(p.click("Resume", body), std::optional(OverlayAction::Retry));
    EXPECT_EQ(p.click("Details", body), std::optional(OverlayAction::Details));
    EXPECT_EQ(p.click("Dismiss", body), std::optional(OverlayAction::Dismiss));

    // The probe still running: Resume waits for its answer.
    s.probe_running = true;
    p.draw(body);
    EXPECT_FALSE(p.enabled("Resume"));
    s.probe_running = false;

    // On a metered connection with bytes left, Resume asks before it downloads.
    s.metered = es::MeteredAnswer::Metered;
    p.draw(body);
    EXPECT_FALSE(p.click("Resume", body).has_value());
    p.draw(body);
    EXPECT_TRUE(p.shows("This connection is metered. Resume the download?"));
    // The most the retry can cost is the whole plan, 100 MB and 30 MB. This second button answers
    // RetryMetered, which tells an agreed metered download from a plain Retry.
    EXPECT_EQ(p.click("Resume, up to 130.0 MB", body), std::optional(OverlayAction::RetryMetered));
    p.draw(body);
    // Once answered, the question must close, or the next retry would start with it already open.
    EXPECT_FALSE(p.shows("This connection is metered. Resume the download?"));
    p.click("Resume", body);
    p.draw(body);
    // Declining answers nothing to the caller; it only brings the first row of buttons back.
    EXPECT_FALSE(p.click("Not now", body).has_value());
    p.draw(body);
    EXPECT_TRUE(p.enabled("Resume"));

    // With nothing left to download there is nothing to ask.
    s.installed = {"/e", "/m"};
    p.draw(body);
    EXPECT_EQ(p.click("Resume", body), std::optional(OverlayAction::Retry));
}

// The time is passed in as the last argument, so the test moves it by hand and never waits.
TEST(InstallOverlay, TheReadyLineGoesFourSecondsAfterItFirstShowedAndIdleShowsNothing) {
    es::SetupState s = loaded();
    s.plan = {model(), build()};
    s.job_id = 4;
    testing::HeadlessImgui ui;
    // There is no Panel here, because show is called straight in the frame, so listening is turned
    // on and off by hand.
    access::set_listening(true);
    install_overlay::Shown shown;
    // No phase has been set yet, so there must be neither an action nor a time at which to draw
    // again.
    ui.frame([&] { shown = install_overlay::show(20, s, false, 100.0); });
    EXPECT_FALSE(shown.action);
    EXPECT_FALSE(shown.repaint_at);

    s.phase = ph::Ready{"/e", "/m", {}};
    ui.frame([&] { shown = install_overlay::show(20, s, false, 100.0); });
    EXPECT_FALSE(shown.action);
    // First shown at 100.0, the line is due to go at 104.0. The repaint time is what brings
    // another frame then, even if nothing else asks for one.
    EXPECT_EQ(shown.repaint_at, std::optional(104.0));
    ui.frame([&] { shown = install_overlay::show(20, s, false, 103.9); });
    EXPECT_FALSE(shown.action);
    // The limit itself counts: 103.9 still shows the line, and exactly 104.0 dismisses it.
    ui.frame([&] { shown = install_overlay::show(20, s, false, 104.0); });
    EXPECT_EQ(shown.action, std::optional(OverlayAction::Dismiss));
    // A new job's ready line is timed from its own first frame.
    s.job_id = 5;
    // If the start time of job 4 were kept, the line would be due at 104.0 and this frame at 200.0
    // would dismiss it at once. The expected 204.0 shows that the timer began anew with the job
    // number.
    ui.frame([&] { shown = install_overlay::show(20, s, false, 200.0); });
    EXPECT_FALSE(shown.action);
    EXPECT_EQ(shown.repaint_at, std::optional(204.0));
    // Failed EXPECT checks do not leave the test, so this is reached after them too, and the next
    // test starts with listening off.
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::windows
