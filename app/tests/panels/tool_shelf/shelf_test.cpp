// The tool shelf drawn headlessly: its buttons found through the accessibility record, the
// Count button's toggle, the layout by column count, and a colour chosen with another tool
// in hand.
#include "panels/tool_shelf/shelf.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "board/transforms.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::tool_shelf {
namespace {

using board::DrawingKind;

// Holds the state that show() reads and changes, so a test can set a field, draw a frame and check
// what the frame left behind. The shelf starts with Play in hand, the default palette, no recent
// colours and two columns.
struct Shelf {
    board::Tool tool = board::tool::Play{};
    board::Tool previous = board::tool::Play{};
    std::string label_text = "A";
    settings::LabelSequence sequence = settings::LabelSequence::Upper;
    std::vector<Swatch> palette = read_palette({});
    std::vector<Swatch> recent;
    game::Rgb colour{0x30, 0x70, 0xe0};
    DrawingKind last_kind = DrawingKind::Pen;
    input::keymap::Keymap keymap;
    // Overwritten by each frame(), so it tells only what the latest frame reported.
    ShelfResult result;
    int columns = 2;
    float height = 800;

    testing::HeadlessImgui ui;

    // Listening is switched on for the program as a whole and off again by the destructor, so two
    // of these must not overlap in life: the first to go would silence the other.
    Shelf() { access::set_listening(true); }

    ~Shelf() { access::set_listening(false); }

    // Draws one frame and records its nodes between begin_frame and end_frame. The context is
    // built anew each time around this struct's fields, filled by position, so its order must
    // follow ShelfContext.
    void frame() {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, height});
            ImGui::Begin("shelf");
            ShelfContext context{tool,   previous, label_text, sequence, palette,
                                 recent, colour,   last_kind,  keymap,   false};
            result = show(context, columns);
            ImGui::End();
            access::end_frame();
        });
    }

    // Returns the first node of that name in the last recorded frame, so a frame must have been
    // drawn before. A missing name fails the test but does not stop it: the caller gets an empty
    // node, static so that the reference outlives the call.
    const access::Node& find(std::string_view name) const {
        const auto& nodes = access::last_frame();
        const auto it = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const access::Node& n) { return n.name == name; });
        EXPECT_NE(it, nodes.end()) << name;
        static const access::Node NONE;
        return it == nodes.end() ? NONE : *it;
    }

    // Presses and lets go of the primary button over the named node.
    void click(std::string_view name) {
        // Copied out before any frame is drawn, as the frames below record the nodes afresh.
        const access::Bounds b = find(name).bounds.value_or(access::Bounds{});
        const ImVec2 at{b.x + b.width / 2, b.y + b.height / 2};
        // The pointer rests on the button for one frame before the press, then press and release
        // each get a frame of their own. The release frame comes last, so its report is the one
        // left in result.
        ui.pointer(at, false);
        frame();
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
    }
};

