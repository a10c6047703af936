#include "moriv/game/game.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace moriv::game {
namespace {

Game read(std::string_view sgf_text) {
    auto parsed = sgf::parser::parse(sgf_text);
    EXPECT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->collection.empty());
    auto game = from_sgf_first(parsed->collection.front());
    EXPECT_TRUE(game.has_value());
    return std::move(game).value();
}

TEST(GameToPlay, HandicapStonesPlacedOneByOne) {
    Game g = read("(;SZ[19]HA[4];AB[dd];AB[pp];AB[dp];AB[pd])");
    std::vector<NodeKey> line = g.main_line();
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(g.to_play(line[2]), Color::Black);
    EXPECT_EQ(g.handicap_left(line[2]), 2u);
    EXPECT_EQ(g.to_play(line[4]), Color::White);
    EXPECT_EQ(g.handicap_left(line[4]), 0u);

    Game white_on_board = read("(;SZ[19]HA[4];AB[dd]AW[pp])");
    EXPECT_EQ(white_on_board.to_play(white_on_board.main_line()[1]), Color::White);

    Game ha1 = read("(;SZ[19]HA[1])");
    EXPECT_EQ(ha1.to_play(ha1.root()), Color::Black);

    Game pl = read("(;SZ[9];W[cc]PL[W])");
    EXPECT_EQ(pl.to_play(pl.main_line()[1]), Color::White);
    Game plain = read("(;SZ[9];B[cc];W[dd])");
    EXPECT_EQ(plain.to_play(plain.main_line()[1]), Color::White);
    EXPECT_EQ(plain.to_play(plain.main_line()[2]), Color::Black);
}

TEST(GameMoves, UnreadableMoveStillCountsAndNodeAtMoveFindsTheTopmost) {
    Game g = read("(;SZ[9];B[zz];W[cc];C[a];C[b];B[dd])");
    std::vector<NodeKey> line = g.main_line();
    EXPECT_EQ(g.entry(line[1]).move(), std::nullopt);
    EXPECT_EQ(g.entry(line[1]).move_number(), 1u);
    EXPECT_EQ(g.entry(line[2]).move_number(), 2u);
    EXPECT_EQ(g.entry(line[4]).move_number(), 2u);
    EXPECT_EQ(g.node_at_move(line[4], 2), line[2]);
    EXPECT_EQ(g.node_at_move(line[0], 3), line[5]);
    EXPECT_EQ(g.node_at_move(line[0], 9), std::nullopt);
    EXPECT_EQ(g.node_at_move(line[5], 0), line[0]);
}

TEST(GamePositions, IllegalRecordedMovesAreForcedAndCached) {
    Game g = read("(;SZ[9];B[cc];W[cc])");
    NodeKey second = g.main_line()[2];
    auto board = g.position(second);
    EXPECT_EQ(board->at({2, 2}), 2);
    EXPECT_TRUE(g.is_forced(second));
    EXPECT_FALSE(g.is_forced(g.main_line()[1]));
    EXPECT_EQ(g.position(second), board);  // the cached board itself
}

TEST(GamePositions, SuperkoSetOnlyUnderRepeatedPositionRules) {
    // A ko taken and at once retaken: simple ko refuses the retake, repeated-position rules
    // refuse it as a repeated position; either way the record's stone is forced in.
    const char* ko = "AB[ba][ab][bc]AW[ca][db][cc][bb];B[cb];W[bb])";
    for (const char* ru : {"Japanese", "Tromp-Taylor"}) {
        SCOPED_TRACE(ru);
        Game g = read(std::string("(;SZ[9]RU[") + ru + "]" + ko);
        std::vector<NodeKey> line = g.main_line();
        ASSERT_EQ(line.size(), 3u);
        auto before = g.position(line[1]);
        EXPECT_EQ(before->at({1, 1}), 0);
        EXPECT_EQ(before->ko(), (Point{1, 1}));
        auto after = g.position(line[2]);
        EXPECT_TRUE(g.is_forced(line[2]));
        EXPECT_EQ(after->at({1, 1}), 2);
        EXPECT_EQ(after->at({2, 1}), 0);
        // The forced retake repeats the root's stones: two distinct hashes on the line.
        EXPECT_EQ(g.line_hashes(line[2]).size(), 2u);
    }
    // A ko threat in between makes the retake legal under both rules.
    for (const char* ru : {"Japanese", "Tromp-Taylor"}) {
        SCOPED_TRACE(ru);
        Game g = read(std::string("(;SZ[9]RU[") + ru +
                      "]AB[ba][ab][bc]AW[ca][db][cc][bb];B[cb];W[hh];B[gg];W[bb])");
        NodeKey last = g.main_line().back();
        EXPECT_EQ(g.position(last)->at({1, 1}), 2);
        EXPECT_FALSE(g.is_forced(last));
    }
}

