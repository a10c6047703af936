/*
 * Draws the review summary headlessly and checks it through two records of the frame: the
 * accessible nodes, for texts, roles and table positions, and the vertices, for dimming. The
 * fixture keeps the report, walker state and filter as members; a test changes them, draws, and
 * looks nodes up by role and name or by row and column. Clicks travel back through the filter,
 * which lasts from frame to frame, and through the result, which each frame replaces. Player texts
 * and row building are tested without drawing.
 */
#include <set>

#include <gtest/gtest.h>

#include "board_style.h"
#include "i18n/i18n.h"
#include "panels/summary/panel.h"
#include "panels/summary/player_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::summary {
namespace {

// The name is used whenever it is set, and the colour word, capitalised, only when it is not; a
// rank follows in brackets in both cases.
TEST(ReportPlayerText, NameRankAndColourWords) {
    using report::PlayerLabel;
    EXPECT_EQ(report::player_text(PlayerLabel{"Honinbo Shusaku", std::nullopt, "black"}),
              "Honinbo Shusaku");
    EXPECT_EQ(report::player_text(PlayerLabel{"Lee Sedol", "9p", "white"}), "Lee Sedol (9p)");
    EXPECT_EQ(report::player_text(PlayerLabel{std::nullopt, std::nullopt, "black"}), "Black");
    EXPECT_EQ(report::player_text(PlayerLabel{std::nullopt, "3d", "white"}), "White (3d)");
    EXPECT_EQ(report::player_text(PlayerLabel{"", "3d", "white"}), " (3d)")
        << "an empty name is still a name";
}

// The move count is above zero so that the player counts as judged; a default PlayerSummary stands
// for one with no judged move.
review::PlayerSummary judged(double accuracy, double mean_loss) {
    review::PlayerSummary p;
    p.moves = 40;
    p.accuracy = accuracy;
    p.mean_loss = mean_loss;
    return p;
}

// A report of both players over the six default classes (mildest first in the counts), drawn
// headlessly in a window of the given size with the accessible record on.
class SummaryFrames : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        // Chosen to show the rounding to one decimal: 81.26 is drawn as 81.3, while 2.5 stays as
        // it is. In the counts below, each pair is Black's number, then White's.
        report_.black = judged(81.26, 1.04);
        report_.white = judged(64.0, 2.5);
        // Best, Good, Minor, Inaccuracy, Mistake, Blunder.
        report_.class_counts = {{10, 8}, {12, 9}, {6, 7}, {3, 5}, {2, 0}, {1, 3}};
    }

    void TearDown() override { access::set_listening(false); }

    // Built anew for each frame, so a test sets a member such as walk_ or note_ and calls frame()
    // to see its effect.
    SummaryInputs inputs() {
        return SummaryInputs{.walk = walk_,
                             .black = black_,
                             .white = white_,
                             .report = report_,
                             .classes = classes_,
                             .class_colours = colours_,
                             .engine_note = note_};
    }

    // The host window is 20 larger each way than the area given to show(). The nodes can be read
    // from last_frame() once end_frame() has run, and result_ tells only what happened in this one
    // frame.
    void frame(ImVec2 size = {500, 400}) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({size.x + 20, size.y + 20});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            result_ = show(inputs(), filter_, size, ImGui::GetID("summary"));
            ImGui::End();
            access::end_frame();
        });
    }

    // The pointer leads into the last frame's record, so take what you need from it before drawing
    // again, and look the node up anew afterwards.
    const access::Node* find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // Row 0 is the headings and column 0 the measures, with Black in column 1 and White in column
    // 2. Counts can be buttons, hence the two roles. A node with an empty value is passed over, so
    // nullptr means no cell there or none with a value.
    const access::Node* cell_at(int row, int column) {
        for (const access::Node& n : access::last_frame()) {
            if (n.row == row && n.column == column &&
                (n.role == access::Role::Cell || n.role == access::Role::Button) && n.value != "")
                return &n;
        }
        return nullptr;
    }

    // Hover, press and release take a frame each, because an ImGui button answers on release over
    // the item that was pressed. The position is worked out before the first frame() replaces the
    // record, and result_ afterwards holds the release frame's answer. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    void click(const access::Node* n) {
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->bounds);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    app::testing::HeadlessImgui ui_{ImVec2(800, 600)};
    review::ReviewReport report_;
    review::MistakeClasses classes_ = review::classes::defaults();
    std::vector<ImU32> colours_ = board::BoardStyle{}.class_colours;
    report::PlayerLabel black_{"Shusaku", std::nullopt, "black"};
    report::PlayerLabel white_{std::nullopt, "7d", "white"};
    WalkState walk_;
    std::function<std::optional<std::uint8_t>()> note_;
    // Kind, class index, player. Classes are indexed from the worst, the reverse of the counts:
    // Blunder is 0 and stands in row 8, Mistake is 1 in row 7, so with six classes the row is 8
    // minus the index. Player 0 is Black and 1 White.
    review::FindingsFilter filter_{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    SummaryResult result_;
};

