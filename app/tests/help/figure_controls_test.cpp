// The controls live figures put around their panels: command texts, the move stepper and the
// record-panel figures' node buttons and reset.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "help/examples/controls.h"
#include "help/examples/demo.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "support/headless_imgui.h"

namespace moriv::app::help::examples::control_tests {
namespace {

using input::actions::Action;

// The name must be one that key_from_name knows, because its result is dereferenced without a
// check. Ctrl is off unless asked for.
input::keymap::KeyBinding bind(const char* key, Action a, bool ctrl = false) {
    input::keymap::KeyChord c;
    c.key = *input::keymap::key_from_name(key);
    c.ctrl = ctrl;
    return {c, a};
}

TEST(FigureCommandTexts, TheFirstBindingNamesTheKeyAndAnUnboundCommandItsMenuName) {
    i18n::set_locales({"en"});
    // The order matters. Next Move has two bindings with Right ahead of N, and the checks below
    // pick their expected chords by index: 0 is Right, 2 is Ctrl+S.
    const input::keymap::Keymap keys{{bind("Right", Action::StepForward),
                                      bind("N", Action::StepForward),
                                      bind("S", Action::Save, true)}};
    FigureEnv env;
    env.keymap = &keys;
    // The expected text goes through format_shortcut instead of a literal, so this pins which
    // binding is chosen and not how an arrow key is written.
    EXPECT_EQ(navigate::key_text(env, Action::StepForward),
              input::keymap::format_shortcut(keys.bindings[0].chord, false));
    EXPECT_EQ(navigate::key_text(env, Action::Save), "Ctrl+S");
    env.apple_keys = true;
    EXPECT_EQ(navigate::key_text(env, Action::Save),
              input::keymap::format_shortcut(keys.bindings[2].chord, true));
    // No binding: the menu name, which is also what the search index always takes.
    EXPECT_EQ(navigate::key_text(env, Action::ShowHelp), navigate::menu_label(Action::ShowHelp));
    EXPECT_EQ(navigate::menu_label(Action::StepForward),
              input::actions::texts(Action::StepForward).first);
}

// Draws a figure's controls in a bare window that sits at the origin and fills the display, so a
// position worked out from the style's padding is also a pointer position.
class FigureControls : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    void frame(const std::function<void()>& body) {
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({500, 300});
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            body();
            ImGui::End();
        });
    }

    // A click takes three frames: hover, press and release, since an ImGui button by default
    // reports its press on release. The body is therefore drawn three times per click and must
    // bear that. The position is taken by value, so a body that rewrites the corners it was worked
    // out from cannot move the pointer halfway.
    void click(ImVec2 at, const std::function<void()>& body) {
        ui_.pointer(at, false);
        frame(body);
        ui_.pointer(at, true);
        frame(body);
        ui_.pointer(at, false);
        frame(body);
    }

    static ImVec2 middle(ImVec2 lo, ImVec2 hi) { return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}; }

    // A point 5 pixels inside the window's content corner, which lands on whatever item the body
    // draws first.
    ImVec2 first() const {
        const ImVec2 pad = ImGui::GetStyle().WindowPadding;
        return {pad.x + 5, pad.y + 5};
    }

    testing::HeadlessImgui ui_{{500, 300}};
};

TEST_F(FigureControls, TheShortcutCardNamesTheFirstBindingAndFollowsARebinding) {
    // What the card wrote, as the toolkit's log takes its texts, and how wide it grew.
    const auto card = [&](const FigureEnv& env) {
        std::string text;
        float right = 0;
        float left = 0;
        // Both frames overwrite the text and the edges, so what is checked comes from the second
        // one.
        for (int i = 0; i < 2; ++i) {
            frame([&] {
                left = ImGui::GetCursorScreenPos().x;
                // Logging has to start before the card writes anything, and the buffer has to be
                // copied before LogFinish, which clears it.
                ImGui::LogToBuffer();
                ImGui::BeginGroup();
                analysis::shortcut_card(200, "Candidates",
                                        "Shows the engine's best moves on the board, each with "
                                        "its win rate and its score lead.",
                                        env, Action::ToggleCandidates);
                ImGui::EndGroup();
                text = GImGui->LogBuffer.c_str();
                ImGui::LogFinish();
                // EndGroup makes the whole group the last item, so this is the right edge of the
                // card and not of its last text.
                right = ImGui::GetItemRectMax().x;
            });
        }
        // The 200 passed to the card is a limit on its width, measured from where the cursor stood
        // before it was drawn.
        EXPECT_LE(right, left + 200);
        EXPECT_NE(text.find("Candidates"), std::string::npos) << text;
        EXPECT_NE(text.find("score lead"), std::string::npos) << text;
        return text;
    };
    // Builds the expected line from the same catalogue entry, so a change of wording there does
    // not break the test; just the key name is at stake.
    const auto line = [](const std::string& keys) {
        return i18n::tr("board-tooltip-shortcut", {{"keys", keys}});
    };
    FigureEnv env;
    input::keymap::Keymap keys{
        {bind("C", Action::ToggleCandidates), bind("V", Action::ToggleCandidates, true)}};
    // The environment holds a pointer, so the edits to the bindings below reach the next card
    // without setting it again.
    env.keymap = &keys;
    EXPECT_NE(card(env).find(line("C")), std::string::npos);
    // Rebound: the new first chord; unbound: the menu name.
    keys.bindings[0] = bind("K", Action::ToggleCandidates, true);
    EXPECT_NE(card(env).find(line("Ctrl+K")), std::string::npos);
    keys.bindings.clear();
    EXPECT_NE(card(env).find(line(navigate::menu_label(Action::ToggleCandidates))),
              std::string::npos);
}

