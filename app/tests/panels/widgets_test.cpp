/*
 * Checks the shared panel widgets in two ways. Text fitting, popup placement, area meshes,
 * shortcut hints and icon choice are called directly and their results compared with worked
 * values. Segments, chips, scrolled bodies and the drawn form of a mesh need real frames, so those
 * tests run a headless ImGui for two or more frames and then look at what the last one left: its
 * draw data, its window state or its accessibility nodes. The nodes are read in tests that hold a
 * Listening and draw through two_frames, which brackets the body with the record's begin and end.
 */
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "fonts/fonts.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "widgets/area_fill.h"
#include "widgets/hints.h"
#include "widgets/icon_widgets.h"
#include "widgets/placement.h"
#include "widgets/scrolled_body.h"
#include "widgets/text.h"

namespace moriv::app::panels::widgets {
namespace {

// A name too wide for its cell is cut between two words with an ellipsis, never inside a word
// without one ("Empt", "Recommend / ed"); a single long word, or a text without spaces, is cut
// between two whole characters and marked; what fits stands whole. The widths are in pixels and
// follow the interface scale.
TEST(CellText, ANameIsCutBetweenWordsAndMarkedWithAnEllipsis) {
    // The expected cuts are computed from the measured font, so without it there is nothing to
    // compare and the test is skipped.
    if (fonts::discover().find(fonts::FAMILY_SANS) == nullptr)
        GTEST_SKIP() << "Noto Sans is not installed";
    const std::string ELLIPSIS = "\u2026";
    for (const float scale : {1.0F, 1.5F}) {
        SCOPED_TRACE(scale);
        // A fresh context for each scale keeps the fonts installed at 1.0 out of the run at 1.5.
        testing::HeadlessImgui ui;
        ImGui::GetIO().FontGlobalScale = scale;
        (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), "en",
                                  fonts::INTERFACE_TEXT_SIZE);
        const Measure measure = font_measure();
        // Widths in pixels: the measure gives points.
        const auto wide = [&](const std::string& t) {
            return measure(t, 13.0F) * scale;
        };

        struct Case {
            const char* name;
            std::string text;
            float width;
            std::string shown;
        };

        // Each width is the measured width of the expected text plus one pixel, so the expected
        // text just fits and rounding can't push it out. "Empty triangle" in the room of "Empty…"
        // must therefore give up its second word, while "Recommended" has no gap to cut at and
        // keeps "Recom".
        const Case cases[] = {
            {"fits", "Tiger's mouth", wide("Tiger's mouth") + 1, "Tiger's mouth"},
            {"two of three words", "Empty triangle shape", wide("Empty triangle" + ELLIPSIS) + 1,
             "Empty triangle" + ELLIPSIS},
            {"one of two words", "Empty triangle", wide("Empty" + ELLIPSIS) + 1,
             "Empty" + ELLIPSIS},
            {"one long word", "Recommended", wide("Recom" + ELLIPSIS) + 1, "Recom" + ELLIPSIS},
            {"no spaces", "\u7A7A\u4E09\u89D2", wide("\u7A7A" + ELLIPSIS) + 1, "\u7A7A" + ELLIPSIS},
            {"no room", "Hane", 0.0F, ""},
        };
        ui.frame([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                // The text size goes in as points but the cell width as pixels. At scale 1.5 a
                // text measuring 40 points needs a cell of 60 pixels.
                const std::string got = fitting(c.text, 13.0F, c.width);
                EXPECT_EQ(got, c.shown);
                // Checked apart from the text itself: the ellipsis counts towards the width, and a
                // cell without room must get an empty string rather than a lone ellipsis.
                EXPECT_LE(wide(got), c.width);
            }
        });
    }
}

