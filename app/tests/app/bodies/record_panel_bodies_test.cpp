// The Summary, Move Controls and Tree bodies over a whole App: what they read from it, what they
// do to it and what they keep in its record panels' state.
#include <gtest/gtest.h>

#include "moriv/review/report.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/move_controls.h"
#include "app/bodies/summary.h"
#include "app/bodies/tree.h"
#include "app/input/commands.h"
#include "app/navigation.h"
#include "app/panels/summary/filter_change.h"
#include "app/settings_sync.h"
#include "board/analysed_game.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "panels/tree_fixture.h"
#include "support/drawn_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::panels {
namespace {

using board::testing::rooted;
using fixture::move;

// root - B - W - B - W, analysed throughout: White's first move lost 3 points,
// an inaccuracy by the default scale; nothing else lost more than a point.
class RecordBodies : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        game::Game& g = app_.doc.game();
        line_.push_back(g.root());
        for (const char* c : {"B", "W", "B", "W"})
            line_.push_back(move(g, line_.back(), c, "dd"));
        const double leads[] = {0.0, 0.5, 3.5, 3.0, 3.0};
        review::Review& rv = app_.doc.review();
        for (std::size_t i = 0; i < line_.size(); ++i)
            rv.analyses[line_[i]] = rooted(leads[i]);
        app_.doc.current = line_.back();
    }

    void TearDown() override { access::set_listening(false); }

    template <typename Body>
    void frame(Body body) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({800, 500});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    const access::Node* find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    template <typename Body>
    void click(Body body, const access::Node* n) {
        ASSERT_NE(n, nullptr);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
        frame(body);
        io.MouseDown[0] = true;
        frame(body);
        io.MouseDown[0] = false;
        frame(body);
    }

    app::testing::HeadlessImgui ui_{ImVec2(1000, 700)};
    App app_;
    std::vector<game::NodeKey> line_;
};

TEST_F(RecordBodies, ACountTakesTheBoardToThePositionBeforeTheFindingAndBack) {
    EXPECT_EQ(app_.record_panels.findings_filter,
              (review::FindingsFilter{review::FindingsKind::All, 0, review::PLAYER_EITHER}));
    const auto summary = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
    };
    frame(summary);
    frame(summary);
    click(summary, find(access::Role::Button, "White: Inaccuracy moves, 1"));
    EXPECT_EQ(app_.record_panels.findings_filter,
              (review::FindingsFilter{review::FindingsKind::Class, 2, 1}));
    EXPECT_EQ(app_.doc.current, line_[1]) << "the position whose analysis judges the move";
    frame(summary);
    const access::Node* walker = find(access::Role::Button, "White: Inaccuracy moves, 1");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->value, "1 of 1");
    // Its text clears the filter, and the board goes back to where it was.
    click(summary, walker);
    EXPECT_EQ(app_.record_panels.findings_filter.kind, review::FindingsKind::All);
    EXPECT_EQ(app_.doc.current, line_.back());
}

// Clearing the filter goes back to where the board stood only while the board is still where
// the filter took it: a board walked elsewhere since stays where the user took it.
TEST_F(RecordBodies, ClearingTheFilterAfterAWalkElsewhereLeavesTheBoardThere) {
    const auto summary = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
    };
    frame(summary);
    frame(summary);
    click(summary, find(access::Role::Button, "White: Inaccuracy moves, 1"));
    ASSERT_EQ(app_.doc.current, line_[1]);
    navigation::go_to(app_, line_[3]);
    frame(summary);
    click(summary, find(access::Role::Button, "White: Inaccuracy moves, 1"));
    ASSERT_EQ(app_.record_panels.findings_filter.kind, review::FindingsKind::All);
    EXPECT_EQ(app_.doc.current, line_[3]) << "the board went back past the user's own walk";
}

