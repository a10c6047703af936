// The editing chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and what they act on: the scripted scene's edits through the game
// model's own history, undo and redo giving back each stage, the count that follows the dead
// stones, the Move tool's board against the program's own tool, and the game-information
// sample whose translated event cannot break its record.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/sgf/writer.h"

#include "board/move_tool.h"
#include "help/chapter_figures.h"
#include "help/examples/demo.h"
#include "help/examples/editing.h"
#include "help/examples/kit.h"
#include "help/search.h"
#include "i18n/i18n.h"

namespace moriv::app::help::examples::editing_chapter_tests {
namespace {

using chapter_figures::Case;
using editing::EditingFigure;
using editing::EditStep;
using editing::StepKind;
using game::MarkKind;

// A help figure is named by two bytes, its family and its index within that family. The index
// alone is what editing::captions() takes.
HelpFigure editing_figure(EditingFigure figure) {
    return {static_cast<std::uint8_t>(Family::Editing), static_cast<std::uint8_t>(figure)};
}

// The figures that play through a script. Their third number agrees with the caption counts asked
// for below: 6 for Marks and 3 for MoveTool.
const Case SCRIPTED[] = {
    {editing_figure(EditingFigure::Play), editing::PLAY_HEIGHT, 5},
    {editing_figure(EditingFigure::Setup), editing::SETUP_HEIGHT, 5},
    {editing_figure(EditingFigure::Marks), editing::MARKS_HEIGHT, 6},
    {editing_figure(EditingFigure::Drawings), editing::DRAWINGS_HEIGHT, 6},
    {editing_figure(EditingFigure::MoveTool), editing::MOVE_HEIGHT, 3},
    {editing_figure(EditingFigure::TreeEdits), editing::TREE_EDITS_HEIGHT, 4},
    {editing_figure(EditingFigure::Comment), editing::COMMENT_HEIGHT, 3},
    {editing_figure(EditingFigure::Undo), editing::UNDO_HEIGHT, 4},
};

// The figures a reader works in directly, by clicking stones or typing in fields. They have 0
// where the scripted ones have their number of steps.
const Case LIVE[] = {
    {editing_figure(EditingFigure::Count), editing::COUNT_HEIGHT, 0, 2},
    {editing_figure(EditingFigure::GameInfo), editing::INFO_HEIGHT, 0, 2},
};

class EditingChapter : public chapter_figures::ChapterFigures {
protected:
    // A text the last frame gave the screen reader that starts with the prefix.
    std::optional<std::string> text_starting(const std::string& prefix) const {
        // rfind with position 0 can match only at the start of the name, so it is a plain prefix
        // test. The first matching node wins, and no match gives nullopt, which a test can use to
        // show that a text is absent.
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text && n.name.rfind(prefix, 0) == 0)
                return n.name;
        return std::nullopt;
    }
};

TEST_F(EditingChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        SCRIPTED, [](HelpFigure f) { return editing::captions(f.index); });
}

TEST_F(EditingChapter, EachLiveFigureDrawsInItsHeightWithItsHintAndAsksNoFrame) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        LIVE, [](HelpFigure f) { return editing::captions(f.index); });
}

TEST_F(EditingChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    // Both tables are joined, so the clicks go over all ten figures, the ones that take input
    // included.
    std::vector<Case> every(std::begin(SCRIPTED), std::end(SCRIPTED));
    every.insert(every.end(), std::begin(LIVE), std::end(LIVE));
    clicks_all_over_leave_the_program_as_it_was(every);
}

TEST_F(EditingChapter, AnUnknownFigureDrawsNothingAndEveryFigureGivesTheIndexItsCaptions) {
    // FIGURE_COUNT is one past the last index, the nearest number that names no figure. The figure
    // must take no height, and its captions must be an empty list rather than a read past the end;
    // 255 tries the largest byte as well.
    frames({static_cast<std::uint8_t>(Family::Editing), editing::FIGURE_COUNT}, 2);
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(editing::captions(editing::FIGURE_COUNT).empty());
    EXPECT_TRUE(editing::captions(255).empty());
    for (std::uint8_t i = 0; i < editing::FIGURE_COUNT; ++i)
        EXPECT_FALSE(editing::captions(i).empty()) << static_cast<int>(i);
    // The index takes the captions the strip shows, and the menu's name where one is named.
    const auto marks = editing::captions(static_cast<std::uint8_t>(EditingFigure::Marks));
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[5], "Clear Marks takes every mark off the position.");
    EXPECT_EQ(figure_captions(editing_figure(EditingFigure::Undo), WHOLE_BUILD),
              editing::captions(static_cast<std::uint8_t>(EditingFigure::Undo)));
}

