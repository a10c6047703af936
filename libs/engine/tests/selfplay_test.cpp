// The strict reading of the move records a contributing engine prints.
#include "moriv/engine/selfplay.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::engine {
namespace {

// A full record as (key, raw JSON value) members, so a case can drop, repeat or replace one.
using Members = std::vector<std::pair<std::string, std::string>>;

Members full_record() {
    return {
        {"gameId", R"("A1B2")"},
        {"blackPlayer", R"("kata1-b18")"},
        {"whitePlayer", R"("kata1-b18")"},
        {"boardXSize", "19"},
        {"boardYSize", "19"},
        {"rules", R"({"komi":7.5,"ko":"POSITIONAL","scoring":"AREA","tax":"NONE",)"
                  R"("suicide":true,"hasButton":false,"whiteHandicapBonus":"N",)"
                  R"("friendlyPassOk":false})"},
        {"initialStones", R"([["B","D4"]])"},
        {"initialPlayer", R"("W")"},
        {"initialTurnNumber", "2"},
        {"moves", R"([["W","Q16"],["b","pass"]])"},
        {"turnNumber", "1"},
        {"move", R"(["b","pass"])"},
        {"rootInfo", R"({"visits":10,"winrate":0.4,"scoreLead":-1.5})"},
        {"moveInfos", R"([{"move":"pass","visits":10,"winrate":0.4,"scoreLead":-1.5,"prior":0.9,)"
                      R"("order":0,"pv":["pass"]}])"},
        {"ownership", "[0.5,-0.25]"},
        {"policy", "[1e-3]"},
    };
}

std::string render(const Members& members) {
    std::string out = "{";
    for (const auto& [key, value] : members) {
        if (out.size() > 1)
            out += ",";
        out += "\"" + key + "\":" + value;
    }
    return out + "}";
}

Members without(Members m, std::string_view key) {
    std::erase_if(m, [&](const auto& member) { return member.first == key; });
    return m;
}

Members with(Members m, std::string_view key, std::string value) {
    for (auto& member : m)
        if (member.first == key)
            member.second = value;
    return m;
}

TEST(SelfplayRecords, AFullRecordReadsEveryField) {
    auto rec = protocol::read_selfplay_move(render(full_record()) + " \t\r\n");
    ASSERT_TRUE(rec) << rec.error().message;
    EXPECT_EQ(rec->game_id, "A1B2");
    EXPECT_EQ(rec->board_x_size, 19u);
    EXPECT_EQ(rec->rules.komi, 7.5);
    EXPECT_FALSE(rec->rules.rules.friendly_pass_ok);
    EXPECT_EQ(rec->initial_stones, (std::vector<Stone>{{"B", "D4"}}));
    EXPECT_EQ(rec->initial_player, "W");
    EXPECT_EQ(rec->initial_turn_number, 2u);
    ASSERT_EQ(rec->moves.size(), 2u);
    EXPECT_EQ(rec->turn_number, 1u);
    EXPECT_EQ(rec->move, (Stone{"b", "pass"}));
    ASSERT_EQ(rec->move_infos.size(), 1u);
    EXPECT_EQ(rec->ownership, (std::vector<float>{0.5f, -0.25f}));
    EXPECT_EQ(rec->policy, (std::vector<float>{1e-3f}));
}

TEST(SelfplayRecords, TheOptionalKeysMayBeLeftOutOrNull) {
    const Members bare = without(
        without(without(without(without(full_record(), "initialStones"), "initialTurnNumber"),
                        "moveInfos"),
                "ownership"),
        "policy");
    const Members nulls = with(with(full_record(), "ownership", "null"), "policy", "null");
    for (const Members& m : {bare, nulls}) {
        auto rec = protocol::read_selfplay_move(render(m));
        ASSERT_TRUE(rec) << render(m) << ": " << rec.error().message;
        EXPECT_FALSE(rec->ownership);
        EXPECT_FALSE(rec->policy);
    }
    auto rec = protocol::read_selfplay_move(render(bare));
    EXPECT_TRUE(rec->initial_stones.empty());
    EXPECT_EQ(rec->initial_turn_number, 0u);
    EXPECT_TRUE(rec->move_infos.empty());
    // Friendly passing is allowed unless the rules say otherwise.
    auto lenient = protocol::read_selfplay_move(render(
        with(full_record(), "rules",
             R"({"komi":6,"ko":"SIMPLE","scoring":"TERRITORY","tax":"SEKI","suicide":false,)"
             R"("hasButton":true,"whiteHandicapBonus":"N-1","unknownRule":[1,{"a":null}]})")));
    ASSERT_TRUE(lenient) << lenient.error().message;
    EXPECT_TRUE(lenient->rules.rules.friendly_pass_ok);
    // Keys outside the table are skipped, whatever their value.
    Members extra = full_record();
    extra.insert(extra.begin() + 3, {"extra", R"({"nested":[true,{"deep":"x"}]})"});
    EXPECT_TRUE(protocol::read_selfplay_move(render(extra)));
}

TEST(SelfplayRecords, EveryOtherKeyIsRequired) {
    for (std::string_view key :
         {"gameId", "blackPlayer", "whitePlayer", "boardXSize", "boardYSize", "rules",
          "initialPlayer", "moves", "turnNumber", "move", "rootInfo"}) {
        auto rec = protocol::read_selfplay_move(render(without(full_record(), key)));
        ASSERT_FALSE(rec) << key;
        EXPECT_NE(rec.error().message.find("missing field `" + std::string(key) + "`"),
                  std::string::npos)
            << rec.error().message;
    }
}

TEST(SelfplayRecords, BadValuesAndShapesAreRefused) {
    struct Case {
        const char* key;
        std::string value;
    };

    const Case cases[] = {
        {"boardXSize", "256"},
        {"boardXSize", "-1"},
        {"boardXSize", "19.0"},
        {"boardYSize", "1e1"},
        {"turnNumber", "4294967296"},
        {"initialTurnNumber", "-0.5"},
        {"gameId", "7"},
        {"initialPlayer", "null"},
        {"move", R"(["B","D4","x"])"},
        {"move", R"(["B"])"},
        {"move", R"(["B",4])"},
        {"moves", R"([["B","D4"],["W",16]])"},
        {"initialStones", R"({"B":"D4"})"},
        {"ownership", R"([0.5,"x"])"},
        {"policy", "1"},
        {"rules", R"({"komi":7.5,"ko":"positional","scoring":"AREA","tax":"NONE",)"
                  R"("suicide":true,"hasButton":false,"whiteHandicapBonus":"N"})"},
        {"rules", R"({"komi":"7.5","ko":"SIMPLE","scoring":"AREA","tax":"NONE",)"
                  R"("suicide":true,"hasButton":false,"whiteHandicapBonus":"N"})"},
        {"rootInfo", "[]"},
        {"moveInfos", "[1]"},
    };
    for (const auto& c : cases) {
        const std::string line = render(with(full_record(), c.key, c.value));
        EXPECT_FALSE(protocol::read_selfplay_move(line)) << c.key << " = " << c.value;
    }

    Members twice = full_record();
    twice.push_back({"gameId", R"("other")"});
    const std::string whole = render(full_record());
    for (const std::string& line : {
             render(twice),
             whole + " x",
             whole + whole,
             std::string("[") + whole + "]",
             whole.substr(0, whole.size() - 1),
             std::string(),
         }) {
        auto rec = protocol::read_selfplay_move(line);
        EXPECT_FALSE(rec) << line;
    }
    auto dup = protocol::read_selfplay_move(render(twice));
    ASSERT_FALSE(dup);
    EXPECT_NE(dup.error().message.find("duplicate field `gameId`"), std::string::npos);
}

}  // namespace
}  // namespace moriv::engine
