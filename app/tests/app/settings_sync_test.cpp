#include "app/settings_sync.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "moriv/review/review.h"

#include "app/background.h"
#include "app/events.h"
#include "app/frame.h"
#include "app/startup.h"
#include "fonts/fonts.h"
#include "i18n/choices.h"
#include "i18n/class_label.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using settings_sync::Clock;

std::string settings_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SettingsSync : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-sync-");
        fs::create_directories(dir_ / "data");
        path_ = dir_ / "data" / "settings.json";
    }

    void TearDown() override {
        access::set_listening(false);
        i18n::set_locales({"en"});
        i18n::coordinates::set_style_setting("");
        fs::remove_all(dir_);
    }

    std::unique_ptr<App> make_app(bool unreadable = false) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings_path = path_;  // some tests move it
        opts.settings_unreadable = unreadable;
        return testing::build_app(std::move(opts));
    }

    // Waits for the save task in flight, then takes in what it posted: the task sends its
    // event before it ends. (A notice comes of a failed save alone: waiting for one after a
    // save that worked waited out the whole poll limit.)
    static void finish_save(App& app) {
        ASSERT_TRUE(app.work->pending_save);
        ASSERT_TRUE(app.work->pending_save->wait_for(10s));
        events::drain(app);
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    fs::path path_;
};

TEST_F(SettingsSync, ABurstOfChangesIsWrittenOnceAfterTheLast) {
    auto app = make_app();
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < 20; ++i) {
        app->shell.settings.ui.window_width = 1000.0F + static_cast<float>(i);
        const auto due = settings_sync::sync(*app, t0 + i * 100ms);
        EXPECT_EQ(due, t0 + i * 100ms + 600ms);
        EXPECT_FALSE(app->work->pending_save) << i;
    }
    settings_sync::sync(*app, t0 + 19 * 100ms + 599ms);
    EXPECT_FALSE(app->work->pending_save);
    EXPECT_FALSE(fs::exists(path_));
    settings_sync::sync(*app, t0 + 19 * 100ms + 600ms);
    finish_save(*app);
    EXPECT_NE(settings_text(path_).find("\"window_width\": 1019.0"), std::string::npos);
    // Nothing is due any more: no frame is asked for and nothing else starts.
    app->work->pending_save.reset();
    EXPECT_FALSE(settings_sync::sync(*app, t0 + 10s));
    EXPECT_FALSE(app->work->pending_save);
}

TEST_F(SettingsSync, QuittingSoonAfterAChangeWritesAtExit) {
    auto app = make_app();
    const Clock::time_point t0 = Clock::now();
    app->shell.settings.display.language = "de";
    settings_sync::sync(*app, t0);
    settings_sync::sync(*app, t0 + 300ms);
    EXPECT_FALSE(app->work->pending_save);
    testing::exit_app(*app);
    EXPECT_NE(settings_text(path_).find("\"language\": \"de\""), std::string::npos);
}

TEST_F(SettingsSync, AFileUnreadableAtStartIsNeverWritten) {
    // A folder where the file should be reads as unreadable.
    fs::create_directories(path_);
    const settings::LoadedSettings loaded = settings::load(path_);
    ASSERT_TRUE(loaded.persist_withheld);
    auto app = make_app(loaded.persist_withheld);
    const Clock::time_point t0 = Clock::now();
    app->shell.settings.ui.window_width = 900;
    settings_sync::sync(*app, t0);
    settings_sync::sync(*app, t0 + 1s);
    EXPECT_FALSE(app->work->pending_save);
    testing::exit_app(*app);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_TRUE(fs::is_empty(path_));
}

TEST_F(SettingsSync, AFailedSaveShowsOneNoticeAndIsWrittenAgainAtExit) {
    // A file where the settings' folder should be: the save cannot make the folder.
    path_ = dir_ / "blocker" / "settings.json";
    { std::ofstream(dir_ / "blocker") << "x"; }
    auto app = make_app();
    const Clock::time_point t0 = Clock::now();
    app->shell.settings.ui.window_width = 900;
    settings_sync::sync(*app, t0);
    settings_sync::sync(*app, t0 + 600ms);
    finish_save(*app);
    ASSERT_EQ(app->shell.notices.items().size(), 1u);
    EXPECT_EQ(app->shell.notices.items().front().text.rfind("Could not save the settings: ", 0),
              0u);
    // Nothing changed since, but the file is still not written: the exit writes it.
    fs::remove(dir_ / "blocker");
    app->work->pending_save.reset();
    testing::exit_app(*app);
    EXPECT_NE(settings_text(path_).find("\"window_width\": 900.0"), std::string::npos);
}

