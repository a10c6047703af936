// The layout chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and what their miniatures show at chosen moments, read from the kit's
// recording: the areas the docking library lays out after the figure's split, dock and join
// (computed here again with the library's own operations), the menus and their lit rows, the
// previews under the pointer, and the Layouts window's typing.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/docking/dock.h"
#include "moriv/docking/gesture.h"
#include "moriv/docking/tree.h"

#include "areas.h"
#include "help/chapter_figures.h"
#include "help/examples/layout.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::help::examples::layout_chapter_tests {
namespace {

namespace dk = moriv::docking;
using areas::Editor;
using chapter_figures::Case;
using layout::LayoutFigure;
using layout::MockRect;
using layout::Recording;

// Takes a raw index so that tests can loop over the chapter's indices and also ask for
// FIGURE_COUNT, one past the last, which has no enumerator of its own.
HelpFigure layout_figure(std::uint8_t index) {
    return {static_cast<std::uint8_t>(Family::Layout), index};
}

// Goes through the index overload, so an enumerator and its number give the same HelpFigure.
HelpFigure layout_figure(LayoutFigure figure) {
    return layout_figure(static_cast<std::uint8_t>(figure));
}

// The two table-driven tests, for drawing and for clicks, both run over this list. The third
// number matches the steps the scene tests play: DragModifiers has 4 and is asked for steps 0 to
// 3. Themes and Backgrounds leave it out, and their tests go through frame() instead of a step and
// phase.
const Case CASES[] = {
    {layout_figure(LayoutFigure::AreasMenu), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::SplitCommand), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::CornerDrag), layout::FIGURE_HEIGHT, 4},
    {layout_figure(LayoutFigure::Join), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::DragModifiers), layout::FIGURE_HEIGHT, 4},
    {layout_figure(LayoutFigure::BorderDrag), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::FixedSize), layout::FIGURE_HEIGHT, 2},
    {layout_figure(LayoutFigure::AddClose), layout::FIGURE_HEIGHT, 2},
    {layout_figure(LayoutFigure::Maximize), layout::FIGURE_HEIGHT, 4},
    {layout_figure(LayoutFigure::Duplicate), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::Themes), layout::THEMES_HEIGHT},
    {layout_figure(LayoutFigure::Backgrounds), layout::BACKGROUNDS_HEIGHT},
    {layout_figure(LayoutFigure::AreaBackground), layout::FIGURE_HEIGHT, 3},
    {layout_figure(LayoutFigure::SavedLayouts), layout::FIGURE_HEIGHT, 4},
};

// The figure's window as the tests place it.
const MockRect WINDOW{{10, 10}, {690, 282}};

// The returned dk::Area owns the new areas::Area. Besides filling trees, the tests pass such a
// temporary to find_leaf_of_kind as the sample of the kind to look for.
dk::Area area(Editor editor) {
    return dk::Area(std::make_unique<areas::Area>(editor));
}

// The result of as<areas::Area>() is dereferenced unchecked, so the key must name a leaf that
// holds an areas::Area. That holds for trees built with area() and for the ones taken from
// standard_layout.
Editor editor_of(const dk::DockTree& tree, dk::DockNodeKey key) {
    return tree.area(key)->as<areas::Area>()->editor;
}

// The leaves of a tree laid out as a miniature at full size, brought back into its content.
std::vector<std::pair<Editor, MockRect>> expected_areas(const dk::DockTree& tree,
                                                        const layout::MockWindow& w) {
    // The layout is computed at full size because the library's gaps and fixed sizes are full-size
    // pixels. Laying out straight in the miniature would leave them unscaled. At a scale of 0.58,
    // a leaf 100 wide here comes back 58 wide in the figure.
    const dk::Layout laid = dk::tree::layout(tree, layout::full_size(w.content, w));
    std::vector<std::pair<Editor, MockRect>> out;
    // The library's leaf order is kept, and expect_areas compares by position, so the figure must
    // paint its areas in this order too.
    for (const dk::LeafRect& leaf : laid.leaves)
        out.emplace_back(editor_of(tree, leaf.key), layout::in_figure(leaf.rect, w));
    return out;
}

// Compares editors and rectangles pair by pair. A different count ends this helper at once, before
// any indexing, but the calling test goes on, since an ASSERT returns just from the function it
// stands in.
void expect_areas(std::span<const Recording::Area> painted,
                  const std::vector<std::pair<Editor, MockRect>>& expected) {
    ASSERT_EQ(painted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painted[i].editor, expected[i].first);
        // The slack of 0.01 covers the float rounding of going up to full size and back down by
        // the scale.
        EXPECT_NEAR(painted[i].rect.min.x, expected[i].second.min.x, 0.01);
        EXPECT_NEAR(painted[i].rect.min.y, expected[i].second.min.y, 0.01);
        EXPECT_NEAR(painted[i].rect.max.x, expected[i].second.max.x, 0.01);
        EXPECT_NEAR(painted[i].rect.max.y, expected[i].second.max.y, 0.01);
    }
}

// Returns the first match in painting order. When two areas show the same editor, such as the
// chart in the main window and its copy in a second one, this is the one painted earlier.
MockRect area_of(const Recording& r, Editor editor) {
    for (const Recording::Area& a : r.areas)
        if (a.editor == editor)
            return a.rect;
    // Marks the test as failed without stopping it. The empty rectangle that follows makes later
    // comparisons run on zeros.
    ADD_FAILURE() << "no area of editor " << static_cast<int>(editor);
    return {};
}

float width(MockRect r) {
    return r.max.x - r.min.x;
}

float height(MockRect r) {
    return r.max.y - r.min.y;
}

// The sample tree, built here with the docking library's operations as the page describes it.
dk::DockTree four_areas() {
    // With gaps left out, the fractions give the board 0.6 of the width and 0.72 of the height,
    // the chart the full width and the lower 0.28, and the right-hand 0.4 of the upper part to
    // Moves over Candidates. Moves is 0.45 × 0.72 = 0.324 high and Candidates 0.396. The leaves
    // come out as Board, Moves, Candidates, Chart, an order later tests index by.
    dk::DockTree tree = dk::tree::create(area(Editor::Board));
    // Taken before the first split. The key still names the board afterwards, and the second
    // split, which makes room for Moves, uses it again.
    const dk::DockNodeKey board = tree.root;
    // Horizontal stacks the two parts, and the final false puts the new leaf second, here below
    // the board.
    const auto chart =
        dk::tree::split_duplicate(tree, board, dk::Orientation::Horizontal, 0.72F, false);
    // split_duplicate fills the new leaf with a copy of the one it split, so each new leaf needs
    // its own editor put in afterwards.
    dk::tree::replace_area(tree, *chart, area(Editor::Chart));
    const auto moves =
        dk::tree::split_duplicate(tree, board, dk::Orientation::Vertical, 0.6F, false);
    dk::tree::replace_area(tree, *moves, area(Editor::Moves));
    // Splits the Moves leaf and not the board, so Candidates shares the right column and the board
    // keeps its full height.
    const auto candidates =
        dk::tree::split_duplicate(tree, *moves, dk::Orientation::Horizontal, 0.45F, false);
    dk::tree::replace_area(tree, *candidates, area(Editor::Candidates));
    return tree;
}

// scene() paints one chosen moment straight into a window, past the page and its clock. Tests that
// need the whole figure as the page draws it use the base class's frame() and frames() instead.
class LayoutChapter : public chapter_figures::ChapterFigures {
protected:
    // One frame of the figure's scene at (step, phase) in WINDOW, as the kit recorded it.
    Recording scene(LayoutFigure figure, std::size_t step, float phase, MockRect window = WINDOW) {
        // Must exist before the frame is painted, because the recording is read from it
        // afterwards.
        layout::RecordingScope listening;
        ui_.frame([&] {
            // The ImGui window just supplies a draw list. The scene gets its rectangle in screen
            // coordinates through the window parameter, so the ImGui window's padding and cursor
            // don't move it.
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(chapter_figures::PAGE);
            ImGui::Begin("scene", nullptr, ImGuiWindowFlags_NoDecoration);
            // The step and phase are handed over directly, so a test can ask for the instants just
            // before and just after a change, such as 0.12 and 0.13, without waiting for time to
            // pass.
            layout::paint_scene(figure, {*ImGui::GetWindowDrawList(), env_, store_.demo_only()},
                                window, {step, phase});
            ImGui::End();
        });
        // Returned by value, so the caller's Recording outlives the scope that ends here, and
        // several moments can be held side by side.
        return listening.last();
    }

