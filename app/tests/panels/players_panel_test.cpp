// The Players panel: where the strips go, what each side's strip says at a node of a record
// (names, ranks, clocks, captures) and which side is marked to play.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "panels/players/panel.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::players {
namespace {

game::Game record(const std::string& text) {
    auto parsed = sgf::parser::parse(text);
    EXPECT_TRUE(parsed);
    auto game = game::from_sgf(parsed->collection.at(0), false);
    EXPECT_TRUE(game);
    return std::move(*game);
}

TEST(PlayersStrips, NarrowAndTallStacksElseSideBySide) {
    struct Case {
        const char* name;
        float width, height;  // after the 4-point inset
        bool stacked;
    };

    const Case cases[] = {
        {"359 by 56", 359, 56, true},
        {"360 by 56", 360, 56, false},
        {"359 by 55", 359, 55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Strips s = strips({10, 20}, {10 + c.width + 8, 20 + c.height + 8});
        EXPECT_EQ(s.stacked, c.stacked);
        EXPECT_FLOAT_EQ(s.black_min.x, 14);
        EXPECT_FLOAT_EQ(s.black_min.y, 24);
        // 4 points between the strips either way.
        if (c.stacked) {
            EXPECT_FLOAT_EQ(s.white_min.y - s.black_max.y, 4);
        } else {
            EXPECT_FLOAT_EQ(s.white_min.x - s.black_max.x, 4);
        }
    }
}

TEST(PlayersClock, MinutesBelowAnHourHoursFromItAndPeriodsInBrackets) {
    using K = TimeLeft::Kind;

    struct Case {
        TimeLeft clock;
        const char* text;
    };

    const Case cases[] = {
        {{K::Time, 0, 3599.9}, "59:59"}, {{K::Time, 0, 3600}, "1:00:00"},
        {{K::Time, 0, -12}, "0:00"},     {{K::TimeWithPeriods, 3, 307}, "5:07 (3)"},
        {{K::None, 0, 307}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clock_text(c.clock), c.text) << c.clock.seconds;
}

TEST(PlayersInput, TheRecordAtTheNodeGivesNamesClocksAndCaptures) {
    // White captures the black stone at aa; Black's clock has periods, White's has none.
    game::Game g = record(
        "(;GM[1]SZ[9]PB[Honinbo]BR[9d]"
        ";B[aa]BL[600]OB[3];W[ba]WL[300.5];B[ee]BL[590]OB[2];W[ab]WL[280])");
    const std::vector<game::NodeKey> line = g.main_line();
    const PlayersInput at_end = players_input(g, line.back());
    EXPECT_EQ(at_end.black.name, "Honinbo");
    EXPECT_EQ(at_end.black.rank, "9d");
    EXPECT_EQ(at_end.white.name, std::nullopt);
    EXPECT_EQ(at_end.black.clock, (TimeLeft{TimeLeft::Kind::TimeWithPeriods, 2, 590}));
    EXPECT_EQ(at_end.white.clock, (TimeLeft{TimeLeft::Kind::Time, 0, 280}));
    EXPECT_EQ(at_end.white.captures, g.position(line.back())->captures_of(game::Color::White));
    EXPECT_EQ(at_end.white.captures, 1u);
    EXPECT_EQ(at_end.to_play, game::Color::Black);

    const PlayersInput at_root = players_input(g, line.front());
    EXPECT_EQ(at_root.black.clock.kind, TimeLeft::Kind::None);
    EXPECT_EQ(at_root.white.captures, 0u);
}

TEST(PlayersInput, TheMemoOfClocksGivesWhatTheRecordGivesInAnyOrder) {
    // Clocks on a few moves only, a variation with clocks of its own, a value that does not read.
    std::string text = "(;GM[1]SZ[9];B[aa]BL[600]OB[3];W[ba]WL[300.5]";
    for (int i = 0; i < 60; ++i)
        text += i % 2 == 0 ? ";B[]" : ";W[]";
    text += ";B[cc]BL[x](;W[dd]WL[42];B[ee]BL[12]OB[1];W[]";
    for (int i = 0; i < 30; ++i)
        text += i % 2 == 0 ? ";B[]" : ";W[]";
    text += ")(;W[ff];B[gg]))";
    game::Game g = record(text);
    std::vector<game::NodeKey> nodes = g.all_nodes();
    ClockMemo memo;
    const auto agree = [&](std::uint64_t revision) {
        for (const game::NodeKey n : nodes) {
            SCOPED_TRACE(n.index);
            const PlayersInput fresh = players_input(g, n);
            const PlayersInput kept = players_input(g, n, memo, revision);
            EXPECT_EQ(kept.black, fresh.black);
            EXPECT_EQ(kept.white, fresh.white);
        }
    };
    agree(1);
    const std::size_t read = memo.nodes_read();
    EXPECT_GT(read, 0u);
    std::reverse(nodes.begin(), nodes.end());  // the deepest first, then what they found
    agree(1);
    EXPECT_EQ(memo.nodes_read(), read) << "asked again with no edit, the memo read the record";
    // An edit moves the revision: a new clock on an early move is seen below it.
    const game::NodeKey early = g.main_line()[4];
    g.insert_child(early, 0,
                   sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"hh"}},
                                     sgf::Property{"WL", sgf::ValueList{"77"}}});
    nodes = g.all_nodes();
    agree(2);
}

