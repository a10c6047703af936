/*
 * Feeds JSON texts to the reader of the new-game preferences and checks that absent or null
 * entries fall back to defaults, unknown ones are skipped, and an entry of the wrong form fails
 * the whole read with a message saying what was wanted.
 */
#include "new_game_prefs.h"

#include <string>

#include <gtest/gtest.h>

namespace moriv::app::new_game_prefs {
namespace {

using game::Placement;
using game::Rules;
using game::RulesKind;

TEST(NewGamePrefs, PlacementKomiAndRulesEntries) {
    EXPECT_EQ(prefs_field("main_time"), PrefsField::MainTime);
    // Field names are matched with their case.
    EXPECT_EQ(prefs_field("Komi"), std::nullopt);
    auto prefs = read_rules_prefs(
        R"({"event":"x","rules":"Chinese","placement":"free","komi":7.5,"other":[1,2]})");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->rules, Rules(RulesKind::Chinese));
    EXPECT_EQ(prefs->placement, Placement::Free);
    EXPECT_EQ(prefs->komi, 7.5);
    auto empty = read_rules_prefs("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rules, Rules(RulesKind::Japanese));
    // Absent rules become Japanese, while an absent placement stays unset.
    EXPECT_EQ(empty->placement, std::nullopt);
    EXPECT_FALSE(read_rules_prefs(R"({"placement":3})"));
}

TEST(NewGamePrefs, EntriesOfTheWrongFormAndDeepTextAreErrors) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };

    // The nested arrays sit under an unknown key and are well formed; 600 levels alone make the
    // text count as invalid.
    const Case cases[] = {
        {"not_json", "{", "valid JSON"},
        {"not_an_object", "[]", "a map of new-game preferences"},
        {"rules_not_text", R"({"rules": 5})", "a rules text"},
        {"placement_name", R"({"placement": "Free"})",
         "unknown variant `Free`, expected `fixed` or `free`"},
        {"placement_map", R"({"placement": {"free": 1}})", "unit variant (null)"},
        {"komi_text", R"({"komi": "6.5"})", "a number"},
        {"too_deep", R"({"other": )" + std::string(600, '[') + std::string(600, ']') + "}",
         "valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = read_rules_prefs(c.text);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message, c.expected);
    }
    // A placement may also be an object with its name as the key and null as the value; {"free":
    // 1} above fails because of the 1.
    auto exact = read_rules_prefs(R"({"komi": 0.1, "placement": {"fixed": null}, "rules": null})");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->komi, 0.1);
    EXPECT_EQ(exact->placement, Placement::Fixed);
    EXPECT_EQ(exact->rules, Rules(RulesKind::Japanese));
}

}  // namespace
}  // namespace moriv::app::new_game_prefs
