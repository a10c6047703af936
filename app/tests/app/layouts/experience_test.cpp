// Experience levels on an App: switching at once when nothing would be lost, the question
// otherwise with its answers, Undo, Reset Layout, and the Role::Area nodes of the areas drawn.
#include "layouts/experience.h"

#include <algorithm>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/docking/ops.h"

#include "app/app.h"
#include "app/dock_host.h"
#include "app/frame.h"
#include "app/layouts/experience.h"
#include "app/layouts/standard_layout_dialog.h"
#include "areas.h"
#include "layouts/layout_files.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;
using experience::Experience;

bool shows(const App& app, Experience level) {
    return dk::tree::layout_eq(app.docking.layout, experience::standard_layout(level).tree);
}

// The user drags one split a little: the arrangement is no standard layout any more.
void drag_a_split(App& app) {
    dk::DockTree& tree = app.docking.layout;
    const dk::Split& root = *tree.split(tree.root);
    dk::Split* inner = tree.split(root.first);
    ASSERT_NE(inner, nullptr);
    inner->size.fraction += 0.01F;
}

struct Levels : ::testing::Test {
    App app;

    Levels() { experience::apply_standard_layout(app, Experience::Advanced); }
};

TEST_F(Levels, AStandardLayoutSwitchesAtOnceAndUndoBringsItBack) {
    ASSERT_TRUE(shows(app, Experience::Advanced));
    experience::request_switch(app, Experience::Simple);
    EXPECT_FALSE(app.areas.pending_switch);
    EXPECT_TRUE(shows(app, Experience::Simple));
    EXPECT_EQ(app.shell.settings.ui.experience, Experience::Simple);
    // The settings hold what the window shows.
    EXPECT_EQ(app.shell.settings.ui.layout, layouts::node_of(app.docking.layout));
    experience::undo_layout(app);
    EXPECT_TRUE(shows(app, Experience::Advanced));
    // The settings follow the window back.
    EXPECT_EQ(app.shell.settings.ui.layout, layouts::node_of(app.docking.layout));
    experience::redo_layout(app);
    EXPECT_TRUE(shows(app, Experience::Simple));
}

TEST_F(Levels, ADraggedSplitBringsTheQuestionWithAFreeName) {
    drag_a_split(app);
    auto& saved = app.shell.settings.ui.saved_layouts;
    const auto board = areas::single_board_layout();
    layouts::save_current(app.shell.settings.ui, board, "My layout");
    layouts::save_current(app.shell.settings.ui, board, "My layout (2)");
    for (const auto level : {Experience::Simple, Experience::Advanced}) {
        experience::request_switch(app, level);
        ASSERT_TRUE(app.areas.pending_switch);
        EXPECT_EQ(app.areas.pending_switch->level, level);
        EXPECT_EQ(app.areas.pending_switch->name, "My layout (3)");
        EXPECT_FALSE(shows(app, Experience::Advanced));
    }
    EXPECT_EQ(saved.size(), 2u);

    // Cancel keeps the areas and the level.
    const std::string before = layouts::node_of(app.docking.layout).json;
    experience::answer_pending(app, experience::Answer::Cancel);
    EXPECT_FALSE(app.areas.pending_switch);
    EXPECT_EQ(layouts::node_of(app.docking.layout).json, before);
    EXPECT_EQ(app.shell.settings.ui.experience, Experience::Advanced);
}

TEST_F(Levels, SaveAndSwitchKeepsTheArrangementUnderTheTrimmedName) {
    drag_a_split(app);
    const std::string custom = layouts::node_of(app.docking.layout).json;
    experience::request_switch(app, Experience::Developer);
    ASSERT_TRUE(app.areas.pending_switch);
    app.areas.pending_switch->name = "  Study  ";
    experience::answer_pending(app, experience::Answer::SaveAndSwitch);
    EXPECT_TRUE(shows(app, Experience::Developer));
    EXPECT_EQ(app.shell.settings.ui.experience, Experience::Developer);
    ASSERT_EQ(layouts::saved_layout_names(app.shell.settings.ui),
              (std::vector<std::string>{"Study"}));
    EXPECT_EQ(app.shell.settings.ui.saved_layouts[0].layout.json, custom);

    // The saved arrangement can be got back, so asking for a level from it switches at once.
    ASSERT_TRUE(experience::use_layout(app, 0));
    EXPECT_EQ(layouts::node_of(app.docking.layout).json, custom);
    experience::request_switch(app, Experience::Simple);
    EXPECT_FALSE(app.areas.pending_switch);
    EXPECT_TRUE(shows(app, Experience::Simple));
    EXPECT_FALSE(experience::use_layout(app, 1));
}

TEST_F(Levels, ResetLayoutPutsBackTheChosenLevelOrAdvanced) {
    app.shell.settings.ui.experience.reset();
    drag_a_split(app);
    experience::reset_layout(app);
    EXPECT_TRUE(shows(app, Experience::Advanced));
    app.shell.settings.ui.experience = Experience::Simple;
    experience::reset_layout(app);
    EXPECT_TRUE(shows(app, Experience::Simple));
    EXPECT_EQ(experience::label(Experience::Developer), "Developer");
    EXPECT_EQ(experience::description(Experience::Simple),
              "The board, the win rate chart, the game tree, a summary and your comments.");
}

