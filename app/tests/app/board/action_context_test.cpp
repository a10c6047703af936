// The context commands and board edits borrow: which redo steps building it drops, and which
// board view it chooses.
#include "board/action_context.h"

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/board_views.h"
#include "areas.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;

class ActionContexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Both histories number their steps from one counter, as the program connects them.
        auto counter = app.docking.ui.history.counter();
        app.doc.history.set_numbering([counter] { return counter->take(); });
    }

    void game_edit(game::Point p) {
        auto r = game::history::apply(app.doc.history, app.doc.game(), app.doc.current,
                                      game::command::SetSetupPoint{app.doc.current, p, 1});
        ASSERT_TRUE(r);
        app.doc.current = r.value();
    }

    void layout_step() {
        app.docking.ui.history.undo.push_back(
            dk::LayoutStep{{}, app.docking.ui.history.counter()->take()});
    }

    void build() {
        game::NodeKey cursor = app.doc.current;
        ActionContext context = board_views::action_context(app, cursor);
        static_cast<void>(context);
    }

    App app;
};

TEST_F(ActionContexts, RedoStepsOlderThanAnyNewerStepAreDropped) {
    game_edit({1, 1});
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    build();
    EXPECT_EQ(app.doc.history.redo.size(), 1u);  // nothing happened since the undo
    // A layout change after the game undo: the game's redo is stale.
    layout_step();
    build();
    EXPECT_TRUE(app.doc.history.redo.empty());

    // A game edit after a layout undo: the layout's redo is stale.
    dk::LayoutHistory& layout = app.docking.ui.history;
    layout.redo.push_back(std::move(layout.undo.back()));
    layout.undo.pop_back();
    build();
    EXPECT_EQ(layout.redo.size(), 1u);
    game_edit({2, 2});
    build();
    EXPECT_TRUE(layout.redo.empty());
}

TEST_F(ActionContexts, TheFocusedBoardAreaElseTheMainWindowsFirstElseTheSpareView) {
    const auto board_of = [](dk::DockTree& tree) -> board::ViewOptions& {
        return tree.area(tree.root)->as<areas::Area>()->view;
    };
    const auto chosen = [&]() -> board::ViewOptions* {
        game::NodeKey cursor = app.doc.current;
        return &board_views::action_context(app, cursor).view;
    };
    // No board area anywhere: the spare view.
    app.docking.layout = dk::tree::create(areas::make_area(areas::Editor::Blank));
    dk::PopoutWindow popout;
    popout.tree = areas::single_board_layout();
    popout.number = 7;
    app.docking.popouts.push_back(std::move(popout));
    EXPECT_EQ(chosen(), &app.board_view);  // the fallback looks only at the main window

    // The focused area is the pop-out's board.
    dk::DockTree& popout_tree = app.docking.popouts.front().tree;
    app.docking.ui.current_area = dk::AreaRef{7, popout_tree.root};
    EXPECT_EQ(chosen(), &board_of(popout_tree));

    // The pop-out closed: the main window's first board area.
    app.docking.layout = areas::single_board_layout();
    app.docking.popouts.clear();
    EXPECT_EQ(chosen(), &board_of(app.docking.layout));

    // A focused area that is not a board: the first board area again.
    dk::PopoutWindow chart;
    chart.tree = dk::tree::create(areas::make_area(areas::Editor::Blank));
    chart.number = 8;
    app.docking.ui.current_area = dk::AreaRef{8, chart.tree.root};
    app.docking.popouts.push_back(std::move(chart));
    EXPECT_EQ(chosen(), &board_of(app.docking.layout));
}

}  // namespace
}  // namespace moriv::app
