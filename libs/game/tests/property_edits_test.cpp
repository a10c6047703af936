/*
 * Runs edit commands on small records read from SGF text and compares the resulting node text,
 * which pins the order of properties as well as their values. A test looks up a node key, then
 * hands a command to run, whose result carries the inverse command and the node to select, or to
 * refusal, which gives the error. Running the inverse has to bring back the earlier text. In setup
 * commands 1 means Black, 2 White and 0 an empty point.
 */
#include "moriv/game/property_edits.h"

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"

#include "command_support.h"

namespace moriv::game {
namespace {

using testing::child;
using testing::pt;
using testing::read_game;
using testing::record_text;
using testing::refusal;
using testing::run;

// Writes this node alone, without its children, so the expected strings hold a single node that
// starts with a semicolon.
std::string props_text(const Game& g, NodeKey key) {
    std::string out;
    sgf::write_node(g.entry(key).properties(), out);
    return out;
}

TEST(CommentEdits, EmptyTextRemovesAndInversePutsItBackInPlace) {
    Game g = read_game("(;SZ[9];B[aa]C[old]N[name])");
    const NodeKey n = child(g, g.root(), 0);
    const Executed e = run(g, command::SetComment{n, std::string()});
    EXPECT_EQ(props_text(g, n), ";B[aa]N[name]");
    (void)run(g, e.inverse);
    EXPECT_EQ(props_text(g, n), ";B[aa]C[old]N[name]");
    (void)run(g, command::SetComment{n, std::string("new")});
    EXPECT_EQ(props_text(g, n), ";B[aa]C[new]N[name]");
}

TEST(RootSizeEdits, SizeChangesOnlyWithoutMovesAndNeverPast25) {
    Game with_moves = read_game("(;SZ[19];B[aa])");
    EXPECT_EQ(refusal(with_moves, command::SetProperty{with_moves.root(), "SZ", {"13"}}).kind,
              CommandError::Kind::HasMoves);
    // The record has moves here too, yet the answer is TooLarge: the limit of 25 is reported ahead
    // of HasMoves.
    EXPECT_EQ(refusal(with_moves, command::SetProperty{with_moves.root(), "SZ", {"26"}}).kind,
              CommandError::Kind::TooLarge);
    EXPECT_EQ(with_moves.width(), 19);
    // On another node SZ is only a property.
    (void)run(with_moves,
              command::SetProperty{child(with_moves, with_moves.root(), 0), "SZ", {"26"}});

    Game empty = read_game("(;SZ[19];C[no moves])");
    EXPECT_EQ(refusal(empty, command::SetProperty{empty.root(), "SZ", {"26"}}).kind,
              CommandError::Kind::TooLarge);
    const Executed e = run(empty, command::SetProperty{empty.root(), "SZ", {"13"}});
    EXPECT_EQ(empty.width(), 13);
    (void)run(empty, e.inverse);
    EXPECT_EQ(empty.width(), 19);
}

TEST(SetupEdits, NodeWithAMoveGetsAChildThatLaterEditsChangeInPlace) {
    Game g = read_game("(;SZ[9];B[ee])");
    const NodeKey move = child(g, g.root(), 0);
    // The node already holds a move, so the stone goes into a new child, which is selected, and
    // undoing the edit means deleting that child. Black played ee, so the child records White to
    // play as PL[W].
    const Executed first = run(g, command::SetSetupPoint{move, pt(2, 2), 1});
    ASSERT_TRUE(first.inverse.is<command::DeleteNode>());
    EXPECT_EQ(g.parent(first.select), move);
    EXPECT_EQ(props_text(g, first.select), ";PL[W]AB[cc]");
    const Executed second = run(g, command::SetSetupPoint{first.select, pt(3, 3), 2});
    EXPECT_EQ(second.select, first.select);
    EXPECT_TRUE(second.inverse.is<command::SetProperties>());
    EXPECT_EQ(props_text(g, first.select), ";PL[W]AB[cc]AW[dd]");
}

// aa is Black in the parent, so emptying it needs an explicit AE. bb comes only from this node's
// own AW, so dropping that value is enough, and ff is already empty, so nothing changes.
TEST(SetupEdits, ErasingAddsAEOnlyOverAStoneOfTheParent) {
    Game g = read_game("(;SZ[9]AB[aa];AW[bb])");
    const NodeKey setup = child(g, g.root(), 0);
    (void)run(g, command::SetSetupPoint{setup, pt(0, 0), 0});
    EXPECT_EQ(props_text(g, setup), ";AW[bb]AE[aa]");
    (void)run(g, command::SetSetupPoint{setup, pt(1, 1), 0});
    EXPECT_EQ(props_text(g, setup), ";AE[aa]");
    (void)run(g, command::SetSetupPoint{setup, pt(5, 5), 0});
    EXPECT_EQ(props_text(g, setup), ";AE[aa]");
    EXPECT_EQ(g.position(setup)->at(pt(0, 0)), 0);
}

// The range aa:cc covers nine points. Taking out bb leaves eight that no longer form one
// rectangle, and they are listed row by row: aa, ba, ca, then ab, cb, then ac, bc, cc.
TEST(SetupEdits, CompressedRectangleIsWrittenAsSinglePoints) {
    Game g = read_game("(;SZ[9]AB[aa:cc])");
    (void)run(g, command::SetSetupPoint{g.root(), pt(1, 1), 0});
    EXPECT_EQ(props_text(g, g.root()), ";SZ[9]AB[aa][ba][ca][ab][cb][ac][bc][cc]");
}

TEST(SetupEdits, PointOffTheBoardRefusesTheWholeEdit) {
    Game g = read_game("(;SZ[9]AB[aa])");
    // The first point of the edit is valid and the second is one past the last column, so the
    // unchanged text shows that no part of a refused edit stays behind.
    const std::string before = record_text(g);
    const CommandError e =
        refusal(g, command::SetSetupPoints{g.root(), {{pt(1, 1), 1}, {pt(9, 0), 2}}});
    EXPECT_EQ(e.kind, CommandError::Kind::IllegalMove);
    EXPECT_EQ(e.reason, IllegalMove::OffBoard);
    EXPECT_EQ(record_text(g), before);
}

// Labelling aa takes it out of TR but leaves the line in LN alone. The old L points become LB
// values with letters by position, cc:A and dd:B, ahead of the new aa:x.
TEST(MarkEdits, OneMarkPerPointAndOldLabelsAreRewritten) {
    Game g = read_game("(;SZ[9];B[ee]TR[aa][bb]LN[aa:bb]L[cc][dd])");
    const NodeKey n = child(g, g.root(), 0);
    (void)run(g, command::SetMark{n, pt(0, 0), command::MarkValue{MarkKind::Label, "x"}});
    EXPECT_EQ(props_text(g, n), ";B[ee]LN[aa:bb]TR[bb]LB[cc:A][dd:B][aa:x]");

    // Clearing a point that has no mark still rewrites L as LB, so the text changes and the edit
    // needs an inverse.
    Game plain = read_game("(;SZ[9];B[ee]L[cc])");
    const NodeKey m = child(plain, plain.root(), 0);
    const Executed e = run(plain, command::SetMark{m, pt(5, 5), std::nullopt});
    EXPECT_TRUE(e.inverse.is<command::SetProperties>());
    EXPECT_EQ(props_text(plain, m), ";B[ee]LB[cc:A]");
}

TEST(MarkEdits, PointOffTheBoardIsRefused) {
    Game g = read_game("(;SZ[9];B[ee])");
    const NodeKey n = child(g, g.root(), 0);
    for (Point p : {pt(9, 0), pt(0, 9), pt(200, 200)}) {
        const CommandError e =
            refusal(g, command::SetMark{n, p, command::MarkValue{MarkKind::Square, ""}});
        EXPECT_EQ(e.kind, CommandError::Kind::IllegalMove);
        EXPECT_EQ(e.reason, IllegalMove::OffBoard);
    }
    EXPECT_EQ(props_text(g, n), ";B[ee]");
}

TEST(DeadStoneEdits, CountedPositionWithoutTerritoryKeepsAnEmptyTB) {
    Game g = read_game("(;SZ[5];B[cc])");
    // An empty list counts the position with no dead stones, while std::nullopt further down takes
    // the territory properties out again.
    const NodeKey n = child(g, g.root(), 0);
    (void)run(g, command::SetDeadStones{n, std::vector<Point>{}});
    // Only Black has stones, so the count gives Black points and TB is written.
    const std::string counted = props_text(g, n);
    EXPECT_NE(counted.find("TB["), std::string::npos);
    (void)run(g, command::SetDeadStones{n, std::nullopt});
    EXPECT_EQ(props_text(g, n), ";B[cc]");

    // Neither listed point holds a stone, and (40, 40) is off the board, yet the edit is accepted.
    // With no stones there are no points to give, and the empty TB[] is what still shows that the
    // position was counted.
    Game empty = read_game("(;SZ[5];C[x])");
    const NodeKey e = child(empty, empty.root(), 0);
    (void)run(empty, command::SetDeadStones{e, std::vector<Point>{pt(1, 1), pt(40, 40)}});
    EXPECT_EQ(props_text(empty, e), ";C[x]TB[]");
}

// Full columns b and d split the 5x5 board: a goes to Black, e to White, and c touches both and
// counts for neither. The white stone on aa is dead, so aa is Black's point like the rest of its
// column.
TEST(DeadStoneEdits, MarkedStonesBecomeTheOpponentsPoints) {
    Game g = read_game("(;SZ[5]AB[ba][bb][bc][bd][be]AW[da][db][dc][dd][de][aa];C[count])");
    const NodeKey n = child(g, g.root(), 0);
    (void)run(g, command::SetDeadStones{n, std::vector<Point>{pt(0, 0)}});
    EXPECT_EQ(props_text(g, n), ";C[count]TB[aa][ab][ac][ad][ae]TW[ea][eb][ec][ed][ee]");
}

TEST(GameInfoEdits, UnchangedFieldsStillWriteKomiRulesAndSize) {
    Game g = read_game("(;SZ[9]HA[0]KM[7]PB[Ann])");
    // With no field set the command still tidies the root: HA[0] goes, RU is added as Japanese and
    // KM stays. The inverse puts HA back between SZ and KM, not at the end.
    const Executed e = run(g, command::SetGameInfo{});
    EXPECT_EQ(props_text(g, g.root()), ";SZ[9]KM[7]PB[Ann]RU[Japanese]");
    (void)run(g, e.inverse);
    EXPECT_EQ(props_text(g, g.root()), ";SZ[9]HA[0]KM[7]PB[Ann]");

    command::SetGameInfo info;
    info.size = std::pair<std::uint8_t, std::uint8_t>{13, 9};
    info.komi = 0.5;
    info.handicap = 3;
    info.event = TextChange::set("Cup");
    info.black_player = TextChange::remove();
    (void)run(g, info);
    // Properties already present change where they stand, while EV and RU, which were not there,
    // follow at the end. A board that is not square is written as width:height.
    EXPECT_EQ(props_text(g, g.root()), ";SZ[13:9]HA[3]KM[0.5]EV[Cup]RU[Japanese]");
    EXPECT_EQ(g.width(), 13);
    EXPECT_EQ(g.komi(), 0.5);

    command::SetGameInfo too_large;
    too_large.size = std::pair<std::uint8_t, std::uint8_t>{26, 19};
    EXPECT_EQ(refusal(g, too_large).kind, CommandError::Kind::TooLarge);
}

TEST(GameInfoEdits, SizeChangeIsRefusedOnceTheTreeHasMoves) {
    Game g = read_game("(;SZ[9];B[aa])");
    command::SetGameInfo info;
    info.size = std::pair<std::uint8_t, std::uint8_t>{13, 13};
    EXPECT_EQ(refusal(g, info).kind, CommandError::Kind::HasMoves);
    // 9x9 is the size the board already has, so this is no change and the moves do not block it.
    info.size = std::pair<std::uint8_t, std::uint8_t>{9, 9};
    (void)run(g, info);
}

}  // namespace
}  // namespace moriv::game
