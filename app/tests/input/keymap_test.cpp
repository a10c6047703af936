#include "input/keymap.h"

#include <gtest/gtest.h>

namespace moriv::app::input::keymap {
namespace {

using actions::Action;

std::string chords_text(const std::vector<KeyBinding>& bindings, Action a) {
    std::string out;
    for (const auto& c : action_chords(bindings, a))
        out += (out.empty() ? "" : ", ") + serialize_shortcut(c);
    return out;
}

TEST(KeyChords, ReadingStoredTexts) {
    struct Case {
        const char* text;
        const char* stored;  // nullptr: no chord
    };

    for (const Case& c :
         {Case{"  ctrl+shift+k ", "Ctrl+Shift+K"}, Case{"CONTROL+k", "Ctrl+K"},
          Case{"Meta+Z", "Cmd+Z"}, Case{"Super+Z", "Cmd+Z"}, Case{"Option+X", "Alt+X"},
          Case{"Shift+Shift+A", "Shift+A"}, Case{"Ctrl+", "Ctrl+Plus"}, Case{"Ctrl++", nullptr},
          Case{"+", nullptr}, Case{"", nullptr}, Case{"Cmd+Plus", "Cmd+Plus"},
          Case{"K+Ctrl", nullptr}, Case{"Ctrl+esc", nullptr}, Case{"Ctrl+e", "Ctrl+E"},
          Case{"Num0", nullptr}, Case{"Numpad0", "0"}, Case{"Digit0", "0"},
          Case{"Ctrl + K", nullptr}, Case{"Esc", "Escape"}}) {
        SCOPED_TRACE(c.text);
        auto chord = parse_shortcut(c.text);
        if (c.stored == nullptr) {
            EXPECT_FALSE(chord);
        } else {
            ASSERT_TRUE(chord);
            EXPECT_EQ(serialize_shortcut(*chord), c.stored);
        }
    }
    KeyChord both{*key_from_name("S"), false, true, false, false, true};
    EXPECT_EQ(serialize_shortcut(both), "Cmd+S");
    EXPECT_TRUE(same_chord(*parse_shortcut("Ctrl+S"), *parse_shortcut("Cmd+S")));
    EXPECT_FALSE(same_chord(*parse_shortcut("Alt+S"), *parse_shortcut("S")));
    EXPECT_EQ(format_shortcut(*parse_shortcut("Cmd+Shift+Z"), false), "Ctrl+Shift+Z");
    EXPECT_EQ(format_shortcut(*parse_shortcut("Cmd+Shift+Z"), true), "Shift+Cmd+Z");
    EXPECT_EQ(format_shortcut(*parse_shortcut("Escape"), false), "Esc");
    EXPECT_EQ(key_count(), 145u);
}

TEST(KeyPresets, KatrainTableHasItsEightySixBindings) {
    const auto& table = preset_table(KeyPreset::Katrain);
    EXPECT_EQ(table.size(), 86u);
    EXPECT_EQ(chords_text(table, Action::StepForward), "Right, X");
    EXPECT_EQ(chords_text(table, Action::GoStart), "Ctrl+Left, Home");
    EXPECT_EQ(chords_text(table, Action::Save), "Cmd+S");
    EXPECT_EQ(chords_text(table, Action::Quit), "Cmd+Q");
    EXPECT_EQ(chords_text(table, Action::ShowSettings), "F8, Cmd+Comma");
    EXPECT_EQ(chords_text(table, Action::Redo), "Cmd+Shift+Z, Cmd+Y");
    EXPECT_EQ(chords_text(table, Action::ToggleAutoplay), "");
    EXPECT_EQ(preset_from_name("katrain"), KeyPreset::Katrain);
    EXPECT_EQ(preset_from_name("KaTrain"), std::nullopt);
    EXPECT_EQ(preset_from_name("ai_sensei"), KeyPreset::AiSensei);
}

TEST(KeyPresets, ReleasedChordsStayFree) {
    const auto& sabaki = preset_table(KeyPreset::Sabaki);
    EXPECT_EQ(chords_text(sabaki, Action::StepForward10), "PageDown");  // Shift+Right is released
    EXPECT_EQ(chords_text(sabaki, Action::Undo), "Cmd+Z");
    const auto& gogui = preset_table(KeyPreset::Gogui);
    EXPECT_EQ(chords_text(gogui, Action::StepForward), "Cmd+Right");
}

TEST(Keymap, UserBindingsTakeTheirChordsFromEveryOtherCommand) {
    auto km = keymap_for(KeyPreset::Katrain, {{"redo", {"K"}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Redo), "K");
    EXPECT_EQ(chords_text(km.bindings, Action::ToggleCoordinates), "");
    km = keymap_for(KeyPreset::Katrain, {{"undo", {}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Undo), "");
    km = keymap_for(KeyPreset::Katrain,
                    {{"open", {"Cmd+K"}}, {"quit", {"Cmd+K"}}, {"nothing", {"Q"}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Open), "");
    EXPECT_EQ(chords_text(km.bindings, Action::Quit), "Cmd+K");
    EXPECT_EQ(keymap_for(KeyPreset::Katrain, {}).bindings, preset_table(KeyPreset::Katrain));
}

}  // namespace
}  // namespace moriv::app::input::keymap
