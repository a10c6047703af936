// The Panels chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h): the place maps of both panel families, the live tree on its private
// copy of the sample game with that copy's own undo history, the Candidates table, the chart
// and the Summary; and the bytes no figure has.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/review/analysis.h"
#include "moriv/sgf/writer.h"

#include "editor.h"
#include "help/chapter_figures.h"
#include "help/examples/kit.h"
#include "help/examples/panels_analysis.h"
#include "help/examples/panels_live.h"
#include "help/examples/panels_place.h"
#include "help/examples/panels_record.h"
#include "help/examples/panels_text.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "panels/tree/layout.h"
#include "support/draw_probe.h"
#include "ui/access.h"

namespace moriv::app::help::examples::panels_chapter_tests {
namespace {

using areas::Editor;
using chapter_figures::Case;
using panels::analysis::AnalysisPanelFigure;
using panels::record::FigureRecordCopy;
using panels::record::RecordPanelFigure;
namespace tree = app::panels::tree;

HelpFigure record(std::uint8_t index) {
    return {static_cast<std::uint8_t>(Family::RecordPanels), index};
}

HelpFigure record(RecordPanelFigure figure) {
    return record(static_cast<std::uint8_t>(figure));
}

HelpFigure analysis(std::uint8_t index) {
    return {static_cast<std::uint8_t>(Family::AnalysisPanels), index};
}

HelpFigure analysis(AnalysisPanelFigure figure) {
    return analysis(static_cast<std::uint8_t>(figure));
}

std::vector<std::string> captions_of(HelpFigure f) {
    return f.family == static_cast<std::uint8_t>(Family::RecordPanels)
               ? panels::record::captions(f.index)
               : panels::analysis::captions(f.index);
}

std::string record_text(const game::Game& g) {
    return sgf::to_text(game::to_sgf(g));
}

class PanelsChapter : public chapter_figures::ChapterFigures {
protected:
    // Every figure built, with the tree figure's row of controls over its frame.
    std::vector<Case> cases() {
        float row = 0;
        ui_.frame([&] { row = ImGui::GetFrameHeight() + 4; });
        std::vector<Case> out;
        for (const Editor e :
             {Editor::Comment, Editor::Tree, Editor::Tools, Editor::MoveControls, Editor::Players})
            out.push_back({record(panels::place_byte(e)), panels::record::PLACE_HEIGHT});
        out.push_back({record(RecordPanelFigure::Tree), panels::record::TREE_HEIGHT + row, 0, 3});
        out.push_back({record(RecordPanelFigure::TreeStory), panels::record::STORY_HEIGHT, 4});
        out.push_back(
            {record(RecordPanelFigure::MoveControls), panels::record::CONTROLS_HEIGHT, 0, 2});
        out.push_back({record(RecordPanelFigure::Comment), panels::record::COMMENT_HEIGHT, 0, 3});
        out.push_back(
            {record(RecordPanelFigure::Properties), panels::record::PROPERTIES_HEIGHT + row, 0, 2});
        out.push_back(
            {record(RecordPanelFigure::GameInfo), panels::record::GAME_INFO_HEIGHT, 0, 2});
        for (const Editor e : {Editor::Board, Editor::Moves, Editor::Chart})
            out.push_back({analysis(panels::place_byte(e)), panels::analysis::PLACE_HEIGHT});
        out.push_back(
            {analysis(AnalysisPanelFigure::Candidates), panels::analysis::CANDIDATES_HEIGHT, 0, 2});
        out.push_back({analysis(AnalysisPanelFigure::Chart), panels::analysis::CHART_HEIGHT, 0, 1});
        out.push_back(
            {analysis(AnalysisPanelFigure::Summary), panels::analysis::SUMMARY_HEIGHT, 0, 2});
        out.push_back(
            {analysis(AnalysisPanelFigure::ChartStory), panels::analysis::CHART_STORY_HEIGHT, 5});
        out.push_back(
            {analysis(AnalysisPanelFigure::BoardStory), panels::analysis::BOARD_STORY_HEIGHT, 4});
        // The live panels on the figures' own data; the invented engine ticks on screen.
        out.push_back({record(RecordPanelFigure::EngineStats), panels::record::STATS_HEIGHT, 0, 3,
                       panels::record::STATS_PERIOD});
        out.push_back({record(RecordPanelFigure::Tools), panels::record::TOOLS_HEIGHT, 0, 3});
        out.push_back({analysis(AnalysisPanelFigure::Board), panels::analysis::BOARD_HEIGHT, 0, 1});
        // The graph's discs settle over many frames; it asks for them until they stand.
        out.push_back({analysis(AnalysisPanelFigure::Graph), panels::analysis::GRAPH_HEIGHT, 0, 3,
                       anim::REPAINT_SECONDS});
        return out;
    }

    // The figure's state in the store, under the key the figure derives in its own area.
    template <class State>
    State& state(HelpFigure f, const char* key_text) {
        FigureKey key = 0;
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(chapter_figures::PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            const int value = (static_cast<int>(f.family) << 8) | f.index;
            ImGui::PushID(reinterpret_cast<void*>(static_cast<std::intptr_t>(value + 1)));
            key = figure_key(figure_area_id(f), key_text);
            ImGui::PopID();
            ImGui::End();
        });
        return store_.get_or_build<State>(key).state;
    }

    // The tree's discs as the screen reader has them, in the order the panel draws its cells.
    std::vector<access::Node> discs() const {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::ListItem && n.bounds)
                out.push_back(n);
        return out;
    }

    // The disc of the copy's node in the strip drawn last.
    access::Node copy_disc(const FigureRecordCopy& copy, game::NodeKey node) const {
        const auto& cells = copy.tree.layout->grid.cells;
        const auto at =
            std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.node == node; });
        const auto all = discs();
        EXPECT_EQ(all.size(), cells.size());
        return all.at(static_cast<std::size_t>(at - cells.begin()));
    }

    // The node of that role and name the frame drawn last recorded, if any.
    const access::Node* shown(access::Role role, const std::string& name) const {
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    }

    ImVec2 centre(const access::Node& n) const {
        return {n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2};
    }

    void double_click(HelpFigure f, ImVec2 at) {
        for (const bool down : {false, true, false, true, false}) {
            ui_.pointer(at, down);
            frame(f);
        }
        ui_.pointer(chapter_figures::AWAY, false);
        frame(f);
    }
};

TEST_F(PanelsChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndAsksNoFrame) {
    const std::vector<Case> all = cases();
    each_figure_draws_in_its_height_and_keeps_its_clock(all, captions_of);
}

// The drawn wheel turns as the program reads it: stepping back on the board and zooming the
// chart in both roll the wheel away from the reader, its ridges moving up.
TEST_F(PanelsChapter, TheStoriesWheelRollsAwayToStepBackAndToZoomIn) {
    const ImU32 ridge = IM_COL32(0, 0, 0, 140);
    auto ridges = [&] {
        std::vector<float> out;
        for (const auto& [x, y, u, v, col] : testing::drawn_triangles(*ImGui::GetDrawData())) {
            if (col == ridge)
                out.push_back(y);
        }
        return out;
    };
    ui_.pointer(chapter_figures::AWAY, false);
    for (AnalysisPanelFigure which :
         {AnalysisPanelFigure::BoardStory, AnalysisPanelFigure::ChartStory}) {
        SCOPED_TRACE(static_cast<int>(which));
        store_ = DemoStore();
        std::vector<float> before;
        int up = 0;
        int down = 0;
        for (int i = 0; i < 200 && up + down < 20; ++i) {
            frame(analysis(which));
            const std::vector<float> now = ridges();
            for (float y : now) {
                float nearest = 1e9F;
                for (float b : before) {
                    if (std::fabs(y - b) < std::fabs(y - nearest))
                        nearest = b;
                }
                if (std::fabs(y - nearest) < 2 && y != nearest)
                    ++(y < nearest ? up : down);
            }
            before = now;
        }
        EXPECT_GT(up, 0);
        EXPECT_EQ(down, 0);
    }
}

