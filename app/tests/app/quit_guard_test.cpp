#include "app/quit_guard.h"

#include <functional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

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

// The question by keys alone, as a screen reader user meets it: the button with the keyboard
// is the one the accessibility record reads as the focus.
class QuitQuestionKeys : public QuitGuard {
protected:
    void SetUp() override {
        ui_.keyboard_navigation();
        access::set_listening(true);
    }

    void TearDown() override { access::set_listening(false); }

    FrameIo frame() {
        FrameIo io;
        ui_.frame([&]() {
            access::begin_frame();
            if (field_)
                field_();
            handle_close_request(app_, io);
            access::end_frame();
        });
        return io;
    }

    static std::string focused_button() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Button && n.focused == true)
                return n.name;
        }
        return "";
    }

    // The key pressed in one frame, and the frame after it that shows where it led.
    FrameIo key(int glfw_key, bool shift = false) {
        if (shift) {
            ui_.press_shifted(glfw_key);
        } else {
            ui_.press(glfw_key);
        }
        FrameIo io = frame();
        const FrameIo after = frame();
        io.close_window = io.close_window || after.close_window;
        return io;
    }

    // A window with a text field drawn before the question, while set.
    std::function<void()> field_;

    void ask() {
        app_.doc.document.unsaved_edits = true;
        app_.quit.requested = true;
        for (int i = 0; i < 3; ++i)
            frame();
        ASSERT_EQ(app_.quit.state, QuitState::Asking);
    }
};

TEST_F(QuitQuestionKeys, TabReachesEachButtonAndWrapsRound) {
    ask();
    // It comes up with the keyboard on its default button, Save and quit (the last of the
    // row here), and Tab goes round the row from there, Shift+Tab back.
    EXPECT_EQ(focused_button(), "Save and quit");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        key(GLFW_KEY_TAB);
        seen.push_back(focused_button());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Discard and quit", "Cancel", "Save and quit"}));
    key(GLFW_KEY_TAB, true);
    EXPECT_EQ(focused_button(), "Cancel");
    key(GLFW_KEY_TAB, true);
    EXPECT_EQ(focused_button(), "Discard and quit");
    // Only the presses answered: the question still stands.
    EXPECT_EQ(app_.quit.state, QuitState::Asking);
    // Cancelled and asked again while a text field had the keyboard (as when the file dialog
    // its Save and quit opened is cancelled), it comes up on its default button once more, not
    // on the first of the row: Enter must not quit without saving.
    key(GLFW_KEY_ESCAPE);
    ASSERT_EQ(app_.quit.state, QuitState::Idle);
    char name[16] = "game.sgf";
    field_ = [&name]() {
        ImGui::Begin("Save As");
        if (!ImGui::IsAnyItemActive())
            ImGui::SetKeyboardFocusHere();
        ImGui::InputText("Name", name, sizeof name);
        ImGui::End();
    };
    for (int i = 0; i < 4; ++i)
        frame();
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);
    field_ = {};
    ask();
    EXPECT_EQ(focused_button(), "Save and quit");
    frame();
    EXPECT_EQ(focused_button(), "Save and quit");
}

TEST_F(QuitQuestionKeys, EnterAndSpacePressTheButtonWithTheKeyboardAndEscapeCancels) {
    struct Case {
        const char* what;
        int tabs;
        int key;
        QuitState after;
        bool closes;
    };

    for (const Case& c : {
             Case{"Enter on Cancel", 2, GLFW_KEY_ENTER, QuitState::Idle, false},
             Case{"Space on Cancel", 2, GLFW_KEY_SPACE, QuitState::Idle, false},
             Case{"Escape on Discard and quit", 1, GLFW_KEY_ESCAPE, QuitState::Idle, false},
             Case{"Enter on Discard and quit", 1, GLFW_KEY_ENTER, QuitState::Closed, true},
         }) {
        SCOPED_TRACE(c.what);
        app_.quit = {};
        ask();
        for (int i = 0; i < c.tabs; ++i)
            key(GLFW_KEY_TAB);
        const FrameIo io = key(c.key);
        EXPECT_EQ(app_.quit.state, c.after);
        EXPECT_EQ(io.close_window, c.closes);
        // A question answered takes nothing of its keys along to the next one.
        frame();
    }
}

TEST(QuitQuestion, SaysWhenEverythingIsSaved) {
    EXPECT_EQ(unsaved_text(false, false), "Everything in this game is saved.");
}

}  // namespace
}  // namespace moriv::app::quit_guard
