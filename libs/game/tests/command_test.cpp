#include "moriv/game/command.h"

#include <functional>
#include <limits>
#include <random>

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
using testing::snapshot;

// A root with game information, a main line and three variations after White's first move.
constexpr std::string_view RECORD =
    "(;GM[1]FF[4]SZ[9]KM[6.5]PB[Black]PW[White]AB[aa]"
    ";B[ee];W[cc](;B[gg]C[main];W[gc])(;B[cg])(;B[ge]C[third]))";

struct Fixture {
    Game game = read_game(RECORD);
    NodeKey root = game.root();
    NodeKey b1 = child(game, root, 0);
    NodeKey w1 = child(game, b1, 0);
    NodeKey main = child(game, w1, 0);
    NodeKey main_end = child(game, main, 0);
    NodeKey second = child(game, w1, 1);
    NodeKey third = child(game, w1, 2);
};

// ---- every command against its inverse ----

struct RoundTrip {
    const char* name;
    std::function<Command(const Fixture&)> make;
};

class CommandRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CommandRoundTrip, InverseRestoresTheGameAndRedoRestoresTheEdit) {
    Fixture f;
    const std::string before = snapshot(f.game);
    Executed done = run(f.game, GetParam().make(f));
    ASSERT_FALSE(done.inverse.is<command::NoChange>()) << done.inverse.name();
    const std::string after = snapshot(f.game);
    EXPECT_NE(after, before);

    Executed undone = run(f.game, done.inverse);
    EXPECT_EQ(snapshot(f.game), before);
    Executed redone = run(f.game, undone.inverse);
    EXPECT_EQ(snapshot(f.game), after);
    (void)run(f.game, redone.inverse);
    EXPECT_EQ(snapshot(f.game), before);
}

Drawing arrow() {
    return Drawing{Rgb{255, 0, 0}, shape::Arrow{{3, 3}, {5.5f, 2}}};
}