// A node keeps its move and its player to move packed together: each combination reads
// back as it was, and a later edit of one leaves the other alone.
TEST(GameNode, MoveAndPlayerToMoveReadBackInEveryCombination) {
    Game g = read("(;SZ[19];B[pd];W[dp]PL[W];B[]PL[B];W[tt];PL[W];C[none];W[sa];B[as])");
    const std::vector<NodeKey> line = g.main_line();
    ASSERT_EQ(line.size(), 9u);

    const struct {
        std::optional<Move> move;
        std::optional<Color> player;
    } expected[] = {
        {std::nullopt, std::nullopt},
        {Move{Color::Black, Vertex::at(Point{15, 3})}, std::nullopt},
        {Move{Color::White, Vertex::at(Point{3, 15})}, Color::White},
        {Move{Color::Black, Vertex::pass()}, Color::Black},
        {Move{Color::White, Vertex::pass()}, std::nullopt},
        {std::nullopt, Color::White},
        {std::nullopt, std::nullopt},
        {Move{Color::White, Vertex::at(Point{18, 0})}, std::nullopt},
        {Move{Color::Black, Vertex::at(Point{0, 18})}, std::nullopt},
    };

    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(g.entry(line[i]).move(), expected[i].move) << "node " << i;
        EXPECT_EQ(g.entry(line[i]).player_to_move(), expected[i].player) << "node " << i;
    }
    g.set_properties(line[2], sgf::PropertyList{{"W", sgf::ValueList{"dp"}}});
    EXPECT_EQ(g.entry(line[2]).player_to_move(), std::nullopt);
    EXPECT_EQ(g.entry(line[2]).move(), (Move{Color::White, Vertex::at(Point{3, 15})}));
    g.set_properties(line[3], sgf::PropertyList{{"PL", sgf::ValueList{"W"}}});
    EXPECT_EQ(g.entry(line[3]).move(), std::nullopt);
    EXPECT_EQ(g.entry(line[3]).player_to_move(), Color::White);
}

TEST(GamePositions, PassesClearTheKoButNotTheRepetition) {
    // After the ko capture both sides pass; the retake is then no ko under simple ko, but it
    // still repeats the position before the capture.
    const char* record = "AB[ba][ab][bc]AW[ca][db][cc][bb];B[cb];W[];B[tt];W[bb])";
    Game japanese = read(std::string("(;SZ[9]RU[Japanese]") + record);
    std::vector<NodeKey> line = japanese.main_line();
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(japanese.entry(line[2]).move(), (Move{Color::White, Vertex::pass()}));
    EXPECT_EQ(japanese.entry(line[3]).move(), (Move{Color::Black, Vertex::pass()}));
    EXPECT_EQ(japanese.position(line[2])->ko(), std::nullopt);
    EXPECT_EQ(japanese.position(line[2])->hash(), japanese.position(line[1])->hash());
    EXPECT_EQ(japanese.to_play(line[3]), Color::White);
    EXPECT_EQ(japanese.position(line[4])->captures_of(Color::White), 1u);
    EXPECT_FALSE(japanese.is_forced(line[4]));

    Game tromp = read(std::string("(;SZ[9]RU[Tromp-Taylor]") + record);
    NodeKey retake = tromp.main_line()[4];
    (void)tromp.position(retake);
    EXPECT_TRUE(tromp.is_forced(retake));
}

TEST(GamePositions, SetupAppliesClearedThenBlackThenWhiteThenTheMove) {
    Game g = read("(;SZ[9]AB[aa][bb]AW[cc];AE[aa]AB[dd]W[ee];AB[aa:bb]PL[W])");
    std::vector<NodeKey> line = g.main_line();
    auto b1 = g.position(line[1]);
    EXPECT_EQ(b1->at({0, 0}), 0);
    EXPECT_EQ(b1->at({3, 3}), 1);
    EXPECT_EQ(b1->at({4, 4}), 2);
    auto b2 = g.position(line[2]);
    EXPECT_EQ(b2->at({1, 0}), 1);  // the rectangle aa:bb expanded
    EXPECT_EQ(g.entry(line[2]).black_setup().size(), 4u);
    EXPECT_EQ(g.to_play(line[2]), Color::White);
}