// ---- the scene

std::string record_of(const game::Game& g) {
    // Games are compared as SGF text. Two games built separately can then be equal without sharing
    // any node keys.
    return sgf::to_text(game::to_sgf(g));
}

// The node as a path of child indices from the root, to compare nodes of two games.
std::vector<std::size_t> path_of(const game::Game& g, game::NodeKey node) {
    std::vector<std::size_t> out;
    const std::vector<game::NodeKey> path = g.path_to(node);
    // The walk starts at 1 because path[0] is the root, which is nobody's child, so the root
    // itself gives an empty list. In SMALL the side move B[gd] gives {0, 0, 1}: first child, first
    // child, second child.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto children = g.entry(path[i - 1]).children();
        out.push_back(static_cast<std::size_t>(
            std::find(children.begin(), children.end(), path[i]) - children.begin()));
    }
    return out;
}

// Six nodes with the root. The fork is W[gc] at {0, 0}: the main line goes on with B[cc] at {0, 0,
// 0} and W[cg] at {0, 0, 0, 0}, and the side line is B[gd] alone at {0, 0, 1}.
constexpr std::string_view SMALL = "(;GM[1]FF[4]SZ[9];B[ee];W[gc](;B[cc];W[cg])(;B[gd]))";

EditStep step(StepKind kind) {
    return {.kind = kind};
}

