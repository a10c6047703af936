// Every area's right-click menu on a whole App drawn headlessly, driven by the pointer through
// the accessibility record: the Panel submenu makes a blank area a Comment area as one layout
// step that Undo takes back; the menu keeps one shape (rows that cannot act are greyed); a
// board's menu starts with its layers; the chart's and the tree's menus end with the area's
// rows; a background preset reaches the area; rows under the pointer preview their editor,
// background or theme; the board's sliders map stored values to stops.
#include "app/panels/area_menu/area_menu.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/docking/tree.h"
#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "areas.h"
#include "board/input_state.h"
#include "i18n/choices.h"
#include "panels/area_menu/board_controls.h"
#include "panels/area_menu/editors.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::area_menu {
namespace {

namespace dk = moriv::docking;
using areas::Editor;
using input::actions::Action;

// Draws a default-constructed App in a headless window and drives it with pointer positions. Tests
// find rows by role and name in the accessibility record of the last frame, so each helper that
// acts also draws the frames needed for its effect to show there.
class AreaMenu : public ::testing::Test {
protected:
    // Recording has to be on before the first frame, or find would have nothing to search.
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // A board on the right, the editor given on the left (0.4 of the width).
    dk::DockNodeKey beside_board(Editor editor) {
        const auto key = dk::tree::insert_beside(app.docking.layout, app.docking.layout.root,
                                                 areas::make_area(editor),
                                                 dk::Orientation::Vertical, 0.4F, true);
        EXPECT_TRUE(key);
        frames(2);
        return *key;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }

    // Neither step is checked: the key must name an area that is still in the layout. The
    // reference points into the layout, so it must not be kept once an area is closed or the
    // layout is replaced.
    const areas::Area& area(dk::DockNodeKey key) {
        return *app.docking.layout.area(key)->as<areas::Area>();
    }

    // Returns a copy of the first match, since the record changes with each frame. A node without
    // a rectangle is skipped unless it is a text, so results for other roles can be passed on to
    // centre.
    std::optional<access::Node> find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            // Headings are recorded without a rectangle.
            if (n.role == role && n.name == name && (n.bounds || role == access::Role::Text))
                return n;
        }
        return std::nullopt;
    }

    // The names of the nodes of a role in the last frame, in order.
    std::vector<std::string> names(access::Role role) {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role)
                out.push_back(n.name);
        }
        return out;
    }

    // Needs a node that has bounds; a heading found by find may have none.
    static ImVec2 centre(const access::Node& n) {
        return {n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2};
    }

    // Presses a button at `at` for one frame and lets it go the next.
    void click(ImVec2 at, int button = 0) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frames(1);
        io.MouseDown[button] = true;
        frames(1);
        io.MouseDown[button] = false;
        frames(2);
    }

    // Rests the pointer on a submenu's row until its rows are drawn.
    void open_submenu(const std::string& title) {
        const auto row = find(access::Role::Menu, title);
        ASSERT_TRUE(row) << title;
        ImGui::GetIO().MousePos = centre(*row);
        frames(3);
    }

    // Rests the pointer on a row for a few frames (a preview shows from the next frame on).
    void hover(access::Role role, const std::string& name) {
        const auto row = find(role, name);
        ASSERT_TRUE(row) << name;
        ImGui::GetIO().MousePos = centre(*row);
        frames(3);
    }

    // Whether the last frame painted anything visible of that colour, at any opacity.
    static bool drew_colour(ImU32 colour) {
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; data != nullptr && l < data->CmdListsCount; ++l) {
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
                if ((v.col & ~IM_COL32_A_MASK) == (colour & ~IM_COL32_A_MASK) &&
                    (v.col & IM_COL32_A_MASK) != 0)
                    return true;
            }
        }
        return false;
    }

    // Works for menu items only; check boxes have another role and are clicked directly.
    void choose(const std::string& item) {
        const auto row = find(access::Role::MenuItem, item);
        ASSERT_TRUE(row) << item;
        click(centre(*row));
    }

    // The drawing context comes before the App, so it is there when the App is built and outlives
    // it. The fixed size gives the pixel positions in the tests their meaning.
    testing::HeadlessImgui ui{ImVec2(1200, 800)};
    App app;
};

