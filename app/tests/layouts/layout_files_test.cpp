// Layout files and saved layouts: what a file must be to read, the refusals of a tree, the
// three standard layouts, naming and keeping layouts among the saved ones.
#include "layouts/layout_files.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areas.h"
#include "i18n/scoped_languages.h"
#include "layouts/experience.h"
#include "settings/standard_texts.h"

namespace moriv::app::layouts {
namespace {

namespace dk = moriv::docking;

// Editors come out in the order tree::leaves visits the areas, first half before second, so
// comparing the result with a literal list checks the arrangement as well as the set of areas.
std::vector<areas::Editor> editors_of(const dk::DockTree& tree) {
    std::vector<areas::Editor> out;
    for (const auto key : dk::tree::leaves(tree))
        out.push_back(tree.area(key)->as<areas::Area>()->editor);
    return out;
}

// The layout text is spliced in unchecked while version and name stay valid, so whatever a test
// finds wrong comes from the layout alone.
std::string file_with(const std::string& layout) {
    return R"({"version": 1, "name": "n", "layout": )" + layout + "}";
}

// Two families of messages are told apart by their start: "Invalid layout file: " for text or
// outer members that cannot be read, "Invalid layout: " for a tree that is read and then refused.
TEST(LayoutFiles, FilesThatAreNoLayoutFileAreRefusedWithTheirMessage) {
    struct Case {
        const char* name;
        std::string text;
        const char* starts;  // the message begins so
    };

    // Each fraction and size is judged as a single-precision number. 1e-50 is too small for one
    // and becomes 0, and 1e39 is past the largest, about 3.4e38, and becomes inf, so the messages
    // show 0 and inf rather than the text of the file. In the case of 1.5 both children are bad
    // too, yet the fraction is what gets reported. A version of 1.0 is refused although it equals
    // 1, since the version has to be written as a whole number.
    const Case cases[] = {
        {"an empty file", "", "Invalid layout file: "},
        {"only white space", " \n\t", "Invalid layout file: "},
        {"a byte-order mark", "\xEF\xBB\xBF" + file_with(R"({"editor": "board"})"),
         "Invalid layout file: "},
        {"a version of 2", R"({"version": 2, "name": "n", "layout": {"editor": "board"}})",
         "Unsupported layout version: 2"},
        {"a version of 1.0", R"({"version": 1.0, "name": "n", "layout": {"editor": "board"}})",
         "Invalid layout file: "},
        {"a version of -1", R"({"version": -1, "name": "n", "layout": {"editor": "board"}})",
         "Invalid layout file: "},
        {"a version as text", R"({"version": "1", "name": "n", "layout": {"editor": "board"}})",
         "Invalid layout file: "},
        {"no name", R"({"version": 1, "layout": {"editor": "board"}})", "Invalid layout file: "},
        {"text after the file", file_with(R"({"editor": "board"})") + " x",
         "Invalid layout file: "},
        {"a split called Horizontal",
         file_with(R"({"split": "Horizontal", "fraction": 0.5, "first": ["board"],
                       "second": ["chart"]})"),
         "Invalid layout: there is no split called \"Horizontal\""},
        {"a fraction of 0", file_with(R"({"split": "vertical", "fraction": 0, "first": ["board"],
                       "second": ["chart"]})"),
         "Invalid layout: a split at 0 is not between its two sides"},
        {"a fraction that is 0 in single precision",
         file_with(R"({"split": "vertical", "fraction": 1e-50, "first": ["board"],
                       "second": ["chart"]})"),
         "Invalid layout: a split at 0 is not between its two sides"},
        {"a fraction of 1.5 before a bad child",
         file_with(R"({"split": "vertical", "fraction": 1.5, "first": 1, "second": 2})"),
         "Invalid layout: a split at 1.5 is not between its two sides"},
        {"a fraction past the single-precision range",
         file_with(R"({"split": "vertical", "fraction": 1e39, "first": ["board"],
                       "second": ["chart"]})"),
         "Invalid layout: a split at inf is not between its two sides"},
        {"a fixed side past the single-precision range",
         file_with(R"({"split": "vertical", "fraction": 0.5, "fixed": {"half": "first",
                       "size": 1e39}, "first": ["board"], "second": ["chart"]})"),
         "Invalid layout: a fixed side of inf is not a positive length"},
        {"a half called left",
         file_with(R"({"split": "vertical", "fraction": 0.5, "fixed": {"half": "left",
                       "size": 30}, "first": ["board"], "second": ["chart"]})"),
         "Invalid layout: there is no half called \"left\""},
        {"a fixed side of 0",
         file_with(R"({"split": "vertical", "fraction": 0.5, "fixed": {"half": "first",
                       "size": 0}, "first": ["board"], "second": ["chart"]})"),
         "Invalid layout: a fixed side of 0 is not a positive length"},
        {"a fixed half without its size",
         file_with(R"({"split": "vertical", "fraction": 0.5, "fixed": {"half": "first"},
                       "first": ["board"], "second": ["chart"]})"),
         "Invalid layout: part of it is neither an area nor a split"},
        {"a split without a fraction",
         file_with(R"({"split": "vertical", "first": ["board"], "second": ["chart"]})"),
         "Invalid layout: part of it is neither an area nor a split"},
        {"a child that is a number",
         file_with(R"({"split": "vertical", "fraction": 0.5, "first": 3, "second": ["chart"]})"),
         "Invalid layout: part of it is neither an area nor a split"},
        {"an area with an unreadable view",
         file_with(R"({"editor": "board", "view": {"buttons": "yes"}})"),
         "Invalid layout: part of it is neither an area nor a split"},
        {"an empty object", file_with("{}"),
         "Invalid layout: part of it is neither an area nor a split"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No file name is passed here, so the checks stop at the part of the message that does not
        // depend on one.
        const auto parsed = parse_layout_file(c.text);
        ASSERT_FALSE(parsed);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means the message begins with the expected text.
        EXPECT_EQ(parsed.error().rfind(c.starts, 0), 0u) << parsed.error();
    }
}

