// The Moves and Candidates area bodies on a whole App: a click on a row moves the board, the
// engine's choice clicked in the Moves table is played where it was suggested, and a
// double-clicked candidate is played at the board's node.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/candidates.h"
#include "app/bodies/graph.h"
#include "app/bodies/moves.h"
#include "app/bodies/summary.h"
#include "app/settings_sync.h"
#include "board/guess.h"
#include "panels/record_fixture.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::panels {
namespace {

using testing::centre_of;
using testing::nodes_of;

// Yields a copy, so the node stays usable after later frames replace the record. The first match
// wins: with two tables on screen the same number occurs twice, and a test has to tell them apart
// by their bounds. The row of headings is numbered 0, so data rows start at 1.
std::optional<access::Node> row_node(std::int32_t row) {
    for (const access::Node& n : nodes_of(access::Role::Row)) {
        if (n.row == row)
            return n;
    }
    return std::nullopt;
}

// Each test draws one area body in a bare window and reads the result back from the accessibility
// record or from the App's state. The usual order is to fill a line's analyses, open it, set the
// current node, then draw.
class MovesAndCandidatesBodies : public ::testing::Test {
protected:
    // The tests find rows, cells and texts through the nodes recorded while listening is on. The
    // switch is global rather than part of the App, so TearDown has to put it back for the next
    // test.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // The analyses are copied, so a test must fill them in before this call; later changes to the
    // line do not reach the document. Node keys of the line stay valid in the opened review, which
    // lets tests compare them with the current node. The current node is left for the caller to
    // set.
    void open(const testing::Line& line) {
        app_.doc.replace_review(
            std::make_unique<review::Review>(review::make(line.game, nullptr, {})));
        app_.doc.review().analyses = line.analyses;
    }

    // The body runs between begin_frame and end_frame so that its nodes make up the last frame's
    // record. Tests usually draw twice before using a position, because ImGui settles table
    // columns and window contents from what it measured in the previous frame.
    template <class Body>
    void frame(Body&& body) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            // Read anew on each frame, so a test can narrow the area by assigning size_ before it
            // draws.
            ImGui::SetNextWindowSize(size_);
            // Without a title bar and fixed at the origin, the window leaves the body's
            // coordinates equal to screen coordinates. No saved settings keeps a placement from an
            // ini file out of the test.
            ImGui::Begin("area", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    // Presses and releases the primary button at a point, a frame each, after resting there.
    template <class Body>
    void click_at(ImVec2 p, Body&& body, int presses = 1) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = p;
        frame(body);
        // ImGui sees a press or release only as a change between frames, so each needs its own.
        // Two presses take five frames with the resting one, all at the same point, as ImGui's
        // double-click detection requires. The pointer stays there afterwards, so hovering goes on
        // in later frames.
        for (int i = 0; i < presses; ++i) {
            io.MouseDown[0] = true;
            frame(body);
            io.MouseDown[0] = false;
            frame(body);
        }
    }

    // Declared before the App, so it is constructed first and destroyed last: the ImGui context
    // outlives everything the App does with it.
    moriv::app::testing::HeadlessImgui ui_{ImVec2(1000, 700)};
    ImVec2 size_{420, 320};
    App app_;
};

TEST_F(MovesAndCandidatesBodies, AClickOnAMovesRowGoesToItsNode) {
    testing::Line line(10);
    open(line);
    app_.doc.current = line.nodes[2];
    auto body = [&] {
        moves::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 11);
    };
    frame(body);
    frame(body);
    // Row n of the Moves table stands for nodes[n], as nodes[0] is the root: row 7 must lead to
    // nodes[7].
    const auto row = row_node(7);
    ASSERT_TRUE(row);
    click_at(centre_of(*row), body);
    EXPECT_EQ(app_.doc.current, line.nodes[7]);
    // The rows were built once and are shared while neither the line nor the document changes.
    EXPECT_EQ(app_.records.moves_rows.builds(), 1u);
}

