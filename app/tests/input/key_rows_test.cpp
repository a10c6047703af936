#include "input/key_rows.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace moriv::app::input::keymap {
namespace {

using actions::Action;

KeyChord chord(const char* text) {
    return *parse_shortcut(text);
}

// The rows the query keeps, as "id shown-chord" ("-" for a row without a chord).
std::vector<std::string> matching(const Keymap& km, const char* query) {
    std::vector<std::string> out;
    for (const KeysTableRow& r : keys_table_rows(km)) {
        if (key_filter(r, query, km, false))
            out.push_back(std::string(actions::id(r.action)) + " " +
                          (r.chord ? format_shortcut(*r.chord, false) : "-"));
    }
    return out;
}

TEST(KeyRows, EveryCommandHasARowAndCommandsWithoutKeysOneWithout) {
    const Keymap km = keymap_for(KeyPreset::Katrain, {});
    const auto rows = keys_table_rows(km);
    std::set<Action> listed;
    for (const auto& r : rows)
        listed.insert(r.action);
    EXPECT_EQ(listed.size(), actions::ACTION_COUNT) << "every command is under some heading";
    // Two chords, two rows in keymap order; no key, one row without a chord.
    EXPECT_EQ(matching(km, "@source:preset redo"),
              (std::vector<std::string>{"redo Ctrl+Shift+Z", "redo Ctrl+Y"}));
    EXPECT_EQ(matching(km, "show_logs"), (std::vector<std::string>{"show_logs -"}));
    // A command of a nested Layout submenu is listed under Layout.
    const auto add_left = std::find_if(rows.begin(), rows.end(), [](const KeysTableRow& r) {
        return r.action == Action::AddLeftColumn;
    });
    ASSERT_NE(add_left, rows.end());
    EXPECT_EQ(add_left->menu, "Layout");
}

TEST(KeyRows, SearchWordsSourcesAndQuotedChords) {
    const Keymap untouched = keymap_for(KeyPreset::Katrain, {});
    CustomKeys custom;
    add_key(custom, untouched, Action::Undo, chord("Ctrl+Alt+U"));
    const Keymap changed = keymap_for(KeyPreset::Katrain, custom);

    EXPECT_TRUE(matching(untouched, "@source:user").empty());
    // Cmd+Z stays Preset beside the user's key.
    EXPECT_EQ(matching(changed, "@source:user"), (std::vector<std::string>{"undo Ctrl+Alt+U"}));
    EXPECT_EQ(matching(changed, "\"ctrl+z\" @source:PRESET"),
              (std::vector<std::string>{"undo Ctrl+Z"}));
    for (const auto& r : matching(untouched, "@source:"))
        EXPECT_TRUE(r.ends_with(" -")) << r;
    for (const auto& r : matching(untouched, "@source:preset"))
        EXPECT_FALSE(r.ends_with(" -")) << r;
    EXPECT_TRUE(matching(untouched, "@source:nobody").empty());

    // In quotes: exactly that chord, any letter case; bare, a part of the text.
    EXPECT_EQ(matching(untouched, "\"ctrl+s\""), (std::vector<std::string>{"save Ctrl+S"}));
    const auto bare = matching(untouched, "ctrl+s");
    EXPECT_NE(std::find(bare.begin(), bare.end(), "redo Ctrl+Shift+Z"), bare.end());
    // Words from the label, the description and the id, all of them.
    EXPECT_EQ(matching(untouched, "coordinates"),
              (std::vector<std::string>{"toggle_coordinates K"}));
    // Every word must be found, in the label, the description or the shown chord.
    EXPECT_EQ(matching(untouched, "  NEXT   move  right "),
              (std::vector<std::string>{"step_forward Right"}));
    EXPECT_TRUE(matching(untouched, "coordinates zoom").empty());
    EXPECT_EQ(matching(untouched, "").size(), keys_table_rows(untouched).size());
}

TEST(KeyRows, ConflictsNameEveryOtherHolderOnce) {
    Keymap km = keymap_for(KeyPreset::Katrain, {});
    // Ctrl+S against Save's Cmd+S; the command being recorded is never named.
    EXPECT_EQ(conflicting_commands(km.bindings, Action::Pass, chord("Ctrl+S")),
              std::vector<Action>{Action::Save});
    EXPECT_TRUE(conflicting_commands(km.bindings, Action::Save, chord("Cmd+S")).empty());
    EXPECT_EQ(conflicting_commands(km.bindings, Action::ToggleCoordinates, chord("X")),
              std::vector<Action>{Action::StepForward});
    // Held twice (Apple-command and Command spell one chord), named once, in binding order.
    km.bindings.push_back(
        KeyBinding{KeyChord{.key = chord("X").key, .mac_cmd = true}, Action::Quit});
    km.bindings.push_back(KeyBinding{chord("Cmd+X"), Action::Quit});
    EXPECT_EQ(conflicting_commands(km.bindings, Action::Pass, chord("Ctrl+X")),
              (std::vector<Action>{Action::CutSubtree, Action::Quit}));
}

TEST(ShortcutRows, ChordsJoinedAndCommandsWithoutKeysLeftOut) {
    const Keymap km = keymap_for(KeyPreset::Katrain, {});
    EXPECT_EQ(collect_shortcut_rows({Action::ShowLogs, Action::Redo, Action::Pass}, km, false),
              (std::vector<ShortcutRow>{{"Redo", "Ctrl+Shift+Z   Ctrl+Y"}, {"Pass", "P"}}));
    EXPECT_EQ(command_chords(km, true, Action::Redo),
              (std::vector<std::string>{"Shift+Cmd+Z", "Cmd+Y"}));
}

TEST(ShortcutRows, TheEscapeNoteNamesTheFirstPlainEscape) {
    struct Case {
        const char* name;
        CustomKeys custom;
        std::optional<Action> expected;
    };

    for (const Case& c : {
             Case{"preset", {}, Action::StopAll},
             Case{"no key", {{"stop_all", {}}}, std::nullopt},
             Case{"with a modifier only", {{"stop_all", {"Shift+Escape"}}}, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escape_command(keymap_for(KeyPreset::Katrain, c.custom)), c.expected);
    }
    Keymap two;
    two.bindings = {KeyBinding{chord("Shift+Escape"), Action::Pass},
                    KeyBinding{chord("Escape"), Action::Undo},
                    KeyBinding{chord("Escape"), Action::Redo}};
    EXPECT_EQ(escape_command(two), Action::Undo);
}

}  // namespace
}  // namespace moriv::app::input::keymap