    // The one preview painted, a split.
    static layout::SplitPreview split_preview(const Recording& r) {
        // EXPECT with a plain return stands in for ASSERT, which can't be used in a function that
        // returns a value. A wrong count or kind gives an empty preview, so callers can read its
        // fields without a null check.
        EXPECT_EQ(r.previews.size(), 1u);
        if (r.previews.size() != 1)
            return {};
        // get_if gives null when the variant holds a join, swap or pop-out preview.
        const auto* split = std::get_if<layout::SplitPreview>(&r.previews[0]);
        EXPECT_NE(split, nullptr);
        return split != nullptr ? *split : layout::SplitPreview{};
    }
};

TEST_F(LayoutChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndKeepsItsClock) {
    // The captions are fetched through env_ for each figure, since some of them name keys as the
    // reader's platform and keymap write them.
    each_figure_draws_in_its_height_and_keeps_its_clock(
        CASES, [&](HelpFigure f) { return layout::shown_captions(f.index, env_); });
}

TEST_F(LayoutChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

// At an interface scale a figure is its 100 % drawing magnified as a whole: laid out in the
// page's width over the scale, its frame and the extent of all it paints (the miniatures' area
// names among it) stand at the scale times their 100 % places from the figure's corner, and
// the figure takes the scale times its height on the page (its labels stayed at their 100 %
// size, a third of the page's text at 150 %).
TEST_F(LayoutChapter, AtAnInterfaceScaleAFigureIsItsHundredPercentDrawingMagnified) {
    constexpr float ZOOM = 1.5F;
    constexpr float TOP = 30;

    struct Drawn {
        std::vector<ImVec2> points;  // from the figure's top left corner
        float height = 0;
    };

    // Draws one figure at a given scale and returns its height and its vertices relative to its
    // own corner. Both runs then have the same origin, and the comparison comes down to a
    // multiplication.
    const auto drawn = [&](HelpFigure figure, float zoom) {
        (void)settings_sync::set_visuals(0, std::nullopt, zoom);
        Drawn out;
        ImGuiIO& io = ImGui::GetIO();
        // ImGui's value for no mouse at all. A pointer left over an item by an earlier test could
        // light it and change what is painted.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        // Two passes let ImGui's sizes settle after the change of scale. The points are cleared in
        // each pass, so the second frame's are the ones kept.
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                // The page grows with the scale: 600 by 900 becomes 900 by 1350 at 1.5. Width over
                // scale stays 600, so both drawings are laid out in the same width and wrap alike.
                ImGui::SetNextWindowSize({600 * zoom, 900 * zoom});
                ImGui::Begin("page", nullptr,
                             ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
                // Pushes the figure down from the page's top, 30 at 100 % and 45 at 150 %, so a
                // figure that took its origin from the page and not from the cursor would come out
                // displaced.
                ImGui::Dummy({10, TOP * zoom});
                const ImVec2 corner = ImGui::GetCursorScreenPos();
                ImDrawList& painter = *ImGui::GetWindowDrawList();
                // The vertex count before the figure paints. Vertices from here on are the
                // figure's own, and anything the window put in earlier stays out.
                const int first = painter.VtxBuffer.Size;
                figure_scope(figure, env_, store_);
                // Must directly follow figure_scope: GetItemRectSize reports the last item
                // submitted, which is then the figure.
                out.height = ImGui::GetItemRectSize().y;
                out.points.clear();
                for (int v = first; v < painter.VtxBuffer.Size; ++v)
                    out.points.push_back({painter.VtxBuffer[v].pos.x - corner.x,
                                          painter.VtxBuffer[v].pos.y - corner.y});
                ImGui::End();
                access::end_frame();
            });
        }
        (void)settings_sync::set_visuals(0, std::nullopt, 1.0F);
        return out;
    };
    // The figures are drawn with Japanese texts here, and the last line of the test sets English
    // again for the tests that follow.
    i18n::set_locales({"ja"});
    for (const LayoutFigure f :
         {LayoutFigure::Themes, LayoutFigure::FixedSize, LayoutFigure::Maximize}) {
        SCOPED_TRACE(static_cast<int>(f));
        const Drawn plain = drawn(layout_figure(f), 1.0F);
        const Drawn zoomed = drawn(layout_figure(f), ZOOM);
        // Both heights are page heights. A figure 200 high at 100 % must take 300 at 150 %, give
        // or take a pixel of rounding.
        EXPECT_NEAR(zoomed.height, plain.height * ZOOM, 1.0F);
        // An empty list would leave box() with its inverted start values, and the comparisons
        // below would mean nothing.
        ASSERT_FALSE(plain.points.empty());
        ASSERT_FALSE(zoomed.points.empty());
        // Starts inside out, with the minimum at FLT_MAX and the maximum at -FLT_MAX, so the first
        // point sets all four sides. x and y hold the top left corner, z and w the bottom right.
        const auto box = [](const std::vector<ImVec2>& points) {
            ImVec4 b{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
            for (const ImVec2 p : points)
                b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x),
                     std::max(b.w, p.y)};
            return b;
        };
        const ImVec4 a = box(plain.points);
        const ImVec4 b = box(zoomed.points);
        // A left edge 20 from the corner at 100 % must stand 30 from it at 150 %. Text stuck at
        // its 100 % size could shift the extent by more than the one pixel allowed.
        EXPECT_NEAR(b.x, a.x * ZOOM, 1.0F);
        EXPECT_NEAR(b.y, a.y * ZOOM, 1.0F);
        EXPECT_NEAR(b.z, a.z * ZOOM, 1.0F);
        EXPECT_NEAR(b.w, a.w * ZOOM, 1.0F);
        // The frame, painted first, stands magnified point for point.
        for (std::size_t i = 0; i < 8 && i < plain.points.size(); ++i) {
            // Twenty times stricter than the box check above, since these first vertices are
            // compared one by one in painting order.
            EXPECT_NEAR(zoomed.points[i].x, plain.points[i].x * ZOOM, 0.05F) << i;
            EXPECT_NEAR(zoomed.points[i].y, plain.points[i].y * ZOOM, 0.05F) << i;
        }
    }
    i18n::set_locales({"en"});
}

TEST_F(LayoutChapter, AnUnknownFigureDrawsNothingAndOneToComeSaysSoWithoutCaptions) {
    // FIGURE_COUNT is the first index past the end. Together with 255, the largest value the type
    // holds, it covers both ends of the unknown range.
    const HelpFigure unknown = layout_figure(layout::FIGURE_COUNT);
    frames(unknown, 2);
    // Nothing painted means the extent has no height, so an unknown figure takes no room on the
    // page.
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(layout::captions(layout::FIGURE_COUNT).empty());
    EXPECT_TRUE(layout::captions(255).empty());

    for (std::uint8_t index = 0; index < layout::FIGURE_COUNT; ++index) {
        SCOPED_TRACE(index);
        frames(layout_figure(index), 2);
        // Looks through the names of the last frame's accessible nodes for the note about a later
        // figure. Once found, the flag stays set.
        bool to_come = false;
        for (const access::Node& n : access::last_frame())
            to_come = to_come || n.name == i18n::tr("help-figure-later");
        // The note and the captions exclude each other, with built() deciding between them: a
        // built figure has captions and no note, one to come has the note and no captions.
        EXPECT_EQ(to_come, !layout::built(index));
        EXPECT_EQ(layout::captions(index).empty(), !layout::built(index));
        // The general lookup by HelpFigure must give the same list as the chapter's own, or the
        // chapter and its callers would disagree about a figure's texts.
        EXPECT_EQ(figure_captions(layout_figure(index), WHOLE_BUILD), layout::captions(index));
    }
}

