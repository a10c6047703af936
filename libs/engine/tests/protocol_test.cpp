/*
 * Pins the exact bytes that encode_command writes for queries and action commands, and what the
 * rules and JSON readers accept or refuse. The query tests start from one small query, change a
 * few fields and compare either the whole line or a fragment of it, so key order, spacing and
 * number form all count. The rules tests go both ways: game rules are written out as JSON text,
 * and parsed objects are read back through read_kata_rules, which also changes the entry list it
 * is given. The last test checks the byte offset reported for malformed UTF-8.
 */
#include "moriv/engine/protocol.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace moriv::engine {
namespace {

using protocol::encode_command;

// Sets just the id, rules and komi, and leaves the rest at the defaults of Query. The expected
// lines below depend on those defaults, such as the 19x19 board, so changing one shows up here.
Query minimal() {
    Query q;
    q.id = "a";
    q.rules = std::string("japanese");
    q.komi = 7.0;
    return q;
}

// An empty list and an unset optional are treated differently: moves and analyzeTurns are printed
// as [], while keys such as maxVisits or initialStones do not appear at all.
TEST(QueryLine, EmptyQueryKeepsMovesAndTurnsAndDropsOptionalKeys) {
    EXPECT_EQ(encode_command(minimal()),
              R"({"analyzeTurns":[],"boardXSize":19,"boardYSize":19,"id":"a","komi":7.0,)"
              R"("moves":[],"rules":"japanese"})"
              "\n");
}

// Keys are ordered by byte value, so includePVVisits comes before includePolicy: after the shared
// "includeP", 'V' sorts before 'o'. The nested objects follow the same order.
TEST(QueryLine, EveryFieldInAscendingKeyOrder) {
    Query q = minimal();
    q.id = "q7";
    q.moves = {{"B", "Q16"}, {"W", "pass"}};
    q.initial_stones = {{"B", "D4"}};
    q.initial_player = "W";
    q.komi = 6.5;
    q.board_x_size = 9;
    q.board_y_size = 13;
    q.analyze_turns = {2};
    q.max_visits = 500;
    q.priority = -5;
    q.report_during_search_every = 0.2;
    // An optional that holds false is still set, so its key must be written. Dropping it would
    // make it look the same as a field left unset.
    q.include_ownership = false;
    q.include_moves_ownership = true;
    q.include_policy = true;
    q.include_pv_visits = false;
    q.avoid_moves = {{"B", {"A1", "B2"}, 1}};
    // The empty move list inside a restriction stays in the line as "moves":[].
    q.allow_moves = {{"W", {}, 3}};
    OverrideSettings o;
    o.max_time = 8.0;
    o.wide_root_noise = 0.04;
    o.report_analysis_winrates_as = "BLACK";
    // Extra settings are merged into the same object and sorted with the named ones:
    // numSearchThreads lands between maxTime and reportAnalysisWinratesAs, not at the end.
    o.extra = {{"numSearchThreads", json::Value(32)}};
    q.override_settings = o;
    EXPECT_EQ(encode_command(q),
              R"({"allowMoves":[{"moves":[],"player":"W","untilDepth":3}],"analyzeTurns":[2],)"
              R"("avoidMoves":[{"moves":["A1","B2"],"player":"B","untilDepth":1}],)"
              R"("boardXSize":9,"boardYSize":13,"id":"q7","includeMovesOwnership":true,)"
              R"("includeOwnership":false,"includePVVisits":false,"includePolicy":true,)"
              R"("initialPlayer":"W","initialStones":[["B","D4"]],"komi":6.5,"maxVisits":500,)"
              R"("moves":[["B","Q16"],["W","pass"]],"overrideSettings":{"maxTime":8.0,)"
              R"("numSearchThreads":32,"reportAnalysisWinratesAs":"BLACK","wideRootNoise":0.04},)"
              R"("priority":-5,"reportDuringSearchEvery":0.2,"rules":"japanese"})"
              "\n");
}

// Settings that are present but empty give {}, unlike the unset optional in the minimal query,
// which gives no key.
TEST(QueryLine, OverrideSettingsEmptyAndExtraReplacingANamedField) {
    Query q = minimal();
    q.override_settings = OverrideSettings{};
    EXPECT_NE(encode_command(q).find(R"("overrideSettings":{})"), std::string::npos);
    q.override_settings->max_time = 1.0;
    // The same key now comes from two places, 1.0 from the named field and 2.5 from extra. The
    // extra value wins, and the closing brace in the searched text shows that maxTime is not
    // written twice.
    q.override_settings->extra = {{"maxTime", json::Value(2.5)}};
    auto line = encode_command(q);
    EXPECT_NE(line.find(R"("overrideSettings":{"maxTime":2.5})"), std::string::npos) << line;
}

// JSON has no NaN or infinity, so the value becomes null while its key stays, both at the top
// level and inside overrideSettings.
TEST(QueryLine, NonFiniteFloatsAreNull) {
    Query q = minimal();
    q.komi = std::numeric_limits<double>::quiet_NaN();
    q.override_settings = OverrideSettings{};
    q.override_settings->wide_root_noise = std::numeric_limits<double>::infinity();
    auto line = encode_command(q);
    EXPECT_NE(line.find(R"("komi":null)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("wideRootNoise":null)"), std::string::npos) << line;
}

TEST(QueryLine, IdsAreEscapedButNonAsciiStaysRaw) {
    Query q = minimal();
    q.id = "a\"b\\c\x01\n/é";
    auto line = encode_command(q);
    EXPECT_NE(line.find(R"("id":"a\"b\\c\u0001\n/é")"), std::string::npos) << line;
}

TEST(ActionLines, KeysAndOneLineFeed) {
    // The command's own id comes first and the id of the query to stop second, so "t" goes to id
    // and "q" to terminateId.
    EXPECT_EQ(encode_command(command_kind::Terminate{"t", "q"}),
              "{\"action\":\"terminate\",\"id\":\"t\",\"terminateId\":\"q\"}\n");
    EXPECT_EQ(encode_command(command_kind::TerminateAll{"x"}),
              "{\"action\":\"terminate_all\",\"id\":\"x\"}\n");
    EXPECT_EQ(encode_command(command_kind::QueryVersion{"__moriv_ready__"}),
              "{\"action\":\"query_version\",\"id\":\"__moriv_ready__\"}\n");
}

TEST(FloatText, ShortestRoundTripInTheProtocolsForm) {
    struct Case {
        double value;
        const char* text;
    };

    // The pairs sit on both sides of the switch to exponent form: 1e15 is written out in full but
    // 1e16 is not, and 0.00001 stays plain while 9.999999e-6 does not. Whole numbers keep ".0",
    // and negative zero keeps its sign.
    const Case cases[] = {
        {7.0, "7.0"},           {6.5, "6.5"},
        {-0.0, "-0.0"},         {0.0, "0.0"},
        {1e16, "1e16"},         {1.5e-7, "1.5e-7"},
        {0.00001, "0.00001"},   {1e15, "1000000000000000.0"},
        {0.1, "0.1"},           {-2.75, "-2.75"},
        {123456.0, "123456.0"}, {1.25e300, "1.25e300"},
        {0.04, "0.04"},         {9.999999e-6, "9.999999e-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        json::write_float(c.value, out);
        EXPECT_EQ(out, c.text);
    }
}

// Moves compare as a sequence: the same two stones in the opposite order make a different query.
TEST(QueryEquality, StoneOrderMatters) {
    Query a = minimal();
    Query b = minimal();
    a.moves = {{"B", "D4"}, {"W", "Q16"}};
    b.moves = {{"W", "Q16"}, {"B", "D4"}};
    EXPECT_FALSE(a == b);
    b.moves = a.moves;
    EXPECT_TRUE(a == b);
}

// ---- rules ----

struct RulesCase {
    const char* name;
    game::Rules rules;
    // The complete JSON value, so a preset's text includes its quotes.
    const char* text;
};

TEST(RulesInQuery, EveryPresetAndTheObjects) {
    // Of the three flags just the middle one is true, and it must come out as hasButton; a mix-up
    // with its neighbours would change the text.
    game::KataRules custom{game::KataKo::Positional,
                           game::KataScoring::Area,
                           game::KataTax::All,
                           false,
                           true,
                           game::KataHandicapBonus::NMinus1,
                           false};
    const RulesCase cases[] = {
        {"japanese", game::RulesKind::Japanese, R"("japanese")"},
        {"chinese", game::RulesKind::Chinese, R"("chinese")"},
        {"korean", game::RulesKind::Korean, R"("korean")"},
        {"aga", game::RulesKind::AGA, R"("aga")"},
        {"tromp", game::RulesKind::TrompTaylor, R"("tromp-taylor")"},
        {"nz", game::RulesKind::NewZealand, R"("new-zealand")"},
        {"stone", game::RulesKind::StoneScoring, R"("stone-scoring")"},
        {"ing", game::RulesKind::Ing,
         R"({"friendlyPassOk":true,"hasButton":false,"ko":"SITUATIONAL","scoring":"AREA",)"
         R"("suicide":true,"tax":"NONE","whiteHandicapBonus":"N"})"},
        {"custom", game::Rules::custom(custom),
         R"({"friendlyPassOk":false,"hasButton":true,"ko":"POSITIONAL","scoring":"AREA",)"
         R"("suicide":false,"tax":"ALL","whiteHandicapBonus":"N-1"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json::to_string(protocol::write_rules(protocol::query_rules(c.rules))), c.text);
    }
}

// The text must be a JSON object. The result is a copy that outlives the parsed value, and the
// caller may let the reader remove entries from it.
json::Object object_of(std::string_view text) {
    auto v = json::parse(text);
    EXPECT_TRUE(v);
    return *v->as_object();
}

TEST(RulesReading, DefaultsRefusalsAndForeignKeys) {
    struct Case {
        const char* name;
        const char* text;
        const char* error_part;  // empty: reads
    };

    // Bad values are reported ahead of missing fields: {"ko":"simple"} lacks most keys, yet the
    // error is about the spelling. When ko and tax are both absent, ko is named. The duplicate
    // case relies on the parser keeping both entries.
    const Case cases[] = {
        {"no friendlyPassOk",
         R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"0"})",
         ""},
        {"no tax",
         R"({"ko":"SIMPLE","scoring":"AREA","suicide":true,"hasButton":false,"whiteHandicapBonus":"0"})",
         "missing field `tax`"},
        {"no ko nor tax",
         R"({"scoring":"AREA","suicide":true,"hasButton":false,"whiteHandicapBonus":"0"})",
         "missing field `ko`"},
        {"lower case", R"({"ko":"simple"})", "`SIMPLE`, `POSITIONAL` or `SITUATIONAL`"},
        {"string bool", R"({"suicide":"true"})", "invalid type"},
        {"number bonus", R"({"whiteHandicapBonus":0})", "invalid type"},
        {"two-key map", R"({"ko":{"SIMPLE":null,"POSITIONAL":null}})", "invalid value"},
        {"duplicate", R"({"ko":"SIMPLE","ko":"SIMPLE"})", "duplicate field `ko`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entries = object_of(c.text);
        auto r = protocol::read_kata_rules(entries);
        if (std::string_view(c.error_part).empty()) {
            ASSERT_TRUE(r) << r.error().message;
            EXPECT_TRUE(r->friendly_pass_ok);
        } else {
            ASSERT_FALSE(r);
            EXPECT_NE(r.error().message.find(c.error_part), std::string::npos) << r.error().message;
        }
    }
}

// A variant may also be written as a one-key map with null, so {"SIMPLE":null} reads like
// "SIMPLE".
TEST(RulesReading, TaggedFormAndForeignKeysLeftBehind) {
    auto entries = object_of(
        R"({"komi":7.5,"ko":{"SIMPLE":null},"scoring":"TERRITORY","tax":"SEKI","suicide":false,)"
        R"("hasButton":false,"whiteHandicapBonus":"N","friendlyPassOk":false,"Ko":1})");
    auto r = protocol::read_kata_rules(entries);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->ko, game::KataKo::Simple);
    EXPECT_EQ(r->white_handicap_bonus, game::KataHandicapBonus::N);
    EXPECT_FALSE(r->friendly_pass_ok);
    // Nine entries went in and the seven rules fields were taken out. What remains keeps its
    // order, and "Ko" stays because keys match by exact case.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "komi");
    EXPECT_EQ(entries[1].key, "Ko");
}

}  // namespace
}  // namespace moriv::engine

