// The coach's request document, byte for byte, built from a small game with its analyses; the
// lines the coach reads and the count of them analysed; and the readers of the two answer
// documents.
#include "coach/request.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "moriv/game/record.h"
#include "moriv/review/review.h"
#include "moriv/sgf/parser.h"

namespace moriv::app::coach {
namespace {

game::Vertex at(std::uint8_t x, std::uint8_t y) {
    return game::Vertex::at(game::Point{x, y});
}

game::Game game_of(const std::string& sgf_text) {
    auto parsed = sgf::parser::parse(sgf_text);
    EXPECT_TRUE(parsed && !parsed->collection.empty());
    auto g = game::from_sgf_first(parsed->collection.front());
    EXPECT_TRUE(g);
    return std::move(*g);
}

review::Candidate candidate(game::Vertex mv,
                            std::uint32_t visits,
                            double winrate,
                            double lead,
                            std::optional<double> prior,
                            std::uint32_t order,
                            std::vector<game::Vertex> pv) {
    review::Candidate c;
    c.mv = mv;
    c.visits = visits;
    c.winrate = winrate;
    c.score_lead = lead;
    c.prior = prior;
    c.order = order;
    c.pv = std::move(pv);
    return c;
}

// A 9×9 game with names, a rank and a whole komi; Black C7, White G3, Black D5. White's node
// is analysed (two candidates, D5 and C3); the line D5 is analysed, D5 E5 was only asked for.
class CoachRequestGame : public ::testing::Test {
protected:
    void SetUp() override {
        held.emplace(review::make(game_of("(;GM[1]FF[4]SZ[9]KM[7]RU[Japanese]PB[Lee Sedol]PW[Cho U]"
                                          "BR[9d];B[cc];W[gg];B[dd])"),
                                  nullptr, {}));
        review::Review& rv = *held;
        const game::Game& g = rv.game;
        black = *g.first_child(g.root());
        white = *g.first_child(black);
        review::NodeAnalysis& a = review::analysis_entry(rv.analyses, white);
        a.root = review::RootInfo{};
        a.root->visits = 100;
        a.root->winrate = 0.5;
        a.root->score_lead = 1.25;
        a.candidates[at(3, 4)] = candidate(at(3, 4), 60, 0.625, 2.0, 0.1, 0, {at(3, 4), at(4, 4)});
        a.candidates[at(2, 6)] =
            candidate(at(2, 6), 40, std::numeric_limits<double>::quiet_NaN(), -0.5, {}, 1, {});
        a.ownership = std::vector<float>{0.1F, -1.0F, 0.0F};
        a.complete = true;
        review::NodeAnalysis* line = review::line_entry(rv.lines, white, {at(3, 4)});
        ASSERT_NE(line, nullptr);
        line->root = review::RootInfo{};
        line->root->visits = 8;
        line->root->winrate = 0.375;
        line->root->score_lead = -3.0;
        line->root->score_stdev = 12.5;
        line->candidates[at(4, 4)] = candidate(at(4, 4), 8, 0.4, -2.5, 0.75, 0, {at(4, 4)});
        line->policy = std::vector<float>{0.25F, 1e-7F};
        review::NodeAnalysis* asked = review::line_entry(rv.lines, white, {at(3, 4), at(4, 4)});
        ASSERT_NE(asked, nullptr);
        asked->visits_requested = 8;
    }

