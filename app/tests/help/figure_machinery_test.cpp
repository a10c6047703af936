// The machinery under the help book's figures: the sample reviewed game, the step clock and
// its strip, the figures' store, and the game of a figure's own record.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"
#include "moriv/review/analysis.h"
#include "moriv/sgf/parser.h"

#include "help/examples/anim.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help::examples::figure_tests {
namespace {

using game::Point;
using game::Vertex;

Vertex at(const char* sgf) {
    return Vertex::at(
        Point{static_cast<std::uint8_t>(sgf[0] - 'a'), static_cast<std::uint8_t>(sgf[1] - 'a')});
}

// The node's candidates in their order, with their losses against the node's value.
struct Ranked {
    std::vector<Vertex> moves;
    std::vector<double> leads;
};

Ranked ranked(const demo::Demo& d, game::NodeKey node) {
    Ranked r;
    const review::NodeAnalysis* a = review::analysis_of(d.analyses, node);
    EXPECT_NE(a, nullptr);
    if (a == nullptr)
        return r;
    for (const review::Candidate* c : review::ranked_candidates(*a)) {
        r.moves.push_back(c->mv);
        r.leads.push_back(c->score_lead);
    }
    return r;
}

TEST(FigureDemo, TheSampleGameHasItsLinesAndEveryNodeItsAnalysis) {
    const demo::Demo d = demo::Demo::create();
    ASSERT_EQ(d.main_line.size(), 25u);
    ASSERT_EQ(d.variation.size(), 3u);
    const auto fork = d.game.entry(d.main_line[14]).children();
    ASSERT_EQ(fork.size(), 2u);
    EXPECT_EQ(d.game.node_move(fork[0])->vertex, at("eg"));
    EXPECT_EQ(d.game.node_move(fork[1])->vertex, at("df"));
    EXPECT_FALSE(d.game.first_child(d.variation.back()));
    EXPECT_EQ(d.node_at(0), d.game.root());
    EXPECT_EQ(d.node_at(24), d.main_line.back());
    EXPECT_EQ(d.node_at(100), d.main_line.back());
    EXPECT_EQ(d.analyses.size(), 28u);

    // How many candidates each kind of node has: better move, two near points and the played
    // move where the review knows a better one; the played move and three more at move 21;
    // the played move and four near points elsewhere; four near points at the lines' ends.
    struct Row {
        game::NodeKey node;
        std::size_t count;
    };

    const std::vector<Row> rows{
        {d.main_line[9], 4},  {d.main_line[14], 4}, {d.main_line[19], 4},
        {d.main_line[21], 4}, {d.main_line[0], 5},  {d.main_line[12], 5},
        {d.main_line[24], 4}, {d.variation[0], 5},  {d.variation[2], 4},
    };
    for (const Row& row : rows) {
        const review::NodeAnalysis* a = review::analysis_of(d.analyses, row.node);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->candidates.size(), row.count) << d.game.entry(row.node).move_number();
        ASSERT_TRUE(a->root);
        EXPECT_EQ(a->root->visits, 500u);
        EXPECT_TRUE(a->complete);
        ASSERT_TRUE(a->ownership && a->policy);
        EXPECT_EQ(a->ownership->size(), 81u);
        EXPECT_EQ(a->policy->size(), 82u);
        EXPECT_EQ(a->policy->back(), 0.0F);
        // Every line starts on a free point and never plays one point twice.
        const game::Board& board = *d.game.position(row.node);
        for (const auto& [mv, c] : a->candidates) {
            ASSERT_FALSE(c.pv.empty());
            EXPECT_EQ(c.pv.front(), mv);
            if (auto p = mv.point()) {
                EXPECT_EQ(board.at(*p), 0);
            }
            for (std::size_t i = 0; i < c.pv.size(); ++i)
                for (std::size_t j = i + 1; j < c.pv.size(); ++j)
                    EXPECT_FALSE(c.pv[i] == c.pv[j]);
            EXPECT_NEAR(c.winrate, demo::win_rate_of_lead(c.score_lead), 1e-12);
        }
    }
    EXPECT_DOUBLE_EQ(demo::win_rate_of_lead(0), 0.5);
}

