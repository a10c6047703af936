/*
 * Checks the way from SGF text to a Game and back, plus the readers of game info, marks, clocks
 * and drawings on nodes. Many tests go through parse_first or read_record, then save with to_sgf
 * and look at the tree or its text. A sweep over record files covers real data, short literal
 * records cover single rules, and the deep tests build trees 100,000 levels deep. Round trips
 * compare with the saved tree, not the input, because saving sets AP, CA and FF.
 */
#include "moriv/game/record.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/base/version.h"
#include "moriv/game/node_properties.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/values.h"
#include "moriv/sgf/writer.h"
#include "moriv/testing/fixtures.h"

namespace moriv::game {
namespace {

namespace fs = std::filesystem;

// A refused text is reported as a failure and gives back an empty node, and the check for an empty
// collection keeps front() from being called on nothing. EXPECT is used because gtest's ASSERT
// macros return without a value and so need a function returning void.
sgf::SgfNode parse_first(std::string_view text) {
    auto parsed = sgf::parser::parse(text);
    EXPECT_TRUE(parsed.has_value());
    if (!parsed || parsed->collection.empty())
        return {};
    return std::move(parsed->collection.front());
}

// For records that have to be accepted; tests of a refusal call from_sgf_first themselves and look
// at its error.
Game read_record(std::string_view text) {
    auto g = from_sgf_first(parse_first(text));
    EXPECT_TRUE(g.has_value());
    return std::move(g).value();
}

// An absent property gives an empty list, so tests can use empty() to show that no values were
// written.
std::vector<std::string> values_of(const sgf::SgfNode& n, std::string_view id) {
    const sgf::ValueList* v = sgf::node_values(n, id);
    return v ? v->to_strings() : std::vector<std::string>{};
}

std::vector<fs::path> record_files() {
    std::vector<fs::path> out = fixtures::files_in(MORIV_TEST_DATA_DIR, ".sgf", true);
    for (fs::path& p : fixtures::files_in(fixtures::corpus_dir(), ".sgf", true))
        out.push_back(std::move(p));
    // Sorting the joined list by path makes each run visit the files in the same order.
    std::sort(out.begin(), out.end());
    return out;
}

// Compares two games node by node along all_nodes: same properties, same children counts, and
// the same position at every node.
void expect_same_games(const Game& a, const Game& b) {
    std::vector<NodeKey> na = a.all_nodes();
    std::vector<NodeKey> nb = b.all_nodes();
    // The loop uses positions from na to index nb, so the sizes have to match first. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(na.size(), nb.size());
    EXPECT_EQ(a.settings(), b.settings());
    for (std::size_t i = 0; i < na.size(); ++i) {
        const Node& x = a.entry(na[i]);
        const Node& y = b.entry(nb[i]);
        ASSERT_EQ(x.children().size(), y.children().size()) << "node " << i;
        EXPECT_EQ(x.move(), y.move()) << "node " << i;
        auto px = a.position(na[i]);
        auto py = b.position(nb[i]);
        EXPECT_EQ(*px, *py) << "position at node " << i;
    }
}

TEST(RecordRoundTrip, EveryFixtureSavesAndReadsBackToTheSameTreeAndPositions) {
    std::vector<fs::path> files = record_files();
    ASSERT_GE(files.size(), 20u);  // our fixtures and the corpus of real records
    const std::string ap = "AP[" + app_value() + "]";
    // Counts the trees that became games, so that the check at the end fails if too many were
    // skipped on the way.
    std::size_t games = 0;
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        auto bytes = files::read_file(path);
        ASSERT_TRUE(bytes);
        auto parsed = sgf::parser::parse_bytes(*bytes);
        if (!parsed) {
            // A refused file is recorded as a failure and skipped, so the remaining files are
            // still checked.
            ADD_FAILURE() << "the reader refused the file";
            continue;
        }
        for (const sgf::SgfNode& tree : parsed->collection) {
            auto first = from_sgf_first(tree);
            if (!first) {
                ADD_FAILURE() << "refused: " << display(first.error());
                continue;
            }
            ++games;
            sgf::SgfNode saved = to_sgf(*first);
            std::string text = sgf::to_text(saved);
            EXPECT_TRUE(text::is_valid_utf8(text));
            EXPECT_NE(text.find("FF[4]"), std::string::npos);
            EXPECT_NE(text.find("CA[UTF-8]"), std::string::npos);
            EXPECT_NE(text.find(ap), std::string::npos);

            sgf::SgfNode back = parse_first(text);
            // The saved tree is the game's own tree (with AP, CA and FF set), and reads back
            // to exactly that tree.
            EXPECT_TRUE(back == saved);
            auto second = from_sgf_first(back);
            ASSERT_TRUE(second);
            // Saving a second time must change nothing more, since the header values are already
            // set by then.
            EXPECT_TRUE(to_sgf(*second) == saved);
            expect_same_games(*first, *second);
        }
    }
    EXPECT_GE(games, 25u);
}

TEST(RecordReading, GameTypeAndBoardSize) {
    // Spaces around the number do not matter: this is still game type 1.
    EXPECT_TRUE(from_sgf_first(parse_first("(;GM[ 1 ])")));
    auto gm2 = from_sgf_first(parse_first("(;GM[2])"));
    ASSERT_FALSE(gm2);
    EXPECT_EQ(gm2.error(), GameError{game_error::UnsupportedGame{"2"}});
    EXPECT_EQ(display(gm2.error()), "unsupported game type GM[2]");
    EXPECT_EQ(kind_word(gm2.error()), "not-go");
    // Sides past what SGF letters can name are too large as well, not read as 19×19.
    for (const char* sz :
         {"(;SZ[26])", "(;SZ[19:26])", "(;SZ[53])", "(;SZ[99])", "(;SZ[19:300])"}) {
        auto big = from_sgf_first(parse_first(sz));
        ASSERT_FALSE(big);
        EXPECT_EQ(big.error(), GameError{game_error::BoardTooLarge{}});
        EXPECT_EQ(display(big.error()), "board larger than 25x25");
        EXPECT_EQ(kind_word(big.error()), "too-large");
    }
    // GM is looked at first.
    EXPECT_EQ(from_sgf_first(parse_first("(;GM[3]SZ[30])")).error(),
              GameError{game_error::UnsupportedGame{"3"}});
    // 25 is the largest side that is accepted.
    Game g25 = read_record("(;SZ[25])");
    EXPECT_EQ(g25.width(), 25);
}

TEST(RecordReading, RootSettingsDefaults) {
    auto settings = [](std::string_view text) {
        // Dereferences the result without a check, so it is only for records whose settings are
        // accepted; the refusal at the end calls root_settings directly.
        return *root_settings(parse_first(text).properties);
    };
    // Without KM the komi follows from the rules, 7.5 for Chinese and 6.5 for Japanese, but a
    // handicap makes it 0, HA[1] included. A written KM wins over both.
    EXPECT_EQ(settings("(;SZ[9]RU[Chinese])").komi, 7.5);
    EXPECT_EQ(settings("(;SZ[9]RU[Chinese]HA[2])").komi, 0);
    EXPECT_EQ(settings("(;SZ[9]RU[Chinese]HA[2]KM[0.5])").komi, 0.5);
    EXPECT_EQ(settings("(;HA[1])").komi, 0);
    GameSettings plain = settings("(;)");
    EXPECT_EQ(plain, (GameSettings{6.5, 0, 19, 19, RulesKind::Japanese}));
    EXPECT_FALSE(root_settings(parse_first("(;SZ[30])").properties));
}

TEST(RecordReading, FixedHandicapStonesOnlyWhenTheRecordHasNone) {
    // from_sgf_first adds the fixed stones to the root when HA comes without black setup stones,
    // while from_sgf_tree leaves AB absent for the same text.
    const char* ha3 = "(;SZ[19]HA[3];W[aa])";
    Game placed = read_record(ha3);
    EXPECT_EQ(values_of(to_sgf(placed), "AB"), (std::vector<std::string>{"pd", "dp", "pp"}));
    EXPECT_EQ(placed.to_play(placed.root()), Color::White);
    auto tree = from_sgf_tree(parse_first(ha3));
    ASSERT_TRUE(tree);
    EXPECT_TRUE(values_of(to_sgf(*tree), "AB").empty());
    // A board of 13 by 19 gets no fixed stones even though HA asks for three.
    EXPECT_TRUE(values_of(to_sgf(read_record("(;SZ[13:19]HA[3])")), "AB").empty());
    // AB on the first child: nothing added.
    EXPECT_TRUE(values_of(to_sgf(read_record("(;SZ[19]HA[2];AB[dd][pp])")), "AB").empty());
}

TEST(RecordWriting, NewGameRootAndTexts) {
    Game g = new_game(19, 19, RulesKind::Japanese, 6.5);
    std::string text = sgf::to_text(subtree_to_sgf(g, g.root()));
    // The search is for the whole run of properties, so their order in a new root is pinned as
    // well.
    EXPECT_NE(text.find("GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]RU[Japanese]"), std::string::npos) << text;
    EXPECT_EQ(g.handicap(), 0u);
    EXPECT_EQ(size_text(19, 13), "19:13");
    // Whole numbers are written without a fraction, and others keep only the digits they need.
    EXPECT_EQ(komi_text(7.0), "7");
    EXPECT_EQ(komi_text(-3), "-3");
    EXPECT_EQ(komi_text(0), "0");
    EXPECT_EQ(komi_text(7.25), "7.25");
    EXPECT_EQ(komi_text(6.5), "6.5");
    Game narrow = new_game(19, 13, RulesKind::Chinese, 7.0);
    EXPECT_EQ(values_of(to_sgf(narrow), "SZ"), (std::vector<std::string>{"19:13"}));
    EXPECT_EQ(values_of(to_sgf(narrow), "KM"), (std::vector<std::string>{"7"}));
}

TEST(RecordWriting, ApAndCaAreReplacedInPlace) {
    Game g = read_record("(;GM[1]AP[Other:1.0]CA[GB2312]SZ[9];B[aa])");
    sgf::SgfNode out = to_sgf(g);
    // The size check comes first because the lines below index into the list. AP and CA have to
    // stay at positions 1 and 2, right after GM, and not move to the end.
    ASSERT_GE(out.properties.size(), 4u);
    EXPECT_EQ(out.properties[1].identifier, "AP");
    EXPECT_EQ(out.properties[1].values.front(), "moriv:0.6.2");
    EXPECT_EQ(out.properties[2].identifier, "CA");
    EXPECT_EQ(out.properties[2].values.front(), "UTF-8");
    // The name, a colon and 0.6.2 make 5 + 1 + 5 = 11 characters. The literal above has to follow
    // the program's version text, and so does this length if that text grows.
    EXPECT_EQ(app_value().size(), 11u);
}

TEST(RecordWriting, VariationOrderAndEmptyValuesSurvive) {
    Game g = read_record("(;SZ[9]TB[]TW[aa];B[aa](;W[bb])(;W[cc])(;W[dd]))");
    sgf::SgfNode out = to_sgf(g);
    const sgf::SgfNode& b = out.children.front();
    ASSERT_EQ(b.children.size(), 3u);
    EXPECT_EQ(values_of(b.children[2], "W"), (std::vector<std::string>{"dd"}));
    std::string text = sgf::to_text(out);
    // An empty TB has to be written as TB[]; without the brackets its name would run into TW.
    EXPECT_EQ(text.find("TBTW"), std::string::npos) << text;
    EXPECT_TRUE(parse_first(text) == out);
}

TEST(NodeProperties, GameInfoAndMarkup) {
    Game g = read_record(
        R"((;SZ[9]PB[Black]PW[White]RE[W+R]KM[3];B[ee]TR[aa:bb]LB[dd:A][ge:a:b]L[dd][ee];W[aa]))");
    GameInfo info = game_info(g);
    EXPECT_EQ(info.black_player, "Black");
    EXPECT_EQ(info.result, "W+R");
    EXPECT_EQ(info.event, std::nullopt);
    EXPECT_EQ(info.komi, 3);
    Markup m = node_markup(g.entry(g.main_line()[1]));
    // TR[aa:bb] opens into four points, LB gives two labels and L adds one more: 4 + 2 + 1 = 7.
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0], (Mark{MarkKind::Triangle, {0, 0}, {}}));
    EXPECT_EQ(m[3], (Mark{MarkKind::Triangle, {1, 1}, {}}));
    EXPECT_EQ(m[4], (Mark{MarkKind::Label, {3, 3}, "A"}));
    // Only the first colon separates the point from the text, so a label may itself contain
    // colons: ge is {6, 4} and the rest is a:b.
    EXPECT_EQ(m[5], (Mark{MarkKind::Label, {6, 4}, "a:b"}));
    EXPECT_EQ(m[6], (Mark{MarkKind::Label, {4, 4}, "B"}));  // dd already labelled, ee gets B
    EXPECT_EQ(label_value(m[5]), "ge:a:b");
    EXPECT_EQ(label_value(m[0]), std::nullopt);
}

