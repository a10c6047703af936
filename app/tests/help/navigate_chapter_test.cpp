// The navigate chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the scripts they play on the sample game, the chart series they keep,
// the live tree and find bar, and the captions the search index takes of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "help/chapter_figures.h"
#include "help/examples/demo.h"
#include "help/examples/navigate.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "ui/access.h"

namespace moriv::app::help::examples::navigate_chapter_tests {
namespace {

using chapter_figures::Case;
using input::actions::Action;
using navigate::NavigateFigure;

// The family and the figure's index together identify a figure; the helpers below cast the index
// back to NavigateFigure, which holds only for figures made here.
HelpFigure navigate_figure(NavigateFigure figure) {
    return {static_cast<std::uint8_t>(Family::Navigate), static_cast<std::uint8_t>(figure)};
}

// With the default findings settings the walk over the sample game has seven segments.
constexpr std::size_t WALK_STEPS = 8;

// The third value is the number of steps, 0 for the two live figures, which play no script. The 7,
// 5 and 8 of Stepping, Line and Keys are the same lengths the script tests further down expect, so
// a step added to a script has to be counted in both places.
const Case CASES[] = {
    {navigate_figure(NavigateFigure::Stepping), navigate::STEPPING_HEIGHT, 7},
    {navigate_figure(NavigateFigure::Line), navigate::SCENE_HEIGHT, 5},
    {navigate_figure(NavigateFigure::Keys), navigate::SCENE_HEIGHT, 8},
    {navigate_figure(NavigateFigure::Try), navigate::TRY_HEIGHT, 0, 2},
    {navigate_figure(NavigateFigure::Walk), navigate::WALK_HEIGHT, WALK_STEPS},
    {navigate_figure(NavigateFigure::Autoplay), navigate::AUTOPLAY_HEIGHT, 3},
    {navigate_figure(NavigateFigure::Find), navigate::FIND_HEIGHT, 0, 2},
};

class NavigateChapter : public chapter_figures::ChapterFigures {
protected:
    std::vector<std::string> shown(NavigateFigure figure) {
        // A store of its own, so that asking for captions does not touch store_, where the drawn
        // figures keep their state.
        DemoStore scratch;
        return navigate::shown_captions(static_cast<std::uint8_t>(figure), env_, scratch);
    }
};

TEST_F(NavigateChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndScriptedOnesKeepTheirClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        CASES, [&](HelpFigure f) { return shown(static_cast<NavigateFigure>(f.index)); });
}

TEST_F(NavigateChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

// The live figures: the reader works the real Tree panel and find bar over the sample game.
class NavigateLive : public NavigateChapter {
protected:
    // The figure's state in the store, under the key the figure itself derives in its area.
    template <class State>
    State& state(NavigateFigure figure, const char* key_text) {
        return figure_state<State>(navigate_figure(figure), key_text);
    }

    // The tree's items as the screen reader has them, in the order the panel draws its cells.
    std::vector<access::Node> tree_items() const {
        // The step strip of a scripted figure is made of list items too, named "Step 1", "Step 2"
        // and so on; rfind at position 0 is a prefix test that leaves them out. The nodes are
        // copied, so a test can go on using them after more frames are drawn.
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::ListItem && n.name.rfind("Step ", 0) != 0)
                out.push_back(n);
        return out;
    }

    // Presses the middle of the item's bounds. The assertion ends only this helper, so without
    // bounds the click is skipped and the test's next check fails as well.
    void click_item(HelpFigure figure, const access::Node& n) {
        ASSERT_TRUE(n.bounds);
        click(figure, {n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2});
    }

    // A missing node gives nullopt, which is not equal to an empty string. The checks for "" after
    // the find bar is closed therefore also show that the box and the counter are still there.
    std::optional<std::string> value_of(access::Role role, const std::string& name) const {
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                return n.value;
        return std::nullopt;
    }
};

TEST_F(NavigateLive, AClickInTheTryFiguresTreeTakesItsBoardThereAndNothingElse) {
    const HelpFigure fig = navigate_figure(NavigateFigure::Try);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    const demo::Demo d = demo::Demo::create();
    // The figure opens on move 16, so the click on the side line and the click on the root each
    // have to change the node.
    EXPECT_EQ(state<navigate::TryState>(NavigateFigure::Try, "try").node, d.node_at(16));
    navigate::TreeLayoutCache layout;
    // The same layout the panel draws from, built here a second time: its cells are in the order
    // of the screen reader's items, so a cell's position is also its item's.
    const auto& cells = navigate::tree_layout(layout, d, d.node_at(16)).grid.cells;
    const auto items = tree_items();
    // Fatal, because item_of uses a position in cells as an index into items.
    ASSERT_EQ(items.size(), cells.size());
    // Finds the node's cell and takes the item at the same position. Meant for nodes that are in
    // the layout; any other would give the position past the last item.
    const auto item_of = [&](game::NodeKey node) {
        const auto at =
            std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.node == node; });
        return items[static_cast<std::size_t>(at - cells.begin())];
    };
    click_item(fig, item_of(d.variation[1]));
    EXPECT_EQ(state<navigate::TryState>(NavigateFigure::Try, "try").node, d.variation[1]);
    frames(fig, 2);
    // The bounds are those read before the first click, so this relies on the root's cell still
    // being in the same place.
    click_item(fig, item_of(d.game.root()));
    EXPECT_EQ(state<navigate::TryState>(NavigateFigure::Try, "try").node, d.game.root());
}

