// The machinery under the help book's figures: the sample reviewed game, the step clock and
// its strip, the figures' store, and the game of a figure's own record.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/analysis.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "help/examples/anim.h"
#include "help/examples/data.h"
#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/kit.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"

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
    const moriv::review::NodeAnalysis* a = moriv::review::analysis_of(d.analyses, node);
    EXPECT_NE(a, nullptr);
    if (a == nullptr)
        return r;
    for (const moriv::review::Candidate* c : moriv::review::ranked_candidates(*a)) {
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
        const moriv::review::NodeAnalysis* a = moriv::review::analysis_of(d.analyses, row.node);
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

TEST(FigureDemo, TheSampleGameBuildsInEveryLanguageWithEveryMoveOnAFreePoint) {
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        const demo::Demo d = demo::Demo::create();
        ASSERT_EQ(d.main_line.size(), 25u);
        ASSERT_EQ(d.variation.size(), 3u);
        std::vector<game::NodeKey> nodes(d.main_line.begin() + 1, d.main_line.end());
        nodes.insert(nodes.end(), d.variation.begin(), d.variation.end());
        for (const game::NodeKey node : nodes) {
            const auto parent = d.game.entry(node).parent();
            ASSERT_TRUE(parent);
            const auto mv = d.game.node_move(node);
            ASSERT_TRUE(mv);
            if (const auto p = mv->point()) {
                EXPECT_EQ(d.game.position(*parent)->at(*p), 0)
                    << "move " << d.game.entry(node).move_number();
            }
        }
    }
    i18n::set_locales({"en"});
}

// The game is made from the texts alone: asked again with the same texts it is the same game
// and a copy of its own (an edit of the first is not in the second); a changed text makes it
// anew.
TEST(FigureDemo, AskedAgainTheSampleGameIsACopyOfItsOwnAndANewTextMakesItAnew) {
    const auto record = [](const demo::Demo& d) {
        return sgf::to_text(game::to_sgf(d.game));
    };
    demo::Demo first = demo::Demo::create();
    const std::string written = record(first);
    first.main_line.clear();
    first.analyses = {};
    first.game.set_properties(first.game.root(), {});
    ASSERT_NE(record(first), written);
    const demo::Demo second = demo::Demo::create();
    EXPECT_EQ(record(second), written);
    EXPECT_EQ(second.main_line.size(), 25u);
    EXPECT_EQ(second.analyses.size(), 28u);

    i18n::set_overlays({{"en", "help-demo-comment-slow = A changed comment\n"}});
    const std::string changed = record(demo::Demo::create());
    i18n::set_overlays({});
    EXPECT_NE(changed.find("A changed comment"), std::string::npos);
    EXPECT_EQ(record(demo::Demo::create()), written);
}