TEST(EditScene, EachStepEditsTheFiguresGameThroughItsHistory) {
    using P = std::vector<std::size_t>;
    // The main line has four moves, so 40 runs far past it and the scene must stop on W[cg].
    const EditStep go_far{.kind = StepKind::GoTo, .n = 40};
    // B[gd] at {0, 0, 1} has no children, so the last index, 5, leads nowhere and the selection
    // ends on B[gd].
    const EditStep select_past{.kind = StepKind::Select, .path = {0, 0, 1, 5}};
    // Used twice in a row below, to fold the fork and open it again. The case starts on B[gd]
    // inside the fork but expects {0, 0}: folding brings the current node up to the fork, and
    // opening does not send it back down.
    const EditStep collapse_fork{.kind = StepKind::Collapse, .path = {0, 0}};
    // Removes B[gd] alone, so 6 nodes become 5 and a current node on the main line keeps its path.
    const EditStep delete_side{
        .kind = StepKind::TreeEdit, .path = {0, 0, 1}, .edit = editing::TreeEditKind::DeleteBranch};
    // Removes B[cc] with W[cg] below it, so 6 nodes become 4. The current node W[cg] goes with
    // them, and the selection must land on the fork at {0, 0}.
    const EditStep delete_main{
        .kind = StepKind::TreeEdit, .path = {0, 0, 0}, .edit = editing::TreeEditKind::DeleteBranch};
    // Played from W[cg], this adds a seventh node as its first child. Undoing it goes back to 6,
    // and the triangle made next ends that redo, so the count stays 6.
    const EditStep play_dd{.kind = StepKind::Play, .point = "dd"};
    const EditStep triangle{.kind = StepKind::Mark,
                            .point = "ee",
                            .mark = game::command::MarkValue{MarkKind::Triangle, {}}};

    // The path, the node count and the number of folded nodes are checked after the last step of a
    // case only.
    const struct {
        const char* name;
        std::vector<EditStep> steps;
        P current;
        std::size_t nodes;
        std::size_t collapsed;
    } cases[] = {
        {"GoTo past the end stops on the last main-line move", {go_far}, {0, 0, 0, 0}, 6, 0},
        {"a path past the children ends on the deepest node", {select_past}, {0, 0, 1}, 6, 0},
        {"collapse twice leaves it open and the node where it was",
         {EditStep{.kind = StepKind::Select, .path = {0, 0, 1}}, collapse_fork, collapse_fork},
         {0, 0},
         6,
         0},
        {"deleting the line of the current node selects what the history answers",
         {go_far, delete_main},
         {0, 0},
         4,
         0},
        {"deleting another line keeps the current node", {go_far, delete_side}, {0, 0, 0, 0}, 5, 0},
        {"a play at a fork's end adds one node", {go_far, play_dd}, {0, 0, 0, 0, 0}, 7, 0},
        {"undo then a new edit: redo finds nothing",
         {go_far, play_dd, step(StepKind::Undo), triangle, step(StepKind::Redo)},
         {0, 0, 0, 0},
         6,
         0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, so no history or folded node carries over from the case
        // before.
        editing::EditScene scene = editing::kit_game(SMALL);
        for (const EditStep& s : c.steps)
            scene.apply(s);
        EXPECT_EQ(path_of(scene.game, scene.current), c.current);
        EXPECT_EQ(scene.game.node_count(), c.nodes);
        EXPECT_EQ(scene.collapsed.size(), c.collapsed);
    }
}

TEST(EditScene, StageKIsAFreshSceneAfterKStepsAndUndoAndRedoGiveEachStageBack) {
    // The undo figure's script: move, mark, undo twice, redo twice, undo, a new mark, redo.
    const std::vector<EditStep> script{
        {.kind = StepKind::GoTo, .n = 4},
        {.kind = StepKind::Play, .point = "gg"},
        {.kind = StepKind::Mark,
         .point = "gg",
         .mark = game::command::MarkValue{MarkKind::Triangle, {}}},
        step(StepKind::Undo),
        step(StepKind::Undo),
        step(StepKind::Redo),
        step(StepKind::Redo),
        step(StepKind::Undo),
        {.kind = StepKind::Mark,
         .point = "gg",
         .mark = game::command::MarkValue{MarkKind::Circle, {}}},
        step(StepKind::Redo),
    };
    // Four moves in one line, so going to move 4 stands on W[cg] and the play at gg adds a fifth.
    constexpr std::string_view SGF = "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg])";
    const std::vector<editing::SceneStage> stages =
        editing::build_stages(SGF, script, script.size());
    ASSERT_EQ(stages.size(), 11u);
    EXPECT_EQ(record_of(stages[0].game), record_of(kit::figure_game(SGF)));
    // Each stage is checked against a scene replayed from the start. A stage that shared its game
    // with a later one, or missed a step, would give a different record.
    for (std::size_t k = 0; k < stages.size(); ++k) {
        editing::EditScene fresh = editing::kit_game(SGF);
        for (std::size_t i = 0; i < k; ++i)
            fresh.apply(script[i]);
        EXPECT_EQ(record_of(stages[k].game), record_of(fresh.game)) << k;
    }
    // Compares where the scene stands as well as the record, because undo and redo must bring back
    // the current node too. The nodes are compared as paths, since the stages are separate games.
    const auto same = [&](std::size_t a, std::size_t b) {
        SCOPED_TRACE(std::to_string(a) + " against " + std::to_string(b));
        EXPECT_EQ(record_of(stages[a].game), record_of(stages[b].game));
        EXPECT_EQ(path_of(stages[a].game, stages[a].current),
                  path_of(stages[b].game, stages[b].current));
    };
    same(4, 2);   // the mark undone
    same(6, 2);   // the move back
    same(7, 3);   // the mark back
    same(8, 2);   // undone again
    same(10, 9);  // nothing left to redo
    // With both edits undone the move at gg is gone, so stage 5 differs from stage 2. It matches
    // stage 1, whose only step was going to a move, which writes nothing to the record.
    EXPECT_NE(record_of(stages[5].game), record_of(stages[2].game));
    EXPECT_EQ(record_of(stages[5].game), record_of(stages[1].game));
    // The point had a triangle that was undone before the circle was set. Exactly one mark may
    // remain: two would mean the undone one came back.
    const game::Markup circle = game::node_markup(stages[9].game.entry(stages[9].current));
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].kind, MarkKind::Circle);
}

