// Strokes of the mark, label and setup tools on a whole App's board, drawn headlessly and
// driven by the pointer: a drag lays along every point it crosses however fast the pointer
// moves, a drag that starts on what the tool lays clears along its way instead, and the whole
// stroke, the press's own click included, is one undo step.
#include <string>

#include <gtest/gtest.h>

#include "moriv/game/geometry.h"
#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board/strokes.h"
#include "app/frame.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::strokes {
namespace {

// Each test gets a fresh App and headless ImGui. A gesture is written into ImGuiIO and takes
// effect when frame() runs the program's update; centre_of then finds the board through what the
// last frame recorded, so a frame must be drawn before a point can be aimed at. row reads the game
// itself, not the picture.
class Strokes : public ::testing::Test {
protected:
    // The switch lives outside the fixture, so TearDown puts it back for the tests that follow.
    // centre_of needs the record from the first frame on.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        // An empty FrameIo carries no key presses: pointer, button and Shift reach the update
        // through ImGuiIO alone.
        FrameIo io;
        ui_.frame([&] { frame::update(app_, io); });
    }

    ImVec2 centre_of(game::Point p) {
        const access::Node* node = nullptr;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board)
                node = &n;
        }
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is noted
        // here and the null test below leaves before the node is read.
        EXPECT_NE(node, nullptr) << "no board in the accessibility record";
        if (node == nullptr)
            return {};
        const auto position = app_.doc.game().position(app_.doc.current);
        game::BoardGeometry g;
        g.columns = position->width();
        g.rows = position->height();
        g.origin = {node->bounds->x, node->bounds->y};
        // The width spans the gaps between columns, one fewer than the columns: 9 columns over 320
        // units give a cell of 40. The board must have at least two columns.
        g.cell = node->bounds->width / static_cast<float>(g.columns - 1);
        const game::Vec2 c = game::geometry::point_center(g, p);
        return {c.x, c.y};
    }

    // A press at `from`, the pointer carried to `to` in two long steps, and let go.
    void drag(game::Point from, game::Point to, bool shift = false) {
        // Draws the board as it stands now, so that centre_of doesn't measure an earlier one.
        frame();
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = centre_of(from);
        io.KeyShift = shift;
        // The pointer rests on the start for a frame before the button goes down, and the press
        // has a frame of its own before the pointer moves, so the press falls on `from`.
        frame();
        io.MouseDown[0] = true;
        frame();
        const ImVec2 a = centre_of(from);
        const ImVec2 b = centre_of(to);
        // From {0,4} to {8,4} the pointer is seen only at x 4 and x 8 after the press; the points
        // between are laid only if the stroke fills in the way.
        for (int i = 1; i <= 2; ++i) {
            io.MousePos = ImVec2(a.x + (b.x - a.x) * static_cast<float>(i) / 2,
                                 a.y + (b.y - a.y) * static_cast<float>(i) / 2);
            frame();
        }
        io.MouseDown[0] = false;
        // Shift is still held in the frame that sees the release and is let go only afterwards, so
        // the whole stroke runs under one modifier.
        frame();
        io.KeyShift = false;
        frame();
    }

    // Row y of the shown node, a letter a point: a stone (B, W), else a mark (T triangle,
    // a label's text), else '.'.
    std::string row(std::uint8_t y) {
        const game::Game& g = app_.doc.game();
        const auto position = g.position(app_.doc.current);
        const game::Markup markup = game::node_markup(g.entry(app_.doc.current));
        std::string out;
        for (std::uint8_t x = 0; x < position->width(); ++x) {
            const std::uint8_t stone = position->at({x, y});
            char c = stone == 1 ? 'B' : stone == 2 ? 'W' : '.';
            // A stone hides a mark on its point, and of several marks on a point the last one
            // shows. A label shows its first character only, so its text must not be empty; other
            // kinds give '?', which matches no expected row.
            for (const game::Mark& m : markup) {
                if (stone == 0 && m.point == game::Point{x, y}) {
                    c = m.kind == game::MarkKind::Triangle ? 'T'
                        : m.kind == game::MarkKind::Label  ? m.text.front()
                                                           : '?';
                }
            }
            out += c;
        }
        return out;
    }

    testing::HeadlessImgui ui_;
    App app_;
};