TEST(FigureDemo, TheWorkedNodesRankTheirCandidatesAsTheReviewWould) {
    const demo::Demo d = demo::Demo::create();
    // The root: the played move first (a gain of 0.2), then the centre's neighbours.
    const Ranked root = ranked(d, d.main_line[0]);
    EXPECT_EQ(root.moves, (std::vector<Vertex>{at("ee"), at("ed"), at("de"), at("fe"), at("ef")}));
    EXPECT_NEAR(root.leads[0], 0.6, 1e-9);
    EXPECT_NEAR(root.leads[1], 0.4 - 0.7, 1e-9);
    const moriv::review::NodeAnalysis* ra = moriv::review::analysis_of(d.analyses, d.main_line[0]);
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
    const moriv::review::NodeAnalysis* fourteen =
        moriv::review::analysis_of(d.analyses, d.main_line[14]);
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

// WCAG's contrast ratio of two opaque colours.
double contrast(ImU32 a, ImU32 b) {
    const auto luminance = [](ImU32 c) {
        const auto channel = [c](int shift) {
            const double v = static_cast<double>((c >> shift) & 0xFFU) / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(IM_COL32_R_SHIFT) + 0.7152 * channel(IM_COL32_G_SHIFT) +
               0.0722 * channel(IM_COL32_B_SHIFT);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FigureKit, TheFrameTakesThePanelColourOfTheThemeAndItsTextReadsOnIt) {
    i18n::set_locales({"en"});
    testing::HeadlessImgui ui{{500, 200}};

    struct Case {
        std::size_t theme;
        ImU32 fill;
    };

    // The dark default keeps the look the figures always had.
    for (const Case c : {Case{0, IM_COL32(52, 52, 52, 255)},
                         Case{settings_sync::LIGHT_THEME, IM_COL32(0xee, 0xee, 0xee, 255)}}) {
        SCOPED_TRACE(c.theme);
        settings_sync::set_visuals(c.theme, std::nullopt, 1.0F);
        ImVec2 min;
        std::vector<ImU32> inks;
        for (int i = 0; i < 2; ++i) {
            ui.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({500, 200});
                ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
                min = ImGui::GetCursorScreenPos();
                ImDrawList& painter = *ImGui::GetWindowDrawList();
                const int first = painter.VtxBuffer.Size;
                figure_to_come(0, FigureEnv{}, *std::make_unique<DemoStore>());
                // Every solid ink after the fill and its outline: the line saying so.
                inks.clear();
                const ImU32 border = ImGui::GetColorU32(ImGuiCol_Border);
                for (int v = first; v < painter.VtxBuffer.Size; ++v) {
                    const ImU32 col = painter.VtxBuffer[v].col;
                    if ((col >> IM_COL32_A_SHIFT) == 255 && col != c.fill && col != border)
                        inks.push_back(col);
                }
                ImGui::End();
            });
        }
        EXPECT_EQ(kit::figure_background(), c.fill);
        EXPECT_TRUE(testing::drawn_at(*ImGui::GetDrawData(), {min.x + 3, min.y + 20}, c.fill));
        ASSERT_FALSE(inks.empty());
        for (const ImU32 ink : inks)
            EXPECT_GE(contrast(ink, c.fill), 4.5) << std::hex << ink;
    }
    settings_sync::set_visuals(0, std::nullopt, 1.0F);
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

TEST(FigurePainters, KeyCapsAndTheWheelsRidgesHaveTheirSizesAndPlaces) {
    EXPECT_FLOAT_EQ(anim::key_cap_width(0), 26);
    EXPECT_FLOAT_EQ(anim::key_cap_width(40), 54);

    struct Row {
        float phase;
        std::array<float, 3> ridges;  // below y - 17 by
    };

    // The ridges move down as the phase grows and up when it falls, always on the wheel.
    for (const Row& r :
         std::vector<Row>{{0, {0, 4, 8}}, {0.25F, {3, 7, 11}}, {-0.25F, {9, 1, 5}}}) {
        const auto got = anim::wheel_ridges(100, r.phase);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], 83 + r.ridges[i], 1e-4) << r.phase << " " << i;
    }
    // Each painter adds its shapes: a pressed key has no depth, so fewer of them.
    testing::HeadlessImgui ui{{300, 200}};
    auto shapes = [&](const std::function<void(ImDrawList&)>& paint) {
        int count = 0;
        for (int i = 0; i < 2; ++i) {
            ui.frame([&] {
                ImGui::Begin("painters");
                ImDrawList& painter = *ImGui::GetWindowDrawList();
                const int before = painter.VtxBuffer.Size;
                paint(painter);
                count = painter.VtxBuffer.Size - before;
                ImGui::End();
            });
        }
        return count;
    };
    const int released =
        shapes([](ImDrawList& p) { anim::draw_key_cap(p, 50, 50, "Ctrl", false); });
    const int pressed = shapes([](ImDrawList& p) { anim::draw_key_cap(p, 50, 50, "Ctrl", true); });
    EXPECT_GT(released, pressed);
    const int pointer = shapes([](ImDrawList& p) { anim::draw_pointer(p, 50, 50, false); });
    EXPECT_GT(shapes([](ImDrawList& p) { anim::draw_pointer(p, 50, 50, true); }), pointer);
    // Kind 7 is the idle mouse.
    EXPECT_EQ(shapes([](ImDrawList& p) { anim::draw_mouse(p, 50, 50, 7, 0); }),
              shapes([](ImDrawList& p) { anim::draw_mouse(p, 50, 50, 0, 0); }));
    EXPECT_GT(shapes([](ImDrawList& p) { anim::draw_mouse(p, 50, 50, 2, 0); }),
              shapes([](ImDrawList& p) { anim::draw_mouse(p, 50, 50, 0, 0); }));
}

// A scripted figure of three steps on a figure's own game, with a key cap and the pointer,
// drawn in a page-like window; time goes on by the frames' injected gaps.
class ScriptedFigure : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        ImGui::GetIO().DeltaTime = 0.1F;
    }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({500, 400});
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            if (below_fold_)
                ImGui::Dummy({10, 2000});
            const FigureKey key = figure_key(ImGui::GetID("figure"), "script");
            auto found = store_.get_or_build<Script>(key);
            if (!found.state.game)
                found.state.game = kit::figure_game("(;GM[1]FF[4]SZ[9];B[cc];W[dd];B[ce])");
            const game::Game& g = *found.state.game;
            shown_ = kit::animated_figure(
                store_, key, 200, 3, {"press", "point", "click"},
                [&](const anim::StepAt& at, const kit::Frame& f) {
                    ImDrawList& p = *ImGui::GetWindowDrawList();
                    anim::draw_key_cap(p, f.inner_min.x + 30, f.inner_min.y + 20, "N",
                                       at.step == 0);
                    anim::draw_pointer(p, f.inner_min.x + 60 + 40 * at.fraction, f.inner_min.y + 60,
                                       at.step == 2);
                    moves_ = g.main_line().size();
                    // A scene may clip a part of its own drawing through the toolkit.
                    if (clips_) {
                        ImGui::PushClipRect(f.inner_min, {f.inner_min.x + 40, f.inner_min.y + 40},
                                            true);
                        ImGui::PopClipRect();
                    }
                });
            ImGui::End();
            access::end_frame();
        });
        repaint_ = store_.take_repaint();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    struct Script {
        std::optional<game::Game> game;
    };

    testing::HeadlessImgui ui_{{500, 400}};
    DemoStore store_;
    anim::StepAt shown_;
    std::optional<double> repaint_;
    std::size_t moves_ = 0;
    bool below_fold_ = false;
    bool clips_ = false;
};