TEST(DrawingsFigure, ThePenStrokeRunsRoundTheStonesAndWaitsOnItsTip) {
    const std::vector<game::DrawPoint> full = editing::pen_stroke(1, 40);
    // Forty segments have 41 end points, so the indexes below run from 0 to 40.
    ASSERT_EQ(full.size(), 41u);
    EXPECT_NEAR(full.front().x, 3.6643736F, 1e-5F);
    EXPECT_NEAR(full.front().y, 5.2319283F, 1e-5F);
    // Half drawn: the points past the progress all lie on its tip.
    const std::vector<game::DrawPoint> half = editing::pen_stroke(0.5F, 40);
    // At progress 0.5 of 40 segments the tip is point 20, and points 20 to 40 all lie there. Point
    // 19 is still behind it, and point 10 is where the full stroke has it, so the drawn part is
    // cut short and not squeezed to fit.
    EXPECT_EQ(half[20], half[40]);
    EXPECT_NE(half[19], half[20]);
    EXPECT_EQ(half[10], full[10]);
}

TEST(CommentFigure, TypedTextGrowsByWholeCharacters) {
    // The worked rows fit (t - 0.15) / 0.45 as the share of the text shown: t = 0.3 gives 0.333
    // and t = 0.42 gives 0.6. Below 0.15 nothing shows, and from 0.6 on the whole text stays. The
    // share counts characters and not bytes, so a UTF-8 sequence is never cut in the middle.
    const struct {
        std::string text;
        float t;
        std::string shown;
    } cases[] = {
        {"Moyo", 0.1F, ""},
        {"Moyo", 0.3F, "M"},  // 0.333 of four characters
        {"Moyo", 0.6F, "Moyo"},
        {"Moyo", 0.9F, "Moyo"},
        {"\u5E03\u77F3\u3067\u3059", 0.3F, "\u5E03"},  // three bytes a character
        {"Z\u00FCge", 0.42F, "Z\u00FC"},               // 2.4 of four: two characters, three bytes
    };

    for (const auto& c : cases)
        EXPECT_EQ(editing::typed_text(c.text, c.t, 0.45F), c.shown) << c.t;
}

// ---- the Move tool

using app::move_tool::LiftedStone;

std::vector<std::uint8_t> points_of(const game::Board& board) {
    // Copied into a vector so that two boards can be compared with EXPECT_EQ point by point.
    const auto points = board.points();
    return {points.begin(), points.end()};
}

// What the program's Move tool makes of a press and an offset on the game's position.
game::Board real_tool(game::Game game, game::Point press, std::int32_t dx, std::int32_t dy) {
    // The game is taken by value, so the edit below stays in this copy and the caller's game can
    // go on to serve as the starting position. A press that lifts nothing leaves the board as it
    // is.
    const auto drag = app::move_tool::start(game, game.root(), 1, press);
    if (!drag)
        return *game.position(game.root());
    // The offset is limited before any point is shifted, so the stones move as one group and keep
    // their shape.
    const auto [ox, oy] = app::move_tool::clamp_offset(*drag, game.analysis_regions(), game.width(),
                                                       game.height(), dx, dy);
    // The move is written as a single setup command on the root, the same way the edit reaches a
    // real record.
    game::command::SetSetupPoints set{game.root(), {}};
    for (const board_edits::PointEdit& p : app::move_tool::shifted_points(drag->stones, ox, oy))
        set.entries.emplace_back(game::Point{p.x, p.y}, p.value);
    // An offset limited to zero has nothing to write, so no command is run. The case with the
    // oversized region ends here.
    if (ox != 0 || oy != 0) {
        EXPECT_TRUE(game::execute(game, std::move(set)));
    }
    return *game.position(game.root());
}

// The figure's third step, the text carried anywhere, has its caption, and the search finds
// the Move tool's page by it.
TEST(MoveFigure, ItsTextStepIsCaptionedAndSearched) {
    // The caption and the search text are compared in English, so the language is set before
    // either is built.
    i18n::set_locales({"en"});
    const std::vector<std::string> captions =
        editing::captions(static_cast<std::uint8_t>(EditingFigure::MoveTool));
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[2], "A text drawing moves anywhere, not only from point to point.");
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const auto index = search::build_index(all_pages(), {&km, false});
    const auto entry = std::find_if(index.begin(), index.end(),
                                    [](const auto& e) { return e.page == HelpPage::MoveTool; });
    // Stops the test when the page is not in the index, since the next line reads through the
    // iterator.
    ASSERT_NE(entry, index.end());
    EXPECT_NE(search::to_utf8(entry->body).find(captions[2]), std::string::npos);
}