TEST_F(SettingsSync, AResetDeletesTheFileAndStartsTheProgramAgain) {
    // A stand-in program that notes its arguments and its process id, then waits to be ended.
    const fs::path program = dir_ / "moriv-stand-in";
    const fs::path noted = dir_ / "noted";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\necho \"$$ $*\" > " << noted.string() << ".part\nmv " << noted.string()
            << ".part " << noted.string() << "\nexec sleep 30\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    { std::ofstream(path_) << "{}\n"; }
    auto app = make_app();
    app->handover.own_program = program;
    app->handover.launch_args = {"--data-dir", (dir_ / "data").string()};
    settings_sync::request_reset(*app);
    FrameIo io;
    ui_.frame([&]() { frame::update(*app, io); });
    EXPECT_TRUE(io.close_window);
    app->shell.settings.ui.window_width = 900;
    settings_sync::sync(*app, Clock::now() + 1s);
    EXPECT_FALSE(app->work->pending_save);
    testing::exit_app(*app);
    EXPECT_FALSE(fs::exists(path_));

    testing::poll_until([&] { return fs::exists(noted); });
    std::istringstream line(settings_text(noted));
    pid_t pid = 0;
    std::string rest;
    line >> pid;
    std::getline(line, rest);
    EXPECT_EQ(rest, " --new-instance --data-dir " + (dir_ / "data").string());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, SIGTERM), 0);
}

TEST_F(SettingsSync, OnlyTheInterfaceSectionIsSavedWithoutReapplying) {
    auto app = make_app();
    const Clock::time_point t0 = Clock::now();
    // A marker the re-application would overwrite.
    app->sync.board_style.board = IM_COL32(1, 2, 3, 255);
    app->shell.settings.ui.window_width = 1111;
    settings_sync::sync(*app, t0);
    EXPECT_EQ(app->sync.board_style.board, IM_COL32(1, 2, 3, 255));
    EXPECT_TRUE(app->shell.settings_deadline);

    // Any other section re-applies everything: the board style, the label tool.
    app->shell.settings.display.board_theme = "walnut";
    app->shell.settings.display.label_sequence = settings::LabelSequence::Hangul;
    settings_sync::sync(*app, t0 + 10ms);
    EXPECT_EQ(app->sync.board_style.board, IM_COL32(0x8c, 0x60, 0x3a, 255));
    EXPECT_EQ(app->board_input.label_text, "\xEA\xB0\x80");  // 가
    EXPECT_FALSE(settings_sync::take_relayout(*app));

    app->shell.settings.display.coordinates = "kanji";
    settings_sync::sync(*app, t0 + 20ms);
    EXPECT_EQ(i18n::coordinates::style(), i18n::coordinates::CoordinateStyle::Kanji);
    EXPECT_EQ(settings_sync::take_relayout(*app), "the coordinate style changed");
    EXPECT_FALSE(settings_sync::take_relayout(*app));
}

TEST_F(SettingsSync, ChangingTheLanguageLaysTheFrameOutAgainInThatLanguage) {
    auto app = make_app();
    access::set_listening(true);
    const auto titles = [] {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Menu && n.parent == 0)
                out.push_back(n.name);
        }
        return out;
    };
    const auto frame = [&] {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app, io); });
    };
    frame();
    frame();
    ASSERT_FALSE(titles().empty());
    EXPECT_EQ(titles().front(), "File");
    EXPECT_EQ(i18n::coordinates::style(), i18n::coordinates::CoordinateStyle::Gtp);

    const Clock::time_point changed = Clock::now();
    app->shell.settings.display.language = "ko";
    frame();
    EXPECT_EQ(settings_sync::take_relayout(*app), "the language changed");
    ASSERT_TRUE(settings_sync::take_fonts_stale(*app));
    EXPECT_EQ(i18n::current_langid(), "ko");
    // What the window does between the two frames: the atlas for Korean.
    const fonts::Installed installed =
        fonts::install_from(ImGui::GetIO(), fonts::discover(), i18n::current_langid(), 17.0F);
    if (fonts::discover().find(fonts::FAMILY_CJK) != nullptr) {
        EXPECT_EQ(installed.cjk_face, 1);
    }
    frame();
    EXPECT_EQ(titles(), (std::vector<std::string>{"파일", "편집", "보기", "레이아웃", "대국",
                                                  "이동", "분석", "모드", "도움말"}));
    // Korean reads the board's rows from the top.
    EXPECT_EQ(i18n::coordinates::style(), i18n::coordinates::CoordinateStyle::FromTop);

    settings_sync::sync(*app, changed + 600ms + 100ms);
    finish_save(*app);
    EXPECT_NE(settings_text(path_).find("\"language\": \"ko\""), std::string::npos);
}

