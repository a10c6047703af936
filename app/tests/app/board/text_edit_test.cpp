// The Text tool's edit committed: a new text, an edited one, an emptied one, and an edit that
// outlived its record.
#include "app/board/text_edit.h"

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/board_app.h"

namespace moriv::app::board_text {
namespace {

using board::testing::open_record;

// Builds an edit as if begun on the node and record shown at the time of the call; one kept while
// another record is opened goes stale. No index means a new text, an index names the drawing to
// edit.
board::TextEdit edit_at(const App& app, std::string text, std::optional<std::size_t> index) {
    board::TextEdit e;
    e.text = std::move(text);
    e.index = index;
    e.node = app.doc.current;
    e.document = app.doc.document.id;
    e.position = {2, 3};
    e.colour = {1, 2, 3};
    return e;
}

std::vector<game::Drawing> drawings(const App& app) {
    return game::drawing_of(app.doc.game().entry(app.doc.current));
}

// The calls build on each other: the first text made becomes drawing 0, which is then edited and
// emptied. The three that succeed account for the three undo steps; the empty new text adds none.
TEST(TextEdits, NewEditedAndEmptiedTextsAreOneStepEach) {
    App app;
    open_record(app, "(;GM[1]FF[4]SZ[9])");
    EXPECT_FALSE(finish(app, edit_at(app, "", std::nullopt)));  // nothing typed: nothing made
    ASSERT_TRUE(finish(app, edit_at(app, "here", std::nullopt)));
    const game::Drawing made{{1, 2, 3}, game::shape::Text{{2, 3}, "here"}};
    EXPECT_EQ(drawings(app), std::vector<game::Drawing>{made});
    ASSERT_TRUE(finish(app, edit_at(app, "there", 0)));
    EXPECT_EQ(std::get<game::shape::Text>(drawings(app).at(0).shape).text, "there");
    ASSERT_TRUE(finish(app, edit_at(app, "", 0)));
    EXPECT_TRUE(drawings(app).empty());
    EXPECT_EQ(app.doc.history.undo.size(), 3u);
    // The list is empty by now, so index 4 points past its end.
    EXPECT_FALSE(finish(app, edit_at(app, "gone", 4)));  // no drawing there any more
}

TEST(TextEdits, AnEditFromAReplacedRecordIsDropped) {
    App app;
    open_record(app, "(;GM[1]FF[4]SZ[9])");
    const board::TextEdit open = edit_at(app, "late", std::nullopt);
    // The next record reuses the root's key.
    open_record(app, "(;GM[1]FF[4]SZ[9])");
    // With equal node keys, only the document id can tell the old edit from one begun here.
    ASSERT_EQ(open.node, app.doc.current);
    EXPECT_FALSE(finish(app, open));
    EXPECT_TRUE(drawings(app).empty());
    EXPECT_TRUE(app.doc.history.undo.empty());
}

TEST(BoardTextBox, TypesAtTheSizeTheTextWillBeDrawnAtButNeverBelowNinePoints) {
    // 22 is 0.55 of a cell of 40; the same share of 16 would be 8.8, just under the floor, so 9 is
    // expected.
    const std::pair<float, float> cases[] = {{10.0F, 9.0F}, {16.0F, 9.0F}, {40.0F, 22.0F}};
    for (const auto& [cell, size] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_FLOAT_EQ(text_box_font_size(cell), size);
    }
}

}  // namespace
}  // namespace moriv::app::board_text
