// The picture beside each last-move mark of the Stones submenu shows that mark on a stone:
// the Number mark writes the move's number on it, not the ring a stone without one gets.
#include "windows/settings/theme_preview.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "board_style.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"

namespace moriv::app::windows::theme_preview {
namespace {

using moriv::app::testing::drawn_at;

// How many vertices of the colour were drawn: a ring's stroke takes dozens, a digit's glyph
// four.
int vertices_of(const ImDrawData& data, ImU32 c) {
    int n = 0;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer)
            n += v.col == c ? 1 : 0;
    }
    return n;
}

TEST(LastMovePicture, EachMarkShowsOnTheStoneAndTheNumberMarkWritesANumber) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(200, 200));

    struct Case {
        board::LastMoveMark mark;
        bool number;
        bool ring;
    };

    const Case cases[] = {
        {board::LastMoveMark::Ring, false, true},
        {board::LastMoveMark::Number, true, false},
        {board::LastMoveMark::None, false, false},
    };
    const ImVec2 min(20, 20);
    const ImVec2 max(120, 120);
    const ImVec2 centre(70, 70);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mark));
        board::BoardStyle style;
        style.stone_look = board::StoneLook::Flat;
        style.last_move_mark = c.mark;
        for (int i = 0; i < 2; ++i) {
            ui.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({200, 200});
                ImGui::Begin("picture", nullptr, ImGuiWindowFlags_NoDecoration);
                last_move_picture(*ImGui::GetWindowDrawList(), min, max, style);
                ImGui::End();
            });
        }
        const ImDrawData& drawn = *ImGui::GetDrawData();
        // A black stone, and over its middle the number's glyph in the other stone's colour.
        EXPECT_TRUE(drawn_at(drawn, centre, style.black_stone));
        EXPECT_EQ(drawn_at(drawn, centre, style.white_stone), c.number);
        EXPECT_EQ(vertices_of(drawn, style.white_stone) > 8, c.ring);
    }
}

}  // namespace
}  // namespace moriv::app::windows::theme_preview