TEST(NodeProperties, TerritoryMarksClocksAndDrawings) {
    Game g = read_record(
        "(;SZ[9];W[aa]BL[10];B[ee]BL[ 300.5 ]OB[+3]TB[aa][bb]TW[cc]"
        "MVD[L #000000 0,0 1,1][junk][T #ff0000 2,3 ko];W[ff]OW[-1])");
    std::vector<NodeKey> line = g.main_line();
    NodeKey b = line[2];
    EXPECT_TRUE(has_territory_marks(g, b));
    EXPECT_FALSE(has_territory_marks(g, line[1]));
    // TB names aa and bb and TW names cc, but only aa holds a stone, White's first move, and only
    // that point comes back.
    EXPECT_EQ(territory_marks(g, b), (std::vector<Point>{{0, 0}}));
    // The nearest reading on the way back counts: line[2] gives 300.5 and 3, so BL[10] on line[1]
    // is not used. White has no WL on this line, and OW[-1] alone gives no reading.
    EXPECT_EQ(time_left(g, line[3], Color::Black), (ClockReading{300.5, 3}));
    EXPECT_EQ(time_left(g, line[3], Color::White), std::nullopt);
    // Both colours in one walk: each as its own walk finds it, on every node of a line whose
    // readings stand at different depths (one unreadable, one on a move of the other colour).
    const Game clocks = read_record(
        "(;SZ[9];B[aa]BL[60]OB[2];W[bb]WL[x];B[cc]WL[5];W[dd]WL[45.5];B[ee]C[no clock];W[ff])");
    for (const NodeKey at : clocks.main_line()) {
        EXPECT_EQ(times_left(clocks, at), (ClockReadings{time_left(clocks, at, Color::Black),
                                                         time_left(clocks, at, Color::White)}));
    }
    // Black's reading comes from the first move and White's from the fourth, so one walk has to go
    // on past the first colour it finds. White has no OW, so its second value stays empty.
    const NodeKey last = clocks.line_end(clocks.root());
    EXPECT_EQ(times_left(clocks, last),
              (ClockReadings{ClockReading{60, 2}, ClockReading{45.5, std::nullopt}}));
    EXPECT_EQ(periods_left(g.entry(line[3])), std::nullopt);
    std::vector<Drawing> d = drawing_of(g.entry(b));
    // The middle MVD value cannot be read as a drawing and is left out, so the text drawing moves
    // up to index 1.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], (Drawing{{255, 0, 0}, shape::Text{{2, 3}, "ko"}}));
    EXPECT_EQ(name_of(g.entry(b)), std::nullopt);

    // This is a copy of the node's properties, so the edits below do not touch the game.
    sgf::PropertyList props = g.entry(b).properties();
    set_or_remove(props, "TB", sgf::ValueList{});
    EXPECT_FALSE(sgf::node_has(props, "TB"));
    // Setting an empty text keeps C with an empty value, unlike remove(). The SetComment command,
    // by contrast, drops C for an empty text.
    apply_text_change(props, "C", TextChange::set(""));
    EXPECT_EQ(sgf::node_first(props, "C"), "");
    apply_text_change(props, "C", TextChange::keep());
    EXPECT_TRUE(sgf::node_has(props, "C"));
    apply_text_change(props, "C", TextChange::remove());
    EXPECT_FALSE(sgf::node_has(props, "C"));
    NodeSetup s = node_setup(g, g.root());
    EXPECT_TRUE(s.black.empty());
}