TEST_F(LayoutChapter, TheSplitFigureEndsOnTheAreasTheDockingLibraryGivesForTheSameSplit) {
    // Before the click the four areas stand as laid out.
    const Recording before = scene(LayoutFigure::SplitCommand, 2, 0.12F);
    ASSERT_EQ(before.windows.size(), 1u);
    // Refers into before, which therefore has to stay alive to the end of the test. The loop below
    // still uses this window to place the expected areas.
    const layout::MockWindow& w = before.windows[0];
    EXPECT_FLOAT_EQ(w.scale, 0.58F);
    dk::DockTree tree = four_areas();
    // Compared before the tree is split further down, because the same tree variable then becomes
    // the expected result after the click.
    expect_areas(before.areas, expected_areas(tree, w));
    EXPECT_TRUE(before.flashes.empty());
    ASSERT_TRUE(before.pointer);
    EXPECT_TRUE(before.pointer->crosshair);

    // The same command on the same tree: the board split side by side where the pointer aims,
    // a third of the way across, the copy on the left.
    const dk::DockNodeKey board = *dk::tree::find_leaf_of_kind(tree, area(Editor::Board));
    // Element 0 is the board, the first leaf of four_areas(). The rectangle is at full size, the
    // space in which the gesture code expects its points.
    const dk::Rect board_rect =
        dk::tree::layout(tree, layout::full_size(w.content, w)).leaves[0].rect;
    const dk::Vec2 aim{board_rect.min_x + 0.34F * board_rect.width(),
                       board_rect.min_y + 0.5F * board_rect.height()};
    // The library turns the aim point into a split. Being 0.34 of the way across gives the
    // fraction 0.34, and being left of the middle puts the new part first, on the left.
    const auto split =
        dk::gesture::split_direction(board_rect, aim, dk::gesture::SplitPreference::Vertical);
    EXPECT_NEAR(split.fraction, 0.34F, 1e-4);
    EXPECT_TRUE(split.new_first);
    // Uses the computed fraction and side, not literals, so the expected tree follows the library
    // if its gesture rules change.
    ASSERT_TRUE(dk::tree::split_duplicate(tree, board, dk::Orientation::Vertical, split.fraction,
                                          split.new_first));

    // The click falls between 0.12, where the old areas still stood, and 0.13. The other two
    // phases check that the new arrangement holds to the end of the step.
    for (const float phase : {0.13F, 0.5F, 0.999F}) {
        SCOPED_TRACE(phase);
        const Recording after = scene(LayoutFigure::SplitCommand, 2, phase);
        expect_areas(after.areas, expected_areas(tree, w));
        // The new area, the left of the two boards, flashes and fades.
        ASSERT_EQ(after.flashes.size(), 1u);
        EXPECT_FLOAT_EQ(after.flashes[0].rect.min.x, after.areas[0].rect.min.x);
        EXPECT_EQ(after.areas[0].editor, Editor::Board);
        EXPECT_EQ(after.areas[1].editor, Editor::Board);
        // The split takes one gap out of the board's old width, half of it from each side, at the
        // miniature's scale. The two new widths and that gap add up to the width before.
        EXPECT_NEAR(width(after.areas[0].rect) + width(after.areas[1].rect),
                    width(before.areas[0].rect) - 2 * dk::HALF_GAP * w.scale, 0.05);
        ASSERT_TRUE(after.pointer);
        // With the split done, the crosshair gives way to the ordinary arrow.
        EXPECT_FALSE(after.pointer->crosshair);
    }
    // The flash starts at full strength right after the click and has faded to nothing when the
    // step ends.
    EXPECT_NEAR(scene(LayoutFigure::SplitCommand, 2, 0.13F).flashes[0].strength, 1.0F, 0.01);
    EXPECT_NEAR(scene(LayoutFigure::SplitCommand, 2, 0.999F).flashes[0].strength, 0.0F, 0.01);
}

TEST_F(LayoutChapter, TheSplitFiguresMenusAndLitHalfFollowThePointer) {
    // The menu shows only once the right click is over, with no row lit until the pointer
    // enters one; past 0.6 the Area row stays lit and its submenu opens.
    EXPECT_TRUE(scene(LayoutFigure::SplitCommand, 0, 0.33F).menus.empty());
    const Recording menu = scene(LayoutFigure::SplitCommand, 0, 0.34F);
    ASSERT_EQ(menu.menus.size(), 1u);
    EXPECT_EQ(menu.menus[0].labels[2], i18n::tr("menu-group-area"));
    const Recording sub = scene(LayoutFigure::SplitCommand, 0, 0.95F);
    ASSERT_EQ(sub.menus.size(), 2u);
    // Both menus happen to have row 2 lit: Area in the context menu and the side-by-side split in
    // its submenu. The label checks tell the two apart.
    EXPECT_EQ(sub.menus[0].hovered, 2u);
    EXPECT_EQ(sub.menus[1].hovered, 2u);
    EXPECT_EQ(sub.menus[1].labels[2],
              input::actions::texts(input::actions::Action::SplitAreaVertical).first);
    // The board's Area submenu has Focus Mode; ten rows with the two separators.
    EXPECT_EQ(sub.menus[1].labels.size(), 10u);

    // Step 1: the lit half is on the pointer's side of the board's middle.
    struct Moment {
        float phase;
        bool left;
    };

    // The pointer goes right, left, right and left again, so the preview has to follow it back as
    // well as across.
    for (const Moment m :
         {Moment{0.0F, false}, Moment{0.25F, true}, Moment{0.55F, false}, Moment{0.99F, true}}) {
        SCOPED_TRACE(m.phase);
        const Recording r = scene(LayoutFigure::SplitCommand, 1, m.phase);
        const layout::SplitPreview p = split_preview(r);
        // The new part lies on the pointer's side: left of the middle it comes first, right of it
        // second.
        EXPECT_EQ(p.new_first, m.left);
        EXPECT_EQ(p.orientation, dk::Orientation::Vertical);
        ASSERT_TRUE(r.pointer);
        EXPECT_TRUE(r.pointer->crosshair);
        const MockRect board = area_of(r, Editor::Board);
        // The dividing line runs under the pointer. With a board starting at 20 and 200 wide, a
        // fraction of 0.25 puts line and pointer at 70.
        EXPECT_NEAR(board.min.x + p.fraction * width(board), r.pointer->at.x, 0.05);
    }
}

TEST_F(LayoutChapter, ANarrowFigureKeepsItsMenusInsideAndOpensTheSubmenuOnTheLeft) {
    // 320 wide against WINDOW's 680, too narrow for a submenu to open to the right of its menu.
    const MockRect narrow{{10, 10}, {330, 282}};
    const Recording wide = scene(LayoutFigure::SplitCommand, 0, 0.95F);
    ASSERT_EQ(wide.menus.size(), 2u);
    // The control case: with room enough the submenu opens on the right, so the left opening
    // checked below comes from the width alone.
    EXPECT_GT(wide.menus[1].box.min.x, wide.menus[0].box.min.x);
    for (const LayoutFigure figure : {LayoutFigure::SplitCommand, LayoutFigure::AreasMenu}) {
        SCOPED_TRACE(static_cast<int>(figure));
        // Each figure opens its submenu at a different time, so each gets a moment when both of
        // its menus are on screen.
        const Recording r = figure == LayoutFigure::SplitCommand ? scene(figure, 0, 0.95F, narrow)
                                                                 : scene(figure, 1, 0.9F, narrow);
        ASSERT_EQ(r.menus.size(), 2u);
        for (const Recording::Menu& m : r.menus) {
            EXPECT_GE(m.box.min.x, narrow.min.x - 0.01);
            EXPECT_LE(m.box.max.x, narrow.max.x + 0.01);
            EXPECT_GE(m.box.min.y, narrow.min.y - 0.01);
        }
        // The Panel submenu's eighteen rows are taller than the figure: it starts at the top.
        if (figure == LayoutFigure::SplitCommand) {
            EXPECT_LE(r.menus[1].box.max.y, narrow.max.y + 0.01);
        }
        EXPECT_LT(r.menus[1].box.min.x, r.menus[0].box.min.x);
    }
}

TEST_F(LayoutChapter, TheAreaMenuFigureChangesThePanelOfTheAdvancedLayoutsCommentArea) {
    // This figure uses the Advanced experience's standard layout and not four_areas(), since it
    // needs an area that shows comments.
    const dk::DockTree standard =
        experience::standard_layout(app::settings::Experience::Advanced).tree;
    const Recording start = scene(LayoutFigure::AreasMenu, 0, 0.44F);
    ASSERT_EQ(start.windows.size(), 1u);
    const layout::MockWindow& w = start.windows[0];
    expect_areas(start.areas, expected_areas(standard, w));
    EXPECT_TRUE(start.menus.empty());
    // One menu here and none at 0.44, which places its opening between the two phases.
    EXPECT_EQ(scene(LayoutFigure::AreasMenu, 0, 0.46F).menus.size(), 1u);

    // In the Panel submenu the dot marks Comment and the pointer ends on Darodavuz Nodes.
    const Recording choosing = scene(LayoutFigure::AreasMenu, 1, 0.99F);
    ASSERT_EQ(choosing.menus.size(), 2u);
    const Recording::Menu& panels = choosing.menus[1];
    // One row fewer than there are editors, so one of them is not offered in this submenu.
    EXPECT_EQ(panels.labels.size(), areas::EDITOR_COUNT - 1);
    EXPECT_EQ(panels.hovered, 6u);
    EXPECT_EQ(panels.labels[6], areas::name(Editor::GraphForce));
    EXPECT_TRUE(panels.checked[3]);
    EXPECT_EQ(panels.labels[3], areas::name(Editor::Comment));
    // The dots work as radio marks: a second one would claim that the area shows two panels at
    // once.
    EXPECT_EQ(std::count(panels.checked.begin(), panels.checked.end(), true), 1);

    // Chosen: the same areas, the Comment one now showing the graph, outlined and fading.
    dk::DockTree changed = standard;
    // changed is a copy, so the leaf is looked up and replaced there while standard keeps the
    // arrangement from before the choice.
    const dk::DockNodeKey comment = *dk::tree::find_leaf_of_kind(changed, area(Editor::Comment));
    dk::tree::replace_area(changed, comment, area(Editor::GraphForce));
    const Recording chosen = scene(LayoutFigure::AreasMenu, 2, 0.21F);
    expect_areas(chosen.areas, expected_areas(changed, w));
    EXPECT_TRUE(chosen.menus.empty());
    ASSERT_EQ(chosen.flashes.size(), 1u);
    EXPECT_NEAR(chosen.flashes[0].strength, 1.0F, 0.01);
    EXPECT_FLOAT_EQ(chosen.flashes[0].rect.min.x, area_of(chosen, Editor::GraphForce).min.x);
    EXPECT_NEAR(scene(LayoutFigure::AreasMenu, 2, 0.999F).flashes[0].strength, 0.0F, 0.01);
    // The moment before the choice, with both menus still open at 0.2 and gone at 0.21. The
    // arrangement changes in the same instant as the menus close.
    EXPECT_EQ(scene(LayoutFigure::AreasMenu, 2, 0.2F).menus.size(), 2u);
}