// Goes from right click to submenu to choice, then checks the change from both sides: the editor
// in the layout and the area drawn on screen. A single Undo must restore the blank area, so the
// change may not be split into several history steps.
TEST_F(AreaMenu, ThePanelMenuMakesABlankAreaACommentAreaAsOneLayoutStepThatUndoTakesBack) {
    const dk::DockNodeKey blank = beside_board(Editor::Blank);
    click({200, 400}, 1);
    open_submenu("Panel");
    // Every editor but the coach, the area's own marked.
    const std::vector<std::string> rows = names(access::Role::MenuItem);
    for (const Editor e : panel_editors())
        EXPECT_NE(std::find(rows.begin(), rows.end(), areas::name(e)), rows.end()) << areas::id(e);
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Coach"), rows.end());
    // toggled is an optional, so this fails as well if the row has no mark at all. The loop above
    // has already shown that the rows exist before they are dereferenced.
    EXPECT_EQ(find(access::Role::MenuItem, "Blank")->toggled, true);
    EXPECT_EQ(find(access::Role::MenuItem, "Comment")->toggled, false);
    choose("Comment");
    EXPECT_EQ(area(blank).editor, Editor::Comment);
    EXPECT_FALSE(find(access::Role::Menu, "Panel")) << "a chosen panel closes the whole menu";
    EXPECT_TRUE(find(access::Role::Area, "Comment area"));

    input::run(app, Action::Undo);
    frames(2);
    EXPECT_EQ(area(blank).editor, Editor::Blank);
    input::run(app, Action::Redo);
    frames(2);
    EXPECT_EQ(area(blank).editor, Editor::Comment);
}