TEST(InterfaceStyle, ThemesAccentsAndScale) {
    testing::HeadlessImgui ui;
    settings::Settings s;
    const auto window_fill = [] {
        return ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_WindowBg]);
    };
    s.display.interface_theme = "light";
    settings_sync::ThemeChrome chrome = settings_sync::apply_interface(s);
    EXPECT_EQ(window_fill(), IM_COL32(0xf6, 0xf6, 0xf6, 255));
    EXPECT_EQ(chrome.accent, ui::rgb(0x38, 0x6e, 0xbe));
    // Names are matched exactly: "Light" is the dark first theme.
    s.display.interface_theme = "Light";
    chrome = settings_sync::apply_interface(s);
    EXPECT_EQ(window_fill(), IM_COL32(0x18, 0x18, 0x18, 255));
    EXPECT_EQ(chrome, settings_sync::default_chrome());

    // A readable accent is used in every theme; null or a colour name keeps the theme's.
    for (const char* theme : {"blender_dark", "midnight", "light", "high_contrast"}) {
        SCOPED_TRACE(theme);
        s.display.interface_theme = theme;
        s.display.accent_color = "#ff0000";
        chrome = settings_sync::apply_interface(s);
        EXPECT_EQ(chrome.accent, ui::rgb(255, 0, 0));
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_ButtonActive]),
                  IM_COL32(255, 0, 0, 255));
        const std::size_t index = *settings::interface_theme_from_name(theme);
        for (const std::optional<std::string>& other : {std::optional<std::string>{}, {"red"}}) {
            s.display.accent_color = other;
            EXPECT_EQ(settings_sync::apply_interface(s).accent,
                      settings_sync::theme_colours(index).accent);
        }
    }

    struct Case {
        float scale;
        float zoom_before;
        float zoom_after;
    };

    for (const Case c :
         {Case{0.2F, 1.0F, 0.5F}, Case{7.0F, 1.0F, 3.0F}, Case{1.0000001F, 1.0F, 1.0F},
          Case{NAN, 2.0F, 1.0F}, Case{INFINITY, 2.0F, 1.0F}}) {
        SCOPED_TRACE(c.scale);
        ImGui::GetIO().FontGlobalScale = c.zoom_before;
        s.display.interface_scale = c.scale;
        settings_sync::apply_interface(s);
        EXPECT_EQ(ImGui::GetIO().FontGlobalScale, c.zoom_after);
    }
}

TEST(BoardStyleOfSettings, ThemesMarksAndClassColours) {
    settings::Settings s;
    s.display.board_theme = "walnut";
    s.display.stone_theme = "no such theme";
    s.display.last_move_mark = "Ring";
    board::BoardStyle b = settings_sync::board_style(s);
    EXPECT_EQ(b.board, IM_COL32(0x8c, 0x60, 0x3a, 255));
    EXPECT_EQ(b.grid, IM_COL32(0x26, 0x1a, 0x10, 255));
    EXPECT_EQ(b.star, b.grid);
    EXPECT_EQ(b.coordinates, IM_COL32(0xec, 0xd8, 0xbc, 255));
    EXPECT_EQ(b.black_stone, IM_COL32(0x1e, 0x1e, 0x20, 255));
    EXPECT_EQ(b.white_stone, IM_COL32(0xec, 0xea, 0xe4, 255));
    EXPECT_EQ(b.stone_look, board::StoneLook::Worn);
    EXPECT_EQ(b.last_move_mark, board::LastMoveMark::Ring);
    EXPECT_EQ(b.class_colours, board::BoardStyle{}.class_colours);

    s.display.board_theme = "Walnut";
    s.display.stone_theme = "glossy";
    s.display.last_move_mark = "corner_flag";
    s.analysis.class_colors = {"#ffffff", "bad"};
    b = settings_sync::board_style(s);
    EXPECT_EQ(b.board, IM_COL32(0xdc, 0xb3, 0x5c, 255));  // kaya
    EXPECT_EQ(b.stone_look, board::StoneLook::Glossy);
    EXPECT_EQ(b.last_move_mark, board::LastMoveMark::CornerFlag);
    EXPECT_EQ(b.class_colours,
              (std::vector<ImU32>{IM_COL32(255, 255, 255, 255), IM_COL32(0xe8, 0x8c, 0x28, 255)}));

    s.analysis.class_colors.assign(8, "x");
    std::vector<ImU32> expected = board::BoardStyle{}.class_colours;
    expected.push_back(IM_COL32(0xa0, 0xa0, 0xa0, 255));
    expected.push_back(IM_COL32(0xa0, 0xa0, 0xa0, 255));
    EXPECT_EQ(settings_sync::board_style(s).class_colours, expected);
    s.analysis.class_colors.clear();
    EXPECT_EQ(settings_sync::board_style(s).class_colours, board::BoardStyle{}.class_colours);
}