namespace moriv::engine {
namespace {

// The reader names the first byte that is not part of a whole UTF-8 sequence, whatever
// valid multi-byte characters come before it.
TEST(JsonReading, InvalidUtf8IsRefusedAtItsFirstBadByte) {
    struct Case {
        std::string text;
        std::size_t offset;
    };

    // Offsets count bytes from the start of the text, opening quote included. In the fourth case
    // the quote is byte 0, é takes 1-2 and the four-byte character 3-6, so the lone lead byte is
    // at 7. In the last, the bad byte follows a complete ten-byte object and is still reported as
    // invalid unicode.
    const Case cases[] = {
        {"\"\xFF\"", 1},
        {"\"\xE2\x82\xAC\xFF\"", 4},              // after a whole euro sign
        {"\"\xE2\x82\"", 1},                      // a cut three-byte sequence
        {"\"\xC3\xA9\xF0\x9F\x98\x80\xC3\"", 7},  // two characters, then a lone lead byte
        {"\"\xC0\xAF\"", 1},                      // an overlong form
        {"\"\xED\xA0\x80\"", 1},                  // a surrogate
        {"{\"id\":\"a\"}\x80", 10},
    };
    for (const Case& c : cases) {
        auto r = json::parse(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().message, "invalid unicode");
        EXPECT_EQ(r.error().offset, c.offset) << c.text;
    }
}

}  // namespace
}  // namespace moriv::engine