TEST(FigureDemo, TheWorkedNodesRankTheirCandidatesAsTheReviewWould) {
    const demo::Demo d = demo::Demo::create();
    // The root: the played move first (a gain of 0.2), then the centre's neighbours.
    const Ranked root = ranked(d, d.main_line[0]);
    EXPECT_EQ(root.moves, (std::vector<Vertex>{at("ee"), at("ed"), at("de"), at("fe"), at("ef")}));
    EXPECT_NEAR(root.leads[0], 0.6, 1e-9);
    EXPECT_NEAR(root.leads[1], 0.4 - 0.7, 1e-9);
    const review::NodeAnalysis* ra = review::analysis_of(d.analyses, d.main_line[0]);
    EXPECT_NEAR(ra->root->winrate, 0.529, 5e-4);
    EXPECT_NEAR(*ra->root->score_stdev, 9.0, 1e-12);
    EXPECT_NEAR(ra->candidates.at(at("ee")).winrate, 0.543, 5e-4);

    // After move 9, White to play: the better move, two near points, the played move last
    // with its loss of 3.4 (White's side: the lead rises by it).
    const Ranked nine = ranked(d, d.main_line[9]);
    EXPECT_EQ(nine.moves, (std::vector<Vertex>{at("cc"), at("bd"), at("bc"), at("dd")}));
    EXPECT_NEAR(nine.leads[3], 1.2 + 3.4, 1e-9);

    // After move 19: the better move first, the blunder ch last with a loss of 12.8.
    const Ranked nineteen = ranked(d, d.main_line[19]);
    ASSERT_EQ(nineteen.moves.size(), 4u);
    EXPECT_EQ(nineteen.moves.front(), at("fh"));
    EXPECT_EQ(nineteen.moves.back(), at("ch"));
    EXPECT_NEAR(nineteen.leads.back(), -2.2 + 12.8, 1e-9);

    // After move 14 the better move df is the side line's: its line goes on as the side line
    // went, without playing df a second time.
    const review::NodeAnalysis* fourteen = review::analysis_of(d.analyses, d.main_line[14]);
    EXPECT_EQ(fourteen->candidates.at(at("df")).pv,
              (std::vector<Vertex>{at("df"), at("cf"), at("eg")}));
    // The played eg continues along the main line, four moves after it.
    EXPECT_EQ(fourteen->candidates.at(at("eg")).pv,
              (std::vector<Vertex>{at("eg"), at("cg"), at("dg"), at("dh"), at("eh")}));
}

TEST(FigureDemo, CommentsWithSgfsOwnMarksComeBackWhole) {
    const demo::DemoTexts texts{"a ] b \\ c", "]", "\\", "x]y", "[N]"};
    auto parsed = sgf::parser::parse(demo::record_text(texts));
    ASSERT_TRUE(parsed.has_value());
    const game::Game g = kit::figure_game(demo::record_text(texts));
    const auto line = g.main_line();
    ASSERT_EQ(line.size(), 25u);
    EXPECT_EQ(game::comment_of(g.entry(line[10])).value_or(""), "a ] b \\ c");
    EXPECT_EQ(game::name_of(g.entry(line[15])).value_or(""), "]");
    EXPECT_EQ(game::comment_of(g.entry(line[15])).value_or(""), "\\");
    EXPECT_EQ(game::comment_of(g.entry(line[20])).value_or(""), "x]y");
}

TEST(FigureKit, AFiguresRecordGivesTheGameOfItsFirstTree) {
    const game::Game first = kit::figure_game("(;GM[1]SZ[9];B[cc];W[dd])(;GM[1]SZ[13];B[aa])");
    EXPECT_EQ(first.width(), 9);
    EXPECT_EQ(first.main_line().size(), 3u);
    // A property the reader repairs (a move without its brackets closed at the end) still
    // gives its game.
    const game::Game repaired = kit::figure_game("(;GM[1]SZ[9];B[cc];W[dd]");
    EXPECT_EQ(repaired.main_line().size(), 3u);
}

TEST(FigureClock, TheClockStepsOnlyWhileItRunsAndNeverMakesUpLostTime) {
    struct Case {
        const char* name;
        std::size_t steps;
        double elapsed;
        double gap;
        bool visible;
        bool hovered;
        bool paused;
        double elapsed_after;
        std::size_t step;
        float fraction;
    };

    const std::vector<Case> cases{
        // The gap counts 0.1: 16.0 stays inside the 5-step loop, and 16.0 / 3.2 rounds to
        // 5.0 in single precision: the last step, at its start, not a sixth one.
        {"last step clamped", 5, 15.9, 0.2, true, false, false, 16.0, 4, 0.0F},
        {"background gap", 5, 1.0, 3.0, true, false, false, 1.1, 0, 1.1F / 3.2F},
        {"hovered stands", 5, 7.0, 0.05, true, true, false, 7.0, 2, 7.0F / 3.2F - 2},
        {"paused stands", 5, 7.0, 0.05, true, false, true, 7.0, 2, 7.0F / 3.2F - 2},
        {"hidden stands", 5, 7.0, 0.05, false, false, false, 7.0, 2, 7.0F / 3.2F - 2},
        {"wraps", 2, 6.38, 0.05, true, false, false, 6.43 - 2 * 3.2000000476837158, 0,
         static_cast<float>((6.43 - 2 * 3.2000000476837158) / 3.2000000476837158)},
        {"one step", 1, 1.0, 0.05, true, false, false, 1.05, 0, 1.05F / 3.2F},
    };
    for (const Case& c : cases) {
        anim::AnimClock clock{10.0, c.elapsed, c.paused};
        const anim::StepAt step = anim::advance(clock, 10.0 + c.gap, c.visible, c.hovered, c.steps);
        EXPECT_NEAR(clock.elapsed, c.elapsed_after, 1e-6) << c.name;
        EXPECT_EQ(step.step, c.step) << c.name;
        EXPECT_NEAR(step.fraction, c.fraction, 1e-5) << c.name;
        EXPECT_GE(step.fraction, 0.0F) << c.name;
        EXPECT_LT(step.fraction, 1.0F) << c.name;
        // Time held still is never made up: the next frame counts from now.
        EXPECT_DOUBLE_EQ(*clock.last_time, 10.0 + c.gap) << c.name;
    }
    // The first frame shows step 0 at its start and only remembers the time.
    anim::AnimClock fresh;
    EXPECT_EQ(anim::advance(fresh, 42.0, true, false, 5), (anim::StepAt{0, 0.0F}));
    EXPECT_EQ(fresh.elapsed, 0.0);
    EXPECT_FALSE(anim::runs(anim::AnimClock{std::nullopt, 0, true}, true, false));
    EXPECT_TRUE(anim::runs(anim::AnimClock{}, true, false));
}