TEST_F(LayoutChapter, TheCornerDragPreviewsTheLibrarysDockAndEndsWithTheChartAcrossTheTop) {
    // The grip fades in between 0.35 and 0.55; over the chart itself nothing would happen.
    EXPECT_FLOAT_EQ(scene(LayoutFigure::CornerDrag, 0, 0.3F).grips.at(0), 0.0F);
    // Halfway through the fade: (0.45 - 0.35) / (0.55 - 0.35) = 0.5.
    EXPECT_NEAR(scene(LayoutFigure::CornerDrag, 0, 0.45F).grips.at(0), 0.5F, 1e-4);
    EXPECT_FLOAT_EQ(scene(LayoutFigure::CornerDrag, 0, 0.6F).grips.at(0), 1.0F);
    const Recording on_chart = scene(LayoutFigure::CornerDrag, 0, 0.8F);
    EXPECT_TRUE(on_chart.previews.empty());
    // The crosshair shows that a drag is under way even though no drop is on offer here, so the
    // two are checked separately.
    EXPECT_TRUE(on_chart.pointer->crosshair);
    EXPECT_FALSE(scene(LayoutFigure::CornerDrag, 0, 0.4F).pointer->crosshair);

    // Resting over the board: the library's dock target at that point, in miniature.
    const Recording docking = scene(LayoutFigure::CornerDrag, 1, 0.99F);
    const layout::MockWindow& w = docking.windows.at(0);
    const dk::DockTree tree = four_areas();
    const dk::DockNodeKey chart = *dk::tree::find_leaf_of_kind(tree, area(Editor::Chart));
    const dk::Rect content = layout::full_size(w.content, w);
    const dk::Layout laid = dk::tree::layout(tree, content);
    // The dragged area's full-size rectangle, whose width and height the drop rules take. The
    // chart is the last leaf of four_areas(), and the check below confirms it before the size is
    // used.
    const dk::Rect chart_rect = laid.leaves.back().rect;
    ASSERT_EQ(editor_of(tree, laid.leaves.back().key), Editor::Chart);
    // Turns a pointer position in the figure into the library's full-size space, the reverse of
    // in_figure: 58 to the right of the content's left edge is 100 at a scale of 0.58. It captures
    // tree by reference, so the tree must keep its starting arrangement while targets are still
    // being asked for.
    const auto target_at = [&](ImVec2 p) {
        return dk::dock::drop_target(
            tree, content, {(p.x - w.content.min.x) / w.scale, (p.y - w.content.min.y) / w.scale},
            chart, chart_rect.width(), chart_rect.height());
    };
    const auto beside = target_at(docking.pointer->at);
    ASSERT_TRUE(beside);
    const layout::SplitPreview shown = split_preview(docking);
    const MockRect span = layout::in_figure(beside->span_rect, w);
    EXPECT_NEAR(shown.rect.min.x, span.min.x, 0.01);
    EXPECT_NEAR(shown.rect.max.x, span.max.x, 0.01);
    // A fraction has no unit, so unlike the rectangle above it is compared without scaling.
    EXPECT_FLOAT_EQ(shown.fraction, beside->fraction);
    EXPECT_EQ(shown.orientation, dk::Orientation::Horizontal);
    EXPECT_TRUE(shown.new_first);
    // It is the board alone at the dock point, the whole window at the edge.
    EXPECT_NEAR(width(shown.rect), width(area_of(docking, Editor::Board)), 0.01);
    // Nearer the edge the target's span grows from the board to the whole window, which is what
    // lets the chart end up across the full width.
    const layout::SplitPreview at_edge = split_preview(scene(LayoutFigure::CornerDrag, 2, 0.99F));
    EXPECT_NEAR(width(at_edge.rect), width(w.content), 0.01);

    // Let go: the library's move of the chart to that span.
    const Recording before = scene(LayoutFigure::CornerDrag, 3, 0.1F);
    EXPECT_EQ(before.previews.size(), 1u);
    EXPECT_EQ(before.areas.size(), 4u);
    const auto edge = target_at(before.pointer->at);
    ASSERT_TRUE(edge);
    // The move is made on a copy, which leaves tree as target_at needs it.
    dk::DockTree moved = tree;
    // The drop target's own key, orientation, fraction and side go straight into the move, so
    // preview and result can't be checked against different rules.
    ASSERT_TRUE(dk::tree::move_leaf(moved, chart, edge->span_key, edge->orientation, edge->fraction,
                                    edge->new_first));
    const Recording after = scene(LayoutFigure::CornerDrag, 3, 0.11F);
    expect_areas(after.areas, expected_areas(moved, w));
    const MockRect top = area_of(after, Editor::Chart);
    EXPECT_NEAR(top.min.y, w.content.min.y, 0.01);
    EXPECT_NEAR(width(top), width(w.content), 0.01);
    EXPECT_TRUE(after.previews.empty());
    ASSERT_EQ(after.flashes.size(), 1u);
    EXPECT_NEAR(after.flashes[0].strength, 1.0F, 0.01);
    EXPECT_FALSE(after.pointer->crosshair);
}

TEST_F(LayoutChapter, TheJoinFigureDarkensTheBandWithShiftHeldAndEndsWithCandidatesInMovesPlace) {
    // Just after 0.15 the pointer is still in Candidates' corner: a split of Candidates itself,
    // whose new part is the library's smallest half.
    EXPECT_TRUE(scene(LayoutFigure::Join, 0, 0.15F).previews.empty());
    const Recording corner = scene(LayoutFigure::Join, 0, 0.16F);
    const layout::MockWindow& w = corner.windows.at(0);
    const layout::SplitPreview own = split_preview(corner);
    const MockRect candidates = area_of(corner, Editor::Candidates);
    EXPECT_NEAR(own.rect.min.x, candidates.min.x, 0.01);
    // A split of its own area runs across the longer side, so the length that the fraction refers
    // to is picked the same way.
    const bool wide = width(candidates) > height(candidates);
    const float across = wide ? width(candidates) : height(candidates);
    // Fraction times length gives the new part in the miniature, and dividing by the scale brings
    // it to full-size pixels, the unit of MIN_HALF_SHARE.
    EXPECT_NEAR(own.fraction * across / w.scale, dk::MIN_HALF_SHARE, 0.05);
    EXPECT_TRUE(own.new_first);
    // The key cap's text tells a held key from a released one. The match is on the whole text, so
    // the plain "Shift" looked for after the release is a different entry.
    EXPECT_NE(std::find(corner.texts.begin(), corner.texts.end(), "Shift (pressed)"),
              corner.texts.end());

    // In the band: the join, its arrow into Moves above.
    const Recording band = scene(LayoutFigure::Join, 0, 0.99F);
    ASSERT_EQ(band.previews.size(), 1u);
    const auto* join = std::get_if<layout::JoinPreview>(&band.previews[0]);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->side, dk::DockSide::Top);
    const MockRect moves = area_of(band, Editor::Moves);
    // The band lies along the bottom of Moves, the edge it shares with Candidates below, from
    // where the pointer came.
    EXPECT_NEAR(join->band.max.y, moves.max.y, 0.01);
    // The strip is a share of the area's height up to a maximum. Both are full-size measures, so
    // the miniature's heights are divided by the scale before the comparison.
    EXPECT_NEAR(height(join->band) / w.scale,
                std::min(dk::DROP_STRIP_SHARE * height(moves) / w.scale, dk::DROP_STRIP_MAX), 0.05);

    // Farther in: a move into Moves, split across at 0.3 with the new part above.
    const layout::SplitPreview farther = split_preview(scene(LayoutFigure::Join, 1, 0.45F));
    EXPECT_EQ(farther.orientation, dk::Orientation::Horizontal);
    EXPECT_NEAR(farther.fraction, 0.3F, 1e-3);
    EXPECT_TRUE(farther.new_first);

    // Let go: the library removes Moves and Candidates takes the whole column.
    dk::DockTree joined = four_areas();
    // Removing a leaf gives its room to what is left of its split, here Candidates. That makes a
    // join towards Moves the same as taking Moves away.
    dk::tree::remove_leaf(joined, *dk::tree::find_leaf_of_kind(joined, area(Editor::Moves)));
    const Recording after = scene(LayoutFigure::Join, 2, 0.11F);
    expect_areas(after.areas, expected_areas(joined, w));
    EXPECT_NEAR(area_of(after, Editor::Candidates).min.y, moves.min.y, 0.01);
    EXPECT_NE(std::find(after.texts.begin(), after.texts.end(), "Shift"), after.texts.end());
    ASSERT_EQ(after.flashes.size(), 1u);
    EXPECT_TRUE(after.previews.empty());
    // At 0.1 the key is still down and the join still previewed. The release falls between this
    // and 0.11.
    EXPECT_EQ(scene(LayoutFigure::Join, 2, 0.1F).previews.size(), 1u);
}