TEST_F(PanelsChapter, ACaptionStandsUnderItsFigureEvenWhenARealPanelRunsInside) {
    for (const Case& c : cases()) {
        if (c.caption_lines == 0)
            continue;
        SCOPED_TRACE(static_cast<int>(c.figure.family) * 100 + c.figure.index);
        // The caption is the last of its texts, or the first where a label inside the figure
        // (Tools' "In hand") comes after it.
        const std::vector<std::string> texts = captions_of(c.figure);
        const std::string caption =
            c.figure == record(RecordPanelFigure::Tools) ? texts.front() : texts.back();
        ui_.pointer(chapter_figures::AWAY, false);
        frames(c.figure, 2);
        const access::Node* shown = nullptr;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text && n.name == caption)
                shown = &n;
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->bounds);
        EXPECT_GE(shown->bounds->y, min_.y + c.height);
    }
}

TEST_F(PanelsChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    const std::vector<Case> all = cases();
    clicks_all_over_leave_the_program_as_it_was(all);
}

TEST_F(PanelsChapter, BytesOfNoFigureDrawNothingAndNoFigureSaysItComesLater) {
    const HelpFigure none[] = {
        record(10),   record(panels::record::FIGURE_END),     record(255),  analysis(10),
        analysis(22), analysis(panels::analysis::FIGURE_END), analysis(255)};
    for (const HelpFigure f : none) {
        SCOPED_TRACE(static_cast<int>(f.family) * 1000 + f.index);
        frames(f, 2);
        EXPECT_EQ(max_.y - min_.y, 0.0F);
        EXPECT_TRUE(captions_of(f).empty());
    }
    const std::string later = i18n::tr("help-figure-later");
    for (const Case& c : cases()) {
        SCOPED_TRACE(static_cast<int>(c.figure.family) * 1000 + c.figure.index);
        frames(c.figure, 2);
        for (const access::Node& n : access::last_frame())
            EXPECT_NE(n.name, later);
    }
    // The place maps name their panel for the search, in the book's own code of the panels.
    EXPECT_EQ(captions_of(analysis(5)), std::vector<std::string>{areas::name(Editor::Moves)});
    EXPECT_EQ(captions_of(record(0)), std::vector<std::string>{areas::name(Editor::GraphForce)});
    for (std::uint8_t b = 0; b < panels::PLACE_BYTES; ++b)
        if (const auto e = panels::place_editor(b)) {
            EXPECT_EQ(panels::place_byte(*e), b);
        }
}

TEST_F(PanelsChapter, EachTreeEditOfTheCopyUndoneGivesTheCopyBackAndTheOpenRecordIsUntouched) {
    const chapter_figures::Snapshot before = snapshot();
    FigureRecordCopy copy = panels::record::demo_tree();
    EXPECT_EQ(copy.current, copy.demo.node_at(panels::record::COPY_START));
    const std::string original = record_text(copy.demo.game);
    const tree::Layout laid = copy.tree.layout->grid;
    const game::NodeKey start = copy.current;
    const game::NodeKey first = copy.demo.variation.front();
    const game::NodeKey branch = *copy.demo.game.entry(first).parent();
    const auto back_as_it_was = [&] {
        EXPECT_EQ(record_text(copy.demo.game), original);
        EXPECT_EQ(copy.tree.layout->grid, laid);
        EXPECT_TRUE(copy.collapsed.empty());
        EXPECT_EQ(copy.current, start);
    };

    // Folding is a view setting: unfolding gives the same tree back.
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{branch});
    EXPECT_EQ(copy.collapsed, tree::CollapsedNodes{branch});
    EXPECT_NE(copy.tree.layout->grid, laid);
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{branch});
    back_as_it_was();

    const struct {
        const char* name;
        tree::EditKind kind;
        game::NodeKey node;
    } edits[] = {
        {"delete the side line", tree::EditKind::DeleteBranch, first},
        {"delete the main line's other variations", tree::EditKind::DeleteOtherVariations,
         copy.demo.node_at(15)},
        {"promote the side line", tree::EditKind::Promote, first},
    };

    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        panels::record::apply_tree_action(copy, tree::Edit{e.kind, e.node});
        EXPECT_NE(record_text(copy.demo.game), original);
        ASSERT_EQ(copy.history.undo.size(), 1u);
        EXPECT_TRUE(copy.demo.game.is_attached(copy.current));
        ASSERT_TRUE(game::history::undo(copy.history, copy.demo.game));
        panels::record::relayout(copy);
        back_as_it_was();
    }
    // The promoted line is the game's own, and the board stays where it was.
    panels::record::apply_tree_action(copy, tree::Edit{tree::EditKind::Promote, first});
    const auto main = copy.demo.game.main_line();
    EXPECT_NE(std::find(main.begin(), main.end(), first), main.end());
    EXPECT_EQ(copy.current, start);
    // The copy's steps are numbered from its own counter, not from the program's.
    EXPECT_EQ(copy.history.undo.back().sequence, 4u);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(PanelsChapter, AFoldOrADeleteThatHidesTheBoardsMoveTakesTheBoardOutOfItAndForgetsItsFolds) {
    FigureRecordCopy copy = panels::record::demo_tree();
    const auto& side = copy.demo.variation;
    const game::NodeKey branch = *copy.demo.game.entry(side.front()).parent();
    // Folding elsewhere leaves the board where it is.
    const game::NodeKey elsewhere = copy.demo.node_at(20);
    panels::record::apply_tree_action(copy, tree::GoTo{side.back()});
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{side[1]});
    EXPECT_EQ(copy.current, side[1]);
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{side[1]});
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{elsewhere});
    EXPECT_EQ(copy.current, side[1]);
    // Deleting the branch the board is on puts the board where the edit says, and the folds of
    // the deleted nodes go with them.
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{elsewhere});
    panels::record::apply_tree_action(copy, tree::GoTo{side.back()});
    panels::record::apply_tree_action(copy, tree::ToggleCollapse{side[1]});
    panels::record::apply_tree_action(copy, tree::GoTo{side.back()});
    panels::record::apply_tree_action(copy, tree::Edit{tree::EditKind::DeleteBranch, side.front()});
    EXPECT_EQ(copy.current, branch);
    EXPECT_TRUE(copy.collapsed.empty());
    // The clipboard's rows, an orientation and the ring options touch nothing else.
    const std::string text = record_text(copy.demo.game);
    ImGui::SetClipboardText("kept");
    panels::record::apply_tree_action(copy, tree::Clipboard{tree::ClipboardKind::Paste, branch});
    panels::record::apply_tree_action(copy, tree::Clipboard{tree::ClipboardKind::Cut, branch});
    EXPECT_EQ(record_text(copy.demo.game), text);
    EXPECT_STREQ(ImGui::GetClipboardText(), "kept");
    copy.recentre = false;
    panels::record::apply_tree_action(copy, tree::SetOrientation{areas::TreeOrientation::Vertical});
    EXPECT_EQ(copy.orientation, areas::TreeOrientation::Vertical);
    EXPECT_TRUE(copy.recentre);
    panels::record::apply_tree_action(copy, tree::SetColors{{true, false}});
    EXPECT_EQ(copy.options, (areas::TreeOptions{true, false}));
}