    std::optional<review::Review> held;
    game::NodeKey black;
    game::NodeKey white;
};

TEST_F(CoachRequestGame, TheRequestIsTheGoldenText) {
    const auto body = write_request(build_request(white, *held, "en-US"));
    ASSERT_TRUE(body);
    const std::string golden =
        R"({"language":"en-US","width":9,"height":9,"komi":7.0,"rules":"Japanese","handicap":0,)"
        R"("ranks":{"black":"9d","white":null},"move_number":2,"moves":[["B","C7"],["W","G3"]],)"
        R"("to_play":"B","board":[".........",".........","..X......",".........",)"
        R"(".........",".........","......O..",".........","........."],)"
        R"("before":[".........",".........","..X......",".........",".........",)"
        R"(".........",".........",".........","........."],)"
        R"("captures":{"black":0,"white":0},"before_captures":{"black":0,"white":0},)"
        R"("ko":null,"last_move":["W","G3"],"previous_move":["B","C7"],)"
        R"("analysis":{"current":{"visits":100,"winrate":0.5,"score_lead":1.25,)"
        R"("score_stdev":null,"candidates":[{"move":"D5","visits":60,"winrate":0.625,)"
        R"("score_lead":2.0,"prior":0.1,"order":0,"pv":["D5","E5"]},{"move":"C3","visits":40,)"
        R"("winrate":null,"score_lead":-0.5,"prior":null,"order":1,"pv":[]}],)"
        R"("ownership":[0.1,-1.0,0.0],"policy":null,"complete":true},"parent":null},)"
        R"("explorations":[{"line":["D5"],"analysis":{"visits":8,"winrate":0.375,)"
        R"("score_lead":-3.0,"score_stdev":12.5,"candidates":[{"move":"E5","visits":8,)"
        R"("winrate":0.4,"score_lead":-2.5,"prior":0.75,"order":0,"pv":["E5"]}],)"
        R"("ownership":null,"policy":[0.25,1e-07],"complete":false}}]})";
    EXPECT_EQ(*body, golden);
    // The nineteen keys, and nothing that names the players or the application's nodes.
    const auto j = nlohmann::json::parse(*body, nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.size(), 19u);
    EXPECT_EQ(body->find("Lee"), std::string::npos);
    EXPECT_EQ(body->find("Cho"), std::string::npos);
}

TEST_F(CoachRequestGame, TheLinesAreTheTreesFirstTwoLevelsAndOnlyCompleteOnesCount) {
    const ReadingProgress p = reading_progress(held->game, white, *held);
    const std::vector<std::vector<game::Vertex>> lines = {
        {at(3, 4)}, {at(3, 4), at(4, 4)}, {at(2, 6)}};
    EXPECT_EQ(p.lines, lines);
    EXPECT_EQ(p.positions, 4u);
    EXPECT_EQ(p.analyzed, 1u);  // the node itself; the line D5 is not finished
    EXPECT_TRUE(p.has_move);
    review::line_entry(held->lines, white, {at(3, 4)})->complete = true;
    EXPECT_EQ(reading_progress(held->game, white, *held).analyzed, 2u);
    // No analysis at the node: only the node itself is wanted.
    const ReadingProgress bare = reading_progress(held->game, black, *held);
    EXPECT_TRUE(bare.lines.empty());
    EXPECT_EQ(bare.positions, 1u);
    EXPECT_EQ(bare.analyzed, 0u);
}

TEST_F(CoachRequestGame, FiveThreeAndTwoCandidatesAreReadAtMost) {
    // Seven candidates at the node and four replies after each: 5 + 5 × 3 lines.
    review::NodeAnalysis& a = review::analysis_entry(held->analyses, white);
    a.candidates.clear();
    for (std::uint8_t i = 0; i < 7; ++i) {
        const game::Vertex mv = at(i, 0);
        a.candidates[mv] = candidate(mv, 70 - i, 0.5, 0.0, 0.1, i, {mv});
        review::NodeAnalysis* line = review::line_entry(held->lines, white, {mv});
        line->root = review::RootInfo{};
        for (std::uint8_t k = 0; k < 4; ++k) {
            const game::Vertex reply = at(k, 8);
            line->candidates[reply] = candidate(reply, 10 - k, 0.5, 0.0, 0.1, k, {reply});
        }
    }
    const ReadingProgress p = reading_progress(held->game, white, *held);
    EXPECT_EQ(p.lines.size(), 20u);
    EXPECT_EQ(p.positions, 21u);
    EXPECT_EQ(p.lines[0], (std::vector<game::Vertex>{at(0, 0)}));
    EXPECT_EQ(p.lines[1], (std::vector<game::Vertex>{at(0, 0), at(0, 8)}));
    EXPECT_EQ(p.lines[4], (std::vector<game::Vertex>{at(1, 0)}));
}

TEST(CoachRequest, AtTheRootEverythingOfTheParentIsNullAndANanKomiToo) {
    // A 9×13 board: thirteen rows of nine, the top one row 13.
    game::Game g = game::new_game(9, 13, game::Rules(), std::numeric_limits<double>::quiet_NaN());
    const review::Review rv = review::make(std::move(g), nullptr, {});
    const auto body = write_request(build_request(rv.game.root(), rv, "de"));
    ASSERT_TRUE(body);
    const auto j = nlohmann::json::parse(*body, nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(j["komi"].is_null());
    for (const char* key : {"before", "before_captures", "last_move", "previous_move", "ko"})
        EXPECT_TRUE(j[key].is_null()) << key;
    EXPECT_TRUE(j["analysis"]["current"].is_null());
    EXPECT_TRUE(j["analysis"]["parent"].is_null());
    EXPECT_TRUE(j["moves"].empty());
    EXPECT_TRUE(j["explorations"].empty());
    ASSERT_EQ(j["board"].size(), 13u);
    EXPECT_EQ(j["board"][0], ".........");
    EXPECT_EQ(j["width"], 9);
    EXPECT_EQ(j["height"], 13);
}

TEST(CoachRequest, APassAndAMoveAfterSetupAreWrittenAsTheyAre) {
    // Black passes, then a setup node, then White plays: the pass is in the moves, and the
    // move after the setup node has no previous move though it has a position before it.
    const review::Review rv =
        review::make(game_of("(;GM[1]FF[4]SZ[9];B[];AB[aa];W[ee])"), nullptr, {});
    const game::Game& g = rv.game;
    const game::NodeKey pass = *g.first_child(g.root());
    const game::NodeKey setup = *g.first_child(pass);
    const game::NodeKey white = *g.first_child(setup);
    const CoachRequest at_pass = build_request(pass, rv, "en");
    ASSERT_TRUE(at_pass.last_move);
    EXPECT_EQ(*at_pass.last_move, (CoachMove{"B", "pass"}));
    const CoachRequest r = build_request(white, rv, "en");
    EXPECT_EQ(r.moves, (std::vector<CoachMove>{{"B", "pass"}, {"W", "E5"}}));
    EXPECT_FALSE(r.previous_move);
    ASSERT_TRUE(r.before);
    EXPECT_EQ((*r.before)[0], "X........");
}

TEST(CoachRequest, ATextThatIsNotUtf8IsTheWritersFailure) {
    CoachRequest r;
    r.black_rank = std::string("9\xff");
    const auto body = write_request(r);
    ASSERT_FALSE(body);
    EXPECT_NE(body.error().find("not UTF-8"), std::string::npos) << body.error();
}

TEST(CoachAnswerDocuments, RepliesReadByTheRules) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<Reply> reply;  // none: unreadable
        const char* words = "";      // in the reader's text when unreadable
    };