// The expected rows come from area_rows itself, so a row added there is covered without touching
// this test.
TEST_F(AreaMenu, TheAreaSubmenuGreysWhatCannotActNeverHidesItAndRunsItsCommandsOnThatArea) {
    const dk::DockNodeKey blank = beside_board(Editor::Blank);
    click({200, 400}, 1);
    // No layer rows outside a board, no text rows away from a text box: the menu starts with
    // Panel.
    EXPECT_FALSE(find(access::Role::MenuItem, "Candidates"));
    EXPECT_FALSE(find(access::Role::MenuItem, "Cut"));
    EXPECT_FALSE(find(access::Role::Menu, "Orientation"));
    EXPECT_TRUE(find(access::Role::Menu, "Panel"));
    open_submenu("Area");
    std::vector<std::string> expected;
    // Empty entries name no action and so have no label to look for.
    for (const auto& row : area_rows(Editor::Blank)) {
        if (row)
            expected.push_back(input::actions::texts(*row).first);
    }
    std::vector<std::string> shown;
    // Rows of other menus are filtered out while the recorded order is kept, so one comparison
    // checks both that the rows are complete and that their order is right.
    for (const std::string& name : names(access::Role::MenuItem)) {
        if (std::find(expected.begin(), expected.end(), name) != expected.end())
            shown.push_back(name);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(find(access::Role::MenuItem, "Focus Mode")) << "only a board offers it";
    // Two areas: closing one can act; a lone area could not be closed.
    const std::string close = input::actions::texts(Action::CloseArea).first;
    EXPECT_EQ(find(access::Role::MenuItem, close)->disabled, false);
    choose(close);
    // The command was chosen in the left area's menu, so that is the area that must go. Its key
    // then leads to no area.
    EXPECT_EQ(dk::tree::leaf_count(app.docking.layout), 1u);
    EXPECT_EQ(app.docking.layout.area(blank), nullptr);

    // The board now fills the whole window and is the last area, so closing is greyed but still
    // listed.
    click({600, 400}, 1);
    open_submenu("Area");
    EXPECT_EQ(find(access::Role::MenuItem, close)->disabled, true);
    EXPECT_TRUE(find(access::Role::MenuItem, "Focus Mode"));
}

// Opens the Area submenu at four distances from the left edge and prints where each popup ends up.
// Its single check is the one in open_submenu, that the row is there.
TEST_F(AreaMenu, ProbeAreaPlacement) {
    beside_board(Editor::Blank);
    for (float x : {200.0F, 600.0F, 900.0F, 1100.0F}) {
        click({x, 400}, 1);
        open_submenu("Area");
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
            if (w->Active && (w->Flags & ImGuiWindowFlags_Popup))
                std::printf("x=%g %s pos %g,%g size %g,%g\n", x, w->Name, w->Pos.x, w->Pos.y,
                            w->Size.x, w->Size.y);
        ImGui::GetIO().MousePos = {5, 5};
        // A click away from the menu closes it, so the next round starts from a window without
        // popups.
        click({5, 790});
    }
}

TEST_F(AreaMenu, ABoardsMenuStartsWithItsLayersAndEndsWithTheAreasRows) {
    beside_board(Editor::Blank);
    const dk::DockNodeKey board = app.docking.layout.root;
    (void)board;
    click({900, 400}, 1);
    const auto ownership = find(access::Role::MenuItem, "Ownership");
    ASSERT_TRUE(ownership);
    EXPECT_EQ(ownership->toggled, false);
    for (const char* menu : {"Orientation", "Panel", "Theme", "Area"})
        EXPECT_TRUE(find(access::Role::Menu, menu)) << menu;
    EXPECT_TRUE(find(access::Role::MenuItem, "Help on This Panel"));
    for (const char* slider :
         {"Candidates shown", "Candidate threshold", "Minimum visits", "Move numbers"})
        EXPECT_TRUE(find(access::Role::Slider, slider)) << slider;
    choose("Ownership");
    // Inserting an area beside the board gives the layout two leaves, so the board is found by its
    // editor instead of by a key kept from before.
    const auto leaves = dk::tree::leaves(app.docking.layout);
    const auto board_leaf = std::find_if(leaves.begin(), leaves.end(), [&](dk::DockNodeKey k) {
        return area(k).editor == Editor::Board;
    });
    ASSERT_NE(board_leaf, leaves.end());
    EXPECT_TRUE(area(*board_leaf).view.ownership);
}

// Each row names something of the panel's own that must appear together with the shared area rows.
// Choosing Moves afterwards shows that the shared rows act on this very area.
TEST_F(AreaMenu, TheChartsAndTheTreesMenusEndWithTheAreasRows) {
    struct Case {
        Editor editor;
        access::Role role;
        const char* own_row;  // a row of the panel's own
    };

    for (const Case c : {Case{Editor::Chart, access::Role::Text, "Measure"},
                         Case{Editor::Tree, access::Role::Menu, "Orientation"}}) {
        SCOPED_TRACE(areas::id(c.editor));
        // The round before left a second area behind; starting again from a lone board puts the
        // new one at the same place on screen.
        app.docking.layout = areas::single_board_layout();
        const dk::DockNodeKey key = beside_board(c.editor);
        click({200, 400}, 1);
        EXPECT_TRUE(find(c.role, c.own_row)) << c.own_row;
        EXPECT_TRUE(find(access::Role::Menu, "Panel"));
        open_submenu("Panel");
        choose("Moves");
        EXPECT_EQ(area(key).editor, Editor::Moves);
    }
}

TEST_F(AreaMenu, ABackgroundPresetBecomesTheAreasOwnAndPanelDefaultRemovesIt) {
    const dk::DockNodeKey blank = beside_board(Editor::Blank);
    click({200, 400}, 1);
    // Background lies inside Theme, and its row can be found only once the Theme submenu has been
    // drawn.
    open_submenu("Theme");
    open_submenu("Background");
    // An area without a background of its own counts as using the panel's default.
    EXPECT_EQ(find(access::Role::MenuItem, "Panel Default")->toggled, true);
    choose("Slate");
    ASSERT_TRUE(area(blank).background);
    EXPECT_EQ(area(blank).background->color, "#2e3440");

    // The choice closed the menu, so it is opened again to read the marks from the stored value.
    click({200, 400}, 1);
    open_submenu("Theme");
    open_submenu("Background");
    EXPECT_EQ(find(access::Role::MenuItem, "Slate")->toggled, true);
    EXPECT_EQ(find(access::Role::MenuItem, "Panel Default")->toggled, false);
    choose("Panel Default");
    EXPECT_FALSE(area(blank).background);
}

// A text box's right-click menu begins with the text rows; a choice reaches the box as its
// key press on a later frame, so Cut takes exactly the selection the right click was on.
class TextRows : public AreaMenu {
protected:
    void SetUp() override {
        // The base class switches the recording on; without this call select_and_open would find
        // no text box.
        AreaMenu::SetUp();
        // The keys the window framework maps for the text boxes' own editing.
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_A] = GLFW_KEY_A;
        io.KeyMap[ImGuiKey_C] = GLFW_KEY_C;
        io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
        io.KeyMap[ImGuiKey_X] = GLFW_KEY_X;
        io.KeyMap[ImGuiKey_Delete] = GLFW_KEY_DELETE;
    }

    // Clicks into the box, selects [start, end) and right-clicks it.
    void select_and_open(const std::string& box, int start, int end) {
        const auto node = find(access::Role::TextInput, box);
        ASSERT_TRUE(node) << box;
        // Eight pixels in from the corner is inside the box, whatever its size.
        const ImVec2 at(node->bounds->x + 8, node->bounds->y + 8);
        click(at);
        ImGuiInputTextState& state = ImGui::GetCurrentContext()->InputTextState;
        ASSERT_NE(state.ID, 0u) << "the box is being edited";
        state.Stb.select_start = start;
        state.Stb.select_end = end;
        state.Stb.cursor = end;
        frames(1);
        click(at, 1);
    }

    // The first rows of the open menu.
    std::vector<std::string> first_rows(std::size_t count) {
        std::vector<std::string> rows = names(access::Role::MenuItem);
        // Cut to the shorter of the two lengths, so a menu with too few rows gives a short list
        // instead of one padded with empty names.
        rows.resize(std::min(rows.size(), count));
        return rows;
    }

    std::optional<std::string> note() {
        // Read from the game and not from the box, so it shows what was stored rather than what is
        // on screen.
        return game::comment_of(app.doc.game().entry(app.doc.current));
    }
};