// Records whose clocks stand only near the start, only near the end, on alternate moves, for
// one colour only, in one variation only, or nowhere; each asked node by node from the root
// down, from the leaves up and by jumps, after an edit gives a move a clock, and after every
// clock is taken away again: the memo answers as a full walk up the record does, and reads no
// node while the record holds no clock.
TEST(PlayersInput, TheMemoOfClocksAgreesWhereverTheClocksStand) {
    const auto passes = [](int n, bool black_first) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += (i % 2 == 0) == black_first ? ";B[]" : ";W[]";
        return out;
    };
    std::string alternate = "(;GM[1]SZ[9]";
    for (int i = 0; i < 40; ++i)
        alternate += i % 4 == 0   ? ";B[]BL[" + std::to_string(900 - i) + "]OB[1]"
                     : i % 4 == 1 ? ";W[]"
                     : i % 4 == 2 ? ";B[]"
                                  : ";W[]WL[" + std::to_string(800 - i) + "]";
    alternate += ")";
    const std::string cases[] = {
        "(;GM[1]SZ[9];B[aa]BL[600]OB[5];W[ba]WL[590]" + passes(80, true) + ")",
        "(;GM[1]SZ[9]" + passes(80, true) + ";B[aa]BL[12]OB[2];W[ba]WL[9])",
        alternate,
        "(;GM[1]SZ[9];B[aa]" + passes(21, false) + ";W[cc]WL[300]" + passes(40, true) +
            ";W[dd]WL[200])",
        "(;GM[1]SZ[9]" + passes(30, true) + "(;B[ee]BL[50]" + passes(20, false) + ")(;B[ff]" +
            passes(20, false) + "))",
        "(;GM[1]SZ[9]" + passes(60, true) + ")",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        game::Game g = record(text);
        ClockMemo memo;
        const auto agree = [&](std::uint64_t revision) {
            std::vector<game::NodeKey> nodes = g.all_nodes();
            std::vector<game::NodeKey> jumps;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                jumps.push_back(nodes[(i * 37) % nodes.size()]);
            std::vector<game::NodeKey> up(nodes.rbegin(), nodes.rend());
            const std::size_t read = memo.nodes_read();
            for (const auto* order : {&up, &jumps, &nodes}) {
                for (const game::NodeKey n : *order) {
                    SCOPED_TRACE(n.index);
                    const PlayersInput fresh = players_input(g, n);
                    const PlayersInput kept = players_input(g, n, memo, revision);
                    EXPECT_EQ(kept.black, fresh.black);
                    EXPECT_EQ(kept.white, fresh.white);
                }
            }
            if (g.time_left_nodes() == 0) {
                EXPECT_EQ(memo.nodes_read(), read) << "a record without clocks was read";
            }
        };
        agree(1);
        const auto without_clocks = [&](game::NodeKey n) {
            sgf::PropertyList kept;
            for (const sgf::Property& p : g.entry(n).properties()) {
                if (p.identifier != "BL" && p.identifier != "WL")
                    kept.push_back(p);
            }
            return kept;
        };
        // A black move in the middle of the main line gains a clock (or a new one).
        const game::NodeKey middle = g.main_line()[g.main_line().size() / 2];
        const game::NodeKey black =
            g.node_move(middle)->color == game::Color::Black ? middle : *g.first_child(middle);
        sgf::PropertyList props = without_clocks(black);
        props.push_back(sgf::Property{"BL", sgf::ValueList{"33"}});
        g.set_properties(black, std::move(props));
        agree(2);
        EXPECT_EQ(players_input(g, black, memo, 2).black.clock.seconds, 33.0);
        // Every clock is taken away: none shows anywhere.
        for (const game::NodeKey n : g.all_nodes()) {
            sgf::PropertyList kept = without_clocks(n);
            if (kept.size() != g.entry(n).properties().size())
                g.set_properties(n, std::move(kept));
        }
        EXPECT_EQ(g.time_left_nodes(), 0u);
        agree(3);
        EXPECT_EQ(players_input(g, black, memo, 3).black.clock.kind, TimeLeft::Kind::None);
    }
}

