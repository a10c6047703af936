/*
 * Checks the completion of property identifiers at two levels. The first tests call the plain
 * functions directly: finding the word at the cursor, listing its candidates, stepping the
 * highlight and replacing the word. The KeyBox tests then drive key_editor through whole ImGui
 * frames with typed text, keys and the pointer. There the text lives in the fixture, while the
 * list's state is read back after the box is drawn, through the id in the settings. Input is given
 * first and takes effect in the frames drawn after it.
 */
#include <optional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "panels/node_props/completion.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::node_props {
namespace {

// Keeps the order, so a comparison checks the ranking of the candidates as well as which ones
// there are.
std::vector<std::string> identifiers(const std::vector<KeyCandidate>& cs) {
    std::vector<std::string> out;
    for (const KeyCandidate& c : cs)
        out.push_back(c.identifier);
    return out;
}

TEST(KeyCompletion, CandidatesFollowTheTableOrderWhateverTheCase) {
    struct Case {
        const char* word;
        std::vector<std::string> want;
    };

    // The word must be a prefix of the identifier, not the other way round, so ABC finds nothing.
    // Blanks around it are ignored, and an empty word gives no candidates rather than the whole
    // table. The order is not alphabetical: AW comes before AE.
    const Case cases[] = {
        {"a", {"AB", "AW", "AE", "AR", "AP", "AN"}},
        {"b", {"B", "BM", "BL", "BR", "BT"}},
        {"KT", {"KT", "KTV"}},
        {" kT\t", {"KT", "KTV"}},
        {"mv", {"MVD", "MVA", "MVN"}},
        {"", {}},
        {" \xe3\x80\x80", {}},  // blanks only, one of them U+3000
        {"Q", {}},
        {"ABC", {}},
        {"\xc3\xa1", {}},  // á is no A
    };
    for (const Case& c : cases)
        EXPECT_EQ(identifiers(prop_key_upper(c.word)), c.want) << c.word;
    const auto ab = prop_key_upper("ab");
    ASSERT_EQ(ab.size(), 1u);
    EXPECT_EQ(ab[0].row, "AB  Add black");
}

TEST(KeyCompletion, TheWordRunsFromTheLastBlankToTheCursor) {
    struct Case {
        const char* text;
        std::size_t cursor;
        WordSpan want;
    };

    // Spans are byte offsets with the end excluded, and text after the cursor does not count. An
    // em space takes three bytes, so in its case KT starts at 2 + 3 = 5. Directly after a blank
    // the span is empty and sits at the cursor.
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"KT", 2, {0, 2}},
        {"KT", 1, {0, 1}},
        {"AB ", 3, {3, 3}},
        {"AB KT", 5, {3, 5}},
        {"AB KT", 2, {0, 2}},
        {"AB\xc2\xa0KT", 6, {4, 6}},      // no-break space
        {"AB\xe2\x80\x83KT", 7, {5, 7}},  // em space
        {"AB\xc3\xa9KT", 6, {0, 6}},      // é is part of the word
        {"AB", 9, {0, 2}},                // a cursor past the end reads as the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(word_at(c.text, c.cursor), c.want) << c.text << " @" << c.cursor;
    // The second value is the new cursor, just after the inserted identifier: the word starts at 3
    // and KTV is three bytes long, giving 6. Text on either side of the span stays as it was.
    EXPECT_EQ(replace_word("AB k", WordSpan{3, 4}, "KTV"), (Replaced{"AB KTV", 6}));
    EXPECT_EQ(replace_word("a C", WordSpan{0, 1}, "AN"), (Replaced{"AN C", 2}));
}

TEST(KeyCompletion, KeysMoveTheHighlightRoundAndEscapeHoldsUntilTheWordChanges) {
    CompletionState st;
    ListStep s = step_list(st, "a", {});
    ASSERT_EQ(s.candidates.size(), 6u);
    EXPECT_EQ(st.selected, 0u);
    s = step_list(st, "a", ListKeys{.ups = 1});
    EXPECT_EQ(st.selected, 5u) << "up from the first wraps to the last";
    // The highlight is at 5 of six rows, so two steps down pass the end: 5 → 0 → 1.
    s = step_list(st, "a", ListKeys{.downs = 2});
    EXPECT_EQ(st.selected, 1u);
    // More steps than rows still wrap correctly: 1 − 13 = −12, a multiple of 6, which lands on 0.
    s = step_list(st, "a", ListKeys{.ups = 13});
    EXPECT_EQ(st.selected, 0u);
    // The moves are applied before the acceptance, so three downs from AB accept row 3. The
    // accepted index refers to the candidates returned by the same step, and the highlight goes
    // back to the top.
    s = step_list(st, "a", ListKeys{.downs = 3, .accept = true});
    ASSERT_TRUE(s.accepted);
    EXPECT_EQ(s.candidates[*s.accepted].identifier, "AR");
    EXPECT_EQ(st.selected, 0u);

    // A new word starts at the top.
    (void)step_list(st, "k", ListKeys{.downs = 1});
    // The reset for a new word comes before the keys of the same step, so one down ends at 1.
    EXPECT_EQ(st.selected, 1u);
    s = step_list(st, "kt", {});
    EXPECT_EQ(st.selected, 0u);
    EXPECT_EQ(identifiers(s.candidates), (std::vector<std::string>{"KT", "KTV"}));

    // The state remembers the dismissal, not just this one step: the list stays shut for "kt" and
    // opens again for "ktv".
    s = step_list(st, "kt", ListKeys{.escape = true});
    EXPECT_TRUE(s.candidates.empty());
    EXPECT_TRUE(step_list(st, "kt", {}).candidates.empty()) << "dismissed stays dismissed";
    s = step_list(st, "kt", ListKeys{.accept = true});
    EXPECT_FALSE(s.accepted) << "nothing to accept while dismissed";
    EXPECT_EQ(identifiers(step_list(st, "ktv", {}).candidates), std::vector<std::string>{"KTV"});
    EXPECT_TRUE(step_list(st, "x", ListKeys{.accept = true}).candidates.empty());
}