TEST_F(MovesAndCandidatesBodies, NewClassesFromTheSettingsReachTheRowsAndTheSummaryIsBuiltAgain) {
    testing::Line line(2);
    // The score falls from 0 to -4 over Black's first move, a loss of 4 points, and stays level
    // over White's reply.
    line.analyses[line.nodes[0]] = testing::analysis(0.0);
    line.analyses[line.nodes[1]] = testing::analysis(-4.0);
    line.analyses[line.nodes[2]] = testing::analysis(-4.0);
    open(line);
    app_.doc.current = line.nodes[2];
    auto body = [&] {
        moves::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 15);
    };
    // Asks the App's own row cache with the arguments that fit the current document, so reading a
    // class after a frame reuses the rows that frame built. That is why the count of builds
    // further down is 2, one for each set of classes.
    const auto class_of_first_move = [&] {
        const review::Review& rv = app_.doc.review();
        const auto rows =
            app_.records.moves_rows.rows(app_.doc.game(), rv.analyses, rv.config.classes,
                                         line.nodes[2], rows_revision(app_.doc));
        return rows->front().class_index;
    };
    frame(body);
    const auto before = class_of_first_move();
    ASSERT_TRUE(before);
    // An empty report is put in place first; otherwise its absence after the sync would prove
    // nothing.
    app_.record_panels.summary_report.emplace();

    // Only the classes change (no new analysis, no edit): the rows follow them all the same.
    app_.shell.settings.analysis.thresholds = {2, 0};
    settings_sync::sync_review_config(app_);
    EXPECT_FALSE(app_.record_panels.summary_report);
    EXPECT_TRUE(app_.areas.bodies.views_stale);
    frame(body);
    EXPECT_EQ(app_.records.moves_rows.builds(), 2u);
    // With 2 as the first threshold, the loss of 4 on the first move puts it in class 0.
    EXPECT_EQ(class_of_first_move(), std::optional<std::uint64_t>(0));
    EXPECT_NE(class_of_first_move(), before);
}

TEST_F(MovesAndCandidatesBodies,
       TheEnginesChoiceClickedInTheMovesTableIsPlayedWhereItWasSuggested) {
    testing::Line line(4);
    const game::Vertex suggestion = game::Vertex::at({9, 9});
    for (game::NodeKey n : line.nodes)
        line.analyses[n] = testing::analysis(0.0);
    // The suggestion belongs to the position before White's first move. Row 2 shows that move, so
    // its best-move cell takes the candidate from the parent, nodes[1].
    line.analyses[line.nodes[1]] =
        testing::analysis(0.0, {testing::candidate(suggestion, 0, 0.0, 300)});
    open(line);
    app_.doc.current = line.nodes[4];
    size_ = ImVec2(250, 320);  // one move per line, which always shows the best-move column
    auto body = [&] {
        moves::body(app_, ImVec2(0, 0), size_, {}, 12);
    };
    frame(body);
    frame(body);
    const auto row = row_node(2);  // White's first move, played where K10 was suggested
    ASSERT_TRUE(row);
    std::optional<access::Node> best;
    // Column numbers repeat in every row, so the cell is picked by its parent's id as well; column
    // 5 holds the best move in this narrow layout.
    for (const access::Node& n : access::last_frame()) {
        if (n.parent == row->id && n.column == 5)
            best = n;
    }
    ASSERT_TRUE(best);
    EXPECT_EQ(best->value, "K10");
    click_at(centre_of(*best), body);
    const game::Game& g = app_.doc.game();
    // The current node was nodes[4], yet the stone becomes a new child of nodes[1], beside the
    // move actually played there. It is White's, the side to move at that position, whatever the
    // turn at the end of the line.
    EXPECT_EQ(g.parent(app_.doc.current), line.nodes[1]);
    EXPECT_EQ(g.node_move(app_.doc.current)->vertex, suggestion);
    EXPECT_EQ(g.node_move(app_.doc.current)->color, game::Color::White);
    EXPECT_TRUE(app_.doc.document.unsaved_edits);
}