TEST_F(LayoutChapter, WithTheCommandKeyTwoPanelsTradePlacesAndWithShiftTooAWindowOpens) {
    // Compares whole texts, so looking for "Ctrl" doesn't match "Ctrl (pressed)". The check of the
    // released key relies on that.
    const auto has = [](const Recording& r, const std::string& text) {
        return std::find(r.texts.begin(), r.texts.end(), text) != r.texts.end();
    };
    // The keys as the reader's platform writes them, in the captions and on the key cap; the
    // search index has only the captions that name no key.
    for (const bool apple : {false, true}) {
        // Changes the fixture's environment, which both the captions and the key caps are drawn
        // from, so one switch must reach both.
        env_.apple_keys = apple;
        const std::string key = apple ? "Cmd" : "Ctrl";
        const auto shown = layout::shown_captions(4, env_);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_NE(shown[0].find(key), std::string::npos);
        EXPECT_NE(shown[2].find(key), std::string::npos);
        EXPECT_TRUE(has(scene(LayoutFigure::DragModifiers, 0, 0.5F), key + " (pressed)"));
        EXPECT_TRUE(has(scene(LayoutFigure::DragModifiers, 2, 0.5F), key + "+Shift (pressed)"));
        EXPECT_TRUE(has(scene(LayoutFigure::DragModifiers, 1, 0.1F), key));
    }
    env_.apple_keys = false;
    // Captions 0 and 2 name a key, as the loop has just shown, so the platform-independent list
    // keeps 1 and 3. The shown ones are taken with apple_keys back at false.
    EXPECT_EQ(layout::captions(4), (std::vector<std::string>{layout::shown_captions(4, env_)[1],
                                                             layout::shown_captions(4, env_)[3]}));

    // No swap shows before 0.1 nor over Moves itself; over the board, both outlined.
    EXPECT_TRUE(scene(LayoutFigure::DragModifiers, 0, 0.1F).previews.empty());
    // Past 0.1 the drag has begun, but the pointer is still over the area it started from, and
    // swapping an area with itself offers nothing.
    EXPECT_TRUE(scene(LayoutFigure::DragModifiers, 0, 0.15F).previews.empty());
    const Recording dragging = scene(LayoutFigure::DragModifiers, 0, 0.99F);
    ASSERT_EQ(dragging.previews.size(), 1u);
    const auto* swap = std::get_if<layout::SwapPreview>(&dragging.previews[0]);
    ASSERT_NE(swap, nullptr);
    // a is the area being dragged and b the one under the pointer.
    EXPECT_FLOAT_EQ(swap->a.min.x, area_of(dragging, Editor::Moves).min.x);
    EXPECT_FLOAT_EQ(swap->b.min.x, area_of(dragging, Editor::Board).min.x);

    // Let go: the library's swap of the two.
    const layout::MockWindow& w = dragging.windows.at(0);
    EXPECT_EQ(scene(LayoutFigure::DragModifiers, 1, 0.1F).previews.size(), 1u);
    dk::DockTree swapped = four_areas();
    // Just the two panels change places. The splits and their fractions stay, so Moves takes the
    // board's size and the board that of Moves.
    ASSERT_TRUE(dk::tree::swap_leaves(swapped,
                                      *dk::tree::find_leaf_of_kind(swapped, area(Editor::Moves)),
                                      *dk::tree::find_leaf_of_kind(swapped, area(Editor::Board))));
    const Recording traded = scene(LayoutFigure::DragModifiers, 1, 0.11F);
    expect_areas(traded.areas, expected_areas(swapped, w));
    // Both areas changed, so both are outlined. A dock or a join flashes one.
    EXPECT_EQ(traded.flashes.size(), 2u);
    EXPECT_TRUE(traded.previews.empty());

    // With Shift too: the chart's area darkened and a small window at the pointer, then a
    // window of its own with a copy of the chart, the chart's area staying.
    const Recording popping = scene(LayoutFigure::DragModifiers, 2, 0.11F);
    ASSERT_EQ(popping.previews.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<layout::PopOutPreview>(popping.previews[0]));
    for (const float phase : {0.11F, 0.2F, 0.99F}) {
        SCOPED_TRACE(phase);
        const Recording opened = scene(LayoutFigure::DragModifiers, 3, phase);
        ASSERT_EQ(opened.windows.size(), 2u);
        // Four areas in the main window and one in the new one. The main window's are recorded
        // first, which the split into first(4) and index 4 depends on.
        ASSERT_EQ(opened.areas.size(), 5u);
        expect_areas(std::span(opened.areas).first(4), expected_areas(four_areas(), w));
        EXPECT_EQ(opened.areas[4].editor, Editor::Chart);
        const MockRect own = opened.windows[1].outer;
        // The new window has to fit within the figure's rectangle, since a window hanging over its
        // edge would be painted over the rest of the page.
        EXPECT_GE(own.min.x, WINDOW.min.x);
        EXPECT_LE(own.max.x, WINDOW.max.x + 0.01);
        EXPECT_LE(own.max.y, WINDOW.max.y + 0.01);
        EXPECT_TRUE(has(opened, i18n::tr("help-layout-popout-title",
                                         {{"panels", areas::name(Editor::Chart)}})));
    }
}

TEST_F(LayoutChapter, TheBorderDragMovesTheSplitsTheLibraryLaysOutUnderTheDoubleArrow) {
    // The arrow comes to the gap beside the board, then turns into the double arrow there.
    const Recording start = scene(LayoutFigure::BorderDrag, 0, 0);
    ASSERT_TRUE(start.pointer);
    // An empty optional means the plain arrow. When set, true is the double arrow from side to
    // side and false the one up and down.
    EXPECT_FALSE(start.pointer->resize);
    // The starting point is a share of the figure's rectangle: 10 + 0.3 × 680 = 214 across and 10
    // + 0.3 × 272 = 91.6 down.
    EXPECT_NEAR(start.pointer->at.x, WINDOW.min.x + 0.3F * width(WINDOW), 0.01);
    EXPECT_NEAR(start.pointer->at.y, WINDOW.min.y + 0.3F * height(WINDOW), 0.01);
    const Recording at_gap = scene(LayoutFigure::BorderDrag, 0, 0.51F);
    EXPECT_EQ(at_gap.pointer->resize, std::optional<bool>(true));
    const MockRect board = area_of(at_gap, Editor::Board);
    // The middle of the gap is half a gap to the right of the board's edge, scaled down like
    // everything else in the miniature.
    EXPECT_NEAR(at_gap.pointer->at.x, board.max.x + dk::HALF_GAP * 0.58F, 0.01);

    // The splits' fractions as the page says, laid out by the library.
    struct Moment {
        std::size_t step;
        float phase;
        Editor leaf;
        float fraction;
    };

    const layout::MockWindow& w = start.windows.at(0);
    // In step 1 the board's split goes from 0.6 to 0.44 and then to 0.76. In step 2 the chart's
    // split is back at its starting 0.72 at each of the three rests.
    for (const Moment m :
         {Moment{1, 0, Editor::Board, 0.6F}, Moment{1, 0.25F, Editor::Board, 0.44F},
          Moment{1, 0.75F, Editor::Board, 0.76F}, Moment{2, 0.1F, Editor::Chart, 0.72F},
          Moment{2, 0.5F, Editor::Chart, 0.72F}, Moment{2, 0.95F, Editor::Chart, 0.72F}}) {
        SCOPED_TRACE(m.step * 100 + static_cast<std::size_t>(m.phase * 100));
        // A fresh tree for each moment, so a fraction set for one doesn't carry over into the
        // next.
        dk::DockTree tree = four_areas();
        // The leaf picks the split: the board's parent is the side-by-side split at 0.6, and the
        // chart's is the root split at 0.72.
        const auto parent =
            dk::tree::parent_split(tree, *dk::tree::find_leaf_of_kind(tree, area(m.leaf)));
        tree.split(parent->first)->size.fraction = m.fraction;
        const Recording r = scene(LayoutFigure::BorderDrag, m.step, m.phase);
        expect_areas(r.areas, expected_areas(tree, w));
        EXPECT_EQ(r.pointer->resize, std::optional<bool>(m.step == 1));
    }
    // Between its rests the border above the chart has moved.
    EXPECT_LT(area_of(scene(LayoutFigure::BorderDrag, 2, 0.3F), Editor::Chart).min.y,
              area_of(start, Editor::Chart).min.y - 10);
}