TEST_F(PanelsChapter, TheTreeFigureGoesFoldsAndResetsOnItsCopyAndItsFindBoxLightsMoves) {
    const HelpFigure fig = record(RecordPanelFigure::Tree);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    panels::record::TreeLive& live = state<panels::record::TreeLive>(fig, "tree-live");
    ASSERT_TRUE(live.copy);
    const game::NodeKey first = live.copy->demo.variation.front();
    const game::NodeKey branch = *live.copy->demo.game.entry(first).parent();
    const auto disc_of = [&](game::NodeKey node) {
        return copy_disc(*live.copy, node);
    };
    frames(fig, 2);
    click(fig, centre(disc_of(first)));
    EXPECT_EQ(live.copy->current, first);
    double_click(fig, centre(disc_of(branch)));
    EXPECT_EQ(live.copy->collapsed, tree::CollapsedNodes{branch});
    EXPECT_EQ(live.copy->current, branch);

    // What the box lights: the moves played at the point, the text trimmed; spaces light none.
    const auto lit = panels::record::tree_matches(*live.copy, " E5 ");
    ASSERT_FALSE(lit.empty());
    for (const game::NodeKey n : lit)
        EXPECT_EQ(live.copy->demo.game.node_move(n)->point(), (game::Point{4, 4}));
    EXPECT_TRUE(panels::record::tree_matches(*live.copy, "   ").empty());

    // Reset example: the copy as it came, the box's text kept.
    live.find = "E5";
    panels::record::apply_tree_action(*live.copy, tree::Edit{tree::EditKind::DeleteBranch, first});
    frames(fig, 2);
    click_node(fig, access::Role::Button, i18n::tr("help-panels-tree-reset"));
    const FigureRecordCopy fresh = panels::record::demo_tree();
    EXPECT_EQ(record_text(live.copy->demo.game), record_text(fresh.demo.game));
    EXPECT_TRUE(live.copy->collapsed.empty());
    EXPECT_EQ(live.copy->current, live.copy->demo.node_at(panels::record::COPY_START));
    EXPECT_EQ(live.find, "E5");
}

TEST_F(PanelsChapter, TheTreeStoryDragsClicksIntoTheSideLineAndFoldsItAtItsMoments) {
    const demo::Demo d = demo::Demo::create();
    panels::record::StoryLayouts layouts;
    tree::refresh(layouts.open, d.game, {}, d.node_at(0), std::nullopt);
    tree::refresh(layouts.folded, d.game, {panels::record::story_branch(d)}, d.node_at(0),
                  std::nullopt);

    const struct {
        std::size_t step;
        float fraction;
        game::NodeKey shown;
        bool pressed;
    } moments[] = {
        {0, 0.05F, d.node_at(3), false},       {0, 0.5F, d.node_at(8), true},
        {0, 0.95F, d.node_at(12), false},      {1, 0.55F, d.node_at(12), true},
        {1, 0.56F, d.variation.front(), true}, {1, 0.89F, d.variation.front(), true},
        {1, 0.91F, d.variation.back(), true},  {1, 0.96F, d.variation.back(), false},
        {2, 0.35F, d.variation.back(), true},  {3, 0.5F, panels::record::story_branch(d), false},
    };

    for (const auto& m : moments) {
        SCOPED_TRACE(::testing::Message() << m.step << " " << m.fraction);
        const auto s = panels::record::story_frame(d, layouts, m.step, m.fraction);
        EXPECT_EQ(s.shown, m.shown);
        EXPECT_EQ(s.pressed, m.pressed);
        EXPECT_EQ(s.folded, m.step == 3);
    }
    // The drag ends on move 12's disc, the second click on the side line's last disc.
    EXPECT_EQ(panels::record::story_frame(d, layouts, 0, 0.9F).cell.x, 12.0F);
    const auto last = panels::record::story_frame(d, layouts, 1, 0.9F).cell;
    for (const auto& c : layouts.open.layout->grid.cells)
        if (c.node == d.variation.back()) {
            EXPECT_EQ(last.x, static_cast<float>(c.column));
            EXPECT_EQ(last.y, static_cast<float>(c.row));
        }
    // Folded, the side line has no disc of its own.
    for (const auto& c : layouts.folded.layout->grid.cells)
        EXPECT_NE(c.node, d.variation.front());
}

TEST(PanelsFigures, TheMoveControlsRowMovesTheFiguresOwnPositionAsTheProgramsRowWould) {
    using input::actions::Action;
    using Asked = app::panels::move_controls::MoveControlsRequests;
    const std::vector<std::size_t> findings{5, 6, 12, 20};
    constexpr std::size_t LAST = 24;

    const struct {
        const char* name;
        std::size_t from;
        Asked asked;
        std::size_t to;
    } cases[] = {
        {"next on the last move", LAST, {.commands = {Action::StepForward}}, LAST},
        {"back at the start", 0, {.commands = {Action::StepBack}}, 0},
        {"ten forward near the end", 20, {.commands = {Action::StepForward10}}, LAST},
        {"ten back near the start", 4, {.commands = {Action::StepBack10}}, 0},
        {"start and end", 9, {.commands = {Action::GoEnd}}, LAST},
        // Before the next finding; from there the next goes on past it, not onto it.
        {"next finding", 6, {.commands = {Action::NextMistake}}, 11},
        {"the following finding", 11, {.commands = {Action::NextMistake}}, 19},
        {"no finding ahead", 20, {.commands = {Action::NextMistake}}, 20},
        {"previous finding", 11, {.commands = {Action::PrevMistake}}, 5},
        // Both from the same move; the later wins.
        {"two at once", 10, {.commands = {Action::StepForward10, Action::StepBack}}, 9},
        {"a typed move past the end", 3, {.go_to_move = 99}, LAST},
        {"finding number 0 counts as 1", 17, {.go_to_finding = 0u}, 4},
        {"a finding number past the list", 17, {.go_to_finding = 9u}, 17},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panels::record::ControlsLive s;
        s.move = c.from;
        panels::record::apply_controls(s, c.asked, findings, LAST, 0);
        EXPECT_EQ(s.move, c.to);
    }
    // Autoplay: a move each interval, then off on the last move.
    panels::record::ControlsLive s;
    EXPECT_EQ(s.move, panels::record::CONTROLS_START);
    s.move = LAST - 1;
    panels::record::apply_controls(s, {.commands = {Action::ToggleAutoplay}}, findings, LAST, 10);
    EXPECT_TRUE(s.autoplay);
    panels::record::autoplay_step(s, LAST, 10.5, 1.0);
    EXPECT_EQ(s.move, LAST - 1);
    panels::record::autoplay_step(s, LAST, 11.0, 1.0);
    EXPECT_EQ(s.move, LAST);
    EXPECT_TRUE(s.autoplay);
    panels::record::autoplay_step(s, LAST, 12.0, 1.0);
    EXPECT_FALSE(s.autoplay);
}