TEST_F(SummaryFrames, FiguresAndCountsFillTheTableRowByRow) {
    frame();
    frame();
    EXPECT_EQ(cell_at(0, 1)->value, "Shusaku");
    EXPECT_EQ(cell_at(0, 2)->value, "White (7d)");
    // A measure's row is read by the measure, then the figures; the cell is what the measure
    // is, read after them.
    EXPECT_EQ(cell_at(1, 0)->value, "Accuracy");
    EXPECT_EQ(cell_at(1, 0)->name, i18n::tr("review-summary-accuracy.tooltip"));
    EXPECT_EQ(cell_at(2, 0)->value, i18n::tr("review-summary-mean-loss"));
    EXPECT_EQ(cell_at(1, 1)->value, "81.3");
    EXPECT_EQ(cell_at(2, 2)->value, "2.5");
    // Class rows from the mildest down: row 3 is Best, row 8 Blunder.
    EXPECT_EQ(cell_at(3, 0)->value, "Best");
    EXPECT_EQ(cell_at(8, 0)->value, "Blunder");
    EXPECT_EQ(cell_at(8, 2)->value, "3");
    // The value is the bare count, while the name spells out player, class and count, so that the
    // button makes sense when read alone.
    EXPECT_EQ(cell_at(7, 1)->name, "Shusaku: Mistake moves, 2");
    const access::Node* table = find(access::Role::Table, "Review summary");
    ASSERT_NE(table, nullptr);
    // One heading row, two measures and six classes make nine.
    EXPECT_EQ(table->rows, 9);
    EXPECT_EQ(table->columns, 3);
    // Read as a table: each row's cells under a row of the table, the first row the columns'
    // headings, its corner named too.
    std::vector<const access::Node*> rows;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Row && n.parent == table->id)
            rows.push_back(&n);
    }
    ASSERT_EQ(rows.size(), 9u);
    std::vector<std::string> headings;
    for (const access::Node& n : access::last_frame()) {
        if (n.parent == rows[0]->id) {
            EXPECT_TRUE(n.heading) << n.name;
            headings.push_back(n.name);
        }
        if (n.parent == rows[1]->id) {
            EXPECT_FALSE(n.heading) << n.name;
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Measure", "Shusaku", "White (7d)"}));
}

TEST_F(SummaryFrames, ACountSetsTheFilterAndItsWalkerWalksAndClears) {
    frame();
    frame();
    click(cell_at(7, 2));  // White's Mistake count (0 of them)
    // Row 7 gives class 1 and column 2 gives player 1; a count of zero can be clicked like the
    // others.
    EXPECT_EQ(filter_, (review::FindingsFilter{review::FindingsKind::Class, 1, 1}));

    // The walker over White's mistakes: at the first of three, only forward goes.
    walk_ = {1, 3, true};
    frame();
    frame();
    // Here and below, value_or supplies the answer that fails the check, so a button that reports
    // no disabled state cannot pass unnoticed.
    EXPECT_TRUE(find(access::Role::Button, "Previous of these moves")->disabled.value_or(false));
    const access::Node* next = find(access::Role::Button, "Next of these moves");
    EXPECT_FALSE(next->disabled.value_or(true));
    // The walker's text takes the place of the count and comes from walk_: the report still has 0
    // mistakes for White.
    EXPECT_EQ(cell_at(7, 2)->value, "1 of 3");
    click(next);
    EXPECT_EQ(result_.walk, WalkRequest::Next);

    // Off the kept moves both arrows go; with none kept neither does.
    walk_ = {std::nullopt, 3, true};
    frame();
    EXPECT_EQ(cell_at(7, 2)->value, "– of 3");
    EXPECT_FALSE(find(access::Role::Button, "Previous of these moves")->disabled.value_or(true));
    walk_ = {std::nullopt, 0, true};
    frame();
    EXPECT_TRUE(find(access::Role::Button, "Next of these moves")->disabled.value_or(false));

    // The walker's own text clears the filter.
    click(cell_at(7, 2));
    EXPECT_EQ(filter_, (review::FindingsFilter{review::FindingsKind::All, 0, 2}));
}

// The alpha of the vertices drawn inside a node's rectangle (the text of a count).
std::set<int> alphas_in(const access::Node* n) {
    // Alpha is the top byte of a packed colour, so the shift alone leaves 0 to 255. Vertices of
    // all the draw lists count if they lie in the rectangle, edges included; a result of exactly
    // one value therefore means that nothing in the cell was drawn at another alpha.
    std::set<int> out;
    const ImDrawData& d = *ImGui::GetDrawData();
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
            if (v.pos.x >= n->bounds->x && v.pos.x <= n->bounds->x + n->bounds->width &&
                v.pos.y >= n->bounds->y && v.pos.y <= n->bounds->y + n->bounds->height)
                out.insert(static_cast<int>(v.col >> IM_COL32_A_SHIFT));
        }
    }
    return out;
}

