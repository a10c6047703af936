// The Engine & Model window driven headlessly as a player meets it: the tab row and what each
// tab shows, the engine's status line with "See the log", and "My own KataGo" with its path
// field, Browse… and Clear, dimmed while an install runs.
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;
namespace ph = app::engine_setup::phase;
namespace fs = std::filesystem;

// The window's body in a plain window, its accessibility record read and its controls clicked.
class Window {
public:
    Window() {
        access::set_listening(true);
        view.setup = &setup;
        view.engine = &engine;
    }

    ~Window() { access::set_listening(false); }

    std::optional<SetupRequest> draw() {
        std::optional<SetupRequest> out;
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(900, 700));
            ImGui::Begin("engine");
            out = body(tab, view);
            ImGui::End();
            access::end_frame();
        });
        return out;
    }

    const access::Node* named(const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.name == name)
                return &n;
        }
        return nullptr;
    }

    const access::Node* named(access::Role role, const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    bool shows(const std::string& name) const { return named(name) != nullptr; }

    bool disabled(const std::string& name) const {
        const access::Node* n = named(name);
        return n != nullptr && n->disabled.value_or(false);
    }

    // Presses and releases the named control over two frames; the request of either.
    std::optional<SetupRequest> click(const std::string& name) {
        const access::Node* n = named(name);
        EXPECT_NE(n, nullptr) << name;
        const ImVec2 at = n != nullptr && n->bounds ? ImVec2(n->bounds->x + n->bounds->width / 2,
                                                             n->bounds->y + n->bounds->height / 2)
                                                    : ImVec2(-100, -100);
        ui_.pointer(at, true);
        auto first = draw();
        ui_.pointer(at, false);
        auto second = draw();
        ui_.pointer(ImVec2(-100, -100), false);
        return second ? second : first;
    }

    // Clicks into the field and types the text, a frame for each.
    void type_into(const access::Node& field, const char* text) {
        const ImVec2 at(field.bounds->x + 4, field.bounds->y + field.bounds->height / 2);
        ui_.pointer(at, true);
        draw();
        ui_.pointer(at, false);
        draw();
        ui_.type(text);
        draw();
        draw();
    }

    SetupTab tab = SetupTab::Engine;
    es::SetupState setup;
    settings::EngineSection engine;
    SetupWindowView view;

private:
    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
};