TEST_F(NavigateLive, TheFindFigureWalksItsMatchesWithEnterAndTheArrowsAndClosesToAnEmptyBox) {
    const HelpFigure fig = navigate_figure(NavigateFigure::Find);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 3);
    const demo::Demo d = demo::Demo::create();
    // Held across frames: each figure frame asks the store for the same state again.
    navigate::FindState& find = state<navigate::FindState>(NavigateFigure::Find, "find");
    frames(fig, 2);
    // Reads through the reference on each call, so every check sees the node as the latest frame
    // left it.
    const auto node = [&] {
        return find.node;
    };
    // The nodes are looked up by their translated names, taken from the same message keys, so
    // rewording a message does not break the test.
    const std::string hint = i18n::tr("files-find-hint");
    const std::string bar = i18n::tr("files-find-bar");
    // It opens on the game's last move with "15" typed: the two moves numbered 15 match.
    EXPECT_EQ(node(), d.game.main_line().back());
    EXPECT_EQ(value_of(access::Role::TextInput, hint), "15");
    // The counter already names the first match although the board is on neither; the first Enter
    // below takes the board to it.
    EXPECT_EQ(value_of(access::Role::Text, bar), "1/2");
    EXPECT_EQ(find.search.matches, (std::vector<game::NodeKey>{d.node_at(15), d.variation[0]}));
    // Into the box, then Enter: the game's own 15, the side line's, and round again.
    click_node(fig, access::Role::TextInput, hint);
    // Three presses for two matches: the third has to wrap from the side line's 15 to the game's
    // own.
    for (const game::NodeKey want : {d.node_at(15), d.variation[0], d.node_at(15)}) {
        ui_.press(GLFW_KEY_ENTER);
        // The box gives the focus up with Enter and takes it back over the next frames.
        frames(fig, 4);
        EXPECT_EQ(node(), want);
    }
    EXPECT_EQ(value_of(access::Role::Text, bar), "1/2");
    // The arrow back: the side line's 15.
    click_node(fig, access::Role::Button, i18n::tr("files-find-previous"));
    // Going back from the first match wraps to the last one, here the second of two.
    EXPECT_EQ(node(), d.variation[0]);
    // Close empties the box and leaves the board where it is.
    click_node(fig, access::Role::Button, i18n::tr("files-find-close"));
    frames(fig, 2);
    EXPECT_EQ(value_of(access::Role::TextInput, hint), "");
    EXPECT_EQ(value_of(access::Role::Text, bar), "");
    EXPECT_EQ(node(), d.variation[0]);
}

TEST_F(NavigateChapter, ThePointerOnTheSceneTreeHoldsTheClockAsOnTheBoard) {
    const HelpFigure fig = navigate_figure(NavigateFigure::Line);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 2);
    // The tree strip's middle: the Tree panel runs in a scroll area of its own there.
    const float frame_bottom = min_.y + navigate::SCENE_HEIGHT;
    ui_.pointer({(min_.x + max_.x) / 2, frame_bottom - 8 - 29}, false);
    // Long enough for the clock to reach the next step if nothing held it: the same 40 frames with
    // the pointer away do just that below. Without that second half, a clock that never ran would
    // pass too.
    frames(fig, 40);
    EXPECT_EQ(shown_step(), 0u);
    EXPECT_FALSE(repaint_);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(fig, 40);
    EXPECT_EQ(shown_step(), 1u);
}

