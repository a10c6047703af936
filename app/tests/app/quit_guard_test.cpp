#include "app/quit_guard.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/headless_imgui.h"

namespace moriv::app::quit_guard {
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
    app_.quit.requested = true;
    EXPECT_TRUE(run_frame().close_window);
    EXPECT_EQ(app_.quit.state, QuitState::Closed);

    App other;
    FrameIo io;
    io.os_close_requested = true;
    ui_.frame([&]() { handle_close_request(other, io); });
    EXPECT_TRUE(io.close_window);
    EXPECT_FALSE(io.cancel_close);
}

TEST_F(QuitGuard, UnsavedEditsAskAndEscapeCancels) {
    app_.doc.document.unsaved_edits = true;
    // The close that Update and restart asks for, cancelled: a later close restarts nothing.
    app_.updates.relaunch = true;
    FrameIo io = run_frame(true);
    EXPECT_TRUE(io.cancel_close);
    EXPECT_FALSE(io.close_window);
    EXPECT_EQ(app_.quit.state, QuitState::Asking);
    run_frame();
    EXPECT_EQ(app_.quit.state, QuitState::Asking);
    ui_.press(GLFW_KEY_ESCAPE);
    run_frame();
    EXPECT_EQ(app_.quit.state, QuitState::Idle);
    EXPECT_FALSE(app_.updates.relaunch);
    EXPECT_FALSE(run_frame().close_window);
}

TEST_F(QuitGuard, SaveAndQuitWithoutAFileAsksForOneFirst) {
    // Enter means Save and quit; an untitled game has no file to save to, so the save dialog
    // opens and the question waits for it, rather than the game being lost.
    app_.doc.document.unsaved_edits = true;
    app_.quit.requested = true;
    run_frame();
    run_frame();
    ui_.press(GLFW_KEY_ENTER);
    run_frame();
    EXPECT_EQ(app_.quit.state, QuitState::Asking);
    EXPECT_TRUE(app_.quit.awaiting_path);
    EXPECT_TRUE(app_.dialogs.files.busy());
    EXPECT_FALSE(run_frame().close_window);
}

TEST_F(QuitGuard, SaveOutcomesMoveTheGuardOn) {
    struct Case {
        SaveOutcome outcome;
        QuitState after;
    };

    for (const Case& c : {Case{SaveOutcome::Saved, QuitState::Closing},
                          Case{SaveOutcome::EditsMissed, QuitState::Asking},
                          Case{SaveOutcome::AnalysisMissed, QuitState::Closing},
                          Case{SaveOutcome::Superseded, QuitState::Asking},
                          Case{SaveOutcome::Failed, QuitState::Asking}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        app_.quit.state = QuitState::Saving;
        after_save(app_.quit, c.outcome);
        EXPECT_EQ(app_.quit.state, c.after);
    }
    app_.quit.state = QuitState::Idle;
    after_save(app_.quit, SaveOutcome::Saved);
    EXPECT_EQ(app_.quit.state, QuitState::Idle);
}

TEST_F(QuitGuard, ResetPendingNeverAsks) {
    app_.doc.document.unsaved_edits = true;
    app_.shell.settings_reset_pending = true;
    FrameIo io = run_frame(true);
    EXPECT_FALSE(io.cancel_close);
    EXPECT_EQ(app_.quit.state, QuitState::Idle);
}

TEST(QuitQuestion, SaysWhenEverythingIsSaved) {
    EXPECT_EQ(unsaved_text(false, false), "Everything in this game is saved.");
}

}  // namespace
}  // namespace moriv::app::quit_guard
