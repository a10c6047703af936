#include "app/frame.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/background.h"
#include "app/events.h"
#include "app/files.h"
#include "app/input/commands.h"
#include "app/settings_sync.h"
#include "app/startup.h"
#include "app/windows/state.h"
#include "panels/toasts/toasts.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class AppFrames : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing::test_folder("moriv-frames-"); }

    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<App> make_app(std::optional<fs::path> file,
                                  std::optional<std::uint32_t> move = {}) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = std::move(file);
        opts.move = move;
        return testing::build_app(std::move(opts));
    }

    // Runs frames until the predicate holds (background results arrive between frames).
    bool frames_until(App& app,
                      const std::function<bool()>& done,
                      std::vector<KeyPress> first = {}) {
        for (int i = 0; i < 400; ++i) {
            FrameIo io;
            if (i == 0)
                io.key_presses = std::exchange(first, {});
            last_vertices_ = ui_.frame([&]() { frame::update(app, io); });
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The Count window's toolkit name.
    static constexpr const char* COUNT = "###window/score";

    testing::HeadlessImgui ui_;
    fs::path dir_;
    int last_vertices_ = 0;
};

TEST_F(AppFrames, TheRecordLoadsInTheBackgroundAndKeysStepThroughIt) {
    const fs::path record = dir_ / "g.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
    EXPECT_EQ(app->doc.current, app->doc.game().line_end(app->doc.game().root()));
    EXPECT_GT(last_vertices_, 1000);  // a board with its grid and stones

    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.current == app->doc.game().root(); },
                             {KeyPress{GLFW_KEY_HOME}}));
    ASSERT_TRUE(frames_until(
        *app, [&]() { return app->doc.game().entry(app->doc.current).move_number() == 2; },
        {KeyPress{GLFW_KEY_RIGHT}, KeyPress{GLFW_KEY_X}}));
    // Ctrl+Right goes to the end of the line; Left steps back; Shift+Left steps ten back.
    frames_until(*app, [] { return true; }, {KeyPress{GLFW_KEY_RIGHT, true}});
    EXPECT_EQ(app->doc.current, app->doc.game().line_end(app->doc.game().root()));
    frames_until(*app, [] { return true; }, {KeyPress{GLFW_KEY_LEFT, false, false, true}});
    EXPECT_EQ(app->doc.current, app->doc.game().root());
}

TEST_F(AppFrames, EachFrameKeepsTheMainWindowsSizePlaceAndStateInTheSettings) {
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    const settings::UiSection& ui = app->shell.settings.ui;
    const auto frame_with = [&](const settings_sync::WindowReport& report) {
        FrameIo io;
        io.main_window = report;
        ui_.frame([&]() { frame::update(*app, io); });
    };
    // At the interface zoom of 1 and 2 native pixels per point: the place in pixels.
    frame_with({false, false, false, 900, 700, 30, 40, 2});
    EXPECT_EQ(ui.window_width, 900);
    EXPECT_EQ(ui.window_height, 700);
    EXPECT_EQ(ui.window_x, 60);
    EXPECT_EQ(ui.window_y, 80);
    EXPECT_FALSE(ui.window_maximized);
    // Maximized: the state is kept and the size and place stay those before.
    frame_with({false, true, false, 1500, 1000, 0, 0, 2});
    EXPECT_TRUE(ui.window_maximized);
    EXPECT_EQ(ui.window_width, 900);
    EXPECT_EQ(ui.window_x, 60);
}

TEST_F(AppFrames, TheMoveAskedForAtLaunchIsWhereTheRecordOpens) {
    const fs::path record = dir_ / "g.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    for (auto [move, expected] : {std::pair<std::uint32_t, std::uint32_t>{2, 2}, {0, 0}, {40, 7}}) {
        SCOPED_TRACE(move);
        auto app = make_app(record, move);
        ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
        EXPECT_EQ(app->doc.game().entry(app->doc.current).move_number(), expected);
    }
}

TEST_F(AppFrames, SaveWritesTheRecordAndTwoSavesLandInOrder) {
    const fs::path record = dir_ / "g.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
    fs::remove(record);
    input::run(*app, input::actions::Action::Save);
    input::run(*app, input::actions::Action::Save);
    EXPECT_EQ(app->doc.save_requests, 2u);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.saved_state.request == 2; }));
    EXPECT_NE(read_text(record).find(";B[pd]"), std::string::npos);
    EXPECT_FALSE(app->doc.document.unsaved_edits);
    EXPECT_TRUE(app->shell.notices.items().empty());
}

