/*
 * Checks how key chords are read, stored and shown, what each preset's table holds, and how a
 * user's own keys change it. parse_shortcut turns text into a KeyChord, keymap_for lays the
 * CustomKeys entries over a preset's table, and the editing functions change only the CustomKeys,
 * so a test calls keymap_for again to see their effect. Most checks compare the stored spelling,
 * which is the same in every language tried here. The one test that changes the language puts
 * English back itself, because the setting is shared by the whole process.
 */
#include "input/keymap.h"

#include <set>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "i18n/assets.h"
#include "i18n/ftl.h"
#include "i18n/i18n.h"
#include "input/preset_labels.h"

namespace moriv::app::input::keymap {
namespace {

using actions::Action;

// Gives the chords of one command in binding order and in their stored spelling, such as
// "Cmd+Shift+Z, Cmd+Y" for Redo under KaTrain. An empty text means that the command has no key,
// and many checks below rely on that.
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

    // Modifiers are read in any letter case and under several names, repeats collapse, and the key
    // has to come last. A single letter may be in either case, but a key's name may not: "Ctrl+e"
    // is read and "Ctrl+esc" is refused. A trailing plus after a modifier stands for the Plus key,
    // so "Ctrl+" is a chord while "Ctrl++" is none. Spaces are dropped at the two ends only, never
    // around an inner plus.
    for (const Case& c :
         {Case{"  ctrl+shift+k ", "Ctrl+Shift+K"}, Case{"CONTROL+k", "Ctrl+K"},
          Case{"Meta+Z", "Cmd+Z"}, Case{"Super+Z", "Cmd+Z"}, Case{"Option+X", "Alt+X"},
          Case{"Shift+Shift+A", "Shift+A"}, Case{"Ctrl+", "Ctrl+Plus"}, Case{"Ctrl++", nullptr},
          Case{"+", nullptr}, Case{"", nullptr}, Case{"Cmd+Plus", "Cmd+Plus"},
          Case{"K+Ctrl", nullptr}, Case{"Ctrl+esc", nullptr}, Case{"Ctrl+e", "Ctrl+E"},
          Case{"Num0", nullptr}, Case{"Numpad0", "0"}, Case{"Digit0", "0"},
          Case{"Ctrl + K", nullptr}, Case{"Esc", "Escape"},
          // A hand-edited file may carry a no-break, ideographic or thin space at either end.
          Case{"\xC2\xA0"
               "Ctrl+S"
               "\xE3\x80\x80",
               "Ctrl+S"},
          Case{"\xE2\x80\x89"
               "Alt+X\t\xE2\x80\xAF",
               "Alt+X"},
          Case{"Ctrl+\xC2\xA0"
               "S",
               nullptr}}) {
        SCOPED_TRACE(c.text);
        auto chord = parse_shortcut(c.text);
        if (c.stored == nullptr) {
            EXPECT_FALSE(chord);
        } else {
            ASSERT_TRUE(chord);
            // Whatever spelling was read, one spelling is written back, so stored chords can be
            // compared as text.
            EXPECT_EQ(serialize_shortcut(*chord), c.stored);
        }
    }
    // Two modifier flags are set here, yet a single Cmd is written, because both stand for the
    // same modifier.
    KeyChord both{*key_from_name("S"), false, true, false, false, true};
    EXPECT_EQ(serialize_shortcut(both), "Cmd+S");
    // Ctrl and Cmd count as one modifier when chords are compared, which is why a binding stored
    // with Cmd also answers to Ctrl. Alt is a modifier of its own.
    EXPECT_TRUE(same_chord(*parse_shortcut("Ctrl+S"), *parse_shortcut("Cmd+S")));
    EXPECT_FALSE(same_chord(*parse_shortcut("Alt+S"), *parse_shortcut("S")));
    // The flag selects the platform's way of showing a chord: without it Cmd is shown as Ctrl,
    // with it Cmd keeps its name and comes after Shift.
    EXPECT_EQ(format_shortcut(*parse_shortcut("Cmd+Shift+Z"), false), "Ctrl+Shift+Z");
    EXPECT_EQ(format_shortcut(*parse_shortcut("Cmd+Shift+Z"), true), "Shift+Cmd+Z");
    EXPECT_EQ(format_shortcut(*parse_shortcut("Escape"), false), "Esc");
    // The number of keys that can be named; adding or removing a key means changing it here too.
    EXPECT_EQ(key_count(), 145u);
}

// The words of `tag`'s own "key-name-" messages (not English's, which stands in for what a
// language lacks), in that language.
std::set<std::string> own_key_words(const std::string& tag) {
    std::set<std::string> out;
    // The language stays set when the function returns, and the caller depends on that: it formats
    // its chords in the same language right afterwards.
    i18n::set_locales({tag});
    for (const auto& [file, text] : i18n::assets::locale_sources(tag)) {
        for (const auto& [id, message] : i18n::ftl::parse(text).messages) {
            // The identifiers come from the language's own files, so tr finds a text of that
            // language for each and does not fall back to English.
            if (id.starts_with("key-name-"))
                out.insert(i18n::tr(id));
        }
    }
    return out;
}

// Whether a part of a shown chord is a character or a numbered key ("A", ",", "F5"), which no
// language writes another way.
bool character_key(std::string_view part) {
    // The length is in bytes, so this accepts ASCII characters; a sign outside ASCII has to be
    // among the catalogue's words. The part must not be empty, since front is read below.
    if (part.size() == 1)
        return true;
    // An F followed by one or two digits, such as F5 or F12. A short word that merely begins with
    // F has a letter after it and is not accepted.
    return part.size() <= 3 && part.front() == 'F' &&
           part.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// The hints name the keys of their commands through the shown chord: each word of it, under
// every preset on both platforms, is one of the words the language's own catalogue gives keys.
TEST(KeyChords, ShownChordsNameTheirKeysInTheLanguagesOwnWords) {
    for (const std::string tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        const std::set<std::string> words = own_key_words(tag);
        EXPECT_GE(words.size(), 15U);
        // A set, so a chord bound under several presets is reported once per language.
        std::set<std::string> foreign;
        for (std::size_t p = 0; p < PRESET_COUNT; ++p) {
            for (const KeyBinding& b : preset_table(static_cast<KeyPreset>(p))) {
                for (const bool apple : {false, true}) {
                    const std::string shown = format_shortcut(b.chord, apple);
                    std::string_view rest = shown;
                    while (!rest.empty()) {
                        // Searching from position 1 keeps a part from being empty and lets a plus
                        // be a key itself: "Ctrl++" is cut into "Ctrl" and then "+". Without a
                        // further plus, the part is all that remains.
                        const std::size_t plus = rest.find('+', 1);
                        const std::string_view part = rest.substr(0, plus);
                        if (!character_key(part) && !words.contains(std::string(part)))
                            foreign.insert(shown);
                        rest = plus == std::string_view::npos ? std::string_view()
                                                              : rest.substr(plus + 1);
                    }
                }
            }
        }
        // The message is built only when the check fails, so begin is not dereferenced on an empty
        // set.
        EXPECT_TRUE(foreign.empty()) << *foreign.begin() << " and " << foreign.size() - 1
                                     << " more name keys in words the catalogue lacks";
    }
    // The loop ended in another language, and the table below expects German words.
    i18n::set_locales({"de"});

    struct Case {
        const char* stored;
        bool apple;
        const char* shown;
    };

    // The stored names on the left are read in their English spelling although German is in force;
    // only the shown chord is translated. Characters and numbered keys stay as they are, and Comma
    // is shown as the sign itself.
    for (const Case& c :
         {Case{"Right", false, "Rechts"}, Case{"Ctrl+Left", false, "Strg+Links"},
          Case{"Shift+PageDown", false, "Umschalt+Bild\u2193"}, Case{"Escape", false, "Esc"},
          Case{"Alt+Comma", false, "Alt+,"}, Case{"Cmd+Shift+Z", true, "Umschalt+Befehl+Z"},
          Case{"F5", false, "F5"}, Case{"Space", false, "Leertaste"}}) {
        EXPECT_EQ(format_shortcut(*parse_shortcut(c.stored), c.apple), c.shown) << c.stored;
    }
    i18n::set_locales({"en"});
}

TEST(KeyPresets, KatrainTableHasItsEightySixBindings) {
    const auto& table = preset_table(KeyPreset::Katrain);
    // Of these, 45 are the preset's own rows, as the table of all presets below states, and the
    // other 41 are standard rows added after them.
    EXPECT_EQ(table.size(), 86u);
    EXPECT_EQ(chords_text(table, Action::StepForward), "Right, X");
    EXPECT_EQ(chords_text(table, Action::GoStart), "Ctrl+Left, Home");
    EXPECT_EQ(chords_text(table, Action::Save), "Cmd+S");
    EXPECT_EQ(chords_text(table, Action::Quit), "Cmd+Q");
    EXPECT_EQ(chords_text(table, Action::ShowSettings), "F8, Cmd+Comma");
    EXPECT_EQ(chords_text(table, Action::Redo), "Cmd+Shift+Z, Cmd+Y");
    EXPECT_EQ(chords_text(table, Action::ToggleAutoplay), "");
    EXPECT_EQ(preset_from_name("katrain"), KeyPreset::Katrain);
    // Stored ids are matched letter by letter, so the display name does not find the preset.
    EXPECT_EQ(preset_from_name("KaTrain"), std::nullopt);
    EXPECT_EQ(preset_from_name("ai_sensei"), KeyPreset::AiSensei);
}

// A released chord is one that the standard rows would bind but the preset leaves free, so the
// command keeps only its other chords.
TEST(KeyPresets, ReleasedChordsStayFree) {
    const auto& sabaki = preset_table(KeyPreset::Sabaki);
    EXPECT_EQ(chords_text(sabaki, Action::StepForward10), "PageDown");  // Shift+Right is released
    EXPECT_EQ(chords_text(sabaki, Action::Undo), "Cmd+Z");
    const auto& gogui = preset_table(KeyPreset::Gogui);
    EXPECT_EQ(chords_text(gogui, Action::StepForward), "Cmd+Right");
}

TEST(Keymap, UserBindingsTakeTheirChordsFromEveryOtherCommand) {
    // K is the preset's key for ToggleCoordinates. The user's entry replaces all of Redo's preset
    // chords and takes K away from its former holder, which is left without a key.
    auto km = keymap_for(KeyPreset::Katrain, {{"redo", {"K"}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Redo), "K");
    EXPECT_EQ(chords_text(km.bindings, Action::ToggleCoordinates), "");
    // An empty list is not the same as no entry: it removes the command's preset keys.
    km = keymap_for(KeyPreset::Katrain, {{"undo", {}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Undo), "");
    // Two entries claim Cmd+K, and the one whose id sorts later, "quit", gets it. Open does not
    // fall back to its preset key, because its entry has replaced it. An id that names no command
    // is passed over without disturbing the others.
    km = keymap_for(KeyPreset::Katrain,
                    {{"open", {"Cmd+K"}}, {"quit", {"Cmd+K"}}, {"nothing", {"Q"}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Open), "");
    EXPECT_EQ(chords_text(km.bindings, Action::Quit), "Cmd+K");
    // Without entries the bindings equal the preset's table, order included.
    EXPECT_EQ(keymap_for(KeyPreset::Katrain, {}).bindings, preset_table(KeyPreset::Katrain));
    km = keymap_for(KeyPreset::Katrain, {{"redo",
                                          {"\xC2\xA0"
                                           "Ctrl+K\xE3\x80\x80"}}});
    EXPECT_EQ(chords_text(km.bindings, Action::Redo), "Ctrl+K");
}

// Every preset's own rows come first and in order: the last own row sits at the count the
// preset's list gives (a row of the list that failed to read would shift it), and the standard
// rows follow under the three rules (taken chord, released chord, own binding of the command).
TEST(KeyPresets, EveryPresetsTableKeepsItsOwnRowsAndTheRulesForStandardRows) {
    struct Case {
        KeyPreset preset;
        // The number of rows that come from the preset's own list, which is also where the
        // standard rows begin.
        std::size_t own_rows;
        const char* last_own_row;
        // The expected chords of a few commands, own rows before standard ones; an empty text
        // means the command ends up without a key.
        std::vector<std::pair<Action, const char*>> keys;
    };

    // The chosen commands show the rules at work. Under Sabaki, Cmd+Shift+F belongs to full
    // screen, so FocusMode does not get its standard chord; under ZORV the chord is free and
    // follows the preset's Shift+Z. Under Lizzie, Cmd+X opens the settings, so CutSubtree has no
    // key, while Cmd+Comma is still added for the settings.
    const std::vector<Case> cases = {
        {KeyPreset::Katrain,
         45,
         "F8 show_settings",
         {{Action::Deeper, "A, Space"}, {Action::ExcludeRegion, "Alt+G"}}},
        {KeyPreset::Sabaki,
         57,
         "Cmd+9 tool_label",
         {{Action::StepForward, "Down"},
          {Action::StepForward10, "PageDown"},  // Shift+Right is released
          {Action::Undo, "Cmd+Z"},
          {Action::FocusMode, ""},  // Cmd+Shift+F is full screen here
          {Action::ToggleFullscreen, "F11, Cmd+Shift+F"}}},
        {KeyPreset::Cgoban,
         19,
         "Cmd+Slash show_shortcuts",
         {{Action::ToggleCoordinates, "Ctrl+L"},
          {Action::ShowHelp, "Shift+F1"},  // F1 is the Play tool's
          {Action::ShowShortcuts, "Cmd+Slash"}}},
        {KeyPreset::Lizzie,
         34,
         "Period toggle_ownership",
         {{Action::Open, "O, Cmd+O"},
          // A standard Command chord stays beside the preset's own key for the command.
          {Action::ShowSettings, "Cmd+X, Cmd+Comma"},
          {Action::CutSubtree, ""},
          {Action::ActualSize, ""}}},
        {KeyPreset::Lizzieyzy,
         35,
         "Period toggle_ownership",
         {{Action::Quit, ""},
          {Action::Search, "Cmd+Alt+F"},
          {Action::PromoteToMain, "L, Cmd+Alt+Shift+Left"}}},
        {KeyPreset::Lizgoban,
         27,
         "Cmd+W close_window",
         {{Action::Undo, ""}, {Action::Redo, "Cmd+Shift+Z"}, {Action::StepBack, "Left, Up"}}},
        {KeyPreset::Q5go,
         23,
         "Cmd+Alt+P toggle_autoplay",
         {{Action::ShowSettings, "Alt+P, Cmd+Comma"},
          {Action::ExcludeRegion, ""},
          {Action::SearchNext, ""}}},
        {KeyPreset::Gogui,
         21,
         "Cmd+Q quit",
         {{Action::StepForward, "Cmd+Right"},
          {Action::TreeDown, "Cmd+Shift+Down"},
          {Action::StopAll, "Escape"}}},
        {KeyPreset::Zorv,
         17,
         "Cmd+V paste_subtree",
         {{Action::ToggleCoordinates, "Shift+C"}, {Action::FocusMode, "Shift+Z, Cmd+Shift+F"}}},
        {KeyPreset::AiSensei,
         13,
         "Delete delete_node",
         {{Action::NextMistake, "Shift+Right"},
          {Action::StepForward10, "PageDown"},
          {Action::GoStart, "Cmd+Shift+Left"},
          {Action::DeleteNode, "Delete, Cmd+Delete, Cmd+Backspace"}}},
    };
    // A new preset has to get its own case here before this test passes again.
    ASSERT_EQ(cases.size(), PRESET_COUNT);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(preset_id(c.preset)));
        const auto& table = preset_table(c.preset);
        // Strictly more, so that the index below is valid and at least one standard row follows
        // the preset's own.
        ASSERT_GT(table.size(), c.own_rows);
        // For KaTrain this is index 44, which must hold "F8 show_settings". If one own row before
        // it were dropped, the first standard row would stand there instead.
        const KeyBinding& last = table[c.own_rows - 1];
        EXPECT_EQ(serialize_shortcut(last.chord) + " " + std::string(actions::id(last.action)),
                  c.last_own_row);
        for (const auto& [action, keys] : c.keys)
            EXPECT_EQ(chords_text(table, action), keys) << actions::id(action);
        // No chord is bound twice.
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Each pair is compared once. same_chord takes Ctrl and Cmd as equal, so a pair that
            // differs only in that spelling is caught as well.
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                EXPECT_FALSE(same_chord(table[i].chord, table[j].chord))
                    << serialize_shortcut(table[i].chord);
            }
        }
        // The id that is written for a preset has to lead back to the same preset.
        EXPECT_EQ(preset_from_name(preset_id(c.preset)), c.preset);
    }
    // In GoGui the bare arrows are unbound.
    for (const char* text : {"Left", "Right", "Up", "Down"}) {
        for (const auto& b : preset_table(KeyPreset::Gogui)) {
            EXPECT_FALSE(same_chord(b.chord, *parse_shortcut(text))) << text;
        }
    }
}

// The tables are built once, on first use, from whichever thread asks first.
TEST(KeyPresets, TablesAskedForFromSeveralThreadsAtOnceAreTheSame) {
    // One slot for each thread, and the vector keeps its size while they run, so no two threads
    // write the same element and no lock is needed.
    std::vector<const std::vector<KeyBinding>*> seen(8, nullptr);
    {
        // A jthread joins when it is destroyed, so leaving this block waits for all the threads.
        // The pointers may be read only after that.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // The index is captured by value because the loop goes on changing it; the vector is
            // captured by reference and outlives the threads.
            threads.emplace_back([&seen, i]() {
                seen[i] = &preset_table(static_cast<KeyPreset>(i % PRESET_COUNT));
            });
        }
    }
    // Addresses are compared, not contents: a table built a second time at another place would be
    // noticed even with equal rows.
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], &preset_table(static_cast<KeyPreset>(i % PRESET_COUNT)));
    EXPECT_EQ(preset_table(KeyPreset::Katrain).size(), 86u);
}