TEST(GameNavigation, ForksSiblingsStepsAndLineEnds) {
    Game g = read("(;SZ[9];B[aa](;W[bb]C[x];B[cc](;W[dd])(;W[ee]))(;W[ff];B[gg]))");
    std::vector<NodeKey> main = g.main_line();
    ASSERT_EQ(main.size(), 5u);
    NodeKey b_aa = main[1];
    NodeKey w_bb = main[2];
    NodeKey b_cc = main[3];
    NodeKey w_ff = g.entry(b_aa).children()[1];
    NodeKey w_ee = g.entry(b_cc).children()[1];
    EXPECT_EQ(g.next_fork(b_aa), b_aa);
    EXPECT_EQ(g.next_fork(w_bb), b_cc);
    EXPECT_EQ(g.previous_fork(b_cc), b_aa);
    EXPECT_EQ(g.previous_fork(b_aa), std::nullopt);
    EXPECT_EQ(g.next_sibling(w_bb), w_ff);
    EXPECT_EQ(g.previous_sibling(w_ff), w_bb);
    EXPECT_EQ(g.next_sibling(w_ff), std::nullopt);
    EXPECT_EQ(g.step_toward(b_aa, w_ee), w_bb);
    EXPECT_EQ(g.step_toward(w_bb, g.line_end(w_ff)), b_cc);       // target elsewhere: first child
    EXPECT_EQ(g.step_toward(g.root(), NodeKey{99999, 1}), b_aa);  // stale target: absent
    EXPECT_EQ(g.line_end_via(b_aa, w_ee), w_ee);
    EXPECT_EQ(g.line_end_via(w_ff, w_ee), g.line_end(w_ff));
    EXPECT_EQ(g.next_commented(g.root()), w_bb);
    EXPECT_EQ(g.previous_commented(main[4]), w_bb);
    EXPECT_TRUE(g.is_main_line(main[4]));
    EXPECT_FALSE(g.is_main_line(w_ee));
    EXPECT_TRUE(g.contains_below(w_ee, b_aa));
    EXPECT_FALSE(g.contains_below(w_ee, w_ff));
    EXPECT_FALSE(g.contains_below(NodeKey{12345, 7}, b_aa));
    EXPECT_EQ(g.path_to(w_ee), (std::vector<NodeKey>{g.root(), b_aa, w_bb, b_cc, w_ee}));
    EXPECT_EQ(g.all_nodes().size(), 8u);
    EXPECT_EQ(g.node_count(), 8u);
}

TEST(GameEdits, DetachKeepsKeysWorkingAndAttachPutsThemBack) {
    Game g = read("(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))");
    NodeKey b_aa = g.main_line()[1];
    NodeKey w_bb = g.main_line()[2];
    NodeKey b_cc = g.main_line()[3];
    EXPECT_EQ(g.node_count(), 5u);
    (void)g.position(b_cc);
    DetachedFrom from = g.detach(w_bb);
    EXPECT_EQ(from, (DetachedFrom{b_aa, 0}));
    EXPECT_FALSE(g.is_attached(w_bb));
    EXPECT_FALSE(g.is_attached(b_cc));
    EXPECT_EQ(g.attached_node(b_cc), nullptr);
    EXPECT_EQ(g.node_count(), 3u);
    EXPECT_EQ(g.entry(b_cc).move()->point(), (Point{2, 2}));
    EXPECT_EQ(g.path_to(b_cc).front(), w_bb);
    // A detached node's position starts from an empty board.
    EXPECT_EQ(g.position(b_cc)->at({0, 0}), 0);

    g.attach_child(b_aa, 5, w_bb);
    EXPECT_EQ(g.entry(b_aa).children().back(), w_bb);
    EXPECT_TRUE(g.is_attached(b_cc));
    EXPECT_EQ(g.node_count(), 5u);
    EXPECT_EQ(g.position(b_cc)->at({0, 0}), 1);
    EXPECT_EQ(g.entry(b_cc).move_number(), 3u);

    NodeKey fresh = g.insert_child(b_aa, 0, sgf::PropertyList{{"W", sgf::ValueList{"ee"}}});
    EXPECT_EQ(g.entry(b_aa).children().front(), fresh);
    EXPECT_EQ(g.entry(fresh).move_number(), 2u);
    EXPECT_EQ(g.node_count(), 6u);
    EXPECT_EQ(g.stored_count(), 6u);
}

