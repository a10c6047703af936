/*
 * Checks how rule sets pass between text and typed values: names and JSON go in through parse_ru
 * and parse_kata_rules and come out through ru_text, katago_name and kata_rules_json. parse_ru
 * answers text it does not recognise with Japanese, while parse_kata_rules returns either the
 * rules or an error whose kind is compared here. Further tests cover what is derived from a rule
 * set, such as default komi and handicap bonus, and the JSON settings for placement and komi.
 */
#include "moriv/game/rules.h"

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

// Compared character by character with the writer's output, so the key order and the lack of
// spaces matter here, although the reader accepts other orders.
constexpr std::string_view ING_JSON =
    R"({"ko":"SITUATIONAL","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N","friendlyPassOk":true})";

TEST(RuleNames, ParseRuNormalisesNamesAndDefaultsToJapanese) {
    struct Case {
        const char* text;
        RulesKind kind;
    };

    // A name has to match as a whole once case and outer white space are ignored: " China " is
    // Chinese, but "Chinese rules" falls back to Japanese. The literal with Unicode spaces is
    // split because C is a hex digit, so \x80 directly followed by Chinese would be read as one
    // longer escape.
    const Case cases[] = {
        {"", RulesKind::Japanese},
        {"  \t ", RulesKind::Japanese},
        {"\xe6\x97\xa5\xe6\x9c\xac", RulesKind::Japanese},  // only non-ASCII letters
        {" China ", RulesKind::Chinese},
        {"KOREA", RulesKind::Korean},
        {"nz", RulesKind::NewZealand},
        {"SST", RulesKind::Ing},
        {"Stone Scoring", RulesKind::StoneScoring},
        {"ancient chinese", RulesKind::StoneScoring},
        {"Tromp-Taylor", RulesKind::TrompTaylor},
        {"tromp_taylor", RulesKind::TrompTaylor},
        {"TrompTaylor", RulesKind::TrompTaylor},
        {"New Zealand", RulesKind::NewZealand},
        {"AGA", RulesKind::AGA},
        {"Chinese rules", RulesKind::Japanese},
        {"Japanese rules", RulesKind::Japanese},
        {"Chinese area", RulesKind::Japanese},
        {"\xe3\x80\x80"
         "Chinese\xc2\xa0",
         RulesKind::Chinese},                          // Unicode white space around
        {"{\"ko\":\"SIMPLE\"}", RulesKind::Japanese},  // JSON without the other keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rules::parse_ru(c.text).kind(), c.kind);
    }
}

TEST(RuleNames, EveryWrittenTextReadsBack) {
    // Wrapped by Rules::custom below, these values are written as JSON and not as a short name, so
    // the round trip has to carry all seven fields.
    KataRules japanese_like{KataKo::Simple, KataScoring::Territory,  KataTax::Seki, false,
                            false,          KataHandicapBonus::Zero, true};
    const Rules all[] = {
        RulesKind::Japanese,     RulesKind::Chinese,     RulesKind::Korean,
        RulesKind::AGA,          RulesKind::TrompTaylor, RulesKind::NewZealand,
        RulesKind::StoneScoring, RulesKind::Ing,         Rules::custom(japanese_like)};
    for (const Rules& r : all) {
        SCOPED_TRACE(rules::ru_text(r));
        EXPECT_EQ(rules::parse_ru(rules::ru_text(r)), r);
    }
    EXPECT_EQ(rules::ru_text(Rules::custom(japanese_like)).front(), '{');
    // White space before the brace must not turn the JSON into an unknown name, which would give
    // Japanese and lose the custom fields.
    EXPECT_TRUE(rules::parse_ru("\n  " + rules::ru_text(Rules::custom(japanese_like))).is_custom());
}

TEST(RuleNames, KataGoNames) {
    EXPECT_EQ(rules::katago_name(RulesKind::Chinese), "chinese");
    EXPECT_EQ(rules::katago_name(RulesKind::TrompTaylor), "tromp-taylor");
    EXPECT_EQ(rules::katago_name(RulesKind::Ing), ING_JSON);
    EXPECT_EQ(rules::kata_rules_json(rules::ING_KATA_RULES), ING_JSON);
    EXPECT_EQ(rules::ru_text(RulesKind::NewZealand), "New Zealand");
}