TEST(MoveFigure, TheMovedBoardIsWhatTheProgramsMoveToolGivesForTheSameSelection) {
    // SGF letters count from a, so hb is the point (7, 1). Black stands on cc, dc, cd and hb,
    // White on gg, fg, gf and ee.
    constexpr std::string_view SGF = "(;GM[1]FF[4]SZ[9]AB[cc][dc][cd][hb]AW[gg][fg][gf][ee])";

    // The selection is spelled out by hand with 0 for a black stone and 1 for a white one. It must
    // name the stones that the press lifts in the program's tool, otherwise the two boards differ
    // for a reason that has nothing to do with moving. In the region case the press at (3, 3) is
    // on an empty point, and the region's three stones are lifted.
    const struct {
        const char* name;
        std::vector<game::Region> regions;
        game::Point press;
        std::vector<LiftedStone> selection;
        // The offset as dragged, before any limit. In the third case (7, 1) moved by (5, -4) would
        // be (12, -3), well off a board whose points run from 0 to 8, so both sides have to limit
        // it alike.
        std::int32_t dx;
        std::int32_t dy;
    } cases[] = {
        {"one stone", {}, {7, 1}, {{7, 1, 0}}, -1, 2},
        {"a region's stones", {{1, 1, 3, 3}}, {3, 3}, {{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}, -1, 2},
        {"pushed past the edge: kept on the board", {}, {7, 1}, {{7, 1, 0}}, 5, -4},
        // A region pasted from a larger board: nothing can move across it.
        {"a region larger than the board",
         {{0, 0, 30, 200}},
         {4, 4},
         {{2, 2, 0}, {3, 2, 0}, {7, 1, 0}, {2, 3, 0}, {4, 4, 1}, {6, 5, 1}, {5, 6, 1}, {6, 6, 1}},
         1,
         1},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::Game g = kit::figure_game(SGF);
        // real_tool() reads the regions from the game while moved_board() takes them as an
        // argument, so they are set here to give both the same ones.
        g.set_analysis_regions(c.regions, {});
        const game::Board before = *g.position(g.root());
        EXPECT_EQ(points_of(editing::moved_board(before, c.selection, c.regions, c.dx, c.dy)),
                  points_of(real_tool(g, c.press, c.dx, c.dy)));
    }
}

TEST(MoveFigure, AStoneOffTheBoardIsRefusedAndNoByteWraps) {
    const game::Game g = kit::figure_game("(;GM[1]FF[4]SZ[9]AB[ia])");
    const game::Board board = *g.position(g.root());
    // ia is on the board, (200, 3) and (255, 255) are not; the offsets reach past a byte.
    const std::vector<LiftedStone> selection{{8, 0, 0}, {200, 3, 1}, {255, 255, 0}};
    // A sum kept in a byte would wrap: 255 + 8 would become 7, which is a row of this board. The
    // wide offsets of 300 try the same from both sides.
    for (const auto& [dx, dy] : {std::pair{-300, 0}, std::pair{300, 300}, std::pair{-8, 8}}) {
        const game::Board moved = editing::moved_board(board, selection, {}, dx, dy);
        std::size_t stones = 0;
        for (const std::uint8_t v : moved.points())
            stones += v != 0 ? 1 : 0;
        // The one real stone must survive each offset, and the two that are off the board must add
        // nothing.
        EXPECT_EQ(stones, 1u);
    }
    // The real stone goes from (8, 0) to (0, 8), corner to corner, so the stray entries do not
    // hold it back either.
    EXPECT_EQ(editing::moved_board(board, selection, {}, -8, 8).at({0, 8}), 1);
}

// ---- the Count figure

TEST(CountFigure, AToggledGroupChangesTheCountAndTheResultFollows) {
    editing::CountFigureState state;
    // Before the setup there is no position to count, and the answer is a null pointer. The tests
    // dereference the score only after count_setup().
    EXPECT_EQ(editing::count_score(state), nullptr);
    editing::count_setup(state);
    // The stones the setup marks dead: one single stone at (1, 2) and the pair at (7, 6) and (7,
    // 7).
    const std::vector<game::Point> preset{{1, 2}, {7, 6}, {7, 7}};
    EXPECT_EQ(state.dead, preset);
    const game::Score first = *editing::count_score(state);
    (void)editing::count_score(state);
    // The second call must hand back the kept score. counts_made goes up only when a count is
    // really made, and a figure drawn in each frame would otherwise count in each frame.
    EXPECT_EQ(state.counts_made, 1u);

    // H3 and H2 live again: Black's group comes back and White's area shrinks.
    editing::toggle_dead(state, {7, 6}, false);
    // Clicking one stone of the pair takes both off the list, so a plain toggle works on the group
    // and not on the point.
    EXPECT_EQ(state.dead, (std::vector<game::Point>{{1, 2}}));
    const game::Score revived = *editing::count_score(state);
    EXPECT_NE(game::board::result_text(revived), game::board::result_text(first));
    // Living black stones take away the territory White had around them, so the result text
    // changes along with the smaller area.
    EXPECT_LT(revived.white_territory.size(), first.white_territory.size());
    // Shift: the chain of H3 alone (H3 and H2 touch) is marked dead again.
    editing::toggle_dead(state, {7, 6}, true);
    EXPECT_EQ(state.dead, preset);
    EXPECT_EQ(*editing::count_score(state), first);
    // An empty point changes nothing.
    editing::toggle_dead(state, {0, 0}, false);
    EXPECT_EQ(state.dead, preset);

    const input::actions::Action clear[] = {input::actions::Action::ClearDead,
                                            input::actions::Action::AutoMarkDead,
                                            input::actions::Action::SetResult};
    // The commands run in the order of the array. ClearDead empties the list, AutoMarkDead fills
    // it again with the same stones, and SetResult then writes the count, which is why the list
    // and the result match the first ones.
    editing::count_commands(state, clear);
    EXPECT_EQ(state.dead, preset);
    EXPECT_EQ(state.result, game::board::result_text(first));
    // The method by area counts again.
    state.choice = game::ScoringMethod::Area;
    // The test changes the method directly on the state, so it also drops the kept score itself to
    // have the next call count anew.
    state.score.reset();
    EXPECT_FALSE(editing::count_score(state)->territory_method);
    // Five counts in all: the first, the one with the pair alive, the one with it dead again, one
    // within the commands, and this one by area.
    EXPECT_EQ(state.counts_made, 5u);
}

TEST_F(EditingChapter, ClickingAStoneOfTheCountBoardRevivesItsGroupAndSetResultWritesTheNewCount) {
    const HelpFigure count = editing_figure(EditingFigure::Count);
    // The pointer is parked away from the figure, so nothing is hovered while it settles over
    // three frames.
    ui_.pointer(chapter_figures::AWAY, false);
    frames(count, 3);
    // A second state, apart from the one in the figure, works out the expected titles. It gets the
    // same toggle as the click below.
    editing::CountFigureState fresh;
    editing::count_setup(fresh);
    const std::string first = app::count::window_title(*editing::count_score(fresh));
    EXPECT_EQ(text_starting("Count: "), first);
    EXPECT_FALSE(text_starting("Result set to "));

    // The board square as the figure lays it out: the frame's inner box, half its width.
    const float inner = max_.x - min_.x - 16;
    const float side = std::min(0.5F * inner, editing::COUNT_HEIGHT - 16);
    const auto g = game::geometry::fit(
        game::Rect{min_.x + 8, min_.y + 8, min_.x + 8 + side, min_.y + 8 + side}, 9, 9, false);
    ASSERT_TRUE(g);
    const game::Vec2 h3 = game::geometry::point_center(*g, {7, 6});
    click(count, {h3.x, h3.y});
    editing::toggle_dead(fresh, {7, 6}, false);
    const game::Score revived = *editing::count_score(fresh);
    EXPECT_EQ(text_starting("Count: "), app::count::window_title(revived));
    // The title has to move away from the first one as well, or a click that did nothing could
    // pass if both counts read alike.
    EXPECT_NE(text_starting("Count: "), first);

    click_node(count, access::Role::Button, i18n::tr("board-count-set-result"));
    EXPECT_EQ(text_starting("Result set to "),
              "Result set to " + game::board::result_text(revived));
}

// ---- the game information figure

TEST_F(EditingChapter, AnAppliedEventChangesTheSampleGameAndNotTheOpenRecord) {
    const HelpFigure info = editing_figure(EditingFigure::GameInfo);
    ui_.frame([] {});
    // Taken before the figure is first drawn, so the comparison at the end covers drawing, typing
    // and applying together.
    const chapter_figures::Snapshot before = snapshot();
    ui_.pointer(chapter_figures::AWAY, false);
    frames(info, 3);
    // Looks the field up anew at each call, because the value to check belongs to the latest
    // frame.
    const auto field = [&]() -> const access::Node* {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::TextInput && n.name == "Event")
                return &n;
        return nullptr;
    };
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->value, "Club league, round 3");
    // There are three answers: nullopt when there is no Apply button, true when it is disabled,
    // false when it can be pressed. A button that says nothing about being disabled counts as
    // enabled. Comparing with optional(false) therefore also proves that the button is there.
    const auto apply_disabled = [&]() -> std::optional<bool> {
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Button && n.name == "Apply")
                return n.disabled.value_or(false);
        return std::nullopt;
    };
    click_node(info, access::Role::TextInput, "Event");
    // The text lands after the event already in the field, which gives the longer name checked
    // below.
    ui_.type(", final");
    frames(info, 2);
    EXPECT_EQ(apply_disabled(), std::optional<bool>(false));
    click_node(info, access::Role::Button, "Apply");
    frames(info, 2);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->value, "Club league, round 3, final");
    // Applied, the form is in step with its sample again: nothing is left to apply.
    EXPECT_EQ(apply_disabled(), std::optional<bool>(true));
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(EditingChapter, AnEventWithBracketsAndBackslashesInEveryLanguageKeepsTheSampleWhole) {
    const HelpFigure info = editing_figure(EditingFigure::GameInfo);
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        // In SGF a ] ends a value and a backslash escapes the next character. The text has both,
        // and its last character is a backslash, which unescaped would swallow the closing bracket
        // of the property.
        const std::string event = std::string("Liga ] ") + tag + " \\ [3]\\";
        // Only this one message is replaced, and only in the language under test. It is in place
        // before the sample is built from it.
        i18n::set_overlays({{tag, "help-editing-fig-info-event = " + event + "\n"}});
        i18n::set_locales({tag});
        editing::GameInfoFigureState state;
        editing::info_sync(state);
        ASSERT_TRUE(state.game);
        // Read back from the finished game, so the event has been through escaping and parsing.
        // The form must hold the same text, without any escapes showing.
        EXPECT_EQ(game::game_info(*state.game).event, event);
        EXPECT_EQ(state.form.event, event);
        EXPECT_EQ(state.language, i18n::current_langid());
        // The help window draws the figure in that language and goes on.
        store_ = DemoStore();
        frames(info, 3);
        EXPECT_GE(max_.y - min_.y, editing::INFO_HEIGHT);
    }
    // Overlays and language are shared by the whole program, so both are put back for the tests
    // that follow.
    i18n::set_overlays({});
    i18n::set_locales({"en"});
}