// A card of 200 × 120 beside the pointer in a window of 1280 × 820, 14 and 10 points away.
TEST(PopupPlace, APopupOpensWhereItFitsAndNeverPastTheWindow) {
    struct Case {
        const char* name;
        ImVec2 pointer;
        ImVec2 at;
        ImVec2 pivot;
    };

    // The pivot tells which corner of the card sits at the place: {0, 1} is its bottom left, {1,
    // 0} its top right. From pointer {400, 500} the card starts at 400 + 14 and ends at 500 - 10,
    // so it covers y 370 to 490. At pointer y 60 it would begin at 60 - 10 - 120 = -70, so it goes
    // below, at 60 + 10. At pointer x 1200 it would end at 1200 + 14 + 200 = 1414, past 1280, so
    // it goes left, at 1200 - 14.
    const Case cases[] = {
        {"room above and right", {400, 500}, {414, 490}, {0, 1}},
        {"near the top: below", {400, 60}, {414, 70}, {0, 0}},
        {"near the right edge: to the left", {1200, 500}, {1186, 490}, {1, 1}},
        {"top right corner", {1270, 5}, {1256, 15}, {1, 0}},
        {"near the bottom of a short window", {400, 815}, {414, 805}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PopupPlace got =
            popup_place(c.pointer, ImVec2(200, 120), ImVec2(1280, 820), ImVec2(14, 10));
        EXPECT_FLOAT_EQ(got.at.x, c.at.x);
        EXPECT_FLOAT_EQ(got.at.y, c.at.y);
        EXPECT_FLOAT_EQ(got.pivot.x, c.pivot.x);
        EXPECT_FLOAT_EQ(got.pivot.y, c.pivot.y);
    }
    // Taller than the window: from its top edge.
    const PopupPlace tall = popup_place({400, 400}, {200, 900}, {1280, 820}, {14, 10});
    // With a height of 900 in a window of 820 neither side of the pointer has room. The top stays
    // visible and the overflow falls off the bottom.
    EXPECT_FLOAT_EQ(tall.at.y, 0.0F);
    EXPECT_FLOAT_EQ(tall.pivot.y, 0.0F);
}

TEST(FeatheredAreaFill, AFlatCurveFeathersVerticallyAroundTheCurve) {
    Mesh mesh;
    const std::vector<ImVec2> flat{{0, 50}, {10, 50}, {20, 50}};
    const Colour grey = rgba(150, 150, 150, 150);
    feathered_area_fill(mesh, flat, 10.0F, grey, 2.0F, false);
    // Each curve point gives three vertices, in the order base, inner, outer, which makes 9 for
    // three points. Each of the two gaps between points gives two quads of two triangles, 12
    // indices, which makes 24.
    ASSERT_EQ(mesh.vertices.size(), 9u);
    ASSERT_EQ(mesh.indices.size(), 24u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MeshVertex& base = mesh.vertices[3 * i];
        const MeshVertex& inner = mesh.vertices[3 * i + 1];
        const MeshVertex& outer = mesh.vertices[3 * i + 2];
        EXPECT_EQ(base.pos.y, 10.0F);
        EXPECT_EQ(base.colour, grey);
        // E = 0: the band is the curve's point ± half the width, straight up and down.
        EXPECT_EQ(inner.pos.x, flat[i].x);
        EXPECT_EQ(outer.pos.x, flat[i].x);
        // The baseline at 10 lies above the curve at 50, so the inner vertex is the one nearer to
        // it: 50 - 1 = 49, and the outer is 50 + 1 = 51. The colour runs from full at the inner to
        // transparent at the outer, which gives the soft edge.
        EXPECT_EQ(inner.pos.y, 49.0F);
        EXPECT_EQ(outer.pos.y, 51.0F);
        EXPECT_EQ(inner.colour, grey);
        EXPECT_EQ(outer.colour, TRANSPARENT);
    }
    // The solid part, then the feather, between the first two points.
    const std::vector<std::uint32_t> first(mesh.indices.begin(), mesh.indices.begin() + 12);
    // Vertices 0, 1, 2 belong to the first point and 3, 4, 5 to the second. The first six indices
    // cover the quad 0-1-4-3 from baseline to inner edge, the last six the quad 1-2-5-4 from inner
    // to outer edge. The order is part of the check, not only the set of triangles.
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}));
}