class PlayersPanel : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // Answers whether a tooltip showed in the last frame.
    bool draw(const PlayersInput& input,
              float width = 600,
              float height = 80,
              float scale = 1.0F,
              ImVec2 pointer = {-1, -1}) {
        bool tooltip = false;
        for (int i = 0; i < 3; ++i) {
            ui.frame([&] {
                ImGui::GetIO().FontGlobalScale = scale;
                ImGui::GetIO().MousePos = pointer;
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({width, height});
                ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
                show({0, 0}, {width, height}, input);
                ImGui::End();
                const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
                tooltip = tip != nullptr && tip->Active;
                access::end_frame();
            });
        }
        ImGui::GetIO().FontGlobalScale = 1.0F;
        return tooltip;
    }

    std::vector<access::Node> under(const std::string& group) {
        access::NodeId id = 0;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Group && n.name == group)
                id = n.id;
        }
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.parent == id && id != 0)
                out.push_back(n);
        }
        return out;
    }

    testing::HeadlessImgui ui{ImVec2(800, 200)};
};

TEST_F(PlayersPanel, UnnamedSidesReadTheirColoursAndOnlyTheSideToPlayIsMarked) {
    PlayersInput in;
    in.black = {std::nullopt, std::nullopt, "black", {}, 1};
    in.white = {
        std::string("Shusaku"), std::string("7d"), "white", {TimeLeft::Kind::Time, 0, 65}, 0};
    in.to_play = game::Color::White;
    draw(in);

    std::vector<std::string> black_texts;
    for (const access::Node& n : under("black")) {
        black_texts.push_back(n.name);
        EXPECT_EQ(n.value, "") << "not to play";
    }
    EXPECT_EQ(black_texts, (std::vector<std::string>{"1 capture", "Black"})) << "no clock";

    std::vector<std::string> white_texts;
    for (const access::Node& n : under("white"))
        white_texts.push_back(n.name + "|" + n.value);
    EXPECT_EQ(white_texts,
              (std::vector<std::string>{"0 captures|", "1:05|", "Shusaku (7d)|To play"}));

    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Group) {
            EXPECT_EQ(n.selected, n.name == "white") << n.name;
        }
    }
}

