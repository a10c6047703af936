// The layout-file form: golden text, round trips of every shape, and refused input.
#include <string>

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::read_test_area;
using testing::shape;

// The first insertion turns the lone leaf into half of a split, so `players` is taken beforehand
// and still names that leaf afterwards. Keys come out in alphabetical order, not in the order the
// tree was built. Numbers are floats widened to double before printing, so 0.05f appears as
// 0.05000000074505806 and a size of 32 as 32.0. The exact text matters, since a change in
// formatting would alter stored files.
TEST(LayoutJson, WritesKeysInOrderWithWidenedNumbers) {
    DockTree t = tree::create(area("players"));
    DockNodeKey players = t.root;
    (void)tree::insert_beside(t, players, area("board", 3), Orientation::Horizontal, 0.05f, false);
    // Fixes the half that holds the given leaf. `players` was there first and the new area went
    // after it, so the text must name "first".
    ASSERT_TRUE(tree::set_parent_split(t, players, 32));
    EXPECT_EQ(tree::to_json(t), R"({
  "first": {
    "editor": "players"
  },
  "fixed": {
    "half": "first",
    "size": 32.0
  },
  "fraction": 0.05000000074505806,
  "second": {
    "editor": "board",
    "option": 3
  },
  "split": "horizontal"
})");
}

// Writing again after an area changed in place gives its new form; the same area at another
// depth is indented for that depth; a run of more distinct areas than the writer keeps still
// writes each as it is.
TEST(LayoutJson, AnAreaChangedInPlaceIsWrittenAnewAtItsDepth) {
    DockTree t = tree::create(area("board", 1));
    EXPECT_EQ(tree::to_json(t), "{\n  \"editor\": \"board\",\n  \"option\": 1\n}");
    // Changes the area behind the tree's back, without a tree operation. Text remembered for this
    // area must therefore be checked against its present content, not just against which object it
    // is.
    t.area(t.root)->as<testing::TestArea>()->option = 2;
    EXPECT_EQ(tree::to_json(t), "{\n  \"editor\": \"board\",\n  \"option\": 2\n}");

    (void)tree::insert_beside(t, t.root, area("chart"), Orientation::Vertical, 0.5f, false);
    // The same leaf now sits one level down, so its lines need four spaces where they had two.
    // Text remembered from the root position cannot be pasted in unchanged.
    const std::string nested = tree::to_json(t);
    EXPECT_NE(nested.find("\"first\": {\n    \"editor\": \"board\",\n    \"option\": 2\n  }"),
              std::string::npos)
        << nested;

    // Each pass builds and drops its own tree, so a later area may well occupy the memory of an
    // earlier one. Matching by address alone could then return the text of a previous option.
    for (int option = 1; option <= 600; ++option) {
        DockTree one = tree::create(area("moves", option));
        ASSERT_EQ(tree::to_json(one),
                  "{\n  \"editor\": \"moves\",\n  \"option\": " + std::to_string(option) + "\n}");
    }
    // After 600 other areas the first tree must still give the text it gave before them.
    EXPECT_EQ(tree::to_json(t), nested);
}

TEST(LayoutJson, LayoutFileEnvelope) {
    DockTree t = tree::create(area("board"));
    (void)tree::insert_beside(t, t.root, area("chart"), Orientation::Vertical, 0.5f, false);
    // The name contains quote marks, so this also covers escaping on the way out and unescaping on
    // the way back.
    std::string text = write_layout_file("Mine \"1\"", t);
    EXPECT_EQ(text, R"({
  "layout": {
    "first": {
      "editor": "board"
    },
    "fraction": 0.5,
    "second": {
      "editor": "chart"
    },
    "split": "vertical"
  },
  "name": "Mine \"1\"",
  "version": 1
})");
    auto back = read_layout_file(text, read_test_area);
    ASSERT_TRUE(back) << display(back.error());
    EXPECT_EQ(back->name, "Mine \"1\"");
    EXPECT_EQ(back->version, 1);
    EXPECT_TRUE(tree::layout_eq(back->tree, t));
    // The tree read back is a separate one with its own identity, although `layout_eq` holds. That
    // comparison therefore must not take the identity into account.
    EXPECT_NE(back->tree.identity, t.identity);
}

