// The welcome screen of a first launch: the card widths, and in a whole App built headlessly
// the screen as the whole window, Get started setting the experience and both consents (the
// crash-report consent in force at once) with the level's areas in place and no undo step.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/startup.h"
#include "crash/client.h"
#include "layouts/experience.h"
#include "panels/toasts/toasts.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/welcome/window.h"

namespace moriv::app::windows::welcome {
namespace {

namespace fs = std::filesystem;
using settings::Experience;

TEST(WelcomeCards, ThreeCardsAndTwoGapsFillAtMost780PointsAndACardIsAtLeast120) {
    struct Case {
        float window;
        float card;
    };

    for (const Case& c :
         {Case{300, 120}, Case{404, 124}, Case{2000, 249.333F}, Case{780, 249.333F}}) {
        SCOPED_TRACE(c.window);
        EXPECT_NEAR(card_width(c.window), c.card, 0.01);
    }
    EXPECT_NEAR(3 * card_width(2000) + 2 * 16, 780, 0.01);
    // In a narrow window the row of cards is wider than the window.
    EXPECT_GT(3 * card_width(300) + 2 * 16, 300);
}

class WelcomeFrames : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-welcome-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        access::set_listening(true);
        auto built = startup::build_app(options(), []() {});
        ASSERT_TRUE(built);
        app_ = std::move(*built);
        system_report::set_enabled(false);
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        system_report::set_enabled(false);
        fs::remove_all(dir_);
    }

    void frame() {
        FrameIo io;
        frame(io);
    }

    void frame(FrameIo& io) {
        io.main_window.inner_width = 1000;
        io.main_window.inner_height = 800;
        ui_.frame([&]() { app::frame::update(*app_, io); });
    }

    startup::StartupOptions options() const {
        startup::StartupOptions opts;
        opts.data_dir = dir_ / "data";
        opts.settings_path = dir_ / "data" / "settings.json";
        return opts;
    }

    const access::Node* find(access::Role role, const std::string& name) const {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    void click(access::Role role, const std::string& name) {
        const access::Node* n = find(role, name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds) << name;
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
    }

    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(WelcomeFrames, GetStartedUntouchedChoosesAdvancedWithBothConsentsAndTheAreasShowNext) {
    app_->welcome = WelcomeChoice{};
    frame();
    frame();
    ASSERT_NE(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);
    // Nothing else of the interface is drawn: no menu bar, no areas.
    EXPECT_EQ(find(access::Role::Menu, "File"), nullptr);
    const access::Node* advanced = find(access::Role::Button, "Advanced");
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->toggled, std::optional<bool>(true));
    EXPECT_EQ(find(access::Role::Button, "Simple")->toggled, std::optional<bool>(false));
    // The question is read with the first choice, the one the keyboard reaches first.
    EXPECT_TRUE(find(access::Role::Button, "Simple")
                    ->value.starts_with("How would you like to start reviewing games?"));
    EXPECT_EQ(advanced->value, "");
    const access::Node* crash = find(access::Role::CheckBox, "Send crash and error reports");
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->toggled, std::optional<bool>(true));

    click(access::Role::Button, "Get started");
    frame();
    EXPECT_FALSE(app_->welcome);
    const settings::Settings& s = app_->shell.settings;
    EXPECT_EQ(s.ui.experience, std::optional<Experience>(Experience::Advanced));
    EXPECT_EQ(s.privacy.crash_reports, std::optional<bool>(true));
    EXPECT_EQ(s.privacy.statistics, std::optional<bool>(true));
    EXPECT_TRUE(system_report::enabled());
    EXPECT_EQ(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);
}