TEST(ToolShelf, ButtonsPutTheirToolInHandAndCountGivesBackTheToolBefore) {
    Shelf s;
    s.frame();
    s.frame();

    struct Step {
        const char* button;
        board::Tool tool;
        board::Tool previous;
    };

    // The steps run in order on one shelf, each starting from what the one before left. Count from
    // Pen stores Pen as previous; Count again puts Pen back in hand and resets previous to Play,
    // which is why the third step expects Play there.
    const Step steps[] = {
        {"Pen", board::tool::Draw{DrawingKind::Pen}, board::tool::Play{}},
        {"Count Tool", board::tool::Score{}, board::tool::Draw{DrawingKind::Pen}},
        {"Count Tool", board::tool::Draw{DrawingKind::Pen}, board::tool::Play{}},
        {"Count Tool", board::tool::Score{}, board::tool::Draw{DrawingKind::Pen}},
        // Another tool while counting keeps the one to give back.
        {"Triangle", board::tool::Mark{{game::MarkKind::Triangle, {}}},
         board::tool::Draw{DrawingKind::Pen}},
        {"Add White", board::tool::SetupWhite{}, board::tool::Draw{DrawingKind::Pen}},
        {"Move", board::tool::Move{}, board::tool::Draw{DrawingKind::Pen}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        s.click(step.button);
        EXPECT_EQ(s.tool, step.tool);
        EXPECT_EQ(s.previous, step.previous);
        // The button of the tool in hand reports itself selected (Count only while counting).
        s.frame();
        const bool selected = std::string_view(step.button) != "Count Tool" ||
                              std::holds_alternative<board::tool::Score>(s.tool);
        // Compared as an optional, so a button that reports no toggle state at all fails too, even
        // where false is expected, as after the second press of Count.
        EXPECT_EQ(s.find(step.button).toggled, std::optional<bool>(selected));
        // The Count button's rectangle is there whichever tool is in hand.
        ASSERT_TRUE(s.result.count_button);
        const access::Bounds b = s.find("Count Tool").bounds.value();
        EXPECT_EQ(s.result.count_button->min.x, b.x);
        EXPECT_EQ(s.result.count_button->max.y, b.y + b.height);
    }
}

// In a window too short for the shelf the buttons below its foot are still there for a
// reader, but their icons, swatches and rules are not drawn for the renderer to clip away.
TEST(ToolShelf, ButtonsBelowAShortWindowsFootAreNotPainted) {
    Shelf s;
    s.height = 160;
    s.frame();
    s.frame();
    // The greatest top edge among the buttons, as y grows downwards.
    float lowest = 0;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button && n.bounds)
            lowest = std::max(lowest, n.bounds->y);
    }
    // Guards the check that follows: the window's foot is at 160, so a button starting below 300
    // proves there is something out of sight that could have been painted.
    EXPECT_GT(lowest, 300.0F) << "the shelf reaches past the window";
    // (A button cut by the window's foot is drawn whole: a button's height of margin.)
    EXPECT_EQ(testing::clipped_away(*ImGui::GetDrawData(), 40.0F), 0);
}

TEST(ToolShelf, CommandAndTransformButtonsAreReportedNotActedOn) {
    Shelf s;
    s.frame();
    s.frame();

    // Each case expects one of the two fields and leaves the other empty, so a button that
    // reported both a command and a transform would fail.
    const struct {
        const char* button;
        std::optional<input::actions::Action> command;
        std::optional<StoneTransform> transform;
    } cases[] = {
        {"Clear Marks", input::actions::Action::ClearMarks, std::nullopt},
        {"Clear Regions", input::actions::Action::ClearRegions, std::nullopt},
        {"Rotate", std::nullopt, StoneTransform::Rotate},
        {"Flip horizontally", std::nullopt, StoneTransform::FlipHorizontal},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const access::Bounds b = s.find(c.button).bounds.value();
        const ImVec2 at{b.x + 5, b.y + 5};
        s.ui.pointer(at, false);
        s.frame();
        s.ui.pointer(at, true);
        s.frame();
        s.ui.pointer(at, false);
        s.frame();  // the click lands in this frame
        // Read straight after the release frame, since another frame would replace the result. The
        // tool must still be the Play the shelf began with.
        EXPECT_EQ(s.result.command, c.command);
        EXPECT_EQ(s.result.transform, c.transform);
        EXPECT_EQ(s.tool, board::Tool{board::tool::Play{}});
    }
}

