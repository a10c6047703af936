// The frame every area body shares: what a board's own menus ask for reaches its area, the
// area host applies each area's changes after drawing it, and the per-frame bookkeeping.
#include "app/area_bodies.h"

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/layouts/experience.h"
#include "areas.h"
#include "layouts/experience.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;

struct BodyFrames : ::testing::Test {
    testing::HeadlessImgui ui;
    App app;

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }

    const areas::Area& only_area() {
        const auto leaves = dk::tree::leaves(app.docking.layout);
        EXPECT_EQ(leaves.size(), 1u);
        return *app.docking.layout.area(leaves.front())->as<areas::Area>();
    }
};

TEST_F(BodyFrames, WhatTheBoardsMenuAskedForIsAppliedToItsArea) {
    frames(2);
    board::ViewOptions turned;
    turned.turns = 1;
    app.areas.bodies.pending_area_changes.view = turned;
    app.areas.bodies.pending_area_changes.board_theme = 3;
    frames(1);
    EXPECT_EQ(only_area().view, turned);
    EXPECT_EQ(app.shell.settings.display.board_theme, "slate");
    // The pending record is empty again once a board has taken it.
    EXPECT_EQ(app.areas.bodies.pending_area_changes, area_bodies::AreaChanges{});
    // The settings hold the area's new switches.
    EXPECT_NE(app.shell.settings.ui.layout.json.find("\"turns\":1"), std::string::npos);
}

TEST_F(BodyFrames, AnEditorChangeIsALayoutStepThatUndoTakesBack) {
    frames(2);
    app.areas.bodies.pending_area_changes.editor = areas::Editor::Chart;
    frames(1);
    EXPECT_EQ(only_area().editor, areas::Editor::Chart);
    frames(1);
    experience::undo_layout(app);
    EXPECT_EQ(only_area().editor, areas::Editor::Board);
}

TEST_F(BodyFrames, EditsRaiseTheRevisionsAndTheFrameStepsTheViews) {
    area_bodies::record_edit(app);
    const area_bodies::BodiesState& s = app.areas.bodies;
    EXPECT_TRUE(app.doc.document.unsaved_edits);
    EXPECT_EQ(s.analysis_revision, 1u);
    EXPECT_EQ(s.document_revision, 1u);
    EXPECT_TRUE(s.chart_stale && s.tree_stale && s.views_stale);
    EXPECT_TRUE(area_bodies::claim_reset(app.areas.bodies, area_bodies::ResetKind::Moves));
    EXPECT_FALSE(area_bodies::claim_reset(app.areas.bodies, area_bodies::ResetKind::Moves));
    frames(1);
    EXPECT_FALSE(s.views_stale);
    EXPECT_EQ(s.views_revision, 1u);
    EXPECT_TRUE(area_bodies::claim_reset(app.areas.bodies, area_bodies::ResetKind::Moves));
}

// A blank area tells how to give it a panel.
TEST_F(BodyFrames, ABlankAreaSaysHowToSetItsPanelType) {
    access::set_listening(true);
    frames(2);
    app.areas.bodies.pending_area_changes.editor = areas::Editor::Blank;
    frames(2);
    bool said = false;
    for (const access::Node& n : access::last_frame())
        said =
            said || (n.role == access::Role::Text && n.name == "Right-click to set the panel type");
    access::set_listening(false);
    EXPECT_EQ(only_area().editor, areas::Editor::Blank);
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace moriv::app