TEST(EngineWindow, EachTabShowsItsBodyAndTheRowSwitchesBetweenThem) {
    struct Case {
        const char* label;
        SetupTab tab;
        const char* shown;
    };

    const Case cases[] = {
        {"Model", SetupTab::Model, "Your models"},
        {"Logs", SetupTab::Logs, "Times are in UTC."},
        {"Advanced", SetupTab::Advanced, "Other keys"},
        {"Training", SetupTab::Training, "Training is not available yet"},
        {"Engine", SetupTab::Engine, "Which engine to use"},
    };
    Window w;
    w.draw();
    w.draw();
    EXPECT_TRUE(w.shows("Which engine to use"));
    EXPECT_TRUE(w.shows("My own KataGo"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(w.click(c.label));
        EXPECT_EQ(w.tab, c.tab);
        w.draw();
        EXPECT_TRUE(w.shows(c.shown));
    }
    // A kept value no tab has shows the Engine tab.
    w.tab = static_cast<SetupTab>(9);
    w.draw();
    EXPECT_EQ(w.tab, SetupTab::Engine);
}

TEST(EngineWindow, TheStatusLineTellsTheEngineInUseAndSeeTheLogStaysInTheWindow) {
    struct Case {
        const char* name;
        EngineRun run;
        bool own;
        std::optional<std::string> version;
        const char* shown;
    };

    const Case cases[] = {
        {"no engine", EngineRun::Absent, false, std::nullopt,
         "Not set up yet: choose an engine below."},
        {"starting", EngineRun::Starting, false, std::nullopt, "Starting…"},
        {"running the user's own", EngineRun::Running, true, "1.15.3",
         "● Running — KataGo 1.15.3 · your own KataGo"},
        {"running, version unknown", EngineRun::Running, false, std::nullopt, "● Running"},
        {"failed", EngineRun::Failed, false, std::nullopt, "Failed to start: engine died: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.view.run = c.run;
        w.view.own_in_use = c.own;
        w.view.version = c.version;
        w.view.failure = "engine died: 3";
        w.view.executable = fs::path("/opt/katago/katago");
        w.draw();
        w.draw();
        EXPECT_TRUE(w.shows(c.shown));
        EXPECT_TRUE(w.shows("/opt/katago/katago"));
        EXPECT_EQ(w.shows("See the log"), c.run == EngineRun::Failed);
        if (c.run == EngineRun::Failed) {
            // The switch happens in the window; the App hears nothing.
            EXPECT_FALSE(w.click("See the log"));
            EXPECT_EQ(w.tab, SetupTab::Logs);
        }
    }
}

// An engine that could not load its network file offers another model on the Engine tab
// too; the button switches to the Model tab and the App hears nothing. Other failures do not
// offer it.
TEST(EngineWindow, ANetworkThatCannotBeLoadedOffersTheModelTab) {
    Window w;
    w.view.run = EngineRun::Failed;
    w.view.failure =
        "engine died (signal: 6 (SIGABRT)):   what():  Error loading or parsing model file "
        "/m/net.bin.gz: bad model file";
    w.draw();
    w.draw();
    EXPECT_FALSE(w.click("Choose another model…"));
    EXPECT_EQ(w.tab, SetupTab::Model);
    Window other;
    other.view.run = EngineRun::Failed;
    other.view.failure = "engine died (exit code: 3)";
    other.draw();
    other.draw();
    EXPECT_FALSE(other.shows("Choose another model…"));
    EXPECT_TRUE(other.shows("See the log"));
}

// Under the running engine's line: how many positions it analyses at once with how many
// threads, and whether they were fitted to the cores or set by the user.
TEST(EngineWindow, TheStatusLineSaysHowTheRunningEngineSpreadsItsWork) {
    using Source = moriv::engine::LaunchThreads::Source;
    const std::pair<moriv::engine::LaunchThreads, const char*> cases[] = {
        {{}, "One position at a time, 32 threads each"},
        {{Source::Fitted, {4, 3}, 13},
         "4 positions at a time, 3 threads each: fitted to this computer's 13 cores"},
        {{Source::Fitted, {1, 1}, 1},
         "One position at a time, one thread each: fitted to this computer's one core"},
        {{Source::Chosen, {2, 32}, 0},
         "2 positions at a time, 32 threads each, as set on the Advanced tab"},
    };
    for (const auto& [threads, shown] : cases) {
        SCOPED_TRACE(shown);
        Window w;
        w.view.run = EngineRun::Running;
        w.view.threads = threads;
        w.draw();
        w.draw();
        EXPECT_TRUE(w.shows(shown));
    }
    Window starting;
    starting.view.run = EngineRun::Starting;
    starting.draw();
    EXPECT_FALSE(starting.shows("One position at a time, 32 threads each"));
}

TEST(EngineWindow, MyOwnKatagoAsksForAProgramUsesTheOneTypedAndClearsIt) {
    Window w;
    // The engine search has run and found no downloaded build.
    w.view.resolved = true;
    // No program of the user's own: choosing the option asks for one first, as Browse… does.
    w.draw();
    w.draw();
    EXPECT_EQ(w.click("My own KataGo"),
              std::optional<SetupRequest>(request::ChooseFile{FileKind::Executable}));
    EXPECT_EQ(w.click("Browse…"),
              std::optional<SetupRequest>(request::ChooseFile{FileKind::Executable}));
    EXPECT_TRUE(w.disabled("Clear"));

    // A path put in the field becomes the program the engine starts with, on any back-end.
    w.engine.backend = settings::BackendChoice::Cuda;
    w.engine.own_executable = fs::path("/home/p/katago");
    w.draw();
    EXPECT_EQ(w.engine.executable, std::optional<fs::path>("/home/p/katago"));
    EXPECT_EQ(w.engine.backend, settings::BackendChoice::Auto);
    // Once the engine is left to find its program, the option puts the kept path back in force.
    w.engine.executable.reset();
    w.draw();
    EXPECT_EQ(w.click("My own KataGo"),
              std::optional<SetupRequest>(request::Use{fs::path("/home/p/katago"), std::nullopt,
                                                       settings::BackendChoice::Auto}));

    // The program in force shows in the field; Clear empties both and lets the engine search.
    w.engine.executable = fs::path("/usr/local/bin/katago");
    w.engine.backend = settings::BackendChoice::Cuda;
    w.draw();
    EXPECT_EQ(w.engine.own_executable, std::optional<fs::path>("/usr/local/bin/katago"));
    EXPECT_FALSE(w.click("My own KataGo"));
    EXPECT_FALSE(w.click("Clear"));
    w.draw();
    EXPECT_FALSE(w.engine.own_executable);
    EXPECT_FALSE(w.engine.executable);
    EXPECT_EQ(w.engine.backend, settings::BackendChoice::Auto);

    // While an install runs the option is dimmed and does not react.
    w.setup.phase = ph::SmokeTesting{};
    w.draw();
    EXPECT_TRUE(w.disabled("My own KataGo"));
    EXPECT_FALSE(w.click("My own KataGo"));
}

// A downloaded build in use is no program of the player's own, before or after the installed
// builds are known: opening the window leaves both paths as they are. A field of spaces names
// no program.
TEST(EngineWindow, ADownloadedBuildInUseKeepsThePlayersOwnPathAndBlankNamesNoProgram) {
    const fs::path downloaded("/data/engines/katago-1.16.0-eigen/katago");
    moriv::engine::install::InstalledEngine build;
    build.id = "katago-1.16.0-eigen";
    build.backend = moriv::engine::manifest::BuildBackend::Eigen;
    build.executable = downloaded;
    {
        Window w;
        w.engine.executable = downloaded;
        w.engine.own_executable = fs::path("/home/p/katago");
        w.engine.backend = settings::BackendChoice::Eigen;
        w.view.run = EngineRun::Running;
        w.view.executable = downloaded;
        const settings::EngineSection before = w.engine;
        for (const bool known : {false, true}) {
            SCOPED_TRACE(known ? "installed builds known" : "installed builds not known yet");
            w.view.resolved = known;
            if (known)
                w.view.installed = {build};
            w.draw();
            w.draw();
            EXPECT_EQ(w.engine, before);
            const access::Node* own = w.named(access::Role::RadioButton, "My own KataGo");
            ASSERT_NE(own, nullptr);
            EXPECT_FALSE(own->toggled.value_or(false));
        }
    }

    Window w;
    w.engine.executable = downloaded;
    w.view.resolved = true;
    w.view.installed = {build};
    w.draw();
    w.draw();
    const access::Node* field = w.named(access::Role::TextInput, "My own KataGo");
    ASSERT_TRUE(field && field->bounds);
    w.type_into(*field, "   ");
    EXPECT_FALSE(w.engine.own_executable);
    EXPECT_EQ(w.engine.executable, std::optional<fs::path>(downloaded));
}

TEST(EngineWindow, TheAdvancedTabEditsKataGoOptionsWarnsOfBadValuesAndOffersApply) {
    Window w;
    w.tab = SetupTab::Advanced;
    w.engine.launch_options = {{"numAnalysisThreads", "0"}, {"analysisPVLen", "20"}};
    w.draw();
    w.draw();
    // A value outside the option's range says what it must be, and stays as typed.
    EXPECT_TRUE(w.shows("must be between 1 and 16,384"));
    EXPECT_FALSE(w.shows("must be between 1 and 100"));
    EXPECT_EQ(w.engine.launch_options.at("numAnalysisThreads"), "0");
    EXPECT_TRUE(w.shows("Analysis"));
    // Apply waits for settings that would start the engine otherwise.
    EXPECT_TRUE(w.disabled("Apply"));
    EXPECT_FALSE(w.click("Apply"));
    w.view.apply_enabled = true;
    w.draw();
    EXPECT_EQ(w.click("Apply"), std::optional<SetupRequest>(request::Apply{}));
    // Reset takes the option out of the settings: the first Reset drawn is the first option's.
    EXPECT_FALSE(w.click("Reset"));
    EXPECT_FALSE(w.engine.launch_options.contains("numAnalysisThreads"));
    EXPECT_EQ(w.engine.launch_options.at("analysisPVLen"), "20");
    w.draw();
    EXPECT_FALSE(w.shows("must be between 1 and 16,384"));
}

TEST(EngineWindow, TheModelTabListsTheAddedFilesWithTheirProblemsAndUsesAGoodOne) {
    const fs::path dir = fs::temp_directory_path() / "moriv-engine-window-models";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "good.bin.gz", std::ios::binary) << "\x1f\x8b\x08rest";
    std::ofstream(dir / "plain.txt") << "not a model";
    Window w;
    w.tab = SetupTab::Model;
    w.engine.added_models = {dir / "gone.bin.gz", dir / "plain.txt", dir / "good.bin.gz"};
    w.draw();
    w.draw();
    // Every added file keeps its row; the broken ones say why and cannot be used.
    for (const char* name : {"gone.bin.gz", "plain.txt", "good.bin.gz"})
        EXPECT_TRUE(w.shows((dir / name).string())) << name;
    EXPECT_TRUE(w.shows("The file is missing."));
    EXPECT_TRUE(w.shows("The file is not a gzip-compressed model."));
    const access::Node* last_use = nullptr;
    int disabled = 0;
    for (const auto& n : access::last_frame()) {
        if (n.name == "Use this model") {
            last_use = &n;
            disabled += n.disabled.value_or(false) ? 1 : 0;
        }
    }
    ASSERT_NE(last_use, nullptr);
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(w.click("Add…"), std::optional<SetupRequest>(request::ChooseFile{FileKind::Model}));
    // The good file's button is the last one drawn.
    w.engine.added_models = {dir / "good.bin.gz"};
    w.draw();
    EXPECT_EQ(w.click("Use this model"), std::optional<SetupRequest>(request::Use{
                                             std::nullopt, dir / "good.bin.gz", std::nullopt}));
    EXPECT_EQ(w.engine.added_models.size(), 1u);
    fs::remove_all(dir);
}

// A model in use by its path from outside the models folder joins the added files once, so
// its row stays after another model is put in use; one in the models folder is not added.
TEST(EngineWindow, AModelInUseFromOutsideTheModelsFolderKeepsItsRow) {
    const fs::path mine("/home/p/nets/mine-b6c96.bin.gz");
    Window w;
    w.tab = SetupTab::Model;
    w.view.data_dir = fs::path("/data");
    w.engine.model = fs::path("/data/models/kata1-b6c96-s1-d1.bin.gz");
    w.draw();
    w.draw();
    EXPECT_TRUE(w.engine.added_models.empty());

    w.engine.model = mine;
    w.view.model = mine;
    w.draw();
    w.draw();
    EXPECT_EQ(w.engine.added_models, std::vector<fs::path>{mine});
    EXPECT_NE(w.named(access::Role::RadioButton, "mine-b6c96.bin.gz"), nullptr);

    // Another model put in use: the file of the player's own is still listed.
    w.engine.model = fs::path("/data/models/kata1-b6c96-s1-d1.bin.gz");
    w.view.model = w.engine.model;
    w.draw();
    w.draw();
    EXPECT_EQ(w.engine.added_models, std::vector<fs::path>{mine});
    EXPECT_NE(w.named(access::Role::RadioButton, "mine-b6c96.bin.gz"), nullptr);
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup
