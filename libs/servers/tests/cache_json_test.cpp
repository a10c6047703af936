#include "moriv/servers/cache_json.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/servers/rank.h"

namespace moriv::servers {
namespace {

GameSummary full_game() {
    GameSummary g;
    g.id = "123";
    g.ended = -5;
    g.black = Side{"Lee \"the\" \\ \n\x01 \xe6\x9d\x8e", std::string("9p")};
    g.white = Side{"\xea\xb9\x80", std::nullopt};
    g.result = "B+R";
    g.size = 19;
    g.handicap = 2;
    g.komi = 0.5f;
    g.moves = 4294967295u;
    g.locator = "path/to/a.sgf";
    return g;
}

const char* const FULL_GAMES = R"([
  {
    "id": "123",
    "ended": -5,
    "black": {
      "name": "Lee \"the\" \\ \n\u0001 )"
                               "\xe6\x9d\x8e"
                               R"(",
      "rank": "9p"
    },
    "white": {
      "name": ")"
                               "\xea\xb9\x80"
                               R"(",
      "rank": null
    },
    "result": "B+R",
    "size": 19,
    "handicap": 2,
    "komi": 0.5,
    "moves": 4294967295,
    "locator": "path/to/a.sgf"
  },
  {
    "id": "7",
    "ended": null,
    "black": {
      "name": "",
      "rank": null
    },
    "white": {
      "name": "",
      "rank": null
    },
    "result": null,
    "size": 9,
    "handicap": 0,
    "komi": 7.0,
    "moves": null,
    "locator": "7"
  }
])";

TEST(CacheJson, GamesAreWrittenByteForByteAndReadBack) {
    GameSummary bare;
    bare.id = "7";
    bare.size = 9;
    bare.komi = 7.0f;
    bare.locator = "7";
    const std::vector<GameSummary> games = {full_game(), bare};
    EXPECT_EQ(json::write_games(games), FULL_GAMES);
    const auto back = json::read_games(FULL_GAMES);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, games);
    EXPECT_EQ(json::write_games({}), "[]");
    EXPECT_EQ(json::read_games("[]\n").value(), std::vector<GameSummary>{});
}

// A file in the written form, edited by hand: members added, moved, repeated or taken out
// part way through a record read exactly as the same text in any other form.
TEST(CacheJson, AHandEditedFileInTheWrittenFormReadsLikeAnyOther) {
    GameSummary bare;
    bare.id = "7";
    bare.size = 9;
    bare.komi = 7.0f;
    bare.locator = "7";
    const std::vector<GameSummary> games = {full_game(), bare};
    const auto edit = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto edited = [&](const std::string& from, const std::string& to) {
        return edit(FULL_GAMES, from, to);
    };

    struct Case {
        const char* name;
        std::string text;
        bool same;  // reads as the games written; otherwise fails
    };

    const Case cases[] = {
        {"unknown_member_in_the_middle",
         edited("    \"result\": \"B+R\",",
                "    \"note\": [1, {\"a\": 2}],\n    \"result\": \"B+R\","),
         true},
        {"unknown_member_last", edited("\"locator\": \"7\"\n", "\"locator\": \"7\", \"x\": null\n"),
         true},
        {"first_member_moved_last",
         edit(edited("    \"id\": \"123\",\n", ""), "\"locator\": \"path/to/a.sgf\"",
              "\"locator\": \"path/to/a.sgf\",\n    \"id\": \"123\""),
         true},
        {"members_swapped",
         edited("    \"size\": 19,\n    \"handicap\": 2,",
                "    \"handicap\": 2,\n    \"size\": 19,"),
         true},
        {"tabs_for_spaces", edited("    \"ended\": -5,", "\t\"ended\"\t:\t-5\t,"), true},
        {"member_repeated_after_the_run",
         edited("    \"moves\": 4294967295,", "    \"moves\": 4294967295,\n    \"size\": 19,"),
         false},
        {"first_member_repeated_last",
         edited("    \"locator\": \"path/to/a.sgf\"",
                "    \"locator\": \"path/to/a.sgf\", \"id\": \"9\""),
         false},
        {"required_member_taken_out", edited(",\n    \"locator\": \"7\"", ""), false},
        {"record_left_open", edited("    \"locator\": \"7\"\n  }", "    \"locator\": \"7\"\n"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = json::read_games(c.text);
        EXPECT_EQ(got.has_value(), c.same) << (got ? "read" : got.error());
        if (got && c.same) {
            EXPECT_EQ(*got, games);
        }
    }
}

TEST(CacheJson, SourcesAreWrittenByteForByteAndReadBack) {
    const std::vector<Source> sources = {
        Source{PlayerRef{Server::Kgs, "alice", "Alice"}, 1700000000, std::string("g1"),
               std::string("2023-4"), false},
        Source{PlayerRef{Server::Yike, "5", ""}, std::nullopt, std::nullopt, std::nullopt, true},
    };
    const char* const want = R"([
  {
    "player": {
      "server": "kgs",
      "id": "alice",
      "name": "Alice"
    },
    "last_refreshed": 1700000000,
    "seen": "g1",
    "older": "2023-4",
    "complete": false
  },
  {
    "player": {
      "server": "yike",
      "id": "5",
      "name": ""
    },
    "last_refreshed": null,
    "seen": null,
    "older": null,
    "complete": true
  }
])";
    EXPECT_EQ(json::write_sources(sources), want);
    const auto back = json::read_sources(want);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, sources);
}

// One game in the file, with `members` in place of its usual ones.
std::string one_game(const std::string& members) {
    return R"([{"id":"1","black":{"name":"a"},"white":{"name":"b"},"locator":"1")" + members + "}]";
}

TEST(CacheJson, HostileGamesFilesFailWhole) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };

    const Case cases[] = {
        {"minimal", one_game(R"(,"size":19,"handicap":0)"), true},
        {"moves_null", one_game(R"(,"size":19,"handicap":0,"moves":null)"), true},
        {"unknown_nested_key_skipped", one_game(R"(,"size":19,"handicap":0,"x":{"y":[1,{"z":2}]})"),
         true},
        {"komi_integer", one_game(R"(,"size":19,"handicap":0,"komi":7)"), true},
        {"array_form", R"([["1",null,["a",null],{"name":"b"},null,19,0,6.5,null,"1"]])", true},
        {"trailing_line_break", one_game(R"(,"size":19,"handicap":0)") + "\r\n", true},
        {"size_missing", one_game(R"(,"handicap":0)"), false},
        {"size_too_large", one_game(R"(,"size":300,"handicap":0)"), false},
        {"size_negative", one_game(R"(,"size":-1,"handicap":0)"), false},
        {"size_fraction", one_game(R"(,"size":19.0,"handicap":0)"), false},
        {"size_exponent", one_game(R"(,"size":1e1,"handicap":0)"), false},
        {"size_string", one_game(R"(,"size":"19","handicap":0)"), false},
        {"moves_out_of_range", one_game(R"(,"size":19,"handicap":0,"moves":4294967296)"), false},
        {"ended_out_of_range", one_game(R"(,"size":19,"handicap":0,"ended":9223372036854775808)"),
         false},
        {"repeated_key", one_game(R"(,"size":19,"handicap":0,"size":19)"), false},
        {"repeated_key_inside_side",
         R"([{"id":"1","black":{"name":"a","name":"b"},"white":{"name":"b"},"locator":"1","size":19,"handicap":0}])",
         false},
        {"array_form_short", R"([["1",null,["a",null],{"name":"b"},null,19,0,6.5,null]])", false},
        {"not_a_list", R"({"id":"1"})", false},
        {"trailing_text", one_game(R"(,"size":19,"handicap":0)") + " x", false},
        {"truncated", one_game(R"(,"size":19,"handicap":0)").substr(0, 40), false},
        {"byte_order_mark_an_editor_added", "\xEF\xBB\xBF" + one_game(R"(,"size":19,"handicap":0)"),
         true},
        {"not_utf8",
         one_game(R"(,"size":19,"handicap":0,"result":")"
                  "\xff"
                  R"(")"),
         false},
        {"komi_string", one_game(R"(,"size":19,"handicap":0,"komi":"6.5")"), false},
        {"empty", "", false},
        {"repeated_unknown_key", one_game(R"(,"size":19,"handicap":0,"x":1,"x":2)"), false},
        {"repeated_key_deep_in_an_unknown_value",
         one_game(R"(,"size":19,"handicap":0,"x":[{"y":1,"y":2}])"), false},
        {"repeated_key_given_null_first",
         one_game(R"(,"moves":null,"size":19,"handicap":0,"moves":3)"), false},
        {"key_written_with_escapes", one_game(R"(,"si\u007ae":19,"handicap":0)"), true},
        {"escaped_text",
         one_game(R"(,"size":19,"handicap":0,"result":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")"),
         true},
        {"lone_high_surrogate", one_game(R"(,"size":19,"handicap":0,"result":"\ud83d")"), false},
        {"lone_low_surrogate", one_game(R"(,"size":19,"handicap":0,"result":"\ude00x")"), false},
        {"unknown_escape", one_game(R"(,"size":19,"handicap":0,"result":"\x")"), false},
        {"control_byte_in_text", one_game(",\"size\":19,\"handicap\":0,\"result\":\"a\tb\""),
         false},
        {"overlong_utf8", one_game(",\"size\":19,\"handicap\":0,\"result\":\"\xc0\xaf\""), false},
        {"leading_zero", one_game(R"(,"size":019,"handicap":0)"), false},
        {"bare_minus", one_game(R"(,"size":19,"handicap":0,"komi":-)"), false},
        {"fraction_without_digits", one_game(R"(,"size":19,"handicap":0,"komi":6.)"), false},
        {"negative_zero_integer", one_game(R"(,"size":-0,"handicap":0)"), true},
        {"komi_beyond_every_double", one_game(R"(,"size":19,"handicap":0,"komi":1e400)"), false},
        {"unknown_number_beyond_every_double", one_game(R"(,"size":19,"handicap":0,"x":[-2e308])"),
         false},
        {"komi_beyond_every_float", one_game(R"(,"size":19,"handicap":0,"komi":-1e39)"), true},
        {"komi_below_every_double", one_game(R"(,"size":19,"handicap":0,"komi":-1e-400)"), true},
        {"unknown_true_false_null",
         one_game(R"(,"size":19,"handicap":0,"a":true,"b":false,"c":null)"), true},
        {"misspelt_literal", one_game(R"(,"size":19,"handicap":0,"a":tru)"), false},
        {"trailing_comma", one_game(R"(,"size":19,"handicap":0,)"), false},
        {"deep_unknown_value_within_limit",
         one_game(R"(,"size":19,"handicap":0,"x":)" + std::string(62, '[') + std::string(62, ']')),
         true},
        {"unknown_value_nested_too_deep",
         one_game(R"(,"size":19,"handicap":0,"x":)" + std::string(63, '[') + std::string(63, ']')),
         false},
        {"partial_byte_order_mark", "\xEF\xBB" + one_game(R"(,"size":19,"handicap":0)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = json::read_games(c.text);
        EXPECT_EQ(got.has_value(), c.reads) << (got ? "read" : got.error());
    }
    const auto text = json::read_games(
        one_game(R"(,"size":19,"handicap":0,"result":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->front().result, "\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80");
    const auto huge = json::read_games(one_game(R"(,"size":19,"handicap":0,"komi":-1e39)"));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->front().komi, -std::numeric_limits<float>::infinity());
    const auto tiny = json::read_games(one_game(R"(,"size":19,"handicap":0,"komi":-1e-400)"));
    ASSERT_TRUE(tiny);
    ASSERT_TRUE(tiny->front().komi);
    EXPECT_EQ(*tiny->front().komi, 0.0f);
    EXPECT_TRUE(std::signbit(*tiny->front().komi));
    const auto komi = json::read_games(one_game(R"(,"size":19,"handicap":0,"komi":7)"));
    ASSERT_TRUE(komi);
    EXPECT_NE(json::write_games(*komi).find("\"komi\": 7.0,"), std::string::npos);
}

TEST(CacheJson, HostileSourcesFilesFailWhole) {
    const auto source = [](const std::string& server) {
        return R"([{"player":{"server":")" + server +
               R"(","id":"1","name":"n"},"complete":false}])";
    };
    EXPECT_TRUE(json::read_sources(source("fox")));
    EXPECT_FALSE(json::read_sources(source("Fox")));
    EXPECT_FALSE(json::read_sources(source("ogs")));
    EXPECT_FALSE(json::read_sources(R"([{"player":{"server":"fox","id":"1","name":"n"}}])"))
        << "complete is required";
    EXPECT_FALSE(
        json::read_sources(R"([{"player":{"server":"fox","id":"1","name":"n"},"complete":0}])"));
}