// A second filter chosen after a walk of the user's own: clearing it goes back to where that
// walk ended, not past it to the place before the first filter.
TEST_F(RecordBodies, ClearingASecondFilterChosenAfterAWalkGoesBackToTheWalksEnd) {
    using review::FindingsFilter;
    using review::FindingsKind;
    FindingsFilter& filter = app_.record_panels.findings_filter;
    const auto change = [&](FindingsFilter to) {
        const FindingsFilter before = filter;
        filter = to;
        summary::filter_changed(app_, before);
    };
    change({FindingsKind::Class, 2, 1});
    ASSERT_EQ(app_.doc.current, line_[1]);
    navigation::go_to(app_, line_[3]);
    change({FindingsKind::Class, 2, review::PLAYER_EITHER});
    ASSERT_EQ(app_.doc.current, line_[1]);
    change({FindingsKind::All, 0, review::PLAYER_EITHER});
    EXPECT_EQ(app_.doc.current, line_[3]);
    // Without a walk between them, the second filter keeps the first one's place to return to.
    change({FindingsKind::Class, 2, 1});
    change({FindingsKind::Class, 2, review::PLAYER_EITHER});
    change({FindingsKind::All, 0, review::PLAYER_EITHER});
    EXPECT_EQ(app_.doc.current, line_[3]);
}

TEST_F(RecordBodies, TheMoveControlsGoToAMoveAndRunTheirCommands) {
    const auto controls = [&] {
        move_controls::body(app_, {0, 0}, {800, 40}, ImGui::GetID("controls"));
    };
    frame(controls);
    frame(controls);
    click(controls, find(access::Role::Button, "Go to Start"));
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    click(controls, find(access::Role::Button, "Go to End"));
    EXPECT_EQ(app_.doc.current, line_.back());
    // With the findings of all kinds, the line's one finding can be reached from the box.
    app_.record_panels.findings_filter = {review::FindingsKind::Mistakes, 0, 2};
    frame(controls);
    const access::Node* box =
        find(access::Role::Slider, "Drag or type a number to go to that finding");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value, "–/1");
}

// A step button's hint names the command and its first key while the pointer rests on the
// button, and leaves when the pointer does.
TEST_F(RecordBodies, AStepButtonsHintShowsItsCommandAndKeyWhileHovered) {
    const auto controls = [&] {
        move_controls::body(app_, {0, 0}, {800, 40}, ImGui::GetID("controls"));
    };
    const std::string label = input::actions::texts(input::actions::Action::GoStart).first;
    const auto chord = input::keymap::parse_shortcut("Ctrl+Home");
    ASSERT_TRUE(chord);
    app_.shell.keymap.bindings.push_back({*chord, input::actions::Action::GoStart});
    const std::string key = input::keymap::format_shortcut(*chord, false);
    frame(controls);
    frame(controls);
    const std::string bare = testing::drawn_text(*ImGui::GetDrawData());
    EXPECT_EQ(bare.find(key), std::string::npos) << bare;
    const access::Node* start = find(access::Role::Button, label);
    ASSERT_NE(start, nullptr);
    ImGui::GetIO().MousePos = {start->bounds->x + start->bounds->width / 2,
                               start->bounds->y + start->bounds->height / 2};
    frame(controls);
    frame(controls);
    const std::string hovered = testing::drawn_text(*ImGui::GetDrawData());
    EXPECT_NE(hovered.find(label), std::string::npos) << hovered;
    EXPECT_NE(hovered.find(key), std::string::npos) << hovered;
    ImGui::GetIO().MousePos = {900, 650};
    frame(controls);
    frame(controls);
    const std::string away = testing::drawn_text(*ImGui::GetDrawData());
    EXPECT_EQ(away.find(key), std::string::npos) << away;
}

// While the user plays the engine or has a guess open the findings, the engine's verdicts, are
// not counted and cannot be walked, by the buttons or by the commands; afterwards they can.
TEST_F(RecordBodies, TheFindingsCannotBeWalkedWhileTheEnginesOpinionIsHeldBack) {
    const auto controls = [&] {
        move_controls::body(app_, {0, 0}, {800, 40}, ImGui::GetID("controls"));
    };
    const auto button = [&](const char* name) {
        const access::Node* n = find(access::Role::Button, name);
        return n == nullptr ? std::optional<bool>() : std::optional(n->disabled.value_or(false));
    };
    const auto hold = [&](bool play) {
        if (play) {
            app_.commands.play.colour = game::Color::Black;
            return std::string("Hidden while you play");
        }
        app_.commands.guess.on = true;
        app_.commands.guess.node = app_.doc.current;
        app_.commands.guess.document = app_.doc.document.id;
        return std::string("Hidden while you guess");
    };
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play ? "playing" : "guessing");
        const std::string note = hold(play);
        frame(controls);
        frame(controls);
        EXPECT_EQ(button("Previous"), true);
        EXPECT_EQ(button("Next"), true);
        EXPECT_EQ(find(access::Role::Slider, "Drag or type a number to go to that finding"),
                  nullptr);
        EXPECT_NE(find(access::Role::Text, note), nullptr);
        EXPECT_FALSE(input::available(app_, input::actions::Action::PrevMistake));
        input::run(app_, input::actions::Action::PrevMistake);
        EXPECT_EQ(app_.doc.current, line_.back());

        app_.commands.play.colour.reset();
        app_.commands.guess = board::GuessState{};
        frame(controls);
        EXPECT_EQ(button("Previous"), false);
        EXPECT_NE(find(access::Role::Slider, "Drag or type a number to go to that finding"),
                  nullptr);
        EXPECT_TRUE(input::available(app_, input::actions::Action::PrevMistake));
    }
}