TEST_F(NavigateChapter, AWheelTurnOverTheWalksChartScrollsThePage) {
    const HelpFigure fig = navigate_figure(NavigateFigure::Walk);
    // The figure low on a page taller than the window: its chart's top shows at the bottom.
    ui_.pointer({520, 960}, false);
    // Each call passes the same 900, so the page keeps its shape from frame to frame and only the
    // wheel can move it.
    frames(fig, 3, 900);
    // Looked up by the window's name, which has to match the one the page is opened with.
    ImGuiWindow* page = ImGui::FindWindowByName("page");
    ASSERT_NE(page, nullptr);
    // Checked before the wheel turns, so that a position above zero afterwards can only come from
    // this one turn.
    EXPECT_EQ(page->Scroll.y, 0);
    // In ImGui a negative wheel value scrolls towards the bottom, which raises Scroll.y. It is set
    // for one frame and then cleared, so it counts as a single notch.
    ImGui::GetIO().MouseWheel = -1;
    frames(fig, 1, 900);
    ImGui::GetIO().MouseWheel = 0;
    frames(fig, 1, 900);
    EXPECT_GT(page->Scroll.y, 0);
}

TEST_F(NavigateChapter, TwoCopiesOfAFigureOnOnePageKeepTheirOwnClocks) {
    const HelpFigure fig = navigate_figure(NavigateFigure::Stepping);
    // As the page draws its blocks: each under an id of its own.
    const auto two = [&] {
        // Draws the frame by hand, because both copies have to stand in one window and in one
        // access frame. last_frame() then holds the nodes of both, the first copy's before the
        // second's.
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(chapter_figures::PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            for (int block = 0; block < 2; ++block) {
                // Figure, environment and store are the same for both copies; the pushed id is
                // what keeps their states, and so their clocks, apart.
                ImGui::PushID(block);
                figure_scope(fig, env_, store_);
                ImGui::PopID();
            }
            ImGui::End();
            access::end_frame();
        });
    };
    // The names of the steps now showing, one for each copy in drawing order. The "Step " prefix
    // leaves out selected list items of other kinds.
    const auto steps = [] {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::ListItem && n.selected == true &&
                n.name.rfind("Step ", 0) == 0)
                out.push_back(n.name);
        return out;
    };
    ui_.pointer(chapter_figures::AWAY, false);
    two();
    two();
    // The first copy's Pause.
    const access::Node* pause = nullptr;
    // The nodes are in drawing order, so the first button named Pause is that of block 0.
    for (const access::Node& n : access::last_frame())
        if (pause == nullptr && n.role == access::Role::Button && n.name == "Pause")
            pause = &n;
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->bounds);
    // Worked out before anything more is drawn, since pause points into the list of the frame just
    // finished.
    const ImVec2 at{pause->bounds->x + pause->bounds->width / 2,
                    pause->bounds->y + pause->bounds->height / 2};
    // Hover, press and release each get a frame of their own: ImGui has to see the pointer over
    // the button before the press, and a button acts when it is let go.
    ui_.pointer(at, false);
    two();
    ui_.pointer(at, true);
    two();
    ui_.pointer(at, false);
    two();
    // A pointer resting on a figure holds its clock as well, so it has to leave for the first
    // copy's halt to be the work of Pause alone.
    ui_.pointer(chapter_figures::AWAY, false);
    for (int i = 0; i < 40; ++i)
        two();
    // Paused, the first copy stays on its first step, while the second has moved on in the same 40
    // frames.
    EXPECT_EQ(steps(), (std::vector<std::string>{"Step 1", "Step 2"}));
}