TEST(GameEdits, RootPropertiesReplaceTheSettings) {
    Game g = read("(;SZ[9]KM[5.5];B[cc])");
    EXPECT_EQ(g.width(), 9);
    NodeKey move = g.main_line()[1];
    (void)g.position(move);
    g.set_properties(g.root(), sgf::PropertyList{{"SZ", sgf::ValueList{"13"}},
                                                 {"RU", sgf::ValueList{"Chinese"}}});
    EXPECT_EQ(g.width(), 13);
    EXPECT_EQ(g.komi(), 7.5);
    EXPECT_EQ(g.rules(), Rules(RulesKind::Chinese));
    EXPECT_EQ(g.position(move)->width(), 13);
    // A root with a side over 25 keeps the settings; its properties are taken all the same.
    g.set_properties(g.root(), sgf::PropertyList{{"SZ", sgf::ValueList{"30"}}});
    EXPECT_EQ(g.width(), 13);
    EXPECT_EQ(sgf::node_first(g.entry(g.root()).properties(), "SZ"), "30");
}

TEST(GameEdits, ReplaceRootLeavesTheOldRootStored) {
    Game g = read("(;SZ[9];B[cc])");
    NodeKey old_root = g.root();
    NodeKey move = g.main_line()[1];
    DetachedFrom from = g.detach(move);
    EXPECT_EQ(from.parent, old_root);
    g.replace_root(move);
    EXPECT_EQ(g.root(), move);
    EXPECT_FALSE(g.is_attached(old_root));
    EXPECT_EQ(g.node_count(), 1u);
    EXPECT_TRUE(g.is_live(old_root));
}

// Every change of the tree's shape gives a stamp never seen before, in this game or another;
// what leaves the shape alone keeps it.
TEST(GameEdits, EachShapeOfTheTreeHasAStampOfItsOwn) {
    Game g = read("(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))");
    const NodeKey b_aa = g.main_line()[1];
    const NodeKey w_bb = g.main_line()[2];
    std::set<std::uint64_t> seen{g.shape_stamp()};
    const auto expect_new = [&](const char* what) {
        EXPECT_TRUE(seen.insert(g.shape_stamp()).second) << what;
    };
    const std::uint64_t before = g.shape_stamp();
    g.set_properties(w_bb, sgf::PropertyList{{"W", sgf::ValueList{"ee"}}});
    (void)g.position(w_bb);
    (void)g.node_count();
    EXPECT_EQ(g.shape_stamp(), before) << "a property edit or a question";
    const NodeKey fresh = g.insert_child(b_aa, 0, {});
    expect_new("insert");
    (void)g.detach(w_bb);
    expect_new("detach");
    g.attach_child(b_aa, 1, w_bb);
    expect_new("attach");
    (void)g.detach(fresh);
    g.replace_root(fresh);
    expect_new("new root");
    const Game copy = g;
    EXPECT_TRUE(seen.insert(copy.shape_stamp()).second) << "a copy";
    const Game other = read("(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))");
    EXPECT_TRUE(seen.insert(other.shape_stamp()).second) << "another game";
}

// The count of nodes with a BL or WL is what counting them again gives after every kind of
// edit: a clock written, rewritten, taken away, on a new node, on a detached one, on the root,
// in a copy and in a game made anew; a node leaving the tree stays stored and counted.
TEST(GameEdits, TheNodesWithTimeLeftAreCountedThroughEveryEdit) {
    Game g = read("(;SZ[9]BL[5];B[aa]BL[600]OB[3];W[bb]WL[x];B[cc](;W[dd]WL[30];B[ee])(;W[ff]))");
    std::vector<NodeKey> stored = g.all_nodes();  // detached ones stay here
    const auto recount = [&](const Game& game) {
        std::size_t out = 0;
        for (const NodeKey k : stored) {
            const sgf::PropertyList& p = game.entry(k).properties();
            out += sgf::node_has(p, "BL") || sgf::node_has(p, "WL") ? 1 : 0;
        }
        return out;
    };
    const auto counted = [&](const Game& game, std::size_t expected, const char* step) {
        EXPECT_EQ(game.time_left_nodes(), expected) << step;
        EXPECT_EQ(game.time_left_nodes(), recount(game)) << step;
    };
    counted(g, 4, "as read: the root, B[aa], the unreadable WL[x] and W[dd]");
    const std::vector<NodeKey> line = g.main_line();
    const NodeKey b_aa = line[1];
    const NodeKey b_cc = line[3];
    const NodeKey w_dd = line[4];
    g.set_properties(b_cc, {{"B", sgf::ValueList{"cc"}}, {"BL", sgf::ValueList{"500"}}});
    counted(g, 5, "a clock written");
    g.set_properties(b_cc, {{"B", sgf::ValueList{"cc"}}, {"BL", sgf::ValueList{"480"}}});
    counted(g, 5, "a clock rewritten");
    g.set_properties(b_aa, {{"B", sgf::ValueList{"aa"}}, {"OB", sgf::ValueList{"3"}}});
    counted(g, 4, "a clock taken away, its periods kept");
    g.set_properties(g.root(), {{"SZ", sgf::ValueList{"9"}}});
    counted(g, 3, "the root's taken away");
    stored.push_back(
        g.insert_child(b_cc, 9, {{"W", sgf::ValueList{"gg"}}, {"WL", sgf::ValueList{"20"}}}));
    stored.push_back(g.insert_child(b_cc, 9, {{"W", sgf::ValueList{"hh"}}}));
    counted(g, 4, "two new nodes, one with a clock");
    (void)g.detach(w_dd);
    counted(g, 4, "a node detached");
    g.set_properties(w_dd, {{"W", sgf::ValueList{"dd"}}});
    counted(g, 3, "the detached node's clock taken away");
    g.attach_child(b_cc, 0, w_dd);
    counted(g, 3, "attached again");

    Game copy = g;
    counted(copy, 3, "a copy");
    copy.set_properties(w_dd, {{"W", sgf::ValueList{"dd"}}, {"WL", sgf::ValueList{"9"}}});
    counted(copy, 4, "the copy edited");
    counted(g, 3, "the original after its copy was edited");
    g = std::move(copy);
    counted(g, 4, "moved in");
    const Game fresh(g.settings(), {{"WL", sgf::ValueList{"60"}}});
    EXPECT_EQ(fresh.time_left_nodes(), 1u) << "a game made with a clock on its root";
}

