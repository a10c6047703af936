// Where a board sits in its area, the corner panel and the move behind a stone.
#include "board/placement.h"

#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "board/analysed_game.h"
#include "support/headless_imgui.h"

namespace moriv::app::board {
namespace {

TEST(BoardRect, MarginAndTheCornerStrip) {
    struct Case {
        const char* name;
        game::Rect area;
        std::uint8_t margin;
        bool buttons;
        bool coordinates;
        std::uint8_t turns;
        std::uint8_t columns;
        std::uint8_t rows;
        game::Rect expected;
    };

    const Case cases[] = {
        {"a margin of 40 counts as 25",
         {0, 0, 400, 200},
         40,
         false,
         true,
         0,
         19,
         19,
         {100, 50, 300, 150}},
        // 19 cells across a 400-wide area reach under the strip at its right edge.
        {"wide, board under the strip",
         {0, 0, 400, 380},
         0,
         true,
         false,
         0,
         19,
         19,
         {0, 0, 364 - 6, 380}},
        {"tall, board under the strip",
         {0, 0, 380, 400},
         0,
         true,
         false,
         0,
         19,
         19,
         {0, 36 + 6, 380, 400}},
        {"a wide area with room beside the board",
         {0, 0, 800, 400},
         0,
         true,
         true,
         0,
         19,
         19,
         {0, 0, 800, 400}},
        // Measured 13 across and 9 down when quarter-turned: it fills the width and reaches
        // the strip.
        {"a quarter-turned 9x13", {0, 0, 401, 400}, 0, true, false, 1, 9, 13, {0, 0, 365 - 6, 400}},
        {"no board: the margin only",
         {0, 0, 400, 400},
         10,
         true,
         true,
         0,
         0,
         19,
         {40, 40, 360, 360}},
        {"no width: the margin only", {0, 0, 0, 400}, 10, true, true, 0, 19, 19, {0, 40, 0, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewOptions view;
        view.margin = c.margin;
        view.buttons = c.buttons;
        view.coordinates = c.coordinates;
        view.turns = c.turns;
        const game::Rect r = board_rect(c.area, view, c.columns, c.rows);
        EXPECT_FLOAT_EQ(r.min_x, c.expected.min_x);
        EXPECT_FLOAT_EQ(r.min_y, c.expected.min_y);
        EXPECT_FLOAT_EQ(r.max_x, c.expected.max_x);
        EXPECT_FLOAT_EQ(r.max_y, c.expected.max_y);
    }

    // The strip stands 6 inside the top-right corner: 123 × 30 across a square or tall area,
    // 30 × 123 down a wide one.
    struct Strip {
        game::Rect area;
        float width;
        float height;
    };

    for (const Strip& c : {Strip{{0, 0, 300, 300}, 123, 30}, Strip{{10, 20, 210, 620}, 123, 30},
                           Strip{{10, 20, 810, 420}, 30, 123}}) {
        const game::Rect strip = corner_strip(c.area);
        EXPECT_FLOAT_EQ(strip.max_x, c.area.max_x - 6);
        EXPECT_FLOAT_EQ(strip.min_y, c.area.min_y + 6);
        EXPECT_FLOAT_EQ(strip.max_x - strip.min_x, c.width);
        EXPECT_FLOAT_EQ(strip.max_y - strip.min_y, c.height);
    }
}

// A note at the area's foot goes where it covers no point: under the board when the line fits
// there, else beside it in the wider margin, else (no room anywhere) over the board's foot.
TEST(NoteRoom, TheNoteGoesBesideTheBoardWhereThereIsRoom) {
    struct Case {
        const char* name;
        game::Rect area;
        game::Rect board;
        game::Rect room;
    };

    const ImVec2 line(200, 20);
    const Case cases[] = {
        {"a tall area: under the board", {0, 0, 600, 800}, {0, 100, 600, 700}, {0, 704, 600, 800}},
        {"a wide area: right of the board",
         {0, 0, 900, 600},
         {100, 0, 700, 600},
         {704, 0, 900, 600}},
        {"the wider margin on the left", {0, 0, 900, 600}, {250, 0, 850, 600}, {0, 0, 246, 600}},
        {"a square area: over the board's foot",
         {0, 0, 600, 600},
         {0, 0, 600, 590},
         {0, 0, 600, 600}},
        {"margins too narrow for the line", {0, 0, 700, 600}, {50, 0, 650, 600}, {0, 0, 700, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(note_room(c.area, c.board, std::nullopt, line, 120.0F), c.room);
    }
    // A board set low under the buttons' strip: the line goes above it, left of the strip,
    // where that room is wide enough; else beside or over the board as before.
    const game::Rect area{0, 0, 600, 680};
    const game::Rect board{0, 80, 600, 675};
    EXPECT_EQ(note_room(area, board, game::Rect{350, 6, 594, 51}, line, 120.0F),
              (game::Rect{0, 0, 346, 76}));
    EXPECT_EQ(note_room(area, board, game::Rect{100, 6, 594, 51}, line, 120.0F), area);
}

// The notices stand clear of the board and of the line at its foot: the line under the board
// sends them above it, left of the buttons' strip; a wide area puts them beside the board;
// an area with no such room answers none (they stay in the window's corner).
TEST(NoticesRoom, TheNoticesStandClearOfTheBoardAndItsFootLine) {
    struct Case {
        const char* name;
        game::Rect area;
        game::Rect board;
        std::optional<game::Rect> note;
        std::optional<game::Rect> room;
    };

    const game::Rect strip{480, 68, 594, 98};
    const ImVec2 stack(400, 41);
    const Case cases[] = {
        {"the line under the board: above it",
         {0, 62, 600, 764},
         {0, 113, 600, 713},
         game::Rect{170, 718, 430, 752},
         game::Rect{0, 62, 476, 109}},
        {"no line, room under the board",
         {0, 0, 600, 800},
         {0, 100, 600, 700},
         std::nullopt,
         game::Rect{0, 704, 600, 800}},
        {"a wide area: right of the board",
         {0, 0, 1100, 600},
         {0, 0, 600, 600},
         game::Rect{200, 560, 400, 590},
         game::Rect{604, 0, 1100, 600}},
        {"the line above, too little under",
         {0, 62, 600, 764},
         {0, 160, 600, 750},
         game::Rect{100, 100, 400, 150},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(notices_room(c.area, c.board, c.note, strip, stack), c.room);
    }
}

TEST(NoticesRefuge, WithNoRoomByTheBoardTheNoticesStandOverAGlancedAtArea) {
    struct Case {
        const char* name;
        std::vector<game::Rect> spare;
        std::vector<game::Rect> kept;
        std::optional<game::Rect> place;
    };

    // One line at 500 wide and more, two lines at 300, three below.
    const auto height_at = [](float width) {
        return width >= 500 ? 41.0F : width >= 300 ? 80.0F : 120.0F;
    };
    const game::Rect chart{676, 35, 1280, 205};
    const Case cases[] = {
        {"no glanced-at area: the window's corner", {}, {}, std::nullopt},
        {"a wide graph: its lower right corner, one line wide",
         {game::Rect{600, 420, 1280, 780}},
         {},
         game::Rect{678, 737, 1278, 778}},
        {"a narrower graph: as wide as it, on more lines",
         {game::Rect{880, 420, 1280, 780}, game::Rect{0, 0, 300, 200}},
         {},
         game::Rect{882, 698, 1278, 778}},
        {"two that hold it: the one nearer the window's corner",
         {game::Rect{860, 60, 1280, 400}, game::Rect{860, 410, 1280, 780}},
         {},
         game::Rect{862, 698, 1278, 778}},
        {"narrower than the least width", {game::Rect{1100, 0, 1280, 780}}, {}, std::nullopt},
        {"too short for the stack at its width",
         {game::Rect{1000, 720, 1280, 780}},
         {},
         std::nullopt},
        {"a caption reaching into the chart leaves too little under it",
         {chart},
         {game::Rect{1130, 37, 1270, 170}},
         std::nullopt},
        {"a caption over another area leaves the chart whole",
         {chart},
         {game::Rect{200, 37, 400, 170}},
         game::Rect{678, 162, 1278, 203}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(notices_refuge(c.spare, c.kept, 600, 240, height_at, 2), c.place);
    }
}

TEST(CornerPanel, FadesUnlessThePointerIsOverIt) {
    moriv::app::testing::HeadlessImgui ui;
    CornerPanel drawn;
    CornerPanel inner;
    const game::Rect area{0, 0, 600, 400};
    for (const ImVec2 pointer : {ImVec2(10, 10), ImVec2(580, 20)}) {
        ui.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 400));
            ImGui::Begin("area", nullptr, ImGuiWindowFlags_NoDecoration);
            drawn = corner_panel(*ImGui::GetWindowDrawList(), area, pointer, std::nullopt,
                                 [&](const CornerPanel& in) { inner = in; });
            ImGui::End();
        });
        const bool over = pointer.x > 500;
        EXPECT_FLOAT_EQ(drawn.opacity, over ? 1.0F : 0.5F);
        EXPECT_TRUE(drawn.vertical);
        EXPECT_FLOAT_EQ(drawn.max.x, 594.0F);
        EXPECT_FLOAT_EQ(drawn.min.y, 6.0F);
        EXPECT_FLOAT_EQ(inner.min.x, drawn.min.x + 4);
        EXPECT_EQ(inner.opacity, drawn.opacity);
    }
}

TEST(MoveOfStone, TheLatestMoveOfTheStonesColour) {
    testing::AnalysedGame ag;
    game::Game& g = ag.game;
    EXPECT_EQ(move_of_stone(g, ag.shown, testing::AnalysedGame::DEAD_BLACK), ag.line[1]);
    EXPECT_FALSE(move_of_stone(g, ag.shown, game::Point{9, 9}));  // empty
    // A stone set up, not played.
    const auto setup = g.insert_child(
        ag.shown, 0,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{"AW", ::moriv::sgf::ValueList{"aa"}}});
    EXPECT_FALSE(move_of_stone(g, setup, game::Point{0, 0}));
    // White stands where Black last played (set up over it): none.
    const auto over = g.insert_child(
        setup, 0,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{"AW", ::moriv::sgf::ValueList{"dd"}}});
    EXPECT_FALSE(move_of_stone(g, over, testing::AnalysedGame::DEAD_BLACK));
}

}  // namespace
}  // namespace moriv::app::board
