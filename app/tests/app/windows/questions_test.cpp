// The questions before a game or its analysis is lost, driven in headless frames of a whole
// App: keys and clicks on the buttons the accessibility record shows, and what each answer
// does to the open game.
#include <algorithm>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/quit_guard.h"
#include "app/windows/requests.h"
#include "layouts/experience.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/question.h"

namespace moriv::app::windows {
namespace {

// Fixture for questions drawn over a live App. Tests set the App's state directly, run frames,
// then look for windows, buttons and texts in the accessibility record of the last frame.
// googletest builds a new fixture for each test, but a loop over cases inside one test shares it,
// so such loops must reset what an earlier case left behind.
class Questions : public ::testing::Test {
protected:
    // Listening is a process-wide switch, not part of the App, so TearDown turns it off again for
    // the tests that follow.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // Runs one frame that draws only what apply_requests draws, not the whole App's update. The
    // record is opened and closed around that call, so node() and window_names() describe this
    // frame only after it returns.
    FrameIo frame() {
        FrameIo io;
        ui_.frame([&]() {
            access::begin_frame();
            apply_requests(app_, io);
            access::end_frame();
        });
        return io;
    }

    // Returns a copy, so the result stays usable after later frames renew the record. When several
    // nodes share role and name, the first in the record wins.
    static std::optional<access::Node> node(access::Role role, std::string_view name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    // Keeps the order of the record, and a name once for each node that carries it. The order
    // tests compare positions in this list.
    static std::vector<std::string> window_names() {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Window)
                out.push_back(n.name);
        }
        return out;
    }

    // Moves to the button, presses and releases it.
    void click(std::string_view button) {
        // The bounds come from the frame recorded last, so the button must already have been
        // drawn. A failed assertion here leaves only click(), not the test that called it.
        const auto b = node(access::Role::Button, button);
        ASSERT_TRUE(b && b->bounds) << button;
        // The middle of the button: with x 100 and width 40 the pointer goes to 120.
        const ImVec2 at(b->bounds->x + b->bounds->width / 2, b->bounds->y + b->bounds->height / 2);
        // Hover, press and release each get a frame of their own, because the toolkit recognises a
        // click by comparing the mouse state of one frame with that of the next.
        ui_.pointer(at, false);
        frame();
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
    }

    void key(int glfw_key) {
        ui_.press(glfw_key);
        frame();
    }

    // A replacement that only counts how often it was opened.
    void offer_counted(ReplaceSource source) {
        // offer() either runs the callback before it returns or keeps it in window_requests for a
        // later answer. The callback holds a pointer to the fixture, which is sound because the
        // App that stores it is a member of that same fixture.
        offer(app_, PendingReplacement{std::move(source), [this](App&) {
                                           ++opened_;
                                       }});
    }