TEST_F(NavigateChapter, KeysInTheFiguresFollowTheReadersBindingsAndTheIndexNeverDoes) {
    // A reference to the program's own bindings, so the edits below show up in the next call of
    // shown() and the next frame drawn.
    auto& bindings = app_->shell.keymap.bindings;
    // The position of the first binding for an action, or end() when it has none.
    const auto first = [&](Action a) {
        return std::find_if(bindings.begin(), bindings.end(),
                            [&](const input::keymap::KeyBinding& b) { return b.action == a; });
    };
    // Next Move on F9 alone: the figure's caption and its strip read F9.
    bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                  [](const input::keymap::KeyBinding& b) {
                                      return b.action == Action::StepForward;
                                  }),
                   bindings.end());
    // Every binding for the action was removed first, so F9 is the only chord the captions can
    // name.
    input::keymap::KeyBinding f9;
    f9.action = Action::StepForward;
    f9.chord.key = *input::keymap::key_from_name("F9");
    bindings.insert(bindings.begin(), f9);
    // The expected text is built with the keymap's own formatter, so the test does not depend on
    // how a chord is spelled.
    const std::string chord = input::keymap::format_shortcut(f9.chord, false);
    ASSERT_FALSE(chord.empty());
    // Asked of the chapter directly here, and read off the drawn figure a few lines down: the two
    // ways have to agree.
    EXPECT_EQ(shown(NavigateFigure::Stepping).front(), chord + " steps forward one move.");
    ui_.pointer(chapter_figures::AWAY, false);
    frames(navigate_figure(NavigateFigure::Stepping), 2);
    EXPECT_EQ(shown_caption(), chord + " steps forward one move.");
    // Previous Move unbound: its menu name stands in, in the Line figure as in the autoplay one.
    bindings.erase(first(Action::StepBack));
    // Erasing from a vector invalidates the iterators from that place on, so each round searches
    // afresh until no binding is left.
    while (first(Action::StepBack) != bindings.end())
        bindings.erase(first(Action::StepBack));
    EXPECT_EQ(shown(NavigateFigure::Line)[1],
              "Previous Move steps back out of it, onto the game's own moves.");
    // The index names the command whatever the keys.
    const auto index = navigate::captions(static_cast<std::uint8_t>(NavigateFigure::Stepping));
    // captions() is given nothing but the figure's index, so the F9 binding and the missing one
    // cannot reach it.
    ASSERT_EQ(index.size(), 7u);
    EXPECT_EQ(index[0], "Next Move steps forward one move.");
    EXPECT_EQ(index[4], "Go to End goes to the last move of the line.");
    EXPECT_EQ(index[5], "Go to Start goes back to the empty board.");
}

TEST(NavigateCaptions, TheIndexTakesEachFiguresTextsInStepOrder) {
    // There is no fixture here to choose the language, and the expected texts are English.
    i18n::set_locales({"en"});
    const auto of = [](NavigateFigure f) {
        return navigate::captions(static_cast<std::uint8_t>(f));
    };
    EXPECT_EQ(of(NavigateFigure::Line).size(), 5u);
    EXPECT_EQ(of(NavigateFigure::Line).front(),
              "The board is at the end of the variation “Better”.");
    EXPECT_EQ(of(NavigateFigure::Line).back(),
              "Go to End goes to the end of “Better”, not of the game.");
    ASSERT_EQ(of(NavigateFigure::Keys).size(), 8u);
    EXPECT_EQ(of(NavigateFigure::Keys)[4], "Previous Branch goes back to the previous branch.");
    EXPECT_EQ(of(NavigateFigure::Walk),
              std::vector<std::string>{"The marks under the chart are the findings: circles for "
                                       "losses, a diamond for a highlight."});
    // The index need not have one text per step: Autoplay has three steps and two texts, and Walk,
    // with eight steps, has just one.
    EXPECT_EQ(of(NavigateFigure::Autoplay).size(), 2u);
    EXPECT_EQ(of(NavigateFigure::Try).size(), 1u);
    EXPECT_EQ(of(NavigateFigure::Find).size(), 1u);
    // An index that belongs to no figure gives an empty list.
    EXPECT_TRUE(navigate::captions(navigate::FIGURE_COUNT).empty());
}