TEST(EditingFigures, TheGameInformationRecordKeepsItsPlayersNamesExactlyAsGiven) {
    // The third pair holds what looks like the end of one property and the start of another.
    // Without escaping, the black name would stop at its first three letters and a second PW would
    // appear. The names have to come back character for character.
    const struct {
        const char* black;
        const char* white;
    } cases[] = {
        {demo::BLACK_NAME, demo::WHITE_NAME},
        {"Ao]i", "R\\en"},
        {"Aoi]PW[Mallory", "Ren\\]"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.black);
        const game::Game g = kit::figure_game(editing::info_record(c.black, c.white));
        const game::GameInfo info = game::game_info(g);
        EXPECT_EQ(info.black_player, std::optional<std::string>(c.black));
        EXPECT_EQ(info.white_player, std::optional<std::string>(c.white));
        EXPECT_EQ(info.event, std::optional<std::string>(i18n::tr("help-editing-fig-info-event")));
        EXPECT_EQ(info.date, std::optional<std::string>("2026-09-12"));
        EXPECT_EQ(g.komi(), 6.5);
        // The record is a root only. A name that broke out of its value could have brought nodes
        // of its own.
        EXPECT_EQ(g.entry(g.root()).children().size(), 0u);
    }
}

}  // namespace
}  // namespace moriv::app::help::examples::editing_chapter_tests
