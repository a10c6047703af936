#include "feed/feed.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "feed/loopback.h"
#include "feed/position.h"

namespace moriv::app::feed {
namespace {

FeedGame small_game() {
    FeedGame g;
    g.id = "00ff00ff00ff00ff";
    g.width = 2;
    g.height = 2;
    g.stones = "X..O";
    g.last = std::array<std::uint8_t, 2>{1, 1};
    g.label = "Move 2";
    g.winrate = 0.4375;
    g.ended = true;
    g.result = "W+R";
    return g;
}

TEST(FeedJson, SnapshotsAreWrittenCompactInTheirKeyOrderAndReadBackTheSame) {
    FeedGame bare = small_game();
    bare.last.reset();
    bare.winrate = std::numeric_limits<double>::quiet_NaN();
    bare.result.reset();
    bare.ended = false;
    FeedGame whole = small_game();
    whole.winrate = 1.0;
    whole.label = "say \"hi\"\n";

    struct Case {
        Snapshot snapshot;
        std::string text;
    };

    const Case cases[] = {
        {{"Contributing", "Waiting for games", {}},
         R"({"status":"Contributing","message":"Waiting for games","games":[]})"},
        {{"", std::nullopt, {small_game()}},
         R"({"status":"","message":null,"games":[{"id":"00ff00ff00ff00ff","width":2,"height":2,)"
         R"("stones":"X..O","last":[1,1],"label":"Move 2","winrate":0.4375,"ended":true,)"
         R"("result":"W+R"}]})"},
        {{"s", std::nullopt, {bare, whole}},
         R"({"status":"s","message":null,"games":[{"id":"00ff00ff00ff00ff","width":2,"height":2,)"
         R"("stones":"X..O","last":null,"label":"Move 2","winrate":null,"ended":false,)"
         R"("result":null},{"id":"00ff00ff00ff00ff","width":2,"height":2,"stones":"X..O",)"
         R"("last":[1,1],"label":"say \"hi\"\n","winrate":1.0,"ended":true,"result":"W+R"}]})"},
    };
    for (const auto& c : cases) {
        const std::string text = snapshot_to_json(c.snapshot);
        EXPECT_EQ(text, c.text);
        auto back = snapshot_from_json(text);
        ASSERT_TRUE(back) << back.error();
        // A win rate that is not finite is written as null, so it reads back absent.
        Snapshot expected = c.snapshot;
        for (auto& g : expected.games) {
            if (g.winrate && !std::isfinite(*g.winrate))
                g.winrate.reset();
        }
        EXPECT_EQ(*back, expected);
    }
}

TEST(FeedJson, ATextOutsideTheRulesIsRefusedWholeAndUnknownKeysAreSkipped) {
    const std::string game =
        R"({"id":"a","width":19,"height":19,"stones":"","label":"l","ended":false)";

    struct Case {
        std::string text;
        bool reads;
    };

    const Case cases[] = {
        {R"({"status":"s","games":[]})", true},
        {"{\"status\":\"s\",\"games\":[]} \t\r\n", true},
        {R"({"status":"s","games":[)" + game + R"(,"colour":"red"}],"extra":[1,{"a":2}]})", true},
        {R"({"status":"s","games":[)" + game + R"(,"last":null,"winrate":null,"result":null}]})",
         true},
        {R"({"status":"s","games":[{"id":"a","width":19,"height":19,"stones":"","label":"l"}]})",
         false},
        {R"({"games":[]})", false},
        {R"({"status":"s","status":"t","games":[]})", false},
        {R"({"status":"s","games":[],"x":1,"x":2})", false},
        {R"({"status":"s","games":[)" + game + R"(,"ended":true}]})", false},
        {R"({"status":"s","games":[{"id":"a","width":256,"height":19,"stones":"","label":"l","ended":false}]})",
         false},
        {R"({"status":"s","games":[{"id":"a","width":-1,"height":19,"stones":"","label":"l","ended":false}]})",
         false},
        {R"({"status":"s","games":[{"id":"a","width":"19","height":19,"stones":"","label":"l","ended":false}]})",
         false},
        {R"({"status":"s","games":[)" + game + R"(,"last":[1]}]})", false},
        {R"({"status":null,"games":[]})", false},
        {R"({"status":"s","games":{}})", false},
        {R"({"status":"s","games":[]} x)", false},
        {R"({"status":"s","games":[]}{})", false},
        {"{\"status\":\"\xff\xfe\",\"games\":[]}", false},
        {"", false},
        {"[]", false},
    };
    for (const auto& c : cases) {
        auto read = snapshot_from_json(c.text);
        EXPECT_EQ(static_cast<bool>(read), c.reads) << c.text;
    }
}