TEST(LayoutJson, ANameThatIsNotUtf8IsWrittenReadably) {
    DockTree t = tree::create(area("board"));
    // The byte 0xff cannot occur in valid UTF-8, so it cannot go into the JSON text as it is.
    // Writing must neither fail nor produce a file that the reader refuses.
    std::string text = write_layout_file("bad \xff name", t);
    auto back = read_layout_file(text, read_test_area);
    ASSERT_TRUE(back) << display(back.error());
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character. One bad byte
    // becomes one such character, and the text around it survives.
    EXPECT_EQ(back->name, "bad \xef\xbf\xbd name");
}

TEST(LayoutJson, EveryShapeRoundTrips) {
    // Holds a builder rather than a finished tree, so each case constructs its tree inside the
    // loop, under its own trace.
    struct Case {
        const char* name;
        std::function<DockTree()> make;
    };

    const Case cases[] = {
        {"one leaf",
         [] {
             return tree::create(area("board", 4));
         }},
        {"vertical pair",
         [] {
             DockTree t = tree::create(area("board"));
             (void)tree::insert_beside(t, t.root, area("chart"), Orientation::Vertical, 0.3f, true);
             return t;
         }},
        {"second half fixed",
         [] {
             DockTree t = tree::create(area("board"));
             // The last argument is false, so the new area becomes the second half. Fixing the
             // split through its key `k` therefore records the second half, the opposite of the
             // golden text above.
             auto k = tree::insert_beside(t, t.root, area("moves"), Orientation::Horizontal, 0.7f,
                                          false);
             (void)tree::set_parent_split(t, *k, 123.25f);
             return t;
         }},
        {"nested on both sides",
         [] {
             DockTree t = tree::create(area("board"));
             DockNodeKey b = t.root;
             // Splitting both halves of the root gives (players / board) | (chart / graph). The
             // final call fixes the direct parent of `b`, which by then is the inner horizontal
             // split and not the root.
             auto c = tree::insert_beside(t, b, area("chart"), Orientation::Vertical, 0.6f, false);
             (void)tree::insert_beside(t, b, area("players"), Orientation::Horizontal, 0.1f, true);
             (void)tree::insert_beside(t, *c, area("graph", 0, "rows"), Orientation::Horizontal,
                                       0.45f, false);
             (void)tree::set_parent_split(t, b, 500);
             return t;
         }},
        {"edge areas",
         [] {
             DockTree t = tree::create(area("board"));
             // Each call puts an area along a side of the whole tree built so far, so the four
             // calls nest four splits around the board.
             for (DockSide side :
                  {DockSide::Left, DockSide::Right, DockSide::Top, DockSide::Bottom})
                 (void)tree::add_edge_area(t, side, area("blank"));
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockTree t = c.make();
        std::string text = tree::to_json(t);
        auto back = tree::from_json(text, read_test_area);
        ASSERT_TRUE(back) << display(back.error());
        // Comparing text shows that widened fractions such as 0.3f narrow back to the same float.
        // The leaves are compared separately below, because text alone would not show something
        // that both writer and reader drop.
        EXPECT_EQ(tree::to_json(*back), text);
        EXPECT_EQ(shape(*back), shape(t));
        // Maximising and focus belong to a running window, not to the written form, so a tree that
        // was read starts with neither.
        EXPECT_FALSE(back->maximised);
        EXPECT_FALSE(back->focus);
        // Children come before their split, the root last.
        EXPECT_EQ(back->root.index, back->nodes.slot_count() - 1);
    }
}

// The keys stand in a different order from the one the writer uses, and the size is an integer.
// The reader has to look keys up by name and accept any JSON number.
TEST(LayoutJson, ReadSplitKeepsFractionAndFixedHalf) {
    auto t = tree::from_json(R"({"split": "vertical", "fraction": 0.25,
        "fixed": {"half": "second", "size": 40},
        "first": {"editor": "board"}, "second": {"editor": "chart"}})",
                             read_test_area);
    ASSERT_TRUE(t);
    const Split* s = t->split(t->root);
    EXPECT_EQ(s->orientation, Orientation::Vertical);
    EXPECT_FLOAT_EQ(s->size.fraction, 0.25f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(s->size.fixed, (FixedHalf{Half::Second, 40}));
    EXPECT_EQ(shape(*t), "board chart");
}

struct BadCase {
    const char* name;
    const char* text;
    // Compared with its payload, not just its kind. Text values of "split" and "half" are carried
    // without quotes, other values as JSON: a split of 3 gives "3", a fraction given as text keeps
    // its quotes, and a missing number gives "null".
    LayoutError error;
    const char* display;
};

// The order of checks is fixed too, because an input with several faults reports one. A split's
// own keys come before its children, so fraction 5 wins over two bad children. The first child
// comes before the second, so "diagonal" wins over the second child's fraction 2.
class LayoutJsonRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(LayoutJsonRefuses, WithTheNamedError) {
    const BadCase& c = GetParam();
    auto t = tree::from_json(c.text, read_test_area);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error(), c.error);
    EXPECT_EQ(display(t.error()), c.display);
}

