#include "panels/shape_help/shape_help.h"

#include <gtest/gtest.h>

#include "board_style.h"
#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::shape_help {
namespace {

TEST(ShapeHelp, NamesBecomeCatalogueIdentifiers) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tiger’s Mouth", "shape-tigers-mouth"},
        {"Shūsaku Opening", "shape-shusaku-opening"},
        {"3-3 Point Invasion", "shape-3-3-point-invasion"},
        {"Hoshi", "shape-hoshi"},
        {"Dame  Filling!", "shape-dame-filling"},
        {"?!", "shape"},
        {"Ōza's", "shape-ozas"},
    };
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(message_id(name), id);
    }
}

TEST(ShapeHelp, PointNamesAreTitledByTheirLinesAndOtherNamesByThemselves) {
    struct Case {
        const char* name;
        const char* title;
        bool help;
    };

    const Case cases[] = {
        {"4-6 Point", "4-6 Point", true},
        {"10-3 Point", "10-3 Point", true},
        {"+4-+6 Point", "4-6 Point", true},
        {"3-x Point", "3-x Point", false},
        // "Point" spells the point names' own message: still only its name.
        {"Point", "Point", false},
        {" Point", " Point", false},
        {"4-99999999999 Point", "4-99999999999 Point", false},
        {"?!", "?!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapeTexts t = texts(c.name);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.help.has_value(), c.help);
    }
    EXPECT_EQ(*texts("10-3 Point").help,
              "A stone on line 10 from the nearer edge and line 3 from the other.");
}

// Every name the board gives a move has its own title and a few words of help; the point
// names that have no message of their own are titled by their lines.
TEST(ShapeHelp, EveryNameTheBoardGivesIsExplained) {
    std::vector<std::string> names = {"Pass", "Take",    "Atari",  "Suicide",
                                      "Fill", "Connect", "Tengen", "Hoshi"};
    for (const game::ShapeEntry& entry : game::shapes::catalogue())
        names.push_back(entry.name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ShapeTexts t = texts(name);
        ASSERT_TRUE(t.help.has_value());
        EXPECT_FALSE(t.help->empty());
        const bool own = i18n::lookup(message_id(name)).has_value();
        EXPECT_TRUE(own || name.ends_with(" Point")) << message_id(name);
    }
    EXPECT_EQ(texts("Hoshi").title, "Star Point");
    EXPECT_EQ(texts("Tiger’s Mouth").title, "Tiger’s Mouth");
}

TEST(ShapeHelp, ACatalogueEntryGivesItsDiagram) {
    game::ShapeEntry entry;
    entry.name = "Test";
    entry.stones = {{1, 0, 1}};
    entry.pattern = {{0, 0, 1}, {1, 0, 1}, {2, 0, 0}, {0, 1, -1}, {2, 1, 0}};
    const auto d = diagram_of(entry);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->columns, 3);
    EXPECT_EQ(d->rows, 2);
    EXPECT_EQ(d->cells, (std::vector<std::uint8_t>{0, 0, 2, 1, 2, 2}));
    EXPECT_EQ(d->move_cell, 1u);
    EXPECT_FALSE(d->top_edge);
    // Anchored in a 19 × 19 board's corner: the top and left sides are the board's edge.
    entry.anchored = true;
    EXPECT_TRUE(diagram_of(entry)->top_edge);
    EXPECT_TRUE(diagram_of(entry)->left_edge);
    EXPECT_FALSE(diagram_of(entry)->right_edge);
    // A narrow popup shrinks the cells; a wide one never grows them past 20 points.
    testing::HeadlessImgui ui;
    ui.frame([&] {
        ImDrawList& dl = *ImGui::GetForegroundDrawList();
        EXPECT_EQ(paint_diagram(dl, {0, 0}, 30, *d, board::BoardStyle{}).x, 30.0F);
        EXPECT_EQ(paint_diagram(dl, {0, 0}, 300, *d, board::BoardStyle{}).x, 60.0F);
    });
}

TEST(ShapeHelp, APressNearTheNameOrThePopupKeepsItAndOneFartherAwayClosesIt) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    const auto frame = [&] {
        access::begin_frame();
        ui.frame([&] { show_window(board::BoardStyle{}); });
        access::end_frame();
    };
    const auto shown = [] {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Window && n.name == "4-6 Point")
                return true;
        }
        return false;
    };
    ui.frame([] { open("4-6 Point", {100, 100}, {180, 118}); });
    frame();
    frame();
    ASSERT_TRUE(shown());
    // 50 points to the left of the name: kept.
    ui.pointer({50, 110}, true);
    frame();
    ui.pointer({50, 110}, false);
    frame();
    EXPECT_TRUE(is_open());
    EXPECT_TRUE(shown());
    // 70 points to the left: closed.
    ui.pointer({30, 110}, true);
    frame();
    ui.pointer({30, 110}, false);
    frame();
    EXPECT_FALSE(is_open());
    EXPECT_FALSE(shown());
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::panels::shape_help