// A member of the wrong kind is named as a missing one is, in words and with the file's name.
TEST(LayoutFiles, AMemberOfTheWrongKindIsSaidAsAMissingOneIs) {
    // Messages are compared whole in this test, because the file's name and the closing list of
    // members are part of what is promised.
    struct Case {
        const char* text;
        const char* message;
    };

    // 4294967296 is 2^32, one more than an unsigned 32-bit number holds, so it counts as no
    // version number at all and not as an unsupported version. In the array form the members go by
    // position: the null in second place is the name, and the message still calls it “name”. The
    // last case is the absent member the others are measured against.
    const Case cases[] = {
        {R"({"version": "1", "name": "n", "layout": {"editor": "board"}})",
         "Invalid layout file: mine.json has a “version” that is not a version number: a layout "
         "file holds “version”, “name” and “layout”."},
        {R"({"version": 4294967296, "name": "n", "layout": {"editor": "board"}})",
         "Invalid layout file: mine.json has a “version” that is not a version number: a layout "
         "file holds “version”, “name” and “layout”."},
        {R"({"version": 1, "name": 7, "layout": {"editor": "board"}})",
         "Invalid layout file: mine.json has a “name” that is not a text: a layout file holds "
         "“version”, “name” and “layout”."},
        {R"([1, null, {"editor": "board"}])",
         "Invalid layout file: mine.json has a “name” that is not a text: a layout file holds "
         "“version”, “name” and “layout”."},
        {R"({"version": 1, "layout": {"editor": "board"}})",
         "Invalid layout file: mine.json has no “name”: a layout file holds “version”, “name” and "
         "“layout”."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The second argument is the name the message gives the file.
        const auto parsed = parse_layout_file(c.text, "mine.json");
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error(), c.message);
        EXPECT_EQ(parsed.error().find("expected"), std::string::npos);
    }
}