TEST(FeatheredAreaFill, AVerticalTangentFeathersSideways) {
    Mesh mesh;
    mesh.vertices.push_back({ImVec2(0, 0), TRANSPARENT});  // indices continue after these
    const std::vector<ImVec2> steep{{5, 0}, {5, 20}};
    feathered_area_fill(mesh, steep, 40.0F, rgb(0, 0, 0), 4.0F, true);
    // One vertex was there already and two points add three each: 1 + 2 × 3 = 7. The first new
    // index must then be 1, or the fill would be joined to the earlier vertex.
    ASSERT_EQ(mesh.vertices.size(), 7u);
    EXPECT_EQ(mesh.indices.front(), 1u);
    const MeshVertex& inner = mesh.vertices[2];
    const MeshVertex& outer = mesh.vertices[3];
    // B = 0: the inner and outer vertices lie at the point's height, 2 either side.
    EXPECT_EQ(inner.pos.y, 0.0F);
    EXPECT_EQ(outer.pos.y, 0.0F);
    // Only the distance and the middle are checked, so the test holds whichever side the inner
    // vertex takes: x 3 and 7, in either order, around the curve's 5.
    EXPECT_EQ(std::fabs(inner.pos.x - outer.pos.x), 4.0F);
    EXPECT_EQ((inner.pos.x + outer.pos.x) * 0.5F, 5.0F);
}

// One point has no neighbour to form a quad with. The mesh must stay wholly empty, without stray
// vertices that no index uses.
TEST(FeatheredAreaFill, FewerThanTwoPointsAddNothing) {
    Mesh mesh;
    const std::vector<ImVec2> one{{1, 1}};
    feathered_area_fill(mesh, one, 0.0F, rgb(1, 1, 1), 1.0F, false);
    feathered_area_fill(mesh, {}, 0.0F, rgb(1, 1, 1), 1.0F, false);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(FeatheredAreaFill, TheMeshIsDrawnInStraightColours) {
    Mesh mesh;
    const std::vector<ImVec2> curve{{10, 60}, {100, 60}, {200, 60}};
    // Above the curve up to the baseline, in a translucent premultiplied red.
    feathered_area_fill(mesh, curve, 10.0F, rgba(100, 0, 0, 128), 2.0F, false);
    moriv::app::testing::HeadlessImgui ui;
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("fill", nullptr, ImGuiWindowFlags_NoSavedSettings);
            draw_mesh(*ImGui::GetWindowDrawList(), mesh);
            ImGui::End();
        });
    }
    // ImGui keeps this draw data only until the next frame begins, so it is fetched after the last
    // one.
    const ImDrawData& data = *ImGui::GetDrawData();
    // The mesh holds premultiplied colours and the draw list takes straight ones, so drawing has
    // to divide by the alpha: 100 × 255 / 128 is about 199. The point at y 30 lies between the
    // baseline at 10 and the curve at 60; the one at y 80 is past the feather, which ends at 61.
    EXPECT_TRUE(moriv::app::testing::drawn_at(data, ImVec2(100, 30), IM_COL32(199, 0, 0, 128)));
    EXPECT_FALSE(moriv::app::testing::drawn_at(data, ImVec2(100, 80), IM_COL32(199, 0, 0, 128)));
}

TEST(CommandHints, TheFirstBindingOfTheCommandNamesItsShortcut) {
    using input::actions::Action;
    input::keymap::KeyChord first;
    first.key = *input::keymap::key_from_name("Right");
    input::keymap::KeyChord second = first;
    second.ctrl = true;
    // The first entry has another command and must be passed over. Of the two for StepForward the
    // plain Right comes earlier than the one with Ctrl, so list order decides.
    const std::vector<input::keymap::KeyBinding> bindings{
        {second, Action::StepBack}, {first, Action::StepForward}, {second, Action::StepForward}};
    EXPECT_EQ(shortcut_text(bindings, Action::StepForward, false),
              input::keymap::format_shortcut(first, false));
    // A command without a binding gives no text at all, so a caller can tell it from a shortcut.
    EXPECT_FALSE(shortcut_text(bindings, Action::GoEnd, false));
}

// The accessibility record is kept while this lives.
struct Listening {
    Listening() { access::set_listening(true); }

    // Listening is a switch shared by the whole process. Turning it off here also covers a test
    // that leaves early through an ASSERT, so the next test doesn't inherit it.
    ~Listening() { access::set_listening(false); }

    // A copy would switch the record off when it died, while the original still counted on it.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// Draws `body` in a plain window for two frames.
void two_frames(moriv::app::testing::HeadlessImgui& ui, const std::function<void()>& body) {
    // The body runs once per frame, so what it stores by assignment is from the second frame,
    // while a flag gathered with |= remembers both. The window covers 400 × 200 from the origin,
    // which puts a screen position such as (50, 50) inside it.
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 200));
            ImGui::Begin("widgets", nullptr, ImGuiWindowFlags_NoSavedSettings);
            body();
            ImGui::End();
            access::end_frame();
        });
    }
}