TEST(PanelsFigures, TheBoardStoryShowsEachGesturesPositionsInTurn) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    using panels::analysis::board_story_node;
    // Each step starts on move 14 but the last, which starts on move 22.
    for (std::size_t step = 0; step < 3; ++step)
        EXPECT_EQ(board_story_node(d, step, 0), d.node_at(14)) << step;
    EXPECT_EQ(board_story_node(d, 3, 0), d.node_at(22));
    EXPECT_EQ(board_story_node(d, 0, 0.5F), d.variation.front());
    EXPECT_EQ(board_story_node(d, 2, 0.5F), d.variation.back());
    EXPECT_EQ(board_story_node(d, 3, 0.6F), d.node_at(15));
    // The wheel walks back a move a notch, from 14 to 10.
    std::size_t at = 14;
    for (float p = 0; p < 1; p += 0.01F) {
        const game::NodeKey n = board_story_node(d, 1, p);
        const auto i = static_cast<std::size_t>(
            std::find(d.main_line.begin(), d.main_line.end(), n) - d.main_line.begin());
        EXPECT_TRUE(i == at || i + 1 == at) << p;
        at = i;
    }
    EXPECT_EQ(at, 10u);
}

TEST(PanelsFigures, TheChartStoryClicksDragsZoomsAndShowsTheWholeGameAtItsMoments) {
    using panels::analysis::chart_story_frame;
    constexpr std::size_t COUNT = 25;  // the sample game's line: the start and 24 moves
    EXPECT_EQ(chart_story_frame(0, 0.0F, COUNT).selected, 14u);
    EXPECT_EQ(chart_story_frame(0, 0.0F, COUNT).pointer, 3.0F);
    EXPECT_EQ(chart_story_frame(0, 0.51F, COUNT).selected, 8u);
    // The drag: the board follows the pointer one move at a time from 8 to 20.
    std::size_t was = 8;
    for (float p = 0; p < 1; p += 0.01F) {
        const auto s = chart_story_frame(1, p, COUNT);
        EXPECT_TRUE(s.selected == was || s.selected == was + 1) << p;
        was = s.selected;
        EXPECT_EQ(s.first, 0.0F);
    }
    EXPECT_EQ(was, 20u);
    // The zoom narrows to a window about 2.2 times in that still shows move 15.
    const auto in = chart_story_frame(2, 0.95F, COUNT);
    EXPECT_NEAR(in.last - in.first, 24.0F / 2.2F, 0.01F);
    EXPECT_LT(in.first, 15.0F);
    EXPECT_GT(in.last, 15.0F);
    EXPECT_EQ(chart_story_frame(2, 0.1F, COUNT).last, 24.0F);
    // The double click: zoomed through the first press, the whole game from the second.
    EXPECT_EQ(chart_story_frame(3, 0.38F, COUNT).first, in.first);
    EXPECT_TRUE(chart_story_frame(3, 0.38F, COUNT).pressed);
    EXPECT_EQ(chart_story_frame(3, 0.52F, COUNT).first, 0.0F);
    EXPECT_EQ(chart_story_frame(4, 0.6F, COUNT).selected, 14u);
    // A short line shows whole in both windows.
    const auto short_line = chart_story_frame(2, 0.95F, 8);
    EXPECT_EQ(short_line.first, 0.0F);
    EXPECT_EQ(short_line.last, 7.0F);
}

TEST(PanelsFigures, TheInventedEngineSaturatesAtTheLimitAndSamplesAPeriodAtMost) {
    namespace es = app::engine_stats;
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();

    // Each counter grows with its sample's number, and stops at the limit rather than wrap
    // (or overflow its conversion, which the undefined-behaviour check would stop).
    const struct {
        const char* name;
        std::uint64_t k;
        bool at_limit;
    } moments[] = {
        {"the first sample", 0, false},
        {"the last one prefilled", es::HISTORY_SIZE - 1, false},
        {"a day on", 4 * 86'400, false},
        {"far past every counter", MOST / 2, true},
        {"one short of the limit", MOST - 1, true},
        {"the limit", MOST, true},
    };

    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        const es::StatsSample s = es::demo_sample(m.k);
        const es::StatsSample next = es::demo_sample(m.k == MOST ? MOST : m.k + 1);
        for (const es::Quantity q : {es::reports, es::visits, es::bytes_in, es::bytes_out})
            EXPECT_LE(q(s), q(next));
        EXPECT_LE(s.engine.elapsed, next.engine.elapsed);
        EXPECT_GE(s.engine.elapsed.count(), 0);
        EXPECT_LE(s.engine.partial_responses, s.engine.responses);
        EXPECT_GE(s.engine.stdout_lines, s.engine.responses);
        EXPECT_EQ(s.engine.unparsed_lines, 0u);
        if (m.at_limit) {
            EXPECT_EQ(s.engine.responses, MOST);
            EXPECT_EQ(s.engine.stdout_bytes, MOST);
            EXPECT_EQ(s.engine.stdin_bytes, MOST);
            EXPECT_EQ(s.engine.stdout_lines, MOST);
            EXPECT_EQ(s.engine.gap_total_us, MOST);
            EXPECT_EQ(s.visits, MOST);
            EXPECT_EQ(s.memory, MOST);
            EXPECT_GT(s.engine.elapsed.count(), 0);
            // Nothing moves any more: no rate, and no crash working it out.
            EXPECT_FALSE(es::rate(s, next, es::reports) > 0.0);
        }
    }
    const es::StatsSample first = es::demo_sample(0);
    EXPECT_EQ(first.engine.responses, 0u);
    EXPECT_EQ(first.engine.gap_count, 0u);
    EXPECT_EQ(first.engine.stdout_lines, 18u);
    EXPECT_EQ(first.visits, 1'800'000u);
    EXPECT_EQ(first.memory, 1'180'000'000u);

    // The figure's engine: full from the start, about 10.2 reports a second.
    panels::record::StatsLive live;
    ASSERT_EQ(live.stats.samples.size(), es::HISTORY_SIZE);
    EXPECT_EQ(live.counter, es::HISTORY_SIZE);
    const auto per_second = es::window_rate(live.stats, es::reports);
    ASSERT_TRUE(per_second);
    EXPECT_NEAR(*per_second, 10.2, 1.5);

    // The first frame starts the clock; then one sample a period at most, however long the
    // pause, so the invented times never jump.
    const struct {
        double now;
        std::uint64_t counter;
    } frames[] = {{5.0, 120}, {5.1, 120}, {5.2, 120}, {5.3, 121}, {5.316, 121}, {95.0, 122}};

    for (const auto& f : frames) {
        panels::record::advance_stats(live, f.now);
        EXPECT_EQ(live.counter, f.counter) << f.now;
    }
    EXPECT_EQ(live.stats.samples.size(), es::HISTORY_SIZE);
    EXPECT_EQ(live.stats.samples.back().engine.elapsed, std::chrono::microseconds(30'250'000));
    // At the limit the counter stays there, and the samples go on holding the largest values.
    live.counter = MOST - 1;
    panels::record::advance_stats(live, 96.0);
    panels::record::advance_stats(live, 97.0);
    EXPECT_EQ(live.counter, MOST);
    EXPECT_EQ(live.stats.samples.back().visits, MOST);
    EXPECT_EQ(live.stats.samples.size(), es::HISTORY_SIZE);
}

TEST_F(PanelsChapter, TheEngineStatsFigureShowsTheMadeUpEngineAndItsSamplesGrow) {
    const HelpFigure fig = record(RecordPanelFigure::EngineStats);
    ui_.pointer(chapter_figures::AWAY, false);
    const auto cell = [](const std::string& id) -> std::optional<std::string> {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Cell && n.name == i18n::tr(id))
                return n.value;
        return std::nullopt;
    };
    frames(fig, 1);
    EXPECT_EQ(cell("board-stats-version"), "1.16.3 (5f3a9c1e)");
    EXPECT_EQ(cell("board-stats-model"), "kata1-b18c384nbt-s9996604416-d4316597426");
    EXPECT_EQ(cell("board-stats-restarts"), "0");
    EXPECT_EQ(cell("board-stats-state"), i18n::tr("board-stats-state-ready"));
    // No line went unread: the row stays away.
    EXPECT_FALSE(cell("board-stats-unparsed"));
    const auto total = cell("board-stats-total");
    ASSERT_TRUE(total);
    // Three frames of 0.1 s: a new sample, and more reports.
    frames(fig, 3);
    EXPECT_NE(cell("board-stats-total"), total);
    EXPECT_EQ(state<panels::record::StatsLive>(fig, "stats-live").counter,
              app::engine_stats::HISTORY_SIZE + 1);
}