// Numbers in a refusal follow the language's decimal sign and show at most six decimals. Each
// fraction here lies outside the open range from 0 to 1, since only a refused one is ever written
// into a message.
TEST(LayoutFiles, NumbersOfARefusedTreeAreWrittenInTheLanguage) {
    struct Case {
        const char* lang;
        const char* fraction;
        const char* shown;
    };

    // 1.3333334 is shortened to 1,333333 in German. 1.0000001 keeps its zeros as 1.000000, which
    // sets it apart from a plain 1, while 1.5 gets no padding.
    for (const Case& c :
         {Case{"de", "1.5", "Teilung bei 1,5 liegt"},
          Case{"de", "1.3333334", "Teilung bei 1,333333 liegt"}, Case{"en", "-2", "split at -2 is"},
          Case{"en", "1e-50", "split at 0 is"}, Case{"en", "1.0000001", "split at 1.000000 is"}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.fraction);
        // The language has to be set before the parse, because the error comes back as finished
        // text. A new object in each round keeps one case's language out of the next.
        i18n::testing::ScopedLanguages language({}, {c.lang});
        // The fraction is put last in the object so that the number under test can be appended as
        // text, exactly as the case spells it.
        const auto parsed = parse_layout_file(file_with(
            std::string(R"({"split": "vertical", "first": ["board"], "second": ["chart"], )") +
            R"("fraction": )" + c.fraction + "}"));
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.error().find(c.shown), std::string::npos) << parsed.error();
    }
    // This one stays in force to the end of the test, for the fixed size below.
    i18n::testing::ScopedLanguages german({}, {"de"});
    // The fraction of 0.5 is valid, so the refusal is about the fixed size, whose minus sign and
    // decimal comma must both show.
    const auto fixed = parse_layout_file(
        file_with(R"({"split": "vertical", "fraction": 0.5, "fixed": {"half": "first",
                     "size": -2.25}, "first": ["board"], "second": ["chart"]})"));
    ASSERT_FALSE(fixed);
    EXPECT_NE(fixed.error().find("-2,25"), std::string::npos) << fixed.error();
}

// A layout file may be an object, with its members in any order, or an array of version, name and
// layout in that order.
TEST(LayoutFiles, FilesOfEitherFormReadAndSizeIsCapped) {
    // The version stands after the layout and an unknown member "other" is present; neither
    // hinders the reading.
    const auto object = parse_layout_file(
        R"({"layout": {"split": "horizontal", "fraction": 0.5, "first": {"editor": "board"},
            "second": {"editor": "chart"}}, "name": " spaced ", "version": 1, "other": 0})");
    ASSERT_TRUE(object) << object.error();
    // The reader keeps the spaces around the name. Trimming happens in imported_name, when a
    // layout joins the saved ones.
    EXPECT_EQ(object->name, " spaced ");
    EXPECT_EQ(editors_of(object->tree),
              (std::vector<areas::Editor>{areas::Editor::Board, areas::Editor::Chart}));
    // The root has to be a split here, or there would be nothing to dereference; the file's
    // outermost object is one.
    const auto& split = *object->tree.split(object->tree.root);
    EXPECT_EQ(split.orientation, dk::Orientation::Horizontal);

    // The area is positional as well: ["board"] stands for {"editor": "board"}.
    const auto array = parse_layout_file(R"([1, "as array", ["board"]])");
    ASSERT_TRUE(array) << array.error();
    EXPECT_EQ(array->name, "as array");

    // Exactly the limit reads; a byte more is refused unread.
    std::string at_limit = file_with(R"({"editor": "board"})");
    // White space after the closing brace is valid JSON, so spaces can bring the text to exactly
    // the limit without changing what it means.
    at_limit += std::string(dk::MAX_LAYOUT_FILE_BYTES - at_limit.size(), ' ');
    EXPECT_TRUE(parse_layout_file(at_limit));
    // The one extra space would be harmless to the parser, so the refusal can only come from the
    // size.
    EXPECT_EQ(parse_layout_file(at_limit + " ").error(), "Layout files must be smaller than 1 MB.");
}