TEST(GameThreads, PositionsFromSeveralThreadsAgree) {
    std::string text = "(;SZ[19]";
    for (int i = 0; i < 300; ++i) {
        int x = (i * 7) % 19, y = (i * 11 + i / 19) % 19;
        text += std::string(";") + (i % 2 ? "W" : "B") + "[" + static_cast<char>('a' + x) +
                static_cast<char>('a' + y) + "]";
    }
    text += ")";
    Game g = read(text);
    std::vector<NodeKey> line = g.main_line();
    std::vector<std::uint64_t> hashes(4);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = static_cast<std::size_t>(t); i < line.size(); i += 3) {
                (void)g.position(line[i]);
            }
            hashes[static_cast<std::size_t>(t)] = g.position(line.back())->hash();
        });
    }
    for (auto& th : threads)
        th.join();
    for (std::uint64_t h : hashes)
        EXPECT_EQ(h, hashes[0]);
    Game fresh = read(text);
    EXPECT_EQ(fresh.position(fresh.main_line().back())->hash(), hashes[0]);
}

// The nodes from the top of a node's tree down to it, walked parent by parent: what every
// answer of path_to must equal.
std::vector<NodeKey> walked_path(const Game& g, NodeKey key) {
    std::vector<NodeKey> out;
    for (std::optional<NodeKey> at = key; at; at = g.parent(*at))
        out.push_back(*at);
    std::reverse(out.begin(), out.end());
    return out;
}

// Down first children from the node, one node at a time.
NodeKey walked_end(const Game& g, NodeKey key) {
    while (!g.entry(key).children().empty())
        key = g.entry(key).children().front();
    return key;
}

