// What an area's menu previews: each preview shows while a menu holds it and goes the frame
// after no menu did.
#include "area_previews.h"

#include <gtest/gtest.h>

namespace moriv::app::area_previews {
namespace {

TEST(AreaPreviews, AWindowOrPanelShadeShowsWhileHeldAndGoesTheFrameAfter) {
    AreaPreviews previews;
    settings::Background stored;
    stored.color = "#101010";
    settings::Background slate;
    slate.color = "#2e3440";
    EXPECT_EQ(&window_background(previews, stored), &stored);
    EXPECT_TRUE(hold_window_background(previews, slate)) << "new: show at once";
    EXPECT_FALSE(end_frame(previews));
    EXPECT_EQ(window_background(previews, stored), slate);
    EXPECT_EQ(&panel_background(previews, stored), &stored) << "the panels keep theirs";
    EXPECT_FALSE(hold_window_background(previews, slate)) << "held again";
    EXPECT_FALSE(end_frame(previews));
    // A frame without a hold drops it.
    EXPECT_TRUE(end_frame(previews));
    EXPECT_EQ(&window_background(previews, stored), &stored);
    EXPECT_TRUE(hold_panel_background(previews, slate));
    EXPECT_EQ(panel_background(previews, stored), slate);
}

// An area's previews show in that area alone, and an editor preview of the area's own editor
// changes nothing.
TEST(AreaPreviews, AnEditorOrBackgroundShowsInTheAreaWhoseMenuHoldsIt) {
    const docking::AreaRef here{std::nullopt, {1, 1}};
    const docking::AreaRef popout{std::uint64_t{1}, {1, 1}};
    AreaPreviews previews;
    settings::Background slate;
    slate.color = "#2e3440";
    EXPECT_TRUE(hold_editor(previews, {here, areas::Editor::Chart}));
    EXPECT_TRUE(hold_background(previews, {here, slate}));
    EXPECT_EQ(editor_for(previews, here, areas::Editor::Board), areas::Editor::Chart);
    EXPECT_EQ(editor_for(previews, here, areas::Editor::Chart), std::nullopt);
    EXPECT_EQ(editor_for(previews, popout, areas::Editor::Board), std::nullopt)
        << "the same node key in a pop-out is another area";
    ASSERT_NE(background_for(previews, here), nullptr);
    EXPECT_EQ(*background_for(previews, here), slate);
    EXPECT_EQ(background_for(previews, popout), nullptr);
    EXPECT_FALSE(end_frame(previews)) << "both were held in the frame";
    // The next frame holds the editor alone: the background goes, the editor stays.
    EXPECT_FALSE(hold_editor(previews, {here, areas::Editor::Chart})) << "held again";
    EXPECT_TRUE(end_frame(previews));
    EXPECT_EQ(background_for(previews, here), nullptr);
    EXPECT_EQ(editor_for(previews, here, areas::Editor::Board), areas::Editor::Chart);
    EXPECT_TRUE(end_frame(previews));
    EXPECT_EQ(editor_for(previews, here, areas::Editor::Board), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::area_previews