struct Question : Levels {
    testing::HeadlessImgui ui;

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }
};

TEST_F(Question, EnterWithABlankNameDoesNothingAndEscapeCancels) {
    frames(2);
    drag_a_split(app);
    experience::request_switch(app, Experience::Simple);
    ASSERT_TRUE(app.areas.pending_switch);
    app.areas.pending_switch->name = "   ";
    frames(3);
    ui.press(GLFW_KEY_ENTER);
    frames(2);
    ASSERT_TRUE(app.areas.pending_switch);
    EXPECT_TRUE(app.shell.settings.ui.saved_layouts.empty());
    ui.press(GLFW_KEY_ESCAPE);
    frames(2);
    EXPECT_FALSE(app.areas.pending_switch);
    EXPECT_EQ(app.shell.settings.ui.experience, Experience::Advanced);
    EXPECT_TRUE(app.shell.settings.ui.saved_layouts.empty());
}

TEST_F(Question, TheQuestionNamesTheLevelAndTheMenuAndNeedsANameToSave) {
    frames(2);
    drag_a_split(app);
    experience::request_switch(app, Experience::Developer);
    ASSERT_TRUE(app.areas.pending_switch);
    app.areas.pending_switch->name = "  ";
    access::set_listening(true);
    frames(3);
    std::string text;
    std::optional<bool> save_disabled;
    std::optional<bool> switch_disabled;
    bool switch_shown = false;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Text && n.name.rfind("Switching", 0) == 0)
            text = n.name;
        if (n.role == access::Role::Button && n.name == "Save and switch")
            save_disabled = n.disabled;
        if (n.role == access::Role::Button && n.name == "Switch without saving") {
            switch_shown = true;
            switch_disabled = n.disabled;
        }
    }
    access::set_listening(false);
    EXPECT_EQ(text,
              "Switching to Developer replaces your current panels and their options. Save them "
              "first to keep them under Layout \u203A Restore Layout.");
    EXPECT_EQ(save_disabled, true);
    // A button the record does not mark disabled is enabled.
    EXPECT_TRUE(switch_shown);
    EXPECT_FALSE(switch_disabled.value_or(false));
}

TEST_F(Question, EnterInTheNameBoxSavesAndSwitches) {
    frames(2);
    drag_a_split(app);
    experience::request_switch(app, Experience::Simple);
    frames(3);
    ui.press(GLFW_KEY_ENTER);
    frames(2);
    EXPECT_FALSE(app.areas.pending_switch);
    EXPECT_TRUE(shows(app, Experience::Simple));
    EXPECT_EQ(layouts::saved_layout_names(app.shell.settings.ui),
              (std::vector<std::string>{"My layout"}));
}

TEST_F(Question, EveryAreaIsAnAccessibleNodeNamedByWhatItShows) {
    access::set_listening(true);
    frames(2);
    std::vector<std::string> names;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Area) {
            names.push_back(n.name);
            ASSERT_TRUE(n.bounds);
            EXPECT_GT(n.bounds->width, 0.0F);
            EXPECT_GT(n.bounds->height, 0.0F);
        }
    }
    access::set_listening(false);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Tools area", "Players area", "Board area", "Chart area", "Summary area",
                         "Candidates area", "Moves area", "Tree area", "Comment area",
                         "Darodavuz Board area", "Darodavuz Graph area", "Move Controls area"}));
}

}  // namespace
}  // namespace moriv::app

namespace moriv::app {
namespace {

// The question ends in the dialog button row: its three buttons on one line in the platform's
// order, each at least the row's least width.
TEST_F(Question, TheButtonsStandInThePlatformsOrderAtTheRowsWidths) {
    namespace db = panels::widgets::dialog_buttons;
    frames(2);
    drag_a_split(app);
    experience::request_switch(app, Experience::Simple);
    access::set_listening(true);
    frames(3);
    const std::vector<std::string> labels = {"Save and switch", "Switch without saving", "Cancel"};
    std::vector<const access::Node*> buttons;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Button &&
            std::find(labels.begin(), labels.end(), n.name) != labels.end())
            buttons.push_back(&n);
    ASSERT_EQ(buttons.size(), 3u);
    std::sort(buttons.begin(), buttons.end(), [](const access::Node* a, const access::Node* b) {
        return a->bounds->x < b->bounds->x;
    });
    std::vector<std::string> expected;
    for (const db::Slot& s : db::order(db::current_platform(), 1, false)) {
        if (s.kind == db::SlotKind::Primary)
            expected.push_back(labels[0]);
        else if (s.kind == db::SlotKind::Other)
            expected.push_back(labels[1]);
        else if (s.kind == db::SlotKind::Cancel)
            expected.push_back(labels[2]);
    }
    std::vector<std::string> shown;
    for (const access::Node* b : buttons) {
        shown.push_back(b->name);
        EXPECT_GE(b->bounds->width, db::MIN_BUTTON_WIDTH) << b->name;
        EXPECT_EQ(b->bounds->y, buttons.front()->bounds->y) << b->name;
    }
    EXPECT_EQ(shown, expected);
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app