TEST(LayoutFiles, ADeepTreeReadsAndWritesWithoutRecursionUpToWhatTheSettingsHold) {
    // Splits nested `depth` levels down their first child.
    auto nested = [](int depth) {
        // The text is built from both ends: each level adds a split's beginning to one string and
        // its brace to the other. A depth of 2 gives a split whose first child is a split whose
        // first child is the board, with a blank area as the second child of both.
        std::string open;
        std::string close;
        for (int i = 0; i < depth; ++i) {
            open += R"({"split": "vertical", "fraction": 0.5, "second": ["blank"], "first": )";
            close += "}";
        }
        return file_with(open + R"(["board"])" + close);
    };
    // The limit itself must still be accepted; the check further down takes one level more.
    const auto deepest = parse_layout_file(nested(static_cast<int>(MAX_LAYOUT_SPLIT_DEPTH)));
    ASSERT_TRUE(deepest) << deepest.error();
    EXPECT_EQ(split_depth(deepest->tree), MAX_LAYOUT_SPLIT_DEPTH);
    // Every split has two children, so a tree of n splits has n + 1 areas. Here that is one board
    // at the bottom and one blank area per level.
    EXPECT_EQ(dk::tree::leaf_count(deepest->tree), MAX_LAYOUT_SPLIT_DEPTH + 1);
    // The writer has to cope with the same depth as the reader, so its text is read again and
    // compared with the first tree.
    const auto again = parse_layout_file(layout_file_text("deep", deepest->tree));
    ASSERT_TRUE(again) << again.error();
    EXPECT_TRUE(dk::tree::layout_eq(again->tree, deepest->tree));

    // One level more would not fit in the settings file: refused, not stored.
    const auto deeper = parse_layout_file(nested(static_cast<int>(MAX_LAYOUT_SPLIT_DEPTH) + 1));
    ASSERT_FALSE(deeper);
    // Too much depth is reported as a fault of the file, with the same start as unreadable text,
    // and not as a bad split.
    EXPECT_EQ(deeper.error().rfind("Invalid layout file: ", 0), 0u) << deeper.error();

    // The deepest layout a file may hold goes into the settings file, its board with every
    // option record and a background of its own, and reads back.
    dk::DockTree stored = deepest->tree;
    // The board is the innermost first child, so it comes first among the leaves. It is also the
    // most deeply nested area, where anything added to it makes the settings file deepest.
    dk::Area* board = stored.area(dk::tree::leaves(stored).front());
    board->as<areas::Area>()->background =
        settings::Background{std::nullopt, settings::ImageSource{"/p.png"}, false, 1.0F};
    settings::Settings s;
    // The saved list starts out empty, which is why this layout is found at index 0 after the
    // round trip.
    save_current(s.ui, stored, "deep");
    // The whole settings file is written and parsed, not just the tree, because the outer sections
    // add nesting of their own around the layout.
    const auto back = settings::parse(settings::to_file_text(s));
    ASSERT_TRUE(back);
    const auto tree = saved_tree(back->ui, 0);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(dk::tree::layout_eq(*tree, stored));
}

// Covers both written forms of a layout, the layout file and the settings node, for each of the
// standard layouts.
TEST(LayoutFiles, AWrittenLayoutReadsBackAsTheSameLayout) {
    for (const auto level : experience::LEVELS) {
        const auto standard = experience::standard_layout(level);
        const std::string text = layout_file_text("Mine", standard.tree);
        // Pins the order of the members and the indent of two spaces, which the comparison with
        // the carried texts below also relies on.
        EXPECT_EQ(text.rfind("{\n  \"version\": 1,\n  \"name\": \"Mine\",\n  \"layout\": {", 0),
                  0u);
        // This is 0.05 in single precision, widened to double and written with all its digits.
        // Reading it back gives the identical single-precision value, so a layout does not drift
        // each time it is saved and loaded.
        EXPECT_NE(text.find("0.05000000074505806"), std::string::npos);
        // The text ends at the closing brace, without a line break.
        EXPECT_EQ(text.back(), '}');
        const auto back = parse_layout_file(text);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->name, "Mine");
        // layout_eq is used because it compares the contents; the identities of two trees differ
        // even when they are built alike.
        EXPECT_TRUE(dk::tree::layout_eq(back->tree, standard.tree));
        // The program carries each standard layout as the writer writes it.
        EXPECT_EQ(layout_file_text(standard.name, standard.tree),
                  standard_layout_text(static_cast<std::size_t>(level)));
        // The settings file's form of the tree builds the same tree.
        const auto from_node = layout_from_node(node_of(standard.tree));
        // layout_from_node can fail, so its result is checked before the tree is used.
        ASSERT_TRUE(from_node);
        EXPECT_TRUE(dk::tree::layout_eq(*from_node, standard.tree));
    }
}