TEST_F(PanelsChapter, TheToolsFigureTakesUpToolsAndOnlyExplainsWhatWouldActAtOnce) {
    namespace shelf = app::tool_shelf;
    using input::actions::Action;
    const HelpFigure fig = record(RecordPanelFigure::Tools);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    auto& live = state<panels::record::ShelfLive>(fig, "shelf-live");
    const auto shows = [](const std::string& text) {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text && n.name == text)
                return true;
        return false;
    };
    const auto [play, play_tip] = shelf::tool_texts(app::board::tool::Play{});
    EXPECT_TRUE(shows(i18n::tr("help-panels-tools-in-hand")));
    EXPECT_TRUE(shows(play));
    EXPECT_TRUE(shows(play_tip));

    // A flip and a Clear command are only explained; the tool stays in hand.
    const std::string flip = i18n::tr("board-shelf-flip-horizontal");
    click_node(fig, access::Role::Button, flip);
    EXPECT_TRUE(std::holds_alternative<app::board::tool::Play>(live.tool));
    EXPECT_TRUE(shows(flip));
    EXPECT_TRUE(shows(i18n::tr("board-shelf-flip-horizontal.tooltip")));
    EXPECT_FALSE(shows(i18n::tr("help-panels-tools-in-hand")));
    const auto [clear, clear_text] = input::actions::texts(Action::ClearMarks);
    click_node(fig, access::Role::Button, clear);
    EXPECT_EQ(live.explanation, (panels::record::Explanation{clear, clear_text}));
    // A tool taken up drops the explanation and shows its own texts.
    click_node(fig, access::Role::Button, i18n::tr("board-shelf-add-black"));
    EXPECT_TRUE(std::holds_alternative<app::board::tool::SetupBlack>(live.tool));
    EXPECT_FALSE(live.explanation);
    EXPECT_TRUE(shows(i18n::tr("board-shelf-add-black.tooltip")));
    // Region takes up the Region tool, named by its command.
    const auto [region, region_text] = input::actions::texts(Action::Region);
    click_node(fig, access::Role::Button, region);
    EXPECT_TRUE(std::holds_alternative<app::board::tool::Region>(live.tool));
    EXPECT_TRUE(shows(region));
    EXPECT_TRUE(shows(region_text));

    // Another label sequence starts its labels again.
    panels::record::ShelfLive s = panels::record::shelf_start(app_->shell.settings);
    EXPECT_EQ(s.label_text, "A");
    s.label_sequence = app::settings::LabelSequence::Numbers;
    panels::record::apply_shelf(s, s.tool, app::settings::LabelSequence::Upper, {});
    EXPECT_EQ(s.label_text, "1");
    // Reset Colours on the figure's shelf asks no question and resets nothing: it says what it
    // would do.
    shelf::ShelfResult asked;
    asked.reset_asked = true;
    const auto palette = s.palette;
    panels::record::apply_shelf(s, s.tool, s.label_sequence, asked);
    EXPECT_EQ(s.explanation,
              (panels::record::Explanation{i18n::tr("board-shelf-reset-colors"),
                                           i18n::tr("board-shelf-reset-colors-body")}));
    EXPECT_EQ(s.palette, palette);
    EXPECT_FALSE(ImGui::IsPopupOpen("reset_drawing_colors", ImGuiPopupFlags_AnyPopupId));
}

TEST_F(PanelsChapter, TheToolsFiguresLabelBoxCopiesAndPastesWithoutTheReadersClipboard) {
    const HelpFigure fig = record(RecordPanelFigure::Tools);
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_A] = GLFW_KEY_A;
    io.KeyMap[ImGuiKey_C] = GLFW_KEY_C;
    io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
    io.KeyMap[ImGuiKey_X] = GLFW_KEY_X;
    ImGui::SetClipboardText("the reader's own");
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    const std::string box = i18n::tr("board-shelf-label-text");
    const auto box_bounds = [&]() -> std::optional<access::Bounds> {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::TextInput && n.name == box)
                return n.bounds;
        return std::nullopt;
    };
    const std::optional<access::Bounds> b = box_bounds();
    ASSERT_TRUE(b);
    const ImVec2 centre{b->x + b->width / 2, b->y + b->height / 2};

    // A right click on the box finds no text box for the program's text menu to copy from.
    ui_.pointer(centre, false);
    frame(fig);
    io.MouseDown[ImGuiMouseButton_Right] = true;
    frame(fig);
    EXPECT_FALSE(text_edit_menu::hovered_text_box());
    io.MouseDown[ImGuiMouseButton_Right] = false;
    frames(fig, 2);

    // The keys the text menu's rows become: what the box copies and cuts stays in the figure,
    // and a paste gives it back.
    auto& live = state<panels::record::ShelfLive>(fig, "shelf-live");
    click(fig, centre);
    ui_.type("Ko");
    frame(fig);
    const std::string typed = live.label_text;
    EXPECT_NE(typed.find("Ko"), std::string::npos);
    const auto ctrl = [&](int key) {
        io.KeyCtrl = true;
        ui_.press(key);
        frame(fig);
        io.KeyCtrl = false;
        frame(fig);
    };
    ctrl(GLFW_KEY_A);
    ctrl(GLFW_KEY_C);
    EXPECT_STREQ(ImGui::GetClipboardText(), "the reader's own");
    ctrl(GLFW_KEY_X);
    EXPECT_EQ(live.label_text, "");
    EXPECT_STREQ(ImGui::GetClipboardText(), "the reader's own");
    ctrl(GLFW_KEY_V);
    EXPECT_EQ(live.label_text, typed);
    EXPECT_STREQ(ImGui::GetClipboardText(), "the reader's own");
}

TEST_F(PanelsChapter, TheBoardFiguresMenuAndButtonsChangeItsOwnViewOnly) {
    const HelpFigure fig = analysis(AnalysisPanelFigure::Board);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    app::board::ViewOptions& view = state<panels::analysis::BoardLive>(fig, "board").view;
    EXPECT_EQ(view, app::board::ViewOptions{});
    const settings::Settings before = app_->shell.settings;
    // A corner button flips its layer.
    click_node(fig, access::Role::Button,
               input::actions::texts(input::actions::Action::ToggleOwnership).first);
    EXPECT_TRUE(view.ownership);
    // The right-click menu: the board's layers, here the corner buttons off.
    const ImVec2 centre{(min_.x + max_.x) / 2, min_.y + panels::analysis::BOARD_HEIGHT / 2};
    ui_.pointer(centre, false);
    frame(fig);
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Right] = true;
    frame(fig);
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Right] = false;
    frames(fig, 2);
    click_node(fig, access::Role::MenuItem, i18n::tr("board-menu-board-buttons"));
    EXPECT_FALSE(view.buttons);
    frames(fig, 2);
    for (const access::Node& n : access::last_frame())
        EXPECT_NE(n.name, input::actions::texts(input::actions::Action::ToggleOwnership).first);
    EXPECT_TRUE(app_->shell.settings == before);
}