TEST(FeedPace, ChangesPublishAtOnceThenAtMostEveryQuarterSecond) {
    using namespace std::chrono_literals;
    const auto t0 = PublishPace::Clock::time_point{} + 10s;
    PublishPace pace;
    EXPECT_FALSE(pace.step(true, t0).publish);  // no change yet
    pace.mark_changed();
    EXPECT_FALSE(pace.step(false, t0).publish);  // no feed attached
    ASSERT_TRUE(pace.step(true, t0).publish);
    pace.published(t0);
    EXPECT_FALSE(pace.step(true, t0 + 100ms).publish);  // nothing changed since

    pace.mark_changed();
    const auto early = pace.step(true, t0 + 100ms);
    EXPECT_FALSE(early.publish);
    EXPECT_EQ(early.repaint_after, 150ms);
    EXPECT_TRUE(pace.changed());  // the change waits for its turn
    EXPECT_TRUE(pace.step(true, t0 + 250ms).publish);
}

std::string get(std::uint16_t port, std::string_view path) {
    const std::string request = "GET " + std::string(path) +
                                " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    auto answer = exchange(port, request, ReadLimits{});
    EXPECT_TRUE(answer) << answer.error();
    return answer ? *answer : std::string();
}

TEST(FeedServer, ServesTheLatestSnapshotOnLoopbackAndEndsWhenClosed) {
    auto feed = start(0);
    ASSERT_TRUE(feed) << feed.error();
    const std::uint16_t port = (*feed)->port();
    ASSERT_NE(port, 0);

    EXPECT_TRUE(get(port, "/v1/games").starts_with("HTTP/1.0 503 "));
    publish_snapshot(**feed, {"first", "waiting", {}});
    publish_snapshot(**feed, {"second", std::nullopt, {small_game()}});
    const std::string answer = get(port, "/v1/games");
    ASSERT_TRUE(answer.starts_with("HTTP/1.0 200 ")) << answer;
    const auto body = answer.substr(answer.find("\r\n\r\n") + 4);
    auto read = snapshot_from_json(body);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->status, "second");
    EXPECT_TRUE(get(port, "/v1/other").starts_with("HTTP/1.0 404 "));

    (*feed)->close();
    (*feed)->close();  // a second close does nothing
    EXPECT_LT(connect_loopback(port, std::chrono::milliseconds(500)), 0);
}

TEST(FeedServer, AnExchangeWithNothingListeningFailsInsteadOfWaiting) {
    // A port just given up by a listener of our own has nothing behind it.
    auto feed = start(0);
    ASSERT_TRUE(feed);
    const std::uint16_t port = (*feed)->port();
    feed->reset();
    auto answer = exchange(port, "GET / HTTP/1.0\r\n\r\n", ReadLimits{});
    EXPECT_FALSE(answer);
}

TEST(FeedPosition, TheBoardIsWrittenRowAfterRowWithTheLastMovesPointAndNoneForAPass) {
    // 3 x 2: black at the top right (c1 in SGF "ca"), white at the bottom left ("ab").
    auto parsed = sgf::parser::parse("(;GM[1]SZ[3:2];B[ca];W[ab];B[])");
    ASSERT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), true);
    ASSERT_TRUE(g);
    const auto line = g->path_to(g->line_end(g->root()));
    ASSERT_EQ(line.size(), 4U);
    const FeedGame root = position_fields(*g, line[0]);
    EXPECT_EQ(root.stones, "......");
    EXPECT_FALSE(root.last);
    const FeedGame white = position_fields(*g, line[2]);
    EXPECT_EQ(white.width, 3);
    EXPECT_EQ(white.height, 2);
    EXPECT_EQ(white.stones, "..XO..");
    EXPECT_EQ(white.last, (std::array<std::uint8_t, 2>{0, 1}));
    const FeedGame pass = position_fields(*g, line[3]);
    EXPECT_EQ(pass.stones, "..XO..");
    EXPECT_FALSE(pass.last);
}

}  // namespace
}  // namespace moriv::app::feed