// The summary's report and the findings are kept between frames: they follow analysis that
// arrives (the analysis counter), an edit of the game and another line, and nothing else.
TEST_F(RecordBodies, TheSummaryAndTheFindingsFollowArrivingAnalysisEditsAndLines) {
    const auto both = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
        move_controls::body(app_, {0, 420}, {800, 460}, ImGui::GetID("controls"));
    };
    app_.record_panels.findings_filter = {review::FindingsKind::Mistakes, 0, 2};
    frame(both);
    frame(both);
    ASSERT_NE(find(access::Role::Button, "White: Inaccuracy moves, 1"), nullptr);
    const auto box = [&] {
        const access::Node* n =
            find(access::Role::Slider, "Drag or type a number to go to that finding");
        return n == nullptr ? std::string("none") : n->value;
    };
    EXPECT_EQ(box(), "–/1");

    // Black's second move now loses 4 points: a second finding, once the counter says so.
    review::Review& rv = app_.doc.review();
    rv.analyses[line_[3]] = rooted(-0.5);
    rv.analyses[line_[4]] = rooted(-0.5);
    app_.doc.change_counter += 1;
    frame(both);
    EXPECT_NE(find(access::Role::Button, "Black: Inaccuracy moves, 1"), nullptr);
    EXPECT_EQ(box(), "–/2");

    // A side line from the root: its findings are those of that line, which is not analysed,
    // so the box waits for them.
    const game::NodeKey side = move(app_.doc.game(), line_[0], "B", "pp");
    navigation::go_to(app_, side);
    frame(both);
    EXPECT_EQ(box(), "none");
    navigation::go_to(app_, line_.back());
    frame(both);
    EXPECT_EQ(box(), "–/2");
}

// The Summary builds its report only when the game, its analysis or the classes changed: not
// every frame, nor for a step along the line or into a variation (the report is of the main
// line whichever line is viewed).
TEST_F(RecordBodies, TheSummaryBuildsItsReportAgainOnlyWhenWhatItShowsChanged) {
    const game::NodeKey side = move(app_.doc.game(), line_[1], "W", "pp");
    const auto summary = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
    };
    const auto computed = [&] {
        return app_.record_panels.summary_report->computed;
    };
    frame(summary);
    frame(summary);
    ASSERT_TRUE(app_.record_panels.summary_report);
    EXPECT_EQ(computed(), 1u);
    navigation::go_to(app_, line_[2]);
    frame(summary);
    EXPECT_EQ(computed(), 1u);

    navigation::go_to(app_, side);
    frame(summary);
    EXPECT_EQ(computed(), 1u);
    // The report is of the main line, whatever line is viewed.
    EXPECT_NE(find(access::Role::Button, "White: Inaccuracy moves, 1"), nullptr);

    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(computed(), 2u);
    app_.shell.settings.analysis.thresholds = {2, 0};
    settings_sync::sync_review_config(app_);
    frame(summary);
    EXPECT_EQ(app_.record_panels.summary_report->classes.thresholds, (std::vector<double>{2, 0}));
}