TEST(TrackMainWindow, SizeAndPlaceFollowTheWindowUnlessMaximized) {
    struct Case {
        const char* name;
        settings_sync::WindowReport report;
        float zoom;
        float width;
        float height;
        std::optional<float> x;
        std::optional<float> y;
        bool maximized;
    };

    using R = settings_sync::WindowReport;
    const Case cases[] = {
        {"minimized: nothing", R{true, false, false, 900, 700, 10, 20, 2}, 1, 1280, 820, 5, 6,
         false},
        {"maximized: the state only", R{false, true, false, 900, 700, 10, 20, 2}, 1, 1280, 820, 5,
         6, true},
        {"full screen: nothing more", R{false, false, true, 900, 700, 10, 20, 2}, 1, 1280, 820, 5,
         6, false},
        {"a half-point change is kept out", R{false, false, false, 1280.5F, 819.5F, 5.5F, 6, 1}, 1,
         1280, 820, 5, 6, false},
        {"size and place in pixels", R{false, false, false, 900, 700, 10, 20, 2}, 1.5F, 900, 700,
         30, 60, false},
        {"no pixel ratio: the size only", R{false, {}, false, 900, 700, 10, 20, {}}, 1, 900, 700, 5,
         6, false},
        {"a zero or non-finite size is kept out", R{false, {}, false, 0, NAN, {}, {}, {}}, 1, 1280,
         820, 5, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::UiSection ui;
        ui.window_x = 5;
        ui.window_y = 6;
        settings_sync::track_main_window(ui, c.report, c.zoom);
        EXPECT_EQ(ui.window_width, c.width);
        EXPECT_EQ(ui.window_height, c.height);
        EXPECT_EQ(ui.window_x, c.x);
        EXPECT_EQ(ui.window_y, c.y);
        EXPECT_EQ(ui.window_maximized, c.maximized);
    }
    // A position never stored is taken whatever its size.
    settings::UiSection fresh;
    settings_sync::track_main_window(fresh, R{false, {}, false, {}, {}, 0.5F, 0.25F, 1}, 1);
    EXPECT_EQ(fresh.window_x, 0.5F);
    EXPECT_EQ(fresh.window_y, 0.25F);
}

TEST(ReviewClasses, StoredNamesOverLocalisedDefaults) {
    settings::Settings s;
    s.analysis.thresholds.clear();
    s.analysis.class_names = {std::nullopt, std::string("Slip")};
    const moriv::review::MistakeClasses classes = settings_sync::review_config(s);
    EXPECT_EQ(classes.thresholds, (std::vector<double>{12, 6, 3, 1.5, 0.5, 0}));
    ASSERT_EQ(classes.names.size(), 6u);
    EXPECT_EQ(classes.names[1], "Slip");
    EXPECT_EQ(classes.names[0], i18n::review_class_name(0));
    EXPECT_EQ(classes.names[5], i18n::review_class_name(5));

    settings::Settings other = s;
    other.ui.window_width = 10;
    EXPECT_TRUE(settings_sync::only_ui_changed(s, other));
    other.privacy.crash_reports = true;
    EXPECT_FALSE(settings_sync::only_ui_changed(s, other));
    EXPECT_FALSE(settings_sync::only_ui_changed(s, s));
}

TEST(ReviewClasses, TheUsersScaleAndTheLanguagesNamesHoldFromTheStart) {
    i18n::testing::ScopedLanguages de({{"de", "review-class-mistake = Fehler\n"}}, {"de"});
    App app;
    app.shell.settings.analysis.thresholds = {12, 6, 0};
    settings_sync::set_up(app, Clock::now());
    const moriv::review::MistakeClasses& classes = app.doc.review().config.classes;
    EXPECT_EQ(classes.thresholds, (std::vector<double>{12, 6, 0}));
    ASSERT_EQ(classes.names.size(), 3u);
    EXPECT_EQ(classes.names[1], "Fehler");
    // Built-in names keep their keys, so the messages use their own words for them.
    EXPECT_EQ(engine::class_label(classes, 1).key, "mistake");
}

}  // namespace
}  // namespace moriv::app