const std::vector<std::string> TEXT_ROWS = {"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"};

TEST_F(TextRows, CutInTheCommentBoxTakesExactlyTheSelectionOutOfTheNote) {
    const game::NodeKey node = app.doc.current;
    // The note is in place before the Comment area is first drawn, so the box starts out with this
    // text.
    ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), node,
                                     game::command::SetComment{node, "alpha beta gamma"}));
    beside_board(Editor::Comment);
    // Characters 6 to 10 are "beta" and the space after it. Taking them out leaves "alpha gamma"
    // with a single space.
    select_and_open("Comment", 6, 11);
    EXPECT_EQ(first_rows(6), TEXT_ROWS);
    // A text row that can act carries no disabled mark at all, whereas command rows such as Close
    // report false. That is why this compares with nullopt.
    EXPECT_EQ(find(access::Role::MenuItem, "Cut")->disabled, std::nullopt);
    EXPECT_TRUE(find(access::Role::Menu, "Panel")) << "the area's rows follow";
    choose("Cut");
    frames(3);
    EXPECT_EQ(note(), "alpha gamma");
    EXPECT_STREQ(ImGui::GetClipboardText(), "beta ");
    EXPECT_FALSE(find(access::Role::MenuItem, "Cut")) << "the menu closed";

    // Paste puts it back where the cursor stands, through the same road.
    select_and_open("Comment", 0, 0);
    EXPECT_EQ(find(access::Role::MenuItem, "Cut")->disabled, true) << "no selection";
    EXPECT_EQ(find(access::Role::MenuItem, "Paste")->disabled, std::nullopt);
    choose("Paste");
    frames(3);
    EXPECT_EQ(note(), "beta alpha gamma");
}

TEST_F(TextRows, TheBoardsTextBoxKeepsItsTypingThroughTheBoardMenusCut) {
    beside_board(Editor::Blank);
    board::TextEdit edit;
    edit.text = "alpha beta";
    // The edit is set up by hand, so it has to name the current node and the current document, as
    // one begun on the board would.
    edit.node = app.doc.current;
    edit.document = app.doc.document.id;
    edit.position = {9, 9};
    edit.colour = {200, 30, 30};
    app.board_input.text_edit = edit;
    frames(2);
    // The range 0 to 6 covers "alpha " with its space and leaves "beta".
    select_and_open("Text on the board", 0, 6);
    EXPECT_EQ(first_rows(6), TEXT_ROWS);
    EXPECT_TRUE(find(access::Role::MenuItem, "Add Variation")) << "the board's own rows follow";
    ASSERT_TRUE(app.board_input.text_edit) << "the menu does not end the typing";
    choose("Cut");
    frames(3);
    ASSERT_TRUE(app.board_input.text_edit);
    EXPECT_EQ(app.board_input.text_edit->text, "beta");
    // The typed text lives in board_input alone; the node's drawing must stay empty while the edit
    // is open.
    EXPECT_TRUE(game::drawing_of(app.doc.game().entry(app.doc.current)).empty())
        << "nothing is written until the typing ends";
}

TEST_F(AreaMenu, APanelRowUnderThePointerShowsItsEditorInTheAreaUntilThePointerLeaves) {
    const dk::DockNodeKey blank = beside_board(Editor::Blank);
    click({200, 400}, 1);
    open_submenu("Panel");
    // Shows that the title box is absent beforehand, so finding it later is due to the preview.
    EXPECT_FALSE(find(access::Role::TextInput, "Comment title"));
    hover(access::Role::MenuItem, "Comment");
    // The area still is a blank area; it only shows a Comment body while the row is hovered.
    EXPECT_EQ(area(blank).editor, Editor::Blank);
    ASSERT_TRUE(app.areas.previews.editor);
    EXPECT_EQ(app.areas.previews.editor->editor, Editor::Comment);
    EXPECT_EQ(app.areas.previews.editor->area.key, blank);
    EXPECT_TRUE(find(access::Role::TextInput, "Comment title")) << "the preview draws its body";
    EXPECT_TRUE(find(access::Role::Menu, "Panel")) << "the menu stays open over the preview";

    // The next row replaces the preview; leaving the menu ends it.
    hover(access::Role::MenuItem, "Moves");
    // There is one slot for an editor preview, so hovering another row replaces it and the Comment
    // body disappears.
    ASSERT_TRUE(app.areas.previews.editor);
    EXPECT_EQ(app.areas.previews.editor->editor, Editor::Moves);
    EXPECT_FALSE(find(access::Role::TextInput, "Comment title"));
    ui.press(GLFW_KEY_ESCAPE);
    frames(3);
    EXPECT_FALSE(find(access::Role::Menu, "Panel"));
    EXPECT_FALSE(app.areas.previews.editor);
    EXPECT_EQ(area(blank).editor, Editor::Blank);
}