TEST_F(FigureControls, TheStepperStaysWithinTheGameAndGreysItsArrowsAtTheEnds) {
    std::size_t move = 0;
    ImVec2 lo, hi;
    const auto draw = [&] {
        review::move_stepper(move, 2);
        // The stepper's last item is its "›" button, so these corners give the place to click for
        // a step forward.
        lo = ImGui::GetItemRectMin();
        hi = ImGui::GetItemRectMax();
    };
    // The corners are zero until the stepper has been drawn once, so a frame must come before the
    // first click on "›".
    frame(draw);
    click(first(), draw);  // "‹" at the start: greyed
    EXPECT_EQ(move, 0u);
    // With two moves in the game, two clicks go from 0 to 1 to 2, and the third one below must
    // leave it at 2.
    click(middle(lo, hi), draw);
    click(middle(lo, hi), draw);
    EXPECT_EQ(move, 2u);
    click(middle(lo, hi), draw);  // "›" at the last move: greyed
    EXPECT_EQ(move, 2u);
    click(first(), draw);
    EXPECT_EQ(move, 1u);
}

TEST_F(FigureControls, MoveFifteenGoesWithItsNodeAndResetBringsItBack) {
    const demo::Demo d = demo::Demo::create();
    record::RecordFigureState state = record::demo_tree(d);
    ASSERT_TRUE(state.game);
    EXPECT_EQ(state.shown, d.node_at(15));
    ImVec2 lo, hi;
    const auto buttons = [&] {
        record::node_buttons(state);
        lo = ImGui::GetItemRectMin();
        hi = ImGui::GetItemRectMax();
    };
    frame(buttons);
    click(first(), buttons);
    EXPECT_EQ(state.shown, state.game->root());
    EXPECT_TRUE(state.node_changed);
    // The shown node again: the flag is set once more.
    state.node_changed = false;
    click(first(), buttons);
    EXPECT_TRUE(state.node_changed);
    // Kept now, while the move 15 button is still the last item. Once that button is gone, the
    // corners would describe another one.
    const ImVec2 move_15 = middle(lo, hi);
    click(move_15, buttons);
    EXPECT_EQ(state.shown, d.node_at(15));

    // The reader deletes the node in the live panel: its button goes.
    state.game->detach(state.move_15);
    // With the root shown and the flag lowered, a click that still reached a move 15 button would
    // show up in both checks below.
    state.shown = state.game->root();
    state.node_changed = false;
    frame(buttons);
    click(move_15, buttons);
    EXPECT_EQ(state.shown, state.game->root());
    EXPECT_FALSE(state.node_changed);

    std::string find = "ko";
    bool reset = false;
    const auto controls = [&] {
        // The call stands on the left of the "or" on purpose. The other way round, the controls
        // would no longer be drawn once reset was true. Keeping the old value matters too, as a
        // click spans three frames and the press is reported in one of them.
        reset = record::tree_controls(state, d, find) || reset;
    };
    frame(controls);
    click(first(), controls);
    EXPECT_TRUE(reset);
    EXPECT_TRUE(state.game->is_attached(state.move_15));
    EXPECT_EQ(state.shown, d.node_at(15));
    EXPECT_EQ(find, "ko");
}

}  // namespace
}  // namespace moriv::app::help::examples::control_tests
