// The menu bar without a window: its trees, the titles with their access letters and the labels
// of the application menu's rows.
#include "panels/menu_bar/menu_bar.h"

#include <set>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "input/actions.h"
#include "input/menus.h"
#include "input/native_key.h"

namespace moriv::app::panels::menu_bar {
namespace {

using input::actions::Action;
using input::menus::MenuTitle;

TEST(MenuTrees, HoldTheirCommandsOnceInRowOrder) {
    namespace menus = input::menus;
    EXPECT_EQ(menus::menu_actions(menus::menu(MenuTitle::Mode).rows),
              (std::vector<Action>{Action::ModeAnalysis, Action::ToggleGuessMode,
                                   Action::PlayAsWhite, Action::PlayAsBlack}));
    // Layout descends into its Area and Standard Layout submenus.
    const auto layout = menus::menu_actions(menus::menu(MenuTitle::Layout).rows);
    EXPECT_EQ(layout.front(), Action::AddLeftColumn);
    EXPECT_EQ(layout.size(), 11u);
    EXPECT_EQ(menus::menu_of(Action::LayoutDeveloper), menus::Menu::Layout);
    EXPECT_EQ(menus::menu_of(Action::Quit), menus::Menu::File);
    EXPECT_EQ(menus::menu_of(Action::ReturnToMainLine), menus::Menu::Go);
    // The board layers, the orientation, the area commands and the tools sit in no menu.
    for (Action a : {Action::ToggleCandidates, Action::RotateView, Action::SplitAreaVertical,
                     Action::ToolPen, Action::ToggleCoordinates}) {
        EXPECT_EQ(menus::menu_of(a), menus::Menu::None) << input::actions::id(a);
    }
    std::size_t rows = 0;
    std::set<Action> seen;
    for (const auto& m : menus::MENUS) {
        for (Action a : menus::menu_actions(m.rows)) {
            ++rows;
            seen.insert(a);
            EXPECT_EQ(menus::menu_of(a), m.menu) << input::actions::id(a);
        }
    }
    EXPECT_EQ(rows, seen.size());
    EXPECT_EQ(rows, 11u + 14 + 5 + 11 + 5 + 18 + 12 + 4 + 9);
}

TEST(MenuTitles, AccessLettersAreDistinctLettersOfTheirTitlesAndNeverG) {
    std::set<std::string> keys;
    const char* titles[] = {"File",     "Edit",     "View", "Layout", "Game",
                            "Navigate", "Analysis", "Mode", "Help"};
    for (std::size_t i = 0; i < input::menus::MENU_COUNT; ++i) {
        const auto t = static_cast<MenuTitle>(i);
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(menu_title_text(t), titles[i]);
        const auto key = access_key(t);
        ASSERT_TRUE(key);
        EXPECT_NE(*key, "G");
        EXPECT_TRUE(keys.insert(*key).second);
        EXPECT_TRUE(title_with_access_key(menu_title_text(t), key, true));
        const auto code = access_key_code(t);
        ASSERT_TRUE(code);
        EXPECT_EQ(input::keymap::key_name(*code), *key);
        EXPECT_EQ(input::native_key(*code), GLFW_KEY_A + (key->front() - 'A'));
    }
}

TEST(MenuTitles, TheAccessLetterIsSplitOutForItsUnderline) {
    struct Case {
        const char* title;
        std::optional<std::string> key;
        bool underline;
        std::optional<TitleRuns> runs;
    };

    const std::vector<Case> cases = {
        {"Game", "M", true, TitleRuns{"Ga", "m", "e"}},
        {"File", "f", true, TitleRuns{"", "F", "ile"}},
        {"File", "F", false, std::nullopt},
        {"File", std::nullopt, true, std::nullopt},
        // A letter the title does not contain: no underline (the key still opens the menu).
        {"Help", "Q", true, std::nullopt},
        // Letters beyond ASCII compare through their lower-case forms.
        {"Édition", "é", true, TitleRuns{"", "É", "dition"}},
        {"Ansicht", "S", true, TitleRuns{"An", "s", "icht"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(title_with_access_key(c.title, c.key, c.underline), c.runs);
    }
}

TEST(MenuLabels, AppMenuAndRecentRows) {
    EXPECT_EQ(app_menu_label(Action::ShowAbout).label, "About Moriv.AI");
    EXPECT_EQ(app_menu_label(Action::Quit).label, "Quit Moriv.AI");
    EXPECT_EQ(app_menu_label(Action::ShowSettings).kind, AppMenuLabel::Kind::Label);
    EXPECT_EQ(app_menu_label(Action::ShowSettings).label, "Settings…");
    EXPECT_EQ(app_menu_label(Action::ToggleFullscreen).kind, AppMenuLabel::Kind::NoMenuPath);
    EXPECT_EQ(app_menu_label(Action::Save).kind, AppMenuLabel::Kind::NotInAppMenu);
    EXPECT_EQ(recent_label("/home/a/games/g.sgf"), "g.sgf");
    // A path with no file name shows whole.
    EXPECT_EQ(recent_label("/"), "/");
}

}  // namespace
}  // namespace moriv::app::panels::menu_bar