// ---- deep trees: every walk must use work lists, never the call stack ----

constexpr std::size_t DEEP = 100000;

// Colours alternate and points run along the rows, starting again every 19 * 19 = 361 moves. For i
// = 20, k is 20, the column 20 % 19 = 1 and the row 20 / 19 = 1, which gives ;B[bb].
std::string long_main_line(std::size_t moves) {
    std::string s = "(;GM[1]FF[4]SZ[19]";
    // Each move takes 6 characters, and the 32 extra cover the head and the closing bracket.
    s.reserve(moves * 6 + 32);
    for (std::size_t i = 0; i < moves; ++i) {
        std::size_t k = i % 361;
        s += i % 2 ? ";W[" : ";B[";
        s += static_cast<char>('a' + k % 19);
        s += static_cast<char>('a' + k / 19);
        s += ']';
    }
    s += ")";
    return s;
}

TEST(DeepRecords, AHundredThousandMoveMainLine) {
    Game g = read_record(long_main_line(DEEP));
    EXPECT_EQ(g.node_count(), DEEP + 1);
    NodeKey end = g.line_end(g.root());
    EXPECT_EQ(g.entry(end).move_number(), DEEP);
    EXPECT_EQ(g.path_to(end).size(), DEEP + 1);
    auto board = g.position(end);
    EXPECT_EQ(board->width(), 19);
    EXPECT_EQ(g.line_hashes(end).size() > 0, true);
    std::string text = sgf::to_text(to_sgf(g));
    Game again = read_record(text);
    EXPECT_EQ(again.node_count(), DEEP + 1);
    EXPECT_EQ(*again.position(again.line_end(again.root())), *board);
    // Copying and releasing a deep Game is what is tested.
    Game copy = again;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.node_count(), DEEP + 1);
}