TEST(KeyPresets, NamesAndDescriptions) {
    EXPECT_EQ(preset_name(KeyPreset::Cgoban), "CGoban 3");
    EXPECT_EQ(preset_name(KeyPreset::AiSensei), "AI Sensei");
    // The message identifier is written with a hyphen where the stored id, "ai_sensei", has an
    // underscore.
    EXPECT_EQ(preset_description_id(KeyPreset::AiSensei), "settings-keys-preset-ai-sensei");
    EXPECT_EQ(preset_description(KeyPreset::Cgoban), "CGoban 3's keys, the KGS client's editor.");
    std::vector<KeyPreset> all;
    for (std::size_t i = 0; i < PRESET_COUNT; ++i)
        all.push_back(static_cast<KeyPreset>(i));
    EXPECT_EQ(preset_labels(all),
              (std::vector<std::string>{"KaTrain", "Sabaki", "CGoban 3", "Lizzie", "LizzieYzy",
                                        "LizGoban", "q5Go", "GoGui", "ZORV", "AI Sensei"}));
    // The labels follow the given list one to one: order is kept and a repeated preset is not
    // merged.
    EXPECT_EQ(preset_labels({KeyPreset::Q5go, KeyPreset::Q5go}),
              (std::vector<std::string>{"q5Go", "q5Go"}));
    const auto entries = preset_entries({KeyPreset::Zorv, KeyPreset::Katrain});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "ZORV");
    EXPECT_EQ(entries[1].name, "KaTrain");
    for (const PresetEntry& e : preset_entries(all)) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(e.description.empty());
        // tr answers a missing message with its key in brackets, so a leading bracket means that
        // the preset has no description.
        EXPECT_NE(e.description.front(), '[');
    }
    // A stored id in another case is not a preset: callers fall back to KaTrain.
    EXPECT_EQ(preset_from_name("GoGui"), std::nullopt);
    EXPECT_EQ(preset_from_name("ai-sensei"), std::nullopt);
}

