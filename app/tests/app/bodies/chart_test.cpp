#include "app/bodies/chart.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/chart_strip.h"
#include "panels/chart/texts.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/kept_geometry.h"

namespace moriv::app::panels::chart {
namespace {

// A whole App (no runtime) with a line of 30 moves; the board on the root, the walked line
// reaching the last move.
class ChartBody : public ::testing::Test {
protected:
    void SetUp() override {
        game::Game& g = app_.doc.game();
        line_.push_back(g.root());
        for (int i = 0; i < 30; ++i) {
            const char at[3] = {static_cast<char>('a' + i % 19), static_cast<char>('c' + i / 19),
                                0};
            line_.push_back(
                g.insert_child(line_.back(), 0,
                               ::moriv::sgf::PropertyList{::moriv::sgf::Property{
                                   i % 2 == 0 ? "B" : "W", ::moriv::sgf::ValueList{at}}}));
        }
        app_.doc.current = line_.front();
        app_.doc.line_node = line_.back();
    }

    void TearDown() override { access::set_listening(false); }

    void analyse_all() {
        for (const game::NodeKey k : line_) {
            review::NodeAnalysis& a = app_.doc.review().analyses[k];
            review::RootInfo r;
            r.score_lead = 2.0;
            r.winrate = 0.6;
            r.visits = 100;
            a.root = r;
        }
        ++app_.doc.change_counter;
    }

    ChartOutcome frame(const areas::ChartView& view = {}) {
        ChartOutcome out;
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1280, 820));
            ImGui::Begin("host", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            out = body(app_, ImVec2(100, 100), ImVec2(700, 400), view, 5);
            ImGui::End();
        });
        return out;
    }

    static float x_of(std::size_t i) { return 144.0F + 548.0F * static_cast<float>(i) / 30.0F; }

    static void pointer(float x, float y, bool down) {
        ImGui::GetIO().MousePos = ImVec2(x, y);
        ImGui::GetIO().MouseDown[0] = down;
    }

    app::testing::HeadlessImgui ui_;
    App app_;
    std::vector<game::NodeKey> line_;
};

TEST_F(ChartBody, TheSeriesCoversTheWalkedLineAndFollowsNewAnalysis) {
    pointer(0, 0, false);
    frame();
    ASSERT_TRUE(app_.chart.series);
    EXPECT_EQ(app_.chart.series->nodes, line_);
    EXPECT_EQ(app_.chart.series->score[5], std::nullopt);
    analyse_all();
    frame();
    EXPECT_EQ(app_.chart.series->score[5], 2.0F);
    // Another line walked under the same options and record: its own nodes, then the first
    // line's again when it is walked again.
    game::Game& g = app_.doc.game();
    const game::NodeKey off = g.insert_child(
        line_[10], 1,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{"W", ::moriv::sgf::ValueList{"ss"}}});
    app_.doc.line_node = off;
    frame();
    EXPECT_EQ(app_.chart.series->nodes, g.path_to(off));
    EXPECT_EQ(app_.chart.series->score[11], std::nullopt);
    app_.doc.line_node = line_.back();
    frame();
    EXPECT_EQ(app_.chart.series->nodes, line_);
}

TEST_F(ChartBody, AClickGoesToItsNodeAndThePointerBecomesTheBoardsPreview) {
    analyse_all();
    pointer(x_of(12), 200, false);
    frame();
    frame();
    EXPECT_EQ(app_.chart.hover_move, line_[12]);
    EXPECT_EQ(app_.chart.hover_position, std::nullopt);
    areas::ChartView positions;
    positions.hover_moves = false;
    positions.hover_position = true;
    frame(positions);
    EXPECT_EQ(app_.chart.hover_move, std::nullopt);
    EXPECT_EQ(app_.chart.hover_position, line_[12]);

    pointer(x_of(12), 200, true);
    const ChartOutcome out = frame();
    EXPECT_EQ(out.go_to, line_[12]);
    EXPECT_EQ(app_.doc.current, line_[12]);
    // The line on the board is still the walked one.
    pointer(x_of(12), 200, false);
    frame();
    EXPECT_EQ(app_.chart.series->nodes.size(), line_.size());

    // Away from the chart the preview goes.
    pointer(1000, 700, false);
    frame();
    EXPECT_EQ(app_.chart.hover_move, std::nullopt);
}

// The evaluation the findings strip shows for the board's node, as the screen reader hears it.
std::string strip_eval(app::testing::HeadlessImgui& ui, App& app) {
    access::set_listening(true);
    access::begin_frame();
    ui.frame([&]() {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1280, 820));
        ImGui::Begin("host", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        (void)chart_strip::body(app, ImVec2(100, 100), ImVec2(700, 400), areas::ChartView{}, 5);
        ImGui::End();
    });
    access::end_frame();
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Text && n.name.starts_with("Evaluation"))
            return n.value;
    }
    return "(none)";
}