TEST(DeepRecords, AHundredThousandNestedVariations) {
    // Built by hand: each node has a one-node variation and then the continuation, so the
    // tree is 100,000 forks deep. The parser flattens such nesting in text, the Game must not
    // need to.
    sgf::SgfNode root(sgf::PropertyList{{"SZ", sgf::ValueList{"19"}}});
    sgf::SgfNode* at = &root;
    for (std::size_t i = 0; i < DEEP; ++i) {
        std::size_t k = i % 361;
        std::string p{static_cast<char>('a' + k % 19), static_cast<char>('a' + k / 19)};
        // Adding a child can move its siblings in memory, so at steps down only after both exist,
        // and the list it points into is not changed again.
        at->children.reserve(2);
        at->children.emplace_back().properties =
            sgf::PropertyList{{i % 2 ? "W" : "B", sgf::ValueList{std::string_view(p)}}};
        sgf::SgfNode& side = at->children.emplace_back();
        side.properties = sgf::PropertyList{{"C", sgf::ValueList{"v"}}};
        at = &at->children.front();
    }
    auto g = from_sgf_first(root);
    ASSERT_TRUE(g);
    // Each level adds a move and a side node, so with the root there are 2 * 100,000 + 1 = 200,001
    // nodes.
    EXPECT_EQ(g->node_count(), 2 * DEEP + 1);
    EXPECT_EQ(g->all_nodes().size(), 2 * DEEP + 1);
    NodeKey end = g->line_end(g->root());
    EXPECT_EQ(g->previous_fork(end).has_value(), true);
    // The search includes the node it starts from: the root has two children, so it is itself the
    // answer.
    EXPECT_EQ(g->next_fork(g->root()), g->root());
    (void)g->position(end);
    sgf::SgfNode saved = to_sgf(*g);
    EXPECT_EQ(sgf::count_nodes(saved), 2 * DEEP + 1);
    std::string text = sgf::to_text(saved);
    auto reparsed = sgf::parser::parse(text);
    ASSERT_TRUE(reparsed);
    auto g2 = from_sgf_first(reparsed->collection.front());
    ASSERT_TRUE(g2);
    EXPECT_EQ(g2->node_count(), 2 * DEEP + 1);

    // The same nesting as text: "(;B[..](;W[..](;B[.." a hundred thousand levels deep.
    std::string nested = "(;SZ[19]";
    for (std::size_t i = 0; i < DEEP; ++i)
        nested += i % 2 ? "(;W[aa]" : "(;B[bb]";
    // One closing bracket for each level and one more for the outer tree.
    nested += std::string(DEEP, ')') + ")";
    Game flat = read_record(nested);
    // No variation in this text has a sibling, so the nesting makes no fork and each level is just
    // one node after the last.
    EXPECT_EQ(flat.node_count(), DEEP + 1);
    EXPECT_FALSE(sgf::to_text(to_sgf(flat)).empty());
}

