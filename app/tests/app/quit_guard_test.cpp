#include <gtest/gtest.h>

#include "app/app.h"
#include "app/windows.h"
#include "support/headless_imgui.h"

namespace moriv::app::windows {
namespace {

class QuitGuard : public ::testing::Test {
protected:
    FrameIo run_frame(bool os_close = false) {
        FrameIo io;
        io.os_close_requested = os_close;
        ui_.frame([&]() { handle_close_request(app_, io); });
        return io;
    }

    testing::HeadlessImgui ui_;
    App app_;
};

TEST_F(QuitGuard, NothingUnsavedClosesAtOnce) {
    app_.quit_requested = true;
    EXPECT_TRUE(run_frame().close_window);
    EXPECT_EQ(app_.quit_state, QuitState::Closed);

    App other;
    FrameIo io;
    io.os_close_requested = true;
    ui_.frame([&]() { handle_close_request(other, io); });
    EXPECT_TRUE(io.close_window);
    EXPECT_FALSE(io.cancel_close);
}

TEST_F(QuitGuard, UnsavedEditsAskAndEscapeCancels) {
    app_.document.unsaved_edits = true;
    app_.relaunch_after_update = true;
    FrameIo io = run_frame(true);
    EXPECT_TRUE(io.cancel_close);
    EXPECT_FALSE(io.close_window);
    EXPECT_EQ(app_.quit_state, QuitState::Asking);
    run_frame();
    EXPECT_EQ(app_.quit_state, QuitState::Asking);
    ui_.press(GLFW_KEY_ESCAPE);
    run_frame();
    EXPECT_EQ(app_.quit_state, QuitState::Idle);
    EXPECT_FALSE(app_.relaunch_after_update);
    EXPECT_FALSE(run_frame().close_window);
}

TEST_F(QuitGuard, SaveAndQuitWithoutAFileKeepsAsking) {
    // Enter means Save and quit; an untitled game has no file to save to, so the question
    // stands rather than the game being lost.
    app_.document.unsaved_edits = true;
    app_.quit_requested = true;
    run_frame();
    run_frame();
    ui_.press(GLFW_KEY_ENTER);
    run_frame();
    EXPECT_EQ(app_.quit_state, QuitState::Asking);
}

TEST_F(QuitGuard, SaveOutcomesMoveTheGuardOn) {
    struct Case {
        std::uint8_t outcome;
        QuitState after;
    };

    for (const Case& c :
         {Case{0, QuitState::Closing}, Case{1, QuitState::Asking}, Case{2, QuitState::Closing},
          Case{3, QuitState::Asking}, Case{4, QuitState::Asking}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        app_.quit_state = QuitState::Saving;
        quit_after_save(app_, c.outcome);
        EXPECT_EQ(app_.quit_state, c.after);
    }
    app_.quit_state = QuitState::Idle;
    quit_after_save(app_, 0);
    EXPECT_EQ(app_.quit_state, QuitState::Idle);
}

TEST_F(QuitGuard, ResetPendingNeverAsks) {
    app_.document.unsaved_edits = true;
    app_.settings_reset_pending = true;
    FrameIo io = run_frame(true);
    EXPECT_FALSE(io.cancel_close);
    EXPECT_EQ(app_.quit_state, QuitState::Idle);
}

TEST(DocumentTitle, KindsAndNames) {
    document::Document d;
    EXPECT_EQ(document_title(d), "Untitled");
    d.path = "/games/a.sgf";
    EXPECT_EQ(document_title(d), "a.sgf");
    EXPECT_EQ(window_title(d, true), "*a.sgf — Moriv.AI");
    d.origin = document::origin::Imported{"/games/b.gib"};
    EXPECT_EQ(document_title(d), "b.gib · imported");
    d.origin = document::origin::Server{"KGS", "Ann", "Bo"};
    EXPECT_EQ(document_title(d), "KGS: Ann vs Bo · imported");
    d.origin = document::origin::Pasted{};
    EXPECT_EQ(document_title(d), "pasted record · imported");
    EXPECT_EQ(path_name("/"), "/");
    EXPECT_EQ(unsaved_text(false, false), "Everything in this game is saved.");
}

}  // namespace
}  // namespace moriv::app::windows