TEST(RuleProperties, BonusKomiKoAndSuicide) {
    // AGA gives White one point less than the handicap, so 2 stones give 1 and 9 give 8, while
    // Chinese gives the full 9 and Japanese nothing.
    EXPECT_EQ(rules::white_handicap_bonus(RulesKind::AGA, 1), 0);
    EXPECT_EQ(rules::white_handicap_bonus(RulesKind::AGA, 2), 1);
    EXPECT_EQ(rules::white_handicap_bonus(RulesKind::AGA, 9), 8);
    EXPECT_EQ(rules::white_handicap_bonus(RulesKind::Chinese, 9), 9);
    EXPECT_EQ(rules::white_handicap_bonus(RulesKind::Japanese, 9), 0);
    EXPECT_EQ(rules::default_komi(RulesKind::NewZealand), 7.0);
    EXPECT_EQ(rules::default_komi(RulesKind::Ing), 8.0);
    // Starts from the Ing values and changes ko and bonus, which is enough to move the default
    // komi from 8.0 to 7.5. With NMinus1 a handicap of 4 yields 3.
    KataRules area = rules::ING_KATA_RULES;
    area.ko = KataKo::Simple;
    area.white_handicap_bonus = KataHandicapBonus::NMinus1;
    EXPECT_EQ(rules::default_komi(Rules::custom(area)), 7.5);
    EXPECT_EQ(rules::ko_rule(Rules::custom(area)), KoRule::SimpleKo);
    EXPECT_EQ(rules::white_handicap_bonus(Rules::custom(area), 4), 3);
    EXPECT_EQ(rules::scoring_method(RulesKind::Korean), ScoringMethod::Territory);
    EXPECT_TRUE(rules::uses_superko(RulesKind::AGA));
    EXPECT_FALSE(rules::allows_multi_stone_suicide(RulesKind::AGA));
}

TEST(KataRulesJson, ReadsFieldsInAnyOrderAndBothEnumForms) {
    auto reversed = rules::parse_kata_rules(
        R"({"friendlyPassOk":true,"whiteHandicapBonus":"N","hasButton":false,"suicide":true,
            "tax":"NONE","scoring":"AREA","ko":"SITUATIONAL"})");
    ASSERT_TRUE(reversed);
    EXPECT_EQ(*reversed, rules::ING_KATA_RULES);

    // An enum value may be a plain string or an object that maps the one name to null. Keys
    // outside the rule set, here komi and the nested extra, are skipped, and a newline after the
    // closing brace is allowed.
    auto map_forms = rules::parse_kata_rules(
        R"({"ko":{"SIMPLE":null},"scoring":{"TERRITORY":null},"tax":"SEKI","suicide":false,
            "hasButton":false,"whiteHandicapBonus":"0","komi":7.5,"extra":[[{"a":[1]}]]})"
        "\n");
    ASSERT_TRUE(map_forms);
    EXPECT_EQ(map_forms->ko, KataKo::Simple);
    EXPECT_EQ(map_forms->scoring, KataScoring::Territory);
    EXPECT_TRUE(map_forms->friendly_pass_ok);  // left out: true

    // A missing friendlyPassOk reads as true, so only an explicit false shows that the key is
    // really read and, in the round trip below, written back.
    auto no_pass = rules::parse_kata_rules(
        R"({"ko":"SIMPLE","scoring":"AREA","tax":"ALL","suicide":false,"hasButton":true,
            "whiteHandicapBonus":"N-1","friendlyPassOk":false})");
    ASSERT_TRUE(no_pass);
    EXPECT_FALSE(no_pass->friendly_pass_ok);
    EXPECT_EQ(rules::parse_kata_rules(rules::kata_rules_json(*no_pass)).value(), *no_pass);
}