// The reader sizes a value's storage before resolving its escapes, so a value written longer
// than the inline capacity can end up shorter than it: every length around that capacity,
// with and without escapes that shrink it, is copied, made a game, saved and read back.
TEST(ShrinkingValues, EveryLengthWithAndWithoutEscapesCopiesConvertsAndSavesEqual) {
    struct Form {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        std::string (*write)(const std::string& plain);
    };

    const Form forms[] = {
        {"plain",
         [](const std::string& s) {
             return s;
         }},
        {"escaped bracket first",
         [](const std::string& s) {
             // The backslash keeps the bracket from ending the value and is dropped on reading, so
             // the value is one character shorter than its text.
             return "\\]" + s;
         }},
        {"every letter escaped",
         [](const std::string& s) {
             // Doubles the text: 40 letters are written as 80 characters and read back as 40.
             std::string out;
             for (char c : s) {
                 out += '\\';
                 out += c;
             }
             return out;
         }},
        // An escaped line break is a soft break: it is taken out of the value.
        {"soft line breaks",
         [](const std::string& s) {
             // Adds eight characters that all vanish on reading, so length 0 is written as 8
             // characters and gives an empty value.
             return s + "\\\n\\\n\\\n\\\n";
         }},
    };
    for (const Form& form : forms) {
        for (std::size_t length = 0; length <= 40; ++length) {
            std::string plain;
            for (std::size_t i = 0; i < length; ++i) {
                plain += static_cast<char>('a' + i % 26);
            }
            std::string expected = plain;
            // The match is on the form's name, so renaming that entry has to be repeated here. The
            // other forms read back to the plain letters.
            if (std::string_view(form.name) == "escaped bracket first") {
                expected = "]" + plain;
            }
            SCOPED_TRACE(std::string(form.name) + ", " + std::to_string(length) + " letters");
            const std::string value = form.write(plain);
            // The same value stands in the root, in a comment and behind aa: in a label, where the
            // text is three characters longer, so one pass covers two lengths.
            const std::string text =
                "(;GM[1]SZ[19]GC[" + value + "];B[pd]C[" + value + "]LB[aa:" + value + "])";
            auto parsed = sgf::parser::parse(text);
            ASSERT_TRUE(parsed.has_value());
            ASSERT_EQ(parsed->collection.size(), 1u);
            // Copies the values at this length. The property checks below read the copy, while the
            // game is built from the original.
            const std::vector<sgf::SgfNode> copy = parsed->collection;
            ASSERT_TRUE(copy.front() == parsed->collection.front());
            const sgf::SgfNode& move = copy.front().children.front();
            // At length 0 only the bracket form has any text. An empty comment is checked further
            // down instead, where value_or treats a missing comment and an empty one alike.
            if (!expected.empty()) {
                EXPECT_EQ(values_of(move, "C"), std::vector<std::string>{expected});
            }
            EXPECT_EQ(values_of(copy.front(), "GC"), values_of(parsed->collection.front(), "GC"));
            EXPECT_EQ(values_of(move, "LB"), std::vector<std::string>{"aa:" + expected});

            auto game = from_sgf_first(parsed->collection.front());
            ASSERT_TRUE(game.has_value());
            const auto first = game->first_child(game->root());
            ASSERT_TRUE(first.has_value());
            EXPECT_EQ(comment_of(game->entry(*first)).value_or(""), expected);
            const sgf::SgfNode saved = to_sgf(*game);
            const sgf::SgfNode back = parse_first(sgf::to_text(saved));
            EXPECT_TRUE(back == saved);
            auto again = from_sgf_first(back);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(comment_of(again->entry(*again->first_child(again->root()))).value_or(""),
                      expected);
        }
    }
}

}  // namespace
}  // namespace moriv::game