TEST_F(ChartBody, TheStripsEvaluationIsTheBoardNodesWhereverItStands) {
    // Each node its own lead; after the last move a node that plays none, so that its move
    // number is no longer its place on the line; and a variation beside move 11, whose line
    // the board then walks.
    analyse_all();
    game::Game& g = app_.doc.game();
    for (std::size_t i = 0; i < line_.size(); ++i)
        app_.doc.review().analyses[line_[i]].root->score_lead = 0.5 * static_cast<double>(i + 1);
    line_.push_back(g.insert_child(line_.back(), 0,
                                   ::moriv::sgf::PropertyList{::moriv::sgf::Property{
                                       "C", ::moriv::sgf::ValueList{"a note"}}}));
    const game::NodeKey aside = g.insert_child(
        line_[10], 1,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{"B", ::moriv::sgf::ValueList{"ss"}}});
    for (const auto& [node, lead] : {std::pair{line_.back(), -7.5}, std::pair{aside, 3.25}}) {
        app_.doc.review().analyses[node] = app_.doc.review().analyses[line_[30]];
        app_.doc.review().analyses[node].root->score_lead = lead;
    }
    app_.doc.line_node = line_.back();
    ++app_.doc.change_counter;
    pointer(0, 0, false);
    for (const auto& [node, place] : std::vector<std::pair<game::NodeKey, std::size_t>>{
             {line_[17], 17}, {line_[0], 0}, {line_[31], 31}, {aside, 11}}) {
        app_.doc.current = node;
        const std::string shown = strip_eval(ui_, app_);
        // The caption of the node's place on the line the chart shows, found afresh.
        const std::vector<game::NodeKey>& nodes = app_.chart.series->nodes;
        const auto at =
            static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
        ASSERT_EQ(at, place);
        const auto [score, winrate] = render::point_caption(*app_.chart.series, at);
        EXPECT_EQ(shown, score.substr(0, score.find(' ')) + " " + winrate) << "node at " << at;
    }
}

// Whether anything of the last frame was painted in exactly this colour.
bool painted(ImU32 colour) {
    bool found = false;
    ui::for_each_part(*ImGui::GetDrawData(), [&](const ui::DrawnPart& part) {
        for (unsigned i = 0; i < part.count && !found; ++i)
            found = part.corner(i).col == colour;
    });
    return found;
}

TEST_F(ChartBody, TheMarksTakeTheClassColoursTheBoardTakes) {
    // Black's move 11 throws the game away: a blunder, the worst class.
    analyse_all();
    for (std::size_t i = 11; i < line_.size(); ++i)
        app_.doc.review().analyses[line_[i]].root->score_lead = -13.0;
    ++app_.doc.change_counter;
    // The first colour cannot be read: that class keeps its own colour, as on the board, and
    // the next class's colour stays the next class's.
    app_.shell.settings.analysis.class_colors = {"not a colour", "#fa00fa", "#fa00fa",
                                                 "#fa00fa",      "#fa00fa", "#fa00fa"};
    app_.sync.board_style = settings_sync::board_style(app_.shell.settings);
    const ImU32 blunder = app_.sync.board_style.class_colours.front();
    ASSERT_EQ(blunder, IM_COL32(0xd8, 0x2d, 0x2d, 255));
    frame();
    frame();
    EXPECT_TRUE(painted(blunder));
    EXPECT_FALSE(painted(IM_COL32(250, 0, 250, 255)));
}

// Without analysis the note says what the engine is doing (the same words as an empty board).
TEST_F(ChartBody, WithoutAnalysisTheNoteSaysWhatTheEngineDoes) {
    struct Case {
        const char* name;
        engine::IndicatorState state;
        const char* note;
    };

    const Case cases[] = {
        {"absent", engine::indicator::Absent{"no KataGo binary found"}, "No engine is set up."},
        {"stopped", engine::indicator::Ready{}, "Analysis is stopped."},
        {"failed", engine::indicator::Failed{"engine died"}, "The engine stopped."},
    };
    access::set_listening(true);
    pointer(0, 0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.shell.engine.indicator = c.state;
        access::begin_frame();
        frame();
        access::end_frame();
        bool found = false;
        for (const access::Node& n : access::last_frame())
            found = found || (n.role == access::Role::Text && n.name.starts_with(c.note));
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace moriv::app::panels::chart
