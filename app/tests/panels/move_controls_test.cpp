/*
 * Draws the row of move controls in a headless toolkit and checks it through the accessibility
 * nodes it records, with no window or pixels involved. The fixture holds the state the row reads,
 * the filter it may change and the requests it gives back. A test sets the state, draws frames,
 * finds a control by role and name, then feeds mouse or keyboard input at its bounds. Nothing here
 * carries a request out, so the state stays as the test set it and the row is seen before any
 * answer from the board.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "panels/move_controls/panel.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::move_controls {
namespace {

using input::actions::Action;

// Position 0 stands for no finding and is written as a dash before the total. In a filter the
// second value picks the class when the kind is Class: index 1 is "Mistake" in the default scale.
TEST(FindingBox, TextsOfAPositionAndOfNone) {
    EXPECT_EQ(finding_box_text(3, 10), "3/10");
    EXPECT_EQ(finding_box_text(0, 10), "–/10");
    const review::MistakeClasses classes = review::classes::defaults();
    EXPECT_EQ(findings_kind_label({review::FindingsKind::Mistakes, 0, 2}, classes), "Losses");
    EXPECT_EQ(findings_kind_label({review::FindingsKind::Class, 1, 0}, classes), "Mistake");
}

class ControlsRow : public ::testing::Test {
protected:
    void SetUp() override {
        // Without listening there would be no recorded nodes for find() to search. The switch
        // lives outside the fixture, so TearDown turns it off again for the tests that follow.
        access::set_listening(true);
        state_.move_number = 10;
        state_.last_move_number = 120;
        // The state keeps a pointer to the classes, which must live as long as it is drawn; both
        // are members of the fixture.
        state_.classes = &classes_;
    }

    void TearDown() override { access::set_listening(false); }

    void frame(float width = 900) {
        // Requests are emptied before drawing, so after a call they hold what that one frame asked
        // for and nothing from earlier frames.
        requests_ = {};
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({width, 60});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            centered_row(state_, filter_, requests_, ImGui::GetID("controls"));
            ImGui::End();
            access::end_frame();
        });
    }

    // The node returned belongs to the list of the last frame, so read what is needed from it
    // before drawing again. A miss is recorded as a failure and gives null without ending the
    // test.
    const access::Node* find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        ADD_FAILURE() << "nothing named " << name;
        return nullptr;
    }

    static ImVec2 centre(const access::Node* n) {
        return {n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
    }

    app::testing::HeadlessImgui ui_{ImVec2(1000, 600)};
    review::MistakeClasses classes_ = review::classes::defaults();
    MoveControlsState state_;
    review::FindingsFilter filter_{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    MoveControlsRequests requests_;
};

TEST_F(ControlsRow, CentresWithTheWidthOfThePreviousFrame) {
    frame();
    EXPECT_TRUE(requests_.relayout) << "a new row measures itself first";
    frame();
    EXPECT_FALSE(requests_.relayout);
    const float left = find(access::Role::Button, "Go to Start")->bounds->x;
    const access::Node* filter = find(access::Role::Button, "Findings filter");
    const float right = filter->bounds->x + filter->bounds->width;
    // The host window is 900 wide and starts at 0 with a padding of 8, so the room for the row
    // runs from 8 to 892.
    EXPECT_NEAR(left - 8, 892 - right, 1.0F) << "equal room on both sides";

    // Narrower than the row: no leading space.
    frame(300);
    frame(300);
    // With 300 points the centring offset would be negative; the row starts at the padding
    // instead.
    EXPECT_NEAR(find(access::Role::Button, "Go to Start")->bounds->x, 8.0F, 0.01F);

    // A longer move number widens the row: measured again, once.
    frame();
    // Lets the row settle at the full width again, so that the relayout expected below can come
    // only from the longer number.
    frame();
    state_.last_move_number = 100000;
    frame();
    EXPECT_TRUE(requests_.relayout);
    frame();
    EXPECT_FALSE(requests_.relayout);
}

TEST_F(ControlsRow, ButtonsQueueTheirCommandsInClickOrder) {
    state_.autoplay_running = true;
    frame();
    // The first frame measures the row; the second has it in its final place, where the clicks
    // must land.
    frame();
    const access::Node* autoplay = find(access::Role::Button, "Autoplay");
    EXPECT_TRUE(autoplay->toggled.value_or(false));
    ImGuiIO& io = ImGui::GetIO();
    for (const char* name : {"Go to Start", "Autoplay", "Next"}) {
        SCOPED_TRACE(name);
        // A click takes three frames: hover, press and release. The button acts on the release, so
        // the requests of the last frame hold exactly one command.
        io.MousePos = centre(find(access::Role::Button, name));
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
        ASSERT_EQ(requests_.commands.size(), 1u);
        // The button named "Next" goes to the next mistake, not to the next move.
        const Action expected = std::string(name) == "Go to Start" ? Action::GoStart
                                : std::string(name) == "Autoplay"  ? Action::ToggleAutoplay
                                                                   : Action::NextMistake;
        EXPECT_EQ(requests_.commands[0], expected);
    }
}

TEST_F(ControlsRow, TheFindingsBoxShowsThePlaceOrWhyThereIsNone) {
    state_.total = 10;
    state_.on_finding = true;
    state_.position = 3;
    frame();
    EXPECT_EQ(find(access::Role::Slider, "Drag or type a number to go to that finding")->value,
              "3/10");
    // The position is still 3 here: off a finding the box must ignore it and show the dash.
    state_.on_finding = false;
    frame();
    EXPECT_EQ(find(access::Role::Slider, "Drag or type a number to go to that finding")->value,
              "–/10");
    // With no findings the slider gives way to plain text, and findings_known decides whether it
    // says they are still to come or that the filter leaves none.
    state_.total = 0;
    state_.findings_known = false;
    frame();
    EXPECT_EQ(find(access::Role::Text, "Findings appear once the game is analyzed")->value, "–");
    state_.findings_known = true;
    frame();
    EXPECT_EQ(find(access::Role::Text, "No finding on this line under the filter")->value, "–/0");
}

TEST_F(ControlsRow, TheFilterChipsMenuChangesTheFilterAndCloses) {
    frame();
    frame();
    ImGuiIO& io = ImGui::GetIO();
    const auto press = [&](ImVec2 at) {
        io.MousePos = at;
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    };
    const access::Node* chip = find(access::Role::Button, "Findings filter");
    EXPECT_EQ(chip->value, "All");
    press(centre(chip));
    frame();  // a new pop-up finds its place on its second frame
    frame();
    const access::Node* both = find(access::Role::MenuItem, "Both");
    ASSERT_NE(both, nullptr);
    // The filter starts with PLAYER_EITHER, which the menu shows as "Both".
    EXPECT_TRUE(both->selected.value_or(false));
    press(centre(find(access::Role::MenuItem, "White")));
    EXPECT_EQ(filter_, (review::FindingsFilter{review::FindingsKind::All, 0, 1}));
    frame();
    for (const access::Node& n : access::last_frame())
        EXPECT_NE(n.role, access::Role::MenuItem) << "the menu closed after the change";
    // The chip names the kind of finding and not the player, so choosing White leaves it at "All".
    EXPECT_EQ(find(access::Role::Button, "Findings filter")->value, "All");

    press(centre(find(access::Role::Button, "Findings filter")));
    frame();
    frame();
    press(centre(find(access::Role::MenuItem, "Blunder")));
    // Choosing a class sets the kind and index 0, and keeps the player 1 chosen before.
    EXPECT_EQ(filter_, (review::FindingsFilter{review::FindingsKind::Class, 0, 1}));
    frame();
    EXPECT_EQ(find(access::Role::Button, "Findings filter")->value, "Blunder");
}

TEST_F(ControlsRow, DraggingTheMoveBoxRequestsEachMoveAndLetsGoAtTheEnd) {
    frame();
    frame();
    const access::Node* box = find(access::Role::Slider, "Jump to this move number in the game");
    const ImVec2 at = centre(box);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[0] = true;
    frame();
    // The toolkit starts a drag past a few points; from then on one point is one move.
    std::vector<std::int32_t> asked;
    // Both offsets lie past the threshold, so from move 10 they give 10 + 4 = 14 and 10 + 5 = 15.
    for (int i = 4; i <= 5; ++i) {
        io.MousePos = {at.x + static_cast<float>(i), at.y};
        frame();
        if (requests_.go_to_move)
            asked.push_back(*requests_.go_to_move);
        EXPECT_EQ(find(access::Role::Slider, "Jump to this move number in the game")->value,
                  std::to_string(10 + i))
            << "the box shows the dragged value before the board follows";
    }
    EXPECT_EQ(asked, (std::vector<std::int32_t>{14, 15}));
    io.MouseDown[0] = false;
    frame();
    frame();
    // The state never followed the drag, so once released the box falls back to the board's move
    // 10.
    EXPECT_EQ(find(access::Role::Slider, "Jump to this move number in the game")->value, "10");
}

// A single click on the move box (no double-click, no drag) makes it a text box: the number
// typed there is asked for as it is typed, and Enter leaves the box as it shows the board.
TEST_F(ControlsRow, AClickOnTheMoveBoxTakesATypedNumber) {
    frame();
    frame();
    const ImVec2 at = centre(find(access::Role::Slider, "Jump to this move number in the game"));
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    // The text box takes the keyboard a few frames later, as focus asked in code does.
    for (int i = 0; i < 5; ++i)
        frame();
    // Characters typed without an active text box would be lost, and the checks below would then
    // fail for a less obvious reason.
    ASSERT_TRUE(io.WantTextInput) << "the click left no text box";
    std::vector<std::int32_t> asked;
    io.AddInputCharactersUTF8("25");
    frame();
    if (requests_.go_to_move)
        asked.push_back(*requests_.go_to_move);
    ui_.press(GLFW_KEY_ENTER);
    frame();
    if (requests_.go_to_move)
        asked.push_back(*requests_.go_to_move);
    frame();
    frame();
    ASSERT_FALSE(asked.empty());
    // The typed text replaces the 10 shown rather than joining it. Just the last request counts,
    // as a number may be asked for on its way, such as 2 before 25.
    EXPECT_EQ(asked.back(), 25);
    EXPECT_FALSE(io.WantTextInput) << "leaving the text box asked for another";
}

// The move box answers a screen reader with its move and the range it moves in, from the
// start to the last move of the line.
TEST_F(ControlsRow, TheMoveBoxRecordsItsMoveAndRange) {
    struct Case {
        const char* name;
        std::int32_t move;
        std::int32_t last;
    };

    // The empty game has a range of no width, 0 to 0, and must still record a box.
    const Case cases[] = {
        {"within the game", 10, 120}, {"at the end", 120, 120}, {"an empty game", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state_.move_number = c.move;
        state_.last_move_number = c.last;
        frame();
        const access::Node* box =
            find(access::Role::Slider, "Jump to this move number in the game");
        ASSERT_NE(box, nullptr);
        // Comparing with a filled optional makes move 0 a recorded value, distinct from no value
        // at all.
        EXPECT_EQ(box->number, std::optional<double>(c.move));
        EXPECT_EQ(box->minimum, std::optional<double>(0));
        EXPECT_EQ(box->maximum, std::optional<double>(c.last));
    }
}

}  // namespace
}  // namespace moriv::app::panels::move_controls