TEST(ToolShelf, TheColumnCountLaysOutTheRowsAndTheLabelBox) {
    // The two ends of the range: columns_for_width gives no fewer than 1 and no more than 7 for
    // the widths tried below.
    for (const int columns : {1, 7}) {
        SCOPED_TRACE(columns);
        Shelf s;
        s.columns = columns;
        s.frame();
        s.frame();
        const float triangle = s.find("Triangle").bounds->y;
        const float label = s.find("Label").bounds->y;
        const float clear = s.find("Clear Marks").bounds->y;
        // With seven columns the three buttons share a row and so the same y; with one, each
        // stands lower than the one before.
        if (columns == 7) {
            EXPECT_EQ(triangle, clear);
            EXPECT_EQ(triangle, label);
        } else {
            EXPECT_LT(triangle, label);
            EXPECT_LT(label, clear);
        }
        // The box spans the row: 1 * 32 - 14 = 18 points with one column, 7 * 32 - 14 = 210 with
        // seven.
        EXPECT_EQ(s.find("The text the Label tool places").bounds->width,
                  static_cast<float>(columns) * 32 - 14);
    }
    // Two columns fit in 62 although 2 * 32 is 64, so the last one does not need its full 32. The
    // widths 10 and 1000 test the lower and upper limits.
    EXPECT_EQ(columns_for_width(62), 2);
    EXPECT_EQ(columns_for_width(10), 1);
    EXPECT_EQ(columns_for_width(1000), 7);
}

TEST(ToolShelf, AColourChosenWithAnotherToolInHandTakesUpTheLastDrawingTool) {
    Shelf s;
    // A frame drawn with Text in hand is what makes the shelf remember it. last_kind starts as
    // Pen, so finding Text after the change to Play shows that it was recorded and then kept.
    s.tool = board::tool::Draw{DrawingKind::Text};
    s.frame();
    s.tool = board::tool::Play{};
    s.frame();
    EXPECT_EQ(s.last_kind, DrawingKind::Text);
    s.click("Red");
    EXPECT_EQ(s.colour, (game::Rgb{0xe0, 0x30, 0x30}));
    EXPECT_EQ(s.tool, board::Tool{board::tool::Draw{DrawingKind::Text}});
    // Drawing, the swatch of the colour in force is the selected one.
    s.frame();
    // Both swatches must report a state: Blue has to say false, not merely leave it out.
    EXPECT_EQ(s.find("Red").selected, std::optional<bool>(true));
    EXPECT_EQ(s.find("Blue").selected, std::optional<bool>(false));
}

TEST(ToolShelfItems, SelectionFollowsTheToolAndItsKind) {
    const auto marks = mark_tools(std::vector{game::MarkKind::Square, game::MarkKind::Label},
                                  settings::LabelSequence::Numbers);
    const auto drawings = drawing_tools(std::vector{DrawingKind::Line});
    const auto flips = flip_items();
    const ShelfItem region = item::CommandButton{input::actions::Action::Region, ui::Icon::Region};
    const ShelfItem clear =
        item::CommandButton{input::actions::Action::ClearMarks, ui::Icon::ClearMarks};

    const struct {
        const char* name;
        // A reference, so the lists and items above must outlive the table.
        const ShelfItem& item;
        board::Tool tool;
        bool selected;
    } cases[] = {
        {"square on square", marks[0], board::tool::Mark{{game::MarkKind::Square, {}}}, true},
        {"square on circle", marks[0], board::tool::Mark{{game::MarkKind::Circle, {}}}, false},
        {"label", marks[1], board::tool::Label{}, true},
        {"line on line", drawings[0], board::tool::Draw{DrawingKind::Line}, true},
        {"line on arrow", drawings[0], board::tool::Draw{DrawingKind::Arrow}, false},
        {"region command", region, board::tool::Region{}, true},
        {"region command, exclude", region, board::tool::ExcludeRegion{}, false},
        {"clear marks", clear, board::tool::Mark{{game::MarkKind::Square, {}}}, false},
        {"transform", flips[3], board::tool::Move{}, false},
    };

    // A command button can count as selected too: Region is while its own tool is in hand, but not
    // for ExcludeRegion, and Clear Marks is not even with a mark tool in hand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_selected(c.item, c.tool), c.selected);
    }
    // The Label's icon is its sequence's glyph.
    EXPECT_EQ(std::get<item::ToolButton>(marks[1]).icon, ui::Icon::LabelNumber);
}

}  // namespace
}  // namespace moriv::app::tool_shelf