// The App's findings filter marks the Moves rows it keeps (here Black's two moves of four);
// all findings of both players, the filter at start, marks none.
TEST_F(MovesAndCandidatesBodies, TheRowsFollowTheAppsFindingsFilter) {
    testing::Line line(4);
    for (game::NodeKey n : line.nodes)
        line.analyses[n] = testing::analysis(0.0);
    open(line);
    app_.doc.current = line.nodes[4];  // at the end: no next move to mark apart
    size_ = ImVec2(250, 320);          // one move per line
    auto body = [&] {
        moves::body(app_, ImVec2(0, 0), size_, {}, 15);
    };
    // The mark is read from the row's accessible name, and the result holds row numbers in the
    // order they were recorded.
    const auto marked = [&] {
        frame(body);
        frame(body);
        std::vector<std::int32_t> rows;
        for (const access::Node& n : nodes_of(access::Role::Row)) {
            if (n.name.find("Matches the findings filter") != std::string::npos)
                rows.push_back(n.row);
        }
        return rows;
    };
    EXPECT_TRUE(marked().empty());
    app_.record_panels.findings_filter = {review::FindingsKind::All, 0, 0};
    const std::vector<std::int32_t> black = marked();
    ASSERT_EQ(black.size(), 2u);
    // Colours alternate along the line, so two rows of one player lie two apart, with an unmarked
    // White row between them.
    EXPECT_EQ(black[1] - black[0], 2);
    app_.record_panels.findings_filter = {review::FindingsKind::All, 0, review::PLAYER_EITHER};
    EXPECT_TRUE(marked().empty());
}

// Whether anything of the last frame was painted in exactly this colour.
bool painted(ImU32 colour) {
    // The draw data belongs to the frame rendered last, so call this after a frame. Vertex colours
    // are compared whole, alpha included: a blended or fainter tint of the same colour does not
    // count, while a shape that is clipped away still does.
    const ImDrawData& d = *ImGui::GetDrawData();
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
            if (v.col == colour)
                return true;
        }
    }
    return false;
}

std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const access::Node& n : nodes_of(access::Role::Text))
        out.push_back(n.name);
    return out;
}

// Matches a whole text, never a part of a longer one, so expected strings must be spelled out in
// full.
bool shows(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

// While the player plays the engine, the Moves rows keep their moves but not the engine's
// losses, visits and choices, and the Summary says why it is blank; all come back after.
TEST_F(MovesAndCandidatesBodies, AGameAgainstTheEngineHidesTheLossesAndTheSummaryUntilItEnds) {
    testing::Line line(4);
    for (game::NodeKey n : line.nodes)
        line.analyses[n] = testing::analysis(0.0);
    line.analyses[line.nodes[1]] =
        testing::analysis(0.0, {testing::candidate(game::Vertex::at({9, 9}), 0, 0.0, 300)});
    // The score rises from 0 to 4 over White's first move, a loss of 4 for White, which gives the
    // loss cell something other than a dash to show.
    line.analyses[line.nodes[2]] = testing::analysis(4.0);
    open(line);
    app_.doc.current = line.nodes[4];
    size_ = ImVec2(250, 320);  // one move per line, which always shows the best-move column
    auto moves_body = [&] {
        moves::body(app_, ImVec2(0, 0), size_, {}, 31);
    };
    auto summary_body = [&] {
        summary::body(app_, ImVec2(0, 0), size_, 32);
    };
    // The cells of White's first move, played where K10 was suggested, from the loss on.
    const auto engine_cells = [&] {
        frame(moves_body);
        frame(moves_body);
        std::vector<std::string> out;
        const auto row = row_node(2);
        // ASSERT_TRUE cannot be used in a lambda that returns a value. A missing row is therefore
        // noted as a failure here, and the check in the loop keeps it from being dereferenced.
        EXPECT_TRUE(row);
        for (const access::Node& n : access::last_frame()) {
            // Columns 2 to 5 make four cells, the best move last. The first of them stays as it is
            // during a game against the engine; the other three turn into dashes.
            if (row && n.parent == row->id && n.column >= 2)
                out.push_back(n.value);
        }
        return out;
    };
    const auto summary_hidden = [&] {
        frame(summary_body);
        frame(summary_body);
        return shows("Hidden while you play");
    };
    const std::vector<std::string> shown = engine_cells();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NE(shown[1], "\u2014");
    EXPECT_EQ(shown[3], "K10");
    EXPECT_FALSE(summary_hidden());

    // Having a colour set is enough to count as playing the engine; no game needs to be started.
    // The analyses stay in the review meanwhile, so clearing the colour brings back exactly the
    // earlier cells.
    app_.commands.play.colour = game::Color::Black;
    EXPECT_EQ(engine_cells(), (std::vector<std::string>{shown[0], "\u2014", "\u2014", "\u2014"}));
    EXPECT_TRUE(summary_hidden());

    app_.commands.play.colour.reset();
    EXPECT_EQ(engine_cells(), shown);
    EXPECT_FALSE(summary_hidden());
}

TEST_F(MovesAndCandidatesBodies, TheUsersMistakeColoursMarkTheMovesTheCandidatesAndTheGraph) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    line.analyses[line.nodes[0]] = testing::analysis(0.0);
    line.analyses[line.nodes[1]] = testing::analysis(-4.0);
    // The second candidate trails the first by 3 points, so the Candidates table has a mistake to
    // colour too.
    line.analyses[node] =
        testing::analysis(-4.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 0.0, 300),
                                 testing::candidate(game::Vertex::at({15, 15}), 1, -3.0, 200)});
    open(line);
    app_.doc.current = node;
    const ImU32 chosen = IM_COL32(250, 0, 250, 255);
    // All six classes get one colour, so the test does not depend on which class a loss falls
    // into. Hex fa is 250, which makes this string the same colour as `chosen`.
    app_.shell.settings.analysis.class_colors.assign(6, "#fa00fa");
    // No settings sync runs in this test, so the style the bodies draw with is derived from the
    // changed settings by hand.
    app_.sync.board_style = settings_sync::board_style(app_.shell.settings);
    // Each lambda has a type of its own; std::function lets the three share one array.
    const std::pair<const char*, std::function<void()>> bodies[] = {
        {"moves",
         [&] {
             moves::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 21);
         }},
        {"candidates",
         [&] {
             candidates::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 22);
         }},
        {"graph",
         [&] {
             graph::body(app_, ImVec2(0, 0), ImVec2(420, 320), graph::GraphLayout::Force,
                         areas::ForceView{}, 25);
         }},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        frame(body);
        frame(body);
        EXPECT_TRUE(painted(chosen));
    }
}