TEST_F(Strokes, ADragLaysAlongItsWayAndUndoesAsOneStep) {
    const board::Tool triangle = board::tool::Mark{{game::MarkKind::Triangle, ""}};

    // All strokes run along y 4, the letter e in the records: TR[be] is x 1, y 4. What the start
    // point holds decides the whole stroke: from the triangle at x 1 to x 5, the empty x 4 stays
    // empty and the triangle at x 6, past the end, remains. The stroke from a black stone takes
    // the white one at x 2 off too.
    const struct {
        const char* name;
        const char* record;
        board::Tool tool;
        game::Point from;
        game::Point to;
        bool shift;
        const char* before;
        const char* after;
    } cases[] = {
        {"triangles",
         "(;GM[1]FF[4]SZ[9])",
         triangle,
         {1, 4},
         {6, 4},
         false,
         ".........",
         ".TTTTTT.."},
        {"from a triangle, triangles come off",
         "(;GM[1]FF[4]SZ[9]TR[be][ce][de][fe][ge])",
         triangle,
         {1, 4},
         {5, 4},
         false,
         ".TTT.TT..",
         "......T.."},
        {"one label along the stroke",
         "(;GM[1]FF[4]SZ[9])",
         board::tool::Label{},
         {2, 4},
         {5, 4},
         false,
         ".........",
         "..AAAA..."},
        {"from a label, labels come off",
         "(;GM[1]FF[4]SZ[9]LB[ae:Q][ce:Z][ee:A])",
         board::tool::Label{},
         {0, 4},
         {8, 4},
         false,
         "Q.Z.A....",
         "........."},
        {"black stones across the board",
         "(;GM[1]FF[4]SZ[9])",
         board::tool::SetupBlack{},
         {0, 4},
         {8, 4},
         false,
         ".........",
         "BBBBBBBBB"},
        {"from a black stone, black stones come off",
         "(;GM[1]FF[4]SZ[9]AB[ae][be][de]AW[ce])",
         board::tool::SetupBlack{},
         {0, 4},
         {5, 4},
         false,
         "BBWB.....",
         "........."},
        {"Shift lays white with the black tool",
         "(;GM[1]FF[4]SZ[9]AB[ce])",
         board::tool::SetupBlack{},
         {1, 4},
         {4, 4},
         true,
         "..B......",
         ".WWWW...."},
        {"erasing",
         "(;GM[1]FF[4]SZ[9]AB[be][de]AW[ee][he])",
         board::tool::Erase{},
         {0, 4},
         {6, 4},
         false,
         ".B.BW..W.",
         ".......W."},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board::testing::open_record(app_, c.record);
        app_.board_input.tool = c.tool;
        app_.board_input.label_text = "A";
        frame();
        ASSERT_EQ(row(4), c.before);
        // Counted after the record is opened, so that only the drag's own step is measured.
        const std::size_t steps = app_.doc.history.undo.size();
        drag(c.from, c.to, c.shift);
        EXPECT_EQ(row(4), c.after);
        EXPECT_FALSE(app_.board_input.mark_stroke || app_.board_input.setup_stroke)
            << "the stroke ends with the drag";
        ASSERT_EQ(app_.doc.history.undo.size(), steps + 1) << "one step for the whole stroke";
        const auto back = game::history::undo(app_.doc.history, app_.doc.game());
        ASSERT_TRUE(back);
        // undo is given the history and the game, not the shown node, so the node it returns has
        // to be made current before row reads it.
        app_.doc.current = *back;
        EXPECT_EQ(row(4), c.before) << "one Undo takes the whole stroke back";
        // The App is shared by the cases, so a notice left by an earlier one would fail here as
        // well.
        EXPECT_TRUE(app_.shell.notices.items().empty());
    }
}

TEST_F(Strokes, ALabelStrokeMovesTheShelfOnAndANodeChangeEndsAStroke) {
    // The "B" sits at x 8, y 0, off the stroke's way but on the same node.
    board::testing::open_record(app_, "(;GM[1]FF[4]SZ[9]LB[ia:B])");
    app_.board_input.tool = board::tool::Label{};
    app_.board_input.label_text = "A";
    frame();
    drag({0, 2}, {3, 2});
    EXPECT_EQ(row(2), "AAAA.....");
    // "B" is taken on the node: the shelf goes on to the next free label.
    EXPECT_EQ(app_.board_input.label_text, "C");
    EXPECT_EQ(app_.board_input.last_label, "C");

    // A stroke whose node is no longer the one shown lays nothing more.
    app_.board_input.tool = board::tool::Mark{{game::MarkKind::Triangle, ""}};
    frame();
    ImGuiIO& io = ImGui::GetIO();
    // Driven by hand because drag() would let the button go, and the record has to change in
    // mid-stroke.
    io.MousePos = centre_of({0, 6});
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MousePos = centre_of({2, 6});
    frame();
    // Without a live stroke here, the checks after the record is replaced would pass for nothing.
    ASSERT_TRUE(app_.board_input.mark_stroke);
    EXPECT_EQ(row(6), "TTT......");
    board::testing::open_record(app_, "(;GM[1]FF[4]SZ[9])");
    // This aims by the frame drawn before the record was replaced; both boards are 9 by 9.
    io.MousePos = centre_of({6, 6});
    frame();
    EXPECT_FALSE(app_.board_input.mark_stroke);
    EXPECT_EQ(row(6), ".........");
    io.MouseDown[0] = false;
    frame();
}

}  // namespace
}  // namespace moriv::app::strokes