// The report is made again as analysis arrives and the main line grows; while the board is
// on the main line its end comes from the board line's pass, not from a walk of the main line,
// and from a side line it is walked for once per state of the record.
TEST_F(RecordBodies, TheSummarysReportFollowsTheMainLineAsItGrows) {
    const auto summary = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
    };
    const auto& kept = app_.record_panels.summary_report;
    const auto fresh = [&] {
        return review::report::build(app_.doc.game(), app_.doc.review().analyses,
                                     app_.doc.review().config.classes, 0.0, 1e9);
    };
    frame(summary);
    ASSERT_TRUE(kept && kept->report && kept->report->black);
    EXPECT_EQ(kept->report->black->moves, 2u);
    EXPECT_EQ(kept->main_line_walks, 0u);

    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(kept->computed, 2u);
    EXPECT_EQ(kept->main_line_walks, 0u);

    // Black's fifth move gives away eight points: a blunder by the default scale.
    const game::NodeKey next = move(app_.doc.game(), line_.back(), "B", "ee");
    app_.doc.review().analyses[next] = rooted(-5.0);
    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(kept->main_line_walks, 0u);
    ASSERT_TRUE(kept->report->black);
    EXPECT_EQ(kept->report->black->moves, 3u);
    EXPECT_EQ(*kept->report, fresh());

    // From a side line the main line's end is walked for, and kept while only analysis
    // arrives; a move added at the main line's end is counted all the same.
    const game::NodeKey side = move(app_.doc.game(), line_[1], "W", "pp");
    app_.doc.review().analyses[side] = rooted(9.0);
    navigation::go_to(app_, side);
    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(kept->main_line_walks, 1u);
    EXPECT_EQ(*kept->report, fresh());
    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(kept->computed, 5u);
    EXPECT_EQ(kept->main_line_walks, 1u);
    const game::NodeKey last = move(app_.doc.game(), next, "W", "ff");
    app_.doc.review().analyses[last] = rooted(-20.0);
    app_.doc.change_counter += 1;
    frame(summary);
    EXPECT_EQ(kept->main_line_walks, 2u);
    ASSERT_TRUE(kept->report->white);
    EXPECT_EQ(kept->report->white->moves, 3u);
    EXPECT_EQ(*kept->report, fresh());
}

// Whether anything of the last frame was painted in exactly this colour.
bool body_painted(ImU32 colour) {
    const ImDrawData& d = *ImGui::GetDrawData();
    for (int l = 0; l < d.CmdListsCount; ++l) {
        for (const ImDrawVert& v : d.CmdLists[l]->VtxBuffer) {
            if (v.col == colour)
                return true;
        }
    }
    return false;
}

TEST_F(RecordBodies, TheUsersMistakeColoursReachTheSummaryAndTheTree) {
    // The user's colour for every class: a magenta no built-in colour comes near.
    const ImU32 chosen = IM_COL32(250, 0, 250, 255);
    app_.shell.settings.analysis.class_colors.assign(6, "#fa00fa");
    app_.sync.board_style = settings_sync::board_style(app_.shell.settings);
    const std::pair<const char*, std::function<void()>> bodies[] = {
        {"summary",
         [&] {
             summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
         }},
        {"tree",
         [&] {
             areas::AreaRequests requests;
             tree::body(app_, {0, 0}, {800, 300}, areas::TreeOrientation::Horizontal, {},
                        ImGui::GetID("tree"), requests);
         }},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        frame(body);
        frame(body);
        EXPECT_TRUE(body_painted(chosen));
    }
}