TEST(KataRulesJson, RefusesWithTheReason) {
    // The five fields after ko, without braces, so that a case can put its own ko in front or
    // leave it out.
    const std::string base =
        R"("scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N")";

    struct Case {
        std::string text;
        KataRulesErrorKind kind;
    };

    // Value names are case-sensitive, so both simple and Simple are unknown. A repeated key is
    // refused even when its two values agree. Extra text after the closing brace makes the JSON
    // malformed, while [1] and 3 are valid JSON of the wrong shape and get their own kind.
    const Case cases[] = {
        {"{}", KataRulesErrorKind::MissingField},
        {"{" + base + "}", KataRulesErrorKind::MissingField},
        {R"({"ko":"simple",)" + base + "}", KataRulesErrorKind::UnknownValue},
        {R"({"ko":"Simple",)" + base + "}", KataRulesErrorKind::UnknownValue},
        {R"({"ko":{"SIMPLE":1},)" + base + "}", KataRulesErrorKind::WrongType},
        {R"({"ko":{"SIMPLE":null,"POSITIONAL":null},)" + base + "}", KataRulesErrorKind::WrongType},
        {R"({"ko":"SIMPLE","ko":"SIMPLE",)" + base + "}", KataRulesErrorKind::DuplicateField},
        {R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":"true","hasButton":false,"whiteHandicapBonus":"N"})",
         KataRulesErrorKind::WrongType},
        {R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":0})",
         KataRulesErrorKind::WrongType},
        {R"({"ko":"SIMPLE",)" + base + "},", KataRulesErrorKind::MalformedJson},
        {R"({"ko":"SIMPLE",)" + base + "}{}", KataRulesErrorKind::MalformedJson},
        {"[1]", KataRulesErrorKind::NotAnObject},
        {"3", KataRulesErrorKind::NotAnObject},
        {"{", KataRulesErrorKind::MalformedJson},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = rules::parse_kata_rules(c.text);
        // Ends the test on an unexpected success, because error() may be read only from a failed
        // result.
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, c.kind);
    }
    EXPECT_EQ(display(rules::parse_kata_rules("{}").error()), "MissingField ko");
}

TEST(KataRulesJson, NestingPastTheLimitIsAReadingFailureNotACrash) {
    // Needs a depth of at least 2, since with 1 there are no brackets and x has no value. A depth
    // of 4 gives x the value [[[]]], three arrays inside the object.
    auto nested = [](std::size_t depth) {
        // The rules object itself is level 1; the skipped key's value adds the rest.
        std::string s = R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":true,)"
                        R"("hasButton":false,"whiteHandicapBonus":"N","x":)";
        s += std::string(depth - 1, '[');
        s += std::string(depth - 1, ']');
        s += "}";
        return s;
    };
    EXPECT_TRUE(rules::parse_kata_rules(nested(KATA_RULES_MAX_DEPTH)));
    auto deep = rules::parse_kata_rules(nested(KATA_RULES_MAX_DEPTH + 1));
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error().kind, KataRulesErrorKind::MalformedJson);
    // As an RU value, too-deep JSON is read as a name (and so gives Japanese).
    EXPECT_EQ(rules::parse_ru(nested(100000)).kind(), RulesKind::Japanese);
    // Ten levels fit within the limit, so here the same text is read as rules and not as a name.
    EXPECT_TRUE(rules::parse_ru(nested(10)).is_custom());
}

TEST(SettingsEntries, PlacementAndKomi) {
    EXPECT_EQ(rules::placement_from_settings(R"({"free": null})").value(), Placement::Free);
    EXPECT_EQ(rules::placement_from_settings(R"("fixed")").value(), Placement::Fixed);
    // null is a successful reading that holds no placement; in the refusals below the outer result
    // itself has failed.
    EXPECT_EQ(rules::placement_from_settings("null").value(), std::nullopt);
    EXPECT_FALSE(rules::placement_from_settings(R"({"free": null, "fixed": null})"));
    EXPECT_FALSE(rules::placement_from_settings("{}"));
    EXPECT_FALSE(rules::placement_from_settings("3"));
    EXPECT_FALSE(rules::placement_from_settings(R"("Free")"));
    EXPECT_FALSE(rules::placement_from_settings(R"({"free": 1})"));
    EXPECT_EQ(rules::komi_from_settings("7").value(), 7.0);
    EXPECT_EQ(rules::komi_from_settings("6.5").value(), 6.5);
    EXPECT_FALSE(rules::komi_from_settings(R"("6.5")"));
}

}  // namespace
}  // namespace moriv::game