TEST_F(SummaryFrames, AClassFilterDimsTheOtherClassesAndTheOtherPlayer) {
    filter_ = {review::FindingsKind::Class, 1, 1};  // White's mistakes
    walk_ = {std::nullopt, 0, true};
    frame();
    frame();
    const int dimmed = 89;  // 255 × 0.35, rounded
    EXPECT_EQ(alphas_in(cell_at(8, 2)), (std::set<int>{dimmed})) << "another class";
    EXPECT_EQ(alphas_in(cell_at(7, 1)), (std::set<int>{dimmed})) << "the other player";
    // This asks only for some vertex at full alpha, whatever else the cell holds.
    EXPECT_TRUE(alphas_in(cell_at(7, 2)).count(255)) << "the walker itself";
    filter_ = {review::FindingsKind::Class, 1, review::PLAYER_EITHER};
    frame();
    EXPECT_TRUE(alphas_in(cell_at(7, 1)).count(255)) << "both players: nothing dimmed in the row";
}

TEST_F(SummaryFrames, TheArrowsAnswerTheirStep) {
    filter_ = {review::FindingsKind::Class, 0, 0};  // Black's blunders
    // The second of three has a neighbour on both sides, so the back arrow is enabled.
    walk_ = {2, 3, true};
    frame();
    frame();
    const access::Node* back = find(access::Role::Button, "Previous of these moves");
    ASSERT_NE(back, nullptr);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = {back->bounds->x + 2, back->bounds->y + back->bounds->height / 2};
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    EXPECT_EQ(result_.walk, WalkRequest::Previous);
    // The arrow's click must not reach the walker's text as well, which would have cleared the
    // filter.
    EXPECT_EQ(filter_, (review::FindingsFilter{review::FindingsKind::Class, 0, 0}));
}