TEST(NavigateScripts, ThePressScheduleMovesTheBoardAtEachPressAndHoldsTheKeyAroundIt) {
    const demo::Demo d = demo::Demo::create();
    const std::vector<game::NodeKey> two{d.node_at(1), d.node_at(2)};
    const std::vector<game::NodeKey> four{d.node_at(0), d.node_at(1), d.node_at(2), d.node_at(3)};

    // One moment of a script: the nodes it walks, the time t as a fraction of the step, the
    // position in nodes the board should be at, and whether the key should be down.
    struct Row {
        const std::vector<game::NodeKey>* nodes;
        float t;
        std::size_t shown;
        bool down;
    };

    const std::vector<game::NodeKey> one{d.node_at(5)};
    // With two nodes there is one press: the key is still up at 0.129, down at 0.1301, the board
    // has moved by 0.18, and the key is up again at 0.22. Four nodes mean three presses, the
    // second moving the board between 0.3633 and 0.3634. A single node leaves nothing to press, so
    // the key stays up.
    for (const Row r :
         {Row{&two, 0.0F, 0, false}, Row{&two, 0.129F, 0, false}, Row{&two, 0.1301F, 0, true},
          Row{&two, 0.18F, 1, true}, Row{&two, 0.219F, 1, true}, Row{&two, 0.22F, 1, false},
          Row{&two, 0.99F, 1, false}, Row{&four, 0.3633F, 1, true}, Row{&four, 0.3634F, 2, true},
          Row{&four, 0.55F, 3, true}, Row{&four, 0.6F, 3, false}, Row{&one, 0.18F, 0, false},
          Row{&one, 0.5F, 0, false}}) {
        // All rows share the two checks below, so a failure has to say which row it came from.
        SCOPED_TRACE(::testing::PrintToString(r.nodes->size()) + " at " +
                     ::testing::PrintToString(r.t));
        const navigate::Press p = navigate::press_schedule(*r.nodes, r.t);
        EXPECT_EQ(p.node, (*r.nodes)[r.shown]);
        EXPECT_EQ(p.down, r.down);
    }
}

TEST(NavigateScripts, TheSteppingLineAndKeysScriptsWalkTheSampleGame) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    const auto m = [&](std::size_t i) {
        return d.node_at(i);
    };
    const game::NodeKey root = d.game.root();
    using V = std::vector<game::NodeKey>;
    // The first node of a step is where the board starts and each further one is a press. Every
    // step begins where the one before ended, so the board does not jump between captions: 5 to 8,
    // back to 6, ten on to 16, ten back to 6, to the end at 24, to the root, then 1, 2, 3.
    const auto stepping = navigate::stepping_steps(d);
    ASSERT_EQ(stepping.size(), 7u);
    EXPECT_EQ(stepping[0].nodes, (V{m(5), m(6), m(7), m(8)}));
    EXPECT_EQ(stepping[1].nodes, (V{m(8), m(7), m(6)}));
    EXPECT_EQ(stepping[2].nodes, (V{m(6), m(16)}));
    EXPECT_EQ(stepping[3].nodes, (V{m(16), m(6)}));
    EXPECT_EQ(stepping[4].nodes, (V{m(6), m(24)}));
    EXPECT_EQ(stepping[5].nodes, (V{m(24), root}));
    EXPECT_EQ(stepping[6].nodes, (V{root, m(1), m(2), m(3)}));
    // The last step has no command of its own.
    EXPECT_FALSE(stepping[6].action);
    // Ten moves on from 20 would be 30; the walk stops at the last move, 24.
    EXPECT_EQ(navigate::ten_walk(d.game, m(20), true), (V{m(20), m(24)}));

    ASSERT_EQ(d.variation.size(), 3u);
    const auto line = navigate::line_steps(d);
    ASSERT_EQ(line.size(), 5u);
    // The side line branches off after move 14, so stepping back passes its three moves and then
    // joins the game's own at 14.
    const V back{d.variation[2], d.variation[1], d.variation[0], m(14), m(13), m(12)};
    EXPECT_EQ(line[1].nodes, back);
    // Forward follows the line the board came from, back into the side line.
    EXPECT_EQ(line[2].nodes,
              (V{m(12), m(13), m(14), d.variation[0], d.variation[1], d.variation[2]}));
    // From the root, going to the end leads to the end of the side line and not to move 24,
    // because the line the board came from is kept.
    EXPECT_EQ(line[4].nodes, (V{root, d.variation[2]}));

    navigate::TreeLayoutCache layout;
    (void)navigate::tree_layout(layout, d, m(0));
    // The script is worked out from the tree's cells, so the layout has to be built by the call
    // above first.
    const auto keys = navigate::keys_steps(d, layout.tree.layout->grid.cells);
    ASSERT_EQ(keys.size(), 8u);
    // Steps 1 to 5 cross between the game and the side line at the same move number: 15, 16 and 17
    // against the side line's first, second and third moves.
    EXPECT_EQ(keys[1].nodes, (V{m(15), d.variation[0]}));
    EXPECT_EQ(keys[2].nodes, (V{d.variation[0], m(15)}));
    EXPECT_EQ(keys[3].nodes, (V{m(16), d.variation[1]}));
    EXPECT_EQ(keys[4].nodes, (V{d.variation[1], m(16)}));
    EXPECT_EQ(keys[5].nodes, (V{d.variation[2], m(17)}));
    // Move 14 is the one the side line branches off from.
    EXPECT_EQ(keys[6].nodes, (V{m(20), m(14)}));
    // How far this walk goes is left open. It needs at least one press, and every node after the
    // start has to be on the main line; the start itself is not checked.
    EXPECT_GE(keys[7].nodes.size(), 2u);
    for (std::size_t i = 1; i < keys[7].nodes.size(); ++i)
        EXPECT_TRUE(d.game.is_main_line(keys[7].nodes[i]));
    // Built once: asking again for another node moves only the line set.
    const auto rebuilds = layout.tree.rebuilds;
    (void)navigate::tree_layout(layout, d, d.variation[1]);
    EXPECT_EQ(layout.tree.rebuilds, rebuilds);
    // The board was asked for at the side line's second move, yet its third is on the line too:
    // the line runs on past the board to its end.
    EXPECT_TRUE(panels::tree::on_line(*layout.tree.layout, d.variation[2]));
}

