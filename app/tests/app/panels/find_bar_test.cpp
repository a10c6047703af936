#include "panels/find_bar/find_bar.h"

#include <map>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/panels/find_bar/find_app.h"
#include "panels/find_bar/search.h"
#include "panels/tree/layout.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::search {
namespace {

// Gives the node's comment a new text.
void set_comment(game::Game& g, game::NodeKey key, std::string_view text) {
    sgf::PropertyList props = g.entry(key).properties();
    sgf::node_set(props, "C", {text});
    g.set_properties(key, std::move(props));
}

game::Game parse(const char* text) {
    auto parsed = sgf::parser::parse(text);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf_first(parsed->collection.front());
    EXPECT_TRUE(g);
    return std::move(*g);
}

// Every node of the record in the tree's order, named by its first N, C or move value.
std::vector<game::NodeKey> layout_nodes(const game::Game& g,
                                        const panels::tree::CollapsedNodes& collapsed = {}) {
    std::vector<game::NodeKey> out;
    for (const auto& c : panels::tree::build_layout(g, collapsed).cells)
        out.push_back(c.node);
    return out;
}

// A 19×19 record: D4, Q16 with a comment naming d4, a pass, a comment with 13, then two
// variations, one with a comment in other letters and one a pass with a name holding +3.
constexpr const char* RECORD =
    "(;GM[1]FF[4]SZ[19]"
    ";B[dp]GN[n1];W[pd]C[the d4 point]GN[n2];B[]GN[n3];W[qq]C[after 13 moves]GN[n4]"
    "(;B[ee]C[Ünïcode note]GN[n5a])(;B[]N[pass, then +3]GN[n5b]))";

std::string names(const game::Game& g, const std::vector<game::NodeKey>& keys) {
    std::string out;
    for (const auto k : keys) {
        const auto n = sgf::node_first(g.entry(k).properties(), "GN");
        out += (out.empty() ? "" : " ") + std::string(n.value_or("root"));
    }
    return out;
}

TEST(RecordSearch, MovesNumbersAndValuesMatchAsTheQueryReads) {
    const game::Game g = parse(RECORD);
    const auto nodes = layout_nodes(g);

    struct Case {
        const char* query;
        const char* expected;
    };

    const Case cases[] = {
        {" D4 ", "n1 n2"},               // the move D4, and a value holding d4
        {"D", "n1 n2 n5a"},              // no move by its text: values holding d (dp, pd, …)
        {"3", "n3 n4 n5b"},              // move 3, and values holding 3 (13, +3)
        {"+3", "n3 n5b"},                // move 3, but only values holding +3
        {"-3", ""},                      // no move number
        {"pass", "n3 n5b"},              // both passes, and the name holding pass
        {"\u3000PASS\u00a0", "n3 n5b"},  // trimmed of Unicode spaces, case ignored
        {"üNÏ", "n5a"},                  // lower case beyond ASCII
        {"GN", ""},                      // identifiers are not searched
        {"  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(names(g, find_matches(g, nodes, c.query)), c.expected);
    }
    // A list made before a branch was deleted: the deleted node and what hangs under it are
    // no longer in the tree and never match.
    game::Game edited = g;
    const game::NodeKey n4 = edited.parent(edited.line_end(edited.root())).value();
    (void)edited.detach(n4);
    EXPECT_EQ(names(edited, find_matches(edited, nodes, "pass")), "n3");
    EXPECT_EQ(names(edited, find_matches(edited, nodes, "3")), "n3");
    // Nodes folded away in the tree are not in its layout, so never matched.
    panels::tree::CollapsedNodes folded{g.parent(g.line_end(g.root())).value()};
    EXPECT_EQ(names(g, find_matches(g, layout_nodes(g, folded), "pass")), "n3");
}

// Five nodes with "ko" in a comment.
constexpr const char* FIVE =
    "(;GM[1]SZ[9];B[aa]C[ko 1];W[bb]C[ko 2];B[cc]C[ko 3];W[dd]C[ko 4];B[ee]C[ko 5])";

TEST(RecordSearch, StepsWrapAndTheFirstStepAfterTypingGoesToTheFirstMatch) {
    const game::Game g = parse(FIVE);
    const auto nodes = layout_nodes(g);
    const auto at = [&](std::optional<game::NodeKey> k) {
        return k ? std::string(*sgf::node_first(g.entry(*k).properties(), "C")) : "none";
    };
    SearchState s;
    s.query = "ko";
    refresh_matches(s, g, nodes, 1);
    ASSERT_EQ(s.matches.size(), 5u);
    EXPECT_EQ(at(s.current), "ko 1");
    EXPECT_EQ(at(step(s, +1)), "ko 1");
    EXPECT_EQ(at(step(s, +1)), "ko 2");
    EXPECT_EQ(at(step(s, -1)), "ko 1");
    for (int i = 0; i < 4; ++i)
        step(s, +1);
    EXPECT_EQ(at(s.current), "ko 5");
    EXPECT_EQ(at(step(s, +1)), "ko 1");

    // A new query starts again; Previous right after typing goes to the last match.
    s.query = "ko ";
    refresh_matches(s, g, nodes, 1);
    EXPECT_FALSE(s.stepped);
    EXPECT_EQ(at(step(s, -1)), "ko 5");

    // Nothing matches: nothing moves.
    s.query = "joseki";
    refresh_matches(s, g, nodes, 1);
    EXPECT_EQ(at(step(s, +1)), "none");
}

TEST(RecordSearch, ARefreshKeepsTheCurrentMatchWhileItStillMatches) {
    game::Game g = parse(FIVE);
    const auto nodes = layout_nodes(g);
    SearchState s;
    s.query = "ko";
    refresh_matches(s, g, nodes, 1);
    step(s, +1);
    step(s, +1);
    step(s, +1);
    ASSERT_EQ(s.index, 2u);
    const game::NodeKey third = s.matches[2];

    // Same query, same stamp: nothing is searched (an edit unseen stays unseen).
    set_comment(g, s.matches[0], "settled");
    refresh_matches(s, g, nodes, 1);
    EXPECT_EQ(s.matches.size(), 5u);
    // A new stamp: the walk stays on its match, now the second of four.
    refresh_matches(s, g, nodes, 2);
    EXPECT_EQ(s.matches.size(), 4u);
    EXPECT_EQ(s.index, 1u);
    EXPECT_EQ(s.current, third);
    EXPECT_TRUE(s.stepped);
    // The current match edited away: back to position 0.
    set_comment(g, third, "gone");
    refresh_matches(s, g, nodes, 3);
    EXPECT_EQ(s.index, 0u);
    EXPECT_EQ(find_bar::position_text(s), "1/3");
}

TEST(FindBar, TypingCountsTheMatchesAndEnterStepsShiftEnterBack) {
    const game::Game g = parse(FIVE);
    const auto nodes = layout_nodes(g);
    testing::HeadlessImgui ui;
    access::set_listening(true);
    SearchState s;
    s.open = true;
    s.focus_requested = true;
    std::optional<game::NodeKey> went;
    const auto frame = [&]() {
        ui.frame([&]() {
            access::begin_frame();
            refresh_matches(s, g, nodes, 1);
            const auto r = find_bar::show(ImVec2(1280, 20), s, {});
            if (r.go_to)
                went = r.go_to;
            access::end_frame();
        });
    };
    const auto shown = [&]() {
        for (const auto& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.name == "Find bar")
                return n.value;
        }
        return std::string("absent");
    };
    frame();
    frame();
    EXPECT_EQ(shown(), "");
    ui.type("KO");
    frame();
    frame();
    ASSERT_EQ(shown(), "1/5");
    ASSERT_EQ(s.matches.size(), 5u);
    EXPECT_FALSE(went);
    ui.press(GLFW_KEY_ENTER);
    frame();
    EXPECT_EQ(went, s.matches[0]);
    // Enter lets go of the box; it takes the focus back within two frames.
    frame();
    frame();
    ui.press(GLFW_KEY_ENTER);
    frame();
    EXPECT_EQ(went, s.matches[1]);
    frame();
    EXPECT_EQ(shown(), "2/5");
    frame();
    ImGui::GetIO().KeyShift = true;
    ui.press(GLFW_KEY_ENTER);
    frame();
    ImGui::GetIO().KeyShift = false;
    EXPECT_EQ(went, s.matches[0]);
    access::set_listening(false);
}

TEST(FindCommands, FindNextOpensAClosedBarAndClosingKeepsTheQuery) {
    App app;
    SearchState& s = app.dialogs.search;
    s.query = "ko";
    find_next(app, +1);
    EXPECT_TRUE(s.open);
    EXPECT_TRUE(s.focus_requested);
    EXPECT_FALSE(s.current);
    s.matches = {app.doc.game().root()};
    s.computed_for = "ko";
    close_bar(app);
    EXPECT_FALSE(s.open);
    EXPECT_TRUE(s.matches.empty());
    EXPECT_FALSE(s.computed_for);
    EXPECT_EQ(s.query, "ko");
}

}  // namespace
}  // namespace moriv::app::search