TEST_F(LayoutChapter, AShrinkingWindowKeepsTheAdvancedLayoutsFixedAreasAtTheirSize) {
    const dk::DockTree advanced =
        experience::standard_layout(app::settings::Experience::Advanced).tree;
    const Recording full = scene(LayoutFigure::FixedSize, 0, 0.1F);
    const Recording narrow = scene(LayoutFigure::FixedSize, 0, 0.55F);
    EXPECT_NEAR(width(full.windows.at(0).outer), width(WINDOW), 0.01);
    // 0.6 × 680 = 408 wide at the narrowest, against the full 680 at phase 0.1.
    EXPECT_NEAR(width(narrow.windows.at(0).outer), 0.6F * width(WINDOW), 0.01);
    // Laid out again in the narrowed window, so the library decides which areas give way and which
    // keep their size.
    expect_areas(narrow.areas, expected_areas(advanced, narrow.windows[0]));
    // The three fixed areas are outlined, and keep their size as the window narrows and
    // shortens.
    std::vector<Editor> outlined;
    // An outline carries no editor, so each is matched to an area by its top left corner. One that
    // fits no area adds nothing, and the list below then comes out too short.
    for (const MockRect& r : narrow.outlines)
        for (const Recording::Area& a : narrow.areas)
            if (a.rect.min.x == r.min.x && a.rect.min.y == r.min.y)
                outlined.push_back(a.editor);
    // Sorted by enumerator value, so the comparison doesn't depend on the order in which the
    // outlines are painted.
    std::sort(outlined.begin(), outlined.end());
    EXPECT_EQ(outlined,
              (std::vector<Editor>{Editor::Tools, Editor::MoveControls, Editor::Players}));
    EXPECT_NEAR(width(area_of(narrow, Editor::Tools)), width(area_of(full, Editor::Tools)), 0.01);
    // The board takes up the loss. Without this check the fixed areas could keep their width just
    // because nothing had shrunk.
    EXPECT_LT(width(area_of(narrow, Editor::Board)), width(area_of(full, Editor::Board)) - 20);
    const Recording short_window = scene(LayoutFigure::FixedSize, 1, 0.55F);
    EXPECT_NEAR(height(short_window.windows.at(0).outer), 0.7F * height(WINDOW), 0.01);
    // The fixed heights are full-size pixels: 28 × 0.58 = 16.24 for the move controls and 32 ×
    // 0.58 = 18.56 for the players, whatever the window's height.
    EXPECT_NEAR(height(area_of(short_window, Editor::MoveControls)), 28 * 0.58F, 0.01);
    EXPECT_NEAR(height(area_of(short_window, Editor::Players)), 32 * 0.58F, 0.01);
    EXPECT_EQ(short_window.pointer->resize, std::optional<bool>(false));
    EXPECT_NEAR(height(scene(LayoutFigure::FixedSize, 1, 0.96F).windows.at(0).outer),
                height(WINDOW), 0.01);
}

TEST_F(LayoutChapter, AColumnIsAddedFromTheLayoutMenuAndClosedFromItsAreaMenu) {
    const Recording choosing = scene(LayoutFigure::AddClose, 0, 0.78F);
    ASSERT_EQ(choosing.menus.size(), 2u);
    EXPECT_EQ(choosing.menus[0].hovered, 0u);
    EXPECT_EQ(choosing.menus[1].labels[1],
              input::actions::texts(input::actions::Action::AddRightColumn).first);
    // The row is lit but not yet clicked, so the column isn't there. One hundredth later it is.
    EXPECT_EQ(choosing.areas.size(), 4u);

    const layout::MockWindow& w = choosing.windows.at(0);
    dk::DockTree added = four_areas();
    // The column is added along the whole right edge, so the four areas keep their arrangement in
    // a narrower space to its left.
    ASSERT_TRUE(dk::tree::add_edge_area(added, dk::DockSide::Right, area(Editor::Blank)));
    const Recording column = scene(LayoutFigure::AddClose, 0, 0.79F);
    EXPECT_TRUE(column.menus.empty());
    expect_areas(column.areas, expected_areas(added, w));
    const MockRect blank = area_of(column, Editor::Blank);
    EXPECT_NEAR(blank.max.x, w.content.max.x, 0.01);
    ASSERT_EQ(column.flashes.size(), 1u);
    EXPECT_NEAR(column.flashes[0].strength, 1.0F, 0.01);

    // The blank area's Area submenu has no Focus Mode; its last row closes it.
    const Recording closing = scene(LayoutFigure::AddClose, 1, 0.8F);
    ASSERT_EQ(closing.menus.size(), 2u);
    // One row fewer than the board's ten, as Focus Mode is left out.
    EXPECT_EQ(closing.menus[1].labels.size(), 9u);
    EXPECT_EQ(std::count(closing.menus[1].labels.begin(), closing.menus[1].labels.end(),
                         input::actions::texts(input::actions::Action::FocusMode).first),
              0);
    EXPECT_EQ(closing.menus[1].hovered, 8u);
    EXPECT_EQ(closing.areas.size(), 5u);
    const Recording closed = scene(LayoutFigure::AddClose, 1, 0.83F);
    // Closing the column brings back exactly the tree from before it was added, so the figure can
    // start over without a jump.
    expect_areas(closed.areas, expected_areas(four_areas(), w));
    EXPECT_EQ(closed.flashes.size(), 2u);
    EXPECT_NEAR(scene(LayoutFigure::AddClose, 1, 0.9999F).flashes.at(0).strength, 0.0F, 0.01);
}

