// The report windows in headless frames: Send only with text beyond white space, the trimmed
// text and the game choice answered, a suggestion never carrying the game, and the thanks with
// Close showing the form again.
#include "windows/feedback/window.h"

#include <gtest/gtest.h>

#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::feedback {
namespace {

using feedback_flow::FeedbackKind;

// Draws the window once per frame call and finds its controls through the accessibility tree. The
// state and the open flag live in the fixture, so what one frame changes is seen by the next.
class FeedbackWindow : public ::testing::Test {
protected:
    // Listening is switched through a free function and not through an object of the fixture, so
    // TearDown has to switch it off again for the tests that follow.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // The window has to be drawn between begin_frame and end_frame for its controls to be in
    // last_frame afterwards.
    std::optional<FeedbackSubmission> frame(FeedbackKind kind) {
        std::optional<FeedbackSubmission> got;
        ui_.frame([&]() {
            access::begin_frame();
            got = open_window(state_, kind, open_);
            access::end_frame();
        });
        return got;
    }

    // Searches the last finished frame, so a change to state_ shows up here only after another
    // frame. With two controls of the same role and name the first one wins.
    static std::optional<access::Node> node(access::Role role, std::string_view name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    // Clicks the named control; answers what the window gave in those frames.
    std::optional<FeedbackSubmission> click(FeedbackKind kind,
                                            access::Role role,
                                            std::string_view name) {
        // The place to click comes from the frame before, so the control must have been drawn
        // already.
        const auto b = node(role, name);
        EXPECT_TRUE(b && b->bounds) << name;
        if (!b || !b->bounds)
            return std::nullopt;
        const ImVec2 at(b->bounds->x + b->bounds->width / 2, b->bounds->y + b->bounds->height / 2);
        std::optional<FeedbackSubmission> got;
        // Up, down, up: the first frame moves the pointer over the control, the second presses and
        // the third releases. An answer from an earlier frame is kept when a later one gives
        // nothing.
        for (bool down : {false, true, false}) {
            ui_.pointer(at, down);
            if (auto s = frame(kind))
                got = s;
        }
        return got;
    }

    testing::HeadlessImgui ui_;
    feedback_flow::FeedbackWindowState state_;
    bool open_ = true;
};

TEST_F(FeedbackWindow, SendsTheTrimmedTextOnlyWhenThereIsSome) {
    state_.text = "  \n  ";
    // Drawn twice because ImGui may need a first frame to measure a new window.
    frame(FeedbackKind::Bug);
    frame(FeedbackKind::Bug);
    ASSERT_TRUE(node(access::Role::Window, "Report a Bug"));
    const auto send = node(access::Role::Button, "Send");
    ASSERT_TRUE(send);
    EXPECT_EQ(send->value, "disabled");
    // The disabled button is still in the tree with its bounds, so the click really lands on it
    // and must give nothing.
    EXPECT_FALSE(click(FeedbackKind::Bug, access::Role::Button, "Send"));

    state_.text = "  the board froze\n";
    click(FeedbackKind::Bug, access::Role::CheckBox, "Attach the open game");
    EXPECT_TRUE(state_.include_game);
    const auto sent = click(FeedbackKind::Bug, access::Role::Button, "Send");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->message, "the board froze");
    EXPECT_TRUE(sent->include_game);
    // The draft stays until the report arrives; a second Send is impossible meanwhile.
    EXPECT_EQ(state_.text, "  the board froze\n");
    EXPECT_TRUE(state_.sending);
    EXPECT_FALSE(click(FeedbackKind::Bug, access::Role::Button, "Send"));
}

TEST_F(FeedbackWindow, ASuggestionNeverCarriesTheGameAndTheThanksCloseToTheForm) {
    state_.text = "a darker theme";
    state_.include_game = true;
    frame(FeedbackKind::Suggestion);
    frame(FeedbackKind::Suggestion);
    ASSERT_TRUE(node(access::Role::Window, "Make a Suggestion"));
    EXPECT_FALSE(node(access::Role::CheckBox, "Attach the open game"));
    const auto sent = click(FeedbackKind::Suggestion, access::Role::Button, "Send");
    ASSERT_TRUE(sent);
    // The flag set in state_ above is still left out of the submission: the kind decides, not only
    // the hidden check box.
    EXPECT_FALSE(sent->include_game);

    // The test plays the part of the code that handles the delivery: sending ends, sent is set and
    // the draft is dropped.
    state_.sending = false;
    state_.sent = true;
    state_.text.clear();
    frame(FeedbackKind::Suggestion);
    EXPECT_TRUE(node(access::Role::Text, "Thank you: your suggestion has arrived."));
    click(FeedbackKind::Suggestion, access::Role::Button, "Close");
    EXPECT_FALSE(open_);
    // Close also clears sent, so the next opening starts with the form and not with the old
    // thanks.
    EXPECT_FALSE(state_.sent);
}

}  // namespace
}  // namespace moriv::app::feedback