TEST(PanelsFigures, TheLiveBoardsPointerShowsAStoneAnOutlineOrALineWhereTheBoardWould) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    const game::NodeKey n14 = d.node_at(panels::analysis::START_MOVE);
    const auto* a = moriv::review::analysis_of(d.analyses, n14);
    ASSERT_NE(a, nullptr);
    const moriv::review::Candidate* best = moriv::review::best_candidate(*a);
    ASSERT_NE(best, nullptr);
    ASSERT_FALSE(best->pv.empty());
    const game::Point candidate = *best->mv.point();
    const game::Point stone = *d.game.node_move(n14)->point();
    // An empty point no candidate plays.
    std::optional<game::Point> plain;
    for (std::uint8_t y = 0; y < d.game.height() && !plain; ++y)
        for (std::uint8_t x = 0; x < d.game.width() && !plain; ++x)
            if (d.game.position(n14)->at({x, y}) == 0 &&
                !moriv::review::candidate_for_move(*a, game::Vertex::at({x, y})))
                plain = game::Point{x, y};
    ASSERT_TRUE(plain);
    // A candidate the board draws only as a dot: not the engine's first choice, not the next
    // move, and under the look's low-visits line.
    const auto next = d.game.node_move(*d.game.first_child(n14));
    const moriv::review::Candidate* few = nullptr;
    for (const auto& [mv, c] : a->candidates)
        if (c.order != 0 && !c.pv.empty() && mv.point() && mv != next->vertex)
            few = &c;
    ASSERT_NE(few, nullptr);
    app::board::FigureStyle look;
    app::board::FigureStyle dotted;
    dotted.analysis.low_visits = few->visits + 1;

    app::board::ViewOptions shown;
    app::board::ViewOptions hidden;
    hidden.candidates = false;
    app::board::ViewOptions lines;
    lines.hover_pv = true;

    const struct {
        const char* name;
        app::board::ViewOptions view;
        const app::board::FigureStyle* look;
        std::optional<game::Point> at;
        bool stone;
        bool outline;
        bool line;
    } cases[] = {
        {"an empty point", shown, &look, plain, true, false, false},
        {"a candidate", shown, &look, candidate, true, true, false},
        {"a candidate with the markers off", hidden, &look, candidate, true, false, false},
        {"a candidate with the line preview on", lines, &look, candidate, true, true, true},
        {"a candidate drawn as a low-visits dot", lines, &dotted, few->mv.point(), true, false,
         false},
        {"the first choice under the low-visits line", lines, &dotted, candidate, true, true, true},
        {"a stone", shown, &look, stone, false, false, false},
        {"off the board", lines, &look, std::nullopt, false, false, false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hover = panels::analysis::board_hover(d, n14, c.view, *c.look, c.at);
        EXPECT_EQ(hover.stone.has_value(), c.stone);
        EXPECT_EQ(hover.candidate, c.outline);
        EXPECT_EQ(hover.line.empty(), !c.line);
        if (c.line) {
            EXPECT_EQ(hover.line, best->pv);
        }
    }
}

TEST_F(PanelsChapter, TheGraphFigureMapsTheGamesLinesAndRebuildsForItsOwnSettings) {
    const demo::Demo d = demo::Demo::create();
    const game::NodeKey n14 = d.node_at(panels::analysis::START_MOVE);
    const auto first_level = [](const app::panels::graph::GraphTree& t) {
        std::size_t n = 0;
        for (const auto& node : t.nodes)
            n += node.parent == std::size_t{0} ? 1 : 0;
        return n;
    };

    const struct { std::uint8_t first; } widths[] = {{5}, {2}, {1}};

    for (const auto& w : widths) {
        areas::ForceView view;
        view.first = w.first;
        const auto tree = panels::analysis::graph_tree(d, n14, view, env_.mistake_classes);
        EXPECT_GE(first_level(tree), 1u) << int{w.first};
        EXPECT_LE(first_level(tree), w.first) << int{w.first};
    }

    const HelpFigure fig = analysis(AnalysisPanelFigure::Graph);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    auto& live = state<panels::analysis::GraphLive>(fig, "graph");
    EXPECT_EQ(live.layout, areas::GraphLayout::Layered);
    ASSERT_TRUE(live.tree);
    // Another first-level count: the map is built again on the next frame.
    live.view.first = 1;
    frames(fig, 1);
    EXPECT_EQ(live.built_for, live.view);
    EXPECT_EQ(first_level(*live.tree), 1u);
    // The right-click menu offers the four arrangements.
    const ImVec2 over{max_.x - 60, min_.y + panels::analysis::GRAPH_HEIGHT / 2};
    ui_.pointer(over, false);
    frame(fig);
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Right] = true;
    frame(fig);
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Right] = false;
    frames(fig, 2);
    click_node(fig, access::Role::MenuItem,
               areas::name(panels::analysis::graph_editor(areas::GraphLayout::Force)));
    EXPECT_EQ(live.layout, areas::GraphLayout::Force);
}

TEST_F(PanelsChapter, ALanguageChangeGivesTheTreeFigureAFreshCopyInTheNewLanguage) {
    const HelpFigure fig = record(RecordPanelFigure::Tree);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    panels::record::TreeLive& live = state<panels::record::TreeLive>(fig, "tree-live");
    ASSERT_TRUE(live.copy);
    panels::record::apply_tree_action(
        *live.copy, tree::Edit{tree::EditKind::DeleteBranch, live.copy->demo.variation.front()});
    panels::record::apply_tree_action(*live.copy, tree::GoTo{live.copy->demo.node_at(3)});
    i18n::set_locales({"de"});
    frames(fig, 2);
    EXPECT_EQ(live.copy->language, i18n::current_langid());
    EXPECT_NE(live.copy->language, "en");
    EXPECT_EQ(live.copy->current, live.copy->demo.node_at(panels::record::COPY_START));
    EXPECT_TRUE(live.copy->history.undo.empty());
    EXPECT_EQ(live.copy->demo.variation.size(), 3u);
    EXPECT_TRUE(live.copy->demo.game.is_attached(live.copy->demo.variation.front()));
    i18n::set_locales({"en"});
}

TEST_F(PanelsChapter, TheCandidatesFigurePlaysADoubleClickedMoveAndKeepsAClickedOne) {
    const demo::Demo d = demo::Demo::create();
    panels::analysis::CandidatesState s;
    const game::NodeKey n14 = d.node_at(panels::analysis::START_MOVE);
    EXPECT_EQ(panels::analysis::candidates_node(s, d), n14);
    // The move the game played next goes to that child.
    const game::Move next = *d.game.node_move(d.node_at(15));
    panels::analysis::apply_pick(s, d, {.hovered = {}, .clicked = next.vertex, .chosen = {}});
    EXPECT_EQ(s.kept, next.vertex);
    panels::analysis::apply_pick(s, d, {.hovered = {}, .clicked = {}, .chosen = next.vertex});
    EXPECT_EQ(panels::analysis::candidates_node(s, d), d.node_at(15));
    EXPECT_FALSE(s.kept);
    EXPECT_FALSE(s.played);
    // A move the game does not hold stays where it is, played on the board alone.
    const game::Vertex corner = game::Vertex::at({0, 0});
    panels::analysis::apply_pick(s, d, {.hovered = {}, .clicked = {}, .chosen = corner});
    EXPECT_EQ(panels::analysis::candidates_node(s, d), d.node_at(15));
    ASSERT_TRUE(s.played);
    EXPECT_EQ(s.played->vertex, corner);
    EXPECT_EQ(s.played->color, d.game.to_play(d.node_at(15)));
}