TEST(LayoutEquality, LayoutsCompareByWhatTheyWrite) {
    // The fraction is passed as text to keep the exact digits in the hands of the test, and the
    // second area is a chart throughout, so two trees differ only in what the arguments say.
    auto tree = [](const char* fraction, const char* board) {
        auto t =
            layout_from_value(std::string(R"({"split": "vertical", "fraction": )") + fraction +
                              R"(, "first": )" + board + R"(, "second": {"editor": "chart"}})");
        // An ASSERT returns without a value and cannot stand in a lambda that returns a tree,
        // hence the EXPECT.
        EXPECT_TRUE(t);
        return std::move(*t);
    };
    const auto half = tree("0.5", R"({"editor": "board"})");
    // 0.50000006 rounds to the next single-precision number above 0.5, about 0.00000006 away. Even
    // that smallest step makes two layouts different: the comparison has no tolerance.
    EXPECT_FALSE(dk::tree::layout_eq(half, tree("0.50000006", R"({"editor": "board"})")));
    // Options of a record the area does not write play no part.
    EXPECT_TRUE(
        dk::tree::layout_eq(half, tree("0.5", R"({"editor": "board", "chart": {"plot": false}})")));
    // The view record is one a board does write, so a changed option in it counts, unlike the
    // chart record above.
    EXPECT_FALSE(
        dk::tree::layout_eq(half, tree("0.5", R"({"editor": "board", "view": {"policy": true}})")));
    // Not JSON at all is the reader's refusal.
    const auto broken = layout_from_value("{\"split\":");
    ASSERT_FALSE(broken);
    EXPECT_TRUE(std::holds_alternative<dk::error::Json>(broken.error()));
}

// The lists are in leaf order, so moving an area within a standard layout fails here just as
// adding or removing one does.
TEST(StandardLayouts, EachLevelHasItsAreas) {
    using E = areas::Editor;
    const auto simple = experience::standard_layout(experience::Experience::Simple);
    EXPECT_EQ(simple.name, "simple");
    EXPECT_EQ(editors_of(simple.tree),
              (std::vector<E>{E::Players, E::Tools, E::Board, E::Chart, E::Tree, E::Summary,
                              E::Comment, E::MoveControls}));
    const auto advanced = experience::standard_layout(experience::Experience::Advanced);
    EXPECT_EQ(advanced.name, "advanced");
    EXPECT_EQ(editors_of(advanced.tree),
              (std::vector<E>{E::Tools, E::Players, E::Board, E::Chart, E::Summary, E::Candidates,
                              E::Moves, E::Tree, E::Comment, E::GraphBoard, E::GraphLayered,
                              E::MoveControls}));
    const auto developer = experience::standard_layout(experience::Experience::Developer);
    EXPECT_EQ(developer.name, "developer");
    EXPECT_EQ(editors_of(developer.tree),
              (std::vector<E>{E::Tools, E::Players, E::Board, E::Chart, E::Tree, E::Candidates,
                              E::GameInfo, E::EngineStats, E::Properties, E::MoveControls}));

    // The Advanced Moves table shows the position under the pointer; the move controls keep
    // 28 points at the bottom.
    for (const auto key : dk::tree::leaves(advanced.tree)) {
        const auto* area = advanced.tree.area(key)->as<areas::Area>();
        // The other areas carry a moves record too, but the option is asked only of the one that
        // shows the table.
        if (area->editor == E::Moves) {
            EXPECT_TRUE(area->moves.hover_position);
        }
    }
    // The outermost split divides the move controls from everything else, with the controls as its
    // second half.
    const dk::Split& root = *advanced.tree.split(advanced.tree.root);
    ASSERT_TRUE(root.size.fixed);
    EXPECT_EQ(root.size.fixed->half, dk::Half::Second);
    EXPECT_EQ(root.size.fixed->size, 28.0F);
    // The fraction is kept beside the fixed size. Comparing with == is sound because both sides
    // are the same single-precision literal.
    EXPECT_EQ(root.size.fraction, 0.95F);
    EXPECT_FALSE(dk::tree::layout_eq(simple.tree, advanced.tree));
}