TEST_F(RecordBodies, WithNothingAnalysedTheSummarySaysWhyInWords) {
    app_.doc.review().analyses.clear();
    app_.doc.change_counter += 1;
    const auto body = [&] {
        summary::body(app_, {0, 0}, {800, 400}, ImGui::GetID("summary"));
    };

    struct Case {
        const char* name;
        engine::IndicatorState state;
        const char* text;
    };

    // Beside a reason in words the board's message is the one that asks: the Summary has no
    // button of its own.
    const Case cases[] = {
        {"no engine", engine::indicator::Absent{"no KataGo binary found"},
         "No engine: no KataGo program was found"},
        {"a failed engine", engine::indicator::Failed{"it crashed"}, "Engine failed: "},
        {"an engine at work", engine::indicator::Ready{},
         "Nothing of this game has been analyzed yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.shell.engine.indicator = c.state;
        frame(body);
        frame(body);
        bool said = false;
        for (const access::Node& n : access::last_frame()) {
            said = said || (n.role == access::Role::Text &&
                            (n.name.starts_with(c.text) || n.value.starts_with(c.text)));
        }
        EXPECT_TRUE(said);
        EXPECT_EQ(find(access::Role::Button, "Set up an engine\u2026"), nullptr);
        EXPECT_EQ(find(access::Role::Button, "Try again"), nullptr);
    }
}

TEST_F(RecordBodies, TheTreeFollowsEditsOfTheGameAndForgetsFoldsOfAnotherGame) {
    const auto tree = [&] {
        areas::AreaRequests requests;
        tree::body(app_, {0, 0}, {800, 300}, areas::TreeOrientation::Horizontal, {},
                   ImGui::GetID("tree"), requests);
    };
    frame(tree);
    ASSERT_TRUE(app_.record_panels.tree_cache.layout);
    EXPECT_EQ(app_.record_panels.tree_cache.layout->grid.cells.size(), 5u);
    const std::uint64_t rebuilds = app_.record_panels.tree_cache.rebuilds;
    frame(tree);
    EXPECT_EQ(app_.record_panels.tree_cache.rebuilds, rebuilds) << "nothing changed";
    move(app_.doc.game(), line_[1], "W", "qq");
    frame(tree);
    EXPECT_EQ(app_.record_panels.tree_cache.rebuilds, rebuilds + 1);
    EXPECT_EQ(app_.record_panels.tree_cache.layout->grid.cells.size(), 6u);
    // The current line is drawn heavier: the line set holds the root to the end.
    EXPECT_EQ(app_.record_panels.tree_cache.layout->line.size(), 5u);
}

// A change of the tree that no undo step records and that stores no node (a branch taken
// off, then put back elsewhere) is seen all the same.
TEST_F(RecordBodies, TheTreeFollowsATreeEditOutsideTheUndoHistory) {
    const auto tree = [&] {
        areas::AreaRequests requests;
        tree::body(app_, {0, 0}, {800, 300}, areas::TreeOrientation::Horizontal, {},
                   ImGui::GetID("tree"), requests);
    };
    game::Game& g = app_.doc.game();
    const game::NodeKey variation = move(g, line_[1], "W", "qq");
    frame(tree);
    ASSERT_EQ(app_.record_panels.tree_cache.layout->grid.cells.size(), 6u);
    const std::uint64_t rebuilds = app_.record_panels.tree_cache.rebuilds;
    (void)g.detach(variation);
    frame(tree);
    EXPECT_EQ(app_.record_panels.tree_cache.rebuilds, rebuilds + 1);
    EXPECT_EQ(app_.record_panels.tree_cache.layout->grid.cells.size(), 5u);
    g.attach_child(line_[2], 1, variation);
    frame(tree);
    EXPECT_EQ(app_.record_panels.tree_cache.rebuilds, rebuilds + 2);
    const auto at = tree::cell_index(*app_.record_panels.tree_cache.layout, variation);
    ASSERT_TRUE(at);
    EXPECT_EQ(app_.record_panels.tree_cache.layout->grid.cells[*at].column, 3u);
}

TEST_F(RecordBodies, BranchStepsSkipFoldedVariations) {
    game::Game& g = app_.doc.game();
    const game::NodeKey early = move(g, line_[1], "W", "qq");  // a variation of move 2
    const game::NodeKey late = move(g, line_[2], "B", "qr");   // a variation of move 3
    navigation::go_to(app_, line_[3]);
    EXPECT_FALSE(tree::branch_step(app_, false)) << "the main line has no previous branch";
    EXPECT_TRUE(tree::branch_step(app_, true));
    EXPECT_EQ(app_.doc.current, late);
    EXPECT_TRUE(tree::branch_step(app_, true));
    EXPECT_EQ(app_.doc.current, early) << "the next fork up, at the end of its short line";
    EXPECT_FALSE(tree::branch_step(app_, true));
    EXPECT_TRUE(tree::branch_step(app_, false));
    EXPECT_EQ(app_.doc.current, line_[2]);
    navigation::go_to(app_, line_[3]);

    // Folded away, the late variation is no target: the step goes on up to the early one.
    app_.record_panels.collapsed.insert(line_[2]);
    app_.record_panels.tree_cache.dirty = true;
    EXPECT_TRUE(tree::branch_step(app_, true));
    EXPECT_EQ(app_.doc.current, early);
}

}  // namespace
}  // namespace moriv::app::panels