TEST_F(SummaryFrames, NothingJudgedShowsTheWaitingTextOrTheEngineNote) {
    // Two ways of having nothing to show, a player with no summary and one whose summary is empty,
    // and both must lead to the waiting text.
    report_.black.reset();
    report_.white = review::PlayerSummary{};  // no judged move
    frame();
    frame();
    EXPECT_NE(find(access::Role::Text, "Nothing of this game has been analyzed yet"), nullptr);
    EXPECT_EQ(cell_at(1, 1), nullptr);
    // The note stands in for the waiting text, and the number it returns comes out of show() as
    // engine_action.
    note_ = [] {
        return std::optional<std::uint8_t>(4);
    };
    frame();
    EXPECT_EQ(find(access::Role::Text, "Nothing of this game has been analyzed yet"), nullptr);
    EXPECT_EQ(result_.engine_action, 4);

    // One player judged: the table shows, the other player's figures are dashes.
    report_.white = judged(70, 1.5);
    note_ = {};
    frame();
    EXPECT_EQ(cell_at(1, 1)->value, "—");
    EXPECT_EQ(cell_at(1, 2)->value, "70.0");
}

TEST_F(SummaryFrames, ANarrowAreaCutsOnlyTheNames) {
    black_.name = "A player whose name is far too long for the column";
    frame({220, 400});
    frame({220, 400});
    const access::Node* name = cell_at(0, 1);
    ASSERT_NE(name, nullptr);
    const access::Node* figure = cell_at(1, 1);
    // Both cells share column 1, so the long name may not make its cell narrower than the
    // figure's.
    EXPECT_GE(name->bounds->width, figure->bounds->width);
    // The name's cell keeps the column's width; the figures are never cut.
    EXPECT_LT(name->bounds->width, 150.0F);
    EXPECT_EQ(figure->value, "81.3");

    // A wide, tall area centres the table both ways.
    frame({700, 560});
    frame({700, 560});
    const access::Node* header = cell_at(0, 2);
    const access::Node* last = cell_at(8, 2);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(last, nullptr);
    const access::Bounds area = *find(access::Role::Table, "Review summary")->bounds;
    // The table node's bounds cover the whole area, not just the rows, so the space over the
    // headings and under the last class row can be compared; 3 points are allowed for rounding.
    const float above = header->bounds->y - area.y;
    const float below = area.y + area.height - (last->bounds->y + last->bounds->height);
    EXPECT_GT(above, 100.0F);
    EXPECT_NEAR(above, below, 3.0F);
}

TEST(SummaryRows, ExtraClassesTakeTheLastColourAndAnEmptyListGrey) {
    review::ReviewReport report;
    report.black = judged(80, 1);
    report.class_counts = {{1, 1}, {1, 1}, {1, 1}};
    // Three thresholds give three classes, so the rows are one heading, two measures and three
    // classes, with the worst, index 0, in row 5.
    const review::MistakeClasses classes = review::classes::from_thresholds({10, 5, 0});
    // Colours are listed from the worst class: index 0 takes the first and index 1 the second, and
    // index 2, having none of its own, repeats the second.
    const std::vector<ImU32> two{IM_COL32(200, 0, 0, 255), IM_COL32(0, 200, 0, 255)};
    SummaryInputs in{.walk = {},
                     .black = {},
                     .white = {},
                     .report = report,
                     .classes = classes,
                     .class_colours = two,
                     .engine_note = {}};
    const review::FindingsFilter all{review::FindingsKind::All, 0, 2};
    auto rows = build_rows(in, all);
    ASSERT_EQ(rows.size(), 6u);
    // Row 3 is the mildest class (index 2), past the two colours.
    EXPECT_EQ(std::get<cell::ClassLabel>(rows[3].cells[0]).colour, (ui::Rgba{0, 200, 0, 255}));
    EXPECT_EQ(std::get<cell::ClassLabel>(rows[5].cells[0]).colour, (ui::Rgba{200, 0, 0, 255}));
    // With no colours there is no last one to repeat, so the middle class in row 4 falls back to
    // grey.
    in.class_colours = {};
    rows = build_rows(in, all);
    EXPECT_EQ(std::get<cell::ClassLabel>(rows[4].cells[0]).colour, (ui::Rgba{160, 160, 160, 255}));
}

}  // namespace
}  // namespace moriv::app::panels::summary