TEST(NavigateScripts, TheWalkStopsBeforeEachFindingThenStepsBackAndOntoOne) {
    using navigate::WalkSegment;
    using W = std::vector<WalkSegment>;
    // Each segment is a start, a command and an end, and starts where the last one ended. A stop
    // is one move before its finding, so 10, 15 and 20 give stops at 9, 14 and 19. The walk then
    // goes back one stop, to 14, and steps forward onto the finding at 15.
    const std::vector<std::size_t> three{10, 15, 20};
    EXPECT_EQ(navigate::walk_script(three), (W{{0, Action::NextMistake, 9},
                                               {9, Action::NextMistake, 14},
                                               {14, Action::NextMistake, 19},
                                               {19, Action::PrevMistake, 14},
                                               {14, Action::StepForward, 15}}));
    // A stop can itself be a finding: the one before 11 is move 10. Going back then leads to 9,
    // and the step forward lands on 10 again.
    const std::vector<std::size_t> adjacent{10, 11};
    EXPECT_EQ(navigate::walk_script(adjacent), (W{{0, Action::NextMistake, 9},
                                                  {9, Action::NextMistake, 10},
                                                  {10, Action::PrevMistake, 9},
                                                  {9, Action::StepForward, 10}}));
    EXPECT_TRUE(navigate::walk_script({}).empty());
    // A lone finding at the first move: the empty board stands before it already.
    const std::vector<std::size_t> first{1};
    // The stop would be 1 - 1 = 0, where the board already is, so there is no jump to it and only
    // the step onto the finding remains.
    EXPECT_EQ(navigate::walk_script(first), (W{{0, Action::StepForward, 1}}));
}

TEST(NavigateScripts, AutoplayRunsLightsAndStopsOnItsSchedule) {
    using navigate::AutoplayFrame;

    // One moment of the schedule: the step, the time within it as a fraction, the key argument,
    // and the whole frame expected, compared as one value.
    struct Row {
        std::size_t step;
        float t;
        bool key;
        AutoplayFrame frame;
    };

    // Step 0 starts at 8 and has reached 12 by 0.8. Step 1 is at 13 at 0.3 and back at 12 at 0.5,
    // no longer running. Step 2 goes from 21 to 24, the last move passed in, and has stopped
    // there. The row with the key argument false expects no action in its frame, though the same
    // step has one in its other rows.
    for (const Row r : {Row{0, 0.0F, true, {8, false, Action::ToggleAutoplay, false}},
                        Row{0, 0.15F, true, {8, true, Action::ToggleAutoplay, true}},
                        Row{0, 0.8F, true, {12, true, Action::ToggleAutoplay, false}},
                        Row{0, 0.3F, false, {9, true, std::nullopt, false}},
                        Row{1, 0.3F, true, {13, true, Action::StepBack, false}},
                        Row{1, 0.5F, true, {12, false, Action::StepBack, true}},
                        Row{2, 0.0F, true, {21, true, std::nullopt, false}},
                        Row{2, 0.3F, true, {23, true, std::nullopt, false}},
                        Row{2, 0.8F, true, {24, false, std::nullopt, false}}}) {
        SCOPED_TRACE(::testing::PrintToString(r.step) + " at " + ::testing::PrintToString(r.t));
        EXPECT_EQ(navigate::autoplay_frame(r.step, r.t, r.key, 24), r.frame);
    }
}

