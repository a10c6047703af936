// The way the frame's key presses are shared between the menus and the keymap, with the access
// letters a language gives, and the Alt tap.
#include <optional>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "app/panels/menu_bar/keyboard.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "input/menus.h"
#include "input/native_key.h"
#include "panels/menu_bar/menu_bar.h"

namespace moriv::app::panels::menu_bar {
namespace {

using input::actions::Action;
using input::menus::MenuTitle;

// A locale whose File key holds two letters: File shows no underline and Alt+F opens nothing
// (F10 still does). A key the title does not contain: no underline, but Alt with it opens.
TEST(MenuTitles, AnAccessKeyOfTwoLettersIsNoneAndOneMissingFromTheTitleStillWorks) {
    i18n::set_overlays({{"en",
                         "menu-title-file = File\n    .access-key = Fi\n"
                         "menu-title-help = Help\n    .access-key = Q\n"}});
    EXPECT_EQ(access_key(MenuTitle::File), std::nullopt);
    EXPECT_EQ(access_key_code(MenuTitle::File), std::nullopt);
    EXPECT_EQ(title_with_access_key("File", access_key(MenuTitle::File), true), std::nullopt);
    EXPECT_EQ(access_key(MenuTitle::Help), "Q");
    EXPECT_EQ(title_with_access_key("Help", access_key(MenuTitle::Help), true), std::nullopt);

    const auto km = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    std::vector<KeyPress> presses;
    MenuKeyInput in;
    in.presses = &presses;
    in.keymap = &km;
    for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i) {
        if (auto k = access_key_code(static_cast<MenuTitle>(i)))
            in.access_codes[i] = input::native_key(*k);
    }
    presses = {KeyPress{GLFW_KEY_F, false, true}};
    EXPECT_FALSE(route_keys(in).open);
    presses = {KeyPress{GLFW_KEY_Q, false, true}};
    EXPECT_EQ(route_keys(in).open, MenuTitle::Help);
    presses = {KeyPress{GLFW_KEY_F10}};
    EXPECT_EQ(route_keys(in).open, MenuTitle::File);
    i18n::set_overlays({});
    EXPECT_EQ(access_key(MenuTitle::File), "F");
}

// The Alt-tap rule, one frame per row: Alt down and up alone opens; a click, Shift or another
// key in between spoils it.
TEST(AltTap, CompletesOnlyWhenAltWentDownAndUpAlone) {
    struct Frame {
        bool alt;
        bool other;
        bool pointer;
        bool interrupted;
        bool tapped;
    };

    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };

    const std::vector<Case> cases = {
        {"alone", {{true, false, false, false, false}, {false, false, false, false, true}}},
        {"held for frames",
         {{true, false, false, false, false},
          {true, false, false, false, false},
          {false, false, false, false, true}}},
        {"with a click",
         {{true, false, false, false, false},
          {true, false, true, false, false},
          {false, false, false, false, false}}},
        {"with shift", {{true, true, false, false, false}, {false, false, false, false, false}}},
        {"with a key",
         {{true, false, false, false, false},
          {true, false, false, true, false},
          {false, false, false, false, false}}},
        {"key on release",
         {{true, false, false, false, false}, {false, false, false, true, false}}},
        {"no alt", {{false, false, false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AltTap state;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            EXPECT_EQ(alt_tapped(state, f.alt, f.other, f.pointer, f.interrupted), f.tapped)
                << "frame " << i;
        }
        EXPECT_EQ(state, AltTap{}) << "cleared once Alt is up";
    }
}

class MenuKeys : public ::testing::Test {
protected:
    MenuKeyResult route(std::vector<KeyPress> presses,
                        std::optional<MenuTitle> open = std::nullopt,
                        bool alt_tap = false) {
        presses_ = std::move(presses);
        MenuKeyInput in;
        in.presses = &presses_;
        in.keymap = &keymap_;
        in.open_menu = open;
        in.alt_tap = alt_tap;
        for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i) {
            if (auto k = access_key_code(static_cast<MenuTitle>(i)))
                in.access_codes[i] = input::native_key(*k);
        }
        return route_keys(in);
    }

    static KeyPress alt(int key) { return KeyPress{key, false, true}; }

    static KeyPress ctrl(int key) { return KeyPress{key, true}; }

    std::vector<KeyPress> presses_;
    input::keymap::Keymap keymap_ =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
};

TEST_F(MenuKeys, AltAndALetterOpenItsMenuUnlessTheKeymapBindsTheChord) {
    auto r = route({alt(GLFW_KEY_F)});
    EXPECT_EQ(r.open, MenuTitle::File);
    EXPECT_TRUE(r.rest.empty()) << "the press is the menu's";
    EXPECT_EQ(route({alt(GLFW_KEY_H)}).open, MenuTitle::Help);
    // Alt+G is Exclude Region in KaTrain, and no menu is lettered G anyway.
    r = route({alt(GLFW_KEY_G)});
    EXPECT_FALSE(r.open);
    ASSERT_EQ(r.rest.size(), 1u);
    // A binding on Alt+M keeps it from the Game menu; Alt+F still opens File.
    keymap_ =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {{"show_logs", {"Alt+M"}}});
    r = route({alt(GLFW_KEY_M)});
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.rest.size(), 1u);
    EXPECT_EQ(route({alt(GLFW_KEY_F)}).open, MenuTitle::File);
    // Alt with Shift is another chord.
    EXPECT_FALSE(route({KeyPress{GLFW_KEY_F, false, true, true}}).open);
}