TEST_F(MovesAndCandidatesBodies, GuessModeShowsItsLinesAndHidesTheCandidatesWhileAGuessIsOpen) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    line.analyses[node] =
        testing::analysis(0.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 0.0, 300)});
    open(line);
    app_.doc.current = node;
    auto body = [&] {
        candidates::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 23);
    };
    // The same outcome is stored in every case, but only the scored one shows it. On a 19-line
    // board {3, 15} reads D4 and {15, 3} reads Q16.
    board::GuessOutcome outcome;
    outcome.guess = game::Vertex::at({3, 15});
    outcome.best = game::Vertex::at({15, 3});
    outcome.guess_loss = 1.5;
    outcome.class_index = 3;

    // `shown` lists texts that must appear, without ruling out others; `table` says whether the
    // rows of candidates are there.
    struct Case {
        const char* name;
        std::uint8_t state;
        bool playing;
        std::vector<std::string> shown;
        bool table;
    };

    const Case cases[] = {
        {"waiting",
         board::GuessState::WAITING,
         false,
         {"Guess mode \u2014 click where you would play", "3 guesses, 1 best, mean \u22121.5",
          "Hidden while you guess"},
         false},
        {"judging",
         board::GuessState::JUDGING,
         false,
         {"Thinking\u2026", "3 guesses, 1 best, mean \u22121.5", "Hidden while you guess"},
         false},
        {"scored",
         board::GuessState::SCORED_POINT,
         false,
         {"Your guess D4: \u22121.5 (slight inaccuracy); best Q16",
          "3 guesses, 1 best, mean \u22121.5"},
         true},
        {"a game against the engine as well",
         board::GuessState::WAITING,
         true,
         {"Hidden while you play"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board::GuessState& guess = app_.commands.guess;
        guess.on = true;
        guess.state = c.state;
        // The guess is tied to a node and a document, so both are set to what the area is showing.
        guess.node = node;
        guess.document = app_.doc.document.id;
        guess.outcome = outcome;
        // A total loss of 4.5 over 3 guesses, 1 of them the best move, gives the mean of 1.5 in
        // the expected line.
        guess.tally = board::QuizTally{4.5, 3, 1};
        app_.commands.play.colour =
            c.playing ? std::optional(game::Color::White) : std::optional<game::Color>();
        frame(body);
        frame(body);
        for (const std::string& text : c.shown)
            EXPECT_TRUE(shows(text)) << text << " among " << ::testing::PrintToString(texts());
        EXPECT_EQ(row_node(1).has_value(), c.table);
    }
    // With guess mode off the lines and the hidden text go.
    app_.commands.guess.on = false;
    // The last case left a colour set, and a game against the engine would keep the candidates
    // hidden by itself.
    app_.commands.play.colour.reset();
    frame(body);
    EXPECT_FALSE(shows("3 guesses, 1 best, mean \u22121.5"));
    EXPECT_TRUE(row_node(1).has_value());
}

TEST_F(MovesAndCandidatesBodies, ACandidateClickPinsItAndADoubleClickPlaysIt) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    line.analyses[node] =
        testing::analysis(0.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 0.0, 300),
                                testing::candidate(game::Vertex::at({15, 15}), 1, -0.5, 200)});
    open(line);
    app_.doc.current = node;
    auto body = [&] {
        candidates::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 13);
    };
    frame(body);
    frame(body);
    const auto second = row_node(2);
    ASSERT_TRUE(second);
    click_at(centre_of(*second), body);
    EXPECT_EQ(app_.records.candidates.hover_move, game::Vertex::at({15, 15}));
    // A single click only pins the candidate for preview; the board stays at its node.
    EXPECT_EQ(app_.doc.current, node);

    click_at(centre_of(*second), body, 2);
    const game::Game& g = app_.doc.game();
    EXPECT_EQ(g.parent(app_.doc.current), node);
    EXPECT_EQ(g.node_move(app_.doc.current)->vertex, game::Vertex::at({15, 15}));
    // The pin belonged to the position that was left, so playing the move drops it.
    EXPECT_FALSE(app_.records.candidates.hover_move);
}

