// The SGF Properties panel's rows: what each property shows, which values are the program's
// own, and the edits typed values become.
#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "panels/node_props/rows.h"

namespace moriv::app::panels::node_props {
namespace {

// Records given here must parse and hold at least one game: the EXPECT checks report a failure but
// do not return, and the lines after them dereference the results.
game::Game game_of(std::string_view record) {
    auto parsed = sgf::parser::parse(record);
    EXPECT_TRUE(parsed && !parsed->collection.empty());
    auto g = game::from_sgf_first(parsed->collection.front());
    EXPECT_TRUE(g);
    return std::move(*g);
}

// The reference points into the caller's vector, which must outlive it. A missing key fails the
// test but still returns the first row, so the vector must not be empty.
const PropRow& row_of(const std::vector<PropRow>& rows, const std::string& key) {
    for (const PropRow& r : rows) {
        if (r.key == key)
            return r;
    }
    ADD_FAILURE() << "no row " << key;
    return rows.front();
}

TEST(PropertyRows, RowsCarryTheTableChecksAndTheManagedKeys) {
    // Built by hand: the record reader would repair the bad values.
    const sgf::PropertyList props{sgf::Property{"GM", {"1"}},
                                  sgf::Property{"SZ", {"9"}},
                                  sgf::Property{"AB", {"aa", "bb", "cc"}},
                                  sgf::Property{"HA", {"many"}},
                                  sgf::Property{"KM", {"6.5", "7"}},
                                  sgf::Property{"ZZ", {"q"}},
                                  sgf::Property{"C", {"hello"}},
                                  sgf::Property{"GN", {""}},
                                  sgf::Property{"FF", {"4"}}};
    const std::vector<PropRow> rows = build_rows(props);
    ASSERT_EQ(rows.size(), 9u);
    // AB was given third and stays third, although it sorts before GM and SZ.
    EXPECT_EQ(rows[2].key, "AB");  // stored order

    const PropRow& ab = row_of(rows, "AB");
    EXPECT_TRUE(ab.managed);
    EXPECT_EQ(ab.values.size(), 3u);
    EXPECT_EQ(ab.name, "Add black");

    const PropRow& ha = row_of(rows, "HA");
    ASSERT_TRUE(ha.values[0].problem);
    EXPECT_EQ(problem_text(Problem{NotA{*ha.values[0].problem}}), "Not a valid number value");

    const PropRow& km = row_of(rows, "KM");
    // The surplus value is marked on the row, not on a value: "6.5" reads well by itself, so its
    // own problem stays empty.
    EXPECT_TRUE(km.too_many);
    EXPECT_FALSE(km.values[0].problem);

    const PropRow& zz = row_of(rows, "ZZ");
    EXPECT_EQ(zz.name, "unknown");
    EXPECT_FALSE(zz.value_type);
    EXPECT_FALSE(zz.managed);

    const PropRow& c = row_of(rows, "C");
    ASSERT_TRUE(c.value_type);
    EXPECT_EQ(value_kind_name(*c.value_type), "text-block");
    EXPECT_FALSE(c.managed);
    EXPECT_TRUE(build_rows(sgf::PropertyList{}).empty());

    struct Case {
        const char* key;
        const char* first;
    };

    // A key not yet in the node starts from a text of its own: "0" for HA, "B" for PL, and empty
    // for GN and for the unknown QQ.
    for (const Case& k : {Case{"HA", "0"}, Case{"PL", "B"}, Case{"GN", ""}, Case{"QQ", ""}}) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(pending_row(k.key).values.at(0).text, k.first);
    }
}

TEST(PropertyRows, TypedValuesAreCollectedInKeyOrderAndStaleOnesIgnored) {
    const game::Game g = game_of("(;GM[1]FF[4]SZ[9]C[old]AB[aa][bb];B[cc])");
    NodePropsState st;
    st.node = g.root();
    // A cell is keyed by property and value index, and holds the typed text, then the text it
    // started from. That second text must still equal the record's value, here C[old], for the
    // edit to count.
    st.cells[{"C", 0}] = CellEdit{"new", "old"};
    st.cells[{"AB", 1}] = CellEdit{"dd", "bb"};
    st.cells[{"SZ", 0}] = CellEdit{"13", "19"};  // started from a value since changed: ignored
    st.areas[1].pending_key = "GN";
    st.cells[{"GN", 0}] = CellEdit{"Final", ""};
    st.areas[2].pending_key = "EV";  // added, nothing typed: not added
    const std::vector<PropertyEdit> edits = collect_edits(st, g);
    // A Set carries the property's whole value list, so changing only index 1 of AB still brings
    // "aa" along.
    const std::vector<PropertyEdit> want = {
        edit::Set{"AB", {"aa", "dd"}},
        edit::Set{"C", {"new"}},
        edit::Set{"GN", {"Final"}},
    };
    EXPECT_EQ(edits, want);

    std::vector<PropertyEdit> list = want;
    drop_edits_of(list, "C");
    EXPECT_EQ(list.size(), 2u);

    // A node that left the tree takes no edits.
    game::Game h = g;
    const game::NodeKey child = h.entry(h.root()).children().front();
    auto history = game::history::make();
    ASSERT_TRUE(game::history::apply(history, h, child, game::command::DeleteNode{child}));
    st.node = child;
    // "cc" is the deleted move's own value, so this edit is not stale: only the missing node can
    // empty the result.
    st.cells = {{{"B", 0}, CellEdit{"dd", "cc"}}};
    EXPECT_TRUE(collect_edits(st, h).empty());
}

TEST(PropertyRows, SgfLettersNameBoardPoints) {
    EXPECT_EQ(sgf_point("dd", 19, 19), (game::Point{3, 3}));
    // Lower-case letters count from 0 to 25 and capitals go on from 26, column first, so "Aa" is
    // column 26, row 0.
    EXPECT_EQ(sgf_point("Aa", 52, 52), (game::Point{26, 0}));
    // z is 25, past the last index of 18.
    EXPECT_FALSE(sgf_point("zz", 19, 19));
    EXPECT_FALSE(sgf_point("d", 19, 19));
    EXPECT_FALSE(sgf_point("d1", 19, 19));
}

}  // namespace
}  // namespace moriv::app::panels::node_props