TEST_F(NavigateChapter, AutoplaysFirstCaptionNamesTheIntervalInTheLanguagesNumbers) {
    // The milliseconds are shown as seconds with one decimal even when it is zero: 5000 gives
    // "5.0", not "5".
    for (const auto& [ms, text] :
         {std::pair<std::uint64_t, const char*>{1500, "1.5"}, {5000, "5.0"}, {200, "0.2"}}) {
        app_->shell.settings.ui.autoplay_interval_ms = ms;
        EXPECT_EQ(shown(NavigateFigure::Autoplay).front(),
                  std::string("Autoplay starts: a move every ") + text +
                      " s, and the Autoplay button stays lit.");
    }
}

TEST_F(NavigateChapter, TheSeriesIsCollectedAgainOnlyWhenItsInputsChangeEvenWhenOneIsNotANumber) {
    const demo::Demo d = demo::Demo::create();
    // A copy, so that the changes below reach the cache's inputs and not the program's settings.
    settings::Settings s = app_->shell.settings;
    navigate::SeriesCache cache;
    (void)navigate::chart_series(cache, d, env_.mistake_classes, s);
    (void)navigate::chart_series(cache, d, env_.mistake_classes, s);
    // The second call has the same inputs and has to be answered from the cache.
    EXPECT_EQ(cache.collections, 1u);
    s.analysis.findings_target = 3;
    (void)navigate::chart_series(cache, d, env_.mistake_classes, s);
    EXPECT_EQ(cache.collections, 2u);
    // A margin that is not a number never equals itself: compared by value the series would be
    // collected every frame.
    s.analysis.highlight_margin = std::numeric_limits<double>::quiet_NaN();
    moriv::review::MistakeClasses classes = env_.mistake_classes;
    classes.thresholds.back() = std::numeric_limits<double>::quiet_NaN();
    // Both inputs that are not numbers arrive in the first of these calls, which accounts for one
    // collection, from 2 to 3. The other four calls have to find them unchanged.
    for (int i = 0; i < 5; ++i)
        (void)navigate::chart_series(cache, d, classes, s);
    EXPECT_EQ(cache.collections, 3u);
    // Zero and minus zero are two inputs.
    s.analysis.highlight_margin = 0.0;
    (void)navigate::chart_series(cache, d, classes, s);
    // The two zeros are equal under ==, yet each counts as a change: 4 collections after 0.0 and 5
    // after -0.0. Together with the case above, this rules out comparing the inputs by value.
    s.analysis.highlight_margin = -0.0;
    (void)navigate::chart_series(cache, d, classes, s);
    EXPECT_EQ(cache.collections, 5u);
}

TEST_F(NavigateChapter, TheFindingsSummaryCountsFromTheFindingTheBoardStandsBefore) {
    const demo::Demo d = demo::Demo::create();
    navigate::SeriesCache cache;
    const auto& series = navigate::chart_series(cache, d, env_.mistake_classes, *env_.settings);
    const std::vector<std::size_t> findings = navigate::finding_moves(series, 0, series.size());
    // At least two, because the second finding is the one examined.
    ASSERT_GE(findings.size(), 2u);
    // The second finding is used because the count there differs from its starting value: standing
    // before it has to give 2, not 1.
    const std::size_t f = findings[1];
    EXPECT_EQ(navigate::findings_summary(series, f - 1).current, 2u);
    // On the finding itself the count stays at 2, unless the next finding follows at once, since
    // the board then stands before that one. With findings at 10, 15 and 20, move 15 gives 2; with
    // 10, 11 and 12, move 11 gives 3.
    EXPECT_EQ(navigate::findings_summary(series, f).current,
              findings.size() > 2 && findings[2] == f + 1 ? 3u : 2u);
    // The total does not depend on where the board is, so it is already complete at the empty
    // board.
    EXPECT_EQ(navigate::findings_summary(series, 0).total, findings.size());
    EXPECT_TRUE(navigate::findings_summary(series, 0).analysed);
    // The walk's captions name each stop's finding.
    const auto captions = navigate::walk_captions(env_, series, navigate::walk_script(findings));
    // One more caption than the walk has segments: seven segments give eight.
    EXPECT_EQ(captions.size(), WALK_STEPS);
}

}  // namespace
}  // namespace moriv::app::help::examples::navigate_chapter_tests