// A name too long for its strip ends in an ellipsis before the captures, which stay whole, with
// the strip's gap between them at every scale; the whole name shows in its tooltip and is what
// a screen reader reads.
TEST_F(PlayersPanel, ANameTooLongForItsStripGivesWayToTheCapturesAndShowsWholeInItsTooltip) {
    struct Case {
        const char* name;
        float width;
        float scale;
        bool cut;
    };

    const Case cases[] = {
        {"room for both", 600, 1.0F, false},
        {"a narrow strip", 300, 1.0F, true},
        {"a narrow strip at 150 %", 420, 1.5F, true},
    };
    PlayersInput in;
    in.black = {std::string("Maruyama Toyoji"), std::string("1p"), "black", {}, 13};
    in.white = {std::string("Ito Yoji"), std::string("1p"), "white", {}, 9};
    in.to_play = game::Color::White;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One strip beside the other, as in the bar over the board.
        draw(in, c.width, 40 * c.scale, c.scale);
        const std::vector<access::Node> texts = under("black");
        ASSERT_EQ(texts.size(), 2U);
        const access::Node& captures = texts[0];
        const access::Node& name = texts[1];
        EXPECT_EQ(captures.name, "13 captures");
        EXPECT_EQ(name.name, "Maruyama Toyoji (1p)");
        ASSERT_TRUE(name.bounds && captures.bounds);
        const access::Bounds n = *name.bounds;
        const access::Bounds k = *captures.bounds;
        // The name's text ends the strip's gap of 6 points before the captures begin.
        EXPECT_LE(n.x + n.width + 6 * c.scale, k.x + 0.01F);
        // The captures end inside the strip.
        EXPECT_LE(k.x + k.width, c.width / 2);
        const ImVec2 on_name(n.x + 4, n.y + n.height / 2);
        EXPECT_EQ(draw(in, c.width, 40 * c.scale, c.scale, on_name), c.cut);
    }
}

// Side by side, a strip whose side needs less than half the bar gives the rest to the other:
// at 150 % in a bar that holds both sides whole but not in halves, "Maruyama Toyoji (1p)" is
// whole beside a whole "Ito Yoji (1p)" (it was cut while the other strip had room to spare). In
// a bar a little too short for both whole (the one over the board at 150 % in 1280 x 800), the
// captures show their count alone and both names stay whole; a screen reader still reads what
// the count is.
TEST_F(PlayersPanel, TheStripOfTheShorterSideLeavesItsSpareRoomToTheOther) {
    PlayersInput in;
    in.black = {std::string("Maruyama Toyoji"), std::string("1p"), "black", {}, 8};
    in.white = {std::string("Ito Yoji"), std::string("1p"), "white", {}, 9};
    in.to_play = game::Color::Black;
    const float scale = 1.5F;
    float black = 0;
    float white = 0;
    float worded = 0;
    ImGui::GetIO().FontGlobalScale = scale;
    for (int i = 0; i < 2; ++i) {
        ui.frame([&] {
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            black = side_need(in.black);
            white = side_need(in.white);
            worded = ImGui::CalcTextSize("8 captures").x;
            ImGui::End();
        });
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
    ASSERT_GT(black, white + 20) << "the fixture's names are of unlike lengths";

    struct Case {
        const char* name;
        float width;
        bool worded;
    };

    // (The bar's insets and the gap between its strips take 12 points.)
    const Case cases[] = {
        {"room for both", black + white + 12 * scale + 10, true},
        {"20 pixels short of both whole", black + white + 12 * scale - 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.width, 2 * black);
        for (const char* group : {"black", "white"}) {
            SCOPED_TRACE(group);
            draw(in, c.width, 40 * scale, scale);
            const std::vector<access::Node> texts = under(group);
            ASSERT_EQ(texts.size(), 2U);
            const access::Node& captures = texts[0];
            const access::Node& name = texts[1];
            ASSERT_TRUE(name.bounds && captures.bounds);
            EXPECT_EQ(captures.name, group == std::string("black") ? "8 captures" : "9 captures");
            EXPECT_EQ(captures.bounds->width >= worded - 0.5F, c.worded) << captures.bounds->width;
            EXPECT_FALSE(draw(in, c.width, 40 * scale, scale,
                              ImVec2(name.bounds->x + 4, name.bounds->y + name.bounds->height / 2)))
                << name.name << " is cut";
        }
    }
}

}  // namespace
}  // namespace moriv::app::panels::players