TEST(Segments, APositionRoundsOnlyItsOuterCorners) {
    struct Case {
        SegmentPosition position;
        bool left;
        bool right;
    };

    const Case cases[] = {{SegmentPosition::Alone, true, true},
                          {SegmentPosition::First, true, false},
                          {SegmentPosition::Middle, false, false},
                          {SegmentPosition::Last, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        moriv::app::testing::HeadlessImgui ui;
        ImVec2 lo;
        ImVec2 hi;
        two_frames(ui, [&] {
            ImGui::SetCursorScreenPos(ImVec2(50, 50));
            seg_icon("seg", c.position, false, std::nullopt, "Step");
            // These answer for the item submitted last, so they have to follow the segment
            // directly.
            lo = ImGui::GetItemRectMin();
            hi = ImGui::GetItemRectMax();
        });
        const ImDrawData& data = *ImGui::GetDrawData();
        const ImU32 fill = ui::to_draw(ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_Button)));
        // A point inside each corner: cut away by a rounded corner, covered by a square one.
        EXPECT_NE(testing::drawn_at(data, ImVec2(lo.x + 1.0F, lo.y + 1.0F), fill), c.left);
        EXPECT_NE(testing::drawn_at(data, ImVec2(hi.x - 1.0F, hi.y - 1.0F), fill), c.right);
        EXPECT_TRUE(testing::drawn_at(data, ImVec2((lo.x + hi.x) / 2, (lo.y + hi.y) / 2), fill))
            << "the frame shows also while the segment is idle";
    }
    // The arguments are the index and the count. A single segment is both first and last, and has
    // to come out as Alone.
    EXPECT_EQ(position_in(0, 1), SegmentPosition::Alone);
    EXPECT_EQ(position_in(0, 3), SegmentPosition::First);
    EXPECT_EQ(position_in(1, 3), SegmentPosition::Middle);
    EXPECT_EQ(position_in(2, 3), SegmentPosition::Last);
}

TEST(Segments, AGreyedSegmentNeverActsAndASelectedOneIsToggled) {
    moriv::app::testing::HeadlessImgui ui;
    const Listening listening;
    bool clicked = false;
    ImVec2 centre;
    // The back segment is measured before the next one is submitted, since the item rectangle
    // moves on with each item.
    auto body = [&] {
        ImGui::BeginDisabled();
        clicked |= icon_segment("back", SegmentPosition::First, ui::Icon::Back, "Back");
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        centre = ImVec2((a.x + b.x) / 2, (a.y + b.y) / 2);
        ImGui::EndDisabled();
        ImGui::SameLine();
        seg_icon("autoplay", SegmentPosition::Last, true, ui::Icon::Autoplay, "Autoplay");
    };
    // The first pair of frames finds the centre, the second holds the button down there and the
    // third lets it go. Press and release each get frames of their own because a button usually
    // acts on the release.
    two_frames(ui, body);
    ui.pointer(centre, true);
    two_frames(ui, body);
    ui.pointer(centre, false);
    two_frames(ui, body);
    EXPECT_FALSE(clicked);
    const auto& nodes = access::last_frame();
    const auto back = std::find_if(nodes.begin(), nodes.end(),
                                   [](const access::Node& n) { return n.name == "Back"; });
    ASSERT_NE(back, nodes.end()) << "an icon-only segment is named by its label";
    EXPECT_TRUE(back->disabled.value_or(false));
    // A plain action has no toggled state, which is not the same as being toggled off. Only the
    // selected segment below reports one.
    EXPECT_FALSE(back->toggled.has_value());
    const auto autoplay = std::find_if(nodes.begin(), nodes.end(),
                                       [](const access::Node& n) { return n.name == "Autoplay"; });
    ASSERT_NE(autoplay, nodes.end());
    EXPECT_TRUE(autoplay->toggled.value_or(false));
}