// The walks up and down a line, against a walk one node at a time: the root alone, a leaf, a
// node deep in nested variations, and a line of a million moves. The path to a line's end is
// handed out as the kept list itself, and a list handed out stays as it was when another path
// is kept in its place.
TEST(GameNavigation, PathsAndLineEndsAreTheWalkedOnesFromRootToDeepVariations) {
    Game single = read("(;SZ[9])");
    Game branched =
        read("(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd](;B[ee];W[ff])(;B[gg](;W[hh])(;W[ii]))))");
    Game long_line = read("(;SZ[19])");
    for (NodeKey at = long_line.root(); long_line.stored_count() < 1'000'000;)
        at = long_line.insert_child(at, 0, {});
    const auto deep = [](const Game& g) {
        NodeKey at = g.root();
        while (!g.entry(at).children().empty())
            at = g.entry(at).children().back();
        return at;
    };
    const Game copied = branched;

    struct Case {
        const char* name;
        const Game* game;
        NodeKey from;
    };

    const Case cases[] = {
        {"root alone", &single, single.root()},
        {"root of branches", &branched, branched.root()},
        {"main line leaf", &branched, branched.line_end(branched.root())},
        {"deep variation", &branched, deep(branched)},
        {"inside a variation", &branched, branched.parent(deep(branched)).value()},
        {"million-move line", &long_line, long_line.root()},
        {"a copy's variation", &copied, copied.parent(deep(copied)).value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game& g = *c.game;
        const NodeKey end = g.line_end(c.from);
        ASSERT_EQ(end, walked_end(g, c.from));
        ASSERT_EQ(g.path_to(c.from), walked_path(g, c.from));
        const std::vector<NodeKey> walked = walked_path(g, end);
        const auto shared = g.shared_path_to(end);
        ASSERT_EQ(*shared, walked);
        EXPECT_EQ(g.shared_path_to(end), shared) << "the kept list is handed out again";
        // A node above on the same path is answered without walking, and keeps the long list.
        const std::vector<NodeKey> above(walked.begin(), walked.begin() + (walked.size() + 1) / 2);
        EXPECT_EQ(g.path_to(above.back()), above);
        EXPECT_EQ(g.shared_path_to(end), shared);
    }
    // Another line kept leaves the list handed out before as it was.
    const auto main = branched.shared_path_to(branched.line_end(branched.root()));
    // What the list held, to compare after: a copy, since the list itself is what is checked.
    const std::vector<NodeKey> copy = *main;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(*branched.shared_path_to(deep(branched)), walked_path(branched, deep(branched)));
    EXPECT_EQ(*main, copy);
}

// Paths are answered from the last one kept wherever they meet it. Asked in a random order
// between random edits (new nodes, whole branches moved elsewhere or cut off, a new root),
// every answer is the walked path: a kept path never outlives an edit that moves a node.
TEST(GameNavigation, PathsBetweenRandomEditsAreTheWalkedOnes) {
    Game g = read("(;SZ[9];B[aa];W[bb];B[cc];W[dd];B[ee])");
    std::mt19937 rng(20261220);
    std::vector<NodeKey> stored = g.all_nodes();
    std::vector<NodeKey> detached;
    const auto pick = [&](const std::vector<NodeKey>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    int moved = 0;
    for (int step = 0; step < 3000; ++step) {
        const int what = std::uniform_int_distribution<int>(0, 9)(rng);
        const std::vector<NodeKey> attached = g.all_nodes();
        if (what <= 4) {
            const NodeKey key = pick(attached);
            const std::vector<NodeKey> walked = walked_path(g, key);
            ASSERT_EQ(g.path_to(key), walked) << "step " << step;
            ASSERT_EQ(g.line_end(key), walked_end(g, key)) << "step " << step;
            ASSERT_EQ(g.main_line(), walked_path(g, walked_end(g, g.root()))) << "step " << step;
            // Above and below answered beside the kept path agree with the walk.
            const NodeKey other = pick(stored);
            const bool above = std::find(walked.begin(), walked.end(), other) != walked.end();
            ASSERT_EQ(g.contains_below(key, other), above) << "step " << step;
            ASSERT_EQ(g.is_attached(other), walked_path(g, other).front() == g.root())
                << "step " << step;
            ASSERT_EQ(g.contains_below(other, key),
                      g.is_attached(other) && std::ranges::count(walked_path(g, other), key) == 1)
                << "step " << step;
        } else if (what <= 6) {
            const NodeKey parent = pick(attached);
            stored.push_back(g.insert_child(parent, rng() % 3, {}));
        } else if (what == 7 && attached.size() > 2) {
            const NodeKey key = pick(attached);
            if (key != g.root()) {
                g.detach(key);
                detached.push_back(key);
                ++moved;
            }
        } else if (what == 8 && !detached.empty()) {
            const NodeKey key = detached.back();
            detached.pop_back();
            // Put back under a node outside its own subtree (or the root).
            NodeKey parent = pick(g.all_nodes());
            g.attach_child(parent, rng() % 3, key);
            ++moved;
        } else if (what == 9 && !detached.empty()) {
            // A detached node's own path starts at its own top, and is never kept.
            const NodeKey key = pick(detached);
            ASSERT_EQ(g.path_to(key), walked_path(g, key)) << "step " << step;
            ASSERT_EQ(g.path_to(key).front(), key);
        }
    }
    EXPECT_GT(moved, 100);
    // A new root: the old line's keys no longer lead to it.
    const NodeKey below = g.main_line()[1];
    const NodeKey old_root = g.root();
    ASSERT_EQ(g.path_to(g.line_end(below)).front(), old_root);
    g.detach(below);
    g.replace_root(below);
    const NodeKey end = g.line_end(below);
    EXPECT_EQ(g.path_to(end), walked_path(g, end));
    EXPECT_EQ(g.path_to(end).front(), below);
}

// Threads asking for paths at once share the kept path; each gets its own node's path.
TEST(GameThreads, PathsFromSeveralThreadsAreTheirOwn) {
    std::string text = "(;SZ[19]";
    for (int i = 0; i < 400; ++i)
        text += std::string(";") + (i % 2 ? "W" : "B") + "[" + static_cast<char>('a' + i % 19) +
                static_cast<char>('a' + (i / 19) % 19) + "]";
    text += ")";
    Game g = read(text);
    const std::vector<NodeKey> line = g.main_line();
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = static_cast<std::size_t>(t); i < line.size(); i += 4) {
                const std::vector<NodeKey> path = g.path_to(line[i]);
                if (path.size() != i + 1 || !std::equal(path.begin(), path.end(), line.begin()))
                    ++wrong[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Only some boards are kept; every other position is built again from the nearest kept one
// above it. Asked for in any order, before and after an edit, each node's board, forced mark
// and line hashes are those of a game that builds that one node alone from the root. The
// line is long (past many kept boards), crowded (captures, occupied points forced) and under
// repeated-position rules, with a side line forking off deep down.
TEST(GamePositions, RebuiltPositionsAgreeWithOnesBuiltFromTheRootInAnyOrder) {
    std::string text = "(;SZ[9]RU[Tromp-Taylor]";
    const auto moves = [](int from, int count) {
        std::string out;
        for (int i = from; i < from + count; ++i) {
            const int p = (i * 7 + i / 81) % 81;
            out += std::string(";") + (i % 2 ? "W" : "B") + "[" + static_cast<char>('a' + p % 9) +
                   static_cast<char>('a' + p / 9) + "]";
        }
        return out;
    };
    text += moves(0, 150) + "(" + moves(150, 100) + ")(" + moves(1000, 60) + "))";
    Game g = read(text);
    std::vector<NodeKey> nodes = g.all_nodes();
    ASSERT_EQ(nodes.size(), 311U);

    struct Built {
        Board board;
        bool forced = false;
        PositionHashes hashes;
    };

    // Each node built alone from the root, in a copy (a copy starts with no positions).
    const auto built_alone = [&]() {
        std::map<NodeKey, Built> out;
        for (NodeKey k : nodes) {
            // A copy, not a reference: the copy's positions are built afresh.
            Game fresh = g;  // NOLINT(performance-unnecessary-copy-initialization)
            out[k] = Built{*fresh.position(k), fresh.is_forced(k), fresh.line_hashes(k)};
        }
        return out;
    };
    const auto check = [&](const std::map<NodeKey, Built>& expected, const char* when) {
        SCOPED_TRACE(when);
        for (NodeKey k : nodes) {
            const Built& e = expected.at(k);
            ASSERT_EQ(*g.position(k), e.board) << k.index;
            EXPECT_EQ(g.is_forced(k), e.forced) << k.index;
            EXPECT_EQ(g.line_hashes(k), e.hashes) << k.index;
        }
    };
    const auto expected = built_alone();
    std::size_t forced = 0;
    for (const auto& [k, e] : expected)
        forced += e.forced ? 1 : 0;
    EXPECT_GT(forced, 20U) << "the line must be crowded enough to force moves";
    check(expected, "front to back");
    std::reverse(nodes.begin(), nodes.end());
    check(expected, "back to front");
    for (std::size_t i = 0; i < nodes.size(); ++i)
        std::swap(nodes[i], nodes[(i * 7919) % nodes.size()]);
    check(expected, "scattered");
    // A move high up the line changes: everything below it is built again.
    g.set_properties(g.main_line()[40], sgf::PropertyList{sgf::Property{"B", {"ee"}}});
    check(built_alone(), "after an edit");
}

TEST(GameCopies, CopyHasTheSameTreeAndItsOwnCaches) {
    Game g = read("(;SZ[9];B[cc];W[dd])");
    (void)g.position(g.main_line().back());
    Game copy = g;
    EXPECT_EQ(copy.main_line(), g.main_line());
    EXPECT_EQ(copy.position(copy.main_line().back())->hash(),
              g.position(g.main_line().back())->hash());
    copy.insert_child(copy.root(), 9, {});
    EXPECT_EQ(g.node_count(), 3u);
    EXPECT_EQ(copy.node_count(), 4u);
}

// The nodes are stored in chunks whose edges fall at 8, 16, ..., 512, 1024 and then every
// 1024 nodes: a node on either side of an edge keeps its key, its parent and its address while
// more are stored, and one detached at an edge stays stored and live.
TEST(GameStore, NodesAcrossChunkEdgesKeepTheirKeysAndAddresses) {
    Game g = read("(;SZ[9])");
    std::vector<const Node*> addresses{&g.entry(g.root())};
    std::vector<NodeKey> line{g.root()};
    while (line.size() < 2100) {
        sgf::PropertyList props{{"C", sgf::ValueList{std::to_string(line.size())}}};
        line.push_back(g.insert_child(line.back(), 0, std::move(props)));
        addresses.push_back(&g.entry(line.back()));
    }
    ASSERT_EQ(g.stored_count(), 2100u);
    EXPECT_EQ(g.main_line(), line);
    for (std::size_t i = 0; i < line.size(); ++i)
        ASSERT_EQ(&g.entry(line[i]), addresses[i]) << i;
    for (const std::size_t i : {7u, 8u, 15u, 16u, 511u, 512u, 1023u, 1024u, 2047u, 2048u, 2099u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line[i].index, i);
        EXPECT_EQ(sgf::node_first(g.entry(line[i]).properties(), "C"), std::to_string(i));
        EXPECT_EQ(g.parent(line[i]), line[i - 1]);
    }

    Game copy = g;
    EXPECT_EQ(copy.main_line(), line);
    EXPECT_NE(&copy.entry(line[1024]), &g.entry(line[1024]));
    EXPECT_EQ(sgf::node_first(copy.entry(line[2048]).properties(), "C"), "2048");

    for (const std::size_t edge : {1024u, 8u}) {
        SCOPED_TRACE(edge);
        EXPECT_EQ(g.detach(line[edge]), (DetachedFrom{line[edge - 1], 0}));
        EXPECT_TRUE(g.is_live(line[edge]));
        EXPECT_FALSE(g.is_attached(line[edge]));
        EXPECT_EQ(g.attached_node(line[edge]), nullptr);
        EXPECT_EQ(&g.entry(line[edge]), addresses[edge]);
        EXPECT_EQ(g.main_line().size(), edge);
    }
    EXPECT_EQ(g.stored_count(), 2100u);
    // Keys past the last node, or of a version no node has, name nothing.
    for (const NodeKey stale : {NodeKey{2100, 1}, NodeKey{3072, 1}, NodeKey{1024, 0},
                                NodeKey{1024, 2}, NodeKey{UINT32_MAX, 1}}) {
        SCOPED_TRACE(stale.index);
        EXPECT_FALSE(g.is_live(stale));
        EXPECT_FALSE(g.is_attached(stale));
        EXPECT_EQ(g.attached_node(stale), nullptr);
    }
    g.attach_child(line[7], 0, line[8]);
    EXPECT_EQ(g.main_line().size(), 1024u);
    EXPECT_EQ(g.entry(line[1023]).move_number(), 0u);
}

}  // namespace
}  // namespace moriv::game

namespace moriv::game {
namespace {

TEST(GameEditsDeathTest, AttachingANodeUnderItsOwnSubtreeStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Game g = read("(;SZ[9];B[aa];W[bb];B[cc])");
    NodeKey b = g.main_line()[1];
    NodeKey deep = g.main_line()[3];
    (void)g.detach(b);
    EXPECT_DEATH(g.attach_child(deep, 0, b), "");
    EXPECT_DEATH((void)g.entry(NodeKey{999, 1}), "");
}

// A game of exactly 1024 nodes fills its chunks: the key of the next slot must stop the
// program rather than read a chunk that was never made.
TEST(GameEditsDeathTest, AKeyJustPastAFullChunkStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Game g = read("(;SZ[9])");
    for (NodeKey at = g.root(); g.stored_count() < 1024;)
        at = g.insert_child(at, 0, {});
    ASSERT_EQ(g.stored_count(), 1024u);
    EXPECT_DEATH((void)g.entry(NodeKey{1024, 1}), "");
    EXPECT_DEATH((void)g.entry(NodeKey{5, 2}), "");
}

}  // namespace
}  // namespace moriv::game

namespace moriv::game {
namespace {

TEST(GamePositions, TwoMoveOrdersToOnePositionHashAlike) {
    Game g = read("(;SZ[9](;B[aa];W[ee];B[cc];W[gg])(;B[cc];W[gg];B[aa];W[ee]))");
    std::span<const NodeKey> starts = g.entry(g.root()).children();
    ASSERT_EQ(starts.size(), 2u);
    auto a = g.position(g.line_end(starts[0]));
    auto b = g.position(g.line_end(starts[1]));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_EQ(*a, *b);
    EXPECT_NE(a->hash(), g.position(starts[0])->hash());
}

}  // namespace
}  // namespace moriv::game