TEST_F(MenuKeys, F10AndAnAltTapOpenFileOrCloseTheOpenMenu) {
    EXPECT_EQ(route({KeyPress{GLFW_KEY_F10}}).open, MenuTitle::File);
    EXPECT_TRUE(route({KeyPress{GLFW_KEY_F10}}, MenuTitle::File).close);
    EXPECT_EQ(route({}, std::nullopt, true).open, MenuTitle::File);
    EXPECT_TRUE(route({}, MenuTitle::Edit, true).close);
    EXPECT_FALSE(route({KeyPress{GLFW_KEY_F10, true}}).open) << "Ctrl+F10 is not F10";
    // F10 bound to a command runs the command and opens no menu.
    keymap_ =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {{"show_logs", {"F10"}}});
    const auto r = route({KeyPress{GLFW_KEY_F10}});
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.rest.size(), 1u);
}

TEST_F(MenuKeys, AnOpenMenuAnswersEscapeAndArrowsButChordsStillRun) {
    auto r = route({KeyPress{GLFW_KEY_ESCAPE}}, MenuTitle::File);
    EXPECT_TRUE(r.close);
    EXPECT_TRUE(r.commands.empty()) << "Escape closes the menu, it does not stop the engine";
    EXPECT_TRUE(r.rest.empty());

    r = route({KeyPress{GLFW_KEY_DOWN}, KeyPress{GLFW_KEY_ENTER}, KeyPress{GLFW_KEY_X}},
              MenuTitle::Go);
    EXPECT_FALSE(r.close);
    EXPECT_TRUE(r.commands.empty()) << "the menu moves with them; the board does not step";
    EXPECT_TRUE(r.rest.empty());

    r = route({ctrl(GLFW_KEY_Q)}, MenuTitle::File);
    EXPECT_EQ(r.commands, (std::vector<Action>{Action::Quit}));
    EXPECT_TRUE(r.close);
    r = route({KeyPress{GLFW_KEY_F1}}, MenuTitle::Help);
    EXPECT_EQ(r.commands, (std::vector<Action>{Action::ShowHelp}));

    // Another menu's access key moves to that menu.
    EXPECT_EQ(route({alt(GLFW_KEY_E)}, MenuTitle::File).open, MenuTitle::Edit);

    // With no menu open every other key is the keymap's.
    r = route({KeyPress{GLFW_KEY_ESCAPE}, ctrl(GLFW_KEY_Q), KeyPress{GLFW_KEY_RIGHT}});
    EXPECT_FALSE(r.close);
    EXPECT_TRUE(r.commands.empty());
    EXPECT_EQ(r.rest.size(), 3u);
}

TEST_F(MenuKeys, BoundActionMatchesCtrlAndTheCommandKeyAlike) {
    EXPECT_EQ(bound_action(keymap_, ctrl(GLFW_KEY_S)), Action::Save);
    EXPECT_EQ(bound_action(keymap_, KeyPress{GLFW_KEY_S, false, false, false, true}), Action::Save);
    EXPECT_EQ(bound_action(keymap_, KeyPress{GLFW_KEY_S}), Action::Equalize);
    EXPECT_EQ(bound_action(keymap_, KeyPress{GLFW_KEY_S, false, true}), std::nullopt);
    // A user entry with no keys leaves the command without any: Ctrl+Z does nothing.
    keymap_ = input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {{"undo", {}}});
    EXPECT_EQ(bound_action(keymap_, ctrl(GLFW_KEY_Z)), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::panels::menu_bar