const RoundTrip ROUND_TRIPS[] = {
    {"Play",
     [](const Fixture& f) {
         return command::Play{f.main_end, Color::Black, Vertex::at(pt(4, 2))};
     }},
    {"PlayPass",
     [](const Fixture& f) {
         return command::Play{f.w1, Color::Black, Vertex::pass()};
     }},
    {"AddNode",
     [](const Fixture& f) {
         return command::AddNode{f.third, sgf::PropertyList{sgf::Property{"C", {"added"}}}};
     }},
    {"DeleteNode",
     [](const Fixture& f) {
         return command::DeleteNode{f.second};
     }},
    {"DeleteMainLine",
     [](const Fixture& f) {
         return command::DeleteNode{f.b1};
     }},
    {"PruneSiblings",
     [](const Fixture& f) {
         return command::PruneSiblings{f.second};
     }},
    {"PromoteToMain",
     [](const Fixture& f) {
         return command::PromoteToMain{f.third};
     }},
    {"ShiftVariation",
     [](const Fixture& f) {
         return command::ShiftVariation{f.third, -2};
     }},
    {"SetProperty",
     [](const Fixture& f) {
         return command::SetProperty{f.main, "C", {"changed", "twice"}};
     }},
    {"SetNewProperty",
     [](const Fixture& f) {
         return command::SetProperty{f.root, "GN", {"Game"}};
     }},
    {"RemoveProperty",
     [](const Fixture& f) {
         return command::RemoveProperty{f.root, "PB"};
     }},
    {"SetSetupPointInPlace",
     [](const Fixture& f) {
         return command::SetSetupPoint{f.main_end, pt(1, 1), 2};
     }},
    {"SetSetupPointOnRootAddsChild",
     [](const Fixture& f) {
         return command::SetSetupPoint{f.root, pt(1, 1), 1};
     }},
    {"SetSetupPoints",
     [](const Fixture& f) {
         return command::SetSetupPoints{f.third, {{pt(0, 0), 0}, {pt(8, 8), 1}, {pt(7, 8), 2}}};
     }},
    {"SetMark",
     [](const Fixture& f) {
         return command::SetMark{f.main, pt(2, 2), command::MarkValue{MarkKind::Label, "A"}};
     }},
    {"SetComment",
     [](const Fixture& f) {
         return command::SetComment{f.main, std::nullopt};
     }},
    // A part of a comment: put in, replaced, all of it taken out, on a node without one, and
    // a range past the comment's end (taken as its end).
    {"EditCommentInsert",
     [](const Fixture& f) {
         return command::EditComment{f.main, 2, 0, "in"};
     }},
    {"EditCommentReplace",
     [](const Fixture& f) {
         return command::EditComment{f.main, 1, 2, "xyz"};
     }},
    {"EditCommentRemovesAll",
     [](const Fixture& f) {
         return command::EditComment{f.main, 0, 4, ""};
     }},
    {"EditCommentOnANodeWithout",
     [](const Fixture& f) {
         return command::EditComment{f.w1, 0, 0, "new"};
     }},
    {"EditCommentPastTheEnd",
     [](const Fixture& f) {
         return command::EditComment{f.main, 10, 5, "!"};
     }},
    {"SetDrawings",
     [](const Fixture& f) {
         return command::SetDrawings{f.b1, {arrow()}};
     }},
    {"SetDeadStones",
     [](const Fixture& f) {
         return command::SetDeadStones{f.main_end, std::vector<Point>{pt(2, 2)}};
     }},
    {"PasteBranch",
     [](const Fixture& f) {
         sgf::SgfNode tree(sgf::PropertyList{sgf::Property{"B", {"aa"}}});
         sgf::SgfNode& a = tree.children.emplace_back();
         a.properties.push_back(sgf::Property{"W", {"bb"}});
         a.children.emplace_back().properties.push_back(sgf::Property{"C", {"deep"}});
         tree.children.emplace_back().properties.push_back(sgf::Property{"W", {"cb"}});
         return command::PasteBranch{f.w1, std::move(tree)};
     }},
    {"SetGameInfo",
     [](const Fixture& f) {
         (void)f;
         command::SetGameInfo info;
         info.komi = 0.5;
         info.black_player = TextChange::set("Someone");
         info.white_player = TextChange::remove();
         info.handicap = 2;
         info.rules = Rules(RulesKind::Chinese);
         return info;
     }},
    {"SetRegions",
     [](const Fixture& f) {
         return command::SetRegions{{Region{0, 0, 3, 3}}, {}, f.main};
     }},
    {"StartFromPosition",
     [](const Fixture& f) {
         return command::StartFromPosition{f.w1};
     }},
    {"StartFromLeaf",
     [](const Fixture& f) {
         return command::StartFromPosition{f.main_end};
     }},
    {"Batch",
     [](const Fixture& f) {
         command::Batch b;
         b.commands.emplace_back(command::SetComment{f.main, std::string("one")});
         command::Batch nested;
         nested.commands.emplace_back(command::DeleteNode{f.second});
         nested.commands.emplace_back(command::PromoteToMain{f.third});
         b.commands.emplace_back(std::move(nested));
         b.commands.emplace_back(command::Play{f.third, Color::White, Vertex::at(pt(0, 8))});
         return b;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds,
                         CommandRoundTrip,
                         ::testing::ValuesIn(ROUND_TRIPS),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---- Play ----

TEST(PlayCommand, SameMoveReusesTheChild) {
    Fixture f;
    const Executed first =
        run(f.game, command::Play{f.main_end, Color::Black, Vertex::at(pt(3, 3))});
    const Executed again =
        run(f.game, command::Play{f.main_end, Color::Black, Vertex::at(pt(3, 3))});
    EXPECT_TRUE(again.inverse.is<command::NoChange>());
    EXPECT_EQ(again.select, first.select);

    const Executed pass = run(f.game, command::Play{f.main_end, Color::White, Vertex::pass()});
    const Executed pass_again =
        run(f.game, command::Play{f.main_end, Color::White, Vertex::pass()});
    EXPECT_EQ(pass_again.select, pass.select);
    const Executed other_pass =
        run(f.game, command::Play{f.main_end, Color::Black, Vertex::pass()});
    EXPECT_NE(other_pass.select, pass.select);
    const Executed other_colour =
        run(f.game, command::Play{f.main_end, Color::White, Vertex::at(pt(3, 3))});
    EXPECT_NE(other_colour.select, first.select);
    EXPECT_EQ(f.game.entry(f.main_end).children().size(), 4u);
}

TEST(PlayCommand, OccupiedPointIsRefusedAndTurnIsNotChecked) {
    Fixture f;
    const CommandError e =
        refusal(f.game, command::Play{f.main_end, Color::Black, Vertex::at(pt(4, 4))});
    EXPECT_EQ(e.kind, CommandError::Kind::IllegalMove);
    EXPECT_EQ(e.reason, IllegalMove::Occupied);
    EXPECT_EQ(kind_word(e), "illegal-move");
    EXPECT_TRUE(f.game.entry(f.main_end).children().empty());

    const Executed b = run(f.game, command::Play{f.main_end, Color::Black, Vertex::at(pt(0, 8))});
    const Executed b_again =
        run(f.game, command::Play{b.select, Color::Black, Vertex::at(pt(1, 8))});
    EXPECT_EQ(f.game.node_move(b_again.select), (Move{Color::Black, Vertex::at(pt(1, 8))}));
}

// ---- nodes that are gone ----

TEST(Commands, DeletedOrStaleNodesAreRefused) {
    Fixture f;
    (void)run(f.game, command::DeleteNode{f.second});
    const NodeKey stale{9999, 1};
    const Command refused[] = {
        command::Play{f.second, Color::White, Vertex::pass()},
        command::DeleteNode{f.second},
        command::DeleteNode{stale},
        command::SetComment{f.second, std::string("x")},
        command::PromoteToMain{stale},
        command::Reattach{f.main, f.main_end, 0},  // attached, not a detached top
        command::SetRoot{f.b1},
        command::SetRoot{f.root},
    };
    const std::string before = snapshot(f.game);
    for (const Command& c : refused) {
        SCOPED_TRACE(c.name());
        EXPECT_EQ(refusal(f.game, c).kind, CommandError::Kind::NoSuchNode);
    }
    EXPECT_EQ(refusal(f.game, command::DeleteNode{f.root}).kind,
              CommandError::Kind::CannotDeleteRoot);
    EXPECT_EQ(snapshot(f.game), before);
    // The detached node is still stored and comes back with its subtree.
    EXPECT_TRUE(f.game.is_live(f.second));
    EXPECT_FALSE(f.game.is_attached(f.second));
}

TEST(Commands, DeleteInverseReattachesAtTheFormerPlace) {
    Fixture f;
    Executed d = run(f.game, command::DeleteNode{f.main});
    EXPECT_EQ(d.select, f.w1);
    ASSERT_TRUE(d.inverse.is<command::Reattach>());
    EXPECT_EQ(d.inverse.get_if<command::Reattach>()->position, 0u);
    (void)run(f.game, d.inverse);
    EXPECT_EQ(child(f.game, f.w1, 0), f.main);
    EXPECT_EQ(child(f.game, f.main, 0), f.main_end);
}

// ---- variations ----

TEST(ShiftVariationCommand, MovesWithinTheSiblingsOnly) {
    struct Case {
        const char* name;
        int node;  // 0 main, 1 second, 2 third, 3 root
        std::int32_t offset;
        bool refused;
    };

    const Case cases[] = {
        {"first by -1", 0, -1, true},
        {"last by +1", 2, 1, true},
        {"root by 0", 3, 0, false},
        {"root by 1", 3, 1, true},
        {"smallest offset", 2, std::numeric_limits<std::int32_t>::min(), true},
        {"largest offset", 0, std::numeric_limits<std::int32_t>::max(), true},
        {"last to the front", 2, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const NodeKey keys[] = {f.main, f.second, f.third, f.root};
        auto r = execute(f.game, command::ShiftVariation{keys[c.node], c.offset});
        EXPECT_EQ(!r.has_value(), c.refused);
        if (!r) {
            EXPECT_EQ(r.error().kind, CommandError::Kind::InvalidShift);
        }
    }
    Fixture f;
    (void)run(f.game, command::ShiftVariation{f.third, -2});
    EXPECT_EQ(child(f.game, f.w1, 0), f.third);
    EXPECT_EQ(child(f.game, f.w1, 1), f.main);
    EXPECT_EQ(child(f.game, f.w1, 2), f.second);
    EXPECT_TRUE(run(f.game, command::ShiftVariation{f.root, 0}).inverse.is<command::NoChange>());
}

TEST(PruneSiblingsCommand, InverseRestoresTheOrderAndItsInverseIsPruneAgain) {
    Game g = read_game("(;SZ[9](;B[aa])(;B[bb])(;B[cc])(;B[dd]))");
    const NodeKey a = child(g, g.root(), 0);
    const NodeKey n = child(g, g.root(), 1);
    const NodeKey b = child(g, g.root(), 2);
    const NodeKey c = child(g, g.root(), 3);
    Executed pruned = run(g, command::PruneSiblings{n});
    EXPECT_EQ(g.entry(g.root()).children().size(), 1u);
    Executed back = run(g, pruned.inverse);
    const auto children = g.entry(g.root()).children();
    EXPECT_EQ(std::vector<NodeKey>(children.begin(), children.end()),
              (std::vector<NodeKey>{a, n, b, c}));
    ASSERT_TRUE(back.inverse.is<command::PruneSiblings>());
    EXPECT_EQ(back.inverse.get_if<command::PruneSiblings>()->node, n);
    EXPECT_EQ(back.select, n);
    EXPECT_TRUE(run(g, command::PruneSiblings{g.root()}).inverse.is<command::NoChange>());
}

TEST(PromoteToMainCommand, MainLineNodeChangesNothing) {
    Fixture f;
    EXPECT_TRUE(run(f.game, command::PromoteToMain{f.main_end}).inverse.is<command::NoChange>());
    const Executed p = run(f.game, command::PromoteToMain{f.third});
    EXPECT_TRUE(f.game.is_main_line(f.third));
    ASSERT_TRUE(p.inverse.is<command::Batch>());
    EXPECT_EQ(p.inverse.get_if<command::Batch>()->commands.size(), 1u);
}

TEST(ReattachCommands, PositionPastTheEndAppends) {
    Fixture f;
    (void)run(f.game, command::DeleteNode{f.main});
    (void)run(f.game, command::Reattach{f.w1, f.main, 99});
    EXPECT_EQ(child(f.game, f.w1, 2), f.main);
    // A node listed twice is refused before anything is attached.
    (void)run(f.game, command::DeleteNode{f.second});
    const std::string before = snapshot(f.game);
    EXPECT_EQ(refusal(f.game, command::ReattachMany{f.w1, {{0, f.second}, {1, f.second}}}).kind,
              CommandError::Kind::NoSuchNode);
    EXPECT_EQ(snapshot(f.game), before);
}

// ---- batches ----

TEST(BatchCommand, RefusalPartWayRollsBackWhole) {
    Fixture f;
    const std::string before = snapshot(f.game);
    command::Batch b;
    b.commands.emplace_back(command::SetComment{f.main, std::string("changed")});
    b.commands.emplace_back(command::DeleteNode{f.second});
    b.commands.emplace_back(
        command::Play{f.main_end, Color::White, Vertex::at(pt(2, 2))});  // occupied
    b.commands.emplace_back(command::DeleteNode{f.third});
    const CommandError e = refusal(f.game, std::move(b));
    EXPECT_EQ(e.reason, IllegalMove::Occupied);
    EXPECT_EQ(snapshot(f.game), before);
    EXPECT_TRUE(f.game.is_attached(f.second));
}

TEST(BatchCommand, EmptyAndSingleBatches) {
    Fixture f;
    const Executed empty = run(f.game, command::Batch{});
    EXPECT_TRUE(empty.inverse.is<command::NoChange>());
    EXPECT_EQ(empty.select, f.root);

    command::Batch one;
    one.commands.emplace_back(command::DeleteNode{f.second});
    const Executed single = run(f.game, std::move(one));
    ASSERT_TRUE(single.inverse.is<command::Batch>());
    const auto& inner = single.inverse.get_if<command::Batch>()->commands;
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(inner[0].is<command::Reattach>());
    EXPECT_EQ(single.select, f.w1);
}

TEST(BatchCommand, DeepNestingIsCopiedRunAndReleasedWithoutRecursion) {
    Fixture f;
    Command deep = command::SetComment{f.main, std::string("deep")};
    for (int i = 0; i < 200000; ++i) {
        command::Batch wrap;
        wrap.commands.push_back(std::move(deep));
        deep = std::move(wrap);
    }
    Command copy = deep;
    const Executed done = run(f.game, std::move(copy));
    EXPECT_EQ(comment_of(f.game.entry(f.main)), "deep");
    (void)run(f.game, done.inverse);
    EXPECT_EQ(comment_of(f.game.entry(f.main)), "main");
}

// ---- regions and new roots ----

TEST(SetRegionsCommand, SameListsChangeNothingAndDetachedNodeSelectsRoot) {
    Fixture f;
    EXPECT_TRUE(run(f.game, command::SetRegions{{}, {}, f.main}).inverse.is<command::NoChange>());
    (void)run(f.game, command::DeleteNode{f.second});
    const Executed set = run(f.game, command::SetRegions{{Region{1, 1, 2, 2}}, {}, f.second});
    EXPECT_EQ(set.select, f.root);
    EXPECT_EQ(f.game.analysis_regions().size(), 1u);
}

TEST(StartFromPositionCommand, RootWithoutMovesKeepsInformationAndSetsUpStones) {
    Game g = read_game("(;GM[1]FF[4]SZ[9]KM[0.5]PB[Ann]C[not kept]AB[aa][bb]AW[cc])");
    const NodeKey old_root = g.root();
    const Executed s = run(g, command::StartFromPosition{old_root});
    EXPECT_EQ(s.select, g.root());
    EXPECT_NE(g.root(), old_root);
    EXPECT_EQ(record_text(g).find("C[not kept]"), std::string::npos);
    EXPECT_NE(record_text(g).find("PB[Ann]"), std::string::npos);
    EXPECT_NE(record_text(g).find("AB[aa][bb]AW[cc]PL[B]"), std::string::npos);
    EXPECT_TRUE(s.inverse.is<command::SetRoot>());
    (void)run(g, s.inverse);
    EXPECT_EQ(g.root(), old_root);
}

// ---- property identifiers from outside ----

TEST(PropertyIdentifiers, OnlyCapitalLettersReachTheRecord) {
    Fixture f;
    const std::string before = snapshot(f.game);
    for (const char* id : {"", "c", "Cx", "B]", "A B", "C[", "\xc3\x84"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(refusal(f.game, command::SetProperty{f.main, id, {"v"}}).kind,
                  CommandError::Kind::InvalidIdentifier);
        EXPECT_EQ(refusal(f.game, command::RemoveProperty{f.main, id}).kind,
                  CommandError::Kind::InvalidIdentifier);
        EXPECT_EQ(
            refusal(f.game, command::AddNode{f.main, sgf::PropertyList{sgf::Property{"C", {"ok"}},
                                                                       sgf::Property{id, {"v"}}}})
                .kind,
            CommandError::Kind::InvalidIdentifier);
    }
    EXPECT_EQ(snapshot(f.game), before);
    EXPECT_EQ(kind_word(CommandError::of(CommandError::Kind::InvalidIdentifier)),
              "invalid-identifier");
    EXPECT_TRUE(run(f.game, command::SetProperty{f.main, "MVX", {"v"}})
                    .inverse.is<command::SetProperties>());
}

// ---- long random sequences ----

TEST(RandomCommands, LongSequenceUndoesToTheStart) {
    Fixture f;
    const std::string start = snapshot(f.game);
    std::mt19937 rng(20261216);
    std::vector<Command> inverses;
    std::vector<std::string> states;
    auto pick_attached = [&]() {
        const auto nodes = f.game.all_nodes();
        return nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(rng)];
    };
    auto any_point = [&]() {
        std::uniform_int_distribution<int> d(0, 8);
        return pt(static_cast<std::uint8_t>(d(rng)), static_cast<std::uint8_t>(d(rng)));
    };
    int accepted = 0;
    for (int step = 0; step < 600; ++step) {
        const NodeKey node = pick_attached();
        Command c;
        switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
            case 0:
                c = command::Play{node, rng() % 2 ? Color::Black : Color::White,
                                  Vertex::at(any_point())};
                break;
            case 1:
                c = command::Play{node, Color::Black, Vertex::pass()};
                break;
            case 2:
                c = command::DeleteNode{node};
                break;
            case 3:
                c = command::PruneSiblings{node};
                break;
            case 4:
                c = command::PromoteToMain{node};
                break;
            case 5:
                c = command::ShiftVariation{node, static_cast<std::int32_t>(rng() % 3) - 1};
                break;
            case 6:
                c = command::SetComment{node, "c" + std::to_string(step)};
                break;
            case 7:
                c = command::SetSetupPoint{node, any_point(), static_cast<std::uint8_t>(rng() % 3)};
                break;
            case 8:
                c = command::SetMark{node, any_point(), command::MarkValue{MarkKind::Circle, ""}};
                break;
            case 9:
                c = command::SetDeadStones{node, std::vector<Point>{any_point(), any_point()}};
                break;
            case 10:
                c = command::SetRegions{
                    {Region{0, 0, static_cast<std::uint8_t>(step % 9), 8}}, {}, node};
                break;
            default:
                c = command::StartFromPosition{node};
                break;
        }
        auto r = execute(f.game, std::move(c));
        if (!r)
            continue;
        ++accepted;
        inverses.push_back(std::move(r->inverse));
        states.push_back(snapshot(f.game));
    }
    EXPECT_GT(accepted, 300);
    for (std::size_t i = inverses.size(); i-- > 0;) {
        ASSERT_EQ(snapshot(f.game), states[i]) << "before undoing step " << i;
        auto r = execute(f.game, std::move(inverses[i]));
        ASSERT_TRUE(r.has_value()) << "undoing step " << i;
    }
    EXPECT_EQ(snapshot(f.game), start);
}

}  // namespace
}  // namespace moriv::game