TEST_F(ScriptedFigure, ItStepsEveryThreePointTwoSecondsHoldsWhenHoveredOrPausedAndJumpsByItsDots) {
    // A scene that clips some of its drawing leaves the strip under the figure working.
    clips_ = true;
    ui_.pointer({490, 390}, false);
    frames(2);
    EXPECT_EQ(shown_.step, 0u);
    EXPECT_EQ(moves_, 4u);
    EXPECT_EQ(repaint_, std::optional<double>(anim::REPAINT_SECONDS));
    // 3.2 s of frames 0.1 s apart: the next step.
    frames(32);
    EXPECT_EQ(shown_.step, 1u);
    // Hovered: it stands, and asks no repaint of its own.
    ui_.pointer({250, 100}, false);
    frames(40);
    EXPECT_EQ(shown_.step, 1u);
    EXPECT_FALSE(repaint_);
    ui_.pointer({490, 390}, false);
    frames(33);
    EXPECT_EQ(shown_.step, 2u);
    // The loop starts again after the last step.
    frames(33);
    EXPECT_EQ(shown_.step, 0u);

    // Pause, then jump to the third step: it shows there and stays.
    auto click = [&](access::Role role, const std::string& name) {
        const access::Node* n = nullptr;
        for (const access::Node& each : access::last_frame())
            if (each.role == role && each.name == name)
                n = &each;
        ASSERT_NE(n, nullptr) << name;
        const ImVec2 p{n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
        ui_.pointer(p, false);
        frame();
        ui_.pointer(p, true);
        frame();
        ui_.pointer(p, false);
        frame();
        ui_.pointer({490, 390}, false);
        frame();
    };
    click(access::Role::Button, "Pause");
    click(access::Role::ListItem, "Step 3");
    frames(50);
    EXPECT_EQ(shown_.step, 2u);
    EXPECT_FALSE(repaint_);
}

TEST_F(ScriptedFigure, AFigureOutOfViewStandsAndAsksNoRepaint) {
    below_fold_ = true;
    ui_.pointer({490, 390}, false);
    frames(40);
    EXPECT_EQ(shown_.step, 0u);
    EXPECT_FALSE(repaint_);
}

TEST(FigureData, TheShuffledPointsTheSpinnerAndThePresetsBesideTheUsersOwn) {
    EXPECT_NEAR(analysis::hashed_point_key({0, 0}), 0.769F, 1e-6);
    EXPECT_NEAR(analysis::hashed_point_key({1, 0}), 0.015F, 1e-6);
    EXPECT_NEAR(analysis::hashed_point_key({0, 1}), 0.487F, 1e-6);
    std::vector<Point> points{{0, 0}, {1, 0}, {0, 1}, {4, 4}, {2, 7}};
    std::vector<Point> again = points;
    analysis::hashed_point_order(points);
    analysis::hashed_point_order(again);
    EXPECT_EQ(points, again);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LE(analysis::hashed_point_key(points[i - 1]), analysis::hashed_point_key(points[i]));
    std::vector<Point> one{{3, 3}};
    analysis::hashed_point_order(one);
    EXPECT_EQ(one, (std::vector<Point>{{3, 3}}));

    const auto spinner = engine::spinner_points({0, 0}, 0.5F, 0, 16);
    ASSERT_EQ(spinner.size(), 17u);
    const float last = 0.5F + 1.5F * 3.14159265F;
    EXPECT_NEAR(spinner.back().x, 6 * std::cos(last), 1e-4);
    EXPECT_NEAR(spinner.back().y, 6 * std::sin(last), 1e-4);
    EXPECT_TRUE(engine::spinner_points({0, 0}, 0, 3, 2).empty());

    const std::vector<std::uint8_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(settings::other_presets(all, 0, 3), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(settings::other_presets(all, 5, 3), (std::vector<std::uint8_t>{0, 1, 2}));
    const auto maps = settings::preset_keymaps({0, 1});
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1].first, 1);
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
