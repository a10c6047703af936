/*
 * Checks how the game-info form turns edits into changes to a game's record. A test loads a form
 * from a GameInfo, writes to its fields directly and asks changes() for the difference against a
 * record; an empty optional means there is nothing to apply. The sync test covers the other
 * direction, in which a changed record reaches the form only while the form holds no edits. The
 * last test follows a set of changes into the SetGameInfo command, where entries nobody touched
 * must come out as keep or empty. No window is drawn.
 */
#include <gtest/gtest.h>

#include "windows/game_info/form.h"

namespace moriv::app::windows::game_info {
namespace {

// Fields not set here keep their defaults, and cases below count on that: place is absent, and the
// rules equal the Japanese preset.
game::GameInfo record_info() {
    game::GameInfo info;
    info.black_player = "Ann";
    info.white_player = "Bob";
    info.komi = 6.5;
    return info;
}

using Kind = FieldChange::Kind;

TEST(GameInfoChanges, WhatEachEditOfTheFormHandsOver) {
    struct Case {
        const char* name;
        // Plain function pointers: record_info and the lambdas without captures convert to them,
        // so each case builds its own record and expectation when it runs.
        game::GameInfo (*record)();
        void (*edit)(GameInfoForm&);
        std::optional<GameInfoChanges> (*want)();
    };

    const Case cases[] = {
        {"nothing edited", record_info, [](GameInfoForm&) {},
         [] {
             return std::optional<GameInfoChanges>();
         }},
        {"a name typed with spaces is written trimmed", record_info,
         [](GameInfoForm& f) { f.black = "  Cyd  "; },
         [] {
             GameInfoChanges c;
             c.black = {Kind::Set, "Cyd"};
             return std::optional(c);
         }},
        {"spaces around the record's own value are no change", record_info,
         [](GameInfoForm& f) { f.white = " Bob "; },
         [] {
             return std::optional<GameInfoChanges>();
         }},
        {"an emptied field clears its property", record_info,
         [](GameInfoForm& f) { f.white = " "; },
         [] {
             GameInfoChanges c;
             // Cleared is a kind of its own, not Set with empty text: " " trims to nothing while
             // the record holds "Bob", so the property is to go.
             c.white = {Kind::Cleared, ""};
             return std::optional(c);
         }},
        {"emptying an absent property changes nothing", record_info,
         [](GameInfoForm& f) { f.place = ""; },
         [] {
             return std::optional<GameInfoChanges>();
         }},
        {"the komi alone", record_info, [](GameInfoForm& f) { f.komi = 7.5; },
         [] {
             GameInfoChanges c;
             c.komi = 7.5;
             return std::optional(c);
         }},
        {"the preset the record has already", record_info,
         [](GameInfoForm& f) { f.rules = game::RulesKind::Japanese; },
         [] {
             return std::optional<GameInfoChanges>();
         }},
        {"a preset over custom rules",
         [] {
             game::GameInfo info = record_info();
             info.rules = game::Rules::custom(game::rules::ING_KATA_RULES);
             return info;
         },
         [](GameInfoForm& f) { f.rules = game::RulesKind::Ing; },
         [] {
             GameInfoChanges c;
             // The custom rules are built from ING_KATA_RULES, yet picking the Ing preset still
             // counts as a change.
             c.rules = game::Rules(game::RulesKind::Ing);
             return std::optional(c);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::GameInfo info = c.record();
        GameInfoForm f;
        f.load(info);
        c.edit(f);
        EXPECT_EQ(f.changes(info), c.want());
    }
}

// A record that writes its names with spaces around them shows them so; leaving the field as
// it is must not count as an edit, or Apply would offer a change nobody made.
TEST(GameInfoChanges, AnUntouchedValueWithSpacesInTheRecordIsNoChange) {
    game::GameInfo info = record_info();
    info.black_player = " Ann ";
    GameInfoForm f;
    f.load(info);
    EXPECT_EQ(f.black, " Ann ");
    EXPECT_FALSE(f.changes(info));
    // The typed "Ann" and the record's " Ann " differ only in outer spaces, so the comparison must
    // ignore those on the record's side too.
    f.black = "Ann";
    EXPECT_FALSE(f.changes(info));
}

TEST(GameInfoSync, TheRecordReloadsTheFormOnlyWhileItHoldsNoEdits) {
    GameInfoForm f;
    game::GameInfo info = record_info();
    f.sync(info);
    EXPECT_EQ(f.black, "Ann");

    info.result = "B+R";  // the record changed elsewhere
    f.sync(info);
    EXPECT_EQ(f.result, "B+R");

    f.white = "Edited";
    info.result = "W+3.5";
    f.sync(info);
    // One edited field holds back the whole form: result was not edited, yet it stays at "B+R"
    // until load() is called.
    EXPECT_EQ(f.white, "Edited");
    EXPECT_EQ(f.result, "B+R");
    // Revert shows the record's new values.
    f.load(info);
    EXPECT_EQ(f.white, "Bob");
    EXPECT_EQ(f.result, "W+3.5");
}

TEST(GameInfoChanges, TheCommandCarriesEveryEntry) {
    GameInfoChanges c;
    c.black = {Kind::Set, "A"};
    c.white = {Kind::Cleared, ""};
    c.komi = 0.5;
    const game::command::SetGameInfo cmd = to_command(c);
    EXPECT_EQ(cmd.black_player, game::TextChange::set("A"));
    EXPECT_EQ(cmd.white_player, game::TextChange::remove());
    // An entry left at its default must become keep, not remove; otherwise applying one edit would
    // wipe the other properties.
    EXPECT_EQ(cmd.event, game::TextChange::keep());
    EXPECT_EQ(cmd.game_comment, game::TextChange::keep());
    EXPECT_EQ(cmd.komi, 0.5);
    EXPECT_FALSE(cmd.rules);
    EXPECT_FALSE(cmd.handicap);
    EXPECT_FALSE(cmd.size);
}

}  // namespace
}  // namespace moriv::app::windows::game_info
