// The option records an area carries in layout files: how each reads (defaults for what is
// missing, refusals for what is wrong) and that an area keeps them through its layout form.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "areas.h"
#include "settings/settings.h"

namespace moriv::app {
namespace {

// Feeds area nodes written as JSON through the settings reader and the conversion to an Area, then
// inspects the fields that come out. The table rows run one after another through read_as, which
// parses the text, converts the record and hands the Area to the row's check. The two later tests
// go the other way: they build an Area in code, write it with to_json, and examine either the text
// or what read_area makes of it.
struct OptionCase {
    const char* name;
    const char* area;                               // an area node's JSON
    std::function<void(const areas::Area&)> check;  // empty: the node does not read as an area
};

// A refused node is tried through both readers, so the record reader and areas::read_area must
// agree on what is wrong. An accepted node takes the two steps separately, which lets a parse
// error be printed before any field is looked at.
void read_as(const OptionCase& c) {
    SCOPED_TRACE(c.name);
    const auto record = settings::read_area_json(c.area);
    // A row ending in nullptr builds an empty std::function, which tests false here.
    if (!c.check) {
        EXPECT_FALSE(record) << c.area;
        EXPECT_FALSE(areas::read_area(c.area));
        return;
    }
    // The assertion guards the dereference below. Being fatal only to this helper, it ends the
    // current row and the caller's loop goes on to the next.
    ASSERT_TRUE(record) << record.error();
    c.check(areas::area_from_json(*record));
}

TEST(AreaOptions, RecordsReadWithTheirDefaultsAndRefuseWhatIsWrong) {
    const OptionCase cases[] = {
        {"an empty view is the default board", R"({"editor": "board", "view": {}})",
         [](const areas::Area& a) {
             const board::ViewOptions& v = a.view;
             EXPECT_TRUE(v.buttons && v.next_move && v.candidates && v.coordinates &&
                         v.variation_letters);
             EXPECT_FALSE(v.hover_pv || v.eval_dots || v.ownership || v.policy || v.death_marks);
             EXPECT_EQ(v.numbers, board::MoveNumbers::Off);
             // The count has its own default of 10 even while numbers are Off.
             EXPECT_EQ(v.numbers_last, 10);
             EXPECT_EQ(v.margin, 0);
             EXPECT_EQ(v.turns, 0);
             EXPECT_FALSE(v.mirrored);
         }},
        {"numbers are spelt with a capital", R"({"editor": "board", "view": {"numbers": "last"}})",
         nullptr},
        {"numbers are no number", R"({"editor": "board", "view": {"numbers": 1}})", nullptr},
        {"numbers as a one-key object",
         R"({"editor": "board", "view": {"numbers": {"Last": null}}})",
         [](const areas::Area& a) {
             // The value is named by the key and carries null. The capital matters: "last" in the
             // earlier row is refused.
             EXPECT_EQ(a.view.numbers, board::MoveNumbers::Last);
         }},
        {"a margin past one byte", R"({"editor": "board", "view": {"margin": 300}})", nullptr},
        {"a margin with a fraction", R"({"editor": "board", "view": {"margin": 2.5}})", nullptr},
        {"a margin of 25", R"({"editor": "board", "view": {"margin": 25}})",
         [](const areas::Area& a) {
             // 25 is a whole number within one byte (0 to 255), whereas 300 and 2.5 in the rows
             // above are refused rather than clamped or rounded.
             EXPECT_EQ(a.view.margin, 25);
         }},
        {"null for a switch", R"({"editor": "board", "view": {"buttons": null}})", nullptr},
        {"a switch left out", R"({"editor": "board", "view": {"policy": true}})",
         [](const areas::Area& a) {
             // Leaving a switch out keeps its default, here true. That differs from writing null
             // for it, which the row above refuses.
             EXPECT_TRUE(a.view.buttons);
             EXPECT_TRUE(a.view.policy);
         }},
        {"a negative loss threshold", R"({"editor": "graph_force", "force": {"loss": -3}})",
         [](const areas::Area& a) {
             // The whole number -3 is accepted for a float field and may be negative. The missing
             // first keeps its default of 5, and the next row shows that first itself may not be
             // negative.
             EXPECT_EQ(a.force.loss, -3.0F);
             EXPECT_EQ(a.force.first, 5);
         }},
        {"a negative count", R"({"editor": "graph_force", "force": {"first": -1}})", nullptr},
        {"no such measure", R"({"editor": "chart", "chart": {"measure": "score"}})", nullptr},
        {"a text in the array form", R"({"editor": "chart", "chart": ["false"]})", nullptr},
        {"the array form by position", R"({"editor": "chart", "chart": [false]})",
         [](const areas::Area& a) {
             // Array elements fill fields in order, so [false] sets plot and the fields after it
             // keep their defaults. Comparing the whole record proves both halves.
             areas::ChartView expected;
             expected.plot = false;
             EXPECT_EQ(a.chart, expected);
         }},
        {"a key no record has is ignored",
         R"({"editor": "tree", "tree": {"mistake_colors": false, "extra": 1}})",
         [](const areas::Area& a) {
             EXPECT_FALSE(a.tree.mistake_colors);
             EXPECT_FALSE(a.tree.good_colors);
         }},
        {"orientation as an array", R"({"editor": "board", "view": {"orientation": [1, true]}})",
         [](const areas::Area& a) {
             // The file nests turns and mirrored under orientation, while the Area holds them
             // directly in its view.
             EXPECT_EQ(a.view.turns, 1);
             EXPECT_TRUE(a.view.mirrored);
         }},
        {"more turns than a circle are kept",
         R"({"editor": "board", "view": {"orientation": {"turns": 7}}})",
         [](const areas::Area& a) {
             // The number is not reduced to a quarter turn within one circle: 7 stays 7 and does
             // not become 3.
             EXPECT_EQ(a.view.turns, 7);
         }},
        {"a tree without its orientation runs auto", R"({"editor": "tree"})",
         [](const areas::Area& a) {
             EXPECT_EQ(a.editor, areas::Editor::Tree);
             EXPECT_EQ(a.tree_orientation, areas::TreeOrientation::Auto);
         }},
        {"an orientation as a one-key object",
         R"({"editor": "tree", "tree_orientation": {"vertical": null}})",
         [](const areas::Area& a) {
             // These names are spelt in lower case in the file, unlike the move numbers' "Last".
             EXPECT_EQ(a.tree_orientation, areas::TreeOrientation::Vertical);
         }},
        {"more values than fields", R"({"editor": "moves", "moves": [true, true, true, true]})",
         nullptr},
        {"a record of another editor is kept",
         R"({"editor": "chart", "view": {"ownership": true}, "candidates": [false]})",
         [](const areas::Area& a) {
             // Reading does not filter by editor: a chart area still takes the view and candidates
             // records it was given. The filtering happens on writing, as the next test shows.
             EXPECT_EQ(a.editor, areas::Editor::Chart);
             EXPECT_TRUE(a.view.ownership);
             EXPECT_FALSE(a.candidates.shape_help);
         }},
        {"the area record as an array", R"(["board"])",
         [](const areas::Area& a) {
             // The first position of an area record is its editor, and the view that is absent
             // equals a default one.
             EXPECT_EQ(a.editor, areas::Editor::Board);
             EXPECT_EQ(a.view, board::ViewOptions{});
         }},
        {"a background of the area's own",
         R"({"editor": "comment", "background": {"color": "#102030", "opacity": 0.5}})",
         [](const areas::Area& a) {
             // The background is optional, so its presence is asserted before the dereferences. A
             // failure returns from this lambda only.
             ASSERT_TRUE(a.background);
             EXPECT_EQ(a.background->color, "#102030");
             EXPECT_EQ(a.background->opacity, 0.5F);
         }},
    };
    for (const OptionCase& c : cases)
        read_as(c);
}

TEST(AreaOptions, OnlyTheEditorsOwnRecordsAreWritten) {
    // Every record changed from its default on an area of each editor: the layout form keeps
    // the editor's own and the background, and reading it back gives the defaults for the rest.
    for (std::size_t i = 0; i < areas::EDITOR_COUNT; ++i) {
        // The cast relies on the editors' values running from 0 to EDITOR_COUNT - 1 without gaps.
        const auto editor = static_cast<areas::Editor>(i);
        SCOPED_TRACE(std::string(areas::id(editor)));
        areas::Area area(editor);
        area.view.ownership = true;
        area.view.turns = 2;
        area.chart.measure = areas::ChartMeasure::Territory;
        // -2.5 and the opacity of 0.25 below are exact in binary, so plain equality still holds
        // after the trip through text.
        area.force.loss = -2.5F;
        area.tree_orientation = areas::TreeOrientation::Vertical;
        area.tree.good_colors = true;
        area.moves.hover_position = true;
        area.candidates.hover_moves = false;
        area.background = settings::Background{"#ffffff", std::nullopt, true, 0.25F};
        const auto back = areas::read_area(area.to_json());
        ASSERT_TRUE(back);
        const auto* read = back->as<areas::Area>();
        // The node read back may hold another type, so the pointer is checked before its fields
        // are compared.
        ASSERT_NE(read, nullptr);
        // The untouched area has the same editor, so it supplies the expected value for each
        // record that the written form leaves out.
        const areas::Area fresh(editor);
        const bool board = editor == areas::Editor::Board;
        const bool tree = editor == areas::Editor::Tree;
        EXPECT_EQ(read->view, board ? area.view : fresh.view);
        EXPECT_EQ(read->chart, editor == areas::Editor::Chart ? area.chart : fresh.chart);
        // The force record belongs to every editor that is_graph accepts, so this line asks that
        // function instead of comparing with one editor.
        EXPECT_EQ(read->force, areas::is_graph(editor) ? area.force : fresh.force);
        EXPECT_EQ(read->tree_orientation, tree ? area.tree_orientation : fresh.tree_orientation);
        EXPECT_EQ(read->tree, tree ? area.tree : fresh.tree);
        EXPECT_EQ(read->moves, editor == areas::Editor::Moves ? area.moves : fresh.moves);
        EXPECT_EQ(read->candidates,
                  editor == areas::Editor::Candidates ? area.candidates : fresh.candidates);
        // No condition here: the background is expected back whichever editor the area has.
        EXPECT_EQ(read->background, area.background);
    }
}

// The default loss is the float nearest to -1.2. Widened to a double, it prints as
// -1.2000000476837158, so the file shows the longer number and not "-1.2".
TEST(AreaOptions, ALayoutFileWidensTheThirtyTwoBitNumbers) {
    areas::Area graph(areas::Editor::GraphRadial);
    const std::string text = graph.to_json();
    // The search text has no space after the colon, so it also depends on to_json writing compact
    // JSON.
    EXPECT_NE(text.find("\"loss\":-1.2000000476837158"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"view\""), std::string::npos);
}

}  // namespace
}  // namespace moriv::app