TEST_F(AppFrames, AFailedSaveRaisesItsNoticeWithSaveAs) {
    const fs::path record = dir_ / "g.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
    app->doc.document.path = dir_ / "g.sgf" / "inside-a-file.sgf";
    input::run(*app, input::actions::Action::Save);
    ASSERT_TRUE(frames_until(*app, [&]() { return !app->shell.notices.items().empty(); }));
    const Notice& n = app->shell.notices.items().back();
    EXPECT_EQ(n.level, NoticeLevel::Error);
    EXPECT_EQ(
        n.text.rfind("Could not save " + (dir_ / "g.sgf" / "inside-a-file.sgf").string() + ": ", 0),
        0u);
    EXPECT_EQ(std::get<NoticeCommand>(n.action).action, input::actions::Action::SaveAs);
    EXPECT_EQ(read_text(record), read_text(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf"));
}

// A comment left open at the end of the file: the record opens with all its moves and a notice
// of what was repaired.
TEST_F(AppFrames, ARecordEndingInsideACommentOpensWithAWarning) {
    const fs::path record = dir_ / "cut.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "unclosed-comment.sgf", record);
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&]() { return !app->shell.notices.items().empty(); }));
    const Notice& n = app->shell.notices.items().back();
    EXPECT_EQ(n.level, NoticeLevel::Warning);
    EXPECT_EQ(n.text.rfind("Read with warnings: ", 0), 0u) << n.text;
    EXPECT_NE(n.text.find("the record ends inside a value; the value was kept up to the end "
                          "(line 1)"),
              std::string::npos)
        << n.text;
    EXPECT_EQ(app->doc.document.path, record);
    EXPECT_EQ(app->doc.game().main_line().size(), 3u);
}

// One NUL byte in a record's comment, or in a GIB record, no longer refuses the record: it
// opens without the byte, and the notice says what was dropped and where.
TEST_F(AppFrames, ARecordHoldingANulByteOpensWithAWarningThatSaysWhatWasDropped) {
    using namespace std::string_literals;

    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
        std::size_t moves;
    };

    const Case cases[] = {
        {"g.sgf", "(;GM[1]SZ[19]\n;B[pd]C[a good\0 move];W[dd])"s,
         "Comment (C) held a NUL byte, which was dropped (line 2)", 3},
        {"g.gib", "\\[GAMEBLACKNAME=Lee\0\\]\nSTO 0 2 1 15 3\nSTO 0 3 2 3 15\n"s,
         "the record held a NUL byte, which was dropped (line 1)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path record = dir_ / c.name;
        std::ofstream(record, std::ios::binary) << c.bytes;
        auto app = make_app(record);
        ASSERT_TRUE(frames_until(*app, [&]() { return !app->shell.notices.items().empty(); }));
        const Notice& n = app->shell.notices.items().back();
        EXPECT_EQ(n.level, NoticeLevel::Warning);
        EXPECT_EQ(n.text.rfind("Read with warnings: ", 0), 0u) << n.text;
        EXPECT_NE(n.text.find(c.says), std::string::npos) << n.text;
        EXPECT_EQ(app->doc.game().main_line().size(), c.moves);
    }
}

// A stored layout of 120 nested splits (the limit is 100) starts on the default layout, board
// and all, and the window says why.
TEST_F(AppFrames, AStoredLayoutTooDeepStartsOnTheDefaultLayoutWithANotice) {
    std::string deep = R"({"editor": "board"})";
    for (int i = 0; i < 120; ++i)
        deep = R"({"split": "vertical", "fraction": 0.5, "first": )" + deep +
               R"(, "second": {"editor": "blank"}})";
    startup::StartupOptions opts = testing::data_folder_options(dir_);
    opts.settings.ui.layout = settings::layout_node(deep);
    auto app = testing::build_app(std::move(opts));
    ASSERT_TRUE(frames_until(*app, [&]() { return !app->shell.notices.items().empty(); }));
    const Notice& n = app->shell.notices.items().front();
    EXPECT_EQ(n.level, NoticeLevel::Warning);
    EXPECT_EQ(n.text,
              "Read with warnings: the stored layout nests 120 splits, more than 100; "
              "the default layout is shown in its place");
    EXPECT_EQ(app->shell.settings.ui.layout.json, settings::advanced_layout_node().json);
}

TEST_F(AppFrames, ABrokenRecordGivesTheLoadNoticeAndAnEmptyBoard) {
    const fs::path record = dir_ / "bad.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "unterminated.sgf", record);
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&]() { return !app->shell.notices.items().empty(); }));
    EXPECT_EQ(app->shell.notices.items().back().text,
              "Could not load " + record.string() + ": a bracket opened on line 1 is never closed");
    EXPECT_FALSE(app->doc.document.path);
    EXPECT_EQ(app->doc.game().node_count(), 1u);
}

TEST_F(AppFrames, SettingsChangesAreSavedAfterAPauseAndAtExit) {
    auto app = make_app(std::nullopt);
    app->shell.settings.ui.window_width = 1000;
    const auto t0 = std::chrono::steady_clock::now();
    frame::sync_settings(*app, t0);
    EXPECT_TRUE(app->shell.settings_deadline);
    frame::sync_settings(*app, t0 + 700ms);
    ASSERT_TRUE(app->work->pending_save);
    ASSERT_TRUE(app->work->pending_save->wait_for(10s));
    EXPECT_NE(read_text(dir_ / "data" / "settings.json").find("\"window_width\": 1000.0"),
              std::string::npos);

    app->shell.settings.ui.window_width = 1100;
    testing::exit_app(*app);
    EXPECT_NE(read_text(dir_ / "data" / "settings.json").find("\"window_width\": 1100.0"),
              std::string::npos);

    auto withheld = make_app(std::nullopt);
    withheld->shell.settings_unreadable = true;
    withheld->shell.settings.ui.window_width = 1200;
    testing::exit_app(*withheld);
    EXPECT_EQ(read_text(dir_ / "data" / "settings.json").find("1200"), std::string::npos);
}

}  // namespace
}  // namespace moriv::app