TEST_F(AreaMenu, ABackgroundRowUnderThePointerIsPreviewedAndOnlyAClickKeepsIt) {
    const dk::DockNodeKey blank = beside_board(Editor::Blank);
    click({200, 400}, 1);
    open_submenu("Theme");
    open_submenu("Background");
    // The same colour as the preset's #2e3440, written as bytes so that it can be compared with
    // the drawn vertices.
    const ImU32 slate = IM_COL32(0x2e, 0x34, 0x40, 255);
    // Nothing on screen has this colour before the hover, not even the row itself, which makes the
    // later match a proof that the area was painted with it.
    EXPECT_FALSE(drew_colour(slate));
    hover(access::Role::MenuItem, "Slate");
    ASSERT_TRUE(app.areas.previews.background);
    EXPECT_EQ(app.areas.previews.background->area.key, blank);
    EXPECT_EQ(app.areas.previews.background->background.color, "#2e3440");
    EXPECT_FALSE(area(blank).background) << "hovering stores nothing";
    // The area is painted in the previewed colour.
    EXPECT_TRUE(drew_colour(slate));
    ui.press(GLFW_KEY_ESCAPE);
    frames(3);
    EXPECT_FALSE(app.areas.previews.background);
    EXPECT_FALSE(area(blank).background);
    // Once the preview has ended, the colour must be gone from the picture as well as from the
    // state.
    EXPECT_FALSE(drew_colour(slate));
}

TEST_F(AreaMenu, ABoardsThemeRowsPreviewTheirChoiceOnTheBoardsAndAClickStoresIt) {
    beside_board(Editor::Blank);
    // A copy taken before any hover. Each preview is compared with it to show that it starts from
    // the stored style and not from the preview before.
    const board::BoardStyle stored = app.sync.board_style;
    ASSERT_EQ(app.shell.settings.display.stone_theme, "worn");
    click({900, 400}, 1);
    open_submenu("Theme");
    open_submenu("Stones");
    // Four stone themes, then the last-move marks under their heading.
    for (const char* row : {"Flat", "Worn", "Glossy", "Night", "Ring", "Corner flag"})
        EXPECT_TRUE(find(access::Role::MenuItem, row)) << row;
    EXPECT_EQ(find(access::Role::MenuItem, "Worn")->toggled, true);
    // Each row carries a picture of its stones (drawn flat where no shaded textures exist).
    const ImU32 night_white = IM_COL32(137, 137, 133, 255);
    // Checked before the pointer reaches the row, so the colour can come only from the small
    // picture and not from a previewed board.
    EXPECT_TRUE(drew_colour(night_white)) << "the Night row's picture";
    hover(access::Role::MenuItem, "Night");
    EXPECT_EQ(app.sync.board_style.white_stone, night_white);
    EXPECT_EQ(app.sync.board_style.stone_look, board::StoneLook::Flat);
    EXPECT_EQ(app.shell.settings.display.stone_theme, "worn") << "hovering stores nothing";
    hover(access::Role::MenuItem, "Corner flag");
    EXPECT_EQ(app.sync.board_style.last_move_mark, board::LastMoveMark::CornerFlag);
    // Moving from Night to Corner flag brings the stored stones back; just the last-move mark
    // differs now.
    EXPECT_EQ(app.sync.board_style.white_stone, stored.white_stone) << "previews never pile up";

    ui.press(GLFW_KEY_ESCAPE);
    frames(3);
    EXPECT_EQ(app.sync.board_style.white_stone, stored.white_stone);
    EXPECT_EQ(app.sync.board_style.last_move_mark, stored.last_move_mark);
    EXPECT_FALSE(app.areas.previews.theme);

    click({900, 400}, 1);
    open_submenu("Theme");
    open_submenu("Board");
    EXPECT_TRUE(find(access::Role::MenuItem, "Tile"));
    EXPECT_TRUE(find(access::Role::Slider, "Opacity"));
    const ImU32 walnut = IM_COL32(140, 96, 58, 255);
    EXPECT_TRUE(drew_colour(walnut)) << "the Walnut row's picture";
    hover(access::Role::MenuItem, "Walnut");
    EXPECT_EQ(app.sync.board_style.board, walnut);
    choose("Walnut");
    EXPECT_EQ(app.shell.settings.display.board_theme, "walnut");
    EXPECT_FALSE(find(access::Role::Menu, "Theme")) << "a chosen theme closes the menu";
    frames(2);
    EXPECT_FALSE(app.areas.previews.theme);
    // The preview is over by now, so the walnut colour comes from the stored theme.
    EXPECT_EQ(app.sync.board_style.board, walnut);
}