#define LEAF R"({"editor": "board"})"
// Joins adjacent literals into one object whose two children are valid leaves, so the fault lies
// in `fields` alone. The argument must be a string literal. Commas inside a raw string do not
// split it, since the whole string is one token.
#define SPLIT(fields) "{" fields R"(, "first": )" LEAF R"(, "second": )" LEAF "}"

// Ranges are checked after narrowing to float. 0.99999999 lies nearer to 1 than to the float below
// it, 1e-50 and 1e-46 become 0, and 1e39 exceeds the largest float, about 3.4e38. The error still
// quotes the number before narrowing, printed anew, so 1e39 reads 1e+39. The names become parts of
// test names, so they need to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    LayoutJsonRefuses,
    ::testing::Values(
        BadCase{"CapitalSplit", SPLIT(R"("split": "Vertical", "fraction": 0.5)"),
                error::UnknownSplit{"Vertical"}, "unknown split Vertical"},
        BadCase{"SplitNotText", SPLIT(R"("split": 3, "fraction": 0.5)"), error::UnknownSplit{"3"},
                "unknown split 3"},
        BadCase{"FractionOne", SPLIT(R"("split": "vertical", "fraction": 1)"), error::Fraction{"1"},
                "fraction 1 is not inside (0, 1)"},
        BadCase{"FractionZero", SPLIT(R"("split": "vertical", "fraction": 0)"),
                error::Fraction{"0"}, "fraction 0 is not inside (0, 1)"},
        BadCase{"FractionRoundsToOne", SPLIT(R"("split": "vertical", "fraction": 0.99999999)"),
                error::Fraction{"0.99999999"}, "fraction 0.99999999 is not inside (0, 1)"},
        BadCase{"FractionRoundsToZero", SPLIT(R"("split": "vertical", "fraction": 1e-50)"),
                error::Fraction{"1e-50"}, "fraction 1e-50 is not inside (0, 1)"},
        BadCase{"FractionNotANumber", SPLIT(R"("split": "vertical", "fraction": "half")"),
                error::Fraction{"\"half\""}, "fraction \"half\" is not inside (0, 1)"},
        BadCase{"FractionMissing", SPLIT(R"("split": "vertical")"), error::Fraction{"null"},
                "fraction null is not inside (0, 1)"},
        BadCase{
            "ThirdHalf",
            SPLIT(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "third", "size": 9})"),
            error::UnknownHalf{"third"}, "unknown half third"},
        BadCase{"FixedNotAnObject", SPLIT(R"("split": "vertical", "fraction": 0.5, "fixed": 7)"),
                error::UnknownHalf{"7"}, "unknown half 7"},
        BadCase{
            "SizeZero",
            SPLIT(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 0})"),
            error::FixedSize{"0"}, "fixed size 0 is not a positive length"},
        BadCase{
            "SizeNegativeZero",
            SPLIT(
                R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": -0.0})"),
            error::FixedSize{"-0.0"}, "fixed size -0.0 is not a positive length"},
        BadCase{
            "SizeInfiniteAfterNarrowing",
            SPLIT(
                R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 1e39})"),
            error::FixedSize{"1e+39"}, "fixed size 1e+39 is not a positive length"},
        BadCase{
            "SizeRoundsToZero",
            SPLIT(
                R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first", "size": 1e-46})"),
            error::FixedSize{"1e-46"}, "fixed size 1e-46 is not a positive length"},
        BadCase{"SizeNotANumber",
                SPLIT(R"("split": "vertical", "fraction": 0.5, "fixed": {"half": "first"})"),
                error::FixedSize{"null"}, "fixed size null is not a positive length"},
        BadCase{"UnknownKind", R"({"panel": "board"})", error::NotANode{},
                "not an area or a split"},
        BadCase{"NotAnObject", "[1, 2]", error::NotANode{}, "not an area or a split"},
        BadCase{"MissingChild",
                R"({"split": "vertical", "fraction": 0.5, "first": {"editor": "board"}})",
                error::NotANode{}, "not an area or a split"},
        BadCase{"FirstChildErrorFirst",
                R"({"split": "vertical", "fraction": 0.5,
                    "first": {"split": "diagonal", "fraction": 0.5},
                    "second": {"split": "vertical", "fraction": 2}})",
                error::UnknownSplit{"diagonal"}, "unknown split diagonal"},
        BadCase{"OwnKeysBeforeChildren",
                R"({"split": "vertical", "fraction": 5, "first": {"nothing": 1},
                    "second": {"split": "x"}})",
                error::Fraction{"5"}, "fraction 5 is not inside (0, 1)"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LayoutJson, BrokenAndDeepInputIsAJsonError) {
    // A cut-off object, a balanced nest of 600 arrays and an unclosed nest of 100000. The balanced
    // one is valid JSON, so its refusal as a JSON error rather than as "not an area or a split"
    // comes from a limit on depth. Without such a limit, a recursive parser could exhaust the
    // stack on the last one.
    for (const std::string& text :
         {std::string(R"({"split": )"), std::string(600, '[') + std::string(600, ']'),
          std::string("{\"a\":") + std::string(100000, '[')}) {
        SCOPED_TRACE(text.substr(0, 20));
        auto t = tree::from_json(text, read_test_area);
        ASSERT_FALSE(t);
        ASSERT_TRUE(std::holds_alternative<error::Json>(t.error()));
        EXPECT_TRUE(display(t.error()).starts_with("Invalid layout: "));
        // The prefix is 16 characters long, so a longer text means that a reason follows it.
        EXPECT_GT(display(t.error()).size(), 16u);
    }
}