    // Members are destroyed in reverse order, so the App goes before the toolkit harness it was
    // drawn with. Keep this declared ahead of app_.
    testing::HeadlessImgui ui_;
    App app_;
    int opened_ = 0;
};

// Moves and nodes differ on purpose for the text test: 2 moves and 3 nodes must read as "2 moves
// (3 positions)", so swapping the two would show.
ReplaceSource file_source() {
    ReplaceSource s;
    s.origin = ReplaceOrigin::OpenedFile;
    s.path = "/games/other.sgf";
    s.nodes = 3;
    s.moves = 2;
    return s;
}

TEST_F(Questions, AGameWithoutUnsavedEditsIsReplacedAtOnceAndEditsAskFirst) {
    // With nothing unsaved the callback runs inside offer() itself: the count is 1 before any
    // frame was drawn, and no request is stored.
    offer_counted(file_source());
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(app_.window_requests.replacement);

    app_.doc.document.unsaved_edits = true;
    offer_counted(file_source());
    frame();
    frame();
    // Still the one opening from the first offer; the second offer waits in window_requests.
    EXPECT_EQ(opened_, 0 + 1);
    ASSERT_TRUE(app_.window_requests.replacement);
    EXPECT_TRUE(node(access::Role::Window, "Replace this game?"));
    for (const char* b : {"Save first", "Replace", "Cancel"})
        EXPECT_TRUE(node(access::Role::Button, b)) << b;
    // Unanswered, it stands frame after frame.
    frame();
    EXPECT_TRUE(app_.window_requests.replacement);
}

TEST_F(Questions, TheKeysAnswerTheReplaceQuestion) {
    struct Case {
        const char* what;
        bool unsaved_edits;
        int key;
        int opened;
        bool still_asking;
        std::size_t notices;
    };

    for (const Case& c : {
             // A salvaged paste asks even over a saved game; Enter takes Replace then.
             Case{"salvaged paste, Enter", false, GLFW_KEY_ENTER, 1, false, 0},
             // Enter means Save first; an untitled game asks for a name first, and the
             // record waits for the save.
             Case{"unsaved, Enter", true, GLFW_KEY_ENTER, 0, true, 0},
             // Escape cancels: the game stays, only the log hears of it.
             Case{"unsaved, Escape", true, GLFW_KEY_ESCAPE, 0, false, 0},
         }) {
        SCOPED_TRACE(c.what);
        // The cases share one App, and the second one ends with its question still standing.
        // Without this reset that request would carry over into the Escape case.
        app_.window_requests = {};
        app_.shell.notices.items().clear();
        opened_ = 0;
        app_.doc.document.unsaved_edits = c.unsaved_edits;
        ReplaceSource paste;
        paste.origin = ReplaceOrigin::Pasted;
        // The warning text is what makes the first case ask at all, since its game has no unsaved
        // edits.
        paste.paste_warnings = "line 1: a missing bracket was added";
        offer_counted(paste);
        frame();
        frame();
        // Save first is offered only when there are edits to save, and this is why Enter means
        // Replace in the first case and Save first in the second.
        EXPECT_EQ(node(access::Role::Button, "Save first").has_value(), c.unsaved_edits);
        key(c.key);
        frame();
        EXPECT_EQ(opened_, c.opened);
        EXPECT_EQ(app_.window_requests.replacement.has_value(), c.still_asking);
        EXPECT_EQ(app_.shell.notices.items().size(), c.notices);
    }
    EXPECT_EQ(app_.shell.notices.items().size(), 0u);
}

TEST_F(Questions, ClickingReplaceOpensTheWaitingGame) {
    app_.doc.document.unsaved_edits = true;
    offer_counted(file_source());
    frame();
    frame();
    click("Replace");
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(app_.window_requests.replacement);
    // The record after click() is that of the release frame, in which the window may still have
    // been drawn before its button answered. One more frame shows the state after the answer.
    frame();
    EXPECT_FALSE(node(access::Role::Window, "Replace this game?"));
}

TEST_F(Questions, ASaveAskedForFirstOpensTheGameOnlyWhenItLanded) {
    struct Case {
        SaveOutcome outcome;
        int opened;
    };

    // What decides is whether the game's edits reached the file. AnalysisMissed lost only
    // analysis, so the waiting game opens; after the last three outcomes the open game would lose
    // edits, so nothing is opened.
    for (const Case& c : {Case{SaveOutcome::Saved, 1}, Case{SaveOutcome::AnalysisMissed, 1},
                          Case{SaveOutcome::EditsMissed, 0}, Case{SaveOutcome::Failed, 0},
                          Case{SaveOutcome::Superseded, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        opened_ = 0;
        app_.doc.document.unsaved_edits = true;
        offer_counted(file_source());
        // Set by hand, so no real save runs; after_save() below delivers the outcome of the case
        // as if one had finished.
        app_.window_requests.saving_before_replace = true;
        frame();
        frame();
        // While the save runs only the saving form shows, and keys answer nothing; the
        // question itself stays readable above the spinner.
        EXPECT_TRUE(node(access::Role::Text, "Saving…"));
        EXPECT_TRUE(node(access::Role::Text, "This game has changes that are not saved."));
        EXPECT_FALSE(node(access::Role::Button, "Replace"));
        key(GLFW_KEY_ESCAPE);
        EXPECT_TRUE(app_.window_requests.replacement);
        after_save(app_, c.outcome);
        EXPECT_EQ(opened_, c.opened);
        EXPECT_FALSE(app_.window_requests.saving_before_replace);
        // Not written: the question is asked again.
        EXPECT_EQ(app_.window_requests.replacement.has_value(), c.opened == 0);
        // The three outcomes that open nothing leave the question pending, and it must not reach
        // the next case.
        app_.window_requests = {};
    }
}

TEST_F(Questions, OnlyAClickOnDiscardThrowsTheAnalysisAway) {
    // Indexing creates an empty entry for the current node. One entry is enough to tell kept
    // analysis (size 1) from discarded analysis (empty).
    app_.doc.review().analyses[app_.doc.current];
    // Both keys close the question and keep the analysis, so a stray Enter cannot discard it.
    for (int k : {GLFW_KEY_ENTER, GLFW_KEY_ESCAPE}) {
        app_.commands.windows.recompute_question = true;
        frame();
        frame();
        ASSERT_TRUE(node(access::Role::Window, "Discard all analysis?"));
        key(k);
        EXPECT_FALSE(app_.commands.windows.recompute_question);
        EXPECT_EQ(app_.doc.review().analyses.size(), 1u);
        // Draws a frame without the question before it is raised again, so that the next round
        // starts with a newly opened window.
        frame();
    }
    app_.commands.windows.recompute_question = true;
    frame();
    frame();
    click("Discard");
    EXPECT_FALSE(app_.commands.windows.recompute_question);
    EXPECT_TRUE(app_.doc.review().analyses.empty());
}

TEST_F(Questions, ARestoreAndAReplacementStandingTogetherAreBothDrawnRestoreFirst) {
    // The restore question is never answered here, so the test does not depend on a file at this
    // path.
    app_.recovery.pending.push_back(
        recovery::RecoveryEntry{"1-1", "/nowhere/1-1.sgf", recovery::Meta{}});
    app_.doc.document.unsaved_edits = true;
    offer_counted(file_source());
    // The order is checked from the first frame on which both questions stand, not only once they
    // have settled.
    for (int i = 0; i < 3; ++i) {
        frame();
        const auto names = window_names();
        const auto restore = std::find(names.begin(), names.end(), "Restore unsaved game?");
        const auto replace = std::find(names.begin(), names.end(), "Replace this game?");
        ASSERT_NE(restore, names.end()) << "frame " << i;
        ASSERT_NE(replace, names.end()) << "frame " << i;
        // The iterators point into the same vector, so the smaller one is the window recorded
        // earlier. The assertions above rule out the end iterator, which would make the comparison
        // meaningless.
        EXPECT_LT(restore, replace);
    }
    // The later one lies on top and takes the keys; the restore question stays.
    key(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(app_.window_requests.replacement);
    frame();
    EXPECT_EQ(app_.recovery.pending.size(), 1u);
    EXPECT_TRUE(node(access::Role::Window, "Restore unsaved game?"));
}

// With every window that is built open and every question pending, one frame draws them all,
// in the one fixed order; and with nothing open or pending a frame draws no window.
TEST_F(Questions, EveryWindowAndQuestionIsDrawnInOneFixedOrder) {
    // The baseline: a fresh App with nothing open or pending records no window, so each window
    // seen below comes from the state set here.
    frame();
    EXPECT_TRUE(window_names().empty());
    // The windows first: the toolkit cannot bring a window up in the very frame a question
    // behind which it would open first appears.
    WindowFlags& w = app_.commands.windows;
    w.settings = true;
    app_.editors.layouts.open = true;
    w.shortcuts = true;
    w.logs = true;
    frame();
    app_.recovery.pending.push_back(
        recovery::RecoveryEntry{"1-1", "/nowhere/1-1.sgf", recovery::Meta{}});
    app_.doc.document.unsaved_edits = true;
    offer_counted(file_source());
    w.recompute_question = true;
    app_.areas.pending_switch =
        app::layouts::PendingSwitch{experience::Experience::Simple, "My layout"};
    const std::vector<std::string> order{"Settings",
                                         "Restore unsaved game?",
                                         "Layouts",
                                         "Replace this game?",
                                         "Discard all analysis?",
                                         "Replace your layout?",
                                         "Keyboard Shortcuts",
                                         "Logs"};
    for (int i = 0; i < 2; ++i) {
        frame();
        std::vector<std::string> seen;
        // Keeps the first appearance of each expected name and skips other windows. A record of
        // Settings, some other window, Settings, Layouts gives Settings, Layouts. A missing window
        // leaves the list short, so the comparison checks presence as well as order.
        for (const std::string& name : window_names()) {
            if (std::find(order.begin(), order.end(), name) != order.end() &&
                std::find(seen.begin(), seen.end(), name) == seen.end())
                seen.push_back(name);
        }
        EXPECT_EQ(seen, order) << "frame " << i;
    }
    // Nothing was answered: every pending item is still there.
    EXPECT_EQ(app_.recovery.pending.size(), 1u);
    EXPECT_TRUE(app_.window_requests.replacement);
    EXPECT_TRUE(app_.areas.pending_switch);
    EXPECT_EQ(opened_, 0);
}

TEST(QuestionTexts, TheReplaceBodyNamesWhatReplacesTheGame) {
    struct Case {
        const char* what;
        ReplaceSource source;
        std::vector<std::string> lines;
    };

    ReplaceSource server;
    server.origin = ReplaceOrigin::ServerGame;
    // A server game is named by its server and players; the path is filled in to show that it does
    // not reach the text.
    server.path = "/ignored.sgf";
    server.server = "KGS";
    server.black = "alpha";
    server.white = "beta";
    server.nodes = 212;
    server.moves = 211;
    // A record of a single node: moves keeps its default, and the text must read "0 moves" beside
    // the singular "1 position". The repair warning comes as a line of its own before the
    // replacement line.
    ReplaceSource root_paste;
    root_paste.origin = ReplaceOrigin::Pasted;
    root_paste.nodes = 1;
    root_paste.paste_warnings = "two values were dropped";
    ReplaceSource fresh;
    fresh.origin = ReplaceOrigin::NewGame;

    for (const Case& c : {
             Case{"file",
                  file_source(),
                  {"Opening /games/other.sgf replaces the open game with one of 2 moves "
                   "(3 positions)."}},
             Case{"server",
                  server,
                  {"Opening the KGS game alpha – beta replaces the open game with one of 211 "
                   "moves (212 positions)."}},
             Case{"salvaged paste of a root",
                  root_paste,
                  {"The pasted record was damaged and had to be repaired: two values were "
                   "dropped",
                   "Pasting the game on the clipboard replaces the open game with one of 0 "
                   "moves (1 position)."}},
             Case{"new game", fresh, {"The new game replaces the open one."}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(replace_warnings_dialog(std::nullopt, c.source), c.lines);
    }
    // The optional first argument becomes the first line, ahead of the line about the source,
    // which gives two lines for a new game.
    const auto with_unsaved = replace_warnings_dialog(std::string("unsaved"), fresh);
    ASSERT_EQ(with_unsaved.size(), 2u);
    EXPECT_EQ(with_unsaved.front(), "unsaved");
}

TEST(QuestionTexts, UnsavedTextAndPathName) {
    EXPECT_EQ(unsaved_text(true, false), "This game has changes that are not saved.");
    EXPECT_EQ(unsaved_text(true, true), "This game has changes and analysis that are not saved.");
    EXPECT_EQ(unsaved_text(false, true), "This game has analysis that is not saved.");
    EXPECT_EQ(unsaved_text(false, false), "Everything in this game is saved.");

    // Analysis is unsaved once the counter moved past what the last save wrote.
    App app;
    app.doc.change_counter = 7;
    // The second number is compared with the change counter: 7 against 7 means the analysis is
    // saved, 8 against 7 means it is not.
    app.doc.document.saved_state = document::SavedState{1, 7};
    EXPECT_FALSE(analysis_unsaved(app));
    app.doc.change_counter = 8;
    EXPECT_TRUE(analysis_unsaved(app));

    EXPECT_EQ(path_name("/games/a.sgf"), "a.sgf");
    // A path without a file name comes back whole instead of as an empty name.
    EXPECT_EQ(path_name("/"), "/");
}

TEST_F(Questions, WhileSavingBeforeQuittingTheQuestionStaysAboveItsSpinnerRow) {
    app_.doc.document.unsaved_edits = true;
    // The state is set directly, so no save is started and the dialog stays in its saving form for
    // as long as the test needs it.
    app_.quit.state = QuitState::Saving;
    // The quit dialog is drawn by quit_guard, not by apply_requests, so this test needs its own
    // frame in place of the fixture's frame().
    auto quit_frame = [&]() {
        ui_.frame([&]() {
            access::begin_frame();
            FrameIo io;
            quit_guard::handle_close_request(app_, io);
            access::end_frame();
        });
    };
    quit_frame();
    quit_frame();
    const auto question = node(access::Role::Text, "This game has changes that are not saved.");
    const auto saving = node(access::Role::Text, "Saving…");
    ASSERT_TRUE(question && saving);
    EXPECT_TRUE(node(access::Role::Window, "Unsaved changes"));
    EXPECT_FALSE(node(access::Role::Button, "Cancel"));
    // The saving is over: the dialog and its row go.
    app_.quit.state = QuitState::Idle;
    app_.doc.document.unsaved_edits = false;
    quit_frame();
    quit_frame();
    EXPECT_FALSE(node(access::Role::Text, "Saving…"));
}

}  // namespace
}  // namespace moriv::app::windows