TEST(FilterChip, BothSidesShowAWhiteStoneWithItsLeftHalfBlack) {
    moriv::app::testing::HeadlessImgui ui;
    const Listening listening;
    ImVec2 lo;
    two_frames(ui, [&] {
        ImGui::SetCursorScreenPos(ImVec2(50, 50));
        filter_chip("chip", SegmentPosition::Last, ChipSide::Both, "All", "Findings filter");
        lo = ImGui::GetItemRectMin();
    });
    const ImGuiStyle& st = ImGui::GetStyle();
    // This repeats the chip's layout to find the stone: the height is the larger of the normal
    // frame and the icon slot with its padding, and the stone sits in the middle of the slot after
    // the left padding. A change to the chip's layout has to be made here too.
    const float h = std::max(ImGui::GetFrameHeight(), ICON_SLOT + 2 * st.FramePadding.y);
    const ImVec2 c(lo.x + st.FramePadding.x + ICON_SLOT / 2, lo.y + h / 2);
    const ImDrawData& data = *ImGui::GetDrawData();
    // The probes lie 2.5 pixels either side of the middle, clear of the line where black meets
    // white.
    EXPECT_TRUE(testing::drawn_at(data, ImVec2(c.x - 2.5F, c.y), SWATCH_BLACK));
    EXPECT_FALSE(testing::drawn_at(data, ImVec2(c.x + 2.5F, c.y), SWATCH_BLACK));
    EXPECT_TRUE(testing::drawn_at(data, ImVec2(c.x + 2.5F, c.y), SWATCH_WHITE));
    const auto& nodes = access::last_frame();
    const auto chip = std::find_if(nodes.begin(), nodes.end(), [](const access::Node& n) {
        return n.name == "Findings filter";
    });
    ASSERT_NE(chip, nodes.end());
    EXPECT_EQ(chip->value, "All");
}

TEST(PlaceRows, HomeDownloadsAndDrivesHaveTheirOwnIconAndTheRestTheFolder) {
    using file_browser::PlaceIcon;
    const std::pair<PlaceIcon, ui::Icon> cases[] = {
        {PlaceIcon::Home, ui::Icon::Home},        {PlaceIcon::Desktop, ui::Icon::Folder},
        {PlaceIcon::Documents, ui::Icon::Folder}, {PlaceIcon::Downloads, ui::Icon::Downloads},
        {PlaceIcon::Music, ui::Icon::Folder},     {PlaceIcon::Pictures, ui::Icon::Folder},
        {PlaceIcon::Videos, ui::Icon::Folder},    {PlaceIcon::Folder, ui::Icon::Folder},
        {PlaceIcon::Drive, ui::Icon::Drive},
    };
    for (const auto& [kind, icon] : cases)
        EXPECT_EQ(place_icon(kind), icon) << static_cast<int>(kind);
}

TEST(ScrolledBody, OnlyAListingTallerThanTheSpaceScrollsAndTheRowAboveStays) {
    // In a window 200 high three rows fit and sixty can't, so both outcomes are covered.
    for (const int lines : {3, 60}) {
        SCOPED_TRACE(lines);
        moriv::app::testing::HeadlessImgui ui;
        bool drawn = false;
        ImGuiWindow* area = nullptr;
        float heading_y = 0;
        // ImGui sizes a scrollbar from the content of the frame before and applies a requested
        // scroll at the next Begin, so one frame would show neither. The flag is cleared each
        // time, so its final value speaks for the last frame alone.
        for (int frame = 0; frame < 3; ++frame) {
            drawn = false;
            ui.frame([&] {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(300, 200));
                ImGui::Begin("listing", nullptr, ImGuiWindowFlags_NoSavedSettings);
                ImGui::TextUnformatted("Every shortcut in force");
                heading_y = ImGui::GetItemRectMin().y;
                ImGui::Separator();
                scrolled_body(
                    "rows",
                    [&] {
                        // The body runs inside the scrolling child, so this is the child and not
                        // the "listing" window. It is read after the frames, while the context
                        // that owns it still lives.
                        area = ImGui::GetCurrentWindow();
                        for (int i = 0; i < lines; ++i)
                            ImGui::Text("row %d", i);
                        if (lines > 10)
                            ImGui::SetScrollY(1e6F);  // scrolled to the end
                    },
                    drawn);
                ImGui::End();
            });
        }
        EXPECT_TRUE(drawn);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->ScrollbarY, lines > 10);
        // The request far past the end is clamped to the largest scroll there is, so the long
        // listing ends above 0 and the short one stays at 0.
        EXPECT_EQ(area->Scroll.y > 0, lines > 10);
        EXPECT_LT(heading_y, area->Pos.y) << "the row above stays at the top";
    }
}

}  // namespace
}  // namespace moriv::app::panels::widgets