namespace moriv::app {
namespace {

// Save, then Save and quit: the first save's result arrives while the second runs. It is
// this document's, overtaken by a later save, so the guard waits for the later one; a result
// for a document since replaced is the replaced game's and leaves the guard asking again.
// The same holds for the game that waits to be opened once its save lands.
TEST_F(AppFrames, AnOvertakenSaveOfTheSameDocumentLetsTheLaterOneDecide) {
    auto app = make_app(std::nullopt);
    OpenDocument& doc = app->doc;
    doc.document.path = dir_ / "g.sgf";
    const std::string text = files::game_text(doc);
    doc.save_requests = 2;
    app->quit.state = QuitState::Saving;
    events::handle(*app,
                   event::DocumentSaved{dir_ / "g.sgf", text, 1, 0, std::nullopt, doc.document.id});
    EXPECT_EQ(app->quit.state, QuitState::Saving);
    events::handle(*app,
                   event::DocumentSaved{dir_ / "g.sgf", text, 2, 0, std::nullopt, doc.document.id});
    EXPECT_EQ(app->quit.state, QuitState::Closing);

    // Save first, then open the waiting game: the overtaken result leaves the mark set and the
    // game waiting; only the latest save's result opens it.
    int opened = 0;
    app->window_requests.replacement =
        windows::PendingReplacement{windows::ReplaceSource{}, [&](App&) {
                                        ++opened;
                                    }};
    app->window_requests.saving_before_replace = true;
    doc.save_requests = 4;
    events::handle(*app,
                   event::DocumentSaved{dir_ / "g.sgf", text, 3, 0, std::nullopt, doc.document.id});
    EXPECT_TRUE(app->window_requests.saving_before_replace);
    EXPECT_EQ(opened, 0);
    events::handle(*app,
                   event::DocumentSaved{dir_ / "g.sgf", text, 4, 0, std::nullopt, doc.document.id});
    EXPECT_FALSE(app->window_requests.saving_before_replace);
    EXPECT_EQ(opened, 1);

    app->quit.state = QuitState::Saving;
    events::handle(*app, event::DocumentSaved{dir_ / "old.sgf", text, 4, 0, std::nullopt,
                                              doc.document.id + 1});
    EXPECT_EQ(app->quit.state, QuitState::Asking);
    EXPECT_EQ(doc.document.path, dir_ / "g.sgf");
}

// Guess dead stones with no analysis, clicked in the Count window, warns in a notice drawn over
// that window (the window the player just clicked stands in front of every other one), and
// over every window but a menu or popup.
TEST_F(AppFrames, ANoticeRaisedFromTheCountWindowStandsInFrontOfIt) {
    access::set_listening(true);
    auto app = make_app(std::nullopt);
    // A notice shown and gone before: its window is older than the Count window.
    app->shell.notices.warn("Earlier");
    frames_until(*app,
                 [&] { return ImGui::FindWindowByName(panels::toasts::WINDOW_NAME) != nullptr; });
    app->shell.notices.remove(0);
    frames_until(*app, [] { return true; });
    app->board_input.tool = board::tool::Score{};
    ASSERT_TRUE(frames_until(*app, [&] { return ImGui::FindWindowByName(COUNT) != nullptr; }));
    const access::Node* guess = nullptr;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button && n.name == "Guess dead stones")
            guess = &n;
    }
    ASSERT_NE(guess, nullptr);
    ASSERT_TRUE(guess->bounds);
    const ImVec2 at(guess->bounds->x + guess->bounds->width / 2,
                    guess->bounds->y + guess->bounds->height / 2);
    ui_.pointer(at, true);
    frames_until(*app, [] { return true; });
    ui_.pointer(at, false);
    ASSERT_TRUE(frames_until(*app, [&] { return !app->shell.notices.items().empty(); }));
    frames_until(*app, [] { return true; });
    EXPECT_EQ(app->shell.notices.items().back().text, "Not enough analysis to mark dead stones");
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const auto order = [&](const char* name) {
        const ImGuiWindow* w = ImGui::FindWindowByName(name);
        return w == nullptr               ? -1
               : w->RootWindow == nullptr ? -1
                                          : ImGui::FindWindowDisplayIndex(w->RootWindow);
    };
    const int notices = order(panels::toasts::WINDOW_NAME);
    const ImGuiID notices_id = ImGui::FindWindowByName(panels::toasts::WINDOW_NAME)->ID;
    ASSERT_GE(notices, 0);
    for (const ImGuiWindow* w : g.Windows) {
        if (w->ParentWindow != nullptr || !w->Active || w->ID == notices_id ||
            (w->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)) != 0)
            continue;
        EXPECT_LT(ImGui::FindWindowDisplayIndex(const_cast<ImGuiWindow*>(w)), notices) << w->Name;
    }
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app