TEST_F(WelcomeFrames, ACardAndAnUntickedBoxAreWhatGetStartedSetsWithNoUndoStep) {
    app_->welcome = WelcomeChoice{};
    frame();
    frame();
    click(access::Role::Button, "Simple");
    click(access::Role::CheckBox, "Send crash and error reports");
    const auto toggled = [&](access::Role role, const std::string& name) {
        const access::Node* n = find(role, name);
        return n != nullptr ? n->toggled : std::nullopt;
    };
    EXPECT_EQ(toggled(access::Role::Button, "Simple"), std::optional<bool>(true));
    EXPECT_EQ(toggled(access::Role::Button, "Advanced"), std::optional<bool>(false));
    EXPECT_EQ(toggled(access::Role::CheckBox, "Send crash and error reports"),
              std::optional<bool>(false));
    EXPECT_EQ(toggled(access::Role::CheckBox, "Send anonymous statistics"),
              std::optional<bool>(true));
    // Clicks change only the screen's own choice.
    EXPECT_FALSE(app_->shell.settings.ui.experience);
    EXPECT_FALSE(app_->shell.settings.privacy.crash_reports);

    click(access::Role::Button, "Get started");
    frame();
    const settings::Settings& s = app_->shell.settings;
    EXPECT_EQ(s.ui.experience, std::optional<Experience>(Experience::Simple));
    EXPECT_EQ(s.privacy.crash_reports, std::optional<bool>(false));
    EXPECT_EQ(s.privacy.statistics, std::optional<bool>(true));
    EXPECT_FALSE(system_report::enabled());
    EXPECT_TRUE(moriv::docking::tree::layout_eq(
        app_->docking.layout, experience::standard_layout(Experience::Simple).tree));
    EXPECT_TRUE(app_->docking.ui.history.undo.empty());
}

// A fresh data folder is a first launch: the App comes up on the welcome screen, its boxes as
// the settings answer them (unanswered ticked), and while it is up only the zoom keys work.
// Its answer is saved, and the next start on those settings goes straight to the areas; a
// chosen level or the screenshot run never shows it.
TEST_F(WelcomeFrames, AFreshDataFolderOpensItWithOnlyTheZoomKeysAndItsSavedAnswerSkipsItNextTime) {
    ASSERT_TRUE(app_->welcome);
    EXPECT_EQ(*app_->welcome, WelcomeChoice{});
    {
        startup::StartupOptions opts = options();
        opts.settings.privacy.crash_reports = false;
        auto said_no = startup::build_app(std::move(opts), []() {});
        ASSERT_TRUE(said_no);
        ASSERT_TRUE((*said_no)->welcome);
        EXPECT_FALSE((*said_no)->welcome->crash_reports);
        EXPECT_TRUE((*said_no)->welcome->statistics);
    }
    for (const bool screenshots : {false, true}) {
        startup::StartupOptions opts = options();
        if (screenshots)
            opts.screenshots = dir_ / "shots";
        else
            opts.settings.ui.experience = Experience::Developer;
        auto built = startup::build_app(std::move(opts), []() {});
        ASSERT_TRUE(built);
        EXPECT_FALSE((*built)->welcome) << screenshots;
    }

    // Quit, New Game and Zoom In of the standard keys.
    const float before = app_->shell.settings.display.interface_scale;
    FrameIo io;
    io.key_presses = {KeyPress{GLFW_KEY_Q, true}, KeyPress{GLFW_KEY_N, true},
                      KeyPress{GLFW_KEY_EQUAL, true}};
    frame(io);
    EXPECT_FALSE(io.close_window) << "Quit does nothing on the welcome screen";
    EXPECT_FALSE(app_->commands.windows.new_game);
    EXPECT_GT(app_->shell.settings.display.interface_scale, before);
    FrameIo reset;
    reset.key_presses = {KeyPress{GLFW_KEY_0, true}};
    frame(reset);
    EXPECT_EQ(app_->shell.settings.display.interface_scale, before);
    ASSERT_NE(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);

    click(access::Role::Button, "Simple");
    click(access::Role::Button, "Get started");
    testing::exit_app(*app_);
    app_.reset();
    settings::LoadedSettings loaded = settings::load(dir_ / "data" / "settings.json");
    EXPECT_EQ(loaded.settings.ui.experience, std::optional<Experience>(Experience::Simple));
    EXPECT_EQ(loaded.settings.privacy.crash_reports, std::optional<bool>(true));
    startup::StartupOptions next = options();
    next.settings = std::move(loaded.settings);
    auto built = startup::build_app(std::move(next), []() {});
    ASSERT_TRUE(built);
    app_ = std::move(*built);
    EXPECT_FALSE(app_->welcome);
    frame();
    frame();
    EXPECT_NE(find(access::Role::Menu, "File"), nullptr);
    EXPECT_EQ(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);
}