// A row that switches something on and off keeps the menu open so that its mark can be seen
// changing. Each check calls find again, because an earlier result is a copy from before the
// click.
TEST_F(AreaMenu, FixedSizeLeavesTheMenuOpenAndShowsThatTheAreaIsFixed) {
    beside_board(Editor::Blank);
    click({200, 400}, 1);
    open_submenu("Area");
    const std::string fixed = input::actions::texts(Action::ToggleFixedSize).first;
    ASSERT_TRUE(find(access::Role::MenuItem, fixed));
    EXPECT_EQ(find(access::Role::MenuItem, fixed)->toggled, false);
    choose(fixed);
    ASSERT_TRUE(find(access::Role::MenuItem, fixed)) << "the menu stays open";
    EXPECT_EQ(find(access::Role::MenuItem, fixed)->toggled, true);
    choose(fixed);
    EXPECT_EQ(find(access::Role::MenuItem, fixed)->toggled, false);
    // Any other row closes it.
    choose(input::actions::texts(Action::MaximizeArea).first);
    EXPECT_FALSE(find(access::Role::Menu, "Area"));
}

TEST_F(AreaMenu, TheMovesAndCandidatesMenusBeginWithTheirPanelsOwnSwitches) {
    // The function pointer reads the one switch that a row of the table is about, so the same
    // steps serve both panels.
    struct Case {
        Editor editor;
        const char* row;
        bool (*value)(const areas::Area&);
    };

    const Case cases[] = {
        {Editor::Moves, "Show a Shape's Help on Click",
         [](const areas::Area& a) {
             return a.moves.shape_help;
         }},
        {Editor::Candidates, "Show the Hovered Move on the Board",
         [](const areas::Area& a) {
             return a.candidates.hover_moves;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(areas::id(c.editor));
        app.docking.layout = areas::single_board_layout();
        const dk::DockNodeKey key = beside_board(c.editor);
        // The starting value is read instead of assumed: the test asks that a click turns the
        // switch over, whatever its default is.
        const bool before = c.value(area(key));
        click({200, 400}, 1);
        const auto row = find(access::Role::CheckBox, c.row);
        ASSERT_TRUE(row);
        EXPECT_TRUE(find(access::Role::Menu, "Panel")) << "the area's rows follow";
        click(centre(*row));
        EXPECT_EQ(c.value(area(key)), !before);
        EXPECT_TRUE(find(access::Role::Menu, "Panel")) << "a switch leaves the menu open";
    }
}

TEST_F(AreaMenu, TheCandidateTextSubmenuSetsWhatEachSlotOfTheMarkersShows) {
    beside_board(Editor::Blank);
    click({900, 400}, 1);
    open_submenu("Candidate Text");
    std::vector<std::string> menus = names(access::Role::Menu);
    // Menus recorded ahead of the board's own are dropped, and the rest must match completely.
    // Were "Candidate Text" missing, the list would become empty and the comparison would fail.
    menus.erase(menus.begin(), std::find(menus.begin(), menus.end(), "Candidate Text"));
    EXPECT_EQ(menus, (std::vector<std::string>{
                         "Candidate Text", "Line 1", "Line 2", "Line 3", "Top Left", "Top Right",
                         "Bottom Left", "Bottom Right", "Orientation", "Panel", "Theme", "Area"}));
    open_submenu("Line 3");
    std::vector<std::string> expected;
    // The order comes from candidate_field_order and the labels from the language tables, so the
    // test follows changes to either, apart from None, which must stay last.
    for (const settings::TextField f : candidate_field_order())
        expected.push_back(i18n::board_field_name(f));
    EXPECT_EQ(expected.back(), "None");
    std::vector<std::string> shown;
    // Keeps the recorded order and drops rows that are not fields, so fields that are missing or
    // out of place both show up.
    for (const std::string& name : names(access::Role::MenuItem)) {
        if (std::find(expected.begin(), expected.end(), name) != expected.end())
            shown.push_back(name);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(find(access::Role::MenuItem, "None")->toggled, true);
    choose("Win rate");
    EXPECT_EQ(app.shell.settings.analysis.candidate_text.line3, settings::TextField::Winrate);
    EXPECT_FALSE(find(access::Role::Menu, "Candidate Text")) << "a choice closes the menu";
}

TEST_F(AreaMenu, ResetViewIsGreyedUntilTheBoardIsTurnedAndACoachAreaMarksNoPanelRow) {
    beside_board(Editor::Coach);
    const std::string rotate = input::actions::texts(Action::RotateView).first;
    const std::string reset = input::actions::texts(Action::ResetView).first;
    click({900, 400}, 1);
    open_submenu("Orientation");
    ASSERT_TRUE(find(access::Role::MenuItem, reset));
    // A board that has not been turned has nothing to reset, yet the row stays visible. After one
    // rotation it can act.
    EXPECT_EQ(find(access::Role::MenuItem, reset)->disabled, true);
    EXPECT_EQ(find(access::Role::MenuItem, rotate)->disabled, false);
    choose(rotate);
    click({900, 400}, 1);
    open_submenu("Orientation");
    EXPECT_EQ(find(access::Role::MenuItem, reset)->disabled, false);
    click({200, 700});  // away from the menu: it closes

    // The coach is not offered as a panel: its area's Panel submenu marks no row.
    click({200, 400}, 1);
    open_submenu("Panel");
    EXPECT_FALSE(find(access::Role::MenuItem, "Coach"));
    // The area's own editor is not in this list, so each row is present but none is marked.
    for (const Editor e : panel_editors()) {
        const auto row = find(access::Role::MenuItem, areas::name(e));
        ASSERT_TRUE(row) << areas::id(e);
        EXPECT_EQ(row->toggled, false) << areas::id(e);
    }
}

// Two boards: a layer row of one board's menu switches that board's layer only; a candidate
// slider changes the display setting every board reads, and no board's own switches.
TEST_F(AreaMenu, ALayerRowChangesItsOwnBoardAndACandidateSliderEveryBoard) {
    const dk::DockNodeKey left = beside_board(Editor::Board);
    dk::DockNodeKey other{};
    // The insertion returned the key of the new board only, so the original one is found as the
    // leaf that is not it.
    for (const dk::DockNodeKey k : dk::tree::leaves(app.docking.layout)) {
        if (!(k == left))
            other = k;
    }
    ASSERT_EQ(area(other).editor, Editor::Board);
    // Copied so that a later comparison covers all the view options at once and not just the layer
    // that was switched.
    const board::ViewOptions left_before = area(left).view;
    click({900, 400}, 1);
    choose("Ownership");
    EXPECT_TRUE(area(other).view.ownership);
    EXPECT_EQ(area(left).view, left_before) << "the other board keeps its layers";

    // A count of 0 means no limit. The click below has to move it to the first stop, which is 1.
    ASSERT_EQ(app.shell.settings.display.candidate_count, 0u) << "every candidate";
    const board::ViewOptions right_after = area(other).view;
    click({200, 400}, 1);
    const auto slider = find(access::Role::Slider, "Candidates shown");
    ASSERT_TRUE(slider);
    // Its first stop, at the slider's left end.
    click(ImVec2(slider->bounds->x + 2, slider->bounds->y + slider->bounds->height / 2));
    EXPECT_EQ(app.shell.settings.display.candidate_count, 1u);
    EXPECT_EQ(area(left).view, left_before);
    EXPECT_EQ(area(other).view, right_after);
}

// The Custom… body alone: where the picker starts and what a change writes.
TEST(CustomColour, ThePickerStartsFromTheColourTextOrTheFallbackAndAChangeWritesSixDigits) {
    struct Case {
        std::optional<std::string> colour;
        bool image;
        std::string red, green, blue;  // the picker's start
    };

    // The colour #ff8000cc reads as ff = 255, 80 = 128 and 00 = 0, and the trailing cc is left
    // out. Text that does not parse is treated like no text and gives the fallback 10, 20, 30.
    const Case cases[] = {
        {std::nullopt, false, "10", "20", "30"},  // no text: the fallback
        {"#12345", false, "10", "20", "30"},      // five digits do not read
        {"#ff8000cc", true, "255", "128", "0"},   // the alpha part is ignored
        {"#0a0b0c", false, "10", "11", "12"},
    };
    access::set_listening(true);
    testing::HeadlessImgui ui{ImVec2(600, 600)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.value_or("none"));
        settings::Background background;
        background.color = c.colour;
        if (c.image)
            background.image = settings::ImageSource{"wood.png"};
        // changed starts out false for each row and must stay so while the picker is merely drawn.
        bool changed = false;
        // No App is running here, so the frame opens and closes the accessibility record itself
        // around the one window that hosts the picker.
        auto frame = [&]() {
            ui.frame([&]() {
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({600, 600});
                ImGui::Begin("picker host");
                custom_color_picker(background, game::Rgb{10, 20, 30}, changed);
                ImGui::End();
                access::end_frame();
            });
        };
        auto value = [](const char* name) {
            for (const access::Node& n : access::last_frame()) {
                if (n.role == access::Role::Slider && n.name == name)
                    return n.value;
            }
            // A slider that was not recorded gives this word, which makes the comparison fail with
            // a readable message.
            return std::string("missing");
        };
        // Parks the pointer in a corner away from the controls, so the previous row's position
        // cannot touch the picker.
        ui.pointer({590, 590}, false);
        frame();
        frame();
        EXPECT_EQ(value("Red"), c.red);
        EXPECT_EQ(value("Green"), c.green);
        EXPECT_EQ(value("Blue"), c.blue);
        EXPECT_FALSE(changed);
        EXPECT_EQ(background.color, c.colour) << "drawing alone changes nothing";

        std::optional<access::Node> square;
        for (const access::Node& n : access::last_frame()) {
            if (n.name == "Saturation and brightness")
                square = n;
        }
        ASSERT_TRUE(square && square->bounds);
        // A point inside the square and off its edges, so the click picks a colour that is neither
        // at full saturation nor at full brightness.
        const ImVec2 at(square->bounds->x + square->bounds->width * 0.3F,
                        square->bounds->y + square->bounds->height * 0.6F);
        // Hover, press and release get a frame each, as for any click in ImGui.
        ui.pointer(at, false);
        frame();
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
        EXPECT_TRUE(changed);
        ASSERT_TRUE(background.color);
        // Seven characters are the # and six digits. The row that began with eight digits
        // therefore loses its alpha part once a colour is picked.
        EXPECT_EQ(background.color->size(), 7u);
        EXPECT_EQ(background.color->front(), '#');
        EXPECT_TRUE(settings::parse_hex_color(*background.color));
        EXPECT_FALSE(background.image) << "a chosen colour puts the picture away";
    }
    access::set_listening(false);
}

// A stored value beyond a slider's range sits at its last stop and shows itself until the
// slider is moved.
TEST(BoardSliders, StoredValuesMapToStopsAndTextsAndBack) {
    // A stored 50 lies past the numbered stops, so the slider rests at the last one, whose own
    // meaning is no limit, stored as 0. The text still shows 50 because it is given the stored
    // value as well as the stop.
    EXPECT_EQ(candidate_count_stop(50), COUNT_ALL_STOP);
    EXPECT_EQ(candidate_count_text(COUNT_ALL_STOP, 50), "50");
    EXPECT_EQ(candidate_count_of(COUNT_ALL_STOP), 0u);
    EXPECT_EQ(candidate_count_text(COUNT_ALL_STOP, 0), "∞");
    EXPECT_EQ(candidate_count_stop(7), 7);
    EXPECT_EQ(candidate_count_of(7), 7u);

    EXPECT_EQ(candidate_threshold_stop(15.0F), THRESHOLD_NONE_STOP);
    EXPECT_EQ(candidate_threshold_text(THRESHOLD_NONE_STOP, 15.0F), "15.0");
    // Stops are tenths: stop 12 stands for 1.2, and 0.04 falls to stop 0, shown as 0.0. No stored
    // threshold is the last stop and reads as infinite.
    EXPECT_EQ(candidate_threshold_stop(0.04F), 0);
    EXPECT_EQ(candidate_threshold_text(0, 0.04F), "0.0");
    EXPECT_EQ(candidate_threshold_stop(std::nullopt), THRESHOLD_NONE_STOP);
    EXPECT_EQ(candidate_threshold_text(THRESHOLD_NONE_STOP, std::nullopt), "∞");
    EXPECT_EQ(candidate_threshold_of(THRESHOLD_NONE_STOP), std::nullopt);
    EXPECT_FLOAT_EQ(*candidate_threshold_of(12), 1.2F);

    EXPECT_EQ(candidate_min_visits_stop(35), MIN_VISITS_LAST_STOP);
    EXPECT_EQ(candidate_min_visits_text(MIN_VISITS_LAST_STOP, 35), "35%");
    // At stop 3 the slider has been moved, so its own value is shown and the stored 35 no longer
    // matters.
    EXPECT_EQ(candidate_min_visits_text(3, 35), "3%");

    board::ViewOptions last;
    last.numbers = board::MoveNumbers::Last;
    // Stop 0 stands for Off, so a count of 0 while Last is chosen is raised to stop 1. At the
    // other end 45 is held at stop 30, and the text still says 45.
    last.numbers_last = 0;
    EXPECT_EQ(numbers_stop(last), 1);
    last.numbers_last = 45;
    EXPECT_EQ(numbers_stop(last), 30);
    EXPECT_EQ(numbers_text(30, last), "45");
    // Off keeps the count for the next time Last is chosen.
    const board::ViewOptions off = numbers_of(0, last);
    EXPECT_EQ(off.numbers, board::MoveNumbers::Off);
    EXPECT_EQ(off.numbers_last, 45);
    EXPECT_EQ(numbers_of(NUMBERS_ALL_STOP, last).numbers, board::MoveNumbers::All);
    EXPECT_EQ(numbers_text(NUMBERS_ALL_STOP, last), "∞");
    // Starting from the options that are switched off, picking a numbered stop has to set the mode
    // to Last as well as the count.
    const board::ViewOptions twelve = numbers_of(12, off);
    EXPECT_EQ(twelve.numbers, board::MoveNumbers::Last);
    EXPECT_EQ(twelve.numbers_last, 12);
}

}  // namespace
}  // namespace moriv::app::area_menu