TEST(LayoutJson, OversizedFileIsRefused) {
    // The wrapping adds 12 bytes to a name that already fills the limit. The text is well-formed
    // JSON, so it is the size that makes this a JSON error.
    std::string text = "{\"name\": \"" + std::string(MAX_LAYOUT_FILE_BYTES, 'x') + "\"}";
    auto f = read_layout_file(text, read_test_area);
    ASSERT_FALSE(f);
    EXPECT_TRUE(std::holds_alternative<error::Json>(f.error()));
}

TEST(LayoutJson, EveryErrorHasTextAndAMessageId) {
    const LayoutError all[] = {error::Json{"x"},      error::UnknownSplit{"x"},
                               error::Fraction{"1"},  error::UnknownHalf{"x"},
                               error::FixedSize{"0"}, error::NotANode{}};
    // Ties the list above to the variant. Adding an alternative stops the build here until the
    // count, and with it the list, is brought up to date.
    static_assert(std::variant_size_v<LayoutError> == 6);
    for (const LayoutError& e : all) {
        EXPECT_FALSE(display(e).empty());
        EXPECT_TRUE(message_id(e).starts_with("errors-layout-"));
    }
    EXPECT_EQ(message_id(error::NotANode{}), "errors-layout-not-a-node");
}

TEST(LayoutJson, FuzzCorpusRegressions) {
    // Inputs the fuzzer kept are replayed by the corpus replay test; these pin the
    // reader against the shapes that once mattered.
    for (
        const char* text :
        {"", "null", "{}", R"({"split": null})",
         R"({"split": "vertical", "fraction": 0.5, "fixed": null, "first": {"editor": "a"}, "second": {"editor": "b"}})"}) {
        SCOPED_TRACE(text);
        auto t = tree::from_json(text, read_test_area);
        // Refusing and accepting are both allowed here. What must hold is that a tree the reader
        // accepts can be written and read again.
        if (t) {
            EXPECT_TRUE(tree::from_json(tree::to_json(*t), read_test_area));
        }
    }
}

}  // namespace
}  // namespace moriv::docking