TEST_F(PanelsChapter, TheSummaryFigureStartsOnBlacksMistakesAndTheChartOnMoveFourteen) {
    const HelpFigure summary = analysis(AnalysisPanelFigure::Summary);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(summary, 2);
    const auto& kept = state<review::KeptReport>(summary, "summary");
    ASSERT_TRUE(kept.filter);
    EXPECT_EQ(*kept.filter, panels::analysis::summary_start());
    EXPECT_EQ(kept.filter->class_index, 1u);
    EXPECT_EQ(kept.filter->player, 0);

    const HelpFigure chart = analysis(AnalysisPanelFigure::Chart);
    frames(chart, 2);
    auto& c = state<panels::analysis::ChartState>(chart, "chart");
    EXPECT_EQ(c.selected, panels::analysis::START_MOVE);
    // Only White's findings: the series is collected again for the figure's own filter.
    const std::uint64_t collections = c.series.collections;
    c.filter.player = 1;
    frames(chart, 2);
    EXPECT_EQ(c.series.collections, collections + 1);
    ASSERT_TRUE(c.series.series);
    for (const auto& mark : c.series.series->marks)
        EXPECT_TRUE(mark.player == 1 || mark.player == app::panels::chart::NO_PLAYER);
}

std::string note_of(const game::Game& g, game::NodeKey node) {
    return game::comment_of(g.entry(node)).value_or("");
}

TEST_F(PanelsChapter, TheCommentFiguresShortcutLineIsDrawnAtTheSizeItsLettersWereMadeAt) {
    const HelpFigure fig = record(RecordPanelFigure::Comment);
    // The height each letter of the line is drawn at over the height it was made at; a face
    // scaled down draws its one-pixel strokes (the dash between the line's two halves) between
    // rows of pixels, where they show nothing.
    const auto scales_within = [](ImVec2 lo, ImVec2 hi) {
        std::vector<float> out;
        const ImU32 faint = ImGui::GetColorU32(ImGuiCol_TextDisabled);
        const ImDrawData& data = *ImGui::GetDrawData();
        const float texture = static_cast<float>(ImGui::GetIO().Fonts->TexHeight);
        for (int l = 0; l < data.CmdListsCount; ++l) {
            const ImDrawList& list = *data.CmdLists[l];
            for (int i = 0; i + 5 < list.IdxBuffer.Size; i += 3) {
                const ImDrawIdx a = list.IdxBuffer[i];
                // A letter is a rectangle of two triangles: (a, a+1, a+2) and (a, a+2, a+3).
                if (list.IdxBuffer[i + 1] != a + 1 || list.IdxBuffer[i + 2] != a + 2 ||
                    list.IdxBuffer[i + 3] != a || list.IdxBuffer[i + 5] != a + 3)
                    continue;
                const ImDrawVert& top = list.VtxBuffer[a];
                const ImDrawVert& bottom = list.VtxBuffer[a + 2];
                if (top.col != faint || top.uv.y == bottom.uv.y || top.pos.x < lo.x ||
                    bottom.pos.x > hi.x || top.pos.y < lo.y || bottom.pos.y > hi.y)
                    continue;
                out.push_back((bottom.pos.y - top.pos.y) / ((bottom.uv.y - top.uv.y) * texture));
                i += 3;
            }
        }
        return out;
    };
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        store_ = DemoStore();
        ui_.pointer(chapter_figures::AWAY, false);
        frames(fig, 3);
        click_node(fig, access::Role::TextInput, i18n::tr("board-comment-note-name"));
        frames(fig, 2);
        const std::string line = i18n::tr("board-comment-shortcuts", {{"mac", std::string("no")}});
        const access::Node* shown = nullptr;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text && n.name == line)
                shown = &n;
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->bounds);
        const access::Bounds& b = *shown->bounds;
        // The line fits under the note inside the figure's frame.
        EXPECT_LE(b.y + b.height, max_.y);
        EXPECT_GE(b.x, min_.x);
        EXPECT_LE(b.x + b.width, max_.x);
        const std::vector<float> scales =
            scales_within({b.x - 1, b.y - 1}, {b.x + b.width + 1, b.y + b.height + 1});
        ASSERT_FALSE(scales.empty());
        for (const float s : scales)
            EXPECT_FLOAT_EQ(s, 1.0F);
    }
    i18n::set_locales({"en"});
}

TEST_F(PanelsChapter, TypingIntoTheCommentFigureWritesOnlyItsCopyAndTheNoteStaysWithItsMove) {
    const HelpFigure fig = record(RecordPanelFigure::Comment);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    const chapter_figures::Snapshot before = snapshot();
    auto& live = state<panels::record::CommentLive>(fig, "comment-live");
    ASSERT_TRUE(live.copy);
    ASSERT_TRUE(live.editor);
    FigureRecordCopy& copy = *live.copy;
    const game::NodeKey n15 = copy.demo.node_at(15);
    const game::NodeKey n16 = copy.demo.node_at(16);
    const std::string original = record_text(copy.demo.game);
    const std::string note_15 = note_of(copy.demo.game, n15);
    EXPECT_EQ(live.editor->node, n15);

    // The note is written into the copy as it is typed, as one step of the copy's history.
    click_node(fig, access::Role::TextInput, i18n::tr("board-comment-note-name"));
    ui_.type(" Good shape.");
    frames(fig, 2);
    EXPECT_EQ(note_of(copy.demo.game, n15), note_15 + " Good shape.");
    ASSERT_EQ(copy.history.undo.size(), 1u);
    // The open record and the other figures' copies have not seen it.
    EXPECT_TRUE(snapshot() == before);
    frames(record(RecordPanelFigure::Tree), 2);
    const auto& tree_copy =
        state<panels::record::TreeLive>(record(RecordPanelFigure::Tree), "tree-live").copy;
    ASSERT_TRUE(tree_copy);
    EXPECT_EQ(note_of(tree_copy->demo.game, tree_copy->demo.node_at(15)), note_15);

    // Move 16 in the strip: move 15 keeps the note, the boxes show move 16's.
    frames(fig, 2);
    click(fig, centre(copy_disc(copy, n16)));
    EXPECT_EQ(copy.current, n16);
    EXPECT_EQ(live.editor->node, n16);
    EXPECT_EQ(live.editor->note, note_of(copy.demo.game, n16));
    EXPECT_EQ(note_of(copy.demo.game, n15), note_15 + " Good shape.");

    // A title of spaces left behind on move 15 takes the move's name away.
    click(fig, centre(copy_disc(copy, n15)));
    ASSERT_EQ(live.editor->node, n15);
    ASSERT_TRUE(game::name_of(copy.demo.game.entry(n15)));
    live.editor->title = "   ";
    click(fig, centre(copy_disc(copy, n16)));
    EXPECT_FALSE(game::name_of(copy.demo.game.entry(n15)));
    // Each edit is a step of the copy's own: undone, the copy is the sample game again.
    while (game::history::undo(copy.history, copy.demo.game)) {
    }
    EXPECT_EQ(record_text(copy.demo.game), original);
    EXPECT_TRUE(snapshot() == before);

    // A change of language starts again on a fresh copy in that language.
    ASSERT_TRUE(game::history::redo(copy.history, copy.demo.game));
    i18n::set_locales({"de"});
    frames(fig, 2);
    EXPECT_EQ(live.copy->language, i18n::current_langid());
    EXPECT_TRUE(live.copy->history.undo.empty());
    EXPECT_EQ(live.editor->node, live.copy->demo.node_at(15));
    EXPECT_EQ(live.editor->note, note_of(live.copy->demo.game, live.copy->demo.node_at(15)));
    i18n::set_locales({"en"});
}