TEST(CacheJson, EveryFloatKomiRoundTrips) {
    // A sample across every exponent and many mantissas, and the values an exponent form
    // is written for.
    std::vector<float> values = {1e10f, -1e10f, 1e-10f,        0.0f,    -0.0f,
                                 6.5f,  7.0f,   3.4028235e38f, 1.0e-45f};
    for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 0x3FFFDu) {
        const float f = std::bit_cast<float>(bits);
        if (std::isfinite(f)) {
            values.push_back(f);
            values.push_back(-f);
        }
    }
    std::vector<GameSummary> games;
    for (float f : values) {
        GameSummary g;
        g.id = std::to_string(games.size());
        g.locator = "1";
        g.komi = f;
        games.push_back(std::move(g));
    }
    const auto back = json::read_games(json::write_games(games));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float f = values[i];
        ASSERT_TRUE((*back)[i].komi);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*(*back)[i].komi), std::bit_cast<std::uint32_t>(f))
            << json::komi_text(f);
    }
    EXPECT_EQ(json::komi_text(1e10f), "1e+10");
    EXPECT_EQ(json::komi_text(6.5f), "6.5");
    EXPECT_EQ(json::komi_text(-0.0f), "-0.0");
    GameSummary g;
    g.komi = std::nanf("");
    EXPECT_NE(json::write_games({g}).find("\"komi\": null,"), std::string::npos);
}