// Each call gives a tree of its own: a fresh identity, and an edit of one is not in the next.
TEST(StandardLayouts, EachCallGivesATreeOfItsOwn) {
    for (const auto level : experience::LEVELS) {
        SCOPED_TRACE(static_cast<int>(level));
        auto first = experience::standard_layout(level);
        // The text is taken before the edit and serves as the reference for the second call's
        // tree.
        const auto written = dk::tree::to_json(first.tree);
        const auto leaf = dk::tree::leaves(first.tree).front();
        // If the first area were already blank, replacing it with a blank one would change
        // nothing, and the last check of this loop could not tell the trees apart.
        ASSERT_NE(first.tree.area(leaf)->as<areas::Area>()->editor, areas::Editor::Blank);
        ASSERT_TRUE(
            dk::tree::replace_area(first.tree, leaf, areas::make_area(areas::Editor::Blank)));
        first.name = "changed";
        const auto second = experience::standard_layout(level);
        // The identity must be new even though the content is the same; the JSON comparison below
        // covers the content.
        EXPECT_NE(second.tree.identity, first.tree.identity);
        EXPECT_NE(second.name, first.name);
        EXPECT_EQ(dk::tree::to_json(second.tree), written);
        EXPECT_FALSE(dk::tree::layout_eq(second.tree, first.tree));
    }
}

// In the program's default window and a larger one, at 100 % and 150 %, every area of every
// standard layout has the room its panel asks for, taken from those with room to spare (the
// board, which scales down); at 100 % in the default window nothing moves. The fixed bars keep
// their whole height first: at 150 % in the default window that leaves the column of panels
// above the move bar a few pixels short, which its five areas share (under a pixel each).
TEST(StandardLayouts, EveryAreaHasItsMinimumSizeAtTheDefaultWindowsAndScales) {
    // points is the number of pixels to one point, so 1.5 stands for a scale of 150 %.
    struct Case {
        const char* name;
        float width;
        float height;
        float points;
        float menu_bar;  // pixels above the areas
        float short_by;  // what an area may lack of its minimum, in pixels
    };

    // Only the default window at 150 % is allowed a shortfall, and of one pixel at most. The
    // larger window at the same scale must meet each minimum in full.
    const Case cases[] = {
        {"1280 x 820 at 100 %", 1280, 820, 1.0F, 24, 0},
        {"1280 x 820 at 150 %", 1280, 820, 1.5F, 34, 1.0F},
        {"1600 x 1000 at 150 %", 1600, 1000, 1.5F, 34, 0},
    };
    for (const auto level : experience::LEVELS) {
        const auto standard = experience::standard_layout(level);
        const dk::DockTree& tree = standard.tree;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + standard.name);
            const dk::Rect rect{0, c.menu_bar, c.width, c.height};
            // Minimums::Areas makes the layout take the areas' minimum sizes into account, beyond
            // the fractions and fixed sizes stored in the tree.
            const dk::Layout laid =
                dk::tree::layout(tree, rect, c.points, dk::tree::Minimums::Areas);
            for (const auto& leaf : laid.leaves) {
                const auto* area = tree.area(leaf.key)->as<areas::Area>();
                // Minimum sizes are in points and the laid-out rectangles in pixels, hence the
                // factor below: at 150 % an area asking for 100 points needs 150 pixels.
                const dk::Vec2 least = area->minimum_size();
                SCOPED_TRACE(areas::id(area->editor));
                // The 1e-3 absorbs rounding in single-precision arithmetic, so that an area of
                // exactly its minimum size passes.
                EXPECT_GE(leaf.rect.width() + 1e-3F + c.short_by, least.x * c.points);
                EXPECT_GE(leaf.rect.height() + 1e-3F + c.short_by, least.y * c.points);
            }
            // Laying out once more without minimums shows whether they moved anything. Where each
            // area already has enough room, both results must be the same to the last bit.
            if (c.points == 1.0F) {
                const dk::Layout plain = dk::tree::layout(tree, rect, c.points);
                // The sizes are asserted first because the loop indexes both lists with one
                // counter.
                ASSERT_EQ(plain.leaves.size(), laid.leaves.size());
                for (std::size_t i = 0; i < plain.leaves.size(); ++i)
                    EXPECT_EQ(laid.leaves[i].rect, plain.leaves[i].rect) << i;
            }
        }
    }
}

