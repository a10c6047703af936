// Area kinds: the editor list with its ids, names and accessible labels, reading an id back,
// and merging the requests an area makes in one frame.
#include "areas.h"

#include <string>

#include <gtest/gtest.h>

#include "app/area_changes.h"
#include "app/dock_host.h"

namespace moriv::app {
namespace {

using areas::Editor;

// The rows stand in enum order and are tied to the enum from two sides: their number must equal
// EDITOR_COUNT, and each row's place must equal its editor's value. Together these prove that the
// values run from 0 without a gap or a repeat, so a new editor needs its row at the matching
// place.
TEST(AreaKinds, EveryEditorHasItsIdNameAndLabel) {
    struct Row {
        Editor editor;
        const char* id;
        const char* name;
        const char* label;
    };

    const Row rows[] = {
        {Editor::Board, "board", "Board", "Board area"},
        {Editor::Moves, "moves", "Moves", "Moves area"},
        {Editor::Candidates, "candidates", "Candidates", "Candidates area"},
        {Editor::Comment, "comment", "Comment", "Comment area"},
        {Editor::Tree, "tree", "Tree", "Tree area"},
        {Editor::Chart, "chart", "Chart", "Chart area"},
        {Editor::GraphForce, "graph_force", "Darodavuz Nodes", "Darodavuz Nodes area"},
        {Editor::GraphLayered, "graph_layered", "Darodavuz Graph", "Darodavuz Graph area"},
        {Editor::GraphRadial, "graph_radial", "Darodavuz Ring", "Darodavuz Ring area"},
        {Editor::GraphBoard, "graph_board", "Darodavuz Board", "Darodavuz Board area"},
        {Editor::Coach, "coach", "Coach", "Coach area"},
        {Editor::Tools, "tools", "Tools", "Tools area"},
        {Editor::Summary, "summary", "Summary", "Summary area"},
        {Editor::Properties, "properties", "SGF Properties", "SGF Properties area"},
        {Editor::GameInfo, "game_info", "Game Info", "Game Info area"},
        {Editor::EngineStats, "engine_stats", "Engine Stats", "Engine Stats area"},
        {Editor::MoveControls, "move_controls", "Move Controls", "Move Controls area"},
        {Editor::Players, "players", "Players", "Players area"},
        {Editor::Blank, "blank", "Blank", "Blank area"},
    };
    // Checked when the test is compiled: raising the count without adding a row stops the build
    // instead of leaving an editor untested.
    static_assert(std::size(rows) == areas::EDITOR_COUNT);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(static_cast<std::size_t>(r.editor), i);
        EXPECT_EQ(areas::id(r.editor), r.id);
        EXPECT_EQ(areas::name(r.editor), r.name);
        EXPECT_EQ(areas::area_label(r.editor), r.label);
        // Reading the id back closes the round trip, so two editors sharing one id would fail here
        // for at least one of them.
        EXPECT_EQ(areas::editor_from_id(r.id), r.editor);
    }
    // A kind index is not the enum value: GraphRadial sits at row 8, yet its index is 6, the row
    // of GraphForce.
    EXPECT_EQ(areas::kind_index(Editor::GraphRadial), 6u);
    EXPECT_EQ(areas::graph_layout(Editor::GraphRadial), areas::GraphLayout::Radial);
    EXPECT_FALSE(areas::graph_layout(Editor::Chart));
}

TEST(AreaKinds, LayoutIdsAreMatchedExactly) {
    // Each text misses a real id narrowly: a capital letter, nothing at all, only the start of the
    // graph ids, or a trailing space. None may be trimmed, case-folded or completed; all fall back
    // to Blank.
    for (const char* text : {"Coach", "Board", "", "graph", "board "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(areas::editor_in_layout(text), Editor::Blank);
    }
    EXPECT_EQ(areas::editor_in_layout("graph_radial"), Editor::GraphRadial);
    EXPECT_EQ(areas::editor_in_layout("coach"), Editor::Coach);
    // The force options are read although the editor named is the radial one, so an area keeps
    // settings that belong to another editor.
    const auto radial = areas::read_area(R"({"editor": "graph_radial", "force": {"line": 5}})");
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->as<areas::Area>()->editor, Editor::GraphRadial);
    EXPECT_EQ(radial->as<areas::Area>()->force.line, 5);
}

TEST(AreaKinds, APopOutWindowIsTitledByItsAreasEachNamedOnce) {
    namespace dk = moriv::docking;
    // The tree ends with three areas, Board, Comment and a second Board, while the title lists two
    // names.
    dk::DockTree tree = areas::single_board_layout();
    const auto comment = dk::tree::insert_beside(tree, tree.root, areas::make_area(Editor::Comment),
                                                 dk::Orientation::Vertical, 0.5F, false);
    ASSERT_TRUE(comment);
    // The second Board goes beside the comment, using the place returned by the first insertion;
    // that result has to be checked before it is dereferenced.
    ASSERT_TRUE(dk::tree::insert_beside(tree, *comment, areas::make_area(Editor::Board),
                                        dk::Orientation::Vertical, 0.5F, false));
    EXPECT_EQ(dock_host::popout_title(tree), "Moriv.AI \u2014 Board, Comment");
}

TEST(AreaChanges, MergingFillsOnlyWhatTheFirstLeavesUnset) {
    using area_bodies::AreaChanges;
    using input::actions::Action;
    board::ViewOptions turned;
    // The two views differ in separate members, so a merge member by member would give one both
    // turned and mirrored. Expecting just the turned view shows that the field is taken or left as
    // a whole.
    turned.turns = 1;
    board::ViewOptions mirrored;
    mirrored.mirrored = true;
    const settings::Background white{"#ffffff", std::nullopt, false, 1.0F};

    // A record with one change made.
    auto with = [](auto set) {
        AreaChanges c;
        set(c);
        return c;
    };
    auto view = [&](const board::ViewOptions& v) {
        return with([&](AreaChanges& c) { c.view = v; });
    };
    auto theme = [&](std::uint8_t t) {
        return with([&](AreaChanges& c) { c.board_theme = t; });
    };
    auto commands = [&](std::vector<Action> list) {
        return with([&](AreaChanges& c) { c.commands = list; });
    };
    // An engaged outer value holding an empty background means "remove it", which differs from a
    // field never set. Assigning a plain nullopt would leave the field unset, and the second
    // record's white background would then win.
    const AreaChanges removed =
        with([](AreaChanges& c) { c.background = std::optional<settings::Background>{}; });
    const AreaChanges tree = with([](AreaChanges& c) { c.tree = areas::TreeOptions{true, false}; });
    const AreaChanges help = with([](AreaChanges& c) { c.help_topic = true; });

    struct Case {
        const char* name;
        AreaChanges first;
        AreaChanges second;
        AreaChanges expected;
    };

    // Commands are the exception to first-wins: two from the first record and one from the second
    // give three, the first record's leading. The themes show the usual rule: 2 against 4 stays 2,
    // while unset against 4 becomes 4.
    Case cases[] = {
        {"two unset records give an unset one", {}, {}, {}},
        {"the first record's view stays whole", view(turned), view(mirrored), view(turned)},
        {"an unset field takes the second's", {}, tree, tree},
        {"removing the background counts as set", removed,
         with([&](AreaChanges& c) { c.background = white; }), removed},
        {"commands add up in order", commands({Action::StepForward, Action::StepBack}),
         commands({Action::GoEnd}),
         commands({Action::StepForward, Action::StepBack, Action::GoEnd})},
        {"a one-shot flag of either holds", {}, help, help},
        {"the area's own board theme wins", theme(2), theme(4), theme(2)},
        {"a board theme from the menu arrives", {}, theme(4), theme(4)},
    };
    // The cases are taken by mutable reference because the merge writes its result into the first
    // record and is handed the second to move from.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        area_bodies::fill_unset_requests(c.first, std::move(c.second));
        // Whole records are compared, so a merge that also disturbed a field the case does not
        // mention would fail too.
        EXPECT_EQ(c.first, c.expected);
    }
}

}  // namespace
}  // namespace moriv::app