class FigureStrip : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({600, 200});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            anim::play_pause(elapsed_, paused_, 5, current_, captions_);
            ImGui::End();
            access::end_frame();
        });
    }

    const access::Node* node(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    }

    void click(access::Role role, const std::string& name) {
        const access::Node* n = node(role, name);
        ASSERT_NE(n, nullptr) << name;
        const ImVec2 p{n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
        ui_.pointer(p, false);
        frame();
        ui_.pointer(p, true);
        frame();
        ui_.pointer(p, false);
        frame();
    }

    testing::HeadlessImgui ui_{{600, 200}};
    double elapsed_ = 0;
    bool paused_ = true;
    std::size_t current_ = 1;
    std::vector<std::string> captions_{"first", "second"};
};

TEST_F(FigureStrip, ADotJumpsToItsStepAndThePlayButtonResumes) {
    frame();
    frame();
    // Five dots, the current one selected; the caption of the current step beside them.
    for (int i = 1; i <= 5; ++i) {
        const access::Node* dot = node(access::Role::ListItem, "Step " + std::to_string(i));
        ASSERT_NE(dot, nullptr) << i;
        EXPECT_EQ(dot->selected, i == 2) << i;
    }
    EXPECT_NE(node(access::Role::Text, "second"), nullptr);
    ASSERT_NE(node(access::Role::Button, "Play"), nullptr);

    click(access::Role::ListItem, "Step 4");
    EXPECT_DOUBLE_EQ(elapsed_, 3 * 3.2000000476837158);
    EXPECT_TRUE(paused_);
    click(access::Role::Button, "Play");
    EXPECT_FALSE(paused_);
    frame();
    EXPECT_NE(node(access::Role::Button, "Pause"), nullptr);

    // A step without a caption shows none.
    current_ = 4;
    frame();
    frame();
    EXPECT_EQ(node(access::Role::Text, "second"), nullptr);
}

struct Counter {
    int value = 7;
};

struct Other {
    std::string text = "fresh";
};

TEST(FigureStore, StatesLastAcrossFramesAndLanguagesAndTheSampleGameFollowsTheLanguage) {
    i18n::set_locales({"en"});
    DemoStore store;
    EXPECT_FALSE(store.built_for());
    // The demo comes first, whichever figure asks first.
    store.demo_only();
    EXPECT_EQ(store.built_for(), std::optional<std::string>("en"));
    EXPECT_EQ(store.state_count(), 1u);

    const FigureKey key = figure_key(1234, "reading");
    EXPECT_NE(key, NULL_KEY);
    EXPECT_NE(key, figure_key(1235, "reading"));
    EXPECT_NE(key, figure_key(1234, "letters"));
    store.get_or_build<Counter>(key).state.value = 3;
    // The same key and type: the same state, not made again.
    EXPECT_EQ(store.get_or_build<Counter>(key).state.value, 3);
    const demo::Demo* english = &store.demo_only();

    // Another language: the demo is built again, the states keep what they hold.
    i18n::set_locales({"de"});
    const auto again = store.get_or_build<Counter>(key);
    EXPECT_EQ(again.state.value, 3);
    EXPECT_EQ(store.built_for(), std::optional<std::string>("de"));
    EXPECT_EQ(again.demo.main_line.size(), 25u);
    (void)english;

    // Another type under the key: a fresh state of that type.
    EXPECT_EQ(store.get_or_build<Other>(key).state.text, "fresh");
    EXPECT_EQ(store.get_or_build<Counter>(key).state.value, 7);
    EXPECT_EQ(store.state_count(), 2u);
    i18n::set_locales({"en"});

    // The figures' repaint wishes: the soonest wins, and it is taken once.
    store.request_repaint(0.5);
    store.request_repaint(0.033);
    EXPECT_EQ(store.take_repaint(), std::optional<double>(0.033));
    EXPECT_FALSE(store.take_repaint());
}

TEST(FigureFamilies, EveryFirstByteReachesAFamily) {
    EXPECT_EQ(family_of(0), Family::AnalysisPanels);
    EXPECT_EQ(family_of(1), Family::RecordPanels);
    EXPECT_EQ(family_of(2), Family::Start);
    EXPECT_EQ(family_of(8), Family::Editing);
    EXPECT_EQ(family_of(13), Family::Support);
    EXPECT_EQ(family_of(200), Family::Support);
}

}  // namespace
}  // namespace moriv::app::help::examples::figure_tests