// The Keys tab's edits: each leaves an entry only where the keys differ from the preset's.
TEST(Keymap, EditsKeepOnlyWhatDiffersFromThePreset) {
    // Dereferences the result unchecked, so it may only be given texts that parse_shortcut
    // accepts.
    const auto chord = [](const char* t) {
        return *parse_shortcut(t);
    };
    const Keymap katrain = keymap_for(KeyPreset::Katrain, {});
    // The edits below change this map alone; a Keymap made earlier does not follow, which is why
    // km is built again after an edit.
    CustomKeys custom;

    add_key(custom, katrain, Action::Undo, chord("Cmd+Z"));
    EXPECT_TRUE(custom.empty()) << "a chord the command has already";

    remove_key(custom, katrain, Action::Pass, chord("P"));
    // P was the command's only key. Removing it leaves an entry with an empty list, since a
    // missing entry would mean the preset's keys again.
    EXPECT_EQ(custom, (CustomKeys{{"pass", {}}}));
    Keymap km = keymap_for(KeyPreset::Katrain, custom);
    EXPECT_EQ(chords_text(km.bindings, Action::Pass), "");
    EXPECT_FALSE(keys_match_preset(km, Action::Pass));

    // The keymap passed here has no key for Pass, yet the new keys are compared with the preset's,
    // so the entry disappears.
    set_action_keys(custom, km, Action::Pass, {"P"});
    EXPECT_TRUE(custom.empty()) << "the preset's own keys again";

    // The order counts in the comparison with the preset, whose list for Redo is Cmd+Shift+Z and
    // then Cmd+Y.
    set_action_keys(custom, katrain, Action::Redo, {"Cmd+Y", "Cmd+Shift+Z"});
    km = keymap_for(KeyPreset::Katrain, custom);
    EXPECT_EQ(custom.size(), 1u) << "the same keys in another order stay the user's";
    EXPECT_FALSE(keys_match_preset(km, Action::Redo));
    EXPECT_TRUE(keys_match_preset(km, Action::Undo));

    custom.clear();
    replace_key(custom, katrain, Action::Undo, chord("Cmd+Z"), chord("Ctrl+U"));
    // Cmd+Z was the only chord of Undo, so the new chord alone remains. The spelling stays Ctrl,
    // as it was given.
    EXPECT_EQ(custom, (CustomKeys{{"undo", {"Ctrl+U"}}}));
    // An old chord the command does not have: the new one is appended, repeats dropped.
    replace_key(custom, katrain, Action::Redo, chord("F5"), chord("Cmd+Y"));
    // Redo already has Cmd+Y, so appending it changes nothing; the keys equal the preset's and no
    // entry is written.
    EXPECT_EQ(custom.count("redo"), 0u);
    replace_key(custom, katrain, Action::Redo, chord("F5"), chord("F6"));
    // The entry holds the complete list, preset chords included, because an entry replaces the
    // preset's keys for its command.
    EXPECT_EQ(custom.at("redo"), (std::vector<std::string>{"Cmd+Shift+Z", "Cmd+Y", "F6"}));

    // Switching the preset keeps every entry; they apply to the new table.
    const Keymap sabaki = keymap_for(KeyPreset::Sabaki, custom);
    EXPECT_EQ(chords_text(sabaki.bindings, Action::Undo), "Ctrl+U");
    EXPECT_EQ(chords_text(sabaki.bindings, Action::Redo), "Cmd+Shift+Z, Cmd+Y, F6");
    EXPECT_EQ(sabaki.preset, KeyPreset::Sabaki);
}

