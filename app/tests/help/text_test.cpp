// The help text helpers: a command named by its first chord, its menu path or its label, a
// setting's path, and the list builders other chapters' pages share.
#include "help/pages/text.h"

#include <gtest/gtest.h>

#include "input/keymap.h"
#include "input/menus.h"
#include "layouts/experience.h"
#include "panels/menu_bar/menu_bar.h"
#include "panels/tool_shelf/shelf.h"

namespace moriv::app::help::pages {
namespace {

using input::actions::Action;
using input::keymap::KeyBinding;
using input::keymap::KeyChord;
using input::keymap::Keymap;

// The parse result is dereferenced unchecked, so the text passed in must be a shortcut that
// parses; the tests here pass only literals.
KeyChord chord(const char* text) {
    return *input::keymap::parse_shortcut(text);
}

// Wraps the text in a pair of private-use characters. The leading U+E000 is also what the command
// cases look for when they decide whether a key was expected.
std::string keycap(std::string_view s) {
    return "\uE000" + std::string(s) + "\uE001";
}

// Uses a different pair of markers from keycap, so an expected string fixes the kind of text as
// well as its words: "Save" as a label does not equal "Save" as a key.
std::string label(std::string_view s) {
    return "\uE002" + std::string(s) + "\uE003";
}

TEST(HelpTextHelpers, ACommandIsNamedByItsFirstChordElseItsMenuPathElseItsLabel) {
    // With only the last flag set, the chord follows the platform: the cases below expect the same
    // binding to read Ctrl+S with mac false and Cmd+S with mac true.
    const KeyChord command_s{*input::keymap::key_from_name("S"), false, false, false, false, true};
    const KeyChord alt_shift_left{
        *input::keymap::key_from_name("Left"), true, false, true, false, false};
    // Here the fourth flag is set instead of the last. Off macOS it has no name to show, so the
    // expected text is K alone.
    const KeyChord mac_cmd_only{
        *input::keymap::key_from_name("K"), false, false, false, true, false};

    // One keymap, one command and the exact text expected for it. The order of the bindings
    // matters, because the first one that matches the action gives the text.
    struct Case {
        const char* name;
        std::vector<KeyBinding> bindings;
        Action action;
        bool mac;
        std::string shown;
    };

    // The cases go down the fallbacks in order: a bound chord, then the menu path, then the bare
    // label. For Pass with only Save bound, no binding matches, so the result is Game › Pass.
    const Case cases[] = {
        {"a chord", {{command_s, Action::Save}}, Action::Save, false, keycap("Ctrl+S")},
        {"the macOS form", {{command_s, Action::Save}}, Action::Save, true, keycap("Cmd+S")},
        {"bound twice: the first binding wins",
         {{chord("F2"), Action::Save}, {command_s, Action::Save}},
         Action::Save,
         false,
         keycap("F2")},
        {"another command's binding is passed over",
         {{chord("F3"), Action::Open}, {command_s, Action::Save}},
         Action::Save,
         false,
         keycap("Ctrl+S")},
        {"Alt and Shift in the Windows order",
         {{alt_shift_left, Action::StepBack}},
         Action::StepBack,
         false,
         keycap("Alt+Shift+Left")},
        {"Alt and Shift in the macOS order",
         {{alt_shift_left, Action::StepBack}},
         Action::StepBack,
         true,
         keycap("Shift+Option+Left")},
        {"the Apple command key alone adds nothing off macOS",
         {{mac_cmd_only, Action::Pass}},
         Action::Pass,
         false,
         keycap("K")},
        {"short key names",
         {{chord("PageDown"), Action::StepForward10}},
         Action::StepForward10,
         false,
         keycap("PgDn")},
        {"a punctuation key as its character",
         {{chord("Ctrl+Minus"), Action::ZoomOut}},
         Action::ZoomOut,
         false,
         keycap("Ctrl+-")},
        {"no key: the menu path", {}, Action::ShowSettings, false, label("Edit \u203a Settings…")},
        {"no key for this command, others bound",
         {{command_s, Action::Save}},
         Action::Pass,
         false,
         label("Game \u203a Pass")},
        {"the Go menu by its title",
         {},
         Action::StepForward,
         false,
         label("Navigate \u203a Next Move")},
        {"inside a submenu: the top menu only",
         {},
         Action::LayoutSimple,
         false,
         label("Layout \u203a Simple")},
        {"neither key nor menu: the label", {}, Action::RotateView, false, label("Rotate View")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keymap is filled directly with the case's bindings, not through keymap_for, so a
        // case with an empty list really has no key for its command.
        const Keymap km{c.bindings, input::keymap::KeyPreset::Katrain};
        // The keys hold a pointer to the keymap, which therefore has to outlive them; both last
        // for one pass of the loop.
        const HelpKeys keys{&km, c.mac};
        EXPECT_EQ(shortcut_or_menu_path(keys, c.action), c.shown);
        // The expected answer is read from the expected text: a leading U+E000 means a key was
        // shown, so has_key must agree with the choice made by shortcut_or_menu_path.
        EXPECT_EQ(has_key(keys, c.action), c.shown.starts_with("\uE000"));
    }
    // A context without a keymap names every command by its menu.
    EXPECT_EQ(shortcut_or_menu_path(HelpKeys{}, Action::Save), label("File \u203a Save"));
}

TEST(HelpTextHelpers, ARebindingInTheUsersKeysIsWhatThePagesShow) {
    using input::keymap::KeyPreset;
    const Keymap preset = input::keymap::keymap_for(KeyPreset::Katrain, {});
    // An override replaces the preset's chord for the command: the new chord is expected where
    // Ctrl+S stood.
    const Keymap rebound =
        input::keymap::keymap_for(KeyPreset::Katrain, {{"save", {"Ctrl+Shift+F2"}}});
    // An empty list of chords unbinds the command, while leaving the command out, as in the first
    // keymap, keeps the preset's chord.
    const Keymap unbound = input::keymap::keymap_for(KeyPreset::Katrain, {{"save", {}}});
    for (const bool mac : {false, true}) {
        SCOPED_TRACE(mac);
        EXPECT_EQ(shortcut_or_menu_path({&preset, mac}, Action::Save),
                  keycap(mac ? "Cmd+S" : "Ctrl+S"));
        // A Ctrl written in an override stays Ctrl on macOS too, unlike the preset's chord for
        // saving, which turns into Cmd.
        EXPECT_EQ(shortcut_or_menu_path({&rebound, mac}, Action::Save), keycap("Ctrl+Shift+F2"));
        EXPECT_EQ(shortcut_or_menu_path({&unbound, mac}, Action::Save), label("File \u203a Save"));
    }
}

TEST(HelpTextHelpers, MenusAreFoundInTheBarsOwnTrees) {
    // Every command the bar holds names the menu the bar draws it in; the rest name none.
    for (const Action a : input::actions::all()) {
        SCOPED_TRACE(input::actions::id(a));
        const auto place = menu_of_command(a);
        const input::menus::Menu menu = input::menus::menu_of(a);
        // This has to stop the test on a mismatch: the code below dereferences the place and
        // indexes by the menu, which is sound only when both are present.
        ASSERT_EQ(place.has_value(), menu != input::menus::Menu::None);
        if (!place)
            continue;
        // The menu's value is one ahead of its index in MENUS. Commands in no menu have already
        // been skipped, so None is not turned into an index.
        const auto& spec = input::menus::MENUS[static_cast<std::size_t>(menu) - 1];
        EXPECT_EQ(place->title, ::moriv::app::panels::menu_bar::menu_title_text(spec.title));
        EXPECT_EQ(place->label, input::actions::texts(a).first);
        EXPECT_EQ(menu_path(a), label(place->title + " \u203a " + place->label));
    }

    using input::menus::ItemKind;
    const auto& layout = input::menus::menu(input::menus::MenuTitle::Layout);
    // Takes whichever submenu comes first in Layout, so the checks below don't depend on its name.
    const auto submenu = std::find_if(layout.rows.begin(), layout.rows.end(),
                                      [](const auto& r) { return r.kind == ItemKind::Submenu; });
    ASSERT_NE(submenu, layout.rows.end());
    // The action sits in a row inside the submenu, so finding it means searching the submenu's
    // items and not just the row itself.
    EXPECT_TRUE(menu_contains(*submenu, submenu->items.front().action));
    EXPECT_FALSE(menu_contains(*submenu, Action::Save));
    EXPECT_TRUE(menu_contains(input::menus::row(Action::Save), Action::Save));
    EXPECT_FALSE(menu_contains(input::menus::row(Action::Open), Action::Save));
    // The special submenus are filled at run time: they hold nothing here.
    for (const ItemKind k : {ItemKind::Separator, ItemKind::Findings, ItemKind::RestoreLayout,
                             ItemKind::OpenRecent, ItemKind::Panels}) {
        // The action asked for is the one the separator row carries. A search that compared
        // actions without regard to the row's kind would find it in the separator.
        EXPECT_FALSE(menu_contains(input::menus::special(k), input::menus::SEPARATOR.action));
    }
}

TEST(HelpTextHelpers, ASettingIsNamedByItsPlaceInTheSettingsWindow) {
    // The whole path stands inside one pair of label markers, not one pair for each step.
    EXPECT_EQ(setting_path("General", "Experience"),
              label("Settings \u203a General \u203a Experience"));
    EXPECT_EQ(command_label(Action::OpenFromServer), label("Open from Server…"));
}

TEST(HelpTextHelpers, TheListBuildersKeepOrderAndSizeOnEmptyAndFullInputs) {
    EXPECT_TRUE(shelf_key_chords({}).empty());
    EXPECT_TRUE(shelf_terms({}).empty());
    EXPECT_TRUE(experience_terms({}).empty());
    EXPECT_TRUE(interface_theme_terms({}).empty());

    const std::vector<tool_shelf::ShelfItem> flips = tool_shelf::flip_items();
    // The keycaps must come in the order of the flip buttons, since the vectors are compared
    // element by element.
    EXPECT_EQ(shelf_key_chords(flips),
              (std::vector<std::string>{keycap("H"), keycap("V"), keycap("D"), keycap("R"),
                                        keycap("I")}));
    const std::vector<HelpTerm> shelf = shelf_terms(flips);
    ASSERT_EQ(shelf.size(), flips.size());
    for (std::size_t i = 0; i < flips.size(); ++i) {
        // std::get throws if the item is of another kind, so the test also requires that
        // flip_items holds nothing but transform buttons.
        const auto& t = std::get<tool_shelf::item::TransformButton>(flips[i]);
        EXPECT_EQ(shelf[i],
                  (HelpTerm{t.name, t.tooltip, std::nullopt, static_cast<std::uint8_t>(t.icon)}));
    }

    const std::vector<HelpTerm> levels = experience_terms(experience::LEVELS);
    // The size is asserted before the rows are indexed; with fewer rows the reads below would run
    // past the end.
    ASSERT_EQ(levels.size(), 3u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The last field is 255 for these rows, where the shelf's rows carry the number of their
        // icon.
        EXPECT_EQ(levels[i],
                  (HelpTerm{experience::label(experience::LEVELS[i]),
                            experience::description(experience::LEVELS[i]), std::nullopt, 255}));
    }
    // The loop compares with the same functions that supply the texts; this literal also pins
    // which level comes first.
    EXPECT_EQ(levels[0].term, "Simple");

    // The indexes are out of order and the last is out of range, so the rows must follow the
    // input: 3 gives High contrast, 0 gives Blender dark, and 9 still yields a row.
    const std::uint8_t themes[] = {3, 0, 9};
    const std::vector<HelpTerm> rows = interface_theme_terms(themes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].term, "High contrast");
    EXPECT_EQ(rows[1].term, "Blender dark");
    EXPECT_EQ(rows[2], rows[1]);  // an unknown index reads as the first theme
    EXPECT_FALSE(rows[0].description.starts_with("["));
}

}  // namespace
}  // namespace moriv::app::help::pages