// A settings file with one field of the wrong type, one byte that is not UTF-8 or one NUL in
// a value opens with the rest of the user's settings, the experience level among them, so
// there is no welcome; the notice names the field as the Settings window does. A byte-order
// mark before it changes nothing and says nothing.
TEST_F(WelcomeFrames, ASettingsFileWithOneWrongFieldKeepsTheRestAndNeedsNoWelcome) {
    struct Case {
        const char* name;
        std::string coordinates;  // the value of display.coordinates, as the file has it
        bool said;
    };

    const Case cases[] = {
        {"a wrong type", "true", true},
        {"a byte that is not UTF-8", "\"gt\xff\"", true},
        {"a NUL", R"("g\u0000tp")", true},
        {"a byte-order mark", "\"gtp\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        fs::remove_all(dir_ / "data");
        fs::create_directories(dir_ / "data");
        const fs::path path = dir_ / "data" / "settings.json";
        std::ofstream(path, std::ios::binary)
            << (c.said ? "" : "\xEF\xBB\xBF") << R"({"ui": {"experience": "simple"},
        "display": {"coordinates": )"
            << c.coordinates << R"(, "board_theme": "slate"}})";
        settings::LoadedSettings loaded = settings::load(path);
        startup::StartupOptions opts = options();
        opts.settings = std::move(loaded.settings);
        opts.notices = std::move(loaded.warnings);
        auto built = startup::build_app(std::move(opts), []() {});
        ASSERT_TRUE(built);
        app_ = std::move(*built);
        EXPECT_FALSE(app_->welcome);
        EXPECT_EQ(app_->shell.settings.display.board_theme, "slate");
        EXPECT_EQ(app_->shell.settings.ui.experience,
                  std::optional<Experience>(Experience::Simple));
        std::string said;
        for (const Notice& n : app_->shell.notices.items())
            said += n.level == NoticeLevel::Warning ? n.text : std::string();
        if (c.said) {
            EXPECT_NE(
                said.find("could not be read and is back to its default: Display › Coordinates"),
                std::string::npos)
                << said;
            EXPECT_EQ(said.find("invalid"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
            EXPECT_EQ(app_->shell.settings.display.coordinates, "gtp");
        }
        frame();
        frame();
        EXPECT_EQ(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);
        EXPECT_NE(find(access::Role::Menu, "File"), nullptr);
    }
}

// A settings file too large to read gives the defaults, so the welcome screen shows; the
// notice saying why stands over it, not behind it until it is answered.
TEST_F(WelcomeFrames, ASettingsFileTooLargeToReadIsSaidOverTheWelcome) {
    app_.reset();
    fs::create_directories(dir_ / "data");
    const fs::path path = dir_ / "data" / "settings.json";
    {
        std::ofstream out(path, std::ios::binary);
        out << R"({"ui": {"experience": "simple"}})"
            << std::string(settings::SETTINGS_FILE_LIMIT, ' ');
    }
    settings::LoadedSettings loaded = settings::load(path);
    startup::StartupOptions opts = options();
    opts.settings = std::move(loaded.settings);
    opts.notices = std::move(loaded.warnings);
    opts.settings_unreadable = loaded.persist_withheld;
    auto built = startup::build_app(std::move(opts), []() {});
    ASSERT_TRUE(built);
    app_ = std::move(*built);
    ASSERT_TRUE(app_->welcome);
    frame();
    frame();
    ASSERT_NE(find(access::Role::Window, "Welcome to Moriv.AI"), nullptr);
    const std::string want = "Read with warnings: could not read " + path.string() +
                             ": larger than 4 MiB; using the default settings for this session";
    bool shown = false;
    for (const auto& n : access::last_frame())
        shown = shown || (n.role == access::Role::Group && n.name.starts_with(want));
    EXPECT_TRUE(shown) << want;
    // Drawn over the screen, not under it.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    int welcome = -1;
    int notices = -1;
    for (int i = 0; i < g.Windows.Size; ++i) {
        if (std::string_view(g.Windows[i]->Name) == "##welcome")
            welcome = i;
        if (std::string_view(g.Windows[i]->Name) == panels::toasts::WINDOW_NAME)
            notices = i;
    }
    ASSERT_GE(welcome, 0);
    EXPECT_GT(notices, welcome);
    EXPECT_EQ(fs::file_size(path), 32 + settings::SETTINGS_FILE_LIMIT);
}

}  // namespace
}  // namespace moriv::app::windows::welcome