// The box in a window of its own, with a second box after it to see where Tab goes.
class KeyBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests press GLFW key codes, so ImGui's editing keys have to be mapped to them before
        // the first frame is drawn.
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_UpArrow] = GLFW_KEY_UP;
        io.KeyMap[ImGuiKey_DownArrow] = GLFW_KEY_DOWN;
        io.KeyMap[ImGuiKey_LeftArrow] = GLFW_KEY_LEFT;
        io.KeyMap[ImGuiKey_RightArrow] = GLFW_KEY_RIGHT;
        io.KeyMap[ImGuiKey_Backspace] = GLFW_KEY_BACKSPACE;
        // load_state looks the list's state up by this id, the same one that key_editor receives
        // in the settings.
        settings_.id = 42;
        focus_ = true;
        // Leaves time for the focus request to make the box active before a test types into it.
        frames(2);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ui_.frame([&]() {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(400, 300));
                ImGui::Begin("props");
                // The focus is requested for one frame only. Asking in each frame would pull it
                // back to the box, and a Tab that leaves could not be observed.
                if (focus_) {
                    ImGui::SetKeyboardFocusHere();
                    focus_ = false;
                }
                last_ = key_editor("##new key", "key", 44, text_, settings_);
                // Read after key_editor has run, so the tests see the highlight as this frame left
                // it.
                state_ = load_state(settings_.id);
                ImGui::InputText("##after", after_, sizeof after_);
                ImGui::End();
            });
            // last_ is overwritten by the next frame, so acceptances are gathered here; a test
            // that draws several frames at once still sees one made in the first.
            if (last_.accepted)
                accepted_.push_back(*last_.accepted);
        }
    }

    // One press, one frame: afterwards last_ and state_ describe the very frame that handled the
    // key.
    void key(int glfw_key) {
        ui_.press(glfw_key);
        frames(1);
    }

    // Where the list shows a row, from one frame drawn with the accessibility record on.
    std::optional<access::Bounds> row_bounds(const std::string& name) {
        // This extra frame updates last_ but neither state_ nor accepted_. It sets no window
        // position either: ImGui keeps the one from the earlier frames, so the bounds match what
        // later frames show.
        access::set_listening(true);
        ui_.frame([&]() {
            access::begin_frame();
            ImGui::Begin("props");
            last_ = key_editor("##new key", "key", 44, text_, settings_);
            ImGui::End();
            access::end_frame();
        });
        std::optional<access::Bounds> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.name == name)
                out = n.bounds;
        }
        access::set_listening(false);
        return out;
    }

    // Declared first, so the ImGui context exists before SetUp touches its IO and is destroyed
    // after the other members.
    testing::HeadlessImgui ui_;
    KeyCompletion settings_;
    CompletionState state_;
    CompletionResult last_;
    std::string text_;
    char after_[16] = {};
    bool focus_ = false;
    std::vector<std::string> accepted_;
};

TEST_F(KeyBox, UpWrapsAndEnterPutsTheIdentifierInPlaceOfTheWord) {
    ASSERT_TRUE(last_.active);
    ui_.type("a");
    frames(1);
    access::set_listening(true);
    ui_.frame([&]() {
        access::begin_frame();
        ImGui::Begin("props");
        last_ = key_editor("##new key", "key", 44, text_, settings_);
        ImGui::End();
        access::end_frame();
    });
    std::vector<std::string> seen;
    // Stays empty if no text field is recorded, which fails the comparison with true just as an
    // unfocused field does.
    std::optional<bool> box_focused;
    for (const access::Node& n : access::last_frame()) {
        seen.push_back(std::string(access::role_name(n.role)) + " " + n.name + " " + n.value);
        if (n.role == access::Role::TextInput)
            box_focused = n.focused;
    }
    access::set_listening(false);
    EXPECT_EQ(box_focused, true) << "the box being edited is the field that takes typed keys";
    // Only the box, the list and its first row are compared. The min keeps the range inside a
    // shorter record, so that case fails the comparison instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(seen.begin(),
                                       seen.begin() + std::min<std::size_t>(3, seen.size())),
              (std::vector<std::string>{"text_input key a", "list completion ",
                                        "list_item AB AB  Add black"}));
    EXPECT_TRUE(last_.open);
    EXPECT_EQ(state_.selected, 0u);
    key(GLFW_KEY_UP);
    EXPECT_EQ(state_.selected, 5u);
    EXPECT_TRUE(last_.open);
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(text_, "AN");
    EXPECT_EQ(accepted_, std::vector<std::string>{"AN"});
    EXPECT_FALSE(last_.open);
    // The list closes in the frame that accepts; in the next one the word is AN, which has a
    // candidate again.
    frames(1);
    EXPECT_TRUE(last_.active) << "Enter on the list does not end the editing";
    EXPECT_TRUE(last_.open) << "AN is itself a candidate";
}