// At 150 % in a window of 1280 x 800, short of room for every area's minimum, the Moves list
// of the Advanced layout still holds its heading and four rows of 24 points (it held two), and
// the Candidates and Summary beside each other keep their heading and three; the graphs under
// them give way.
TEST(StandardLayouts, TheListsKeepRowsAtOneHundredAndFiftyPercentInAWindowOf800) {
    constexpr float POINTS = 1.5F;
    // A row of 24 points is 36 pixels at this scale.
    constexpr float ROW = 24 * POINTS;
    const auto standard = experience::standard_layout(settings::Experience::Advanced);
    const dk::Layout laid = dk::tree::layout(standard.tree, dk::Rect{0, 34, 1280, 800}, POINTS,
                                             dk::tree::Minimums::Areas);
    // Keying by editor works because no editor occurs twice in the Advanced layout. An editor that
    // was absent would read as height 0 and fail its check.
    std::map<areas::Editor, float> height;
    for (const auto& leaf : laid.leaves)
        height[standard.tree.area(leaf.key)->as<areas::Area>()->editor] = leaf.rect.height();
    // Heading and four rows make five rows, 180 pixels; with the allowance of 12 the list must be
    // at least 168 pixels high.
    EXPECT_GE(height[areas::Editor::Moves], 5 * ROW - 12);
    EXPECT_GE(height[areas::Editor::Candidates], 5 * ROW);
    EXPECT_GE(height[areas::Editor::Summary], 5 * ROW);
}

TEST(SavedLayouts, NamesAreMadeFreeAndSavingReplacesByName) {
    settings::UiSection ui;
    const auto board = areas::single_board_layout();
    // Spaces around the name are removed, and a name of nothing but spaces falls back to a
    // standard one.
    EXPECT_EQ(imported_name(ui.saved_layouts, "  Study  "), "Study");
    EXPECT_EQ(imported_name(ui.saved_layouts, "   "), "Imported layout");
    save_current(ui, board, "Study");
    save_current(ui, board, "Study (2)");
    // The number is the first free one: "Study" and "Study (2)" are taken, so the result is "Study
    // (3)". Trimming comes before the search, or " Study " would have passed as free.
    EXPECT_EQ(imported_name(ui.saved_layouts, " Study "), "Study (3)");
    save_current(ui, board, "Imported layout");
    // The fallback name goes through the same search for a free one.
    EXPECT_EQ(imported_name(ui.saved_layouts, ""), "Imported layout (2)");

    // Saving under a name that exists replaces that tree in place.
    const auto advanced = experience::standard_layout(experience::Experience::Advanced).tree;
    // save_current does not look for a free name; calling imported_name first is what keeps an
    // import from replacing a layout.
    save_current(ui, advanced, "Study (2)");
    // Still three names in the old order: the replaced layout stays at index 1, where its tree is
    // read back below.
    EXPECT_EQ(saved_layout_names(ui),
              (std::vector<std::string>{"Study", "Study (2)", "Imported layout"}));
    const auto second = saved_tree(ui, 1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(dk::tree::layout_eq(*second, advanced));
    // Index 3 is one past the end of the three layouts and gives an empty result.
    EXPECT_FALSE(saved_tree(ui, 3));
}

}  // namespace
}  // namespace moriv::app::layouts