    const Case cases[] = {
        {"plain", R"({"advice":"Play D4.","model":"m1"})", Reply{"Play D4.", "m1", std::nullopt}},
        {"sheet", R"({"advice":"a","model":"m","sheet":"facts"})", Reply{"a", "m", "facts"}},
        {"null sheet", R"({"sheet":null,"advice":"a","model":"m"})", Reply{"a", "m", std::nullopt}},
        {"extra key", R"({"advice":"a","model":"m","tokens":{"in":[1,2]}})",
         Reply{"a", "m", std::nullopt}},
        {"line feed after", "{\"advice\":\"a\",\"model\":\"m\"}\r\n",
         Reply{"a", "m", std::nullopt}},
        {"no model", R"({"advice":"a"})", std::nullopt, "missing field `model`"},
        {"character after", R"({"advice":"a","model":"m"}x)", std::nullopt, "line 1"},
        {"twice", R"({"advice":"a","advice":"b","model":"m"})", std::nullopt,
         "duplicate field `advice`"},
        {"wrong type", R"({"advice":"a","model":5})", std::nullopt, "invalid type"},
        {"too deep", std::string(200, '[') + std::string(200, ']'), std::nullopt, "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = read_reply(c.body);
        ASSERT_EQ(read.has_value(), c.reply.has_value()) << (read ? "" : read.error());
        if (c.reply)
            EXPECT_EQ(*read, *c.reply);
        else
            EXPECT_NE(read.error().find(c.words), std::string::npos) << read.error();
    }
    const auto error = read_error(R"({"error":{"message":"model overloaded","code":7}})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "model overloaded");
    EXPECT_FALSE(read_error(R"({"error":"model overloaded"})"));
    EXPECT_FALSE(read_error(R"({"error":{}})"));
}

}  // namespace
}  // namespace moriv::app::coach