TEST(CacheJson, BytesThatAreNoUtf8AreWrittenSoTheFileReadsBack) {
    GameSummary g;
    g.id = "1";
    g.black.name =
        "a\xff"
        "b";
    g.locator = "1";
    const auto back = json::read_games(json::write_games({g}));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ((*back)[0].black.name,
              "a\xef\xbf\xbd"
              "b");
}

TEST(CacheJson, DroppingASourceMatchesServerAndIdExactly) {
    const auto src = [](Server s, const char* id) {
        return Source{PlayerRef{s, id, "x"}, std::nullopt, std::nullopt, std::nullopt, false};
    };
    std::vector<Source> list = {src(Server::Zorv, "123"), src(Server::Fox, "123"),
                                src(Server::Fox, "1234"), src(Server::Kgs, "alice")};
    cache::drop_sources_of(list, Server::Fox, "123");
    cache::drop_sources_of(list, Server::Kgs, "Alice");
    cache::drop_sources_of(list, Server::Yike, "9");
    EXPECT_EQ(list, (std::vector<Source>{src(Server::Zorv, "123"), src(Server::Fox, "1234"),
                                         src(Server::Kgs, "alice")}));
}

TEST(Ranks, TextsAndFoxNumbers) {
    struct Case {
        const char* text;
        Rank rank;
    };

    const auto other = [](const char* t) {
        return Rank{Rank::Kind::Other, 0, t};
    };
    const Case cases[] = {
        {"5k", {Rank::Kind::Kyu, 5, {}}},
        {"+3d", {Rank::Kind::Dan, 3, {}}},
        {"09p", {Rank::Kind::Pro, 9, {}}},
        {"255k", {Rank::Kind::Kyu, 255, {}}},
        {"007d", {Rank::Kind::Dan, 7, {}}},
        {"0k", other("0k")},
        {"256d", other("256d")},
        {"1000k", other("1000k")},
        {"-2k", other("-2k")},
        {"3k?", other("3k?")},
        {"5K", other("5K")},
        {"k", other("k")},
        {"+k", other("+k")},
        {"", other("")},
        {"5\xe7\xb4\x9a", other("5\xe7\xb4\x9a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_rank(c.text), c.rank);
    }
    EXPECT_EQ(fox::rank_text(17), "1k");
    EXPECT_EQ(fox::rank_text(0), "18k");
    EXPECT_EQ(fox::rank_text(18), "1d");
    EXPECT_EQ(fox::rank_text(26), "9d");
    EXPECT_EQ(fox::rank_text(27), "1p");
    EXPECT_EQ(fox::rank_text(36), "10p");
    EXPECT_EQ(fox::rank_text(INT64_MIN), "9223372036854775826k");
    EXPECT_EQ(fox::rank_text(INT64_MAX), "9223372036854775781p");
}

}  // namespace
}  // namespace moriv::servers