TEST_F(PanelsChapter, ThePropertiesFigureWritesTypedValuesToTheirNodeBeforeItMovesOn) {
    namespace props = app::panels::node_props;
    const HelpFigure fig = record(RecordPanelFigure::Properties);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    const chapter_figures::Snapshot before = snapshot();
    auto& live = state<panels::record::PropertiesLive>(fig, "props-live");
    ASSERT_TRUE(live.copy);
    FigureRecordCopy& copy = *live.copy;
    const game::Game& g = copy.demo.game;
    const game::NodeKey n15 = copy.demo.node_at(15);
    const std::string root_name = i18n::tr("help-panels-properties-root");
    const std::string move_name = i18n::tr("help-panels-properties-move");
    const auto lit = [&](const std::string& name) {
        const access::Node* b = shown(access::Role::Button, name);
        return b != nullptr ? b->toggled : std::nullopt;
    };
    EXPECT_EQ(live.editor.node, n15);
    EXPECT_EQ(lit(move_name), std::optional<bool>(true));
    EXPECT_EQ(lit(root_name), std::optional<bool>(false));

    click_node(fig, access::Role::Button, root_name);
    EXPECT_EQ(copy.current, g.root());
    EXPECT_EQ(live.editor.node, g.root());
    // A komi typed on the start of the game and not yet committed goes to the root first.
    live.editor.cells[{"KM", 0}] = props::CellEdit{"6.5", "7"};
    click_node(fig, access::Role::Button, move_name);
    EXPECT_EQ(copy.current, n15);
    EXPECT_EQ(live.editor.node, n15);
    // What was typed for the root is not carried over to the move.
    EXPECT_FALSE(live.editor.cells.contains({"KM", 0}));
    const sgf::ValueList* komi = sgf::node_values(g.entry(g.root()).properties(), "KM");
    ASSERT_NE(komi, nullptr);
    EXPECT_EQ(std::vector<std::string>(komi->begin(), komi->end()),
              std::vector<std::string>{"6.5"});
    EXPECT_EQ(copy.history.undo.size(), 1u);

    // An edit the game refuses leaves the copy as it was.
    const std::string text = record_text(g);
    EXPECT_FALSE(
        panels::record::apply_property_edits(copy, g.root(), {props::edit::Set{"SZ", {"13"}}}));
    EXPECT_FALSE(panels::record::apply_property_edits(copy, g.root(), {}));
    EXPECT_EQ(record_text(g), text);
    EXPECT_EQ(copy.history.undo.size(), 1u);

    // The strip's first disc is the start of the game, and its button says so.
    frames(fig, 2);
    click(fig, centre(copy_disc(copy, g.root())));
    EXPECT_EQ(lit(root_name), std::optional<bool>(true));
    // With move 15 deleted through the strip, its button goes.
    panels::record::apply_tree_action(copy, tree::Edit{tree::EditKind::DeleteBranch, n15});
    frames(fig, 2);
    EXPECT_EQ(shown(access::Role::Button, move_name), nullptr);
    EXPECT_NE(shown(access::Role::Button, root_name), nullptr);
    EXPECT_TRUE(snapshot() == before);
}

TEST(PanelsFigures, TheGameInfoRecordKeepsNamesAndEventsExactlyAsGiven) {
    const struct {
        const char* black;
        const char* white;
        const char* event;
    } cases[] = {
        {"Aoi", "Ren", "Autumn club league, round 3"},
        {"Ao]i", "R\\en", "Round ] 3 \\ final"},
        {"]", "\\", "\\]"},
        {"Aoi]PW[Mallory", "Ren\\]", "x])(;B[aa]"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.black);
        const game::Game g =
            kit::figure_game(panels::record::game_info_text(c.black, c.white, c.event));
        const game::GameInfo info = game::game_info(g);
        EXPECT_EQ(info.black_player, std::optional<std::string>(c.black));
        EXPECT_EQ(info.white_player, std::optional<std::string>(c.white));
        EXPECT_EQ(info.event, std::optional<std::string>(c.event));
        EXPECT_EQ(info.black_rank, std::optional<std::string>("3k"));
        EXPECT_EQ(info.result, std::optional<std::string>("B+10.5"));
        EXPECT_EQ(g.entry(g.root()).children().size(), 0u);
    }
}

TEST_F(PanelsChapter, TheGameInfoFigureAppliesAndRevertsOnItsOwnRecord) {
    const HelpFigure fig = record(RecordPanelFigure::GameInfo);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    const chapter_figures::Snapshot before = snapshot();
    auto& live = state<panels::record::GameInfoLive>(fig, "info-live");
    ASSERT_TRUE(live.record);
    const app::windows::game_info::GameInfoForm& form = live.record->form;
    EXPECT_EQ(form.black, demo::BLACK_NAME);
    EXPECT_EQ(form.white, demo::WHITE_NAME);
    EXPECT_EQ(form.black_rank, "3k");
    EXPECT_EQ(form.white_rank, "2k");
    EXPECT_EQ(form.result, "B+10.5");
    EXPECT_EQ(form.date, "2026-09-20");
    EXPECT_EQ(form.komi, 7.0);
    EXPECT_EQ(form.rules.kind(), game::RulesKind::Japanese);
    const std::string event = i18n::tr("help-panels-game-info-sample-event");
    EXPECT_EQ(form.event, event);

    click_node(fig, access::Role::TextInput, i18n::tr("files-game-info-event"));
    ui_.type(", final");
    frames(fig, 2);
    click_node(fig, access::Role::Button, i18n::tr("files-game-info-apply"));
    frames(fig, 2);
    EXPECT_EQ(game::game_info(live.record->game).event, event + ", final");
    EXPECT_EQ(live.record->history.undo.size(), 1u);
    // Typed and reverted: the form goes back to the record, which keeps what was applied.
    click_node(fig, access::Role::TextInput, i18n::tr("files-game-info-place"));
    ui_.type("Kyoto");
    frames(fig, 2);
    EXPECT_EQ(live.record->form.place, "Kyoto");
    click_node(fig, access::Role::Button, i18n::tr("files-game-info-revert"));
    frames(fig, 2);
    EXPECT_EQ(live.record->form.place, "");
    EXPECT_EQ(game::game_info(live.record->game).place, std::nullopt);
    EXPECT_EQ(live.record->history.undo.size(), 1u);
    EXPECT_TRUE(snapshot() == before);

    // A change of language drops what was applied: a fresh record in that language.
    i18n::set_locales({"de"});
    frames(fig, 2);
    EXPECT_EQ(live.record->language, i18n::current_langid());
    EXPECT_TRUE(live.record->history.undo.empty());
    EXPECT_EQ(game::game_info(live.record->game).event,
              i18n::tr("help-panels-game-info-sample-event"));
    i18n::set_locales({"en"});
}

}  // namespace
}  // namespace moriv::app::help::examples::panels_chapter_tests