// A screen reader counts a row's place among the table's rows as they are recorded: the
// Candidates' rows of data come first, in the engine's order, and the row of headings after
// them, so that the engine's second choice is the second of its rows (as the Moves table's are).
TEST_F(MovesAndCandidatesBodies, TheCandidatesRowsOfDataComeBeforeTheirHeadings) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    line.analyses[node] =
        testing::analysis(0.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 0.0, 300),
                                testing::candidate(game::Vertex::at({15, 15}), 1, -0.5, 200)});
    open(line);
    app_.doc.current = node;
    auto body = [&] {
        candidates::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 13);
    };
    frame(body);
    frame(body);
    std::vector<std::pair<std::int32_t, bool>> rows;  // number, heading
    for (const access::Node& n : nodes_of(access::Role::Row))
        rows.emplace_back(n.row, n.heading);
    // Comparing whole vectors checks the order of recording as well as the contents.
    EXPECT_EQ(rows,
              (std::vector<std::pair<std::int32_t, bool>>{{1, false}, {2, false}, {0, true}}));
}

TEST_F(MovesAndCandidatesBodies, TwoMovesAreasShareTheirRowsAndTheSecondKeepsTheFirstsPreview) {
    testing::Line line(8);
    open(line);
    app_.doc.current = line.nodes[1];
    areas::MovesOptions options;
    options.hover_position = true;
    // The second body is drawn after the first in each frame and is not under the pointer when the
    // first is. It must then leave alone the preview that the first has just set.
    auto bodies = [&] {
        moves::body(app_, ImVec2(0, 0), ImVec2(200, 320), options, 21);
        moves::body(app_, ImVec2(210, 0), ImVec2(410, 320), options, 22);
    };
    frame(bodies);
    frame(bodies);
    EXPECT_EQ(app_.records.moves_rows.builds(), 1u);
    std::optional<access::Node> first_area_row;
    for (const access::Node& n : nodes_of(access::Role::Row)) {
        // Both areas record a row 4; the first ends at x 200 and the second starts at 210, so the
        // left edge tells them apart.
        if (n.row == 4 && n.bounds->x < 200.0F)
            first_area_row = n;
    }
    ASSERT_TRUE(first_area_row);
    ImGui::GetIO().MousePos = centre_of(*first_area_row);
    frame(bodies);
    EXPECT_EQ(app_.records.moves.hover_move, line.nodes[4]);
    EXPECT_EQ(app_.records.moves.hover_position, line.nodes[4]);
    // Away from both areas: the first body of the next frame clears the previews.
    ImGui::GetIO().MousePos = ImVec2(600, 600);
    frame(bodies);
    EXPECT_EQ(app_.records.moves, MovesPreview{});
}

