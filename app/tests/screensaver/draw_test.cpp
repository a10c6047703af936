// The screensaver's layout, the boards it makes of the feed's games, its end on input, and
// what a frame shows for a snapshot (headless).
#include "screensaver_view/draw.h"

#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::screensaver {
namespace {

TEST(ScreensaverLayout, TheColumnsGivingTheLargestBoardsWinAndATieGoesToMoreColumns) {
    struct Case {
        std::size_t games;
        float width, height, label;
        std::size_t columns;
        float board;
    };

    const Case cases[] = {
        // One game in a wide area: the board is the height less the label.
        {1, 1000, 500, 30, 1, 470},
        // Four games: two and three columns both give 309 (two rows of 338 less 29); three
        // wins the tie over two; four columns give 290, one column 128.
        {4, 1232, 700, 29, 3, 309},
        // A tall narrow area stacks them.
        {3, 300, 1200, 20, 1, 300},
    };
    for (const auto& c : cases) {
        const GridChoice got = best_columns(c.games, c.width, c.height, c.label);
        EXPECT_EQ(got.columns, c.columns) << c.games << " in " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(got.board, c.board);
    }
}

TEST(ScreensaverBoards, StonesFormTheBoardOnlyWhenTheyFitItsSizeAndSidesStayWithin2To25) {
    struct Case {
        std::uint8_t width, height;
        std::string stones;
        std::uint8_t columns, rows;
        std::size_t black, white;
    };

    const Case cases[] = {
        {2, 2, "X..O", 2, 2, 1, 1},
        {3, 2, "XXX.O.", 3, 2, 3, 1},
        {19, 19, std::string(360, '.'), 19, 19, 0, 0},      // one short: an empty board
        {9, 9, std::string(80, 'X') + "\xff", 9, 9, 0, 0},  // a row that is not UTF-8
        {200, 200, "X", 25, 25, 0, 0},                      // oversized sides are held to 25
        {0, 0, "", 2, 2, 0, 0},
        {1, 30, std::string(30, 'O'), 2, 25, 0, 0},
    };
    for (const auto& c : cases) {
        feed::FeedGame g;
        g.width = c.width;
        g.height = c.height;
        g.stones = c.stones;
        const game::Board b = board_of(g);
        EXPECT_EQ(b.width(), c.columns) << int(c.width) << "x" << int(c.height);
        EXPECT_EQ(b.height(), c.rows);
        std::size_t black = 0;
        std::size_t white = 0;
        for (std::uint8_t y = 0; y < b.height(); ++y) {
            for (std::uint8_t x = 0; x < b.width(); ++x) {
                const std::uint8_t s = b.at(game::Point{x, y});  // 1 black, 2 white
                black += s == 1 ? 1 : 0;
                white += s == 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(black, c.black);
        EXPECT_EQ(white, c.white);
    }
}

TEST(ScreensaverInput, TheScreensaverEndsOnInputButNotOnASmallDriftOrAKeyRelease) {
    ScreensaverApp app;
    app.exit_on_input = true;
    FrameInput still;
    still.pointer = ImVec2(100, 100);
    EXPECT_FALSE(ends_on(app, still));  // the first position is stored
    FrameInput drift = still;
    drift.pointer = ImVec2(108, 100);
    EXPECT_FALSE(ends_on(app, drift));
    drift.pointer = ImVec2(106, 107);  // 9.2 points away
    EXPECT_FALSE(ends_on(app, drift));
    EXPECT_FALSE(ends_on(app, FrameInput{}));  // a key release leaves nothing to see
    drift.pointer = ImVec2(111, 100);
    EXPECT_TRUE(ends_on(app, drift));

    const auto ends_with = [](auto&& set) {
        ScreensaverApp a;
        FrameInput in;
        set(in);
        return ends_on(a, in);
    };
    EXPECT_TRUE(ends_with([](FrameInput& in) { in.key_pressed = true; }));
    EXPECT_TRUE(ends_with([](FrameInput& in) { in.modifiers_changed = true; }));
    EXPECT_TRUE(ends_with([](FrameInput& in) { in.button_pressed = true; }));
    EXPECT_TRUE(ends_with([](FrameInput& in) { in.wheel = true; }));
    // Losing the focus ends it only once the window had it.
    EXPECT_FALSE(ends_with([](FrameInput& in) { in.focus_changed = false; }));
    ScreensaverApp focused;
    FrameInput gained;
    gained.focus_changed = true;
    EXPECT_FALSE(ends_on(focused, gained));
    FrameInput lost;
    lost.focus_changed = false;
    EXPECT_TRUE(ends_on(focused, lost));
}

class ScreensaverFrame : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    bool frame(const std::optional<feed::Snapshot>& snapshot, bool exit_on_input = false) {
        app_.source = [&]() {
            return snapshot;
        };
        app_.exit_on_input = exit_on_input;
        bool ended = false;
        ui_.frame([&]() {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1280, 800));
            ImGui::Begin("saver", nullptr, ImGuiWindowFlags_NoDecoration);
            ended = draw(app_, ImVec2(0, 0), ImVec2(1280, 800), FrameInput{});
            ImGui::End();
            access::end_frame();
        });
        return ended;
    }