// A recorded chord that is accepted belongs to the command afterwards, whatever other user
// entries held it: their ids may sort before or after the command's, and they may hold it as
// Ctrl or as Cmd.
TEST(Keymap, AnAcceptedChordIsTakenFromOtherUserEntries) {
    const auto chord = [](const char* t) {
        return *parse_shortcut(t);
    };

    struct Case {
        const char* name;
        CustomKeys custom;
        Action action;
        // Empty when the chord is added beside the command's keys; otherwise the chord that the
        // new one replaces.
        std::optional<const char*> old;
        const char* chord;
        CustomKeys after;
    };

    // In the first case zoom_in keeps an empty entry, because having no key differs from its
    // preset. In the second, Ctrl+K is the same chord as Cmd+K and is taken from "open"; what is
    // left, Cmd+O, equals the preset, so that entry goes. In the third, X is only a preset key of
    // another command, so no entry is written for that command and keymap_for settles it.
    for (const Case& c : {
             // zoom_in sorts after toggle_coordinates: the keymap's rule alone gives it X.
             Case{"later id",
                  {{"zoom_in", {"X"}}},
                  Action::ToggleCoordinates,
                  std::nullopt,
                  "X",
                  {{"toggle_coordinates", {"K", "X"}}, {"zoom_in", {}}}},
             Case{"earlier id, other modifier spelling, back to the preset",
                  {{"open", {"Cmd+O", "Ctrl+K"}}},
                  Action::Quit,
                  "Cmd+Q",
                  "Cmd+K",
                  {{"quit", {"Cmd+K"}}}},
             Case{"a preset key only: the entries stay as they were",
                  {{"undo", {"Ctrl+U"}}},
                  Action::ToggleCoordinates,
                  "K",
                  "X",
                  {{"undo", {"Ctrl+U"}}, {"toggle_coordinates", {"X"}}}},
         }) {
        SCOPED_TRACE(c.name);
        CustomKeys custom = c.custom;
        // Built from the entries as they are before the edit, because accept_chord needs the
        // current bindings.
        const Keymap km = keymap_for(KeyPreset::Katrain, custom);
        std::optional<KeyChord> old;
        if (c.old)
            old = chord(*c.old);
        accept_chord(custom, km, c.action, old, chord(c.chord));
        EXPECT_EQ(custom, c.after);
        // The entries alone do not show who answers to the chord, so the keymap is built again and
        // searched.
        const Keymap now = keymap_for(KeyPreset::Katrain, custom);
        std::vector<Action> holders;
        for (const auto& b : now.bindings) {
            if (same_chord(b.chord, chord(c.chord)))
                holders.push_back(b.action);
        }
        // Exactly one binding may hold the chord, whether spelled with Ctrl or Cmd, and it has to
        // be the edited command's.
        EXPECT_EQ(holders, std::vector<Action>{c.action});
    }
}

}  // namespace
}  // namespace moriv::app::input::keymap