TEST_F(LayoutChapter, TheBoardAreaGrowsToTheWholeWindowAndInFocusModeTheMenuBarGoesToo) {
    const auto has = [](const Recording& r, const std::string& text) {
        return std::find(r.texts.begin(), r.texts.end(), text) != r.texts.end();
    };
    // Reads env_.keymap when called, so it gives the chord of whatever keymap is set at that
    // moment.
    const auto chord = [&](input::actions::Action a) {
        return pages::first_chord({env_.keymap, env_.apple_keys}, a);
    };
    // Checked first because the chord is dereferenced below for the key cap's text.
    ASSERT_TRUE(chord(input::actions::Action::MaximizeArea));
    const dk::DockTree advanced =
        experience::standard_layout(app::settings::Experience::Advanced).tree;

    // The key is pressed before the change starts; the layout is the normal one until 0.3.
    const Recording pressed = scene(LayoutFigure::Maximize, 0, 0.2F);
    EXPECT_TRUE(has(pressed, *chord(input::actions::Action::MaximizeArea) + " (pressed)"));
    expect_areas(pressed.areas, expected_areas(advanced, pressed.windows.at(0)));
    const MockRect board = area_of(pressed, Editor::Board);
    EXPECT_NEAR(pressed.pointer->at.x, board.min.x + 0.62F * width(board), 0.01);

    // Maximized: the board area alone covers the content; in Focus Mode the bar is gone.
    struct Moment {
        std::size_t step;
        float phase;
        bool grown;
        float bar;
    };

    // Each row gives a moment, whether the board covers the content, and the menu bar's height.
    // Steps 0 and 1 maximize and go back with the bar in place, step 2 enters Focus Mode, and step
    // 3 starts still in it and leaves it.
    for (const Moment m :
         {Moment{0, 0.6F, true, 16}, Moment{1, 0.6F, false, 16}, Moment{2, 0.6F, true, 0},
          Moment{3, 0.0F, true, 0}, Moment{3, 0.6F, false, 16}}) {
        SCOPED_TRACE(m.step * 100 + static_cast<std::size_t>(m.phase * 100));
        const Recording r = scene(LayoutFigure::Maximize, m.step, m.phase);
        const layout::MockWindow& w = r.windows.at(0);
        // The content starts 2 below the bar: 16 + 2 = 18 under the window's top normally, and 2
        // in Focus Mode.
        EXPECT_NEAR(w.content.min.y - w.outer.min.y, m.bar + 2, 0.01);
        const std::size_t normal = dk::tree::leaf_count(advanced);
        // The normal areas are still recorded under the grown board, which is painted last as one
        // more, so the count rises by one and it is found at the back.
        ASSERT_EQ(r.areas.size(), normal + (m.grown ? 1 : 0));
        if (m.grown) {
            EXPECT_EQ(r.areas.back().editor, Editor::Board);
            EXPECT_NEAR(r.areas.back().rect.min.y, w.content.min.y, 0.01);
            EXPECT_NEAR(width(r.areas.back().rect), width(w.content), 0.01);
            EXPECT_NEAR(height(r.areas.back().rect), height(w.content), 0.01);
        }
    }

    // With no key for the commands: the label on the key cap, the menu path in the caption.
    input::keymap::Keymap none;
    // Points the environment at a keymap with no chords. It is a local of the test, so it has to
    // outlive every scene and caption asked for below.
    env_.keymap = &none;
    EXPECT_TRUE(has(scene(LayoutFigure::Maximize, 0, 0.5F),
                    input::actions::texts(input::actions::Action::MaximizeArea).first));
    const auto texts =
        layout::shown_captions(static_cast<std::uint8_t>(LayoutFigure::Maximize), env_);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[0].find(input::actions::texts(input::actions::Action::MaximizeArea).first),
              std::string::npos);
    // Captions 0 and 2 depend on the keymap, so the fixed list leaves them out. 1 and 3 read the
    // same with or without keys.
    EXPECT_EQ(layout::captions(static_cast<std::uint8_t>(LayoutFigure::Maximize)),
              (std::vector<std::string>{texts[1], texts[3]}));
}

TEST_F(LayoutChapter, TheDuplicatedChartOpensAWindowOfItsOwnWhoseAreasAreItsOwn) {
    const Recording choosing = scene(LayoutFigure::Duplicate, 0, 0.8F);
    ASSERT_EQ(choosing.menus.size(), 2u);
    EXPECT_EQ(choosing.menus[0].hovered, 2u);
    EXPECT_EQ(choosing.menus[1].labels.size(), 9u);
    EXPECT_EQ(choosing.menus[1].hovered, 5u);
    EXPECT_EQ(choosing.menus[1].labels[5],
              input::actions::texts(input::actions::Action::DuplicateArea).first);

    // Half of 680 is 340. The new window opens at 0.6 of that, 204, and has grown to the full 340
    // by phase 0.25.
    const float full_width = 0.5F * width(WINDOW);
    EXPECT_NEAR(width(scene(LayoutFigure::Duplicate, 1, 0).windows.at(1).outer), 0.6F * full_width,
                0.01);
    const Recording opened = scene(LayoutFigure::Duplicate, 1, 0.25F);
    ASSERT_EQ(opened.windows.size(), 2u);
    EXPECT_NEAR(width(opened.windows[1].outer), full_width, 0.01);
    EXPECT_EQ(opened.areas.size(), 5u);
    ASSERT_EQ(opened.flashes.size(), 1u);
    // area_of gives the first chart recorded, the one in the main window, so the flash marks the
    // area that was copied.
    EXPECT_FLOAT_EQ(opened.flashes[0].rect.min.x, area_of(opened, Editor::Chart).min.x);

    const auto title = [](const std::string& panels) {
        return i18n::tr("help-layout-popout-title", {{"panels", panels}});
    };
    const Recording before = scene(LayoutFigure::Duplicate, 2, 0.3F);
    EXPECT_EQ(before.areas.size(), 5u);
    EXPECT_NE(
        std::find(before.texts.begin(), before.texts.end(), title(areas::name(Editor::Chart))),
        before.texts.end());
    // Split at the middle in the new window only, the copy showing the tree.
    const Recording split = scene(LayoutFigure::Duplicate, 2, 0.31F);
    // Four in the main window and now two in the new one. At 0.3 the total was still five.
    ASSERT_EQ(split.areas.size(), 6u);
    // The second window has a tree of its own, here rebuilt from a single chart. The main window
    // is compared with an unchanged four_areas(), which shows that splitting one leaves the other
    // alone.
    dk::DockTree own = dk::tree::create(area(Editor::Chart));
    const auto copy =
        dk::tree::split_duplicate(own, own.root, dk::Orientation::Vertical, 0.5F, false);
    dk::tree::replace_area(own, *copy, area(Editor::Tree));
    expect_areas(std::span(split.areas).last(2), expected_areas(own, split.windows.at(1)));
    expect_areas(std::span(split.areas).first(4), expected_areas(four_areas(), split.windows[0]));
    // The window's title lists its panels, so it changes in the same frame as the split.
    EXPECT_NE(std::find(split.texts.begin(), split.texts.end(),
                        title(areas::name(Editor::Chart) + ", " + areas::name(Editor::Tree))),
              split.texts.end());
    ASSERT_EQ(split.flashes.size(), 1u);
    EXPECT_FLOAT_EQ(split.flashes[0].rect.min.x, split.areas.back().rect.min.x);
    EXPECT_FALSE(split.pointer);
}

TEST_F(LayoutChapter, TheThemesFigureFramesTheThemeInUseAndTheBackgroundsFigureShowsItsCells) {
    const dk::DockTree advanced =
        experience::standard_layout(app::settings::Experience::Advanced).tree;
    const std::size_t leaves = dk::tree::leaf_count(advanced);

    struct Row {
        const char* name;
        std::size_t framed;
    };

    // A copy of the settings, so that the theme can be changed for the figure while the program's
    // own stay as they are. env_ holds a pointer to it and sees each new name the loop sets.
    app::settings::Settings chosen = app_->shell.settings;
    env_.settings = &chosen;
    // The second number is the miniature expected to be framed. A theme name that isn't known
    // falls back to the first.
    for (const Row row : {Row{"light", 2}, Row{"high_contrast", 3}, Row{"no such theme", 0}}) {
        SCOPED_TRACE(row.name);
        chosen.display.interface_theme = row.name;
        // These figures have no step or phase and are drawn as on the page, so the test opens the
        // recording itself. The references below point into it and are good while it lives.
        layout::RecordingScope listening;
        frame(layout_figure(LayoutFigure::Themes));
        const Recording& r = listening.last();
        ASSERT_EQ(r.windows.size(), 4u);
        EXPECT_EQ(r.areas.size(), 4 * leaves);
        ASSERT_EQ(r.outlines.size(), 1u);
        // The frame stands 3 outside the miniature, so it surrounds the window without covering
        // its edge.
        EXPECT_FLOAT_EQ(r.outlines[0].min.x, r.windows[row.framed].outer.min.x - 3);
        EXPECT_FLOAT_EQ(r.outlines[0].min.y, r.windows[row.framed].outer.min.y - 3);
        // The texts recorded are exactly the captions, in their order. A stray label or a missing
        // caption breaks the match.
        EXPECT_EQ(r.texts, layout::captions(static_cast<std::uint8_t>(LayoutFigure::Themes)));
        // Two by two, left to right and then down.
        EXPECT_LT(r.windows[0].outer.max.x, r.windows[1].outer.min.x);
        EXPECT_FLOAT_EQ(r.windows[0].outer.min.x, r.windows[2].outer.min.x);
        EXPECT_LT(r.windows[1].outer.max.y, r.windows[3].outer.min.y);
    }

    layout::RecordingScope listening;
    frame(layout_figure(LayoutFigure::Backgrounds));
    const Recording& r = listening.last();
    ASSERT_EQ(r.windows.size(), 3u);
    EXPECT_EQ(r.areas.size(), 3 * leaves);
    const std::vector<layout::BackgroundCell> cells = layout::theme_cells();
    ASSERT_EQ(cells.size(), 3u);
    // The first cell sets no colour, so it shows the theme's own background. The other two
    // override it.
    EXPECT_FALSE(cells[0].window.color);
    EXPECT_EQ(cells[1].window.color, std::optional<std::string>("#2e3440"));
    EXPECT_EQ(cells[2].window.color, std::optional<std::string>("#d8d8d8"));
    EXPECT_FLOAT_EQ(cells[2].panels.opacity, 0.4F);
    // The caption states the opacity as a percentage, so the 0.4 above has to turn up in it as 40.
    EXPECT_NE(cells[2].caption.find("40"), std::string::npos);
    EXPECT_EQ(r.texts, layout::captions(static_cast<std::uint8_t>(LayoutFigure::Backgrounds)));
}

