/*
 * Checks the new-game form as plain data, with no window drawn. Stored preferences go through
 * initial_form into a NewGameForm; the tests edit its fields, follow_rules brings the komi in line
 * with the edit, root_properties makes a game record from the form, and remembered_prefs turns it
 * back into preferences for the next start. Flags such as komi_chosen, placement_chosen and
 * date_kept decide which values count as the user's own. Each test builds its own form with the
 * same TODAY, so no state passes between tests.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/writer.h"

#include "settings/settings.h"
#include "windows/new_game/form.h"

namespace moriv::app::windows::new_game {
namespace {

constexpr const char* TODAY = "2026-12-17";

// The root's properties as SGF text, in their order.
std::string root_text(const game::Game& g) {
    // Values follow their identifier in brackets, with nothing between properties and no escaping
    // added, so one property with two values reads AB[pd][dp].
    std::string out;
    for (const auto& p : g.entry(g.root()).properties()) {
        out += p.identifier.str();
        for (std::string_view v : p.values) {
            out += '[';
            out += v;
            out += ']';
        }
    }
    return out;
}

// The three flags must start false: a default that counted as chosen would stop following the
// rules and would be stored as the user's wish.
TEST(NewGameForm, DefaultSettingsGiveAnEmptyNineteenBoardWithJapaneseRules) {
    const NewGameForm f = initial_form(settings::NewGamePrefs{}, TODAY);
    EXPECT_EQ(f.size, SizeChoice::preset(19));
    EXPECT_EQ(f.rules, RulesChoice::named(game::RulesKind::Japanese));
    EXPECT_EQ(f.komi, 6.5);
    EXPECT_FALSE(f.komi_chosen);
    EXPECT_EQ(f.placement, game::Placement::Fixed);
    EXPECT_FALSE(f.placement_chosen);
    EXPECT_EQ(f.handicap, 0u);
    EXPECT_EQ(f.main_time, 0);
    EXPECT_EQ(f.date, TODAY);
    EXPECT_FALSE(f.date_kept);
}

TEST(NewGameForm, StoredChoicesAreReadAndBroughtIntoRange) {
    struct Case {
        const char* name;
        settings::NewGamePrefs prefs;
        SizeChoice size;
        // Read through board_width and board_height, which must give the right size for a preset
        // as well as for a typed size.
        std::uint8_t width, height;
        RulesChoice rules;
        std::string rules_name;
        std::uint32_t handicap;
        bool handicap_other;
        double komi;
        double main_time;
    };

    // Starts from default preferences, so a row of the table names only the fields that differ.
    const auto prefs = [](auto edit) {
        settings::NewGamePrefs p;
        edit(p);
        return p;
    };
    const RulesChoice japanese = RulesChoice::named(game::RulesKind::Japanese);
    const Case cases[] = {
        {"7x7 is another size", prefs([](auto& p) { p.width = p.height = 7; }), SizeChoice::other(),
         7, 7, japanese, "", 0, false, 6.5, 0},
        {"13x13 is a preset", prefs([](auto& p) { p.width = p.height = 13; }),
         SizeChoice::preset(13), 13, 13, japanese, "", 0, false, 6.5, 0},
        {"9x13", prefs([](auto& p) { p.width = 9, p.height = 13; }), SizeChoice::other(), 9, 13,
         japanese, "", 0, false, 6.5, 0},
        {"width 40 and 0 clamp", prefs([](auto& p) { p.width = 40, p.height = 0; }),
         SizeChoice::other(), 25, 2, japanese, "", 0, false, 6.5, 0},
        {"Chinese", prefs([](auto& p) { p.rules = "Chinese"; }), SizeChoice::preset(19), 19, 19,
         RulesChoice::named(game::RulesKind::Chinese), "", 0, false, 7.5, 0},
        {"spaced Ing is another name", prefs([](auto& p) { p.rules = " Ing "; }),
         SizeChoice::preset(19), 19, 19, RulesChoice::other(), "Ing", 0, false, 8, 0},
        {"blank rules are Japanese", prefs([](auto& p) { p.rules = "  "; }), SizeChoice::preset(19),
         19, 19, japanese, "", 0, false, 6.5, 0},
        {"handicap 12 is typed", prefs([](auto& p) { p.handicap = 12; }), SizeChoice::preset(19),
         19, 19, japanese, "", 12, true, 0.5, 0},
        {"handicap 5 on 2x2", prefs([](auto& p) { p.handicap = 5, p.width = p.height = 2; }),
         SizeChoice::other(), 2, 2, japanese, "", 3, false, 0.5, 0},
        {"komi clamped, time raised", prefs([](auto& p) { p.komi = 400.0, p.main_time = -3; }),
         SizeChoice::preset(19), 19, 19, japanese, "", 0, false, 150, 0},
        {"endless komi and time read as none", prefs([](auto& p) {
             // The comma runs left to right and main_time reads the komi just stored, so the komi
             // must be set first. An infinite komi is dropped, not clamped: the result is New
             // Zealand's own 7, where 400 in the row above becomes 150.
             p.komi = std::numeric_limits<double>::infinity(), p.main_time = p.komi.value(),
             p.rules = "New Zealand";
         }),
         SizeChoice::preset(19), 19, 19, RulesChoice::named(game::RulesKind::NewZealand), "", 0,
         false, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NewGameForm f = initial_form(c.prefs, TODAY);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(board_width(f), c.width);
        EXPECT_EQ(board_height(f), c.height);
        EXPECT_EQ(f.rules, c.rules);
        EXPECT_EQ(f.rules_name, c.rules_name);
        EXPECT_EQ(f.handicap, c.handicap);
        EXPECT_EQ(f.handicap_other, c.handicap_other);
        EXPECT_EQ(f.komi, c.komi);
        EXPECT_EQ(f.main_time, c.main_time);
    }
}

// The rule text matches no named choice, so it is kept whole as the name of other rules. No komi
// or placement is stored, so 7.5 and free placement come from the rules read out of that text.
TEST(NewGameForm, KataGoRuleTextIsOtherRulesReadAsCustom) {
    settings::NewGamePrefs p;
    p.rules = game::rules::kata_rules_json(game::rules::ING_KATA_RULES);
    const NewGameForm f = initial_form(p, TODAY);
    EXPECT_EQ(f.rules, RulesChoice::other());
    EXPECT_EQ(f.rules_name, p.rules);
    EXPECT_TRUE(effective_rules(f).is_custom());
    EXPECT_EQ(f.komi, 7.5);  // area scoring
    EXPECT_EQ(f.placement, game::Placement::Free);
}

TEST(NewGameForm, KomiFollowsTheRulesAndHandicapUntilChosen) {
    struct Case {
        game::RulesKind rules;
        std::uint32_t handicap;
        double komi;
    };

    // A handicap lowers the komi that the rules alone would give: Japanese goes from 6.5 to 0.5
    // with one stone, and New Zealand, 7 in an even game, goes to 0 with three.
    for (const Case& c :
         {Case{game::RulesKind::Japanese, 0, 6.5}, Case{game::RulesKind::Japanese, 1, 0.5},
          Case{game::RulesKind::NewZealand, 3, 0}, Case{game::RulesKind::Ing, 0, 8}}) {
        NewGameForm f = initial_form({}, TODAY);
        f.rules = RulesChoice::named(c.rules);
        f.handicap = c.handicap;
        // Setting the fields changes nothing else; the komi is worked out again only in this call.
        follow_rules(f);
        EXPECT_EQ(f.komi, c.komi) << game::rules::ru_text(c.rules) << " " << c.handicap;
        // 5 is the default of none of the cases, so a komi worked out afresh would show.
        f.komi = 5;
        f.komi_chosen = true;
        follow_rules(f);
        EXPECT_EQ(f.komi, 5);
    }
}

TEST(NewGameForm, TheRootPropertiesStandInTheirOrder) {
    struct Case {
        const char* name;
        void (*edit)(NewGameForm&);
        const char* root;
    };

    // Shared start of the cases: 4 stones, a name with spaces around it that must come out as
    // PB[A], and 60 minutes that must come out as TM[3600], since the form counts minutes and the
    // record seconds.
    const auto base = [](NewGameForm& f) {
        f.handicap = 4;
        f.komi = 0.5;
        f.komi_chosen = true;
        f.black = " A ";
        f.main_time = 60;
        f.date = "2026-01-02";
    };
    const Case cases[] = {
        {"fixed stones", [](NewGameForm&) {},
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[Japanese]HA[4]TM[3600]PB[A]DT[2026-01-02]"
         "AB[pd][dp][pp][dd]"},
        {"free placement", [](NewGameForm& f) { f.placement = game::Placement::Free; },
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[Japanese]HA[4]TM[3600]PB[A]DT[2026-01-02]"},
        {"15 wide and 11 high",
         [](NewGameForm& f) {
             // Width comes first in SZ. HA[4] stays on this board, but no AB stones are written
             // even though placement is still fixed.
             f.size = SizeChoice::other();
             f.custom_width = 15;
             f.custom_height = 11;
         },
         "GM[1]FF[4]CA[UTF-8]SZ[15:11]KM[0.5]RU[Japanese]HA[4]TM[3600]PB[A]DT[2026-01-02]"},
        {"one stone", [](NewGameForm& f) { f.handicap = 1; },
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[Japanese]HA[1]TM[3600]PB[A]DT[2026-01-02]"},
        {"a minute and a half", [](NewGameForm& f) { f.main_time = 1.5; },
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[Japanese]HA[4]TM[90]PB[A]DT[2026-01-02]"
         "AB[pd][dp][pp][dd]"},
        {"a hundredth of a minute", [](NewGameForm& f) { f.main_time = 0.01; },
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[Japanese]HA[4]TM[0.6]PB[A]DT[2026-01-02]"
         "AB[pd][dp][pp][dd]"},
        {"other rules named with spaces, every text",
         [](NewGameForm& f) {
             // Zero handicap and zero main time leave HA and TM out altogether, and the overtime
             // comes last, after the date.
             f.rules = RulesChoice::other();
             f.rules_name = "  My rules ";
             f.handicap = 0;
             f.main_time = 0;
             f.black_rank = "3d";
             f.white = "B";
             f.white_rank = "2d";
             f.game_name = "G";
             f.event = "E";
             f.overtime = "5x30";
         },
         "GM[1]FF[4]CA[UTF-8]SZ[19]KM[0.5]RU[My rules]PB[A]BR[3d]PW[B]WR[2d]GN[G]EV[E]"
         "DT[2026-01-02]OT[5x30]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameForm f = initial_form({}, TODAY);
        // Must run before the case's edit, which overrides parts of it.
        base(f);
        c.edit(f);
        auto g = root_properties(f);
        ASSERT_TRUE(g);
        EXPECT_EQ(root_text(*g), c.root);
    }
}

TEST(NewGameForm, OtherRulesWithABlankNameGiveNoRuleSet) {
    NewGameForm f = initial_form({}, TODAY);
    f.rules = RulesChoice::other();
    f.rules_name = "   ";
    EXPECT_FALSE(rules_given(f));
    // A typed name that matches a known rule set counts as that set, so the komi becomes 7 while
    // the choice stays other().
    f.rules_name = "New Zealand";
    ASSERT_TRUE(rules_given(f));
    follow_rules(f);
    EXPECT_EQ(f.komi, 7);
}

TEST(NewGameForm, RememberedChoicesKeepOnlyWhatWasChosen) {
    NewGameForm f = initial_form({}, TODAY);
    f.event = " Cup ";
    f.rules = RulesChoice::other();
    f.rules_name = " My rules ";
    f.black = "never kept";
    // Spaces around typed texts are trimmed, and komi and placement stay empty because their flags
    // are still false.
    settings::NewGamePrefs p = remembered_prefs(f);
    EXPECT_EQ(p.event, "Cup");
    EXPECT_EQ(p.date, "");  // an untouched date is today again next time
    EXPECT_EQ(p.rules, "My rules");
    EXPECT_FALSE(p.komi);
    EXPECT_FALSE(p.placement);

    f.date = " 2025-05-05 ";
    f.date_kept = true;
    f.komi = 3;
    f.komi_chosen = true;
    f.placement = game::Placement::Free;
    f.placement_chosen = true;
    p = remembered_prefs(f);
    EXPECT_EQ(p.date, "2025-05-05");
    EXPECT_EQ(p.komi, 3.0);
    EXPECT_EQ(p.placement, settings::Placement::Free);
    // And they come back as the next form.
    const NewGameForm again = initial_form(p, TODAY);
    // The stored date wins over TODAY and comes back marked as kept, so it would be stored once
    // more.
    EXPECT_EQ(again.date, "2025-05-05");
    EXPECT_TRUE(again.date_kept);
    EXPECT_EQ(again.komi, 3);
    EXPECT_EQ(again.rules_name, "My rules");
}

}  // namespace
}  // namespace moriv::app::windows::new_game
