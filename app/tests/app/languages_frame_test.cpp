// A whole App started with "--locale": the menu bar shows its titles and rows in that
// language, as the accessibility record reads them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/startup.h"
#include "i18n/i18n.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;

// One case of the table at the end of the document: `locale` goes into the start-up options, and
// the other two fields are compared exactly with names in the accessibility record.
struct LanguageCase {
    const char* locale;
    // Compared as a whole vector, so a missing, extra or reordered title fails too.
    std::vector<std::string> titles;  // the nine top menus, left to right
    const char* quit;                 // the File menu's Quit row
};

// Builds no App itself: `app_` stays null until the test body fills it, and `frame()` dereferences
// it, so the build must come first. `ui_` is declared before `app_` and so is destroyed after it.
class StartedInALanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = fs::temp_directory_path() / ("moriv-languages-" + std::string(GetParam().locale));
        // Clears what an interrupted run may have left, so that the App starts from an empty
        // folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        // The App goes first, while its folder still exists. Listening and the locale are not held
        // by the fixture, so they are put back for the tests that follow.
        app_.reset();
        access::set_listening(false);
        i18n::set_locales({"en"});
        fs::remove_all(dir_);
    }

    // Each call makes a new FrameIo, so a key press is handed to one frame only and is not
    // repeated in the next.
    void frame(std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_P(StartedInALanguage, MenusAreInThatLanguage) {
    startup::StartupOptions opts = testing::data_folder_options(dir_);
    opts.locale = GetParam().locale;
    // Must come before `build_app`, which takes `opts` by move.
    startup::setup_locale(opts);
    app_ = testing::build_app(std::move(opts));
    ASSERT_TRUE(app_);
    frame();
    frame();
    std::vector<std::string> titles;
    for (const access::Node& n : access::last_frame()) {
        // Only menus at the root of the record count; a menu nested under another node is left
        // out.
        if (n.role == access::Role::Menu && n.parent == 0)
            titles.push_back(n.name);
    }
    EXPECT_EQ(titles, GetParam().titles);

    // The access keys stay the English letters, so Alt+F still opens the File menu.
    frame({KeyPress{GLFW_KEY_F, false, true}});
    bool quit_row = false;
    for (const access::Node& n : access::last_frame())
        quit_row = quit_row || (n.role == access::Role::MenuItem && n.name == GetParam().quit);
    EXPECT_TRUE(quit_row) << GetParam().quit;
    frame({KeyPress{GLFW_KEY_ESCAPE}});
}

TEST(StartedWithAnOverlay, AnEditedTitleShowsFromTheFirstFrame) {
    const fs::path dir = fs::temp_directory_path() / "moriv-languages-overlay";
    fs::remove_all(dir);
    fs::create_directories(dir / "data" / "translations");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // start-up looks for it.
    std::ofstream(dir / "data" / "translations" / "de.ftl")
        << "# @source 0123456789ab\n# @by user\nmenu-title-file = Akten\n";
    // The brace is never closed, so this is not a valid Fluent message. The App starts in German,
    // yet this Korean file is expected to be dealt with as well.
    std::ofstream(dir / "data" / "translations" / "ko.ftl") << "menu-title-file = { oops\n";
    access::set_listening(true);
    {
        testing::HeadlessImgui ui;  // outlives the App
        startup::StartupOptions opts = testing::data_folder_options(dir);
        opts.locale = "de";
        startup::setup_locale(opts);
        const std::unique_ptr<App> built = testing::build_app(std::move(opts));
        ASSERT_TRUE(built);
        for (int i = 0; i < 2; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(*built, io); });
        }
        std::vector<std::string> titles;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Menu && n.parent == 0)
                titles.push_back(n.name);
        }
        // Stops the test here if titles are missing, since the next lines index the first two.
        ASSERT_GE(titles.size(), 2u);
        EXPECT_EQ(titles[0], "Akten");
        // The overlay has no entry for this title: it replaces single messages and leaves the rest
        // of the German text in place.
        EXPECT_EQ(titles[1], "Bearbeiten");
    }
    // The damaged Korean file was set aside, not lost.
    EXPECT_TRUE(fs::exists(dir / "data" / "translations" / "ko.ftl.bad"));
    EXPECT_FALSE(fs::exists(dir / "data" / "translations" / "ko.ftl"));
    access::set_listening(false);
    // The overlays outlast the App; left set, "Akten" could show up in a later German test.
    i18n::set_overlays({});
    i18n::set_locales({"en"});
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Languages,
    StartedInALanguage,
    ::testing::Values(
        LanguageCase{
            "ja",
            {"ファイル", "編集", "表示", "レイアウト", "対局", "移動", "解析", "モード", "ヘルプ"},
            "終了"},
        LanguageCase{"ko",
                     {"파일", "편집", "보기", "레이아웃", "대국", "이동", "분석", "모드", "도움말"},
                     "종료"},
        LanguageCase{"zh-Hant",
                     {"檔案", "編輯", "檢視", "版面", "對局", "瀏覽", "分析", "模式", "說明"},
                     "結束"}),
    [](const auto& param_info) {
        // GoogleTest allows no hyphen in a parameter's name, so "zh-Hant" becomes "zhHant".
        std::string name = param_info.param.locale;
        std::erase(name, '-');
        return name;
    });

}  // namespace
}  // namespace moriv::app