TEST_F(KeyBox, EscapeClosesTheListWithoutRevertingUntilTheWordChanges) {
    ui_.type("kt");
    frames(2);
    ASSERT_TRUE(last_.open);
    // ImGui's text field answers Escape by restoring the text it had on activation, which here was
    // empty, so a surviving "kt" shows that the key was taken by the list.
    key(GLFW_KEY_ESCAPE);
    frames(1);
    EXPECT_EQ(text_, "kt") << "the toolkit's revert on Escape did not happen";
    EXPECT_TRUE(last_.active);
    EXPECT_FALSE(last_.open);
    // A second Escape, now that the list is closed, is the box's own.
    ui_.type("v");
    frames(2);
    EXPECT_TRUE(last_.open);
    // Tab accepts the highlighted row just as Enter does, and the typed "ktv" is replaced by the
    // identifier in capitals.
    key(GLFW_KEY_TAB);
    EXPECT_EQ(text_, "KTV");
    EXPECT_EQ(accepted_, std::vector<std::string>{"KTV"});
    frames(2);
    EXPECT_TRUE(last_.active) << "Tab on the list completes and keeps the focus";
}

TEST_F(KeyBox, ATrailingBlankOpensNoListAndTabThenMovesOn) {
    ui_.type("AB ");
    frames(2);
    EXPECT_FALSE(last_.open);
    // The word at the cursor is empty, so no list is open to take the key, and the focus goes on
    // to the second field.
    key(GLFW_KEY_TAB);
    frames(1);
    EXPECT_EQ(text_, "AB ");
    EXPECT_TRUE(accepted_.empty());
    EXPECT_FALSE(last_.active) << "with no list Tab moves the focus as usual";
}

TEST_F(KeyBox, AClickOnARowPutsItsIdentifierInAndOnlyAMovingPointerTakesTheHighlight) {
    ui_.type("b");
    frames(2);
    ASSERT_TRUE(last_.open);
    const std::optional<access::Bounds> bm = row_bounds("BM");
    ASSERT_TRUE(bm);
    const ImVec2 at(bm->x + bm->width / 2, bm->y + bm->height / 2);
    // Two different positions in successive frames make the pointer count as moving; a single
    // placement might not.
    ui_.pointer(ImVec2(at.x, at.y - 2), false);
    frames(1);
    ui_.pointer(at, false);
    frames(1);
    EXPECT_EQ(state_.selected, 1u) << "the row under the moving pointer is highlighted";
    // Moves from BM to BL while the pointer still rests on BM; the further frames give it the
    // chance to take the highlight back.
    key(GLFW_KEY_DOWN);
    frames(3);
    EXPECT_EQ(state_.selected, 2u) << "the resting pointer does not take the highlight back";
    ui_.pointer(ImVec2(at.x + 1, at.y), false);
    frames(1);
    EXPECT_EQ(state_.selected, 1u) << "a move of one point does";
    // A click is a frame with the button down followed by one with it up, at the same point.
    ui_.pointer(ImVec2(at.x + 1, at.y), true);
    frames(1);
    ui_.pointer(ImVec2(at.x + 1, at.y), false);
    frames(2);
    EXPECT_EQ(text_, "BM");
    EXPECT_EQ(accepted_, std::vector<std::string>{"BM"});
    EXPECT_TRUE(last_.active) << "the box takes the focus back";
    ui_.type("x");
    frames(1);
    EXPECT_EQ(text_, "BMx") << "typing goes on after the identifier";
}

TEST_F(KeyBox, DownMovesThroughALongListAndTheWordInMidTextIsReplaced) {
    ui_.type("b");
    frames(2);
    for (int i = 0; i < 3; ++i)
        key(GLFW_KEY_DOWN);
    EXPECT_EQ(state_.selected, 3u);
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(text_, "BR");
    frames(1);
    // The word is now the "c" after the blank. Its highlight starts at the top again, not at row
    // 3, so Enter puts in C and leaves "BR " alone.
    ui_.type(" c");
    frames(2);
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(text_, "BR C");
}

}  // namespace
}  // namespace moriv::app::panels::node_props