TEST_F(MovesAndCandidatesBodies, AClickAnywhereElseEndsAPinnedCandidate) {
    testing::Line line(2);
    const game::NodeKey node = line.nodes[2];
    line.analyses[node] =
        testing::analysis(0.0, {testing::candidate(game::Vertex::at({3, 3}), 0, 0.0, 300),
                                testing::candidate(game::Vertex::at({15, 15}), 1, -0.5, 200)});
    open(line);
    app_.doc.current = node;
    auto body = [&] {
        candidates::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 23);
    };
    frame(body);
    frame(body);
    const auto first = row_node(1);
    ASSERT_TRUE(first);
    click_at(centre_of(*first), body);
    EXPECT_EQ(app_.records.candidates.hover_move, game::Vertex::at({3, 3}));
    EXPECT_EQ(app_.records.candidates.mark, game::Vertex::at({3, 3}));
    click_at(ImVec2(600, 600), body);
    EXPECT_FALSE(app_.records.candidates.hover_move);
    EXPECT_FALSE(app_.records.candidates.mark);
    // Moving to another node forgets it too.
    click_at(centre_of(*first), body);
    // The pointer still rests where the row was, but nodes[1] has no analysis and so no candidate
    // that could be hovered there.
    app_.doc.current = line.nodes[1];
    frame(body);
    EXPECT_FALSE(app_.records.candidates.hover_move);
}

TEST_F(MovesAndCandidatesBodies, ArrivingAnalysisRebuildsTheRowsAndAnEditAlsoTheDescriptions) {
    testing::Line line(6);
    open(line);
    app_.doc.current = line.nodes[3];
    auto body = [&] {
        moves::body(app_, ImVec2(0, 0), ImVec2(420, 320), {}, 14);
    };
    frame(body);
    frame(body);
    // The count of descriptions is cumulative, so an unchanged value later means that none was
    // made again.
    const std::size_t described = app_.records.descriptions.built();
    EXPECT_EQ(app_.records.moves_rows.builds(), 1u);
    EXPECT_GT(described, 0u);

    // A move along the line changes nothing that the rows show.
    app_.doc.current = line.nodes[5];
    frame(body);
    EXPECT_EQ(app_.records.moves_rows.builds(), 1u);

    // New analysis: new rows, the same descriptions.
    const std::uint64_t before = document_revision(app_.doc);
    // Raising the counter stands for an arriving analysis; no analysis is actually altered. The
    // rows follow this counter, whereas the document's revision, checked below, does not.
    ++app_.doc.change_counter;
    frame(body);
    EXPECT_EQ(app_.records.moves_rows.builds(), 2u);
    EXPECT_EQ(app_.records.descriptions.built(), described);
    EXPECT_EQ(document_revision(app_.doc), before);

    // An edit (here a variation added, then undone) changes the document's revision each time.
    OpenDocument& doc = app_.doc;
    // The edit goes straight through the history, with no area involved. White's stone becomes a
    // variation beside the move that already follows nodes[1].
    auto added = game::history::apply(
        doc.history, doc.game(), doc.current,
        game::command::Play{line.nodes[1], game::Color::White, game::Vertex::at({9, 9})});
    ASSERT_TRUE(added);
    const std::uint64_t edited = document_revision(doc);
    EXPECT_NE(edited, before);
    ASSERT_TRUE(game::history::undo(doc.history, doc.game()));
    EXPECT_NE(document_revision(doc), edited);
    frame(body);
    // After the undo the game reads as it did before, yet the descriptions are made anew, because
    // they follow the revision and not a comparison of contents.
    EXPECT_GT(app_.records.descriptions.built(), described);
}

}  // namespace
}  // namespace moriv::app::panels