    static std::vector<access::Node> nodes(access::Role role) {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role)
                out.push_back(n);
        }
        return out;
    }

    testing::HeadlessImgui ui_{ImVec2(1280, 800)};
    ScreensaverApp app_;
};

TEST_F(ScreensaverFrame, WithoutGamesThePlaceholderShowsAndTheMessageUnderIt) {
    frame(std::nullopt);
    ASSERT_EQ(nodes(access::Role::Board).size(), 1U);
    EXPECT_EQ(nodes(access::Role::Board)[0].name, "placeholder");
    EXPECT_TRUE(nodes(access::Role::Text).empty());  // no snapshot: no header, no message

    frame(feed::Snapshot{"", "Waiting for games", {}});
    const auto texts = nodes(access::Role::Text);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].name, "Waiting for games");
    const auto board = nodes(access::Role::Board)[0];
    ASSERT_TRUE(texts[0].bounds && board.bounds);
    EXPECT_GT(texts[0].bounds->y, board.bounds->y + board.bounds->height);
}

TEST_F(ScreensaverFrame, GamesShowAsBoardsWithTheirLabelsAndAnEndedGamesResult) {
    feed::FeedGame playing;
    playing.id = "a";
    playing.width = playing.height = 9;
    playing.stones = std::string(81, '.');
    playing.label = "Move 12";
    playing.winrate = 1.4;
    feed::FeedGame ended = playing;
    ended.id = "b";
    ended.ended = true;
    ended.label = "Move 200";
    ended.result = "B+R";
    feed::FeedGame broken = playing;
    broken.id = "c";
    broken.stones = "X";
    EXPECT_FALSE(frame(feed::Snapshot{"Contributing", std::nullopt, {playing, ended, broken}}));
    const auto boards = nodes(access::Role::Board);
    ASSERT_EQ(boards.size(), 3U);
    EXPECT_EQ(boards[0].name, "a");
    EXPECT_EQ(boards[1].value, "ended");
    std::vector<std::string> texts;
    for (const auto& t : nodes(access::Role::Text))
        texts.push_back(t.name);
    const std::vector<std::string> expected{"Contributing", "Move 12", "Move 200  B+R", "Move 12"};
    EXPECT_EQ(texts, expected);
    // Three boards of one size side by side in one row.
    ASSERT_TRUE(boards[0].bounds && boards[2].bounds);
    EXPECT_FLOAT_EQ(boards[0].bounds->width, boards[2].bounds->width);
    EXPECT_FLOAT_EQ(boards[0].bounds->y, boards[2].bounds->y);
}

TEST_F(ScreensaverFrame, BoardsKeptBetweenFramesDrawExactlyAsFreshOnesUntilTheirGameMoves) {
    feed::Snapshot snapshot{"Contributing", std::nullopt, {}};
    for (int i = 0; i < 6; ++i) {
        feed::FeedGame g;
        g.id = "g" + std::to_string(i);
        g.width = g.height = 19;
        g.stones.assign(361, '.');
        for (std::size_t p = static_cast<std::size_t>(i); p < 361; p += 5)
            g.stones[p] = p % 2 == 0 ? 'X' : 'O';
        g.last = std::array<std::uint8_t, 2>{3, 3};
        g.label = "Move " + std::to_string(100 + i);
        snapshot.games.push_back(g);
    }
    frame(snapshot);  // drawn and kept
    const auto fresh = testing::drawn_triangles(*ImGui::GetDrawData());
    frame(snapshot);  // copied
    EXPECT_EQ(testing::drawn_triangles(*ImGui::GetDrawData()), fresh);

    // A move in one game: that board is drawn again, as a screensaver that kept nothing draws it.
    snapshot.games[2].stones[0] = 'X';
    snapshot.games[2].last = std::array<std::uint8_t, 2>{0, 0};
    frame(snapshot);
    const auto moved = testing::drawn_triangles(*ImGui::GetDrawData());
    EXPECT_NE(moved, fresh);
    app_.boards_drawn.clear();
    frame(snapshot);
    EXPECT_EQ(testing::drawn_triangles(*ImGui::GetDrawData()), moved);
}

}  // namespace
}  // namespace moriv::app::screensaver
