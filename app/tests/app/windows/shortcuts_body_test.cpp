// The Keyboard Shortcuts window's body: with more shortcuts than fit, only the listing
// scrolls, while the row with Customize… and the separator stay at the top.
#include <vector>

#include <gtest/gtest.h>

#include "app/windows/settings_window.h"
#include "input/keymap.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace km = input::keymap;

// Dereferences the parse result unchecked, so the text must be a shortcut that parse_shortcut
// accepts.
km::KeyChord chord(const char* text) {
    return *km::parse_shortcut(text);
}

// Draws the body headlessly with keymap_ and checks it through the accessibility nodes of the last
// frame. Listening is a switch outside the fixture, so TearDown turns it off again for the tests
// that follow.
class ShortcutsBody : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // The width is fixed, so the height alone decides whether the listing overflows: 240 forces
    // scrolling, 2000 gives it ample room.
    void frame(float height) {
        ui_.frame([&]() {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(440, height));
            ImGui::Begin("Keyboard Shortcuts", nullptr, ImGuiWindowFlags_NoSavedSettings);
            // Cleared every frame, so a true left by an earlier frame cannot satisfy a later
            // check.
            drawn_ = false;
            (void)shortcuts_content(keymap_, false, drawn_);
            ImGui::End();
            access::end_frame();
        });
    }

    // nth counts only nodes that have both the role and bounds, because the && stops before the
    // decrement for others. With nth = 1 the first match compares 1 and leaves 0, and the second
    // is returned.
    std::optional<access::Bounds> bounds_of(access::Role role, std::size_t nth = 0) const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.bounds && nth-- == 0)
                return n.bounds;
        }
        return std::nullopt;
    }

    testing::HeadlessImgui ui_;
    km::Keymap keymap_ = km::keymap_for(km::KeyPreset::Katrain, {});
    bool drawn_ = false;
};

TEST_F(ShortcutsBody, OnlyTheListingScrolls) {
    // ImGui takes a window's content size from the frame before, so positions are read after a
    // second frame.
    frame(240);
    frame(240);
    EXPECT_TRUE(drawn_);
    const auto customize = bounds_of(access::Role::Button);
    const auto first_row = bounds_of(access::Role::Row);
    ASSERT_TRUE(customize && first_row);
    EXPECT_GT(first_row->y, customize->y + customize->height) << "the listing is under the row";
    // The wheel over the listing.
    ui_.pointer(ImVec2(200, 200), false);
    // Lets ImGui see the pointer over the listing before the wheel turns.
    frame(240);
    // Negative scrolls down, so the rows' y falls. ImGui clears the wheel when a frame ends, so
    // the second frame below adds no more scrolling.
    ImGui::GetIO().MouseWheel = -5;
    frame(240);
    frame(240);
    const auto customize_after = bounds_of(access::Role::Button);
    const auto first_after = bounds_of(access::Role::Row);
    ASSERT_TRUE(customize_after && first_after);
    EXPECT_EQ(customize_after->y, customize->y) << "the top row stays";
    EXPECT_LT(first_after->y, first_row->y) << "the listing moved";
    EXPECT_TRUE(drawn_);
}

TEST_F(ShortcutsBody, OnlyMenusWithKeysGetAHeadingAndTheEscapeNoteFollowsTheKeymap) {
    struct Case {
        const char* name;
        km::Keymap keymap;
        std::size_t tables;  // sections shown
        bool escape_note;
    };

    km::Keymap undo_only;
    undo_only.bindings = {km::KeyBinding{chord("Ctrl+Z"), input::actions::Action::Undo},
                          km::KeyBinding{chord("Ctrl+Y"), input::actions::Action::Undo}};
    km::Keymap escape_undo = undo_only;
    escape_undo.bindings.push_back(km::KeyBinding{chord("Escape"), input::actions::Action::Undo});
    const std::size_t every = km::command_sections().size();
    // The note depends on Esc having a command, whichever it is: emptying stop_all removes it, and
    // Esc on Undo alone brings it back.
    for (const Case& c : {
             Case{"preset", km::keymap_for(km::KeyPreset::Katrain, {}), every, true},
             Case{"Esc bound to nothing",
                  km::keymap_for(km::KeyPreset::Katrain, {{"stop_all", {}}}), every, false},
             Case{"one command with two keys", undo_only, 1, false},
             Case{"Esc alone on Undo", escape_undo, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        keymap_ = c.keymap;
        frame(2000);
        frame(2000);
        std::size_t tables = 0;
        bool note = false;
        for (const access::Node& n : access::last_frame()) {
            tables += n.role == access::Role::Table ? 1 : 0;
            note = note || (n.role == access::Role::Text && n.name.starts_with("Esc first"));
        }
        // Only an upper bound, since sections without keys have no table; the exact count is
        // checked where one is expected.
        EXPECT_LE(tables, c.tables);
        if (c.tables == 1) {
            EXPECT_EQ(tables, 1U) << "only the menu that holds the command";
        }
        EXPECT_EQ(note, c.escape_note);
    }
    // Two keys of one command make one row, its keys joined by three spaces.
    keymap_ = undo_only;
    frame(2000);
    frame(2000);
    // These point into the last frame's nodes, so draw no frame while they are in use.
    std::vector<const access::Node*> rows;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Row)
            rows.push_back(&n);
    }
    // Must stop the test on failure, as front() on an empty vector is undefined.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_NE(rows.front()->value.find("   "), std::string::npos) << rows.front()->value;
}

}  // namespace
}  // namespace moriv::app::windows::settings_window