TEST_F(LayoutChapter, TheBackgroundUnderThePointerShowsOnTheChartAndAClickKeepsIt) {
    struct Moment {
        std::size_t step;
        float phase;
        std::optional<std::string> colour;  // the chart's own; none: the panels'
        std::size_t menus;
    };

    // No colour means that the chart still shows the panels' background. In step 1 it changes as
    // the pointer moves over the rows. In step 2 the first colour is back before the click, and
    // stays once the menus close between 0.39 and 0.41.
    for (const Moment& m : {Moment{0, 0.85F, std::nullopt, 3}, Moment{0, 0.25F, std::nullopt, 0},
                            Moment{1, 0.25F, "#2e3440", 3}, Moment{1, 0.6F, "#d8d8d8", 3},
                            Moment{1, 0.9F, "#000000", 3}, Moment{2, 0.39F, "#2e3440", 3},
                            Moment{2, 0.41F, "#2e3440", 0}, Moment{2, 0.99F, "#2e3440", 0}}) {
        SCOPED_TRACE(m.step * 100 + static_cast<std::size_t>(m.phase * 100));
        const Recording r = scene(LayoutFigure::AreaBackground, m.step, m.phase);
        EXPECT_EQ(r.menus.size(), m.menus);
        for (const Recording::Area& a : r.areas) {
            // The other areas keep the panels' background.
            const bool chart = a.editor == Editor::Chart;
            EXPECT_EQ(a.background.color, chart ? m.colour : std::nullopt);
            // The opacity is the panels' for the chart as well. Choosing a colour changes the
            // colour alone.
            EXPECT_FLOAT_EQ(a.background.opacity, 0.75F);
        }
    }
    // The Background list as the area menu has it: the default and the six shades as radio
    // rows, then Custom…, Choose File…, Tile and the opacity.
    const Recording open = scene(LayoutFigure::AreaBackground, 1, 0.25F);
    ASSERT_EQ(open.menus.size(), 3u);
    const Recording::Menu& list = open.menus[2];
    // The default takes row 0 and the shades rows 1 to 6, so the lit row 5 is slate. At this same
    // moment the chart shows #2e3440, which ties the row to the colour previewed.
    ASSERT_EQ(list.labels.size(), 14u);
    EXPECT_EQ(list.labels[0], i18n::tr("board-menu-panel-default"));
    EXPECT_EQ(list.labels[5], i18n::background_preset_name("slate"));
    EXPECT_EQ(list.hovered, 5u);
    EXPECT_EQ(list.labels[13], i18n::tr("board-menu-opacity"));
    EXPECT_EQ(open.menus[0].hovered, 1u);
    const Recording kept = scene(LayoutFigure::AreaBackground, 2, 0.41F);
    ASSERT_EQ(kept.flashes.size(), 1u);
    EXPECT_NEAR(kept.flashes[0].strength, 1.0F, 0.01);
}

TEST_F(LayoutChapter, TheSavedLayoutsFigureTypesTheNameSavesItResetsAndRestoresWritingNothing) {
    const std::string name = i18n::tr("help-layout-saved-sample-name");
    const auto has = [](const Recording& r, const std::string& text) {
        return std::find(r.texts.begin(), r.texts.end(), text) != r.texts.end();
    };
    const Recording empty = scene(LayoutFigure::SavedLayouts, 1, 0.08F);
    // The empty name field is recorded as an empty text, so this finds the field itself before
    // anything is typed.
    EXPECT_TRUE(has(empty, ""));
    EXPECT_TRUE(has(empty, i18n::tr("files-layouts-none")));
    EXPECT_TRUE(has(scene(LayoutFigure::SavedLayouts, 1, 0.45F), name));
    // The name is fully typed by now but not saved: the list still says it is empty at 0.8 and
    // stops at 0.81.
    EXPECT_TRUE(has(scene(LayoutFigure::SavedLayouts, 1, 0.8F), i18n::tr("files-layouts-none")));
    const Recording saved = scene(LayoutFigure::SavedLayouts, 1, 0.81F);
    EXPECT_FALSE(has(saved, i18n::tr("files-layouts-none")));
    EXPECT_TRUE(has(saved, i18n::tr("files-layouts-use")));
    EXPECT_TRUE(has(saved, i18n::tr("files-layouts-delete")));

    // Restore Layout is dimmed until a layout is saved; the arrangement is the saved one but
    // between the reset and the restore.
    struct Moment {
        std::size_t step;
        float phase;
        bool standard;
    };

    const dk::DockTree advanced =
        experience::standard_layout(app::settings::Experience::Advanced).tree;
    const std::size_t standard_count = dk::tree::leaf_count(advanced);
    // The loop below tells the two arrangements apart by their number of areas. If the standard
    // layout also had four, those checks would pass whatever was shown.
    ASSERT_NE(standard_count, 4u);
    // The reset falls between 0.8 and 0.81 of step 2 and the restore between the same phases of
    // step 3. The standard layout shows from the one to the other.
    for (const Moment m : {Moment{0, 0.5F, false}, Moment{2, 0.8F, false}, Moment{2, 0.81F, true},
                           Moment{3, 0.8F, true}, Moment{3, 0.81F, false}}) {
        SCOPED_TRACE(m.step * 10 + static_cast<std::size_t>(m.phase * 100));
        const Recording r = scene(LayoutFigure::SavedLayouts, m.step, m.phase);
        EXPECT_EQ(r.areas.size(), m.standard ? standard_count : 4u);
    }
    const auto restore_row = [&](std::size_t step, float phase) {
        const Recording r = scene(LayoutFigure::SavedLayouts, step, phase);
        // EXPECT and a fallback value, since a lambda that returns a string can't use ASSERT. An
        // empty menu list then fails here and again in the comparison.
        EXPECT_FALSE(r.menus.empty());
        return r.menus.empty() ? std::string() : r.menus[0].labels.at(4);
    };
    EXPECT_EQ(restore_row(0, 0.5F), i18n::tr("menu-restore-layout-title"));
    // The last argument says whether a layout has been saved. The rows are built directly because
    // the recording keeps labels and the lit row, while dimming is read from the row itself.
    const std::vector<layout::MockMenuRow> before = layout::menu_rows(
        env_.keymap, false, input::menus::menu(input::menus::MenuTitle::Layout).rows, false);
    const std::vector<layout::MockMenuRow> after = layout::menu_rows(
        env_.keymap, false, input::menus::menu(input::menus::MenuTitle::Layout).rows, true);
    ASSERT_EQ(before.size(), 9u);
    EXPECT_TRUE(before[4].dimmed);
    EXPECT_FALSE(after[4].dimmed);
    // In step 3 the submenu lists the saved name, lit under the pointer.
    const Recording restoring = scene(LayoutFigure::SavedLayouts, 3, 0.6F);
    ASSERT_EQ(restoring.menus.size(), 2u);
    EXPECT_EQ(restoring.menus[0].hovered, 4u);
    // The submenu holds the one saved name and nothing else, so the name typed in step 1 is what
    // step 3 offers.
    EXPECT_EQ(restoring.menus[1].labels, std::vector<std::string>{name});
    EXPECT_EQ(restoring.menus[1].hovered, 0u);
}

TEST_F(LayoutChapter, TheTypedNameGrowsByWholeCharacters) {
    struct Row {
        std::string text;
        float share;
        std::string typed;
    };

    // The share of the characters is rounded to the nearest whole one: half of 5 is 2.5, giving 3,
    // and 0.34 of 3 is 1.02, giving 1. A share above 1 stops at the full text. The accented and
    // Japanese letters take several bytes each in UTF-8, so a cut by bytes would break them.
    for (const Row& row :
         {Row{"Study", 0, ""}, Row{"Study", 0.5F, "Stu"}, Row{"Study", 1, "Study"},
          Row{"Study", 2, "Study"}, Row{"\u68cb\u8b5c\u3042", 0.5F, "\u68cb\u8b5c"},
          Row{"\u00e9t\u00e9", 0.34F, "\u00e9"}, Row{"", 0.5F, ""}}) {
        // The share is added to the trace because "Study" appears in four rows and the text alone
        // wouldn't tell which one failed.
        SCOPED_TRACE(row.text + " " + std::to_string(row.share));
        EXPECT_EQ(layout::typed_prefix(row.text, row.share), row.typed);
    }
}

}  // namespace
}  // namespace moriv::app::help::examples::layout_chapter_tests
